#!/usr/bin/env bash
# One batch card of three 16-bit TIFF files (6000 x 4000, -2 / 0 / +2 EV) as
# whole processes: our batch run without its window (BatchBench --run: load,
# merge, empty preset, 16-bit TIFF written into a target folder) against
# `enfuse --depth=16` on the same files, in the same run, at the same thread
# count (all cores). Both read the three files and write one new result per
# run; the files stay in the page cache. Prints median wall times, peak
# memory and the ratio.
#
# Where the two differ: enfuse blends all three exposures with its
# multi-resolution (Laplacian pyramid) fusion. Our batch series loads all
# three files (a batch series holds up to three), chooses the master
# exposure by luminance, tone-maps it with the window's operator (the
# program's merge is a selection, not a blend; only the 32-bit run fuses
# the three into a float image) and writes it, so its time is mostly
# decoding, preparing the three exposures and writing.
#
# Usage: bench/batch_vs_enfuse.sh [path/to/build/bench] [runs]
#
# enfuse is the yardstick only, not a dependency of the project: on Debian
# `sudo apt-get install enfuse time`. The script skips with a message when
# enfuse or /usr/bin/time is missing.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
batch=$bin/BatchBench
writer=$bin/HdrMergeBench
[[ -x "$batch" && -x "$writer" ]] || { echo "BatchBench or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
enfuse=$(command -v enfuse) || { echo "skipped: enfuse not found (for this measurement only: sudo apt-get install enfuse)"; exit 0; }
peer_time_available
peer_python
cores=$(nproc)

peer_workdir batchbench home
peer_comparison process "the same three 16-bit TIFF files in, one 16-bit TIFF out"
mkdir -m 700 "$work/out"

"$writer" --write-tiffs "$work" >/dev/null
inputs=("$work/exposure0.tif" "$work/exposure1.tif" "$work/exposure2.tif")
cat "${inputs[@]}" >/dev/null # into the page cache

for ((i = 0; i < runs; ++i)); do
  peer_timed batch "$work/out/bracket.tiff" "$batch" --run --threads "$cores" "$work/out" "${inputs[@]}"
  peer_timed enfuse "$work/fused.tif" env OMP_NUM_THREADS="$cores" "$enfuse" --depth=16 --compression=none \
    -o "$work/fused.tif" "${inputs[@]}"
done

peer_median_table "whole process, one card of three 6000 x 4000 16-bit TIFF files in, one 16-bit TIFF out; median of $runs runs" \
  batch="$cores" enfuse="$cores" -- "ratio enfuse / batch:=enfuse/batch"
