#!/usr/bin/env bash
# Compiles the code once more without unity batches into build-alone/, and
# every header on its own: a file or header that uses what only a batch
# neighbour or an earlier include brought in fails here, so that adding or
# moving a file never breaks the normal build in someone else's corner.
# Nothing is run from this build, so it carries no debug information: it
# needs a fraction of the disk and of the time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build-alone"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERDANE_UNITY=OFF -DVERDANE_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
fi
cmake --build "$build" -j "$(nproc)"
