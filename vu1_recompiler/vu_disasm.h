// Text of VU instruction pairs ("mula.xyzw ACC, vf1, vf2 [e] | waitq") and the
// listing file that quorrel writes on request.
#pragma once

#include "vu1_recompiler/micro_image.h"
#include "vu1_recompiler/vu_opcodes.h"

#include <cstdint>
#include <string>
#include <vector>

// The whole pair at byte address pc: upper text, flag marks, " | ", lower text.
std::string disasm_insn(const VuInsn& insn, uint32_t pc);
// Index 1..59 only.
std::string disasm_upper(uint8_t upper_index, uint32_t upper_word);
// pc serves branch targets only.
std::string disasm_lower(uint8_t lower_index, uint32_t lower_word, uint32_t pc);

// "== name" per image, then one "%05zx: text" line per whole instruction.
std::string listing_text(const std::vector<MicroImage>& images);
