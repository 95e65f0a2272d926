// Shared set-up for the synthesizer tests: IOP and sound memory, block
// writers and a dry-ring read-out through the mix.
#pragma once

#include "iop/sound/ps2_hsyn.h"

#include <cstring>
#include <memory>
#include <vector>

namespace hsyn_test {

constexpr uint32_t kMem = 2u << 20;
// Holds every envelope level where it is (shift 31, step bits 3).
constexpr uint16_t kAdsr1Hold = 0x7F00;
constexpr uint16_t kAdsr2Hold = 0x1FC0;

struct Synth {
    std::vector<uint8_t> iop = std::vector<uint8_t>(kMem);
    std::vector<uint8_t> snd = std::vector<uint8_t>(kMem);
    std::unique_ptr<Ps2Hsyn> s = std::make_unique<Ps2Hsyn>();

    Synth() { ps2_hsyn_init(s.get(), iop.data(), kMem, snd.data(), kMem); }

    // A block of 28 nibbles with filter 0 and the given shift.
    void block(uint32_t addr, const int nib[28], int shift, uint8_t flags)
    {
        uint8_t *b = &snd[addr];
        b[0] = (uint8_t)shift;
        b[1] = flags;
        for (int i = 0; i < 28; i += 2)
            b[2 + i / 2] = (uint8_t)((nib[i] & 15) | (nib[i + 1] & 15) << 4);
    }
    void flat(uint32_t addr, int nib, int shift, uint8_t flags)
    {
        int n[28];
        for (int &x : n)
            x = nib;
        block(addr, n, shift, flags);
    }

    // A voice at full level that holds its envelope, routed dry left and right.
    Ps2HsynVoice &voice(int n, uint32_t addr, uint16_t pitch = 4096, uint16_t vol = 0x3FFF)
    {
        Ps2HsynVoice &v = s->voices[n];
        std::memset(&v, 0, sizeof v);
        v.active = 1;
        v.routing = PS2_HSYN_DRY_L | PS2_HSYN_DRY_R;
        v.pitch = pitch;
        v.vol_l = v.vol_r = vol;
        v.adsr1 = kAdsr1Hold;
        v.adsr2 = kAdsr2Hold;
        v.env_phase = PS2_HSYN_SUSTAIN;
        v.env_level = 32767;
        v.group = (uint8_t)(n / 24);
        ps2_hsyn_voice_start(s.get(), &v, addr);
        return v;
    }

    // Group 0 dry left of the last n frames before t, read back through the mix
    // at unity gain.
    std::vector<int> left(uint64_t t, uint32_t n, int column = 0)
    {
        std::vector<int16_t> buf(2 * n);
        int32_t g[4] = {0, 0, 0, 0};
        g[column] = 0x8000;
        ps2_hsyn_mix(s.get(), t, buf.data(), n, g);
        std::vector<int> out(n);
        for (uint32_t i = 0; i < n; i++)
            out[i] = buf[2 * i + (column & 1)];
        return out;
    }
};

// A sample through full level (32,767) and volume 0x3FFF.
inline int full(int x) { return (32766 * ((x * 32767) >> 15)) >> 15; }

} // namespace hsyn_test
