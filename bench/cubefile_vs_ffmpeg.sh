#!/usr/bin/env bash
# Reading a 64-node `.cube` file: our reader (LUTWorkshopBench's
# BM_ReadCube64, the same file) against ffmpeg's lut3d filter, which reads
# and parses the whole file when it starts. ffmpeg is timed as whole
# processes on a tiny 16 x 16 frame, with and without lut3d, several times;
# the difference of the medians is its loading time (parsing and the
# interpolation set-up of one frame). Both run with one thread: file
# parsing is serial in both.
#
# Usage: bench/cubefile_vs_ffmpeg.sh [path/to/LUTWorkshopBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-9}
peer_program LUTWorkshopBench "${1:-}"
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipped" >&2; exit 0; }
peer_python

peer_workdir cubebench
peer_comparison memory "the same .cube file parsed; ffmpeg: its start without lut3d taken off"

# The table of LUTWorkshopBench, written as our writer writes it.
"$python" - "$work/table64.cube" <<'PY'
import sys
n = 64
inv = 1.0 / (n - 1)
with open(sys.argv[1], "w", newline="\n") as f:
    f.write('#Created by bench\nTITLE "bench"\n\n#LUT size\nLUT_3D_SIZE %d\n\n#LUT data domain\n' % n)
    f.write("DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n\n#LUT data points\n")
    for b in range(n):
        for g in range(n):
            for r in range(n):
                R, G, B = r * inv, g * inv, b * inv
                f.write("%8.6f %8.6f %8.6f\n" % (0.8 * R + 0.2 * G * G, 0.1 * R + 0.8 * G + 0.1 * B, 0.9 * B * B + 0.1 * R))
PY

# Median wall time in seconds of `runs` whole ffmpeg processes.
ffmpeg_median() {
  "$python" - "$runs" "$ffmpeg" "$@" <<'PY'
import statistics, subprocess, sys, time
runs, cmd = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(runs):
    t = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(time.perf_counter() - t)
print(statistics.median(times))
PY
}
frame=(-hide_banner -nostdin -threads 1 -filter_threads 1 -f lavfi -i "color=c=gray:s=16x16:d=0.04:r=25" -frames:v 1)
with_lut=$(ffmpeg_median "${frame[@]}" -vf "lut3d=file=$work/table64.cube" -f null -)
without=$(ffmpeg_median "${frame[@]}" -f null -)

ours=$(VERDANE_CUBE_FILE="$work/table64.cube" "$bench" --benchmark_filter=BM_ReadCube64 --benchmark_format=json \
  --benchmark_min_time=1 2>/dev/null \
  | "$python" -c "import json,sys; print(json.load(sys.stdin)['benchmarks'][0]['real_time'])")

"$python" - "$ours" "$with_lut" "$without" <<'PY'
import sys
ours_ms = float(sys.argv[1])
theirs_ms = max(float(sys.argv[2]) - float(sys.argv[3]), 1e-6) * 1000
print("our reader, 64^3 rows:       %8.1f ms" % ours_ms)
print("ffmpeg lut3d loading:        %8.1f ms  (%.1f ms with, %.1f ms without the filter)"
      % (theirs_ms, float(sys.argv[2]) * 1000, float(sys.argv[3]) * 1000))
print("ratio (ffmpeg / ours):       %8.2f" % (theirs_ms / ours_ms))
PY
