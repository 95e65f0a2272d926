// Runs recompiled guest functions from register files given as text and writes
// the register files they leave, for random_insns.py.
//
//   state_runner GAME_FOLDER IN OUT [tick]
//
// With "tick" every block start runs the clock tick, whose hook runs in the
// host's float mode and leaves every register the ABI lets a call change
// with garbage: compiled code must keep its values across it.
//
// Each input line: the function's address, then the state in this order, all
// hexadecimal: 32 GPRs as low and high halves, LO, LO1, HI, HI1, SA, 32 FPU
// registers, FCR31, the FPU accumulator, the 256-byte data buffer at
// kBufferAddress as 32 little-endian doublewords, the 32 VU0 registers as
// four lanes each, the VU0 accumulator's four lanes and Q. Each output line is the
// state in the same order after the call, then the fault kind (0 for none),
// its pc and its address.
#include "tests/native/native_host.h"

#include <immintrin.h>

#include <cinttypes>
#include <cstdio>
#include <iostream>

using namespace tvk_native;

namespace {

constexpr int kBufferWords = 32;

bool read_state(std::istream& in, uint32_t& at, Ps2Ctx& c, uint8_t* buffer) {
    std::string line;
    if (!std::getline(in, line) || line.empty())
        return false;
    std::istringstream f(line);
    f >> std::hex;
    uint64_t v = 0;
    auto next = [&]() {
        if (!(f >> v))
            throw std::runtime_error("short state line");
        return v;
    };
    at = static_cast<uint32_t>(next());
    for (auto& r : c.gpr) {
        r[0] = next();
        r[1] = next();
    }
    c.lo[0] = next();
    c.lo[1] = next();
    c.hi[0] = next();
    c.hi[1] = next();
    c.sa = static_cast<uint32_t>(next());
    for (uint32_t& r : c.fpr)
        r = static_cast<uint32_t>(next());
    c.fcr31 = static_cast<uint32_t>(next());
    c.fpu_acc = static_cast<uint32_t>(next());
    for (int i = 0; i < kBufferWords; ++i) {
        uint64_t w = next();
        std::memcpy(buffer + 8 * i, &w, 8);
    }
    for (auto& r : c.vf)
        for (uint32_t& lane : r)
            lane = static_cast<uint32_t>(next());
    for (uint32_t& lane : c.vacc)
        lane = static_cast<uint32_t>(next());
    c.q = static_cast<uint32_t>(next());
    return true;
}

void write_state(std::FILE* out, const Ps2Ctx& c, const uint8_t* buffer, const CallResult& r) {
    for (const auto& g : c.gpr)
        std::fprintf(out, "%" PRIx64 " %" PRIx64 " ", g[0], g[1]);
    std::fprintf(out, "%" PRIx64 " %" PRIx64 " %" PRIx64 " %" PRIx64 " %x", c.lo[0], c.lo[1], c.hi[0], c.hi[1], c.sa);
    for (uint32_t f : c.fpr)
        std::fprintf(out, " %x", f);
    std::fprintf(out, " %x %x", c.fcr31, c.fpu_acc);
    for (int i = 0; i < kBufferWords; ++i) {
        uint64_t w;
        std::memcpy(&w, buffer + 8 * i, 8);
        std::fprintf(out, " %" PRIx64, w);
    }
    for (const auto& r : c.vf)
        for (uint32_t lane : r)
            std::fprintf(out, " %x", lane);
    for (uint32_t lane : c.vacc)
        std::fprintf(out, " %x", lane);
    std::fprintf(out, " %x", c.q);
    std::fprintf(out, " %x %x %x\n", r.fault ? r.fault_kind : 0, r.fault_pc, r.fault_addr);
}

uint64_t ticks = 0, wrong_mode_ticks = 0;

void scrambling_tick(Ps2Ctx* c) {
    ++ticks;
    // the host's float mode: to nearest, no flush to zero
    volatile double two = 2.0, three = 3.0;
    double q = two / three;
    uint64_t bits;
    std::memcpy(&bits, &q, 8);
    if ((_mm_getcsr() & ~0x3Fu) != 0x1F80u || bits != 0x3FE5555555555555ull)
        ++wrong_mode_ticks;
    __asm__ volatile("pcmpeqd %%xmm0, %%xmm0\n\tmovdqa %%xmm0, %%xmm1\n\tmovdqa %%xmm0, %%xmm2\n\t"
                     "movdqa %%xmm0, %%xmm3\n\tmovdqa %%xmm0, %%xmm4\n\tmovdqa %%xmm0, %%xmm5\n\t"
                     "movdqa %%xmm0, %%xmm6\n\tmovdqa %%xmm0, %%xmm7\n\tmovdqa %%xmm0, %%xmm8\n\t"
                     "movdqa %%xmm0, %%xmm9\n\tmovdqa %%xmm0, %%xmm10\n\tmovdqa %%xmm0, %%xmm11\n\t"
                     "movdqa %%xmm0, %%xmm12\n\tmovdqa %%xmm0, %%xmm13\n\tmovdqa %%xmm0, %%xmm14\n\t"
                     "movdqa %%xmm0, %%xmm15\n\tmov $0x5a5a5a5a, %%eax\n\tmov %%rax, %%rcx\n\t"
                     "mov %%rax, %%rdx\n\tmov %%rax, %%rsi\n\tmov %%rax, %%r8\n\tmov %%rax, %%r9\n\t"
                     "mov %%rax, %%r10\n\tmov %%rax, %%r11"
                     :
                     :
                     : "rax", "rcx", "rdx", "rsi", "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3",
                       "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13",
                       "xmm14", "xmm15", "memory");
    c->deadline = 0;
}

} // namespace

int main(int argc, char** argv) {
    bool tick = argc == 5 && std::string(argv[4]) == "tick";
    if (argc != 4 && !tick) {
        std::fprintf(stderr, "usage: state_runner GAME_FOLDER IN OUT [tick]\n");
        return 2;
    }
    auto game = GuestGame::from_folder(argv[1]);
    if (!game->error.empty()) {
        std::fprintf(stderr, "state_runner: %s\n", game->error.c_str());
        return 1;
    }
    game->cycle_limit = tick ? 0 : uint64_t(1) << 24;
    std::ifstream in(argv[2]);
    if (!in) {
        std::fprintf(stderr, "state_runner: cannot read %s\n", argv[2]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[3], "w");
    if (!out) {
        std::fprintf(stderr, "state_runner: cannot write %s\n", argv[3]);
        return 1;
    }
    Ps2Ctx& c = game->context();
    if (tick)
        c.tick_hook = scrambling_tick;
    uint32_t at = 0;
    try {
        while (read_state(in, at, c, game->buffer())) {
            CallResult r = game->call_prepared(at);
            write_state(out, c, game->buffer(), r);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "state_runner: %s\n", e.what());
        std::fclose(out);
        return 1;
    }
    if (std::fclose(out) != 0)
        return 1;
    if (tick && (ticks == 0 || wrong_mode_ticks)) {
        std::fprintf(stderr, "state_runner: %" PRIu64 " ticks, %" PRIu64 " of them not in the host's float mode\n",
                     ticks, wrong_mode_ticks);
        return 1;
    }
    return 0;
}
