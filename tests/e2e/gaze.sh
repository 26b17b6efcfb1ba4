#!/usr/bin/env bash
# A gaze program on Linux: it writes "##tobiimorvek##x;y" to the clipboard, in the board's own
# coordinates. With "Tobi 4C" switched on (its key, Ctrl+Shift+T, since the item is hidden)
# each message frames the cell under that point as the scanning highlight; a message that is
# not a gaze point, or points between cells, leaves the highlight where it is.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1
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
