// Decisions of the OpenGL device that depend only on what the driver reports
// or on the shader texts: plain data in, so they can be checked without a
// driver. The OpenGL calls themselves stay inside gl_device.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gpu/gpu_device.h"

namespace ps2gpu::glchoice {

// The GLSL text as the OpenGL compile sees it: the line of the first
// "#version 450" becomes "#version 430 core\n" followed by `extra`, and that
// line's own newline stays after them. False, with "no #version line" in
// *out, when there is none.
bool shader_text(const char* source, const char* extra, std::string* out);

// 1 for a software rasteriser named in the renderer text, else 0.
int kind_of(const char* renderer);

// Empty when the context is at least 4.3, else the refusal ("OpenGL 4.2 < 4.3").
std::string version_reason(int major, int minor);

// What the driver says about sizes, as glGetIntegerv returns them.
struct DriverLimits {
    int32_t texture, framebuffer_w, framebuffer_h, viewport_w, viewport_h, storage_block;
};
struct Limits {
    uint32_t max_dim, max_viewport;
    uint64_t max_storage;
};
Limits limits(const DriverLimits& d);
// False when images or viewports could not hold a 2048 x 2048 GS space.
bool limits_usable(const Limits& l);

// A driver log (several lines, maybe) as one line, at most `max` characters.
std::string one_line(const char* log, size_t max = 2048);

// The factory with its shader sources given: what make_opengl does with the
// embedded texts. Lets a test feed the compile step a broken source.
Dev* make_opengl_from(const DevOptions& options, const char* vertex_source, const char* fragment_source,
                      char* error, size_t capacity);

} // namespace ps2gpu::glchoice
