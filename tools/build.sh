#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds the Release build.
#
#   tools/build.sh [--program] [FOLDER]
#
#   --program   builds only the program (build/program/rimwise and its sizing.txt),
#               as ./run needs; without it everything is built: the program, the
#               tests, the benchmarks and the generators (./test)
#   FOLDER      the build folder, build/ by default
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
if [ "${1:-}" = --program ]; then
    targets=(--target rimwise)
    shift
fi
folder=${1:-build}
if [ $# -gt 1 ] || [[ "$folder" == -* ]]; then
    echo "usage: $0 [--program] [FOLDER]" >&2
    exit 2
fi

if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
