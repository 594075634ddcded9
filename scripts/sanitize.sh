#!/usr/bin/env bash
# AddressSanitizer + UndefinedBehaviorSanitizer pass: builds only the engine,
# image I/O, data model, post-processing and reader tests into build-asan/
# (ccache and unity builds as in the normal build), runs them, and fuzzes
# every reader of outside files for about VERDANE_FUZZ_SECONDS (60) seconds in
# all. Any sanitizer report fails the run. The GUI tests run in the normal
# build (scripts/test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERDANE_SANITIZE=ON -DVERDANE_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target \
  platform_tests engine_tests imageio_tests model_tests postprocessing_tests fuzz_tests

# Tests that ask for huge allocations expect a failed allocation, not an abort.
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
export VERDANE_FUZZ_SECONDS=${VERDANE_FUZZ_SECONDS:-60}
cd "$build"
ctest -j "$(nproc)" --output-on-failure --timeout 600
