#!/usr/bin/env bash
# Installs the Debian 12 packages Durorave needs to build, test and play.
# Packages already present are skipped; on a machine that has them all this does nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ca-certificates
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins
  libfluidsynth-dev libsdl2-dev timgm6mb-soundfont libebur128-dev
  fonts-arphic-uming fonts-dejavu-core
  fonts-arphic-ukai fonts-liberation2
  libsodium-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0 xdotool imagemagick python3-xlib
  desktop-file-utils appstream
  kdegames-card-data-kf5
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
