#!/usr/bin/env bash
# Latency a user feels, whole process against whole process: starts the real
# program(s) under a private Xvfb display with openbox, each run with its own
# HOME, XDG_RUNTIME_DIR and TMPDIR (a running copy would otherwise take the
# command line over and this one would end), and prints side by side:
#   - "Startup-Time" (standard output) without a picture, with a 24-megapixel
#     16-bit TIFF and with a JPEG of the same picture;
#   - the time from exec to the window's first paint that shows the picture;
#   - a preset tile's click to its new preview, slider updates per second
#     with the preview mode on (both on the TIFF); a click or a drag whose
#     chain failed shows "failed" in place of its figure, and the script
#     then ends with exit status 1 after printing everything;
#   - resident memory once the picture shows;
#   - ImageMagick's `display` opening the same files (exec to mapped window,
#     resident memory then);
#   - every " ms - " line of the start-up log without a picture (medians).
# Tile click and slider drag are driven by the program's measuring aid,
# switched on by VERDANE_LATENCY_PROBE (programs/LatencyProbe.h).
#
# usage: bench/latency.sh [-n RUNS] [PROGRAM_OR_BIN_FOLDER ...]
#   Each argument is a Verdane program or a folder holding one (a build's
#   "bin"); several give the before/after columns of one run. Default: the
#   build beside this folder. RUNS (default 3) start-ups per case; medians.
#   The timed tile is the opening look (the tile the start selected), clicked
#   after another tile's picture has shown; LATENCY_TILE / LATENCY_SLIDER name
#   another tile and the slider instead (parts of their texts); LATENCY_KEEP=1 keeps the work folder (each
#   run's start-up log as *.fig.log, the rest of its output as *.fig.stdout); LATENCY_STARTUP_ONLY=1 runs
#   only the starts without a picture (start-up figures and log lines).
#   LATENCY_TILE='*' times every tile's click instead, in one start per run
#   and program (the 24 MP TIFF; each tile clicked once the picture of the
#   one before it settled), and prints one row per look; nothing else is
#   measured then. Both programs need the aid's every-tile mode.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=3
all_tiles=0
[[ ${LATENCY_TILE:-} == '*' ]] && all_tiles=1
if [[ ${1:-} == -n ]]; then runs=$2; shift 2; fi
programs=()
for arg in "${@:-$root/build/bin}"; do
  [[ -d $arg ]] && arg=$arg/Verdane
  [[ -x $arg ]] || { echo "no Verdane program at $arg" >&2; exit 2; }
  programs+=("$(cd "$(dirname "$arg")" && pwd)/$(basename "$arg")")
done
for tool in Xvfb openbox convert xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool not found on PATH" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/latency.XXXXXXXX")
xvfb_pid= wm_pid=
cleanup() {
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ ${LATENCY_KEEP:-0} == 1 ]] && echo "work folder kept: $work" || rm -rf -- "$work"
}
trap cleanup EXIT

# A free display number of our own.
display_number=$((150 + RANDOM % 100))
while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
  display_number=$((display_number + 1))
done
Xvfb ":$display_number" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display_number
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$work/wm"
HOME=$work/wm XDG_RUNTIME_DIR=$work/wm openbox >/dev/null 2>&1 &
wm_pid=$!

# The pictures: 6000 x 4000, 16 bits per channel, uncompressed TIFF, and the
# same picture as a JPEG.
tiff=$work/picture24mp.tif
jpeg=$work/picture24mp.jpg
convert -seed 7 -size 1500x1000 plasma:fractal -resize '6000x4000!' -depth 16 -compress none "$tiff"
convert "$tiff" -depth 8 -quality 92 "$jpeg"

now_ms() { date +%s%3N; }
# An older build without the measuring aid gives only its start-up figures.
has_probe() { grep -q VERDANE_LATENCY_PROBE "$1"; }
rss_mb() { awk '/^VmRSS:/ { printf "%d", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo "-"; }

# run_ours PROGRAM PICTURE OUT [PROBE]: one start of the program; PICTURE may
# be empty; PROBE "picture" ends the run once the picture shows (no tile
# click, no slider drag). Writes "startup picture tile slider rss" (ms, ms, ms, per second,
# MB; "-" when not measured) to OUT and keeps the start-up log beside it.
run_ours() {
  local program=$1 picture=$2 out=$3
  local run
  run=$(mktemp -d "$work/run.XXXXXX")
  mkdir -m 700 "$run/home" "$run/xdg" "$run/tmp"
  local probe_args=() probe=${4:-1}
  [[ -n $picture ]] && probe_args=("$picture")
  local start deadline
  : >"$run/stdout"
  # quit() ends only the innermost event loop, and a load may run one: each
  # run also has a deadline of its own.
  if [[ -n $picture ]]; then deadline=120; else deadline=60; fi
  [[ $all_tiles == 1 ]] && deadline=900
  start=$(now_ms)
  # Without a picture the program ends itself after the splash time; with one
  # the measuring aid ends it after the slider drag.
  HOME=$run/home XDG_RUNTIME_DIR=$run/xdg TMPDIR=$run/tmp VERDANE_LATENCY_PROBE=$probe \
    VERDANE_LATENCY_TILE=${LATENCY_TILE:-} VERDANE_LATENCY_SLIDER=${LATENCY_SLIDER:-} \
    VERDANE_QUIT_AFTER_MS=$([[ -n $picture ]] && has_probe "$program" && echo $((deadline * 1000 - 30000)) || echo 3000) \
    "$program" "${probe_args[@]}" >"$run/stdout" 2>"$run/stderr" &
  local pid=$! rss=- picture_ms=- seen=0 done_ms=-
  while kill -0 "$pid" 2>/dev/null; do
    if [[ $seen == 0 ]] && grep -q '^Latency: picture ' "$run/stdout"; then
      seen=1
      sleep 0.3
      rss=$(rss_mb "$pid")
    fi
    # The aid has measured everything once it says "done"; its quit then
    # meets the close's question whether to keep the changed picture, which
    # would hold the run until the program's own quit timer.
    if [[ $done_ms == - ]] && grep -q '^Latency: done' "$run/stdout"; then done_ms=$(now_ms); fi
    if (( $(now_ms) - start > deadline * 1000 )) ||
       { [[ $done_ms != - ]] && (( $(now_ms) - done_ms > 1000 )); } ||
       { ! has_probe "$program" && grep -q '^Startup-Time: ' "$run/stdout" &&
         (( $(now_ms) - start > 3000 + $(sed -n 's/^Startup-Time: \([0-9]*\) ms.*/\1/p' "$run/stdout") )); }; then
      kill "$pid" 2>/dev/null || true
      sleep 0.5
      kill -9 "$pid" 2>/dev/null || true
    fi
    sleep 0.05
  done
  wait "$pid" 2>/dev/null || true
  local startup tile slider
  startup=$(sed -n 's/^Startup-Time: \([0-9]*\) ms.*/\1/p' "$run/stdout" | head -1)
  [[ -n $picture ]] && picture_ms=$(awk -v s="$start" '/^Latency: picture / { print $3 - s; exit }' "$run/stdout")
  tile=$(awk '/^Latency: tile [0-9]/ { print $3; exit }' "$run/stdout")
  slider=$(awk '/^Latency: slider [0-9]/ { print $3; exit }' "$run/stdout")
  # A click or a drag whose chain failed gave pictures, but not of the look
  # asked for: no figure.
  if grep -q '^Latency: tile failed ' "$run/stdout"; then tile=failed; fi
  if grep -q '^Latency: slider failed ' "$run/stdout"; then slider=failed; fi
  [[ -z $picture ]] && rss=-
  echo "${startup:--} ${picture_ms:--} ${tile:--} ${slider:--} $rss" >"$out"
  cp "$run/home/Verdane 1/startup.log" "$out.log" 2>/dev/null || true
  # The rest of the run's output (the tile's and the drag's chain runs with
  # their per-operator lines) is on standard output, after the start-up log.
  cp "$run/stdout" "$out.stdout" 2>/dev/null || true
  grep -h '^Latency: tile ' "$run/stdout" >"$out.tiles" 2>/dev/null || true
  grep -h '^Latency: \(tile\|slider\) [a-z]' "$run/stdout" >>"$work/notes" 2>/dev/null || true
  sed -n 's/^Latency: tile [0-9]* \(.*\)/timed tile: \1/p' "$run/stdout" >>"$work/notes" 2>/dev/null || true
  rm -rf -- "$run"
}

# run_display PICTURE OUT: ImageMagick's display from exec until its window
# is mapped, and its resident memory then.
run_display() {
  local picture=$1 out=$2 start pid mapped=-
  start=$(now_ms)
  display -resize 1600x1000 "$picture" >/dev/null 2>&1 &
  pid=$!
  # display names its window after the file.
  for _ in $(seq 1500); do
    if xdotool search --onlyvisible --name "$(basename "$picture")" >/dev/null 2>&1; then
      mapped=$(( $(now_ms) - start ))
      break
    fi
    sleep 0.02
  done
  local rss
  rss=$(rss_mb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$mapped $rss" >"$out"
}

median() { tr ' ' '\n' | grep -v '^-$' | grep . | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }
# A case that was not run (the picture rows in the start-up-only mode) has no
# figure files: its column is empty, and its median "-".
column_of() { { awk -v c="$1" '{ print $c }' "${@:2}" 2>/dev/null || true; } | tr '\n' ' '; }

echo "bench/latency.sh: whole processes under Xvfb :$display_number (1920x1080, openbox), private HOME/XDG_RUNTIME_DIR/TMPDIR per run"
echo "machine: $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo); $runs runs per case, medians"
echo "load before: $(uptime)"

# Interleaved: every program's run i comes before any run i+1, so that load
# changes hit all columns alike.
if [[ $all_tiles == 1 ]]; then
  for i in $(seq "$runs"); do
    for p in "${!programs[@]}"; do run_ours "${programs[$p]}" "$tiff" "$work/p$p.tiff.$i.fig"; done
  done
  echo
  echo "tile click to new preview, 24 MP TIFF [ms] (median of $runs; one column per program):"
  tiles=()
  for p in "${!programs[@]}"; do
    for f in "$work"/p$p.tiff.*.fig.tiles; do [[ -e $f ]] && tiles+=("$p:$f"); done
  done
  status=0
  python3 - "${#programs[@]}" "${tiles[@]}" <<'EOF' || status=1
import re, statistics, sys
count, pairs = int(sys.argv[1]), sys.argv[2:]
order, values, failed = [], {}, set()
for pair in pairs:
    program, path = pair.split(":", 1)
    for line in open(path, errors="replace"):
        m = re.match(r"Latency: tile (\d+|failed -?\d+|timeout) (.*?)\s*$", line)
        if not m:
            continue
        name = m.group(2)
        if name not in values:
            order.append(name)
            values[name] = {}
        if m.group(1).isdigit():
            values[name].setdefault(int(program), []).append(int(m.group(1)))
        else:
            failed.add((name, int(program)))
for name in order:
    cells = ""
    for p in range(count):
        if (name, p) in failed:
            cells += f"{'failed':>12}"
        elif p in values[name]:
            cells += f"{statistics.median(values[name][p]):12.0f}"
        else:
            cells += f"{'-':>12}"
    print(f"  {cells}  {name}")
sys.exit(1 if failed or not order else 0)
EOF
  echo
  echo "load after: $(uptime)"
  for p in "${!programs[@]}"; do echo "program $((p + 1)): ${programs[$p]}"; done
  [[ $status == 1 ]] && echo "a click failed, timed out or none was timed: exit status 1"
  exit $status
fi
for i in $(seq "$runs"); do
  for p in "${!programs[@]}"; do
    run_ours "${programs[$p]}" "" "$work/p$p.none.$i.fig"
    [[ ${LATENCY_STARTUP_ONLY:-0} == 1 ]] && continue
    run_ours "${programs[$p]}" "$tiff" "$work/p$p.tiff.$i.fig"
    run_ours "${programs[$p]}" "$jpeg" "$work/p$p.jpeg.$i.fig" picture
  done
  [[ ${LATENCY_STARTUP_ONLY:-0} == 1 ]] && continue
  run_display "$tiff" "$work/display.tiff.$i.fig"
  run_display "$jpeg" "$work/display.jpeg.$i.fig"
done

printf '\n%-44s' "figure (median of $runs)"
for p in "${!programs[@]}"; do printf '%16s' "program $((p + 1))"; done
printf '%16s\n' "display"
failed_chain=0
row() { # LABEL CASE COLUMN DISPLAY_CASE DISPLAY_COLUMN
  printf '%-44s' "$1"
  local cells
  for p in "${!programs[@]}"; do
    cells=$(column_of "$3" "$work"/p$p."$2".*.fig)
    # One run whose chain failed makes the figure "failed", not a median of
    # the others.
    if [[ " $cells " == *" failed "* ]]; then
      printf '%16s' failed
      failed_chain=1
    else
      printf '%16s' "$(median <<<"$cells")"
    fi
  done
  if [[ -n ${4:-} ]]; then printf '%16s\n' "$(column_of "$5" "$work"/display."$4".*.fig | median)"; else printf '%16s\n' "-"; fi
}
row "Startup-Time, no picture [ms]" none 1
if [[ ${LATENCY_STARTUP_ONLY:-0} == 1 ]]; then
  echo "  (start-up only: the rows with a picture are not measured)"
else
  row "Startup-Time, 24 MP TIFF [ms]" tiff 1
  row "Startup-Time, JPEG [ms]" jpeg 1
  row "exec to first paint, 24 MP TIFF [ms]" tiff 2 tiff 1
  row "exec to first paint, JPEG [ms]" jpeg 2 jpeg 1
  row "tile click to new preview, TIFF [ms]" tiff 3
  if [[ -z ${LATENCY_TILE:-} ]]; then echo "  (the opening look's tile, clicked after another tile; LATENCY_TILE names another)"; fi
  row "slider updates per second, preview mode" tiff 4
  row "resident memory, 24 MP TIFF shown [MB]" tiff 5 tiff 2
  row "resident memory, JPEG shown [MB]" jpeg 5 jpeg 2
fi
for p in "${!programs[@]}"; do
  echo "  Startup-Time, no picture, every run of program $((p + 1)) [ms]: $(column_of 1 "$work"/p$p.none.*.fig)"
done

echo
echo "start-up log without a picture, \" ms - \" lines (median ms; one column per program):"
logs=()
for p in "${!programs[@]}"; do
  for log in "$work"/p$p.none.*.fig.log; do [[ -e $log ]] && logs+=("$p:$log"); done
done
python3 - "${#programs[@]}" "${logs[@]}" <<'EOF'
import re, statistics, sys
count, pairs = int(sys.argv[1]), sys.argv[2:]
order, values = [], {}
for pair in pairs:
    program, log = pair.split(":", 1)
    seen = {}
    for line in open(log, errors="replace"):
        m = re.match(r"\s*([0-9.]+) ms - (.*?)\s*$", line)
        if not m:
            continue
        name = m.group(2)
        seen[name] = seen.get(name, 0) + 1
        key = name if seen[name] == 1 else f"{name} #{seen[name]}"
        if key not in values:
            order.append(key)
            values[key] = {}
        values[key].setdefault(int(program), []).append(float(m.group(1)))
for key in order:
    cells = "".join(f"{statistics.median(values[key][p]):12.1f}" if p in values[key] else f"{'-':>12}" for p in range(count))
    print(f"  {cells}  {key}")
EOF
if [[ -s $work/notes ]]; then echo; echo "notes:"; sort -u "$work/notes" | sed 's/^/  /'; fi
echo
echo "load after: $(uptime)"
for p in "${!programs[@]}"; do echo "program $((p + 1)): ${programs[$p]}"; done
echo "display: $(command -v display) -resize 1600x1000 (exec to mapped window)"
if [[ $failed_chain == 1 ]]; then
  echo "a measured chain failed (\"failed\" above, the probe's own line in the notes): exit status 1"
  exit 1
fi
