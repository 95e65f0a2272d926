// Readers of the sequence data block in IOP memory, shared by the two
// sequencers. A refused address faults through the IOP core; if the fault
// comes back the read gives 0, which every parser takes as an end.
#pragma once

#include "iop/sound/ps2_iop_am.h"

namespace am {

constexpr uint32_t kTagIecs = 0x53434549;
constexpr uint32_t kTagVers = 0x56657273;
constexpr uint32_t kTagSequ = 0x53657175;
constexpr uint32_t kNone = 0xFFFFFFFFu;

inline void fault(Ps2AmIo *io, uint32_t fn, const char *msg)
{
    io->fault(io->user, PS2_IOP_AM_SERVER, fn, msg);
}

inline uint32_t rd(Ps2AmIo *io, uint32_t addr, uint32_t n)
{
    const uint8_t *p = io->mem(io->user, addr, n);
    if (!p)
        return 0;
    uint32_t v = 0;
    for (uint32_t i = 0; i < n; i++)
        v |= (uint32_t)p[i] << (8 * i);
    return v;
}
inline uint8_t rd8(Ps2AmIo *io, uint32_t a) { return (uint8_t)rd(io, a, 1); }
inline uint16_t rd16(Ps2AmIo *io, uint32_t a) { return (uint16_t)rd(io, a, 2); }
inline uint32_t rd32(Ps2AmIo *io, uint32_t a) { return rd(io, a, 4); }

// A variable-length quantity at pos; pos moves past it.
inline uint32_t vlq(Ps2AmIo *io, uint32_t &pos)
{
    uint32_t v = 0;
    for (;;) {
        uint8_t b = rd8(io, pos++);
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return v;
    }
}

// The version and directory chunks at A; the directory's address, or 0.
inline uint32_t directory(Ps2AmIo *io, uint32_t a)
{
    if (rd32(io, a) != kTagIecs || rd32(io, a + 4) != kTagVers)
        return 0;
    uint32_t d = a + rd32(io, a + 8);
    if (d == 0 || rd32(io, d) != kTagIecs || rd32(io, d + 4) != kTagSequ)
        return 0;
    return d;
}

} // namespace am
