#!/usr/bin/env bash
# Compares our exposure fusion with enfuse on the same three 16-bit TIFF
# exposures (6000 x 4000, -2 / 0 / +2 EV), in the same run, as a ratio.
#
# Usage: bench/merge_vs_enfuse.sh [path/to/HdrMergeBench] [enfuse runs]
#
# enfuse is only needed for this measurement; it is not a dependency of the
# project. On Debian install it with `sudo apt-get install enfuse` and
# remove it afterwards if you like (`sudo apt-get remove enfuse`).
#
# HdrMergeBench writes its exposures as TIFF files into a private temporary
# folder; enfuse fuses them with exposure weighting only (saturation and
# contrast weights 0, as our well-exposedness planes), 16-bit output, all
# cores. Its time is the best wall-clock time of the runs and includes
# reading the three inputs and writing the result; ours is the benchmark's
# real time for weight planes plus merge, in memory.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
runs=${2:-3}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-hdr1/bench/HdrMergeBench "$here"/../build/bench/HdrMergeBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "HdrMergeBench not found; build it (-DVERDANE_BUILD_BENCH=ON) and pass its path" >&2; exit 2; }
enfuse=$(command -v enfuse) || { echo "enfuse not found: for this measurement only, sudo apt-get install enfuse" >&2; exit 2; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/hdrmerge.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

"$bench" --write-tiffs "$work"

best=""
for ((i = 0; i < runs; ++i)); do
  start=$(date +%s.%N)
  OMP_NUM_THREADS=$(nproc) "$enfuse" --exposure-weight=1 --saturation-weight=0 --contrast-weight=0 \
    --depth=16 --compression=none -o "$work/fused.tif" \
    "$work/exposure0.tif" "$work/exposure1.tif" "$work/exposure2.tif" >/dev/null 2>&1
  end=$(date +%s.%N)
  t=$("$python" -c "print($end - $start)")
  if [[ -z "$best" ]] || "$python" -c "import sys; sys.exit(0 if $t < $best else 1)"; then best=$t; fi
  rm -f -- "$work/fused.tif"
done

# The engine prints its start-up settings on standard output: the results go to a file.
"$bench" --benchmark_filter='BM_Fusion(Float|Integer)' --benchmark_out="$work/bench.json" \
  --benchmark_out_format=json >/dev/null 2>&1

"$python" - "$work/bench.json" "$best" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
enfuse_s = float(sys.argv[2])
pixels = 6000 * 4000
print("enfuse (exposure weight only, 16-bit, incl. TIFF I/O): %8.1f ms  %7.1f Mpixel/s" % (enfuse_s * 1e3, pixels / enfuse_s / 1e6))
for b in data["benchmarks"]:
    ms = b["real_time"]  # milliseconds (the benchmark's unit)
    name = b["name"].split("/")[0]
    print("%-53s %8.1f ms  %7.1f Mpixel/s  ratio (enfuse / ours) %.1f"
          % (name + " (weights + merge)", ms, pixels / (ms / 1e3) / 1e6, enfuse_s * 1e3 / ms))
PY
