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
// own effect (a call clobbers everything, or under KeepRegisters only the
// results and ra) comes last.
void apply_transfer(const Builder& b, RegState& s, const EeInsn& insn, CallRule rule) {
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
    if (rule == CallRule::KeepRegisters && (op_info(insn.op).flags & kOpLink)) {
        for (int r : {2, 3, 31, static_cast<int>(dest_gpr(insn))})
            if (r > 0)
                s[r] = RegConst{kRegUnknown, 0};
        return;
    }
    track_constant(s.data(), insn);
}

// Steps s through the instructions from start up to end.
RegState step_block(const Builder& b, RegState s, uint32_t start, uint32_t end, CallRule rule) {
    uint32_t pc = start;
    while (pc < end) {
        EeInsn insn;
        if (!b.fetch(pc, insn))
            break;
        if (op_info(insn.op).flags & kOpTransfer) {
            apply_transfer(b, s, insn, rule);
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

namespace {

// The first of record's blocks that holds address, or null.
const Block* block_holding(const FunctionRecord& record, uint32_t address) {
    for (const Block& b : record.blocks)
        if (b.start <= address && address < b.end)
            return &b;
    return nullptr;
}

// Steps blk's in-state up to address and reads reg there.
std::optional<uint32_t> value_in_block(const Builder& builder, const Block& blk, RegState s, uint32_t address,
                                       uint32_t reg, CallRule rule) {
    uint32_t pc = blk.start;
    while (pc != address) {
        if (pc >= blk.end || pc < blk.start)
            return std::nullopt;
        EeInsn insn;
        if (!builder.fetch(pc, insn))
            return std::nullopt;
        if (op_info(insn.op).flags & kOpTransfer) {
            if (pc + 4 == address)
                return std::nullopt;  // inside a delay slot the state is not one value
            apply_transfer(builder, s, insn, rule);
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

} // namespace

std::optional<uint32_t> reg_value_at(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                     uint32_t address, uint32_t reg, CallRule rule) {
    if (reg >= 32)
        return std::nullopt;
    const Block* blk = block_holding(record, address);
    if (!blk)
        return std::nullopt;
    auto in = states.find(blk->start);
    if (in == states.end())
        return std::nullopt;
    return value_in_block(builder, *blk, in->second, address, reg, rule);
}

std::optional<uint32_t> reg_value_at(const Builder& builder, const FunctionRecord& record, const BlockStates& states,
                                     uint32_t address, uint32_t reg, CallRule rule) {
    if (reg >= 32 || !states.ok)
        return std::nullopt;
    const Block* blk = block_holding(record, address);
    if (!blk || !states.present[blk - record.blocks.data()])
        return std::nullopt;
    return value_in_block(builder, *blk, states.in[blk - record.blocks.data()], address, reg, rule);
}

namespace {

// Index of the block that starts at address, or -1.
int64_t block_index(const FunctionRecord& record, uint32_t start) {
    const Block* b = block_at(record, start);
    return b ? b - record.blocks.data() : -1;
}

} // namespace

BlockStates Builder::propagate_by_block(const FunctionRecord& record, CallRule rule) const {
    BlockStates st;
    const size_t n = record.blocks.size();
    st.in.resize(n);
    st.present.assign(n, 0);
    // In-state of an address, made when it is first reached.
    auto state_of = [&](uint32_t at, bool& made) -> RegState& {
        int64_t i = block_index(record, at);
        made = false;
        if (i >= 0) {
            made = !st.present[i];
            st.present[i] = 1;
            return st.in[i];
        }
        auto [it, inserted] = st.outside.try_emplace(at);
        made = inserted;
        return it->second;
    };
    bool made = false;
    state_of(record.entry, made) = entry_state();
    std::deque<uint32_t> queue{record.entry};
    uint64_t budget = (static_cast<uint64_t>(n) + 1) * 2048;
    while (!queue.empty()) {
        if (budget == 0) {
            st.ok = false;
            return st;
        }
        --budget;
        uint32_t at = queue.front();
        queue.pop_front();
        int64_t i = block_index(record, at);
        if (i < 0)
            continue;
        const Block& blk = record.blocks[i];
        RegState out = step_block(*this, st.in[i], blk.start, blk.end, rule);
        for (uint32_t t : blk.successors) {
            RegState& to = state_of(t, made);
            bool changed = made;
            if (made) {
                to = out;
            } else {
                for (int r = 0; r < 32; ++r) {
                    RegConst m = meet(to[r], out[r]);
                    if (!same(m, to[r])) {
                        to[r] = m;
                        changed = true;
                    }
                }
            }
            if (changed)
                queue.push_back(t);
        }
    }
    return st;
}

InStates Builder::propagate_constants(const FunctionRecord& record, CallRule rule) const {
    BlockStates st = propagate_by_block(record, rule);
    if (!st.ok)
        return {};
    InStates states(st.outside.begin(), st.outside.end());
    for (size_t i = 0; i < record.blocks.size(); ++i)
        if (st.present[i])
            states.emplace(record.blocks[i].start, st.in[i]);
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
    BlockStates states = propagate_by_block(record);
    auto check = [&](const RegState& s, const EeInsn& insn) {
        const RegConst& base = s[field_rs(insn.word)];
        if (insn.op != op_word && base.kind == kRegConstant) {
            if (auto v = computed_value(insn, base.value))
                keep(*v);
        }
    };
    for (size_t i = 0; i < record.blocks.size(); ++i) {
        const Block& blk = record.blocks[i];
        RegState s = states.ok && states.present[i] ? states.in[i] : entry_state();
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
                apply_transfer(*this, s, insn, CallRule::ForgetAll);
                pc += 8;
            } else {
                track_constant(s.data(), insn);
                pc += 4;
            }
        }
    }
    record.code_pointers.assign(found.begin(), found.end());
}
