#!/usr/bin/env bash
# One batch card of three 16-bit TIFF files (6000 x 4000, -2 / 0 / +2 EV) as
# whole processes: our batch run without its window (BatchBench --run: load,
# merge, empty preset, 16-bit TIFF written into a target folder) against
# `enfuse --depth=16` on the same files, in the same run, at the same thread
# count (all cores). Both read the three files and write one new result per
# run; the files stay in the page cache. Prints median wall times, peak
# memory and the ratio.
#
# Where the two differ: enfuse blends all three exposures with its
# multi-resolution (Laplacian pyramid) fusion. Our batch series loads all
# three files (a batch series holds up to three), chooses the master
# exposure by luminance, tone-maps it with the window's operator (the
# program's merge is a selection, not a blend; only the 32-bit run fuses
# the three into a float image) and writes it, so its time is mostly
# decoding, preparing the three exposures and writing.
#
# Usage: bench/batch_vs_enfuse.sh [path/to/build/bench] [runs]
#
# enfuse is the yardstick only, not a dependency of the project: on Debian
# `sudo apt-get install enfuse time`. The script skips with a message when
# enfuse or /usr/bin/time is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench}
runs=${2:-3}
batch=$bin/BatchBench
writer=$bin/HdrMergeBench
[[ -x "$batch" && -x "$writer" ]] || { echo "BatchBench or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
enfuse=$(command -v enfuse) || { echo "skipped: enfuse not found (for this measurement only: sudo apt-get install enfuse)"; exit 0; }
[[ -x /usr/bin/time ]] || { echo "skipped: /usr/bin/time not found (sudo apt-get install time)"; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
cores=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/batchbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT
mkdir -m 700 "$work/home" "$work/out"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

"$writer" --write-tiffs "$work" >/dev/null
inputs=("$work/exposure0.tif" "$work/exposure1.tif" "$work/exposure2.tif")
cat "${inputs[@]}" >/dev/null # into the page cache

# One timed process: wall seconds and peak resident kilobytes into $work/times.
timed() { # label, result file, command...
  local label=$1 result=$2
  shift 2
  rm -f -- "$work"/out/* "$work/fused.tif"
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { echo "$label failed:" >&2; cat "$work/err.txt" >&2; exit 1; }
  [[ -s "$result" ]] || { echo "$label wrote no result" >&2; exit 1; }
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
  timed batch "$work/out/bracket.tiff" "$batch" --run --threads "$cores" "$work/out" "${inputs[@]}"
  timed enfuse "$work/fused.tif" env OMP_NUM_THREADS="$cores" "$enfuse" --depth=16 --compression=none \
    -o "$work/fused.tif" "${inputs[@]}"
done

"$python" - "$work/times" "$cores" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, seconds, rss = line.split()
    rows.setdefault(label, []).append((float(seconds), int(rss)))
med = {k: statistics.median(s for s, _ in v) for k, v in rows.items()}
peak = {k: max(r for _, r in v) / 1024.0 for k, v in rows.items()}
print("whole process, one card of three 6000 x 4000 16-bit TIFF files in, one 16-bit TIFF out; median of %s runs" % sys.argv[3])
print("%-8s %8s %8s %12s" % ("", "threads", "wall s", "peak MB"))
for label in ("batch", "enfuse"):
    print("%-8s %8s %8.2f %12.0f" % (label, sys.argv[2], med[label], peak[label]))
print("ratio enfuse / batch: %.1f" % (med["enfuse"] / med["batch"]))
PY
