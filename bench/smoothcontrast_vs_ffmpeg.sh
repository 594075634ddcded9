#!/usr/bin/env bash
# Compares the edge-preserving smoothing with ffmpeg's bilateral filter and
# brightness, contrast and gamma with ffmpeg's eq filter on the same
# 6000 x 4000 16-bit RGB frame at the same thread count, in one run. Prints
# the rates in megapixels per second and the ratios (ours / theirs). Without
# ffmpeg the comparisons are skipped with a message.
#
# Usage: bench/smoothcontrast_vs_ffmpeg.sh [path/to/SmoothContrastBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-3}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/SmoothContrastBench "$here"/../build/bench/SmoothContrastBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "SmoothContrastBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! ffmpeg=$(command -v ffmpeg); then
  echo "ffmpeg not found on PATH: skipping the ffmpeg comparisons"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/smoothbench.XXXXXXXX")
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
# repeats it in memory) with the given filter after a conversion to the
# given pixel format; the same run without the filter is taken off.
ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0,format=$1$2" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}
ffmpeg_rate() {
  local with without
  with=$(ffmpeg_rtime "$1" ",$2")
  without=$(ffmpeg_rtime "$1" "")
  "$python" -c "import sys; print($frames*$width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$with" "$without"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-52s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
# The smoothing's window at the benchmark's radius (r = 120) as the spatial
# sigma; bilateral works on 16-bit planar RGB like the frame.
report "ImageSmooth vs ffmpeg bilateral (sigmaS 120, sigmaR 0.1)" "$(ours BM_ImageSmooth)" \
  "$(ffmpeg_rate gbrp16le bilateral=sigmaS=120:sigmaR=0.1:planes=7)"
# The benchmark's settings: brightness +0.2, contrast 1.2, exponent 0.801
# (eq's gamma is the inverse exponent). eq works on 8-bit YUV only.
report "BasicTools vs ffmpeg eq (8-bit YUV 4:4:4)" "$(ours BM_BasicTools)" \
  "$(ffmpeg_rate yuv444p eq=brightness=0.2:contrast=1.2:gamma=1.248)"
