#!/usr/bin/env bash
# tavolux-plan --model for every preset and the defaults, read back by
# readers that are not ours: a Python standard-library reader of the OBJ and
# the binary STL against the cut list and the record, and ADMesh's STL
# checker (one part per solid, no open or backward edges).
set -u
plan=${TAVOLUX_PLAN:?}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/../lib/checks.sh"

designs=()
while IFS= read -r title; do designs+=(--preset "$title"); done < <("$plan" --list-presets)
designs+=(--status "Custom Design Patio Table")  # the panel's defaults

for ((i = 0; i < ${#designs[@]}; i += 2)); do
  design=("${designs[i]}" "${designs[i + 1]}")
  name=${designs[i + 1]}
  "$plan" "${design[@]}" --model "$work/m.obj" --model "$work/m.stl" --materials "$work/m.json" \
    2>/dev/null
  check "$name: written" 0 $?
  "$plan" "${design[@]}" --record >"$work/record.txt" 2>/dev/null
  python3 "$here/check_model_files.py" "$work/m.obj" "$work/m.stl" "$work/m.json" \
    "$work/record.txt" >"$work/check.txt"
  check "$name: OBJ and STL read back" "0" "$?$(grep FAIL "$work/check.txt")"
  solids=$(grep -c '^g ' "$work/m.obj")
  admesh "$work/m.stl" >"$work/admesh.txt" 2>&1
  check "$name: ADMesh parts" "$solids" "$(awk '/Number of parts/ { print $5 }' "$work/admesh.txt")"
  check "$name: ADMesh backwards edges" 0 "$(awk '/Backwards edges/ { print $4 }' "$work/admesh.txt")"
  check "$name: ADMesh disconnected facets" 0 \
    "$(awk '/Total disconnected facets/ { print $5 }' "$work/admesh.txt")"
done

# The exploded model is written too; a wrong kind of file is refused.
"$plan" --view 3d "$work/x.png" --model "$work/x.obj" --exploded 2>/dev/null
check "exploded written" "0 59" "$? $(grep -c "^g " "$work/x.obj")"
"$plan" --model "$work/m.ply" 2>"$work/err.txt"
check "wrong model kind" "2 tavolux-plan: --model FILE must end in .obj or .stl, got '$work/m.ply'" \
  "$? $(head -1 "$work/err.txt")"

finish "model files"
