// Counters of one quorrel run, filled while the images are compiled.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct VuStats {
    uint64_t images = 0;
    uint64_t instructions = 0;
    uint64_t rejected_instructions = 0;
    std::map<std::string, uint64_t> mnemonics;  // uses per mnemonic
    std::map<std::string, uint64_t> rejected;   // rejected instructions per reason
    uint64_t estimated_stall_cycles = 0;
    std::vector<std::string> rejected_sites;    // at most kVuMaxRejectedSites
};

inline constexpr size_t kVuMaxRejectedSites = 64;
