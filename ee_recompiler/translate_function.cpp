/*
 * Turns the blocks of one discovered function into a flat list of IR instructions, entry block
 * first. The block starts and tail-call targets are collected beforehand, since they decide
 * whether an address becomes a local label or an exit to another function. Each block is then
 * lifted word by word, a transfer together with its delay slot, and exits that a branch or switch
 * needs as labels become stubs right after it. The state builds up in the lifter and the result is
 * moved out, so one Lifter serves one run.
 */
#include "ee_recompiler/translate.h"

#include "ee_recompiler/translate_internal.h"

namespace translate_detail {

namespace {

// Relies on the ids of the linking branches being adjacent, from op_bltzal to op_bgezall; the
// ranges below depend on the id order in the same way.
bool is_conditional_call(uint16_t id) { return id >= op_bltzal && id <= op_bgezall; }

// The COP0 and COP2 condition branches have no meaning here.
bool is_supported_branch(uint16_t id) {
    return (id >= op_beq && id <= op_bgtz) || (id >= op_beql && id <= op_bgtzl) || (id >= op_bltz && id <= op_bgezl) ||
           (id >= op_bc1f && id <= op_bc1tl);
}

} // namespace

Lifter::Lifter(const FunctionRecord& record, const CodeImage& image, const CodeVariantMap* variants)
    : record_(record), image_(image), variants_(variants) {}

IrFunction Lifter::run() {
    // Must be complete before the first block is lifted, because a forward branch already asks
    // whether its target is a block.
    for (const Block& b : record_.blocks)
        block_starts_.insert(b.start);
    tail_targets_.insert(record_.tail_calls.begin(), record_.tail_calls.end());
    fn_.entry = record_.entry;
    // About one IR instruction per guest instruction, plus labels and jumps per block.
    fn_.insns.reserve(record_.insn_count() * 5 / 4 + record_.blocks.size() * 3 + 8);
    // Two passes put the entry first and keep the record's order for the rest. That order is free,
    // because a block that control can leave at its end gets an explicit jump or tail call.
    for (const Block& b : record_.blocks)
        if (b.start == record_.entry)
            lift_block(b);
    for (const Block& b : record_.blocks)
        if (b.start != record_.entry)
            lift_block(b);
    return std::move(fn_);
}

EeInsn Lifter::fetch(uint32_t address) const {
    EeInsn insn{};
    insn.address = address;
    auto found = image_.read_word(address);
    if (found.found) {
        insn.word = found.word;
        insn.op = decode_op(found.word);
    }
    // A word outside the image stays id 0 and so becomes Unsupported.
    return insn;
}

IrOperand Lifter::new_temp() { return ir_temp(fn_.temps++); }

IrLabel Lifter::new_synth() { return synthetic_label(fn_.synth_labels++); }

// The reference is good only until the next push, which may move the vector's storage, so callers
// fill in the fields at once.
IrInsn& Lifter::push(IrOp op, const EeInsn& insn) {
    IrInsn& e = fn_.insns.emplace_back();
    e.op = op;
    e.guest_addr = insn.address;
    e.guest_word = insn.word;
    return e;
}

void Lifter::push_label(IrLabel label) {
    IrInsn& e = fn_.insns.emplace_back();
    e.op = IrOp::Label;
    e.label = label;
}

// Register 0 always reads as zero, so a write to it is dropped without an entry. This also covers
// a jalr that links to register 0.
void Lifter::push_gpr_op(IrOp op, uint32_t rd, const EeInsn& insn, IrOperand a, IrOperand b) {
    if (rd == 0)
        return;
    IrInsn& e = push(op, insn);
    e.dst = ir_gpr(rd);
    e.a = a;
    e.b = b;
}

IrOperand Lifter::push_temp_op(IrOp op, const EeInsn& insn, IrOperand a, IrOperand b) {
    IrOperand t = new_temp();
    IrInsn& e = push(op, insn);
    e.dst = t;
    e.a = a;
    e.b = b;
    return t;
}

void Lifter::push_unsupported(const EeInsn& insn) {
    push(IrOp::Unsupported, insn);
    fn_.unsupported.push_back(insn.address);
}

void Lifter::push_jump(IrLabel label, const EeInsn& insn) { push(IrOp::Jump, insn).label = label; }

// A block start takes precedence: an address that is also a tail-call target stays inside the
// function.
bool Lifter::is_exit(uint32_t address) const {
    return !block_starts_.count(address) && tail_targets_.count(address);
}

bool Lifter::has_target(uint32_t address) const { return block_starts_.count(address) || is_exit(address); }

// A branch or switch case can name only a label, while a tail call needs an address. An exit
// therefore gets a new label and a queued stub, and the caller must emit the stubs after its own
// instruction.
IrLabel Lifter::target_label(uint32_t address) {
    if (!is_exit(address))
        return guest_label(address);
    IrLabel l = new_synth();
    exit_stubs_.emplace_back(l, address);
    return l;
}

void Lifter::push_goto(uint32_t address, const EeInsn& insn) {
    if (is_exit(address))
        push(IrOp::TailCall, insn).imm = address;
    else
        push_jump(guest_label(address), insn);
}

// Called right after a Branch or Switch, so control can't fall into a stub. The list is cleared so
// that the next transfer doesn't emit the same stubs again.
void Lifter::push_exit_stubs(const EeInsn& insn) {
    for (const auto& [label, address] : exit_stubs_) {
        push_label(label);
        push(IrOp::TailCall, insn).imm = address;
    }
    exit_stubs_.clear();
}

// Must be called before the delay slot is lifted, because that instruction may change the
// registers compared here.
IrOperand Lifter::lift_condition(const EeInsn& insn) {
    IrOperand rs = reg(field_rs(insn.word)), rt = reg(field_rt(insn.word));
    switch (insn.op) {
    case op_beq: case op_beql: return push_temp_op(IrOp::Eq, insn, rs, rt);
    case op_bne: case op_bnel: return push_temp_op(IrOp::Ne, insn, rs, rt);
    case op_blez: case op_blezl: return push_temp_op(IrOp::LezS, insn, rs, none());
    case op_bgtz: case op_bgtzl: return push_temp_op(IrOp::GtzS, insn, rs, none());
    case op_bltz: case op_bltzl: case op_bltzal: case op_bltzall: return push_temp_op(IrOp::LtzS, insn, rs, none());
    case op_bgez: case op_bgezl: case op_bgezal: case op_bgezall: return push_temp_op(IrOp::GezS, insn, rs, none());
    case op_bc1f: case op_bc1t: case op_bc1fl: case op_bc1tl: {
        IrOperand t = push_temp_op(IrOp::Fpu, insn, none(), none());
        fn_.insns.back().fpu_op = kFpuGetc;
        if (insn.op == op_bc1t || insn.op == op_bc1tl)
            return t;
        // The "false" forms invert the flag by comparing it with 0: a flag of 0 gives 1, so the
        // branch is taken.
        return push_temp_op(IrOp::Eq, insn, t, ir_imm(0));
    }
    default:
        return none();
    }
}

void Lifter::lift_block(const Block& block) {
    push_label(guest_label(block.start));
    bool open = true;
    // Held in 64 bits so that stepping past the top of the address space ends the loop: 0xfffffffc
    // + 4 is 0x100000000, where 32 bits would wrap to 0.
    uint64_t a = block.start;
    while (a < block.end) {
        EeInsn insn = fetch(static_cast<uint32_t>(a));
        uint32_t flags = op_info(insn.op).flags;
        if (insn.op != 0 && (flags & kOpTransfer)) {
            EeInsn delay = fetch(static_cast<uint32_t>(a + 4));
            lift_control(insn, delay, block);
            // A call comes back after its delay slot, so control goes on; other transfers leave
            // the block. Each step sets `open` anew, so the last one decides.
            open = (flags & kOpLink) != 0;
            a += 8;
        } else if (insn.op == op_eret) {
            // eret has no delay slot, hence the step of 4.
            push_unsupported(insn);
            push(IrOp::Return, insn);
            open = false;
            a += 4;
        } else {
            lift_insn(insn);
            open = insn.op != op_break;
            a += 4;
        }
    }
    if (!open)
        return;
    // A block without a transfer of its own continues at its successor. Otherwise control
    // runs on past the function's code (into the next function, or after a delay slot that a
    // branch targets into code the walk never reached): a call there, so that code the
    // library lacks ends in the call fault instead of a silent return.
    EeInsn last = fetch(block.end - 4);
    // The closing entry carries the block's last address. For a block from 0x100000 to 0x100010
    // that is 0x10000c, and a tail call goes to 0x100010.
    if (!block.successors.empty() && block_starts_.count(block.successors.front()))
        push_jump(guest_label(block.successors.front()), last);
    else
        push(IrOp::TailCall, last).imm = block.end;
}

void Lifter::lift_control(const EeInsn& transfer, const EeInsn& delay, const Block& block) {
    // F is the address after the delay slot, both the return address of a call and the path of a
    // branch not taken: 0x100008 for a transfer at 0x100000.
    const uint32_t A = transfer.address, F = A + 8;
    const uint32_t flags = op_info(transfer.op).flags;
    const bool likely = (flags & kOpLikely) != 0;
    const uint32_t w = transfer.word;

    if (transfer.op == op_jal) {
        // The link comes before the delay slot, which may read register 31, and the call comes
        // last because the delay slot runs before the callee.
        push_gpr_op(IrOp::Mov, 31, transfer, ir_imm(F), none());
        lift_insn(delay);
        push(IrOp::Call, transfer).imm = jump_target(transfer.address, transfer.word);
        return;
    }
    if (transfer.op == op_jalr) {
        // The target is read before the delay slot may change it; the link is written before
        // the delay slot, which may read it.
        IrOperand t = push_temp_op(IrOp::Mov, transfer, reg(field_rs(w)), none());
        push_gpr_op(IrOp::Mov, field_rd(w), transfer, ir_imm(F), none());
        lift_insn(delay);
        push(IrOp::CallIndirect, transfer).a = t;
        return;
    }
    if (is_conditional_call(transfer.op)) {
        // The condition is read before register 31 is overwritten, and the link is written whether
        // or not the call is made.
        IrOperand c = lift_condition(transfer);
        push_gpr_op(IrOp::Mov, 31, transfer, ir_imm(F), none());
        IrLabel taken = new_synth(), join = new_synth();
        // A plain branch runs its delay slot on both paths, so it goes ahead of the Branch; a
        // likely one runs it only when taken, so it goes under the taken label.
        if (!likely)
            lift_insn(delay);
        IrInsn& br = push(IrOp::Branch, transfer);
        br.a = c;
        br.label = taken;
        br.label2 = join;
        push_label(taken);
        if (likely)
            lift_insn(delay);
        push(IrOp::Call, transfer).imm = branch_target(transfer.address, transfer.word);
        push_jump(join, transfer);
        push_label(join);
        return;
    }
    if (flags & kOpBranch) {
        const uint32_t B = branch_target(transfer.address, transfer.word);
        const bool tB = has_target(B), tF = has_target(F);
        if (!is_supported_branch(transfer.op) || (!tB && !tF)) {
            push_unsupported(transfer);
            push(IrOp::Return, transfer);
            return;
        }
        if (tB && tF) {
            // The delay slot belongs to the taken path alone, so the branch goes to a new label
            // that holds it and then moves on to B.
            if (likely) {
                IrOperand c = lift_condition(transfer);
                IrLabel taken = new_synth();
                IrInsn& br = push(IrOp::Branch, transfer);
                br.a = c;
                br.label = taken;
                // Safe to call while `br` is held: it adds to the stub list and not to the
                // instructions.
                br.label2 = target_label(F);
                push_label(taken);
                lift_insn(delay);
                push_goto(B, transfer);
            } else if (B != F) {
                // Condition first: with a0 = 0, a branch on a0 == 0 whose delay slot adds 1 to a0
                // is still taken.
                IrOperand c = lift_condition(transfer);
                lift_insn(delay);
                IrLabel lB = target_label(B), lF = target_label(F);
                IrInsn& br = push(IrOp::Branch, transfer);
                br.a = c;
                br.label = lB;
                br.label2 = lF;
            } else {
                // Both paths meet at the same address, so no condition is needed. A likely branch
                // can't use this, as its delay slot still depends on the condition.
                lift_insn(delay);
                push_goto(B, transfer);
            }
            push_exit_stubs(transfer);
            return;
        }
        // One successor lies outside the function: that path is taken as never run.
        if (likely && !tB) {
            push_goto(F, transfer);  // not taken: the delay slot is skipped
            return;
        }
        // For a plain branch the delay slot runs on either path; a likely one gets here only with
        // B known, so the taken path is the one kept.
        lift_insn(delay);
        push_goto(tB ? B : F, transfer);
        return;
    }
    if (transfer.op == op_j) {
        lift_insn(delay);
        const uint32_t T = jump_target(transfer.address, transfer.word);
        if (block.end_kind == BlockEnd::TailCall)
            push(IrOp::TailCall, transfer).imm = T;
        else
            push_jump(guest_label(T), transfer);
        return;
    }
    if (transfer.op == op_jr) {
        if (block.end_kind == BlockEnd::Return) {
            lift_insn(delay);
            push(IrOp::Return, transfer);
            return;
        }
        // The target is saved before the delay slot, which may overwrite the register.
        IrOperand t = push_temp_op(IrOp::Mov, transfer, reg(field_rs(w)), none());
        lift_insn(delay);
        if (block.end_kind == BlockEnd::JumpTable) {
            IrInsn& sw = push(IrOp::Switch, transfer);
            sw.a = t;
            // Each case pairs a guest address that the saved target may hold with its label; a
            // target outside the function leads to an exit stub.
            for (uint32_t s : block.successors)
                sw.cases.push_back(IrSwitchCase{s, target_label(s)});
            push_exit_stubs(transfer);
        } else {
            push(IrOp::IndirectJump, transfer).a = t;
        }
        return;
    }
    // No other id carries a transfer flag; keep the function well formed all the same.
    push_unsupported(transfer);
    push(IrOp::Return, transfer);
}

void Lifter::lift_insn(const EeInsn& insn) {
    // A transfer or eret gets here when it sits in a delay slot. It is marked Unsupported, so
    // lifting never nests one transfer in another.
    if (insn.op == op_word || (op_info(insn.op).flags & kOpTransfer) || insn.op == op_eret) {
        push_unsupported(insn);
        return;
    }
    // The first group that accepts the instruction ends the search. One that returns false must
    // not have pushed anything, or its output would stand beside the Unsupported entry.
    if (lift_integer(insn) || lift_memory_system(insn) || lift_mmi(insn) || lift_fpu(insn) || lift_vu(insn))
        return;
    push_unsupported(insn);
}

} // namespace translate_detail

IrFunction lift_function(const FunctionRecord& record, const CodeImage& image, const CodeVariantMap* variants) {
    return translate_detail::Lifter(record, image, variants).run();
}
