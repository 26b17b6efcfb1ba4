# Shared helpers for the end-to-end tests: a private X server, the program, screenshots.
# Each test sources this file, then calls e2e_start_x and e2e_start_vostrimal.
set -euo pipefail

E2E_OUT="${VOSTRIMAL_BIN:?VOSTRIMAL_BIN is not set}/../e2e"
mkdir -p "$E2E_OUT"
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "${E2E_HOME:-}" ] && rm -rf "$E2E_HOME"
}
trap e2e_cleanup EXIT

# An Xvfb on a display it picks itself (it writes the number once it is ready); DISPLAY set.
e2e_start_x() {
  local fifo n=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  read -r -t 30 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$n"
}

# Starts the program with its arguments and a fresh program folder; sets E2E_WINDOW.
e2e_start_vostrimal() {
  E2E_HOME=$(mktemp -d)
  export VOSTRIMAL_HOME="$E2E_HOME"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
  "$VOSTRIMAL_BIN/vostrimal" "$@" >"$E2E_OUT/vostrimal.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 600); do  # a sanitizer build on a busy machine starts slowly
    # The main window's title holds "VOSTRIMAL - "; the splash's is "VOSTRIMAL" alone.
    E2E_WINDOW=$(xdotool search --onlyvisible --name 'VOSTRIMAL - ' 2>/dev/null | head -1 || true)
    [ -n "$E2E_WINDOW" ] && return 0
    sleep 0.1
  done
  echo "the main window did not appear" >&2
  cat "$E2E_OUT/vostrimal.log" >&2
  return 1
}

# Saves a screenshot of the whole screen.
e2e_screenshot() {
  import -window root "$1"
}

# "X Y W H" of a window's client area on the screen.
e2e_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
