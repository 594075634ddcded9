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

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/StructureBench "$here"/../build/bench/StructureBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "StructureBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! composite=$(command -v composite) || ! convert=$(command -v convert) ||
   ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "ImageMagick (composite, convert) not found on PATH: skipping the overlay comparison"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/overlaybench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom(512*512*3))" "$work/texture.rgb"
"$convert" -size 512x512 -depth 8 "rgb:$work/texture.rgb" "$work/texture.miff"

ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# The time of reading the picture alone is taken off.
magick_rate() {
  local start mid end
  start=$(date +%s.%N)
  "$composite" -limit thread "$threads" -compose overlay -tile "$work/texture.miff" "$work/input.miff" "$work/out.miff"
  mid=$(date +%s.%N)
  "$convert" -limit thread "$threads" "$work/input.miff" "$work/out.miff"
  end=$(date +%s.%N)
  "$python" -c "import sys; a,b,c=map(float,sys.argv[1:]); print($width*$height/max((b-a)-(c-b),1e-9))" "$start" "$mid" "$end"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-44s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
theirs=$(magick_rate)
report "StructureCloth vs composite -compose overlay -tile" "$(ours BM_StructureCloth)" "$theirs"
report "StructureStone vs composite -compose overlay -tile" "$(ours BM_StructureStone)" "$theirs"
