#!/usr/bin/env bash
# The natural Catalan voice in the real program. The chosen voice is the UPCTV Catalan female
# speaker, which speaks with Festival's Ona where it is installed. The sample board opens, its
# cells' readings are made ahead in the background, and choosing "jo" is heard: the sound sink
# receives the library's utterance at Ona's 16 kHz (eSpeak NG's would be 22 050 Hz), not silent.
source "$VOSTRIMAL_E2E_LIB"
[ -d /usr/share/festival/voices/catalan/upc_ca_ona_hts ] || { echo "skipped: Ona is not installed"; exit 0; }
boards="$E2E_TMP/boards"
cp -r "$VOSTRIMAL_SAMPLES" "$boards"
home_board="$boards/inici.pla"
export VOSTRIMAL_HOME="$E2E_TMP/home"
export VOSTRIMAL_AUDIO_SINK="$E2E_TMP/sink"
mkdir -p "$VOSTRIMAL_HOME" "$VOSTRIMAL_AUDIO_SINK"
printf '[vostrimal]\r\nLlengua=Català\r\n\r\n[tts]\r\nNumero sintetitzador=0\r\nGrup veu triada=UPCTV\r\nVeu triada=UPCTV - Dona - Català\r\n' \
  >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
start_vostrimal "$home_board"
window=$(wait_window 'inici.pla - VOSTRIMAL' 90) || fail "the main window did not appear"
wait_splash_gone
wait_layout_check festival_board "$home_board" 0 || fail "the board is not as laid out"
read -r x y < <(cell_at 1,1)

# Utterances the library made, as "RATE LOUD_SAMPLES" lines.
utterances() {
  python3 - "$VOSTRIMAL_AUDIO_SINK" <<'PY'
import glob, struct, sys
for path in sorted(glob.glob(sys.argv[1] + "/*-upctv.wav")):
    data = open(path, "rb").read()
    if len(data) < 44:
        continue
    rate = struct.unpack("<I", data[24:28])[0]
    samples = struct.unpack("<%dh" % ((len(data) - 44) // 2), data[44:44 + (len(data) - 44) // 2 * 2])
    print(rate, sum(1 for s in samples if abs(s) > 1000))
PY
}

heard=""
for attempt in 1 2 3; do
  xdotool mousemove --sync "$x" "$y" click 1
  for i in $(seq 1 40); do
    heard=$(utterances | awk '$1 == 16000 && $2 > 1000' | head -1)
    [ -n "$heard" ] && break 2
    sleep 0.5
  done
done
utterances
[ -n "$heard" ] || fail "choosing \"jo\" was not heard in Ona's voice"
quit_program "$window"
echo "heard in Ona's voice: $heard"
echo "1 passed, 0 failed"
