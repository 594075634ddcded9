#!/usr/bin/env bash
# The colour denoise against ffmpeg's chromanr and the sharpen against its cas
# as whole processes on the same 16-bit TIFF (file_vs_ffmpeg.sh): our
# ApplyFile program reads the file, runs the operator as the chain does and
# saves the result; ffmpeg reads the same file, converts to the filter's
# pixel format, filters and writes its TIFF. Both on all cores and on one
# core; median wall times, peak memory and both ratios. The large-window
# denoisers take tens of seconds a run; name them to include them:
#
# Usage: bench/denoise_vs_ffmpeg.sh [path/to/build/bench] [runs] [colorclouds] [banding]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench}
runs=${2:-3}
shift 2 || true
exec "$here/file_vs_ffmpeg.sh" "$bin" "$runs" denoisecolor sharpen "$@"
