// Frame sums and snapshots against the Python reference, the GS worker's mark
// and the game thread's wait and take.
#include "runner/window/frame_handoff.h"

#include "frame_sum_reference.h"
#include "runtime/ps2_gs.h"
#include <algorithm>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<uint32_t> pattern(uint32_t w, uint32_t h) {
    std::vector<uint32_t> px(size_t{w} * h);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    for (size_t i = 0; i < px.size() * 4; ++i)
        b[i] = static_cast<uint8_t>(i * 37 + 11);
    return px;
}

std::string text_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path dir;
    TempDir() {
        char tmpl[] = "/tmp/tvk_frames_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(dir); }
};

TEST(FrameSum, WordChecksumMatchesTheReference) {
    auto big = pattern(640, 448);
    EXPECT_EQ(frame_checksum(reinterpret_cast<uint8_t*>(big.data()), big.size() * 4), kSum640x448);
    auto small = pattern(5, 3);
    EXPECT_EQ(frame_checksum(reinterpret_cast<uint8_t*>(small.data()), small.size() * 4), kSum5x3);
    EXPECT_EQ(frame_checksum(reinterpret_cast<uint8_t*>(small.data()), 13), kSum13);
    // Any one byte changes it.
    reinterpret_cast<uint8_t*>(big.data())[640 * 448 * 4 - 1] ^= 1;
    EXPECT_NE(frame_checksum(reinterpret_cast<uint8_t*>(big.data()), big.size() * 4), kSum640x448);
}

TEST(FrameSum, LinesPerCapturedPictureAndZeroWithoutOne) {
    TempDir t;
    fs::path sums = t.dir / "sums.txt";
    auto px = pattern(640, 448);
    Ps2FrameHandoff f;
    f.sums = std::fopen(sums.c_str(), "w");
    ASSERT_NE(f.sums, nullptr);
    f.capture = px.data();
    f.capture_width = 640;
    f.capture_height = 448;
    frame_sum(&f, 7);
    f.capture_width = f.capture_height = 0;
    frame_sum(&f, 1000000);
    std::fclose(f.sums);
    f.capture = nullptr;
    char want[200];
    std::snprintf(want, sizeof want, "7 640x448 %016llx\n1000000 0x0 0000000000000000\n",
                  static_cast<unsigned long long>(kSum640x448));
    EXPECT_EQ(text_of(sums), want);
}

TEST(FrameSnap, PeriodFirstVblankAndNamesOfTheSnapshots) {
    TempDir t;
    auto px = pattern(5, 3);
    Ps2FrameHandoff f;
    std::string dir = t.dir.string();
    f.snap_dir = dir.c_str();
    f.snap_every = 120;
    f.snap_from = 600;
    f.capture = px.data();
    f.capture_width = 5;
    f.capture_height = 3;
    for (uint64_t v : {480ull, 599ull, 600ull, 660ull, 720ull, 1000080ull})
        frame_sum(&f, v); // no sums file: only the snapshots
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(t.dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"f000600.ppm", "f000720.ppm", "f1000080.ppm"}));
    std::string want(reinterpret_cast<const char*>(kSnap5x3), sizeof kSnap5x3);
    EXPECT_EQ(text_of(t.dir / "f000600.ppm"), want);

    // An empty picture or a missing folder writes nothing, silently.
    fs::remove_all(t.dir / "f000600.ppm");
    f.capture_width = 0;
    frame_snap(&f, 600);
    EXPECT_FALSE(fs::exists(t.dir / "f000600.ppm"));
    f.capture_width = 5;
    std::string missing = (t.dir / "none").string();
    f.snap_dir = missing.c_str();
    frame_snap(&f, 600);
    EXPECT_FALSE(fs::exists(t.dir / "none"));
    f.capture = nullptr;
}

// A GS showing an 8x6 picture of noise.
struct ShownGs {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    ShownGs() {
        ps2_gs_init(&gs, mem.data());
        uint32_t seed = 5;
        for (uint32_t& v : mem)
            v = seed = seed * 1664525u + 1013904223u;
        ps2_gs_priv_write(&gs, 0x00, 2);
        ps2_gs_priv_write(&gs, 0x90, 0 | 1u << 9);
        ps2_gs_priv_write(&gs, 0xA0, uint64_t{3} << 23 | uint64_t{31} << 32 | uint64_t{5} << 44);
    }
};

TEST(FrameMark, CapturesAndHandsTheLatestPictureOnOnlyWithAWindow) {
    ShownGs g;
    std::vector<uint32_t> want(48);
    uint32_t w = 0, h = 0;
    ASSERT_EQ(ps2_gs_display(&g.gs, reinterpret_cast<uint8_t*>(want.data()), want.size(), &w, &h), 1);

    Ps2FrameHandoff f;
    f.capture_on = 1;
    frame_mark(&f, &g.gs, 4);
    EXPECT_EQ(f.marked, 4u);
    EXPECT_EQ(f.capture_width, 8u);
    EXPECT_EQ(f.latest, nullptr); // no window: never exchanged
    ASSERT_NE(f.capture, nullptr);
    EXPECT_EQ(std::memcmp(f.capture, want.data(), 48 * 4), 0);

    f.live = reinterpret_cast<Ps2Live*>(&f); // only tested for null here
    uint32_t* first = f.capture;
    frame_mark(&f, &g.gs, 5);
    EXPECT_EQ(f.latest, first);
    EXPECT_EQ(f.latest_width, 8u);
    EXPECT_EQ(f.latest_height, 6u);

    ASSERT_TRUE(frame_take_latest(&f, &w, &h));
    EXPECT_EQ(f.present, first);
    EXPECT_EQ(f.presented, 5u);
    EXPECT_EQ(w, 8u);
    EXPECT_FALSE(frame_take_latest(&f, &w, &h)); // a picture is taken once
    std::free(f.capture);
    std::free(f.latest);
    std::free(f.present);
}

// Nobody wants a picture (a headless run without sums or snapshots): the
// mark still counts, for the game thread's wait, and has the renderer draw
// what it holds, but reads nothing out.
TEST(FrameMark, WithoutCaptureOnlyMarks) {
    ShownGs g;
    int flushes = 0;
    g.gs.hooks.on_flush = [](void* u) { ++*static_cast<int*>(u); };
    g.gs.hooks.user = &flushes;
    Ps2FrameHandoff f;
    f.live = reinterpret_cast<Ps2Live*>(&f); // only tested for null here
    frame_mark(&f, &g.gs, 7);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(f.marked, 7u);
    EXPECT_EQ(f.capture, nullptr);
    EXPECT_EQ(f.capture_width, 0u);
    EXPECT_EQ(f.latest, nullptr);
}

TEST(FrameMark, GameThreadWaitsUntilOneVblankAhead) {
    Ps2FrameHandoff f;
    f.marked = 3;
    EXPECT_EQ(frame_wait_marked(&f, 4), 0u); // one ahead: no wait
    std::atomic<bool> done{false};
    std::thread game([&] {
        frame_wait_marked(&f, 6);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    frame_mark(&f, nullptr, 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(done.load());
    frame_mark(&f, nullptr, 5);
    game.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(f.capture_width, 0u); // nothing shown
}

TEST(FrameScales, EntriesUpToEight) {
    uint64_t at[8];
    int32_t to[8];
    EXPECT_EQ(frame_parse_scales("600:2,1200:1", at, to), 2);
    EXPECT_EQ(at[1], 1200u);
    EXPECT_EQ(to[0], 2);
    EXPECT_EQ(frame_parse_scales("1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9", at, to), 8);
    EXPECT_EQ(at[7], 8u);
    EXPECT_EQ(frame_parse_scales("600:2,1200", at, to), 1);
    EXPECT_EQ(frame_parse_scales("", at, to), 0);
    // Whether the list was taken whole, for the start's line about the rest.
    bool whole = false;
    EXPECT_EQ(frame_parse_scales("600:2,1200:1", at, to, &whole), 2);
    EXPECT_TRUE(whole);
    EXPECT_EQ(frame_parse_scales("600:2,x", at, to, &whole), 1);
    EXPECT_FALSE(whole);
    EXPECT_EQ(frame_parse_scales("1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9", at, to, &whole), 8);
    EXPECT_FALSE(whole);
    // Past 32 bits a scale is not cut to another one: 4294967297 is no 1.
    EXPECT_EQ(frame_parse_scales("5:4294967297,6:-9", at, to, &whole), 2);
    EXPECT_EQ(to[0], 4);
    EXPECT_EQ(to[1], -1);
}

} // namespace

namespace {

// A GS worker that marks every vblank posted to it, one step behind.
struct Worker {
    Ps2FrameHandoff* frames;
    std::vector<uint64_t> posted;
};

void post(void* user, uint64_t v) {
    auto* w = static_cast<Worker*>(user);
    w->posted.push_back(v);
    if (v >= 2)
        frame_mark(w->frames, nullptr, v - 1);
}

TEST(FramePiped, MarksThenWaitsWithoutAWindow) {
    Ps2FrameHandoff f;
    Worker w{&f, {}};
    uint64_t waited = 0;
    for (uint64_t v = 1; v <= 4; ++v)
        EXPECT_EQ(frame_present_piped(&f, v, 0, post, &w, &waited), 1);
    EXPECT_EQ(w.posted, (std::vector<uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(f.marked, 3u);
    EXPECT_EQ(waited, 0u); // never two behind
    EXPECT_EQ(f.latest, nullptr);
}

} // namespace
