/*
 * Pure decisions without shared state: each function turns plain values or text into an answer and
 * calls no OpenGL. The OpenGL device asks for the version check first, then the limits, then the
 * shader texts, and a refusal at any of these ends its start. The log helper also flattens debug
 * messages later on.
 */
#include "gpu/gl_choice.h"

#include <algorithm>
#include <cstring>

namespace ps2gpu::glchoice {

bool shader_text(const char* source, const char* extra, std::string* out) {
    const char* at = source ? std::strstr(source, "#version 450") : nullptr;
    if (!at) {
        *out = "no #version line";
        return false;
    }
    out->assign(source, size_t(at - source));
    out->append("#version 430 core\n");
    if (extra)
        out->append(extra);
    // A profile word after the number ("core") would stand alone on the next
    // line: the whole rest of the version line goes, its newline stays.
    out->append(at + std::strcspn(at, "\n"));
    return true;
}

int kind_of(const char* renderer) {
    if (!renderer)
        return 0;
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader"})
        if (std::strstr(renderer, soft))
            return 1;
    return 0;
}

std::string version_reason(int major, int minor) {
    // Both parts are compared as one number: 4.2 gives 42 and is refused, 4.3 gives 43 and passes.
    if (major * 10 + minor > 42)
        return {};
    return "OpenGL " + std::to_string(major) + "." + std::to_string(minor) + " < 4.3";
}

Limits limits(const DriverLimits& d) {
    Limits l{};
    int32_t dim = std::min({d.texture, d.framebuffer_w, d.framebuffer_h});
    // A viewport beyond the framebuffer is of no use: 32768 for viewports with 16384 for
    // framebuffers gives 16384.
    int32_t viewport = std::min({d.viewport_w, d.viewport_h, d.framebuffer_w, d.framebuffer_h});
    l.max_dim = uint32_t(std::max(dim, 0));
    l.max_viewport = uint32_t(std::max(viewport, 0));
    // A block size past 2^31 comes back negative from a 32-bit query.
    if (d.storage_block < 0)
        l.max_storage = uint64_t(2) << 30;
    else
        l.max_storage = std::max<uint64_t>(uint64_t(d.storage_block), 16 << 20);
    return l;
}

bool limits_usable(const Limits& l) {
    return l.max_dim >= 2048 && l.max_viewport >= 2048;
}

std::string one_line(const char* log, size_t max) {
    std::string s;
    if (!log)
        return s;
    bool space = false;
    for (const char* p = log; *p && s.size() < max; ++p) {
        char c = *p;
        if (c == '\n' || c == '\r' || c == '\t') {
            space = !s.empty();
            continue;
        }
        // Breaks are only remembered above, so a run of them becomes one space and none is added
        // at the end.
        if (space) {
            s += ' ';
            space = false;
        }
        s += c;
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace ps2gpu::glchoice
