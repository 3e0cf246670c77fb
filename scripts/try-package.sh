#!/usr/bin/env bash
# Installs Zorvane's Debian package on a Debian 12 that never built it and
# uses it there as an ordinary user: a fresh minimal root made with
# debootstrap, every dependency from Debian's mirror, the programs under
# Xvfb. Then removes the package and checks that the user's library stays.
#
#   sudo scripts/try-package.sh [zorvane_VERSION_amd64.deb]
#
# Without a package it builds build/ and makes one there. Needs root,
# debootstrap (apt-get install debootstrap) and access to deb.debian.org;
# takes a few minutes, mostly apt's. The root is made under
# ZORVANE_TRY_DIR (default /var/tmp) and deleted afterwards unless
# ZORVANE_TRY_KEEP=1; ZORVANE_TRY_ROOT=DIR tries again in a root kept
# before (a new user, the package installed again). ZORVANE_TRY_SHOTS=FOLDER
# saves screenshots of the windows seen.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mirror=http://deb.debian.org/debian

if [[ "$(id -u)" -ne 0 ]]; then
    echo "try-package.sh makes a Debian root and mounts into it: run it as root." >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null; then
    echo "try-package.sh needs debootstrap: apt-get install debootstrap" >&2
    exit 1
fi

deb="${1:-}"
if [[ -z "$deb" ]]; then
    source "$here/scripts/setup.sh"
    zorvane_install_packages
    zorvane_build "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$here/build" --target package
    deb="$(ls "$here"/build/zorvane_*_amd64.deb)"
fi
deb="$(realpath "$deb")"
echo "Package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

reuse="${ZORVANE_TRY_ROOT:-}"
if [[ -n "$reuse" ]]; then
    root="$(realpath "$reuse")"
    [[ -x "$root/usr/bin/apt-get" ]] || { echo "$root is not a Debian root." >&2; exit 1; }
else
    root="$(mktemp -d "${ZORVANE_TRY_DIR:-/var/tmp}/zorvane-try.XXXXXX")"
    # The root's / is everyone's, as on any system.
    chmod 755 "$root"
fi
xvfb_pid=

# Processes still running in the root were started by this script.
stop_processes_in_root() {
    local link pid
    for link in /proc/[0-9]*/root; do
        [[ "$(readlink "$link" 2>/dev/null)" == "$root" ]] || continue
        pid="${link#/proc/}"
        pid="${pid%/root}"
        kill "$pid" 2>/dev/null || true
    done
}

unmount_all() {
    local target
    for target in dev/shm dev/pts dev tmp proc; do
        if mountpoint -q "$root/$target"; then
            umount "$root/$target" || umount -l "$root/$target"
        fi
    done
}

cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    stop_processes_in_root
    unmount_all
    # Never delete through a mount that is still there.
    if grep -qF " $root/" /proc/self/mounts; then
        echo "Something is still mounted under $root: left in place." >&2
    elif [[ "${ZORVANE_TRY_KEEP:-0}" == 1 || -n "$reuse" ]]; then
        echo "The root is kept in $root."
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { echo "== $*"; }

if [[ -z "$reuse" ]]; then
step "debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log"
    exit 1
}
rm -f "$root.debootstrap.log"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    # Updates and security fixes as on this machine; one list, not two.
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
    rm -f "$root/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
fi

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --make-private "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$root/tmp/apt.log" 2>&1 || {
    tail -30 "$root/tmp/apt.log"
    exit 1
}
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$root/tmp/apt.log" || true
# The tools of this try, not of the package.
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null 2>&1

# An ordinary user on a display of its own.
if [[ -n "$reuse" ]]; then
    in_root userdel --remove tester 2>/dev/null || true
fi
in_root useradd --create-home --shell /bin/bash tester
display=
for n in $(seq 80 99); do
    if [[ ! -e "/tmp/.X$n-lock" && ! -e "/tmp/.X11-unix/X$n" ]] &&
        ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
        display=":$n"
        break
    fi
done
[[ -n "$display" ]] || { echo "No free display between :80 and :99." >&2; exit 1; }
chroot "$root" Xvfb "$display" -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q "@/tmp/.X11-unix/X${display#:}\$" /proc/net/unix && break
    sleep 0.1
done

shots="${ZORVANE_TRY_SHOTS:-}"
shot() {
    if [[ -n "$shots" ]] && command -v import >/dev/null; then
        mkdir -p "$shots"
        DISPLAY="$display" import -window root "$shots/$1.png" 2>/dev/null &&
            echo "   screenshot: $shots/$1.png"
    fi
}

cat >"$root/tmp/as-user.sh" <<'EOF'
set -euo pipefail
lib="$HOME/.local/share/zorvane"
ok() { echo "OK: $*"; }
# Waits up to a minute for a visible window of process $1 whose title
# matches $2, and prints its id.
window_of() {
    local found="$XDG_RUNTIME_DIR/found"
    timeout 60 xdotool search --sync --onlyvisible --pid "$1" --name "$2" >"$found" 2>/dev/null ||
        { echo "FAIL: no window '$2' of process $1" >&2; return 1; }
    head -n 1 "$found"
}
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.1
    done
    echo "FAIL: waited in vain for: $1"
    echo "SHOT waited-in-vain"
    read -r
    return 1
}

echo "== as $(id -un), not root, on $DISPLAY"
[[ ! -e "$lib" ]] || { echo "FAIL: $lib exists before the first start"; exit 1; }
zorvane >"$XDG_RUNTIME_DIR/zorvane.log" 2>&1 &
gui=$!
main="$(window_of "$gui" '^Zorvane$')"
ok "zorvane shows its window"
echo "SHOT main"; read -r
for sample in Pictures/Packets/Envelopes Pictures/Surprises/Cakes Sounds/Birthday.mid \
    Fonts/Comfortaa-Bold.ttf Fonts/Licences/fonts-comfortaa.copyright; do
    [[ -e "$lib/$sample" ]] || { echo "FAIL: $lib/$sample was not filled in"; exit 1; }
done
ok "the samples were copied into $lib ($(find "$lib" -type f | wc -l) files)"

# A picture imported through the window: Packet > Import Packet Picture,
# its file typed into the open dialog.
cp /usr/share/icons/hicolor/256x256/apps/org.example.zorvane.Zorvane.png "$HOME/Gift.png"
find "$lib/Pictures/Packets" -type f ! -name '.*' | sort >"$XDG_RUNTIME_DIR/packets-before"
packets_before="$(wc -l <"$XDG_RUNTIME_DIR/packets-before")"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+p
xdotool key --clearmodifiers i
visible() { xdotool search --onlyvisible --pid "$gui" --name . 2>/dev/null | wc -l; }
wait_for '[[ "$(visible)" -ge 2 ]]'
# Without a window manager nobody gives the dialog the keyboard.
xdotool search --onlyvisible --pid "$gui" --name . >"$XDG_RUNTIME_DIR/windows"
dialog="$(grep -vx "$main" "$XDG_RUNTIME_DIR/windows" | head -n 1)"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$HOME/Gift.png"
echo "SHOT import"; read -r
# The first Return may only take the completer's suggestion.
for _ in 1 2 3; do
    [[ "$(visible)" -ge 2 ]] || break
    xdotool windowfocus --sync "$dialog" 2>/dev/null || break
    xdotool key Return
    for _ in $(seq 20); do
        [[ "$(visible)" -ge 2 ]] || break
        sleep 0.1
    done
done
packets() { find "$lib/Pictures/Packets" -type f ! -name '.*' | sort; }
wait_for '[[ "$(packets | wc -l)" -gt "$packets_before" ]]'
imported="$(packets | comm -13 "$XDG_RUNTIME_DIR/packets-before" - | head -n 1)"
ok "the picture was imported into ${imported#"$HOME"/}"
echo "SHOT imported"; read -r
kill "$gui"
wait "$gui" || true

mkdir -p "$HOME/Documents"
surprise_picture="$(find "$lib/Pictures/Surprises/Cakes" -type f | sort | head -n 1)"
for system in linux windows; do
    zorvane-cli build --for "$system" --packet "$imported" --surprise "$surprise_picture" \
        --sounds "$lib/Sounds" --packet-sound Birthday.mid --output "$HOME/Documents/Greeting-$system.exe"
done
ok "zorvane-cli built $(cd "$HOME/Documents" && echo Greeting-*.exe)"

# Each surprise plays with the installed engine: the Linux one as the
# program it is, the Windows one as data, as the builder's Preview does.
chmod +x "$HOME/Documents/Greeting-linux.exe"
"$HOME/Documents/Greeting-linux.exe" >"$XDG_RUNTIME_DIR/engine.log" 2>&1 &
engine=$!
window_of "$engine" '^Surprise$' >/dev/null
ok "the Linux surprise shows its window"
echo "SHOT linux-surprise"; read -r
kill "$engine"
wait "$engine" || true
/usr/lib/zorvane/Engines/Surprise.exe "$HOME/Documents/Greeting-windows.exe" \
    >>"$XDG_RUNTIME_DIR/engine.log" 2>&1 &
engine=$!
window_of "$engine" '^Surprise$' >/dev/null
ok "the Windows surprise plays as data in the installed engine"
kill "$engine"
wait "$engine" || true
(cd "$lib" && find . | sort) >"$XDG_RUNTIME_DIR/library-before"
EOF

# The user's script stops at each "SHOT name" line until the screenshot
# is taken here, outside the root.
mkdir -p "$root/tmp/runtime-tester"
in_root chown tester:tester /tmp/runtime-tester
chmod 700 "$root/tmp/runtime-tester"
coproc user_run {
    in_root runuser -u tester -- env HOME=/home/tester USER=tester DISPLAY="$display" \
        XDG_RUNTIME_DIR=/tmp/runtime-tester bash /tmp/as-user.sh 2>&1
}
# shellcheck disable=SC2154 # set by coproc
user_pid=$user_run_PID
while IFS= read -r line <&"${user_run[0]}"; do
    if [[ "$line" == "SHOT "* ]]; then
        shot "${line#SHOT }"
        echo >&"${user_run[1]}"
    else
        echo "$line"
    fi
done
wait "$user_pid" || {
    echo "The user's part failed; the programs said:"
    cat "$root/tmp/runtime-tester/"*.log 2>/dev/null | tail -20
    exit 1
}

step "apt-get remove zorvane"
in_root apt-get remove -y -q zorvane >/dev/null
[[ ! -e "$root/usr/lib/zorvane" && ! -e "$root/usr/share/zorvane" && ! -e "$root/usr/bin/zorvane" ]] ||
    { echo "FAIL: the installation is still there"; exit 1; }
(cd "$root/home/tester/.local/share/zorvane" && find . | sort) >"$root/tmp/library-after"
if ! cmp -s "$root/tmp/runtime-tester/library-before" "$root/tmp/library-after"; then
    echo "FAIL: apt-get remove changed the user's library:"
    diff "$root/tmp/runtime-tester/library-before" "$root/tmp/library-after" | head
    exit 1
fi
echo "OK: the package is gone; the user's library is untouched ($(wc -l <"$root/tmp/library-after") entries)"
echo "All steps passed."
