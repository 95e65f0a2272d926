// Whole programs: every function that discovery finds in the guest corpus translates to IR
// that the validator accepts, and only words without a translation become Unsupported.
#include <gtest/gtest.h>

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery.h"
#include "ee_recompiler/ir_validate.h"
#include "ee_recompiler/program_loader.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "ee_recompiler/translate.h"
#include "tests/support/test_support.h"

namespace {

class Corpus : public ::testing::TestWithParam<const char*> {};

TEST_P(Corpus, EveryFunctionTranslatesToValidIr) {
    LoadedProgram program = load_program(tvk_test::fixture(GetParam()));
    CodeImage image = CodeImage::of_entry_segment(program);
    DiscoveryResult found = discover_functions(image, program.elf.entry, DiscoveryOptions{});
    ASSERT_FALSE(found.functions.empty());
    size_t insns = 0;
    for (const auto& [entry, record] : found.functions) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        IrFunction f = lift_function(record, image, nullptr);
        EXPECT_EQ(f.entry, entry);
        EXPECT_EQ(validate_ir(f), std::vector<std::string>{});
        insns += f.insns.size();
        for (uint32_t a : f.unsupported) {
            // Compiled code holds nothing the translator leaves out, except the system's own.
            const uint16_t id = decode_op(image.read_word(a).word);
            EXPECT_TRUE(id == op_eret || id == op_word) << op_info(id).mnemonic << " at " << std::hex << a;
        }
    }
    EXPECT_GT(insns, found.functions.size());
}

INSTANTIATE_TEST_SUITE_P(Programs, Corpus,
                         ::testing::Values("demo.elf", "elf_o32_o2.elf", "elf_o32_o0.elf", "elf_n32_o2.elf",
                                           "translate_corpus_o32.elf", "translate_corpus_n32.elf",
                                           "translate_corpus_o0.elf"));

} // namespace
