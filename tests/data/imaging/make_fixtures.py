"""Writes the fixtures that no installed tool writes: CUR, WMF, EMF, two linear DNGs and the
oversized-header and decompression-bomb files. Run by make_fixtures.sh after quad.ico exists."""
import struct
import zlib

W, H = 48, 32
QUADS = [((255, 0, 0), (0, 255, 0)), ((0, 0, 255), (255, 255, 255))]


def quad_pixel(x, y):
    return QUADS[0 if y < H // 2 else 1][0 if x < W // 2 else 1]


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def cursor_from_icon():
    data = bytearray(open("quad.ico", "rb").read())
    data[2:4] = struct.pack("<H", 2)
    for i in range(struct.unpack_from("<H", data, 4)[0]):
        entry = 6 + 16 * i
        struct.pack_into("<HH", data, entry + 4, 0, 0)  # hot spot
    write("quad.cur", bytes(data))


def wmf_record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack("<%dh" % len(words), *words)


def metafile():
    brush = lambda colour: wmf_record(0x02FC, 0, colour & 0xFFFF, colour >> 16, 0)
    body = b"".join([
        wmf_record(0x020B, 0, 0),  # SETWINDOWORG
        wmf_record(0x020C, H, W),  # SETWINDOWEXT
        brush(0x0000FF), wmf_record(0x012D, 0), wmf_record(0x041B, H, W // 2, 0, 0),
        wmf_record(0x01F0, 0),
        brush(0xFF0000), wmf_record(0x012D, 0), wmf_record(0x041B, H, W, 0, W // 2),
        wmf_record(0x0000),
    ])
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 1, 7, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, W, H, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    write("quad.wmf", placeable + struct.pack("<H", checksum) + header + body)


def enhanced_metafile():
    records = [
        struct.pack("<IIIIII", 39, 24, 1, 0, 0x0000FF, 0),  # CREATEBRUSHINDIRECT red
        struct.pack("<III", 37, 12, 1),  # SELECTOBJECT
        struct.pack("<IIiiii", 43, 24, 0, 0, W // 2, H),  # RECTANGLE
        struct.pack("<III", 40, 12, 1),  # DELETEOBJECT
        struct.pack("<IIIIII", 39, 24, 1, 0, 0xFF0000, 0),  # blue
        struct.pack("<III", 37, 12, 1),
        struct.pack("<IIiiii", 43, 24, W // 2, 0, W, H),
        struct.pack("<IIIII", 14, 20, 0, 16, 20),  # EOF
    ]
    size = 88 + sum(len(r) for r in records)
    header = struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, W - 1, H - 1, 0, 0, 1270, 846,
                         0x464D4520, 0x10000, size, len(records) + 1, 2, 0, 0, 0, 0,
                         1920, 1080, 508, 286)
    write("quad.emf", header + b"".join(records))


class Tiff:
    """A little-endian TIFF builder: IFDs of (tag, type, values) with data placed after them."""
    SIZES = {1: 1, 2: 1, 3: 2, 4: 4, 5: 8, 10: 8, 12: 8}
    FORMATS = {1: "B", 2: "s", 3: "H", 4: "I", 5: "II", 10: "ii", 12: "d"}

    def build(self, ifds):
        # ifds: list of lists of (tag, type, values); values of type 2 are bytes, 5/10 pairs
        # flattened. The special value ("ifd", n) points at IFD n, ("data", n) at blob n.
        blobs = []
        out = bytearray(b"II*\0" + b"\0\0\0\0")
        offsets = [0] * len(ifds)
        pending = []
        for n, entries in enumerate(ifds):
            while len(out) % 2:
                out += b"\0"
            offsets[n] = len(out)
            out += struct.pack("<H", len(entries))
            for tag, typ, values in sorted(entries, key=lambda e: e[0]):
                count = len(values) if typ == 2 else len(values) // (2 if typ in (5, 10) else 1)
                if values and isinstance(values[0], tuple):
                    count = 1
                out += struct.pack("<HHI", tag, typ, count)
                pending.append((len(out), typ, values))
                out += b"\0\0\0\0"
            out += b"\0\0\0\0"
        for position, typ, values in pending:
            if values and isinstance(values[0], tuple):
                kind, index = values[0]
                blobs.append((position, kind, index))
                continue
            raw = values if typ == 2 else struct.pack("<%d%s" % (len(values), self.FORMATS[typ][-1]), *values)
            if len(raw) <= 4:
                out[position:position + len(raw)] = raw
            else:
                while len(out) % 2:
                    out += b"\0"
                struct.pack_into("<I", out, position, len(out))
                out += raw
        return out, offsets, blobs

    def write(self, name, ifds, data_blobs):
        out, offsets, refs = self.build(ifds)
        struct.pack_into("<I", out, 4, offsets[0])
        places = []
        for blob in data_blobs:
            places.append(len(out))
            out += blob
        for position, kind, index in refs:
            struct.pack_into("<I", out, position, offsets[index] if kind == "ifd" else places[index])
        write(name, bytes(out))


def rgb_bytes(width, height, bits):
    out = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b = quad_pixel(x * W // width, y * H // height)
            if bits == 16:
                out += struct.pack("<HHH", r * 257, g * 257, b * 257)
            else:
                out += bytes((r, g, b))
    return bytes(out)


def srational(values):
    flat = []
    for v in values:
        flat += [int(round(v * 10000)), 10000]
    return flat


def dng_tags():
    return [
        (271, 2, b"Quarnel\0"), (272, 2, b"DNG Test\0"), (274, 3, [1]),
        (50706, 1, [1, 4, 0, 0]), (50708, 2, b"Quarnel DNG Test\0"),
        (50721, 10, srational([3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415,
                               0.0557, -0.2040, 1.0570])),
        (50728, 5, [1, 1, 1, 1, 1, 1]), (50778, 3, [21]),
    ]


def raw_ifd(subfile_type, blob):
    return [
        (254, 4, [subfile_type]), (256, 4, [W]), (257, 4, [H]), (258, 3, [16, 16, 16]),
        (259, 3, [1]), (262, 3, [34892]), (273, 4, [("data", blob)]), (277, 3, [3]),
        (278, 4, [H]), (279, 4, [W * H * 6]), (284, 3, [1]),
    ]


def dngs():
    raw = rgb_bytes(W, H, 16)
    tw, th = 24, 16
    thumb = rgb_bytes(tw, th, 8)
    preview_ifd = [
        (254, 4, [1]), (256, 4, [tw]), (257, 4, [th]), (258, 3, [8, 8, 8]), (259, 3, [1]),
        (262, 3, [2]), (273, 4, [("data", 1)]), (277, 3, [3]), (278, 4, [th]),
        (279, 4, [tw * th * 3]), (284, 3, [1]), (330, 4, [("ifd", 1)]),
    ] + dng_tags()
    Tiff().write("quad_preview.dng", [preview_ifd, raw_ifd(0, 0)], [raw, thumb])
    Tiff().write("quad.dng", [raw_ifd(0, 0) + dng_tags()], [raw])


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(name, width, height, depth, colour_type, idat, chunks=b"", interlace=0):
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace)
    write(name, b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + chunks + png_chunk(b"IDAT", idat)
          + png_chunk(b"IEND", b""))


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png_scanlines(pixels, width, height, depth, interlace):
    """Scanlines of pixels(x, y) (a tuple of samples), whole or as the seven Adam7 passes."""
    def line(xs, y):
        samples = [s for x in xs for s in pixels(x, y)]
        if depth == 8:  # the Sub filter, so that ramps deflate to little
            step = len(pixels(0, 0))
            return b"\1" + bytes((samples[i] - (samples[i - step] if i >= step else 0)) % 256
                                  for i in range(len(samples)))
        if depth == 16:
            return b"\0" + b"".join(struct.pack(">H", s) for s in samples)
        bits = "".join(format(s, "0%db" % depth) for s in samples)
        bits += "0" * (-len(bits) % 8)
        return b"\0" + bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    out = b""
    for x0, y0, dx, dy in passes:
        xs = range(x0, width, dx)
        if xs:
            out += b"".join(line(xs, y) for y in range(y0, height, dy))
    return out


def png_kind(name, width, height, depth, colour_type, pixels, chunks=b"", interlace=0):
    idat = zlib.compress(png_scanlines(pixels, width, height, depth, interlace), 9)
    png(name, width, height, depth, colour_type, idat, chunks, interlace)


def png_kinds():
    """Every kind of PNG, for the road that decodes small PNGs without
    libvips: each must come out as libvips gives it."""
    png_kind("kinds_rgba.png", 256, 256, 8, 6, lambda x, y: (x, (3 * x + y) % 256, 255 - x, y))
    png_kind("kinds_grey_alpha.png", 256, 256, 8, 4, lambda x, y: (x, y))
    for depth in (1, 2, 4, 8):
        png_kind("kinds_grey%d.png" % depth, 37, 5, depth, 0, lambda x, y, d=depth: ((x + y) % (1 << d),))
    palette = png_chunk(b"PLTE", bytes((17 * i, 255 - 13 * i, (91 * i) % 256)[c] for i in range(16) for c in range(3)))
    png_kind("kinds_palette.png", 21, 9, 4, 3, lambda x, y: ((x + 2 * y) % 16,),
             palette + png_chunk(b"tRNS", bytes(range(0, 250, 25))))
    png_kind("kinds_palette2.png", 13, 3, 2, 3, lambda x, y: ((x + y) % 4,), palette)
    png_kind("kinds_grey_trns.png", 16, 16, 8, 0, lambda x, y: (16 * x + y,), png_chunk(b"tRNS", struct.pack(">H", 37)))
    png_kind("kinds_rgb_trns.png", 16, 16, 8, 2, lambda x, y: (x, y, 30),
             png_chunk(b"tRNS", struct.pack(">HHH", 5, 7, 30)))
    png_kind("kinds_interlaced.png", 23, 19, 8, 6, lambda x, y: (11 * x, 13 * y, x * y % 256, (x + y) * 6))
    png_kind("kinds_rgba16.png", 16, 16, 16, 6, lambda x, y: (4099 * x, 257 * y, 60000, 4000 * x + y))
    png_kind("kinds_grey_alpha16.png", 16, 16, 16, 4, lambda x, y: (4099 * x, 4000 * y + x))
    png_kind("kinds_rgb16_trns.png", 16, 16, 16, 2, lambda x, y: (x, 300 * y, 7), png_chunk(b"tRNS", struct.pack(">HHH", 3, 600, 7)))
    orientation = b"MM\0\x2a\0\0\0\x08\0\x01" + struct.pack(">HHII", 274, 3, 1, 6 << 16) + bytes(4)
    png_kind("kinds_exif.png", 16, 8, 8, 2, lambda x, y: (16 * x, 32 * y, 0), png_chunk(b"eXIf", orientation))


def zeros_compressed(total, row=None):
    """Deflates `total` zero bytes (with a zero filter byte per row of `row` bytes) without
    holding them in memory."""
    compressor = zlib.compressobj(9)
    chunk = bytes(1 << 20)
    parts, left = [], total
    while left:
        n = min(left, len(chunk))
        parts.append(compressor.compress(chunk[:n]))
        left -= n
    parts.append(compressor.flush())
    return b"".join(parts)


def oversized_and_bombs():
    png("huge_header.png", 100000, 100000, 8, 2, zlib.compress(bytes(100)))
    side = 30000
    row = (side + 7) // 8
    png("bomb.png", side, side, 1, 0, zeros_compressed((row + 1) * side))
    # Just inside the pixel limit: a real decode, but one that takes seconds (the decoder time limit).
    slow = 16384
    png("slow.png", slow, slow, 1, 0, zeros_compressed((slow // 8 + 1) * slow))
    ifd = [
        (256, 4, [side]), (257, 4, [side]), (258, 3, [1]), (259, 3, [8]), (262, 3, [1]),
        (273, 4, [("data", 0)]), (277, 3, [1]), (278, 4, [side]), (279, 4, [0]),
    ]
    strip = zeros_compressed(row * side)
    ifd[-1] = (279, 4, [len(strip)])
    Tiff().write("bomb.tif", [ifd], [strip])


cursor_from_icon()
metafile()
enhanced_metafile()
dngs()
oversized_and_bombs()
png_kinds()
