# Shared by the peer comparison scripts of this folder (sourced, not run):
# finding our benchmark programs, python and ImageMagick, a private work
# folder, the random test picture, our benchmark's rate, a peer's rate with
# its reading time taken off, ffmpeg's real time over a looped frame, whole
# processes timed with /usr/bin/time and the table of their medians, and the
# report line of a rate comparison.
#
# The functions read and set these variables of the calling script: bench
# (our program), python, convert, ffmpeg, work, width, height, threads,
# frames, load, magick_input.

peer_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# peer_program NAME [PATH]: bench = PATH, or our program NAME from the first
# of build, build-bench and build-utils beside this folder that holds it;
# exits 2 when there is none.
peer_program() {
  bench=${2:-}
  if [[ -z "$bench" ]]; then
    local dir
    for dir in build build-bench build-utils; do
      if [[ -x "$peer_root/$dir/bench/$1" ]]; then bench=$peer_root/$dir/bench/$1; break; fi
    done
  fi
  [[ -x "$bench" ]] || { echo "$1 not found; build it and pass its path" >&2; exit 2; }
}

# peer_python: python = python3's path; exits 2 without it.
peer_python() {
  python=$(command -v python3) || { echo "python3 not found on PATH" >&2; exit 2; }
}

# peer_imagemagick WHAT: convert = ImageMagick's convert; without it the
# script ends with a message that WHAT is skipped.
peer_imagemagick() {
  if ! convert=$(command -v convert) || ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
    echo "ImageMagick (convert) not found on PATH: skipping $1"
    exit 0
  fi
}

# peer_workdir NAME [home]: work = a new private folder, removed when the
# script ends; with "home", HOME and the XDG folders point into it.
peer_workdir() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXXXX")
  trap 'rm -rf -- "$work"' EXIT
  if [[ ${2:-} == home ]]; then
    mkdir -m 700 "$work/home"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  fi
}

# peer_comparison KIND [NOTE]: prints which comparison the script's figures
# make, before them: KIND "memory" (in memory against in memory: our
# benchmark's loop against the peer's time with its reading, writing and
# format conversions taken off), "process" (whole process against whole
# process on the same file format: both read the same file and write their
# result), "both" (the script prints figures of each kind, each saying
# which) or "mixed" (ours in memory against the peer's whole process, where
# the peer has no other way; NOTE says what that adds to the peer's side).
# NOTE adds what the script does to get there.
peer_comparison() {
  local what
  case $1 in
    memory) what="in memory against in memory" ;;
    process) what="whole process against whole process on the same file format" ;;
    both) what="in memory against in memory, and whole process against whole process on the same file format" ;;
    mixed) what="ours in memory against the peer's whole process" ;;
    *) echo "peer_comparison: unknown kind '$1'" >&2; exit 2 ;;
  esac
  echo "comparison: $what${2:+ ($2)}"
}

# peer_cores: the cores a script's sides run on: CORES (a taskset list, 0-7
# by default), as the scripts that pin themselves read it. Sets pin (the
# prefix of the all-cores rows), cores (how many cores that is: the thread
# count of those rows) and one_core (the first core of the list, for the
# one-core rows), so that no row leaves the set it was given.
peer_cores() {
  local list=${CORES:-0-7}
  pin=(taskset -c "$list")
  cores=$("${pin[@]}" nproc) || { echo "CORES=$list: not a core list taskset takes" >&2; exit 2; }
  one_core=${list%%[-,]*}
}

# peer_noise_picture FILE: width x height pixels of random 16-bit RGB, raw
# little-endian.
peer_noise_picture() {
  "$python" -c "import os,sys; open(sys.argv[1],'wb').write(os.urandom($width*$height*6))" "$1"
}

# peer_ours NAME [FLAGS...]: our rate of benchmark NAME in pixels per second,
# the median when FLAGS ask for repetitions (the JSON goes to a file: the
# engine prints its start-up lines on standard output).
peer_ours() {
  local name=$1
  shift
  "$bench" --benchmark_filter="^$name(/|\$)" "$@" --benchmark_out="$work/$name.json" --benchmark_out_format=json \
    >/dev/null 2>&1
  "$python" -c "import json,sys; b=json.load(open(sys.argv[1]))['benchmarks']; m=[x for x in b if x.get('aggregate_name')=='median']; print((m or b)[0]['items_per_second'])" "$work/$name.json"
}

# peer_net_rate TIMES COMMAND...: the rate of an operator run TIMES times by
# COMMAND on the width x height picture, COMMAND's time less the time of
# "${load[@]}" (the same tool reading the picture alone).
peer_net_rate() {
  local times=$1 start mid end
  shift
  start=$(date +%s.%N)
  "$@"
  mid=$(date +%s.%N)
  "${load[@]}"
  end=$(date +%s.%N)
  "$python" -c "import sys; a,b,c=map(float,sys.argv[1:]); print($times*$width*$height/max((b-a)-(c-b),1e-9))" "$start" "$mid" "$end"
}

# peer_seconds RUNS STATISTIC COMMAND...: wall seconds of COMMAND, its output
# thrown away and a failure ending the script: the best ("min") or the
# "median" of RUNS runs.
peer_seconds() {
  "$python" - "$@" <<'PY'
import statistics, subprocess, sys, time
runs, stat, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times = []
for _ in range(runs):
    t = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(time.perf_counter() - t)
print(min(times) if stat == "min" else statistics.median(times))
PY
}

# peer_pixel_rate WITH WITHOUT: width x height pixels over the difference of
# two times in seconds (a run with the operator, the same run without it).
peer_pixel_rate() {
  "$python" -c "import sys; print($width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$1" "$2"
}

# peer_magick_rate TIMES OPERATOR-ARGUMENTS...: ImageMagick's rate for the
# operator repeated TIMES times in one run on the picture
# "${magick_input[@]}" (a file, or a raw picture with its size and depth), on
# $threads threads, its reading time taken off. A cheap operator runs
# several times so that its time stands above the spread of the reading.
peer_magick_rate() {
  local times=$1 args=() i
  shift
  for ((i = 0; i < times; ++i)); do args+=("$@"); done
  load=("$convert" -limit thread "$threads" "${magick_input[@]}" null:)
  peer_net_rate "$times" "$convert" -limit thread "$threads" "${magick_input[@]}" "${args[@]}" null:
}

# peer_ffmpeg_rtime INPUT FILTERS [PIXEL-FORMAT]: ffmpeg's real time in
# seconds for $frames copies of the raw width x height frame INPUT (rgb48le
# unless given; the loop filter repeats it in memory) through FILTERS (empty,
# or starting with a comma) on $threads filter threads.
peer_ffmpeg_rtime() {
  "$ffmpeg" -hide_banner -nostdin -benchmark -filter_threads "$threads" \
    -f rawvideo -pix_fmt "${3:-rgb48le}" -s "${width}x${height}" -i "$1" \
    -vf "loop=loop=$((frames - 1)):size=1:start=0$2" -f null - 2>&1 \
    | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | tail -n 1
}

# peer_ffmpeg_rate INPUT BASE CHAIN: ffmpeg's rate in pixels per second for
# the filter chain CHAIN after the conversion BASE (",format=..."), the time
# of BASE alone taken off.
peer_ffmpeg_rate() {
  local with without
  with=$(peer_ffmpeg_rtime "$1" "$2,$3")
  without=$(peer_ffmpeg_rtime "$1" "$2")
  "$python" -c "import sys; print($frames*$width*$height/max(float(sys.argv[1])-float(sys.argv[2]),1e-9))" "$with" "$without"
}

# peer_report LABEL OURS THEIRS: both rates in megapixels per second and
# their ratio (ours / theirs), the label padded to $peer_label_width.
peer_report() {
  "$python" -c "import sys; w,o,t=int(sys.argv[1]),float(sys.argv[3]),float(sys.argv[4]); print('%-*s ours %8.2f  theirs %8.2f Mpixel/s  ratio %6.2f' % (w, sys.argv[2], o/1e6, t/1e6, o/t))" \
    "${peer_label_width:-48}" "$@"
}

# peer_time_available: ends the script with a message without /usr/bin/time.
peer_time_available() {
  [[ -x /usr/bin/time ]] || { echo "skipped: /usr/bin/time not found (sudo apt-get install time)"; exit 0; }
}

# peer_timed LABEL RESULT COMMAND...: one whole process under
# /usr/bin/time -v; "LABEL wall-seconds peak-kilobytes" goes to $work/times.
# RESULT, when not empty, is a file the command must write (removed first).
peer_timed() {
  local label=$1 result=$2
  shift 2
  [[ -z "$result" ]] || rm -f -- "$result"
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { echo "$label failed:" >&2; tail -5 "$work/err.txt" >&2; exit 1; }
  [[ -z "$result" || -s "$result" ]] || { echo "$label wrote no result" >&2; exit 1; }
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

# peer_medians: "LABEL median-wall-seconds peak-megabytes" for each label of
# $work/times, in the order the labels first appear.
peer_medians() {
  "$python" - "$work/times" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    label, seconds, rss = line.split()
    rows.setdefault(label, []).append((float(seconds), int(rss)))
for label, v in rows.items():
    print(label, statistics.median(s for s, _ in v), max(r for _, r in v) / 1024.0)
PY
}

# peer_median_table TITLE ROW... [-- RATIO...]: the medians of $work/times as
# a table under TITLE. A ROW is LABEL=THREADS (rows whose label never ran are
# left out); a RATIO is TEXT=NUMERATOR/DENOMINATOR, two labels whose median
# wall times are divided.
peer_median_table() {
  peer_medians >"$work/medians"
  "$python" - "$work/medians" "$@" <<'PY'
import sys
med, peak = {}, {}
for line in open(sys.argv[1]):
    label, seconds, mb = line.split()
    med[label], peak[label] = float(seconds), float(mb)
title, args = sys.argv[2], sys.argv[3:]
rows = args[:args.index("--")] if "--" in args else args
ratios = args[args.index("--") + 1:] if "--" in args else []
rows = [r.split("=", 1) for r in rows]
width = max(len(label) for label, _ in rows)
print(title)
print("%-*s %8s %8s %12s" % (width, "", "threads", "wall s", "peak MB"))
for label, threads in rows:
    if label in med:
        print("%-*s %8s %8.2f %12.0f" % (width, label, threads, med[label], peak[label]))
for r in ratios:
    text, pair = r.rsplit("=", 1)
    num, den = pair.split("/")
    if num in med and den in med:
        print("%s %.2f" % (text, med[num] / med[den]))
PY
}
