#!/usr/bin/env bash
# Word prediction on a letter board, with the dictionary the configuration names.
# 1. Prediction cells: spelling "h", "o" fills the three prediction cells with "hola",
#    "holanda" and "hora"; choosing the second writes "holanda " into the message.
# 2. Auditory scanning: spelling "h" shows the switch window and speaks the proposals one
#    after another (heard as WAV files in the sound sink); the keyboard focus stays in the main
#    window; a click anywhere while "holanda" is spoken takes it.
# The message at exit is in the program's message log.
source "$VOSTRIMAL_E2E_LIB"
dir="$E2E_TMP/boards"
mkdir -p "$dir"
board="$dir/lletres.pla"
dic="$dir/paraules.dic"
printf '\xEF\xBB\xBFcasa\r\nhola|12\r\nholanda|3\r\nhora\r\nzebra\r\n' >"$dic"
cp "$dic" "$E2E_TMP/paraules.orig"

# A 3 x 2 board: "h", "o", a blank; three prediction cells; the message bar shows symbols (the
# typed text, which the log keeps, is fed all the same).
cell() {  # number caption special-function
  printf '[Cell %s]\r\nPicture=\r\nCaption="%s"\r\nRead=\r\nLink=\r\nSpecial Function=%s\r\n' "$1" "$2" "$3"
  printf 'Frame cell color=65535\r\nFont Charset=0\r\nFont Color=0\r\nFont Height=-32\r\n'
  printf 'Font Name=DejaVu Sans\r\nFont Size=24\r\nFont fsBold=1\r\nFont fsItalic=0\r\n'
  printf 'Font fsUnderline=0\r\nFont sStrikeOut=0\r\n\r\n'
}
{
  printf '\xEF\xBB\xBF[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\n\r\n'
  printf '[Position]\r\nLeft=100\r\nTop=60\r\nWidth=800\r\nHeight=600\r\n\r\n'
  printf '[Grid]\r\nColumns=3\r\nRows=2\r\nFrame Color=0\r\n\r\n'
  printf '[Menu Options 2]\r\nCenter Captions=1\r\nWordWrap=0\r\nShow Button Bar=0\r\n'
  printf 'Show Message Bar=1\r\nWrite only letters or words=0\r\n\r\n'
  cell 1 h ''
  cell 2 o ''
  cell 3 ' ' ''
  cell 4 ' ' '<ESPAI DE PREDICCIO>'
  cell 5 ' ' '<ESPAI DE PREDICCIÓ>'
  cell 6 ' ' '<ESPAI DE PREDICCIO>'
} >"$board"

export VOSTRIMAL_HOME="$E2E_TMP/home"
export VOSTRIMAL_AUDIO_SINK="$E2E_TMP/sink"
mkdir -p "$VOSTRIMAL_HOME" "$VOSTRIMAL_AUDIO_SINK"
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
configure() {  # cells(SÍ/NO) auditory(SI/NO)
  printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' "MenuEscaneigAuditiu=$2" '' \
    '[tts]' 'Numero sintetitzador=0' '' '[Predicció de paraules]' 'Utilitzar=SÍ' "Fitxer=$dic" \
    "Posar la paraula suggerida en la casella=$1" >"$VOSTRIMAL_HOME/vostrimal.ini"
}

# The middle of a cell: below the menu bar, the two rows of cells and the message bar share the
# window's height (one cell high each), the three columns its width.
click_cell() {  # column,row
  local c=${1%,*} r=${1#*,} X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu=24
  local h=$(((HEIGHT - menu) / 3))
  xdotool mousemove --sync $((X + (2 * c - 1) * WIDTH / 6)) $((Y + menu + (2 * r - 1) * h / 2)) click 1
}
wait_log() {
  local i
  for i in $(seq 1 60); do
    grep -qF "$1" "$log" 2>/dev/null && return 0
    sleep 1
  done
  return 1
}
speech_count() { find "$VOSTRIMAL_AUDIO_SINK" -name '*-speech.wav' | wc -l; }

start_x

# --- 1. Prediction cells ------------------------------------------------------------------------
configure SÍ NO
start_vostrimal "$board"
window=$(wait_window 'lletres.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
sleep 2
screenshot prediction_0_board >/dev/null
click_cell 1,1
sleep 1
click_cell 2,1
sleep 1
screenshot prediction_1_cells_filled >/dev/null
click_cell 2,2  # the second prediction cell: "holanda "
sleep 1
screenshot prediction_2_word_written >/dev/null
quit_program "$window"
wait_log "holanda " || fail "choosing the prediction cell did not write its word: $(cat "$log" 2>/dev/null)"
last=$(tr -d '\r' <"$log" | tail -n 1)
[ "$last" = "holanda " ] || fail "the message was '$last', not 'holanda '"
echo "prediction cells: the chosen cell wrote '$last'"

# --- 2. Auditory scanning and the switch window -------------------------------------------------
rm -f "$log"
configure NO SI
start_vostrimal "$board"
window=$(wait_window 'lletres.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
sleep 2
screenshot prediction_3_board >/dev/null
xdotool windowfocus --sync "$window" 2>/dev/null || true
before=$(speech_count)
# "h" already has proposals: the switch window comes up and the rounds begin.
click_cell 1,1
# The switch window covers the screen without taking the keyboard focus.
focus=$(xdotool getwindowfocus)
pulsador=""
for i in $(seq 1 50); do
  pulsador=$(xdotool search --name 'VOSTRIMAL - Pulsador' 2>/dev/null | head -n 1 || true)
  [ -n "$pulsador" ] && xwininfo -id "$pulsador" | grep -q 'IsViewable' && break
  sleep 0.1
done
[ -n "$pulsador" ] || fail "the switch window did not appear"
eval "$(xdotool getwindowgeometry --shell "$pulsador")"
read -r SW SH < <(xdotool getdisplaygeometry)
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$SW" ] && [ "$HEIGHT" -eq "$SH" ] ||
  fail "the switch window is ${WIDTH}x${HEIGHT}+$X+$Y, not the whole ${SW}x${SH} screen"
# Two words spoken: "hola", then "holanda"; a click anywhere takes the one being spoken.
for i in $(seq 1 100); do
  [ $(($(speech_count) - before)) -ge 2 ] && break
  sleep 0.1
done
[ $(($(speech_count) - before)) -ge 2 ] || fail "the proposals were not spoken ($(speech_count) sounds)"
screenshot prediction_4_switch_window >/dev/null
now_focus=$(xdotool getwindowfocus)
[ "$now_focus" = "$focus" ] || fail "the switch window took the keyboard focus ($focus -> $now_focus)"
xdotool mousemove --sync 40 $((SH - 40)) click 1
sleep 1
xwininfo -id "$pulsador" 2>/dev/null | grep -q 'IsViewable' && fail "the switch window stayed after the click"
screenshot prediction_5_word_taken >/dev/null
quit_program "$window"
wait_log "holanda" || fail "the spoken word was not taken: $(cat "$log" 2>/dev/null)"
last=$(tr -d '\r' <"$log" | tail -n 1)
[ "$last" = "holanda " ] || fail "the message was '$last', not 'holanda '"
# Real speech: each utterance holds more than a few samples (a 44-byte header is an empty file).
# Read once the program has ended: the sink writes a sound as it plays, so the word heard last
# was still growing when it was counted.
while read -r f; do
  [ "$(stat -c %s "$f")" -gt 8000 ] || fail "$(basename "$f") holds no speech"
done < <(find "$VOSTRIMAL_AUDIO_SINK" -name '*-speech.wav')
echo "auditory scanning: $(($(speech_count) - before)) words spoken, the click took '$last'"

cmp -s "$dic" "$E2E_TMP/paraules.orig" || fail "the dictionary file changed"
echo "1 passed, 0 failed"
