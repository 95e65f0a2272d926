// Discovery over compiled guest programs, checked against what the outside
// tools (readelf, objdump) say about their functions.
#include "ee_recompiler/discovery.h"
#include "ee_recompiler/tests/guest_program.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace tvk_test;
using ps2::ee::Origin;

namespace {

struct Symbol {
    uint32_t address = 0, size = 0;
    std::string name;
};

std::vector<Symbol> function_symbols(const std::string& path) {
    std::istringstream in(run(tool("TVK_READELF", "mipsel-linux-gnu-readelf") + " -sW " + path));
    std::vector<Symbol> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string num, value, size, type, bind, vis, ndx, name;
        if (l >> num >> value >> size >> type >> bind >> vis >> ndx >> name && type == "FUNC")
            out.push_back({static_cast<uint32_t>(std::stoul(value, nullptr, 16)),
                           static_cast<uint32_t>(std::stoul(size)), name});
    }
    return out;
}

// Direct call edges by objdump: caller symbol address -> callee addresses.
std::map<uint32_t, std::set<uint32_t>> direct_calls(const std::string& path, const std::vector<Symbol>& syms) {
    std::istringstream in(run(tool("TVK_OBJDUMP", "mipsel-linux-gnu-objdump") + " -d -m mips:5900 " + path));
    static const std::regex insn(R"(^\s*([0-9a-f]+):\s+[0-9a-f]{8}\s+(jal|bal|bgezal|bltzal|bgezall|bltzall)\s+(?:\S+,)?([0-9a-f]+)\b)");
    std::map<uint32_t, std::set<uint32_t>> calls;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, insn))
            continue;
        uint32_t at = static_cast<uint32_t>(std::stoul(m[1], nullptr, 16));
        uint32_t target = static_cast<uint32_t>(std::stoul(m[3], nullptr, 16));
        for (const Symbol& s : syms)
            if (at >= s.address && at < s.address + s.size)
                calls[s.address].insert(target);
    }
    return calls;
}

// The word before address, or the one before that, ends a function (a
// return, a jump or, for computed addresses, an unconditional branch), with
// up to four zero words of padding skipped first.
bool follows_function_end(const CodeImage& image, uint32_t c, bool allow_branch) {
    auto word = [&](uint32_t a, uint32_t& w) {
        CodeWord r = image.read_word(a);
        w = r.word;
        return r.found;
    };
    uint32_t p = c - 4, w = 0;
    while (word(p, w) && w == 0 && p > c - 20)
        p -= 4;
    for (uint32_t a : {p - 4, p}) {
        if (!word(a, w))
            continue;
        if (w == 0x03e00008u || (w >> 26) == 2 || (allow_branch && (w & 0xffff0000u) == 0x10000000u))
            return true;
    }
    return false;
}

class Corpus : public ::testing::TestWithParam<const char*> {};

TEST_P(Corpus, FindsTheFunctions) {
    const std::string path = fixture(std::string(GetParam()) + ".elf");
    GuestProgram p(path);
    std::vector<Symbol> syms = function_symbols(path);
    std::map<uint32_t, std::string> by_address;
    for (const Symbol& s : syms)
        by_address[s.address] = s.name;
    ASSERT_TRUE(by_address.count(p.entry));

    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});

    // Everything reachable from the entry by direct calls.
    auto calls = direct_calls(path, syms);
    std::set<uint32_t> reached{p.entry};
    std::vector<uint32_t> todo{p.entry};
    while (!todo.empty()) {
        uint32_t f = todo.back();
        todo.pop_back();
        for (uint32_t t : calls[f])
            if (reached.insert(t).second)
                todo.push_back(t);
    }
    for (uint32_t f : reached)
        EXPECT_TRUE(d.functions.count(f)) << "missing " << by_address[f];
    // With pointers followed, every other function is found too, or its code
    // was walked as part of a caller that reaches it by a jump (a sibling
    // call, or a tail call through a table of pointers read as a switch).
    for (const Symbol& s : syms) {
        bool walked = d.word_state.at((s.address - p.image.base) / 4) == static_cast<uint8_t>(WordState::Code);
        EXPECT_TRUE(d.functions.count(s.address) || walked) << "not found: " << s.name;
    }

    // Every entry starts a function symbol, or follows a function end where a
    // pointer led.
    for (const auto& [e, r] : d.functions) {
        if (by_address.count(e))
            continue;
        bool heuristic = r.origin == Origin::CodePointer || r.origin == Origin::DataPointer;
        EXPECT_TRUE(heuristic && follows_function_end(p.image, e, r.origin == Origin::CodePointer))
            << p.name(e) << " " << ps2::ee::origin_name(r.origin);
    }
    EXPECT_TRUE(d.converged);

    DiscoveryResult again = discover_functions(p.image, p.entry, DiscoveryOptions{});
    EXPECT_EQ(p.dump(again), p.dump(d));
    EXPECT_EQ(again.word_state, d.word_state);
    EXPECT_EQ(again.mnemonic_counts, d.mnemonic_counts);
    EXPECT_EQ(again.rounds, d.rounds);
}

// The dense switches of the control program become jump tables whose first
// entries are the switch's own cases. Where the compiler moves the index to
// another register after the bound check, the table is read unbounded and
// runs on into whatever code addresses follow it.
class ControlCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(ControlCorpus, SwitchesBecomeTables) {
    const std::string name = GetParam();
    const std::string path = fixture(name + ".elf");
    GuestProgram p(path);
    std::map<std::string, Symbol> syms;
    for (const Symbol& s : function_symbols(path))
        syms[s.name] = s;
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    for (auto [fn, cases] : {std::pair<const char*, uint32_t>{"dense", 9}, {"signed_switch", 6}}) {
        const Symbol& s = syms.at(fn);
        const FunctionRecord& r = d.functions.at(s.address);
        ASSERT_EQ(r.jump_tables.size(), 1u) << fn;
        EXPECT_TRUE(r.indirect_jumps.empty()) << fn;
        const JumpTable& t = r.jump_tables[0];
        if (t.bounded)
            EXPECT_EQ(t.count, cases) << fn;
        else
            EXPECT_GE(t.count, cases) << fn;
        for (uint32_t k = 0; k < cases; ++k) {
            uint32_t e = p.image.read_word(t.table + 4 * k).word;
            EXPECT_TRUE(e >= s.address && e < s.address + s.size) << fn << " entry " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Guest, Corpus,
                         ::testing::Values("corpus_control_O0", "corpus_control_O2", "corpus_control_Os",
                                           "corpus_control_O2_likely", "corpus_pointers_O0", "corpus_pointers_O2",
                                           "corpus_pointers_Os", "corpus_pointers_O2_likely"));
INSTANTIATE_TEST_SUITE_P(Guest, ControlCorpus,
                         ::testing::Values("corpus_control_O0", "corpus_control_O2", "corpus_control_Os",
                                           "corpus_control_O2_likely"));

} // namespace
