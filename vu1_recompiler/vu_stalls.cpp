/*
 * Estimates how many cycles an image loses waiting for vector register results, in one walk in
 * program order. uses_of reduces an instruction to the register lanes it reads and writes;
 * estimate_stalls first marks where straight-line runs begin, then issues each instruction once
 * and records its cost. The instructions must already be decoded into insns. The walk replaces
 * costs but adds to the running total in stats.
 */
#include "vu1_recompiler/vu_codegen.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

struct RegUse {
    uint32_t reg;
    uint32_t mask;  // x 8, y 4, z 2, w 1
};

struct Uses {
    std::array<RegUse, 3> reads{};
    std::array<RegUse, 2> writes{};
    size_t nreads = 0, nwrites = 0;
    void read(uint32_t reg, uint32_t mask) {
        // Register 0 is dropped because vf0 is constant and never has to be waited for.
        if (reg != 0 && mask != 0 && nreads < reads.size())
            reads[nreads++] = {reg, mask};
    }
    void write(uint32_t reg, uint32_t mask) {
        if (reg != 0 && mask != 0 && nwrites < writes.size())
            writes[nwrites++] = {reg, mask};
    }
};

// Only the vector registers take part; ACC, Q, the flags and the integer
// registers are not tracked.
Uses uses_of(const VuInsn& in) {
    Uses u;
    const uint32_t up = in.upper;
    const uint32_t dest = vu_dest(up);
    UpperClass c = classify_upper(in.upper_op);
    if (c.kind != 0) {
        u.read(vu_fs(up), dest);
        // A broadcast op reads one lane of ft whatever dest says: bc 2 gives 8 >> 2 = 2, the z
        // lane.
        if (c.form == 0)
            u.read(vu_ft(up), dest);
        else if (c.form == 1)
            u.read(vu_ft(up), 8u >> vu_bc(up));
        if (!c.acc)
            u.write(vu_fd(up), dest);
    } else if (in.upper_op == vu_abs || (in.upper_op >= vu_ftoi0 && in.upper_op <= vu_itof15)) {
        u.read(vu_fs(up), dest);
        u.write(vu_ft(up), dest);
    } else if (in.upper_op == vu_clipw) {
        u.read(vu_fs(up), 14);
        u.read(vu_ft(up), 1);
    }
    // The lower word is a constant here, so its bits must not be read as register fields.
    if (up & kVuBitI)
        return u;
    const uint32_t lw = in.lower;
    const uint32_t ldest = vu_dest(lw);
    switch (in.lower_op) {
    case vl_div:
    case vl_rsqrt:
        u.read(vu_fs(lw), 8u >> vu_fsf(lw));
        u.read(vu_ft(lw), 8u >> vu_ftf(lw));
        break;
    case vl_sqrt: u.read(vu_ft(lw), 8u >> vu_ftf(lw)); break;
    case vl_move:
    case vl_mr32:
        u.read(vu_fs(lw), 15);
        u.write(vu_ft(lw), ldest);
        break;
    case vl_lq: case vl_lqd: case vl_lqi: case vl_mfir: u.write(vu_ft(lw), ldest); break;
    case vl_mtir: u.read(vu_fs(lw), 8u >> vu_fsf(lw)); break;
    case vl_sq: case vl_sqd: case vl_sqi: u.read(vu_fs(lw), ldest); break;
    default: break;
    }
    return u;
}

} // namespace

void ImageCompiler::estimate_stalls() {
    const size_t n = insns.size();
    const int64_t base = image.micro_address;
    std::set<size_t> leaders{0};
    for (size_t i = 0; i < n; ++i) {
        const VuInsn& in = insns[i];
        const bool end = (in.upper & kVuBitE) != 0;
        if (!(in.upper & kVuBitI) && lower_is_branch(in.lower_op)) {
            // Instruction i + 1 is the delay slot, so the next run begins at i + 2. An index past
            // the end is harmless, as the later loop never asks for it.
            leaders.insert(i + 2);
            // A register jump has no target known at this point. Other targets wrap at 16 KiB
            // first and count only when they land inside the image.
            if (!lower_is_register_jump(in.lower_op)) {
                const int64_t sum = base + int64_t(8 * i) + int64_t(vu_imm11(in.lower)) * 8;
                const int64_t t = (sum + 8) & 0x3FFF;
                if (t >= base && t < base + int64_t(8 * n) && sum % 8 == 0)
                    leaders.insert(size_t((t - base) / 8));
            }
        }
        if (end)
            leaders.insert(i + 2);
    }

    // First cycle at which each lane can be read; 0 never delays anything, since issue starts at
    // 1.
    int64_t ready[32][4] = {};
    int64_t previous = 0;
    costs.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Control may arrive here from elsewhere, so pending results of the preceding text are
        // forgotten. The cycle count itself runs on.
        if (leaders.count(i))
            std::fill(&ready[0][0], &ready[0][0] + 32 * 4, 0);
        const Uses u = uses_of(insns[i]);
        int64_t issue = previous + 1;
        for (size_t r = 0; r < u.nreads; ++r)
            for (int k = 0; k < 4; ++k)
                if (u.reads[r].mask & (8u >> k))
                    issue = std::max(issue, ready[u.reads[r].reg][k]);
        // A lane written at cycle 1 is ready at 5. If the next instruction reads it, that one
        // issues at 5 instead of 2, costing 4 cycles, 3 of them stall.
        for (size_t w = 0; w < u.nwrites; ++w)
            for (int k = 0; k < 4; ++k)
                if (u.writes[w].mask & (8u >> k))
                    ready[u.writes[w].reg][k] = issue + 4;
        // issue is at least previous + 1, so the cost is at least 1 and the subtraction below
        // cannot wrap.
        costs[i] = uint32_t(issue - previous);
        stats.estimated_stall_cycles += costs[i] - 1;
        previous = issue;
    }
}
