// C text of control transfers: function symbols, label names, gotos (with the
// idle-loop forms) and direct or dispatched calls.
#pragma once

#include "ee_recompiler/ir.h"

#include <cstdint>
#include <set>
#include <string>

// "f_%08x".
std::string function_symbol(uint32_t entry);
// "L_%08x" for a guest label, "S_%u" otherwise.
std::string c_label_name(const IrLabel& label);
// The jump to label, without indentation or line feed; idle_bit and enter_bit
// select the PS2_IDLE and PS2_IDLE_ENTER forms from idle_bits.
std::string goto_text(const IrLabel& label, uint8_t idle_bit, uint8_t enter_bit, uint8_t idle_bits);
// The statement lines calling callee from the instruction at insn.guest_addr:
// direct when callee is in module_entries, through ps2_call otherwise.
std::string emit_call(const std::set<uint32_t>& module_entries, uint32_t callee, const IrInsn& insn);

// The same texts appended to out.
void append_label_name(std::string& out, const IrLabel& label);
void append_goto(std::string& out, const IrLabel& label, uint8_t idle_bit, uint8_t enter_bit, uint8_t idle_bits);
void append_call(std::string& out, const std::set<uint32_t>& module_entries, uint32_t callee, const IrInsn& insn);
