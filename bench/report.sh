#!/usr/bin/env bash
# The performance report: builds the benchmarks in a Release build (default build-bench; a first
# argument that is not an option names another), runs every bench_* executable in one go with the content pack, prints each
# one's results, then one table of the measures the game holds itself to, each beside its goal.
# Further arguments are passed to every benchmark. Exits 1 when a goal is missed or a measure is
# missing (a benchmark that failed or was skipped).
#
# Times are taken on the benchmark thread's processor time where the machine is shared: the wall
# time of a busy machine says more about its other jobs than about the game. The start-up is a wall
# time (it waits for the GL driver's threads); the load average is printed with the table.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  build=$1
  shift
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=(zellrun_content)
for src in bench/*.cpp; do targets+=("bench_$(basename "$src" .cpp)"); done
cmake --build "$build" -j 4 --target "${targets[@]}" >/dev/null ||
  echo "report: not every benchmark built; running those that did" >&2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ZELLRUN_CONTENT_DIR=$PWD/$build/content
for exe in "$build"/bench/bench_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  echo "== $name"
  "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" 2>&1 | grep -v '^\*\*\*WARNING\*\*\*' ||
    echo "   ($name failed)"
done

# One line per benchmark value: "BENCHMARK KEY VALUE", the benchmark's name without its /suffixes.
cat "$out"/*.json 2>/dev/null | awk '
  /^ *"context":/ { name = "" }
  /"load_avg":/ { gsub(/[^0-9.,]/, ""); split($0, l, ","); print "context load_avg " l[1] }
  /^ *"name":/ { name = $2; gsub(/[",]/, "", name); sub(/\/.*/, "", name) }
  /^ *"(iterations|real_time|cpu_time|error_occurred)":/ || (/^ *"[a-z_]+": -?[0-9.e+-]+,?$/ && name != "") {
    key = $1; gsub(/[":]/, "", key); value = $2; gsub(/[",]/, "", value); print name, key, value
  }
  /^ *"time_unit":/ { unit = $2; gsub(/[",]/, "", unit); print name, "time_unit", unit }
' >"$out/values.txt"

value() {  # BENCHMARK KEY: the value, empty when missing
  awk -v b="$1" -v k="$2" '$1 == b && $2 == k { v = $3 } END { if (v != "") print v }' "$out/values.txt"
}
errored() {
  [ "$(value "$1" error_occurred)" = "true" ]
}
num() {  # BENCHMARK KEY [FORMAT]: the value, formatted; empty when missing or the benchmark failed
  local v
  v=$(value "$1" "$2")
  [ -n "$v" ] && ! errored "$1" || return 0
  printf "${3:-%.3g}" "$v"
}
millis() {  # BENCHMARK KEY(real_time|cpu_time): in milliseconds
  local v u
  v=$(value "$1" "$2"); u=$(value "$1" time_unit)
  [ -n "$v" ] && ! errored "$1" || return 0
  awk -v v="$v" -v u="$u" 'BEGIN { f = u == "ns" ? 1e-6 : u == "us" ? 1e-3 : u == "s" ? 1e3 : 1; printf "%.4g", v * f }'
}
ratio() {  # A B: A / B
  [ -n "$1" ] && [ -n "$2" ] || return 0
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3g", a / b }'
}

missed=0
row() {  # MEASURE VALUE GOAL(at most) UNIT NOTE
  local verdict
  if [ -z "$2" ]; then
    verdict="MISSING"; missed=1
  elif awk -v v="$2" -v g="$3" 'BEGIN { exit !(v <= g) }'; then
    verdict="pass"
  else
    verdict="MISS"; missed=1
  fi
  printf '| %-48s | %10s | %10s | %-7s | %s\n' "$1" "${2:-?}${2:+$4}" "<= $3$4" "$verdict" "$5"
}

# Every benchmark on one line each, in the order they ran.
echo
printf '%-44s %14s %14s %12s\n' "benchmark" "wall" "CPU" "iterations"
awk '$1 != "context" && !($1 in seen) { seen[$1] = 1; order[++n] = $1 }
     { v[$1, $2] = $3 }
     END {
       for (i = 1; i <= n; ++i) {
         b = order[i]
         if (v[b, "error_occurred"] == "true") { printf "%-44s %14s\n", b, "(failed)"; continue }
         printf "%-44s %11.4g %-2s %11.4g %-2s %12d\n", b, v[b, "real_time"], v[b, "time_unit"],
                v[b, "cpu_time"], v[b, "time_unit"], v[b, "iterations"]
       }
     }' "$out/values.txt"

heaviest=$(num BM_StageDrawCallsAll heaviest_stage %.0f)
echo
echo "Performance report ($(date -u '+%Y-%m-%d %H:%M UTC'), load average $(value context load_avg) on $(nproc) cores)"
printf '| %-48s | %10s | %10s | %-7s | %s\n' "measure" "value" "goal" "result" "also"
printf '|%s|%s|%s|%s|%s\n' "$(printf -- '-%.0s' {1..50})" "------------" "------------" "---------" "------"
row "game layer frame / bare Box2D step (CPU)" \
  "$(ratio "$(millis BM_GameLayerFrame cpu_time)" "$(millis BM_BareWorldStep cpu_time)")" 1.15 "x" \
  "60 cartons on the ground slab, sleeping off"
row "save / bare XML parse and print (CPU)" "$(num BM_SaveFull cpu_x_bare_xml)" 3 "x" \
  "wall $(num BM_SaveFull x_bare_xml)x with the durable write"
row "load / bare XML parse and print (CPU)" "$(num BM_LoadFull cpu_x_bare_xml)" 3 "x" \
  "a full save of all 147 stages"
row "renderer frame, GL backend / null backend (CPU)" \
  "$(ratio "$(millis BM_PlayFieldFrame_GlBackend cpu_time)" "$(millis BM_PlayFieldFrame_NullBackend cpu_time)")" 10 "x" \
  "GL $(millis BM_PlayFieldFrame_GlBackend cpu_time) ms on Mesa's software rasteriser"
row "draw calls per frame, heaviest stage" "$(num BM_StageDrawCallsAll draw_calls %.0f)" 10 "" \
  "stage ${heaviest:-?}; mean over stages $(num BM_StageDrawCallsAll mean_draw_calls)"
row "start-up to the first title frame (wall, GL)" "$(millis BM_StartUpToTitle_GlBackend real_time)" 1000 " ms" \
  "$(num BM_StartUpToTitle_GlBackend frames %.0f) frames; null backend $(millis BM_StartUpToTitle_NullBackend real_time) ms"
row "120-step settle (CPU)" "$(millis BM_Settle120Steps cpu_time)" 50 " ms" "wall $(millis BM_Settle120Steps real_time) ms"
exit $missed
