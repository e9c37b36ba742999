#!/usr/bin/env bash
# bash scripts/cross-arm64.sh [--native-build DIR] [--build DIR] [--jobs N]
#
# Plays the game's physics on ARM64 and on this machine and compares them. Installs the ARM64 cross
# compiler, qemu-user and the arm64 libraries the core needs (packages already present are skipped),
# builds zellrun-tool for ARM64 (cmake/aarch64-linux-gnu.cmake, without the desktop parts, with the
# content pack of the native build) in --build (default build-arm64), then runs every committed
# replay (tests/replays/) with --trace, and `stages check`, natively and under qemu-user.
#
# The native side is the build --native-build names, which must hold zellrun-tool and the content
# pack already (the test suite passes its own); without it, build/ is configured and built here as
# scripts/run.sh does. Prints one row per replay, native outcome against ARM64 outcome and the first
# step whose world hash differs; exits 1 naming the replay and that step on any difference, and
# non-zero when anything cannot be installed, built or run.
set -euo pipefail
cd "$(dirname "$0")/.."

native=""
build=build-arm64
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --native-build) native=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: bash scripts/cross-arm64.sh [--native-build DIR] [--build DIR] [--jobs N]" >&2; exit 2 ;;
  esac
done

# The cross packages; arm64 becomes a foreign architecture of dpkg first.
packages=(crossbuild-essential-arm64 qemu-user-static
          libtinyxml2-dev:arm64 libpng-dev:arm64 libfreetype-dev:arm64)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo dpkg --add-architecture arm64
fi
bash "$(dirname "$0")/apt-install.sh" "${packages[@]}"
sysroot=/usr/aarch64-linux-gnu
qemu=(qemu-aarch64-static -L "$sysroot")

if [ -z "$native" ]; then
  bash scripts/deps.sh
  native=build
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$native" -j "$jobs" --target zellrun-tool zellrun_content >/dev/null
fi
native=$(realpath "$native")
native_tool=$native/tools/zellrun-tool
content=$native/content
for need in "$native_tool" "$content/manifest"; do
  [ -e "$need" ] || { echo "cross-arm64: the native build $native has no $need" >&2; exit 1; }
done

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DZELLRUN_DESKTOP=OFF -DZELLRUN_JNI=OFF -DZELLRUN_TESTS=OFF \
  -DZELLRUN_BENCH=OFF -DZELLRUN_CONTENT_GEN=OFF -DZELLRUN_CONTENT_PACK_DIR="$content" >/dev/null
cmake --build "$build" -j "$jobs" --target zellrun-tool >/dev/null
arm64_tool=$(realpath "$build")/tools/zellrun-tool

# Every replay's trace on both sides, $jobs at a time: <out>/<side>/<name>.txt.
out=$(realpath "$build")/compare
rm -rf "$out"
mkdir -p "$out/native" "$out/arm64"
export native_tool arm64_tool content out sysroot
play_both() {
  local name
  name=$(basename "$1" .replay)
  "$native_tool" replay "$1" --trace --content "$content" >"$out/native/$name.txt" 2>&1 || echo "exit $?" >>"$out/native/$name.txt"
  qemu-aarch64-static -L "$sysroot" "$arm64_tool" replay "$1" --trace --content "$content" \
    >"$out/arm64/$name.txt" 2>&1 || echo "exit $?" >>"$out/arm64/$name.txt"
}
export -f play_both
replays=(tests/replays/*.replay)
printf '%s\n' "${replays[@]}" | xargs -P "$jobs" -I{} bash -c 'play_both "$1"' _ {}
"$native_tool" stages check --content "$content" >"$out/native/stages-check.txt" 2>&1 || true
"${qemu[@]}" "$arm64_tool" stages check --content "$content" >"$out/arm64/stages-check.txt" 2>&1 || true

# The last line of a run is its outcome ("cleared grabs 2 score 17 stars 5 frames 407").
first_difference=""
differing=0
printf '%-10s %-46s %-46s %6s  %s\n' replay native arm64 steps "first differing step"
for replay in "${replays[@]}"; do
  name=$(basename "$replay" .replay)
  a=$out/native/$name.txt
  b=$out/arm64/$name.txt
  outcome_a=$(tail -n 1 "$a")
  outcome_b=$(tail -n 1 "$b")
  steps=$(grep -c '^step ' "$a" || true)
  step=$(diff <(grep '^step ' "$a") <(grep '^step ' "$b") | awk '/^[<>] step / { print $3; exit }' || true)
  if [[ ! "$outcome_a" =~ ^(cleared|failed|unfinished)\ grabs ]]; then
    echo "cross-arm64: the native tool did not play $replay: $outcome_a" >&2
    exit 1
  fi
  if [ "$outcome_a" = "$outcome_b" ] && [ -z "$step" ] && cmp -s "$a" "$b"; then
    printf '%-10s %-46s %-46s %6s  %s\n' "$name" "$outcome_a" "=" "$steps" "-"
  else
    differing=$((differing + 1))
    printf '%-10s %-46s %-46s %6s  %s\n' "$name" "$outcome_a" "$outcome_b" "$steps" "${step:-none}"
    [ -n "$first_difference" ] || first_difference="$name (first differing step: ${step:-none, the outcome differs})"
  fi
done
echo "${#replays[@]} replays: $(( ${#replays[@]} - differing )) alike, $differing differ"
if cmp -s "$out/native/stages-check.txt" "$out/arm64/stages-check.txt"; then
  echo "stages check: alike ($(tail -n 1 "$out/native/stages-check.txt"))"
else
  echo "stages check: differs"
  diff "$out/native/stages-check.txt" "$out/arm64/stages-check.txt" | head -n 20 || true
  [ -n "$first_difference" ] || first_difference="stages check"
fi
if [ -n "$first_difference" ]; then
  echo "cross-arm64: ARM64 differs from this machine: $first_difference; the runs are in $out" >&2
  exit 1
fi
