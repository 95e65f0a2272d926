/*
 * Converts between PNG files and RGBA pictures held in memory. Reading checks the header and
 * totals the compressed bytes first, then walks the chunks, verifying CRCs and gathering palette,
 * transparency keys and IDAT data in a Reader. Reaching IEND starts decode, which inflates the
 * data, undoes the row filters from top to bottom and expands the samples to RGBA. IHDR has to
 * come first because the meaning of tRNS depends on the colour type. Writing needs no compressor:
 * it wraps the rows in stored deflate blocks and computes the checksums around them.
 */
#include "fileformats/png_codec.h"

#include "fileformats/inflate.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Bounds the size arithmetic in this file: 8192 x 8192 pixels at 4 bytes is 268,435,456 bytes, so
// the lengths written by ps2_png_write still fit a 32-bit chunk length.
constexpr uint32_t kMaxSide = 8192;
constexpr size_t kMaxIdatCap = size_t(1) << 30;

// The bytes are widened to uint32_t before shifting; a plain int would get a top byte of 0x80 or
// more shifted into its sign bit.
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

// Returns the position after the four bytes, so that writes can be chained.
uint8_t* put_be32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
    return p + 4;
}

struct Header {
    uint32_t width, height;
    uint8_t depth, colour;
};

// What the chunk walk has learned so far about one file. It owns the idat buffer, and copying is
// disabled because two copies would free the same buffer.
struct Reader {
    Header hdr{};
    uint8_t palette[256][4];
    unsigned palette_count = 0;
    bool have_plte = false;
    bool have_grey_key = false, have_rgb_key = false;
    uint16_t grey_key = 0, rgb_key[3] = {};
    uint8_t* idat = nullptr;
    size_t idat_len = 0, idat_cap = 0;

    // Entries start as opaque black. A tRNS chunk shorter than the palette therefore leaves the
    // remaining colours opaque.
    Reader() {
        for (auto& e : palette) {
            e[0] = e[1] = e[2] = 0;
            e[3] = 255;
        }
    }
    ~Reader() { std::free(idat); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The buffer is sized once for all the IDAT data (reserve_idat), so a
    // large picture is not held twice while it grows.
    bool reserve_idat(size_t n) {
        if (n > kMaxIdatCap)
            return false;
        // malloc(0) may return null, which would look like running out of memory, so an empty
        // total still asks for one byte. Call this once per Reader: a second call would lose the
        // first buffer.
        idat = static_cast<uint8_t*>(std::malloc(n ? n : 1));
        idat_cap = n;
        return idat != nullptr;
    }

    bool append_idat(const uint8_t* p, size_t n) {
        // idat_len stays at or below idat_cap, so the subtraction cannot wrap, whereas idat_len +
        // n could.
        if (idat_cap - idat_len < n)
            return false;
        if (n)
            std::memcpy(idat + idat_len, p, n);
        idat_len += n;
        return true;
    }
};

// Picks the neighbour nearest to a + b - c (left plus above minus upper-left). The distances
// simplify to |b - c|, |a - c| and |a + b - 2c|; ties go to a, then b. With a = 10, b = 20, c = 15
// they are 5, 5 and 0, so c is returned.
uint8_t paeth(uint8_t a, uint8_t b, uint8_t c) {
    int pa = b - c, pb = a - c;
    int pc = pa + pb;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Adds the row above modulo 256. Working in place is fine because a block is loaded before its
// result is stored. For n = 20 the vector loop handles 16 bytes and the scalar loop the last 4.
void up_row(const uint8_t* in, const uint8_t* prev, uint8_t* out, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(a, b));
    }
#endif
    for (; i < n; ++i)
        out[i] = uint8_t(in[i] + prev[i]);
}

// Undoes one row's filter: `in` holds the filtered bytes, `prev` the row above
// (already unfiltered, or zeros), `out` receives the row; `in` may equal `out`.
bool unfilter_bytes(uint8_t filter, const uint8_t* in, const uint8_t* prev, uint8_t* out, size_t n, size_t bpp) {
    switch (filter) {
    case 0:
        // memcpy must not be given overlapping ranges, so an in-place row is left as it is.
        if (in != out)
            std::memcpy(out, in, n);
        return true;
    case 1:
        // The first pixel has no left neighbour, which counts as zero, so its bytes pass through
        // unchanged.
        for (size_t i = 0; i < bpp && i < n; ++i)
            out[i] = in[i];
        for (size_t i = bpp; i < n; ++i)
            out[i] = uint8_t(in[i] + out[i - bpp]);
        return true;
    case 2:
        up_row(in, prev, out, n);
        return true;
    case 3:
        for (size_t i = 0; i < bpp && i < n; ++i)
            out[i] = uint8_t(in[i] + (prev[i] >> 1));
        // The sum is formed in int and keeps its carry: 200 and 101 give 301 >> 1 = 150, where a
        // byte sum would have wrapped to 45.
        for (size_t i = bpp; i < n; ++i)
            out[i] = uint8_t(in[i] + ((out[i - bpp] + prev[i]) >> 1));
        return true;
    case 4:
        // With left and upper-left both zero, the Paeth choice always comes out as the byte above,
        // so paeth need not be called.
        for (size_t i = 0; i < bpp && i < n; ++i)
            out[i] = uint8_t(in[i] + prev[i]);
        for (size_t i = bpp; i < n; ++i)
            out[i] = uint8_t(in[i] + paeth(out[i - bpp], prev[i], prev[i - bpp]));
        return true;
    default:
        // An unknown filter number makes decode drop the whole picture.
        return false;
    }
}

#if defined(__SSE2__)
// Pixel at a time for 3- and 4-byte pixels: the left neighbour is a register
// instead of a reload, and the Paeth choice runs on all channels at once.
template <size_t Bpp>
__m128i load_px(const uint8_t* p) {
    // The 3-byte form touches exactly three bytes, so the last pixel does not read past the row.
    // memcpy allows unaligned addresses.
    uint32_t v;
    if constexpr (Bpp == 4) {
        std::memcpy(&v, p, 4);
    } else {
        uint16_t lo;
        std::memcpy(&lo, p, 2);
        v = lo | uint32_t(p[2]) << 16;
    }
    return _mm_cvtsi32_si128(int(v));
}
template <size_t Bpp>
void store_px(uint8_t* p, __m128i v) {
    // For 3-byte pixels the fourth byte must stay untouched: when unfiltering in place it is the
    // first, still filtered, byte of the next pixel.
    uint32_t x = uint32_t(_mm_cvtsi128_si32(v));
    if constexpr (Bpp == 4) {
        std::memcpy(p, &x, 4);
    } else {
        uint16_t lo = uint16_t(x);
        std::memcpy(p, &lo, 2);
        p[2] = uint8_t(x >> 16);
    }
}

// SSE2 has no 16-bit absolute value, so this takes the larger of x and -x. The Paeth distances lie
// within -510..510, far from -32768, which has no positive counterpart.
__m128i abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }

// n must be a multiple of Bpp, which holds for the 8-bit rows that reach it. Filters 0 and 2 do
// not depend on the left pixel, so they go to unfilter_bytes, as do invalid numbers.
template <size_t Bpp>
bool unfilter_pixels(uint8_t filter, const uint8_t* in, const uint8_t* prev, uint8_t* out, size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;  // left and upper-left, zero at the row start
    switch (filter) {
    case 1:
        for (size_t i = 0; i < n; i += Bpp) {
            a = _mm_add_epi8(load_px<Bpp>(in + i), a);
            store_px<Bpp>(out + i, a);
        }
        return true;
    case 3:
        for (size_t i = 0; i < n; i += Bpp) {
            // For example, left 5 and above 8 give a rounded average of 7; their lowest bits
            // differ, so 1 is subtracted and 6 remains.
            __m128i b = load_px<Bpp>(prev + i);
            // Rounding-up average minus the lost low bit gives the floor.
            __m128i avg = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
            a = _mm_add_epi8(load_px<Bpp>(in + i), avg);
            store_px<Bpp>(out + i, a);
        }
        return true;
    case 4:
        for (size_t i = 0; i < n; i += Bpp) {
            // Samples are widened to 16 bits because the differences can be negative and exceed a
            // byte.
            __m128i b = _mm_unpacklo_epi8(load_px<Bpp>(prev + i), zero);
            __m128i a16 = _mm_unpacklo_epi8(a, zero);
            __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a16, c);
            __m128i pc = abs16(_mm_add_epi16(pa, pb));
            pa = abs16(pa);
            pb = abs16(pb);
            __m128i least = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
            // take_b excludes channels already won by a, and c gets what is left. This keeps the
            // tie order of paeth; another order would decode different pixels.
            __m128i take_a = _mm_cmpeq_epi16(pa, least);
            __m128i take_b = _mm_andnot_si128(take_a, _mm_cmpeq_epi16(pb, least));
            __m128i pred = _mm_or_si128(_mm_and_si128(take_a, a16),
                                        _mm_or_si128(_mm_and_si128(take_b, b),
                                                     _mm_andnot_si128(_mm_or_si128(take_a, take_b), c)));
            // The prediction is one of three byte values, so the saturating pack does not change
            // it. The addition then wraps modulo 256, as the filter requires.
            a = _mm_add_epi8(load_px<Bpp>(in + i), _mm_packus_epi16(pred, zero));
            store_px<Bpp>(out + i, a);
            // The widened pixel above becomes the upper-left neighbour of the next pixel.
            c = b;
        }
        return true;
    default:
        return unfilter_bytes(filter, in, prev, out, n, Bpp);
    }
}
#endif

// Without SSE2, and for pixels of one or two bytes, the byte loops do the work; both routes give
// the same result.
bool unfilter(uint8_t filter, const uint8_t* in, const uint8_t* prev, uint8_t* out, size_t n, size_t bpp) {
#if defined(__SSE2__)
    if (bpp == 4)
        return unfilter_pixels<4>(filter, in, prev, out, n);
    if (bpp == 3)
        return unfilter_pixels<3>(filter, in, prev, out, n);
#endif
    return unfilter_bytes(filter, in, prev, out, n, bpp);
}

// One unfiltered row of any accepted form to RGBA.
void convert_row(const Reader& r, const uint8_t* row, uint8_t* out) {
    const uint32_t w = r.hdr.width;
    const unsigned depth = r.hdr.depth;
    // Colour type 6 has no case here because decode unfilters those rows directly into the
    // picture.
    switch (r.hdr.colour) {
    case 4:
        for (uint32_t x = 0; x < w; ++x, row += 2, out += 4) {
            out[0] = out[1] = out[2] = row[0];
            out[3] = row[1];
        }
        return;
    case 2:
        for (uint32_t x = 0; x < w; ++x, row += 3, out += 4) {
            out[0] = row[0];
            out[1] = row[1];
            out[2] = row[2];
            // The key is compared at its full 16 bits, so a key component above 255 matches no
            // 8-bit sample and the picture stays opaque.
            out[3] = r.have_rgb_key && row[0] == r.rgb_key[0] && row[1] == r.rgb_key[1] && row[2] == r.rgb_key[2]
                         ? 0
                         : 255;
        }
        return;
    case 0:
    case 3: {
        // Palette or grey ramp as one RGBA table, indexed by the raw sample.
        uint8_t table[256][4];
        const unsigned levels = 1u << depth;
        if (r.hdr.colour == 3) {
            // A sample beyond the palette takes entry 0 instead of failing. The table covers every
            // value a sample of this depth can have, so the lookups below need no check.
            for (unsigned i = 0; i < levels; ++i)
                std::memcpy(table[i], r.palette[i < r.palette_count ? i : 0], 4);
        } else {
            for (unsigned i = 0; i < levels; ++i) {
                // Spreads the levels evenly over 0..255: depth 2 gives 0, 85, 170 and 255.
                uint8_t g = uint8_t(i * 255 / (levels - 1));
                table[i][0] = table[i][1] = table[i][2] = g;
                table[i][3] = r.have_grey_key && r.grey_key == i ? 0 : 255;
            }
        }
        if (depth == 8) {
            for (uint32_t x = 0; x < w; ++x, out += 4)
                std::memcpy(out, table[row[x]], 4);
            return;
        }
        const unsigned per_byte = 8 / depth, mask = levels - 1;
        for (uint32_t x = 0; x < w; ++x, out += 4) {
            // Packed samples run from the high bits down. At depth 2, x = 5 is the second sample
            // of byte 1: the shift is 8 - 2 * 2 = 4, and the mask keeps bits 5 and 4.
            unsigned shift = 8 - depth * (x % per_byte + 1);
            std::memcpy(out, table[row[x / per_byte] >> shift & mask], 4);
        }
        return;
    }
    }
}

// The IDAT bytes of the whole file, walking the chunk lengths only (the main
// walk checks everything else); false when a chunk runs past the end.
bool idat_total(const uint8_t* data, size_t size, size_t* total) {
    // The caller has already checked that the 8 signature bytes exist. pos never passes size,
    // because a chunk must fit before it is stepped over, so size - pos cannot wrap.
    size_t pos = 8, sum = 0;
    while (size - pos >= 12) {
        const uint32_t len = be32(data + pos);
        if (size - pos - 12 < len)
            return false;
        if (std::memcmp(data + pos + 4, "IDAT", 4) == 0) {
            sum += len;
            if (sum > kMaxIdatCap)
                return false;
        } else if (std::memcmp(data + pos + 4, "IEND", 4) == 0) {
            // The main walk stops at IEND too, so bytes behind it must not count towards the
            // buffer. A file without IEND passes here and is refused there.
            break;
        }
        pos += size_t(len) + 12;
    }
    *total = sum;
    return true;
}

// Stores the samples per pixel for a known colour type even when the depth is refused; an unknown
// type leaves *samples alone. Palette pictures also need a palette to have been seen.
bool form_accepted(const Reader& r, unsigned* samples) {
    const unsigned d = r.hdr.depth;
    switch (r.hdr.colour) {
    case 0: *samples = 1; return d == 1 || d == 2 || d == 4 || d == 8;
    case 2: *samples = 3; return d == 8;
    case 3: *samples = 1; return (d == 1 || d == 2 || d == 4 || d == 8) && r.have_plte;
    case 4: *samples = 2; return d == 8;
    case 6: *samples = 4; return d == 8;
    default: return false;
    }
}

uint8_t* decode(Reader& r) {
    const Header& h = r.hdr;
    if (h.width < 1 || h.width > kMaxSide || h.height < 1 || h.height > kMaxSide)
        return nullptr;
    unsigned samples = 0;
    if (!form_accepted(r, &samples))
        return nullptr;
    // Rows end on a whole byte: 10 grey pixels at depth 1 need (10 + 7) / 8 = 2 bytes. The stride
    // adds the filter byte in front of the row.
    const size_t row_bytes = (size_t(h.width) * h.depth * samples + 7) / 8;
    const size_t stride = row_bytes + 1;
    const size_t raw_len = size_t(h.height) * stride;
    auto* raw = static_cast<uint8_t*>(std::malloc(raw_len));
    auto* zeros = static_cast<uint8_t*>(std::calloc(row_bytes, 1));
    auto* rgba = static_cast<uint8_t*>(std::malloc(size_t(h.width) * h.height * 4));
    size_t got = 0;
    // The && order keeps inflate from running on a failed allocation. The length must match
    // exactly, since a short stream would leave rows of raw uninitialised.
    bool ok = raw && zeros && rgba &&
              ps2_zlib_inflate(r.idat, r.idat_len, raw, raw_len, &got) == PS2_INFLATE_OK && got == raw_len;
    // Filters look back one whole pixel, or one byte when several pixels share a byte.
    const size_t bpp = h.depth < 8 ? 1 : h.depth * samples / 8;
    const size_t out_stride = size_t(h.width) * 4;
    const bool direct = h.colour == 6;  // RGBA rows unfilter straight into the picture
    // Rows must go from top to bottom, as each is predicted from the finished row above; the first
    // uses zeros.
    for (uint32_t y = 0; ok && y < h.height; ++y) {
        uint8_t* line = raw + size_t(y) * stride;
        uint8_t* out = rgba + size_t(y) * out_stride;
        if (direct) {
            const uint8_t* prev = y ? out - out_stride : zeros;
            ok = unfilter(line[0], line + 1, prev, out, row_bytes, bpp);
        } else {
            // Other forms are unfiltered inside raw, because the next row needs these original
            // samples and not their RGBA conversion. The + 1 skips the filter byte of the previous
            // row.
            const uint8_t* prev = y ? line - stride + 1 : zeros;
            ok = unfilter(line[0], line + 1, prev, line + 1, row_bytes, bpp);
            if (ok)
                convert_row(r, line + 1, out);
        }
    }
    // free accepts null, so this cleanup also serves when only some of the allocations succeeded.
    std::free(raw);
    std::free(zeros);
    if (!ok) {
        std::free(rgba);
        return nullptr;
    }
    return rgba;
}

} // namespace

extern "C" {

int ps2_png_read(const uint8_t* data, size_t size, uint8_t** rgba, uint32_t* width, uint32_t* height) {
    if (rgba)
        *rgba = nullptr;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!data || !rgba || !width || !height)
        return 0;
    // The last test guarantees the 12 bytes that the first turn of the chunk loop reads.
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0 || size - 8 < 12)
        return 0;
    uint32_t w0, h0;
    size_t idat_bytes = 0;
    // Unsupported forms and sizes are refused here, before the IDAT buffer is allocated.
    if (!ps2_png_header(data, size, &w0, &h0) || !idat_total(data, size, &idat_bytes))
        return 0;
    Reader r;
    if (!r.reserve_idat(idat_bytes))
        return 0;
    bool have_header = false;
    size_t pos = 8;
    for (;;) {
        // Here at least 12 bytes are left: length, type and CRC.
        const uint32_t len = be32(data + pos);
        const uint8_t* type = data + pos + 4;
        const uint8_t* body = data + pos + 8;
        // This has to precede the CRC check, which reads the four bytes at body + len. Subtracting
        // on the size side avoids overflow for a huge len.
        if (size - pos - 12 < len)
            return 0;
        // The CRC covers the type and the data but not the length field, hence len + 4 bytes from
        // type.
        if (be32(body + len) != ps2_crc32(0, type, size_t(len) + 4))
            return 0;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (have_header || len != 13)
                return 0;
            if (body[10] != 0 || body[11] != 0 || body[12] != 0)
                return 0;
            r.hdr = {be32(body), be32(body + 4), body[8], body[9]};
            have_header = true;
        } else if (!have_header) {
            return 0;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (len % 3 != 0 || len > 768)
                return 0;
            r.palette_count = len / 3;
            for (unsigned i = 0; i < r.palette_count; ++i)
                std::memcpy(r.palette[i], body + 3 * i, 3);
            r.have_plte = true;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            // Palette alpha goes into byte 3 and PLTE fills bytes 0 to 2, so neither overwrites
            // the other. For grey and RGB a tRNS of unexpected length is ignored, as is one for
            // the alpha types.
            if (r.hdr.colour == 3) {
                if (len > 256)
                    return 0;
                for (uint32_t i = 0; i < len; ++i)
                    r.palette[i][3] = body[i];
            } else if (r.hdr.colour == 0 && len == 2) {
                r.grey_key = be16(body);
                r.have_grey_key = true;
            } else if (r.hdr.colour == 2 && len == 6) {
                for (int i = 0; i < 3; ++i)
                    r.rgb_key[i] = be16(body + 2 * i);
                r.have_rgb_key = true;
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!r.append_idat(body, len))
                return 0;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            uint8_t* picture = decode(r);
            if (!picture)
                return 0;
            *rgba = picture;
            *width = r.hdr.width;
            *height = r.hdr.height;
            return 1;
        } else if (!(type[0] & 0x20)) {
            return 0;  // a critical chunk we cannot honour
        }
        // Unknown chunks whose type starts with a lowercase letter, such as gAMA, are skipped: bit
        // 0x20 marks them as optional.
        pos += size_t(len) + 12;
        if (size - pos < 12)
            return 0;  // the file must end with IEND
    }
}

int ps2_png_header(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height) {
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    // 33 bytes are the signature (8), length (4), type (4), body (13) and CRC (4), so the fixed
    // offsets below stay inside the data.
    if (!data || size < PS2_PNG_HEADER_BYTES || std::memcmp(data, kSignature, 8) != 0)
        return 0;
    const uint8_t* body = data + 16;
    if (be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0 ||
        be32(body + 13) != ps2_crc32(0, data + 12, 17))
        return 0;
    // A temporary Reader lets form_accepted judge the header by the same rules as a full read; it
    // holds no IDAT buffer.
    Reader r;
    r.hdr = {be32(body), be32(body + 4), body[8], body[9]};
    r.have_plte = true;  // whether the palette comes is known only later
    unsigned samples = 0;
    if (body[10] != 0 || body[11] != 0 || body[12] != 0 || r.hdr.width < 1 || r.hdr.width > kMaxSide ||
        r.hdr.height < 1 || r.hdr.height > kMaxSide || !form_accepted(r, &samples))
        return 0;
    if (width)
        *width = r.hdr.width;
    if (height)
        *height = r.hdr.height;
    return 1;
}

// rgba must hold width * height * 4 bytes. On failure *out_size is left unchanged.
uint8_t* ps2_png_write(const uint8_t* rgba, uint32_t width, uint32_t height, size_t* out_size) {
    if (!rgba || !out_size || width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        return nullptr;
    const size_t row = size_t(width) * 4;
    const size_t raw_len = size_t(height) * (row + 1);
    // A stored block holds at most 65535 bytes because its length field has 16 bits, so the count
    // is rounded up. The stream adds 2 header bytes, 5 per block and a 4-byte Adler-32; the 57 are
    // the signature (8), IHDR (25) and the framing of IDAT and IEND (12 each). A 1 x 1 picture has
    // raw_len 5, zlib_len 16 and file_len 73.
    const size_t blocks = (raw_len + 65534) / 65535;
    const size_t zlib_len = 2 + raw_len + 5 * blocks + 4;
    const size_t file_len = 57 + zlib_len;
    auto* file = static_cast<uint8_t*>(std::malloc(file_len));
    if (!file)
        return nullptr;

    uint8_t* p = file;
    std::memcpy(p, kSignature, 8);
    p += 8;
    p = put_be32(p, 13);
    uint8_t* ihdr = p;
    std::memcpy(p, "IHDR", 4);
    p = put_be32(p + 4, width);
    p = put_be32(p, height);
    *p++ = 8;  // bit depth
    *p++ = 6;  // truecolour with alpha
    *p++ = 0;
    *p++ = 0;
    *p++ = 0;
    p = put_be32(p, ps2_crc32(0, ihdr, 17));

    p = put_be32(p, uint32_t(zlib_len));
    uint8_t* idat = p;
    std::memcpy(p, "IDAT", 4);
    p += 4;
    *p++ = 0x78;
    *p++ = 0x01;
    // Stored blocks over the virtual stream of rows, each led by filter byte 0.
    uint32_t adler = 1;
    size_t y = 0, in_row = 0;  // in_row 0 is the filter byte, then row + 1 bytes
    size_t left = raw_len;
    while (left) {
        const size_t n = left < 65535 ? left : 65535;
        // Lowered before the block header is written, because left == 0 is what sets the
        // final-block flag. The length follows low byte first, then its complement.
        left -= n;
        *p++ = left ? 0 : 1;
        *p++ = uint8_t(n);
        *p++ = uint8_t(n >> 8);
        *p++ = uint8_t(~n);
        *p++ = uint8_t(~n >> 8);
        uint8_t* start = p;
        size_t todo = n;
        // A block may end in the middle of a row; y and in_row carry the position over into the
        // next block.
        while (todo) {
            if (in_row == 0) {
                *p++ = 0;
                ++in_row;
                --todo;
                continue;
            }
            size_t take = row + 1 - in_row;
            if (take > todo)
                take = todo;
            // in_row counts the filter byte, so the matching pixel byte is one less.
            std::memcpy(p, rgba + y * row + (in_row - 1), take);
            p += take;
            todo -= take;
            in_row += take;
            if (in_row == row + 1) {
                in_row = 0;
                ++y;
            }
        }
        // Adler-32 covers the row stream without the block headers, hence the start taken after
        // them.
        adler = ps2_adler32(adler, start, n);
    }
    p = put_be32(p, adler);
    // The 4 extra bytes are the chunk type, which the CRC includes.
    p = put_be32(p, ps2_crc32(0, idat, zlib_len + 4));

    p = put_be32(p, 0);
    uint8_t* iend = p;
    std::memcpy(iend, "IEND", 4);
    p = put_be32(iend + 4, ps2_crc32(0, iend, 4));
    *out_size = size_t(p - file);
    return file;
}

} // extern "C"
