// halvard's start-up use of the display settings file: the renderer name it
// may give, and reading it for the window with the lines that go with it.
#pragma once

#include "runner/window/display_settings.h"

#include <cstdio>

// The renderer to try: `env_renderer` (PS2_RUNNER_RENDERER) when non-empty,
// which makes the choice explicit; else the renderer named by the settings
// file at `display_path` (PS2_RUNNER_DISPLAY) when it reads, else "auto".
const char* display_renderer_choice(const char* env_renderer, const char* display_path, bool* is_explicit);

// Defaults, then the file at `path` over them. A refused line keeps what came
// before it; both that and an unreadable file are reported to `log`.
void read_display_settings(const char* path, Ps2DisplaySettings* s, std::FILE* log);

// The "runner: display: ..." line; hdr_active tells whether HDR was granted.
void print_display_line(const Ps2DisplaySettings* s, int hdr_active, std::FILE* log);
