#!/usr/bin/env bash
# Regenerates the small image fixtures of the imaging tests in this folder.
# The picture: 48 x 32 pixels, four flat quadrants: red (top left), green (top right),
# blue (bottom left), white (bottom right). Needs the tools of scripts/deps.
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert
PY=/usr/bin/python3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

$IM -size 24x16 xc:'#ff0000' -size 24x16 xc:'#00ff00' +append \
    \( -size 24x16 xc:'#0000ff' -size 24x16 xc:'#ffffff' +append \) -append \
    -define png:color-type=2 quad.png
$IM quad.png -depth 8 "$tmp/quad.ppm"
$IM quad.png -type TrueColor -depth 8 BMP3:"$tmp/quad24.bmp"

# JPEG group
$IM quad.png -quality 95 -sampling-factor 1x1 quad.jpg
$IM quad.png -colorspace CMYK -quality 95 quad_cmyk.jpg
$IM quad.png -quality 95 -sampling-factor 1x1 -interlace Plane quad_progressive.jpg
# A JPEG lying on its side (orientation 6) with an EXIF thumbnail of a different picture,
# so tests can tell the thumbnail from the main image.
$IM quad.png -rotate -90 -quality 95 -sampling-factor 1x1 quad_orient6.jpg
$IM -size 16x24 xc:'#808000' -quality 90 "$tmp/thumb.jpg"
exiftool -q -overwrite_original -Orientation#=6 -Make=Quarnel -Model="Test Cam" \
    -DateTimeOriginal="2021:03:04 05:06:07" -ExposureTime=0.005 -FNumber=2.8 \
    "-ThumbnailImage<=$tmp/thumb.jpg" quad_orient6.jpg

# A JPEG and a HEIC with a full set of EXIF fields
exif_tags=(-Make=Quarnel -Model="Test Cam" -Artist="A. Tester" -ImageDescription="Four quadrants"
    -UserComment="hello" -DateTimeOriginal="2021:03:04 05:06:07" -ModifyDate="2021:03:04 05:06:08"
    -ExposureTime=0.005 -FNumber=2.8 -ShutterSpeedValue=0.005 -ApertureValue=2.8 -ISO=200 -LightSource#=2
    -EXIF:Flash#=1 -FocalLength=35 -XResolution=300 -YResolution=300 -ResolutionUnit=inches
    -GPSLatitude=51.5073 -GPSLatitudeRef=N -GPSLongitude=0.1276 -GPSLongitudeRef=W -GPSAltitude=12.5
    -GPSAltitudeRef#=1 "-GPSDateStamp=2021:03:04" "-GPSTimeStamp=05:06:07" -XPTitle="Quad title"
    -XPKeywords="red;green" -XPAuthor="Author" -XPComment="Comment" -XPSubject="Subject" -EXIF:Rating=4
    -SubjectArea="10 20 30 40" -ExifVersion=0231 -FlashpixVersion=0100 -InteropVersion=0100)
cp quad.jpg quad_exif.jpg
exiftool -q -overwrite_original "${exif_tags[@]}" quad_exif.jpg
heif-enc -q 90 -o quad_exif.heic quad.png >/dev/null
exiftool -q -overwrite_original "${exif_tags[@]}" quad_exif.heic

# Other raster formats through libvips and ImageMagick
$IM quad.png quad.gif
$IM quad.png -depth 16 quad16.png
$IM quad.png -colorspace Gray -define png:color-type=0 quad_grey.png
$IM quad.png PNG8:quad_palette.png
$IM quad.png -alpha set -channel A -evaluate set 50% +channel quad_alpha.png
$IM quad.png -compress LZW quad.tif
$IM quad.png -size 48x32 xc:black -compress LZW quad_pages.tif
$IM quad.png -monochrome -compress Fax quad_g3.tif
cp quad_g3.tif quad.fax
opj_compress -i "$tmp/quad.ppm" -o quad.jp2 -n 3 >/dev/null
opj_compress -i "$tmp/quad.ppm" -o quad.j2k -n 3 >/dev/null
# Targa rows run bottom-up unless the descriptor's top-left origin bit says otherwise.
$IM quad.png -type TrueColor -orient bottom-left quad.tga
$IM quad.png -type TrueColor -orient bottom-left -compress RLE quad_rle.tga
$IM quad.png -type TrueColor -orient top-left quad_topleft.tga
$IM quad.png quad.pcx
cp "$tmp/quad24.bmp" quad.bmp
cp "$tmp/quad24.bmp" quad.dib
# The BMP kinds the QtGui road must read as ImageMagick did: alpha, grey palette, 16-bit.
$IM quad_alpha.png BMP:quad_alpha.bmp
$IM quad.png -colorspace Gray -type Palette BMP3:quad_grey.bmp
$IM quad.png -define bmp:subtype=RGB565 BMP:quad565.bmp
$IM quad.png -colors 16 -compress RLE BMP3:quad.rle
$IM quad.png -define icon:auto-resize=32 quad.ico
$IM quad_alpha.png -define icon:auto-resize=32 quad_alpha.ico
$IM quad.png -resize 256x256\! -define icon:auto-resize=256 quad256.ico
$IM quad.png -monochrome WBMP:quad.wbmp
cp "$tmp/quad.ppm" quad.ppm
$IM quad.png -colorspace Gray quad.pgm
$IM quad.png -monochrome quad.pbm
$IM quad.png -depth 16 quad16.ppm
$IM quad.png -compress none quad_ascii.ppm
$IM quad.png -compress none -monochrome quad_ascii.pbm
$IM quad.png quad.psd
cwebp -quiet -lossless quad.png -o quad.webp
cwebp -quiet -q 90 quad.png -o quad_lossy.webp
heif-enc -q 90 -o quad.heic quad.png >/dev/null
heif-enc -A -q 90 -o quad.avif quad.png >/dev/null
# HEIF with transparency, with 10-bit samples, and four times larger with a 48 x 32 thumbnail.
$IM quad_alpha.png -depth 8 PNG32:"$tmp/quad_alpha8.png"
heif-enc -q 90 -o quad_alpha.heic "$tmp/quad_alpha8.png" >/dev/null
heif-enc -q 90 -o quad10.heic quad16.png >/dev/null
$IM quad.png -filter point -resize 400% -depth 8 -define png:color-type=2 "$tmp/quad4.png"
heif-enc -q 90 -t 48 -o quad_thumb.heic "$tmp/quad4.png" >/dev/null
JxrEncApp -i "$tmp/quad24.bmp" -o quad.jxr -q 1 >/dev/null
gdcmimg -i "$tmp/quad.ppm" -o quad.dcm >/dev/null

# Writers of our own for the formats no tool here writes
$PY make_fixtures.py

# The codec self-test samples compiled into the program (src/imaging/codecsamples.h): 8 x 8 flat
# pictures whose top-left red value the test expects.
$IM -size 8x8 xc:'rgb(255,0,0)' -define png:color-type=2 "$tmp/red.png"
$IM -size 8x8 xc:'rgb(20,200,100)' -define png:color-type=2 "$tmp/green.png"
cwebp -quiet -lossless "$tmp/red.png" -o "$tmp/test.webp"
heif-enc -q 90 -o "$tmp/test.heic" "$tmp/red.png" >/dev/null
heif-enc -A -q 95 -o "$tmp/test.avif" "$tmp/green.png" >/dev/null
$PY - "$tmp" > ../../../src/imaging/codecsamples.h <<'PYEOF'
import sys
print("#pragma once\n\n// Generated by tests/data/imaging/make_fixtures.sh: the samples of the codec self-tests.\n")
for name, ext in (("TestWebp", "webp"), ("TestHeic", "heic"), ("TestAvif", "avif")):
    data = open(f"{sys.argv[1]}/test.{ext}", "rb").read()
    body = ",".join(str(b) for b in data)
    print(f"inline constexpr unsigned char {name}[] = {{{body}}};\n")
PYEOF
