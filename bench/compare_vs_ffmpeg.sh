#!/usr/bin/env bash
# Compares the compare dock's picture (ViewsBench, BM_CompareView) with
# ffmpeg's area scaling on the same work: a 6000 x 4000 16-bit RGB frame of
# noise made into a 1600 x 900 picture (the 3:2 image letterboxed to
# 1350 x 900 and padded), at the same thread count, in one run.
# Where the algorithms differ: ours samples the nearest source pixel of each
# view pixel for both images (one of them on each side of a diagonal split
# line), hatches a luminance zone and writes 8-bit ARGB32 through the display
# gamma table; ffmpeg's swscale averages every source pixel of the area
# (flags=area), pads the borders and converts to 8-bit BGRA. Prints megapixels
# of the 1600 x 900 picture per second and the ratio ours / ffmpeg.
#
# Usage: bench/compare_vs_ffmpeg.sh [path/to/ViewsBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-20}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-bench/bench/ViewsBench "$here"/../build/bench/ViewsBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "ViewsBench not found; build it and pass its path" >&2; exit 2; }
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/comparebench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
view_w=1600
view_h=900
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"

ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0$1" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}
base=$(ffmpeg_rtime "")
scaled=$(ffmpeg_rtime ",scale=1350:900:flags=area,pad=$view_w:$view_h:125:0,format=bgra")

"$bench" --benchmark_filter=BM_CompareView --benchmark_format=json --benchmark_min_time=2 2>/dev/null >"$work/ours.json"

"$python" - "$work/ours.json" "$base" "$scaled" "$frames" "$view_w" "$view_h" "$threads" <<'PY'
import json, sys
ours_file, base, scaled, frames, w, h, threads = sys.argv[1:]
ours = None
for b in json.load(open(ours_file))["benchmarks"]:
    if b["name"].startswith("BM_CompareView") and "items_per_second" in b:
        ours = b["items_per_second"]
theirs = int(frames) * int(w) * int(h) / max(float(scaled) - float(base), 1e-9)
print("threads: %s, frame read and repeat: %.3f s for %s frames" % (threads, float(base), frames))
print("BM_CompareView %10.1f Mpixel/s   ffmpeg scale=area %8.1f Mpixel/s   ratio %.2f"
      % (ours / 1e6, theirs / 1e6, ours / theirs))
PY
