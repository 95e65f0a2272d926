/*
 * Checks the exact C text that emit_stmt produces for one IR instruction at a time. Builder
 * functions return tables of instruction, idle bits and expected text, and expect_cases runs each
 * table through a shared Emitter. The same tables are joined by all_cases and used twice more: to
 * prove that each op has at least one case, and to build one C module that gcc or clang must
 * accept against the runtime header. A case added to a builder therefore has to be valid C as well
 * as match its string. Instructions that cannot be written are covered separately, by the
 * logic_error message they raise.
 */
#include "ee_recompiler/emit_calls.h"
#include "ee_recompiler/emit_stmt.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Also the address in Emitter's entry set that every_form_module uses for the function holding all
// the statements, f_00100000.
constexpr uint32_t kEntry = 0x00100000;
// Guest address of the instruction under test. The expected strings spell it out as 0x00100100u,
// so changing it means changing those literals too.
constexpr uint32_t kSite = 0x00100100;

// The text is compared whole, so the four-space indent and the final newline count. In idle_bits,
// 1 and 4 act on an instruction's first label, 2 and 8 on its second; cases without a jump leave
// it at 0.
struct StmtCase {
    IrInsn insn;
    uint8_t idle_bits;
    std::string text;
};

// Source and destination registers shared by most cases.
const IrOperand r2 = ir_gpr(2), r4 = ir_gpr(4), r5 = ir_gpr(5);

// Fills both sources even for ops that read one, such as Mov or LtzS, whose expected text shows
// that b is then ignored. The address matters to the Ov forms, which pass it to their helper.
IrInsn value_op(IrOp op) { return IrInsn{.op = op, .dst = r2, .a = r4, .b = r5, .guest_addr = kSite}; }

// The table holds only right-hand sides; the loop below puts the common assignment to gpr[2] in
// front and the semicolon behind. For Add64 that gives "    c->gpr[2][0] = c->gpr[4][0] +
// c->gpr[5][0];". Shift counts are masked in the text, with 31 or 63, because C leaves a shift by
// the full width or more undefined.
std::vector<StmtCase> value_cases() {
    const std::string a = "c->gpr[4][0]", b = "c->gpr[5][0]", d = "    c->gpr[2][0] = ";
    struct {
        IrOp op;
        std::string value;
    } ops[] = {
        {IrOp::Mov, a},
        {IrOp::Add32, "ps2_sext32(" + a + " + " + b + ")"},
        {IrOp::Sub32, "ps2_sext32(" + a + " - " + b + ")"},
        {IrOp::Add32Ov, "ps2_add32ov(c, " + a + ", " + b + ", 0x00100100u)"},
        {IrOp::Sub32Ov, "ps2_sub32ov(c, " + a + ", " + b + ", 0x00100100u)"},
        {IrOp::Add64, a + " + " + b},
        {IrOp::Sub64, a + " - " + b},
        {IrOp::Add64Ov, "ps2_add64ov(c, " + a + ", " + b + ", 0x00100100u)"},
        {IrOp::Sub64Ov, "ps2_sub64ov(c, " + a + ", " + b + ", 0x00100100u)"},
        {IrOp::And, a + " & " + b},
        {IrOp::Or, a + " | " + b},
        {IrOp::Xor, a + " ^ " + b},
        {IrOp::Nor, "~(" + a + " | " + b + ")"},
        {IrOp::Shl32, "ps2_sext32((uint64_t)((uint32_t)" + a + " << (" + b + " & 31)))"},
        {IrOp::Shr32, "ps2_sext32((uint64_t)((uint32_t)" + a + " >> (" + b + " & 31)))"},
        {IrOp::Sar32, "ps2_sar32(" + a + ", " + b + ")"},
        {IrOp::Shl64, a + " << (" + b + " & 63)"},
        {IrOp::Shr64, a + " >> (" + b + " & 63)"},
        {IrOp::Sar64, "ps2_sar64(" + a + ", " + b + ")"},
        {IrOp::SltS, "ps2_slts(" + a + ", " + b + ")"},
        {IrOp::SltU, "(uint64_t)(" + a + " < " + b + ")"},
        {IrOp::Eq, "(uint64_t)(" + a + " == " + b + ")"},
        {IrOp::Ne, "(uint64_t)(" + a + " != " + b + ")"},
        {IrOp::LtzS, a + " >> 63"},
        {IrOp::LezS, "(uint64_t)((" + a + " >> 63) | (uint64_t)(" + a + " == 0))"},
        {IrOp::GtzS, "(uint64_t)((" + a + " >> 63) == 0 && " + a + " != 0)"},
        {IrOp::GezS, "(uint64_t)((" + a + " >> 63) == 0)"},
    };
    std::vector<StmtCase> cases;
    for (const auto& o : ops)
        cases.push_back({value_op(o.op), 0, d + o.value + ";\n"});
    // Select is kept out of the table because it is a conditional statement, not an expression:
    // when b is zero the destination keeps its old value.
    cases.push_back({value_op(IrOp::Select), 0, "    if (" + b + ") c->gpr[2][0] = " + a + ";\n"});
    // Immediates, r0 and the cast destinations inside value ops.
    cases.push_back({{.op = IrOp::Add32, .dst = ir_temp(0), .a = ir_gpr(0), .b = ir_imm(0xfffffffffffffff0ull)},
                     0,
                     "    t0 = ps2_sext32(UINT64_C(0) + UINT64_C(0xfffffffffffffff0));\n"});
    // The operand means 3 normally and 4 when variant bit 0x1 is set, so the second value comes
    // first in the conditional. The outer cast is there because sa takes a 32-bit value.
    cases.push_back({{.op = IrOp::Mov, .dst = ir_sa(), .a = ir_variant_imm(3, 1, 4)},
                     0,
                     "    c->sa = (uint32_t)((c->variant & 0x1u ? UINT64_C(0x4) : UINT64_C(0x3)));\n"});
    // Reading a 32-bit fpr widens it to 64 bits, while hi and lo are used without a cast.
    cases.push_back({{.op = IrOp::Or, .dst = ir_hi(1), .a = ir_lo(0), .b = ir_fpr(7)},
                     0,
                     "    c->hi[1] = c->lo[0] | (uint64_t)c->fpr[7];\n"});
    return cases;
}

// A multiply with no destination is just the helper call. With one, a second statement copies the
// low result from the lo register of the same pipe, so pipe 1 reads c->lo[1] and pipe 0 reads
// c->lo[0].
std::vector<StmtCase> multiply_and_memory_cases() {
    // Left with its parenthesis open on purpose: a case either closes it at once for offset 0 or
    // first adds a displacement, as in base + " - 4u)".
    const std::string base = "(uint32_t)(c->gpr[4][0]";
    // In the memory cases, a load without a destination still makes its call, with the result cast
    // to void, so that the access itself is not lost. Quadword forms pass a whole gpr array, or
    // NULL when there is no destination; with a vf operand they switch to the lqc2 and sqc2
    // helpers, which take the register number.
    std::vector<StmtCase> cases = {
        {{.op = IrOp::MulS32, .a = r4, .b = r5}, 0, "    ps2_mult(c, 0, c->gpr[4][0], c->gpr[5][0]);\n"},
        {{.op = IrOp::MulS32, .dst = r2, .a = r4, .b = r5, .pipe = 1},
         0,
         "    ps2_mult(c, 1, c->gpr[4][0], c->gpr[5][0]);\n    c->gpr[2][0] = c->lo[1];\n"},
        {{.op = IrOp::MulU32, .dst = r2, .a = r4, .b = r5},
         0,
         "    ps2_multu(c, 0, c->gpr[4][0], c->gpr[5][0]);\n    c->gpr[2][0] = c->lo[0];\n"},
        {{.op = IrOp::MaddS32, .a = r4, .b = r5, .pipe = 1}, 0, "    ps2_madd(c, 1, c->gpr[4][0], c->gpr[5][0]);\n"},
        {{.op = IrOp::MaddU32, .dst = ir_temp(1), .a = r4, .b = r5},
         0,
         "    ps2_maddu(c, 0, c->gpr[4][0], c->gpr[5][0]);\n    t1 = c->lo[0];\n"},
        {{.op = IrOp::DivS32, .a = r4, .b = r5}, 0, "    ps2_div(c, 0, c->gpr[4][0], c->gpr[5][0]);\n"},
        {{.op = IrOp::DivU32, .a = r4, .b = r5, .pipe = 1}, 0, "    ps2_divu(c, 1, c->gpr[4][0], c->gpr[5][0]);\n"},

        {{.op = IrOp::Load, .dst = r2, .a = ir_gpr(29), .guest_addr = kSite, .offset = 16, .size = 4, .is_signed = 1},
         0,
         "    c->gpr[2][0] = ps2_ld(c, (uint32_t)(c->gpr[29][0] + 16u), 4, 1, 0x00100100u);\n"},
        {{.op = IrOp::Load, .a = r4, .guest_addr = kSite, .size = 1},
         0,
         "    (void)ps2_ld(c, " + base + "), 1, 0, 0x00100100u);\n"},
        {{.op = IrOp::Load, .dst = ir_fpr(3), .a = r4, .guest_addr = kSite, .offset = -4, .size = 4},
         0,
         "    c->fpr[3] = (uint32_t)(ps2_ld(c, " + base + " - 4u), 4, 0, 0x00100100u));\n"},
        {{.op = IrOp::Store, .a = ir_gpr(29), .b = ir_gpr(31), .guest_addr = kSite, .offset = 20, .size = 8},
         0,
         "    ps2_st(c, (uint32_t)(c->gpr[29][0] + 20u), 8, c->gpr[31][0], 0x00100100u);\n"},
        {{.op = IrOp::Store, .a = r4, .b = ir_gpr(0), .guest_addr = kSite, .size = 2},
         0,
         "    ps2_st(c, " + base + "), 2, UINT64_C(0), 0x00100100u);\n"},
        {{.op = IrOp::LoadQ, .dst = ir_vf(7), .a = r4, .guest_addr = kSite, .offset = 16, .size = 16},
         0,
         "    ps2_lqc2(c, " + base + " + 16u), 7, 0x00100100u);\n"},
        {{.op = IrOp::LoadQ, .dst = ir_gpr(3), .a = r4, .guest_addr = kSite, .size = 16},
         0,
         "    ps2_lq(c, " + base + "), c->gpr[3], 0x00100100u);\n"},
        {{.op = IrOp::LoadQ, .a = r4, .guest_addr = kSite, .size = 16},
         0,
         "    ps2_lq(c, " + base + "), NULL, 0x00100100u);\n"},
        {{.op = IrOp::StoreQ, .a = r4, .b = ir_vf(7), .guest_addr = kSite, .size = 16},
         0,
         "    ps2_sqc2(c, " + base + "), 7, 0x00100100u);\n"},
        {{.op = IrOp::StoreQ, .a = r4, .b = ir_gpr(3), .guest_addr = kSite, .offset = -32, .size = 16},
         0,
         "    ps2_sq(c, " + base + " - 32u), c->gpr[3], 0x00100100u);\n"},
        {{.op = IrOp::LoadPart, .a = r4, .b = ir_gpr(3), .guest_addr = kSite, .offset = 3, .size = 4,
          .part_op = kPartLwl},
         0,
         "    (void)ps2_lwl(c, " + base + " + 3u), c->gpr[3][0], 0x00100100u);\n"},
    };
    // The position in this array is the part_op value, so the order must follow that numbering: 0
    // to 3 are loads and 4 to 7 are stores.
    const char* part_names[] = {"ps2_lwl", "ps2_lwr", "ps2_ldl", "ps2_ldr", "ps2_swl", "ps2_swr", "ps2_sdl", "ps2_sdr"};
    // Sizes change in the middle of each half: 0, 1, 4 and 5 move 4 bytes, the others 8. The size
    // does not show in the text, since the helper's name already tells it.
    for (uint8_t p = 0; p < 8; ++p) {
        // Shared by loads and stores, since both pass the present value of register 3. A partial
        // load needs it because it replaces only some of the register's bytes.
        const std::string call = std::string(part_names[p]) + "(c, " + base + " + 3u), c->gpr[3][0], 0x00100100u)";
        if (p < 4)
            cases.push_back({{.op = IrOp::LoadPart, .dst = ir_gpr(3), .a = r4, .b = ir_gpr(3), .guest_addr = kSite,
                              .offset = 3, .size = uint8_t(p < 2 ? 4 : 8), .part_op = p},
                             0,
                             "    c->gpr[3][0] = " + call + ";\n"});
        else
            cases.push_back({{.op = IrOp::StorePart, .a = r4, .b = ir_gpr(3), .guest_addr = kSite, .offset = 3,
                              .size = uint8_t(p < 6 ? 4 : 8), .part_op = p},
                             0,
                             "    " + call + ";\n"});
    }
    return cases;
}

// MMI helpers receive whole registers, c->gpr[2] rather than c->gpr[2][0], because they work on
// all 128 bits.
std::vector<StmtCase> mmi_fpu_vu_cases() {
    std::vector<StmtCase> cases;
    // Indexed by mmi_op, so an entry's position is part of the test.
    const char* mmi[] = {"ps2_pand",   "ps2_por",   "ps2_pxor",   "ps2_pnor",  "ps2_pcpyld",
                         "ps2_pcpyud", "ps2_psubb", "ps2_paddub", "ps2_psubw", "ps2_pcpyh"};
    for (uint8_t m = 0; m < 10; ++m)
        cases.push_back({{.op = IrOp::Mmi, .dst = r2, .a = r4, .b = r5, .mmi_op = m},
                         0,
                         std::string("    ") + mmi[m] + "(c->gpr[2], c->gpr[4], c->gpr[5]);\n"});
    // Stands apart from the loop because this helper also needs the shift amount held in c->sa.
    cases.push_back({{.op = IrOp::Mmi, .dst = r2, .a = r4, .b = r5, .mmi_op = kMmiQfsrv},
                     0,
                     "    ps2_qfsrv(c->gpr[2], c->gpr[4], c->gpr[5], c->sa);\n"});

    // Indexed by fpu_op from 0 to 23. The helpers take register numbers, always in the order
    // destination, a, b, even where an operation has no use for one of them.
    const char* fpu[] = {"ps2_add_s",   "ps2_sub_s",   "ps2_mul_s",   "ps2_div_s",   "ps2_sqrt_s",  "ps2_rsqrt_s",
                         "ps2_abs_s",   "ps2_neg_s",   "ps2_mov_s",   "ps2_adda_s",  "ps2_suba_s",  "ps2_mula_s",
                         "ps2_madd_s",  "ps2_msub_s",  "ps2_madda_s", "ps2_msuba_s", "ps2_cvt_w_s", "ps2_cvt_s_w",
                         "ps2_max_s",   "ps2_min_s",   "ps2_c_f_s",   "ps2_c_eq_s",  "ps2_c_lt_s",  "ps2_c_le_s"};
    for (uint8_t f = 0; f < 24; ++f)
        cases.push_back({{.op = IrOp::Fpu, .dst = ir_fpr(1), .a = ir_fpr(2), .b = ir_fpr(3), .fpu_op = f},
                         0,
                         std::string("    ") + fpu[f] + "(c, 1, 2, 3);\n"});
    // A missing register operand is printed as number 0 here, not refused, so a compare with no
    // destination has 0 as its first number.
    cases.push_back({{.op = IrOp::Fpu, .a = ir_fpr(2), .b = ir_fpr(3), .fpu_op = kFpuCEq}, 0,
                     "    ps2_c_eq_s(c, 0, 2, 3);\n"});
    // Square root takes its input from b, so the unused a slot is the one that becomes 0.
    cases.push_back({{.op = IrOp::Fpu, .dst = ir_fpr(4), .b = ir_fpr(6), .fpu_op = kFpuSqrt}, 0,
                     "    ps2_sqrt_s(c, 4, 0, 6);\n"});
    // From here on come the moves, which are written as plain assignments. A move to a gpr
    // sign-extends the 32-bit value; the reverse direction cuts the gpr down to 32 bits.
    cases.push_back({{.op = IrOp::Fpu, .dst = r2, .a = ir_fpr(5), .fpu_op = kFpuMfc1}, 0,
                     "    c->gpr[2][0] = ps2_sext32(c->fpr[5]);\n"});
    cases.push_back({{.op = IrOp::Fpu, .dst = ir_fpr(5), .a = r2, .fpu_op = kFpuMtc1}, 0,
                     "    c->fpr[5] = (uint32_t)c->gpr[2][0];\n"});
    // Register 0 is written as a constant, not as a read of c->gpr[0].
    cases.push_back({{.op = IrOp::Fpu, .dst = ir_fpr(5), .a = ir_gpr(0), .fpu_op = kFpuMtc1}, 0,
                     "    c->fpr[5] = (uint32_t)UINT64_C(0);\n"});
    // The control register number arrives as an immediate operand but must be printed as a bare
    // 31, not in the UINT64_C form that immediates have elsewhere.
    cases.push_back({{.op = IrOp::Fpu, .dst = r2, .a = ir_imm(31), .fpu_op = kFpuCfc1}, 0,
                     "    c->gpr[2][0] = ps2_sext32(ps2_cfc1(c, 31));\n"});
    cases.push_back({{.op = IrOp::Fpu, .a = r2, .b = ir_imm(31), .fpu_op = kFpuCtc1}, 0,
                     "    ps2_ctc1(c, 31, (uint32_t)c->gpr[2][0]);\n"});
    // Picks bit 23 of fcr31, the FPU condition flag, and yields exactly 0 or 1, ready for use as a
    // branch condition.
    cases.push_back({{.op = IrOp::Fpu, .dst = ir_temp(0), .fpu_op = kFpuGetc}, 0,
                     "    t0 = (uint64_t)((c->fcr31 >> 23) & 1u);\n"});

    const IrOperand vf1 = ir_vf(1), vf2 = ir_vf(2), vf3 = ir_vf(3);
    // Indexed by vu_op from 0. The broadcast selector runs through v % 6, so the first six ops use
    // 0 to 5 and the seventh, vmini, starts again at 0.
    const char* three[] = {"vadd", "vsub", "vmul", "vmadd", "vmsub", "vmax", "vmini"};
    for (uint8_t v = 0; v < 7; ++v)
        cases.push_back({{.op = IrOp::Vu, .dst = vf1, .a = vf2, .b = vf3, .vu_op = v, .vu_mask = 15, .vu_bc = uint8_t(v % 6)},
                         0,
                         std::string("    ps2_") + three[v] + "(c, 0xfu, 1, 2, 3, " + std::to_string(v % 6) + ");\n"});
    // These ops carry on at vu_op 7, hence the v - 7 index. They write the accumulator, so the
    // call has no destination number: "(c, 0x8u, 2, 3, 4)" is mask, a, b and then kVuBcWhole,
    // which prints as 4.
    const char* acc[] = {"vadda", "vsuba", "vmula", "vmadda", "vmsuba"};
    for (uint8_t v = 7; v < 12; ++v)
        cases.push_back({{.op = IrOp::Vu, .a = vf2, .b = vf3, .vu_op = v, .vu_mask = 8, .vu_bc = kVuBcWhole},
                         0,
                         std::string("    ps2_") + acc[v - 7] + "(c, 0x8u, 2, 3, 4);\n"});
    // With kVuBcQ, printed as 5, the second factor is not a vector register, so b is absent and
    // its slot shows 0.
    cases.push_back({{.op = IrOp::Vu, .dst = vf1, .a = vf2, .vu_op = kVuMul, .vu_mask = 14, .vu_bc = kVuBcQ}, 0,
                     "    ps2_vmul(c, 0xeu, 1, 2, 0, 5);\n"});
    cases.push_back({{.op = IrOp::Vu, .a = vf2, .b = vf3, .vu_op = kVuOpmula}, 0, "    ps2_vopmula(c, 2, 3);\n"});
    cases.push_back({{.op = IrOp::Vu, .dst = vf1, .a = vf2, .b = vf3, .vu_op = kVuOpmsub}, 0,
                     "    ps2_vopmsub(c, 1, 2, 3);\n"});
    cases.push_back({{.op = IrOp::Vu, .dst = vf1, .a = vf2, .vu_op = kVuMove, .vu_mask = 14}, 0,
                     "    ps2_vmove(c, 0xeu, 1, 2);\n"});
    cases.push_back({{.op = IrOp::Vu, .dst = vf1, .a = vf2, .vu_op = kVuMr32, .vu_mask = 1}, 0,
                     "    ps2_vmr32(c, 0x1u, 1, 2);\n"});
    // Each register number is followed by its own field selector: 2, 1 come from a and vu_fsf, and
    // 3, 2 from b and vu_ftf. The values are chosen so that swapping the selectors would change
    // the text.
    cases.push_back({{.op = IrOp::Vu, .a = vf2, .b = vf3, .vu_op = kVuDiv, .vu_fsf = 1, .vu_ftf = 2}, 0,
                     "    ps2_vdiv(c, 2, 1, 3, 2);\n"});
    cases.push_back({{.op = IrOp::Vu, .b = vf3, .vu_op = kVuSqrt, .vu_ftf = 3}, 0, "    ps2_vsqrt(c, 3, 3);\n"});
    cases.push_back({{.op = IrOp::Vu, .a = vf2, .b = vf3, .vu_op = kVuRsqrt, .vu_fsf = 3, .vu_ftf = 0}, 0,
                     "    ps2_vrsqrt(c, 2, 3, 3, 0);\n"});
    // The two quadword moves differ in argument order as well as name: the destination comes first
    // in both, as a vf number here and as a gpr array in the next case.
    cases.push_back({{.op = IrOp::Vu, .dst = ir_vf(4), .a = r5, .vu_op = kVuQmtc2}, 0,
                     "    ps2_qmtc2(c, 4, c->gpr[5]);\n"});
    cases.push_back({{.op = IrOp::Vu, .dst = r5, .a = ir_vf(4), .vu_op = kVuQmfc2}, 0,
                     "    ps2_qmfc2(c, c->gpr[5], 4);\n"});
    // Control register moves also pass the guest address and the raw instruction word. Without a
    // destination, as in the next case, the call remains and its result is cast to void.
    cases.push_back({{.op = IrOp::Vu, .dst = r2, .guest_addr = kSite, .guest_word = 0x48420800, .vu_op = kVuCfc2,
                      .imm = 16},
                     0,
                     "    c->gpr[2][0] = ps2_sext32(ps2_cfc2(c, 16, 0x00100100u, 0x48420800u));\n"});
    cases.push_back({{.op = IrOp::Vu, .guest_addr = kSite, .guest_word = 0x48400800, .vu_op = kVuCfc2, .imm = 16}, 0,
                     "    (void)ps2_cfc2(c, 16, 0x00100100u, 0x48400800u);\n"});
    cases.push_back({{.op = IrOp::Vu, .a = r2, .guest_addr = kSite, .guest_word = 0x48c20800, .vu_op = kVuCtc2,
                      .imm = 16},
                     0,
                     "    ps2_ctc2(c, 16, (uint32_t)c->gpr[2][0], 0x00100100u, 0x48c20800u);\n"});
    return cases;
}

std::vector<StmtCase> control_and_system_cases() {
    // A guest label prints as L_ and its address, a synthetic one as S_ and its number. Only the
    // guest label is given idle forms in the cases below.
    const IrLabel header = guest_label(0x00100040), s2 = synthetic_label(2);
    IrInsn sw{.op = IrOp::Switch, .a = r2, .guest_addr = kSite};
    // The third entry repeats the value of the first with another label. C forbids duplicate case
    // values, so the first entry wins and L_00100060 does not appear in the switch text.
    sw.cases = {{0x00100040, header}, {0x00100058, guest_label(0x00100058)}, {0x00100040, guest_label(0x00100060)}};
    const std::string sw_text = "    switch ((uint32_t)c->gpr[2][0]) {\n"
                                "    case 0x00100040u: goto L_00100040;\n"
                                "    case 0x00100058u: goto L_00100058;\n"
                                "    default: ps2_fault(c, PS2_FAULT_JUMP, 0x00100100u, (uint32_t)c->gpr[2][0]);\n"
                                "    }\n";
    // Used for target 0x00100200, which is in Emitter's entry set and can be called by name
    // between enter and leave. Target 0x00300000 is not in the set, so those cases expect
    // ps2_call.
    const std::string direct = "    ps2_enter(c, 0x00100100u);\n    f_00100200(c);\n    ps2_leave(c);\n";
    // The two branches mirror each other, with the header as the taken target in one and the
    // fallthrough in the other. This shows that bits 1 and 4 belong to label, and 2 and 8 to
    // label2.
    const IrInsn branch{.op = IrOp::Branch, .a = ir_temp(1), .label = header, .label2 = s2};
    const IrInsn branch2{.op = IrOp::Branch, .a = ir_temp(1), .label = s2, .label2 = header};
    // Tail calls and indirect jumps are written as an ordinary call followed by return, as the C
    // text has no jump into another function. Enabling interrupts also zeroes the deadline, while
    // disabling only sets the flag.
    return {
        {{.op = IrOp::Jump, .label = synthetic_label(3)}, 0, "    goto S_3;\n"},
        {{.op = IrOp::Jump, .label = header}, 1, "    { PS2_IDLE(c, 0x00100040u); goto L_00100040; }\n"},
        {{.op = IrOp::Jump, .label = header}, 4, "    { PS2_IDLE_ENTER(c); goto L_00100040; }\n"},
        {branch, 0, "    if (t1) goto L_00100040; else goto S_2;\n"},
        {branch, 1, "    if (t1) { PS2_IDLE(c, 0x00100040u); goto L_00100040; } else goto S_2;\n"},
        {branch2, 2, "    if (t1) goto S_2; else { PS2_IDLE(c, 0x00100040u); goto L_00100040; }\n"},
        {branch2, 8, "    if (t1) goto S_2; else { PS2_IDLE_ENTER(c); goto L_00100040; }\n"},
        {{.op = IrOp::Call, .guest_addr = kSite, .imm = 0x00100200}, 0, direct},
        {{.op = IrOp::Call, .guest_addr = kSite, .imm = 0x00300000}, 0, "    ps2_call(c, 0x00300000u, 0x00100100u);\n"},
        {{.op = IrOp::CallIndirect, .a = ir_gpr(25), .guest_addr = kSite}, 0,
         "    ps2_call(c, (uint32_t)c->gpr[25][0], 0x00100100u);\n"},
        {{.op = IrOp::TailCall, .guest_addr = kSite, .imm = 0x00100200}, 0, direct + "    return;\n"},
        {{.op = IrOp::TailCall, .guest_addr = kSite, .imm = 0x00300000}, 0,
         "    ps2_call(c, 0x00300000u, 0x00100100u);\n    return;\n"},
        {{.op = IrOp::Return}, 0, "    return;\n"},
        // The case gotos never take the idle forms.
        {sw, 1, sw_text},
        {{.op = IrOp::IndirectJump, .a = ir_gpr(31), .guest_addr = kSite}, 0,
         "    ps2_call(c, (uint32_t)c->gpr[31][0], 0x00100100u);\n    return;\n"},
        {{.op = IrOp::Trap, .a = ir_temp(4), .guest_addr = kSite}, 0,
         "    if (t4) ps2_fault(c, PS2_FAULT_TRAP, 0x00100100u, 0);\n"},
        {{.op = IrOp::Syscall, .guest_addr = kSite, .imm = 0x3c}, 0, "    ps2_syscall(c, 0x00100100u, 0x3cu);\n"},
        {{.op = IrOp::Break, .guest_addr = kSite, .imm = 0xfffff}, 0,
         "    ps2_fault(c, PS2_FAULT_BREAK, 0x00100100u, 0xfffffu);\n"},
        {{.op = IrOp::Nop}, 0, "    /* no native effect */\n"},
        {{.op = IrOp::Cop0Read, .dst = r2, .imm = 12}, 0, "    c->gpr[2][0] = ps2_cop0_read(c, 12);\n"},
        {{.op = IrOp::IntrEnable, .imm = 1}, 0, "    c->intr_disabled = 0;\n    c->deadline = 0;\n"},
        {{.op = IrOp::IntrEnable, .imm = 0}, 0, "    c->intr_disabled = 1;\n"},
        {{.op = IrOp::Unsupported, .guest_addr = kSite, .guest_word = 0x4a000000}, 0,
         "    ps2_fault(c, PS2_FAULT_UNSUPPORTED, 0x00100100u, 0x4a000000u);\n"},
    };
}

// Joins the four builders for the tests that need the full set. A new builder must be listed here
// as well as get its own test, or the coverage count and the compiled module will miss it.
std::vector<StmtCase> all_cases() {
    std::vector<StmtCase> all;
    for (auto part : {value_cases(), multiply_and_memory_cases(), mmi_fpu_vu_cases(), control_and_system_cases()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Holds a context and everything it is built from. Members are initialised in declaration order,
// so context has to stay below function, entries and options.
struct Emitter {
    IrFunction function;
    // Decides which call targets are written as direct calls; the control cases depend on
    // 0x00100200 being present.
    std::set<uint32_t> entries = {kEntry, 0x00100200};
    EmitOptions options;
    EmitContext context{function, entries, options, {}, {}};

    std::string operator()(const IrInsn& insn, uint8_t idle_bits = 0) const {
        return emit_stmt(context, insn, idle_bits);
    }
};

// EXPECT_EQ does not stop at a mismatch, so one run reports all wrong forms, each with its op
// name.
void expect_cases(const std::vector<StmtCase>& cases) {
    Emitter emit;
    for (const StmtCase& c : cases)
        EXPECT_EQ(emit(c.insn, c.idle_bits), c.text) << ir_op_name(c.insn.op);
}

TEST(EmitStmt, ValueOps) { expect_cases(value_cases()); }
TEST(EmitStmt, MultiplyDivideAndMemory) { expect_cases(multiply_and_memory_cases()); }
TEST(EmitStmt, MmiFpuAndVu) { expect_cases(mmi_fpu_vu_cases()); }
TEST(EmitStmt, ControlAndSystem) { expect_cases(control_and_system_cases()); }

// The set removes repeats, so its size is the number of distinct ops that have a case. An op added
// to the IR without a case here makes the count fall short of kIrOpCount.
TEST(EmitStmt, EveryOpHasAForm) {
    std::set<unsigned> ops;
    for (const StmtCase& c : all_cases())
        ops.insert(static_cast<unsigned>(c.insn.op));
    ops.insert(static_cast<unsigned>(IrOp::Label)); // refused, below
    EXPECT_EQ(ops.size(), kIrOpCount);
}

// Turns the outcome into a string, so that a wrongly accepted instruction shows up as "accepted"
// in the comparison. Only logic_error is caught; another exception type escapes and fails the
// test.
std::string error_of(const IrInsn& insn) {
    try {
        Emitter{}(insn);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "accepted";
}

// Two messages are told apart: "unhandled op" for an op or sub-operation that has no form, and
// "missing operand" for an operand that is absent or of unknown kind. The Nop case shows that a
// bad destination kind is refused even by an op that writes nothing.
TEST(EmitStmt, Refusals) {
    struct Case {
        const char* what;
        IrInsn insn;
        const char* error;
    } cases[] = {
        {"label", {.op = IrOp::Label, .label = guest_label(kEntry)}, "C emitter: unhandled op"},
        {"op 59", {.op = static_cast<IrOp>(59)}, "C emitter: unhandled op"},
        {"op 255", {.op = static_cast<IrOp>(255), .dst = r2}, "C emitter: unhandled op"},
        {"missing source", {.op = IrOp::Add64, .dst = r2, .a = r4}, "C emitter: missing operand"},
        {"missing base", {.op = IrOp::Load, .dst = r2, .size = 4}, "C emitter: missing operand"},
        {"missing condition", {.op = IrOp::Branch, .label = guest_label(kEntry)}, "C emitter: missing operand"},
        {"missing switch value", {.op = IrOp::Switch}, "C emitter: missing operand"},
        {"unknown dst kind", {.op = IrOp::Nop, .dst = IrOperand{static_cast<IrOperandKind>(9), 0, 0, 0, 0}},
         "C emitter: missing operand"},
        // Forms that assign through the destination cannot be written without one.
        {"value op without dst", {.op = IrOp::Mov, .a = r4}, "C emitter: missing operand"},
        {"select without dst", {.op = IrOp::Select, .a = r4, .b = r5}, "C emitter: missing operand"},
        {"mfc1 without dst", {.op = IrOp::Fpu, .a = ir_fpr(1), .fpu_op = kFpuMfc1}, "C emitter: missing operand"},
        {"cop0 without dst", {.op = IrOp::Cop0Read, .imm = 12}, "C emitter: missing operand"},
        // Sub-operations outside their tables.
        {"part_op 8", {.op = IrOp::LoadPart, .dst = r2, .a = r4, .b = r2, .part_op = 8}, "C emitter: unhandled op"},
        {"mmi_op 11", {.op = IrOp::Mmi, .dst = r2, .a = r4, .b = r5, .mmi_op = 11}, "C emitter: unhandled op"},
        {"fpu_op 29", {.op = IrOp::Fpu, .dst = ir_fpr(1), .fpu_op = 29}, "C emitter: unhandled op"},
        {"vu_op 23", {.op = IrOp::Vu, .vu_op = 23}, "C emitter: unhandled op"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of(c.insn), c.error) << c.what;
}

// One C file with every form, checked by the C compilers against the real runtime header.
std::string every_form_module() {
    // Gathers the same instructions that are emitted, so that collect_used_labels can later name
    // the labels their gotos need.
    IrFunction all;
    all.entry = kEntry;
    std::string body;
    Emitter emit;
    for (const StmtCase& c : all_cases()) {
        all.insns.push_back(c.insn);
        body += emit(c.insn, c.idle_bits);
    }
    // The callee gets an empty body because the direct call cases name it, and its (void)c avoids
    // an unused parameter warning, which the flags turn into an error. The temporaries stop at t4,
    // the highest one the cases use; a case with a higher one needs it declared here.
    std::string text = "#include \"runtime/ps2_runtime.h\"\n\n"
                       "void f_00100000(Ps2Ctx* c);\n"
                       "void f_00100200(Ps2Ctx* c);\n\n"
                       "void f_00100200(Ps2Ctx* c) {\n    (void)c;\n}\n\n"
                       "void f_00100000(Ps2Ctx* c) {\n"
                       "    uint64_t t0 = 0, t1 = 0, t2 = 0, t3 = 0, t4 = 0;\n";
    text += body;
    // Every goto lands on a label; the last one also reads every temporary.
    for (const IrLabel& l : collect_used_labels(all))
        text += c_label_name(l) + ":\n";
    // In C11 a label must be followed by a statement, so this assignment is also what the stacked
    // labels attach to.
    return text + "    c->gpr[1][0] = t0 + t1 + t2 + t3 + t4;\n}\n";
}

TEST(EmitStmt, EveryFormCompilesAgainstTheRuntimeHeader) {
    namespace fs = std::filesystem;
    // Its own folder: both build trees run this test at the same time.
    std::string dir_template = (fs::path(testing::TempDir()) / "emit_forms.XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so dir may be taken from it only after
    // this call has succeeded.
    ASSERT_NE(mkdtemp(dir_template.data()), nullptr);
    const fs::path dir = dir_template;
    const fs::path file = dir / "forms.c";
    const std::string text = every_form_module();
    tvk_test::write_bytes(file.string(), std::vector<uint8_t>(text.begin(), text.end()));

    // The switch's dropped duplicate case leaves its label without a goto.
    const std::string flags =
        " -std=c11 -fsyntax-only -Wall -Wextra -Werror -Wno-unused-label -I " + std::string(TVK_SOURCE_DIR) + " ";
    // Counts the compilers actually found, as a machine may have only one of the two.
    int compilers = 0;
    for (const char* cc : {"gcc", "clang"}) {
        // The shell's command -v gives a nonzero status when the name cannot be found, and that
        // compiler is then skipped, not failed.
        if (std::system((std::string("command -v ") + cc + " >/dev/null 2>&1").c_str()) != 0)
            continue;
        ++compilers;
        // A failed compile is expected to surface as an exception from run. The module text is
        // added to the message because its folder is deleted afterwards.
        EXPECT_NO_THROW(tvk_test::run(std::string(cc) + flags + file.string() + " 2>&1")) << cc << "\n" << text;
    }
    // Without this, a machine with neither compiler would pass having checked nothing.
    EXPECT_GE(compilers, 1);
    fs::remove_all(dir);
}

} // namespace
