#!/usr/bin/env bash
# tavolux-plan's design files: --save-design then --design gives the same
# record and the same drawings for presets, the defaults and odd texts;
# --preset and --set apply on top of a file; the same texts give the same
# bytes by any route; bad files are refused with their message and exit 1.
set -u
plan=${TAVOLUX_PLAN:?}
source "$(dirname "$0")/../lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One design's round trip: the record (and its exit status) and the trace of
# the layout view, the sheet and the printed page, before and after.
round_trip() {
  local name=$1
  shift
  local before after
  before=$("$plan" "$@" --record 2>&1; echo "exit $?")
  "$plan" "$@" --save-design "$work/d.tavolux"
  check "$name: saved" 0 $?
  after=$("$plan" --design "$work/d.tavolux" --record 2>&1; echo "exit $?")
  check "$name: same record" "$before" "$after"
  "$plan" "$@" --view layout "$work/a.png" --sheet "$work/a.bmp" --print "$work/a.pdf" \
    --id "T 1" --trace "$work/before.trace" >/dev/null 2>&1
  "$plan" --design "$work/d.tavolux" --view layout "$work/b.png" --sheet "$work/b.bmp" \
    --print "$work/b.pdf" --id "T 1" --trace "$work/after.trace" >/dev/null 2>&1
  check "$name: same drawings" "$(md5sum <"$work/before.trace")" "$(md5sum <"$work/after.trace")"
}

round_trip "defaults"
while IFS= read -r title; do round_trip "$title" --preset "$title"; done < <("$plan" --list-presets)
round_trip "odd texts" --set "Edit1= 1 " --set Edit4=0.00000001 --set "Edit9=4 " \
  --set "Edit10= 12" --set Edit12=-2 --set Edit3=2.
round_trip "custom widths" --set Edit16=6.125 --set Edit14=3.3
round_trip "metric" --preset "Pentagon Adult Table" --metric
round_trip "a text that is no number" --set Edit9=four
round_trip "a side count beyond the limit" --set ComboBox1=20

# A preset changed by --set is no preset any more: the file names none, so
# the title the preset left in the record is not carried over; all else is.
changed=(--preset "Hexagon Childrens Table" --set Edit16=6.125)
"$plan" "${changed[@]}" --save-design "$work/changed.tavolux"
check "changed preset: the rest of the record" \
  "$("$plan" "${changed[@]}" --record | grep -v '^designTitle')" \
  "$("$plan" --design "$work/changed.tavolux" --record | grep -v '^designTitle')"
check "changed preset: no title" "designTitle	" \
  "$("$plan" --design "$work/changed.tavolux" --record | grep '^designTitle')"

# The same texts give the same bytes, whichever way they were set.
"$plan" --preset "8 Side Octagon Adult Table" --save-design "$work/preset.tavolux"
"$plan" --preset "Hexagon Adult Table" --set ComboBox1=8 --save-design "$work/typed.tavolux"
"$plan" --design "$work/typed.tavolux" --save-design "$work/again.tavolux"
check "typed preset texts: same bytes" "$(md5sum <"$work/preset.tavolux")" \
  "$(md5sum <"$work/typed.tavolux")"
check "saved again: same bytes" "$(md5sum <"$work/preset.tavolux")" \
  "$(md5sum <"$work/again.tavolux")"
check "preset named" '    "preset": "8 Side Octagon Adult Table",' \
  "$(grep '"preset"' "$work/typed.tavolux")"

# --preset and --set apply on top of the file, in that order.
"$plan" --preset "Hexagon Adult Table" --metric --save-design "$work/hex.tavolux"
check "set on top" "$("$plan" --preset "Hexagon Adult Table" --metric --set ComboBox1=7 --record)" \
  "$("$plan" --design "$work/hex.tavolux" --set ComboBox1=7 --record)"
check "preset on top" "$("$plan" --preset "Pentagon Childrens Table" --metric --record)" \
  "$("$plan" --design "$work/hex.tavolux" --preset "Pentagon Childrens Table" --record)"

# A note is kept through tavolux-plan.
sed 's/"note": ""/"note": "cedar\\nfor the garden"/' "$work/hex.tavolux" >"$work/note.tavolux"
"$plan" --design "$work/note.tavolux" --save-design "$work/note-again.tavolux"
check "note kept" "$(cat "$work/note.tavolux")" "$(cat "$work/note-again.tavolux")"

# Bad files: their message on standard error, nothing on standard output, exit 1.
refused() {
  local name=$1 file=$2 message=$3 out
  out=$("$plan" --design "$file" --record 2>"$work/err")
  check "$name: exit" 1 $?
  check "$name: no record" "" "$out"
  check "$name: message" "$message" "$(cat "$work/err")"
}
printf '{"format": "tavolux-design",' >"$work/cut.tavolux"
refused "not JSON" "$work/cut.tavolux" \
  "The design file \"$work/cut.tavolux\" is not JSON: unterminated object at line 1, column 29."
sed 's/"version": 1/"version": 4/' "$work/hex.tavolux" >"$work/newer.tavolux"
refused "newer" "$work/newer.tavolux" \
  "The design file \"$work/newer.tavolux\" was written by a newer Tavolux (format version 4; this one reads version 3)."
grep -v '"ComboBox4"' "$work/hex.tavolux" >"$work/missing.tavolux"
refused "missing box" "$work/missing.tavolux" \
  "The design file \"$work/missing.tavolux\" has no text for the panel box \"ComboBox4\"."
refused "no file" "$work/none.tavolux" \
  "The design file \"$work/none.tavolux\" cannot be read: No such file or directory."
head -c 1048577 /dev/zero | tr '\0' ' ' >"$work/big.tavolux"
refused "too large" "$work/big.tavolux" \
  "The design file \"$work/big.tavolux\" is larger than 1,048,576 bytes."

# A design the file could not hold as it is is not written.
long=$(head -c 1001 /dev/zero | tr '\0' 7)
err=$("$plan" --set "Edit7=$long" --save-design "$work/long.tavolux" 2>&1)
check "long text: exit" 1 $?
check "long text: message" \
  "tavolux-plan: cannot write $work/long.tavolux: the text of \"Edit7\" is longer than 1,000 characters" \
  "$err"
check "long text: no file" "" "$(ls "$work/long.tavolux" 2>/dev/null)"
finish "design files"
