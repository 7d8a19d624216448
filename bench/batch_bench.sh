#!/usr/bin/env bash
# End-to-end figures of the visual road over the camera set of bench/make_camera_set.sh, side by side:
#   floor       bare TurboJPEG 1/8-scale decode of every file (read into memory first), one thread a core
#   batch cold  pelorix -src_list (the whole set) with an empty signature cache
#   batch warm  the same lists again, every signature in the cache
#   cli none    pelorix-cli --no-cache over the folder
#   cli cold    pelorix-cli --cache NAME over the folder with an empty cache
#   cli warm    the same again
# plus one-file runs of both programs (fixed start-up cost and memory).
# Usage: bench/batch_bench.sh [COUNT [RUNS]]  - the first COUNT files of the set (default all), each road
# run RUNS times (default 2), the best wall time kept. Settings and caches live in a temporary folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${PELORIX_BUILD_DIR:-$here/../build}
set_dir=$here/data/camera
runs=${2:-2}
for exe in "$build/bench/decode_floor_bench" "$build/src/pelorix" "$build/src/pelorix-cli"; do
    [ -x "$exe" ] || { echo "missing $exe: run scripts/build" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DOCUMENTS_DIR=$tmp/documents
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DOCUMENTS_DIR" "$tmp/folder"

# The pelorix-cli roads scan a folder, so the chosen files are hard-linked (the folder walk passes over
# symbolic links) or else copied into one of their own.
files=$(ls "$set_dir"/camera_*.jpg 2>/dev/null | awk -v n="${1:-0}" 'n == 0 || NR <= n')
[ -n "$files" ] || { echo "no camera set: run bench/make_camera_set.sh" >&2; exit 1; }
echo "$files" >"$tmp/list.txt"
while read -r f; do ln "$f" "$tmp/folder/" 2>/dev/null || cp "$f" "$tmp/folder/"; done <"$tmp/list.txt"
count=$(wc -l <"$tmp/list.txt")
cat $files >/dev/null # every road starts with the files in the page cache

# run NAME PREPARE COMMAND...: runs COMMAND RUNS times after PREPARE; records in $tmp/NAME the best wall
# time, the processor time (user + system) of that run and the largest peak resident size (KB).
run() {
    local name=$1 prepare=$2 best="" cpu="" peak=0 wall user sys rss
    shift 2
    for ((r = 0; r < runs; r++)); do
        eval "$prepare"
        /usr/bin/time -f '%e %U %S %M' -o "$tmp/time" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err" || {
            echo "$name failed:" >&2; cat "$tmp/$name.err" >&2; exit 1; }
        read -r wall user sys rss <"$tmp/time"
        if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$wall
            cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        fi
        ((rss > peak)) && peak=$rss
    done
    echo "$best $cpu $peak" >"$tmp/$name"
}

batch=("$build/src/pelorix" -src_list "$tmp/list.txt" -log "$tmp/result.txt" -db "$tmp/db/bench.db")
cli=("$build/src/pelorix-cli")
# One-file runs: the fixed cost (start-up, libraries) that the per-image memory figure leaves out.
head -n 1 "$tmp/list.txt" >"$tmp/one.txt"
mkdir -p "$tmp/one"
ln "$(cat "$tmp/one.txt")" "$tmp/one/" 2>/dev/null || cp "$(cat "$tmp/one.txt")" "$tmp/one/"
run batch_one 'rm -rf "$tmp/db1"' "$build/src/pelorix" -src_list "$tmp/one.txt" -log "$tmp/one-result.txt" \
    -db "$tmp/db1/bench.db"
run cli_one : "$build/src/pelorix-cli" --no-cache "$tmp/one"
run floor : "$build/bench/decode_floor_bench" --list "$tmp/list.txt"
run batch_cold 'rm -rf "$tmp/db"' "${batch[@]}"
run batch_warm : "${batch[@]}"
run cli_none : "${cli[@]}" --no-cache "$tmp/folder"
run cli_cold 'rm -rf "$XDG_CACHE_HOME"; mkdir -p "$XDG_CACHE_HOME"' "${cli[@]}" --cache bench "$tmp/folder"
run cli_warm : "${cli[@]}" --cache bench "$tmp/folder"

groups() { grep -c '^\* DUPLICATES' "$1" || true; }
echo "$count files, $(nproc) cores, best of $runs runs; groups found: batch $(groups "$tmp/result.txt")," \
    "cli $(groups "$tmp/cli_cold.out")"
# KB/image: peak resident size above that of the one-file run of the same program, per further file.
printf '%-12s %9s %9s %9s %10s %10s\n' road "wall s" "cpu s" "files/s" "peak MB" "KB/image"
for name in batch_one cli_one floor batch_cold batch_warm cli_none cli_cold cli_warm; do
    read -r wall cpu rss <"$tmp/$name"
    case $name in batch_*) base=batch_one ;; cli_*) base=cli_one ;; *) base=$name ;; esac
    read -r _ _ base_rss <"$tmp/$base"
    awk -v n="$name" -v w="$wall" -v p="$cpu" -v m="$rss" -v b="$base_rss" -v c="$count" 'BEGIN {
        per = (n ~ /_one$/ || c < 2) ? "-" : sprintf("%.1f", (m - b) / (c - 1))
        if (n == "floor") per = sprintf("%.1f", m / c)
        printf "%-12s %9.2f %9.2f %9.1f %10.1f %10s\n", n, w, p, (n ~ /_one$/ ? 1 : c) / (w > 0 ? w : 0.01), m / 1024, per }'
done
# ratios(FIELD): the target ratios on wall time (field 1) or processor time (field 2).
ratios() {
    value() { awk '{ print $'"$1"' }' "$tmp/$2"; }
    awk -v floor="$(value "$1" floor)" -v cold="$(value "$1" batch_cold)" -v warm="$(value "$1" batch_warm)" \
        -v cli="$(value "$1" cli_cold)" -v none="$(value "$1" cli_none)" 'BEGIN {
        check = "  %-32s %7.2f   target %s\n"
        printf check, "batch cold / floor", cold / floor, "<= 1.5"
        printf check, "batch warm speed-up vs cold (x)", cold / (warm > 0 ? warm : 0.01), ">= 20"
        printf check, "cli cold / batch cold", cli / cold, "<= 1.1"
        printf check, "cli no-cache / batch cold", none / cold, "(none)"
    }'
}
echo "on wall time:"
ratios 1
echo "on processor time (user + system):"
ratios 2
