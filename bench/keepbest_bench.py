#!/usr/bin/python3
"""How often auto-check keeps the original of a photo that has copies: "Smaller dimensions or smaller file sizes
if dimensions are equal" (rule 3) against "Keep the best copy" with each shipped preset.

Usage: bench/keepbest_bench.py [OUT [CLI]]   (default /tmp/pelorix-keepbest, build/src/pelorix-cli)

Writes OUT/photos/: 115 seeded photo-like originals (100 JPEG at quality 92 with camera EXIF, 15 HEIC), each
with two or three copies made the way people make them: a frame added (a larger canvas), a BMP conversion,
a mirrored copy, a recompression at quality 70, a copy resized to 50 %, and for the HEIC originals a JPEG
conversion at quality 95 (larger than the HEIC). Originals are dated a year back, copies today. Then runs
pelorix-cli --json --flip-horizontal (the mirrored copies are found only with the flip variant) with a fresh
settings folder and counts, per rule, the groups whose original stays unchecked.
Needs Debian's ImageMagick (/usr/bin/convert, with HEIC) and exiftool.
"""
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

IM = "/usr/bin/convert"
EXIFTOOL = "/usr/bin/exiftool"
ORIGINALS = 115
HEIC_ORIGINALS = 15
KINDS = ["frame", "bmp", "mirror", "q70", "half"]
YEAR = 365 * 86400


def run(*arguments):
    subprocess.run(arguments, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_group(out, n):
    rng = random.Random(n)
    heic = n < HEIC_ORIGINALS
    w, h = rng.choice([(800, 600), (640, 480), (600, 800), (768, 512)])
    base = os.path.join(out, "IMG_%04d" % n)
    source = base + "_source.ppm"
    run(IM, "-seed", str(n * 13 + 1), "-size", "%dx%d" % (w, h), "plasma:fractal", "-blur", "0x1.5",
        "-modulate", "100,%d" % rng.randint(80, 140), source)
    original = base + (".heic" if heic else ".jpg")
    run(IM, source, "-quality", "92", original)
    os.remove(source)
    tags = ["-Make=Quarnel", "-Model=Cam %d" % (n % 4), "-DateTimeOriginal=2024:%02d:%02d 10:%02d:00"
            % (1 + n % 12, 1 + n % 28, n % 60)]
    if n % 3 == 0:
        tags += ["-GPSLatitude=%.4f" % (45 + rng.random()), "-GPSLatitudeRef=N", "-GPSLongitude=%.4f"
                 % (7 + rng.random()), "-GPSLongitudeRef=E"]
    if not heic:
        run(EXIFTOOL, "-q", "-overwrite_original", *tags, original)
    kinds = rng.sample(KINDS, 3 if n % 4 == 0 else 2)
    if heic:
        kinds = ["jpeg"] + kinds[:1]
    copies = []
    for kind in kinds:
        arguments = {"frame": ["-bordercolor", rng.choice(["white", "black"]), "-border",
                               str(rng.randint(16, 48)), "-quality", "92"],
                     "mirror": ["-flop", "-quality", "92"], "q70": ["-quality", "70"],
                     "half": ["-resize", "50%", "-quality", "92"], "bmp": [], "jpeg": ["-quality", "95"]}[kind]
        suffix = {"bmp": ".bmp", "jpeg": ".jpg"}.get(kind, ".jpg")
        name = {"frame": " framed", "mirror": "_flipped", "q70": "_web", "half": "_small", "bmp": "", "jpeg": ""}[kind]
        target = base + name + suffix
        run(IM, original, *arguments, target)
        copies.append(target)
    old = time.time() - YEAR
    os.utime(original, (old, old))
    return original, copies


def originals_kept(groups, originals):
    kept = checked = alone = 0
    for group in groups:
        members = {m["path"]: m for m in group["members"]}
        for path in originals & members.keys():
            if members[path]["checkState"] == 0:
                kept += 1
                alone += all(m["checkState"] != 0 for p, m in members.items() if p != path)
            else:
                checked += 1
    return kept, checked, alone


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/pelorix-keepbest"
    cli = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "build", "src",
                                                              "pelorix-cli")
    photos = os.path.join(out, "photos")
    shutil.rmtree(photos, ignore_errors=True)
    os.makedirs(photos)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        made = list(pool.map(lambda n: make_group(photos, n), range(ORIGINALS)))
    originals = {os.path.abspath(o) for o, _ in made}
    copies = sum(len(c) for _, c in made)
    print("%d originals, %d copies in %s" % (len(originals), copies, photos))
    config = tempfile.mkdtemp(prefix="pelorix-keepbest-config-")
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    runs = [("rule 3", ["--auto-check", "3"])] + [
        ("best, " + preset, ["--auto-check", "best", "--keep", preset])
        for preset in ["Originals first", "Largest pictures", "Smallest files"]]
    for label, arguments in runs:
        result = subprocess.run([cli, "--json", "--no-cache", "--flip-horizontal", *arguments, photos],
                                env=env, check=True, capture_output=True)
        groups = json.loads(result.stdout)["groups"]
        kept, checked, alone = originals_kept(groups, originals)
        grouped = kept + checked
        print("%-26s %3d groups, originals grouped %3d: kept %3d (the only file kept in %3d), checked %3d"
              % (label, len(groups), grouped, kept, alone, checked))
        if label == "best, Originals first":
            lost = [g for g in groups for m in g["members"]
                    if m["path"] in originals and m["checkState"] != 0]
            for group in lost[:5]:
                print("    checked original in group %d: %s" % (group["number"], group["keep"]["reason"].replace("\n", " | ")))
    shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
