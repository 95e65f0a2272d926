/*
 * Runs validate_ir on small hand-built functions and compares the complete list of messages, order
 * included; an empty list means the function is accepted. body() wraps the instructions under test
 * in an entry label and a Return, so that a row shows only its own problems, while function()
 * takes the list as it stands for rows about labels, starts and ends. The number after "#" is the
 * index in the instruction list, counted from 0, so the first instruction given to body() is #1.
 */
#include "ee_recompiler/ir_validate.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Messages = std::vector<std::string>;

// function() stores this as the entry and the rows use it for their first label. The two must
// match, or the entry-label message would join the expected ones.
constexpr uint32_t kEntry = 0x00100000;

IrInsn label(IrLabel l) { return IrInsn{.op = IrOp::Label, .label = l}; }
// A terminator, used to close a function or to keep one label from being reached by fallthrough.
IrInsn ret() { return IrInsn{.op = IrOp::Return}; }
// Filler without operands, used to move a later instruction to a higher index.
IrInsn nop() { return IrInsn{.op = IrOp::Nop}; }

// temps is the number of temporaries declared, so the valid ones are 0 to temps - 1. With the
// default of 0, a row that uses any temporary must pass a count.
IrFunction function(std::initializer_list<IrInsn> insns, uint32_t temps = 0) {
    IrFunction f;
    f.entry = kEntry;
    f.insns = insns;
    f.temps = temps;
    return f;
}

// The entry label, the given instructions from index 1, then Return.
IrFunction body(std::initializer_list<IrInsn> middle, uint32_t temps = 0) {
    // The entry label takes index 0 and meets the rule on how a function starts.
    IrFunction f = function({label(guest_label(kEntry))}, temps);
    f.insns.insert(f.insns.end(), middle);
    // Meets the rule that a function ends with a terminator, whatever the middle holds.
    f.insns.push_back(ret());
    return f;
}

// what is printed when the row fails; expected holds the messages in the order they are produced.
struct Case {
    const char* what;
    IrFunction function;
    Messages expected;
};

// Whole lists are compared, so an extra message fails a row just as a missing one does.
void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(validate_ir(c.function), c.expected) << c.what;
}

TEST(IrValidate, EveryMessage) {
    // A source that is valid wherever an operand may be an immediate, so most rows fail only for
    // the reason they name. In the StoreQ and MMI rows it is the fault itself, because those need
    // registers.
    const IrOperand imm = ir_imm(1);
    IrInsn sw{.op = IrOp::Switch, .a = ir_gpr(2)};
    // body() defines the first target but not the second, so the switch yields one message, for
    // L_00100010.
    sw.cases = {{0x00100000, guest_label(kEntry)}, {0x00100010, guest_label(0x00100010)}};
    // Three definitions of S0 give two messages, since the first is not a duplicate. In the "gpr"
    // row six nops put the Add32 at index 7. In "lo/hi", pipeline 1 passes at #1 and only 2 is
    // refused at #2. In "temp range" one temporary is declared, so t1 is already out of range. The
    // VU row has several fields past their limits but gets a single message, whereas a Branch
    // reports each of its missing labels. Call, Trap and Syscall cannot end a function.
    expect_cases({
        {"duplicate", function({label(guest_label(kEntry)), ret(), label(synthetic_label(0)), ret(),
                                label(synthetic_label(0)), ret(), label(synthetic_label(0)), ret()}),
         {"duplicate label S0", "duplicate label S0"}},
        {"gpr", body({nop(), nop(), nop(), nop(), nop(), nop(),
                      {.op = IrOp::Add32, .dst = ir_gpr(2), .a = ir_gpr(3), .b = ir_gpr(40)}}),
         {"bad gpr in b #7"}},
        {"fpr", body({{.op = IrOp::Fpu, .dst = ir_fpr(32), .a = ir_fpr(1), .fpu_op = kFpuMov}}),
         {"bad fpr in dst #1"}},
        {"vf", body({{.op = IrOp::Vu, .dst = ir_vf(1), .a = ir_vf(99), .vu_op = kVuMove, .vu_mask = 15}}),
         {"bad vf in a #1"}},
        {"lo/hi", body({{.op = IrOp::Mov, .dst = ir_gpr(2), .a = ir_lo(1)},
                        {.op = IrOp::Mov, .dst = ir_gpr(2), .a = ir_hi(2)}}),
         {"bad LO/HI pipeline in a #2"}},
        {"temp range", body({{.op = IrOp::Mov, .dst = ir_temp(1), .a = imm}}, 1), {"bad temp in dst #1"}},
        {"r0", body({{.op = IrOp::Mov, .dst = ir_gpr(0), .a = imm}}), {"write to r0 #1"}},
        {"imm dst", body({{.op = IrOp::Mov, .dst = imm, .a = imm}}), {"immediate destination #1"}},
        {"temp read", body({{.op = IrOp::Mov, .dst = ir_gpr(2), .b = ir_temp(0)}}, 1),
         {"temp read before assignment #1"}},
        {"no dst", body({{.op = IrOp::Select, .a = imm, .b = imm}}), {"data op without destination #1"}},
        {"size", body({{.op = IrOp::Store, .a = ir_gpr(4), .b = ir_gpr(5), .size = 16}}), {"bad access size #1"}},
        {"128-bit", body({{.op = IrOp::LoadQ, .dst = ir_lo(0), .a = ir_gpr(4), .size = 16},
                          {.op = IrOp::StoreQ, .a = ir_gpr(4), .b = imm, .size = 16}}),
         {"128-bit access needs a gpr #1", "128-bit access needs a gpr #2"}},
        {"fpr dst", body({{.op = IrOp::Mov, .dst = ir_fpr(1), .a = imm}}), {"fpr destination outside FPU/load #1"}},
        {"lwc1", body({{.op = IrOp::Load, .dst = ir_fpr(1), .a = ir_gpr(4), .size = 8}}), {"lwc1 must be 4 bytes #1"}},
        {"mmi", body({{.op = IrOp::Mmi, .dst = ir_gpr(2), .a = ir_gpr(3), .b = imm, .mmi_op = kMmiPor}}),
         {"MMI operands must be gprs #1"}},
        {"vf dst", body({{.op = IrOp::Mov, .dst = ir_vf(1), .a = imm}}), {"vf destination outside VU/lqc2 #1"}},
        {"vu fields", body({{.op = IrOp::Vu, .dst = ir_vf(1), .a = ir_vf(2), .vu_mask = 16, .vu_bc = 6,
                             .vu_fsf = 4, .vu_ftf = 4}}),
         {"bad VU field #1"}},
        {"pipeline", body({{.op = IrOp::Nop, .pipe = 2}}), {"bad pipeline #1"}},
        {"cop0", body({{.op = IrOp::Cop0Read, .dst = ir_gpr(2), .imm = 9}}),
         {"COP0 register without native meaning #1"}},
        {"jump", body({{.op = IrOp::Jump, .label = synthetic_label(4)}}), {"undefined label S4 #1"}},
        {"branch", body({{.op = IrOp::Branch, .a = imm, .label = guest_label(0x00100040), .label2 = synthetic_label(1)}}),
         {"undefined label L_00100040 #1", "undefined label S1 #1"}},
        {"switch", body({sw}), {"undefined label L_00100010 #1"}},
        {"fallthrough", function({label(guest_label(kEntry)), {.op = IrOp::Mov, .dst = ir_gpr(2), .a = imm},
                                  label(guest_label(0x00100008)), ret()}),
         {"implicit fallthrough into L_00100008"}},
        {"empty", function({}), {"function must start with a label"}},
        {"no label", function({nop(), ret()}), {"function must start with a label"}},
        {"synthetic start", function({label(synthetic_label(0)), ret()}), {"function must start with its entry label"}},
        {"other start", function({label(guest_label(kEntry + 4)), ret()}), {"function must start with its entry label"}},
        {"call end", function({label(guest_label(kEntry)), {.op = IrOp::Call, .imm = 0x100200}}),
         {"function must end with a terminator"}},
        {"trap end", function({label(guest_label(kEntry)), {.op = IrOp::Trap, .a = imm}}),
         {"function must end with a terminator"}},
        {"syscall end", function({label(guest_label(kEntry)), {.op = IrOp::Syscall}}),
         {"function must end with a terminator"}},
    });
}

TEST(IrValidate, SeveralProblemsInTheirOrder) {
    // Indices: S0 is 0, the Mov 1, the Load 2, the second S0 3, the Jump 4 and the Trap 5. With
    // one temporary declared, t5 is both out of range and unassigned, so the Mov alone gives three
    // messages, and so does the Load. The Trap has no fault of its own but is no terminator, which
    // causes the last message.
    IrFunction f = function(
        {
            label(synthetic_label(0)),
            {.op = IrOp::Mov, .dst = ir_gpr(0), .a = ir_temp(5)},
            {.op = IrOp::Load, .dst = ir_fpr(0), .a = ir_gpr(40), .size = 3},
            label(synthetic_label(0)),
            {.op = IrOp::Jump, .label = synthetic_label(9)},
            {.op = IrOp::Trap, .a = ir_imm(0)},
        },
        1);
    // Duplicate labels are reported before anything else, although the second S0 is at index 3.
    // Then come the instructions in list order, each with its operand checks first; the
    // fallthrough into S0 carries no index but stands at its place between #2 and #4. The rules on
    // the function's start and end come last.
    EXPECT_EQ(validate_ir(f), (Messages{
                                  "duplicate label S0",
                                  "bad temp in a #1",
                                  "write to r0 #1",
                                  "temp read before assignment #1",
                                  "bad gpr in a #2",
                                  "bad access size #2",
                                  "lwc1 must be 4 bytes #2",
                                  "implicit fallthrough into S0",
                                  "undefined label S9 #4",
                                  "function must start with its entry label",
                                  "function must end with a terminator",
                              }));
}

TEST(IrValidate, TemporariesFollowListOrder) {
    // An instruction's sources are checked before its destination counts as assigned, so t0 = t0 +
    // 1 fails on its first use. Each unassigned source gives its own message, and since the text
    // does not name the operand, two of them in one instruction give the same line twice.
    expect_cases({
        {"assigned then read", body({{.op = IrOp::Eq, .dst = ir_temp(0), .a = ir_gpr(2), .b = ir_imm(0)},
                                     {.op = IrOp::Mov, .dst = ir_gpr(3), .a = ir_temp(0)}},
                                    1),
         {}},
        // Control flow would reach the assignment first; only the list order counts.
        {"read before later assignment",
         function({label(guest_label(kEntry)), {.op = IrOp::Jump, .label = synthetic_label(0)},
                   label(synthetic_label(1)), {.op = IrOp::Mov, .dst = ir_gpr(3), .a = ir_temp(0)}, ret(),
                   label(synthetic_label(0)), {.op = IrOp::Mov, .dst = ir_temp(0), .a = ir_imm(1)},
                   {.op = IrOp::Jump, .label = synthetic_label(1)}},
                  1),
         {"temp read before assignment #3"}},
        {"reads the temp it first assigns", body({{.op = IrOp::Add32, .dst = ir_temp(0), .a = ir_temp(0), .b = ir_imm(1)}}, 1),
         {"temp read before assignment #1"}},
        {"both sources unassigned", body({{.op = IrOp::Eq, .dst = ir_gpr(2), .a = ir_temp(0), .b = ir_temp(1)}}, 2),
         {"temp read before assignment #1", "temp read before assignment #1"}},
    });
}

TEST(IrValidate, AcceptedForms) {
    IrInsn sw{.op = IrOp::Switch, .a = ir_gpr(2)};
    // Two cases with the same value and target are accepted; the validator does not ask for
    // distinct cases.
    sw.cases = {{kEntry, guest_label(kEntry)}, {kEntry, guest_label(kEntry)}};
    // These rows sit just inside the rules that EveryMessage breaks. Mask 15 and selector 3 pass,
    // where 16 and 4 are used there to fail. A label directly after a label is not an implicit
    // fallthrough. Loads and MulS32 may lack a destination, unlike Select, and a LoadQ whose size
    // is left at 0 passes as well. Storing r0 is fine, since only writing to it is refused. An
    // absent source is accepted, as in the Mov to SA.
    expect_cases({
        {"break ends", function({label(guest_label(kEntry)), {.op = IrOp::Break, .imm = 7}}), {}},
        {"two labels in a row", function({label(guest_label(kEntry)), label(synthetic_label(0)), ret()}), {}},
        {"jump to a later label",
         function({label(guest_label(kEntry)), {.op = IrOp::Jump, .label = guest_label(0x00100010)},
                   label(guest_label(0x00100010)), ret()}),
         {}},
        {"every terminator before a label",
         function({label(guest_label(kEntry)), {.op = IrOp::TailCall, .imm = 4}, label(synthetic_label(0)),
                   {.op = IrOp::IndirectJump, .a = ir_gpr(31)}, label(synthetic_label(1)), sw,
                   label(synthetic_label(2)),
                   {.op = IrOp::Branch, .a = ir_gpr(2), .label = guest_label(kEntry), .label2 = synthetic_label(0)}}),
         {}},
        {"cop0 12 and 28", body({{.op = IrOp::Cop0Read, .dst = ir_gpr(2), .imm = 12},
                                 {.op = IrOp::Cop0Read, .dst = ir_gpr(2), .imm = 28}}),
         {}},
        {"vu limits", body({{.op = IrOp::Vu, .dst = ir_vf(31), .a = ir_vf(0), .vu_mask = 15, .vu_bc = kVuBcQ,
                             .vu_fsf = 3, .vu_ftf = 3}}),
         {}},
        {"mul pipe 1 without dst", body({{.op = IrOp::MulS32, .a = ir_gpr(4), .b = ir_gpr(5), .pipe = 1}}), {}},
        {"loads", body({{.op = IrOp::Load, .dst = ir_fpr(31), .a = ir_gpr(4), .size = 4},
                        {.op = IrOp::Load, .a = ir_gpr(4), .size = 8},
                        {.op = IrOp::LoadQ, .a = ir_gpr(4), .size = 16},
                        {.op = IrOp::LoadQ, .dst = ir_vf(1), .a = ir_gpr(4)},
                        {.op = IrOp::StoreQ, .a = ir_gpr(4), .b = ir_gpr(0), .size = 16}}),
         {}},
        {"none in every source", body({{.op = IrOp::Fpu, .dst = ir_gpr(2), .fpu_op = kFpuGetc},
                                       {.op = IrOp::Mov, .dst = ir_sa(), .a = IrOperand{}}}),
         {}},
        {"lo/hi of both pipes", body({{.op = IrOp::Mov, .dst = ir_lo(1), .a = ir_hi(0)}}), {}},
    });
}

TEST(IrValidate, RulesThatOverlap) {
    // One rule does not silence another. Size 3 is no valid access size and is also not the 4
    // bytes an FPU load needs, so both are reported. With two temporaries declared, t2 is the
    // first out of range and is unassigned too. Register 32 gives just one message: it is a bad
    // number, and is not wrapped round to r0, which would add a second.
    expect_cases({
        {"lwc1 of size 3", body({{.op = IrOp::Load, .dst = ir_fpr(0), .a = ir_gpr(4), .size = 3}}),
         {"bad access size #1", "lwc1 must be 4 bytes #1"}},
        {"temp out of range and unassigned", body({{.op = IrOp::Mov, .dst = ir_gpr(2), .a = ir_temp(2)}}, 2),
         {"bad temp in a #1", "temp read before assignment #1"}},
        {"fpr into lqc2", body({{.op = IrOp::LoadQ, .dst = ir_fpr(1), .a = ir_gpr(4), .size = 16}}),
         {"128-bit access needs a gpr #1", "fpr destination outside FPU/load #1"}},
        {"vf into mmi", body({{.op = IrOp::Mmi, .dst = ir_vf(1), .a = ir_gpr(2), .b = ir_gpr(3)}}),
         {"MMI operands must be gprs #1", "vf destination outside VU/lqc2 #1"}},
        {"register 32 as destination",
         body({{.op = IrOp::Mov, .dst = ir_gpr(32), .a = ir_gpr(0)}}), {"bad gpr in dst #1"}},
    });
}

} // namespace
