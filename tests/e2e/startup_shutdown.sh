#!/usr/bin/env bash
# The real program starts under X with a board named on its command line, shows its title,
# closes from the menu, and leaves its configuration written.
source "$VOSTRIMAL_E2E_LIB"
start_x

# A board whose path has a blank, given as two arguments: the halves are joined with one blank.
mkdir -p "$E2E_TMP/my boards"
cp "$VOSTRIMAL_SAMPLES"/*.pla "$VOSTRIMAL_SAMPLES"/*.png "$E2E_TMP/my boards/"
start_vostrimal "$E2E_TMP/my" "boards/inici.pla"
window=$(wait_window "inici.pla") || fail "no window with the board's name in its title"
title=$(xdotool getwindowname "$window")
expected="$E2E_TMP/my boards/inici.pla - VOSTRIMAL"
case "$title" in
  "$expected"*) ;;
  *) fail "title is '$title', expected it to start with '$expected'" ;;
esac
screenshot startup_shutdown >/dev/null
quit_program "$window"

ini="$VOSTRIMAL_HOME/vostrimal.ini"
[ -f "$ini" ] || fail "no configuration written in $VOSTRIMAL_HOME"
grep -q "^NomFitxerInicial=$E2E_TMP/my boards/inici.pla" "$ini" || fail "home board not stored: $(cat "$ini")"
grep -q '^ESTIC ARROSSEGANT=NO' "$ini" || fail "drag state not written"
grep -Eq '^HANDLE FINESTRA=[0-9]+' "$ini" || fail "window handle not written"

# A bare board name is looked up in the program folder; the first-run message does not
# appear because the configuration now exists.
cp "$VOSTRIMAL_SAMPLES"/beure.pla "$VOSTRIMAL_HOME/"
start_vostrimal beure.pla
window=$(wait_window "beure.pla") || fail "a bare name was not opened from the program folder"
title=$(xdotool getwindowname "$window")
case "$title" in
  "$VOSTRIMAL_HOME/beure.pla - "*) ;;
  *) fail "bare name opened as '$title'" ;;
esac
# Two close requests in a row: the shut-down runs once and the program ends.
close_by_menu "$window"
quit_program "$window"
grep -q "^NomFitxerInicial=$VOSTRIMAL_HOME/beure.pla" "$VOSTRIMAL_HOME/vostrimal.ini" \
  || fail "second run did not store its board"
echo "ok"
