// Turns the selected IR functions into C module parts for the game library.
#pragma once

#include "ee_recompiler/emit_context.h"
#include "ee_recompiler/ir.h"

#include <cstddef>
#include <cstdint>
#include <set>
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

// A little more than the C text of one IR instruction, for sizing the text up front.
inline constexpr size_t kBytesPerIrInsn = 128;

// Throws std::runtime_error for a function whose IR is invalid.
void check_module_function(const IrFunction& fn);

// Builds a module one function at a time, so a caller need not hold the IR of
// every function at once. Functions come in ascending entry order, checked by
// check_module_function first; entries names every function the module will
// hold (calls to them are direct).
class ModuleEmitter {
public:
    // reserve: bytes of function text to make room for.
    ModuleEmitter(std::set<uint32_t> entries, uint64_t parts, const EmitOptions& options, size_t reserve);
    void add(const IrFunction& fn);
    EmittedModule finish();

private:
    std::set<uint32_t> entries_;
    uint64_t parts_;
    const EmitOptions& options_;
    EmittedModule m_;
    std::vector<uint32_t> order_;
    std::vector<size_t> ends_;
};

// N complete translation units; part 0 also holds the exported tables.
// Throws std::invalid_argument for N = 0 and std::runtime_error for an invalid
// or duplicate function; nothing is returned then.
std::vector<std::string> emit_c_parts(const std::vector<IrFunction>& functions, uint64_t parts,
                                      const EmitOptions& options);

// The whole module as one text.
std::string emit_c(const std::vector<IrFunction>& functions, const EmitOptions& options);
