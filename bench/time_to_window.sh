#!/usr/bin/env bash
# Starts a window program and returns as soon as its first window is shown
# (mapped on the X display), then ends the program.  Used by bench/run.
# A start that ends without a window (now and then a program cannot connect
# to the display while the previous one's connection closes) is started
# again at once, so that the run costs a failed start rather than the whole
# wait for a window that never comes.
set -u
program=$1 name=$2
starts=0
start() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  starts=$((starts + 1))
}
start
for _ in $(seq 2000); do
  xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1 && break
  if ! kill -0 "$pid" 2>/dev/null && ((starts < 3)); then
    echo "time_to_window.sh: $program ended without a window; started again" >&2
    start
    continue
  fi
  sleep 0.002
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
