#include "ee_recompiler/function_walk.h"
#include "ee_recompiler/reg_const.h"
#include "ee_recompiler/tests/guest_program.h"

#include <gtest/gtest.h>

using namespace tvk_test;

namespace {

const GuestProgram& reg_fixture() {
    static const GuestProgram p(fixture("disc_reg_const.elf"));
    return p;
}

struct Fixture {
    const GuestProgram& p = reg_fixture();
    std::set<uint32_t> known;
    DiscoveryOptions options;
    Builder b{p.image, known, options};

    // A record over hand-made blocks: {start label, end label, kind, successor labels}.
    struct B {
        const char* start;
        const char* end;
        BlockEnd kind;
        std::vector<const char*> succ;
    };
    FunctionRecord record(std::initializer_list<B> blocks) const {
        FunctionRecord r;
        for (const B& x : blocks) {
            Block blk;
            blk.start = p.at(x.start);
            blk.end = p.at(x.end);
            blk.end_kind = x.kind;
            for (const char* s : x.succ)
                blk.successors.push_back(p.at(s));
            r.blocks.push_back(blk);
        }
        r.entry = r.blocks.front().start;
        return r;
    }
    std::optional<uint32_t> value(const FunctionRecord& r, const char* at, uint32_t off, uint32_t reg) const {
        const uint32_t address = p.at(at) + off;
        auto by_start = reg_value_at(b, r, b.propagate_constants(r), address, reg);
        // The states by block index answer the same.
        EXPECT_EQ(reg_value_at(b, r, b.propagate_by_block(r), address, reg), by_start) << at << "+" << off;
        return by_start;
    }
    std::vector<uint32_t> pointers(FunctionRecord r) const {
        b.collect_code_pointers(r);
        return r.code_pointers;
    }
};

constexpr uint32_t a0 = 4, a2 = 6, v0 = 2, v1 = 3, s1 = 17;

TEST(RegConst, Meet) {
    const RegConst undef{kRegUndefined, 0}, unknown{kRegUnknown, 0}, c5{kRegConstant, 5}, c6{kRegConstant, 6};
    struct Case {
        RegConst x, y, want;
    } cases[] = {
        {undef, c5, c5}, {c5, undef, c5}, {undef, undef, undef}, {c5, c5, c5},
        {c5, c6, unknown}, {c5, unknown, unknown}, {unknown, undef, unknown},
    };
    for (const Case& c : cases) {
        RegConst m = meet(c.x, c.y);
        EXPECT_EQ(m.kind, c.want.kind);
        EXPECT_EQ(m.value, c.want.value);
    }
    RegState e = entry_state();
    EXPECT_EQ(e[0].kind, kRegConstant);
    EXPECT_EQ(e[0].value, 0u);
    for (int r = 1; r < 32; ++r)
        EXPECT_EQ(e[r].kind, kRegUnknown);
}

TEST(RegConst, CodePointersFromLuiPairs) {
    Fixture f;
    // addiu into another register, a negative low half, a load's address, an
    // ori; not the lw after a redefining addu, not a lui without low half.
    auto r = f.record({{"pairs", "split_lui", BlockEnd::Return, {}}});
    EXPECT_EQ(f.pointers(r), (std::vector<uint32_t>{0x000ff800, 0x000fffe0, 0x00100040, 0x00100080}));
}

TEST(RegConst, LuiClosingABlock) {
    Fixture f;
    // The pair rule stops at the block's end; the propagated constant carries on.
    auto joined = f.record({{"split_lui", "split_next", BlockEnd::Fallthrough, {"split_next"}},
                            {"split_next", "likely", BlockEnd::Return, {}}});
    EXPECT_EQ(f.pointers(joined), (std::vector<uint32_t>{0x00100050}));
    auto apart = f.record({{"split_lui", "split_next", BlockEnd::Fallthrough, {}},
                           {"split_next", "likely", BlockEnd::Return, {}}});
    EXPECT_EQ(f.pointers(apart), std::vector<uint32_t>{});

    // An exhausted visit budget knows nothing: every block starts afresh.
    auto flood = joined;
    for (uint32_t k = 0; k < 7000; ++k)
        flood.blocks[0].successors.push_back(0x00400000 + 4 * k);
    EXPECT_TRUE(f.b.propagate_constants(flood).empty());
    EXPECT_EQ(f.pointers(flood), std::vector<uint32_t>{});
    EXPECT_EQ(reg_value_at(f.b, flood, f.b.propagate_constants(flood), f.p.at("split_next"), 15), std::nullopt);
    EXPECT_FALSE(f.b.propagate_by_block(flood).ok);
    EXPECT_EQ(reg_value_at(f.b, flood, f.b.propagate_by_block(flood), f.p.at("split_next"), 15), std::nullopt);
}

TEST(RegConst, LikelyBranchMeetsBothPaths) {
    Fixture f;
    auto r = f.record({{"likely", "likely_next", BlockEnd::Branch, {"likely_next"}},
                       {"likely_next", "plain_next", BlockEnd::Branch, {"plain_next"}},
                       {"plain_next", "across_call", BlockEnd::Return, {}}});
    // Before the beql both are known; its delay slot ran on one path only.
    EXPECT_EQ(f.value(r, "likely", 8, a0), 0x00100000u);
    EXPECT_EQ(f.value(r, "likely_next", 0, a0), std::nullopt);
    EXPECT_EQ(f.value(r, "likely_next", 0, a2), 0x00100000u);
    // A plain branch's delay slot runs on both paths.
    EXPECT_EQ(f.value(r, "plain_next", 0, a2), 0x00100040u);
    // A delay slot runs with the registers as the branch found them.
    EXPECT_EQ(f.value(r, "likely", 12, a0), 0x00100000u);
    // Register 32 and addresses outside every block.
    EXPECT_EQ(f.value(r, "likely", 0, 32), std::nullopt);
    EXPECT_EQ(f.value(r, "across_call", 0, a0), std::nullopt);
}

TEST(RegConst, LikelyBranchGivesEachWayItsOwnState) {
    Fixture f;
    auto r = f.record({{"likely_split", "likely_split_fall", BlockEnd::Branch,
                        {"likely_split_taken", "likely_split_fall"}},
                       {"likely_split_fall", "likely_split_taken", BlockEnd::Return, {}},
                       {"likely_split_taken", "likely_split_end", BlockEnd::Return, {}}});
    EXPECT_EQ(f.value(r, "likely_split_taken", 0, a0), 0x00100040u);
    EXPECT_EQ(f.value(r, "likely_split_fall", 0, a0), 0x00100000u);
}

TEST(RegConst, CallClobbersRegisters) {
    Fixture f;
    auto r = f.record({{"across_call", "join_a", BlockEnd::Return, {}}});
    EXPECT_EQ(f.value(r, "across_call", 8, s1), 0x00100000u);
    EXPECT_EQ(f.value(r, "after_call", 0, s1), std::nullopt);
    EXPECT_EQ(f.value(r, "after_call", 0, 0), 0u);
    // The delay slot computes its address before the call takes effect.
    EXPECT_EQ(f.pointers(r), (std::vector<uint32_t>{0x00100064}));
}

TEST(RegConst, JoinKeepsOnlyAgreeingConstants) {
    Fixture f;
    auto r = f.record({{"join_a", "join_b", BlockEnd::Branch, {"join", "join_b"}},
                       {"join_b", "join", BlockEnd::Fallthrough, {"join"}},
                       {"join", "join_end", BlockEnd::Return, {}}});
    InStates states = f.b.propagate_constants(r);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(f.value(r, "join", 0, v0), 0x00100000u);
    EXPECT_EQ(f.value(r, "join", 0, v1), std::nullopt);
    EXPECT_EQ(f.pointers(r), (std::vector<uint32_t>{0x00100070}));
}

} // namespace
