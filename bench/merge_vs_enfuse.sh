#!/usr/bin/env bash
# Exposure fusion of three 16-bit TIFF files (6000 x 4000, -2 / 0 / +2 EV) as
# whole processes: our FuseFiles program (load, weights, merge, save) against
# enfuse on the same files, both on all cores (those of CORES, 0-7 by
# default) and both on one core (`taskset -c C`, C the first of them, one
# thread). Every run reads the three files and writes a
# new result; the files stay in the page cache, as for a user who has just
# copied them. Prints median wall times, peak memory (maximum resident set
# from /usr/bin/time -v) and both ratios.
#
# Usage: bench/merge_vs_enfuse.sh [path/to/build/bench] [runs]
#
# enfuse is the yardstick only, not a dependency of the project: on Debian
# `sudo apt-get install enfuse time`. The script skips with a message when
# enfuse or /usr/bin/time is missing.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-5}
fuse=$bin/FuseFiles
writer=$bin/HdrMergeBench
[[ -x "$fuse" && -x "$writer" ]] || { echo "FuseFiles or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
enfuse=$(command -v enfuse) || { echo "skipped: enfuse not found (for this measurement only: sudo apt-get install enfuse)"; exit 0; }
peer_time_available
peer_python
peer_cores

peer_workdir fusion home
peer_comparison process "the same three 16-bit TIFF files in, one 16-bit TIFF out"

"$writer" --write-tiffs "$work" >/dev/null
inputs=("$work/exposure0.tif" "$work/exposure1.tif" "$work/exposure2.tif")
cat "${inputs[@]}" >/dev/null # into the page cache

fused=$work/fused.tif
for ((i = 0; i < runs; ++i)); do
  peer_timed ours-all "$fused" "${pin[@]}" "$fuse" "$fused" "${inputs[@]}"
  peer_timed enfuse-all "$fused" "${pin[@]}" env OMP_NUM_THREADS="$cores" "$enfuse" --exposure-weight=1 --saturation-weight=0 \
    --contrast-weight=0 --depth=16 --compression=none -o "$fused" "${inputs[@]}"
  peer_timed ours-one "$fused" taskset -c "$one_core" "$fuse" --threads 1 "$fused" "${inputs[@]}"
  peer_timed enfuse-one "$fused" taskset -c "$one_core" env OMP_NUM_THREADS=1 "$enfuse" --exposure-weight=1 --saturation-weight=0 \
    --contrast-weight=0 --depth=16 --compression=none -o "$fused" "${inputs[@]}"
done

peer_median_table "whole process, three 6000 x 4000 16-bit TIFF files in, one out; median of $runs runs" \
  ours-all="$cores" enfuse-all="$cores" ours-one=1 enfuse-one=1 -- \
  "ratio enfuse / ours, all cores:=enfuse-all/ours-all" "ratio enfuse / ours, one core: =enfuse-one/ours-one"
