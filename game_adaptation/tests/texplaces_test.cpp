// The "#AMT" reader and naming of place-named pack files, over archives and
// an ISO image made by make_texplaces_fixtures.py.
#include "fileformats/ps2_disc.h"
#include "game_adaptation/tvk_texplaces.h"
#include "texture_replacement/ps2_texpack.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tvk_test;

std::string dir() { return fixture("texplaces"); }

std::vector<uint8_t> amt0() { return read_bytes(dir() + "/amt0.bin"); }

// A failed lookup is recorded with its index, and the test goes on, because EXPECT does not stop
// the caller.
TvkAmtTexture texture(const std::vector<uint8_t>& a, unsigned i) {
    TvkAmtTexture t{};
    EXPECT_EQ(tvk_amt_texture(a.data(), a.size(), i, &t), 1) << i;
    return t;
}

// The buffer takes four bytes per texel. A ps2_alpha of 1 keeps the stored alpha, which the
// comparisons with palette bytes and pack names need; 0 widens it to the full 255 range.
std::vector<uint8_t> decode(const std::vector<uint8_t>& a, const TvkAmtTexture& t, int ps2_alpha) {
    std::vector<uint8_t> rgba(size_t(t.width) * t.height * 4);
    EXPECT_EQ(tvk_amt_decode(a.data(), a.size(), &t, rgba.data(), ps2_alpha), 1);
    return rgba;
}

TEST(AmtArchive, ChecksTheWholeArchive) {
    std::vector<uint8_t> a = amt0();
    unsigned count = 0;
    EXPECT_EQ(tvk_amt_check(a.data(), a.size(), &count), 1);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(tvk_amt_texture(a.data(), a.size(), 2, nullptr), 0); // empty slot
    EXPECT_EQ(tvk_amt_texture(a.data(), a.size(), 5, nullptr), 0); // past the count

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; what they
        // change must come from the buffer itself.
        void (*change)(std::vector<uint8_t>&);
    };
    // Byte 16 holds the count and byte 32 starts the table of five four-byte offsets, which is why
    // clearing 20 bytes empties all slots. get_u32(b, 32) is the header of texture 0; its format
    // is at +8, its width at +16 and its data offset at +20. That texture is 16 wide, so 17 is one
    // too many. The data offset counts from byte 32, so 0xFFFFFFE0 + 32 would wrap to 0 in 32-bit
    // arithmetic and look valid.
    const Case bad[] = {
        {"count 0", [](std::vector<uint8_t>& b) { put_u32(b, 16, 0); }},
        {"count 4097", [](std::vector<uint8_t>& b) { put_u32(b, 16, 4097); }},
        {"all slots empty", [](std::vector<uint8_t>& b) { std::memset(&b[32], 0, 20); }},
        {"magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"cut inside the last texture", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"bad format", [](std::vector<uint8_t>& b) { put_u32(b, get_u32(b, 32) + 8, 2); }},
        {"width above 2^tw", [](std::vector<uint8_t>& b) { b[get_u32(b, 32) + 16] = 17; }},
        {"offset field too large", [](std::vector<uint8_t>& b) { put_u32(b, get_u32(b, 32) + 20, 0xFFFFFFE0); }},
    };
    for (const Case& k : bad) {
        // A fresh copy for each case, so that a refusal comes from that one change and not from an
        // earlier one.
        std::vector<uint8_t> b = a;
        k.change(b);
        EXPECT_EQ(tvk_amt_check(b.data(), b.size(), &count), 0) << k.what;
    }
    // The first table slot covers bytes 32 to 35, so 35 bytes end inside it.
    EXPECT_EQ(tvk_amt_check(a.data(), 35, &count), 0);
}

TEST(AmtArchive, DecodesNibblesColourOrderAndAlpha) {
    std::vector<uint8_t> a = amt0();
    // Four-bit: texel 1 comes from the high nibble of the first byte.
    TvkAmtTexture four = texture(a, 0);
    EXPECT_EQ(four.format, 20u);
    EXPECT_EQ(four.width, 16u);
    // The low nibble 0xA is texel 0 and the high nibble 0x5 is texel 1, so the palette entries are
    // read at byte offsets 40 and 20.
    a[four.data_offset] = 0x5A;
    std::vector<uint8_t> px = decode(a, four, 1);
    EXPECT_EQ(0, std::memcmp(&px[0], &a[four.clut_offset + 4 * 0xA], 4));
    EXPECT_EQ(0, std::memcmp(&px[4], &a[four.clut_offset + 4 * 0x5], 4));

    // Eight-bit: index bits 3 and 4 swap before the lookup.
    TvkAmtTexture eight = texture(a, 1);
    // Swapping bits 3 and 4 turns index 8 (01000) into 16 (10000) and 16 into 8, so the first
    // texel must show the 0xAA put at entry 16 and the second the 0xBB at entry 8.
    a[eight.data_offset] = 8;
    a[eight.data_offset + 1] = 16;
    a[eight.clut_offset + 4 * 16] = 0xAA;
    a[eight.clut_offset + 4 * 8] = 0xBB;
    px = decode(a, eight, 1);
    EXPECT_EQ(px[0], 0xAA);
    EXPECT_EQ(px[4], 0xBB);

    // Alpha without PS2 alpha: 128 and above give 255, the rest double.
    TvkAmtTexture rgba = texture(a, 3);
    const uint8_t stored[] = {128, 64, 127, 0, 200};
    const uint8_t want[] = {255, 128, 254, 0, 255};
    // This texture stores four bytes per texel with alpha last, so texel i has its alpha at 4 * i
    // + 3.
    for (size_t i = 0; i < sizeof stored; ++i)
        a[rgba.data_offset + 4 * i + 3] = stored[i];
    std::vector<uint8_t> pc = decode(a, rgba, 0), ps2 = decode(a, rgba, 1);
    for (size_t i = 0; i < sizeof stored; ++i) {
        EXPECT_EQ(pc[4 * i + 3], want[i]) << i;
        EXPECT_EQ(ps2[4 * i + 3], stored[i]) << i;
    }
    // Data past the buffer are refused.
    EXPECT_EQ(tvk_amt_decode(a.data(), rgba.data_offset + 8, &rgba, pc.data(), 0), 0);
}

TEST(AmtArchive, PackNamesMatchTheReference) {
    std::vector<uint8_t> a = amt0();
    std::ifstream names(dir() + "/amt0.txt");
    unsigned i;
    std::string hex;
    int checked = 0;
    // Each line pairs a slot index with a hexadecimal name, and a name of 0 marks a slot that must
    // turn out empty.
    while (names >> i >> hex) {
        const uint64_t want = std::stoull(hex, nullptr, 16);
        TvkAmtTexture t{};
        if (!want) {
            EXPECT_EQ(tvk_amt_texture(a.data(), a.size(), i, &t), 0);
            continue;
        }
        t = texture(a, i);
        // A pack name is given just for textures that fill their full power-of-two width; 64
        // texels against 1 << 7 = 128 must yield 0.
        if (t.width != (1u << t.tw)) {
            EXPECT_EQ(tvk_amt_pack_name(a.data(), a.size(), &t), 0u) << i; // 64 x 32 with tw 7
            continue;
        }
        EXPECT_EQ(tvk_amt_pack_name(a.data(), a.size(), &t), want) << i;
        // The name worked out from the archive must equal the hash of the decoded pixels, and that
        // holds with the stored PS2 alpha, hence the 1.
        std::vector<uint8_t> px = decode(a, t, 1);
        EXPECT_EQ(ps2_texpack_hash(px.data(), t.width, t.height), want) << i;
        ++checked;
    }
    // Without this count a missing or unreadable reference file would skip the loop and let the
    // test pass.
    EXPECT_EQ(checked, 3);
}

TEST(AmtArchive, FindsArchivesInABuffer) {
    std::vector<uint8_t> a = amt0();
    std::vector<uint8_t> buf(0x30, 0);
    buf.insert(buf.end(), a.begin(), a.end());
    // Rounds up to a multiple of 16 and adds 0x20 zero bytes, so the second archive also starts on
    // a 16-byte boundary with a gap before it.
    buf.resize((buf.size() + 15) / 16 * 16 + 0x20, 0);
    const uint32_t second = uint32_t(buf.size());
    buf.insert(buf.end(), a.begin(), a.end());
    uint32_t offsets[4] = {};
    EXPECT_EQ(tvk_amt_find(buf.data(), buf.size(), offsets, 4), 2);
    EXPECT_EQ(offsets[0], 0x30u);
    EXPECT_EQ(offsets[1], second);
    // The result counts the archives found, even when the offsets array has room for fewer.
    EXPECT_EQ(tvk_amt_find(buf.data(), buf.size(), offsets, 1), 2);
    // The first archive starts at 0x30 = 48, so the first 35 bytes are zero padding.
    EXPECT_EQ(tvk_amt_find(buf.data(), 35, offsets, 4), 0);
}

struct Place {
    std::string file;
    // 0 means that the disc has no texture at this place, so the file must stay unnamed.
    uint64_t name;
    Ps2TexPackRect rect;
};

std::vector<Place> expected() {
    std::vector<Place> out;
    std::ifstream in(dir() + "/expected.txt");
    std::string file, hex;
    Ps2TexPackRect r;
    while (in >> file >> hex >> r.tw >> r.th >> r.width >> r.height)
        out.push_back({file, std::stoull(hex, nullptr, 16), r});
    return out;
}

// Runs the whole path: the pack's file names give places, the disc gives the pixels, and the pack
// must then know each content name and rect. The log and a second call are checked afterwards.
TEST(TexPlaces, NamesEveryPlaceFoundOnTheDisc) {
    char err[256] = "";
    Ps2Disc* disc = ps2_disc_open((dir() + "/disc.iso").c_str(), err, sizeof err);
    ASSERT_NE(disc, nullptr) << err;
    const std::vector<Place> places = expected();
    // These pointers lead into the strings of places, so that vector must stay alive and unchanged
    // while they are in use.
    std::vector<const char*> files;
    for (const Place& p : places)
        files.push_back(p.file.c_str());
    Ps2TexPack* pack = ps2_texpack_new();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(ps2_texpack_add_dir(pack, (dir() + "/pack").c_str(), files.data(), uint32_t(files.size()), err,
                                  sizeof err),
              places.size())
        << err;
    // Without a disc the call must return before it uses up the places, or the real call below
    // would find none left to name.
    EXPECT_EQ(tvk_texplaces_name(nullptr, pack, nullptr), 0u);

    FILE* log = std::tmpfile();
    unsigned found = 0, missing = 0;
    // The conditional picks which counter to raise; both totals are needed later, for the return
    // value and for the summary line.
    for (const Place& p : places)
        (p.name ? found : missing) += 1;
    EXPECT_EQ(tvk_texplaces_name(disc, pack, log), found);
    for (const Place& p : places) {
        if (p.name) {
            EXPECT_TRUE(ps2_texpack_has(pack, p.name)) << p.file;
        }
    }
    uint32_t nrects = 0;
    const Ps2TexPackRect* rects = ps2_texpack_rects(pack, &nrects);
    for (const Place& p : places) {
        if (!p.name)
            continue;
        // The order of the pack's rects is not assumed, so the whole list is searched for one with
        // the same bytes.
        bool seen = false;
        for (uint32_t i = 0; i < nrects; ++i)
            seen |= std::memcmp(&rects[i], &p.rect, sizeof p.rect) == 0;
        EXPECT_TRUE(seen) << p.file;
    }

    // The stream was last written to, and C requires a reposition before it may be read.
    std::rewind(log);
    char line[512];
    int messages = 0;
    std::string last;
    while (std::fgets(line, sizeof line, log)) {
        // Ends up holding the final line, which must be the summary, as it is logged after the
        // messages for single places.
        last = line;
        messages += std::strstr(line, ": no such texture on the disc (kept the original)\n") != nullptr;
    }
    std::fclose(log);
    // Eight is the limit on logged misses in tvk_texplaces_name, not the number of misses; the
    // summary still reports the full total.
    EXPECT_EQ(messages, 8);
    EXPECT_EQ(last, "runner: texture pack: " + std::to_string(found) +
                        " textures named by their place on the disc (" + std::to_string(missing) + " not found)\n");
    // The places are used up.
    EXPECT_EQ(tvk_texplaces_name(disc, pack, nullptr), 0u);
    ps2_texpack_close(pack);
    ps2_disc_close(disc);
}

} // namespace
