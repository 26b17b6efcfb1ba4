#!/usr/bin/env bash
# Speech is really heard. At a first start the speech window asks for a voice: the interface
# language's (Catalan) is the one highlighted, and "D'acord" keeps it; a board is opened from the open-or-new dialog
# with "read the first cell after a load" on, and its first cell ("jo") is spoken through
# PortAudio into the sound server. The default sink's monitor is recorded with parec while this
# happens, and the recording must not be silent. The choice is saved for the next start.
source "$VOSTRIMAL_E2E_LIB"
pactl info >/dev/null 2>&1 || fail "no sound server answers (scripts/sound-server.sh starts one)"
start_x

export VOSTRIMAL_HOME="$E2E_TMP/home"
mkdir -p "$VOSTRIMAL_HOME" "$E2E_TMP/boards"
cp "$VOSTRIMAL_SAMPLES"/*.pla "$VOSTRIMAL_SAMPLES"/*.png "$E2E_TMP/boards/"
printf '[vostrimal]\r\nLlengua=Català\r\nMenuLLegirPrimeraCasella=SI\r\n' >"$VOSTRIMAL_HOME/vostrimal.ini"

parec --device="$(pactl get-default-sink).monitor" --format=s16le --rate=22050 --channels=1 \
  --latency-msec=50 >"$E2E_TMP/recording.raw" &
recorder=$!
E2E_PIDS+=($recorder)

E2E_SPEECH_WINDOW=keep start_vostrimal
tts=$(wait_window "^TTS - " 30) || fail "no speech window at the first start"
screenshot speech_window >/dev/null
sleep 0.5
# Return is "D'acord": the highlighted voice is kept.
press_until_gone "$tts" Return

dialog=$(wait_window "^VOSTRIMAL - Comunicador$" 30) || fail "no open-or-new dialog"
press_until_gone "$dialog" alt+o
open=$(wait_window "^VOSTRIMAL - Obrir$" 30) || fail "no open dialog"
sleep 0.3
xdotool windowfocus --sync "$open" key ctrl+a type "$E2E_TMP/boards/inici.pla"
press_until_gone "$open" Return
main=$(wait_window "inici.pla - VOSTRIMAL" 30) || fail "the board did not open"

# The first cell is read 500 ms after the load; give it time to be heard.
sleep 3
kill "$recorder"
screenshot speech_first_cell >/dev/null
quit_program "$main"

loud=$(od -An -v -td2 -w2 "$E2E_TMP/recording.raw" |
  awk '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n + 0 }')
echo "recorded $(($(stat -c %s "$E2E_TMP/recording.raw") / 2)) samples, $loud of them loud"
[ "$loud" -ge 1000 ] || fail "the recording is silent: nothing was heard"

grep -q '^Numero sintetitzador=0' "$VOSTRIMAL_HOME/vostrimal.ini" ||
  fail "the chosen voice was not saved"
grep -q '^Veu triada=eSpeak NG - Catalan' "$VOSTRIMAL_HOME/vostrimal.ini" ||
  fail "the first start did not keep the interface language's voice"
grep -q '^Tipus de sintetitzador=MSP' "$VOSTRIMAL_HOME/parlartts.ini" ||
  fail "parlartts.ini does not name the engine kind"
echo ok
