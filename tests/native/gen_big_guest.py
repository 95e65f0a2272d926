#!/usr/bin/env python3
"""Writes an R5900 assembly program with about the given number of bytes of
code: functions of arithmetic, loads and stores on the stack, forward and
backward branches, multiplies, a bounded jump table now and then, and calls
that link every function to the entry. Deterministic for one size."""
import random
import sys

FUNC_INSNS = 256


def function(out, rng, index, count):
    name = "g_%05d" % index
    out.append("        .globl %s\n        .type %s, @function\n%s:\n" % (name, name, name))
    out.append("        addiu $sp, $sp, -64\n        sw $ra, 60($sp)\n        sw $s0, 56($sp)\n")
    out.append("        move $s0, $a0\n")
    n = 4
    callees = [c for c in (2 * index + 1, 2 * index + 2) if c < count]
    label = 0
    regs = ["$t0", "$t1", "$t2", "$t3", "$t4", "$t5", "$v0", "$v1", "$a1", "$a2"]
    body_end = FUNC_INSNS - 12
    while n < body_end:
        pick = rng.randrange(100)
        r1, r2, r3 = rng.choice(regs), rng.choice(regs), rng.choice(regs)
        if pick < 40:
            op = rng.choice(["addu", "subu", "xor", "or", "and", "nor", "slt", "sltu", "sllv", "srlv"])
            out.append("        %s %s, %s, %s\n" % (op, r1, r2, r3))
            n += 1
        elif pick < 55:
            op = rng.choice(["addiu", "xori", "ori", "andi", "sltiu"])
            out.append("        %s %s, %s, %d\n" % (op, r1, r2, rng.randrange(1, 2000)))
            n += 1
        elif pick < 63:
            op = rng.choice(["sll", "srl", "sra"])
            out.append("        %s %s, %s, %d\n" % (op, r1, r2, rng.randrange(32)))
            n += 1
        elif pick < 73:
            slot = 4 * rng.randrange(12)
            out.append("        sw %s, %d($sp)\n        lw %s, %d($sp)\n" % (r1, slot, r2, (slot + 8) % 48))
            n += 2
        elif pick < 78:
            out.append("        mult %s, %s, %s\n        mflo %s\n" % (r1, r2, r3, r2))
            n += 2
        elif pick < 88:
            label += 1
            out.append("        beq %s, %s, .L%s_%d\n        addiu %s, %s, 1\n" % (r1, r2, name, label, r3, r3))
            out.append("        xor %s, %s, %s\n.L%s_%d:\n" % (r1, r1, r2, name, label))
            n += 3
        elif pick < 92:
            # a short counted loop
            label += 1
            out.append("        li $t6, %d\n.L%s_%d:\n" % (rng.randrange(2, 9), name, label))
            out.append("        addu %s, %s, $t6\n        addiu $t6, $t6, -1\n" % (r1, r1))
            out.append("        bnez $t6, .L%s_%d\n        nop\n" % (name, label))
            n += 5
        elif pick < 94 and n + 24 < body_end:
            label += 1
            t = ".L%s_t%d" % (name, label)
            out.append("        andi $t7, %s, 7\n        sltiu $t8, $t7, 4\n        beqz $t8, %s_d\n        nop\n" % (r1, t))
            out.append("        lui $t8, %%hi(%s)\n        addiu $t8, $t8, %%lo(%s)\n" % (t, t))
            out.append("        sll $t7, $t7, 2\n        addu $t7, $t7, $t8\n        lw $t7, 0($t7)\n")
            out.append("        jr $t7\n        nop\n")
            for k in range(4):
                out.append("%s_%d:\n        addiu %s, %s, %d\n        b %s_d\n        nop\n" % (t, k, r2, r2, k + 1, t))
            out.append("%s_d:\n" % t)
            out.append("        .section .rodata\n        .align 2\n%s:\n" % t)
            for k in range(4):
                out.append("        .word %s_%d\n" % (t, k))
            out.append("        .text\n")
            n += 11 + 16
        else:
            n += 0
    for c in callees:
        out.append("        jal g_%05d\n        move $a0, $v0\n" % c)
    out.append("        addu $v0, $v0, $s0\n        lw $s0, 56($sp)\n        lw $ra, 60($sp)\n")
    out.append("        jr $ra\n        addiu $sp, $sp, 64\n")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_big_guest.py code-bytes out.s")
    count = max(1, int(sys.argv[1]) // (4 * FUNC_INSNS))
    rng = random.Random(count)
    out = ["# generated: %d functions\n        .set noreorder\n        .set noat\n" % count,
           "        .section .text.entry, \"ax\"\n        .globl _start\n_start:\n",
           "        lui $sp, 0x01f0\n        jal g_00000\n        move $a0, $zero\n1:      j 1b\n        nop\n",
           "        .text\n"]
    for i in range(count):
        function(out, rng, i, count)
    with open(sys.argv[2], "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
