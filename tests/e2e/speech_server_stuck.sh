#!/usr/bin/env bash
# A speech-dispatcher server that accepts connections and never answers (as a server stuck
# after a crash does) costs the user nothing: the board is shown and painted, the cells speak
# with eSpeak NG, the program closes, and the speech-dispatcher voice saved in the
# configuration is still the choice afterwards. The socket is this test's own, in a private
# runtime folder.
source "$VOSTRIMAL_E2E_LIB"
start_x

runtime="$E2E_TMP/run"
mkdir -m 700 "$runtime" "$runtime/speech-dispatcher"
socket="$runtime/speech-dispatcher/speechd.sock"
python3 - "$socket" <<'PY' &
import socket, sys, time
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(16)
held = []
while True:
    held.append(listener.accept()[0])
PY
E2E_PIDS+=($!)
for _ in $(seq 1 50); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || fail "the stuck server's socket was not made"
export XDG_RUNTIME_DIR="$runtime" SPEECHD_ADDRESS="unix_socket:$socket"

export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
printf 'Catalan\tca\nBasque\teu\n' >"$VOSTRIMAL_HOME/vostrimal-speechd-voices.txt"
printf '[vostrimal]\r\nLlengua=Català\r\n[tts]\r\nNumero sintetitzador=150\r\nGrup veu triada=SAPI\r\nVeu triada=SAPI - Basque (eu)\r\nvelocitat=0\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
export VOSTRIMAL_AUDIO_SINK="$E2E_TMP/sink"
mkdir -p "$VOSTRIMAL_AUDIO_SINK"

board="$VOSTRIMAL_SAMPLES/inici.pla"
start_vostrimal "$board"
# A generous wait: this checks that the board comes, not how fast.
window=$(wait_window 'inici.pla - VOSTRIMAL' 30) || fail "the main window did not appear"
wait_splash_gone
sleep 1
shot=$(screenshot speech_server_stuck_board)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The window shows its board, not black: the frames of the first two cells (yellow, green) are
# drawn, and hardly any of the window is black.
convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage txt:- >"$E2E_TMP/pixels.txt"
yellow=$(grep -c '#FFFF00' "$E2E_TMP/pixels.txt" || true)
green=$(grep -c '#00FF00' "$E2E_TMP/pixels.txt" || true)
black=$(grep -c '#000000' "$E2E_TMP/pixels.txt" || true)
echo "window ${WIDTH}x$HEIGHT: $yellow yellow, $green green, $black black pixels ($shot)"
[ "$yellow" -ge 200 ] && [ "$green" -ge 200 ] || fail "the board's frames are not painted ($shot)"
[ "$black" -lt $((WIDTH * HEIGHT / 10)) ] || fail "the window is black ($shot)"

# A cell speaks, through eSpeak NG, while the saved voice waits for its server.
cx=$((X + WIDTH / 6)); cy=$((Y + HEIGHT / 4))
for attempt in 1 2 3; do
  xdotool mousemove --sync "$cx" "$cy" click 1
  sleep 1.5
  ls "$VOSTRIMAL_AUDIO_SINK" | grep -q 'speech' && break
  [ "$attempt" -lt 3 ] || fail "choosing a cell spoke nothing"
done

quit_program "$window"
grep -q '^Veu triada=SAPI - Basque (eu)' "$VOSTRIMAL_HOME/vostrimal.ini" ||
  fail "the saved speech-dispatcher voice was lost: $(grep -a 'triada\|sintetitzador' "$VOSTRIMAL_HOME/vostrimal.ini")"
grep -q '^Numero sintetitzador=150' "$VOSTRIMAL_HOME/vostrimal.ini" || fail "the voice's number changed"
[ "$(cat "$VOSTRIMAL_HOME/vostrimal-speechd-voices.txt")" = "$(printf 'Catalan\tca\nBasque\teu')" ] ||
  fail "the kept speech-dispatcher list was replaced by a list that never came"
echo ok
