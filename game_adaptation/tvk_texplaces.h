/* The game's "#AMT" texture archives, and the naming of a texture pack's
 * place-named files by the textures found at those places on the disc.
 * Plain C interface. */
#ifndef TVK_TEXPLACES_H
#define TVK_TEXPLACES_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Ps2Disc Ps2Disc;
typedef struct Ps2TexPack Ps2TexPack;

/* One texture of an archive; offsets from the archive's first byte. */
typedef struct TvkAmtTexture {
    uint32_t format; /* 0 RGBA, 19 eight-bit indices, 20 four-bit indices */
    uint32_t width, height;
    uint32_t tw, th; /* log2 of the size the GS sees */
    uint32_t data_offset, data_bytes;
    uint32_t clut_offset, clut_bytes; /* both 0 for format 0 */
} TvkAmtTexture;

/* 1 and the record when slot index of the archive holds a valid texture. */
int tvk_amt_texture(const void* archive, size_t bytes, unsigned index, TvkAmtTexture* out);
/* 1 and the texture count when the whole archive is valid. */
int tvk_amt_check(const void* archive, size_t bytes, unsigned* count);
/* width x height RGBA texels; alpha as stored (0 to 128) with ps2_alpha,
 * else 128 and above become 255 and the rest double. 0 when data are missing. */
int tvk_amt_decode(const void* archive, size_t bytes, const TvkAmtTexture* tex, uint8_t* rgba, int ps2_alpha);
/* Content name of a whole 2^tw x 2^th texture; 0 when it is not one. */
uint64_t tvk_amt_pack_name(const void* archive, size_t bytes, const TvkAmtTexture* tex);
/* Number of valid archives in the buffer; the first max offsets are stored. */
int tvk_amt_find(const void* buffer, size_t bytes, uint32_t* offsets, int max);

/* Names the pack's place-named files from the disc's AFS archives; returns
 * the number named. log may be NULL. */
unsigned tvk_texplaces_name(Ps2Disc* disc, Ps2TexPack* pack, FILE* log);

#ifdef __cplusplus
}
#endif

#endif
