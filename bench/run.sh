#!/bin/bash
# The project's benchmarks: each figure beside its anchor, measured in the
# same run, the two commands in turn (A B A B ...), and the ratio taken pair
# by pair so that it holds while a shared machine's speed drifts.
#
#   bench/run.sh [--runs N] [--photos N] [--before OLD_BUILD_DIR] [BUILD_DIR]
#
# BUILD_DIR (default build) needs the targets zorvane_bench_build,
# zorvane-cli and surprise_engine; zorvane_bench_editor,
# zorvane_bench_editor_view and zorvane_bench_webpage add the editor's and
# the web page's figures. --before adds a row for each figure of
# another build tree of the project (for instance one of main), paired with
# ours in the same way. Figures: wall seconds (median), peak memory of the
# largest process (median, from GNU time), and the median of the per-pair
# ratios ours / anchor. Last, bench/start.sh times the builder's start with
# a series of 2,000 photographs (see there).
set -euo pipefail

runs=5
photos=40
before=
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --photos) photos=$2; shift 2 ;;
    --before) before=$(cd "$2" && pwd); shift 2 ;;
    -h | --help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
build=$(cd "${1:-build}" && pwd)

need() { command -v "$1" >/dev/null || { echo "$1 is needed ($2)" >&2; exit 2; }; }
need zip "Debian package zip"
need vipsthumbnail "Debian package libvips-tools"
need mogrify "Debian package imagemagick"
[ -x /usr/bin/time ] || { echo "GNU time is needed (Debian package time)" >&2; exit 2; }
check_tree() {
    for f in bench/zorvane_bench_build Zorvane/zorvane-cli Zorvane/Engines/Surprise.exe; do
        [ -x "$1/$f" ] || { echo "no $f in $1: build it first" >&2; exit 2; }
    done
}
check_tree "$build"
[ -z "$before" ] || check_tree "$before"

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- measuring ---------------------------------------------------------------

# command NAME LINE...: a script for one side of a pair, so that GNU time
# sees the measured program itself (exec) and nothing of this shell.
command_file() {
    local name=$1
    shift
    { echo '#!/bin/sh'; printf '%s\n' "$@"; } >"$work/$name.sh"
    chmod +x "$work/$name.sh"
}

# measure NAME: one run; appends "figure peak_kb" to NAME.runs. The figure is
# wall milliseconds, or the engine's own "packet shown after N ms".
measure() {
    local name=$1 t0 t1 figure
    t0=$(date +%s%N)
    if ! /usr/bin/time -f %M -o "$work/$name.mem" "$work/$name.sh" >"$work/$name.out" 2>&1; then
        echo "$name failed:" >&2
        cat "$work/$name.out" >&2
        exit 1
    fi
    t1=$(date +%s%N)
    figure=$(((t1 - t0) / 1000000))
    if grep -q 'packet shown after' "$work/$name.out"; then
        figure=$(sed -n 's/.*packet shown after \([0-9]*\) ms.*/\1/p' "$work/$name.out" | tail -1)
    fi
    echo "$figure $(tail -1 "$work/$name.mem")" >>"$work/$name.runs"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# pair A B: warm-up, then runs of A and B in turn.
pair() {
    rm -f "$work/$1.runs" "$work/$2.runs"
    "$work/$1.sh" >/dev/null 2>&1 || true
    "$work/$2.sh" >/dev/null 2>&1 || true
    for _ in $(seq "$runs"); do
        measure "$1"
        measure "$2"
    done
}

# row LABEL A B UNIT: the medians of A and B, their peaks, and the median ratio.
row() {
    local a=$2 b=$3 unit=$4 ma mb pa pb ratio
    ma=$(cut -d' ' -f1 "$work/$a.runs" | median)
    mb=$(cut -d' ' -f1 "$work/$b.runs" | median)
    pa=$(cut -d' ' -f2 "$work/$a.runs" | median)
    pb=$(cut -d' ' -f2 "$work/$b.runs" | median)
    ratio=$(paste -d' ' "$work/$a.runs" "$work/$b.runs" | awk '{ print ($3 > 0) ? $1 / $3 : 0 }' | median)
    awk -v l="$1" -v ma="$ma" -v mb="$mb" -v pa="$pa" -v pb="$pb" -v r="$ratio" -v u="$unit" '
        function show(v) { return (u == "s") ? sprintf("%7.2f s ", v / 1000) : sprintf("%6d ms ", v) }
        BEGIN { printf "%-44s %s %6.0f MB | %s %6.0f MB | %6.2f\n", l, show(ma), pa / 1024, show(mb), pb / 1024, r }'
}

header() {
    printf '\n%s\n%-44s %-20s | %-20s | %s\n' "$1" "figure: ours beside its anchor" "ours, peak" "anchor, peak" "ratio"
}

load() { awk '{ print $1, $2, $3 }' /proc/loadavg; }

echo "bench/run.sh: $runs pairs per figure after one warm-up each; $(nproc) cores"
echo "load average (1, 5, 15 min) at the start: $(load)"
echo "ours: $build${before:+; before: $before}"

# --- the build beside zip -9 -P -------------------------------------------------

inputs=$work/inputs
"$build/bench/zorvane_bench_build" prepare "$inputs" 1 >/dev/null 2>&1
"$build/bench/zorvane_bench_build" build "$inputs" >/dev/null 2>&1
mkdir "$work/zipin"
cp "$inputs"/last-build/b1.bmp "$inputs"/last-build/b2.bmp "$inputs"/last-build/s1.mid \
    "$inputs"/last-build/s2.wav "$inputs"/last-build/s3.mp3 "$work/zipin/"
command_file build "exec '$build/bench/zorvane_bench_build' build '$inputs'"
command_file zip "rm -f '$work/zip.zip'" \
    "exec zip -q -9 -P 'Kq4!)=' '$work/zip.zip' '$work'/zipin/b1.bmp '$work'/zipin/b2.bmp '$work'/zipin/s1.mid '$work'/zipin/s2.wav '$work'/zipin/s3.mp3"
header "Build: two 3000 x 2250 pictures and three 1 MB sounds (archive input $(du -cm "$work"/zipin/* | tail -1 | cut -f1) MB)"
pair build zip
row "whole build / zip -9 -P on its files" build zip s
if [ -n "$before" ]; then
    command_file build_before "exec '$before/bench/zorvane_bench_build' build '$inputs'"
    pair build build_before
    row "whole build / before" build build_before s
fi
rm -rf "$inputs/temp"

# --- the engine: time until the packet is shown ------------------------------------

# surprise TREE NAME large|small: a surprise built with TREE's own engine;
# the large one with the three sounds, the small one of two small pictures.
surprise() {
    local options=(--packet "$inputs/small-packet.png" --surprise "$inputs/small-surprise.png")
    [ "$3" = small ] || options=(--packet "$inputs/packet.png" --surprise "$inputs/surprise.png"
        --sounds "$inputs/Sounds" --packet-sound packet.mid --open-effect open.wav
        --surprise-sound surprise.mp3)
    "$1/Zorvane/zorvane-cli" build --engine "$1/Zorvane/Engines/Surprise.exe" "${options[@]}" \
        --output "$work/$2.exe" >/dev/null
    command_file "$2" "ZORVANE_ENGINE_TIMING=quit exec '$work/$2.exe'"
}
surprise "$build" large large
surprise "$build" small small
header "Engine: from its start until the packet is shown (large $(($(stat -c %s "$work/large.exe") >> 20)) MB, small $(($(stat -c %s "$work/small.exe") >> 10)) KB)"
pair large small
row "large surprise / small surprise" large small ms
if [ -n "$before" ]; then
    surprise "$before" large_before large
    surprise "$before" small_before small
    pair large large_before
    row "large surprise / before" large large_before ms
    pair small small_before
    row "small surprise / before" small small_before ms
fi

# --- thumbnails of a series of photographs -------------------------------------------

# A fractal plasma has the fine detail of a photograph, so JPEG decoding costs
# what it costs on a real one; each copy is shifted to differ.
mkdir "$work/series" "$work/vips" "$work/magick"
convert -size 4000x3000 plasma:fractal -quality 90 "$work/seed.jpg"
for i in $(seq "$photos"); do
    convert "$work/seed.jpg" -roll "+$((i * 97))+$((i * 61))" -quality 90 "$work/series/photo$i.jpg"
done
cat "$work"/series/*.jpg >/dev/null
command_file thumbnails "exec '$build/Zorvane/zorvane-cli' thumbnails '$work/series' --out '$work/ours'"
# Both anchors take every file in one process, as ours does.
command_file vips "exec vipsthumbnail -s '90x90!' -o '$work/vips/%s.png' '$work'/series/*.jpg"
command_file magick "exec mogrify -path '$work/magick' -format png -thumbnail '90x90!' '$work'/series/*.jpg"
header "Thumbnails: $photos photographs of 4000 x 3000, 90 x 90 PNG files written"
pair thumbnails vips
row "zorvane-cli thumbnails / vipsthumbnail" thumbnails vips s
pair thumbnails magick
row "zorvane-cli thumbnails / ImageMagick mogrify" thumbnails magick s
if [ -n "$before" ]; then
    command_file thumbnails_before \
        "exec '$before/Zorvane/zorvane-cli' thumbnails '$work/series' --out '$work/ours-before'"
    pair thumbnails thumbnails_before
    row "zorvane-cli thumbnails / before" thumbnails thumbnails_before s
fi

# --- the picture editor beside the 16 ms frame goal -----------------------------------

# goal_row LABEL MS PEAK_MB: a figure beside a fixed goal of 16 ms (one frame
# at 60 per second), which needs no pairing.
goal_row() {
    awk -v l="$1" -v ms="$2" -v p="$3" 'BEGIN {
        printf "%-44s %9.1f ms %6s MB | %9.1f ms  (goal) | %6.2f\n", l, ms, p, 16, ms / 16 }'
}
if [ -x "$build/bench/zorvane_bench_editor" ] && [ -x "$build/bench/zorvane_bench_editor_view" ]; then
    # Each reports medians of its own repeated runs.
    "$build/bench/zorvane_bench_editor" "$runs" >"$work/editor.out" 2>&1 ||
        { cat "$work/editor.out" >&2; exit 1; }
    "$build/bench/zorvane_bench_editor_view" >"$work/view.out" 2>&1 ||
        { cat "$work/view.out" >&2; exit 1; }
    header "Editor: ten layers of 3000 x 2250 ($(grep -m1 '^view' "$work/view.out" | cut -d, -f1))"
    while read -r zoom ms; do
        goal_row "one repaint at zoom $zoom" "$ms" "-"
    done < <(sed -n 's/^zoom *\([0-9]*%\) *\([0-9.]*\) ms per frame.*/\1 \2/p' "$work/view.out")
    while read -r what ms peak; do
        # Flattening merges all ten layers; rotating turns one of them.
        case $what in
        flatten) label="flatten ten layers" ;;
        *) label="rotate one of the layers" ;;
        esac
        goal_row "$label (one step, not a frame)" "$ms" "$peak"
    done < <(sed -n 's/^\(flatten\|rotate\) *\([0-9.]*\) ms *peak *\([0-9.]*\) MB.*/\1 \2 \3/p' "$work/editor.out")
    # The undo history holds what each keying changed, not the alpha plane:
    # its most at any step beside a hundred whole planes.
    printf '\n%s\n%-44s %-20s | %s\n' "Editor history: 100 keyings of one 3000 x 2250 layer" \
        "figure" "time, peak" "history at most (100 alpha planes)"
    while read -r what ms peak history planes; do
        case $what in
        keying) label="photograph, a colour found in it each time" ;;
        *) label="worst: every other pixel, keyed and reset" ;;
        esac
        awk -v l="$label" -v ms="$ms" -v p="$peak" -v h="$history" -v a="$planes" 'BEGIN {
            printf "%-44s %9.1f ms %6.0f MB | %9.3f MB (%.1f MB)\n", l, ms, p, h, a }'
    done < <(sed -n 's/^\(keying\|keying-worst\) *\([0-9.]*\) ms *peak *\([0-9.]*\) MB history \([0-9.]*\) MB ([0-9]* alpha planes: \([0-9.]*\) MB).*/\1 \2 \3 \4 \5/p' "$work/editor.out")
else
    echo
    echo "Editor: left out (build zorvane_bench_editor and zorvane_bench_editor_view to include it)"
fi

# --- the web page beside the build of the same surprise --------------------------------

if [ -x "$build/bench/zorvane_bench_webpage" ]; then
    # It builds the surprise of two 3000 x 2250 photographs as the builder
    # does and prints the same build as a zorvane-cli command.
    "$build/bench/zorvane_bench_webpage" "$work/web" >"$work/web.out" 2>&1 ||
        { cat "$work/web.out" >&2; exit 1; }
    web_build=$(sed -n 's/^Photos\.exe: zorvane-cli //p' "$work/web.out")
    command_file webpage "exec '$build/Zorvane/zorvane-cli' html '$work/web/Photos.exe' '$work/web/Photos.html'"
    command_file webbuild "exec '$build/Zorvane/zorvane-cli' $web_build"
    header "Web page: the surprise of two 3000 x 2250 photographs ($(($(stat -c %s "$work/web/Photos.exe") >> 20)) MB)"
    pair webpage webbuild
    row "zorvane-cli html / zorvane-cli build" webpage webbuild s
else
    echo
    echo "Web page: left out (build zorvane_bench_webpage to include it)"
fi

# --- the builder's start with a series of thousands of photographs -----------

echo
"$(dirname "$0")/start.sh" --runs "$runs" ${before:+--before "$before"} "$build"

echo
echo "load average at the end: $(load)"
