#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test: unit and widget tests offscreen, end-to-end tests under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tests"
bash "$root/scripts/install-deps.sh"

# Qt and fontconfig keep caches alive until exit; leak reports from them would bury ours.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# A compiler cache, when the machine has one, makes rebuilds in several work trees cheap.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOSTRIMAL_SANITIZE=ON \
  -DVOSTRIMAL_BUILD_TESTS=ON -DVOSTRIMAL_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build"

# A sound server for the tests that play and record real sound (machines without one get a
# PulseAudio server with a null sink).
source "$root/scripts/sound-server.sh"

cd "$build"
ctest --output-on-failure --timeout 600 -j2 "$@"
