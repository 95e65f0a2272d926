// The inflate code built with clang's undefined-behaviour checks, over the
// hand-made streams that Python's zlib judged good: each must decode to
// zlib's output. gcc's checks do not see every pointer overflow that clang's
// do, such as a copy indexed from before the match start.
#include "fileformats/inflate.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> from_hex(const char* h) {
    std::vector<unsigned char> b;
    if (std::strcmp(h, "-") == 0)
        return b;
    for (size_t i = 0; h[i] && h[i + 1]; i += 2) {
        const char pair[3] = {h[i], h[i + 1], 0};
        b.push_back(static_cast<unsigned char>(std::strtoul(pair, nullptr, 16)));
    }
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: inflate_clang_check VERDICTS\n");
        return 2;
    }
    FILE* f = std::fopen(argv[1], "r");
    if (!f) {
        std::fprintf(stderr, "inflate_clang_check: cannot open %s\n", argv[1]);
        return 2;
    }
    char name[64], verdict[16], stream[512], out[512];
    int checked = 0, bad = 0;
    while (std::fscanf(f, "%63s %15s %511s %511s", name, verdict, stream, out) == 4) {
        if (std::strcmp(verdict, "ok") != 0)
            continue;
        const std::vector<unsigned char> in = from_hex(stream), want = from_hex(out);
        std::vector<unsigned char> got(256);
        size_t out_len = 0, in_used = 0;
        const int r = ps2_inflate(in.data(), in.size(), got.data(), got.size(), &out_len, &in_used);
        got.resize(out_len);
        if (r != PS2_INFLATE_OK || got != want) {
            std::fprintf(stderr, "inflate_clang_check: %s: result %d, %zu bytes\n", name, r, out_len);
            ++bad;
        }
        ++checked;
    }
    std::fclose(f);
    std::printf("inflate_clang_check: %d streams, %d wrong\n", checked, bad);
    return bad == 0 && checked > 0 ? 0 : 1;
}
