#!/usr/bin/env bash
# Compares the colour-cloud denoise and the colour denoise with ffmpeg's
# chromanr, the banding denoise with its deband and the sharpen with its cas
# on the same 6000 x 4000 16-bit RGB frame at the same thread count, in one
# run. Prints the rates in megapixels per second and the ratios (ours /
# theirs). Without ffmpeg the comparisons are skipped with a message.
#
# Usage: bench/denoise_vs_ffmpeg.sh [path/to/DenoiseSharpenBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-3}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/DenoiseSharpenBench "$here"/../build/bench/DenoiseSharpenBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "DenoiseSharpenBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
if ! ffmpeg=$(command -v ffmpeg); then
  echo "ffmpeg not found on PATH: skipping the ffmpeg comparisons"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/denoisebench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"

# Our rate of one benchmark on the same frame, in pixels per second (the
# JSON goes to a file: the engine prints its start-up lines on standard
# output).
ours() {
  DENOISE_BENCH_FRAME="$work/input.rgb48" "$bench" --benchmark_filter="^$1/" --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# ffmpeg's real time over `frames` copies of the frame (the loop filter
# repeats it in memory) after a conversion to the filter's pixel format;
# the same run without the filter is taken off, so the conversion and the
# reading do not count.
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
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-48s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
chromanr=$(ffmpeg_rate yuv444p16le chromanr)
report "ColorClouds vs ffmpeg chromanr" "$(ours BM_ColorClouds)" "$chromanr"
report "ColorClouds (OpenCL device) vs ffmpeg chromanr" "$(ours BM_ColorCloudsDevice)" "$chromanr"
report "DeNoiseColor vs ffmpeg chromanr" "$(ours BM_DeNoiseColor)" "$chromanr"
report "DeNoiseBanding vs ffmpeg deband" "$(ours BM_DeNoiseBanding)" "$(ffmpeg_rate gbrp16le deband)"
report "Sharpen vs ffmpeg cas" "$(ours BM_Sharpen)" "$(ffmpeg_rate gbrp16le cas)"
