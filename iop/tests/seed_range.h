// The seeds a randomised IOP test runs: its fixed range, or the range an
// environment variable names as first:count (or first-last).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tvk_iop_test {

inline std::vector<uint64_t> seed_range(const char* variable, uint64_t first, uint64_t count) {
    if (const char* e = std::getenv(variable)) {
        unsigned long long a = 0, b = 0;
        if (std::sscanf(e, "%llu:%llu", &a, &b) == 2) {
            first = a;
            count = b;
        } else if (std::sscanf(e, "%llu-%llu", &a, &b) == 2 && a <= b) {
            first = a;
            count = b - a + 1;
        }
    }
    std::vector<uint64_t> out;
    for (uint64_t s = first; s < first + count; ++s)
        out.push_back(s);
    return out;
}

} // namespace tvk_iop_test
