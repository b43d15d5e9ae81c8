#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for a bounded time. Fails on any
# crash, hang, leak, memory blow-up or sanitizer report.
#
# Each run starts from the seed corpus (tests/fuzz/corpus/<target>), the inputs
# that once failed (tests/fuzz/regressions/<target>) and what earlier runs in
# the same build folder found. An input that fails is kept in
# <build>/fuzz-artifacts/<target>/; copy it into tests/fuzz/regressions/<target>/
# so that every later test run replays it.
#
# Environment:
#   RIMWISE_FUZZ_BUILD_DIR  build folder (default build-fuzz)
#   RIMWISE_FUZZ_SECONDS    time for each target (default 60)
#   RIMWISE_JOBS            parallel compile jobs (default: number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${RIMWISE_FUZZ_BUILD_DIR:-build-fuzz}
case $build in /*) ;; *) build=$root/$build ;; esac
seconds=${RIMWISE_FUZZ_SECONDS:-60}
jobs=${RIMWISE_JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
    # -O1 with debug information: fast enough to fuzz, readable stack traces.
    cmake -S . -B "$build" \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DRIMWISE_FUZZ=ON \
        -DBUILD_TESTING=OFF
fi
# Re-run the configuration so that a fuzz target added since is seen.
cmake "$build" >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }

# "<name>=<executable>" a line, written by tests/fuzz/CMakeLists.txt.
list=$build/fuzz-targets.txt
names=$(cut -d= -f1 "$list")
if [ -z "$names" ]; then
    echo "fuzz: no fuzz targets are configured in $build" >&2
    exit 1
fi
# shellcheck disable=SC2046
cmake --build "$build" -j"$jobs" --target $(sed 's/^/fuzz_/' <<<"$names")

symbolizer=$(command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] || symbolizer=$(ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | tail -n1 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=()
for name in $names; do
    target=fuzz_$name
    binary=$(sed -n "s/^$name=//p" "$list")
    work=$build/fuzz-corpus/$name
    artifacts=$build/fuzz-artifacts/$name
    log=$build/fuzz-logs/$name.log
    mkdir -p "$work" "$artifacts" "$(dirname "$log")"
    rm -f "$artifacts"/*

    corpora=("$work" "$root/tests/fuzz/corpus/$name")
    [ -d "$root/tests/fuzz/regressions/$name" ] && corpora+=("$root/tests/fuzz/regressions/$name")
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
             -use_value_profile=1 -print_final_stats=1 -artifact_prefix="$artifacts/")
    [ -f "$root/tests/fuzz/$name.dict" ] && options+=(-dict="$root/tests/fuzz/$name.dict")
    # The size data reader also starts from the file that ships with the program.
    [ "$name" = sizedata ] && cp -f "$root/assets/sizing.txt" "$work/shipped-sizing.txt"

    echo "fuzz: $target for ${seconds}s (log: $log)"
    rc=0
    "$binary" "${options[@]}" "${corpora[@]}" >"$log" 2>&1 || rc=$?
    if [ $rc -ne 0 ] || grep -qE 'runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|ERROR: libFuzzer' "$log"; then
        failed+=("$name")
        echo "fuzz: $target FAILED (exit $rc); the end of its log:"
        tail -n 60 "$log"
        for input in "$artifacts"/*; do
            [ -e "$input" ] || continue
            echo "fuzz: failing input kept as $input"
            echo "      make it a regression input: cp '$input' tests/fuzz/regressions/$name/"
        done
    else
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
        cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n1)
        echo "fuzz: $target ok: ${runs:-?} inputs run, ${cov:-cov: ?} edges, corpus $(find "$work" -type f | wc -l) files"
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}"
    exit 1
fi
echo "fuzz: all targets ran ${seconds}s without a failure"
