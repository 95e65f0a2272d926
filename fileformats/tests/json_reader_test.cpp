/*
 * Tests the C interface of the JSON reader, where a parse gives either a tree that the caller must
 * free or null and a message starting with "line N:". Two helpers handle that ownership:
 * parse_error reduces a parse to its message, and Parsed keeps the tree alive while a test
 * inspects it. Tables of small texts fix the messages, limits and conversions. Documents written
 * by Python are then compared node by node with an expected token list, and reused in shortened
 * and altered form to check that a parse ends in one of the two permitted ways.
 */
#include "fileformats/json_reader.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The error text of a failed parse; "" when the text parsed.
std::string parse_error(const std::string& text) {
    char err[200];
    Ps2Json* root = ps2_json_parse(text.data(), text.size(), err, sizeof err);
    if (root) {
        // A successful parse must also leave an empty message, not just a non-null tree.
        EXPECT_STREQ(err, "");
        ps2_json_free(root);
        return "";
    }
    EXPECT_NE(err[0], 0) << "no message for a failed parse";
    return err;
}

// Owns one parsed tree, so the strings and items a test takes from it are valid only while this
// object lives.
struct Parsed {
    explicit Parsed(const std::string& text) : root(ps2_json_parse(text.data(), text.size(), err, sizeof err)) {}
    ~Parsed() { ps2_json_free(root); }
    // A copy would free the same tree a second time.
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    // Must stay declared before root. Members are initialised in this order, so the buffer is
    // cleared first and then filled by the parse; the other way round, the clearing would wipe out
    // the message.
    char err[200] = {};
    Ps2Json* root;
};

TEST(JsonReader, ErrorsNameTheLineAndTheReason) {
    struct Case {
        std::string text, error;
    } cases[] = {
        {"", "line 1: value expected"},
        {"  \n\t", "line 2: value expected"},
        {"[\n#]", "line 2: unexpected character '#'"},
        {"{\"a\": 1, \"a\": 2}", "line 1: duplicate key \"a\""},
        {"{\"" + std::string(50, 'k') + "\":1,\"" + std::string(50, 'k') + "\":2}",
         "line 1: duplicate key \"" + std::string(40, 'k') + "\""},
        {"[1,]", "line 1: value expected"},
        {"[1,\n ]", "line 2: value expected"},
        {"{\"a\":1,}", "line 1: object key expected"},
        {"{1:2}", "line 1: object key expected"},
        {"{", "line 1: object key expected"},
        {"[1 2]", "line 1: ',' or ']' expected"},
        {"[1,\n2,\n3 4]", "line 3: ',' or ']' expected"},
        {"[1", "line 1: ',' or ']' expected"},
        {"{\"a\":1 \"b\":2}", "line 1: ',' or '}' expected"},
        {"{\"a\" 1}", "line 1: ':' expected"},
        {"{\"a\\u0000b\":1}", "line 1: NUL in an object key"},
        {"1e400", "line 1: bad number"},
        {"-", "line 1: bad number"},
        {"1.", "line 1: bad number"},
        {"1.e5", "line 1: bad number"},
        {"1e", "line 1: bad number"},
        {"1e+", "line 1: bad number"},
        {"-x", "line 1: bad number"},
        {"01", "line 1: text after the value"},
        {"[01]", "line 1: ',' or ']' expected"},
        {"truex", "line 1: text after the value"},
        {"tru", "line 1: unexpected character 't'"},
        {"nul", "line 1: unexpected character 'n'"},
        {"+1", "line 1: unexpected character '+'"},
        {"\"abc", "line 1: unterminated string"},
        {"\"abc\\\"", "line 1: unterminated string"},
        {"\"a\tb\"", "line 1: control character in a string"},
        {"\"\\u12\"", "line 1: bad \\u escape"},
        {"\"\\u12g4\"", "line 1: bad \\u escape"},
        {"\"\\ude00\"", "line 1: lone low surrogate"},
        {"\"\\ud83d\"", "line 1: lone high surrogate"},
        {"\"\\ud83dx\"", "line 1: lone high surrogate"},
        {"\"\\ud83d\\u0041\"", "line 1: bad surrogate pair"},
        {"\"\\ud83d\\ude0\"", "line 1: bad surrogate pair"},
        {"\"\\x\"", "line 1: bad escape \\x"},
        {"\"\xC0\x80\"", "line 1: invalid UTF-8 in a string"},      // overlong
        {"\"\xE0\x9F\xBF\"", "line 1: invalid UTF-8 in a string"},  // overlong three bytes
        {"\"\xF0\x8F\xBF\xBF\"", "line 1: invalid UTF-8 in a string"},
        {"\"\xED\xA0\x80\"", "line 1: invalid UTF-8 in a string"},  // surrogate
        {"\"\xF4\x90\x80\x80\"", "line 1: invalid UTF-8 in a string"},  // above 10FFFF
        {"\"\xE2\x82\"", "line 1: invalid UTF-8 in a string"},      // cut by the quote
        {"\"\x80\"", "line 1: invalid UTF-8 in a string"},
        {"{} {}", "line 1: text after the value"},
        {"\xEF\xBB\xBF", "line 1: value expected"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "line 1: unexpected character '\xEF'"},
        {"\f1", "line 1: unexpected character '\f'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_error(c.text), c.error) << "text: " << c.text;
}

TEST(JsonReader, NestingStopsAtThirtyTwoContainers) {
    EXPECT_EQ(parse_error(std::string(32, '[') + std::string(32, ']')), "");
    EXPECT_EQ(parse_error(std::string(33, '[') + std::string(33, ']')), "line 1: nested too deep");
    std::string objects;
    for (int i = 0; i < 33; ++i)
        objects += "{\n\"k\":";
    EXPECT_EQ(parse_error(objects + "1" + std::string(33, '}')), "line 33: nested too deep");
}

TEST(JsonReader, ValuesDecode) {
    {
        // The three bytes in front are a UTF-8 byte order mark, which must not become part of the
        // value.
        Parsed p("\xEF\xBB\xBF{}");
        ASSERT_NE(p.root, nullptr) << p.err;
        EXPECT_EQ(p.root->kind, PS2_JSON_OBJECT);
        EXPECT_EQ(ps2_json_count(p.root), 0u);
    }
    {
        Parsed p("[1e-400, -0, 0, -0.0e5, 12.5e-1, 1E2, 0.001, -123]");
        ASSERT_NE(p.root, nullptr) << p.err;
        // 1e-400 is too small for a double and becomes 0, whereas 1e400 in the error table is
        // refused.
        double want[] = {0, -0.0, 0, -0.0, 1.25, 100, 0.001, -123};
        ASSERT_EQ(ps2_json_count(p.root), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(ps2_json_at(p.root, i)->number, want[i]) << i;
            // 0 and -0 compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(ps2_json_at(p.root, i)->number), std::signbit(want[i])) << i;
        }
    }
    {
        // The first pair combines to 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, four bytes in
        // UTF-8. The euro sign appears once as an escape and once as raw bytes, and both must give
        // the same three bytes.
        Parsed p("\"\\ud83d\\ude00 \\\" \\\\ \\/ \\b\\f\\n\\r\\t \\u00e9\\u20AC\\u0000!\xE2\x82\xAC\"");
        ASSERT_NE(p.root, nullptr) << p.err;
        // The NUL is added as a separate string, because a literal would end at it.
        std::string want = "\xF0\x9F\x98\x80 \" \\ / \b\f\n\r\t \xC3\xA9\xE2\x82\xAC" + std::string(1, '\0') +
                           "!\xE2\x82\xAC";
        // For a string, count is its length in bytes. It includes the NUL in the middle, so strlen
        // would stop too early.
        ASSERT_EQ(p.root->count, want.size());
        EXPECT_EQ(std::string(p.root->text, p.root->count), want);
        // A terminator follows the counted bytes, which lets simple strings be used as C strings.
        EXPECT_EQ(p.root->text[p.root->count], 0);
    }
    {
        // Tabs, carriage returns and line feeds are the only whitespace besides space.
        Parsed p(" \t\r\n{ \"a\" :\t[ true , false,null ] ,\"b\":\"x\"}\r\n");
        ASSERT_NE(p.root, nullptr) << p.err;
        Ps2Json* a = ps2_json_get(p.root, "a");
        ASSERT_EQ(ps2_json_count(a), 3u);
        EXPECT_EQ(ps2_json_at(a, 0)->kind, PS2_JSON_TRUE);
        EXPECT_EQ(ps2_json_at(a, 1)->kind, PS2_JSON_FALSE);
        EXPECT_EQ(ps2_json_at(a, 2)->kind, PS2_JSON_NULL);
        EXPECT_STREQ(ps2_json_string(ps2_json_get(p.root, "b"), nullptr), "x");
    }
}

TEST(JsonReader, ErrorBufferRules) {
    char err[8];
    // Filling the buffer with 'x' shows that the parser itself writes the terminator and the empty
    // message.
    memset(err, 'x', sizeof err);
    EXPECT_EQ(ps2_json_parse("[", 1, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "line 1:");  // cut to the buffer
    memset(err, 'x', sizeof err);
    Ps2Json* ok = ps2_json_parse("1", 1, err, sizeof err);
    EXPECT_NE(ok, nullptr);
    EXPECT_STREQ(err, "");
    ps2_json_free(ok);
    // A caller that wants no message may pass a null buffer with capacity 0.
    EXPECT_EQ(ps2_json_parse("[", 1, nullptr, 0), nullptr);
    memset(err, 'x', sizeof err);
    EXPECT_EQ(ps2_json_parse("[", 1, err, 0), nullptr);
    EXPECT_EQ(err[0], 'x');  // a zero capacity is never written

    char big[200];
    // Null text is refused with its own message, unlike an empty text, which gives "value
    // expected".
    EXPECT_EQ(ps2_json_parse(nullptr, 0, big, sizeof big), nullptr);
    EXPECT_STREQ(big, "line 1: text missing or too large");
    // One byte above 16 MiB. The text is all spaces, so if it were parsed the message would be
    // "value expected" instead.
    std::string huge(16u * 1024 * 1024 + 1, ' ');
    EXPECT_EQ(ps2_json_parse(huge.data(), huge.size(), big, sizeof big), nullptr);
    EXPECT_STREQ(big, "line 1: text missing or too large");
    huge.resize(16u * 1024 * 1024);
    // Exactly 16 MiB is still allowed. The zero makes the text a valid number followed by spaces.
    huge[0] = '0';
    Ps2Json* at_limit = ps2_json_parse(huge.data(), huge.size(), big, sizeof big);
    EXPECT_NE(at_limit, nullptr) << big;
    ps2_json_free(at_limit);
    // Only `len` bytes are read: no terminator needed, none looked at.
    EXPECT_EQ(parse_error(std::string("[1]", 2)), "line 1: ',' or ']' expected");
}

TEST(JsonReader, Accessors) {
    // One member of each kind, so that each accessor also meets kinds it does not accept. None of
    // them may fail hard on a wrong kind or a null node; they answer with null, 0 or the fallback.
    Parsed p("{\"s\":\"hi\",\"t\":true,\"f\":false,\"n\":null,\"a\":[1,2],\"o\":{\"x\":1}}");
    ASSERT_NE(p.root, nullptr) << p.err;
    EXPECT_EQ(ps2_json_get(p.root, "missing"), nullptr);
    EXPECT_EQ(ps2_json_get(p.root, nullptr), nullptr);
    EXPECT_EQ(ps2_json_get(nullptr, "s"), nullptr);
    EXPECT_EQ(ps2_json_get(ps2_json_get(p.root, "a"), "s"), nullptr);
    EXPECT_EQ(ps2_json_count(p.root), 6u);
    EXPECT_EQ(ps2_json_count(ps2_json_get(p.root, "o")), 1u);
    // ps2_json_count counts members and elements only. It gives 0 for a string, even though the
    // node's own count field holds the byte length.
    EXPECT_EQ(ps2_json_count(ps2_json_get(p.root, "s")), 0u);
    EXPECT_EQ(ps2_json_count(nullptr), 0u);
    EXPECT_EQ(ps2_json_at(ps2_json_get(p.root, "a"), 1)->number, 2);
    EXPECT_EQ(ps2_json_at(ps2_json_get(p.root, "a"), 2), nullptr);
    EXPECT_EQ(ps2_json_at(p.root, 0), nullptr);  // objects are not indexed
    EXPECT_STREQ(ps2_json_string(ps2_json_get(p.root, "s"), "fb"), "hi");
    // A JSON null is a node that exists but is no string, so it gives the fallback just like a
    // missing node.
    EXPECT_STREQ(ps2_json_string(ps2_json_get(p.root, "n"), "fb"), "fb");
    EXPECT_STREQ(ps2_json_string(nullptr, "fb"), "fb");
    // 7 is neither of the values a boolean can give, so a write shows. The return value tells
    // whether the node was a boolean, and b tells which one.
    int b = 7;
    EXPECT_EQ(ps2_json_bool(ps2_json_get(p.root, "t"), &b), 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ps2_json_bool(ps2_json_get(p.root, "f"), &b), 1);
    EXPECT_EQ(b, 0);
    // Set again because the last successful call left 0, which could hide a wrong write by the
    // failing calls below.
    b = 7;
    EXPECT_EQ(ps2_json_bool(ps2_json_get(p.root, "n"), &b), 0);
    EXPECT_EQ(ps2_json_bool(ps2_json_get(p.root, "s"), &b), 0);
    EXPECT_EQ(ps2_json_bool(nullptr, &b), 0);
    EXPECT_EQ(b, 7);
}

TEST(JsonReader, U32ReadsWholeNumbersAndNumberStrings) {
    // For numbers the value decides and not the spelling, so 3.0 and 1e3 pass while 1.5 does not.
    // Strings are decimal, or hexadecimal after 0x or 0X: "0X1a" is 16 + 10 = 26, and "007" is 7.
    // The whole string has to be digits, so spaces, signs and a trailing NUL are refused. Leading
    // zeros are accepted in the 12-byte string but not in the 15-byte one.
    struct Case {
        const char* json;
        bool ok;
        uint32_t value;
    } cases[] = {
        {"4294967295", true, 4294967295u},
        {"0", true, 0},
        {"-0", true, 0},
        {"3.0", true, 3},
        {"1e3", true, 1000},
        {"4294967296", false, 0},
        {"-1", false, 0},
        {"1.5", false, 0},
        {"\"0xFFFFFFFF\"", true, 4294967295u},
        {"\"0xffffffff\"", true, 4294967295u},
        {"\"0X1a\"", true, 26},
        {"\"007\"", true, 7},
        {"\"000004294967295\"", false, 0},  // 15 bytes
        {"\"004294967295\"", true, 4294967295u},
        {"\"4294967295\"", true, 4294967295u},
        {"\"0x\"", false, 0},
        {"\"0x123456789\"", false, 0},
        {"\"0x00000001\"", true, 1},
        {"\" 7\"", false, 0},
        {"\"7 \"", false, 0},
        {"\"4294967296\"", false, 0},
        {"\"\"", false, 0},
        {"\"-1\"", false, 0},
        {"\"+1\"", false, 0},
        {"\"1.0\"", false, 0},
        {"\"0xg\"", false, 0},
        {"\"7\\u0000\"", false, 0},
        {"true", false, 0},
        {"null", false, 0},
        {"[1]", false, 0},
    };
    for (const Case& c : cases) {
        Parsed p(c.json);
        ASSERT_NE(p.root, nullptr) << c.json << ": " << p.err;
        // No row expects 12345, so finding it afterwards proves that a failed conversion left the
        // output alone.
        uint32_t v = 12345;
        EXPECT_EQ(ps2_json_u32(p.root, &v), c.ok ? 1 : 0) << c.json;
        EXPECT_EQ(v, c.ok ? c.value : 12345u) << c.json;
    }
    uint32_t v = 1;
    EXPECT_EQ(ps2_json_u32(nullptr, &v), 0);
}

// ---- Documents written by Python's json.dumps ----

std::vector<std::string> read_docs() {
    // Each document is stored as its byte count in decimal, a line feed, that many bytes and one
    // closing byte. The count allows line feeds inside a document.
    std::vector<uint8_t> raw = tvk_test::read_bytes(tvk_test::fixture("json_random.docs"));
    std::vector<std::string> docs;
    size_t i = 0;
    while (i < raw.size()) {
        size_t nl = i;
        // at() throws if the line feed is missing, where plain indexing would run past the end.
        while (raw.at(nl) != '\n')
            ++nl;
        size_t n = std::stoul(std::string(raw.begin() + i, raw.begin() + nl));
        docs.emplace_back(raw.begin() + nl + 1, raw.begin() + nl + 1 + n);
        // For "2\n{}\n" the line feed is at 1 and the document takes bytes 2 and 3, so the next
        // count starts at 1 + 1 + 2 + 1 = 5.
        i = nl + 1 + n + 1;
    }
    return docs;
}

// Turns pairs of hex digits into bytes, "6869" into "hi". The expected strings are stored this way
// because spaces or line feeds in them would split the tokens.
std::string unhex(const std::string& h) {
    std::string out;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

// Walks the tree against the expected tokens; returns the first difference.
std::string compare(const Ps2Json* v, std::istringstream& tokens, const std::string& where) {
    // Tokens come in the order of a walk from the top: a container first, with its element count,
    // then its children. Each call takes the tokens of one value and leaves the stream at the
    // next.
    std::string t;
    if (!(tokens >> t))
        return where + ": expected tree ended";
    // A token is a one-letter tag, one separator and an argument. The length test leaves the
    // argument empty for tags without one and for an empty string.
    std::string tag = t.substr(0, 1), arg = t.size() > 2 ? t.substr(2) : "";
    auto mismatch = [&](const std::string& what) { return where + ": " + what + " (expected " + t + ")"; };
    if (tag == "n")
        return v->kind == PS2_JSON_NULL ? "" : mismatch("not null");
    if (tag == "t")
        return v->kind == PS2_JSON_TRUE ? "" : mismatch("not true");
    if (tag == "f")
        return v->kind == PS2_JSON_FALSE ? "" : mismatch("not false");
    if (tag == "i") {
        if (v->kind != PS2_JSON_NUMBER)
            return mismatch("not a number");
        long long want = std::stoll(arg);
        // The second comparison catches integers a double cannot hold. 9007199254740993 rounds to
        // ...992 on both sides of the first one, but converting back shows the difference.
        return v->number == static_cast<double>(want) && static_cast<long long>(v->number) == want
                   ? ""
                   : mismatch("integer differs: " + std::to_string(v->number));
    }
    if (tag == "d") {
        if (v->kind != PS2_JSON_NUMBER)
            return mismatch("not a number");
        double want = std::strtod(arg.c_str(), nullptr);
        // Mantissa times a power of ten: a few roundings, never more than a few ulp.
        bool close = want == 0 ? v->number == 0 && std::signbit(v->number) == std::signbit(want)
                               : std::fabs(v->number - want) <= std::fabs(want) * 1e-15;
        return close ? "" : mismatch("number differs");
    }
    if (tag == "s") {
        if (v->kind != PS2_JSON_STRING)
            return mismatch("not a string");
        std::string want = unhex(arg);
        // Compares by length, so bytes behind an embedded NUL count too.
        return v->count == want.size() && std::string(v->text, v->count) == want ? ""
                                                                               : mismatch("string differs");
    }
    if (tag == "a" || tag == "o") {
        int kind = tag == "a" ? PS2_JSON_ARRAY : PS2_JSON_OBJECT;
        if (v->kind != kind)
            return mismatch("wrong container kind");
        size_t n = std::stoul(arg);
        // Checked before the loop, which indexes items and keys up to n.
        if (ps2_json_count(v) != n)
            return mismatch("wrong element count");
        for (size_t i = 0; i < n; ++i) {
            std::string here = where + "/" + std::to_string(i);
            if (kind == PS2_JSON_OBJECT) {
                std::string k;
                // In an object the key token comes before the tokens of its value.
                tokens >> k;
                std::string want = unhex(k.substr(2));
                if (v->keys[i] != want)
                    return here + ": key differs";
                // The lookup must return the very item stored at this index, not merely an equal
                // one. Keys are unique within an object, so there is only one right answer.
                if (ps2_json_get(v, want.c_str()) != &v->items[i])
                    return here + ": lookup by key fails";
            }
            // The stream is shared by reference, so the child carries on where its parent stopped
            // reading.
            std::string d = compare(&v->items[i], tokens, here);
            if (!d.empty())
                return d;
        }
        return "";
    }
    return where + ": bad token " + t;
}

// An object of many keys, near the reader's use for mod.json: every key and
// value kept in text order, and a repeat anywhere among them refused with its
// name and line, the first of the two being the one that counts.
TEST(JsonReader, ManyKeysKeepOrderAndRefuseRepeats) {
    // Left without the closing brace, which is added at the parse.
    std::string text = "{";
    const unsigned n = 111841;  // about 1 MiB of "kNNNNNN":N members
    // Each member stands on its own line, and key number i is "k" followed by 1000000 + i, so all
    // keys have the same length and start alike.
    for (unsigned i = 0; i < n; ++i)
        text += (i ? ",\n\"k" : "\"k") + std::to_string(1000000 + i) + "\":" + std::to_string(i);
    ASSERT_GT(text.size(), 1000000u);
    {
        Parsed p(text + "}");
        ASSERT_NE(p.root, nullptr) << p.err;
        ASSERT_EQ(ps2_json_count(p.root), n);
        // Looks at both ends and at the keys around number 16, next to the sizes tried with the
        // small objects below.
        for (unsigned i : {0u, 1u, 15u, 16u, 17u, 4095u, n - 1}) {
            const std::string key = "k" + std::to_string(1000000 + i);
            EXPECT_STREQ(p.root->keys[i], key.c_str());
            ASSERT_NE(ps2_json_get(p.root, key.c_str()), nullptr);
            EXPECT_EQ(ps2_json_get(p.root, key.c_str())->number, i);
        }
        // One below the first key, so it is close to the others but not among them.
        EXPECT_EQ(ps2_json_get(p.root, "k999999"), nullptr);
    }
    // A repeat of an early, a middle and the last key at the very end; and,
    // in small objects below the hashed size, of a neighbour.
    struct Case {
        unsigned keys, repeat;
    } cases[] = {{n, 0}, {n, 15}, {n, 16}, {n, n / 2}, {n, n - 1}, {3, 1}, {15, 14}, {16, 0}, {17, 16}};
    for (const Case& c : cases) {
        std::string t = "{";
        for (unsigned i = 0; i < c.keys; ++i)
            t += (i ? ",\n\"k" : "\"k") + std::to_string(1000000 + i) + "\":" + std::to_string(i);
        t += ",\n\"k" + std::to_string(1000000 + c.repeat) + "\":0}";
        EXPECT_EQ(parse_error(t),
                  "line " + std::to_string(c.keys + 1) + ": duplicate key \"k" + std::to_string(1000000 + c.repeat) + "\"")
            << c.keys << " keys, repeat of " << c.repeat;
    }
    // Keys that differ only past their common start, or only in length, are distinct.
    Parsed p("{\"a\":1,\"ab\":2,\"abc\":3,\"\":4,\"b\":5,\"ba\":6,\"c\":7,\"d\":8,\"e\":9,\"f\":10,\"g\":11,\"h\":12,"
             "\"i\":13,\"j\":14,\"k\":15,\"l\":16,\"m\":17,\"abcd\":18}");
    ASSERT_NE(p.root, nullptr) << p.err;
    // The empty string is a key like any other, and is counted here.
    EXPECT_EQ(ps2_json_count(p.root), 18u);
    // The empty key is the fourth member and comes again as the eighteenth. The message must still
    // show it, as a pair of quotes with nothing between.
    EXPECT_EQ(parse_error("{\"a\":1,\"ab\":2,\"abc\":3,\"\":4,\"b\":5,\"ba\":6,\"c\":7,\"d\":8,\"e\":9,\"f\":10,\"g\":11,"
                          "\"h\":12,\"i\":13,\"j\":14,\"k\":15,\"l\":16,\"m\":17,\"\":18}"),
              "line 1: duplicate key \"\"");
}

TEST(JsonReader, PythonDocumentsGiveTheSameTrees) {
    // The two fixtures run in parallel: line i of the expected file describes document i.
    std::vector<std::string> docs = read_docs();
    std::vector<uint8_t> expect_raw = tvk_test::read_bytes(tvk_test::fixture("json_random.expect"));
    std::istringstream expect(std::string(expect_raw.begin(), expect_raw.end()));
    // Guards against a short or empty fixture, with which the loop below would pass without
    // testing much.
    ASSERT_GE(docs.size(), 200u);
    size_t astral = 0, escaped_astral = 0, deep = 0;
    for (size_t i = 0; i < docs.size(); ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(expect, line)) << "doc " << i;
        Parsed p(docs[i]);
        ASSERT_NE(p.root, nullptr) << "doc " << i << ": " << p.err;
        std::istringstream tokens(line);
        EXPECT_EQ(compare(p.root, tokens, "doc " + std::to_string(i)), "");
        std::string rest;
        // compare stops when the tree is finished, so tokens left on the line mean that something
        // expected was not in it.
        EXPECT_FALSE(tokens >> rest) << "doc " << i << ": tree ended early, " << rest << " left";
        // F0 and F4 can begin a four-byte UTF-8 character, one beyond U+FFFF. The comparison
        // yields 0 or 1, so this counts documents and not characters.
        astral += docs[i].find('\xF0') != std::string::npos || docs[i].find('\xF4') != std::string::npos;
        // Finds surrogates written as escapes with lowercase hex digits.
        escaped_astral += docs[i].find("\\ud") != std::string::npos;
        // Wrapping a chain of 32 in one more array passes the limit.
        if (docs[i].find("deeper") != std::string::npos) {
            // The same document parsed without error above, so the added array alone must cause
            // the failure.
            std::string error = parse_error("[" + docs[i] + "]");
            EXPECT_NE(error.find(": nested too deep"), std::string::npos) << "doc " << i << ": " << error;
            ++deep;
        }
    }
    // The fixture really covers both output modes and the full depth.
    EXPECT_GT(astral, 10u);
    EXPECT_GT(escaped_astral, 10u);
    EXPECT_GT(deep, 10u);
}

// This works only for documents whose last byte completes the value, such as a closing bracket. A
// bare number would not do, since "12" cut to "1" still parses.
TEST(JsonReader, EveryTruncationFails) {
    std::vector<std::string> docs = read_docs();
    size_t tried = 0;
    for (const std::string& doc : docs) {
        // Each document is parsed once for every possible length, so the work grows with the
        // square of its size.
        if (doc.size() > 1500)
            continue;
        for (size_t n = 0; n < doc.size(); ++n) {
            char err[200];
            // The rest of the document still lies in memory behind the n bytes, so a parser
            // reading past its length would find the missing end and wrongly succeed.
            Ps2Json* root = ps2_json_parse(doc.data(), n, err, sizeof err);
            ASSERT_EQ(root, nullptr) << "prefix of " << n << " bytes parsed: " << doc.substr(0, n);
            ASSERT_EQ(std::strncmp(err, "line ", 5), 0) << err;
            ++tried;
        }
    }
    // Makes sure that the size limit above did not skip nearly everything.
    EXPECT_GT(tried, 20000u) << tried;
}

// A changed text may still be valid, so either outcome is accepted. What counts is that the parser
// returns, with a tree or with a proper message.
TEST(JsonReader, ChangedBytesNeverCrash) {
    std::vector<std::string> docs = read_docs();
    // An array of single characters and not a string, so sizeof gives exactly the 14 entries, the
    // NUL among them.
    const char replacements[] = {'"', '\\', '[', '{', ']', '}', ',', ':', '\0', '\n', 'e', '-', '\x80', '\xF0'};
    for (size_t d = 0; d < docs.size(); d += 12) {
        // Cutting may already break the document, which does no harm here because success is not
        // required.
        std::string doc = docs[d].substr(0, 1500);
        for (size_t i = 0; i < doc.size(); ++i) {
            std::string changed = doc;
            // As 7 is half of 14, each document alternates between two replacements: number 0 gets
            // entries 0 and 7, number 12 gets entries 12 and 5. With steps of 12, seven documents
            // in a row go through all 14.
            changed[i] = replacements[(i * 7 + d) % sizeof replacements];
            char err[200];
            Ps2Json* root = ps2_json_parse(changed.data(), changed.size(), err, sizeof err);
            if (root)
                ps2_json_free(root);
            else
                ASSERT_EQ(std::strncmp(err, "line ", 5), 0) << err;
        }
    }
}

} // namespace
