#include "ee_recompiler/discovery.h"

#include "ee_recompiler/function_walk.h"
#include "ee_recompiler/r5900_opcodes.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

using ps2::ee::Origin;

const char* ps2::ee::origin_name(Origin origin) {
    switch (static_cast<uint8_t>(origin)) {
    case 0: return "entry";
    case 1: return "call";
    case 2: return "tail-call";
    case 3: return "code-pointer";
    case 4: return "data-pointer";
    default: return "?";
    }
}

const char* block_end_name(BlockEnd kind) {
    static const char* const names[] = {"fallthrough", "branch",    "jump",          "tail-call",
                                        "return",      "jump-table", "indirect-jump", "stop"};
    uint8_t k = static_cast<uint8_t>(kind);
    return k < 8 ? names[k] : "?";
}

uint64_t FunctionRecord::insn_count() const {
    uint64_t n = 0;
    for (const Block& b : blocks)
        n += static_cast<uint32_t>(b.end - b.start) / 4;
    return n;
}

uint64_t DiscoveryResult::count_word_state(uint8_t value) const {
    uint64_t n = 0;
    for (uint8_t s : word_state)
        n += s == value;
    return n;
}

namespace {

struct Seed {
    uint32_t address;
    Origin origin;
};

class Discovery {
public:
    Discovery(const CodeImage& image, const DiscoveryOptions& options)
        : image_(image), options_(options), builder_(image, discovered_, options) {
        builder_.set_pending(&pending_);
        builder_.set_called(&called_);
    }

    DiscoveryResult run(uint32_t entry);

private:
    void drain_seeds();
    void queue_seed(uint32_t address, Origin origin);
    void keep(uint32_t entry, BuildResult&& r);
    void not_an_entry(uint32_t address);
    void mark_word_states();
    bool word_at(uint32_t address, uint32_t& word) const {
        auto r = image_.read_word(address);
        word = r.word;
        return r.found;
    }
    uint8_t state_of(uint32_t address) const {
        return result_.word_state[(address - image_.base) / 4];
    }
    bool is_candidate(uint32_t c, bool code_pointer) const;

    const CodeImage& image_;
    const DiscoveryOptions& options_;
    std::set<uint32_t> discovered_;
    std::set<uint32_t> rejected_;
    std::deque<Seed> queue_;
    // Candidates still waiting in the queue: walks stop at them as at known
    // entries. One that is refused sends the walks that stopped there
    // (met_by_) to stale_, to be built again.
    std::set<uint32_t> pending_;
    std::set<uint32_t> called_;  // seeded as a call or the entry
    std::map<uint32_t, std::vector<uint32_t>> met_by_;
    std::set<uint32_t> stale_;
    std::map<uint32_t, std::vector<uint32_t>> unknown_jumps_;  // per built function
    std::map<uint32_t, std::vector<uint32_t>> entries_met_;    // per built function
    Builder builder_;
    DiscoveryResult result_;
};

void Discovery::queue_seed(uint32_t address, Origin origin) {
    queue_.push_back({address, origin});
    if (origin == Origin::Call || origin == Origin::Entry)
        called_.insert(address);
    if (!discovered_.count(address) && !rejected_.count(address))
        pending_.insert(address);
}

void Discovery::keep(uint32_t entry, BuildResult&& r) {
    for (uint32_t t : r.record->calls)
        queue_seed(t, Origin::Call);
    for (uint32_t t : r.entries_met)
        met_by_[t].push_back(entry);
    unknown_jumps_[entry] = std::move(r.unknown_jump_targets);
    entries_met_[entry] = std::move(r.entries_met);
    result_.functions.insert_or_assign(entry, std::move(*r.record));
}

// Functions that stopped at address, which is not a function after all: their
// walks must go on through its code.
void Discovery::not_an_entry(uint32_t address) {
    auto it = met_by_.find(address);
    if (it == met_by_.end())
        return;
    stale_.insert(it->second.begin(), it->second.end());
    met_by_.erase(it);
}

void Discovery::drain_seeds() {
    for (;;) {
        while (!queue_.empty()) {
            Seed s = queue_.front();
            queue_.pop_front();
            pending_.erase(s.address);
            if (discovered_.count(s.address) || rejected_.count(s.address))
                continue;
            BuildResult r = build_function(builder_, s.address, s.origin);
            if (!r.ok()) {
                rejected_.insert(s.address);
                result_.rejected.push_back({s.address, s.origin, std::move(r.reason)});
                not_an_entry(s.address);
                continue;
            }
            discovered_.insert(s.address);
            met_by_.erase(s.address);
            keep(s.address, std::move(r));
        }
        if (stale_.empty())
            return;
        // Walks that stopped at a candidate refused since: built again now,
        // so that the calls in the code they take over are seeded too.
        std::set<uint32_t> stale;
        stale.swap(stale_);
        for (uint32_t e : stale) {
            auto f = result_.functions.find(e);
            if (f == result_.functions.end())
                continue;
            const Origin origin = f->second.origin;
            BuildResult r = build_function(builder_, e, origin);
            if (!r.ok()) {
                discovered_.erase(e);
                rejected_.insert(e);
                result_.functions.erase(f);
                result_.rejected.push_back({e, origin, std::move(r.reason)});
                not_an_entry(e);
                continue;
            }
            keep(e, std::move(r));
        }
    }
}

void Discovery::mark_word_states() {
    const size_t words = static_cast<size_t>(image_.size / 4);
    result_.word_state.assign(words, static_cast<uint8_t>(WordState::Unclaimed));
    auto& st = result_.word_state;
    for (size_t i = 0; i < words; ++i) {
        EeInsn insn;
        if (builder_.fetch(image_.base + static_cast<uint32_t>(4 * i), insn) && insn.op == op_word)
            st[i] = static_cast<uint8_t>(WordState::Reserved);
    }
    for (const auto& [entry, rec] : result_.functions) {
        for (const Block& b : rec.blocks)
            for (uint64_t a = b.start; a < b.end; a += 4)
                if (builder_.readable(static_cast<uint32_t>(a)))
                    st[(static_cast<uint32_t>(a) - image_.base) / 4] = static_cast<uint8_t>(WordState::Code);
        for (const JumpTable& t : rec.jump_tables) {
            for (uint32_t k = 0; k < t.count; ++k) {
                uint32_t a = t.table + 4 * k;
                if (!builder_.readable(a))
                    continue;
                uint8_t& s = st[(a - image_.base) / 4];
                if (s != static_cast<uint8_t>(WordState::Code))
                    s = static_cast<uint8_t>(WordState::TableData);
            }
        }
    }
}

bool Discovery::is_candidate(uint32_t c, bool code_pointer) const {
    if (discovered_.count(c) || !builder_.readable(c))
        return false;
    if (state_of(c) == static_cast<uint8_t>(WordState::Code))
        return false;
    if (c == image_.base)
        return true;
    // A word right after a transfer would be its delay slot.
    EeInsn before;
    if (builder_.fetch(c - 4, before) && (op_info(before.op).flags & kOpTransfer))
        return false;
    // The last non-zero word before c, over at most four zero words of padding.
    int64_t p = static_cast<int64_t>(c) - 4;
    const int64_t lowest = static_cast<int64_t>(c) - 20;
    uint32_t w = 0;
    while (p >= 0 && word_at(static_cast<uint32_t>(p), w) && w == 0 && p > lowest)
        p -= 4;
    auto is_end = [&](int64_t at) {
        EeInsn insn;
        if (at < 0 || !builder_.fetch(static_cast<uint32_t>(at), insn))
            return false;
        if (insn.op == op_jr && field_rs(insn.word) == 31)
            return true;
        if (insn.op == op_j)
            return true;
        return code_pointer && insn.op == op_beq && field_rs(insn.word) == 0 && field_rt(insn.word) == 0;
    };
    return is_end(p - 4) || is_end(p);
}

DiscoveryResult Discovery::run(uint32_t entry) {
    queue_seed(entry, Origin::Entry);
    drain_seeds();

    while (static_cast<int64_t>(result_.rounds) < options_.max_rounds) {
        result_.rounds += 1;
        mark_word_states();
        size_t before = discovered_.size();
        if (options_.follow_code_pointers) {
            for (const auto& [e, rec] : result_.functions)
                for (uint32_t c : rec.code_pointers)
                    if (is_candidate(c, true))
                        queue_seed(c, Origin::CodePointer);
        }
        if (options_.scan_data_words) {
            for (size_t i = 0; i < result_.word_state.size(); ++i) {
                if (result_.word_state[i] == static_cast<uint8_t>(WordState::Code))
                    continue;
                uint32_t c = 0;
                word_at(image_.base + static_cast<uint32_t>(4 * i), c);
                if (is_candidate(c, false))
                    queue_seed(c, Origin::DataPointer);
            }
        }
        drain_seeds();
        if (discovered_.size() == before) {
            result_.converged = true;
            break;
        }
    }

    // Rebuild everything against the final set, so that jumps into functions
    // found late become tail calls.
    std::map<uint32_t, FunctionRecord> rebuilt;
    for (auto& [e, rec] : result_.functions) {
        // A walk depends on the set of entries only through the jump targets it
        // asked about, the code it walked (it stops at entries there) and the
        // entries it stopped at: what changes is an unknown target or walked
        // address becoming an entry, or an entry it stopped at not being one.
        // A jump left indirect may resolve now (a label read through a
        // pointer, once the pointer is sure to lead to no function).
        bool changed = !rec.indirect_jumps.empty();
        for (uint32_t t : unknown_jumps_[e])
            changed = changed || discovered_.count(t) != 0;
        for (uint32_t t : entries_met_[e])
            changed = changed || discovered_.count(t) == 0;
        for (size_t i = 0; i < rec.blocks.size() && !changed; ++i) {
            const Block& b = rec.blocks[i];
            for (auto d = discovered_.lower_bound(b.start); d != discovered_.end() && *d < b.end; ++d)
                if (*d != e) {
                    changed = true;
                    break;
                }
        }
        if (!changed) {
            rebuilt.emplace_hint(rebuilt.end(), e, std::move(rec));
            continue;
        }
        builder_.set_final_pass(true);
        BuildResult r = build_function(builder_, e, rec.origin);
        builder_.set_final_pass(false);
        // Code taken in as a label must call nothing that is not built, nor
        // compute the address of a function not found yet: no round is left
        // to build it.
        const std::vector<uint32_t>& known_pointers = rec.code_pointers;
        auto unbuilt = [&](const FunctionRecord& now) {
            for (uint32_t t : now.calls)
                if (discovered_.count(t) == 0)
                    return true;
            for (uint32_t c : now.code_pointers)
                if (std::find(known_pointers.begin(), known_pointers.end(), c) == known_pointers.end() &&
                    is_candidate(c, true))
                    return true;
            return false;
        };
        if (r.ok() && unbuilt(*r.record))
            r = build_function(builder_, e, rec.origin);
        if (!r.ok()) {
            result_.rejected.push_back({e, rec.origin, "rebuild failed: " + r.reason});
            continue;
        }
        rebuilt.emplace(e, std::move(*r.record));
    }
    result_.functions = std::move(rebuilt);

    mark_word_states();
    // Counted by opcode id first: ids that share a mnemonic add up below.
    std::vector<int64_t> by_op(kOpCount, 0);
    for (size_t i = 0; i < result_.word_state.size(); ++i) {
        if (result_.word_state[i] != static_cast<uint8_t>(WordState::Code))
            continue;
        EeInsn insn;
        if (builder_.fetch(image_.base + static_cast<uint32_t>(4 * i), insn))
            by_op[insn.op] += 1;
    }
    for (uint16_t op = 0; op < kOpCount; ++op)
        if (by_op[op] != 0)
            result_.mnemonic_counts[op_info(op).mnemonic] += by_op[op];
    return std::move(result_);
}

} // namespace

DiscoveryResult discover_functions(const CodeImage& image, uint32_t entry, const DiscoveryOptions& options) {
    Discovery d(image, options);
    return d.run(entry);
}
