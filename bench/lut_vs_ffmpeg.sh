#!/usr/bin/env bash
# Compares MP_calcLUTtoImage with ffmpeg's lut3d filter (trilinear, all
# threads) on the same work: a 6000 x 4000 16-bit RGB image of noise and a
# 33-node table. Prints both rates in megapixels per second and their ratio.
#
# Usage: bench/lut_vs_ffmpeg.sh [path/to/LutBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-10}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/LutBench "$here"/../build/bench/LutBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "LutBench not found; build it with -DVERDANE_BUILD_BENCH=ON and pass its path" >&2; exit 2; }
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lutbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)

# Same table as LutBench: red index fastest, as the .cube rows run.
"$python" - "$work/table.cube" <<'PY'
import sys
n = 33
inv = 1.0 / (n - 1)
with open(sys.argv[1], "w") as f:
    f.write("LUT_3D_SIZE %d\n" % n)
    for b in range(n):
        for g in range(n):
            for r in range(n):
                R, G, B = r * inv, g * inv, b * inv
                f.write("%.6f %.6f %.6f\n" % (0.8 * R + 0.2 * G * G, 0.1 * R + 0.8 * G + 0.1 * B, 0.9 * B * B + 0.1 * R))
PY
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"

# Real time of ffmpeg: the one raw frame is read once and repeated in memory
# by the loop filter; the same run without lut3d is taken off, so that
# reading and repeating the frame do not count against the filter.
ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0$1" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}
with_lut=$(ffmpeg_rtime ",lut3d=file=$work/table.cube:interp=trilinear")
without=$(ffmpeg_rtime "")

ours=$("$bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null \
  | "$python" -c "import json,sys; print(json.load(sys.stdin)['benchmarks'][0]['items_per_second'])")

"$python" - "$ours" "$with_lut" "$without" "$frames" "$width" "$height" "$threads" <<'PY'
import sys
ours, with_lut, without, frames, w, h, threads = sys.argv[1:]
ours = float(ours)
filter_time = max(float(with_lut) - float(without), 1e-9)
theirs = int(frames) * int(w) * int(h) / filter_time
print("threads:                 %s" % threads)
print("MP_calcLUTtoImage:       %8.1f Mpixel/s" % (ours / 1e6))
print("ffmpeg lut3d trilinear:  %8.1f Mpixel/s  (%.3f s for %s frames, %.3f s of it reading)"
      % (theirs / 1e6, float(with_lut), frames, float(without)))
print("ratio (ours / ffmpeg):   %8.2f" % (ours / theirs))
PY
