// halvard run as a child process: command line, game library, image.bin,
// disc, code variants, and the exit status of each way a run ends.
#include "fileformats/ps2_disc.h"
#include "iop/card/ps2_mcard.h"
#include "iop/card/ps2_mcard_host.h"
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

using tvk_test::fixture;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace fs = std::filesystem;

namespace {

// One GIF quadword, low doubleword first, little-endian.
void qw(std::vector<uint8_t>& b, uint64_t lo, uint64_t hi) {
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(lo >> (8 * i)));
    for (int i = 0; i < 8; ++i)
        b.push_back(uint8_t(hi >> (8 * i)));
}

struct Result {
    int code = -1;
    std::string out, err;
    std::string scan; // the hardware scan line, taken out of err: it describes this machine
};

using tvk_test::Env;

using tvk_test::image_bin;

std::vector<uint8_t> word(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

std::string text_of(const std::string& path) {
    std::vector<uint8_t> b = read_bytes(path);
    return std::string(b.begin(), b.end());
}

// The sanitizer tree's note about fibers is not the runner's output.
std::string without_sanitizer_notes(const std::string& err) {
    std::string kept;
    size_t at = 0;
    while (at < err.size()) {
        size_t end = err.find('\n', at);
        end = end == std::string::npos ? err.size() : end + 1;
        std::string line = err.substr(at, end - at);
        if (!(line.rfind("==", 0) == 0 && line.find("makecontext/swapcontext") != std::string::npos))
            kept += line;
        at = end;
    }
    return kept;
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tvk_runner_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A small image that every run can boot from.
        boot_image_ = save("boot.bin", image_bin({{0x00100000u, 0x100u, word(0x2a)}}));
        // SDL's dummy screen would hold every presented picture for a 60 Hz
        // vsync of its own.
        display_ = save("display.ini", {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string save(const std::string& name, const std::vector<uint8_t>& bytes) {
        write_bytes(path(name), bytes);
        return path(name);
    }

    // Runs halvard with a clean PS2_/TVK_ environment plus env (nullopt unsets).
    // one_cpu: the child may run on one processor only, as on a one-thread
    // machine; during runs in this process while the child does.
    Result run(const std::vector<std::string>& args, const Env& env, bool one_cpu = false,
               const std::function<void(pid_t)>& during = nullptr, const std::function<void()>& in_child = nullptr) {
        tvk_test::ChildRun how;
        how.out_path = path("stdout");
        how.err_path = path("stderr");
        how.in_child = in_child;
        if (one_cpu)
            how.in_child = [] {
                cpu_set_t set;
                CPU_ZERO(&set);
                CPU_SET(sched_getcpu(), &set);
                sched_setaffinity(0, sizeof set, &set);
            };
        how.during = during;
        // The default card folder lies inside the test's own folder.
        Env all = env;
        all.emplace("XDG_DATA_HOME", (dir_ / "data").string());
        Result r;
        r.code = tvk_test::run_child(HALVARD_PATH, args, all, how);
        r.out = text_of(how.out_path);
        r.err = without_sanitizer_notes(text_of(how.err_path));
        size_t scan = r.err.find("runner: hardware scan ");
        if (scan != std::string::npos) {
            size_t end = r.err.find('\n', scan);
            end = end == std::string::npos ? r.err.size() : end + 1;
            r.scan = r.err.substr(scan, end - scan);
            r.err.erase(scan, end - scan);
        }
        return r;
    }

    // A full run environment: game library and disc.
    Env game(const std::string& lib = "rn_boot") const {
        // The window runs headless on SDL's dummy driver with its software renderer.
        return {{"PS2_RUNNER_GAMELIB", fixture(lib + ".so")},
                {"PS2_RUNNER_ISO", fixture("demo.iso")},
                {"SDL_VIDEO_DRIVER", "dummy"},
                {"PS2_RUNNER_AUDIO", "0"},
                // The last picture would stay until the window is closed.
                {"PS2_RUNNER_HOLD", "0"},
                // Every vblank would wait for the window's frame time, and the
                // profile would time the processor first.
                {"PS2_RUNNER_PACE", "0"},
                {"PS2_RUNNER_PROFILE", "off"},
                {"PS2_RUNNER_DISPLAY", display_},
                // No Vulkan driver: these runs judge the CPU renderer and the
                // fall-back to it (the GPU renderer has its own tests).
                {"VK_ICD_FILENAMES", (dir_ / "no_vulkan_driver.json").string()}};
    }

    fs::path dir_;
    std::string boot_image_;
    std::string display_;
};

// Without a Vulkan driver, without an OpenGL context (SDL's dummy video
// driver has none) and without Direct3D 11, the automatic choice ends on the CPU.
const std::string opengl_refusal = "window: OpenGL support is either not configured in SDL or not available in "
                                   "current SDL video driver (dummy) or platform";
const std::string cpu_fallback =
    "runner: renderer vulkan unavailable (vkCreateInstance failed)\n"
    "runner: renderer opengl unavailable (" + opengl_refusal + ")\n"
    "runner: GPU renderer unavailable (direct3d11: not built in this version): CPU renderer\n"
    "runner: renderer CPU\n";

std::string lib_line(const std::string& lib, int functions) {
    return "runner: game library " + fixture(lib + ".so") + " (" + std::to_string(functions) +
           (functions == 1 ? " function)\n" : " functions)\n");
}

TEST_F(Runner, WrongArgumentCountsPrintTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"image.bin"}, {"image.bin", "100000", "out.ppm", "extra"}};
    for (const auto& args : cases) {
        Result r = run(args, game());
        EXPECT_EQ(r.code, 2) << args.size();
        EXPECT_EQ(r.err, "usage: runner <image.bin> <entry-hex> [display.ppm]\n") << args.size();
    }
}

TEST_F(Runner, CheckLibLoadsAndVerifiesTheLibrary) {
    struct Case {
        std::optional<std::string> lib;
        int code;
        std::string err; // whole text, or its start when it ends in "..."
    };
    const std::string so = fixture("x").substr(0, fixture("x").size() - 1);
    const Case cases[] = {
        {so + "rn_boot.so", 0, lib_line("rn_boot", 9)},
        {so + "rn_plain.so", 0, lib_line("rn_plain", 1)},
        {std::nullopt, 1, "runner: PS2_RUNNER_GAMELIB is not set\n"},
        {"", 1, "runner: PS2_RUNNER_GAMELIB is not set\n"},
        {so + "rn_no_vu1.so", 1, "runner: " + so + "rn_no_vu1.so holds no VU1 images\n"},
        {so + "rn_no_module.so", 1, "runner: " + so + "rn_no_module.so holds no game module\n"},
        {so + "rn_undefined.so", 1, "runner: cannot load " + so + "rn_undefined.so: ..."},
        {so + "missing.so", 1, "runner: cannot load " + so + "missing.so: ..."},
    };
    for (const Case& c : cases) {
        Result r = run({"--check-lib"}, {{"PS2_RUNNER_GAMELIB", c.lib}});
        SCOPED_TRACE(c.lib.value_or("(unset)"));
        EXPECT_EQ(r.code, c.code);
        if (c.err.size() > 3 && c.err.compare(c.err.size() - 3, 3, "...") == 0)
            EXPECT_EQ(r.err.substr(0, c.err.size() - 3), c.err.substr(0, c.err.size() - 3)) << r.err;
        else
            EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    // The loader's own text names the runtime function that is missing.
    Result r = run({"--check-lib"}, {{"PS2_RUNNER_GAMELIB", so + "rn_undefined.so"}});
    EXPECT_NE(r.err.find("ps2_not_in_runtime"), std::string::npos) << r.err;
}

TEST_F(Runner, GameLibraryFailuresEndTheStartWithTwo) {
    Env env = game();
    env["PS2_RUNNER_GAMELIB"] = std::nullopt;
    Result r = run({boot_image_, "100000"}, env);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "runner: PS2_RUNNER_GAMELIB is not set\n");

    r = run({boot_image_, "100000"}, game("rn_undefined"));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("runner: cannot load ", 0), 0u) << r.err;
}

namespace {

// readelf's view of a library: where its loadable segments end in the file,
// and the file offset of an exported symbol.
struct ElfView {
    uint64_t load_end = 0;
    std::vector<std::array<uint64_t, 3>> loads; // offset, address, file size
    std::map<std::string, uint64_t> symbols;     // name -> address

    explicit ElfView(const std::string& so) {
        std::istringstream segs(tvk_test::run("readelf -lW '" + so + "'"));
        for (std::string line; std::getline(segs, line);) {
            std::istringstream f(line);
            std::string type, off, va, pa, filesz;
            if (f >> type >> off >> va >> pa >> filesz && type == "LOAD") {
                uint64_t o = std::stoull(off, nullptr, 16), a = std::stoull(va, nullptr, 16),
                         n = std::stoull(filesz, nullptr, 16);
                loads.push_back({o, a, n});
                load_end = std::max(load_end, o + n);
            }
        }
        std::istringstream syms(tvk_test::run("readelf -sW --dyn-syms '" + so + "'"));
        for (std::string line; std::getline(syms, line);) {
            std::istringstream f(line);
            std::string num, value, size, type, bind, vis, ndx, name;
            if (f >> num >> value >> size >> type >> bind >> vis >> ndx >> name && type == "OBJECT")
                symbols[name] = std::stoull(value, nullptr, 16);
        }
    }
    uint64_t offset_of(const std::string& name) const {
        uint64_t a = symbols.at(name);
        for (const auto& l : loads)
            if (a >= l[1] && a < l[1] + l[2])
                return a - l[1] + l[0];
        throw std::runtime_error(name + " is not in the file");
    }
};

} // namespace

// A game library cut short, or one whose counts claim more rows than its
// tables hold, is refused before it can crash the loader or the first call:
// 1 under --check-lib, 2 for a run.
TEST_F(Runner, DamagedLibrariesAreRefused) {
    const std::string so = fixture("rn_boot.so");
    const std::vector<uint8_t> whole = read_bytes(so);
    const ElfView elf(so);
    ASSERT_GT(elf.load_end, 1024u);
    ASSERT_LE(elf.load_end, whole.size());
    auto cut = [&](uint64_t n) { return std::vector<uint8_t>(whole.begin(), whole.begin() + long(n)); };
    auto patched = [&](const std::string& symbol, uint64_t value) {
        std::vector<uint8_t> b = whole;
        uint64_t at = elf.offset_of(symbol);
        for (int i = 0; i < 8; ++i)
            b.at(at + i) = uint8_t(value >> (8 * i));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string reason; // empty: the library loads
    };
    const Case cases[] = {
        {"empty", cut(0), "file too short for an ELF header (0 bytes)"},
        {"ten bytes", cut(10), "file too short for an ELF header (10 bytes)"},
        {"header only", cut(64), "damaged file: program headers outside the file (rebuild the game)"},
        {"1 KiB", cut(1024), "damaged file: segment 0 "},
        {"half", cut(whole.size() / 2), "damaged file: segment "},
        {"one byte short of the last segment", cut(elf.load_end - 1), "damaged file: segment "},
        {"the loadable segments whole", cut(elf.load_end), ""},
        {"not a library", std::vector<uint8_t>(4096, 'x'), "not an ELF file"},
        {"function count 2^64-1", patched("ps2_module_function_count", ~0ull),
         "ps2_module_function_count 18446744073709551615 is more than ps2_module_functions holds (10)"},
        {"function count one row past the table", patched("ps2_module_function_count", 11),
         "ps2_module_function_count 11 is more than ps2_module_functions holds (10)"},
        {"VU1 image count 1,000,000", patched("ps2_vu1_image_count", 1000000),
         "ps2_vu1_image_count 1000000 is more than ps2_vu1_images holds (1)"},
    };
    const std::string lib = save("damaged.so", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(lib, c.bytes);
        Result check = run({"--check-lib"}, {{"PS2_RUNNER_GAMELIB", lib}});
        Env env = game();
        env["PS2_RUNNER_GAMELIB"] = lib;
        Result start = run({boot_image_, "100100"}, env);
        if (c.reason.empty()) {
            EXPECT_EQ(check.code, 0) << check.err;
            EXPECT_EQ(check.err, "runner: game library " + lib + " (9 functions)\n");
            EXPECT_EQ(start.code, 0x34) << start.err;
            continue;
        }
        const std::string line = "runner: cannot load " + lib + ": " + c.reason;
        EXPECT_EQ(check.code, 1);
        EXPECT_EQ(check.err.substr(0, line.size()), line) << check.err;
        EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
        EXPECT_EQ(start.code, 2);
        EXPECT_EQ(start.err.substr(0, line.size()), line) << start.err;
    }
}

// An image that passes the loader gets as far as the disc step.
TEST_F(Runner, ImageChecks) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool accepted;
    };
    std::vector<uint8_t> short_bytes = image_bin({{0x00100000u, 16u, std::vector<uint8_t>(16, 1)}});
    short_bytes.resize(short_bytes.size() - 1);
    std::vector<uint8_t> bad_magic = image_bin({{0x00100000u, 4u, word(1)}});
    bad_magic[7] = '2';
    std::vector<uint8_t> short_head = image_bin({{0x00100000u, 4u, word(1)}});
    short_head.resize(12 + 8);
    std::vector<uint8_t> trailing = image_bin({{0x00100000u, 4u, word(1)}});
    trailing.insert(trailing.end(), {1, 2, 3});
    const Case cases[] = {
        {"one segment", image_bin({{0x00100000u, 0x100u, word(1)}}), true},
        {"bytes after the last segment", trailing, true},
        {"two segments", image_bin({{0x00100000u, 4u, word(1)}, {0x00200000u, 8u, word(2)}}), true},
        {"ends exactly at 32 MiB", image_bin({{0x01FFFFFCu, 4u, word(1)}}), true},
        {"one byte past 32 MiB", image_bin({{0x01FFFFFCu, 5u, word(1)}}), false},
        {"memory size wraps past RAM", image_bin({{0x01FFFFFCu, 0xFFFFFFFFu, word(1)}}), false},
        {"cached mirror", image_bin({{0x80100000u, 4u, word(1)}}), true},
        {"uncached mirror", image_bin({{0xA0100000u, 4u, word(1)}}), true},
        {"address beyond 32 MiB", image_bin({{0x02000000u, 4u, word(1)}}), false},
        {"address in bit 28", image_bin({{0x10000000u, 4u, word(1)}}), false},
        {"memory smaller than file", image_bin({{0x00100000u, 2u, word(1)}}), false},
        {"empty segment at the end of RAM", image_bin({{0x01FFFFFFu, 1u, {}}}), true},
        {"count 0", image_bin({}), false},
        {"short file bytes", short_bytes, false},
        {"short segment head", short_head, false},
        {"bad magic", bad_magic, false},
        {"short header", {'P', 'S', '2', 'I', 'M', 'G', '0', '1', 1, 0}, false},
        {"empty file", {}, false},
    };
    Env env = game();
    env["PS2_RUNNER_ISO"] = std::nullopt;
    for (const Case& c : cases) {
        Result r = run({save("image.bin", c.bytes), "100000"}, env);
        EXPECT_EQ(r.code, 2) << c.name;
        if (c.accepted)
            EXPECT_NE(r.err.find("runner: disc: PS2_RUNNER_ISO not set\n"), std::string::npos) << c.name << r.err;
        else
            EXPECT_EQ(r.err, "runner: bad image\n") << c.name;
    }
    Result r = run({path("missing.bin"), "100000"}, env);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "runner: bad image\n");
}

TEST_F(Runner, CodeVariantLine) {
    Env env = game();
    env["PS2_RUNNER_ISO"] = std::nullopt;
    Result r = run({boot_image_, "100000"}, env);
    EXPECT_EQ(r.err, lib_line("rn_boot", 9) + "runner: code variants 0x1 compiled, 0x1 active (PAL 60 Hz)\n" +
                         "runner: disc: PS2_RUNNER_ISO not set\n");

    env["PS2_RUNNER_PAL50"] = "1";
    r = run({boot_image_, "100000"}, env);
    EXPECT_NE(r.err.find("runner: code variants 0x1 compiled, 0x0 active (PAL 50 Hz)\n"), std::string::npos) << r.err;

    // Only the first character counts.
    env["PS2_RUNNER_PAL50"] = "0";
    r = run({boot_image_, "100000"}, env);
    EXPECT_NE(r.err.find("0x1 active (PAL 60 Hz)"), std::string::npos) << r.err;

    env = game("rn_plain");
    env["PS2_RUNNER_ISO"] = std::nullopt;
    r = run({boot_image_, "100000"}, env);
    EXPECT_EQ(r.err, lib_line("rn_plain", 1) + "runner: disc: PS2_RUNNER_ISO not set\n");
}

TEST_F(Runner, DiscMissingOrUnreadable) {
    auto disc_text = [](const std::string& p) {
        char text[256] = "";
        Ps2Disc* d = ps2_disc_open(p.c_str(), text, sizeof text);
        EXPECT_EQ(d, nullptr);
        ps2_disc_close(d);
        return std::string(text);
    };
    std::string junk = save("junk.iso", std::vector<uint8_t>(40000, 0x5a));
    struct Case {
        std::optional<std::string> iso;
        std::string line;
    };
    const Case cases[] = {
        {std::nullopt, "runner: disc: PS2_RUNNER_ISO not set\n"},
        {"", "runner: disc: " + disc_text("") + "\n"},
        {path("missing.iso"), "runner: disc: " + disc_text(path("missing.iso")) + "\n"},
        {junk, "runner: disc: " + disc_text(junk) + "\n"},
    };
    for (const Case& c : cases) {
        Env env = game("rn_plain");
        env["PS2_RUNNER_ISO"] = c.iso;
        Result r = run({boot_image_, "100000"}, env);
        EXPECT_EQ(r.code, 2) << c.line;
        EXPECT_EQ(r.err, lib_line("rn_plain", 1) + c.line);
    }
}

std::string without_live_periods(const std::string& text) {
    std::string kept;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(at, 20, "runner: live period ") != 0)
            kept.append(text, at, end - at);
        at = end;
    }
    return kept;
}

std::vector<std::string> live_period_vblanks(const std::string& text) {
    std::vector<std::string> v;
    const std::string key = "runner: live period vblank=";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        v.push_back(text.substr(at + key.size(), text.find(' ', at + key.size()) - at - key.size()));
    return v;
}

TEST_F(Runner, EndsOfARun) {
    struct Case {
        const char* entry;
        int code;
        std::string err_tail; // what follows the library and variant lines
        std::string out;
    };
    const Case cases[] = {
        {"100100", 0x34, "", ""},
        {"0x100100", 0x34, "", ""},
        {"100200", 0, "", "ok\n"},
        {"100300", 101, "runner: address fault at pc=00100304 addr=02000000\n", ""},
        {"100400", 102, "runner: alignment fault at pc=00100404 addr=00100002\n", ""},
        {"100500", 106, "runner: syscall fault at pc=00100504 addr=0000006c\n", ""},
        {"100700", 107, "runner: unsupported fault at pc=00100700 addr=4a000038\n", ""},
        {"100900", 108, "runner: call fault at pc=...", ""},
        {"100600", 113, "runner: deadlock fault at pc=...", ""},
    };
    const std::string head = lib_line("rn_boot", 9) + "runner: code variants 0x1 compiled, 0x1 active (PAL 60 Hz)\n" +
                             "runner: memory card 0: created formatted (card0.ps2)\n" + cpu_fallback +
                             "runner: presentation software\n" +
                             "runner: display: windowed, window 960x720, filter nearest, vsync 0, hdr off\n";
    // Nothing was presented before these ends, except before the deadlock:
    // its idle vblanks each presented a black picture.
    auto live_line = [](int frames) {
        std::string n = std::to_string(frames);
        return "runner: live frames=" + n + " black=" + n +
               " resyncs=0 waited_ms=0 late=0 late_max_ms=0.0 at=0 stalls=0 scale_downs=0 closed=0 scale=1 "
               "scale_changes=0\n";
    };
    for (const Case& c : cases) {
        Env env = game();
        env["PS2_RUNNER_MC_DIR"] = path(std::string("cards_") + c.entry);
        Result r = run({boot_image_, c.entry}, env);
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(r.code, c.code) << r.err;
        ASSERT_EQ(r.err.substr(0, head.size()), head);
        // The live statistics lines of a long run carry wall-clock figures;
        // their own test pins them.
        std::string tail = without_live_periods(r.err.substr(head.size()));
        // What led to the end, then the report: the kernel's lines first, the
        // pacer's and the process line last (their texts are pinned by the
        // report's own tests).
        size_t report = tail.find("runner: kernel calls:");
        ASSERT_NE(report, std::string::npos) << tail;
        std::string lead = tail.substr(0, report);
        // The pacer's own line about the screen comes with the first picture.
        if (lead.rfind("live: screen ", 0) == 0)
            lead.erase(0, lead.find('\n') + 1);
        if (c.err_tail.size() > 3 && c.err_tail.compare(c.err_tail.size() - 3, 3, "...") == 0)
            EXPECT_EQ(lead.rfind(c.err_tail.substr(0, c.err_tail.size() - 3), 0), 0u) << tail;
        else
            EXPECT_EQ(lead, c.err_tail);
        EXPECT_NE(tail.find("runner: input samples=0 rumbles=0 gamepad=none\n"), std::string::npos) << tail;
        const std::string live = live_line(std::strcmp(c.entry, "100600") == 0 ? 3597 : 0);
        size_t at = tail.find(live);
        ASSERT_NE(at, std::string::npos) << tail;
        EXPECT_EQ(tail.compare(at + live.size(), 27, "runner: process cpu_user_s="), 0) << tail;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(Runner, SegmentsLandAtTheirPhysicalAddress) {
    // Exit status = low byte of the word at 0x00100000, or of the last RAM word.
    std::string img = save("mirror.bin", image_bin({{0x80100000u, 0x10u, word(0x1234A5)},
                                                  {0xA1FFFFF0u, 0x10u, {1, 2, 3, 4, 5, 6, 7, 8}}}));
    Env env = game();
    env["PS2_RUNNER_RAM_DUMP"] = path("ram.bin");
    Result r = run({img, "100000"}, env);
    EXPECT_EQ(r.code, 0xA5) << r.err;
    // Read in place: the dump is the whole 32 MiB of RAM.
    std::string dump = path("ram.bin");
    ASSERT_EQ(fs::file_size(dump), 0x2000000u);
    auto at = [&](uint32_t offset) {
        std::ifstream in(dump, std::ios::binary);
        in.seekg(offset);
        std::vector<uint8_t> w(4);
        in.read(reinterpret_cast<char*>(w.data()), 4);
        return tvk_test::get_u32(w, 0);
    };
    EXPECT_EQ(at(0x100000), 0x1234A5u);
    EXPECT_EQ(at(0x1FFFFF4), 0x08070605u);
    // The memory size beyond the file bytes stays zero.
    EXPECT_EQ(at(0x1FFFFFC), 0u);
    EXPECT_EQ(at(0x100004), 0u);

    img = save("top.bin", image_bin({{0x01FFFFFCu, 4u, word(0x5A)}}));
    r = run({img, "100800"}, game());
    EXPECT_EQ(r.code, 0x5A) << r.err;

    // A later segment's zeros over an earlier one's bytes (here through the
    // uncached mirror) leave zeros, as the segments are laid in order.
    img = save("zeros_over.bin", image_bin({{0x00100000u, 0x100u, word(0x2a)}, {0xA0100000u, 4u, {}}}));
    r = run({img, "100000"}, game());
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Runner, FinalPictureWithoutADisplayTurnsZeroIntoFour) {
    Result r = run({boot_image_, "100200", path("last.ppm")}, game());
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.err.find("runner: no displayable picture\n"), std::string::npos) << r.err;
    r = run({boot_image_, "100100", path("last.ppm")}, game());
    EXPECT_EQ(r.code, 0x34);
}

TEST_F(Runner, VblankLimitStopsWithSixAndPeeks) {
    std::string img = save("peek.bin", image_bin({{0x00100000u, 4u, word(0xCAFEF00D)}, {0x01FFFFFCu, 4u, word(0x5A)}}));
    Env env = game();
    env["PS2_RUNNER_VBLANKS"] = "3";
    env["PS2_RUNNER_PEEK"] = "80100000,1fffffc,2000000";
    Result r = run({img, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    EXPECT_NE(r.err.find("runner: stopped at VBLANK 3 (PS2_RUNNER_VBLANKS)\n"
                         "runner: peek 80100000 = cafef00d\n"
                         "runner: peek 01fffffc = 0000005a\n"
                         "runner: thread "),
              std::string::npos)
        << r.err;

    // 0 sets no limit: the sleeping thread ends in a deadlock.
    env["PS2_RUNNER_VBLANKS"] = "0";
    r = run({img, "100600"}, env);
    EXPECT_EQ(r.code, 113) << r.err;
}

TEST_F(Runner, MemoryCardInPortZero) {
    const std::string line = "runner: memory card 0: ";
    auto card_line = [&](const Result& r) {
        size_t at = r.err.find(line);
        return at == std::string::npos ? std::string() : r.err.substr(at, r.err.find('\n', at) + 1 - at);
    };
    // The default folder, then the same card loaded again.
    Result r = run({boot_image_, "100100"}, game());
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_EQ(card_line(r), line + "created formatted (card0.ps2)\n");
    std::string card = path("data/norvane/memcards/card0.ps2");
    ASSERT_TRUE(fs::exists(card));
    EXPECT_EQ(fs::file_size(card), 8650752u);
    r = run({boot_image_, "100100"}, game());
    EXPECT_EQ(card_line(r), line + "loaded (card0.ps2)\n");

    // A damaged card with a backup beside it.
    Env env = game();
    env["PS2_RUNNER_MC_DIR"] = path("cards");
    fs::create_directories(path("cards"));
    fs::copy_file(card, path("cards/card0.ps2.bak"));
    save("cards/card0.ps2", std::vector<uint8_t>(100, 1));
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_EQ(card_line(r), line + "recovered from card0.ps2.bak (damaged file kept as .bad) (card0.ps2)\n");
    EXPECT_EQ(fs::file_size(path("cards/card0.ps2.bad")), 100u);
    // A damaged card beside a finished save whose rename was cut off.
    fs::copy_file(card, path("cards/card0.ps2.tmp"));
    save("cards/card0.ps2", std::vector<uint8_t>(50, 2));
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_EQ(card_line(r), line + "recovered from card0.ps2.tmp (damaged file kept as .bad) (card0.ps2)\n");
    EXPECT_EQ(fs::file_size(path("cards/card0.ps2.bad")), 50u);
    EXPECT_FALSE(fs::exists(path("cards/card0.ps2.tmp")));

    // A card that cannot be read: no card, and the game still runs.
    fs::create_directories(path("odd/card0.ps2"));
    env["PS2_RUNNER_MC_DIR"] = path("odd");
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_EQ(card_line(r), line + "none (error)\n");
}

TEST_F(Runner, BusyCardFolderEndsTheStartWithSeven) {
    // This process holds the folder as a running game would.
    std::string folder = path("cards");
    fs::create_directories(folder);
    Ps2McardLock* lock = ps2_mcard_lock(folder.c_str());
    ASSERT_NE(lock, nullptr);
    Env env = game();
    env["PS2_RUNNER_MC_DIR"] = folder;
    Result r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 7);
    const std::string busy =
        "runner: memory card folder " + folder + " is used by a game already running: not started\n";
    ASSERT_GE(r.err.size(), busy.size());
    EXPECT_EQ(r.err.substr(r.err.size() - busy.size()), busy);
    EXPECT_FALSE(fs::exists(path("cards/card0.ps2")));
    ps2_mcard_unlock(lock);
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
}

namespace {

// In a child about to run halvard: a mount namespace of its own, so that the
// mounts below vanish with it. False where this process may not make one.
bool own_mounts() {
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Whether a child of this process can mount: run once, in a child.
bool can_mount() {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(own_mounts() && mount("tmpfs", "/mnt", "tmpfs", 0, "size=64k") == 0 ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A card folder that cannot be used is told apart from one that another game
// holds (7): its own line with the system's reason, and 8.
TEST_F(Runner, UnusableCardFolderHasItsOwnLineAndStatus) {
    save("a_file", {1});
    fs::create_directories(path("lock_is_a_folder/cards.lock"));
    fs::create_directories(path("read_only"));
    const std::string long_name = path(std::string(300, 'n'));
    std::string too_long = path("");
    while (too_long.size() < 1015)
        too_long += "/" + std::string(150, 'd');
    too_long.resize(1015);
    std::string much_too_long = too_long + std::string(1000, 'e');
    const bool mounts = can_mount();
    struct Case {
        const char* name;
        std::string folder;
        int err;
        std::function<void()> in_child;
    };
    std::vector<Case> cases = {
        {"a file", path("a_file"), ENOTDIR, nullptr},
        {"a folder inside a file", path("a_file/cards"), ENOTDIR, nullptr},
        {"a name longer than the system takes", long_name, ENAMETOOLONG, nullptr},
        {"too long for the card's own files", too_long, ENAMETOOLONG, nullptr},
        {"longer than the runner takes", much_too_long, ENAMETOOLONG, nullptr},
        {"a lock file that cannot be opened", path("lock_is_a_folder"), EISDIR, nullptr},
    };
    const std::string ro = path("read_only");
    if (mounts)
        cases.push_back({"read-only", ro, EROFS, [ro] {
                             if (!own_mounts() || mount(ro.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                                 mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                                 _exit(99);
                         }});
    else if (geteuid() != 0)
        cases.push_back({"read-only", ro, EACCES, [ro] { chmod(ro.c_str(), 0555); }});
    else
        std::printf("no mount namespace and running as root: the read-only folder is not tried\n");
    // Room for the lock file and not for the card.
    const std::string full = path("full_disk");
    fs::create_directories(full);
    if (mounts)
        cases.push_back({"a full disk", full, ENOSPC, [full] {
                             if (!own_mounts() || mount("tmpfs", full.c_str(), "tmpfs", 0, "size=3m") != 0)
                                 _exit(99);
                         }});
    else
        std::printf("no mount namespace: the full disk is not tried\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env = game();
        env["PS2_RUNNER_MC_DIR"] = c.folder;
        Result r = run({boot_image_, "100100"}, env, false, nullptr, c.in_child);
        chmod(ro.c_str(), 0755);
        EXPECT_EQ(r.code, 8) << r.err;
        const std::string line =
            "runner: memory card folder " + c.folder + " cannot be used: " + std::strerror(c.err) + ": not started\n";
        ASSERT_GE(r.err.size(), line.size()) << r.err;
        EXPECT_EQ(r.err.substr(r.err.size() - line.size()), line);
        EXPECT_EQ(r.err.find("memory card 0:"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_empty(ro));
}

// A save that cannot be written is reported with the system's reason, and the
// run that ends after it says so with 9; the card file keeps what it held.
TEST_F(Runner, FailedSaveGivesTheReasonAndItsOwnStatus) {
    struct Case {
        const char* name;
        int err;
        std::function<void(const std::string&)> prepare; // with the card folder
        std::function<void(const std::string&)> in_child;
    };
    std::vector<Case> cases = {
        {"files of 1 MiB at most", EFBIG, nullptr,
         [](const std::string&) {
             rlimit limit{1u << 20, 1u << 20};
             setrlimit(RLIMIT_FSIZE, &limit);
             signal(SIGXFSZ, SIG_IGN);
         }},
        {"a folder in the way of the new file", EISDIR,
         [](const std::string& folder) { fs::create_directories(folder + "/card0.ps2.tmp"); }, nullptr},
    };
    if (can_mount())
        // Room for the card and not for the save's second copy.
        cases.push_back({"a full disk", ENOSPC, nullptr, [](const std::string& folder) {
                             if (!own_mounts() || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=12m") != 0)
                                 _exit(99);
                         }});
    else
        std::printf("no mount namespace: the full disk is not tried\n");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = path("cards_" + std::to_string(n++));
        Env env = game("rn_card");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_MC_DIR"] = folder;
        fs::create_directories(folder);
        if (c.err != ENOSPC) {
            // A card made by an earlier run.
            Env make = game();
            make["PS2_RUNNER_MC_DIR"] = folder;
            Result first = run({boot_image_, "100100"}, make);
            ASSERT_EQ(first.code, 0x34) << first.err;
        }
        if (c.prepare)
            c.prepare(folder);
        const std::vector<uint8_t> before = c.err == ENOSPC ? std::vector<uint8_t>() : read_bytes(folder + "/card0.ps2");
        std::function<void()> in_child;
        if (c.in_child)
            in_child = [&c, folder] { c.in_child(folder); };
        // The game writes its card and exits with 0.
        Result r = run({boot_image_, "100000"}, env, false, nullptr, in_child);
        EXPECT_EQ(r.code, 9) << r.err;
        EXPECT_EQ(r.out, "written\n");
        const std::string line = "runner: memory card 0 not saved to " + folder + "/card0.ps2: " + std::strerror(c.err) + "\n";
        EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: the last save of memory card 0 failed (exit 9)\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("runner: memory card 0 saved"), std::string::npos) << r.err;
        if (c.err != ENOSPC) {
            EXPECT_EQ(read_bytes(folder + "/card0.ps2"), before);
            EXPECT_FALSE(fs::is_regular_file(folder + "/card0.ps2.tmp"));
        }
    }
}

// Settings that are no use are said to be so, once each, and the run goes on
// with the default; a bad entry address is a bad command line.
TEST_F(Runner, SettingsThatCannotBeUsedAreReported) {
    const std::string bom = save("bom.ini", {0xEF, 0xBB, 0xBF, 'w', 'i', 'n', 'd', 'o', 'w', ' ', '=', ' ', '6', '4',
                                             '0', 'x', '4', '8', '0', '\n', 'v', 's', 'y', 'n', 'c', ' ', '=', ' ',
                                             '0', '\n'});
    const std::string fifo = path("fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string usage = "usage: runner <image.bin> <entry-hex> [display.ppm]\n";
    struct Case {
        const char* name;
        Env env;
        std::string entry;
        int code;
        std::string line;       // a line of the output
        std::string not_a_line; // text the output must not hold
    };
    const Case cases[] = {
        {"display settings after a byte order mark", {{"PS2_RUNNER_DISPLAY", bom}}, "100100", 0x34,
         "runner: display: windowed, window 640x480, filter nearest, vsync 0, hdr off\n", "ignored from"},
        {"display settings in a pipe", {{"PS2_RUNNER_DISPLAY", fifo}}, "100100", 0x34,
         "runner: display settings " + fifo + ": not a regular file, not read\n", ""},
        {"scale abc", {{"PS2_RUNNER_SCALE", "abc"}}, "100100", 0x34,
         "runner: PS2_RUNNER_SCALE=abc ignored (a whole number from 1 to 4)\n", ""},
        {"scale 2x", {{"PS2_RUNNER_SCALE", "2x"}}, "100100", 0x34,
         "runner: PS2_RUNNER_SCALE=2x ignored (a whole number from 1 to 4)\n", ""},
        {"scale 2^32 + 2", {{"PS2_RUNNER_SCALE", "4294967298"}}, "100100", 0x34,
         "runner: PS2_RUNNER_SCALE=4294967298 is more than 4: 4 used\n", ""},
        {"scale past 64 bits", {{"PS2_RUNNER_SCALE", "18446744073709551618"}}, "100100", 0x34,
         "runner: PS2_RUNNER_SCALE=18446744073709551618 ignored (a whole number from 1 to 4)\n", ""},
        {"threads 7", {{"PS2_RUNNER_THREADS", "7"}}, "100100", 0x34,
         "runner: PS2_RUNNER_THREADS=7 ignored (1 for worker threads, 0 without)\n", "runner: pipe "},
        {"vblanks abc", {{"PS2_RUNNER_VBLANKS", "abc"}}, "100100", 0x34,
         "runner: PS2_RUNNER_VBLANKS=abc ignored (a whole number of vblanks)\n", "(PS2_RUNNER_VBLANKS)"},
        {"statistics every abc", {{"PS2_RUNNER_STATS_EVERY", "abc"}}, "100100", 0x34,
         "runner: PS2_RUNNER_STATS_EVERY=abc ignored (a whole number of vblanks)\n", ""},
        {"entry xyz", {}, "xyz", 2, usage, "fault"},
        {"entry 0x alone", {}, "0x", 2, usage, "fault"},
        {"entry of nine digits", {}, "100100000", 2, usage, "fault"},
        {"entry with 0x", {}, "0x100100", 0x34, "runner: game library ", "usage"},
        {"sampler into a missing folder", {{"PS2_RUNNER_SAMPLE", path("missing/run.samples")}}, "100100", 0x34,
         "runner: sampler cannot write " + path("missing/run.samples") + ": " + std::strerror(ENOENT) + "\n",
         "runner: sampler " + path("missing/run.samples") + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env = game();
        for (const auto& [name, value] : c.env)
            env[name] = value;
        // A start that blocks is ended after half a minute.
        auto watch = [](pid_t pid) {
            for (int i = 0; i < 3000; ++i) {
                siginfo_t info{};
                if (waitid(P_PID, pid_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                    return;
                usleep(10000);
            }
            kill(pid, SIGKILL);
        };
        Result r = run({boot_image_, c.entry}, env, false, watch);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        if (!c.not_a_line.empty()) {
            EXPECT_EQ(r.err.find(c.not_a_line), std::string::npos) << r.err;
        }
        // Said once.
        if (c.code != 2) {
            EXPECT_EQ(r.err.find(c.line), r.err.rfind(c.line)) << r.err;
        }
    }
    EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(Runner, WindowTakesTheDisplaySettings) {
    Env env = game();
    std::string ini = path("display.ini");
    std::ofstream(ini) << "window = 1280x720\nfilter = sharp\nintegerscale = 1\nvsync = 0\n";
    env["PS2_RUNNER_DISPLAY"] = ini;
    env["PS2_RUNNER_TITLE"] = "t";
    Result r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34);
    // The refused line keeps what came before it.
    EXPECT_NE(r.err.find("runner: presentation software\n"
                         "runner: display settings " + ini + ": ignored from "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("runner: display: windowed, window 1280x720, filter sharp, vsync 1, hdr off\n"),
              std::string::npos)
        << r.err;

    env["PS2_RUNNER_DISPLAY"] = path("missing.ini");
    r = run({boot_image_, "100100"}, env);
    EXPECT_NE(r.err.find("runner: display settings " + path("missing.ini") + ": cannot read\n"), std::string::npos)
        << r.err;

    // Without a video device the run goes on without a window.
    env = game();
    env["SDL_VIDEO_DRIVER"] = "none-such";
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34);
    EXPECT_NE(r.err.find("runner: window: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runner: live "), std::string::npos) << r.err;
}

// A window the settings accept but no screen holds is fitted to the usable
// display area, and the renderer's native size stays within 4 times the
// console's lines whatever the window.
TEST_F(Runner, HugeWindowFitsTheDisplayAndBoundsTheNativeSize) {
    std::string ini = path("huge.ini");
    std::ofstream(ini) << "window = 16384x16384\nvsync = 0\n";
    // A thread that sleeps: the run presents its vblanks until the limit.
    std::string img = save("sleep.bin", image_bin({{0x00100000u, 4u, word(0)}}));
    Env env = game();
    env["PS2_RUNNER_DISPLAY"] = ini;
    env["PS2_RUNNER_DESKTOP"] = "1280x800";
    env["PS2_RUNNER_VBLANKS"] = "3";
    Result r = run({img, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    EXPECT_NE(r.err.find("runner: window 16384x16384 fitted to 800x800 (usable display area 1280x800)\n"),
              std::string::npos)
        << r.err;

    // Vulkan on the software driver, on a screen as large as the window's
    // 4:3 picture would want 2880 lines: the native size stops at 4 x 448.
    env["PS2_RUNNER_DESKTOP"] = "3840x3840";
    env["PS2_RUNNER_RENDERER"] = "vulkan";
    env["VK_ICD_FILENAMES"] = std::nullopt;
    env["PS2_RUNNER_MC_DIR"] = path("cards_vulkan");
    r = run({img, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    EXPECT_NE(r.err.find("runner: window 16384x16384 fitted to 3840x3840"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" scale=4 "), std::string::npos) << r.err;
}

TEST_F(Runner, LiveStatisticsEveryPeriodAfterTheFirst) {
    struct Case {
        const char* every;
        std::vector<std::string> vblanks;
    } cases[] = {
        {"60", {"120", "180"}},
        {"0", {}},
        {nullptr, {}}, // 600 by default: the run ends before the second period
    };
    for (const Case& c : cases) {
        Env env = game();
        env["PS2_RUNNER_VBLANKS"] = "200";
        env["PS2_RUNNER_STATS_EVERY"] = c.every ? std::optional<std::string>(c.every) : std::nullopt;
        Result r = run({boot_image_, "100600"}, env);
        EXPECT_EQ(r.code, 6) << r.err;
        EXPECT_EQ(live_period_vblanks(r.err), c.vblanks) << r.err;
    }
    // Without a window there are no statistics.
    Env env = game();
    env["SDL_VIDEO_DRIVER"] = "none-such";
    env["PS2_RUNNER_VBLANKS"] = "200";
    env["PS2_RUNNER_STATS_EVERY"] = "60";
    Result r = run({boot_image_, "100600"}, env);
    EXPECT_TRUE(live_period_vblanks(r.err).empty()) << r.err;
}

TEST_F(Runner, PokesAreWrittenAtEveryVblank) {
    Env env = game();
    env["PS2_RUNNER_VBLANKS"] = "2";
    env["PS2_RUNNER_POKE"] = "80200000=12345678,a1fffffc=cafe,300000";
    env["PS2_RUNNER_PEEK"] = "200000,1fffffc,300000";
    Result r = run({boot_image_, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    EXPECT_NE(r.err.find("runner: peek 00200000 = 12345678\n"
                         "runner: peek 01fffffc = 0000cafe\n"
                         "runner: peek 00300000 = 00000000\n"),
              std::string::npos)
        << r.err;
}

TEST_F(Runner, FrameSumsOneLinePerVblank) {
    Env env = game();
    env["PS2_RUNNER_VBLANKS"] = "3";
    env["PS2_RUNNER_PACE"] = "0";
    env["PS2_RUNNER_FRAME_SUMS"] = path("sums.txt");
    Result r = run({boot_image_, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    // Nothing is displayed by this game: every picture is empty.
    std::vector<uint8_t> sums = read_bytes(path("sums.txt"));
    EXPECT_EQ(std::string(sums.begin(), sums.end()),
              "1 0x0 0000000000000000\n2 0x0 0000000000000000\n3 0x0 0000000000000000\n");

    env["PS2_RUNNER_FRAME_SUMS"] = path("no/such/sums.txt");
    r = run({boot_image_, "100600"}, env);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("runner: cannot write " + path("no/such/sums.txt") + "\n"), std::string::npos) << r.err;
}

TEST_F(Runner, ScriptedPressListIsCheckedAtStart) {
    Env env = game();
    env["PS2_RUNNER_PRESS"] = "start@300,cross@100+6%4";
    Result r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("runner: PS2_RUNNER_PRESS: bad list (button@vblank[+n],...)\n"), std::string::npos) << r.err;

    env["PS2_RUNNER_PRESS"] = "start@300,cross@100+2%30~400";
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_NE(r.err.find("runner: presses scripted=2 applied=0\nrunner: input samples=0 "), std::string::npos) << r.err;

    // The confirm swap needs the grafts of a known build: not this one.
    env["TVK_CONFIRM_CROSS"] = "1";
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.err.find("DEC-110"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runner: confirm cross"), std::string::npos) << r.err;
}

// A small zip whose one deflated 512 MiB member is listed 64 times as
// replacements of disc files: each is refused from the size it declares and
// the archive on the disc, before anything is inflated, while the mod's small
// file that fits is still laid over the disc. The mods state file over 1 MiB
// is refused with one line and the mod keeps its own default (on).
TEST_F(Runner, ModBombIsRefusedBeforeItIsRead) {
    fs::create_directories(dir_ / "mods");
    fs::copy_file(fixture("mods/bomb/bomb.zip"), dir_ / "mods/bomb.zip");
    std::vector<uint8_t> state(1024 * 1024 + 1, '#');
    const std::string head = "bomb=0\n";
    std::copy(head.begin(), head.end(), state.begin());
    const std::string state_path = save("mods.ini", state);
    Env env = game();
    env["PS2_RUNNER_ISO"] = fixture("mods/disc.iso");
    env["PS2_RUNNER_MODS_DIR"] = (dir_ / "mods").string();
    env["PS2_RUNNER_MODS_STATE"] = state_path;
    env["PS2_RUNNER_RENDERER"] = "none";
    long peak_kib = 0;
    tvk_test::ChildRun how;
    how.out_path = path("stdout");
    how.err_path = path("stderr");
    how.peak_kib = &peak_kib;
    env.emplace("XDG_DATA_HOME", (dir_ / "data").string());
    const auto start = std::chrono::steady_clock::now();
    const int code = tvk_test::run_child(HALVARD_PATH, {boot_image_, "100200"}, env, how);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string err = text_of(how.err_path);
    EXPECT_EQ(code, 0) << err;
    std::printf("mod bomb: %.2f s, peak %ld KiB\n", seconds, peak_kib);
    EXPECT_LT(seconds, 3.0);
    EXPECT_LT(peak_kib, 100 * 1024);

    const std::string big_room = ": 536870912 bytes, the original's room is 4096 bytes (a larger file is not supported)\n";
    size_t lines = 0, at = 0;
    while ((at = err.find("runner: mod bomb: ", at)) != std::string::npos)
        ++lines, ++at;
    EXPECT_EQ(lines, 64u) << err;
    for (const std::string& line : std::vector<std::string>{
             "mods: " + state_path + ": larger than 1 MiB, ignored: every mod takes its own default\n",
          std::string("runner: mod bomb \"Bomb\" on (patches=0 files=64 textures=zip)\n"),
          "runner: mod bomb: /DATA/ONE.AFS entry 1" + big_room,
          std::string("runner: mod bomb: /DATA/NOTAFS.BIN: not an AFS archive\n"),
          std::string("runner: mod bomb: /DATA/MISSING.AFS: not on the disc\n"),
          std::string("runner: mod bomb: /DATA/TWO.AFS: entry 5 past the 2 entries\n"),
          std::string("runner: mod bomb: /DATA/ONE.AFS entry 1 replaced (100 bytes)\n")})
        EXPECT_NE(err.find(line), std::string::npos) << line << err;
    EXPECT_EQ(err.find("larger than 1 MiB"), err.rfind("larger than 1 MiB"));
}

// A mod.json of 1 MiB, nearly all of it distinct keys the reader does not
// use, is read whole at start-up and the mod is taken; a repeated key among
// them is refused with its name.
TEST_F(Runner, MegabyteModJsonIsRead) {
    std::string json = "{\"format\": 1, \"id\": \"big\", \"name\": \"Big\", \"enabled_by_default\": true";
    for (unsigned i = 0; json.size() < (1u << 20) - 32; ++i)
        json += ",\"k" + std::to_string(1000000 + i) + "\":0";
    for (const char* name : {"big", "twice"}) {
        fs::create_directories(dir_ / "mods" / name);
        const std::string text = json + (std::string(name) == "twice" ? ",\"k1000000\":1}" : "}");
        write_bytes((dir_ / "mods" / name / "mod.json").string(), std::vector<uint8_t>(text.begin(), text.end()));
    }
    Env env = game();
    env["PS2_RUNNER_MODS_DIR"] = (dir_ / "mods").string();
    env["PS2_RUNNER_RENDERER"] = "none";
    Result r = run({boot_image_, "100200"}, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("runner: mod big \"Big\" on (patches=0 files=0 textures=-)\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("mods: " + (dir_ / "mods/twice").string() +
                         ": mod.json: line 1: duplicate key \"k1000000\" (ignored)\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("runner: mods found=1 "), std::string::npos) << r.err;
}

TEST_F(Runner, DumpsAtTheEnd) {
    Env env = game();
    env["PS2_VU1_DUMP"] = path("vu1.bin");
    env["PS2_RUNNER_RAM_DUMP"] = path("ram.bin");
    Result r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    EXPECT_EQ(fs::file_size(path("vu1.bin")), 16384u);
    EXPECT_EQ(fs::file_size(path("ram.bin")), 0x2000000u);
    // A dump that cannot be written is skipped without a word.
    env["PS2_VU1_DUMP"] = path("no/vu1.bin");
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34);
    EXPECT_EQ(r.err.find("vu1.bin"), std::string::npos) << r.err;
}

} // namespace

TEST_F(Runner, RendererChoice) {
    struct Case {
        std::optional<std::string> name; // PS2_RUNNER_RENDERER
        int code;
        std::string lines;  // what follows the memory card line
        std::string render; // the renderer's exit line, "" for none
    };
    const std::string unknown_tail = "' (auto, vulkan, opengl, direct3d11, cpu, none)\n";
    const std::string cpu_render =
        "runner: render cpu drawn=0 lines=0 groups=0 flushes=0 resolves=0 readback_mib=0 direct_pictures=0 "
        "render_unsupported=0 api_errors=0 validation=0\n";
    const Case cases[] = {
        {std::nullopt, 0x34, cpu_fallback + "runner: presentation software\n", cpu_render},
        {"auto", 0x34, cpu_fallback + "runner: presentation software\n", cpu_render},
        {"cpu", 0x34, "runner: renderer CPU\nrunner: presentation software\n", cpu_render},
        {"none", 0x34, "runner: presentation software\n", ""},
        // A named renderer gets one try: Vulkan has no driver here, OpenGL no context, Direct3D 11 is not built in.
        {"vulkan", 77, "runner: renderer vulkan unavailable (vkCreateInstance failed)\nrunner: vulkan: vkCreateInstance failed\n", ""},
        {"opengl", 77,
         "runner: renderer opengl unavailable (" + opengl_refusal + ")\nrunner: opengl: " + opengl_refusal + "\n", ""},
        {"direct3d11", 77, "runner: direct3d11: not built in this version\n", ""},
        {"bogus", 2, "runner: unknown PS2_RUNNER_RENDERER 'bogus" + unknown_tail, ""},
        {"CPU", 2, "runner: unknown PS2_RUNNER_RENDERER 'CPU" + unknown_tail, ""},
    };
    const std::string head = lib_line("rn_boot", 9) + "runner: code variants 0x1 compiled, 0x1 active (PAL 60 Hz)\n" +
                             "runner: memory card 0: created formatted (card0.ps2)\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("(unset)"));
        Env env = game();
        env["PS2_RUNNER_RENDERER"] = c.name;
        env["PS2_RUNNER_MC_DIR"] = path("cards_" + c.name.value_or("unset"));
        Result r = run({boot_image_, "100100"}, env);
        EXPECT_EQ(r.code, c.code) << r.err;
        ASSERT_EQ(r.err.substr(0, head.size()), head);
        std::string rest = r.err.substr(head.size());
        if (c.code == 0x34) {
            EXPECT_EQ(rest.substr(0, c.lines.size()), c.lines);
            EXPECT_EQ(r.scan.rfind("runner: hardware scan ", 0), 0u) << r.err;
            EXPECT_EQ(rest.find("runner: hardware profile"), std::string::npos) << rest; // PS2_RUNNER_PROFILE=off
            EXPECT_EQ(rest.find("runner: render ") != std::string::npos, !c.render.empty()) << rest;
            if (!c.render.empty()) {
                EXPECT_NE(rest.find(c.render), std::string::npos) << rest;
            }
        } else {
            // The start-up ends right there, before the scan and the window.
            EXPECT_EQ(rest, c.lines);
            EXPECT_EQ(r.scan, "");
        }
    }

    // The same name from the display settings file is only a wish: all three
    // APIs are tried, then the CPU renderer takes over.
    const std::string ini = "vsync = 0\nrenderer = vulkan\n";
    Env env = game();
    env["PS2_RUNNER_DISPLAY"] = save("vulkan.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
    env["PS2_RUNNER_MC_DIR"] = path("cards_ini");
    Result r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    ASSERT_EQ(r.err.substr(0, head.size()), head);
    EXPECT_EQ(r.err.substr(head.size(), cpu_fallback.size()), cpu_fallback);

    // With the profile on, its line follows the renderer's.
    env = game();
    env["PS2_RUNNER_RENDERER"] = std::string("cpu");
    env["PS2_RUNNER_PROFILE"] = std::nullopt;
    env["PS2_RUNNER_MC_DIR"] = path("cards_profile");
    r = run({boot_image_, "100100"}, env);
    EXPECT_EQ(r.code, 0x34) << r.err;
    ASSERT_EQ(r.err.substr(0, head.size()), head);
    const std::string lead = "runner: renderer CPU\nrunner: hardware profile ";
    EXPECT_EQ(r.err.substr(head.size(), lead.size()), lead) << r.err;
}

// The final picture is read out of GS memory after the CPU renderer, or the
// Vulkan renderer on the software driver, drew a sprite sent through GIF DMA.
TEST_F(Runner, FinalPictureShowsTheSpriteDrawnThroughTheGif) {
    std::vector<uint8_t> packet;
    // GIF tag: 8 loops of A+D, end of packet, packed.
    qw(packet, 8u | (1u << 15) | (uint64_t{1} << 60), 0xE);
    qw(packet, uint64_t{1} << 16, 0x4C);                             // FRAME_1: FBP 0, FBW 1
    qw(packet, (uint64_t{1} << 32) | 0x40, 0x4E);                    // ZBUF_1: far away, masked
    qw(packet, 0x30000, 0x47);                                       // TEST_1: depth test ALWAYS
    qw(packet, (uint64_t{31} << 48) | (63u << 16), 0x40);            // SCISSOR_1: 64x32
    qw(packet, 6, 0x00);                                             // PRIM: sprite
    qw(packet, 0x80FF8020u, 0x01);                                   // RGBAQ
    qw(packet, (4u * 16) << 16 | (8u * 16), 0x05);                   // XYZ2 (8, 4)
    qw(packet, (12u * 16) << 16 | (24u * 16), 0x05);                 // XYZ2 (24, 12)
    std::string img = save("sprite.bin", image_bin({{0x00100000u, 0x100u, word(0)}, {0x00101000u, 0x100u, packet}}));
    for (const char* renderer : {"auto", "none", "vulkan"}) {
        SCOPED_TRACE(renderer);
        Env env = game("rn_sprite");
        env["PS2_RUNNER_RENDERER"] = std::string(renderer);
        const bool vulkan = std::strcmp(renderer, "vulkan") == 0;
        if (vulkan)
            env["VK_ICD_FILENAMES"] = std::nullopt;
        env["PS2_RUNNER_MC_DIR"] = path(std::string("cards_") + renderer);
        std::string ppm = path(std::string("sprite_") + renderer + ".ppm");
        Result r = run({img, "100000", ppm}, env);
        ASSERT_EQ(r.code, 0) << r.err;
        std::vector<uint8_t> got = read_bytes(ppm);
        const std::string header = "P6\n64 32\n255\n";
        ASSERT_EQ(got.size(), header.size() + 64 * 32 * 3);
        EXPECT_EQ(std::string(got.begin(), got.begin() + header.size()), header);
        // Without a renderer nothing draws: the picture stays black.
        const bool drawn = std::strcmp(renderer, "none") != 0;
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool in = drawn && x >= 8 && x < 24 && y >= 4 && y < 12;
                const uint8_t* p = &got[header.size() + (y * 64 + x) * 3];
                const uint8_t want[3] = {uint8_t(in ? 0x20 : 0), uint8_t(in ? 0x80 : 0), uint8_t(in ? 0xFF : 0)};
                wrong += std::memcmp(p, want, 3) != 0;
            }
        EXPECT_EQ(wrong, 0);
        if (drawn) {
            EXPECT_NE(r.err.find(vulkan ? "runner: render vulkan drawn=1 lines=0 groups=1 flushes=1 "
                                        : "runner: render cpu drawn=1 lines=0 "),
                      std::string::npos)
                << r.err;
        }
    }
}

// An upload whose BITBLTBUF is rewritten with a format that has no pixels
// (DPSM 0x3F) after TRXDIR started it: the HWREG data that follows is refused
// and counted, on the game thread and on the graphics pipe's GS worker, and
// the run ends as the game asks.
TEST_F(Runner, UploadWhoseFormatTurnsUnusableIsRefused) {
    std::vector<uint8_t> packet;
    qw(packet, 8u | (1u << 15) | (uint64_t{1} << 60), 0xE);
    qw(packet, 0, 0x50);                        // BITBLTBUF: PSMCT32 at 0
    qw(packet, 0, 0x51);                        // TRXPOS
    qw(packet, 8 | uint64_t{8} << 32, 0x52);    // TRXREG: 8 x 8
    qw(packet, 0, 0x53);                        // TRXDIR: host to local
    qw(packet, uint64_t{0x3F} << 56, 0x50);     // BITBLTBUF: DPSM 0x3F
    qw(packet, 0x1111111122222222u, 0x54);      // HWREG: the transfer ends
    qw(packet, 0x3333333344444444u, 0x54);      // HWREG: no transfer
    qw(packet, 0x123456, 0x3D);                 // FOGCOL
    std::string img = save("bad_upload.bin", image_bin({{0x00100000u, 0x100u, word(0)}, {0x00101000u, 0x100u, packet}}));
    for (const char* threads : {"0", "1"}) {
        SCOPED_TRACE(std::string("PS2_RUNNER_THREADS=") + threads);
        Env env = game("rn_sprite");
        env["PS2_RUNNER_RENDERER"] = std::string("cpu");
        env["PS2_RUNNER_THREADS"] = std::string(threads);
        env["PS2_RUNNER_MC_DIR"] = path(std::string("cards_bad_upload") + threads);
        Result r = run({img, "100000"}, env);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find(" gs_unsupported=2 "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: hw/gs unsupported by reason: hw | gs 0 x1 6 x1\n"), std::string::npos) << r.err;
    }
}

namespace {

// GIF data: a tag of n A+D writes with the end-of-packet bit, then the writes.
std::vector<uint8_t> ad_packet(const std::vector<std::pair<uint64_t, uint64_t>>& writes) {
    std::vector<uint8_t> b;
    qw(b, writes.size() | (1u << 15) | (uint64_t{1} << 60), 0xE);
    for (const auto& [reg, value] : writes)
        qw(b, value, reg);
    return b;
}

// Three GIF packets in one VIF1 DIRECT: the drawing set-up, then two sprites.
std::vector<uint8_t> direct_of_three_packets() {
    auto xy = [](uint64_t x, uint64_t y) { return (y * 16) << 16 | (x * 16); };
    std::vector<uint8_t> gif = ad_packet({{0x4C, uint64_t{1} << 16},
                                          {0x4E, (uint64_t{1} << 32) | 0x40},
                                          {0x47, 0x30000},
                                          {0x40, (uint64_t{31} << 48) | (63u << 16)}});
    for (const auto& p : {ad_packet({{0x00, 6}, {0x01, 0x80FF8020u}, {0x05, xy(8, 4)}, {0x05, xy(24, 12)}}),
                          ad_packet({{0x00, 6}, {0x01, 0x8010C0F0u}, {0x05, xy(30, 16)}, {0x05, xy(60, 30)}})})
        gif.insert(gif.end(), p.begin(), p.end());
    std::vector<uint8_t> vif = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t direct = 0x50000000u | uint32_t(gif.size() / 16);
    std::vector<uint8_t> d = word(direct);
    vif.insert(vif.end(), d.begin(), d.end());
    vif.insert(vif.end(), gif.begin(), gif.end());
    return vif;
}

std::string line_starting(const std::string& err, const std::string& start) {
    size_t at = err.find("\n" + start);
    if (at == std::string::npos)
        return "";
    return err.substr(at + 1, err.find('\n', at + 1) - at);
}

} // namespace

// A window nobody sees (SDL's dummy or offscreen driver) is not drawn into,
// but the frame sums, the snapshots and the final picture are what a run
// without any window writes, with and without the pipe's workers.
TEST_F(Runner, HeadlessWindowKeepsSumsSnapshotsAndTheFinalPicture) {
    std::vector<uint8_t> vif = direct_of_three_packets();
    std::string draw = save("draw.bin", image_bin({{0x00100f00u, 4u, word(uint32_t(vif.size() / 16))},
                                               {0x00101000u, uint32_t(vif.size()), vif}}));
    struct Outputs {
        std::vector<uint8_t> picture, sums, snap;
    };
    std::optional<Outputs> first;
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen window's renderer comes from Mesa, whose own allocations
    // the leak checker reports at exit.
    const std::vector<const char*> videos = {"none-such", "dummy"};
#else
    const std::vector<const char*> videos = {"none-such", "dummy", "offscreen"};
#endif
    for (const char* video : videos)
        for (const char* threads : {"0", "1"}) {
            SCOPED_TRACE(std::string(video) + ", PS2_RUNNER_THREADS=" + threads);
            fs::remove_all(path("snaps"));
            fs::create_directories(path("snaps"));
            Env env = game("rn_draw");
            env["SDL_VIDEO_DRIVER"] = std::string(video);
            env["PS2_RUNNER_THREADS"] = std::string(threads);
            env["PS2_RUNNER_RENDERER"] = std::string("cpu");
            env["PS2_RUNNER_VBLANKS"] = std::string("5");
            env["PS2_RUNNER_FRAME_SUMS"] = path("sums.txt");
            env["PS2_RUNNER_SNAP_DIR"] = path("snaps");
            env["PS2_RUNNER_SNAP_EVERY"] = std::string("4");
            Result r = run({draw, "100100", path("picture.ppm")}, env);
            EXPECT_EQ(r.code, 6) << r.err;
            Outputs o{read_bytes(path("picture.ppm")), read_bytes(path("sums.txt")),
                      read_bytes(path("snaps/f000004.ppm"))};
            EXPECT_EQ(std::count(o.sums.begin(), o.sums.end(), '\n'), 5);
            EXPECT_FALSE(o.snap.empty());
            if (std::strcmp(video, "none-such") != 0) {
                EXPECT_NE(r.err.find("runner: live frames=5 "), std::string::npos) << r.err;
            }
            if (!first) {
                first = o;
                continue;
            }
            EXPECT_TRUE(o.picture == first->picture);
            EXPECT_TRUE(o.sums == first->sums);
            EXPECT_TRUE(o.snap == first->snap);
        }
    fs::remove_all(path("snaps"));
}

// The graphics pipe's workers draw the same as the game thread alone: the
// same pictures, the same GS packet counts and the same guest output.
TEST_F(Runner, WorkerThreadsDrawTheSameAsTheGameThread) {
    std::vector<uint8_t> vif = direct_of_three_packets();
    std::string draw = save("draw.bin", image_bin({{0x00100f00u, 4u, word(uint32_t(vif.size() / 16))},
                                               {0x00101000u, uint32_t(vif.size()), vif}}));
    struct Case {
        const char* name;
        std::string lib, image, entry;
        const char* vblanks; // null: the program exits by itself
        uint64_t packets;
    } cases[] = {
        {"DIRECT of three packets", "rn_draw", draw, "100000", nullptr, 3},
        {"DIRECT, then vblanks with frame sums", "rn_draw", draw, "100100", "5", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> picture[2], sums[2];
        std::string packets[2], out[2];
        for (int threads = 0; threads < 2; ++threads) {
            Env env = game(c.lib);
            env["PS2_RUNNER_MC_DIR"] = path("cards");
            env["PS2_RUNNER_THREADS"] = std::to_string(threads);
            env["PS2_RUNNER_RENDERER"] = std::string("cpu");
            if (c.vblanks) {
                env["PS2_RUNNER_VBLANKS"] = std::string(c.vblanks);
                env["PS2_RUNNER_FRAME_SUMS"] = path("sums.txt");
            }
            std::string ppm = path("picture.ppm");
            Result r = run({c.image, c.entry, ppm}, env);
            EXPECT_EQ(r.code, c.vblanks ? 6 : 0) << r.err;
            picture[threads] = read_bytes(ppm);
            if (c.vblanks)
                sums[threads] = read_bytes(path("sums.txt"));
            packets[threads] = line_starting(r.err, "runner: gs packets=");
            out[threads] = r.out;
            // The pipe's line comes first in the report, and only with threads.
            const bool pipe_line = r.err.find("\nrunner: pipe records=") != std::string::npos;
            EXPECT_EQ(pipe_line, threads == 1) << r.err;
            if (threads) {
                EXPECT_NE(r.err.find("\nrunner: kernel calls:"), std::string::npos);
                size_t pipe = r.err.find("\nrunner: pipe records=");
                EXPECT_LT(pipe, r.err.find("\nrunner: kernel calls:")) << r.err;
            }
        }
        EXPECT_EQ(packets[0].rfind("runner: gs packets=" + std::to_string(c.packets) + " ", 0), 0u) << packets[0];
        EXPECT_EQ(packets[1], packets[0]);
        EXPECT_EQ(out[0], "drawn\n");
        EXPECT_EQ(out[1], out[0]);
        ASSERT_EQ(picture[0].size(), std::string("P6\n64 32\n255\n").size() + 64 * 32 * 3);
        EXPECT_TRUE(picture[1] == picture[0]) << "the pictures differ";
        // Both sprites are in it: the last packet of the DIRECT arrived.
        const size_t head = std::string("P6\n64 32\n255\n").size();
        const uint8_t* second = &picture[0][head + (20 * 64 + 40) * 3];
        EXPECT_EQ(second[0], 0xF0);
        EXPECT_EQ(second[1], 0xC0);
        EXPECT_EQ(second[2], 0x10);
        EXPECT_EQ(sums[1], sums[0]);
        if (c.vblanks) {
            EXPECT_EQ(std::count(sums[0].begin(), sums[0].end(), '\n'), 5);
        }
    }
}

TEST_F(Runner, OneCpuThreadKeepsTheGraphicsOnTheGameThread) {
    Env env = game("rn_sprite");
    env["PS2_RUNNER_THREADS"] = std::string("1");
    env["PS2_RUNNER_PROFILE"] = std::nullopt; // the profile counts the processors
    env["PS2_RUNNER_RENDERER"] = std::string("cpu");
    std::string img = save("sprite.bin", image_bin({{0x00100000u, 0x100u, word(0)}}));
    Result r = run({img, "100000"}, env, true);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("runner: one CPU thread only: VIF / GS stay on the game's thread (DEC-122)\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("runner: pipe records="), std::string::npos) << r.err;
    // A value that does not begin with "1" asks for no workers at all.
    env["PS2_RUNNER_THREADS"] = std::string("yes");
    r = run({img, "100000"}, env, true);
    EXPECT_EQ(r.err.find("DEC-122"), std::string::npos) << r.err;
}

// The report's lines of a run with threads and a vblank limit, in order.
TEST_F(Runner, ExitReportLinesInTheirOrder) {
    Env env = game();
    env["PS2_RUNNER_THREADS"] = std::string("1");
    env["PS2_RUNNER_VBLANKS"] = std::string("3");
    env["PS2_RUNNER_RENDERER"] = std::string("cpu");
    env["PS2_RUNNER_PRESS"] = std::string("start@300");
    Result r = run({boot_image_, "100600"}, env);
    EXPECT_EQ(r.code, 6) << r.err;
    const std::vector<std::string> order = {
        "runner: stopped at VBLANK 3 (PS2_RUNNER_VBLANKS)",
        "runner: thread ",
        "runner: pipe records=",
        "runner: kernel calls:",
        "runner: kernel clock=",
        "runner: iop transfers=",
        "runner: cdvd searches=",
        "runner: presses scripted=1 applied=0",
        "runner: input samples=",
        "runner: gs packets=",
        "runner: pcrtc pmode=",
        "runner: draw frame1=",
        "runner: vu1 images=",
        "runner: live frames=",
        "runner: process cpu_user_s=",
        "runner: render cpu ",
    };
    std::vector<std::string> starts;
    size_t at = r.err.find("runner: stopped at VBLANK");
    ASSERT_NE(at, std::string::npos) << r.err;
    while (at < r.err.size()) {
        size_t end = r.err.find('\n', at);
        std::string line = r.err.substr(at, end - at);
        for (const std::string& s : order)
            if (line.rfind(s, 0) == 0 && (starts.empty() || starts.back() != s))
                starts.push_back(s);
        at = end == std::string::npos ? r.err.size() : end + 1;
    }
    EXPECT_EQ(starts, order) << r.err;
}

namespace {

// The 16 bytes of /GAME on the card file, empty when it cannot be read.
std::vector<uint8_t> game_file_on(const std::string& card_path) {
    Ps2Mcard card{};
    std::vector<uint8_t> out;
    Ps2McardInfo info;
    Ps2McardFile files[3] = {};
    Ps2McardTime t{0, 0, 0, 0, 1, 1, 2026};
    if (ps2_mcard_load_file(&card, card_path.c_str()) == 0 && ps2_mcard_probe(&card, &info) == 0 &&
        ps2_mcard_open(&card, &info, files, 0, "/GAME", 1, &t) == 0) {
        out.resize(16);
        if (ps2_mcard_read(&card, &info, &files[0], out.data(), 16) != 16)
            out.clear();
    }
    ps2_mcard_free(&card);
    return out;
}

} // namespace

// A game that wrote its card without closing the file yet: the run's end
// saves the card whether the game exits or the player closes the window.
TEST_F(Runner, CardTheGameChangedIsSavedAtTheEnd) {
    const std::vector<uint8_t> data = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                       0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};
    struct Case {
        const char* name;
        const char* entry;
        int code;
        const char* end_line;
    } cases[] = {
        {"the game exits", "100000", 0, nullptr},
        {"the window is closed", "100100", 5, "runner: stopped by the user at VBLANK "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env = game("rn_card");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_MC_DIR"] = path(std::string("cards_") + c.entry);
        // The window's close comes as SDL's quit event, which SIGINT raises.
        // The game wrote before its first vblank and then only spins, so the
        // second live statistics period comes after the write.
        env["PS2_RUNNER_STATS_EVERY"] = std::string("30");
        const std::string err = path("stderr");
        fs::remove(err);
        auto close_after_write = [&](pid_t pid) {
            for (int i = 0; i < 6000 && (!fs::exists(err) || text_of(err).find("runner: live period ") == std::string::npos);
                 ++i)
                usleep(10000);
            kill(pid, SIGINT);
        };
        Result r = run({boot_image_, c.entry}, env, false,
                       c.end_line ? std::function<void(pid_t)>(close_after_write) : nullptr);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "written\n");
        if (c.end_line) {
            EXPECT_NE(r.err.find(c.end_line), std::string::npos) << r.err;
        }
        EXPECT_NE(r.err.find("runner: mc calls=3 functions: 01 x1 02 x1 06 x1\n"), std::string::npos) << r.err;
        // Saved once, after the report's server lines and before the GS's.
        size_t saved = r.err.find("runner: memory card 0 saved (1)\n");
        ASSERT_NE(saved, std::string::npos) << r.err;
        EXPECT_LT(r.err.find("runner: input samples="), saved);
        EXPECT_GT(r.err.find("runner: gs packets="), saved);
        EXPECT_EQ(game_file_on(path(std::string("cards_") + c.entry + "/card0.ps2")), data);
    }
}

// Without a window nothing reads SDL's quit event, so SIGINT and SIGTERM are
// the runner's own: either ends the run as a closed window does, with 5 and
// the card the game wrote saved. Audio and input are on, as they bring up
// SDL's events, whose handlers used to swallow both signals.
TEST_F(Runner, SignalsEndAWindowlessRunWithTheCardSaved) {
    const std::vector<uint8_t> data = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                       0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};
    for (int sig : {SIGINT, SIGTERM}) {
        const std::string name = sig == SIGINT ? "SIGINT" : "SIGTERM";
        SCOPED_TRACE(name);
        Env env = game("rn_card");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_MC_DIR"] = path("cards_" + name);
        env["SDL_VIDEO_DRIVER"] = "no_such_driver";
        env["SDL_AUDIO_DRIVER"] = "dummy";
        env["PS2_RUNNER_AUDIO"] = std::nullopt;
        env["PS2_RUNNER_INPUT"] = "1";
        std::chrono::steady_clock::time_point sent;
        fs::remove(path("stdout"));
        auto signal_after_write = [&](pid_t pid) {
            // The guest's line comes once its card file is written and left open.
            for (int i = 0; i < 6000 && (!fs::exists(path("stdout")) ||
                                         text_of(path("stdout")).find("written\n") == std::string::npos);
                 ++i)
                usleep(10000);
            sent = std::chrono::steady_clock::now();
            kill(pid, sig);
        };
        Result r = run({boot_image_, "100100"}, env, false, signal_after_write);
        const auto took = std::chrono::steady_clock::now() - sent;
        EXPECT_EQ(r.code, 5) << r.err;
        EXPECT_LT(took, std::chrono::seconds(5));
        EXPECT_NE(r.err.find("runner: window: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: " + name + " received at VBLANK "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: stopped by the user at VBLANK "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0 saved (1)\n"), std::string::npos) << r.err;
        EXPECT_EQ(game_file_on(path("cards_" + name + "/card0.ps2")), data);
    }
}

// With the pipe's workers and nothing asking for pictures (a window nobody
// sees, no frame sums, no snapshots) the game thread still stays at most one
// vblank ahead of the GS worker: a stop signal ends the run at once with the
// card the game left open saved. A second signal soon after waits for that
// save, even while the game thread is still busy before its next vblank.
// Before, the game ran ahead by up to both rings (32 MiB of drawing here,
// minutes of it), all drawn before the card was saved, and a second signal
// ended the process without the save.
TEST_F(Runner, SignalEndsAHeadlessThreadedRunAtOnceWithTheCardSaved) {
    const std::vector<uint8_t> data = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                       0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};
    // Sixteen 256x256 sprites every vblank.
    std::vector<std::pair<uint64_t, uint64_t>> writes = {{0x4C, uint64_t{4} << 16},                     // FRAME_1: FBW 4
                                                         {0x4E, (uint64_t{1} << 32) | 0x40},            // ZBUF_1: masked
                                                         {0x47, 0x30000},                               // TEST_1: ALWAYS
                                                         {0x40, (uint64_t{255} << 48) | (255u << 16)}, // SCISSOR_1
                                                         {0x00, 6},                                     // PRIM: sprite
                                                         {0x01, 0x80406080u}};                          // RGBAQ
    for (int i = 0; i < 16; ++i) {
        writes.push_back({0x05, 0});
        writes.push_back({0x05, (uint64_t{256 * 16} << 16) | (256 * 16)});
    }
    const std::vector<uint8_t> gif = ad_packet(writes);
    struct Case {
        const char* name;
        bool twice;       // SIGINT 0.2 s after the SIGTERM
        uint32_t busy_ms; // host time the game thread spends on each frame
    } cases[] = {{"SIGTERM", false, 0},
                 {"SIGTERM, then SIGINT", true, 0},
                 {"SIGTERM, then SIGINT, the game thread busy for 1 s a frame", true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> head = word(uint32_t(gif.size() / 16)), busy = word(c.busy_ms);
        head.insert(head.end(), busy.begin(), busy.end());
        const std::string image =
            save("gif.bin", image_bin({{0x00100f00u, 8u, head}, {0x00101000u, uint32_t(gif.size()), gif}}));
        const std::string folder = path(std::string("cards_") + std::to_string(&c - cases));
        Env env = game("rn_card");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_MC_DIR"] = folder;
        env["PS2_RUNNER_THREADS"] = std::string("1");
        env["PS2_RUNNER_RENDERER"] = std::string("cpu");
        fs::remove(path("stdout"));
        std::chrono::steady_clock::time_point sent, ended;
        bool killed = false;
        auto signal_after_a_second = [&](pid_t pid) {
            for (int i = 0; i < 6000 && (!fs::exists(path("stdout")) ||
                                         text_of(path("stdout")).find("written\n") == std::string::npos);
                 ++i)
                usleep(10000);
            // Time for the old backlog to build up.
            usleep(1000000);
            sent = std::chrono::steady_clock::now();
            kill(pid, SIGTERM);
            if (c.twice) {
                usleep(200000);
                kill(pid, SIGINT);
            }
            // The old way took minutes to drain: it is cut short, not waited for.
            siginfo_t info{};
            for (int i = 0; i < 2000; ++i) {
                info.si_pid = 0;
                if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                    break;
                usleep(10000);
            }
            ended = std::chrono::steady_clock::now();
            if (info.si_pid != pid) {
                killed = true;
                kill(pid, SIGKILL);
            }
        };
        Result r = run({image, "100300"}, env, false, signal_after_a_second);
        ASSERT_FALSE(killed) << "still running 20 s after the signal\n" << r.err;
        // Well under a second here (sanitizers included) past the frame the
        // game thread is busy with; the margin is for a loaded machine. The
        // old way took minutes.
        EXPECT_LT(ended - sent, std::chrono::milliseconds(3000 + c.busy_ms));
        EXPECT_EQ(r.out, "written\n");
        if (c.twice) {
            // Either the run had ended before the second signal came, or the
            // signal waited for the card to be saved and then ended it.
            EXPECT_TRUE(r.code == 5 || r.code == 1000 + SIGINT) << r.code << "\n" << r.err;
        } else {
            EXPECT_EQ(r.code, 5) << r.err;
        }
        EXPECT_NE(r.err.find("runner: SIGTERM received at VBLANK "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: pipe records="), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0 saved (1)\n"), std::string::npos) << r.err;
        EXPECT_EQ(game_file_on(folder + "/card0.ps2"), data);
    }
}

// The game library rewritten in place while the game runs (cut to nothing,
// another library copied over it, zeroes at its own size) would change or
// cut the code under the run: it goes on from the copy it loaded, a stop
// signal ends it as usual with 5 and the card saved, and one line says the
// file changed.
TEST_F(Runner, GameLibraryRewrittenDuringTheRun) {
    const std::vector<uint8_t> data = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                       0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};
    const std::vector<uint8_t> own = read_bytes(fixture("rn_card.so"));
    const std::vector<uint8_t> other = read_bytes(fixture("rn_boot.so"));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut to nothing", {}},
        {"another library copied over it", other},
        {"zeroes at its own size", std::vector<uint8_t>(own.size(), 0)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lib = save("game" + std::to_string(n) + ".so", own);
        const std::string cards = path("cards" + std::to_string(n++));
        Env env = game("rn_card");
        env["PS2_RUNNER_GAMELIB"] = lib;
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_MC_DIR"] = cards;
        env["SDL_VIDEO_DRIVER"] = "no_such_driver";
        fs::remove(path("stdout"));
        auto rewrite_then_stop = [&](pid_t pid) {
            for (int i = 0; i < 6000 && (!fs::exists(path("stdout")) ||
                                         text_of(path("stdout")).find("written\n") == std::string::npos);
                 ++i)
                usleep(10000);
            // As cp does: the same file, cut and written again.
            write_bytes(lib, c.bytes);
            usleep(300000); // the game spins on in the library's code
            kill(pid, SIGTERM);
        };
        Result r = run({boot_image_, "100100"}, env, false, rewrite_then_stop);
        EXPECT_EQ(r.code, 5) << r.err;
        EXPECT_NE(r.err.find("runner: memory card 0 saved (1)\n"), std::string::npos) << r.err;
        EXPECT_EQ(game_file_on(cards + "/card0.ps2"), data);
        EXPECT_NE(r.err.find("runner: game library " + lib +
                             " changed during the run; the run went on with the copy loaded at its start, the next "
                             "run loads the new file\n"),
                  std::string::npos)
            << r.err;
    }
    // A run whose library stays as it was says nothing of it.
    Env env = game("rn_card");
    env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
    env["PS2_RUNNER_MC_DIR"] = path("cards_kept");
    Result r = run({boot_image_, "100000"}, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("changed during the run"), std::string::npos) << r.err;
}

// Another program puts a card in place while the game runs. Once the game
// has closed its file the new card goes into port 0 after it has settled;
// while the game holds a file open the card file is left alone, and the
// game's card goes to a dated copy at the end.
TEST_F(Runner, CardReplacedOnTheDiskDuringTheRun) {
    struct Case {
        const char* name;
        const char* entry;
        bool inserted;
    } cases[] = {{"file closed", "100200", true}, {"file still open", "100100", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env = game("rn_card");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        const std::string folder = path(std::string("cards_") + c.entry);
        env["PS2_RUNNER_MC_DIR"] = folder;
        env["PS2_RUNNER_STATS_EVERY"] = std::string("30");
        const std::string err = path("stderr"), card = folder + "/card0.ps2";
        fs::remove(err);
        // Waits until the text has appeared count times.
        auto err_has = [&](const std::string& text, size_t count) {
            for (int i = 0; i < 6000; ++i) {
                std::string e = fs::exists(err) ? text_of(err) : "";
                size_t n = 0;
                for (size_t at = e.find(text); at != std::string::npos; at = e.find(text, at + 1))
                    ++n;
                if (n >= count)
                    return true;
                usleep(10000);
            }
            return false;
        };
        auto replace_then_close = [&](pid_t pid) {
            if (err_has("runner: live period ", 1)) {
                Ps2Mcard other{};
                Ps2McardTime t{0, 0, 0, 0, 1, 1, 2026};
                if (ps2_mcard_init_blank(&other) == 1) {
                    ps2_mcard_format(&other, &t);
                    ps2_mcard_save(&other, path("other.ps2").c_str());
                    fs::rename(path("other.ps2"), card);
                }
                ps2_mcard_free(&other);
                // Two checks 60 vblanks apart at least.
                if (c.inserted)
                    err_has("inserted as a new card", 1);
                else
                    err_has("runner: live period ", 7);
            }
            kill(pid, SIGINT);
        };
        Result r = run({boot_image_, c.entry}, env, false, replace_then_close);
        EXPECT_EQ(r.code, 5) << r.err;
        const std::string inserted = "runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card\n";
        const std::string kept = "runner: memory card 0: card0.ps2 changed outside the game; the game's card kept as " +
                                 folder + "/card0-";
        EXPECT_EQ(r.err.find(inserted) != std::string::npos, c.inserted) << r.err;
        EXPECT_EQ(r.err.find(kept) != std::string::npos, !c.inserted) << r.err;
        EXPECT_NE(r.err.find(std::string("runner: memory card 0: changed outside the game ") +
                             (c.inserted ? "1, removed 0, kept copies 0\n" : "0, removed 0, kept copies 1\n")),
                  std::string::npos)
            << r.err;
        // Saved only when the game closed its file, before the change.
        EXPECT_EQ(r.err.find("runner: memory card 0 saved (1)\n") != std::string::npos, c.inserted) << r.err;
        // The other program's card stays as it put it.
        EXPECT_TRUE(game_file_on(card).empty());
        if (!c.inserted) {
            size_t at = r.err.find(kept);
            ASSERT_NE(at, std::string::npos);
            std::string dated = r.err.substr(at + kept.size() - folder.size() - 7);
            dated = dated.substr(0, dated.find('\n'));
            EXPECT_EQ(game_file_on(dated).size(), 16u) << dated;
        }
    }
}

// A scripted press with the host input off reaches the game through the pad
// server for exactly its vblanks: start@300 holds start from 300 to 305. When
// the limit v stops the run the two halves of the pad buffer hold the frames
// of vblanks v - 1 and v - 2.
TEST_F(Runner, ScriptedPressWithoutHostInputHoldsItsVblanks) {
    // Buttons are active low; start is bit 3.
    const std::string up = "ffff4100", down = "fff74100";
    struct Case {
        const char* limit;
        std::string first, second; // the two halves
        int applied;
    } cases[] = {{"300", up, up, 0},
                 {"301", up, down, 1},
                 {"306", down, down, 6},
                 {"307", down, up, 6},
                 {"330", up, up, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        Env env = game("rn_pad");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_INPUT"] = std::string("0");
        env["PS2_RUNNER_PRESS"] = std::string("start@300");
        env["PS2_RUNNER_VBLANKS"] = std::string(c.limit);
        env["PS2_RUNNER_PEEK"] = std::string("570000,570080");
        env["PS2_RUNNER_MC_DIR"] = path("cards");
        Result r = run({boot_image_, "100000"}, env);
        EXPECT_EQ(r.code, 6) << r.err;
        EXPECT_EQ(r.out, "opened\n");
        EXPECT_NE(r.err.find("runner: peek 00570000 = " + c.first + "\nrunner: peek 00570080 = " + c.second + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("runner: presses scripted=1 applied=" + std::to_string(c.applied) + "\n"),
                  std::string::npos)
            << r.err;
    }
}

// A game that logs every pad frame it sees, in analog mode: overlapping
// scripted presses, repeating ones with a bound and stick presses reach it
// exactly as the press rules say, with the host input off and on (no devices).
TEST_F(Runner, GuestSeesTheScriptedPressesFrameByFrame) {
    struct Press {
        uint16_t buttons;
        int stick; // 1 up, 2 right, 3 down, 4 left
        uint64_t first, end, period, last;
    };
    const char* list = "cross@400+5,circle@402+3,start@410+2%7~460,lup@405+4,ldown@407+4,lleft@420+2%5~450,"
                       "square@430+1,lright@421+1,r2@0+1%3";
    const std::vector<Press> presses = {
        {0x4000, 0, 400, 405, 0, 0}, {0x2000, 0, 402, 405, 0, 0}, {0x0008, 0, 410, 412, 7, 460},
        {0, 1, 405, 409, 0, 0},      {0, 3, 407, 411, 0, 0},      {0, 4, 420, 422, 5, 450},
        {0x8000, 0, 430, 431, 0, 0}, {0, 2, 421, 422, 0, 0},      {0x0200, 0, 0, 1, 3, 0},
    };
    const uint64_t limit = 470;
    auto want = [&](uint64_t v) {
        uint16_t buttons = 0;
        uint8_t lx = 0x80, ly = 0x80;
        for (const Press& p : presses) {
            bool on = p.period == 0 ? p.first <= v && v < p.end
                                    : p.first <= v && v <= p.last - 1 && (v - p.first) % p.period < p.end - p.first;
            if (!on)
                continue;
            buttons |= p.buttons;
            if (p.stick == 1)
                ly = 0;
            else if (p.stick == 2)
                lx = 255;
            else if (p.stick == 3)
                ly = 255;
            else if (p.stick == 4)
                lx = 0;
        }
        char text[24];
        std::snprintf(text, sizeof text, "0073%02x%02x8080%02x%02x", ~buttons & 0xFF, (~buttons >> 8) & 0xFF, lx, ly);
        return std::string(text);
    };
    for (const char* input : {"0", "1"}) {
        SCOPED_TRACE(std::string("PS2_RUNNER_INPUT=") + input);
        Env env = game("rn_padlog");
        env["PS2_RUNNER_ISO"] = fixture("iop_test.iso");
        env["PS2_RUNNER_INPUT"] = std::string(input);
        env["PS2_RUNNER_PRESS"] = std::string(list);
        env["PS2_RUNNER_VBLANKS"] = std::to_string(limit);
        env["PS2_RUNNER_PEEK"] = std::string("570058,5700d8");
        env["PS2_RUNNER_MC_DIR"] = path("cards");
        Result r = run({boot_image_, "100000"}, env);
        ASSERT_EQ(r.code, 6) << r.err;
        // The frame numbers of the two halves at the end: the larger one is
        // the frame of the last vblank, limit - 1.
        unsigned n0 = 0, n1 = 0;
        size_t at = r.err.find("runner: peek 00570058 = ");
        ASSERT_NE(at, std::string::npos) << r.err;
        ASSERT_EQ(std::sscanf(r.err.c_str() + at, "runner: peek 00570058 = %x\nrunner: peek 005700d8 = %x", &n0, &n1), 2)
            << r.err;
        const uint64_t last = std::max(n0, n1);
        std::istringstream lines(r.out);
        std::string line;
        uint64_t analog_from = 0, checked = 0;
        uint64_t prev = 0;
        while (std::getline(lines, line)) {
            uint64_t n = 0;
            char bytes[17] = "";
            ASSERT_EQ(std::sscanf(line.c_str(), "%" SCNu64 " %16s", &n, bytes), 2) << line;
            ASSERT_TRUE(prev == 0 || n == prev + 1) << "frame " << n << " after " << prev;
            prev = n;
            const uint64_t v = limit - 1 - (last - n);
            if (!analog_from) {
                if (std::string(bytes).substr(0, 4) != "0073")
                    continue;
                analog_from = v;
            }
            EXPECT_EQ(std::string(bytes), want(v)) << "vblank " << v << " (frame " << n << ")";
            ++checked;
        }
        EXPECT_GT(analog_from, 0u);
        EXPECT_LT(analog_from, 390u) << "analog mode came too late to see the presses";
        EXPECT_EQ(prev, last) << "the guest logged up to the last frame";
        EXPECT_GT(checked, 70u);
    }
}
