#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Release tree for the benchmarks and runs every benchmark, printing
# the figures. Wall-clock figures are medians; on a busy machine run it again
# (or compare the CPU-time and instruction figures, which other programs
# disturb less).
#
#   tools/bench.sh                  timings: refresh cycle, click to frame, start-up,
#                                   the equivalent-size search; memory over the event storm
#   tools/bench.sh --breakdown      also where a frame's time goes, per control
#   tools/bench.sh --instructions   also instruction counts under callgrind
#                                   (deterministic; takes a few minutes)
#
# Environment: BUILD_DIR (build-bench), ROUNDS (3), CYCLES (3000),
# STARTUP_RUNS (20), STORM_ACTIONS (20000), SEARCH_RUNS (3000).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-bench}
ROUNDS=${ROUNDS:-3}
CYCLES=${CYCLES:-3000}
STARTUP_RUNS=${STARTUP_RUNS:-20}
STORM_ACTIONS=${STORM_ACTIONS:-20000}
SEARCH_RUNS=${SEARCH_RUNS:-3000}
breakdown=0
instructions=0
for arg in "$@"; do
    case "$arg" in
        --breakdown) breakdown=1 ;;
        --instructions) instructions=1 ;;
        *) echo "usage: $0 [--breakdown] [--instructions]" >&2; exit 2 ;;
    esac
done

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DRIMWISE_ARTGEN=OFF
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
if [ "$build_type" != "Release" ]; then
    echo "bench.sh: $BUILD_DIR is a '$build_type' build; the benchmarks need Release" >&2
    exit 1
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target bench_refresh bench_startup bench_startup_child bench_eventstorm bench_equivalents

bench="$BUILD_DIR/bench"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
echo "== machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)"
echo "== pictures compiled in: $(find assets/pictures -maxdepth 1 \( -name '*.png' -o -name '*.jpg' \) | wc -l)"
echo "== load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== refresh cycle and click to frame (microseconds)"
refresh_args=(--rounds "$ROUNDS" --cycles "$CYCLES")
[ "$breakdown" = 1 ] && refresh_args+=(--breakdown)
"$bench/bench_refresh" "${refresh_args[@]}"
if [ "$breakdown" = 1 ]; then
    echo
    echo "== painting each control alone"
    "$bench/bench_refresh" --paint-profile --cycles "$CYCLES" | head -25
    echo
    echo "== pictures the started window holds"
    "$bench/bench_refresh" --pictures
fi
echo
echo "== start-up to first frame and peak memory, beside a bare 1021x715 Qt window"
"$bench/bench_startup" --runs "$STARTUP_RUNS"
echo
echo "== resident memory over an event storm of $STORM_ACTIONS random user actions"
"$bench/bench_eventstorm" --actions "$STORM_ACTIONS"
echo
echo "== the equivalent-size search of rimwise equivalents (microseconds)"
"$bench/bench_equivalents" --runs "$SEARCH_RUNS"

if [ "$instructions" = 1 ]; then
    if ! command -v valgrind > /dev/null; then
        echo "bench.sh: valgrind is not installed; no instruction counts" >&2
        exit 1
    fi
    echo
    echo "== instructions (callgrind, all threads)"
    instructions_of() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 \
            | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | tail -1
    }
    # The cost of one cycle: the difference between 60 and 30 cycles, over 30.
    for figure in click-frame repaint-unchanged; do
        few=$(instructions_of "$bench/bench_refresh" --rounds 1 --warmup 5 --cycles 30 --only "$figure")
        many=$(instructions_of "$bench/bench_refresh" --rounds 1 --warmup 5 --cycles 60 --only "$figure")
        echo "$figure: $(( (many - few) / 30 )) instructions per cycle"
    done
    # An original change counts from its handler on; the finder's frame afterwards does not.
    for figure in original-change original-change-finder; do
        few=$(instructions_of --toggle-collect='Rimwise::Form1::ProcessOldSizeChange()' \
            "$bench/bench_refresh" --rounds 1 --warmup 5 --cycles 30 --only "$figure")
        many=$(instructions_of --toggle-collect='Rimwise::Form1::ProcessOldSizeChange()' \
            "$bench/bench_refresh" --rounds 1 --warmup 5 --cycles 60 --only "$figure")
        echo "$figure: $(( (many - few) / 30 )) instructions per cycle"
    done
    bare=$(instructions_of "$bench/bench_startup_child" bare)
    rimwise=$(instructions_of "$bench/bench_startup_child" rimwise)
    echo "start-up to first frame: bare $bare, rimwise $rimwise instructions, ratio" \
        "$(awk -v a="$rimwise" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
fi

echo
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Targets: refresh cycle median < 1000 us; click-frame p99 < 8000 us;" \
     "start-up ratio <= 1.5; peak memory ratio <= 1.5; storm growth <= 2048 kB; equivalents search well under 1000 us"
