#!/usr/bin/env bash
# The point colour operators against ffmpeg's filters of the same kind as
# whole processes on the same 16-bit TIFF (file_vs_ffmpeg.sh): colour
# temperature 3000 K - colortemperature, levels per channel - colorlevels
# (black and white points only), hue and saturation - huesaturation. Our
# ApplyFile program reads the file, runs the operator as the chain does and
# saves the result; ffmpeg reads the same file, filters and writes its TIFF.
# Both on all cores and on one core; median wall times, peak memory and both
# ratios.
#
# Usage: bench/colour_vs_ffmpeg.sh [path/to/build/bench] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/file_vs_ffmpeg.sh" "${1:-$here/../build/bench}" "${2:-3}" temperature levels hsl
