/* The VU1 image table of a game library without VU1 programs: one all-zero
 * row that is not counted. Stands in for the VU1 recompiler's parts. */
#include <stdint.h>

typedef struct {
    uint32_t micro_address, size;
    const uint8_t* code;
    void (*fn)(void* vu, uint32_t pc);
    const char* name;
} EmptyVuImageRow;

__attribute__((visibility("default"))) const EmptyVuImageRow ps2_vu1_images[1] = {{0u, 0u, 0, 0, 0}};
__attribute__((visibility("default"))) const uint64_t ps2_vu1_image_count = 0;
