#!/usr/bin/env bash
# The operator report: every post-processing operator of the definition file
# (those the dock hides as well, marked so), alone,
# on a 6000 x 4000 16-bit RGB picture in memory with the default values of
# its definition (OperatorTimes, one process per operator, under a time
# limit), as a Markdown table sorted by time, slowest first. Each line gives
# the best of up to two runs, the peer ratio where a peer script has compared
# the operator with another program (peer time / our time: above 1 we are
# faster), the scaling (time on 1 thread / time on N) where measured, and
# marks operators over 2 s and operators behind their peer.
#
#   bench/operator_table.sh [options] [path/to/OperatorTimes]
#     --out FILE       write the table to FILE (default: standard output)
#     --limit S        time limit of one process in seconds (default 30)
#     --threads N      engine threads (default 8)
#     --scaling        also run every operator on 1 thread (limit x N)
#     --only REGEX     only the kernels that match REGEX (grep -E)
#     --peers FILE     more peer ratios, lines "kernel<TAB>ratio<TAB>peer<TAB>source",
#                      that replace those of operator_peers.tsv beside this script
#
# The peer ratios come from the peer scripts' last recorded runs
# (operator_peers.tsv names the script and the comparison); they were taken
# on other days and loads and are shown as they were recorded, not
# re-measured here. The load average before and after the run heads the
# table: the machine is shared, so compare tables made at similar loads.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/peers.sh"

out=- limit=30 threads=8 scaling=0 only= extra_peers= program=
while (($#)); do
  case $1 in
    --out) out=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --scaling) scaling=1; shift ;;
    --only) only=$2; shift 2 ;;
    --peers) extra_peers=$2; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) program=$1; shift ;;
  esac
done
peer_program OperatorTimes "$program"
peer_python
peer_workdir operator-table home

mapfile -t kernels < <("$bench" --list 2>/dev/null)
((${#kernels[@]})) || { echo "OperatorTimes lists no operator" >&2; exit 1; }
if [[ -n $only ]]; then
  mapfile -t kernels < <(printf '%s\n' "${kernels[@]}" | grep -E -- "$only" || true)
fi

# run_one THREADS LIMIT KERNEL: one line "kernel<TAB>seconds<TAB>code<TAB>runs",
# or "kernel<TAB>-<TAB>stopped" when the limit ended it, or
# "kernel<TAB>-<TAB>failed N" when the process ended otherwise.
run_one() {
  local out line status=0
  out=$(timeout --kill-after=5 "$2" "$bench" --threads "$1" --picture "$work/picture.rgb48" "$3" \
    2>>"$work/stderr.txt") || status=$?
  line=$(printf '%s\n' "$out" | sed -n 's/^operator\t//p' | tail -1)
  if ((status == 124 || status == 137)); then
    printf '%s\t-\tstopped\n' "$3"
  elif [[ -n $line ]]; then
    printf '%s\n' "$line"
  else
    printf '%s\t-\tfailed %d\n' "$3" "$status"
  fi
}

"$bench" --write-picture "$work/picture.rgb48" || { echo "OperatorTimes cannot write its picture" >&2; exit 1; }
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')
: >"$work/times.tsv"
: >"$work/single.tsv"
for k in "${kernels[@]}"; do
  run_one "$threads" "$limit" "$k" | tee -a "$work/times.tsv" >&2
  if ((scaling)); then
    run_one 1 $((limit * threads)) "$k" >>"$work/single.tsv"
  fi
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

"$python" - "$work/times.tsv" "$work/single.tsv" "$here/operator_peers.tsv" "${extra_peers:-}" "$out" \
  "$threads" "$limit" "$load_before" "$load_after" "$started" <<'EOF'
import sys

times, single, peers_file, extra, out, threads, limit, before, after, started = sys.argv[1:]
threads, limit = int(threads), float(limit)

def rows(path):
    if not path:
        return []
    with open(path) as f:
        return [l.rstrip('\n').split('\t') for l in f if l.strip() and not l.startswith('#')]

def name(kernel):
    return kernel[len('MP_calcPixel'):] if kernel.startswith('MP_calcPixel') else kernel

peers = {}
for path in (peers_file, extra):
    for r in rows(path):
        if len(r) >= 3:
            peers[name(r[0]).lower()] = (float(r[1]), r[2], r[3] if len(r) > 3 else '')

def seconds(r):
    try:
        return float(r[1])
    except (IndexError, ValueError):
        return None

one = {r[0]: seconds(r) for r in rows(single)}
entries = []
for r in rows(times):
    t = seconds(r)
    status = r[2] if len(r) > 2 else ''
    entries.append((r[0], t, status, len(r) > 4 and r[4] == 'no effect', len(r) > 5 and r[5] == 'not offered'))
# Slowest first; stopped and failed runs head the table (stopped ones at the limit).
def key(e):
    k, t, status, _, _ = e
    if t is None:
        return (0 if status == 'stopped' else 1, 0.0, k)
    return (2, -t, k)
entries.sort(key=key)

lines = [
    '# Operators at 6000 x 4000, 16-bit RGB',
    '',
    f'Started {started}; {threads} engine threads; one process per operator, time limit {limit:g} s; '
    'in memory (the picture is drawn once per report and read by every process; the time is the chain run of the one operator with '
    'the default values of its definition, best of up to two runs, a run over 5 s not repeated).',
    f'Load average (1, 5, 15 min) before: {before}; after: {after}.',
    '',
    'Peer ratio: peer time / our time from the peer scripts\' recorded runs (operator_peers.tsv), '
    'not re-measured here; above 1 we are faster. Scaling: time on 1 thread / time on '
    f'{threads}, where measured (--scaling).',
    '',
    '| # | operator | s | peer | peer ratio | scaling | mark |',
    '|---|---|---|---|---|---|---|',
]
over = behind = 0
for i, (k, t, status, idle, hidden) in enumerate(entries, 1):
    marks = []
    if t is None:
        shown = f'> {limit:g} (stopped)' if status == 'stopped' else status
        if status == 'stopped':
            marks.append('**over 2 s**')
            over += 1
    else:
        shown = f'{t:.2f}'
        if status not in ('0', ''):
            shown += f' (code {status})'
        if idle:
            shown += ' (no effect at its defaults: skipped)'
        if t > 2.0:
            marks.append('**over 2 s**')
            over += 1
    peer = peers.get(name(k).lower())
    peer_name = ratio = ''
    if peer:
        ratio = f'{peer[0]:.2f}'
        peer_name = peer[1]
        if peer[0] < 1.0:
            marks.append('**under peer**')
            behind += 1
    scale = ''
    s1 = one.get(k)
    if s1 is not None and t:
        scale = f'{s1 / t:.2f}x'
    elif k in one:
        scale = '(1 thread stopped)'
    label = name(k) + (' (not offered by the dock)' if hidden else '')
    lines.append(f'| {i} | {label} | {shown} | {peer_name} | {ratio} | {scale} | {" ".join(marks)} |')
lines += ['', f'{len(entries)} operators, {over} over 2 s, {behind} behind their peer.', '']
text = '\n'.join(lines)
if out == '-':
    sys.stdout.write(text)
else:
    with open(out, 'w') as f:
        f.write(text)
EOF
