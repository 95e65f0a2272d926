// Deflate decoder: canonical Huffman codes with a 9-bit first-level table over a
// 64-bit bit buffer. A fast loop runs while at least 8 input bytes and a full
// match of output room are left, so it needs no per-step end checks; near
// either end a careful loop takes over one symbol at a time and decides the
// end-of-input and out-of-room cases exactly.
#include "fileformats/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr uint16_t len_base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t len_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t dist_base[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr uint8_t dist_extra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Transmission order of the code-length code lengths.
constexpr uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr int kFastBits = 9;
constexpr int kMaxBits = 15;
// A chunked match copy may write up to this many bytes past the match.
constexpr size_t kCopyOverrun = 8;

constexpr std::array<uint16_t, 512> make_reverse9() {
    std::array<uint16_t, 512> r{};
    for (unsigned i = 0; i < 512; ++i) {
        unsigned v = 0;
        for (int b = 0; b < 9; ++b)
            if (i & (1u << b))
                v |= 1u << (8 - b);
        r[i] = static_cast<uint16_t>(v);
    }
    return r;
}
constexpr std::array<uint16_t, 512> reverse9 = make_reverse9();

// crc_table is the byte-wise table; the seven after it let the loop take eight
// bytes per step with the same result.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;
constexpr CrcTables make_crc_tables() {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (int k = 1; k < 8; ++k)
        for (uint32_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr CrcTables crc_tables = make_crc_tables();
constexpr const std::array<uint32_t, 256>& crc_table = crc_tables[0];

constexpr uint64_t load_le64(const uint8_t* p) {
    if (std::is_constant_evaluated()) {
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = v << 8 | p[i];
        return v;
    }
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v; // x86-64 and every other target here is little-endian
}
inline uint32_t load_le32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

struct Huffman {
    // Left uninitialised on purpose: build fills what decoding reads.
    uint16_t count[16];   // codes per length; [0] counts symbols without a code
    uint16_t symbol[288]; // symbols in canonical order
    uint16_t fast[512];   // next 9 bits -> length | symbol << 4, or 0
    // Where the canonical walk stands at length 10, for codes the table misses.
    int32_t long_first;
    int32_t long_index;
};

// Returns 0 for a complete code (or no codes at all), > 0 for an incomplete one,
// < 0 for an over-subscribed one.
constexpr int build(Huffman& h, const uint8_t* lengths, int n) {
    // Four tallies side by side: runs of equal lengths would otherwise chain
    // each increment on the one before.
    uint16_t tally[4][16] = {};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        tally[0][lengths[i]]++;
        tally[1][lengths[i + 1]]++;
        tally[2][lengths[i + 2]]++;
        tally[3][lengths[i + 3]]++;
    }
    for (; i < n; ++i)
        tally[0][lengths[i]]++;
    for (int len = 0; len < 16; ++len)
        h.count[len] = static_cast<uint16_t>(tally[0][len] + tally[1][len] + tally[2][len] + tally[3][len]);
    h.long_first = 0;
    h.long_index = 0;
    if (h.count[0] == n) {
        for (auto& f : h.fast)
            f = 0;
        return 0;
    }
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0)
            return left;
    }
    uint16_t offs[16] = {};
    for (int len = 1; len < kMaxBits; ++len)
        offs[len + 1] = static_cast<uint16_t>(offs[len] + h.count[len]);
    int sym = 0;
    while (sym < n) {
        // Unused symbols come in long runs (bytes a text never holds): skip
        // them eight at a time.
        if (n - sym >= 8 && load_le64(lengths + sym) == 0) {
            sym += 8;
            continue;
        }
        if (lengths[sym])
            h.symbol[offs[lengths[sym]]++] = static_cast<uint16_t>(sym);
        ++sym;
    }
    // A code of length len goes at its bit-reversed value below 2^len. Doubling
    // the filled part before each longer length repeats every shorter code at
    // all the indices that begin with it, and keeps the unused ones 0.
    h.fast[0] = h.fast[1] = 0;
    int code = 0, index = 0;
    for (int len = 1; len <= kFastBits; ++len) {
        if (len > 1)
            std::copy_n(h.fast, 1u << (len - 1), h.fast + (1u << (len - 1)));
        for (int k = 0; k < h.count[len]; ++k)
            h.fast[reverse9[code + k] >> (kFastBits - len)] = static_cast<uint16_t>(len | h.symbol[index + k] << 4);
        index += h.count[len];
        code = (code + h.count[len]) << 1;
    }
    h.long_first = code;
    h.long_index = index;
    return left;
}

// Finishes a code longer than 9 bits from at least 15 buffered bits. The table
// already missed, so no code of 9 bits or fewer matches and the walk can start
// at length 10. A miss consumes 15 bits, as the bit-serial walk would.
inline int decode_long(uint64_t& bb, uint32_t& bc, const Huffman& h) {
    int code = reverse9[bb & 511];
    int first = h.long_first;
    int index = h.long_index;
    for (int len = kFastBits + 1; len <= kMaxBits; ++len) {
        code = (code << 1) | static_cast<int>((bb >> (len - 1)) & 1);
        int c = h.count[len];
        if (code - first < c) {
            bb >>= len;
            bc -= len;
            return h.symbol[index + code - first];
        }
        index += c;
        first = (first + c) << 1;
    }
    bb >>= kMaxBits;
    bc -= kMaxBits;
    return -1;
}

inline int decode_buffered(uint64_t& bb, uint32_t& bc, const Huffman& h) {
    unsigned e = h.fast[bb & 511];
    if (e) {
        bb >>= e & 15;
        bc -= e & 15;
        return static_cast<int>(e >> 4);
    }
    return decode_long(bb, bc, h);
}

struct State {
    const uint8_t* in;
    size_t in_len;
    size_t in_pos;
    uint8_t* out;
    size_t out_cap;
    size_t out_pos;
    // Valid bits are the low bit_count ones. Bits above them may hold the next
    // input bytes already (the fast refill loads whole words); they are always
    // the true input bits for those places, so refilling over them is harmless.
    uint64_t bit_buf;
    uint32_t bit_count;
    int32_t error;

    void refill() {
        while (bit_count <= 56 && in_pos < in_len) {
            bit_buf |= static_cast<uint64_t>(in[in_pos++]) << bit_count;
            bit_count += 8;
        }
    }

    // n bits (n <= 32), or -1 with error set when the input runs out first.
    int64_t bits(uint32_t n) {
        if (bit_count < n) {
            refill();
            if (bit_count < n) {
                error = PS2_INFLATE_NEED_INPUT;
                return -1;
            }
        }
        uint64_t v = bit_buf & ((uint64_t(1) << n) - 1);
        bit_buf >>= n;
        bit_count -= n;
        return static_cast<int64_t>(v);
    }

    // One symbol, exact at the end of the input: the table serves only when a
    // whole 9-bit index is buffered, otherwise the code is walked bit by bit.
    int decode(const Huffman& h) {
        if (in_len - in_pos >= 8) {
            bit_buf |= load_le64(in + in_pos) << bit_count;
            in_pos += (63 - bit_count) >> 3;
            bit_count |= 56;
            int sym = decode_buffered(bit_buf, bit_count, h);
            if (sym < 0)
                error = PS2_INFLATE_BAD_DATA;
            return sym;
        }
        if (bit_count <= 14)
            refill();
        if (bit_count >= static_cast<uint32_t>(kFastBits)) {
            unsigned e = h.fast[bit_buf & 511];
            if (e) {
                bit_buf >>= e & 15;
                bit_count -= e & 15;
                return static_cast<int>(e >> 4);
            }
        }
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            if (bit_count == 0) {
                refill();
                if (bit_count == 0) {
                    error = PS2_INFLATE_NEED_INPUT;
                    return -1;
                }
            }
            code |= static_cast<int>(bit_buf & 1);
            bit_buf >>= 1;
            bit_count--;
            int c = h.count[len];
            if (code - first < c)
                return h.symbol[index + code - first];
            index += c;
            first = (first + c) << 1;
            code <<= 1;
        }
        error = PS2_INFLATE_BAD_DATA;
        return -1;
    }

    size_t consumed() const { return in_pos - bit_count / 8; }
};

// Runs symbols while the fast conditions hold. Returns 1 when they stop
// holding, 0 at the end of the block, or an error code.
int codes_fast(State& s, const Huffman& lit, const Huffman& dist) {
    const uint8_t* const in = s.in;
    const uint8_t* in_next = in + s.in_pos;
    const uint8_t* const in_last = in + s.in_len - 8;
    uint8_t* const out = s.out;
    uint8_t* op = out + s.out_pos;
    uint8_t* const out_end = out + s.out_cap;
    uint64_t bb = s.bit_buf;
    uint32_t bc = s.bit_count;
    int result = 1;

    // With 8 input bytes left every symbol's bits are at hand, so the input end
    // needs no checks; output room is checked per symbol, after the same
    // decoding steps as the careful loop, so both give the same result.
    //
    // Branch-free refill to 56..63 bits: enough for a length code, its extra
    // bits, a distance code and its extra bits (15 + 5 + 15 + 13). A refill
    // makes all 64 bits true input bits, and a symbol uses at most 48 of them,
    // so at the top of the loop the low 9 bits are always true input: the
    // table lookup need not wait for the refill.
    auto refill = [&] {
        bb |= load_le64(in_next) << bc;
        in_next += (63 - bc) >> 3;
        bc |= 56;
    };
    if (in_next <= in_last)
        refill();
    while (in_next <= in_last) {
        unsigned entry = lit.fast[bb & 511];
        refill();
        int sym;
        if (entry) {
            bb >>= entry & 15;
            bc -= entry & 15;
            sym = static_cast<int>(entry >> 4);
        } else {
            sym = decode_long(bb, bc, lit);
        }
        if (sym < 256) {
            if (sym < 0) {
                result = PS2_INFLATE_BAD_DATA;
                break;
            }
            if (op == out_end) {
                result = PS2_INFLATE_NO_ROOM;
                break;
            }
            *op++ = static_cast<uint8_t>(sym);
            // A second literal often fits in what is left.
            if (bc >= static_cast<uint32_t>(kMaxBits) && op != out_end) {
                unsigned e = lit.fast[bb & 511];
                if (e && (e >> 4) < 256) {
                    bb >>= e & 15;
                    bc -= e & 15;
                    *op++ = static_cast<uint8_t>(e >> 4);
                }
            }
            continue;
        }
        if (sym == 256) {
            result = PS2_INFLATE_OK;
            break;
        }
        sym -= 257;
        if (sym >= 29) {
            result = PS2_INFLATE_BAD_DATA;
            break;
        }
        uint32_t n = len_extra[sym];
        size_t len = len_base[sym] + (bb & ((1u << n) - 1));
        bb >>= n;
        bc -= n;

        int dsym = decode_buffered(bb, bc, dist);
        if (dsym < 0 || dsym >= 30) {
            result = PS2_INFLATE_BAD_DATA;
            break;
        }
        n = dist_extra[dsym];
        size_t d = dist_base[dsym] + (bb & ((1u << n) - 1));
        bb >>= n;
        bc -= n;
        if (d > static_cast<size_t>(op - out)) {
            result = PS2_INFLATE_BAD_DATA;
            break;
        }

        size_t room = static_cast<size_t>(out_end - op);
        if (len > room) {
            result = PS2_INFLATE_NO_ROOM;
            break;
        }
        const uint8_t* from = op - d;
        uint8_t* end = op + len;
        if (d >= 8 && room - len >= kCopyOverrun) {
            // Each 8-byte chunk reads only bytes already written.
            do {
                std::memcpy(op, from, 8);
                op += 8;
                from += 8;
            } while (op < end);
        } else if (d == 1) {
            std::memset(op, *from, len);
        } else if (d >= len) {
            std::memcpy(op, from, len);
        } else {
            // Short period: bytewise, so each byte can repeat one just written.
            for (size_t i = 0; i < len; ++i)
                op[i] = from[i];
        }
        op = end;
    }

    s.in_pos = static_cast<size_t>(in_next - in);
    s.out_pos = static_cast<size_t>(op - out);
    s.bit_buf = bb;
    s.bit_count = bc;
    return result;
}

// One symbol with every end check. Returns 1 to go on, 0 at the end of the
// block, or an error code.
int codes_step(State& s, const Huffman& lit, const Huffman& dist) {
    int sym = s.decode(lit);
    if (sym < 0)
        return s.error;
    if (sym < 256) {
        if (s.out_pos == s.out_cap)
            return PS2_INFLATE_NO_ROOM;
        s.out[s.out_pos++] = static_cast<uint8_t>(sym);
        return 1;
    }
    if (sym == 256)
        return 0;
    sym -= 257;
    if (sym >= 29)
        return PS2_INFLATE_BAD_DATA;
    int64_t extra = s.bits(len_extra[sym]);
    if (extra < 0)
        return s.error;
    size_t len = len_base[sym] + static_cast<size_t>(extra);
    int dsym = s.decode(dist);
    if (dsym < 0)
        return s.error;
    if (dsym >= 30)
        return PS2_INFLATE_BAD_DATA;
    extra = s.bits(dist_extra[dsym]);
    if (extra < 0)
        return s.error;
    size_t d = dist_base[dsym] + static_cast<size_t>(extra);
    if (d > s.out_pos)
        return PS2_INFLATE_BAD_DATA;
    if (s.out_cap - s.out_pos < len)
        return PS2_INFLATE_NO_ROOM;
    uint8_t* op = s.out + s.out_pos;
    const uint8_t* from = op - d;
    if (d >= len)
        std::memcpy(op, from, len);
    else
        for (size_t i = 0; i < len; ++i)
            op[i] = from[i];
    s.out_pos += len;
    return 1;
}

int codes(State& s, const Huffman& lit, const Huffman& dist) {
    for (;;) {
        if (s.in_len - s.in_pos >= 8) {
            int r = codes_fast(s, lit, dist);
            if (r <= 0)
                return r;
        }
        int r = codes_step(s, lit, dist);
        if (r <= 0)
            return r;
    }
}

// The fixed codes never change, so they are built once, when compiling.
struct FixedCodes {
    Huffman lit;
    Huffman dist;
};
constexpr FixedCodes make_fixed() {
    FixedCodes f{};
    uint8_t lengths[288] = {};
    for (int i = 0; i < 288; ++i)
        lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    build(f.lit, lengths, 288);
    for (int i = 0; i < 30; ++i)
        lengths[i] = 5;
    build(f.dist, lengths, 30);
    return f;
}
constexpr FixedCodes fixed_codes = make_fixed();

int fixed(State& s) { return codes(s, fixed_codes.lit, fixed_codes.dist); }

// A code is usable when complete, or incomplete with a single symbol of one
// bit: zlib refuses a lone symbol with a longer code, and so does this reader.
bool usable(int built, const Huffman& h, int n) {
    return built == 0 || (built > 0 && n - h.count[0] == 1 && h.count[1] == 1);
}

int dynamic(State& s) {
    int64_t hlit = s.bits(5), hdist = s.bits(5), hclen = s.bits(4);
    if (hlit < 0 || hdist < 0 || hclen < 0)
        return s.error;
    int nlen = static_cast<int>(hlit) + 257, ndist = static_cast<int>(hdist) + 1, ncode = static_cast<int>(hclen) + 4;
    if (nlen > 286 || ndist > 30)
        return PS2_INFLATE_BAD_DATA;

    uint8_t lengths[286 + 30];
    std::memset(lengths, 0, 19);
    for (int i = 0; i < ncode; ++i) {
        int64_t v = s.bits(3);
        if (v < 0)
            return s.error;
        lengths[order[i]] = static_cast<uint8_t>(v);
    }
    Huffman lencode;
    if (build(lencode, lengths, 19) != 0)
        return PS2_INFLATE_BAD_DATA;
    if (lencode.count[0] == 19) {
        // No codes at all: read, as zlib does, as one bit per length, each 0.
        // The end-of-block code then has no length, unless the input ends first.
        uint64_t left = s.bit_count + 8 * uint64_t(s.in_len - s.in_pos);
        return left < uint64_t(nlen + ndist) ? PS2_INFLATE_NEED_INPUT : PS2_INFLATE_BAD_DATA;
    }

    // Every one of the nlen + ndist lengths is written below before it is read.
    int index = 0;
    while (index < nlen + ndist) {
        int sym = s.decode(lencode);
        if (sym < 0)
            return s.error;
        if (sym < 16) {
            lengths[index++] = static_cast<uint8_t>(sym);
            continue;
        }
        uint8_t len = 0;
        int64_t rep;
        if (sym == 16) {
            if (index == 0)
                return PS2_INFLATE_BAD_DATA;
            len = lengths[index - 1];
            rep = s.bits(2);
            rep = rep < 0 ? rep : 3 + rep;
        } else if (sym == 17) {
            rep = s.bits(3);
            rep = rep < 0 ? rep : 3 + rep;
        } else {
            rep = s.bits(7);
            rep = rep < 0 ? rep : 11 + rep;
        }
        if (rep < 0)
            return s.error;
        if (index + rep > nlen + ndist)
            return PS2_INFLATE_BAD_DATA;
        while (rep-- > 0)
            lengths[index++] = len;
    }
    if (lengths[256] == 0)
        return PS2_INFLATE_BAD_DATA;

    Huffman lit, dist;
    if (!usable(build(lit, lengths, nlen), lit, nlen))
        return PS2_INFLATE_BAD_DATA;
    if (!usable(build(dist, lengths + nlen, ndist), dist, ndist))
        return PS2_INFLATE_BAD_DATA;
    return codes(s, lit, dist);
}

int stored(State& s) {
    // Stored data start at a byte boundary: hand the whole buffered bytes back.
    s.in_pos -= s.bit_count / 8;
    s.bit_buf = 0;
    s.bit_count = 0;
    if (s.in_len - s.in_pos < 4)
        return PS2_INFLATE_NEED_INPUT;
    const uint8_t* p = s.in + s.in_pos;
    unsigned len = p[0] | p[1] << 8;
    unsigned nlen = p[2] | p[3] << 8;
    if (nlen != (~len & 0xFFFFu))
        return PS2_INFLATE_BAD_DATA;
    s.in_pos += 4;
    if (s.in_len - s.in_pos < len)
        return PS2_INFLATE_NEED_INPUT;
    if (s.out_cap - s.out_pos < len)
        return PS2_INFLATE_NO_ROOM;
    if (len) {
        std::memcpy(s.out + s.out_pos, s.in + s.in_pos, len);
        s.in_pos += len;
        s.out_pos += len;
    }
    return 0;
}

} // namespace

extern "C" int ps2_inflate(const uint8_t* src, size_t src_len, uint8_t* dst, size_t dst_cap, size_t* out_len,
                           size_t* in_used) {
    State s{};
    s.in = src;
    s.in_len = src ? src_len : 0;
    s.out = dst;
    s.out_cap = dst ? dst_cap : 0;
    int result;
    for (;;) {
        int64_t last = s.bits(1);
        int64_t type = last < 0 ? -1 : s.bits(2);
        if (type < 0) {
            result = s.error;
            break;
        }
        if (type == 0)
            result = stored(s);
        else if (type == 1)
            result = fixed(s);
        else if (type == 2)
            result = dynamic(s);
        else
            result = PS2_INFLATE_BAD_DATA;
        if (result != 0 || last)
            break;
    }
    if (out_len)
        *out_len = s.out_pos;
    if (in_used)
        *in_used = s.consumed();
    return result;
}

extern "C" int ps2_zlib_inflate(const uint8_t* src, size_t src_len, uint8_t* dst, size_t dst_cap,
                                size_t* out_len) {
    if (out_len)
        *out_len = 0;
    if (!src || src_len < 6)
        return PS2_INFLATE_NEED_INPUT;
    unsigned cmf = src[0], flg = src[1];
    if ((cmf & 15) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
        return PS2_INFLATE_BAD_DATA;
    size_t produced = 0, used = 0;
    int r = ps2_inflate(src + 2, src_len - 2, dst, dst_cap, &produced, &used);
    if (out_len)
        *out_len = produced;
    if (r != 0)
        return r;
    size_t at = 2 + used;
    if (src_len - at < 4)
        return PS2_INFLATE_NEED_INPUT;
    uint32_t want = uint32_t(src[at]) << 24 | uint32_t(src[at + 1]) << 16 | uint32_t(src[at + 2]) << 8 | src[at + 3];
    return ps2_adler32(1, dst, produced) == want ? PS2_INFLATE_OK : PS2_INFLATE_BAD_DATA;
}

extern "C" uint32_t ps2_crc32(uint32_t crc, const void* data, size_t len) {
    if (len == 0)
        return crc;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    const auto& t = crc_tables;
    crc = ~crc;
    while (len >= 8) {
        uint32_t a = load_le32(p) ^ crc;
        uint32_t b = load_le32(p + 4);
        crc = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][b & 0xFF] ^
              t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
        p += 8;
        len -= 8;
    }
    while (len--)
        crc = crc_table[(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

extern "C" uint32_t ps2_adler32(uint32_t adler, const void* data, size_t len) {
    if (len == 0)
        return adler;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t a = adler & 0xFFFF, b = adler >> 16;
    // 5,552 bytes is the longest run whose sums cannot overflow 32 bits.
    while (len) {
        size_t n = len < 5552 ? len : 5552;
        len -= n;
        // Sixteen bytes at a time without the byte-to-byte chain: over a chunk
        // b grows by 16 times the starting a plus each byte weighted by the
        // number of sums it enters (16 for the first byte down to 1).
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const __m128i weights_lo = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i weights_hi = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        while (n >= 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i sums = _mm_sad_epu8(v, zero);
            __m128i w = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weights_lo),
                                      _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weights_hi));
            w = _mm_add_epi32(w, _mm_shuffle_epi32(w, 0x4E));
            w = _mm_add_epi32(w, _mm_shuffle_epi32(w, 0xB1));
            uint32_t sum = static_cast<uint32_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
            b += 16 * a + static_cast<uint32_t>(_mm_cvtsi128_si32(w));
            a += sum;
            p += 16;
            n -= 16;
        }
#else
        while (n >= 16) {
            uint32_t sum = 0, weighted = 0;
            for (int i = 0; i < 16; ++i) {
                sum += p[i];
                weighted += static_cast<uint32_t>(16 - i) * p[i];
            }
            b += 16 * a + weighted;
            a += sum;
            p += 16;
            n -= 16;
        }
#endif
        while (n--) {
            a += *p++;
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return a | b << 16;
}
