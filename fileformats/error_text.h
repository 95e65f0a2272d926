// The one-line reason that plain functions write into a caller's buffer,
// cut to its capacity and always terminated.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace ps2 {

__attribute__((format(printf, 3, 4))) inline void put_error(char* text, size_t capacity, const char* format, ...) {
    if (!text || capacity == 0)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, capacity, format, args);
    va_end(args);
}

} // namespace ps2
