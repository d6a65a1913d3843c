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
# A lumber box takes a nominal size, "custom", or a section of the region's
# lumber (which writes that section's width); anything else is refused
# naming the control and its choices, in the run's language.
while IFS='|' read -r args expected; do
  read -ra words <<<"$args"
  status=0
  message=$("$plan" "${words[@]//_/ }" --materials - 2>&1 >/dev/null) || status=$?
  check "lumber box: $args" "$expected" "$status $(head -1 <<<"$message")"
done <<'CASES'
--set ComboBox2=2_X_13|2 tavolux-plan: --set ComboBox2 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '2 X 13'
--set ComboBox5=2_x_6|2 tavolux-plan: --set ComboBox5 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '2 x 6'
--language fr --set ComboBox6=pin|2 tavolux-plan: --set ComboBox6 attend une section nominale de « 2 X 2 » à « 2 X 12 » ou « custom », reçu 'pin'
--set ComboBox4=45_x_95|2 tavolux-plan: --set ComboBox4 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '45 x 95'
--region uk --set ComboBox4=45_x_95|2 tavolux-plan: --set ComboBox4 needs a nominal size "2 X 2" to "2 X 12", a section of the region's lumber ("47 x 75", "47 x 100", "47 x 150", "47 x 200", "47 x 225", "32 x 150") or "custom", got '45 x 95'
--set ComboBox3=custom|0 
--region de --set ComboBox4=45_x_95|0 
CASES
while IFS='|' read -r units expected; do
  "$plan" --region de --input "$units" --set "ComboBox5=45 x 145" --save-design "$work/s.tavolux"
  check "a section picked writes its width ($units)" "$expected" \
    "$(grep -E '"(ComboBox5|Edit16)"' "$work/s.tavolux" | tr -d ' \n')"
done <<'CASES'
in|"ComboBox5":"45x145","Edit16":"5.708661417322835",
mm|"ComboBox5":"45x145","Edit16":"145",
CASES
finish "regions"
