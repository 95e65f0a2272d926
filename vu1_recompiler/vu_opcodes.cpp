/*
 * Decodes VU instruction pairs by mask and match, and turns the resulting op indices into names,
 * branch tests and arithmetic classes. decode_pair sends each word to decode_upper or
 * decode_lower, which search their table and return a 1-based index; the name functions, the
 * branch predicates and classify_upper all take that index. The tables are constant and no other
 * state is kept, so the calls can come in any order. Two things tie the parts together: table
 * positions must agree with the enums in the header, and classify_upper depends on how the
 * mnemonics are spelled.
 */
#include "vu1_recompiler/vu_opcodes.h"

#include <cstring>
#include <string_view>

namespace {

// Alphabetical; every mask covers bits 26..25 and the fields an op leaves unused.
const VuOp kUpper[kVuUpperCount] = {
    {"abs", 0x060007FF, 0x000001FD},     {"add", 0x0600003F, 0x00000028},
    {"addi", 0x061F003F, 0x00000022},    {"addq", 0x061F003F, 0x00000020},
    {"addbc", 0x0600003C, 0x00000000},   {"adda", 0x060007FF, 0x000002BC},
    {"addai", 0x061F07FF, 0x0000023E},   {"addaq", 0x061F07FF, 0x0000023C},
    {"addabc", 0x060007FC, 0x0000003C},  {"clipw", 0x07E007FF, 0x01C001FF},
    {"ftoi0", 0x060007FF, 0x0000017C},   {"ftoi4", 0x060007FF, 0x0000017D},
    {"ftoi12", 0x060007FF, 0x0000017E},  {"ftoi15", 0x060007FF, 0x0000017F},
    {"itof0", 0x060007FF, 0x0000013C},   {"itof4", 0x060007FF, 0x0000013D},
    {"itof12", 0x060007FF, 0x0000013E},  {"itof15", 0x060007FF, 0x0000013F},
    {"madd", 0x0600003F, 0x00000029},    {"maddi", 0x061F003F, 0x00000023},
    {"maddq", 0x061F003F, 0x00000021},   {"maddbc", 0x0600003C, 0x00000008},
    {"madda", 0x060007FF, 0x000002BD},   {"maddai", 0x061F07FF, 0x0000023F},
    {"maddaq", 0x061F07FF, 0x0000023D},  {"maddabc", 0x060007FC, 0x000000BC},
    {"max", 0x0600003F, 0x0000002B},     {"maxi", 0x061F003F, 0x0000001D},
    {"maxbc", 0x0600003C, 0x00000010},   {"mini", 0x0600003F, 0x0000002F},
    {"minii", 0x061F003F, 0x0000001F},   {"minibc", 0x0600003C, 0x00000014},
    {"msub", 0x0600003F, 0x0000002D},    {"msubi", 0x061F003F, 0x00000027},
    {"msubq", 0x061F003F, 0x00000025},   {"msubbc", 0x0600003C, 0x0000000C},
    {"msuba", 0x060007FF, 0x000002FD},   {"msubai", 0x061F07FF, 0x0000027F},
    {"msubaq", 0x061F07FF, 0x0000027D},  {"msubabc", 0x060007FC, 0x000000FC},
    {"mul", 0x0600003F, 0x0000002A},     {"muli", 0x061F003F, 0x0000001E},
    {"mulq", 0x061F003F, 0x0000001C},    {"mulbc", 0x0600003C, 0x00000018},
    {"mula", 0x060007FF, 0x000002BE},    {"mulai", 0x061F07FF, 0x000001FE},
    {"mulaq", 0x061F07FF, 0x000001FC},   {"mulabc", 0x060007FC, 0x000001BC},
    {"nop", 0x07FFFFFF, 0x000002FF},     {"opmula", 0x060007FF, 0x000002FE},
    {"opmsub", 0x0600003F, 0x0000002E},  {"sub", 0x0600003F, 0x0000002C},
    {"subi", 0x061F003F, 0x00000026},    {"subq", 0x061F003F, 0x00000024},
    {"subbc", 0x0600003C, 0x00000004},   {"suba", 0x060007FF, 0x000002FC},
    {"subai", 0x061F07FF, 0x0000027E},   {"subaq", 0x061F07FF, 0x0000027C},
    {"subabc", 0x060007FC, 0x0000007C},
};

// Positions must agree with the vl_ constants: "b" at position 0 is vl_b = 1 and "xtop" at
// position 68 is vl_xtop = 69. Each mask here includes bits 31..25, since a lower word has no flag
// bits to leave out.
const VuOp kLower[kVuLowerCount] = {
    {"b", 0xFFFFF800, 0x40000000},       {"bal", 0xFFE0F800, 0x42000000},
    {"div", 0xFE0007FF, 0x800003BC},     {"eatan", 0xFF9F07FF, 0x800007FD},
    {"eatanxy", 0xFFFF07FF, 0x8180077C}, {"eatanxz", 0xFFFF07FF, 0x8140077D},
    {"eexp", 0xFF9F07FF, 0x800007FE},    {"eleng", 0xFFFF07FF, 0x81C0073E},
    {"ercpr", 0xFF9F07FF, 0x800007BE},   {"erleng", 0xFFFF07FF, 0x81C0073F},
    {"ersadd", 0xFFFF07FF, 0x81C0073D},  {"ersqrt", 0xFF9F07FF, 0x800007BD},
    {"esadd", 0xFFFF07FF, 0x81C0073C},   {"esin", 0xFF9F07FF, 0x800007FC},
    {"esqrt", 0xFF9F07FF, 0x800007BC},   {"esum", 0xFFFF07FF, 0x81E0077E},
    {"fcand", 0xFF000000, 0x24000000},   {"fceq", 0xFF000000, 0x20000000},
    {"fcget", 0xFFE0FFFF, 0x38000000},   {"fcor", 0xFF000000, 0x26000000},
    {"fcset", 0xFF000000, 0x22000000},   {"fmand", 0xFFE007FF, 0x34000000},
    {"fmeq", 0xFFE007FF, 0x30000000},    {"fmor", 0xFFE007FF, 0x36000000},
    {"fsand", 0xFFC0F800, 0x2C000000},   {"fseq", 0xFFC0F800, 0x28000000},
    {"fsor", 0xFFC0F800, 0x2E000000},    {"fsset", 0xFFDFF83F, 0x2A000000},
    {"iadd", 0xFFE0003F, 0x80000030},    {"iaddi", 0xFFE0003F, 0x80000032},
    {"iaddiu", 0xFE000000, 0x10000000},  {"iand", 0xFFE0003F, 0x80000034},
    {"ibeq", 0xFFE00000, 0x50000000},    {"ibgez", 0xFFFF0000, 0x5E000000},
    {"ibgtz", 0xFFFF0000, 0x5A000000},   {"iblez", 0xFFFF0000, 0x5C000000},
    {"ibltz", 0xFFFF0000, 0x58000000},   {"ibne", 0xFFE00000, 0x52000000},
    {"ilw", 0xFE000000, 0x08000000},     {"ilwr", 0xFE0007FF, 0x800003FE},
    {"ior", 0xFFE0003F, 0x80000035},     {"isub", 0xFFE0003F, 0x80000031},
    {"isubiu", 0xFE000000, 0x12000000},  {"isw", 0xFE000000, 0x0A000000},
    {"iswr", 0xFE0007FF, 0x800003FF},    {"jalr", 0xFFE007FF, 0x4A000000},
    {"jr", 0xFFFF07FF, 0x48000000},      {"lq", 0xFE000000, 0x00000000},
    {"lqd", 0xFE0007FF, 0x8000037E},     {"lqi", 0xFE0007FF, 0x8000037C},
    {"mfir", 0xFE0007FF, 0x800003FD},    {"mfp", 0xFE00FFFF, 0x8000067C},
    {"move", 0xFE0007FF, 0x8000033C},    {"mr32", 0xFE0007FF, 0x8000033D},
    {"mtir", 0xFF8007FF, 0x800003FC},    {"rget", 0xFE00FFFF, 0x8000043D},
    {"rinit", 0xFF9F07FF, 0x8000043E},   {"rnext", 0xFE00FFFF, 0x8000043C},
    {"rsqrt", 0xFE0007FF, 0x800003BE},   {"rxor", 0xFF9F07FF, 0x8000043F},
    {"sq", 0xFE000000, 0x02000000},      {"sqd", 0xFE0007FF, 0x8000037F},
    {"sqi", 0xFE0007FF, 0x8000037D},     {"sqrt", 0xFE60FFFF, 0x800003BD},
    {"waitp", 0xFFFFFFFF, 0x800007BF},   {"waitq", 0xFFFFFFFF, 0x800003BF},
    {"xgkick", 0xFFFF07FF, 0x800006FC},  {"xitop", 0xFFE0FFFF, 0x800006BD},
    {"xtop", 0xFFE0FFFF, 0x800006BC},
};

// The first matching row wins, and its position plus one is returned so that 0 stays free for no
// match. The upper word 0x01E20868 fails the abs row, then gives 0x28 under the add mask
// 0x0600003F, so the result is 2.
uint8_t scan(const VuOp* table, uint8_t count, uint32_t w) {
    for (uint8_t i = 0; i < count; ++i)
        if ((w & table[i].mask) == table[i].match)
            return uint8_t(i + 1);
    return 0;
}

} // namespace

// Points to static storage, so the caller never frees it. The length does not come with it: loops
// must stop at kVuUpperCount, or kVuLowerCount for the lower table.
const VuOp* vu_upper_table() { return kUpper; }
const VuOp* vu_lower_table() { return kLower; }

// The range test comes before the subtraction, so a 0 from a failed decode can be passed straight
// in and does not read before the table.
const char* upper_name(uint8_t index) {
    return index >= 1 && index <= kVuUpperCount ? kUpper[index - 1].mnemonic : "invalid";
}

const char* lower_name(uint8_t index) {
    return index >= 1 && index <= kVuLowerCount ? kLower[index - 1].mnemonic : "invalid";
}

// No upper mask reaches above bit 26, so two words that differ only in bits 31..27 decode to the
// same op.
uint8_t decode_upper(uint32_t word) { return scan(kUpper, kVuUpperCount, word & ~kVuFlagBits); }

// Here the top bits are part of the opcode and must stay: 0x8000033C is move, while 0x0000033C is
// lq.
uint8_t decode_lower(uint32_t word) { return scan(kLower, kVuLowerCount, word); }

VuInsn decode_pair(uint32_t lower_word, uint32_t upper_word) {
    VuInsn insn{lower_word, upper_word, decode_upper(upper_word), 0};
    if (!(upper_word & kVuBitI))
        insn.lower_op = decode_lower(lower_word);
    return insn;
}

// Index 0 fails all of these tests, so an immediate word or an undecoded word does not count as a
// branch.
bool lower_is_branch(uint8_t i) {
    return i == vl_b || i == vl_bal || lower_is_conditional_branch(i) || lower_is_register_jump(i);
}

bool lower_is_register_jump(uint8_t i) { return i == vl_jalr || i == vl_jr; }

// Works as a range because ibeq to ibne hold the consecutive indices 33 to 38. A row placed among
// them would count as a conditional branch too.
bool lower_is_conditional_branch(uint8_t i) { return i >= vl_ibeq && i <= vl_ibne; }

// Splits the mnemonic into an arithmetic prefix and a suffix that names operand form and
// destination. "maddabc" is "madd" plus "abc", giving kind 4, form 1, acc 1, which packs to
// 0x10104.
UpperClass classify_upper(uint8_t index) {
    struct Prefix {
        std::string_view text;
        uint8_t kind;
    };
    struct Suffix {
        std::string_view text;
        uint8_t form, acc;
    };
    // Longer prefixes first, so "madd" is not taken for "max" or "mini" for "mul".
    static constexpr Prefix kPrefixes[] = {{"madd", 4}, {"msub", 5}, {"mini", 7}, {"max", 6},
                                           {"mul", 3},  {"add", 1},  {"sub", 2}};
    // A suffix must equal the whole remainder, so the order of these rows does not matter: "a"
    // cannot catch "abc".
    static constexpr Suffix kSuffixes[] = {{"", 0, 0},   {"bc", 1, 0},  {"q", 2, 0},  {"i", 3, 0},
                                           {"a", 0, 1},  {"abc", 1, 1}, {"aq", 2, 1}, {"ai", 3, 1}};
    // Index 0 becomes an empty name, which matches no prefix and so ends as kind 0.
    std::string_view name = index == 0 ? std::string_view() : std::string_view(upper_name(index));
    for (const Prefix& p : kPrefixes) {
        if (name.substr(0, p.text.size()) != p.text)
            continue;
        std::string_view rest = name.substr(p.text.size());
        for (const Suffix& s : kSuffixes)
            if (rest == s.text)
                return UpperClass{p.kind, s.form, s.acc};
    }
    // Ops such as abs, clipw, the conversions, nop and opmula end here with kind 0. Callers tell
    // them apart by index.
    return UpperClass{0, 0, 0};
}

// Bit 3 stands for x and bit 0 for w, so 0xA gives ".xz". Bits above the low four are ignored.
std::string dest_suffix(uint32_t dest) {
    if ((dest & 0xF) == 0)
        return ".none";
    std::string s = ".";
    static const char kLetters[] = "xyzw";
    for (int k = 0; k < 4; ++k)
        if (dest & (8u >> k))
            s += kLetters[k];
    return s;
}

std::string vf_name(uint32_t reg) { return "vf" + std::to_string(reg); }

std::string vi_name(uint32_t reg) { return "vi" + std::to_string(reg); }
