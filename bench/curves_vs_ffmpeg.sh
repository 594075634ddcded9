#!/usr/bin/env bash
# Compares the curve operators of CurvesBench with ffmpeg's filters of the
# same kind on the same work, a 6000 x 4000 16-bit RGB frame of noise, at the
# same thread count, in one run:
#   BM_ColorGradation (three channel curves)  - curves (one curve per channel)
#   BM_ColorSpaceConversion (two 3x3 matrices) - colorchannelmixer (one 3x3 matrix)
#   BM_HistogramEqualize (luminance curve)     - histeq
# Where the algorithms differ: our channel curves are evaluated at the
# pixel's luminance and applied as gains, ffmpeg's curves map each channel
# by its own value; our conversion multiplies two matrices in 32-bit fixed
# point, colorchannelmixer one matrix in floating point; our equalisation
# samples one pixel in nine and bends a six-knot curve, histeq equalises per
# frame in 8-bit steps (it works on gbrp, so ffmpeg converts the frame down
# first; a run with that conversion alone is taken off its time, as the
# reading and repeating of the frame is taken off the other two).
# BM_WeighedBW, BM_Polfilter and the device run are printed without a peer. Prints
# megapixels per second and the ratios ours / ffmpeg.
#
# Usage: bench/curves_vs_ffmpeg.sh [path/to/CurvesBench] [frames]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
frames=${2:-10}
peer_program CurvesBench "${1:-}"
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
peer_python
peer_workdir curvesbench
peer_comparison memory "ffmpeg: reading, repeating and format conversions taken off"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
base=$(peer_ffmpeg_rtime "$work/input.rgb48" "")
curves=$(peer_ffmpeg_rtime "$work/input.rgb48" ",curves=r='0/0 0.2/0.25 0.4/0.45 0.6/0.65 0.8/0.85 1/1':b='0/0 0.2/0.15 0.4/0.35 0.6/0.55 0.8/0.75 1/1'")
mixer=$(peer_ffmpeg_rtime "$work/input.rgb48" ",colorchannelmixer=rr=1.34:rg=-0.21:rb=-0.13:gr=0:gg=1:gb=0:br=0:bg=-0.04:bb=1.04")
gbrp=$(peer_ffmpeg_rtime "$work/input.rgb48" ",format=gbrp")
histeq=$(peer_ffmpeg_rtime "$work/input.rgb48" ",format=gbrp,histeq=strength=1")

"$bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null >"$work/ours.json"

"$python" - "$work/ours.json" "$base" "$curves" "$mixer" "$histeq" "$gbrp" "$frames" "$width" "$height" "$threads" <<'PY'
import json, sys
ours_file, base, curves, mixer, histeq, gbrp, frames, w, h, threads = sys.argv[1:]
ours = {}
for b in json.load(open(ours_file))["benchmarks"]:
    if "items_per_second" in b:
        ours[b["name"].split("/")[0].split("::")[-1]] = b["items_per_second"]
pixels = int(frames) * int(w) * int(h)
def rate(t, without=base):
    return pixels / max(float(t) - float(without), 1e-9)
print("threads: %s, frame read and repeat: %.3f s for %s frames" % (threads, float(base), frames))
for name in ("BM_WeighedBW", "BM_Polfilter", "BM_ColorSpaceConversionDevice"):
    if name in ours:
        print("%-30s %10.1f Mpixel/s" % (name, ours[name] / 1e6))
    else:
        print("%-30s skipped" % name)
for name, label, t, without in (("BM_ColorGradation", "curves", curves, base),
                                ("BM_ColorSpaceConversion", "colorchannelmixer", mixer, base),
                                ("BM_HistogramEqualize", "histeq", histeq, gbrp)):
    theirs = rate(t, without)
    print("%-30s %10.1f Mpixel/s   ffmpeg %-17s %8.1f Mpixel/s   ratio %.2f"
          % (name, ours[name] / 1e6, label, theirs / 1e6, ours[name] / theirs))
PY
