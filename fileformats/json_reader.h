/* Strict JSON reader for small configuration texts (mod descriptions and the
 * like): a tree of plain nodes plus typed accessors. Plain C interface. */
#ifndef TVK_FILEFORMATS_JSON_READER_H
#define TVK_FILEFORMATS_JSON_READER_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PS2_JSON_NULL = 0,
    PS2_JSON_FALSE = 1,
    PS2_JSON_TRUE = 2,
    PS2_JSON_NUMBER = 3,
    PS2_JSON_STRING = 4,
    PS2_JSON_ARRAY = 5,
    PS2_JSON_OBJECT = 6
};

/* One value. Fields that do not apply to its kind are zero or null. */
typedef struct Ps2Json {
    int32_t kind;
    double number;          /* number */
    char* text;             /* string: decoded bytes, zero-terminated */
    uint64_t count;         /* string: bytes without the terminator; array/object: elements */
    struct Ps2Json* items;  /* array/object: the children in text order */
    char** keys;            /* object: member names, keys[i] names items[i] */
} Ps2Json;

/* Parses exactly `len` bytes. Null on failure, with "line N: reason" in `err`
 * (cut to `err_cap`; set to "" first when err_cap is not 0). */
Ps2Json* ps2_json_parse(const char* text, size_t len, char* err, size_t err_cap);
void ps2_json_free(Ps2Json* root);

/* Accessors: never fail loudly, they answer null, 0 or the fallback. */
Ps2Json* ps2_json_get(const Ps2Json* obj, const char* key);
Ps2Json* ps2_json_at(const Ps2Json* arr, size_t i);
size_t ps2_json_count(const Ps2Json* v);
const char* ps2_json_string(const Ps2Json* v, const char* fallback);
int ps2_json_bool(const Ps2Json* v, int* out);
/* A whole number 0..4294967295, or a string of decimal digits or 0x hex. */
int ps2_json_u32(const Ps2Json* v, uint32_t* out);

#ifdef __cplusplus
}
#endif

#endif
