/*
 * Checks which guest loops analyze_function accepts as idle, loops whose passes change nothing
 * that a later pass could see, and where it puts the marks. The tests build small IR functions by
 * hand, run the analysis and look up idle_bits by instruction position, since that vector runs
 * parallel to insns. Several refusal cases take a loop that is accepted and change one thing, so a
 * zero mark points at that change. A loop entry shows up as a bit on a jump, as a label position
 * in a set, or as a flag for the function start.
 */
#include "ee_recompiler/emit_analysis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small builder for hand-made functions.
struct Fn {
    IrFunction f;
    // Starts at 0x1000 whatever entry is passed in; label() is what moves it to another block.
    uint32_t addr = 0x1000;

    explicit Fn(uint32_t entry = 0x1000) { f.entry = entry; }
    // A label takes no guest address; any other instruction takes the current one and moves it on
    // by 4. The returned position indexes both insns and idle_bits, and holds only until something
    // is inserted before it.
    size_t add(IrInsn i) {
        if (i.op != IrOp::Label) {
            i.guest_addr = addr;
            addr += 4;
        }
        f.insns.push_back(i);
        return f.insns.size() - 1;
    }
    // Restarts the address count, so label(0x1010) followed by two instructions puts them at
    // 0x1010 and 0x1014.
    size_t label(uint32_t a) {
        IrInsn i;
        i.op = IrOp::Label;
        i.label = guest_label(a);
        addr = a;
        return add(i);
    }
    // Leaves addr alone, so the instructions after a synthetic label carry on the guest addresses
    // of the block around it.
    size_t synth(uint32_t n) {
        IrInsn i;
        i.op = IrOp::Label;
        i.label = synthetic_label(n);
        return add(i);
    }
    // Loads and stores get a width of 4 here; a test that needs another width sets it on the
    // instruction itself.
    size_t op(IrOp o, IrOperand dst = {}, IrOperand a = {}, IrOperand b = {}) {
        IrInsn i;
        i.op = o;
        i.dst = dst, i.a = a, i.b = b;
        if (o == IrOp::Load || o == IrOp::Store)
            i.size = 4;
        return add(i);
    }
    size_t load(IrOperand dst, uint32_t base) { return op(IrOp::Load, dst, ir_gpr(base)); }
    size_t jump(IrLabel l) {
        IrInsn i;
        i.op = IrOp::Jump;
        i.label = l;
        return add(i);
    }
    size_t branch(IrOperand cond, IrLabel taken, IrLabel not_taken) {
        IrInsn i;
        i.op = IrOp::Branch;
        i.a = cond;
        i.label = taken, i.label2 = not_taken;
        return add(i);
    }
    size_t ret() { return op(IrOp::Return); }
};

constexpr uint32_t kHead = 0x1010, kExit = 0x1020, kStart = 0x1000;

// start: jump head; head: t0 = [r4]; t1 = t0 == 0; branch t1 head exit; exit: return
Fn polling_loop(bool header_is_label2 = false) {
    // Tests rely on these positions: 0 start label, 1 jump, 2 head label, 3 load, 4 compare, 5
    // branch, 6 exit label, 7 return. Adding an instruction here shifts the indices they use.
    Fn fn;
    fn.label(kStart);
    fn.jump(guest_label(kHead));
    fn.label(kHead);
    fn.load(ir_temp(0), 4);
    fn.op(IrOp::Eq, ir_temp(1), ir_temp(0), ir_imm(0));
    if (header_is_label2)
        fn.branch(ir_temp(1), guest_label(kExit), guest_label(kHead));
    else
        fn.branch(ir_temp(1), guest_label(kHead), guest_label(kExit));
    fn.label(kExit);
    fn.ret();
    fn.f.temps = 2;
    return fn;
}

TEST(EmitAnalysis, PollingLoopIsMarked) {
    Fn fn = polling_loop();
    EmitAnalysis a = analyze_function(fn.f);
    EXPECT_EQ(a.idle_bits[1], kIdleEnterLabel);  // the jump in from outside
    EXPECT_EQ(a.idle_bits[5], kIdleLabel);   // the back edge
    EXPECT_TRUE(a.idle_enter_labels.empty());
    EXPECT_FALSE(a.idle_enter_at_start);

    // With the targets swapped, the same branch goes back through label2, so the mark has to tell
    // which of its two targets closes the loop.
    EmitAnalysis b = analyze_function(polling_loop(true).f);
    EXPECT_EQ(b.idle_bits[5], kIdleLabel2);
}

TEST(EmitAnalysis, SideEffectsRefuseTheLoop) {
    struct Row {
        const char* name;
        IrInsn insn;
    };
    auto with = [](IrOp op, IrOperand dst = {}, IrOperand a = {}, IrOperand b = {}) {
        IrInsn i;
        i.op = op, i.dst = dst, i.a = a, i.b = b;
        return i;
    };
    IrInsn store = with(IrOp::Store, {}, ir_gpr(4), ir_gpr(5));
    store.size = 4;
    IrInsn call = with(IrOp::Call);
    call.imm = 0x2000;
    IrInsn load_fpr = with(IrOp::Load, ir_fpr(1), ir_gpr(4));
    load_fpr.size = 4;
    IrInsn lq_vf = with(IrOp::LoadQ, ir_vf(1), ir_gpr(4));
    lq_vf.size = 16;
    IrInsn swl = with(IrOp::LoadPart, ir_gpr(6), ir_gpr(4), ir_gpr(6));
    swl.part_op = kPartSwl;
    const Row rows[] = {
        {"store", store},
        {"call", call},
        {"syscall", with(IrOp::Syscall)},
        {"overflow add", with(IrOp::Add32Ov, ir_temp(2), ir_temp(0), ir_imm(1))},
        {"multiply", with(IrOp::MulS32, {}, ir_temp(0), ir_temp(0))},
        {"fpu", with(IrOp::Fpu, ir_fpr(1), ir_fpr(2), ir_fpr(3))},
        {"mmi", with(IrOp::Mmi, ir_gpr(8), ir_gpr(9), ir_gpr(10))},
        {"vu", with(IrOp::Vu, ir_vf(1), ir_vf(2), ir_vf(3))},
        {"load into fpr", load_fpr},
        {"lqc2", lq_vf},
        {"part op beyond loads", swl},
    };
    for (const auto& row : rows) {
        Fn fn = polling_loop();
        // Position 4 lies between the load and the compare, inside the loop. t0 is already written
        // there, so the rows that read t0 are refused for their operation and not for a value
        // carried over from the last pass.
        fn.f.insns.insert(fn.f.insns.begin() + 4, row.insn);
        EmitAnalysis a = analyze_function(fn.f);
        // All marks are checked, not just the back edge at its new position 6: a refused loop must
        // not leave an enter mark on the jump at position 1 either.
        for (uint8_t bits : a.idle_bits)
            EXPECT_EQ(bits, 0) << row.name;
    }
}

TEST(EmitAnalysis, RegisterCarriedAcrossPassesRefuses) {
    // head: r8 = r8 + 1 ; t1 = r8 == 0; branch head
    Fn counter;
    counter.label(kHead);
    // r8 is read before this pass writes it, so each pass sees the result of the one before. Such
    // a loop makes progress by itself and cannot be treated as waiting on memory.
    counter.op(IrOp::Add64, ir_gpr(8), ir_gpr(8), ir_imm(1));
    counter.op(IrOp::Eq, ir_temp(1), ir_gpr(8), ir_imm(0));
    counter.branch(ir_temp(1), guest_label(kHead), guest_label(kExit));
    counter.label(kExit);
    counter.ret();
    EXPECT_EQ(analyze_function(counter.f).idle_bits[3], 0);

    // Written before read in the same pass: fine. r0 never counts as a register.
    Fn fresh;
    fresh.label(kHead);
    fresh.load(ir_gpr(8), 4);
    fresh.op(IrOp::Eq, ir_temp(1), ir_gpr(8), ir_gpr(0));
    fresh.branch(ir_temp(1), guest_label(kHead), guest_label(kExit));
    fresh.label(kExit);
    fresh.ret();
    EmitAnalysis a = analyze_function(fresh.f);
    EXPECT_EQ(a.idle_bits[3], kIdleLabel);
    // The header is the first label and no jump leads in from outside, so the entry is reported by
    // the flag and not by a bit.
    EXPECT_TRUE(a.idle_enter_at_start);

    // Select reads its own destination.
    Fn select;
    select.label(kHead);
    select.load(ir_temp(0), 4);
    // The destination t0 was loaded earlier in the same pass, so reading it brings in nothing from
    // the previous one.
    select.op(IrOp::Select, ir_temp(0), ir_imm(5), ir_temp(0));
    select.branch(ir_temp(0), guest_label(kHead), guest_label(kExit));
    select.label(kExit);
    select.ret();
    EXPECT_EQ(analyze_function(select.f).idle_bits[3], kIdleLabel);
    Fn select2 = select;
    // Now the destination is t3, which nothing writes earlier in the pass. Its old value would
    // come from the previous pass, so the loop is refused although operand b is freshly loaded.
    select2.f.insns[2].dst = ir_temp(3);
    select2.f.insns[2].b = ir_temp(0);
    select2.f.insns[3].a = ir_temp(3);
    EXPECT_EQ(analyze_function(select2.f).idle_bits[3], 0);
}

TEST(EmitAnalysis, InstructionLimitCountsIrInstructions) {
    for (int total : {64, 65}) {
        Fn fn;
        fn.label(kHead);
        fn.load(ir_temp(0), 4);
        // Load, compare and branch make three, so the fill is total - 3: 61 Nops give 64 and pass,
        // 62 give 65 and fail. Nops count towards the limit, the header label does not.
        for (int i = 0; i < total - 3; ++i)
            fn.op(IrOp::Nop);
        fn.op(IrOp::Eq, ir_temp(1), ir_temp(0), ir_imm(0));
        size_t br = fn.branch(ir_temp(1), guest_label(kHead), guest_label(kExit));
        fn.label(kExit);
        fn.ret();
        EXPECT_EQ(analyze_function(fn.f).idle_bits[br], total == 64 ? kIdleLabel : 0) << total;
    }
}

TEST(EmitAnalysis, LoopShapesThatAreRefused) {
    {  // Two entries: the start branches into both blocks of the loop.
        Fn fn;
        fn.label(kStart);
        // The cycle runs 0x1010 to 0x1100 and back, and the start reaches both blocks directly, so
        // neither one is the single way in.
        fn.branch(ir_gpr(4), guest_label(kHead), guest_label(0x1100));
        fn.label(kHead);
        fn.load(ir_temp(0), 4);
        fn.jump(guest_label(0x1100));
        fn.label(0x1100);
        fn.load(ir_temp(1), 5);
        fn.branch(ir_temp(1), guest_label(kHead), guest_label(kExit));
        fn.label(kExit);
        fn.ret();
        for (uint8_t b : analyze_function(fn.f).idle_bits)
            EXPECT_EQ(b, 0);
    }
    {  // Header named by a switch.
        Fn fn = polling_loop();
        IrInsn sw;
        sw.op = IrOp::Switch;
        sw.a = ir_gpr(4);
        sw.cases = {{kHead, guest_label(kHead)}};
        // Only the entering jump at position 1 is replaced. The loop body is the accepted one, so
        // the switch case that names the header causes the refusal.
        fn.f.insns[1] = sw;
        for (uint8_t b : analyze_function(fn.f).idle_bits)
            EXPECT_EQ(b, 0);
    }
    {  // Header with a synthetic label.
        Fn fn;
        fn.label(kStart);
        // The entry and the back edge both use the synthetic label, so the header has no guest
        // address to be known by.
        fn.jump(synthetic_label(0));
        fn.synth(0);
        fn.load(ir_temp(0), 4);
        fn.branch(ir_temp(0), synthetic_label(0), guest_label(kExit));
        fn.label(kExit);
        fn.ret();
        for (uint8_t b : analyze_function(fn.f).idle_bits)
            EXPECT_EQ(b, 0);
    }
    {  // An inner cycle that does not pass the header: head -> a -> b -> a, b -> head.
        Fn fn;
        fn.label(kHead);
        fn.load(ir_temp(0), 4);
        fn.jump(guest_label(0x1100));
        fn.label(0x1100);
        fn.jump(guest_label(0x1200));
        fn.label(0x1200);
        // Going 0x1100, 0x1200, 0x1100 skips the load in the header, so t0 could be tested again
        // and again without memory being read anew.
        fn.branch(ir_temp(0), guest_label(0x1100), guest_label(kHead));
        for (uint8_t b : analyze_function(fn.f).idle_bits)
            EXPECT_EQ(b, 0);
    }
    {  // Unreachable loop with no entry at all.
        Fn fn;
        fn.label(kStart);
        fn.ret();
        fn.label(kHead);
        fn.load(ir_temp(0), 4);
        // The self edge and the way round through 0x1300 both return to the header, but no block
        // outside the cycle leads into it.
        fn.branch(ir_temp(0), guest_label(kHead), guest_label(0x1300));
        fn.label(0x1300);
        fn.jump(guest_label(kHead));
        for (uint8_t b : analyze_function(fn.f).idle_bits)
            EXPECT_EQ(b, 0);
    }
    {  // No label first: no marks at all.
        Fn fn = polling_loop();
        // The extra instruction makes nine in all. The result must still hold one byte for each,
        // so callers can index it even when nothing is marked.
        fn.f.insns.insert(fn.f.insns.begin(), IrInsn{});
        EmitAnalysis a = analyze_function(fn.f);
        EXPECT_EQ(a.idle_bits.size(), fn.f.insns.size());
        for (uint8_t b : a.idle_bits)
            EXPECT_EQ(b, 0);
        EXPECT_TRUE(a.idle_enter_labels.empty());
    }
    EXPECT_TRUE(analyze_function(IrFunction{}).idle_bits.empty());
}

TEST(EmitAnalysis, EntryMarksAtStartAndOnFallThrough) {
    {  // Header at the start; a block outside the loop (reached some other way) jumps back in.
        Fn fn;
        fn.label(kHead);
        fn.load(ir_temp(0), 4);
        size_t back = fn.branch(ir_temp(0), guest_label(kHead), guest_label(kExit));
        fn.label(kExit);
        fn.ret();
        fn.label(0x1300);
        // Nothing in the loop leads to this block, so its jump to the header is an entry and gets
        // the enter bit, while the branch at back gets the idle bit.
        size_t again = fn.jump(guest_label(kHead));
        EmitAnalysis a = analyze_function(fn.f);
        EXPECT_TRUE(a.idle_enter_at_start);
        EXPECT_EQ(a.idle_bits[back], kIdleLabel);
        EXPECT_EQ(a.idle_bits[again], kIdleEnterLabel);
    }
    {  // A block falls into the header.
        Fn fn;
        fn.label(kStart);
        fn.op(IrOp::Nop);
        size_t head = fn.label(kHead);
        fn.load(ir_temp(0), 4);
        fn.branch(ir_temp(0), guest_label(kHead), guest_label(kExit));
        fn.label(kExit);
        fn.ret();
        EmitAnalysis a = analyze_function(fn.f);
        EXPECT_FALSE(a.idle_enter_at_start);
        // Falling through leaves no jump to carry a bit, so the position of the header label, 2
        // here, is recorded instead.
        EXPECT_EQ(a.idle_enter_labels, std::set<size_t>{head});
    }
}

} // namespace
