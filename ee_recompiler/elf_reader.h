// ELF32 little-endian MIPS executables, validated against their own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ProgramSegment {
    uint32_t type = 0;  // 1 = PT_LOAD
    uint32_t offset = 0;
    uint32_t vaddr = 0;
    uint32_t filesz = 0;
    uint32_t memsz = 0;
    uint32_t flags = 0;
};

struct ElfSection {
    std::string name;
    uint32_t type = 0;
    uint32_t flags = 0;
    uint32_t addr = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
};

struct ElfFile {
    uint16_t type = 0;
    uint16_t machine = 0;
    uint32_t entry = 0;
    uint32_t flags = 0;
    bool r5900 = false;
    std::vector<ProgramSegment> segments;
    std::vector<ElfSection> sections;
    uint64_t symbol_count = 0;
};

inline constexpr uint32_t kPtLoad = 1;

// Throws ps2::FormatError on malformed input. The bytes are not retained.
ElfFile parse_elf(const uint8_t* bytes, size_t size);
