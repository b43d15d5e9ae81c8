#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (gcc, Debug) in build-asan/ and runs the whole
# test suite headless. Any memory error, leak or undefined behaviour fails it.
#
# Leaks inside named third-party libraries are suppressed in tests/lsan.supp,
# each with its reason; our own code gets no suppression.
#
# Environment:
#   RIMWISE_ASAN_BUILD_DIR  build folder (default build-asan)
#   RIMWISE_JOBS            parallel compile and test jobs (default: number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${RIMWISE_ASAN_BUILD_DIR:-build-asan}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=${RIMWISE_JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRIMWISE_SANITIZE=ON
fi
cmake --build "$build" -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
# use_tls=0: memory that only thread-local storage points at counts as leaked.
# With it on, the leak check walks each thread's dynamic TLS, and this
# toolchain's LeakSanitizer at times reads a garbage range there and crashes
# ("Tracer caught signal 11") after a test has passed; off, the check is
# stricter, and the libraries that keep per-thread data are in lsan.supp.
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cd "$build"
log=$build/sanitize-ctest.log
rc=0
ctest --output-on-failure -j"$jobs" 2>&1 | tee "$log" || rc=$?
# A sanitizer report fails the run even where a test's exit code would not show it.
if grep -qE '^(==[0-9]+==ERROR: |SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer)|runtime error:' "$log"; then
    echo "sanitize: sanitizer reports found in the test output (see $log)"
    rc=1
fi
exit $rc
