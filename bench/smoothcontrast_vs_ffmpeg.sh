#!/usr/bin/env bash
# Compares the edge-preserving smoothing with ffmpeg's bilateral filter and
# brightness, contrast and gamma with ffmpeg's eq filter on the same
# 6000 x 4000 16-bit RGB frame (the gradient picture our benchmarks run on,
# written by SmoothContrastBench --write-picture) at the same thread count,
# in memory against in memory, in one run. Prints the rates in megapixels per
# second and the ratios (ours / theirs), ours with the fast paths and
# without. Without ffmpeg the comparisons are skipped with a message.
#
# Usage: bench/smoothcontrast_vs_ffmpeg.sh [path/to/SmoothContrastBench] [frames]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
frames=${2:-3}
peer_program SmoothContrastBench "${1:-}"
peer_python
if ! ffmpeg=$(command -v ffmpeg); then
  echo "ffmpeg not found on PATH: skipping the ffmpeg comparisons"
  exit 0
fi
peer_workdir smoothbench
peer_comparison memory "both on the benchmarks' gradient picture; ffmpeg: reading, repeating and format conversion taken off"

width=6000
height=4000
threads=$(nproc)
"$bench" --write-picture "$work/input.rgb48"
peer_label_width=52

echo "threads: $threads"
# ffmpeg's rate over $frames copies of the frame after a conversion to the
# filter's format, the conversion's time taken off.
# The smoothing's window at the benchmark's radius (r = 120) as the spatial
# sigma; bilateral works on 16-bit planar RGB like the frame.
# Ours: the median of $frames runs in one process, as ffmpeg filters $frames
# copies in one process.
bilateral=$(peer_ffmpeg_rate "$work/input.rgb48" ,format=gbrp16le bilateral=sigmaS=120:sigmaR=0.1:planes=7)
peer_report "ImageSmooth vs ffmpeg bilateral (sigmaS 120, sigmaR 0.1)" "$(peer_ours BM_ImageSmooth --benchmark_repetitions=$frames)" "$bilateral"
peer_report "ImageSmooth, fast paths off, vs ffmpeg bilateral" "$(peer_ours BM_ImageSmoothPerPixel --benchmark_repetitions=$frames)" "$bilateral"
# The benchmark's settings: brightness +0.2, contrast 1.2, exponent 0.801
# (eq's gamma is the inverse exponent). eq works on 8-bit YUV only.
peer_report "BasicTools vs ffmpeg eq (8-bit YUV 4:4:4)" "$(peer_ours BM_BasicTools)" \
  "$(peer_ffmpeg_rate "$work/input.rgb48" ,format=yuv444p eq=brightness=0.2:contrast=1.2:gamma=1.248)"
