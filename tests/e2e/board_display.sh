#!/usr/bin/env bash
# The sample home board as the program draws it, checked against the layout at several window
# sizes: frames where the layout puts them, pictures and captions inside their rectangles.
source "$VOSTRIMAL_E2E_LIB"
board="$VOSTRIMAL_SAMPLES/inici.pla"
e2e_start_x 1280x1024x24
e2e_start_vostrimal "$board"
sleep 2  # the splash closes, the board is drawn

i=0
for size in "" "1000 700" "640 900" "1270 560"; do
  if [ -n "$size" ]; then
    # shellcheck disable=SC2086
    xdotool windowsize "$E2E_WINDOW" $size
    sleep 1
  fi
  shot="$E2E_OUT/board_display_$i.png"
  e2e_screenshot "$shot"
  read -r x y w h < <(e2e_geometry "$E2E_WINDOW")
  echo "window at $x,$y size ${w}x$h; screenshot $shot"
  "$VOSTRIMAL_BIN/display_layout_check" "$shot" "$board" "$x" "$y" "$w" "$h"
  i=$((i + 1))
done
