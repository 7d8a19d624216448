#!/usr/bin/env bash
# A project file saved by pelorix-cli is recognised as a Pelorix project by its extension and, renamed
# without one, by its content; the plain XML a project holds is not taken for one.
set -euo pipefail
update_mime_database=$1 probe=$2 cli=$3 package=$4 scratch=$5
rm -rf "$scratch"
mkdir -p "$scratch/data/mime/packages" "$scratch/config" "$scratch/cache" "$scratch/empty"
cp "$package" "$scratch/data/mime/packages/"
"$update_mime_database" "$scratch/data/mime"

export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
"$cli" --no-cache --save-project "$scratch/saved.pelrx" "$scratch/empty" > /dev/null 2>&1
cp "$scratch/saved.pelrx" "$scratch/saved-without-extension"
printf '<?xml version="1.0" encoding="UTF-8"?><Project><CacheName></CacheName></Project>\n' > "$scratch/plain-xml"

expected=$'application/x-pelorix-project\napplication/x-pelorix-project\napplication/xml'
actual=$(XDG_DATA_HOME=$scratch/data XDG_DATA_DIRS=/usr/share "$probe" \
    "$scratch/saved.pelrx" "$scratch/saved-without-extension" "$scratch/plain-xml")
if [ "$actual" != "$expected" ]; then
    printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2
    exit 1
fi
