#!/usr/bin/env bash
# A DXF drawing read back by ezdxf, a CAD library that is not ours: the
# version, the declared units, an audit without errors, and every entity
# with its layer, points and text as written.
set -u
sample=${DXF_SAMPLE:?}
source "$(dirname "$0")/../lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read_dxf() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
print("version", doc.dxfversion, "units", doc.header["$INSUNITS"])
print("audit", len(audit.errors), len(audit.fixes))
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers)))
for e in doc.modelspace():
    kind = e.dxftype()
    if kind == "LWPOLYLINE":
        pts = " ".join("%g,%g" % (p[0], p[1]) for p in e.get_points("xy"))
        print(kind, e.dxf.layer, "closed" if e.closed else "open", pts)
    elif kind == "CIRCLE":
        print(kind, e.dxf.layer, "%g,%g" % (e.dxf.center.x, e.dxf.center.y), "%g" % e.dxf.radius)
    elif kind == "TEXT":
        print(kind, e.dxf.layer, "%g" % e.dxf.height, e.plain_text())
PY
}

"$sample" mm >"$work/mm.dxf"
out=$(read_dxf "$work/mm.dxf")
check "version and millimetres" "version AC1015 units 4" "$(sed -n 1p <<<"$out")"
check "audit finds nothing" "audit 0 0" "$(sed -n 2p <<<"$out")"
check "layers, names made safe" "layers 0 Defpoints bolt_holes table-deck" "$(sed -n 3p <<<"$out")"
check "closed outline" "LWPOLYLINE table-deck closed 0,0 100.5,0 90,25.4 10,25.4" "$(sed -n 4p <<<"$out")"
check "open line, small step kept" "LWPOLYLINE table-deck open 0,30 0.0001,31" "$(sed -n 5p <<<"$out")"
check "hole" "CIRCLE bolt_holes 50,12.7 6.35" "$(sed -n 6p <<<"$out")"
check "text: tab as blank, degree sign, other letters escaped" \
  "TEXT table-deck 3.5 Table deck 1 1'- 2\" 22.5° caf\\U+00E9" "$(sed -n 7p <<<"$out")"

"$sample" in >"$work/in.dxf"
check "inches" "version AC1015 units 1" "$(read_dxf "$work/in.dxf" | sed -n 1p)"
finish "DXF read back by ezdxf"
