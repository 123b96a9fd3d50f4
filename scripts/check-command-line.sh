#!/usr/bin/env bash
# check-command-line.sh <program> <name> <usage word, a regular expression> [<argument>...]
# The program answers --help and --version in a terminal without a display and opens no window:
# --help prints its usage ("<usage word>: <name> ...", listing --version and MM_SHARED_DIR) on standard
# output, --version "<name> (Multiply Meadow) <version>", each with exit status 0 and nothing on standard
# error; an option it does not take gives one line on standard error and exit status 2. The arguments
# come before each option (e.g. --language=af).
set -uo pipefail
program=$1 name=$2 usage=$3
shift 3
fail=0
problem() {
  echo "FAIL: $name $*" >&2
  fail=1
}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$out" 2>"$err"
}

run "$@" --help
rc=$?
[ $rc -eq 0 ] || problem "--help: exit status $rc"
[ -s "$err" ] && problem "--help wrote on standard error: $(cat "$err")"
head -n 1 "$out" | grep -Eq "^$usage: $name " || problem "--help does not start with \"$usage: $name\": $(head -n 1 "$out")"
grep -q -- "--version" "$out" || problem "--help does not list --version"
grep -q "MM_SHARED_DIR" "$out" || problem "--help does not list MM_SHARED_DIR"

run "$@" --version
rc=$?
[ $rc -eq 0 ] || problem "--version: exit status $rc"
[ -s "$err" ] && problem "--version wrote on standard error: $(cat "$err")"
head -n 1 "$out" | grep -Eq "^$name \(Multiply Meadow\) [0-9]+(\.[0-9]+)+$" ||
  problem "--version says: $(head -n 1 "$out")"

run "$@" --no-such-option
rc=$?
[ $rc -eq 2 ] || problem "--no-such-option: exit status $rc instead of 2"
[ -s "$out" ] && problem "--no-such-option wrote on standard output: $(cat "$out")"
[ "$(wc -l <"$err")" -eq 1 ] && grep -q -- "--no-such-option" "$err" ||
  problem "--no-such-option: not one line naming the option: $(cat "$err")"
exit $fail
