# Sourced by the end-to-end helpers: starts a private Xvfb and exports DISPLAY; closes the
# speech window a first start shows.
# The display number is chosen at random in a high range and the server is only trusted once
# its lock file names its own process: tests running at the same time, or a server left on a
# low display by something else, can then never be mistaken for ours.
# -noreset: without it the server resets when its last client leaves (our own readiness check
# is such a client) and refuses connections while it does.
# Every user has a window manager, and it changes how moves, focus and close requests arrive,
# so a window manager (openbox) runs on the server too, unless E2E_WINDOW_MANAGER=none.
# Usage: xserver_start GEOMETRY; sets XSERVER_PID (and WM_PID when a window manager runs).
xserver_start() {
  local geometry=$1 attempt n i
  for attempt in $(seq 1 20); do
    n=$((200 + RANDOM % 700))
    [ -e "/tmp/.X$n-lock" ] && continue
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp -noreset >"${XSERVER_LOG:-/dev/null}" 2>&1 &
    XSERVER_PID=$!
    for i in $(seq 1 50); do
      if [ -f "/tmp/.X$n-lock" ] && [ "$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XSERVER_PID" ] \
         && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        xserver_start_window_manager
        return 0
      fi
      kill -0 "$XSERVER_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XSERVER_PID" 2>/dev/null || true
    wait "$XSERVER_PID" 2>/dev/null || true
  done
  return 1
}

# Starts openbox on $DISPLAY and waits until it manages the screen (it then names itself on
# the root window through _NET_SUPPORTING_WM_CHECK). It dies with the server.
xserver_start_window_manager() {
  WM_PID=
  [ "${E2E_WINDOW_MANAGER:-openbox}" = none ] && return 0
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 1 50); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    sleep 0.1
  done
  echo "window manager did not start" >&2
  return 1
}

# Closes the speech window once, if it appears while the program runs (at most 60 s).
close_speech_window() {
  local program=$1 i id seen=""
  for i in $(seq 1 300); do
    kill -0 "$program" 2>/dev/null || return 0
    id=$(xdotool search --onlyvisible --name '^TTS - ' 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      seen=1
      xdotool windowfocus --sync "$id" key Escape 2>/dev/null || true
    elif [ -n "$seen" ]; then
      return 0
    fi
    sleep 0.2
  done
}

# Where a window's own area lies on the screen: "X Y WIDTH HEIGHT". (xdotool's getwindowgeometry
# adds the offset inside the window manager's frame twice, so xwininfo's absolute corner is used.)
window_client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}'
}

# The window with the window manager's frame around it, as the program stores and places it:
# "X Y WIDTH HEIGHT". The frame's sides come from _NET_FRAME_EXTENTS (none without a frame).
window_outer_geometry() {
  local x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h < <(window_client_geometry "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
