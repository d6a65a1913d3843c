#!/usr/bin/env bash
# Whole-process cost of tavolux-plan --sheet x.bmp against --record for the
# same preset, with hyperfine; prints the ratio of the medians.
#   bench/plan_sheet_process.sh [path/to/tavolux-plan]
set -euo pipefail
plan=${1:-build/src/app/tavolux-plan}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
preset="8 Side Octagon Adult Table"
hyperfine --warmup 3 --runs 30 --export-json "$work/times.json" -N \
  "$plan --preset '$preset' --record" \
  "$plan --preset '$preset' --sheet $work/x.bmp"
python3 - "$work/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
record, sheet = r[0]["median"], r[1]["median"]
print(f"median --record {record*1000:.1f} ms, --sheet {sheet*1000:.1f} ms, ratio {sheet/record:.2f}")
PY
