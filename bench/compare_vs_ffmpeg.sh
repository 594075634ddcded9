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

source "$(dirname "$0")/peers.sh"
frames=${2:-20}
peer_program ViewsBench "${1:-}"
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
peer_python
peer_workdir comparebench
peer_comparison memory "ffmpeg: the time of reading and repeating the frame taken off"

width=6000
height=4000
view_w=1600
view_h=900
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
base=$(peer_ffmpeg_rtime "$work/input.rgb48" "")
scaled=$(peer_ffmpeg_rtime "$work/input.rgb48" ",scale=1350:900:flags=area,pad=$view_w:$view_h:125:0,format=bgra")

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
