#!/usr/bin/env bash
# A board places the window when it is loaded: by its position number, or at its stored place
# kept on the 1920 x 1080 screen.
source "$(dirname "$0")/xsession.sh"
e2e_start_display

# A copy of the sample board with the placement given: left top width height position.
board_with() {
  local out="$E2E_TMP/boards/$1.pla"
  sed -e "s/^Left=.*/Left=$2\r/" -e "s/^Top=.*/Top=$3\r/" -e "s/^Width=.*/Width=$4\r/" \
      -e "s/^Height=.*/Height=$5\r/" -e "s/^MenuPlaPosition=.*/MenuPlaPosition=$6\r/" \
      "$E2E_TMP/boards/inici.pla" >"$out"
  echo "$out"
}

check() {
  local name=$1 expected=$2 board=$3 win x y
  E2E_PIDS=()
  e2e_start_program "$board"
  win=$(e2e_wait_window "$name.pla")
  read -r x y < <(e2e_wait_position "$win" "$expected")
  e2e_pixel "load_position_$name" 1 1 >/dev/null
  kill "${E2E_PIDS[@]}"
  wait "${E2E_PIDS[@]}" 2>/dev/null || true
  [ "$x $y" = "$expected" ] || e2e_fail "$name: window at $x $y, expected $expected"
}

check centre "644 314" "$(board_with centre 305 117 632 452 2)"
check bottomright "1288 628" "$(board_with bottomright 305 117 632 452 8)"
check pastright "1288 100" "$(board_with pastright 1500 100 632 452 0)"
check negative "0 40" "$(board_with negative -30 40 632 452 0)"
# A board opened from a link while the window manager already manages a large window: the new
# place is asked with the new size, or the manager pulls the window back from the screen's edge.
big=$(board_with big 0 0 1400 1000 0)
board_with menjar 1500 100 632 452 0 >/dev/null
E2E_PIDS=()
e2e_start_program "$big"
win=$(e2e_wait_window "big.pla")
read -r x y < <(e2e_wait_position "$win" "0 0")
[ "$x $y" = "0 0" ] || e2e_fail "big: window at $x $y, expected 0 0"
sleep 3  # the splash has gone
import -window root "$PWD/load_position_big.png"
read -r cx cy w h < <(window_client_geometry "$win")
read -r _ _ _ _ px py < <("$VOSTRIMAL_BIN/display_layout_check" "$PWD/load_position_big.png" "$big" \
  "$cx" "$cy" "$w" "$h" | grep '^cell 1,2')
[ -n "$py" ] || e2e_fail "the link cell is not on the board"
for _ in 1 2 3; do
  xdotool mousemove --sync "$px" "$py" click 1
  win=$(e2e_wait_window "menjar.pla" 10) && break
done
[ -n "$win" ] || e2e_fail "the link did not open menjar.pla"
read -r x y < <(e2e_wait_position "$win" "1288 100")
e2e_pixel load_position_link 1 1 >/dev/null
[ "$x $y" = "1288 100" ] || e2e_fail "link: window at $x $y, expected 1288 100"
echo "1 passed, 0 failed"
