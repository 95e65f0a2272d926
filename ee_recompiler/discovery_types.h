// What function discovery produces and is steered by: candidate origins, the
// run's options, basic blocks and the record of one discovered function.
#pragma once

#include <cstdint>
#include <vector>

namespace ps2::ee {

// Why an address became a candidate function entry.
enum class Origin : uint8_t {
    Entry = 0,        // the program entry
    Call = 1,         // target of a call in a discovered function
    TailCall = 2,     // never seeded; only named in records and reports
    CodePointer = 3,  // an address that discovered code computes
    DataPointer = 4,  // an image word outside code that looks like a code address
};

// "entry", "call", "tail-call", "code-pointer", "data-pointer"; "?" otherwise.
const char* origin_name(Origin origin);

} // namespace ps2::ee

struct DiscoveryOptions {
    bool follow_code_pointers = true;
    bool scan_data_words = true;
    uint64_t max_walk = 200000;  // distinct instruction addresses one walk may visit
    int32_t max_rounds = 256;
};

// How a basic block ends.
enum class BlockEnd : uint8_t {
    Fallthrough = 0,   // no ending instruction: the next address starts another block
    Branch = 1,        // conditional branch that is not always taken
    Jump = 2,          // j to a non-function address, or an always-taken branch
    TailCall = 3,      // j to another known function
    Return = 4,        // jr $ra
    JumpTable = 5,     // jr through a resolved table
    IndirectJump = 6,  // jr whose targets are unknown
    Stop = 7,          // break, eret: control does not continue
};

// "fallthrough", "branch", "jump", "tail-call", "return", "jump-table",
// "indirect-jump", "stop"; "?" otherwise.
const char* block_end_name(BlockEnd kind);

struct Block {
    uint32_t start = 0;
    uint32_t end = 0;  // exclusive; an ending transfer's delay slot is inside
    BlockEnd end_kind = BlockEnd::Fallthrough;
    std::vector<uint32_t> successors;
};

// A switch table reached through one jr.
struct JumpTable {
    uint32_t site = 0;   // address of the jr
    uint32_t table = 0;  // address of entry 0, word-aligned
    uint32_t count = 0;  // entries read, 1..1024
    bool bounded = false;  // an sltiu bound was found; count equals it
};

struct FunctionRecord {
    uint32_t entry = 0;
    ps2::ee::Origin origin = ps2::ee::Origin::Entry;
    std::vector<Block> blocks;             // ascending by start
    std::vector<uint32_t> calls;           // ascending, distinct
    std::vector<uint32_t> tail_calls;      // ascending, distinct
    std::vector<JumpTable> jump_tables;    // in the order they were resolved
    std::vector<uint32_t> indirect_jumps;  // unresolved jr sites, in the order met
    uint32_t indirect_calls = 0;           // jalr instructions walked
    std::vector<uint32_t> code_pointers;   // ascending, distinct

    // Instructions over all blocks (blocks may overlap; overlaps count twice).
    uint64_t insn_count() const;
};
