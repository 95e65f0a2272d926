// The texture cache over a small pack of exported PNG files.
#include "texture_replacement/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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

// Room for one texture and two asked for in turn, each decode done before
// the other is asked for: the first time a demanded texture goes before it
// is asked for again, as above; after that loss it stays until handed out,
// so both are served instead of decoded in turn for ever.
TEST(TexCache, DemandDroppedOnceBeforeItsAskerCameBackStaysNextTime) {
    Pack pk({0xB, 0xC, 0xD});
    TexCache cache(pk.pack, tex4_bytes, 1, false, nullptr, 0);
    TexPtr t;
    EXPECT_EQ(cache.get(0xB, &t), 1);
    cache.wait();
    EXPECT_EQ(cache.get(0xC, &t), 1);
    cache.wait(); // C in, B (never handed out) out
    EXPECT_EQ(cache.get(0xB, &t), 1);
    cache.wait(); // B in and kept, C out
    EXPECT_EQ(cache.get(0xC, &t), 1);
    cache.wait(); // C in and kept: over the budget by one texture
    EXPECT_EQ(cache.stats().bytes, 2 * tex4_bytes);
    EXPECT_EQ(cache.get(0xB, &t), 0);
    EXPECT_EQ(cache.get(0xC, &t), 0);
    EXPECT_EQ(cache.stats().evicted, 2u);
    EXPECT_EQ(cache.stats().on_demand, 4u);
    // Handed out, both are ordinary again: the next demand makes room.
    EXPECT_EQ(cache.get(0xD, &t), 1);
    cache.wait();
    EXPECT_EQ(cache.stats().bytes, tex4_bytes);
    EXPECT_EQ(cache.stats().evicted, 4u);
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

// Seeded random runs: a pack of textures of random sizes, some files broken,
// asked for from several threads at random while decoding is held and let go
// at random, under budgets that keep evicting, with or without a preload.
// Every texture handed out must equal what loading and mip-mapping its file
// on the spot gives (a cache without workers), a failure answer must come
// only for a file that cannot load, and once settled every name is served
// and listed once. TVK_TEXCACHE_SEEDS=FIRST:COUNT runs other seeds.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 1) {}
    uint64_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return uint32_t(next() % n); }
};

struct Decoded {
    bool ok = false;
    uint32_t w = 0, h = 0, levels = 0;
    std::vector<uint8_t> texels;
};

TEST(TexCache, RandomGetsAgreeWithDecodingOnTheSpot) {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    uint64_t first = 1, count = 10;
#else
    uint64_t first = 1, count = 30;
#endif
    if (const char* e = std::getenv("TVK_TEXCACHE_SEEDS")) {
        unsigned long long a = 0, n = 0;
        ASSERT_EQ(std::sscanf(e, "%llu:%llu", &a, &n), 2) << "TVK_TEXCACHE_SEEDS is FIRST:COUNT, not " << e;
        first = a;
        count = n;
    }
    for (uint64_t seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng r(seed);
        char tmpl[] = "/tmp/tvk_texcache_XXXXXX";
        const std::filesystem::path dir = mkdtemp(tmpl);
        std::vector<uint64_t> names;
        std::vector<std::string> files;
        const uint32_t n_names = 6 + r.below(18);
        for (uint32_t i = 0; i < n_names; ++i) {
            const uint64_t name = r.next();
            char f[32];
            std::snprintf(f, sizeof f, "%016llx.png", static_cast<unsigned long long>(name));
            if (r.below(6) == 0) { // not a PNG
                std::FILE* out = std::fopen((dir / f).c_str(), "wb");
                ASSERT_NE(out, nullptr);
                std::fputs("not a picture", out);
                std::fclose(out);
            } else {
                const uint32_t w = 1 + r.below(40), h = 1 + r.below(40);
                const auto p = picture(name, w, h);
                ASSERT_TRUE(ps2_texpack_export(dir.c_str(), name, p.data(), w, h));
            }
            names.push_back(name);
            files.push_back(f);
        }
        std::vector<const char*> ptrs;
        for (const auto& f : files)
            ptrs.push_back(f.c_str());
        Ps2TexPack* pack = ps2_texpack_new();
        char text[256] = "";
        ASSERT_EQ(ps2_texpack_add_dir(pack, dir.c_str(), ptrs.data(), uint32_t(ptrs.size()), text, sizeof text),
                  names.size())
            << text;
        // The model: each file loaded and mip-mapped here, once.
        std::map<uint64_t, Decoded> model;
        uint64_t largest = 0;
        for (uint64_t n : names) {
            Decoded d;
            uint8_t* t = ps2_texpack_load(pack, n, &d.w, &d.h);
            if (t)
                t = ps2gpu::mip_chain(t, d.w, d.h, &d.levels);
            if (t) {
                d.ok = true;
                d.texels.assign(t, t + 4 * ps2gpu::mip_texels(d.w, d.h, d.levels));
                largest = std::max<uint64_t>(largest, d.texels.size());
                std::free(t);
            }
            model[n] = std::move(d);
        }
        std::vector<uint64_t> order;
        for (uint64_t n : names)
            if (r.below(3) == 0)
                order.push_back(n);
        const uint64_t budget = 1 + r.below(uint32_t(3 * largest + 1));
        const int workers = 1 + int(r.below(4)), extra = int(r.below(4));
        const bool preload = r.below(2) != 0, held = r.below(2) != 0;
        SCOPED_TRACE("budget " + std::to_string(budget) + " workers " + std::to_string(workers) + " extra " +
                     std::to_string(extra) + (preload ? " preload" : "") + (held ? " held" : ""));
        std::atomic<int> wrong{0};
        std::atomic<uint64_t> asked_mask{0};
        {
            TexCache cache(pack, budget, workers, preload, &order, extra, held);
            auto check = [&](uint64_t n, int got, const std::shared_ptr<const TexCache::Tex>& t) {
                const Decoded& d = model.at(n);
                if (got == 2 && d.ok)
                    wrong++;
                if (got == 0 && (!d.ok || t->width != d.w || t->height != d.h || t->levels != d.levels ||
                                 std::memcmp(t->texels, d.texels.data(), d.texels.size()) != 0))
                    wrong++;
            };
            std::vector<std::thread> threads;
            for (int k = 0; k < 4; ++k)
                threads.emplace_back([&, k] {
                    Rng tr(seed * 977 + uint64_t(k));
                    for (int op = 0; op < 300; ++op) {
                        const uint32_t i = tr.below(uint32_t(names.size()));
                        if (k == 0 && tr.below(40) == 0) {
                            cache.hold_decoding(tr.below(2) == 0);
                            continue;
                        }
                        std::shared_ptr<const TexCache::Tex> t;
                        const int got = cache.get(names[i], &t);
                        asked_mask |= uint64_t(1) << i;
                        check(names[i], got, t);
                        if (tr.below(50) == 0)
                            std::this_thread::yield();
                    }
                });
            for (auto& th : threads)
                th.join();
            cache.hold_decoding(false);
            // Settled: each name asked for is served, or has failed, as its file says.
            for (uint32_t i = 0; i < names.size(); ++i) {
                if (!(asked_mask.load() >> i & 1))
                    continue;
                int got = 1;
                std::shared_ptr<const TexCache::Tex> t;
                for (int tries = 0; tries < 1000 && got == 1; ++tries) {
                    got = cache.get(names[i], &t);
                    if (got == 1)
                        cache.wait();
                }
                EXPECT_EQ(got, model.at(names[i]).ok ? 0 : 2) << std::hex << names[i];
                check(names[i], got, t);
            }
            EXPECT_EQ(wrong.load(), 0);
            // The usage list: each name asked for once, in no other order
            // than first requests, the failed ones left out, with sizes.
            std::map<uint64_t, uint64_t> listed;
            for (const ps2gpu::TexUsage& u : cache.usage())
                EXPECT_TRUE(listed.emplace(u.name, u.bytes).second) << "listed twice: " << std::hex << u.name;
            std::map<uint64_t, uint64_t> want;
            uint64_t bad_asked = 0;
            for (uint32_t i = 0; i < names.size(); ++i)
                if (asked_mask.load() >> i & 1) {
                    const Decoded& d = model.at(names[i]);
                    if (d.ok)
                        want[names[i]] = d.texels.size();
                    else
                        bad_asked++;
                }
            EXPECT_EQ(listed, want);
            const TexCache::Stats st = cache.stats();
            EXPECT_EQ(st.decoding, 0);
            EXPECT_LE(st.failed, uint64_t(std::count_if(model.begin(), model.end(),
                                                        [](const auto& m) { return !m.second.ok; })));
            EXPECT_GE(st.failed, bad_asked);
        }
        ps2_texpack_close(pack);
        std::filesystem::remove_all(dir);
    }
}

TEST(TexCache, AutomaticSizes) {
    EXPECT_EQ(TexCache::auto_budget(), ps2gpu::texcache_auto_budget());
    EXPECT_GE(TexCache::auto_workers(), 1);
    EXPECT_LE(TexCache::auto_workers(), 4);
    EXPECT_GE(TexCache::auto_extra(64), 0);
}

} // namespace
