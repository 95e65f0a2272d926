#!/usr/bin/env python3
"""Writes the assembly of a translation row table: one instruction a row, in row order."""
import sys

rows_path, out_path = sys.argv[1], sys.argv[2]
lines = [".set noreorder", ".set nomacro", ".set noat", ".set gp=64",
         ".section .text.entry, \"ax\"", ".globl _start", "_start:"]
with open(rows_path) as f:
    for raw in f:
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        lines.append("    " + text.split("|", 1)[0].strip())
with open(out_path, "w") as f:
    f.write("\n".join(lines) + "\n")
