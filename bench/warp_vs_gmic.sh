#!/usr/bin/env bash
# Compares Warp with G'MIC's radial blur (blur_radial) on the same 6000 x 4000
# 16-bit RGB picture (ArtisticBench's own, written out for G'MIC as a TIFF),
# in the same run, in memory against in memory: ours is ArtisticBench's
# BM_Warp, one call of the operator's kernel on a picture in memory into a
# separate destination; theirs is gmic reading the TIFF and blurring it, less
# gmic only reading the same TIFF (its load converts the picture to floats,
# so that conversion is taken off too). Both end without writing anything.
# Prints the median rates of `runs` runs in megapixels per second and the
# ratio (ours / theirs), on the cores of CORES (a taskset list, 0-7 by
# default; OMP_NUM_THREADS is their count for G'MIC) and on one core
# (`taskset -c C`, C the first of them, one thread on both sides), with the number of
# cores G'MIC kept busy on average (user and system time over wall time of
# its run with the blur: it does not use all it is given).
#
# The same radius: Warp at its default length 0.5 walks rays of up to 2510
# steps that cover 1 - exp(-2510 x 0.0003) = 53 % of each pixel's distance to
# the centre; G'MIC gets amplitude 53 %. (Its time hardly depends on the
# amplitude: 5 % and 53 % took the same within the spread of a run.)
# Where the algorithms differ: both average each pixel along the line towards
# the centre over a length that grows with its distance from it; Warp sums
# 16-bit samples along its rays (the fast loops, and the single rays beside
# them against the same G'MIC figure), G'MIC computes on 32-bit floats with
# its own sampling.
#
# Without G'MIC or ImageMagick (both installed by scripts/install-deps.sh)
# the comparison is skipped with a message.
#
# Usage: bench/warp_vs_gmic.sh [path/to/ArtisticBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program ArtisticBench "${1:-}"
runs=${2:-3}
peer_python
gmic=$(command -v gmic || true)
if [[ -z "$gmic" ]]; then
  echo "G'MIC (gmic) not found on PATH: skipping the radial blur comparison"
  exit 0
fi
peer_imagemagick "the radial blur comparison (it writes G'MIC's TIFF)"
peer_workdir warpbench
peer_comparison memory "ours: one kernel call on the picture in memory; G'MIC: its whole process less a whole process that only reads the same TIFF"

width=6000
height=4000
peer_cores
threads=$cores
"$bench" --write-rgb48 "$work/input.rgb48"
"$convert" -size "${width}x${height}" -depth 16 -endian LSB "rgb:$work/input.rgb48" -depth 16 "$work/input.tif"
rm -f -- "$work/input.rgb48"

# gmic_rate PREFIX...: G'MIC's median net rate in pixels per second over
# `runs` pairs of runs (with the blur, then reading alone), and the median
# share of a core its blur run kept busy; PREFIX runs before gmic (taskset).
# The list is emptied at the end, so that no display of the result is tried.
gmic_rate() {
  "$python" - "$runs" "$((width * height))" "$@" -- "$gmic" -v -1 "$work/input.tif" <<'PY'
import os, statistics, subprocess, sys, time
runs, pixels = int(sys.argv[1]), int(sys.argv[2])
args = sys.argv[3:]
prefix, base = args[:args.index("--")], args[args.index("--") + 1:]
def timed(cmd):
    t0 = time.monotonic()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.monotonic() - t0
    if status != 0:
        sys.exit("failed: " + " ".join(cmd))
    return wall, usage.ru_utime + usage.ru_stime
rates, busy = [], []
for _ in range(runs):
    wall, cpu = timed(prefix + base + ["blur_radial", "53%", "rm"])
    load, _ = timed(prefix + base + ["rm"])
    rates.append(pixels / max(wall - load, 1e-9))
    busy.append(cpu / wall)
print(statistics.median(rates), statistics.median(busy))
PY
}

# ours_rate FILTER PREFIX...: our median rate of the BM_Warp run FILTER
# selects, over `runs` repetitions.
ours_rate() {
  local filter=$1
  shift
  "$@" "$bench" --benchmark_filter="$filter" --benchmark_repetitions="$runs" \
    --benchmark_out="$work/warp.json" --benchmark_out_format=json >/dev/null 2>&1
  "$python" -c "import json,sys; b=json.load(open(sys.argv[1]))['benchmarks']; m=[x for x in b if x.get('aggregate_name')=='median']; print((m or b)[0]['items_per_second'])" "$work/warp.json"
}

read -r theirs busy < <(gmic_rate "${pin[@]}" env OMP_NUM_THREADS="$threads")
read -r theirs_one busy_one < <(gmic_rate taskset -c "$one_core" env OMP_NUM_THREADS=1)

peer_label_width=58
echo "median of $runs runs; G'MIC kept $(printf '%.1f' "$busy") cores busy given $threads, $(printf '%.1f' "$busy_one") given one"
# BM_Warp/1 runs the fast loops, BM_Warp/0 the single rays.
peer_report "all $threads cores: Warp (length 0.5) vs gmic blur_radial 53%" "$(ours_rate '^BM_Warp/1/' "${pin[@]}")" "$theirs"
peer_report "all $threads cores: Warp (single rays) vs the same" "$(ours_rate '^BM_Warp/0/' "${pin[@]}")" "$theirs"
peer_report "one core: Warp (length 0.5) vs gmic blur_radial 53%" "$(ours_rate '^BM_Warp/1/' taskset -c "$one_core")" "$theirs_one"
