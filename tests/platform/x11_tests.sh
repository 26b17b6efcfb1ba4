#!/usr/bin/env bash
# Runs the X11 platform tests under a private X server with Num Lock switched on.
source "$VOSTRIMAL_E2E_LIB"
start_x
xdotool key Num_Lock
QT_QPA_PLATFORM=xcb "$1"
