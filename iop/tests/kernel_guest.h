// What the IOP service tests driven by a guest script lay into EE memory.
#pragma once

#include "iop/tests/iop_env.h"
#include "runtime/tests/kernel_run.h"

#include <array>
#include <cstring>
#include <vector>

namespace tvk_iop_test {

inline void lay(tvk_kernel_test::KernelRun& r, uint32_t at, const Bytes& b) {
    std::memcpy(r.g.ram.get() + at, b.data(), b.size());
}

// Transfer records at at: {source, IOP destination, size, attributes}.
inline void lay_records(tvk_kernel_test::KernelRun& r, uint32_t at,
                        const std::vector<std::array<uint32_t, 4>>& recs) {
    for (size_t i = 0; i < recs.size(); ++i)
        for (int w = 0; w < 4; ++w)
            r.g.put32(at + 16 * uint32_t(i) + 4 * w, recs[i][w]);
}

} // namespace tvk_iop_test
