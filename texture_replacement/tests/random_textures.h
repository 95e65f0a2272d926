// Seeded random GS textures for the tests that compare the texture decoder
// with the CPU renderer and with what halvard exports: random local memory,
// CLUT loads from it, and the registers one texture is drawn with.
#ifndef TVK_RANDOM_TEXTURES_H
#define TVK_RANDOM_TEXTURES_H

#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tvk_rand_tex {

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull) {}
    uint64_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return uint32_t(next() % n); }
    bool one_in(uint32_t n) { return below(n) == 0; }
};

constexpr uint32_t kPsms[] = {PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16, PS2_PSMCT16S, PS2_PSMT8,
                              PS2_PSMT4,   PS2_PSMT8H,  PS2_PSMT4HL, PS2_PSMT4HH,  PS2_PSMZ32,
                              PS2_PSMZ24,  PS2_PSMZ16,  PS2_PSMZ16S};
constexpr uint32_t kClutPsms[] = {PS2_PSMCT32, PS2_PSMCT16, PS2_PSMCT16S};

inline bool indexed(uint32_t psm) {
    return psm == PS2_PSMT8 || psm == PS2_PSMT4 || psm == PS2_PSMT8H || psm == PS2_PSMT4HL || psm == PS2_PSMT4HH;
}

inline uint64_t tex0_of(uint32_t tbp, uint32_t tbw, uint32_t psm, uint32_t tw, uint32_t th, uint32_t tcc = 1,
                        uint32_t tfx = 1, uint32_t cbp = 0, uint32_t cpsm = 0, uint32_t csa = 0, uint32_t cld = 0) {
    return uint64_t(tbp) | uint64_t(tbw) << 14 | uint64_t(psm) << 20 | uint64_t(tw) << 26 | uint64_t(th) << 30 |
           uint64_t(tcc) << 34 | uint64_t(tfx) << 35 | uint64_t(cbp) << 37 | uint64_t(cpsm) << 51 |
           uint64_t(csa) << 56 | uint64_t(cld) << 61;
}

// One texture as a game would draw it.
struct Texture {
    uint32_t psm = 0, tbp = 0, tbw = 0, tw = 0, th = 0, tcc = 1, tfx = 1, cpsm = 0, csa = 0;
    uint64_t texa = 0, clamp = 0, tex1 = 0;
    // TEX0 values (CLD 1) written before the texture's own, each loading the
    // CLUT; the first loads all 256 32-bit entries, so the buffer depends on
    // nothing written before.
    std::vector<uint64_t> loads;
    bool own_load = false; // the last load is the texture's own TEX0, written again to draw
    uint64_t tex0() const { return tex0_of(tbp, tbw, psm, tw, th, tcc, tfx, 0, cpsm, csa); }
    uint64_t draw_tex0() const { return own_load ? loads.back() : tex0(); }
    std::string describe() const {
        char b[256];
        std::snprintf(b, sizeof b,
                      "psm=0x%x tbp=%u tbw=%u tw=%u th=%u cpsm=%u csa=%u tcc=%u tfx=%u texa=0x%llx clamp=0x%llx "
                      "tex1=0x%llx clut_loads=%zu",
                      psm, tbp, tbw, tw, th, cpsm, csa, tcc, tfx, (unsigned long long)texa,
                      (unsigned long long)clamp, (unsigned long long)tex1, loads.size());
        return b;
    }
};

// Sizes lean small, so that a seed costs little, but reach 1 x 1 and 1024.
inline uint32_t size_log(Rng& r, uint32_t most) {
    const uint32_t k = r.below(20);
    uint32_t v = k < 14 ? r.below(7) : k < 18 ? 7 + r.below(2) : 9 + r.below(2);
    return v > most ? r.below(most + 1) : v;
}

// A random texture. `most` bounds TW and TH; with `simple_wrap` the wrap
// modes are REPEAT or CLAMP only (halvard then exports the whole texture).
inline Texture random_texture(Rng& r, uint32_t most = 10, bool simple_wrap = false) {
    Texture t;
    t.psm = kPsms[r.below(sizeof kPsms / sizeof kPsms[0])];
    t.tbp = r.below(0x4000);
    if (r.one_in(3))
        t.tbp &= ~31u; // page aligned
    const uint32_t k = r.below(8);
    t.tbw = k < 2 ? r.below(64) : k < 4 ? 2 * r.below(9) + 1 : 1 + r.below(16);
    if (r.one_in(16))
        t.tbw = 0;
    t.tw = size_log(r, most);
    t.th = size_log(r, most);
    t.tcc = r.below(2);
    t.tfx = r.below(4);
    t.cpsm = kClutPsms[r.below(3)];
    t.csa = r.below(32);
    t.texa = r.below(256) | uint64_t(r.below(2)) << 15 | uint64_t(r.below(256)) << 32;
    if (r.one_in(4))
        t.texa = uint64_t(r.below(2)) << 15 | 0x80ull << 32 | 0x80; // the usual values
    const uint32_t wms = simple_wrap ? r.below(2) : r.below(4), wmt = simple_wrap ? r.below(2) : r.below(4);
    t.clamp = wms | wmt << 2 | uint64_t(r.below(1024)) << 4 | uint64_t(r.below(1024)) << 14 |
              uint64_t(r.below(1024)) << 24 | uint64_t(r.below(1024)) << 34;
    // Nearest sampling whatever the level of detail: MMAG 0 and MMIN 0, 2 or 3.
    const uint32_t mmin_choices[] = {0, 2, 3};
    t.tex1 = r.below(2) | uint64_t(r.below(7)) << 2 | uint64_t(mmin_choices[r.below(3)]) << 6 |
             uint64_t(r.below(2)) << 9 | uint64_t(r.below(4)) << 19 | uint64_t(r.below(4096)) << 32;
    // The CLUT: a full reset, random partial loads, and often the texture's own.
    t.loads.push_back(tex0_of(0, 1, PS2_PSMT8, 0, 0, 0, 0, 32 + r.below(0x4000 - 64), PS2_PSMCT32, 0, 1));
    for (uint32_t n = r.below(4); n > 0; --n) {
        const uint32_t psm = r.one_in(2) ? PS2_PSMT8 : PS2_PSMT4;
        t.loads.push_back(
            tex0_of(0, 1, psm, 0, 0, 0, 0, 32 + r.below(0x4000 - 64), kClutPsms[r.below(3)], r.below(32), 1));
    }
    t.own_load = indexed(t.psm) && r.one_in(2);
    if (t.own_load)
        t.loads.push_back(tex0_of(t.tbp, t.tbw, t.psm, t.tw, t.th, t.tcc, t.tfx, 32 + r.below(0x4000 - 64), t.cpsm,
                                  t.csa, 1));
    return t;
}

// The texel index a coordinate wraps to (the GS's CLAMP register).
inline uint32_t wrap(int32_t i, uint32_t mask, uint32_t mode, uint32_t lo, uint32_t hi) {
    switch (mode) {
    case 0:
        return uint32_t(i) & mask;
    case 1:
        return i < 0 ? 0 : std::min(uint32_t(i), mask);
    case 2:
        return uint32_t(i) < lo ? lo : std::min(uint32_t(i), hi);
    default:
        return (uint32_t(i) & lo) | hi;
    }
}

// GS local memory words at random.
inline void fill_memory(Rng& r, uint32_t* mem, uint32_t words) {
    for (uint32_t i = 0; i < words; i += 2) {
        const uint64_t v = r.next();
        mem[i] = uint32_t(v);
        mem[i + 1] = uint32_t(v >> 32);
    }
}

// The seeds of a random comparison: CI's range, or FIRST:COUNT from the
// environment variable.
struct Seeds {
    uint64_t first, count;
};
inline Seeds seeds_from(const char* var, uint64_t first, uint64_t count) {
    if (const char* e = std::getenv(var)) {
        unsigned long long a = 0, n = 0;
        if (std::sscanf(e, "%llu:%llu", &a, &n) == 2)
            return {a, n};
        std::fprintf(stderr, "%s is FIRST:COUNT, not '%s': CI's seeds\n", var, e);
    }
    return {first, count};
}

} // namespace tvk_rand_tex

#endif
