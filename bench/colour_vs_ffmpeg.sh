#!/usr/bin/env bash
# Compares the point colour operators of ColourBench with ffmpeg's filters of
# the same kind on the same work, a 6000 x 4000 16-bit RGB frame of noise, at
# the same thread count, in one run:
#   BM_ColorTemperature (3000 K)          - colortemperature=temperature=3000
#   BM_RGBTransform (black, gamma, white) - colorlevels (black and white only)
#   BM_HSL (hue +36, saturation +0.2)     - huesaturation=hue=36:saturation=0.2
# BM_Greyscale is printed without a peer. Prints megapixels per second and
# the ratios ours / ffmpeg.
#
# Usage: bench/colour_vs_ffmpeg.sh [path/to/ColourBench] [frames]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-}
frames=${2:-10}
if [[ -z "$bench" ]]; then
  for candidate in "$here"/../build-bench/bench/ColourBench "$here"/../build/bench/ColourBench; do
    if [[ -x "$candidate" ]]; then bench=$candidate; break; fi
  done
fi
[[ -x "$bench" ]] || { echo "ColourBench not found; build it and pass its path" >&2; exit 2; }
ffmpeg=$(command -v ffmpeg) || { echo "ffmpeg not found on PATH: skipping the comparison" >&2; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/colourbench.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

width=6000
height=4000
threads=$(nproc)
"$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$work/input.rgb48"

# Real time of ffmpeg: the raw frame is read once and repeated in memory by
# the loop filter; the same run without the filter is taken off.
ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt rgb48le -s "${width}x${height}" -i "$work/input.rgb48" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0$1" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}
base=$(ffmpeg_rtime "")
temperature=$(ffmpeg_rtime ",colortemperature=temperature=3000")
levels=$(ffmpeg_rtime ",colorlevels=rimin=0.05:rimax=0.95:gimin=0.02:gimax=0.9:bimin=0.1:bimax=1")
huesat=$(ffmpeg_rtime ",huesaturation=hue=36:saturation=0.2:intensity=0.1")

"$bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null >"$work/ours.json"

"$python" - "$work/ours.json" "$base" "$temperature" "$levels" "$huesat" "$frames" "$width" "$height" "$threads" <<'PY'
import json, sys
ours_file, base, temp, levels, huesat, frames, w, h, threads = sys.argv[1:]
ours = {b["name"].split("/")[0]: b["items_per_second"] for b in json.load(open(ours_file))["benchmarks"]}
pixels = int(frames) * int(w) * int(h)
def rate(t):
    return pixels / max(float(t) - float(base), 1e-9)
print("threads: %s, frame read and repeat: %.3f s for %s frames" % (threads, float(base), frames))
print("%-22s %10.1f Mpixel/s" % ("BM_Greyscale", ours["BM_Greyscale"] / 1e6))
for name, label, t in (("BM_ColorTemperature", "colortemperature", temp),
                       ("BM_RGBTransform", "colorlevels", levels),
                       ("BM_HSL", "huesaturation", huesat)):
    theirs = rate(t)
    print("%-22s %10.1f Mpixel/s   ffmpeg %-16s %8.1f Mpixel/s   ratio %.2f"
          % (name, ours[name] / 1e6, label, theirs / 1e6, ours[name] / theirs))
PY
