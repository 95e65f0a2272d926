#include "ee_recompiler/discovery.h"
#include "ee_recompiler/number_text.h"
#include "ee_recompiler/tests/guest_program.h"

#include <gtest/gtest.h>

using namespace tvk_test;
using ps2::ee::Origin;

namespace {

const GuestProgram& program() {
    static const GuestProgram p(fixture("disc_program.elf"));
    return p;
}

uint8_t state(const GuestProgram& p, const DiscoveryResult& d, uint32_t address) {
    return d.word_state.at((address - p.image.base) / 4);
}

constexpr uint8_t kUnclaimed = static_cast<uint8_t>(WordState::Unclaimed);
constexpr uint8_t kReserved = static_cast<uint8_t>(WordState::Reserved);
constexpr uint8_t kCode = static_cast<uint8_t>(WordState::Code);
constexpr uint8_t kTableData = static_cast<uint8_t>(WordState::TableData);

TEST(Discovery, WholeProgram) {
    const GuestProgram& p = program();
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    // Round 1 finds the pointed-to functions, round 2 nothing more. by_code and
    // cp_after_b come from addresses that _start computes; by_data and pad4_fn
    // from pointer words; dp_after_b (after an unconditional branch), pad5_fn
    // (five zero words), slot_cand (a delay slot) and main_fn+8 (inside code)
    // are never candidates. The image base is seeded without the end test.
    EXPECT_EQ(p.dump(d),
              "function _start entry\n"
              "b _start spin fallthrough > spin\n"
              "b spin main_fn jump > spin\n"
              "calls main_fn overlap_fn overlap_mid calls_late sw_fn\n"
              "cp 000ff000 main_fn+0x8 by_code cp_after_b rejected_once\n"
              "function main_fn call\n"
              "b main_fn leaf return\n"
              "calls leaf\n"
              "function leaf call\n"
              "b leaf overlap_fn return\n"
              "function overlap_fn call\n"
              "b overlap_fn overlap_mid tail-call\n"
              "tails overlap_mid\n"
              "function overlap_mid call\n"
              "b overlap_mid calls_late return\n"
              "function calls_late call\n"
              "b calls_late by_code tail-call\n"
              "tails late_fn\n"
              "function by_code code-pointer\n"
              "b by_code by_code+0x8 return\n"
              "function cp_after_b code-pointer\n"
              "b cp_after_b cp_after_b+0x8 return\n"
              "function suspicious call\n"
              "b suspicious late_fn return\n"
              "function late_fn call\n"
              "b late_fn by_data return\n"
              "function by_data data-pointer\n"
              "b by_data by_data+0x24 return\n"
              "calls suspicious late_fn\n"
              "function pad4_fn data-pointer\n"
              "b pad4_fn pad4_fn+0x8 return\n"
              "function sw_fn call\n"
              "b sw_fn sw_fn+0xc branch > sw_out sw_fn+0xc\n"
              "b sw_fn+0xc sw_c0 jump-table > sw_c0 sw_c1\n"
              "b sw_c0 sw_c1 return\n"
              "b sw_c1 sw_out return\n"
              "b sw_out sw_table return\n"
              "table sw_fn+0x18 sw_table 2 bounded\n"
              "rejected 000ff000 code-pointer: reserved encoding reached at 0x000ff000\n"
              "rejected rejected_once code-pointer: writes $zero at " + addr_hex(p.at("suspicious")) +
                  " (data heuristic)\n"
              "rejected sw_table data-pointer: writes $zero at " + addr_hex(p.at("sw_table")) +
                  " (data heuristic)\n");
    EXPECT_EQ(d.rounds, 2u);
    EXPECT_TRUE(d.converged);

    // Word states after the final pass.
    ASSERT_EQ(d.word_state.size(), p.image.size / 4);
    EXPECT_EQ(state(p, d, p.at("rejected_once")), kUnclaimed);  // never Code on a rejected walk's account
    EXPECT_EQ(state(p, d, p.at("orphan")), kUnclaimed);
    EXPECT_EQ(state(p, d, p.at("sw_table")), kTableData);
    EXPECT_EQ(state(p, d, p.at("sw_table") + 4), kTableData);
    EXPECT_EQ(state(p, d, p.at("overlap_mid")), kCode);
    EXPECT_EQ(state(p, d, p.image.base), kReserved);  // the ELF header's first word
    uint64_t code = 0;
    for (const auto& [e, r] : d.functions)
        code += r.insn_count();
    // overlap_fn runs into overlap_mid and stops there: no word is in two records.
    EXPECT_EQ(d.count_word_state(kCode), code);
    EXPECT_EQ(d.count_word_state(kTableData), 2u);
    EXPECT_EQ(d.count_word_state(kUnclaimed) + d.count_word_state(kReserved) + d.count_word_state(kCode) +
                  d.count_word_state(kTableData),
              d.word_state.size());
    int64_t counted = 0;
    for (const auto& [m, n] : d.mnemonic_counts)
        counted += n;
    EXPECT_EQ(static_cast<uint64_t>(counted), d.count_word_state(kCode));
    // Five in _start, one in main_fn, two in by_data.
    EXPECT_EQ(d.mnemonic_counts.at("jal"), 8);
    EXPECT_EQ(d.mnemonic_counts.count("eret"), 0u);

    // Deterministic.
    DiscoveryResult again = discover_functions(p.image, p.entry, DiscoveryOptions{});
    EXPECT_EQ(p.dump(again), p.dump(d));
    EXPECT_EQ(again.word_state, d.word_state);
    EXPECT_EQ(again.mnemonic_counts, d.mnemonic_counts);
}

TEST(Discovery, NoRounds) {
    const GuestProgram& p = program();
    DiscoveryOptions o;
    o.max_rounds = 0;
    DiscoveryResult d = discover_functions(p.image, p.entry, o);
    EXPECT_EQ(d.rounds, 0u);
    EXPECT_FALSE(d.converged);
    std::vector<std::string> names;
    for (const auto& [e, r] : d.functions)
        names.push_back(p.name(e));
    EXPECT_EQ(names, (std::vector<std::string>{"_start", "main_fn", "leaf", "overlap_fn", "overlap_mid", "calls_late",
                                               "sw_fn"}));
    // late_fn is not known yet: its code is walked as calls_late's own.
    EXPECT_EQ(p.dump(d.functions.at(p.at("calls_late"))),
              "b calls_late by_code jump > late_fn\n"
              "b late_fn by_data return\n");
    EXPECT_TRUE(d.rejected.empty());
    EXPECT_EQ(state(p, d, p.at("late_fn")), kCode);
}

TEST(Discovery, EntryOutsideTheImage) {
    const GuestProgram& p = program();
    DiscoveryResult d = discover_functions(p.image, 0x10, DiscoveryOptions{});
    ASSERT_FALSE(d.rejected.empty());
    EXPECT_EQ(d.rejected[0].address, 0x10u);
    EXPECT_EQ(d.rejected[0].origin, Origin::Entry);
    EXPECT_EQ(d.rejected[0].reason, "control flow leaves the image at 0x00000010");
    // The pointer words still lead somewhere.
    EXPECT_TRUE(d.functions.count(p.at("by_data")));
    EXPECT_TRUE(d.functions.count(p.at("late_fn")));
    EXPECT_FALSE(d.functions.count(p.at("_start")));
    EXPECT_TRUE(d.converged);
}

TEST(Discovery, RoundThatQueuesNothing) {
    const GuestProgram& p = program();
    DiscoveryOptions o;
    o.follow_code_pointers = false;
    o.scan_data_words = false;
    DiscoveryResult d = discover_functions(p.image, p.entry, o);
    EXPECT_EQ(d.rounds, 1u);
    EXPECT_TRUE(d.converged);
    EXPECT_EQ(d.functions.size(), 7u);
    // Code pointers alone: by_code and cp_after_b, not the pointer words' functions.
    o.follow_code_pointers = true;
    d = discover_functions(p.image, p.entry, o);
    EXPECT_TRUE(d.functions.count(p.at("cp_after_b")));
    EXPECT_FALSE(d.functions.count(p.at("by_data")));
    EXPECT_FALSE(d.functions.count(p.at("pad4_fn")));
}

TEST(Discovery, RebuildFailure) {
    const GuestProgram p(fixture("disc_rebuild.elf"));
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    const std::string bad = addr_hex(p.at("case_bad") + 4);
    // g took f_back's code for its own; f is dropped from the final map.
    EXPECT_EQ(p.dump(d),
              "function _start entry\n"
              "b _start _start+0x8 fallthrough > _start+0x8\n"
              "b _start+0x8 f jump > _start+0x8\n"
              "calls f\n"
              "function h data-pointer\n"
              "b h g return\n"
              "calls g\n"
              "function g call\n"
              "b f_back f_back+0x3c branch > f_out f_back+0x3c\n"
              "b f_back+0x3c f_out indirect-jump\n"
              "b f_out h return\n"
              "b g case_bad jump > f_back\n"
              "ij f_back+0x44\n"
              "rejected 000ff000 data-pointer: reserved encoding reached at 0x000ff000\n"
              "rejected case_bad data-pointer: reserved encoding reached at " + bad + "\n"
              "rejected f call: rebuild failed: reserved encoding reached at " + bad + "\n");
    EXPECT_FALSE(d.functions.count(p.at("f")));
    EXPECT_TRUE(d.functions.count(p.at("g")));
    ASSERT_FALSE(d.rejected.empty());
    const RejectedCandidate& last = d.rejected.back();
    EXPECT_EQ(last.address, p.at("f"));
    EXPECT_EQ(last.origin, Origin::Call);
    EXPECT_EQ(last.reason, "rebuild failed: reserved encoding reached at " + bad);
}

TEST(Discovery, TinyWalkBudget) {
    // Only a return and its delay slot fit; the entry is rejected and the run goes on.
    const GuestProgram& p = program();
    DiscoveryOptions o;
    o.max_walk = 1;
    DiscoveryResult d = discover_functions(p.image, p.entry, o);
    ASSERT_FALSE(d.rejected.empty());
    EXPECT_EQ(d.rejected[0].address, p.entry);
    EXPECT_EQ(d.rejected[0].reason, "function too large");
    for (const auto& [e, r] : d.functions)
        EXPECT_LE(r.insn_count(), 2u) << p.name(e);
}

} // namespace

namespace {

// A walk that stopped at a candidate refused later is built again through the
// candidate's code, in the same round: here that refuses it as well.
TEST(Discovery, WalkStoppedAtARefusedCandidateIsBuiltAgain) {
    const GuestProgram p(fixture("disc_stale.elf"));
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    EXPECT_EQ(d.functions.count(p.at("f")), 0u);
    EXPECT_EQ(d.functions.count(p.at("p")), 0u);
    std::string rejected;
    for (const RejectedCandidate& r : d.rejected)
        rejected += p.name(r.address) + " " + ps2::ee::origin_name(r.origin) + ": " + r.reason + "\n";
    const std::string zero = "writes $zero at " + addr_hex(p.at("p")) + " (data heuristic)\n";
    EXPECT_NE(rejected.find("p data-pointer: " + zero), std::string::npos) << rejected;
    EXPECT_NE(rejected.find("f data-pointer: " + zero), std::string::npos) << rejected;
    EXPECT_EQ(d.count_word_state(kCode) * 4, d.functions.at(p.entry).insn_count() * 4);
}

// Discovery's last walks take code behind a pointer that is still no
// function's entry as a label of the function that jumps there, but not code
// that calls a function nothing built.
TEST(Discovery, PointerToNoFunctionIsALabelInTheLastWalks) {
    const GuestProgram p(fixture("disc_final_label.elf"));
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    std::string dump;
    for (const char* name : {"caller", "caller2"})
        dump += p.dump(d.functions.at(p.at(name)));
    EXPECT_EQ(dump,
              "b caller target jump-table > target\n"
              "b target caller2 return\n"
              "table caller+0x8 ptr 1 bounded\n"
              "cp ptr\n"
              "b caller2 target2 indirect-jump\n"
              "ij caller2+0x8\n"
              "cp ptr2\n");
    EXPECT_EQ(d.functions.count(p.at("helper")), 0u);
}

// Functions that never return and run into the next one, in the two shapes
// of the generated programs: every function is its own record, ending in a
// tail call into the next one (the last into never_returns), and no word
// belongs to two records, already in the rounds.
TEST(Discovery, FunctionsRunningIntoEachOtherAreWalkedOnce) {
    for (const char* shape : {"calls", "chain", "pointers"}) {
        const GuestProgram p(fixture(std::string("noreturn_") + shape + "_2000.elf"));
        DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
        ASSERT_EQ(d.functions.size(), 2002u) << shape;
        for (const RejectedCandidate& r : d.rejected)  // pointer guesses may fail; no call does
            EXPECT_TRUE(r.origin == Origin::CodePointer || r.origin == Origin::DataPointer)
                << shape << " " << p.name(r.address) << ": " << r.reason;
        uint64_t code = 0;
        for (const auto& [e, r] : d.functions)
            code += r.insn_count();
        EXPECT_EQ(d.count_word_state(kCode), code) << shape;
        for (int i = 0; i < 2000; ++i) {
            const FunctionRecord& r = d.functions.at(p.at("f" + std::to_string(i)));
            const std::string next = i == 1999 ? "never_returns" : "f" + std::to_string(i + 1);
            ASSERT_EQ(r.blocks.size(), 1u) << shape << " f" << i;
            EXPECT_EQ(r.blocks[0].end_kind, BlockEnd::TailCall) << shape << " f" << i;
            EXPECT_EQ(r.blocks[0].end, p.at(next)) << shape << " f" << i;
            EXPECT_EQ(r.tail_calls, std::vector<uint32_t>{p.at(next)}) << shape << " f" << i;
        }
    }
}

} // namespace

namespace {

// Switches whose cases are the next function's entry, every function called
// from _start: each record holds its own ten instructions and one table, and
// goes on into the next function by a tail call.
TEST(Discovery, SwitchCasesIntoTheNextFunctionAreTailCalls) {
    const GuestProgram p(fixture("noreturn_tables_2000.elf"));
    DiscoveryResult d = discover_functions(p.image, p.entry, DiscoveryOptions{});
    ASSERT_EQ(d.functions.size(), 2002u);
    for (int i = 0; i < 2000; ++i) {
        const FunctionRecord& r = d.functions.at(p.at("f" + std::to_string(i)));
        const std::string next = i == 1999 ? "never_returns" : "f" + std::to_string(i + 1);
        EXPECT_EQ(r.insn_count(), 10u) << "f" << i;
        ASSERT_EQ(r.jump_tables.size(), 1u) << "f" << i;
        EXPECT_TRUE(r.jump_tables[0].bounded) << "f" << i;
        EXPECT_EQ(r.tail_calls, std::vector<uint32_t>{p.at(next)}) << "f" << i;
    }
}

} // namespace
