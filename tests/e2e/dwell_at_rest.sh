#!/usr/bin/env bash
# Dwell at rest ("Clic automàtic a l'estar parat el "mouse" en una posició", 700 ms), ticked
# from the "Control" menu with the keyboard: the pointer resting on "Jo" clicks it once; resting
# outside the window's client area clicks nothing. The message log shows what was chosen.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' 'Milisegons Clic Automatic=700' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
xdotool mousemove --sync 0 0
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1
read -r wx wy ww wh < <(window_client_geometry "$window")

# "&Control" (Spanish, the first start's language), then its twelfth shown item: after the
# three scanning modes, four scanning options, the two sound switches, the input-level window
# and the any-key switch (shown where XInput2 is, as on every X server these tests start).
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+c
sleep 0.5
for _ in $(seq 11); do xdotool key Down; sleep 0.05; done
echo "menu: $(screenshot dwell_at_rest_menu)"
xdotool key Return
sleep 0.5

# The pointer rests on the menu bar, outside the client area: nothing is clicked.
xdotool mousemove --sync $((wx + ww - 40)) $((wy + 8))
sleep 2.5
# Then on "Jo" (the first cell, below the button bar): one click, however long it rests.
xdotool mousemove --sync $((wx + 150)) $((wy + 230))
sleep 3.5
echo "rested: $(screenshot dwell_at_rest_jo)"
xdotool mousemove --sync 0 0

quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$message" = "Jo" ] || fail "the message is '$message', not 'Jo' once"
