/*
 * Builds instruction words from raw bit fields and checks what the R5900 opcode layer answers for
 * them: the id decode_op picks, the record op_info holds for an id, the register dest_gpr names,
 * and the register state track_constant leaves behind. The first two groups work on plain words
 * and ids; the last two pass each word through insn, which decodes it first, so a decoding error
 * can also surface there. Expected ids, flag values and counts are written out as literals rather
 * than derived from the tables under test. Adding or reordering operations therefore means
 * updating several tables here together.
 */
#include "ee_recompiler/r5900_opcodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fields other than the immediate are not masked, so an argument too wide for its field would
// spill into the next one up. Example: r_word(28, 0, 0, 1, 4, 48) is 0x70000000 | 0x800 | 0x100 |
// 0x30 = 0x70000930.
constexpr uint32_t r_word(uint32_t op, uint32_t rs, uint32_t rt, uint32_t rd, uint32_t sa, uint32_t funct) {
    return op << 26 | rs << 21 | rt << 16 | rd << 11 | sa << 6 | funct;
}
// The mask keeps a sign-extended negative immediate from overwriting the register and opcode
// fields.
constexpr uint32_t i_word(uint32_t op, uint32_t rs, uint32_t rt, uint32_t imm) {
    return op << 26 | rs << 21 | rt << 16 | (imm & 0xffff);
}
// The id is decoded from the same word, so the two can never disagree. The first member is the
// same for every instruction built here.
EeInsn insn(uint32_t word) { return EeInsn{0x00100000, word, decode_op(word)}; }

TEST(R5900Decode, EdgeWords) {
    struct Case {
        uint32_t word;
        uint16_t id;
    };
    // Words with no operation must come back as op_word. The special index in the notes is sa * 4
    // plus the low two bits of funct, for functs 60 to 63: sa 10 with funct 63 gives 43, sa 16
    // with funct 60 gives 64. Neighbouring cases differ in one field to pin the edge of a valid
    // range.
    const Case cases[] = {
        {0x00000000, op_sll},
        {0xffffffff, op_sd},
        {r_word(0, 0, 0, 0, 0, 12), op_syscall},
        {r_word(0, 1, 2, 3, 4, 12), op_syscall},
        {r_word(16, 16, 0, 0, 0, 24), op_eret},
        {r_word(16, 17, 0, 0, 0, 24), op_word},
        {i_word(29, 0, 0, 0), op_word},
        {i_word(48, 1, 2, 3), op_word},  // ll
        {i_word(56, 1, 2, 3), op_word},  // sc
        {r_word(28, 0, 0, 1, 4, 48), op_pmfhl},
        {r_word(28, 0, 0, 1, 5, 48), op_word},
        {r_word(28, 1, 0, 0, 0, 49), op_pmthl},
        {r_word(28, 1, 0, 0, 1, 49), op_word},
        {r_word(17, 8, 3, 0, 0, 0), op_bc1tl},
        {r_word(17, 8, 4, 0, 0, 0), op_word},
        {r_word(18, 16, 0, 0, 10, 63), op_word},  // special index 43
        {r_word(18, 16, 0, 0, 11, 63), op_vnop},  // special index 47
        {r_word(18, 16, 0, 0, 14, 63), op_vwaitq},  // special index 59
        {r_word(18, 16, 0, 0, 0, 51), op_word},
        {r_word(18, 16, 0, 0, 16, 60), op_vrnext},  // special index 64
        {r_word(18, 16, 0, 0, 17, 60), op_word},  // special index 68
        {r_word(18, 31, 0, 0, 0, 3), op_vadd_bc},  // any dest bits, bc w
        {r_word(18, 16, 0, 0, 0, 40), op_vadd},
        {r_word(18, 16, 0, 0, 10, 60), op_vadda},  // special index 40
        {r_word(18, 16, 0, 0, 10, 62), op_vmula},  // special index 42
        {r_word(0, 0, 5, 0, 0, 8), op_jr},  // nonzero rt is not checked
        {r_word(1, 0, 19, 0, 0, 0), op_bgezall},
        {r_word(1, 0, 4, 0, 0, 0), op_word},
        {r_word(17, 20, 0, 0, 0, 32), op_cvt_s_w},
        {r_word(17, 20, 0, 0, 0, 33), op_word},
        {r_word(17, 16, 0, 0, 0, 36), op_cvt_w_s},
        {r_word(17, 16, 0, 0, 0, 49), op_word},  // c.un.s is not an EE operation
        {r_word(18, 8, 3, 0, 0, 0), op_bc2tl},
        {r_word(18, 3, 0, 0, 0, 0), op_word},
        {r_word(28, 0, 0, 0, 0, 41), op_pmadduw},
        {r_word(28, 0, 0, 0, 1, 41), op_word},
        {r_word(16, 16, 0, 0, 0, 57), op_di},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_op(c.word), c.id) << std::hex << c.word;
}

// Every id is reachable and the first word found for it decodes back to it.
TEST(R5900Decode, EveryIdHasAnEncoding) {
    // Indexed directly by the decoded id, so the sweep relies on decode_op staying below kOpCount.
    // rt takes each value for opcodes 1, 16, 17 and 18, where it can select the operation, and
    // just 0 and 31 elsewhere, which keeps the sweep short. rd stays 0, so every id has to be
    // reachable that way.
    bool seen[kOpCount] = {};
    // Vary the selecting fields only: op, rs, rt, sa, funct, and bit 0..1.
    for (uint32_t op = 0; op < 64; ++op)
        for (uint32_t rs = 0; rs < 32; ++rs)
            for (uint32_t rt = 0; rt < 32; rt += (op == 1 || op == 16 || op == 17 || op == 18) ? 1 : 31)
                for (uint32_t sa = 0; sa < 32; ++sa)
                    for (uint32_t funct = 0; funct < 64; ++funct)
                        seen[decode_op(r_word(op, rs, rt, 0, sa, funct))] = true;
    for (uint16_t id = 0; id < kOpCount; ++id)
        EXPECT_TRUE(seen[id]) << id << " " << op_info(id).mnemonic;
}

TEST(R5900OpInfo, RecordsAndFlags) {
    struct Case {
        uint16_t id;
        const char* mnemonic;
        uint32_t format;
        uint32_t flags;
    };
    // Flags are given as numbers so that a changed bit assignment fails here. They combine by OR:
    // lqc2 is 0x2000 (coprocessor 2) + 0x0800 (R5900) + 0x0020 (load) = 0x2820. A mnemonic is not
    // a unique key: op_vadd and op_vadd_bc both print "vadd" and differ in id and format.
    const Case cases[] = {
        {op_word, ".word", 0, 0},
        {op_j, "j", 1, 0x0004},
        {op_jal, "jal", 1, 0x000c},
        {op_beql, "beql", 2, 0x0003},
        {op_bltzall, "bltzall", 3, 0x000b},
        {op_jr, "jr", 15, 0x0010},
        {op_jalr, "jalr", 17, 0x0018},
        {op_syscall, "syscall", 22, 0x0100},
        {op_break, "break", 22, 0x0300},
        {op_eret, "eret", 0, 0x0200},
        {op_lq, "lq", 8, 0x0820},
        {op_sq, "sq", 8, 0x0840},
        {op_lwc1, "lwc1", 9, 0x1020},
        {op_swc1, "swc1", 9, 0x1040},
        {op_lqc2, "lqc2", 10, 0x2820},
        {op_sqc2, "sqc2", 10, 0x2840},
        {op_bc1fl, "bc1fl", 4, 0x1003},
        {op_rsqrt_s, "rsqrt.s", 29, 0x1800},
        {op_cvt_w_s, "cvt.w.s", 30, 0x1000},
        {op_bc2tl, "bc2tl", 4, 0x2803},
        {op_bc0tl, "bc0tl", 4, 0x0003},
        {op_vadd_bc, "vadd", 36, 0x2800},
        {op_vadd, "vadd", 35, 0x2800},
        {op_vmula_bc, "vmula", 40, 0x2800},
        {op_vmula, "vmula", 39, 0x2800},
        {op_vnop, "vnop", 0, 0x2800},
        {op_vrxor, "vrxor", 59, 0x2800},
        {op_pref, "pref", 12, 0x0400},
        {op_movn, "movn", 19, 0x0400},
        {op_tnei, "tnei", 21, 0x0080},
        {op_mtsah, "mtsah", 21, 0x0800},
        {op_ei, "ei", 0, 0x0800},
        {op_addiu, "addiu", 5, 0},
        {op_sll, "sll", 13, 0},
        {op_mfc0, "mfc0", 26, 0},
        {op_tlbwi, "tlbwi", 0, 0},
        {op_pmfhl, "pmfhl", 24, 0x0800},
        {op_sync, "sync", 23, 0},
    };
    for (const Case& c : cases) {
        const OpInfo& info = op_info(c.id);
        EXPECT_STREQ(info.mnemonic, c.mnemonic) << c.id;
        EXPECT_EQ(info.format, c.format) << c.id;
        EXPECT_EQ(info.flags, c.flags) << c.id;
    }
    // Compared by address: an id past the end must yield the very record of id 0, not an equal
    // copy. 352 is one above the highest id in the range table below, and 65535 is the largest
    // value a uint16_t id can hold.
    EXPECT_EQ(&op_info(352), &op_info(0));
    EXPECT_EQ(&op_info(65535), &op_info(0));
    // Pins the last id, so appending an operation after vrxor fails here.
    EXPECT_STREQ(op_info(kOpCount - 1).mnemonic, "vrxor");
}

// Each flag bit against the id ranges that carry it; every other id lacks it.
TEST(R5900OpInfo, FlagBitsByIdRange) {
    struct Bit {
        uint32_t bit;
        // Both ends are inclusive; {2, 2} is a single id. The ids are bare numbers, so an
        // operation inserted in the middle shifts every range after it.
        std::vector<std::pair<int, int>> ranges;
    };
    // An id may appear under several bits. Ids 112 and 113 are listed as branch, likely and link,
    // which is the 0x000b expected of bltzall above.
    const Bit bits[] = {
        {kOpBranch, {{3, 6}, {15, 18}, {100, 103}, {110, 113}, {217, 220}, {232, 235}, {264, 267}}},
        {kOpLikely, {{15, 18}, {102, 103}, {112, 113}, {219, 220}, {234, 235}, {266, 267}}},
        {kOpJump, {{1, 2}}},
        {kOpLink, {{2, 2}, {55, 55}, {110, 113}}},
        {kOpJumpReg, {{54, 55}}},
        {kOpLoad, {{21, 23}, {25, 32}, {41, 41}, {43, 44}}},
        {kOpStore, {{24, 24}, {33, 39}, {45, 47}}},
        {kOpTrap, {{88, 93}, {104, 109}}},
        {kOpSystem, {{58, 59}}},
        {kOpStop, {{59, 59}, {225, 225}}},
        {kOpHint, {{42, 42}, {56, 57}}},
        {kOpR5900, {{23, 24}, {43, 43}, {46, 46}, {80, 81}, {114, 214}, {226, 227}, {244, 251}, {253, 254},
                    {260, 351}}},
        {kOpCop1, {{41, 41}, {45, 45}, {228, 259}}},
        {kOpCop2, {{43, 43}, {46, 46}, {260, 351}}},
    };
    // Collects every bit that has a row, for the closing check that no id carries a bit missing
    // from the table.
    uint32_t all = 0;
    for (const Bit& b : bits) {
        all |= b.bit;
        for (int id = 0; id < kOpCount; ++id) {
            bool want = false;
            for (auto [first, last] : b.ranges)
                want = want || (id >= first && id <= last);
            // Comparing for equality catches both a missing flag and one set on an id outside the
            // ranges.
            EXPECT_EQ((op_info(static_cast<uint16_t>(id)).flags & b.bit) != 0, want)
                << "id " << id << " bit " << std::hex << b.bit;
        }
    }
    for (int id = 0; id < kOpCount; ++id)
        EXPECT_EQ(op_info(static_cast<uint16_t>(id)).flags & ~all, 0u) << id;
}

// The mask 0x15 is what finds control transfers: exactly these 32 ids.
TEST(R5900OpInfo, ControlTransfersAndCalls) {
    int transfers = 0, calls = 0, stops = 0;
    for (uint16_t id = 0; id < kOpCount; ++id) {
        const OpInfo& info = op_info(id);
        // Testing the whole mask against zero counts an id once, however many of the mask's bits
        // it carries.
        transfers += (info.flags & kOpTransfer) != 0;
        calls += (info.flags & kOpLink) != 0;
        stops += (info.flags & kOpStop) != 0;
        // A likely branch is marked with both bits, so code that looks for kOpBranch alone still
        // finds it.
        if (info.flags & kOpLikely) {
            EXPECT_TRUE(info.flags & kOpBranch) << id;
        }
        if (info.flags & kOpLink) {
            EXPECT_TRUE(info.flags & kOpTransfer) << id;
        }
        EXPECT_LE(info.format, 59u);
    }
    // By the ranges above: 28 branches, 2 jumps and 2 register jumps. The 6 linking ids are jal,
    // jalr and the four in 110 to 113, and the 2 stops are ids 59 and 225.
    EXPECT_EQ(transfers, 32);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(stops, 2);
}

TEST(R5900DestGpr, ByInstruction) {
    struct Case {
        uint32_t word;
        int32_t dest;
    };
    // A result of 0 or more is a register number, -1 means no general register is written, and -2
    // covers control transfers and the reserved word, even when a link register is written. The
    // number comes from rd for register forms such as mult (6), and from rt for immediates, loads
    // and moves from a coprocessor (mfc1 gives 9, not the 4 in rd).
    const Case cases[] = {
        {i_word(3, 0, 0, 0x40), -2},                  // jal
        {r_word(0, 4, 0, 31, 0, 9), -2},              // jalr $ra, $a0
        {r_word(1, 4, 17, 0, 0, 4), -2},              // bgezal
        {i_word(4, 1, 2, 1), -2},                     // beq
        {r_word(0, 4, 5, 6, 0, 24), 6},               // mult $a2, $a0, $a1
        {r_word(0, 4, 5, 6, 0, 26), -1},              // div
        {i_word(30, 29, 8, 0x10), 8},                 // lq
        {i_word(31, 29, 8, 0x10), -1},                // sq
        {i_word(35, 29, 31, 0x10), 31},               // lw
        {i_word(49, 29, 8, 0x10), -1},                // lwc1
        {i_word(54, 29, 8, 0x10), -1},                // lqc2
        {r_word(17, 0, 9, 4, 0, 0), 9},               // mfc1
        {r_word(17, 2, 9, 31, 0, 0), 9},              // cfc1
        {r_word(18, 1, 9, 4, 0, 0), 9},               // qmfc2
        {r_word(18, 2, 9, 4, 0, 0), 9},               // cfc2
        {r_word(17, 4, 9, 4, 0, 0), -1},              // mtc1
        {r_word(18, 6, 9, 4, 0, 0), -1},              // ctc2
        {r_word(16, 0, 7, 12, 0, 0), 7},              // mfc0
        {r_word(16, 4, 7, 12, 0, 0), -1},             // mtc0
        {r_word(0, 4, 5, 6, 0, 10), 6},               // movz
        {r_word(28, 4, 0, 6, 0, 4), 6},               // plzcw
        {r_word(28, 0, 0, 6, 3, 48), 6},              // pmfhl.lh
        {r_word(1, 4, 24, 0, 0, 0x10), -1},           // mtsab
        {i_word(9, 4, 5, 1), 5},                      // addiu
        {i_word(15, 0, 5, 1), 5},                     // lui
        {r_word(0, 0, 5, 6, 3, 0), 6},                // sll
        {i_word(51, 4, 5, 1), -1},                    // pref
        {i_word(47, 4, 5, 1), -1},                    // cache
        {r_word(0, 0, 0, 0, 0, 12), -1},              // syscall
        {i_word(19, 0, 0, 0), -2},                    // reserved
    };
    for (const Case& c : cases)
        EXPECT_EQ(dest_gpr(insn(c.word)), c.dest) << std::hex << c.word;
}

class TrackConstant : public ::testing::Test {
protected:
    RegConst regs[32];
    void SetUp() override {
        for (RegConst& r : regs)
            r = {kRegUnknown, 0};
        // Must follow the loop, which has just marked register 0 unknown too. The hardware
        // register always reads as zero.
        regs[0] = {kRegConstant, 0};
    }
    // Updates regs in place, so successive calls act like straight-line code.
    void step(uint32_t word) { track_constant(regs, insn(word)); }
    // Also requires a zero value beside the unknown kind, so a stale constant left in a forgotten
    // register is caught.
    bool all_unknown_but_zero() const {
        for (int i = 1; i < 32; ++i)
            if (regs[i].kind != kRegUnknown || regs[i].value != 0)
                return false;
        return regs[0].kind == kRegConstant && regs[0].value == 0;
    }
};

TEST_F(TrackConstant, LuiOriAddiu) {
    step(i_word(15, 0, 4, 0x1234));  // lui $a0, 0x1234
    // Source and destination are the same register, so the old value has to be read before the
    // result is stored: 0x12340000 | 0x10.
    step(i_word(13, 4, 4, 0x10));    // ori $a0, $a0, 0x10
    EXPECT_EQ(regs[4].kind, kRegConstant);
    EXPECT_EQ(regs[4].value, 0x12340010u);

    regs[5] = {kRegConstant, 0x10000};
    // The immediate is sign-extended: 0x10000 + 0xffff8000 wraps to 0x8000.
    step(i_word(9, 5, 6, 0x8000));  // addiu $a2, $a1, -0x8000
    EXPECT_EQ(regs[6].kind, kRegConstant);
    EXPECT_EQ(regs[6].value, 0x8000u);

    regs[5] = {kRegConstant, 0xfffffff0u};
    // 0xfffffff0 + 0x20 is 0x100000010, of which the low 32 bits, 0x10, are kept.
    step(i_word(25, 5, 7, 0x20));  // daddiu wraps in 32 bits
    EXPECT_EQ(regs[7].value, 0x10u);

    // The result could be computed (0x10), but andi is not followed, and unknown is the
    // conservative answer.
    step(i_word(12, 4, 4, 0xff));  // andi makes it unknown
    EXPECT_EQ(regs[4].kind, kRegUnknown);
    EXPECT_EQ(regs[4].value, 0u);
}

// Undefined differs from unknown when paths join: meet lets a constant win over undefined but not
// over unknown. Arithmetic on an undefined source must therefore not turn it into unknown.
TEST_F(TrackConstant, UndefinedStaysUndefined) {
    regs[8] = {kRegUndefined, 0};
    step(i_word(9, 8, 9, 4));  // addiu $t1, $t0, 4
    EXPECT_EQ(regs[9].kind, kRegUndefined);
    step(i_word(13, 8, 10, 4));  // ori
    EXPECT_EQ(regs[10].kind, kRegUndefined);
    regs[8] = {kRegUnknown, 0};
    step(i_word(9, 8, 9, 4));
    EXPECT_EQ(regs[9].kind, kRegUnknown);
}

TEST_F(TrackConstant, UnchangedByZeroAndBranches) {
    // Register 4 is an operand of both the beq and the sw below, so mistaking either operand for a
    // destination would lose the 7.
    regs[4] = {kRegConstant, 7};
    RegConst before[32];
    std::memcpy(before, regs, sizeof regs);
    for (uint32_t w : {i_word(15, 0, 0, 0x1234),  // lui $zero
                       i_word(4, 4, 0, 3),        // beq
                       i_word(2, 0, 0, 0x40),     // j
                       r_word(0, 31, 0, 0, 0, 8), // jr $ra
                       i_word(43, 29, 4, 0)}) {   // sw
        step(w);
        EXPECT_EQ(std::memcmp(before, regs, sizeof regs), 0) << std::hex << w;
    }
}

TEST_F(TrackConstant, CallsAndSystemCallsForgetEverything) {
    // In order: jal, jalr, bgezal, syscall and break. The linking branch counts as a call although
    // it may not be taken, unlike the plain beq above, which leaves the state alone.
    for (uint32_t w : {i_word(3, 0, 0, 0x40), r_word(0, 25, 0, 31, 0, 9), r_word(1, 4, 17, 0, 0, 4),
                       r_word(0, 0, 0, 0, 0, 12), r_word(0, 0, 0, 0, 0, 13)}) {
        // Refilled for each word, since the previous one wiped the state. Register 0 gets a wrong
        // 5 on purpose: the step has to put constant 0 back.
        for (RegConst& r : regs)
            r = {kRegConstant, 5};
        // An undefined register must become unknown as well, not survive the call.
        regs[9] = {kRegUndefined, 0};
        step(w);
        EXPECT_TRUE(all_unknown_but_zero()) << std::hex << w;
    }
}

}  // namespace
