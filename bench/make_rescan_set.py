#!/usr/bin/env python3
"""Writes COUNT small PNG files of distinct content for the warm re-scan benchmark.

Usage: bench/make_rescan_set.py DIR [COUNT [PER_FOLDER]]   (defaults 100000 files, 1000 per folder)

Each file is a 32 x 32 grey picture of 8 x 8 random blocks, so every file has a signature of its own and
two files hardly ever look alike; every 50th file repeats the one before it, so the scan also finds some
groups. Written straight with zlib (no imaging library). Files go to DIR/folder_nnn/img_nnnnnn.png; DIR is
emptied first.
"""
import os
import random
import shutil
import struct
import sys
import zlib

SIDE = 32
BLOCK = 4
BLOCKS = SIDE // BLOCK


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


HEADER = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIDE, SIDE, 8, 0, 0, 0, 0))
END = chunk(b"IEND", b"")


def picture(rng):
    # Each of the 8 block rows is 4 pixel rows, each starting with filter type 0.
    blocks = rng.randbytes(BLOCKS * BLOCKS)
    rows = []
    for y in range(BLOCKS):
        row = b"\x00" + b"".join(bytes([v]) * BLOCK for v in blocks[y * BLOCKS:(y + 1) * BLOCKS])
        rows.append(row * BLOCK)
    return HEADER + chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + END


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    per_folder = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    shutil.rmtree(root, ignore_errors=True)
    rng = random.Random(18)
    data = b""
    for i in range(count):
        folder = os.path.join(root, "folder_%03d" % (i // per_folder))
        if i % per_folder == 0:
            os.makedirs(folder)
        if i % 50 != 49:
            data = picture(rng)
        with open(os.path.join(folder, "img_%06d.png" % i), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
