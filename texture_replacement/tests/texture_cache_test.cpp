// The texture cache over a small pack of exported PNG files.
#include "texture_replacement/texture_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using ps2gpu::TexCache;
using TexPtr = std::shared_ptr<const TexCache::Tex>;

// Level 0 of the test texture of this name: opaque, colours from the name.
std::vector<uint8_t> picture(uint64_t name, uint32_t w, uint32_t h) {
    std::vector<uint8_t> p(size_t(w) * h * 4);
    for (uint32_t i = 0; i < w * h; i++) {
        p[i * 4 + 0] = uint8_t(name + i);
        p[i * 4 + 1] = uint8_t(name >> 8);
        p[i * 4 + 2] = uint8_t(i * 7);
        p[i * 4 + 3] = 128;
    }
    return p;
}

// A folder pack of 4 x 4 textures (84 bytes each with their chain), plus
// any larger ones asked for.
struct Pack {
    std::filesystem::path dir;
    Ps2TexPack* pack = nullptr;
    explicit Pack(const std::vector<uint64_t>& names, uint32_t side = 4) {
        char tmpl[] = "/tmp/tvk_texcache_XXXXXX";
        dir = mkdtemp(tmpl);
        std::vector<std::string> files;
        for (uint64_t n : names) {
            const auto p = picture(n, side, side);
            EXPECT_TRUE(ps2_texpack_export(dir.c_str(), n, p.data(), side, side));
            char f[32];
            std::snprintf(f, sizeof f, "%016llx.png", static_cast<unsigned long long>(n));
            files.push_back(f);
        }
        std::vector<const char*> ptrs;
        for (const auto& f : files)
            ptrs.push_back(f.c_str());
        pack = ps2_texpack_new();
        char text[256] = "";
        EXPECT_EQ(ps2_texpack_add_dir(pack, dir.c_str(), ptrs.data(), uint32_t(ptrs.size()), text, sizeof text),
                  names.size())
            << text;
    }
    ~Pack() {
        ps2_texpack_close(pack);
        std::filesystem::remove_all(dir);
    }
};

constexpr uint64_t tex4_bytes = 4 * (16 + 4 + 1);

TEST(MipChain, LevelsSizesAndAveraging) {
    struct Case {
        uint32_t w, h, levels;
        uint64_t texels;
    };
    for (const Case& c : {Case{1, 1, 0, 1}, Case{2, 1, 1, 3}, Case{8, 2, 3, 23}, Case{3, 3, 1, 10},
                          Case{1, 5, 2, 5 + 2 + 1}}) {
        uint8_t* p = static_cast<uint8_t*>(std::calloc(size_t(c.w) * c.h, 4));
        uint32_t levels = 99;
        p = ps2gpu::mip_chain(p, c.w, c.h, &levels);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(levels, c.levels) << c.w << "x" << c.h;
        EXPECT_EQ(ps2gpu::mip_texels(c.w, c.h, levels), c.texels) << c.w << "x" << c.h;
        std::free(p);
    }
    EXPECT_EQ(4 * ps2gpu::mip_texels(8, 2, 3), 92u);

    // 3 x 3 to 1 x 1 reads the top-left four texels only.
    struct Avg {
        uint8_t in[4][4]; // texels (0,0), (1,0), (0,1), (1,1)
        uint8_t out[4];
    };
    const Avg avgs[] = {
        {{{1, 10, 0, 0}, {2, 10, 0, 0}, {3, 11, 0, 0}, {3, 11, 0, 0}}, {2, 11, 0, 0}},
        {{{0, 0, 0, 0}, {200, 100, 50, 128}, {9, 9, 9, 0}, {7, 7, 7, 0}}, {200, 100, 50, 32}},
        {{{200, 0, 0, 128}, {50, 0, 0, 64}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {150, 0, 0, 48}},
    };
    for (const Avg& a : avgs) {
        uint8_t* p = static_cast<uint8_t*>(std::malloc(9 * 4));
        std::memset(p, 0xff, 9 * 4); // the last row and column: never read
        const int at[4] = {0, 1, 3, 4};
        for (int i = 0; i < 4; i++)
            std::memcpy(p + at[i] * 4, a.in[i], 4);
        uint32_t levels = 0;
        p = ps2gpu::mip_chain(p, 3, 3, &levels);
        ASSERT_EQ(levels, 1u);
        EXPECT_EQ(std::vector<uint8_t>(p + 36, p + 40), std::vector<uint8_t>(a.out, a.out + 4));
        std::free(p);
    }
}

TEST(TexCache, MissThenHitAndFailedNames) {
    Pack pk({0x10, 0x20});
    TexCache cache(pk.pack, 1 << 20, 1, false, nullptr, 0);
    TexPtr t;
    EXPECT_EQ(cache.get(0x10, &t), 1);
    EXPECT_EQ(cache.get(0x99, &t), 1); // not in the pack
    EXPECT_EQ(t, nullptr);
    cache.wait();
    ASSERT_EQ(cache.get(0x10, &t), 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 4u);
    EXPECT_EQ(t->height, 4u);
    EXPECT_EQ(t->levels, 2u);
    const auto want = picture(0x10, 4, 4);
    EXPECT_EQ(std::memcmp(t->texels, want.data(), want.size()), 0);
    EXPECT_EQ(cache.get(0x99, &t), 2);
    EXPECT_EQ(cache.get(0x99, &t), 2);
    // Held, so the counts below cannot see it decoded.
    cache.hold_decoding(true);
    EXPECT_EQ(cache.get(0x20, &t), 1); // asked for, never installed

    const auto st = cache.stats();
    EXPECT_EQ(st.on_demand, 1u);
    EXPECT_EQ(st.failed, 1u);
    EXPECT_EQ(st.not_ready, 3u);
    EXPECT_EQ(st.bytes, tex4_bytes);
    EXPECT_EQ(cache.finished.load(), 2u);
    const auto rows = cache.usage();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, 0x10u);
    EXPECT_EQ(rows[0].bytes, tex4_bytes);
    EXPECT_EQ(rows[1].name, 0x20u);
}

// Least recently hit goes first; a texture demanded but not asked for again
// (stamp 0) goes before every hit one; a holder keeps an evicted texture.
TEST(TexCache, DemandsEvictTheLeastRecentlyHit) {
    Pack pk({0xA, 0xB, 0xC, 0xD});
    TexCache cache(pk.pack, 3 * tex4_bytes, 1, false, nullptr, 0);
    TexPtr t, held_c;
    for (uint64_t n : {0xA, 0xB, 0xC})
        EXPECT_EQ(cache.get(n, &t), 1);
    cache.wait();
    ASSERT_EQ(cache.get(0xC, &held_c), 0);
    ASSERT_EQ(cache.get(0xA, &t), 0);
    ASSERT_EQ(cache.get(0xB, &t), 0);
    EXPECT_EQ(cache.get(0xD, &t), 1);
    cache.wait(); // D in, C out
    EXPECT_EQ(cache.get(0xA, &t), 0);
    EXPECT_EQ(cache.get(0xB, &t), 0);
    EXPECT_EQ(cache.get(0xC, &t), 1);
    cache.wait(); // C in, D (never hit) out
    EXPECT_EQ(cache.get(0xC, &t), 0);
    EXPECT_EQ(cache.stats().evicted, 2u);
    EXPECT_EQ(cache.stats().bytes, 3 * tex4_bytes);
    EXPECT_EQ(cache.get(0xD, &t), 1);
    const auto want = picture(0xC, 4, 4);
    EXPECT_EQ(std::memcmp(held_c->texels, want.data(), want.size()), 0);
}

// Names from the caller's order come first and, never hit, outlast the rest
// of the pack; a preload that does not fit ends the preload.
TEST(TexCache, PreloadOrderAndBudget) {
    Pack pk({1, 2, 3, 4, 5, 6});
    const std::vector<uint64_t> order{5, 0x77, 2, 5};
    TexCache cache(pk.pack, 5 * tex4_bytes + 10, 1, true, &order, 0);
    cache.wait();
    auto st = cache.stats();
    EXPECT_EQ(st.listed, 6u);
    EXPECT_EQ(st.preloaded, 5u); // 5, 2, 1, 3, 4; 6 does not fit
    EXPECT_TRUE(st.budget_full);
    EXPECT_EQ(st.preload_left, 0u);
    TexPtr t;
    EXPECT_EQ(cache.get(6, &t), 1);
    cache.wait();
    EXPECT_EQ(cache.get(5, &t), 0);
    EXPECT_EQ(cache.get(2, &t), 0);
    EXPECT_EQ(cache.get(6, &t), 0);
    EXPECT_EQ(cache.stats().evicted, 1u);
    // The misses below queue decodes of their own; held, they evict nothing
    // while the others are still being asked for.
    cache.hold_decoding(true);
    int gone = 0;
    for (uint64_t n : {1, 3, 4})
        gone += cache.get(n, &t) == 1;
    EXPECT_EQ(gone, 1);
    cache.hold_decoding(false);
}

// A texture larger than the GPU holds is refused from its header: never
// decoded, failed for good, one line each for the first eight, then a count
// when the cache goes.
TEST(TexCache, TextureLargerThanTheGpuHoldsIsRefusedFromItsHeader) {
    std::vector<uint64_t> names;
    for (uint64_t n = 1; n <= 10; n++)
        names.push_back(n);
    Pack pk(names);
    testing::internal::CaptureStderr();
    {
        TexCache cache(pk.pack, 1 << 20, 2, true, nullptr, 0, false, tex4_bytes - 1);
        cache.wait();
        TexPtr t;
        EXPECT_EQ(cache.get(3, &t), 2);
        const auto st = cache.stats();
        EXPECT_EQ(st.failed, 10u);
        EXPECT_EQ(st.preloaded, 0u);
        EXPECT_EQ(st.in_flight_peak, 0u) << "nothing decoded";
    }
    const std::string err = testing::internal::GetCapturedStderr();
    std::istringstream in(err);
    int named = 0, total = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.find(".png is 4x4, 1 MiB with its mip levels, more than the 0 MiB the GPU holds for replacements "
                   "(kept the original)") != std::string::npos)
            named++;
        else if (l == "texture pack: 10 textures in all too large for the GPU (kept the originals)")
            total++;
        else
            ADD_FAILURE() << l;
    }
    EXPECT_EQ(named, 8);
    EXPECT_EQ(total, 1);

    // One byte more and it is taken.
    TexCache fits(pk.pack, 1 << 20, 1, false, nullptr, 0, false, tex4_bytes);
    TexPtr t;
    EXPECT_EQ(fits.get(3, &t), 1);
    fits.wait();
    EXPECT_EQ(fits.get(3, &t), 0);
}

// Decodes in flight count against the budget: with room for two decodes'
// memory, eight demands on four workers and four extra threads never run
// more than two at once, and every one is served.
TEST(TexCache, DecodesInFlightStayWithinTheBudget) {
    std::vector<uint64_t> names;
    for (uint64_t n = 0x100; n < 0x108; n++)
        names.push_back(n);
    Pack pk(names, 64);
    Ps2TexPackInfo info{};
    ASSERT_TRUE(ps2_texpack_peek(pk.pack, 0x100, &info));
    EXPECT_EQ(info.width, 64u);
    EXPECT_EQ(info.height, 64u);
    const uint64_t need = TexCache::decode_bytes(info);
    EXPECT_GE(need, 2 * info.file_bytes + 64 * 64 * 4);
    TexCache cache(pk.pack, need * 5 / 2, 4, false, nullptr, 4);
    TexPtr t;
    for (uint64_t n : names)
        EXPECT_EQ(cache.get(n, &t), 1);
    cache.wait();
    const auto st = cache.stats();
    EXPECT_GE(st.in_flight_peak, need);
    EXPECT_LE(st.in_flight_peak, 2 * need);
    EXPECT_EQ(st.on_demand, 8u) << "each installed (the earlier ones may be evicted since)";
    EXPECT_EQ(st.failed, 0u);
}

TEST(TexCache, BudgetBelowTheFirstPreloadStillServesDemands) {
    Pack pk({1, 2});
    TexCache cache(pk.pack, 10, 1, true, nullptr, 0);
    cache.wait();
    auto st = cache.stats();
    EXPECT_TRUE(st.budget_full);
    EXPECT_EQ(st.preloaded, 0u);
    EXPECT_EQ(st.bytes, 0u);
    TexPtr t;
    EXPECT_EQ(cache.get(1, &t), 1);
    cache.wait();
    EXPECT_EQ(cache.get(1, &t), 0);
    EXPECT_EQ(cache.stats().bytes, tex4_bytes);
}

// A held decode counts as decoding, so wait() stays blocked; repeated gets
// count each time but queue the name once.
TEST(TexCache, HeldDecodesKeepWaitBlocked) {
    Pack pk({7});
    TexCache cache(pk.pack, 1 << 20, 1, false, nullptr, 0);
    cache.hold_decoding(true);
    TexPtr t;
    EXPECT_EQ(cache.get(7, &t), 1);
    EXPECT_EQ(cache.get(7, &t), 1);
    while (cache.stats().decoding == 0) // the worker has taken the job and waits
        std::this_thread::yield();
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
        cache.wait();
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load());
    EXPECT_EQ(cache.stats().decoding, 1);
    cache.hold_decoding(false);
    waiter.join();
    EXPECT_EQ(cache.get(7, &t), 0);
    const auto st = cache.stats();
    EXPECT_EQ(st.on_demand, 1u);
    EXPECT_EQ(st.not_ready, 2u);
    EXPECT_EQ(cache.finished.load(), 1u);
}

// A get while the name is being preloaded turns the decode into a demand: it
// is installed over the budget and counts as on demand.
TEST(TexCache, GetDuringPreloadMakesItADemand) {
    Pack pk({7});
    TexCache cache(pk.pack, 1, 1, true, nullptr, 0, true);
    while (cache.stats().decoding == 0) // the worker has taken the preload and waits
        std::this_thread::yield();
    EXPECT_EQ(cache.finished.load(), 0u);
    TexPtr t;
    EXPECT_EQ(cache.get(7, &t), 1);
    cache.hold_decoding(false);
    cache.wait();
    EXPECT_EQ(cache.get(7, &t), 0);
    const auto st = cache.stats();
    EXPECT_EQ(st.on_demand, 1u);
    EXPECT_EQ(st.preloaded, 0u);
    EXPECT_EQ(st.bytes, tex4_bytes); // over the 1-byte budget
}

TEST(TexCache, StopsWhileDecodesAreHeldAndExtrasIdle) {
    Pack pk({1, 2, 3, 4, 5});
    {
        auto cache = std::make_unique<TexCache>(pk.pack, 1 << 20, 1, false, nullptr, 2);
        cache->hold_decoding(true);
        TexPtr t;
        for (uint64_t n = 1; n <= 5; n++)
            EXPECT_EQ(cache->get(n, &t), 1);
        const auto st = cache->stats();
        EXPECT_GE(st.extra_started, 1u);
        EXPECT_LE(st.extra_live, 2);
        cache.reset(); // returns with the held decodes
    }
    {
        TexCache cache(pk.pack, 1 << 20, 1, false, nullptr, 2);
        TexPtr t;
        for (uint64_t n = 1; n <= 5; n++)
            cache.get(n, &t);
        cache.wait(); // extras now sleep for their second
    }
}

// Several threads ask at once under a budget that keeps evicting; every
// texture handed out is whole.
TEST(TexCache, ConcurrentGets) {
    std::vector<uint64_t> names;
    for (uint64_t n = 1; n <= 24; n++)
        names.push_back(n * 0x101);
    Pack pk(names, 8);
    TexCache cache(pk.pack, 6 * 4 * ps2gpu::mip_texels(8, 8, 3), 2, true, nullptr, 3);
    std::vector<std::thread> threads;
    std::atomic<int> bad{0};
    for (int k = 0; k < 4; k++)
        threads.emplace_back([&, k] {
            TexPtr t;
            for (int round = 0; round < 300; round++) {
                const uint64_t n = names[(round * 7 + k * 5) % names.size()];
                if (cache.get(n, &t) == 0) {
                    const auto want = picture(n, 8, 8);
                    if (t->width != 8 || t->levels != 3 || std::memcmp(t->texels, want.data(), want.size()))
                        bad++;
                } else if ((round & 15) == 0) {
                    cache.wait();
                }
                (void)cache.stats();
                if (k == 0 && round % 50 == 0)
                    (void)cache.usage();
            }
        });
    for (auto& th : threads)
        th.join();
    cache.wait();
    EXPECT_EQ(bad.load(), 0);
    const auto st = cache.stats();
    EXPECT_EQ(st.failed, 0u);
    EXPECT_GT(st.on_demand + st.preloaded, 0u);
    EXPECT_EQ(cache.usage().size(), names.size());
}

TEST(TexCache, AutomaticSizes) {
    EXPECT_EQ(TexCache::auto_budget(), ps2gpu::texcache_auto_budget());
    EXPECT_GE(TexCache::auto_workers(), 1);
    EXPECT_LE(TexCache::auto_workers(), 4);
    EXPECT_GE(TexCache::auto_extra(64), 0);
}

} // namespace
