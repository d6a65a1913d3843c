# Shared by the shell tests: `check NAME EXPECTED ACTUAL` counts a pass or
# prints the difference; `finish TITLE` prints the tally and sets the exit
# status.  Source it after `set -u`.
passed=0 failed=0

check() {
  if [[ "$2" == "$3" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
  fi
}

finish() {
  echo "$1: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
