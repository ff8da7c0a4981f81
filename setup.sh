#!/usr/bin/env bash
# Installs the Debian 12 packages Durorave needs to build, test and play.
# Packages already present are skipped; on a machine that has them all this does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libfontconfig-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n qt6-charts-dev
  libqt6opengl6-dev  # Qt6OpenGLConfig.cmake, which CMake's Qt6 Charts needs; qt6-charts-dev lacks the dependency
  libsqlitecpp-dev libsqlite3-dev opencc
  libfluidsynth-dev libsdl2-dev timgm6mb-soundfont libebur128-dev
  fonts-arphic-uming fonts-dejavu-core
  fonts-arphic-ukai fonts-liberation2
  libsodium-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0 xdotool imagemagick python3-xlib
  desktop-file-utils appstream
  weston qt6-wayland
  lintian debootstrap
  kdegames-card-data-kf5
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=
install() {
  echo "Installing: $*"
  [ -n "$updated" ] || "${sudo[@]}" apt-get update
  updated=1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$@"
}

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"

# The tunes' level test also renders with FluidR3 (fluid-soundfont-gm), which
# would take over /usr/share/sounds/sf2/default-GM.sf2 (priority 50 against
# TimGM6mb's 20) and so change what the game plays here from what it plays on
# a fresh machine. Setting the alternative by hand to what it points at now
# first keeps it there: a package's install does not move a link set by hand.
if ! installed fluid-soundfont-gm; then
  link=/usr/share/sounds/sf2/default-GM.sf2
  if [ -e "$link" ]; then
    "${sudo[@]}" update-alternatives --set default-GM.sf2 "$(readlink -f "$link")"
  fi
  install fluid-soundfont-gm
fi
