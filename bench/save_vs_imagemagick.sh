#!/usr/bin/env bash
# Opening a 6000 x 4000 16-bit TIFF and saving it as a 16-bit TIFF,
# uncompressed, with LZW and with Deflate, as whole processes on the same
# file and with the same compression: our SaveFile program (the
# program's loader into an exposure, then the result writer with the opened
# file as metadata source) against ImageMagick's convert, both on all cores
# and both on one core (`taskset -c C`, C the first core of CORES, one
# thread). Every run reads the file
# and writes a new result; the input stays in the page cache. Prints median
# wall times, peak memory (maximum resident set from /usr/bin/time -v) and
# both ratios.
#
# Usage: bench/save_vs_imagemagick.sh [path/to/build/bench] [runs] [other SaveFile]
# (CORES=0-7 by default: the cores both sides run on; "all cores" means
# those.)
#
# A third argument times a second SaveFile binary (another build, for
# before/after figures) in the same loop.
#
# convert runs twice per compression: with a strip a row, as our writer lays
# the file down, and at its own default strip size ("convert-own"); the
# tables print both and both ratios.
#
# Where the two differ: ours also makes the exposure's preview and average
# luminance on loading (what opening a file in the program does), embeds a
# 100-pixel thumbnail and the source's metadata, and writes through a
# temporary file that is flushed to the disk (fdatasync), read back and
# renamed over the target; convert writes the file in place and leaves
# flushing to the system.
set -euo pipefail
# Both sides on the same cores, every run.
if [[ -z ${SAVE_BENCH_PINNED:-} ]]; then
  SAVE_BENCH_PINNED=1 exec taskset -c "${CORES:-0-7}" "$0" "$@"
fi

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
peer_cores

peer_workdir save home
peer_comparison process "the same 16-bit TIFF in, a 16-bit TIFF of the same compression out; ours also makes a preview, embeds a thumbnail and the metadata and flushes the file to the disk and reads it back, convert does not"

"$writer" --write-tiffs "$work" >/dev/null
rm -f -- "$work/exposure0.tif" "$work/exposure2.tif"
input=$work/exposure1.tif
cat "$input" >/dev/null # into the page cache

out=$work/out.tiff
# The same compression on both sides, as our writer lays it down: a strip a
# row (the default strip size at this width), LZW with horizontal
# differencing, Deflate without (ImageMagick's Zip, the same algorithm
# under the newer tag number).
modes=("none:0:-compress none" "lzw:3:-compress LZW -define tiff:predictor=2" "deflate:2:-compress Zip -define tiff:predictor=1")
for ((i = 0; i < runs; ++i)); do
  for mode in "${modes[@]}"; do
    IFS=: read -r name index magick <<<"$mode"
    # shellcheck disable=SC2086 # the options are words
    {
      peer_timed "$name-ours-all" "$out" "$save" --tiff-compression "$index" "$out" "$input"
      [[ -n "$other" ]] && peer_timed "$name-other-all" "$out" "$other" --tiff-compression "$index" "$out" "$input"
      peer_timed "$name-convert-all" "$out" "$convert" -limit thread "$cores" "$input" $magick -define tiff:rows-per-strip=1 "$out"
      peer_timed "$name-convert-own-all" "$out" "$convert" -limit thread "$cores" "$input" $magick "$out"
      # The strip size convert chose for itself, for the table.
      [[ -s "$work/$name.strips" ]] || { tiffinfo "$out" 2>/dev/null | sed -n 's|.*Rows/Strip: *||p' | head -1 >"$work/$name.strips" || true; }
      peer_timed "$name-ours-one" "$out" taskset -c "$one_core" "$save" --threads 1 --tiff-compression "$index" "$out" "$input"
      [[ -n "$other" ]] && peer_timed "$name-other-one" "$out" taskset -c "$one_core" "$other" --threads 1 --tiff-compression "$index" "$out" "$input"
      peer_timed "$name-convert-one" "$out" taskset -c "$one_core" "$convert" -limit thread 1 "$input" $magick -define tiff:rows-per-strip=1 "$out"
      peer_timed "$name-convert-own-one" "$out" taskset -c "$one_core" "$convert" -limit thread 1 "$input" $magick "$out"
    }
  done
done

for mode in "${modes[@]}"; do
  IFS=: read -r name index magick <<<"$mode"
  args=("$name-ours-all=$cores" "$name-convert-all=$cores" "$name-convert-own-all=$cores"
    "$name-ours-one=1" "$name-convert-one=1" "$name-convert-own-one=1")
  strips=$(cat "$work/$name.strips" 2>/dev/null || true)
  ratios=("ratio convert (a strip a row, as ours) / ours, all cores:=$name-convert-all/$name-ours-all"
    "ratio convert (a strip a row, as ours) / ours, one core: =$name-convert-one/$name-ours-one"
    "ratio convert (its own strips: ${strips:-?} rows) / ours, all cores:=$name-convert-own-all/$name-ours-all"
    "ratio convert (its own strips: ${strips:-?} rows) / ours, one core: =$name-convert-own-one/$name-ours-one")
  if [[ -n "$other" ]]; then
    args+=("$name-other-all=$cores" "$name-other-one=1")
    ratios+=("ratio other / ours, all cores:=$name-other-all/$name-ours-all" "ratio other / ours, one core: =$name-other-one/$name-ours-one")
  fi
  peer_median_table "whole process, one 6000 x 4000 16-bit TIFF in, one 16-bit TIFF out, compression $name; median of $runs runs; load: $(uptime)" \
    "${args[@]}" -- "${ratios[@]}"
done
