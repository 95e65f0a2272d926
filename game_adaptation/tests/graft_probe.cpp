// Drives the graft layer and the mods' memory patches from a script on
// standard input and prints what they did: every guest call, every host call
// and every guest RAM word that changed. graft_model.py compares the output
// with its own model of the rules.
//
// Script lines (numbers in hexadecimal):
//   build R          the build row R (0 Japanese, 1 North American, 2 European)
//   w8|w16|w32 A V   guest RAM written before the layer looks (not printed)
//   archive A N      the fixture label archive at A with texture count N
//   hash             the row's hash ranges taken over RAM as it is now
//   drop A           the game's table loses the function at A
//   now F0 .. F11    what the host's get answers from now on
//   ret V            the game's object function returns V next (a queue)
//   opaque A N       RAM[A, A+N) is left out of the changed words
//   sum A N          prints the FNV-1a 64 of RAM[A, A+N)
//   install H Q      install with a host (H: get and set) and a quit callback (Q)
//   setup|frame|tsetup|tmenu|tmoved M   the override with a0 = M
//   vblank           the per-vblank work
//   fight            the game's fight input function through the table
//   infight          prints tvk_graft_in_fight and the fight vblank count
//   mod TEXT         one mod.json on one line (highest priority first)
//   off I            mod I switched off
//   patch            one call of ps2_mods_patch over the 32 MiB
//   rearm I          ps2_mod_rearm of mod I
#include "game_adaptation/graft_internal.h"
#include "game_adaptation/ps2_mods.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr uint32_t kRam = 32u << 20;

// Guest RAM is read-only while the layer runs: the first write to a page
// faults, the page is noted and opened, so only written pages are compared.
constexpr uint32_t kPage = 4096;
uint8_t* ram_bytes;
std::vector<uint8_t> seen(kRam);
std::vector<uint32_t> dirty;
bool watching;

struct RamView {
    uint8_t& operator[](size_t i) { return ram_bytes[i]; }
    uint8_t* data() { return ram_bytes; }
} ram;

void on_write_fault(int, siginfo_t* info, void*) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
    const uintptr_t base = reinterpret_cast<uintptr_t>(ram_bytes);
    if (!watching || at < base || at >= base + kRam) {
        signal(SIGSEGV, SIG_DFL);
        return;
    }
    const uint32_t page = uint32_t((at - base) / kPage);
    dirty.push_back(page);
    mprotect(ram_bytes + size_t(page) * kPage, kPage, PROT_READ | PROT_WRITE);
}

// From here to changes() the layer's writes are noted.
void watch() {
    dirty.clear();
    watching = true;
    mprotect(ram_bytes, kRam, PROT_READ);
}
std::vector<std::pair<uint32_t, uint32_t>> opaque;
std::deque<uint32_t> returns;

// RAM and its last seen copy alike: script writes are not the layer's.
void put(uint32_t a, uint32_t v, int bytes) {
    for (uint32_t i = 0; i < uint32_t(bytes) && a + i < kRam; ++i)
        ram[a + i] = seen[a + i] = uint8_t(v >> (8 * i));
}

bool is_opaque(uint32_t a) {
    for (auto& r : opaque)
        if (a >= r.first && a < r.first + r.second)
            return true;
    return false;
}

// Changed words since the last look, outside the opaque ranges.
void changes() {
    mprotect(ram_bytes, kRam, PROT_READ | PROT_WRITE);
    watching = false;
    std::sort(dirty.begin(), dirty.end());
    for (uint32_t page : dirty) {
        for (uint32_t b = page * kPage; b < (page + 1) * kPage; b += 4) {
            if (std::memcmp(&ram[b], &seen[b], 4) == 0 || is_opaque(b))
                continue;
            uint32_t v;
            std::memcpy(&v, &ram[b], 4);
            std::printf("d %x %x\n", b, v);
        }
        std::memcpy(&seen[size_t(page) * kPage], &ram[size_t(page) * kPage], kPage);
    }
}

template <uint32_t A>
void guest(Ps2Ctx* c) {
    std::printf("call %x", A);
    for (int i = 0; i < 8; ++i)
        std::printf(" %x", uint32_t(c->gpr[4 + i][0]));
    std::printf(" f %x %x\n", c->fpr[12], c->fpr[13]);
    uint32_t v = 0;
    if (A == 0x1535d0 && !returns.empty()) {
        v = returns.front();
        returns.pop_front();
    }
    c->gpr[2][0] = v;
}

// Every guest address any build's grafts call or override.
#define G(a) {a, guest<a>}
Ps2FuncEntry all_functions[] = {
    G(0x201e90), G(0x201fd0), G(0x202420), G(0x2024b0), G(0x202fd0), G(0x2077f0), G(0x1f8ba0), G(0x1f8ed0),
    G(0x269ca0), G(0x208300), G(0x1526b0), G(0x1524e0), G(0x19c3e0), G(0x201e70), G(0x201fb0), G(0x202400),
    G(0x202490), G(0x202fb0), G(0x2077d0), G(0x1f8b80), G(0x1f8eb0), G(0x268200), G(0x2082e0), G(0x1525c0),
    G(0x1523f0), G(0x19c300), G(0x202dc0), G(0x202f00), G(0x203350), G(0x2033e0), G(0x203f00), G(0x209810),
    G(0x1f9910), G(0x1f9c40), G(0x26bcd0), G(0x20a320), G(0x152860), G(0x152690), G(0x19c630), G(0x21fe90),
    G(0x220480), G(0x221470), G(0x1535d0), G(0x155200), G(0x222040), G(0x221e20),
};
#undef G

struct Host {
    TvkGraftSettings now{};
    static void get(void* u, TvkGraftSettings* out) { *out = static_cast<Host*>(u)->now; }
    static void set(void*, const TvkGraftSettings* in) {
        const int32_t* f = &in->aspect;
        std::printf("set");
        for (int i = 0; i < 12; ++i)
            std::printf(" %d", f[i]);
        std::printf("\n");
    }
    static void quit(void*) { std::printf("quit\n"); }
};

// The label archive of the screen-page tests: N textures of 240 x 40, 4-bit,
// each with its own pixels and colour table.
void make_archive(uint32_t a, uint32_t count) {
    put(a, 0x544D4123, 4); // "#AMT"
    put(a + 16, count, 4);
    for (uint32_t i = 0; i < 70; ++i) {
        const uint32_t h = 0x400 + 48 * i, px = a + 0x2000 + i * 0x1400;
        put(a + 32 + 4 * i, h, 4);
        put(a + h + 8, 20, 4);
        put(a + h + 16, 240, 2);
        put(a + h + 18, 40, 2);
        put(a + h + 20, px - a - 32, 4);
        put(a + h + 24, 240 * 40 / 2, 4);
        put(a + h + 36, 0x100000 + 64 * i - 32, 4);
        put(a + h + 40, 64, 4);
        for (uint32_t b = 0; b < 240 * 40 / 2; ++b)
            put(px + b, (b * 13 + i) & 0x77, 1);
        for (uint32_t b = 0; b < 64; ++b)
            put(a + 0x100000 + 64 * i + b, i + b, 1);
    }
}

} // namespace

int main() {
    ram_bytes = static_cast<uint8_t*>(mmap(nullptr, kRam, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (ram_bytes == MAP_FAILED)
        return 2;
    struct sigaction sa {};
    sa.sa_sigaction = on_write_fault;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGSEGV, &sa, nullptr);
    Ps2Ctx ctx{};
    ctx.ram = ram.data();
    // The table is searched by address.
    std::sort(std::begin(all_functions), std::end(all_functions),
              [](const Ps2FuncEntry& x, const Ps2FuncEntry& y) { return x.address < y.address; });
    std::vector<Ps2FuncEntry> table(std::begin(all_functions), std::end(all_functions));
    tvk::Build build = tvk::graft_builds[0];
    std::vector<tvk::HashRange> ranges;
    Host host;
    std::vector<Ps2Mod> mods;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string op;
        in >> op >> std::hex;
        uint32_t a = 0, b = 0;
        auto call = [&](uint32_t target) {
            in >> a;
            ctx.gpr[4][0] = a;
            watch();
            ps2_call(&ctx, target, 0);
            changes();
        };
        if (op.empty() || op[0] == '#') {
        } else if (op == "build") {
            in >> a;
            build = tvk::graft_builds[a % 3];
        } else if (op == "w8" || op == "w16" || op == "w32") {
            in >> a >> b;
            put(a, b, op == "w8" ? 1 : op == "w16" ? 2 : 4);
        } else if (op == "archive") {
            in >> a >> b;
            make_archive(a, b);
        } else if (op == "hash") {
            ranges.assign(build.ranges, build.ranges + build.range_count);
            for (auto& r : ranges)
                r.hash = tvk::fnv1a64(&ram[r.start], r.end - r.start);
            build.ranges = ranges.data();
        } else if (op == "drop") {
            in >> a;
            for (size_t i = 0; i < table.size(); ++i)
                if (table[i].address == a)
                    table.erase(table.begin() + long(i));
        } else if (op == "now") {
            int32_t* f = &host.now.aspect;
            for (int i = 0; i < 12; ++i) {
                long v;
                in >> std::dec >> v;
                f[i] = int32_t(v);
            }
        } else if (op == "ret") {
            in >> a;
            returns.push_back(a);
        } else if (op == "opaque") {
            in >> a >> b;
            opaque.push_back({a, b});
        } else if (op == "sum") {
            in >> a >> b;
            std::printf("sum %x %x %llx\n", a, b, (unsigned long long)tvk::fnv1a64(&ram[a], b));
        } else if (op == "install") {
            in >> a >> b;
            ctx.funcs = table.data();
            ctx.func_count = table.size();
            TvkGraftHost h = {&host, a ? Host::get : nullptr, a ? Host::set : nullptr, b ? Host::quit : nullptr};
            watch();
            std::fflush(stdout);
            const int r = tvk::graft_install_from(&ctx, &h, &build, 1);
            std::fflush(stderr);
            std::printf("install %d own_table %d region %x\n", r, ctx.funcs != table.data(), tvk_graft_region());
            // The game keeps running on its own functions, all of them, so
            // that the script may still call what the table lacked.
            if (!r) {
                ctx.funcs = all_functions;
                ctx.func_count = sizeof all_functions / sizeof all_functions[0];
            }
            changes();
        } else if (op == "setup") {
            call(build.values[tvk::options_setup]);
        } else if (op == "frame") {
            call(build.values[tvk::options_menu]);
        } else if (op == "tsetup") {
            call(0x21fe90);
        } else if (op == "tmenu") {
            call(0x220480);
        } else if (op == "tmoved") {
            call(0x221470);
        } else if (op == "fight") {
            call(build.values[tvk::fight_frame]);
        } else if (op == "vblank") {
            watch();
            tvk_graft_vblank(&ctx);
            changes();
        } else if (op == "infight") {
            std::printf("infight %d %llu\n", tvk_graft_in_fight(), (unsigned long long)tvk_graft_fight_vblanks());
        } else if (op == "mod") {
            const std::string text = line.substr(4);
            Ps2Mod m{};
            char err[300];
            if (ps2_mod_parse(&m, text.data(), text.size(), err, sizeof err)) {
                m.enabled = 1;
                mods.push_back(m);
                std::printf("mod %u patches %u\n", unsigned(mods.size() - 1), m.patch_count);
            } else {
                std::printf("refused %s\n", err);
            }
        } else if (op == "off") {
            in >> a;
            mods.at(a).enabled = 0;
        } else if (op == "rearm") {
            in >> a;
            ps2_mod_rearm(&mods.at(a));
        } else if (op == "patch") {
            watch();
            std::printf("patched %u\n", ps2_mods_patch(mods.data(), unsigned(mods.size()), ram.data(), kRam));
            changes();
        } else {
            std::fprintf(stderr, "graft_probe: unknown line: %s\n", line.c_str());
            return 2;
        }
        std::fflush(stdout);
    }
    for (Ps2Mod& m : mods)
        ps2_mod_free(&m);
    tvk::graft_reset();
    return 0;
}
