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

#ifdef __cplusplus
}
#endif

#endif
