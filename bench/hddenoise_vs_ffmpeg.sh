#!/usr/bin/env bash
# Compares the luminance denoise and the 3 x 3 median (DenoiseBench) with
# ffmpeg's nlmeans and median filters on the same 6000 x 4000 16-bit RGB
# frame, all threads, in the same run. Prints the times and their ratios.
#
# Where the algorithms differ:
# - nlmeans compares square patches (here 5 x 5, as near as it gets to our
#   13-pixel diamond of radius 2) in a square research window (7 x 7, our
#   diamond of radius 3 holds 25 of those 49 candidates), weighting by the
#   plain sum of squared differences, and works on each plane of the frame;
#   ours compares one luminance plane and averages the colour.
# - median with radius 1 is the same 3 x 3 window per channel; ffmpeg's
#   filter is generic (any radius, histogram based), ours is a fixed
#   19-step network.
#
# Usage: bench/hddenoise_vs_ffmpeg.sh [path/to/DenoiseBench] [frames]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
frames=${2:-3}
peer_program DenoiseBench "${1:-}"
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
peer_python
peer_workdir denoisebench
peer_comparison memory "ffmpeg: reading, repeating and format conversions taken off"

width=6000
height=4000
threads=$(nproc)
"$bench" --write-frame "$work/frame.rgb48"

# Both filters work on planar formats, and Debian's nlmeans on 8-bit planes
# only: each run converts the frame first (nlmeans to 8-bit, median to
# 16-bit planar RGB), and a run with the conversion alone is taken off.
without8=$(peer_ffmpeg_rtime "$work/frame.rgb48" ",format=gbrp")
without16=$(peer_ffmpeg_rtime "$work/frame.rgb48" ",format=gbrp16le")
nlmeans=$(peer_ffmpeg_rtime "$work/frame.rgb48" ",format=gbrp,nlmeans=s=3:p=5:r=7")
median=$(peer_ffmpeg_rtime "$work/frame.rgb48" ",format=gbrp16le,median=radius=1")

# The engine prints its settings on standard output: the figures go to a file.
"$bench" --benchmark_min_time=1 --benchmark_filter='BM_DeNoiseLumHD|BM_DeNoiseMedian' \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1
ours=$("$python" -c "import json,sys; d={b['name'].split('/')[0]: b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks']}; \
print(d['BM_DeNoiseLumHD'], d['BM_DeNoiseMedian'])" "$work/ours.json")

"$python" - $ours "$nlmeans" "$median" "$without8" "$without16" "$frames" "$threads" <<'PY'
import sys
lum_ms, med_ms, nlmeans, median, without8, without16, frames, threads = sys.argv[1:]
frames = int(frames)
nl = max(float(nlmeans) - float(without8), 1e-9) / frames * 1000.0
md = max(float(median) - float(without16), 1e-9) / frames * 1000.0
print("threads:                          %s" % threads)
print("MP_calcPixelDeNoiseLumHD (K2 L3): %9.1f ms" % float(lum_ms))
print("ffmpeg nlmeans p=5 r=7 (8-bit):   %9.1f ms" % nl)
print("ratio (ffmpeg / ours):            %9.2f" % (nl / float(lum_ms)))
print("MP_calcPixelDeNoiseMedian:        %9.1f ms" % float(med_ms))
print("ffmpeg median radius=1:           %9.1f ms" % md)
print("ratio (ffmpeg / ours):            %9.2f" % (md / float(med_ms)))
PY
