#!/usr/bin/env bash
# AddressSanitizer + UndefinedBehaviorSanitizer pass: builds only the engine,
# image I/O, data model, post-processing and reader tests into build-asan/
# (ccache and unity builds as in the normal build), runs them, and fuzzes
# every reader of outside files for about VERDANE_FUZZ_SECONDS (60) seconds in
# all. Any sanitizer report fails the run. The GUI tests run in the normal
# build (scripts/test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache keys on paths relative to the checkout, so a clone in another folder
# (CI clones afresh) reuses what an earlier build of the same sources made.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build-asan"
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERDANE_SANITIZE=ON -DVERDANE_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target \
  platform_tests engine_tests imageio_tests model_tests postprocessing_tests fuzz_tests

# Tests that ask for huge allocations expect a failed allocation, not an abort;
# the suppressions file names library defects we cannot avoid (none now).
export ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0:suppressions=$root/scripts/asan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
export VERDANE_FUZZ_SECONDS=${VERDANE_FUZZ_SECONDS:-60}
# PoCL is not instrumented and builds the OpenCL program for every test, 20 to
# 40 s each under the sanitizers: here the loader is shown no platform, so
# the OpenCL tests skip (they run on PoCL in the normal build).
mkdir -p "$build/no-opencl-platforms"
export OCL_ICD_VENDORS="$build/no-opencl-platforms"
cd "$build"
ctest -j "$(nproc)" --output-on-failure --timeout 600
