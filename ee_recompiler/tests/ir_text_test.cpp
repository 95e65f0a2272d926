/*
 * Checks the text form of the IR byte for byte, from whole functions down to operands, labels and
 * single instructions. Instruction rows go through expect_texts(), grouped by the family of opcode
 * that shares a layout. They use designated initializers, so a field left out keeps its default,
 * and some expected texts depend on that default. Nothing here passes through validate_ir, which
 * lets malformed instructions show what the printer does with them.
 */
#include "ee_recompiler/ir_text.h"

#include <gtest/gtest.h>

namespace {

using K = IrOperandKind;

// A Label instruction keeps its own name in the same field where a Jump keeps its target.
IrInsn label(IrLabel l) { return IrInsn{.op = IrOp::Label, .label = l}; }

TEST(IrText, ExampleFunctionIsByteExact) {
    IrFunction f;
    f.entry = 0x00100008;
    f.temps = 1;
    // The Branch names both ways out: label is taken when t0 is nonzero, label2 otherwise. The
    // second is the synthetic S0 placed right after it, as the IR has no implicit fallthrough.
    f.insns = {
        label(guest_label(0x00100008)),
        IrInsn{.op = IrOp::Add32, .dst = ir_gpr(2), .a = ir_gpr(4), .b = ir_imm(1)},
        IrInsn{.op = IrOp::Eq, .dst = ir_temp(0), .a = ir_gpr(2), .b = ir_imm(0)},
        IrInsn{.op = IrOp::Branch, .a = ir_temp(0), .label = guest_label(0x00100020), .label2 = synthetic_label(0)},
        label(synthetic_label(0)),
        IrInsn{.op = IrOp::Return},
        label(guest_label(0x00100020)),
        IrInsn{.op = IrOp::Return},
    };
    // Labels start in the first column and instructions are indented by four spaces. The last line
    // ends with a newline too.
    EXPECT_EQ(ir_function_text(f), "function 00100008 temps=1\n"
                                   "L_00100008:\n"
                                   "    r2 = Add32 r4, 0x1\n"
                                   "    t0 = Eq r2, 0x0\n"
                                   "    Branch t0 ? L_00100020 : S0\n"
                                   "S0:\n"
                                   "    Return\n"
                                   "L_00100020:\n"
                                   "    Return\n");
}

TEST(IrText, FunctionWithoutInstructionsIsOnlyItsHeader) {
    IrFunction f;
    f.entry = 0xdeadbeef;
    f.temps = 12;
    // The entry prints as eight lower-case hex digits without a prefix, the number of temporaries
    // in decimal.
    EXPECT_EQ(ir_function_text(f), "function deadbeef temps=12\n");
}

TEST(IrText, OperandsAndLabels) {
    // Immediates print as unsigned 64-bit hex, so -16 becomes 0xfffffffffffffff0. A variant
    // immediate shows its first and third arguments but not the second, so two that differ only
    // there look alike. For LO and HI, any pipeline number other than 0 prints as 1, as with
    // ir_lo(7). An operand kind outside the enum gives "?".
    struct Case {
        IrOperand operand;
        const char* text;
    } cases[] = {
        {IrOperand{}, "_"},
        {ir_gpr(0), "r0"},
        {ir_gpr(29), "r29"},
        {ir_temp(3), "t3"},
        {ir_imm(0), "0x0"},
        {ir_imm(0xfffffffffffffff0ull), "0xfffffffffffffff0"},
        {ir_variant_imm(0x3f80, 1, 0x3f81), "0x3f80|variant:0x3f81"},
        {ir_variant_imm(0, 0x80000000u, 0xffffffffffffffffull), "0x0|variant:0xffffffffffffffff"},
        {ir_lo(0), "LO"},
        {ir_lo(1), "LO1"},
        {ir_lo(7), "LO1"},
        {ir_hi(0), "HI"},
        {ir_hi(1), "HI1"},
        {ir_hi(2), "HI1"},
        {ir_fpr(12), "f12"},
        {ir_sa(), "SA"},
        {ir_vf(4), "vf4"},
        {IrOperand{static_cast<K>(9), 1, 0, 0, 0}, "?"},
        {IrOperand{static_cast<K>(255), 0, 0, 0, 0}, "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ir_operand_text(c.operand), c.text) << c.text;

    // Guest labels are padded to eight hex digits after "L_", while synthetic ones are plain
    // decimal after "S", so the two forms cannot collide.
    EXPECT_EQ(ir_label_text(guest_label(0x00100008)), "L_00100008");
    EXPECT_EQ(ir_label_text(guest_label(0)), "L_00000000");
    EXPECT_EQ(ir_label_text(synthetic_label(0)), "S0");
    // The largest 32-bit value must print as unsigned, not as -1.
    EXPECT_EQ(ir_label_text(synthetic_label(4294967295u)), "S4294967295");
    // A kind that is neither guest nor synthetic takes the synthetic form.
    EXPECT_EQ(ir_label_text(IrLabel{static_cast<IrLabelKind>(7), 2}), "S2");
    // Unlike addresses, these numbers are not padded, and zero still prints one digit.
    EXPECT_EQ(hex_u64(0), "0x0");
    EXPECT_EQ(hex_u64(0xABCDEF), "0xabcdef");
}

struct InsnCase {
    IrInsn insn;
    const char* text;
};

// Rows carry no name; a failure is recognised by the two texts that gtest prints.
void expect_texts(const std::vector<InsnCase>& cases) {
    for (const InsnCase& c : cases)
        EXPECT_EQ(ir_insn_text(c.insn), c.text);
}

TEST(IrText, MultiplyAndDivideForms) {
    // The pipeline suffix is left out for pipe 0 and is "[1]" for any other value, including 2.
    // Without a destination the "=" part disappears altogether, since a multiply may write only LO
    // and HI.
    expect_texts({
        {{.op = IrOp::MulS32, .a = ir_gpr(4), .b = ir_gpr(5), .pipe = 1}, "MulS32[1] r4, r5"},
        {{.op = IrOp::MulS32, .dst = ir_gpr(2), .a = ir_gpr(4), .b = ir_gpr(5)}, "r2 = MulS32 r4, r5"},
        {{.op = IrOp::MaddU32, .dst = ir_gpr(3), .a = ir_gpr(4), .b = ir_gpr(5), .pipe = 2}, "r3 = MaddU32[1] r4, r5"},
        // Both sources always print, present or not.
        {{.op = IrOp::DivU32, .pipe = 0}, "DivU32 _, _"},
    });
}

TEST(IrText, MemoryForms) {
    // The number after the opcode is the access size in bytes. Loads add "s" or "u" for is_signed,
    // but stores never do, even with the flag set. A zero offset is dropped and a negative one
    // keeps its plus sign, as in "[r4 + -4]". A load without a destination prints "_", unlike a
    // multiply. LoadPart shows neither its b operand nor its part_op, so loads that differ only in
    // those have the same text.
    expect_texts({
        {{.op = IrOp::Load, .dst = ir_gpr(2), .a = ir_gpr(29), .offset = 16, .size = 4, .is_signed = 1},
         "r2 = Load4s [r29 + 16]"},
        {{.op = IrOp::Load, .dst = ir_fpr(0), .a = ir_gpr(4), .size = 4}, "f0 = Load4u [r4]"},
        {{.op = IrOp::Load, .a = ir_gpr(4), .offset = -4, .size = 1, .is_signed = 1}, "_ = Load1s [r4 + -4]"},
        {{.op = IrOp::LoadPart, .dst = ir_gpr(3), .a = ir_gpr(4), .b = ir_gpr(3), .offset = 3, .size = 4,
          .part_op = kPartLwl},
         "r3 = LoadPart4u [r4 + 3]"},
        {{.op = IrOp::LoadQ, .a = ir_gpr(4), .offset = -32, .size = 16}, "_ = LoadQ16u [r4 + -32]"},
        {{.op = IrOp::LoadQ, .dst = ir_vf(1), .a = ir_gpr(4), .size = 16}, "vf1 = LoadQ16u [r4]"},
        {{.op = IrOp::Store, .a = ir_gpr(29), .b = ir_gpr(31), .offset = 20, .size = 4}, "Store4 [r29 + 20] = r31"},
        {{.op = IrOp::Store, .a = ir_gpr(29), .b = ir_gpr(31), .offset = -32768, .size = 8, .is_signed = 1},
         "Store8 [r29 + -32768] = r31"},
        {{.op = IrOp::StoreQ, .a = ir_gpr(4), .b = ir_vf(2), .size = 16}, "StoreQ16 [r4] = vf2"},
        {{.op = IrOp::StorePart, .a = ir_gpr(4), .b = ir_gpr(5), .offset = 7, .size = 8, .part_op = kPartSdl},
         "StorePart8 [r4 + 7] = r5"},
    });
}

TEST(IrText, MmiFpuAndVuForms) {
    // The VU mask prints bit 8 as x, 4 as y, 2 as z and 1 as w, so 5 gives "yw" and 0 leaves only
    // the dot. A vu_bc from 0 to 3 adds one broadcast component to the second operand, kVuBcQ puts
    // Q in its place, and kVuBcWhole or an unknown 9 adds nothing. That is how "cfc2..x(bc)"
    // arises: the dot of an empty mask, then the suffix for 0. The fsf, ftf and imm fields are not
    // shown. A lone b operand still brings its comma, as in "sqrt.s, f2".
    expect_texts({
        {{.op = IrOp::Mmi, .dst = ir_gpr(2), .a = ir_gpr(4), .b = ir_gpr(5), .mmi_op = kMmiPcpyld},
         "r2.q = pcpyld r4.q, r5.q"},
        {{.op = IrOp::Mmi, .dst = ir_gpr(2), .a = ir_gpr(4), .b = ir_gpr(5), .mmi_op = kMmiQfsrv},
         "r2.q = qfsrv r4.q, r5.q"},
        {{.op = IrOp::Fpu, .dst = ir_fpr(0), .a = ir_fpr(1), .b = ir_fpr(2), .fpu_op = kFpuAdd}, "f0 = add.s f1, f2"},
        {{.op = IrOp::Fpu, .a = ir_fpr(1), .b = ir_fpr(2), .fpu_op = kFpuCEq}, "c.eq.s f1, f2"},
        {{.op = IrOp::Fpu, .dst = ir_fpr(3), .b = ir_fpr(2), .fpu_op = kFpuSqrt}, "f3 = sqrt.s, f2"},
        {{.op = IrOp::Fpu, .dst = ir_gpr(2), .fpu_op = kFpuGetc}, "r2 = getc"},
        {{.op = IrOp::Fpu, .dst = ir_gpr(2), .a = ir_imm(31), .fpu_op = kFpuCfc1}, "r2 = cfc1 0x1f"},
        {{.op = IrOp::Vu, .dst = ir_vf(1), .a = ir_vf(2), .b = ir_vf(3), .vu_op = kVuAdd, .vu_mask = 15, .vu_bc = 0},
         "vf1 = vadd.xyzw vf2, vf3.x(bc)"},
        {{.op = IrOp::Vu, .dst = ir_vf(1), .a = ir_vf(2), .vu_op = kVuMul, .vu_mask = 14, .vu_bc = kVuBcQ},
         "vf1 = vmul.xyz vf2, Q"},
        {{.op = IrOp::Vu, .dst = ir_vf(1), .a = ir_vf(2), .b = ir_vf(3), .vu_op = kVuSub, .vu_mask = 5,
          .vu_bc = kVuBcWhole},
         "vf1 = vsub.yw vf2, vf3"},
        {{.op = IrOp::Vu, .a = ir_vf(2), .b = ir_vf(3), .vu_op = kVuMadda, .vu_mask = 1, .vu_bc = 3},
         "vmadda.w vf2, vf3.w(bc)"},
        {{.op = IrOp::Vu, .a = ir_vf(2), .b = ir_vf(3), .vu_op = kVuOpmula, .vu_bc = kVuBcWhole}, "vopmula. vf2, vf3"},
        {{.op = IrOp::Vu, .a = ir_vf(2), .b = ir_vf(3), .vu_op = kVuDiv, .vu_bc = 9, .vu_fsf = 1, .vu_ftf = 2},
         "vdiv. vf2, vf3"},
        // vu_bc left at 0 by an op that has no second operand still prints the broadcast suffix.
        {{.op = IrOp::Vu, .dst = ir_vf(4), .a = ir_vf(5), .vu_op = kVuMove, .vu_mask = 8}, "vf4 = vmove.x vf5.x(bc)"},
        {{.op = IrOp::Vu, .dst = ir_gpr(2), .vu_op = kVuCfc2, .imm = 16}, "r2 = cfc2..x(bc)"},
        {{.op = IrOp::Vu, .dst = ir_gpr(2), .vu_op = kVuCfc2, .vu_bc = kVuBcWhole, .imm = 16}, "r2 = cfc2."},
    });
}

TEST(IrText, ControlForms) {
    IrInsn sw{.op = IrOp::Switch, .a = ir_gpr(2)};
    // Each case prints as value->label followed by a space, which leaves one before the closing
    // bracket; without cases the brackets are empty.
    sw.cases = {{0x00100040, guest_label(0x00100040)}, {0x00100058, guest_label(0x00100058)}};
    // Direct call targets are eight hex digits without "0x", so 0x200 prints as 00000200. The
    // guest address of an instruction does not appear in these forms.
    expect_texts({
        {{.op = IrOp::Label, .guest_addr = 0, .label = synthetic_label(7)}, "S7:"},
        {{.op = IrOp::Label, .label = guest_label(0x00100040)}, "L_00100040:"},
        {{.op = IrOp::Jump, .label = guest_label(0x00100040)}, "Jump L_00100040"},
        {{.op = IrOp::Jump, .label = synthetic_label(3)}, "Jump S3"},
        {{.op = IrOp::Branch, .a = ir_temp(1), .label = guest_label(0x00100040), .label2 = synthetic_label(2)},
         "Branch t1 ? L_00100040 : S2"},
        {{.op = IrOp::Call, .imm = 0x00100200}, "Call 00100200"},
        {{.op = IrOp::TailCall, .imm = 0x200}, "TailCall 00000200"},
        {sw, "Switch r2 [00100040->L_00100040 00100058->L_00100058 ]"},
        {{.op = IrOp::Switch, .a = ir_temp(2)}, "Switch t2 []"},
        {{.op = IrOp::CallIndirect, .a = ir_gpr(25), .guest_addr = 0x100}, "CallIndirect r25"},
        {{.op = IrOp::IndirectJump, .a = ir_gpr(31)}, "IndirectJump r31"},
        {{.op = IrOp::Return}, "Return"},
    });
}

TEST(IrText, SystemForms) {
    // COP0 register numbers are decimal after "$". Unsupported is the form that shows the guest
    // address, padded to eight digits, next to the unpadded instruction word.
    expect_texts({
        {{.op = IrOp::Cop0Read, .dst = ir_gpr(2), .imm = 12}, "r2 = Cop0Read $12"},
        {{.op = IrOp::Cop0Read, .imm = 28}, "_ = Cop0Read $28"},
        {{.op = IrOp::IntrEnable, .imm = 1}, "IntrEnable 1"},
        {{.op = IrOp::IntrEnable, .imm = 0}, "IntrEnable 0"},
        {{.op = IrOp::Unsupported, .guest_addr = 0x00100104, .guest_word = 0x4a000000}, "Unsupported word=0x4a000000 @00100104"},
        {{.op = IrOp::Unsupported, .guest_addr = 0, .guest_word = 0}, "Unsupported word=0x0 @00000000"},
        {{.op = IrOp::Trap, .a = ir_temp(4)}, "Trap t4"},
        // The code in imm is not shown.
        {{.op = IrOp::Syscall, .guest_addr = 0x100, .imm = 0x3c}, "Syscall"},
        {{.op = IrOp::Break, .imm = 7}, "Break"},
        {{.op = IrOp::Nop}, "Nop"},
    });
}

TEST(IrText, GenericForms) {
    // The common layout is "dst = Op a, b". Missing operands are dropped without a placeholder,
    // and the comma belongs to b, which gives "Mov, r7" when a is absent. An unknown opcode prints
    // "?" but keeps its operands.
    expect_texts({
        {{.op = IrOp::Add32, .dst = ir_gpr(2), .a = ir_gpr(4), .b = ir_imm(0x10)}, "r2 = Add32 r4, 0x10"},
        {{.op = IrOp::Select, .dst = ir_gpr(3), .a = ir_gpr(5), .b = ir_temp(0)}, "r3 = Select r5, t0"},
        {{.op = IrOp::Mov, .dst = ir_sa(), .a = ir_variant_imm(1, 1, 2)}, "SA = Mov 0x1|variant:0x2"},
        {{.op = IrOp::Sar64, .dst = ir_hi(1), .a = ir_lo(0)}, "HI1 = Sar64 LO"},
        {{.op = IrOp::Mov, .b = ir_gpr(7)}, "Mov, r7"},
        {{.op = IrOp::Sub64Ov}, "Sub64Ov"},
        {{.op = static_cast<IrOp>(59), .dst = ir_gpr(1), .a = ir_gpr(2)}, "r1 = ? r2"},
        {{.op = static_cast<IrOp>(255)}, "?"},
    });
}

} // namespace
