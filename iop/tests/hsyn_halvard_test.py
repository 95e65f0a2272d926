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

  hsyn_halvard_test.py HALVARD GAMELIB DISC WORK
"""
import os
import random
import struct
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hsyn_model  # noqa: E402

NONE = 0xFFFFFFFF
KEY = 60
PRESET, DEPTH_L, DEPTH_R = 3, 0x5000, 0xB000  # the right depth negative
VBLANKS_ON, VBLANKS_OFF = 18, 8


def bank():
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
    struct.pack_into("<IBBB", b, T, 8, 18, KEY, KEY)
    N = T + 8
    b[N + 3] = 0x60                                 # volume
    b[N + 4] = 64                                   # pan: the middle
    b[N + 9] = 1                                    # priority
    b[N + 0x0d] = 0x0F                              # dry and wet, both sides
    struct.pack_into("<HH", b, N + 0x0e, 0x00FF, 0x1FC0)  # fast attack, held sustain
    struct.pack_into("<I", b, 0x200 + 0x0c, 0)
    struct.pack_into("<I", b, 0x200 + 0x10, 0x20)
    struct.pack_into("<IH", b, 0x220, 0, 44100)     # at the bank's sound base
    return bytes(b)


def sample():
    rng = random.Random(59)
    out = bytearray()
    for k in range(24):
        blk = bytearray(rng.randrange(256) for _ in range(16))
        blk[0] = rng.randrange(1, 5) | rng.randrange(5) << 4
        blk[1] = 4 if k == 2 else 3 if k == 23 else 0
        out += blk
    return bytes(out)


def image_bin(hdr, smp):
    words = struct.pack("<7I", len(hdr), len(smp), PRESET, DEPTH_L | DEPTH_R << 16, VBLANKS_ON, VBLANKS_OFF, KEY)
    segs = [(0x00100000, 0x1000, b"\x00" * 16), (0x00100f00, len(words), words),
            (0x00180000, len(hdr), hdr), (0x001a0000, len(smp), smp)]
    out = b"PS2IMG01" + struct.pack("<I", len(segs))
    for vaddr, memsz, data in segs:
        out += struct.pack("<III", vaddr, memsz, len(data)) + data
    return out


def model(hdr, smp, note_frame, frames, reverb):
    """The left and right outputs of frames note_frame onwards."""
    m = hsyn_model.Synth(2 << 20)
    at = 0x10000
    m.iop[at:at + len(hdr)] = hdr
    base = (0x5010 + 9 * 0x1CFF8 + 15) & ~15  # bank 9's sound base after function 1, on its block
    m.snd[base:base + len(smp)] = smp
    m.banks[9] = (1, at, base)
    m.render(note_frame - 4)
    if reverb:
        m.set_reverb(0, PRESET | 0x100, DEPTH_L, DEPTH_R, note_frame - 4)
    m.put(9, 1, bytes([0xA0, 0, KEY, 127, 0x80, 0, 0]))
    m.tick(note_frame)
    out = []
    t = note_frame
    while len(out) < 2 * frames:
        t += 512
        out += m.mix(t, 512, [0x8000] * 4, 0)
    return out[:2 * frames]


def main():
    halvard, gamelib, disc, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    hdr, smp = bank(), sample()
    boot = os.path.join(work, "image.bin")
    with open(boot, "wb") as f:
        f.write(image_bin(hdr, smp))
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
        print("halvard ended with %d, not 33:\n%s" % (r.returncode, r.stderr.decode(errors="replace")[-3000:]))
        return 1
    with wave.open(wav, "rb") as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (2, 2, 48000)
        raw = w.readframes(w.getnframes())
    got = list(struct.unpack("<%dh" % (len(raw) // 2), raw))
    n = len(got) // 2
    first = next((i for i in range(0, len(got), 2) if got[i] or got[i + 1]), None)
    if first is None:
        print("the recording of %d frames is silent" % n)
        return 1
    dry = model(hdr, smp, 1000, n, False)
    k0 = next(i for i in range(0, len(dry), 2) if dry[i] or dry[i + 1])
    start = first - k0  # the note's frame, as a sample index of the recording
    if start < 0:
        print("the recording sounds %d samples before the note can" % -start)
        return 1
    fails = []
    for parity in (0, 1):
        wetm = model(hdr, smp, 1000 + parity, n - start // 2, True)
        rec = got[start:]
        off = next((i for i in range(len(rec)) if rec[i] != wetm[i]), len(rec))
        heard = sum(1 for i in range(off) if wetm[i] != dry[i])
        tail = next((i for i in range(off, len(rec)) if rec[i] != dry[i]), None)
        if tail is None and heard > 2000 and any(wetm[i] != dry[i] for i in range(off, len(rec))):
            print("synth halvard: %d frames agree with the model: the note at sample %d (frame parity %d), "
                  "its reverb (%d samples differ from the dry note) switched off at sample %d, then the dry note"
                  % (n, start, parity, heard, start + off))
            return 0
        fails.append("parity %d: the reverb model holds to sample %d (%d reverb samples)%s" % (
            parity, start + off, heard,
            "" if tail is None else "; after it, sample %d: recording %d, dry model %d" % (
                start + tail, rec[tail], dry[tail])))
    print("MISMATCH: the recording is neither model: " + "; ".join(fails))
    return 1


if __name__ == "__main__":
    sys.exit(main())
