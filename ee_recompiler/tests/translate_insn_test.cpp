// Per-instruction translation: every row of the table in fixtures/translate_rows.txt, assembled
// by the outside assembler, against the IR it must give; code-variant immediates; and the
// exact set of opcode ids that become Unsupported.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ee_recompiler/code_variants.h"
#include "ee_recompiler/ir_validate.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "ee_recompiler/tests/translate_test_support.h"

namespace {

// Translates one guest instruction at a time and checks the IR it gives. A table of assembly lines
// and expected IR runs in step with the words of an assembled ELF: row i belongs to the word at
// the text's start plus 4 * i, so the order of the rows counts. Some tests find a row by its
// assembly text, to check fields that the IR text leaves out or immediates that have a variant.
// The last test uses no table: it builds a word for each opcode id and collects the ids reported
// as unsupported.
struct Row {
    std::string assembly;
    std::string expected;
};

// A carriage return is stripped at the end, so rows saved with CRLF line ends compare the same.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Skipped lines take no index, so comments in the table do not shift later rows against the words.
// If the file cannot be opened the result is empty, which the row count check in
// EveryRowGivesItsIr catches.
std::vector<Row> read_rows() {
    std::ifstream in(std::string(TVK_SOURCE_DIR) + "/ee_recompiler/tests/fixtures/translate_rows.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        // The first bar splits the row; any later one stays in the expected text. A row without a
        // bar expects an empty body.
        size_t bar = t.find('|');
        rows.push_back({trim(t.substr(0, bar)), bar == std::string::npos ? "" : trim(t.substr(bar + 1))});
    }
    return rows;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains from is not
    // replaced again. from must not be empty, or the loop would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Eight lower-case digits without 0x, the form that addresses have in the IR text, such as
// @00100250.
std::string hex8_text(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

class TranslateRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rows_ = new std::vector<Row>(read_rows());
        text_ = new GuestText(GuestText::load("translate_rows.elf"));
    }
    static void TearDownTestSuite() {
        delete rows_;
        delete text_;
    }
    // The text must match the trimmed row exactly, and the first of equal rows wins. With no match
    // the test is marked as failed but goes on with address 0.
    static uint32_t address_of(const std::string& assembly) {
        for (size_t i = 0; i < rows_->size(); ++i)
            if ((*rows_)[i].assembly == assembly)
                return text_->addr + static_cast<uint32_t>(4 * i);
        ADD_FAILURE() << "no row " << assembly;
        return 0;
    }
    // Wraps one word in a block that runs on and has no successor. Entry 0 of the result is the
    // block's label, so the instruction's own entries begin at index 1.
    static IrFunction lift_one(uint32_t address, const CodeVariantMap* variants = nullptr) {
        FunctionRecord r = record(address, {block(address, address + 4, BlockEnd::Fallthrough)});
        return lift_function(r, text_->image(), variants);
    }
    static std::vector<Row>* rows_;
    static GuestText* text_;
};

std::vector<Row>* TranslateRows::rows_ = nullptr;
GuestText* TranslateRows::text_ = nullptr;

TEST_F(TranslateRows, EveryRowGivesItsIr) {
    ASSERT_GT(rows_->size(), 200u);
    // One word a row (an instruction that grew into several would shift every later row); the
    // linker pads the section to 16 bytes.
    ASSERT_GE(text_->size, 4 * rows_->size());
    // Depends on the check before it, since the unsigned difference would wrap if the text were
    // shorter than the rows. For example, 201 rows take 804 bytes, padded to 816, which leaves 12.
    ASSERT_LT(text_->size - 4 * rows_->size(), 16u);
    for (size_t i = 0; i < rows_->size(); ++i) {
        const Row& row = (*rows_)[i];
        const uint32_t a = text_->addr + static_cast<uint32_t>(4 * i);
        SCOPED_TRACE(row.assembly);
        IrFunction f = lift_one(a);
        // A row cannot know where its word lands or how it is encoded, so it writes @A and word=W,
        // filled in here for this address.
        std::string expected = replace_all(row.expected, "@A", "@" + hex8_text(a));
        expected = replace_all(expected, "word=W", "word=" + hex_u64(text_->word(a)));
        EXPECT_EQ(body_text(f), expected);
        EXPECT_EQ(validate_ir(f), std::vector<std::string>{});
        // True when the expected text starts with Unsupported; the function's list must then hold
        // this address, and must otherwise be empty.
        const bool unsupported = expected.rfind("Unsupported", 0) == 0;
        EXPECT_EQ(f.unsupported, unsupported ? std::vector<uint32_t>{a} : std::vector<uint32_t>{});
        // Labels are left out because they stand for no guest instruction and carry zeros.
        for (const IrInsn& e : f.insns)
            if (e.op != IrOp::Label) {
                EXPECT_EQ(e.guest_addr, a);
                EXPECT_EQ(e.guest_word, text_->word(a));
            }
    }
}

// Fields the IR text does not show.
TEST_F(TranslateRows, HiddenFields) {
    // Returns a copy, since the function it is given is a temporary that is gone by the next
    // statement.
    auto only = [](const IrFunction& f) { return f.insns.at(1); };
    // The component letters become numbers, x = 0, y = 1, z = 2 and w = 3, so the x of $vf1x gives
    // 0 and the y of $vf2y gives 1.
    IrInsn div = only(lift_one(address_of("vdiv $Q, $vf1x, $vf2y")));
    EXPECT_EQ(div.vu_op, kVuDiv);
    EXPECT_EQ(div.vu_fsf, 0);
    EXPECT_EQ(div.vu_ftf, 1);
    EXPECT_EQ(div.vu_bc, kVuBcWhole);
    IrInsn rsqrt = only(lift_one(address_of("vrsqrt $Q, $vf1w, $vf2z")));
    EXPECT_EQ(rsqrt.vu_fsf, 3);
    EXPECT_EQ(rsqrt.vu_ftf, 2);
    IrInsn sqrt = only(lift_one(address_of("vsqrt $Q, $vf2z")));
    EXPECT_EQ(sqrt.vu_ftf, 2);
    // For cfc2 and ctc2 the immediate holds the number of the control register.
    EXPECT_EQ(only(lift_one(address_of("cfc2 $2, $vi28"))).imm, 28u);
    EXPECT_EQ(only(lift_one(address_of("ctc2 $2, $vi29"))).imm, 29u);
    EXPECT_EQ(only(lift_one(address_of("syscall"))).imm, 0u);
    IrInsn part = only(lift_one(address_of("sdr $2, 0($4)")));
    EXPECT_EQ(part.part_op, kPartSdr);
    EXPECT_EQ(part.size, 8);
    IrInsn lwl = only(lift_one(address_of("lwl $2, 3($4)")));
    EXPECT_EQ(lwl.part_op, kPartLwl);
    EXPECT_EQ(lwl.b, ir_gpr(2));  // the merge reads the old register
    // The 1 in the mnemonic does not settle the pipe field: madd1 carries pipe 1, while mfhi1
    // leaves it at 0.
    EXPECT_EQ(only(lift_one(address_of("madd1 $2, $3, $4"))).pipe, 1);
    EXPECT_EQ(only(lift_one(address_of("mfhi1 $2"))).pipe, 0);
    EXPECT_EQ(only(lift_one(address_of("c.le.s $f1, $f2"))).fpu_op, kFpuCLe);
    EXPECT_EQ(only(lift_one(address_of("qfsrv $3, $4, $5"))).mmi_op, kMmiQfsrv);
}

TEST_F(TranslateRows, CodeVariantImmediates) {
    // alt16 replaces the low 16 bits of the instruction word. low_half fills the lower half of a
    // lui value: 0x3F80 with 0xCCCD gives 0x3f80cccd, with no borrow although 0xCCCD has its top
    // bit set.
    struct Case {
        const char* assembly;
        uint32_t alt16;
        uint16_t low_half;
        const char* expected;
    };
    const Case cases[] = {
        {"lui $5, 0x1234", 0x3F80, 0, "r5 = Mov 0x12340000|variant:0x3f800000"},
        {"lui $5, 0x1234", 0x3F80, 0xCCCD, "r5 = Mov 0x12340000|variant:0x3f80cccd"},
        {"lui $5, 0x8000", 0x8001, 0, "r5 = Mov 0xffffffff80000000|variant:0xffffffff80010000"},
        // A logical immediate is zero-extended, an arithmetic one sign-extended.
        {"andi $2, $3, 0x8000", 0x8000, 0, "r2 = And r3, 0x8000|variant:0x8000"},
        {"ori $2, $3, 0xffff", 0x8000, 0, "r2 = Or r3, 0xffff|variant:0x8000"},
        {"addiu $2, $0, 1", 0x8000, 0, "r2 = Add32 0x0, 0x1|variant:0xffffffffffff8000"},
        {"slti $2, $3, -1", 0x003C, 0, "r2 = SltS r3, 0xffffffffffffffff|variant:0x3c"},
        {"sltiu $2, $3, -1", 0xFFC4, 0, "r2 = SltU r3, 0xffffffffffffffff|variant:0xffffffffffffffc4"},
        {"daddiu $2, $3, 8", 0x000F, 0, "r2 = Add64 r3, 0x8|variant:0xf"},
        // Only the seven opcodes read the map.
        {"xori $2, $3, 0x1234", 0x0001, 0, "r2 = Xor r3, 0x1234"},
        {"addi $2, $3, -5", 0x0001, 0, "r2 = Add32Ov r3, 0xfffffffffffffffb"},
        {"sll $2, $3, 31", 0x0001, 0, "r2 = Shl32 r3, 0x1f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assembly);
        const uint32_t a = address_of(c.assembly);
        CodeVariantMap map;
        map.bits = 1;
        // Keeps opcode and registers and swaps the low half: ori $2, $3, 0xffff is 0x3462ffff and
        // becomes 0x34628000 for alt16 0x8000. The map is keyed by guest address.
        map.words[a] = CodeVariantAlt{(text_->word(a) & 0xFFFF0000u) | c.alt16, c.low_half};
        IrFunction f = lift_one(a, &map);
        EXPECT_EQ(body_text(f), c.expected);
        // lui becomes a Mov with its immediate in a; the other forms hold the register in a and
        // the immediate in b.
        const IrOperand& v = f.insns.at(1).op == IrOp::Mov ? f.insns.at(1).a : f.insns.at(1).b;
        EXPECT_EQ(v.variant, std::string(c.expected).find("variant") != std::string::npos ? 1u : 0u);
        // An entry for another address changes nothing.
        CodeVariantMap elsewhere;
        elsewhere.bits = 1;
        elsewhere.words[a + 4] = map.words[a];
        EXPECT_EQ(body_text(lift_one(a, &elsewhere)), body_text(lift_one(a)));
    }
}

// One word for each opcode id, found by walking the encodings; register fields that decide
// whether an instruction is translated are then set to a value that it accepts.
std::vector<uint32_t> word_per_id() {
    std::vector<uint32_t> words(kOpCount, 0);
    std::vector<bool> seen(kOpCount, false);
    // The first word that decodes to an id is kept, so the order of the loops decides which one
    // stands for it.
    auto offer = [&](uint32_t w) {
        uint16_t id = decode_op(w);
        if (!seen[id]) {
            seen[id] = true;
            words[id] = w;
        }
    };
    for (uint32_t op = 0; op < 64; ++op) {
        // rt and sa are walked just for the major opcodes listed here and stay 0 elsewhere. This
        // keeps the walk small: 32 * 64 = 2048 words for a plain opcode, against 32 * 32 * 32 * 64
        // = 2097152 for opcode 18, which needs both.
        const bool by_rt = op == 1 || op == 16 || op == 17 || op == 18;
        const bool by_sa = op == 28 || op == 18;
        for (uint32_t rs = 0; rs < 32; ++rs)
            for (uint32_t rt = 0; rt < (by_rt ? 32u : 1u); ++rt)
                for (uint32_t sa = 0; sa < (by_sa ? 32u : 1u); ++sa)
                    for (uint32_t funct = 0; funct < 64; ++funct)
                        offer(op << 26 | rs << 21 | rt << 16 | sa << 6 | funct);
    }
    // An id that was not found would keep the word 0 and be tested as whatever that decodes to.
    for (uint16_t id = 0; id < kOpCount; ++id)
        EXPECT_TRUE(seen[id]) << "no word for id " << id;
    // The walk leaves rd, bits 11 to 15, at 0, so the ids that need a certain register there get
    // it afterwards; rd 12 sets 0x6000.
    auto set_rd = [&](uint16_t id, uint32_t rd) { words[id] = (words[id] & ~(31u << 11)) | rd << 11; };
    set_rd(op_mfc0, 12);
    set_rd(op_mtc0, 6);
    set_rd(op_cfc2, 28);
    set_rd(op_ctc2, 29);
    // Sets the destination mask, bits 21 to 24, to x, y and z without w; bit 25 is left as it was.
    for (uint16_t id : {op_vopmula, op_vopmsub})
        words[id] = (words[id] & ~(15u << 21)) | 0xEu << 21;
    return words;
}

// Both ends of a range belong to it, so {0, 0} is one id and {1, 6} six. The counter is wider than
// the ids, so a range that ended at 65535 would still finish.
std::set<uint16_t> ids(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
    std::set<uint16_t> out;
    for (auto [first, last] : ranges)
        for (uint32_t id = first; id <= last; ++id)
            out.insert(static_cast<uint16_t>(id));
    return out;
}

TEST(TranslateIds, UnsupportedSetIsExactlyTheListedOnes) {
    const std::set<uint16_t> expected = ids({
        {0, 0},
        // MMI outside the eleven
        {118, 118}, {129, 137}, {139, 145}, {147, 175}, {177, 178}, {180, 188}, {190, 191}, {194, 208},
        {212, 212}, {214, 214},
        // TLB and eret
        {221, 225},
        // VU0 forms without a translation
        {276, 278}, {281, 282}, {285, 286}, {295, 301}, {306, 313}, {316, 318}, {321, 322}, {325, 326},
        {336, 339}, {344, 351},
        // control transfers, which reach the instruction rules only in a delay slot
        {1, 6}, {15, 18}, {54, 55}, {100, 103}, {110, 113}, {217, 220}, {232, 235}, {264, 267},
    });
    const std::vector<uint32_t> words = word_per_id();
    const uint32_t base = 0x00200000;
    std::set<uint16_t> got;
    for (uint16_t id = 0; id < kOpCount; ++id) {
        // The word sits in the delay slot of a return, where every instruction goes through the
        // instruction rules.
        std::vector<uint8_t> bytes(8);
        tvk_test::put_u32(bytes, 0, 0x03E00008);  // jr $31
        tvk_test::put_u32(bytes, 4, words[id]);
        CodeImage image{base, bytes.data(), bytes.size()};
        IrFunction f = lift_function(record(base, {block(base, base + 8, BlockEnd::Return)}), image, nullptr);
        EXPECT_EQ(validate_ir(f), std::vector<std::string>{}) << "id " << id;
        if (!f.unsupported.empty()) {
            got.insert(id);
            // The report must name the delay slot at 0x00200004 and not the return before it.
            EXPECT_EQ(f.unsupported, std::vector<uint32_t>{base + 4}) << "id " << id;
        }
    }
    // Equality works both ways: an id that gains a translation fails here just as one that loses
    // it does, and the ranges must then be changed with it.
    EXPECT_EQ(got, expected);
}

} // namespace
