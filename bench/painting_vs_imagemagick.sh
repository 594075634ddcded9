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

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/EffectsBench "$here"/../build/bench/EffectsBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "EffectsBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! convert=$(command -v convert) || ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "ImageMagick (convert) not found on PATH: skipping the painting comparisons"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/paintingbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"

ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

magick_rate() {
  local start mid end
  start=$(date +%s.%N)
  "$convert" -limit thread "$threads" "$work/input.miff" "$@" null:
  mid=$(date +%s.%N)
  "$convert" -limit thread "$threads" "$work/input.miff" null:
  end=$(date +%s.%N)
  "$python" -c "import sys; a,b,c=map(float,sys.argv[1:]); print($width*$height/max((b-a)-(c-b),1e-9))" "$start" "$mid" "$end"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-40s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
# Oilpaint's default radius at the runner's kernel unit 0.5 is 62 pixels.
report "Oilpaint (radius 62) vs -paint 8" "$(ours BM_Oilpaint)" "$(magick_rate -paint 8)"
report "PencilPaint (disc 12) vs -charcoal 2" "$(ours BM_PencilPaint)" "$(magick_rate -charcoal 2)"
