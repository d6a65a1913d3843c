#!/usr/bin/env bash
# Starts a window program and returns as soon as its first window is shown
# (mapped on the X display), then ends the program.  Used by bench/run.
set -u
program=$1 name=$2
"$program" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 2000); do
  xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1 && break
  sleep 0.002
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
