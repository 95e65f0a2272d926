#include "ee_recompiler/reg_const.h"

#include "ee_recompiler/function_walk.h"

#include <algorithm>
#include <deque>
#include <functional>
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
                break;  // a delay slot runs with the registers as the transfer found them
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

// The in-state of blk, when the states have one.
const RegState* in_state(const InStates& states, const FunctionRecord&, const Block& blk) {
    auto in = states.find(blk.start);
    return in == states.end() ? nullptr : &in->second;
}

const RegState* in_state(const BlockStates& states, const FunctionRecord& record, const Block& blk) {
    const size_t i = static_cast<size_t>(&blk - record.blocks.data());
    return states.ok && states.present[i] ? &states.in[i] : nullptr;
}

// The constant reg holds just after the instruction at address, which
// transfers no control; a write in a delay slot or at a block's end is seen
// as the block leaves it.
template <typename States>
std::optional<uint32_t> value_after(const Builder& builder, const FunctionRecord& record, const States& states,
                                    const EeInsn& insn, uint32_t reg, CallRule rule) {
    const Block* blk = block_holding(record, insn.address);
    if (!blk || (op_info(insn.op).flags & kOpTransfer) || reg >= 32)
        return std::nullopt;
    if (insn.address + 4u < blk->end)
        return reg_value_at(builder, record, states, insn.address + 4u, reg, rule);
    const RegState* in = in_state(states, record, *blk);
    return in ? value_in_block(builder, *blk, *in, blk->end, reg, rule) : std::nullopt;
}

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
        // A likely branch at the end: its delay slot ran on the way to its
        // target only, so each way out gets its own state.
        std::optional<RegState> taken, skipped;
        EeInsn last;
        if (blk.end >= blk.start + 8 && fetch(blk.end - 8, last) &&
            (op_info(last.op).flags & (kOpBranch | kOpLikely | kOpLink)) == (kOpBranch | kOpLikely) &&
            branch_target(last.address, last.word) != blk.end) {
            RegState before = step_block(*this, st.in[i], blk.start, blk.end - 8, rule);
            skipped = before;
            EeInsn slot;
            if (fetch(blk.end - 4, slot)) {
                track_constant(before.data(), slot);
                taken = before;
            }
        }
        for (uint32_t t : blk.successors) {
            const RegState& from = taken && t == branch_target(last.address, last.word) ? *taken
                                   : skipped && t == blk.end                              ? *skipped
                                                                                          : out;
            RegState& to = state_of(t, made);
            bool changed = made;
            if (made) {
                to = from;
            } else {
                for (int r = 0; r < 32; ++r) {
                    RegConst m = meet(to[r], from[r]);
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


namespace {

// What one step does to the tracked place (a register or a stack slot).
enum class Write : uint8_t { None, Def, Unknown };

// How a likely branch that ends a block is left: its delay slot runs only
// on the way to its target.
enum class Slot : uint8_t { Unsure, Taken, Skipped };

// What an instruction (not a transfer) does to the place; what a call does.
struct Tracked {
    std::function<Write(const EeInsn&)> write;
    std::function<bool(const EeInsn&)> call_changes;
};

// The steps of blk before address (the whole block when address is its end)
// in running order: a transfer's delay slot before the transfer. slot_way
// says how a likely branch at the block's end is left. False when the steps
// cannot be told.
bool block_steps(const Builder& b, const Block& blk, uint32_t address, Slot slot_way, const Tracked& place,
                 std::vector<std::pair<EeInsn, Write>>& out) {
    out.clear();
    uint32_t pc = blk.start;
    while (pc != address) {
        if (pc >= blk.end || pc < blk.start)
            return false;
        EeInsn insn;
        if (!b.fetch(pc, insn))
            return false;
        const uint32_t flags = op_info(insn.op).flags;
        if (!(flags & kOpTransfer)) {
            out.emplace_back(insn, place.write(insn));
            pc += 4;
            continue;
        }
        EeInsn slot;
        if (!b.fetch(pc + 4, slot))
            return false;
        if (pc + 4 == address)
            return true;  // the transfer's own effect comes after its slot
        Write w = place.write(slot);
        if (flags & kOpLikely) {
            const bool last = pc + 8 == blk.end && !(flags & kOpLink);
            if (last && slot_way == Slot::Skipped)
                w = Write::None;
            else if (!(last && slot_way == Slot::Taken) && w == Write::Def)
                w = Write::Unknown;
        }
        out.emplace_back(slot, w);
        w = place.write(insn) == Write::None ? Write::None : Write::Unknown;
        if ((flags & kOpLink) && place.call_changes(insn))
            w = Write::Unknown;
        out.emplace_back(insn, w);
        pc += 8;
    }
    return true;
}

// How pred's last transfer is left for succ.
Slot slot_way(const Builder& b, const Block& pred, uint32_t succ) {
    EeInsn end;
    if (pred.end < pred.start + 8 || !b.fetch(pred.end - 8, end))
        return Slot::Unsure;
    const uint32_t flags = op_info(end.op).flags;
    if (!(flags & kOpBranch) || !(flags & kOpLikely) || (flags & kOpLink))
        return Slot::Unsure;
    const uint32_t target = branch_target(end.address, end.word);
    if (target == pred.end)
        return Slot::Unsure;
    if (succ == target)
        return Slot::Taken;
    return succ == pred.end ? Slot::Skipped : Slot::Unsure;
}

// Every write of place that reaches address through record's blocks, by
// address. False when a path from the entry has none or a step cannot be
// told.
bool reaching_writes(const Builder& builder, const FunctionRecord& record, uint32_t address, const Tracked& place,
                     std::vector<EeInsn>& all) {
    all.clear();
    const Block* first = block_holding(record, address);
    if (!first)
        return false;
    std::vector<std::vector<size_t>> preds(record.blocks.size());
    for (size_t i = 0; i < record.blocks.size(); ++i)
        for (uint32_t s : record.blocks[i].successors)
            if (int64_t j = block_index(record, s); j >= 0)
                preds[j].push_back(i);

    std::vector<uint8_t> seen(record.blocks.size(), 0);  // a bit for each way out
    std::vector<std::pair<size_t, Slot>> queue;
    std::vector<std::pair<EeInsn, Write>> steps;
    // The last write in blk before until; false ends the search.
    auto scan = [&](const Block& blk, uint32_t until, Slot way) {
        if (!block_steps(builder, blk, until, way, place, steps))
            return false;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            if (it->second == Write::Unknown)
                return false;
            if (it->second == Write::Def) {
                const EeInsn& def = it->first;
                add_once(all, def);
                return true;
            }
        }
        if (blk.start == record.entry)
            return false;  // the caller's value reaches here
        const size_t i = static_cast<size_t>(&blk - record.blocks.data());
        for (size_t p : preds[i]) {
            const Slot w = slot_way(builder, record.blocks[p], blk.start);
            const uint8_t bit = static_cast<uint8_t>(1u << static_cast<unsigned>(w));
            if (!(seen[p] & bit)) {
                seen[p] |= bit;
                queue.emplace_back(p, w);
            }
        }
        return true;
    };
    if (!scan(*first, address, Slot::Unsure))
        return false;
    while (!queue.empty()) {
        const auto [i, way] = queue.back();
        queue.pop_back();
        if (!scan(record.blocks[i], record.blocks[i].end, way))
            return false;
    }
    sort_by_address(all);
    return !all.empty();
}

// The bytes a store to off(base) may write: [first, last).
std::pair<int64_t, int64_t> store_bytes(const EeInsn& insn) {
    const int64_t off = field_simm16(insn.word);
    switch (insn.op) {
    case op_sb: return {off, off + 1};
    case op_sh: return {off, off + 2};
    case op_sw:
    case op_swc1: return {off, off + 4};
    case op_swl: return {off - 3, off + 1};
    case op_swr: return {off, off + 4};
    case op_sd: return {off, off + 8};
    case op_sdl: return {off - 7, off + 1};
    case op_sdr: return {off, off + 8};
    case op_sq:
    case op_sqc2: return {off & ~int64_t{15}, (off & ~int64_t{15}) + 16};
    default: return {(off & ~int64_t{15}) - 16, (off & ~int64_t{15}) + 32};  // anything else: wide
    }
}

// $sp across record's blocks is only moved by one addiu that makes the frame
// (and ones that drop it) and only read as the base of loads and stores: so
// the frame's slots are reached through $sp alone.
bool frame_kept(const Builder& builder, const FunctionRecord& record) {
    int frames = 0;
    std::set<uint32_t> done;
    for (const Block& blk : record.blocks) {
        for (uint32_t a = blk.start; a >= blk.start && a < blk.end; a += 4) {
            if (!done.insert(a).second)
                continue;
            EeInsn insn;
            if (!builder.fetch(a, insn))
                return false;
            const uint32_t flags = op_info(insn.op).flags, w = insn.word;
            if (flags & (kOpJump | kOpCop1 | kOpCop2))
                continue;  // their other fields are not general registers
            // The register fields of the instruction's format: rd only in the
            // register forms, rt not in REGIMM's and rs not in COP0's.
            const uint32_t major = w >> 26;
            const bool reg_form = major == 0 || major == 0x1c;
            const bool uses_sp = (major != 0x10 && field_rs(w) == 29) || (major != 1 && field_rt(w) == 29) ||
                                 (reg_form && field_rd(w) == 29);
            if (!uses_sp)
                continue;
            if (insn.op == op_addiu && field_rs(w) == 29 && field_rt(w) == 29) {
                if (field_simm16(w) < 0 && ++frames > 1)
                    return false;
                continue;
            }
            if ((flags & (kOpLoad | kOpStore)) && field_rs(w) == 29 && field_rt(w) != 29 && dest_gpr(insn) != 29)
                continue;
            return false;  // $sp copied, compared or moved some other way
        }
    }
    return true;
}

// The most reloads one search follows back to their stores.
constexpr size_t kMaxReloads = 64;

// The writes of reg that reach address, by address. With follow, a reload
// from a stack slot stands for the writes of the values its stores stored,
// followed through their own reloads in turn (a value spilled round one call
// after another, to one slot or several); a reload met again round a loop
// brings nothing new, and one whose stores cannot all be told stands for
// itself. False when a path cannot be told.
bool write_origins(const Builder& builder, const FunctionRecord& record, uint32_t address, uint32_t reg,
                   CallRule rule, bool follow, std::vector<EeInsn>& out) {
    out.clear();
    auto direct = [&](uint32_t at, uint32_t r, std::vector<EeInsn>& defs) {
        defs.clear();
        if (r == 0 || r >= 32)
            return false;
        Tracked place{[r](const EeInsn& insn) {
                          return dest_gpr(insn) == static_cast<int32_t>(r) ? Write::Def : Write::None;
                      },
                      [r, rule](const EeInsn&) { return rule == CallRule::ForgetAll || r == 2 || r == 3 || r == 31; }};
        return reaching_writes(builder, record, at, place, defs);
    };
    std::vector<EeInsn> pending, defs, from;
    if (!direct(address, reg, pending))
        return false;
    std::set<uint32_t> expanded;
    while (!pending.empty()) {
        const EeInsn def = pending.back();
        pending.pop_back();
        const bool reload = follow && def.op == op_lw && field_rs(def.word) == 29;
        if (reload && !expanded.insert(def.address).second)
            continue;
        if (expanded.size() > kMaxReloads)
            return false;
        bool told = reload;
        from.clear();
        if (reload) {
            const std::vector<EeInsn> stores = slot_stores(builder, record, def);
            told = !stores.empty();
            for (const EeInsn& store : stores) {
                if (!direct(store.address, field_rt(store.word), defs)) {
                    told = false;
                    break;
                }
                from.insert(from.end(), defs.begin(), defs.end());
            }
        }
        if (told)
            pending.insert(pending.end(), from.begin(), from.end());
        else
            add_once(out, def);
    }
    sort_by_address(out);
    return !out.empty();
}

std::optional<EeInsn> one_origin(const Builder& builder, const FunctionRecord& record, uint32_t address,
                                 uint32_t reg, CallRule rule, bool follow) {
    std::vector<EeInsn> all;
    if (!write_origins(builder, record, address, reg, rule, follow, all) || all.size() != 1)
        return std::nullopt;
    return all.front();
}

template <typename States>
std::optional<uint32_t> slot_constant_in(const Builder& builder, const FunctionRecord& record, const States& states,
                                         uint32_t address, uint32_t reg) {
    // Each write that reaches address must give the same constant: a reload
    // the one its slot's stores wrote, any other write the one it made (the
    // paths that spill round a call and the ones that skip it).
    std::vector<EeInsn> writes;
    if (!write_origins(builder, record, address, reg, CallRule::KeepRegisters, false, writes))
        return std::nullopt;
    std::optional<uint32_t> value;
    bool reloaded = false;
    auto agree = [&value](std::optional<uint32_t> v) {
        if (!v || (value && *v != *value))
            return false;
        value = v;
        return true;
    };
    for (const EeInsn& w : writes) {
        if (w.op == op_lw && field_rs(w.word) == 29) {
            reloaded = true;
            const std::vector<EeInsn> stores = slot_stores(builder, record, w);
            if (stores.empty())
                return std::nullopt;
            for (const EeInsn& store : stores)
                if (!agree(reg_value_at(builder, record, states, store.address, field_rt(store.word),
                                        CallRule::KeepRegisters)))
                    return std::nullopt;
            continue;
        }
        if (!agree(value_after(builder, record, states, w, reg, CallRule::KeepRegisters)))
            return std::nullopt;
    }
    if (!reloaded)
        return std::nullopt;
    return value;
}

} // namespace

void add_once(std::vector<EeInsn>& list, const EeInsn& insn) {
    if (std::none_of(list.begin(), list.end(), [&](const EeInsn& x) { return x.address == insn.address; }))
        list.push_back(insn);
}

void sort_by_address(std::vector<EeInsn>& list) {
    std::sort(list.begin(), list.end(), [](const EeInsn& x, const EeInsn& y) { return x.address < y.address; });
}

std::optional<EeInsn> reaching_def(const Builder& builder, const FunctionRecord& record, uint32_t address,
                                   uint32_t reg, CallRule rule) {
    return one_origin(builder, record, address, reg, rule, true);
}

std::vector<EeInsn> reaching_defs(const Builder& builder, const FunctionRecord& record, uint32_t address,
                                  uint32_t reg, CallRule rule) {
    std::vector<EeInsn> all;
    if (!write_origins(builder, record, address, reg, rule, true, all))
        all.clear();
    return all;
}

std::vector<EeInsn> slot_stores(const Builder& builder, const FunctionRecord& record, const EeInsn& load) {
    if (load.op != op_lw || field_rs(load.word) != 29)
        return {};
    const int64_t first = field_simm16(load.word), last = first + 4;
    if (first < 0 || first % 4 != 0 || !frame_kept(builder, record))
        return {};
    // A callee may write its caller's argument save area.
    Tracked place{[first, last](const EeInsn& insn) {
                      if (!(op_info(insn.op).flags & kOpStore) || field_rs(insn.word) != 29)
                          return Write::None;
                      auto [lo, hi] = store_bytes(insn);
                      if (hi <= first || last <= lo)
                          return Write::None;
                      return insn.op == op_sw && field_simm16(insn.word) == first ? Write::Def : Write::Unknown;
                  },
                  [first](const EeInsn&) { return first < 16; }};
    std::vector<EeInsn> all;
    if (!reaching_writes(builder, record, load.address, place, all))
        all.clear();
    return all;
}

std::optional<EeInsn> slot_store(const Builder& builder, const FunctionRecord& record, const EeInsn& load) {
    auto all = slot_stores(builder, record, load);
    if (all.size() != 1)
        return std::nullopt;
    return all.front();
}

std::optional<uint32_t> slot_constant(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                      uint32_t address, uint32_t reg) {
    return slot_constant_in(builder, record, states, address, reg);
}

std::optional<uint32_t> slot_constant(const Builder& builder, const FunctionRecord& record,
                                      const BlockStates& states, uint32_t address, uint32_t reg) {
    return slot_constant_in(builder, record, states, address, reg);
}
