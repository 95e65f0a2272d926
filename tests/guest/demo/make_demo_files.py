"""Writes the demo disc's data files into OUT_DIR:
  DATA/TEX.BIN    64x64 RGBA texture of the object (a two-colour checker with a frame)
  DATA/FONT.BIN   128x64 RGBA font: 16 x 8 cells of 8x8, cell = character code
  DATA/TONE.ADX   half a second of a 750 Hz tone at 48,000 Hz, 4-bit ADX
  DATA/SE.HD      the sound bank's header: one SE timbre whose note 60 plays sample 0, and
                  MIDI program 0 whose one tone plays sample 1 (centre key 60)
  DATA/SE.BD      the bank's sample data in 4-bit ADPCM blocks: a 1,500 Hz beep, a 400 Hz note
  DATA/SE.SQ      the sequence data: SE set 0 sequence 0 plays note 60 for 200 ms; MIDI song 0
                  is a phrase of four notes (keys 60, 64, 67, 72) on program 0
  IOPRP.IMG       the IOP replacement image, carrying the LOADFILE version mark
  MODULES/*.IRX   the IOP modules that the demo loads (their names are what counts)

Usage: make_demo_files.py OUT_DIR
"""
import math
import os
import struct
import sys

TONE_HZ = 750
RATE = 48000
SAMPLES = RATE // 2
CUTOFF = 500

# 5x7 glyphs, one string of five characters a row.
GLYPHS = {
    " ": ["     "] * 7,
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    ":": ["     ", "  #  ", "  #  ", "     ", "  #  ", "  #  ", "     "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
}


def rgba(r, g, b, a):
    return struct.pack("<4B", r, g, b, a)


def texture():
    out = bytearray()
    for y in range(64):
        for x in range(64):
            if x < 2 or y < 2 or x > 61 or y > 61:
                out += rgba(0x20, 0x20, 0x20, 0x80)
            elif ((x >> 3) ^ (y >> 3)) & 1:
                out += rgba(0xF0, 0xC0, 0x40, 0x80)
            else:
                out += rgba(0x40, 0x90, 0xE0, 0x80)
    return bytes(out)


def font():
    w, h = 128, 64
    pix = [[rgba(0, 0, 0, 0)] * w for _ in range(h)]
    for ch, rows in GLYPHS.items():
        code = ord(ch)
        cx, cy = (code % 16) * 8, (code // 16) * 8
        for ry, row in enumerate(rows):
            for rx, c in enumerate(row):
                if c == "#":
                    pix[cy + ry][cx + rx + 1] = rgba(0xFF, 0xFF, 0xFF, 0x80)
    return b"".join(b"".join(r) for r in pix)


def adx_coefficients():
    a = math.sqrt(2.0) - math.cos(2.0 * math.pi * CUTOFF / RATE)
    b = math.sqrt(2.0) - 1.0
    c = (a - math.sqrt((a + b) * (a - b))) / b
    return int(c * 8192), int(c * c * -4096)


def adx_tone():
    """Mono 4-bit ADX, blocks of 18 bytes (a 16-bit scale, then 32 nibbles)."""
    c1, c2 = adx_coefficients()
    pcm = [int(round(12000 * math.sin(2 * math.pi * TONE_HZ * i / RATE))) for i in range(SAMPLES)]
    data_offset = 0x20  # the copyright text ends right before the data
    head = bytearray(struct.pack(">HH", 0x8000, data_offset - 4))
    head += struct.pack(">BBBB", 3, 18, 4, 1)
    head += struct.pack(">II", RATE, SAMPLES)
    head += struct.pack(">HBB", CUTOFF, 3, 0)
    head += bytes(data_offset - 6 - len(head)) + b"(c)CRI"
    assert len(head) == data_offset
    h1 = h2 = 0
    body = bytearray()
    for start in range(0, SAMPLES, 32):
        block = pcm[start:start + 32] + [0] * (32 - len(pcm[start:start + 32]))
        # The smallest scale whose quantised prediction error stays within 4 bits.
        for scale in range(1, 0x10000):
            p1, p2, ok, nibbles = h1, h2, True, []
            for s in block:
                pred = (c1 * p1 + c2 * p2) >> 12
                n = int(round((s - pred) / scale))
                if n < -8 or n > 7:
                    ok = False
                    break
                v = max(-32768, min(32767, n * scale + pred))
                nibbles.append(n & 15)
                p1, p2 = v, p1
            if ok:
                break
        h1, h2 = p1, p2
        body += struct.pack(">H", scale)
        for i in range(0, 32, 2):
            body.append(nibbles[i] << 4 | nibbles[i + 1])
    # The end marker: a block with the scale's top bit set.
    body += struct.pack(">H", 0x8000 | 14) + bytes(14)
    return bytes(head) + bytes(body)


BEEP_HZ = 1500
NOTE_HZ = 400
SE_NOTE = 60


def adpcm(hz, seconds):
    """A one-shot sine, filter 0 and shift 2 (steps of 1,024); the last block ends the sample."""
    count = int(RATE * seconds)
    pcm = [int(round(7000 * math.sin(2 * math.pi * hz * i / RATE))) for i in range(count)]
    pcm += [0] * (-len(pcm) % 28)
    out = bytearray()
    blocks = len(pcm) // 28
    for b in range(blocks):
        flags = 1 if b == blocks - 1 else 0
        nib = [max(-8, min(7, int(round(v / 1024.0)))) & 15 for v in pcm[28 * b:28 * b + 28]]
        out += bytes([0x02, flags]) + bytes(nib[i] | nib[i + 1] << 4 for i in range(0, 28, 2))
    return bytes(out)


def chunk(entries):
    """A chunk: highest index at 0x0c, entry offsets from 0x10, the entries after them."""
    head = 0x10 + 4 * len(entries)
    head += -head % 16
    body = bytearray()
    offsets = []
    for e in entries:
        offsets.append(head + len(body))
        body += e + bytes(-len(e) % 16)
    out = bytearray(struct.pack("<12xI", len(entries) - 1))
    out += b"".join(struct.pack("<I", o) for o in offsets)
    out += bytes(head - len(out))
    return bytes(out + body)


def bank_body():
    beep = adpcm(BEEP_HZ, 0.2)
    return beep, beep + adpcm(NOTE_HZ, 0.3)


def bank_header():
    beep, _ = bank_body()
    adsr1, adsr2 = 0x000F, 0x1FCA  # fast attack, held sustain, a quick release
    samples = chunk([struct.pack("<IH2x", 0, RATE), struct.pack("<IH2x", len(beep), RATE)])
    # MIDI: program 0 -> split list record -> split 0 -> tone 0 -> sample 1.
    program = struct.pack("<IBxBbbbbB4x", 0x24, 1, 127, 64, 0, 0, 0, 0) + bytes(20)
    program += struct.pack("<HBxBxHH4xbBBbbb", 0, 0, 127, 256, 256, 0, 0, 127, 64, 0, 0)
    programs = chunk([program])
    splits = chunk([struct.pack("<BBBBH", 0, 0, 127, 1, 0)])
    tone = struct.pack("<HBxB6xBbbxBBxHH", 1, 0, 127, SE_NOTE, 0, 64, 1, 127, adsr1, adsr2) + bytes(20)
    tone = tone[:0x29] + bytes([0x03])
    tones = chunk([tone])
    note = struct.pack("<HxBb4xBxxxBHH", 0, 127, 0, 1, 0x03, adsr1, adsr2)
    timbre = struct.pack("<IBBB9x", 0x10, len(note), SE_NOTE, SE_NOTE) + note
    # The channel entry: highest timbre 0, then the timbre's offset from the chunk.
    se = bytearray(struct.pack("<12xI", 0) + struct.pack("<I", 0x20) + bytes(12))
    se += struct.pack("<B3xI", 0, 0x30) + bytes(8)
    se += timbre
    header = bytearray(0x40)
    header[0x0E] = 2
    at = [0x40]
    for c in (programs, splits, tones, samples):
        at.append(at[-1] + len(c))
    struct.pack_into("<5I", header, 0x24, *at)
    return bytes(header + programs + splits + tones + samples + se)


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def midi_song():
    """Four notes of a quarter each (the last one a half) at 120 beats a minute."""
    track = vlq(0) + bytes([0xC0, 0])
    for i, key in enumerate((60, 64, 67, 72)):
        track += vlq(0) + bytes([0x90, key, 100]) + vlq(480 if i == 3 else 240) + bytes([0x80, key])
    track += vlq(0) + bytes([0xFF, 0x2F, 0x00])
    song = struct.pack("<IHHH2x", 12, 480, 0, 0) + track
    return struct.pack("<II4xII12x", 0x53434549, 0x4D696469, 0, 0x20) + song + bytes(-len(song) % 16)


def sequences():
    tag = 0x53434549
    events = vlq(0) + bytes([0x90, 0, SE_NOTE, 100]) + vlq(200) + bytes([0xA0, 0, SE_NOTE, 0]) + vlq(0) + b"\xff"
    version = struct.pack("<III4x", tag, 0x56657273, 0x10)
    directory = struct.pack("<II12xII4x", tag, 0x53657175, 0, 0x30)
    se = struct.pack("<II4xIIBBH8x", tag, 0x53657371, 0, 0x10, 127, 64, 1000)
    se += struct.pack("<I12x", 0x30)                            # set table at S + 0x20
    se += struct.pack("<IIBBHI", 0, 8, 127, 64, 1000, 0x40)     # set record at S + 0x30
    se += struct.pack("<IBBH", 8, 127, 64, 1000) + events       # sequence header at S + 0x40
    se += bytes(-len(se) % 16)
    block = bytearray(version + directory + se)
    struct.pack_into("<I", block, 0x10 + 0x14, len(block))  # the MIDI chunk follows
    return bytes(block) + midi_song()


def ioprp():
    return b"IOPRP image of the demo disc\0\0\0\0" + b"PsIIloadfile" + b"1010" + bytes(16)


def main():
    out = sys.argv[1]
    for d in ("DATA", "MODULES"):
        os.makedirs(os.path.join(out, d), exist_ok=True)
    files = {
        "DATA/TEX.BIN": texture(),
        "DATA/FONT.BIN": font(),
        "DATA/TONE.ADX": adx_tone(),
        "DATA/SE.HD": bank_header(),
        "DATA/SE.BD": bank_body()[1],
        "DATA/SE.SQ": sequences(),
        "IOPRP.IMG": ioprp(),
    }
    for name in ("PADMAN", "MCSERV", "CRI_ADXI", "AMSOUND"):
        # halvard serves these modules natively by name when LOADFILE asks for
        # them, so their bytes are never run: the disc only has to hold the files.
        files["MODULES/%s.IRX" % name] = b"\x7fELF served by halvard " + name.encode() + b"\n"
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


main()
