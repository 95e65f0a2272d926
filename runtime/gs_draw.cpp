// The vertex queue and the primitive kick: each drawing vertex that completes
// a primitive hands a Ps2GsPrim, with the drawing registers of its context,
// to the renderer's on_prim.
#include "runtime/gs_internal.h"

#include <cstdlib>
#include <cstring>

namespace {

struct KindRule {
    uint32_t complete;    // vertices that make the primitive
    uint32_t record_kind; // kind in the Ps2GsPrim
};

// Indexed by PRIM's kind; 7 never gets here.
constexpr KindRule kind_rules[7] = {
    {1, 0}, // point
    {2, 1}, // line
    {2, 1}, // line strip
    {3, 3}, // triangle
    {3, 3}, // triangle strip
    {3, 3}, // triangle fan
    {2, 6}, // sprite
};

void kick(Ps2Gs* gs, uint32_t kind) {
    gs->prims++;
    const KindRule& rule = kind_rules[kind];
    const uint64_t src = gs->regs[PS2_GS_PRMODECONT] & 1 ? gs->regs[PS2_GS_PRIM] : gs->regs[PS2_GS_PRMODE];
    const uint32_t attr = uint32_t(src) & 0x7F8;
    const uint32_t c = attr >> 9 & 1;

    Ps2GsPrim p;
    std::memset(&p, 0, sizeof p);
    p.kind = rule.record_kind;
    p.attr = attr;
    p.count = rule.complete;
    for (uint32_t i = 0; i < rule.complete; ++i)
        p.v[i] = gs->queue[i];
    const uint64_t* r = gs->regs;
    p.frame = r[PS2_GS_FRAME_1 + c];
    p.zbuf = r[PS2_GS_ZBUF_1 + c];
    p.test = r[PS2_GS_TEST_1 + c];
    p.alpha = r[PS2_GS_ALPHA_1 + c];
    p.tex0 = r[PS2_GS_TEX0_1 + c];
    p.tex1 = r[PS2_GS_TEX1_1 + c];
    p.clamp = r[PS2_GS_CLAMP_1 + c];
    p.scissor = r[PS2_GS_SCISSOR_1 + c];
    p.xyoffset = r[PS2_GS_XYOFFSET_1 + c];
    // An interlaced frame-mode picture shows both fields from one buffer:
    // without the half-line offset of OFY they land on the same lines.
    if ((gs->priv[PS2_GS_PRIV_SMODE2] & 3) == 3)
        p.xyoffset &= ~(uint64_t(1) << 35);
    p.texa = r[PS2_GS_TEXA];
    p.fogcol = r[PS2_GS_FOGCOL];
    p.dthe = r[PS2_GS_DTHE];
    p.colclamp = r[PS2_GS_COLCLAMP];
    p.pabe = r[PS2_GS_PABE];
    p.fba = r[PS2_GS_FBA_1 + c];
    p.texclut = r[PS2_GS_TEXCLUT];
    p.dimx = r[PS2_GS_DIMX];
    if (gs->hooks.on_prim)
        gs->hooks.on_prim(gs->hooks.user, &p);
}

} // namespace

void gs_vertex(Ps2Gs* gs, uint32_t x, uint32_t y, uint32_t z, bool drawing) {
    const uint32_t kind = uint32_t(gs->regs[PS2_GS_PRIM] & 7);
    if (kind == 7) {
        gs->unsupported[PS2_GS_UNS_PRIM_KIND]++;
        return;
    }
    Ps2GsVertex& v = gs->queue[gs->queued];
    v.x = x;
    v.y = y;
    v.z = z;
    v.f = gs->cur_f;
    v.rgba = uint32_t(gs->cur_rgbaq);
    const uint32_t q = uint32_t(gs->cur_rgbaq >> 32), s = uint32_t(gs->cur_st), t = uint32_t(gs->cur_st >> 32);
    std::memcpy(&v.q, &q, 4);
    std::memcpy(&v.s, &s, 4);
    std::memcpy(&v.t, &t, 4);
    v.uv = gs->cur_uv;
    gs->queued++;
    if (gs->queued < kind_rules[kind].complete)
        return;

    if (drawing)
        kick(gs, kind);
    // Strips and fans keep the vertices the next primitive shares, whether or
    // not this one was drawn.
    switch (kind) {
    case 2:
        gs->queue[0] = gs->queue[1];
        gs->queued = 1;
        break;
    case 4:
        gs->queue[0] = gs->queue[1];
        gs->queue[1] = gs->queue[2];
        gs->queued = 2;
        break;
    case 5:
        gs->queue[1] = gs->queue[2];
        gs->queued = 2;
        break;
    default:
        gs->queued = 0;
        break;
    }
}

extern "C" int ps2_gs_line_triangles(const Ps2GsPrim* line, Ps2GsPrim* out) {
    const Ps2GsVertex& a = line->v[0];
    const Ps2GsVertex& b = line->v[1];
    const int64_t dx = int64_t(int32_t(b.x)) - int32_t(a.x);
    const int64_t dy = int64_t(int32_t(b.y)) - int32_t(a.y);
    if (dx == 0 && dy == 0)
        return 0;
    // Half a pixel either side across the line's minor axis.
    const bool steep = std::llabs(dx) < std::llabs(dy);
    auto moved = [steep](Ps2GsVertex v, int32_t by) {
        if (steep)
            v.x = uint32_t(int32_t(v.x) + by);
        else
            v.y = uint32_t(int32_t(v.y) + by);
        return v;
    };
    for (int i = 0; i < 2; ++i) {
        out[i] = *line;
        out[i].kind = 3;
        out[i].count = 3;
    }
    out[0].v[0] = moved(a, -8);
    out[0].v[1] = moved(a, 8);
    out[0].v[2] = moved(b, -8);
    out[1].v[0] = moved(a, 8);
    out[1].v[1] = moved(b, 8);
    out[1].v[2] = moved(b, -8);
    return 1;
}
