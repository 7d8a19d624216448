#!/usr/bin/env bash
# The identical-files method of pelorix-cli beside `jdupes -r` on bench/data/identical (generate it with
# bench/make_nonvisual_data.sh, build with scripts/build). Prints both times, checks that both find the
# same groups, and counts with strace how many files of a unique size pelorix-cli opened (should be 0).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/bench/data/identical
cli=${PELORIX_BUILD_DIR:-$root/build}/src/pelorix-cli
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_CONFIG_HOME=$out/config

# Warm the file-system cache so both tools read from memory.
cat "$data"/*/* > /dev/null

best() { # command... -> best wall time of three runs in seconds
    python3 - "$@" <<'PY'
import subprocess, sys, time
runs = []
for _ in range(3):
    start = time.monotonic()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    runs.append(time.monotonic() - start)
print(f"{min(runs):.2f}")
PY
}
echo "pelorix-cli --method identical: $(best "$cli" --method identical --json "$data") s"
echo "jdupes -r:                      $(best jdupes -r -q "$data") s"

"$cli" --method identical --json "$data" > "$out/pelorix.json"
jdupes -r -q "$data" > "$out/jdupes.txt"
python3 - "$out/pelorix.json" "$out/jdupes.txt" <<'PY'
import json, os, sys
ours = {frozenset(m["path"] for m in g["members"]) for g in json.load(open(sys.argv[1]))["groups"]}
theirs, group = set(), []
for line in open(sys.argv[2]).read().splitlines() + [""]:
    if line:
        group.append(os.path.abspath(line))
    elif group:
        theirs.add(frozenset(group)); group = []
print(f"groups: pelorix {len(ours)}, jdupes {len(theirs)}, same groups: {ours == theirs}")
PY

strace -f -qq -e trace=openat -o "$out/trace" "$cli" --method identical --json "$data" > /dev/null
python3 - "$out/trace" "$data" <<'PY'
import re, sys
opened = set(re.findall(r'openat\([^"]*"([^"]+)"', open(sys.argv[1]).read()))
files = [p for p in opened if p.startswith(sys.argv[2]) and p.endswith(".jpg")]
unique = [p for p in files if "/u" in p[len(sys.argv[2]):]]
print(f"files opened: {len(files)}, of them of a unique size: {len(unique)}")
PY
