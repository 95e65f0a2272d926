/*
 * Runs the trennel program as a child process on fixture files and checks its exit status, error
 * text, output files and report; the argument parser and the memory image builder are also called
 * directly. The run helper captures both streams inside the test's folder, reads them back and
 * deletes them, so a later listing of the folder shows just what the program wrote. The cost test
 * forks by itself instead of going through the shell, because it needs the processor time and peak
 * memory of exactly one child.
 */
#include "ee_recompiler/elf_reader.h"
#include "ee_recompiler/memory_image.h"
#include "ee_recompiler/program_loader.h"
#include "ee_recompiler/trennel_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using namespace tvk_test;

namespace {

struct Result {
    // Stays -1 unless there is a real exit code, so it can't be mistaken for the 0, 1 or 2 that
    // the tests expect.
    int status = -1;
    std::string out, err;
};

// Inside single quotes the shell expands nothing. A single quote can't be escaped there, so it
// closes the string, adds an escaped quote and reopens: a'b becomes 'a'\''b'. An empty string
// becomes '' and still reaches the program as an argument.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Trennel : public tvk_test::TempDirTest {
protected:

    // Runs the program to its end through the shell. `stdout_to` goes into the command unquoted,
    // so it must be a plain path; when it is given, nothing is captured and `out` stays empty.
    Result trennel(const std::vector<std::string>& args, const std::string& stdout_to = "") {
        std::string cmd = quote(TVK_TRENNEL);
        for (const auto& a : args)
            cmd += " " + quote(a);
        std::string out = (dir_ / ".stdout").string(), err = (dir_ / ".stderr").string();
        cmd += " >" + (stdout_to.empty() ? quote(out) : stdout_to) + " 2>" + quote(err);
        int rc = std::system(cmd.c_str());
        Result r;
        // system() returns a wait status, which has to be decoded before it can be compared with
        // an exit code.
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        // Absent when the output was sent elsewhere. The comma puts both the read and the removal
        // under the condition.
        if (fs::exists(out))
            r.out = text(out), fs::remove(out);
        r.err = text(err);
        fs::remove(err);
        return r;
    }
    static std::string text(const fs::path& p) {
        auto b = read_bytes(p.string());
        return std::string(b.begin(), b.end());
    }
    // Sorted because directory iteration has no fixed order; without it, comparing with a literal
    // list could fail at random.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The launcher's command line, into folder `out`.
    std::vector<std::string> launcher_args(const fs::path& out) const {
        // With --split 8 the name module.c is a pattern: the parts become module.0.c to
        // module.7.c. Callers create the folder first.
        return {fixture("demo.iso"),  "--select",    "all", "--out",    (out / "module.c").string(),
                "--split", "8", "--image-out", (out / "image.bin").string(), "--report",
                (out / "recomp.json").string()};
    }

};

// Exit status 2 marks a command line that is refused, as against 1 for a run that fails later on.
TEST_F(Trennel, RefusedCommandLinesPrintUsageAndCreateNothing) {
    const std::string disc = fixture("demo.iso");
    const std::string out = (dir_ / "m.c").string();
    const std::vector<std::vector<std::string>> rows = {
        {},
        {disc},
        {disc, "--out", out, "--select", "most"},
        {disc, "--out"},
        {disc, "--out", out, disc},
        {disc, "--out", out, "-"},
        {disc, "--out", out, "--verbose"},
        {"--out", out},
        // part counts beyond what a build can use, a negative one included
        {disc, "--out", out, "--split", "65"},
        {disc, "--out", out, "--split", "3000000"},
        {disc, "--out", out, "--split", "-1"},
        {disc, "--out", out, "--split", "99999999999999999999"},
    };
    // The rows share one folder, so a file left behind by one row would fail the later rows as
    // well.
    for (const auto& args : rows) {
        Result r = trennel(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, kTrennelUsage);
        EXPECT_TRUE(files().empty());
    }
    // Pins the layout of the usage text: its first line break must be the one directly before the
    // --max-insns line.
    EXPECT_EQ(std::string(kTrennelUsage).find("\n                  [--max-insns"),
              std::string(kTrennelUsage).find('\n'));
}

TEST(TrennelArgs, ValuesAndRepeats) {
    TrennelSettings s;
    ASSERT_TRUE(parse_trennel_args({"in.iso", "--out", "-odd", "--func", "0x100", "--func", "100", "--max-insns",
                                    "x", "--split", "3", "--select", "all", "--select", "leaf"},
                                   s));
    // The word after --out is taken as its value even when it starts with a dash.
    EXPECT_EQ(s.out, "-odd");
    // Function addresses are hexadecimal with or without the prefix, so 0x100 and 100 are both 256
    // and collapse into one set entry.
    EXPECT_EQ(s.funcs, std::set<uint32_t>{0x100});
    // A limit without digits reads as 0 and does not refuse the command line.
    EXPECT_EQ(s.max_insns, 0u);
    EXPECT_EQ(s.split, 3u);
    // A repeated --select replaces the earlier one, whereas --func accumulates.
    EXPECT_EQ(s.select, "leaf");
    TrennelSettings e;
    EXPECT_TRUE(parse_trennel_args({"", "in.iso", "--out", "o.c"}, e));  // an empty input is replaced
    TrennelSettings f;
    // The other way round is refused: an empty input does not count as absent once a real one was
    // given.
    EXPECT_FALSE(parse_trennel_args({"in.iso", "", "--out", "o.c"}, f));
}

// Launcher command on the demo disc: parts, image.bin and a report that agree with readelf.
TEST_F(Trennel, LauncherCommandOnTheDemoDisc) {
    // Two folders, so that two runs with the same input can be compared file by file.
    fs::path a = dir_ / "a", b = dir_ / "b";
    fs::create_directories(a), fs::create_directories(b);
    Result r = trennel(launcher_args(a));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(fs::exists(a / ("module." + std::to_string(i) + ".c"))) << i;
    EXPECT_FALSE(fs::exists(a / "module.c"));

    // image.bin against readelf -l.
    const std::string elf_path = fixture("demo.elf");
    auto elf = read_bytes(elf_path);
    auto image = read_bytes((a / "image.bin").string());
    // The -W option keeps each program header on one line, which lets the loop below read a whole
    // segment from a single line.
    std::istringstream readelf(run(tool("TVK_READELF", "mipsel-linux-gnu-readelf") + " -W -l -h " + elf_path));
    std::string line, entry;
    // The image starts with 12 bytes: an eight-byte tag and a 32-bit record count at offset 8. The
    // first record therefore starts at 12.
    size_t at = 12, records = 0;
    ASSERT_EQ(std::string(image.begin(), image.begin() + 8), "PS2IMG01");
    while (std::getline(readelf, line)) {
        std::istringstream ls(line);
        std::string type, off, va, pa, fsz, msz;
        ls >> type;
        if (line.find("Entry point address:") != std::string::npos)
            entry = line.substr(line.find("0x") + 2);
        if (type != "LOAD")
            continue;
        // The physical address is read just to step over it; the record is compared with the
        // virtual address.
        ls >> off >> va >> pa >> fsz >> msz;
        uint32_t offset = std::stoul(off, nullptr, 16), filesz = std::stoul(fsz, nullptr, 16);
        EXPECT_EQ(get_u32(image, at), std::stoul(va, nullptr, 16));
        EXPECT_EQ(get_u32(image, at + 4), std::stoul(msz, nullptr, 16));
        EXPECT_EQ(get_u32(image, at + 8), filesz);
        EXPECT_TRUE(std::equal(elf.begin() + offset, elf.begin() + offset + filesz, image.begin() + at + 12));
        // A record is 12 bytes (address, memory size, file size) plus its file bytes, without
        // padding. With 10 file bytes, a record at 12 is followed by the next one at 34.
        at += 12 + filesz;
        ++records;
    }
    EXPECT_EQ(get_u32(image, 8), records);
    // Together with the count this shows that nothing follows the last record.
    EXPECT_EQ(at, image.size());

    // Report members in order, entry as readelf has it (eight digits).
    std::string report = text(a / "recomp.json");
    const char* keys[] = {"format", "executable", "entry", "selection", "max_insns", "functions_discovered",
                          "functions_considered", "functions_emitted", "rejected_not_leaf", "rejected_too_large",
                          "rejected_unsupported", "ir_instructions_emitted", "code_variants",
                          "unsupported_mnemonics_in_considered", "emitted"};
    // The pattern holds a line break and exactly two blanks, so it matches top-level members and
    // not deeper ones. Each key must be found beyond the one before it, which checks the order.
    size_t pos = 0;
    for (const char* k : keys) {
        size_t p = report.find(std::string("\n  \"") + k + "\": ");
        ASSERT_NE(p, std::string::npos) << k;
        EXPECT_GT(p, pos) << k;
        pos = p;
    }
    // readelf prints no leading zeros: 100008 has to become 00100008 to match the report.
    while (entry.size() < 8)
        entry = "0" + entry;
    EXPECT_NE(report.find("\"entry\": \"" + entry + "\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"executable\": \"/SLPS_999.01\""), std::string::npos);
    EXPECT_NE(report.find("\"selection\": \"all\""), std::string::npos);
    EXPECT_EQ(report.back(), '\n');

    // A second run elsewhere is byte-identical; a second run into the same folder fails.
    ASSERT_EQ(trennel(launcher_args(b)).status, 0);
    // Equal bytes from two folders mean that neither the output path nor the time of the run gets
    // into a file.
    for (const auto& e : fs::directory_iterator(a))
        EXPECT_EQ(text(e.path()), text(b / e.path().filename())) << e.path();
    // Existing output is not overwritten; the error names the first part.
    Result again = trennel(launcher_args(a));
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "trennel: cannot create file (already exists or not writable): " + (a / "module.0.c").string() + "\n");
}

// Without the disassembly comments the parts are the same C less those lines, and
// the report and image.bin do not change.
TEST_F(Trennel, NoCommentsDropsOnlyTheCommentLines) {
    fs::path a = dir_ / "a", b = dir_ / "b";
    fs::create_directories(a), fs::create_directories(b);
    ASSERT_EQ(trennel(launcher_args(a)).status, 0);
    // The same command line plus one flag, so any difference between the folders comes from that
    // flag.
    std::vector<std::string> args = launcher_args(b);
    args.push_back("--no-comments");
    Result r = trennel(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(text(a / "recomp.json"), text(b / "recomp.json"));
    EXPECT_EQ(text(a / "image.bin"), text(b / "image.bin"));
    size_t dropped = 0;
    for (int i = 0; i < 8; ++i) {
        std::string name = "module." + std::to_string(i) + ".c";
        std::istringstream with(text(a / name));
        std::string line, stripped;
        // Rebuilds the commented part without its disassembly lines. Other comments stay in
        // `stripped`, so the run without disassembly has to contain them too.
        while (std::getline(with, line)) {
            // "    /* 00100000  addiu sp, sp, -16 */": the address, two blanks, the instruction.
            bool disassembly = line.size() > 20 && line.rfind("    /* ", 0) == 0 &&
                               line.find_first_not_of("0123456789abcdef", 7) == 15 &&
                               line.compare(15, 2, "  ") == 0 && line.compare(line.size() - 3, 3, " */") == 0;
            // The opening takes 7 characters, the address positions 7 to 14 and the two blanks 15
            // and 16. With the 3 closing characters that makes 20, so a longer line has some
            // instruction text.
            if (disassembly)
                ++dropped;
            else
                stripped += line + "\n";
        }
        EXPECT_EQ(text(b / name), stripped) << name;
    }
    // Keeps the test from passing emptily: if no line had matched, two identical outputs would
    // compare equal.
    EXPECT_GT(dropped, 100u);
}

TEST_F(Trennel, FuncSelection) {
    // The entry twice (with and without 0x) is one explicit function.
    LoadedProgram demo = load_program(fixture("demo.elf"));
    char entry[16];
    std::snprintf(entry, sizeof entry, "%x", demo.elf.entry);
    // Without --report the report goes to standard output, which is where the checks below read
    // it.
    Result r = trennel({fixture("demo.elf"), "--out", (dir_ / "m.c").string(), "--func", entry, "--func",
                        std::string("0x") + entry});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"selection\": \"explicit\""), std::string::npos);
    EXPECT_NE(r.out.find("\"functions_considered\": 1,"), std::string::npos);
    EXPECT_NE(r.out.find("\"functions_emitted\": 1,"), std::string::npos);
    EXPECT_EQ(r.out.back(), '\n');
    // Has to go before the next run, which would otherwise meet an existing output file, and
    // before the check for an empty folder at the end.
    fs::remove(dir_ / "m.c");

    // An address inside a function is refused before anything is written.
    Result inside = trennel({fixture("demo.elf"), "--out", (dir_ / "m.c").string(), "--func",
                             std::to_string(0) + "x" + [&] {
                                 char b[16];
                                 std::snprintf(b, sizeof b, "%x", demo.elf.entry + 4);
                                 return std::string(b);
                             }()});
    // Status 1, not 2: the command line is well formed, and the address proves wrong only once the
    // functions are known.
    EXPECT_EQ(inside.status, 1);
    char msg[80];
    // The message shows the address as eight digits, however it was typed.
    std::snprintf(msg, sizeof msg, "trennel: --func %08x is not a discovered function\n", demo.elf.entry + 4);
    EXPECT_EQ(inside.err, msg);
    EXPECT_TRUE(files().empty());
}

// A limit of 0 instructions leaves no function to emit, yet all three parts and the IR file are
// still created, the latter with 0 bytes.
TEST_F(Trennel, LeafCountsSplitAndEmptyIr) {
    Result r = trennel({fixture("demo.elf"), "--out", (dir_ / "m.c").string(), "--split", "3", "--max-insns", "0",
                        "--ir", (dir_ / "ir.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(files(), (std::vector<std::string>{"ir.txt", "m.0.c", "m.1.c", "m.2.c"}));
    EXPECT_EQ(fs::file_size(dir_ / "ir.txt"), 0u);
    // Steps over the key and four more characters: two quotes, the colon and a blank. The key must
    // be present in the report.
    auto number = [&](const std::string& key) {
        size_t p = r.out.find("\"" + key + "\": ");
        return std::stoull(r.out.substr(p + key.size() + 4));
    };
    EXPECT_EQ(number("functions_emitted"), 0u);
    // A considered function is either emitted or rejected for one reason, so the four counts add
    // up without overlap.
    EXPECT_EQ(number("functions_considered"), number("functions_emitted") + number("rejected_not_leaf") +
                                                  number("rejected_too_large") + number("rejected_unsupported"));
    // With neither --select nor --func, every discovered function is considered.
    EXPECT_EQ(number("functions_considered"), number("functions_discovered"));
    EXPECT_NE(r.out.find("\"emitted\": []"), std::string::npos);
    EXPECT_NE(r.out.find("\"code_variants\": []"), std::string::npos);
}

TEST_F(Trennel, FailedReportWriteToStandardOutputFails) {
    // /dev/full opens normally but fails each write for lack of space. A buffered report may meet
    // that error only when it is flushed, so status 1 requires the program to notice it there too.
    Result r = trennel({fixture("demo.elf"), "--out", (dir_ / "m.c").string()}, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "trennel: write failed: standard output\n");
}

// What one trennel run took: processor time (user and system, which other
// work on the machine disturbs less than the clock), the child's peak
// resident size (VmHWM, from wait4) and the C it wrote.
struct RunCost {
    int status = -1;
    double seconds = 0;
    long peak_kib = 0;
    uint64_t c_bytes = 0;
    // Kept in memory because the output folder is deleted after the run.
    std::string report;
};

// Runs the program once and returns its cost. When fork or the wait fails, the result keeps status
// -1 and zeros.
RunCost measured_trennel(const std::string& elf, const fs::path& out) {
    fs::create_directories(out);
    const std::vector<std::string> args = {TVK_TRENNEL, elf, "--select", "all", "--out", (out / "module.c").string(),
                                           "--split", "8", "--report", (out / "recomp.json").string()};
    RunCost c;
    const pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        // execv wants pointers to non-const characters but does not change them; `args` outlives
        // the call.
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and the buffered output
        // copied from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports this child alone, while getrusage for children would add up all earlier runs.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return c;
    // User and system time added: 1.25 s and 0.5 s give 1.75.
    c.seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    c.peak_kib = usage.ru_maxrss;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".c")
            c.c_bytes += fs::file_size(e.path());
    auto b = read_bytes((out / "recomp.json").string());
    c.report.assign(b.begin(), b.end());
    // Lets the next round write to the same folder again, as existing files make the program fail.
    fs::remove_all(out);
    return c;
}

// A missing key gives 0, which the check on functions_emitted can't accept.
uint64_t report_number(const std::string& report, const std::string& key) {
    size_t at = report.find("\"" + key + "\": ");
    return at == std::string::npos ? 0 : std::stoull(report.substr(at + key.size() + 4));
}

// Functions that never return run into the next one, or end in a switch whose
// cases are the next one's entry. Each instruction is emitted once, so four
// times the functions cost about four times as much: time, memory and C, in
// every shape (the walks used to run on through every later function).
TEST_F(Trennel, FunctionsThatRunIntoEachOtherCostLinearly) {
    // Guest instructions per function: six, or ten with the switch (whose
    // two cases add their exit stubs); the IR stays near twice that.
    for (auto [shape, per_function] : {std::pair{"calls", 12}, std::pair{"chain", 12}, std::pair{"pointers", 12},
                                       std::pair{"tables", 24}}) {
        RunCost small, large;
        // The two sizes run side by side, seven times: each pair sees about
        // the same load on the shared machine, and the middle ratio counts.
        std::vector<double> ratios;
        for (int round = 0; round < 7; ++round) {
            double seconds[2] = {0, 0};
            for (auto [count, best] : {std::pair{2000, &small}, std::pair{8000, &large}}) {
                const std::string name = std::string("noreturn_") + shape + "_" + std::to_string(count);
                RunCost c = measured_trennel(fixture(name + ".elf"), dir_ / name);
                ASSERT_EQ(c.status, 0) << name;
                // The program holds two functions besides the counted ones.
                EXPECT_EQ(report_number(c.report, "functions_emitted"), static_cast<uint64_t>(count) + 2) << name;
                // For 2000 functions the limit is 24000 IR instructions, or 48000 for the tables
                // shape.
                EXPECT_LT(report_number(c.report, "ir_instructions_emitted"),
                          static_cast<uint64_t>(count) * per_function)
                    << name;
                // The comparison serves as index: 0 for the small program, 1 for the large one.
                seconds[best == &large] = c.seconds;
                // The smallest time is kept for the printed line; the ratio uses the times of one
                // and the same round.
                if (round == 0 || c.seconds < best->seconds)
                    best->seconds = c.seconds;
                best->peak_kib = std::max(best->peak_kib, c.peak_kib);
                best->c_bytes = c.c_bytes;
            }
            ratios.push_back(seconds[1] / std::max(seconds[0], 1e-6));
        }
        std::sort(ratios.begin(), ratios.end());
        // Index 3 of seven sorted values, the median, so a few disturbed rounds don't decide the
        // result.
        const double ratio = ratios[ratios.size() / 2];
        std::printf("%s: 2000 functions %.3f s %ld KiB %llu bytes of C; 8000 functions %.3f s %ld KiB %llu bytes; "
                    "time ratio %.2f\n",
                    shape, small.seconds, small.peak_kib, static_cast<unsigned long long>(small.c_bytes),
                    large.seconds, large.peak_kib, static_cast<unsigned long long>(large.c_bytes), ratio);
        // Linear growth gives about 4 and quadratic growth about 16, so 5 leaves room for noise
        // and still tells them apart.
        EXPECT_LE(ratio, 5.0) << shape;
        EXPECT_LE(large.peak_kib, 5 * small.peak_kib) << shape;
        EXPECT_LE(large.c_bytes, 5 * small.c_bytes) << shape;
        // A lower bound as well: output that hardly grew would mean that functions had been lost.
        EXPECT_GE(large.c_bytes, 3 * small.c_bytes) << shape;
    }
}

TEST(MemoryImage, SegmentWithoutFileBytes) {
    LoadedProgram p = load_program(fixture("two_segments.elf"));
    auto image = build_memory_image(p);
    std::vector<ProgramSegment> loads;
    // Only loadable segments get a record in the image; other program headers are left out of the
    // expected size.
    for (const auto& s : p.elf.segments)
        if (s.type == kPtLoad)
            loads.push_back(s);
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_EQ(loads[1].filesz, 0u);
    // The header, one record with its file bytes, and one record with none. With 10 file bytes
    // that is 12 + 22 + 12 = 46, and the last record starts at 34.
    EXPECT_EQ(image.size(), 12 + (12 + loads[0].filesz) + 12);
    size_t last = image.size() - 12;
    EXPECT_EQ(get_u32(image, last), loads[1].vaddr);
    // The empty segment still needs its record, which carries the 256 bytes it takes in memory.
    EXPECT_EQ(get_u32(image, last + 4), 0x100u);
    EXPECT_EQ(get_u32(image, last + 8), 0u);
    EXPECT_NE(loads[0].filesz % 4, 0u);  // all file bytes are kept, not rounded to words
}

} // namespace
