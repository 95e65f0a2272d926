// Card operations on a freshly formatted card: any sequence of them leaves a
// card that still probes as valid, whose allocation table can be walked, and
// that passes the check a card gets when it goes into a port.
#include "tests/fuzz/mcard_script.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> blank = [] {
        Ps2Mcard c{};
        FUZZ_CHECK(ps2_mcard_init_blank(&c));
        Ps2McardTime t = mcard_fuzz_time();
        ps2_mcard_format(&c, &t);
        std::vector<uint8_t> v(c.image, c.image + PS2_MCARD_IMAGE_BYTES);
        ps2_mcard_free(&c);
        return v;
    }();
    // One card image for every run, put back to the template each time: a fresh
    // 8 MiB allocation a run would cost more than the operations.
    static Ps2Mcard card = [] {
        Ps2Mcard c{};
        FUZZ_CHECK(ps2_mcard_init_image(&c, blank.data(), blank.size()));
        return c;
    }();
    std::memcpy(card.image, blank.data(), blank.size());
    Ps2McardInfo info;
    FUZZ_CHECK(ps2_mcard_probe(&card, &info) == 0);
    int before = ps2_mcard_free_clusters(&card, &info);
    FUZZ_CHECK(before > 0);
    mcard_run(&card, &info, McardScript{data, size}, [&](int, int r) {
        FUZZ_CHECK(r != PS2_MCARD_DAMAGED);
        Ps2McardInfo again;
        FUZZ_CHECK(ps2_mcard_probe(&card, &again) == 0);
        int free_now = ps2_mcard_free_clusters(&card, &again);
        FUZZ_CHECK(free_now >= 0 && free_now <= before);
    });
    FUZZ_CHECK(ps2_mcard_check(&card, nullptr, 0) == 0);
    return 0;
}
