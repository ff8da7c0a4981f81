#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
# Its own build folder, so that switching to ./play.sh (build/) rebuilds nothing here.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURORAVE_WERROR=$werror
cmake --build build-check -j"$(nproc)"
ctest --test-dir build-check --output-on-failure --no-tests=error -j"$(nproc)"
