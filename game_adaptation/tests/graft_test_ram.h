// The guest RAM of the graft tests: little-endian words in and out, the
// build's hash ranges taken over what RAM holds, and a quiet install.
#pragma once

#include "game_adaptation/graft_internal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace graft_test {

struct GuestRam {
    std::vector<uint8_t> ram;
    explicit GuestRam(size_t size) : ram(size) {}

    void put(uint32_t at, uint32_t v) { std::memcpy(&ram[at], &v, 4); }
    void put16(uint32_t at, uint16_t v) { std::memcpy(&ram[at], &v, 2); }
    uint32_t word(uint32_t at) const {
        uint32_t v;
        std::memcpy(&v, &ram[at], 4);
        return v;
    }

    // The build row's ranges with their hashes taken over RAM as it is now,
    // kept in `ranges`, so that the install recognises the build.
    void hash_ranges(tvk::Build& build, std::vector<tvk::HashRange>& ranges) const {
        ranges.clear();
        for (uint64_t i = 0; i < build.range_count; ++i) {
            tvk::HashRange r = build.ranges[i];
            r.hash = tvk::fnv1a64(&ram[r.start], r.end - r.start);
            ranges.push_back(r);
        }
        build.ranges = ranges.data();
    }
};

// Installs with the build row; the install's report line is not looked at.
inline int install_quietly(Ps2Ctx* ctx, const TvkGraftHost* host, const tvk::Build* build) {
    testing::internal::CaptureStderr();
    const int r = tvk::graft_install_from(ctx, host, build, 1);
    testing::internal::GetCapturedStderr();
    return r;
}

} // namespace graft_test
