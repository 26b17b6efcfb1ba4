#!/usr/bin/env bash
# A keyboard user in linear mode ("Sense escaneig vertical") on the sample home board: F7
# starts directed scanning; the keys 0..9 and A..Z jump to a button or cell and choose it
# ("9" is the first cell, "A" the second: the nine buttons come first); the arrows move the
# highlight and Enter chooses; "Z" names no cell and changes nothing. The message log written
# at exit shows what was chosen.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  'Sense Escaneig vertical=SÍ' '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1

pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  echo "$X $Y"
}
key() {
  xdotool key --window "$window" "$1" 2>/dev/null || xdotool key "$1"
  sleep 0.7
}

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowactivate "$window"
start=$(pointer)
key F7
for _ in $(seq 30); do [ "$(pointer)" != "$start" ] && break; sleep 0.1; done
[ "$(pointer)" != "$start" ] || fail "F7 did not start directed scanning"

key 9  # "Jo"
key a  # "Vull"
# After a choice the scan is back on the first button; down to row 1, then left round to its
# last cell, "Hola".
key Down
key Left
echo "Hola highlighted: $(screenshot keyboard_linear_arrows)"
key Return
before=$(pointer)
key z  # beyond the 3 x 3 board: nothing moves, nothing is chosen
[ "$(pointer)" = "$before" ] || fail "the key Z moved the pointer"

quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" = "jovullhola" ] ||
  fail "the message is '$message', not 'Jo Vull Hola'"
