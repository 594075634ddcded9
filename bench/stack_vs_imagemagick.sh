#!/usr/bin/env bash
# Compares stacking twenty 6000 x 4000 16-bit TIFF bias frames into their
# mean (StackBench: load in waves on the worker pool, add into 32-bit sums,
# divide) with ImageMagick's "-evaluate-sequence mean" on the same files, both
# with as many threads as the machine has. Both read every file; StackBench
# keeps the mean in memory (the program then saves it through the result
# writer) and ImageMagick writes it to "null:", so that neither side counts
# a file write.
#
# ImageMagick holds every frame at once (Q16 RGBA: about 190 MB a frame,
# 3.8 GB for twenty), the program at most one wave of frames plus the sums.
# Debian's ImageMagick policy caps its pixel cache far below that (memory
# 256 MiB, disk 1 GiB: "cache resources exhausted"), so its calls here read
# a policy of their own from the private work folder that allows 8 GiB of
# memory; nothing outside this script's ImageMagick calls sees it.
#
# Usage: bench/stack_vs_imagemagick.sh [path/to/StackBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program StackBench "${1:-}"
im=$(command -v magick || command -v convert || true)
if [[ -z "$im" ]]; then
  echo "ImageMagick (magick or convert) not found on PATH: comparison skipped"
  exit 0
fi
peer_python

peer_workdir stackbench
peer_comparison process "the same twenty TIFF files read, no file written on either side"
threads=$(nproc)

# StackBench writes the twenty frames into the folder, then stacks them.
STACK_BENCH_DIR="$work" "$bench" --benchmark_filter=BM_StackTwentyBiasFrames \
  --benchmark_repetitions="$runs" --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1
ours=$("$python" -c "
import json, sys
runs = [b['real_time'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b.get('run_type') == 'iteration']
print(sorted(runs)[len(runs) // 2])" "$work/ours.json")
frames=("$work"/bias_*.tif)
[[ ${#frames[@]} -eq 20 ]] || { echo "StackBench wrote ${#frames[@]} frames, not 20" >&2; exit 2; }

mkdir "$work/policy"
cat > "$work/policy/policy.xml" <<'XML'
<policymap>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="8GiB"/>
  <policy domain="resource" name="disk" value="16GiB"/>
  <policy domain="resource" name="area" value="1GP"/>
</policymap>
XML
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  MAGICK_CONFIGURE_PATH="$work/policy" "$im" -limit thread "$threads" "${frames[@]}" -evaluate-sequence mean null:
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
theirs=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")

"$python" - "$ours" "$theirs" "$threads" <<'PY'
import sys
ours, theirs, threads = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
print("Mean of twenty 6000 x 4000 16-bit TIFFs (bias frames), %s threads" % threads)
print("  ours (StackBench)                       %10.0f ms" % ours)
print("  ImageMagick -evaluate-sequence mean     %10.0f ms" % theirs)
print("  ratio ImageMagick / ours                %10.2f" % (theirs / ours))
PY
