/* The player's display choices: the record, its defaults, the display.ini
 * text (reader and writer) and the small name and ratio tables. Plain C
 * interface: the window, the pacer and the graft host share it. */
#ifndef PS2_DISPLAY_SETTINGS_H
#define PS2_DISPLAY_SETTINGS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Copied by value; two records are equal when all twelve values are. */
typedef struct Ps2DisplaySettings {
    int32_t width;          /* window size in pixels */
    int32_t height;
    int32_t fullscreen;     /* 0 windowed */
    int32_t filter;         /* 0 nearest, 1 linear, 2 sharp */
    int32_t integer_scale;  /* picture height a whole multiple */
    int32_t internal_scale; /* 0 auto, 1 to 4, -1 console resolution */
    int32_t aspect;         /* 0 4:3, 1 16:9, 2 16:10 */
    int32_t fps;            /* 0 auto, 10 to 300, -1 no limit */
    int32_t renderer;       /* 0 auto, 1 vulkan, 2 opengl, 3 direct3d11, 4 cpu */
    int32_t vsync;          /* 0 off, 1 on, 2 adaptive */
    int32_t hdr;
    int32_t dynamic_scale;
} Ps2DisplaySettings;

/* The most bytes of the file that are read. */
#define PS2_DISPLAY_FILE_MAX 8191
/* Room for any text ps2_display_format writes. */
#define PS2_DISPLAY_TEXT_MAX 512

/* 960 by 720, vsync on, everything else 0. */
void ps2_display_defaults(Ps2DisplaySettings* s);

/* Reads key = value lines into s; keys not named keep their values. 1 when
 * every line was taken (or text is null); 0 at the first refused line, which
 * ends the reading: earlier lines stay applied, the reason goes to err. */
int ps2_display_parse(Ps2DisplaySettings* s, const char* text, char* err, size_t err_capacity);

/* The whole file text for s; cut to the capacity, always terminated. Out of
 * range values are written normalised, so the text always reads back. */
void ps2_display_format(const Ps2DisplaySettings* s, char* buffer, size_t capacity);

int ps2_display_equal(const Ps2DisplaySettings* a, const Ps2DisplaySettings* b);

/* The file's first PS2_DISPLAY_FILE_MAX bytes into text (capacity at least 1),
 * terminated; the byte count, -1 when it cannot be read (missing, a folder),
 * or -2 when it is no regular file (a pipe would block the start). */
long ps2_display_read_file(const char* path, char* text, size_t capacity);

/* The file's first PS2_DISPLAY_FILE_MAX bytes, then ps2_display_parse over
 * what s holds: 1 read and taken whole, 0 a refused line (reason in err), -1
 * unreadable, -2 no regular file (s unchanged for both). A NUL byte is read as
 * a stray byte ('?'); in a longer file the line that the limit cuts is not
 * read, and the result is 0 with that line's number. */
int ps2_display_load(const char* path, Ps2DisplaySettings* s, char* err, size_t err_capacity);

/* Writes the formatted text to path + ".tmp" and renames it over path, so a
 * reader sees the old file or the new one whole. 1 on success; 0 when any step
 * fails, with the old file untouched and no ".tmp" left behind. */
int ps2_display_save(const char* path, const Ps2DisplaySettings* s);

/* Names for the values; out of range gives the first name. */
const char* ps2_filter_name(int32_t filter);
const char* ps2_aspect_name(int32_t aspect);
const char* ps2_renderer_name(int32_t renderer);
/* 4:3, 16:9 or 16:10; 4:3 out of range. */
void ps2_aspect_ratio(int32_t aspect, int32_t* num, int32_t* den);

#ifdef __cplusplus
}
#endif

#endif
