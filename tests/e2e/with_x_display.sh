#!/usr/bin/env bash
# Runs one test program on a virtual X display of its own, with a private
# home: with_x_display.sh PROGRAM [ARGUMENTS...]
# The program sees DISPLAY and TAVOLUX_TEST_DISPLAY set; its exit status is this script's.  Exits 77
# (skipped), saying why, when no virtual display can be started.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
x_session_begin tavolux-x-test
x_session_display
export TAVOLUX_TEST_DISPLAY="$DISPLAY"
status=0
"$@" || status=$?
exit "$status"
