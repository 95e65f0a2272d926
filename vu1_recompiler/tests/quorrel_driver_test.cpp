/*
 * Tests the built quorrel program from outside: each test runs it through the shell in its own
 * folder and compares exit status, both output streams and the files left behind. Inputs are small
 * code files written on the spot, or prepared ELF and disc fixtures. Output files must not exist
 * before a run, so tests that run the program repeatedly either choose new names or remove the
 * earlier results.
 */
#include "vu1_recompiler/quorrel_driver.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tvk_test::fixture;

namespace {

// status is the exit code, or -1 when the command did not exit normally, for instance because a
// signal ended it.
struct Result {
    int status;
    std::string out, err;
};

// Inside single quotes the shell leaves everything alone but the quote itself, which has to close
// the string, appear escaped and open it again: a'b becomes 'a'\''b'. An empty argument becomes ''
// and so still reaches the program.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file that cannot be opened gives an empty string, so a comparison with "" does not prove that
// the file exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own empty folder to run in.
class Quorrel : public tvk_test::TempDirTest {
protected:

    // The cd comes first, so relative paths in args, and in the messages about them, are relative
    // to the test's folder. out.txt and err.txt are used for the streams, so a test must not give
    // those names to its own files.
    Result run(const std::vector<std::string>& args) const {
        std::string cmd = "cd " + quoted(dir_.string()) + " && " + quoted(TVK_QUORREL);
        for (const std::string& a : args)
            cmd += " " + quoted(a);
        cmd += " >out.txt 2>err.txt";
        int rc = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code, hence the macros. The members are
        // initialised in order, and both files are read before they are removed below.
        Result r{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir_ / "out.txt"), slurp(dir_ / "err.txt")};
        // Removed so that files() lists only what the test and quorrel wrote.
        fs::remove(dir_ / "out.txt");
        fs::remove(dir_ / "err.txt");
        return r;
    }
    // Bytes after the last whole group of 8 keep the fill value: a size of 12 gives one
    // instruction and 4 fill bytes.
    void write(const std::string& name, size_t size, uint8_t fill = 0) const {
        std::vector<uint8_t> bytes(size, fill);
        // "nop | waitq" where the size allows whole instructions
        for (size_t at = 0; at + 8 <= size; at += 8) {
            const uint8_t insn[8] = {0xBF, 0x03, 0x00, 0x80, 0xFF, 0x02, 0x00, 0x00};
            std::copy(insn, insn + 8, bytes.begin() + at);
        }
        tvk_test::write_bytes((dir_ / name).string(), bytes);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

};

// A separate copy of the text in the driver: a change to the usage message has to be made in both
// places, or the comparison fails.
const char kUsage[] =
    "usage: quorrel <image.iso|program.elf> --out vu1.c [--report out.json] [--list out.txt] [--split N]\n"
    "       quorrel --raw <name>:<micro-address>:<code.bin>... --out vu1.c [...]\n";

// Covers both ways to status 2: arguments that parse_quorrel_args refuses, and --raw values that
// are found malformed only once the run has begun.
TEST_F(Quorrel, RefusedCommandLines) {
    write("a.bin", 64);
    // In the case with "b:8" the first image has already been read when the second value is
    // refused. There is still no vu1.c, because writing starts only after the last image is in.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--out", "vu1.c"},
        {"game.iso", "--raw", "a:0:a.bin", "--out", "vu1.c"},
        {"--raw", "a:0:a.bin", "--out"},
        {"--raw", "a:0:a.bin", "--out", "vu1.c", ""},
        {"--raw", "a:0:a.bin", "--out", "vu1.c", "-x"},
        {"one.elf", "two.elf", "--out", "vu1.c"},
        {"--raw", "a", "--out", "vu1.c"},
        {"--raw", "a:", "--out", "vu1.c"},
        {"--raw", "a:0", "--out", "vu1.c"},
        {"--raw", "", "--out", "vu1.c"},
        {"--raw", "a:0:a.bin", "--raw", "b:8", "--out", "vu1.c"},
        {"--raw", "a:0:a.bin", "--out", "vu1.c", "--split", "65"},
        {"--raw", "a:0:a.bin", "--out", "vu1.c", "--split", "3000000"},
        {"--raw", "a:0:a.bin", "--out", "vu1.c", "--split", "-1"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args)
            shown += "[" + a + "] ";
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.err, kUsage) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // The input is the only file left, so a refused command line created nothing.
        EXPECT_EQ(files(), std::vector<std::string>{"a.bin"}) << shown;
    }
}

// 64 bytes are 8 instruction pairs. The report counts each pair as one instruction but names both
// halves, so the mnemonic counts add up to 16.
TEST_F(Quorrel, RawImageToStandardOutputReport) {
    write("code.bin", 64);
    // Without --report the report goes to standard output, where r.out picks it up.
    Result r = run({"--raw", "prog:0x100:code.bin", "--out", "vu1.c", "--list", "l.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "{\n"
              "  \"source\": \"raw\",\n"
              "  \"images\": 1,\n"
              "  \"instructions\": 8,\n"
              "  \"rejected_instructions\": 0,\n"
              "  \"estimated_stall_cycles\": 0,\n"
              "  \"rejected\": {},\n"
              "  \"rejected_sites\": [],\n"
              "  \"mnemonics\": {\n"
              "    \"nop\": 8,\n"
              "    \"waitq\": 8\n"
              "  }\n"
              "}\n");
    const std::string c = slurp(dir_ / "vu1.c");
    EXPECT_NE(c.find("static void prog(Ps2Vu* v, uint32_t pc) {"), std::string::npos);
    // The table row holds the micro address, the size in bytes, the code array, the function and
    // the name.
    EXPECT_NE(c.find("    {0x100u, 64u, prog_code, prog, \"prog\"},\n"), std::string::npos);
    const std::string l = slurp(dir_ / "l.txt");
    // 34 characters reach just past the second address, which shows that addresses advance by 8
    // for each pair.
    EXPECT_EQ(l.substr(0, 34), "== prog\n00100: nop | waitq\n00108: ");
}

// Tries sizes and addresses on both sides of each limit, then the parts of a --raw value: number
// base, colons in the path, name and order.
TEST_F(Quorrel, RawImageChecks) {
    write("code.bin", 64);
    write("odd.bin", 12);
    write("empty.bin", 0);
    write("big.bin", 0x4001);
    write("full.bin", 0x4000);
    // An empty err means that the message is not compared, only the status.
    struct Case {
        std::string raw_arg;
        int status;
        std::string err;
    };
    // code.bin is 0x40 bytes, so from 0x3FC0 it ends exactly at 0x4000 and fits, while from 0x3FC8
    // it ends at 0x4008. big.bin has a message of its own because its size is refused before it is
    // read.
    const Case cases[] = {
        {"prog:0x3FC8:code.bin", 1, "quorrel: raw image prog: size or address not valid\n"},
        {"prog:4:code.bin", 1, "quorrel: raw image prog: size or address not valid\n"},
        {"prog:0:odd.bin", 1, "quorrel: raw image prog: size or address not valid\n"},
        {"prog:0:empty.bin", 1, "quorrel: raw image prog: size or address not valid\n"},
        {"prog:0:big.bin", 1, "quorrel: raw image prog: larger than micro memory\n"},
        {"prog:8:full.bin", 1, "quorrel: raw image prog: size or address not valid\n"},
        {"prog:0x3FC0:code.bin", 0, ""},
        {"prog:0:full.bin", 0, ""},
        {"prog:010:code.bin", 0, ""},  // octal 8
        {"prog:0:a:b.bin", 1, ""},     // the path is everything after the second colon
    };
    for (const Case& c : cases) {
        // A vu1.c left by an accepted case would make the next run fail for the wrong reason.
        fs::remove(dir_ / "vu1.c");
        Result r = run({"--raw", c.raw_arg, "--out", "vu1.c", "--report", "r.json"});
        fs::remove(dir_ / "r.json");
        EXPECT_EQ(r.status, c.status) << c.raw_arg << ": " << r.err;
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err) << c.raw_arg;
        }
    }
    // The table above checks only that 010 is accepted; this run shows that it was read as 8.
    Result r = run({"--raw", "prog:010:code.bin", "--out", "octal.c", "--report", "r.json"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(slurp(dir_ / "octal.c").find("{0x8u, 64u, prog_code"), std::string::npos);
    fs::remove(dir_ / "r.json");
    // No such file exists, and the message has to name it with its colon, which shows that the
    // path was not cut there.
    r = run({"--raw", "prog:0:a:b.bin", "--out", "colon.c"});
    EXPECT_NE(r.err.find("a:b.bin"), std::string::npos) << r.err;
    // The name becomes a C function's name and is written into the C text.
    for (const char* raw_arg : {":0:code.bin", "9lives:0:code.bin", "x(){}y:0:code.bin", "a\"b:0:code.bin"}) {
        // One output name serves the whole loop, since none of these runs gets as far as creating
        // it.
        r = run({"--raw", raw_arg, "--out", "name.c"});
        EXPECT_EQ(r.status, 1) << raw_arg;
        EXPECT_EQ(r.err.rfind("quorrel: raw image name is not a C identifier: ", 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "name.c"));
    }
    // Raw images are taken one after the other: a missing file ends the run
    // before a malformed later value is looked at.
    r = run({"--raw", "a:0:missing.bin", "--raw", "b:8", "--out", "missing.c"});
    // Status 1 and not 2: reading missing.bin throws before "b:8" is split.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("quorrel: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("missing.bin"), std::string::npos) << r.err;
    // Raw images keep their command-line order.
    r = run({"--raw", "second:0x80:code.bin", "--raw", "first:0:code.bin", "--out", "order.c", "--list", "order.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string l = slurp(dir_ / "order.txt");
    EXPECT_LT(l.find("== second"), l.find("== first"));
}

// Raw names become file-scope names of the generated C: names that would clash
// with each other, with the exported tables or with what the runtime header
// declares are refused; the others give C that the compiler accepts.
TEST_F(Quorrel, RawNamesThatTheGeneratedCannotCarry) {
    write("code.bin", 64);
    // In each row the last name is the one refused; a name before it is acceptable by itself and
    // only sets up the clash. "a" and "a_code" appear in both orders because the check compares
    // each new name with those already taken.
    const std::vector<std::vector<std::string>> refused = {
        {"a", "a"},
        {"a", "a_code"},
        {"a_code", "a"},
        {"ps2_vu1_images"},
        {"ps2_vu1_image_count"},
        {"ps2_vu_stop"},
        {"Ps2Vu"},
        {"PS2_EXPORT"},
        {"int"},
        {"_Bool"},
        {"_x"},
        {"memcpy"},
        {"strlen"},
        {"size_t"},
        {"uint32_t"},
        {"NULL"},
        {"UINT32_MAX"},
        {"INT64_C"},
        {"offsetof"},
    };
    for (const auto& names : refused) {
        std::vector<std::string> args;
        std::string shown;
        for (size_t k = 0; k < names.size(); ++k) {
            args.push_back("--raw");
            // Images are 0x100 apart and 64 bytes long, so they do not overlap and the name is the
            // only reason to refuse.
            args.push_back(names[k] + ":" + std::to_string(0x100 * k) + ":code.bin");
            shown += names[k] + " ";
        }
        for (const char* split : {"1", "2"}) {
            std::vector<std::string> a = args;
            a.insert(a.end(), {"--out", "names.c", "--split", split, "--report", "r.json"});
            Result r = run(a);
            EXPECT_EQ(r.status, 1) << shown;
            EXPECT_EQ(r.err.rfind("quorrel: raw image " + names.back() + ": ", 0), 0u) << shown << r.err;
            // Names are checked before anything is emitted, so neither part count leaves a file.
            EXPECT_EQ(files(), std::vector<std::string>{"code.bin"}) << shown;
        }
    }

    const std::string cc = tvk_test::tool("CC", "cc");
    // Near misses of the rules: no _t at the very end, nothing after "str", other capitals than
    // UINT, no macro ending after INT. "v" and "pc" are also the parameter names of the generated
    // functions, which the C has to cope with.
    const std::vector<std::string> accepted = {"mesh", "int8", "mesh_t1", "str", "Uint32", "INTRO", "code", "v", "pc"};
    std::vector<std::string> args;
    for (size_t k = 0; k < accepted.size(); ++k)
        args.insert(args.end(), {"--raw", accepted[k] + ":" + std::to_string(0x100 * k) + ":code.bin"});
    for (const char* split : {"1", "2"}) {
        // Both part counts produce a vu1.0.c, so each gets its own folder.
        fs::create_directories(dir_ / split);
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--out", std::string(split) + "/vu1.c", "--split", split, "--report", "r.json"});
        Result r = run(a);
        ASSERT_EQ(r.status, 0) << r.err;
        fs::remove(dir_ / "r.json");
        // Each part is compiled by itself, so it must declare whatever it uses from the others.
        // The -Werror option turns a call to an undeclared function into an error, where a
        // compiler might only warn.
        for (const auto& e : fs::directory_iterator(dir_ / split))
            tvk_test::run(cc + " -std=c11 -fsyntax-only -Werror=implicit-function-declaration -I" +
                          quoted(TVK_SOURCE_DIR) + " " + quoted(e.path().string()));
    }
}

// Reads the addresses of the fixture's labels with the outside nm.
std::map<std::string, std::string> labels(const std::string& elf) {
    std::istringstream in(tvk_test::run(tvk_test::tool("TVK_NM", "mipsel-linux-gnu-nm") + " " + elf));
    std::map<std::string, std::string> out;
    std::string addr, kind, name;
    // Takes three words a row: address, kind, name. A symbol without an address would have only
    // two and shift everything after it, so the fixture must have none.
    while (in >> addr >> kind >> name)
        out[name] = addr;
    return out;
}

// The stored listing names images by label, and the addresses are filled in from the ELF file
// itself, so it stays valid when the fixture is linked at other addresses.
std::string expected_listing() {
    std::string text = slurp(fixture("vu1_program.listing.txt"));
    auto at = labels(fixture("vu1_program.elf"));
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // With label foo at 00100200, "== @foo" becomes "== vu1_00100200". A label that nm did not
        // list makes at() throw instead of giving a wrong heading.
        if (line.rfind("== @", 0) == 0)
            line = "== vu1_" + at.at(line.substr(4));
        out += line + "\n";
    }
    return out;
}

TEST_F(Quorrel, ExecutableImagesListingAndSplit) {
    Result r = run({fixture("vu1_program.elf"), "--out", "out/vu1.c", "--split", "3", "--list", "list.txt",
                    "--report", "report.json"});
    EXPECT_EQ(r.status, 1);  // the folder "out" does not exist
    fs::create_directories(dir_ / "out");
    // Every output must be a new file, so a listing left by the failed run would stop the next
    // one.
    fs::remove(dir_ / "list.txt");
    r = run({fixture("vu1_program.elf"), "--out", "out/vu1.c", "--split", "3", "--list", "list.txt", "--report",
             "report.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(slurp(dir_ / "list.txt"), expected_listing());
    for (const char* part : {"out/vu1.0.c", "out/vu1.1.c", "out/vu1.2.c"})
        EXPECT_TRUE(fs::exists(dir_ / part)) << part;
    // With a part count, the name given to --out is only a pattern for the numbered files.
    EXPECT_FALSE(fs::exists(dir_ / "out/vu1.c"));
    const std::string report = slurp(dir_ / "report.json");
    // The source is the bare file name, although the program was given with its folder.
    EXPECT_EQ(report.rfind("{\n  \"source\": \"vu1_program.elf\",\n  \"images\": 9,\n", 0), 0u) << report;
    EXPECT_NE(report.find("\"rejected\": {\n    \"EFU: esin\": 1,\n"), std::string::npos) << report;

    // A second run into the same files fails and leaves them as they were.
    const std::string before = slurp(dir_ / "out/vu1.0.c");
    // The first part already exists, so the run stops there and its message names that file.
    r = run({fixture("vu1_program.elf"), "--out", "out/vu1.c", "--split", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorrel: cannot create file (already exists or not writable): out/vu1.0.c\n");
    EXPECT_EQ(slurp(dir_ / "out/vu1.0.c"), before);

    // No number, or 0: one file.
    for (const char* split : {"x", "0"}) {
        // A separate output name for each value, as the second run could not overwrite the first
        // one's file.
        const std::string out = std::string("one_") + split + ".c";
        r = run({fixture("vu1_program.elf"), "--out", out, "--split", split, "--report", out + ".json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::exists(dir_ / out));
    }
}

TEST_F(Quorrel, DiscImageAndProgramWithoutMicrocode) {
    Result r = run({fixture("vu1_program.iso"), "--out", "disc.c", "--list", "disc.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The disc image has to give the same listing as the bare executable, image names included.
    EXPECT_EQ(slurp(dir_ / "disc.txt"), expected_listing());
    EXPECT_NE(r.out.find("\"images\": 9,"), std::string::npos);

    // A program without VU1 code is no error: the run succeeds with zero counts and an empty
    // listing.
    r = run({fixture("corpus_control_O2.elf"), "--out", "none.c", "--list", "none.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\n  \"source\": \"corpus_control_O2.elf\",\n  \"images\": 0,\n  \"instructions\": 0,\n"
              "  \"rejected_instructions\": 0,\n  \"estimated_stall_cycles\": 0,\n  \"rejected\": {},\n"
              "  \"rejected_sites\": [],\n  \"mnemonics\": {}\n}\n");
    EXPECT_EQ(slurp(dir_ / "none.txt"), "");
    // A C array needs at least one element, so the table keeps a row of zeros and the count of 0
    // says that it holds no image.
    EXPECT_NE(slurp(dir_ / "none.c").find("    {0, 0, 0, 0, 0},\n};\nPS2_EXPORT const size_t ps2_vu1_image_count = 0;\n"),
              std::string::npos);

    r = run({"missing.elf", "--out", "m.c"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("quorrel: ", 0), 0u);
    // Loading fails before any output is created.
    EXPECT_FALSE(fs::exists(dir_ / "m.c"));
}

TEST_F(Quorrel, SegmentOutsideTheFile) {
    std::vector<uint8_t> elf = tvk_test::read_bytes(fixture("vu1_program.elf"));
    // Second program header's file size: past the end of the file.
    const uint32_t phoff = tvk_test::get_u32(elf, 28);
    // A program header is 32 bytes with the file size at byte 16, so the second one's field is at
    // phoff + 48. A size equal to the whole file fits only from offset 0; a segment that starts
    // later runs past the end.
    tvk_test::put_u32(elf, phoff + 32 + 16, uint32_t(elf.size()));
    tvk_test::write_bytes((dir_ / "cut.elf").string(), elf);
    Result r = run({"cut.elf", "--out", "cut.c"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quorrel: "), std::string::npos) << r.err;
}

} // namespace
