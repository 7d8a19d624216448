#!/usr/bin/env bash
# Every link between the help pages (and to their style sheet) leads to a file of the help folder.
set -euo pipefail
help=$1
status=0
for page in "$help"/*.html; do
    for target in $(grep -oE '(href|src)="[^"#:]+' "$page" | sed -E 's/^(href|src)="//' | sort -u); do
        if [ ! -f "$help/$target" ]; then
            echo "$(basename "$page") links to the missing $target" >&2
            status=1
        fi
    done
done
exit $status
