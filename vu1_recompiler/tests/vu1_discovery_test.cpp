#include "vu1_recompiler/vu1_discovery.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A segment built word by word. Instructions are "iaddiu vi1, vi0, k | nop",
// so each one is recognisable by k.
struct Segment {
    std::vector<uint8_t> bytes;
    void word(uint32_t w) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(w >> (8 * i)));
    }
    void pair(uint32_t lower, uint32_t upper) {
        word(lower);
        word(upper);
    }
    void insn(uint32_t k) { pair(0x10010000u | (k & 0x7FF), 0x000002FF); }
    // An MPG code; num 256 is written as 0.
    uint64_t mpg(uint32_t num, uint32_t micro_dword, uint32_t first_k, uint32_t command = 0x4A) {
        uint64_t at = bytes.size();
        word(command << 24 | (num & 0xFF) << 16 | micro_dword);
        for (uint32_t k = 0; k < num; ++k)
            insn(first_k + k);
        return at;
    }
    void vif_nops(int n) {
        for (int i = 0; i < n; ++i)
            word(0);
    }
    std::vector<MicroImage> find(uint32_t base = 0x00200000) const {
        return find_vu1_images(bytes.data(), bytes.size(), base);
    }
};

std::vector<uint8_t> insns(uint32_t first_k, uint32_t n) {
    Segment s;
    for (uint32_t k = 0; k < n; ++k)
        s.insn(first_k + k);
    return s.bytes;
}

TEST(Vu1Discovery, JoinsContinuingUploadsWithinSixteenBytes) {
    Segment s;
    s.vif_nops(3);
    uint64_t first = s.mpg(3, 0x10, 0);
    s.vif_nops(4);  // 16 bytes
    s.mpg(2, 0x13, 3);
    auto images = s.find(0x00300000);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].name, "vu1_0030000c");
    EXPECT_EQ(images[0].ee_address, 0x00300000u + first);
    EXPECT_EQ(images[0].micro_address, 0x80u);
    EXPECT_EQ(images[0].code, insns(0, 5));
}

TEST(Vu1Discovery, SplitsOnWideGapOrMicroAddressBreak) {
    Segment wide;
    wide.mpg(2, 0, 0);
    wide.vif_nops(5);  // 20 bytes
    wide.mpg(1, 2, 2);
    EXPECT_EQ(wide.find().size(), 2u);

    Segment hole;
    hole.mpg(2, 0, 0);
    hole.mpg(1, 3, 2);  // dword 2 skipped
    Segment overlap;
    overlap.mpg(2, 0, 0);
    overlap.mpg(1, 1, 2);
    EXPECT_EQ(hole.find().size(), 2u);
    EXPECT_EQ(overlap.find().size(), 2u);
}

TEST(Vu1Discovery, RepeatsDroppedOnlyForSameAddressAndCode) {
    Segment s;
    s.mpg(2, 0, 0);
    s.mpg(2, 0, 0);    // the same again: dropped (and not a continuation)
    s.mpg(2, 8, 0);    // same code elsewhere
    s.mpg(2, 0, 100);  // other code at the first address
    auto images = s.find(0);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].name, "vu1_00000000");
    EXPECT_EQ(images[1].micro_address, 64u);
    EXPECT_EQ(images[1].name, "vu1_00000028");
    EXPECT_EQ(images[2].code, insns(100, 2));

    // Across calls nothing is remembered.
    EXPECT_EQ(s.find().size(), 3u);
}

TEST(Vu1Discovery, CandidatesThatAreNotMicrocode) {
    // Third instruction's upper word is no operation: passed over, and the scan
    // resumes inside what would have been its payload.
    Segment s;
    s.word(0x4A050000);
    s.pair(0x4A010000, 0x000002FF);  // jalr vi1, vi0 -- also an MPG of one instruction
    s.pair(0x000002FF, 0x000002FF);
    s.pair(0x800003BF, 0x00000030);
    s.pair(0x800003BF, 0x000002FF);
    s.pair(0x800003BF, 0x000002FF);
    auto images = s.find(0x1000);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].name, "vu1_00001004");
    EXPECT_EQ(images[0].code.size(), 8u);

    // An undecodable lower word fails a candidate unless the I bit makes it an immediate.
    Segment bad, loi;
    bad.word(0x4A010000);
    bad.pair(0x80000001, 0x000002FF);
    loi.word(0x4A010000);
    loi.pair(0x80000001, 0x800002FF);
    EXPECT_TRUE(bad.find().empty());
    EXPECT_EQ(loi.find().size(), 1u);
}

TEST(Vu1Discovery, InterruptFlagNumZeroAndBounds) {
    Segment irq;
    irq.mpg(1, 0, 0, 0xCA);
    EXPECT_EQ(irq.find().size(), 1u);

    Segment full;
    full.mpg(256, 0x100, 0);
    auto images = full.find();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].code.size(), 2048u);
    EXPECT_EQ(images[0].micro_address, 0x800u);
    // One byte short of the 256 instructions.
    full.bytes.pop_back();
    EXPECT_TRUE(full.find().empty());

    Segment last;  // an MPG code as the very last word
    last.insn(0);
    last.word(0x4A010000);
    EXPECT_TRUE(last.find().empty());

    Segment past;  // would reach beyond micro memory: dropped whole
    past.mpg(2, 0x7FF, 0);
    past.mpg(1, 0x800, 0);
    past.mpg(1, 0x7FF, 5);  // exactly the last instruction: kept
    images = past.find();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].micro_address, 0x3FF8u);

    EXPECT_TRUE(find_vu1_images(nullptr, 0, 0).empty());
    const uint8_t three[3] = {0, 0, 0x4A};
    EXPECT_TRUE(find_vu1_images(three, 3, 0).empty());
}

} // namespace
