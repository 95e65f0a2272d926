// The four-lane arithmetic behind the VU0 macro operations, shared with the
// tests that hold the fast path to the exact routine.
#pragma once

#include <cstdint>

namespace ps2vu0 {

enum Op4 : unsigned { kAdd = 0, kSub = 1, kMul = 2 };

// The double-precision path: fills out and returns true when every lane stays
// where the exact routine would give the same bits; false leaves out alone.
bool op4_fast(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op);

// Fast path, else the exact routine. out may be a or b.
void op4(uint32_t out[4], const uint32_t a[4], const uint32_t b[4], unsigned op);

} // namespace ps2vu0
