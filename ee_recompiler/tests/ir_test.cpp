/*
 * Pins the numbers and names of the IR model: opcode order, sub-operation names, the set of
 * terminators, the meaning of zero bytes and the order of labels. The numeric values matter
 * outside C++ code too, because ir_record_tool reads opcodes and kinds as plain integers and casts
 * them to the enums. The tests share no state.
 */
#include "ee_recompiler/ir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

TEST(IrModel, OpNamesInTheirFixedOrder) {
    const char* names[] = {
        "Mov",      "Add32",    "Sub32",     "Add32Ov",  "Sub32Ov",      "Add64",    "Sub64",    "Add64Ov",
        "Sub64Ov",  "And",      "Or",        "Xor",      "Nor",          "Shl32",    "Shr32",    "Sar32",
        "Shl64",    "Shr64",    "Sar64",     "SltS",     "SltU",         "Eq",       "Ne",       "LtzS",
        "LezS",     "GtzS",     "GezS",      "Select",   "MulS32",       "MulU32",   "MaddS32",  "MaddU32",
        "DivS32",   "DivU32",   "Load",      "Store",    "LoadQ",        "StoreQ",   "LoadPart", "StorePart",
        "Mmi",      "Fpu",      "Vu",        "Label",    "Jump",         "Branch",   "Call",     "CallIndirect",
        "TailCall", "Return",   "Switch",    "IndirectJump", "Trap",     "Syscall",  "Break",    "Nop",
        "Cop0Read", "IntrEnable", "Unsupported",
    };
    // A new opcode without a name in this list stops the build, and the loop below cannot run past
    // the array.
    static_assert(std::size(names) == kIrOpCount);
    for (unsigned i = 0; i < kIrOpCount; ++i)
        EXPECT_STREQ(ir_op_name(static_cast<IrOp>(i)), names[i]) << i;
    // Unsupported is the last of the 59 opcodes, with value 58, so 59 is the first value that has
    // no name.
    EXPECT_STREQ(ir_op_name(IrOp::Unsupported), "Unsupported");
    EXPECT_STREQ(ir_op_name(static_cast<IrOp>(59)), "?");
    EXPECT_STREQ(ir_op_name(static_cast<IrOp>(255)), "?");
}

TEST(IrModel, SubOperationNames) {
    EXPECT_STREQ(fpu_op_name(kFpuAdd), "add.s");
    EXPECT_STREQ(fpu_op_name(kFpuCvtWS), "cvt.w.s");
    EXPECT_STREQ(fpu_op_name(kFpuCLe), "c.le.s");
    EXPECT_STREQ(fpu_op_name(kFpuMfc1), "mfc1");
    EXPECT_STREQ(fpu_op_name(kFpuGetc), "getc");
    // The name tables are dense from 0, so with 29 FPU operations the first unnamed number is 29;
    // likewise 23 for VU and 11 for MMI.
    EXPECT_STREQ(fpu_op_name(29), "?");
    EXPECT_STREQ(vu_op_name(kVuAdd), "vadd");
    EXPECT_STREQ(vu_op_name(kVuMini), "vmini");
    EXPECT_STREQ(vu_op_name(kVuOpmsub), "vopmsub");
    EXPECT_STREQ(vu_op_name(kVuRsqrt), "vrsqrt");
    EXPECT_STREQ(vu_op_name(kVuCtc2), "ctc2");
    EXPECT_STREQ(vu_op_name(23), "?");
    EXPECT_STREQ(mmi_op_name(kMmiPand), "pand");
    EXPECT_STREQ(mmi_op_name(kMmiPcpyh), "pcpyh");
    EXPECT_STREQ(mmi_op_name(kMmiQfsrv), "qfsrv");
    EXPECT_STREQ(mmi_op_name(11), "?");
    // Every name in a table is distinct.
    std::set<std::string> fpu, vu, mmi;
    // The set drops repeated names, so its size falls below the table's count if two operations
    // share one.
    for (unsigned i = 0; i < kIrFpuOpCount; ++i)
        fpu.insert(fpu_op_name(static_cast<uint8_t>(i)));
    for (unsigned i = 0; i < kIrVuOpCount; ++i)
        vu.insert(vu_op_name(static_cast<uint8_t>(i)));
    for (unsigned i = 0; i < kIrMmiOpCount; ++i)
        mmi.insert(mmi_op_name(static_cast<uint8_t>(i)));
    EXPECT_EQ(fpu.size(), 29u);
    EXPECT_EQ(vu.size(), 23u);
    EXPECT_EQ(mmi.size(), 11u);
}

TEST(IrModel, Terminators) {
    // Call, Trap and Syscall are absent because control can continue after them, while Break does
    // end a block.
    std::set<IrOp> terminators = {IrOp::Jump,   IrOp::Branch,       IrOp::TailCall, IrOp::Return,
                                  IrOp::Switch, IrOp::IndirectJump, IrOp::Break};
    // Covers each value a byte can hold, so numbers without an opcode must also be reported as
    // non-terminators.
    for (unsigned i = 0; i < 256; ++i) {
        IrOp op = static_cast<IrOp>(i);
        EXPECT_EQ(is_terminator(op), terminators.count(op) == 1) << i;
    }
}

TEST(IrModel, ZeroBytesAreTheNoneOperandAndEmptyInstruction) {
    IrOperand zero;
    // The cast to void* marks the bytewise overwrite of a class object as intended.
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    EXPECT_EQ(zero.kind, IrOperandKind::None);
    EXPECT_EQ(zero, IrOperand{});
    EXPECT_FALSE(zero.present());

    IrInsn insn;
    // Opcode 0 is Mov, so a default instruction is a Mov without operands, not a Nop.
    EXPECT_EQ(insn.op, IrOp::Mov);
    EXPECT_FALSE(insn.dst.present() || insn.a.present() || insn.b.present());
    // The OR is zero only if all four fields are zero.
    EXPECT_EQ(insn.guest_addr | insn.guest_word | insn.imm | static_cast<uint32_t>(insn.offset), 0u);
    EXPECT_EQ(insn.label, guest_label(0));
    EXPECT_TRUE(insn.cases.empty());
}

TEST(IrModel, LabelsOrderByKindThenValue) {
    // Five labels go in and four remain, since synthetic_label(0) is given twice. The kind is
    // compared before the value, which puts guest 0xffffffff ahead of synthetic 0.
    std::set<IrLabel> labels = {synthetic_label(0), guest_label(0x00100010), guest_label(0x00100000),
                                synthetic_label(0), guest_label(0xffffffff)};
    std::vector<IrLabel> ordered(labels.begin(), labels.end());
    EXPECT_EQ(ordered, (std::vector<IrLabel>{guest_label(0x00100000), guest_label(0x00100010),
                                             guest_label(0xffffffff), synthetic_label(0)}));
    EXPECT_NE(guest_label(3), synthetic_label(3));
}

} // namespace
