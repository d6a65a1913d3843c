#!/usr/bin/env bash
# tavolux-plan as a new user meets it: the usage texts and their exit codes,
# the preset list, messages that show control characters escaped, a broken
# display, and the Design command's rules (side counts, a changed preset).
set -u
plan=${TAVOLUX_PLAN:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/checks.sh"

# Standard error of a run without Qt's own notes about the environment
# (XDG_RUNTIME_DIR unset); the run's exit status is kept.
without_qt_notes() {
  local status
  "$@" 2>"$work/err" >/dev/null
  status=$?
  grep -v '^QStandardPaths: ' "$work/err"
  return $status
}

# No options: the short usage on standard error, exit 2.
err=$("$plan" 2>&1 >/dev/null)
check "no options exit" 2 $?
check "no options short usage" 1 "$(grep -c '^usage: tavolux-plan' <<<"$err")"
check "no options points to --help" 1 "$(grep -c -- '--help' <<<"$err")"
# The short usage lists every output, each as --help names it.
for option in --record --save-design --length --gif --sheet --print --book --dxf --view --model \
  --trace --materials --strength --batch --list-presets --version; do
  check "short usage lists $option" 1 "$(grep -cE -- "[ ,]$option( |,|$)" <<<"$err")"
done
help=$("$plan" --help)
for option in $(grep -oE -- '--[a-z-]+' <<<"$(sed -n '2,/^try/p' <<<"$err")" | sort -u); do
  check "short usage option in --help: $option" 1 "$(grep -cE -- "^  $option( |$)" <<<"$help")"
done

# A usage error: one line naming it, then the pointer to --help.
for args in "--bogus" "--sheet a.bmp --sheet b.bmp" "--trace a --trace b" "--preset"; do
  read -ra words <<<"$args"
  err=$("$plan" "${words[@]}" 2>&1 >/dev/null)
  check "usage error exit: $args" 2 $?
  check "usage error lines: $args" 2 "$(wc -l <<<"$err" | tr -d ' ')"
  check "usage error points to --help: $args" "try 'tavolux-plan --help'" "$(tail -1 <<<"$err")"
done
check "repeated option named" "tavolux-plan: --sheet is given more than once" \
  "$("$plan" --sheet a.bmp --sheet b.bmp 2>&1 | head -1)"

# A page or window image is refused, before anything is drawn, beyond the
# pixels of a 600 dpi A3 page; that page itself is accepted.
for args in "--page 20000x20000|--page 20000x20000 has 400,000,000 printer pixels" \
  "--client 9000x9000|--client 9000x9000 has 81,000,000 pixels"; do
  option=${args%%|*}
  err=$("$plan" --print "$work/big.png" $option 2>&1 >/dev/null)
  check "too many pixels exit: $option" 2 $?
  check "too many pixels named: $option" \
    "tavolux-plan: ${args#*|}, more than the 70,000,000 an image may have" "$(head -1 <<<"$err")"
done
check "no page written" 1 "$([[ -e $work/big.png ]] || echo 1)"
check "A3 at 600 dpi fits" 0 "$("$plan" --page 7016x9921 --length 1 >/dev/null 2>&1; echo $?)"

# A refused design is said once, however many outputs want it.
err=$(without_qt_notes "$plan" --set ComboBox1=15 --set ComboBox7=1 --set ComboBox8=1 \
  --record --sheet "$work/r.bmp" --materials - --strength -)
check "refused design exit" 1 $?
check "refused design said once" 1 "$(grep -c . <<<"$err")"

# The presets, listed and offered when a name matches none.
out=$("$plan" --list-presets)
check "list presets exit" 0 $?
check "list presets count" 8 "$(wc -l <<<"$out" | tr -d ' ')"
check "list presets first" "5 Side Pentagon Adult Table" "$(head -1 <<<"$out")"
err=$("$plan" --preset "Square Table" --record 2>&1 >/dev/null)
check "unknown preset exit" 2 $?
check "unknown preset lists them" "$out" "$(tail -8 <<<"$err")"

# --help maps every control to its row and unit.
help=$("$plan" --help)
check "help control rows" 23 "$(grep -cE '^  (ComboBox[178]|Edit[0-9]+): ' <<<"$help")"
check "help table height" 1 "$(grep -c '^  Edit3: table height, feet$' <<<"$help")"

# Control characters of a panel text or a path reach standard error escaped.
err=$("$plan" --set $'Edit3=\e[31mred' --record 2>&1 >/dev/null)
check "escaped panel text" "'\\x1B[31mred' is not a valid floating point value." "$err"
err=$(without_qt_notes "$plan" --id 1 --sheet "$work/"$'no\nsuch\tfolder/x.bmp')
check "escaped path" 1 "$(grep -c 'cannot write .*/no\\nsuch\\tfolder/x.bmp: ' <<<"$err")"
check "escaped path one line" 1 "$(grep -c . <<<"$err")"

# A display that does not exist: tavolux-plan draws offscreen all the same.
DISPLAY=:97 WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb "$plan" --view layout "$work/v.png" 2>/dev/null
check "broken display view exit" 0 $?
check "broken display view drawn" "PNG 1000x681" "$(identify -format '%m %wx%h' "$work/v.png")"

# The side rule of the Design command, for every drawing output: the count
# is corrected with the window's message and the drawing goes on.
for kind in "--sheet $work/s.bmp" "--print $work/p.pdf" "--view layout $work/l.png"; do
  read -ra words <<<"$kind"
  err=$(without_qt_notes "$plan" --set ComboBox1=16 --id 1 "${words[@]}" --trace "$work/t.txt")
  check "16 sides exit: ${words[0]}" 0 $?
  check "16 sides message: ${words[0]}" \
    "Sorry! You selected 16 sides but this program has a maximum 15 side limit." "$err"
  check "16 sides drawn as 15: ${words[0]}" 0 "$(grep -c -- "-5'- 5" "$work/t.txt")"
done
err=$(without_qt_notes "$plan" --set ComboBox1=2 --id 1 --sheet "$work/s.bmp" --trace "$work/t.txt")
check "2 sides message" "Sorry! You selected 2 sides but this program has a minimum 3 side limit." \
  "$err"
"$plan" --set ComboBox1=3 --id 1 --sheet "$work/s3.bmp" --trace "$work/t3.txt" 2>/dev/null
check "2 sides drawn as 3" "$(cat "$work/t3.txt")" "$(cat "$work/t.txt")"
err=$("$plan" --set ComboBox1=16 --record 2>&1 >/dev/null)
check "record stays the plain record" "" "$err"

# A panel change after a preset makes the design custom, as in the window.
"$plan" --preset "8 Side Octagon Adult Table" --set ComboBox1=3 --sheet "$work/c.bmp" \
  --trace "$work/c.txt" 2>/dev/null
check "changed preset title" 1 "$(grep -c '^text 30 42 "3 Side Patio Table"$' "$work/c.txt")"
check "changed preset id" 1 \
  "$(grep -cE '^text 20 15 "Custom Design Patio Table [0-9]+     ' "$work/c.txt")"
check "changed preset notice" 1 "$(grep -c 'Custom design: for the owner' "$work/c.txt")"
"$plan" --preset "8 Side Octagon Adult Table" --sheet "$work/o.bmp" --trace "$work/o.txt" 2>/dev/null
check "unchanged preset title" 1 "$(grep -c '^text 30 42 "8 Side Octagon Adult Table"$' "$work/o.txt")"

# --language with no translation says which language it uses instead; the
# run goes on.
err=$(LANG=C LC_ALL= LANGUAGE= without_qt_notes "$plan" --language xx --record)
check "unshipped language exit" 0 $?
check "unshipped language said" 'tavolux-plan: no translation for "xx"; using English' "$err"
err=$(LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= without_qt_notes "$plan" --language it --record)
check "unshipped language falls back to the locale's" \
  'tavolux-plan: no translation for "it"; using German' "$err"
check "shipped language silent" "" "$(LANG=C without_qt_notes "$plan" --language fr --record)"

# --help in the language of the locale or of --language; English as before
# with either asking for it.
check "help in the locale's language" "Aufruf: tavolux-plan [Optionen]" \
  "$(LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$plan" --help | head -1)"
check "help in the chosen language" "uso: tavolux-plan [opciones]" \
  "$(LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$plan" --language es --help | head -1)"
check "help in English when chosen" "$(LANG=C LC_ALL= LANGUAGE= "$plan" --help)" \
  "$(LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$plan" --language en --help)"

finish "plan usage"
