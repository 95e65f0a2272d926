// GS textures to RGBA8. One row of stored values is read at a time and turned
// into texels by one loop chosen per call; nothing is allocated.
#include "texture_replacement/gs_texture_decode.h"

#include "runtime/gs_memory.h"

namespace {

// ps2_texpack_decode splits TEX0 and TEXA into fields, refuses what it cannot handle before
// writing any output, then reads each row into a stack buffer and expands it according to how the
// mode stores colour. Alpha carries the TEXA values that give alpha to texels storing one alpha
// bit or none. Indexed rows go through the CLUT, and its 16-bit entries share put16 with direct
// 16-bit texels.
struct Alpha {
    uint8_t ta0, ta1;
    bool aem;
};

inline void put(uint8_t* p, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    p[0] = uint8_t(r);
    p[1] = uint8_t(g);
    p[2] = uint8_t(b);
    p[3] = uint8_t(a);
}

// 5:5:5:1 colour; the low three bits of each channel stay 0.
inline void put16(uint8_t* p, uint32_t c, const Alpha& al) {
    // AEM affects only an all-zero value: 0x0000 then gets alpha 0, while 0x8000, equally black,
    // still gets ta1.
    uint32_t a;
    if (c & 0x8000)
        a = al.ta1;
    else
        a = (al.aem && (c & 0x7fff) == 0) ? 0 : al.ta0;
    put(p, (c & 0x1f) << 3, ((c >> 5) & 0x1f) << 3, ((c >> 10) & 0x1f) << 3, a);
}

enum class Kind { indexed, direct32, direct24, direct16 };

Kind kind_of(uint32_t psm) {
    switch (psm) {
    case PS2_PSMT8:
    case PS2_PSMT4:
    case PS2_PSMT8H:
    case PS2_PSMT4HL:
    case PS2_PSMT4HH:
        return Kind::indexed;
    case PS2_PSMCT32:
    case PS2_PSMZ32:
        return Kind::direct32;
    case PS2_PSMCT24:
    case PS2_PSMZ24:
        return Kind::direct24;
    // Any mode not listed counts as 16-bit, so psm must pass ps2_gs_psm_valid before it gets here.
    default:
        return Kind::direct16;
    }
}

} // namespace

extern "C" int ps2_texpack_decode(const Ps2Gs* gs, uint64_t tex0, uint64_t texa, const uint16_t* clut,
                                  uint8_t* out) {
    const uint32_t psm = uint32_t(tex0 >> 20) & 0x3f;
    if (!ps2_gs_psm_valid(psm))
        return 0;
    const uint32_t tw = uint32_t(tex0 >> 26) & 0xf;
    const uint32_t th = uint32_t(tex0 >> 30) & 0xf;
    // 1 << 10 is 1024, the length of row below; a larger TW would overrun it.
    if (tw > 10 || th > 10)
        return 0;
    const uint32_t tbp = uint32_t(tex0) & 0x3fff;
    const uint32_t tbw = uint32_t(tex0 >> 14) & 0x3f;
    const bool clut32 = (uint32_t(tex0 >> 51) & 0xf) == 0;
    const uint32_t csa = uint32_t(tex0 >> 56) & 0x1f;
    const Alpha al{uint8_t(texa), uint8_t(texa >> 32), ((texa >> 15) & 1) != 0};
    const uint32_t w = 1u << tw, h = 1u << th;
    if (!clut)
        clut = gs->clut;
    const Kind kind = kind_of(psm);

    uint32_t row[1024];
    for (uint32_t y = 0; y < h; y++) {
        ps2_gs_read_row(gs->mem, psm, tbp, tbw, 0, y, w, row);
        uint8_t* p = out + uint64_t(y) * w * 4;
        switch (kind) {
        case Kind::indexed:
            if (clut32) {
                for (uint32_t x = 0; x < w; x++, p += 4) {
                    // CSA moves in steps of 16 entries and wraps at 256. Value 5 with CSA 17 gives
                    // 277 & 0xff = 21, so R and G come from clut[21], B and A from clut[277].
                    const uint32_t i = (row[x] + 16 * csa) & 0xff;
                    const uint32_t lo = clut[i], hi = clut[i + 256];
                    put(p, lo & 0xff, lo >> 8, hi & 0xff, hi >> 8);
                }
            } else {
                // 16-bit entries fill all 512 halfwords, so the index wraps at 512 instead: value
                // 15 with CSA 31 reads the last one, 511.
                for (uint32_t x = 0; x < w; x++, p += 4)
                    put16(p, clut[(row[x] + 16 * csa) & 0x1ff], al);
            }
            break;
        case Kind::direct32:
            for (uint32_t x = 0; x < w; x++, p += 4) {
                const uint32_t v = row[x];
                put(p, v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff, v >> 24);
            }
            break;
        case Kind::direct24:
            for (uint32_t x = 0; x < w; x++, p += 4) {
                // Masked first so that bits above the 24 reach neither blue nor the zero test for
                // AEM.
                const uint32_t v = row[x] & 0xffffff;
                put(p, v & 0xff, (v >> 8) & 0xff, v >> 16, (al.aem && v == 0) ? 0 : al.ta0);
            }
            break;
        case Kind::direct16:
            for (uint32_t x = 0; x < w; x++, p += 4)
                put16(p, row[x] & 0xffff, al);
            break;
        }
    }
    return 1;
}
