#!/usr/bin/env bash
# Compares the panorama viewer's renderer (PanoramaBench, BM_PanoramaView)
# with ffmpeg's v360 filter (equirectangular to flat) on the same work: a
# 6000 x 3000 16-bit RGB frame of noise viewed as a 2304 x 1152 perspective
# picture, at the same thread count, in one run.
# Where the algorithms differ: ours projects only the corners of 32 x 32
# blocks and interpolates the source positions inside each block, samples the
# nearest pixel and writes 8-bit RGB32; v360 keeps per-pixel remap tables that
# it computes once for the whole run (the view never turns), samples the
# nearest pixel here (interp=near) and writes 16-bit planar RGB. ffmpeg reads
# the frame as planar gbrp16le, the layout v360 works in, so that no
# conversion is timed. Prints megapixels per second and the ratio ours / ffmpeg.
#
# Usage: bench/panorama_vs_ffmpeg.sh [path/to/PanoramaBench] [frames]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
frames=${2:-20}
peer_program PanoramaBench "${1:-}"
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
peer_python
peer_workdir panoramabench
peer_comparison memory "ffmpeg: the time of reading and repeating the frame taken off"

width=6000
height=3000
view_w=2304
view_h=1152
threads=$(nproc)
peer_noise_picture "$work/input.gbrp16"
base=$(peer_ffmpeg_rtime "$work/input.gbrp16" "" gbrp16le)
v360=$(peer_ffmpeg_rtime "$work/input.gbrp16" ",v360=input=e:output=flat:h_fov=90:v_fov=60:w=$view_w:h=$view_h:interp=near:yaw=-90:pitch=6" gbrp16le)

"$bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null >"$work/ours.json"

"$python" - "$work/ours.json" "$base" "$v360" "$frames" "$view_w" "$view_h" "$threads" <<'PY'
import json, sys
ours_file, base, v360, frames, w, h, threads = sys.argv[1:]
ours = None
for b in json.load(open(ours_file))["benchmarks"]:
    if b["name"].startswith("BM_PanoramaView") and "items_per_second" in b:
        ours = b["items_per_second"]
theirs = int(frames) * int(w) * int(h) / max(float(v360) - float(base), 1e-9)
print("threads: %s, frame read and repeat: %.3f s for %s frames" % (threads, float(base), frames))
print("BM_PanoramaView %10.1f Mpixel/s   ffmpeg v360 %8.1f Mpixel/s   ratio %.2f"
      % (ours / 1e6, theirs / 1e6, ours / theirs))
PY
