#!/usr/bin/env python3
"""Random C programs of the control-flow shapes csmith makes few of.

usage: gen_cfg_c.py SEED OUT.c [--gotos]

Dense and sparse switch statements (jump tables and compare chains, cases
that fall through), tables of function pointers called at computed
indices, direct, mutual and indirect recursion bounded by a depth count,
loops with break and continue, and short-circuit conditions; with --gotos
also computed gotos through tables of label addresses. Arithmetic is on
uint32_t only, so nothing is undefined. The program has the shape
compare.py expects of a csmith one (globals, func_1, the checksum in main),
so it is compared and traced the same way.

func_1 calls every function once directly, so discovery finds each by its
call; the pointer calls then reach compiled functions. (A function reached
only through a table of pointers is found only when it follows another
function's return, and gcc often ends a function with a branch back into
it; discovery follows a computed goto's tables where each goto's index is
bounded, and a goto at a constant index through its own jr, which looks like
a tail call through a function pointer, only in its last walks and where
the label's code calls nothing unbuilt; not a loop that steps a pointer
along a table of labels: other programs end in the runtime's call or jump
fault, which compare.py accepts unless --cfg-must-run is given.)
"""
import random
import sys

GLOBALS = 8
ARRAY = 16
MAX_DEPTH = 4


class Gen:
    def __init__(self, seed, gotos=False):
        self.r = random.Random(seed)
        self.gotos = gotos
        self.nfuncs = self.r.randrange(4, 10)
        self.tables = []  # (name, [function numbers])
        self.labels = 0

    def var(self, scope):
        r = self.r
        k = r.random()
        if k < 0.4:
            return r.choice(scope)
        if k < 0.7:
            return "g_%d" % r.randrange(GLOBALS)
        if k < 0.8:
            return "g_arr[(%s) & %d]" % (r.choice(scope), ARRAY - 1)
        return "0x%xu" % r.choice([0, 1, 2, 3, 7, 0xFF, 0x80000000, 0xFFFFFFFF, r.getrandbits(32), r.randrange(50)])

    def expr(self, scope, depth=0):
        r = self.r
        if depth > 2 or r.random() < 0.35:
            return self.var(scope)
        a, b = self.expr(scope, depth + 1), self.expr(scope, depth + 1)
        k = r.random()
        if k < 0.6:
            op = r.choice(["+", "-", "*", "^", "&", "|"])
            return "(%s %s %s)" % (a, op, b)
        if k < 0.7:
            return "(%s %s (%s & 31u))" % (a, r.choice(["<<", ">>"]), b)
        if k < 0.78:
            return "(%s ? %s / %s : %s)" % (b, a, b, a) if r.random() < 0.5 else "(%s ? %s %% %s : %s)" % (b, a, b, a)
        if k < 0.9:
            return "(uint32_t)(%s %s %s)" % (a, r.choice(["<", "<=", "==", "!=", ">", ">="]), b)
        c = self.expr(scope, depth + 1)
        return "(%s %s %s ? %s : %s)" % (a, r.choice(["&&", "||"]), b, c, self.var(scope))

    def call(self, scope, fn):
        """A call of another function (any: the depth count bounds recursion)."""
        r = self.r
        args = "%s, %s" % (self.expr(scope, 1), self.expr(scope, 1))
        if self.tables and r.random() < 0.4:
            name, members = r.choice(self.tables)
            return "%s[(%s) %% %du](%s)" % (name, self.var(scope), len(members), args)
        return "func_%d(%s)" % (r.randrange(2, self.nfuncs + 2), args)

    def stmt(self, scope, fn, depth, out, ind):
        r = self.r
        k = r.random()
        pad = "    " * ind
        v = r.choice(scope[:3])
        if depth > 2 or k < 0.3:
            target = r.choice([v, "g_%d" % r.randrange(GLOBALS), "g_arr[(%s) & %du]" % (r.choice(scope), ARRAY - 1)])
            out.append("%s%s %s= %s;" % (pad, target, r.choice(["", "+", "^", "|", "-"]), self.expr(scope)))
        elif k < 0.45:
            # every call counts its depth, so that recursion through any path ends
            out.append("%sif (g_depth < %du) {" % (pad, MAX_DEPTH))
            out.append("%s    g_depth++;" % pad)
            out.append("%s    %s += %s;" % (pad, v, self.call(scope, fn)))
            out.append("%s    g_depth--;" % pad)
            out.append("%s}" % pad)
        elif k < 0.6:
            self.switch(scope, fn, depth, out, ind)
        elif k < 0.7:
            out.append("%sif (%s) {" % (pad, self.expr(scope)))
            self.block(scope, fn, depth + 1, out, ind + 1)
            out.append("%s} else {" % pad)
            self.block(scope, fn, depth + 1, out, ind + 1)
            out.append("%s}" % pad)
        elif k < 0.8:
            i = "i%d" % depth
            out.append("%sfor (uint32_t %s = 0; %s < %du; %s++) {" % (pad, i, i, r.randrange(1, 6), i))
            inner = scope + [i]
            if r.random() < 0.4:
                out.append("%s    if ((%s) & 1u) %s;" % (pad, self.expr(inner), r.choice(["continue", "break"])))
            self.block(inner, fn, depth + 1, out, ind + 1)
            out.append("%s}" % pad)
        elif k < 0.88 and self.gotos:
            self.computed_goto(scope, fn, depth, out, ind)
        else:
            out.append("%sif (g_depth < %du) {" % (pad, MAX_DEPTH))
            out.append("%s    g_depth++;" % pad)
            out.append("%s    %s ^= func_%d(%s, %s);" % (pad, v, fn, self.expr(scope, 1), self.expr(scope, 1)))
            out.append("%s    g_depth--;" % pad)
            out.append("%s}" % pad)

    def block(self, scope, fn, depth, out, ind):
        for _ in range(self.r.randrange(1, 3)):
            self.stmt(scope, fn, depth, out, ind)

    def switch(self, scope, fn, depth, out, ind):
        r = self.r
        pad = "    " * ind
        dense = r.random() < 0.6
        n = r.randrange(2, 12)
        off = r.randrange(1, 100) if dense and r.random() < 0.3 else 0
        values = [v + off for v in range(n)] if dense else sorted(r.sample(range(0, 5000), n))
        sel = self.var(scope)
        if dense:
            sel = "%s %% %du + %du" % (sel, n + r.randrange(0, 3), off)
        out.append("%sswitch (%s) {" % (pad, sel))
        for v in values:
            out.append("%scase %du:" % (pad, v))
            if r.random() < 0.8:
                self.block(scope, fn, depth + 1, out, ind + 1)
            if r.random() < 0.75:
                out.append("%s    break;" % pad)
        if r.random() < 0.7:
            out.append("%sdefault:" % pad)
            self.block(scope, fn, depth + 1, out, ind + 1)
        out.append("%s}" % pad)

    def computed_goto(self, scope, fn, depth, out, ind):
        r = self.r
        pad = "    " * ind
        n = r.randrange(2, 6)
        self.labels += 1
        base = "L%d_" % self.labels
        out.append("%s{" % pad)
        out.append("%s    static const void* const go[] = {%s};" % (pad, ", ".join("&&%s%d" % (base, i)
                                                                         for i in range(n))))
        out.append("%s    goto *go[(%s) %% %du];" % (pad, self.var(scope), n))
        for i in range(n):
            out.append("%s%s%d:" % (pad, base, i))
            self.stmt(scope, fn, depth + 2, out, ind + 1)
            if r.random() < 0.6:
                out.append("%s    goto %send;" % (pad, base))
        out.append("%s%send:;" % (pad, base))
        out.append("%s}" % pad)

    def function(self, fn):
        r = self.r
        # no inlining nor cloning: the tables and the calls reach the same function
        out = ["__attribute__((noinline, noclone)) uint32_t func_%d(uint32_t a, uint32_t b)" % fn, "{",
               "    uint32_t x = a ^ 0x%xu, y = b + %du;" % (r.getrandbits(32), r.randrange(100))]
        scope = ["x", "y", "a", "b"]
        self.block(scope, fn, 0, out, 1)
        self.block(scope, fn, 1, out, 1)
        out.append("    return %s;" % self.expr(scope))
        out.append("}")
        return out

    def program(self):
        r = self.r
        nums = list(range(2, self.nfuncs + 2))
        for t in range(r.randrange(1, 3)):
            self.tables.append(("tab_%d" % t, [r.choice(nums) for _ in range(r.randrange(2, 6))]))
        out = ['#include "random_c.h"', ""]
        for g in range(GLOBALS):
            out.append("static uint32_t g_%d = 0x%xu;" % (g, r.getrandbits(32)))
        out.append("static uint32_t g_arr[%d] = {%s};" % (ARRAY, ", ".join("0x%xu" % r.getrandbits(32)
                                                                         for _ in range(ARRAY))))
        out.append("static uint32_t g_depth;")
        out.append("typedef uint32_t (*fn_t)(uint32_t, uint32_t);")
        static = {n: r.random() < 0.7 for n in nums}
        for n in nums:
            out.append("%suint32_t func_%d(uint32_t a, uint32_t b);" % ("static " if static[n] else "", n))
        for name, members in self.tables:
            out.append("static fn_t const %s[%d] = {%s};" % (name, len(members), ", ".join("func_%d" % m
                                                                                     for m in members)))
        out.append("")
        for n in nums:
            # the definitions must match the static prototypes
            f = self.function(n)
            if static[n]:
                f[0] = "static " + f[0]
            out += f + [""]
        out += ["static void func_1(void)", "{", "    uint32_t x = 1, y = 2, a = 3, b = 4;"]
        for n in nums:
            out.append("    g_%d += func_%d(0x%xu, %du);" % (r.randrange(GLOBALS), n, r.getrandbits(32), r.randrange(9)))
        for _ in range(r.randrange(3, 7)):
            out.append("    g_%d ^= %s;" % (r.randrange(GLOBALS), self.call(["x", "y", "a", "b"], 1)))
            out.append("    x += g_%d; y ^= g_%d;" % (r.randrange(GLOBALS), r.randrange(GLOBALS)))
        out += ["}", "", "int main(void)", "{", "    int print_hash_value = 0;", "    int i;",
                "    platform_main_begin();", "    crc32_gentab();", "    func_1();"]
        for g in range(GLOBALS):
            out.append('    transparent_crc(g_%d, "g_%d", print_hash_value);' % (g, g))
        out.append("    for (i = 0; i < %d; i++)" % ARRAY)
        out.append('        transparent_crc(g_arr[i], "g_arr[i]", print_hash_value);')
        out += ["    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);", "    return 0;", "}"]
        return "\n".join(out) + "\n"


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--gotos"):
        sys.stderr.write("usage: gen_cfg_c.py SEED OUT.c [--gotos]\n")
        return 2
    text = Gen(int(sys.argv[1]), len(sys.argv) == 4).program()
    with open(sys.argv[2], "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
