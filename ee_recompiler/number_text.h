// Hexadecimal texts of 32-bit values, as reports, messages and the
// disassembler write them.
#pragma once

#include <cstdint>
#include <string>

std::string hex8(uint32_t value);              // "%08x"
std::string addr_hex(uint32_t value);          // "0x%08x"
std::string hex_text(uint32_t value);          // "0x%x"
std::string signed_hex_text(int32_t value);    // "0x%x", or "-0x%x" of the magnitude
