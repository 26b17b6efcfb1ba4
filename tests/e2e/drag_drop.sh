#!/usr/bin/env bash
# A therapist fills a board by dragging, with "Permet edició Drag/Drop" on.
# 1. The cell "Jo" is dragged with the mouse onto the second cell: the two swap places in the
#    board file, and the board shown follows.
# 2. A picture is dragged from a file manager (a small program of ours that starts an XDND drag,
#    since xdotool cannot drag between programs) onto the first cell: the picture is copied
#    beside the board, with the sound of the same name lying beside it, and the cell takes both.
source "$VOSTRIMAL_E2E_LIB"
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
home_board="$boards/inici.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' '' '[Arrossegar]' 'Menú permet arrossegar=SÍ' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

# A key of a cell's section in the home board.
cell_key() { board_cell_key "$home_board" "$@"; }

start_x
xdotool mousemove --sync 0 0
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone
wait_layout_check drag_0_board "$home_board" 0 || fail "the home board is not as laid out"
read -r ax ay < <(cell_at 1,1)
read -r bx by < <(cell_at 2,1)
first=$(cell_key 1 Caption)
second=$(cell_key 2 Caption)
[ "$first" != "$second" ] || fail "the first two cells are alike: nothing to see"

# --- 1. A cell dragged onto another ---
xdotool mousemove --sync "$ax" "$ay" mousedown 1
sleep 0.3
glide "$ax" "$ay" "$bx" "$by"
sleep 0.3
xdotool mouseup 1
for i in $(seq 1 50); do
  [ "$(cell_key 1 Caption)" = "$second" ] && break
  sleep 0.1
done
[ "$(cell_key 1 Caption)" = "$second" ] || fail "cell 1 is '$(cell_key 1 Caption)', not '$second'"
[ "$(cell_key 2 Caption)" = "$first" ] || fail "cell 2 is '$(cell_key 2 Caption)', not '$first'"
screenshot drag_1_swapped >/dev/null
# The board shown is the file on disk: its title is back, and the layout check still holds.
wait_window 'inici.pla - VOSTRIMAL' 10 >/dev/null || fail "the window title did not come back"
wait_layout_check drag_1_board "$home_board" 0 || fail "the swapped board is not as laid out"

# --- 2. A picture dragged from the file manager ---
manager="$E2E_TMP/manager"
mkdir -p "$manager"
convert -size 40x40 xc:'#1e90ff' "$manager/globus.png"
printf 'RIFF globus' >"$manager/globus.wav"
"$VOSTRIMAL_BIN/vostrimal-test-arrossegador" "$manager/globus.png" >"$E2E_TMP/manager.log" 2>&1 &
E2E_PIDS+=($!)
source_window=$(wait_window 'Arrossegador de prova' 20) || fail "the file manager did not appear"
# Away from the board's first cell.
xdotool windowmove --sync "$source_window" 900 700
sleep 0.5
read -r sx sy < <(xdotool getwindowgeometry --shell "$source_window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x + 100, y + 70}')
xdotool mousemove --sync "$sx" "$sy" mousedown 1
sleep 0.3
glide "$sx" "$sy" "$ax" "$ay"
sleep 0.5
xdotool mousemove --sync $((ax + 1)) "$ay"
sleep 0.3
xdotool mouseup 1
for i in $(seq 1 50); do
  [ "$(cell_key 1 Picture)" = "globus.png" ] && break
  sleep 0.1
done
screenshot drag_2_dropped >/dev/null
[ "$(cell_key 1 Picture)" = "globus.png" ] ||
  fail "cell 1's picture is '$(cell_key 1 Picture)' (file manager: $(cat "$E2E_TMP/manager.log"))"
[ "$(cell_key 1 Caption)" = '"globus"' ] || fail "cell 1's caption is $(cell_key 1 Caption)"
[ "$(cell_key 1 Read)" = '"globus.wav"' ] || [ "$(cell_key 1 Read)" = 'globus.wav' ] ||
  fail "cell 1 reads $(cell_key 1 Read)"
cmp -s "$manager/globus.png" "$boards/globus.png" || fail "the picture was not copied beside the board"
cmp -s "$manager/globus.wav" "$boards/globus.wav" || fail "the sound was not copied beside the board"
grep -q '^dropped 1' "$E2E_TMP/manager.log" || fail "the drop was not accepted as a copy"

quit_program "$window" 60
echo "PASS"
