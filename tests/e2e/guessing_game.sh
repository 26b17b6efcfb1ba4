#!/usr/bin/env bash
# The guessing game on the sample home board, played with the mouse. Only the first cell ("Jo")
# keeps its text to read, so it is the cell the game asks. F2 starts the game; choosing "Jo" is
# answered as right and choosing "Vull" as wrong, each with its feedback sound from the program's
# folder (two tones of different lengths, told apart in the sound sink); F2 again stops the game
# and shows the score.
source "$VOSTRIMAL_E2E_LIB"
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
board="$boards/inici.pla"
# Every cell but the first loses its text to read.
awk '/^\[Cell /{ cell = $2 } /^Read=/ && cell != "1]\r" && cell != "1]" { print "Read=\r"; next } { print }' \
  "$board" >"$board.new" && mv "$board.new" "$board"
[ "$(grep -c '^Read="' "$board")" -eq 1 ] || fail "the board copy does not have one text to read"

export VOSTRIMAL_HOME="$E2E_TMP/home"
export VOSTRIMAL_AUDIO_SINK="$E2E_TMP/sink"
mkdir -p "$VOSTRIMAL_HOME" "$VOSTRIMAL_AUDIO_SINK"
printf '[vostrimal]\r\nLlengua=Català\r\n\r\n[tts]\r\nNumero sintetitzador=0\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
# The feedback sounds: a quarter of a second for right, a second for wrong.
python3 - "$VOSTRIMAL_HOME" <<'PY'
import math, struct, sys, wave
for name, seconds, hz in (("moltbeanemperunaaltre.wav", 0.25, 660), ("noesaquestaanemperunaaltre.wav", 1.0, 220)):
    with wave.open(f"{sys.argv[1]}/{name}", "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
        n = int(22050 * seconds)
        w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * hz * i / 22050))) for i in range(n)))
PY

start_x
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone

wait_layout_check guessing_game_0_board "$board" 0 || fail "the board is not as laid out"
count() { find "$VOSTRIMAL_AUDIO_SINK" -name "*-$1.wav" | wc -l; }
wait_count() {
  local i
  for i in $(seq 1 150); do
    [ "$(count "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# F2: after a second and a half the cell is asked (spoken into the sink).
xdotool windowfocus --sync "$window" key F2
wait_count speech 1 || fail "F2 did not start the game: nothing was asked"
sleep 1
click_cell 1,1
wait_count wave 1 || fail "choosing the asked cell was not answered"
screenshot guessing_game_1_right >/dev/null
# The answer's waits and the next question.
sleep 3
click_cell 2,1
wait_count wave 2 || fail "choosing another cell was not answered"
sleep 4

# F2 again: the score, said and shown.
xdotool windowfocus --sync "$window" key F2
box=$(wait_window '^Morvek 2022 - VOSTRIMAL$' 20) || fail "no score box"
screenshot guessing_game_2_score >/dev/null
press_until_gone "$box" Return
quit_program "$window"

# Read once the program has ended: the sink writes a sound as it plays. Wave sounds in order:
# right (about 5,500 frames), then wrong (about 22,000).
frames=()
while read -r f; do
  frames+=($(( ($(stat -c %s "$f") - 44) / 2 )))
done < <(find "$VOSTRIMAL_AUDIO_SINK" -name '*-wave.wav' | sort)
echo "feedback sounds heard: ${frames[*]} frames"
[ "${#frames[@]}" -eq 2 ] || fail "expected two feedback sounds, heard ${#frames[@]}"
[ "${frames[0]}" -gt 4500 ] && [ "${frames[0]}" -lt 6500 ] || fail "the first answer was not answered as right"
[ "${frames[1]}" -gt 20000 ] && [ "${frames[1]}" -lt 24000 ] || fail "the second answer was not answered as wrong"
echo "1 passed, 0 failed"
