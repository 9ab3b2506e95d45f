#!/usr/bin/env bash
# Installs what is missing, builds, generates the sample data directory when
# it is missing or older than the tool that writes it, and starts the editor
# on it with the full sample scenario open. Arguments go to the editor in its
# place (for example another scenario file).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh $(grep -v '^#' scripts/packages.txt)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The sample-data target generates build/sample-data when it is missing or the
# tool that writes it has changed.
cmake --build build -j "$(nproc)" --target scenario-editor sample-data

if [ "$#" -eq 0 ]; then
  set -- 'Scenarios\Sample Full.scn'
fi
exec build/src/scenario-editor --data build/sample-data "$@"
