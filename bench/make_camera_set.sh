#!/usr/bin/env bash
# Builds a set of camera-size JPEGs (4000 x 3000, quality 90) into bench/data/camera/ (git-ignored) for
# batch_bench.sh. Usage: bench/make_camera_set.sh [COUNT]   (default 500; files already there are kept).
# Every file is a 4000 x 3000 crop at an offset derived from its number out of one of four seeded fractal
# pictures of 4400 x 3300 up to 5600 x 4200 (so the crops differ in scale as well as in place);
# every fifth file carries the EXIF orientation 6 (rotate 90 degrees), so the orientation road is
# exercised too.
set -euo pipefail
IM=/usr/bin/convert
here=$(cd "$(dirname "$0")" && pwd)
out=$here/data/camera
sources=$here/data/camera-sources
count=${1:-500}
jobs=$(nproc)
# One ImageMagick thread a file: the files themselves run in parallel.
export MAGICK_THREAD_LIMIT=1

# One file: camera_NNNN.jpg from source (i mod 4), the crop offset derived from i so reruns agree.
make_one() {
    local i=$1 name
    name=$(printf 'camera_%04d.jpg' "$i")
    [ -s "$out/$name" ] && return 0
    local src=$((i % 4)) w h
    read -r w h < <(/usr/bin/identify -format '%w %h\n' "$sources/source$src.mpc")
    local x=$(((i * 7919) % (w - 4000 + 1))) y=$(((i * 104729) % (h - 3000 + 1)))
    $IM "$sources/source$src.mpc" -crop "4000x3000+${x}+${y}" +repage -quality 90 -sampling-factor 2x2 \
        "$out/.$name"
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
    size="$((4400 + 400 * s))x$((3300 + 300 * s))"
    $IM -seed $((s + 11)) -size 1000x750 plasma:fractal -blur 0x2 -resize "$size!" \
        -attenuate 0.3 +noise Gaussian -depth 8 "$sources/source$s.mpc"
done
seq 0 $((count - 1)) | xargs -P "$jobs" -n 1 "$0" --one
echo "$(ls "$out"/camera_*.jpg | wc -l) files in $out"
