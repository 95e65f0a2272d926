#include "ee_recompiler/emit_analysis.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

namespace {

// A loop may not hold more counted instructions than this.
constexpr uint64_t kMaxIdleLoopInsns = 64;

struct AnalysisBlock {
    size_t start = 0;
    size_t end = 0;
    int64_t terminator = -1;
    int32_t fallthrough = -1;
    std::vector<int32_t> successors;
    bool side_effect_free = true;
    uint64_t guest_count = 0;
};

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
            if (next == 0) {
                index[v] = low[v] = counter++;
                stack.push_back(v);
                on_stack[v] = true;
            }
            if (next < blocks[v].successors.size()) {
                int32_t w = blocks[v].successors[next++];
                if (index[w] < 0)
                    work.push_back({w, 0});
                else if (on_stack[w])
                    low[v] = std::min(low[v], index[w]);
                continue;
            }
            int32_t done = v;
            work.pop_back();
            if (!work.empty())
                low[work.back().first] = std::min(low[work.back().first], low[done]);
            if (low[done] == index[done]) {
                // A lone block without an edge to itself is no cycle: not kept.
                const auto& own = blocks[done].successors;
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
                std::sort(comp.begin(), comp.end());
                result.push_back(std::move(comp));
            }
        }
    }
    return result;
}

} // namespace

EmitAnalysis analyze_function(const IrFunction& function) {
    const auto& insns = function.insns;
    EmitAnalysis result;
    result.idle_bits.assign(insns.size(), 0);
    if (insns.empty())
        return result;

    // Blocks.
    std::vector<AnalysisBlock> blocks;
    std::vector<std::pair<IrLabel, int32_t>> label_block;
    for (size_t i = 0; i < insns.size(); ++i) {
        const IrInsn& insn = insns[i];
        if (insn.op == IrOp::Label) {
            int32_t index = static_cast<int32_t>(blocks.size());
            if (!blocks.empty()) {
                AnalysisBlock& cur = blocks.back();
                if (cur.terminator < 0)
                    cur.fallthrough = index;
                cur.end = i;
            }
            AnalysisBlock b;
            b.start = i;
            b.successors.reserve(2);
            blocks.push_back(b);
            label_block.emplace_back(insn.label, index);
            continue;
        }
        if (blocks.empty())
            return result;
        AnalysisBlock& cur = blocks.back();
        if (cur.terminator < 0) {
            if (!side_effect_free(insn))
                cur.side_effect_free = false;
            cur.guest_count += 1;
            if (is_terminator(insn.op))
                cur.terminator = static_cast<int64_t>(i);
        } else {
            cur.side_effect_free = false;
        }
    }
    blocks.back().end = insns.size();

    // Edges. A label defined twice names its first block.
    auto by_label = [](const std::pair<IrLabel, int32_t>& x, const std::pair<IrLabel, int32_t>& y) {
        return x.first < y.first;
    };
    std::stable_sort(label_block.begin(), label_block.end(), by_label);
    auto block_of = [&](const IrLabel& l) {
        auto it = std::lower_bound(label_block.begin(), label_block.end(), std::pair<IrLabel, int32_t>{l, 0}, by_label);
        return it == label_block.end() || it->first != l ? -1 : it->second;
    };
    auto add_edge = [&](AnalysisBlock& b, const IrLabel& l) {
        int32_t t = block_of(l);
        if (t >= 0)
            b.successors.push_back(t);
    };
    std::set<IrLabel> switch_targets;
    for (auto& b : blocks) {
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
                switch_targets.insert(c.label);
            }
        }
    }
    // Every cycle has an edge to its own block or an earlier one: without one there is no loop.
    bool back_edge = false;
    for (int32_t i = 0; i < static_cast<int32_t>(blocks.size()) && !back_edge; ++i)
        for (int32_t s : blocks[i].successors)
            back_edge = back_edge || s <= i;
    if (!back_edge)
        return result;

    // Predecessors in one array, block by block.
    std::vector<int32_t> pred_at(blocks.size() + 1, 0), pred_list;
    for (const AnalysisBlock& b : blocks)
        for (int32_t s : b.successors)
            ++pred_at[s + 1];
    for (size_t i = 0; i < blocks.size(); ++i)
        pred_at[i + 1] += pred_at[i];
    pred_list.resize(pred_at.back());
    {
        std::vector<int32_t> fill(pred_at.begin(), pred_at.end() - 1);
        for (int32_t i = 0; i < static_cast<int32_t>(blocks.size()); ++i)
            for (int32_t s : blocks[i].successors)
                pred_list[fill[s]++] = i;
    }
    auto preds = [&](int32_t b) {
        return std::span<const int32_t>(pred_list.data() + pred_at[b], pred_list.data() + pred_at[b + 1]);
    };

    std::vector<int32_t> comp_of(blocks.size(), -1);
    auto comps = components(blocks);
    for (size_t c = 0; c < comps.size(); ++c)
        for (int32_t b : comps[c])
            comp_of[b] = static_cast<int32_t>(c);

    for (size_t c = 0; c < comps.size(); ++c) {
        const auto& comp = comps[c];
        auto inside = [&](int32_t b) { return comp_of[b] == static_cast<int32_t>(c); };

        // 1. A cycle.
        if (comp.size() < 2) {
            const auto& s = blocks[comp[0]].successors;
            if (std::find(s.begin(), s.end(), comp[0]) == s.end())
                continue;
        }
        // 2. Side-effect free, every block terminated.
        bool ok = true;
        uint64_t count = 0;
        for (int32_t b : comp) {
            ok = ok && blocks[b].side_effect_free && blocks[b].terminator >= 0;
            count += blocks[b].guest_count;
        }
        // 3. Small enough.
        if (!ok || count > kMaxIdleLoopInsns)
            continue;
        // 4. Exactly one entry.
        int32_t header = -1;
        int entries = 0;
        for (int32_t b : comp) {
            bool entry = b == 0;
            for (int32_t p : preds(b))
                entry = entry || !inside(p);
            if (entry) {
                header = b;
                ++entries;
            }
        }
        if (entries != 1)
            continue;
        // 5. A guest label that no switch names.
        const IrLabel head_label = insns[blocks[header].start].label;
        if (head_label.kind != IrLabelKind::Guest || switch_targets.count(head_label))
            continue;
        // 6. No cycle once the edges into the header are gone; this gives the pass order.
        std::vector<int32_t> order{header};
        std::vector<bool> taken(blocks.size(), false);
        taken[header] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (int32_t b : comp) {
                if (taken[b])
                    continue;
                bool ready = true;
                for (int32_t p : preds(b))
                    if (inside(p) && !taken[p])
                        ready = false;
                if (ready) {
                    taken[b] = true;
                    order.push_back(b);
                    grew = true;
                }
            }
        }
        if (order.size() != comp.size())
            continue;
        // 7. No register carried from one pass to the next.
        std::set<Reg> written;
        for (int32_t b : comp)
            for (size_t i = blocks[b].start; i < blocks[b].end; ++i) {
                Reg r;
                if (as_reg(insns[i].dst, r))
                    written.insert(r);
            }
        std::map<int32_t, std::set<Reg>> defined;
        bool carries = false;
        for (int32_t b : order) {
            std::set<Reg> d;
            if (b != header) {
                bool first = true;
                for (int32_t p : preds(b)) {
                    if (!inside(p))
                        continue;
                    if (first) {
                        d = defined[p];
                        first = false;
                    } else {
                        std::set<Reg> both;
                        std::set_intersection(d.begin(), d.end(), defined[p].begin(), defined[p].end(),
                                              std::inserter(both, both.begin()));
                        d = std::move(both);
                    }
                }
            }
            for (size_t i = blocks[b].start; i < blocks[b].end && !carries; ++i) {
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
                if (insn.op == IrOp::Select)
                    check(insn.dst);
                Reg r;
                if (as_reg(insn.dst, r))
                    d.insert(r);
            }
            if (carries)
                break;
            defined[b] = std::move(d);
        }
        if (carries)
            continue;

        // Marks.
        if (header == 0)
            result.idle_enter_at_start = true;
        for (int32_t b = 0; b < static_cast<int32_t>(blocks.size()); ++b) {
            if (!inside(b) && blocks[b].fallthrough == header)
                result.idle_enter_labels.insert(blocks[header].start);
            if (blocks[b].terminator < 0)
                continue;
            const IrInsn& t = insns[blocks[b].terminator];
            if (t.op != IrOp::Jump && t.op != IrOp::Branch)
                continue;
            uint8_t& bits = result.idle_bits[blocks[b].terminator];
            if (t.label == head_label)
                bits |= inside(b) ? kIdleLabel : kIdleEnterLabel;
            if (t.op == IrOp::Branch && t.label2 == head_label)
                bits |= inside(b) ? kIdleLabel2 : kIdleEnterLabel2;
        }
    }
    return result;
}
