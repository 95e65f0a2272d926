/*
 * Walks single functions of a guest ELF fixture and compares each resulting record, printed as
 * text, with an expected dump. build() turns symbol names into addresses, runs build_function and
 * returns either the dump of the record or "! " and the reason, so accepted and rejected walks go
 * through the same string comparison. The tests share one program, loaded on first use, while each
 * walk gets its own Builder and known set and so cannot depend on an earlier one.
 */
#include "ee_recompiler/function_walk.h"
#include "ee_recompiler/number_text.h"
#include "ee_recompiler/tests/guest_program.h"

#include <gtest/gtest.h>

using namespace tvk_test;
using ps2::ee::Origin;

namespace {

// The static local loads the ELF and runs nm on the first call; later calls return the same
// object. It must be handed out by reference, because GuestProgram cannot be copied.
const GuestProgram& walk_cases() {
    static const GuestProgram p(fixture("disc_walk_cases.elf"));
    return p;
}

// One walk: known names the symbols already taken as function entries, which may include the
// walked function itself, as in the first "jumps" row.
struct WalkCase {
    const char* entry;
    std::vector<const char*> known;
    const char* expected;  // the record's dump, or "!" and the reason
};

// Symbols are resolved with at(), which throws for a missing name, so a misspelt symbol fails the
// test instead of walking some other address.
std::string build(const GuestProgram& p, const std::string& entry, const std::vector<const char*>& known_names,
                  Origin origin = Origin::Call, uint64_t max_walk = 200000) {
    std::set<uint32_t> known;
    for (const char* k : known_names)
        known.insert(p.at(k));
    DiscoveryOptions options;
    options.max_walk = max_walk;
    Builder b(p.image, known, options);
    BuildResult r = build_function(b, p.at(entry), origin);
    // A rejected walk returns here, before r.record is dereferenced.
    if (!r.ok())
        return "! " + r.reason;
    // The dump shows neither the entry nor the origin, so both are checked here for every accepted
    // walk.
    EXPECT_EQ(r.record->entry, p.at(entry));
    EXPECT_EQ(r.record->origin, origin);
    return p.dump(*r.record);
}

TEST(FunctionWalk, RecordsOfEachShape) {
    const GuestProgram& p = walk_cases();
    // A block line reads "b start end kind > successors", with an exclusive end: ret_only's single
    // block ends where call_mid begins. A branch block includes its delay slot, so in "b fb_1
    // fb_1+0x8 branch" the 8 bytes are the branch and the instruction after it. A call does not
    // end a block: call_mid stays one block up to its return, and callee is listed under "calls".
    const WalkCase cases[] = {
        {"ret_only", {}, "b ret_only call_mid return\n"},
        {"call_mid", {}, "b call_mid callee return\ncalls callee\n"},
        {"fixed_branches",
         {},
         "b fixed_branches fb_dead jump > fb_1\n"
         "b fb_1 fb_1+0x8 branch > fb_1+0x8\n"
         "b fb_1+0x8 fb_2 branch > fb_2\n"
         "b fb_2 fb_3 jump > fb_3\n"
         "b fb_3 loop_back return\n"},
        {"loop_back",
         {},
         "b loop_back lb_top fallthrough > lb_top\n"
         "b lb_top lb_top+0xc branch > lb_top lb_top+0xc\n"
         "b lb_top+0xc jumps return\n"},
        {"jumps",
         {"jumps", "known_fn"},
         "b jumps jumps_more jump > jumps_more\n"
         "b jumps_more jumps_more+0x8 branch > jumps_self jumps_more+0x8\n"
         "b jumps_more+0x8 jumps_self tail-call\n"
         "b jumps_self known_fn jump > jumps\n"
         "tails known_fn\n"},
        // Not yet known: the jump's target is walked as part of this function.
        {"jumps",
         {},
         "b jumps jumps_more jump > jumps_more\n"
         "b jumps_more jumps_more+0x8 branch > jumps_self jumps_more+0x8\n"
         "b jumps_more+0x8 jumps_self jump > known_fn\n"
         "b jumps_self known_fn jump > jumps\n"
         "b known_fn into_slot return\n"},
        {"into_slot",
         {},
         "b into_slot into_slot+0x8 branch > is_jump into_slot+0x8\n"
         "b into_slot+0x8 is_slot+0x4 return\n"
         "b is_slot is_slot+0x4 fallthrough\n"
         "b is_jump stops jump > is_slot\n"},
        {"stops",
         {},
         "b stops stops+0xc branch > st_eret stops+0xc\n"
         "b stops+0xc st_eret stop\n"
         "b st_eret zero_write stop\n"},
        {"zero_write", {}, "b zero_write jr_zero return\n"},
        {"jr_zero", {}, "b jr_zero calls_all indirect-jump\nij jr_zero\n"},
        {"calls_all", {}, "b calls_all six_insns return\ncalls ret_only callee\nic 1\n"},
        // Another function's entry ends the walk as a tail call, whether the
        // code runs into it or branches there; unknown, it is walked.
        {"runs_in", {"runs_in_next"}, "b runs_in runs_in_next tail-call\ncalls ret_only\ntails runs_in_next\n"},
        {"runs_in_next",
         {"runs_in_far"},
         "b runs_in_next runs_in_next+0x8 branch > runs_in_far runs_in_next+0x8\n"
         "b runs_in_next+0x8 runs_in_far jump > runs_in_far\n"
         "tails runs_in_far\n"},
        {"runs_in",
         {},
         "b runs_in runs_in_next+0x8 branch > runs_in_far runs_in_next+0x8\n"
         "b runs_in_next+0x8 runs_in_far jump > runs_in_far\n"
         "b runs_in_far runs_in_far+0x8 return\n"
         "calls ret_only\n"},
    };
    // "jumps" and "runs_in" each have two rows with different known sets, so when one fails, the
    // expected text tells which row it was.
    for (const WalkCase& c : cases)
        EXPECT_EQ(build(p, c.entry, c.known), c.expected) << c.entry;
}

TEST(FunctionWalk, RejectionReasons) {
    const GuestProgram& p = walk_cases();
    // The offset is in bytes: 4 names the second instruction of the function, which for the
    // "in_slot" entries is the delay slot itself.
    auto at = [&](const char* n, uint32_t off = 0) { return addr_hex(p.at(n) + off); };
    // One past the last byte. The branch of at_end sits at at_end+12, so its delay slot would be
    // at at_end+16, which is this address and the one the reason reports.
    const uint32_t image_end = p.image.base + static_cast<uint32_t>(p.image.size);
    // The origin is part of the case because the $zero checks depend on it: zero_write is refused
    // as a data or code pointer but accepted as a call or an entry.
    struct Case {
        const char* entry;
        Origin origin;
        std::string reason;
    } cases[] = {
        {"leaves_image", Origin::Call, "control flow leaves the image at 0x00000000"},
        {"reserved_reached", Origin::Call, "reserved encoding reached at " + at("reserved_reached", 4)},
        {"reserved_in_slot", Origin::Call, "reserved encoding in delay slot at " + at("reserved_in_slot", 4)},
        {"transfer_in_slot", Origin::Call, "control transfer in delay slot at " + at("transfer_in_slot", 4)},
        {"at_end", Origin::Call, "delay slot outside the image at " + addr_hex(image_end)},
        {"zero_write", Origin::DataPointer, "writes $zero at " + at("zero_write", 4) + " (data heuristic)"},
        {"zero_write", Origin::CodePointer, "writes $zero at " + at("zero_write", 4) + " (data heuristic)"},
        {"jr_zero", Origin::DataPointer, "jr $zero at " + at("jr_zero") + " (data heuristic)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build(p, c.entry, {}, c.origin), "! " + c.reason) << c.entry;
    // The image's last word is at_end's branch.
    EXPECT_EQ(p.at("at_end") + 16, image_end);
    // The entry and call origins accept what the data heuristic refuses.
    EXPECT_EQ(build(p, "zero_write", {}, Origin::Entry), "b zero_write jr_zero return\n");
}

TEST(FunctionWalk, WalkBudget) {
    const GuestProgram& p = walk_cases();
    // Four instructions before the return: the fifth examined one finds four walked.
    EXPECT_EQ(build(p, "six_insns", {}, Origin::Call, 4), "b six_insns leaves_image return\n");
    // Here the fifth instruction again finds four walked, now one over the limit of 3, and the
    // whole function is rejected rather than cut short.
    EXPECT_EQ(build(p, "six_insns", {}, Origin::Call, 3), "! function too large");
}

TEST(FunctionWalk, InstructionCountAndNames) {
    const GuestProgram& p = walk_cases();
    std::set<uint32_t> known;
    DiscoveryOptions options;
    Builder b(p.image, known, options);
    // The four blocks span 8, 8, 4 and 8 bytes, or 2 + 2 + 1 + 2 = 7 instructions. The word at
    // is_slot is in two of them, since it is both a delay slot and a jump target.
    BuildResult r = build_function(b, p.at("into_slot"), Origin::Call);
    // Must stop the test on failure, as the next check dereferences r.record.
    ASSERT_TRUE(r.ok());
    // Overlapping blocks count twice: [into_slot, +8) [+8, +16) [is_slot, +4) [is_jump, +8).
    EXPECT_EQ(r.record->insn_count(), 7u);

    // The index is the enum's numeric value, so reordering BlockEnd fails here. Values 0 to 7 have
    // names and 8 is the first without one.
    const char* ends[] = {"fallthrough", "branch", "jump", "tail-call", "return",
                          "jump-table", "indirect-jump", "stop", "?"};
    for (int k = 0; k < 9; ++k)
        EXPECT_STREQ(block_end_name(static_cast<BlockEnd>(k)), ends[k]);
    EXPECT_STREQ(block_end_name(static_cast<BlockEnd>(255)), "?");
    // Origin is pinned the same way: 0 to 4 are named and 5 gives "?".
    const char* origins[] = {"entry", "call", "tail-call", "code-pointer", "data-pointer", "?"};
    for (int k = 0; k < 6; ++k)
        EXPECT_STREQ(ps2::ee::origin_name(static_cast<Origin>(k)), origins[k]);
}

} // namespace
