// Shared set-up for the sequencer tests: IOP memory behind the accessor,
// faults thrown back to the test, and a sequence data block builder.
#pragma once

#include "iop/sound/ps2_iop_am.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace am_test {

constexpr uint32_t kRam = 2u << 20;
constexpr uint32_t kBlock = 0x40000; // the sequence data block
constexpr uint32_t kSe = kBlock + 0x100;
constexpr uint32_t kMidi = kBlock + 0x8000;

struct IopFault : std::runtime_error {
    uint32_t code, detail;
    IopFault(uint32_t c, uint32_t d, const char *m) : std::runtime_error(m), code(c), detail(d) {}
};

struct Rig {
    std::vector<uint8_t> ram = std::vector<uint8_t>(kRam);
    std::vector<uint8_t> snd = std::vector<uint8_t>(kRam);
    std::unique_ptr<Ps2IopAm> am = std::make_unique<Ps2IopAm>();
    Ps2AmIo io{};

    static uint8_t *mem(void *user, uint32_t addr, uint32_t len)
    {
        Rig *r = static_cast<Rig *>(user);
        if (addr >= kRam || len > kRam - addr)
            throw IopFault(0, addr, "IOP address outside IOP RAM");
        return r->ram.data() + addr;
    }
    static void fault(void *, uint32_t code, uint32_t detail, const char *m) { throw IopFault(code, detail, m); }

    Rig()
    {
        io = {this, mem, fault};
        ps2_hsyn_init(&am->hsyn, ram.data(), kRam, snd.data(), kRam);
        ps2_sesq_init(am.get());
        ps2_midi_init(&io, am.get(), 4167);
        for (auto &g : am->groups) {
            g.default_port = 255;
            for (int i = 0; i < 32; i++)
                g.set_numbers[i] = g.ports[i] = 0xFF;
        }
        // Version and directory chunks; the SE and MIDI chunks follow.
        w32(kBlock, 0x53434549), w32(kBlock + 4, 0x56657273), w32(kBlock + 8, 0x20);
        w32(kBlock + 0x20, 0x53434549), w32(kBlock + 0x24, 0x53657175);
        w32(kBlock + 0x34, kMidi - kBlock), w32(kBlock + 0x38, kSe - kBlock);
        w32(kSe, 0x53434549), w32(kSe + 4, 0x53657371), w32(kSe + 0x0c, 0), w32(kSe + 0x10, 8);
        w8(kSe + 0x14, 127), w8(kSe + 0x15, 64), w16(kSe + 0x16, 1000);
        w32(kSe + 0x18, 0x40); // set 0
        w32(kSe + 0x40, 7), w32(kSe + 0x44, 8);
        w8(kSe + 0x48, 127), w8(kSe + 0x49, 64), w16(kSe + 0x4a, 1000);
        for (int q = 0; q < 8; q++)
            w32(kSe + 0x4c + 4 * q, 0xFFFFFFFF);
        w32(kMidi, 0x53434549), w32(kMidi + 4, 0x4d696469), w32(kMidi + 0x0c, 3);
    }

    void w8(uint32_t a, uint8_t v) { ram[a] = v; }
    void w16(uint32_t a, uint16_t v) { w8(a, (uint8_t)v), w8(a + 1, (uint8_t)(v >> 8)); }
    void w32(uint32_t a, uint32_t v) { w16(a, (uint16_t)v), w16(a + 2, (uint16_t)(v >> 16)); }
    void bytes(uint32_t a, const std::vector<uint8_t> &b)
    {
        for (size_t i = 0; i < b.size(); i++)
            ram[a + i] = b[i];
    }

    // SE sequence q of set 0 with its events (starting with a delta time).
    void se_sequence(int q, const std::vector<uint8_t> &ev, uint16_t scale = 1000, uint8_t vol = 127,
                     uint8_t pan = 64)
    {
        uint32_t h = kSe + 0x200 + 0x400 * q;
        w32(kSe + 0x4c + 4 * q, h - kSe);
        w32(h, 8), w8(h + 4, vol), w8(h + 5, pan), w16(h + 6, scale);
        bytes(h + 8, ev);
    }

    // Song n: a track with the given events, optional compression table.
    void song(int n, const std::vector<uint8_t> &track, uint16_t division = 480,
              const std::vector<uint8_t> &table = {})
    {
        uint32_t p = kMidi + 0x100 + 0x2000 * n;
        w32(kMidi + 0x10 + 4 * n, p - kMidi);
        uint32_t off = 12 + (uint32_t)table.size();
        w32(p, off), w16(p + 4, division);
        w16(p + 6, table.empty() ? 0 : 1), w16(p + 8, (uint16_t)table.size());
        bytes(p + 0x0a, table);
        bytes(p + off, track);
    }

    // SE records queued at a synthesizer port since the last look, then cleared.
    std::vector<Ps2HsynRecord> se_out(uint32_t port)
    {
        Ps2HsynPort &p = am->hsyn.se_ports[port];
        std::vector<Ps2HsynRecord> r(p.records, p.records + p.count);
        p.count = 0;
        p.bytes_used = 0;
        return r;
    }
    // MIDI bytes sent since the last look, then cleared.
    std::vector<uint8_t> midi_out()
    {
        std::vector<uint8_t> r(am->hsyn.midi_in, am->hsyn.midi_in + am->hsyn.midi_fill);
        am->hsyn.midi_fill = 0;
        return r;
    }
};

} // namespace am_test
