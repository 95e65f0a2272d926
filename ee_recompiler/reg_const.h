// Register constants over the blocks of one function: which general-purpose
// registers hold known values on entry to each block and before each
// instruction.
#pragma once

#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/r5900_opcodes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class Builder;

using RegState = std::array<RegConst, 32>;

// Register state on entry to each block, by block start. Empty: nothing known.
using InStates = std::map<uint32_t, RegState>;

// The same states by block index, for callers that walk the blocks in order.
struct BlockStates {
    bool ok = true;                         // false: the visit budget ran out, nothing is known
    std::vector<RegState> in;               // by block index, valid where present
    std::vector<uint8_t> present;           // the block was reached
    std::map<uint32_t, RegState> outside;   // successors that start no block
};

// What a call does to the tracked registers. ForgetAll: any of them may
// change. KeepRegisters: only v0, v1 and ra do; for a value the code itself
// reads after the call (a switch's table base kept in a register through a
// loop that calls), so the program relies on it surviving the call, as gcc's
// interprocedural register allocation does even with caller-saved registers.
enum class CallRule : uint8_t { ForgetAll, KeepRegisters };

// Every register unknown except $zero, which is the constant 0.
RegState entry_state();

// The value at a join: undefined yields to the other side, equal constants
// stay, anything else is unknown.
RegConst meet(RegConst x, RegConst y);

// The constant that reg holds just before the instruction at address, from
// the in-states of record's blocks; nothing when it is not a known constant.
// rule must be the one the states were propagated with.
std::optional<uint32_t> reg_value_at(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                     uint32_t address, uint32_t reg, CallRule rule = CallRule::ForgetAll);
std::optional<uint32_t> reg_value_at(const Builder& builder, const FunctionRecord& record, const BlockStates& states,
                                     uint32_t address, uint32_t reg, CallRule rule = CallRule::ForgetAll);

// Lists of instructions kept each once, in address order.
void add_once(std::vector<EeInsn>& list, const EeInsn& insn);
void sort_by_address(std::vector<EeInsn>& list);

// The one instruction whose write of reg reaches address on every path
// through record's blocks; nothing when a path from the entry has none, two
// paths have different ones, a call on the way may change reg (by rule), or
// the write sits in a likely branch's delay slot (it runs on one path only).
// A write that reloads a value from a stack slot (see slot_store) stands for
// the write of the value stored there.
std::optional<EeInsn> reaching_def(const Builder& builder, const FunctionRecord& record, uint32_t address,
                                   uint32_t reg, CallRule rule);

// Every write of reg that reaches address, by address; empty when a path
// from the entry has none or a step cannot be told (as reaching_def).
std::vector<EeInsn> reaching_defs(const Builder& builder, const FunctionRecord& record, uint32_t address,
                                  uint32_t reg, CallRule rule);

// The one sw whose value the stack slot that load (lw r, off($sp)) reads
// holds on every path: no other store to those bytes comes between, $sp is
// only moved by one addiu that makes the frame (and ones that drop it) and
// never copied, and no call comes between where a callee may write the slot
// (the argument save area). Nothing otherwise.
std::optional<EeInsn> slot_store(const Builder& builder, const FunctionRecord& record, const EeInsn& load);
// Every sw whose value that slot may hold (the same conditions, one store on
// each path); empty when some path cannot be told.
std::vector<EeInsn> slot_stores(const Builder& builder, const FunctionRecord& record, const EeInsn& load);

// The constant reg holds before address when a write that reaches it
// reloads a stack slot whose stores write that constant, and every other
// write that reaches it makes the same one (a switch's table base spilled out
// of a loop, or round a call some paths skip). Under CallRule::KeepRegisters.
std::optional<uint32_t> slot_constant(const Builder& builder, const FunctionRecord& record, const InStates& states,
                                      uint32_t address, uint32_t reg);
std::optional<uint32_t> slot_constant(const Builder& builder, const FunctionRecord& record,
                                      const BlockStates& states, uint32_t address, uint32_t reg);
