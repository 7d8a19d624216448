#!/usr/bin/env bash
# Makes the near-duplicate set of the end-to-end tests: two unrelated source pictures and, for each,
# copies that a user would call duplicates (smaller, recompressed, other formats, turned, framed,
# brighter, more contrast, mirrored). Deterministic: the sources come from seeded fractal noise.
set -euo pipefail
out=${1:-$(dirname "$0")/nearduplicates}
mkdir -p "$out"
cd "$out"
im=/usr/bin/convert

for n in 1 2; do
  $im -seed $((n * 7)) -size 320x240 plasma:fractal -blur 0x2 -quality 92 "src$n.jpg"
  $im "src$n.jpg" -resize 50% -quality 92 "src${n}_half.jpg"
  $im "src$n.jpg" -resize 25% -quality 92 "src${n}_quarter.jpg"
  $im "src$n.jpg" -quality 60 "src${n}_q60.jpg"
  $im "src$n.jpg" "src${n}_copy.png"
  $im "src$n.jpg" -quality 80 "src${n}_copy.webp"
  $im "src$n.jpg" -compress lzw "src${n}_copy.tif"
  $im "src$n.jpg" -rotate 90 -quality 92 "src${n}_rot90.jpg"
  $im "src$n.jpg" -rotate 180 -quality 92 "src${n}_rot180.jpg"
  $im "src$n.jpg" -rotate 270 -quality 92 "src${n}_rot270.jpg"
  $im "src$n.jpg" -bordercolor black -border 24 -quality 92 "src${n}_blackframe.jpg"
  $im "src$n.jpg" -bordercolor white -border 24 -quality 92 "src${n}_whiteframe.jpg"
  $im "src$n.jpg" -modulate 110 -quality 92 "src${n}_brighter.jpg"
  $im "src$n.jpg" -level 8%,92% -quality 92 "src${n}_contrast.jpg"
  $im "src$n.jpg" -flop -quality 92 "src${n}_mirror_h.jpg"
  $im "src$n.jpg" -flip -quality 92 "src${n}_mirror_v.jpg"
done
