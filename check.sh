#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the logic, the driver and
# every test again with AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-asan, without the Qt windows) and runs the tests there.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"

# Any finding ends the test that made it (see DURORAVE_SANITIZE); leaks too.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURORAVE_SANITIZE=ON \
  -DDURORAVE_WITH_QT=OFF "${launcher[@]}"
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)"
