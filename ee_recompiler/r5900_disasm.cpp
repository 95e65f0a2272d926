/*
 * Builds one line of assembler text from an instruction that is already decoded.
 * append_disassembly fetches the mnemonic and a format number from op_info, and the format picks
 * which word fields become operands and in what order. Operands are written straight to the
 * caller's string while the mnemonic may still gain suffixes, and the finished mnemonic is then
 * inserted in front of them. The small text helpers mask their register numbers, so raw fields can
 * be passed to them.
 */
#include "ee_recompiler/r5900_disasm.h"

#include "ee_recompiler/number_text.h"

#include <array>

namespace {

constexpr const char* kGprNames[32] = {
    "zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7",
    "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra",
};

// Indexed by the sa field of pmfhl; decode_op accepts sa 0 to 4 for it, which matches these five
// entries.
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

// Appends parts to s, with ", " between them and after any text past from.
void join_into(std::string& s, size_t from, std::initializer_list<std::string> parts) {
    // The test is against from, not against an empty string, because s may already hold the
    // caller's text, which must not draw a leading comma.
    for (const std::string& p : parts) {
        if (s.size() > from)
            s += ", ";
        s += p;
    }
}

}  // namespace

std::string gpr_text(uint32_t reg) {
    // Built once, on the first call; later calls only copy the finished name.
    static const std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = std::string("$") + kGprNames[i];
        return n;
    }();
    return names[reg & 31];
}
std::string fpr_text(uint32_t reg) { return numbered("$f", reg); }
std::string vf_text(uint32_t reg) { return numbered("$vf", reg); }
std::string vi_text(uint32_t reg) { return numbered("$vi", reg); }

std::string mem_operand_text(uint32_t word) {
    return signed_hex_text(field_simm16(word)) + "(" + gpr_text(field_rs(word)) + ")";
}

std::string disassemble(const EeInsn& insn) {
    std::string s;
    append_disassembly(s, insn);
    return s;
}

void append_disassembly(std::string& out, const EeInsn& insn) {
    const uint32_t w = insn.word;
    // An undecoded word has no operands to show, so its full 32 bits are printed and nothing of
    // the word is lost.
    if (insn.op == op_word || insn.op >= kOpCount) {
        out += ".word ";
        out += addr_hex(w);
        return;
    }
    const OpInfo& info = op_info(insn.op);

    const uint32_t rs = field_rs(w), rt = field_rt(w), rd = field_rd(w), sa = field_sa(w);
    auto dest = [w] { return field_suffix(w); };  // only the VU forms have one
    const char bc = field_letter(w);
    // fsf and ftf lie in bits 21 to 24, the same bits as the dest mask, so a format below uses
    // either these letters or dest(), not both.
    const char fsf = field_letter(w >> 21);
    const char ftf = field_letter(w >> 23);
    auto R = gpr_text;
    auto F = fpr_text;
    auto VF = vf_text;
    auto VI = vi_text;
    auto dec = [](uint32_t v) { return std::to_string(v); };

    std::string name = info.mnemonic;
    // The operands go to out first; the mnemonic, once final, goes in front of them.
    const size_t ops = out.size();
    // The case numbers are the format column of kOps; a new format needs a case here, and dest_gpr
    // must be checked for it too.
    switch (info.format) {
    case 0: break;
    case 1: out += addr_hex(jump_target(insn.address, w)); break;
    case 2: join_into(out, ops, {R(rs), R(rt), addr_hex(branch_target(insn.address, w))}); break;
    case 3: join_into(out, ops, {R(rs), addr_hex(branch_target(insn.address, w))}); break;
    case 4: out += addr_hex(branch_target(insn.address, w)); break;
    case 5: join_into(out, ops, {R(rt), R(rs), signed_hex_text(field_simm16(w))}); break;
    case 6: join_into(out, ops, {R(rt), R(rs), hex_text(field_imm16(w))}); break;
    case 7: join_into(out, ops, {R(rt), hex_text(field_imm16(w))}); break;
    case 8: join_into(out, ops, {R(rt), mem_operand_text(w)}); break;
    case 9: join_into(out, ops, {F(rt), mem_operand_text(w)}); break;
    case 10: join_into(out, ops, {VF(rt), mem_operand_text(w)}); break;
    case 11: join_into(out, ops, {hex_text(rt), mem_operand_text(w)}); break;
    case 12: join_into(out, ops, {dec(rt), mem_operand_text(w)}); break;
    case 13: join_into(out, ops, {R(rd), R(rt), dec(sa)}); break;
    case 14: join_into(out, ops, {R(rd), R(rt), R(rs)}); break;
    case 15: out += R(rs); break;
    case 16: out += R(rd); break;
    case 17: join_into(out, ops, {R(rd), R(rs)}); break;
    case 18: join_into(out, ops, {R(rs), R(rt)}); break;
    case 19: join_into(out, ops, {R(rd), R(rs), R(rt)}); break;
    case 20: join_into(out, ops, {R(rd), R(rt)}); break;
    case 21: join_into(out, ops, {R(rs), signed_hex_text(field_simm16(w))}); break;
    case 22:
        // Bits 6 to 25 hold the code. When it is zero no operand is written, and the line is the
        // bare mnemonic.
        if (w & 0x03ffffc0u)
            out += hex_text(field_code20(w));
        break;
    case 23:
        if (w & (1u << 10))
            name = "sync.p";
        break;
    case 24:
        // op is taken as given, so an sa above 4 can still arrive here; the fallback keeps the
        // index inside the array.
        name += sa <= 4 ? kPmfhlSuffix[sa] : kPmfhlSuffix[0];
        out += R(rd);
        break;
    case 25:
        // The suffix is fixed because decode_mmi accepts pmthl only with sa 0.
        name += ".lw";
        out += R(rs);
        break;
    case 26: join_into(out, ops, {R(rt), "$" + dec(rd)}); break;
    case 27: join_into(out, ops, {R(rt), F(rd)}); break;
    case 28: join_into(out, ops, {R(rt), "$fcr" + dec(rd)}); break;
    case 29: join_into(out, ops, {F(sa), F(rd), F(rt)}); break;
    case 30: join_into(out, ops, {F(sa), F(rd)}); break;
    case 31: join_into(out, ops, {F(sa), F(rt)}); break;
    case 32: join_into(out, ops, {F(rd), F(rt)}); break;
    case 33:
        name += (w & 1) ? ".i" : ".ni";
        join_into(out, ops, {R(rt), VF(rd)});
        break;
    case 34:
        name += (w & 1) ? ".i" : ".ni";
        join_into(out, ops, {R(rt), VI(rd)});
        break;
    case 35: name += dest(); join_into(out, ops, {VF(sa), VF(rd), VF(rt)}); break;
    case 36: name += bc; name += dest(); join_into(out, ops, {VF(sa), VF(rd), VF(rt) + bc}); break;
    case 37: name += dest(); join_into(out, ops, {VF(sa), VF(rd), "$Q"}); break;
    case 38: name += dest(); join_into(out, ops, {VF(sa), VF(rd), "$I"}); break;
    case 39: name += dest(); join_into(out, ops, {"$ACC", VF(rd), VF(rt)}); break;
    case 40: name += bc; name += dest(); join_into(out, ops, {"$ACC", VF(rd), VF(rt) + bc}); break;
    case 41: name += dest(); join_into(out, ops, {"$ACC", VF(rd), "$Q"}); break;
    case 42: name += dest(); join_into(out, ops, {"$ACC", VF(rd), "$I"}); break;
    case 43: name += dest(); join_into(out, ops, {VF(rt), VF(rd)}); break;
    case 44: join_into(out, ops, {VI(sa), VI(rd), VI(rt)}); break;
    case 45: {
        // Sign-extends five bits: sa 31 gives 15 - 16 = -1, and sa 5 gives 21 - 16 = 5.
        int32_t imm5 = static_cast<int32_t>(sa ^ 16) - 16;  // sign bit is word bit 10
        join_into(out, ops, {VI(rt), VI(rd), signed_hex_text(imm5)});
        break;
    }
    // The 15-bit field counts 8-byte units, so a field of 3 prints as 0x18.
    case 46: out += hex_text(((w >> 6) & 0x7fff) * 8); break;
    case 47: out += "$vi27"; break;
    case 48: name += ".xyz"; join_into(out, ops, {VF(rd), VF(rt)}); break;
    case 49: join_into(out, ops, {"$Q", VF(rd) + fsf, VF(rt) + ftf}); break;
    case 50: join_into(out, ops, {"$Q", VF(rt) + ftf}); break;
    case 51: name += dest(); join_into(out, ops, {VF(rt), "(" + VI(rd) + "++)"}); break;
    case 52: name += dest(); join_into(out, ops, {VF(rd), "(" + VI(rt) + "++)"}); break;
    case 53: name += dest(); join_into(out, ops, {VF(rt), "(--" + VI(rd) + ")"}); break;
    case 54: name += dest(); join_into(out, ops, {VF(rd), "(--" + VI(rt) + ")"}); break;
    case 55: join_into(out, ops, {VI(rt), VF(rd) + fsf}); break;
    case 56: name += dest(); join_into(out, ops, {VF(rt), VI(rd)}); break;
    case 57: name += dest(); join_into(out, ops, {VI(rt), "(" + VI(rd) + ")"}); break;
    case 58: name += dest(); join_into(out, ops, {VF(rt), "$R"}); break;
    case 59: join_into(out, ops, {"$R", VF(rd) + fsf}); break;
    default: break;
    }

    // Nothing was appended, so the name goes out without trailing spaces.
    if (out.size() == ops) {
        out += name;
        return;
    }
    // Pads to the operand column: "addiu" gets three spaces, while a name of eight or more
    // characters gets exactly one, so it never runs into its operands.
    name.append(name.size() < kMnemonicColumn ? kMnemonicColumn - name.size() : 1, ' ');
    // Inserting at ops rather than at 0 leaves any text the caller already had in out ahead of the
    // line.
    out.insert(ops, name);
}
