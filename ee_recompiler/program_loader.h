// The game executable, from an ELF file or from a disc image through its
// "SYSTEM.CNF" and BOOT2 entry.
#pragma once

#include "ee_recompiler/elf_reader.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr uint64_t kElfMaxBytes = 33554432;  // 32 MiB

struct LoadedProgram {
    // The ELF file's name, or the boot file's path as the disc lists it.
    std::string name;
    // The whole executable; segment offsets index into it.
    std::vector<uint8_t> bytes;
    ElfFile elf;
    // Index into elf.segments of the loadable segment whose file bytes hold the entry point.
    uint64_t entry_segment = 0;

    const ProgramSegment& entry() const { return elf.segments.at(entry_segment); }
};

// Told apart by content: a file beginning with 0x7F "ELF" is the executable,
// anything else is read as a disc image. Throws ps2::IoError or ps2::FormatError.
LoadedProgram load_program(const std::filesystem::path& path);
