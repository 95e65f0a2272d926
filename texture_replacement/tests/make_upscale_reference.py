#!/usr/bin/env python3
"""Reference enlargements for the upscaler's tests, worked out here with every
operation rounded to single precision (Python's floats are doubles; one double
operation rounded to single gives the correctly rounded single result).

  make_upscale_reference.py OUT

One line a case: "W H N STYLE INPUT-HEX OUTPUT-HEX".
"""
import math
import random
import struct
import sys


def f(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


PI = f(3.1415927)


def lanczos3(d):
    if d < f(1e-6):
        return 1.0
    if d >= 3.0:
        return 0.0
    a = f(PI * d)
    return f(f(f(3.0 * f(math.sin(a))) * f(math.sin(f(a / 3.0)))) / f(a * a))


def phases(n):
    out = []
    for i in range(n):
        x = f(f(f(i + 0.5) / n) - 0.5)
        t = f(x + 1.0) if x < 0 else x
        base = -3 if x < 0 else -2
        d = [abs(f(t + 2.0)), abs(f(t + 1.0)), abs(t), abs(f(t - 1.0)), abs(f(t - 2.0)), abs(f(t - 3.0))]
        w = [lanczos3(v) for v in d]
        s = 0.0
        for v in w:
            s = f(s + v)
        out.append((base, [f(v / s) for v in w]))
    return out


def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def luma(p):
    return f(f(f(f(f(0.299) * p[0]) + f(f(0.587) * p[1])) + f(f(0.114) * p[2])) + f(0.5 * p[3]))


def edge_step(v, nb, n):
    ls = [luma(p) for p in nb]
    lo = hi = 0
    for i in range(1, 4):
        if ls[i] < ls[lo]:
            lo = i
        if ls[i] > ls[hi]:
            hi = i
    diff = f(ls[hi] - ls[lo])
    e = max(f(f(0.2) * diff), 12.0)
    for l in ls:
        if not (abs(f(l - ls[lo])) < e or abs(f(l - ls[hi])) < e):
            return v
    s = f(f(diff - 20.0) / 40.0)
    if not s > 0:
        return v
    s = min(s, 1.0)
    b = f(0.75 / n)
    u = f(f(f(f(luma(v) - ls[lo]) / diff) - f(0.5 - b)) / f(f(b + 0.5) - f(0.5 - b)))
    j = 0.0 if u < 0 else 1.0 if u > 1 else f(f(f(3.0 - f(2.0 * u)) * u) * u)
    out = []
    for c in range(4):
        target = f(f(f(nb[hi][c] - nb[lo][c]) * j) + nb[lo][c])
        out.append(f(v[c] + f(f(target - v[c]) * s)))
    return out


def byte(v):
    if v < 0:
        return 0
    if v > 255:
        return 255
    return int(f(v + 0.5))


def upscale(rgba, w, h, n, style):
    src = []
    for i in range(w * h):
        r, g, b, a = rgba[i * 4:i * 4 + 4]
        src.append([f(f(r * a) / 255.0), f(f(g * a) / 255.0), f(f(b * a) / 255.0), float(a)])
    ph = phases(n)
    ow, oh = w * n, h * n
    mid = []
    for y in range(h):
        for k in range(ow):
            base, wt = ph[k % n]
            q = k // n + base
            acc = [0.0] * 4
            for j in range(6):
                s = src[y * w + clamp(q + j, 0, w - 1)]
                for c in range(4):
                    acc[c] = f(acc[c] + f(wt[j] * s[c]))
            mid.append(acc)
    out = bytearray()
    for k in range(oh):
        base, wt = ph[k % n]
        q = k // n + base
        sy = f(f(f(k + 0.5) / n) - 0.5)
        y0 = math.floor(sy)
        for l in range(ow):
            v = [0.0] * 4
            for j in range(6):
                s = mid[clamp(q + j, 0, h - 1) * ow + l]
                for c in range(4):
                    v[c] = f(v[c] + f(wt[j] * s[c]))
            sx = f(f(f(l + 0.5) / n) - 0.5)
            x0 = math.floor(sx)
            nb = [src[clamp(y0, 0, h - 1) * w + clamp(x0, 0, w - 1)],
                  src[clamp(y0, 0, h - 1) * w + clamp(x0 + 1, 0, w - 1)],
                  src[clamp(y0 + 1, 0, h - 1) * w + clamp(x0, 0, w - 1)],
                  src[clamp(y0 + 1, 0, h - 1) * w + clamp(x0 + 1, 0, w - 1)]]
            v = [clamp(v[c], min(p[c] for p in nb), max(p[c] for p in nb)) for c in range(4)]
            if style == 1:
                v = edge_step(v, nb, n)
            a = v[3]
            if a > 0.5:
                out += bytes(byte(f(f(v[c] * 255.0) / a)) for c in range(3))
                out.append(255 if a > 255 else int(f(a + 0.5)))
            else:
                out += bytes(3)
                out.append(0 if a < 0 else int(f(a + 0.5)))
    return bytes(out)


def main():
    rng = random.Random(9106)
    cases = []

    def add(w, h, n, pixels, styles=(0, 1)):
        data = bytes(v for p in pixels for v in p)
        for s in styles:
            cases.append((w, h, n, s, data))

    # Noise with every kind of alpha, PS2 range and full range.
    for (w, h, n) in [(5, 3, 2), (4, 4, 3), (3, 5, 5), (7, 2, 8)]:
        add(w, h, n, [(rng.randrange(256), rng.randrange(256), rng.randrange(256),
                       rng.choice([0, 1, 64, 128, 200, 255, rng.randrange(256)])) for _ in range(w * h)])
    # Hard and soft edges between two flat colours.
    add(6, 4, 4, [((20, 30, 40, 128) if x < 3 else (200, 190, 180, 128)) for y in range(4) for x in range(6)])
    add(6, 2, 3, [(int(40 + 30 * x), 60, 80, 128) for y in range(2) for x in range(6)])
    add(5, 5, 2, [((0, 0, 0, 255) if (x + y) % 2 else (255, 255, 255, 255)) for y in range(5) for x in range(5)])
    add(4, 3, 6, [((250, 10, 10, 128) if (x, y) != (1, 1) else (0, 255, 0, 0)) for y in range(3) for x in range(4)])
    add(1, 1, 2, [(12, 34, 56, 77)])
    add(1, 3, 7, [(90, 80, 70, 128), (10, 20, 30, 100), (200, 100, 50, 128)])

    with open(sys.argv[1], "w") as out:
        for (w, h, n, s, data) in cases:
            out.write("%d %d %d %d %s %s\n" % (w, h, n, s, data.hex(), upscale(data, w, h, n, s).hex()))


main()
