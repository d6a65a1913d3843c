#!/usr/bin/env bash
# tavolux-serve against tavolux-plan, each a ratio measured in the same run:
#   1. /api/sheet.png fetched by 15 clients at once (wrk) against
#      tavolux-plan --batch --jobs 15 writing the same sheets (13 side counts)
#      to /dev/shm, in sheets a second (target: at least 0.8);
#   2. /api/record over keep-alive with 64 clients (wrk, eight clients to
#      each of its eight threads: on a loaded machine two threads could not
#      send requests as fast as the server answers them, and wrk measured
#      itself) against the same records in one --batch, in records a second
#      (target: at least 0.5);
#   3. the server's resident memory after 100,000 requests (nine records to
#      one plan sheet, 16 keep-alive clients; the first 1,000 by Python's
#      http.client, the rest by wrk) against that after the first 1,000,
#      each read once the server has answered every request (a second after
#      the last client stops) (target: within 10 %).
# Each rate is the best of three turns taken alternately, so that both sides
# see the same machine.  Needs wrk (scripts/setup installs it).
#   bench/serve.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
serve=$build/src/app/tavolux-serve
plan=$build/src/app/tavolux-plan
lua=$PWD/bench/serve_paths.lua
for f in "$serve" "$plan"; do
  [[ -x $f ]] || { echo "bench/serve.sh: $f is missing; run scripts/build first" >&2; exit 1; }
done
command -v wrk >/dev/null || { echo "bench/serve.sh: wrk is missing (scripts/setup)" >&2; exit 1; }

work=$(mktemp -d)
shm=$(mktemp -d /dev/shm/tavolux-bench.XXXXXX)
server_pid=
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work" "$shm"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_server() {
  rm -f "$work/serve.out"
  "$serve" --listen 127.0.0.1:0 --threads 15 >"$work/serve.out" 2>"$work/serve.err" &
  server_pid=$!
  until [[ -s $work/serve.out ]] && grep -q / "$work/serve.out"; do sleep 0.05; done
  url=$(head -1 "$work/serve.out" | sed 's/^listening on //; s/\/$//')
}
stop_server() {
  kill "$server_pid"
  wait "$server_pid" || true
  server_pid=
}
# wrk's requests a second: CONNECTIONS THREADS SECONDS PATHS
wrk_rate() {
  PATHS=$4 wrk -c "$1" -t "$2" -d "$3s" -s "$lua" "$url" | awk '/^Requests\/sec/ { print $2 }'
}
# A batch's lines a second: FILE JOBS LINES
batch_rate() {
  local start end
  start=$(date +%s.%N)
  "$plan" --batch "$1" --jobs "$2" >/dev/null
  end=$(date +%s.%N)
  echo "$3 / ($end - $start)" | bc -l
}
best() { printf '%s\n' "$@" | sort -g | tail -1; }
ratio() { echo "$1 / $2" | bc -l; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$server_pid/status"; }

for sides in $(seq 3 15); do
  echo "/api/sheet.png?set=ComboBox1%3D$sides&id=Table%20$sides&date=2026-03-14"
done >"$work/sheet-paths"
for turn in $(seq 1 40); do
  for sides in $(seq 3 15); do
    echo "--set ComboBox1=$sides --id 'Table $sides' --date 2026-03-14 --sheet $shm/$turn-$sides.png"
  done
done >"$work/sheets.batch"
sheet_lines=$(wc -l <"$work/sheets.batch")
for sides in $(seq 3 15); do echo "/api/record?set=ComboBox1%3D$sides"; done >"$work/record-paths"
record_lines=20000
for n in $(seq 1 $record_lines); do echo "--set ComboBox1=$((n % 13 + 3)) --record"; done \
  >"$work/records.batch"

start_server
served_sheets=() batch_sheets=() served_records=() batch_records=()
for turn in 1 2 3; do
  served_sheets+=("$(wrk_rate 15 15 8 "$work/sheet-paths")")
  batch_sheets+=("$(batch_rate "$work/sheets.batch" 15 "$sheet_lines")")
  rm -f "$shm"/*.png
  served_records+=("$(wrk_rate 64 8 5 "$work/record-paths")")
  batch_records+=("$(batch_rate "$work/records.batch" 15 "$record_lines")")
done
stop_server

# Memory: a fresh server, 1,000 requests, then at least 99,000 more.
for n in 1 2 3 4 5 6 7 8 9; do sed -n "${n}p" "$work/record-paths"; done >"$work/mixed-paths"
sed -n 1p "$work/sheet-paths" >>"$work/mixed-paths"
start_server
python3 - "$url" "$work/mixed-paths" <<'PY'
import http.client, sys, threading, urllib.parse
url, paths = sys.argv[1], open(sys.argv[2]).read().split()
host = urllib.parse.urlsplit(url).netloc
def client(first):
    connection = http.client.HTTPConnection(host)
    for n in range(first, 1000, 16):  # 1,000 requests over 16 keep-alive clients
        connection.request("GET", paths[n % len(paths)])
        response = connection.getresponse()
        response.read()
        assert response.status == 200
clients = [threading.Thread(target=client, args=(n,)) for n in range(16)]
for c in clients: c.start()
for c in clients: c.join()
PY
sleep 1
rss_first=$(rss_kib)
requests=0
while ((requests < 99000)); do
  done_now=$(PATHS=$work/mixed-paths wrk -c 16 -t 2 -d 3s -s "$lua" "$url" |
    awk '/requests in/ { print $1 }')
  requests=$((requests + done_now))
done
sleep 1 # the drawings wrk left in flight are finished
rss_after=$(rss_kib)
stop_server

s_served=$(best "${served_sheets[@]}") s_batch=$(best "${batch_sheets[@]}")
r_served=$(best "${served_records[@]}") r_batch=$(best "${batch_records[@]}")
printf '| measure | tavolux-serve | baseline | ratio | target |\n|---|---|---|---|---|\n'
printf '| /api/sheet.png, 15 clients | %.0f sheets/s | %.0f sheets/s (--batch --jobs 15 to /dev/shm) | %.2f | at least 0.8 |\n' \
  "$s_served" "$s_batch" "$(ratio "$s_served" "$s_batch")"
printf '| /api/record, 64 keep-alive clients | %.0f records/s | %.0f records/s (one --batch) | %.2f | at least 0.5 |\n' \
  "$r_served" "$r_batch" "$(ratio "$r_served" "$r_batch")"
printf '| resident memory after 100,000 requests | %d KiB | %d KiB (after 1,000) | %.3f | at most 1.10 |\n' \
  "$rss_after" "$rss_first" "$(ratio "$rss_after" "$rss_first")"
