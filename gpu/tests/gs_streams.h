// Seeded random GS register streams over seeded GS memory, shared by the
// tests that draw them with the CPU renderer and the hardware renderer.
#pragma once

#include "runtime/ps2_gs.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace gs_streams {

constexpr uint32_t kPrims = 300;

// Where a stream may draw: inside the frame, past its width and the end of
// GS memory, or with Z on the frame's pages.
enum class Reach { frame, past, z_on_frame };

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 21);
    }
    uint32_t below(uint32_t n) { return next() % n; }
    bool chance(uint32_t percent) { return below(100) < percent; }
    uint64_t wide() { return uint64_t(next()) | uint64_t(next()) << 32; }
};

struct Write {
    uint32_t reg;
    uint64_t value;
};

// One step of a stream: the register writes that draw one primitive (or one
// strip or fan), with a line that tells what they are.
struct Step {
    std::vector<Write> writes;
    std::string what;
};

constexpr uint32_t FBW = 10, ZBP = 150, TBP = 320 * 32; // pages; the texture base in blocks
constexpr uint32_t kFrameW = FBW * 64, kFrameH = 448;

inline uint32_t bits_of(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

inline std::string hex(uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "0x%" PRIx64, v);
    return b;
}

// The stream of one seed. Each stream keeps its frame and Z buffer formats;
// the offset, scissor and drawing state change from step to step.
inline std::vector<Step> stream(uint32_t seed, Reach reach) {
    Rng r(seed + (reach == Reach::frame ? 0 : reach == Reach::past ? 5000 : 9000));
    // Z on the frame: at its base (ZBUF's reset value with the frame at 0),
    // a few page rows down, or on the last rows the frame uses.
    const uint32_t zbps[] = {0, 0, 20, 75, 139};
    const uint32_t zbp = reach == Reach::z_on_frame ? zbps[r.below(5)] : ZBP;
    // Past the buffer the scissor and the vertices reach over all of the
    // drawing space.
    const uint32_t reach_w = reach == Reach::past ? 2048 : kFrameW, reach_h = reach == Reach::past ? 2048 : kFrameH;
    std::vector<Step> steps;
    const uint32_t fpsm = r.chance(25) ? PS2_PSMCT24 : PS2_PSMCT32;
    const uint32_t zpsm = r.chance(30) ? 1 : 0;
    {
        Step s;
        s.writes.push_back({PS2_GS_PRMODECONT, 1});
        s.writes.push_back({PS2_GS_FRAME_1, uint64_t(FBW) << 16 | uint64_t(fpsm) << 24});
        s.writes.push_back({PS2_GS_TEXA, 0x80ull << 32 | 0x40});
        s.writes.push_back({PS2_GS_FOGCOL, r.next() & 0xFFFFFF});
        s.what = "set-up: frame psm " + std::to_string(fpsm) + ", Z psm " + std::to_string(zpsm) + " at page " +
                 std::to_string(zbp);
        steps.push_back(s);
    }
    uint32_t ofx = 0, ofy = 0;
    for (uint32_t n = 0; n < kPrims; ++n) {
        Step s;
        std::vector<Write>& w = s.writes;
        std::string& what = s.what;
        // The offset: 0, the usual 2048, or an odd value near 0x7fd0.
        if (n == 0 || r.chance(8)) {
            const uint32_t kind = r.below(3);
            ofx = kind == 0 ? 0 : kind == 1 ? 0x8000 : 0x7f00 + r.below(0x100);
            ofy = kind == 0 ? 0 : kind == 1 ? 0x8000 : 0x7f00 + r.below(0x100);
            w.push_back({PS2_GS_XYOFFSET_1, uint64_t(ofx) | uint64_t(ofy) << 32});
        }
        if (n == 0 || r.chance(5)) {
            uint32_t x0 = r.below(reach_w), x1 = r.below(reach_w), y0 = r.below(reach_h), y1 = r.below(reach_h);
            if (x0 > x1)
                std::swap(x0, x1);
            if (y0 > y1)
                std::swap(y0, y1);
            if (r.chance(50))
                x0 = y0 = 0, x1 = reach_w - 1, y1 = reach_h - 1;
            w.push_back({PS2_GS_SCISSOR_1, uint64_t(x0) | uint64_t(x1) << 16 | uint64_t(y0) << 32 | uint64_t(y1) << 48});
        }
        // Drawing state.
        uint64_t test = 0;
        if (r.chance(20))
            test |= 1 | uint64_t(r.below(8)) << 1 | uint64_t(r.next() & 0xFF) << 4 | uint64_t(r.below(4)) << 12;
        if (r.chance(10))
            test |= 1ull << 14 | uint64_t(r.below(2)) << 15;
        if (r.chance(50))
            test |= 1ull << 16 | uint64_t(1 + r.below(3)) << 17;
        w.push_back({PS2_GS_TEST_1, test});
        w.push_back({PS2_GS_ZBUF_1, uint64_t(zbp) | uint64_t(zpsm) << 24 | uint64_t(r.chance(15)) << 32});
        w.push_back({PS2_GS_FRAME_1, uint64_t(FBW) << 16 | uint64_t(fpsm) << 24 |
                                         uint64_t(r.chance(10) ? r.next() : 0) << 32});
        w.push_back({PS2_GS_ALPHA_1, uint64_t(r.next() & 0xFF) | uint64_t(r.next() & 0xFF) << 32});
        w.push_back({PS2_GS_COLCLAMP, r.below(2)});
        w.push_back({PS2_GS_PABE, r.chance(20)});
        w.push_back({PS2_GS_FBA_1, r.chance(20)});

        const uint32_t kinds[] = {0, 1, 1, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 6};
        const uint32_t kind = kinds[r.below(sizeof kinds / sizeof kinds[0])];
        const bool iip = r.chance(50), tme = r.chance(40), fge = r.chance(20), abe = r.chance(40);
        const bool fst = r.chance(50);
        uint64_t prim = kind | uint64_t(iip) << 3 | uint64_t(tme) << 4 | uint64_t(fge) << 5 | uint64_t(abe) << 6 |
                        uint64_t(fst) << 8;
        if (tme) {
            // A texture out of the seeded memory: 32-bit, 16-bit or 8-bit
            // indexed through a CLUT loaded from it too.
            const uint32_t psms[] = {PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16, PS2_PSMT8};
            const uint32_t psm = psms[r.below(4)];
            const uint32_t tw = 3 + r.below(5), th = 3 + r.below(5);
            uint64_t t0 = uint64_t(TBP + 32 * r.below(64)) | 4ull << 14 | uint64_t(psm) << 20 | uint64_t(tw) << 26 |
                          uint64_t(th) << 30 | uint64_t(r.below(2)) << 34 | uint64_t(r.below(4)) << 35;
            if (psm == PS2_PSMT8)
                t0 |= uint64_t(TBP + 32 * 100) << 37 | uint64_t(r.chance(50) ? 0 : 2) << 51 | 1ull << 61;
            w.push_back({PS2_GS_TEX0_1, t0});
            w.push_back({PS2_GS_TEX1_1, uint64_t(r.below(2)) << 5 | uint64_t(r.below(2)) << 6});
            w.push_back({PS2_GS_CLAMP_1, uint64_t(r.below(2)) | uint64_t(r.below(2)) << 2});
        }
        w.push_back({PS2_GS_PRIM, prim});
        what = "PRIM " + hex(prim) + " XYOFFSET (" + hex(ofx) + ", " + hex(ofy) + ") TEST " + hex(test);
        const uint32_t count = kind == 0 ? 1 : kind == 1 ? 2 : kind == 3 ? 3 : kind == 6 ? 2 : 3 + r.below(5);
        // Vertices around a centre somewhere over the frame, up to a size;
        // now and then at the ends of the coordinate range.
        const int32_t size = int32_t(16 * (r.chance(80) ? 4 + r.below(60) : 64 + r.below(400)));
        const bool far = reach == Reach::past && r.chance(50);
        const int32_t cx = int32_t(ofx) + int32_t(16 * r.below((far ? 2048 : kFrameW) + 64)) - 16 * 32;
        const int32_t cy = int32_t(ofy) + int32_t(16 * r.below((far ? 2048 : kFrameH) + 64)) - 16 * 32;
        for (uint32_t v = 0; v < count; ++v) {
            int32_t x = cx + int32_t(r.below(uint32_t(2 * size))) - size;
            int32_t y = cy + int32_t(r.below(uint32_t(2 * size))) - size;
            if (r.chance(3))
                x = r.chance(50) ? int32_t(r.below(24)) : 0xFFFF - int32_t(r.below(24));
            if (r.chance(3))
                y = r.chance(50) ? int32_t(r.below(24)) : 0xFFFF - int32_t(r.below(24));
            x = std::min(std::max(x, 0), 0xFFFF);
            y = std::min(std::max(y, 0), 0xFFFF);
            const uint32_t rgba = r.next() | (r.next() & 0xFF) << 24;
            const float q = r.chance(50) ? 1.0f : 0.25f + float(r.below(1000)) / 250.0f;
            w.push_back({PS2_GS_RGBAQ, uint64_t(rgba) | uint64_t(bits_of(q)) << 32});
            if (tme) {
                if (fst) {
                    w.push_back({PS2_GS_UV, uint64_t(r.below(16 * 300)) | uint64_t(r.below(16 * 300)) << 16});
                } else {
                    const float s = float(r.below(4000)) / 1000.0f - 1.0f, t = float(r.below(4000)) / 1000.0f - 1.0f;
                    w.push_back({PS2_GS_ST, uint64_t(bits_of(s * q)) | uint64_t(bits_of(t * q)) << 32});
                }
            }
            const uint64_t z = r.chance(30) ? 0x1000 : r.chance(50) ? r.next() & 0xFFFFFF : r.next();
            const uint64_t xyz = uint64_t(x) | uint64_t(y) << 16 | z << 32;
            if (fge)
                w.push_back({PS2_GS_XYZF2, (xyz & 0xFFFFFFFFFFull) | uint64_t(r.next() & 0xFF) << 56});
            else
                w.push_back({PS2_GS_XYZ2, xyz});
            what += " (" + hex(uint32_t(x)) + ", " + hex(uint32_t(y)) + ")";
        }
        steps.push_back(s);
    }
    return steps;
}

// The seeded memory that every run of a stream starts from.
inline std::vector<uint32_t> memory(uint32_t seed) {
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS);
    Rng r(seed + 1000);
    for (uint32_t& word : mem)
        word = r.next() ^ r.next() << 11;
    return mem;
}

} // namespace gs_streams
