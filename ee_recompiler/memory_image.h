// image.bin: the executable's loadable segments as guest memory should start.
#pragma once

#include "ee_recompiler/program_loader.h"

#include <cstdint>
#include <vector>

// "PS2IMG01", a record count, then per PT_LOAD segment {vaddr, memsz, filesz, bytes}.
std::vector<uint8_t> build_memory_image(const LoadedProgram& program);
