// Every environment variable that halvard reads, set to hand-picked and seeded
// random bad values (empty, blanks, signs, leading zeros, hex, numbers past 64
// bits, NaN, huge counts, folders, pipes, missing and endless files, very long
// paths, bytes that are no UTF-8, newlines) on a short headless run: never a
// crash, a hang, a fault or unbounded memory; a status from the documented
// table; and a number the variable does not take is named in one line.
// TVK_SETTINGS_SEEDS=first:count draws other seeds than CI's.
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tvk_test::Env;
using tvk_test::fixture;

namespace {

// How halvard takes a variable's value, for the line that a bad one needs.
enum Kind {
    kAny,     // anything goes (a path, a text, a switch): only the run's health is checked
    kOutput,  // a file written: as a shell's redirection, a pipe waits for its reader
    kWhole,   // a whole decimal number
    kScale,   // -1, 0 to 4 (more is reported and taken as 4)
    kThreads, // 1 to 16
    kNumber,  // a decimal number, nonzero switches on
    kSize,    // WxH, both positive
};

struct Var {
    const char* name;
    Kind kind;
};

const Var kVars[] = {
    {"PS2_RUNNER_GAMELIB", kAny}, {"PS2_RUNNER_ISO", kAny}, {"PS2_RUNNER_MC_DIR", kAny},
    {"PS2_RUNNER_DISPLAY", kAny}, {"PS2_RUNNER_RENDERER", kAny}, {"PS2_VK_HARDWARE", kAny},
    {"PS2_RUNNER_VALIDATE", kAny}, {"PS2_VK_NO_INTERLOCK", kAny}, {"PS2_VK_STAGED_UPLOADS", kAny},
    {"PS2_GPU_TILES", kAny}, {"PS2_GPU_BATCH", kAny}, {"PS2_RUNNER_SCALE", kScale},
    {"PS2_RUNNER_SCALE_AT", kAny}, {"PS2_RUNNER_CPU_THREADS", kThreads}, {"PS2_RUNNER_THREADS", kAny},
    {"PS2_RUNNER_PROFILE", kAny}, {"PS2_RUNNER_PACE", kAny}, {"PS2_RUNNER_HOLD", kAny},
    {"PS2_RUNNER_TITLE", kAny}, {"PS2_RUNNER_DESKTOP", kSize}, {"PS2_RUNNER_TOUCH", kNumber},
    {"PS2_RUNNER_AUDIO", kAny}, {"PS2_RUNNER_WAV", kOutput}, {"PS2_RUNNER_HSYN_VOICES", kAny},
    {"PS2_RUNNER_INPUT", kAny}, {"PS2_RUNNER_PAD", kAny}, {"PS2_RUNNER_PAD_DB", kAny},
    {"PS2_RUNNER_PAD_DB_USER", kAny}, {"TVK_CONFIRM_CROSS", kNumber}, {"PS2_RUNNER_PAL50", kAny},
    {"PS2_RUNNER_NO_GRAFTS", kAny}, {"PS2_RUNNER_MODS_DIR", kAny}, {"PS2_RUNNER_MODS_STATE", kAny},
    {"PS2_RUNNER_GAME_ID", kAny}, {"PS2_RUNNER_TEXTURE_PACK", kAny}, {"PS2_RUNNER_TEXTURE_EXPORT", kAny},
    {"PS2_RUNNER_TEXTURE_UPSCALE", kAny}, {"PS2_RUNNER_TEXTURE_CACHE_MB", kAny},
    {"PS2_RUNNER_TEXTURE_WAIT", kAny}, {"PS2_RUNNER_TEXTURE_USAGE", kAny},
    {"PS2_RUNNER_TEXTURE_NAMING_LOG", kOutput}, {"PS2_RUNNER_VBLANKS", kWhole}, {"PS2_RUNNER_PRESS", kAny},
    {"PS2_RUNNER_POKE", kAny}, {"PS2_RUNNER_PEEK", kAny}, {"PS2_RUNNER_STATS_EVERY", kWhole},
    {"PS2_RUNNER_FRAME_SUMS", kOutput}, {"PS2_RUNNER_SNAP_DIR", kAny}, {"PS2_RUNNER_SNAP_EVERY", kWhole},
    {"PS2_RUNNER_SNAP_FROM", kWhole}, {"PS2_RUNNER_BENCH", kOutput}, {"PS2_RUNNER_SAMPLE", kOutput},
    {"PS2_VU1_DUMP", kOutput}, {"PS2_RUNNER_RAM_DUMP", kOutput}, {"PS2_MC_TRACE", kAny},
    {"PS2_ANDROID_LOG", kAny}, {"PS2_ANDROID_LOG_EXPORT", kOutput}, {"TVK_TEST_FIGHT_AID", kAny},
    {"PS2_RUNNER_TEST_MACHINE", kAny}, {"XDG_DATA_HOME", kAny}, {"HOME", kAny},
};

bool digits(const std::string& v) { return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos; }

// A run of digits that fits 64 bits.
bool whole(const std::string& v) {
    if (!digits(v))
        return false;
    size_t i = v.find_first_not_of('0');
    std::string s = i == std::string::npos ? "0" : v.substr(i);
    return s.size() < 20 || (s.size() == 20 && s <= "18446744073709551615");
}

// True when the value is one the variable takes without a word.
bool taken(Kind kind, const std::string& v) {
    if (v.empty())
        return true; // as unset
    switch (kind) {
    case kAny:
    case kOutput:
        return true;
    case kWhole:
        return whole(v);
    case kScale:
        return v == "-1" || v == "0" || v == "1" || v == "2" || v == "3" || v == "4";
    case kThreads: {
        // strtol's own leniency (leading blanks, a plus sign) is harmless.
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        return !v.empty() && *end == 0 && end != v.c_str() && n >= 1 && n <= 16;
    }
    case kNumber: {
        char* end = nullptr;
        (void)std::strtoll(v.c_str(), &end, 10); // past 64 bits still a nonzero number
        return end != v.c_str() && *end == 0;
    }
    case kSize: {
        std::smatch m;
        static const std::regex size_re("([0-9]{1,9})x([0-9]{1,9})");
        return std::regex_match(v, m, size_re) && std::stol(m[1]) > 0 && std::stol(m[2]) > 0;
    }
    }
    return true;
}

// One run of halvard in flight: spawned with its own environment, its own
// folder and its messages in a file.
struct Job {
    pid_t pid = 0;
    int slot = 0;
    uint64_t started_ns = 0;
    const Var* var = nullptr;
    std::string value;
    uint32_t seed = 0;
};

uint64_t now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000000000ull + uint64_t(t.tv_nsec);
}

class SettingsEnv : public ::testing::Test {
  protected:
    static constexpr int kSlots = 4;

    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tvk_settings_env_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        for (int i = 0; i < kSlots; ++i)
            make_slot(i);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string slot_dir(int slot) const { return (dir_ / ("s" + std::to_string(slot))).string(); }

    // A folder per run in flight: the boot image, the display settings, a
    // pipe, a 4 GiB file that takes no room and an empty folder.
    void make_slot(int slot) {
        const fs::path d = slot_dir(slot);
        fs::remove_all(d);
        fs::create_directories(d / "folder");
        // The only thread sleeps: the run presents vblanks until the limit.
        tvk_test::write_bytes((d / "sleep.bin").string(), tvk_test::image_bin({{0x00100000u, 4u, {0, 0, 0, 0}}}));
        tvk_test::write_bytes((d / "display.ini").string(), {'v', 's', 'y', 'n', 'c', ' ', '=', ' ', '0', '\n'});
        ASSERT_EQ(mkfifo((d / "fifo").c_str(), 0644), 0);
        // Devices of the test's own, never the machine's: a writer that
        // replaces what the path names would replace /dev/null itself.
        if (geteuid() == 0) {
            for (const auto& [name, minor] : {std::pair<const char*, unsigned>{"null", 3}, {"zero", 5}, {"full", 7}})
                ASSERT_EQ(mknod((d / name).c_str(), S_IFCHR | 0666, makedev(1, minor)), 0);
        }
        { std::ofstream((d / "huge").string()) << ""; }
        fs::resize_file(d / "huge", uint64_t(4) << 30);
    }

    Env base(const std::string& d) const {
        return {{"PS2_RUNNER_GAMELIB", fixture("rn_boot.so")},
                {"PS2_RUNNER_ISO", fixture("demo.iso")},
                {"SDL_VIDEO_DRIVER", "dummy"},
                {"SDL_AUDIO_DRIVER", "dummy"},
                {"PS2_RUNNER_AUDIO", "0"},
                {"PS2_RUNNER_HOLD", "0"},
                {"PS2_RUNNER_PACE", "0"},
                {"PS2_RUNNER_PROFILE", "off"},
                {"PS2_RUNNER_DISPLAY", d + "/display.ini"},
                {"PS2_RUNNER_VBLANKS", "3"},
                {"XDG_DATA_HOME", d + "/data"},
                {"VK_ICD_FILENAMES", d + "/no_vulkan_driver.json"}};
    }

    // The values every variable gets, then seeded random ones; "@" stands
    // for the run's own folder.
    static std::vector<std::string> values(std::mt19937& rng, int random_count) {
        std::vector<std::string> v = {
            "", " ", "  1", "1 ", "-1", "+1", "007", "0x10", "1e3", "nan", "inf", "-inf", "0", "5", "17",
            "18446744073709551616", "99999999999999999999999999", "1000000000", "4294967297", "abc", "1abc",
            "\xff\xfe\x80", "a\nb", "1\n", std::string(5000, 'x'), "0:0", "1:1000000,2:-7", "=,", ",,,",
            "64x48", "0x0", "-5x800", "99999999999x800", "1280x800junk", "100000000=1", "1fffffc=ffffffff",
            "cross@1", "cross@18446744073709551615+18446744073709551615", "up@0+999999999999",
            "@/folder", "@/fifo", "@/huge", "@/zero", "@/full", "@/null", "@/missing/deeper/file",
            "@/folder/" + std::string(300, 'n') + "/" + std::string(300, 'n'), "/" + std::string(5000, 'p'),
            "@/new\nline", "@/\xff\xfe",
        };
        const std::string alphabet = "0123456789-+x:,=.abcXYZ \t/\n\xff";
        for (int i = 0; i < random_count; ++i) {
            std::string s;
            const uint32_t n = rng() % 24;
            for (uint32_t k = 0; k < n; ++k)
                s += alphabet[rng() % alphabet.size()];
            v.push_back(s);
        }
        return v;
    }

    static std::string in_folder(const std::string& value, const std::string& d) {
        return !value.empty() && value[0] == '@' ? d + value.substr(1) : value;
    }

    // Starts halvard for var=value in the slot's folder.
    pid_t spawn(int slot, const Var& var, const std::string& value, const Env& extra = {}) {
        const std::string d = slot_dir(slot);
        Env env = base(d);
        for (const auto& [name, v] : extra)
            env[name] = v;
        env[var.name] = in_folder(value, d);
        // Snapshots only with a folder to take them.
        if (std::strncmp(var.name, "PS2_RUNNER_SNAP_", 16) == 0 && std::strcmp(var.name, "PS2_RUNNER_SNAP_DIR") != 0)
            env["PS2_RUNNER_SNAP_DIR"] = d + "/folder";
        std::vector<std::string> kept;
        // The runs without a Vulkan driver lose the caller's own choice of one.
        const bool no_vulkan = env.count("VK_ICD_FILENAMES") && env["VK_ICD_FILENAMES"];
        for (char** e = environ; *e; ++e) {
            const std::string kv = *e;
            bool drop = no_vulkan && kv.rfind("VK_", 0) == 0;
            for (const char* prefix : {"PS2_", "TVK_", "XDG_", "HOME=", "SDL_"})
                drop = drop || kv.rfind(prefix, 0) == 0;
            if (!drop)
                kept.push_back(kv);
        }
        for (const auto& [name, v] : env)
            if (v)
                kept.push_back(name + "=" + *v);
        std::vector<char*> envp;
        for (std::string& kv : kept)
            envp.push_back(kv.data());
        envp.push_back(nullptr);
        const std::string image = d + "/sleep.bin", entry = "100600", err = d + "/stderr";
        char* argv[] = {const_cast<char*>(HALVARD_PATH), const_cast<char*>(image.c_str()),
                        const_cast<char*>(entry.c_str()), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, HALVARD_PATH, &fa, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&fa);
        return rc == 0 ? pid : -1;
    }

    fs::path dir_;
};

std::string printable(const std::string& v) {
    std::string s;
    for (unsigned char c : v.substr(0, 80))
        if (c < 0x20 || c >= 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            s += b;
        } else {
            s += char(c);
        }
    return s + (v.size() > 80 ? "..." : "");
}

TEST_F(SettingsEnv, BadValuesNeverBreakARun) {
    uint32_t first = 1, count = 1;
    int random_count = 3;
    const char* seeds = std::getenv("TVK_SETTINGS_SEEDS");
    if (seeds) {
        first = static_cast<uint32_t>(std::strtoul(seeds, nullptr, 10));
        const char* colon = std::strchr(seeds, ':');
        count = colon ? static_cast<uint32_t>(std::strtoul(colon + 1, nullptr, 10)) : 1;
        random_count = 8;
    }
    // The documented statuses; 6 is this run's end at its vblank limit.
    const std::vector<int> statuses = {0, 1, 2, 4, 5, 6, 7, 8, 9, 77};
    struct Case {
        uint32_t seed;
        const Var* var;
        std::string value;
    };
    std::vector<Case> cases;
    for (uint32_t seed = first; seed < first + count; ++seed) {
        std::mt19937 rng(seed);
        for (const std::string& value : values(rng, random_count))
            for (const Var& var : kVars)
                // CI's seed takes every value for the numbers and one in
                // ten for the rest; other seeds take them all.
                if ((seeds || (var.kind != kAny && var.kind != kOutput) || rng() % 10 == 0) &&
                    !(var.kind == kOutput && value == "@/fifo"))
                    cases.push_back({seed, &var, value});
    }
    int failures = 0;
    size_t next = 0, done = 0;
    Job jobs[kSlots];
    bool busy[kSlots] = {};
    while (done < cases.size() && failures < 10) {
        for (int slot = 0; slot < kSlots && next < cases.size(); ++slot) {
            if (busy[slot])
                continue;
            const Case& c = cases[next];
            jobs[slot] = {spawn(slot, *c.var, c.value), slot, now_ns(), c.var, c.value, c.seed};
            ASSERT_GT(jobs[slot].pid, 0);
            busy[slot] = true;
            ++next;
        }
        int status = 0;
        rusage usage{};
        const pid_t pid = wait4(-1, &status, WNOHANG, &usage);
        if (pid <= 0) {
            // A run that hangs is ended after 10 s and shows as killed (1009).
            for (int slot = 0; slot < kSlots; ++slot)
                if (busy[slot] && now_ns() - jobs[slot].started_ns > 10000000000ull)
                    kill(jobs[slot].pid, SIGKILL);
            usleep(2000);
            continue;
        }
        int slot = 0;
        while (slot < kSlots && !(busy[slot] && jobs[slot].pid == pid))
            ++slot;
        ASSERT_LT(slot, kSlots);
        const Job& j = jobs[slot];
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        std::vector<uint8_t> b = tvk_test::read_bytes(slot_dir(slot) + "/stderr");
        const std::string err(b.begin(), b.end());
        // Without a vblank limit the sleeping thread ends in the deadlock fault (113).
        const bool limit = std::strcmp(j.var->name, "PS2_RUNNER_VBLANKS") != 0;
        const bool fine = std::find(statuses.begin(), statuses.end(), code) != statuses.end() || (!limit && code == 113);
        std::string fault;
        if (err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos)
            fault = "a sanitizer's report";
        else if (!fine)
            fault = "an undocumented status";
        else if (usage.ru_maxrss >= 1 << 20) // 1 GiB
            fault = "a peak of " + std::to_string(usage.ru_maxrss >> 10) + " MiB";
        else if (err.size() >= 256u << 10)
            fault = std::to_string(err.size()) + " bytes of messages";
        else if (!taken(j.var->kind, j.value) && err.find(std::string(j.var->name) + "=") == std::string::npos)
            fault = "a value the variable does not take, not named";
        // Whatever a run writes, the pipe and the devices stay what they are.
        for (const char* name : {"fifo", "null", "zero", "full"}) {
            struct stat st;
            const std::string p = slot_dir(slot) + "/" + name;
            if (fault.empty() && stat(p.c_str(), &st) == 0 && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
                fault = std::string(name) + " replaced by a file";
        }
        if (!fault.empty()) {
            ADD_FAILURE() << fault << ": " << j.var->name << "=" << printable(in_folder(j.value, slot_dir(slot)))
                          << " (seed " << j.seed << ") gave " << code << "\n"
                          << err.substr(0, 3000);
            ++failures;
        }
        busy[slot] = false;
        ++done;
        make_slot(slot);
    }
    // The rest of the runs in flight after the tenth failure.
    for (int slot = 0; slot < kSlots; ++slot)
        if (busy[slot]) {
            kill(jobs[slot].pid, SIGKILL);
            waitpid(jobs[slot].pid, nullptr, 0);
        }
    std::printf("%zu runs\n", done);
}

// The faults this hunt found, one run each: what the player sees now.
TEST_F(SettingsEnv, FoundFaultsStayMended) {
    const std::string d = slot_dir(0);
    const std::string nul_ini = (dir_ / "nul.ini").string(); // beside the slots, which each run makes anew
    {
        std::ofstream f(nul_ini, std::ios::binary);
        f << std::string("vsync = 0\nfilter = sha\0rp\nfullscreen = 1\n", 41);
    }
    struct Case {
        const char* name;
        Var var;
        std::string value;
        int code;
        std::string line;
        bool vulkan = false; // on lavapipe: the variables that only a GPU renderer reads
    };
    const Case cases[] = {
        // A pipe as the game library waited for a writer for ever.
        {"library in a pipe", {"PS2_RUNNER_GAMELIB", kAny}, "@/fifo", 2, "not a regular file"},
        // 4 GiB of zeros were copied into memory before the check refused them.
        {"library of 4 GiB", {"PS2_RUNNER_GAMELIB", kAny}, "@/huge", 2, "runner: cannot load "},
        {"mappings of 4 GiB", {"PS2_RUNNER_PAD_DB_USER", kAny}, "@/huge", 6, " bytes, more than 2097152: not read\n"},
        // The reading ended at the NUL byte without a word.
        {"display settings with a NUL byte", {"PS2_RUNNER_DISPLAY", kAny}, nul_ini, 6,
         ": ignored from line 2: \"filter = sha?rp\"\n"},
        // SDL's dummy window can never be closed: the held picture never ended the run.
        {"hold in a window nobody sees", {"PS2_RUNNER_HOLD", kAny}, "1", 6, "runner: live frames="},
        // -1 was a period past any run, without a word.
        {"snapshots every -1", {"PS2_RUNNER_SNAP_EVERY", kWhole}, "-1", 6,
         "runner: PS2_RUNNER_SNAP_EVERY=-1 ignored (a whole number of vblanks)\n"},
        {"desktop 0x0", {"PS2_RUNNER_DESKTOP", kSize}, "0x0", 6,
         "window: PS2_RUNNER_DESKTOP=0x0 ignored (WxH, both above 0)\n"},
        {"touch yes", {"PS2_RUNNER_TOUCH", kNumber}, "yes", 6,
         "window: PS2_RUNNER_TOUCH=yes ignored (a number, nonzero for touch controls)\n"},
        // An address past 32 bits was cut to another one and printed as such.
        {"peek past 32 bits", {"PS2_RUNNER_PEEK", kAny}, "100,1001fffffc", 6,
         "runner: PS2_RUNNER_PEEK=100,1001fffffc: entries from 2 on ignored (hex addresses)\n"},
        // The dump took the pipe's place by rename (run as root, /dev/null's).
        {"sampler dump over a pipe", {"PS2_RUNNER_SAMPLE", kOutput}, "@/fifo", 6,
         "runner: sampler cannot write " + d + "/fifo: not a regular file\n"},
        // strtoul took -1 as no limit without a word.
        {"batch -1", {"PS2_GPU_BATCH", kAny}, "-1", 6,
         "ps2_gpu (Vulkan): PS2_GPU_BATCH=-1 ignored (a whole number, 0 for no limit)\n", true},
        {"scale list with a bad entry", {"PS2_RUNNER_SCALE_AT", kAny}, "1:2,x", 6,
         "runner: PS2_RUNNER_SCALE_AT=1:2,x: entries from 2 on ignored (V:S,..., at most 8)\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_slot(0);
        Env gpu;
        if (c.vulkan) {
            gpu["VK_ICD_FILENAMES"] = std::nullopt;
            gpu["PS2_RUNNER_RENDERER"] = "vulkan";
        }
        const pid_t pid = spawn(0, c.var, c.value, gpu);
        ASSERT_GT(pid, 0);
        int status = 0;
        const uint64_t start = now_ns();
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (now_ns() - start > 10000000000ull) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(2000);
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        std::vector<uint8_t> b = tvk_test::read_bytes(d + "/stderr");
        const std::string err(b.begin(), b.end());
        EXPECT_EQ(code, c.code) << err;
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        struct stat st;
        EXPECT_TRUE(stat((d + "/fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

} // namespace
