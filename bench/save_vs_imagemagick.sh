#!/usr/bin/env bash
# Opening a 6000 x 4000 16-bit TIFF and saving it as an uncompressed 16-bit
# TIFF, as whole processes on the same file: our SaveFile program (the
# program's loader into an exposure, then the result writer with the opened
# file as metadata source) against ImageMagick's convert, both on all cores
# and both on one core (`taskset -c 0`, one thread). Every run reads the file
# and writes a new result; the input stays in the page cache. Prints median
# wall times, peak memory (maximum resident set from /usr/bin/time -v) and
# both ratios.
#
# Usage: bench/save_vs_imagemagick.sh [path/to/build/bench] [runs] [other SaveFile]
#
# A third argument times a second SaveFile binary (another build, for
# before/after figures) in the same loop.
#
# Where the two differ: ours also makes the exposure's preview and average
# luminance on loading (what opening a file in the program does), embeds a
# 100-pixel thumbnail and the source's metadata, and writes through a
# temporary file that is flushed to the disk (fdatasync), read back and
# renamed over the target; convert writes the file in place and leaves
# flushing to the system.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench}
runs=${2:-3}
other=${3:-}
save=$bin/SaveFile
writer=$bin/HdrMergeBench
[[ -x "$save" && -x "$writer" ]] || { echo "SaveFile or HdrMergeBench not found in $bin: build them (-DVERDANE_BUILD_BENCH=ON)" >&2; exit 2; }
[[ -z "$other" || -x "$other" ]] || { echo "$other is not an executable" >&2; exit 2; }
# Debian's own convert; a wrapper of the same name earlier on PATH would add its own time.
convert=""
for c in /usr/bin/convert-im6.q16 /usr/bin/convert "$(command -v convert || true)"; do
  if [[ -n "$c" && -x "$c" ]] && "$c" -version 2>/dev/null | grep -q ImageMagick; then convert=$c; break; fi
done
[[ -n "$convert" ]] || { echo "skipped: ImageMagick's convert not found (for this measurement only: sudo apt-get install imagemagick)"; exit 0; }
[[ -x /usr/bin/time ]] || { echo "skipped: /usr/bin/time not found (sudo apt-get install time)"; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
cores=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/save.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT
mkdir -m 700 "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

"$writer" --write-tiffs "$work" >/dev/null
rm -f -- "$work/exposure0.tif" "$work/exposure2.tif"
input=$work/exposure1.tif
cat "$input" >/dev/null # into the page cache

# One timed process: wall seconds and peak resident kilobytes into $work/times.
timed() { # label, command...
  local label=$1
  shift
  rm -f -- "$work/out.tiff"
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { echo "$label failed:" >&2; tail -5 "$work/err.txt" >&2; exit 1; }
  [[ -s "$work/out.tiff" ]] || { echo "$label wrote no result" >&2; exit 1; }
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
  timed ours-all "$save" "$work/out.tiff" "$input"
  [[ -n "$other" ]] && timed other-all "$other" "$work/out.tiff" "$input"
  timed convert-all "$convert" -limit thread "$cores" "$input" -compress none "$work/out.tiff"
  timed ours-one taskset -c 0 "$save" --threads 1 "$work/out.tiff" "$input"
  [[ -n "$other" ]] && timed other-one taskset -c 0 "$other" --threads 1 "$work/out.tiff" "$input"
  timed convert-one taskset -c 0 "$convert" -limit thread 1 "$input" -compress none "$work/out.tiff"
done

"$python" - "$work/times" "$cores" "$runs" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, seconds, rss = line.split()
    rows.setdefault(label, []).append((float(seconds), int(rss)))
med = {k: statistics.median(s for s, _ in v) for k, v in rows.items()}
peak = {k: max(r for _, r in v) / 1024.0 for k, v in rows.items()}
print("whole process, one 6000 x 4000 16-bit TIFF in, one uncompressed 16-bit TIFF out; median of %s runs" % sys.argv[3])
print("%-12s %8s %8s %12s" % ("", "threads", "wall s", "peak MB"))
for label, threads in (("ours-all", sys.argv[2]), ("other-all", sys.argv[2]), ("convert-all", sys.argv[2]),
                       ("ours-one", "1"), ("other-one", "1"), ("convert-one", "1")):
    if label in med:
        print("%-12s %8s %8.2f %12.0f" % (label, threads, med[label], peak[label]))
print("ratio convert / ours, all cores: %.2f" % (med["convert-all"] / med["ours-all"]))
print("ratio convert / ours, one core:  %.2f" % (med["convert-one"] / med["ours-one"]))
if "other-all" in med:
    print("ratio other / ours, all cores: %.2f, one core: %.2f"
          % (med["other-all"] / med["ours-all"], med["other-one"] / med["ours-one"]))
PY
