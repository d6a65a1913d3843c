#!/usr/bin/env bash
# Where tavolux-plan's outputs go: a regular file is replaced whole, a link
# is followed to its target, standard output ("-"), devices and FIFOs are
# written as they are, a folder is refused, and a full disk says so and
# keeps the old file.
set -u
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
small=""
cleanup() {
  [[ -n "$small" ]] && umount "$small" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../lib/checks.sh"

# The program's own messages, without the platform's notes.
messages() { grep '^tavolux-plan:'; }

octagon=(--preset "8 Side Octagon Adult Table" --id "Kept")
"$plan" "${octagon[@]}" --sheet "$work/plan.bmp" 2>/dev/null
check "reference sheet" "BMP3 681x941" "$(identify -format '%m %wx%h' "$work/plan.bmp")"

# Nothing beside the outputs: no draft of any write is left behind.
leftovers() { find "$1" -name '.*.part' | wc -l; }

# A character device stays the device.
"$plan" --gif "$work/plan.bmp" /dev/null 2>/dev/null
check "gif to /dev/null exit" 0 $?
check "/dev/null stays a character device" "character special file" "$(stat -c %F /dev/null)"
"$plan" "${octagon[@]}" --sheet /dev/null 2>/dev/null
check "sheet to /dev/null exit" 0 $?
check "/dev/null still a character device" "character special file" "$(stat -c %F /dev/null)"

# Standard output: "-", /dev/stdout and a pipe, each of the kind the option
# writes when the name has no extension.
"$plan" "${octagon[@]}" --sheet - >"$work/stdout.bmp" 2>/dev/null
check "sheet to -" "0 same" "$? $(cmp -s "$work/plan.bmp" "$work/stdout.bmp" && echo same)"
"$plan" "${octagon[@]}" --sheet /dev/stdout 2>/dev/null | cat >"$work/piped.bmp"
check "sheet to /dev/stdout in a pipe" same "$(cmp -s "$work/plan.bmp" "$work/piped.bmp" && echo same)"
"$plan" "${octagon[@]}" --print - 2>/dev/null | cat >"$work/stdout.pdf"
check "print to -" "Pages: 1" "$(pdfinfo "$work/stdout.pdf" 2>/dev/null | grep -E '^Pages:' | tr -s ' ')"
"$plan" "${octagon[@]}" --view layout - >"$work/view.out" 2>/dev/null
check "view to -" "PNG 1000x681" "$(identify -format '%m %wx%h' "$work/view.out")"
"$plan" "${octagon[@]}" --sheet "$work/t.bmp" --trace - >"$work/trace.out" 2>/dev/null
check "trace to -" "drawing sheet 681 941" "$(head -1 "$work/trace.out")"

# A FIFO read by another program; without an extension it gets the sheet's
# bitmap.
mkfifo "$work/sheet-pipe"
cat "$work/sheet-pipe" >"$work/from-fifo.bmp" &
reader=$!
"$plan" "${octagon[@]}" --sheet "$work/sheet-pipe" 2>/dev/null
status=$?
check "sheet to a fifo exit" 0 "$status"
# A run that failed before opening the FIFO leaves its reader waiting for a
# writer for ever: end the reader then, so that the failure is told, not hung.
[ "$status" -eq 0 ] || kill "$reader" 2>/dev/null
wait "$reader"
check "fifo reader got the sheet" same "$(cmp -s "$work/plan.bmp" "$work/from-fifo.bmp" && echo same)"
check "fifo stays a fifo" "fifo" "$(stat -c %F "$work/sheet-pipe")"

# A folder is refused, named, and left as it was.
mkdir "$work/folder.bmp"
err=$("$plan" "${octagon[@]}" --sheet "$work/folder.bmp" 2>&1 >/dev/null | messages; exit "${PIPESTATUS[0]}")
check "folder exit" 1 $?
check "folder refused" "tavolux-plan: cannot write $work/folder.bmp: Is a directory" "$err"
check "folder kept" "directory " "$(stat -c %F "$work/folder.bmp") $(ls -A "$work/folder.bmp")"

# A link is followed: the link stays a link, its target gets the new sheet.
mkdir "$work/real"
echo "old sheet" >"$work/real/target.bmp"
ln -s real/target.bmp "$work/link.bmp"
"$plan" "${octagon[@]}" --sheet "$work/link.bmp" 2>/dev/null
check "link exit" 0 $?
check "link stays a link" "symbolic link" "$(stat -c %F "$work/link.bmp")"
check "link target replaced" same "$(cmp -s "$work/plan.bmp" "$work/real/target.bmp" && echo same)"
check "no draft beside the target" 0 "$(leftovers "$work/real")"

# A full device, and a full file system: the system's reason, the old file kept.
err=$("$plan" "${octagon[@]}" --sheet /dev/full 2>&1 >/dev/null | messages; exit "${PIPESTATUS[0]}")
check "full device" "1 tavolux-plan: cannot write /dev/full: No space left on device" "$? $err"
if [[ $(id -u) -eq 0 ]] && mkdir "$work/small" && mount -t tmpfs -o size=1m tmpfs "$work/small" 2>/dev/null; then
  small="$work/small"
  echo "old sheet" >"$small/plan.bmp"
  echo "old page" >"$small/plan.pdf"
  # Full but for a few blocks: less than the smallest output, a page.
  head -c "$(($(df --output=avail -B1 "$small" | tail -1) - 8192))" /dev/zero >"$small/filler"
  for target in sheet print; do
    file="$small/plan.bmp"
    [[ $target == print ]] && file="$small/plan.pdf"
    err=$("$plan" "${octagon[@]}" --$target "$file" 2>&1 >/dev/null | messages; exit "${PIPESTATUS[0]}")
    check "full disk $target" "1 tavolux-plan: cannot write $file: No space left on device" "$? $err"
  done
  check "full disk keeps the old files" "old sheet|old page" \
    "$(head -c 20 "$small/plan.bmp")|$(head -c 20 "$small/plan.pdf")"
  check "full disk leaves no draft" 0 "$(leftovers "$small")"
else
  echo "SKIP full file system: mounting a small tmpfs needs root (the /dev/full check above ran)"
fi

check "no drafts anywhere" 0 "$(leftovers "$work")"
finish "file outputs"
