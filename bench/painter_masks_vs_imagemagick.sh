#!/usr/bin/env bash
# Compares the selective painter's whole-mask erode, dilate and median with
# ImageMagick's -morphology Erode/Dilate Square:1 and -statistic Median 3x3
# on the same 6000 x 4000 16-bit grey PNG (the benchmark's mask, written by
# SelectivePainterBench --write-mask) at the same thread count, in one run.
# ImageMagick runs as a whole process; the time of the same process without
# the filter (read and write only) is taken off. Prints the rates in
# megapixels per second and the ratios (ours / theirs). Without ImageMagick
# the comparison is skipped with a message.
#
# The algorithms differ: ImageMagick's erode and dilate take the minimum and
# maximum of the 3 x 3 window; ours mixes the centre with its darker (erode)
# or brighter (dilate) neighbours, edge neighbours weighing 16 and corners 8,
# so a mask edge softens instead of moving by a whole pixel. Both medians are
# the exact median of the nine values.
#
# Usage: bench/painter_masks_vs_imagemagick.sh [path/to/SelectivePainterBench]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build/bench/SelectivePainterBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "SelectivePainterBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
convert=$(command -v convert || true)
if [[ -z "$convert" ]]; then
  echo "ImageMagick (convert) not found on PATH: skipping the comparison"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/painterbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
export MAGICK_THREAD_LIMIT=$threads OMP_NUM_THREADS=$threads

"$bench" --write-mask "$work/mask.raw"
"$convert" -size ${width}x${height} -depth 16 -endian LSB gray:"$work/mask.raw" "$work/mask.png"

ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_min_time=1x --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; b=[x for x in json.load(open(sys.argv[1]))['benchmarks'] if x.get('aggregate_name')=='median']; print(b[0]['items_per_second'])" "$work/$1.json"
}

seconds() {
  "$python" - "$@" <<'PY'
import subprocess, sys, time
best = None
for _ in range(3):
    t = time.perf_counter()
    subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    d = time.perf_counter() - t
    best = d if best is None else min(best, d)
print(best)
PY
}

rate() {
  "$python" -c "import sys; print($width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$1" "$2"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-46s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
plain=$(seconds "$convert" "$work/mask.png" "$work/out.png")
report "Erode vs -morphology Erode Square:1" "$(ours BM_SPErode)" \
  "$(rate "$(seconds "$convert" "$work/mask.png" -morphology Erode Square:1 "$work/out.png")" "$plain")"
report "Dilate vs -morphology Dilate Square:1" "$(ours BM_SPDilate)" \
  "$(rate "$(seconds "$convert" "$work/mask.png" -morphology Dilate Square:1 "$work/out.png")" "$plain")"
report "Median vs -statistic Median 3x3" "$(ours BM_SPMedian)" \
  "$(rate "$(seconds "$convert" "$work/mask.png" -statistic Median 3x3 "$work/out.png")" "$plain")"
