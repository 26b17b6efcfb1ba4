#!/usr/bin/env bash
# With "Tablet. No es pot moure la finestra" the window can be neither moved nor resized.
source "$(dirname "$0")/xsession.sh"
e2e_start_display

printf '[vostrimal]\r\nMenuNiTeMenees=SI\r\n\r\n[Posicio Finestra]\r\nLeft=300\r\nRight=1000\r\nTop=200\r\nBottom=700\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
e2e_start_program "$E2E_TMP/boards/inici.pla"
win=$(e2e_wait_window "inici.pla")
read -r x y < <(e2e_wait_position "$win" "300 200")
[ "$x $y" = "300 200" ] || e2e_fail "window starts at $x $y, expected 300 200"

xdotool windowmove "$win" 700 500
sleep 1
read -r x y < <(e2e_wait_position "$win" "300 200")
[ "$x $y" = "300 200" ] || e2e_fail "the locked window moved to $x $y"
xdotool windowsize "$win" 400 300
sleep 1
read -r w h < <(e2e_size "$win")
[ "$w $h" = "700 500" ] || e2e_fail "the locked window was resized to $w x $h"
e2e_pixel tablet_lock 10 10 >/dev/null
echo "1 passed, 0 failed"
