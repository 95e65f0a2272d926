#include "ee_recompiler/function_walk.h"

#include "ee_recompiler/jump_tables.h"
#include "ee_recompiler/number_text.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

struct Terminator {
    BlockEnd kind = BlockEnd::Fallthrough;
    std::vector<uint32_t> successors;
};

// Multiply forms write rd as a side result; rd = $zero is their plain form.
bool zero_rd_is_normal(uint16_t op) {
    switch (op) {
    case op_mult: case op_multu: case op_madd: case op_maddu: case op_mult1: case op_multu1:
    case op_madd1: case op_maddu1: case op_pmaddw: case op_pmsubw: case op_pmultw: case op_pmaddh:
    case op_phmadh: case op_pmsubh: case op_phmsbh: case op_pmulth: case op_pmadduw: case op_pmultuw:
        return true;
    default:
        return false;
    }
}

// Conditional branches whose outcome the encoding already decides.
bool always_taken(const EeInsn& insn) {
    uint32_t rs = field_rs(insn.word), rt = field_rt(insn.word);
    switch (insn.op) {
    case op_beq: case op_beql:
        return rs == rt;
    case op_blez: case op_blezl: case op_bgez: case op_bgezl:
        return rs == 0;
    default:
        return false;
    }
}

bool never_taken(const EeInsn& insn) {
    uint32_t rs = field_rs(insn.word), rt = field_rt(insn.word);
    switch (insn.op) {
    case op_bne: case op_bnel:
        return rs == rt;
    case op_bltz: case op_bltzl: case op_bgtz: case op_bgtzl:
        return rs == 0;
    default:
        return false;
    }
}

std::vector<uint32_t> distinct_sorted(std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

} // namespace

// Marks of one walk in the builder's table of image words. A walk owns the
// marks equal to its own number, so nothing is cleared between walks.
class WalkMarks {
public:
    // kExit: another function's entry where a run of this one stops.
    static constexpr uint8_t kWalked = 1, kLeader = 2, kEnd = 4, kExit = 8;

    explicit WalkMarks(const Builder& b) : b_(b) {
        if (b_.marks_.size() != b_.image_.size / 4)
            b_.marks_.assign(b_.image_.size / 4, Builder::Mark{});
        if (++b_.walk_number_ == 0) {  // numbers wrapped: forget every old mark
            b_.marks_.assign(b_.marks_.size(), Builder::Mark{});
            b_.walk_number_ = 1;
        }
        number_ = b_.walk_number_;
    }

    bool has(uint32_t address, uint8_t bit) const {
        const Builder::Mark* m = at(address);
        return m && m->walk == number_ && (m->bits & bit);
    }
    // Addresses outside the image are never marked.
    void set(uint32_t address, uint8_t bit) {
        Builder::Mark* m = at(address);
        if (!m)
            return;
        if (m->walk != number_) {
            m->walk = number_;
            m->bits = 0;
        }
        if (bit == kWalked && !(m->bits & kWalked))
            ++walked_;
        m->bits |= bit;
    }
    uint64_t walked() const { return walked_; }

private:
    Builder::Mark* at(uint32_t address) const {
        return b_.image_.has_word(address) ? &b_.marks_[(address - b_.image_.base) / 4] : nullptr;
    }

    const Builder& b_;
    uint32_t number_ = 0;
    uint64_t walked_ = 0;
};

namespace {

bool heuristic_origin(ps2::ee::Origin o) {
    return o == ps2::ee::Origin::CodePointer || o == ps2::ee::Origin::DataPointer;
}

} // namespace

bool Builder::readable(uint32_t address) const { return image_.read_word(address).found; }

bool Builder::fetch(uint32_t address, EeInsn& out) const {
    auto r = image_.read_word(address);
    if (!r.found)
        return false;
    out.address = address;
    out.word = r.word;
    // Walks, rebuilds and constant passes fetch the same words many times: each is decoded once.
    if (decoded_.size() != image_.size / 4)
        decoded_.assign(image_.size / 4, kNotDecoded);
    uint16_t& op = decoded_[(address - image_.base) / 4];
    if (op == kNotDecoded)
        op = decode_op(r.word);
    out.op = op;
    return true;
}

bool Builder::in_image(uint32_t value) const {
    return value >= image_.base && static_cast<uint64_t>(value - image_.base) < image_.size;
}

BuildResult Builder::build_impl(uint32_t entry, ps2::ee::Origin origin, const std::set<uint32_t>& forced,
                                std::vector<uint32_t>& out_sites, const std::set<uint32_t>& flow_only) const {
    out_sites.clear();
    auto reject = [](std::string reason) {
        BuildResult r;
        r.reason = std::move(reason);
        return r;
    };

    // Walked addresses, leaders and terminators are marked by image word as
    // well, for the per-instruction tests; leaders keeps their order.
    WalkMarks marks(*this);
    std::set<uint32_t> leaders{entry};
    marks.set(entry, WalkMarks::kLeader);
    std::set<uint32_t> call_set, tail_set;
    std::map<uint32_t, Terminator> terminators;
    std::deque<uint32_t> worklist{entry};
    std::vector<TableAssumption> assumptions;
    std::vector<uint32_t> unknown_jumps, entries_met;
    FunctionRecord rec;
    rec.entry = entry;
    rec.origin = origin;
    const bool heuristics = heuristic_origin(origin);

    // Another function's entry: this function goes on there as a tail call.
    auto is_other_entry = [&](uint32_t at) {
        if (at == entry || !known(at))
            return false;
        entries_met.push_back(at);
        return true;
    };

    // The walk asks to be made again with these sites' tables given up.
    auto rebuild = [&](std::vector<uint32_t> sites) {
        out_sites = std::move(sites);
        BuildResult again = reject("rebuild");
        again.unknown_jump_targets = std::move(unknown_jumps);
        again.entries_met = std::move(entries_met);
        return again;
    };

    // A jr's tables from the loads that reach it over the blocks walked so far.
    auto over_blocks = [&](uint32_t site, const InStates& states, std::vector<TableAssumption>& made,
                           std::vector<uint32_t>& targets, std::vector<uint32_t>& loads) {
        const DefProvider defs = flow_reg_def(*this, rec, site, made);
        return resolve_shared_jump(*this, rec, site, flow_reg_value(*this, rec, states, site, made), defs, targets,
                                   loads);
    };

    std::set<uint32_t> case_targets;
    std::map<uint32_t, std::vector<uint32_t>> shared;  // a jr resolved over the blocks: the loads that reach it
    auto record_end = [&](uint32_t at, BlockEnd kind, std::vector<uint32_t> successors) {
        if (kind == BlockEnd::JumpTable)
            case_targets.insert(successors.begin(), successors.end());
        for (uint32_t s : successors) {
            leaders.insert(s);
            marks.set(s, WalkMarks::kLeader);
            worklist.push_back(s);
        }
        terminators[at] = Terminator{kind, std::move(successors)};
        marks.set(at, WalkMarks::kEnd);
    };

    for (;;) {
        // Phase 1: walk every queued address straight on.
        while (!worklist.empty()) {
            uint32_t pc = worklist.front();
            worklist.pop_front();
            // A switch's cases are its own code, even where a case also looks
            // like a function of its own; but a case at the entry of a function
            // something calls is a tail call there, so that a chain of switches
            // into the next function is walked once, not once per function.
            bool may_stop = !case_targets.count(pc) || called(pc);
            for (;;) {
                if (marks.has(pc, WalkMarks::kWalked)) {
                    leaders.insert(pc);
                    marks.set(pc, WalkMarks::kLeader);
                    break;
                }
                // Running (or branching) into another function: its code is its
                // own, walked and emitted once, whatever falls into it.
                if (may_stop && is_other_entry(pc)) {
                    tail_set.insert(pc);
                    marks.set(pc, WalkMarks::kExit);
                    break;
                }
                may_stop = true;
                if (marks.walked() > options_.max_walk)
                    return reject("function too large");
                EeInsn insn;
                if (!fetch(pc, insn))
                    return reject("control flow leaves the image at " + addr_hex(pc));
                if (insn.op == op_word)
                    return reject("reserved encoding reached at " + addr_hex(pc));
                if (heuristics && insn.word != 0 && dest_gpr(insn) == 0 && !zero_rd_is_normal(insn.op))
                    return reject("writes $zero at " + addr_hex(pc) + " (data heuristic)");
                marks.set(pc, WalkMarks::kWalked);
                uint32_t flags = op_info(insn.op).flags;
                if (flags & kOpStop) {
                    record_end(pc, BlockEnd::Stop, {});
                    break;
                }
                if (!(flags & kOpTransfer)) {
                    pc += 4;
                    continue;
                }
                EeInsn slot;
                if (!fetch(pc + 4, slot))
                    return reject("delay slot outside the image at " + addr_hex(pc + 4));
                if (slot.op == op_word)
                    return reject("reserved encoding in delay slot at " + addr_hex(pc + 4));
                if (op_info(slot.op).flags & kOpTransfer)
                    return reject("control transfer in delay slot at " + addr_hex(pc + 4));
                marks.set(pc + 4, WalkMarks::kWalked);

                if (flags & kOpLink) {
                    if (insn.op == op_jalr)
                        ++rec.indirect_calls;
                    else if (insn.op == op_jal)
                        call_set.insert(jump_target(pc, insn.word));
                    else
                        call_set.insert(branch_target(pc, insn.word));
                    pc += 8;
                    continue;
                }
                if (flags & kOpBranch) {
                    uint32_t t = branch_target(pc, insn.word);
                    if (always_taken(insn))
                        record_end(pc, BlockEnd::Jump, {t});
                    else if (never_taken(insn) || t == pc + 8)
                        record_end(pc, BlockEnd::Branch, {pc + 8});
                    else
                        record_end(pc, BlockEnd::Branch, {t, pc + 8});
                    break;
                }
                if (insn.op == op_j) {
                    uint32_t t = jump_target(pc, insn.word);
                    if (is_other_entry(t)) {
                        tail_set.insert(t);
                        record_end(pc, BlockEnd::TailCall, {});
                    } else {
                        if (t != entry)
                            unknown_jumps.push_back(t);
                        record_end(pc, BlockEnd::Jump, {t});
                    }
                    break;
                }
                // jr, the only register jump left.
                uint32_t rs = field_rs(insn.word);
                if (heuristics && rs == 0)
                    return reject("jr $zero at " + addr_hex(pc) + " (data heuristic)");
                if (rs == 31) {
                    record_end(pc, BlockEnd::Return, {});
                } else if (forced.count(pc) || flow_only.count(pc)) {
                    rec.indirect_jumps.push_back(pc);
                    record_end(pc, BlockEnd::IndirectJump, {});
                } else {
                    std::vector<TableAssumption> made;
                    std::vector<uint32_t> targets;
                    auto table = resolve_jump_table(*this, pc, local_reg_value(*this, pc, made), false, targets);
                    if (table) {
                        // The load just before the jr must be the only one that
                        // reaches it (code may jump to the jr itself).
                        if (auto load = find_def(pc, rs, false))
                            made.push_back({pc, pc, rs, load->address, false, true});
                        rec.jump_tables.push_back(*table);
                        assumptions.insert(assumptions.end(), made.begin(), made.end());
                        record_end(pc, BlockEnd::JumpTable, distinct_sorted(targets));
                    } else {
                        rec.indirect_jumps.push_back(pc);
                        record_end(pc, BlockEnd::IndirectJump, {});
                    }
                }
                break;
            }
        }

        // Phase 2: one block per walked leader.
        rec.blocks.clear();
        for (uint32_t lead : leaders) {
            if (!marks.has(lead, WalkMarks::kWalked))
                continue;
            Block blk;
            blk.start = lead;
            uint32_t a = lead;
            for (;;) {
                auto t = marks.has(a, WalkMarks::kEnd) ? terminators.find(a) : terminators.end();
                if (t != terminators.end()) {
                    blk.end_kind = t->second.kind;
                    blk.successors = t->second.successors;
                    blk.end = a + (t->second.kind == BlockEnd::Stop ? 4 : 8);
                    break;
                }
                EeInsn insn;
                bool transfer = fetch(a, insn) && (op_info(insn.op).flags & kOpTransfer);
                a += transfer ? 8 : 4;
                if (marks.has(a, WalkMarks::kExit)) {
                    blk.end = a;
                    blk.end_kind = BlockEnd::TailCall;
                    break;
                }
                if (marks.has(a, WalkMarks::kLeader)) {
                    blk.end = a;
                    blk.end_kind = BlockEnd::Fallthrough;
                    blk.successors = {a};
                    break;
                }
                if (!marks.has(a, WalkMarks::kWalked)) {
                    blk.end = a;
                    blk.end_kind = BlockEnd::Fallthrough;
                    break;
                }
            }
            rec.blocks.push_back(std::move(blk));
        }

        // Phase 3: a second try at unresolved jumps, with propagated constants.
        if (!rec.indirect_jumps.empty()) {
            InStates states = propagate_constants(rec, CallRule::KeepRegisters);
            std::vector<uint32_t> stayed;
            bool resolved_any = false;
            for (uint32_t site : rec.indirect_jumps) {
                if (forced.count(site)) {
                    stayed.push_back(site);
                    continue;
                }
                std::vector<TableAssumption> made;
                std::vector<uint32_t> targets, loads;
                auto tables = over_blocks(site, states, made, targets, loads);
                if (loads.empty()) {
                    stayed.push_back(site);
                    continue;
                }
                rec.jump_tables.insert(rec.jump_tables.end(), tables.begin(), tables.end());
                shared[site] = std::move(loads);
                assumptions.insert(assumptions.end(), made.begin(), made.end());
                record_end(site, BlockEnd::JumpTable, distinct_sorted(targets));
                resolved_any = true;
            }
            rec.indirect_jumps = std::move(stayed);
            if (resolved_any)
                continue;
        }
        // The cases may hold more loads that reach a jr resolved here (more
        // gotos to a shared one): its tables are read again until the loads
        // that reach it stay the same.
        if (!shared.empty()) {
            InStates states = propagate_constants(rec, CallRule::KeepRegisters);
            bool grew = false;
            for (auto& [site, loads] : shared) {
                std::vector<TableAssumption> made;
                std::vector<uint32_t> targets, now;
                auto tables = over_blocks(site, states, made, targets, now);
                if (now == loads)
                    continue;
                if (now.empty())
                    return rebuild({site});
                std::erase_if(rec.jump_tables, [s = site](const JumpTable& t) { return t.site == s; });
                std::erase_if(assumptions, [s = site](const TableAssumption& a) { return a.site == s; });
                rec.jump_tables.insert(rec.jump_tables.end(), tables.begin(), tables.end());
                assumptions.insert(assumptions.end(), made.begin(), made.end());
                record_end(site, BlockEnd::JumpTable, distinct_sorted(targets));
                loads = std::move(now);
                grew = true;
            }
            if (grew)
                continue;
        }
        break;
    }

    if (!assumptions.empty()) {
        std::set<uint32_t> bad;
        if (rec.indirect_jumps.empty()) {
            BlockStates states = propagate_by_block(rec, CallRule::KeepRegisters);
            for (const TableAssumption& as : assumptions) {
                std::optional<uint32_t> v;
                if (as.is_def) {
                    if (auto d = reaching_def(*this, rec, as.address, as.reg, CallRule::KeepRegisters))
                        v = d->address;
                } else if (as.via_slot) {
                    v = slot_constant(*this, rec, states, as.address, as.reg);
                } else if (as.reg <= 31) {
                    v = reg_value_at(*this, rec, states, as.address, as.reg, CallRule::KeepRegisters);
                }
                if (!v || *v != as.value)
                    bad.insert(as.site);
            }
        } else {
            for (const TableAssumption& as : assumptions)
                if (as.from_flow)
                    bad.insert(as.site);
        }
        if (!bad.empty())
            return rebuild(std::vector<uint32_t>(bad.begin(), bad.end()));
    }

    rec.calls.assign(call_set.begin(), call_set.end());
    rec.tail_calls.assign(tail_set.begin(), tail_set.end());
    collect_code_pointers(rec);
    BuildResult r;
    r.record = std::move(rec);
    r.unknown_jump_targets = std::move(unknown_jumps);
    r.entries_met = std::move(entries_met);
    return r;
}

BuildResult build_function(const Builder& builder, uint32_t address, ps2::ee::Origin origin) {
    std::set<uint32_t> forced, flow_only;
    std::vector<uint32_t> unknown, met;
    for (;;) {
        std::vector<uint32_t> sites;
        BuildResult r = builder.build_impl(address, origin, forced, sites, flow_only);
        if (sites.empty()) {
            if (!unknown.empty()) {
                unknown.insert(unknown.end(), r.unknown_jump_targets.begin(), r.unknown_jump_targets.end());
                r.unknown_jump_targets = std::move(unknown);
            }
            if (!met.empty()) {
                met.insert(met.end(), r.entries_met.begin(), r.entries_met.end());
                r.entries_met = std::move(met);
            }
            return r;
        }
        // Earlier walks decide the forced sites, so what they asked counts too.
        unknown.insert(unknown.end(), r.unknown_jump_targets.begin(), r.unknown_jump_targets.end());
        met.insert(met.end(), r.entries_met.begin(), r.entries_met.end());
        // A site whose table failed is first tried again over the blocks alone
        // (the words before a jr that code jumps to need not be on its way),
        // then left indirect.
        for (uint32_t site : sites)
            if (!flow_only.insert(site).second)
                forced.insert(site);
    }
}
