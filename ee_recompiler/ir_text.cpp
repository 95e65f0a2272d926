/*
 * Prints IR as text, one line per instruction. ir_function_text writes a header and then calls
 * ir_insn_text for each instruction, which picks a layout by op and builds it from operand, label
 * and sub-operation names. The functions share no state and only read their arguments. Some
 * fields, such as part_op and vu_fsf, are not printed, so unequal instructions can give the same
 * text.
 */
#include "ee_recompiler/ir_text.h"

#include "ee_recompiler/number_text.h"

#include <cstdio>

namespace {

std::string dec(uint64_t value) { return std::to_string(value); }

// " + " and the signed displacement; nothing for 0.
std::string offset_text(int32_t offset) {
    // The sign comes from the number itself, so -16 prints as " + -16".
    return offset == 0 ? std::string() : " + " + std::to_string(offset);
}

// An absent destination drops the "=" as well, whereas layouts that use D directly print "_ = ".
std::string dst_prefix(const IrInsn& insn) {
    return insn.dst.present() ? ir_operand_text(insn.dst) + " = " : std::string();
}

// " A" and ", B" for the sources that are present.
std::string source_suffix(const IrInsn& insn) {
    std::string s;
    if (insn.a.present())
        s += " " + ir_operand_text(insn.a);
    if (insn.b.present())
        s += ", " + ir_operand_text(insn.b);
    return s;
}

// Example: mask 14 (8 + 4 + 2) with vu_bc 0 prints as "vf1 = vadd.xyz vf2, vf3.x(bc)".
std::string vu_text(const IrInsn& insn) {
    std::string s = dst_prefix(insn) + vu_op_name(insn.vu_op) + ".";
    static constexpr struct {
        uint8_t bit;
        char letter;
    } fields[] = {{kVuMaskX, 'x'}, {kVuMaskY, 'y'}, {kVuMaskZ, 'z'}, {kVuMaskW, 'w'}};
    for (const auto& f : fields)
        if (insn.vu_mask & f.bit)
            s += f.letter;
    s += source_suffix(insn);
    // 0 selects field x and does not mean "no broadcast"; that is kVuBcWhole (4), which adds
    // nothing here. The bound also keeps the index inside "xyzw".
    if (insn.vu_bc <= 3) {
        s += '.';
        s += "xyzw"[insn.vu_bc];
        s += "(bc)";
    } else if (insn.vu_bc == kVuBcQ) {
        s += ", Q";
    }
    return s;
}

} // namespace

std::string hex_u64(uint64_t value) {
    // Room for "0x", 16 digits and the terminating null, the longest 64-bit result.
    char buf[19];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(value));
    return buf;
}

// The different prefixes keep a guest address and a synthetic number of equal value apart.
std::string ir_label_text(const IrLabel& label) {
    if (label.kind == IrLabelKind::Guest)
        return "L_" + hex8(label.value);
    return "S" + dec(label.value);
}

std::string ir_operand_text(const IrOperand& operand) {
    switch (operand.kind) {
    case IrOperandKind::None:
        return "_";
    case IrOperandKind::Gpr:
        return "r" + dec(operand.num);
    case IrOperandKind::Temp:
        return "t" + dec(operand.num);
    case IrOperandKind::Imm:
        // A variant immediate shows both values, as in "0x10|variant:0x20", but not the mask that
        // selects between them.
        if (operand.variant != 0)
            return hex_u64(operand.imm) + "|variant:" + hex_u64(operand.alt);
        return hex_u64(operand.imm);
    case IrOperandKind::Lo:
        return operand.num == 0 ? "LO" : "LO1";
    case IrOperandKind::Hi:
        return operand.num == 0 ? "HI" : "HI1";
    case IrOperandKind::Fpr:
        return "f" + dec(operand.num);
    case IrOperandKind::Sa:
        return "SA";
    case IrOperandKind::Vf:
        return "vf" + dec(operand.num);
    }
    // Reached only by a kind outside the enum.
    return "?";
}

std::string ir_insn_text(const IrInsn& insn) {
    const std::string name = ir_op_name(insn.op);
    // Built before the op is known; an operand that is not present just yields "_".
    const std::string A = ir_operand_text(insn.a);
    const std::string B = ir_operand_text(insn.b);
    const std::string D = ir_operand_text(insn.dst);

    switch (insn.op) {
    case IrOp::MulS32:
    case IrOp::MulU32:
    case IrOp::MaddS32:
    case IrOp::MaddU32:
    case IrOp::DivS32:
    case IrOp::DivU32:
        // The suffix marks a non-zero pipe, as in "MulS32[1] r4, r5".
        return dst_prefix(insn) + name + (insn.pipe != 0 ? "[1] " : " ") + A + ", " + B;
    case IrOp::Load:
    case IrOp::LoadQ:
    case IrOp::LoadPart:
        // A signed 4-byte load prints as "r2 = Load4s [r29 + 16]". For LoadPart, the register
        // value in b is left out.
        return D + " = " + name + dec(insn.size) + (insn.is_signed ? "s" : "u") + " [" + A +
               offset_text(insn.offset) + "]";
    case IrOp::Store:
    case IrOp::StoreQ:
    case IrOp::StorePart:
        return name + dec(insn.size) + " [" + A + offset_text(insn.offset) + "] = " + B;
    case IrOp::Mmi:
        return D + ".q = " + mmi_op_name(insn.mmi_op) + " " + A + ".q, " + B + ".q";
    case IrOp::Fpu:
        return dst_prefix(insn) + fpu_op_name(insn.fpu_op) + source_suffix(insn);
    case IrOp::Vu:
        return vu_text(insn);
    case IrOp::Label:
        return ir_label_text(insn.label) + ":";
    case IrOp::Jump:
        return "Jump " + ir_label_text(insn.label);
    case IrOp::Branch:
        return "Branch " + A + " ? " + ir_label_text(insn.label) + " : " + ir_label_text(insn.label2);
    case IrOp::Call:
    case IrOp::TailCall:
        return name + " " + hex8(insn.imm);
    case IrOp::Switch: {
        std::string s = "Switch " + A + " [";
        // Each case ends in a space, the last one too, so the list closes with " ]"; without cases
        // it is "[]".
        for (const IrSwitchCase& c : insn.cases)
            s += hex8(c.value) + "->" + ir_label_text(c.label) + " ";
        return s + "]";
    }
    case IrOp::Cop0Read:
        return D + " = " + name + " $" + dec(insn.imm);
    case IrOp::IntrEnable:
        return name + " " + dec(insn.imm);
    case IrOp::Unsupported:
        return name + " word=" + hex_u64(insn.guest_word) + " @" + hex8(insn.guest_addr);
    default:
        // Plain ops such as "r2 = Add32 r4, r5" end up here, and so do Syscall and Break, whose
        // code in imm is not shown.
        return dst_prefix(insn) + name + source_suffix(insn);
    }
}

std::string ir_function_text(const IrFunction& function) {
    std::string s = "function " + hex8(function.entry) + " temps=" + dec(function.temps) + "\n";
    for (const IrInsn& insn : function.insns) {
        // Labels stay at the left margin so that block starts stand out.
        if (insn.op != IrOp::Label)
            s += "    ";
        s += ir_insn_text(insn);
        s += '\n';
    }
    return s;
}
