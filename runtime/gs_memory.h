/* GS local memory: 4 MiB as 1,048,576 little-endian words, holding every
 * frame buffer, Z buffer, texture and CLUT as a swizzled image whose layout
 * depends on its pixel storage mode (PSM).
 *
 * Units: a block is 256 bytes (64 words), numbered 0 to 0x3FFF; a page is 32
 * blocks (8 KiB); a column is a quarter of a block. Buffer widths count 64
 * pixels. Coordinates are taken modulo 2048 and every address stays inside
 * the array. Block ranges passed between components are [first, end) with end
 * allowed past 0x4000 (the range wraps); (0, 0x4000) is all of memory.
 *
 * Plain C, also includable from C++. The functions keep no state of their own
 * apart from the row tables that ps2_gs_read_row and the uploads use. */
#ifndef PS2_GS_MEMORY_H
#define PS2_GS_MEMORY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PS2_GS_MEM_WORDS 0x100000u
#define PS2_GS_MEM_BYTES 0x400000u
#define PS2_GS_BLOCKS 0x4000u
#define PS2_GS_BLOCK_WORDS 64u
#define PS2_GS_PAGE_BLOCKS 32u

/* The pixel storage modes handled; every other 6-bit value is refused. */
enum {
    PS2_PSMCT32 = 0,
    PS2_PSMCT24 = 1,
    PS2_PSMCT16 = 2,
    PS2_PSMCT16S = 10,
    PS2_PSMT8 = 19,
    PS2_PSMT4 = 20,
    PS2_PSMT8H = 27,
    PS2_PSMT4HL = 36,
    PS2_PSMT4HH = 44,
    PS2_PSMZ32 = 48,
    PS2_PSMZ24 = 49,
    PS2_PSMZ16 = 50,
    PS2_PSMZ16S = 58
};

/* Bits per pixel; 0 for a PSM that is not handled. */
uint32_t ps2_gs_psm_bits(uint32_t psm);
/* 1 for the thirteen handled PSMs, else 0. */
int ps2_gs_psm_valid(uint32_t psm);

/* Index of the word holding pixel (x, y) of the buffer at block bp, width bw
 * (64-pixel units). 0 for an unhandled PSM: check ps2_gs_psm_valid first. */
uint32_t ps2_gs_word(uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y);

/* PSMCT32 word index without reducing x and y to 11 bits and without wrapping
 * the block number; only the final index is masked to 20 bits. */
uint32_t ps2_gs_addr32(uint32_t bp, uint32_t bw, uint32_t x, uint32_t y);

/* The pixel's stored value, right-aligned (24-bit modes masked, PSMT8H the top
 * byte, PSMT4HL bits 24-27, PSMT4HH bits 28-31). 0 for an unhandled PSM. */
uint32_t ps2_gs_read_pixel(const uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw,
                           uint32_t x, uint32_t y);

/* Stores the low bits of value into the bits the pixel owns and keeps every
 * other bit of its word. Does nothing for an unhandled PSM. */
void ps2_gs_write_pixel(uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x,
                        uint32_t y, uint32_t value);

/* count pixels (x, y), (x + 1, y), ... (x wrapping at 2048) as ps2_gs_read_pixel
 * gives them; an unhandled PSM yields zeros. */
void ps2_gs_read_row(const uint32_t* mem, uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x,
                     uint32_t y, uint32_t count, uint32_t* out);

#ifdef __cplusplus
}
#endif

#endif
