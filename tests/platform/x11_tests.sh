#!/usr/bin/env bash
# Runs the X11 platform tests under a private X server .
source "$VOSTRIMAL_E2E_LIB"
start_x
QT_QPA_PLATFORM=xcb "$1"
