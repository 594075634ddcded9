#!/usr/bin/env bash
# Compares Warp with G'MIC's radial blur (blur_radial) on a 6000 x 4000
# 16-bit RGB picture at the same thread count, in the same run. Both average
# every pixel along the line towards the centre of the picture, over a length
# that grows with the pixel's distance from it. Prints the rates in
# megapixels per second and the ratio (ours / theirs). Without G'MIC the
# comparison is skipped with a message (scripts/install-deps.sh installs it
# with the other benchmark peers).
#
# The same radius: Warp at its default length 0.5 walks rays of up to 2510
# steps that cover 1 - exp(-2510 x 0.0003) = 53 % of each pixel's distance to
# the centre; G'MIC gets amplitude 53 %. (Its time hardly depends on the
# amplitude: 5 % and 53 % took the same within the spread of a run.)
# Ours: ArtisticBench's BM_Warp, the chain run of the operator in memory on
# its own picture (the fast loops, and the single rays beside them against
# the same G'MIC figure). Theirs: gmic reading a 16-bit TIFF of random noise
# and blurring it, less gmic reading the same TIFF alone.
#
# Usage: bench/warp_vs_gmic.sh [path/to/ArtisticBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program ArtisticBench "${1:-}"
peer_python
gmic=$(command -v gmic || true)
if [[ -z "$gmic" ]]; then
  echo "G'MIC (gmic) not found on PATH: skipping the radial blur comparison"
  exit 0
fi
peer_imagemagick "the radial blur comparison (it writes G'MIC's TIFF)"
peer_workdir warpbench
peer_comparison mixed "ours: the chain run on a picture in memory; G'MIC: its whole process less a whole process that only reads the same TIFF"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" -depth 16 "$work/input.tif"

load=(env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif")
theirs=$(peer_net_rate 1 env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif" blur_radial 53%)

echo "threads: $threads"
peer_label_width=44
# BM_Warp/1 runs the fast loops, BM_Warp/0 the single rays (the later filter
# takes the place of the one peer_ours sets).
peer_report "Warp (length 0.5) vs gmic blur_radial 53%" "$(peer_ours BM_Warp --benchmark_filter='^BM_Warp/1/')" "$theirs"
peer_report "Warp (single rays) vs the same" "$(peer_ours BM_Warp --benchmark_filter='^BM_Warp/0/')" "$theirs"
