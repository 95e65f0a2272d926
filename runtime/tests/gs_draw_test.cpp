// The vertex queue and the primitive kick: which vertices make which
// primitives, and the exact record the renderer receives.
#include "runtime/tests/gs_test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Vertex n is placed at x = n pixels, so a primitive's vertices read back as
// their numbers.
std::string kicked(const GsRig& r) {
    // One entry for each primitive: kind, colon, vertex letters and a closing space, such as
    // "3:ABC ".
    std::string s;
    for (const Ps2GsPrim& p : r.prims) {
        s += std::to_string(p.kind) + ":";
        // Positions are in sixteenths of a pixel, so an x of 32 is pixel 2 and prints as C.
        for (uint32_t i = 0; i < p.count; ++i)
            s += char('A' + p.v[i].x / 16);
        s += " ";
    }
    return s;
}

// Runs each vertex sequence on a fresh rig and compares what reached the renderer.
TEST(GsKick, VerticesMakePrimitivesByKind) {
    struct Case {
        uint32_t kind;
        const char* writes; // one letter a vertex; lower case is XYZ3 (no drawing)
        const char* prims;
    };
    // A vertex written without drawing still enters the queue. In the fan "abcDE" the first three
    // draw nothing, yet A stays the centre and C the last edge, so D gives ACD. In the strip
    // "abCDe" only the last triangle is lost.
    const Case cases[] = {
        {0, "ABC", "0:A 0:B 0:C "},
        {0, "AbC", "0:A 0:C "},
        {1, "ABCDE", "1:AB 1:CD "},
        {2, "ABCD", "1:AB 1:BC 1:CD "},
        {2, "AbCdE", "1:BC 1:DE "}, // only segments ending on a drawing vertex
        {3, "ABCDEF", "3:ABC 3:DEF "},
        {3, "abcDEF", "3:DEF "},
        {4, "AB", ""},
        {4, "ABCDE", "3:ABC 3:BCD 3:CDE "},
        {4, "abCDe", "3:ABC 3:BCD "},
        {5, "ABCDE", "3:ABC 3:ACD 3:ADE "},
        {5, "abcDE", "3:ACD 3:ADE "},
        {6, "ABCDE", "6:AB 6:CD "},
        {7, "ABC", ""},
    };
    for (const Case& c : cases) {
        GsRig r;
        r.w(PS2_GS_PRIM, c.kind);
        for (const char* p = c.writes; *p; ++p) {
            // In ASCII the lower-case letters come after the upper-case ones, so one comparison is
            // enough.
            if (*p >= 'a')
                r.xyz3(uint32_t(*p - 'a'), 0);
            else
                r.xyz2(uint32_t(*p - 'A'), 0);
        }
        EXPECT_EQ(kicked(r), c.prims) << "kind " << c.kind << " writes " << c.writes;
        EXPECT_EQ(r.gs.prims, r.prims.size());
        // Under kind 7 each vertex is refused and counted, so "ABC" gives 3.
        const uint64_t refused = c.kind == 7 ? std::string(c.writes).size() : 0;
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_PRIM_KIND], refused);
    }
}

// Writing PRIM empties the queue even when the value does not change. If A and B stayed queued,
// the strip would give ABC, BCD and CDE instead of CDE alone.
TEST(GsKick, PrimWritesEmptyTheQueue) {
    GsRig r;
    r.w(PS2_GS_PRIM, 4);
    r.xyz2(0, 0);
    r.xyz2(1, 0);
    r.w(PS2_GS_PRIM, 4); // the strip starts again
    r.xyz2(2, 0);
    r.xyz2(3, 0);
    r.xyz2(4, 0);
    EXPECT_EQ(kicked(r), "3:CDE ");

    // A refused vertex under kind 7 leaves the queue as it was; the next PRIM
    // starts cleanly.
    GsRig k;
    k.w(PS2_GS_PRIM, 3);
    k.xyz2(0, 0);
    k.w(PS2_GS_PRIM, 7);
    k.xyz2(1, 0);
    // The PRIM write dropped the first vertex and the refused one was not added.
    EXPECT_EQ(k.gs.queued, 0u);
    k.w(PS2_GS_PRIM, 1);
    k.xyz2(2, 0);
    k.xyz2(3, 0);
    EXPECT_EQ(kicked(k), "1:CD ");
}

// Copies the bits instead of casting a pointer, which would break the aliasing rules.
float as_float(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Each register is loaded with 0x1000 plus its own number, so a record field filled from the wrong
// register or the wrong context shows up as a wrong number.
TEST(GsKick, RecordCarriesVertexValuesAndTheContextsRegisters) {
    GsRig r;
    for (uint32_t reg = 0x40; reg <= 0x4F; ++reg)
        r.w(reg, 0x1000 + reg);
    for (uint32_t reg : {0x06u, 0x07u, 0x08u, 0x09u, 0x14u, 0x15u, 0x18u, 0x19u, 0x1Cu, 0x3Bu, 0x3Du})
        r.w(reg, 0x1000 + reg);

    // Context 2 chosen by PRIM's CTXT bit, with Gouraud and texturing.
    r.w(PS2_GS_PRIM, 6 | 1 << 3 | 1 << 4 | 1 << 9);
    // The values must be set before the vertex: XYZ2 takes the colour, texture coordinates and fog
    // that are current when it is written. The high halves hold Q = 1.0 and T = 2.0, the low half
    // of ST holds S = 0.5.
    r.w(PS2_GS_RGBAQ, 0x3F800000'80402010ull);
    r.w(PS2_GS_ST, 0x40000000'3F000000ull);
    // All ones, to show that U and V keep 14 bits each: 0x3FFF3FFF.
    r.w(PS2_GS_UV, 0xFFFFFFFFull);
    r.w(PS2_GS_FOG, 0x55ull << 56);
    r.w(PS2_GS_XYZ2, 0xDEADBEEF'12345678ull);
    // The high half is zero, so this also sets Q to 0 for the second vertex.
    r.w(PS2_GS_RGBAQ, 0x01020304);
    // XYZF2 brings its own fog in the top 8 bits, so this vertex gets 0xAB and not the 0x55 from
    // FOG.
    r.w(PS2_GS_XYZF2, 0xAB000000'00000000ull | 0xFFFFFFull << 32 | 0x00200010);
    ASSERT_EQ(r.prims.size(), 1u);
    const Ps2GsPrim& p = r.prims[0];
    EXPECT_EQ(p.kind, 6u);
    EXPECT_EQ(p.count, 2u);
    // The kind bits are removed; the other PRIM bits keep their places.
    EXPECT_EQ(p.attr, uint32_t(1 << 3 | 1 << 4 | 1 << 9));

    const Ps2GsVertex& a = p.v[0];
    EXPECT_EQ(a.x, 0x5678u);
    EXPECT_EQ(a.y, 0x1234u);
    EXPECT_EQ(a.z, 0xDEADBEEFu); // 32 bits for XYZ2
    EXPECT_EQ(a.f, 0x55u);
    EXPECT_EQ(a.rgba, 0x80402010u);
    EXPECT_EQ(a.q, 1.0f);
    EXPECT_EQ(a.s, 0.5f);
    EXPECT_EQ(a.t, 2.0f);
    EXPECT_EQ(a.uv, 0x3FFF3FFFu);
    const Ps2GsVertex& b = p.v[1];
    EXPECT_EQ(b.x, 0x10u);
    EXPECT_EQ(b.y, 0x20u);
    EXPECT_EQ(b.z, 0xFFFFFFu); // 24 bits for XYZF2
    EXPECT_EQ(b.f, 0xABu);
    EXPECT_EQ(b.rgba, 0x01020304u);
    EXPECT_EQ(b.q, as_float(0));
    // A sprite uses two of the three vertex slots; the spare one must reach the renderer as zeros.
    const Ps2GsVertex zero{};
    EXPECT_EQ(std::memcmp(&p.v[2], &zero, sizeof zero), 0);

    EXPECT_EQ(p.frame, 0x1000u + PS2_GS_FRAME_2);
    EXPECT_EQ(p.zbuf, 0x1000u + PS2_GS_ZBUF_2);
    EXPECT_EQ(p.test, 0x1000u + PS2_GS_TEST_2);
    EXPECT_EQ(p.alpha, 0x1000u + PS2_GS_ALPHA_2);
    EXPECT_EQ(p.tex0, 0x1000u + PS2_GS_TEX0_2);
    EXPECT_EQ(p.tex1, 0x1000u + PS2_GS_TEX1_2);
    EXPECT_EQ(p.clamp, 0x1000u + PS2_GS_CLAMP_2);
    EXPECT_EQ(p.scissor, 0x1000u + PS2_GS_SCISSOR_2);
    EXPECT_EQ(p.xyoffset, 0x1000u + PS2_GS_XYOFFSET_2);
    EXPECT_EQ(p.fba, 0x1000u + PS2_GS_FBA_2);
    EXPECT_EQ(p.texa, 0x1000u + PS2_GS_TEXA);
    EXPECT_EQ(p.fogcol, 0x1000u + PS2_GS_FOGCOL);
    EXPECT_EQ(p.dthe, 0x1000u + PS2_GS_DTHE);
    EXPECT_EQ(p.colclamp, 0x1000u + PS2_GS_COLCLAMP);
    EXPECT_EQ(p.pabe, 0x1000u + PS2_GS_PABE);
    EXPECT_EQ(p.texclut, 0x1000u + PS2_GS_TEXCLUT);
    EXPECT_EQ(p.dimx, 0x1000u + PS2_GS_DIMX);
}

// The first line is drawn while PRIM supplies the attributes, the second after PRMODECONT 0 hands
// them to PRMODE. The two FRAME values show which context each line used.
TEST(GsKick, PrmodeSuppliesAttributesWhenPrmodecontIsOff) {
    GsRig r;
    r.w(PS2_GS_FRAME_1, 1);
    r.w(PS2_GS_FRAME_2, 2);
    r.w(PS2_GS_PRMODE, 0x7FF & ~7u); // every attribute, context 2; its kind bits are not used
    r.w(PS2_GS_PRIM, 1 | 1 << 6);
    r.xyz2(0, 0);
    r.xyz2(1, 1);
    r.w(PS2_GS_PRMODECONT, 0);
    r.xyz2(2, 2);
    r.xyz2(3, 3);
    ASSERT_EQ(r.prims.size(), 2u);
    EXPECT_EQ(r.prims[0].attr, 1u << 6);
    EXPECT_EQ(r.prims[0].frame, 1u);
    // The kind still comes from PRIM, whose value is 1, while PRMODE's kind bits are 0.
    EXPECT_EQ(r.prims[1].kind, 1u);
    EXPECT_EQ(r.prims[1].attr, 0x7F8u);
    // Bit 9 of 0x7F8 is the context bit, so the line moves to context 2.
    EXPECT_EQ(r.prims[1].frame, 2u);
}

// OFY 0x7F8 is 2040 / 16 = 127.5 lines. With both SMODE2 bits set the record carries 0x7F0, which
// is 127; with either bit alone the half line stays.
TEST(GsKick, InterlacedFrameModeDropsTheHalfLineOffset) {
    struct Case {
        uint64_t smode2;
        uint32_t ofy_seen;
    };
    for (Case c : {Case{3, 0x7F0}, Case{1, 0x7F8}, Case{2, 0x7F8}, Case{0, 0x7F8}}) {
        GsRig r;
        ps2_gs_priv_write(&r.gs, 0x20, c.smode2);
        r.w(PS2_GS_XYOFFSET_1, 0x7F8ull << 32 | 0x808);
        r.w(PS2_GS_PRIM, 0);
        r.xyz2(0, 0);
        ASSERT_EQ(r.prims.size(), 1u);
        EXPECT_EQ(r.prims[0].xyoffset, uint64_t(c.ofy_seen) << 32 | 0x808) << "SMODE2 " << c.smode2;
        EXPECT_EQ(r.gs.regs[PS2_GS_XYOFFSET_1], 0x7F8ull << 32 | 0x808); // the register keeps it
    }
}

// A line becomes a band one pixel wide made of two triangles, with each end moved 8 sixteenths to
// both sides along the minor axis.
TEST(GsLine, TrianglesAcrossTheMinorAxis) {
    Ps2GsPrim line{};
    line.kind = 1;
    line.count = 2;
    line.attr = 0x48;
    line.frame = 77;
    line.v[0] = {0, 0, 5, 6, 0x11, 1.0f, 2.0f, 3.0f, 0x10};
    line.v[1] = {160, 0, 7, 8, 0x22, 4.0f, 5.0f, 6.0f, 0x20};
    Ps2GsPrim out[2];
    ASSERT_EQ(ps2_gs_line_triangles(&line, out), 1);
    // Positions are read as signed, because moving y = 0 up by 8 gives -8.
    auto at = [&](int t, int i) { return std::make_pair(int32_t(out[t].v[i].x), int32_t(out[t].v[i].y)); };
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(at(0, 0), P(0, -8));
    EXPECT_EQ(at(0, 1), P(0, 8));
    EXPECT_EQ(at(0, 2), P(160, -8));
    EXPECT_EQ(at(1, 0), P(0, 8));
    EXPECT_EQ(at(1, 1), P(160, 8));
    EXPECT_EQ(at(1, 2), P(160, -8));
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(out[t].kind, 3u);
        EXPECT_EQ(out[t].count, 3u);
        EXPECT_EQ(out[t].attr, 0x48u);
        EXPECT_EQ(out[t].frame, 77u);
    }
    // Each end keeps its own vertex's other values.
    EXPECT_EQ(out[0].v[1].rgba, 0x11u);
    EXPECT_EQ(out[0].v[2].rgba, 0x22u);
    EXPECT_EQ(out[1].v[1].z, 7u);
    EXPECT_EQ(out[1].v[0].uv, 0x10u);

    // Steep: the offset goes along x.
    line.v[1].x = 16;
    line.v[1].y = 320;
    // Now x changes by 16 and y by 320, so the far end's x of 16 becomes 8 and 24.
    ASSERT_EQ(ps2_gs_line_triangles(&line, out), 1);
    EXPECT_EQ(at(0, 0), P(-8, 0));
    EXPECT_EQ(at(0, 2), P(8, 320));
    EXPECT_EQ(at(1, 1), P(24, 320));

    // A 45-degree line counts as shallow.
    line.v[1].x = 320;
    ASSERT_EQ(ps2_gs_line_triangles(&line, out), 1);
    EXPECT_EQ(at(0, 0), P(0, -8));

    // Zero length: nothing, out untouched.
    line.v[1] = line.v[0];
    // A marker that would be overwritten if the call touched its output.
    out[0].kind = 99;
    EXPECT_EQ(ps2_gs_line_triangles(&line, out), 0);
    EXPECT_EQ(out[0].kind, 99u);
}

} // namespace
