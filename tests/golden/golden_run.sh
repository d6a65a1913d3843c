# Shared by bless.sh and golden_test.sh: `golden_outputs PLAN NAME OPTIONS DIR`
# writes DIR/NAME.trace (every view, the sheet and the printed page) and
# DIR/NAME.record for one golden design, dated as the golden files were made.
golden_outputs() {
  local plan=$1 name=$2 options=$3 dir=$4 work
  work=$(mktemp -d)
  eval "set -- $options --date 2026-12-22"
  "$plan" "$@" --view layout "$work/v.png" --view support "$work/v.png" \
    --view seat "$work/v.png" --view tabletop "$work/v.png" --view gusset "$work/v.png" \
    --sheet "$work/s.bmp" --print "$work/p.pdf" --trace "$dir/$name.trace" 2>/dev/null
  "$plan" "$@" --record >"$dir/$name.record" 2>/dev/null
  rm -rf "$work"
}

# Calls `golden_outputs` for every design of designs.txt.
golden_each() {
  local plan=$1 dir=$2 name options
  while read -r name options; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    golden_outputs "$plan" "$name" "$options" "$dir"
    echo "$name"
  done <"$(dirname "${BASH_SOURCE[0]}")/designs.txt"
}
