/*
 * Checks the VU translator from the bottom up: stall estimates, the C text of single upper and
 * lower operations, whole image functions, and modules split into parts. Small encoders build the
 * instruction words, and image_of lays them out as the bytes of a MicroImage. The stall tests fill
 * an ImageCompiler by hand and run only its estimate, while the image tests go through
 * compile_image and look at both text and statistics. A VuStats adds up over calls, so a test that
 * needs exact counts starts with a fresh one. Much of the text is compared exactly, so a change in
 * the emitted layout must be matched here.
 */
#include "vu1_recompiler/vu_codegen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Words of the few instructions the tests need, from the operand layout.
constexpr uint32_t kNop = 0x000002FF;       // upper nop
// With no destination lanes it emits no code, but it still counts as a move in the mnemonic
// statistics.
constexpr uint32_t kLowerNop = 0x8000033C;  // move.none vf0, vf0
// These flags belong in the upper word. With kI set, the lower word is no instruction but a 32-bit
// immediate.
constexpr uint32_t kE = 1u << 30, kI = 1u << 31, kD = 1u << 28, kT = 1u << 27;
// Nothing is masked here, so an argument that is too large spills into the neighbouring field. In
// dest, x is 8, y is 4, z is 2 and w is 1.
constexpr uint32_t fields(uint32_t dest, uint32_t ft, uint32_t fs, uint32_t fd = 0) {
    return dest << 21 | ft << 16 | fs << 11 | fd << 6;
}
// The arguments follow assembly order, destination first, and are reordered for fields.
constexpr uint32_t add(uint32_t dest, uint32_t fd, uint32_t fs, uint32_t ft) { return fields(dest, ft, fs, fd) | 0x28; }
// The offset counts instructions from the one after the branch: b(-2) at index 1 goes to 1 + 1 - 2
// = 0. The mask keeps a negative offset out of the opcode bits.
constexpr uint32_t b(int32_t imm11) { return 0x40000000 | (uint32_t(imm11) & 0x7FF); }
constexpr uint32_t ibne(uint32_t it, uint32_t is, int32_t imm11) {
    return 0x52000000 | it << 16 | is << 11 | (uint32_t(imm11) & 0x7FF);
}
constexpr uint32_t jr(uint32_t is) { return 0x48000000 | is << 11; }
constexpr uint32_t lq(uint32_t dest, uint32_t ft, uint32_t is, int32_t imm11) {
    return fields(dest, ft, is) | (uint32_t(imm11) & 0x7FF);
}
// The two lane selectors share the place of the dest mask, ftf in its upper two bits and fsf in
// its lower two. Lanes count from x = 0 to w = 3.
constexpr uint32_t div_q(uint32_t fs, uint32_t fsf, uint32_t ft, uint32_t ftf) {
    return 0x800003BC | (ftf << 2 | fsf) << 21 | ft << 16 | fs << 11;
}
// Serves the tests as a well-formed instruction that the translator refuses.
constexpr uint32_t esin(uint32_t fs) { return 0x800007FC | fs << 11; }

// The upper word comes first here, as in a listing, while code bytes and decode_pair take the
// lower word first. Swapping them by mistake still compiles.
struct Pair {
    uint32_t upper, lower;
};

// Writes the lower word before the upper, both little-endian. The micro address is in bytes, and
// the fixed last field shows up as the "found at" address in the emitted comment.
MicroImage image_of(const std::vector<Pair>& pairs, uint32_t micro = 0, std::string name = "img") {
    MicroImage m{name, micro, {}, 0x00123450};
    for (const Pair& p : pairs)
        for (uint32_t w : {p.lower, p.upper})
            for (int k = 0; k < 4; ++k)
                m.code.push_back(uint8_t(w >> (8 * k)));
    return m;
}

// Returns the cycles charged to each instruction, 1 plus its stalls. The pairs must be decoded
// into insns before the estimate runs. Since stats is local, the reported stall total covers this
// call alone.
std::vector<uint32_t> costs_of(const std::vector<Pair>& pairs, uint64_t* stalls = nullptr, uint32_t micro = 0) {
    MicroImage m = image_of(pairs, micro);
    VuStats stats;
    ImageCompiler c{m, stats, {}, {}, {}};
    for (const Pair& p : pairs)
        c.insns.push_back(decode_pair(p.lower, p.upper));
    c.estimate_stalls();
    if (stalls)
        *stalls = stats.estimated_stall_cycles;
    return c.costs;
}

using Costs = std::vector<uint32_t>;

TEST(VuStalls, ScoreboardOfVectorResults) {
    // A vector result can be read four cycles after its producer issues. A reader directly behind
    // waits 3 cycles and costs 4; one idle pair in between brings that down to 3.
    const Pair producer{add(15, 1, 2, 3), kLowerNop}, reader{add(15, 4, 1, 1), kLowerNop}, idle{kNop, kLowerNop};
    uint64_t stalls = 0;
    EXPECT_EQ(costs_of({producer, reader}, &stalls), (Costs{1, 4}));
    EXPECT_EQ(stalls, 3u);
    EXPECT_EQ(costs_of({producer, idle, reader}), (Costs{1, 1, 3}));
    // Only the lanes written delay a reader.
    EXPECT_EQ(costs_of({{add(8, 1, 2, 3), kLowerNop}, {add(4, 4, 1, 1), kLowerNop}}), (Costs{1, 1}));
    // vf0 is never waited for.
    EXPECT_EQ(costs_of({{add(15, 0, 2, 3), kLowerNop}, {add(15, 4, 0, 0), kLowerNop}}), (Costs{1, 1}));
    // A lower load counts as a producer.
    EXPECT_EQ(costs_of({{kNop, lq(15, 5, 0, 0)}, {add(15, 4, 5, 0), kLowerNop}}), (Costs{1, 4}));
    // The same variable is passed again to show that it is overwritten with 0, not added to.
    EXPECT_EQ(costs_of({idle, idle, idle}, &stalls), (Costs{1, 1, 1}));
    EXPECT_EQ(stalls, 0u);
}

TEST(VuStalls, BlockLeadersForgetTheScoreboard) {
    const Pair producer{add(15, 1, 2, 3), kLowerNop}, reader{add(15, 4, 1, 1), kLowerNop}, idle{kNop, kLowerNop};
    // Two after a branch a new block begins, taken or not.
    EXPECT_EQ(costs_of({{add(15, 1, 2, 3), b(5)}, idle, reader}), (Costs{1, 1, 1}));
    // The same sequence without the branch: the reader now waits, so the cost of 1 above comes
    // from the block boundary.
    EXPECT_EQ(costs_of({{add(15, 1, 2, 3), kLowerNop}, idle, reader}), (Costs{1, 1, 3}));
    // A target inside the image is a leader; outside it, or through a register, it is not.
    EXPECT_EQ(costs_of({{kNop, b(0)}, producer, reader}), (Costs{1, 1, 1}));  // leaders 1 (target) and 2
    EXPECT_EQ(costs_of({producer, {kNop, b(-2)}, idle, idle, reader}), (Costs{1, 1, 1, 1, 1}));
    // The branch at index 2 goes to 2 + 1 - 2 = 1. That makes the reader a leader, and its wait of
    // 3 cycles is forgotten.
    EXPECT_EQ(costs_of({producer, reader, {kNop, b(-2)}}), (Costs{1, 1, 1}));  // target: the reader
    // Here the target is 2 + 1 - 4 = -1, so no leader is added and the reader pays in full.
    EXPECT_EQ(costs_of({producer, reader, {kNop, b(-4)}}), (Costs{1, 4, 1}));  // target below the image
    // The jump at index 0 makes index 2 a leader because of its position, not its target. Producer
    // and reader then share a block, so the wait counts.
    EXPECT_EQ(costs_of({{kNop, jr(1)}, idle, producer, reader}), (Costs{1, 1, 1, 4}));
    // The E bit ends a block two later as well.
    EXPECT_EQ(costs_of({{add(15, 1, 2, 3) | kE, kLowerNop}, idle, reader}), (Costs{1, 1, 1}));
}

TEST(VuStalls, DivReadsOnlyWhatFits) {
    const Pair load{kNop, lq(15, 4, 0, 0)};
    // The upper op reads two registers: the div's ft is not recorded.
    EXPECT_EQ(costs_of({load, {add(15, 5, 1, 2), div_q(6, 0, 4, 0)}}), (Costs{1, 1}));
    // With a nop above it, both div operands are recorded, and the wait for the loaded vf4 shows
    // as 1 + 3.
    EXPECT_EQ(costs_of({load, {kNop, div_q(6, 0, 4, 0)}}), (Costs{1, 4}));
}

TEST(VuTranslate, LowerFragments) {
    // The image needs no code, since the fragments depend only on its address and the position
    // passed in. The link value at position 3 is the address two instructions on, in units of 8
    // bytes: (0x100 + 3 * 8 + 16) / 8 = 0x25.
    const MicroImage m = image_of({}, 0x100);
    // The position is an instruction index, not a byte offset.
    struct Row {
        uint32_t lower, upper;
        size_t position;
        std::string text;
    };
    // Some orders inside the fragments matter. The register jump saves its target in jt before the
    // link is written, so using one register for both still jumps to the old value. The lane
    // rotation gathers all four lanes before storing, so source and destination may be the same.
    // The 15-bit immediate takes its top four bits from the dest field: 0xF << 11 | 0x7FF =
    // 0x7fff. A refused operation such as esin yields no text here; the stop comes from the image
    // function.
    const Row rows[] = {
        {0x80000032 | 2u << 16 | 3u << 11 | 0x1Fu << 6, kNop, 0,
         "    ps2_vu_vi_put(v, 2, (uint32_t)v->vi[3] + (uint32_t)-1);\n"},
        {lq(15, 4, 1, -1), kNop, 0, "    ps2_vu_lq(v, 0xfu, 4, (uint32_t)v->vi[1] + (uint32_t)-1);\n"},
        {0x10000000 | 0xFu << 21 | 1u << 16 | 0x7FF, kNop, 0, "    ps2_vu_vi_put(v, 1, (uint32_t)v->vi[0] + 0x7fffu);\n"},
        {0x42000000 | 5u << 16, kNop, 3, "    ctl = 1;\n    ps2_vu_vi_put(v, 5, 0x25u);\n"},
        {0x4A000000 | 5u << 16 | 6u << 11, kNop, 3,
         "    ctl = 1;\n    jt = (uint32_t)v->vi[6] * 8u;\n    ps2_vu_vi_put(v, 5, 0x25u);\n"},
        {0x3F800000, kNop | kI, 0, "    v->i = 0x3f800000u;\n"},
        {0x00000001, kNop | kI, 0, "    v->i = 0x00000001u;\n"},
        {kLowerNop, kNop, 0, ""},
        {0x8000033C | 0xFu << 21 | 2u << 11, kNop, 0, ""},  // move to vf0
        {0x8000033D | 0xFu << 21 | 7u << 16 | 2u << 11, kNop, 0,
         "    { uint32_t m[4] = {ps2_vu_vf(v, 2, 1), ps2_vu_vf(v, 2, 2), ps2_vu_vf(v, 2, 3), ps2_vu_vf(v, 2, 0)}; "
         "ps2_vu_put(v, 7, 0xfu, m); }\n"},
        {div_q(1, 2, 3, 1), kNop, 0,
         "    { uint32_t fl = 0; ps2_vu_q_start(v, ps2f_div(ps2_vu_vf(v, 1, 2), ps2_vu_vf(v, 3, 1), &fl), 7u); }\n"},
        {0x800003BF, kNop, 0, "    ps2_vu_waitq(v);\n"},
        {0x800006FC | 9u << 11, kNop, 0, "    ps2_vu_xgkick(v, v->vi[9]);\n"},
        {esin(3), kNop, 0, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(emit_lower(m, r.lower, r.upper, decode_pair(r.lower, r.upper).lower_op, r.position), r.text)
            << std::hex << r.lower;
}

// An upper operation is emitted in two halves so that the lower one can run between them and still
// read the registers from before the upper result. The compute half leaves its result in u or cf,
// and the writeback half stores it.
TEST(VuTranslate, UpperFragments) {
    struct Row {
        uint32_t upper;
        std::string compute, writeback;
    };
    // The numbers passed to ps2_vu_arith are operation, fs, ft and operand selector, and must
    // agree with the runtime header. An empty dest mask drops both halves, as nothing would be
    // stored.
    const Row rows[] = {
        {add(15, 1, 2, 3), "    ps2_vu_arith(v, u, 0, 2, 3, 4);\n", "    ps2_vu_put(v, 1, 0xfu, u);\n"},
        {fields(0, 3, 2, 1) | 0x2A, "", ""},                                          // mul with dest 0
        {fields(15, 3, 2) | 0x2BC, "    ps2_vu_arith(v, u, 0, 2, 3, 4);\n", "    ps2_vu_acc_put(v, 0xfu, u);\n"},
        {fields(8, 3, 2, 1) | 0x08, "    ps2_vu_arith(v, u, 3, 2, 3, 0);\n", "    ps2_vu_put(v, 1, 0x8u, u);\n"},  // maddbc.x
        {fields(1, 3, 2, 1) | 0x0B, "    ps2_vu_arith(v, u, 3, 2, 3, 3);\n", "    ps2_vu_put(v, 1, 0x1u, u);\n"},  // maddbc.w
        {fields(15, 0, 2, 1) | 0x1C, "    ps2_vu_arith(v, u, 2, 2, 0, 5);\n", "    ps2_vu_put(v, 1, 0xfu, u);\n"},  // mulq
        {fields(15, 0, 2, 1) | 0x1E, "    ps2_vu_arith(v, u, 2, 2, 0, 6);\n", "    ps2_vu_put(v, 1, 0xfu, u);\n"},  // muli
        {fields(15, 0, 2, 1) | 0x1F, "    ps2_vu_arith(v, u, 6, 2, 0, 6);\n", "    ps2_vu_put(v, 1, 0xfu, u);\n"},  // minii
        {fields(14, 6, 5) | 0x1FF, "    cf = ps2_vu_clipw(v, 5, 6);\n", "    ps2_vu_clip_push(v, cf);\n"},
        {fields(15, 4, 2) | 0x1FD, "    ps2_vu_abs(v, u, 2);\n", "    ps2_vu_put(v, 4, 0xfu, u);\n"},
        {fields(3, 4, 2) | 0x17E, "    ps2_vu_ftoi(v, u, 2, 12);\n", "    ps2_vu_put(v, 4, 0x3u, u);\n"},
        {fields(3, 4, 2) | 0x13F, "    ps2_vu_itof(v, u, 2, 15);\n", "    ps2_vu_put(v, 4, 0x3u, u);\n"},
        {kNop, "", ""},
    };
    for (const Row& r : rows) {
        const uint8_t op = decode_upper(r.upper);
        // Zero means the word decodes to no operation, so the test ends here instead of comparing
        // text for it.
        ASSERT_NE(op, 0) << std::hex << r.upper;
        EXPECT_EQ(emit_upper_compute(r.upper, op), r.compute) << upper_name(op);
        EXPECT_EQ(emit_upper_writeback(r.upper, op), r.writeback) << upper_name(op);
    }
}

TEST(VuTranslate, FormatTextCutsAt511) {
    EXPECT_EQ(format_text("%s-%u", "a", 7u), "a-7");
    // Longer output is cut without an error, so text that can exceed this length must not go
    // through one call.
    EXPECT_EQ(format_text("%s", std::string(600, 'x').c_str()).size(), 511u);
}

// Keeps the statistics beside the text, so a test can check that a refusal appears in both.
struct Compiled {
    VuStats stats;
    std::string text;
};

Compiled compile(const std::vector<Pair>& pairs, uint32_t micro = 0) {
    Compiled c;
    c.text = compile_image(image_of(pairs, micro), c.stats);
    return c;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(VuImageFunction, Rejections) {
    const Pair idle{kNop, kLowerNop};
    // The field at is the byte offset of the refused instruction from the start of the image.
    // Compiling at 0x40 shows that reports use the full micro address: offset 8 becomes 0x48.
    struct Case {
        std::vector<Pair> pairs;
        std::string reason;
        uint32_t at;
    };
    const Case cases[] = {
        {{{kNop | kE, kLowerNop}}, "delay slot outside the image", 0},
        {{{kNop, ibne(1, 2, 4)}, {kNop | kE, kLowerNop}, idle}, "branch or E bit in a delay slot", 8},
        {{{kNop | kE, b(2)}, idle}, "E bit on a branch", 0},
        {{{0x000002FE | kI, 0x3F800000}}, "upper opmula", 0},
        {{{0x0000002E, kLowerNop}}, "upper opmsub", 0},
        {{{0x00000030, kLowerNop}}, "invalid upper", 0},
        {{{kNop, 0x80000001}}, "invalid lower", 0},
        {{{kNop, esin(1)}}, "EFU: esin", 0},
        {{{kNop, 0x800007BF}}, "EFU: waitp", 0},
        {{{kNop, 0x34000000}}, "MAC/status flags: fmand", 0},
        {{{kNop, 0x8000043C | 0xFu << 21 | 1u << 16}}, "R register: rnext", 0},
    };
    for (const Case& c : cases) {
        Compiled out = compile(c.pairs, 0x40);
        EXPECT_EQ(out.stats.rejected_instructions, 1u) << c.reason;
        EXPECT_EQ(out.stats.rejected[c.reason], 1u) << c.reason;
        ASSERT_EQ(out.stats.rejected_sites.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(out.stats.rejected_sites[0].rfind("img+0x" + format_text("%x", 0x40 + c.at) + ": ", 0), 0u);
        EXPECT_TRUE(has(out.stats.rejected_sites[0], " (" + c.reason + ")")) << out.stats.rejected_sites[0];
        // A refusal does not fail the compilation. It becomes a stop at that address, so the code
        // ahead of it can still run.
        EXPECT_TRUE(has(out.text, format_text("    ps2_vu_stop(v, PS2_VUU_INSN, 0x%xu);\n    return;\n", 0x40 + c.at)))
            << c.reason;
    }
    // LOI with any other upper op stands, whatever the lower word.
    Compiled loi = compile({{kNop | kI, 0x80000001}});
    EXPECT_EQ(loi.stats.rejected_instructions, 0u);
    EXPECT_EQ(loi.stats.mnemonics["loi"], 1u);
}

TEST(VuImageFunction, SitesStopAtSixtyFour) {
    std::vector<Pair> pairs(70, Pair{kNop, esin(1)});
    Compiled c = compile(pairs);
    EXPECT_EQ(c.stats.rejected_instructions, 70u);
    EXPECT_EQ(c.stats.rejected["EFU: esin"], 70u);
    EXPECT_EQ(c.stats.rejected_sites.size(), 64u);
    // The last site kept is index 63, at 63 * 8 = 0x1f8.
    EXPECT_EQ(c.stats.rejected_sites[63], "img+0x1f8: nop | esin P, vf1.x (EFU: esin)");
    // The limit holds over the whole run.
    compile_image(image_of(pairs), c.stats);
    // Passing the same statistics again adds 70 to the count, while the list of sites stays full.
    EXPECT_EQ(c.stats.rejected_sites.size(), 64u);
    EXPECT_EQ(c.stats.rejected_instructions, 140u);
}

TEST(VuImageFunction, LayoutOfOneImage) {
    // 0: ibne back to 0 (in image), 1: delay slot, 2: E bit, 3: its delay slot, 4: jr, 5: delay slot
    Compiled c = compile({{kNop, ibne(1, 2, -1)}, {kNop, kLowerNop}, {kNop | kE, kLowerNop}, {kNop | kD | kT, kLowerNop},
                          {kNop, jr(3)}, {kNop, kLowerNop}, {kNop, b(-20)}, {kNop, kLowerNop}},
                         0x100);
    const std::string& t = c.text;
    // A delay slot has two ways in. L1 is for entry from dispatch or a jump and clears ctl, so the
    // slot acts as an ordinary instruction; D1 is reached from the branch and keeps its decision.
    // The condition is evaluated before the slot runs, so the slot cannot change it. Only a taken
    // branch spends budget, and when that reaches 0 the stop reports the target.
    EXPECT_EQ(t.rfind("/* image img: 8 instructions at micro address 0x100 (found at 0x00123450) */\n"
                      "static void img(Ps2Vu* v, uint32_t pc) {\n"
                      "    uint32_t u[4], cf = 0, jt = 0;\n    int ctl = 0;\n    (void)u; (void)cf; (void)jt;\n"
                      "    goto dispatch;\n"
                      "L0: /* 00100: nop | ibne vi1, vi2, 0x100 */\n"
                      "    v->cyc += 1u;\n"
                      "    ctl = v->vi[1] != v->vi[2];\n"
                      "    goto D1;\n"
                      "L1: /* 00108: nop | move.none vf0, vf0 */\n"
                      "    ctl = 0;\nD1:\n"
                      "    v->cyc += 1u;\n"
                      "    if (ctl) { if (--v->left == 0) { ps2_vu_stop(v, PS2_VUU_RUNAWAY, 0x100u); return; } goto L0; }\n"
                      "L2: /* 00110: nop [e] | move.none vf0, vf0 */\n"
                      "    v->cyc += 1u;\n"
                      "    ctl = 1;\n"
                      "    goto D3;\n",
                      0),
              0u)
        << t;
    // The debug test comes before the end of the program, so an enabled debug stop wins. Otherwise
    // tpc is left just past the delay slot: 0x100 + 4 * 8 = 0x120.
    EXPECT_TRUE(has(t, "    if (v->fbrst & 0xc00u) { ps2_vu_stop(v, PS2_VUU_DEBUG, 0x118u); return; }\n"
                       "    if (ctl) { v->tpc = 0x120u; return; }\n"));
    EXPECT_EQ(c.stats.mnemonics["[d bit]"], 1u);
    // With both bits set, the pair is counted under the D bit alone, and one test of fbrst covers
    // both.
    EXPECT_EQ(c.stats.mnemonics.count("[t bit]"), 0u);
    // The target of a register jump is known only at run time, so it is wrapped to micro memory
    // and sent through dispatch, which catches addresses the image lacks. The runaway stop reports
    // it before wrapping.
    EXPECT_TRUE(has(t, "    if (ctl) { if (--v->left == 0) { ps2_vu_stop(v, PS2_VUU_RUNAWAY, jt); return; } pc = jt & "
                       "0x3fffu; goto dispatch; }\n"));
    // b at 0x130 by -20 leaves the image
    EXPECT_TRUE(has(t, "    if (ctl) { ps2_vu_stop(v, PS2_VUU_PC, 0x98u); return; }\n"));
    // Running off the end stops at the first address after the image, 0x100 + 8 * 8 = 0x140.
    // Without this stop, control would fall into the dispatch switch with a stale pc.
    EXPECT_TRUE(has(t, "    ps2_vu_stop(v, PS2_VUU_PC, 0x140u);\n    return;\ndispatch:\n    switch (pc) {\n"
                       "    case 0x100u: goto L0;\n"));
    EXPECT_TRUE(has(t, "    case 0x138u: goto L7;\n    default: ps2_vu_stop(v, PS2_VUU_PC, pc); return;\n    }\n}\n\n"));
    EXPECT_EQ(c.stats.images, 1u);
    EXPECT_EQ(c.stats.instructions, 8u);
    EXPECT_EQ(c.stats.mnemonics["nop"], 8u);
    // Five of the eight lower words are the filler move; the other three are branches.
    EXPECT_EQ(c.stats.mnemonics["move"], 5u);
}

// Makes an image of the given length from filler pairs, so that nothing in it is refused. The
// length should be a multiple of 8, as leftover bytes stay zero.
MicroImage sized(const std::string& name, size_t bytes) {
    MicroImage m{name, 0, std::vector<uint8_t>(bytes, 0), 0};
    for (size_t at = 0; at + 8 <= bytes; at += 8) {
        // The filler pair in memory order: 0x8000033C, then 0x000002FF, both little-endian.
        const uint8_t insn[8] = {0x3C, 0x03, 0x00, 0x80, 0xFF, 0x02, 0x00, 0x00};
        std::copy(insn, insn + 8, m.code.begin() + at);
    }
    return m;
}

TEST(VuModule, PartsAndTable) {
    VuStats stats;
    // The inner handler checks the message and throws again, so the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                emit_module_parts({}, 0, stats);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "emit_module_parts: parts must be at least 1");
                throw;
            }
        },
        std::invalid_argument);

    // Marks where the common header ends; what follows it is the part's own content.
    const std::string header_end = "#endif\n#endif\n\n";
    std::vector<std::string> empty = emit_module_parts({}, 3, stats);
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[1].rfind("/* Generated by quorrel: VU1 microprograms recompiled to C (DEC-017).\n", 0), 0u);
    // The header's end is also the end of the text, so a part without functions is still a
    // complete source file.
    EXPECT_EQ(empty[1].size() - empty[1].find(header_end), header_end.size());
    // C has no arrays of length zero, so an empty table holds one zero entry. Users must go by the
    // count, which is 0.
    EXPECT_EQ(empty[0].substr(empty[0].find(header_end) + header_end.size()),
              "PS2_EXPORT const Ps2VuImage ps2_vu1_images[1] = {\n    {0, 0, 0, 0, 0},\n};\n"
              "PS2_EXPORT const size_t ps2_vu1_image_count = 0;\n");
    EXPECT_EQ(emit_module({}, stats), emit_module_parts({}, 1, stats)[0]);

    // One image in six parts: all in the first.
    std::vector<std::string> six = emit_module_parts({sized("one", 16)}, 6, stats);
    // With several parts a function needs external linkage and a prototype, because the table in
    // the first part may name functions defined in another.
    EXPECT_TRUE(has(six[0], "void one(Ps2Vu* v, uint32_t pc);\n"));
    EXPECT_TRUE(has(six[0], "\nvoid one(Ps2Vu* v, uint32_t pc) {\n"));
    for (size_t j = 1; j < 6; ++j)
        EXPECT_EQ(six[j], six[1]);
    EXPECT_FALSE(has(six[1], "one"));

    // Two functions of equal length in two parts: one each.
    std::vector<std::string> two = emit_module_parts({sized("aa", 16), sized("bb", 16)}, 2, stats);
    EXPECT_TRUE(has(two[0], "void aa(Ps2Vu* v, uint32_t pc) {"));
    EXPECT_TRUE(has(two[1], "void bb(Ps2Vu* v, uint32_t pc) {"));
    EXPECT_FALSE(has(two[0], "static void"));
    EXPECT_TRUE(has(two[0], "void aa(Ps2Vu* v, uint32_t pc);\nvoid bb(Ps2Vu* v, uint32_t pc);\n"));
    // The table stays in the first part even for functions placed elsewhere. An entry holds the
    // micro address, the code size in bytes, the code array, the function and the name.
    EXPECT_TRUE(has(two[0], "    {0x0u, 16u, aa_code, aa, \"aa\"},\n    {0x0u, 16u, bb_code, bb, \"bb\"},\n};\n"
                            "PS2_EXPORT const size_t ps2_vu1_image_count = 2;\n"));

    // One part keeps the functions static and has no prototypes; the 40-byte array wraps after 32 values.
    VuStats one_stats;
    // Fresh statistics make the counts below exact: one image of 40 / 8 = 5 instructions.
    const std::string one = emit_module({sized("forty", 40)}, one_stats);
    EXPECT_EQ(one, emit_module_parts({sized("forty", 40)}, 1, stats)[0]);
    EXPECT_TRUE(has(one, "static void forty(Ps2Vu* v, uint32_t pc) {"));
    // A definition goes on with a brace, so this piece of text can come only from a prototype.
    EXPECT_FALSE(has(one, "uint32_t pc);"));
    EXPECT_TRUE(has(one, "static const uint8_t forty_code[40] = {\n    60,3,0,128,255,2,0,0,60,3,0,128,255,2,0,0,60,3,0,128,255,"
                         "2,0,0,60,3,0,128,255,2,0,0,\n    60,3,0,128,255,2,0,0\n};\n"));
    EXPECT_EQ(one_stats.images, 1u);
    EXPECT_EQ(one_stats.instructions, 5u);
}

} // namespace
