#include "ee_recompiler/emit_stmt.h"

#include "ee_recompiler/emit_calls.h"
#include "ee_recompiler/emit_text.h"

#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void unhandled() { throw std::logic_error("C emitter: unhandled op"); }

constexpr const char* kPartNames[8] = {"ps2_lwl", "ps2_lwr", "ps2_ldl", "ps2_ldr",
                                       "ps2_swl", "ps2_swr", "ps2_sdl", "ps2_sdr"};

constexpr const char* kMmiNames[10] = {"ps2_pand",   "ps2_por",   "ps2_pxor",   "ps2_pnor",  "ps2_pcpyld",
                                       "ps2_pcpyud", "ps2_psubb", "ps2_paddub", "ps2_psubw", "ps2_pcpyh"};

constexpr const char* kMulNames[4] = {"ps2_mult", "ps2_multu", "ps2_madd", "ps2_maddu"};

// Register number of an operand, 0 for a missing one.
unsigned reg(const IrOperand& operand) { return operand.present() ? operand.num : 0; }

// "ps2_" + the mnemonic with its dots as underscores: add.s -> ps2_add_s.
std::string fpu_runtime_name(uint8_t sub) {
    std::string name = std::string("ps2_") + fpu_op_name(sub);
    for (char& ch : name)
        if (ch == '.')
            ch = '_';
    return name;
}

struct Stmt {
    const EmitContext& cx;
    const IrInsn& in;
    uint8_t idle_bits;
    std::string D; // empty when there is no destination

    std::string A() const { return c_operand(in.a); }
    std::string B() const { return c_operand(in.b); }
    std::string X() const { return c_address(in); }
    std::string P() const { return c_format("0x%08xu", in.guest_addr); }
    // Forms that assign through D cannot do without a destination.
    const std::string& dest() const {
        if (D.empty())
            c_operand(in.dst);
        return D;
    }
    std::string assign(const std::string& value) const { return emit_assign(in, dest(), value); }
    // The assignment, or the bare call when the value is thrown away.
    std::string assign_or_discard(const std::string& value) const {
        return D.empty() ? "    (void)" + value + ";\n" : assign(value);
    }

    std::string value_op() const;
    std::string memory_op() const;
    std::string mmi() const;
    std::string fpu() const;
    std::string vu() const;
    std::string control() const;
    std::string text() const;
};

std::string Stmt::value_op() const {
    const std::string a = A();
    auto b = [&] { return B(); };
    switch (in.op) {
    case IrOp::Mov:
        return assign(a);
    case IrOp::Add32:
        return assign("ps2_sext32(" + a + " + " + b() + ")");
    case IrOp::Sub32:
        return assign("ps2_sext32(" + a + " - " + b() + ")");
    case IrOp::Add32Ov:
        return assign("ps2_add32ov(c, " + a + ", " + b() + ", " + P() + ")");
    case IrOp::Sub32Ov:
        return assign("ps2_sub32ov(c, " + a + ", " + b() + ", " + P() + ")");
    case IrOp::Add64:
        return assign(a + " + " + b());
    case IrOp::Sub64:
        return assign(a + " - " + b());
    case IrOp::Add64Ov:
        return assign("ps2_add64ov(c, " + a + ", " + b() + ", " + P() + ")");
    case IrOp::Sub64Ov:
        return assign("ps2_sub64ov(c, " + a + ", " + b() + ", " + P() + ")");
    case IrOp::And:
        return assign(a + " & " + b());
    case IrOp::Or:
        return assign(a + " | " + b());
    case IrOp::Xor:
        return assign(a + " ^ " + b());
    case IrOp::Nor:
        return assign("~(" + a + " | " + b() + ")");
    case IrOp::Shl32:
        return assign("ps2_sext32((uint64_t)((uint32_t)" + a + " << (" + b() + " & 31)))");
    case IrOp::Shr32:
        return assign("ps2_sext32((uint64_t)((uint32_t)" + a + " >> (" + b() + " & 31)))");
    case IrOp::Sar32:
        return assign("ps2_sar32(" + a + ", " + b() + ")");
    case IrOp::Shl64:
        return assign(a + " << (" + b() + " & 63)");
    case IrOp::Shr64:
        return assign(a + " >> (" + b() + " & 63)");
    case IrOp::Sar64:
        return assign("ps2_sar64(" + a + ", " + b() + ")");
    case IrOp::SltS:
        return assign("ps2_slts(" + a + ", " + b() + ")");
    case IrOp::SltU:
        return assign("(uint64_t)(" + a + " < " + b() + ")");
    case IrOp::Eq:
        return assign("(uint64_t)(" + a + " == " + b() + ")");
    case IrOp::Ne:
        return assign("(uint64_t)(" + a + " != " + b() + ")");
    case IrOp::LtzS:
        return assign(a + " >> 63");
    case IrOp::LezS:
        return assign("(uint64_t)((" + a + " >> 63) | (uint64_t)(" + a + " == 0))");
    case IrOp::GtzS:
        return assign("(uint64_t)((" + a + " >> 63) == 0 && " + a + " != 0)");
    case IrOp::GezS:
        return assign("(uint64_t)((" + a + " >> 63) == 0)");
    case IrOp::Select:
        // dst keeps its value when the condition is zero.
        return "    if (" + b() + ") " + dest() + " = " + a + ";\n";
    default:
        unhandled();
    }
}

std::string Stmt::memory_op() const {
    switch (in.op) {
    case IrOp::Load:
        return assign_or_discard("ps2_ld(c, " + X() + c_format(", %u, %d, ", unsigned(in.size), int(in.is_signed)) +
                                 P() + ")");
    case IrOp::Store:
        return "    ps2_st(c, " + X() + c_format(", %u, ", unsigned(in.size)) + B() + ", " + P() + ");\n";
    case IrOp::LoadQ:
        if (in.dst.kind == IrOperandKind::Vf)
            return "    ps2_lqc2(c, " + X() + c_format(", %u, ", in.dst.num) + P() + ");\n";
        return "    ps2_lq(c, " + X() + ", " + (in.dst.present() ? c_format("c->gpr[%u]", in.dst.num) : "NULL") +
               ", " + P() + ");\n";
    case IrOp::StoreQ:
        if (in.b.kind == IrOperandKind::Vf)
            return "    ps2_sqc2(c, " + X() + c_format(", %u, ", in.b.num) + P() + ");\n";
        return "    ps2_sq(c, " + X() + c_format(", c->gpr[%u], ", in.b.num) + P() + ");\n";
    case IrOp::LoadPart:
        if (in.part_op >= std::size(kPartNames))
            unhandled();
        return assign_or_discard(std::string(kPartNames[in.part_op]) + "(c, " + X() + ", " + B() + ", " + P() + ")");
    case IrOp::StorePart:
        if (in.part_op >= std::size(kPartNames))
            unhandled();
        return "    " + std::string(kPartNames[in.part_op]) + "(c, " + X() + ", " + B() + ", " + P() + ");\n";
    default:
        unhandled();
    }
}

std::string Stmt::mmi() const {
    const unsigned fd = reg(in.dst), fs = reg(in.a), ft = reg(in.b);
    if (in.mmi_op == kMmiQfsrv)
        return c_format("    ps2_qfsrv(c->gpr[%u], c->gpr[%u], c->gpr[%u], c->sa);\n", fd, fs, ft);
    if (in.mmi_op >= std::size(kMmiNames))
        unhandled();
    return "    " + std::string(kMmiNames[in.mmi_op]) +
           c_format("(c->gpr[%u], c->gpr[%u], c->gpr[%u]);\n", fd, fs, ft);
}

std::string Stmt::fpu() const {
    const unsigned fd = reg(in.dst), fs = reg(in.a), ft = reg(in.b);
    switch (in.fpu_op) {
    case kFpuMfc1:
        return "    " + dest() + c_format(" = ps2_sext32(c->fpr[%u]);\n", fs);
    case kFpuMtc1:
        return c_format("    c->fpr[%u] = (uint32_t)", fd) + A() + ";\n";
    case kFpuCfc1:
        return "    " + dest() + c_format(" = ps2_sext32(ps2_cfc1(c, %u));\n", unsigned(in.a.imm));
    case kFpuCtc1:
        return c_format("    ps2_ctc1(c, %u, (uint32_t)", unsigned(in.b.imm)) + A() + ");\n";
    case kFpuGetc:
        return "    " + dest() + " = (uint64_t)((c->fcr31 >> 23) & 1u);\n";
    default:
        if (in.fpu_op > kFpuCLe)
            unhandled();
        return "    " + fpu_runtime_name(in.fpu_op) + c_format("(c, %u, %u, %u);\n", fd, fs, ft);
    }
}

std::string Stmt::vu() const {
    const unsigned fd = reg(in.dst), fs = reg(in.a), ft = reg(in.b);
    const unsigned mask = in.vu_mask, form = in.vu_bc, fsf = in.vu_fsf, ftf = in.vu_ftf;
    const char* name = vu_op_name(in.vu_op);
    switch (in.vu_op) {
    case kVuAdd:
    case kVuSub:
    case kVuMul:
    case kVuMadd:
    case kVuMsub:
    case kVuMax:
    case kVuMini:
        return c_format("    ps2_%s(c, 0x%xu, %u, %u, %u, %u);\n", name, mask, fd, fs, ft, form);
    case kVuAdda:
    case kVuSuba:
    case kVuMula:
    case kVuMadda:
    case kVuMsuba:
        return c_format("    ps2_%s(c, 0x%xu, %u, %u, %u);\n", name, mask, fs, ft, form);
    case kVuOpmula:
        return c_format("    ps2_vopmula(c, %u, %u);\n", fs, ft);
    case kVuOpmsub:
        return c_format("    ps2_vopmsub(c, %u, %u, %u);\n", fd, fs, ft);
    case kVuMove:
    case kVuMr32:
        return c_format("    ps2_%s(c, 0x%xu, %u, %u);\n", name, mask, fd, fs);
    case kVuDiv:
    case kVuRsqrt:
        return c_format("    ps2_%s(c, %u, %u, %u, %u);\n", name, fs, fsf, ft, ftf);
    case kVuSqrt:
        return c_format("    ps2_vsqrt(c, %u, %u);\n", ft, ftf);
    case kVuQmtc2:
        return c_format("    ps2_qmtc2(c, %u, c->gpr[%u]);\n", fd, fs);
    case kVuQmfc2:
        return c_format("    ps2_qmfc2(c, c->gpr[%u], %u);\n", fd, fs);
    case kVuCfc2:
        if (in.dst.present())
            return c_format("    c->gpr[%u][0] = ps2_sext32(ps2_cfc2(c, %u, 0x%08xu, 0x%08xu));\n", fd, in.imm,
                            in.guest_addr, in.guest_word);
        return c_format("    (void)ps2_cfc2(c, %u, 0x%08xu, 0x%08xu);\n", in.imm, in.guest_addr, in.guest_word);
    case kVuCtc2:
        return c_format("    ps2_ctc2(c, %u, (uint32_t)c->gpr[%u][0], 0x%08xu, 0x%08xu);\n", in.imm, fs,
                        in.guest_addr, in.guest_word);
    default:
        unhandled();
    }
}

std::string Stmt::control() const {
    switch (in.op) {
    case IrOp::Jump:
        return "    " + goto_text(in.label, kIdleLabel, kIdleEnterLabel, idle_bits) + "\n";
    case IrOp::Branch:
        return "    if (" + A() + ") " + goto_text(in.label, kIdleLabel, kIdleEnterLabel, idle_bits) + " else " +
               goto_text(in.label2, kIdleLabel2, kIdleEnterLabel2, idle_bits) + "\n";
    case IrOp::Call:
        return emit_call(cx.module_entries, in.imm, in);
    case IrOp::CallIndirect:
        return "    ps2_call(c, (uint32_t)" + A() + ", " + P() + ");\n";
    case IrOp::TailCall:
        return emit_call(cx.module_entries, in.imm, in) + "    return;\n";
    case IrOp::Return:
        return "    return;\n";
    case IrOp::Switch: {
        const std::string a = A();
        std::string s = "    switch ((uint32_t)" + a + ") {\n";
        // A repeated value would be a duplicate case; the first entry wins.
        std::set<uint32_t> seen;
        for (const IrSwitchCase& c : in.cases)
            if (seen.insert(c.value).second)
                s += c_format("    case 0x%08xu: goto ", c.value) + c_label_name(c.label) + ";\n";
        return s + "    default: ps2_fault(c, PS2_FAULT_JUMP, " + P() + ", (uint32_t)" + a + ");\n    }\n";
    }
    case IrOp::IndirectJump:
        return "    ps2_call(c, (uint32_t)" + A() + ", " + P() + ");\n    return;\n";
    default:
        unhandled();
    }
}

std::string Stmt::text() const {
    const auto op = static_cast<unsigned>(in.op);
    if (op <= static_cast<unsigned>(IrOp::Select))
        return value_op();
    switch (in.op) {
    case IrOp::MulS32:
    case IrOp::MulU32:
    case IrOp::MaddS32:
    case IrOp::MaddU32: {
        const unsigned p = in.pipe;
        std::string s = c_format("    %s(c, %u, ", kMulNames[op - static_cast<unsigned>(IrOp::MulS32)], p) + A() +
                        ", " + B() + ");\n";
        if (!D.empty())
            s += "    " + D + c_format(" = c->lo[%u];\n", p);
        return s;
    }
    case IrOp::DivS32:
        return c_format("    ps2_div(c, %u, ", unsigned(in.pipe)) + A() + ", " + B() + ");\n";
    case IrOp::DivU32:
        return c_format("    ps2_divu(c, %u, ", unsigned(in.pipe)) + A() + ", " + B() + ");\n";
    case IrOp::Load:
    case IrOp::Store:
    case IrOp::LoadQ:
    case IrOp::StoreQ:
    case IrOp::LoadPart:
    case IrOp::StorePart:
        return memory_op();
    case IrOp::Mmi:
        return mmi();
    case IrOp::Fpu:
        return fpu();
    case IrOp::Vu:
        return vu();
    case IrOp::Jump:
    case IrOp::Branch:
    case IrOp::Call:
    case IrOp::CallIndirect:
    case IrOp::TailCall:
    case IrOp::Return:
    case IrOp::Switch:
    case IrOp::IndirectJump:
        return control();
    case IrOp::Trap:
        return "    if (" + A() + ") ps2_fault(c, PS2_FAULT_TRAP, " + P() + ", 0);\n";
    case IrOp::Syscall:
        return "    ps2_syscall(c, " + P() + c_format(", 0x%xu);\n", in.imm);
    case IrOp::Break:
        return "    ps2_fault(c, PS2_FAULT_BREAK, " + P() + c_format(", 0x%xu);\n", in.imm);
    case IrOp::Nop:
        return "    /* no native effect */\n";
    case IrOp::Cop0Read:
        return assign(c_format("ps2_cop0_read(c, %u)", in.imm));
    case IrOp::IntrEnable:
        // Clearing the deadline makes the next block start run the clock tick.
        if (in.imm != 0)
            return "    c->intr_disabled = 0;\n    c->deadline = 0;\n";
        return "    c->intr_disabled = 1;\n";
    case IrOp::Unsupported:
        return "    ps2_fault(c, PS2_FAULT_UNSUPPORTED, " + P() + c_format(", 0x%08xu);\n", in.guest_word);
    default: // Label lines are the function emitter's.
        unhandled();
    }
}

} // namespace

std::string emit_stmt(const EmitContext& context, const IrInsn& insn, uint8_t idle_bits) {
    Stmt s{context, insn, idle_bits, insn.dst.present() ? c_operand(insn.dst) : std::string()};
    return s.text();
}
