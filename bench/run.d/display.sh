# Board display figures (sourced by bench/run.sh): display_bench prints its own figure lines.
QT_QPA_PLATFORM=offscreen "$build/bench/display_bench" 2>/dev/null |
  grep -E '^[a-z0-9_]+ [^ ]+ [A-Za-z]+ target ' || echo "display_bench: no figures" >&2
