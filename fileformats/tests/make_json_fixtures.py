#!/usr/bin/env python3
"""Random JSON documents written by json.dumps, with the tree that json.loads
reads back from the same text, for the JSON reader's tests.

Writes OUTDIR/json_random.docs (for each document: its length in decimal, a
line feed, the bytes, a line feed) and OUTDIR/json_random.expect (one line a
document, the tree in prefix form):
  n / t / f           null, true, false
  i:<decimal>         an integer
  d:<float.hex()>     any other number
  s:<hex of UTF-8>    a string
  a:<count>           an array, then its elements
  o:<count>           an object, then key (k:<hex>) and value for each member
"""
import json
import random
import sys

SEED = 20261218
MAX_DEPTH = 32  # containers nested at most this deep (the root counts)

rng = random.Random(SEED)


def random_char(allow_nul=True):
    pool = rng.random()
    if pool < 0.45:
        return chr(rng.randrange(0x20, 0x7F))
    if pool < 0.55:
        return rng.choice('"\\/')
    if pool < 0.65:
        c = rng.randrange(0x00, 0x20)
        if c == 0 and not allow_nul:
            c = 1
        return chr(c) if rng.random() < 0.9 else '\x7f'
    if pool < 0.75:
        return chr(rng.randrange(0x80, 0x800))
    if pool < 0.87:
        c = rng.randrange(0x800, 0x10000)
        while 0xD800 <= c <= 0xDFFF:
            c = rng.randrange(0x800, 0x10000)
        return chr(c)
    return chr(rng.randrange(0x10000, 0x110000))


def random_string(allow_nul=True):
    n = rng.choice([0, 1, 2, 3, 5, 8, 13, 40])
    return ''.join(random_char(allow_nul) for _ in range(n))


def random_number():
    k = rng.random()
    if k < 0.3:
        return rng.randrange(-1000, 1000)
    if k < 0.5:
        return rng.randrange(-2**53, 2**53 + 1)
    if k < 0.6:
        return rng.choice([0.0, -0.0, 0.5, -1.5, 1e20, 1e-7, 4294967295.0])
    if k < 0.8:
        return rng.uniform(-1e6, 1e6)
    # Keep the power of ten normal, where the reader's mantissa x 10^e stays exact to a few ulp.
    return rng.uniform(1, 10) * 10.0 ** rng.randrange(-280, 281) * rng.choice([1, -1])


def random_value(depth):
    k = rng.random()
    if depth < MAX_DEPTH and k < 0.6 / (depth + 1):
        return random_container(depth)
    if k < 0.35:
        return rng.choice([None, True, False])
    if k < 0.65:
        return random_number()
    return random_string()


def random_container(depth):
    n = rng.choice([0, 1, 2, 3, 4, 6, 9, 12])
    if rng.random() < 0.5:
        return [random_value(depth + 1) for _ in range(n)]
    obj = {}
    for _ in range(n):
        obj[random_string(allow_nul=False)] = random_value(depth + 1)
    return obj


def deep_chain():
    """Containers nested exactly MAX_DEPTH deep, with some company on each level."""
    inner = random_value(MAX_DEPTH)  # never a container
    for _ in range(MAX_DEPTH):
        if rng.random() < 0.5:
            node = [random_value(MAX_DEPTH) for _ in range(rng.randrange(3))]
            node.insert(rng.randrange(len(node) + 1), inner)
        else:
            node = {random_string(allow_nul=False): random_value(MAX_DEPTH)
                    for _ in range(rng.randrange(3))}
            node['deeper'] = inner
        inner = node
    return inner


def tree_tokens(v, out):
    if v is None:
        out.append('n')
    elif v is True:
        out.append('t')
    elif v is False:
        out.append('f')
    elif isinstance(v, int):
        out.append('i:%d' % v)
    elif isinstance(v, float):
        out.append('d:' + v.hex())
    elif isinstance(v, str):
        out.append('s:' + v.encode('utf-8').hex())
    elif isinstance(v, list):
        out.append('a:%d' % len(v))
        for x in v:
            tree_tokens(x, out)
    else:
        out.append('o:%d' % len(v))
        for key, x in v.items():
            out.append('k:' + key.encode('utf-8').hex())
            tree_tokens(x, out)


def main():
    outdir = sys.argv[1]
    docs = []
    for i in range(240):
        value = deep_chain() if i % 8 == 0 else random_container(0)
        text = json.dumps(value,
                          ensure_ascii=(i % 2 == 0),
                          indent=rng.choice([None, None, 0, 2, '\t']),
                          separators=rng.choice([None, (',', ':'), (', ', ': ')]),
                          sort_keys=rng.random() < 0.3,
                          allow_nan=False)
        docs.append(text.encode('utf-8'))
    with open(outdir + '/json_random.docs', 'wb') as d, open(outdir + '/json_random.expect', 'w') as e:
        for raw in docs:
            d.write(b'%d\n' % len(raw) + raw + b'\n')
            tokens = []
            tree_tokens(json.loads(raw.decode('utf-8')), tokens)
            e.write(' '.join(tokens) + '\n')


if __name__ == '__main__':
    main()
