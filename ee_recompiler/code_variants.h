// Code variants: named sets of instruction words of one executable whose immediates can take a
// second value, chosen at run time by a bit of the guest context's variant mask.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct CodeImage;

struct CodeVariantWord {
    uint32_t address;
    uint32_t expected;
    uint32_t alternative;  // differs from expected only in bits 0-15
    uint32_t low_half;     // lui rows only: ORed into the value the alternative lui loads
};

struct CodeVariant {
    const char* name;
    uint32_t bit;
    const CodeVariantWord* words;
    uint64_t word_count;
};

struct CodeVariantAlt {
    uint32_t alternative = 0;
    uint16_t low_half = 0;
};

struct CodeVariantMap {
    uint32_t bits = 0;
    std::map<uint32_t, CodeVariantAlt> words;
};

// What detection hands on: the mask for the emitter and the report, the map for the translator
// (none when nothing matched) and the matched descriptors for the report.
struct CodeVariantDetection {
    uint32_t bits = 0;
    std::optional<CodeVariantMap> map;
    std::vector<const CodeVariant*> matched;
};

// The variants this recompiler knows ("pal60").
std::span<const CodeVariant> known_code_variants();

// True when the two words differ only in the immediate and the expected word is one of the
// instructions whose immediate may be swapped (addiu, slti, sltiu, andi, ori, lui, daddiu).
bool variant_word_ok(uint32_t expected, uint32_t alternative);

// Tries every descriptor against the image; a variant matches only when all its rows do.
// Throws ps2::FormatError "several code variants match one executable" on ambiguity.
CodeVariantDetection detect_code_variants(const CodeImage& image, std::span<const CodeVariant> variants);
