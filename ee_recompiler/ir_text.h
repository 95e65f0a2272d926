// The readable IR listing (trennel --ir). Fixed to the byte: the same
// instruction always prints the same line.
#pragma once

#include "ee_recompiler/ir.h"

#include <cstdint>
#include <string>

// Header line, then one line per instruction (labels unindented, the rest
// after four blanks); ends with a newline.
std::string ir_function_text(const IrFunction& function);
// One instruction, without indentation or newline.
std::string ir_insn_text(const IrInsn& insn);
std::string ir_operand_text(const IrOperand& operand);
// "L_%08x" for a guest label, "S%u" for any other kind.
std::string ir_label_text(const IrLabel& label);
// "0x%llx": lowercase, no leading zeros, "0x0" for zero.
std::string hex_u64(uint64_t value);
