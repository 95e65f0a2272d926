/* An empty VU1 image table: one all-zero row, not counted. */
#include "prelude.h"

typedef struct {
    uint32_t micro_address, size;
    const uint8_t* code;
    void (*fn)(void* vu, uint32_t pc);
    const char* name;
} VuImageRow;

PS2_EXPORT const VuImageRow ps2_vu1_images[1] = {{0u, 0u, 0, 0, 0}};
PS2_EXPORT const uint64_t ps2_vu1_image_count = 0;
