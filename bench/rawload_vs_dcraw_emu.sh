#!/usr/bin/env bash
# Developing one camera RAW file of 24 megapixels (a 6000 x 4000 uncompressed
# DNG that RawLoadBench writes) into an uncompressed 16-bit TIFF, as whole
# processes on the same file: our RawLoadBench --load IN --save OUT.tiff (the
# program's image loader into an exposure, with the RAW development dialog's
# default options, then the result writer as the save dialog uses it)
# against LibRaw's dcraw_emu -4 -T (16-bit linear TIFF), both on all cores
# (those of CORES, 0-7 by default) and both on one core (`taskset -c C`, C
# the first of them). Every run reads the DNG (from the
# page cache) and writes a new TIFF. Prints median wall times, peak memory
# and the ratios; a row of ours loading alone (no file written) shows how
# much of our time the writing takes, and has no peer row.
#
# Usage: bench/rawload_vs_dcraw_emu.sh [path/to/build/bench] [runs]
#
# Where the two differ: both decode through LibRaw (ours through FreeImage's
# RAW reader, 16 bits per channel, default demosaicing); ours then converts
# the picture into the exposure's RGB48 buffer with automatic white balance
# and the automatic colour normalisation and optimisation passes and makes
# its preview, and, with the dialog's "Kameradislay Anpassung" on, measures
# the file's embedded preview (a file without one, as this DNG, gets the
# luminance of its display picture from the same development, no second
# one); ours writes its TIFF with a 100-pixel thumbnail and the DNG's
# metadata through a temporary file that is flushed to the disk (fdatasync),
# read back and renamed over the target; dcraw_emu writes its TIFF in place
# with its camera's default white balance and leaves flushing to the system.
# dcraw_emu comes with libraw-bin (scripts/install-deps.sh); without it the
# comparison is skipped with a message.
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
peer_cores

peer_workdir rawload home
peer_comparison process "the same DNG in, an uncompressed 16-bit TIFF out on both sides; ours also writes a thumbnail and the metadata, flushes the file to the disk and reads it back, dcraw_emu does not"

input=$work/camera.dng
"$ours" --write-dng "$input"
cat "$input" >/dev/null # into the page cache
out=$work/ours.tiff # ".tiff": 16 bits a channel (".tif" would be 8)

for ((i = 0; i < runs; ++i)); do
  peer_timed ours-all "$out" "${pin[@]}" "$ours" --load "$input" --save "$out"
  peer_timed dcraw-all "$input.tiff" "${pin[@]}" "$dcraw" -4 -T "$input"
  peer_timed ours-one "$out" taskset -c "$one_core" "$ours" --load "$input" --threads 1 --save "$out"
  peer_timed dcraw-one "$input.tiff" taskset -c "$one_core" "$dcraw" -4 -T "$input"
  peer_timed ours-load-only-all "" "${pin[@]}" "$ours" --load "$input"
done

peer_median_table "whole process, one 6000 x 4000 DNG developed into an uncompressed 16-bit TIFF; median of $runs runs; load: $(uptime)" \
  ours-all="$cores" dcraw-all="$cores" ours-one=1 dcraw-one=1 ours-load-only-all="$cores" -- \
  "ratio dcraw_emu / ours, all cores:=dcraw-all/ours-all" "ratio dcraw_emu / ours, one core: =dcraw-one/ours-one"
echo "ours-load-only: our load without writing a file (no peer row: dcraw_emu always writes one)"
echo "where the developments differ: ours adds automatic white balance, colour normalisation and optimisation and a preview; dcraw_emu -4 writes linear values at its default white balance"
