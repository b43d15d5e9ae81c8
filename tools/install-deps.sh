#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Rimwise needs, and only those that are missing.
#
#   tools/install-deps.sh --run    what building and running the program needs (./run)
#   tools/install-deps.sh --test   that, plus what the tests, the fuzzing and the
#                                  package checks need (./test; the default)
set -euo pipefail

# Building and running the program.
run_packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    # the translations: CMake's LinguistTools (in qt6-tools-dev), lupdate and lrelease,
    # and Qt's own catalogues for its dialogs
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl-dev
    fonts-liberation
)

# Only for ./test.
test_packages=(
    # tools/fuzz.sh: clang with libFuzzer and the sanitizer runtimes
    clang libclang-rt-14-dev
    # tools/check-package.sh: the Debian package and its desktop integration
    dpkg-dev file desktop-file-utils appstream
    # tst_sharing: the text, pages and pictures of an exported PDF
    poppler-utils
)

case "${1:---test}" in
    --run) packages=("${run_packages[@]}") ;;
    --test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [--run|--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
