#!/usr/bin/env bash
# Compares the Fattal and the sigmoid tone mapper with pfstmo's fattal02 and
# reinhard05 on the same 6000 x 4000 scene, in the same run, and prints the
# times and their ratios (pfstmo time / our time: above 1 means ours is
# faster).
#
# pfstools and pfstmo serve only this measurement and are no dependency of
# the project. On Debian: `sudo apt-get install pfstools pfstmo`.
#
# Usage: bench/tonemap_vs_pfstmo.sh [path/to/ToneMapBench] [runs]
#
# ToneMapBench writes its scene as a linear float PFM into a private
# temporary folder; pfsin turns it into a pfs stream once. Each pfstmo
# program then reads that stream from a file and writes its result to
# /dev/null; the time of pfsclamp doing the same reading and writing is
# reported as the I/O share and taken off in the second ratio. Our time is
# ToneMapBench's real time per call (radius 0.1, all cores, no I/O).
# Every time is the best of `runs` runs.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program ToneMapBench "${1:-}"
peer_python
for tool in pfsin pfsclamp pfstmo_fattal02 pfstmo_reinhard05; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not found (for this measurement only: sudo apt-get install pfstools pfstmo)"; exit 0; }
done

peer_workdir tonemapbench
peer_comparison mixed "ours: ToneMapBench's time per call on a picture in memory; pfstmo: whole processes reading a pfs stream; the second ratio takes pfsclamp's whole process on the same stream off theirs"

"$bench" --write-pfm "$work/scene.pfm" >/dev/null
pfsin "$work/scene.pfm" >"$work/scene.pfs"
rm -f -- "$work/scene.pfm"

# Best wall time in seconds of a program reading the stream and writing to /dev/null.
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

io=$(best_time pfsclamp)
fattal02=$(best_time pfstmo_fattal02)
reinhard05=$(best_time pfstmo_reinhard05)
# Per core: both on one processor (reinhard05 runs one thread anyway).
io_one=$(best_time taskset -c 0 pfsclamp)
reinhard05_one=$(best_time taskset -c 0 pfstmo_reinhard05)
taskset -c 0 "$bench" --benchmark_filter="BM_TMsigmoid/100/1/" --benchmark_repetitions="$runs" \
  --benchmark_out="$work/one.json" --benchmark_out_format=json >/dev/null 2>&1

"$bench" --benchmark_filter="BM_TM(fattal|sigmoid)/100/$(nproc)/" --benchmark_repetitions="$runs" \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1

"$python" - "$work/ours.json" "$io" "$fattal02" "$reinhard05" <<'PY'
import json, sys
path, io, fattal02, reinhard05 = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
best = {}
for b in json.load(open(path))["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    name = b["run_name"].split("/")[0]
    t = b["real_time"] / 1000.0  # ms -> s
    best[name] = min(best.get(name, t), t)
rows = [("MP_calcPixelTMfattal", best["BM_TMfattal"], "pfstmo_fattal02", fattal02),
        ("MP_calcPixelTMsigmoid", best["BM_TMsigmoid"], "pfstmo_reinhard05", reinhard05)]
print("6000 x 4000 scene; pfs stream I/O (pfsclamp): %.3f s" % io)
for ours_name, ours, theirs_name, theirs in rows:
    print("%-22s %7.3f s | %-18s %7.3f s (%.3f s without I/O) | ratio %.2f (%.2f without I/O)"
          % (ours_name, ours, theirs_name, theirs, max(theirs - io, 0.0), theirs / ours,
             max(theirs - io, 0.0) / ours))
PY

"$python" - "$work/one.json" "$io_one" "$reinhard05_one" <<'PY'
import json, sys
path, io, theirs = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
ours = min(b["real_time"] / 1000.0 for b in json.load(open(path))["benchmarks"] if b.get("run_type") == "iteration")
print("one core (taskset -c 0): MP_calcPixelTMsigmoid %.3f s | pfstmo_reinhard05 %.3f s (%.3f s without I/O) | "
      "ratio %.2f (%.2f without I/O)" % (ours, theirs, max(theirs - io, 0.0), theirs / ours, max(theirs - io, 0.0) / ours))
PY
