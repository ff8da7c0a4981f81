#!/usr/bin/env bash
# Sets up, builds and starts the game in its own game folder.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target durorave
# The program prepares its game folder by itself (src/platform/game_folder.h):
# the tunes copied in, the record file kept.
exec "$root/build/durorave" "$@"
