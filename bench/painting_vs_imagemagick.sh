#!/usr/bin/env bash
# Compares Oilpaint and PencilPaint with ImageMagick's -paint and -charcoal
# on the same 6000 x 4000 16-bit RGB picture at the same thread count, in the
# same run. Prints the rates in megapixels per second and the ratios (ours /
# theirs). Without ImageMagick the comparison is skipped with a message.
#
# The algorithms differ: -paint replaces each pixel by the most frequent
# colour of its neighbourhood (a histogram per pixel); Oilpaint takes the
# neighbourhood mean unless the pixel lies in the middle of its neighbours'
# brightness, sampling a circular kernel on a grid that widens with the
# radius. -charcoal is an edge detection, blur and normalisation in grey;
# PencilPaint sums powered luminance differences over a dense 25-pixel disc
# and maps them through line and mask curves, keeping the colour of paper.
#
# Usage: bench/painting_vs_imagemagick.sh [path/to/EffectsBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program EffectsBench "${1:-}"
peer_python
peer_imagemagick "the painting comparisons"
peer_workdir paintingbench
peer_comparison memory "ImageMagick: its reading time taken off"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"
magick_input=("$work/input.miff")
peer_label_width=40

echo "threads: $threads"
# Oilpaint's default radius at the runner's kernel unit 0.5 is 62 pixels.
peer_report "Oilpaint (radius 62) vs -paint 8" "$(peer_ours BM_Oilpaint)" "$(peer_magick_rate 1 -paint 8)"
peer_report "PencilPaint (disc 12) vs -charcoal 2" "$(peer_ours BM_PencilPaint)" "$(peer_magick_rate 1 -charcoal 2)"
