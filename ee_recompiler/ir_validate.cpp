/*
 * Gathers all broken rules of one function as messages instead of stopping at the first. It
 * collects the defined labels, then walks the instructions once in listing order, checking each
 * one's operands, operation and jump labels, and lastly looks at the first and last instruction. A
 * shared context carries the label set, the temporaries assigned so far and the growing message
 * list through these steps, so the label pass has to come first and the walk has to run forward.
 */
#include "ee_recompiler/ir_validate.h"

#include "ee_recompiler/ir_text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using K = IrOperandKind;

// Holds the function by reference, so it must not outlive the function being checked.
struct Context {
    const IrFunction& function;
    std::vector<std::string> messages;
    std::set<IrLabel> defined;
    std::vector<bool> assigned;        // the first temporaries
    std::set<uint32_t> assigned_beyond; // the others, which are faults of their own

    bool is_assigned(uint32_t t) const { return t < assigned.size() ? assigned[t] : assigned_beyond.count(t) != 0; }
    // A number past the end of the vector goes to the set, so a huge temporary number costs one
    // set entry and never a resize.
    void assign(uint32_t t) {
        if (t < assigned.size())
            assigned[t] = true;
        else
            assigned_beyond.insert(t);
    }
};

std::string at(size_t index) { return " #" + std::to_string(index); }

// Checks only the number's range for its kind; kinds without a case pass. The slot name goes into
// the message, as in "bad gpr in dst #3".
void check_operand(Context& cx, const IrOperand& operand, const char* slot, size_t index) {
    const char* prefix = nullptr;
    switch (operand.kind) {
    case K::Gpr:
        if (operand.num > 31)
            prefix = "bad gpr in ";
        break;
    case K::Fpr:
        if (operand.num > 31)
            prefix = "bad fpr in ";
        break;
    case K::Vf:
        if (operand.num > 31)
            prefix = "bad vf in ";
        break;
    case K::Lo:
    case K::Hi:
        if (operand.num > 1)
            prefix = "bad LO/HI pipeline in ";
        break;
    // Temporaries run from 0 to temps - 1: with temps 4, number 3 passes and 4 is reported.
    case K::Temp:
        if (operand.num >= cx.function.temps)
            prefix = "bad temp in ";
        break;
    default:
        break;
    }
    if (prefix)
        cx.messages.push_back(prefix + std::string(slot) + at(index));
}

// Needs the complete label set, or a forward jump would be reported as undefined.
void check_labels(Context& cx, const IrLabel& label, size_t index) {
    if (!cx.defined.count(label))
        cx.messages.push_back("undefined label " + ir_label_text(label) + at(index));
}

// Depends on the order of the IrOp enumerators: whatever stands at or before Select must have a
// destination, so where a new operation is inserted decides whether that rule applies to it.
bool is_data_op(IrOp op) { return static_cast<uint8_t>(op) <= static_cast<uint8_t>(IrOp::Select); }

void check_insn(Context& cx, const IrInsn& in, size_t i) {
    auto& out = cx.messages;
    check_operand(cx, in.dst, "dst", i);
    check_operand(cx, in.a, "a", i);
    check_operand(cx, in.b, "b", i);

    if (in.dst.kind == K::Gpr && in.dst.num == 0)
        out.push_back("write to r0" + at(i));
    if (in.dst.kind == K::Imm)
        out.push_back("immediate destination" + at(i));
    // "Before" means earlier in the listing, whatever path control takes. If the first instruction
    // computes temp 0 from temp 0, the read is reported, because the assignment is recorded only
    // below.
    for (const IrOperand* src : {&in.a, &in.b})
        if (src->kind == K::Temp && !cx.is_assigned(src->num))
            out.push_back("temp read before assignment" + at(i));
    // After the reads: an instruction cannot read the temporary it first assigns.
    if (in.dst.kind == K::Temp)
        cx.assign(in.dst.num);

    if (is_data_op(in.op) && in.dst.kind == K::None)
        out.push_back("data op without destination" + at(i));
    if ((in.op == IrOp::Load || in.op == IrOp::Store) &&
        !(in.size == 1 || in.size == 2 || in.size == 4 || in.size == 8))
        out.push_back("bad access size" + at(i));
    // LoadQ may have no destination at all, while StoreQ must have a register in b, the operand it
    // stores.
    if ((in.op == IrOp::LoadQ && in.dst.kind != K::None && in.dst.kind != K::Gpr && in.dst.kind != K::Vf) ||
        (in.op == IrOp::StoreQ && in.b.kind != K::Gpr && in.b.kind != K::Vf))
        out.push_back("128-bit access needs a gpr" + at(i));
    if (in.dst.kind == K::Fpr && in.op != IrOp::Fpu && in.op != IrOp::Load)
        out.push_back("fpr destination outside FPU/load" + at(i));
    // Size 8 passes the general size check above, so a float load needs this narrower one.
    if (in.op == IrOp::Load && in.dst.kind == K::Fpr && in.size != 4)
        out.push_back("lwc1 must be 4 bytes" + at(i));
    if (in.op == IrOp::Mmi && !(in.dst.kind == K::Gpr && in.a.kind == K::Gpr && in.b.kind == K::Gpr))
        out.push_back("MMI operands must be gprs" + at(i));
    if (in.dst.kind == K::Vf && in.op != IrOp::Vu && in.op != IrOp::LoadQ)
        out.push_back("vf destination outside VU/lqc2" + at(i));
    if (in.op == IrOp::Vu && (in.vu_mask > 15 || in.vu_bc > 5 || in.vu_fsf > 3 || in.vu_ftf > 3))
        out.push_back("bad VU field" + at(i));
    if (in.pipe > 1)
        out.push_back("bad pipeline" + at(i));
    // The runtime answers only COP0 registers 12 and 28.
    if (in.op == IrOp::Cop0Read && (in.imm & ~0x10u) != 12)
        out.push_back("COP0 register without native meaning" + at(i));
    if (in.op == IrOp::Jump) {
        check_labels(cx, in.label, i);
    } else if (in.op == IrOp::Branch) {
        check_labels(cx, in.label, i);
        check_labels(cx, in.label2, i);
    }
    // Each case label is checked separately, so two cases naming the same undefined label give two
    // messages.
    if (in.op == IrOp::Switch)
        for (const IrSwitchCase& c : in.cases)
            check_labels(cx, c.label, i);
    // Control may enter a label only by a jump, so the instruction before it must be a terminator
    // or another label. Jump, Label, Label passes; Load, Label is reported. Index 0 has no
    // predecessor and is left to the check of the function's start.
    if (i > 0 && in.op == IrOp::Label) {
        IrOp prev = cx.function.insns[i - 1].op;
        if (!is_terminator(prev) && prev != IrOp::Label)
            out.push_back("implicit fallthrough into " + ir_label_text(in.label));
    }
}

} // namespace

// Messages come in a fixed order: duplicate labels, then the faults of each instruction by index,
// then the function's start and end.
std::vector<std::string> validate_ir(const IrFunction& function) {
    // No more temporaries can be assigned than there are instructions, whatever temps says.
    Context cx{function, {}, {}, std::vector<bool>(std::min<size_t>(function.temps, function.insns.size())), {}};
    const auto& insns = function.insns;

    // Labels first, so a jump may name a label defined further down.
    for (const IrInsn& in : insns)
        if (in.op == IrOp::Label && !cx.defined.insert(in.label).second)
            cx.messages.push_back("duplicate label " + ir_label_text(in.label));

    for (size_t i = 0; i < insns.size(); ++i)
        check_insn(cx, insns[i], i);

    // An empty function gets just this message; the emptiness tests here and below also keep
    // front() and back() from being called on an empty list.
    if (insns.empty() || insns.front().op != IrOp::Label)
        cx.messages.push_back("function must start with a label");
    else if (insns.front().label != guest_label(function.entry))
        cx.messages.push_back("function must start with its entry label");

    if (!insns.empty() && !is_terminator(insns.back().op))
        cx.messages.push_back("function must end with a terminator");
    // A member of a local is not moved implicitly on return, so without std::move the list would
    // be copied.
    return std::move(cx.messages);
}
