#!/usr/bin/env bash
# The performance report, today against the landed build in one run.
#
# Builds the benchmarks twice, Release: the current tree (default build-bench; a first argument that
# is not an option names another) and the landed build, the tag perf-baseline, unpacked into
# build-bench-baseline/src with the current bench/ sources in place of its own and built into
# build-bench-baseline/build (both kept between runs), with the current pixel-counting files
# (kCountingFiles) beside its engine. The baseline side builds only the benchmarks the table compares
# with it (kCompared, kCountedOnce below); one that does not compile there is left out and its
# baseline figure shows as missing.
#
# Then runs the compared benchmarks in rounds (REPORT_ROUNDS, default 3), the two sides alternating:
# odd rounds the baseline first, even rounds the current tree first, so that a change in the
# machine's load falls on both; the other benchmarks run once, in the first round. Every figure is
# the median over the rounds it was measured in; the counted benchmarks (kCountedOnce) run on both
# sides in the first round only. Further arguments are passed to
# every benchmark. Prints every benchmark's figures, then one table of the measures the game holds
# itself to, each goal beside its figure, and exits 1 when a goal is missed or a measure is missing.
# Rows marked "info" (the draw calls per frame) have no goal: they are shown on both sides for what
# they tell.
#
# Processor times count every thread of the process (the benchmarks read the process's CPU clock,
# or register with MeasureProcessCPUTime), so a GL driver's rasteriser threads count as well; the
# machine is shared, so wall times say more about its other jobs than about the game. The start-up
# is a wall time (it waits for the GL driver's threads); the load average is printed with the table.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  build=$1
  shift
fi
rounds=${REPORT_ROUNDS:-3}
baseline_tag=perf-baseline
baseline=build-bench-baseline

# The benchmarks (bench/<name>.cpp) whose figures the table sets beside the baseline's, run on both
# sides in every round.
kCompared=(whole_frame save)
for src in bench/pixels_*.cpp bench/stage_start.cpp; do
  [ -f "$src" ] && kCompared+=("$(basename "$src" .cpp)")
done
# Those whose figures are counts, the same in every run: on both sides, in the first round only.
kCountedOnce=(stage_draw_calls)
# What the baseline lacks and the pixel count needs: the counting files read only what the null
# backend records, so they compile unchanged there.
kCountingFiles=(engine/ShadedPixels.h engine/ShadedPixels.cpp engine/TransparentMargin.h engine/TransparentMargin.cpp)

# --- The current tree
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=(zellrun_content)
for src in bench/*.cpp; do targets+=("bench_$(basename "$src" .cpp)"); done
cmake --build "$build" -j 4 --target "${targets[@]}" >/dev/null ||
  echo "report: not every benchmark built; running those that did" >&2

# --- The baseline: its sources once per commit of the tag, the current benchmarks every run
commit=$(git rev-parse "$baseline_tag^{commit}")
if [ "$(cat "$baseline/src/.commit" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$baseline/src"
  mkdir -p "$baseline/src"
  git archive "$commit" | tar -x -C "$baseline/src"
  echo "$commit" >"$baseline/src/.commit"
fi
rm -f "$baseline"/src/bench/*.cpp
cp -p bench/*.cpp bench/CMakeLists.txt "$baseline/src/bench/"
for file in "${kCountingFiles[@]}"; do
  cp -p "$file" "$baseline/src/$file"
done
cmake -S "$baseline/src" -B "$baseline/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$baseline/build" -j 4 --target zellrun_content >/dev/null
for name in "${kCompared[@]}" "${kCountedOnce[@]}"; do
  rm -f "$baseline/build/bench/bench_$name"  # so that a stale one does not stand in for one that no longer builds
  cmake --build "$baseline/build" -j 4 --target "bench_$name" >/dev/null 2>&1 ||
    echo "report: bench_$name does not compile against $baseline_tag; its baseline figures are missing" >&2
done

# --- The runs
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
listed() {  # NAME LIST...: whether NAME is one of LIST
  local name=$1 c
  shift
  for c in "$@"; do [ "$c" = "$name" ] && return 0; done
  return 1
}
# The benchmarks compared with the baseline run in every round, on both sides; the counted ones on
# both sides in the first round; the others on the current tree only, in the first round.
runs() {  # SIDE ROUND NAME: whether bench/NAME.cpp runs on that side in that round
  listed "$3" "${kCompared[@]}" && return 0
  ((${2} == 1)) || return 1
  [ "$1" = now ] || listed "$3" "${kCountedOnce[@]}"
}
run_side() {  # SIDE ROUND [BENCHMARK ARGUMENTS]: the benchmarks of that side, one JSON file each
  local side=$1 round=$2 dir exe name
  shift 2
  if [ "$side" = baseline ]; then dir=$baseline/build; else dir=$build; fi
  for exe in "$dir"/bench/bench_*; do
    [ -x "$exe" ] || continue
    name=$(basename "$exe")
    runs "$side" "$round" "${name#bench_}" || continue
    echo "== $side round $round: $name"
    ZELLRUN_CONTENT_DIR=$PWD/$dir/content "$exe" --benchmark_out="$out/$side.$round.$name.json" \
      --benchmark_out_format=json "$@" 2>&1 | grep -v '^\*\*\*WARNING\*\*\*' || echo "   ($name failed)"
  done
}
for ((round = 1; round <= rounds; ++round)); do
  if ((round % 2 == 1)); then
    run_side baseline "$round" "$@"
    run_side now "$round" "$@"
  else
    run_side now "$round" "$@"
    run_side baseline "$round" "$@"
  fi
done

# One line per benchmark value: "SIDE BENCHMARK KEY VALUE", the benchmark's name without its /suffixes.
for json in "$out"/*.json; do
  [ -f "$json" ] || continue
  side=$(basename "$json" | cut -d. -f1)
  awk -v side="$side" '
    /^ *"context":/ { name = "" }
    /"load_avg":/ { gsub(/[^0-9.,]/, ""); split($0, l, ","); print side, "context load_avg", l[1] }
    /^ *"name":/ { name = $2; gsub(/[",]/, "", name); sub(/\/.*/, "", name) }
    /^ *"(iterations|real_time|cpu_time|error_occurred)":/ || (/^ *"[a-z_]+": -?[0-9.e+-]+,?$/ && name != "") {
      key = $1; gsub(/[":]/, "", key); value = $2; gsub(/[",]/, "", value); print side, name, key, value
    }
    /^ *"time_unit":/ { unit = $2; gsub(/[",]/, "", unit); print side, name, "time_unit", unit }
  ' "$json"
done >"$out/values.txt"

value() {  # SIDE BENCHMARK KEY: the median over the rounds (the last for words); empty when missing
  awk -v s="$1" -v b="$2" -v k="$3" '$1 == s && $2 == b && $3 == k { v[++n] = $4 }
    END {
      if (n == 0) exit
      if (v[1] !~ /^-?[0-9.e+-]+$/) { print v[n]; exit }
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      print n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }' "$out/values.txt"
}
errored() {  # SIDE BENCHMARK
  grep -q "^$1 $2 error_occurred true" "$out/values.txt"
}
num() {  # SIDE BENCHMARK KEY [FORMAT]: the value, formatted; empty when missing or the benchmark failed
  local v
  v=$(value "$1" "$2" "$3")
  [ -n "$v" ] && ! errored "$1" "$2" || return 0
  printf "${4:-%.3g}" "$v"
}
millis() {  # SIDE BENCHMARK KEY(real_time|cpu_time): in milliseconds
  local v u
  v=$(value "$1" "$2" "$3"); u=$(value "$1" "$2" time_unit)
  [ -n "$v" ] && ! errored "$1" "$2" || return 0
  awk -v v="$v" -v u="$u" 'BEGIN { f = u == "ns" ? 1e-6 : u == "us" ? 1e-3 : u == "s" ? 1e3 : 1; printf "%.4g", v * f }'
}
ratio() {  # A B: A / B
  [ -n "$1" ] && [ -n "$2" ] || return 0
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3g", a / b }'
}

missed=0
row() {  # MEASURE VALUE GOAL(at most) UNIT BASELINE NOTE
  local verdict
  if [ -z "$2" ]; then
    verdict="MISSING"; missed=1
  elif awk -v v="$2" -v g="$3" 'BEGIN { exit !(v <= g) }'; then
    verdict="pass"
  else
    verdict="MISS"; missed=1
  fi
  printf '| %-56s | %10s | %10s | %10s | %-7s | %s\n' "$1" "${5:-?}" "${2:-?}${2:+$4}" "<= $3$4" "$verdict" "$6"
}
info() {  # MEASURE VALUE BASELINE NOTE: a figure shown for what it tells, with no goal of its own
  printf '| %-56s | %10s | %10s | %10s | %-7s | %s\n' "$1" "${3:-?}" "${2:-?}" "-" "info" "$4"
}

# Every benchmark on one line each, per side, in the order they ran; the medians over the rounds.
echo
printf '%-9s %-44s %14s %14s %12s\n' "side" "benchmark" "wall" "CPU" "iterations"
for side in baseline now; do
  awk -v s="$side" '$1 == s && $2 != "context" && !($2 in seen) { seen[$2] = 1; print $2 }' "$out/values.txt" |
    while read -r b; do
      if errored "$side" "$b"; then printf '%-9s %-44s %14s\n' "$side" "$b" "(failed)"; continue; fi
      printf '%-9s %-44s %11.4g %-2s %11.4g %-2s %12.0f\n' "$side" "$b" "$(value "$side" "$b" real_time)" \
        "$(value "$side" "$b" time_unit)" "$(value "$side" "$b" cpu_time)" "$(value "$side" "$b" time_unit)" \
        "$(value "$side" "$b" iterations)"
    done
done

base_settled=$(num baseline BM_WholeFrame_Settled frame_us)
now_settled=$(num now BM_WholeFrame_Settled frame_us)
base_pixels=$(num baseline BM_PixelsPerFrame_HeaviestStage pixels %.0f)
now_pixels=$(num now BM_PixelsPerFrame_HeaviestStage pixels %.0f)
heaviest=$(num now BM_StageDrawCallsAll heaviest_stage %.0f)
base_gl=$(millis baseline BM_GlFrame_HeaviestStage real_time)
now_gl=$(millis now BM_GlFrame_HeaviestStage real_time)
base_cold=$(millis baseline BM_StageColdStart_HeaviestStage real_time)
now_cold=$(millis now BM_StageColdStart_HeaviestStage real_time)
echo
echo "Performance report ($(date -u '+%Y-%m-%d %H:%M UTC'), $rounds rounds, load average $(value now context load_avg) on $(nproc) cores)"
echo "baseline: $baseline_tag ($(git rev-parse --short "$baseline_tag^{commit}")); now: $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . 2>/dev/null || echo ' with changes')"
printf '| %-56s | %10s | %10s | %10s | %-7s | %s\n' "measure" "baseline" "now" "goal" "result" "also"
printf '|%s|%s|%s|%s|%s|%s\n' "$(printf -- '-%.0s' {1..58})" "------------" "------------" "------------" "---------" "------"
row "whole frame / bare step, heaviest stage awake (CPU)" "$(num now BM_WholeFrame_Awake x_bare)" 1.15 "x" \
  "$(num baseline BM_WholeFrame_Awake x_bare)x" \
  "frame $(num now BM_WholeFrame_Awake frame_us) us, bare step $(num now BM_WholeFrame_Awake bare_us) us; sleeping off"
row "settled heavy stage frame / today's (CPU)" "$(ratio "$now_settled" "$base_settled")" 0.333 "x" "1x" \
  "now ${now_settled:-?} us, today ${base_settled:-?} us; $(num now BM_WholeFrame_Settled x_bare)x its bare step (today $(num baseline BM_WholeFrame_Settled x_bare)x)"
row "save / bare XML parse and print (CPU)" "$(num now BM_SaveFull cpu_x_bare_xml)" 2 "x" \
  "$(num baseline BM_SaveFull cpu_x_bare_xml)x" "a full save of all 147 stages; wall $(num now BM_SaveFull x_bare_xml)x with the durable write"
row "load / bare XML parse and print (CPU)" "$(num now BM_LoadFull cpu_x_bare_xml)" 2 "x" \
  "$(num baseline BM_LoadFull cpu_x_bare_xml)x" "the same file read back"
row "pixels per frame, heaviest stage, 1080x1920 / today's" "$(ratio "$now_pixels" "$base_pixels")" 0.7 "x" "1x" \
  "now ${now_pixels:-?}, today ${base_pixels:-?} ($(num now BM_PixelsPerFrame_HeaviestStage windows)x the window)"
row "largest transparent margin of a picture's quad" "$(num now BM_PixelsPerFrame_HeaviestStage max_margin)" 0.1 "" \
  "$(num baseline BM_PixelsPerFrame_HeaviestStage max_margin)" "a fraction of the quad"
row "GL frame, heaviest stage, 540x960, 4 rasteriser threads" "$(ratio "$now_gl" "$base_gl")" 0.7 "x" "1x" \
  "wall: now ${now_gl:-?} ms, today ${base_gl:-?} ms; every thread's CPU now $(num now BM_GlFrame_HeaviestStage all_threads_cpu_ms) ms, today $(num baseline BM_GlFrame_HeaviestStage all_threads_cpu_ms) ms"
row "cold start of the heaviest stage / today's (wall)" "$(ratio "$now_cold" "$base_cold")" 0.5 "x" "1x" \
  "now ${now_cold:-?} ms, today ${base_cold:-?} ms; null backend, first frame drawn"
row "retry frame of the heaviest stage (wall)" "$(millis now BM_StageRetry_HeaviestStage real_time)" 16.7 " ms" \
  "$(millis baseline BM_StageRetry_HeaviestStage real_time) ms" \
  "slowest frame after it until the stage is in: now $(num now BM_StageRetry_HeaviestStage slowest_later_frame_ms) ms, today $(num baseline BM_StageRetry_HeaviestStage slowest_later_frame_ms) ms"
info "draw calls per frame, heaviest stage" "$(num now BM_StageDrawCallsAll draw_calls %.0f)" \
  "$(num baseline BM_StageDrawCallsAll draw_calls %.0f)" \
  "stage ${heaviest:-?} (today $(num baseline BM_StageDrawCallsAll heaviest_stage %.0f)); mean over stages $(num now BM_StageDrawCallsAll mean_draw_calls) (today $(num baseline BM_StageDrawCallsAll mean_draw_calls))"
row "start-up to the first title frame (wall, GL)" "$(millis now BM_StartUpToTitle_GlBackend real_time)" 1000 " ms" "" \
  "$(num now BM_StartUpToTitle_GlBackend frames %.0f) frames; null backend $(millis now BM_StartUpToTitle_NullBackend real_time) ms"
row "120-step settle (CPU)" "$(millis now BM_Settle120Steps cpu_time)" 50 " ms" "" "wall $(millis now BM_Settle120Steps real_time) ms"
# Figures without a goal of their own.
echo "renderer frame, GL backend / null backend: $(ratio "$(millis now BM_PlayFieldFrame_GlBackend cpu_time)" \
  "$(millis now BM_PlayFieldFrame_NullBackend cpu_time)")x in processor time of every thread (Mesa's rasteriser threads" \
  "included), GL $(millis now BM_PlayFieldFrame_GlBackend real_time) ms wall"
exit $missed
