// Functions, blocks and control transfers: hand-made discovery records over code assembled
// from fixtures/translate_flow.s, against their whole IR text.
#include <gtest/gtest.h>

#include "ee_recompiler/ir_validate.h"
#include "ee_recompiler/tests/translate_test_support.h"

namespace {

// Lifts small records of blocks, written by hand, over guest words loaded from one ELF, and
// compares the IR with the text it should give. The tests fill a FunctionRecord with block ranges,
// end kinds and successors, pass it through lift_function with no variant map, and read the result
// back as text. Since the words stay fixed, the same address can be lifted under different
// records, which shows how the block list alone changes the outcome. The loaded text is shared by
// the whole suite and is read, not changed, so the tests need no order among themselves.
constexpr uint32_t E = 0x00100000;  // where translate_flow.s starts

class TranslateFlow : public ::testing::Test {
protected:
    // Runs once before the first test, so the ELF is loaded a single time; lift() and the direct
    // reads of text_ depend on it, and TearDownTestSuite frees the object after the last test.
    static void SetUpTestSuite() { text_ = new GuestText(GuestText::load("translate_flow.elf")); }
    static void TearDownTestSuite() { delete text_; }
    // Validates the result before handing it on, so a test that compares text also checks that the
    // IR is well formed. It has to be EXPECT_EQ: ASSERT_EQ returns without a value and would not
    // compile in a function that returns one.
    static IrFunction lift(const FunctionRecord& r) {
        IrFunction f = lift_function(r, text_->image(), nullptr);
        EXPECT_EQ(validate_ir(f), std::vector<std::string>{});
        return f;
    }
    static std::string text(const FunctionRecord& r) { return ir_function_text(lift(r)); }
    static GuestText* text_;
};

GuestText* TranslateFlow::text_ = nullptr;

// The delay slot of an ordinary branch runs on both paths. The condition goes into t0 first, the
// slot's write to r2 follows and the Branch comes last, so the slot cannot disturb the test. The
// call keeps a similar order: r31 gets 0x100010 + 8 = 0x100018, then comes the slot, then the
// Call.
TEST_F(TranslateFlow, FrameBranchCallReturn) {
    // Block ends are exclusive and take in the delay slot: the branch at E + 8 has its slot at E +
    // 12, so the block ends at E + 16. Successors are written with the taken target first, then
    // the fall-through.
    FunctionRecord r = record(E, {block(E, E + 16, BlockEnd::Branch, {E + 24, E + 16}),
                                  block(E + 16, E + 24, BlockEnd::Fallthrough, {E + 24}),
                                  block(E + 24, E + 36, BlockEnd::Return)});
    IrFunction f = lift(r);
    EXPECT_EQ(ir_function_text(f),
              "function 00100000 temps=1\n"
              "L_00100000:\n"
              "    r29 = Add32 r29, 0xfffffffffffffff0\n"
              "    Store4 [r29] = r31\n"
              "    t0 = Eq r4, 0x0\n"
              "    r2 = Add32 0x0, 0x1\n"
              "    Branch t0 ? L_00100018 : L_00100010\n"
              "L_00100010:\n"
              "    r31 = Mov 0x100018\n"
              "    r4 = Add32 r2, 0x0\n"
              "    Call 00100800\n"
              "    Jump L_00100018\n"
              "L_00100018:\n"
              "    r31 = Load4s [r29]\n"
              "    r29 = Add32 r29, 0x10\n"
              "    Return\n");
    // Both successors are blocks of the record and neither path has entries of its own, so no S
    // label is needed.
    EXPECT_EQ(f.synth_labels, 0u);
    EXPECT_TRUE(f.unsupported.empty());
    // Entries carry the guest instruction they came from; the block's closing jump carries
    // the block's last word.
    EXPECT_EQ(f.insns[3].guest_addr, E + 8);
    // Index 4 is the delay slot and index 5 the Branch, so the guest addresses step back from E +
    // 12 to E + 8: entries stand in the order they take effect, not in address order.
    EXPECT_EQ(f.insns[4].guest_addr, E + 12);
    EXPECT_EQ(f.insns[5].guest_addr, E + 8);
    EXPECT_EQ(f.insns[5].guest_word, text_->word(E + 8));
    EXPECT_EQ(f.insns[10].op, IrOp::Jump);
    // The call's block covers E + 16 up to E + 24, so its last word is the delay slot at E + 20,
    // not the call itself.
    EXPECT_EQ(f.insns[10].guest_addr, E + 20);
    EXPECT_EQ(f.insns[10].guest_word, text_->word(E + 20));
    EXPECT_EQ(f.insns[6].guest_addr, 0u);  // a label
    EXPECT_EQ(f.insns[6].guest_word, 0u);
    // Translating twice gives the same function.
    EXPECT_EQ(lift(r), f);
}

// A likely branch skips its delay slot when it is not taken, so the slot cannot stand before the
// Branch. It moves into a synthetic block on the taken side: S0 sets r2 to 7 and jumps on to the
// real target, while the other side goes straight to L_00100108.
TEST_F(TranslateFlow, LikelyBranchesRunTheirDelaySlotOnlyWhenTaken) {
    const uint32_t A = E + 0x100;
    FunctionRecord r = record(A, {block(A, A + 8, BlockEnd::Branch, {A + 16, A + 8}),
                                  block(A + 8, A + 16, BlockEnd::Return),
                                  block(A + 16, A + 24, BlockEnd::Branch, {A + 8, A + 24}),
                                  block(A + 24, A + 32, BlockEnd::Return)});
    IrFunction f = lift(r);
    EXPECT_EQ(ir_function_text(f),
              "function 00100100 temps=2\n"
              "L_00100100:\n"
              "    t0 = Ne r4, r5\n"
              "    Branch t0 ? S0 : L_00100108\n"
              "S0:\n"
              "    r2 = Add32 0x0, 0x7\n"
              "    Jump L_00100110\n"
              "L_00100108:\n"
              "    Return\n"
              "L_00100110:\n"
              "    t1 = Eq r6, 0x0\n"
              "    Branch t1 ? S1 : L_00100118\n"
              "S1:\n"
              "    r3 = Add32 0x0, 0x1\n"
              "    Jump L_00100108\n"
              "L_00100118:\n"
              "    Return\n");
    // S labels and temps are numbered through the whole function, not per block: the second branch
    // gets S1 and t1.
    EXPECT_EQ(f.synth_labels, 2u);
}

// Branches with one successor outside the function: the other path is the only one.
TEST_F(TranslateFlow, OneSidedSuccessors) {
    // body holds the expected entries joined by " ; ", without the label of the entry block; what
    // names the case when a check fails.
    struct Case {
        const char* what;
        FunctionRecord r;
        std::string body;
    };
    // E + 0x900 is listed as a successor but starts no block, and that is what puts it outside.
    // With one path left the condition is not computed and a plain Jump remains; the slot stays if
    // it would run on that path. In the unsupported case 0x148501ab is bne r4, r5 with offset
    // 0x1ab, so its target is 0x100254 + 4 * 0x1ab = 0x100900, and A + 0x58 starts no block
    // either.
    const uint32_t A = E + 0x200;
    const Case cases[] = {
        {"likely, target outside: the delay slot is dropped",
         record(A, {block(A, A + 8, BlockEnd::Branch, {E + 0x900, A + 8}), block(A + 8, A + 16, BlockEnd::Return)}),
         "Jump L_00100208 ; L_00100208: ; Return"},
        {"not likely, target outside",
         record(A + 0x10,
                {block(A + 0x10, A + 0x18, BlockEnd::Branch, {E + 0x900, A + 0x18}),
                 block(A + 0x18, A + 0x20, BlockEnd::Return)}),
         "r2 = Add32 0x0, 0x7 ; Jump L_00100218 ; L_00100218: ; Return"},
        {"always taken, fall-through not a block",
         record(A + 0x20, {block(A + 0x20, A + 0x28, BlockEnd::Jump, {A + 0x2C}), block(A + 0x2C, A + 0x34, BlockEnd::Return)}),
         "r2 = Add32 0x0, 0x7 ; Jump L_0010022c ; L_0010022c: ; Return"},
        {"target is the fall-through",
         record(A + 0x40, {block(A + 0x40, A + 0x48, BlockEnd::Branch, {A + 0x48}), block(A + 0x48, A + 0x50, BlockEnd::Return)}),
         "r2 = Add32 0x0, 0x7 ; Jump L_00100248 ; L_00100248: ; Return"},
        {"both outside: unsupported, delay slot untranslated",
         record(A + 0x50, {block(A + 0x50, A + 0x58, BlockEnd::Branch, {E + 0x900, A + 0x58})}),
         "Unsupported word=0x148501ab @00100250 ; Return"},
        {"likely, both inside, pointing at the same block",
         record(A + 0x60,
                {block(A + 0x60, A + 0x68, BlockEnd::Branch, {A + 0x70, A + 0x68}),
                 block(A + 0x68, A + 0x70, BlockEnd::Return), block(A + 0x70, A + 0x78, BlockEnd::Return)}),
         "t0 = Ne r4, r5 ; Branch t0 ? S0 : L_00100268 ; S0: ; r2 = Add32 0x0, 0x7 ; Jump L_00100270 ; "
         "L_00100268: ; Return ; L_00100270: ; Return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IrFunction f = lift(c.r);
        std::string body;
        // Starts at 1 to leave out the entry label, and puts the separator before each entry
        // except the first one shown.
        for (size_t i = 1; i < f.insns.size(); ++i)
            body += (i > 1 ? " ; " : "") + ir_insn_text(f.insns[i]);
        EXPECT_EQ(body, c.body);
    }
}

// Another function's entry that the walk stopped at: reaching it, by running
// on or by either side of a branch, is a tail call into that function.
TEST_F(TranslateFlow, RunningIntoAnotherFunctionIsATailCall) {
    struct Case {
        const char* what;
        FunctionRecord r;
        std::string body;
    };
    const uint32_t A = E + 0x200;
    // Works on its own copy of the record. An address in tail_calls turns a successor that starts
    // no block from a dropped path into one that must be kept.
    auto with_tails = [](FunctionRecord r, std::vector<uint32_t> tails) {
        r.tail_calls = std::move(tails);
        return r;
    };
    // The records at A and A + 0x10 are those of the one-sided cases with tail_calls added, and
    // the condition is back because both sides now lead somewhere. The Branch names labels, so a
    // tail call on one side of it needs an S block: S0 for the target, S1 for the fall-through of
    // the likely branch. A block that runs on or jumps without a condition ends in the TailCall
    // directly, as E + 8 gives 00100008.
    const Case cases[] = {
        {"runs on into the next function",
         with_tails(record(E, {block(E, E + 8, BlockEnd::TailCall)}), {E + 8}),
         "r29 = Add32 r29, 0xfffffffffffffff0 ; Store4 [r29] = r31 ; TailCall 00100008"},
        {"not likely, target another function",
         with_tails(record(A + 0x10, {block(A + 0x10, A + 0x18, BlockEnd::Branch, {E + 0x900, A + 0x18}),
                                      block(A + 0x18, A + 0x20, BlockEnd::Return)}),
                    {E + 0x900}),
         "t0 = Eq r4, 0x0 ; r2 = Add32 0x0, 0x7 ; Branch t0 ? S0 : L_00100218 ; S0: ; TailCall 00100900 ; "
         "L_00100218: ; Return"},
        {"likely, target another function",
         with_tails(record(A, {block(A, A + 8, BlockEnd::Branch, {E + 0x900, A + 8}),
                               block(A + 8, A + 16, BlockEnd::Return)}),
                    {E + 0x900}),
         "t0 = Eq r4, 0x0 ; Branch t0 ? S0 : L_00100208 ; S0: ; r2 = Add32 0x0, 0x7 ; TailCall 00100900 ; "
         "L_00100208: ; Return"},
        {"likely, the fall-through another function",
         with_tails(record(A + 0x60, {block(A + 0x60, A + 0x68, BlockEnd::Branch, {A + 0x70, A + 0x68}),
                                      block(A + 0x70, A + 0x78, BlockEnd::Return)}),
                    {A + 0x68}),
         "t0 = Ne r4, r5 ; Branch t0 ? S0 : S1 ; S0: ; r2 = Add32 0x0, 0x7 ; Jump L_00100270 ; S1: ; "
         "TailCall 00100268 ; L_00100270: ; Return"},
        {"always taken into another function",
         with_tails(record(A + 0x20, {block(A + 0x20, A + 0x28, BlockEnd::Jump, {A + 0x2C})}), {A + 0x2C}),
         "r2 = Add32 0x0, 0x7 ; TailCall 0010022c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IrFunction f = lift(c.r);
        std::string body;
        for (size_t i = 1; i < f.insns.size(); ++i)
            body += (i > 1 ? " ; " : "") + ir_insn_text(f.insns[i]);
        EXPECT_EQ(body, c.body);
    }
}

// A branch-and-link writes r31 whether or not it is taken, so the Mov stands before the Branch:
// 0x100300 + 8 = 0x100308. The condition is read into t0 even before that. The Call sits in S0,
// and S1 carries on with the rest of the same guest block, so one block gives three labels.
TEST_F(TranslateFlow, ConditionalCalls) {
    const uint32_t A = E + 0x300;
    EXPECT_EQ(text(record(A, {block(A, A + 16, BlockEnd::Return)})),
              "function 00100300 temps=1\n"
              "L_00100300:\n"
              "    t0 = GezS r4\n"
              "    r31 = Mov 0x100308\n"
              "    r2 = Add32 0x0, 0x1\n"
              "    Branch t0 ? S0 : S1\n"
              "S0:\n"
              "    Call 00100800\n"
              "    Jump S1\n"
              "S1:\n"
              "    Return\n");
    // In the likely form r31 is still written on both paths, 0x100310 + 8 = 0x100318, but the
    // delay slot moves into S0, where it runs before the Call.
    EXPECT_EQ(text(record(A + 16, {block(A + 16, A + 32, BlockEnd::Return)})),
              "function 00100310 temps=1\n"
              "L_00100310:\n"
              "    t0 = LtzS r4\n"
              "    r31 = Mov 0x100318\n"
              "    Branch t0 ? S0 : S1\n"
              "S0:\n"
              "    r2 = Add32 0x0, 0x1\n"
              "    Call 00100800\n"
              "    Jump S1\n"
              "S1:\n"
              "    Return\n");
}

TEST_F(TranslateFlow, BlockStartingInADelaySlotIsTranslatedTwice) {
    const uint32_t A = E + 0x400;
    // The last two blocks overlap: the word at A + 0x14 is the delay slot of the return and also
    // the target of the first branch. Each path gets its own copy of it, so coming through A + 8
    // leaves r2 = 1 + 5 = 6, while a jump to A + 0x14 adds 5 to whatever r2 held.
    FunctionRecord r = record(A, {block(A, A + 8, BlockEnd::Branch, {A + 0x14, A + 8}),
                                  block(A + 8, A + 0x18, BlockEnd::Return),
                                  block(A + 0x14, A + 0x18, BlockEnd::Fallthrough)});
    EXPECT_EQ(text(r),
              "function 00100400 temps=1\n"
              "L_00100400:\n"
              "    t0 = Eq r4, 0x0\n"
              "    Branch t0 ? L_00100414 : L_00100408\n"
              "L_00100408:\n"
              "    r2 = Add32 0x0, 0x1\n"
              "    r2 = Add32 r2, 0x5\n"
              "    Return\n"
              "L_00100414:\n"
              "    r2 = Add32 r2, 0x5\n"
              // past the delay slot lies code the walk never reached: a call there, not a return
              "    TailCall 00100418\n");
}

// Register targets are copied to a temp ahead of the delay slot. The call at A stays inside its
// block, with A + 8 = 0x100508 as return address, and the jump through r3 closes the block as a
// Switch with one case for each successor. The last block ends at 0x100520 but calls 00100800: its
// record gives no target, so that address comes from the guest word.
TEST_F(TranslateFlow, RegisterTransfers) {
    const uint32_t A = E + 0x500;
    // The call goes where r2 pointed before the delay slot changed it.
    EXPECT_EQ(text(record(A, {block(A, A + 16, BlockEnd::JumpTable, {A + 16, A + 24}),
                              block(A + 16, A + 24, BlockEnd::Return), block(A + 24, A + 32, BlockEnd::TailCall)})),
              "function 00100500 temps=2\n"
              "L_00100500:\n"
              "    t0 = Mov r2\n"
              "    r31 = Mov 0x100508\n"
              "    r2 = Add32 0x0, 0x0\n"
              "    CallIndirect t0\n"
              "    t1 = Mov r3\n"
              "    Switch t1 [00100510->L_00100510 00100518->L_00100518 ]\n"
              "L_00100510:\n"
              "    Return\n"
              "L_00100518:\n"
              "    TailCall 00100800\n");
    // The end kind picks the closing transfer: IndirectJump passes the temp on without a list of
    // cases, where JumpTable gives a Switch. The first block shows nothing but its Jump, since its
    // delay slot yields no entry.
    const uint32_t B = E + 0x600;
    EXPECT_EQ(text(record(B, {block(B, B + 8, BlockEnd::Jump, {B + 8}), block(B + 8, B + 16, BlockEnd::IndirectJump)})),
              "function 00100600 temps=1\n"
              "L_00100600:\n"
              "    Jump L_00100608\n"
              "L_00100608:\n"
              "    t0 = Mov r5\n"
              "    IndirectJump t0\n");
    // A jump table whose targets are unknown still switches, with no cases.
    EXPECT_EQ(text(record(A + 8, {block(A + 8, A + 16, BlockEnd::JumpTable)})),
              "function 00100508 temps=1\n"
              "L_00100508:\n"
              "    t0 = Mov r3\n"
              "    Switch t0 []\n");
}

TEST_F(TranslateFlow, BlockEnds) {
    const uint32_t A = E + 0x700;
    // The word 0x41010001 is a branch on the coprocessor 0 condition, which has no translation.
    // Unsupported does not leave the block, so a Return closes it even though A + 8 is a listed
    // successor and a block. That block is still translated, with nothing jumping to its label.
    EXPECT_EQ(text(record(A, {block(A, A + 8, BlockEnd::Branch, {A + 8}), block(A + 8, A + 16, BlockEnd::Return)})),
              "function 00100700 temps=0\n"
              "L_00100700:\n"
              "    Unsupported word=0x41010001 @00100700\n"
              "    Return\n"
              "L_00100708:\n"
              "    Return\n");
    // syscall does not close its block; break does, and needs no closing entry.
    EXPECT_EQ(text(record(A + 0x20, {block(A + 0x20, A + 0x24, BlockEnd::Fallthrough),
                                     block(A + 0x28, A + 0x2C, BlockEnd::Stop)})),
              "function 00100720 temps=0\n"
              "L_00100720:\n"
              "    Syscall\n"
              "    TailCall 00100724\n"
              "L_00100728:\n"
              "    Break\n");
    // eret ends its block with the same kind, Stop, as break does. Break closes the block by
    // itself, but Unsupported needs the Return after it.
    IrFunction eret = lift(record(A + 0x30, {block(A + 0x30, A + 0x34, BlockEnd::Stop)}));
    EXPECT_EQ(ir_function_text(eret),
              "function 00100730 temps=0\n"
              "L_00100730:\n"
              "    Unsupported word=0x42000018 @00100730\n"
              "    Return\n");
    EXPECT_EQ(eret.unsupported, std::vector<uint32_t>{A + 0x30});
    // A call at the end of a block: the closing jump follows, or a call of the next address
    // when the successor is not a block of the function.
    const uint32_t C = E + 0x740;
    EXPECT_EQ(text(record(C, {block(C, C + 8, BlockEnd::Fallthrough, {C + 8}), block(C + 8, C + 16, BlockEnd::Return)})),
              "function 00100740 temps=0\n"
              "L_00100740:\n"
              "    r31 = Mov 0x100748\n"
              "    Call 00100800\n"
              "    Jump L_00100748\n"
              "L_00100748:\n"
              "    Return\n");
    // The same words as in the check before, with the second block taken out of the record: being
    // listed as a successor is not enough for a Jump, the address must also start a block.
    EXPECT_EQ(text(record(C, {block(C, C + 8, BlockEnd::Fallthrough, {C + 8})})),
              "function 00100740 temps=0\n"
              "L_00100740:\n"
              "    r31 = Mov 0x100748\n"
              "    Call 00100800\n"
              "    TailCall 00100748\n");
    // These two words yield no entries, yet the block keeps its label and must be closed: it runs
    // on to its own end, 0x100760 + 8 = 0x100768.
    const uint32_t N = E + 0x760;
    EXPECT_EQ(text(record(N, {block(N, N + 8, BlockEnd::Fallthrough)})),
              "function 00100760 temps=0\n"
              "L_00100760:\n"
              "    TailCall 00100768\n");
    // A transfer in a delay slot is unsupported there; the outer one stands.
    const uint32_t D = E + 0x780;
    IrFunction slot = lift(record(D, {block(D, D + 8, BlockEnd::Return)}));
    // The word in the delay slot is read from the guest text, so the expected string follows
    // whatever the assembler put there.
    EXPECT_EQ(ir_function_text(slot), "function 00100780 temps=0\n"
                                      "L_00100780:\n"
                                      "    Unsupported word=" +
                                          hex_u64(text_->word(D + 4)) +
                                          " @00100784\n"
                                          "    Return\n");
    // The list names the slot at D + 4 alone; the return at D counts as translated.
    EXPECT_EQ(slot.unsupported, std::vector<uint32_t>{D + 4});
}

// The branch on a false condition compares the flag with 0, the one on a true condition uses it as
// it is, and each reads the flag anew. For the second branch A + 16 is both target and
// fall-through, yet the Branch stays: it is likely, so r2 = 1 must run only when it is taken. A
// branch that is not likely becomes a plain Jump there, as in the one-sided cases.
TEST_F(TranslateFlow, FpuConditionBranches) {
    const uint32_t A = E + 0x7a0;
    EXPECT_EQ(text(record(A, {block(A, A + 8, BlockEnd::Branch, {A + 16, A + 8}),
                              block(A + 8, A + 16, BlockEnd::Branch, {A + 16}),
                              block(A + 16, A + 24, BlockEnd::Return)})),
              "function 001007a0 temps=3\n"
              "L_001007a0:\n"
              "    t0 = getc\n"
              "    t1 = Eq t0, 0x0\n"
              "    Branch t1 ? L_001007b0 : L_001007a8\n"
              "L_001007a8:\n"
              "    t2 = getc\n"
              "    Branch t2 ? S0 : L_001007b0\n"
              "S0:\n"
              "    r2 = Add32 0x0, 0x1\n"
              "    Jump L_001007b0\n"
              "L_001007b0:\n"
              "    Return\n");
}

TEST_F(TranslateFlow, EntryBlockFirstAndEmptyRecords) {
    const uint32_t A = E + 0x100;
    // The entry is the second block: it is translated first, the rest keep their order.
    FunctionRecord r = record(A + 8, {block(A, A + 8, BlockEnd::Branch, {A + 16, A + 8}),
                                      block(A + 8, A + 16, BlockEnd::Return), block(A + 16, A + 24, BlockEnd::Branch, {A + 8, A + 24}),
                                      block(A + 24, A + 32, BlockEnd::Return)});
    IrFunction f = lift(r);
    ASSERT_GE(f.insns.size(), 2u);
    EXPECT_EQ(f.insns[0].label, guest_label(A + 8));
    // Index 2, because the entry block at A + 8 gives just two entries, its label and a Return.
    EXPECT_EQ(f.insns[2].label, guest_label(A));
    // Calls lift_function directly, so the validator is not asked about a function without
    // entries. The entry address is kept all the same.
    IrFunction empty = lift_function(record(A, {}), text_->image(), nullptr);
    EXPECT_EQ(empty.entry, A);
    EXPECT_TRUE(empty.insns.empty());
    EXPECT_EQ(empty.temps, 0u);
}

} // namespace
