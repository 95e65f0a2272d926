// The sampler: counting the ring into the table (on a state of the test's
// own), the dump text from a fake memory map, picking up threads from a fake
// task folder, and a short real run over a busy loop whose dump is read back.
// Nothing here depends on how many samples a stretch of time gives.
#include "runner/sampler/sampler.h"
#include "runner/sampler/sampler_internal.h"
#include "tests/support/child_run.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct StateDeleter {
    void operator()(Ps2SamplerState* s) const {
        std::free(s->tab);
        delete s;
    }
};
using State = std::unique_ptr<Ps2SamplerState, StateDeleter>;

State new_state() {
    State s(new Ps2SamplerState());
    s->tab = static_cast<Ps2SamplerEntry*>(std::calloc(kSamplerTableSize, sizeof(Ps2SamplerEntry)));
    return s;
}

void put(Ps2SamplerState* s, uint32_t pos, uint64_t address, uint32_t thread) {
    s->ring[pos % kSamplerRingSlots].address.store(address);
    s->ring[pos % kSamplerRingSlots].thread.store(thread);
}

// (thread, address) -> count over the whole table.
std::map<std::pair<uint32_t, uint64_t>, uint32_t> counts(const Ps2SamplerState* s) {
    std::map<std::pair<uint32_t, uint64_t>, uint32_t> m;
    for (uint32_t i = 0; i < kSamplerTableSize; ++i)
        if (s->tab[i].count)
            m[{s->tab[i].thread, s->tab[i].address}] += s->tab[i].count;
    return m;
}

std::string text_of(const fs::path& p) {
    std::vector<uint8_t> b = tvk_test::read_bytes(p.string());
    return std::string(b.begin(), b.end());
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

class SamplerFiles : public tvk_test::TempDirTest {
protected:
    void write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        tvk_test::write_bytes(p.string(), std::vector<uint8_t>(text.begin(), text.end()));
    }
};

TEST(SamplerDrain, CountsPairs) {
    State s = new_state();
    put(s.get(), 0, 0x401000, 7);
    put(s.get(), 1, 0x401000, 7);
    put(s.get(), 2, 0x401000, 8); // same address, other thread
    put(s.get(), 3, 0x7f0000001234, 7);
    s->ring_head.store(4);
    ps2_sampler_drain(s.get());
    EXPECT_EQ(s->taken, 4u);
    EXPECT_EQ(s->lost, 0u);
    EXPECT_EQ(s->ring_tail, 4u);
    auto m = counts(s.get());
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ((m[{7, 0x401000}]), 2u);
    EXPECT_EQ((m[{8, 0x401000}]), 1u);
    EXPECT_EQ((m[{7, 0x7f0000001234}]), 1u);

    // Nothing new: nothing changes.
    ps2_sampler_drain(s.get());
    EXPECT_EQ(s->taken, 4u);
}

TEST(SamplerDrain, BurstBeyondTheRingIsLost) {
    State s = new_state();
    const uint32_t burst = kSamplerRingSlots + 1000;
    for (uint32_t pos = 0; pos < burst; ++pos)
        put(s.get(), pos, 0x1000 + (pos % 16) * 4, 5);
    s->ring_head.store(burst);
    ps2_sampler_drain(s.get());
    EXPECT_EQ(s->lost, 1000u);
    EXPECT_EQ(s->taken, kSamplerRingSlots);
    EXPECT_EQ(s->ring_tail, burst);
}

TEST(SamplerDrain, PositionsWrapAround) {
    State s = new_state();
    s->ring_tail = 0xFFFFFFF0u;
    for (uint32_t i = 0; i < 0x20; ++i)
        put(s.get(), 0xFFFFFFF0u + i, 0x2000, 3);
    s->ring_head.store(0x10);
    ps2_sampler_drain(s.get());
    EXPECT_EQ(s->taken, 0x20u);
    EXPECT_EQ(s->lost, 0u);
    EXPECT_EQ((counts(s.get())[{3, 0x2000}]), 0x20u);
}

TEST(SamplerDrain, FullTableLosesNewPairs) {
    State s = new_state();
    for (uint32_t i = 0; i < kSamplerTableSize; ++i)
        s->tab[i] = {0x10000000u + i, 99, 1};
    put(s.get(), 0, 0x5000, 1); // a new pair: 64 entries probed, none fits
    s->ring_head.store(1);
    ps2_sampler_drain(s.get());
    EXPECT_EQ(s->taken, 0u);
    EXPECT_EQ(s->lost, 1u);
}

TEST_F(SamplerFiles, DumpText) {
    const std::string long_path(1300, 'a');
    const fs::path maps = dir_ / "maps";
    write(maps, "00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/halvard\n"
                "00651000-00652000 rw-p 00051000 08:02 173521 /usr/bin/halvard\n"
                "7f0000000000-7f0000001000 --xp 00000000 00:00 0 \n"
                "7f0000001000-7f0000002000 r--p 00000000 00:00 0 /x-files\n"
                "7f0000002000-7f0000003000 rwxs 00000000 00:00 0 /dev/zero (deleted)\n"
                "7f0000003000-7f0000004000 r-xp 00000000 00:00 0 /" +
                    long_path +
                    "\n"
                    "7fff00000000-7fff00001000 r-xp 00000000 00:00 0 [vdso]");
    State s = new_state();
    s->taken = 5;
    s->lost = 2;
    s->threads[0] = {100, timer_t{}, "halvard"};
    s->threads[1] = {101, timer_t{}, ""};
    s->nthreads = 2;
    s->tab[10] = {0x401abc, 100, 4};
    s->tab[3] = {0x7F0000000010, 101, 1};

    const fs::path out = dir_ / "sample.txt";
    write(out, "an older dump\n");
    ASSERT_TRUE(ps2_sampler_write_dump(s.get(), out.c_str(), maps.c_str()));
    const std::string cut_line = ("7f0000003000-7f0000004000 r-xp 00000000 00:00 0 /" + long_path).substr(0, 1199);
    EXPECT_EQ(text_of(out), "ps2-sampler 1 linux\n"
                            "taken 5 lost 2\n"
                            "map 00400000-00452000 r-xp 00000000 08:02 173521 /usr/bin/halvard\n"
                            "map 7f0000000000-7f0000001000 --xp 00000000 00:00 0 \n"
                            "map 7f0000002000-7f0000003000 rwxs 00000000 00:00 0 /dev/zero (deleted)\n"
                            "map " + cut_line + "\n"
                            "map 7fff00000000-7fff00001000 r-xp 00000000 00:00 0 [vdso]\n"
                            "thread 100 halvard\n"
                            "thread 101 ?\n"
                            "s 101 7f0000000010 1\n"
                            "s 100 401abc 4\n");
    EXPECT_FALSE(fs::exists(dir_ / "sample.txt.tmp"));

    // No temporary file possible: nothing written, the old dump stays.
    fs::create_directories(dir_ / "locked.txt.tmp");
    write(dir_ / "locked.txt", "old\n");
    EXPECT_FALSE(ps2_sampler_write_dump(s.get(), (dir_ / "locked.txt").c_str(), maps.c_str()));
    EXPECT_EQ(text_of(dir_ / "locked.txt"), "old\n");
}

std::atomic<bool> spin_on{true};
std::atomic<int32_t> spinner_tid{0};

void* spin(void*) {
    spinner_tid = static_cast<int32_t>(syscall(SYS_gettid));
    volatile uint64_t x = 0;
    while (spin_on.load())
        x = x + 1;
    return nullptr;
}

struct Spinner {
    Spinner(const char* name) {
        spin_on = true;
        spinner_tid = 0;
        pthread_create(&thread, nullptr, spin, nullptr);
        pthread_setname_np(thread, name);
        while (!spinner_tid.load())
            sched_yield();
    }
    ~Spinner() {
        spin_on = false;
        pthread_join(thread, nullptr);
    }
    pthread_t thread;
};

TEST_F(SamplerFiles, ThreadsFromATaskFolder) {
    // The spinner gets real timers; keep their signals from ending the test.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPROF, &ignore, &old);
    {
        Spinner spinner("spinner");
        const int32_t self = static_cast<int32_t>(syscall(SYS_gettid));
        const fs::path task = dir_ / "task";
        write(task / std::to_string(spinner_tid.load()) / "comm", "two words\n");
        write(task / std::to_string(self) / "comm", "self\n");
        write(task / "2147483000" / "comm", "gone\n"); // no such thread: no timer, not recorded
        write(task / "abc" / "comm", "x\n");
        write(task / "0" / "comm", "x\n");
        write(task / "-5" / "comm", "x\n");

        State s = new_state();
        EXPECT_EQ(ps2_sampler_watch_threads(s.get(), task.c_str(), self), 1);
        ASSERT_EQ(s->nthreads, 1);
        EXPECT_EQ(s->threads[0].id, spinner_tid.load());
        EXPECT_STREQ(s->threads[0].name, "two");
        // Known threads are not added twice.
        EXPECT_EQ(ps2_sampler_watch_threads(s.get(), task.c_str(), self), 0);
        EXPECT_EQ(s->nthreads, 1);
        ps2_sampler_delete_timers(s.get());
        EXPECT_EQ(ps2_sampler_watch_threads(s.get(), (dir_ / "none").c_str(), self), 0);
    }
    sigaction(SIGPROF, &old, nullptr);
}

uint64_t thread_cpu_ns() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000ull + static_cast<uint64_t>(t.tv_nsec);
}

// Stopped right after the start, before the sampler thread's first round can
// have come: the calling thread is in the dump all the same. In a child
// process, as the profiler runs once per process.
TEST_F(SamplerFiles, StartWatchesTheCallerAtOnce) {
    const fs::path out = dir_ / "quick.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string mine = "thread " + std::to_string(syscall(SYS_gettid)) + " ";
        int code = 1;
        if (ps2_sampler_start(out.c_str()) == 1) {
            ps2_sampler_stop();
            code = 2;
            for (const std::string& l : lines_of(text_of(out)))
                if (l.rfind(mine, 0) == 0)
                    code = 0;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no start, 2: the caller is not in the dump";
}

// The process's one profiler, from start to the last dump.
TEST_F(SamplerFiles, ShortRunOverABusyLoop) {
    const fs::path out = dir_ / "sample.txt";
    ps2_sampler_stop(); // never started: nothing happens
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(ps2_sampler_start(nullptr), 0);
    EXPECT_EQ(ps2_sampler_start(""), 0);
    EXPECT_EQ(ps2_sampler_start(std::string(1024, 'x').c_str()), 0);

    Spinner spinner("busy worker");
    ASSERT_EQ(ps2_sampler_start(out.c_str()), 1);
    EXPECT_EQ(ps2_sampler_start(out.c_str()), 0);
    // A quarter second of this thread's own CPU time.
    const uint64_t until = thread_cpu_ns() + 250000000ull;
    volatile uint64_t x = 0;
    while (thread_cpu_ns() < until)
        x = x + 1;
    ps2_sampler_stop();
    const int32_t main_tid = static_cast<int32_t>(syscall(SYS_gettid));

    const std::string text = text_of(out);
    EXPECT_FALSE(fs::exists(dir_ / "sample.txt.tmp"));
    const std::vector<std::string> lines = lines_of(text);
    ASSERT_GE(lines.size(), 4u) << text;
    EXPECT_EQ(lines[0], "ps2-sampler 1 linux");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, std::regex("taken ([0-9]+) lost ([0-9]+)"))) << lines[1];
    const uint64_t taken = std::stoull(m[1]);

    // Map lines, then thread lines, then sample lines, each in its own format.
    const std::regex map_line("map [0-9a-f]+-[0-9a-f]+ ..x. .*");
    const std::regex thread_line("thread ([0-9]+) ([^ ]+)");
    const std::regex sample_line("s ([0-9]+) ([0-9a-f]+) ([0-9]+)");
    int stage = 0, maps = 0;
    uint64_t counted = 0;
    std::map<int32_t, std::string> names;
    std::map<int32_t, uint64_t> per_thread;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (std::regex_match(l, map_line)) {
            EXPECT_EQ(stage, 0) << l;
            ++maps;
        } else if (std::regex_match(l, m, thread_line)) {
            EXPECT_LE(stage, 1) << l;
            stage = 1;
            names[std::stoi(m[1])] = m[2];
        } else if (std::regex_match(l, m, sample_line)) {
            stage = 2;
            EXPECT_GT(std::stoull(m[3]), 0u) << l;
            counted += std::stoull(m[3]);
            per_thread[std::stoi(m[1])] += std::stoull(m[3]);
        } else {
            ADD_FAILURE() << "unexpected line: " << l;
        }
    }
    EXPECT_GT(maps, 0);
    EXPECT_EQ(counted, taken);
    // Both busy threads were watched; a name keeps only its first word.
    ASSERT_TRUE(names.count(main_tid)) << text.substr(0, 2000);
    ASSERT_TRUE(names.count(spinner_tid.load()));
    EXPECT_EQ(names[spinner_tid.load()], "busy");
    EXPECT_GT(per_thread[main_tid], 0u);

    // Stopped already: a second stop leaves the dump alone.
    fs::remove(out);
    ps2_sampler_stop();
    EXPECT_FALSE(fs::exists(out));
}

// halvard with PS2_RUNNER_SAMPLE: the start line, and the dump at the run's end.
TEST_F(SamplerFiles, HalvardWritesTheDumpAtTheEnd) {
    // image.bin with one word at 0x00100000; entry 0x100100 exits with it.
    const std::string image = save("boot.bin", tvk_test::image_bin({{0x00100000u, 0x100u, {0x2a, 0, 0, 0}}}));
    const std::string dump = (dir_ / "halvard.sample").string();
    const std::string err = (dir_ / "err").string();
    const std::string env = "env -u PS2_RUNNER_PROFILE SDL_VIDEO_DRIVER=dummy SDL_AUDIO_DRIVER=dummy PS2_RUNNER_HOLD=0 PS2_RUNNER_PACE=0 PS2_RUNNER_MC_DIR=" + (dir_ / "cards").string() + " PS2_RUNNER_GAMELIB=" + tvk_test::fixture("rn_boot.so") +
                            " PS2_RUNNER_ISO=" + tvk_test::fixture("demo.iso") +
                            // the CPU renderer: no Vulkan driver
                            " VK_ICD_FILENAMES=" + (dir_ / "no_vulkan_driver.json").string();
    tvk_test::run(env + " PS2_RUNNER_SAMPLE=" + dump + " " + HALVARD_PATH + " " + image + " 100100 2>" + err +
                  "; test $? = 52");
    EXPECT_NE(text_of(err).find("runner: sampler " + dump + "\n"), std::string::npos) << text_of(err);
    const std::vector<std::string> lines = lines_of(text_of(dump));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ps2-sampler 1 linux");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("taken [0-9]+ lost [0-9]+"))) << lines[1];
    EXPECT_EQ(lines[2].rfind("map ", 0), 0u) << lines[2];
    // However short the run, the thread that started the sampler is listed.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("thread ", 0) == 0; }))
        << text_of(dump);

    // An empty variable starts nothing and says nothing.
    tvk_test::run(env + " PS2_RUNNER_SAMPLE= " + std::string(HALVARD_PATH) + " " + image + " 100100 2>" + err +
                  "; test $? = 52");
    EXPECT_EQ(text_of(err).find("sampler"), std::string::npos) << text_of(err);
}

} // namespace
