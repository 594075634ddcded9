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

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/ArtisticBench "$here"/../build/bench/ArtisticBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "ArtisticBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! convert=$(command -v convert) || ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "ImageMagick (convert) not found on PATH: skipping the artistic comparisons"
  exit 0
fi
gmic=$(command -v gmic || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/artisticbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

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

# Our rate of one benchmark, in pixels per second (the JSON goes to a file:
# the engine prints its start-up lines on standard output).
ours() {
  "$bench" --benchmark_filter="^$1(/|\$)" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# A tool's time for reading the picture and running the operator `times`
# times, less the time for reading it alone; the rate counts every run. A
# cheap operator runs several times so that its time stands above the
# spread of the reading time.
rate() {
  local times=$1 start mid end
  shift
  start=$(date +%s.%N)
  "$@"
  mid=$(date +%s.%N)
  "${load[@]}"
  end=$(date +%s.%N)
  "$python" -c "import sys; a,b,c=map(float,sys.argv[1:]); print($times*$width*$height/max((b-a)-(c-b),1e-9))" "$start" "$mid" "$end"
}

# magick_rate times operator-arguments...: the operator repeated in one run.
magick_rate() {
  local times=$1 args=() i
  shift
  for ((i = 0; i < times; ++i)); do args+=("$@"); done
  load=("$convert" -limit thread "$threads" "$work/input.miff" null:)
  rate "$times" "$convert" -limit thread "$threads" "$work/input.miff" "${args[@]}" null:
}

gmic_rate() {
  load=(env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif")
  rate 1 env OMP_NUM_THREADS="$threads" "$gmic" -v -1 "$work/input.tif" "$@"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-48s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
report "WaxPaint (radius 25) vs -shade 135x30" "$(ours BM_WaxPaint)" "$(magick_rate 1 -shade 135x30)"
report "Posterize vs -posterize 4" "$(ours BM_Posterize)" "$(magick_rate 4 -posterize 4)"
report "ColorSolarize vs -solarize 50%" "$(ours BM_ColorSolarize)" "$(magick_rate 8 -solarize 50%)"
report "Halftone vs -ordered-dither h6x6a" "$(ours BM_Halftone)" "$(magick_rate 4 -ordered-dither h6x6a)"
if [[ -z "$gmic" ]]; then
  echo "G'MIC (gmic) not found on PATH: skipping polygonize and cubism"
  exit 0
fi
report "Polygonize vs gmic polygonize 300,10" "$(ours BM_Polygonize)" "$(gmic_rate polygonize 300,10)"
report "Cubify vs gmic cubism 50,10" "$(ours BM_Cubify)" "$(gmic_rate cubism 50,10)"
