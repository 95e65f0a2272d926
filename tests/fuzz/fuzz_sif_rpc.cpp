// Random sequences of SIF transfers, command packets and RPC calls over every
// native IOP server: the services never crash, never hang, and every run ends
// in order or with an IOP fault carrying its message (or an EE address fault).
#include "iop/tests/rpc_traffic.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tvk_iop_traffic::Rig rig;
    tvk_iop_traffic::Outcome out = rig.run(data, size);
    if (!out.broken.empty())
        std::fprintf(stderr, "sif_rpc: %s after %u steps\n", out.broken.c_str(), out.steps);
    FUZZ_CHECK(out.broken.empty());
    return 0;
}
