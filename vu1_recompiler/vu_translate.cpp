/*
 * Turns one decoded instruction into lines of C text that act on a VU state v. An upper op comes
 * in two halves: emit_upper_compute leaves the result in u, or in cf for clipw, and
 * emit_upper_writeback stores it, so both must be given the same word and op. emit_lower covers
 * the lower half in one piece. Its branches only set ctl, and jt for register jumps, so the code
 * around the text has to make the transfer. An empty string means there is nothing to emit.
 */
#include "vu1_recompiler/vu_codegen.h"

#include <cstdarg>
#include <cstdio>

// Text beyond 511 characters is cut without notice, so a longer template needs a larger buffer.
// The arguments must fit the format exactly, because varargs are not converted to the expected
// type.
std::string format_text(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

namespace {

// Fraction bits of ftoi0/4/12/15 and itof0/4/12/15, by position in the group.
constexpr unsigned kFractionBits[4] = {0, 4, 12, 15};

// Both range tests rely on consecutive table indices, 11 to 14 for ftoi and 15 to 18 for itof.
bool is_ftoi(uint8_t op) { return op >= vu_ftoi0 && op <= vu_ftoi15; }
bool is_itof(uint8_t op) { return op >= vu_itof0 && op <= vu_itof15; }

// The operand code of ps2_vu_arith: a broadcast lane 0..3, the vector 4, Q 5, I 6.
unsigned operand_code(const UpperClass& c, uint32_t w) {
    switch (c.form) {
    case 0: return 4;
    case 1: return vu_bc(w);
    case 2: return 5;
    default: return 6;
    }
}

} // namespace

std::string emit_upper_compute(uint32_t w, uint8_t op) {
    const unsigned dest = vu_dest(w), fs = vu_fs(w), ft = vu_ft(w);
    UpperClass c = classify_upper(op);
    // The emitted operation code is kind minus one, so madd, kind 4, is written as 3. With no
    // destination lane there is no result to compute and the text is empty.
    if (c.kind != 0)
        return dest ? format_text("    ps2_vu_arith(v, u, %s, %u, %u, %u);\n", std::to_string(c.kind - 1).c_str(),
                                  fs, ft, operand_code(c, w))
                    : "";
    if (op == vu_clipw)
        return format_text("    cf = ps2_vu_clipw(v, %u, %u);\n", fs, ft);
    // The writeback half makes the same test, so it never stores a u that was not computed.
    if (dest == 0)
        return "";
    if (op == vu_abs)
        return format_text("    ps2_vu_abs(v, u, %u);\n", fs);
    // The distance from the first op of the group selects the fraction bits: ftoi12 has index 13,
    // and 13 - 11 = 2 picks 12.
    if (is_ftoi(op))
        return format_text("    ps2_vu_ftoi(v, u, %u, %u);\n", fs, kFractionBits[op - vu_ftoi0]);
    if (is_itof(op))
        return format_text("    ps2_vu_itof(v, u, %u, %u);\n", fs, kFractionBits[op - vu_itof0]);
    return "";
}

std::string emit_upper_writeback(uint32_t w, uint8_t op) {
    const unsigned dest = vu_dest(w);
    UpperClass c = classify_upper(op);
    if (c.kind != 0) {
        if (!dest)
            return "";
        // In the ACC forms bits 10..6 belong to the opcode, so there is no fd field to read.
        if (c.acc)
            return format_text("    ps2_vu_acc_put(v, 0x%xu, u);\n", dest);
        return format_text("    ps2_vu_put(v, %u, 0x%xu, u);\n", unsigned(vu_fd(w)), dest);
    }
    if (op == vu_clipw)
        return "    ps2_vu_clip_push(v, cf);\n";
    // These ops also use bits 10..6 as opcode, so their destination is ft instead of fd.
    if (dest && (op == vu_abs || is_ftoi(op) || is_itof(op)))
        return format_text("    ps2_vu_put(v, %u, 0x%xu, u);\n", unsigned(vu_ft(w)), dest);
    return "";
}

std::string emit_lower(const MicroImage& image, uint32_t w, uint32_t upper_word, uint8_t op, size_t position) {
    // Must come before any field is read: the lower word is the new value of I, and op is 0 for
    // such a pair.
    if (upper_word & kVuBitI)
        return format_text("    v->i = 0x%08xu;\n", w);
    const unsigned dest = vu_dest(w), ft = vu_ft(w), fs = vu_fs(w), fd = vu_fd(w);
    const unsigned fsf = vu_fsf(w), ftf = vu_ftf(w);
    // Only 16 integer registers exist: the top bit of a register field is not used.
    const unsigned it = ft & 15, is = fs & 15, id = fd & 15;
    // Both immediates are signed: imm5 runs from -16 to 15 and imm11 from -1024 to 1023.
    const int imm5 = vu_imm5(w), imm11 = vu_imm11(w);
    // bal and jalr link to the instruction after the delay slot, in 64-bit units.
    const unsigned link = unsigned((uint64_t(image.micro_address) + 8 * uint64_t(position) + 16) / 8);
    switch (op) {
    case vl_b: return "    ctl = 1;\n";
    // For position 3 in an image at micro address 0, link is (0 + 24 + 16) / 8 = 5: the branch is
    // at 3 and its delay slot at 4.
    case vl_bal: return format_text("    ctl = 1;\n    ps2_vu_vi_put(v, %u, 0x%xu);\n", it, link);
    // The braces keep fl local, so several such blocks can stand in one generated function without
    // a name clash.
    case vl_div:
        return format_text("    { uint32_t fl = 0; ps2_vu_q_start(v, ps2f_div(ps2_vu_vf(v, %u, %u), ps2_vu_vf(v, %u, "
                           "%u), &fl), 7u); }\n",
                           fs, fsf, ft, ftf);
    // fcand, fceq and fcor have no destination field; their result goes to vi1.
    case vl_fcand: return format_text("    ps2_vu_vi_put(v, 1, (ps2_vu_clip(v) & 0x%xu) != 0);\n", vu_imm24(w));
    case vl_fceq: return format_text("    ps2_vu_vi_put(v, 1, ps2_vu_clip(v) == 0x%xu);\n", vu_imm24(w));
    case vl_fcget: return format_text("    ps2_vu_vi_put(v, %u, ps2_vu_clip(v) & 0xfffu);\n", it);
    // The test holds when the clip flags and the immediate together fill all 24 bits.
    case vl_fcor:
        return format_text("    ps2_vu_vi_put(v, 1, ((ps2_vu_clip(v) | 0x%xu) & 0xffffffu) == 0xffffffu);\n",
                           vu_imm24(w));
    case vl_fcset: return format_text("    ps2_vu_clip_set(v, 0x%xu);\n", vu_imm24(w));
    case vl_iadd: return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] + v->vi[%u]);\n", id, is, it);
    // The cast makes a negative immediate wrap in unsigned arithmetic: adding (uint32_t)-1 to 5
    // gives 4.
    case vl_iaddi:
        return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] + (uint32_t)%d);\n", it, is, imm5);
    case vl_iaddiu:
        return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] + 0x%xu);\n", it, is, vu_imm15(w));
    case vl_iand: return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] & v->vi[%u]);\n", id, is, it);
    case vl_ibeq: return format_text("    ctl = v->vi[%u] == v->vi[%u];\n", it, is);
    // Registers are compared as unsigned values, so the sign is bit 15: 0x7fff counts as not
    // negative, 0x8000 as negative.
    case vl_ibgez: return format_text("    ctl = v->vi[%u] < 0x8000u;\n", is);
    case vl_ibgtz: return format_text("    ctl = v->vi[%u] != 0 && v->vi[%u] < 0x8000u;\n", is, is);
    case vl_iblez: return format_text("    ctl = v->vi[%u] == 0 || v->vi[%u] >= 0x8000u;\n", is, is);
    case vl_ibltz: return format_text("    ctl = v->vi[%u] >= 0x8000u;\n", is);
    case vl_ibne: return format_text("    ctl = v->vi[%u] != v->vi[%u];\n", it, is);
    case vl_ilw:
        return format_text("    ps2_vu_vi_put(v, %u, ps2_vu_ilw(v, 0x%xu, (uint32_t)v->vi[%u] + (uint32_t)%d));\n", it,
                           dest, is, imm11);
    case vl_ilwr: return format_text("    ps2_vu_vi_put(v, %u, ps2_vu_ilw(v, 0x%xu, v->vi[%u]));\n", it, dest, is);
    case vl_ior: return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] | v->vi[%u]);\n", id, is, it);
    case vl_isub: return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] - v->vi[%u]);\n", id, is, it);
    case vl_isubiu:
        return format_text("    ps2_vu_vi_put(v, %u, (uint32_t)v->vi[%u] - 0x%xu);\n", it, is, vu_imm15(w));
    case vl_isw:
        return format_text("    ps2_vu_isw(v, 0x%xu, (uint32_t)v->vi[%u] + (uint32_t)%d, v->vi[%u]);\n", dest, is, imm11,
                           it);
    case vl_iswr: return format_text("    ps2_vu_isw(v, 0x%xu, v->vi[%u], v->vi[%u]);\n", dest, is, it);
    // jt is taken before the link is written. If both fields name the same register, the jump
    // still goes to its old value.
    case vl_jalr:
        return format_text("    ctl = 1;\n    jt = (uint32_t)v->vi[%u] * 8u;\n    ps2_vu_vi_put(v, %u, 0x%xu);\n", is, it,
                           link);
    case vl_jr: return format_text("    ctl = 1;\n    jt = (uint32_t)v->vi[%u] * 8u;\n", is);
    case vl_lq:
        return format_text("    ps2_vu_lq(v, 0x%xu, %u, (uint32_t)v->vi[%u] + (uint32_t)%d);\n", dest, ft, is, imm11);
    // The register is decremented first and the load uses the new value. The mask keeps a in 16
    // bits because it is also the address: 0 becomes 0xffff.
    case vl_lqd:
        return format_text("    { uint32_t a = (v->vi[%u] - 1u) & 0xffffu; ps2_vu_vi_put(v, %u, a); ps2_vu_lq(v, 0x%xu, "
                           "%u, a); }\n",
                           is, is, dest, ft);
    // Here the load uses the old value, held in a, and the register is increased afterwards.
    case vl_lqi:
        return format_text("    { uint32_t a = v->vi[%u]; ps2_vu_lq(v, 0x%xu, %u, a); ps2_vu_vi_put(v, %u, a + 1u); }\n",
                           is, dest, ft, is);
    // Sign-extends the 16-bit register and copies it to all four lanes: 0x8000 becomes 0xffff8000,
    // and 0x7fff stays as it is.
    case vl_mfir:
        if (!dest || !ft)
            return "";
        return format_text("    { uint32_t x = (((uint32_t)v->vi[%u] ^ 0x8000u) - 0x8000u), m[4] = {x, x, x, x}; "
                           "ps2_vu_put(v, %u, 0x%xu, m); }\n",
                           is, ft, dest);
    case vl_move:
    case vl_mr32: {
        if (!dest || !ft)
            return "";  // the lower NOP is a move with dest 0
        // mr32 starts one lane later, so x, y, z, w receive y, z, w, x. All four lanes are copied
        // to m before the store, which keeps the result right when ft and fs are the same
        // register.
        const unsigned r = op == vl_move ? 0 : 1;
        return format_text("    { uint32_t m[4] = {ps2_vu_vf(v, %u, %u), ps2_vu_vf(v, %u, %u), ps2_vu_vf(v, %u, %u), "
                           "ps2_vu_vf(v, %u, %u)}; ps2_vu_put(v, %u, 0x%xu, m); }\n",
                           fs, r, fs, (r + 1) & 3, fs, (r + 2) & 3, fs, (r + 3) & 3, ft, dest);
    }
    // Takes the low 16 bits of the lane as they are, with no conversion from float.
    case vl_mtir: return format_text("    ps2_vu_vi_put(v, %u, ps2_vu_vf(v, %u, %u) & 0xffffu);\n", it, fs, fsf);
    // The inner call runs first: the chosen fs lane is divided by the square root of the chosen ft
    // lane.
    case vl_rsqrt:
        return format_text("    { uint32_t fl = 0; ps2_vu_q_start(v, ps2f_div(ps2_vu_vf(v, %u, %u), "
                           "ps2f_sqrt(ps2_vu_vf(v, %u, %u), &fl), &fl), 13u); }\n",
                           fs, fsf, ft, ftf);
    // The fields swap roles compared with lq: fs names the vector to store and the integer
    // register in the ft field holds the base address.
    case vl_sq:
        return format_text("    ps2_vu_sq(v, 0x%xu, %u, (uint32_t)v->vi[%u] + (uint32_t)%d);\n", dest, fs, it, imm11);
    case vl_sqd:
        return format_text("    { uint32_t a = (v->vi[%u] - 1u) & 0xffffu; ps2_vu_vi_put(v, %u, a); ps2_vu_sq(v, 0x%xu, "
                           "%u, a); }\n",
                           it, it, dest, fs);
    // Stores at the old address and then increments, while sqd above decrements before it stores.
    case vl_sqi:
        return format_text("    { uint32_t a = v->vi[%u]; ps2_vu_sq(v, 0x%xu, %u, a); ps2_vu_vi_put(v, %u, a + 1u); }\n",
                           it, dest, fs, it);
    case vl_sqrt:
        return format_text("    { uint32_t fl = 0; ps2_vu_q_start(v, ps2f_sqrt(ps2_vu_vf(v, %u, %u), &fl), 7u); }\n", ft,
                           ftf);
    case vl_waitq: return "    ps2_vu_waitq(v);\n";
    case vl_xgkick: return format_text("    ps2_vu_xgkick(v, v->vi[%u]);\n", is);
    case vl_xitop: return format_text("    ps2_vu_vi_put(v, %u, v->itop);\n", it);
    case vl_xtop: return format_text("    ps2_vu_vi_put(v, %u, v->top);\n", it);
    default: return "";  // rejected before it gets here
    }
}
