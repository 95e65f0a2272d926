// Card operations on a freshly formatted card: any sequence of them leaves a
// card that still probes as valid and whose allocation table can be walked.
#include "tests/fuzz/mcard_script.h"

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
    Ps2Mcard card{};
    FUZZ_CHECK(ps2_mcard_init_image(&card, blank.data(), blank.size()));
    Ps2McardInfo info;
    FUZZ_CHECK(ps2_mcard_probe(&card, &info) == 0);
    int before = ps2_mcard_free_clusters(&card, &info);
    FUZZ_CHECK(before > 0);
    mcard_run(&card, &info, McardScript{data, size}, [&] {
        Ps2McardInfo again;
        FUZZ_CHECK(ps2_mcard_probe(&card, &again) == 0);
        int free_now = ps2_mcard_free_clusters(&card, &again);
        FUZZ_CHECK(free_now >= 0 && free_now <= before);
    });
    ps2_mcard_free(&card);
    return 0;
}
