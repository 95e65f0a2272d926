/*
 * Checks the exact text that JsonWriter produces, byte for byte, including quotes, commas,
 * newlines and two-space indentation. Each case drives a fresh writer through a sequence of calls
 * and compares the accumulated text at the end, so state left by an earlier call, such as nesting
 * depth or whether a comma is due, shows up in the result. Inside an object a key call comes
 * before its value, and every begin is matched by its end before the text is read.
 */
#include "ee_recompiler/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace std::string_literals;

std::string escaped(const std::string& text) {
    JsonWriter w;
    w.write_escaped(text);
    return w.text();
}

TEST(JsonWriter, Escaping) {
    // Each row pairs raw input bytes with the full output, surrounding quotes included. Control
    // characters other than tab, newline and carriage return take the four-digit form, even
    // backspace and form feed, and so does 0x7f. The row with an embedded NUL needs the s suffix,
    // since a plain literal would end at the NUL and test only "a".
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", "\"\""},
        {"plain / text", "\"plain / text\""},
        {"q\"b\\", "\"q\\\"b\\\\\""},
        {"\t\n\r", "\"\\t\\n\\r\""},
        {"\b\f\x01\x1f\x7f", "\"\\u0008\\u000c\\u0001\\u001f\\u007f\""},
        {"a\0b"s, "\"a\\u0000b\""},
        {"\xc3\xa9", "\"\xc3\xa9\""},                              // valid UTF-8 kept
        {"\xe2\x82\xac \xf0\x9f\x98\x80", "\"\xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},             // U+10FFFF, the last one
        {"\xe9", "\"\\u00e9\""},                                  // invalid: bytes as Latin-1
        {"ok\xc3\xa9\xff", "\"ok\\u00c3\\u00a9\\u00ff\""},        // one bad byte spoils the whole text
        {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},            // surrogate
        {"\xc0\x80", "\"\\u00c0\\u0080\""},                       // overlong NUL
        {"\xe0\x80\xaf", "\"\\u00e0\\u0080\\u00af\""},            // overlong three-byte
        {"\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""}, // above U+10FFFF
        {"\xc3", "\"\\u00c3\""},                                  // cut short
        {"\xc3(", "\"\\u00c3(\""},                                // bad continuation
        {"\x80", "\"\\u0080\""},                                  // continuation as lead
        {"\xf8\x88\x80\x80\x80", "\"\\u00f8\\u0088\\u0080\\u0080\\u0080\""},
        {"\t\xc3\xa9\"", "\"\\t\xc3\xa9\\\"\""},
    };
    for (const auto& [text, want] : rows)
        EXPECT_EQ(escaped(text), want) << want;
}

// The comma belongs between members, so none follows the last one, and an empty array closes on
// its own line as [] without a break inside.
TEST(JsonWriter, MembersOneALine) {
    JsonWriter w;
    w.begin_object();
    w.key("a");
    w.uint_value(1);
    w.key("b");
    w.begin_array();
    w.end_array();
    w.end_object();
    EXPECT_EQ(w.text(), "{\n  \"a\": 1,\n  \"b\": []\n}");
}

TEST(JsonWriter, NestingAndScalars) {
    JsonWriter w;
    w.begin_object();
    json_string_member(w, "name", "SLPS_999.01");
    w.key("list");
    w.begin_array();
    w.uint_value(0);
    w.begin_object();
    w.key("big");
    // Both 64-bit extremes must come out digit for digit. A detour through double would round this
    // one up to 18446744073709551616.
    w.uint_value(std::numeric_limits<uint64_t>::max());
    w.key("low");
    // The magnitude of this value does not fit in int64_t, so negating it before printing would
    // overflow.
    w.int_value(std::numeric_limits<int64_t>::min());
    w.key("neg");
    w.int_value(-42);
    w.key("empty");
    w.begin_object();
    w.end_object();
    w.end_object();
    // The values after the closed object must return to the list's indentation and get a comma
    // after its brace, which shows that ending a container restores the state of the outer one.
    w.bool_value(true);
    w.bool_value(false);
    w.null_value();
    w.string_value("");
    w.end_array();
    w.end_object();
    EXPECT_EQ(w.text(),
              "{\n"
              "  \"name\": \"SLPS_999.01\",\n"
              "  \"list\": [\n"
              "    0,\n"
              "    {\n"
              "      \"big\": 18446744073709551615,\n"
              "      \"low\": -9223372036854775808,\n"
              "      \"neg\": -42,\n"
              "      \"empty\": {}\n"
              "    },\n"
              "    true,\n"
              "    false,\n"
              "    null,\n"
              "    \"\"\n"
              "  ]\n"
              "}");
}

TEST(JsonWriter, TopLevelScalarsAndEmptyContainers) {
    JsonWriter a;
    a.uint_value(0);
    EXPECT_EQ(a.text(), "0");
    JsonWriter b;
    b.begin_array();
    b.end_array();
    EXPECT_EQ(b.text(), "[]");
    JsonWriter c;
    c.begin_array();
    c.begin_array();
    c.int_value(7);
    c.end_array();
    c.end_array();
    EXPECT_EQ(c.take_text(), "[\n  [\n    7\n  ]\n]");
}

}  // namespace
