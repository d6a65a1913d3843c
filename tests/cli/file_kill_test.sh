#!/usr/bin/env bash
# kill -9 at random moments while --sheet and --print replace an existing
# file: every time the file is the complete old one or the complete new one,
# and no draft or temporary file is left anywhere, but for the one moment
# the writer cannot guard against kill -9: between naming the complete new
# file with a draft name and renaming it over the target, which leaves that
# draft, the whole new file, beside the target (counted and shown).
# TAVOLUX_KILL_TRIES sets the number of tries (default 30).
set -u
plan=${TAVOLUX_PLAN:?}
tries=${TAVOLUX_KILL_TRIES:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/checks.sh"

old=(--preset "6 Side Hexagon Adult Table" --id "Old")
new=(--preset "8 Side Octagon Adult Table" --id "New")
mkdir "$work/out" "$work/tmp" "$work/ref" "$work/runtime"
chmod 700 "$work/runtime"
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
# Qt's hash order, and with it the order of a PDF's font tables, is fixed so
# that two runs make the same document.
export QT_HASH_SEED=0
"$plan" "${old[@]}" --sheet "$work/ref/old.bmp" --print "$work/ref/old.pdf" 2>/dev/null
"$plan" "${new[@]}" --sheet "$work/ref/new.bmp" --print "$work/ref/new.pdf" 2>/dev/null

# A PDF carries the second it was made: documents are compared without it.
same_document() { cmp -s <(grep -av '^/CreationDate' "$1") <(grep -av '^/CreationDate' "$2"); }

now_us() { echo $(($(date +%s%N) / 1000)); }
start=$(now_us)
"$plan" "${new[@]}" --sheet "$work/ref/timed.bmp" --print "$work/ref/timed.pdf" 2>/dev/null
# Kill moments spread over a run and a quarter, so some runs finish.
span=$(((($(now_us) - start) * 5 / 4) + 1))

killed=0 finished=0 kept=0 replaced=0 wrong=0 stray=0 between=0
for ((try = 0; try < tries; try++)); do
  kind=sheet ext=bmp
  ((try % 2)) && kind=print ext=pdf
  target="$work/out/plan.$ext"
  find "$work/out" -mindepth 1 -delete && cp "$work/ref/old.$ext" "$target"
  "$plan" "${new[@]}" --$kind "$target" 2>/dev/null &
  run=$!
  delay=$((RANDOM * 32768 + RANDOM))
  sleep "$(printf '%d.%06d' 0 $((delay % span % 1000000)))"
  if kill -9 "$run" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$run" 2>/dev/null
  if same_document "$target" "$work/ref/old.$ext"; then
    kept=$((kept + 1))
  elif same_document "$target" "$work/ref/new.$ext"; then
    replaced=$((replaced + 1))
  else
    wrong=$((wrong + 1))
    echo "try $try ($kind): the file is neither the old nor the new one"
  fi
  for draft in "$work/out"/.plan."$ext".*.part; do
    [[ -e $draft ]] && same_document "$draft" "$work/ref/new.$ext" || continue
    between=$((between + 1))
    echo "try $try ($kind): killed between naming and renaming: $(basename "$draft") is the whole new file"
    rm -f "$draft"
  done
  leftovers=$(ls -A "$work/out" "$work/tmp" | grep -cv -e '^$' -e ':$' -e "^plan.$ext\$")
  if ((leftovers)); then
    stray=$((stray + 1))
    echo "try $try ($kind): left behind: $(ls -A "$work/out" "$work/tmp" | tr '\n' ' ')"
    find "$work/tmp" -mindepth 1 -delete
  fi
done
echo "kill test: $tries tries, $killed killed while running, $finished finished first;" \
  "$kept kept the old file, $replaced have the new one, $between killed between naming and renaming"
check "every file whole" 0 "$wrong"
check "nothing left behind" 0 "$stray"
finish "kill during writes"
