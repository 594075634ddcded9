#!/usr/bin/env bash
# One operator on one 6000 x 4000 16-bit TIFF as whole processes: our
# ApplyFile program (the program's loader, the operator as the chain runs it,
# the result writer saving an uncompressed 16-bit TIFF) against ffmpeg
# reading the same file, running its filter of the same kind and writing an
# uncompressed 16-bit TIFF; both on all cores (all those the script may
# use) and both on one core (`taskset -c C`, one thread, C the first of
# them). Every run reads the file and writes a new result; the input stays
# in the page cache. Prints median wall times, peak
# memory (maximum resident set from /usr/bin/time -v) and both ratios.
#
# Usage: bench/file_vs_ffmpeg.sh [path/to/build/bench] [runs] CASE...
#
# Cases (ours - ffmpeg):
#   lut          33-node .cube table, trilinear       - lut3d=interp=trilinear
#   temperature  3000 K                               - colortemperature=temperature=3000
#   levels       black, gamma, white per channel      - colorlevels (black and white only)
#   hsl          hue +36, saturation +20 %            - huesaturation=hue=36:saturation=0.2:intensity=0.1
#   denoisecolor colour denoise, 5 x 5 samples        - chromanr
#   colorclouds  colour-cloud denoise, ~400 samples   - chromanr   (slow: tens of seconds a run)
#   banding      banding denoise, ~400 samples        - deband     (slow)
#   sharpen      sharpen 0.5                          - cas
# lut_vs_ffmpeg.sh, colour_vs_ffmpeg.sh and denoise_vs_ffmpeg.sh run their
# cases through this script; bench/README.md says where the algorithms differ.
#
# ffmpeg converts between its pixel formats where a filter needs another
# (chromanr works on YUV, deband and cas on planar RGB): that is part of its
# whole process as our conversions are part of ours. Ours also makes the
# exposure's preview and average luminance on loading, embeds a thumbnail and
# the source's metadata, and flushes the written file to the disk before it
# renames it over the target; ffmpeg does none of these.
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
shift 2 || true
cases=("$@")
[[ ${#cases[@]} -gt 0 ]] || cases=(lut temperature levels hsl denoisecolor sharpen)
apply=$bin/ApplyFile
[[ -x "$apply" ]] || { echo "ApplyFile not found in $bin: build it (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
ffmpeg=$(command -v ffmpeg) || { echo "skipped: ffmpeg not found on PATH (for this measurement only: sudo apt-get install ffmpeg)"; exit 0; }
peer_time_available
peer_python
cores=$(nproc)
width=6000
height=4000

peer_workdir fileops home
peer_comparison process "one 16-bit TIFF in, one uncompressed 16-bit TIFF out"
# The single-core runs stay on the first core this script may run on, so that
# a script started under `taskset` does not leave its set.
one_core=$("$python" -c 'import os; print(min(os.sched_getaffinity(0)))')

# The input: seeded noise as an uncompressed 16-bit RGB TIFF, written by
# ffmpeg (one strip a row), which both sides read.
"$python" - "$work/input.rgb48" $((width * height * 6)) <<'PY'
import random, sys
random.seed(42)
with open(sys.argv[1], "wb") as f:
    f.write(random.randbytes(int(sys.argv[2])))
PY
"$ffmpeg" -hide_banner -loglevel error -nostdin -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" \
  -i "$work/input.rgb48" -pix_fmt rgb48le -compression_algo raw -y "$work/input.tif"
rm -f -- "$work/input.rgb48"
input=$work/input.tif

# The table of the lut case, as LutBench builds it: red index fastest.
"$python" - "$work/table.cube" <<'PY'
import sys
n = 33
inv = 1.0 / (n - 1)
with open(sys.argv[1], "w") as f:
    f.write("LUT_3D_SIZE %d\n" % n)
    for b in range(n):
        for g in range(n):
            for r in range(n):
                R, G, B = r * inv, g * inv, b * inv
                f.write("%.6f %.6f %.6f\n" % (0.8 * R + 0.2 * G * G, 0.1 * R + 0.8 * G + 0.1 * B, 0.9 * B * B + 0.1 * R))
PY
cat "$input" >/dev/null # into the page cache

ours_op() {
  case $1 in
    lut) echo "lut:$work/table.cube" ;;
    *) echo "$1" ;;
  esac
}
peer_filter() {
  case $1 in
    lut) echo "lut3d=file=$work/table.cube:interp=trilinear" ;;
    temperature) echo "colortemperature=temperature=3000" ;;
    levels) echo "colorlevels=rimin=0.05:rimax=0.95:gimin=0.02:gimax=0.9:bimin=0.1:bimax=1" ;;
    hsl) echo "huesaturation=hue=36:saturation=0.2:intensity=0.1" ;;
    denoisecolor | colorclouds) echo "chromanr" ;;
    banding) echo "deband" ;;
    sharpen) echo "cas" ;;
    *) echo "unknown case $1" >&2; exit 2 ;;
  esac
}

out=$work/out.tiff
for c in "${cases[@]}"; do
  op=$(ours_op "$c")
  filter=$(peer_filter "$c")
  for ((i = 0; i < runs; ++i)); do
    peer_timed "$c:ours-all" "$out" "$apply" "$out" "$input" "$op"
    peer_timed "$c:ffmpeg-all" "$out" "$ffmpeg" -hide_banner -loglevel error -nostdin -threads "$cores" \
      -filter_threads "$cores" -i "$input" -vf "$filter" -pix_fmt rgb48le -compression_algo raw -y "$out"
    peer_timed "$c:ours-one" "$out" taskset -c "$one_core" "$apply" --threads 1 "$out" "$input" "$op"
    peer_timed "$c:ffmpeg-one" "$out" taskset -c "$one_core" "$ffmpeg" -hide_banner -loglevel error -nostdin -threads 1 \
      -filter_threads 1 -i "$input" -vf "$filter" -pix_fmt rgb48le -compression_algo raw -y "$out"
  done
done

peer_medians >"$work/medians"
"$python" - "$work/medians" "$cores" "$runs" "${cases[@]}" <<'PY'
import sys
medians, cores, runs, cases = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
med, peak = {}, {}
for line in open(medians):
    label, seconds, mb = line.split()
    med[label], peak[label] = float(seconds), float(mb)
print("whole process, one 6000 x 4000 16-bit TIFF in, one uncompressed 16-bit TIFF out; median of %s runs" % runs)
print("%-14s %12s %12s %10s %10s %12s %12s %8s" % ("case", "ours %s thr" % cores, "ffmpeg", "ratio", "ours 1 thr",
                                                 "ffmpeg", "ratio", "peak MB"))
for c in cases:
    oa, fa, oo, fo = (med[c + ":" + k] for k in ("ours-all", "ffmpeg-all", "ours-one", "ffmpeg-one"))
    print("%-14s %11.2fs %11.2fs %10.2f %9.2fs %11.2fs %12.2f %4.0f/%-4.0f"
          % (c, oa, fa, fa / oa, oo, fo, fo / oo, peak[c + ":ours-all"], peak[c + ":ffmpeg-all"]))
print("ratio = ffmpeg's wall time / ours (above 1: ours is faster); peak MB = ours / ffmpeg, all cores")
PY
