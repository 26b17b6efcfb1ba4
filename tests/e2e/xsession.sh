# Shared by the window-behaviour end-to-end tests: a private Xvfb screen of 1920 x 1080, a
# private program folder, and helpers to find and look at the main window. Source it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

: "${VOSTRIMAL_BIN:?set by ctest}"
: "${VOSTRIMAL_SAMPLES:?set by ctest}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
E2E_TMP=$(mktemp -d)
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
E2E_PIDS=()
XVFB_PID=

# A terminated program closes as a polite close does and writes its configuration, so it is
# waited for (at most 10 s, then killed) before its folder is removed.
e2e_cleanup() {
  local pid i
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do
    for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP" || true
}
trap e2e_cleanup EXIT

e2e_start_display() {
  XSERVER_LOG="$E2E_TMP/xvfb.log"
  if ! xserver_start 1920x1080x24; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  XVFB_PID=$XSERVER_PID
}

# Starts the program with the arguments; its output goes to $E2E_TMP/program.log. Until a
# speech engine has been chosen the program asks for one with its speech window, which these
# tests close as a user would (Escape keeps the first voice).
e2e_start_program() {
  kill -0 "$XVFB_PID" 2>/dev/null || { echo "X server $XVFB_PID on $DISPLAY has gone" >&2; cat "$E2E_TMP/xvfb.log" >&2; }
  "$VOSTRIMAL_BIN/vostrimal" "$@" >>"$E2E_TMP/program.log" 2>&1 &
  E2E_PIDS+=($!)
  close_speech_window $! &
  E2E_PIDS+=($!)
}

# Prints the id of the visible window whose title contains $1, waiting up to $2 seconds.
e2e_wait_window() {
  local title=$1 seconds=${2:-20} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$title'" >&2
  cat "$E2E_TMP/program.log" >&2 || true
  return 1
}

# "X Y" of a window with its frame: the place the program stores and restores.
e2e_position() {
  window_outer_geometry "$1" | cut -d' ' -f1,2
}

# "W H" of a window with its frame.
e2e_size() {
  window_outer_geometry "$1" | cut -d' ' -f3,4
}

# "X Y" of the window's own area (inside the frame), for looking at what the program draws.
e2e_client_position() {
  window_client_geometry "$1" | cut -d' ' -f1,2
}

# Saves a screenshot of the whole screen as $1.png in the test's build folder and prints the
# colour of pixel ($2, $3) as "R,G,B".
e2e_pixel() {
  local shot="$PWD/$1.png"
  import -window root "$shot"
  convert "$shot" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

e2e_fail() {
  echo "FAIL: $*" >&2
  cat "$E2E_TMP/program.log" >&2 || true
  exit 1
}

# Waits up to $3 seconds (default 10) until window $1 stands at "$2" ("X Y"); prints where it
# stands at the end.
e2e_wait_position() {
  local x y
  for _ in $(seq $((${3:-10} * 10))); do
    read -r x y < <(e2e_position "$1")
    [ "$x $y" = "$2" ] && break
    sleep 0.1
  done
  echo "$x $y"
}
