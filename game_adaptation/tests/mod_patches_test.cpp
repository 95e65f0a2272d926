// Memory patches as the vblank hook applies them, over 32 MiB of guest RAM.
#include "game_adaptation/ps2_mods.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds small mods from JSON patch lists, runs the patch step over a byte vector that plays the
// guest RAM, and checks both the bytes written and the returned count. Mods parses one list per
// mod in the order given, so the first list becomes mods[0]. What a once patch has already done is
// kept in its Ps2Mod between calls, so the order of the apply() calls within a test matters.
constexpr uint32_t kRam = 32u << 20;

struct Mods {
    std::vector<Ps2Mod> mods;
    explicit Mods(std::initializer_list<std::string> patch_lists) : mods(patch_lists.size()) {
        size_t i = 0;
        for (const std::string& patches : patch_lists) {
            // The list is pasted between the brackets as it stands, so it must be JSON objects
            // parted by commas; the ids become m0, m1 and so on.
            std::string json = R"({"format": 1, "id": "m)" + std::to_string(i) + R"(", "name": "M", "patches": [)" +
                               patches + "]}";
            char err[300];
            EXPECT_EQ(ps2_mod_parse(&mods[i], json.data(), json.size(), err, sizeof err), 1) << err;
            mods[i].enabled = 1;
            ++i;
        }
    }
    ~Mods() {
        for (auto& m : mods)
            ps2_mod_free(&m);
    }
    unsigned apply(std::vector<uint8_t>& ram) {
        return ps2_mods_patch(mods.data(), static_cast<unsigned>(mods.size()), ram.data(),
                              static_cast<uint32_t>(ram.size()));
    }
};

uint32_t word(const std::vector<uint8_t>& ram, uint32_t at) {
    uint32_t v;
    std::memcpy(&v, &ram[at], 4);
    return v;
}

TEST(ModPatches, HigherPriorityModWinsTheSameWord) {
    std::vector<uint8_t> ram(kRam);
    // Both addresses name the word at 0x200000, as the top bit of 0x80200000 is dropped. Both
    // patches are counted, yet 1111 is what stays.
    Mods m({R"({"address": "0x00200000", "value": 1111})", R"({"address": "0x80200000", "value": 2222})"});
    EXPECT_EQ(m.apply(ram), 2u);
    EXPECT_EQ(word(ram, 0x200000), 1111u); // mods[0] is the highest priority
}

TEST(ModPatches, AlwaysPatchesHoldAgainstTheGame) {
    std::vector<uint8_t> ram(kRam, 0xEE);
    Mods m({R"({"type": "u8", "address": 16, "value": 1}, {"type": "u16", "address": 18, "value": "0xBEEF"},
               {"type": "f32", "address": 20, "value": 1.0})"});
    EXPECT_EQ(m.apply(ram), 3u);
    // Little-endian bytes from 16: the u8, an untouched 0xEE at 17, 0xBEEF as EF BE, then 1.0f
    // (0x3F800000) as 00 00 80 3F. The last 0xEE shows that nothing went past 23.
    const uint8_t want[] = {0x01, 0xEE, 0xEF, 0xBE, 0x00, 0x00, 0x80, 0x3F, 0xEE};
    EXPECT_EQ(std::memcmp(&ram[16], want, sizeof want), 0);
    ram[16] = 9; // the game's own write
    EXPECT_EQ(m.apply(ram), 3u);
    EXPECT_EQ(ram[16], 1);
}

TEST(ModPatches, OnceWaitsForItsConditionThenNeverAgain) {
    std::vector<uint8_t> ram(kRam);
    Mods m({R"({"address": 64, "value": 7, "when": "once", "if": {"type": "u16", "address": 100, "equals": 513}})"});
    EXPECT_EQ(m.apply(ram), 0u);
    EXPECT_EQ(m.apply(ram), 0u);
    ram[100] = 1;
    ram[101] = 2; // 0x0201 = 513
    EXPECT_EQ(m.apply(ram), 1u);
    EXPECT_EQ(word(ram, 64), 7u);
    ram[64] = 0;
    EXPECT_EQ(m.apply(ram), 0u);
    EXPECT_EQ(ram[64], 0);
    ps2_mod_rearm(&m.mods[0]);
    EXPECT_EQ(m.apply(ram), 1u);
    EXPECT_EQ(ram[64], 7);
}

TEST(ModPatches, FloatConditionComparesBits) {
    std::vector<uint8_t> ram(kRam);
    Mods m({R"({"address": 0, "value": 5, "if": {"type": "f32", "address": 8, "equals": -0.0}})"});
    EXPECT_EQ(m.apply(ram), 0u); // +0.0 in RAM is not -0.0
    // Byte 11 is the top byte of the float at 8, so 0x80 there sets the sign bit and gives
    // 0x80000000, which is -0.0.
    ram[11] = 0x80;
    EXPECT_EQ(m.apply(ram), 1u);
}

TEST(ModPatches, AddressesOutsideRamAreSkippedEveryTime) {
    std::vector<uint8_t> ram(kRam);
    // Patches run in list order within one call: the u16 and the u8 leave 02 03 at the end of RAM,
    // so the last condition reads 0x0302 = 770 and holds. The fifth patch is skipped because its
    // condition, not its target, lies outside.
    Mods m({R"({"address": "0x1FFFFFC", "value": "0xCAFEF00D"}, {"address": "0x2000000", "value": 1},
               {"type": "u16", "address": "0x1FFFFFE", "value": 2}, {"type": "u8", "address": "0x1FFFFFF", "value": 3},
               {"address": 0, "value": 4, "if": {"address": "0x2000000", "equals": 0}},
               {"address": 4, "value": 5, "if": {"type": "u16", "address": "0x1FFFFFE", "equals": 770}})"});
    EXPECT_EQ(m.apply(ram), 4u);
    EXPECT_EQ(word(ram, 0x1FFFFFC), 0x0302F00Du); // then overwritten by the u16 and u8 patches
    EXPECT_EQ(word(ram, 0), 0u);
    EXPECT_EQ(word(ram, 4), 5u);
    EXPECT_EQ(m.apply(ram), 4u);
    // A RAM smaller than the patch itself.
    std::vector<uint8_t> tiny(2);
    EXPECT_EQ(m.apply(tiny), 0u);
    // The runner names them once at start: the second and the fifth.
    uint32_t first = 99;
    EXPECT_EQ(ps2_mod_patches_outside(&m.mods[0], kRam, &first), 2u);
    EXPECT_EQ(first, 1u);
    // With 2 bytes of RAM not even the word at 0 fits, so all six count and the first index, from
    // zero, is 0.
    EXPECT_EQ(ps2_mod_patches_outside(&m.mods[0], 2, &first), 6u);
    EXPECT_EQ(first, 0u);
}

TEST(ModPatches, SwitchedOffModIsNeverWritten) {
    std::vector<uint8_t> ram(kRam);
    Mods m({R"({"address": 32, "value": 1, "when": "once"})", R"({"address": 36, "value": 2, "when": "once"})"});
    m.mods[1].enabled = 0;
    EXPECT_EQ(m.apply(ram), 1u);
    EXPECT_EQ(word(ram, 36), 0u);
    EXPECT_EQ(m.mods[0].patches[0].done, 1);
    EXPECT_EQ(m.mods[1].patches[0].done, 0);
    // Its once patch was not used up while the mod was off, so it still runs now.
    m.mods[1].enabled = 1;
    EXPECT_EQ(m.apply(ram), 1u); // only the newly switched-on one
    EXPECT_EQ(word(ram, 36), 2u);
    EXPECT_EQ(ps2_mods_patch(nullptr, 3, ram.data(), kRam), 0u);
}

} // namespace
