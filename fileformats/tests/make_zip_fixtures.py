#!/usr/bin/env python3
"""Makes zip archives with Python's zipfile and Info-ZIP's zip for the zip reader
tests, and for each archive NAME.zip a listing NAME.list and NAME.data.

NAME.list has one line per zipfile.infolist() member:
  name-in-hex flag_bits compress_type CRC compress_size file_size header_offset data_at
where data_at is the member's offset in NAME.data (its bytes, as zipfile reads
them), or -1 when the member is a folder or encrypted.

With --bench OUT it writes only one larger archive for the extraction benchmark.
"""
import io
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zipfile


def text_bytes(rng, size):
    words = ("texture sound memory card thread frame pixel archive guest host disc "
             "the of and to in is was quick brown fox lazy dog Tavrin Vesk").split()
    out = []
    n = 0
    while n < size:
        w = rng.choice(words) + (" " if rng.random() < 0.9 else "\n")
        out.append(w)
        n += len(w)
    return "".join(out).encode()[:size]


def random_bytes(rng, size):
    return bytes(rng.getrandbits(8) for _ in range(size))


def members(rng):
    return [
        ("readme.txt", text_bytes(rng, 40000)),
        ("textures/a.png", random_bytes(rng, 5000)),
        ("textures/sub/zeros.bin", bytes(70000)),
        ("empty.txt", b""),
        ("n" * 255, b"longest kept name"),
        ("caf\u00e9/\u00fcml\u00e4ut.txt", "unicode name".encode()),
        ("l" * 300, b"name too long to keep"),
        ("mixed.bin", text_bytes(rng, 3000) + random_bytes(rng, 3000) + bytes(3000)),
    ]


class Unseekable(io.RawIOBase):
    """A write-only stream that cannot seek, like a pipe."""

    def __init__(self):
        self.buf = bytearray()

    def writable(self):
        return True

    def write(self, b):
        self.buf += b
        return len(b)


def write_python(path, rng, compression, level=None, force_zip64=False, comment=b"", folder=True):
    with zipfile.ZipFile(path, "w", compression=compression, compresslevel=level) as zf:
        if folder:
            zf.writestr(zipfile.ZipInfo("textures/"), b"")
        for name, data in members(rng):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 2, 3, 4, 6))
            info.compress_type = compression
            if level is not None:
                info._compresslevel = level
            with zf.open(info, "w", force_zip64=force_zip64) as f:
                f.write(data)
        zf.comment = comment


def write_unseekable(path, rng):
    sink = Unseekable()
    with zipfile.ZipFile(sink, "w", compression=zipfile.ZIP_DEFLATED) as zf:
        for name, data in members(rng):
            zf.writestr(name, data)
    with open(path, "wb") as f:
        f.write(bytes(sink.buf))


def write_info_zip(out_dir, rng, name, options, tree_files, encrypted_files=(), password=None):
    path = os.path.join(out_dir, name)
    if os.path.exists(path):
        os.remove(path)
    work = tempfile.mkdtemp()
    try:
        for rel, data in tree_files + list(encrypted_files):
            full = os.path.join(work, rel)
            os.makedirs(os.path.dirname(full) or work, exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        plain = sorted({rel.split("/")[0] for rel, _ in tree_files})
        subprocess.run(["zip", "-q", "-r"] + options + [path] + plain, cwd=work, check=True)
        if encrypted_files:
            subprocess.run(["zip", "-q", "-P", password] + options + [path] +
                           [rel for rel, _ in encrypted_files], cwd=work, check=True)
    finally:
        shutil.rmtree(work)
    return path


def raw_name(info):
    return info.orig_filename.encode("utf-8" if info.flag_bits & 0x800 else "cp437")


def write_listing(path):
    data = bytearray()
    lines = []
    with zipfile.ZipFile(path) as zf:
        for info in zf.infolist():
            at = -1
            if not info.is_dir() and not info.flag_bits & 1:
                at = len(data)
                data += zf.read(info)
            lines.append("%s %d %d %d %d %d %d %d" % (
                raw_name(info).hex(), info.flag_bits, info.compress_type, info.CRC,
                info.compress_size, info.file_size, info.header_offset, at))
    base = path[:-len(".zip")]
    with open(base + ".list", "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(base + ".data", "wb") as f:
        f.write(bytes(data))


def write_bench(path):
    rng = random.Random(106)
    with zipfile.ZipFile(path + ".tmp", "w", compression=zipfile.ZIP_DEFLATED, compresslevel=6) as zf:
        for i in range(24):
            size = 1 << 20
            if i % 3 == 2:
                blob = text_bytes(rng, size // 2) + bytes(size // 4) + random_bytes(rng, size // 4)
            else:
                blob = text_bytes(rng, size)
            zf.writestr("member%02d.bin" % i, blob)
    os.replace(path + ".tmp", path)


def main():
    if sys.argv[1] == "--bench":
        write_bench(sys.argv[2])
        return
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    made = []

    def py(name, *args, **kw):
        path = os.path.join(out_dir, name)
        write_python(path, random.Random(name), *args, **kw)
        made.append(path)

    py("py_stored.zip", zipfile.ZIP_STORED)
    py("py_deflate1.zip", zipfile.ZIP_DEFLATED, 1)
    py("py_deflate9.zip", zipfile.ZIP_DEFLATED, 9)
    py("py_zip64.zip", zipfile.ZIP_DEFLATED, 6, force_zip64=True)
    rng = random.Random(65535)
    py("py_comment.zip", zipfile.ZIP_DEFLATED, 6, comment=bytes(rng.getrandbits(8) for _ in range(65535)))

    path = os.path.join(out_dir, "py_unseekable.zip")
    write_unseekable(path, random.Random(3))
    made.append(path)

    # More than 65,535 members: the count only fits in the zip64 end record.
    path = os.path.join(out_dir, "py_many.zip")
    with zipfile.ZipFile(path, "w", compression=zipfile.ZIP_STORED) as zf:
        for i in range(65536 + 4):
            zf.writestr("m/%05x" % i, b"%d" % i if i % 4096 == 0 else b"")
    made.append(path)

    rng = random.Random(7)
    tree = [("pack/readme.txt", text_bytes(rng, 30000)),
            ("pack/img/tex.bin", random_bytes(rng, 20000)),
            ("pack/img/zeros.bin", bytes(50000)),
            ("pack/empty.txt", b"")]
    made.append(write_info_zip(out_dir, rng, "infozip.zip", [], tree))
    made.append(write_info_zip(out_dir, rng, "infozip_zip64.zip", ["-fz"], tree))
    made.append(write_info_zip(out_dir, rng, "infozip_encrypted.zip", [], tree,
                               [("secret.txt", b"do not read this")], password="tvk"))
    made.append(write_info_zip(out_dir, rng, "infozip_stored.zip", ["-0"], tree))

    for path in made:
        write_listing(path)

    # One member of 256 MiB of zeros in about 260 KB: its head is read without
    # unpacking it (no listing: the reference would unpack it).
    with zipfile.ZipFile(os.path.join(out_dir, "bomb.zip"), "w", compression=zipfile.ZIP_DEFLATED,
                         compresslevel=9) as zf:
        zf.writestr("zeros.png", b"\x89PNG" + bytes((256 << 20) - 4))


if __name__ == "__main__":
    main()
