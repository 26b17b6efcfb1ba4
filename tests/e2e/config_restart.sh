#!/usr/bin/env bash
# "Obrir fitxer configuració..." replaces the configuration and restarts the program, which
# comes back on the same board with the chosen settings.
source "$(dirname "$0")/xsession.sh"
e2e_start_display

board="$E2E_TMP/boards/inici.pla"
# The chosen configuration locks the window at a place of its own (and, saved by a program
# whose voice had been chosen, does not ask for one).
printf '[vostrimal]\r\nMenuNiTeMenees=SI\r\nParlar=NO\r\n\r\n[Posicio Finestra]\r\nLeft=210\r\nRight=910\r\nTop=160\r\nBottom=660\r\n\r\n[tts]\r\nNumero sintetitzador=0\r\n' \
  >"$VOSTRIMAL_HOME/escola.ini"

e2e_start_program "$board"
first_pid=${E2E_PIDS[0]}
win=$(e2e_wait_window "inici.pla")
sleep 1

# Archivo > Abrir archivo de configuración... (the program speaks Spanish when no language is
# configured; from the bottom: "Salir", the disabled sibling program item, then this one),
# then the name and "D'acord".
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key alt+a
sleep 0.5
xdotool key Up Up
sleep 0.3
xdotool key Return
e2e_wait_window "Obrir fitxer configuració INI" 10 >/dev/null
xdotool type --delay 50 escola
xdotool key Return

# The first program ends, a new one starts on the same board.
for _ in $(seq 100); do kill -0 "$first_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first_pid" 2>/dev/null && e2e_fail "the program did not close"
win=$(e2e_wait_window "inici.pla" 30)
new_pid=$(xdotool getwindowpid "$win")
E2E_PIDS+=("$new_pid")
[ "$new_pid" != "$first_pid" ] || e2e_fail "no new process"
read -r x y < <(e2e_wait_position "$win" "210 160")
e2e_pixel config_restart 300 300 >/dev/null
grep -q "Parlar=NO" "$VOSTRIMAL_HOME/vostrimal.ini" || e2e_fail "vostrimal.ini was not replaced"
[ "$x $y" = "210 160" ] || e2e_fail "restarted window at $x $y, expected 210 160"
echo "1 passed, 0 failed"
