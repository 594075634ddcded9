#!/usr/bin/env bash
# Compares Rotate, Twirl, LensCorrection and WaveDistort with ImageMagick's
# -rotate, -swirl, -distort Barrel and -wave on the same 6000 x 4000 16-bit
# RGB picture at the same thread count, in the same run. Prints the rates in
# megapixels per second and the ratios (ours / theirs). Without ImageMagick
# the comparison is skipped with a message.
#
# The algorithms differ: -rotate enlarges the canvas to hold the whole turned
# picture (ours keeps the size and fills the corners with black); -swirl
# turns by an angle that falls with the radius (ours by the twist times the
# radius, fading at the circle's edge); -distort Barrel evaluates a
# polynomial in the radius with ImageMagick's resampling filter (ours a
# square-root law read bilinearly); -wave shifts columns only and enlarges
# the canvas by the amplitude (ours moves both axes and brightens crests).
#
# Usage: bench/geometry_vs_imagemagick.sh [path/to/GeometryBench]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/GeometryBench "$here"/../build/bench/GeometryBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "GeometryBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! convert=$(command -v convert) || ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "ImageMagick (convert) not found on PATH: skipping the geometry comparisons"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/geometrybench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"
# ImageMagick reads its own format fastest: the same picture as a 16-bit MIFF.
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"

# Our rate of one benchmark, in pixels per second (the JSON goes to a file:
# the engine prints its start-up lines on standard output).
ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# ImageMagick's time for reading the picture and the operator, less the time
# for reading it alone.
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
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-48s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
report "Rotate 30 vs -rotate 30" "$(ours BM_Rotate30)" "$(magick_rate -rotate 30)"
# Twirl's default: a circle of half the shorter side with a twist of 0.0005
# radians a pixel, about 57 degrees at half the circle's radius.
report "Twirl vs -swirl 90" "$(ours BM_Twirl)" "$(magick_rate -swirl 90)"
report "LensCorrection (+500) vs -distort Barrel" "$(ours BM_LensCorrection)" \
  "$(magick_rate -distort Barrel '0.0 0.0 -0.05 1.05')"
# WaveDistort's default: an amplitude of 3 % and about 1.9 waves across.
report "WaveDistort vs -wave 120x3100" "$(ours BM_WaveDistort)" "$(magick_rate -wave 120x3100)"
