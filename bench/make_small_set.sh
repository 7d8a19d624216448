#!/usr/bin/env bash
# Writes 10,000 small pictures into bench/data/small/ (git-ignored) for the per-file cost of the decoder
# workers (decoderpool_bench): 5,000 PNGs of 48 x 32 and 5,000 JPEGs of 64 x 48, in folders of 1,000.
# What is measured is the cost around each decode, so the copies share two pictures.
# Usage: bench/make_small_set.sh [COUNT]   (default 10000; a finished set is kept)
set -euo pipefail
IM=/usr/bin/convert
here=$(cd "$(dirname "$0")" && pwd)
out=$here/data/small
count=${1:-10000}
[ -d "$out" ] && [ "$(find "$out" -type f | wc -l)" -eq "$count" ] && exit 0
rm -rf "$out"
mkdir -p "$out"
"$IM" -size 48x32 plasma:fractal -seed 3 "$out/master.png"
"$IM" -size 64x48 plasma:fractal -seed 4 -quality 85 "$out/master.jpg"
for ((i = 0; i < count; i++)); do
    folder=$out/$((i / 1000))
    mkdir -p "$folder"
    if ((i % 2)); then cp "$out/master.jpg" "$folder/$i.jpg"; else cp "$out/master.png" "$folder/$i.png"; fi
done
rm "$out/master.png" "$out/master.jpg"
