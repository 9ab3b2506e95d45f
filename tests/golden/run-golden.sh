#!/usr/bin/env bash
# Runs a command in a folder and compares its standard output, byte for byte
# (CR LF included), with an expected file.
#   run-golden.sh WORKDIR EXPECTED EXPECTED_STATUS ACTUAL COMMAND [ARGS...]
# The output is kept in ACTUAL when it differs. With UPDATE_GOLDEN=1 in the
# environment the output becomes the new expectation instead.
set -u
workdir=$1 expected=$2 expected_status=$3 actual=$4
shift 4

mkdir -p "$(dirname "$actual")"
(cd "$workdir" && "$@") > "$actual"
status=$?

if [ "${UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$actual" "$expected"
  exit 0
fi
if [ "$status" -ne "$expected_status" ]; then
  echo "exit status $status, expected $expected_status: $*" >&2
  exit 1
fi
if [ ! -f "$expected" ]; then
  echo "missing expected output $expected" >&2
  exit 1
fi
if ! cmp -s "$actual" "$expected"; then
  echo "output differs from $expected; see $actual" >&2
  diff <(od -c "$expected") <(od -c "$actual") | head -20 >&2
  exit 1
fi
rm -f "$actual"
