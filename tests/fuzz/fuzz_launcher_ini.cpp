// "launcher.ini": read any text; the text written for the settings reads back
// to the same settings. Setting a spaced key and reading it back gives the value.
#include "launcher/launcher.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    LauncherSettings s;
    settings_load(&s, text.c_str());
    std::vector<char> buf(8192);
    settings_format(&s, buf.data(), buf.size());
    LauncherSettings back;
    settings_load(&back, buf.data());
    FUZZ_CHECK(std::memcmp(&s, &back, sizeof s) == 0);

    std::vector<char> out(text.size() + 256);
    if (ini_set_spaced(text.c_str(), "fps", "60", out.data(), out.size())) {
        char v[64];
        FUZZ_CHECK(ini_get_spaced(out.data(), "fps", v, sizeof v));
        FUZZ_CHECK(std::strcmp(v, "60") == 0);
    }
    return 0;
}
