#!/usr/bin/env bash
# tavolux-plan --book and --dxf as a user runs them: the book read back by
# poppler, the DXF by ezdxf, a CAD library that is not ours, whose outlines
# must equal the cut list's polygons (from --materials' JSON) piece for piece.
set -u
plan=${TAVOLUX_PLAN:?}
source "$(dirname "$0")/../lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
octagon=(--preset "8 Side Octagon Adult Table")

"$plan" "${octagon[@]}" --book "$work/book.pdf" 2>/dev/null
check "book written" 0 $?
pages=$(pdfinfo "$work/book.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
check "book has pages beyond the sheet" yes "$([[ ${pages:-0} -gt 1 ]] && echo yes || echo no)"
check "first page is Letter" "612 x 792" "$(pdfinfo "$work/book.pdf" | sed -n 's/^Page size: *\([0-9]* x [0-9]*\).*/\1/p')"
text=$(pdftotext -layout "$work/book.pdf" - 2>/dev/null)
check "template page map" yes "$(grep -q 'Gusset plate template: page map' <<<"$text" && echo yes || echo no)"
check "calibration" yes "$(grep -q 'print this book at actual size' <<<"$text" && echo yes || echo no)"

"$plan" "${octagon[@]}" --page-size A4 --book "$work/a4.pdf" 2>/dev/null
check "A4 book" "595 x 842" "$(pdfinfo "$work/a4.pdf" | sed -n 's/^Page size: *\([0-9]* x [0-9]*\).*/\1/p')"

"$plan" "${octagon[@]}" --book "$work/book.png" 2>"$work/err"
check "book of another kind refused" 2 $?
check "nothing written" no "$([[ -e $work/book.png ]] && echo yes || echo no)"

read_dxf() {
  /usr/bin/python3 - "$@" <<'PY'
import json, sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
pieces = json.load(open(sys.argv[2]))["pieces"]
scale = float(sys.argv[3])
audit = doc.audit()
print("audit", len(audit.errors))
print("units", doc.header["$INSUNITS"])
outlines = [e for e in doc.modelspace() if e.dxftype() == "LWPOLYLINE"]
print("outlines", len(outlines), "pieces", len(pieces))
def normal(points):
    x0 = min(p[0] for p in points); y0 = min(p[1] for p in points)
    return [(p[0] - x0, p[1] - y0) for p in points]
layers = {"T": "table-deck", "S": "seat-deck", "TS": "table-support", "SS": "seat-support",
          "LG": "leg", "GP": "gusset-plate"}
worst = 0.0
wrong_layer = 0
for e, piece in zip(outlines, pieces):
    drawn = normal([(p[0] / scale, p[1] / scale) for p in e.get_points("xy")])
    listed = normal(piece["outline"])
    if len(drawn) != len(listed):
        worst = float("inf")
        continue
    worst = max([worst] + [max(abs(a[0] - b[0]), abs(a[1] - b[1])) for a, b in zip(drawn, listed)])
    pid = piece["id"]
    layer = layers.get(pid, layers.get(pid[0]))
    if e.dxf.layer != layer:
        wrong_layer += 1
print("outlines equal", "yes" if worst < 1e-6 else "no (%g)" % worst)
print("layers right", "yes" if wrong_layer == 0 else "no")
print("holes", sum(1 for e in doc.modelspace() if e.dxftype() == "CIRCLE"))
PY
}

for units in imperial metric; do
  flags=("${octagon[@]}")
  scale=1
  if [[ $units == metric ]]; then flags+=(--metric); scale=25.4; fi
  "$plan" "${flags[@]}" --dxf "$work/$units.dxf" --materials "$work/$units.json" 2>/dev/null
  check "$units: written" 0 $?
  out=$(read_dxf "$work/$units.dxf" "$work/$units.json" "$scale")
  check "$units: ezdxf audit" "audit 0" "$(sed -n 1p <<<"$out")"
  check "$units: units" "units $([[ $units == metric ]] && echo 4 || echo 1)" "$(sed -n 2p <<<"$out")"
  check "$units: one outline per piece" yes \
    "$(awk '{ print ($2 == $4) ? "yes" : "no" }' <<<"$(sed -n 3p <<<"$out")")"
  check "$units: outlines equal the cut list" "outlines equal yes" "$(sed -n 4p <<<"$out")"
  check "$units: layer per kind" "layers right yes" "$(sed -n 5p <<<"$out")"
  # Three holes on each support, two on the leg, two bolt circles on the
  # plate, and the table's centre hole through it.
  check "$units: bolt holes" "holes 25" "$(sed -n 6p <<<"$out")"
done
finish "tavolux-plan --book and --dxf"
