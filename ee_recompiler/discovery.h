// Function discovery over the whole code image: from the entry through direct
// calls, then round by round through code and data pointers, and a final
// rebuild of every function against the final set of entries.
#pragma once

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery_types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// State of one image word, index (address - base) / 4.
enum class WordState : uint8_t {
    Unclaimed = 0,
    Reserved = 1,   // decodes to opcode id 0
    Code = 2,       // inside a block of a discovered function
    TableData = 3,  // an entry of a resolved jump table
};

struct RejectedCandidate {
    uint32_t address = 0;
    ps2::ee::Origin origin = ps2::ee::Origin::Entry;
    std::string reason;
};

struct DiscoveryResult {
    std::map<uint32_t, FunctionRecord> functions;  // by entry
    std::vector<RejectedCandidate> rejected;       // in the order of rejection
    std::vector<uint8_t> word_state;               // WordState per image word
    std::map<std::string, int64_t> mnemonic_counts;  // over Code words
    uint32_t rounds = 0;
    bool converged = false;  // a round ended without a new function

    uint64_t count_word_state(uint8_t value) const;
};

// Never fails as a whole: a candidate that cannot be walked is recorded in
// rejected and the run goes on.
DiscoveryResult discover_functions(const CodeImage& image, uint32_t entry, const DiscoveryOptions& options);
