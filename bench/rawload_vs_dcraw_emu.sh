#!/usr/bin/env bash
# Developing one camera RAW file of 24 megapixels (a 6000 x 4000 uncompressed
# DNG that RawLoadBench writes) as whole processes on the same file: our
# RawLoadBench --load (the program's image loader into an exposure, with the
# RAW development dialog's default options) against LibRaw's dcraw_emu -4 -T
# (16-bit linear TIFF written to disk), both on all cores and both on one
# core (`taskset -c 0`). Prints median wall times, peak memory and the ratios.
#
# Usage: bench/rawload_vs_dcraw_emu.sh [path/to/build/bench] [runs]
#
# Where the two differ: both decode through LibRaw (ours through FreeImage's
# RAW reader, 16 bits per channel, default demosaicing); ours then converts
# the picture into the exposure's RGB48 buffer with the automatic colour
# normalisation and optimisation passes and makes its preview, and, with the
# dialog's "Kameradislay Anpassung" on, first asks for the file's embedded
# preview (a file without one, as this DNG, is developed a second time for
# it); dcraw_emu writes its 144 MB TIFF instead.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench}
runs=${2:-3}
ours=$bin/RawLoadBench
[[ -x "$ours" ]] || { echo "RawLoadBench not found in $bin: build it (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
dcraw=$(command -v dcraw_emu || true)
[[ -n "$dcraw" ]] || { echo "skipped: dcraw_emu not found (for this measurement only: sudo apt-get install libraw-bin)"; exit 0; }
[[ -x /usr/bin/time ]] || { echo "skipped: /usr/bin/time not found (sudo apt-get install time)"; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
cores=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/rawload.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT
mkdir -m 700 "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

input=$work/camera.dng
"$ours" --write-dng "$input"
cat "$input" >/dev/null # into the page cache

timed() { # label, command...
  local label=$1
  shift
  rm -f -- "$input.tiff"
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { echo "$label failed:" >&2; tail -5 "$work/err.txt" >&2; exit 1; }
  "$python" - "$label" "$work/time.txt" >>"$work/times" <<'PY'
import re, sys
text = open(sys.argv[2]).read()
wall = re.search(r"Elapsed \(wall clock\) time .*: (.*)", text).group(1)
seconds = 0.0
for part in wall.split(":"):
    seconds = seconds * 60 + float(part)
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
print(sys.argv[1], seconds, rss)
PY
}

for ((i = 0; i < runs; ++i)); do
  timed ours-all "$ours" --load "$input"
  timed dcraw-all "$dcraw" -4 -T "$input"
  [[ -s "$input.tiff" ]] || { echo "dcraw_emu wrote no TIFF" >&2; exit 1; }
  timed ours-one taskset -c 0 "$ours" --load "$input" --threads 1
  timed dcraw-one taskset -c 0 "$dcraw" -4 -T "$input"
done

"$python" - "$work/times" "$cores" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, seconds, rss = line.split()
    rows.setdefault(label, []).append((float(seconds), int(rss)))
med = {k: statistics.median(s for s, _ in v) for k, v in rows.items()}
peak = {k: max(r for _, r in v) / 1024.0 for k, v in rows.items()}
print("whole process, one 6000 x 4000 DNG developed; median of %s runs" % sys.argv[3])
print("%-10s %8s %8s %10s" % ("", "threads", "wall s", "peak MB"))
for label, threads in (("ours-all", sys.argv[2]), ("dcraw-all", sys.argv[2]), ("ours-one", "1"), ("dcraw-one", "1")):
    print("%-10s %8s %8.2f %10.0f" % (label, threads, med[label], peak[label]))
print("ratio dcraw_emu / ours, all cores: %.2f" % (med["dcraw-all"] / med["ours-all"]))
print("ratio dcraw_emu / ours, one core:  %.2f" % (med["dcraw-one"] / med["ours-one"]))
PY
