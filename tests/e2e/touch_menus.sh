#!/usr/bin/env bash
# The touch menus: with "Activar menús amb quadres de dialeg amb la tecla Windows" ticked, the
# Windows key (Super) opens the file menu's large window, centred, with a client area of
# 1021 x 501. Its "Control" button shows the control window, whose "Escaneig automàtic" panel
# closes the windows and starts scanning. F1 opens the menus again, which stops scanning, and
# scanning stays off after the windows are closed.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Llengua=Català' \
  'MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows=SI' \
  "Dècimes de segon que dura el pas d'escaneig=15" '' '[tts]' 'Numero sintetitzador=0' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"

E2E_SCREEN=1280x1024x24 start_x
start_vostrimal "$E2E_TMP/boards/inici.pla"
main=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone

# The scan-line strip at the main window's left edge is green while scanning runs.
strip_colour() {
  local x y w h shot
  read -r x y w h < <(window_client_geometry "$main")
  shot=$(screenshot "$1")
  convert "$shot" -format "%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.r)],%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.g)],%[fx:int(255*p{$((x + 10)),$((y + h / 2))}.b)]" info:
}

# Presses a key in the main window until a window titled $2 appears (a key sent while the
# window takes the focus may be lost); prints its id.
open_menus_with() {
  local key=$1 title=$2 try id
  for try in 1 2 3; do
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    sleep 0.3
    xdotool key "$key"
    if id=$(wait_window "$title" 5); then
      echo "$id"
      return 0
    fi
  done
  return 1
}

fitxer=$(open_menus_with super 'VOSTRIMAL - Menu Fitxer') ||
  fail "the Windows key did not open the touch menus"
sleep 0.5
screenshot touch_menus_fitxer >/dev/null
read -r fx fy fw fh < <(window_client_geometry "$fitxer")
[ "$fw $fh" = "1021 501" ] || fail "the file window's client area is $fw x $fh, not 1021 x 501"
# Centred on the 1280 x 1024 screen (the frame may shift it by its own size).
cx=$((fx + fw / 2))
cy=$((fy + fh / 2))
[ "$cx" -ge 620 ] && [ "$cx" -le 660 ] && [ "$cy" -ge 492 ] && [ "$cy" -le 532 ] ||
  fail "the file window's centre is at $cx,$cy"

# The navigation row: the file window's own button is hidden, so "Control" is the second of
# seven equal buttons across the top.
nav_w=$(((fw - 16 - 6 * 4) / 7))
xdotool mousemove $((fx + 8 + nav_w + 4 + nav_w / 2)) $((fy + 8 + 26)) click 1
control=$(wait_window 'VOSTRIMAL - Menu Control' 10) || fail "'Control' did not show the control window"
sleep 0.5
screenshot touch_menus_control >/dev/null
read -r kx ky kw kh < <(window_client_geometry "$control")
# "Escaneig automàtic": the first panel of the grid under the navigation row and the title.
xdotool mousemove $((kx + 8 + kw / 8)) $((ky + 140)) click 1
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'VOSTRIMAL - Menu' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'VOSTRIMAL - Menu' >/dev/null 2>&1 &&
  fail "the windows stayed open after 'Escaneig automàtic'"
sleep 1
[ "$(strip_colour touch_menus_scanning)" = "0,128,0" ] ||
  fail "'Escaneig automàtic' did not start scanning"

# F1 opens the menus again; scanning stops, and stays off once the windows are closed.
fitxer=$(open_menus_with F1 'VOSTRIMAL - Menu Fitxer') || fail "F1 did not open the touch menus"
sleep 1
[ "$(strip_colour touch_menus_f1)" != "0,128,0" ] || fail "opening the menus did not stop scanning"
press_until_gone "$fitxer" Escape
sleep 2
[ "$(strip_colour touch_menus_closed)" != "0,128,0" ] || fail "scanning came back after the menus"

quit_program "$main" 60
echo "1 passed, 0 failed"
