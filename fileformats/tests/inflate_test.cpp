#include "fileformats/inflate.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Stream {
    int framing; // 0 raw, 1 zlib
    int input;
    std::string name;
    Bytes bytes;
};

struct Corpus {
    std::vector<Bytes> inputs;
    std::vector<Stream> streams;
};

// The streams Python's zlib made at build time (make_deflate_streams.py).
const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus c;
        Bytes b = tvk_test::read_bytes(tvk_test::fixture("deflate_streams.bin"));
        size_t at = 0;
        auto take = [&](size_t n) {
            if (b.size() - at < n)
                throw std::runtime_error("deflate_streams.bin is cut short");
            const uint8_t* p = b.data() + at;
            at += n;
            return p;
        };
        auto u32 = [&] { uint32_t v; std::memcpy(&v, take(4), 4); return v; };
        if (std::memcmp(take(8), "TVKDEFL1", 8) != 0)
            throw std::runtime_error("deflate_streams.bin: bad magic");
        for (uint32_t n = u32(); n--;) {
            uint32_t len = u32();
            const uint8_t* p = take(len);
            c.inputs.emplace_back(p, p + len);
        }
        for (uint32_t n = u32(); n--;) {
            const uint8_t* h = take(4);
            Stream s;
            s.framing = h[0];
            s.input = h[1];
            uint16_t name_len = static_cast<uint16_t>(h[2] | h[3] << 8);
            const char* name = reinterpret_cast<const char*>(take(name_len));
            s.name.assign(name, name_len);
            uint32_t len = u32();
            const uint8_t* p = take(len);
            s.bytes.assign(p, p + len);
            c.streams.push_back(std::move(s));
        }
        return c;
    }();
    return c;
}

struct Result {
    int code;
    size_t out_len;
    size_t in_used;
    Bytes out;
};

// Decodes from a heap copy of exactly the given bytes into a heap buffer of
// exactly `cap` bytes, so the sanitizer sees any access outside either.
Result decode(int framing, const Bytes& src, size_t cap) {
    std::unique_ptr<uint8_t[]> in(new uint8_t[src.size() ? src.size() : 1]);
    if (!src.empty())
        std::memcpy(in.get(), src.data(), src.size());
    std::unique_ptr<uint8_t[]> out(cap ? new uint8_t[cap] : nullptr);
    Result r{};
    r.out_len = r.in_used = ~size_t(0);
    if (framing == 0)
        r.code = ps2_inflate(in.get(), src.size(), out.get(), cap, &r.out_len, &r.in_used);
    else
        r.code = ps2_zlib_inflate(in.get(), src.size(), out.get(), cap, &r.out_len);
    if (r.out_len <= cap)
        r.out.assign(out.get(), out.get() + r.out_len);
    return r;
}

TEST(Inflate, PythonStreamsDecodeToTheirInput) {
    const Corpus& c = corpus();
    ASSERT_GT(c.streams.size(), 500u);
    const Bytes junk = {0xA5, 0x5A, 0xFF, 0x00, 0x13, 0x37, 0xC3, 0x3C, 0x99, 0x66, 0x01, 0x80};
    for (const Stream& s : c.streams) {
        SCOPED_TRACE(s.name);
        const Bytes& want = c.inputs[s.input];
        // Trailing bytes must be neither needed nor counted.
        Bytes src = s.bytes;
        src.insert(src.end(), junk.begin(), junk.end());
        Result r = decode(s.framing, src, want.size());
        ASSERT_EQ(r.code, PS2_INFLATE_OK);
        ASSERT_EQ(r.out_len, want.size());
        ASSERT_TRUE(r.out == want);
        if (s.framing == 0) {
            ASSERT_EQ(r.in_used, s.bytes.size());
        }
        // A roomier buffer changes nothing.
        Result roomy = decode(s.framing, s.bytes, want.size() + 1000);
        ASSERT_EQ(roomy.code, PS2_INFLATE_OK);
        ASSERT_TRUE(roomy.out == want);
    }
}

TEST(Inflate, OutputCapacityExactAndOneShort) {
    const Corpus& c = corpus();
    int tried = 0;
    for (const Stream& s : c.streams) {
        if (s.name.find("level6/default") == std::string::npos && s.name.find("level0/default") == std::string::npos &&
            s.name.find("flushes") == std::string::npos)
            continue;
        SCOPED_TRACE(s.name);
        const Bytes& want = c.inputs[s.input];
        EXPECT_EQ(decode(s.framing, s.bytes, want.size()).code, PS2_INFLATE_OK);
        Result r = decode(s.framing, s.bytes, want.size() - 1);
        EXPECT_EQ(r.code, PS2_INFLATE_NO_ROOM);
        ASSERT_LE(r.out_len, want.size() - 1);
        EXPECT_TRUE(std::equal(r.out.begin(), r.out.end(), want.begin()));
        EXPECT_EQ(decode(s.framing, s.bytes, 0).code, PS2_INFLATE_NO_ROOM);
        ++tried;
    }
    EXPECT_GT(tried, 40);
}

// Packs bits least significant first, as deflate does; Huffman codes go in
// most significant bit first.
class BitWriter {
public:
    void bits(uint32_t value, int n) {
        for (int i = 0; i < n; ++i)
            put((value >> i) & 1);
    }
    void code(uint32_t code, int len) {
        for (int i = len - 1; i >= 0; --i)
            put((code >> i) & 1);
    }
    Bytes done() const { return bytes_; }

private:
    void put(uint32_t bit) {
        if (used_ % 8 == 0)
            bytes_.push_back(0);
        bytes_.back() |= static_cast<uint8_t>(bit << (used_ % 8));
        ++used_;
    }
    Bytes bytes_;
    size_t used_ = 0;
};

// A dynamic block with literal 'A' (code 0), end of block (10), length 3 (11)
// and the given distance code lengths, followed by "A", a match of 3 at
// distance 1 and the end of block.
Bytes dynamic_block(const std::vector<int>& dist_lengths) {
    BitWriter w;
    w.bits(1, 1); // final
    w.bits(2, 2); // dynamic
    w.bits(258 - 257, 5);
    w.bits(static_cast<uint32_t>(dist_lengths.size()) - 1, 5);
    w.bits(18 - 4, 4);
    // Code-length code: 18 -> "0", 1 -> "10", 2 -> "11"; in transmission order
    // 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1.
    const int cl[18] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
    for (int v : cl)
        w.bits(static_cast<uint32_t>(v), 3);
    auto zeros = [&](int n) {
        w.code(0, 1);
        w.bits(static_cast<uint32_t>(n - 11), 7);
    };
    auto length = [&](int len) { w.code(len == 1 ? 2 : 3, 2); };
    zeros(65);     // symbols 0..64
    length(1);     // 'A'
    zeros(138);    // 66..203
    zeros(52);     // 204..255
    length(2);     // 256
    length(2);     // 257
    for (int d : dist_lengths)
        length(d);
    w.code(0, 1);  // 'A'
    w.code(3, 2);  // length 3
    w.code(0, 1);  // distance code 0 (with one code of length 1)
    w.code(2, 2);  // end of block
    return w.done();
}

TEST(Inflate, HandMadeBlocks) {
    // A stored final block of nothing.
    Result r = decode(0, {0x01, 0x00, 0x00, 0xFF, 0xFF}, 16);
    EXPECT_EQ(r.code, PS2_INFLATE_OK);
    EXPECT_EQ(r.out_len, 0u);
    EXPECT_EQ(r.in_used, 5u);
    // A stored final block of three bytes into a buffer of exactly three.
    r = decode(0, {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}, 3);
    EXPECT_EQ(r.code, PS2_INFLATE_OK);
    EXPECT_EQ(r.out, (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(r.in_used, 8u);
    // LEN and NLEN disagree.
    EXPECT_EQ(decode(0, {0x01, 0x03, 0x00, 0xFC, 0xFE, 'a', 'b', 'c'}, 3).code, PS2_INFLATE_BAD_DATA);
    // The last block lacks the final bit: the input ends first.
    r = decode(0, {0x00, 0x00, 0x00, 0xFF, 0xFF}, 16);
    EXPECT_EQ(r.code, PS2_INFLATE_NEED_INPUT);
    EXPECT_EQ(r.in_used, 5u);
    // Block type 3.
    EXPECT_EQ(decode(0, {0x07, 0x00}, 16).code, PS2_INFLATE_BAD_DATA);
    // Nothing at all.
    EXPECT_EQ(decode(0, {}, 16).code, PS2_INFLATE_NEED_INPUT);

    // Fixed block whose first symbol is a match: the distance reaches before
    // the start of the output.
    BitWriter w;
    w.bits(1, 1);
    w.bits(1, 2);
    w.code(1, 7); // length 3
    w.code(0, 5); // distance 1
    w.code(0, 7); // end of block
    EXPECT_EQ(decode(0, w.done(), 16).code, PS2_INFLATE_BAD_DATA);

    // Fixed block with literal/length symbol 286 (11000110).
    BitWriter w2;
    w2.bits(1, 1);
    w2.bits(1, 2);
    w2.code(0x30 + 'x', 8);
    w2.code(0xC6, 8);
    w2.code(0, 7);
    EXPECT_EQ(decode(0, w2.done(), 16).code, PS2_INFLATE_BAD_DATA);

    // One distance code alone is an allowed incomplete code.
    r = decode(0, dynamic_block({1}), 4);
    EXPECT_EQ(r.code, PS2_INFLATE_OK);
    EXPECT_EQ(r.out, (Bytes{'A', 'A', 'A', 'A'}));
    EXPECT_EQ(r.in_used, dynamic_block({1}).size());
    EXPECT_EQ(decode(0, dynamic_block({1}), 3).code, PS2_INFLATE_NO_ROOM);
    // Two distance codes of length 2 leave the code incomplete: refused.
    EXPECT_EQ(decode(0, dynamic_block({2, 2}), 4).code, PS2_INFLATE_BAD_DATA);
}

Bytes from_hex(const std::string& h) {
    Bytes b;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        b.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
    return b;
}

// Small hand-made streams, each judged by Python's zlib at build time
// (make_inflate_verdicts.py): the same verdict and the same output.
TEST(Inflate, HandMadeStreamsAgreeWithZlib) {
    FILE* f = std::fopen(tvk_test::fixture("inflate_verdicts.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char name[64], verdict[16], stream[512], out[512];
    int cases = 0;
    while (std::fscanf(f, "%63s %15s %511s %511s", name, verdict, stream, out) == 4) {
        SCOPED_TRACE(name);
        ++cases;
        const std::string v = verdict;
        const int want = v == "ok" ? PS2_INFLATE_OK : v == "incomplete" ? PS2_INFLATE_NEED_INPUT : PS2_INFLATE_BAD_DATA;
        Result r = decode(0, from_hex(stream), 256);
        EXPECT_EQ(r.code, want);
        if (want == PS2_INFLATE_OK) {
            EXPECT_EQ(r.out, from_hex(out));
        }
    }
    std::fclose(f);
    EXPECT_EQ(cases, 11);
}

TEST(Inflate, ZlibFraming) {
    const Bytes empty = {0x01, 0x00, 0x00, 0xFF, 0xFF};
    auto zlib_of = [&](uint8_t cmf, uint8_t flg, uint32_t adler) {
        Bytes b = {cmf, flg};
        b.insert(b.end(), empty.begin(), empty.end());
        for (int i = 3; i >= 0; --i)
            b.push_back(static_cast<uint8_t>(adler >> (8 * i)));
        return b;
    };
    struct Case {
        const char* what;
        Bytes stream;
        int code;
    } cases[] = {
        {"empty stream", zlib_of(0x78, 0x01, 1), PS2_INFLATE_OK},
        {"wrong checksum", zlib_of(0x78, 0x01, 2), PS2_INFLATE_BAD_DATA},
        {"preset dictionary", zlib_of(0x78, 0x20, 1), PS2_INFLATE_BAD_DATA},
        {"header not a multiple of 31", zlib_of(0x78, 0x02, 1), PS2_INFLATE_BAD_DATA},
        {"method 7", zlib_of(0x77, 0x09, 1), PS2_INFLATE_BAD_DATA},
        {"window 2^16", zlib_of(0x88, 0x1C, 1), PS2_INFLATE_BAD_DATA},
        {"smallest window", zlib_of(0x08, 0x1D, 1), PS2_INFLATE_OK},
        {"five bytes", Bytes{0x78, 0x01, 0x01, 0x00, 0x00}, PS2_INFLATE_NEED_INPUT},
        {"trailer cut", Bytes{0x78, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00}, PS2_INFLATE_NEED_INPUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = decode(1, c.stream, 8);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out_len, 0u);
    }
    // A wrong checksum over real data: the output is there, the result is not 0.
    for (const Stream& s : corpus().streams) {
        if (s.framing != 1 || s.name.find("text/zlib/level6/default") != 0)
            continue;
        Bytes bad = s.bytes;
        bad.back() ^= 1;
        Result r = decode(1, bad, corpus().inputs[s.input].size());
        EXPECT_EQ(r.code, PS2_INFLATE_BAD_DATA);
        EXPECT_EQ(r.out_len, corpus().inputs[s.input].size());
    }
}

TEST(Checksums, CheckValuesAndRunningSums) {
    const char* digits = "123456789";
    EXPECT_EQ(ps2_crc32(0, digits, 9), 0xCBF43926u);
    EXPECT_EQ(ps2_adler32(1, digits, 9), 0x091E01DEu);
    EXPECT_EQ(ps2_crc32(0x1234, digits, 0), 0x1234u);
    EXPECT_EQ(ps2_adler32(0x1234, digits, 0), 0x1234u);

    // Every input of the corpus in random pieces, against one pass. The
    // all-0xFF buffer pushes the Adler sums to their largest values.
    std::vector<Bytes> inputs = corpus().inputs;
    inputs.push_back(Bytes(100000, 0xFF));
    std::mt19937 rng(16);
    for (const Bytes& data : inputs) {
        uint32_t crc = ps2_crc32(0, data.data(), data.size());
        uint32_t adler = ps2_adler32(1, data.data(), data.size());
        for (int round = 0; round < 8; ++round) {
            uint32_t c = 0, a = 1;
            size_t at = 0;
            while (at < data.size()) {
                size_t n = std::min(data.size() - at, static_cast<size_t>(rng() % (round < 4 ? 13 : 20000)));
                c = ps2_crc32(c, data.data() + at, n);
                a = ps2_adler32(a, data.data() + at, n);
                at += n;
            }
            EXPECT_EQ(c, crc);
            EXPECT_EQ(a, adler);
        }
    }
    // Adler-32 of 100,000 bytes of 0xFF, worked out with a reduction per byte.
    uint32_t a = 1, b = 0;
    for (int i = 0; i < 100000; ++i) {
        a = (a + 0xFF) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(ps2_adler32(1, inputs.back().data(), inputs.back().size()), a | b << 16);
}

TEST(InflateBadInput, EveryTruncationNeedsInput) {
    int streams = 0;
    for (const Stream& s : corpus().streams) {
        if (s.bytes.size() > 1600 || s.name.find("-small") == std::string::npos)
            continue;
        SCOPED_TRACE(s.name);
        const Bytes& want = corpus().inputs[s.input];
        for (size_t n = 0; n < s.bytes.size(); ++n) {
            Bytes cut(s.bytes.begin(), s.bytes.begin() + static_cast<long>(n));
            Result r = decode(s.framing, cut, want.size());
            ASSERT_EQ(r.code, PS2_INFLATE_NEED_INPUT) << "cut at " << n;
            ASSERT_LE(r.out_len, want.size());
            ASSERT_TRUE(std::equal(r.out.begin(), r.out.end(), want.begin()));
            if (s.framing == 0) {
                ASSERT_LE(r.in_used, n);
            }
        }
        ++streams;
    }
    EXPECT_GT(streams, 60);
}

TEST(InflateBadInput, BitFlipsStayInsideTheBuffers) {
    std::mt19937 rng(1105);
    int results[4] = {};
    int streams = 0;
    for (const Stream& s : corpus().streams) {
        if (s.name.find("-small") == std::string::npos || s.name.find("level0") != std::string::npos)
            continue;
        const size_t want = corpus().inputs[s.input].size();
        for (int round = 0; round < 40; ++round) {
            Bytes bad = s.bytes;
            int flips = 1 + static_cast<int>(rng() % 4);
            for (int f = 0; f < flips; ++f)
                bad[rng() % bad.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
            size_t cap = round % 3 == 0 ? want / 2 : want + (round % 3 == 1 ? 0 : 5000);
            Result r = decode(s.framing, bad, cap);
            ASSERT_TRUE(r.code <= 0 && r.code >= -3) << s.name;
            ASSERT_LE(r.out_len, cap);
            if (s.framing == 0) {
                ASSERT_LE(r.in_used, bad.size());
            }
            results[-r.code]++;
        }
        ++streams;
    }
    EXPECT_GT(streams, 50);
    // The flips must have reached the error paths, not only harmless bits.
    EXPECT_GT(results[1], 100);
    EXPECT_GT(results[2] + results[3], 10);
}

} // namespace
