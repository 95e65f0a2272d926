#!/usr/bin/env python3
"""Builds the ISO 9660 test images with xorriso, and beside each one what
xorriso itself reports of it: IMAGE.lba (files: first sector and size) and
IMAGE.dirs (directories). Usage: make_iso_fixtures.py XORRISO OUTDIR"""

import os
import shutil
import subprocess
import sys
import tempfile


def put(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def pattern(seed, size):
    return bytes((seed * 7 + i * 13) & 0xFF for i in range(size))


def plain_tree(root):
    put(root, "SYSTEM.CNF", b"BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\n")
    put(root, "README", b"no extension\n")
    put(root, "A/B", b"inside A\n")
    put(root, "A0", b"after A\n")
    put(root, "DIR/FILE", pattern(1, 100))
    put(root, "DATAXYZ/X.BIN", pattern(2, 10))
    put(root, "LOOP/L.BIN", pattern(3, 20))
    put(root, "ZERO.BIN", b"")
    put(root, "BIG.BIN", pattern(4, 5000))
    put(root, "TAIL.BIN", pattern(5, 2048))
    os.makedirs(os.path.join(root, "EMPTY"))


def joliet_tree(root):
    put(root, "SYSTEM.CNF", b"BOOT2 = cdrom0:\\SLPS_999.01;1\r\n")
    put(root, "a long lower-case file name.txt", pattern(6, 300))
    put(root, "Mixed Case Folder/inner file.data", pattern(7, 4097))
    put(root, "Mixed Case Folder/deeper/x.y.z", pattern(8, 1))
    put(root, "another.folder/readme", b"hello\n")


def deep_tree(root, levels):
    rel = ""
    for level in range(1, levels + 1):
        rel = os.path.join(rel, "D%02d" % level)
        put(root, os.path.join(rel, "F.TXT"), b"level %d\n" % level)


def many_tree(root):
    # 4,000 files in a root directory of many sectors, 6,000 in 60 folders.
    n = 0
    for i in range(4000):
        put(root, "F%04d.BIN" % i, pattern(n, (n * 37) % 2049))
        n += 1
    for d in range(60):
        for i in range(100):
            put(root, "D%02d/G%03d.BIN" % (d, i), pattern(n, (n * 37) % 2049))
            n += 1


def xorriso_report(xorriso, image, out_base):
    common = [xorriso, "-read_fs", "ecma119", "-ecma119_map", "stripped", "-indev", image]
    lba = subprocess.run(common + ["-find", "/", "-exec", "report_lba", "--"],
                         check=True, capture_output=True, text=True).stdout
    dirs = subprocess.run(common + ["-find", "/", "-type", "d"],
                          check=True, capture_output=True, text=True).stdout
    with open(out_base + ".lba", "w") as f:
        f.write(lba)
    with open(out_base + ".dirs", "w") as f:
        f.write(dirs)


def main():
    xorriso, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    images = [
        ("iso_plain", plain_tree, ["-iso-level", "1", "--norock", "-V", "PLAIN"]),
        ("iso_jr", joliet_tree, ["-J", "-R", "-V", "JOLIET_RR"]),
        ("iso_deep", lambda r: deep_tree(r, 34), ["-D", "--norock", "-V", "DEEP"]),
        ("iso_many", many_tree, ["-iso-level", "1", "--norock", "-V", "MANY"]),
    ]
    for name, fill, flags in images:
        work = tempfile.mkdtemp(prefix="tvk_iso_")
        try:
            root = os.path.join(work, "root")
            os.makedirs(root)
            fill(root)
            image = os.path.join(outdir, name + ".iso")
            if os.path.exists(image):
                os.remove(image)
            subprocess.run([xorriso, "-as", "mkisofs", "-quiet"] + flags + ["-o", image, root],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            xorriso_report(xorriso, image, os.path.join(outdir, name))
        finally:
            shutil.rmtree(work)


if __name__ == "__main__":
    main()
