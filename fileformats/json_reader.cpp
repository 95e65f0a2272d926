/*
 * Parses JSON text into a tree of Ps2Json nodes and offers typed getters for reading it.
 * ps2_json_parse drives a recursive descent in which parse_value picks the routine for the next
 * character, and parse_array and parse_object call it back for their children. The routines share
 * one Parser, whose pos moves forward through the text and whose first error is kept by fail. A
 * failing routine returns false and leaves what it already attached to its node, so that freeing
 * the root releases the partial tree. The getters return pointers into the tree, valid until
 * ps2_json_free.
 */
#include "fileformats/json_reader.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxText = 16u * 1024 * 1024;
// Bounds the recursion of parse_value and of free_contents. The root has depth 0, so 32 containers
// may be nested, and scalars may sit inside the innermost one.
constexpr int kMaxDepth = 32;

struct Parser {
    const char* text;
    size_t len;
    size_t pos;
    char* err;
    size_t err_cap;
    bool failed;
};

// Returns false every time, so callers can write "return fail(...)". Only the first call writes a
// message; later ones made while unwinding cannot replace it with a less exact one.
[[gnu::format(printf, 2, 3)]] bool fail(Parser& p, const char* fmt, ...) {
    if (p.failed)
        return false;
    p.failed = true;
    if (!p.err || p.err_cap == 0)
        return false;
    char reason[160];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(reason, sizeof reason, fmt, ap);
    va_end(ap);
    unsigned line = 1;
    if (p.text) {
        // The line is 1 plus the newlines before pos, so pos should stand at the fault when fail
        // is called.
        size_t end = p.pos < p.len ? p.pos : p.len;
        for (size_t i = 0; i < end; ++i)
            line += p.text[i] == '\n';
    }
    std::snprintf(p.err, p.err_cap, "line %u: %s", line, reason);
    return false;
}

void skip_ws(Parser& p) {
    while (p.pos < p.len) {
        char c = p.text[p.pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            break;
        ++p.pos;
    }
}

void free_contents(Ps2Json* v) {
    std::free(v->text);
    // For a string node count is the byte length of text and items is null, so the test of items
    // keeps this loop from running over it.
    for (uint64_t i = 0; i < v->count && v->items; ++i)
        free_contents(&v->items[i]);
    if (v->keys)
        for (uint64_t i = 0; i < v->count; ++i)
            std::free(v->keys[i]);
    std::free(v->items);
    std::free(v->keys);
    std::memset(v, 0, sizeof *v);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Collects all digits into mantissa and then shifts the decimal point once: 1.25e3 gives mantissa
// 125, fraction_digits 2 and exponent 3, so 125 * 10^1 = 1250. pos moves only on success.
bool parse_number(Parser& p, Ps2Json* out) {
    const char* s = p.text;
    size_t i = p.pos;
    bool negative = false;
    if (s[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= p.len || !is_digit(s[i]))
        return fail(p, "bad number");
    double mantissa = 0;
    // A leading zero stands alone. In "01" the number ends after the 0, and the caller then fails
    // on the 1.
    if (s[i] == '0') {
        ++i;
    } else {
        while (i < p.len && is_digit(s[i]))
            mantissa = mantissa * 10 + (s[i++] - '0');
    }
    long fraction_digits = 0;
    if (i < p.len && s[i] == '.') {
        ++i;
        if (i >= p.len || !is_digit(s[i]))
            return fail(p, "bad number");
        while (i < p.len && is_digit(s[i])) {
            mantissa = mantissa * 10 + (s[i++] - '0');
            ++fraction_digits;
        }
    }
    long exponent = 0;
    if (i < p.len && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < p.len && (s[i] == '+' || s[i] == '-'))
            exp_negative = s[i++] == '-';
        if (i >= p.len || !is_digit(s[i]))
            return fail(p, "bad number");
        // Past 100,000 the result is 0 or infinite anyway; stop growing.
        while (i < p.len && is_digit(s[i])) {
            // The last step taken can start from 99,999, so exponent stays below 1,000,000 and
            // fits a long.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (exp_negative)
            exponent = -exponent;
    }
    double value = 0;
    // Zero skips the scaling, because 0 times an infinite power of ten is NaN: "0e999" has to give
    // 0.
    if (mantissa != 0) {
        value = mantissa * std::pow(10.0, static_cast<double>(exponent - fraction_digits));
        if (!std::isfinite(value))
            return fail(p, "bad number");
    }
    p.pos = i;
    out->kind = PS2_JSON_NUMBER;
    out->number = negative ? -value : value;
    return true;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four hex digits at `at`, all before `end`; -1 when they are not there.
long hex4(const char* s, size_t at, size_t end) {
    if (end - at < 4)
        return -1;
    long v = 0;
    for (size_t k = 0; k < 4; ++k) {
        int h = hex_value(s[at + k]);
        if (h < 0)
            return -1;
        v = v << 4 | h;
    }
    return v;
}

// Writes 1 to 4 bytes without a terminator and returns how many. U+00E9 becomes C3 A9, and U+20AC
// becomes E2 82 AC. The caller has already combined surrogate pairs.
size_t put_utf8(char* d, unsigned long cp) {
    if (cp < 0x80) {
        d[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        d[0] = static_cast<char>(0xC0 | cp >> 6);
        d[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        d[0] = static_cast<char>(0xE0 | cp >> 12);
        d[1] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        d[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    d[0] = static_cast<char>(0xF0 | cp >> 18);
    d[1] = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    d[2] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    d[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// Length of the well-formed UTF-8 sequence at s[i] ending before `end`, or 0.
size_t utf8_length(const unsigned char* s, size_t i, size_t end) {
    unsigned char b = s[i];
    size_t n;
    unsigned long cp;
    // C0 and C1 could only begin overlong forms, and lead bytes above F4 only values past
    // U+10FFFF, so neither range is accepted.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (end - i < n)
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (s[i + k] & 0x3F);
    }
    // Rejects what the lead byte alone cannot rule out: overlong forms such as E0 80 80, encoded
    // surrogates such as ED A0 80 (U+D800), and F4 90 80 80, which is past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) ||
        cp > 0x10FFFF)
        return 0;
    return n;
}

// At the opening quote; on success `out` holds the decoded bytes.
bool parse_string(Parser& p, char** out, uint64_t* out_len) {
    const char* s = p.text;
    size_t close = p.pos + 1;
    // Finds the closing quote before decoding. A backslash skips the next byte too, so an escaped
    // quote does not end the string. With a backslash as the last byte, close ends up past len,
    // which the test below covers.
    while (close < p.len && s[close] != '"')
        close += s[close] == '\\' ? 2 : 1;
    if (close >= p.len)
        return fail(p, "unterminated string");
    char* d = static_cast<char*>(std::malloc(close - p.pos));
    if (!d)
        return fail(p, "out of memory");
    size_t n = 0;
    size_t i = p.pos + 1;
    while (i < close) {
        p.pos = i;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20) {
            std::free(d);
            return fail(p, "control character in a string");
        }
        if (c == '\\') {
            // Stays before close, since the scan above stepped over each backslash together with
            // the byte after it.
            char e = s[i + 1];
            const char* plain = std::strchr("\"\\/bfnrt", e);
            // strchr also finds the terminating NUL, so a zero byte after the backslash has to be
            // excluded by hand.
            if (e != 0 && plain) {
                static const char decoded[] = "\"\\/\b\f\n\r\t";
                d[n++] = decoded[plain - "\"\\/bfnrt"];
                i += 2;
                continue;
            }
            if (e != 'u') {
                std::free(d);
                return fail(p, "bad escape \\%c", e);
            }
            long cp = hex4(s, i + 2, close);
            if (cp < 0) {
                std::free(d);
                return fail(p, "bad \\u escape");
            }
            i += 6;
            if (cp >= 0xDC00 && cp <= 0xDFFF) {
                std::free(d);
                return fail(p, "lone low surrogate");
            }
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (close - i < 2 || s[i] != '\\' || s[i + 1] != 'u') {
                    std::free(d);
                    return fail(p, "lone high surrogate");
                }
                long low = hex4(s, i + 2, close);
                if (low < 0xDC00 || low > 0xDFFF) {
                    std::free(d);
                    return fail(p, "bad surrogate pair");
                }
                i += 6;
                // Each half carries 10 bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            n += put_utf8(d + n, static_cast<unsigned long>(cp));
            continue;
        }
        if (c >= 0x80) {
            size_t k = utf8_length(reinterpret_cast<const unsigned char*>(s), i, close);
            if (k == 0) {
                std::free(d);
                return fail(p, "invalid UTF-8 in a string");
            }
            std::memcpy(d + n, s + i, k);
            n += k;
            i += k;
            continue;
        }
        d[n++] = static_cast<char>(c);
        ++i;
    }
    d[n] = 0;
    p.pos = close + 1;
    *out = d;
    *out_len = n;
    return true;
}

// Makes room for one more element; keys only for objects.
bool grow(Parser& p, Ps2Json* c, uint64_t& cap, bool with_keys) {
    if (c->count < cap)
        return true;
    // Doubling from 8 keeps the total copying linear in the number of elements.
    uint64_t next = cap ? cap * 2 : 8;
    auto* items = static_cast<Ps2Json*>(std::realloc(c->items, next * sizeof(Ps2Json)));
    if (!items)
        return fail(p, "out of memory");
    // Stored at once, because realloc may have released the old block. If the keys then fail to
    // grow, cap keeps its old value and the node can still be freed.
    c->items = items;
    if (with_keys) {
        auto* keys = static_cast<char**>(std::realloc(c->keys, next * sizeof(char*)));
        if (!keys)
            return fail(p, "out of memory");
        c->keys = keys;
    }
    cap = next;
    return true;
}

bool parse_value(Parser& p, Ps2Json* out, int depth);

// The keys seen so far in one object, for the duplicate check. Small objects
// are searched in place; from kHashFrom keys on, an open-addressed table of
// key indices keeps the check constant-time, so a text of many keys stays
// linear.
class KeySet {
public:
    // True when key is not among keys[0..count) (and from now on it is, at index count).
    bool add(char** keys, uint64_t count, const char* key) {
        // The new key is not in keys yet; the caller has to store it at keys[count] before the
        // next call, because the table holds only indices into that array.
        if (count < kHashFrom) {
            for (uint64_t k = 0; k < count; ++k)
                if (std::strcmp(keys[k], key) == 0)
                    return false;
            // The 16th key builds the table: the 15 stored keys and the new one are all entered.
            if (count + 1 == kHashFrom)
                for (uint64_t k = 0; k <= count; ++k)
                    insert(keys, k == count ? key : keys[k], k);
            return true;
        }
        // Keeps at least half of the slots free, so the probing loop below is sure to meet an
        // empty one. With 64 slots, the 33rd key (count 32, 66 > 64) triggers the growth.
        if ((count + 1) * 2 > slots_.size())
            rehash(keys, count);
        size_t mask = slots_.size() - 1;
        for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            uint64_t at = slots_[i];
            if (at == 0) {
                slots_[i] = count + 1;
                return true;
            }
            if (std::strcmp(keys[at - 1], key) == 0)
                return false;
        }
    }

private:
    static constexpr uint64_t kHashFrom = 16;

    static size_t hash(const char* s) {
        uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (; *s; ++s)
            h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
        // Slots are chosen by the low bits alone, so higher bits are folded into them.
        return static_cast<size_t>(h ^ (h >> 29));
    }
    // Takes key separately because the newest one is not in keys yet. It does not look for
    // duplicates; add has done that.
    void insert(char** keys, const char* key, uint64_t index) {
        if ((index + 1) * 2 > slots_.size())
            rehash(keys, index);
        size_t mask = slots_.size() - 1;
        size_t i = hash(key) & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = index + 1;
    }
    // Room for twice as many keys; the first count keys go back in.
    void rehash(char** keys, uint64_t count) {
        size_t size = slots_.empty() ? 64 : slots_.size() * 2;
        while (size < (count + 1) * 2)
            size *= 2;
        // A key's slot depends on the table size, so the old contents are dropped and the keys
        // hashed again.
        slots_.assign(size, 0);
        size_t mask = size - 1;
        for (uint64_t k = 0; k < count; ++k) {
            size_t i = hash(keys[k]) & mask;
            while (slots_[i] != 0)
                i = (i + 1) & mask;
            slots_[i] = k + 1;
        }
    }

    std::vector<uint64_t> slots_;  // index + 1 of a key, 0 for a free slot
};

bool parse_array(Parser& p, Ps2Json* out, int depth) {
    out->kind = PS2_JSON_ARRAY;
    ++p.pos;
    skip_ws(p);
    if (p.pos < p.len && p.text[p.pos] == ']') {
        ++p.pos;
        return true;
    }
    uint64_t cap = 0;
    for (;;) {
        if (!grow(p, out, cap, false))
            return false;
        Ps2Json child{};
        if (!parse_value(p, &child, depth + 1)) {
            // The child is not in items yet, so freeing the root would miss it. Elements already
            // added are released with the root.
            free_contents(&child);
            return false;
        }
        // A plain struct copy hands the child's pointers to the array, so child itself must not be
        // freed afterwards.
        out->items[out->count++] = child;
        skip_ws(p);
        if (p.pos < p.len && p.text[p.pos] == ']') {
            ++p.pos;
            return true;
        }
        if (p.pos >= p.len || p.text[p.pos] != ',')
            return fail(p, "',' or ']' expected");
        ++p.pos;
        skip_ws(p);
        // Refuses a trailing comma, as in "[1,]". In objects the test for an opening quote does
        // the same.
        if (p.pos < p.len && p.text[p.pos] == ']')
            return fail(p, "value expected");
    }
}

bool parse_object(Parser& p, Ps2Json* out, int depth) {
    out->kind = PS2_JSON_OBJECT;
    ++p.pos;
    skip_ws(p);
    if (p.pos < p.len && p.text[p.pos] == '}') {
        ++p.pos;
        return true;
    }
    uint64_t cap = 0;
    KeySet seen;
    for (;;) {
        skip_ws(p);
        if (p.pos >= p.len || p.text[p.pos] != '"')
            return fail(p, "object key expected");
        char* key = nullptr;
        uint64_t key_len = 0;
        // On failure parse_string has freed its buffer and left key null, so there is nothing to
        // release here.
        if (!parse_string(p, &key, &key_len))
            return false;
        if (std::memchr(key, 0, key_len)) {
            std::free(key);
            return fail(p, "NUL in an object key");
        }
        if (!seen.add(out->keys, out->count, key)) {
            // The message quotes the key, so fail has to run before the key is freed.
            fail(p, "duplicate key \"%.40s\"", key);
            std::free(key);
            return false;
        }
        skip_ws(p);
        if (p.pos >= p.len || p.text[p.pos] != ':') {
            std::free(key);
            return fail(p, "':' expected");
        }
        ++p.pos;
        if (!grow(p, out, cap, true)) {
            std::free(key);
            return false;
        }
        Ps2Json child{};
        if (!parse_value(p, &child, depth + 1)) {
            free_contents(&child);
            std::free(key);
            return false;
        }
        // Key and item are stored together before count rises, so each index below count has both,
        // as free_contents and ps2_json_get expect.
        out->keys[out->count] = key;
        out->items[out->count++] = child;
        skip_ws(p);
        if (p.pos < p.len && p.text[p.pos] == '}') {
            ++p.pos;
            return true;
        }
        if (p.pos >= p.len || p.text[p.pos] != ',')
            return fail(p, "',' or '}' expected");
        ++p.pos;
    }
}

bool match(const Parser& p, const char* word) {
    size_t n = std::strlen(word);
    // Compares only the word's own length. For "truex" the value true is taken, and the x then
    // fails in the caller.
    return p.len - p.pos >= n && std::memcmp(p.text + p.pos, word, n) == 0;
}

bool parse_value(Parser& p, Ps2Json* out, int depth) {
    skip_ws(p);
    if (p.pos >= p.len)
        return fail(p, "value expected");
    char c = p.text[p.pos];
    if (c == '{' || c == '[') {
        if (depth >= kMaxDepth)
            return fail(p, "nested too deep");
        return c == '{' ? parse_object(p, out, depth) : parse_array(p, out, depth);
    }
    if (c == '"') {
        out->kind = PS2_JSON_STRING;
        return parse_string(p, &out->text, &out->count);
    }
    if (match(p, "true")) {
        out->kind = PS2_JSON_TRUE;
        p.pos += 4;
        return true;
    }
    if (match(p, "false")) {
        out->kind = PS2_JSON_FALSE;
        p.pos += 5;
        return true;
    }
    if (match(p, "null")) {
        out->kind = PS2_JSON_NULL;
        p.pos += 4;
        return true;
    }
    if (c == '-' || is_digit(c))
        return parse_number(p, out);
    return fail(p, "unexpected character '%c'", c);
}

} // namespace

extern "C" {

Ps2Json* ps2_json_parse(const char* text, size_t len, char* err, size_t err_cap) {
    if (err && err_cap)
        err[0] = 0;
    Parser p{text, len, 0, err, err_cap, false};
    if (!text || len > kMaxText) {
        p.text = nullptr;
        fail(p, "text missing or too large");
        return nullptr;
    }
    auto* root = static_cast<Ps2Json*>(std::calloc(1, sizeof(Ps2Json)));
    if (!root)
        return nullptr;
    // Skips a UTF-8 byte order mark, which would otherwise be an unexpected character.
    if (len >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0)
        p.pos = 3;
    bool ok = parse_value(p, root, 0);
    if (ok) {
        skip_ws(p);
        // Just one value is allowed, with only whitespace after it.
        if (p.pos < p.len)
            ok = fail(p, "text after the value");
    }
    if (!ok) {
        ps2_json_free(root);
        return nullptr;
    }
    return root;
}

void ps2_json_free(Ps2Json* root) {
    if (!root)
        return;
    free_contents(root);
    std::free(root);
}

// Linear search by exact, case-sensitive name. A null obj or one of another kind gives null, so
// nested lookups can be chained without testing each step.
Ps2Json* ps2_json_get(const Ps2Json* obj, const char* key) {
    if (!obj || obj->kind != PS2_JSON_OBJECT || !key)
        return nullptr;
    for (uint64_t i = 0; i < obj->count; ++i)
        if (std::strcmp(obj->keys[i], key) == 0)
            return &obj->items[i];
    return nullptr;
}

Ps2Json* ps2_json_at(const Ps2Json* arr, size_t i) {
    if (!arr || arr->kind != PS2_JSON_ARRAY || i >= arr->count)
        return nullptr;
    return &arr->items[i];
}

// Strings also use count, for their byte length, so they have to be filtered out and report 0.
size_t ps2_json_count(const Ps2Json* v) {
    if (!v || (v->kind != PS2_JSON_ARRAY && v->kind != PS2_JSON_OBJECT))
        return 0;
    return static_cast<size_t>(v->count);
}

const char* ps2_json_string(const Ps2Json* v, const char* fallback) {
    return v && v->kind == PS2_JSON_STRING ? v->text : fallback;
}

int ps2_json_bool(const Ps2Json* v, int* out) {
    if (!v || (v->kind != PS2_JSON_TRUE && v->kind != PS2_JSON_FALSE))
        return 0;
    *out = v->kind == PS2_JSON_TRUE;
    return 1;
}

// Accepts a whole number from 0 to 4,294,967,295, or a string holding decimal digits or 0x and hex
// digits. On failure it returns 0 and leaves *out alone.
int ps2_json_u32(const Ps2Json* v, uint32_t* out) {
    if (!v)
        return 0;
    if (v->kind == PS2_JSON_NUMBER) {
        double d = v->number;
        // The range is tested before the cast, since converting a double that does not fit a
        // uint32_t is undefined. 1.5 fails the floor test.
        if (!(d >= 0 && d <= 4294967295.0) || std::floor(d) != d)
            return 0;
        *out = static_cast<uint32_t>(d);
        return 1;
    }
    if (v->kind != PS2_JSON_STRING || v->count < 1 || v->count > 12)
        return 0;
    const char* s = v->text;
    size_t n = static_cast<size_t>(v->count);
    uint64_t value = 0;
    if (n >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Allows 1 to 8 hex digits after the prefix, so value cannot pass 32 bits. "0x1F" gives 1,
        // then 1 << 4 | 15 = 31.
        if (n < 3 || n > 10)
            return 0;
        for (size_t i = 2; i < n; ++i) {
            int h = hex_value(s[i]);
            if (h < 0)
                return 0;
            value = value << 4 | static_cast<unsigned>(h);
        }
    } else {
        // At most 12 digits, which cannot overflow 64 bits, so one range test after the loop is
        // enough. Leading zeros are allowed here: "007" gives 7.
        for (size_t i = 0; i < n; ++i) {
            if (!is_digit(s[i]))
                return 0;
            value = value * 10 + static_cast<unsigned>(s[i] - '0');
        }
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    *out = static_cast<uint32_t>(value);
    return 1;
}

} // extern "C"
