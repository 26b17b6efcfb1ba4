#!/usr/bin/env bash
# A switch user reaches the touch menus' options without the menu bar: with automatic scanning
# running, F1 opens the menus, which scan their rows and controls with the pointer on the
# highlighted one; the companion switch (vostrimal-tool switch, a click where the pointer is)
# chooses the navigation row, "Control", the control window's first row and "Escaneig
# automàtic", which closes the windows and starts scanning the board again.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Llengua=Català' 'Escaneig automàtic=SÍ' \
  'MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows=SI' \
  "Dècimes de segon que dura el pas d'escaneig=15" '' '[tts]' 'Numero sintetitzador=0' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
tool="$VOSTRIMAL_BIN/vostrimal-tool"

E2E_SCREEN=1280x1024x24 start_x
start_vostrimal "$E2E_TMP/boards/inici.pla"
main=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone

# Waits until the pointer stands inside the rectangle X0 Y0 X1 Y1.
wait_pointer_in() {
  local deadline=$((SECONDS + 40))
  while [ "$SECONDS" -lt "$deadline" ]; do
    read_pointer || true
    [ "$PX" -ge "$1" ] && [ "$PX" -le "$3" ] && [ "$PY" -ge "$2" ] && [ "$PY" -le "$4" ] && return 0
    sleep 0.02
  done
  fail "the scan never reached $*; the pointer is at $PX,$PY"
}
switch() {
  "$tool" switch || fail "vostrimal-tool switch failed (exit $?)"
}
strip_colour() {
  local x y w h shot
  read -r x y w h < <(window_client_geometry "$main")
  shot=$(screenshot "$1")
  convert "$shot" -format "%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.r)],%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.g)],%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.b)]" info:
}
[ "$(strip_colour touch_switch_board)" = "0,128,0" ] || fail "scanning did not start"

fitxer=
for try in 1 2 3; do
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  sleep 0.3
  xdotool key F1
  fitxer=$(wait_window 'VOSTRIMAL - Menu Fitxer' 5) && break
done
[ -n "$fitxer" ] || fail "F1 did not open the touch menus"
read -r fx fy fw fh < <(window_client_geometry "$fitxer")
nav_w=$(((fw - 16 - 6 * 4) / 7))

# The navigation row (its first button, "Edició", carries the pointer), then "Control".
wait_pointer_in "$fx" "$fy" $((fx + 8 + nav_w)) $((fy + 60))
screenshot touch_switch_nav >/dev/null
switch
next_pointer
[ "$PX" -gt $((fx + 8 + nav_w)) ] && [ "$PX" -lt $((fx + 8 + 2 * nav_w + 4)) ] ||
  fail "the scan did not step to 'Control' (pointer at $PX,$PY)"
switch
control=$(wait_window 'VOSTRIMAL - Menu Control' 10) || fail "the switch did not choose 'Control'"
read -r kx ky kw kh < <(window_client_geometry "$control")

# The grid's first row: "Escaneig automàtic" is its first panel.
wait_pointer_in "$kx" $((ky + 90)) $((kx + kw / 4)) $((ky + 200))
screenshot touch_switch_row >/dev/null
switch
sleep 0.3
screenshot touch_switch_panel >/dev/null
switch
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'VOSTRIMAL - Menu' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'VOSTRIMAL - Menu' >/dev/null 2>&1 &&
  fail "the windows stayed open after the switch chose 'Escaneig automàtic'"
sleep 1
[ "$(strip_colour touch_switch_scanning)" = "0,128,0" ] || fail "scanning did not start again"

quit_program "$main" 60
echo "1 passed, 0 failed"
