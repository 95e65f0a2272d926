// Pretty-printing JSON writer for the reports: one member or element a line,
// two spaces a level. The caller keeps the document well formed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view text);
    void string_value(std::string_view text);
    void uint_value(uint64_t value);
    void int_value(int64_t value);
    void bool_value(bool value);
    void null_value();

    // A quoted JSON string: valid UTF-8 is kept, any other text is escaped
    // byte by byte as if it were Latin-1.
    void write_escaped(std::string_view text);

    // A line break and the indentation of the open levels.
    void newline();
    // The comma and line break before the next member or element.
    void separate();

    const std::string& text() const { return text_; }
    std::string take_text() { return std::move(text_); }

private:
    struct Level {
        uint8_t is_object;
        uint8_t empty;
    };
    void close(char bracket);
    void append_decimal(uint64_t value);

    std::vector<Level> levels_;
    bool after_key_ = false;
    std::string text_;
};

void json_string_member(JsonWriter& writer, std::string_view key, std::string_view value);
