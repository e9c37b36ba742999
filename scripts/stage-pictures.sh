#!/usr/bin/env bash
# Draws one stage of every stage set headless, three seconds in, as build/stage-pictures/setN.png.
# Run after scripts/run.sh or scripts/test.sh has set up the machine; builds the game if needed.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zellrun >/dev/null
out=build/stage-pictures
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# set, stage (1 to 147, in play order)
while read -r set stage; do
  build/desktop/zellrun --headless --size 640x1024 --stage "$stage" --frames 180 \
    --screenshot "$out/set$set.png" --data-dir "$data/$set" >/dev/null
  echo "set $set: stage $stage -> $out/set$set.png"
done <<'LIST'
990 117
0 34
1 61
2 56
3 58
4 14
5 48
6 42
7 90
8 100
9 76
10 87
11 130
12 139
13 144
14 147
15 140
16 138
LIST
