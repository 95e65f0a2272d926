// Walking one candidate function: from an entry address, the way the
// processor would run it, to a record of blocks, calls and tables, or to a
// reason why the candidate is not a function.
#pragma once

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "ee_recompiler/reg_const.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A built function, or the reason text of a rejected candidate.
struct BuildResult {
    std::optional<FunctionRecord> record;
    std::string reason;  // set when record is empty
    // Jump targets that were not known entries when the walk asked: with the
    // walked code, what a later set of entries can change in the record.
    std::vector<uint32_t> unknown_jump_targets;
    // Entries the walk stopped at or jumped to: known ones, or ones waiting
    // to be built (see Builder::set_pending). Should one not become a
    // function after all, the record must be built again.
    std::vector<uint32_t> entries_met;

    bool ok() const { return record.has_value(); }
};

// Everything one build reads: the code image, the function entries known so
// far (for tail calls) and the options. Owns nothing.
class Builder {
public:
    Builder(const CodeImage& image, const std::set<uint32_t>& known_entries, const DiscoveryOptions& options)
        : image_(image), known_(known_entries), options_(options) {}

    // Candidates waiting in discovery's queue: a walk treats them as known
    // entries too, so that code running into a function about to be built
    // stops there instead of walking it again. Null for none.
    void set_pending(const std::set<uint32_t>* pending) { pending_ = pending; }
    // Addresses seeded as calls or as the program entry: sure to be functions,
    // where a pointer is only a guess. Null for none.
    void set_called(const std::set<uint32_t>* called) { called_ = called; }
    bool called(uint32_t address) const { return called_ && called_->count(address) != 0; }
    // Discovery's last walks, against the final set of entries: code that no
    // function's entry by now is a label if a pointer leads there.
    void set_final_pass(bool on) { final_pass_ = on; }
    bool final_pass() const { return final_pass_; }
    // A function entry other than the walk's own: the walk does not go in.
    bool known(uint32_t address) const {
        return known_.count(address) != 0 || (pending_ && pending_->count(address) != 0);
    }

    // One walk. Sites in forced stay unresolved indirect jumps; sites in
    // flow_only are resolved only over the function's blocks, not from the
    // words just before them. Returns the reason "rebuild" with out_sites
    // filled when table assumptions failed.
    BuildResult build_impl(uint32_t entry, ps2::ee::Origin origin, const std::set<uint32_t>& forced,
                           std::vector<uint32_t>& out_sites, const std::set<uint32_t>& flow_only = {}) const;

    // Register constants on entry to each of record's blocks; empty when the
    // visit budget runs out.
    InStates propagate_constants(const FunctionRecord& record, CallRule rule = CallRule::ForgetAll) const;
    BlockStates propagate_by_block(const FunctionRecord& record, CallRule rule = CallRule::ForgetAll) const;

    // Fills record.code_pointers with the image addresses its code computes.
    void collect_code_pointers(FunctionRecord& record) const;

    // The nearest of the twelve instructions before address that writes reg.
    // Lenient searches step over non-linking conditional branches; any other
    // control transfer ends the search.
    std::optional<EeInsn> find_def(uint32_t address, uint32_t reg, bool lenient) const;

    // reg's value before address through a chain of lui, addiu, ori, daddiu
    // definitions, at most depth + 1 of them after the lui.
    std::optional<uint32_t> resolve_constant(uint32_t address, uint32_t reg, int32_t depth) const;

    // Reads and decodes the word at address; false when it is not readable.
    bool fetch(uint32_t address, EeInsn& out) const;
    bool readable(uint32_t address) const;
    // base <= value < base + size (no alignment asked).
    bool in_image(uint32_t value) const;

    const CodeImage& image() const { return image_; }
    const std::set<uint32_t>& known_entries() const { return known_; }
    const DiscoveryOptions& options() const { return options_; }

private:
    friend class WalkMarks;
    // Scratch of the walks (one at a time), kept between them to save clearing.
    struct Mark {
        uint32_t walk = 0;
        uint8_t bits = 0;
    };

    const CodeImage& image_;
    const std::set<uint32_t>& known_;
    const std::set<uint32_t>* pending_ = nullptr;
    const std::set<uint32_t>* called_ = nullptr;
    bool final_pass_ = false;
    const DiscoveryOptions& options_;
    mutable std::vector<Mark> marks_;
    static constexpr uint16_t kNotDecoded = 0xffff;
    mutable std::vector<uint16_t> decoded_;  // opcode id by image word
    mutable uint32_t walk_number_ = 0;
};

// Builds the function at address, forcing every jr whose table assumptions
// did not hold to an indirect jump until the walk is consistent.
BuildResult build_function(const Builder& builder, uint32_t address, ps2::ee::Origin origin);
