#!/usr/bin/python3
"""Writes a library-like picture set with its ground truth, to see how far a scan can be trusted.

Usage: bench/make_library_set.py [OUT [JOBS]]   (default /tmp/pelorix-library, JOBS = number of processors)

Plain python3 (no extra packages); the pictures are drawn by Debian's ImageMagick (/usr/bin/convert) and
tagged by exiftool (libimage-exiftool-perl). Text comes from Debian's own files: the licence texts in
/usr/share/common-licenses, the Python 3.11 library sources and dpkg's file lists; the font is DejaVu.
Everything is seeded, so two runs give the same pictures.

OUT/pictures/ holds about 3,800 files:
- about 1,900 distinct low-detail pictures (skies and gradients, out-of-focus backgrounds, low-contrast
  landscapes, night shots, scanned text pages, screenshots of one program), 800 distinct detailed ones and
  ten distinct pictures that carry the same added white frame;
- 300 originals (250 detailed, 50 low-detail) with one to three true copies each: resized to 50 % or 25 %,
  JPEG quality 60, PNG / WebP / BMP / TIFF, brighter or darker by 15 %, grey, turned by 90 / 180 / 270,
  a white or black border, pixels turned back with an EXIF Orientation that displays them as before, and in
  a few groups a mirrored copy (found only with the flip variants on);
- near but distinct pairs: 50 bursts (same scene with a small change, DateTimeOriginal one or two seconds
  apart, same camera), 30 pairs from a camera moved by about 5 %, 30 pairs of crops that overlap by half.

OUT/manifest.tsv: path (relative to OUT), picture id (files with one id are true copies), kind, category,
relation (the pair id of a near-distinct pair, else "-").
"""
import colorsys
import concurrent.futures
import glob
import math
import os
import random
import shutil
import subprocess
import sys
import textwrap
import time

IM = "/usr/bin/convert"
EXIFTOOL = "/usr/bin/exiftool"
SIZES = [(800, 600), (640, 480), (600, 800), (720, 480), (800, 450), (480, 640), (700, 525), (512, 512),
         (768, 512), (450, 800), (600, 400), (800, 533)]
LOW_DETAIL = [("sky", 450), ("defocus", 330), ("landscape", 330), ("night", 290), ("text", 250), ("screen", 250)]
DETAILED = 800
COPY_GROUPS_DETAILED = 250
COPY_GROUPS_LOW = 50
MIRROR_GROUPS = 15
FRAMED = 10
BURSTS = 50
MOVED = 30
CROPS = 30
COPY_KINDS = ["half", "quarter", "q60", "png", "webp", "bmp", "tiff", "brighter", "darker", "grey", "rot90",
              "rot180", "rot270", "whiteborder", "blackborder", "exif"]


def rgb(r, g, b):
    return "rgb(%d,%d,%d)" % (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, max(0.0, min(1.0, s)), max(0.0, min(1.0, v)))
    return rgb(round(r * 255), round(g * 255), round(b * 255))


def noise(rng, low, high):
    return ["-seed", str(rng.randrange(1 << 30)), "-attenuate", "%.2f" % rng.uniform(low, high), "+noise", "Gaussian"]


def sky_colours(rng):
    style = rng.randrange(5)
    if style == 0:  # clear day
        h = rng.uniform(195, 235)
        return hsv(h, rng.uniform(0.1, 0.35), rng.uniform(0.85, 1)), hsv(h + rng.uniform(-8, 8), rng.uniform(0.5, 0.9), rng.uniform(0.5, 0.85))
    if style == 1:  # sunset
        return hsv(rng.uniform(10, 45), rng.uniform(0.5, 0.9), rng.uniform(0.8, 1)), hsv(rng.uniform(250, 320), rng.uniform(0.3, 0.7), rng.uniform(0.3, 0.6))
    if style == 2:  # overcast
        v = rng.uniform(0.5, 0.9)
        h = rng.uniform(0, 360)
        return hsv(h, rng.uniform(0, 0.08), v), hsv(h, rng.uniform(0, 0.08), v - rng.uniform(0.1, 0.3))
    h = rng.uniform(0, 360)  # any colour, as in a designed gradient
    return hsv(h, rng.uniform(0.2, 1), rng.uniform(0.3, 1)), hsv(h + rng.uniform(20, 180), rng.uniform(0.2, 1), rng.uniform(0.2, 1))


def curve(rng):
    kind = rng.randrange(3)
    if kind == 0:
        return ["-gamma", "%.2f" % rng.uniform(0.55, 1.8)]
    if kind == 1:
        return ["-sigmoidal-contrast", "%.1fx%d%%" % (rng.uniform(2, 8), rng.randrange(25, 76))]
    return []


def gen_sky(rng, w, h):
    c1, c2 = sky_colours(rng)
    style = rng.randrange(4)
    if style == 0:
        base = ["-size", "%dx%d" % (w, h), "-define", "gradient:angle=%d" % rng.randrange(0, 360), "gradient:%s-%s" % (c1, c2)]
    elif style == 1:
        base = ["-size", "%dx%d" % (w, h), "-define", "gradient:center=%d,%d" % (rng.randrange(-w // 4, w + w // 4), rng.randrange(-h // 4, h + h // 4)),
                "-define", "gradient:radii=%d,%d" % (rng.randrange(w // 3, w * 2), rng.randrange(h // 3, h * 2)), "radial-gradient:%s-%s" % (c1, c2)]
    else:  # a few colour points blended smoothly, drawn small and enlarged
        sw, sh = max(8, w // 10), max(8, h // 10)
        pts = []
        for i in range(rng.randrange(3, 6)):
            pts.append("%d,%d %s" % (rng.randrange(sw), rng.randrange(sh), c1 if i == 0 else c2 if i == 1 else sky_colours(rng)[rng.randrange(2)]))
        base = ["-size", "%dx%d" % (sw, sh), "xc:", "-sparse-color", "Shepards" if style == 2 else "Inverse", " ".join(pts), "-resize", "%dx%d!" % (w, h)]
    clouds = []
    if rng.random() < 0.35:  # faint clouds: seeded plasma drawn small, enlarged and blended in
        clouds = ["(", "-seed", str(rng.randrange(1 << 30)), "-size", "%dx%d" % (w // 16, h // 16), "plasma:white-grey70", "-resize", "%dx%d!" % (w, h), ")",
                  "-compose", "blend", "-define", "compose:args=%d" % rng.randrange(8, 30), "-composite"]
    return base + curve(rng) + clouds + noise(rng, 0.05, 0.5)


def gen_defocus(rng, w, h):
    sw, sh = w // 4, h // 4
    c1, c2 = sky_colours(rng)
    cmd = ["-size", "%dx%d" % (sw, sh), "-define", "gradient:angle=%d" % rng.randrange(360), "gradient:%s-%s" % (c1, c2)]
    if rng.random() < 0.5:
        cmd += ["(", "-seed", str(rng.randrange(1 << 30)), "-size", "%dx%d" % (sw, sh), "plasma:fractal", ")", "-compose", "blend",
                "-define", "compose:args=%d" % rng.randrange(20, 70), "-composite"]
    hue = rng.uniform(0, 360)
    for _ in range(rng.randrange(0, 40)):  # bokeh discs
        x, y, r = rng.randrange(sw), rng.randrange(sh), rng.randrange(2, max(3, sw // 8))
        cmd += ["-fill", hsv(hue + rng.uniform(-40, 40), rng.uniform(0.2, 0.9), rng.uniform(0.4, 1)).replace("rgb", "rgba").replace(")", ",%.2f)" % rng.uniform(0.2, 0.7)),
                "-draw", "circle %d,%d %d,%d" % (x, y, x + r, y)]
    return cmd + ["-blur", "0x%.1f" % rng.uniform(1.5, 10), "-resize", "%dx%d!" % (w, h)] + noise(rng, 0.05, 0.4)


def hill(rng, w, h, base):
    pts = []
    waves = [(rng.uniform(2, 40) * h / 600, rng.uniform(0.5, 4), rng.uniform(0, 6.3)) for _ in range(3)]
    for i in range(41):
        x = w * i / 40
        y = base + sum(a * math.sin(2 * math.pi * f * x / w + p) for a, f, p in waves)
        pts.append("%d,%d" % (x, y))
    return "polygon " + " ".join(pts) + " %d,%d 0,%d" % (w, h, h)


def gen_landscape(rng, w, h):
    top, bottom = sky_colours(rng)
    cmd = ["-size", "%dx%d" % (w, h), "gradient:%s-%s" % (top, bottom)]
    hue, sat = rng.uniform(40, 160), rng.uniform(0.1, 0.5)
    layers = rng.randrange(2, 5)
    for i in range(layers):
        base = h * (0.35 + 0.5 * (i + rng.uniform(0.2, 0.8)) / layers)
        cmd += ["-fill", hsv(hue + rng.uniform(-15, 15), sat, rng.uniform(0.3, 0.75) - 0.05 * i), "-draw", hill(rng, w, h, base)]
    lo = rng.randrange(15, 35)
    return cmd + ["-blur", "0x%.1f" % rng.uniform(0.5, 3), "+level", "%d%%,%d%%" % (lo, lo + rng.randrange(25, 50))] + noise(rng, 0.1, 0.5)


def gen_night(rng, w, h):
    cmd = ["-size", "%dx%d" % (w, h), "gradient:%s-%s" % (hsv(rng.uniform(200, 260), rng.uniform(0.2, 0.8), rng.uniform(0.15, 0.5)), hsv(rng.uniform(0, 360), rng.uniform(0, 0.5), rng.uniform(0.0, 0.2)))]
    if rng.random() < 0.6:
        cmd += ["-fill", "rgb(4,4,6)", "-draw", hill(rng, w, h, h * rng.uniform(0.55, 0.85))]
    for _ in range(rng.randrange(0, 40)):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.randrange(1, 5)
        cmd += ["-fill", hsv(rng.uniform(20, 60), rng.uniform(0, 0.8), 1), "-draw", "circle %d,%d %d,%d" % (x, y, x + r, y)]
    return cmd + ["-blur", "0x%.1f" % rng.uniform(0.8, 3)] + noise(rng, 0.4, 1.2) + ["-evaluate", "multiply", "%.2f" % rng.uniform(0.12, 0.4)]


def text_chunks():
    """Pages of distinct text from Debian's licence texts and Python library sources."""
    lines = []
    for path in sorted(glob.glob("/usr/share/common-licenses/*")) + sorted(glob.glob("/usr/lib/python3.11/*.py")):
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                lines += [l.rstrip().expandtabs(4)[:90] for l in f]
    pages, seen, i = [], set(), 0
    while i + 48 < len(lines):
        page = "\n".join(lines[i:i + 48])
        i += 48
        if len(page.strip()) > 800 and page not in seen:
            seen.add(page)
            pages.append(page)
    return pages


def gen_text(rng, w, h, page):
    white = rng.randrange(225, 252)
    paper = rgb(white, white - rng.randrange(0, 4), white - rng.randrange(0, 12))
    font = rng.choice(["DejaVu-Serif", "DejaVu-Sans", "DejaVu-Sans-Mono", "DejaVu-Serif-Condensed"])
    w, h = (600, 800) if rng.random() < 0.8 else (560, 780)
    m, size = rng.randrange(30, 60), rng.randrange(9, 13)
    lines = []
    for line in page.split("\n"):
        lines += textwrap.wrap(line, int((w - 2 * m) / (size * 0.62))) or [""]
    text = "\n".join(lines[:int((h - 2 * m) / (size * 1.25))]).replace("%", "%%")
    return ["-size", "%dx%d" % (w, h), "xc:" + paper, "-fill", rgb(*(rng.randrange(10, 70),) * 3), "-font", font, "-pointsize", str(size),
            "-annotate", "+%d+%d" % (m, m + size), text, "-background", paper, "-rotate", "%.2f" % rng.uniform(-1.2, 1.2),
            "-gravity", "center", "-extent", "%dx%d" % (w, h), "-gravity", "northwest", "-blur", "0x%.1f" % rng.uniform(0.3, 1.0)] + noise(rng, 0.1, 0.5)


def dpkg_names():
    names = []
    for pkg in ["coreutils", "bash", "dpkg", "util-linux", "findutils", "grep", "sed", "tar", "base-files", "perl-base", "libc-bin"]:
        path = "/var/lib/dpkg/info/%s.list" % pkg
        if os.path.exists(path):
            with open(path) as f:
                names += [l.strip() for l in f if l.strip() not in ("/.", "")]
    return names or ["/usr/bin/file%d" % i for i in range(2000)]


def gen_screen(rng, w, h, names):
    """A window of one file-manager-like program: the same frame, a different folder listing."""
    w, h = 800, 600
    cmd = ["-size", "%dx%d" % (w, h), "xc:rgb(246,245,244)", "-fill", "rgb(53,132,228)", "-draw", "rectangle 0,0 %d,28" % w,
           "-fill", "rgb(235,235,235)", "-draw", "rectangle 0,29 %d,52" % w, "-fill", "rgb(228,228,228)", "-draw", "rectangle 0,53 170,%d" % (h - 22),
           "-fill", "rgb(222,222,222)", "-draw", "rectangle 0,%d %d,%d" % (h - 22, w, h), "-font", "DejaVu-Sans", "-pointsize", "12",
           "-fill", "white", "-annotate", "+10+19", "Files", "-fill", "rgb(40,40,40)"]
    for i, item in enumerate(["File", "Edit", "View", "Go", "Tools", "Help"]):
        cmd += ["-annotate", "+%d+46" % (10 + 50 * i), item]
    for i, item in enumerate(["Home", "Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos", "Trash"]):
        cmd += ["-annotate", "+14+%d" % (80 + 24 * i), item]
    start = rng.randrange(len(names) - 30)
    folder = os.path.dirname(names[start + 1]).replace("%", "%%")
    cmd += ["-annotate", "+180+72", folder or "/"]
    sel = rng.randrange(-5, 25)
    for i in range(25):
        y = 92 + 19 * i
        if i == sel:
            cmd += ["-fill", "rgb(190,215,245)", "-draw", "rectangle 172,%d %d,%d" % (y - 14, w, y + 5), "-fill", "rgb(40,40,40)"]
        name = names[start + i].replace("%", "%%")
        cmd += ["-annotate", "+180+%d" % y, os.path.basename(name) or name, "-annotate", "+640+%d" % y, "%d kB" % rng.randrange(1, 900)]
    return cmd + ["-annotate", "+10+%d" % (h - 6), "%d items" % rng.randrange(25, 400)]


def shapes(rng, w, h, count):
    cmd = []
    for _ in range(count):
        x, y = rng.randrange(w), rng.randrange(h)
        cmd += ["-fill", hsv(rng.uniform(0, 360), rng.uniform(0.3, 1), rng.uniform(0.2, 1))]
        kind = rng.randrange(3)
        if kind == 0:
            cmd += ["-draw", "circle %d,%d %d,%d" % (x, y, x + rng.randrange(5, w // 6), y)]
        elif kind == 1:
            cmd += ["-draw", "rectangle %d,%d %d,%d" % (x, y, x + rng.randrange(5, w // 4), y + rng.randrange(5, h // 4))]
        else:
            cmd += ["-draw", "polygon " + " ".join("%d,%d" % (x + rng.randrange(-w // 6, w // 6), y + rng.randrange(-h // 6, h // 6)) for _ in range(3))]
    return cmd


def gen_detailed(rng, w, h):
    seed = str(rng.randrange(1 << 30))
    if rng.random() < 0.5:
        # drawn at half size and enlarged: a quarter of the work, and the enlargement softens it as a lens would
        cmd = ["-seed", seed, "-size", "%dx%d" % (w // 2, h // 2), "plasma:fractal", "-resize", "%dx%d!" % (w, h)]
    else:
        c1, c2 = sky_colours(rng)
        cmd = ["-size", "%dx%d" % (w, h), "-define", "gradient:angle=%d" % rng.randrange(360), "gradient:%s-%s" % (c1, c2)]
    return cmd + shapes(rng, w, h, rng.randrange(5, 40)) + noise(rng, 0.1, 0.6)


LOW_GENERATORS = {"sky": gen_sky, "defocus": gen_defocus, "landscape": gen_landscape, "night": gen_night}


class SetBuilder:
    def __init__(self, out):
        self.out = out
        self.rng = random.Random(20240611)
        self.jobs = []  # each job: a list of argv lists run in order
        self.rows = []  # manifest rows
        self.serial = 0
        self.pages = text_chunks()
        self.names = dpkg_names()
        os.makedirs(os.path.join(out, "work"), exist_ok=True)

    def new_id(self, category):
        self.serial += 1
        return "%s%05d" % (category[0].upper(), self.serial)

    def add(self, path, pid, kind, category, relation="-"):
        self.rows.append((path, pid, kind, category, relation))
        os.makedirs(os.path.dirname(os.path.join(self.out, path)), exist_ok=True)
        return os.path.join(self.out, path)

    def draw(self, category, rng):
        w, h = rng.choice(SIZES)
        if category == "text":
            self.page_index += 1
            return gen_text(rng, w, h, self.pages[(self.page_index * 11) % len(self.pages)])
        if category == "screen":
            return gen_screen(rng, w, h, self.names)
        if category == "detailed":
            return gen_detailed(rng, w, h)
        return LOW_GENERATORS[category](rng, w, h)

    def original(self, category, folder, copies=()):
        rng = random.Random(self.rng.randrange(1 << 62))
        pid = self.new_id(category)
        ext = "png" if category == "screen" else "jpg"
        path = self.add("pictures/%s/%s.%s" % (folder, pid.lower(), ext), pid, "original", category)
        job = [[IM] + self.draw(category, rng) + ["-quality", str(rng.randrange(85, 96)), path]]
        for n, kind in enumerate(copies):
            job += self.copy(path, pid, kind, category, n, rng)
        self.jobs.append(job)

    def copy(self, src, pid, kind, category, n, rng):
        ext = {"png": "png", "webp": "webp", "bmp": "bmp", "tiff": "tif"}.get(kind, "jpg")
        folder = ["backup", "exports", "phone", "old"][n % 4]
        dst = self.add("pictures/%s/%s_%s.%s" % (folder, pid.lower(), kind, ext), pid, kind, category)
        ops = {"half": ["-resize", "50%"], "quarter": ["-resize", "25%"], "q60": ["-quality", "60"], "png": [], "webp": ["-quality", "85"],
               "bmp": [], "tiff": ["-compress", "lzw"], "brighter": ["-modulate", "115"], "darker": ["-modulate", "85"],
               "grey": ["-colorspace", "Gray"], "rot90": ["-rotate", "90"], "rot180": ["-rotate", "180"], "rot270": ["-rotate", "270"],
               "whiteborder": ["-bordercolor", "white", "-border", "%d%%" % rng.randrange(5, 11)],
               "blackborder": ["-bordercolor", "black", "-border", "%d%%" % rng.randrange(5, 11)], "mirror": ["-flop"]}
        if kind == "exif":  # stored turned back; the Orientation tag turns it the right way up again
            orient, turn = rng.choice([(6, "270"), (8, "90"), (3, "180")])
            return [[IM, src, "-rotate", turn, "-quality", "92", dst],
                    [EXIFTOOL, "-q", "-overwrite_original", "-n", "-Orientation=%d" % orient, dst]]
        quality = [] if kind == "q60" else ["-quality", "92"]
        return [[IM, src] + ops[kind] + quality + [dst]]

    def build(self):
        self.page_index = 0
        for category, count in LOW_DETAIL:
            for i in range(count):
                self.original(category, "%s/%02d" % (category, i // 100))
        for i in range(DETAILED):
            self.original("detailed", "photos/%02d" % (i // 100))
        self.copy_groups()
        self.framed()
        self.near_pairs()

    def copy_groups(self):
        low = [c for c, _ in LOW_DETAIL if c != "text"] * 10
        for g in range(COPY_GROUPS_DETAILED + COPY_GROUPS_LOW):
            category = "detailed" if g < COPY_GROUPS_DETAILED else low[g - COPY_GROUPS_DETAILED]
            kinds = self.rng.sample(COPY_KINDS, self.rng.randrange(1, 4))
            if g % ((COPY_GROUPS_DETAILED + COPY_GROUPS_LOW) // MIRROR_GROUPS) == 7:
                kinds[-1] = "mirror"
            self.original(category, "albums/%02d" % (g // 50), kinds)

    def framed(self):
        """Distinct pictures that all carry the same white frame, as an export preset would add."""
        for i in range(FRAMED):
            rng = random.Random(self.rng.randrange(1 << 62))
            pid = self.new_id("framed")
            path = self.add("pictures/framed/%s.jpg" % pid.lower(), pid, "original", "framed")
            self.jobs.append([[IM] + gen_detailed(rng, 600, 400) + ["-bordercolor", "white", "-border", "40", "-quality", "92", path]])

    def pair_canvas(self, rng, w, h, low):
        return gen_landscape(rng, w, h) if low else gen_detailed(rng, w, h)

    def near_pairs(self):
        work = os.path.join(self.out, "work")
        for i in range(BURSTS):
            rng = random.Random(self.rng.randrange(1 << 62))
            w, h = rng.choice(SIZES)
            rel = "burst%03d" % i
            base = (gen_sky(rng, w, h) if i % 5 < 2 else gen_detailed(rng, w, h))
            x, y = rng.randrange(w // 5, 4 * w // 5), rng.randrange(h // 5, 4 * h // 5)
            r = rng.randrange(max(6, w // 40), max(8, w // 10))
            dx, dy = rng.choice([-1, 1]) * rng.randrange(w // 40, w // 15), rng.randrange(-h // 40, h // 40 + 1)
            fill = hsv(rng.uniform(0, 360), 0.6, rng.uniform(0.1, 0.9))
            stamp = 1600000000 + i * 86400 + rng.randrange(86400)
            gap = rng.choice([1, 2])
            job = []
            for shot, (cx, cy, t) in enumerate([(x, y, stamp), (x + dx, y + dy, stamp + gap)]):
                pid = self.new_id("burst")
                path = self.add("pictures/bursts/%s.jpg" % pid.lower(), pid, "burst", "burst", rel)
                job.append([IM] + base + ["-fill", fill, "-draw", "ellipse %d,%d %d,%d 0,360" % (cx, cy, r, r * 2 // 3)]
                           + noise(rng, 0.05, 0.2) + ["-quality", "92", path])
                job.append([EXIFTOOL, "-q", "-overwrite_original", "-Make=Bench", "-Model=BX-100",
                            "-DateTimeOriginal=" + time.strftime("%Y:%m:%d %H:%M:%S", time.gmtime(t)), path])
            self.jobs.append(job)
        for kind, count, grow, shift in (("moved", MOVED, 1.06, 0.05), ("crop", CROPS, 1.5, 0.5)):
            for i in range(count):
                rng = random.Random(self.rng.randrange(1 << 62))
                w, h = rng.choice(SIZES)
                rel = "%s%03d" % (kind, i)
                canvas = os.path.join(work, rel + ".png")
                cw, ch = int(w * grow) + 2, int(h * (1.06 if kind == "moved" else 1.0)) + 2
                job = [[IM] + self.pair_canvas(rng, cw, ch, i % 2 == 0) + [canvas]]
                dy = rng.randrange(0, int(h * 0.02) + 1) if kind == "moved" else 0
                for n, (ox, oy) in enumerate([(0, 0), (int(w * shift), dy)]):
                    pid = self.new_id(kind)
                    path = self.add("pictures/%s/%s.jpg" % (kind, pid.lower()), pid, kind, "landscape" if i % 2 == 0 else "detailed", rel)
                    job.append([IM, canvas, "-crop", "%dx%d+%d+%d" % (w, h, ox, oy), "+repage", "-quality", "92", path])
                self.jobs.append(job)

    def write_manifest(self):
        with open(os.path.join(self.out, "manifest.tsv"), "w") as f:
            f.write("path\tid\tkind\tcategory\trelation\n")
            for row in self.rows:
                f.write("\t".join(row) + "\n")


def run_job(job):
    for argv in job:
        if argv[0] == IM:  # PNG files would otherwise carry the time they were written, and differ run to run
            argv = [IM, "-define", "png:exclude-chunks=date,time"] + argv[1:]
        done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            return "%s: %s" % (" ".join(argv[:3]) + " ... " + argv[-1], done.stderr.strip()[:300])
    return None


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/pelorix-library")
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    shutil.rmtree(out, ignore_errors=True)
    started = time.time()
    builder = SetBuilder(out)
    builder.build()
    builder.write_manifest()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for n, error in enumerate(pool.map(run_job, builder.jobs), 1):
            if error:
                failures += 1
                print(error, file=sys.stderr)
            if n % 500 == 0:
                print("%d of %d originals (%.0f s)" % (n, len(builder.jobs), time.time() - started), file=sys.stderr)
    shutil.rmtree(os.path.join(out, "work"))
    ids = {row[1] for row in builder.rows}
    print("%d files, %d distinct pictures in %s (%.0f s); manifest %s" % (len(builder.rows), len(ids), out, time.time() - started,
                                                                        os.path.join(out, "manifest.tsv")))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
