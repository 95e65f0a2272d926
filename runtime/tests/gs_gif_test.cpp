// The GIF walker and scanner in each data form, the privileged registers and
// the CSR.
#include "runtime/tests/gs_test_util.h"

#include <gtest/gtest.h>

namespace {

enum { PACKED = 0, REGLIST = 1, IMAGE = 2 };

uint64_t gif(GsRig& r, const std::vector<Qw>& q) {
    std::vector<uint8_t> b = qword_bytes(q);
    return ps2_gs_gif(&r.gs, b.data(), q.size());
}

uint64_t scan(Ps2GifScan& s, const std::vector<Qw>& q) {
    std::vector<uint8_t> b = qword_bytes(q);
    return ps2_gif_scan(&s, b.data(), q.size());
}

// A+D data qword.
Qw ad(uint32_t reg, uint64_t value) {
    return {value, reg};
}

TEST(GsGif, EmptyTagsAndPacketEnds) {
    GsRig r;
    EXPECT_EQ(gif(r, {}), 0u);
    // NLOOP 0 with EOP is a whole packet by itself.
    EXPECT_EQ(gif(r, {gif_tag(0, true, PACKED, 1, 0xE), gif_tag(0, true, PACKED, 1, 0xE)}), 1u);
    EXPECT_EQ(r.gs.packets, 1u);
    EXPECT_TRUE(ps2_gs_gif_idle(&r.gs));
    // Without EOP the walk goes on to the next tag; two packets in one buffer
    // come back one call each.
    const std::vector<Qw> two = {gif_tag(0, false, PACKED, 1, 0xE), gif_tag(1, true, PACKED, 1, 0xE),
                                 ad(PS2_GS_FRAME_1, 5), gif_tag(1, true, PACKED, 1, 0xE),
                                 ad(PS2_GS_FRAME_2, 6)};
    std::vector<uint8_t> b = qword_bytes(two);
    EXPECT_EQ(ps2_gs_gif(&r.gs, b.data(), 5), 3u);
    EXPECT_EQ(r.gs.regs[PS2_GS_FRAME_1], 5u);
    EXPECT_EQ(r.gs.regs[PS2_GS_FRAME_2], 0u);
    EXPECT_EQ(ps2_gs_gif(&r.gs, b.data() + 48, 2), 2u);
    EXPECT_EQ(r.gs.regs[PS2_GS_FRAME_2], 6u);
    EXPECT_EQ(r.gs.packets, 3u);
}

TEST(GsGif, PackedFormsOfEachDescriptor) {
    GsRig r;
    // One loop of 14 descriptors: PRIM, RGBAQ after ST (which carries Q), UV,
    // XYZF2, FOG, XYZ2 with ADC, then A+D, NOP, 11 and XYZF3/XYZ3.
    const uint64_t regs = 0x0ull | 0x2ull << 4 | 0x1ull << 8 | 0x3ull << 12 | 0x4ull << 16 | 0xAull << 20 |
                          0x5ull << 24 | 0xEull << 28 | 0xFull << 32 | 0xBull << 36 | 0xCull << 40 |
                          0xDull << 44 | 0x6ull << 48 | 0x5ull << 52;
    const std::vector<Qw> q = {
        gif_tag(1, true, PACKED, 14, regs),
        {0xFFFFFFFFFFFFF80Cull, 0},                              // PRIM: 11 bits (strip, IIP)
        {0x3F000000ull | 0x40000000ull << 32, 0x3F800000ull},    // ST, Q = 1.0
        {0x11ull | 0x22ull << 32, 0x33ull | 0x44ull << 32},      // RGBA bytes spread over the qword
        {0x12345ull | 0x6789ull << 32, 0},                       // UV: 14 bits each
        {0x10ull | 0x20ull << 32, 0xABCDEFull << 4 | 0x5Aull << 36}, // XYZF2
        {0, 0x77ull << 36},                                      // FOG
        {0x30ull | 0x40ull << 32, 0x1234ull | 1ull << 47},       // XYZ2 with ADC: queued, not drawn
        ad(PS2_GS_TEST_1, 0x99),
        {~0ull, ~0ull},                                          // NOP
        {0, 0},                                                  // descriptor 11
        {0x50ull | 0x60ull << 32, 0x1ull << 4 | 0x66ull << 36},  // XYZF3
        {0x70ull, 0x2ull},                                       // XYZ3
        {0x0ull, 0},                                             // TEX0_1
        {0x80ull, 0x3ull},                                       // XYZ2: draws with the two before
    };
    EXPECT_EQ(gif(r, q), q.size());
    const Ps2Gs& g = r.gs;
    EXPECT_EQ(g.regs[PS2_GS_PRIM], 0xCu);
    EXPECT_EQ(g.packed_q, 0x3F800000u);
    EXPECT_EQ(g.regs[PS2_GS_ST], 0x3F000000ull | 0x40000000ull << 32);
    EXPECT_EQ(g.regs[PS2_GS_RGBAQ], 0x44332211ull | 0x3F800000ull << 32);
    EXPECT_EQ(g.regs[PS2_GS_UV], 0x2345u | 0x2789u << 16);
    EXPECT_EQ(g.regs[PS2_GS_XYZF2], 0x10ull | 0x20ull << 16 | 0xABCDEFull << 32 | 0x5Aull << 56);
    EXPECT_EQ(g.regs[PS2_GS_FOG], 0x77ull << 56);
    EXPECT_EQ(g.regs[PS2_GS_XYZ3], 0x70ull | 0x2ull << 32);
    EXPECT_EQ(g.regs[PS2_GS_TEST_1], 0x99u);
    EXPECT_EQ(g.unsupported[PS2_GS_UNS_REGISTER], 1u);
    // Strip vertices: XYZF2, XYZ2 with ADC and XYZF3 make a triangle that is
    // not drawn, and so does XYZ3; only the last XYZ2 draws.
    ASSERT_EQ(r.prims.size(), 1u);
    const Ps2GsPrim& p = r.prims[0];
    EXPECT_EQ(p.v[0].x, 0x50u);
    EXPECT_EQ(p.v[0].f, 0x66u);
    EXPECT_EQ(p.v[1].z, 2u);
    EXPECT_EQ(p.v[2].x, 0x80u);
    EXPECT_EQ(p.v[2].rgba, 0x44332211u);
    EXPECT_EQ(p.v[2].uv, 0x2345u | 0x2789u << 16);
    EXPECT_EQ(g.prims, 1u);
    EXPECT_TRUE(ps2_gs_gif_idle(&r.gs));
}

TEST(GsGif, PackedLoopsPreAndSixteenDescriptors) {
    GsRig r;
    // PRE sets PRIM and empties the queue; NREG 0 means 16 descriptors.
    r.w(PS2_GS_PRIM, 3);
    r.xyz2(9, 9);
    std::vector<Qw> q = {gif_tag(2, true, PACKED, 0, 0x5555555555555555ull, true, 6)};
    for (uint32_t i = 0; i < 32; ++i)
        q.push_back({uint64_t(i * 16), 0});
    EXPECT_EQ(gif(r, q), 33u);
    EXPECT_EQ(r.gs.regs[PS2_GS_PRIM], 6u);
    ASSERT_EQ(r.prims.size(), 16u);
    EXPECT_EQ(r.prims[0].v[0].x, 0u);
    EXPECT_EQ(r.prims[15].v[1].x, 31u * 16);

    // PRE is not used outside PACKED.
    GsRig s;
    EXPECT_EQ(gif(s, {gif_tag(1, true, REGLIST, 1, 0xF, true, 6), {0, 0}}), 2u);
    EXPECT_EQ(s.gs.regs[PS2_GS_PRIM], 0u);
}

TEST(GsGif, ReglistPairsAndPadding) {
    struct Case {
        uint32_t nloop, nreg, qwords;
    };
    // NLOOP x NREG registers go two a qword; an odd total leaves the last
    // high half unused.
    for (Case c : {Case{3, 1, 2}, Case{1, 3, 2}, Case{2, 2, 2}, Case{5, 3, 8}, Case{1, 1, 1}}) {
        GsRig r;
        // Descriptors RGBAQ (1), ST (2) and UV (3) in turn.
        std::vector<Qw> q = {gif_tag(c.nloop, true, REGLIST, c.nreg, 0x321)};
        uint64_t n = 0;
        for (uint32_t i = 0; i < c.qwords; ++i, n += 2)
            q.push_back({n + 1, n + 2});
        q.push_back({0xBAD, 0xBAD}); // the next packet's tag
        EXPECT_EQ(gif(r, q), c.qwords + 1) << c.nloop << "x" << c.nreg;
        const uint32_t total = c.nloop * c.nreg;
        EXPECT_EQ(r.gs.reg_writes, total);
        // The last register written got value number total.
        const uint32_t last_reg = 1 + (total - 1) % c.nreg;
        EXPECT_EQ(r.gs.regs[last_reg], total) << c.nloop << "x" << c.nreg;
        EXPECT_TRUE(ps2_gs_gif_idle(&r.gs));
    }
    // Descriptors 11 and 14 count; 15 is skipped; both cost a slot.
    GsRig r;
    EXPECT_EQ(gif(r, {gif_tag(1, true, REGLIST, 4, 0x1FEB), {1, 2}, {3, 4}}), 3u);
    EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_REGISTER], 2u);
    EXPECT_EQ(r.gs.regs[PS2_GS_RGBAQ], 4u);
    EXPECT_EQ(r.gs.reg_writes, 1u);
}

// A host-to-local PSMCT32 transfer of w x h pixels at block 0, width 1.
void start_upload(GsRig& r, uint32_t w, uint32_t h) {
    r.w(PS2_GS_BITBLTBUF, uint64_t(1) << 48);
    r.w(PS2_GS_TRXPOS, 0);
    r.w(PS2_GS_TRXREG, uint64_t(w) | uint64_t(h) << 32);
    r.w(PS2_GS_TRXDIR, 0);
}

TEST(GsGif, ImageDataFeedsTheTransfer) {
    for (uint32_t flg : {2u, 3u}) {
        GsRig r;
        start_upload(r, 2, 1);
        // Four qwords for two pixels: the rest is counted and dropped.
        const std::vector<Qw> q = {gif_tag(4, true, flg, 1, 0), {0x2222222211111111ull, 0x33}, {1, 1}, {2, 2},
                                   {3, 3}};
        EXPECT_EQ(gif(r, q), 5u);
        EXPECT_EQ(r.gs.trx_active, 0u);
        EXPECT_EQ(r.gs.image_qwords, 4u);
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], 3u);
        EXPECT_EQ(ps2_gs_read_pixel(r.mem.data(), PS2_PSMCT32, 0, 1, 0, 0), 0x11111111u);
        EXPECT_EQ(ps2_gs_read_pixel(r.mem.data(), PS2_PSMCT32, 0, 1, 1, 0), 0x22222222u);
        EXPECT_EQ(ps2_gs_read_pixel(r.mem.data(), PS2_PSMCT32, 0, 1, 2, 0), 0u);
    }
    // Split across calls at every qword; data without a transfer is dropped.
    GsRig r;
    start_upload(r, 8, 1);
    std::vector<Qw> q = {gif_tag(2, false, IMAGE, 1, 0), {0xA0, 0xA2}, {0xA4, 0xA6}, gif_tag(1, true, IMAGE, 1, 0),
                         {7, 7}};
    std::vector<uint8_t> b = qword_bytes(q);
    for (size_t i = 0; i < q.size(); ++i)
        EXPECT_EQ(ps2_gs_gif(&r.gs, b.data() + 16 * i, 1), 1u);
    EXPECT_EQ(r.gs.packets, 1u);
    EXPECT_EQ(ps2_gs_read_pixel(r.mem.data(), PS2_PSMCT32, 0, 1, 6, 0), 0xA6u);
    EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], 1u);
}

// BITBLTBUF rewritten with a format that has no pixels while an upload runs:
// the data after it is refused and counted, whether it comes as HWREG or as
// IMAGE data, and nothing is written. A download whose format is changed the
// same way ends too.
TEST(GsGif, TransferWhoseFormatTurnsUnusableEnds) {
    for (bool image : {false, true}) {
        SCOPED_TRACE(image ? "IMAGE" : "HWREG");
        GsRig r;
        std::vector<Qw> q = {gif_tag(image ? 5 : 6, !image, PACKED, 1, 0xE), ad(PS2_GS_BITBLTBUF, 0),
                             ad(PS2_GS_TRXPOS, 0),
                             ad(PS2_GS_TRXREG, 8 | uint64_t{8} << 32), ad(PS2_GS_TRXDIR, 0),
                             ad(PS2_GS_BITBLTBUF, 0x3F00000000000000ull)};
        if (image)
            q.insert(q.end(), {gif_tag(2, true, IMAGE, 1, 0), {~0ull, ~0ull}, {~0ull, ~0ull}});
        else
            q.push_back(ad(PS2_GS_HWREG, ~0ull));
        EXPECT_EQ(gif(r, q), q.size());
        EXPECT_EQ(r.gs.trx_active, 0u);
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_PSM], 1u);
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], image ? 2u : 0u);
        EXPECT_EQ(r.mem[0], 0u);
        // The next HWREG finds no transfer.
        EXPECT_EQ(gif(r, {gif_tag(1, true, PACKED, 1, 0xE), ad(PS2_GS_HWREG, 1)}), 2u);
        EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_NO_TRANSFER], image ? 3u : 1u);
    }
    GsRig r;
    r.w(PS2_GS_BITBLTBUF, 0);
    r.w(PS2_GS_TRXPOS, 0);
    r.w(PS2_GS_TRXREG, 8 | uint64_t{8} << 32);
    r.w(PS2_GS_TRXDIR, 1);
    ASSERT_EQ(r.gs.trx_read_active, 1u);
    r.w(PS2_GS_BITBLTBUF, 0x3F000000);
    uint8_t out[32];
    EXPECT_EQ(ps2_gs_trx_read(&r.gs, out, 2), 0u);
    EXPECT_EQ(r.gs.trx_read_active, 0u);
    EXPECT_EQ(r.gs.unsupported[PS2_GS_UNS_PSM], 1u);
}

TEST(GsGif, ScannerFollowsPacketsAndSeesSignalAndFinish) {
    const std::vector<Qw> q = {
        gif_tag(2, false, PACKED, 2, 0xEE), ad(PS2_GS_FRAME_1, 0), ad(PS2_GS_SIGNAL, 1), ad(PS2_GS_TEST_1, 0),
        ad(PS2_GS_LABEL, 0), gif_tag(3, false, REGLIST, 1, 0x0), {0x61, 0x61}, {0, 0},
        gif_tag(2, true, IMAGE, 1, 0), {0xE, 0x61}, {0xE, 0x61}, gif_tag(1, true, PACKED, 1, 0xE),
        ad(PS2_GS_FINISH, 0)};
    Ps2GifScan s{};
    EXPECT_EQ(scan(s, q), 11u);
    EXPECT_EQ(s.seen, 1u); // REGLIST and IMAGE data are not A+D
    EXPECT_EQ(s.in_tag, 0u);
    EXPECT_EQ(s.eop, 1u);
    std::vector<Qw> rest(q.begin() + 11, q.end());
    EXPECT_EQ(scan(s, rest), 2u);
    EXPECT_EQ(s.seen, 3u);

    // Qword by qword, the scanner and the walker cut packets at the same places.
    GsRig r;
    Ps2GifScan t{};
    std::vector<uint8_t> b = qword_bytes(q);
    for (size_t i = 0; i < q.size(); ++i) {
        EXPECT_EQ(ps2_gif_scan(&t, b.data() + 16 * i, 1), ps2_gs_gif(&r.gs, b.data() + 16 * i, 1));
        EXPECT_EQ(t.in_tag, r.gs.gif_in_tag) << i;
    }
    EXPECT_EQ(r.gs.csr_gif, 3u);
}

TEST(GsPriv, ValidOffsetsReadsAndWrites) {
    GsRig r;
    struct Case {
        uint32_t offset;
        int valid;
    };
    for (Case c : {Case{0x00, 1}, Case{0xE0, 1}, Case{0xF0, 0}, Case{0x08, 0}, Case{0x1000, 1}, Case{0x1008, 0},
                   Case{0x1010, 1}, Case{0x1020, 0}, Case{0x1040, 1}, Case{0x1080, 1}, Case{0x1090, 0}}) {
        EXPECT_EQ(ps2_gs_priv_valid(c.offset), c.valid) << std::hex << c.offset;
        ps2_gs_priv_write(&r.gs, c.offset, 0x1234);
    }
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0x1008), 0u);
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0x1020), 0u);
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0x1010), 0x1234u);
    EXPECT_EQ(r.gs.priv[PS2_GS_PRIV_IMR], 0x1234u);
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0xE0), 0x1234u);
    EXPECT_EQ(r.gs.priv[PS2_GS_PRIV_BGCOLOR], 0x1234u);
    EXPECT_EQ(r.gs.priv[PS2_GS_PRIV_CSR], 0u); // never stored
    EXPECT_EQ(r.gs.priv[15], 0u);
}

TEST(GsPriv, CsrReadsClearsAndReset) {
    GsRig r;
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0x1000), 0x4000u);
    r.w(PS2_GS_SIGNAL, 0);
    r.w(PS2_GS_FINISH, 0);
    r.gs.csr_sys = 8;
    r.gs.field = 3;
    EXPECT_EQ(ps2_gs_priv_read(&r.gs, 0x1000), 0x600Bu);
    EXPECT_EQ(ps2_gs_csr_value(1, 8, 0), 0x4009u);

    ps2_gs_priv_write(&r.gs, 0x1000, 0x1);
    EXPECT_EQ(r.gs.csr_gif, 2u);
    ps2_gs_priv_write(&r.gs, 0x1000, 0x8 | 0x100); // FLUSH-like bits do nothing
    EXPECT_EQ(r.gs.csr_sys, 0u);
    EXPECT_EQ(r.gs.csr_gif, 2u);
    r.gs.csr_sys = 8;
    ps2_gs_csr_stream(&r.gs, 0xA); // the GIF path's part leaves VSINT alone
    EXPECT_EQ(r.gs.csr_gif, 0u);
    EXPECT_EQ(r.gs.csr_sys, 8u);

    // RESET mid-tag: the next qword is a tag again; the transfer and the
    // vertex queue are gone.
    start_upload(r, 64, 64);
    r.w(PS2_GS_PRIM, 3);
    r.xyz2(1, 1);
    EXPECT_EQ(gif(r, {gif_tag(3, true, PACKED, 1, 0xE), ad(PS2_GS_FRAME_1, 1)}), 2u);
    EXPECT_FALSE(ps2_gs_gif_idle(&r.gs));
    ps2_gs_priv_write(&r.gs, 0x1000, 0x200);
    EXPECT_TRUE(ps2_gs_gif_idle(&r.gs));
    EXPECT_EQ(r.gs.trx_active, 0u);
    EXPECT_EQ(r.gs.queued, 0u);
    EXPECT_EQ(gif(r, {gif_tag(1, true, PACKED, 1, 0xE), ad(PS2_GS_FRAME_1, 2)}), 2u);
    EXPECT_EQ(r.gs.regs[PS2_GS_FRAME_1], 2u);
}

} // namespace
