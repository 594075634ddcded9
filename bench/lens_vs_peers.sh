#!/usr/bin/env bash
# Compares the directional blur, the vignette and the radial blur with
# ffmpeg's dblur and vignette filters and ImageMagick's -rotational-blur on
# the same 6000 x 4000 16-bit RGB frame at the same thread count. Prints the
# rates in megapixels per second and the ratios (ours / theirs). A peer tool
# that is missing is skipped with a message.
#
# Usage: bench/lens_vs_peers.sh [path/to/LensBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-3}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/LensBench "$here"/../build/bench/LensBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "LensBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lensbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"

# Our rate of one benchmark, in pixels per second (the JSON goes to a file:
# the engine prints its start-up lines on standard output).
ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# ffmpeg's real time over `frames` copies of the frame (the loop filter
# repeats it in memory) with the given filter chain after a conversion to
# planar 16-bit RGB; the same run without the filter is taken off.
ffmpeg_rate() {
  local chain=$1
  local with without
  with=$(ffmpeg_rtime ",$chain")
  without=$(ffmpeg_rtime "")
  "$python" -c "import sys; print($frames*$width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$with" "$without"
}
ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0,format=gbrp16le$1" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}

# ImageMagick's time for reading the frame and the operator, less the time
# for reading it alone.
magick_rate() {
  local start mid end
  start=$(date +%s.%N)
  "$convert" -limit thread "$threads" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" $1 null:
  mid=$(date +%s.%N)
  "$convert" -limit thread "$threads" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" null:
  end=$(date +%s.%N)
  "$python" -c "import sys; a,b,c=map(float,sys.argv[1:]); print($width*$height/max((b-a)-(c-b),1e-9))" "$start" "$mid" "$end"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-44s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
if ffmpeg=$(command -v ffmpeg); then
  # The default line of the directional blur: a 316-pixel segment at 18.4
  # degrees; dblur's radius is the half-length.
  report "DirBlur vs ffmpeg dblur (angle 18.4, r 158)" "$(ours BM_DirBlur)" "$(ffmpeg_rate dblur=angle=18.4:radius=158)"
  report "Vignette vs ffmpeg vignette" "$(ours BM_Vignette)" "$(ffmpeg_rate vignette)"
else
  echo "ffmpeg not found on PATH: skipping the ffmpeg comparisons"
fi
if convert=$(command -v convert); then
  # Radial blur length 0.3: 60 samples over about 2.16 degrees.
  report "RadialBlur vs ImageMagick -rotational-blur 2.16" "$(ours BM_RadialBlur)" "$(magick_rate '-rotational-blur 2.16')"
else
  echo "ImageMagick (convert) not found on PATH: skipping the rotational blur comparison"
fi
