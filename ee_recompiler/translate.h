// R5900 to IR translation of one discovered function.
#pragma once

#include "ee_recompiler/ir.h"

struct CodeImage;
struct CodeVariantMap;
struct FunctionRecord;

// Translates the record's blocks, entry block first. Never fails: an instruction without a
// translation becomes an Unsupported entry and its address is listed in `unsupported`.
// `variants` is null when no code variant matched the executable.
IrFunction lift_function(const FunctionRecord& record, const CodeImage& image, const CodeVariantMap* variants);
