// One line of assembler text for a decoded R5900 instruction. The generated C
// carries these lines in its comments, so their exact form is output format.
#pragma once

#include <cstdint>
#include <string>

#include "ee_recompiler/r5900_opcodes.h"

std::string gpr_text(uint32_t reg);         // "$sp"; reg is masked to 5 bits
std::string fpr_text(uint32_t reg);         // "$f12"
std::string vf_text(uint32_t reg);          // "$vf3"
std::string vi_text(uint32_t reg);          // "$vi3"
std::string mem_operand_text(uint32_t word);  // "-0x8($sp)": signed imm16 off base rs

// Uses insn.op as given (the word is not decoded again) and insn.address for
// branch and jump targets.
std::string disassemble(const EeInsn& insn);
// The same line appended to out.
void append_disassembly(std::string& out, const EeInsn& insn);
