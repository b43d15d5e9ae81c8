#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the Release build (cpack in build/) and
# checks it: file name, control fields, the installed layout, the copyright
# file, the desktop entry and the AppStream metadata.
#
# Environment:
#   RIMWISE_BUILD_DIR  the Release build folder (default build)
#   RIMWISE_JOBS       parallel compile jobs (default: number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${RIMWISE_BUILD_DIR:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=${RIMWISE_JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j"$jobs"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb=$build/rimwise_${version}_${arch}.deb
rm -f "$build"/rimwise_*.deb
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log"; exit 1; }

problems=0
problem() { echo "check-package: $*"; problems=$((problems + 1)); }

if [ ! -f "$deb" ]; then
    cat "$build/cpack.log"
    echo "check-package: cpack did not write $deb"
    exit 1
fi
echo "check-package: $deb ($(du -h "$deb" | cut -f1))"

# Control fields.
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rimwise ] || problem "Package is '$(field Package)', not rimwise"
[ "$(field Version)" = "$version" ] || problem "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || problem "Architecture is '$(field Architecture)', not $arch"
for f in Maintainer Section Description Homepage; do
    [ -n "$(field $f)" ] || problem "the $f field is empty"
done
depends=$(field Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libc6 fonts-liberation; do
    grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || problem "Depends lacks $dep: $depends"
done

# The installed layout.
listing=$(dpkg-deb -c "$deb")
echo "$listing"
paths=$(awk '{ print $6 }' <<<"$listing")
expect=(./usr/lib/rimwise/rimwise ./usr/lib/rimwise/sizing.txt ./usr/bin/rimwise
        ./usr/share/applications/rimwise.desktop
        ./usr/share/metainfo/org.example.rimwise.metainfo.xml
        ./usr/share/mime/packages/rimwise-vehicle.xml
        ./usr/share/doc/rimwise/copyright)
# Every square program icon of a usual size is in the hicolor theme, at the size its header gives.
for icon in assets/pictures/icon.png assets/pictures/icon_*.png; do
    [ -e "$icon" ] || continue
    width=0 height=0
    read -r width height < <(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p') || true
    case " 16 22 24 32 48 64 96 128 192 256 512 " in
        *" ${width:-0} "*) [ "$width" = "$height" ] && expect+=("./usr/share/icons/hicolor/${width}x${width}/apps/rimwise.png") ;;
    esac
done
for path in "${expect[@]}"; do
    grep -qxF "$path" <<<"$paths" || problem "$path is missing"
done
grep -qE '^-rwxr-xr-x .* \./usr/lib/rimwise/rimwise$' <<<"$listing" \
    || problem "/usr/lib/rimwise/rimwise is not an executable file"
grep -qE '^l.* \./usr/bin/rimwise -> \.\./lib/rimwise/rimwise$' <<<"$listing" \
    || problem "/usr/bin/rimwise is not a link to ../lib/rimwise/rimwise"
# Nothing but the program, its data, its desktop integration and the folders above them.
unexpected=$(grep -vE '^\./$|^\./usr/$|^\./usr/(bin|lib|share)/$|^\./usr/bin/rimwise$|^\./usr/lib/rimwise/(|rimwise|sizing\.txt)$|^\./usr/share/(applications|metainfo|icons)/|^\./usr/share/mime/(|packages/|packages/rimwise-vehicle\.xml)$|^\./usr/share/doc/(|rimwise/|rimwise/copyright)$' <<<"$paths" || true)
[ -z "$unexpected" ] || problem "unexpected files in the package: $unexpected"

# The files themselves.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
cmp -s "$tree/usr/lib/rimwise/sizing.txt" assets/sizing.txt \
    || problem "the packaged sizing.txt differs from assets/sizing.txt"
[ "$(readlink -f "$tree/usr/bin/rimwise")" = "$tree/usr/lib/rimwise/rimwise" ] \
    || problem "/usr/bin/rimwise does not lead to the program"
file "$tree/usr/lib/rimwise/rimwise" | grep -q 'ELF.*stripped' && ! file "$tree/usr/lib/rimwise/rimwise" | grep -q 'not stripped' \
    || problem "the program is not a stripped ELF executable"
missing_libs=$(ldd "$tree/usr/lib/rimwise/rimwise" | grep 'not found' || true)
[ -z "$missing_libs" ] || problem "libraries not found: $missing_libs"

# The packaged program runs from the link in bin/, started from another folder
# and with no display, and reads sizing.txt from its own folder: its command line
# prints the comparison the test suite expects. Without sizing.txt it ends with
# status 1 and names the file it looked for. No tracing and no clock: the same
# answer every time.
expected=$root/tests/cli/expected/compare-P195-60R15-P205-55R16.csv
program_dir=$(readlink -f "$tree/usr/lib/rimwise")
run_packaged() {
    (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$tree/usr/bin/rimwise" compare P195/60R15 P205/55R16 --format csv)
}
rc=0
run_packaged >"$build/package-run.csv" 2>"$build/package-run.log" || rc=$?
if [ $rc -ne 0 ]; then
    cat "$build/package-run.log"
    problem "the packaged program's compare ended with exit $rc"
elif ! cmp -s "$build/package-run.csv" "$expected"; then
    diff "$expected" "$build/package-run.csv" | head -n 20 || true
    problem "the packaged program's comparison differs from $expected"
fi
rm -f "$tree/usr/lib/rimwise/sizing.txt"
rc=0
run_packaged >"$build/package-nodata.out" 2>"$build/package-nodata.log" || rc=$?
[ $rc -eq 1 ] || problem "without sizing.txt the packaged program ended with exit $rc, not 1"
grep -qF "$program_dir/sizing.txt" "$build/package-nodata.log" \
    || problem "without sizing.txt the message does not name $program_dir/sizing.txt: $(cat "$build/package-nodata.log")"
[ ! -s "$build/package-nodata.out" ] || problem "without sizing.txt the packaged program still wrote a result"

# The copyright file, in Debian's machine-readable format: its Format line
# first, a Files: * paragraph with a copyright and the licence, and that
# licence's text in a paragraph of its own. The licence is the one the
# AppStream metadata names and the one LICENSE holds.
copyright=$tree/usr/share/doc/rimwise/copyright
if [ -f "$copyright" ]; then
    cmp -s "$copyright" packaging/copyright || problem "the packaged copyright file differs from packaging/copyright"
    [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
        || problem "the copyright file does not begin with the machine-readable format's Format line"
    # Paragraphs are separated by blank lines; each is one record for awk.
    files_licence=$(awk -v RS= '/(^|\n)Files: \*(\n|$)/ && /(^|\n)Copyright: [^\n]*[0-9]/ {
        if (match($0, /(^|\n)License: [^\n]*/)) { s = substr($0, RSTART, RLENGTH); sub(/^\n?License: /, "", s); print s } }' "$copyright")
    [ "$files_licence" = "GPL-3+" ] \
        || problem "the copyright file has no Files: * paragraph with a copyright and License: GPL-3+ (found '$files_licence')"
    awk -v RS= '/^License: GPL-3\+\n/ && /either version 3 of the License, or\n \(at your option\) any later version/ && /\/usr\/share\/common-licenses\/GPL-3/ { found = 1 }
        END { exit !found }' "$copyright" \
        || problem "the copyright file lacks the text of the GPL-3+ licence, or version 3 or later, or the pointer to /usr/share/common-licenses/GPL-3"
fi
grep -qxF '  <project_license>GPL-3.0-or-later</project_license>' "$tree/usr/share/metainfo/org.example.rimwise.metainfo.xml" \
    || problem "the AppStream metadata does not name GPL-3.0-or-later as the project's licence"
cmp -s LICENSE /usr/share/common-licenses/GPL-3 \
    || problem "LICENSE is not the text of the GNU General Public License version 3"

desktop-file-validate "$tree/usr/share/applications/rimwise.desktop" \
    || problem "desktop-file-validate rejects rimwise.desktop"
# The desktop entry opens the vehicle files its type describes.
grep -qxF 'MimeType=application/x-rimwise-vehicle;' "$tree/usr/share/applications/rimwise.desktop" \
    || problem "rimwise.desktop does not name the vehicle file's type"
grep -qF 'pattern="*.rimwise"' "$tree/usr/share/mime/packages/rimwise-vehicle.xml" \
    || problem "the vehicle file's type does not match *.rimwise"
if command -v xmllint >/dev/null; then
    xmllint --noout "$tree/usr/share/mime/packages/rimwise-vehicle.xml" \
        || problem "the vehicle file's type is not well-formed XML"
fi
appstreamcli validate --no-net --pedantic "$tree/usr/share/metainfo/org.example.rimwise.metainfo.xml" \
    || problem "appstreamcli rejects the AppStream metadata"
appstreamcli validate-tree --no-net "$tree" \
    || problem "appstreamcli rejects the installed tree"

if [ $problems -ne 0 ]; then
    echo "check-package: $problems problem(s) with $deb"
    exit 1
fi
echo "check-package: $deb is complete"
