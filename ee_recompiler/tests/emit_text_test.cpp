/*
 * Checks the small text builders that whole statements are put together from: operands, addresses,
 * assignments, formatted numbers, symbols, gotos and calls. Most tests walk a table of inputs with
 * the exact C text expected, while the formatter is also compared with snprintf. The last test
 * covers the collection of labels that need to exist in the output, along with the default
 * options.
 */
#include "ee_recompiler/emit_calls.h"
#include "ee_recompiler/emit_context.h"
#include "ee_recompiler/emit_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

using K = IrOperandKind;

// Register 0 becomes a constant, as it always reads zero on this CPU. Registers of 32 bits are
// widened to 64, so operands can be mixed freely in one expression. A vf operand gives a commented
// 0 instead of an error.
TEST(EmitText, OperandOfEveryKind) {
    struct Case {
        IrOperand operand;
        const char* text;
    } cases[] = {
        {ir_gpr(0), "UINT64_C(0)"},
        {ir_gpr(1), "c->gpr[1][0]"},
        {ir_gpr(31), "c->gpr[31][0]"},
        {ir_temp(0), "t0"},
        {ir_temp(17), "t17"},
        {ir_imm(0), "UINT64_C(0x0)"},
        {ir_imm(0x10), "UINT64_C(0x10)"},
        {ir_imm(~0ull), "UINT64_C(0xffffffffffffffff)"},
        {ir_variant_imm(0x3f80, 1, 0x3f81), "(c->variant & 0x1u ? UINT64_C(0x3f81) : UINT64_C(0x3f80))"},
        {ir_variant_imm(~0ull, 0x80000000u, 0), "(c->variant & 0x80000000u ? UINT64_C(0x0) : UINT64_C(0xffffffffffffffff))"},
        {ir_lo(0), "c->lo[0]"},
        {ir_lo(1), "c->lo[1]"},
        {ir_hi(1), "c->hi[1]"},
        {ir_fpr(0), "(uint64_t)c->fpr[0]"},
        {ir_fpr(31), "(uint64_t)c->fpr[31]"},
        {ir_sa(), "(uint64_t)c->sa"},
        {ir_vf(5), "/*vf*/0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c_operand(c.operand), c.text);
    // The argument order differs from ir_variant_imm: here it is mask, value when the bit is set,
    // value when clear. There the normal value comes first, then the mask, then the alternative.
    EXPECT_EQ(variant_immediate(2, 0xab, 0xcd), "(c->variant & 0x2u ? UINT64_C(0xab) : UINT64_C(0xcd))");
}

// A default-constructed operand and kinds outside the enum are refused with the same message.
TEST(EmitText, OperandWithoutCTextIsRefused) {
    for (IrOperand bad : {IrOperand{}, IrOperand{static_cast<K>(9), 1, 0, 0, 0}, IrOperand{static_cast<K>(200), 0, 0, 0, 0}}) {
        try {
            c_operand(bad);
            // Reached only when c_operand returns, so a missing exception is reported instead of
            // passing silently.
            ADD_FAILURE() << "accepted kind " << int(bad.kind);
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "C emitter: missing operand");
        }
    }
}

// The sign of the offset becomes the operator and its size an unsigned literal: -16 gives " -
// 16u", and 0 adds nothing. INT32_MIN is the hard case, since its magnitude 2147483648 does not
// fit in int32_t.
TEST(EmitText, Addresses) {
    struct Case {
        IrOperand base;
        int32_t offset;
        const char* text;
    } cases[] = {
        {ir_gpr(29), 0, "(uint32_t)(c->gpr[29][0])"},
        {ir_gpr(29), 32767, "(uint32_t)(c->gpr[29][0] + 32767u)"},
        {ir_gpr(29), -32768, "(uint32_t)(c->gpr[29][0] - 32768u)"},
        {ir_gpr(4), 1, "(uint32_t)(c->gpr[4][0] + 1u)"},
        {ir_gpr(4), -1, "(uint32_t)(c->gpr[4][0] - 1u)"},
        {ir_gpr(0), -16, "(uint32_t)(UINT64_C(0) - 16u)"},
        {ir_temp(2), 8, "(uint32_t)(t2 + 8u)"},
        // Wider than the guest's 16 bits, still never a negative number.
        {ir_gpr(4), INT32_MIN, "(uint32_t)(c->gpr[4][0] - 2147483648u)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c_address(IrInsn{.op = IrOp::Load, .a = c.base, .offset = c.offset}), c.text);
    // An offset alone is not an address; the base operand is required.
    EXPECT_THROW(c_address(IrInsn{.op = IrOp::Load, .offset = 4}), std::logic_error);
}

// The 32-bit destinations, fpr and sa, get a cast around the value in parentheses, so that it
// applies to the whole expression and not just its first term.
TEST(EmitText, AssignmentToEveryDestinationKind) {
    const std::string v = "V";
    struct Case {
        IrOperand dst;
        const char* text;
    } cases[] = {
        {ir_gpr(2), "    c->gpr[2][0] = V;\n"},
        {ir_temp(0), "    t0 = V;\n"},
        {ir_lo(1), "    c->lo[1] = V;\n"},
        {ir_hi(0), "    c->hi[0] = V;\n"},
        {ir_fpr(3), "    c->fpr[3] = (uint32_t)(V);\n"},
        {ir_sa(), "    c->sa = (uint32_t)(V);\n"},
    };
    for (const Case& c : cases) {
        IrInsn in{.op = IrOp::Mov, .dst = c.dst};
        // The destination goes in twice, as operand and as text. For an fpr the text is the read
        // form "(uint64_t)c->fpr[3]", which cannot be assigned to, yet the expected result has the
        // bare "c->fpr[3]" on the left.
        EXPECT_EQ(emit_assign(in, c_operand(c.dst), v), c.text);
    }
}

// Longer results are cut without an error, so 300 characters come back as 255. Text that may grow
// beyond that must not go through c_format.
TEST(EmitText, FormatIsBoundedTo255Characters) {
    EXPECT_EQ(c_format("f_%08x", 0x100008u), "f_00100008");
    EXPECT_EQ(c_format("    %s(c, %u, ", "ps2_mult", 1u), "    ps2_mult(c, 1, ");
    EXPECT_EQ(c_format("%s", std::string(300, 'x').c_str()), std::string(255, 'x'));
}

// The emitter's own formatter against the C library's, on the conversions
// the emitter uses and their edge values, and on one it hands back.
TEST(EmitText, FormatMatchesTheCLibrary) {
    // The 256-byte buffer leaves room for 255 characters and the terminator, so the reference cuts
    // at the same length as c_format.
    auto libc = [](const char* f, auto... v) {
        char buf[256];
        std::snprintf(buf, sizeof buf, f, v...);
        return std::string(buf);
    };
    for (unsigned u : {0u, 1u, 9u, 10u, 0x7fffffffu, 0xffffffffu}) {
        EXPECT_EQ(c_format("t%u", u), libc("t%u", u));
        EXPECT_EQ(c_format("0x%08xu", u), libc("0x%08xu", u));
        EXPECT_EQ(c_format("0x%xu;", u), libc("0x%xu;", u));
    }
    for (unsigned long long v : {0ull, 0x7full, 0xffffffff80070000ull, ~0ull})
        EXPECT_EQ(c_format("UINT64_C(0x%llx)", v), libc("UINT64_C(0x%llx)", v));
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    for (int d : {0, 1, -1, 2147483647, -2147483647 - 1})
        EXPECT_EQ(c_format(", %u, %d, ", 4u, d), libc(", %u, %d, ", 4u, d));
    EXPECT_EQ(c_format("_count = %zu;\n", size_t{123456789}), libc("_count = %zu;\n", size_t{123456789}));
    EXPECT_EQ(c_format("%s t%u = 0", ",", 12u), libc("%s t%u = 0", ",", 12u));
    EXPECT_EQ(c_format("100%% %5u|%-4d|", 7u, 3), libc("100%% %5u|%-4d|", 7u, 3));
    EXPECT_EQ(c_format("%s", std::string(300, 'y').c_str()).size(), 255u);
    // The cut can fall inside a number: 250 characters leave room for five of the eight digits of
    // 00000abc, which are all zeros.
    EXPECT_EQ(c_format("%s%08x", std::string(250, 'y').c_str(), 0xabcu), std::string(250, 'y') + "00000");
    for (unsigned long long v : {0ull, 9ull, 10ull, 0xabcull, 0x7fffffffull, 0x100000000ull, ~0ull}) {
        // The strings start with "=" to show that the helpers append and leave earlier content
        // alone.
        std::string hex = "=", hex8 = "=", dec = "=";
        append_hex(hex, v);
        // The 8 is a minimum width, not a limit: 0xabc is padded to 00000abc, while 0x100000000
        // keeps all nine digits.
        append_hex(hex8, v, 8);
        append_dec(dec, v);
        EXPECT_EQ(hex, libc("=%llx", v));
        EXPECT_EQ(hex8, libc("=%08llx", v));
        EXPECT_EQ(dec, libc("=%llu", v));
    }
}

TEST(EmitCalls, SymbolsAndLabelNames) {
    EXPECT_EQ(function_symbol(0x00100008), "f_00100008");
    EXPECT_EQ(function_symbol(0xffffffff), "f_ffffffff");
    EXPECT_EQ(c_label_name(guest_label(0x00100040)), "L_00100040");
    EXPECT_EQ(c_label_name(synthetic_label(3)), "S_3");
    EXPECT_EQ(c_label_name(synthetic_label(0)), "S_0");
}

// idle_bit and enter_bit say which of the bits concern this target, so a branch can share one
// value between both its sides. With 1 and 4 as the pair, bits 5 sets both and the PS2_IDLE form
// wins, while 2 | 8 belongs to the other side and leaves a plain goto.
TEST(EmitCalls, Gotos) {
    const IrLabel header = guest_label(0x00100040);
    struct Case {
        IrLabel label;
        uint8_t idle_bit, enter_bit, bits;
        const char* text;
    } cases[] = {
        {synthetic_label(3), 1, 4, 0, "goto S_3;"},
        {header, 1, 4, 0, "goto L_00100040;"},
        {header, 1, 4, 1, "{ PS2_IDLE(c, 0x00100040u); goto L_00100040; }"},
        {header, 1, 4, 4, "{ PS2_IDLE_ENTER(c); goto L_00100040; }"},
        {header, 1, 4, 5, "{ PS2_IDLE(c, 0x00100040u); goto L_00100040; }"},
        {header, 1, 4, 2 | 8, "goto L_00100040;"},
        {header, 2, 8, 2, "{ PS2_IDLE(c, 0x00100040u); goto L_00100040; }"},
        {header, 2, 8, 8, "{ PS2_IDLE_ENTER(c); goto L_00100040; }"},
        {header, 2, 8, 1 | 4, "goto L_00100040;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goto_text(c.label, c.idle_bit, c.enter_bit, c.bits), c.text) << int(c.bits);
}

// The lookup is exact: 0x00100204 lies just after an entry but is not one itself, so it goes
// through ps2_call. With no entries at all, even address 0 is dispatched that way.
TEST(EmitCalls, DirectAndDispatchedCalls) {
    const std::set<uint32_t> entries = {0x00100000, 0x00100200};
    const IrInsn site{.op = IrOp::Call, .guest_addr = 0x00100010};
    EXPECT_EQ(emit_call(entries, 0x00100200, site),
              "    ps2_enter(c, 0x00100010u);\n    f_00100200(c);\n    ps2_leave(c);\n");
    // Direct recursion is a call within the module too.
    EXPECT_EQ(emit_call(entries, 0x00100000, site),
              "    ps2_enter(c, 0x00100010u);\n    f_00100000(c);\n    ps2_leave(c);\n");
    EXPECT_EQ(emit_call(entries, 0x00100204, site), "    ps2_call(c, 0x00100204u, 0x00100010u);\n");
    EXPECT_EQ(emit_call({}, 0, IrInsn{}), "    ps2_call(c, 0x00000000u, 0x00000000u);\n");
}

// A label counts when a jump, branch or switch names it, not because a Label op exists. The entry
// label and 0x00100048 are therefore left out.
TEST(EmitContext, UsedLabelsAreJumpTargetsOnly) {
    IrFunction f;
    f.entry = 0x00100000;
    IrInsn sw{.op = IrOp::Switch, .a = ir_gpr(2)};
    // Both values lead to the same label, which the later Jump names as well; the result is a set,
    // so it appears once.
    sw.cases = {{0x00100040, guest_label(0x00100040)}, {0x00100044, guest_label(0x00100040)}};
    f.insns = {
        {.op = IrOp::Label, .label = guest_label(0x00100000)},
        {.op = IrOp::Branch, .a = ir_gpr(2), .label = guest_label(0x00100020), .label2 = synthetic_label(0)},
        {.op = IrOp::Label, .label = synthetic_label(0)},
        sw,
        {.op = IrOp::Label, .label = guest_label(0x00100020)},
        {.op = IrOp::Jump, .label = guest_label(0x00100040)},
        {.op = IrOp::Label, .label = guest_label(0x00100040)},
        // Reached only by falling through: not used.
        {.op = IrOp::Label, .label = guest_label(0x00100048)},
        {.op = IrOp::Call, .imm = 0x00100100},
        {.op = IrOp::Return},
    };
    EXPECT_EQ(collect_used_labels(f), (std::set<IrLabel>{guest_label(0x00100020), guest_label(0x00100040),
                                                         synthetic_label(0)}));
    EmitOptions options;
    EXPECT_EQ(options.module_name, "ps2_module");
    EXPECT_TRUE(options.comments);
    EXPECT_EQ(options.code_variants, 0u);
}

} // namespace
