// ---- GS memory layout and the texel formats ----

// The block and column orders of the GS pixel formats. Each order is a
// shuffle of the bits of its index (with two xors in the 8- and 4-bit
// column orders), so it is computed rather than read from a table: a
// dynamically indexed constant array costs a local copy of the whole
// array per use on software rasterisers.
uint bit(uint v, uint k) {
    return (v >> k) & 1u;
}

uint block32(uint i) {
    return bit(i, 0u) | bit(i, 3u) << 1 | bit(i, 1u) << 2 | bit(i, 4u) << 3 | bit(i, 2u) << 4;
}

uint blockz32(uint i) {
    return block32(i) ^ 24u;
}

uint block16(uint i) {
    return bit(i, 2u) | bit(i, 0u) << 1 | bit(i, 3u) << 2 | bit(i, 1u) << 3 | bit(i, 4u) << 4;
}

uint block16s(uint i) {
    return bit(i, 2u) | bit(i, 0u) << 1 | bit(i, 4u) << 2 | bit(i, 3u) << 3 | bit(i, 1u) << 4;
}

uint blockz16(uint i) {
    return block16(i) ^ 24u;
}

uint blockz16s(uint i) {
    return block16s(i) ^ 24u;
}

uint column32(uint i) {
    return bit(i, 0u) | bit(i, 3u) << 1 | bit(i, 1u) << 2 | bit(i, 2u) << 3;
}

uint column16(uint i) {
    return bit(i, 3u) | bit(i, 0u) << 1 | bit(i, 4u) << 2 | bit(i, 1u) << 3 | bit(i, 2u) << 4;
}

uint column8(uint i) {
    return bit(i, 5u) | bit(i, 3u) << 1 | bit(i, 0u) << 2 | bit(i, 4u) << 3 | bit(i, 1u) << 4 |
           (bit(i, 2u) ^ bit(i, 5u) ^ bit(i, 6u)) << 5;
}

uint column4(uint i) {
    return bit(i, 6u) | bit(i, 3u) << 1 | bit(i, 4u) << 2 | bit(i, 0u) << 3 | bit(i, 5u) << 4 | bit(i, 1u) << 5 |
           (bit(i, 2u) ^ bit(i, 6u) ^ bit(i, 7u)) << 6;
}

uint gs_block(uint bp, uint page, uint b) {
    return (bp + 32u * page + b) & 0x3fffu;
}

uint vram_word(uint i) {
    return vram[i & 0xfffffu];
}

// The word of pixel (x, y), both below 2048, of a 32-bit buffer (colour or Z).
uint word32_at(uint bp, uint bw, uint psm, uint x, uint y) {
    uint i = ((y >> 3) & 3u) * 8u + ((x >> 3) & 7u);
    return gs_block(bp, (y >> 5) * bw + (x >> 6), psm >= 0x30u ? blockz32(i) : block32(i)) * 64u +
           ((y >> 1) & 3u) * 16u + column32((y & 1u) * 8u + (x & 7u));
}

// The stored field of pixel (x, y) of the buffer at block bp, bw 64 pixels wide.
// Every format ends in one word read (each read is a gather per pixel).
uint read_field(uint bp, uint bw, uint psm, uint x, uint y) {
    x &= 2047u;
    y &= 2047u;
    uint at, shift, mask;
    if (psm == 0x02u || psm == 0x0au || psm == 0x32u || psm == 0x3au) {
        uint i = ((y >> 3) & 7u) * 4u + ((x >> 4) & 3u);
        uint b = psm == 0x02u ? block16(i) : psm == 0x0au ? block16s(i) : psm == 0x32u ? blockz16(i) : blockz16s(i);
        uint h = gs_block(bp, (y >> 6) * bw + (x >> 6), b) * 128u + ((y >> 1) & 3u) * 32u +
                 column16((y & 1u) * 16u + (x & 15u));
        at = h >> 1;
        shift = 16u * (h & 1u);
        mask = 0xffffu;
    } else if (psm == 0x13u) {
        uint n = gs_block(bp, (y >> 6) * (bw >> 1) + (x >> 7), block32(((y >> 4) & 3u) * 8u + ((x >> 4) & 7u))) * 256u +
                 ((y >> 2) & 3u) * 64u + column8((y & 7u) * 16u + (x & 15u));
        at = n >> 2;
        shift = 8u * (n & 3u);
        mask = 0xffu;
    } else if (psm == 0x14u) {
        uint n = gs_block(bp, (y >> 7) * (bw >> 1) + (x >> 7), block16(((y >> 4) & 7u) * 4u + ((x >> 5) & 3u))) * 512u +
                 ((y >> 2) & 3u) * 128u + column4((y & 7u) * 32u + (x & 31u));
        at = n >> 3;
        shift = 4u * (n & 7u);
        mask = 0xfu;
    } else {
        at = word32_at(bp, bw, psm, x, y);
        shift = psm == 0x1bu || psm == 0x24u ? 24u : psm == 0x2cu ? 28u : 0u;
        mask = psm == 0x1bu ? 0xffu : psm == 0x24u || psm == 0x2cu ? 15u
             : psm == 0x01u || psm == 0x31u ? 0xffffffu : 0xffffffffu;
    }
    return (vram_word(at) >> shift) & mask;
}

uint clut_half(uint v, uint i) {
    uint h = v * 512u + i;
    return (clut[h >> 1] >> (16u * (h & 1u))) & 0xffffu;
}

uint pack4(uint r, uint g, uint b, uint a) {
    return r | g << 8 | b << 16 | a << 24;
}

uint ch(uint c, uint i) {
    return (c >> (8u * i)) & 0xffu;
}

uint expand16(uint c, uint texa) {
    uint a = (c & 0x8000u) != 0u ? (texa >> 16) & 0xffu : ((texa & 0x8000u) != 0u && (c & 0x7fffu) == 0u) ? 0u : texa & 0xffu;
    return pack4((c & 31u) << 3, ((c >> 5) & 31u) << 3, ((c >> 10) & 31u) << 3, a);
}

uint expand24(uint c, uint texa) {
    c &= 0xffffffu;
    return c | (((texa & 0x8000u) != 0u && c == 0u) ? 0u : texa & 0xffu) << 24;
}

// Texel (u, v) of the primitive's texture as R | G << 8 | B << 16 | A << 24.
uint texel(Prim p, uint u, uint v) {
    uint psm = (p.t0 >> 20) & 63u;
    uint c = read_field(p.t0 & 0x3fffu, (p.t0 >> 14) & 63u, psm, u, v);
    if (psm == 0x00u || psm == 0x30u)
        return c;
    if (psm == 0x01u || psm == 0x31u)
        return expand24(c, p.texa);
    if (psm == 0x13u || psm == 0x14u || psm == 0x1bu || psm == 0x24u || psm == 0x2cu) {
        uint e = ((p.t1 >> 11) & 31u) * 16u + c;
        if (((p.t1 >> 7) & 15u) == 0u)
            return clut_half(p.clut, e & 255u) | clut_half(p.clut, 256u + (e & 255u)) << 16;
        return expand16(clut_half(p.clut, e & 511u), p.texa);
    }
    return expand16(c, p.texa);
}

// Texel (u, v) of a texture in one of the 32-bit formats, as texel() gives it.
uint texel32(Prim p, uint u, uint v) {
    uint psm = (p.t0 >> 20) & 63u;
    uint w = vram_word(word32_at(p.t0 & 0x3fffu, (p.t0 >> 14) & 63u, psm, u & 2047u, v & 2047u));
    return psm == 0x00u || psm == 0x30u ? w : expand24(w, p.texa);
}
