#!/usr/bin/env bash
# The manual pages format without warnings under groff and mandoc, and every option pelorix-cli --help lists is
# in its page.
set -euo pipefail
groff=$1 mandoc=$2 cli=$3 pages=$4
status=0
for page in "$pages"/*.1; do
    warnings=$("$groff" -man -Tascii -ww -z "$page" 2>&1; "$mandoc" -Tlint -W warning "$page" 2>&1 || true)
    if [ -n "$warnings" ]; then
        printf '%s:\n%s\n' "$page" "$warnings" >&2
        status=1
    fi
done
text=$("$groff" -man -Tascii -P-cbou "$pages/pelorix-cli.1" 2>/dev/null)
for option in $("$cli" --help | grep -oE -- '--(\[no-\])?[a-z0-9-]+' | sed 's/\[no-\]//' | sort -u); do
    if ! grep -qF -- "$option" <<< "$text"; then
        echo "pelorix-cli.1 does not describe $option" >&2
        status=1
    fi
done
exit $status
