#!/usr/bin/env bash
# Builds every benchmark in release mode, runs them, and prints one line per figure:
#   NAME VALUE UNIT target TARGET
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOSTRIMAL_SANITIZE=OFF \
  -DVOSTRIMAL_BUILD_TESTS=OFF -DVOSTRIMAL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" >/dev/null

# Runs one benchmark program and leaves its JSON report in $build/bench/<name>.json.
run() {
  local name=$1; shift
  QT_QPA_PLATFORM=offscreen "$build/bench/$name" --benchmark_format=json \
    --benchmark_out="$build/bench/$name.json" --benchmark_out_format=json "$@" >/dev/null
}

# Prints the real time (in the benchmark's unit) of one benchmark from a JSON report.
time_of() {
  python3 -c 'import json,sys
d=json.load(open(sys.argv[1]))
print(next(b["real_time"] for b in d["benchmarks"] if b["name"]==sys.argv[2]))' "$1" "$2"
}

figure() { printf '%s %s %s target %s\n' "$1" "$2" "$3" "$4"; }

run bench_board_file --benchmark_min_time=0.5
write=$(time_of "$build/bench/bench_board_file.json" BM_EscriurePla21x21)
plain=$(time_of "$build/bench/bench_board_file.json" BM_PlainWrite)
text=$(time_of "$build/bench/bench_board_file.json" BM_TextPla21x21)
read=$(time_of "$build/bench/bench_board_file.json" BM_LlegirPla21x21)
ini=$(time_of "$build/bench/bench_board_file.json" BM_Ini80000Sections)
figure board_serialize_21x21_ms "$(python3 -c "print(round($text/1000,3))")" ms 0.5
figure board_write_vs_plain_write "$(python3 -c "print(round($write/$plain,2))")" ratio 3
figure board_read_21x21_ms "$(python3 -c "print(round($read/1000,2))")" ms "-"
figure ini_read_80000_sections_ms "$(python3 -c "print(round($ini,1))")" ms "-"

# Later figures are appended by the parts that own them (bench/run.d/*.sh, sourced in order).
if [ -d "$root/bench/run.d" ]; then
  for part in "$root"/bench/run.d/*.sh; do
    [ -e "$part" ] && source "$part"
  done
fi
