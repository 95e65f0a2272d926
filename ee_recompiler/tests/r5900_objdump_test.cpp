// The decoder and the disassembler against GNU objdump on random words that
// were disassembled once at build time (see fixtures/r5900_random_words.py).
#include "ee_recompiler/r5900_disasm.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

using namespace tvk_test;

namespace {

// The sanitizer build checks every 16th word only: the same paths, in seconds.
#ifdef TVK_OBJDUMP_STRIDE
constexpr size_t kStride = TVK_OBJDUMP_STRIDE;
#else
constexpr size_t kStride = 1;
#endif

// Text of one instruction reduced to what both sides must agree on:
// registers by number, numbers by their 32-bit value.
struct Canon {
    std::string mnemonic;
    std::vector<std::string> ops;
    bool operator==(const Canon&) const = default;
    std::string text() const {
        std::string s = mnemonic;
        for (size_t i = 0; i < ops.size(); ++i)
            s += (i ? "," : " ") + ops[i];
        return s;
    }
};

bool parse_number(const std::string& t, uint32_t& value) {
    size_t at = t.size() > 0 && t[0] == '-' ? 1 : 0;
    bool hex = t.compare(at, 2, "0x") == 0;
    size_t digits = at + (hex ? 2 : 0);
    if (digits >= t.size())
        return false;
    uint64_t v = 0;
    for (size_t i = digits; i < t.size(); ++i) {
        char ch = t[i];
        int d = ch >= '0' && ch <= '9' ? ch - '0' : hex && ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (d < 0)
            return false;
        v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    }
    value = static_cast<uint32_t>(at ? 0 - v : v);
    return true;
}

// "$vf12xyz" or "$ACCxy": splits off the field letters; false for other tokens.
bool vu_register(const std::string& t, std::string& reg, std::string& letters) {
    size_t end;
    if (t.rfind("$ACC", 0) == 0) {
        end = 4;
    } else if (t.rfind("$vf", 0) == 0) {
        end = 3;
        while (end < t.size() && t[end] >= '0' && t[end] <= '9')
            ++end;
        if (end == 3)
            return false;
    } else {
        return false;
    }
    if (end == t.size() || t.find_first_not_of("xyzw", end) != std::string::npos)
        return false;
    reg = t.substr(0, end);
    letters = t.substr(end);
    return true;
}

std::string canon_token(const std::string& t) {
    uint32_t v;
    if (parse_number(t, v)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%x", v);
        return buf;
    }
    size_t open = t.find('(');
    if (open != std::string::npos && open > 0 && t.back() == ')')
        return canon_token(t.substr(0, open)) + "(" + canon_token(t.substr(open + 1, t.size() - open - 2)) + ")";
    static const std::map<std::string, std::string> gpr_numbers = [] {
        std::map<std::string, std::string> m;
        for (uint32_t r = 0; r < 32; ++r)
            m[gpr_text(r)] = "$" + std::to_string(r);
        return m;
    }();
    if (auto it = gpr_numbers.find(t); it != gpr_numbers.end())
        return it->second;
    if (t.rfind("$fcr", 0) == 0)
        return "fcr" + t.substr(4);
    return t;
}

Canon canon_ours(const std::string& line) {
    Canon c;
    size_t blank = line.find(' ');
    c.mnemonic = line.substr(0, blank);
    if (blank == std::string::npos)
        return c;
    size_t at = line.find_first_not_of(' ', blank);
    std::string rest = line.substr(at);
    for (size_t pos = 0;;) {
        size_t comma = rest.find(", ", pos);
        c.ops.push_back(canon_token(rest.substr(pos, comma - pos)));
        if (comma == std::string::npos)
            break;
        pos = comma + 2;
    }
    return c;
}

std::string hex_token(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%x", v);
    return buf;
}

// objdump's text in the same terms. Its spellings that differ from ours in
// known ways are mapped here; `ours` tells which operand positions carry a
// field letter of their own.
Canon canon_objdump(const std::string& text, const Canon& ours) {
    Canon c;
    size_t tab = text.find('\t');
    c.mnemonic = text.substr(0, tab);
    std::vector<std::string> raw;
    if (tab != std::string::npos) {
        std::stringstream ss(text.substr(tab + 1));
        std::string t;
        while (std::getline(ss, t, ','))
            raw.push_back(t);
    }
    if (!c.mnemonic.empty() && c.mnemonic.back() == '.')
        c.mnemonic.pop_back();  // VU operation with an empty field mask
    const std::string m = c.mnemonic;
    // Aliases that objdump prints even with no-aliases.
    static const std::map<std::string, std::string> negations = {
        {"neg", "sub"}, {"negu", "subu"}, {"dneg", "dsub"}, {"dnegu", "dsubu"}};
    if (auto it = negations.find(m); it != negations.end() && raw.size() == 2) {
        c.mnemonic = it->second;
        raw.insert(raw.begin() + 1, "$0");
    }
    if (m == "dli" && raw.size() == 2) {
        c.mnemonic = "ori";
        raw.insert(raw.begin() + 1, "$0");
    }
    // Multiplies: objdump leaves out a zero rd; divides: it prints the zero rd.
    static const std::set<std::string> multiplies = {"mult", "multu", "mult1", "multu1",
                                                     "madd", "maddu", "madd1", "maddu1"};
    if (multiplies.count(m) && raw.size() == 2)
        raw.insert(raw.begin(), "$0");
    static const std::set<std::string> divides = {"div", "divu", "div1", "divu1"};
    if (divides.count(m) && raw.size() == 3 && raw[0] == "$0")
        raw.erase(raw.begin());
    // COP0 registers 24 (debug) and 25 (performance counter) get names of
    // their own for the sub-register that the low bits select.
    static const std::set<std::string> debug_moves = {
        "mfbpc", "mfiab", "mfiabm", "mfdab", "mfdabm", "mfdvb", "mfdvbm",
        "mtbpc", "mtiab", "mtiabm", "mtdab", "mtdabm", "mtdvb", "mtdvbm"};
    if (debug_moves.count(m) && raw.size() == 1) {
        c.mnemonic = m.substr(0, 2) == "mf" ? "mfc0" : "mtc0";
        raw.push_back("$24");
    }
    if ((m == "mfps" || m == "mfpc" || m == "mtps" || m == "mtpc") && raw.size() == 2) {
        c.mnemonic = m.substr(0, 2) == "mf" ? "mfc0" : "mtc0";
        raw[1] = "$25";
    }
    if (m == "jalr" && raw.size() == 1)
        raw.insert(raw.begin(), "$31");  // objdump leaves out rd when it is $ra
    // objdump (like gas) reads fs and ft of vadda and vmsuba the other way
    // round from their sibling forms (vmadda, vsuba, vmula, vopmula).
    if ((m.rfind("vadda.", 0) == 0 || m == "vadda" || m.rfind("vmsuba.", 0) == 0 || m == "vmsuba") &&
        raw.size() == 3)
        std::swap(raw[1], raw[2]);
    if (m == "trunc.w.s")
        c.mnemonic = "cvt.w.s";  // the EE's cvt.w.s truncates; objdump names it so
    if (m == "qmfc2" || m == "cfc2" || m == "qmtc2" || m == "ctc2")
        c.mnemonic += ".ni";  // objdump leaves out the no-interlock suffix
    if (m == "break" && !raw.empty()) {
        // objdump splits the 20-bit code into two 10-bit halves.
        uint32_t hi = 0, lo = 0;
        parse_number(raw[0], hi);
        if (raw.size() > 1)
            parse_number(raw[1], lo);
        c.ops.push_back(hex_token(hi << 10 | lo));
        return c;
    }
    if ((m == "cfc1" || m == "ctc1") && raw.size() == 2) {
        if (raw[1] == "c1_fcsr")
            raw[1] = "$fcr31";
        else if (raw[1] == "c1_fir")
            raw[1] = "$fcr0";
        else if (raw[1].rfind("$", 0) == 0)
            raw[1] = "$fcr" + raw[1].substr(1);
    }
    // VU registers: objdump repeats the field mask on each register.
    std::string dest;
    size_t dot = c.mnemonic.find('.');
    if (m[0] == 'v' && dot != std::string::npos)
        dest = c.mnemonic.substr(dot + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
        std::string t = raw[i];
        std::string reg, letters, ignored_reg, ignored_letters;
        bool ours_has_letter = i < ours.ops.size() && vu_register(ours.ops[i], ignored_reg, ignored_letters);
        if (!ours_has_letter && vu_register(t, reg, letters)) {
            if (letters == dest || (m == "vclipw.xyz" && i == 1 && letters == "w"))
                t = reg;
        }
        c.ops.push_back(canon_token(t));
    }
    return c;
}

// Whole file in one read: these listings are large.
std::string slurp(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw std::runtime_error("cannot read " + path);
    std::string out;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

std::vector<uint32_t> read_words(const std::string& path) {
    const std::string b = slurp(path);
    std::vector<uint32_t> w(b.size() / 4);
    std::memcpy(w.data(), b.data(), w.size() * 4);  // little-endian host, as the words
    return w;
}

// objdump's instruction text ("mnemonic\toperands") by word index, for the
// indexes that the comparison visits.
std::vector<std::string> read_listing(const std::string& path, uint32_t vma, size_t count) {
    const std::string bytes = slurp(path);
    const std::string_view text(bytes);
    std::vector<std::string> out(count);
    size_t filled = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // "  100000:\t2265b1f5 \taddi\t$5,$19,-19979"
        size_t colon = line.find(":\t");
        if (colon == std::string_view::npos || line.size() < colon + 12 || line[colon + 10] != ' ')
            continue;
        uint32_t address = 0;
        for (char ch : line.substr(0, colon))
            if (ch != ' ')
                address = address * 16 + static_cast<uint32_t>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
        size_t index = (address - vma) / 4;
        if (index >= count)
            throw std::runtime_error("address outside the listing: " + std::string(line));
        if (index % kStride == 0)
            out[index] = line.substr(colon + 12);
        ++filled;
    }
    if (filled != count)
        throw std::runtime_error(path + ": expected " + std::to_string(count) + " lines, got " +
                                 std::to_string(filled));
    return out;
}

// The known disagreements, each with its reason. Closed list: any other word
// where only one side accepts fails, and every entry must still be needed.
enum class Side { ObjdumpOnly, OursOnly };
struct Known {
    Side side;
    bool (*match)(uint32_t word);
    const char* reason;
};
constexpr bool single_bit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }
const Known kKnown[] = {
    {Side::ObjdumpOnly, [](uint32_t w) { return w >> 26 == 29; },
     "jalx (op 29): jump into MIPS16 code, which the EE does not run"},
    {Side::ObjdumpOnly, [](uint32_t w) { return (w & 0xffe00038) == 0x46000008; },
     "round/trunc/ceil/floor.l/w.s (COP1 S funct 8-15): not in the EE FPU"},
    {Side::ObjdumpOnly, [](uint32_t w) { return (w & 0xffe0003f) == 0x46000025; },
     "cvt.l.s (COP1 S funct 37): the EE FPU has no long format"},
    {Side::ObjdumpOnly,
     [](uint32_t w) { return (w & 0xffe00000) == 0x46200000 || (w & 0xffe00000) == 0x46a00000; },
     "COP1 D and L formats (rs 17, 21): the EE FPU is single precision only"},
    {Side::ObjdumpOnly,
     [](uint32_t w) { return (w & 0xffe00000) == 0x40400000 || (w & 0xffe00000) == 0x40c00000; },
     "cfc0, ctc0 (COP0 rs 2, 6): COP0 has no control registers"},
    {Side::OursOnly,
     [](uint32_t w) {
         uint16_t id = decode_op(w);
         return (id == op_vilwr || id == op_viswr) && !single_bit((w >> 21) & 15);
     },
     "vilwr, viswr: objdump takes exactly one field; the EE mask may hold any"},
    {Side::OursOnly,
     [](uint32_t w) {
         uint16_t id = decode_op(w);
         return (id == op_vopmula || id == op_vopmsub) && ((w >> 21) & 15) != 14;
     },
     "vopmula, vopmsub: objdump knows only the .xyz mask"},
    {Side::OursOnly, [](uint32_t w) { return decode_op(w) == op_sqrt_s && field_rt(w) != 0; },
     "sqrt.s: the EE reads its operand from ft; objdump knows only the MIPS fs form"},
};

// objdump's text for a word that it does not accept.
bool rejected(const std::string& text) {
    return text.rfind(".word", 0) == 0 || text.rfind("c0\t", 0) == 0 || text.rfind("c1\t", 0) == 0 ||
           text.rfind("c2\t", 0) == 0;
}

struct Tally {
    size_t compared = 0, same = 0, same_after_clearing = 0;
    std::map<std::string, size_t> known_hits;
    std::vector<std::string> failures;
    std::map<std::string, size_t> failure_kinds;
};

bool known(Tally& run, Side side, uint32_t word) {
    for (const Known& k : kKnown)
        if (k.side == side && k.match(word)) {
            ++run.known_hits[k.reason];
            return true;
        }
    return false;
}

void compare(Tally& run, const std::string& name, uint32_t vma) {
    const std::string dir = TVK_FIXTURES;
    std::vector<uint32_t> words = read_words(dir + "/" + name + ".bin");
    std::vector<uint32_t> cleared = read_words(dir + "/" + name + ".cleared.bin");
    ASSERT_EQ(words.size(), cleared.size());
    std::vector<std::string> theirs = read_listing(dir + "/" + name + ".txt", vma, words.size());
    std::vector<std::string> theirs_cleared = read_listing(dir + "/" + name + ".cleared.txt", vma, words.size());

    for (size_t i = 0; i < words.size(); i += kStride) {
        const uint32_t address = vma + static_cast<uint32_t>(i) * 4;
        const EeInsn insn{address, words[i], decode_op(words[i])};
        const std::string line = disassemble(insn);
        const Canon ours = canon_ours(line);
        ++run.compared;
        if (ours == canon_objdump(theirs[i], ours)) {
            ++run.same;
            continue;
        }
        // objdump shows coprocessor operations it does not know as "cN code".
        if (insn.op == op_word && rejected(theirs[i])) {
            ++run.same;
            continue;
        }
        if (insn.op != op_word) {
            // objdump may insist on fields that the EE ignores: try again
            // with those cleared, which must not change our text.
            const EeInsn bare{address, cleared[i], decode_op(cleared[i])};
            if (bare.op == insn.op && disassemble(bare) == line) {
                if (ours == canon_objdump(theirs_cleared[i], ours)) {
                    ++run.same_after_clearing;
                    continue;
                }
                if (known(run, Side::OursOnly, words[i]) && rejected(theirs_cleared[i]))
                    continue;
            }
        } else if (known(run, Side::ObjdumpOnly, words[i])) {
            continue;
        }
        std::string kind = ours.mnemonic + " / " + canon_objdump(theirs[i], ours).mnemonic;
        if (run.failure_kinds[kind]++ < 1) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%08x @%08x: ", words[i], address);
            run.failures.push_back(buf + line + "  |  objdump: " + theirs[i] + "  |  cleared: " +
                                   theirs_cleared[i]);
        }
    }
}

TEST(R5900Objdump, RandomWordsAgree) {
    Tally run;
    compare(run, "r5900_words", 0x00100000);
    compare(run, "r5900_wrap", 0xfffc0000);
    EXPECT_GE(run.compared, 1000000u / kStride);
    size_t failed = 0;
    for (const auto& [kind, n] : run.failure_kinds)
        failed += n;
    std::string report;
    for (const std::string& f : run.failures)
        report += "  " + f + "\n";
    EXPECT_EQ(failed, 0u) << report;
    std::printf("compared %zu words: %zu same, %zu same with ignored fields cleared\n", run.compared,
                run.same, run.same_after_clearing);
    for (const Known& k : kKnown) {
        size_t hits = run.known_hits[k.reason];
        std::printf("  known disagreement (%s): %zu\n", k.reason, hits);
        if (kStride == 1) {
            EXPECT_GT(hits, 0u) << "no longer needed: " << k.reason;
        }
    }
}

}  // namespace
