/* PNG pictures in memory, to and from 8-bit RGBA (4 bytes a pixel, rows top
 * to bottom with nothing between them). The reader takes the common
 * non-interlaced forms of 8 bits or less; the writer makes one uncompressed
 * truecolour-with-alpha file. Results are malloc'd: release them with free. */
#ifndef TVK_FILEFORMATS_PNG_CODEC_H
#define TVK_FILEFORMATS_PNG_CODEC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 with a new picture in *rgba and its size in pixels; 0 (with *rgba null and
 * both sizes 0) when the file is refused. */
int ps2_png_read(const uint8_t* data, size_t size, uint8_t** rgba, uint32_t* width, uint32_t* height);

/* Bytes a file needs for ps2_png_header: the signature and the IHDR chunk. */
#define PS2_PNG_HEADER_BYTES 33

/* 1 when data starts with the signature and an IHDR chunk that the reader
 * takes (its CRC, sides 1 to 8192, a form of 8 bits or less, no interlace),
 * with the sizes in *width and *height; 0 otherwise. Reads only the first
 * PS2_PNG_HEADER_BYTES bytes, so a caller can judge a file before it has the
 * rest. */
int ps2_png_header(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height);

/* The whole PNG file and its length in *out_size; null when a side is 0 or
 * above 8192, or memory runs out. */
uint8_t* ps2_png_write(const uint8_t* rgba, uint32_t width, uint32_t height, size_t* out_size);

#ifdef __cplusplus
}
#endif

#endif
