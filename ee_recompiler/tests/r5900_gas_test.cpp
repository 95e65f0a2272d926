// Every instruction that GNU as assembles for the R5900 decodes to the id
// that the generator meant, with the operand fields that it wrote (see
// fixtures/r5900_gas_cases.py, run at build time).
#include "ee_recompiler/r5900_opcodes.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace tvk_test;

namespace {

// shift is the position of the field's lowest bit and bits is its width.
struct Field {
    unsigned shift, bits;
};
// Names may share bits, since the meaning depends on the instruction: dest lies inside rs, and
// code covers rd, rt and rs as well as sa.
const std::map<std::string, Field> kFields = {
    {"rs", {21, 5}},  {"rt", {16, 5}},  {"rd", {11, 5}},    {"sa", {6, 5}},   {"imm", {0, 16}},
    {"target", {0, 26}}, {"code", {6, 20}}, {"dest", {21, 4}}, {"bc", {0, 2}}, {"fsf", {21, 2}},
    {"ftf", {23, 2}}, {"imm15", {6, 15}}, {"i", {0, 1}},     {"p", {10, 1}},
};

// The fields that each operand format class reads.
std::set<std::string> class_fields(uint32_t format) {
    // The case numbers are the format values that op_info() returns, so renumbering the formats
    // means changing this table too.
    switch (format) {
    case 0: case 47: return {};
    case 1: return {"target"};
    case 2: return {"rs", "rt", "imm"};
    case 3: case 21: return {"rs", "imm"};
    case 4: return {"imm"};
    case 5: case 6: case 8: case 9: case 10: case 11: case 12: return {"rt", "rs", "imm"};
    case 7: return {"rt", "imm"};
    case 13: return {"rd", "rt", "sa"};
    case 14: case 19: return {"rd", "rt", "rs"};
    case 15: case 25: return {"rs"};
    case 16: return {"rd"};
    case 17: return {"rd", "rs"};
    case 18: return {"rs", "rt"};
    case 20: case 26: case 27: case 28: case 32: case 48: return {"rd", "rt"};
    case 22: return {"code"};
    case 23: return {"p"};
    case 24: return {"rd", "sa"};
    case 29: case 44: case 45: return {"sa", "rd", "rt"};
    case 30: return {"sa", "rd"};
    case 31: return {"sa", "rt"};
    case 33: case 34: return {"rt", "rd", "i"};
    case 35: return {"dest", "sa", "rd", "rt"};
    case 36: return {"bc", "dest", "sa", "rd", "rt"};
    case 37: case 38: return {"dest", "sa", "rd"};
    case 39: case 43: case 51: case 52: case 53: case 54: case 56: case 57: return {"dest", "rd", "rt"};
    case 40: return {"bc", "dest", "rd", "rt"};
    case 41: case 42: return {"dest", "rd"};
    case 46: return {"imm15"};
    case 49: return {"rd", "fsf", "rt", "ftf"};
    case 50: return {"rt", "ftf"};
    case 55: return {"rt", "rd", "fsf"};
    case 58: return {"dest", "rt"};
    case 59: return {"rd", "fsf"};
    // No field in kFields is called "?", so a format without a case here cannot match the named
    // fields, and the test fails until it is added.
    default: return {"?"};
    }
}

// Where gas's encoding differs from the EE's: gas writes sqrt.s's source
// into the MIPS fs field (rd), the EE reads it from ft (rt).
const std::map<uint16_t, std::set<std::string>> kGasFields = {
    {op_sqrt_s, {"sa", "rd"}},
};

TEST(R5900Gas, EveryAssembledInstructionDecodes) {
    std::vector<uint8_t> bin = read_bytes(fixture("r5900_gas_cases.bin"));
    std::ifstream in(fixture("r5900_gas_cases.txt"));
    ASSERT_TRUE(in) << "missing r5900_gas_cases.txt";
    std::string line;
    size_t n = 0;
    std::set<uint16_t> covered;
    int failures = 0;
    while (std::getline(in, line)) {
        // Stops the test before get_u32 would read past the end of the words.
        ASSERT_LE(n * 4 + 4, bin.size()) << "fewer words than lines";
        const uint32_t word = get_u32(bin, n * 4);
        ++n;
        std::istringstream ss(line);
        unsigned id;
        std::string text;
        // A line holds the expected id, one word of text and then name=value pairs with decimal
        // values. The word at the same index in the binary file belongs to it.
        ss >> id >> text;
        const uint16_t got = decode_op(word);
        // Records the id that the line asks for, not the decoded one, so this measures what the
        // cases cover.
        covered.insert(static_cast<uint16_t>(id));
        std::set<std::string> named;
        std::string mismatch;
        for (std::string kv; ss >> kv;) {
            std::string name = kv.substr(0, kv.find('='));
            uint32_t want = static_cast<uint32_t>(std::stoul(kv.substr(kv.find('=') + 1)));
            // at() throws on a name missing from kFields, which fails the test instead of skipping
            // the operand.
            const Field& f = kFields.at(name);
            // For word 0x8fbf0010 and rt, shifting by 16 and masking with 31 gives 31.
            uint32_t have = (word >> f.shift) & ((1u << f.bits) - 1);
            named.insert(name);
            if (have != want)
                mismatch += " " + name + "=" + std::to_string(have) + " (want " + std::to_string(want) + ")";
        }
        auto special = kGasFields.find(static_cast<uint16_t>(id));
        const std::set<std::string> reads =
            special != kGasFields.end() ? special->second : class_fields(op_info(static_cast<uint16_t>(id)).format);
        // Comparing the sets catches an operand that the line leaves out, which the value checks
        // above would not notice.
        if (got != id || !mismatch.empty() || named != reads) {
            // Failures past the twentieth are still counted but not printed, so one broken table
            // does not flood the log.
            if (++failures <= 20)
                ADD_FAILURE() << std::hex << word << std::dec << " \"" << line << "\": decoded " << got << " "
                              << op_info(got).mnemonic << mismatch
                              << (named != reads ? " (fields named differ from the class)" : "");
        }
    }
    // Finds the opposite mismatch from the check in the loop: words left over with no line to
    // describe them.
    EXPECT_EQ(n * 4, bin.size());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(covered.size(), kOpCount - 1u) << "every id but .word";
}

}  // namespace
