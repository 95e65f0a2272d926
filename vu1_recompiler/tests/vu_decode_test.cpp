/*
 * Checks the decoding of VU1 instruction words, from the opcode tables up to the printed listing.
 * The table test shows that two entries cannot claim the same word, which the decode, name and
 * classifier tests build on. Hand-written words cover the edges, and a fixture of assembled pairs
 * gives breadth through the same decode_pair and disasm_insn calls. Operation numbers count from 1
 * in table order, and 0 stands for a word that does not decode.
 */
#include "vu1_recompiler/vu_disasm.h"
#include "vu1_recompiler/vu_opcodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// With no overlap at most one entry fits a word, so the result cannot depend on the order in which
// a table is searched.
TEST(VuTables, MatchInsideMaskAndNoOverlap) {
    struct Table {
        const VuOp* ops;
        int count;
        uint32_t care;  // bits that take part in matching
    };
    for (Table t : {Table{vu_upper_table(), kVuUpperCount, 0x07FFFFFF}, Table{vu_lower_table(), kVuLowerCount, 0xFFFFFFFF}}) {
        for (int i = 0; i < t.count; ++i) {
            const VuOp& a = t.ops[i];
            // A match bit outside the mask could never equal a masked word, so such an entry would
            // be dead.
            EXPECT_EQ(a.match & ~a.mask, 0u) << a.mnemonic;
            // Upper entries may test bits 0 to 26 only; bits 27 to 31 are flags that can accompany
            // an operation.
            EXPECT_EQ(a.mask & ~t.care, 0u) << a.mnemonic;
            for (int j = i + 1; j < t.count; ++j) {
                const VuOp& b = t.ops[j];
                // Two entries overlap when no commonly masked bit tells them apart.
                EXPECT_NE((a.match ^ b.match) & a.mask & b.mask, 0u) << a.mnemonic << " / " << b.mnemonic;
                EXPECT_STRNE(a.mnemonic, b.mnemonic);
            }
        }
    }
    // Other stages use these positions as numbers.
    EXPECT_STREQ(upper_name(5), "addbc");
    EXPECT_STREQ(upper_name(49), "nop");
    EXPECT_STREQ(upper_name(50), "opmula");
    EXPECT_STREQ(lower_name(1), "b");
    EXPECT_STREQ(lower_name(33), "ibeq");
    EXPECT_STREQ(lower_name(46), "jalr");
    EXPECT_STREQ(lower_name(66), "waitq");
    for (int i = 0; i < kVuUpperCount; ++i) {
        EXPECT_EQ(vu_upper_table()[i].mask & 0x06000000u, 0x06000000u) << vu_upper_table()[i].mnemonic;
    }
}

TEST(VuDecode, EdgeWords) {
    // An all-zero pair is valid code, addbc with lq, so a stretch of zeros does not fail decoding.
    EXPECT_STREQ(upper_name(decode_upper(0)), "addbc");
    EXPECT_EQ(decode_upper(0), 5);
    EXPECT_STREQ(lower_name(decode_lower(0)), "lq");
    EXPECT_EQ(decode_lower(0), 48);
    EXPECT_EQ(decode_upper(0x000002FF), vu_nop);
    // nop takes no operands, so its mask has to cover bits 11 to 24; one bit set there must give 0
    // rather than a nop.
    for (int bit = 11; bit <= 24; ++bit)
        EXPECT_EQ(decode_upper(0x000002FFu | 1u << bit), 0) << bit;
    for (uint32_t flag : {kVuBitE, kVuBitM, kVuBitD, kVuBitT, kVuFlagBits})
        EXPECT_EQ(decode_upper(0x000002FFu | flag), vu_nop);
    EXPECT_EQ(decode_lower(0x800003BF), vl_waitq);
    EXPECT_EQ(decode_lower(0x800007BF), vl_waitp);
    // Any operand field bit spoils them.
    for (uint32_t base : {0x800003BFu, 0x800007BFu}) {
        for (int bit = 11; bit <= 24; ++bit)
            EXPECT_EQ(decode_lower(base | 1u << bit), 0) << std::hex << base << " bit " << std::dec << bit;
    }
    EXPECT_EQ(decode_lower(0x40000000 | 1u << 16), 0);  // b with a register field
    // I bit: the lower word is an immediate, even one that would decode.
    VuInsn loi = decode_pair(0x800003BF, 0x800002FF);
    EXPECT_EQ(loi.upper_op, vu_nop);
    EXPECT_EQ(loi.lower_op, 0);
    VuInsn plain = decode_pair(0x800003BF, 0x400002FF);
    EXPECT_EQ(plain.lower_op, vl_waitq);
    // The stored words stay raw: the E bit is still in upper although it played no part in finding
    // the operation.
    EXPECT_EQ(plain.upper, 0x400002FFu);
    EXPECT_EQ(plain.lower, 0x800003BFu);
}

TEST(VuDecode, NamesAndClassifiers) {
    EXPECT_STREQ(upper_name(0), "invalid");
    EXPECT_STREQ(upper_name(60), "invalid");
    EXPECT_STREQ(lower_name(0), "invalid");
    EXPECT_STREQ(lower_name(70), "invalid");
    EXPECT_STREQ(upper_name(59), "subabc");
    EXPECT_STREQ(lower_name(69), "xtop");
    EXPECT_EQ(dest_suffix(0), ".none");
    EXPECT_EQ(dest_suffix(15), ".xyzw");
    // The suffix reads the mask from x in bit 3 down to w in bit 0, so 9 = 8 + 1 gives .xw.
    EXPECT_EQ(dest_suffix(9), ".xw");
    EXPECT_EQ(dest_suffix(1), ".w");
    EXPECT_EQ(vf_name(7), "vf7");
    EXPECT_EQ(vi_name(15), "vi15");
    EXPECT_EQ(vi_name(31), "vi31");

    int branches = 0;
    // Runs from 0 to 70 so that the invalid number at each end must also classify as no branch.
    for (int i = 0; i <= 70; ++i) {
        const uint8_t op = uint8_t(i);
        const std::string n = lower_name(op);
        const bool jump = n == "jr" || n == "jalr";
        const bool cond = n.size() > 2 && n[0] == 'i' && n[1] == 'b';
        EXPECT_EQ(lower_is_register_jump(op), jump) << n;
        EXPECT_EQ(lower_is_conditional_branch(op), cond) << n;
        EXPECT_EQ(lower_is_branch(op), jump || cond || n == "b" || n == "bal") << n;
        branches += lower_is_branch(op);
    }
    // b, bal, jr, jalr and the six conditional ib forms.
    EXPECT_EQ(branches, 10);

    struct Row {
        const char* name;
        uint8_t kind, form, acc;
    };
    // The form is 0 for plain, 1 for bc, 2 for q and 3 for i, and acc marks a result that goes to
    // ACC. A trailing i can mislead: maxi is max with the i form, while mini is itself a plain
    // operation whose i form is minii. Operations outside the seven arithmetic kinds pack to 0.
    const Row rows[] = {
        {"add", 1, 0, 0},   {"addbc", 1, 1, 0}, {"addq", 1, 2, 0},    {"addi", 1, 3, 0},
        {"adda", 1, 0, 1},  {"addabc", 1, 1, 1}, {"mulaq", 3, 2, 1},  {"maddai", 4, 3, 1},
        {"msubbc", 5, 1, 0}, {"maxi", 6, 3, 0}, {"minii", 7, 3, 0},   {"mini", 7, 0, 0},
        {"subabc", 2, 1, 1}, {"abs", 0, 0, 0},  {"clipw", 0, 0, 0},   {"opmula", 0, 0, 0},
        {"opmsub", 0, 0, 0}, {"nop", 0, 0, 0},  {"ftoi12", 0, 0, 0},  {"itof0", 0, 0, 0},
    };
    for (const Row& r : rows) {
        uint8_t index = 0;
        for (uint8_t i = 1; i <= kVuUpperCount; ++i)
            if (std::string(upper_name(i)) == r.name)
                index = i;
        ASSERT_NE(index, 0) << r.name;
        UpperClass c = classify_upper(index);
        // For maddai this is 4 | 3 << 8 | 1 << 16 = 0x10304.
        EXPECT_EQ(c.packed(), uint32_t(r.kind | r.form << 8 | r.acc << 16)) << r.name;
    }
    EXPECT_EQ(classify_upper(0).packed(), 0u);
    EXPECT_EQ(classify_upper(200).packed(), 0u);
}

TEST(VuDecode, BranchTargetsWrap) {
    // Targets count from the next pair and wrap at 0x4000: 0x3FF8 + 8 + 0 becomes 0, and 0 + 8 -
    // 16 becomes 0x3FF8.
    EXPECT_EQ(vu_branch_target(0x3FF8, 0x40000000), 0x0000u);
    EXPECT_EQ(vu_branch_target(0x0000, 0x400007FE), 0x3FF8u);  // imm11 = -2
    EXPECT_EQ(vu_imm11(0x7FF), -1);
    EXPECT_EQ(vu_imm5(0x1F << 6), -1);
    // Unlike imm11 and imm5 this is not sign-extended: bits 21 to 24 land above the low 11 bits,
    // 0x7800 | 0x7FF.
    EXPECT_EQ(vu_imm15(0xF << 21 | 0x7FF), 0x7FFFu);
    // Bit 21 becomes bit 11 of the result, 0x800 + 5.
    EXPECT_EQ(vu_imm12(1u << 21 | 5), 0x805u);
}

TEST(VuDisasm, EdgeTexts) {
    struct Row {
        uint32_t lower, upper, pc;
        const char* text;
    };
    // Flag bits show as letters and are left out of the number printed for an invalid upper word,
    // so 0x60000030 reads 0x30 [em].
    const Row rows[] = {
        {0x800003BF, 0x000002FF, 0, "nop | waitq"},
        {0x800003BF, 0x400002FF, 0, "nop [e] | waitq"},
        {0x800003BF, 0x580002FF, 0, "nop [edt] | waitq"},
        {0x3F800000, 0x800002FF, 0, "nop | loi 0x3f800000"},
        {0x800003BF, 0x00000030, 0, "invalid 0x30 | waitq"},
        {0x800003BF, 0x60000030, 0, "invalid 0x30 [em] | waitq"},
        {0x80000001, 0x000002FF, 0, "nop | invalid 0x80000001"},
        {0x400007FD, 0x000002FF, 0x10, "nop | b 0x0"},    // imm11 = -3
        {0x400007FF, 0x000002FF, 0, "nop | b 0x0"},       // imm11 = -1
        {0x400007FE, 0x000002FF, 0, "nop | b 0x3ff8"},    // imm11 = -2
        {0x800007F2 | 2u << 16 | 3u << 11, 0x000002FF, 0, "nop | iaddi vi2, vi3, -1"},
        {0x08000000 | 0xFu << 21 | 4u << 16 | 5u << 11, 0x000002FF, 0, "nop | ilw.xyzw vi4, 0(vi5)"},
        {0, 0, 0, "addbc.none vf0, vf0, vf0.x | lq.none vf0, 0(vi0)"},
        {0x800003BF, 0x01E002BE | 1u << 11 | 2u << 16 | kVuBitD | kVuBitT, 0, "mula.xyzw ACC, vf1, vf2 [dt] | waitq"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(disasm_insn(decode_pair(r.lower, r.upper), r.pc), r.text) << std::hex << r.lower << " " << r.upper;
}

// Pairs built by an independent assembler from the hardware's opcode layout.
TEST(VuDisasm, AssembledPairs) {
    std::ifstream in(std::string(TVK_FIXTURES) + "/vu_cases.txt");
    ASSERT_TRUE(in) << "missing vu_cases.txt";
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        uint32_t pc, lw, uw;
        std::string un, ln, bar;
        // Each line holds pc, lower word and upper word in hex, the two names, a separator, then
        // the expected text up to the end of the line.
        s >> std::hex >> pc >> lw >> uw >> un >> ln >> bar;
        std::string expected;
        std::getline(s, expected);
        // getline keeps the blank after the separator, which is not part of the text.
        expected.erase(0, 1);
        VuInsn insn = decode_pair(lw, uw);
        EXPECT_EQ(upper_name(insn.upper_op), un) << line;
        // A dash means that the row has no lower operation name to compare.
        if (ln != "-") {
            EXPECT_EQ(lower_name(insn.lower_op), ln) << line;
        }
        EXPECT_EQ(disasm_insn(insn, pc), expected) << line;
        ++n;
    }
    // Keeps an empty or shortened fixture from passing with hardly a comparison made.
    EXPECT_GT(n, 1000);
}

TEST(VuListing, Layout) {
    EXPECT_EQ(listing_text({}), "");
    // Eleven bytes make one pair; the three left over are not listed. Addresses come from
    // micro_address, so 0x1234 appears only through the name.
    MicroImage a{"vu1_00001234", 0, {0xBF, 0x03, 0, 0x80, 0xFF, 0x02, 0, 0, 1, 2, 3}, 0x1234};
    MicroImage b{"tail", 0x3FF8, {0xBF, 0x03, 0, 0x80, 0xFF, 0x02, 0, 0x40}, 0};
    EXPECT_EQ(listing_text({a, b}),
              "== vu1_00001234\n00000: nop | waitq\n== tail\n03ff8: nop [e] | waitq\n");
}

} // namespace
