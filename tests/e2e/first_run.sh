#!/usr/bin/env bash
# Without a board: after the splash, the first-run message (only when there is no configuration
# yet), then the open-or-new dialog.
source "$VOSTRIMAL_E2E_LIB"
start_x

start_vostrimal
message=$(wait_window "^Morvek 2022 - VOSTRIMAL$" 30) || fail "no first-run message"
screenshot first_run_message >/dev/null
press_until_gone "$message" Return
dialog=$(wait_window "^VOSTRIMAL - Comunicador$" 30) || fail "no open-or-new dialog"
press_until_gone "$dialog" Escape
main=$(wait_window "^VOSTRIMAL - Comunicador - " 30) || fail "no main window after the dialog"
quit_program "$main"
[ -f "$VOSTRIMAL_HOME/vostrimal.ini" ] || fail "no configuration written"

# With a configuration: straight to the dialog, no message.
start_vostrimal
dialog=$(wait_window "^VOSTRIMAL - Comunicador$" 30) || fail "no open-or-new dialog on the second run"
if xdotool search --onlyvisible --name "^Morvek 2022 - VOSTRIMAL$" >/dev/null 2>&1; then
  fail "the first-run message was shown although a configuration exists"
fi
press_until_gone "$dialog" Escape
main=$(wait_window "^VOSTRIMAL - Comunicador - " 30) || fail "no main window after the dialog"
quit_program "$main"
echo ok
