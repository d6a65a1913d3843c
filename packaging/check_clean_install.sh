#!/usr/bin/env bash
# Proves the Debian package on a clean system: builds the .deb, makes a
# minimal Debian root with debootstrap (from the same archive this machine's
# apt uses), installs the package there with only its declared dependencies,
# and runs `tavolux-plan --version`, a plan sheet, and the window under a
# virtual display (Xvfb and xdotool are installed in the root for the check
# only, after the package).  Needs root.
#   packaging/check_clean_install.sh [build-dir] [root-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=${2:-$(mktemp -d /tmp/tavolux-clean-root.XXXXXX)}

need() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" ||
           apt-get install -y -qq "$1" >/dev/null; }
need debootstrap

scripts/build
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tavolux_*_amd64.deb | head -1)

suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(grep -rh '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' | grep -v security | head -1)
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)

if [[ ! -x $root/bin/bash ]]; then
  echo "check: debootstrap $suite into $root" >&2
  debootstrap --variant=minbase "$suite" "$root" "$mirror" >/dev/null
fi
cp "$deb" "$root/tmp/tavolux.deb"
mount --bind /proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}
in_root apt-get update -qq
in_root apt-get install -y -qq /tmp/tavolux.deb >/dev/null
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' tavolux)"
in_root tavolux-plan --version
in_root tavolux-plan --preset "8 Side Octagon Adult Table" --sheet /tmp/plan.bmp 2>/dev/null
echo "plan sheet: $(in_root stat -c %s /tmp/plan.bmp) bytes"
ls "$root/usr/share/applications/tavolux.desktop" "$root/usr/share/icons/hicolor/32x32/apps/tavolux.png"

in_root apt-get install -y -qq xvfb xauth xdotool >/dev/null
in_root sh -c 'mkdir -p /root/Desktop; Xvfb :5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  sleep 1; DISPLAY=:5 tavolux >/dev/null 2>&1 & pid=$!
  DISPLAY=:5 timeout 30 xdotool search --sync --onlyvisible --name "Tavolux Patio Table Designs" >/dev/null &&
    echo "window: shown" || echo "window: NOT shown"
  kill $pid; pkill Xvfb'
