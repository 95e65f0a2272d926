// Turns the selected IR functions into C module parts for the game library.
#pragma once

#include "ee_recompiler/emit_context.h"
#include "ee_recompiler/ir.h"

#include <cstdint>
#include <string>
#include <vector>

// Disassembly made safe inside a C comment ("*/" becomes "* /").
std::string comment_safe(std::string text);

// The C text of one function, from its opening line to its closing brace.
std::string emit_function(const EmitContext& context);

// The same function text appended to out.
void append_function(std::string& out, const EmitContext& context);

// The module's parts as pieces: part p is header, then bodies from the end of
// part p - 1 (0 for part 0) up to part_ends[p], then table for part 0 only.
struct EmittedModule {
    std::string header;
    std::string bodies;
    std::vector<size_t> part_ends;
    std::string table;
};
EmittedModule emit_c_module(const std::vector<IrFunction>& functions, uint64_t parts, const EmitOptions& options);

// N complete translation units; part 0 also holds the exported tables.
// Throws std::invalid_argument for N = 0 and std::runtime_error for an invalid
// or duplicate function; nothing is returned then.
std::vector<std::string> emit_c_parts(const std::vector<IrFunction>& functions, uint64_t parts,
                                      const EmitOptions& options);

// The whole module as one text.
std::string emit_c(const std::vector<IrFunction>& functions, const EmitOptions& options);
