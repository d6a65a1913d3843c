#!/usr/bin/env bash
# tavolux-plan --view 3d as files other programs read: the PNG's size is the
# client area less the status bar, the SVG and the PDF hold the picture as
# vector shapes (the PDF's page the picture's size in points, its labels as
# text), a turned camera draws another picture; bad cameras and kinds of
# file are refused with their reason.
set -u
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/checks.sh"

octagon=(--preset "8 Side Octagon Adult Table" --client 800x619)

"$plan" "${octagon[@]}" --view 3d "$work/a.png" --view 3d "$work/a.svg" --view 3d "$work/a.pdf" \
  --labels 2>/dev/null
check "written" 0 $?
check "png size" "PNG 800x600" "$(identify -format '%m %wx%h' "$work/a.png")"
check "pdf page" "800 x 600 pts" \
  "$(pdfinfo "$work/a.pdf" | awk -F': *' '/^Page size/ { print $2 }')"
check "pdf labels are text" "yes" \
  "$(pdftotext "$work/a.pdf" - | grep -q 'Table deck board 1' && echo yes)"
check "pdf reads as a picture" "PNG 800x600" \
  "$(pdftoppm -r 72 -png -singlefile "$work/a.pdf" "$work/page" && identify -format '%m %wx%h' "$work/page.png")"
shapes=$(python3 -c '
import sys, xml.etree.ElementTree as et
root = et.parse(sys.argv[1]).getroot()
print(sum(1 for e in root.iter() if e.tag.split("}")[-1] in ("path", "polygon", "polyline")))' "$work/a.svg")
check "svg is vector shapes" yes "$( ((shapes > 300)) && echo yes)"

"$plan" "${octagon[@]}" --view 3d "$work/b.png" --camera 200,40 2>/dev/null
check "turned picture differs" 1 "$(cmp -s "$work/a.png" "$work/b.png"; echo $?)"
"$plan" "${octagon[@]}" --view 3d "$work/c.png" --camera 30,25 2>/dev/null
"$plan" "${octagon[@]}" --view 3d "$work/d.png" 2>/dev/null
check "default camera is 30,25" 0 "$(cmp -s "$work/c.png" "$work/d.png"; echo $?)"

"$plan" --view 3d "$work/e.png" --camera 30 2>"$work/err.txt"
check "camera needs two numbers" \
  "2 tavolux-plan: --camera needs AZIMUTH,ELEVATION in degrees, got '30'" "$? $(head -1 "$work/err.txt")"
"$plan" --view 3d "$work/e.bmp" 2>"$work/err.txt"
check "3d view kinds" \
  "2 tavolux-plan: --view 3d FILE must end in .png, .svg or .pdf, got '$work/e.bmp'" \
  "$? $(head -1 "$work/err.txt")"

finish "3d view"
