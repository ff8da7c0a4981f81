#!/usr/bin/env bash
# Sets up, builds and starts the game in its own game folder.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target durorave
# The program finds its tunes and its record file in its working directory:
# the game folder, as src/platform/game_folder.h places it.
data_home="${XDG_DATA_HOME:-}"
[[ "$data_home" == /* ]] || data_home="$HOME/.local/share"
game_dir="${DURORAVE_HOME:-$data_home/durorave}"
mkdir -p "$game_dir"
if compgen -G "build/music/*.MID" > /dev/null; then cp -u build/music/*.MID "$game_dir"/; fi
cd "$game_dir"
exec "$root/build/durorave" "$@"
