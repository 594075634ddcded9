#!/usr/bin/env bash
# The file-to-file look at the program's defaults as a whole process: a
# 6000 x 4000 16-bit TIFF opened, put through the look a picture opens with
# (the first Verdane system preset) and saved as a 16-bit TIFF with the
# options window's start values (uncompressed), by the batch run's own code
# (BatchBench --run: the file loaded into a series as the batch does, with
# its preview and average luminance, the series' result, the chain at full
# size, the result writer with its thumbnail, metadata, temporary file,
# flush to the disk, read-back and rename). Every run reads the file and
# writes a new result; the input stays in the page cache. Prints the median
# wall time and peak memory (maximum resident set from /usr/bin/time -v).
#
# Ours alone: no other program applies this look, so there is no peer to
# time beside it.
#
# Usage: bench/look_file_to_file.sh [path/to/build/bench] [runs] [other BatchBench]
# (CORES=0-7 by default: the cores it runs on; the engine gets one thread
# a core.) A third argument times a second BatchBench binary (another
# build, for before/after figures) in the same loop, alternating.
set -euo pipefail
source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-7}
other=${3:-}
cores=${CORES:-0-7}
for program in "$bin/BatchBench" "$bin/HdrMergeBench" ${other:+"$other"}; do
  [[ -x "$program" ]] || { echo "$program not found: build BatchBench and HdrMergeBench (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
done
look=$(ls "$peer_root"/resources/presets/verdanepp_v2_*.ini | head -1)
peer_time_available
peer_python
threads=$(taskset -c "$cores" nproc)
# Every run pinned to the same cores, the engine with one thread a core.
run=(taskset -c "$cores")
flags=(--run --threads "$threads" --preset "$look" --tiff-compression 0)

peer_workdir look home
echo "whole process, ours alone (no peer applies the look); the look: $(basename "$look")"
mkdir -m 700 "$work/out"
"$bin/HdrMergeBench" --write-tiffs "$work" >/dev/null
rm -f -- "$work/exposure0.tif" "$work/exposure2.tif"
input=$work/exposure1.tif
cat "$input" >/dev/null # into the page cache

for ((i = 0; i < runs; ++i)); do
  peer_timed ours "$work/out/bracket.tiff" "${run[@]}" "$bin/BatchBench" "${flags[@]}" "$work/out" "$input"
  [[ -z "$other" ]] || peer_timed other "$work/out/bracket.tiff" "${run[@]}" "$other" "${flags[@]}" "$work/out" "$input"
done

args=("ours=$threads")
ratios=()
if [[ -n "$other" ]]; then
  args+=("other=$threads")
  ratios=(-- "ratio other / ours:=other/ours")
fi
peer_median_table "whole process, one 6000 x 4000 16-bit TIFF in, the opening look, one uncompressed 16-bit TIFF out; median of $runs runs; load: $(uptime)" \
  "${args[@]}" "${ratios[@]}"
