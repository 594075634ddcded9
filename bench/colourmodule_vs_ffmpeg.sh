#!/usr/bin/env bash
# The colour module's six layers against ffmpeg's huesaturation over six
# colour ranges, as whole processes on the same 6000 x 4000 16-bit frame made
# in this run (seeded noise, raw rgb48le): ours is ColourModuleBench --apply
# (reads the frame, builds one 128^3 selection table per layer, runs the six
# layer passes, writes the frame); ffmpeg reads the same raw frame, runs six
# huesaturation filters (colors=r, y, g, c, b, m, each hue +36 degrees,
# saturation +0.2) and writes a raw frame. Both on all cores (ffmpeg with
# -filter_threads = cores). Prints median wall times and the ratio.
#
# Where the algorithms differ: huesaturation weights each pixel by its
# distance to the range's primary in RGB and shifts hue and saturation by a
# matrix; the colour module classifies each pixel through a table of HSV
# windows with soft edges and a value fall-off and converts to HSV and back
# for every selected pixel.
#
# Usage: bench/colourmodule_vs_ffmpeg.sh [path/to/build/bench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
bin=${1:-$peer_root/build/bench}
runs=${2:-3}
ours=$bin/ColourModuleBench
[[ -x "$ours" ]] || { echo "ColourModuleBench not found in $bin: build it" >&2; exit 2; }
ffmpeg=$(command -v ffmpeg) || { echo "skipped: ffmpeg not found on PATH (for this measurement only: sudo apt-get install ffmpeg)"; exit 0; }
peer_python
cores=$(nproc)
width=6000
height=4000

peer_workdir colourmodule
peer_comparison process "the same raw rgb48le frame in and out"

"$python" - "$work/input.rgb48" $((width * height * 6)) <<'PY'
import random, sys
random.seed(42)
with open(sys.argv[1], "wb") as f:
    f.write(random.randbytes(int(sys.argv[2])))
PY
cat "$work/input.rgb48" >/dev/null

chain=""
for c in r y g c b m; do
  chain+="${chain:+,}huesaturation=colors=$c:hue=36:saturation=0.2"
done

seconds() { # command...: wall seconds of one run
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err.txt" || { echo "failed: $*" >&2; tail -5 "$work/err.txt" >&2; exit 1; }
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

ours_times=()
peer_times=()
for ((i = 0; i < runs; ++i)); do
  ours_times+=("$(seconds "$ours" --apply "$work/input.rgb48" "$work/ours.rgb48" $width $height)")
  peer_times+=("$(seconds "$ffmpeg" -hide_banner -loglevel error -nostdin -threads "$cores" -filter_threads "$cores" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" -vf "$chain" \
    -f rawvideo -pix_fmt rgb48le -y "$work/peer.rgb48")")
done
[[ -s "$work/ours.rgb48" && -s "$work/peer.rgb48" ]] || { echo "a side wrote no result" >&2; exit 1; }
o=$(printf '%s\n' "${ours_times[@]}" | median)
p=$(printf '%s\n' "${peer_times[@]}" | median)
printf 'six colour ranges on %dx%d rgb48, %d cores, median of %d runs\n' $width $height "$cores" "$runs"
printf '  ours  (ColourModuleBench --apply): %.3f s\n' "$o"
printf '  ffmpeg (6 x huesaturation):        %.3f s\n' "$p"
printf '  ratio ffmpeg / ours: %.2f\n' "$(echo "$p / $o" | bc -l)"
