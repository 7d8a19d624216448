#!/usr/bin/env bash
# Builds a set of camera-size JPEGs (4000 x 3000, quality 90) into bench/data/camera/ (git-ignored) for
# batch_bench.sh. Usage: bench/make_camera_set.sh [COUNT]   (default 500; files already there are kept).
# Every file is a random crop of one of a few seeded fractal pictures, resized back to 4000 x 3000;
# every fifth file carries the EXIF orientation 6 (rotate 90 degrees), so the orientation road is
# exercised too.
set -euo pipefail
IM=/usr/bin/convert
here=$(cd "$(dirname "$0")" && pwd)
out=$here/data/camera
sources=$here/data/camera-sources
count=${1:-500}
jobs=$(nproc)

# One file: camera_NNNN.jpg from source (i mod 4), crop size and offset derived from i so reruns agree.
make_one() {
    local i=$1 name
    name=$(printf 'camera_%04d.jpg' "$i")
    [ -s "$out/$name" ] && return 0
    local src=$((i % 4)) percent=$((70 + (i * 37) % 31))
    local w=$((4000 * percent / 100)) h=$((3000 * percent / 100))
    local x=$(((i * 7919) % (4000 - w + 1))) y=$(((i * 104729) % (3000 - h + 1)))
    $IM "$sources/source$src.mpc" -crop "${w}x${h}+${x}+${y}" +repage -resize '4000x3000!' \
        -quality 90 -sampling-factor 2x2 "$out/.$name"
    if [ $((i % 5)) -eq 0 ]; then
        exiftool -q -overwrite_original -n -Orientation=6 "$out/.$name"
    fi
    mv "$out/.$name" "$out/$name"
}

if [ "${1:-}" = --one ]; then
    make_one "$2"
    exit 0
fi

mkdir -p "$out" "$sources"
# Sources kept in ImageMagick's memory-mapped cache format, so each crop starts without a decode.
for s in 0 1 2 3; do
    [ -s "$sources/source$s.mpc" ] && continue
    $IM -seed $((s + 11)) -size 1000x750 plasma:fractal -blur 0x2 -resize '4000x3000!' \
        -attenuate 0.3 +noise Gaussian -depth 8 "$sources/source$s.mpc"
done
seq 0 $((count - 1)) | xargs -P "$jobs" -n 1 "$0" --one
echo "$(ls "$out"/camera_*.jpg | wc -l) files in $out"
