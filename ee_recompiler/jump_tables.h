// Switch tables reached through jr: the bound check, the scaled index, the
// table base and the table's entries, recognised backwards from the jr.
#pragma once

#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/reg_const.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Builder;

// A register value that a table resolution relied on; checked once the
// function's blocks are final.
struct TableAssumption {
    uint32_t site = 0;     // the jr that used it
    uint32_t address = 0;  // the instruction before which reg was read
    uint32_t reg = 0;
    uint32_t value = 0;
    bool from_flow = false;  // came from the propagated constants
    bool is_def = false;     // value is the address of reg's one reaching write
    bool via_slot = false;   // the constant came through a stack slot
};

// The constant of GPR reg just before the instruction at address, or nothing.
using RegValueProvider = std::function<std::optional<uint32_t>(uint32_t address, uint32_t reg)>;

// First attempt: a short backward search over lui, addiu, ori and daddiu.
// Every value it gives is appended to out for site.
RegValueProvider local_reg_value(const Builder& builder, uint32_t site, std::vector<TableAssumption>& out);

// Second attempt: the constants propagated over the record's current blocks
// (propagated with CallRule::KeepRegisters), or kept in a stack slot.
// Every value it gives is appended to out for site, marked from_flow.
RegValueProvider flow_reg_value(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                uint32_t site, std::vector<TableAssumption>& out);

// The one write of reg that reaches the instruction at address, or nothing.
using DefProvider = std::function<std::optional<EeInsn>(uint32_t address, uint32_t reg)>;

// The reaching writes over the record's current blocks (under
// CallRule::KeepRegisters): for a table address or target that gcc computes
// before a loop. Every write it gives is appended to out for site.
DefProvider flow_reg_def(const Builder& builder, const FunctionRecord& record, uint32_t site,
                         std::vector<TableAssumption>& out);

// Recognises the table behind the jr at site. On success returns it and fills
// targets with the entries in table order, repeats included; on failure
// returns nothing and leaves targets empty.
std::optional<JumpTable> resolve_jump_table(const Builder& builder, uint32_t site, const RegValueProvider& provider,
                                            bool need_bound, std::vector<uint32_t>& targets);

// The same from a table load that reaches the jr; where the entry's address
// is not written just before the load, defs (when given) names the write
// that reaches it.
std::optional<JumpTable> table_of_load(const Builder& builder, uint32_t site, const EeInsn& load,
                                       const RegValueProvider& provider, bool need_bound,
                                       std::vector<uint32_t>& targets, const DefProvider* defs = nullptr);

// A jr's tables from the loads that reach it over record's blocks (one just
// before it, one in a delay slot, or several, as gcc's one jr for all of a
// function's computed gotos): each load's bounded table, targets in table
// order one table after another, loads the addresses of the loads (or of
// writes of one label's address, which add that label and no table).
// Nothing (targets and loads empty) unless every write reaching the jr is
// one of these.
std::vector<JumpTable> resolve_shared_jump(const Builder& builder, const FunctionRecord& record, uint32_t site,
                                           const RegValueProvider& provider, const DefProvider& defs,
                                           std::vector<uint32_t>& targets, std::vector<uint32_t>& loads);
