#!/usr/bin/env bash
# "vostrimal-tool switch" is a switch for automatic scanning: sent while row 1 is highlighted it
# chooses the row, sent while "Vull" is highlighted it writes it into the message. Without a
# running program it fails (exit 1), and so it does once the program has ended.
source "$VOSTRIMAL_E2E_LIB"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
printf '%s\r\n' '[vostrimal]' 'Escaneig automàtic=SÍ' \
  "Dècimes de segon que dura el pas d'escaneig=15" 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"
tool="$VOSTRIMAL_BIN/vostrimal-tool"

start_x
if "$tool" switch 2>/dev/null; then fail "the switch succeeded with no program window known"; fi

start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"

switch() {
  "$tool" switch || fail "vostrimal-tool switch failed (exit $?)"
}

# The scan walks five lines on the strip at the left: the button bar, three rows, the message
# bar. Row 1 is the second from the top.
read_pointer
declare -A seen=()
while [ "${#seen[@]}" -lt 5 ]; do
  next_pointer
  strip_x=$PX
  seen[$PY]=1
done
row1=$(printf '%s\n' "${!seen[@]}" | sort -n | sed -n 2p)
echo "strip at x=$strip_x, row 1 at y=$row1"
chosen=0
for attempt in 1 2 3; do
  until [ "$PX $PY" = "$strip_x $row1" ]; do next_pointer; done
  switch  # row 1
  next_pointer
  [ "$PY" = "$row1" ] && [ "$PX" -gt "$strip_x" ] || { echo "row 1 not chosen; again"; continue; }
  next_pointer  # "Vull", the row's second cell
  [ "$PY" = "$row1" ] || { echo "the highlight left row 1; again"; continue; }
  screenshot switch_tool_cell >/dev/null
  switch
  chosen=1
  break
done
[ "$chosen" = 1 ] || fail "the switch never chose row 1"
sleep 1
echo "chosen: $(screenshot switch_tool_chosen)"

quit_program "$window" 60
if "$tool" switch 2>/dev/null; then fail "the switch succeeded after the program ended"; fi
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" = "vull" ] ||
  fail "the message is '$message', not 'Vull'"
