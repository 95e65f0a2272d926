// MMI, FPU and VU0 macro-mode instructions.
#include "ee_recompiler/translate_internal.h"

namespace translate_detail {

namespace {

// The operand shape is the same for each row, rd from rs and rt, so a row needs only the
// operation.
struct MmiRow {
    uint16_t id;
    uint8_t mmi_op;
};

// qfsrv also depends on the SA register, which lift_mmi does not list as an operand. That input is
// implied by mmi_op alone, so a pass that moves or drops writes to SA has to know about it.
constexpr MmiRow kMmiRows[] = {
    {op_pand, kMmiPand},
    {op_por, kMmiPor},
    {op_pxor, kMmiPxor},
    {op_pnor, kMmiPnor},
    {op_pcpyld, kMmiPcpyld},
    {op_pcpyud, kMmiPcpyud},
    {op_psubb, kMmiPsubb},
    {op_paddub, kMmiPaddub},
    {op_psubw, kMmiPsubw},
    {op_pcpyh, kMmiPcpyh},
    {op_qfsrv, kMmiQfsrv},
};

// FPU operand shapes (fs = rd field, ft = rt field, fd = sa field).
enum class FpuForm : uint8_t { FdFsFt, FdFs, FdFt, FsFt };

// The form says which of the three fields are used and where they go; unused places become none().
struct FpuRow {
    uint16_t id;
    uint8_t fpu_op;
    FpuForm form;
};

// The FsFt rows have no destination register because their result is implicit: the adda, suba,
// mula, madda and msuba group writes the accumulator, and the c.* compares set the condition flag.
// sqrt.s takes its operand from ft, so it alone uses FdFt and fills b instead of a.
constexpr FpuRow kFpuRows[] = {
    {op_add_s, kFpuAdd, FpuForm::FdFsFt},
    {op_sub_s, kFpuSub, FpuForm::FdFsFt},
    {op_mul_s, kFpuMul, FpuForm::FdFsFt},
    {op_div_s, kFpuDiv, FpuForm::FdFsFt},
    {op_sqrt_s, kFpuSqrt, FpuForm::FdFt},
    {op_rsqrt_s, kFpuRsqrt, FpuForm::FdFsFt},
    {op_abs_s, kFpuAbs, FpuForm::FdFs},
    {op_neg_s, kFpuNeg, FpuForm::FdFs},
    {op_mov_s, kFpuMov, FpuForm::FdFs},
    {op_adda_s, kFpuAdda, FpuForm::FsFt},
    {op_suba_s, kFpuSuba, FpuForm::FsFt},
    {op_mula_s, kFpuMula, FpuForm::FsFt},
    {op_madd_s, kFpuMadd, FpuForm::FdFsFt},
    {op_msub_s, kFpuMsub, FpuForm::FdFsFt},
    {op_madda_s, kFpuMadda, FpuForm::FsFt},
    {op_msuba_s, kFpuMsuba, FpuForm::FsFt},
    {op_cvt_w_s, kFpuCvtWS, FpuForm::FdFs},
    {op_cvt_s_w, kFpuCvtSW, FpuForm::FdFs},
    {op_max_s, kFpuMax, FpuForm::FdFsFt},
    {op_min_s, kFpuMin, FpuForm::FdFsFt},
    {op_c_f_s, kFpuCF, FpuForm::FsFt},
    {op_c_eq_s, kFpuCEq, FpuForm::FsFt},
    {op_c_lt_s, kFpuCLt, FpuForm::FsFt},
    {op_c_le_s, kFpuCLe, FpuForm::FsFt},
};

// VU0 arithmetic: the second operand is a whole vector, one broadcast field, or Q.
enum class VuForm : uint8_t { Vector, Broadcast, Q };

struct VuRow {
    uint16_t id;
    uint8_t vu_op;
    VuForm form;
};

// Up to three opcodes share one vu_op and differ only in where the second operand comes from. vmax
// and vmini have no Q row here. The rows from vadda on write the accumulator, which lift_vu
// detects from the vu_op value.
constexpr VuRow kVuRows[] = {
    {op_vadd, kVuAdd, VuForm::Vector}, {op_vadd_bc, kVuAdd, VuForm::Broadcast}, {op_vaddq, kVuAdd, VuForm::Q},
    {op_vsub, kVuSub, VuForm::Vector}, {op_vsub_bc, kVuSub, VuForm::Broadcast}, {op_vsubq, kVuSub, VuForm::Q},
    {op_vmul, kVuMul, VuForm::Vector}, {op_vmul_bc, kVuMul, VuForm::Broadcast}, {op_vmulq, kVuMul, VuForm::Q},
    {op_vmadd, kVuMadd, VuForm::Vector}, {op_vmadd_bc, kVuMadd, VuForm::Broadcast}, {op_vmaddq, kVuMadd, VuForm::Q},
    {op_vmsub, kVuMsub, VuForm::Vector}, {op_vmsub_bc, kVuMsub, VuForm::Broadcast}, {op_vmsubq, kVuMsub, VuForm::Q},
    {op_vmax, kVuMax, VuForm::Vector}, {op_vmax_bc, kVuMax, VuForm::Broadcast},
    {op_vmini, kVuMini, VuForm::Vector}, {op_vmini_bc, kVuMini, VuForm::Broadcast},
    {op_vadda, kVuAdda, VuForm::Vector}, {op_vadda_bc, kVuAdda, VuForm::Broadcast}, {op_vaddaq, kVuAdda, VuForm::Q},
    {op_vsuba, kVuSuba, VuForm::Vector}, {op_vsuba_bc, kVuSuba, VuForm::Broadcast}, {op_vsubaq, kVuSuba, VuForm::Q},
    {op_vmula, kVuMula, VuForm::Vector}, {op_vmula_bc, kVuMula, VuForm::Broadcast}, {op_vmulaq, kVuMula, VuForm::Q},
    {op_vmadda, kVuMadda, VuForm::Vector}, {op_vmadda_bc, kVuMadda, VuForm::Broadcast}, {op_vmaddaq, kVuMadda, VuForm::Q},
    {op_vmsuba, kVuMsuba, VuForm::Vector}, {op_vmsuba_bc, kVuMsuba, VuForm::Broadcast}, {op_vmsubaq, kVuMsuba, VuForm::Q},
};

// In the mask x is 8, y is 4, z is 2 and w is 1, so 0xE is x, y and z without w.
constexpr uint8_t kMaskXyz = 0xE, kMaskXyzw = 0xF;

// Reads bits 24 to 21. These are the same bits that fsf (22 to 21) and ftf (24 to 23) read, so an
// instruction has either a destination mask or field selectors, depending on its opcode.
uint8_t dest_mask(uint32_t w) { return static_cast<uint8_t>((w >> 21) & 0xF); }
uint8_t fsf(uint32_t w) { return static_cast<uint8_t>((w >> 21) & 3); }
uint8_t ftf(uint32_t w) { return static_cast<uint8_t>((w >> 23) & 3); }

// The control registers of VU0 that the runtime models (28 and 29).
bool modelled_vu_control(uint32_t r) { return r == 28 || r == 29; }

} // namespace

// An operand passed as none() is either absent or implied by fpu_op.
void Lifter::push_fpu(const EeInsn& insn, uint8_t fpu_op, IrOperand dst, IrOperand a, IrOperand b) {
    IrInsn& e = push(IrOp::Fpu, insn);
    e.fpu_op = fpu_op;
    e.dst = dst;
    e.a = a;
    e.b = b;
}

// The reference lets callers add the selectors or a register number to the entry. Use it before
// the next push, which may move the entries.
IrInsn& Lifter::push_vu(const EeInsn& insn, uint8_t vu_op, uint8_t mask, uint8_t bc, IrOperand dst, IrOperand a,
                        IrOperand b) {
    IrInsn& e = push(IrOp::Vu, insn);
    e.vu_op = vu_op;
    e.vu_mask = mask;
    e.vu_bc = bc;
    e.dst = dst;
    e.a = a;
    e.b = b;
    return e;
}

bool Lifter::lift_mmi(const EeInsn& insn) {
    const MmiRow* r = find_row(kMmiRows, insn.op);
    // False means the opcode is not in the table. A known opcode with rd = 0 returns true further
    // down without pushing anything, because its only result would be lost.
    if (!r)
        return false;
    const uint32_t w = insn.word;
    // 128-bit sources stay registers, r0 included.
    if (field_rd(w) != 0) {
        IrInsn& e = push(IrOp::Mmi, insn);
        e.mmi_op = r->mmi_op;
        e.dst = ir_gpr(field_rd(w));
        e.a = ir_gpr(field_rs(w));
        e.b = ir_gpr(field_rt(w));
    }
    return true;
}

bool Lifter::lift_fpu(const EeInsn& insn) {
    // The fields have different names in FPU instructions: fs sits where rd does and fd where sa
    // does. ft and rt are the same bits, read as an FPU register or a general register depending
    // on the opcode.
    const uint32_t w = insn.word, fs = field_rd(w), ft = field_rt(w), fd = field_sa(w), rt = field_rt(w);
    if (const FpuRow* r = find_row(kFpuRows, insn.op)) {
        switch (r->form) {
        case FpuForm::FdFsFt: push_fpu(insn, r->fpu_op, ir_fpr(fd), ir_fpr(fs), ir_fpr(ft)); break;
        case FpuForm::FdFs: push_fpu(insn, r->fpu_op, ir_fpr(fd), ir_fpr(fs), none()); break;
        case FpuForm::FdFt: push_fpu(insn, r->fpu_op, ir_fpr(fd), none(), ir_fpr(ft)); break;
        case FpuForm::FsFt: push_fpu(insn, r->fpu_op, none(), ir_fpr(fs), ir_fpr(ft)); break;
        }
        return true;
    }
    switch (insn.op) {
    case op_mfc1:
        if (rt != 0)
            push_fpu(insn, kFpuMfc1, ir_gpr(rt), ir_fpr(fs), none());
        return true;
    // No zero test is needed on the destination, since f0 is an ordinary register, unlike r0.
    case op_mtc1: push_fpu(insn, kFpuMtc1, ir_fpr(fs), reg(rt), none()); return true;
    // The register number is operand a here but operand b in ctc1, where a holds the value to
    // write.
    case op_cfc1:  // the control register number travels as an immediate
        if (rt != 0)
            push_fpu(insn, kFpuCfc1, ir_gpr(rt), ir_imm(fs), none());
        return true;
    case op_ctc1: push_fpu(insn, kFpuCtc1, none(), reg(rt), ir_imm(fs)); return true;
    default:
        return false;
    }
}

bool Lifter::lift_vu(const EeInsn& insn) {
    const uint32_t w = insn.word, ft = field_rt(w), fs = field_rd(w), fd = field_sa(w), rt = field_rt(w), rd = field_rd(w);
    if (const VuRow* r = find_row(kVuRows, insn.op)) {
        // A range test, so it relies on the accumulator operations lying together between kVuAdda
        // and kVuMsuba. An operation added inside that range loses its vector destination.
        const bool accumulator = r->vu_op >= kVuAdda && r->vu_op <= kVuMsuba;
        // For the broadcast forms the low two bits of the word choose the field, 0 to 3 for x, y,
        // z and w; a value of 2 applies z of ft to each selected field. The Q form has no ft
        // operand at all.
        const uint8_t bc = r->form == VuForm::Vector ? kVuBcWhole : r->form == VuForm::Q ? kVuBcQ : static_cast<uint8_t>(w & 3);
        push_vu(insn, r->vu_op, dest_mask(w), bc, accumulator ? none() : ir_vf(fd), ir_vf(fs),
                r->form == VuForm::Q ? none() : ir_vf(ft));
        return true;
    }
    switch (insn.op) {
    // Any other mask returns false, so the instruction is reported as having no rule rather than
    // translated wrongly. The product goes to the accumulator, which is why the destination is
    // none().
    case op_vopmula:  // only the cross-product form
        if (dest_mask(w) != kMaskXyz)
            return false;
        push_vu(insn, kVuOpmula, kMaskXyz, kVuBcWhole, none(), ir_vf(fs), ir_vf(ft));
        return true;
    case op_vopmsub:
        if (dest_mask(w) != kMaskXyz)
            return false;
        // Subtracts from the accumulator that vopmula filled and writes fd; the two together form
        // a cross product.
        push_vu(insn, kVuOpmsub, kMaskXyz, kVuBcWhole, ir_vf(fd), ir_vf(fs), ir_vf(ft));
        return true;
    case op_vmove: case op_vmr32:
        // Here the destination is the ft field and the source fs, unlike the arithmetic forms,
        // which write fd.
        push_vu(insn, insn.op == op_vmove ? kVuMove : kVuMr32, dest_mask(w), kVuBcWhole, ir_vf(ft), ir_vf(fs), none());
        return true;
    case op_vdiv: case op_vrsqrt: {  // the result goes to Q
        // The mask is 0 because no vector register is written. The selectors each pick one field
        // of fs and ft, as the division works on scalars.
        IrInsn& e = push_vu(insn, insn.op == op_vdiv ? kVuDiv : kVuRsqrt, 0, kVuBcWhole, none(), ir_vf(fs), ir_vf(ft));
        e.vu_fsf = fsf(w);
        e.vu_ftf = ftf(w);
        return true;
    }
    case op_vsqrt:
        // vsqrt has only the ft operand, so it goes in b and a stays empty, matching the place ft
        // has in vdiv.
        push_vu(insn, kVuSqrt, 0, kVuBcWhole, none(), none(), ir_vf(ft)).vu_ftf = ftf(w);
        return true;
    case op_qmfc2:
        if (rt != 0)
            push_vu(insn, kVuQmfc2, kMaskXyzw, kVuBcWhole, ir_gpr(rt), ir_vf(fs), none());
        return true;
    case op_qmtc2:
        push_vu(insn, kVuQmtc2, kMaskXyzw, kVuBcWhole, ir_vf(fs), reg(rt), none());
        return true;
    case op_cfc2:  // the entry stays even without a destination
        if (!modelled_vu_control(rd))
            return false;
        // The control register number travels in imm, as it does for ctc2, because it is not an
        // operand the IR can name.
        push_vu(insn, kVuCfc2, 0, kVuBcWhole, rt != 0 ? ir_gpr(rt) : none(), none(), none()).imm = rd;
        return true;
    case op_ctc2:
        if (!modelled_vu_control(rd))
            return false;
        push_vu(insn, kVuCtc2, 0, kVuBcWhole, none(), ir_gpr(rt), none()).imm = rd;
        return true;
    case op_vnop: case op_vwaitq:
        push(IrOp::Nop, insn);
        return true;
    default:
        return false;
    }
}

} // namespace translate_detail
