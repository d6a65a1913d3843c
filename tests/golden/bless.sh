#!/usr/bin/env bash
# Rewrites the golden traces and records from the given tavolux-plan (default
# build/src/app/tavolux-plan). Run it only when a drawing is meant to change,
# and read the diff before committing it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
plan=$(realpath "${1:-$here/../../build/src/app/tavolux-plan}")
source "$here/golden_run.sh"
export QT_QPA_PLATFORM=offscreen
golden_each "$plan" "$here" >/dev/null
git -C "$here" status --short -- .
