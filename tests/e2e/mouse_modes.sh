#!/usr/bin/env bash
# A head-pointer user and a touch-screen user on the sample home board.
# Dwell in a cell ("Clic automàtic a l'estar el "mouse" en una casella", 2000 ms): the pointer
# resting on "Jo" writes it after the configured time and not before, and only once.
# Choose at release ("Tablet. Clic "mouse up""): a press on "Hola" that slides onto "Jo" and is
# released there chooses nothing; a press and release on "Jo" chooses it. (The screen check
# knows the first slot as the first cell's symbol, so "Jo" is the cell chosen each time.)
# The magnet ("Imantar el cursor a la casella"): entering a cell pulls the pointer to its middle.
# The screen shows the message bar's slots; the message log written at exit shows the text.
source "$VOSTRIMAL_E2E_LIB"
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
home_board="$boards/inici.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
configure() {
  printf '%s\r\n' '[vostrimal]' 'MenuDesarArxiuTextLoEscrit.Checked=SI' "$@" \
    '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"
}

last_logged() { tail -n 1 "$log" | tr -d '\r'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_x
# The pointer rests away from the board while the program starts.
xdotool mousemove --sync 0 0

# --- Dwell in a cell ---
configure 'MenuClicAutomaticALEstarEnUnacasella.Checked=SI' 'Milisegons Clic Automatic=2000'
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone
wait_layout_check dwell_0_empty "$home_board" 0 || fail "the home board is not as laid out"
read -r vx vy < <(cell_at 1,1)
xdotool mousemove --sync "$vx" "$vy"
entered=$(now_ms)
sleep 0.8
layout_check dwell_1_waiting "$home_board" 0 || fail "the cell was chosen before the dwell time"
waited=$(($(now_ms) - entered))
[ "$waited" -lt 2000 ] || fail "the look before the dwell time came too late ($waited ms)"
wait_layout_check dwell_2_chosen "$home_board" 1 || fail "resting on 'Jo' did not choose it"
chosen=$(($(now_ms) - entered))
echo "chosen after $chosen ms of rest (interval 2000 ms)"
[ "$chosen" -ge 2000 ] || fail "chosen after $chosen ms, before the dwell time"
# Staying on the cell does not choose it again.
sleep 5
layout_check dwell_3_still_one "$home_board" 1 || fail "staying on the cell chose it again"
xdotool mousemove --sync 0 0
quit_program "$window" 60
[ "$(last_logged)" = "Jo" ] || fail "the dwell wrote '$(last_logged)', not 'Jo'"

# --- Choose at release ---
configure 'MenuClicAlFerMouseUp=SI'
rm -f "$log"
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear again"
wait_splash_gone
wait_layout_check release_0_empty "$home_board" 0 || fail "the home board is not as laid out"
read -r jx jy < <(cell_at 1,1)
read -r hx hy < <(cell_at 3,1)
# The board takes choices only once it has been shown: wait for that before sliding.
sleep 1
xdotool mousemove --sync "$hx" "$hy" mousedown 1
sleep 0.3
xdotool mousemove --sync $(((jx + hx) / 2)) "$jy"
sleep 0.2
xdotool mousemove --sync "$jx" "$jy"
sleep 0.3
xdotool mouseup 1
sleep 1.5
layout_check release_1_slid "$home_board" 0 || fail "a press slid from 'Hola' to 'Jo' chose a cell"
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
wait_layout_check release_2_chosen "$home_board" 1 || fail "a press and release on 'Jo' did not choose it"
xdotool mousemove --sync 0 0
quit_program "$window" 60
[ "$(last_logged)" = "Jo" ] || fail "choosing at release wrote '$(last_logged)', not 'Jo'"

# --- The magnet ("Imantar el cursor a la casella") ---
# Entering a cell pulls the pointer to the middle of its frame; moving inside that cell leaves
# the pointer where the hand puts it; entering the next cell pulls again. Nothing is chosen.
configure 'MenuImantarCursorALaCasella=SI'
rm -f "$log"
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear again"
wait_splash_gone
wait_layout_check magnet_0_empty "$home_board" 0 || fail "the home board is not as laid out"
read -r px py < <(cell_at 2,2)
read -r mx my < <(cell_frame_centre 2,2)
read -r qx qy < <(cell_at 3,2)
read -r nx ny < <(cell_frame_centre 3,2)
pointer() { xdotool getmouselocation --shell | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'; }
near() { [ $(($1 - $3)) -ge -2 ] && [ $(($1 - $3)) -le 2 ] && [ $(($2 - $4)) -ge -2 ] && [ $(($2 - $4)) -le 2 ]; }
pulled_to() {
  local i x y
  for i in $(seq 1 30); do
    read -r x y < <(pointer)
    near "$x" "$y" "$1" "$2" && return 0
    sleep 0.1
  done
  echo "pointer at $x,$y, not $1,$2" >&2
  return 1
}
sleep 1
# Into "Beure" near its picture's corner, as a hand arrives.
xdotool mousemove --sync $((px - 30)) $((py - 30))
pulled_to "$mx" "$my" || fail "entering cell 2,2 did not pull the pointer to its middle"
# A move inside the cell stays where it is put.
xdotool mousemove --sync $((mx + 25)) $((my + 15))
sleep 1
read -r x y < <(pointer)
near "$x" "$y" $((mx + 25)) $((my + 15)) || fail "a move inside cell 2,2 was pulled back ($x,$y)"
# On into the next cell.
xdotool mousemove --sync $((qx - 30)) $((qy + 10))
pulled_to "$nx" "$ny" || fail "entering cell 3,2 did not pull the pointer to its middle"
screenshot magnet_1_pulled >/dev/null
layout_check magnet_2_nothing_chosen "$home_board" 0 || fail "the magnet chose a cell"
xdotool mousemove --sync 0 0
quit_program "$window" 60
echo "dwell, release and magnet: ok"
