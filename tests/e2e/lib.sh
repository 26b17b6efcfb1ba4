# Shared by the end-to-end tests: a private X server, the program, and a few checks.
# Tests source this file; everything they start is stopped on exit.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

E2E_TMP=$(mktemp -d /tmp/vostrimal-e2e.XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${E2E_KEEP:-}" ] && cp "$E2E_TMP/vostrimal.log" /tmp/e2e-last.log 2>/dev/null; rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- program output" >&2; cat "$E2E_TMP/vostrimal.log" >&2 2>/dev/null || true
  echo "--- X server (${DISPLAY:-none}, pid ${XSERVER_PID:-none}, $(kill -0 "${XSERVER_PID:-0}" 2>/dev/null && echo alive || echo gone))" >&2
  cat "$E2E_TMP/xvfb.log" >&2 2>/dev/null || true
  exit 1
}

# Starts a private X server and exports DISPLAY.
start_x() {
  XSERVER_LOG="$E2E_TMP/xvfb.log"
  xserver_start "${E2E_SCREEN:-1280x1024x24}" || fail "no X server could be started"
  E2E_PIDS+=($XSERVER_PID)
}

# Starts the program with the given arguments; its folder for configuration is $VOSTRIMAL_HOME.
# Until a speech engine has been chosen the program asks for one with its speech window; unless
# E2E_SPEECH_WINDOW=keep, that window is closed as a user would (Escape), which keeps the first
# voice.
start_vostrimal() {
  export VOSTRIMAL_HOME=${VOSTRIMAL_HOME:-$E2E_TMP/home}
  mkdir -p "$VOSTRIMAL_HOME"
  "$VOSTRIMAL_BIN/vostrimal" "$@" >"$E2E_TMP/vostrimal.log" 2>&1 &
  VOSTRIMAL_PID=$!
  E2E_PIDS+=($VOSTRIMAL_PID)
  if [ "${E2E_SPEECH_WINDOW:-close}" != keep ]; then
    close_speech_window "$VOSTRIMAL_PID" &
    E2E_PIDS+=($!)
  fi
}

# Waits until a visible window whose title matches the pattern exists; prints its id.
wait_window() {
  local pattern=$1 timeout=${2:-20} i id
  for i in $(seq 1 $((timeout * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits until the two-second start-up splash (the about box, titled "VOSTRIMAL", then
# "VOSTRIMAL 2 - " and the system's version) has closed: the window manager keeps it above the
# board for its two seconds. A search that races with a window being unmapped finds nothing, so
# two in a row must agree. Fails after the timeout.
wait_splash_gone() {
  local timeout=${1:-30} i gone=0
  for i in $(seq 1 $((timeout * 5))); do
    if xdotool search --onlyvisible --name '^VOSTRIMAL($| 2 - )' >/dev/null 2>&1; then
      gone=0
    else
      gone=$((gone + 1))
      [ "$gone" -ge 2 ] && return 0
    fi
    sleep 0.2
  done
  fail "the splash did not close"
}

# Presses a key in a window until the window has gone (a window that has just appeared may not
# take keys yet); fails after the timeout.
press_until_gone() {
  local window=$1 key=$2 timeout=${3:-20} i
  for i in $(seq 1 $((timeout * 2))); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$window" || return 0
    xdotool windowfocus --sync "$window" key "$key" 2>/dev/null || true
    sleep 0.5
  done
  fail "window $window did not close on $key"
}

# Waits for the program to exit; fails after the timeout.
wait_exit() {
  local timeout=${1:-20} i
  for i in $(seq 1 $((timeout * 10))); do
    kill -0 "$VOSTRIMAL_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the program did not exit"
}

# Closes the main window the way a user would: the file menu, then its last item, with the
# keys of the interface language the configuration names (Spanish when it names none).
close_by_menu() {
  local window=$1 menu=alt+a item=s
  local ini="$VOSTRIMAL_HOME/vostrimal.ini" language=
  # Only a regular file is read: a test's configuration may be a FIFO, which would block.
  [ -f "$ini" ] && language=$(sed -n 's/^Llengua=//p' "$ini" | tr -d '\r' | head -n 1)
  case "$language" in
    Català) menu=alt+f item=s ;;  # "&Fitxer", "&Sortir"
    English) menu=alt+f item=x ;; # "&File", "E&xit"
  esac
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$menu"
  sleep 0.4
  xdotool key "$item"
}

# Closes the program from its menu, again if a busy machine dropped the keys, and waits for it
# to end.
quit_program() {
  local window=$1 timeout=${2:-30} i
  for i in $(seq 1 $((timeout / 3))); do
    kill -0 "$VOSTRIMAL_PID" 2>/dev/null || return 0
    close_by_menu "$window" 2>/dev/null || true
    local j
    for j in $(seq 1 30); do
      kill -0 "$VOSTRIMAL_PID" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  fail "the program did not exit"
}

# Saves a screenshot of the whole screen in the build folder's e2e-screenshots.
screenshot() {
  local name=$1 dir=${E2E_SHOTS:-$PWD/e2e-screenshots}
  mkdir -p "$dir"
  import -window root "$dir/$name.png"
  echo "$dir/$name.png"
}

# Compares a screenshot of $window with a board's layout: layout_check NAME BOARD [SLOTS
# [SLOTS_BOARD]] (display_layout_check's own arguments after the geometry). Every cell's place
# is left in $E2E_TMP/check.txt for cell_at.
layout_check() {
  local name=$1 shot
  shift
  shot=$(screenshot "$name")
  read -r X Y WIDTH HEIGHT < <(window_client_geometry "$window")
  "$VOSTRIMAL_BIN/display_layout_check" "$shot" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT" "${@:2}" \
    >"$E2E_TMP/check.txt" 2>&1
}
# The same, tried for up to half a minute: a slow machine may take its time to draw.
wait_layout_check() {
  local i
  for i in $(seq 1 30); do
    layout_check "$@" && return 0
    sleep 1
  done
  cat "$E2E_TMP/check.txt" >&2
  return 1
}
# The screen point in the middle of a cell's frame ("COLUMN,ROW"), from the last check.
cell_frame_centre() {
  local x y
  read -r x y < <(sed -n "s/^cell $1 frame centre at //p" "$E2E_TMP/check.txt")
  [ -n "$x" ] || fail "cell $1 is not on the board"
  echo "$x $y"
}
# The screen point in the middle of a cell's picture ("COLUMN,ROW"), from the last check.
cell_at() {
  local x y
  read -r x y < <(sed -n "s/^cell $1 picture at //p" "$E2E_TMP/check.txt")
  [ -n "$x" ] || fail "cell $1 is not on the board"
  echo "$x $y"
}

# A key of a cell's section in a board file: board_cell_key BOARD CELL KEY.
board_cell_key() {
  awk -v section="[Cell $2]" -v key="$3" '
    { sub(/\r$/, "") }
    /^\[/ { inside = ($0 == section) }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}
# Moves the pointer in small steps, as a hand does (drags need motion to follow):
# glide X0 Y0 X1 Y1.
glide() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  for i in $(seq 1 12); do
    xdotool mousemove --sync $((x0 + (x1 - x0) * i / 12)) $((y0 + (y1 - y0) * i / 12))
    sleep 0.05
  done
}
# Right-clicks at X Y until the cell editor whose title matches the pattern opens (a busy
# program may miss the first click); prints its id, or returns 1.
open_cell_editor() {
  local x=$1 y=$2 pattern=$3 attempt editor
  for attempt in 1 2 3; do
    xdotool mousemove --sync "$x" "$y" click 3
    editor=$(wait_window "$pattern" 10) && echo "$editor" && return 0
  done
  return 1
}
# Clicks the middle of a cell's picture ("COLUMN,ROW"), from the last layout check.
click_cell() {
  local x y
  read -r x y < <(sed -n "s/^cell $1 picture at //p" "$E2E_TMP/check.txt")
  [ -n "$x" ] || fail "cell $1 is not on the board"
  xdotool mousemove --sync "$x" "$y" click 1
}

# The pointer's place, kept in PX and PY by read_pointer.
PX=0
PY=0
read_pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)" || return 1
  PX=$X
  PY=$Y
}
# Waits until the pointer leaves (PX, PY): each scanning step moves it onto the highlighted
# item. Fails after $1 seconds (30).
next_pointer() {
  local x=$PX y=$PY deadline=$((SECONDS + ${1:-30}))
  while [ "$SECONDS" -lt "$deadline" ]; do
    read_pointer || true
    [ "$PX $PY" != "$x $y" ] && return 0
    sleep 0.01
  done
  fail "the scan stood still at $x,$y"
}
