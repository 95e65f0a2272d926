// The entry segment's stored bytes as guest code words: the only way guest
// instructions are read. A view: the LoadedProgram must outlive it.
#pragma once

#include "ee_recompiler/program_loader.h"

#include <cstdint>

struct CodeWord {
    bool found = false;
    uint32_t word = 0;
};

struct CodeImage {
    uint32_t base = 0;              // guest address of data[0]
    const uint8_t* data = nullptr;  // inside the program's bytes, not owned
    uint64_t size = 0;              // a multiple of 4

    // The file bytes of the program's entry segment, cut to whole words.
    static CodeImage of_entry_segment(const LoadedProgram& program);

    // True when the address is word-aligned and its four bytes lie inside the image.
    bool has_word(uint32_t address) const {
        return address % 4 == 0 && address >= base && uint64_t{address - base} + 4 <= size;
    }

    // The little-endian word at `address`, or found == false.
    CodeWord read_word(uint32_t address) const {
        if (!has_word(address))
            return {};
        const uint8_t* p = data + (address - base);
        return {true, uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24};
    }
};
