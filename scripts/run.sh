#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vostrimal on the bundled sample boards.
# Extra arguments are passed to the program instead of the sample home board.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOSTRIMAL_BUILD_TESTS=OFF -DVOSTRIMAL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build"
if [ $# -eq 0 ]; then set -- "$root/build/samples/inici.pla"; fi
exec "$root/build/bin/vostrimal" "$@"
