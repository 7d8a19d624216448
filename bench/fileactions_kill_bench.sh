#!/usr/bin/env bash
# Kills pelorix-cli with SIGKILL at random moments while it copies or trashes files, then looks at what
# was left: a copy killed midway must leave nothing under a final name but whole copies (and no temporary
# file), and the info files that a killed trash run left without their file must be gone after the next run.
# Timing-dependent, so a bench and not a test.
# Usage: bench/fileactions_kill_bench.sh [KILLS [PAIRS [MB]]]  (defaults 60 kills, 12 pairs of 8 MB files)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${PELORIX_BUILD_DIR:-$here/../build}
cli=$build/src/pelorix-cli
[ -x "$cli" ] || { echo "missing $cli: run scripts/build" >&2; exit 1; }
kills=${1:-60}
pairs=${2:-12}
megabytes=${3:-8}

tmp=$(mktemp -d "$here/../build/kill-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"

# Pairs of byte-identical files; the longer name of each pair is the one checked ("Longer file names").
make_set() {
    rm -rf "$tmp/scan"
    mkdir -p "$tmp/scan"
    for i in $(seq "$pairs"); do
        head -c $((megabytes << 20)) /dev/urandom >"$tmp/scan/p$i.jpg"
        cp "$tmp/scan/p$i.jpg" "$tmp/scan/p$i-copy.jpg"
    done
}

run_killed() {
    "$cli" --no-cache --method identical --auto-check 8 "$@" --yes "$tmp/scan" >/dev/null 2>&1 &
    local pid=$!
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + r / 32767 * 1.2 }')"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

orphans() {
    local count=0 info name
    for info in "$XDG_DATA_HOME"/Trash/info/*.trashinfo; do
        [ -e "$info" ] || continue
        name=$(basename "$info" .trashinfo)
        [ -e "$XDG_DATA_HOME/Trash/files/$name" ] || count=$((count + 1))
    done
    echo "$count"
}

make_set
bad_copies=0 temporaries=0 left_orphans=0 seen_orphans=0
for k in $(seq "$kills"); do
    # Copy: every file under a final name in the destination is a whole copy of its source.
    rm -rf "$tmp/dest"
    run_killed --action copy --to "$tmp/dest"
    if [ -d "$tmp/dest" ]; then
        while IFS= read -r -d '' copy; do
            name=$(basename "$copy")
            case "$name" in .*) temporaries=$((temporaries + 1)); continue ;; esac
            cmp -s "$copy" "$tmp/scan/${name/ (*)/}" || bad_copies=$((bad_copies + 1))
        done < <(find "$tmp/dest" -type f -print0)
    fi
    # Trash: orphans a killed run leaves are gone once the next run has started trashing.
    run_killed --action trash
    seen_orphans=$((seen_orphans + $(orphans)))
    make_set
    "$cli" --no-cache --method identical --auto-check 8 --action trash --yes "$tmp/scan" >/dev/null 2>&1 || true
    left_orphans=$((left_orphans + $(orphans)))
    make_set
    printf '\rkill %d/%d' "$k" "$kills" >&2
done
echo >&2
echo "kills: $kills per action; truncated copies under a final name: $bad_copies; temporary files left: $temporaries"
echo "orphan info files after a killed trash run: $seen_orphans; left after the next run: $left_orphans"
[ "$bad_copies" -eq 0 ] && [ "$left_orphans" -eq 0 ]
