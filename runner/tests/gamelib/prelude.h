/* What every hand-written module part here begins with, as generated parts do. */
#include "runtime/ps2_runtime.h"

#ifndef PS2_EXPORT
#define PS2_EXPORT __attribute__((visibility("default")))
#endif
