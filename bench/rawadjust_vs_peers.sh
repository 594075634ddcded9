#!/usr/bin/env bash
# Whole-process comparisons of the RAW adjust module's work on the same
# files at the same thread count:
#  - decode: the synthetic 6000 x 4000 RGGB DNG of the tests, decoded by our
#    loader (FreeImage's LibRaw plug-in, 48-bit RGB, saved as a 16-bit TIFF)
#    against LibRaw's own dcraw_emu (package libraw-bin) writing a 16-bit
#    TIFF (-6 -T). Both demosaic with LibRaw's default (AHD); FreeImage asks
#    LibRaw for its own output gamma and white balance settings, so the
#    pixels differ slightly while the work is the same.
#  - develop: EV +1, 4500 K, contrast +30 %, clarity +60 % and sharpening on
#    the decoded 16-bit TIFF, ours (RawAdjustBench --develop) against
#    rawtherapee-cli with a profile of the nearest settings (exposure
#    compensation, white balance temperature, contrast, local contrast and
#    unsharp mask). The algorithms differ: RawTherapee works in floating
#    point in its own colour pipeline; the figures compare work of the same
#    kind, not identical results.
# A missing peer tool is skipped with a message.
#
# Usage: bench/rawadjust_vs_peers.sh [path/to/RawAdjustBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program RawAdjustBench "${1:-}"
peer_python

peer_workdir rawadjustbench
peer_comparison process "the same DNG in, a 16-bit TIFF out"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

threads=$(nproc)
export OMP_NUM_THREADS=$threads
"$bench" --write-dng "$work/scene.dng" 6000 4000

# Best wall time of `runs` runs of a command, in seconds.
best() {
  local best_time=""
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    best_time=$("$python" -c "import sys; t=float(sys.argv[2])-float(sys.argv[1]); b=sys.argv[3]; print(t if b=='' else min(t,float(b)))" "$start" "$end" "$best_time")
  done
  echo "$best_time"
}

report() {
  "$python" -c "import sys; o,t=float(sys.argv[2]),float(sys.argv[3]); print('%-36s ours %7.2f s  theirs %7.2f s  ratio (theirs / ours) %5.2f' % (sys.argv[1], o, t, t/o))" "$@"
}

echo "threads: $threads"
ours_decode=$(best "$bench" --decode "$work/scene.dng" "$work/decoded.tif")
[[ -s "$work/decoded.tif" ]] || { echo "our decode wrote no TIFF" >&2; exit 1; }
if dcraw=$(command -v dcraw_emu); then
  cp "$work/scene.dng" "$work/peer.dng"
  report "decode DNG vs dcraw_emu -6 -T" "$ours_decode" "$(best "$dcraw" -6 -T "$work/peer.dng")"
else
  echo "dcraw_emu not found (package libraw-bin): skipping the decode comparison; ours took $ours_decode s"
fi

ours_develop=$(best "$bench" --develop "$work/decoded.tif" "$work/developed.tif")
if rt=$(command -v rawtherapee-cli); then
  cat > "$work/adjust.pp3" <<'PP3'
[Exposure]
Compensation=1
Contrast=30
[White Balance]
Setting=Custom
Temperature=4500
Green=1
[Local Contrast]
Enabled=true
Radius=80
Amount=0.6
[Sharpening]
Enabled=true
Method=usm
Radius=0.5
Amount=300
PP3
  report "develop 5 steps vs rawtherapee-cli" "$ours_develop" \
    "$(best "$rt" -q -Y -b16 -t -p "$work/adjust.pp3" -o "$work/rt.tif" -c "$work/decoded.tif")"
else
  echo "rawtherapee-cli not found: skipping the develop comparison; ours took $ours_develop s"
fi
