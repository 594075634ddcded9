#!/usr/bin/env bash
# Opening a 6000 x 4000 16-bit TIFF and saving it as an uncompressed 16-bit
# TIFF, as whole processes on the same file: our SaveFile program (the
# program's loader into an exposure, then the result writer with the opened
# file as metadata source) against ImageMagick's convert, both on all cores
# and both on one core (`taskset -c 0`, one thread). Every run reads the file
# and writes a new result; the input stays in the page cache. Prints median
# wall times, peak memory (maximum resident set from /usr/bin/time -v) and
# both ratios.
#
# Usage: bench/save_vs_imagemagick.sh [path/to/build/bench] [runs] [other SaveFile]
#
# A third argument times a second SaveFile binary (another build, for
# before/after figures) in the same loop.
#
# Where the two differ: ours also makes the exposure's preview and average
# luminance on loading (what opening a file in the program does), embeds a
# 100-pixel thumbnail and the source's metadata, and writes through a
# temporary file that is flushed to the disk (fdatasync), read back and
# renamed over the target; convert writes the file in place and leaves
# flushing to the system.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
other=${3:-}
save=$bin/SaveFile
writer=$bin/HdrMergeBench
[[ -x "$save" && -x "$writer" ]] || { echo "SaveFile or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
[[ -z "$other" || -x "$other" ]] || { echo "$other is not an executable" >&2; exit 2; }
# Debian's own convert; a wrapper of the same name earlier on PATH would add its own time.
convert=""
for c in /usr/bin/convert-im6.q16 /usr/bin/convert "$(command -v convert || true)"; do
  if [[ -n "$c" && -x "$c" ]] && "$c" -version 2>/dev/null | grep -q ImageMagick; then convert=$c; break; fi
done
[[ -n "$convert" ]] || { echo "skipped: ImageMagick's convert not found (for this measurement only: sudo apt-get install imagemagick)"; exit 0; }
peer_time_available
peer_python
cores=$(nproc)

peer_workdir save home
peer_comparison process "the same 16-bit TIFF in, an uncompressed 16-bit TIFF out"

"$writer" --write-tiffs "$work" >/dev/null
rm -f -- "$work/exposure0.tif" "$work/exposure2.tif"
input=$work/exposure1.tif
cat "$input" >/dev/null # into the page cache

out=$work/out.tiff
for ((i = 0; i < runs; ++i)); do
  peer_timed ours-all "$out" "$save" "$out" "$input"
  [[ -n "$other" ]] && peer_timed other-all "$out" "$other" "$out" "$input"
  peer_timed convert-all "$out" "$convert" -limit thread "$cores" "$input" -compress none "$out"
  peer_timed ours-one "$out" taskset -c 0 "$save" --threads 1 "$out" "$input"
  [[ -n "$other" ]] && peer_timed other-one "$out" taskset -c 0 "$other" --threads 1 "$out" "$input"
  peer_timed convert-one "$out" taskset -c 0 "$convert" -limit thread 1 "$input" -compress none "$out"
done

peer_median_table "whole process, one 6000 x 4000 16-bit TIFF in, one uncompressed 16-bit TIFF out; median of $runs runs" \
  ours-all="$cores" other-all="$cores" convert-all="$cores" ours-one=1 other-one=1 convert-one=1 -- \
  "ratio convert / ours, all cores:=convert-all/ours-all" "ratio convert / ours, one core: =convert-one/ours-one" \
  "ratio other / ours, all cores:=other-all/ours-all" "ratio other / ours, one core: =other-one/ours-one"
