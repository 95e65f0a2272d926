// Card images: a formatted card holding a few saves, with bytes of its used
// pages overwritten by the input, then checked, probed, walked and run through
// the card operations that the rest of the input names. A card that passes
// the check never meets a table leading outside the card, and the operations
// keep it passing.
#include "tests/fuzz/mcard_script.h"

#include <cstring>
#include <vector>

namespace {

struct Template {
    std::vector<uint8_t> image;
    std::vector<uint32_t> used;  // pages not left erased
};

Template make_template() {
    Ps2Mcard c{};
    FUZZ_CHECK(ps2_mcard_init_blank(&c));
    Ps2McardTime t = mcard_fuzz_time();
    ps2_mcard_format(&c, &t);
    Ps2McardInfo info;
    FUZZ_CHECK(ps2_mcard_probe(&c, &info) == 0);
    Ps2McardFile files[3] = {};
    FUZZ_CHECK(ps2_mcard_open(&c, &info, files, 0, "/SAVE", PS2_MCARD_O_MKDIR, &t) >= 0);
    static const char* const kFiles[] = {"/SAVE/icon.sys", "/SAVE/DATA", "/top"};
    std::vector<uint8_t> bytes(3000, 0x5A);
    for (const char* name : kFiles) {
        int fd = ps2_mcard_open(&c, &info, files, 0, name, PS2_MCARD_O_CREATE | PS2_MCARD_O_WRITE, &t);
        FUZZ_CHECK(fd >= 0 && fd < 3);
        FUZZ_CHECK(ps2_mcard_write(&c, &info, &files[fd], bytes.data(), uint32_t(bytes.size()), &t) ==
                   int(bytes.size()));
        ps2_mcard_update_entry(&c, &info, &files[fd], &t);
        files[fd].open = 0;
    }
    Template out;
    out.image.assign(c.image, c.image + PS2_MCARD_IMAGE_BYTES);
    for (uint32_t page = 0; page < PS2_MCARD_PAGES; ++page) {
        const uint8_t* p = c.image + size_t(page) * PS2_MCARD_PAGE_BYTES;
        for (uint32_t i = 0; i < PS2_MCARD_PAGE_DATA; ++i)
            if (p[i] != 0xFF) {
                out.used.push_back(page);
                break;
            }
    }
    ps2_mcard_free(&c);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Template tmpl = make_template();
    // One image for every run, put back to the template each time.
    static Ps2Mcard card = [] {
        Ps2Mcard c{};
        FUZZ_CHECK(ps2_mcard_init_image(&c, tmpl.image.data(), tmpl.image.size()));
        return c;
    }();
    std::memcpy(card.image, tmpl.image.data(), tmpl.image.size());
    McardScript s{data, size};
    unsigned patches = s.byte() % 16;
    for (unsigned i = 0; i < patches && s.left; ++i) {
        uint32_t page = tmpl.used[s.u16() % tmpl.used.size()];
        uint32_t at = s.u16() % PS2_MCARD_PAGE_DATA;
        uint32_t n = 1 + s.byte() % 8;
        uint8_t* p = ps2_mcard_page(&card, page);
        FUZZ_CHECK(p != nullptr);
        for (uint32_t k = 0; k < n && at + k < PS2_MCARD_PAGE_DATA; ++k)
            p[at + k] = s.byte();
    }
    const bool sound = ps2_mcard_check(&card, nullptr, 0) == 0;
    Ps2McardInfo info;
    if (ps2_mcard_probe(&card, &info) == 0) {
        FUZZ_CHECK(!sound || ps2_mcard_free_clusters(&card, &info) >= 0);
        // A change of directory past the depth the server can name is refused
        // with the same code; that is a limit, not damage.
        mcard_run(&card, &info, s, [&](int op, int r) {
            FUZZ_CHECK(!sound || op == 6 || r != PS2_MCARD_DAMAGED);
        });
        FUZZ_CHECK(!sound || ps2_mcard_check(&card, nullptr, 0) == 0);
    } else {
        FUZZ_CHECK(!sound);
    }
    return 0;
}
