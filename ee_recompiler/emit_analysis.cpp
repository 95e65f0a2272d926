/*
 * Looks through one IR function for small loops whose passes have no side effects and hand no
 * register value on to the next pass, then marks the jumps, labels and function start that lead
 * into them. The steps share one BlockGraph and depend on their order: cut_blocks makes the
 * blocks, link_blocks adds successor edges, collect_preds derives predecessor lists from those
 * edges, and components groups blocks into cycles. A Candidate then puts a cycle through a chain
 * of tests, and mark records the ones that pass. A loop that fails a test adds no marks.
 */
#include "ee_recompiler/emit_analysis.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

namespace {

// A loop may not hold more counted instructions than this.
constexpr uint64_t kMaxIdleLoopInsns = 64;

// The instructions from one Label up to the next: start is the Label's own index, end is one past
// the last instruction. terminator is the index of the first terminator, or -1 when control runs
// on into the block named by fallthrough; the last block can have neither.
struct AnalysisBlock {
    size_t start = 0;
    size_t end = 0;
    int64_t terminator = -1;
    int32_t fallthrough = -1;
    std::vector<int32_t> successors;
    bool side_effect_free = true;
    // Counts IR instructions after the Label, up to and including the terminator, so a guest
    // instruction that became three IR instructions adds three.
    uint64_t guest_count = 0;
};

// An allow-list: an op not named here counts as having side effects. Switch is not named, so a
// loop with a block that ends in one is rejected. The load cases compare enum values, so they
// depend on the order of IrOperandKind and of the part_op constants.
bool side_effect_free(const IrInsn& insn) {
    switch (insn.op) {
    case IrOp::Mov: case IrOp::Add32: case IrOp::Sub32: case IrOp::Add64: case IrOp::Sub64:
    case IrOp::And: case IrOp::Or: case IrOp::Xor: case IrOp::Nor:
    case IrOp::Shl32: case IrOp::Shr32: case IrOp::Sar32:
    case IrOp::Shl64: case IrOp::Shr64: case IrOp::Sar64:
    case IrOp::SltS: case IrOp::SltU: case IrOp::Eq: case IrOp::Ne:
    case IrOp::LtzS: case IrOp::LezS: case IrOp::GtzS: case IrOp::GezS:
    case IrOp::Select: case IrOp::Jump: case IrOp::Branch: case IrOp::Nop:
        return true;
    case IrOp::Load:
        return static_cast<uint8_t>(insn.dst.kind) <= static_cast<uint8_t>(IrOperandKind::Temp);
    case IrOp::LoadQ:
        return static_cast<uint8_t>(insn.dst.kind) <= static_cast<uint8_t>(IrOperandKind::Gpr);
    case IrOp::LoadPart:
        return insn.part_op <= kPartLdr;
    default:
        return false;
    }
}

// A register for the dataflow test: kind and number; r0, None and Imm are not registers.
using Reg = std::pair<uint8_t, uint32_t>;

// Leaves out untouched when it returns false. Register 0 is filtered for Gpr alone, since other
// kinds may use number 0 for a real register, such as temp t0.
bool as_reg(const IrOperand& op, Reg& out) {
    switch (op.kind) {
    case IrOperandKind::None:
    case IrOperandKind::Imm:
        return false;
    case IrOperandKind::Gpr:
        if (op.num == 0)
            return false;
        break;
    default:
        break;
    }
    out = {static_cast<uint8_t>(op.kind), op.num};
    return true;
}

// Strongly connected components (iterative Tarjan).
std::vector<std::vector<int32_t>> components(const std::vector<AnalysisBlock>& blocks) {
    const int32_t n = static_cast<int32_t>(blocks.size());
    std::vector<int32_t> index(n, -1), low(n, 0);
    std::vector<bool> on_stack(n, false);
    std::vector<int32_t> stack;
    std::vector<std::vector<int32_t>> result;
    int32_t counter = 0;
    std::vector<std::pair<int32_t, size_t>> work;
    for (int32_t root = 0; root < n; ++root) {
        if (index[root] >= 0)
            continue;
        work.push_back({root, 0});
        while (!work.empty()) {
            auto& [v, next] = work.back();
            // next is still 0 only on the first visit, because following an edge increments it; a
            // block without successors is finished in the same round. That lets one counter serve
            // as both edge position and "not yet numbered" flag.
            if (next == 0) {
                index[v] = low[v] = counter++;
                stack.push_back(v);
                on_stack[v] = true;
            }
            if (next < blocks[v].successors.size()) {
                // next is advanced before the push below, which can move the vector's storage and
                // leave v and next dangling. The continue then fetches fresh references.
                int32_t w = blocks[v].successors[next++];
                if (index[w] < 0)
                    work.push_back({w, 0});
                else if (on_stack[w])
                    low[v] = std::min(low[v], index[w]);
                continue;
            }
            // v refers into the entry about to be popped, so its value is copied first.
            int32_t done = v;
            work.pop_back();
            if (!work.empty())
                low[work.back().first] = std::min(low[work.back().first], low[done]);
            if (low[done] == index[done]) {
                // A lone block without an edge to itself is no cycle: not kept.
                const auto& own = blocks[done].successors;
                // done on top of the stack means that the component has no other member.
                if (stack.back() == done && std::find(own.begin(), own.end(), done) == own.end()) {
                    stack.pop_back();
                    on_stack[done] = false;
                    continue;
                }
                std::vector<int32_t> comp;
                int32_t w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    on_stack[w] = false;
                    comp.push_back(w);
                } while (w != done);
                // Ascending block numbers make the later walks over a component follow the order
                // of the code.
                std::sort(comp.begin(), comp.end());
                result.push_back(std::move(comp));
            }
        }
    }
    return result;
}

// The function cut into blocks at its labels; empty when an instruction comes before the first label.
struct BlockGraph {
    std::vector<AnalysisBlock> blocks;
    std::vector<std::pair<IrLabel, int32_t>> label_block;  // every label with its block, in order
    std::set<IrLabel> switch_targets;
    // Block b's predecessors are pred_list[pred_at[b]] up to, but not including,
    // pred_list[pred_at[b + 1]], so pred_at has one entry more than there are blocks. preds may be
    // called only after collect_preds has filled both.
    std::vector<int32_t> pred_at, pred_list;  // predecessors in one array, block by block

    std::span<const int32_t> preds(int32_t b) const {
        return std::span<const int32_t>(pred_list.data() + pred_at[b], pred_list.data() + pred_at[b + 1]);
    }
};

// Needs at least one instruction, because the last block is closed without a check for an empty
// list. On false the graph is only partly built and must not be used.
bool cut_blocks(const std::vector<IrInsn>& insns, BlockGraph& g) {
    auto& blocks = g.blocks;
    for (size_t i = 0; i < insns.size(); ++i) {
        const IrInsn& insn = insns[i];
        if (insn.op == IrOp::Label) {
            int32_t index = static_cast<int32_t>(blocks.size());
            if (!blocks.empty()) {
                AnalysisBlock& cur = blocks.back();
                // A block that already has a terminator does not fall through: a Branch names both
                // of its targets.
                if (cur.terminator < 0)
                    cur.fallthrough = index;
                cur.end = i;
            }
            AnalysisBlock b;
            b.start = i;
            b.successors.reserve(2);
            blocks.push_back(b);
            g.label_block.emplace_back(insn.label, index);
            continue;
        }
        if (blocks.empty())
            return false;
        AnalysisBlock& cur = blocks.back();
        if (cur.terminator < 0) {
            if (!side_effect_free(insn))
                cur.side_effect_free = false;
            cur.guest_count += 1;
            if (is_terminator(insn.op))
                cur.terminator = static_cast<int64_t>(i);
        } else {
            // An instruction behind the terminator is not examined; it just disqualifies the block
            // from being part of an idle loop.
            cur.side_effect_free = false;
        }
    }
    blocks.back().end = insns.size();
    return true;
}

// Successor edges from fall-throughs and terminators. A label defined twice names its first block.
void link_blocks(const std::vector<IrInsn>& insns, BlockGraph& g) {
    auto& label_block = g.label_block;
    auto by_label = [](const std::pair<IrLabel, int32_t>& x, const std::pair<IrLabel, int32_t>& y) {
        return x.first < y.first;
    };
    // Sorting permits binary search, and the stable sort keeps equal labels in block order, so
    // lower_bound lands on the first definition.
    std::stable_sort(label_block.begin(), label_block.end(), by_label);
    auto block_of = [&](const IrLabel& l) {
        auto it = std::lower_bound(label_block.begin(), label_block.end(), std::pair<IrLabel, int32_t>{l, 0}, by_label);
        return it == label_block.end() || it->first != l ? -1 : it->second;
    };
    auto add_edge = [&](AnalysisBlock& b, const IrLabel& l) {
        int32_t t = block_of(l);
        // A label that is not defined in this function yields -1 and adds no edge. A Branch with
        // the same label twice adds the edge twice, which the later steps tolerate.
        if (t >= 0)
            b.successors.push_back(t);
    };
    for (auto& b : g.blocks) {
        if (b.fallthrough >= 0)
            b.successors.push_back(b.fallthrough);
        if (b.terminator < 0)
            continue;
        const IrInsn& t = insns[b.terminator];
        if (t.op == IrOp::Jump) {
            add_edge(b, t.label);
        } else if (t.op == IrOp::Branch) {
            add_edge(b, t.label);
            add_edge(b, t.label2);
        } else if (t.op == IrOp::Switch) {
            for (const auto& c : t.cases) {
                add_edge(b, c.label);
                // Recorded even when the label has no block here; analyze_function uses the set to
                // refuse headers that a Switch can reach.
                g.switch_targets.insert(c.label);
            }
        }
    }
}

// Every cycle has an edge to its own block or an earlier one: without one there is no loop.
bool has_back_edge(const std::vector<AnalysisBlock>& blocks) {
    // A cheap early exit: a path that only moves to higher block numbers cannot return to its
    // start, so most of the work is skipped for straight code. An edge found here does not prove a
    // loop, since a backward jump may lead nowhere near its source again.
    for (int32_t i = 0; i < static_cast<int32_t>(blocks.size()); ++i)
        for (int32_t s : blocks[i].successors)
            if (s <= i)
                return true;
    return false;
}

// Counts, sums, then fills. With edges 0->1, 1->1 and 1->2, the counts shifted by one are
// {0,0,2,1}, the running sums {0,0,2,3} and pred_list {0,1,1}: block 1 has predecessors 0 and 1,
// block 2 has predecessor 1.
void collect_preds(BlockGraph& g) {
    const auto& blocks = g.blocks;
    g.pred_at.assign(blocks.size() + 1, 0);
    for (const AnalysisBlock& b : blocks)
        for (int32_t s : b.successors)
            ++g.pred_at[s + 1];
    for (size_t i = 0; i < blocks.size(); ++i)
        g.pred_at[i + 1] += g.pred_at[i];
    g.pred_list.resize(g.pred_at.back());
    // A separate write position per block, so pred_at keeps the starting offsets.
    std::vector<int32_t> fill(g.pred_at.begin(), g.pred_at.end() - 1);
    for (int32_t i = 0; i < static_cast<int32_t>(blocks.size()); ++i)
        for (int32_t s : blocks[i].successors)
            g.pred_list[fill[s]++] = i;
}

// One strongly connected component, asked whether it is an idle loop.
struct Candidate {
    // The references point at locals of analyze_function, so a Candidate must not outlive that
    // call. comp_of holds -1 for blocks in no cycle, which makes inside false for them.
    const BlockGraph& g;
    const std::vector<int32_t>& comp;
    const std::vector<int32_t>& comp_of;
    int32_t id;

    bool inside(int32_t b) const { return comp_of[b] == id; }

    // A lone block counts only with an edge to itself.
    bool is_cycle() const {
        if (comp.size() >= 2)
            return true;
        const auto& s = g.blocks[comp[0]].successors;
        return std::find(s.begin(), s.end(), comp[0]) != s.end();
    }

    // Side-effect free, every block terminated, and small enough.
    bool small_and_pure() const {
        uint64_t count = 0;
        for (int32_t b : comp) {
            // Demanding a terminator also means that no block in the loop falls through, so the
            // way back to the header is an explicit jump that mark can flag.
            if (!g.blocks[b].side_effect_free || g.blocks[b].terminator < 0)
                return false;
            count += g.blocks[b].guest_count;
        }
        // The limit applies to the sum over the whole loop: 64 instructions pass, 65 do not.
        return count <= kMaxIdleLoopInsns;
    }

    // The one block entered from outside (or the function's start); -1 when there are more or none.
    int32_t single_entry() const {
        int32_t header = -1;
        int entries = 0;
        for (int32_t b : comp) {
            // The function's start has no predecessor edge, so block 0 is counted as entered from
            // outside by hand.
            bool entry = b == 0;
            for (int32_t p : g.preds(b))
                entry = entry || !inside(p);
            if (entry) {
                header = b;
                ++entries;
            }
        }
        return entries == 1 ? header : -1;
    }

    // Blocks in pass order once the edges into the header are gone; shorter than the
    // component when a cycle remains.
    std::vector<int32_t> pass_order(int32_t header) const {
        // The header is taken in advance, so edges back to it hold nothing up. Other blocks wait
        // until their predecessors inside the loop are taken. With header 1 and an inner cycle
        // 2->3, 3->2, neither 2 nor 3 becomes ready; the order stays at one block out of three and
        // the caller rejects the loop.
        std::vector<int32_t> order{header};
        std::vector<bool> taken(g.blocks.size(), false);
        taken[header] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (int32_t b : comp) {
                if (taken[b])
                    continue;
                bool ready = true;
                for (int32_t p : g.preds(b))
                    if (inside(p) && !taken[p])
                        ready = false;
                if (ready) {
                    taken[b] = true;
                    order.push_back(b);
                    grew = true;
                }
            }
        }
        return order;
    }

    // Does a register written in the loop reach a read in the next pass?
    bool carries_register(const std::vector<IrInsn>& insns, const std::vector<int32_t>& order, int32_t header) const {
        std::set<Reg> written;
        for (int32_t b : comp)
            for (size_t i = g.blocks[b].start; i < g.blocks[b].end; ++i) {
                Reg r;
                if (as_reg(insns[i].dst, r))
                    written.insert(r);
            }
        // For finished blocks, the registers written on every path from the header to the block's
        // end. order must place predecessors first, or operator[] would supply an empty set here.
        std::map<int32_t, std::set<Reg>> defined;
        for (int32_t b : order) {
            std::set<Reg> d;
            // The header starts with an empty set, because what its predecessors in the loop wrote
            // belongs to the pass before.
            if (b != header) {
                bool first = true;
                for (int32_t p : g.preds(b)) {
                    if (!inside(p))
                        continue;
                    if (first) {
                        d = defined[p];
                        first = false;
                    } else {
                        // Where paths meet, a register counts as written only if each path wrote
                        // it: {v0,v1} and {v0} leave {v0}.
                        std::set<Reg> both;
                        std::set_intersection(d.begin(), d.end(), defined[p].begin(), defined[p].end(),
                                              std::inserter(both, both.begin()));
                        d = std::move(both);
                    }
                }
            }
            bool carries = false;
            for (size_t i = g.blocks[b].start; i < g.blocks[b].end && !carries; ++i) {
                const IrInsn& insn = insns[i];
                if (insn.op == IrOp::Label || insn.op == IrOp::Jump || insn.op == IrOp::Nop)
                    continue;
                auto check = [&](const IrOperand& op) {
                    Reg r;
                    if (as_reg(op, r) && written.count(r) && !d.count(r))
                        carries = true;
                };
                check(insn.a);
                check(insn.b);
                // Select is treated as reading its destination too, so an old value there counts
                // as an input.
                if (insn.op == IrOp::Select)
                    check(insn.dst);
                Reg r;
                // Added after the operand checks, so an instruction that reads and writes the same
                // register is judged on the value from before it.
                if (as_reg(insn.dst, r))
                    d.insert(r);
            }
            if (carries)
                return true;
            defined[b] = std::move(d);
        }
        return false;
    }

    // The jumps and fall-throughs into the header, marked for the emitter.
    void mark(const std::vector<IrInsn>& insns, int32_t header, const IrLabel& head_label, EmitAnalysis& result) const {
        // Entering the function is then itself an entry into the loop, with no jump to carry the
        // mark.
        if (header == 0)
            result.idle_enter_at_start = true;
        for (int32_t b = 0; b < static_cast<int32_t>(g.blocks.size()); ++b) {
            // Such an entry has no jump either, so the index of the header's Label is stored
            // instead.
            if (!inside(b) && g.blocks[b].fallthrough == header)
                result.idle_enter_labels.insert(g.blocks[header].start);
            if (g.blocks[b].terminator < 0)
                continue;
            const IrInsn& t = insns[g.blocks[b].terminator];
            if (t.op != IrOp::Jump && t.op != IrOp::Branch)
                continue;
            // Bits are added, not assigned, since one Branch can serve two loops: label going back
            // to its own header and label2 entering another loop's header gives 1 | 8 = 9.
            uint8_t& bits = result.idle_bits[g.blocks[b].terminator];
            if (t.label == head_label)
                bits |= inside(b) ? kIdleLabel : kIdleEnterLabel;
            if (t.op == IrOp::Branch && t.label2 == head_label)
                bits |= inside(b) ? kIdleLabel2 : kIdleEnterLabel2;
        }
    }
};

} // namespace

EmitAnalysis analyze_function(const IrFunction& function) {
    const auto& insns = function.insns;
    EmitAnalysis result;
    // Sized before the early returns, so callers get one zero entry per instruction even when no
    // loop is found.
    result.idle_bits.assign(insns.size(), 0);
    BlockGraph g;
    if (insns.empty() || !cut_blocks(insns, g))
        return result;
    link_blocks(insns, g);
    if (!has_back_edge(g.blocks))
        return result;
    collect_preds(g);

    std::vector<int32_t> comp_of(g.blocks.size(), -1);
    auto comps = components(g.blocks);
    for (size_t c = 0; c < comps.size(); ++c)
        for (int32_t b : comps[c])
            comp_of[b] = static_cast<int32_t>(c);

    for (size_t c = 0; c < comps.size(); ++c) {
        Candidate loop{g, comps[c], comp_of, static_cast<int32_t>(c)};
        if (!loop.is_cycle() || !loop.small_and_pure())
            continue;
        int32_t header = loop.single_entry();
        if (header < 0)
            continue;
        // The header must be a guest label that no switch names.
        const IrLabel head_label = insns[g.blocks[header].start].label;
        // A Switch gets no idle bits in mark, so an entry or repeat through one would go unmarked.
        if (head_label.kind != IrLabelKind::Guest || g.switch_targets.count(head_label))
            continue;
        std::vector<int32_t> order = loop.pass_order(header);
        // A shorter order means an inner cycle remains. This is tested first because
        // carries_register relies on a complete order.
        if (order.size() != comps[c].size() || loop.carries_register(insns, order, header))
            continue;
        loop.mark(insns, header, head_label, result);
    }
    return result;
}
