#!/usr/bin/env bash
# Generates the inputs of imaging_bench into bench/data (git-ignored): a 12-megapixel camera-like JPEG
# with an EXIF thumbnail, and one 4-megapixel picture per raster format group.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p data
cd data
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Structured detail (like a photo) rather than flat colour, so decoders do real work.
$IM -size 1000x750 plasma:fractal -blur 0x1 -resize 4000x3000\! -attenuate 0.3 +noise Gaussian \
    -depth 8 -define png:color-type=2 "$tmp/camera.png"
$IM "$tmp/camera.png" -quality 92 -sampling-factor 2x2 camera12mp.jpg
$IM "$tmp/camera.png" -resize 160x120\! -quality 85 "$tmp/thumb.jpg"
exiftool -q -overwrite_original -Make=Quarnel -Model="Bench Cam" "-ThumbnailImage<=$tmp/thumb.jpg" camera12mp.jpg
$IM "$tmp/camera.png" -resize 2304x1728\! -depth 8 -define png:color-type=2 four.png
$IM four.png -quality 92 four.jpg
$IM four.png four.gif
$IM four.png -compress LZW four.tif
$IM four.png -depth 8 "$tmp/four.ppm"
opj_compress -i "$tmp/four.ppm" -o four.jp2 >/dev/null
$IM four.png four.tga
$IM four.png four.pcx
$IM four.png -type TrueColor BMP3:four.bmp
cp "$tmp/four.ppm" four.ppm
$IM four.png four.psd
cwebp -quiet -q 90 four.png -o four.webp
heif-enc -q 80 -o four.heic four.png >/dev/null
heif-enc -A -q 80 -o four.avif four.png >/dev/null
# As cameras write them: with an embedded thumbnail, the QuickLoad road.
heif-enc -q 80 -t 320 -o four_thumb.heic four.png >/dev/null
heif-enc -A -q 80 -t 320 -o four_thumb.avif four.png >/dev/null
$IM four.png -type TrueColor BMP3:"$tmp/four.bmp"
JxrEncApp -i "$tmp/four.bmp" -o four.jxr -q 0.9 >/dev/null
gdcmimg -i "$tmp/four.ppm" -o four.dcm >/dev/null
# Icons and cursors hold at most 256 x 256 pixels; a cursor is an icon with type 2 and a hot spot.
$IM four.png -resize 256x256\! -define icon:auto-resize=256 four.ico
python3 - <<'PYEOF'
import struct
data = bytearray(open("four.ico", "rb").read())
data[2:4] = struct.pack("<H", 2)
open("four.cur", "wb").write(bytes(data))
PYEOF
$IM four.png -monochrome WBMP:four.wbmp
# The vector formats and camera raw come from the test fixtures (small: these rows show the fixed costs).
cp ../../tests/data/imaging/quad.wmf four.wmf
cp ../../tests/data/imaging/quad.emf four.emf
cp ../../tests/data/imaging/quad.dng four.dng
