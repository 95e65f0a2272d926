// The per-vblank hook with the graphics pipe's workers: pictures are taken by
// the GS worker at each vblank's mark, and the frame sums match those of the
// game thread drawing alone, vblank for vblank.
#include "runner/run/runner.h"

#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"
#include "runtime/ps2_sw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

#ifdef TVK_TSAN
constexpr uint64_t kVblanks = 40;
#else
constexpr uint64_t kVblanks = 300;
#endif

void qw(std::vector<uint8_t>& b, uint64_t lo, uint64_t hi) {
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(lo >> (8 * i)));
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(hi >> (8 * i)));
}

// One packet a vblank: a sprite whose colour and place follow v.
std::vector<uint8_t> sprite(uint64_t v) {
    std::vector<uint8_t> b;
    qw(b, 8u | (1u << 15) | (uint64_t{1} << 60), 0xE);
    qw(b, uint64_t{1} << 16, 0x4C);                   // FRAME_1: FBP 0, FBW 1
    qw(b, (uint64_t{1} << 32) | 0x40, 0x4E);          // ZBUF_1: masked
    qw(b, 0x30000, 0x47);                             // TEST_1: depth ALWAYS
    qw(b, (uint64_t{31} << 48) | (63u << 16), 0x40);  // SCISSOR_1: 64x32
    qw(b, 6, 0x00);                                   // PRIM: sprite
    qw(b, 0x80000000u | uint32_t(v * 0x010305), 0x01); // RGBAQ
    const uint64_t x = v % 48, y = v % 24;
    qw(b, ((y * 16) << 16) | (x * 16), 0x05);
    qw(b, (((y + 8) * 16) << 16) | ((x + 16) * 16), 0x05);
    return b;
}

// GS memory, the CPU renderer and the records the hook reads, wired into the
// hook's frames for one test; the destructor unwires them.
struct HookRig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    Ps2Sw* sw;
    Ps2Hw hw{};
    Ps2Kernel k{};
    Ps2Ctx c{};

    explicit HookRig(int capture_on) {
        ps2_gs_init(&gs, mem.data());
        sw = ps2_sw_create();
        ps2_sw_attach(sw, &gs);
        hw.gs = &gs;
        frames.gs = &gs;
        frames.hw = &hw;
        frames.kernel = &k;
        frames.capture_on = capture_on;
        frames.marked = frames.presented = 0;
    }
    ~HookRig() {
        ps2_sw_destroy(sw);
        frames.gs = nullptr;
        frames.hw = nullptr;
        frames.kernel = nullptr;
    }
};

std::string frame_sums(bool workers) {
    HookRig rig(1);
    Ps2Gs& gs = rig.gs;
    Ps2Hw& hw = rig.hw;
    std::FILE* sums = std::tmpfile();
    frames.sums = sums;
    // The display: circuit 1 showing the 64x32 frame buffer.
    const std::pair<uint32_t, uint64_t> display[] = {
        {0x0000, 1}, {0x0070, 0x200}, {0x0080, (uint64_t{31} << 44) | (uint64_t{63} << 32)}};
    if (workers) {
        EXPECT_EQ(ps2_hw_pipe_start(&hw), 1);
        ps2_pipe_on_mark(hw.pipe, frame_mark, &frames);
        for (const auto& [offset, value] : display)
            ps2_pipe_gs_priv(hw.pipe, offset, value);
    } else {
        for (const auto& [offset, value] : display)
            ps2_gs_priv_write(&gs, offset, value);
    }
    for (uint64_t v = 1; v <= kVblanks; ++v) {
        std::vector<uint8_t> p = sprite(v);
        if (workers)
            ps2_pipe_gif(hw.pipe, p.data(), p.size() / 16);
        else
            ps2_gs_gif(&gs, p.data(), p.size() / 16);
        rig.k.vblank_count = v;
        runner_vblank(&rig.c, &frames);
    }
    // The run end stops the pipe before it closes the sums.
    ps2_hw_pipe_stop(&hw);
    frames.sums = nullptr;
    std::string text;
    std::rewind(sums);
    char line[256];
    while (std::fgets(line, sizeof line, sums))
        text += line;
    std::fclose(sums);
    return text;
}

TEST(HalvardPipe, FrameSumsWithWorkersMatchTheGameThread) {
    const std::string alone = frame_sums(false);
    const std::string piped = frame_sums(true);
    ASSERT_EQ(std::count(alone.begin(), alone.end(), '\n'), long(kVblanks));
    EXPECT_EQ(alone.rfind("1 64x32 ", 0), 0u) << alone.substr(0, 80);
    EXPECT_EQ(piped, alone);
    EXPECT_EQ(frames.marked, kVblanks);
}

// Nobody wants a picture (headless, no sums, no snapshots): the hook still
// marks each vblank and waits, so the game thread never runs more than one
// vblank ahead of the GS worker, and what the run's end has to drain is
// never more than that.
TEST(HalvardPipe, WithoutPicturesTheGameThreadStaysOneVblankAhead) {
    HookRig rig(0);
    Ps2Hw& hw = rig.hw;
    frames.capture_width = 12345; // no read-out changes it
    ASSERT_EQ(ps2_hw_pipe_start(&hw), 1);
    ps2_pipe_on_mark(hw.pipe, frame_mark, &frames);
    uint64_t worst = 0;
    for (uint64_t v = 1; v <= kVblanks; ++v) {
        std::vector<uint8_t> p = sprite(v);
        // Several packets a vblank: the GS worker has more to do than the game thread.
        for (int i = 0; i < 8; ++i)
            ps2_pipe_gif(hw.pipe, p.data(), p.size() / 16);
        rig.k.vblank_count = v;
        runner_vblank(&rig.c, &frames);
        uint64_t marked;
        {
            std::lock_guard<std::mutex> lock(frames.mutex);
            marked = frames.marked;
        }
        worst = std::max(worst, v - marked);
    }
    EXPECT_LE(worst, 1u);
    ps2_hw_pipe_stop(&hw);
    EXPECT_EQ(frames.marked, kVblanks);
    EXPECT_EQ(frames.capture_width, 12345u);
    frames.capture_width = 0;
}

} // namespace
