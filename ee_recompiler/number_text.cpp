#include "ee_recompiler/number_text.h"

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Appends value in lower-case hex, at least min_digits digits.
void append_hex(std::string& out, uint32_t value, int min_digits) {
    char buf[8];
    int n = 0;
    do {
        buf[n++] = kDigits[value & 15];
        value >>= 4;
    } while (value != 0 || n < min_digits);
    while (n > 0)
        out.push_back(buf[--n]);
}

}  // namespace

std::string hex8(uint32_t value) {
    std::string s;
    append_hex(s, value, 8);
    return s;
}

std::string addr_hex(uint32_t value) {
    std::string s = "0x";
    append_hex(s, value, 8);
    return s;
}

std::string hex_text(uint32_t value) {
    std::string s = "0x";
    append_hex(s, value, 1);
    return s;
}

std::string signed_hex_text(int32_t value) {
    // The magnitude of INT32_MIN does not fit in int32_t; take it unsigned.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    std::string s = value < 0 ? "-0x" : "0x";
    append_hex(s, magnitude, 1);
    return s;
}
