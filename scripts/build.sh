#!/usr/bin/env bash
# Configures (once) and builds everything into build/. Fast when nothing changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache keys on paths relative to the checkout, so a clone in another folder
# (CI clones afresh) reuses what an earlier build of the same sources made.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build"
# Optimised as shipped, with line tables only: a backtrace still names the
# file and line, and the build spends about a third less time than with full
# debug information (which a debugger session can ask for with its own
# build type).
flags="-O2 -g1 -DNDEBUG"
if [ ! -f "$build/build.ninja" ] ||
   ! grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags"
fi
cmake --build "$build" -j "$(nproc)"
