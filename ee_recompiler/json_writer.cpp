/*
 * Builds the JSON text by appending to one string. Keys, values and opening brackets first go
 * through separate(), which uses a stack of open levels to decide on a comma and line break. A key
 * sets a flag that makes the next call add nothing, which keeps the value on the key's line.
 * Closing a level pops it and places the bracket.
 */
#include "ee_recompiler/json_writer.h"

namespace {

// One validation pass: are all bytes well-formed, shortest-form UTF-8
// scalar values (no surrogates, nothing above U+10FFFF)?
bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // least is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        size_t length;
        uint32_t value, least;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Comparing with the bytes left keeps the loop below from reading past a sequence cut off
        // at the end.
        if (text.size() - i < length)
            return false;
        for (size_t k = 1; k < length; ++k) {
            uint8_t b = static_cast<uint8_t>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            value = (value << 6) | (b & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

void JsonWriter::newline() {
    text_.push_back('\n');
    text_.append(levels_.size() * 2, ' ');
}

// For the elements 1 and 2 of an array, the first call adds only a line break and the second a
// comma and a line break. Outside any level nothing is added.
void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (levels_.empty())
        return;
    if (!levels_.back().empty)
        text_.push_back(',');
    levels_.back().empty = 0;
    newline();
}

void JsonWriter::begin_object() {
    separate();
    text_.push_back('{');
    // Pushed after separate(), so the comma and indentation of the bracket belong to the enclosing
    // level.
    levels_.push_back({1, 1});
}

void JsonWriter::begin_array() {
    separate();
    text_.push_back('[');
    levels_.push_back({0, 1});
}

// Needs an open level. It is popped before the line break so that the bracket lines up with the
// line that opened it; an empty level closes on the same line, as {} or [].
void JsonWriter::close(char bracket) {
    bool was_empty = levels_.back().empty != 0;
    levels_.pop_back();
    if (!was_empty)
        newline();
    text_.push_back(bracket);
}

void JsonWriter::end_object() { close('}'); }
void JsonWriter::end_array() { close(']'); }

void JsonWriter::write_escaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    const bool keep_high = is_valid_utf8(text);
    text_.push_back('"');
    for (char ch : text) {
        uint8_t b = static_cast<uint8_t>(ch);
        switch (b) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\t': text_ += "\\t"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        default:
            if (b < 0x20 || b == 0x7F || (b >= 0x80 && !keep_high)) {
                text_ += "\\u00";
                text_.push_back(kHex[b >> 4]);
                text_.push_back(kHex[b & 15]);
            } else {
                text_.push_back(ch);
            }
        }
    }
    text_.push_back('"');
}

void JsonWriter::string_value(std::string_view text) {
    separate();
    write_escaped(text);
}

void JsonWriter::key(std::string_view text) {
    separate();
    write_escaped(text);
    text_ += ": ";
    after_key_ = true;
}

void JsonWriter::append_decimal(uint64_t value) {
    // The largest 64-bit value has exactly 20 digits. They are produced last digit first and
    // copied out backwards; the do loop makes zero print as "0".
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        text_.push_back(digits[--n]);
}

void JsonWriter::uint_value(uint64_t value) {
    separate();
    append_decimal(value);
}

void JsonWriter::int_value(int64_t value) {
    separate();
    // For -5 the cast gives 2^64 - 5, and subtracting that from 0 leaves 5 to print after the
    // sign.
    if (value < 0) {
        text_.push_back('-');
        // Negate in unsigned arithmetic so the most negative value survives.
        append_decimal(0 - static_cast<uint64_t>(value));
    } else {
        append_decimal(static_cast<uint64_t>(value));
    }
}

void JsonWriter::bool_value(bool value) {
    separate();
    text_ += value ? "true" : "false";
}

void JsonWriter::null_value() {
    separate();
    text_ += "null";
}

// The order matters: the key's flag must be set when the value calls separate().
void json_string_member(JsonWriter& writer, std::string_view key, std::string_view value) {
    writer.key(key);
    writer.string_value(value);
}
