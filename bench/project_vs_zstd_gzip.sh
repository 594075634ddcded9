#!/usr/bin/env bash
# Compares saving and reopening a project of three 6000 x 4000 exposures
# (ProjectBench: the project writer with the series' data files, byte planes
# then zlib in parallel parts) with general-purpose compressors on the same
# raw bytes, in the same run: zstd -T0 (all cores, default level 3) and gzip
# (one core, default level 6). Prints times, sizes and ratios.
#
# Usage: bench/project_vs_zstd_gzip.sh [path/to/ProjectBench]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
peer_program ProjectBench "${1:-}"
peer_python
zstd=$(command -v zstd) || { echo "zstd not found on PATH: skipping the comparison" >&2; exit 0; }
gzip=$(command -v gzip) || { echo "gzip not found on PATH: skipping the comparison" >&2; exit 0; }

peer_workdir projectbench
peer_comparison mixed "the same raw bytes; the compressors also start and read their input file from the page cache"

# The program's own diagnostic lines go to standard output; the figures to a file.
VERDANE_PROJECT_BENCH_RAW="$work/raw.bin" "$bench" --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1

seconds() { # seconds of one command, its output thrown away
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  "$python" -c "print(f'{$end - $start:.3f}')"
}
zc=$(seconds "$zstd" -T0 -q -f "$work/raw.bin" -o "$work/raw.zst")
zd=$(seconds "$zstd" -T0 -d -q -f "$work/raw.zst" -o "$work/raw.unzst")
gc=$(seconds sh -c "\"$gzip\" -c \"$work/raw.bin\" > \"$work/raw.gz\"")
gd=$(seconds sh -c "\"$gzip\" -dc \"$work/raw.gz\" > \"$work/raw.ungz\"")
cmp -s "$work/raw.bin" "$work/raw.unzst" || { echo "zstd round trip differs" >&2; exit 1; }
cmp -s "$work/raw.bin" "$work/raw.ungz" || { echo "gzip round trip differs" >&2; exit 1; }

"$python" - "$work" "$zc" "$zd" "$gc" "$gd" <<'PY'
import json, os, sys
work, zc, zd, gc, gd = sys.argv[1], *map(float, sys.argv[2:])
raw = os.path.getsize(os.path.join(work, "raw.bin"))
runs = {b["name"].split("/")[0]: b for b in json.load(open(os.path.join(work, "ours.json")))["benchmarks"]}
save, load = runs["BM_SaveProject"], runs["BM_ReopenProjectData"]
def sec(b): return b["real_time"] / 1000.0 if b["time_unit"] == "ms" else b["real_time"]
ours_size = save["disk_MB"] * 1e6
rows = [("project (ours, all cores)", sec(save), sec(load), ours_size),
        ("zstd -T0 (level 3)", zc, zd, os.path.getsize(os.path.join(work, "raw.zst"))),
        ("gzip (level 6, one core)", gc, gd, os.path.getsize(os.path.join(work, "raw.gz")))]
print(f"raw data: {raw / 1e6:.1f} MB (three RGB48 images and their signed weight maps)")
print(f"{'':28} {'save s':>8} {'reopen s':>9} {'size MB':>9} {'ratio':>6}")
for name, c, d, size in rows:
    print(f"{name:28} {c:8.2f} {d:9.2f} {size / 1e6:9.1f} {raw / size:6.2f}")
PY
