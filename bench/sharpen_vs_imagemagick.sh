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

source "$(dirname "$0")/peers.sh"
peer_program DenoiseBench "${1:-}"
peer_python
convert=$(command -v convert || true)
gmic=$(command -v gmic || true)
if [[ -z "$convert" && -z "$gmic" ]]; then
  echo "neither ImageMagick (convert) nor G'MIC (gmic) found on PATH: skipping the comparisons"
  exit 0
fi

peer_workdir sharpenbench
peer_comparison memory "the peers: their process without the filter taken off"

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

# Our rates on that picture; a peer's rate is the pixels over its time with
# the filter less its time without it, one process each.
peer_label_width=52
ours() { peer_ours "$1" --benchmark_min_time=1x; }
seconds() { peer_seconds 1 min "$@"; }

echo "threads: $threads"
if [[ -n "$convert" ]]; then
  plain=$(seconds "$convert" "$work/input.ppm" "$work/out.ppm")
  peer_report "GradientSharpen vs ImageMagick -adaptive-sharpen" "$(ours BM_GradientSharpen)" \
    "$(peer_pixel_rate "$(seconds "$convert" "$work/input.ppm" -adaptive-sharpen 0x2 "$work/out.ppm")" "$plain")"
  peer_report "DeNoiseGapfill vs ImageMagick -despeckle" "$(ours BM_DeNoiseGapfill)" \
    "$(peer_pixel_rate "$(seconds "$convert" "$work/input.ppm" -despeckle "$work/out.ppm")" "$plain")"
else
  echo "ImageMagick (convert) not found on PATH: skipping -adaptive-sharpen and -despeckle"
fi
if [[ -n "$gmic" ]]; then
  plain=$(seconds "$gmic" -v -1 "$work/input.ppm" -o "$work/out.ppm")
  peer_report "KernelSharpen vs G'MIC deblur_richardsonlucy" "$(ours BM_KernelSharpen)" \
    "$(peer_pixel_rate "$(seconds "$gmic" -v -1 "$work/input.ppm" -deblur_richardsonlucy 2,10,1 -o "$work/out.ppm")" "$plain")"
else
  echo "G'MIC (gmic) not found on PATH: skipping the Richardson-Lucy deblur"
fi
