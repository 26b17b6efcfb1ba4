#!/usr/bin/env bash
# The web export from the "Fitxer" menu: the dialog opens on the board's folder, Enter
# converts, the progress window runs, and the folder "boards to WEB" holds one page per board
# with its spoken sounds. The program's current folder and board stay as they were.
source "$(dirname "$0")/xsession.sh"
e2e_start_display
# The windows speak Catalan, the language they are designed in.
printf '[vostrimal]\r\nLlengua=Català\r\n' >"$VOSTRIMAL_HOME/vostrimal.ini"
e2e_start_program "$E2E_TMP/boards/inici.pla"
win=$(e2e_wait_window "inici.pla")
sleep 1

open_item() {
  local downs=$1 title=$2 try
  for try in 1 2 3; do
    xdotool windowfocus --sync "$(e2e_wait_window "inici.pla")" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --repeat "$downs" --delay 80 Down
    xdotool key Return
    e2e_wait_window "$title" 5 >/dev/null 2>&1 && return 0
    xdotool key Escape Escape
  done
  return 1
}
# "Convertir comunicador a WEB site (IPAD, ANDROID)..." is the menu's seventh item.
open_item 7 "Convertir directori a pàgina WEB" || e2e_fail "the web export dialog did not open"
dialog=$(e2e_wait_window "Convertir directori a pàgina WEB")
screenshot_dir=${E2E_SHOTS:-$PWD/e2e-screenshots}
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/web_export_dialog.png"
xdotool windowfocus --sync "$dialog" key Return

web="$E2E_TMP/boards/boards to WEB"
for _ in $(seq 240); do
  [ -f "$web/sentiments.htm" ] && break
  sleep 0.5
done
sleep 2
import -window root "$screenshot_dir/web_export_done.png"
for page in inici menjar beure sentiments; do
  [ -f "$web/$page.htm" ] || e2e_fail "no page $page.htm"
done
grep -q 'HREF="menjar.htm"' "$web/inici.htm" || e2e_fail "inici.htm does not link to menjar.htm"
[ "$(stat -c %s "$web/jo.mp3")" -gt 1000 ] || e2e_fail "jo.mp3 was not spoken"
# The finishing message is the active window; Enter closes it.
xdotool key Return
e2e_wait_window "inici.pla" >/dev/null || e2e_fail "the board's window has gone"
echo "1 passed, 0 failed"
