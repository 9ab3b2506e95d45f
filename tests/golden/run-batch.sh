#!/usr/bin/env bash
# Runs a command once on several inputs and once per input, in a folder, and
# checks that the one run prints exactly what the separate runs print one
# after the other, and fails (exit status 1) exactly when one of them fails.
#   run-batch.sh WORKDIR COMMAND [ARGS...] -- INPUT...
set -u
workdir=$1
shift
command=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  command+=("$1")
  shift
done
shift
cd "$workdir" || exit 1

# Each output is read with its status behind it, so that command
# substitution keeps its trailing line ends.
output=$("${command[@]}" "$@"; echo "status $?")
batch_status=${output##*status }
batch=${output%status *}

separate=
failed=0
for input in "$@"; do
  output=$("${command[@]}" "$input"; echo "status $?")
  [ "${output##*status }" -ne 0 ] && failed=1
  separate+=${output%status *}
done

if [ "$batch_status" -ne "$failed" ]; then
  echo "exit status $batch_status, expected $failed from the separate runs: ${command[*]} $*" >&2
  exit 1
fi
if [ "$batch" != "$separate" ]; then
  echo "one run differs from the separate runs: ${command[*]} $*" >&2
  diff <(printf '%s' "$separate") <(printf '%s' "$batch") | head -20 >&2
  exit 1
fi
