#!/usr/bin/env bash
# Choosing cells of the sample boards with the mouse: the message bar fills with their symbols,
# a link opens another board and "Inici" comes home with the message kept, "Esborrar" empties
# the bar, and what was written is logged in "Escritos_Brisol.txt" at that erase and at exit.
source "$VOSTRIMAL_E2E_LIB"
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
home_board="$boards/inici.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
# Log what is written; a voice has been chosen before (no speech window at start-up).
printf '[vostrimal]\r\nMenuDesarArxiuTextLoEscrit.Checked=SI\r\n\r\n[tts]\r\nNumero sintetitzador=0\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"

start_x
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone

# Clicks a button of the bar by its place from the left (the bar is 65 pixels high above the
# board panel; each button is centred in a panel 60 wide).
click_button() {
  local px py
  read -r px py < <(sed -n 's/^board panel at \([0-9-]*\),\([0-9-]*\),.*/\1 \2/p' "$E2E_TMP/check.txt")
  [ -n "$px" ] || fail "the board panel was not found"
  xdotool mousemove --sync $((px + 32 + 60 * $1)) $((py - 65 + 32)) click 1
}
# Waits up to a minute for a line in the log.
wait_log() {
  local i
  for i in $(seq 1 60); do
    grep -qxF "$1"$'\r' "$log" 2>/dev/null && return 0
    sleep 1
  done
  return 1
}

wait_layout_check message_bar_0_empty "$home_board" 0 || fail "the home board is not as laid out"

# Three cells, one after the other, fill three slots. The first choice is repeated if it did not
# show (the board accepts choices only once it has been shown); the others are not, since a
# repeat would add a symbol more.
click_cell 1,1
if ! wait_layout_check message_bar_1_jo "$home_board" 1; then
  click_cell 1,1
  wait_layout_check message_bar_1_jo "$home_board" 1 || fail "the first chosen cell is not in the message bar"
fi
click_cell 2,1
wait_layout_check message_bar_2_vull "$home_board" 2 || fail "the second cell is not in the message bar"
click_cell 3,1
wait_layout_check message_bar_3_hola "$home_board" 3 || fail "the third cell is not in the message bar"

# "Menjar" links to another board: it opens, and the message stays.
click_cell 1,2
wait_window 'menjar.pla - VOSTRIMAL' 60 >/dev/null || fail "the link did not open menjar.pla"
wait_layout_check message_bar_4_menjar "$boards/menjar.pla" 3 "$home_board" ||
  fail "menjar.pla is not shown with the message of three symbols"

# "Inici" brings the home board back, the message still there.
click_button 0
wait_window 'inici.pla - VOSTRIMAL' 60 >/dev/null || fail "\"Inici\" did not open the home board"
wait_layout_check message_bar_5_home "$home_board" 3 || fail "the message was not kept on the home board"

# "Esborrar" empties the bar and logs the text written so far.
click_button 6
wait_layout_check message_bar_6_erased "$home_board" 0 || fail "\"Esborrar\" did not empty the message bar"
wait_log "JoVullHola" || fail "the erased message is not in the log"

# Two more cells; closing the program logs them too.
click_cell 1,3
wait_layout_check message_bar_7_si "$home_board" 7, || fail "\"Sí\" is not in the message bar"
click_cell 3,3
wait_layout_check message_bar_8_adeu "$home_board" 7,9 || fail "\"Adéu\" is not in the message bar"
quit_program "$window"

# The log: two entries, each a "date - time" line and the text, with an empty line between.
wait_log "SíAdéu" || fail "the message at exit is not in the log"
entries=$(grep -c ' - ' "$log")
[ "$entries" -eq 2 ] || fail "the log holds $entries entries: $(cat "$log")"
mapfile -t lines < <(tr -d '\r' <"$log")
[ "${#lines[@]}" -eq 5 ] && [ "${lines[1]}" = "JoVullHola" ] && [ -z "${lines[2]}" ] &&
  [ "${lines[4]}" = "SíAdéu" ] || fail "the log is not as expected: $(cat "$log")"
echo "message bar and log as expected; the log:"
tr -d '\r' <"$log"
echo "1 passed, 0 failed"
