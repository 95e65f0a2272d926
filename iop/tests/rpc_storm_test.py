#!/usr/bin/env python3
"""Random SIF and RPC traffic through halvard: it never crashes or hangs.

For each seed a script of SIF traffic is drawn (binds of every native server
and of unknown ids, module loads through LOADFILE in any order, calls with
random function numbers, request and reply sizes of 0, odd, the buffer's and
past it, reply addresses at the ends of EE RAM and in the scratchpad, raw
transfers of any records, SIF registers, IOP resets, time for vblanks) and the
rpc_storm game library replays it in halvard with a memory card. The run must
end by itself: with the game's own end ("storm done"), or with an IOP fault
whose line names its message, or with an EE address fault; never with a
signal, a sanitizer report or a time-out.

usage: rpc_storm_test.py HALVARD GAMELIB WORKDIR
TVK_IOP_STORM_SEEDS=first:count (or first-last) runs other seeds; prints the
seed of each run that broke the rule."""
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from cdvd_model_test import run_halvard, seeds

SCRIPT, STEP_BYTES = 0x00900000, 32
RECORDS, DATA = 0x00580000, 0x00600000
RECV = 0x00520000
DMA, ARM, SPIN, TAKE, SETREG, GETREG, WAIT, CALL = range(1, 9)
SERVERS = [0x80000001, 0x80000003, 0x80000006, 0x80000592, 0x80000593, 0x80000595, 0x80000597, 0x8000059A,
           0x80000100, 0x80000101, 0x80000400, 0x80000701, 17, 0x7D000000]
BUFFERS = {0x80000001: 1280, 0x80000003: 256, 0x80000006: 512, 0x80000592: 16, 0x80000593: 1024,
           0x80000595: 1024, 0x80000597: 304, 0x8000059A: 16, 0x80000100: 128, 0x80000101: 128,
           0x80000400: 1064, 0x80000701: 64, 17: 256, 0x7D000000: 256}
MODULES = ["PADMAN", "MCSERV", "SDRDRV", "AMSOUND", "CRI_ADXI", "LIBSD"]


def make_disc(work):
    root = os.path.join(work, "root")
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(os.path.join(root, "MODULES"))
    os.makedirs(os.path.join(root, "DATA"))
    for m in MODULES:
        with open(os.path.join(root, "MODULES", m + ".IRX"), "wb") as f:
            f.write(b"\x7fELF stand-in " + m.encode())
    with open(os.path.join(root, "MODULES", "IOPRP.IMG"), "wb") as f:
        f.write(bytes(3000) + b"PsIIloadfile\x32\x30\x31\x00" + bytes(100))
    with open(os.path.join(root, "DATA", "FILE.BIN"), "wb") as f:
        f.write(bytes(range(256)) * 40)
    disc = os.path.join(work, "storm.iso")
    subprocess.run(["xorriso", "-as", "mkisofs", "-quiet", "-iso-level", "1", "--norock", "-V", "STORM",
                    "-o", disc, root], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return disc


class Storm:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.steps = []
        self.data = bytearray()  # laid at DATA
        self.records = bytearray()  # laid at RECORDS
        self.slots = {}  # table slot -> server id

    def step(self, *words):
        self.steps.append(struct.pack("<8I", *(list(words) + [0] * (8 - len(words)))))

    def put(self, b, align=16):
        while len(self.data) % align:
            self.data.append(0)
        at = DATA + len(self.data)
        self.data += b
        return at

    def size(self, buffer):
        r = self.rng
        return r.choice([0, 1, 3, 4, 15, 16, 17, buffer - 1, buffer, buffer, buffer + 1, r.randint(0, buffer),
                         r.randint(0, buffer), r.randint(0, 3000)])

    def reply_address(self, size):
        r = self.rng
        return r.choice([0x00530000, 0x00530000, 0x02000000 - size, 0x02000000 - size + 1, 0x21FFFF00 - size,
                         0x70000000, 0x01FFFFF0, RECV, 0x00100000, r.getrandbits(32)]) & 0xFFFFFFFF

    def bind(self, slot, server):
        p = struct.pack("<BBBBIII", 36, 0, 0, 0, 0, 0x80000009, 0) + struct.pack("<5I", 1, 2, 3, 4, server)
        at = self.put(p)
        rec = RECORDS + len(self.records)
        self.records += struct.pack("<4I", at, 0x10000, len(p), 4)
        self.step(DMA, rec, 1)
        self.step(WAIT, 400, slot)
        self.step(TAKE)
        self.slots[slot] = server

    def call(self, slot, function, request, reply_size=None, mode=1, request_size=None, careful=False):
        server = self.slots.get(slot, 0x80000003)
        at = self.put(request)
        if reply_size is None:
            reply_size = self.size(BUFFERS.get(server, 64))
        if request_size is None:
            request_size = len(request)
        reply = 0x00530000 if careful else self.reply_address(reply_size)
        self.step(CALL, slot, function, request_size, reply, reply_size, mode, at)
        self.step(WAIT, 400, 15)
        if careful or self.rng.random() < 0.9:
            self.step(TAKE)

    def load(self, slot, name=None):
        r = self.rng
        careful = name is not None
        name = name or r.choice(MODULES + ["NONE"])
        path = r.choice(["cdrom0:\\MODULES\\%s.IRX;1", "cdrom:/modules/%s.irx"]) % name
        if r.random() < 0.05 and not careful:
            path = "rom0:SIO2MAN"
        req = bytearray(512)
        struct.pack_into("<i", req, 0, r.choice([0, 11, 252, 300, -1]))
        req[8:8 + len(path)] = path.encode()
        req[260:272] = b"thpri=40,50\x00"
        self.call(slot, 0 if careful or r.random() < 0.95 else 255, bytes(req), reply_size=8, careful=careful)

    def random_request(self, server, n):
        r = self.rng
        b = bytearray(r.randbytes(n))
        # small first words: commands, ports, slots, descriptors, sizes
        for i in range(0, min(n, 32) - 3, 4):
            if r.random() < 0.7:
                struct.pack_into("<I", b, i, r.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 16, 18, 20, 64, 100]))
        if server == 0x80000597 and n >= 292 and r.random() < 0.8:
            b[32:56] = b"cdrom0:\\DATA\\FILE.BIN;1\x00"
            struct.pack_into("<I", b, 288, r.choice([0x00540000, 0x01FFFFF0, 0x70000000]))
        if server == 0x80000595 and n >= 24 and r.random() < 0.8:
            struct.pack_into("<6I", b, 0, r.randint(0, 40), r.choice([1, 2, 5, 0, 16385]),
                             r.choice([0x00700000, 0x01FFF800, 0x70000000]), 0, 0x00540100, 0)
        if server == 0x80000400 and n >= 20 and r.random() < 0.6:
            path = r.choice([b"/GAME", b"/GAME/FILE", b"/*", b"/"]) + b"\x00"
            b[20:20 + len(path)] = path
        return bytes(b)

    def draw(self):
        r = self.rng
        # A game's start: modules loaded in any order (some twice), then its servers bound.
        self.bind(0, 0x80000006)
        loaded = set()
        for _ in range(r.randint(0, 8)):
            name = r.choice(MODULES)
            self.load(0, name)
            loaded.add(name)
        needs = {0x80000100: "PADMAN", 0x80000101: "PADMAN", 0x80000400: "MCSERV", 0x80000701: "SDRDRV",
                 17: "AMSOUND", 0x7D000000: "CRI_ADXI"}
        there = [v for v in SERVERS if v != 0x80000006 and (v not in needs or needs[v] in loaded)]
        r.shuffle(there)
        free_slot = 1
        for server in there[:r.randint(1, len(there))]:
            self.bind(free_slot, server)
            free_slot += 1
        for _ in range(r.randint(10, 60)):
            k = r.random()
            if k < 0.05 or not self.slots:
                server = r.choice(SERVERS) if r.random() < 0.93 else r.getrandbits(32)
                self.bind(free_slot, server)
                free_slot = free_slot % 14 + 1
            elif k < 0.1:
                ld = [s for s, v in self.slots.items() if v == 0x80000006]
                if not ld:
                    self.bind(free_slot, 0x80000006)
                    ld = [free_slot]
                    free_slot = free_slot % 14 + 1
                self.load(ld[0])
            elif k < 0.75:
                calls = [k for k, v in self.slots.items() if v != 0x80000006] or list(self.slots)
                slot = r.choice(calls if r.random() < 0.9 else list(self.slots)) if r.random() < 0.97 else 14
                server = self.slots.get(slot, 0)
                buffer = BUFFERS.get(server, 64)
                n = min(self.size(buffer) if r.random() < 0.3 else r.randint(0, buffer), 4000)
                usual = {0x80000003: [1, 2, 3], 0x80000592: [0], 0x80000593: [1, 4, 12, 34], 0x80000595: [1, 14],
                         0x80000597: [0], 0x8000059A: [0], 0x80000400: [1, 2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 18, 21, 254],
                         0x80000701: [0x8F10, 0x9000, 0x90F0, 0xE620, 0x8110]}.get(server)
                if usual and r.random() < 0.85:
                    function = r.choice(usual)
                else:
                    function = r.choice([0, 1, 2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 18, 21, 254, 255, 0x8F10, 0x9000,
                                         0xE620, 34, r.getrandbits(8), r.getrandbits(32)])
                self.call(slot, function, self.random_request(server, n), mode=r.choice([0, 1, 1, 1]),
                          request_size=n if r.random() < 0.95 else r.getrandbits(32))
            elif k < 0.82:
                self.step(SPIN, r.choice([1000, 100000, 1000000]), r.randint(1, 20))
            elif k < 0.87:
                reg = r.choice([1, 2, 3, 4, 0x80000000, 0x8000001F, 5, r.getrandbits(32)])
                self.step(SETREG if r.random() < 0.5 else GETREG, reg, r.getrandbits(32))
            elif k < 0.93:
                # raw transfers of any records
                count = r.randint(1, 3)
                rec = RECORDS + len(self.records)
                for _ in range(count):
                    src = r.choice([DATA, 0x01FFFFF0, 0x70000000, r.getrandbits(32)])
                    dst = r.choice([0x10000, 0x12000, 0x1FFFF0, 0x200000, r.getrandbits(32)])
                    size = r.choice([0, 1, 16, 128, 129, 0x1000, r.getrandbits(32)])
                    self.records += struct.pack("<4I", src, dst, size, r.choice([0, 4, r.getrandbits(8)]))
                self.step(DMA, rec, count if r.random() < 0.95 else 0xFFFFFFFF)
                self.step(WAIT, 50, 15)
                self.step(TAKE)
            elif k < 0.96:
                arg = r.choice([b"rom0:UDNL cdrom0:\\MODULES\\IOPRP.IMG;1", b"rom0:UDNL", b"rom0:UDNL   ",
                                b"rom0:UDNL cdrom0:\\NONE.IMG", b"host:x"])
                p = struct.pack("<BBBBIII", 104, 0, 0, 0, 0, 0x80000003, 0) + struct.pack("<II", len(arg), 0)
                p += arg + bytes(80 - len(arg))
                at = self.put(p)
                rec = RECORDS + len(self.records)
                self.records += struct.pack("<4I", at, 0x10000, len(p), 4)
                self.step(DMA, rec, 1)
                self.step(SPIN, 1000000, 40)  # the IOP boots again
                # the EE's library starts over: receive address, then binds anew
                p = struct.pack("<BBBBIII", 20, 0, 0, 0, 0, 0x80000000, 0) + struct.pack("<I", RECV)
                at = self.put(p)
                rec = RECORDS + len(self.records)
                self.records += struct.pack("<4I", at, 0x10000, len(p), 4)
                self.step(DMA, rec, 1)
                self.step(SPIN, 1000, 4)
                self.step(TAKE)
                self.slots.clear()
            else:
                self.step(TAKE if r.random() < 0.5 else ARM)

    def image_bin(self):
        script = struct.pack("<I", len(self.steps)) + bytes(12) + b"".join(self.steps)
        segs = [(0x00100000, 0x1000, b"\x00" * 16), (SCRIPT, len(script), script),
                (RECORDS, max(len(self.records), 16), bytes(self.records)), (DATA, max(len(self.data), 16),
                                                                              bytes(self.data))]
        out = b"PS2IMG01" + struct.pack("<I", len(segs))
        for vaddr, memsz, data in segs:
            out += struct.pack("<III", vaddr, memsz, len(data)) + data
        return out


FAULT_LINE = re.compile(r"runner: (\w+) fault at pc=[0-9a-f]{8} addr=[0-9a-f]{8}\n")
IOP_LINE = re.compile(r"runner: iop fault: (.+) \(server/command [0-9a-f]{8}, function \d+\)\n")


def run_seed(seed, halvard, gamelib, disc, work):
    storm = Storm(seed)
    storm.draw()
    boot = os.path.join(work, "image.bin")
    with open(boot, "wb") as f:
        f.write(storm.image_bin())
    cards = os.path.join(work, "cards")
    shutil.rmtree(cards, ignore_errors=True)
    r = run_halvard(halvard, boot, work, {"PS2_RUNNER_GAMELIB": gamelib, "PS2_RUNNER_ISO": disc,
                                          "PS2_RUNNER_MC_DIR": cards})
    if r is None:
        return "halvard did not end within 120 s", None
    out, err = r.stdout.decode("latin-1"), r.stderr.decode("latin-1")
    if "Sanitizer" in err or "runtime error:" in err:
        return "a sanitizer report: " + err[-1500:], None
    if r.returncode == 0 and out == "storm done\n":
        return None, "no fault"
    m = FAULT_LINE.search(err)
    if r.returncode == 114 and m and m.group(1) == "iop":
        line = IOP_LINE.search(err)
        if not line or line.group(1) == "?":
            return "an IOP fault without its line: " + err[-800:], None
        return None, line.group(1)
    if r.returncode == 101 and m and m.group(1) == "address":
        return None, "address fault"
    return "exit %d, stdout %r, stderr: %s" % (r.returncode, out, err[-800:]), None


def main():
    halvard, gamelib, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    work = tempfile.mkdtemp(dir=work)
    failed, total, endings = 0, 0, {}
    try:
        disc = make_disc(work)
        for seed in seeds("TVK_IOP_STORM_SEEDS", 1, 40):
            total += 1
            problem, ending = run_seed(seed, halvard, gamelib, disc, work)
            if problem:
                failed += 1
                print("seed %d: %s" % (seed, problem))
            else:
                endings[ending] = endings.get(ending, 0) + 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if os.environ.get("TVK_IOP_STORM_SEEDS"):
        for how, n in sorted(endings.items(), key=lambda x: -x[1]):
            print("%6d  %s" % (n, how))
    print("%d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
