#!/usr/bin/env bash
# Installs the build into a scratch prefix and reads the desktop entry and the
# design file type back with the desktop's own tools: desktop-file-validate,
# update-mime-database, and the MIME cache it writes (by name and by content).
#   packaging/desktop_integration_test.sh BUILD-DIR
set -euo pipefail
source "$(dirname "$0")/../tests/lib/checks.sh"
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop="$prefix/share/applications/tavolux.desktop"
check "desktop entry is valid" "" "$(desktop-file-validate "$desktop" 2>&1)"
check "desktop entry opens design files" "MimeType=application/x-tavolux-design;" \
  "$(grep '^MimeType=' "$desktop")"
check "desktop entry passes the file" "Exec=tavolux %f" "$(grep '^Exec=' "$desktop")"

XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
check "type known by name" "50:application/x-tavolux-design:*.tavolux" \
  "$(grep 'x-tavolux-design' "$prefix/share/mime/globs2")"
check "type is JSON" "application/x-tavolux-design application/json" \
  "$(grep 'x-tavolux-design' "$prefix/share/mime/subclasses")"
check "type known by content" "1" \
  "$(grep -ac 'x-tavolux-design' "$prefix/share/mime/magic")"
check "type has its comment" "1" \
  "$(grep -c '<comment>Tavolux table design</comment>' \
     "$prefix/share/mime/application/x-tavolux-design.xml")"
finish "desktop integration"
