#!/usr/bin/env bash
# Compares artistic operators with their nearest ImageMagick and G'MIC
# counterparts on a 6000 x 4000 16-bit RGB picture at the same thread count,
# in the same run: wax paint with -shade, posterize with -posterize,
# colour solarisation with -solarize, halftone with -ordered-dither, the
# polygon mosaic with G'MIC polygonize and the cubes with G'MIC cubism.
# Prints the rates in megapixels per second and the ratios (ours / theirs).
# Without ImageMagick the comparison is skipped with a message; without
# G'MIC only its two lines are.
#
# The picture: red rising to the right, green rising downwards, blue a
# checker of 200-pixel squares, the picture ArtisticBench builds in memory
# (which adds seeded noise of +-2000 on top).
#
# The algorithms differ: -shade lights a 3 x 3 gradient of the grey picture
# and returns grey (wax paint weighs a disc of radius 25 and multiplies the
# colour); -posterize cuts every channel into levels (ours steps the
# luminance and keeps the hue); -solarize inverts channels above a threshold
# (ours folds the luminance in a triangle wave and keeps hue and saturation);
# -ordered-dither h6x6a thresholds every channel against a fixed 6 x 6
# halftone cell (ours draws round dots sized by the mean of each cell);
# G'MIC polygonize warps a Delaunay-free mesh by the gradient, and cubism
# draws random rotated squares (ours snaps a jittered grid to edges, and
# paints cube pictures from a texture).
#
# Usage: bench/artistic_vs_imagemagick.sh [path/to/ArtisticBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program ArtisticBench "${1:-}"
peer_python
peer_imagemagick "the artistic comparisons"
gmic=$(command -v gmic || true)
peer_workdir artisticbench
peer_comparison memory "ImageMagick and G'MIC: their reading time taken off"

width=6000
height=4000
threads=$(nproc)
"$python" - "$work/input.rgb48" "$width" "$height" <<'PY'
import array, sys
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
red = array.array('H', (x * 60000 // w for x in range(w)))
blue = [array.array('H', ((50000 if ((x // 200 + k) % 2) else 8000) for x in range(w))) for k in (0, 1)]
with open(path, 'wb') as f:
    row = array.array('H', bytes(6 * w))
    for y in range(h):
        row[0::3] = red
        row[1::3] = array.array('H', [y * 60000 // h]) * w
        row[2::3] = blue[(y // 200) % 2]
        if sys.byteorder != 'little':
            row.byteswap()
        row.tofile(f)
PY
# Each tool reads its own format fastest: a 16-bit MIFF for ImageMagick, a
# 16-bit TIFF for G'MIC.
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"
"$convert" "$work/input.miff" -depth 16 "$work/input.tif"

magick_input=("$work/input.miff")

gmic_rate() {
  load=(env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif")
  peer_net_rate 1 env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif" "$@"
}

echo "threads: $threads"
peer_report "WaxPaint (radius 25) vs -shade 135x30" "$(peer_ours BM_WaxPaint)" "$(peer_magick_rate 1 -shade 135x30)"
peer_report "Posterize vs -posterize 4" "$(peer_ours BM_Posterize)" "$(peer_magick_rate 4 -posterize 4)"
peer_report "ColorSolarize vs -solarize 50%" "$(peer_ours BM_ColorSolarize)" "$(peer_magick_rate 8 -solarize 50%)"
peer_report "Halftone vs -ordered-dither h6x6a" "$(peer_ours BM_Halftone)" "$(peer_magick_rate 4 -ordered-dither h6x6a)"
if [[ -z "$gmic" ]]; then
  echo "G'MIC (gmic) not found on PATH: skipping polygonize and cubism"
  exit 0
fi
peer_report "Polygonize vs gmic polygonize 300,10" "$(peer_ours BM_Polygonize)" "$(gmic_rate polygonize 300,10)"
peer_report "Cubify vs gmic cubism 50,10" "$(peer_ours BM_Cubify)" "$(gmic_rate cubism 50,10)"
