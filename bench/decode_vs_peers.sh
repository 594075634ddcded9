#!/usr/bin/env bash
# Decoding one 24-megapixel picture as whole processes on the same file:
# our LoadBench --decode (the load thread's decode as the series runs it:
# 16-bit RGB TIFF straight into RGB48, RAW through FreeImage's LibRaw
# reader) against ImageMagick's `convert IN null:` for TIFF files of every
# lossless compression and LibRaw's `dcraw_emu -4 -w -T -Z -` (16-bit linear,
# camera white balance: the options that give FreeImage's RAW pixels
# exactly; its TIFF goes to standard output, thrown away) for a DNG. Both
# sides on all cores, then both on one core (`taskset -c 0`, with one
# thread asked for). Prints median wall times, peak memory and the ratios
# (peer / ours: above 1 means we are faster).
#
# The RAW row "ours" measures the embedded preview's luminance as well (the
# program's start value of camera-display matching; this DNG has no
# preview, so it is a second development, run beside the first where the
# memory allows), "ours-nomatch" the decode alone, as dcraw_emu does.
#
# Usage: bench/decode_vs_peers.sh [path/to/build/bench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
peer_program LoadBench "$bin/LoadBench"
ours=$bench
raw=$bin/RawLoadBench
peer_time_available
peer_python
peer_imagemagick "the TIFF rows"
cores=$(nproc)
peer_workdir decode home

echo "whole process against whole process, same file, decode only; load: $(uptime)"
compressions=(none lzw deflate packbits)
for c in "${compressions[@]}"; do
  "$ours" --write-tiff "$work/$c.tif" "$c"
  cat "$work/$c.tif" >/dev/null # into the page cache
done
dcraw=$(command -v dcraw_emu || true)
if [[ -n "$dcraw" && -x "$raw" ]]; then
  "$raw" --write-dng "$work/camera.dng"
  cat "$work/camera.dng" >/dev/null
else
  echo "RAW rows skipped: dcraw_emu (libraw-bin) or RawLoadBench missing"
  dcraw=
fi

for ((i = 0; i < runs; ++i)); do
  for c in "${compressions[@]}"; do
    peer_timed "$c-ours-all" "" "$ours" --decode "$work/$c.tif"
    peer_timed "$c-convert-all" "" "$convert" -limit thread "$cores" "$work/$c.tif" null:
    peer_timed "$c-ours-one" "" taskset -c 0 "$ours" --decode "$work/$c.tif" --threads 1
    peer_timed "$c-convert-one" "" taskset -c 0 "$convert" -limit thread 1 "$work/$c.tif" null:
  done
  if [[ -n "$dcraw" ]]; then
    peer_timed dng-ours-all "" "$ours" --decode "$work/camera.dng"
    peer_timed dng-ours-nomatch-all "" "$ours" --decode "$work/camera.dng" --no-camera-match
    peer_timed dng-dcraw-all "" env OMP_NUM_THREADS="$cores" "$dcraw" -4 -w -T -Z - "$work/camera.dng"
    peer_timed dng-ours-one "" taskset -c 0 "$ours" --decode "$work/camera.dng" --threads 1
    peer_timed dng-ours-nomatch-one "" taskset -c 0 "$ours" --decode "$work/camera.dng" --threads 1 --no-camera-match
    peer_timed dng-dcraw-one "" env OMP_NUM_THREADS=1 taskset -c 0 "$dcraw" -4 -w -T -Z - "$work/camera.dng"
  fi
done

rows=() ratios=()
for c in "${compressions[@]}"; do
  rows+=("$c-ours-all=$cores" "$c-convert-all=$cores" "$c-ours-one=1" "$c-convert-one=1")
  ratios+=("TIFF $c, convert / ours, all cores:=$c-convert-all/$c-ours-all"
    "TIFF $c, convert / ours, one core: =$c-convert-one/$c-ours-one")
done
rows+=(dng-ours-all="$cores" dng-ours-nomatch-all="$cores" dng-dcraw-all="$cores" dng-ours-one=1
  dng-ours-nomatch-one=1 dng-dcraw-one=1)
ratios+=("DNG, dcraw_emu / ours, all cores:=dng-dcraw-all/dng-ours-all"
  "DNG, dcraw_emu / ours without preview, all cores:=dng-dcraw-all/dng-ours-nomatch-all"
  "DNG, dcraw_emu / ours, one core: =dng-dcraw-one/dng-ours-one"
  "DNG, dcraw_emu / ours without preview, one core: =dng-dcraw-one/dng-ours-nomatch-one")
peer_median_table "whole process, one 6000 x 4000 picture decoded; median of $runs runs" "${rows[@]}" -- "${ratios[@]}"
echo "load after: $(uptime)"
