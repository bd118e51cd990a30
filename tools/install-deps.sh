#!/usr/bin/env bash
# Installs the Debian packages a command needs, and only those missing; quick and silent when
# everything is there already.
#   tools/install-deps.sh run    building, packaging and playing the game (make run, make package)
#   tools/install-deps.sh test   the above plus the test and benchmark tools (make test, make bench)
#   tools/install-deps.sh fuzz   building and playing, plus clang and libFuzzer (make fuzz)
set -euo pipefail

# Building and packaging the game (file: CPack finds the programs whose libraries the .deb
# depends on with it), and what the game needs at run time that no library pulls in: the
# Japanese fonts of the window texts, and the PulseAudio client library (libpulse-dev brings it),
# which the game loads when it first plays a sound. The window layer talks to X11 window managers
# through xcb (found with CMake's X11 module, hence Xlib's headers too).
run_packages=(
  build-essential cmake file
  qt6-base-dev libpulse-dev
  libjpeg62-turbo-dev libx11-dev libxcb1-dev
  fonts-ipafont-gothic
)

# The tests of the real program: an X server of their own (xauth because --no-install-recommends
# leaves it out of xvfb and xvfb-run needs it), a hand on the mouse, eyes on the screen, the two
# sound servers families run (PulseAudio, and PipeWire with its session manager, the session bus
# that wants and its PulseAudio protocol server) to record what is heard, and the checks of the installed package (lintian as Debian
# runs it, and GTK's icon cache tool for the CMake route's refresh); a window manager
# (openbox), the X inspection tools, wmctrl for the requests a caption bar's boxes make, and Xlib
# for the ping client of the desktop tests; the window managers of the families' desktops the
# desktop tests also run under (MATE's and GNOME Flashback's metacity, Xfce's xfwm4 with its
# settings daemon, GNOME's mutter, KDE's kwin with its usual caption bar), with the session bus
# some of them need; a Wayland compositor (weston) with its X server (xwayland) and Qt's Wayland
# platform, for the Wayland tests; clang-format, which checks the tree stays formatted;
# inotify-tools, to see that a session opens no file of the home folder or /tmp for writing.
test_packages=(
  xvfb xauth xdotool imagemagick faketime
  pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber dbus-daemon
  desktop-file-utils appstream strace lintian gtk-update-icon-cache
  libx11-dev libxdamage-dev libxtst-dev
  openbox x11-utils wmctrl
  metacity xfwm4 xfconf mutter kwin-x11 kwin-style-breeze dbus-x11
  weston xwayland qt6-wayland
  clang-format inotify-tools
)

# The fuzz targets: Debian's clang with its sanitizer and libFuzzer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${fuzz_packages[@]}") ;;
  *) echo "usage: $0 run|test|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
