// Finds idle loops (small loops that only poll memory) so the generated code
// can let the cycle clock jump ahead instead of spinning.
#pragma once

#include "ee_recompiler/ir.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// idle_bits values on a Jump or Branch that targets an idle-loop header.
inline constexpr uint8_t kIdleLabel = 1;   // label is the header, block in the loop
inline constexpr uint8_t kIdleLabel2 = 2;  // label2 is the header, block in the loop
inline constexpr uint8_t kIdleEnterLabel = 4;  // label is the header, block outside
inline constexpr uint8_t kIdleEnterLabel2 = 8; // label2 is the header, block outside

struct EmitAnalysis {
    std::vector<uint8_t> idle_bits;      // one entry per instruction
    std::set<size_t> idle_enter_labels;  // Label indices entered by falling through from outside
    bool idle_enter_at_start = false;    // the first block is an idle-loop header
};

EmitAnalysis analyze_function(const IrFunction& function);
