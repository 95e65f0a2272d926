// The C statements of one IR instruction, as the body of "void f_%08x(Ps2Ctx* c)".
#pragma once

#include "ee_recompiler/emit_context.h"
#include "ee_recompiler/ir.h"

#include <cstdint>
#include <string>

// idle_bits is the instruction's byte of the analysis' idle_bits. Raises
// std::logic_error "C emitter: unhandled op" for Label and unknown ops, and
// "C emitter: missing operand" for an operand that has no C text.
std::string emit_stmt(const EmitContext& context, const IrInsn& insn, uint8_t idle_bits);
// The same statements appended to out; on an error out may hold part of them.
void append_stmt(std::string& out, const EmitContext& context, const IrInsn& insn, uint8_t idle_bits);
