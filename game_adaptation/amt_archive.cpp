// The game's "#AMT" texture archives: every read is checked against the
// buffer's size, in 64-bit arithmetic so offsets never wrap.
#include "game_adaptation/tvk_texplaces.h"

#include <cstring>
#include <vector>

namespace {

// Validates texture archives and unpacks their pixels to RGBA. A header table leads to 48-byte
// texture records; tvk_amt_texture turns one into a checked description, which tvk_amt_decode
// takes together with the same archive bytes. The check of a whole archive and the scan of a
// larger buffer both rest on that record check, and the pack name is a hash of decoded pixels.
// Nothing is kept between calls, and offsets count from the archive's first byte.
constexpr uint32_t amt_magic = 0x544D4123; // "#AMT"
// Largest stored offset that can take the 32 added later without wrapping: 0xFFFFFFDF + 32 =
// 0xFFFFFFFF.
constexpr uint32_t max_offset_field = 0xFFFFFFDF;

uint32_t u32_at(const uint8_t* p, size_t at) {
    uint32_t v;
    std::memcpy(&v, p + at, 4);
    return v;
}

uint16_t u16_at(const uint8_t* p, size_t at) {
    uint16_t v;
    std::memcpy(&v, p + at, 2);
    return v;
}

// The subtraction runs only once at <= bytes holds, so it cannot go below zero, and at + n is
// never formed.
bool fits(uint64_t at, uint64_t n, size_t bytes) { return at <= bytes && n <= bytes - at; }

// Header table: magic and a count of 1 to 4,096 whose slots fit.
bool table_ok(const uint8_t* p, size_t bytes, uint32_t* count) {
    // 36 bytes are the 32-byte header plus one 4-byte slot, the least that a count of 1 needs.
    if (bytes <= 35 || u32_at(p, 0) != amt_magic)
        return false;
    uint32_t n = u32_at(p, 16);
    if (n < 1 || n > 4096 || !fits(32, 4ull * n, bytes))
        return false;
    *count = n;
    return true;
}

// Index bits 3 and 4 swapped: the GS's CSM1 order of a 256-colour table.
unsigned csm1(unsigned i) { return (i & 0xE7) | ((i << 1) & 0x10) | ((i >> 1) & 8); }

// PS2 alpha counts 128 as opaque: 64 becomes 128, 127 becomes 254, and 128 upwards is held at 255
// instead of overflowing the byte.
uint8_t pc_alpha(uint8_t a) { return a >= 128 ? 255 : static_cast<uint8_t>(a * 2); }

// End of a texture's pixel data or colour table, whichever lies further.
uint64_t texture_end(const TvkAmtTexture& t) {
    uint64_t end = uint64_t(t.data_offset) + t.data_bytes;
    if (t.clut_bytes && uint64_t(t.clut_offset) + t.clut_bytes > end)
        end = uint64_t(t.clut_offset) + t.clut_bytes;
    return end;
}

} // namespace

extern "C" {

int tvk_amt_texture(const void* archive, size_t bytes, unsigned index, TvkAmtTexture* out) {
    const auto* p = static_cast<const uint8_t*>(archive);
    uint32_t n;
    if (!p || !table_ok(p, bytes, &n) || index >= n)
        return 0;
    uint32_t at = u32_at(p, 32 + 4 * size_t(index));
    // A zero slot is empty and fails here like a damaged one; tvk_amt_check tells the two apart by
    // reading the slot first.
    if (at == 0 || !fits(at, 48, bytes))
        return 0;
    TvkAmtTexture t{};
    t.format = u32_at(p, at + 8);
    t.tw = u16_at(p, at + 12);
    t.th = u16_at(p, at + 14);
    t.width = u16_at(p, at + 16);
    t.height = u16_at(p, at + 18);
    uint32_t data_field = u32_at(p, at + 20), clut_field = u32_at(p, at + 36);
    t.data_bytes = u32_at(p, at + 24);
    t.clut_bytes = u32_at(p, at + 40);
    if (t.width < 1 || t.width > 1024 || t.height < 1 || t.height > 1024 || t.tw > 10 || t.th > 10)
        return 0;
    // tw and th are powers of two that must cover the picture: width 200 needs tw of at least 8.
    // The limit of 10 above also keeps these shifts in range.
    if (t.width > (1u << t.tw) || t.height > (1u << t.th))
        return 0;
    if (data_field > max_offset_field || clut_field > max_offset_field)
        return 0;
    t.data_offset = data_field + 32;
    t.clut_offset = clut_field + 32;
    const uint32_t texels = t.width * t.height;
    switch (t.format) {
    case 19:
        if (t.data_bytes != texels || t.clut_bytes != 1024)
            return 0;
        break;
    case 20:
        // Two texels share a byte and an odd total rounds up: 5 x 3 = 15 texels take 8 bytes. The
        // table is 16 colours of 4 bytes.
        if (t.data_bytes != (texels + 1) / 2 || t.clut_bytes != 64)
            return 0;
        break;
    case 0:
        if (t.data_bytes != texels * 4)
            return 0;
        // Direct colour has no table, so whatever the record says about one is cleared; the zero
        // size makes the later range test and texture_end ignore it.
        t.clut_offset = 0;
        t.clut_bytes = 0;
        break;
    default:
        return 0;
    }
    if (!fits(t.data_offset, t.data_bytes, bytes))
        return 0;
    if (t.clut_bytes && !fits(t.clut_offset, t.clut_bytes, bytes))
        return 0;
    if (out)
        *out = t;
    return 1;
}

int tvk_amt_check(const void* archive, size_t bytes, unsigned* count) {
    const auto* p = static_cast<const uint8_t*>(archive);
    uint32_t n;
    if (!p || !table_ok(p, bytes, &n))
        return 0;
    bool any = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (u32_at(p, 32 + 4 * size_t(i)) == 0)
            continue;
        // One bad slot rejects the whole archive, while empty slots are passed over as long as at
        // least one texture is present.
        if (!tvk_amt_texture(p, bytes, i, nullptr))
            return 0;
        any = true;
    }
    if (!any)
        return 0;
    if (count)
        *count = n;
    return 1;
}

int tvk_amt_decode(const void* archive, size_t bytes, const TvkAmtTexture* tex, uint8_t* rgba, int ps2_alpha) {
    const auto* p = static_cast<const uint8_t*>(archive);
    if (!p || !tex || !rgba)
        return 0;
    const TvkAmtTexture& t = *tex;
    // Sizes are worked out again from format, width and height, so data_bytes and clut_bytes in
    // tex are not relied on. The caller's rgba must hold width * height * 4 bytes.
    const uint64_t texels = uint64_t(t.width) * t.height;
    uint64_t need = 0, clut_need = 0;
    switch (t.format) {
    case 0: need = texels * 4; break;
    case 19: need = texels, clut_need = 1024; break;
    case 20: need = (texels + 1) / 2, clut_need = 64; break;
    default: return 0;
    }
    if (!fits(t.data_offset, need, bytes) || (clut_need && !fits(t.clut_offset, clut_need, bytes)))
        return 0;
    const uint8_t* data = p + t.data_offset;
    const uint8_t* clut = p + t.clut_offset;
    for (uint64_t i = 0; i < texels; ++i) {
        const uint8_t* c;
        if (t.format == 0)
            c = data + 4 * i;
        else if (t.format == 19)
            c = clut + 4 * csm1(data[i]);
        else
            c = clut + 4 * ((i & 1) ? data[i / 2] >> 4 : data[i / 2] & 15);
        uint8_t* o = rgba + 4 * i;
        o[0] = c[0], o[1] = c[1], o[2] = c[2];
        o[3] = ps2_alpha ? c[3] : pc_alpha(c[3]);
    }
    return 1;
}

uint64_t tvk_amt_pack_name(const void* archive, size_t bytes, const TvkAmtTexture* tex) {
    // Only textures that fill their power-of-two size exactly get a name; 0 stands for no name.
    if (!tex || tex->tw > 10 || tex->th > 10 || tex->width != (1u << tex->tw) || tex->height != (1u << tex->th))
        return 0;
    if (tex->format == 20 && (tex->width & 1))
        return 0;
    std::vector<uint8_t> rgba(size_t(tex->width) * tex->height * 4);
    // Raw PS2 alpha goes into the hash, since the PC conversion would make 128 and 200 both 255
    // and lose the difference.
    if (!tvk_amt_decode(archive, bytes, tex, rgba.data(), 1))
        return 0;
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= 0x100000001b3ull;
    };
    mix(uint8_t(tex->width)), mix(uint8_t(tex->width >> 8));
    mix(uint8_t(tex->height)), mix(uint8_t(tex->height >> 8));
    for (uint8_t b : rgba)
        mix(b);
    return h;
}

int tvk_amt_find(const void* buffer, size_t bytes, uint32_t* offsets, int max) {
    const auto* p = static_cast<const uint8_t*>(buffer);
    if (!p || bytes < 36)
        return 0;
    int found = 0;
    uint64_t skip_to = 0;
    for (uint64_t at = 0; at + 52 <= bytes; at += 16) {
        // Magic values inside an archive already found are passed over, so nested matches are not
        // counted.
        if (at < skip_to || u32_at(p, at) != amt_magic)
            continue;
        const uint8_t* a = p + at;
        const size_t left = bytes - size_t(at);
        unsigned n;
        if (!tvk_amt_check(a, left, &n))
            continue;
        // Counting goes on past max, so a result above max tells the caller that offsets were left
        // out; offsets may also be null.
        if (offsets && found < max)
            offsets[found] = uint32_t(at);
        ++found;
        uint64_t end = 0;
        for (unsigned i = 0; i < n; ++i) {
            TvkAmtTexture t;
            if (tvk_amt_texture(a, left, i, &t) && texture_end(t) > end)
                end = texture_end(t);
        }
        // end is relative to this archive, so at is added: a find at 0x40 whose data end at 0x450
        // blocks matches before 0x490.
        skip_to = at + end;
    }
    return found;
}

} // extern "C"
