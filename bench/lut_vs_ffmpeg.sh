#!/usr/bin/env bash
# The 3D LUT apply against ffmpeg's lut3d filter as whole processes on the
# same 16-bit TIFF: our ApplyFile program reads the file and the 33-node
# .cube table through the program's readers, applies the table (trilinear,
# in place) and saves the result; ffmpeg reads the same files, runs
# lut3d=interp=trilinear and writes its TIFF. Both on all cores and on one
# core; median wall times, peak memory and both ratios (file_vs_ffmpeg.sh).
#
# Usage: bench/lut_vs_ffmpeg.sh [path/to/build/bench] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/file_vs_ffmpeg.sh" "${1:-$here/../build/bench}" "${2:-3}" lut
