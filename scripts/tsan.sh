#!/usr/bin/env bash
# ThreadSanitizer pass: builds the engine, data model, post-processing and
# batch-run tests into build-tsan/ (ccache and unity builds as in the normal
# build) and runs the tests among them whose work crosses threads: the band
# runner, the load and alignment waves, a batch run of three series while the
# dock keeps changing, and chain runs on a worker thread. Any report fails the
# run: there are no suppressions. Prints the time the build and the run took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache keys on paths relative to the checkout, so a clone in another folder
# (CI clones afresh) reuses what an earlier build of the same sources made.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
build="$root/build-tsan"
bash "$root/scripts/install-deps.sh"
start=$(date +%s)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERDANE_TSAN=ON -DVERDANE_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target \
  engine_tests model_tests postprocessing_tests batchrun_tests
built=$(date +%s)

# halt_on_error: the first report ends the test process, so ctest fails it.
# ignore_noninstrumented_modules: Qt is not instrumented; what its own code
# allocates, frees and signals is not checked (its mutexes are invisible to
# the sanitizer), while every access of our code still is. Where Qt hands
# work between threads, our code marks the hand-over (PlatformThreadMarks.h).
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4:ignore_noninstrumented_modules=1"
export QT_QPA_PLATFORM=offscreen
# As in the sanitizer pass: PoCL is not instrumented, so the loader is shown
# no platform and the OpenCL tests skip (they run on PoCL in the normal build).
mkdir -p "$build/no-opencl-platforms"
export OCL_ICD_VENDORS="$build/no-opencl-platforms"
cd "$build"
# The tests whose work crosses threads: the band runner and its pieces, the
# engine settings several threads write, the load and alignment waves, the
# chain run (also on a worker thread), the batch run and the painting
# effects' parallel seeding. Every operator test
# of the engine under the sanitizer would take hours; the batch runs drive
# real operators through their bands. The painting effects seed their
# regions in parallel and then fill them, so their tests run here too.
threads='^((JobsRunner|JobsPieces|JobsBandSplit|Settings|LoadThreads|WorkerJobs|SeriesAlign|SeriesDeGhost|ChainRun|FilmType|BatchRun)\.|Effects\.(Painting|Baroque))'
status=0
ctest -j "$(nproc)" -R "$threads" --output-on-failure --timeout 900 || status=$?
echo "tsan: build $((built - start)) s, tests $(( $(date +%s) - built )) s"
exit $status
