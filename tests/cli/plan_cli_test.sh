#!/usr/bin/env bash
# End-to-end checks of tavolux-plan's design options: a preset, --set, errors
# and usage errors, and the length texts.
set -u
plan=${TAVOLUX_PLAN:?}

source "$(dirname "$0")/../lib/checks.sh"

field() { awk -F'\t' -v f="$1" '$1 == f { print $2 }'; }

out=$("$plan" --preset "8 Side Octagon Adult Table" --record)
check "preset exit" 0 $?
check "preset legAngle" 29.454561233520508 "$(field legAngle <<<"$out")"
check "preset totalArea" 29.0008 "$(field totalArea <<<"$out")"
check "preset title" "8 Side Octagon Adult Table" "$(field designTitle <<<"$out")"
check "record lines" 63 "$(wc -l <<<"$out" | tr -d ' ')"
check "first field" "sideCount	8" "$(head -1 <<<"$out")"
check "last field" "imperialUnits	true" "$(tail -1 <<<"$out")"

out=$("$plan" --preset "Octagon Adult Table" --metric --record)
check "status text names the preset" 29.0008 "$(field totalArea <<<"$out")"
check "metric flag" false "$(field imperialUnits <<<"$out")"

out=$("$plan" --record)
check "defaults legSetBack" 0.0586 "$(field legSetBack <<<"$out")"
check "defaults layoutHeight" 665 "$(field layoutHeight <<<"$out")"

out=$("$plan" --preset "Pentagon Childrens Table" --set ComboBox1=15 --set ComboBox7=1 --record)
check "set gussetOuterHoleRadius" 0.75 "$(field gussetOuterHoleRadius <<<"$out")"
check "set supportGussetHole1" 0.081 "$(field supportGussetHole1 <<<"$out")"

out=$("$plan" --client 800x600 --set "Edit9= 4 " --record)
check "set keeps blanks" 0.3958333333333333 "$(field seatToTable <<<"$out")"
check "client width" 800 "$(field layoutWidth <<<"$out")"

err=$("$plan" --set Edit9=four --record 2>&1 >/dev/null)
check "conversion exit" 1 $?
check "conversion message" "'four' is not a valid floating point value." "$err"
out=$("$plan" --set Edit9=four --record 2>/dev/null)
check "partial record keeps earlier fields" 1.4583333333333335 "$(field seatHeight <<<"$out")"
check "partial record leaves later fields" 0 "$(field seatToTable <<<"$out")"

err=$("$plan" --set ComboBox1=0 --record 2>&1 >/dev/null)
check "arithmetic message" "Floating point division by zero." "$err"

err=$("$plan" --bogus 2>&1)
check "unknown option exit" 2 $?
check "unknown option names it" "tavolux-plan: unknown option '--bogus'" "$(head -1 <<<"$err")"
err=$("$plan" --set Edit21=3 2>&1)
check "unknown control exit" 2 $?
check "unknown control names it" "tavolux-plan: unknown control 'Edit21'" "$(head -1 <<<"$err")"
# A lumber box picked by --set writes its width, as the panel does; a width
# set after it leaves the box naming that width's size, or "custom".
lumber_dir=$(mktemp -d)
"$plan" --preset "8 Side Octagon Adult Table" --set "ComboBox5=2 X 6" --set Edit17=3.5 \
  --set Edit15=6.1 --save-design "$lumber_dir/lumber.tavolux"
check "lumber pick exit" 0 $?
lumber=$(python3 -c 'import json,sys; p=json.load(open(sys.argv[1]))["panel"]; print(p["ComboBox5"], p["Edit16"], p["ComboBox6"], p["ComboBox4"])' "$lumber_dir/lumber.tavolux")
rm -rf "$lumber_dir"
check "lumber boxes agree with their widths" "2 X 6 5.50 2 X 4 custom" "$lumber"
"$plan" --preset "Square Table" >/dev/null 2>&1
check "unknown preset exit" 2 $?
"$plan" --help | grep -q -- '--record'
check "help" 0 $?
check "version" "tavolux-plan 4.2.0" "$("$plan" --version)"

out=$("$plan" --length 1.9428)
check "length texts" "1'- 11  5/16\"|23  5/16\"|592 mm " "$(paste -sd'|' <<<"$out")"
out=$("$plan" --length -0.5 --metric)
check "metric length texts" "-152 mm |-152 mm |-152 mm " "$(paste -sd'|' <<<"$out")"

finish "plan cli"
