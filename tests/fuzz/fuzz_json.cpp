// JSON texts: parse, then walk the whole tree through the reader's accessors.
#include "fileformats/json_reader.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

namespace {

void walk(const Ps2Json* v, int depth) {
    if (!v || depth > 200)
        return;
    ps2_json_string(v, nullptr);
    int b = 0;
    ps2_json_bool(v, &b);
    uint32_t u = 0;
    ps2_json_u32(v, &u);
    size_t n = ps2_json_count(v);
    for (size_t i = 0; i < n && i < 4096; ++i) {
        const Ps2Json* item = v->kind == PS2_JSON_ARRAY ? ps2_json_at(v, i) : &v->items[i];
        FUZZ_CHECK(item == &v->items[i]);
        if (v->kind == PS2_JSON_OBJECT) {
            FUZZ_CHECK(v->keys[i] != nullptr);
            // A lookup finds a member of that name (the first of several).
            const Ps2Json* named = ps2_json_get(v, v->keys[i]);
            FUZZ_CHECK(named != nullptr && named <= item);
        }
        walk(item, depth + 1);
    }
    FUZZ_CHECK(ps2_json_at(v, n) == nullptr);
    ps2_json_get(v, "id");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char err[256];
    Ps2Json* root = ps2_json_parse(reinterpret_cast<const char*>(data), size, err, sizeof err);
    if (!root) {
        FUZZ_CHECK(std::memchr(err, 0, sizeof err) != nullptr);
        return 0;
    }
    walk(root, 0);
    ps2_json_free(root);
    return 0;
}
