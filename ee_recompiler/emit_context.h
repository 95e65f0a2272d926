// What the C emitter is driven by: the run's options and one function's context.
#pragma once

#include "ee_recompiler/emit_analysis.h"
#include "ee_recompiler/ir.h"

#include <cstdint>
#include <set>
#include <string>

struct EmitOptions {
    std::string module_name = "ps2_module"; // prefix of the exported names
    bool comments = true;                   // disassembly comments in function bodies
    uint32_t code_variants = 0;             // variants compiled into the module
};

// Lives while one function is emitted.
struct EmitContext {
    const IrFunction& function;
    const std::set<uint32_t>& module_entries; // entries of every function of this emission
    const EmitOptions& options;
    std::set<IrLabel> used_labels; // jump targets only; fall-through does not count
    EmitAnalysis analysis;
};

// The labels named by Jump, Branch (both) and every Switch case.
std::set<IrLabel> collect_used_labels(const IrFunction& function);
