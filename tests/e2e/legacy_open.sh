#!/usr/bin/env bash
# The real program opens a legacy board named on its command line: the board is shown, the file
# on disk is then in the current format; its old bytes are kept in "antic.pla.bak" (the file had
# no byte-order mark) and its text in "BackupOldPla".
source "$VOSTRIMAL_E2E_LIB"
start_x

mkdir -p "$E2E_TMP/boards"
cp "$VOSTRIMAL_FIXTURES/legacy/layout2013.pla" "$E2E_TMP/boards/antic.pla"
original=$(md5sum <"$E2E_TMP/boards/antic.pla")
start_vostrimal "$E2E_TMP/boards/antic.pla"
window=$(wait_window "antic.pla" 30) || fail "the legacy board was not shown"
screenshot legacy_open >/dev/null

head -c 3 "$E2E_TMP/boards/antic.pla" | od -An -tx1 | grep -q "ef bb bf" \
  || fail "the board was not written in the current format"
grep -q '^Name=Vostrimal' "$E2E_TMP/boards/antic.pla" || fail "no current-format header"
backup="$E2E_TMP/boards/BackupOldPla/antic.pla"
[ -f "$backup" ] || fail "no copy in BackupOldPla"
[ "$(md5sum <"$E2E_TMP/boards/antic.pla.bak")" = "$original" ] || fail "the .bak differs from the legacy file"
grep -q "VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013" "$backup" || fail "BackupOldPla holds no legacy text"
quit_program "$window"

# A legacy board that is refused (a cell line too few) after its header has switched the
# message bar and word wrap on: the "PICTURE" box, and the file is still the legacy board (never
# a fragment of option keys), also after a second start, which keeps the first backup.
cp "$VOSTRIMAL_FIXTURES/legacy/too_few_cells.pla" "$E2E_TMP/boards/curt.pla"
sed -i 's/WORDWRAP = NO/WORDWRAP = S\xCD/' "$E2E_TMP/boards/curt.pla"
for run in 1 2; do
  start_vostrimal "$E2E_TMP/boards/curt.pla"
  box=$(wait_window '^Morvek 2022 - VOSTRIMAL$' 30) || fail "no message for the refused board ($run)"
  press_until_gone "$box" Return
  dialog=$(wait_window "^VOSTRIMAL - Comunicador$" 30) || fail "no open-or-new dialog ($run)"
  press_until_gone "$dialog" Escape
  main=$(wait_window "^VOSTRIMAL - Comunicador" 30) || fail "no main window ($run)"
  quit_program "$main"
  head -c 60 "$E2E_TMP/boards/curt.pla" | grep -q "VOSTRIMAL (C)Quimbort" \
    || fail "the refused legacy board was overwritten ($run): $(head -c 200 "$E2E_TMP/boards/curt.pla")"
  grep -q "Menu Options 2" "$E2E_TMP/boards/curt.pla" && fail "option keys written into the legacy board ($run)"
  grep -q "Pa amb tom" "$E2E_TMP/boards/BackupOldPla/curt.pla" || fail "the backup lost the legacy text ($run)"
done
echo ok
