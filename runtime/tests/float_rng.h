// The float sweeps' seeded generator (xorshift64): the same seed gives the
// same operands on every machine, so a printed seed repeats a mismatch.
#ifndef RUNTIME_TESTS_FLOAT_RNG_H
#define RUNTIME_TESTS_FLOAT_RNG_H

#include <cstdint>

struct FloatRng {
    uint64_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return (uint32_t)(s >> 16);
    }
    int range(int lo, int hi) { return lo + (int)(next() % (uint32_t)(hi - lo + 1)); }
};

#endif
