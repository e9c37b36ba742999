#!/usr/bin/env bash
# bash scripts/trig-compare.sh [--out DIR]
#
# Builds box2d_trig/compare/TrigCompare.cpp natively and for WebAssembly (Debian's emscripten, run
# under node) and checks box2d_trig's sine and cosine over all 2^32 float inputs: prints the native
# comparison with the C library (trig-compare libc), then the hash of every result from both builds,
# and fails when the hashes differ. About three minutes natively and five under node.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=/tmp/zellrun-trig-compare
if [ $# -eq 2 ] && [ "$1" = --out ]; then
  out=$2
elif [ $# -ne 0 ]; then
  echo "usage: bash scripts/trig-compare.sh [--out DIR]" >&2
  exit 2
fi
mkdir -p "$out"
sources=("$root/box2d_trig/compare/TrigCompare.cpp" "$root/box2d_trig/DeterministicTrig.cpp")
flags=(-std=c++17 -O2 -Wall -Wextra -ffp-contract=off -I"$root")

g++ "${flags[@]}" "${sources[@]}" -o "$out/trig-compare"
# One file, the WebAssembly inside: node then reads it without a fetch.
NODE_PATH=/usr/share/nodejs emcc "${flags[@]}" -sSINGLE_FILE=1 "${sources[@]}" -o "$out/trig-compare.js"

"$out/trig-compare" libc
native=$("$out/trig-compare" hash)
wasm=$(node "$out/trig-compare.js" hash)
echo "native:      $native"
echo "WebAssembly: $wasm"
if [ "$native" != "$wasm" ]; then
  echo "trig-compare: the WebAssembly build gives other bits" >&2
  exit 1
fi
