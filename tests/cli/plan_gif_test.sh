#!/usr/bin/env bash
# End-to-end checks of tavolux-plan --gif: a plan-like bitmap converts to a GIF
# that ImageMagick accepts with every pixel equal; a 272-colour bitmap and an
# unreadable one give exit 1, the reason and no file.
set -u
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/checks.sh"

convert -size 681x941 xc:white +antialias -fill none \
  -stroke blue -draw "line 10,10 600,900" -stroke red -draw "circle 300,300 350,350" \
  -stroke black -draw "rectangle 5,5 675,935" -stroke '#008000' -draw "line 0,900 680,20" \
  -stroke '#800000' -draw "line 40,40 40,900" -type TrueColor BMP3:"$work/sheet.bmp"
"$plan" --gif "$work/sheet.bmp" "$work/sheet.gif"
check "sheet exit" 0 $?
check "identify" "GIF 681x941 6" "$(identify -format '%m %wx%h %k' "$work/sheet.gif" 2>&1)"
check "pixels differing" 0 "$(compare -metric AE "$work/sheet.bmp" "$work/sheet.gif" null: 2>&1)"

convert -size 16x17 xc:black -channel R -fx "i/15" -channel G -fx "j/16" +channel \
  BMP3:"$work/many.bmp"
err=$("$plan" --gif "$work/many.bmp" "$work/many.gif" 2>&1 >/dev/null)
check "many exit" 1 $?
check "many message" \
  "No GIF file was written: the bitmap has 272 colours and a GIF holds at most 256." "$err"
check "many no file" no "$([[ -e "$work/many.gif" ]] && echo yes || echo no)"

# 54 header bytes and 941 rows of 681 pixels, 3 bytes each, padded to 2044.
head -c 100 "$work/sheet.bmp" >"$work/cut.bmp"
err=$("$plan" --gif "$work/cut.bmp" "$work/cut.gif" 2>&1 >/dev/null)
check "cut exit" 1 $?
check "cut message" "The bitmap \"$work/cut.bmp\" cannot be read: the file is cut short (100 of its 1923458 bytes)." "$err"
check "cut no file" no "$([[ -e "$work/cut.gif" ]] && echo yes || echo no)"

"$plan" --gif "$work/sheet.bmp" 2>/dev/null
check "usage exit" 2 $?

finish "plan --gif"
