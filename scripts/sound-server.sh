# Sourced by the test script: makes sure a sound server with an output runs, so that sound is
# really played (and can be recorded from the sink's monitor) on machines without a sound card.
# The null sink runs without rewinds: with them, an idle null sink renders in two-second blocks
# and a new stream waits up to two seconds before its first sample is taken, which no real
# sound card does.
if ! pactl info >/dev/null 2>&1; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/vostrimal-runtime-$(id -u)}
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false --disallow-exit \
    -n --load="module-null-sink sink_name=vostrimal_null norewinds=1" \
    --load="module-native-protocol-unix" >/dev/null 2>&1 || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    pactl info >/dev/null 2>&1 && break
    sleep 0.3
  done
  pactl set-default-sink vostrimal_null >/dev/null 2>&1 || true
fi
