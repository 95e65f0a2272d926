/* Every function under test, by address in data and by a direct call.
 * Discovery follows calls for certain; a data word only counts as code when
 * the words before it end a function with jr $ra or j, and the compiler may
 * end one with a branch instead. */
#include "native.h"

void* nt_table[] = {
#define NATIVE_CASE(kind, name) (void*)name,
#include "cases.def"
#undef NATIVE_CASE
};

void nt_reach_all(void);

/* Called from _start; it never runs in the tests, which call each function. */
void nt_reach_all(void) {
#define NATIVE_CALL_W(name) name(0, 0, 0, 0);
#define NATIVE_CALL_D(name) name(0, 0);
#define NATIVE_CALL_P(name) name(0, 0, 0, 0);
#define NATIVE_CASE(kind, name) NATIVE_CALL_##kind(name)
#include "cases.def"
#undef NATIVE_CASE
    /* keeps the last call a call, not a jump that would make it part of this one */
    __asm__ volatile("");
}
