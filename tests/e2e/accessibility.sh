#!/usr/bin/env bash
# The board through the accessibility bus, as a screen reader sees it: a private D-Bus session
# with the AT-SPI bus and registry, the program on a copy of the sample home board, and
# accessibility_client.py reading and pressing its cells (python3-pyatspi).
source "$VOSTRIMAL_E2E_LIB"
if [ -z "${VOSTRIMAL_A11Y_SESSION:-}" ]; then
  export VOSTRIMAL_A11Y_SESSION=1
  # The AT-SPI bus keeps its socket in the runtime folder: a private one per test.
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  status=0
  dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
  exit $status
fi

cp -r "$VOSTRIMAL_SAMPLES" "$E2E_TMP/boards"
export VOSTRIMAL_HOME=$E2E_TMP/home
mkdir -p "$VOSTRIMAL_HOME"
# Scanning, once switched on, steps through the cells one by one (no rows first), past the
# message bar, every 0.3 s.
printf '%s\r\n' '[vostrimal]' 'Sense Escaneig vertical=SÍ' \
  "Dècimes de segon que dura el pas d'escaneig=3" 'MenuEscaneigNopassarBarraEscriureElMissatge=SI' \
  '' '[tts]' 'Numero sintetitzador=0' >"$VOSTRIMAL_HOME/vostrimal.ini"

start_x
# Qt joins the accessibility bus only when its launcher already runs, as on a desktop.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no AT-SPI bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_vostrimal "$E2E_TMP/boards/inici.pla"
window=$(wait_window 'inici.pla - VOSTRIMAL' 60) || fail "the main window did not appear"
wait_splash_gone

timeout 90 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_client.py" \
  >"$E2E_TMP/client.log" 2>&1 || { cat "$E2E_TMP/client.log" >&2; fail "accessibility client"; }
cat "$E2E_TMP/client.log"
screenshot accessibility_scanning >/dev/null
quit_program "$window"
echo ok
