// The hardware scan against fake machines (trees of /proc, /etc, /usr/lib and
// /sys files under tests/hw), the text readers on their own, the device
// class, the texture budgets and the report line.
#include "runner/hw/hw_scan.h"
#include "runner/hw/hw_startup.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdio>
#include <string>

namespace {

// Returns by value. A caller that stores c_str() in a scan source must keep the string in a
// variable of its own until the scan is done.
std::string tree(const char* machine) { return std::string(TVK_SOURCE_DIR) + "/runner/tests/hw/" + machine; }

// A fake machine: its files, no processor brand, fixed figures, no screen.
Ps2HwScan scan_of(const std::string& root, int32_t threads, uint64_t sdl_ram = 1) {
    // src borrows the pointer from root, which is enough because the scan runs before this
    // function returns.
    Ps2HwScanSource src{};
    src.root = root.c_str();
    src.cpuid_brand = "";
    src.threads_usable = threads;
    src.threads_logical = threads;
    // The default of 1 MiB is far from the figure in any tree, so a test that expects MemTotal
    // fails if this one is taken instead.
    src.ram_mib = sdl_ram;
    src.no_screen_query = 1;
    Ps2HwScan s;
    ps2_hw_scan_system_from(&s, 1, &src);
    return s;
}

// Reads from the start whatever was logged so far and leaves the stream at its end. Closing it is
// up to the caller.
std::string read_log(std::FILE* f) {
    std::rewind(f);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    return out;
}

TEST(HwScanText, MeminfoKeyLines) {
    // MemTotalX stands first so that a search by prefix would wrongly return 5. The MemTotal line
    // also has a tab after the colon and a Windows line end.
    const char* text = "MemTotalX:  5 kB\nMemTotal:\t 16318412 kB\r\nMemAvailable :  8000 kB\nSwap: 1\n";
    EXPECT_EQ(ps2_hw_meminfo_kb(text, "MemTotal"), 16318412u);
    EXPECT_EQ(ps2_hw_meminfo_kb(text, "MemAvailable"), 8000u); // blanks before the colon
    // A missing key gives 0, the same answer as a value that cannot be read.
    EXPECT_EQ(ps2_hw_meminfo_kb(text, "MemFree"), 0u);
    EXPECT_EQ(ps2_hw_meminfo_kb(text, "Mem"), 0u); // a key is not a prefix of another
    EXPECT_EQ(ps2_hw_meminfo_kb("", "MemTotal"), 0u);
    // No real machine's figures: a sign, no digits, bytes past 64 bits.
    const std::pair<const char*, uint64_t> values[] = {
        {"MemTotal: -1 kB\n", 0},
        {"MemTotal: +5 kB\n", 0},
        {"MemTotal: kB\n", 0},
        {"MemTotal: 99999999999999999999 kB\n", 0},
        {"MemTotal: 18014398509481984 kB\n", 0},
        {"MemTotal: 18014398509481983 kB\n", 18014398509481983u},
        {"MemTotal: 42kB\n", 42},
    };
    for (const auto& [text, kb] : values)
        EXPECT_EQ(ps2_hw_meminfo_kb(text, "MemTotal"), kb) << text;
}

TEST(HwScanText, CpuinfoModel) {
    char buf[96];
    // Blanks and the carriage return behind the value are cut off, while the blank inside the name
    // stays.
    EXPECT_EQ(ps2_hw_cpuinfo_model("processor : 0\nmodel name\t: Some CPU  \t\r\nHardware : X\n", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "Some CPU");
    // Without a model name line the Hardware line gives the name.
    EXPECT_EQ(ps2_hw_cpuinfo_model("processor : 0\nHardware\t: BCM2835\n", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "BCM2835");
    // Seven bytes hold six characters and the terminator. A cut name still counts as found, so the
    // result is 1.
    EXPECT_EQ(ps2_hw_cpuinfo_model("model name : A long model name\n", buf, 7), 1);
    EXPECT_STREQ(buf, "A long");
    // Neither key is there; vendor_id does not stand in for them.
    EXPECT_EQ(ps2_hw_cpuinfo_model("processor : 0\nvendor_id : X\n", buf, sizeof buf), 0);
}

// n processor blocks; core(i) gives the "core id" of block i, or -1 for none.
std::string cpuinfo(int n, int packages, int (*core)(int), const char* blank = "\n") {
    std::string t;
    for (int i = 0; i < n; ++i) {
        t += "processor\t: " + std::to_string(i) + "\n";
        // Packages alternate from one processor to the next: with two of them, even processors are
        // in package 0 and odd ones in package 1.
        t += "physical id\t: " + std::to_string(i % packages) + "\n";
        if (core(i) >= 0)
            t += "core id\t\t: " + std::to_string(core(i)) + "\n";
        // The separator goes between blocks only, so the last processor is closed by the end of
        // the text and must be counted all the same.
        if (i + 1 < n)
            t += blank;
    }
    return t;
}

// A core is a distinct pair of package and core id. In the two-package case the core ids run
// 0,0,1,1,0,0,1,1 and the packages 0,1,0,1 and so on, which makes four pairs, each seen twice. In
// the last text the second block has no package line; keeping package 1 from the block before
// would make the two pairs equal and give 1, not 2.
TEST(HwScanText, PhysicalCores) {
    // 16 processors of one package, core ids 0..7 each twice.
    EXPECT_EQ(ps2_hw_cpuinfo_cores(cpuinfo(16, 1, [](int i) { return i % 8; }).c_str()), 8);
    // Without core ids the count is 0 for unknown, not the number of processors.
    EXPECT_EQ(ps2_hw_cpuinfo_cores(cpuinfo(16, 1, [](int) { return -1; }).c_str()), 0);
    // Two packages with the same core ids are different cores.
    EXPECT_EQ(ps2_hw_cpuinfo_cores(cpuinfo(8, 2, [](int i) { return (i / 2) % 2; }).c_str()), 4);
    // Windows line ends: a lone carriage return still ends a processor.
    EXPECT_EQ(ps2_hw_cpuinfo_cores(cpuinfo(4, 1, [](int i) { return i; }, "\r\n").c_str()), 4);
    // A processor without a physical id line counts in package 0 again.
    EXPECT_EQ(ps2_hw_cpuinfo_cores("physical id : 1\ncore id : 0\n\ncore id : 0\n"), 2);
    EXPECT_EQ(ps2_hw_cpuinfo_cores(""), 0);
}

TEST(HwScanText, OsRelease) {
    struct Case {
        const char* text;
        const char* id;
        const char* name;
    };
    // Quotes come off only as a matching pair around the whole value, so a lone or mixed quote
    // stays in the text. ID_LIKE and VERSION_ID must not be taken for ID, nor NAME for
    // PRETTY_NAME, and a last line without a line end still counts.
    const Case cases[] = {
        {"ID=steamos\nPRETTY_NAME=\"SteamOS\"\n", "steamos", "SteamOS"},
        {"ID=\"steamos\"\r\nPRETTY_NAME='Steam OS 3'\r\n", "steamos", "Steam OS 3"},
        {"PRETTY_NAME=\"half quoted\nID_LIKE=arch\nID=arch", "arch", "\"half quoted"},
        {"ID='x\"\nPRETTY_NAME=\"\"\n", "'x\"", ""},
        {"NAME=Foo\nVERSION_ID=1\n", "", ""},
    };
    for (const Case& c : cases) {
        // Both start empty, so the last row holds whether the reader clears them or leaves them
        // alone.
        char id[64] = "", name[96] = "";
        ps2_hw_os_release(c.text, id, sizeof id, name, sizeof name);
        EXPECT_STREQ(id, c.id) << c.text;
        EXPECT_STREQ(name, c.name) << c.text;
    }
}

TEST(HwScanText, DeckBoards) {
    struct Case {
        const char* board;
        int deck;
    };
    // Blanks and line ends after the name are ignored, as files under /sys usually end in a
    // newline. Everything else must match exactly: case, no leading blank, nothing added.
    const Case cases[] = {{"Jupiter\n", 1}, {"Galileo ", 1}, {"Galileo\r\n", 1}, {"Jupiter", 1},
                          {"jupiter\n", 0}, {"GALILEO", 0},  {"Jupiter2", 0},    {" Jupiter", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ps2_hw_is_deck_board(c.board), c.deck) << '"' << c.board << '"';
}

// One machine from its files to the report line. Its GPU kind stays unknown because only the
// system part is scanned, yet the budget treats the memory as shared because the board marks it as
// a Deck.
TEST(HwScanMachines, SteamDeck) {
    Ps2HwScan s = scan_of(tree("deck"), 8);
    EXPECT_STREQ(s.cpu_brand, "AMD Custom APU 0405");
    EXPECT_EQ(s.arch, 1);
    EXPECT_EQ(s.cores, 4);
    EXPECT_EQ(s.threads_total, 8);
    // kB to MiB drops the remainder: 14814.2 becomes 14814, while the available memory is exactly
    // 11264.
    EXPECT_EQ(s.ram_mib, 15169760u / 1024);
    EXPECT_EQ(s.ram_available_mib, 11534336u / 1024);
    EXPECT_EQ(s.os, 3);
    EXPECT_STREQ(s.os_name, "SteamOS");
    EXPECT_EQ(s.steam_deck, 1);
    EXPECT_EQ(s.device_class, 4);
    EXPECT_EQ(s.screen_width, 0);

    Ps2HwBudget b;
    ps2_hw_budget(&s, 1, 20, 10, &b);
    char text[1024];
    // The system appears twice because its kind is followed by the name from os-release. A machine
    // without that name shows the kind alone, as BoardWithoutCoreIds expects.
    ps2_hw_scan_format(&s, &b, text, sizeof text);
    // 20 % of 11264 MiB, less the default 256 MiB that the shared GPU takes.
    EXPECT_STREQ(text, "class Steam Deck; os SteamOS SteamOS; cpu \"AMD Custom APU 0405\" x86-64, 4 cores, 8 threads "
                       "(8 usable); ram 14814 MiB, available 11264 MiB; gpu \"none\" unknown unknown, driver unknown, "
                       "vram 0 MiB, available (unknown) 0 MiB; screen 0x0 0 Hz; budgets: textures ram 1996 MiB, gpu "
                       "256 MiB (20 % of available RAM, 10 % of shared GPU memory, GPU part taken from the RAM budget "
                       "(shared memory))");
}

TEST(HwScanMachines, SmallNetbook) {
    Ps2HwScan s = scan_of(tree("small"), 2);
    // The three blanks inside the name are kept; only the ends are trimmed.
    EXPECT_STREQ(s.cpu_brand, "Intel(R) Atom(TM) CPU N270   @ 1.60GHz");
    EXPECT_EQ(s.cores, 1);
    EXPECT_EQ(s.ram_mib, 988u);
    EXPECT_EQ(s.ram_available_mib, 512u);
    // /etc/os-release is missing: the one under /usr/lib, single quotes taken off.
    EXPECT_EQ(s.os, 2);
    EXPECT_STREQ(s.os_name, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(s.steam_deck, 0);
    // Two threads and less than 4000 MiB each put it in the limited class.
    EXPECT_EQ(s.device_class, 0);

    Ps2HwBudget b;
    ps2_hw_budget(&s, 1, 20, 10, &b);
    EXPECT_EQ(b.ram_budget_mib, 256u); // 102 raised
    // 256 is the standard GPU budget for unknown video memory; the "raised" in the summary comes
    // from the RAM part alone.
    EXPECT_EQ(b.gpu_budget_mib, 256u);
    EXPECT_STREQ(b.summary, "20 % of available RAM, 10 % of GPU memory unknown: standard, raised to the technical minimum");
}

TEST(HwScanMachines, BoardWithoutCoreIds) {
    Ps2HwScan s = scan_of(tree("fewcores"), 4, 2048);
    EXPECT_STREQ(s.cpu_brand, "BCM2835");
    // 0 stands for unknown here, and the report line below prints it as it is.
    EXPECT_EQ(s.cores, 0);
    EXPECT_EQ(s.ram_mib, 926u);       // MemTotal beats SDL's figure
    EXPECT_EQ(s.ram_available_mib, 0u); // an old kernel without MemAvailable
    EXPECT_EQ(s.os, 2);
    EXPECT_STREQ(s.os_name, "");
    EXPECT_EQ(s.device_class, 0);

    Ps2HwBudget b;
    ps2_hw_budget(&s, 1, 20, 10, &b);
    // 20 % of 926 MiB is 185, raised to the minimum of 256.
    EXPECT_EQ(b.ram_budget_mib, 256u);
    // With no available figure the percentage is taken from the total, and the summary says so.
    EXPECT_EQ(std::string(b.summary).rfind("20 % of total RAM, ", 0), 0u) << b.summary;

    char text[1024];
    ps2_hw_scan_format(&s, &b, text, sizeof text);
    EXPECT_EQ(std::string(text).rfind("class limited; os Linux; cpu \"BCM2835\" x86-64, 0 cores, 4 threads (4 usable)", 0),
              0u)
        << text;
}

TEST(HwScanMachines, ProcessorBrandComesFirst) {
    Ps2HwScanSource src{};
    // A named string, because src.root is a bare pointer: c_str() of a temporary would dangle by
    // the time of the scan.
    const std::string root = tree("deck");
    src.root = root.c_str();
    // Padded with blanks on both sides and zero bytes behind. The expected name has neither, and
    // it wins over the model name in the deck tree.
    src.cpuid_brand = "        Brand From The Processor    \0\0\0\0\0\0\0\0\0\0\0";
    src.no_screen_query = 1;
    Ps2HwScan s;
    ps2_hw_scan_system_from(&s, 0, &src);
    EXPECT_STREQ(s.cpu_brand, "Brand From The Processor");
    // Unset figures come from the machine itself.
    EXPECT_GE(s.threads_usable, 1);
    EXPECT_GE(s.threads_total, s.threads_usable);
}

TEST(HwScanMachines, MissingTreeLeavesOnlyTheFigures) {
    // No file can be read under this root, so RAM comes from the source's own figure.
    Ps2HwScan s = scan_of("/nonexistent/tvk-machine", 6, 8192);
    EXPECT_EQ(s.ram_mib, 8192u);
    EXPECT_EQ(s.cores, 0);
    EXPECT_STREQ(s.cpu_brand, "");
    // Linux is the answer when no os-release file says otherwise.
    EXPECT_EQ(s.os, 2);
    // Six threads would do for class 2, but 8192 MiB is below the 12000 it needs.
    EXPECT_EQ(s.device_class, 1);
}

TEST(HwScanMachines, ThisMachine) {
    Ps2HwScan s;
    ps2_hw_scan_system(&s, 0);
    // 1 is x86-64, so this test expects to run on such a processor.
    EXPECT_EQ(s.arch, 1);
    EXPECT_GE(s.threads_usable, 1);
    EXPECT_GE(s.threads_total, s.threads_usable);
    EXPECT_GT(s.ram_mib, 0u);
    EXPECT_TRUE(s.os == 2 || s.os == 3);
}

// The tests run with SDL's dummy video driver, which has one display.
TEST(HwScanMachines, ScreenFromSdl) {
    Ps2HwScanSource src{};
    src.root = "/nonexistent/tvk-machine";
    Ps2HwScan s;
    // no_screen_query is left at 0, so this scan asks SDL for the display.
    ps2_hw_scan_system_from(&s, 1, &src);
    // Asked after the scan, which is what brings SDL video up. If that did not work there is no
    // screen to check and the test is skipped.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "no SDL video here";
    EXPECT_GT(s.screen_width, 0);
    EXPECT_GT(s.screen_height, 0);
    // Shuts down the video the scan left running, so that it does not reach into later tests.
    SDL_Quit();
}

TEST(HwScanClass, Rules) {
    struct Case {
        int os, deck, total, usable;
        uint64_t ram;
        int kind;
        uint64_t vram;
        int cls;
    };
    // The first rule that fits decides: Android, Deck, then limited for known RAM below 4000 MiB,
    // two threads or fewer, or a software GPU. Class 3 takes 8 threads, 15000 MiB and a discrete
    // GPU with 6000 MiB; class 2 takes 6 threads and 12000 MiB; the rest is class 1. Rows one step
    // below a limit show where it lies: 14999 MiB drops from 3 to 2, and 11999 from 2 to 1.
    const Case cases[] = {
        {4, 0, 1, 1, 1000, 0, 0, 5},    // Android first
        {3, 1, 1, 1, 1000, 0, 0, 4},    // a Deck before any RAM test
        {2, 0, 16, 16, 3000, 3, 8192, 0}, // 3,000 MiB: limited whatever the GPU
        {2, 0, 16, 16, 3999, 3, 8192, 0},
        {2, 0, 2, 2, 32000, 3, 8192, 0},
        {2, 0, 0, 1, 32000, 3, 8192, 0}, // usable threads when the total is unknown
        {2, 0, 16, 16, 0, 2, 0, 1},     // RAM unknown is no reason for limited
        {2, 0, 16, 16, 32000, 1, 0, 0}, // software GPU
        {2, 0, 8, 8, 15000, 3, 6000, 3},
        {2, 0, 7, 7, 15000, 3, 6000, 2},
        {2, 0, 8, 8, 14999, 3, 6000, 2},
        {2, 0, 8, 8, 15000, 3, 5999, 2},
        {2, 0, 6, 6, 12000, 2, 0, 2},
        {2, 0, 6, 6, 11999, 0, 0, 1},
        {2, 0, 5, 5, 12000, 2, 0, 1},
        {2, 0, 3, 3, 4000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Zeroed first, so the fields not set below read as unknown.
        Ps2HwScan s{};
        s.os = c.os;
        s.steam_deck = c.deck;
        s.threads_total = c.total;
        s.threads_usable = c.usable;
        s.ram_mib = c.ram;
        s.gpu_kind = c.kind;
        s.vram_mib = c.vram;
        EXPECT_EQ(ps2_hw_device_class(&s), c.cls)
            << "os " << c.os << " deck " << c.deck << " t " << c.total << " r " << c.ram << " kind " << c.kind;
    }
}

TEST(HwScanBudget, Rules) {
    struct Case {
        uint64_t avail, total;
        int kind;
        uint64_t vram;
        int deck, p, q;
        uint64_t ram_budget, gpu_budget;
        int from_scan, shared, raised;
        const char* summary;
    };
    // Shares are cut to whole MiB: 20 % of 16384 is 3276. In the second row the GPU gets 10 % of
    // 2048 = 204, and because the memory is shared, RAM gets 1638 - 204 = 1434. In the fifth, 200
    // - 819 would fall below zero, so the RAM budget is set to its minimum. That minimum is 256
    // for RAM and 64 for known video memory. Standard budgets are 2048 and 256, and using them
    // does not count as raised.
    const Case cases[] = {
        {16384, 0, 3, 8192, 0, 20, 10, 3276, 819, 1, 0, 0, "20 % of available RAM, 10 % of GPU memory"},
        {8192, 0, 2, 2048, 0, 20, 10, 1434, 204, 1, 1, 0,
         "20 % of available RAM, 10 % of shared GPU memory, GPU part taken from the RAM budget (shared memory)"},
        {1024, 0, 0, 0, 0, 20, 10, 256, 256, 1, 0, 1,
         "20 % of available RAM, 10 % of GPU memory unknown: standard, raised to the technical minimum"},
        {0, 4096, 3, 400, 0, 20, 10, 819, 64, 1, 0, 1,
         "20 % of total RAM, 10 % of GPU memory, raised to the technical minimum"},
        // Shared and the GPU part is the larger: the RAM budget falls to 256.
        {1000, 0, 2, 8192, 0, 20, 10, 256, 819, 1, 1, 1,
         "20 % of available RAM, 10 % of shared GPU memory, GPU part taken from the RAM budget (shared memory), raised "
         "to the technical minimum"},
        // A kind without memory, or memory without a kind, is no known GPU part.
        {16384, 0, 3, 0, 0, 20, 10, 3276, 256, 1, 0, 0, "20 % of available RAM, 10 % of GPU memory unknown: standard"},
        {16384, 0, 0, 8192, 0, 20, 10, 3276, 256, 1, 0, 0, "20 % of available RAM, 10 % of GPU memory unknown: standard"},
        // No RAM figure: standard RAM budget, the GPU part still counts.
        {0, 0, 3, 8192, 0, 20, 10, 2048, 819, 1, 0, 0, "20 % of RAM unknown: standard, 10 % of GPU memory"},
        {0, 0, 3, 500, 0, 20, 10, 2048, 64, 1, 0, 1,
         "20 % of RAM unknown: standard, 10 % of GPU memory, raised to the technical minimum"},
        {0, 0, 0, 0, 0, 20, 10, 2048, 256, 0, 0, 0, "20 % of RAM unknown: standard, 10 % of GPU memory unknown: standard"},
        // Percentages are clamped to 1..100.
        {10000, 0, 3, 10000, 0, 500, -3, 10000, 100, 1, 0, 0, "100 % of available RAM, 1 % of GPU memory"},
        // A minimum never passes the memory the machine has.
        {0, 200, 0, 0, 0, 20, 10, 200, 256, 1, 0, 1,
         "20 % of total RAM, 10 % of GPU memory unknown: standard, raised to the technical minimum"},
        {16384, 0, 3, 32, 0, 20, 10, 3276, 32, 1, 0, 1,
         "20 % of available RAM, 10 % of GPU memory, raised to the technical minimum"},
        // A Deck shares its memory even with an unknown GPU kind.
        {11264, 0, 0, 0, 1, 20, 10, 1996, 256, 1, 1, 0,
         "20 % of available RAM, 10 % of shared GPU memory, GPU part taken from the RAM budget (shared memory)"},
    };
    for (const Case& c : cases) {
        Ps2HwScan s{};
        s.os = 2;
        s.ram_available_mib = c.avail;
        s.ram_mib = c.total;
        s.gpu_kind = c.kind;
        s.vram_mib = c.vram;
        s.steam_deck = c.deck;
        Ps2HwBudget b;
        ps2_hw_budget(&s, 1, c.p, c.q, &b);
        // The summary serves as the row's name when one of the checks below fails.
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(b.ram_budget_mib, c.ram_budget);
        EXPECT_EQ(b.gpu_budget_mib, c.gpu_budget);
        // 0 only in the row where both memory figures are unknown; one usable figure is enough for
        // 1.
        EXPECT_EQ(b.from_scan, c.from_scan);
        EXPECT_EQ(b.shared, c.shared);
        EXPECT_EQ(b.raised, c.raised);
        EXPECT_STREQ(b.summary, c.summary);
    }

    Ps2HwScan s{};
    s.ram_available_mib = 16384;
    // Two ways to have no scan: first a filled scan with the flag at 0, then the flag at 1 with a
    // null scan. Each must give the standard budgets, although 20 % of 16384 MiB would be 3276.
    for (int off = 0; off < 2; ++off) {
        Ps2HwBudget b;
        ps2_hw_budget(off ? nullptr : &s, off, 20, 10, &b);
        EXPECT_EQ(b.ram_budget_mib, 2048u);
        EXPECT_EQ(b.gpu_budget_mib, 256u);
        EXPECT_EQ(b.from_scan, 0);
        EXPECT_STREQ(b.summary, "scanner off: standard budgets");
    }
}

TEST(HwScanNames, Tables) {
    EXPECT_STREQ(ps2_os_name(3), "SteamOS");
    EXPECT_STREQ(ps2_os_name(5), "unknown");
    EXPECT_STREQ(ps2_arch_name(2), "ARM64");
    // Numbers below the table must be caught as well as those above it.
    EXPECT_STREQ(ps2_arch_name(-1), "unknown");
    EXPECT_STREQ(ps2_device_class_name(3), "high-end PC");
    // Class names have no "unknown": a number past the table gives "limited", the name of class 0.
    EXPECT_STREQ(ps2_device_class_name(6), "limited");
    EXPECT_STREQ(ps2_gpu_kind_name(2), "integrated");
    EXPECT_STREQ(ps2_gpu_kind_name(4), "unknown");
    // 0x10005 does not fit in the 16 bits of a PCI vendor id; it is an id that Vulkan itself
    // assigns, so the whole 32-bit value has to be compared.
    const std::pair<uint32_t, const char*> vendors[] = {
        {0x1002, "AMD"},   {0x1022, "AMD"},   {0x10DE, "NVIDIA"},          {0x8086, "Intel"},
        {0x1414, "Microsoft (software)"},     {0x10005, "Mesa (software)"}, {0x5143, "Qualcomm"},
        {0x1010, "Imagination"}, {0x106B, "Apple"}, {0x13B5, "ARM"},       {0x1234, "unknown"}};
    for (const auto& [id, name] : vendors)
        EXPECT_STREQ(ps2_gpu_vendor_name(id), name) << std::hex << id;
}

// Fills in the GPU and screen fields that the fake machines leave empty, so each part of the line
// is seen with a real value.
TEST(HwScanFormat, GpuFieldsAndCut) {
    Ps2HwScan s{};
    s.device_class = 3;
    s.os = 2;
    s.arch = 1;
    std::snprintf(s.cpu_brand, sizeof s.cpu_brand, "CPU X");
    s.cores = 8;
    s.threads_total = 16;
    // Differs from the total so that a mix-up of the two thread figures would show in the line.
    s.threads_usable = 12;
    s.ram_mib = 32000;
    s.ram_available_mib = 20000;
    std::snprintf(s.gpu_name, sizeof s.gpu_name, "GPU Y");
    std::snprintf(s.gpu_driver, sizeof s.gpu_driver, "drv 1.2");
    s.gpu_vendor = 0x10DE;
    s.gpu_kind = 3;
    s.vram_mib = 8192;
    s.vram_available_mib = 7000;
    // This flag decides how the figure is printed: without it the line has "(unknown)" in front,
    // as in the Deck's report.
    s.vram_available_known = 1;
    s.screen_width = 2560;
    s.screen_height = 1440;
    s.screen_hz = 144;
    Ps2HwBudget b;
    // The GPU part is 10 % of the full 8192 MiB = 819, not of the 7000 MiB available, which would
    // give 700.
    ps2_hw_budget(&s, 1, 20, 10, &b);
    char text[1024];
    ps2_hw_scan_format(&s, &b, text, sizeof text);
    EXPECT_STREQ(text, "class high-end PC; os Linux; cpu \"CPU X\" x86-64, 8 cores, 16 threads (12 usable); ram 32000 "
                       "MiB, available 20000 MiB; gpu \"GPU Y\" NVIDIA discrete, driver drv 1.2, vram 8192 MiB, "
                       "available 7000 MiB; screen 2560x1440 144 Hz; budgets: textures ram 4000 MiB, gpu 819 MiB (20 % "
                       "of available RAM, 10 % of GPU memory)");
    // Room for eleven characters and the terminator: the line is cut in the middle of a word and
    // still ends properly.
    char small[12];
    ps2_hw_scan_format(&s, &b, small, sizeof small);
    EXPECT_STREQ(small, "class high-");
}

// halvard's scan step: once per process, with the line it prints.
TEST(HwScanStartup, ScansOncePerProcess) {
    std::FILE* log = std::tmpfile();
    ASSERT_TRUE(log);
    // Has to outlive both calls below, since src only points into it.
    const std::string root = tree("deck");
    Ps2HwScanSource src{};
    src.root = root.c_str();
    src.cpuid_brand = "";
    src.threads_usable = 8;
    src.threads_logical = 8;
    src.no_screen_query = 1;
    runner_hw_scan(nullptr, log, &src);
    // The repeat must add nothing to the log; the check for a single line end below relies on
    // that.
    runner_hw_scan(nullptr, log, &src);
    const std::string text = read_log(log);
    std::fclose(log);
    EXPECT_EQ(text.rfind("runner: hardware scan class Steam Deck; os SteamOS SteamOS; cpu \"AMD Custom APU 0405\"", 0),
              0u)
        << text;
    // The first line end is also the last character, so exactly one line was written.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_EQ(runner_scanned, 1);
    // The same budgets as in the SteamDeck test: 2252 - 256 = 1996 for RAM and the standard 256
    // for the GPU.
    EXPECT_EQ(runner_budget.ram_budget_mib, 1996u);
    EXPECT_EQ(runner_budget.gpu_budget_mib, 256u);
}

} // namespace
