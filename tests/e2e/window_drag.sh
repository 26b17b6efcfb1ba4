#!/usr/bin/env bash
# Under a window manager a drag of the window's caption reaches the program after the button's
# release: the board still stores the window's new place. The program's own placing at the
# load stores nothing.
source "$(dirname "$0")/xsession.sh"
e2e_start_display

board="$E2E_TMP/boards/inici.pla"
printf '[tts]\r\nNumero sintetitzador=0\r\n' >"$VOSTRIMAL_HOME/vostrimal.ini"
before=$(md5sum <"$board")
e2e_start_program "$board"
win=$(e2e_wait_window "inici.pla")
read -r x y < <(e2e_wait_position "$win" "120 60")
[ "$x $y" = "120 60" ] || e2e_fail "window at $x $y, expected the board's 120 60"
sleep 3  # past the splash and the window manager's settling
[ "$(md5sum <"$board")" = "$before" ] || e2e_fail "placing the window at the load changed the board"

stored() {
  sed -n '/^\[Position\]/,/^\[/p' "$board" | tr -d '\r' | sed -n 's/^\(Left\|Top\)=//p' | tr '\n' ' '
}
# The caption is the frame's top, above the window's own area.
read -r cx cy < <(e2e_client_position "$win")
xdotool mousemove --sync $((cx + 200)) $((cy - 8))
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((cx + 200 + step * 40)) $((cy - 8 + step * 30))
  sleep 0.1
done
xdotool mouseup 1
read -r x y < <(e2e_wait_position "$win" "320 210")
[ "$x $y" = "320 210" ] || e2e_fail "the drag left the window at $x $y, expected 320 210"
for _ in $(seq 50); do
  [ "$(stored)" = "320 210 " ] && break
  sleep 0.1
done
e2e_pixel window_drag 330 220 >/dev/null
[ "$(stored)" = "320 210 " ] || e2e_fail "the board stores '$(stored)', expected '320 210 '"
echo "1 passed, 0 failed"
