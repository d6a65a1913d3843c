#!/usr/bin/env bash
# Every golden design's traces and record, drawn now, equal the checked-in
# ones byte for byte. A difference prints its first lines; tests/golden/bless.sh
# re-blesses on purpose.
set -u
plan=${TAVOLUX_PLAN:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/checks.sh"
source "$here/golden_run.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for name in $(golden_each "$plan" "$out"); do
  for kind in trace record; do
    if cmp -s "$here/$name.$kind" "$out/$name.$kind"; then
      check "$name.$kind" same same
    else
      check "$name.$kind" same differs
      diff "$here/$name.$kind" "$out/$name.$kind" | head -8
    fi
  done
done
finish "golden traces"
