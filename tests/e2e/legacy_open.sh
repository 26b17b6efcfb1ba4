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
echo ok
