// The hold decision as a table, and the final picture byte for byte.
#include "runner/run/run_end_steps.h"

#include "runtime/ps2_gs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(RunEnd, HoldsTheLastPictureUnlessClosedExitOrHoldZero) {
    // A null hold is the unset variable and holds, as the empty string does. The rows agree with a
    // test of the first character alone: "0x" lets go like "0", while "no" holds.
    struct Case {
        int closed, menu_quit;
        const char* hold;
        bool holds;
    } cases[] = {
        {0, 0, nullptr, true}, {0, 0, "", true},    {0, 0, "1", true},  {0, 0, "0", false},
        {0, 0, "0x", false},   {1, 0, nullptr, false}, {0, 1, nullptr, false}, {0, 0, "no", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run_end_holds(c.closed, c.menu_quit, c.hold), c.holds)
            << c.closed << c.menu_quit << (c.hold ? c.hold : "(unset)");
}

TEST(RunEnd, FinalPictureIsTheDisplayedPictureAsPpm) {
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS, 0);
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/tvk_final_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string path = dir + "/last.ppm";

    // Display off: nothing to write.
    EXPECT_FALSE(write_final_picture(&gs, path.c_str()));
    EXPECT_FALSE(write_final_picture(nullptr, path.c_str()));

    // Noise, wrapping at 32 bits, so that a misplaced pixel or swapped channel changes the bytes.
    uint32_t seed = 9;
    for (uint32_t& v : mem)
        v = seed = seed * 1664525u + 1013904223u;
    // PMODE 2 enables read circuit 2 alone, so DISPFB2 and DISPLAY2 below describe the picture.
    ps2_gs_priv_write(&gs, 0x00, 2);
    ps2_gs_priv_write(&gs, 0x90, 0 | 1u << 9);
    // MAGH 3 divides the width by 4: (31 + 1) / 4 = 8 pixels, by 5 + 1 = 6 lines, the 48 pixels
    // rgba holds.
    ps2_gs_priv_write(&gs, 0xA0, uint64_t{3} << 23 | uint64_t{31} << 32 | uint64_t{5} << 44);
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> rgba(48 * 4);
    ASSERT_EQ(ps2_gs_display(&gs, rgba.data(), 48, &w, &h), 1);
    std::string want = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    // PPM has no alpha, so each pixel's fourth byte is dropped.
    for (size_t i = 0; i < size_t{w} * h; ++i)
        want.append(reinterpret_cast<const char*>(&rgba[i * 4]), 3);

    ASSERT_TRUE(write_final_picture(&gs, path.c_str()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), want);
    EXPECT_FALSE(write_final_picture(&gs, (dir + "/none/last.ppm").c_str()));
    // rmdir takes only an empty folder, so the file goes first.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

} // namespace
