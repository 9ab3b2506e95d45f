#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program. Until the editor
# window lands this shows the command-line tool at work on a small example
# scenario; extra arguments are passed to scenario-tool instead.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh $(grep -v '^#' scripts/packages.txt)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target scenario-tool

if [ $# -gt 0 ]; then
  exec build/tools/scenario-tool/scenario-tool "$@"
fi
exec build/tools/scenario-tool/scenario-tool tokens examples/tiny.scn
