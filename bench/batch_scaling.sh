#!/usr/bin/env bash
# How a batch scales with its jobs, its files in memory (/dev/shm) so that no
# disk bounds it: 200 plan sheets (3 to 15 sides, adult and children's,
# imperial and metric, each with its own id and file) as one --batch
# process with --jobs 2 and with --jobs 15, against the same 200 sheets made
# by 200 separate --sheet processes one after another, all in the same run
# (hyperfine medians).  Prints the two ratios, the machine's load, each
# batch's processor time (user and system, which no job count should raise
# much), a batch of the first line alone (what a batch pays before its lines
# run side by side: the process, Qt, the fonts, one sheet), and each batch's
# peak memory with the memory a job adds.
#   bench/batch_scaling.sh [path/to/tavolux-plan] [sheets]
set -euo pipefail
plan=$(realpath "${1:-build/src/app/tavolux-plan}")
count=${2:-200}
work=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$work"' EXIT
mkdir "$work/sheets"
for ((n = 0; n < count; n++)); do
  sides=$((3 + n % 13))
  size="" units=""
  (((n / 13) % 2)) && size="--preset 'Octagon Childrens Table'"
  (((n / 26) % 2)) && units="--metric"
  echo "$size --set ComboBox1=$sides $units --id T$n --sheet $work/sheets/$n.bmp"
done >"$work/sheets.txt"
# The same lines as one process each.
sed "s|^|$plan |" "$work/sheets.txt" >"$work/processes.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
head -1 "$work/sheets.txt" >"$work/first.txt"
hyperfine -N --warmup 1 --runs 5 --export-json "$work/times.json" \
  "$plan --batch $work/sheets.txt --jobs 2" \
  "$plan --batch $work/sheets.txt --jobs 15" \
  "bash $work/processes.sh" >/dev/null
hyperfine -N --warmup 2 --runs 20 --export-json "$work/first.json" \
  "$plan --batch $work/first.txt" >/dev/null
load=$(cut -d' ' -f1-3 /proc/loadavg)
peak_kb() { /usr/bin/time -f %M "$plan" --batch "$work/sheets.txt" --jobs "$1" 2>&1 >/dev/null | tail -1; }
peak2=$(peak_kb 2) peak15=$(peak_kb 15)
python3 - "$work/times.json" "$count" "$load" "$(nproc)" "$peak2" "$peak15" "$work/first.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
r = [x["median"] for x in runs]
cpu = [x["user"] + x["system"] for x in runs]
first = json.load(open(sys.argv[7]))["results"][0]["median"]
count, load, cores = sys.argv[2], sys.argv[3], sys.argv[4]
peak2, peak15 = int(sys.argv[5]) / 1024, int(sys.argv[6]) / 1024
jobs2, jobs15, processes = r
print(f"{count} sheets in /dev/shm, {cores} cores, load average {load}")
print(f"processor time: --jobs 2 {cpu[0]*1000:.0f} ms, --jobs 15 {cpu[1]*1000:.0f} ms; "
      f"a batch of the first line alone {first*1000:.1f} ms")
print(f"| {count} sheets, `--batch --jobs 15` | {jobs15*1000:.0f} ms | {jobs2*1000:.0f} ms (`--jobs 2`) | {jobs15/jobs2:.3f} | at most 0.15 |")
print(f"| {count} sheets, `--batch --jobs 15` | {jobs15*1000:.0f} ms | {processes*1000:.0f} ms ({count} `--sheet` processes, one after another) | {jobs15/processes:.3f} | at most 0.03 |")
print(f"| peak memory, `--jobs 15` | {peak15:.0f} MiB | {peak2:.0f} MiB (`--jobs 2`) | {(peak15-peak2)/13:.1f} MiB a job | reported |")
PY
