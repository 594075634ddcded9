#!/usr/bin/env bash
# Compares the Fattal and the sigmoid tone mapper with pfstmo's fattal02 and
# reinhard05 on the same 6000 x 4000 scene, in the same run, two ways, and
# prints the times and their ratios (pfstmo time / our time: above 1 means
# ours is faster):
#
#   whole process against whole process: the same linear float PFM in, a
#     PFM out. Ours: `ToneMapBench --tonemap KIND IN OUT` (reads the PFM,
#     maps it, writes the PFM); theirs: the pipeline
#     `pfsin IN | pfstmo_... | pfsout OUT`, the three processes timed
#     together (pfs tools work only in pipelines).
#   in memory against in memory: ours is ToneMapBench's time per call;
#     theirs is pfstmo reading a pfs stream from a file and writing one to
#     /dev/null, less pfsclamp's whole process doing the same reading and
#     writing (its time is printed as the I/O share).
#
# Both sides get the same cores: those of CORES (a taskset list, 0-7 by
# default; OMP_NUM_THREADS is their count for pfstmo's OpenMP and FFTW
# threads), and one core (`taskset -c C`, C the first of them) for the sigmoid
# tone mapper against reinhard05, which runs on one thread anyway. Every
# time is the best of `runs` runs; every run reads the file anew.
#
# Where the algorithms differ: ours compress the luminance against an
# edge-aware local mean (a kernel of radius 0.1 of the picture); fattal02
# attenuates the luminance gradients and solves a Poisson equation for the
# result (FFT); reinhard05 is a global photoreceptor curve with no
# neighbourhood at all. So the ratios compare tone mappers of the same
# purpose, not the same arithmetic.
#
# pfstools and pfstmo are installed by scripts/install-deps.sh; without them
# the comparison is skipped with a message.
#
# Usage: bench/tonemap_vs_pfstmo.sh [path/to/ToneMapBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program ToneMapBench "${1:-}"
peer_python
for tool in pfsin pfsout pfsclamp pfstmo_fattal02 pfstmo_reinhard05; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not found (scripts/install-deps.sh installs pfstools and pfstmo)"; exit 0; }
done
peer_cores
export OMP_NUM_THREADS=$cores

peer_workdir tonemapbench
peer_comparison both "whole process: the same PFM in, a PFM out on both sides; in memory: our time per call against pfstmo's whole process on a pfs stream less pfsclamp's on the same stream"

"$bench" --write-pfm "$work/scene.pfm" >/dev/null
pfsin "$work/scene.pfm" >"$work/scene.pfs"

# best_time COMMAND...: the best wall time in seconds of `runs` runs of
# COMMAND, standard input the pfs stream and standard output /dev/null.
best_time() {
  "$python" - "$runs" "$work/scene.pfs" "$@" <<'PY'
import subprocess, sys, time
runs, stream, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
best = None
for _ in range(runs):
    with open(stream, "rb") as inp, open("/dev/null", "wb") as out:
        t0 = time.monotonic()
        subprocess.run(cmd, stdin=inp, stdout=out, check=True)
        t = time.monotonic() - t0
    best = t if best is None or t < best else best
print("%.4f" % best)
PY
}

# best_file COMMAND...: the same for a whole process (or pipeline) from
# the PFM to a new PFM; the result is removed before each run and must be
# there after it.
best_file() {
  "$python" - "$runs" "$work/out.pfm" "$@" <<'PY'
import os, subprocess, sys, time
runs, out, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
best = None
for _ in range(runs):
    if os.path.exists(out):
        os.remove(out)
    t0 = time.monotonic()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    t = time.monotonic() - t0
    if not os.path.getsize(out):
        sys.exit("no result from " + " ".join(cmd))
    best = t if best is None or t < best else best
print("%.4f" % best)
PY
}

# The pfs pipeline from the PFM to a new PFM through the tone mapper $1.
pfs_pipeline=(bash -o pipefail -c 'pfsin "$1" | "$0" | pfsout "$2"')

# Whole processes.
ours_fattal_file=$(best_file "${pin[@]}" "$bench" --tonemap fattal "$work/scene.pfm" "$work/out.pfm")
ours_sigmoid_file=$(best_file "${pin[@]}" "$bench" --tonemap sigmoid "$work/scene.pfm" "$work/out.pfm")
fattal02_file=$(best_file "${pin[@]}" "${pfs_pipeline[@]}" pfstmo_fattal02 "$work/scene.pfm" "$work/out.pfm")
reinhard05_file=$(best_file "${pin[@]}" "${pfs_pipeline[@]}" pfstmo_reinhard05 "$work/scene.pfm" "$work/out.pfm")
ours_sigmoid_file_one=$(best_file taskset -c "$one_core" "$bench" --tonemap sigmoid "$work/scene.pfm" "$work/out.pfm")
reinhard05_file_one=$(best_file taskset -c "$one_core" "${pfs_pipeline[@]}" pfstmo_reinhard05 "$work/scene.pfm" "$work/out.pfm")
rm -f -- "$work/scene.pfm" "$work/out.pfm"

# In memory.
io=$(best_time "${pin[@]}" pfsclamp)
fattal02=$(best_time "${pin[@]}" pfstmo_fattal02)
reinhard05=$(best_time "${pin[@]}" pfstmo_reinhard05)
io_one=$(best_time taskset -c "$one_core" pfsclamp)
reinhard05_one=$(best_time taskset -c "$one_core" pfstmo_reinhard05)
taskset -c "$one_core" "$bench" --benchmark_filter="BM_TMsigmoid/100/1/" --benchmark_repetitions="$runs" \
  --benchmark_out="$work/one.json" --benchmark_out_format=json >/dev/null 2>&1
"${pin[@]}" "$bench" --benchmark_filter="BM_TM(fattal|sigmoid)/100/$cores/" --benchmark_repetitions="$runs" \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1

"$python" - "$work/ours.json" "$work/one.json" "$cores" "$io" "$fattal02" "$reinhard05" "$io_one" "$reinhard05_one" \
  "$ours_fattal_file" "$fattal02_file" "$ours_sigmoid_file" "$reinhard05_file" \
  "$ours_sigmoid_file_one" "$reinhard05_file_one" <<'PY'
import json, sys
def best_of(path):
    best = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"].split("/")[0]
        t = b["real_time"] / 1000.0  # ms -> s
        best[name] = min(best.get(name, t), t)
    return best
ours, one = best_of(sys.argv[1]), best_of(sys.argv[2])
cores = sys.argv[3]
io, fattal02, reinhard05, io_one, reinhard05_one = map(float, sys.argv[4:9])
of_file, f02_file, os_file, r05_file, os_file_one, r05_file_one = map(float, sys.argv[9:15])
def row(label, ours, theirs_name, theirs):
    print("  %-42s %7.3f s | %-18s %7.3f s | ratio %.2f" % (label, ours, theirs_name, theirs, theirs / ours))
print("6000 x 4000 scene, best of the runs; all cores = %s" % cores)
print("whole process against whole process (PFM in, PFM out; theirs: pfsin | pfstmo | pfsout):")
row("ToneMapBench --tonemap fattal, all cores", of_file, "fattal02", f02_file)
row("ToneMapBench --tonemap sigmoid, all cores", os_file, "reinhard05", r05_file)
row("ToneMapBench --tonemap sigmoid, one core", os_file_one, "reinhard05", r05_file_one)
print("in memory against in memory (ours: time per call; theirs: pfs stream to /dev/null less pfsclamp's %.3f s, "
      "one core %.3f s):" % (io, io_one))
row("MP_calcPixelTMfattal, all cores", ours["BM_TMfattal"], "fattal02", max(fattal02 - io, 1e-9))
row("MP_calcPixelTMsigmoid, all cores", ours["BM_TMsigmoid"], "reinhard05", max(reinhard05 - io, 1e-9))
row("MP_calcPixelTMsigmoid, one core", one["BM_TMsigmoid"], "reinhard05", max(reinhard05_one - io_one, 1e-9))
print("algorithms differ: ours map against an edge-aware local mean (radius 0.1); fattal02 attenuates gradients and "
      "solves a Poisson equation; reinhard05 is a global curve")
PY
