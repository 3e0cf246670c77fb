#!/usr/bin/env bash
# Makes the Debian package of a finished build in a folder of its own and
# checks it: lintian finds no error, the files are where an installation
# needs them, and the dependencies name what the programs load.
# check-package.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb="$work/zorvane_${version}_amd64.deb"
[[ -f "$deb" ]] || { ls "$work"; echo "FAIL: no $deb"; exit 1; }
echo "Package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

# lintian: errors fail; the warnings are shown for whoever reads the log.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors"
cat "$work/lintian.log"

# The file list: "mode owner path[ -> target]" per entry.
dpkg-deb --fsys-tarfile "$deb" | tar -tv --numeric-owner |
    awk '{ path = $6; for (i = 7; i <= NF; ++i) path = path " " $i; print $1, $2, path }' |
    sed 's|^\([^ ]* [^ ]*\) \./|\1 /|' >"$work/files"
cut -d' ' -f3- "$work/files" >"$work/paths"

expected=(
    "/usr/bin/zorvane -> ../lib/zorvane/zorvane"
    "/usr/bin/zorvane-cli -> ../lib/zorvane/zorvane-cli"
    /usr/lib/zorvane/zorvane
    /usr/lib/zorvane/zorvane-cli
    /usr/lib/zorvane/Engines/Surprise.exe
    /usr/lib/zorvane/Engines/Windows/Surprise.exe
    "/usr/lib/zorvane/Pictures -> ../../share/zorvane/Pictures"
    "/usr/lib/zorvane/Sounds -> ../../share/zorvane/Sounds"
    "/usr/lib/zorvane/Fonts -> ../../share/zorvane/Fonts"
    /usr/share/zorvane/Pictures/Packets/
    /usr/share/zorvane/Pictures/Surprises/
    /usr/share/zorvane/Sounds/Birthday.mid
    "/usr/share/zorvane/Fonts/Comfortaa-Bold.ttf -> ../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
    /usr/share/zorvane/Fonts/Licences/fonts-comfortaa.copyright
    /usr/share/applications/org.example.zorvane.Zorvane.desktop
    /usr/share/applications/zorvane-surprise-player.desktop
    /usr/share/metainfo/org.example.zorvane.Zorvane.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/org.example.zorvane.Zorvane.svg
    /usr/share/icons/hicolor/48x48/apps/org.example.zorvane.Zorvane.png
    /usr/share/man/man1/zorvane.1.gz
    /usr/share/man/man1/zorvane-cli.1.gz
    /usr/share/doc/zorvane/copyright
    /usr/share/doc/zorvane/changelog.gz
)
for entry in "${expected[@]}"; do
    grep -qxF -- "$entry" "$work/paths" || fail "not in the package: $entry"
done
grep -q '^/usr/share/zorvane/Pictures/Packets/.*\.bmp$' "$work/paths" ||
    fail "no sample packet pictures"
grep -q '^/usr/share/zorvane/Pictures/Surprises/.*\.bmp$' "$work/paths" ||
    fail "no sample surprise pictures"
# Nothing of the build machine: no tests, benchmarks or build-tree paths.
grep -v '^/usr/' "$work/paths" && fail "files outside /usr"
grep -E 'test|bench|fuzz|/build/|CMake' "$work/paths" && fail "build or test files in the package"
# Read-only for everyone but root, owned by root.
awk '$2 != "0/0" || ($1 !~ /^l/ && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"))' \
    "$work/files" |
    grep . && fail "files not owned by root or writable by others"

# Every link leads into the package or into a package it depends on.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
while read -r link; do
    target="$(readlink "$work/root$link")"
    [[ "$target" == /* ]] || target="$(realpath -m "$(dirname "$link")/$target")"
    if [[ "$target" == /usr/share/fonts/* ]]; then
        [[ -e "$target" ]] || fail "$link leads to $target, which is not installed here"
    elif [[ ! -e "$work/root$target" ]]; then
        fail "$link leads to $target, which is not in the package"
    fi
done < <(cd "$work/root" && find . -type l | sed 's|^\.||')

grep -qx 'Exec=/usr/lib/zorvane/zorvane' \
    "$work/root/usr/share/applications/org.example.zorvane.Zorvane.desktop" ||
    fail "the desktop entry does not start /usr/lib/zorvane/zorvane"
grep -qx 'Exec=/usr/lib/zorvane/zorvane --play %f' \
    "$work/root/usr/share/applications/zorvane-surprise-player.desktop" ||
    fail "the player entry does not play its file with /usr/lib/zorvane/zorvane --play"
for program in zorvane zorvane-cli Engines/Surprise.exe; do
    [[ "$(file -L "$work/root/usr/lib/zorvane/$program")" == *", stripped"* ]] ||
        fail "$program is not stripped"
done
for page in zorvane zorvane-cli; do
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
        "$work/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || fail "the manual page of $page: $warnings"
done
zcat "$work/root/usr/share/man/man1/zorvane-cli.1.gz" >"$work/zorvane-cli.1"
grep -q '^\.SS build$' "$work/zorvane-cli.1" ||
    fail "the manual page of zorvane-cli does not describe build"

# Dependencies: the libraries found in the programs, and the loads by hand.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libc6 libqt6widgets6 libqt6multimedia6 libfluidsynth3 libarchive13 \
    qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6 gstreamer1.0-plugins-base \
    gstreamer1.0-plugins-good timgm6mb-soundfont fonts-comfortaa fonts-cabinsketch; do
    grep -qE "(^|[ ,|])$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
[[ "$(dpkg-deb -f "$deb" Description)" == *Zorvane* ]] || fail "no description"

if ((failures)); then
    echo "$failures check(s) of the package failed."
    exit 1
fi
echo "The package passed its checks."
