#!/usr/bin/env bash
# Speech is really heard: a sentence spoken through PortAudio into the sound server is
# recorded from the default sink's monitor with parec, and the recording must not be silent.
# Usage: speech_recording.sh PATH-OF-speech_say
set -euo pipefail
say=$1
work=$(mktemp -d)
trap 'kill "${recorder:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

if ! pactl info >/dev/null 2>&1; then
  echo "no sound server answers (scripts/sound-server.sh starts one)" >&2
  exit 1
fi
monitor="$(pactl get-default-sink).monitor"

parec --device="$monitor" --format=s16le --rate=22050 --channels=1 --latency-msec=50 \
  >"$work/recording.raw" &
recorder=$!
sleep 0.5
"$say" "bon dia a tothom, avui fa un dia molt bonic"
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=

# Samples louder than 1/30 of full scale: speech has thousands, silence none.
loud=$(od -An -v -td2 -w2 "$work/recording.raw" |
  awk '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n + 0 }')
total=$(($(stat -c %s "$work/recording.raw") / 2))
echo "recorded $total samples, $loud of them loud"
if [ "$loud" -lt 2000 ]; then
  echo "the recording is silent" >&2
  exit 1
fi
