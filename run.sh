#!/usr/bin/env bash
# Installs what is missing, builds, generates the sample data directory when
# it is missing or older than the tool that writes it, and starts the editor
# on it. Extra arguments go to the editor (for example a scenario file).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh $(grep -v '^#' scripts/packages.txt)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target scenario-tool scenario-editor

tool=build/tools/scenario-tool/scenario-tool
data=build/sample-data
if [ ! -f "$data/.complete" ] || [ "$tool" -nt "$data/.complete" ]; then
  # Written beside the old copy and swapped in, so that a stopped run never
  # leaves half a directory behind.
  rm -rf "$data.new"
  "$tool" make-sample-data "$data.new"
  touch "$data.new/.complete"
  rm -rf "$data"
  mv "$data.new" "$data"
fi

exec build/src/scenario-editor --data "$data" "$@"
