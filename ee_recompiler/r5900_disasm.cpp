#include "ee_recompiler/r5900_disasm.h"

#include "ee_recompiler/number_text.h"

namespace {

constexpr const char* kGprNames[32] = {
    "zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7",
    "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra",
};

constexpr const char* kPmfhlSuffix[5] = {".lw", ".uw", ".slw", ".lh", ".sh"};

constexpr char kFieldLetters[] = "xyzw";

// Mnemonic length at which operands no longer line up in one column.
constexpr size_t kMnemonicColumn = 8;

std::string numbered(const char* prefix, uint32_t reg) { return prefix + std::to_string(reg & 31); }

// ".xzw" from the dest mask (x = bit 24 .. w = bit 21); empty when no bit is set.
std::string field_suffix(uint32_t word) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        if (word & (1u << (24 - i)))
            s += kFieldLetters[i];
    return s.empty() ? s : "." + s;
}

char field_letter(uint32_t two_bits) { return kFieldLetters[two_bits & 3]; }

std::string join(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) {
        if (!s.empty())
            s += ", ";
        s += p;
    }
    return s;
}

}  // namespace

std::string gpr_text(uint32_t reg) { return std::string("$") + kGprNames[reg & 31]; }
std::string fpr_text(uint32_t reg) { return numbered("$f", reg); }
std::string vf_text(uint32_t reg) { return numbered("$vf", reg); }
std::string vi_text(uint32_t reg) { return numbered("$vi", reg); }

std::string mem_operand_text(uint32_t word) {
    return signed_hex_text(field_simm16(word)) + "(" + gpr_text(field_rs(word)) + ")";
}

std::string disassemble(const EeInsn& insn) {
    const uint32_t w = insn.word;
    if (insn.op == op_word || insn.op >= kOpCount)
        return ".word " + addr_hex(w);
    const OpInfo& info = op_info(insn.op);

    const uint32_t rs = field_rs(w), rt = field_rt(w), rd = field_rd(w), sa = field_sa(w);
    const std::string dest = field_suffix(w);
    const char bc = field_letter(w);
    const char fsf = field_letter(w >> 21);
    const char ftf = field_letter(w >> 23);
    auto R = gpr_text;
    auto F = fpr_text;
    auto VF = vf_text;
    auto VI = vi_text;
    auto dec = [](uint32_t v) { return std::to_string(v); };

    std::string name = info.mnemonic;
    std::string ops;
    switch (info.format) {
    case 0: break;
    case 1: ops = addr_hex(jump_target(insn.address, w)); break;
    case 2: ops = join({R(rs), R(rt), addr_hex(branch_target(insn.address, w))}); break;
    case 3: ops = join({R(rs), addr_hex(branch_target(insn.address, w))}); break;
    case 4: ops = addr_hex(branch_target(insn.address, w)); break;
    case 5: ops = join({R(rt), R(rs), signed_hex_text(field_simm16(w))}); break;
    case 6: ops = join({R(rt), R(rs), hex_text(field_imm16(w))}); break;
    case 7: ops = join({R(rt), hex_text(field_imm16(w))}); break;
    case 8: ops = join({R(rt), mem_operand_text(w)}); break;
    case 9: ops = join({F(rt), mem_operand_text(w)}); break;
    case 10: ops = join({VF(rt), mem_operand_text(w)}); break;
    case 11: ops = join({hex_text(rt), mem_operand_text(w)}); break;
    case 12: ops = join({dec(rt), mem_operand_text(w)}); break;
    case 13: ops = join({R(rd), R(rt), dec(sa)}); break;
    case 14: ops = join({R(rd), R(rt), R(rs)}); break;
    case 15: ops = R(rs); break;
    case 16: ops = R(rd); break;
    case 17: ops = join({R(rd), R(rs)}); break;
    case 18: ops = join({R(rs), R(rt)}); break;
    case 19: ops = join({R(rd), R(rs), R(rt)}); break;
    case 20: ops = join({R(rd), R(rt)}); break;
    case 21: ops = join({R(rs), signed_hex_text(field_simm16(w))}); break;
    case 22:
        if (w & 0x03ffffc0u)
            ops = hex_text(field_code20(w));
        break;
    case 23:
        if (w & (1u << 10))
            name = "sync.p";
        break;
    case 24:
        name += sa <= 4 ? kPmfhlSuffix[sa] : kPmfhlSuffix[0];
        ops = R(rd);
        break;
    case 25:
        name += ".lw";
        ops = R(rs);
        break;
    case 26: ops = join({R(rt), "$" + dec(rd)}); break;
    case 27: ops = join({R(rt), F(rd)}); break;
    case 28: ops = join({R(rt), "$fcr" + dec(rd)}); break;
    case 29: ops = join({F(sa), F(rd), F(rt)}); break;
    case 30: ops = join({F(sa), F(rd)}); break;
    case 31: ops = join({F(sa), F(rt)}); break;
    case 32: ops = join({F(rd), F(rt)}); break;
    case 33:
        name += (w & 1) ? ".i" : ".ni";
        ops = join({R(rt), VF(rd)});
        break;
    case 34:
        name += (w & 1) ? ".i" : ".ni";
        ops = join({R(rt), VI(rd)});
        break;
    case 35: name += dest; ops = join({VF(sa), VF(rd), VF(rt)}); break;
    case 36: name += bc; name += dest; ops = join({VF(sa), VF(rd), VF(rt) + bc}); break;
    case 37: name += dest; ops = join({VF(sa), VF(rd), "$Q"}); break;
    case 38: name += dest; ops = join({VF(sa), VF(rd), "$I"}); break;
    case 39: name += dest; ops = join({"$ACC", VF(rd), VF(rt)}); break;
    case 40: name += bc; name += dest; ops = join({"$ACC", VF(rd), VF(rt) + bc}); break;
    case 41: name += dest; ops = join({"$ACC", VF(rd), "$Q"}); break;
    case 42: name += dest; ops = join({"$ACC", VF(rd), "$I"}); break;
    case 43: name += dest; ops = join({VF(rt), VF(rd)}); break;
    case 44: ops = join({VI(sa), VI(rd), VI(rt)}); break;
    case 45: {
        int32_t imm5 = static_cast<int32_t>(sa ^ 16) - 16;  // sign bit is word bit 10
        ops = join({VI(rt), VI(rd), signed_hex_text(imm5)});
        break;
    }
    case 46: ops = hex_text(((w >> 6) & 0x7fff) * 8); break;
    case 47: ops = "$vi27"; break;
    case 48: name += ".xyz"; ops = join({VF(rd), VF(rt)}); break;
    case 49: ops = join({"$Q", VF(rd) + fsf, VF(rt) + ftf}); break;
    case 50: ops = join({"$Q", VF(rt) + ftf}); break;
    case 51: name += dest; ops = join({VF(rt), "(" + VI(rd) + "++)"}); break;
    case 52: name += dest; ops = join({VF(rd), "(" + VI(rt) + "++)"}); break;
    case 53: name += dest; ops = join({VF(rt), "(--" + VI(rd) + ")"}); break;
    case 54: name += dest; ops = join({VF(rd), "(--" + VI(rt) + ")"}); break;
    case 55: ops = join({VI(rt), VF(rd) + fsf}); break;
    case 56: name += dest; ops = join({VF(rt), VI(rd)}); break;
    case 57: name += dest; ops = join({VI(rt), "(" + VI(rd) + ")"}); break;
    case 58: name += dest; ops = join({VF(rt), "$R"}); break;
    case 59: ops = join({"$R", VF(rd) + fsf}); break;
    default: break;
    }

    if (ops.empty())
        return name;
    if (name.size() < kMnemonicColumn)
        name.resize(kMnemonicColumn, ' ');
    else
        name += ' ';
    return name + ops;
}
