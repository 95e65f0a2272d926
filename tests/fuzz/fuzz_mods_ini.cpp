// The mods state file ("mods.ini"): switches and order read from any text; the
// text written for the resulting table reads back as the same switches and order.
#include "game_adaptation/ps2_mods.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool id_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; }

// Mod ids named at the start of lines of the text, each once, at most 16.
std::vector<std::string> ids_in(const std::string& text) {
    std::vector<std::string> ids;
    size_t at = 0;
    while (at < text.size() && ids.size() < 16) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        size_t n = 0;
        while (at + n < end && n < 64 && id_char(text[at + n]))
            ++n;
        std::string id = text.substr(at, n);
        bool seen = false;
        for (const std::string& s : ids)
            seen = seen || s == id;
        if (n && !seen)
            ids.push_back(id);
        at = end + 1;
    }
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // the file is read as one C string
    std::vector<std::string> ids = ids_in(text);
    if (std::find(ids.begin(), ids.end(), "not-named") == ids.end())
        ids.push_back("not-named");
    std::vector<Ps2Mod> mods(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        std::memset(&mods[i], 0, sizeof mods[i]);
        std::strcpy(mods[i].id, ids[i].c_str());
        mods[i].enabled = ps2_mods_state(text.c_str(), mods[i].id, int(i & 1)) ? 1 : 0;
    }
    unsigned count = unsigned(mods.size());
    ps2_mods_sort(mods.data(), count, text.c_str());
    std::vector<char> out(64 * 1024);
    size_t n = ps2_mods_state_write(mods.data(), count, out.data(), out.size());
    FUZZ_CHECK(n > 0 && n < out.size() && out[n] == 0);
    for (unsigned i = 0; i < count; ++i) {
        FUZZ_CHECK(ps2_mods_state(out.data(), mods[i].id, 2) == int(mods[i].enabled));
        FUZZ_CHECK(ps2_mods_rank(out.data(), mods[i].id) == i);
    }
    std::vector<Ps2Mod> again = mods;
    ps2_mods_sort(again.data(), count, out.data());
    for (unsigned i = 0; i < count; ++i)
        FUZZ_CHECK(std::strcmp(again[i].id, mods[i].id) == 0);
    return 0;
}
