/* The EE hardware header compiles as plain C. */
#include "runtime/ps2_hw.h"

int hw_header_check(Ps2Hw* hw);
int hw_header_check(Ps2Hw* hw) { return (int)hw->d_stat; }
