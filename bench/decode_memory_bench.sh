#!/usr/bin/env bash
# Peak memory of a cold scan: pelorix-cli scans the mixed set of bench/make_mixed_set.sh with an empty
# signature cache, and bench/peak_memory.py reports the wall time, the processor time (the scan's and its
# decoder workers'), the largest sum of proportional set sizes of the scan and its workers at one moment
# (the tree's memory, shared library pages counted once) with each process's largest, and beside them the
# resident figures: each process's high-water mark, their sum and the largest resident sum at one moment.
# Usage: bench/decode_memory_bench.sh [RUNS [BUILD...]]  - each build folder (default build/) is run RUNS
# times (default 2), alternating, and the run with the best wall time is kept for each.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-2}
shift || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("${PELORIX_BUILD_DIR:-$here/../build}")
set_dir=$here/data/mixed
[ -d "$set_dir" ] || { echo "no mixed set: run bench/make_mixed_set.sh" >&2; exit 1; }
for build in "${builds[@]}"; do
    [ -x "$build/src/pelorix-cli" ] || { echo "missing $build/src/pelorix-cli: run scripts/build" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_DOCUMENTS_DIR=$tmp/documents
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DOCUMENTS_DIR"
find "$set_dir" -type f -exec cat {} + >/dev/null # every run starts with the files in the page cache

for ((r = 0; r < runs; r++)); do
    for ((b = 0; b < ${#builds[@]}; b++)); do
        export XDG_CACHE_HOME=$tmp/cache
        rm -rf "$XDG_CACHE_HOME"
        mkdir -p "$XDG_CACHE_HOME"
        "$here/peak_memory.py" "$tmp/run$b.$r" "${builds[$b]}/src/pelorix-cli" --cache bench "$set_dir" \
            >"$tmp/out$b" 2>"$tmp/err$b" || { echo "${builds[$b]} failed:" >&2; cat "$tmp/err$b" >&2; exit 1; }
    done
done

figure() { tr ' ' '\n' <"$1" | sed -n "s/^$2=//p"; }
echo "$(find "$set_dir" -type f | wc -l) files, $(nproc) cores, best wall time of $runs runs; memory in MiB"
echo "PSS: largest sum at one moment (together; its anonymous part in the last column), each process's largest (main, workers)"
echo "RSS: each process's high-water mark (main, workers), their sum, largest sum at one moment (together)"
row() { printf '%-28s %7s %7s %-4s %9s %6s %-24s %6s\n' "$@"; }
row build "wall s" "cpu s" "" together main workers sum
mb() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }
mb_list() { tr ',' '\n' | while read -r k; do [ -n "$k" ] && mb "$k" && echo; done | paste -sd+; }
for ((b = 0; b < ${#builds[@]}; b++)); do
    best=""
    for ((r = 0; r < runs; r++)); do
        f=$tmp/run$b.$r
        if [ -z "$best" ] || awk -v a="$(figure "$f" wall)" -v b="$(figure "$best" wall)" 'BEGIN { exit !(a < b) }'
        then best=$f; fi
    done
    row "${builds[$b]}" "$(figure "$best" wall)" "$(figure "$best" cpu)" PSS \
        "$(mb "$(figure "$best" pss_together)")" "$(mb "$(figure "$best" main_pss_peak)")" \
        "$(figure "$best" worker_pss_peaks | mb_list)" "$(mb "$(figure "$best" pss_anon_together)")"
    row "" "" "" RSS "$(mb "$(figure "$best" together)")" "$(mb "$(figure "$best" main_peak)")" \
        "$(figure "$best" worker_peaks | mb_list)" "$(mb "$(figure "$best" sum_of_peaks)")"
done
