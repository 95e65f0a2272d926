#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using tvk_test::fixture;
using tvk_test::run;

namespace {

class Vu1Run : public tvk_test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        cc = tvk_test::tool("TVK_CC", "cc");
    }

    std::string in_dir(const std::string& name) const { return (dir_ / name).string(); }
    // The launcher's flags for the game library's C files.
    std::string compile_flags() const { return "-std=c11 -O2 -w -ffp-contract=off -fPIC -I" + std::string(TVK_SOURCE_DIR); }

    std::string cc;
};

TEST_F(Vu1Run, SplitModuleRunsTheFixturePrograms) {
    run(std::string(TVK_QUORREL) + " " + fixture("vu1_program.elf") + " --split 3 --out " + in_dir("vu1.c") +
        " --report " + in_dir("r.json"));
    // The stand-in host is held to the warnings; the generated text is compiled as the launcher does.
    run(cc + " -std=c11 -Wall -Wextra -Werror -pedantic -I" + std::string(TVK_SOURCE_DIR) + " -c " + TVK_SOURCE_DIR +
        "/vu1_recompiler/tests/vu1_run_harness.c -o " + in_dir("harness.o"));
    std::string objects = in_dir("harness.o");
    for (int j = 0; j < 3; ++j) {
        const std::string part = in_dir("vu1." + std::to_string(j));
        run(cc + " " + compile_flags() + " -c " + part + ".c -o " + part + ".o");
        objects += " " + part + ".o";
    }
    run(cc + " " + objects + " -o " + in_dir("harness"));
    // Its exit status counts the failed checks, which it prints.
    EXPECT_EQ(run(in_dir("harness") + " || true"), "ok\n");
}

TEST_F(Vu1Run, OnePartAndEmptyModulesCompileAndLink) {
    run(std::string(TVK_QUORREL) + " " + fixture("vu1_program.elf") + " --out " + in_dir("one.c") + " --report " +
        in_dir("one.json"));
    run(std::string(TVK_QUORREL) + " " + fixture("demo.elf") + " --out " + in_dir("none.c") + " --report " +
        in_dir("none.json"));
    for (const char* name : {"one", "none"})
        run(cc + " " + compile_flags() + " -shared -o " + in_dir(std::string(name) + ".so") + " " +
            in_dir(std::string(name) + ".c"));
    // The host includes both runtime headers in one translation unit.
    const std::string both = in_dir("both.c");
    std::string text = "#include \"runtime/ps2_runtime.h\"\n#include \"runtime/ps2_vu1.h\"\nint main(void) { return 0; }\n";
    tvk_test::write_bytes(both, std::vector<uint8_t>(text.begin(), text.end()));
    run(cc + " -std=c11 -Wall -Wextra -Werror -pedantic -fsyntax-only -I" + std::string(TVK_SOURCE_DIR) + " " + both);
    // Only the two tables are exported.
    const std::string symbols = run("nm -D --defined-only " + in_dir("one.so") + " | awk '{print $3}' | sort");
    EXPECT_EQ(symbols, "ps2_vu1_image_count\nps2_vu1_images\n");
}

} // namespace
