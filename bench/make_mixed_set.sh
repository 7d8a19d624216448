#!/usr/bin/env bash
# Builds a mixed folder of photos up to 3,072 px into bench/data/mixed/ (git-ignored) for
# decode_memory_bench.sh. Usage: bench/make_mixed_set.sh [COUNT]   (default 2000; a finished set is kept).
# Fifty distinct masters are cut out of four seeded fractal pictures, each at its own size (long side
# 1,024 to 3,072 px, landscape, portrait or square): 30 JPEGs (every fourth progressive, every fifth with
# EXIF orientation 6), 5 PNGs, 5 TIFFs (LZW), 5 WebPs and 5 HEIFs. The set holds COUNT copies of them in
# folders of 100, so every format keeps its share.
set -euo pipefail
IM=/usr/bin/convert
here=$(cd "$(dirname "$0")" && pwd)
out=$here/data/mixed
masters=$here/data/mixed-masters
count=${1:-2000}
jobs=$(nproc)
export MAGICK_THREAD_LIMIT=1
MasterCount=50

extension() {
    case $(($1 % 10)) in
    6) echo png ;; 7) echo tif ;; 8) echo webp ;; 9) echo heic ;; *) echo jpg ;;
    esac
}

# One master: master_NN.EXT from source (i mod 4), its size and shape derived from i so reruns agree.
make_master() {
    local i=$1 ext name long short w h src x y tmp
    ext=$(extension "$i")
    name=$(printf 'master_%02d.%s' "$i" "$ext")
    [ -s "$masters/$name" ] && return 0
    long=$((1024 + (i * 397) % 2049))
    [ $((i % 7)) -eq 3 ] && long=3072
    case $((i % 3)) in
    0) w=$long h=$((long * 3 / 4)) ;; 1) w=$((long * 3 / 4)) h=$long ;; *) w=$long h=$long ;;
    esac
    src=$((i % 4))
    x=$(((i * 7919) % 600)) y=$(((i * 104729) % 400))
    tmp=$masters/.$i.png
    # Crop a region of the source, scaled to the master's size.
    $IM "$masters/source$src.mpc" -crop "2800x2200+${x}+${y}" +repage \
        -resize "${w}x${h}!" -depth 8 "$tmp"
    case $ext in
    jpg)
        local interlace=None
        [ $((i % 4)) -eq 1 ] && interlace=Plane
        $IM "$tmp" -quality 90 -sampling-factor 2x2 -interlace $interlace "$masters/.$name"
        [ $((i % 5)) -eq 0 ] && exiftool -q -overwrite_original -n -Orientation=6 "$masters/.$name"
        ;;
    png) $IM "$tmp" -define png:color-type=2 "$masters/.$name" ;;
    tif) $IM "$tmp" -compress LZW "$masters/.$name" ;;
    webp) cwebp -quiet -q 85 "$tmp" -o "$masters/.$name" ;;
    heic) heif-enc -q 80 -p preset=ultrafast -o "$masters/.$name" "$tmp" >/dev/null ;;
    esac
    rm -f "$tmp"
    mv "$masters/.$name" "$masters/$name"
}

if [ "${1:-}" = --master ]; then
    make_master "$2"
    exit 0
fi

mkdir -p "$masters"
for s in 0 1 2 3; do
    [ -s "$masters/source$s.mpc" ] && continue
    $IM -seed $((s + 23)) -size 850x650 plasma:fractal -blur 0x2 -resize '3400x2600!' \
        -attenuate 0.15 +noise Gaussian -depth 8 "$masters/source$s.mpc"
done
seq 0 $((MasterCount - 1)) | xargs -P "$jobs" -n 1 "$0" --master

if [ "$(find "$out" -type f 2>/dev/null | wc -l)" -ne "$count" ]; then
    rm -rf "$out"
    for ((k = 0; k < count; k++)); do
        i=$((k % MasterCount))
        folder=$out/$(printf 'set%02d' $((k / 100)))
        [ -d "$folder" ] || mkdir -p "$folder"
        cp "$masters/$(printf 'master_%02d.%s' "$i" "$(extension "$i")")" \
            "$folder/$(printf 'photo_%04d.%s' "$k" "$(extension "$i")")"
    done
fi
echo "$(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
