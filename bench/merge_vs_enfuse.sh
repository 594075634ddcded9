#!/usr/bin/env bash
# Exposure fusion of three 16-bit TIFF files (6000 x 4000, -2 / 0 / +2 EV) as
# whole processes: our FuseFiles program (load, weights, merge, save) against
# enfuse on the same files, both on all cores and both on one core
# (`taskset -c 0`, one thread). Every run reads the three files and writes a
# new result; the files stay in the page cache, as for a user who has just
# copied them. Prints median wall times, peak memory (maximum resident set
# from /usr/bin/time -v) and both ratios.
#
# Usage: bench/merge_vs_enfuse.sh [path/to/build/bench] [runs]
#
# enfuse is the yardstick only, not a dependency of the project: on Debian
# `sudo apt-get install enfuse time`. The script skips with a message when
# enfuse or /usr/bin/time is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench}
runs=${2:-5}
fuse=$bin/FuseFiles
writer=$bin/HdrMergeBench
[[ -x "$fuse" && -x "$writer" ]] || { echo "FuseFiles or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
enfuse=$(command -v enfuse) || { echo "skipped: enfuse not found (for this measurement only: sudo apt-get install enfuse)"; exit 0; }
[[ -x /usr/bin/time ]] || { echo "skipped: /usr/bin/time not found (sudo apt-get install time)"; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
cores=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/fusion.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT
mkdir -m 700 "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

"$writer" --write-tiffs "$work" >/dev/null
inputs=("$work/exposure0.tif" "$work/exposure1.tif" "$work/exposure2.tif")
cat "${inputs[@]}" >/dev/null # into the page cache

# One timed process: wall seconds and peak resident kilobytes into $work/times.
timed() { # label, command...
  local label=$1
  shift
  rm -f -- "$work/fused.tif"
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { echo "$label failed:" >&2; cat "$work/err.txt" >&2; exit 1; }
  [[ -s "$work/fused.tif" ]] || { echo "$label wrote no result" >&2; exit 1; }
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
  timed ours-all "$fuse" "$work/fused.tif" "${inputs[@]}"
  timed enfuse-all env OMP_NUM_THREADS="$cores" "$enfuse" --exposure-weight=1 --saturation-weight=0 \
    --contrast-weight=0 --depth=16 --compression=none -o "$work/fused.tif" "${inputs[@]}"
  timed ours-one taskset -c 0 "$fuse" --threads 1 "$work/fused.tif" "${inputs[@]}"
  timed enfuse-one taskset -c 0 env OMP_NUM_THREADS=1 "$enfuse" --exposure-weight=1 --saturation-weight=0 \
    --contrast-weight=0 --depth=16 --compression=none -o "$work/fused.tif" "${inputs[@]}"
done

"$python" - "$work/times" "$cores" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, seconds, rss = line.split()
    rows.setdefault(label, []).append((float(seconds), int(rss)))
med = {k: statistics.median(s for s, _ in v) for k, v in rows.items()}
peak = {k: max(r for _, r in v) / 1024.0 for k, v in rows.items()}
print("whole process, three 6000 x 4000 16-bit TIFF files in, one out; median of %s runs" % sys.argv[3])
print("%-12s %8s %8s %12s" % ("", "threads", "wall s", "peak MB"))
for label, threads in (("ours-all", sys.argv[2]), ("enfuse-all", sys.argv[2]), ("ours-one", "1"), ("enfuse-one", "1")):
    print("%-12s %8s %8.2f %12.0f" % (label, threads, med[label], peak[label]))
print("ratio enfuse / ours, all cores: %.1f" % (med["enfuse-all"] / med["ours-all"]))
print("ratio enfuse / ours, one core:  %.1f" % (med["enfuse-one"] / med["ours-one"]))
PY
