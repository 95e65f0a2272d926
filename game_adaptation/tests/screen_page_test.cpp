// The screen-settings page as the game's options screen drives it: the
// game's label archive in a synthetic RAM image, guest functions in
// generated form that record their calls, and a recording host.
#include "game_adaptation/graft_internal.h"
#include "game_adaptation/tests/graft_test_ram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the graft's screen-settings page against a made-up guest: a RAM image with a label archive,
// stub functions that log their calls, and a host that logs the settings it is given. Options
// builds all of this and installs the graft; setup() then opens the menu and frame() runs it once
// with the given presses. Results are read from calls, from host.sets and from the RAM itself. The
// graft's state and calls are global and each Options resets them, so two must not be alive at
// once.
constexpr uint32_t kRam = 32u << 20;
constexpr uint32_t kArchive = 0x800000;
constexpr uint32_t kMenu = 0xA00000;
constexpr uint32_t kState = 0x5e3820, kPadA = 0x4ea56e, kDirA = 0x4ea572;
constexpr uint32_t kSpriteSet = 0x2077f0, kSpriteOff = 0x1f8ba0, kSpriteMove = 0x1f8ed0, kNote = 0x269ca0,
                   kSignal = 0x208300, kCuePrep = 0x1526b0, kCue = 0x1524e0, kSetup = 0x201e90, kMenuFn = 0x201fd0;

struct Call {
    uint32_t fn;
    std::vector<int32_t> args;
    float f12, f13;
};
std::vector<Call> calls;

// A stub for the function at address A. Integer arguments start in register 4, so N = 7 reads
// registers 4 to 10. N has to be right for each entry, as tests compare whole args vectors.
template <uint32_t A, int N>
void guest(Ps2Ctx* c) {
    Call k{A, {}, 0, 0};
    for (int i = 0; i < N; ++i)
        k.args.push_back(int32_t(c->gpr[4 + i][0]));
    std::memcpy(&k.f12, &c->fpr[12], 4);
    std::memcpy(&k.f13, &c->fpr[13], 4);
    calls.push_back(k);
}

// Entries stand in ascending order of address, from 0x1524e0 to 0x269ca0.
const Ps2FuncEntry kGameTable[] = {
    {kCue, guest<kCue, 4>},         {kCuePrep, guest<kCuePrep, 2>},   {0x19c3e0, guest<0x19c3e0, 0>},
    {kSpriteOff, guest<kSpriteOff, 1>}, {kSpriteMove, guest<kSpriteMove, 1>}, {kSetup, guest<kSetup, 0>},
    {kMenuFn, guest<kMenuFn, 0>},   {kSpriteSet, guest<kSpriteSet, 7>}, {kSignal, guest<kSignal, 1>},
    {0x21fe90, guest<0x21fe90, 0>}, {0x220480, guest<0x220480, 0>}, {0x221470, guest<0x221470, 0>},
    {kNote, guest<kNote, 2>},
};

struct Host {
    TvkGraftSettings now{};
    std::vector<TvkGraftSettings> sets;
    int gets = 0;
    static void get(void* u, TvkGraftSettings* out) {
        auto* h = static_cast<Host*>(u);
        ++h->gets;
        *out = h->now;
    }
    // Records the settings without changing now, so steps made one after another add up only
    // because the page keeps its own copy.
    static void set(void* u, const TvkGraftSettings* in) { static_cast<Host*>(u)->sets.push_back(*in); }
    static void quit(void*) {}
};

// Textures lie 0x1400 = 5120 bytes apart and use 240 * 40 / 2 = 4800, so neighbours do not
// overlap. Texture 15 starts at 0x800000 + 0x2000 + 0x12C00 = 0x814C00.
uint32_t tex_pixels(unsigned i) { return kArchive + 0x2000 + i * 0x1400; }

// The whole guest for one test. build is a copy, so a changed region leaves graft_builds alone;
// build, ctx and host are members because the graft is given their addresses.
struct Options : graft_test::GuestRam {
    std::vector<tvk::HashRange> ranges;
    tvk::Build build = tvk::graft_builds[0];
    Ps2Ctx ctx{};
    Host host;

    explicit Options(uint32_t texture_count = 70, uint32_t region = 0) : GuestRam(kRam) {
        build.region = region;
        tvk::graft_reset();
        calls.clear();
        ctx.ram = ram.data();
        ctx.funcs = kGameTable;
        ctx.func_count = sizeof kGameTable / sizeof kGameTable[0];
        hash_ranges(build, ranges);
        // 70 four-bit textures of 240 x 40 with their own pixels and colours.
        std::memcpy(&ram[kArchive], "#AMT", 4);
        // Only this number varies: all 70 textures are written whatever it says, so 69 tests the
        // check of the count by itself.
        put(kArchive + 16, texture_count);
        for (unsigned i = 0; i < 70; ++i) {
            const uint32_t h = 0x400 + 48 * i;
            put(kArchive + 32 + 4 * i, h);
            put(kArchive + h + 8, 20);
            put16(kArchive + h + 16, 240);
            put16(kArchive + h + 18, 40);
            // Pixel and colour offsets are stored 32 less than the distance from the archive's
            // start: texture 0 gets 0x1FE0 for pixels at 0x2000.
            put(kArchive + h + 20, tex_pixels(i) - kArchive - 32);
            put(kArchive + h + 24, 240 * 40 / 2);
            put(kArchive + h + 36, 0x100000 + 64 * i - 32);
            put(kArchive + h + 40, 64);
            for (uint32_t b = 0; b < 240 * 40 / 2; ++b)
                ram[tex_pixels(i) + b] = uint8_t((b * 13 + i) & 0x77);
            for (uint32_t b = 0; b < 64; ++b)
                ram[kArchive + 0x100000 + 64 * i + b] = uint8_t(i + b);
        }
        put(kState + 20, kArchive);
        put(kState + 48, 0x123);
        put(kMenu + 28, kMenuFn);
        // The settings must be in place before the installation, which already asks the host for
        // them once.
        host.now.size = 19;
        host.now.renderer = 4;
        host.now.desktop_width = 1920;
        host.now.desktop_height = 1080;
        TvkGraftHost h = {&host, Host::get, Host::set, Host::quit};
        EXPECT_EQ(graft_test::install_quietly(&ctx, &h, &build), 1);
    }
    ~Options() { tvk::graft_reset(); }

    std::vector<uint8_t> pixels(unsigned i) const {
        return {ram.begin() + tex_pixels(i), ram.begin() + tex_pixels(i) + 240 * 40 / 2};
    }
    void setup(uint32_t row) {
        // The cursor row lives in guest RAM at +64, and the page 0 tests read it back from there.
        put(kState + 64, row);
        calls.clear();
        ctx.gpr[4][0] = kMenu;
        ps2_call(&ctx, kSetup, 0);
    }
    // One frame of the options screen with these presses.
    void frame(uint16_t pressed = 0, uint16_t dir = 0) {
        // Both values are written on each frame, so a press lasts one frame unless it is given
        // again. calls is emptied as well, while host.sets goes on growing.
        put16(kPadA, pressed);
        put16(kDirA, dir);
        calls.clear();
        ctx.gpr[4][0] = kMenu;
        ps2_call(&ctx, kMenuFn, 0);
    }
    std::vector<Call> only(uint32_t fn) const {
        std::vector<Call> out;
        for (const Call& k : calls)
            if (k.fn == fn)
                out.push_back(k);
        return out;
    }
};

constexpr uint16_t kConfirm = 0x2000, kCancel = 0x4000;
constexpr uint16_t kUp = 0x10, kRight = 0x20, kDown = 0x40, kLeft = 0x80;

TEST(ScreenPage, SetUpLendsTheLabelsAndAnimatesTheGraphicsRow) {
    Options o;
    const std::vector<uint8_t> label = o.pixels(15);
    o.setup(2);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].fn, kSetup);
    // The page has drawn over the pixels of texture 15, which it borrows for a label.
    EXPECT_NE(o.pixels(15), label);
    EXPECT_EQ(o.word(kState + 64), 2u);
    std::vector<Call> sets = o.only(kSpriteSet);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].args, (std::vector<int32_t>{9, 77, 115, 81, 15, 3, 79}));
    EXPECT_EQ(sets[1].args, (std::vector<int32_t>{10, 77, 115, 82, 15, 3, 80}));
    EXPECT_EQ(sets[2].args, (std::vector<int32_t>{11, 77, 115, 76, 11, 3, 77}));
    EXPECT_EQ(o.only(kSpriteOff).size(), 1u);
    std::vector<Call> moves = o.only(kSpriteMove);
    ASSERT_EQ(moves.size(), 2u); // only the back row moves on page 0
    EXPECT_EQ(moves[0].f12, 207.0f);
    EXPECT_EQ(moves[0].f13, 248.0f);
    std::vector<Call> notes = o.only(kNote);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].args, (std::vector<int32_t>{0x123, -1}));
}

TEST(ScreenPage, ArchiveNotAsExpectedLeavesTheGamesMenu) {
    Options o(69);
    const std::vector<uint8_t> label = o.pixels(15);
    testing::internal::CaptureStderr();
    o.setup(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tvk graft: label archive not as analysed, menu left as the game's\n");
    EXPECT_EQ(o.pixels(15), label);
    // After the refusal a press goes straight to the game's own function, with no call added by
    // the page.
    o.frame(kConfirm);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fn, kMenuFn);
}

// The Latin labels and ON/OFF pictures of the other builds need letter
// positions in the game's Latin font textures, which are not known here: those
// builds keep the game's own options menu, textures untouched.
TEST(ScreenPage, LatinBuildsKeepTheGamesMenu) {
    for (uint32_t region : {1u, 2u}) {
        // Installing works for these builds too, as Options expects; the refusal comes later, in
        // the menu's set-up.
        Options o(70, region);
        std::vector<std::vector<uint8_t>> before;
        for (unsigned i = 0; i < 70; ++i)
            before.push_back(o.pixels(i));
        testing::internal::CaptureStderr();
        o.setup(2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "tvk graft: label archive not as analysed, menu left as the game's\n");
        for (unsigned i = 0; i < 70; ++i)
            EXPECT_EQ(o.pixels(i), before[i]) << region << " " << i;
        o.frame(kConfirm);
        ASSERT_EQ(calls.size(), 1u) << region;
        EXPECT_EQ(calls[0].fn, kMenuFn);
    }
}

TEST(ScreenPage, LeavingGivesTheTexturesBack) {
    Options o;
    std::vector<std::vector<uint8_t>> before;
    for (unsigned i = 0; i < 70; ++i)
        before.push_back(o.pixels(i));
    o.setup(0);
    // Cancel on page 0 leaves the menu: the function pointer at +28 changes from kMenuFn to
    // 0x202420, and all 70 textures must be as they were before the set-up.
    o.frame(kCancel);
    EXPECT_EQ(o.only(kSignal).size(), 1u);
    std::vector<Call> cues = o.only(kCue);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].args, (std::vector<int32_t>{0, 0, 5, 0}));
    EXPECT_EQ(o.word(kMenu + 28), 0x202420u);
    for (unsigned i = 0; i < 70; ++i)
        EXPECT_EQ(o.pixels(i), before[i]) << i;
}

// Two donors whose pixels overlap (RAM almost like the game's): every
// donor is saved before any is drawn, so leaving gives back the game's own
// bytes, not a label drawn into the other's copy.
TEST(ScreenPage, OverlappingDonorsAreGivenBackWhole) {
    Options o;
    const uint32_t h12 = 0x400 + 48 * 12;
    // Texture 12 now has its pixels 0x100 bytes into texture 15's, so 4800 - 256 = 4544 bytes are
    // shared. They end at 0x13C0 from the start of 15, short of texture 16 at 0x1400.
    o.put(kArchive + h12 + 20, tex_pixels(15) + 0x100 - kArchive - 32);
    // The colours end at 0x100000 + 70 * 64 = 0x101180, so 0x102000 bytes take in headers, pixels
    // and colours alike.
    const std::vector<uint8_t> before(o.ram.begin() + kArchive, o.ram.begin() + kArchive + 0x102000);
    o.setup(0);
    EXPECT_NE(o.pixels(15), std::vector<uint8_t>(before.begin() + 0x2000 + 15 * 0x1400,
                                                 before.begin() + 0x2000 + 15 * 0x1400 + 240 * 40 / 2));
    o.frame(kCancel);
    EXPECT_EQ(o.word(kMenu + 28), 0x202420u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), o.ram.begin() + kArchive));
}

TEST(ScreenPage, Page0MovesDownWhenUpAndDownArePressedTogether) {
    Options o;
    o.setup(0);
    o.frame(0, kUp | kDown);
    EXPECT_EQ(o.word(kState + 64), 1u);
    std::vector<Call> notes = o.only(kNote);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].args, (std::vector<int32_t>{0x123, 19}));
    o.frame(0, kUp);
    EXPECT_EQ(o.word(kState + 64), 0u);
}

// Opens page 1 and walks the cursor to a row.
void open_page(Options& o, int row) {
    // Row 2 is the graphics row, where confirm opens page 1.
    o.setup(2);
    o.frame(kConfirm);
    EXPECT_EQ(o.host.gets, 2); // once at installation, once when the page opens
    // A failed ASSERT here ends open_page but not the test that called it.
    ASSERT_EQ(o.only(kCue).size(), 1u);
    EXPECT_EQ(o.only(kCue)[0].args[2], 3);
    // Idle frames that let the page bring in its sprites. The count below is of the last frame
    // alone, as frame() empties calls first.
    for (int i = 0; i < 20; ++i)
        o.frame();
    // Every row of page 1 has its label and value sprites now.
    EXPECT_EQ(o.only(kSpriteMove).size(), 22u + 10u);
    for (int i = 0; i < row; ++i)
        o.frame(0, kDown);
}

TEST(ScreenPage, RendererRowWrapsAndNeverOffersD3D11) {
    Options o;
    open_page(o, 9);
    // From renderer 4, right wraps to 0; the left presses then give 4, 2, 1, 0 and 4 again,
    // stepping over 3.
    const int want[] = {0, 4, 2, 1, 0, 4}; // right from CPU, then left four times, then left
    const uint16_t dirs[] = {kRight, kLeft, kLeft, kLeft, kLeft, kLeft};
    for (size_t i = 0; i < 6; ++i) {
        o.frame(0, dirs[i]);
        ASSERT_EQ(o.host.sets.size(), i + 1);
        EXPECT_EQ(o.host.sets.back().renderer, want[i]) << i;
        EXPECT_EQ(o.only(kCue).size(), 1u);
    }
}

TEST(ScreenPage, SizeRowSkipsSizesLargerThanTheDesktop) {
    Options o;
    open_page(o, 3);
    // 1920x1200 is no wider than the 1920x1080 desktop but taller, so the height counts too. The
    // search wraps from 19 to 0, and left from 0 goes back to 19.
    o.frame(0, kRight);
    ASSERT_EQ(o.host.sets.size(), 1u);
    EXPECT_EQ(o.host.sets.back().size, 0); // 1920x1200 and larger are skipped
    o.frame(0, kLeft);
    EXPECT_EQ(o.host.sets.back().size, 19);
    // The value sprite shows the buffer just drawn.
    std::vector<Call> sets = o.only(kSpriteSet);
    ASSERT_EQ(sets.size(), 1u);
    // The value sprite of row 3 is 27 + 3 = 30.
    EXPECT_EQ(sets[0].args[0], 3 + 27);
    EXPECT_EQ(sets[0].args[3], 81);
}

TEST(ScreenPage, ConfirmOnAValueRowDoesNothingButADirectionStillActs) {
    Options o;
    open_page(o, 0);
    // Confirm on a value row is dropped without even a cue. Pressed together with a direction it
    // does not hold the direction back, and aspect goes from 0 to 1.
    o.frame(kConfirm);
    EXPECT_TRUE(calls.empty());
    o.frame(kConfirm, kRight);
    ASSERT_EQ(o.host.sets.size(), 1u);
    EXPECT_EQ(o.host.sets.back().aspect, 1);
}

TEST(ScreenPage, BackRowReturnsToPage0AfterTheFade) {
    Options o;
    open_page(o, 0);
    o.frame(kCancel);
    EXPECT_EQ(o.only(kCue)[0].args[2], 5);
    // Cancel on page 1 starts a fade instead of leaving the menu. After 19 idle frames the 20th
    // sets up page 0 again, with one note of -1 and two moved sprites, the same as right after
    // setup(2).
    for (int i = 0; i < 19; ++i)
        o.frame();
    o.frame();
    std::vector<Call> notes = o.only(kNote);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].args[1], -1);
    EXPECT_EQ(o.only(kSpriteMove).size(), 2u); // page 0 again
}

} // namespace
