// Integer, memory and system instructions.
#include "ee_recompiler/translate_internal.h"

namespace translate_detail {

namespace {

// Operand sources of the register-form rows.
enum class Src : uint8_t { None, Rs, Rt, Sa, Sa32 };
// Destination handling: the rd register (nothing when r0), or a temporary in place of r0 so
// that the overflow check still happens.
enum class Dst : uint8_t { Rd, RdOrTemp };

// Each row turns one register-form instruction into one IR entry. lift_integer finds the row by
// id, passes a and b through source(), and lets dst decide what a write to r0 becomes.
struct RegRow {
    uint16_t id;
    IrOp op;
    Dst dst;
    Src a;
    Src b;
};

// Shifts put the value (rt) first and the amount second, the reverse of the field order in the
// arithmetic rows. The variable shifts hand over the whole rs register; no masking entry is pushed
// for the amount. movn fits here because Select moves its first operand when the second is
// non-zero, which is rt itself; movz needs a compare first and is handled in lift_integer.
constexpr RegRow kRegRows[] = {
    {op_add, IrOp::Add32Ov, Dst::RdOrTemp, Src::Rs, Src::Rt},
    {op_sub, IrOp::Sub32Ov, Dst::RdOrTemp, Src::Rs, Src::Rt},
    {op_dadd, IrOp::Add64Ov, Dst::RdOrTemp, Src::Rs, Src::Rt},
    {op_dsub, IrOp::Sub64Ov, Dst::RdOrTemp, Src::Rs, Src::Rt},
    {op_addu, IrOp::Add32, Dst::Rd, Src::Rs, Src::Rt},
    {op_subu, IrOp::Sub32, Dst::Rd, Src::Rs, Src::Rt},
    {op_daddu, IrOp::Add64, Dst::Rd, Src::Rs, Src::Rt},
    {op_dsubu, IrOp::Sub64, Dst::Rd, Src::Rs, Src::Rt},
    {op_and, IrOp::And, Dst::Rd, Src::Rs, Src::Rt},
    {op_or, IrOp::Or, Dst::Rd, Src::Rs, Src::Rt},
    {op_xor, IrOp::Xor, Dst::Rd, Src::Rs, Src::Rt},
    {op_nor, IrOp::Nor, Dst::Rd, Src::Rs, Src::Rt},
    {op_slt, IrOp::SltS, Dst::Rd, Src::Rs, Src::Rt},
    {op_sltu, IrOp::SltU, Dst::Rd, Src::Rs, Src::Rt},
    {op_movn, IrOp::Select, Dst::Rd, Src::Rs, Src::Rt},
    {op_sll, IrOp::Shl32, Dst::Rd, Src::Rt, Src::Sa},
    {op_srl, IrOp::Shr32, Dst::Rd, Src::Rt, Src::Sa},
    {op_sra, IrOp::Sar32, Dst::Rd, Src::Rt, Src::Sa},
    {op_sllv, IrOp::Shl32, Dst::Rd, Src::Rt, Src::Rs},
    {op_srlv, IrOp::Shr32, Dst::Rd, Src::Rt, Src::Rs},
    {op_srav, IrOp::Sar32, Dst::Rd, Src::Rt, Src::Rs},
    {op_dsll, IrOp::Shl64, Dst::Rd, Src::Rt, Src::Sa},
    {op_dsrl, IrOp::Shr64, Dst::Rd, Src::Rt, Src::Sa},
    {op_dsra, IrOp::Sar64, Dst::Rd, Src::Rt, Src::Sa},
    {op_dsll32, IrOp::Shl64, Dst::Rd, Src::Rt, Src::Sa32},
    {op_dsrl32, IrOp::Shr64, Dst::Rd, Src::Rt, Src::Sa32},
    {op_dsra32, IrOp::Sar64, Dst::Rd, Src::Rt, Src::Sa32},
    {op_dsllv, IrOp::Shl64, Dst::Rd, Src::Rt, Src::Rs},
    {op_dsrlv, IrOp::Shr64, Dst::Rd, Src::Rt, Src::Rs},
    {op_dsrav, IrOp::Sar64, Dst::Rd, Src::Rt, Src::Rs},
};

// Immediate forms: rt is the destination, rs the first source.
enum class ImmKind : uint8_t { Sext, Zext };

struct ImmRow {
    uint16_t id;
    IrOp op;
    ImmKind kind;
    bool overflow;  // trapping forms write a temporary in place of r0
};

// sltiu sign-extends its immediate and only then compares unsigned, so 0xFFFF stands for
// 0xFFFFFFFFFFFFFFFF. The logical forms zero-extend, so there the same field is
// 0x000000000000FFFF. Swapping the kind gives wrong results only for immediates with bit 15 set.
constexpr ImmRow kImmRows[] = {
    {op_addi, IrOp::Add32Ov, ImmKind::Sext, true},
    {op_addiu, IrOp::Add32, ImmKind::Sext, false},
    {op_slti, IrOp::SltS, ImmKind::Sext, false},
    {op_sltiu, IrOp::SltU, ImmKind::Sext, false},
    {op_andi, IrOp::And, ImmKind::Zext, false},
    {op_ori, IrOp::Or, ImmKind::Zext, false},
    {op_xori, IrOp::Xor, ImmKind::Zext, false},
    {op_daddi, IrOp::Add64Ov, ImmKind::Sext, true},
    {op_daddiu, IrOp::Add64, ImmKind::Sext, false},
};

// Multiply and divide: the destination is rd (optional) for the multiplies, none for divides.
struct MulRow {
    uint16_t id;
    IrOp op;
    // Picks the HI/LO pair, 0 or 1. It has to agree with the number the mfhi1 and mflo1 cases pass
    // to ir_hi and ir_lo, or a product would be read back from the wrong pair.
    uint8_t pipe;
    bool has_dst;
};

constexpr MulRow kMulRows[] = {
    {op_mult, IrOp::MulS32, 0, true},   {op_mult1, IrOp::MulS32, 1, true},
    {op_multu, IrOp::MulU32, 0, true},   {op_multu1, IrOp::MulU32, 1, true},
    {op_madd, IrOp::MaddS32, 0, true}, {op_madd1, IrOp::MaddS32, 1, true},
    {op_maddu, IrOp::MaddU32, 0, true}, {op_maddu1, IrOp::MaddU32, 1, true},
    {op_div, IrOp::DivS32, 0, false},  {op_div1, IrOp::DivS32, 1, false},
    {op_divu, IrOp::DivU32, 0, false},  {op_divu1, IrOp::DivU32, 1, false},
};

// Loads and stores through push_memory.
enum class MemReg : uint8_t { GprDst, FprDst, VfDst, RValue, GValue, FprValue, VfValue };

// The reg column decides both the register file and the direction: the Dst kinds fill the entry's
// destination, the Value kinds its stored value. The size is in bytes.
struct MemRow {
    uint16_t id;
    IrOp op;
    uint8_t size;
    bool is_signed;
    MemReg reg;
};

// The sign flag matters for loads narrower than the register. The word 0x80000000 becomes
// 0xFFFFFFFF80000000 through lw but 0x0000000080000000 through lwu. Eight-byte and wider loads
// have nothing to extend, and neither do stores.
constexpr MemRow kMemRows[] = {
    {op_lb, IrOp::Load, 1, true, MemReg::GprDst},
    {op_lbu, IrOp::Load, 1, false, MemReg::GprDst},
    {op_lh, IrOp::Load, 2, true, MemReg::GprDst},
    {op_lhu, IrOp::Load, 2, false, MemReg::GprDst},
    {op_lw, IrOp::Load, 4, true, MemReg::GprDst},
    {op_lwu, IrOp::Load, 4, false, MemReg::GprDst},
    {op_ld, IrOp::Load, 8, false, MemReg::GprDst},
    {op_lq, IrOp::LoadQ, 16, false, MemReg::GprDst},
    {op_lwc1, IrOp::Load, 4, false, MemReg::FprDst},
    {op_lqc2, IrOp::LoadQ, 16, false, MemReg::VfDst},
    {op_sb, IrOp::Store, 1, false, MemReg::RValue},
    {op_sh, IrOp::Store, 2, false, MemReg::RValue},
    {op_sw, IrOp::Store, 4, false, MemReg::RValue},
    {op_sd, IrOp::Store, 8, false, MemReg::RValue},
    {op_sq, IrOp::StoreQ, 16, false, MemReg::GValue},  // a 128-bit r0 stays the register
    {op_swc1, IrOp::Store, 4, false, MemReg::FprValue},
    {op_sqc2, IrOp::StoreQ, 16, false, MemReg::VfValue},
};

// The access width is not kept here; push_part derives it from part_op.
struct PartRow {
    uint16_t id;
    uint8_t part_op;
    bool is_store;
};

constexpr PartRow kPartRows[] = {
    {op_lwl, kPartLwl, false}, {op_lwr, kPartLwr, false}, {op_ldl, kPartLdl, false}, {op_ldr, kPartLdr, false},
    {op_swl, kPartSwl, true},  {op_swr, kPartSwr, true},  {op_sdl, kPartSdl, true},  {op_sdr, kPartSdr, true},
};

// Traps: the comparison, and whether the trap fires on its negation (the "greater or equal"
// forms).
struct TrapRow {
    uint16_t id;
    IrOp op;
    bool immediate;
    bool negate;
};

// The unsigned immediate forms still sign-extend their immediate in lift_memory_system, as sltiu
// does, so tltiu with 0xFFFF compares against the largest 64-bit value.
constexpr TrapRow kTrapRows[] = {
    {op_tge, IrOp::SltS, false, true},  {op_tgeu, IrOp::SltU, false, true},
    {op_tlt, IrOp::SltS, false, false}, {op_tltu, IrOp::SltU, false, false},
    {op_teq, IrOp::Eq, false, false},   {op_tne, IrOp::Ne, false, false},
    {op_tgei, IrOp::SltS, true, true},  {op_tgeiu, IrOp::SltU, true, true},
    {op_tlti, IrOp::SltS, true, false}, {op_tltiu, IrOp::SltU, true, false},
    {op_teqi, IrOp::Eq, true, false},   {op_tnei, IrOp::Ne, true, false},
};

// Going through reg() means r0 arrives as the immediate 0. Sa32 covers shift amounts that the
// five-bit field can't hold: dsll32 with a field of 4 shifts by 36.
IrOperand source(Src s, uint32_t w) {
    switch (s) {
    case Src::Rs: return reg(field_rs(w));
    case Src::Rt: return reg(field_rt(w));
    case Src::Sa: return ir_imm(field_sa(w));
    case Src::Sa32: return ir_imm(field_sa(w) + 32);
    case Src::None: break;
    }
    return none();
}

} // namespace

// Gives the plain immediate unless the variant map has an entry for this instruction's address.
// With an entry, the operand carries both constants, the usual one and alt, together with the
// map's variant bits. The alternative must be extended exactly as the instruction extends its own
// immediate, hence the switch on the opcode.
IrOperand Lifter::variant_imm(const EeInsn& insn, uint64_t value) {
    IrOperand o = ir_imm(value);
    if (!variants_)
        return o;
    auto it = variants_->words.find(insn.address);
    if (it == variants_->words.end())
        return o;
    const uint32_t alt16 = it->second.alternative & 0xFFFF;
    const uint32_t low = it->second.low_half;
    uint64_t alt;
    switch (insn.op) {
    case op_lui:
        // The low half is merged in, so this one entry yields a full 32-bit constant. With alt16 =
        // 0x8012 and low = 0x3400 the result is 0x80123400, sign-extended to 0xFFFFFFFF80123400.
        alt = sext32((alt16 << 16) | low);
        break;
    case op_andi:
    case op_ori:
        // Stays zero-extended, as andi and ori require: 0x1200 with a low half of 0x0034 gives
        // 0x1234.
        alt = (alt16 | low) & 0xFFFF;
        break;
    default:
        alt = sext16(alt16);
        // The OR works on the low 32 bits and the result is sign-extended again from bit 31. With
        // alt16 = 0xFFF0 and low = 3 that gives 0xFFFFFFFFFFFFFFF3. A zero low half can skip this,
        // because sext16 has already set the upper bits.
        if (low != 0)
            alt = sext32((alt & 0xFFFFFFFFu) | low);
        break;
    }
    o.variant = variants_->bits;
    o.alt = alt;
    return o;
}

// Tries the tables first and then the opcodes that need more than one entry or a special register.
// True means the instruction is dealt with, which includes cases that push nothing, such as movz
// into r0.
bool Lifter::lift_integer(const EeInsn& insn) {
    const uint32_t w = insn.word, rs = field_rs(w), rt = field_rt(w), rd = field_rd(w);
    if (const ImmRow* r = find_row(kImmRows, insn.op)) {
        const uint64_t value = r->kind == ImmKind::Sext ? sext16(w) : zext16(w);
        // xori and the trapping forms never carry an alternative.
        const IrOperand b = (r->overflow || insn.op == op_xori) ? ir_imm(value) : variant_imm(insn, value);
        // addi into r0 with rs = 0x7FFFFFFF and an immediate of 1 must still trap although its sum
        // is thrown away.
        if (r->overflow && rt == 0)
            push_temp_op(r->op, insn, reg(rs), b);
        else
            push_gpr_op(r->op, rt, insn, reg(rs), b);
        return true;
    }
    if (insn.op == op_lui) {
        // The shifted value is a 32-bit result in a 64-bit register, so it is sign-extended: lui
        // with 0x8000 gives 0xFFFFFFFF80000000.
        push_gpr_op(IrOp::Mov, rt, insn, variant_imm(insn, sext32(zext16(w) << 16)), none());
        return true;
    }
    if (const RegRow* r = find_row(kRegRows, insn.op)) {
        if (r->dst == Dst::RdOrTemp && rd == 0)
            push_temp_op(r->op, insn, source(r->a, w), source(r->b, w));
        else
            push_gpr_op(r->op, rd, insn, source(r->a, w), source(r->b, w));
        return true;
    }
    if (const MulRow* r = find_row(kMulRows, insn.op)) {
        IrInsn& e = push(r->op, insn);
        // A multiply with rd = 0 still has to leave its product in HI and LO, so the entry is
        // pushed in any case and only its destination stays empty.
        if (r->has_dst && rd != 0)
            e.dst = ir_gpr(rd);
        e.a = reg(rs);
        e.b = reg(rt);
        e.pipe = r->pipe;
        return true;
    }
    switch (insn.op) {
    case op_movz:  // moves when rt is zero
        // The test comes before the compare so that no unused temporary is left behind. With rt =
        // 0 the compare yields 1 and Select moves rs; with any other rt it yields 0 and rd keeps
        // its value.
        if (rd != 0) {
            IrOperand t = push_temp_op(IrOp::Eq, insn, reg(rt), ir_imm(0));
            push_gpr_op(IrOp::Select, rd, insn, reg(rs), t);
        }
        return true;
    case op_mfhi: push_gpr_op(IrOp::Mov, rd, insn, ir_hi(0), none()); return true; 
    case op_mfhi1: push_gpr_op(IrOp::Mov, rd, insn, ir_hi(1), none()); return true;
    case op_mflo: push_gpr_op(IrOp::Mov, rd, insn, ir_lo(0), none()); return true; 
    case op_mflo1: push_gpr_op(IrOp::Mov, rd, insn, ir_lo(1), none()); return true;
    // These write a special register, so the entry is filled by hand rather than through
    // push_gpr_op. With rs = r0 the source is the immediate 0, which clears the target.
    case op_mthi: case op_mthi1: case op_mtlo: case op_mtlo1: {
        const uint32_t pipe = (insn.op == op_mthi1 || insn.op == op_mtlo1) ? 1 : 0;
        IrInsn& e = push(IrOp::Mov, insn);
        e.dst = (insn.op == op_mthi || insn.op == op_mthi1) ? ir_hi(pipe) : ir_lo(pipe);
        e.a = reg(rs);
        return true;
    }
    case op_mfsa: push_gpr_op(IrOp::Mov, rd, insn, ir_sa(), none()); return true;
    // SA is kept as a byte count from 0 to 15, so only the low four bits survive: 0x13 is stored
    // as 3.
    case op_mtsa: {
        IrInsn& e = push(IrOp::And, insn);
        e.dst = ir_sa();
        e.a = reg(rs);
        e.b = ir_imm(15);
        return true;
    }
    case op_mtsab: {  // a byte count
        // The temporary is pushed before the entry that reads it, and before the reference e is
        // taken. With rs = 0x12 and an immediate of 5 the XOR gives 0x17, and the mask leaves 7.
        IrOperand t = push_temp_op(IrOp::Xor, insn, reg(rs), ir_imm(zext16(w)));
        IrInsn& e = push(IrOp::And, insn);
        e.dst = ir_sa();
        e.a = t;
        e.b = ir_imm(15);
        return true;
    }
    case op_mtsah: {  // a halfword count, kept as bytes
        // The mask must come before the shift, which turns halfwords into bytes. With rs = 9 and
        // an immediate of 2, the XOR gives 11, the mask 3 and the shift 6, so SA ends up even and
        // at most 14.
        IrOperand t1 = push_temp_op(IrOp::Xor, insn, reg(rs), ir_imm(zext16(w)));
        IrOperand t2 = push_temp_op(IrOp::And, insn, t1, ir_imm(7));
        IrInsn& e = push(IrOp::Shl64, insn);
        e.dst = ir_sa();
        e.a = t2;
        e.b = ir_imm(1);
        return true;
    }
    default:
        return false;
    }
}

// The address is rs plus the offset; with r0 as base it is the offset alone. Plain loads pass
// none() as value and stores none() as dst, while a part load may need both.
void Lifter::push_memory(IrOp op, const EeInsn& insn, uint8_t size, bool is_signed, IrOperand dst, IrOperand value) {
    IrInsn& e = push(op, insn);
    e.dst = dst;
    e.a = reg(field_rs(insn.word));
    e.b = value;
    // The cast to int16_t has to come first: it makes 0xFFFC the offset -4, where a direct cast to
    // int32_t would give 65532.
    e.offset = static_cast<int32_t>(static_cast<int16_t>(insn.word & 0xFFFF));
    e.size = size;
    e.is_signed = is_signed ? 1 : 0;
}

// With rt = r0 a part load still pushes its access, with no destination and 0 as the old value.
void Lifter::push_part(const EeInsn& insn, uint8_t part_op, bool is_store) {
    const uint32_t rt = field_rt(insn.word);
    const bool doubleword = part_op == kPartLdl || part_op == kPartLdr || part_op == kPartSdl || part_op == kPartSdr;
    const uint8_t size = doubleword ? 8 : 4;
    // A part load merges into the old register value, so the register is also read.
    const IrOperand dst = (!is_store && rt != 0) ? ir_gpr(rt) : none();
    const IrOperand value = rt != 0 ? ir_gpr(rt) : ir_imm(0);
    push_memory(is_store ? IrOp::StorePart : IrOp::LoadPart, insn, size, false, dst, value);
    // push_memory returns nothing, so the entry is reached as the last one in the list. Nothing
    // may be pushed between the two calls.
    fn_.insns.back().part_op = part_op;
}

void Lifter::push_trap(const EeInsn& insn, IrOperand condition) { push(IrOp::Trap, insn).a = condition; }

bool Lifter::lift_memory_system(const EeInsn& insn) {
    const uint32_t w = insn.word, rs = field_rs(w), rt = field_rt(w), rd = field_rd(w);
    if (const MemRow* r = find_row(kMemRows, insn.op)) {
        // Each case fills one of the two and leaves the other empty. A load into r0 leaves both
        // empty but is still pushed, so the memory access itself stays in the IR.
        IrOperand dst = none(), value = none();
        switch (r->reg) {
        case MemReg::GprDst: dst = rt != 0 ? ir_gpr(rt) : none(); break;
        case MemReg::FprDst: dst = ir_fpr(rt); break;
        case MemReg::VfDst: dst = ir_vf(rt); break;
        case MemReg::RValue: value = reg(rt); break;
        case MemReg::GValue: value = ir_gpr(rt); break;
        case MemReg::FprValue: value = ir_fpr(rt); break;
        case MemReg::VfValue: value = ir_vf(rt); break;
        }
        push_memory(r->op, insn, r->size, r->is_signed, dst, value);
        return true;
    }
    if (const PartRow* r = find_row(kPartRows, insn.op)) {
        push_part(insn, r->part_op, r->is_store);
        return true;
    }
    if (const TrapRow* r = find_row(kTrapRows, insn.op)) {
        IrOperand t = push_temp_op(r->op, insn, reg(rs), r->immediate ? ir_imm(sext16(w)) : reg(rt));
        // "Greater or equal" is the negated "less than". For tge with rs = rt = 5 the SltS gives
        // 0, comparing that with 0 gives 1, and the trap fires.
        if (r->negate)
            t = push_temp_op(IrOp::Eq, insn, t, ir_imm(0));
        push_trap(insn, t);
        return true;
    }
    switch (insn.op) {
    case op_syscall: push(IrOp::Syscall, insn).imm = field_code20(w); return true;
    case op_break: push(IrOp::Break, insn).imm = field_code20(w); return true;
    // A Nop entry is pushed rather than nothing, so the instruction keeps its address and word in
    // the IR.
    case op_cache: case op_pref: case op_sync: push(IrOp::Nop, insn); return true;
    case op_mfc0:  // only Status (12) means anything here; the field's top bit is ignored
        // A field of 28 passes as well as 12, since 28 & 15 = 12. Any other register returns
        // false, which means there is no rule for it.
        if ((rd & 15) != 12)
            return false;
        // Reading into r0 has no effect, so nothing is pushed, yet the instruction counts as
        // handled.
        if (rt != 0) {
            IrInsn& e = push(IrOp::Cop0Read, insn);
            e.dst = ir_gpr(rt);
            e.imm = rd;
        }
        return true;
    case op_mtc0:  // only Wired (6), which has no effect here
        if (rd != 6)
            return false;
        push(IrOp::Nop, insn);
        return true;
    case op_ei: push(IrOp::IntrEnable, insn).imm = 1; return true;
    case op_di: push(IrOp::IntrEnable, insn).imm = 0; return true;
    default:
        return false;
    }
}

} // namespace translate_detail
