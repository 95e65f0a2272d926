// Stream joints: the three kinds' lanes, the ring's spill area, refusals.
#include "iop/tests/cri_env.h"

using namespace tvk_iop_test;

namespace {

TEST(CriJoints, RingBufferHandsOutFreeSpaceThenData) {
    CriEnv x;
    // Lane 0 is the free space and lane 1 the data. A new ring starts with all 1024 bytes in lane
    // 0 and none in lane 1.
    uint32_t h = x.call0(1056, {kData, 1024, 0});
    EXPECT_EQ(h, x.base() + 2048);
    Ps2CriJoint* j = x.joint(h);
    // A get is cut to what the lane holds, so 4096 becomes 1024. It also takes those bytes out of
    // the lane at once, which empties lane 0 here.
    Ps2CriChunk c = ps2_iop_cri_sj_get(x.e.iop, j, 0, 4096);
    EXPECT_EQ(c.address, kData);
    EXPECT_EQ(c.length, 1024);
    ps2_iop_cri_sj_put(x.e.iop, j, 1, {kData, 600});
    Bytes r = x.call(1062, {h, 1, 1000});
    EXPECT_EQ(word(r, 0), kData);
    EXPECT_EQ(word(r, 4), 600u);
    // Both lanes are empty although nothing is lost: 600 bytes went out as data, and the other 424
    // went out with the first get and were not put back.
    EXPECT_EQ(x.call0(1065, {h, 1}), 0u);
    EXPECT_EQ(x.call0(1065, {h, 0}), 0u);
    x.call(1064, {h, 0, kData, 600}); // spent space back
    EXPECT_EQ(x.call0(1065, {h, 0}), 600u);
    // 1066 only asks: word 0 tells whether the whole length can be had, word 4 how much of it.
    Bytes a = x.call(1066, {h, 0, 600});
    EXPECT_EQ(word(a, 0), 1u);
    EXPECT_EQ(word(a, 4), 600u);
}

TEST(CriJoints, RingSpillAreaMirrorsTheStart) {
    CriEnv x;
    uint32_t h = x.call0(1056, {kData, 1024, 64});
    Ps2CriJoint* j = x.joint(h);
    Ps2Iop* iop = x.e.iop;
    // The fill differs from byte to byte, so a copy taken from the wrong offset would not compare
    // equal.
    for (uint32_t i = 0; i < 1024; ++i)
        iop->ram[kData + i] = uint8_t(i * 3);
    // Data at the start is copied behind the ring's end.
    ps2_iop_cri_sj_get(iop, j, 0, 1000);
    ps2_iop_cri_sj_put(iop, j, 1, {kData, 1000});
    EXPECT_EQ(0, std::memcmp(iop->ram + kData + 1024, iop->ram + kData, 64));
    // Emptying the data and giving the space back leaves both lanes at position 1000 with the ring
    // all free, which sets up the get across the end.
    ps2_iop_cri_sj_get(iop, j, 1, 1000);
    ps2_iop_cri_sj_put(iop, j, 0, {kData, 1000});
    // Free space at 1000 runs 88 bytes into the spill area; what is written
    // there lands at the ring's start as well.
    Ps2CriChunk c = ps2_iop_cri_sj_get(iop, j, 0, 100);
    EXPECT_EQ(c.address, kData + 1000);
    // 1024 bytes are free, but one chunk must be contiguous: 24 bytes to the ring's end plus the
    // 64 of the spill area.
    EXPECT_EQ(c.length, 88);
    for (int i = 0; i < 88; ++i)
        iop->ram[kData + 1000 + i] = uint8_t(0xA0 + i);
    ps2_iop_cri_sj_put(iop, j, 1, c);
    // The first 24 bytes fill the ring up to its end, so the start must hold the pattern from its
    // 25th byte on.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(iop->ram[kData + i], uint8_t(0xA0 + 24 + i)) << i;
    c = ps2_iop_cri_sj_get(iop, j, 1, 100);
    EXPECT_EQ(c.address, kData + 1000);
    EXPECT_EQ(c.length, 88);
    // 1000 + 88 = 1088, which wraps at 1024 to 64. The spill area does not count towards the
    // ring's size.
    EXPECT_EQ(j->pos1, 64u);
}

TEST(CriJoints, UngetOutOfPlaceCountsAnErrorAndChangesNothing) {
    CriEnv x;
    uint32_t h = x.call0(1056, {kData, 1024, 0});
    Ps2CriJoint* j = x.joint(h);
    ps2_iop_cri_sj_get(x.e.iop, j, 0, 100);
    Ps2CriJoint before = *j;
    // The lane stands at 100, so 92 bytes can only go back at offset 100 - 92 = 8. Offset 4 does
    // not fit.
    x.call(1063, {h, 0, kData + 4, 92});
    EXPECT_EQ(x.m->sj_errors, 1u);
    EXPECT_EQ(std::memcmp(&before, j, sizeof before), 0);
    // This chunk ends exactly at the lane's position, so it is accepted: the position returns to 0
    // and the free count goes from 924 back to 1024.
    x.call(1063, {h, 0, kData, 100});
    EXPECT_EQ(j->pos0, 0u);
    EXPECT_EQ(j->free_count, 1024u);
    // Lanes other than 0 and 1 are errors too.
    EXPECT_EQ(word(x.call(1062, {h, 2, 16}), 4), 0u);
    EXPECT_EQ(x.m->sj_errors, 2u);
}

TEST(CriJoints, MemoryBlockIsAllData) {
    CriEnv x;
    uint32_t h = x.call0(1057, {kData, 300});
    EXPECT_EQ(h, x.base() + 14336);
    EXPECT_EQ(x.call0(1065, {h, 1}), 300u);
    // Lane 0 is legal but empty for this kind, so the get yields length 0 without counting an
    // error.
    EXPECT_EQ(word(x.call(1062, {h, 0, 50}), 4), 0u);
    Bytes r = x.call(1062, {h, 1, 200});
    EXPECT_EQ(word(r, 0), kData);
    EXPECT_EQ(word(r, 4), 200u);
    // The last 50 of the 200 bytes handed out go back: 100 left + 50 = 150, starting at offset
    // 150.
    x.call(1063, {h, 1, kData + 150, 50});
    EXPECT_EQ(x.call0(1065, {h, 1}), 150u);
    EXPECT_EQ(x.m->sj_errors, 0u);
    Bytes a = x.call(1066, {h, 1, 200});
    EXPECT_EQ(word(a, 0), 0u);
    EXPECT_EQ(word(a, 4), 150u);
}

TEST(CriJoints, ChunkListMergesInModeOneOnly) {
    CriEnv x;
    // The arguments are the mode and the node pool's address and size. A node takes 16 bytes, so
    // 64 bytes make four.
    uint32_t h1 = x.call0(1058, {1, kData, 64});
    EXPECT_EQ(h1, x.base() + 15488);
    x.call(1064, {h1, 1, 0x1000, 16});
    // 0x1000 + 16 = 0x1010, so this chunk adjoins the one before and the two become a single run
    // of 32 bytes.
    x.call(1064, {h1, 1, 0x1010, 16});
    Bytes a = x.call(1066, {h1, 1, 32});
    EXPECT_EQ(word(a, 0), 1u);
    EXPECT_EQ(word(a, 4), 32u);
    // Mode 1 splits the head: 8 bytes go out and 24 stay, now starting at 0x1008.
    Bytes r = x.call(1062, {h1, 1, 8});
    EXPECT_EQ(word(r, 0), 0x1000u);
    EXPECT_EQ(word(r, 4), 8u);
    EXPECT_EQ(x.call0(1065, {h1, 1}), 24u);
    x.call(1063, {h1, 1, 0x1000, 8}); // joins the head again
    r = x.call(1062, {h1, 1, 100});
    EXPECT_EQ(word(r, 0), 0x1000u);
    EXPECT_EQ(word(r, 4), 32u);

    uint32_t h0 = x.call0(1058, {0, kData + 64, 64});
    x.call(1064, {h0, 1, 0x1000, 16});
    x.call(1064, {h0, 1, 0x1010, 16});
    EXPECT_EQ(x.call0(1065, {h0, 1}), 32u);
    // The head chunk is 16 bytes and mode 0 does not split it, so a get of 8 comes back empty. It
    // is not counted as an error.
    r = x.call(1062, {h0, 1, 8});
    EXPECT_EQ(word(r, 0), 0u);
    EXPECT_EQ(word(r, 4), 0u);
    // Four nodes: the fifth put has no node left.
    x.call(1064, {h0, 2, 0x2000, 4});
    // This takes the last node: two are in lane 1 and two in lane 2, since the lanes share one
    // pool.
    x.call(1064, {h0, 2, 0x3000, 4});
    EXPECT_EQ(x.m->sj_errors, 0u);
    x.call(1064, {h0, 2, 0x4000, 4});
    EXPECT_EQ(x.m->sj_errors, 1u);
    // Lane 2 is legal for a chunk list, unlike for a ring, but lane 4 is not.
    x.call(1062, {h0, 4, 8});
    EXPECT_EQ(x.m->sj_errors, 2u);
}

// The lists live in guest memory: a list the guest made loop ends in a fault
// instead of a walk without end.
TEST(CriJoints, LoopedChunkListFaults) {
    const char* text = "SJUNI chunk list longer than its node pool";
    // Both functions walk the lane, one to find its tail and the other to add up the lengths, so
    // each must stop by itself.
    for (uint32_t function : {1064u, 1065u}) {
        SCOPED_TRACE(function);
        CriEnv x;
        uint32_t h = x.call0(1058, {0, kData, 64});
        x.call(1064, {h, 1, 0x1000, 16});
        // Nodes are taken from the pool in order, so this one lies at kData + 16, and its first
        // word is the link to the next node.
        x.call(1064, {h, 1, 0x2000, 16});
        EXPECT_EQ(x.call0(1065, {h, 1}), 32u);
        // The second node (the lane's last) now points back at the first.
        std::memcpy(x.e.iop->ram + kData + 16, &kData, 4);
        if (function == 1064)
            expect_cri_fault(x, [&] { x.call(1064, {h, 1, 0x3000, 16}); }, text, 0);
        else
            expect_cri_fault(x, [&] { x.call(1065, {h, 1}); }, text, 0);
    }
}

TEST(CriJoints, InterfaceIdsAndBadHandles) {
    CriEnv x;
    uint32_t r = x.call0(1056, {kData, 64, 0});
    uint32_t mem = x.call0(1057, {kData, 64});
    uint32_t uni = x.call0(1058, {1, kData, 32});
    EXPECT_EQ(x.call(1060, {r}), Bytes({0x81, 0x9E, 0x9A, 0x3B, 0xBB, 0x0D, 0xD2, 0x11, 0xA6, 0xBF, 0x44, 0x45, 0x53,
                                        0x54, 0x00, 0x00}));
    EXPECT_EQ(x.call(1060, {mem})[0], 0x41);
    EXPECT_EQ(x.call(1060, {uni})[15], 0xBC);
    const char* text = "SJ handle unknown (not created by SJRMT)";
    // A handle must be the exact start of a record in use. r + 4 points into a live ring and mem +
    // 36 at the next memory block record, which was not created.
    for (uint32_t h : {r + 4, mem + 36, x.base() + 2048 + 48, x.base() + 20480, 0u}) {
        SCOPED_TRACE(h);
        expect_cri_fault(x, [&] { x.call(1065, {h, 1}); }, text, 0);
    }
    // A destroyed joint's handle is no longer known, so a later call with it faults like one that
    // was made up.
    x.call(1059, {r});
    expect_cri_fault(x, [&] { x.call(1061, {r}); }, text, 0);
    // The node pool must be IOP memory.
    expect_iop_fault(x.e, [&] { x.call(1058, {1, PS2_IOP_RAM_SIZE - 8, 64}); }, "IOP address outside IOP RAM",
                     PS2_IOP_RAM_SIZE - 8, 64);
}

TEST(CriJoints, RingOfSizeZeroFaults) {
    CriEnv x;
    // Creating the ring raises no fault. The zero size only matters at the first get.
    uint32_t h = x.call0(1056, {kData, 0, 0});
    expect_cri_fault(x, [&] { x.call(1062, {h, 0, 4}); }, "SJRBF with buffer size 0 (division by zero in the module)",
                     0);
}

TEST(CriJoints, EachKindRunsOutOfRecords) {
    CriEnv x;
    // Memory block records lie 36 bytes apart, so 32 of them end at 14336 + 1152 = 15488, where
    // the chunk list records begin.
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(x.call0(1057, {kData, 16}), x.base() + 14336 + 36u * uint32_t(i));
    EXPECT_EQ(x.call0(1057, {kData, 16}), 0u);
    // Each kind has its own records, so a ring can still be made when the memory blocks are used
    // up.
    EXPECT_NE(x.call0(1056, {kData, 16, 0}), 0u);
}

} // namespace
