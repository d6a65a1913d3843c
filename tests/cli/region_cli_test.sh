#!/usr/bin/env bash
# tavolux-plan --region and --catalogue as a user gives them: the region's
# sections, prices in its currency and its volume measure in the buy list,
# the default stock unchanged, and a user's catalogue checked by line and
# column.
set -euo pipefail
source "$(dirname "$0")/../lib/checks.sh"
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
octagon="8 Side Octagon Adult Table"

check "--region us is the default stock" \
  "$("$plan" --preset "$octagon" --materials - | sed 's/ optimal$//')" \
  "$("$plan" --preset "$octagon" --region us --materials - | sed 's/ USD//g; s/ optimal$//')"
de=$("$plan" --preset "$octagon" --region de --metric --materials -)
check "German sections" "yes" "$(grep -q 'cut from 45 x 195' <<<"$de" && echo yes)"
check "euro prices" "yes" "$(grep -qE '^  Total: .*price [0-9.]+ EUR' <<<"$de" && echo yes)"
check "cubic metres, no board feet" "1 0" \
  "$(grep -c '^  Cubic metres' <<<"$de") $(grep -c 'board f' <<<"$de" || true)"
check "kilograms, the region's species and square metres" "yes" \
  "$(grep -qE 'weight [0-9.]+ kg \(C24\), plywood [0-9.]+ m²' <<<"$de" && echo yes)"
# The boards bought are the catalogue's lengths (3.0 to 6.0 m in 500 mm steps),
# to the millimetre: a 6 m board is 6,000 mm.
lengths=$(grep -oE '^    [0-9,]+ mm  board' <<<"$de" | grep -oE '[0-9,]+ mm' | sort -u)
check "German boards bought" "yes" "$(grep -q '6,000 mm' <<<"$lengths" && echo yes)"
check "no board between the catalogue's lengths" "" \
  "$(grep -vE '^[3-6],[05]00 mm$' <<<"$lengths")"
check "JSON names the currency" '"currency":"GBP"' \
  "$("$plan" --preset "$octagon" --region uk --materials "$work/m.json" && grep -o '"currency":"GBP"' "$work/m.json")"
ca=$("$plan" --preset "$octagon" --region Canada --materials -)
check "board feet in Canada" "1" "$(grep -c '^  Board feet' <<<"$ca")"

status=0
message=$("$plan" --region mars --materials - 2>&1) || status=$?
check "unknown region" "2 tavolux-plan: unknown region 'mars' (us, ca, uk, de, au)" \
  "$status $(head -1 <<<"$message")"

printf '%s\n' '# Joe'"'"'s yard, prices of May' 'catalogue,joe,Joe'"'"'s yard' 'currency,EUR' \
  'section,45 x 95,45,95' 'stock,45 x 95,3000,6.50' 'stock,45 x 95,4000,8.90' >"$work/yard.csv"
yard=$("$plan" --preset "$octagon" --catalogue "$work/yard.csv" --materials -)
check "a user's catalogue" "3" "$(grep -c 'cut from 45 x 95: .* m³, price [0-9.]* EUR$' <<<"$yard")"
printf 'catalogue,joe,Joe\ncurrency,EUR\nsection,45 x 95,45,95\nstock,45 x 95,3 m,6.50\n' >"$work/bad.csv"
status=0
message=$("$plan" --catalogue "$work/bad.csv" --materials - 2>&1) || status=$?
check "a mistake names the line and the column" \
  "2 tavolux-plan: --catalogue '$work/bad.csv': line 4, column 15: the length '3 m' is not a number" \
  "$status $(head -1 <<<"$message")"
status=0
"$plan" --catalogue "$work/none.csv" --materials - >/dev/null 2>&1 || status=$?
check "a missing catalogue" "2" "$status"
finish "regions"
