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

// The frame-branch-call shape of translate_flow.s, as discovery records it, gives the blocks
// that the hand-made record of the translator's own test uses.
TEST(CorpusExample, DiscoveryRecordOfTheExample) {
    LoadedProgram program = load_program(tvk_test::fixture("translate_flow.elf"));
    CodeImage image = CodeImage::of_entry_segment(program);
    DiscoveryResult found = discover_functions(image, program.elf.entry, DiscoveryOptions{});
    const uint32_t e = program.elf.entry;
    ASSERT_TRUE(found.functions.count(e));
    const FunctionRecord& r = found.functions.at(e);
    ASSERT_EQ(r.blocks.size(), 3u);
    EXPECT_EQ(r.blocks[0].end, e + 16);
    EXPECT_EQ(r.blocks[0].successors, (std::vector<uint32_t>{e + 24, e + 16}));
    EXPECT_EQ(r.blocks[1].end_kind, BlockEnd::Fallthrough);
    EXPECT_EQ(r.blocks[2].end_kind, BlockEnd::Return);
    IrFunction f = lift_function(r, image, nullptr);
    EXPECT_EQ(f.temps, 1u);
    EXPECT_EQ(f.insns.size(), 15u);
    EXPECT_EQ(validate_ir(f), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programs, Corpus,
                         ::testing::Values("demo.elf", "elf_o32_o2.elf", "elf_o32_o0.elf", "elf_n32_o2.elf",
                                           "translate_corpus_o32.elf", "translate_corpus_n32.elf",
                                           "translate_corpus_o0.elf", "corpus_control_O0.elf",
                                           "corpus_control_O2.elf", "corpus_control_Os.elf",
                                           "corpus_control_O2_likely.elf", "corpus_pointers_O0.elf",
                                           "corpus_pointers_O2.elf", "corpus_pointers_Os.elf",
                                           "corpus_pointers_O2_likely.elf"));

} // namespace
