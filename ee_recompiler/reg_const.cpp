#include "ee_recompiler/reg_const.h"

#include "ee_recompiler/function_walk.h"

#include <algorithm>
#include <deque>
#include <set>

RegState entry_state() {
    RegState s;
    s.fill(RegConst{kRegUnknown, 0});
    s[0] = RegConst{kRegConstant, 0};
    return s;
}

RegConst meet(RegConst x, RegConst y) {
    if (x.kind == kRegUndefined)
        return y;
    if (y.kind == kRegUndefined)
        return x;
    if (x.kind == kRegConstant && y.kind == kRegConstant && x.value == y.value)
        return x;
    return RegConst{kRegUnknown, 0};
}

namespace {

bool same(RegConst a, RegConst b) { return a.kind == b.kind && a.value == b.value; }

// Applies a control transfer at insn to s. Its delay slot runs first; after a
// likely branch it ran on one path only, so both paths meet. The transfer's
// own effect (a call clobbers everything) comes last.
void apply_transfer(const Builder& b, RegState& s, const EeInsn& insn) {
    EeInsn slot;
    if (b.fetch(insn.address + 4, slot)) {
        RegState c = s;
        track_constant(c.data(), slot);
        if (op_info(insn.op).flags & kOpLikely) {
            for (int r = 0; r < 32; ++r)
                s[r] = meet(s[r], c[r]);
        } else {
            s = c;
        }
    }
    track_constant(s.data(), insn);
}

// Steps s through the instructions from start up to end.
RegState step_block(const Builder& b, RegState s, uint32_t start, uint32_t end) {
    uint32_t pc = start;
    while (pc < end) {
        EeInsn insn;
        if (!b.fetch(pc, insn))
            break;
        if (op_info(insn.op).flags & kOpTransfer) {
            apply_transfer(b, s, insn);
            pc += 8;
        } else {
            track_constant(s.data(), insn);
            pc += 4;
        }
        if (pc < start)  // wrapped past the top of the address space
            break;
    }
    return s;
}

const Block* block_at(const FunctionRecord& record, uint32_t start) {
    auto it = std::lower_bound(record.blocks.begin(), record.blocks.end(), start,
                               [](const Block& blk, uint32_t a) { return blk.start < a; });
    if (it == record.blocks.end() || it->start != start)
        return nullptr;
    return &*it;
}

// The address a class-8 access, addiu, daddiu or ori computes from base c.
std::optional<uint32_t> computed_value(const EeInsn& insn, uint32_t c) {
    switch (insn.op) {
    case op_ori:
        return c | field_imm16(insn.word);
    case op_addiu:
    case op_daddiu:
        return c + static_cast<uint32_t>(field_simm16(insn.word));
    default:
        if (op_info(insn.op).format == 8)
            return c + static_cast<uint32_t>(field_simm16(insn.word));
        return std::nullopt;
    }
}

} // namespace

std::optional<uint32_t> reg_value_at(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                     uint32_t address, uint32_t reg) {
    if (reg >= 32)
        return std::nullopt;
    const Block* blk = nullptr;
    for (const Block& b : record.blocks) {
        if (b.start <= address && address < b.end) {
            blk = &b;
            break;
        }
    }
    if (!blk)
        return std::nullopt;
    auto in = states.find(blk->start);
    if (in == states.end())
        return std::nullopt;
    RegState s = in->second;
    uint32_t pc = blk->start;
    while (pc != address) {
        if (pc >= blk->end || pc < blk->start)
            return std::nullopt;
        EeInsn insn;
        if (!builder.fetch(pc, insn))
            return std::nullopt;
        if (op_info(insn.op).flags & kOpTransfer) {
            if (pc + 4 == address)
                return std::nullopt;  // inside a delay slot the state is not one value
            apply_transfer(builder, s, insn);
            pc += 8;
        } else {
            track_constant(s.data(), insn);
            pc += 4;
        }
    }
    if (s[reg].kind != kRegConstant)
        return std::nullopt;
    return s[reg].value;
}

InStates Builder::propagate_constants(const FunctionRecord& record) const {
    InStates states;
    states[record.entry] = entry_state();
    std::deque<uint32_t> queue{record.entry};
    uint64_t budget = (static_cast<uint64_t>(record.blocks.size()) + 1) * 2048;
    while (!queue.empty()) {
        if (budget == 0)
            return {};
        --budget;
        uint32_t at = queue.front();
        queue.pop_front();
        const Block* blk = block_at(record, at);
        if (!blk)
            continue;
        RegState out = step_block(*this, states[at], blk->start, blk->end);
        for (uint32_t t : blk->successors) {
            auto it = states.find(t);
            bool changed = false;
            if (it == states.end()) {
                states.emplace(t, out);
                changed = true;
            } else {
                for (int r = 0; r < 32; ++r) {
                    RegConst m = meet(it->second[r], out[r]);
                    if (!same(m, it->second[r])) {
                        it->second[r] = m;
                        changed = true;
                    }
                }
            }
            if (changed)
                queue.push_back(t);
        }
    }
    return states;
}

void Builder::collect_code_pointers(FunctionRecord& record) const {
    std::set<uint32_t> found;
    auto keep = [&](uint32_t v) {
        if (in_image(v))
            found.insert(v);
    };

    // A lui and the instructions after it that add a low half to its register.
    for (const Block& blk : record.blocks) {
        for (uint64_t a = blk.start; a + 4 <= blk.end; a += 4) {
            EeInsn lui;
            if (!fetch(static_cast<uint32_t>(a), lui) || lui.op != op_lui)
                continue;
            uint32_t rt = field_rt(lui.word);
            uint32_t hi = lui.word << 16;
            for (uint64_t p = a + 4; p < blk.end && p < a + 36; p += 4) {
                EeInsn insn;
                if (!fetch(static_cast<uint32_t>(p), insn) || insn.op == op_word)
                    break;
                if (field_rs(insn.word) == rt) {
                    if (auto v = computed_value(insn, hi))
                        keep(*v);
                }
                if (dest_gpr(insn) == static_cast<int32_t>(rt))
                    break;
                if (op_info(insn.op).flags & kOpTransfer)
                    break;
            }
        }
    }

    // Values built from registers that hold propagated constants.
    InStates states = propagate_constants(record);
    auto check = [&](const RegState& s, const EeInsn& insn) {
        const RegConst& base = s[field_rs(insn.word)];
        if (insn.op != op_word && base.kind == kRegConstant) {
            if (auto v = computed_value(insn, base.value))
                keep(*v);
        }
    };
    for (const Block& blk : record.blocks) {
        auto in = states.find(blk.start);
        RegState s = in != states.end() ? in->second : entry_state();
        uint32_t pc = blk.start;
        while (pc < blk.end && pc >= blk.start) {
            EeInsn insn;
            if (!fetch(pc, insn))
                break;
            check(s, insn);
            if (op_info(insn.op).flags & kOpTransfer) {
                EeInsn slot;
                if (fetch(pc + 4, slot))
                    check(s, slot);
                apply_transfer(*this, s, insn);
                pc += 8;
            } else {
                track_constant(s.data(), insn);
                pc += 4;
            }
        }
    }
    record.code_pointers.assign(found.begin(), found.end());
}
