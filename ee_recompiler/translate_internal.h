// The translator's state and builders, shared by its three source files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/code_variants.h"
#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "ee_recompiler/ir.h"

namespace translate_detail {

inline uint64_t sext16(uint32_t w) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(w & 0xFFFF))); }
inline uint64_t zext16(uint32_t w) { return w & 0xFFFF; }
inline uint64_t sext32(uint64_t v) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v)))); }

inline IrOperand none() { return IrOperand{}; }
// R(x): the register, or the immediate 0 for r0.
inline IrOperand reg(uint32_t n) { return n == 0 ? ir_imm(0) : ir_gpr(n); }

// The row of a translation table for an opcode id, or null.
template <class Row, size_t N> const Row* find_row(const Row (&rows)[N], uint16_t id) {
    for (const Row& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

class Lifter {
public:
    Lifter(const FunctionRecord& record, const CodeImage& image, const CodeVariantMap* variants);
    IrFunction run();

    void lift_block(const Block& block);
    void lift_control(const EeInsn& transfer, const EeInsn& delay, const Block& block);
    void lift_insn(const EeInsn& insn);

    // Builders: every entry carries the address and word of `insn`.
    IrInsn& push(IrOp op, const EeInsn& insn);
    void push_label(IrLabel label);
    void push_gpr_op(IrOp op, uint32_t rd, const EeInsn& insn, IrOperand a, IrOperand b);
    IrOperand push_temp_op(IrOp op, const EeInsn& insn, IrOperand a, IrOperand b);
    void push_unsupported(const EeInsn& insn);
    void push_jump(IrLabel label, const EeInsn& insn);
    IrOperand lift_condition(const EeInsn& insn);
    void push_memory(IrOp op, const EeInsn& insn, uint8_t size, bool is_signed, IrOperand dst, IrOperand value);
    void push_part(const EeInsn& insn, uint8_t part_op, bool is_store);
    void push_trap(const EeInsn& insn, IrOperand condition);
    void push_fpu(const EeInsn& insn, uint8_t fpu_op, IrOperand dst, IrOperand a, IrOperand b);
    IrInsn& push_vu(const EeInsn& insn, uint8_t vu_op, uint8_t mask, uint8_t bc, IrOperand dst, IrOperand a, IrOperand b);

    IrOperand new_temp();
    IrLabel new_synth();
    EeInsn fetch(uint32_t address) const;

private:
    // Each returns false when it has no rule for the instruction.
    bool lift_integer(const EeInsn& insn);
    bool lift_memory_system(const EeInsn& insn);
    bool lift_mmi(const EeInsn& insn);
    bool lift_fpu(const EeInsn& insn);
    bool lift_vu(const EeInsn& insn);

    // The immediate of an instruction, with its code-variant alternative when it has one.
    IrOperand variant_imm(const EeInsn& insn, uint64_t value);

    const FunctionRecord& record_;
    const CodeImage& image_;
    const CodeVariantMap* variants_;
    // A transfer's target inside the function (a block) or another function's
    // entry that the walk stopped at (a tail call); false for neither.
    bool has_target(uint32_t address) const;
    bool is_exit(uint32_t address) const;
    // A label for a branch to address; an exit gets a synthetic label whose
    // tail call push_exit_stubs writes after the branch.
    IrLabel target_label(uint32_t address);
    void push_goto(uint32_t address, const EeInsn& insn);
    void push_exit_stubs(const EeInsn& insn);

    std::set<uint32_t> block_starts_;
    std::set<uint32_t> tail_targets_;
    std::vector<std::pair<IrLabel, uint32_t>> exit_stubs_;
    IrFunction fn_;
};

} // namespace translate_detail
