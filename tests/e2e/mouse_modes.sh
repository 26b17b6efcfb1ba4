#!/usr/bin/env bash
# A head-pointer user and a touch-screen user on the sample home board.
# Dwell in a cell ("Clic automàtic a l'estar el "mouse" en una casella", 2000 ms): the pointer
# resting on "Jo" writes it after the configured time and not before, and only once.
# Choose at release ("Tablet. Clic "mouse up""): a press on "Hola" that slides onto "Jo" and is
# released there chooses nothing; a press and release on "Jo" chooses it. (The screen check
# knows the first slot as the first cell's symbol, so "Jo" is the cell chosen each time.)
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
echo "dwell and release: ok"
