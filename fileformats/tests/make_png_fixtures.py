#!/usr/bin/env python3
"""PNG files for the PNG reader's tests.

  make_png_fixtures.py OUTDIR CONVERT FFMPEG

Two kinds, listed in OUTDIR/png/cases.txt, one line a file:
  NAME.png accept W H   the reader must give the W x H RGBA bytes in NAME.rgba
  NAME.png refuse       the reader must refuse the file
Files written by ImageMagick and ffmpeg get as reference what ffmpeg itself
decodes them to (-f rawvideo -pix_fmt rgba). Files that exercise chunk rules
are written here with zlib, their expected pixels worked out from the pixels
they were made from.

Also writes OUTDIR/png/bench_*.png, bigger pictures for the decode benchmark.
"""
import os
import random
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor

rng = random.Random(20261219)


def picture(w, h, seed):
    """An RGBA test picture: gradients, noise and a few alpha levels."""
    r = random.Random(seed)
    out = bytearray()
    for y in range(h):
        for x in range(w):
            noise = r.randrange(256) if r.random() < 0.2 else ((x + y) * 3) & 255
            alpha = 255 if (x + 2 * y) % 7 else (x * 13 + y) & 255
            out += bytes([(x * 4) & 255, (y * 6) & 255, noise, alpha])
    return bytes(out)


# ---- Files of outside encoders ----

def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def run_all(cmds):
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        list(pool.map(run, cmds))


def ffmpeg_rgba(ffmpeg, path):
    return subprocess.run([ffmpeg, '-hide_banner', '-loglevel', 'error', '-i', path,
                           '-f', 'rawvideo', '-pix_fmt', 'rgba', '-'],
                          check=True, stdout=subprocess.PIPE).stdout


def encoder_files(outdir, convert, ffmpeg, cases):
    sources = {
        (67, 41): picture(67, 41, 1),
        (300, 230): picture(300, 230, 2),  # raw data beyond one stored block, several IDATs
        (1, 1): picture(1, 1, 3),
        (3, 2): picture(3, 2, 4),
        (9, 1): picture(9, 1, 5),
    }
    for (w, h), pixels in sources.items():
        with open(os.path.join(outdir, 'src_%dx%d.rgba' % (w, h)), 'wb') as f:
            f.write(pixels)

    def src(w, h):
        return os.path.join(outdir, 'src_%dx%d.rgba' % (w, h))

    made = []  # (name, w, h)
    jobs = []
    raw_in = lambda w, h: ['-f', 'rawvideo', '-pix_fmt', 'rgba', '-s', '%dx%d' % (w, h), '-i', src(w, h)]
    ff = [ffmpeg, '-hide_banner', '-loglevel', 'error', '-y']
    palette_alpha = ('split[a][b];[a]palettegen=max_colors=40:reserve_transparent=1[p];'
                     '[b][p]paletteuse=alpha_threshold=128')
    # Every pixel format the encoder writes at 8 bits or less, with every row filter (5: mixed).
    for (w, h) in [(67, 41), (3, 2), (1, 1)]:
        for fmt in ['rgba', 'rgb24', 'gray', 'ya8', 'pal8', 'monob', 'pal8a']:
            for pred in range(6) if (w, h) == (67, 41) else [5]:
                name = 'ff_%s_p%d_%dx%d' % (fmt, pred, w, h)
                filt = ['-vf', palette_alpha] if fmt == 'pal8a' else []
                pix = 'pal8' if fmt == 'pal8a' else fmt
                jobs.append(ff + raw_in(w, h) + filt + ['-pix_fmt', pix, '-pred', str(pred),
                                                        os.path.join(outdir, name + '.png')])
                made.append((name, w, h))
    for fmt, pred in [('rgba', 5), ('rgb24', 4), ('pal8a', 3)]:
        name = 'ff_%s_p%d_300x230' % (fmt, pred)
        filt = ['-vf', palette_alpha] if fmt == 'pal8a' else []
        jobs.append(ff + raw_in(300, 230) + filt + ['-pix_fmt', 'pal8' if fmt == 'pal8a' else fmt,
                                                    '-pred', str(pred), os.path.join(outdir, name + '.png')])
        made.append((name, 300, 230))

    im_forms = {
        'rgba': ['-define', 'png:color-type=6'],
        'rgba_nofilter': ['-define', 'png:color-type=6', '-quality', '90'],
        'rgb': ['-alpha', 'off', '-define', 'png:color-type=2'],
        'grey8': ['-alpha', 'off', '-colorspace', 'gray', '-define', 'png:color-type=0',
                  '-define', 'png:bit-depth=8'],
        'grey4': ['-alpha', 'off', '-colorspace', 'gray', '-depth', '4', '-define', 'png:color-type=0',
                  '-define', 'png:bit-depth=4'],
        'grey2': ['-alpha', 'off', '-colorspace', 'gray', '-depth', '2', '-define', 'png:color-type=0',
                  '-define', 'png:bit-depth=2'],
        'grey1': ['-alpha', 'off', '-colorspace', 'gray', '-threshold', '50%', '-depth', '1',
                  '-define', 'png:color-type=0', '-define', 'png:bit-depth=1'],
        'greyalpha': ['-colorspace', 'gray', '-define', 'png:color-type=4'],
        'pal2': ['-alpha', 'off', '-colors', '3', '-define', 'png:color-type=3', '-define', 'png:bit-depth=2'],
        'pal4': ['-alpha', 'off', '-colors', '12', '-define', 'png:color-type=3', '-define', 'png:bit-depth=4'],
        'pal8_alpha': ['-channel', 'A', '-threshold', '50%', '+channel', '-colors', '60', 'PNG8:'],
        'rgb_key': ['-alpha', 'off', '-transparent', 'rgb(0,0,0)', '-define', 'png:color-type=2'],
        'grey_key': ['-alpha', 'off', '-colorspace', 'gray', '-transparent', 'gray(0)',
                     '-define', 'png:color-type=0', '-define', 'png:bit-depth=8'],
    }
    for (w, h) in [(67, 41), (300, 230), (9, 1)]:
        for form, opts in im_forms.items():
            if (w, h) != (67, 41) and form not in ('rgba', 'pal4', 'grey2', 'rgb_key'):
                continue
            name = 'im_%s_%dx%d' % (form, w, h)
            prefix = ''
            if opts and opts[-1] == 'PNG8:':
                opts, prefix = opts[:-1], 'PNG8:'
            jobs.append([convert, '-size', '%dx%d' % (w, h), '-depth', '8', 'rgba:' + src(w, h)] + opts +
                        [prefix + os.path.join(outdir, name + '.png')])
            made.append((name, w, h))

    # Forms the reader refuses, as the encoders write them.
    refused = []
    for name, opts, prefix in [('im_interlaced', ['-interlace', 'PNG'], ''),
                               ('im_rgba16', ['-depth', '16'], 'PNG64:'),
                               ('im_grey16', ['-colorspace', 'gray', '-alpha', 'off', '-depth', '16'], '')]:
        jobs.append([convert, '-size', '67x41', '-depth', '8', 'rgba:' + src(67, 41)] + opts +
                    [prefix + os.path.join(outdir, name + '.png')])
        refused.append(name)
    for name, pix in [('ff_rgb48', 'rgb48be'), ('ff_gray16', 'gray16be')]:
        jobs.append(ff + raw_in(67, 41) + ['-pix_fmt', pix, os.path.join(outdir, name + '.png')])
        refused.append(name)
    run_all(jobs)

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        refs = list(pool.map(lambda m: ffmpeg_rgba(ffmpeg, os.path.join(outdir, m[0] + '.png')), made))
    for (name, w, h), ref in zip(made, refs):
        if len(ref) != w * h * 4:
            raise SystemExit('%s: ffmpeg gave %d bytes' % (name, len(ref)))
        with open(os.path.join(outdir, name + '.rgba'), 'wb') as f:
            f.write(ref)
        cases.append('%s.png accept %d %d' % (name, w, h))
    cases += [name + '.png refuse' for name in refused]


# ---- Files written here, for the chunk rules ----

def chunk(kind, data, crc=None):
    if crc is None:
        crc = zlib.crc32(kind + data)
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', crc & 0xFFFFFFFF)


def ihdr(w, h, depth, colour, comp=0, filt=0, inter=0):
    return chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, depth, colour, comp, filt, inter))


SIG = b'\x89PNG\r\n\x1a\n'
IEND = chunk(b'IEND', b'')


def pack_rows(rows, depth):
    """Rows of samples to bytes, most significant bits first, filter byte 0 in front."""
    out = bytearray()
    for row in rows:
        out.append(0)
        if depth == 8:
            out += bytes(row)
            continue
        acc, bits = 0, 0
        for s in row:
            acc = acc << depth | s
            bits += depth
            if bits == 8:
                out.append(acc)
                acc, bits = 0, 0
        if bits:
            out.append(acc << (8 - bits))
    return bytes(out)


def chunk_files(outdir, cases):
    def write(name, data, expect=None):
        with open(os.path.join(outdir, name + '.png'), 'wb') as f:
            f.write(data)
        if expect is None:
            cases.append(name + '.png refuse')
        else:
            w, h, rgba = expect
            assert len(rgba) == w * h * 4
            with open(os.path.join(outdir, name + '.rgba'), 'wb') as f:
                f.write(rgba)
            cases.append('%s.png accept %d %d' % (name, w, h))

    w, h = 9, 5
    rgba = picture(w, h, 9)
    raw = b''.join(b'\0' + rgba[y * w * 4:(y + 1) * w * 4] for y in range(h))
    z = zlib.compress(raw, 9)
    head = SIG + ihdr(w, h, 8, 6)
    third = len(z) // 3
    parts = [z[:third], z[third:2 * third], z[2 * third:]]
    good = (w, h, rgba)

    write('py_plain', head + chunk(b'IDAT', z) + IEND, good)
    write('py_idat_split', head + chunk(b'IDAT', parts[0]) + chunk(b'tEXt', b'Comment\0between') +
          chunk(b'IDAT', parts[1]) + chunk(b'prVt', b'\1\2\3') + chunk(b'IDAT', b'') +
          chunk(b'IDAT', parts[2]) + IEND, good)
    write('py_after_iend', head + chunk(b'IDAT', z) + IEND + b'garbage after the end', good)
    write('py_unknown_critical', head + chunk(b'CRIT', b'\0') + chunk(b'IDAT', z) + IEND)
    write('py_bad_ancillary_crc', head + chunk(b'IDAT', z) + chunk(b'tEXt', b'a\0b', crc=1) + IEND)
    write('py_bad_idat_crc', head + chunk(b'IDAT', z, crc=zlib.crc32(b'IDAT' + z) ^ 0x100) + IEND)
    write('py_missing_iend', head + chunk(b'IDAT', z))
    write('py_missing_iend_tail', head + chunk(b'IDAT', z) + chunk(b'tEXt', b'a\0b') + b'\0' * 11)
    write('py_no_idat', head + IEND)
    write('py_bad_adler', head + chunk(b'IDAT', z[:-1] + bytes([z[-1] ^ 1])) + IEND)
    write('py_too_much_data', head + chunk(b'IDAT', zlib.compress(raw + b'\0', 9)) + IEND)
    write('py_too_little_data', head + chunk(b'IDAT', zlib.compress(raw[:-1], 9)) + IEND)
    bad_filter = bytearray(raw)
    bad_filter[(w * 4 + 1) * 2] = 5
    write('py_filter_5', head + chunk(b'IDAT', zlib.compress(bytes(bad_filter))) + IEND)
    write('py_ihdr_not_first', SIG + chunk(b'tEXt', b'a\0b') + ihdr(w, h, 8, 6) + chunk(b'IDAT', z) + IEND)
    write('py_two_ihdr', head + ihdr(w, h, 8, 6) + chunk(b'IDAT', z) + IEND)
    write('py_ihdr_long', SIG + chunk(b'IHDR', struct.pack('>IIBBBBBB', w, h, 8, 6, 0, 0, 0, 0)) +
          chunk(b'IDAT', z) + IEND)
    write('py_chunk_past_end', head + struct.pack('>I', len(z) + 100) + b'IDAT' + z + IEND)
    write('py_signature', b'\x89PNG\r\n\x1a\x0b' + head[8:] + chunk(b'IDAT', z) + IEND)
    write('py_short', SIG + b'\0' * 11)
    write('py_compression_1', SIG + ihdr(w, h, 8, 6, comp=1) + chunk(b'IDAT', z) + IEND)
    write('py_filter_method_1', SIG + ihdr(w, h, 8, 6, filt=1) + chunk(b'IDAT', z) + IEND)
    write('py_interlaced', SIG + ihdr(w, h, 8, 6, inter=1) + chunk(b'IDAT', z) + IEND)
    write('py_width_0', SIG + ihdr(0, h, 8, 6) + chunk(b'IDAT', z) + IEND)
    for colour, depth in [(6, 16), (2, 16), (0, 16), (4, 16), (3, 16), (6, 4), (2, 4), (4, 4), (1, 8),
                          (5, 8), (7, 8), (0, 3), (3, 7)]:
        spp = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour, 1)
        rows = [[1] * (w * spp) for _ in range(h)]
        if depth == 16:
            data = zlib.compress(b''.join(b'\0' + b'\0\1' * (w * spp) for _ in range(h)))
        elif depth in (1, 2, 4, 8):
            data = zlib.compress(pack_rows(rows, depth))
        else:
            data = zlib.compress(b'\0' * (h * (w * spp + 1)))
        plte = chunk(b'PLTE', bytes(range(12))) if colour == 3 else b''
        write('py_form_%d_%d' % (colour, depth), SIG + ihdr(w, h, depth, colour) + plte + chunk(b'IDAT', data) + IEND)

    # Widest picture, and one past it.
    row = bytes(range(256)) * 32 * 4
    write('py_8192x1', SIG + ihdr(8192, 1, 8, 6) + chunk(b'IDAT', zlib.compress(b'\0' + row)) + IEND,
          (8192, 1, row))
    write('py_8193x1', SIG + ihdr(8193, 1, 8, 6) + chunk(b'IDAT', zlib.compress(b'\0' + row + b'\0\0\0\0')) + IEND)
    write('py_1x8193', SIG + ihdr(1, 8193, 8, 0) + chunk(b'IDAT', zlib.compress(b'\0\0' * 8193)) + IEND)

    # Grey at 2 bits: samples 0..3 are levels 0, 85, 170, 255.
    rows = [[0, 1, 2, 3, 3, 2, 1]]
    levels = [0, 85, 170, 255]
    write('py_grey2', SIG + ihdr(7, 1, 2, 0) + chunk(b'IDAT', zlib.compress(pack_rows(rows, 2))) + IEND,
          (7, 1, b''.join(bytes([levels[s]] * 3 + [255]) for s in rows[0])))
    # Grey keys compare the raw sample: 2 at 4 bits (level 34), and 200 at 8 bits.
    rows = [[0, 2, 15, 2, 7], [2, 2, 1, 0, 3]]
    exp = b''.join(bytes([s * 17] * 3 + [0 if s == 2 else 255]) for r in rows for s in r)
    write('py_grey4_key', SIG + ihdr(5, 2, 4, 0) + chunk(b'tRNS', b'\0\2') +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND, (5, 2, exp))
    rows = [[200, 34, 200, 0]]
    exp = b''.join(bytes([s] * 3 + [0 if s == 200 else 255]) for s in rows[0])
    write('py_grey8_key', SIG + ihdr(4, 1, 8, 0) + chunk(b'tRNS', b'\0\xc8') +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 8))) + IEND, (4, 1, exp))
    # A grey key above the depth's range matches nothing.
    write('py_grey8_key_wide', SIG + ihdr(4, 1, 8, 0) + chunk(b'tRNS', b'\1\xc8') +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 8))) + IEND,
          (4, 1, b''.join(bytes([s] * 3 + [255]) for s in rows[0])))
    # Truecolour key: exactly the pixels of that colour turn transparent.
    px = [(10, 20, 30), (10, 20, 31), (10, 20, 30), (30, 20, 10), (11, 20, 30), (10, 21, 30)]
    rows = [[c for p in px for c in p]]
    exp = b''.join(bytes(p) + (b'\0' if p == (10, 20, 30) else b'\xff') for p in px)
    write('py_rgb_key', SIG + ihdr(6, 1, 8, 2) + chunk(b'tRNS', b'\0\x0a\0\x14\0\x1e') +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 8))) + IEND, (6, 1, exp))
    write('py_rgb_key_bad_length', SIG + ihdr(6, 1, 8, 2) + chunk(b'tRNS', b'\0\x0a\0\x14') +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 8))) + IEND,
          (6, 1, b''.join(bytes(p) + b'\xff' for p in px)))
    # Indexed: 4 entries, indexes 7 and 15 beyond them show entry 0 (with its tRNS alpha).
    pal = [(200, 10, 10), (10, 200, 10), (10, 10, 200), (90, 90, 90)]
    alphas = [128, 255, 0]
    entry = lambda i: bytes(pal[i]) + bytes([alphas[i] if i < len(alphas) else 255])
    rows = [[0, 1, 2, 3, 7, 15, 3]]
    exp = b''.join(entry(i if i < 4 else 0) for i in rows[0])
    plte = chunk(b'PLTE', b''.join(bytes(p) for p in pal))
    write('py_index_beyond', SIG + ihdr(7, 1, 4, 3) + plte + chunk(b'tRNS', bytes(alphas)) +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND, (7, 1, exp))
    # tRNS may come before PLTE: the alphas stay.
    write('py_trns_first', SIG + ihdr(7, 1, 4, 3) + chunk(b'tRNS', bytes(alphas)) + plte +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND, (7, 1, exp))
    rows1 = [[0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0]]
    write('py_index1', SIG + ihdr(11, 1, 1, 3) + chunk(b'PLTE', bytes(pal[0] + pal[1])) +
          chunk(b'IDAT', zlib.compress(pack_rows(rows1, 1))) + IEND,
          (11, 1, b''.join(bytes(pal[i]) + b'\xff' for i in rows1[0])))
    write('py_index_no_plte', SIG + ihdr(7, 1, 4, 3) + chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND)
    write('py_plte_not_triples', SIG + ihdr(7, 1, 4, 3) + chunk(b'PLTE', b'\0' * 13) +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND)
    write('py_plte_257', SIG + ihdr(7, 1, 4, 3) + chunk(b'PLTE', b'\0' * 771) +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND)
    write('py_trns_257', SIG + ihdr(7, 1, 4, 3) + plte + chunk(b'tRNS', b'\0' * 257) +
          chunk(b'IDAT', zlib.compress(pack_rows(rows, 4))) + IEND)


def bench_files(outdir, convert, ffmpeg):
    """Photo-like pictures the size of big replacement textures, written by ImageMagick."""
    w, h = 1024, 1024
    src = os.path.join(outdir, 'bench_src.rgba')
    r = random.Random(7)
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            n = r.randrange(24)
            row += bytes([(x // 4 + n) & 255, (y // 4 + n) & 255, ((x ^ y) // 8 + n) & 255,
                          255 if (x // 64 + y // 64) % 3 else (x + n) & 255])
        rows.append(bytes(row))
    with open(src, 'wb') as f:
        f.write(b''.join(rows))
    jobs = [[convert, '-size', '%dx%d' % (w, h), '-depth', '8', 'rgba:' + src] + opts +
            [os.path.join(outdir, name + '.png')]
            for name, opts in [('bench_rgba', ['-define', 'png:color-type=6']),
                               ('bench_rgb', ['-alpha', 'off', '-define', 'png:color-type=2']),
                               ('bench_pal8', ['-alpha', 'off', '-colors', '200', '-define', 'png:color-type=3'])]]
    # Every row Paeth-filtered: the slowest filter to undo.
    jobs.append([ffmpeg, '-hide_banner', '-loglevel', 'error', '-y', '-f', 'rawvideo', '-pix_fmt', 'rgba',
                 '-s', '%dx%d' % (w, h), '-i', src, '-pix_fmt', 'rgba', '-pred', '4',
                 os.path.join(outdir, 'bench_rgba_paeth.png')])
    run_all(jobs)
    os.remove(src)


def main():
    outdir = os.path.join(sys.argv[1], 'png')
    convert, ffmpeg = sys.argv[2], sys.argv[3]
    os.makedirs(outdir, exist_ok=True)
    cases = []
    encoder_files(outdir, convert, ffmpeg, cases)
    chunk_files(outdir, cases)
    bench_files(outdir, convert, ffmpeg)
    with open(os.path.join(outdir, 'cases.txt'), 'w') as f:
        f.write('\n'.join(cases) + '\n')


if __name__ == '__main__':
    main()
