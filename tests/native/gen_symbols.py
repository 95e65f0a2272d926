#!/usr/bin/env python3
"""Writes the function symbols of a little-endian ELF32 file as lines of
"name hexaddress", sorted by name: the guest addresses a test host calls."""
import struct
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_symbols.py program.elf out.txt")
    data = open(sys.argv[1], "rb").read()
    if data[:4] != b"\x7fELF" or data[4] != 1 or data[5] != 1:
        sys.exit("gen_symbols.py: not a little-endian ELF32 file: " + sys.argv[1])
    shoff, = struct.unpack_from("<I", data, 32)
    shentsize, shnum = struct.unpack_from("<HH", data, 46)
    sections = [struct.unpack_from("<IIIIIIIIII", data, shoff + i * shentsize) for i in range(shnum)]
    found = {}
    for sec in sections:
        if sec[1] != 2:  # SHT_SYMTAB
            continue
        strtab = sections[sec[6]]
        for off in range(sec[4], sec[4] + sec[5], 16):
            name, value, _size, info, _other, _shndx = struct.unpack_from("<IIIBBH", data, off)
            if info & 15 != 2:  # STT_FUNC
                continue
            start = strtab[4] + name
            end = data.index(b"\0", start)
            found[data[start:end].decode()] = value
    with open(sys.argv[2], "w") as out:
        for name in sorted(found):
            out.write("%s %08x\n" % (name, found[name]))


if __name__ == "__main__":
    main()
