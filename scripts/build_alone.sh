#!/usr/bin/env bash
# Compiles the code once more without unity batches into build-alone/, and
# every header on its own: a file or header that uses what only a batch
# neighbour or an earlier include brought in fails here, so that adding or
# moving a file never breaks the normal build in someone else's corner.
# Nothing is run or linked from this build: the compiler checks every file
# without generating code (-fsyntax-only, cmake/check_only_compile.sh; the
# templates are still instantiated and every error reported), which is all
# a missing include needs to show, and only the generated sources the files
# need are made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build-alone"
flags="-O0 -DNDEBUG"
if [ ! -f "$build/build.ninja" ] ||
   ! grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" "$build/CMakeCache.txt" ||
   ! grep -qx "VERDANE_CHECK_ONLY:BOOL=ON" "$build/CMakeCache.txt" ||
   ! grep -qx "VERDANE_BUILD_BENCH:BOOL=ON" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERDANE_UNITY=OFF -DVERDANE_BUILD_BENCH=ON -DVERDANE_CHECK_ONLY=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags"
fi
# Every object file of the build; ninja brings the generated headers and
# sources each one waits for, and nothing else.
mapfile -t objects < <(ninja -C "$build" -t targets all | sed -n 's/^\(.*\.o\): .*$/\1/p')
if [ ${#objects[@]} -eq 0 ]; then
  echo "build_alone: no object files found in $build" >&2
  exit 1
fi
ninja -C "$build" -j "$(nproc)" "${objects[@]}"
