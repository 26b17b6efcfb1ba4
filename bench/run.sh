#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints one line per figure:
#   NAME VALUE UNIT target TARGET
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVOSTRIMAL_BUILD_TESTS=OFF -DVOSTRIMAL_BUILD_BENCHMARKS=ON >/dev/null
benches=(display_bench)
cmake --build "$build" --target "${benches[@]}" >/dev/null
for b in "${benches[@]}"; do
  "$build/bench/$b" 2>/dev/null | grep -E '^[a-z0-9_]+ [0-9.]+ [a-z]+ target ' || {
    echo "$b: no figures" >&2
    exit 1
  }
done
