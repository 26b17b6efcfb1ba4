#!/usr/bin/env bash
# Making a board as a new user does: "Crear un plafó nou..." in the open-or-new dialog, a 2 x 2
# grid with two words, saved where proposed; then a right click on the empty cell opens the cell
# editor, a picture from another folder is chosen (its sound comes with it) and accepted. The
# program is closed and started again on the board: the edit is there, picture drawn.
source "$VOSTRIMAL_E2E_LIB"
export HOME="$E2E_TMP/user"
mkdir -p "$HOME"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
# A voice has been chosen before: no speech window, no first-run message. The windows speak
# Catalan, the language they are designed in.
printf '[vostrimal]\r\nLlengua=Català\r\n\r\n[tts]\r\nNumero sintetitzador=0\r\n\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"
pictures="$E2E_TMP/pictures"
mkdir -p "$pictures"
convert -size 64x64 xc:'#2060c0' -fill '#f0c000' -draw 'circle 32,32 32,12' "$pictures/gat.png"
printf 'RIFF-not-really-a-sound' >"$pictures/gat.wav"
board="$HOME/prova.pla"

start_x
start_vostrimal
dialog=$(wait_window "^VOSTRIMAL - Comunicador$" 60) || fail "no open-or-new dialog"
press_until_gone "$dialog" alt+n

# "Plafó nou": name, columns, rows, (colour), the words, then OK.
new=$(wait_window "^Plafó nou$" 30) || fail "the new-board dialog did not open"
xdotool windowfocus --sync "$new"
sleep 0.5
xdotool type --delay 30 "prova"
xdotool key Tab ctrl+a && xdotool type "2"
xdotool key Tab ctrl+a && xdotool type "2"
xdotool key Tab Tab
xdotool type --delay 30 "hola" && xdotool key Return && xdotool type --delay 30 "adeu"
screenshot editing_1_new_board_dialog >/dev/null
xdotool key Tab Return

# The save dialog proposes the name in the user's folder.
save=$(wait_window "^VOSTRIMAL - Desar$" 30) || fail "no save dialog"
sleep 0.5
press_until_gone "$save" Return
main=$(wait_window "prova.pla - VOSTRIMAL" 60) || fail "the new board was not loaded"
[ -f "$board" ] || fail "no board file at $board"
grep -q '^Columns=2' "$board" && grep -q '^Rows=2' "$board" || fail "the board is not 2 x 2: $(cat "$board")"
grep -q '^Caption="hola"' "$board" && grep -q '^Caption="adeu"' "$board" || fail "the words are not in the board"

# The window's geometry: the board fills it under the menu bar, so cell 2,2 is its bottom-right
# quarter. (Positions are taken from the window, not from a layout, so that a window manager's
# frame cannot shift them.)
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
}
# Counts the pixels of the picture's blue in the bottom-right quarter of the window.
blue_in_cell_2_2() {
  local shot=$1
  convert "$shot" -crop "$((WIDTH / 2 - 8))x$((HEIGHT / 2 - 30))+$((X + WIDTH / 2 + 4))+$((Y + HEIGHT / 2 + 20))" \
    +repage -fuzz 8% -fill black +opaque '#2060c0' -fill white -opaque '#2060c0' \
    -format '%[fx:round(mean*w*h)]' info:
}
sleep 1
geometry
shot=$(screenshot editing_2_new_board)
before=$(blue_in_cell_2_2 "$shot")
[ "$before" -lt 20 ] || fail "cell 2,2 shows a picture before any was chosen ($before pixels; window $X,$Y $WIDTH x $HEIGHT)"
x=$((X + WIDTH * 3 / 4))
y=$((Y + HEIGHT * 3 / 4))

# A right click opens the cell editor on that cell ("Plafó nou" switched right-click editing on).
editor=$(open_cell_editor "$x" "$y" "Casella: 2 , 2") || fail "the cell editor did not open on cell 2,2"
xdotool windowfocus --sync "$editor"
sleep 0.5
xdotool key alt+o
open=$(wait_window "^VOSTRIMAL - Obrir$" 30) || fail "no file dialog for the picture"
sleep 0.5
xdotool type --delay 20 "$pictures/gat.png"
press_until_gone "$open" Return
sleep 0.5
screenshot editing_3_cell_editor >/dev/null
press_until_gone "$editor" Return

for i in $(seq 1 50); do
  grep -q '^Picture=gat.png' "$board" && break
  sleep 0.2
done
grep -q '^Picture=gat.png' "$board" || fail "the cell's picture is not in the board: $(cat "$board")"
grep -q '^Caption="gat"' "$board" || fail "the caption did not follow the picture"
grep -q '^Read="gat.wav"' "$board" || fail "the sound beside the picture was not taken"
cmp -s "$pictures/gat.png" "$HOME/gat.png" || fail "the picture was not copied beside the board"
cmp -s "$pictures/gat.wav" "$HOME/gat.wav" || fail "the sound was not copied beside the board"
sleep 1
geometry
shot=$(screenshot editing_4_edited)
[ "$(blue_in_cell_2_2 "$shot")" -gt 200 ] || fail "the chosen picture is not drawn in cell 2,2"
quit_program "$main"

# Started again on the board: the edit is there and its picture is drawn.
start_vostrimal "$board"
main=$(wait_window "prova.pla - VOSTRIMAL" 60) || fail "the board did not open again"
grep -q '^Caption="gat"' "$board" || fail "the edit did not survive closing the program"
drawn=0
for i in $(seq 1 20); do
  sleep 1
  geometry
  shot=$(screenshot editing_5_reopened)
  drawn=$(blue_in_cell_2_2 "$shot")
  [ "$drawn" -gt 200 ] && break
done
[ "$drawn" -gt 200 ] || fail "after reopening, cell 2,2 does not show its picture ($drawn pixels)"
quit_program "$main"
echo "1 passed, 0 failed"
