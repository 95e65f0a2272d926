// VU1 runner: images found by code equality, the lookup cache, program
// starts and ends, stop reasons, XGKICK into an output callback, and the
// fixed-point conversions.
#include "runtime/ps2_gs.h"
#include "runtime/vu1_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// These tests drive the VU1 runner through its public calls and compare the registers, counters
// and memory it leaves behind. A fixture builds a lookup table from rows of the test images,
// uploads their code into micro memory and asks for a lookup or a program start. The kick tests
// add a recording output callback over numbered data memory, so the words that arrive show which
// addresses were read. The conversion tests at the end need no machine state and compare raw bit
// patterns.
extern "C" const Ps2VuImage test_vu1_images[9];

namespace {

// The enumerators index test_vu1_images directly, so their order has to follow the order of the
// rows in that array, nine of each.
enum Row { kShort, kLong, kTwin, kOther, kEdge, kLoop, kKick, kDiv, kStops };

// Owns the machine, its table and its GS. The runner is given raw pointers to the last two, so the
// fixture has to stay where it was built while they are in use.
struct Vu {
    std::unique_ptr<Ps2Vu> v = std::make_unique<Ps2Vu>();
    std::vector<Ps2VuImage> table;
    Ps2Gs gs{};

    Vu() : Vu(std::initializer_list<Row>{}) {}
    explicit Vu(std::initializer_list<Row> rows) {
        for (Row r : rows)
            table.push_back(test_vu1_images[r]);
        // The table is read in place after this call: a test below clears a row's fn later and
        // expects the lookup to notice. Replacing the vector's contents calls for another init.
        ps2_vu1_init(v.get(), &gs, table.data(), table.size());
    }
    // Puts a row's code where it belongs, as the game's upload would.
    void upload(Row r, uint32_t bytes = 0) {
        // A byte count of 0 copies the whole image. A smaller count leaves the tail as zeros, yet
        // the full rounded-up number of instructions is still uploaded, which gives a near match
        // that differs at its end.
        const Ps2VuImage& img = test_vu1_images[r];
        std::vector<uint64_t> words((img.size + 7) / 8, 0);
        std::memcpy(words.data(), img.code, bytes ? bytes : img.size);
        ps2_vu1_mpg(v.get(), img.micro_addr / 8, words.data(), static_cast<uint32_t>(words.size()));
    }
    const char* found() {
        const Ps2VuImage* img = ps2_vu1_find(v.get());
        return img ? img->name : "none";
    }
};

TEST(Vu1Find, LongestMatchWinsThenTheEarlierRow) {
    // The first two cases share one table, so the upload alone decides between short and long.
    // Twin matches the same bytes as short and wins when its row comes first. In the fourth and
    // fifth cases two images are in memory together: equal candidates go by row order, but long
    // beats other from a later row.
    struct Case {
        std::vector<Row> rows;
        std::vector<Row> uploads;
        const char* want;
    } cases[] = {
        {{kShort, kLong, kTwin, kOther}, {kShort}, "short"},
        {{kShort, kLong, kTwin, kOther}, {kLong}, "long"},
        {{kTwin, kShort}, {kShort}, "twin"},
        {{kOther, kShort}, {kShort, kOther}, "other"},
        {{kOther, kLong}, {kLong, kOther}, "long"},
        {{kShort}, {kOther}, "none"},
        {{}, {kShort}, "none"},
    };
    for (const Case& c : cases) {
        Vu vu;
        vu.table.assign(c.rows.size(), {});
        for (size_t k = 0; k < c.rows.size(); ++k)
            vu.table[k] = test_vu1_images[c.rows[k]];
        // The default constructor ran init with an empty table, so the runner has to be told about
        // the rows filled in here.
        ps2_vu1_init(vu.v.get(), &vu.gs, vu.table.data(), vu.table.size());
        for (Row r : c.uploads)
            vu.upload(r);
        EXPECT_STREQ(vu.found(), c.want) << "wanted " << c.want;
    }
}

TEST(Vu1Find, PartialAndOutOfRangeCodeIsRefused) {
    Vu vu({kShort, kEdge});
    // The sixteenth byte stays zero, so the comparison has to reach the very last byte to refuse
    // this code.
    vu.upload(kShort, 15);
    EXPECT_STREQ(vu.found(), "none");
    // The edge row would run past the end of micro memory, even with its bytes
    // at the end and the wrapped rest at the start.
    std::memcpy(vu.v->micro_mem + 0x3FF8, test_vu1_images[kEdge].code, 8);
    uint64_t rest;
    std::memcpy(&rest, test_vu1_images[kEdge].code + 8, 8);
    // Besides placing the second half, this upload drops the "none" cached by the lookup above.
    // The direct write to micro_mem does not, and without the upload the next check would only see
    // the old answer.
    ps2_vu1_mpg(vu.v.get(), 0, &rest, 1);
    EXPECT_STREQ(vu.found(), "none");
    // Rows that cannot run are never chosen.
    Vu hollow({kShort});
    hollow.table[0].fn = nullptr;
    hollow.upload(kShort);
    EXPECT_STREQ(hollow.found(), "none");
}

TEST(Vu1Find, UploadsInvalidateTheCache) {
    Vu vu({kShort, kLong});
    vu.upload(kShort);
    ASSERT_STREQ(vu.found(), "short");
    // Without an upload the cached answer stands, whatever memory holds.
    vu.v->micro_mem[0] ^= 0xFF;
    EXPECT_STREQ(vu.found(), "short");
    // One changed instruction: looked up again, nothing matches, the start is skipped.
    uint64_t other = 0x1234;
    // Index 1 is the second instruction, at byte 8. The value matters only in being different from
    // the image.
    ps2_vu1_mpg(vu.v.get(), 1, &other, 1);
    vu.v->cyc = 77;
    // A return of 0 means that no program was entered: runs stays at 0, and cyc keeps its 77
    // because the charge for a program's end is not made either.
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0), 0);
    EXPECT_EQ(vu.v->stops[PS2_VUU_NO_IMAGE], 1u);
    EXPECT_EQ(vu.v->runs, 0u);
    EXPECT_EQ(vu.v->cyc, 77u);
    // The cached null answer holds until the next upload.
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0), 0);
    EXPECT_EQ(vu.v->stops[PS2_VUU_NO_IMAGE], 2u);
    vu.upload(kLong);
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0), 1);
    EXPECT_EQ(vu.v->vi[14], 1);
}

TEST(Vu1Mpg, WrapsInsideMicroMemory) {
    Vu vu;
    const uint64_t code[2] = {0x1111111122222222ull, 0x3333333344444444ull};
    // 0x7FF is the last instruction slot, at byte 0x7FF * 8 = 0x3FF8, so the second instruction
    // lands at byte 0. The counter goes up by one per upload call, not per instruction.
    ps2_vu1_mpg(vu.v.get(), 0x7FF, code, 2);
    uint64_t at_end, at_zero;
    std::memcpy(&at_end, vu.v->micro_mem + 0x3FF8, 8);
    std::memcpy(&at_zero, vu.v->micro_mem, 8);
    EXPECT_EQ(at_end, code[0]);
    EXPECT_EQ(at_zero, code[1]);
    EXPECT_EQ(vu.v->mpg_count, 1u);
}

TEST(Vu1Start, EntersAtTheAlignedAddressAndChargesTheEnd) {
    Vu vu({kShort});
    vu.upload(kShort);
    // The argument is 0x400B. Wrapping to 16 KiB gives 0x00B, and clearing the low three bits
    // gives 0x008, the start of an instruction.
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0x4008 | 3), 1);
    EXPECT_EQ(vu.v->vi[15], 0x008);
    EXPECT_EQ(vu.v->tpc, 0x010u);
    EXPECT_EQ(vu.v->cyc, 1u + 64u);
    EXPECT_EQ(vu.v->runs, 1u);
    // The budget is untouched after this short run, unlike in the loop test below, where the
    // passes use it up.
    EXPECT_EQ(vu.v->left, PS2_VU1_DEFAULT_BUDGET);
    // An entry the image does not have.
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0x0C0), 1);
    EXPECT_EQ(vu.v->stops[PS2_VUU_PC], 1u);
    EXPECT_EQ(vu.v->stop_pc, 0x0C0u);
    EXPECT_EQ(vu.v->tpc, 0x0C0u);
}

TEST(Vu1Start, RunawayBudget) {
    Vu vu({kLoop});
    vu.upload(kLoop);
    // With a budget of 5 the loop gets through five passes, counted in vi[1], and stops at 0x208
    // with nothing left. The second start continues from the kept register, so 5 becomes 10.
    vu.v->budget = 5;
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0x200), 1);
    EXPECT_EQ(vu.v->vi[1], 5);
    EXPECT_EQ(vu.v->stops[PS2_VUU_RUNAWAY], 1u);
    EXPECT_EQ(vu.v->tpc, 0x208u);
    EXPECT_EQ(vu.v->left, 0u);
    // Each start gets the whole budget again.
    EXPECT_EQ(ps2_vu1_start(vu.v.get(), 0x200), 1);
    EXPECT_EQ(vu.v->vi[1], 10);
    EXPECT_EQ(vu.v->stops[PS2_VUU_RUNAWAY], 2u);
}

TEST(Vu1Start, StopReasonsAreCountedApart) {
    Vu vu({kStops});
    vu.upload(kStops);
    ps2_vu1_start(vu.v.get(), 0x500);
    ps2_vu1_start(vu.v.get(), 0x508);
    EXPECT_EQ(vu.v->tpc, 0x518u);
    // The entry at 0x508 runs once with this bit clear and once with it set, to show that the bit
    // decides whether the stop is taken. That is why four runs give three counted stops.
    vu.v->fbrst = 1u << 10;
    ps2_vu1_start(vu.v.get(), 0x508);
    ps2_vu1_start(vu.v.get(), 0x510);
    EXPECT_EQ(vu.v->stops[PS2_VUU_INSN], 1u);
    EXPECT_EQ(vu.v->stops[PS2_VUU_DEBUG], 1u);
    EXPECT_EQ(vu.v->stops[PS2_VUU_PC], 1u);
    EXPECT_EQ(vu.v->stop_pc, 0x510u);
    Ps2Vu1Stats s;
    ps2_vu1_stats(vu.v.get(), &s);
    EXPECT_EQ(s.images, 1u);
    EXPECT_EQ(s.runs, 4u);
    EXPECT_EQ(s.stops[PS2_VUU_INSN] + s.stops[PS2_VUU_DEBUG] + s.stops[PS2_VUU_PC], 3u);
}

TEST(Vu1Start, PendingResultsBecomeCurrentAtTheEnd) {
    Vu vu({kDiv});
    vu.upload(kDiv);
    vu.v->vf[1][0] = 0x40C00000; // 6
    vu.v->vf[2][0] = 0x40000000; // 2
    // An old quotient of 1.0 is planted so that the check on q fails if the pending 3.0 is not
    // taken over at the end.
    vu.v->q = 0x3F800000;
    vu.v->cyc = 100;
    ps2_vu1_start(vu.v.get(), 0x400);
    EXPECT_EQ(vu.v->q, 0x40400000u); // 3
    EXPECT_EQ(vu.v->q_pending, 0u);
    // The divider was ready at 100 + 7; the end adds 64.
    EXPECT_EQ(vu.v->cyc, 107u + 64u);
    EXPECT_EQ(vu.v->clip, 0x15u);
    EXPECT_EQ(vu.v->clip_count, 0u);
}

// ---- XGKICK ----

// Takes at most `take` qwords a call and ends the packet after `packet` qwords.
struct Recorder {
    uint64_t packet = 5;
    uint64_t take = ~0ull;
    std::vector<uint32_t> first_words; // word 0 of each qword offered and taken
    uint64_t calls = 0;

    static uint64_t out(void* user, const uint64_t* q, uint64_t count, int* done) {
        auto* r = static_cast<Recorder*>(user);
        r->calls += 1;
        // The third term is what the packet still lacks. It cannot wrap below zero, because no
        // call stores more than that remainder.
        uint64_t n = std::min({count, r->take, r->packet - r->first_words.size()});
        for (uint64_t k = 0; k < n; ++k)
            r->first_words.push_back(static_cast<uint32_t>(q[2 * k]));
        *done = r->first_words.size() == r->packet;
        return n;
    }
};

// Word 0 of each data qword holds that qword's own index, so first_words reads as a list of
// addresses. The constructor uploads no code; a test that starts a program has to do so itself.
struct Kick : Vu {
    Recorder rec;
    Kick() : Vu({kKick}) {
        for (uint32_t k = 0; k < 1024; ++k)
            std::memcpy(v->data_mem + 16 * k, &k, 4);
        v->gif_out_fn = Recorder::out;
        v->gif_out_user = &rec;
    }
};

TEST(Vu1Kick, WrapsAtTheEndOfDataMemory) {
    Kick k;
    // 0x7FE wraps to qword 0x3FE. Two qwords remain before the end of data memory and three follow
    // from address 0, hence two calls for one packet of five.
    ps2_vu_xgkick(k.v.get(), 0x3FE | 0x400);
    EXPECT_EQ(k.rec.first_words, (std::vector<uint32_t>{0x3FE, 0x3FF, 0, 1, 2}));
    EXPECT_EQ(k.rec.calls, 2u);
    EXPECT_EQ(k.v->kicks, 1u);
    EXPECT_EQ(k.v->kick_qwords, 5u);
    EXPECT_EQ(k.v->stops[PS2_VUU_KICK_OVERRUN], 0u);
}

TEST(Vu1Kick, ShortTakesAreOfferedAgain) {
    Kick k;
    // Five qwords at two a call arrive as 2, 2 and 1.
    k.rec.take = 2;
    ps2_vu_xgkick(k.v.get(), 10);
    EXPECT_EQ(k.rec.first_words, (std::vector<uint32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(k.rec.calls, 3u);
    EXPECT_EQ(k.v->kick_qwords, 5u);
}

TEST(Vu1Kick, FromACompiledProgram) {
    Kick k;
    k.upload(kKick);
    k.v->vi[1] = 0x20;
    ASSERT_EQ(ps2_vu1_start(k.v.get(), 0x300), 1);
    EXPECT_EQ(k.rec.first_words, (std::vector<uint32_t>{0x20, 0x21, 0x22, 0x23, 0x24}));
}

TEST(Vu1Kick, PacketsThatNeverEndAreCutOff) {
    Kick k;
    // The packet is longer than data memory, so the kick stops after one full turn of 1024 qwords.
    // From 7 it sends 7 to 1023, then 0 to 6, which makes 6 the last word.
    k.rec.packet = 5000;
    ps2_vu_xgkick(k.v.get(), 7);
    EXPECT_EQ(k.v->kick_qwords, 1024u);
    EXPECT_EQ(k.rec.first_words.size(), 1024u);
    EXPECT_EQ(k.rec.first_words.back(), 6u);
    EXPECT_EQ(k.v->stops[PS2_VUU_KICK_OVERRUN], 1u);
    // A receiver that takes nothing ends the kick at once.
    Kick stuck;
    stuck.rec.take = 0;
    ps2_vu_xgkick(stuck.v.get(), 0);
    EXPECT_EQ(stuck.rec.calls, 1u);
    EXPECT_EQ(stuck.v->stops[PS2_VUU_KICK_OVERRUN], 1u);
    // Without a GS nothing goes anywhere.
    Kick nowhere;
    nowhere.v->gs = nullptr;
    ps2_vu_xgkick(nowhere.v.get(), 0);
    EXPECT_EQ(nowhere.rec.calls, 0u);
    EXPECT_EQ(nowhere.v->kicks, 1u);
}

// ---- Conversions ----

TEST(Vu1Convert, FloatToFixed) {
    // The wanted values are raw 32-bit patterns, with negatives in two's complement. With 4
    // fraction bits 1.5 becomes 1.5 * 16 = 24, and with 15 bits 0.5 becomes 0x4000.
    struct {
        uint32_t bits;
        int frac;
        uint32_t want;
    } cases[] = {
        {0x3FC00000, 4, 24},           // 1.5
        {0xBFC00000, 4, 0u - 24},      // -1.5
        {0x4F32D05E, 0, 0x7FFFFFFF},   // 3e9 saturates
        {0xCF32D05E, 0, 0x80000000},   // -3e9
        {0x3FC00000, 0, 1},            // truncated toward zero
        {0xBFC00000, 0, 0xFFFFFFFF},   // -1
        {0x3F000000, 0, 0},            // 0.5
        {0x3F000000, 15, 0x4000},
        {0x00400000, 15, 0},           // exponent 0
        {0x4EFFFFFF, 0, 0x7FFFFF80},   // largest below 2^31
        {0x3D800000, 12, 256},         // 1/16
    };
    for (const auto& c : cases)
        EXPECT_EQ(ps2f_ftoi(c.bits, c.frac), c.want) << std::hex << c.bits << " frac " << c.frac;
}

TEST(Vu1Convert, FixedToFloat) {
    // A single holds 24 significant bits, so 0x7FFFFFFF loses its low seven and becomes
    // 0x7FFFFF80, or 0x4EFFFFFF as a float; rounding would give 0x4F000000. The value 1 with 15
    // fraction bits is 2^-15.
    struct {
        uint32_t value;
        int frac;
        uint32_t want;
    } cases[] = {
        {0u - 24, 4, 0xBFC00000},
        {24, 4, 0x3FC00000},
        {0x7FFFFFFF, 0, 0x4EFFFFFF}, // truncated, not rounded up
        {0x80000000, 0, 0xCF000000}, // -2^31
        {0, 12, 0},
        {1, 0, 0x3F800000},
        {1, 15, 0x38000000},
        {0x4000, 15, 0x3F000000},
        {0xFFFFFFFF, 0, 0xBF800000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ps2f_itof(c.value, c.frac), c.want) << std::hex << c.value << " frac " << c.frac;
}

} // namespace
