// The EE kernel's DMAC and GS interrupts coming from the EE hardware itself: a
// GIF transfer started by a guest store, the GS events it and VBLANK raise.
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/tests/kernel_run.h"

#include <memory>

namespace {

using namespace tvk_kernel_test;

struct HwRun {
    KernelRun r;
    std::vector<uint32_t> mem = std::vector<uint32_t>(1u << 20);
    std::unique_ptr<Ps2Gs> gs = std::make_unique<Ps2Gs>();
    Ps2Hw hw{};

    Fault run(const Script& main) {
        uint32_t at = r.place(main);
        ps2_kernel_install(&r.g.c, r.k);
        ps2_gs_init(gs.get(), mem.data());
        ps2_hw_install(&r.g.c, &hw, gs.get());
        r.g.c.gpr[4][0] = at;
        return catch_fault([&] { ps2_kernel_run(&r.g.c, r.k, kInterp); });
    }
};

void stop_at_vblank_2(Ps2Ctx* c, void*) {
    if (c->kernel->vblank_count >= 2)
        ps2_fault(c, PS2_FAULT_STOP, 0, 0);
}

TEST(EeHwKernel, GifTransferRaisesDmacAndSignalInterrupts) {
    HwRun h;
    h.r.k->vblank_hook = stop_at_vblank_2;
    // SIGNAL through A+D, then the end of the packet.
    h.r.g.put32(0x50000, 1 | 1u << 15); // NLOOP 1, EOP
    h.r.g.put32(0x50004, 1u << 28);     // NREG 1
    h.r.g.put32(0x50008, 0xE);          // A+D
    h.r.g.put32(0x50018, 0x60);
    Script main;
    main.args(0, 0x22).quiet(18, 2, kLogArg).quiet(22, 2);
    main.args(0, 0x33).quiet(16, 0, kLogArg).quiet(20, 0);
    main.quiet(113, 0x7E00); // only SIGNAL unmasked
    main.op(StoreWord, 0x1000A010, 0x50000).op(StoreWord, 0x1000A020, 2).op(StoreWord, 0x1000A000, 0x101);
    main.log(0x77).load(0x1000E010).load(0x12001000);
    Fault f = h.run(main);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // The GS cause first, then the channel; the kernel clears the channel's bit.
    EXPECT_EQ(h.r.log(), (Words{0x33, 0x22, 0x77, 1 << 18, 0x4001}));
    EXPECT_EQ(h.gs->csr_gif, 1u);
}

TEST(EeHwKernel, VblankRaisesVsintThroughTheGs) {
    HwRun h;
    h.r.k->vblank_hook = stop_at_vblank_2;
    Script main;
    main.args(0, 0x44).quiet(16, 0, kLogArg).quiet(20, 0);
    main.quiet(113, 0x7700); // only VSINT unmasked
    main.log(0x77);
    Fault f = h.run(main);
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_STOP));
    // VSINT stays set: the second VBLANK is no new event.
    EXPECT_EQ(h.r.log(), (Words{0x77, 0x44}));
    EXPECT_EQ(h.gs->csr_sys, 8u);
    EXPECT_EQ(h.gs->field, 0u); // toggled twice
}

} // namespace
