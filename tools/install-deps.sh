#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and only those missing.
# Quick and silent when everything is there already.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-multimedia-dev
  libjpeg62-turbo-dev libjpeg-turbo-progs
  fonts-ipafont-gothic
  xvfb xauth xdotool imagemagick faketime
  pulseaudio pulseaudio-utils
)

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
# xauth is listed above because --no-install-recommends leaves it out and xvfb-run needs it.
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
