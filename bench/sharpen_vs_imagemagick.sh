#!/usr/bin/env bash
# Compares the adaptive gradient sharpen with ImageMagick's -adaptive-sharpen,
# the gap-fill denoise with its -despeckle and the blind deblur with G'MIC's
# Richardson-Lucy deblur, on the same 6000 x 4000 16-bit picture (the
# benchmark's own image, written by DenoiseBench --write-frame) at the same
# thread count, in one run. The peers run as whole processes; the time of the
# same process without the filter (read and write only) is taken off. Prints
# the rates in megapixels per second and the ratios (ours / theirs). A peer
# missing on the machine skips its comparison with a message.
#
# The algorithms differ: ImageMagick's adaptive sharpen is a Gaussian unsharp
# mask whose radius follows an edge map, ours blurs along and across the
# local gradient on a smoothed luminance and pulls the result back in flat
# areas, at large changes and towards the source colour; despeckle is
# Crimmins' hull algorithm, our gap fill replaces isolated pixels by the
# median of their 3 x 3 window in a few passes; Richardson-Lucy deconvolves
# with a known Gaussian in 10 iterations, our blind deblur estimates the
# kernel from the image and sharpens over five scales.
#
# Usage: bench/sharpen_vs_imagemagick.sh [path/to/DenoiseBench]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-utils/bench/DenoiseBench "$here"/../build/bench/DenoiseBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "DenoiseBench not found; build it and pass its path" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
convert=$(command -v convert || true)
gmic=$(command -v gmic || true)
if [[ -z "$convert" && -z "$gmic" ]]; then
  echo "neither ImageMagick (convert) nor G'MIC (gmic) found on PATH: skipping the comparisons"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sharpenbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
export MAGICK_THREAD_LIMIT=$threads OMP_NUM_THREADS=$threads

# The benchmark's picture as raw little-endian RGB48, then as a 16-bit PPM
# (big-endian samples) that both peers read.
"$bench" --write-frame "$work/input.rgb48"
"$python" - "$work/input.rgb48" "$work/input.ppm" "$width" "$height" <<'PY'
import sys, array
src, dst, w, h = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
a = array.array('H')
with open(src, 'rb') as f:
    a.frombytes(f.read())
if sys.byteorder == 'little':
    a.byteswap()
with open(dst, 'wb') as f:
    f.write(b'P6\n%d %d\n65535\n' % (w, h))
    f.write(a.tobytes())
PY

# Our rate of one benchmark on that picture, in pixels per second (the JSON
# goes to a file: the engine prints its start-up lines on standard output).
ours() {
  "$bench" --benchmark_filter="^$1/" --benchmark_min_time=1x --benchmark_out="$work/$1.json" \
    --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['benchmarks'][0]['items_per_second'])" "$work/$1.json"
}

# Wall time in seconds of one process.
seconds() {
  "$python" - "$@" <<'PY'
import subprocess, sys, time
t = time.perf_counter()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(time.perf_counter() - t)
PY
}

# A peer's rate: pixels over (time with the filter - time without it).
rate() {
  "$python" -c "import sys; print($width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$1" "$2"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-52s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (sys.argv[1], o/1e6, t/1e6, o/t))" "$@"
}

echo "threads: $threads"
if [[ -n "$convert" ]]; then
  plain=$(seconds "$convert" "$work/input.ppm" "$work/out.ppm")
  report "GradientSharpen vs ImageMagick -adaptive-sharpen" "$(ours BM_GradientSharpen)" \
    "$(rate "$(seconds "$convert" "$work/input.ppm" -adaptive-sharpen 0x2 "$work/out.ppm")" "$plain")"
  report "DeNoiseGapfill vs ImageMagick -despeckle" "$(ours BM_DeNoiseGapfill)" \
    "$(rate "$(seconds "$convert" "$work/input.ppm" -despeckle "$work/out.ppm")" "$plain")"
else
  echo "ImageMagick (convert) not found on PATH: skipping -adaptive-sharpen and -despeckle"
fi
if [[ -n "$gmic" ]]; then
  plain=$(seconds "$gmic" -v -1 "$work/input.ppm" -o "$work/out.ppm")
  report "KernelSharpen vs G'MIC deblur_richardsonlucy" "$(ours BM_KernelSharpen)" \
    "$(rate "$(seconds "$gmic" -v -1 "$work/input.ppm" -deblur_richardsonlucy 2,10,1 -o "$work/out.ppm")" "$plain")"
else
  echo "G'MIC (gmic) not found on PATH: skipping the Richardson-Lucy deblur"
fi
