/* Shared by the two builds of these sources: the guest one (R5900, freestanding)
 * and the host one. Every function under test has one of three shapes, so a
 * host can call the guest build through registers and the host build directly:
 *   W: uint32_t f(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
 *   D: uint64_t f(uint64_t a, uint64_t b)
 *   P: uint32_t f(uint8_t* buf, uint32_t size, uint32_t a, uint32_t b)
 * A P function may read and write buf[0 .. size), 16-byte aligned, size a
 * multiple of 256; it touches no other memory, so the buffer bytes after the
 * call are part of the result. Nothing here may depend on undefined behaviour:
 * both compilers must agree on every result. */
#ifndef TVK_GUEST_NATIVE_H
#define TVK_GUEST_NATIVE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NATIVE_W(name) uint32_t name(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
#define NATIVE_D(name) uint64_t name(uint64_t a, uint64_t b)
#define NATIVE_P(name) uint32_t name(uint8_t* buf, uint32_t size, uint32_t a, uint32_t b)

/* Declarations of everything in cases.def. */
#define NATIVE_CASE(kind, name) NATIVE_##kind(name);
#include "cases.def"
#undef NATIVE_CASE

/* Kept out of line so each one stays a guest function of its own. */
#define NATIVE_NOINLINE __attribute__((noinline))

#ifdef __cplusplus
}
#endif

#endif
