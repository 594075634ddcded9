#!/usr/bin/env bash
# Compares the synthetic exposure series by the gamma method (HandOverBench:
# five gamma images of a 6000 x 4000 16-bit result, gammas 3.0 .. 0.35 of the
# +-2 EV range, each mapped through a 65536-entry table in row bands and
# written by the result writer as a 16-bit LZW TIFF) with ImageMagick writing
# the same five gamma images of the same picture as 16-bit LZW TIFFs in one
# process, with as many threads as the machine has. HandOverBench writes the
# picture as a 16-bit TIFF in the same run; ImageMagick's time of only
# reading that TIFF is taken off.
#
# Where the two differ: ImageMagick computes the power per sample (its
# -gamma g maps v to v^(1/g)); ours looks each sample up in a table rebuilt
# per image. Our writer also embeds a 100-pixel thumbnail, writes through a
# temporary file and reads the file back before it replaces the target.
#
# Usage: bench/handover_gamma_vs_imagemagick.sh [path/to/HandOverBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program HandOverBench "${1:-}"
im=$(command -v magick || command -v convert || true)
if [[ -z "$im" ]]; then
  echo "ImageMagick (magick or convert) not found on PATH: comparison skipped"
  exit 0
fi
peer_python

peer_workdir handoverbench
peer_comparison memory "ImageMagick: reading the TIFF taken off; both write the same TIFFs"
threads=$(nproc)

HANDOVER_BENCH_TIFF="$work/picture.tif" "$bench" --benchmark_filter=BM_GammaSeriesFiveTiffs \
  --benchmark_repetitions="$runs" --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1
ours=$("$python" -c "
import json, sys
runs = [b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b.get('run_type') == 'iteration']
print(sorted(runs)[len(runs) // 2])" "$work/ours.json")
[[ -s "$work/picture.tif" ]] || { echo "HandOverBench wrote no TIFF" >&2; exit 2; }

# The same gammas as the program: (1 - sqrt(t)) * 3.0 + sqrt(t) * 0.35, t = i / 4.
mapfile -t inverse < <("$python" -c "
import math
for i in range(5):
    s = math.sqrt(i / 4.0)
    print('%.6f' % (1.0 / ((1 - s) * 3.0 + s * 0.35)))")
args=("$work/picture.tif" -depth 16 -compress LZW)
for i in 0 1 2 3 4; do
  args+=( \( +clone -gamma "${inverse[$i]}" -write "$work/im_0$((i + 1)).tiff" +delete \) )
done
args+=(null:)

# Median wall time in whole milliseconds of an ImageMagick command.
im_ms() { peer_seconds "$runs" median "$im" -limit thread "$threads" "$@" | awk '{ printf "%d\n", $1 * 1000 }'; }
whole=$(im_ms "${args[@]}")
read_only=$(im_ms "$work/picture.tif" null:)

"$python" - "$ours" "$whole" "$read_only" "$threads" <<'PY'
import sys
ours, whole, read_only, threads = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
theirs = max(whole - read_only, 1.0)
print("Five gamma images of a 6000 x 4000 16-bit picture as 16-bit TIFFs, %s threads" % threads)
print("  ours (gamma table + result writer): %8.1f ms" % ours)
print("  ImageMagick (without reading):      %8.1f ms  (whole run %.1f ms, TIFF reading %.1f ms)" % (theirs, whole, read_only))
print("  ratio (ImageMagick / ours):         %8.2f" % (theirs / ours))
PY
