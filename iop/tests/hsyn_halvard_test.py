#!/usr/bin/env python3
"""halvard playing one note with the reverb on, against the synthesizer model.

The synth_reverb game library sends a bank by the sound driver module's BD
protocol, switches core 0's reverb on, plays one looping note through an SE
input, switches the reverb off while the note still sounds and exits; halvard
records its output with PS2_RUNNER_WAV. The recording must be, sample for
sample, what hsyn_model.py's synthesizer renders: silence, the note with its
reverb from the note's frame, then the note alone from the frame the reverb
was switched off. The two frames are the guest's times, not known here: the
note's frame is found from the first sound (and its parity from which of the
two models agrees), the switch-off from where the recording leaves the
reverb's model, after which it must be the dry model to the end.

  hsyn_halvard_test.py HALVARD GAMELIB DISC WORK [--seeds FIRST:COUNT]

Each seed draws the preset, the two depths, the key, the sample data and its
rate; TVK_SYNTH_HALVARD_SEEDS=FIRST:COUNT replaces --seeds.
"""
import argparse
import os
import random
import struct
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hsyn_model  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from seed_range import seed_range  # noqa: E402

NONE = 0xFFFFFFFF
VBLANKS_OFF = 8


class Case:
    def __init__(self, seed):
        rng = random.Random(seed)
        self.preset = rng.randint(1, 9)
        self.depth_l = rng.choice([0x5000, 0x7FFF, 0x8000, rng.randrange(0x1000, 0x8000)])
        self.depth_r = rng.choice([0xB000, 0x2000, rng.randrange(0x9000, 0x10000)])  # negative or small
        self.key = rng.randrange(30, 90)
        self.rate = rng.choice([44100, 48000, 32000, 24000, rng.randrange(8000, 60000)])
        self.volume = rng.choice([0x60, 0x7F, 0xFF])
        self.blocks = rng.randint(4, 30)
        self.loop = rng.randrange(self.blocks)
        self.rng = rng
        # Presets 7 and 8 are echoes: their first return comes after
        # 16,336 core steps (0.68 s), so the reverb stays on longer.
        self.vblanks_on = 50 if self.preset in (7, 8) else 18
        # The sound driver's master volume (None: never set, unity) and the core.
        self.master = rng.choice([None, None, 0x3FFF, 0x2000, 0x5000, 0x8000, 0xFFFF, rng.randrange(0x4000)])
        self.core = rng.randrange(2)


def bank(c):
    """Header, SE timbre chunk and sample chunk, offsets from the header."""
    b = bytearray(0x240)
    b[0x0e] = 2
    for off in (0x24, 0x28, 0x2c):
        b[off:off + 4] = NONE.to_bytes(4, "little")
    struct.pack_into("<II", b, 0x30, 0x200, 0x100)
    C = 0x100
    struct.pack_into("<I", b, C + 0x0c, 0)          # one channel
    struct.pack_into("<I", b, C + 0x10, 0x20)       # its entry
    b[C + 0x20] = 0                                 # one timbre
    struct.pack_into("<I", b, C + 0x24, 0x40)
    T = C + 0x40
    struct.pack_into("<IBBB", b, T, 8, 18, c.key, c.key)
    N = T + 8
    b[N + 3] = c.volume
    b[N + 4] = 64                                   # pan: the middle
    b[N + 9] = 1                                    # priority
    b[N + 0x0d] = 0x0F | (0x20 if c.core else 0)  # dry and wet, both sides; the core's voice group
    struct.pack_into("<HH", b, N + 0x0e, 0x00FF, 0x1FC0)  # fast attack, held sustain
    struct.pack_into("<I", b, 0x200 + 0x0c, 0)
    struct.pack_into("<I", b, 0x200 + 0x10, 0x20)
    struct.pack_into("<IH", b, 0x220, 0, c.rate)    # at the bank's sound base
    return bytes(b)


def sample(c):
    """A looping sample: loop start on one block, loop end and repeat on the last."""
    rng = c.rng
    out = bytearray()
    for k in range(c.blocks):
        blk = bytearray(rng.randrange(256) for _ in range(16))
        blk[0] = rng.randrange(0, 6) | rng.randrange(5) << 4
        blk[1] = (4 if k == c.loop else 0) | (3 if k == c.blocks - 1 else 0)
        out += blk
    return bytes(out)


def image_bin(c, hdr, smp):
    words = struct.pack("<9I", len(hdr), len(smp), c.preset, c.depth_l | c.depth_r << 16, c.vblanks_on, VBLANKS_OFF,
                        c.key, 0 if c.master is None else 0x10000 | c.master, c.core)
    segs = [(0x00100000, 0x1000, b"\x00" * 16), (0x00100f00, len(words), words),
            (0x00180000, len(hdr), hdr), (0x001a0000, len(smp), smp)]
    out = b"PS2IMG01" + struct.pack("<I", len(segs))
    for vaddr, memsz, data in segs:
        out += struct.pack("<III", vaddr, memsz, len(data)) + data
    return out


def factor(v):
    """The output factor of a master volume: 0x8000 for a negative one, else 2v as signed 16 bits."""
    return 0x8000 if v & 0x8000 else hsyn_model.s16(2 * v)


def model(c, hdr, smp, note_frame, frames, reverb):
    """The left and right outputs of frames note_frame onwards."""
    m = hsyn_model.Synth(2 << 20)
    at = 0x10000
    m.iop[at:at + len(hdr)] = hdr
    base = (0x5010 + 9 * 0x1CFF8 + 15) & ~15  # bank 9's sound base after function 1, on its block
    m.snd[base:base + len(smp)] = smp
    m.banks[9] = (1, at, base)
    m.render(note_frame - 4)
    if reverb:
        m.set_reverb(c.core, c.preset | 0x100, c.depth_l, c.depth_r, note_frame - 4)
    m.put(9, 1, bytes([0xA0, 0, c.key, 127, 0x80, 0, 0]))
    m.tick(note_frame)
    out = []
    t = note_frame
    gain = 0x8000 if c.master is None else factor(c.master)
    while len(out) < 2 * frames:
        t += 512
        out += m.mix(t, 512, [gain] * 4, 0)
    return out[:2 * frames]


def run_seed(seed, halvard, gamelib, disc, work):
    """None when the recording agrees, else what went wrong."""
    c = Case(seed)
    work = os.path.join(work, str(seed))
    os.makedirs(work, exist_ok=True)
    hdr = bank(c)
    smp = sample(c)
    boot = os.path.join(work, "image.bin")
    with open(boot, "wb") as f:
        f.write(image_bin(c, hdr, smp))
    wav = os.path.join(work, "run.wav")
    display = os.path.join(work, "display.ini")
    with open(display, "w") as f:
        f.write("vsync = 0\n")
    env = {k: v for k, v in os.environ.items() if not k.startswith(("PS2_", "TVK_"))}
    env.update({"SDL_VIDEO_DRIVER": "dummy", "SDL_AUDIO_DRIVER": "dummy", "PS2_RUNNER_AUDIO": "0",
                "PS2_RUNNER_HOLD": "0", "PS2_RUNNER_PACE": "0", "PS2_RUNNER_PROFILE": "off",
                "PS2_RUNNER_RENDERER": "cpu", "PS2_RUNNER_DISPLAY": display, "PS2_RUNNER_WAV": wav,
                "PS2_RUNNER_GAMELIB": gamelib, "PS2_RUNNER_ISO": disc,
                "XDG_DATA_HOME": os.path.join(work, "data"), "XDG_RUNTIME_DIR": work})
    r = subprocess.run([halvard, boot, "100000"], env=env, capture_output=True, timeout=120)
    if r.returncode != 0x21:
        return "halvard ended with %d, not 33:\n%s" % (r.returncode, r.stderr.decode(errors="replace")[-3000:])
    with wave.open(wav, "rb") as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (2, 2, 48000)
        raw = w.readframes(w.getnframes())
    got = list(struct.unpack("<%dh" % (len(raw) // 2), raw))
    n = len(got) // 2
    first = next((i for i in range(0, len(got), 2) if got[i] or got[i + 1]), None)
    if first is None:
        return "the recording of %d frames is silent" % n
    dry = model(c, hdr, smp, 1000, n, False)
    k0 = next(i for i in range(0, len(dry), 2) if dry[i] or dry[i + 1])
    start = first - k0  # the note's frame, as a sample index of the recording
    if start < 0:
        return "the recording sounds %d samples before the note can" % -start
    fails = []
    for parity in (0, 1):
        wetm = model(c, hdr, smp, 1000 + parity, n - start // 2, True)
        rec = got[start:]
        off = next((i for i in range(len(rec)) if rec[i] != wetm[i]), len(rec))
        heard = sum(1 for i in range(off) if wetm[i] != dry[i])
        tail = next((i for i in range(off, len(rec)) if rec[i] != dry[i]), None)
        if tail is None and heard > 2000 and any(wetm[i] != dry[i] for i in range(off, len(rec))):
            print("seed %d: %d frames agree with the model: preset %d on core %d, master volume %s, "
                  "the note at sample %d (frame parity %d), "
                  "its reverb (%d samples differ from the dry note) switched off at sample %d, then the dry note"
                  % (seed, n, c.preset, c.core, "unset" if c.master is None else hex(c.master), start, parity, heard,
                     start + off))
            return None
        fails.append("parity %d: the reverb model holds to sample %d (%d reverb samples)%s" % (
            parity, start + off, heard,
            "" if tail is None else "; after it, sample %d: recording %d, dry model %d" % (
                start + tail, rec[tail], dry[tail])))
    return "the recording is neither model: " + "; ".join(fails)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("halvard")
    p.add_argument("gamelib")
    p.add_argument("disc")
    p.add_argument("work")
    p.add_argument("--seeds", default="1:3")
    a = p.parse_args()
    first, count = seed_range("TVK_SYNTH_HALVARD_SEEDS", a.seeds, "hsyn_halvard")
    failures = 0
    for seed in range(first, first + count):
        problem = run_seed(seed, a.halvard, a.gamelib, a.disc, a.work)
        if problem:
            failures += 1
            print("MISMATCH seed %d: %s" % (seed, problem))
    print("synth halvard: %d of %d seeds agree (%d:%d)" % (count - failures, count, first, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
