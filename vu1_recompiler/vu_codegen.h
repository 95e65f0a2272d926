// C text of VU1 microprograms: one function per image, the code arrays and
// the exported image table, in one text or spread over several parts.
#pragma once

#include "vu1_recompiler/micro_image.h"
#include "vu1_recompiler/vu_opcodes.h"
#include "vu1_recompiler/vu_stats.h"

#include <cstdint>
#include <string>
#include <vector>

// printf into a 512-byte buffer: at most 511 characters, cut like vsnprintf.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The lower operation of instruction `position` of the image; empty when the
// operation has no C form.
std::string emit_lower(const MicroImage& image, uint32_t lower_word, uint32_t upper_word, uint8_t lower_op,
                       size_t position);

// Upper operation in two steps around the lower one, so that neither sees the
// other's result: the computation into `u` (or `cf`), then the write-back.
std::string emit_upper_compute(uint32_t upper_word, uint8_t upper_op);
std::string emit_upper_writeback(uint32_t upper_word, uint8_t upper_op);

// Compile state of one image.
struct ImageCompiler {
    const MicroImage& image;
    VuStats& stats;
    std::vector<VuInsn> insns;
    std::vector<uint32_t> costs;  // cycles per instruction: issue plus stall
    std::string text;

    // Scoreboard over the vector registers, cleared at each block leader.
    void estimate_stalls();
    void emit_image_function();
};

std::string compile_image(const MicroImage& image, VuStats& stats);

// Throws std::invalid_argument for parts == 0.
std::vector<std::string> emit_module_parts(const std::vector<MicroImage>& images, size_t parts, VuStats& stats);
std::string emit_module(const std::vector<MicroImage>& images, VuStats& stats);
