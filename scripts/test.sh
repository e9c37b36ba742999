#!/usr/bin/env bash
# Installs what the build needs, builds everything with ASan and UBSan, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=$(nproc)

# A short libFuzzer run of every fuzz target (a clang build of its own), before the unit tests.
FUZZ_SECONDS=${FUZZ_SECONDS:-10} bash scripts/fuzz-smoke.sh

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELLRUN_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
cd build-test
ctest --output-on-failure -j "$jobs" "$@"
