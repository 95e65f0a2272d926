/* The FPU instruction forms of runtime/ps2_runtime.h compiled as C (float_forms.c). */
#ifndef TVK_FLOAT_FORMS_H
#define TVK_FLOAT_FORMS_H

#include "runtime/ps2_runtime.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*FloatForm)(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft);

/* The C form of an instruction by its mnemonic ("add.s", "c.lt.s", ...); NULL if there is none. */
FloatForm float_c_form(const char* name);

/* The VU0 macro quotient forms ("vdiv", "vsqrt", "vrsqrt") as compiled code
 * gets them, in one shape (vsqrt ignores fs and fsf); NULL for other names. */
typedef void (*VuQForm)(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf);
VuQForm float_c_vu_form(const char* name);

#ifdef __cplusplus
}
#endif

#endif
