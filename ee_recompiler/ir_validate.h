// Checks the invariants the C emitter relies on, before any C is written.
#pragma once

#include "ee_recompiler/ir.h"

#include <string>
#include <vector>

// Every problem of the function, in a fixed order; empty when it may be emitted.
std::vector<std::string> validate_ir(const IrFunction& function);
