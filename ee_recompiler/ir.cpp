/*
 * Looks up the text names of ops and sub-operations in tables, and tells which ops end
 * straight-line control flow. The tables are indexed by the enum values of ir.h, so each must keep
 * its enum's order.
 */
#include "ee_recompiler/ir.h"

namespace {

// A surplus name fails to compile, but a missing one leaves a null pointer in the last slot, which
// the range check in ir_op_name lets through. Swapping two names compiles too and mislabels both
// ops.
constexpr const char* kOpNames[kIrOpCount] = {
    "Mov",       "Add32",    "Sub32",     "Add32Ov",  "Sub32Ov",     "Add64",        "Sub64",
    "Add64Ov",   "Sub64Ov",  "And",       "Or",       "Xor",         "Nor",          "Shl32",
    "Shr32",     "Sar32",    "Shl64",     "Shr64",    "Sar64",       "SltS",         "SltU",
    "Eq",        "Ne",       "LtzS",      "LezS",     "GtzS",        "GezS",         "Select",
    "MulS32",    "MulU32",   "MaddS32",   "MaddU32",  "DivS32",      "DivU32",       "Load",
    "Store",     "LoadQ",    "StoreQ",    "LoadPart", "StorePart",   "Mmi",          "Fpu",
    "Vu",        "Label",    "Jump",      "Branch",   "Call",        "CallIndirect", "TailCall",
    "Return",    "Switch",   "IndirectJump", "Trap",  "Syscall",     "Break",        "Nop",
    "Cop0Read",  "IntrEnable", "Unsupported",
};

constexpr const char* kFpuNames[kIrFpuOpCount] = {
    "add.s",   "sub.s",   "mul.s",   "div.s",   "sqrt.s",  "rsqrt.s", "abs.s",   "neg.s",
    "mov.s",   "adda.s",  "suba.s",  "mula.s",  "madd.s",  "msub.s",  "madda.s", "msuba.s",
    "cvt.w.s", "cvt.s.w", "max.s",   "min.s",   "c.f.s",   "c.eq.s",  "c.lt.s",  "c.le.s",
    "mfc1",    "mtc1",    "cfc1",    "ctc1",    "getc",
};

constexpr const char* kVuNames[kIrVuOpCount] = {
    "vadd",  "vsub",   "vmul",  "vmadd",   "vmsub",   "vmax",  "vmini", "vadda",
    "vsuba", "vmula",  "vmadda", "vmsuba", "vopmula", "vopmsub", "vmove", "vmr32",
    "vdiv",  "vsqrt",  "vrsqrt", "qmtc2",  "qmfc2",   "cfc2",  "ctc2",
};

constexpr const char* kMmiNames[kIrMmiOpCount] = {
    "pand", "por", "pxor", "pnor", "pcpyld", "pcpyud", "psubb", "paddub", "psubw", "pcpyh", "qfsrv",
};

} // namespace

const char* ir_op_name(IrOp op) {
    auto i = static_cast<unsigned>(op);
    return i < kIrOpCount ? kOpNames[i] : "?";
}

// sub is the raw byte of an IrInsn, so 29 and above give "?" instead of reading past the table.
const char* fpu_op_name(uint8_t sub) { return sub < kIrFpuOpCount ? kFpuNames[sub] : "?"; }

const char* vu_op_name(uint8_t sub) { return sub < kIrVuOpCount ? kVuNames[sub] : "?"; }

const char* mmi_op_name(uint8_t sub) { return sub < kIrMmiOpCount ? kMmiNames[sub] : "?"; }

bool is_terminator(IrOp op) {
    switch (op) {
    case IrOp::Jump:
    // Branch belongs here because it names its not-taken target as well, in label2.
    case IrOp::Branch:
    case IrOp::TailCall:
    case IrOp::Return:
    case IrOp::Switch:
    case IrOp::IndirectJump:
    case IrOp::Break:
        return true;
    // Calls, Trap and Syscall land here: control can go on to the instruction after them.
    default:
        return false;
    }
}
