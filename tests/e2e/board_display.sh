#!/usr/bin/env bash
# The sample home board as the program draws it, checked against the layout at several window
# sizes: frames where the layout puts them, pictures and captions inside their rectangles.
source "$VOSTRIMAL_E2E_LIB"
# A copy: the program stores the window's place in the board when something else moves it.
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
start_x
start_vostrimal "$board"
# The main window's title holds "VOSTRIMAL - "; the splash's is "VOSTRIMAL" alone.
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1

i=0
for size in "" "1000 700" "640 900" "1270 560"; do
  if [ -n "$size" ]; then
    # The whole window on the screen, so that the screenshot holds all of it.
    xdotool windowmove --sync "$window" 0 0 || xdotool windowmove "$window" 0 0
    # shellcheck disable=SC2086
    xdotool windowsize --sync "$window" $size || xdotool windowsize "$window" $size
    sleep 1
  fi
  shot=$(screenshot "board_display_$i")
  read -r X Y WIDTH HEIGHT < <(window_client_geometry "$window")
  echo "window at $X,$Y size ${WIDTH}x$HEIGHT; screenshot $shot"
  "$VOSTRIMAL_BIN/display_layout_check" "$shot" "$board" "$X" "$Y" "$WIDTH" "$HEIGHT" ||
    fail "the board on the screen differs from its layout ($shot)"
  i=$((i + 1))
done

# Choosing the first cell puts it into the message bar, frame and picture. (A choice needs the
# window in front; a busy machine may drop the click, so it is repeated until it shows.)
read -r _ _ _ _ cx cy < <("$VOSTRIMAL_BIN/display_layout_check" "$shot" "$board" "$X" "$Y" "$WIDTH" "$HEIGHT" | grep '^cell 1,1')
for attempt in 1 2 3; do
  xdotool mousemove --sync "$cx" "$cy" click 1
  sleep 1
  shot=$(screenshot "board_display_chosen")
  if "$VOSTRIMAL_BIN/display_layout_check" "$shot" "$board" "$X" "$Y" "$WIDTH" "$HEIGHT" 1; then
    break
  fi
  [ "$attempt" -lt 3 ] || fail "the chosen cell is not in the message bar ($shot)"
done
quit_program "$window"
