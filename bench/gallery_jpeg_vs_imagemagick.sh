#!/usr/bin/env bash
# Compares the gallery's full-size JPEG (the result writer, FreeImage's JPEG
# encoder at the options' quality 90, 4:2:0) with ImageMagick writing the
# same 6000 x 4000 16-bit picture as JPEG at quality 90, 4:2:0, with as many
# threads as the machine has. PresetsBench writes the picture as a 16-bit
# TIFF in the same run; ImageMagick's time of only reading that TIFF is taken
# off, so that both sides count the 16-to-8-bit conversion and the encoding.
#
# Usage: bench/gallery_jpeg_vs_imagemagick.sh [path/to/PresetsBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-5}
peer_program PresetsBench "${1:-}"
im=$(command -v magick || command -v convert || true)
if [[ -z "$im" ]]; then
  echo "ImageMagick (magick or convert) not found on PATH: comparison skipped"
  exit 0
fi
peer_python

peer_workdir gallerybench
peer_comparison memory "ImageMagick: reading the TIFF taken off"
threads=$(nproc)

# The program prints its own diagnostic lines: the figures go to a file.
PRESETS_BENCH_TIFF="$work/picture.tif" "$bench" --benchmark_filter=BM_GalleryJpegFullSize \
  --benchmark_repetitions="$runs" --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1
ours=$("$python" -c "
import json, sys
runs = [b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b.get('run_type') == 'iteration']
print(sorted(runs)[len(runs) // 2])" "$work/ours.json")
[[ -s "$work/picture.tif" ]] || { echo "PresetsBench wrote no TIFF" >&2; exit 2; }

# Median wall time in whole milliseconds of an ImageMagick command.
im_ms() { peer_seconds "$runs" median "$im" -limit thread "$threads" "$@" | awk '{ printf "%d\n", $1 * 1000 }'; }
with_jpeg=$(im_ms "$work/picture.tif" -quality 90 -sampling-factor 4:2:0 "$work/im.jpg")
read_only=$(im_ms "$work/picture.tif" null:)

"$python" - "$ours" "$with_jpeg" "$read_only" "$threads" <<'PY'
import sys
ours, with_jpeg, read_only, threads = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
theirs = max(with_jpeg - read_only, 1.0)
print("6000 x 4000 16-bit picture to JPEG (quality 90, 4:2:0), %s threads" % threads)
print("  ours (result writer):        %8.1f ms" % ours)
print("  ImageMagick (write only):    %8.1f ms  (whole run %.1f ms, TIFF reading %.1f ms)" % (theirs, with_jpeg, read_only))
print("  ratio (ImageMagick / ours):  %8.2f" % (theirs / ours))
PY
