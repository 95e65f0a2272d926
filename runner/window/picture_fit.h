/* Window geometry: where a console picture lands in the drawable area, which
 * internal resolution multiple fits it, and the table of window sizes with
 * the rule that steps through it. Pure functions; sizes are signed 32-bit
 * pixel counts, products are taken in 64 bits. */
#ifndef PS2_PICTURE_FIT_H
#define PS2_PICTURE_FIT_H

#include "runner/window/display_settings.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fits ratio aw:ah into ow by oh, centred; odd bars leave the extra pixel to
 * the right and bottom. A ratio that is not positive is taken as 4:3. */
void ps2_window_fit_ratio(int32_t ow, int32_t oh, int32_t aw, int32_t ah, int32_t* x, int32_t* y, int32_t* w,
                          int32_t* h);
/* The same for 4:3. */
void ps2_window_fit(int32_t ow, int32_t oh, int32_t* x, int32_t* y, int32_t* w, int32_t* h);
/* The 4:3 fit with its height cut to a whole multiple of lines (when it holds
 * at least one). */
void ps2_window_fit_integer(int32_t ow, int32_t oh, int32_t lines, int32_t* x, int32_t* y, int32_t* w, int32_t* h);

/* Where a picture of `lines` lines lands in an output of ow by oh under the
 * settings' aspect and integer scaling; all 0 when the output is not positive.
 * The window's present and its picture size both place pictures this way. */
void ps2_picture_place(const Ps2DisplaySettings* s, int32_t ow, int32_t oh, int32_t lines, int32_t* x, int32_t* y,
                       int32_t* w, int32_t* h);

/* The internal resolution multiple, 1 to 4, whose pictures of `lines` lines
 * fit the 4:3 area of the output. */
int ps2_window_auto_scale(int32_t ow, int32_t oh, int32_t lines);

/* The largest size of the aspect of want_w by want_h inside area_w by area_h,
 * or the wanted size when it fits (or the area is unknown: 0 or less). */
void ps2_window_fit_area(int32_t want_w, int32_t want_h, int32_t area_w, int32_t area_h, int32_t* w, int32_t* h);

int ps2_window_size_count(void);
/* Entry `index` of the size table; 640 by 480 outside it. */
void ps2_window_size(int index, int32_t* w, int32_t* h);
/* The table entry after (direction >= 0) or before (direction < 0) the size
 * w by h among the entries inside the limits (0 or less: no limit), wrapping
 * at both ends; a size not in the table steps by area. */
void ps2_window_next_size(int32_t w, int32_t h, int direction, int32_t limit_w, int32_t limit_h, int32_t* out_w,
                          int32_t* out_h);

#ifdef __cplusplus
}
#endif

#endif
