/*
 * Writes the C statements for one IR instruction onto the end of a caller's string. append_stmt
 * works out the destination's text once, packs it with the instruction into a Stmt and calls
 * text(), which picks an emitter by the op. The emitters string literal C together with typed
 * pieces, and each piece is rendered straight into the output, so text comes out in the order it
 * is listed. Plain results go through assign, which knows the destinations that need a cast; the
 * other forms write registers by number or leave the work to a runtime call on the context c. An
 * op or operand without a C form ends in an exception, possibly after some text was appended.
 */
#include "ee_recompiler/emit_stmt.h"

#include "ee_recompiler/emit_calls.h"
#include "ee_recompiler/emit_text.h"

#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void unhandled() { throw std::logic_error("C emitter: unhandled op"); }

// Indexed by part_op, so the order has to follow that numbering. LoadPart and StorePart share the
// one table.
constexpr const char* kPartNames[8] = {"ps2_lwl", "ps2_lwr", "ps2_ldl", "ps2_ldr",
                                       "ps2_swl", "ps2_swr", "ps2_sdl", "ps2_sdr"};

// Indexed by mmi_op in that numbering's order. An op whose call has another shape, such as
// kMmiQfsrv, is handled before the lookup.
constexpr const char* kMmiNames[10] = {"ps2_pand",   "ps2_por",   "ps2_pxor",   "ps2_pnor",  "ps2_pcpyld",
                                       "ps2_pcpyud", "ps2_psubb", "ps2_paddub", "ps2_psubw", "ps2_pcpyh"};

// Indexed by the distance from IrOp::MulS32, so the four multiply ops must stay adjacent in IrOp
// and in this order.
constexpr const char* kMulNames[4] = {"ps2_mult", "ps2_multu", "ps2_madd", "ps2_maddu"};

// Register number of an operand, 0 for a missing one.
unsigned reg(const IrOperand& operand) { return operand.present() ? operand.num : 0; }

// "ps2_" + the mnemonic with its dots as underscores: add.s -> ps2_add_s.
void put_fpu_runtime_name(std::string& out, uint8_t sub) {
    out += "ps2_";
    for (const char* p = fpu_op_name(sub); *p; ++p)
        out += *p == '.' ? '_' : *p;
}

// Pieces of a statement: an operand's value, the instruction's address
// operand and its guest address.
struct Val {
    // Held by reference: a Val may not outlive the instruction it points into.
    const IrOperand& operand;
};
// An empty tag that selects a put overload; the base and offset come from the instruction itself.
struct Addr {};
struct Pc {};
struct Dec {
    uint64_t value;
};

// Lives for one append_stmt call, since it refers to the caller's string and instruction. Its
// methods can be const and still append, because out is a reference.
struct Stmt {
    std::string& out;
    const EmitContext& cx;
    const IrInsn& in;
    // Passed on unchanged to append_goto by the jump and branch forms; the other forms ignore it.
    uint8_t idle_bits;
    std::string D; // empty when there is no destination

    void put(const char* s) const { out += s; }
    void put(const std::string& s) const { out += s; }
    void put(Val v) const { append_operand(out, v.operand); }
    void put(Addr) const { append_address(out, in); }
    void put(Dec d) const { append_dec(out, d.value); }
    // Eight digits and an unsigned suffix: address 0x100008 becomes 0x00100008u.
    void put(Pc) const {
        out += "0x";
        append_hex(out, in.guest_addr, 8);
        out += 'u';
    }
    // The fold over the comma operator runs left to right, which fixes the text order. The
    // arguments themselves are evaluated before the first put, so a throwing dest() leaves this
    // call's text unwritten.
    template <class... T> void cat(const T&... pieces) const { (put(pieces), ...); }

    // Forms that assign through D cannot do without a destination.
    const std::string& dest() const {
        // c_operand is called here for its exception: an absent destination makes it throw
        // "missing operand", so no statement with an empty left side is produced.
        if (D.empty())
            c_operand(in.dst);
        return D;
    }
    template <class... T> void assign(const T&... value) const {
        // For an FPR or SA destination the head opens a cast's parenthesis that the tail closes,
        // so the two calls must stay paired around the value.
        append_assign_head(out, in, dest());
        cat(value...);
        append_assign_tail(out, in);
    }
    // The assignment, or the bare call when the value is thrown away.
    template <class... T> void assign_or_discard(const T&... value) const {
        // An absent destination is legal here, unlike in assign. The call stays in the generated C
        // so that the memory access still happens.
        if (D.empty())
            cat("    (void)", value..., ";\n");
        else
            assign(value...);
    }

    void value_op() const;
    void memory_op() const;
    void mmi() const;
    void fpu() const;
    void vu() const;
    void control() const;
    void text() const;
};

// Operands are pasted in without parentheses of their own. That works because append_operand
// yields a primary expression or a cast, both of which bind tighter than the binary operators used
// here. Some forms paste an operand twice, which is harmless as operand texts have no side
// effects.
void Stmt::value_op() const {
    const Val a{in.a}, b{in.b};
    switch (in.op) {
    case IrOp::Mov:
        return assign(a);
    case IrOp::Add32:
        // The low 32 bits of a uint64_t sum depend on just the low 32 bits of the operands, so
        // they need no narrowing before the add.
        return assign("ps2_sext32(", a, " + ", b, ")");
    case IrOp::Sub32:
        return assign("ps2_sext32(", a, " - ", b, ")");
    case IrOp::Add32Ov:
        // Unlike Add32, this passes c and the guest address, which a trap on overflow needs.
        return assign("ps2_add32ov(c, ", a, ", ", b, ", ", Pc{}, ")");
    case IrOp::Sub32Ov:
        return assign("ps2_sub32ov(c, ", a, ", ", b, ", ", Pc{}, ")");
    case IrOp::Add64:
        return assign(a, " + ", b);
    case IrOp::Sub64:
        return assign(a, " - ", b);
    case IrOp::Add64Ov:
        return assign("ps2_add64ov(c, ", a, ", ", b, ", ", Pc{}, ")");
    case IrOp::Sub64Ov:
        return assign("ps2_sub64ov(c, ", a, ", ", b, ", ", Pc{}, ")");
    case IrOp::And:
        return assign(a, " & ", b);
    case IrOp::Or:
        return assign(a, " | ", b);
    case IrOp::Xor:
        return assign(a, " ^ ", b);
    case IrOp::Nor:
        return assign("~(", a, " | ", b, ")");
    case IrOp::Shl32:
        // The shift is done on uint32_t so that bits pushed past bit 31 drop out. Masking the
        // count keeps the C shift defined and follows MIPS, which uses the low five bits: a count
        // of 33 shifts by 1.
        return assign("ps2_sext32((uint64_t)((uint32_t)", a, " << (", b, " & 31)))");
    case IrOp::Shr32:
        // Here the narrowing comes first for another reason: without it, bits of the register's
        // upper half would move down into the result.
        return assign("ps2_sext32((uint64_t)((uint32_t)", a, " >> (", b, " & 31)))");
    case IrOp::Sar32:
        return assign("ps2_sar32(", a, ", ", b, ")");
    case IrOp::Shl64:
        // Same masking for 64 bits, where a count of 64 shifts by 0.
        return assign(a, " << (", b, " & 63)");
    case IrOp::Shr64:
        return assign(a, " >> (", b, " & 63)");
    case IrOp::Sar64:
        return assign("ps2_sar64(", a, ", ", b, ")");
    case IrOp::SltS:
        return assign("ps2_slts(", a, ", ", b, ")");
    case IrOp::SltU:
        return assign("(uint64_t)(", a, " < ", b, ")");
    case IrOp::Eq:
        return assign("(uint64_t)(", a, " == ", b, ")");
    case IrOp::Ne:
        return assign("(uint64_t)(", a, " != ", b, ")");
    case IrOp::LtzS:
        // The operand is unsigned, so the shift brings down the sign bit alone and gives 1 for a
        // negative value, else 0.
        return assign(a, " >> 63");
    case IrOp::LezS:
        // Sign bit or zero: 0 gives 0 | 1 = 1, -1 gives 1 | 0 = 1, and 5 gives 0 | 0 = 0.
        return assign("(uint64_t)((", a, " >> 63) | (uint64_t)(", a, " == 0))");
    case IrOp::GtzS:
        return assign("(uint64_t)((", a, " >> 63) == 0 && ", a, " != 0)");
    case IrOp::GezS:
        return assign("(uint64_t)((", a, " >> 63) == 0)");
    // The destination text is used as it stands, without the casts of assign, so it has to be an
    // lvalue such as a temp or a nonzero GPR.
    case IrOp::Select:
        // dst keeps its value when the condition is zero.
        return cat("    if (", b, ") ", dest(), " = ", a, ";\n");
    default:
        unhandled();
    }
}

// Each call carries the guest address of the instruction as well as the memory address. The value
// to store is operand b; operand a is taken up by the address.
void Stmt::memory_op() const {
    switch (in.op) {
    case IrOp::Load:
        return assign_or_discard("ps2_ld(c, ", Addr{}, ", ", Dec{in.size}, ", ", Dec{in.is_signed}, ", ", Pc{}, ")");
    case IrOp::Store:
        return cat("    ps2_st(c, ", Addr{}, ", ", Dec{in.size}, ", ", Val{in.b}, ", ", Pc{}, ");\n");
    case IrOp::LoadQ:
        // A VF operand's C text is a mere placeholder, so the register goes to the runtime by
        // number.
        if (in.dst.kind == IrOperandKind::Vf)
            return cat("    ps2_lqc2(c, ", Addr{}, c_format(", %u, ", in.dst.num), Pc{}, ");\n");
        // A quadword does not fit the uint64_t of a value expression, so the call gets the whole
        // register array to fill, or NULL when the result is dropped.
        return cat("    ps2_lq(c, ", Addr{}, ", ",
                   in.dst.present() ? c_format("c->gpr[%u]", in.dst.num) : std::string("NULL"), ", ", Pc{}, ");\n");
    case IrOp::StoreQ:
        if (in.b.kind == IrOperandKind::Vf)
            return cat("    ps2_sqc2(c, ", Addr{}, c_format(", %u, ", in.b.num), Pc{}, ");\n");
        // Register 0 is not replaced by a literal zero as in append_operand: the generated code
        // reads c->gpr[0] and relies on it holding zero.
        return cat("    ps2_sq(c, ", Addr{}, c_format(", c->gpr[%u], ", in.b.num), Pc{}, ");\n");
    case IrOp::LoadPart:
        if (in.part_op >= std::size(kPartNames))
            unhandled();
        // An unaligned load replaces just some bytes of a register, so the call also takes b, the
        // value to merge into, and returns the complete result.
        return assign_or_discard(kPartNames[in.part_op], "(c, ", Addr{}, ", ", Val{in.b}, ", ", Pc{}, ")");
    case IrOp::StorePart:
        if (in.part_op >= std::size(kPartNames))
            unhandled();
        return cat("    ", kPartNames[in.part_op], "(c, ", Addr{}, ", ", Val{in.b}, ", ", Pc{}, ");\n");
    default:
        unhandled();
    }
}

// These ops work on full registers, so arrays are passed instead of values. A missing operand
// becomes register 0 through reg().
void Stmt::mmi() const {
    const unsigned fd = reg(in.dst), fs = reg(in.a), ft = reg(in.b);
    // Kept out of the name table because it takes the shift amount c->sa as a fourth argument.
    if (in.mmi_op == kMmiQfsrv)
        return append_format(out, "    ps2_qfsrv(c->gpr[%u], c->gpr[%u], c->gpr[%u], c->sa);\n", fd, fs, ft);
    if (in.mmi_op >= std::size(kMmiNames))
        unhandled();
    append_format(out, "    %s(c->gpr[%u], c->gpr[%u], c->gpr[%u]);\n", kMmiNames[in.mmi_op], fd, fs, ft);
}

void Stmt::fpu() const {
    const unsigned fd = reg(in.dst), fs = reg(in.a), ft = reg(in.b);
    switch (in.fpu_op) {
    case kFpuMfc1:
        return cat("    ", dest(), c_format(" = ps2_sext32(c->fpr[%u]);\n", fs));
    case kFpuMtc1:
        // The cast keeps the low word: 0xFFFFFFFF3F800000 is stored as 0x3F800000.
        return cat(c_format("    c->fpr[%u] = (uint32_t)", fd), Val{in.a}, ";\n");
    case kFpuCfc1:
        // The control register's number travels as an immediate: in operand a here, but in b for
        // kFpuCtc1, where a holds the value to write.
        return cat("    ", dest(), c_format(" = ps2_sext32(ps2_cfc1(c, %u));\n", unsigned(in.a.imm)));
    case kFpuCtc1:
        return cat(c_format("    ps2_ctc1(c, %u, (uint32_t)", unsigned(in.b.imm)), Val{in.a}, ");\n");
    case kFpuGetc:
        // Bit 23 of FCR31 is the FPU condition flag. Shifted and masked it is 0 or 1, ready for a
        // Branch to test.
        return cat("    ", dest(), " = (uint64_t)((c->fcr31 >> 23) & 1u);\n");
    default:
        // Ops up to kFpuCLe that have no case above share one call shape. For add.s with fd 3, fs
        // 1 and ft 2 the line is ps2_add_s(c, 3, 1, 2).
        if (in.fpu_op > kFpuCLe)
            unhandled();
        out += "    ";
        put_fpu_runtime_name(out, in.fpu_op);
        append_format(out, "(c, %u, %u, %u);\n", fd, fs, ft);
    }
}

// Registers are passed by number, and each group of cases has its own argument order, which must
// match the runtime function's parameters.
void Stmt::vu() const {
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
        return append_format(out, "    ps2_%s(c, 0x%xu, %u, %u, %u, %u);\n", name, mask, fd, fs, ft, form);
    case kVuAdda:
    case kVuSuba:
    case kVuMula:
    case kVuMadda:
    case kVuMsuba:
        // There is no fd, because these forms write the accumulator.
        return append_format(out, "    ps2_%s(c, 0x%xu, %u, %u, %u);\n", name, mask, fs, ft, form);
    case kVuOpmula:
        return append_format(out, "    ps2_vopmula(c, %u, %u);\n", fs, ft);
    case kVuOpmsub:
        return append_format(out, "    ps2_vopmsub(c, %u, %u, %u);\n", fd, fs, ft);
    case kVuMove:
    case kVuMr32:
        return append_format(out, "    ps2_%s(c, 0x%xu, %u, %u);\n", name, mask, fd, fs);
    case kVuDiv:
    case kVuRsqrt:
        // fsf and ftf each select the single field of a source register that takes part.
        return append_format(out, "    ps2_%s(c, %u, %u, %u, %u);\n", name, fs, fsf, ft, ftf);
    case kVuSqrt:
        return append_format(out, "    ps2_vsqrt(c, %u, %u);\n", ft, ftf);
    case kVuQmtc2:
        // fd is a VF number here and fs a GPR; in kVuQmfc2 the roles are swapped, so the c->gpr
        // argument changes place.
        return append_format(out, "    ps2_qmtc2(c, %u, c->gpr[%u]);\n", fd, fs);
    case kVuQmfc2:
        return append_format(out, "    ps2_qmfc2(c, c->gpr[%u], %u);\n", fd, fs);
    case kVuCfc2:
        // Tested explicitly because reg() turns a missing destination into 0, and the assignment
        // would then overwrite c->gpr[0]. The call itself is made either way.
        if (in.dst.present())
            return append_format(out, "    c->gpr[%u][0] = ps2_sext32(ps2_cfc2(c, %u, 0x%08xu, 0x%08xu));\n", fd,
                                 in.imm, in.guest_addr, in.guest_word);
        return append_format(out, "    (void)ps2_cfc2(c, %u, 0x%08xu, 0x%08xu);\n", in.imm, in.guest_addr,
                             in.guest_word);
    case kVuCtc2:
        return append_format(out, "    ps2_ctc2(c, %u, (uint32_t)c->gpr[%u][0], 0x%08xu, 0x%08xu);\n", in.imm, fs,
                             in.guest_addr, in.guest_word);
    default:
        unhandled();
    }
}

void Stmt::control() const {
    switch (in.op) {
    case IrOp::Jump:
        out += "    ";
        append_goto(out, in.label, kIdleLabel, kIdleEnterLabel, idle_bits);
        out += "\n";
        return;
    case IrOp::Branch:
        cat("    if (", Val{in.a}, ") ");
        // The two ways out share one idle_bits byte but pass different label bits, so each can be
        // marked idle without the other.
        append_goto(out, in.label, kIdleLabel, kIdleEnterLabel, idle_bits);
        out += " else ";
        append_goto(out, in.label2, kIdleLabel2, kIdleEnterLabel2, idle_bits);
        out += "\n";
        return;
    case IrOp::Call:
        return append_call(out, cx.module_entries, in.imm, in);
    case IrOp::CallIndirect:
        return cat("    ps2_call(c, (uint32_t)", Val{in.a}, ", ", Pc{}, ");\n");
    case IrOp::TailCall:
        // Emitted as a normal call followed by a return, so control does not come back into this
        // function's body.
        append_call(out, cx.module_entries, in.imm, in);
        out += "    return;\n";
        return;
    case IrOp::Return:
        out += "    return;\n";
        return;
    case IrOp::Switch: {
        // The text is needed twice, for the switch value and for the fault in the default case.
        const std::string a = c_operand(in.a);
        // Case constants are 32 bits wide, so the value is narrowed to match: a sign-extended
        // 0xFFFFFFFF80100000 selects case 0x80100000u.
        cat("    switch ((uint32_t)", a, ") {\n");
        // A repeated value would be a duplicate case; the first entry wins.
        std::set<uint32_t> seen;
        for (const IrSwitchCase& c : in.cases)
            if (seen.insert(c.value).second) {
                append_format(out, "    case 0x%08xu: goto ", c.value);
                append_label_name(out, c.label);
                out += ";\n";
            }
        // A value outside the listed cases is reported with the jump's address and the value
        // itself instead of falling through.
        return cat("    default: ps2_fault(c, PS2_FAULT_JUMP, ", Pc{}, ", (uint32_t)", a, ");\n    }\n");
    }
    case IrOp::IndirectJump:
        return cat("    ps2_call(c, (uint32_t)", Val{in.a}, ", ", Pc{}, ");\n    return;\n");
    default:
        unhandled();
    }
}

void Stmt::text() const {
    const auto op = static_cast<unsigned>(in.op);
    // Relies on the order of IrOp: the ops up to and including Select must be those value_op
    // handles.
    if (op <= static_cast<unsigned>(IrOp::Select))
        return value_op();
    switch (in.op) {
    case IrOp::MulS32:
    case IrOp::MulU32:
    case IrOp::MaddS32:
    case IrOp::MaddU32: {
        const unsigned p = in.pipe;
        cat(c_format("    %s(c, %u, ", kMulNames[op - static_cast<unsigned>(IrOp::MulS32)], p), Val{in.a}, ", ",
            Val{in.b}, ");\n");
        // The copy follows the call because it reads the LO that the call has just set. With pipe
        // 1, a multiply with a destination ends in D = c->lo[1].
        if (!D.empty())
            cat("    ", D, c_format(" = c->lo[%u];\n", p));
        return;
    }
    case IrOp::DivS32:
        // A destination is not looked at for divisions; whatever the call produces is left in c.
        return cat(c_format("    ps2_div(c, %u, ", unsigned(in.pipe)), Val{in.a}, ", ", Val{in.b}, ");\n");
    case IrOp::DivU32:
        return cat(c_format("    ps2_divu(c, %u, ", unsigned(in.pipe)), Val{in.a}, ", ", Val{in.b}, ");\n");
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
        // Operand a is the finished trap condition, and any nonzero value raises the fault.
        return cat("    if (", Val{in.a}, ") ps2_fault(c, PS2_FAULT_TRAP, ", Pc{}, ", 0);\n");
    case IrOp::Syscall:
        return cat("    ps2_syscall(c, ", Pc{}, c_format(", 0x%xu);\n", in.imm));
    case IrOp::Break:
        return cat("    ps2_fault(c, PS2_FAULT_BREAK, ", Pc{}, c_format(", 0x%xu);\n", in.imm));
    case IrOp::Nop:
        out += "    /* no native effect */\n";
        return;
    case IrOp::Cop0Read:
        return assign(c_format("ps2_cop0_read(c, %u)", in.imm));
    case IrOp::IntrEnable:
        // Clearing the deadline makes the next block start run the clock tick.
        out += in.imm != 0 ? "    c->intr_disabled = 0;\n    c->deadline = 0;\n" : "    c->intr_disabled = 1;\n";
        return;
    case IrOp::Unsupported:
        // Becomes a fault at run time rather than an error here, so code holding such an
        // instruction can still be translated. The raw word goes along for the report.
        return cat("    ps2_fault(c, PS2_FAULT_UNSUPPORTED, ", Pc{}, c_format(", 0x%08xu);\n", in.guest_word));
    default: // Label lines are the function emitter's.
        unhandled();
    }
}

} // namespace

void append_stmt(std::string& out, const EmitContext& context, const IrInsn& insn, uint8_t idle_bits) {
    // Rendering the destination comes first, so a bad one throws before out is touched.
    Stmt s{out, context, insn, idle_bits, insn.dst.present() ? c_operand(insn.dst) : std::string()};
    s.text();
}

std::string emit_stmt(const EmitContext& context, const IrInsn& insn, uint8_t idle_bits) {
    std::string out;
    append_stmt(out, context, insn, idle_bits);
    return out;
}
