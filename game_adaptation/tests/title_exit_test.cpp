// The title menu's EXIT entry on the two-entry menu, with the game's title
// textures laid out in a synthetic RAM image and a recording host.
#include "game_adaptation/graft_internal.h"
#include "game_adaptation/tests/graft_test_ram.h"
#include "game_adaptation/stroke_font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 32 MiB is 0x2000000 bytes, the range to which title_exit.cpp masks guest addresses.
constexpr uint32_t kRam = 32u << 20;
constexpr uint32_t kMenu = 0xA00000;
constexpr uint32_t kArchiveA = 0x800000, kArchiveB = 0x900000;
// Addresses of the two 16-bit pad words, which the menu hook reads through the build's pad_new_a
// and pad_new_b values.
constexpr uint32_t kPadA = 0x4ea56e, kPadB = 0x4ea626;

// The guest functions receive nothing but the context, so the record has to be file-wide. The
// Title constructor clears it.
std::vector<uint32_t> calls;

// One instance per address, because the function is not told under which address it was called.
template <uint32_t A>
void guest(Ps2Ctx*) {
    calls.push_back(A);
}

// The game's object function: hands out objects one after another, with the
// handler argument stored as the game does.
uint32_t next_object = 0;
void object_new(Ps2Ctx* c) {
    calls.push_back(0x1535d0);
    // ThreeEntry starts next_object at 0x1100000, so the second object lies at 0x1100100.
    const uint32_t o = next_object;
    next_object += 0x100;
    // Byte 28 holds the object's handler. item4_ours compares it later, so without this store the
    // new entry would not be recognised.
    std::memcpy(c->ram + o + 28, &c->gpr[4][0], 4);
    c->gpr[2][0] = o;
}

std::vector<uint32_t> placed;
// Keeps the first three guest arguments, registers 4 to 6, for the test of moving onto the fourth
// entry.
void place_entry(Ps2Ctx* c) {
    calls.push_back(0x155200);
    placed = {uint32_t(c->gpr[4][0]), uint32_t(c->gpr[5][0]), uint32_t(c->gpr[6][0])};
}

// Entries other than the two functions above do nothing but record their address, so calls shows
// which game functions ran and in what order.
const Ps2FuncEntry kGameTable[] = {
    {0x1535d0, object_new},      {0x155200, place_entry},     {0x19c3e0, guest<0x19c3e0>}, {0x201e90, guest<0x201e90>}, {0x201fd0, guest<0x201fd0>},
    {0x21fe90, guest<0x21fe90>}, {0x220480, guest<0x220480>}, {0x221470, guest<0x221470>},
};

struct Host {
    int quits = 0;
    static void get(void*, TvkGraftSettings* out) { *out = {}; }
    static void set(void*, const TvkGraftSettings*) {}
    static void quit(void* u) { ++static_cast<Host*>(u)->quits; }
};

// Guest RAM with a two-entry title menu, both title textures and the grafts installed. graft_reset
// runs at both ends because the title graft keeps its state in file-wide variables that outlive a
// test.
struct Title : graft_test::GuestRam {
    std::vector<tvk::HashRange> ranges;
    // A copy of the first build, so that what hash_ranges does to it stays out of the shared
    // table.
    tvk::Build build = tvk::graft_builds[0];
    Ps2Ctx ctx{};
    Host host;

    explicit Title(bool with_quit = true) : GuestRam(kRam) {
        tvk::graft_reset();
        calls.clear();
        ctx.ram = ram.data();
        ctx.funcs = kGameTable;
        ctx.func_count = sizeof kGameTable / sizeof kGameTable[0];
        hash_ranges(build, ranges); // zero code is enough here
        // The texture counts and sizes must equal those in the patches table of title_exit.cpp;
        // otherwise patch_tex refuses the archives and no EXIT appears.
        texture_archive(kArchiveA, 11, 144, 24, 0x5ea464);
        texture_archive(kArchiveB, 5, 272, 24, 0x5ea46c);
        // Byte 28 is the menu's handler, which graft_title_moved checks, and byte 64 is its number
        // of entries.
        put(kMenu + 28, 0x220480);
        put(kMenu + 64, 2);
        // A null quit function turns the whole EXIT feature off.
        TvkGraftHost h = {&host, Host::get, Host::set, with_quit ? Host::quit : nullptr};
        EXPECT_EQ(graft_test::install_quietly(&ctx, &h, &build), 1);
    }
    ~Title() { tvk::graft_reset(); }

    // An archive whose texture 2 is a 4-bit picture filled with a pattern.
    void texture_archive(uint32_t a, uint32_t count, uint16_t width, uint16_t height, uint32_t word_at) {
        // Fills in the fields that patch_tex reads. Slot 2 of the offset table is at 32 + 4 * 2 =
        // 40 and puts the header at 0x100; the pixels start 0x200 bytes after byte 32, at 0x220.
        std::memcpy(&ram[a], "#AMT", 4);
        put(a + 16, count);
        put(a + 32 + 4 * 2, 0x100);
        const uint32_t h = a + 0x100;
        put(h + 8, 20);
        put16(h + 16, width);
        put16(h + 18, height);
        put(h + 20, 0x200);
        // Two texels share a byte: 144 * 24 / 2 = 1728.
        put(h + 24, uint32_t(width) * height / 2);
        put(h + 36, 0x1000);
        put(h + 40, 64);
        // A varied pattern, so that drawn text shows up as a difference and restored pixels can be
        // told from blank ones.
        for (uint32_t i = 0; i < uint32_t(width) * height / 2; ++i)
            ram[a + 32 + 0x200 + i] = uint8_t(i * 7);
        put(word_at, a);
    }
    std::vector<uint8_t> pixels(uint32_t a, uint32_t bytes) const {
        return {ram.begin() + a + 32 + 0x200, ram.begin() + a + 32 + 0x200 + bytes};
    }
    // Passes the menu as first guest argument and calls by address, so an installed hook runs in
    // place of the recorder and decides whether the recorder is reached.
    void call(uint32_t fn) {
        ctx.gpr[4][0] = kMenu;
        ps2_call(&ctx, fn, 0);
    }
};

// 1728 and 3264 bytes; the larger is the size of the save buffers in Patch.
constexpr uint32_t kBytesA = 144 * 24 / 2, kBytesB = 272 * 24 / 2;

TEST(TitleExit, TwoEntryMenuGetsExitAndQuitsOnCircleAlone) {
    Title t;
    const std::vector<uint8_t> a0 = t.pixels(kArchiveA, kBytesA), b0 = t.pixels(kArchiveB, kBytesB);
    t.call(0x21fe90);
    // The hook changes the textures and the count itself but must still hand over to the game's
    // set-up, once.
    EXPECT_EQ(calls, std::vector<uint32_t>{0x21fe90});
    EXPECT_EQ(t.word(kMenu + 64), 3u);
    EXPECT_NE(t.pixels(kArchiveA, kBytesA), a0);
    EXPECT_NE(t.pixels(kArchiveB, kBytesB), b0);

    struct Press {
        uint32_t selected;
        uint16_t pad_a, pad_b;
        bool quits;
    };
    // Entries count from 0, so EXIT is 2 on a menu of three. The hook joins both pad words before
    // testing, which is why a cross in the second word cancels a circle in the first.
    const Press presses[] = {
        {2, 0x2000, 0, true},       // circle on EXIT
        {2, 0, 0x2000, true},       // from the second pad word
        {2, 0x2000, 0x4000, false}, // circle with cross
        {2, 0x4000, 0, false},      // cross alone
        {1, 0x2000, 0, false},      // another entry
    };
    for (const Press& p : presses) {
        calls.clear();
        t.host.quits = 0;
        t.put(kMenu + 60, p.selected);
        t.put16(kPadA, p.pad_a);
        t.put16(kPadB, p.pad_b);
        testing::internal::CaptureStderr();
        t.call(0x220480);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(t.host.quits, p.quits ? 1 : 0);
        EXPECT_EQ(err, p.quits ? "tvk graft: EXIT chosen on the title menu (DEC-097)\n" : "");
        // When EXIT is taken the game's menu function must not run as well; in the other cases it
        // must run as usual.
        EXPECT_EQ(calls, p.quits ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x220480});
    }
}

TEST(TitleExit, ThreeEntrySetUpRestoresTheGamesPixels) {
    Title t;
    const std::vector<uint8_t> a0 = t.pixels(kArchiveA, kBytesA), b0 = t.pixels(kArchiveB, kBytesB);
    t.call(0x21fe90);
    ASSERT_NE(t.pixels(kArchiveA, kBytesA), a0);
    // Stands for the game setting up its longer menu while the textures still carry the EXIT
    // drawing.
    t.put(kMenu + 64, 3);
    t.call(0x21fe90); // no fourth entry data in this RAM: the game's set-up runs
    EXPECT_EQ(t.pixels(kArchiveA, kBytesA), a0);
    EXPECT_EQ(t.pixels(kArchiveB, kBytesB), b0);
    EXPECT_EQ(t.word(kMenu + 64), 3u);
    // Without EXIT on the menu, circle on entry 2 is the game's business.
    t.put(kMenu + 60, 2);
    t.put16(kPadA, 0x2000);
    calls.clear();
    t.call(0x220480);
    EXPECT_EQ(t.host.quits, 0);
    EXPECT_EQ(calls, std::vector<uint32_t>{0x220480});
}

TEST(TitleExit, ReloadedTextureIsSavedBeforeTheNextDraw) {
    Title t;
    t.call(0x21fe90);
    // The game loads the texture anew; the next draw keeps those pixels.
    for (uint32_t i = 0; i < kBytesA; ++i)
        t.ram[kArchiveA + 32 + 0x200 + i] = uint8_t(0x11 * (i % 3));
    const std::vector<uint8_t> reloaded = t.pixels(kArchiveA, kBytesA);
    // Puts the count back so the set-up draws again. The pixels now differ from the last drawing,
    // so they must be saved anew; the following three-entry set-up would otherwise bring back the
    // older picture.
    t.put(kMenu + 64, 2);
    t.call(0x21fe90);
    t.put(kMenu + 64, 3);
    t.call(0x21fe90);
    EXPECT_EQ(t.pixels(kArchiveA, kBytesA), reloaded);
}

TEST(TitleExit, NothingWithoutQuitOrWithAnotherArchive) {
    {
        Title t(false);
        const std::vector<uint8_t> a0 = t.pixels(kArchiveA, kBytesA);
        t.call(0x21fe90);
        EXPECT_EQ(t.word(kMenu + 64), 2u);
        EXPECT_EQ(t.pixels(kArchiveA, kBytesA), a0);
        t.put(kMenu + 60, 2);
        t.put16(kPadA, 0x2000);
        calls.clear();
        t.call(0x220480);
        EXPECT_EQ(calls, std::vector<uint32_t>{0x220480});
    }
    // Spoils the texture count of one archive at a time. Both archives must be accepted before
    // either is drawn on, so the good one has to stay unchanged too.
    for (uint32_t bad : {kArchiveA + 16, kArchiveB + 16}) {
        Title t;
        t.put(bad, 10);
        const std::vector<uint8_t> a0 = t.pixels(kArchiveA, kBytesA), b0 = t.pixels(kArchiveB, kBytesB);
        t.call(0x21fe90);
        EXPECT_EQ(t.word(kMenu + 64), 2u);
        EXPECT_EQ(t.pixels(kArchiveA, kBytesA), a0);
        EXPECT_EQ(t.pixels(kArchiveB, kBytesB), b0);
    }
    // A busy menu object is left to the game.
    Title t;
    // A nonzero word at +56 makes the hook pass the call straight on, without touching the count.
    t.put(kMenu + 56, 1);
    t.call(0x21fe90);
    EXPECT_EQ(t.word(kMenu + 64), 2u);
}

// The title animation archive of the three-entry menu with every word the
// fourth entry's checks read.
struct ThreeEntry : Title {
    static constexpr uint32_t A = 0x1000000;
    static constexpr uint32_t kFirst = 0x1100000, kWatched = 0x1200000, kPlace = 0x1300000;
    // The Title constructor has already run, so these writes replace its two-entry set-up: the
    // first archive word now points into the "!AMA" archive and the count becomes 3.
    ThreeEntry() {
        next_object = kFirst;
        std::memcpy(&ram[A], "!AMA", 4);
        put(0x5ea454, A);
        put(A + 8, 24);
        put(A + 12, A + 16);
        put(0x5ea464, A + 0x2840);
        std::memcpy(&ram[A + 0x2840], "#AMT", 4);
        put(A + 0x2850, 11);
        put(A + 0x2888, 0x100); // B = A + 0x100
        // The check adds these two words and expects the sum 0x7c800, the end of the archive's
        // last pixel data.
        put(A + 0x2964, 0x7c000);
        put(A + 0x2968, 0x800);
        put(A + 0x2868, 0x200); // C = A + 0x200
        put(A + 0x2a40, 2);
        // The high half is the height 0x18 = 24 and the low half the width 0x90 = 144.
        put(A + 0x2a50, 0x180090);
        put(A + 0x2a54, 0x400); // F = A + 0x400
        put(A + 0x2c4c, 0x5000006d);
        put16(A + 0x2c50, 0x806c);
        put(A + 0xc0, 1);
        put(A + 0xc8, 1);
        put(A + 0xcc, A + 0x3000); // D
        put(A + 0x3004, 2);
        put(A + 0xc4, A + 0x3100); // E2
        // As floats this is 265.0 and the word at P + 20 is 260.0; the fourth entry's copies get
        // 303.0 and 298.0, both 38 further on.
        put(A + 0x3114, 0x43848000);
        put(A + 0x404, A + 0x3200); // P
        put(A + 0x3214, 0x43820000);
        put(A + 0xb0, 40); // copied to A + 0x7f670 with the animation record
        put(0x5ea48c, kWatched);
        put(kWatched + 28, 0x1234);
        put(0x5ea490, kPlace);
        put(kPlace + 96, 0x50);
        put(kMenu + 64, 3);
    }
};

TEST(TitleExit, ThreeEntryMenuGetsAFourthEntry) {
    ThreeEntry t;
    const uint32_t A = ThreeEntry::A, E = ThreeEntry::kFirst, G = E + 0x100;
    t.call(0x21fe90);
    // The objects may be made only after the game's own set-up has run, so the order matters here.
    EXPECT_EQ(calls, (std::vector<uint32_t>{0x21fe90, 0x1535d0, 0x1535d0}));
    EXPECT_EQ(t.word(kMenu + 64), 4u);
    // Slot 11, the first one past the archive's 11 textures: 0x2840 + 32 + 4 * 11 = 0x288c.
    EXPECT_EQ(t.word(A + 0x288c), 0x7cde0u);
    EXPECT_EQ(t.word(E + 28), 0x222040u);
    EXPECT_EQ(t.word(E + 56), A + 0x7f650);
    // The integer 40 at A + 0xb0, copied with its record and then converted to a float.
    EXPECT_EQ(t.word(E + 68), 0x42200000u); // 40.0
    EXPECT_EQ(t.word(G + 28), 0x221e20u);
    EXPECT_EQ(t.word(G + 96), E);
    EXPECT_EQ(t.word(A + 0x7f6a4), 0x43978000u); // 303.0
    bool drawn = false;
    // The new picture is 144 by 20 at half a byte per texel, 1440 bytes.
    for (uint32_t i = 0; i < 1440; ++i)
        drawn |= t.ram[A + 0x7f080 + i] != 0;
    EXPECT_TRUE(drawn);

    // Moving onto the entry places it through the game.
    t.put(kMenu + 60, 3);
    calls.clear();
    t.call(0x221470);
    EXPECT_EQ(calls, (std::vector<uint32_t>{0x221470, 0x155200}));
    // The first argument is the word at kPlace + 96 plus 96. The third is 16 because the word it
    // adds to, at A + 16 + 52, is zero here.
    EXPECT_EQ(placed, (std::vector<uint32_t>{0x50 + 96, A + 0x7f6a0, 16}));

    t.put16(kPadA, 0x2000);
    testing::internal::CaptureStderr();
    t.call(0x220480);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.host.quits, 1);

    // A second set-up accepts the area holding its own earlier copy.
    t.put(kMenu + 64, 3);
    calls.clear();
    t.call(0x21fe90);
    EXPECT_EQ(t.word(kMenu + 64), 4u);
    // The game's set-up and two new objects. Had the appended data been refused, there would be
    // one call.
    EXPECT_EQ(calls.size(), 3u);
}

TEST(TitleExit, FourthEntryRemovedWhenTheTitleScreenChanges) {
    ThreeEntry t;
    const uint32_t E = ThreeEntry::kFirst, G = E + 0x100;
    t.call(0x21fe90);
    ASSERT_EQ(t.word(kMenu + 64), 4u);
    // With nothing changed, a vblank must leave the entry alone.
    tvk_graft_vblank(&t.ctx);
    EXPECT_EQ(t.word(E + 28), 0x222040u);
    // The title object's word no longer matches the one noted at creation, which tells the graft
    // that the screen has gone.
    t.put(0x5ea48c, 0);
    tvk_graft_vblank(&t.ctx);
    EXPECT_EQ(t.word(E + 28), 0xFFFFFFFFu);
    EXPECT_EQ(t.word(G + 28), 0xFFFFFFFFu);
}

TEST(TitleExit, FourthEntryNeedsEveryCheck) {
    // Each offset is a word that item4_data compares with a fixed value, so adding 1 is enough to
    // fail that check. The game's menu must then keep three entries and no object may be made.
    for (uint32_t off : {0x8u, 0x2850u, 0x2964u, 0x2a50u, 0x3114u}) {
        ThreeEntry t;
        t.put(ThreeEntry::A + off, t.word(ThreeEntry::A + off) + 1);
        t.call(0x21fe90);
        EXPECT_EQ(t.word(kMenu + 64), 3u) << std::hex << off;
        EXPECT_EQ(calls, std::vector<uint32_t>{0x21fe90});
    }
}

TEST(StrokeFont, LettersHitOnTheirStrokes) {
    struct Case {
        char code;
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {'I', 2.4f, 9.0f, true},  {'I', 6.0f, 9.0f, false}, {'E', 6.0f, 9.0f, true}, {'E', 6.0f, 12.5f, false},
        {'J', 6.5f, 9.0f, false}, {'X', 6.5f, 9.0f, true},  {'O', 6.5f, 9.0f, false}, {'O', 10.8f, 9.0f, true},
        {'1', 6.5f, 9.0f, true},  {':', 3.0f, 6.5f, true},  {':', 3.0f, 10.5f, false}, {'3', 6.5f, 9.0f, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(tvk::letter_hit(k.code, k.x, k.y, 1.8f).hit, k.hit) << k.code << " " << k.x << "," << k.y;
    // The bold form does not draw the digits.
    EXPECT_FALSE(tvk::letter_hit('1', 6.5f, 9.0f, 1.25f, true).hit);
}

TEST(StrokeFont, TextIsCentredAndKeepsTheOtherNibble) {
    std::vector<uint8_t> ram(kRam);
    Ps2Ctx c{};
    c.ram = ram.data();
    const uint32_t at = 0x10000;
    std::memset(&ram[at], 0xA0, 144 * 24 / 2); // high nibbles set, low ones clear
    tvk::write_text(&c, {"I", 15.0f, 1.35f, -1.0f}, {at, 144, 24});
    int lit_left = 0, lit_right = 0;
    for (uint32_t y = 0; y < 24; ++y)
        for (uint32_t x = 0; x < 144; ++x) {
            // Two texels share a byte, the even one in the low nibble. Low nibbles start at 0, so
            // a nonzero one was drawn; high nibbles start at 10 and would all look lit, so they
            // are not counted.
            const uint32_t texel = x + y * 144;
            const uint8_t b = ram[at + texel / 2];
            const uint8_t v = (texel & 1) ? b >> 4 : b & 15;
            if (!(texel & 1) && v)
                (x < 72 ? lit_left : lit_right) += 1;
        }
    // Without this an empty picture would pass the balance check below, as 0 and 0 are equal.
    EXPECT_GT(lit_left + lit_right, 0);
    EXPECT_LT(std::abs(lit_left - lit_right), 20); // one upright stroke near the middle
}

} // namespace
