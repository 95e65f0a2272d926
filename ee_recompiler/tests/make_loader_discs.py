#!/usr/bin/env python3
"""Disc images for the program loader's tests, made with xorriso.
Usage: make_loader_discs.py XORRISO PROGRAM.elf OUTDIR"""

import os
import shutil
import subprocess
import sys
import tempfile

BOOT = b"BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\n"


def discs(elf):
    # name -> {path in the image: bytes, or None for a folder}
    return {
        "loader_lower": {"SYSTEM.CNF": b"boot2=cdrom0:\\slps_999.01;1\r\n", "SLPS_999.01": elf},
        "loader_subdir": {"SYSTEM.CNF": b"BOOT2 = cdrom0:\\GAME\\MAIN.ELF;1\r\n", "GAME/MAIN.ELF": elf},
        "loader_cnf4096": {"SYSTEM.CNF": BOOT.ljust(4096, b"\0"), "SLPS_999.01": elf},
        "loader_cnf4097": {"SYSTEM.CNF": BOOT.ljust(4097, b"\0"), "SLPS_999.01": elf},
        "loader_nocnf": {"SLPS_999.01": elf},
        "loader_cnfdir": {"SYSTEM.CNF/X": b"x", "SLPS_999.01": elf},
        "loader_badcnf": {"SYSTEM.CNF": BOOT + b"VER\r\n", "SLPS_999.01": elf},
        "loader_host": {"SYSTEM.CNF": b"BOOT2 = host0:SLPS_999.01\r\n", "SLPS_999.01": elf},
        "loader_missing": {"SYSTEM.CNF": BOOT, "SLPS_999.02": elf},
        "loader_bootdir": {"SYSTEM.CNF": b"BOOT2 = cdrom0:\\BOOT;1\r\n", "BOOT/X": b"x"},
        "loader_notelf": {"SYSTEM.CNF": BOOT, "SLPS_999.01": b"#!/bin/sh\necho this is no executable\n" * 4},
    }


def main():
    xorriso, elf_path, outdir = sys.argv[1:4]
    with open(elf_path, "rb") as f:
        elf = f.read()
    os.makedirs(outdir, exist_ok=True)
    for name, files in discs(elf).items():
        work = tempfile.mkdtemp(prefix="tvk_loader_")
        try:
            for rel, data in files.items():
                path = os.path.join(work, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(data)
            image = os.path.join(outdir, name + ".iso")
            if os.path.exists(image):
                os.remove(image)
            subprocess.run([xorriso, "-as", "mkisofs", "-quiet", "-iso-level", "1", "--norock",
                            "-V", "TAVRIN_VESK", "-o", image, work],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            shutil.rmtree(work)


if __name__ == "__main__":
    main()
