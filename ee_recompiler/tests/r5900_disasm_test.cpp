/*
 * Pins the exact text that the disassembler gives for R5900 instruction words. Small constexpr
 * builders assemble a word from its fields, line() decodes and prints it, and tables compare the
 * result byte for byte, padding included. Number and register formatting are tested separately
 * because operand texts are built in the same style. Branch and jump targets depend on the
 * instruction's address, which line() sets to 0x00100000 unless told otherwise.
 */
#include "ee_recompiler/number_text.h"
#include "ee_recompiler/r5900_disasm.h"

#include <gtest/gtest.h>

namespace {

// Fields are not masked, so a value too wide for its field would spill into the one above. As an
// example, r_word(0, 31, 0, 0, 0, 8) is 31 << 21 | 8 = 0x03e00008, jr $ra.
constexpr uint32_t r_word(uint32_t op, uint32_t rs, uint32_t rt, uint32_t rd, uint32_t sa, uint32_t funct) {
    return op << 26 | rs << 21 | rt << 16 | rd << 11 | sa << 6 | funct;
}
// The immediate is cut to 16 bits, so it cannot disturb the rt field.
constexpr uint32_t i_word(uint32_t op, uint32_t rs, uint32_t rt, uint32_t imm) {
    return op << 26 | rs << 21 | rt << 16 | (imm & 0xffff);
}
// A COP2 operation: dest mask, ft, fs, fd and funct.
constexpr uint32_t vu_word(uint32_t dest, uint32_t ft, uint32_t fs, uint32_t fd, uint32_t funct) {
    // Bit 25 marks a coprocessor operation as opposed to a register move. In the dest mask 8 is x,
    // 4 is y, 2 is z and 1 is w, so 8 | 2 | 1 prints as .xzw.
    return 18u << 26 | 1u << 25 | dest << 21 | ft << 16 | fs << 11 | fd << 6 | funct;
}
// A COP2 special-table operation by index (sa * 4 + low bits).
constexpr uint32_t vu_special(uint32_t dest, uint32_t ft, uint32_t fs, uint32_t index) {
    // The index is split over two fields: its upper bits go where fd would be and its low two bits
    // into funct, whose other bits are 60. Index 57 gives fd 14 and funct 61.
    return vu_word(dest, ft, fs, index >> 2, 60 | (index & 3));
}

std::string line(uint32_t word, uint32_t address = 0x00100000) {
    const EeInsn insn{address, word, decode_op(word)};
    std::string text = disassemble(insn);
    // Appended after other text, the line is the same.
    std::string after = "/* a, b ";
    // The mnemonic column must be counted from where the instruction starts, not from the start of
    // the string, or the padding would change after a prefix.
    append_disassembly(after, insn);
    EXPECT_EQ(after, "/* a, b " + text);
    return text;
}

TEST(NumberText, Forms) {
    // hex8 and addr_hex pad to eight digits, while hex_text and signed_hex_text print no leading
    // zeros.
    EXPECT_EQ(hex8(0), "00000000");
    EXPECT_EQ(hex8(0xdeadBEEF), "deadbeef");
    EXPECT_EQ(addr_hex(0x100000), "0x00100000");
    EXPECT_EQ(addr_hex(0xffffffff), "0xffffffff");
    EXPECT_EQ(hex_text(0), "0x0");
    EXPECT_EQ(hex_text(0x8000), "0x8000");
    EXPECT_EQ(hex_text(0xffffffff), "0xffffffff");
    EXPECT_EQ(signed_hex_text(0), "0x0");
    EXPECT_EQ(signed_hex_text(-1), "-0x1");
    EXPECT_EQ(signed_hex_text(-32768), "-0x8000");
    EXPECT_EQ(signed_hex_text(0x7fffffff), "0x7fffffff");
    // INT32_MIN has no positive counterpart in int32_t, so its magnitude cannot be found by plain
    // negation in that type.
    EXPECT_EQ(signed_hex_text(INT32_MIN), "-0x80000000");
}

TEST(R5900Disasm, RegisterAndOperandTexts) {
    EXPECT_EQ(gpr_text(0), "$zero");
    EXPECT_EQ(gpr_text(29), "$sp");
    EXPECT_EQ(gpr_text(30), "$fp");
    EXPECT_EQ(gpr_text(32 + 31), "$ra");  // masked to 5 bits
    EXPECT_EQ(fpr_text(0), "$f0");
    EXPECT_EQ(fpr_text(12), "$f12");
    EXPECT_EQ(vf_text(9), "$vf9");
    EXPECT_EQ(vi_text(31), "$vi31");
    EXPECT_EQ(mem_operand_text(i_word(35, 29, 0, 0x10)), "0x10($sp)");
    // The offset is a signed 16-bit number: 0xfff8 is -8.
    EXPECT_EQ(mem_operand_text(i_word(35, 29, 0, 0xfff8)), "-0x8($sp)");
    EXPECT_EQ(mem_operand_text(i_word(35, 4, 0, 0)), "0x0($a0)");
}

// The example lines, byte for byte.
TEST(R5900Disasm, ExampleLines) {
    struct Case {
        uint32_t word;
        const char* text;
    };
    // Mnemonics are padded to eight columns, and a longer one is followed by a single blank. The
    // bgezall target shows the branch arithmetic: 0xa2cf is -23857 as a signed number, times 4 is
    // -0x174c4, and 0x00100004 - 0x174c4 = 0x000e8b40. The viaddi immediate is five bits and
    // signed, so 0x1b is -5. vcallms stores its address divided by 8 from bit 6 up. A word that
    // decodes to no instruction prints as .word.
    const Case cases[] = {
        {0x00000000, "sll     $zero, $zero, 0"},
        {r_word(0, 31, 0, 0, 0, 8), "jr      $ra"},
        {r_word(0, 25, 0, 31, 0, 9), "jalr    $ra, $t9"},
        {3u << 26 | 0x40000, "jal     0x00100000"},
        {i_word(4, 0, 0, 0), "beq     $zero, $zero, 0x00100004"},
        {i_word(35, 29, 31, 0x10), "lw      $ra, 0x10($sp)"},
        {i_word(15, 0, 0, 0xffff), "lui     $zero, 0xffff"},
        {i_word(9, 29, 29, 0xffe0), "addiu   $sp, $sp, -0x20"},
        {r_word(0, 0, 0, 0, 0, 12), "syscall"},
        {0x1fff << 6 | 13, "break   0x1fff"},
        {r_word(0, 0, 0, 0, 16, 15), "sync.p"},
        {r_word(28, 0, 0, 0, 2, 48), "pmfhl.slw $zero"},
        {r_word(16, 0, 1, 29, 0, 0), "mfc0    $at, $29"},
        {r_word(17, 2, 0, 31, 0, 0), "cfc1    $zero, $fcr31"},
        {r_word(18, 1, 0, 19, 0, 1), "qmfc2.i $zero, $vf19"},
        {r_word(18, 2, 3, 5, 0, 0), "cfc2.ni $v1, $vi5"},
        {vu_word(15, 0, 0, 0, 0), "vaddx.xyzw $vf0, $vf0, $vf0x"},
        {vu_word(8 | 2 | 1, 2, 11, 7, 8), "vmaddx.xzw $vf7, $vf11, $vf2x"},
        {vu_word(2, 0, 23, 5, 28), "vmulq.z $vf5, $vf23, $Q"},
        {vu_special(4, 0, 0, 0), "vaddax.y $ACC, $vf0, $vf0x"},
        {vu_special(14, 8, 31, 31), "vclipw.xyz $vf31, $vf8"},
        {vu_special(1 << 2 | 3, 21, 19, 56), "vdiv    $Q, $vf19w, $vf21y"},  // ftf y, fsf w
        {vu_special(2u << 2, 7, 0, 57), "vsqrt   $Q, $vf7z"},
        {vu_special(0, 31, 31, 52), "vlqi    $vf31, ($vi31++)"},
        {vu_special(15, 16, 31, 54), "vlqd.xyzw $vf16, (--$vi31)"},
        {vu_special(3, 7, 10, 60), "vmtir   $vi7, $vf10w"},
        {vu_word(0, 16, 31, 0x1b, 50), "viaddi  $vi16, $vi31, -0x5"},
        {18u << 26 | 1u << 25 | (0x3fff8 / 8) << 6 | 56, "vcallms 0x3fff8"},
        {vu_special(2, 0, 15, 66), "vrinit  $R, $vf15z"},
        {vu_special(0, 0, 0, 47), "vnop"},
        {vu_word(0, 0, 0, 0, 57), "vcallmsr $vi27"},
        {i_word(1, 29, 19, 0xa2cf), "bgezall $sp, 0x000e8b40"},
        {0x00000001, ".word 0x00000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(c.word), c.text) << std::hex << c.word;
}

TEST(R5900Disasm, EdgeLines) {
    struct Case {
        uint32_t word;
        const char* text;
    };
    // The word 0x43e00018 has eret's funct, but the extra bits turn its rs field from 16 into 31,
    // so it must not decode as eret. For beq, 0xffff is -1 word, which leads from 0x00100004 back
    // to the branch itself. sqrt.s takes its source from the rt field, $f3 here, whereas cvt.w.s
    // takes it from rd, $f2. The two viaddi rows at the end are the limits of a signed five-bit
    // immediate, 15 and -16.
    const Case cases[] = {
        // Bare mnemonics even with VU dest bits or other fields set.
        {r_word(16, 16, 31, 31, 31, 1), "tlbr"},
        {r_word(16, 16, 0, 0, 0, 24) | 1u << 25 | 15u << 21, ".word 0x43e00018"},
        {r_word(16, 16, 5, 5, 5, 24), "eret"},
        {r_word(16, 16, 0, 0, 0, 56), "ei"},
        {r_word(16, 16, 0, 0, 0, 57), "di"},
        {vu_special(15, 3, 4, 47), "vnop"},
        {vu_special(15, 3, 4, 59), "vwaitq"},
        // VU dest mask: none gives no suffix, all gives .xyzw.
        {vu_word(0, 22, 26, 6, 45), "vmsub   $vf6, $vf26, $vf22"},
        {vu_word(15, 22, 26, 6, 45), "vmsub.xyzw $vf6, $vf26, $vf22"},
        {vu_word(1, 1, 2, 3, 27), "vmulw.w $vf3, $vf2, $vf1w"},
        // Shift amounts in decimal.
        {r_word(0, 0, 4, 5, 25, 60), "dsll32  $a1, $a0, 25"},
        {r_word(0, 0, 4, 5, 31, 0), "sll     $a1, $a0, 31"},
        // Immediates.
        {i_word(9, 4, 5, 0), "addiu   $a1, $a0, 0x0"},
        {i_word(9, 4, 5, 0x8000), "addiu   $a1, $a0, -0x8000"},
        {i_word(12, 4, 5, 0x8000), "andi    $a1, $a0, 0x8000"},
        {i_word(15, 0, 5, 0x8000), "lui     $a1, 0x8000"},
        {i_word(1, 4, 12, 0xffff), "teqi    $a0, -0x1"},
        // Column: 7 characters get one blank, 8 or more one blank.
        {i_word(1, 17, 18, 0), "bltzall $s1, 0x00100004"},
        {r_word(28, 0, 0, 0, 2, 48), "pmfhl.slw $zero"},
        {r_word(28, 0, 0, 9, 0, 48), "pmfhl.lw $t1"},
        {r_word(28, 0, 0, 9, 4, 48), "pmfhl.sh $t1"},
        {r_word(28, 8, 0, 0, 0, 49), "pmthl.lw $t0"},
        // pref hint in decimal, cache operation in hex.
        {i_word(51, 31, 13, 0x943b), "pref    13, -0x6bc5($ra)"},
        {i_word(47, 28, 14, 0x51aa), "cache   0xe, 0x51aa($gp)"},
        // syscall and break with codes.
        {r_word(0, 0, 0, 0, 1, 12), "syscall 0x1"},
        {0x03ffffc0 | 13, "break   0xfffff"},
        {r_word(0, 0, 0, 0, 0, 15), "sync"},
        // Branch and jump targets wrap around 32 bits.
        {i_word(4, 1, 2, 0xffff), "beq     $at, $v0, 0x00100000"},
        {2u << 26 | 0x3ffffff, "j       0x0ffffffc"},
        // FPU forms.
        {r_word(17, 16, 3, 2, 1, 0), "add.s   $f1, $f2, $f3"},
        {r_word(17, 16, 3, 2, 1, 4), "sqrt.s  $f1, $f3"},
        {r_word(17, 16, 3, 2, 1, 36), "cvt.w.s $f1, $f2"},
        {r_word(17, 16, 3, 2, 0, 50), "c.eq.s  $f2, $f3"},
        {r_word(17, 0, 4, 31, 0, 0), "mfc1    $a0, $f31"},
        {i_word(49, 29, 20, 0x4), "lwc1    $f20, 0x4($sp)"},
        {i_word(54, 29, 20, 0x10), "lqc2    $vf20, 0x10($sp)"},
        // MMI forms.
        {r_word(28, 4, 5, 6, 18, 8), "pextlw  $a2, $a0, $a1"},
        {r_word(28, 0, 5, 6, 10, 52), "psllh   $a2, $a1, 10"},
        {r_word(28, 4, 5, 6, 3, 41), "psravw  $a2, $a1, $a0"},
        // Other VU forms.
        {vu_word(15, 1, 2, 3, 29), "vmaxi.xyzw $vf3, $vf2, $I"},
        {vu_special(8, 1, 2, 24 + 2), "vmulaz.x $ACC, $vf2, $vf1z"},
        {vu_special(1, 1, 2, 42), "vmula.w $ACC, $vf2, $vf1"},
        {vu_special(15, 1, 2, 28), "vmulaq.xyzw $ACC, $vf2, $Q"},
        {vu_special(15, 1, 2, 30), "vmulai.xyzw $ACC, $vf2, $I"},
        {vu_special(15, 1, 2, 17), "vitof4.xyzw $vf1, $vf2"},
        {vu_special(15, 1, 2, 55), "vsqd.xyzw $vf2, (--$vi1)"},
        {vu_special(15, 1, 2, 53), "vsqi.xyzw $vf2, ($vi1++)"},
        {vu_special(8, 1, 2, 61), "vmfir.x $vf1, $vi2"},
        {vu_special(15, 1, 2, 62), "vilwr.xyzw $vi1, ($vi2)"},
        {vu_special(8, 1, 2, 64), "vrnext.x $vf1, $R"},
        {vu_special(3, 1, 2, 67), "vrxor   $R, $vf2w"},
        {vu_word(0, 1, 2, 3, 48), "viadd   $vi3, $vi2, $vi1"},
        {vu_word(0, 1, 2, 0x0f, 50), "viaddi  $vi1, $vi2, 0xf"},
        {vu_word(0, 1, 2, 0x10, 50), "viaddi  $vi1, $vi2, -0x10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(c.word), c.text) << std::hex << c.word;
}

TEST(R5900Disasm, TargetsWrapAround) {
    // 0xfffffff4 + 0x7fff * 4 = 0x10001fff0, and dropping the carry leaves 0x0001fff0.
    EXPECT_EQ(line(i_word(4, 0, 0, 0x7fff), 0xfffffff0), "beq     $zero, $zero, 0x0001fff0");
    // The same in the other direction: 4 - 0x20000 goes below zero and wraps to 0xfffe0004.
    EXPECT_EQ(line(i_word(4, 0, 0, 0x8000), 0x00000000), "beq     $zero, $zero, 0xfffe0004");
    // A jump takes its top four bits from the address of the next instruction. That is 0xfffffffc
    // + 4, which wraps to 0; using the jump's own address would give 0xf0000004.
    EXPECT_EQ(line(i_word(2, 0, 0, 1), 0xfffffffc), "j       0x00000004");
}

// The stored id is used as given.
TEST(R5900Disasm, UsesStoredId) {
    // Word 0 would decode as sll, so printing .word proves that the disassembler does not decode
    // again. An id such as 9999 is expected to print the same way.
    EXPECT_EQ(disassemble(EeInsn{0, 0, op_word}), ".word 0x00000000");
    EXPECT_EQ(disassemble(EeInsn{0, 0, 9999}), ".word 0x00000000");
}

}  // namespace
