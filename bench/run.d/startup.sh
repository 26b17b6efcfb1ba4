# Start-up: exec of the real program to the first frame with the board painted, on Xvfb (with a
# window manager), with no speech server and with one that never answers (the median of 7
# starts each; bench/startup/startup_bench.py).
source "$root/tests/e2e/xserver.sh"
if xserver_start 1280x1024x24; then
  python3 "$root/bench/startup/startup_bench.py" "$build/bin/vostrimal" "$build/samples" 7 ||
    echo "startup_bench: failed" >&2
  kill "$XSERVER_PID" 2>/dev/null || true
  wait "$XSERVER_PID" 2>/dev/null || true
else
  echo "startup_to_board_ms unmeasured (no X server could be started) ms target 500"
  echo "startup_stuck_speech_server_ms unmeasured (no X server could be started) ms target 500"
fi
