# Files: a configuration write under the lock against a plain replace of the same bytes, and
# the legacy conversion's time for 10 MB of empty lines against 1 MB (about 10 when linear).
run bench_files --benchmark_min_time=0.3
key=$(time_of "$build/bench/bench_files.json" BM_ConfiguracioEscriureUnaClau)
plain=$(time_of "$build/bench/bench_files.json" BM_ConfiguracioCopiaMateixosBytes)
one=$(time_of "$build/bench/bench_files.json" BM_ConversioLegacyAmbLiniesBuides/1)
ten=$(time_of "$build/bench/bench_files.json" BM_ConversioLegacyAmbLiniesBuides/10)
figure config_key_write_vs_plain_replace "$(python3 -c "print(round($key/$plain,2))")" ratio "-"
figure config_key_write_us "$(python3 -c "print(round($key,1))")" us "-"
figure legacy_convert_10mb_vs_1mb "$(python3 -c "print(round($ten/$one,2))")" ratio 12
figure legacy_convert_10mb_empty_lines_ms "$(python3 -c "print(round($ten,1))")" ms "-"
