#!/usr/bin/env bash
# The interface language: the configured language is the one the program starts in (its menu
# answers that language's keys), and a language chosen from the menu takes effect at once and
# is kept for the next start.
source "$VOSTRIMAL_E2E_LIB"
start_x
cp "$VOSTRIMAL_SAMPLES"/*.pla "$VOSTRIMAL_SAMPLES"/*.png "$E2E_TMP/"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
ini="$VOSTRIMAL_HOME/vostrimal.ini"

# Opens a menu with Alt and its letter, then presses an item's letter, until the program has
# ended (a busy machine may drop keys sent while the window takes the focus).
keys_until_exit() {
  local window=$1 menu=$2 item=$3 shot=${4:-} i j
  for i in 1 2 3 4 5; do
    kill -0 "$VOSTRIMAL_PID" 2>/dev/null || return 0
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers "$menu"
    sleep 0.5
    if [ -n "$shot" ] && [ "$i" = 1 ]; then screenshot "$shot" >/dev/null; fi
    xdotool key "$item"
    for j in $(seq 1 30); do
      kill -0 "$VOSTRIMAL_PID" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  return 1
}

# 1. "Llengua=English": Alt+F opens "&File" and X is its "E&xit". In the Spanish the program
# shows without a language, Alt+F opens nothing.
printf '[vostrimal]\r\nLlengua=English\r\n' >"$ini"
start_vostrimal "$E2E_TMP/inici.pla"
window=$(wait_window "inici.pla") || fail "the board did not open"
sleep 1
screenshot languages_english >/dev/null
keys_until_exit "$window" alt+f x languages_english_file_menu \
  || fail "Alt+F, X did not quit: the menu is not in English"
wait_exit
grep -q '^Llengua=English' "$ini" || fail "the language was not kept: $(grep Llengua "$ini")"

# 2. From English to Spanish with the keyboard: "&Language", then "Cast&ellano"; the file menu
# is now "&Archivo" with "&Salir", and Spanish is stored.
start_vostrimal "$E2E_TMP/inici.pla"
window=$(wait_window "inici.pla") || fail "the board did not open again"
sleep 1
switched=
for i in 1 2 3 4 5; do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+l
  sleep 0.5
  xdotool key e
  sleep 1
  # The configuration is written only at shut-down, so the proof is the Spanish file menu.
  if keys_until_exit "$window" alt+a s languages_spanish_file_menu; then switched=yes; break; fi
done
[ -n "$switched" ] || fail "after choosing Castellano, Alt+A, S did not quit"
wait_exit
grep -q '^Llengua=Castellà' "$ini" || fail "Spanish was not stored: $(grep Llengua "$ini")"
echo "ok"
