// Graft installation and the per-vblank work: the build in RAM is recognised
// by hashes over the code the grafts touch, then a few guest functions are
// swapped for host ones in a private copy of the function table.
#include "game_adaptation/graft_internal.h"
#include "game_adaptation/graft_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace tvk {

namespace {

// Recognises which game build is in guest RAM and redirects a handful of its functions to host
// code, then does small jobs at each vblank. Installation hashes the ranges of each build, makes a
// new function table with the hosts in it and saves the replaced guest functions in g, through
// which the hosts call back into the game. After that tvk_graft_vblank drives the counters, the
// test aid, the title menu and the camera factors. All of it shares the one record g, and the
// vblank work does nothing until an installation has succeeded.
constexpr HashRange jap_ranges[] = {
    {0x201e90, 0x202420, 0x39dd0ad0e9499229ull}, {0x20b7e0, 0x20bbe0, 0x27c334034f590d39ull},
    {0x2077f0, 0x207850, 0xd5f9c0a7243981fdull}, {0x1f8ba0, 0x1f8be0, 0x3ec27e84f9f0fa3aull},
    {0x1f8dd0, 0x1f8e10, 0xee1088cdfb21c90dull}, {0x1f8ed0, 0x1f8ef8, 0x51b3eb76a38ac026ull},
    {0x269ca0, 0x269d0c, 0x01c3adb22000f5f9ull}, {0x208300, 0x208340, 0x3449b5ded5d980cdull},
    {0x1526b0, 0x1526f0, 0x178f25a4ecac7253ull}, {0x1524e0, 0x152520, 0x3912a6706a828607ull},
    {0x21fd50, 0x21fdc8, 0x8d2d5cf5eec36a64ull}, {0x21fe90, 0x220480, 0x8489ad7a4b8974c7ull},
    {0x220480, 0x220900, 0x4e6dce3176987b42ull}, {0x220ab0, 0x220c40, 0x67862328e4a59ee0ull},
    {0x221470, 0x221650, 0x226a3f6c0399f5a9ull}, {0x1535d0, 0x153720, 0x13b9c91157de84beull},
    {0x19c3e0, 0x19c820, 0x699ac0eafb8caa80ull},
};

// Shorter than the Japanese list, whose further ranges include the title-menu functions replaced
// on that build alone.
constexpr HashRange usa_ranges[] = {
    {0x201e70, 0x202400, 0x9dadecd3d3d924e2ull}, {0x20b7c0, 0x20bbc0, 0xddbe0aa287e4e9c9ull},
    {0x2077d0, 0x207830, 0x4ac70831e8729745ull}, {0x1f8b80, 0x1f8bc0, 0x5c0b66066e0727a0ull},
    {0x1f8db0, 0x1f8df0, 0x3c4e83c0ea2d7935ull}, {0x1f8eb0, 0x1f8ed8, 0xfd9440cd0c29b98eull},
    {0x268200, 0x26826c, 0x8d129f1383dad861ull}, {0x2082e0, 0x208320, 0x22eba71dac918695ull},
    {0x1525c0, 0x152600, 0x444a9fc952bbf877ull}, {0x1523f0, 0x152430, 0xfcce09fec2409d0bull},
    {0x19c300, 0x19c740, 0x1f51515ac603dffbull},
};

constexpr HashRange eur_ranges[] = {
    {0x202dc0, 0x203350, 0x380d05109ff31d8full}, {0x20d800, 0x20dc00, 0x376a5aded1e42f14ull},
    {0x209810, 0x209870, 0x2244138920e16d3dull}, {0x1f9910, 0x1f9950, 0xcaa82e480ffa61d7ull},
    {0x1f9b40, 0x1f9b80, 0x2702cff4e2db129eull}, {0x1f9c40, 0x1f9c68, 0x08910f883f0af76dull},
    {0x26bcd0, 0x26bd3c, 0xe8f82017683eaaf9ull}, {0x20a320, 0x20a360, 0x2c6e6e88cbeb1028ull},
    {0x152860, 0x1528a0, 0x7e3e03c5954c4ab3ull}, {0x152690, 0x1526d0, 0x96220b4f856e9c27ull},
    {0x19c630, 0x19ca70, 0x56253a45388720a6ull},
};

// The three title-menu targets exist on the Japanese build only.
constexpr uint32_t jp_title_setup = 0x21fe90;
constexpr uint32_t jp_title_menu = 0x220480;
constexpr uint32_t jp_title_moved = 0x221470;

constexpr uint32_t f32_one = 0x3F800000;
constexpr uint32_t f32_three_quarters = 0x3F400000;
constexpr uint32_t f32_five_sixths = 0x3F555555;
constexpr uint32_t f32_2048 = 0x45000000;

constexpr uint32_t ram_bytes = 32u << 20;

float as_f32(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint32_t f32_bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

// The hosts below stand in the function table, so compiled code calls them
// in its own float mode: each runs in the host's, and the game's functions
// they call in the game's.
struct HostFloatMode {
    // The initializer switches the mode as soon as the object is declared, and the destructor
    // restores it on every way out. Copying is deleted because a second object would restore the
    // mode twice.
    unsigned mode = ps2_host_float_enter();
    HostFloatMode() = default;
    HostFloatMode(const HostFloatMode&) = delete;
    HostFloatMode& operator=(const HostFloatMode&) = delete;
    ~HostFloatMode() { ps2_host_float_leave(mode); }
};

void call_orig(Ps2Ctx* c, OrigSlot slot) {
    // Slots stay null when the build does not use them, such as the title slots outside the
    // Japanese build; the call is then a no-op.
    if (!g.orig[slot])
        return;
#ifdef PS2_GUEST_FLOAT_MODE
    // The host's mode is read back and restored around the call, because the rest of the calling
    // host still computes in it.
    unsigned mode = _mm_getcsr();
    _mm_setcsr(PS2_GUEST_MXCSR);
    g.orig[slot](c);
    _mm_setcsr(mode);
#else
    g.orig[slot](c);
#endif
}

void screen_setup(Ps2Ctx* c) {
    HostFloatMode host;
    graft_screen_setup(c);
}
void screen_menu(Ps2Ctx* c) {
    HostFloatMode host;
    graft_screen_menu(c);
}
void title_setup(Ps2Ctx* c) {
    HostFloatMode host;
    graft_title_setup(c);
}
void title_menu(Ps2Ctx* c) {
    HostFloatMode host;
    graft_title_menu(c);
}
void title_moved(Ps2Ctx* c) {
    HostFloatMode host;
    graft_title_moved(c);
}

void fight_input(Ps2Ctx* c) {
    HostFloatMode host;
    // Counts vblanks with fight input, not calls: a second call before the next vblank finds the
    // same stamp and adds nothing. The starting stamp of -1 lets the very first call count even at
    // vblank 0.
    if (g.fight_vblank != static_cast<int64_t>(g.graft_vblanks))
        ++g.fight_calls;
    g.fight_vblank = static_cast<int64_t>(g.graft_vblanks);
    call_orig(c, slot_fight_input);
}

// Indexed by OrigSlot, so the order must follow that enum; a swapped pair would put a host at the
// wrong guest address.
const Ps2GuestFn slot_hosts[slot_count] = {screen_setup, screen_menu, title_setup,
                                          title_menu,   title_moved, fight_input};

bool matches(const uint8_t* ram, const Build& b) {
    for (uint64_t i = 0; i < b.range_count; ++i) {
        const HashRange& r = b.ranges[i];
        // Bounds are tested before hashing, so a bad range in a build table means no match instead
        // of a read past RAM. All ranges must agree, and the first mismatch ends the test.
        if (r.end < r.start || r.end > ram_bytes)
            return false;
        if (fnv1a64(ram + r.start, r.end - r.start) != r.hash)
            return false;
    }
    return true;
}

// Fighter record: value at 0, maximum at 4, a third value at 12 (all f32).
bool fighter_usable(Ps2Ctx* c, uint32_t at) {
    float value = as_f32(ram_u32(c, at)), max = as_f32(ram_u32(c, at + 4)), third = as_f32(ram_u32(c, at + 12));
    // NaN fails every one of these comparisons, so memory that holds no sensible record is refused
    // as well as values out of range.
    return max >= 100.0f && max <= 100000.0f && value >= 0.0f && value <= max && third >= 100.0f &&
           third <= 10000.0f;
}

void fight_aid(Ps2Ctx* c) {
    // The environment is read once, at the first vblank after installation, and the answer is kept
    // until graft_reset puts -1 back.
    if (g.fight_aid < 0) {
        const char* v = std::getenv("TVK_TEST_FIGHT_AID");
        g.fight_aid = v && v[0] == '1';
        if (g.fight_aid)
            std::fprintf(stderr, "tvk graft: TVK_TEST_FIGHT_AID: tests only, fights are not played fairly\n");
    }
    if (!g.fight_aid)
        return;
    uint32_t f1 = g.build->values[fighter_1], f2 = g.build->values[fighter_2];
    // Both records must look right before either is written, so nothing is changed while only one
    // is filled in.
    if (!fighter_usable(c, f1) || !fighter_usable(c, f2))
        return;
    float v1 = as_f32(ram_u32(c, f1)), max1 = as_f32(ram_u32(c, f1 + 4));
    // A value of 0 is left alone, so a beaten first fighter is not revived. With 40 of 100 the
    // maximum's bits are copied over, giving 100; the second fighter drops from anything above 0
    // to 0.
    if (v1 > 0.0f && v1 < max1)
        ram_put_u32(c, f1, ram_u32(c, f1 + 4));
    if (as_f32(ram_u32(c, f2)) > 0.0f)
        ram_put_u32(c, f2, f32_bits(0.0f));
}

// Only factors the layer set itself are ever brought back to 1.0.
void camera_factor(Ps2Ctx* c) {
    if (g.have_host) {
        // Asked anew at each vblank, so a change of aspect on the host's side takes effect without
        // another installation.
        TvkGraftSettings now{};
        g.host.get(g.host.user, &now);
        g.aspect = now.aspect;
    }
    uint32_t target = g.aspect == 2 ? f32_five_sixths : f32_three_quarters;
    bool changed = false;
    for (uint32_t at : {g.build->values[camera_a], g.build->values[camera_b]}) {
        // The two 2048.0 words act as a signature: a record without them is not written to,
        // whatever its factor holds.
        if (ram_u32(c, at + 8) != f32_2048 || ram_u32(c, at + 12) != f32_2048)
            continue;
        uint32_t f = ram_u32(c, at);
        // Example: with aspect 1 a factor of 1.0 becomes 0.75; changing to aspect 2 turns that
        // into 5/6, and aspect 0 brings back 1.0. Any other factor is left as it is.
        if (g.aspect != 0 && f == f32_one) {
            ram_put_u32(c, at, target);
            changed = true;
        } else if (g.camera_set && (f == f32_three_quarters || f == f32_five_sixths)) {
            if (g.aspect == 0)
                ram_put_u32(c, at, f32_one);
            else if (f != target)
                ram_put_u32(c, at, target);
        }
    }
    // Remembers that the layer has written a factor, which is what allows a later pass to treat
    // 3/4 or 5/6 as its own. Aspect 0 clears it after the factors have been restored above.
    g.camera_set = g.aspect == 0 ? 0 : (g.camera_set || changed) ? 1 : 0;
}

} // namespace

GraftState g;

uint32_t ram_u32(const Ps2Ctx* c, uint32_t address) {
    // The mask keeps the low 25 bits, a 32 MiB span, so 0x80201E90 reads 0x201E90. The last three
    // byte addresses cannot hold a whole word and give 0; memcpy allows any alignment.
    uint32_t a = address & 0x1FFFFFF;
    if (a > ram_bytes - 4)
        return 0;
    uint32_t v;
    std::memcpy(&v, c->ram + a, 4);
    return v;
}

void ram_put_u32(Ps2Ctx* c, uint32_t address, uint32_t value) {
    uint32_t a = address & 0x1FFFFFF;
    if (a <= ram_bytes - 4)
        std::memcpy(c->ram + a, &value, 4);
}

uint16_t ram_u16(const Ps2Ctx* c, uint32_t address) {
    uint32_t a = address & 0x1FFFFFF;
    if (a > ram_bytes - 2)
        return 0;
    uint16_t v;
    std::memcpy(&v, c->ram + a, 2);
    return v;
}

void ram_put_u16(Ps2Ctx* c, uint32_t address, uint16_t value) {
    uint32_t a = address & 0x1FFFFFF;
    if (a <= ram_bytes - 2)
        std::memcpy(c->ram + a, &value, 2);
}

// No range test is needed for a byte: the largest masked address is the last byte of RAM.
uint8_t ram_u8(const Ps2Ctx* c, uint32_t address) { return c->ram[address & 0x1FFFFFF]; }

void ram_put_u8(Ps2Ctx* c, uint32_t address, uint8_t value) { c->ram[address & 0x1FFFFFF] = value; }

// The values follow the order of BuildValue and are read by that index, so a new enumerator needs
// its entry at the same place in all three builds. The region number also decides whether the
// title menu is replaced.
const Build graft_builds[3] = {
    {"SLPS-99901", 0,
     {0x201e90, 0x201fd0, 0x202420, 0x2024b0, 0x202fd0, 0x2077f0, 0x1f8ba0, 0x1f8ed0, 0x269ca0,
      0x208300, 0x1526b0, 0x1524e0, 0x5e3820, 0x5e7f64, 0x4ea56e, 0x4ea626, 0x4ea572, 0x4ea5d2,
      0x4ea62a, 0x4ea68a, 0x2000, 0x4000, 0x4d9ac0, 0x5730a0, 0x578210, 0x57e810, 0x19c3e0},
     jap_ranges, sizeof jap_ranges / sizeof jap_ranges[0]},
    {"SLUS-99902", 1,
     {0x201e70, 0x201fb0, 0x202400, 0x202490, 0x202fb0, 0x2077d0, 0x1f8b80, 0x1f8eb0, 0x268200,
      0x2082e0, 0x1525c0, 0x1523f0, 0x5e1c20, 0x5e6364, 0x4e896e, 0x4e8a26, 0x4e8972, 0x4e89d2,
      0x4e8a2a, 0x4e8a8a, 0x4000, 0x1000, 0x4d7ec0, 0x5714a0, 0x576610, 0x57cc10, 0x19c300},
     usa_ranges, sizeof usa_ranges / sizeof usa_ranges[0]},
    {"SLES-99903", 2,
     {0x202dc0, 0x202f00, 0x203350, 0x2033e0, 0x203f00, 0x209810, 0x1f9910, 0x1f9c40, 0x26bcd0,
      0x20a320, 0x152860, 0x152690, 0x5e58a0, 0x5ea004, 0x4ec5ee, 0x4ec6a6, 0x4ec5f2, 0x4ec652,
      0x4ec6aa, 0x4ec70a, 0x4000, 0x1000, 0x4dbb40, 0x575120, 0x57a290, 0x580890, 0x19c630},
     eur_ranges, sizeof eur_ranges / sizeof eur_ranges[0]},
};

// Order matters, as each byte is mixed in before the multiplication; an empty range gives the
// starting value. The stored range hashes depend on this exact form.
uint64_t fnv1a64(const uint8_t* p, size_t n) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

int graft_install_from(Ps2Ctx* ctx, const TvkGraftHost* host, const Build* builds, size_t n) {
    if (!ctx || !ctx->ram)
        return 0;
    const Build* found_build = nullptr;
    // The first match wins, so the order of the table decides if two builds could both fit.
    for (size_t i = 0; i < n && !found_build; ++i)
        if (matches(ctx->ram, builds[i]))
            found_build = &builds[i];
    if (!found_build)
        return 0;
    const Build* previous = g.build;
    g.build = found_build;

    Ps2FuncEntry list[slot_count];
    OrigSlot slots[slot_count];
    size_t count = 0;
    // Keeps list and slots in step, so that replaced[i] can later be filed under slots[i]. There
    // are at most slot_count entries, one for each slot.
    auto add = [&](OrigSlot slot, uint32_t address) {
        list[count] = {address, slot_hosts[slot]};
        slots[count++] = slot;
    };
    const uint32_t* v = found_build->values;
    add(slot_screen_setup, v[options_setup]);
    add(slot_screen_menu, v[options_menu]);
    if (found_build->region == 0) {
        add(slot_title_setup, jp_title_setup);
        add(slot_title_menu, jp_title_menu);
        add(slot_title_moved, jp_title_moved);
    }
    add(slot_fight_input, v[fight_frame]);

    Ps2GuestFn replaced[slot_count] = {};
    Ps2FuncEntry* table = ps2_override_table(ctx->funcs, ctx->func_count, list, count, replaced);
    bool all = table != nullptr;
    // All or nothing: a single target without a replaced function drops the new table and puts the
    // earlier build back. The context and the saved functions have not been touched by then.
    for (size_t i = 0; i < count && all; ++i)
        all = replaced[i] != nullptr;
    if (!all) {
        std::free(table);
        g.build = previous;
        return 0;
    }

    // A context that already runs on our table hands back our own hosts;
    // those slots keep the guest functions saved the first time.
    Ps2GuestFn kept[slot_count];
    std::memcpy(kept, g.orig, sizeof kept);
    std::memset(g.orig, 0, sizeof g.orig);
    // Without this choice a second installation would save a host as its own original, and calling
    // it would recurse without end. Slots not in this list remain null from the memset.
    for (size_t i = 0; i < count; ++i)
        g.orig[slots[i]] = replaced[i] == slot_hosts[slots[i]] ? kept[slots[i]] : replaced[i];
    // The old table is freed only now because ctx->funcs may have been that table and was the
    // source for the new one. Another context still using it must not run on, as g owns one table
    // at a time.
    std::free(g.table);
    g.table = table;
    ctx->funcs = table;

    g.quit = nullptr;
    g.quit_user = nullptr;
    g.have_host = 0;
    std::memset(&g.set, 0, sizeof g.set);
    if (host) {
        g.quit_user = host->user;
        // EXIT needs the Japanese title menu, so quit is dropped for the other regions. It does
        // not depend on get and set, which is why its user pointer is kept separately.
        if (found_build->region == 0)
            g.quit = host->quit;
        // Settings need both callbacks; with only one, the host counts as absent and the defaults
        // below apply. g.aspect then keeps its earlier value.
        if (host->get && host->set) {
            g.have_host = 1;
            g.host = *host;
            g.host.get(g.host.user, &g.set);
            g.aspect = g.set.aspect;
        }
    }
    if (!g.have_host) {
        g.set.size = 1;
        g.set.scale_off = 0;
    }
    std::fprintf(stderr, "tvk graft: %s: screen settings menu with グラフィクス (DEC-076, DEC-129)%s\n",
                 found_build->serial, g.quit ? ", EXIT on the title menu (DEC-097)" : "");
    return 1;
}

void graft_reset() {
    // Any context still pointing at this table must be given another before it runs guest code
    // again. The state is reset in full, including the pal60 flag that an installation leaves
    // alone.
    std::free(g.table);
    g = GraftState{};
    graft_title_reset();
    graft_screen_reset();
}

const TvkGraftSettings& graft_settings() { return g.set; }

void graft_call_orig(Ps2Ctx* c, OrigSlot slot) { call_orig(c, slot); }

} // namespace tvk

using namespace tvk;

extern "C" {

// Width and height, sorted by pixel count: 1176 x 664 (780,864) therefore comes before 1024 x 768
// (786,432).
const int32_t tvk_window_sizes[24][2] = {
    {640, 480},   {800, 600},   {960, 720},   {1176, 664},  {1024, 768},  {1280, 720},
    {1280, 768},  {1152, 864},  {1280, 800},  {1360, 768},  {1366, 768},  {1280, 960},
    {1440, 900},  {1280, 1024}, {1600, 900},  {1440, 1080}, {1600, 1024}, {1680, 1050},
    {1600, 1200}, {1920, 1080}, {1920, 1200}, {1920, 1440}, {2560, 1440}, {3840, 2160},
};

int tvk_graft_install(Ps2Ctx* ctx, const TvkGraftHost* host) {
    return graft_install_from(ctx, host, graft_builds, 3);
}

void tvk_graft_set_pal60(int on) { g.pal60 = on != 0; }

// 0 is a real region, so having no build needs a value of its own.
unsigned tvk_graft_region(void) { return g.build ? g.build->region : 0xFFFFFFFFu; }

void tvk_graft_vblank(Ps2Ctx* ctx) {
    if (!g.build)
        return;
    // Advanced before the other work, so fight input after this call is stamped with the new
    // vblank.
    ++g.graft_vblanks;
    fight_aid(ctx);
    graft_title_vblank(ctx);
    camera_factor(ctx);
}

int tvk_graft_in_fight(void) {
    // Allows a gap of two vblanks: input last seen at 100 still counts at 102 but not at 103. The
    // test for -1 is needed because 1 - (-1) = 2 would otherwise report a fight at the start.
    return g.build && g.fight_vblank >= 0 && static_cast<int64_t>(g.graft_vblanks) - g.fight_vblank <= 2;
}

uint64_t tvk_graft_fight_vblanks(void) { return g.fight_calls; }

} // extern "C"
