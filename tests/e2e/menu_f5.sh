#!/usr/bin/env bash
# F5 hides the menu bar and the caption; F5 again brings them back.
source "$(dirname "$0")/xsession.sh"
e2e_start_display

printf '[vostrimal]\r\nMenuNiTeMenees=SI\r\n\r\n[Posicio Finestra]\r\nLeft=200\r\nRight=900\r\nTop=150\r\nBottom=650\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
e2e_start_program "$E2E_TMP/boards/inici.pla"
win=$(e2e_wait_window "inici.pla")
sleep 1

# 75 pixels below the top of the window's own area lies the button bar under the menu bar (grey), or the
# board (white) once the menu bar is gone. Each F5 reloads the board, which places the window.
probe() {
  local id x y
  id=$(e2e_wait_window "inici.pla")
  read -r x y < <(e2e_client_position "$id")
  e2e_pixel "$1" $((x + 300)) $((y + 75))
}
# Waits up to 10 s for the probe to be white ($2 = yes) or not.
wait_probe() {
  local colour
  for _ in $(seq 20); do
    colour=$(probe "$1")
    if [ "$2" = yes ]; then [ "$colour" = "255,255,255" ] && return 0
    else [ "$colour" != "255,255,255" ] && return 0; fi
    sleep 0.5
  done
  return 1
}
wait_probe menu_f5_shown no || e2e_fail "menu bar not shown at start"

# A busy machine may drop a key sent while the window takes the focus: press again only when
# nothing changed for a long while.
press_f5_until() {
  local shot=$1 want=$2 try
  for try in 1 2 3; do
    xdotool windowfocus --sync "$(e2e_wait_window "inici.pla")" 2>/dev/null || true
    sleep 0.3
    xdotool key F5
    wait_probe "$shot" "$want" && return 0
  done
  return 1
}
press_f5_until menu_f5_hidden yes || e2e_fail "F5 did not hide the menu bar"
handle=$(sed -n 's/^HANDLE FINESTRA=//p' "$VOSTRIMAL_HOME/vostrimal.ini" | tr -d '\r')
win=$(e2e_wait_window "inici.pla")
[ "$handle" = "$win" ] || e2e_fail "HANDLE FINESTRA $handle is not the window $win"

press_f5_until menu_f5_restored no || e2e_fail "F5 did not bring the menu bar back"
echo "1 passed, 0 failed"
