#!/usr/bin/env bash
# A two-switch user on the sample home board: F7 starts directed scanning; Tab is "next" and
# Enter "choose", as a switch interface that sends keys makes them; a right press is "next"
# too. Tab takes the highlight from the button bar to row 1, Enter chooses the row, Tab moves
# to "Vull", Enter writes it into the message. A burst of Tabs moves the highlight once. The
# sentence goes on over the drinks board ("Beure", then "Aigua"). The message log written at
# exit shows what was chosen.
source "$VOSTRIMAL_E2E_LIB"
# A copy: the program stores the window's place in the board when something else moves it.
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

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
# Sends one key to the main window and waits past the switch's 200 ms lockout.
switch_key() {
  xdotool key --window "$window" "$1" 2>/dev/null || xdotool key "$1"
  sleep 0.5
}
# Waits until the pointer leaves "$1"; prints where it went.
moved_from() {
  local p
  for _ in $(seq 50); do
    p=$(pointer)
    [ "$p" != "$1" ] && { echo "$p"; return 0; }
    sleep 0.1
  done
  echo "$1"
  return 1
}

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowactivate "$window"
start=$(pointer)
switch_key F7
buttons=$(moved_from "$start") || fail "F7 did not start directed scanning"
echo "button bar line: pointer at $buttons"

# Nothing moves by itself: directed scanning has no timer.
sleep 1.5
[ "$(pointer)" = "$buttons" ] || fail "the highlight moved without a switch"

switch_key Tab
row1=$(moved_from "$buttons") || fail "Tab did not step"
echo "row 1: pointer at $row1"
# A burst of Tab strokes 20 ms apart is one step: the lockout holds.
xdotool key --window "$window" --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
sleep 0.6
row2=$(pointer)
[ "$row2" != "$row1" ] || fail "the burst did not step"
read -r _ y1 <<<"$row1"
read -r _ y2 <<<"$row2"
# The board's rows are about 200 pixels apart here: one step, not several.
[ $((y2 - y1)) -gt 0 ] && [ $((y2 - y1)) -lt 260 ] || fail "the burst moved from $row1 to $row2"
# Round the lines to row 1 again with the right button ("next"): row 3, the message bar, the
# button bar, row 1.
for _ in 1 2 3 4; do
  xdotool click 3
  sleep 0.5
done
[ "$(pointer)" = "$row1" ] || fail "four right presses did not bring the scan back to row 1 ($(pointer))"

switch_key Return
cell1=$(moved_from "$row1") || fail "Enter did not choose row 1"
echo "row 1 chosen, first cell: pointer at $cell1"
# Within a row the pointer stays at the row's left, where "choose" is not taken for the right
# half; the frame shows the highlighted cell.
switch_key Tab
echo "second cell: $(screenshot directed_scanning_cell)"
switch_key Return
sleep 1
echo "chosen: $(screenshot directed_scanning_chosen)"
# The sentence goes on: the choice put the scan back on the button bar. Row 2, its second
# cell "Beure", which opens the drinks board; there row 1 and its first cell, "Aigua".
switch_key Tab
switch_key Tab
switch_key Return
switch_key Tab
switch_key Return
wait_window 'beure.pla - VOSTRIMAL' 30 >/dev/null || fail "'Beure' did not open its board"
sleep 1
switch_key Tab
switch_key Return
switch_key Return
sleep 1
echo "drinks: $(screenshot directed_scanning_drinks)"

quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" == vull*aigua ]] ||
  fail "the message is '$message', not 'Vull ... Aigua'"
