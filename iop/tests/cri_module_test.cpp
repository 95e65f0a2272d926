// The ADX stream module: start arguments, RPC functions, the DTX exchange of
// link records and player commands, and the per-vblank tick from the poll.
#include "iop/tests/cri_env.h"

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kEe = 0x00600000; // the EE's copy of a DTX buffer
constexpr uint32_t kWork = 0x150000; // its IOP work buffer
// The last 64 bytes are the trailer, with the sequence in its final word. After the 16-byte header
// that leaves room for 59 records of 16 bytes.
constexpr uint32_t kDtxSize = 1024;

TEST(CriModule, StartArguments) {
    // Arguments are separated by zero bytes. The last one has no number, so the priority stays at
    // the 12 set before it.
    static const char args[] = "thpri=12\0spucore=1\0thpri=x\0";
    CriEnv x(args, sizeof args);
    EXPECT_EQ(x.m->thread_priority, 12);
    EXPECT_EQ(x.m->spucore, 1);
    EXPECT_EQ(x.m->base, PS2_IOP_STATIC_START);
    EXPECT_EQ(x.m->ring_area, PS2_IOP_STATIC_START + PS2_CRI_BLOCK_SIZE);
    EXPECT_EQ(x.m->dtx[0].kind, 1);
    EXPECT_EQ(x.m->dtx[1].kind, 2);
    EXPECT_EQ(x.m->next_half, x.e.g.c.cycles + 0x300000u);

    // Core 2 is out of range and thpri has no value, so both settings keep their defaults, 0 and
    // 39.
    static const char bad[] = "spucore=2\0thpri";
    // The size leaves out the literal's closing zero, so the last argument ends at the size given
    // and not at a terminator.
    CriEnv y(bad, sizeof bad - 1);
    EXPECT_EQ(y.m->thread_priority, 39);
    EXPECT_EQ(y.m->spucore, 0);
}

TEST(CriModule, UnknownFunctionsOnlyCount) {
    CriEnv x;
    // The numbers lie below, between and above the functions the module serves. An unknown one
    // must neither fault nor change anything but the counters.
    for (uint32_t f : {0u, 1u, 4u, 1028u, 1031u, 1035u, 1055u, 1067u, 0x7FFFFFFFu})
        x.call(f, {1, 2, 3, 4});
    EXPECT_EQ(x.m->ignored, 9u);
    EXPECT_EQ(x.m->calls, 9u);
}

TEST(CriModule, DtxCreateRefusals) {
    CriEnv x;
    struct Case {
        uint32_t channel, ee, work, size;
    } refused[] = {{0, kEe + 16, kWork, 1024}, {0, kEe, kWork + 16, 1024}, {0, kEe, kWork, 1000}, {8, kEe, kWork, 64}};
    // Each case breaks one rule: the EE address, the work address, the size, then the channel,
    // whose highest number is 7. An address that is a multiple of 16 only is not aligned enough.
    for (const Case& c : refused)
        EXPECT_EQ(x.call0(2, {c.channel, c.ee, c.work, c.size}), 0u) << c.channel << " " << c.ee << " " << c.size;
    EXPECT_EQ(x.m->dtx[0].in_use, 0);
    // Channel records are 68 bytes apart and the handle is the record's address. A size of 64 is
    // accepted although it holds nothing but the trailer.
    EXPECT_EQ(x.call0(2, {7, kEe, kWork, 64}), x.base() + 7 * 68);
    EXPECT_EQ(x.call0(2, {7, kEe, kWork, 64}), 0u); // taken
    expect_cri_fault(x, [&] { x.call(2, {3, kEe, kWork, 0}); }, "DTX_Create: work buffer smaller than its 64-byte trailer",
                     2);
    x.call(3, {x.base() + 7 * 68});
    EXPECT_EQ(x.m->dtx[7].in_use, 0);
    EXPECT_EQ(x.m->dtx[7].kind, 0);
    // One record past the last channel, and then an address inside the first record: neither is
    // the start of a channel.
    expect_cri_fault(x, [&] { x.call(3, {x.base() + 8 * 68}); }, "DTX handle unknown", 3);
    expect_cri_fault(x, [&] { x.call(3, {x.base() + 2}); }, "DTX handle unknown", 3);
}

// Writes an EE answer into the work buffer: records and the sequence.
void answer(CriEnv& x, uint32_t sequence, const std::vector<std::vector<uint32_t>>& records) {
    // The buffer starts with the record count. Records of four words follow from offset 16, and
    // the sequence sits in the very last word.
    x.e.put_iop32(kWork, uint32_t(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            x.e.put_iop32(kWork + 16 + 16 * uint32_t(i) + 4 * uint32_t(k), records[i][k]);
    x.e.put_iop32(kWork + kDtxSize - 4, sequence);
}

TEST(CriModule, LinkRecordsGoOutAndComeBack) {
    CriEnv x;
    uint32_t ring = x.call0(1056, {kData, 1024, 0});
    // The arguments after the first are the joint, the lane selector and a value that goes out
    // unchanged as the second word of each record.
    uint32_t link = x.call0(1024, {0x99, ring, 1, 0xABCD1234});
    EXPECT_EQ(link, x.base() + 1024);
    // Only the low part of the id reaches the record: 0x10005 goes out as 5.
    x.call(1026, {link, 0x10005});
    EXPECT_EQ(x.call0(2, {0, kEe, kWork, kDtxSize}), x.base());

    // Nothing moves until the EE's sequence passes the channel's.
    ps2_iop_cri_tick(x.e.iop);
    // The work buffer's sequence is still 0, the same as the channel's, so the tick leaves the
    // exchange pending.
    EXPECT_EQ(x.m->to_ee, 0u);
    EXPECT_EQ(x.m->dtx[0].pending, 1);

    // An answer without records still counts as the EE's turn, because the sequence alone decides.
    answer(x, 1, {});
    ps2_iop_cri_tick(x.e.iop);
    EXPECT_EQ(x.m->from_ee, 1u);
    EXPECT_EQ(x.m->to_ee, 1u);
    EXPECT_EQ(x.m->records_out, 1u);
    // Lane selector 1: the link hands the ring's free space to the EE.
    EXPECT_EQ(x.e.ee32(kEe), 1u);
    EXPECT_EQ(x.e.ee32(kEe + 16), 0x00050000u); // 0, lane 0, id 5, spare 0
    EXPECT_EQ(x.e.ee32(kEe + 20), 0xABCD1234u);
    EXPECT_EQ(x.e.ee32(kEe + 24), kData);
    EXPECT_EQ(x.e.ee32(kEe + 28), 1024u);
    EXPECT_EQ(x.e.ee32(kEe + kDtxSize - 4), 2u);
    // The channel took 1 from the EE and sent 2. The EE therefore answers with odd numbers and the
    // module with even ones.
    EXPECT_EQ(x.m->dtx[0].sequence, 2u);

    // The EE filled 600 bytes; a record with a nonzero first byte is skipped.
    answer(x, 3, {{0x0100, link, kData, 600}, {0x0101, link, kData, 50}});
    ps2_iop_cri_tick(x.e.iop);
    // In 0x0100 the first byte is 0 and the second is lane 1, so 600 bytes are put as data. 0x0101
    // starts with 1, so its 50 bytes must not be added.
    EXPECT_EQ(x.m->records_in, 1u);
    EXPECT_EQ(x.joint(ring)->data_count, 600u);
    // The first exchange already gave out all 1024 free bytes, so this reply carries no record but
    // still moves the sequence on to 4.
    EXPECT_EQ(x.e.ee32(kEe), 0u);
    EXPECT_EQ(x.e.ee32(kEe + kDtxSize - 4), 4u);

    // Links are 20 bytes apart and there are 32, so this handle is the first address past them.
    // Handles in records from the EE are checked as well.
    answer(x, 5, {{0x0100, x.base() + 1024 + 20 * 32, kData, 4}});
    expect_cri_fault(x, [&] { ps2_iop_cri_tick(x.e.iop); }, "SJX handle unknown", 0);
}

TEST(CriModule, LinkRecordsStopAtTheTrailer) {
    CriEnv x;
    // A chunk list with 10 chunks behind a link; a 192-byte buffer holds 7 records.
    uint32_t uni = x.call0(1058, {0, kData, 16 * 16});
    // The chunks lie 0x100 apart, so each stays a chunk of its own and needs its own record.
    for (uint32_t i = 0; i < 10; ++i)
        x.call(1064, {uni, 1, 0x1000 + 0x100 * i, 16});
    // Selector 0 makes the link send from lane 1, the data, where selector 1 sends from lane 0.
    x.call0(1024, {0, uni, 0, 7});
    x.call0(2, {0, kEe, kWork, 192});
    x.e.put_iop32(kWork + 188, 1);
    ps2_iop_cri_tick(x.e.iop);
    // (192 - 64 - 16) / 16 = 7. An eighth record would overwrite the trailer and its sequence.
    EXPECT_EQ(x.e.ee32(kEe), 7u);
    EXPECT_EQ(x.e.ee32(kEe + 188), 2u);
    // The three chunks that did not fit must stay in the list, not be taken out and lost.
    EXPECT_EQ(x.call0(1065, {uni, 1}), 3u * 16);
}

TEST(CriModule, LinksRunOut) {
    CriEnv x;
    // A link may be made with a null joint, which lets the test fill all 32 places without
    // creating any joints.
    for (int i = 0; i < 32; ++i)
        ASSERT_NE(x.call0(1024, {0, 0, 0, 0}), 0u);
    EXPECT_EQ(x.call0(1024, {0, 0, 0, 0}), 0u);
    x.call(1025, {x.base() + 1024 + 20 * 3});
    // The search for a free link finds the released fourth place, so its old handle becomes valid
    // again.
    EXPECT_EQ(x.call0(1024, {0, 0, 0, 0}), x.base() + 1024 + 20 * 3);
    // 1030 is not on a 20-byte step from 1024, and 1024 + 640 is the first address after the 32
    // links.
    expect_cri_fault(x, [&] { x.call(1025, {x.base() + 1030}); }, "SJX handle unknown", 0);
    expect_cri_fault(x, [&] { x.call(1026, {x.base() + 1024 + 640, 1}); }, "SJX handle unknown", 0);
}

TEST(CriModule, PlayerCreateRefusals) {
    enum Sj { None, Good, Bad };
    struct Case {
        uint32_t channels, core;
        Sj sj;
        const char* text;
        // The function number the fault must report. A bad joint handle reports 0, not the number
        // of the call.
        uint32_t function;
    } cases[] = {
        {1, 2, Good, "PSM_Create: illegal core number or channel count (the module stops)", 1032},
        {0xFFFFFFFFu, 0, Good, "PSM_Create: illegal core number or channel count (the module stops)", 1032},
        {3, 0, Good, "IOPRNA: more than 2 channels (overflows the module's object)", 1032},
        {1, 0, None, "PSM_Create: NULL SJ (the module stops)", 1032},
        {1, 0, Bad, "SJ handle unknown (not created by SJRMT)", 0},
    };
    for (const Case& c : cases) {
        CriEnv x;
        uint32_t in = x.call0(1057, {kData, 64});
        // Bad is a live joint's address plus 4, so it is not null and passes the NULL check before
        // failing as a handle.
        uint32_t sj = c.sj == Good ? in : c.sj == Bad ? in + 4 : 0;
        expect_cri_fault(x, [&] { x.call(1032, {c.channels, c.core, sj, sj}); }, c.text, c.function);
    }
}

TEST(CriModule, PlayerCreateTakesRingsAndTaps) {
    CriEnv x;
    uint32_t l = x.call0(1057, {kData, 64}), r = x.call0(1057, {kData + 64, 64});
    uint32_t p = x.call0(1032, {2, 1, l, r});
    EXPECT_EQ(p, x.base() + 1792);
    const Ps2CriPlayer& pl = x.m->players[0];
    // The player makes a ring of its own for each channel, with buffers 1024 bytes apart in the
    // module's ring area. The joints passed in are only its inputs.
    EXPECT_EQ(pl.ring[0], x.base() + 2048);
    EXPECT_EQ(x.joint(pl.ring[1])->buffer, x.m->ring_area + 1024);
    EXPECT_EQ(pl.taps[0], 0);
    EXPECT_EQ(pl.taps[1], 1);
    // Each channel's tap feeds one side at first: tap 0 only the left, tap 1 only the right.
    EXPECT_EQ(x.m->tap_volume[0][0], 255);
    EXPECT_EQ(x.m->tap_volume[0][1], 0);
    EXPECT_EQ(x.m->tap_volume[1][1], 255);

    // With one free tap slot a stereo player gets none at all.
    for (int s = 2; s < 31; ++s)
        x.m->taps[s] = 1;
    // Slots 2 to 30 are marked as taken, so only 31 is free. The player is still created, and slot
    // 31 must not stay claimed for half a pair.
    uint32_t q = x.call0(1032, {2, 0, l, r});
    EXPECT_EQ(x.m->players[1].taps[0], -1);
    EXPECT_EQ(x.m->players[1].taps[1], -1);
    EXPECT_EQ(x.m->taps[31], 0u);

    // Destroying the player has to free its taps and rings too, or repeated creation would use
    // them up.
    x.call(1033, {p});
    EXPECT_EQ(x.m->taps[0], 0u);
    EXPECT_EQ(x.m->taps[1], 0u);
    EXPECT_EQ(x.m->joints[0].kind, 0);
    EXPECT_EQ(x.m->joints[1].kind, 0);
    EXPECT_EQ(x.m->players[0].in_use, 0);
    EXPECT_NE(q, 0u);
    expect_cri_fault(x, [&] { x.call(1033, {p}); }, "IOPRNA handle unknown", 0);
    // All eight taken: the ninth is refused quietly.
    for (int i = 0; i < 7; ++i)
        x.call0(1032, {0, 0, 0, 0});
    // The second player holds one place and the loop filled the other seven, including the one
    // just freed. With 0 channels the null joints are accepted.
    EXPECT_EQ(x.call0(1032, {0, 0, 0, 0}), 0u);
}

TEST(CriModule, ServedThroughRpcOnceLoaded) {
    IopEnv e(false);
    e.open_channel();
    EXPECT_EQ(ps2_iop_detail::start_module(e.iop, "CRI_ADXI", nullptr, 0), 1);
    uint32_t buffer = 0;
    uint32_t d = e.bind(PS2_CRI_SERVER, &buffer);
    // The same call as in the direct tests, but through the bound server, so request, dispatch and
    // reply transfer are covered as well.
    Bytes end = e.call(d, buffer, 1057, words({kData, 128}), 16);
    // The end packet names the command it completes, here the RPC call.
    EXPECT_EQ(word(end, 32), 0x8000000Au);
    EXPECT_EQ(e.ee32(kReplies), e.iop->cri->base + 14336);
    EXPECT_EQ(e.iop->cri->calls, 1u);
    // Releasing the modules must also clear the pointer, so that later code sees the module as not
    // loaded.
    ps2_iop_detail::release_modules(e.iop);
    EXPECT_EQ(e.iop->cri, nullptr);
}

} // namespace
