#!/usr/bin/env bash
# A one-switch user whose switch interface sends a key: with "En escaneig automàtic el clic
# s'activa prement qualsevol tecla" (shown because the X server has XInput2) automatic
# scanning takes any key, pressed wherever the keyboard is, as the switch: a key while row 1 is
# highlighted chooses the row, the next key its first cell, "Jo". The message log shows it.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Escaneig automàtic=SÍ' \
  "Dècimes de segon que dura el pas d'escaneig=6" 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  '' '[Clic]' 'Activar per qualsevol tecla=SÍ' \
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
# Waits for the scan's next step; prints where the pointer went.
next_step() {
  local p q
  p=$(pointer)
  for _ in $(seq 300); do
    q=$(pointer)
    [ "$q" != "$p" ] && { echo "$q"; return 0; }
    sleep 0.01
  done
  fail "the scan stood still"
}
# The strip's lines: the button bar, three rows and the message bar.
declare -A seen=()
for _ in $(seq 6); do
  read -r _ y < <(next_step)
  seen[$y]=1
done
mapfile -t lines < <(printf '%s\n' "${!seen[@]}" | sort -n)
[ "${#lines[@]}" -ge 4 ] || fail "the scan did not walk the lines (${lines[*]})"
for _ in $(seq 20); do
  read -r _ y < <(next_step)
  [ "$y" = "${lines[1]}" ] && break
done
xdotool key x
next_step >/dev/null  # the row's first cell
xdotool key x
sleep 1.5

quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$message" = "Jo" ] || fail "the message is '$message', not 'Jo'"
grep -q 'Activar per qualsevol tecla=SÍ' "$VOSTRIMAL_HOME/vostrimal.ini" ||
  fail "the option was not kept"
