#!/usr/bin/env bash
# Start-up of the two programs where they end before any real work:
#   cli help      pelorix-cli --help
#   batch check   pelorix -src_list MISSING -log RESULT (the option check fails: exit code 4)
#   empty scan    pelorix-cli EMPTY_FOLDER (a whole scan that finds no file, so needs no decoder worker)
# Each command runs RUNS times (default 20); printed are the mean and the best wall time and the mean CPU
# time (user + system) in milliseconds. Settings live in a temporary folder.
# Usage: bench/startup_bench.sh [RUNS] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-20}
build=${2:-${PELORIX_BUILD_DIR:-$here/../build}}
for exe in "$build/src/pelorix" "$build/src/pelorix-cli"; do
    [ -x "$exe" ] || { echo "missing $exe: run scripts/build" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DOCUMENTS_DIR=$tmp/documents
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DOCUMENTS_DIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Runs a command RUNS times and prints: name, mean wall, best wall, mean CPU (ms), and the exit code.
measure() {
    local name=$1 expected=$2
    shift 2
    local times=$tmp/times code=0
    : >"$times"
    "$@" >/dev/null 2>&1 || code=$? # warms the file cache; its exit code is reported
    for ((i = 0; i < runs; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        echo "$(((end - start) / 1000))" >>"$times"
    done
    # CPU time of all runs together, from the shell's children.
    local cpu
    cpu=$( { TIMEFORMAT='%U %S'; time (for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || true; done); } 2>&1 )
    awk -v name="$name" -v runs="$runs" -v cpu="$cpu" -v code="$code" -v expected="$expected" '
        { sum += $1; if (NR == 1 || $1 < best) best = $1 }
        END {
            split(cpu, c, " ")
            printf "%-12s mean %6.1f ms  best %6.1f ms  cpu %6.1f ms  exit %d%s\n", name, sum / NR / 1000,
                best / 1000, (c[1] + c[2]) * 1000 / runs, code, code == expected ? "" : " (expected " expected ")"
        }' "$times"
}

measure "cli help" 0 "$build/src/pelorix-cli" --help
mkdir -p "$tmp/empty"
measure "empty scan" 0 "$build/src/pelorix-cli" "$tmp/empty"
measure "batch check" 4 "$build/src/pelorix" -src_list "$tmp/missing.txt" -log "$tmp/result.txt"
