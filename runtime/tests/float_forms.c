/* The EE FPU instruction forms as compiled game code gets them: the runtime
 * header built as C, each form inline. */
#include "runtime/ps2_runtime.h"

#include "runtime/tests/float_forms.h"

/* Each in compiled code's float mode, as ps2_call enters it. */
#ifdef PS2_GUEST_FLOAT_MODE
#define FORM(name)                                                                                 \
    static __attribute__((noinline)) void in_##name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        ps2_##name(c, fd, fs, ft);                                                                 \
    }                                                                                              \
    static void c_##name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) {                    \
        unsigned mode = _mm_getcsr();                                                              \
        _mm_setcsr(PS2_GUEST_MXCSR);                                                               \
        in_##name(c, fd, fs, ft);                                                                  \
        _mm_setcsr(mode);                                                                          \
    }
#else
/* Without PS2_GUEST_FLOAT_MODE the wrapper switches no mode and calls the form directly. The other
   branch keeps the arithmetic in a separate noinline function, since the compiler could otherwise
   move float operations across the _mm_setcsr calls and run them in the host's mode; it also puts
   the caller's mode back afterwards. */
#define FORM(name)                                                              \
    static void c_##name(Ps2Ctx* c, unsigned fd, unsigned fs, unsigned ft) { \
        ps2_##name(c, fd, fs, ft);                                              \
    }
#endif
/* Each line defines a static wrapper with the one signature that FloatForm needs, so even the
   conversions and compares are passed fd, fs and ft. The prefix is pasted on: add_s becomes
   c_add_s, and c_eq_s becomes c_c_eq_s, hence the doubled c_ in the table below. A new form needs
   a line here and a row in that table, or float_c_form cannot find it. */
FORM(add_s)
FORM(sub_s)
FORM(mul_s)
FORM(adda_s)
FORM(suba_s)
FORM(mula_s)
FORM(madd_s)
FORM(msub_s)
FORM(madda_s)
FORM(msuba_s)
FORM(cvt_w_s)
FORM(cvt_s_w)
FORM(max_s)
FORM(min_s)
FORM(c_eq_s)
FORM(c_lt_s)
FORM(c_le_s)
FORM(div_s)
FORM(sqrt_s)
FORM(rsqrt_s)
#undef FORM

/* The VU0 quotient forms, in one shape: (c, fs, fsf, ft, ftf). */
#ifdef PS2_GUEST_FLOAT_MODE
#define VU_FORM(name, call)                                                                                  \
    static __attribute__((noinline)) void in_##name(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) { \
        (void)fs, (void)fsf;                                                                                 \
        call;                                                                                                \
    }                                                                                                        \
    static void c_##name(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) {              \
        unsigned mode = _mm_getcsr();                                                                        \
        _mm_setcsr(PS2_GUEST_MXCSR);                                                                         \
        in_##name(c, fs, fsf, ft, ftf);                                                                      \
        _mm_setcsr(mode);                                                                                    \
    }
#else
#define VU_FORM(name, call)                                                                     \
    static void c_##name(Ps2Ctx* c, unsigned fs, unsigned fsf, unsigned ft, unsigned ftf) { \
        (void)fs, (void)fsf;                                                                    \
        call;                                                                                   \
    }
#endif
VU_FORM(vdiv, ps2_vdiv(c, fs, fsf, ft, ftf))
VU_FORM(vsqrt, ps2_vsqrt(c, ft, ftf))
VU_FORM(vrsqrt, ps2_vrsqrt(c, fs, fsf, ft, ftf))
#undef VU_FORM

VuQForm float_c_vu_form(const char* name) {
    /* The match is exact and case-sensitive, and name must be a real string because strcmp reads
       it without a null check. */
    if (strcmp(name, "vdiv") == 0)
        return c_vdiv;
    if (strcmp(name, "vsqrt") == 0)
        return c_vsqrt;
    if (strcmp(name, "vrsqrt") == 0)
        return c_vrsqrt;
    /* Sweep::one in the quotient test calls the returned pointer unchecked, so a form renamed here
       must be renamed in kQForms too. */
    return NULL;
}

FloatForm float_c_form(const char* name) {
    /* Keys are mnemonics with dots while the functions carry underscores, so each pair is spelled
       out: "c.lt.s" leads to c_c_lt_s. A row paired with the wrong function would still compile,
       because all the wrappers share one type. */
    static const struct {
        const char* name;
        FloatForm fn;
    } forms[] = {
        {"add.s", c_add_s},     {"sub.s", c_sub_s},     {"mul.s", c_mul_s}, {"madd.s", c_madd_s},
        {"adda.s", c_adda_s},   {"suba.s", c_suba_s},   {"mula.s", c_mula_s}, {"madda.s", c_madda_s},
        {"msuba.s", c_msuba_s},
        {"msub.s", c_msub_s},   {"cvt.w.s", c_cvt_w_s}, {"cvt.s.w", c_cvt_s_w}, {"max.s", c_max_s},
        {"min.s", c_min_s},     {"c.eq.s", c_c_eq_s},   {"c.lt.s", c_c_lt_s}, {"c.le.s", c_c_le_s},
        {"div.s", c_div_s},     {"sqrt.s", c_sqrt_s},   {"rsqrt.s", c_rsqrt_s},
    };
    /* The bound comes from the array itself, so adding a row needs no other change. The search is
       linear and the first match wins, which makes row order irrelevant as long as the names stay
       unique. */
    for (size_t i = 0; i < sizeof forms / sizeof forms[0]; ++i)
        if (strcmp(forms[i].name, name) == 0)
            return forms[i].fn;
    /* Reached for a name with no row, including one spelled with underscores such as "add_s". */
    return NULL;
}
