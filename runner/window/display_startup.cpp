/*
 * Picks the start-up renderer, loads the display record and logs its summary; both loads start
 * from defaults, since the parser writes only the keys it meets.
 */
#include "runner/window/display_startup.h"

const char* display_renderer_choice(const char* env_renderer, const char* display_path, bool* is_explicit) {
    *is_explicit = env_renderer && *env_renderer;
    if (*is_explicit)
        return env_renderer;
    Ps2DisplaySettings s;
    ps2_display_defaults(&s);
    // A result of 0 counts too: "renderer = vulkan" above a refused line still gives vulkan, below
    // it the default auto.
    if (display_path && *display_path && ps2_display_load(display_path, &s, nullptr, 0) >= 0)
        return ps2_renderer_name(s.renderer);
    return "auto";
}

void read_display_settings(const char* path, Ps2DisplaySettings* s, std::FILE* log) {
    ps2_display_defaults(s);
    // Fits the longest refused line, 255 bytes, with its number and quotes.
    char err[300] = "";
    int r = ps2_display_load(path, s, err, sizeof err);
    if (r == -2)
        std::fprintf(log, "runner: display settings %s: not a regular file, not read\n", path);
    else if (r < 0)
        std::fprintf(log, "runner: display settings %s: cannot read\n", path);
    else if (r == 0)
        std::fprintf(log, "runner: display settings %s: ignored from %s\n", path, err);
}

void print_display_line(const Ps2DisplaySettings* s, int hdr_active, std::FILE* log) {
    const char* filter = s->filter == 2 ? "sharp" : s->filter == 1 ? "linear" : "nearest";
    // hdr_active matters only when the settings ask for HDR.
    const char* hdr = !s->hdr ? "off" : hdr_active ? "on" : "asked, not available (SDR screen or renderer)";
    std::fprintf(log, "runner: display: %s, window %dx%d, filter %s%s, vsync %d, hdr %s\n",
                 s->fullscreen ? "fullscreen" : "windowed", s->width, s->height, filter,
                 s->integer_scale ? ", integer scaling" : "", s->vsync, hdr);
}
