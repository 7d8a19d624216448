#!/usr/bin/env bash
# Generates the inputs of the non-visual compare benchmarks into bench/data/:
#   identical/  20,000 files, most of a size no other file has, plus 300 groups of equal size
#               (half of them identical copies, half differing only in the last byte)
#   exifdate/   5,000 JPEGs of 640 x 480 with EXIF original dates spread over a few days
# Needs the tools of scripts/deps (ImageMagick, exiftool, python3).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p data
rm -rf data/identical data/exifdate

python3 - <<'PY'
import os, random
random.seed(7)
root = "data/identical"
unique, groups = 19100, 300
sizes = random.sample(range(2000, 60000), unique)
taken = set(sizes)
for i, size in enumerate(sizes):
    folder = f"{root}/u{i % 50:02d}"
    os.makedirs(folder, exist_ok=True)
    with open(f"{folder}/u{i:05d}.jpg", "wb") as f:
        f.write(random.randbytes(size))
written = 0
for g in range(groups):
    size = random.randrange(60000, 1200000)
    while size in taken:
        size += 1
    taken.add(size)
    body = random.randbytes(size)
    members = 3
    folder = f"{root}/g{g % 20:02d}"
    os.makedirs(folder, exist_ok=True)
    for m in range(members):
        data = body if g % 2 == 0 else body[:-1] + bytes([m])
        with open(f"{folder}/g{g:03d}_{'same' if g % 2 == 0 else 'last'}_{m}.jpg", "wb") as f:
            f.write(data)
        written += 1
print(f"identical: {unique + written} files, {groups // 2} identical groups, {groups // 2} last-byte groups")
PY

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
/usr/bin/convert -size 640x480 plasma:fractal -quality 90 "$tmp/base.jpg"
exiftool -q -overwrite_original -Model="Bench Cam" -DateTimeOriginal="2000:01:01 00:00:00" "$tmp/base.jpg"
python3 - "$tmp/base.jpg" <<'PY'
import os, random, sys
random.seed(11)
base = open(sys.argv[1], "rb").read()
stamp = b"2000:01:01 00:00:00"
at = base.index(stamp)
root = "data/exifdate"
for i in range(5000):
    folder = f"{root}/d{i % 25:02d}"
    os.makedirs(folder, exist_ok=True)
    t = random.randrange(0, 3 * 86400)
    date = f"2022:06:{1 + t // 86400:02d} {t % 86400 // 3600:02d}:{t % 3600 // 60:02d}:{t % 60:02d}".encode()
    with open(f"{folder}/p{i:04d}.jpg", "wb") as f:
        f.write(base[:at] + date + base[at + len(stamp):])
print(f"exifdate: 5000 JPEGs of {len(base)} bytes")
PY
