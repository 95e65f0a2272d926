// Display settings files: read any text; the text written for the result reads
// back whole to the same settings.
#include "runner/window/display_settings.h"
#include "tests/fuzz/fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > PS2_DISPLAY_FILE_MAX)
        size = PS2_DISPLAY_FILE_MAX;
    std::string text(reinterpret_cast<const char*>(data), size);
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    char err[256];
    ps2_display_parse(&s, text.c_str(), err, sizeof err);
    char buf[PS2_DISPLAY_TEXT_MAX];
    ps2_display_format(&s, buf, sizeof buf);
    Ps2DisplaySettings back;
    ps2_display_defaults(&back);
    FUZZ_CHECK(ps2_display_parse(&back, buf, err, sizeof err) == 1);
    // Out of range values are written normalised: compare the texts.
    char buf2[PS2_DISPLAY_TEXT_MAX];
    ps2_display_format(&back, buf2, sizeof buf2);
    FUZZ_CHECK(std::string(buf) == buf2);
    return 0;
}
