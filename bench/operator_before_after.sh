#!/usr/bin/env bash
# One operator, before and after a change: two OperatorTimes programs (the
# one built before the change, kept aside, and the one built after) run the
# same kernel on the same 6000 x 4000 picture in memory, whole process
# against whole process, one after the other and in turn R times, each pinned
# to the same cores with the same number of engine threads. Prints per run
# the load average before it, the operator's time, the processor time of the
# whole process and a hash of the result picture (the two programs must give
# the same bits; "-" for a program built before OperatorTimes had --hash),
# then the best time of each.
#
#   bench/operator_before_after.sh OLD NEW KERNEL [runs] [cores] [threads]
#       runs default 3, cores default 0-7, threads default 8
#
# The machine is shared: compare figures of one run of this script, and say
# the load beside them.
set -euo pipefail
(($# >= 3)) || { sed -n '2,16p' "$0"; exit 2; }
old=$(realpath "$1") new=$(realpath "$2") kernel=$3 runs=${4:-3} cores=${5:-0-7} threads=${6:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$old" --write-picture "$work/picture.rgb48"
printf 'program\tload (1 min)\toperator s\tprocess CPU s\tresult hash\n'
declare -A best
for ((r = 1; r <= runs; ++r)); do
  for side in old new; do
    program=$old
    [[ $side == new ]] && program=$new
    load=$(cut -d' ' -f1 /proc/loadavg)
    hashing=(--hash)
    "$program" --hash --list >/dev/null 2>&1 || hashing=()
    /usr/bin/time -f '%U %S' -o "$work/cpu" taskset -c "$cores" "$program" --threads "$threads" --runs 1 \
      --picture "$work/picture.rgb48" "${hashing[@]}" "$kernel" >"$work/out" 2>/dev/null
    seconds=$(awk -F'\t' '$1 == "operator" { print $3 }' "$work/out")
    hash=$(awk '$1 == "hash" { print $2 }' "$work/out")
    hash=${hash:--}
    cpu=$(awk '{ printf "%.1f", $1 + $2 }' "$work/cpu")
    printf '%s\t%s\t%s\t%s\t%s\n' "$side" "$load" "$seconds" "$cpu" "$hash"
    if [[ -z ${best[$side]:-} ]] || awk -v a="$seconds" -v b="${best[$side]}" 'BEGIN { exit !(a < b) }'; then
      best[$side]=$seconds
    fi
  done
done
awk -v o="${best[old]}" -v n="${best[new]}" \
  'BEGIN { printf "best: old %.3f s, new %.3f s, old / new %.2f\n", o, n, o / n }'
