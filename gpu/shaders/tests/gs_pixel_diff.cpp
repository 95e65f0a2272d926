/*
 * Draws one list of GS primitives in several ways and reports the words in which the frame and Z
 * buffers differ. The CPU renderer and the full hardware renderer take the primitives through the
 * GS hooks on a copy of the start memory. The third way packs them into device records and runs a
 * draw or tile pass directly, at a chosen scale. All results are row-major W x H planes, so a CPU
 * result must be enlarged before it is compared with a scaled one. The device and the renderers
 * are made on first use, shared by all scenes and freed by a test environment after the last test.
 */
#include "gpu/shaders/tests/gs_pixel_diff.h"

#include "gpu/ps2_gpu.h"
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace gsdiff {

namespace {

// The shift is done on 64 bits, so a field may straddle bit 32, as the 4 bits from bit 30 of tex0
// do. count must stay below 32, or the mask's own shift is undefined.
inline uint32_t field(uint64_t v, int first, int count) {
    return uint32_t(v >> first) & ((1u << count) - 1);
}

using namespace ps2gpu::prim_flags;

// x16 and y16 are 12.4 fixed point with the offset already taken off. The added half moves GS
// pixel centres, which lie on whole numbers, to the API's centres at .5: x16 = 24 is 1.5 and
// becomes 2.0. s, t and q come separately so that a sprite corner can mix the coordinates of two
// vertices.
ps2gpu::Vertex vertex(const Ps2GsPrim& p, const Ps2GsVertex& v, int32_t x16, int32_t y16, uint32_t pid, float s,
                      float t, float q) {
    ps2gpu::Vertex o{};
    o.x = float(x16) / 16.0f + 0.5f;
    o.y = float(y16) / 16.0f + 0.5f;
    o.r = float(v.rgba & 0xff);
    o.g = float(v.rgba >> 8 & 0xff);
    o.b = float(v.rgba >> 16 & 0xff);
    o.a = float(v.rgba >> 24);
    o.z = v.z;
    o.pid = pid;
    o.s = s;
    o.t = t;
    o.q = q;
    o.f = float(v.f & 0xff);
    (void)p;
    return o;
}

// Appends one record, the index of its first vertex, and three vertices for a triangle or six for
// a sprite. Any kind other than 6 is read as a triangle with three vertices, so points and lines
// must be dealt with before this, as pack does.
void pack_one(const Ps2GsPrim& p, std::vector<Prim>* out, std::vector<ps2gpu::Vertex>* verts,
              std::vector<uint32_t>* first_vertex) {
    const bool sprite = p.kind == 6, tme = p.attr >> 4 & 1, fst = p.attr >> 8 & 1;
    const uint32_t n = sprite ? 2 : 3;
    // The last vertex gives the record its flat colour, depth and fog, as on the GS, where the
    // vertex that completes a primitive decides them.
    const Ps2GsVertex& last = p.v[n - 1];
    Prim r{};
    if (!sprite && (p.attr >> 3 & 1))
        r.flags |= F_GOURAUD;
    // Depth is interpolated only when the three values differ. A sprite has one depth, that of its
    // second vertex, so it does not get the flag.
    if (!sprite && !(p.v[0].z == p.v[1].z && p.v[1].z == p.v[2].z))
        r.flags |= F_ZINTERP;
    if (p.attr >> 6 & 1)
        r.flags |= F_ABE;
    if (p.pabe & 1)
        r.flags |= F_PABE;
    if (p.fba & 1)
        r.flags |= F_FBA;
    if (p.colclamp & 1)
        r.flags |= F_COLCLAMP;
    if (field(p.frame, 24, 6) == 1)
        r.flags |= F_FB24;
    if (field(p.zbuf, 24, 4) == 1)
        r.flags |= F_Z24;
    if (p.zbuf >> 32 & 1)
        r.flags |= F_ZMSK;
    if (p.attr >> 5 & 1)
        r.flags |= sprite ? F_FOG : F_FOG | F_FOG_INTERP;
    if (sprite)
        r.flags |= F_SPRITE;
    r.rgba = last.rgba;
    r.z = last.z;
    r.fbmsk = uint32_t(p.frame >> 32);
    r.test = uint32_t(p.test);
    r.alpha = uint32_t(p.alpha);
    r.fix = field(p.alpha, 32, 8);
    // Both scissor edges are inclusive: the low half holds the first pixel and the high half the
    // last. base_prim's scissor gives sx = (W - 1) << 16.
    r.sx = field(p.scissor, 0, 11) | field(p.scissor, 16, 11) << 16;
    r.sy = field(p.scissor, 32, 11) | field(p.scissor, 48, 11) << 16;
    r.fog = (p.attr >> 5 & 1) ? field(p.fogcol, 0, 24) | (last.f & 0xff) << 24 : 0;
    const int32_t ofx = int32_t(field(p.xyoffset, 0, 16)), ofy = int32_t(field(p.xyoffset, 32, 16));
    if (tme) {
        r.flags |= F_TEX | (fst ? F_FST : 0) | (sprite && fst ? F_SPRITE_UV : 0);
        // The two fields together are the low 30 bits of TEX0: base, width, format and log2 width.
        // The log2 height starts at bit 30 and would not fit whole, so it goes to t1.
        r.t0 = field(p.tex0, 0, 26) | field(p.tex0, 26, 4) << 26;
        // From bit 0 upwards t1 holds TH (4 bits), TCC (1), TFX (2), CPSM (4), CSA (5), then MMAG
        // (1), MMIN (3), LCM (1) and L (2) from TEX1. The shader must unpack the same layout, so a
        // change here has to be made there too.
        r.t1 = field(p.tex0, 30, 4) | field(p.tex0, 34, 1) << 4 | field(p.tex0, 35, 2) << 5 |
               field(p.tex0, 51, 4) << 7 | field(p.tex0, 56, 5) << 11 | field(p.tex1, 5, 1) << 16 |
               field(p.tex1, 6, 3) << 17 | field(p.tex1, 0, 1) << 20 | field(p.tex1, 19, 2) << 21;
        // K is a signed 12-bit number with 4 fraction bits. Shifting it to the top and back
        // extends the sign: 0xFF0 becomes -16, which is -1.0.
        r.k = int32_t(field(p.tex1, 32, 12) << 20) >> 20;
        // CLAMP is split at bit 24: c0 gets both wrap modes and the U limits, c1 the V limits.
        r.c0 = field(p.clamp, 0, 24);
        r.c1 = field(p.clamp >> 24, 0, 20);
        r.texa = field(p.texa, 0, 8) | field(p.texa, 15, 1) << 15 | field(p.texa, 32, 8) << 16;
        // Sprites also carry their end points as integers, positions in 12.4 relative to the
        // offset and texels in 14-bit 10.4, so these values do not pass through float.
        if (sprite) {
            r.spx0 = int32_t(p.v[0].x) - ofx;
            r.spx1 = int32_t(p.v[1].x) - ofx;
            r.spu0 = p.v[0].uv & 0x3fff;
            r.spu1 = p.v[1].uv & 0x3fff;
            r.spy0 = int32_t(p.v[0].y) - ofy;
            r.spy1 = int32_t(p.v[1].y) - ofy;
            r.spv0 = p.v[0].uv >> 16 & 0x3fff;
            r.spv1 = p.v[1].uv >> 16 & 0x3fff;
        }
    }
    // Taken before the push, so that pid is the index of the record its vertices belong to.
    const uint32_t pid = uint32_t(out->size());
    out->push_back(r);
    first_vertex->push_back(uint32_t(verts->size()));
    auto st = [&](const Ps2GsVertex& v, float* s, float* t, float* q) {
        // UV coordinates are texels with 4 fraction bits, so 24 becomes 1.5. With q = 1 a division
        // by q leaves them as they are.
        if (fst) {
            *s = float(v.uv & 0x3fff) / 16.0f;
            *t = float(v.uv >> 16 & 0x3fff) / 16.0f;
            *q = 1.0f;
        } else {
            *s = v.s;
            *t = v.t;
            *q = v.q;
        }
    };
    if (!sprite) {
        for (int i = 0; i < 3; ++i) {
            float s, t, q;
            st(p.v[i], &s, &t, &q);
            verts->push_back(vertex(p, p.v[i], int32_t(p.v[i].x) - ofx, int32_t(p.v[i].y) - ofy, pid, s, t, q));
        }
        return;
    }
    float s0, t0, q0, s1, t1, q1;
    st(p.v[0], &s0, &t0, &q0);
    st(p.v[1], &s1, &t1, &q1);
    const int32_t x0 = int32_t(p.v[0].x) - ofx, y0 = int32_t(p.v[0].y) - ofy;
    const int32_t x1 = int32_t(p.v[1].x) - ofx, y1 = int32_t(p.v[1].y) - ofy;
    // Each corner takes x and s from one end and y and t from the other. Colour, depth, fog and q
    // come from the second vertex at all four corners, so they are constant over the sprite.
    auto corner = [&](bool right, bool bottom) {
        return vertex(p, p.v[1], right ? x1 : x0, bottom ? y1 : y0, pid, right ? s1 : s0, bottom ? t1 : t0, q1);
    };
    // Two triangles share the diagonal from top right to bottom left, which makes six vertices a
    // sprite.
    verts->push_back(corner(false, false));
    verts->push_back(corner(true, false));
    verts->push_back(corner(false, true));
    verts->push_back(corner(true, false));
    verts->push_back(corner(true, true));
    verts->push_back(corner(false, true));
}

// Undoes the GS's block and pixel order. A page is 32 blocks, and the buffer is read as one page
// (64 pixels) wide, which must agree with the width that base_prim puts in FRAME.
std::vector<uint32_t> linear(const std::vector<uint32_t>& mem, uint32_t psm, uint32_t page) {
    std::vector<uint32_t> out(W * H);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            out[y * W + x] = mem[ps2_gs_word(psm, page * 32, 1, x, y)];
    return out;
}

} // namespace

// Frame width is 1 page and both format fields are 0, which means PSMCT32 and PSMZ32, the formats
// in which the results are read back. A scene that changes base, width or format is still read
// back as set here.
Ps2GsPrim base_prim(uint32_t kind) {
    Ps2GsPrim p{};
    p.kind = kind;
    p.count = kind == 6 ? 2 : 3;
    p.frame = uint64_t(FBP) | 1ull << 16;
    p.zbuf = uint64_t(ZBP);
    p.scissor = uint64_t(W - 1) << 16 | uint64_t(H - 1) << 48;
    p.test = 0;
    for (Ps2GsVertex& v : p.v) {
        v.rgba = 0x80ffffff;
        v.q = 1.0f;
    }
    return p;
}

// The position is in 12.4 and before the offset, which pack_one subtracts. It is cut to the 16
// bits the GS register holds, so x16 = 40 is pixel 2.5.
void set_xy(Ps2GsPrim& p, int i, int32_t x16, int32_t y16, uint32_t z) {
    p.v[i].x = uint32_t(x16) & 0xffff;
    p.v[i].y = uint32_t(y16) & 0xffff;
    p.v[i].z = z;
}

// The record count can differ from the primitive count: points are dropped, a line becomes two
// triangles, and a line that yields no triangles is left out. So records are not to be matched to
// prims by index.
void pack(const std::vector<Ps2GsPrim>& prims, std::vector<Prim>* out, std::vector<ps2gpu::Vertex>* verts,
          std::vector<uint32_t>* first_vertex) {
    for (const Ps2GsPrim& p : prims) {
        if (p.kind == 0)
            continue;
        if (p.kind == 1) {
            Ps2GsPrim tri[2];
            if (!ps2_gs_line_triangles(&p, tri))
                continue;
            pack_one(tri[0], out, verts, first_vertex);
            pack_one(tri[1], out, verts, first_vertex);
            continue;
        }
        pack_one(p, out, verts, first_vertex);
    }
    // One closing entry lets each primitive's vertex count be found as a difference: a triangle
    // and then a sprite give 0, 3, 9. An empty list gives just 0.
    first_vertex->push_back(uint32_t(verts->size()));
}

// The contents depend on the seed alone, so a failing scene can be repeated. The + 1 gives seed 0
// a non-zero start, since a xorshift generator at zero stays at zero.
Memory::Memory(uint32_t seed) : mem(PS2_GS_MEM_WORDS) {
    uint64_t s = seed * 0x9e3779b97f4a7c15ull + 1;
    auto next = [&] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 11);
    };
    for (uint32_t& w : mem)
        w = next();
    for (uint16_t& c : clut)
        c = uint16_t(next());
}

// Draws into a copy, so the same Memory can be the start of every other path.
Result draw_cpu(const Memory& m, const std::vector<Ps2GsPrim>& prims) {
    Result r;
    std::vector<uint32_t> mem = m.mem;
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    // The palette is copied after ps2_gs_init, so that initialising the GS cannot overwrite it.
    std::memcpy(gs.clut, m.clut, sizeof gs.clut);
    Ps2Sw* sw = ps2_sw_create();
    ps2_sw_attach(sw, &gs);
    for (const Ps2GsPrim& p : prims)
        gs.hooks.on_prim(gs.hooks.user, &p);
    ps2_sw_destroy(sw);
    r.frame = linear(mem, PS2_PSMCT32, FBP);
    r.z = linear(mem, PS2_PSMZ32, ZBP);
    r.ok = true;
    return r;
}

// The device and the renderers of all tests, destroyed after the last test
// (not at exit, when the Vulkan loader may have let go of its own state).
struct Shared {
    std::unique_ptr<ps2gpu::Dev> dev;
    Ps2Gpu* gpu[2] = {nullptr, nullptr};
    // The flags in device() and renderer() that record an attempt are not reset here, so nothing
    // is made again after this: later calls get null.
    void clear() {
        dev.reset();
        ps2_gpu_destroy(gpu[0]);
        ps2_gpu_destroy(gpu[1]);
        gpu[0] = gpu[1] = nullptr;
    }
};

// A local static is built at the first call, so the order in which source files are initialised
// does not matter.
Shared& shared() {
    static Shared s;
    return s;
}

struct Teardown : ::testing::Environment {
    void TearDown() override { shared().clear(); }
};
// Registered while globals are initialised, before the tests run. GoogleTest takes ownership of
// the object, so it must not be deleted here.
const auto* teardown = ::testing::AddGlobalTestEnvironment(new Teardown);

// One renderer per mode for all scenes: made once (device set-up is the slow
// part on a software driver), attached to each scene's GS in turn.
Ps2Gpu* renderer(bool tiles, std::string* error) {
    Ps2Gpu** made = shared().gpu;
    static std::string reason[2];
    static bool tried[2] = {false, false};
    // The attempt is recorded before its outcome is known, so a failed creation is not repeated
    // for each scene; later calls return null with the same text.
    if (!tried[tiles]) {
        tried[tiles] = true;
        if (tiles)
            setenv("PS2_GPU_TILES", "1", 1);
#ifdef GS_DIFF_OPENGL
        // In field order: a software device is allowed, validation is on, interlock is permitted,
        // the API is OpenGL and larger textures are off. The Vulkan set below differs in API and
        // in not allowing a software device.
        const Ps2GpuOptions options{1, 1, 0, 1, 0};
#else
        const Ps2GpuOptions options{0, 1, 0, 0, 0};
#endif
        char text[256] = {0};
        made[tiles] = ps2_gpu_create(&options, text, sizeof text);
        // Unset whatever the outcome, so that the choice of tiles does not leak into a renderer
        // made later without them.
        unsetenv("PS2_GPU_TILES");
        reason[tiles] = text;
        if (made[tiles] && bool(ps2_gpu_tiles(made[tiles])) != tiles)
            reason[tiles] = "tile pass not chosen as asked";
    }
    *error = reason[tiles];
    return made[tiles];
}

Result draw_renderer(const Memory& m, const std::vector<Ps2GsPrim>& prims, bool tiles) {
    Result r;
    Ps2Gpu* gpu = renderer(tiles, &r.error);
    if (!gpu)
        return r;
    std::vector<uint32_t> mem = m.mem;
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    std::memcpy(gs.clut, m.clut, sizeof gs.clut);
    ps2_gpu_attach(gpu, &gs);
    Ps2RenderStats before, after;
    // The renderer outlives the scene and its counters keep adding up, so errors are judged by the
    // difference between two readings.
    ps2_gpu_stats(&before, gpu);
    for (const Ps2GsPrim& p : prims)
        gs.hooks.on_prim(gs.hooks.user, &p);
    // Must come before memory is read: it draws the pending batch and writes the targets back.
    // Forgetting them also keeps this scene's pixels out of the next one, which has its own
    // memory.
    ps2_gpu_forget(gpu);
    ps2_gpu_stats(&after, gpu);
    if (after.api_errors != before.api_errors || after.validation_messages != before.validation_messages) {
        r.error = "api_errors=" + std::to_string(after.api_errors - before.api_errors) +
                  " validation=" + std::to_string(after.validation_messages - before.validation_messages);
        return r;
    }
    r.frame = linear(mem, PS2_PSMCT32, FBP);
    r.z = linear(mem, PS2_PSMZ32, ZBP);
    r.ok = true;
    return r;
}

ps2gpu::Dev* device(std::string* error) {
    std::unique_ptr<ps2gpu::Dev>& dev = shared().dev;
    static std::string reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        char buf[256] = {0};
#ifdef GS_DIFF_OPENGL
        dev.reset(ps2gpu::make_opengl(ps2gpu::DevOptions{1, 1, 0}, buf, sizeof buf));
#else
        dev.reset(ps2gpu::make_vulkan(ps2gpu::DevOptions{0, 1, 0}, buf, sizeof buf));
#endif
        reason = buf;
    }
    *error = reason;
    return dev.get();
}

// Repeats each pixel n x n times: with n = 2, pixel (5, 3) is copied from (2, 1). The copy of r
// keeps its ok flag and error text.
Result enlarge(const Result& r, uint32_t n) {
    Result o = r;
    o.frame.assign(W * H * n * n, 0);
    o.z.assign(W * H * n * n, 0);
    for (uint32_t y = 0; y < H * n; ++y)
        for (uint32_t x = 0; x < W * n; ++x) {
            o.frame[y * W * n + x] = r.frame[(y / n) * W + x / n];
            o.z[y * W * n + x] = r.z[(y / n) * W + x / n];
        }
    return o;
}

// dev must not be null. With scale above 1 the images grow, but records, vertices and tile lists
// stay in GS pixels and the pass constants carry the scale. hd and rep may be null, and then the
// records keep their zero fields.
Result draw_gpu(ps2gpu::Dev* dev, const Memory& m, const std::vector<Ps2GsPrim>& prims, Path path,
                uint32_t scale, const HdTexture* hd, const Replacement* rep) {
    // Every use of a device is bracketed (the OpenGL one makes its context current).
    struct Use {
        ps2gpu::Dev* d;
        explicit Use(ps2gpu::Dev* dev) : d(dev) { d->acquire(); }
        ~Use() { d->release(); }
    } use(dev);
    Result r;
    std::vector<Prim> recs;
    std::vector<ps2gpu::Vertex> verts;
    std::vector<uint32_t> first;
    pack(prims, &recs, &verts, &first);
    if (hd)
        for (Prim& p : recs)
            if (p.flags & F_TEX)
                p.hd = hd->hd_word;
    if (rep)
        for (Prim& p : recs)
            if (p.flags & F_TEX) {
                p.rep_off = rep->off;
                p.rep_wh = rep->wh;
                p.rep_zo = rep->zo;
                p.rep_zs = rep->zs;
            }
    // Keeps the buffers from having size zero. A single vertex makes no triangle, and first holds
    // just its closing entry, so nothing is drawn and the result is the start image.
    if (recs.empty()) {
        recs.push_back(Prim{});
        verts.push_back(ps2gpu::Vertex{});
    }
    // The images start from the pixels in GS memory, so blending and depth tests meet the same
    // values as in the CPU renderer.
    Result start;
    start.frame = linear(m.mem, PS2_PSMCT32, FBP);
    start.z = linear(m.mem, PS2_PSMZ32, ZBP);
    start = enlarge(start, scale);
    const uint32_t w = W * scale, h = H * scale, words = w * h;

    // Each triangle in the tiles its bounding box touches; the shader's own
    // edge test and the scissor decide which pixels it draws.
    std::vector<uint32_t> tiles, tris;
    const uint32_t tri_count = uint32_t(verts.size() / 3);
    for (uint32_t ty = 0; ty < H / 16; ++ty)
        for (uint32_t tx = 0; tx < W / 16; ++tx) {
            // A tile entry is four words: x, y, first index in tris and count. Triangles are added
            // in rising order, which keeps the drawing order within each tile.
            const uint32_t first_tri = uint32_t(tris.size());
            for (uint32_t k = 0; k < tri_count; ++k) {
                float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                for (uint32_t i = 0; i < 3; ++i) {
                    const ps2gpu::Vertex& v = verts[3 * k + i];
                    // Takes off the half pixel that vertex() added, to get back to GS coordinates.
                    x0 = std::min(x0, v.x - 0.5f), x1 = std::max(x1, v.x - 0.5f);
                    y0 = std::min(y0, v.y - 0.5f), y1 = std::max(y1, v.y - 0.5f);
                }
                // The far edge counts as touching: a box from x = 0 to 16 is listed in tile
                // columns 0 and 1. An extra entry costs a test in the shader, while a missing one
                // would lose pixels.
                if (x1 >= float(tx * 16) && x0 < float(tx * 16 + 16) && y1 >= float(ty * 16) && y0 < float(ty * 16 + 16))
                    tris.push_back(k);
            }
            tiles.insert(tiles.end(), {tx * 16, ty * 16, first_tri, uint32_t(tris.size()) - first_tri});
        }

    dev->acquire();
    ps2gpu::Image* fb = dev->make_image(w, h);
    ps2gpu::Image* zb = dev->make_image(w, h);
    uint32_t* sf = dev->stage(ps2gpu::Stage::frame, words);
    uint32_t* sz = dev->stage(ps2gpu::Stage::z, words);
    uint32_t* back = dev->stage(ps2gpu::Stage::readback, 2 * words);
    ps2gpu::Image* hdimg = hd ? dev->make_image(hd->w, hd->h) : nullptr;
    uint32_t* shd = hd ? dev->stage(ps2gpu::Stage::blocks, hd->words.size()) : nullptr;
    const uint32_t rep_dummy[4] = {0, 0, 0, 0};
    const struct {
        ps2gpu::Buf b;
        const void* data;
        uint64_t bytes;
    } bufs[] = {
        {ps2gpu::Buf::vertices, verts.data(), verts.size() * sizeof(ps2gpu::Vertex)},
        {ps2gpu::Buf::prims, recs.data(), recs.size() * sizeof(Prim)},
        {ps2gpu::Buf::gs_memory, m.mem.data(), PS2_GS_MEM_BYTES},
        {ps2gpu::Buf::cluts, m.clut, sizeof m.clut},
        {ps2gpu::Buf::hd_texels, rep ? static_cast<const void*>(rep->texels.data()) : rep_dummy,
         rep ? rep->texels.size() * 4 : sizeof rep_dummy},
        {ps2gpu::Buf::tiles, tiles.data(), tiles.size() * 4},
        {ps2gpu::Buf::tile_tris, tris.data(), std::max<size_t>(tris.size(), 1) * 4},
    };
    bool ok = fb && zb && sf && sz && back && (!hd || (hdimg && shd));
    for (const auto& b : bufs) {
        if (!ok)
            break;
        ok = dev->ensure(b.b, b.bytes, nullptr);
        // With no triangles listed, tris still reserves 4 bytes, and a null data pointer skips the
        // upload.
        if (ok && b.data)
            dev->upload(b.b, 0, b.data, b.bytes);
    }
    if (!ok) {
        r.error = "device set-up failed";
    } else {
        std::memcpy(sf, start.frame.data(), words * 4);
        std::memcpy(sz, start.z.data(), words * 4);
        dev->begin();
        dev->stage_to_image(ps2gpu::Stage::frame, 0, w, fb, 0, 0, w, h);
        dev->stage_to_image(ps2gpu::Stage::z, 0, w, zb, 0, 0, w, h);
        if (hd) {
            std::memcpy(shd, hd->words.data(), hd->words.size() * 4);
            dev->stage_to_image(ps2gpu::Stage::blocks, 0, hd->w, hdimg, 0, 0, hd->w, hd->h);
        }
        ps2gpu::Pass pass;
        pass.frame = fb;
        pass.z = zb;
        // The viewport stays 2048 wide: ndc = 2 x scale / 2048.
        const float ndc = 2.0f * float(scale) / 2048.0f;
        // For scale 2 ndc is 4 / 2048 = 1/512 a GS pixel. Half the viewport is 1024 pixels, so a
        // GS pixel covers 2 image pixels.
        pass.constants = {{ndc, ndc}, {scale, scale}, {hd ? hd->src_w : 0, hd ? hd->src_h : 0}, {1, 1}};
        pass.hd = hdimg;
        pass.width = pass.height = 2048;
        pass.scissor = {0, 0, w, h};
        if (path == Path::tile) {
            dev->draw_tiles(pass, uint32_t(tiles.size() / 4));
        } else {
            // One group per primitive: the barriers between groups order
            // overlapping primitives.
            std::vector<ps2gpu::Group> groups;
            for (size_t i = 0; i + 1 < first.size(); ++i)
                groups.push_back({first[i], first[i + 1] - first[i]});
            dev->draw(pass, groups.data(), groups.size());
        }
        // Both planes share one staging area: the frame fills the first half, and Z starts at word
        // offset words.
        dev->image_to_stage(fb, 0, 0, w, h, ps2gpu::Stage::readback, 0, w);
        dev->image_to_stage(zb, 0, 0, w, h, ps2gpu::Stage::readback, words, w);
        if (!dev->submit()) {
            r.error = "submit failed";
        } else {
            // The pointer is asked for again after the submit, and the copies are read only if the
            // submit succeeded.
            back = dev->stage(ps2gpu::Stage::readback, 2 * words);
            r.frame.assign(back, back + words);
            r.z.assign(back + words, back + 2 * words);
            r.ok = true;
        }
    }
    // Reached on failure too, so every path gives back its images and its acquire.
    dev->free_image(fb);
    dev->free_image(zb);
    dev->free_image(hdimg);
    dev->release();
    return r;
}

// An empty string means equal. w is the width of the compared images, W x scale after enlarging,
// and serves to turn an index into a position: with w = 64, index 130 is (2, 2).
std::string compare(const Result& cpu, const Result& gpu, uint32_t w) {
    if (!gpu.ok)
        return "GPU: " + gpu.error;
    std::string out;
    int shown = 0, count = 0;
    for (int plane = 0; plane < 2; ++plane) {
        const std::vector<uint32_t>& a = plane ? cpu.z : cpu.frame;
        const std::vector<uint32_t>& b = plane ? gpu.z : gpu.frame;
        if (a.size() != b.size())
            return "sizes differ\n";
        for (uint32_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i])
                continue;
            ++count;
            // The limit of eight printed lines covers both planes together, so many frame
            // differences can leave no Z line, while count still includes them all.
            if (shown++ < 8) {
                char line[128];
                std::snprintf(line, sizeof line, "%s (%u, %u): cpu %08x gpu %08x\n", plane ? "z" : "frame", i % w,
                              i / w, a[i], b[i]);
                out += line;
            }
        }
    }
    if (count)
        out += std::to_string(count) + " words differ\n";
    return out;
}

} // namespace gsdiff
