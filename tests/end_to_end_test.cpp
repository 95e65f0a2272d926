// The demo disc all the way: trennel's C, built into a game library the way
// the launcher builds it, run by halvard with scripted pad presses; its
// pictures, its sound and its memory card are checked from outside.
#include "iop/card/mcard_internal.h"
#include "iop/card/ps2_mcard.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace tvk_test;

namespace {

constexpr int kToneHz = 750;  // the ADX stream
constexpr int kBeepHz = 1500; // the sound effect, played once on the first press of right
// The music's four notes: keys 60, 64, 67 and 72 on a 400 Hz sample centred on key 60.
constexpr int kNoteHz[] = {400, 504, 599, 800};

std::string entry_of(const std::string& report) {
    // The launcher's rule: the value after the first quoted "entry" key.
    size_t key = report.find("\"entry\"");
    size_t open = report.find('"', key + 7);
    return report.substr(open + 1, 8);
}

std::string text_of(const std::string& path) {
    auto b = read_bytes(path);
    return std::string(b.begin(), b.end());
}

std::string first_line(const std::string& path) {
    std::string t = text_of(path);
    return t.substr(0, t.find('\n'));
}

struct Outcome {
    int status = -1;
    std::string out, err, sums;
};

class EndToEnd : public TempDirTest {
protected:
    // PS2_RUNNER_HOLD=0: with a window the last picture would stay until it is closed;
    // PS2_RUNNER_PACE=0: no waiting for the window's frame time at each vblank.
    // Vsync off in the display settings: no waiting for the screen either.
    // Internal scale off: the hardware renderers draw at the console's
    // resolution, so their pictures are the committed CPU ones.
    // The vblank limit only guards against a demo that never ends.
    // presses: PS2_RUNNER_PRESS, the demo's own script when empty.
    // settings: the display settings file.
    Outcome halvard(const std::string& cards, const std::string& extra_env, const std::string& args,
                    std::string presses = "", const std::string& settings = "vsync = 0\ninternal_scale = off\n") {
        if (presses.empty())
            presses = first_line(DEMO_DIR "/presses.txt");
        const std::string game = fixture("demo_game");
        save("display.ini", std::vector<uint8_t>(settings.begin(), settings.end()));
        std::string out = path("out"), err = path("err"), sums = path("sums");
        fs::remove(sums);
        std::string env = "SDL_VIDEO_DRIVER=dummy SDL_AUDIO_DRIVER=dummy PS2_RUNNER_HOLD=0 PS2_RUNNER_PACE=0 PS2_RUNNER_PROFILE=off PS2_RUNNER_RENDERER=cpu "
                          "PS2_RUNNER_VBLANKS=2000 PS2_RUNNER_DISPLAY=" + path("display.ini") + " PS2_RUNNER_MC_DIR=" + cards + " PS2_RUNNER_ISO=" +
                          fixture("demo.iso") + " PS2_RUNNER_GAMELIB=" + game + "/game.so PS2_RUNNER_FRAME_SUMS=" +
                          sums + " PS2_RUNNER_PRESS=" + presses + " " + extra_env;
        std::string cmd = env + " " + HALVARD_PATH + " " + args + " >" + out + " 2>" + err;
        int rc = std::system(cmd.c_str());
        Outcome r;
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = text_of(out);
        r.err = text_of(err);
        if (fs::exists(sums))
            r.sums = text_of(sums);
        return r;
    }

    std::string run_args() {
        auto report = text_of(fixture("demo_game") + "/recomp.json");
        return fixture("demo_game") + "/image.bin " + entry_of(report) + " " + path("last.ppm");
    }
};

// The lines of a run that ended well: nothing refused, nothing faulted.
void expect_clean(const Outcome& r, const std::string& renderer = "cpu") {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("demo: all checks passed\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("check failed"), std::string::npos) << r.out;
    for (const char* bad : {"fault at pc", "iop fault", "unsupported by reason", "not saved", "stopped at VBLANK"})
        EXPECT_EQ(r.err.find(bad), std::string::npos) << bad << "\n" << r.err;
    for (const char* zero : {" kernel_unsupported=0", " iop_unsupported=0", " vu_unsupported=0 vif_unsupported=0",
                             " render_unsupported=0"})
        EXPECT_NE(r.err.find(zero), std::string::npos) << zero << "\n" << r.err;
    EXPECT_NE(r.err.find("runner: render " + renderer + " drawn="), std::string::npos) << r.err;
    for (const char* module : {"PADMAN", "MCSERV", "CRI_ADXI", "AMSOUND"})
        EXPECT_NE(r.err.find(std::string(module) + " (cdrom0:\\MODULES\\" + module + ".IRX;1) [native]"),
                  std::string::npos)
            << module;
}

// Strength of one frequency in mono samples (Goertzel over a Hann window, so
// that a strong tone nearby does not leak into it).
double power_at(const std::vector<int16_t>& s, size_t from, size_t count, double hz) {
    const double c = 2 * std::cos(2 * M_PI * hz / 48000.0);
    double p1 = 0, p2 = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - from) / double(count - 1));
        double p0 = s[i] * hann + c * p1 - p2;
        p2 = p1;
        p1 = p0;
    }
    return p1 * p1 + p2 * p2 - c * p1 * p2;
}

TEST_F(EndToEnd, CheckLibAcceptsTheDemoLibrary) {
    const std::string game = fixture("demo_game");
    EXPECT_EQ(entry_of(text_of(game + "/recomp.json")), "00100000");
    std::string cmd = "PS2_RUNNER_GAMELIB=" + game + "/game.so " + HALVARD_PATH + " --check-lib >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
}

// One run, checked whole: its text, its pictures against the committed list,
// its sound through ffmpeg, its report lines.
TEST_F(EndToEnd, DemoDiscPlaysToItsEnd) {
    Outcome r = halvard(path("cards"), "PS2_RUNNER_WAV=" + path("demo.wav"), run_args());
    expect_clean(r);
    EXPECT_NE(r.out.find("Tavrin Vesk demo: hello from the EE\n"), std::string::npos) << r.out;
    for (const char* line : {"demo: worker 0 ran\n", "demo: worker 1 ran\n", "demo: worker 2 ran\n",
                             "demo: IOP rebooted, modules loaded\n", "demo: disc files read, ADX bytes 13548\n",
                             "demo: card counter read 0\n", "demo: card counter saved 1\n",
                             "demo: music started\n", "demo: sound effect on slot 0\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    EXPECT_EQ(r.sums, text_of(DEMO_DIR "/frames.txt"));
    EXPECT_TRUE(fs::exists(path("last.ppm")));

    // ffmpeg reads the WAV; the tone must stand out above every other frequency.
    std::string pcm = run(tool("TVK_FFMPEG", "ffmpeg") + " -hide_banner -loglevel error -i " + path("demo.wav") +
                          " -ac 1 -f s16le -");
    std::vector<int16_t> s(pcm.size() / 2);
    std::memcpy(s.data(), pcm.data(), s.size() * 2);
    ASSERT_GT(s.size(), 48000u);
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 4000);
    const size_t from = s.size() * 7 / 10, count = 9600;
    int best = 0;
    double best_power = -1;
    for (int hz = 100; hz <= 4000; hz += 10) {
        double p = power_at(s, from, count, hz);
        if (p > best_power) {
            best_power = p;
            best = hz;
        }
    }
    EXPECT_EQ(best, kToneHz);

    // The sound effect and the music's notes: each frequency rises far above
    // what it is where only the tone plays.
    const size_t window = 2400;
    for (int hz : {kBeepHz, kNoteHz[0], kNoteHz[1], kNoteHz[2], kNoteHz[3]}) {
        const double quiet = power_at(s, from, window, hz);
        double loudest = 0;
        for (size_t at = 0; at + window <= s.size(); at += window)
            loudest = std::max(loudest, power_at(s, at, window, hz));
        EXPECT_GT(loudest, 30 * quiet) << hz << " Hz";
    }
}

// The same pictures with the graphics pipe's worker threads.
TEST_F(EndToEnd, DemoPicturesMatchWithPipeWorkers) {
    Outcome r = halvard(path("cards"), "PS2_RUNNER_THREADS=1", run_args());
    expect_clean(r);
    EXPECT_EQ(r.sums, text_of(DEMO_DIR "/frames.txt"));
}

// The same pictures from the CPU renderer on one thread and on four threads
// (bands of rows each), with and without the pipe's workers.
TEST_F(EndToEnd, DemoPicturesMatchOnOneAndFourRendererThreads) {
    for (const char* env : {"PS2_RUNNER_CPU_THREADS=1", "PS2_RUNNER_CPU_THREADS=4",
                            "PS2_RUNNER_CPU_THREADS=4 PS2_RUNNER_THREADS=1"}) {
        fs::remove_all(path("cards"));
        Outcome r = halvard(path("cards"), env, run_args());
        SCOPED_TRACE(env);
        expect_clean(r);
        EXPECT_EQ(r.sums, text_of(DEMO_DIR "/frames.txt"));
    }
}

// The same pictures from the hardware renderers, Vulkan on lavapipe with the
// validation layer and OpenGL on llvmpipe (its context through SDL's
// offscreen video driver) with debug output: they interpolate exactly as the
// CPU renderer does, so every frame's sum is the committed one.
void expect_gpu_pictures(const Outcome& r, const std::string& api) {
    expect_clean(r, api);
    EXPECT_NE(r.err.find("runner: renderer " + api + " "), std::string::npos) << r.err;
    const size_t at = r.err.find("runner: render " + api + " drawn=");
    ASSERT_NE(at, std::string::npos) << r.err;
    EXPECT_NE(r.err.substr(at, r.err.find('\n', at) - at).find(" api_errors=0 validation=0"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.sums, text_of(DEMO_DIR "/frames.txt"));
}

TEST_F(EndToEnd, DemoPicturesMatchOnVulkan) {
    expect_gpu_pictures(halvard(path("cards"), "PS2_RUNNER_RENDERER=vulkan PS2_RUNNER_VALIDATE=1", run_args()), "vulkan");
}

TEST_F(EndToEnd, DemoPicturesMatchOnOpenGl) {
    expect_gpu_pictures(
        halvard(path("cards"), "PS2_RUNNER_RENDERER=opengl PS2_RUNNER_VALIDATE=1 SDL_VIDEO_DRIVER=offscreen", run_args()),
        "opengl");
}

// At the automatic internal scale the pacer asks for a larger picture, for
// the window, right after the first frame is read out. With the pipe's
// workers that request travels through the pipe to its place in the stream,
// so a run's sums never depend on how far the GS worker had got: every run
// gives the game thread's own.
TEST_F(EndToEnd, FirstFramesAtTheAutoScaleDoNotDependOnTheWorkers) {
    const std::string settings = "vsync = 0\ninternal_scale = auto\n";
    std::string alone;
    for (const char* threads : {"0", "1"})
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE(std::string("PS2_RUNNER_THREADS=") + threads + ", run " + std::to_string(run));
            fs::remove_all(path("cards"));
            Outcome r = halvard(path("cards"),
                                std::string("PS2_RUNNER_RENDERER=vulkan PS2_RUNNER_VBLANKS=3 PS2_RUNNER_THREADS=") +
                                    threads,
                                run_args(), "", settings);
            ASSERT_EQ(r.status, 6) << r.err;
            if (alone.empty()) {
                alone = r.sums;
                ASSERT_EQ(std::count(alone.begin(), alone.end(), '\n'), 3) << alone;
                // The scale changed after the first frame: the case worth testing.
                const size_t one = alone.find(' '), two = alone.find('\n') + 2;
                EXPECT_NE(alone.substr(one, alone.find(' ', one + 1) - one),
                          alone.substr(two, alone.find(' ', two + 1) - two))
                    << alone;
            }
            ASSERT_EQ(r.sums, alone);
        }
}

// The run counter on the memory card: each run reads what the one before saved.
// START as soon as the pad answers: the counter is kept before the first frame.
TEST_F(EndToEnd, SecondRunReadsTheSavedCounter) {
    const std::string quick = "start@40+2";
    Outcome first = halvard(path("cards"), "", run_args(), quick);
    expect_clean(first);
    EXPECT_NE(first.out.find("demo: card counter saved 1\n"), std::string::npos) << first.out;
    EXPECT_TRUE(fs::exists(path("cards/card0.ps2")));
    Outcome second = halvard(path("cards"), "", run_args(), quick);
    expect_clean(second);
    EXPECT_NE(second.out.find("demo: card counter read 1\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("demo: card counter saved 2\n"), std::string::npos) << second.out;
}

// What a card image holds for the demo: its run counter (-1 when the image
// is no card or the counter cannot be read) and whether /TVKDEMO exists.
struct DemoCard {
    int counter = -1;
    bool has_dir = false;
};

DemoCard demo_card(const std::vector<uint8_t>& bytes) {
    DemoCard d;
    Ps2Mcard card{};
    Ps2McardInfo info{};
    Ps2McardFile files[3]{};
    const Ps2McardTime t{};
    if (!ps2_mcard_init_image(&card, bytes.data(), bytes.size()) || ps2_mcard_probe(&card, &info) != 0) {
        ps2_mcard_free(&card);
        return d;
    }
    int dir = ps2_mcard_open(&card, &info, files, 0, "/TVKDEMO", 0, &t);
    d.has_dir = dir >= 0;
    files[0] = files[1] = files[2] = Ps2McardFile{};
    int fd = ps2_mcard_open(&card, &info, files, 0, "/TVKDEMO/COUNTER", PS2_MCARD_O_READ, &t);
    int32_t v = 0;
    if (fd >= 0 && ps2_mcard_read(&card, &info, &files[fd], &v, 4) == 4)
        d.counter = v;
    ps2_mcard_free(&card);
    return d;
}

// Damaged cards made from a card the demo wrote, each with a good backup and
// without: with a good backup the game boots with the backup's save, the
// damaged card is kept beside, the backup is never replaced, and the line says
// what happened; without one, the card is used as it is and nothing is
// rotated over anything. The first run's two saves rotate once: the backup is
// the blank card the run created.
TEST_F(EndToEnd, DamagedCardFallsBackToItsBackup) {
    const std::string quick = "start@40+2";
    const std::string base = path("base");
    Outcome first = halvard(base, "", run_args(), quick);
    expect_clean(first);
    const std::vector<uint8_t> good1 = read_bytes(base + "/card0.ps2");
    EXPECT_EQ(demo_card(good1).counter, 1);
    const DemoCard blank = demo_card(read_bytes(base + "/card0.ps2.bak"));
    EXPECT_FALSE(blank.has_dir) << "the backup is the card as the run took it, not its first save";
    Outcome second = halvard(base, "", run_args(), quick);
    expect_clean(second);
    const std::vector<uint8_t> good2 = read_bytes(base + "/card0.ps2");
    ASSERT_EQ(demo_card(good2).counter, 2);
    ASSERT_EQ(read_bytes(base + "/card0.ps2.bak"), good1);

    // Where the tables lie in this card.
    Ps2Mcard card{};
    Ps2McardInfo info{};
    Ps2McardFile files[3]{};
    const Ps2McardTime t{};
    ASSERT_TRUE(ps2_mcard_init_image(&card, good2.data(), good2.size()));
    ASSERT_EQ(ps2_mcard_probe(&card, &info), 0);
    const int fd = ps2_mcard_open(&card, &info, files, 0, "/TVKDEMO/COUNTER", PS2_MCARD_O_READ, &t);
    ASSERT_GE(fd, 0);
    uint32_t fat_page = 0, fat_offset = 0;
    ASSERT_TRUE(mcard::fat_slot(&card, &info, uint32_t(files[fd].first_cluster), &fat_page, &fat_offset));
    const size_t demo_entry = size_t(ps2_mcard_dir_entry(&card, &info, 0, 2) - card.image);
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(card.image + demo_entry + mcard::kName)), "TVKDEMO");
    ps2_mcard_free(&card);
    auto flipped = [&](size_t at, uint8_t mask) {
        std::vector<uint8_t> b = good2;
        b.at(at) ^= mask;
        return b;
    };
    const std::string damaged = "runner: memory card 0: card0.ps2 is damaged (";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string reason;
        bool wrong_size;
    };
    const Case cases[] = {
        {"superblock FAT list", flipped(81, 0xFF), "the superblock's FAT list leads outside the card", false},
        {"FAT entry in a chain", flipped(size_t(fat_page) * PS2_MCARD_PAGE_BYTES + fat_offset + 3, 0xFF),
         "a chain runs into a free cluster in /TVKDEMO/COUNTER", false},
        {"indirect FAT entry", flipped(32 * PS2_MCARD_PAGE_BYTES + 1, 0xFF), "the FAT leads outside the card", false},
        {"root entry's cluster", flipped(demo_entry + mcard::kCluster, 0x01),
         "a chain is shorter than what it holds in /TVKDEMO", false},
        {"truncated", std::vector<uint8_t>(good2.begin(), good2.begin() + 4 * 1024 * 1024),
         "4194304 bytes instead of 8650752", true},
        {"zero-filled", std::vector<uint8_t>(good2.size(), 0), "not a formatted card", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (bool with_bak : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (with_bak ? ", good backup" : ", no backup"));
            const std::string cards = path("cards_" + std::to_string(n++));
            fs::create_directories(cards);
            write_bytes(cards + "/card0.ps2", c.bytes);
            if (with_bak)
                write_bytes(cards + "/card0.ps2.bak", good1);
            Outcome r = halvard(cards, "", run_args(), quick);
            const size_t at = r.err.find("runner: memory card 0: ");
            ASSERT_NE(at, std::string::npos) << r.err;
            const std::string line = r.err.substr(at, r.err.find('\n', at) + 1 - at);
            if (with_bak) {
                expect_clean(r);
                EXPECT_NE(r.out.find("demo: card counter read 1\n"), std::string::npos) << r.out;
                if (c.wrong_size) {
                    EXPECT_EQ(line, "runner: memory card 0: recovered from card0.ps2.bak (damaged file kept as .bad) "
                                    "(card0.ps2)\n");
                    EXPECT_EQ(read_bytes(cards + "/card0.ps2.bad"), c.bytes);
                } else {
                    const std::string tail = "); its backup is used, the damaged card is kept as card0.ps2.damaged\n";
                    EXPECT_EQ(line.rfind(damaged + c.reason, 0), 0u) << line;
                    ASSERT_GT(line.size(), tail.size());
                    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
                    EXPECT_EQ(read_bytes(cards + "/card0.ps2.damaged"), c.bytes);
                }
                EXPECT_EQ(read_bytes(cards + "/card0.ps2.bak"), good1);
                const std::vector<uint8_t> now = read_bytes(cards + "/card0.ps2");
                Ps2Mcard saved{};
                ASSERT_TRUE(ps2_mcard_init_image(&saved, now.data(), now.size()));
                EXPECT_EQ(ps2_mcard_check(&saved, nullptr, 0), 0);
                ps2_mcard_free(&saved);
                EXPECT_EQ(demo_card(now).counter, 2);
            } else {
                const std::string tail =
                    c.wrong_size ? ") and has no backup; no card in port 0\n" : ") and has no backup; the card is used as it is\n";
                EXPECT_EQ(line.rfind(damaged + c.reason, 0), 0u) << line;
                ASSERT_GT(line.size(), tail.size());
                EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
                EXPECT_TRUE(fs::exists(cards + "/card0.ps2"));
                EXPECT_FALSE(fs::exists(cards + "/card0.ps2.bak")) << "a damaged card never becomes the backup";
                EXPECT_FALSE(fs::exists(cards + "/card0.ps2.damaged"));
                if (c.wrong_size) {
                    EXPECT_EQ(read_bytes(cards + "/card0.ps2"), c.bytes);
                }
            }
        }
    }
}

} // namespace
