#!/usr/bin/env bash
# Thread scaling of band operators: each benchmark runs once on N cores
# (`taskset -c 0-(N-1)`: the engine starts as many workers as the cores it
# may use) and once on one core (`taskset -c 0`: one worker), in its own
# process under `perf stat`, back to back. Prints per benchmark the real
# time of one run at 1 and at N threads, the speed-up, and from the
# N-core run the processor time, and, where the machine exposes the
# hardware counters, instructions per cycle, cache misses per thousand
# instructions and the share of cache references that miss (a memory-bound
# loop shows a low IPC and a high miss rate, and scales less). The load
# average is printed before and after: run it on a quiet machine (load
# below 1) for figures worth keeping.
#
# Usage: bench/scaling.sh [-n N] [-f FIRST] [path/to/build/bench] [PROGRAM:BENCHMARK ...]
# N is the thread count compared with one thread (default 8); the runs use
# cores FIRST..FIRST+N-1 and FIRST (default 0), for a machine whose first
# cores are kept for something else. Without benchmarks it measures the band operators
# listed below.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
threads=8
first=0
while [[ ${1:-} == -n || ${1:-} == -f ]]; do
  [[ -n ${2:-} ]] || { echo "$1 needs a number" >&2; exit 2; }
  if [[ $1 == -n ]]; then threads=$2; else first=$2; fi
  shift 2
done
[[ $threads =~ ^[1-9][0-9]*$ ]] || { echo "thread count must be a positive number: $threads" >&2; exit 2; }
[[ $first =~ ^[0-9]+$ ]] || { echo "first core must be a number: $first" >&2; exit 2; }
cores=$(nproc --all)
last=$((first + threads - 1))
((last < cores)) || { echo "cores $first-$last asked for, the machine has $cores cores" >&2; exit 2; }
bin=${1:-$here/../build/bench}
shift || true
command -v taskset >/dev/null || { echo "taskset not found (util-linux): skipping"; exit 0; }
python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
perf=$(command -v perf || true)
work=$(mktemp -d "${TMPDIR:-/tmp}/scaling.XXXXXXXX")
trap 'rm -rf -- "$work"' EXIT

cases=("$@")
if [[ ${#cases[@]} -eq 0 ]]; then
  cases=(
    ColourOpsBench:BM_Erode
    SmoothContrastBench:BM_ImageSmooth
    SmoothContrastBench:BM_ColorContrast
    SmoothContrastBench:BM_ImageBloom
    LensBench:BM_RadialBlur
    LensBench:BM_DirBlur
    LensBench:BM_Vignette
    GeometryBench:BM_WaveDistort
    GeometryBench:BM_Rotate30
    DenoiseBench:BM_DeNoiseMedian
  )
fi

echo "cores: $cores, N = $threads (cores $first-$last against core $first); load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "comparison: the same benchmark in memory, one process on $threads cores against one process on one core"
rows=()
for c in "${cases[@]}"; do
  program=${c%%:*}
  name=${c#*:}
  if [[ ! -x "$bin/$program" ]]; then
    echo "$program not found in $bin: skipping $name"
    continue
  fi
  for mode in all one; do
    prefix=(taskset -c "$first-$last")
    [[ $mode == one ]] && prefix=(taskset -c "$first")
    stat=()
    [[ -n "$perf" ]] && stat=("$perf" stat -x, -o "$work/$name.$mode.perf" \
      -e task-clock,cycles,instructions,cache-references,cache-misses --)
    # The engine prints its settings on standard output: the figures go to a file.
    "${prefix[@]}" "${stat[@]}" "$bin/$program" --benchmark_filter="^$name(/|\$)" \
      --benchmark_out="$work/$name.$mode.json" --benchmark_out_format=json >/dev/null 2>&1 ||
      { echo "$program $name failed ($mode)" >&2; continue 2; }
  done
  rows+=("$name")
done

"$python" - "$work" "${rows[@]}" <<'PY'
import json, os, sys
work, names = sys.argv[1], sys.argv[2:]

def real_ms(name, mode):
    b = json.load(open(os.path.join(work, "%s.%s.json" % (name, mode))))["benchmarks"][0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    # The benchmarks' own "threads" counter (the engine's thread count)
    # comes after Google Benchmark's field of that name, so it wins.
    return b["real_time"] * scale, int(b.get("threads", 0) or 0)

def counters(name, mode):
    path = os.path.join(work, "%s.%s.perf" % (name, mode))
    found = {}
    if os.path.exists(path):
        for line in open(path):
            parts = line.strip().split(",")
            if len(parts) > 2 and not line.startswith("#"):
                try:
                    found[parts[2]] = float(parts[0])
                except ValueError:
                    pass  # "<not supported>" or "<not counted>"
    return found

print("%-22s %10s %10s %4s %8s %12s %6s %12s %10s" % ("benchmark", "1 thr ms", "N thr ms", "N", "speed-up",
                                                     "cpu s (N)", "IPC", "miss/kinstr", "miss rate"))
for name in names:
    one, _ = real_ms(name, "one")
    many, threads = real_ms(name, "all")
    c = counters(name, "all")
    cpu = c.get("task-clock", float("nan")) / 1000.0
    ipc = c["instructions"] / c["cycles"] if c.get("cycles") else None
    mpki = 1000.0 * c["cache-misses"] / c["instructions"] if c.get("instructions") and "cache-misses" in c else None
    rate = c["cache-misses"] / c["cache-references"] if c.get("cache-references") and "cache-misses" in c else None
    fmt = lambda v, f: (f % v) if v is not None else "n/a"
    print("%-22s %10.0f %10.0f %4d %8.2f %12.1f %6s %12s %10s" % (name, one, many, threads, one / many, cpu,
                                                                  fmt(ipc, "%.2f"), fmt(mpki, "%.1f"), fmt(rate, "%.2f")))
print("n/a: the machine gives no hardware counters to perf (virtual machines often do not); "
      "processor times include the benchmark's set-up")
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
