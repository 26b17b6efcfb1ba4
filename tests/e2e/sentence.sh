#!/usr/bin/env bash
# A sentence on the sample boards, written by a user who chooses cells one way only:
#   sentence.sh head   a head pointer that only rests ("Clic automàtic a l'estar el "mouse" en
#                      una casella", 1000 ms): the pointer goes to a cell and stays there;
#   sentence.sh touch  a touch screen ("Tablet. Clic "mouse up""): a tap on each cell.
# "Jo", "Vull", then "Beure", which opens the drinks board, and "Aigua" there. The message log
# written at exit holds the sentence.
source "$VOSTRIMAL_E2E_LIB"
mode=${1:?head or touch}
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
case "$mode" in
  head) option=('MenuClicAutomaticALEstarEnUnacasella.Checked=SI' 'Milisegons Clic Automatic=1000') ;;
  touch) option=('MenuClicAlFerMouseUp=SI') ;;
  *) fail "unknown mode $mode" ;;
esac
printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' "${option[@]}" \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

choose() {
  local x y
  read -r x y < <(cell_at "$1")
  if [ "$mode" = head ]; then
    xdotool mousemove --sync "$x" "$y"
    sleep 1.8
  else
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.8
  fi
}

start_x
xdotool mousemove --sync 0 0
start_vostrimal "$boards/inici.pla"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone
wait_layout_check "sentence_${mode}_0_home" "$boards/inici.pla" 0 || fail "the home board is not as laid out"
sleep 1
choose 1,1  # Jo
choose 2,1  # Vull
choose 2,2  # Beure: the drinks board
window=$(wait_window 'beure.pla - VOSTRIMAL' 30) || fail "'Beure' did not open its board"
sleep 1.5
# Only the cells' places are needed here: whether the link cell went into the message is not
# this test's business.
layout_check "sentence_${mode}_1_drinks" "$boards/beure.pla" 0 || true
choose 1,1  # Aigua
xdotool mousemove --sync 0 0
quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" == jovull*aigua ]] ||
  fail "the sentence is '$message', not 'Jo Vull ... Aigua'"
