#!/usr/bin/env bash
# Developing one camera RAW file of 24 megapixels (a 6000 x 4000 uncompressed
# DNG that RawLoadBench writes) as whole processes on the same file: our
# RawLoadBench --load (the program's image loader into an exposure, with the
# RAW development dialog's default options) against LibRaw's dcraw_emu -4 -T
# (16-bit linear TIFF written to disk), both on all cores and both on one
# core (`taskset -c 0`). Prints median wall times, peak memory and the ratios.
#
# Usage: bench/rawload_vs_dcraw_emu.sh [path/to/build/bench] [runs]
#
# Where the two differ: both decode through LibRaw (ours through FreeImage's
# RAW reader, 16 bits per channel, default demosaicing); ours then converts
# the picture into the exposure's RGB48 buffer with the automatic colour
# normalisation and optimisation passes and makes its preview, and, with the
# dialog's "Kameradislay Anpassung" on, measures the file's embedded
# preview (a file without one, as this DNG, gets the luminance of its
# display picture from the same development, no second one); dcraw_emu
# writes its 144 MB TIFF instead.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
ours=$bin/RawLoadBench
[[ -x "$ours" ]] || { echo "RawLoadBench not found in $bin: build it (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
dcraw=$(command -v dcraw_emu || true)
[[ -n "$dcraw" ]] || { echo "skipped: dcraw_emu not found (for this measurement only: sudo apt-get install libraw-bin)"; exit 0; }
peer_time_available
peer_python
cores=$(nproc)

peer_workdir rawload home
peer_comparison process "the same DNG in; dcraw_emu writes a 16-bit TIFF, ours keeps the developed picture in memory and writes no file"

input=$work/camera.dng
"$ours" --write-dng "$input"
cat "$input" >/dev/null # into the page cache

for ((i = 0; i < runs; ++i)); do
  peer_timed ours-all "" "$ours" --load "$input"
  peer_timed dcraw-all "$input.tiff" "$dcraw" -4 -T "$input"
  peer_timed ours-one "" taskset -c 0 "$ours" --load "$input" --threads 1
  peer_timed dcraw-one "$input.tiff" taskset -c 0 "$dcraw" -4 -T "$input"
done

peer_median_table "whole process, one 6000 x 4000 DNG developed; median of $runs runs" \
  ours-all="$cores" dcraw-all="$cores" ours-one=1 dcraw-one=1 -- \
  "ratio dcraw_emu / ours, all cores:=dcraw-all/ours-all" "ratio dcraw_emu / ours, one core: =dcraw-one/ours-one"
