#!/bin/bash
# The builder's start with one series of thousands of 4000 x 3000 photographs
# (hard links of a few dozen distinct ones: the thumbnail cache keys on the
# name), with an empty and with a full thumbnail cache; beside vipsthumbnail
# making the first screen's thumbnails, and beside another build tree.
#
#   bench/start.sh [--photos N] [--runs N] [--distinct DIR] [--before OLD_BUILD_DIR] [BUILD_DIR]
#
# --distinct takes the distinct photographs (*.jpg, 4000 x 3000) from DIR
# instead of making 24 with ImageMagick.
# Our program measures itself through ZORVANE_MEASURE_START (see
# src/app/StartMeasure.h): it prints when its window is first drawn and when
# the first screen of thumbnails is, in milliseconds since the epoch. A tree
# without that hook (--before) is timed under Xvfb until xdotool sees its
# window; ours is timed the same way beside it. All figures are whole-process
# wall times from the start of the process; peak memory from GNU time.
set -euo pipefail

photos=2000
runs=3
before=
given=
while [ $# -gt 0 ]; do
    case $1 in
    --photos) photos=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --distinct) given=$(cd "$2" && pwd); shift 2 ;;
    --before) before=$(cd "$2" && pwd); shift 2 ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
build=$(cd "${1:-build}" && pwd)
for tool in convert vipsthumbnail xdotool Xvfb; do
    command -v $tool >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "GNU time is needed (Debian package time)" >&2; exit 2; }
[ -x "$build/Zorvane/zorvane" ] || { echo "no Zorvane/zorvane in $build" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s%3N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- the series ---------------------------------------------------------------

mkdir -p "$work/distinct" "$work/lib/Pictures/Packets/Album"
if [ -n "$given" ]; then
    distinct=0
    for f in "$given"/*.jpg; do
        distinct=$((distinct + 1))
        ln "$f" "$work/distinct/d$distinct.jpg" 2>/dev/null || cp "$f" "$work/distinct/d$distinct.jpg"
    done
else
    # A fractal plasma has the fine detail of a photograph, so decoding costs
    # what it costs on a real one; each copy is shifted to differ.
    distinct=24
    convert -size 4000x3000 plasma:fractal -quality 90 "$work/seed.jpg"
    for i in $(seq $distinct); do
        convert "$work/seed.jpg" -roll "+$((i * 97))+$((i * 61))" -quality 90 "$work/distinct/d$i.jpg"
    done
fi
album=$work/lib/Pictures/Packets/Album
link_series() {
    for i in $(seq -w 1 "$photos"); do
        ln -f "$work/distinct/d$((10#$i % distinct + 1)).jpg" "$album/photo$i.jpg"
    done
}
link_series
cat "$work"/distinct/*.jpg >/dev/null

# run MODE CACHE: one start of ours in a fresh home; leaves its
# lines, with times made relative to the start, in $work/out.
run_ours() {
    local home t0
    home=$(mktemp -d "$work/home.XXXX")
    mkdir -m 700 "$home/run"
    t0=$(now)
    env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
        XDG_CACHE_HOME="$2" ZORVANE_LIBRARY="$work/lib" ZORVANE_MEASURE_START="$1" \
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f "peak-kb %M" -o "$work/mem" "$build/Zorvane/zorvane" >"$work/raw" 2>/dev/null
    awk -v t0="$t0" '$1 == "shown" || $1 == "first-screen" || $1 == "all-made" { print $1, $2 - t0; next } { print }' \
        "$work/raw" >"$work/out"
    cat "$work/mem" >>"$work/out"
    rm -rf "$home"
}
field() { awk -v k="$1" '$1 == k { print $2 }' "$work/out"; }

# runs_of LABEL MODE CACHE FIELD...: medians over the runs.
declare -A result
runs_of() {
    local label=$1 mode=$2 cache=$3 f
    shift 3
    for f in "$@"; do : >"$work/$label.$f"; done
    for _ in $(seq "$runs"); do
        [ "$cache" != empty ] || { rm -rf "$work/cache"; mkdir "$work/cache"; }
        run_ours "$mode" "$work/cache"
        [ "$mode" != remove ] || link_series
        for f in "$@"; do field "$f" >>"$work/$label.$f"; done
    done
    for f in "$@"; do result[$label.$f]=$(median <"$work/$label.$f"); done
}

load() { awk '{ print $1, $2, $3 }' /proc/loadavg; }
echo "bench/start.sh: $photos photographs of 4000 x 3000 ($distinct distinct), $runs runs each; $(nproc) cores"
echo "load average (1, 5, 15 min) at the start: $(load)"

runs_of empty first empty shown first-screen first-screen-rows peak-kb
rows=${result[empty.first-screen-rows]}

# The anchor: vipsthumbnail making the first screen's thumbnails, in the
# list's order (the folder's own).
mapfile -t first < <(ls -U "$album" | head -n "$rows")
mkdir "$work/vips"
: >"$work/vips.ms"
for _ in $(seq "$runs"); do
    t0=$(now)
    (cd "$album" && vipsthumbnail -s '90x90!' -o "$work/vips/%s.png" "${first[@]}")
    echo $(($(now) - t0)) >>"$work/vips.ms"
done
vips=$(median <"$work/vips.ms")

# The full cache: every picture of the series made once, by the program's
# own command line.
rm -rf "$work/cache" && mkdir "$work/cache"
XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen "$build/Zorvane/zorvane-cli" thumbnails "$album" >/dev/null
runs_of full first full shown first-screen
runs_of remove remove full removed-answered-ms
runs=1 runs_of all all empty first-screen all-made longest-wait-ms peak-kb

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0) ? a / b : 0 }'; }
echo
printf '%-58s %8s\n' "figure (medians; first screen = $rows rows)" "ms"
printf '%-58s %8s\n' "start to window shown, empty cache" "${result[empty.shown]}"
printf '%-58s %8s   (/ vipsthumbnail %s ms: %s)\n' "start to first screen of thumbnails, empty cache" \
    "${result[empty.first-screen]}" "$vips" "$(ratio "${result[empty.first-screen]}" "$vips")"
printf '%-58s %8s\n' "start to window shown, full cache" "${result[full.shown]}"
printf '%-58s %8s   (/ vipsthumbnail: %s)\n' "start to first screen of thumbnails, full cache" \
    "${result[full.first-screen]}" "$(ratio "${result[full.first-screen]}" "$vips")"
printf '%-58s %8s\n' "vipsthumbnail, the first screen's $rows photographs" "$vips"
printf '%-58s %8s\n' "removing one picture: confirmed to the window answering" "${result[remove.removed-answered-ms]}"
printf '%-58s %8s\n' "start to every thumbnail made, empty cache (one run)" "${result[all.all-made]}"
printf '%-58s %8s\n' "longest wait of the window's thread meanwhile" "${result[all.longest-wait-ms]}"
printf '%-58s %8s MB\n' "peak memory, all $photos thumbnails made" "$((${result[all.peak-kb]} / 1024))"

if [ -n "$before" ]; then
    # Neither tree prints anything here: both are timed until xdotool sees a
    # window named Zorvane, polling every 20 ms, under the same Xvfb.
    # Xvfb picks a display no one else uses and says which.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    until [ -s "$work/display" ]; do sleep 0.1; done
    display=:$(head -1 "$work/display")
    until DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done
    seen() {
        local program=$1 home t0 pid t
        home=$(mktemp -d "$work/home.XXXX")
        mkdir -m 700 "$home/run" "$home/cache"
        t0=$(now)
        env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
            XDG_CACHE_HOME="$home/cache" ZORVANE_LIBRARY="$work/lib" QT_QPA_PLATFORM=xcb \
            DISPLAY="$display" "$program" >/dev/null 2>&1 &
        pid=$!
        until DISPLAY=$display xdotool search --onlyvisible --name '^Zorvane$' >/dev/null 2>&1; do
            kill -0 $pid 2>/dev/null || { echo "$program ended without a window" >&2; break; }
            sleep 0.02
        done
        t=$(($(now) - t0))
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
        rm -rf "$home"
        echo "$t"
    }
    ours_x=$(seen "$build/Zorvane/zorvane")
    before_x=$(seen "$before/Zorvane/zorvane")
    printf '%-58s %8s\n' "start to window seen by xdotool, ours (empty cache)" "$ours_x"
    printf '%-58s %8s   (ours / before: %s)\n' "the same, the tree before (all thumbnails made first)" \
        "$before_x" "$(ratio "$ours_x" "$before_x")"
fi
echo
echo "load average at the end: $(load)"
