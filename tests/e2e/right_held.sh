#!/usr/bin/env bash
# A user who holds the right button to run the scan ("Escaneig automàtic activat amb clic dret
# premut"), on the sample home board with a step of 0.3 s: the highlight stands still while the
# button is up, moves while it is held, freezes when it is let go, and a left click chooses the
# frozen item: row 1, then its first cell, "Jo". The message log written at exit shows it.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Escaneig automàtic=SÍ' 'MenuEscaneigAutomaticActivatAmbClicDret=SI' \
  "Dècimes de segon que dura el pas d'escaneig=3" 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone

pointer() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  echo "$X $Y"
}
# Holds the right button until the scan has made $1 steps, then lets it go.
hold_steps() {
  local n=$1 p q i
  p=$(pointer)
  xdotool mousedown 3
  for i in $(seq "$n"); do
    for _ in $(seq 100); do
      q=$(pointer)
      [ "$q" != "$p" ] && break
      sleep 0.02
    done
    [ "$q" != "$p" ] || { xdotool mouseup 3; fail "the scan did not step while the button was held"; }
    p=$q
  done
  xdotool mouseup 3
}

# Over the board, so that the right press reaches the program and not the desktop's menu.
read -r wx wy _ < <(window_client_geometry "$window")
xdotool mousemove --sync $((wx + 300)) $((wy + 300))
rest=$(pointer)
sleep 1.2
[ "$(pointer)" = "$rest" ] || fail "the scan moved while the right button was up"

hold_steps 2  # the button bar, then row 1
frozen=$(pointer)
sleep 1.2
[ "$(pointer)" = "$frozen" ] || fail "the scan went on after the right button was let go"
echo "row 1 frozen: $(screenshot right_held_row1)"
xdotool click 1
sleep 0.5
hold_steps 1  # the row's first cell
sleep 0.3
xdotool click 1
sleep 1

quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$message" = "Jo" ] || fail "the message is '$message', not 'Jo'"
