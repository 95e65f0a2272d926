/*
 * Turns VU instruction pairs into text. listing_text cuts each image into 8-byte pairs, decodes
 * them and passes them to disasm_insn, which joins the upper text, the flag marks and the lower
 * text. disasm_upper and disasm_lower choose a layout by op index and then pick the operand fields
 * out of the raw word, so index and word must belong together. No state is kept between calls, and
 * a word without an operation is printed as "invalid" with its hex value.
 */
#include "vu1_recompiler/vu_disasm.h"

#include "ee_recompiler/number_text.h"

#include <cstdio>

namespace {

char component(uint32_t c) { return "xyzw"[c & 3]; }

std::string vf(uint32_t r) { return vf_name(r); }
std::string vi(uint32_t r) { return vi_name(r); }

// Little-endian read. Each byte is widened before the shift, because a plain uint8_t promotes to
// int and a shift by 24 could reach the sign bit. The caller must keep at + 3 inside the vector.
uint32_t word_at(const std::vector<uint8_t>& code, size_t at) {
    return uint32_t(code[at]) | uint32_t(code[at + 1]) << 8 | uint32_t(code[at + 2]) << 16 |
           uint32_t(code[at + 3]) << 24;
}

} // namespace

std::string disasm_upper(uint8_t index, uint32_t w) {
    const std::string m = upper_name(index);
    const std::string d = dest_suffix(vu_dest(w));
    // Arithmetic ops share one layout: destination, fs, then a third operand chosen by form. For
    // form 1 with ft = 5 and low bits 2, that operand is register 5 with ".z".
    UpperClass c = classify_upper(index);
    if (c.kind != 0) {
        std::string third;
        switch (c.form) {
        case 0: third = vf(vu_ft(w)); break;
        case 1: third = vf(vu_ft(w)) + "." + component(vu_bc(w)); break;
        case 2: third = "Q"; break;
        default: third = "I"; break;
        }
        if (c.acc)
            return m + d + " ACC, " + vf(vu_fs(w)) + ", " + third;
        return m + d + " " + vf(vu_fd(w)) + ", " + vf(vu_fs(w)) + ", " + third;
    }
    // Ops of kind 0 have no common layout. The default prints ft as the destination, unlike the
    // arithmetic ops above, which name fd, so a new op with other operands needs its own case.
    switch (index) {
    case vu_clipw: return m + d + " " + vf(vu_fs(w)) + ", " + vf(vu_ft(w)) + ".w";
    case vu_nop: return m;
    case vu_opmula: return m + d + " ACC, " + vf(vu_fs(w)) + ", " + vf(vu_ft(w));
    case vu_opmsub: return m + d + " " + vf(vu_fd(w)) + ", " + vf(vu_fs(w)) + ", " + vf(vu_ft(w));
    default: return m + d + " " + vf(vu_ft(w)) + ", " + vf(vu_fs(w));  // abs, ftoi*, itof*
    }
}

std::string disasm_lower(uint8_t index, uint32_t w, uint32_t pc) {
    // Indices are 1-based, so kVuLowerCount itself is still a valid op.
    if (index == 0 || index > kVuLowerCount)
        return "invalid " + hex_text(w);
    const std::string m = lower_name(index);
    const std::string d = dest_suffix(vu_dest(w));
    // The offset counts instructions from the delay slot: at pc 0x100 a field of 0x7FF is -1,
    // giving 0x100 + 8 - 8 = 0x100, a branch to itself.
    const std::string target = hex_text(vu_branch_target(pc, w));
    const std::string fsc = vf(vu_fs(w)) + "." + component(vu_fsf(w));
    const std::string ftc = vf(vu_ft(w)) + "." + component(vu_ftf(w));
    const std::string it = vi(vu_ft(w)), is = vi(vu_fs(w)), id = vi(vu_fd(w));
    const std::string imm11 = std::to_string(vu_imm11(w));
    switch (index) {
    case vl_b: return m + " " + target;
    case vl_bal: return m + " " + it + ", " + target;
    case vl_div:
    case vl_rsqrt: return m + " Q, " + fsc + ", " + ftc;
    case vl_eatan: case vl_eexp: case vl_ercpr: case vl_ersqrt: case vl_esin: case vl_esqrt:
        return m + " P, " + fsc;
    case vl_eatanxy: case vl_eatanxz: case vl_eleng: case vl_erleng: case vl_ersadd: case vl_esadd:
    case vl_esum:
        return m + " P, " + vf(vu_fs(w));
    // The 24-bit immediate covers the bits of the ft and fs fields, so no register can be encoded
    // and vi1 is a constant here.
    case vl_fcand: case vl_fceq: case vl_fcor: return m + " vi1, " + hex_text(vu_imm24(w));
    case vl_fcget: case vl_xitop: case vl_xtop: return m + " " + it;
    case vl_fcset: return m + " " + hex_text(vu_imm24(w));
    case vl_fmand: case vl_fmeq: case vl_fmor: return m + " " + it + ", " + is;
    case vl_fsand: case vl_fseq: case vl_fsor: return m + " " + it + ", " + hex_text(vu_imm12(w));
    case vl_fsset: return m + " " + hex_text(vu_imm12(w));
    case vl_iadd: case vl_iand: case vl_ior: case vl_isub: return m + " " + id + ", " + is + ", " + it;
    case vl_iaddi: return m + " " + it + ", " + is + ", " + std::to_string(vu_imm5(w));
    // The immediate's top four bits sit in the dest field, hence no suffix: dest 1 with low bits 5
    // gives 0x805.
    case vl_iaddiu: case vl_isubiu: return m + " " + it + ", " + is + ", " + hex_text(vu_imm15(w));
    case vl_ibeq: case vl_ibne: return m + " " + it + ", " + is + ", " + target;
    case vl_ibgez: case vl_ibgtz: case vl_iblez: case vl_ibltz: return m + " " + is + ", " + target;
    case vl_ilw: case vl_isw: return m + d + " " + it + ", " + imm11 + "(" + is + ")";
    case vl_ilwr: case vl_iswr: return m + d + " " + it + ", (" + is + ")";
    case vl_jalr: return m + " " + it + ", " + is;
    case vl_jr: return m + " " + is;
    case vl_lq: return m + d + " " + vf(vu_ft(w)) + ", " + imm11 + "(" + is + ")";
    case vl_lqd: return m + d + " " + vf(vu_ft(w)) + ", (--" + is + ")";
    case vl_lqi: return m + d + " " + vf(vu_ft(w)) + ", (" + is + "++)";
    case vl_mfir: return m + d + " " + vf(vu_ft(w)) + ", " + is;
    case vl_mfp: return m + d + " " + vf(vu_ft(w)) + ", P";
    case vl_move: case vl_mr32: return m + d + " " + vf(vu_ft(w)) + ", " + vf(vu_fs(w));
    case vl_mtir: return m + " " + it + ", " + fsc;
    case vl_rget: case vl_rnext: return m + d + " " + vf(vu_ft(w)) + ", R";
    case vl_rinit: case vl_rxor: return m + " R, " + fsc;
    // Quadword stores reverse the loads: fs is the data and the integer register in ft holds the
    // address. isw and iswr keep the address in fs.
    case vl_sq: return m + d + " " + vf(vu_fs(w)) + ", " + imm11 + "(" + it + ")";
    case vl_sqd: return m + d + " " + vf(vu_fs(w)) + ", (--" + it + ")";
    case vl_sqi: return m + d + " " + vf(vu_fs(w)) + ", (" + it + "++)";
    case vl_sqrt: return m + " Q, " + ftc;
    case vl_waitp: case vl_waitq: return m;
    case vl_xgkick: return m + " " + is;
    default: return "invalid " + hex_text(w);
    }
}

std::string disasm_insn(const VuInsn& insn, uint32_t pc) {
    std::string text = insn.upper_op != 0 ? disasm_upper(insn.upper_op, insn.upper)
                                          : "invalid " + hex_text(insn.upper & ~kVuFlagBits);
    std::string marks;
    if (insn.upper & kVuBitE) marks += 'e';
    if (insn.upper & kVuBitM) marks += 'm';
    if (insn.upper & kVuBitD) marks += 'd';
    if (insn.upper & kVuBitT) marks += 't';
    if (!marks.empty())
        text += " [" + marks + "]";
    text += " | ";
    if (insn.upper & kVuBitI)
        text += "loi " + hex_text(insn.lower);
    else
        text += disasm_lower(insn.lower_op, insn.lower, pc);
    return text;
}

std::string listing_text(const std::vector<MicroImage>& images) {
    std::string out;
    for (const MicroImage& image : images) {
        out += "== " + image.name + "\n";
        // Adding to off, instead of subtracting 8 from the size, avoids unsigned wrap for images
        // under 8 bytes. A partial tail is dropped: 20 bytes give two lines, at offsets 0 and 8.
        for (size_t off = 0; off + 8 <= image.code.size(); off += 8) {
            const uint32_t pc = image.micro_address + uint32_t(off);
            char addr[32];
            std::snprintf(addr, sizeof addr, "%05zx: ", size_t(pc));
            out += addr;
            out += disasm_insn(decode_pair(word_at(image.code, off), word_at(image.code, off + 4)), pc);
            out += "\n";
        }
    }
    return out;
}
