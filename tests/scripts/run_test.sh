#!/usr/bin/env bash
# run_test.sh <run script>: a name that is no program's is reported with the programs, before anything is built.
set -uo pipefail
run=$1
output=$("$run" magnilen page.g4 2>&1)
code=$?
fail() {
  echo "FAILED: $*" >&2
  echo "$output" >&2
  exit 1
}
((code == 2)) || fail "exit code $code instead of 2"
[[ $output == "./run: there is no program named magnilen. The programs are:"* ]] || fail 'no message'
for program in folio magnilens plateshow calspack; do
  grep -qw "$program" <<<"$output" || fail "$program is not listed"
done
