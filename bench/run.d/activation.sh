# Activation: from a choice to the speech call (speech itself is measured by its own figures).
run bench_activacio --benchmark_min_time=0.5
spoken=$(time_of "$build/bench/bench_activacio.json" BM_TriarCasellaParlada)
written=$(time_of "$build/bench/bench_activacio.json" BM_TriarCasellaEscrita)
figure activation_choice_to_speech_call_us "$(python3 -c "print(round($spoken,2))")" us "-"
figure activation_choice_written_us "$(python3 -c "print(round($written,2))")" us "-"
