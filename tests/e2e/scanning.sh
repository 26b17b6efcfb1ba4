#!/usr/bin/env bash
# A one-switch user on the sample home board: the configuration starts automatic scanning with
# a step of 0.3 s; the highlight runs over the button bar and the rows, a press on the scan-line
# strip chooses the first row, and a press while "Vull" is highlighted writes it into the
# message. Every press is a plain click at the pointer, which the scan puts on the highlighted
# item, as a switch interface makes it. The program's message log shows what was chosen.
source "$VOSTRIMAL_E2E_LIB"
# A copy: the program stores the window's place in the board when something else moves it.
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
# The first voice is taken as chosen, so that no speech window covers the board.
printf '%s\r\n' '[vostrimal]' 'Escaneig automàtic=SÍ' \
  "Dècimes de segon que dura el pas d'escaneig=3" 'MenuDesarArxiuTextLoEscrit.Checked=SI' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
start_vostrimal "$board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone

# --- The pointer, which every step moves onto the highlighted item -----------------------------
# Waits until a step puts the pointer on ($1, $2), coming from elsewhere, so that the caller
# acts at the start of the step.
arrive_at() {
  local deadline=$((SECONDS + ${3:-60}))
  read_pointer || true
  while [ "$SECONDS" -lt "$deadline" ]; do
    next_pointer 30
    [ "$PX $PY" = "$1 $2" ] && return 0
  done
  fail "the scan never reached $1,$2"
}

# "R,G,B" of a screenshot's pixel.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
RED="255,0,0"  # the scanning frame's default colour

# --- The lines: the scan starts on its own and walks the strip, top to bottom ----------------
# The sample board has the button bar, three rows and the message bar: five lines.
read_pointer || true
declare -A seen=()
deadline=$((SECONDS + 90))
while [ "${#seen[@]}" -lt 5 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the scan did not walk five lines (saw ${!seen[*]})"
  next_pointer 30
  strip_x=$PX
  seen[$PY]=1
done
mapfile -t lines < <(printf '%s\n' "${!seen[@]}" | sort -n)
row1=${lines[1]}
echo "strip at x=$strip_x, lines at y=${lines[*]}"

# A press while row 1 is highlighted; the next step must then highlight one of its cells.
choose_row1() {
  local attempt
  for attempt in 1 2 3 4 5; do
    arrive_at "$strip_x" "$row1"
    xdotool click 1
    next_pointer 30
    if [ "$PY" = "$row1" ] && [ "$PX" -gt "$strip_x" ]; then
      return 0
    fi
    echo "the press on row 1 did not choose it (pointer went to $PX,$PY); again"
  done
  fail "row 1 could not be chosen"
}

# --- A highlighted cell: choose row 1, let the highlight reach "Vull" (cell 2), look --------
shot_cell=""
for attempt in 1 2 3 4 5; do
  choose_row1
  x1=$PX
  next_pointer 30
  x2=$PX
  shot=$(screenshot "scanning_cell")
  [ "$PY" = "$row1" ] || continue
  width=$((x2 - x1))
  # A cell's left edge is its centre less half a cell; the frame starts 2 pixels in, and the
  # scanning line (4 pixels) is wider than the normal one (2), so its 3rd pixel tells them apart.
  left2=$((x2 + width / 2 - width + 2 + 2))
  left1=$((left2 - width))
  if [ "$(pixel "$shot" "$left2" "$row1")" = "$RED" ] &&
    [ "$(pixel "$shot" "$left1" "$row1")" != "$RED" ]; then
    shot_cell=$shot
    break
  fi
  echo "screenshot taken after the highlight moved on; again"
done
[ -n "$shot_cell" ] || fail "no screenshot showed cell 2 of row 1 highlighted"
echo "cell 2 of row 1 highlighted: $shot_cell (cells ${width} wide, first at x=$x1)"

# --- A highlighted row -----------------------------------------------------------------------
shot_row=""
for attempt in 1 2 3 4 5; do
  arrive_at "$strip_x" "$row1"
  shot=$(screenshot "scanning_row")
  ok=1
  for left in "$left1" "$left2" $((left2 + width)); do
    [ "$(pixel "$shot" "$left" "$row1")" = "$RED" ] || ok=0
  done
  [ "$(pixel "$shot" "$left1" "${lines[2]}")" != "$RED" ] || ok=0
  if [ "$ok" = 1 ]; then
    shot_row=$shot
    break
  fi
  echo "screenshot taken after the highlight moved on; again"
done
[ -n "$shot_row" ] || fail "no screenshot showed row 1 highlighted"
echo "row 1 highlighted: $shot_row"

# --- The choice: row 1, then a press the moment "Vull" is highlighted ----------------------------
chosen=0
for attempt in 1 2 3 4 5; do
  choose_row1
  [ "$PX" = "$x1" ] || continue
  next_pointer 30
  if [ "$PX $PY" = "$x2 $row1" ]; then
    xdotool click 1
    # A choice puts the scan back at the top: the next step is on the strip again.
    next_pointer 30
    if [ "$PX" = "$strip_x" ]; then
      chosen=1
      break
    fi
  fi
  echo "the press on cell 2 missed (pointer at $PX,$PY); again"
done
[ "$chosen" = 1 ] || fail "cell 2 of row 1 could not be chosen"
sleep 0.5
echo "chosen: $(screenshot scanning_chosen)"

# Closing writes the message into the log: "Vull", and nothing else.
quit_program "$window" 60
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"
[ -f "$log" ] || fail "no message log was written"
message=$(tail -n 1 "$log" | tr -d '\r')
echo "message log: $message"
[ "$(echo "$message" | tr -d ' ' | tr '[:upper:]' '[:lower:]')" = "vull" ] ||
  fail "the message is '$message', not 'Vull'"
echo "1 passed, 0 failed"
