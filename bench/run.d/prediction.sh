# Word prediction: a chosen letter until its proposals are shown (prediction cells, the worst of
# the two ways measured), and a dictionary generated from 1 MB of text.
run bench_prediction --benchmark_min_time=0.5
cells=$(time_of "$build/bench/bench_prediction.json" BM_LletraACaselles)
inline=$(time_of "$build/bench/bench_prediction.json" BM_LletraEnLinia)
generate=$(time_of "$build/bench/bench_prediction.json" BM_Generar1Mb)
figure prediction_lookup_us "$(python3 -c "print(round(max($cells,$inline),1))")" us 1000
figure prediction_inline_us "$(python3 -c "print(round($inline,1))")" us "-"
figure dictionary_generate_1mb_ms "$(python3 -c "print(round($generate,1))")" ms 500
