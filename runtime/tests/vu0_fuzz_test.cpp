// Seeded random VU0 macro instructions in a guest program, recompiled by
// trennel into a game library, against an independent model of the same
// instructions (runtime/tests/fixtures/vu0_fuzz.py writes both the program
// and the results it expects). TVK_VU0_FUZZ_DIR names another build of it
// (a folder holding vu0_fuzz.s, image.bin, expected.bin and the library
// beside it as FOLDER.so), for runs over many seeds by hand.
#include "runtime/tests/guest_env.h"
#include "tests/support/test_support.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;
using tvk_test::le32;
using tvk_test::load_image;

namespace {

// The seed of each case, from the program's "# seed N: ..." comments.
std::vector<std::string> case_lines(const std::string& path) {
    std::vector<std::string> out;
    const std::vector<uint8_t> text = tvk_test::read_bytes(path);
    std::string line;
    for (uint8_t c : text) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        if (line.rfind("# seed ", 0) == 0)
            out.push_back(line.substr(2));
        line.clear();
    }
    return out;
}

TEST(Vu0Fuzz, RecompiledMacroInstructionsMatchTheModel) {
    const char* env = std::getenv("TVK_VU0_FUZZ_DIR");
    const std::string dir = env && *env ? env : tvk_test::fixture("rt_vu0_fuzz");
    void* lib = dlopen((dir + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(lib) << dlerror();
    auto* funcs = static_cast<const Ps2FuncEntry*>(dlsym(lib, "ps2_module_functions"));
    auto* count = static_cast<const uint64_t*>(dlsym(lib, "ps2_module_function_count"));
    ASSERT_TRUE(funcs && count);

    GuestEnv g;
    ASSERT_TRUE(load_image(g, tvk_test::read_bytes(dir + "/image.bin")));
    g.c.funcs = funcs;
    g.c.func_count = *count;
    Fault f = catch_fault([&] { ps2_call(&g.c, 0x00100000, 0); });
    ASSERT_TRUE(f.raised);
    ASSERT_EQ(f.kind, (uint32_t)PS2_FAULT_BREAK) << "pc " << std::hex << f.pc;

    const std::vector<uint8_t> want = tvk_test::read_bytes(dir + "/expected.bin");
    const std::vector<std::string> cases = case_lines(dir + "/vu0_fuzz.s");
    ASSERT_EQ(want.size(), cases.size() * 160);
    static const char* const kRows[10] = {"stored 1", "stored 2", "stored 3", "stored 4", "stored 5",
                                                 "stored 6", "stored 7", "stored 8", "acc", "q"};
    size_t bad = 0;
    for (size_t k = 0; k < cases.size(); ++k) {
        std::string diff;
        for (unsigned row = 0; row < 10; ++row)
            for (unsigned lane = 0; lane < 4; ++lane) {
                const size_t at = 160 * k + 16 * row + 4 * lane;
                const uint32_t got = g.get32(0x1000000 + uint32_t(at)), exp = le32(want, at);
                if (got != exp) {
                    char line[96];
                    std::snprintf(line, sizeof line, "  %s.%c: got 0x%08x, want 0x%08x\n", kRows[row], "xyzw"[lane],
                                  got, exp);
                    diff += line;
                }
            }
        if (!diff.empty() && ++bad <= 10)
            ADD_FAILURE() << cases[k] << "\n" << diff;
    }
    EXPECT_EQ(bad, 0u) << "of " << cases.size() << " cases";
    dlclose(lib);
}

} // namespace
