// Code-variant detection over an executable made by the outside assembler that holds every
// expected word of "pal60", and over altered copies of it.
#include <gtest/gtest.h>

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/code_variants.h"
#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/ir_text.h"
#include "ee_recompiler/program_loader.h"
#include "ee_recompiler/translate.h"
#include "fileformats/file_layer.h"
#include "tests/support/test_support.h"

namespace {

// The loaded executable; its code image is the entry segment's file bytes.
struct Program {
    // flip_bit edits these bytes, so a test flips first and calls image() afterwards to get an
    // image with the change in it.
    LoadedProgram loaded;

    static Program load(const std::string& name) { return Program{load_program(tvk_test::fixture(name))}; }
    CodeImage image() const { return CodeImage::of_entry_segment(loaded); }
    // Toggles the lowest bit of the word at a guest address, which makes that word differ from the
    // one expected. The address has to lie within the entry segment's file bytes, because nothing
    // here checks it.
    void flip_bit(uint32_t address) {
        // The file position is the segment's file offset plus the distance of the address from the
        // segment's start: with offset 0x1000 and vaddr 0x100000, address 0x100010 is at 0x1010.
        const size_t at = loaded.entry().offset + (address - loaded.entry().vaddr);
        tvk_test::put_u32(loaded.bytes, at, tvk_test::get_u32(loaded.bytes, at) ^ 1);
    }
};

// Looks the variant up by name, so the tests don't depend on its position in the table.
const CodeVariant& pal60() {
    for (const CodeVariant& v : known_code_variants())
        if (std::string(v.name) == "pal60")
            return v;
    // Throwing makes a missing entry fail the calling test, as there is no variant to return a
    // reference to.
    throw std::runtime_error("pal60 missing");
}

TEST(CodeVariants, Pal60IsKnownWithItsTable) {
    const CodeVariant& v = pal60();
    EXPECT_EQ(known_code_variants().size(), 1u);
    EXPECT_EQ(v.bit, 1u);
    ASSERT_EQ(v.word_count, 88u);
    EXPECT_EQ(v.words[0].address, 0x00156494u);
    EXPECT_EQ(v.words[87].address, 0x00278828u);
    // Each row has to pass the rule that WordRule tests below, and addresses have to rise
    // strictly, which also rules out two rows for one word. The first row has no predecessor to
    // compare with.
    for (uint64_t i = 0; i < v.word_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(variant_word_ok(v.words[i].expected, v.words[i].alternative));
        if (i > 0) {
            EXPECT_LT(v.words[i - 1].address, v.words[i].address);
        }
    }
}

TEST(CodeVariants, MatchingExecutableIsRecognised) {
    Program p = Program::load("pal60_words.elf");
    CodeVariantDetection d = detect_code_variants(p.image(), known_code_variants());
    ASSERT_EQ(d.matched.size(), 1u);
    // What the report lists: name, bit, words.
    EXPECT_STREQ(d.matched[0]->name, "pal60");
    EXPECT_EQ(d.matched[0]->bit, 1u);
    EXPECT_EQ(d.matched[0]->word_count, 88u);
    EXPECT_EQ(d.bits, 1u);
    ASSERT_TRUE(d.map.has_value());
    EXPECT_EQ(d.map->bits, 1u);
    EXPECT_EQ(d.map->words.size(), 88u);
    // This is a lui, which holds only the upper 16 bits of the constant, 0x3D4C. The low half
    // 0xCCCD completes it to 0x3D4CCCCD, the float 0.05. The addiu at 0x001F8138 needs no such
    // completion: its alternative 0x2403000F carries the whole value, 15.
    EXPECT_EQ(d.map->words.at(0x0022AA40).alternative, 0x3C033D4Cu);
    EXPECT_EQ(d.map->words.at(0x0022AA40).low_half, 0xCCCD);
    EXPECT_EQ(d.map->words.at(0x001F8138).alternative, 0x2403000Fu);
    EXPECT_EQ(d.map->words.at(0x00278828).low_half, 0);
}

// The detected map reaches the IR: each matched word's immediate carries its 60 Hz value.
TEST(CodeVariants, MatchedWordsCarryTheirAlternative) {
    Program p = Program::load("pal60_words.elf");
    CodeVariantDetection d = detect_code_variants(p.image(), known_code_variants());
    ASSERT_TRUE(d.map.has_value());
    struct Case {
        uint32_t address;
        const char* ir;
    };
    // In each text the value before the bar comes from the executable's word and the one after it
    // from the variant. The lui and ori at 0x00156494 and 0x00156498 build 1.2 as 0x3F99999A. For
    // 1.0, 0x3F800000, the low half is zero, so the ori's alternative is 0. The last row shows
    // sign extension to 64 bits: 0xffce is -50 and 0xffc4 is -60.
    const Case cases[] = {
        {0x0022AA40, "r3 = Mov 0x3d800000|variant:0x3d4ccccd"},  // 0.0625 becomes 0.05
        {0x00156494, "r2 = Mov 0x3f990000|variant:0x3f800000"},  // 1.2 becomes 1.0
        {0x00156498, "r2 = Or r2, 0x999a|variant:0x0"},
        {0x001F8138, "r3 = Add32 0x0, 0xc|variant:0xf"},
        {0x00225C08, "r1 = SltS r5, 0x33|variant:0x3d"},
        {0x002771D8, "r2 = Add32 r2, 0xffffffffffffffce|variant:0xffffffffffffffc4"},
    };
    // Each word is lifted alone, as a function of one four-byte block that falls through. The
    // result has three IR instructions, and the one under test is the middle one.
    for (const Case& c : cases) {
        FunctionRecord r;
        r.entry = c.address;
        r.blocks.push_back(Block{c.address, c.address + 4, BlockEnd::Fallthrough, {}});
        IrFunction f = lift_function(r, p.image(), &*d.map);
        ASSERT_EQ(f.insns.size(), 3u);
        EXPECT_EQ(ir_insn_text(f.insns[1]), c.ir);
        // Mov has its immediate in operand a, the other operations here have it in b. The tag on
        // the operand equals the variant's bit, 1.
        EXPECT_EQ((f.insns[1].op == IrOp::Mov ? f.insns[1].a : f.insns[1].b).variant, 1u);
    }
}

TEST(CodeVariants, AnyChangedWordGivesNoMatch) {
    Program p = Program::load("pal60_words.elf");
    const CodeVariant& v = pal60();
    // The first, a middle and the last row.
    for (uint64_t i : {uint64_t{0}, uint64_t{55}, v.word_count - 1}) {
        SCOPED_TRACE(i);
        // A fresh copy for each row keeps exactly one word changed. Flipping bits in p itself
        // would add up, and later passes would no longer test a single row.
        Program changed = p;
        changed.flip_bit(v.words[i].address);
        CodeVariantDetection d = detect_code_variants(changed.image(), known_code_variants());
        EXPECT_TRUE(d.matched.empty());
        EXPECT_EQ(d.bits, 0u);
        // Without a match the map is absent, not present and empty, so callers test has_value()
        // before they use it.
        EXPECT_FALSE(d.map.has_value());
    }
}

TEST(CodeVariants, RowOutsideTheFileBytesGivesNoMatch) {
    Program p = Program::load("pal60_words.elf");
    // The last row in the zero-filled tail: the image stops just before it.
    CodeImage image = p.image();
    // The size becomes the distance from the base to row 87, so that row's word starts exactly at
    // the image's end while the 87 rows before it still lie inside. One row that can't be read is
    // enough to refuse the variant.
    image.size = pal60().words[87].address - image.base;
    EXPECT_TRUE(detect_code_variants(image, known_code_variants()).matched.empty());
}

TEST(CodeVariants, TwoMatchingVariantsAreAnError) {
    Program p = Program::load("pal60_words.elf");
    const CodeVariant& v = pal60();
    // The second variant borrows rows 40 to 49 of the first, so both match in full. Detection then
    // throws instead of choosing one or combining their bits.
    const CodeVariant both[] = {v, CodeVariant{"copy", 2, v.words + 40, 10}};
    try {
        detect_code_variants(p.image(), both);
        FAIL() << "no error";
    } catch (const ps2::FormatError& e) {
        EXPECT_STREQ(e.what(), "several code variants match one executable");
    }
    // One of the two failing is fine: only the other matches.
    const CodeVariantWord wrong[] = {{v.words[0].address, v.words[0].expected + 1, v.words[0].alternative, 0}};
    // The expected word is off by one in the first variant, so only the second matches. The
    // result's bits are then 2, taken from the matching variant and not from its position or from
    // the bits of those tried.
    const CodeVariant one[] = {CodeVariant{"wrong", 4, wrong, 1}, CodeVariant{"copy", 2, v.words + 40, 10}};
    CodeVariantDetection d = detect_code_variants(p.image(), one);
    ASSERT_EQ(d.matched.size(), 1u);
    EXPECT_STREQ(d.matched[0]->name, "copy");
    EXPECT_EQ(d.bits, 2u);
    EXPECT_EQ(d.map->words.size(), 10u);
}

TEST(CodeVariants, LowHalfOnlyOnLui) {
    Program p = Program::load("pal60_words.elf");
    const CodeVariantWord ori = pal60().words[1];  // the ori of the first 1.2 pair
    // Opcode 13 is ori. The check makes sure the row is what the test needs, should the table's
    // order change.
    ASSERT_EQ(ori.expected >> 26, 13u);
    // Address, expected word and alternative are those of a good row, so the nonzero low half
    // alone causes the refusal. The same row with a low half of 0 matches below.
    const CodeVariantWord bad[] = {{ori.address, ori.expected, ori.alternative, 0x1234}};
    const CodeVariant bad_variant[] = {{"bad", 1, bad, 1}};
    EXPECT_TRUE(detect_code_variants(p.image(), bad_variant).matched.empty());
    const CodeVariantWord good[] = {{ori.address, ori.expected, ori.alternative, 0}};
    const CodeVariant ok[] = {{"good", 1, good, 1}};
    EXPECT_EQ(detect_code_variants(p.image(), ok).bits, 1u);
}

TEST(CodeVariants, WordRule) {
    struct Case {
        uint32_t expected, alternative;
        bool ok;
    };
    // Two things decide: the opcode has to be an accepted one, and only the low 16 bits may
    // differ. 0x2403000C to 0x2404000C keeps the immediate but changes the register field, so it
    // fails. The xori, addi and daddi rows change only the immediate and fail by their opcode.
    const Case cases[] = {
        {0x2403000C, 0x2403000F, true},   // addiu, immediate only
        {0x2403000C, 0x2404000C, false},  // addiu, another register
        {0x3C024248, 0x3C024270, true},   // lui
        {0x28A10033, 0x28A1003D, true},   // slti
        {0x2C410005, 0x2C410006, true},   // sltiu
        {0x30420001, 0x30420003, true},   // andi
        {0x3442999A, 0x34420000, true},   // ori
        {0x64420001, 0x64420002, true},   // daddiu
        {0x38420001, 0x38420002, false},  // xori
        {0x20420001, 0x20420002, false},  // addi
        {0x60420001, 0x60420002, false},  // daddi
        {0x00000000, 0x00000001, false},  // sll
    };
    for (const Case& c : cases)
        EXPECT_EQ(variant_word_ok(c.expected, c.alternative), c.ok) << std::hex << c.expected;
}

} // namespace
