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

source "$(dirname "$0")/peers.sh"
peer_program SelectivePainterBench "${1:-}"
peer_python
convert=$(command -v convert || true)
if [[ -z "$convert" ]]; then
  echo "ImageMagick (convert) not found on PATH: skipping the comparison"
  exit 0
fi

peer_workdir painterbench
peer_comparison memory "ImageMagick: its process without the filter taken off"

width=6000
height=4000
threads=$(nproc)
export MAGICK_THREAD_LIMIT=$threads OMP_NUM_THREADS=$threads

"$bench" --write-mask "$work/mask.raw"
"$convert" -size ${width}x${height} -depth 16 -endian LSB gray:"$work/mask.raw" "$work/mask.png"

# Our rates as the median of three repetitions; a peer's as the pixels over
# its best time of three with the operator less that without it.
peer_label_width=46
ours() {
  peer_ours "$1" --benchmark_min_time=1x --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
}
seconds() { peer_seconds 3 min "$@"; }

echo "threads: $threads"
plain=$(seconds "$convert" "$work/mask.png" "$work/out.png")
peer_report "Erode vs -morphology Erode Square:1" "$(ours BM_SPErode)" \
  "$(peer_pixel_rate "$(seconds "$convert" "$work/mask.png" -morphology Erode Square:1 "$work/out.png")" "$plain")"
peer_report "Dilate vs -morphology Dilate Square:1" "$(ours BM_SPDilate)" \
  "$(peer_pixel_rate "$(seconds "$convert" "$work/mask.png" -morphology Dilate Square:1 "$work/out.png")" "$plain")"
peer_report "Median vs -statistic Median 3x3" "$(ours BM_SPMedian)" \
  "$(peer_pixel_rate "$(seconds "$convert" "$work/mask.png" -statistic Median 3x3 "$work/out.png")" "$plain")"
