// Build identification, the override table and the per-vblank work, over a
// synthetic 32 MiB RAM image and small guest functions in generated form.
#include "game_adaptation/graft_internal.h"
#include "game_adaptation/tests/graft_test_ram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Guest addresses index the RAM vector directly, so it has to span every hash range and every
// record address used below.
constexpr uint32_t kRam = 32u << 20;

// Calls reaching the guest functions below, by address.
std::vector<uint32_t> calls;

// Each address gets its own instantiation and so its own pointer, which lets a test tell a swapped
// row from an untouched one by comparing pointers.
template <uint32_t A>
void guest(Ps2Ctx* c) {
    calls.push_back(A);
    c->gpr[2][0] = A;
}

// Every function a build's grafts override, plus neighbours, as the game
// library would export them (sorted by address).
const Ps2FuncEntry kGameTable[] = {
    {0x19c300, guest<0x19c300>}, {0x19c3e0, guest<0x19c3e0>}, {0x19c630, guest<0x19c630>},
    {0x201e70, guest<0x201e70>}, {0x201e90, guest<0x201e90>}, {0x201fb0, guest<0x201fb0>},
    {0x201fd0, guest<0x201fd0>}, {0x202dc0, guest<0x202dc0>}, {0x202f00, guest<0x202f00>},
    {0x21fe90, guest<0x21fe90>}, {0x220480, guest<0x220480>}, {0x221470, guest<0x221470>},
    {0x300000, guest<0x300000>},
};
constexpr uint64_t kGameCount = sizeof kGameTable / sizeof kGameTable[0];

// One synthetic machine. `ctx` points into `ram` and `funcs`, so a test that changes `funcs` must
// set `ctx.funcs` and `ctx.func_count` again.
struct Rig : graft_test::GuestRam {
    Ps2Ctx ctx{};
    std::vector<tvk::HashRange> ranges;
    // A copy of the shipped row. hash_ranges() points its `ranges` at the vector above, and the
    // shared table stays unchanged.
    tvk::Build build{};
    std::vector<Ps2FuncEntry> funcs{kGameTable, kGameTable + kGameCount};

    // The region's build row with its hash ranges filled by "code" bytes and
    // the hashes taken over them.
    explicit Rig(unsigned region) : GuestRam(kRam) {
        // The layer and `calls` are global, so whatever an earlier test left must go before this
        // context is set up.
        tvk::graft_reset();
        calls.clear();
        ctx.ram = ram.data();
        ctx.funcs = funcs.data();
        ctx.func_count = funcs.size();
        build = tvk::graft_builds[region];
        // The seed depends on the region, and the generator is deterministic, so a failure repeats
        // with the same bytes.
        uint32_t x = 0x12345678u + region;
        for (uint64_t i = 0; i < build.range_count; ++i) {
            const tvk::HashRange& r = build.ranges[i];
            for (uint32_t a = r.start; a < r.end; ++a) {
                x = x * 1103515245u + 12345u;
                // Taken from bits 16 to 23, because the low bits of such a generator repeat after
                // very few steps.
                ram[a] = static_cast<uint8_t>(x >> 16);
            }
        }
        // Must come after the last byte is filled: a later change inside a range makes the install
        // refuse the build.
        hash_ranges(build, ranges);
    }
    ~Rig() { tvk::graft_reset(); }
    // Offers the layer this one row only, so the result is either a match with the chosen build or
    // none at all.
    int install(const TvkGraftHost* host = nullptr) { return tvk::graft_install_from(&ctx, host, &build, 1); }
    uint32_t value(tvk::BuildValue v) const { return build.values[v]; }
    void putf(uint32_t at, float f) { std::memcpy(&ram[at], &f, 4); }
    float f32(uint32_t at) const {
        float f;
        std::memcpy(&f, &ram[at], 4);
        return f;
    }
    // Searches whatever table the context uses now, which after a successful install is the
    // layer's and not `funcs`.
    Ps2GuestFn row(uint32_t address) const {
        for (uint64_t i = 0; i < ctx.func_count; ++i)
            if (ctx.funcs[i].address == address)
                return ctx.funcs[i].fn;
        return nullptr;
    }
};

// Looks in the constant table, so the expected pointer does not depend on what a test did to its
// rig.
Ps2GuestFn game_fn(uint32_t address) {
    for (const auto& e : kGameTable)
        if (e.address == address)
            return e.fn;
    return nullptr;
}

// A host that answers get with its own values and records every call.
struct RecordingHost {
    TvkGraftSettings now{};
    int gets = 0, sets = 0, quits = 0;
    // The lambdas capture nothing, so that they convert to plain function pointers; the object
    // travels as the user pointer and must outlive the calls made through it.
    TvkGraftHost record() {
        return {this,
                [](void* u, TvkGraftSettings* out) {
                    auto* h = static_cast<RecordingHost*>(u);
                    ++h->gets;
                    *out = h->now;
                },
                [](void* u, const TvkGraftSettings*) { ++static_cast<RecordingHost*>(u)->sets; },
                [](void* u) { ++static_cast<RecordingHost*>(u)->quits; }};
    }
};

TEST(GraftHash, Fnv1a64KnownValues) {
    // With no bytes the result is the FNV offset basis, and the null pointer must not be read.
    EXPECT_EQ(tvk::fnv1a64(nullptr, 0), 0xcbf29ce484222325ull);
    EXPECT_EQ(tvk::fnv1a64(reinterpret_cast<const uint8_t*>("a"), 1), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(tvk::fnv1a64(reinterpret_cast<const uint8_t*>("foobar"), 6), 0x85944171f73967e8ull);
}

TEST(GraftInstall, IdentifiesTheBuildByItsBytesAndNotOneByteOff) {
    for (unsigned region = 0; region < 3; ++region) {
        SCOPED_TRACE(region);
        {
            Rig rig(region);
            EXPECT_EQ(rig.install(), 1);
            EXPECT_EQ(tvk_graft_region(), region);
        }
        Rig rig(region);
        const tvk::HashRange& last = rig.ranges.back();
        // The end of a range is exclusive, so this is the last byte that counts. The stored hash
        // still belongs to the old value, and one flipped bit must be enough for a refusal.
        rig.ram[last.end - 1] ^= 1;
        EXPECT_EQ(rig.install(), 0);
        EXPECT_EQ(rig.ctx.funcs, rig.funcs.data());
        EXPECT_EQ(tvk_graft_region(), 0xFFFFFFFFu);
    }
    // The shipped table does not take made-up code for a known build.
    Rig rig(0);
    // Here the hashes come from the shipped rows and not from the rig, so the generated bytes
    // match none of them.
    EXPECT_EQ(tvk_graft_install(&rig.ctx, nullptr), 0);
    EXPECT_EQ(rig.ctx.funcs, rig.funcs.data());
}

TEST(GraftInstall, JapaneseBuildSwapsSixRowsAndKeepsTheGameFunctions) {
    Rig rig(0);
    RecordingHost host;
    TvkGraftHost h = host.record();
    testing::internal::CaptureStderr();
    ASSERT_EQ(rig.install(&h), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tvk graft: SLPS-99901: screen settings menu with グラフィクス (DEC-076, DEC-129), EXIT on the title "
              "menu (DEC-097)\n");
    ASSERT_NE(rig.ctx.funcs, rig.funcs.data());
    // Rows are replaced in place and none are added, so the count stays the same.
    EXPECT_EQ(rig.ctx.func_count, kGameCount);
    const uint32_t targets[] = {0x201e90, 0x201fd0, 0x21fe90, 0x220480, 0x221470, 0x19c3e0};
    for (uint32_t t : targets) {
        // A lost row would come back as nullptr and also differ from the game's function; the
        // second check rules that out.
        EXPECT_NE(rig.row(t), game_fn(t)) << std::hex << t;
        EXPECT_NE(rig.row(t), nullptr);
    }
    // The first two addresses are ones the North American build overrides, so they show that only
    // the matched build's rows are swapped.
    for (uint32_t other : {0x19c300u, 0x201e70u, 0x300000u})
        EXPECT_EQ(rig.row(other), game_fn(other));
    // The game's table is a separate copy and stays as it was.
    EXPECT_EQ(rig.funcs[4].fn, game_fn(0x201e90));

    // Each override still runs the game's function it replaced.
    for (uint32_t t : targets) {
        // Cleared for each target, so a size of 1 means the override ran the game's function
        // exactly once and no other logged one.
        calls.clear();
        ps2_call(&rig.ctx, t, 0);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], t);
    }
    // The one get belongs to the install, as HostBindingFillsTheSettings shows; running the six
    // overrides adds none.
    EXPECT_EQ(host.gets, 1);
}

TEST(GraftInstall, NorthAmericanBuildSwapsThreeRowsAndKeepsNoQuit) {
    Rig rig(1);
    RecordingHost host;
    TvkGraftHost h = host.record();
    testing::internal::CaptureStderr();
    ASSERT_EQ(rig.install(&h), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tvk graft: SLUS-99902: screen settings menu with グラフィクス (DEC-076, DEC-129)\n");
    for (uint32_t t : {0x201e70u, 0x201fb0u, 0x19c300u})
        EXPECT_NE(rig.row(t), game_fn(t));
    // The title menu rows stay the game's own although this host does offer a quit callback.
    for (uint32_t t : {0x21fe90u, 0x220480u, 0x221470u})
        EXPECT_EQ(rig.row(t), game_fn(t));
}

TEST(GraftInstall, MissingTargetInstallsNothing) {
    Rig rig(0);
    // One missing row is enough to refuse the whole install, even with no host and so no quit
    // callback.
    rig.funcs.erase(rig.funcs.begin() + 11); // 0x221470
    rig.ctx.funcs = rig.funcs.data();
    rig.ctx.func_count = rig.funcs.size();
    EXPECT_EQ(rig.install(), 0);
    EXPECT_EQ(rig.ctx.funcs, rig.funcs.data());
    EXPECT_EQ(tvk_graft_region(), 0xFFFFFFFFu);
}

TEST(GraftInstall, HostBindingFillsTheSettings) {
    {
        Rig rig(2);
        testing::internal::CaptureStderr();
        ASSERT_EQ(rig.install(), 1);
        testing::internal::GetCapturedStderr();
        // Without a host the settings are all zero except for a size of 1.
        TvkGraftSettings want{};
        want.size = 1;
        EXPECT_EQ(std::memcmp(&tvk::graft_settings(), &want, sizeof want), 0);
    }
    Rig rig(2);
    RecordingHost host;
    host.now.aspect = 2;
    host.now.size = 19;
    host.now.desktop_width = 1920;
    TvkGraftHost h = host.record();
    testing::internal::CaptureStderr();
    ASSERT_EQ(rig.install(&h), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::memcmp(&tvk::graft_settings(), &host.now, sizeof host.now), 0);
    EXPECT_EQ(host.gets, 1);
    // Installing reads the host's settings but must not write them back.
    EXPECT_EQ(host.sets, 0);
}

TEST(GraftInstall, SecondInstallOnItsOwnTableKeepsTheGameFunctions) {
    Rig rig(1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(rig.install(), 1);
    const Ps2FuncEntry* first = rig.ctx.funcs;
    // The context now holds the layer's own table. If its overrides were taken for the game's
    // functions, the call below would not reach the game's function exactly once.
    ASSERT_EQ(rig.install(), 1);
    testing::internal::GetCapturedStderr();
    // The old pointer is only compared, never followed.
    EXPECT_NE(rig.ctx.funcs, first);
    calls.clear();
    ps2_call(&rig.ctx, 0x201e70, 0);
    EXPECT_EQ(calls, std::vector<uint32_t>{0x201e70});
}

struct VblankRig : Rig {
    explicit VblankRig(const TvkGraftHost* host = nullptr) : Rig(0) {
        // A value inherited from the shell would otherwise switch the aid on in tests that do not
        // expect it.
        unsetenv("TVK_TEST_FIGHT_AID");
        testing::internal::CaptureStderr();
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(install(host), 1);
        testing::internal::GetCapturedStderr();
    }
};

TEST(GraftVblank, InFightForThreeVblanksAndCountedOncePerVblank) {
    VblankRig rig;
    EXPECT_EQ(tvk_graft_in_fight(), 0);
    tvk_graft_vblank(&rig.ctx);
    EXPECT_EQ(tvk_graft_in_fight(), 0);
    ps2_call(&rig.ctx, 0x19c3e0, 0);
    ps2_call(&rig.ctx, 0x19c3e0, 0);
    // Two calls with no vblank between them count as one fight vblank.
    EXPECT_EQ(tvk_graft_fight_vblanks(), 1u);
    EXPECT_EQ(calls, (std::vector<uint32_t>{0x19c3e0, 0x19c3e0}));
    // The mark lasts for the vblank of the call and two more: the first two ticks still report a
    // fight, the third ends it.
    const int want[] = {1, 1, 0, 0}; // the vblanks after the call
    for (int w : want) {
        tvk_graft_vblank(&rig.ctx);
        EXPECT_EQ(tvk_graft_in_fight(), w);
    }
    // A call after the mark ran out counts again and reports a fight at once, without waiting for
    // a vblank.
    ps2_call(&rig.ctx, 0x19c3e0, 0);
    EXPECT_EQ(tvk_graft_fight_vblanks(), 2u);
    EXPECT_EQ(tvk_graft_in_fight(), 1);
}

TEST(GraftVblank, NothingWithoutAnInstalledBuild) {
    Rig rig(0);
    // These are the words of a camera the next test sees adjusted: 1.0, then 2048.0 twice.
    rig.put(rig.value(tvk::camera_a), 0x3F800000);
    rig.put(rig.value(tvk::camera_a) + 8, 0x45000000);
    rig.put(rig.value(tvk::camera_a) + 12, 0x45000000);
    tvk_graft_vblank(&rig.ctx);
    EXPECT_EQ(rig.word(rig.value(tvk::camera_a)), 0x3F800000u);
    EXPECT_EQ(tvk_graft_in_fight(), 0);
}

TEST(GraftVblank, CameraFactorFollowsTheAspectAndOnlyUndoesItsOwn) {
    RecordingHost host;
    TvkGraftHost h = host.record();
    VblankRig rig(&h);
    const uint32_t a = rig.value(tvk::camera_a), b = rig.value(tvk::camera_b);
    for (uint32_t at : {a, b}) {
        rig.put(at, 0x3F800000);
        rig.put(at + 8, 0x45000000);
        rig.put(at + 12, 0x45000000);
    }
    // 1024.0 in place of 2048.0, so camera b must keep its 1.0 through every step.
    rig.put(b + 12, 0x44800000); // not a camera the layer looks at

    struct Step {
        int aspect;
        uint32_t before; // written into camera a first; 0 = keep
        uint32_t after;
    };
    // The factor is 4:3 divided by the chosen aspect: 0.75 for 16:9 and about 0.8333 (0x3F555555)
    // for 16:10. The steps build on each other: after the fourth the layer no longer owns the
    // value, so the 0.75 written in the fifth is left alone even when the aspect changes.
    const Step steps[] = {
        {1, 0, 0x3F400000},          // 16:9 from 1.0
        {2, 0, 0x3F555555},          // to 16:10
        {2, 0, 0x3F555555},          // stays
        {0, 0, 0x3F800000},          // back to 4:3, camera_set cleared
        {1, 0x3F400000, 0x3F400000}, // the game's own 0.75 while camera_set is 0
        {2, 0, 0x3F400000},          // still not ours
        {0, 0, 0x3F400000},
    };
    for (const Step& s : steps) {
        // Only the host's copy changes, so the layer has to fetch the aspect again during the
        // vblank.
        host.now.aspect = s.aspect;
        if (s.before)
            rig.put(a, s.before);
        tvk_graft_vblank(&rig.ctx);
        EXPECT_EQ(rig.word(a), s.after) << "aspect " << s.aspect;
        EXPECT_EQ(rig.word(b), 0x3F800000u);
    }
}

TEST(GraftVblank, FightAidFromTheEnvironmentReadOnce) {
    struct Case {
        const char* value;
        bool on;
    };
    const Case cases[] = {{"10", true}, {"1", true}, {"0", false}, {"", false}, {nullptr, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value ? k.value : "(unset)");
        // A new rig for each case, since the variable is read once per installed layer. It also
        // clears the variable, so setenv has to come later.
        VblankRig rig;
        const uint32_t f1 = rig.value(tvk::fighter_1), f2 = rig.value(tvk::fighter_2);
        // Offset 0 holds the value, 4 its maximum and 12 a third value that is range-checked too.
        auto fighters = [&] {
            rig.putf(f1, 500), rig.putf(f1 + 4, 1000), rig.putf(f1 + 12, 200);
            rig.putf(f2, 700), rig.putf(f2 + 4, 1000), rig.putf(f2 + 12, 200);
        };
        fighters();
        if (k.value)
            setenv("TVK_TEST_FIGHT_AID", k.value, 1);
        testing::internal::CaptureStderr();
        tvk_graft_vblank(&rig.ctx);
        std::string err = testing::internal::GetCapturedStderr();
        // When on, the first fighter is raised to the maximum, 500 to 1000, and the second drops
        // from 700 to 0.
        EXPECT_EQ(rig.f32(f1), k.on ? 1000.0f : 500.0f);
        EXPECT_EQ(rig.f32(f2), k.on ? 0.0f : 700.0f);
        EXPECT_EQ(err.empty(), !k.on);
        // Read once: changing the variable later changes nothing.
        setenv("TVK_TEST_FIGHT_AID", k.on ? "0" : "1", 1);
        // Puts 500 and 700 back, so that the second vblank shows whether the aid is still on or
        // still off.
        fighters();
        tvk_graft_vblank(&rig.ctx);
        EXPECT_EQ(rig.f32(f1), k.on ? 1000.0f : 500.0f);
        unsetenv("TVK_TEST_FIGHT_AID");
    }
}

TEST(GraftVblank, FightAidLeavesUnusableRecords) {
    VblankRig rig;
    // Set after the rig, whose constructor clears it; the first vblank reads it for all six cases.
    setenv("TVK_TEST_FIGHT_AID", "1", 1);
    const uint32_t f1 = rig.value(tvk::fighter_1), f2 = rig.value(tvk::fighter_2);
    struct Case {
        float v1, max1, third1, v2;
        float want1, want2;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The records are judged as a pair: if the first is unusable, the second keeps its 700 as
    // well. A first value of 0 is still usable, so it stays 0 while the second is emptied.
    const Case cases[] = {
        {500, 1000, 200, 700, 1000, 0},    // both usable
        {0, 1000, 200, 700, 0, 0},         // first at 0 is not refilled
        {500, 99, 200, 700, 500, 700},     // maximum too small
        {500, 1000, 10001, 700, 500, 700}, // third value too large
        {nan, 1000, 200, 700, nan, 700},   // NaN fails every test
        {1200, 1000, 200, 700, 1200, 700}, // value above its maximum
    };
    testing::internal::CaptureStderr();
    for (const Case& k : cases) {
        rig.putf(f1, k.v1), rig.putf(f1 + 4, k.max1), rig.putf(f1 + 12, k.third1);
        rig.putf(f2, k.v2), rig.putf(f2 + 4, 1000), rig.putf(f2 + 12, 200);
        tvk_graft_vblank(&rig.ctx);
        // NaN never equals itself, so EXPECT_EQ would fail even when the record was left alone.
        if (std::isnan(k.want1))
            EXPECT_TRUE(std::isnan(rig.f32(f1)));
        else
            EXPECT_EQ(rig.f32(f1), k.want1);
        EXPECT_EQ(rig.f32(f2), k.want2);
    }
    testing::internal::GetCapturedStderr();
    unsetenv("TVK_TEST_FIGHT_AID");
}

} // namespace
