// Card image: ECC, page write rule, format layout, probe and the FAT.
#include "iop/card/mcard_internal.h"
#include "iop/card/ps2_mcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mcard;

namespace {

// The order is a zero byte, second, minute, hour, day, month and year, which is also the order on
// the card. There 2026 becomes 0xEA 0x07.
const Ps2McardTime kTime = {0, 56, 34, 12, 24, 12, 2026};

// Starts each test with a blank image that has been formatted and probed. Tests that change the
// superblock have to call ps2_mcard_probe again, because info is a copy of what it said at that
// time.
struct FormattedCard : ::testing::Test {
    Ps2Mcard card{};
    Ps2McardInfo info{};
    void SetUp() override {
        ASSERT_EQ(ps2_mcard_init_blank(&card), 1);
        ps2_mcard_format(&card, &kTime);
        ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    }
    void TearDown() override { ps2_mcard_free(&card); }
    uint8_t* page(uint32_t n) { return ps2_mcard_page(&card, n); }
    uint8_t* cluster(uint32_t c) { return page(c * 2); } // first page only
};

// Takes exactly one 128 byte run, a quarter of a page's data, and returns its three ECC bytes in
// the order they are stored.
std::vector<uint8_t> ecc_of(const std::vector<uint8_t>& data) {
    uint8_t e[3];
    ps2_mcard_ecc(data.data(), e);
    return {e[0], e[1], e[2]};
}

// The spare area a written page must carry: four ECC triples, then four zeros.
void expect_spare_valid(const uint8_t* p, uint32_t page) {
    // Triple i covers data bytes 128 * i to 128 * i + 127 and is stored at 512 + 3 * i. Triple 3,
    // for example, covers 384-511 and lies at 521-523.
    for (int i = 0; i < 4; ++i) {
        uint8_t e[3];
        ps2_mcard_ecc(p + 128 * i, e);
        EXPECT_EQ(0, std::memcmp(e, p + 512 + 3 * i, 3)) << "page " << page << " triple " << i;
    }
    for (int i = 12; i < 16; ++i)
        EXPECT_EQ(p[512 + i], 0) << "page " << page;
}

bool all_ff(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0xFF)
            return false;
    return true;
}

} // namespace

TEST(McardEcc, FixedVectors) {
    std::vector<uint8_t> ff(128, 0xFF), zero(128, 0), one(128, 0), one_at_5(128, 0), high(128, 0);
    one[0] = 0x01;
    one_at_5[5] = 0x01;
    high[127] = 0x80;
    // Bytes with an even number of set bits add nothing, so a run of 0xFF gives the same code as a
    // run of zeros.
    EXPECT_EQ(ecc_of(ff), (std::vector<uint8_t>{0x77, 0x7F, 0x7F}));
    EXPECT_EQ(ecc_of(zero), (std::vector<uint8_t>{0x77, 0x7F, 0x7F}));
    EXPECT_EQ(ecc_of(one), (std::vector<uint8_t>{0x70, 0x00, 0x7F}));
    // An odd byte at index i puts i into line parity 1 and ~i into line parity 0.
    EXPECT_EQ(ecc_of(one_at_5), (std::vector<uint8_t>{0x70, 0x05, 0x7A}));
    // This is the last index, 127, so the line bytes are 0x7F and 0x00. The column byte follows
    // from the mask 0xF0 of byte 0x80: 0x77 ^ 0xF0 = 0x87, and limited to the bits of 0x77 that is
    // 0x07.
    EXPECT_EQ(ecc_of(high), (std::vector<uint8_t>{0x07, 0x7F, 0x00}));

    // The mask of a byte is the XOR of the masks of its bits: 0x03 gives 0x87 ^ 0x96 = 0x11. Bit 7
    // is set when the byte has an odd number of set bits.
    struct { uint8_t byte, mask; } masks[] = {
        {0x00, 0x00}, {0xFF, 0x00}, {0x01, 0x87}, {0x02, 0x96}, {0x10, 0xC3},
        {0x80, 0xF0}, {0x03, 0x11}, {0x55, 0x00}, {0x0F, 0x00}, {0xF0, 0x00},
    };
    for (auto m : masks)
        EXPECT_EQ(ps2_mcard_ecc_entry(m.byte), m.mask) << std::hex << int(m.byte);
}

TEST_F(FormattedCard, SuperblockMatchesTheLayout) {
    const uint8_t* sb = page(0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sb), 28), "Sony PS2 Memory Card Format ");
    const uint8_t version[12] = {'1', '.', '2', '.', '0', '.', '0', 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(sb + 28, version, 12));
    // Numbers are stored low byte first. Some depend on each other: the FAT's 32 clusters start at
    // 17, so allocation starts at 17 + 32 = 49, and 8192 - 49 leaves 8143, less 16 for the two
    // backup blocks makes 8127.
    struct { size_t off; int width; uint32_t value; } fields[] = {
        {40, 2, 512},  {42, 2, 2},       {44, 2, 16},   {46, 2, 0xFF00},       {48, 4, 8192},
        {52, 4, 49},   {56, 4, 8127},    {60, 4, 0},    {64, 4, 1023},         {68, 4, 1022},
        {72, 4, 0},    {76, 4, 0},       {80, 4, 16},   {336, 1, 2},           {337, 1, 0x52},
        {338, 2, 0},   {340, 4, 1024},   {344, 4, 256}, {348, 4, 8},           {352, 4, 0xFFFFFFFF},
        {356, 4, 0},   {360, 4, 0},      {364, 4, 0},   {368, 4, 8001},        {372, 4, 0},
        {376, 4, 0},   {380, 4, 0},
    };
    for (auto f : fields) {
        uint32_t v = f.width == 1 ? sb[f.off] : f.width == 2 ? rd16(sb + f.off) : rd32(sb + f.off);
        EXPECT_EQ(v, f.value) << "offset " << f.off;
    }
    // Entry 0 is in the table above, at offset 80 with the value 16. One indirect cluster is
    // enough for this card, so the others are 0.
    for (int i = 1; i < 32; ++i)
        EXPECT_EQ(rd32(sb + 80 + 4 * i), 0u) << "indirect list " << i;
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(rd32(sb + 208 + 4 * i), 0xFFFFFFFFu) << "bad block " << i;
    EXPECT_TRUE(all_ff(sb + 384, 128));
    EXPECT_TRUE(all_ff(page(1), 512));
}

TEST_F(FormattedCard, FatAndRootLayout) {
    // Cluster 16 is pages 32 and 33, and each page holds 128 entries of four bytes. Entry i gives
    // the cluster of the i-th part of the FAT, from 17 to 48.
    const uint8_t* ind = page(32);
    for (uint32_t i = 0; i < 256; ++i) {
        const uint8_t* p = i < 128 ? ind + 4 * i : page(33) + 4 * (i - 128);
        EXPECT_EQ(rd32(p), i < 32 ? 17 + i : 0xFFFFFFFFu) << "indirect entry " << i;
    }
    for (uint32_t n = 0; n < 8192; ++n) {
        // The FAT starts at cluster 17, page 34. Entry 8127, the first beyond the allocatable
        // range, is in page 34 + 63 = 97 at position 63.
        uint32_t fat_page = 34 + n / 128;
        uint32_t v = rd32(page(fat_page) + 4 * (n % 128));
        // 0x7FFFFFFF marks a free cluster. Entry 0 is the root directory, whose chain ends at
        // once, and the entries from 8127 on are closed so that they cannot be handed out.
        uint32_t want = (n == 0 || n >= 8127) ? 0xFFFFFFFFu : 0x7FFFFFFFu;
        ASSERT_EQ(v, want) << "FAT entry " << n;
        uint32_t via;
        // Reading through the indirect cluster must agree with the direct page calculation.
        ASSERT_TRUE(fat_get(&card, &info, n, &via));
        ASSERT_EQ(via, want);
    }
    const uint8_t* dot = page(98);
    const uint8_t* dotdot = page(99);
    EXPECT_EQ(rd16(dot + kMode), 0x8427);
    // The length of a folder counts its entries, here "." and "..". Each takes one page, so the
    // new root directory fits in one cluster.
    EXPECT_EQ(rd32(dot + kLength), 2u);
    EXPECT_EQ(rd32(dot + kCluster), 0u);
    EXPECT_EQ(rd32(dot + kEntry), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(dot + kName), ".");
    EXPECT_EQ(rd16(dotdot + kMode), 0xA426);
    EXPECT_EQ(rd32(dotdot + kLength), 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(dotdot + kName), "..");
    const uint8_t stamp[8] = {0, 56, 34, 12, 24, 12, 0xEA, 0x07};
    for (const uint8_t* e : {dot, dotdot}) {
        EXPECT_EQ(0, std::memcmp(e + kCreated, stamp, 8));
        EXPECT_EQ(0, std::memcmp(e + kModified, stamp, 8));
    }
}

TEST_F(FormattedCard, WrittenPagesCarryEccAndTheRestStaysErased) {
    for (uint32_t p = 0; p < PS2_MCARD_PAGES; ++p) {
        // The written pages are the superblock's cluster (0-1), the indirect cluster (32-33), the
        // FAT (34-97) and the root directory (98-99).
        bool written = p < 2 || (p >= 32 && p < 100);
        const uint8_t* pp = page(p);
        if (written)
            expect_spare_valid(pp, p);
        else
            ASSERT_TRUE(all_ff(pp, PS2_MCARD_PAGE_BYTES)) << "page " << p;
    }
}

TEST_F(FormattedCard, ProbeGivesTheGeometry) {
    EXPECT_EQ(info.clusters_per_card, 8192u);
    EXPECT_EQ(info.alloc_offset, 49u);
    EXPECT_EQ(info.alloc_end, 8127u);
    EXPECT_EQ(info.root_cluster, 0u);
    EXPECT_EQ(info.backup_block1, 1023u);
    EXPECT_EQ(info.backup_block2, 1022u);
    EXPECT_EQ(info.ifc_list[0], 16u);
    // An unused place in the list is stored as 0xFFFFFFFF and reads as -1 in the signed field.
    EXPECT_EQ(info.bad_blocks[0], -1);
    EXPECT_EQ(info.max_alloc, 8001u);
    EXPECT_EQ(info.cur_cluster, 0u);
    // The count covers the 8001 entries below max_alloc and not the 8078 others up to 8127; entry
    // 0 is taken by the root directory.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 8000);
}

TEST_F(FormattedCard, ProbeRefusesDamagedCards) {
    struct Case {
        const char* what;
        // Offsets count 528 bytes for each page, spare area included. The name of "." is therefore
        // at 98 * 528 + 64.
        size_t offset; // into the image
        // The string is built with a length where the bytes contain zeros, since a plain literal
        // would stop at the first one.
        std::string bytes;
        int want;
    } cases[] = {
        {"magic", 0, "Sony", 0},
        {"version 1.0", 28, "1.0.0.0", -2},
        {"version 1.1", 28, "1.1.0.0", 0},
        {"version 2.0", 28, "2.0.0.0", 0},
        {"magic changed", 5, "p", -2},
        {"root . renamed", 98 * 528 + 64, "x", -2},
        {"root .. renamed", 99 * 528 + 65, "x", -2},
        {"root . longer", 98 * 528 + 65, "x", -2},
        {"root outside the card", 52, std::string("\x00\x20\x00\x00", 4), -2},
        {"huge offset", 52, std::string("\xF0\xFF\xFF\xFF", 4), -2},
    };
    std::vector<uint8_t> good(card.image, card.image + PS2_MCARD_IMAGE_BYTES);
    for (const Case& c : cases) {
        // Puts the good card back, so that each case has its own single change.
        std::memcpy(card.image, good.data(), good.size());
        std::memcpy(card.image + c.offset, c.bytes.data(), c.bytes.size());
        Ps2McardInfo got;
        EXPECT_EQ(ps2_mcard_probe(&card, &got), c.want) << c.what;
    }
    Ps2Mcard none{};
    // A card without an image is answered with -2 as well, before anything is read from it.
    EXPECT_EQ(ps2_mcard_probe(&none, &info), -2);
}

TEST_F(FormattedCard, BadBlocksWidenTheAllocatableWalk) {
    // Block 10 holds clusters 80-87, inside the allocatable range: the walk
    // passes its 8 clusters without counting them. Only 16 list entries count.
    wr32(card.image + 208, 10);
    // This is the 17th entry, so block 20 is not skipped and max_alloc grows by the 8 clusters of
    // block 10 alone: 8001 + 8 = 8009.
    wr32(card.image + 208 + 4 * 16, 20);
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    EXPECT_EQ(info.max_alloc, 8009u);
    // Block 6 holds clusters 48-55; the walk starts inside it at 49.
    wr32(card.image + 212, 6);
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    // Seven of the eight clusters, 49 to 55, lie on the walk, which gives 8009 + 7 = 8016.
    EXPECT_EQ(info.max_alloc, 8016u);
    // A walk that never reaches the limit covers all of alloc_end.
    wr32(card.image + 56, 100);
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    EXPECT_EQ(info.max_alloc, 100u);
    // A huge allocatable range stops at the limit.
    wr32(card.image + 48, 0xFFFFFFFFu);
    wr32(card.image + 56, 0xFFFFFF00u);
    std::memset(card.image + 208, 0xFF, 128);
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    // Both limits fit clusters_per_card / 1000 * 1000 + 1: 8192 gives 8001 and 4294967295 gives
    // 4294967001. The value is close to the top of 32 bits, so the arithmetic must not wrap.
    EXPECT_EQ(info.max_alloc, 4294967001u);
}

TEST_F(FormattedCard, PageWriteRuleTouchesOnlyThatPage) {
    std::vector<uint8_t> before(card.image, card.image + PS2_MCARD_IMAGE_BYTES);
    card.dirty = 0;
    uint8_t data[512];
    std::memcpy(data, page(500), 512); // an erased page: data 0xFF, spare 0xFF
    data[200] = 0x01;
    ASSERT_EQ(ps2_mcard_write_page(&card, 500, data), 1);
    EXPECT_EQ(card.dirty, 1);
    const uint8_t* p = page(500);
    expect_spare_valid(p, 500);
    EXPECT_EQ(p[200], 0x01);
    // Triple 1 covers bytes 128-255: index 72 of that run.
    EXPECT_EQ(p[515], 0x70);
    EXPECT_EQ(p[516], 72);
    // The complement of 72 in seven bits: 127 - 72 = 55, which is 0x37.
    EXPECT_EQ(p[517], 0x37);
    for (size_t i = 0; i < before.size(); ++i) {
        // Dividing by 528 gives the page a byte belongs to, so page 500 is left out and each other
        // byte is compared.
        if (i / 528 != 500) {
            ASSERT_EQ(card.image[i], before[i]) << "byte " << i;
        }
    }

    // Pages run from 0 to 16383 and blocks from 0 to 1023. The first number past the end is
    // refused by each call.
    EXPECT_EQ(ps2_mcard_write_page(&card, 16384, data), 0);
    EXPECT_EQ(ps2_mcard_page(&card, 16384), nullptr);
    EXPECT_EQ(ps2_mcard_erase_block(&card, 1024), 0);
    // Block 31 is pages 496 to 511 and includes page 500, so the page just written has to return
    // to 0xFF, spare area and all.
    ASSERT_EQ(ps2_mcard_erase_block(&card, 31), 1);
    EXPECT_TRUE(all_ff(page(31 * 16), 16 * 528));
}

TEST_F(FormattedCard, SpareAreasAreWrittenNeverChecked) {
    // Reads take the data bytes as they are: a damaged ECC does not refuse the
    // card, and the next write of the page puts a correct one back.
    card.image[98 * 528 + 512] ^= 0x55;
    // Byte 520 is in the spare area of page 0, the last byte of its third triple.
    card.image[0 * 528 + 520] ^= 0xFF;
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    uint8_t data[512];
    std::memcpy(data, page(98), 512);
    ps2_mcard_write_page(&card, 98, data);
    expect_spare_valid(page(98), 98);
}

TEST_F(FormattedCard, FindFreeAllocatesAndAFullCardAnswersMinus3) {
    // The search gives the lowest free entry. Entry 0 belongs to the root directory, so the first
    // answer is 1.
    EXPECT_EQ(find_free(&card, &info), 1);
    uint32_t v;
    ASSERT_TRUE(fat_get(&card, &info, 1, &v));
    // find_free has already marked the cluster as the end of a chain, so a second call cannot hand
    // out the same one.
    EXPECT_EQ(v, 0xFFFFFFFFu);
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 7999);
    // Each entry gets the top bit, which marks it as in use, and the number of the next cluster.
    // That leaves no free entry below max_alloc.
    for (uint32_t n = 0; n < info.max_alloc; ++n)
        ASSERT_TRUE(fat_set(&card, &info, n, 0x80000000u | (n + 1)));
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), 0);
    std::vector<uint8_t> before(card.image, card.image + PS2_MCARD_IMAGE_BYTES);
    card.dirty = 0;
    EXPECT_EQ(find_free(&card, &info), PS2_MCARD_FULL);
    // A full card must be left as it was: no byte changes and dirty stays 0, so there is nothing
    // to save.
    EXPECT_EQ(card.dirty, 0);
    EXPECT_EQ(0, std::memcmp(before.data(), card.image, before.size()));
}

TEST_F(FormattedCard, FatLookupsLeavingTheCardFail) {
    uint32_t v;
    // The list has 32 places, and each reaches 256 * 256 FAT entries. 32 * 65536 = 0x200000 is the
    // first number past its end.
    EXPECT_FALSE(fat_get(&card, &info, 0x200000, &v));
    Ps2McardInfo bad = info;
    // Clusters run from 0 to 8191, so this indirect cluster lies just past the card. Changing a
    // copy of info leaves the image as it is.
    bad.ifc_list[0] = 8192;
    EXPECT_FALSE(fat_get(&card, &bad, 5, &v));
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &bad), PS2_MCARD_DAMAGED);
    EXPECT_EQ(find_free(&card, &bad), PS2_MCARD_DAMAGED);
    // A FAT cluster number in the indirect cluster beyond the card.
    wr32(page(32) + 4, 9000);
    // Entry 1 of the indirect cluster leads to FAT entries 256-511. Entry 255 still goes through
    // entry 0 and can be read.
    EXPECT_FALSE(fat_get(&card, &info, 256, &v));
    EXPECT_TRUE(fat_get(&card, &info, 255, &v));
    // A part of the FAT that cannot be reached makes the whole count fail; a partial number would
    // look like a real one.
    EXPECT_EQ(ps2_mcard_free_clusters(&card, &info), PS2_MCARD_DAMAGED);
}

TEST(McardImage, InitAndFree) {
    Ps2Mcard card{};
    std::vector<uint8_t> bytes(PS2_MCARD_IMAGE_BYTES, 0x5A);
    // One byte short, or no source, is refused, and the card stays without an image.
    EXPECT_EQ(ps2_mcard_init_image(&card, bytes.data(), bytes.size() - 1), 0);
    EXPECT_EQ(ps2_mcard_init_image(&card, nullptr, bytes.size()), 0);
    EXPECT_EQ(card.image, nullptr);
    ASSERT_EQ(ps2_mcard_init_image(&card, bytes.data(), bytes.size()), 1);
    EXPECT_EQ(card.dirty, 0);
    EXPECT_EQ(0, std::memcmp(card.image, bytes.data(), bytes.size()));
    ASSERT_EQ(ps2_mcard_init_blank(&card), 1); // replaces the image
    EXPECT_TRUE(all_ff(card.image, PS2_MCARD_IMAGE_BYTES));
    ps2_mcard_free(&card);
    EXPECT_EQ(card.image, nullptr);
    // Freeing twice is allowed, because the first call sets image to null. The fixtures rely on
    // this when a test has already freed its card.
    ps2_mcard_free(&card);
}
