// The part count of trennel's and quorrel's --split: one C file a part.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// A build compiles at most 16 files at once; more parts than a few times that
// only make empty files. A negative count would wrap to a huge one.
inline constexpr uint64_t kMaxOutputParts = 64;

// Reads the count as strtoull base 10 does (text that is no number gives 0);
// false when it is beyond what a build can use.
inline bool read_part_count(const std::string& text, uint64_t& count) {
    count = std::strtoull(text.c_str(), nullptr, 10);
    return count <= kMaxOutputParts;
}
