#!/usr/bin/env python3
"""Scores a scan of a set whose true copies are known: how far the groups, and the auto-check, can be trusted.

Usage: bench/score_library.py SET [--json FILE | --cli PATH] [--auto-check RULE] [--cache-dir DIR]
                              [--save-json FILE] [--examples N] [-- EXTRA CLI OPTIONS...]

SET is a folder written by bench/make_library_set.py (truth in SET/manifest.tsv, pictures in SET/pictures/)
or any folder of pictures named as tests/data/nearduplicates is: the part of a name before the first "_"
(or the extension) is the picture, the rest the kind of copy, and kinds starting with "mirror" are mirrored.

Without --json the script runs `pelorix-cli --json --auto-check RULE` itself (default build/src/pelorix-cli,
rule 3) with fresh default settings (a temporary XDG_CONFIG_HOME) and no signature cache, or the cache in
--cache-dir (used as XDG_CACHE_HOME) to make repeated runs quicker; options after "--" go to the CLI as they
are (--similarity 90, --flip-horizontal ...). With --json it reads a saved output instead.

Figures: groups and grouped files; precision over all pairs (of all pairs of files that share a group, the
share of true copies); pair recall (of all pairs of true copies, the share found in one group); file recall
(of the files that have a true copy, the share grouped with at least one of them); the same without mirrored
copies (which only the flip variants find); precision again with the pairs the JSON labels as two shots of one
series (both flagged "series" in one group) counted as allowed, not false, and how many pairs are so labelled;
the pictures whose every file the auto-check marked (nothing of
them would be left after acting on the checked files); and how the near but distinct pairs ended up.
"""
import argparse
import collections
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class File:
    def __init__(self, path, pid, kind, category, relation):
        self.path, self.pid, self.kind, self.category, self.relation = path, pid, kind, category, relation
        self.mirrored = kind.startswith("mirror")


def read_truth(folder):
    """The set's files by path relative to the folder, and the folder the scan goes to."""
    manifest = os.path.join(folder, "manifest.tsv")
    files = {}
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as f:
            next(f)
            for line in f:
                path, pid, kind, category, relation = line.rstrip("\n").split("\t")
                files[path] = File(path, pid, kind, category, relation)
        return files, os.path.join(folder, "pictures")
    for name in sorted(os.listdir(folder)):
        stem = os.path.splitext(name)[0]
        pid, _, kind = stem.partition("_")
        if kind == "copy":  # src1_copy.png, src1_copy.webp: the format is the kind
            kind = os.path.splitext(name)[1][1:]
        files[name] = File(name, pid, kind or "original", "-", "-")
    return files, folder


def run_cli(cli, scan_folder, rule, cache_dir, extra):
    with tempfile.TemporaryDirectory(prefix="pelorix-score-") as home:
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"))
        argv = [cli, "--json", "--auto-check", rule]
        if cache_dir:
            env["XDG_CACHE_HOME"] = cache_dir
        else:
            env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
            argv.append("--no-cache")
        argv += extra + [scan_folder]
        started = time.time()
        done = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        elapsed = time.time() - started
    if done.returncode not in (0, 4):
        sys.exit("%s failed (%d): %s" % (" ".join(argv), done.returncode, done.stderr.strip()[-2000:]))
    return done.stdout, elapsed, " ".join(argv[1:])


def pairs_of(paths):
    return {tuple(sorted(p)) for p in itertools.combinations(paths, 2)}


def share(part, whole):
    return "%d / %d = %.2f %%" % (part, whole, 100.0 * part / whole) if whole else "%d / 0" % part


class Score:
    def __init__(self, files, result, folder):
        self.files = files
        self.groups = []
        self.checked = set()
        self.series = set()
        unknown = []
        for group in result["groups"]:
            members = []
            for m in group["members"]:
                rel = os.path.relpath(m["path"], folder)
                if rel not in files:
                    unknown.append(rel)
                    continue
                members.append(rel)
                if m.get("checkState", 0):
                    self.checked.add(rel)
                if m.get("series", False):
                    self.series.add(rel)
            self.groups.append(members)
        self.unknown = unknown
        self.failed = len(result.get("corrupt", [])) + len(result.get("unreadable", []))
        self.found = set()
        self.partners = collections.defaultdict(set)
        for members in self.groups:
            self.found |= pairs_of(members)
            for a in members:
                self.partners[a].update(b for b in members if b != a)
        by_id = collections.defaultdict(list)
        for path, f in files.items():
            by_id[f.pid].append(path)
        self.by_id = by_id

    def same(self, pair):
        return self.files[pair[0]].pid == self.files[pair[1]].pid

    def figures(self, keep):
        """Precision, pair recall and file recall over the files that keep() lets through."""
        found = [p for p in self.found if keep(p[0]) and keep(p[1])]
        truth = set()
        for paths in self.by_id.values():
            truth |= pairs_of([p for p in paths if keep(p)])
        copies = [p for paths in self.by_id.values() for p in paths if keep(p) and sum(keep(q) for q in paths) > 1]
        grouped = [p for p in copies if any(self.files[q].pid == self.files[p].pid and keep(q) for q in self.partners[p])]
        return (share(sum(self.same(p) for p in found), len(found)), share(len(truth & self.found), len(truth)),
                share(len(grouped), len(copies)))

    def report(self, examples, out):
        grouped = {p for members in self.groups for p in members}
        out.append("files %d, pictures %d, files that failed %d, paths not in the truth %d" % (
            len(self.files), len(self.by_id), self.failed, len(self.unknown)))
        out.append("groups %d, grouped files %d, pairs in groups %d" % (len(self.groups), len(grouped), len(self.found)))
        for title, keep in (("all files", lambda p: True), ("without mirrored copies", lambda p: not self.files[p].mirrored)):
            precision, pair_recall, file_recall = self.figures(keep)
            out.append("%s: precision %s; pair recall %s; file recall %s" % (title, precision, pair_recall, file_recall))
        self.report_series(out)
        self.report_kinds(out)
        self.report_false(examples, out)
        self.report_lost(examples, out)
        self.report_near(examples, out)

    def report_series(self, out):
        """Precision two ways: every pair of two pictures false, or a pair the output labels as two shots of one
        series (both files flagged "series" in one group) allowed, as a series may be grouped when so labelled."""
        labelled = {p for p in self.found if p[0] in self.series and p[1] in self.series}
        right = sum(self.same(p) for p in self.found)
        allowed = sum(1 for p in labelled if not self.same(p))
        out.append("precision, every pair of two distinct pictures false: %s" % share(right, len(self.found)))
        out.append("precision, pairs labelled as shots of one series allowed: %s" % share(right + allowed, len(self.found)))
        bursts = sum(1 for a, b in labelled if self.files[a].relation == self.files[b].relation != "-")
        out.append("  pairs labelled as shots of one series %d: %d of them two shots of one burst, %d true copies, "
                   "%d other pairs" % (len(labelled), bursts, len(labelled) - allowed, allowed - bursts))
        unlabelled = sorted(p for p in self.found if p not in labelled and not self.same(p)
                            and self.files[p[0]].category == self.files[p[1]].category == "burst")
        out.append("  pairs of burst shots grouped but not labelled as a series: %d%s" % (
            len(unlabelled), ("  e.g. " + ", ".join("%s %s" % p for p in unlabelled[:3])) if unlabelled else ""))

    def report_kinds(self, out):
        """For each kind of copy: the share grouped with another file of its picture."""
        counts = collections.defaultdict(lambda: [0, 0])
        for paths in self.by_id.values():
            if len(paths) < 2:
                continue
            for p in paths:
                f = self.files[p]
                counts[f.kind][1] += 1
                counts[f.kind][0] += any(self.files[q].pid == f.pid for q in self.partners[p])
        out.append("files grouped with a copy of their own, by kind: " + ", ".join(
            "%s %d/%d" % (k, c[0], c[1]) for k, c in sorted(counts.items())))

    def report_false(self, examples, out):
        false = sorted(p for p in self.found if not self.same(p))
        if not false:
            out.append("false pairs: none")
            return
        cats = collections.Counter(" + ".join(sorted((self.files[a].category, self.files[b].category))) for a, b in false)
        out.append("false pairs %d, by category: %s" % (len(false), ", ".join("%s %d" % c for c in cats.most_common())))
        mixed = sorted((m for m in self.groups if len({self.files[p].pid for p in m}) > 1), key=len, reverse=True)
        out.append("groups holding more than one picture: %d of %d" % (len(mixed), len(self.groups)))
        for m in mixed[:examples]:
            cats = collections.Counter(self.files[p].category for p in m)
            out.append("  e.g. %d files of %d pictures (%s), first %s" % (
                len(m), len({self.files[p].pid for p in m}), ", ".join("%s %d" % c for c in cats.most_common()), ", ".join(m[:3])))

    def report_lost(self, examples, out):
        """Pictures whose every file is checked: acting on the checked files leaves nothing of them."""
        lost = sorted(pid for pid, paths in self.by_id.items() if all(p in self.checked for p in paths))
        out.append("checked files %d; pictures left with no file: %d" % (len(self.checked), len(lost)))
        if not lost:
            return
        cats = collections.Counter(self.files[self.by_id[pid][0]].category for pid in lost)
        with_copies = sum(len(self.by_id[pid]) > 1 for pid in lost)
        out.append("  %d of them with copies; by category: %s" % (with_copies, ", ".join("%s %d" % c for c in cats.most_common())))
        for pid in lost[:examples]:
            path = self.by_id[pid][0]
            others = sorted({self.files[q].pid for p in self.by_id[pid] for q in self.partners[p]} - {pid})
            out.append("  e.g. %s (%s, %d file(s)), grouped with %s" % (pid, path, len(self.by_id[pid]), ", ".join(others[:4])))

    def report_near(self, examples, out):
        pairs = collections.defaultdict(list)
        for path, f in self.files.items():
            if f.relation != "-":
                pairs[f.relation].append(path)
        if not pairs:
            return
        out.append("near but distinct pairs (grouped / with one side checked / of all):")
        for kind in sorted({r.rstrip("0123456789") for r in pairs}):
            rels = sorted(r for r in pairs if r.rstrip("0123456789") == kind)
            together = [r for r in rels if tuple(sorted(pairs[r])) in self.found]
            one_checked = [r for r in together if any(p in self.checked for p in pairs[r])]
            out.append("  %s: %d / %d / %d%s" % (kind, len(together), len(one_checked), len(rels),
                                                ("  e.g. " + ", ".join(together[:examples])) if together else ""))


def main():
    argv = sys.argv[1:]
    extra = []
    if "--" in argv:
        extra = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("set")
    parser.add_argument("--json", help="read this saved `pelorix-cli --json` output instead of scanning")
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "src", "pelorix-cli"))
    parser.add_argument("--auto-check", default="3", help="auto-check rule passed to the CLI (default 3)")
    parser.add_argument("--cache-dir", help="signature cache folder (XDG_CACHE_HOME) instead of no cache")
    parser.add_argument("--save-json", help="also write the CLI's output to this file")
    parser.add_argument("--examples", type=int, default=5)
    args = parser.parse_args(argv)
    folder = os.path.realpath(args.set)
    files, scan_folder = read_truth(folder)
    out = []
    if args.json:
        with open(args.json, encoding="utf-8") as f:
            text = f.read()
        out.append("read %s" % args.json)
    else:
        text, elapsed, command = run_cli(args.cli, scan_folder, args.auto_check, args.cache_dir, extra)
        out.append("scan: pelorix-cli %s  (%.1f s)" % (command, elapsed))
        if args.save_json:
            with open(args.save_json, "w", encoding="utf-8") as f:
                f.write(text)
    Score(files, json.loads(text), folder).report(args.examples, out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
