# The sound switch (sourced by bench/run.sh): from a clap at the microphone (the audio layer's
# WAV source) to the scan's choice reaching activation; bench_sound_switch prints its line.
"$build/bench/bench_sound_switch" 2>/dev/null |
  grep -E '^[a-z0-9_]+ [^ ]+ [A-Za-z]+ target ' || echo "bench_sound_switch: no figure" >&2
