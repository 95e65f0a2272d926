#include "ee_recompiler/jump_tables.h"

#include "ee_recompiler/function_walk.h"

namespace {

constexpr int kSearchWords = 12;
constexpr uint32_t kMaxEntries = 1024;

// lui gives its immediate; addiu, ori and daddiu combine v with theirs.
uint32_t combine(const EeInsn& def, uint32_t v) {
    if (def.op == op_ori)
        return v | field_imm16(def.word);
    return v + static_cast<uint32_t>(field_simm16(def.word));
}

bool adds_low_half(uint16_t op) { return op == op_addiu || op == op_ori || op == op_daddiu; }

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
        auto v = reg_value_at(builder, record, states, address, reg);
        if (v)
            out.push_back({site, address, reg, *v, true});
        return v;
    };
}

std::optional<JumpTable> resolve_jump_table(const Builder& builder, uint32_t site, const RegValueProvider& provider,
                                            bool need_bound, std::vector<uint32_t>& targets) {
    targets.clear();
    EeInsn jr;
    if (!builder.fetch(site, jr))
        return std::nullopt;

    // jr tgt <- lw tgt, lo(sum) <- addu sum, base, index
    auto load = builder.find_def(site, field_rs(jr.word), false);
    if (!load || load->op != op_lw)
        return std::nullopt;
    auto sum = builder.find_def(load->address, field_rs(load->word), false);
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
    }
    bool bounded = scaled && bound >= 1 && bound <= kMaxEntries;
    if (need_bound && !bounded)
        return std::nullopt;

    uint32_t table = base_value + static_cast<uint32_t>(field_simm16(load->word));
    if (table % 4 != 0)
        return std::nullopt;

    uint32_t limit = bounded ? bound : kMaxEntries;
    for (uint32_t k = 0; k < limit; ++k) {
        EeInsn entry;
        if (!builder.fetch(table + 4 * k, entry))
            break;
        uint32_t e = entry.word;
        EeInsn target;
        if (e % 4 != 0 || !builder.fetch(e, target) || target.op == op_word)
            break;
        targets.push_back(e);
    }
    if (targets.empty() || (bounded && targets.size() < bound)) {
        targets.clear();
        return std::nullopt;
    }
    return JumpTable{site, table, static_cast<uint32_t>(targets.size()), bounded};
}
