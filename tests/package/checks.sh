# The tally the package tests keep of their checks, sourced by each of them:
#
#   source "$(dirname "$0")/checks.sh"
#
#   fail WORDS...   counts a failed check and says which on standard error
#   finish          ends the test: 1 when any check failed, else 0
# shellcheck shell=bash

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
