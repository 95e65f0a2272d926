// C text of IR operands, memory addresses and assignments. Every value
// expression is uint64_t; every statement line starts with four spaces and
// ends with a line feed.
#pragma once

#include "ee_recompiler/ir.h"

#include <cstdint>
#include <string>

// Raises std::logic_error "C emitter: missing operand" for None and unknown kinds.
std::string c_operand(const IrOperand& operand);
// The 32-bit guest address of the instruction's base a plus its offset.
std::string c_address(const IrInsn& insn);
// One statement storing value in insn.dst, whose C text is destination.
std::string emit_assign(const IrInsn& insn, const std::string& destination, const std::string& value);
// The run-time choice between an immediate and its code-variant alternative.
std::string variant_immediate(uint32_t variant, uint64_t alt, uint64_t imm);

// printf into a 256-byte buffer; longer output is cut at 255 characters.
std::string c_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same texts appended to out, for the emitter's hot paths.
void append_format(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append_operand(std::string& out, const IrOperand& operand);
void append_address(std::string& out, const IrInsn& insn);
// Lower-case hex digits of v, at least width of them (zeros in front); decimal digits of v.
void append_hex(std::string& out, uint64_t v, unsigned width = 1);
void append_dec(std::string& out, uint64_t v);
// emit_assign in two halves around the value's text.
void append_assign_head(std::string& out, const IrInsn& insn, const std::string& destination);
void append_assign_tail(std::string& out, const IrInsn& insn);
