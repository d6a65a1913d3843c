#!/usr/bin/env bash
# Writing the printed page to a PDF file asks no printer and no print server:
# with CUPS_SERVER at a server that accepts connections and never answers,
# --print still finishes at once and the server never hears from it.
set -u
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
server=""
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../lib/checks.sh"

# The silent server: a free local port in $work/port, every connection it
# accepts noted in $work/connections and then left without an answer.
python3 - "$work/port" "$work/connections" <<'PY' &
import socket, sys
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(16)
with open(sys.argv[1] + ".new", "w") as f:
    f.write(str(listener.getsockname()[1]))
import os
os.rename(sys.argv[1] + ".new", sys.argv[1])
held = []
while True:
    connection, _ = listener.accept()
    held.append(connection)
    with open(sys.argv[2], "a") as f:
        f.write("connection\n")
PY
server=$!
for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.05; done
port=$(cat "$work/port")

# A hanging print server would hold --print for minutes; 30 seconds is far
# beyond a page written without one.
CUPS_SERVER="127.0.0.1:$port" IPP_PORT="$port" timeout 30 \
  "$plan" --preset "8 Side Octagon Adult Table" --print "$work/plan.pdf" 2>/dev/null
check "print finishes" 0 $?
check "print wrote the page" "Pages: 1" "$(pdfinfo "$work/plan.pdf" 2>/dev/null | grep -E '^Pages:' | tr -s ' ')"
check "the print server heard nothing" 0 "$(cat "$work/connections" 2>/dev/null | wc -l)"

finish "print without a print server"
