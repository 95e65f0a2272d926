#!/usr/bin/env python3
"""Writes an executable's assembly that holds a code variant's expected words at their
addresses (the rest is zero), linked at 0x00100000."""
import sys

words_path, out_path = sys.argv[1], sys.argv[2]
base = 0x00100000
lines = [".set noreorder", ".section .text.entry, \"ax\"", ".globl _start", "_start:",
         "    jr $31", "    nop"]
with open(words_path) as f:
    for raw in f:
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        address, _mnemonic, expected = text.split()
        lines.append("    .org 0x%x" % (int(address, 16) - base))
        lines.append("    .word %s" % expected)
with open(out_path, "w") as f:
    f.write("\n".join(lines) + "\n")
