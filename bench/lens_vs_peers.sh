#!/usr/bin/env bash
# Compares the directional blur, the vignette and the radial blur with
# ffmpeg's dblur and vignette filters and ImageMagick's -rotational-blur on
# the same 6000 x 4000 16-bit RGB frame at the same thread count. Prints the
# rates in megapixels per second and the ratios (ours / theirs). A peer tool
# that is missing is skipped with a message.
#
# Usage: bench/lens_vs_peers.sh [path/to/LensBench] [frames]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
frames=${2:-3}
peer_program LensBench "${1:-}"
peer_python
peer_workdir lensbench
peer_comparison memory "ffmpeg: reading and conversion taken off; ImageMagick: its reading time taken off"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
peer_label_width=44

echo "threads: $threads"
if ffmpeg=$(command -v ffmpeg); then
  # ffmpeg's rate over $frames copies of the frame, converted to 16-bit
  # planar RGB first (the conversion's time taken off).
  # The default line of the directional blur: a 316-pixel segment at 18.4
  # degrees; dblur's radius is the half-length.
  # The peer is measured once; our pixel-by-pixel sums (fast paths off) are
  # reported beside the fast form against the same figure.
  dblur=$(peer_ffmpeg_rate "$work/input.rgb48" ,format=gbrp16le dblur=angle=18.4:radius=158)
  peer_report "DirBlur vs ffmpeg dblur (angle 18.4, r 158)" "$(peer_ours BM_DirBlur)" "$dblur"
  peer_report "DirBlur (pixel sums) vs the same" "$(peer_ours BM_DirBlurPlain)" "$dblur"
  peer_report "Vignette vs ffmpeg vignette" "$(peer_ours BM_Vignette)" \
    "$(peer_ffmpeg_rate "$work/input.rgb48" ,format=gbrp16le vignette)"
else
  echo "ffmpeg not found on PATH: skipping the ffmpeg comparisons"
fi
if convert=$(command -v convert); then
  # ImageMagick reads the raw frame; its reading time is taken off.
  magick_input=(-size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48")
  # Radial blur length 0.3: 60 samples over about 2.16 degrees.
  # The peer is measured once; our sample-by-sample loop (fast paths off)
  # is reported beside the fast form against the same figure.
  rotational=$(peer_magick_rate 1 -rotational-blur 2.16)
  peer_report "RadialBlur vs ImageMagick -rotational-blur 2.16" "$(peer_ours BM_RadialBlur)" "$rotational"
  peer_report "RadialBlur (sample loop) vs the same" "$(peer_ours BM_RadialBlurPlain)" "$rotational"
else
  echo "ImageMagick (convert) not found on PATH: skipping the rotational blur comparison"
fi
