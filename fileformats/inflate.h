/* Raw deflate and zlib stream decoding into a caller buffer, with the CRC-32
 * and Adler-32 checksums those formats carry. One whole stream per call: no
 * allocation, no state kept between calls, no preset dictionary. Safe to call
 * from any number of threads at once. Plain C so C callers can use it too. */
#ifndef TVK_FILEFORMATS_INFLATE_H
#define TVK_FILEFORMATS_INFLATE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of ps2_inflate and ps2_zlib_inflate. */
enum {
    PS2_INFLATE_OK = 0,          /* the final block was decoded completely */
    PS2_INFLATE_BAD_DATA = -1,   /* invalid stream (or a failed zlib checksum) */
    PS2_INFLATE_NEED_INPUT = -2, /* the input ended before the stream did */
    PS2_INFLATE_NO_ROOM = -3     /* the output would pass dst_cap */
};

/* Decodes one raw deflate stream from src into dst. Whatever the result,
 * *out_len gets the bytes written and *in_used the input bytes consumed (a
 * partly used last byte counts), each only when the pointer is not null.
 * Input after the end of the stream is neither needed nor judged. Bytes of dst
 * past *out_len may be scribbled on. */
int ps2_inflate(const uint8_t* src, size_t src_len, uint8_t* dst, size_t dst_cap, size_t* out_len,
                size_t* in_used);

/* Decodes one zlib stream (header, deflate data, Adler-32 trailer) with the
 * same result codes; a wrong checksum is PS2_INFLATE_BAD_DATA. */
int ps2_zlib_inflate(const uint8_t* src, size_t src_len, uint8_t* dst, size_t dst_cap, size_t* out_len);

/* Continues a CRC-32 (start from 0). */
uint32_t ps2_crc32(uint32_t crc, const void* data, size_t len);

/* Continues an Adler-32 (start from 1). */
uint32_t ps2_adler32(uint32_t adler, const void* data, size_t len);

#ifdef __cplusplus
}
#endif

#endif
