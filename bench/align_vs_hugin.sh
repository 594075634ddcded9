#!/usr/bin/env bash
# Compares our alignment with Hugin's align_image_stack on the same pair of
# 24-megapixel exposures, written as 16-bit TIFF files into a private
# temporary folder, as whole processes: ours is `AlignBench --align-files`
# (both files through the program's loader, reference bitmap, shift search
# and rotation search, each applied to the exposure in memory). Prints the
# best wall times and their ratios; the benchmark itself (in memory, with
# the check against the known scene) runs last.
#
# align_image_stack is only a yardstick, not a dependency of the project.
# On Debian it comes with the package hugin-tools:
#   apt-get install --no-install-recommends hugin-tools
#
# Usage: bench/align_vs_hugin.sh [path/to/AlignBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program AlignBench "${1:-}"
ais=$(command -v align_image_stack) || {
  echo "align_image_stack not found; install it with: apt-get install --no-install-recommends hugin-tools" >&2
  exit 2
}
peer_python

peer_workdir alignbench home

"$bench" --write-pair "$work"

# Best wall time in seconds of `runs` runs of a command.
best_of() {
  local best=""
  for ((i = 0; i < runs; ++i)); do
    local start end t
    start=$(date +%s.%N)
    "$@" >"$work/log.txt" 2>&1 || { echo "failed: $*" >&2; tail -n 20 "$work/log.txt" >&2; exit 1; }
    end=$(date +%s.%N)
    t=$("$python" -c "print($end - $start)")
    if [[ -z "$best" ]] || "$python" -c "import sys; sys.exit(0 if $t < $best else 1)"; then best=$t; fi
  done
  echo "$best"
}

# Estimation only (control points and optimisation, a .pto project) and the
# full run that also remaps the exposure and writes the aligned TIFF files.
estimate=$(best_of "$ais" -p "$work/pair.pto" "$work/master.tif" "$work/exposure.tif")
full=$(best_of "$ais" -a "$work/aligned_" "$work/master.tif" "$work/exposure.tif")

ours=$(best_of "$bench" --align-files "$work/master.tif" "$work/exposure.tif")
inmemory=$("$bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null \
  | "$python" -c "import json,sys; b=json.load(sys.stdin)['benchmarks'][0]; \
assert 'error_message' not in b, b.get('error_message'); \
print('%.3f s in memory; left against the truth: %.3f degrees, shift %.2f px, largest %.2f px' % \
(b['real_time'] / 1000.0, b['residual_deg'], b['residual_shift_px'], b['residual_max_px']))")

"$python" - "$ours" "$estimate" "$full" "$(nproc)" <<'PY'
import sys
ours, estimate, full, cores = map(float, sys.argv[1:])
print("6000 x 4000 pair, shift (+37.4, -23.6) and 0.33 degrees, %d cores, best wall times" % cores)
print("ours: load both files + reference bitmap + shift + rotation    %8.3f s" % ours)
print("align_image_stack -p (estimate only)                          %8.3f s" % estimate)
print("align_image_stack -a (estimate, remap, write TIFFs)           %8.3f s" % full)
print("ratio align_image_stack -p / ours: %.1f" % (estimate / ours))
print("ratio align_image_stack -a / ours: %.1f" % (full / ours))
PY
echo "AlignBench: $inmemory"
