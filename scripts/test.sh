#!/usr/bin/env bash
# Installs what the build needs, builds everything with ASan and UBSan, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=$(nproc)

# A short libFuzzer run of every fuzz target (a clang build of its own), before the unit tests.
FUZZ_SECONDS=${FUZZ_SECONDS:-10} bash scripts/fuzz-smoke.sh

# -O1 -g1 keeps the sanitizer build quick on small machines while reports still name lines.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELLRUN_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" >/dev/null
cmake --build build-test -j "$jobs"
# The WebAssembly build for the web tests (label web), with build-test's content pack; it installs
# emscripten, node and chromium when they are missing.
ZELLRUN_WEB_NATIVE_BUILD=build-test bash scripts/web.sh --build-only
# The web tests are registered when the toolchain is there: configure again now that it is.
cmake build-test >/dev/null
cd build-test
ctest --output-on-failure -j "$jobs" "$@"
