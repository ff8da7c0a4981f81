#!/usr/bin/env bash
# Sets up, builds and runs every test, then the logic, the driver, the music
# player and their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the fuzz targets, and the logic's tests
# that run background jobs under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
# Build folders of its own, so that switching to ./play.sh (build/) rebuilds nothing here.
jobs="$(nproc)"
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURORAVE_QUICK_TEST_BUILD=ON)
[ "${CI:-}" = true ] && options+=(-DDURORAVE_WERROR=ON)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A folder an earlier check.sh made with Makefiles starts afresh.
for dir in build-check build-check-asan build-check-tsan; do
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
done

# Line tables are all a failing test's stack trace needs; full debug info
# would cost a third of the compile time.
cmake -S . -B build-check "${options[@]}" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# Any finding ends the test that made it (see DURORAVE_SANITIZE); leaks too.
# The windows are left out: Qt's own allocations would swamp the leak report.
# clang++ builds it, so that the fuzz targets come with it. Every target
# is built in batches of sources here; the build above compiles the game's
# sources one by one, as ./play.sh does. Its programs are not
# position-independent: each of its 800 test processes then starts without
# relocating itself, a sixth less processor time.
cmake -S . -B build-check-asan "${options[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-no-pie \
  -DDURORAVE_SANITIZE=ON -DDURORAVE_FUZZ=ON -DDURORAVE_WITH_QT=OFF -DDURORAVE_WITH_BENCHMARKS=OFF
# ThreadSanitizer over the logic and its background jobs (the Start's save,
# the job type itself): only the logic's test program is built, without Qt
# or audio, in batches like the build above.
cmake -S . -B build-check-tsan "${options[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DDURORAVE_THREAD_SANITIZE=ON -DDURORAVE_WITH_QT=OFF -DDURORAVE_WITH_AUDIO=OFF \
  -DDURORAVE_WITH_BENCHMARKS=OFF

# The sanitizer builds run beside the normal build and its tests at the
# lowest priority: they take only the processor time it leaves, so it runs
# as it would alone. Their output follows its own. (Ninja itself, not through
# cmake --build: stopped, it stops the compilers it started.)
nice -n 19 ninja -C build-check-asan -j"$jobs" >build-check-asan/build.log 2>&1 &
asan_build=$!
nice -n 19 ninja -C build-check-tsan -j"$jobs" durorave_logic_tests >build-check-tsan/build.log 2>&1 &
tsan_build=$!
trap 'kill "$asan_build" "$tsan_build" 2>/dev/null || true' EXIT

cmake --build build-check -j"$jobs"
ctest --test-dir build-check --output-on-failure --no-tests=error -j"$jobs"

# What is left of the sanitizer build goes on at the normal priority: at
# nice 19, any other work on the machine would starve it. Ninja redoes the
# compiles it was stopped in; a failure shows again there.
kill "$asan_build" "$tsan_build" 2>/dev/null || true
wait "$asan_build" "$tsan_build" 2>/dev/null || true
trap - EXIT
cat build-check-asan/build.log
ninja -C build-check-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-check-asan --output-on-failure --no-tests=error -j"$jobs" -LE render
# Any data race ends the test that made it. Only the tests that run a
# second thread: the job type's, the Start's save's, the harnesses' with
# the save in the background (/StartSaveJob) and the chance found beside the
# table (BesideTheWindow); the rest of the logic has none.
cat build-check-tsan/build.log
ninja -C build-check-tsan -j"$jobs" durorave_logic_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-check-tsan --output-on-failure --no-tests=error -j"$jobs" -L logic \
  -R 'StartSaveJob|BackgroundJob|SaveOnThread|StartSaveRunners|BesideTheWindow'
