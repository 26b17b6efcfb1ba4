#!/usr/bin/env bash
# The board as an on-screen keyboard for another program, under openbox: a receiving program of
# our own writes down everything that reaches its text box.
#  1. With the message bar hidden and text mode on, chosen cells type their captions exactly as
#     written (accents, the euro sign, emoji and CJK that no keyboard has), key-token cells press
#     their keys, a key token written in a caption is typed as text, and "<ALT F4>" never
#     closes anything while the board is in front; the board never takes the keyboard.
#  2. With the message bar shown, a key token goes straight to the receiving window, text waits
#     in the bar until "<MISSATGE A FINESTRA EXTERNA>" types it; with the bar empty, "Llegir"
#     copies the receiving window's text, "Últim" erases its last character and "Esborrar"
#     its whole text.
#  3. In symbol mode a cell without special function pastes its picture: the receiving program
#     gets an image of the cell's size from the clipboard.
#  4. "Ajustar la grandària de la finestra receptora" puts the board at the bottom centre and
#     the receiving window above it.
source "$VOSTRIMAL_E2E_LIB"
boards="$E2E_TMP/boards"
mkdir -p "$boards"
cp "$VOSTRIMAL_SAMPLES"/*.png "$boards/"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
printf '[tts]\r\nNumero sintetitzador=0\r\n' >"$VOSTRIMAL_HOME/vostrimal.ini"
received="$E2E_TMP/received.txt"

# write_board FILE COLUMNS ROWS MESSAGE_BAR TEXT_MODE, then one line per cell on standard input:
# PICTURE|CAPTION|SPECIAL FUNCTION|LINK
write_board() {
  local file=$1 columns=$2 rows=$3 bar=$4 text=$5 n=0 picture caption special link
  {
    printf '\xef\xbb\xbf[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\nVersion=2.0.0\r\n\r\n'
    printf '[Position]\r\nLeft=20\r\nTop=20\r\nWidth=700\r\nHeight=520\r\n\r\n'
    printf '[Grid]\r\nColumns=%s\r\nRows=%s\r\nFrame Color=0\r\n\r\n' "$columns" "$rows"
    printf '[Menu Options 2]\r\nCenter Captions=1\r\nWordWrap=1\r\nShow Button Bar=1\r\n'
    printf 'Show Message Bar=%s\r\nWrite only letters or words=%s\r\n' "$bar" "$text"
    printf 'MenuEscriureTextALlegir=0\r\nAlways visible=0\r\nSend to extern window=1\r\n'
    printf 'MenuPlaForcingBeOnTop=0\r\nMenuPlaPosition=0\r\n\r\n'
    while IFS='|' read -r picture caption special link; do
      n=$((n + 1))
      printf '[Cell %d]\r\nPicture=%s\r\nCaption="%s"\r\nRead=""\r\nLink=%s\r\n' \
        "$n" "$picture" "$caption" "$link"
      printf 'Special Function=%s\r\nFrame cell color=0\r\nVisible=true\r\n\r\n' "$special"
    done
  } >"$file"
}

write_board "$boards/teclat.pla" 4 3 0 1 <<'CELLS'
hola.png|Hola||
casa.png|espai|<SPACE>|
jo.png|Àngel||
no.png|intro|<RETURN>|
pa.png|€||
poma.png|😀漢字||
llet.png|<TAB>||
adeu.png|tancar|<ALT F4>|
aigua.png|||barra.pla
galeta.png|2*(3+4)||
formatge.png|calcular|<CALCULAR>|
CELLS
write_board "$boards/barra.pla" 3 2 1 1 <<'CELLS'
no.png|intro|<RETURN>|
jo.png|adéu||
hola.png|enviar|<MISSATGE A FINESTRA EXTERNA>|
llet.png|llegir|<LLEGIR MISSATGE>|
pa.png|últim|<ESBORRAR ÚLTIM>|
aigua.png|esborrar|<ESBORRAR TOT>|imatge.pla
CELLS
write_board "$boards/imatge.pla" 3 1 0 0 <<'CELLS'
poma.png|poma||
casa.png|ajustar|<AJUSTAR FINESTRA RECEPTORA>|
adeu.png|tancar|<TANCAR APLICACIÓ>|
CELLS

# Sounds go to files: reading the message needs a sound output, and no device is needed.
export VOSTRIMAL_AUDIO_SINK="$E2E_TMP/sounds"
mkdir -p "$VOSTRIMAL_AUDIO_SINK"

start_x
start_vostrimal "$boards/teclat.pla"
# While the board sends, its caption names the receiving window instead of the board.
window=$(wait_window '^VOSTRIMAL - Comunicador' 90) || fail "the main window did not appear"

# The outer rectangle of a window, frame included: x y width height.
outer() {
  local extents l r t b X Y WIDTH HEIGHT
  X=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  WIDTH=$(xwininfo -id "$1" | sed -n 's/^ *Width: *//p')
  HEIGHT=$(xwininfo -id "$1" | sed -n 's/^ *Height: *//p')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}

# Where each cell is on the screen, from the board's layout (the result is in $E2E_TMP/check.txt)
# once the window stands at PLACE ("x y" of its frame).
locate_cells() {  # BOARD [PLACE]
  local board=$1 place=${2:-20 20} shot i previous=""
  for i in $(seq 1 30); do
    # Switching sending on gives the window a new X11 id: it is looked up each time.
    window=$(xdotool search --onlyvisible --name '^VOSTRIMAL - ' 2>/dev/null | head -n 1 || true)
    # The board has been placed where its file says (Left=20, Top=20), or where it was moved.
    if [ -n "$window" ] && [ "$(outer "$window" | cut -d' ' -f1,2)" = "$place" ]; then
      shot=$(screenshot "external_$(basename "$board" .pla)")
      eval "$(xdotool getwindowgeometry --shell "$window")"
      "$VOSTRIMAL_BIN/display_layout_check" "$shot" "$board" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        >"$E2E_TMP/check.txt" 2>&1 || true
      # The same place twice in a row: the window has stopped moving.
      if ! grep -q "first cell's frame is nowhere" "$E2E_TMP/check.txt"; then
        [ "$(grep '^cell 1,1 picture' "$E2E_TMP/check.txt")" = "$previous" ] && return 0
        previous=$(grep '^cell 1,1 picture' "$E2E_TMP/check.txt")
      fi
    fi
    sleep 1
  done
  cat "$E2E_TMP/check.txt" >&2
  fail "the cells of $board were not found on the screen"
}
click_cell() {
  local x y
  read -r x y < <(sed -n "s/^cell $1 picture at //p" "$E2E_TMP/check.txt")
  [ -n "$x" ] || fail "cell $1 is not on the board"
  xdotool mousemove --sync "$x" "$y" click 1
  # Each sending brings the receiving window forward and waits a tenth of a second first.
  sleep 0.5
}
# start_receiver FILE: a receiving program to the right of the board, in front.
start_receiver() {
  rm -f "$1" "$1.images" "$1.copied"
  "$VOSTRIMAL_BIN/vostrimal-test-receptor" "$1" &
  RECEIVER_PID=$!
  E2E_PIDS+=($RECEIVER_PID)
  receiver=$(wait_window '^Receptor de prova' 30) || fail "the receiving program did not appear"
  xdotool windowmove --sync "$receiver" 760 40 2>/dev/null || true
  xdotool windowactivate --sync "$receiver" 2>/dev/null || true
  # The board follows the foreground window every tenth of a second.
  for i in $(seq 1 100); do
    [ "$(xdotool getwindowname "$window")" = "VOSTRIMAL - Receptor de prova" ] && return 0
    sleep 0.1
  done
  fail "the board did not take the receiving program as its receiving window"
}
# wait_text FILE TEXT: waits until the receiving program's whole text is TEXT.
wait_text() {
  local i
  for i in $(seq 1 100); do
    [ "$(cat "$1" 2>/dev/null)" = "$2" ] && return 0
    sleep 0.1
  done
  echo "expected: $(printf '%s' "$2" | od -c | head -5)" >&2
  echo "received: $(od -c <"$1" | head -5)" >&2
  return 1
}
active_window() {
  xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}

locate_cells "$boards/teclat.pla"
start_receiver "$received"

# 1. Captions typed exactly as written, key tokens pressed, a token inside a caption typed as
#    text.
for cell in 1,1 2,1 3,1 4,1 1,2 2,2 3,2; do click_cell "$cell"; done
wait_text "$received" $'Hola \xc3\x80ngel\n\xe2\x82\xac\xf0\x9f\x98\x80\xe6\xbc\xa2\xe5\xad\x97<TAB>' \
  || fail "the typed cells did not arrive as written"
screenshot external_typed >/dev/null
# The board never took the keyboard from the receiving window.
[ "$(printf '0x%x' "$receiver")" = "$(active_window)" ] || fail "the board took the keyboard"

# The calculator reads the receiving window's line and writes the result over it.
click_cell 4,1
click_cell 2,3
click_cell 3,3
wait_text "$received" $'Hola \xc3\x80ngel\n\xe2\x82\xac\xf0\x9f\x98\x80\xe6\xbc\xa2\xe5\xad\x97<TAB>\n2*(3+4) = 14' \
  || fail "the calculator did not write its result into the receiving window"

# "<ALT F4>" closes the receiving window (it is in front), never the board.
click_cell 4,2
for i in $(seq 1 50); do kill -0 "$RECEIVER_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$RECEIVER_PID" 2>/dev/null && fail "<ALT F4> did not close the receiving window"
kill -0 "$VOSTRIMAL_PID" 2>/dev/null || fail "<ALT F4> closed the board"
# With the receiving window gone, a cell sends nothing and shows no error.
click_cell 1,1
sleep 1
kill -0 "$VOSTRIMAL_PID" 2>/dev/null || fail "the board ended after its receiving window closed"
xdotool search --onlyvisible --name '^Morvek 2022 - VOSTRIMAL$' >/dev/null 2>&1 \
  && fail "a message box appeared after the receiving window closed"

# A new receiving program is found by the next tick.
received2="$E2E_TMP/received2.txt"
start_receiver "$received2"
click_cell 1,1
wait_text "$received2" "Hola" || fail "the next receiving window did not get the text"

# 2. The message bar shown: a key token goes straight to the receiving window; text waits in
#    the bar until "<MISSATGE A FINESTRA EXTERNA>"; with the bar empty, reading copies the
#    receiving window's text and erasing acts on it.
click_cell 1,3
locate_cells "$boards/barra.pla"
# After the load the caption names the receiving window again.
for i in $(seq 1 30); do
  [ "$(xdotool getwindowname "$window")" = "VOSTRIMAL - Receptor de prova" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowname "$window")" = "VOSTRIMAL - Receptor de prova" ] \
  || fail "the caption does not name the receiving window after a load: $(xdotool getwindowname "$window")"
click_cell 1,1
click_cell 2,1
sleep 0.5
[ "$(cat "$received2"; echo .)" = $'Hola\n.' ] \
  || fail "text went to the receiving window before it was sent: $(od -c <"$received2" | head -3)"
click_cell 3,1
wait_text "$received2" $'Hola\nad\xc3\xa9u' || fail "the message did not reach the receiving window"
click_cell 1,2
for i in $(seq 1 50); do [ -s "$received2.copied" ] && break; sleep 0.1; done
[ "$(cat "$received2.copied" 2>/dev/null)" = $'Hola\nad\xc3\xa9u' ] \
  || fail "reading did not copy the receiving window's text"
# The reading waits a second for the clipboard, speaks, then presses End: a choice made before
# that would act while the text is still selected.
for i in $(seq 1 100); do ls "$VOSTRIMAL_AUDIO_SINK" | grep -q speech && break; sleep 0.1; done
ls "$VOSTRIMAL_AUDIO_SINK" | grep -q speech || fail "the receiving window's text was not spoken"
sleep 1
click_cell 2,2
wait_text "$received2" $'Hola\nad\xc3\xa9' || fail "erasing the last letter did not reach the receiving window"
click_cell 3,2
wait_text "$received2" "" || fail "erasing the message did not empty the receiving window"

# 3. Symbol mode: the cell's picture, as painted, is pasted.
locate_cells "$boards/imatge.pla"
read -r cell_w cell_h < <(sed -n 's/^cell 1,1 frame \([0-9]*\) x \([0-9]*\)$/\1 \2/p' "$E2E_TMP/check.txt")
click_cell 1,1
for i in $(seq 1 50); do [ -s "$received2.images" ] && break; sleep 0.1; done
[ -s "$received2.images" ] || fail "no picture reached the receiving window"
pasted=$(cat "$received2.images")
echo "pasted: $pasted; cell frame by the layout ${cell_w:-?} x ${cell_h:-?}"
cp "$received2.png" "${E2E_SHOTS:-$PWD/e2e-screenshots}/external_pasted.png" 2>/dev/null || true
# The cell's frame, as painted, edge to edge: its black line on every side, about the cell's
# size (the check recomputes the layout from the window's size, a few pixels apart).
read -r _ size _ left top right bottom <<<"$pasted"
[ "$left $top $right $bottom" = "000000 000000 000000 000000" ] \
  || fail "the pasted picture is not the cell's frame: $pasted"
pw=${size%x*}
ph=${size#*x}
[ -z "${cell_w:-}" ] || { [ $((pw - cell_w)) -le 4 ] && [ $((cell_w - pw)) -le 4 ] \
  && [ $((ph * 10)) -ge $((cell_h * 9)) ] && [ "$ph" -le $((cell_h + 4)) ]; } \
  || fail "the pasted picture is not the cell's size: $pasted"

# 4. "Ajustar": the board at the bottom centre of the screen, the receiving window above it,
#    frames included.
click_cell 2,1
sleep 1
read -r bx by bw bh < <(outer "$window")
read -r rx ry rw rh < <(outer "$receiver")
read -r sw sh < <(xdotool getdisplaygeometry)
screenshot external_ajustar >/dev/null
echo "board $bx $by $bw $bh; receiving $rx $ry $rw $rh; screen $sw $sh"
[ "$bx" -eq $(((sw - bw) / 2)) ] && [ "$by" -eq $((sh - bh)) ] \
  || fail "the board is not at the bottom centre"
[ "$rx" -eq $(((sw - rw) / 2)) ] && [ "$ry" -eq 0 ] && [ "$rh" -eq $((sh - bh)) ] \
  || fail "the receiving window is not above the board"

# "<TANCAR APLICACIÓ>" closes the receiving window.
locate_cells "$boards/imatge.pla" "$bx $by"
click_cell 3,1
for i in $(seq 1 50); do kill -0 "$RECEIVER_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$RECEIVER_PID" 2>/dev/null && fail "<TANCAR APLICACIÓ> did not close the receiving window"
kill -0 "$VOSTRIMAL_PID" 2>/dev/null || fail "<TANCAR APLICACIÓ> closed the board"
quit_program "$window"
echo "external window: ok"
