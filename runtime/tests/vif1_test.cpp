// VIF1 command streams: every command with its data sizes, UNPACK formats
// and addressing, MPG into micro memory, program starts with the double
// buffer, DIRECT to a recording GIF callback, the registers, and the bulk
// qword paths agreeing with the word-by-word decoder.
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

// The table is defined elsewhere with C linkage; its length must agree with the count of 9 given
// to ps2_vu1_init.
extern "C" const Ps2VuImage test_vu1_images[9];

namespace {

using Words = std::vector<uint32_t>;
using Qword = std::array<uint32_t, 4>;

// Written over all of data memory before each test, so a word that UNPACK leaves alone can be told
// from one it wrote as zero.
constexpr uint32_t kFill = 0xEEEEEEEE;

// The command sits in bits 24 to 31, NUM in 16 to 23 and IMMEDIATE in the low half. For example,
// vif(0x6C, 2, 0x10) is 0x6C020010. NUM is cut to eight bits, so 256 is encoded as 0.
uint32_t vif(uint32_t cmd, uint32_t num = 0, uint32_t imm = 0) { return cmd << 24 | (num & 0xFF) << 16 | (imm & 0xFFFF); }

// vn is the number of components less one, and vl picks 32, 16, 8 or 5 bits for 0 to 3. So vn 2
// with vl 1 is V3-16, command 0x69. usn and flg share the immediate with the address as bits 14
// and 15.
uint32_t unpack(uint32_t vn, uint32_t vl, uint32_t num, uint32_t addr, bool usn = false, bool flg = false,
                bool masked = false) {
    const uint32_t cmd = 0x60 | (masked ? 0x10 : 0) | vn << 2 | vl;
    return vif(cmd, num, addr | (usn ? 0x4000 : 0) | (flg ? 0x8000 : 0));
}

// The code of a test image as MPG data words.
Words code_words(const Ps2VuImage& img) {
    Words w(img.size / 4);
    std::memcpy(w.data(), img.code, img.size);
    return w;
}

// Stands in for the GIF: it accepts all qwords offered and keeps a copy of each, and counts the
// calls so that a test can tell one bulk transfer from several small ones.
struct Gif {
    std::vector<Qword> got;
    uint64_t calls = 0;
    static uint64_t out(void* user, const uint64_t* q, uint64_t count, int* done) {
        auto* g = static_cast<Gif*>(user);
        g->calls += 1;
        // The source is counted in 64-bit units, so qword k starts at q + 2 * k.
        for (uint64_t k = 0; k < count; ++k) {
            Qword x;
            std::memcpy(x.data(), q + 2 * k, 16);
            g->got.push_back(x);
        }
        *done = 0;
        return count;
    }
};

// One VIF1 with its VU1, wired to the recording GIF. The three feeding methods push the same kind
// of stream in different portions, and decoder state carries over from call to call. The object
// must stay where it is, because f holds the address of gif.
struct Vif {
    std::unique_ptr<Ps2Vu> vu = std::make_unique<Ps2Vu>();
    Ps2Vif1 f{};
    Ps2Gs gs{};
    Gif gif;

    Vif() {
        ps2_vu1_init(vu.get(), &gs, test_vu1_images, 9);
        ps2_vif1_init(&f, vu.get(), &gs);
        f.gif_out_fn = Gif::out;
        f.gif_out_user = &gif;
        for (uint32_t k = 0; k < PS2_VU_MEM_BYTES / 4; ++k)
            std::memcpy(vu->data_mem + 4 * k, &kFill, 4);
    }
    void words(const Words& w) { ps2_vif1_words(&f, w.data(), w.size()); }
    // As DMA without the pipe feeds it: four words at a time.
    void by_qword(Words w) {
        // The stream is padded with zero words to a whole qword. A zero word decodes as NOP, so
        // the padding changes the command and word counts but nothing else.
        w.resize((w.size() + 3) / 4 * 4, 0);
        for (size_t k = 0; k < w.size(); k += 4)
            ps2_vif1_words(&f, w.data() + k, 4);
    }
    // As the VIF worker feeds it: whole records of qwords.
    void qwords(Words w, size_t per_call) {
        w.resize((w.size() + 3) / 4 * 4, 0);
        const size_t n = w.size() / 4;
        // The last call is shortened to the qwords that remain, so per_call need not divide the
        // stream evenly.
        for (size_t k = 0; k < n; k += per_call)
            ps2_vif1_qwords(&f, w.data() + 4 * k, std::min(per_call, n - k));
    }
    uint32_t reg(uint32_t offset) {
        // The start value makes a read that reports success without storing anything show up in
        // the comparison.
        uint32_t v = 0xDEADBEEF;
        EXPECT_EQ(ps2_vif1_reg_read(&f, offset, &v), 1) << std::hex << offset;
        return v;
    }
    Qword q(uint32_t addr) {
        Qword x;
        // Addresses are in qwords and wrap at 1024, the 16 KB of data memory, just as UNPACK's do.
        std::memcpy(x.data(), vu->data_mem + 16 * (addr & 0x3FF), 16);
        return x;
    }
};

// ---- UNPACK ----

TEST(Vif1Unpack, FormatsAsATable) {
    const uint32_t F = kFill;
    struct Case {
        const char* name;
        uint32_t command;
        // The packed size in bits rounded up to whole words: S-8 with three vectors is 24 bits and
        // takes one word, and V2-8 with three is 48 bits and takes two.
        uint32_t data_words;
        Words data;
        std::vector<Qword> want; // from qword 0x10 on
    } cases[] = {
        {"S-32", unpack(0, 0, 2, 0x10), 2, {0x11111111, 0x22222222},
         {{0x11111111, 0x11111111, 0x11111111, 0x11111111}, {0x22222222, 0x22222222, 0x22222222, 0x22222222}}},
        {"S-16 signed", unpack(0, 1, 2, 0x10), 1, {0x80017FFF},
         {{0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF}, {0xFFFF8001, 0xFFFF8001, 0xFFFF8001, 0xFFFF8001}}},
        {"S-16 unsigned", unpack(0, 1, 2, 0x10, true), 1, {0x80017FFF},
         {{0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF}, {0x8001, 0x8001, 0x8001, 0x8001}}},
        {"S-8 signed", unpack(0, 2, 3, 0x10), 1, {0x00FF7F80},
         {{0xFFFFFF80, 0xFFFFFF80, 0xFFFFFF80, 0xFFFFFF80}, {0x7F, 0x7F, 0x7F, 0x7F},
          {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}}},
        {"V2-32", unpack(1, 0, 1, 0x10), 2, {1, 2}, {{1, 2, F, F}}},
        {"V2-16 signed", unpack(1, 1, 2, 0x10), 2, {0xFFFE0003, 0x80007FFF},
         {{3, 0xFFFFFFFE, F, F}, {0x7FFF, 0xFFFF8000, F, F}}},
        {"V2-8 unsigned", unpack(1, 2, 3, 0x10, true), 2, {0x04030201, 0x00000605},
         {{1, 2, F, F}, {3, 4, F, F}, {5, 6, F, F}}},
        {"V3-32", unpack(2, 0, 2, 0x10), 6, {1, 2, 3, 4, 5, 6}, {{1, 2, 3, F}, {4, 5, 6, F}}},
        {"V3-16 unsigned", unpack(2, 1, 2, 0x10, true), 3, {0x00020001, 0x00040003, 0x00060005},
         {{1, 2, 3, F}, {4, 5, 6, F}}},
        {"V3-8 unsigned", unpack(2, 2, 4, 0x10, true), 3, {0x04030201, 0x08070605, 0x0C0B0A09},
         {{1, 2, 3, F}, {4, 5, 6, F}, {7, 8, 9, F}, {10, 11, 12, F}}},
        {"V4-32", unpack(3, 0, 2, 0x10), 8, {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"V4-16 signed", unpack(3, 1, 1, 0x10), 2, {0x00020001, 0xFFFF8000}, {{1, 2, 0xFFFF8000, 0xFFFFFFFF}}},
        {"V4-8 unsigned", unpack(3, 2, 3, 0x10, true), 3, {0x04030201, 0x08070605, 0x0C0B0A09},
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
        {"V4-5 dropped", unpack(3, 3, 2, 0x10), 1, {0x12345678}, {{F, F, F, F}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vif v;
        v.words({c.command});
        // The command is sent alone first, so NUM can be read while all its data is outstanding.
        // The register counts data words here, not vectors: V3-16 with two vectors shows 3.
        EXPECT_EQ(v.reg(PS2_VIF1_NUM), c.data_words);
        EXPECT_EQ(v.reg(PS2_VIF1_STAT) & 1, 1u);
        ASSERT_EQ(c.data.size(), c.data_words);
        Words rest = c.data;
        // If the decoder took one word too many or too few, this MARK would be swallowed as data
        // or the word before it would be run as a command.
        rest.push_back(vif(0x07, 0, 0x1234)); // MARK: read as a command again
        v.words(rest);
        EXPECT_EQ(v.f.mark, 0x1234u);
        EXPECT_EQ(v.reg(PS2_VIF1_NUM), 0u);
        for (size_t k = 0; k < c.want.size(); ++k)
            EXPECT_EQ(v.q(0x10 + static_cast<uint32_t>(k)), c.want[k]) << "qword " << k;
        // The qword after the last expected one must keep the fill, which catches a vector too
        // many. For V4-5 both qwords stay filled, though its data word is still consumed.
        EXPECT_EQ(v.q(0x10 + static_cast<uint32_t>(c.want.size())), (Qword{F, F, F, F}));
        const bool dropped = (c.command >> 24 & 3) == 3;
        EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_V4_5], dropped ? 1u : 0u);
        EXPECT_EQ(v.f.unpacked, dropped ? 0u : c.want.size());
    }
}

TEST(Vif1Unpack, AddressesWrapAndFlgAddsTops) {
    Vif v;
    v.words({unpack(0, 0, 2, 0x3FF), 7, 8});
    EXPECT_EQ(v.q(0x3FF)[0], 7u);
    EXPECT_EQ(v.q(0)[3], 8u);
    // tops = base after OFFSET.
    v.words({vif(0x03, 0, 0x200), vif(0x02, 0, 0x40), unpack(0, 0, 1, 0x250, false, true), 9});
    EXPECT_EQ(v.f.tops, 0x200u);
    // With FLG set the address is relative to tops: 0x250 + 0x200 = 0x450, which wraps to 0x050.
    // The address without tops must stay untouched.
    EXPECT_EQ(v.q(0x050)[0], 9u);
    EXPECT_EQ(v.q(0x250)[0], kFill);
    // NUM 0 is 256 vectors.
    v.words({unpack(0, 0, 0, 0)});
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 256u);
}

TEST(Vif1Unpack, MaskModeAndCycleAreCountedAndIgnored) {
    Vif v;
    // STMASK takes its mask from the next word. The vectors below are written in full despite the
    // mask, and each UNPACK trips exactly one of the three counters, which is why the mode is set
    // back to 0 before the cycle case.
    v.words({vif(0x20), 0xFFFFFFFF});              // STMASK
    v.words({unpack(3, 0, 1, 0, false, false, true), 1, 2, 3, 4});
    v.words({vif(0x05, 0, 1), unpack(3, 0, 1, 1), 5, 6, 7, 8}); // STMOD 1
    v.words({vif(0x05, 0, 0), vif(0x01, 0, 0x0201), unpack(3, 0, 1, 2), 9, 10, 11, 12}); // CL 1, WL 2
    EXPECT_EQ(v.f.mask, 0xFFFFFFFFu);
    EXPECT_EQ(v.q(0), (Qword{1, 2, 3, 4}));
    EXPECT_EQ(v.q(1), (Qword{5, 6, 7, 8}));
    EXPECT_EQ(v.q(2), (Qword{9, 10, 11, 12}));
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_MASK], 1u);
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_MODE], 1u);
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_CYCLE], 1u);
}

TEST(Vif1Unpack, ResetInTheMiddleReadsTheNextWordAsACommand) {
    Vif v;
    v.words({vif(0x01, 0, 0x0404), vif(0x03, 0, 0x30), unpack(3, 0, 2, 0), 1, 2, 3});
    // Two V4-32 vectors need eight words and three have arrived, so five are outstanding when the
    // reset comes.
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 5u);
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_FBRST, 1), 1);
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 0u);
    EXPECT_EQ(v.reg(PS2_VIF1_CODE), 0u);
    v.words({vif(0x07, 0, 0x55)});
    EXPECT_EQ(v.f.mark, 0x55u);
    // Registers stay.
    EXPECT_EQ(v.reg(PS2_VIF1_CYCLE), 0x0404u);
    EXPECT_EQ(v.reg(PS2_VIF1_BASE), 0x30u);
    // The other FBRST bits are accepted as writes but only counted as unsupported, once per write.
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_FBRST, 2), 1);
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_FBRST, 4), 1);
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_FBRST], 2u);
}

// ---- MPG and program starts ----

TEST(Vif1Mpg, UploadsWrapAndSizes) {
    Vif v;
    // The MPG address counts 8-byte instructions, so 0x7FF is byte 0x3FF8, the last slot of micro
    // memory. The second instruction wraps to byte 0.
    v.words({vif(0x4A, 2, 0x7FF), 0x11, 0x12, 0x21, 0x22});
    uint32_t at_end[2], at_zero[2];
    std::memcpy(at_end, v.vu->micro_mem + 0x3FF8, 8);
    std::memcpy(at_zero, v.vu->micro_mem, 8);
    EXPECT_EQ(at_end[0], 0x11u);
    EXPECT_EQ(at_end[1], 0x12u);
    EXPECT_EQ(at_zero[0], 0x21u);
    EXPECT_EQ(at_zero[1], 0x22u);
    EXPECT_EQ(v.f.mpg, 2u);
    EXPECT_EQ(v.vu->mpg_count, 2u);
    // NUM 0: 256 instructions.
    v.words({vif(0x4A, 0, 0)});
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 512u);
}

TEST(Vif1Start, MscalMscalfMscntRunTheUploadedImage) {
    Vif v;
    const Ps2VuImage& img = test_vu1_images[0]; // "short" at 0: entries 0 and 8
    // NUM 2 must match the image's code, two instructions or four words; otherwise the commands
    // after it would be misread.
    Words s = {vif(0x4A, 2, 0)};
    for (uint32_t w : code_words(img))
        s.push_back(w);
    s.push_back(vif(0x14, 0, 1)); // MSCAL 8
    s.push_back(vif(0x13));       // FLUSHA: the program has ended already
    v.words(s);
    EXPECT_EQ(v.vu->runs, 1u);
    // The image leaves its entry address in vi[15], so this register tells which entry ran: MSCAL
    // 1 is byte 8. Programs run to their end within the start command, and the results can be read
    // straight away.
    EXPECT_EQ(v.vu->vi[15], 8);
    EXPECT_EQ(v.vu->tpc, 0x10u);
    v.words({vif(0x15, 0, 0), vif(0x11)}); // MSCALF 0, FLUSH
    EXPECT_EQ(v.vu->vi[15], 0);
    // MSCNT takes no address and continues at tpc, so tpc is set by hand to the second entry.
    v.vu->tpc = 8;
    v.words({vif(0x17), vif(0x10)}); // MSCNT, FLUSHE
    EXPECT_EQ(v.vu->vi[15], 8);
    EXPECT_EQ(v.f.programs, 3u);
    EXPECT_EQ(v.vu->runs, 3u);
    // An upload that changes the program: the next start finds no image.
    v.words({vif(0x4A, 1, 1), 0, 0, vif(0x14, 0, 0)});
    // f.programs counts start commands, including this one, while runs counts only programs that
    // found an image. The difference shows up under PS2_VUU_NO_IMAGE.
    EXPECT_EQ(v.f.programs, 4u);
    EXPECT_EQ(v.vu->runs, 3u);
    EXPECT_EQ(v.vu->stops[PS2_VUU_NO_IMAGE], 1u);
}

TEST(Vif1Start, DoubleBufferAndItop) {
    Vif v;
    // Each start copies tops to top and ITOPS to itop, then flips the buffer: tops goes from base
    // 0x100 to base plus offset 0x180 and back. STAT bit 7 (0x80) is set while tops points at the
    // second half.
    v.words({vif(0x03, 0, 0x100), vif(0x02, 0, 0x80), vif(0x04, 0, 0x2AB)}); // BASE, OFFSET, ITOP
    EXPECT_EQ(v.reg(PS2_VIF1_TOPS), 0x100u);
    v.words({vif(0x14, 0, 0)});
    EXPECT_EQ(v.vu->top, 0x100u);
    EXPECT_EQ(v.vu->itop, 0x2ABu);
    EXPECT_EQ(v.reg(PS2_VIF1_TOP), 0x100u);
    EXPECT_EQ(v.reg(PS2_VIF1_ITOP), 0x2ABu);
    EXPECT_EQ(v.reg(PS2_VIF1_TOPS), 0x180u);
    EXPECT_EQ(v.reg(PS2_VIF1_STAT), 0x80u);
    // Data for the next program lands in the other half.
    v.words({unpack(0, 0, 1, 0x5, false, true), 42});
    EXPECT_EQ(v.q(0x185)[0], 42u);
    v.words({vif(0x14, 0, 0)});
    EXPECT_EQ(v.vu->top, 0x180u);
    EXPECT_EQ(v.reg(PS2_VIF1_TOPS), 0x100u);
    EXPECT_EQ(v.reg(PS2_VIF1_STAT), 0u);
    // OFFSET starts over from the first half.
    v.words({vif(0x14, 0, 0), vif(0x02, 0, 0x40)});
    EXPECT_EQ(v.reg(PS2_VIF1_TOPS), 0x100u);
    EXPECT_EQ(v.f.dbf, 0u);
    v.words({vif(0x14, 0, 0)});
    // After the restart from 0x100, the next flip uses the new offset: 0x100 + 0x40 = 0x140.
    EXPECT_EQ(v.reg(PS2_VIF1_TOPS), 0x140u);
}

// ---- DIRECT ----

TEST(Vif1Direct, QwordsGoToTheGif) {
    Vif v;
    // Three NOPs put each DIRECT in the last word of its qword, so its data starts on a qword
    // boundary. Both 0x50 and 0x51 reach the same callback and the same count.
    v.words({vif(0x00), vif(0x00), vif(0x00), vif(0x50, 0, 2), 1, 2, 3, 4, 5, 6, 7, 8,
             vif(0x00), vif(0x00), vif(0x00), vif(0x51, 0, 1), 9, 10, 11, 12});
    ASSERT_EQ(v.gif.got.size(), 3u);
    EXPECT_EQ(v.gif.got[0], (Qword{1, 2, 3, 4}));
    EXPECT_EQ(v.gif.got[1], (Qword{5, 6, 7, 8}));
    EXPECT_EQ(v.gif.got[2], (Qword{9, 10, 11, 12}));
    EXPECT_EQ(v.f.direct, 3u);
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_DIRECT_ALIGN], 0u);
    // IMMEDIATE 0 is 65,536 qwords.
    v.words({vif(0x00), vif(0x00), vif(0x00), vif(0x50, 0, 0)});
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 262144u);
}

TEST(Vif1Direct, DataOffTheQwordGridIsCountedAndStillSent) {
    Vif v;
    // With only two NOPs the data begins in the last word of the first qword. Fed four words at a
    // time, the GIF qword is split 1 + 3 over two calls and must be put together before it is
    // sent.
    v.by_qword({vif(0x00), vif(0x00), vif(0x50, 0, 1), 1, 2, 3, 4});
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_DIRECT_ALIGN], 1u);
    ASSERT_EQ(v.gif.got.size(), 1u);
    EXPECT_EQ(v.gif.got[0], (Qword{1, 2, 3, 4}));
}

TEST(Vif1Direct, WithoutADestinationOnlyTheCountGrows) {
    Vif v;
    // Both the callback and the GS are removed, leaving nowhere to send the data. It must still be
    // consumed, so that the next command is found.
    v.f.gif_out_fn = nullptr;
    v.f.gs = nullptr;
    v.qwords({vif(0x00), vif(0x00), vif(0x00), vif(0x50, 0, 2), 1, 2, 3, 4, 5, 6, 7, 8}, 8);
    EXPECT_EQ(v.f.direct, 2u);
    EXPECT_EQ(v.reg(PS2_VIF1_NUM), 0u);
}

// ---- Small commands and registers ----

TEST(Vif1Commands, RegistersAsATable) {
    Vif v;
    // The immediates are wider than their registers on purpose. BASE 0x7FF is cut to ten bits,
    // 0x3FF, OFFSET 0x5FF to 0x1FF, and STMOD 0xE to two bits, 2. No program is started, so TOP
    // and ITOP stay 0.
    v.words({vif(0x01, 0, 0x0804), vif(0x03, 0, 0x7FF), vif(0x02, 0, 0x5FF), vif(0x04, 0, 0xFFFF),
             vif(0x05, 0, 0xE), vif(0x06, 0, 0x8000), vif(0x07, 0, 0xBEEF), vif(0x20), 0xA5A5A5A5,
             vif(0x30), 1, 2, 3, 4, vif(0x31), 5, 6, 7, 8});
    struct {
        uint32_t offset, want;
    } regs[] = {
        {PS2_VIF1_STAT, 0},        {PS2_VIF1_FBRST, 0},       {PS2_VIF1_ERR, 0},
        {PS2_VIF1_MARK, 0xBEEF},   {PS2_VIF1_CYCLE, 0x0804},  {PS2_VIF1_MODE, 2},
        {PS2_VIF1_NUM, 0},         {PS2_VIF1_MASK, 0xA5A5A5A5}, {PS2_VIF1_CODE, vif(0x31)},
        {PS2_VIF1_ITOPS, 0x3FF},   {PS2_VIF1_BASE, 0x3FF},    {PS2_VIF1_OFST, 0x1FF},
        {PS2_VIF1_TOPS, 0x3FF},    {PS2_VIF1_ITOP, 0},        {PS2_VIF1_TOP, 0},
        {0x100, 1}, {0x110, 2}, {0x120, 3}, {0x130, 4}, {0x140, 5}, {0x150, 6}, {0x160, 7}, {0x170, 8},
    };
    for (const auto& r : regs)
        EXPECT_EQ(v.reg(r.offset), r.want) << std::hex << r.offset;
    EXPECT_EQ(v.f.mskpath3, 1u);
    uint32_t out = 77;
    // A gap between registers, two unaligned offsets and two past the last register: each read is
    // refused and must leave the output at 77.
    for (uint32_t bad : {0xF0u, 0x104u, 0x180u, 0x08u, 0x1000u})
        EXPECT_EQ(ps2_vif1_reg_read(&v.f, bad, &out), 0) << std::hex << bad;
    EXPECT_EQ(out, 77u);
    // ERR keeps three bits and MARK sixteen. CYCLE can be set by a command but not through a
    // register write, which returns 0.
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_ERR, 0xFF), 1);
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_MARK, 0x12345), 1);
    EXPECT_EQ(ps2_vif1_reg_write(&v.f, PS2_VIF1_CYCLE, 1), 0);
    EXPECT_EQ(v.reg(PS2_VIF1_ERR), 7u);
    EXPECT_EQ(v.reg(PS2_VIF1_MARK), 0x2345u);
    // Ten commands; the nine data words of STMASK, STROW and STCOL are not counted.
    EXPECT_EQ(v.f.vif_cmds, 10u);
}

TEST(Vif1Commands, InterruptBitAndUnknownCommands) {
    Vif v;
    v.words({0x80000000u});
    EXPECT_EQ(v.f.unsupported[PS2_VIF_UNS_IRQ], 1u);
    EXPECT_EQ(v.f.vif_cmds, 1u);
    EXPECT_EQ(v.reg(PS2_VIF1_CODE), 0x80000000u);
    // An interrupt-bit MARK still runs.
    v.words({vif(0x07, 0, 0x99) | 0x80000000u});
    EXPECT_EQ(v.f.mark, 0x99u);
    // Unknown commands drop the rest of their qword, on both paths.
    for (int path = 0; path < 2; ++path) {
        Vif u;
        // The unknown 0x08 is the second word, so marks 2 and 3 go with it and mark 4, in the next
        // qword, runs. The dropped words count as words but not as commands.
        Words s = {vif(0x07, 0, 1), vif(0x08), vif(0x07, 0, 2), vif(0x07, 0, 3), vif(0x07, 0, 4)};
        if (path == 0)
            u.by_qword(s);
        else
            u.qwords(s, 2);
        EXPECT_EQ(u.f.mark, 4u) << path;
        EXPECT_EQ(u.f.unsupported[PS2_VIF_UNS_COMMAND], 1u);
        EXPECT_EQ(u.f.vif_cmds, 6u); // with the three NOPs that pad the last qword
        EXPECT_EQ(u.f.words, 8u);
    }
}

// ---- Bulk paths ----

TEST(Vif1Qwords, BulkPathsAgreeWithWordByWord) {
    // The stream mixes data that starts on and off the qword grid, an UNPACK that wraps past
    // 0x3FF, and a V3-8 whose 15 bytes fill four words with one byte over. Commands thus begin at
    // varied places inside a qword.
    Words s = {vif(0x01, 0, 0x0404), vif(0x4A, 3, 0x10)};
    for (uint32_t k = 0; k < 6; ++k)
        s.push_back(0x1000 + k);
    s.push_back(unpack(3, 0, 5, 0x20));
    for (uint32_t k = 0; k < 20; ++k)
        s.push_back(0x2000 + k);
    s.push_back(vif(0x00));
    s.push_back(vif(0x00));
    // The two NOPs bring DIRECT to word 31, the last of its qword, so its twelve data words are
    // aligned and can be passed on in bulk.
    s.push_back(vif(0x50, 0, 3));
    for (uint32_t k = 0; k < 12; ++k)
        s.push_back(0x3000 + k);
    s.push_back(unpack(2, 2, 5, 0x30, true));
    for (uint32_t k = 0; k < 4; ++k)
        s.push_back(0x04030201u + 0x04040404u * k);
    s.push_back(unpack(3, 0, 3, 0x3FF, false, false, true));
    for (uint32_t k = 0; k < 12; ++k)
        s.push_back(0x4000 + k);
    s.push_back(vif(0x4A, 1, 0));
    s.push_back(0x5000);
    s.push_back(0x5001);
    s.push_back(vif(0x07, 0, 0x77));

    Vif ref;
    ref.by_qword(s);
    ASSERT_EQ(ref.f.mark, 0x77u);
    // Five, five and three vectors. The reference is checked by itself first, because agreement
    // with a decoder that had lost its place would prove nothing.
    ASSERT_EQ(ref.f.unpacked, 13u);
    // The padded stream is 17 qwords: 1 splits it everywhere, 3 cuts through the middle of
    // transfers, and 64 delivers it in one call.
    for (size_t per_call : {size_t(1), size_t(3), size_t(64)}) {
        SCOPED_TRACE(per_call);
        Vif v;
        v.qwords(s, per_call);
        EXPECT_EQ(std::memcmp(v.vu->data_mem, ref.vu->data_mem, PS2_VU_MEM_BYTES), 0);
        EXPECT_EQ(std::memcmp(v.vu->micro_mem, ref.vu->micro_mem, PS2_VU_MEM_BYTES), 0);
        // The qwords are compared but not the number of calls, which may differ with the way the
        // stream is cut.
        EXPECT_EQ(v.gif.got, ref.gif.got);
        Ps2Vif1Stats a, b;
        ps2_vif1_stats(&v.f, &a);
        ps2_vif1_stats(&ref.f, &b);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        EXPECT_EQ(v.f.words, ref.f.words);
        EXPECT_EQ(v.f.addr, ref.f.addr);
        EXPECT_EQ(v.f.mark, 0x77u);
    }
    EXPECT_EQ(ref.gif.got.size(), 3u);
    EXPECT_EQ(ref.q(0x3FF), (Qword{0x4000, 0x4001, 0x4002, 0x4003}));
    // The third vector from 0x3FF lands at 0x001, after one at 0x000. Its mask bit had no effect
    // on the data.
    EXPECT_EQ(ref.q(0x001), (Qword{0x4008, 0x4009, 0x400A, 0x400B}));
    // Bulk DIRECT hands over all whole qwords at once.
    Vif one;
    one.qwords(s, 64);
    EXPECT_EQ(one.gif.calls, 1u);
}

} // namespace
