#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit
# and golden tests in an optimised gcc build, then again in a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for
# a few seconds each in a clang build of only what they need.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh $(grep -v '^#' scripts/packages.txt)

jobs=$(nproc)

# Precompiled headers in the first two builds; the fuzz build compiles the
# headless layers without them, so a missing include still fails there.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNOWYN_PRECOMPILE_HEADERS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# clang builds the sanitizer stage in less than half of gcc's time; gcc has
# just built and tested the same sources.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DTARNOWYN_SANITIZE=ON -DTARNOWYN_PRECOMPILE_HEADERS=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNOWYN_FUZZ=ON \
  -DTARNOWYN_BUILD_TESTS=OFF -DTARNOWYN_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs" --target fuzzers
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$jobs"
