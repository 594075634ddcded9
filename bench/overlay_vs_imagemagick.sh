#!/usr/bin/env bash
# Compares the texture overlays StructureCloth and StructureStone with
# ImageMagick's `composite -compose overlay -tile` of a 512 x 512 texture
# over the same 6000 x 4000 16-bit RGB picture at the same thread count, in
# the same run. Prints the rates in megapixels per second and the ratios
# (ours / theirs). Without ImageMagick the comparison is skipped with a
# message.
#
# The algorithms differ: ImageMagick tiles the texture at its own size and
# blends each pixel with the overlay formula; our relief overlays scale the
# tiled texture to the picture's short side, read it bilinearly, displace
# every pixel by the texture value (a second bilinear read of the picture)
# and scale its brightness; Stone reads a turned 16-bit copy of its texture.
#
# Usage: bench/overlay_vs_imagemagick.sh [path/to/StructureBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program StructureBench "${1:-}"
peer_python
if ! composite=$(command -v composite) || ! convert=$(command -v convert) ||
   ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "ImageMagick (composite, convert) not found on PATH: skipping the overlay comparison"
  exit 0
fi
peer_workdir overlaybench
peer_comparison memory "ImageMagick: its reading time taken off"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom(512*512*3))" "$work/texture.rgb"
"$convert" -size 512x512 -depth 8 "rgb:$work/texture.rgb" "$work/texture.miff"
peer_label_width=44

echo "threads: $threads"
# The time of reading (and writing) the picture alone is taken off.
load=("$convert" -limit thread "$threads" "$work/input.miff" "$work/out.miff")
theirs=$(peer_net_rate 1 "$composite" -limit thread "$threads" -compose overlay -tile "$work/texture.miff" \
  "$work/input.miff" "$work/out.miff")
peer_report "StructureCloth vs composite -compose overlay -tile" "$(peer_ours BM_StructureCloth)" "$theirs"
peer_report "StructureStone vs composite -compose overlay -tile" "$(peer_ours BM_StructureStone)" "$theirs"
