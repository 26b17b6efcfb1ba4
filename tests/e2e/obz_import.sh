#!/usr/bin/env bash
# An Open Board package made by another program, imported from the "Fitxer" menu: the file
# dialog, the folder dialog, the set's first board shown as laid out, and a link followed to
# the next imported board by a click.
source "$VOSTRIMAL_E2E_LIB"
: "${VOSTRIMAL_FIXTURES:?set by ctest}"
cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
# The package: the hand-written boards of tests/fixtures/obf/three, zipped.
python3 - "$VOSTRIMAL_FIXTURES/obf/three" "$E2E_TMP/three.obz" <<'PY'
import os, sys, zipfile
root, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for folder, _, files in os.walk(root):
        for f in sorted(files):
            path = os.path.join(folder, f)
            z.write(path, os.path.relpath(path, root))
PY
mkdir -p "$E2E_TMP/imported" "$E2E_TMP/home"
export VOSTRIMAL_HOME="$E2E_TMP/home"
# The menu keys below are the Catalan captions'.
printf '[vostrimal]\r\nLlengua=Català\r\n' >"$VOSTRIMAL_HOME/vostrimal.ini"
start_x
start_vostrimal "$E2E_TMP/boards/inici.pla"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone
sleep 1

# "Importar Open Board (.obf, .obz)..." is the fourteenth item of "Fitxer" (the Java item is
# hidden).
dialog=
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --repeat 13 --delay 80 Down
  xdotool key Return
  dialog=$(wait_window '^VOSTRIMAL - Importar Open Board \(.obf, .obz\)$' 5) && break
  xdotool key Escape Escape
done
[ -n "$dialog" ] || fail "the import's file dialog did not open"
screenshot obz_import_file_dialog >/dev/null
# The file name box has the focus: a full path and Return choose the file.
xdotool windowfocus --sync "$dialog" type --delay 20 "$E2E_TMP/three.obz"
xdotool key Return
folder=$(wait_window 'Importar Open Board .* - three.obz$' 20) || fail "no folder dialog"
sleep 0.5
xdotool windowfocus --sync "$folder" type --delay 20 "$E2E_TMP/imported"
xdotool key Return

# The picture that lives only on the web is named in a message once the board is shown.
box=$(wait_window '^Morvek 2022 - VOSTRIMAL$' 30) || fail "no message about what was left out"
home=$(wait_window 'Home.pla - VOSTRIMAL' 5) || fail "the imported first board is not shown"
press_until_gone "$box" Return
for f in Home.pla Food.pla Drinks.pla Extra.pla sun.png green.png drink.png hello.wav; do
  [ -f "$E2E_TMP/imported/$f" ] || fail "the import did not write $f"
done

# The board as the program draws it matches its layout: 3 x 2 cells, pictures in place.
sleep 1
shot=$(screenshot obz_import_home)
read -r X Y WIDTH HEIGHT < <(window_client_geometry "$home")
check=$("$VOSTRIMAL_BIN/display_layout_check" "$shot" "$E2E_TMP/imported/Home.pla" "$X" "$Y" "$WIDTH" "$HEIGHT") ||
  fail "the imported board on the screen differs from its layout ($shot): $check"
[ "$(echo "$check" | grep -c '^cell [1-3],[1-2] frame [0-9]')" = 6 ] &&
  ! echo "$check" | grep -q '^cell [4-9]\|^cell [1-3],[3-9]' || fail "the imported board is not 3 x 2: $check"

# "Food and drink" opens the imported Food board.
read -r _ _ _ _ cx cy < <(echo "$check" | grep '^cell 3,1 picture')
[ -n "${cx:-}" ] || fail "no picture in cell 3,1: $check"
food=
for attempt in 1 2 3; do
  xdotool mousemove --sync "$cx" "$cy" click 1
  food=$(wait_window 'Food.pla - VOSTRIMAL' 5) && break
done
[ -n "$food" ] || fail "the link did not open Food.pla"
screenshot obz_import_food >/dev/null
quit_program "$food"
echo ok
