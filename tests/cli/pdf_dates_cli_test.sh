#!/usr/bin/env bash
# Every PDF tavolux-plan writes (--print, --book, --view 3d) is the same bytes
# in every run and in a batch: dated with the plans' day (--date, else
# today), whatever the clock and the time zone say, with its fonts embedded
# in one order.
set -u
plan=$(realpath "${TAVOLUX_PLAN:?}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/checks.sh"

cd "$work" || exit 1
design=(--preset "8 Side Octagon Adult Table" --date 2026-01-02)
outputs=(--print page.pdf --book book.pdf --view 3d view.pdf)
# Each run starts Qt afresh, with its own hash seed and clock; the zones put
# the day and the hour elsewhere.
for run in 1 2 3 4; do
  zones=(UTC America/Los_Angeles Asia/Tokyo Pacific/Kiritimati)
  mkdir "run$run"
  (cd "run$run" && TZ=${zones[run - 1]} "$plan" "${design[@]}" "${outputs[@]}" 2>/dev/null)
  check "run $run exit" 0 $?
done
for file in page.pdf book.pdf view.pdf; do
  for run in 2 3 4; do
    cmp -s "run1/$file" "run$run/$file"
    check "$file of run $run equals run 1" 0 $?
  done
  check "$file dated by --date" "Fri Jan  2 00:00:00 2026" \
    "$(pdfinfo "run1/$file" 2>/dev/null | sed -n 's/^CreationDate: *\(.*2026\).*/\1/p')"
  check "$file read without complaint" "" "$(pdfinfo "run1/$file" 2>&1 >/dev/null)"
done
check "book text" 1 "$(pdftotext run1/book.pdf - 2>/dev/null | grep -c -m1 'Friday, January 2, 2026')"

# A batch writes each line's PDFs byte for byte as the line run alone.
mkdir batch
printf '%s\n' "--preset '8 Side Octagon Adult Table' --date 2026-01-02 --print page.pdf --book book.pdf" \
  "--preset 'Pentagon Adult Table' --date 2026-01-02 --print pentagon.pdf" >batch/lines.txt
(cd batch && "$plan" --batch lines.txt --jobs 2 2>/dev/null)
check "batch exit" 0 $?
mkdir alone
(cd alone && "$plan" --preset 'Pentagon Adult Table' --date 2026-01-02 --print pentagon.pdf 2>/dev/null)
for file in page.pdf book.pdf; do
  cmp -s "run1/$file" "batch/$file"
  check "batch $file equals the single run" 0 $?
done
cmp -s alone/pentagon.pdf batch/pentagon.pdf
check "batch pentagon.pdf equals the single run" 0 $?

# Without --date the PDF carries today, the day the sheet names.
"$plan" --preset "Pentagon Adult Table" --print today.pdf 2>/dev/null
check "dated today" 1 "$(grep -ac "/CreationDate (D:$(date +%Y%m%d))" today.pdf)"

# A year before 1 is refused as a usage error; it was taken as no --date at
# all, so the plans were dated today and the run called a success.
for bad in 0000-01-01 -001-01-01; do
  "$plan" --date "$bad" --print bad.pdf 2>err.txt
  check "--date $bad refused" 2 $?
  check "--date $bad named" "tavolux-plan: --date needs a date as YYYY-MM-DD, got '$bad'" \
    "$(head -1 err.txt)"
done
check "nothing written for a refused date" "" "$(ls bad.pdf 2>/dev/null)"

finish "PDF dates"
