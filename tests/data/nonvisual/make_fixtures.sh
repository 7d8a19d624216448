#!/usr/bin/env bash
# Regenerates the small JPEGs with EXIF of the non-visual compare tests in this folder.
# Each is 16 x 16 pixels of one grey; the EXIF fields are what the tests compare.
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert

make() { # name grey exiftool-arguments...
    local name=$1 grey=$2
    shift 2
    $IM -size 16x16 "xc:rgb($grey,$grey,$grey)" -quality 90 "$name"
    exiftool -q -overwrite_original "$@" "$name"
}

# Two photos of the same second, camera models differing only in letter case.
make d1.jpg 100 -Model="Pelo Cam" -DateTimeOriginal="2022:06:01 12:00:00" -LightSource#=2 \
    -ExposureTime=0.005 -GPSAltitude=5 -GPSAltitudeRef#=1 -EXIF:Orientation#=6
make d1_twin.jpg 120 -Model="pelo cam" -DateTimeOriginal="2022:06:01 12:00:00" -ExposureTime=2 \
    -GPSAltitude=5 -GPSAltitudeRef#=0
# One second later.
make d2.jpg 140 -Model="Other Cam" -DateTimeOriginal="2022:06:01 12:00:01"
# No original date: dated by its date-time; its digitized date is the empty "0000:00:00 00:00:00".
make modify_only.jpg 160 -Model="Pelo Cam" -ModifyDate="2022:06:01 12:00:00" \
    -CreateDate#="0000:00:00 00:00:00"
# No date at all.
make nodate.jpg 180 -Model="Undated"
