// A VU1 program compiled by quorrel into a game library, driven the way the
// game drives it: a VIF1 stream uploads it with MPG, UNPACKs two batches into
// the two halves of the double buffer and starts it with MSCAL; each run
// XGKICKs a GIF packet built from its data.
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace {

using Qword = std::array<uint32_t, 4>;

uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

// Takes PACKED packets whole: the tag and NLOOP x NREG qwords, done at EOP.
struct Packets {
    std::vector<std::vector<Qword>> got;
    uint64_t left = 0;
    bool eop = false;

    static uint64_t out(void* user, const uint64_t* q, uint64_t count, int* done) {
        auto* p = static_cast<Packets*>(user);
        uint64_t k = 0;
        *done = 0;
        while (k < count) {
            Qword x;
            std::memcpy(x.data(), q + 2 * k, 16);
            ++k;
            if (p->left == 0) {
                const uint64_t nloop = q[2 * (k - 1)] & 0x7FFF;
                const uint64_t nreg = q[2 * (k - 1)] >> 60;
                p->left = nloop * (nreg ? nreg : 16);
                p->eop = (q[2 * (k - 1)] >> 15) & 1;
                p->got.emplace_back();
            } else {
                p->left -= 1;
            }
            p->got.back().push_back(x);
            if (p->left == 0 && p->eop) {
                *done = 1;
                return k;
            }
        }
        return k;
    }
};

TEST(Vu1Game, QuorrelImageRunsFromAVifStream) {
    void* lib = dlopen(tvk_test::fixture("rt_vu1_game.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto* images = static_cast<const Ps2VuImage*>(dlsym(lib, "ps2_vu1_images"));
    auto* count = static_cast<const uint64_t*>(dlsym(lib, "ps2_vu1_image_count"));
    ASSERT_TRUE(images && count);
    ASSERT_EQ(*count, 1u);

    auto vu = std::make_unique<Ps2Vu>();
    Ps2Gs gs{};
    Ps2Vif1 vif{};
    Packets packets;
    ps2_vu1_init(vu.get(), &gs, images, *count);
    vu->gif_out_fn = Packets::out;
    vu->gif_out_user = &packets;
    ps2_vif1_init(&vif, vu.get(), &gs);

    const std::vector<uint8_t> stream = tvk_test::read_bytes(tvk_test::fixture("rt_vu1_game/stream.bin"));
    ASSERT_EQ(stream.size() % 16, 0u);
    std::vector<uint32_t> words(stream.size() / 4);
    std::memcpy(words.data(), stream.data(), stream.size());
    ps2_vif1_qwords(&vif, words.data(), words.size() / 4);

    EXPECT_EQ(vif.mpg, 8u);
    EXPECT_EQ(vif.programs, 2u);
    EXPECT_EQ(vu->runs, 2u);
    EXPECT_EQ(vu->kicks, 2u);
    EXPECT_EQ(vu->kick_qwords, 6u);
    for (uint64_t s : vu->stops)
        EXPECT_EQ(s, 0u);
    EXPECT_EQ(vu->tpc, 0x38u + 8u);
    EXPECT_EQ(vu->top, 0x100u);

    const Qword tag = {0x8002, 1u << 28, 0xF, 0};
    const std::vector<std::vector<Qword>> want = {
        {tag, {bits(1.5f), bits(2.25f), bits(-5.0f), bits(104.0f)}, {24, 36, 0u - 80, 1664}},
        {tag, {bits(11.0f), bits(21.0f), bits(31.0f), bits(41.0f)}, {176, 336, 496, 656}},
    };
    EXPECT_EQ(packets.got, want);
    // Each batch stayed in its own half of data memory.
    Qword first, second;
    std::memcpy(first.data(), vu->data_mem + 16 * 3, 16);
    std::memcpy(second.data(), vu->data_mem + 16 * 0x103, 16);
    EXPECT_EQ(first, want[0][1]);
    EXPECT_EQ(second, want[1][1]);
    dlclose(lib);
}

} // namespace
