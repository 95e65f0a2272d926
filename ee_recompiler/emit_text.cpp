#include "ee_recompiler/emit_text.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

std::string c_format(const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0)
        buf[0] = '\0';
    return buf;
}

std::string variant_immediate(uint32_t variant, uint64_t alt, uint64_t imm) {
    return c_format("(c->variant & 0x%xu ? UINT64_C(0x%llx) : UINT64_C(0x%llx))", variant,
                    static_cast<unsigned long long>(alt), static_cast<unsigned long long>(imm));
}

std::string c_operand(const IrOperand& operand) {
    switch (operand.kind) {
    case IrOperandKind::Gpr:
        if (operand.num == 0)
            return "UINT64_C(0)";
        return c_format("c->gpr[%u][0]", operand.num);
    case IrOperandKind::Temp:
        return c_format("t%u", operand.num);
    case IrOperandKind::Imm:
        if (operand.variant != 0)
            return variant_immediate(operand.variant, operand.alt, operand.imm);
        return c_format("UINT64_C(0x%llx)", static_cast<unsigned long long>(operand.imm));
    case IrOperandKind::Lo:
        return c_format("c->lo[%u]", operand.num);
    case IrOperandKind::Hi:
        return c_format("c->hi[%u]", operand.num);
    case IrOperandKind::Fpr:
        return c_format("(uint64_t)c->fpr[%u]", operand.num);
    case IrOperandKind::Sa:
        return "(uint64_t)c->sa";
    case IrOperandKind::Vf:
        // VU0 registers travel by number to the runtime calls, never as values.
        return "/*vf*/0";
    case IrOperandKind::None:
        break;
    }
    throw std::logic_error("C emitter: missing operand");
}

std::string c_address(const IrInsn& insn) {
    std::string s = "(uint32_t)(" + c_operand(insn.a);
    // Add or subtract on 64 bits and let the cast wrap, as the guest does.
    if (insn.offset > 0)
        s += c_format(" + %uu)", static_cast<unsigned>(insn.offset));
    else if (insn.offset < 0)
        s += c_format(" - %uu)", 0u - static_cast<unsigned>(insn.offset));
    else
        s += ")";
    return s;
}

std::string emit_assign(const IrInsn& insn, const std::string& destination, const std::string& value) {
    // The operand texts of an FPR and of SA are casts, not lvalues.
    switch (insn.dst.kind) {
    case IrOperandKind::Fpr:
        return c_format("    c->fpr[%u] = (uint32_t)(", insn.dst.num) + value + ");\n";
    case IrOperandKind::Sa:
        return "    c->sa = (uint32_t)(" + value + ");\n";
    default:
        return "    " + destination + " = " + value + ";\n";
    }
}
