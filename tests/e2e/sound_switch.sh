#!/usr/bin/env bash
# A user whose switch is a sound: automatic scanning with "the click is made by a sound" and
# the microphone read from a WAV file. The steps last five seconds; the file holds silence, a
# clap while row 1 is highlighted and a clap while its first cell is, so the two claps choose
# the row and then "Jo", which the message log shows at exit. Then a microphone that cannot
# be opened: its message comes once, and scanning goes on without the sound switch.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
# The step in tenths of a second, then more keys of the main section.
ini() {
  local step=$1
  shift
  printf '%s\r\n' '[vostrimal]' "Dècimes de segon que dura el pas d'escaneig=$step" \
    'MenuDesarArxiuTextLoEscrit.Checked=SI' "$@" '' '[Clic]' 'Activar per so=SÍ' '' \
    '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"
}

# Silence, then a 150 ms tone of 1 kHz at two thirds of full scale at each given second.
write_wav() {
  python3 - "$@" <<'PY'
import math, struct, sys, wave
path, length, claps = sys.argv[1], float(sys.argv[2]), [float(a) for a in sys.argv[3:]]
rate = 11025
samples = [0] * int(length * rate)
for start in claps:
    for i in range(int(0.15 * rate)):
        samples[int(start * rate) + i] = int(22000 * math.sin(2 * math.pi * 1000 * i / rate))
with wave.open(path, "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(struct.pack("<%dh" % len(samples), *samples))
PY
}

# Stereo: silence, then 150 ms tones on the channel given before each second ("l" or "r").
write_stereo_wav() {
  python3 - "$@" <<'PY'
import math, struct, sys, wave
path, length, claps = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
rate = 11025
frames = [[0, 0] for _ in range(int(length * rate))]
for clap in claps:
    channel, start = (0 if clap[0] == "l" else 1), float(clap[1:])
    for i in range(int(0.15 * rate)):
        frames[int(start * rate) + i][channel] = int(22000 * math.sin(2 * math.pi * 1000 * i / rate))
with wave.open(path, "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(b"".join(struct.pack("<hh", *f) for f in frames))
PY
}

pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  echo "$X $Y"
}

start_x

# --- Two claps choose row 1, then its first cell -------------------------------------------------
# Scanning starts with F6 at t = 0 and the input opens with it: the steps come at 5 s (button
# bar), 10 s (row 1) and, once the row is chosen, 15 s (its first cell); the claps fall in the
# middle of those two steps.
ini 50
write_wav "$E2E_TMP/mic.wav" 24 12.5 17.5
export VOSTRIMAL_AUDIO_SOURCE=$E2E_TMP/mic.wav
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1
start=$(pointer)
xdotool windowfocus --sync "$window" key F6 2>/dev/null || xdotool key F6
t0=$SECONDS
# Between the claps: the row was chosen, so the highlight is on a cell of row 1.
sleep 13.8
after_first=$(pointer)
shot_row=$(screenshot sound_switch_row_chosen)
sleep 2.5
shot_cell=$(screenshot sound_switch_cell_highlighted)
sleep 2.5
echo "pointer: before $start, after the first clap $after_first (t=$((SECONDS - t0)) s)"
echo "screenshots: $shot_row $shot_cell"
sleep 1
echo "chosen: $(screenshot sound_switch_chosen)"
quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" = "jo" ] ||
  fail "the message is '$message', not 'Jo'"

# --- Directed scanning with the stereo switch: the right channel steps, the left chooses -------
# F7 starts directed scanning on the button bar and opens the stereo input; a right clap steps
# to row 1, a left clap chooses it (the step then goes to its first cell), a left clap chooses
# "Jo".
printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' '' '[Clic]' \
  'Activar per so escaneig dirigit=SI' '' '[tts]' 'Numero sintetitzador=0' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
rm -f "$VOSTRIMAL_HOME/Escritos_Brisol.txt"
write_stereo_wav "$E2E_TMP/stereo.wav" 6 r1.5 l3.0 l4.5
export VOSTRIMAL_AUDIO_SOURCE=$E2E_TMP/stereo.wav
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1
xdotool windowfocus --sync "$window" key F7 2>/dev/null || xdotool key F7
sleep 3.8
echo "directed, row chosen: $(screenshot sound_switch_stereo_row) (pointer $(pointer))"
sleep 2.5
quit_program "$window" 60
message=$(tail -n 1 "$VOSTRIMAL_HOME/Escritos_Brisol.txt" 2>/dev/null | tr -d '\r')
echo "message log: $message"
[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" = "jo" ] ||
  fail "the stereo switch wrote '$message', not 'Jo'"

# --- No microphone: the message once, and scanning goes on -------------------------------------
ini 3 'Escaneig automàtic=SÍ'
export VOSTRIMAL_AUDIO_SOURCE=$E2E_TMP/no-such-microphone.wav
start_vostrimal "$board"
title='Control del valor màxim detectat en el micròfon'
box=$(wait_window "$title" 60) || fail "no message said the microphone could not be opened"
echo "message box: $(screenshot sound_switch_no_microphone)"
press_until_gone "$box" Return
window=$(wait_window 'inici.pla - VOSTRIMAL' 30) || fail "the main window is gone"
declare -A places=()
for _ in $(seq 8); do
  places[$(pointer)]=1
  sleep 0.25
done
[ "${#places[@]}" -ge 2 ] || fail "scanning stopped with the microphone (pointer stays at ${!places[*]})"
! xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || fail "the message came twice"
quit_program "$window" 60
echo "1 passed, 0 failed"
