#include "ee_recompiler/jump_tables.h"

#include "ee_recompiler/function_walk.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace {

constexpr int kSearchWords = 12;
constexpr int kBoundWords = 24;
constexpr int kMultiplyWords = 64;
constexpr size_t kMaxCopies = 64;
constexpr uint32_t kMaxEntries = 1024;

// lui gives its immediate; addiu, ori and daddiu combine v with theirs.
uint32_t combine(const EeInsn& def, uint32_t v) {
    if (def.op == op_ori)
        return v | field_imm16(def.word);
    return v + static_cast<uint32_t>(field_simm16(def.word));
}

bool adds_low_half(uint16_t op) { return op == op_addiu || op == op_ori || op == op_daddiu; }

// A branch the encoding makes unconditional (b is beq $0, $0): what follows
// its delay slot is reached from elsewhere.
bool unconditional(const EeInsn& insn) {
    const uint32_t rs = field_rs(insn.word), rt = field_rt(insn.word);
    if (insn.op == op_beq || insn.op == op_beql)
        return rs == rt;
    return (insn.op == op_bgez || insn.op == op_bgezl || insn.op == op_blez || insn.op == op_blezl) && rs == 0;
}

// The bound of the index that the sll at shift scales, when the check tests a
// register computed the same way from the same value rather than the index
// register itself. gcc 12 masks the index twice at -O1 (andi for the check,
// andi again for the scaling), and at -O2 puts an unrelated write of the index
// register in the delay slot of the branch-likely that leaves for the default
// case. A forward pass over the words before the sll numbers the values the
// registers hold: immediate operations and register copies of equal values
// give equal numbers; any other write, a call, a jump and every branch target
// inside the words (a join) give fresh ones. A branch-likely's delay slot runs
// only when taken, so it is skipped when the branch leaves the way to the jr,
// and counts as an unknown write when it may not.
std::optional<uint32_t> bound_by_value(const Builder& builder, uint32_t shift, uint32_t unscaled, uint32_t site) {
    std::vector<EeInsn> words;
    for (int k = kBoundWords; k >= 1; --k) {
        EeInsn insn;
        if (!builder.fetch(shift - 4u * k, insn) || insn.op == op_word)
            words.clear();
        else
            words.push_back(insn);
    }
    if (words.empty())
        return std::nullopt;
    const uint32_t first = words.front().address;
    std::set<uint32_t> joins;
    for (const EeInsn& insn : words) {
        const uint32_t flags = op_info(insn.op).flags;
        if (!(flags & (kOpBranch | kOpJump)) || (flags & kOpLink))
            continue;
        uint32_t t = flags & kOpBranch ? branch_target(insn.address, insn.word) : jump_target(insn.address, insn.word);
        if (t > first && t <= shift)
            joins.insert(t);
    }
    if (joins.count(shift))
        return std::nullopt;

    int next = 1;  // 0 is $zero's value
    int value[32];
    auto fresh_all = [&] {
        for (int r = 1; r < 32; ++r)
            value[r] = next++;
        value[0] = 0;
    };
    fresh_all();
    std::map<std::tuple<uint16_t, int, uint32_t>, int> numbered;
    auto number = [&](uint16_t op, int operand, uint32_t imm) {
        auto [it, added] = numbered.emplace(std::make_tuple(op, operand, imm), next);
        if (added)
            ++next;
        return it->second;
    };
    std::vector<std::pair<int, uint32_t>> checks;  // (value tested, bound)
    bool skip_slot = false, reset_after_slot = false;
    for (const EeInsn& insn : words) {
        if (joins.count(insn.address))
            fresh_all();
        const uint32_t w = insn.word, flags = op_info(insn.op).flags;
        const bool in_slot = skip_slot || reset_after_slot;
        if (skip_slot) {
            skip_slot = false;
            continue;
        }
        const int32_t d = dest_gpr(insn);
        int v = -1;
        switch (insn.op) {
        case op_sltiu:
            checks.emplace_back(value[field_rs(w)], field_imm16(w));
            break;
        case op_addiu:
        case op_daddiu:
        case op_andi:
        case op_ori:
        case op_xori:
            v = number(insn.op, value[field_rs(w)], field_imm16(w));
            break;
        case op_lui:
            v = number(insn.op, 0, field_imm16(w));
            break;
        case op_sll:
        case op_srl:
        case op_sra:
            v = number(insn.op, value[field_rt(w)], field_sa(w));
            break;
        case op_or:
        case op_daddu:
            if (field_rt(w) == 0)
                v = value[field_rs(w)];
            else if (field_rs(w) == 0)
                v = value[field_rt(w)];
            break;
        default:
            break;
        }
        if (d > 0)
            value[d] = v >= 0 ? v : next++;
        if (in_slot) {
            reset_after_slot = false;
            fresh_all();
        }
        if (flags & kOpTransfer) {
            const bool leaves = (flags & kOpBranch) && (flags & kOpLikely) && !(flags & kOpLink) &&
                                !(branch_target(insn.address, w) > insn.address &&
                                  branch_target(insn.address, w) <= site);
            if (leaves)
                skip_slot = true;
            else if ((flags & (kOpLink | kOpJump | kOpJumpReg | kOpLikely)) || unconditional(insn))
                reset_after_slot = true;
        }
    }
    if (skip_slot || reset_after_slot)
        return std::nullopt;  // the sll sits in a delay slot that this pass does not model
    for (auto it = checks.rbegin(); it != checks.rend(); ++it)
        if (it->first == value[unscaled])
            return it->second;
    return std::nullopt;
}

// An address a jump may go to: word-aligned, readable, an instruction.
bool code_at(const Builder& builder, uint32_t address) {
    EeInsn insn;
    return address % 4 == 0 && builder.fetch(address, insn) && insn.op != op_word;
}

// An address that a goto inside record may go to: code after its entry that
// is no known function's entry (a pointer to a function is a tail call
// through a register).
bool label_at(const Builder& builder, const FunctionRecord& record, uint32_t address) {
    return code_at(builder, address) && address > record.entry && !builder.known(address);
}

// The word at address when it is an instruction that does not transfer control.
bool plain_insn(const Builder& builder, uint32_t address, EeInsn& out) {
    return builder.fetch(address, out) && out.op != op_word && !(op_info(out.op).flags & kOpTransfer);
}

// The word before address is a branch or jump.
bool in_delay_slot(const Builder& builder, uint32_t address) {
    EeInsn insn;
    return builder.fetch(address - 4u, insn) && insn.op != op_word && (op_info(insn.op).flags & kOpTransfer);
}

// The bound of a sltiu that tests reg's value as written at address, in the
// words that follow it up to the next transfer.
std::optional<uint32_t> test_after(const Builder& builder, uint32_t address, uint32_t reg) {
    EeInsn insn;
    for (int k = 1; reg != 0 && k <= kSearchWords; ++k) {
        if (!plain_insn(builder, address + 4u * k, insn))
            break;
        if (insn.op == op_sltiu && field_rs(insn.word) == reg)
            return field_imm16(insn.word);
        if (dest_gpr(insn) == static_cast<int32_t>(reg))
            break;
    }
    return std::nullopt;
}

// The source of a register copy (or, addu or daddu with $zero), or 0.
uint32_t copy_source(const EeInsn& insn) {
    if (insn.op != op_or && insn.op != op_addu && insn.op != op_daddu)
        return 0;
    if (field_rt(insn.word) == 0)
        return field_rs(insn.word);
    return field_rs(insn.word) == 0 ? field_rt(insn.word) : 0;
}

// The value of reg before address as a multiple of a quotient q: gcc's
// remainder x - q * n makes q * n from q with shifts, adds and subtracts.
// The first srl or mfhi met going back is q.
std::optional<int64_t> times_quotient(const Builder& builder, uint32_t address, uint32_t reg, int64_t q, int depth) {
    if (depth <= 0)
        return std::nullopt;
    if (reg == 0)
        return 0;
    auto d = builder.find_def(address, reg, true);
    if (!d)
        return std::nullopt;
    const uint32_t w = d->word;
    auto of = [&](uint32_t r) { return times_quotient(builder, d->address, r, q, depth - 1); };
    switch (d->op) {
    case op_srl:
    case op_mfhi:
        return q;
    case op_sll: {
        auto v = of(field_rt(w));
        return v ? std::optional<int64_t>(*v * (int64_t{1} << field_sa(w))) : std::nullopt;
    }
    case op_addu:
    case op_subu:
    case op_or: {
        if (d->op == op_or && field_rs(w) != 0 && field_rt(w) != 0)
            return std::nullopt;
        auto x = of(field_rs(w)), y = of(field_rt(w));
        if (!x || !y)
            return std::nullopt;
        return d->op == op_subu ? *x - *y : *x + *y;
    }
    default:
        return std::nullopt;
    }
}

// The instructions that write HI.
bool writes_hi(uint16_t op) {
    static const std::set<std::string_view> names = {
        "mult",   "multu",   "div",    "divu",   "mthi",   "madd",   "maddu",  "pmthi", "pmthl",
        "pmaddw", "pmadduw", "pmsubw", "pmultw", "pmultuw", "pdivw", "pdivuw", "pdivbw", "pmaddh",
        "pmsubh", "phmadh",  "phmsbh", "pmulth"};
    return names.count(op_info(op).mnemonic) != 0;
}

// The bound n of r = x % n as gcc computes it for an unsigned x: subu r, x, y
// with y = q * n and q from a multu of x whose x is not written in between.
std::optional<uint32_t> remainder_bound(const Builder& builder, const EeInsn& sub) {
    if (sub.op != op_subu)
        return std::nullopt;
    uint32_t x = field_rs(sub.word);
    const uint32_t y = field_rt(sub.word);
    auto one = times_quotient(builder, sub.address, y, 1, 12), two = times_quotient(builder, sub.address, y, 2, 12);
    if (!one || !two || *one < 2 || *two != 2 * *one || *one > kMaxEntries)
        return std::nullopt;
    // gcc may schedule the multu well before the remainder: another write
    // of HI between it and the mfhi that reads the product ends the search.
    bool read = false;
    for (int k = 1; k <= kMultiplyWords; ++k) {
        EeInsn insn;
        if (!plain_insn(builder, sub.address - 4u * k, insn))
            return std::nullopt;
        if (read && insn.op == op_multu && field_rs(insn.word) == x)
            return static_cast<uint32_t>(*one);
        // x may be a copy of the register the multu read.
        if (dest_gpr(insn) == static_cast<int32_t>(x) && copy_source(insn) != 0)
            x = copy_source(insn);
        else if (dest_gpr(insn) == static_cast<int32_t>(x) || (read && writes_hi(insn.op)))
            return std::nullopt;
        read = read || insn.op == op_mfhi;
    }
    return std::nullopt;
}

// The write of reg just before address, or the one that defs says reaches it.
std::optional<EeInsn> def_before(const Builder& builder, const DefProvider* defs, uint32_t address, uint32_t reg) {
    auto d = builder.find_def(address, reg, false);
    if (!d && defs)
        d = (*defs)(address, reg);
    return d;
}

// The bound n of mfhi after divu x, n with n a small constant (gcc at -Os):
// nothing else writes HI in between.
std::optional<uint32_t> divide_bound(const Builder& builder, const EeInsn& mfhi, const DefProvider* defs) {
    if (mfhi.op != op_mfhi)
        return std::nullopt;
    for (int k = 1; k <= kBoundWords; ++k) {
        EeInsn insn;
        if (!plain_insn(builder, mfhi.address - 4u * k, insn))
            return std::nullopt;
        switch (insn.op) {
        case op_divu: {
            // The divisor may be set on the way in (a branch's delay slot).
            auto n = def_before(builder, defs, insn.address, field_rt(insn.word));
            if (!n)
                n = builder.find_def(insn.address, field_rt(insn.word), true);
            if (!n || (n->op != op_addiu && n->op != op_ori) || field_rs(n->word) != 0)
                return std::nullopt;
            const uint32_t v = field_imm16(n->word);
            if (v < 2 || v > kMaxEntries)
                return std::nullopt;
            return v;
        }
        case op_div:
        case op_mult:
        case op_multu:
        case op_mthi:
        case op_madd:
        case op_maddu:
            return std::nullopt;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<EeInsn> Builder::find_def(uint32_t address, uint32_t reg, bool lenient) const {
    for (int k = 1; k <= kSearchWords; ++k) {
        EeInsn insn;
        if (!fetch(address - 4u * k, insn) || insn.op == op_word)
            return std::nullopt;
        uint32_t flags = op_info(insn.op).flags;
        if (flags & kOpTransfer) {
            if (lenient && (flags & kOpBranch) && !(flags & kOpLink))
                continue;
            return std::nullopt;
        }
        if (dest_gpr(insn) == static_cast<int32_t>(reg))
            return insn;
    }
    return std::nullopt;
}

std::optional<uint32_t> Builder::resolve_constant(uint32_t address, uint32_t reg, int32_t depth) const {
    if (depth == -1)
        return std::nullopt;
    auto d = find_def(address, reg, true);
    if (!d)
        return std::nullopt;
    if (d->op == op_lui)
        return d->word << 16;
    if (adds_low_half(d->op)) {
        auto v = resolve_constant(d->address, field_rs(d->word), depth - 1);
        if (!v)
            return std::nullopt;
        return combine(*d, *v);
    }
    return std::nullopt;
}

RegValueProvider local_reg_value(const Builder& builder, uint32_t site, std::vector<TableAssumption>& out) {
    return [&builder, site, &out](uint32_t address, uint32_t reg) -> std::optional<uint32_t> {
        auto d = builder.find_def(address, reg, true);
        if (!d)
            return std::nullopt;
        std::optional<uint32_t> v;
        if (d->op == op_lui) {
            v = d->word << 16;
        } else if (adds_low_half(d->op)) {
            if (auto base = builder.resolve_constant(d->address, field_rs(d->word), 1))
                v = combine(*d, *base);
        }
        if (v)
            out.push_back({site, address, reg, *v, false});
        return v;
    };
}

RegValueProvider flow_reg_value(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                uint32_t site, std::vector<TableAssumption>& out) {
    return [&builder, &record, &states, site, &out](uint32_t address, uint32_t reg) -> std::optional<uint32_t> {
        if (reg >= 32)
            return std::nullopt;
        auto v = reg_value_at(builder, record, states, address, reg, CallRule::KeepRegisters);
        bool via_slot = false;
        if (!v) {
            v = slot_constant(builder, record, states, address, reg);
            via_slot = v.has_value();
        }
        if (v)
            out.push_back({site, address, reg, *v, true, false, via_slot});
        return v;
    };
}

DefProvider flow_reg_def(const Builder& builder, const FunctionRecord& record, uint32_t site,
                         std::vector<TableAssumption>& out) {
    return [&builder, &record, site, &out](uint32_t address, uint32_t reg) -> std::optional<EeInsn> {
        auto d = reaching_def(builder, record, address, reg, CallRule::KeepRegisters);
        if (d)
            out.push_back({site, address, reg, d->address, true, true});
        return d;
    };
}

std::optional<JumpTable> resolve_jump_table(const Builder& builder, uint32_t site, const RegValueProvider& provider,
                                            bool need_bound, std::vector<uint32_t>& targets) {
    targets.clear();
    EeInsn jr;
    if (!builder.fetch(site, jr))
        return std::nullopt;

    // jr tgt <- lw tgt, lo(sum) <- addu sum, base, index; a load further
    // back is resolve_shared_jump's.
    auto load = builder.find_def(site, field_rs(jr.word), false);
    if (!load || load->op != op_lw)
        return std::nullopt;
    return table_of_load(builder, site, *load, provider, need_bound, targets);
}

std::optional<JumpTable> table_of_load(const Builder& builder, uint32_t site, const EeInsn& load,
                                       const RegValueProvider& provider, bool need_bound,
                                       std::vector<uint32_t>& targets, const DefProvider* defs) {
    targets.clear();
    // gcc may copy the entry's address to another register before a loop,
    // or spill it to a stack slot and reload it in the loop.
    uint32_t at = load.address, reg = field_rs(load.word);
    auto sum = def_before(builder, defs, at, reg);
    for (int k = 0; k < 4 && sum; ++k) {
        if (const uint32_t from = copy_source(*sum)) {
            at = sum->address;
            reg = from;
            sum = def_before(builder, defs, at, reg);
        } else if (defs && sum->op == op_lw && field_rs(sum->word) == 29) {
            sum = (*defs)(at, reg);
            if (sum && sum->op == op_lw && field_rs(sum->word) == 29)
                break;
        } else {
            break;
        }
    }
    if (!sum || (sum->op != op_addu && sum->op != op_daddu))
        return std::nullopt;

    uint32_t base_value = 0, index = 0;
    bool have_base = false;
    const uint32_t orders[2][2] = {{field_rs(sum->word), field_rt(sum->word)},
                                   {field_rt(sum->word), field_rs(sum->word)}};
    for (const auto& order : orders) {
        if (auto b = provider(sum->address, order[0])) {
            base_value = *b;
            index = order[1];
            have_base = true;
            break;
        }
    }
    if (!have_base)
        return std::nullopt;

    // The index is scaled by sll 2; its unscaled register is bounded by sltiu.
    bool scaled = false;
    uint32_t bound = 0;
    auto shift = builder.find_def(sum->address, index, true);
    if (!shift && defs)
        shift = (*defs)(sum->address, index);  // scheduled further back
    if (shift && shift->op == op_sll && field_sa(shift->word) == 2) {
        scaled = true;
        uint32_t unscaled = field_rt(shift->word);
        for (int k = 1; k <= kSearchWords; ++k) {
            EeInsn insn;
            if (!builder.fetch(shift->address - 4u * k, insn) || insn.op == op_word)
                break;
            if (insn.op == op_sltiu && field_rs(insn.word) == unscaled) {
                bound = field_imm16(insn.word);
                break;
            }
            if (dest_gpr(insn) == static_cast<int32_t>(unscaled))
                break;
        }
        if (bound == 0)
            bound = bound_by_value(builder, shift->address, unscaled, site).value_or(0);
        // gcc may test the same value just after scaling it, the test's result
        // kept for a later branch (a switch on a value a loop does not change).
        if (bound == 0)
            bound = test_after(builder, shift->address, unscaled).value_or(0);
        // No test at all where a mask or a remainder already bounds the index.
        if (bound == 0) {
            auto def = builder.find_def(shift->address, unscaled, true);
            if (def && def->op == op_andi)
                bound = field_imm16(def->word) + 1u;
            else if (def)
                bound = remainder_bound(builder, *def).value_or(divide_bound(builder, *def, defs).value_or(0));
        }
        // The index scaled before a loop and tested in it, just before the
        // load: the test must see the value the scaling saw.
        if (bound == 0 && defs && shift->address < load.address) {
            auto at_shift = (*defs)(shift->address, unscaled);
            for (int k = 1; at_shift && k <= kSearchWords; ++k) {
                EeInsn insn;
                if (!builder.fetch(load.address - 4u * k, insn) || insn.op == op_word)
                    break;
                const uint32_t flags = op_info(insn.op).flags;
                if ((flags & kOpTransfer) && ((flags & (kOpLink | kOpJump | kOpJumpReg)) || unconditional(insn)))
                    break;
                // The test may read the value from another register, or
                // reload it from its stack slot into the same one.
                if (insn.op == op_sltiu) {
                    auto at_test = (*defs)(insn.address, field_rs(insn.word));
                    if (at_test && at_test->address == at_shift->address) {
                        bound = field_imm16(insn.word);
                        break;
                    }
                }
            }
        }
    }
    // The index written in another block than the one that scales it, or
    // reloaded from a stack slot, and gcc's test of it spilled to another one
    // (a switch inside a loop at -O2): the test right after the write whose
    // value reaches the scaling.
    if (scaled && bound == 0 && defs) {
        auto local = builder.find_def(shift->address, field_rt(shift->word), true);
        auto origin = (*defs)(shift->address, field_rt(shift->word));
        if (origin && (!local || origin->address != local->address) && dest_gpr(*origin) > 0 &&
            !in_delay_slot(builder, origin->address))
            bound = test_after(builder, origin->address, static_cast<uint32_t>(dest_gpr(*origin))).value_or(0);
    }
    bool bounded = scaled && bound >= 1 && bound <= kMaxEntries;
    if (need_bound && !bounded)
        return std::nullopt;

    uint32_t table = base_value + static_cast<uint32_t>(field_simm16(load.word));
    if (table % 4 != 0)
        return std::nullopt;

    uint32_t limit = bounded ? bound : kMaxEntries;
    for (uint32_t k = 0; k < limit; ++k) {
        EeInsn entry;
        if (!builder.fetch(table + 4 * k, entry))
            break;
        uint32_t e = entry.word;
        if (!code_at(builder, e))
            break;
        targets.push_back(e);
    }
    if (targets.empty() || (bounded && targets.size() < bound)) {
        targets.clear();
        return std::nullopt;
    }
    return JumpTable{site, table, static_cast<uint32_t>(targets.size()), bounded};
}

std::vector<JumpTable> resolve_shared_jump(const Builder& builder, const FunctionRecord& record, uint32_t site,
                                           const RegValueProvider& provider, const DefProvider& defs,
                                           std::vector<uint32_t>& targets, std::vector<uint32_t>& loads) {
    targets.clear();
    loads.clear();
    EeInsn jr;
    if (!builder.fetch(site, jr))
        return {};
    std::vector<JumpTable> tables;
    // A register copy (gcc moves a label's address between registers on the
    // way to the one jr) stands for the writes of its source that reach it.
    std::vector<EeInsn> writes, pending = reaching_defs(builder, record, site, field_rs(jr.word), CallRule::KeepRegisters);
    std::set<uint32_t> copies;
    while (!pending.empty()) {
        const EeInsn w = pending.back();
        pending.pop_back();
        const uint32_t from = copy_source(w);
        if (!from) {
            add_once(writes, w);
            continue;
        }
        if (!copies.insert(w.address).second)
            continue;
        const auto more = reaching_defs(builder, record, w.address, from, CallRule::KeepRegisters);
        if (more.empty() || copies.size() > kMaxCopies)
            return {};
        pending.insert(pending.end(), more.begin(), more.end());
    }
    sort_by_address(writes);
    for (const EeInsn& load : writes) {
        std::vector<uint32_t> some;
        auto t = load.op == op_lw ? table_of_load(builder, site, load, provider, true, some, &defs) : std::nullopt;
        // A goto through one constant label address (a pointer at a known
        // place) that jumps to the shared jr: a table of one. Where the jr's
        // register is loaded just before it, as a tail call through a global
        // function pointer does (whose value the program may change), only in
        // discovery's last walks, when the address is still no function's.
        if (!t && load.op == op_lw && (builder.final_pass() || !builder.find_def(site, field_rs(jr.word), false))) {
            auto base = provider(load.address, field_rs(load.word));
            EeInsn pointer;
            const uint32_t at = base ? *base + static_cast<uint32_t>(field_simm16(load.word)) : 0;
            if (base && at % 4 == 0 && builder.fetch(at, pointer) && label_at(builder, record, pointer.word)) {
                some = {pointer.word};
                t = JumpTable{site, at, 1, true};
            }
        }
        // A goto to one label the compiler already knows: the address itself.
        if (!t && adds_low_half(load.op)) {
            auto base = provider(load.address, field_rs(load.word));
            const uint32_t e = base ? combine(load, *base) : 1;
            if (label_at(builder, record, e)) {
                targets.push_back(e);
                loads.push_back(load.address);
                continue;
            }
        }
        if (!t) {
            targets.clear();
            loads.clear();
            return {};
        }
        tables.push_back(*t);
        targets.insert(targets.end(), some.begin(), some.end());
        loads.push_back(load.address);
    }
    if (writes.empty())
        return {};
    return tables;
}
