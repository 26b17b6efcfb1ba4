#!/usr/bin/env bash
# Two copies of the program run side by side, each on a board of its own, with "Permet edició
# Drag/Drop" on. A cell pressed in the first copy and held over the second: within a second the
# second copy comes to the front and the first one ends its drag, its board untouched. The
# therapist lets go and opens the cell editor on a cell of the second copy (right click): the
# editor holds the dragged cell, and accepting it copies the cell, and its picture, into the
# second board.
source "$VOSTRIMAL_E2E_LIB"
first="$E2E_TMP/first"
second="$E2E_TMP/second"
cp -r "$VOSTRIMAL_SAMPLES" "$first"
cp -r "$VOSTRIMAL_SAMPLES" "$second"
# The first board's "Jo" shows a picture the second folder lacks, so that its copy shows.
mv "$first/jo.png" "$first/jo_primer.png"
sed -i 's/^Picture=jo\.png\r$/Picture=jo_primer.png\r/' "$first/inici.pla"
grep -q '^Picture=jo_primer.png' "$first/inici.pla" || fail "the first board was not prepared"
cp "$first/inici.pla" "$E2E_TMP/first_before.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Llengua=Català' '' '[Arrossegar]' 'Menú permet arrossegar=SÍ' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

# Two board files alike but for the window's place, which the board keeps as the window moves.
same_cells() {
  diff <(grep -av -e '^Left=' -e '^Top=' "$1") <(grep -av -e '^Left=' -e '^Top=' "$2") >&2
}
drag_state() {
  tr -d '\r' <"$VOSTRIMAL_HOME/vostrimal.ini" | sed -n 's/^ESTIC ARROSSEGANT=//p' | head -n 1
}
# The visible main window of one copy, by its process.
window_of() {
  local pid=$1 i id
  for i in $(seq 1 900); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name 'inici.pla - VOSTRIMAL' 2>/dev/null |
      head -n 1 || true)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.1
  done
  return 1
}

E2E_SCREEN=1960x1000x24 start_x
xdotool mousemove --sync 1950 990
start_vostrimal "$first/inici.pla"
first_pid=$VOSTRIMAL_PID
first_window=$(window_of "$first_pid") || fail "the first copy's window did not appear"
wait_splash_gone
start_vostrimal "$second/inici.pla"
second_pid=$VOSTRIMAL_PID
second_window=$(window_of "$second_pid") || fail "the second copy's window did not appear"
wait_splash_gone
[ "$first_window" != "$second_window" ] || fail "both copies show one window"
xdotool windowmove --sync "$first_window" 0 0
xdotool windowmove --sync "$second_window" 980 0
sleep 0.5

window=$second_window
wait_layout_check other_copy_0_second "$second/inici.pla" 0 || fail "the second board is not as laid out"
read -r tx ty < <(cell_at 2,1)
window=$first_window
wait_layout_check other_copy_0_first "$first/inici.pla" 0 || fail "the first board is not as laid out"
read -r ax ay < <(cell_at 1,1)
xdotool windowactivate --sync "$first_window"
sleep 0.3

# --- Pressed in the first copy, held over the second ---
xdotool mousemove --sync "$ax" "$ay" mousedown 1
sleep 0.5
wait_window 'Arrossega el cursor a la casella on vulguis posar la fitxa: \(1,1\)' 10 >/dev/null ||
  fail "the first copy did not start a drag"
[ "$(drag_state)" = SI ] || fail "the drag record says '$(drag_state)', not SI"
glide "$ax" "$ay" "$tx" "$ty"
for i in $(seq 1 40); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$second_window" ] && break
  sleep 0.1
done
screenshot other_copy_1_held >/dev/null
[ "$(xdotool getactivewindow)" = "$second_window" ] ||
  fail "the second copy did not come to the front under the pointer"
# The first copy has ended its drag: its prompt is gone.
for i in $(seq 1 30); do
  xdotool getwindowname "$first_window" | grep -q 'inici.pla - VOSTRIMAL' && break
  sleep 0.1
done
xdotool getwindowname "$first_window" | grep -q 'inici.pla - VOSTRIMAL' ||
  fail "the first copy still says '$(xdotool getwindowname "$first_window")'"
xdotool mouseup 1
sleep 1
same_cells "$first/inici.pla" "$E2E_TMP/first_before.pla" || fail "the first board was changed"
[ "$(drag_state)" = SI ] || fail "the drag record says '$(drag_state)' after the release, not SI"

# --- The second copy's cell editor takes the dragged cell ---
editor=$(open_cell_editor "$tx" "$ty" 'Casella: 2 , 1') ||
  fail "the cell editor did not open on the second copy's cell 2,1"
[ "$(drag_state)" = NO ] || fail "the drag record says '$(drag_state)' with the editor open"
screenshot other_copy_2_editor >/dev/null
press_until_gone "$editor" Return
for i in $(seq 1 50); do
  [ "$(board_cell_key "$second/inici.pla" 2 Caption)" = '"Jo"' ] && break
  sleep 0.1
done
[ "$(board_cell_key "$second/inici.pla" 2 Caption)" = '"Jo"' ] ||
  fail "the second board's cell 2 is $(board_cell_key "$second/inici.pla" 2 Caption), not \"Jo\""
[ "$(board_cell_key "$second/inici.pla" 2 Picture)" = jo_primer.png ] ||
  fail "the second board's cell 2 shows $(board_cell_key "$second/inici.pla" 2 Picture)"
cmp -s "$first/jo_primer.png" "$second/jo_primer.png" ||
  fail "the picture was not copied beside the second board"
same_cells "$first/inici.pla" "$E2E_TMP/first_before.pla" || fail "the first board was changed"
screenshot other_copy_3_taken >/dev/null

VOSTRIMAL_PID=$second_pid quit_program "$second_window" 60
VOSTRIMAL_PID=$first_pid quit_program "$first_window" 60
echo "PASS"
