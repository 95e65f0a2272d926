// The sound driver module (server 17) as the guest drives it: the input is
// IOP memory holding sequence data blocks, bank headers and whatever else,
// and a list of RPC calls with their request words at random guest times.
// An IOP fault the rules give for bad input is caught; anything else must
// stay inside the module, and a call must not take long.
#include "iop/iop_internal.h"
#include "iop/sound/ps2_iop_am.h"
#include "runtime/tests/guest_env.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kRequest = 0x20000;
constexpr uint32_t kData = 0x30000;     // where the input's memory image goes
constexpr uint32_t kDataMax = 0x20000;
constexpr size_t kCall = 2 + 4 * 10;    // function, time step, ten request words
constexpr size_t kCalls = 12;

struct Rig {
    tvk_test::GuestEnv g;
    Ps2Iop iop{};
    Rig() { iop.ram = static_cast<uint8_t*>(std::calloc(1, PS2_IOP_RAM_SIZE)); }
    void reset() {
        ps2_iop_am_free(iop.am);
        uint8_t* ram = iop.ram;
        std::memset(&iop, 0, sizeof iop);
        std::memset(ram, 0, PS2_IOP_RAM_SIZE);
        iop.ram = ram;
        iop.ctx = &g.c;
        iop.static_next = PS2_IOP_STATIC_START;
        g.c.cycles = 0;
        g.c.fault_hook = tvk_test::trap_fault;
    }
};

uint32_t u32_at(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kControl = 1 + kCall * kCalls; // a flags byte first
    if (size < kControl)
        return 0;
    static auto rig = std::make_unique<Rig>();
    rig->reset();
    Ps2Iop* iop = &rig->iop;
    // The memory image twice: in the middle of IOP RAM and against its end, so
    // walks run both into other data and off the end.
    size_t body = std::min<size_t>(size - kControl, kDataMax);
    std::memcpy(iop->ram + kData, data + kControl, body);
    std::memcpy(iop->ram + PS2_IOP_RAM_SIZE - body, data + kControl, body);
    if (tvk_test::catch_fault([&] { ps2_iop_am_start(iop); }).raised)
        return 0;
    bool ended = false;
    // Function 1 first, mostly: without it nothing ticks.
    if (data[0] & 1)
        ended = tvk_test::catch_fault([&] { ps2_iop_am_call(iop, 1, kRequest, 64); }).raised;
    for (size_t k = 0; k < kCalls && !ended; ++k) {
        const uint8_t* c = data + 1 + k * kCall;
        uint32_t fn = c[0] % 40;
        // Up to about two seconds of guest time a step.
        uint64_t step = c[1] & 0x80 ? uint64_t(c[1] & 0x7F) * PS2_IOP_AM_TICK : (uint64_t(1) << (c[1] & 31));
        rig->g.c.cycles += step;
        for (uint32_t i = 0; i < 10; ++i) {
            uint32_t w = u32_at(c + 2 + 4 * i);
            // Addresses of blocks point into the image more often than not.
            if ((fn == 5 || fn == 18) && i == 3 && !(w & 0x80000000u))
                w = kData + w % uint32_t(body ? body : 1);
            ps2_iop_detail::wr32(iop->ram + kRequest + 4 * i, w);
        }
        ended = tvk_test::catch_fault([&] {
            if (fn >= 36)
                ps2_iop_am_sync(iop);
            else
                ps2_iop_am_call(iop, fn, kRequest, 64);
        }).raised;
    }
    if (!ended) {
        int16_t frames[2 * 512] = {};
        tvk_test::catch_fault([&] {
            ps2_iop_am_sync(iop);
            ps2_iop_am_mix(iop, rig->g.c.cycles, frames, 512, 0x8000, 0x8000, 0x8000, 0x8000);
        });
    }
    Ps2IopAmStats stats;
    ps2_iop_am_stats(iop, &stats);
    FUZZ_CHECK(stats.calls <= kCalls + 1);
    return 0;
}
