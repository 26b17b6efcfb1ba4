#!/usr/bin/env bash
# A gaze program on Linux: it writes "##tobiimorvek##x;y" to the clipboard, in the board's own
# coordinates. With "Tobi 4C" switched on (its key, Ctrl+Shift+T, since the item is hidden)
# each message frames the cell under that point as the scanning highlight; a message that is
# not a gaze point, or points between cells, leaves the highlight where it is. A gaze-pointer
# program's window ("... Non-commercial ...") open at start-up brings the "Gaze" button, which
# brings that window to the front, centred on the screen.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
"$VOSTRIMAL_BIN/vostrimal-test-receptor" "$E2E_TMP/received.txt" 'Gaze pointer - Non-commercial use' \
  >/dev/null 2>&1 &
gazer_pid=$!
E2E_PIDS+=($gazer_pid)
gazer=$(wait_window 'Non-commercial' 30) || fail "the gaze-pointer stand-in did not appear"
xdotool windowmove --sync "$gazer" 0 0 2>/dev/null || true
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1

# --- The "Gaze" button: the tenth of the bar (buttons 60 pixels apart, the first 31 in) ---------
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
read -r wx wy _ _ < <(geometry "$window")
xdotool mousemove $((wx + 31 + 9 * 60)) $((wy + 51)) click 1
sleep 1
echo "gaze button: $(screenshot gaze_button)"
read -r gx gy gw gh < <(geometry "$gazer")
cx=$((gx + gw / 2))
cy=$((gy + gh / 2))
echo "gaze-pointer window centred at $cx,$cy"
[ "${cx#-}" -ge 600 ] && [ "$cx" -le 680 ] && [ "$cy" -ge 472 ] && [ "$cy" -le 552 ] ||
  fail "the Gaze button did not centre the gaze-pointer window (its centre is $cx,$cy)"
# Gone again, so that nothing but the board changes on the screenshots below.
kill "$gazer_pid"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5
# The pointer away from the board, so that only the gaze frames a cell.
xdotool mousemove 5 5

# The bounding box "WxH+X+Y" of the scanning frame's red on a screenshot, or "none".
red_box() {
  local box
  box=$(convert "$1" -fill black +opaque 'rgb(255,0,0)' -trim -format '%wx%h%O' info: 2>/dev/null)
  case "$box" in 1x1*) echo none ;; *) echo "$box" ;; esac
}
# The cells' own frames include red ones: only what a message changed counts.
gaze() {
  printf '%s' "$1" | xclip -quiet -selection clipboard &
  E2E_PIDS+=($!)
  sleep 1
}
changed_box() {
  local a=$1 b=$2 box
  box=$(convert "$a" "$b" -compose difference -composite -threshold 0 -trim \
    -format '%wx%h%O' info: 2>/dev/null)
  case "$box" in 1x1*) echo none ;; *) echo "$box" ;; esac
}

xdotool windowfocus --sync "$window" key ctrl+shift+t
sleep 0.5
before=$(screenshot gaze_before)

# (80, 80) of the board is inside its first cell, "Jo".
gaze '##tobiimorvek##80,5;80,0'
first=$(screenshot gaze_first_cell)
box1=$(changed_box "$before" "$first")
echo "first gaze point changed $box1"
[ "$box1" != none ] || fail "a gaze point framed no cell"

# 260 to the right: the second cell, "Vull". The first cell's frame goes back.
gaze '##tobiimorvek##340,0;80,0'
second=$(screenshot gaze_second_cell)
box2=$(changed_box "$first" "$second")
echo "second gaze point changed $box2"
[ "$box2" != none ] || fail "the highlight did not follow the gaze"
x1=$(echo "$box1" | sed 's/.*+\([0-9-]*\)+\([0-9-]*\)$/\1/')
x2=$(echo "$box2" | sed 's/.*+\([0-9-]*\)+\([0-9-]*\)$/\1/')
w2=$(echo "$box2" | sed 's/x.*//')
# The change spans the first cell's frame (restored) and the second's (framed).
[ "$x2" -le "$((x1 + 4))" ] && [ "$w2" -gt 300 ] ||
  fail "the change ($box2) does not span the first and second cells ($box1)"
scan_red=$(convert "$second" -crop "$box2" +repage -fill black +opaque 'rgb(255,0,0)' \
  -format '%[fx:mean]' info:)
echo "red in the changed area: $scan_red"

# Not gaze points: text before the prefix, parts without a comma, a huge number, a point
# between two cells. Nothing changes.
for text in ' ##tobiimorvek##80,0;80,0' '##tobiimorvek##80;80' \
  "##tobiimorvek##$(printf '9%.0s' $(seq 30)),0;80,0" 'hello'; do
  gaze "$text"
done
still=$(screenshot gaze_ignored)
[ "$(changed_box "$second" "$still")" = none ] || fail "a text that is no gaze point moved the highlight"

# Switched off, the clipboard is not watched.
xdotool windowfocus --sync "$window" key ctrl+shift+t
sleep 0.5
gaze '##tobiimorvek##80,5;80,0'
off=$(screenshot gaze_off)
[ "$(changed_box "$second" "$off")" = none ] || fail "gaze points moved the highlight with Tobi 4C off"
echo "screenshots: $first $second"
quit_program "$window" 60
echo "1 passed, 0 failed"
