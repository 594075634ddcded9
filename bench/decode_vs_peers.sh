#!/usr/bin/env bash
# Decoding one 24-megapixel picture as whole processes on the same file:
# our LoadBench --decode (the load thread's decode as the series runs it:
# 16-bit RGB TIFF straight into RGB48, RAW through FreeImage's LibRaw
# reader) against ImageMagick's `convert IN null:` for TIFF files of every
# lossless compression and LibRaw's `dcraw_emu -4 -w -T -Z -` (16-bit linear,
# camera white balance: the options that give FreeImage's RAW pixels
# exactly; its TIFF goes to standard output, thrown away) for a DNG. Both
# sides on all cores (those of CORES, 0-7 by default), then both on one core
# (`taskset -c C`, C the first of them, with one thread asked for). Prints
# median wall times, peak memory and the ratios
# (peer / ours: above 1 means we are faster).
#
# The RAW row "ours" measures the embedded preview's luminance as well (the
# program's start value of camera-display matching; this DNG has no
# preview, so the luminance is read off the same development's linear
# picture through the 8-bit display curve, at the pixels it samples alone),
# "ours-nomatch" the decode alone, as dcraw_emu does. Our RAW
# decode runs as the series' load thread runs it: developed by LibRaw
# straight into RGB48 (dcraw_emu writes its TIFF to a pipe that throws it
# away). Each RAW process reads a fresh copy of the DNG (written just before,
# so from the page cache, the same for every side).
#
# With BEFORE (another build's bench folder, e.g. one of an older commit),
# its LoadBench runs the same RAW rows in the same run ("before-..." rows).
#
# Usage: bench/decode_vs_peers.sh [path/to/build/bench] [runs] [BEFORE]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
before=${3:-}
[[ -z "$before" || -x "$before/LoadBench" ]] || { echo "$before/LoadBench not found" >&2; exit 2; }
peer_program LoadBench "$bin/LoadBench"
ours=$bench
raw=$bin/RawLoadBench
peer_time_available
peer_python
peer_imagemagick "the TIFF rows"
peer_cores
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

# fresh: a new copy of the test DNG for the next process.
fresh() {
  rm -f -- "$work/run.dng"
  cp -- "$work/camera.dng" "$work/run.dng"
}

for ((i = 0; i < runs; ++i)); do
  for c in "${compressions[@]}"; do
    peer_timed "$c-ours-all" "" "${pin[@]}" "$ours" --decode "$work/$c.tif"
    peer_timed "$c-convert-all" "" "${pin[@]}" "$convert" -limit thread "$cores" "$work/$c.tif" null:
    peer_timed "$c-ours-one" "" taskset -c "$one_core" "$ours" --decode "$work/$c.tif" --threads 1
    peer_timed "$c-convert-one" "" taskset -c "$one_core" "$convert" -limit thread 1 "$work/$c.tif" null:
  done
  if [[ -n "$dcraw" ]]; then
    sides=("dng-ours:$ours")
    [[ -z "$before" ]] || sides+=("dng-before:$before/LoadBench")
    for side in "${sides[@]}"; do
      name=${side%%:*} program=${side#*:}
      fresh; peer_timed "$name-all" "" "${pin[@]}" "$program" --decode "$work/run.dng"
      fresh; peer_timed "$name-nomatch-all" "" "${pin[@]}" "$program" --decode "$work/run.dng" --no-camera-match
      fresh; peer_timed "$name-one" "" taskset -c "$one_core" "$program" --decode "$work/run.dng" --threads 1
      fresh; peer_timed "$name-nomatch-one" "" taskset -c "$one_core" "$program" --decode "$work/run.dng" --threads 1 --no-camera-match
    done
    fresh; peer_timed dng-dcraw-all "" "${pin[@]}" env OMP_NUM_THREADS="$cores" "$dcraw" -4 -w -T -Z - "$work/run.dng"
    fresh; peer_timed dng-dcraw-one "" env OMP_NUM_THREADS=1 taskset -c "$one_core" "$dcraw" -4 -w -T -Z - "$work/run.dng"
  fi
done

rows=() ratios=()
for c in "${compressions[@]}"; do
  rows+=("$c-ours-all=$cores" "$c-convert-all=$cores" "$c-ours-one=1" "$c-convert-one=1")
  ratios+=("TIFF $c, convert / ours, all cores:=$c-convert-all/$c-ours-all"
    "TIFF $c, convert / ours, one core: =$c-convert-one/$c-ours-one")
done
for side in ours before; do
  rows+=(dng-$side-all="$cores" dng-$side-nomatch-all="$cores" dng-$side-one=1 dng-$side-nomatch-one=1)
done
rows+=(dng-dcraw-all="$cores" dng-dcraw-one=1)
for side in ours before; do
  [[ $side == ours || -n "$before" ]] || continue
  ratios+=("DNG, dcraw_emu / $side, all cores:=dng-dcraw-all/dng-$side-all"
    "DNG, dcraw_emu / $side without preview, all cores:=dng-dcraw-all/dng-$side-nomatch-all"
    "DNG, dcraw_emu / $side, one core: =dng-dcraw-one/dng-$side-one"
    "DNG, dcraw_emu / $side without preview, one core: =dng-dcraw-one/dng-$side-nomatch-one")
done
peer_median_table "whole process, one 6000 x 4000 picture decoded; median of $runs runs" "${rows[@]}" -- "${ratios[@]}"
echo "load after: $(uptime)"
