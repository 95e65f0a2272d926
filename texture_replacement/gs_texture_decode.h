/* Decoding of a GS texture, as the GS would sample it, into plain RGBA8.
 * The bytes it produces are what the texture name is computed from. */
#ifndef PS2_GS_TEXTURE_DECODE_H
#define PS2_GS_TEXTURE_DECODE_H

#include "runtime/ps2_gs.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fills out with 2^TW x 2^TH texels, R, G, B, A bytes, alpha in the GS range
 * (never scaled). clut is null (use the GS's CLUT buffer) or 512 halfwords in
 * the same layout. Returns 1 when out was filled, 0 for a mode that is not
 * handled or a side above 1024 (out untouched). */
int ps2_texpack_decode(const Ps2Gs* gs, uint64_t tex0, uint64_t texa, const uint16_t* clut, uint8_t* out);

#ifdef __cplusplus
}
#endif

#endif
