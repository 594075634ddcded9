#!/usr/bin/env bash
# Compares Rotate, Twirl, LensCorrection and WaveDistort with ImageMagick's
# -rotate, -swirl, -distort Barrel and -wave on the same 6000 x 4000 16-bit
# RGB picture at the same thread count, in the same run. Prints the rates in
# megapixels per second and the ratios (ours / theirs). Without ImageMagick
# the comparison is skipped with a message.
#
# The algorithms differ: -rotate enlarges the canvas to hold the whole turned
# picture (ours keeps the size and fills the corners with black); -swirl
# turns by an angle that falls with the radius (ours by the twist times the
# radius, fading at the circle's edge); -distort Barrel evaluates a
# polynomial in the radius with ImageMagick's resampling filter (ours a
# square-root law read bilinearly); -wave shifts columns only and enlarges
# the canvas by the amplitude (ours moves both axes and brightens crests).
#
# Usage: bench/geometry_vs_imagemagick.sh [path/to/GeometryBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program GeometryBench "${1:-}"
peer_python
peer_imagemagick "the geometry comparisons"
peer_workdir geometrybench
peer_comparison memory "ImageMagick: its reading time taken off"

width=6000
height=4000
threads=$(nproc)
peer_noise_picture "$work/input.rgb48"
# ImageMagick reads its own format fastest: the same picture as a 16-bit MIFF.
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" "$work/input.miff"
magick_input=("$work/input.miff")

echo "threads: $threads"
peer_report "Rotate 30 vs -rotate 30" "$(peer_ours BM_Rotate30)" "$(peer_magick_rate 1 -rotate 30)"
# Twirl's default: a circle of half the shorter side with a twist of 0.0005
# radians a pixel, about 57 degrees at half the circle's radius.
peer_report "Twirl vs -swirl 90" "$(peer_ours BM_Twirl)" "$(peer_magick_rate 1 -swirl 90)"
peer_report "LensCorrection (+500) vs -distort Barrel" "$(peer_ours BM_LensCorrection)" \
  "$(peer_magick_rate 1 -distort Barrel '0.0 0.0 -0.05 1.05')"
# WaveDistort's default: an amplitude of 3 % and about 1.9 waves across.
# The peer is measured once; our pixel loop (fast paths off) is reported
# beside the fast form against the same figure.
wave=$(peer_magick_rate 1 -wave 120x3100)
peer_report "WaveDistort vs -wave 120x3100" "$(peer_ours BM_WaveDistort)" "$wave"
peer_report "WaveDistort (pixel loop) vs the same" "$(peer_ours BM_WaveDistortPlain)" "$wave"
