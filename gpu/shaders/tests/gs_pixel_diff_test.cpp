// The GS pixel pipeline shaders against the CPU renderer, on the Vulkan device
// (lavapipe here): scenes of hand-made primitives over GS memory filled with
// a seeded pattern (random frame, Z, textures and CLUT), drawn by both, every
// frame and Z word compared. Each scene runs through the fragment stage and,
// when the device has it, the compute tile stage.
//
// On a device with 64-bit floats (both here) the shaders interpolate exactly
// as the CPU renderer does, so values on rounding boundaries round alike
// (values_on_boundaries). The other scenes keep their values off those
// boundaries, where a device without 64-bit floats (32-bit interpolation)
// agrees too.
#include "gpu/shaders/tests/gs_pixel_diff.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using gsdiff::base_prim;
using gsdiff::set_xy;

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 7) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 16);
    }
    uint32_t below(uint32_t n) { return next() % n; }
};

constexpr uint32_t IIP = 1 << 3, TME = 1 << 4, FGE = 1 << 5, ABE = 1 << 6, FST = 1 << 8;

Ps2GsPrim sprite(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgba = 0x80ffffff, uint32_t z = 0) {
    Ps2GsPrim p = base_prim(6);
    set_xy(p, 0, x0 * 16, y0 * 16, z);
    set_xy(p, 1, x1 * 16, y1 * 16, z);
    p.v[0].rgba = p.v[1].rgba = rgba;
    return p;
}

uint32_t uv(uint32_t u16, uint32_t v16) {
    return (u16 & 0x3fff) | (v16 & 0x3fff) << 16;
}

// TEX0 of a texture at the scenes' texture base.
uint64_t tex0(uint32_t psm, uint32_t tw, uint32_t th, uint32_t tfx, uint32_t tcc, uint32_t cpsm = 0,
              uint32_t csa = 0, uint32_t tbw = 2) {
    return uint64_t(gsdiff::TBP) | uint64_t(tbw) << 14 | uint64_t(psm) << 20 | uint64_t(tw) << 26 |
           uint64_t(th) << 30 | uint64_t(tcc) << 34 | uint64_t(tfx) << 35 | uint64_t(cpsm) << 51 |
           uint64_t(csa) << 56;
}

uint64_t texa(uint32_t ta0, uint32_t aem, uint32_t ta1) {
    return uint64_t(ta0) | uint64_t(aem) << 15 | uint64_t(ta1) << 32;
}

// A textured UV sprite over the cell (x, y, w, h) reading texels from (u0, v0)
// at du, dv sixteenths of a texel per pixel.
Ps2GsPrim tex_sprite(int32_t x, int32_t y, int32_t w, int32_t h, uint64_t t0, uint32_t u0, uint32_t v0, uint32_t du,
                     uint32_t dv, uint32_t rgba = 0x80808080) {
    Ps2GsPrim p = sprite(x, y, x + w, y + h, rgba);
    p.attr |= TME | FST;
    p.tex0 = t0;
    p.v[0].uv = uv(u0, v0);
    p.v[1].uv = uv(u0 + du * uint32_t(w), v0 + dv * uint32_t(h));
    p.texa = texa(0x40, 0, 0xc0);
    return p;
}

const uint32_t tex_psms[] = {PS2_PSMCT32, PS2_PSMCT24, PS2_PSMCT16, PS2_PSMCT16S, PS2_PSMT8,
                             PS2_PSMT4,   PS2_PSMT8H,  PS2_PSMT4HL, PS2_PSMT4HH,  PS2_PSMZ32,
                             PS2_PSMZ24,  PS2_PSMZ16,  PS2_PSMZ16S};

struct Scene {
    const char* name;
    std::function<std::vector<Ps2GsPrim>()> build;
};

std::vector<Ps2GsPrim> flat_gouraud_lines() {
    std::vector<Ps2GsPrim> out;
    out.push_back(sprite(2, 3, 30, 20, 0x40112233));
    out.push_back(sprite(50, 40, 33, 60, 0x80445566)); // corners in either order
    // Gouraud triangles with even colour slopes per pixel, overlapping.
    Ps2GsPrim t = base_prim(3);
    t.attr = IIP;
    set_xy(t, 0, 8 + 16 * 4, 8 + 16 * 4);
    set_xy(t, 1, 8 + 16 * 60, 8 + 16 * 10);
    set_xy(t, 2, 8 + 16 * 20, 8 + 16 * 62);
    t.v[0].rgba = 0x10203040;
    t.v[1].rgba = 0x80f0e0d0;
    t.v[2].rgba = 0xff00ff00;
    out.push_back(t);
    // A fan of four triangles round an off-grid centre: shared edges once.
    const int32_t cx = 16 * 32 + 5, cy = 16 * 30 + 11;
    const int32_t ring[5][2] = {{16 * 8, 16 * 8}, {16 * 56, 16 * 12}, {16 * 52, 16 * 56}, {16 * 6, 16 * 50}, {16 * 8, 16 * 8}};
    for (int i = 0; i < 4; ++i) {
        Ps2GsPrim f = base_prim(3);
        set_xy(f, 0, cx, cy);
        set_xy(f, 1, ring[i][0], ring[i][1]);
        set_xy(f, 2, ring[i + 1][0], ring[i + 1][1]);
        f.attr = ABE;
        f.alpha = 0 | 2 << 2 | 2 << 4 | 1 << 6 | 0x80ull << 32; // Cs + Cd: overlap shows
        f.v[2].rgba = 0x80101010u + uint32_t(i);
        out.push_back(f);
    }
    // Lines, drawn as two triangles each.
    for (int i = 0; i < 4; ++i) {
        Ps2GsPrim l = base_prim(1);
        l.count = 2;
        set_xy(l, 0, 16 * 3 + 4 * i, 16 * (40 + 5 * i));
        set_xy(l, 1, 16 * 60 - 7 * i, 16 * (30 + 7 * i) + 3);
        l.v[0].rgba = l.v[1].rgba = 0x80a0b0c0u ^ uint32_t(i * 0x111111);
        out.push_back(l);
    }
    return out;
}

// Every ATST with every AFAIL, Z tested (always passing) so that ZB_ONLY and
// the Z write of a passing pixel show.
std::vector<Ps2GsPrim> alpha_test() {
    std::vector<Ps2GsPrim> out;
    for (uint32_t i = 0; i < 32; ++i) {
        const uint32_t atst = i & 7, afail = i >> 3;
        Ps2GsPrim p = tex_sprite(int32_t(i % 8) * 8, int32_t(i / 8) * 16, 8, 16, tex0(PS2_PSMT8, 6, 6, 1, 1), 16 * 3,
                                 16 * i, 16, 16);
        p.test = 1 | atst << 1 | 0x80 << 4 | afail << 12 | 1 << 16 | 1 << 17;
        p.v[1].z = 0x12345678 + i;
        out.push_back(p);
    }
    return out;
}

// DATE with both DATM values over a random frame; Z tests of both Z formats.
std::vector<Ps2GsPrim> date_and_depth() {
    std::vector<Ps2GsPrim> out;
    for (uint32_t datm = 0; datm < 2; ++datm) {
        Ps2GsPrim p = sprite(0, int32_t(datm) * 8, 64, int32_t(datm) * 8 + 8, 0x7f5a3c1e);
        p.test = 1 << 14 | datm << 15;
        out.push_back(p);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t ztst = i & 3, z24 = i >> 2 & 1, zmsk = i >> 3;
        Ps2GsPrim p = sprite(int32_t(i % 4) * 16, 16 + int32_t(i / 4) * 12, int32_t(i % 4) * 16 + 16,
                             28 + int32_t(i / 4) * 12, 0x80000000u | i * 0x0f0f0f, 0x80808080u);
        p.test = 1 << 16 | ztst << 17;
        p.zbuf = uint64_t(gsdiff::ZBP) | uint64_t(z24 ? 0x31 : 0x30) << 24 | uint64_t(zmsk) << 32;
        out.push_back(p);
    }
    return out;
}

// Interpolated Z and fog on triangles, flat fog on sprites.
std::vector<Ps2GsPrim> z_interp_and_fog() {
    std::vector<Ps2GsPrim> out;
    for (uint32_t z24 = 0; z24 < 2; ++z24) {
        Ps2GsPrim t = base_prim(3);
        // Z slopes of 37 a pixel across and 22 down, fog slopes of 2 and 4,
        // from vertices on half pixels: no value on a rounding boundary.
        set_xy(t, 0, 8, 8 + 16 * 32 * z24, 1000);
        set_xy(t, 1, 8 + 16 * 64, 8 + 16 * 32 * z24, 1000 + 37 * 64);
        set_xy(t, 2, 8, 8 + 16 * 32 * (z24 + 1), 1000 + 22 * 32);
        t.test = 1 << 16 | 1 << 17;
        t.zbuf = uint64_t(gsdiff::ZBP) | uint64_t(z24 ? 0x31 : 0x30) << 24;
        t.attr = FGE;
        t.fogcol = 0x3366cc;
        t.v[0].f = 0;
        t.v[1].f = 128;
        t.v[2].f = 128;
        t.v[0].rgba = t.v[1].rgba = t.v[2].rgba = 0x80c08040;
        out.push_back(t);
    }
    for (uint32_t f = 0; f < 4; ++f) {
        Ps2GsPrim p = sprite(40 + int32_t(f) * 6, 0, 46 + int32_t(f) * 6, 64, 0x80ff8001);
        p.attr = FGE;
        p.fogcol = 0x10e0a0;
        p.v[1].f = f == 3 ? 255 : f * 100;
        out.push_back(p);
    }
    return out;
}

// Values that lie on rounding boundaries in exact arithmetic, in triangles
// whose areas are not powers of two (so the weights themselves round): colour
// and fog halves, whole Z values far above 2^24, UV and S / Q texel edges and
// a sprite's S on texel edges.
std::vector<Ps2GsPrim> values_on_boundaries() {
    std::vector<Ps2GsPrim> out;
    Ps2GsPrim t = base_prim(3);
    set_xy(t, 0, 0, 0, 0x90000000u);
    set_xy(t, 1, 16 * 48, 0, 0x90000000u + 48 * 3);
    set_xy(t, 2, 0, 16 * 24, 0x90000000u + 24 * 5);
    t.attr = IIP | FGE;
    t.test = 1 << 16 | 1 << 17;
    t.fogcol = 0x204080;
    const uint32_t rgba[3] = {0x80000000u, 0x80004818u, 0x80240000u}, fog[3] = {0, 24, 36};
    for (int i = 0; i < 3; ++i) {
        t.v[i].rgba = rgba[i];
        t.v[i].f = fog[i];
    }
    out.push_back(t);
    // U is x / 2 texels, so 16 U is whole at every pixel.
    Ps2GsPrim u = base_prim(3);
    set_xy(u, 0, 0, 16 * 24);
    set_xy(u, 1, 16 * 48, 16 * 24);
    set_xy(u, 2, 0, 16 * 36);
    u.attr = TME | FST;
    u.tex0 = tex0(PS2_PSMCT32, 6, 6, 1, 1);
    u.v[0].uv = uv(0, 0);
    u.v[1].uv = uv(16 * 24, 0);
    u.v[2].uv = uv(0, 16 * 18);
    out.push_back(u);
    // S / Q with Q 3 at every vertex: S / Q x 64 x 16 whole every third pixel.
    Ps2GsPrim q = base_prim(3);
    set_xy(q, 0, 0, 16 * 36);
    set_xy(q, 1, 16 * 48, 16 * 36);
    set_xy(q, 2, 0, 16 * 48);
    q.attr = TME;
    q.tex0 = tex0(PS2_PSMCT32, 6, 6, 1, 1);
    const float qs[3] = {0.0f, 3.0f, 0.0f}, qt[3] = {0.0f, 0.0f, 1.5f};
    for (int i = 0; i < 3; ++i) {
        q.v[i].s = qs[i];
        q.v[i].t = qt[i];
        q.v[i].q = 3.0f;
    }
    out.push_back(q);
    // A sprite addressed by S and T: S x 64 x 16 whole every third pixel.
    Ps2GsPrim sp = sprite(0, 48, 48, 64);
    sp.attr = TME;
    sp.tex0 = tex0(PS2_PSMCT32, 6, 6, 1, 1);
    sp.v[0].s = 0.0f;
    sp.v[0].t = 0.25f;
    sp.v[1].s = 1.0f;
    sp.v[1].t = 0.5f;
    out.push_back(sp);
    return out;
}

// Blend selector combinations over textured sources, with PABE, COLCLAMP and
// FBA, in 64 cells of 8 x 8; half of the scenes over a 24-bit frame.
std::vector<Ps2GsPrim> blend(uint32_t variant) {
    std::vector<Ps2GsPrim> out;
    Rng rng(variant + 11);
    for (uint32_t i = 0; i < 64; ++i) {
        Ps2GsPrim p = tex_sprite(int32_t(i % 8) * 8, int32_t(i / 8) * 8, 8, 8, tex0(PS2_PSMCT32, 6, 6, 0, 1),
                                 16 * (i % 8) * 8 + 3, 16 * (i / 8) * 8 + 5, 16, 16, rng.next() | 0x40404040);
        const uint32_t sel = variant & 1 ? i + 64 * (variant >> 1) : (rng.next() & 0xff);
        p.attr |= ABE;
        p.alpha = uint64_t(sel & 0xff) | uint64_t(rng.next() & 0xff) << 32;
        p.pabe = rng.below(3) == 0;
        p.colclamp = rng.below(2);
        p.fba = rng.below(3) == 0;
        if (variant >= 2)
            p.frame |= 1ull << 24; // PSMCT24
        out.push_back(p);
    }
    return out;
}

// FBMSK, texture functions and TCC, with both frame formats.
std::vector<Ps2GsPrim> masks_and_functions() {
    std::vector<Ps2GsPrim> out;
    Rng rng(5);
    for (uint32_t i = 0; i < 32; ++i) {
        const uint32_t tfx = i & 3, tcc = i >> 2 & 1;
        Ps2GsPrim p = tex_sprite(int32_t(i % 8) * 8, int32_t(i / 8) * 16, 8, 16, tex0(PS2_PSMCT32, 6, 6, tfx, tcc),
                                 16 * 7, 16 * 9, 16, 16, rng.next());
        p.frame |= uint64_t(i >> 3 & 1) << 24 | uint64_t(i & 16 ? rng.next() : 0) << 32;
        out.push_back(p);
    }
    return out;
}

// Every texture format with both CLUT formats, TEXA with and without AEM,
// CSA, nearest and bilinear.
std::vector<Ps2GsPrim> formats() {
    std::vector<Ps2GsPrim> out;
    Rng rng(9);
    uint32_t cell = 0;
    for (uint32_t psm : tex_psms) {
        const bool indexed = psm == PS2_PSMT8 || psm == PS2_PSMT4 || psm == PS2_PSMT8H || psm == PS2_PSMT4HL ||
                             psm == PS2_PSMT4HH;
        for (uint32_t cpsm : {0u, 2u, 10u}) {
            if (!indexed && cpsm != 0)
                continue;
            for (uint32_t aem = 0; aem < 2; ++aem, ++cell) {
                const uint32_t csa = indexed ? rng.below(32) : 0;
                Ps2GsPrim p = tex_sprite(int32_t(cell % 8) * 8, int32_t(cell / 8) * 10, 8, 10,
                                         tex0(psm, 7, 7, 1, 1, cpsm, csa, 2), rng.below(16 * 100), rng.below(16 * 100),
                                         5 + rng.below(40), 5 + rng.below(40));
                p.texa = texa(rng.next() & 0xff, aem, rng.next() & 0xff);
                p.tex1 = uint64_t(cell & 1) << 5; // MMAG bilinear on every other cell
                out.push_back(p);
            }
        }
    }
    return out;
}

// Wrap modes on both axes with region values, nearest and bilinear, and the
// minification filters chosen by K.
std::vector<Ps2GsPrim> wrap_and_filter() {
    std::vector<Ps2GsPrim> out;
    Rng rng(13);
    for (uint32_t i = 0; i < 64; ++i) {
        const uint32_t wms = i & 3, wmt = i >> 2 & 3;
        Ps2GsPrim p = tex_sprite(int32_t(i % 8) * 8, int32_t(i / 8) * 8, 8, 8, tex0(PS2_PSMCT16, 4, 3, 1, 1),
                                 rng.below(16 * 40), rng.below(16 * 40), 17 + rng.below(60), 9 + rng.below(60));
        p.clamp = uint64_t(wms) | uint64_t(wmt) << 2 | uint64_t(rng.below(32)) << 4 | uint64_t(rng.below(32)) << 14 |
                  uint64_t(rng.below(16)) << 24 | uint64_t(rng.below(16)) << 34;
        const uint32_t mmin = rng.below(6);
        const int32_t k = int32_t(rng.below(64)) - 32;
        p.tex1 = uint64_t(i >> 4 & 1) << 5 | uint64_t(mmin) << 6 | uint64_t(uint32_t(k) & 0xfff) << 32;
        out.push_back(p);
    }
    return out;
}

// Triangles in UV and STQ mode: UV slopes of 17/16 texel a pixel from vertices
// on half pixels keep floor(U) off its boundaries; STQ with Q != 1 and LOD.
std::vector<Ps2GsPrim> textured_triangles() {
    std::vector<Ps2GsPrim> out;
    for (uint32_t bilinear = 0; bilinear < 2; ++bilinear) {
        Ps2GsPrim t = base_prim(3);
        t.attr = TME | FST | IIP;
        t.tex0 = tex0(PS2_PSMT4, 6, 6, 0, 1, 2, 3);
        t.tex1 = uint64_t(bilinear) << 5;
        t.texa = texa(0x20, 1, 0x90);
        const int32_t y = int32_t(bilinear) * 32;
        set_xy(t, 0, 8, 8 + 16 * y);
        set_xy(t, 1, 8 + 16 * 64, 8 + 16 * y);
        set_xy(t, 2, 8, 8 + 16 * (y + 32));
        t.v[0].uv = uv(100, 40);
        t.v[1].uv = uv(100 + 17 * 64, 40);
        t.v[2].uv = uv(100, 40 + 17 * 32);
        t.v[0].rgba = 0x80402010;
        t.v[1].rgba = 0x80c0a080;
        t.v[2].rgba = 0x80006060;
        out.push_back(t);
    }
    for (uint32_t lcm = 0; lcm < 2; ++lcm) {
        Ps2GsPrim t = base_prim(3);
        t.attr = TME;
        t.tex0 = tex0(PS2_PSMCT32, 5, 5, 1, 0);
        t.tex1 = uint64_t(lcm) | 1ull << 5 | 1ull << 6 | 1ull << 19 | uint64_t(0xff0) << 32;
        const int32_t x = int32_t(lcm) * 32;
        set_xy(t, 0, 8 + 16 * x, 8);
        set_xy(t, 1, 8 + 16 * (x + 31), 8 + 16 * 20);
        set_xy(t, 2, 8 + 16 * (x + 5), 8 + 16 * 63);
        const float q[3] = {1.0f, 0.5f, 2.0f};
        const float s[3] = {0.013f, 0.91f, 0.37f}, tt[3] = {0.021f, 0.33f, 0.97f};
        for (int i = 0; i < 3; ++i) {
            t.v[i].q = q[i];
            t.v[i].s = s[i] * q[i];
            t.v[i].t = tt[i] * q[i];
        }
        out.push_back(t);
    }
    return out;
}

// A scissor of one column (10) and one row, and a primitive placed through
// XYOFFSET.
std::vector<Ps2GsPrim> scissor_and_offset() {
    std::vector<Ps2GsPrim> out;
    Ps2GsPrim col = sprite(0, 0, 64, 64, 0x80ff0000);
    col.scissor = 10ull | 10ull << 16 | 0ull << 32 | 63ull << 48;
    out.push_back(col);
    Ps2GsPrim row = sprite(0, 0, 64, 64, 0x8000ff00);
    row.scissor = 0ull | 63ull << 16 | 20ull << 32 | 20ull << 48;
    out.push_back(row);
    Ps2GsPrim off = tex_sprite(0, 0, 20, 20, tex0(PS2_PSMCT32, 6, 6, 1, 1), 16 * 2, 16 * 3, 16, 16);
    const int32_t ofx = 16 * 1000, ofy = 16 * 900;
    for (int i = 0; i < 2; ++i) {
        off.v[i].x += uint32_t(ofx + 16 * 30);
        off.v[i].y += uint32_t(ofy + 16 * 35);
    }
    off.xyoffset = uint64_t(ofx) | uint64_t(ofy) << 32;
    out.push_back(off);
    return out;
}

const Scene scenes[] = {
    {"flat_gouraud_lines", flat_gouraud_lines},
    {"alpha_test", alpha_test},
    {"date_and_depth", date_and_depth},
    {"z_interp_and_fog", z_interp_and_fog},
    {"values_on_boundaries", values_on_boundaries},
    {"blend_random", [] { return blend(0); }},
    {"blend_all_selectors_0", [] { return blend(1); }},
    {"blend_all_selectors_1", [] { return blend(3); }},
    {"blend_24bit", [] { return blend(2); }},
    {"masks_and_functions", masks_and_functions},
    {"formats", formats},
    {"wrap_and_filter", wrap_and_filter},
    {"textured_triangles", textured_triangles},
    {"scissor_and_offset", scissor_and_offset},
};

TEST(GsPixelDiff, ShadersMatchTheCpuRendererWordForWord) {
    std::string why;
    ps2gpu::Dev* dev = gsdiff::device(&why);
    ASSERT_NE(dev, nullptr) << "no Vulkan device: " << why;
    uint32_t seed = 1;
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        const std::vector<Ps2GsPrim> prims = s.build();
        const gsdiff::Memory mem(seed++);
        const gsdiff::Result cpu = gsdiff::draw_cpu(mem, prims);
        EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::fragment)), "") << "fragment";
        if (dev->tiles()) {
            EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::tile)), "") << "tile";
        }
        // The renderer's own packing, groups and tiles over the same shaders.
        EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_renderer(mem, prims, false)), "") << "renderer";
        if (dev->tiles()) {
            EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_renderer(mem, prims, true)), "") << "renderer, tiles";
        }
    }
    EXPECT_EQ(dev->errors, 0u);
    EXPECT_EQ(dev->messages, 0u);
}

} // namespace

namespace {

// At scale 2 each GS pixel is four image pixels that sample the same GS
// position's values for sprites whose colour, Z and nearest texel do not
// change inside a pixel: the result is the CPU picture with every word made a
// 2 x 2 block. A one-column scissor (10) gives image columns 20 and 21.
TEST(GsPixelDiff, ScaleTwoDrawsEachGsPixelAsATwoByTwoBlock) {
    std::string why;
    ps2gpu::Dev* dev = gsdiff::device(&why);
    ASSERT_NE(dev, nullptr) << "no Vulkan device: " << why;
    const Scene at_scale[] = {
        {"alpha_test", alpha_test},
        {"date_and_depth", date_and_depth},
        {"blend_all_selectors_0", [] { return blend(1); }},
        {"blend_24bit", [] { return blend(2); }},
        {"masks_and_functions", masks_and_functions},
        {"scissor_and_offset", scissor_and_offset},
    };
    uint32_t seed = 100;
    for (const Scene& s : at_scale) {
        SCOPED_TRACE(s.name);
        const std::vector<Ps2GsPrim> prims = s.build();
        const gsdiff::Memory mem(seed++);
        const gsdiff::Result cpu = gsdiff::enlarge(gsdiff::draw_cpu(mem, prims), 2);
        EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::fragment, 2), gsdiff::W * 2),
                  "");
    }
    EXPECT_EQ(dev->errors, 0u);
    EXPECT_EQ(dev->messages, 0u);
}

} // namespace

namespace {

// A frame buffer used as a texture at scale 2 reads its larger image: filled
// with the texture enlarged 2 x 2, the picture is the CPU's enlarged; filled
// with one colour, the rows whose texels lie inside the copied source area
// (texel rows below 32 here) show that colour and the rows beyond it read GS
// memory at half the coordinate, as the CPU does.
TEST(GsPixelDiff, LargerTextureAtScaleTwoAndGsMemoryBeyondItsSource) {
    std::string why;
    ps2gpu::Dev* dev = gsdiff::device(&why);
    ASSERT_NE(dev, nullptr) << "no Vulkan device: " << why;
    const gsdiff::Memory mem(77);
    Ps2GsPrim p = tex_sprite(0, 0, 64, 64, tex0(PS2_PSMCT32, 6, 6, 1, 1), 3, 5, 16, 16);
    const std::vector<Ps2GsPrim> prims = {p};
    const gsdiff::Result cpu = gsdiff::enlarge(gsdiff::draw_cpu(mem, prims), 2);

    gsdiff::HdTexture hd;
    hd.w = hd.h = 128;
    hd.src_w = 64;
    hd.src_h = 32;
    hd.hd_word = 0x80000000u; // texture origin (0, 0)
    hd.words.resize(hd.w * hd.h);
    for (uint32_t y = 0; y < hd.h; ++y)
        for (uint32_t x = 0; x < hd.w; ++x)
            hd.words[y * hd.w + x] = ps2_gs_read_pixel(mem.mem.data(), PS2_PSMCT32, gsdiff::TBP, 2, x / 2, y / 2);
    EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::fragment, 2, &hd), gsdiff::W * 2),
              "");

    std::fill(hd.words.begin(), hd.words.end(), 0x11223344u);
    const gsdiff::Result gpu = gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::fragment, 2, &hd);
    ASSERT_TRUE(gpu.ok) << gpu.error;
    int wrong = 0;
    for (uint32_t y = 0; y < 2 * gsdiff::H; ++y)
        for (uint32_t x = 0; x < 2 * gsdiff::W; ++x) {
            const uint32_t i = y * 2 * gsdiff::W + x;
            const uint32_t want = y < 64 ? 0x11223344u : cpu.frame[i];
            if (gpu.frame[i] != want && wrong++ < 4)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << gpu.frame[i] << " not " << want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(dev->errors, 0u);
    EXPECT_EQ(dev->messages, 0u);
}

} // namespace

namespace {

// A replacement of the same size as the game texture (one replacement texel
// a texel, no smaller levels), holding the decoded texels, sampled nearest:
// the picture is the CPU's, through T8 with its CLUT and in every wrap mode
// that the replacement keeps (REPEAT and CLAMP).
TEST(GsPixelDiff, SameSizeReplacementGivesTheGameTexture) {
    std::string why;
    ps2gpu::Dev* dev = gsdiff::device(&why);
    ASSERT_NE(dev, nullptr) << "no Vulkan device: " << why;
    const gsdiff::Memory mem(91);
    std::vector<Ps2GsPrim> prims;
    for (uint32_t i = 0; i < 4; ++i) {
        Ps2GsPrim p = tex_sprite(int32_t(i % 2) * 32, int32_t(i / 2) * 32, 32, 32, tex0(PS2_PSMT8, 5, 5, i & 1, 1),
                                 3 + 16 * 20 * i, 5 + 16 * 9 * i, 16 + 16 * (i / 2), 16);
        p.clamp = i / 2; // WMS REPEAT or CLAMP
        prims.push_back(p);
    }
    const gsdiff::Result cpu = gsdiff::draw_cpu(mem, prims);

    gsdiff::Replacement rep;
    rep.wh = 32 | 32 << 16;
    rep.zs = 32 | 32 << 16;
    for (uint32_t v = 0; v < 32; ++v)
        for (uint32_t u = 0; u < 32; ++u) {
            const uint32_t e = ps2_gs_read_pixel(mem.mem.data(), PS2_PSMT8, gsdiff::TBP, 2, u, v) & 255;
            rep.texels.push_back(mem.clut[e] | uint32_t(mem.clut[256 + e]) << 16);
        }
    EXPECT_EQ(gsdiff::compare(cpu, gsdiff::draw_gpu(dev, mem, prims, gsdiff::Path::fragment, 1, nullptr, &rep)), "");
    EXPECT_EQ(dev->errors, 0u);
    EXPECT_EQ(dev->messages, 0u);
}

} // namespace
