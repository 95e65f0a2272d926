// GS general register writes: store, count, and start the register's action.
#include "runtime/gs_internal.h"

#include <cstring>

namespace {

// The general registers the GS accepts; any other address is counted and
// dropped.
struct Accepted {
    bool reg[PS2_GS_REG_COUNT];
    constexpr Accepted() : reg() {
        const uint8_t list[] = {
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0C, 0x0D,
            0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x22, 0x34, 0x35, 0x36,
            0x37, 0x3B, 0x3D, 0x3F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x60, 0x61, 0x62,
        };
        // The constructor is constexpr, so the table is filled at compile time; entries named in
        // neither the list nor the loop below stay false.
        for (uint8_t r : list)
            reg[r] = true;
        for (int r = 0x40; r <= 0x4F; ++r)
            reg[r] = true;
    }
};
constexpr Accepted accepted;

// TEX2 carries PSM and the CLUT fields; TEX0 keeps TBP0, TBW, TW, TH, TCC
// and TFX.
constexpr uint64_t tex0_kept = 0xFFFFFull | (0x7FFull << 26);

// Masked update of a 32-bit half of SIGLBLID: value bits 32-63 select which
// bits take value bits 0-31.
uint64_t masked_half(uint64_t old_half, uint64_t value) {
    // With old_half 0x12345678, a mask half of 0xFF and a data half of 0xAB, the result is
    // 0x123456AB. The shifted mask has no bits above 31, so the upper half of value never leaks
    // into the result.
    uint64_t mask = value >> 32;
    return (old_half & ~mask) | (value & mask);
}

} // namespace

extern "C" {

void ps2_gs_init(Ps2Gs* gs, uint32_t* mem) {
    // Hooks and counters are cleared too, so hooks have to be installed after this call.
    std::memset(gs, 0, sizeof *gs);
    gs->mem = mem;
    gs->regs[PS2_GS_PRMODECONT] = 1;
    trx_table(PS2_PSMCT32); // the row tables, before any other thread reads them
}

void ps2_gs_write(Ps2Gs* gs, uint32_t reg, uint64_t value) {
    // The range test comes first, which keeps the lookup inside the table.
    if (reg >= PS2_GS_REG_COUNT || !accepted.reg[reg]) {
        gs->unsupported[PS2_GS_UNS_REGISTER]++;
        return;
    }
    // The raw value is stored before the action runs, because the transfer code reads its
    // parameters back from regs.
    gs->regs[reg] = value;
    gs->reg_writes++;
    switch (reg) {
    case PS2_GS_PRIM:
        gs->queued = 0;
        break;
    case PS2_GS_RGBAQ:
        gs->cur_rgbaq = value;
        break;
    case PS2_GS_ST:
        gs->cur_st = value;
        break;
    case PS2_GS_UV:
        gs->cur_uv = uint32_t(value & 0x3FFF3FFF);
        break;
    case PS2_GS_FOG:
        gs->cur_f = uint32_t(value >> 56);
        break;
    case PS2_GS_XYZF2:
    case PS2_GS_XYZF3:
        // Bits 56-63 replace the current fog value and leave only 24 bits of Z, where XYZ2 and
        // XYZ3 carry 32. The last argument of gs_vertex is what tells the 2 registers from the 3
        // registers.
        gs->cur_f = uint32_t(value >> 56);
        gs_vertex(gs, uint32_t(value & 0xFFFF), uint32_t(value >> 16) & 0xFFFF,
                  uint32_t(value >> 32) & 0xFFFFFF, reg == PS2_GS_XYZF2);
        break;
    case PS2_GS_XYZ2:
    case PS2_GS_XYZ3:
        gs_vertex(gs, uint32_t(value & 0xFFFF), uint32_t(value >> 16) & 0xFFFF, uint32_t(value >> 32),
                  reg == PS2_GS_XYZ2);
        break;
    case PS2_GS_TEX0_1:
    case PS2_GS_TEX0_2:
        clut_load(gs, value);
        break;
    case PS2_GS_TEX2_1:
    case PS2_GS_TEX2_2: {
        // Bits 20-25 and 37-63 come from TEX2, the rest stays. The merged value is written back
        // into TEX0, so later readers of that register see the new format and CLUT fields.
        uint64_t& tex0 = gs->regs[PS2_GS_TEX0_1 + (reg - PS2_GS_TEX2_1)];
        tex0 = (tex0 & tex0_kept) | (value & ~tex0_kept);
        clut_load(gs, tex0);
        break;
    }
    case PS2_GS_TRXDIR:
        trx_start(gs, value);
        break;
    case PS2_GS_HWREG:
        // The eight bytes go in memory order. The count that trx_host_data returns is dropped, so
        // bytes past the end of the rectangle are ignored.
        if (gs->trx_active) {
            uint8_t bytes[8];
            std::memcpy(bytes, &value, 8);
            trx_host_data(gs, bytes, 8);
        } else {
            gs->unsupported[PS2_GS_UNS_NO_TRANSFER]++;
        }
        break;
    case PS2_GS_SIGNAL: {
        gs->csr_gif |= 1;
        uint64_t& id = gs->priv[264];
        // SIGNAL updates the low half of the word and LABEL the high half; each keeps the other's
        // half.
        id = (id & ~0xFFFFFFFFull) | masked_half(id & 0xFFFFFFFF, value);
        break;
    }
    case PS2_GS_FINISH:
        gs->csr_gif |= 2;
        break;
    case PS2_GS_LABEL: {
        uint64_t& id = gs->priv[264];
        id = (id & 0xFFFFFFFFull) | masked_half(id >> 32, value) << 32;
        break;
    }
    default:
        break;
    }
}

void ps2_gs_stats(const Ps2Gs* gs, Ps2GsStats* s) {
    s->packets = gs->packets;
    s->prims = gs->prims;
    s->image_qwords = gs->image_qwords;
    s->reg_writes = gs->reg_writes;
    s->clut_loads = gs->clut_loads;
    s->pixels_read = gs->pixels_read;
    for (int i = 0; i < PS2_GS_UNS_COUNT; ++i)
        s->unsupported[i] = gs->unsupported[i];
}

} // extern "C"

#include <cstddef>
static_assert(sizeof(Ps2GsVertex) == 36, "nine 32-bit words");
static_assert(sizeof(Ps2GsPicture) == 36, "nine 32-bit words");
// A field added or moved in Ps2GsPrim stops the build here when it shifts frame or changes the
// record's size.
static_assert(offsetof(Ps2GsPrim, frame) == 120 && sizeof(Ps2GsPrim) == 256, "prim record layout");
static_assert(sizeof(Ps2GsHooks) == 9 * sizeof(void*), "eight hooks and the user pointer");
