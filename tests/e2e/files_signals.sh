#!/usr/bin/env bash
# The real program under X with a window manager: SIGTERM and SIGHUP close it as a polite close
# does (configuration and message log written, exit 0); a configuration that cannot be read
# (here a FIFO, which would also block a reader) is reported once and never written over.
source "$VOSTRIMAL_E2E_LIB"
start_x

mkdir -p "$E2E_TMP/boards"
cp "$VOSTRIMAL_SAMPLES"/*.pla "$VOSTRIMAL_SAMPLES"/*.png "$E2E_TMP/boards/" 2>/dev/null || true
board="$E2E_TMP/boards/inici.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME"
ini="$VOSTRIMAL_HOME/vostrimal.ini"
log="$VOSTRIMAL_HOME/Escritos_Brisol.txt"

for signal in TERM HUP; do
  # The message log is kept; the configuration holds only that key before the run.
  printf '[vostrimal]\r\nMenuDesarArxiuTextLoEscrit.Checked=SI\r\n' >"$ini"
  rm -f "$log"
  start_vostrimal "$board"
  wait_window "inici.pla" >/dev/null || fail "no board window ($signal)"
  sleep 1
  kill -s "$signal" "$VOSTRIMAL_PID"
  wait_exit 20
  rc=0
  wait "$VOSTRIMAL_PID" || rc=$?
  [ "$rc" = 0 ] || fail "SIG$signal: exit code $rc, expected 0 as after a polite close"
  lines=$(wc -l <"$ini")
  [ "$lines" -ge 60 ] || fail "SIG$signal: the configuration has $lines lines: $(cat "$ini")"
  grep -q "^NomFitxerInicial=$board" "$ini" || fail "SIG$signal: the last board was not stored"
  grep -q '^\[Posicio Finestra\]' "$ini" || fail "SIG$signal: the window's place was not stored"
  [ -f "$log" ] || fail "SIG$signal: the message log was not written"
done

# A configuration that is there but cannot be read: one message, the program runs on
# defaults, and the file is still the same FIFO when it has ended.
rm -f "$ini"
mkfifo "$ini"
start_vostrimal "$board"
box=$(wait_window '^Morvek 2022 - VOSTRIMAL$' 30) || fail "no message about the configuration"
screenshot files_unreadable_configuration >/dev/null
press_until_gone "$box" Return
window=$(wait_window "inici.pla") || fail "no board window after the message"
quit_program "$window"
[ -p "$ini" ] || fail "the unreadable configuration was replaced"
echo "ok"
