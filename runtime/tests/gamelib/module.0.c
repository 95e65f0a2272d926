
 
#include "runtime/ps2_runtime.h"

/* tables found by the game host in a shared library (DEC-063) */
#ifndef PS2_EXPORT
#if defined(_WIN32)
#define PS2_EXPORT __declspec(dllexport)
#elif defined(__GNUC__) || defined(__clang__)
#define PS2_EXPORT __attribute__((visibility("default")))
#else
#define PS2_EXPORT
#endif
#endif

void f_00100000(Ps2Ctx* c);
void f_00100040(Ps2Ctx* c);
void f_00100080(Ps2Ctx* c);
void f_001000c0(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);
void f_00100140(Ps2Ctx* c);
void f_00100180(Ps2Ctx* c);
void f_001001c0(Ps2Ctx* c);
void f_00100200(Ps2Ctx* c);
void f_00100240(Ps2Ctx* c);
void f_00100280(Ps2Ctx* c);
void f_001002c0(Ps2Ctx* c);
void f_00100300(Ps2Ctx* c);
void f_00100340(Ps2Ctx* c);
void f_00100380(Ps2Ctx* c);
void f_001003c0(Ps2Ctx* c);
void f_00100400(Ps2Ctx* c);
void f_00100440(Ps2Ctx* c);
void f_00100480(Ps2Ctx* c);
void f_001004c0(Ps2Ctx* c);
void f_00100500(Ps2Ctx* c);
void f_00100540(Ps2Ctx* c);
void f_00100580(Ps2Ctx* c);
void f_001005c0(Ps2Ctx* c);

/* v0 = (a0 + a1) * 2: the doubling is a direct call into the other part. */
void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 3u);
    /* 00100000  addu v0, a0, a1 */
    c->gpr[2][0] = ps2_sext32(c->gpr[4][0] + c->gpr[5][0]);
    /* 00100004  jal 0x00100040 */
    ps2_enter(c, 0x00100004u);
    f_00100040(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x0010000cu, 2u);
    return;
}

/* Recursion on a0 down to zero: direct calls to itself. */
void f_00100080(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100080u, 2u);
    if (c->gpr[4][0]) goto L_00100088; else goto L_00100098;
L_00100088:
    PS2_BLOCK(c, 0x00100088u, 3u);
    c->gpr[4][0] = c->gpr[4][0] + UINT64_C(0xffffffffffffffff);
    ps2_enter(c, 0x0010008cu);
    f_00100080(c);
    ps2_leave(c);
L_00100098:
    PS2_BLOCK(c, 0x00100098u, 2u);
    return;
}

/* Jump through a0. */
void f_001000c0(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x001000c0u, 2u);
    ps2_call(c, (uint32_t)c->gpr[4][0], 0x001000c4u);
    return;
}

/* Word store of a1 at a0 + 4, then signed halfword load back into v0 and a
 * doubleword load into v1. */
void f_00100100(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100100u, 4u);
    ps2_st(c, (uint32_t)(c->gpr[4][0] + 4u), 4, c->gpr[5][0], 0x00100100u);
    c->gpr[2][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] + 4u), 2, 1, 0x00100104u);
    c->gpr[3][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] - 8u), 8, 0, 0x00100108u);
    return;
}

/* A load into r0: only its side effects matter. */
void f_00100140(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100140u, 3u);
    (void)ps2_ld(c, (uint32_t)(c->gpr[4][0]), 4, 1, 0x00100140u);
    ps2_lq(c, (uint32_t)(c->gpr[5][0]), NULL, 0x00100144u);
    return;
}

/* Quadword store of a1 at a0, quadword load of it into a2. */
void f_00100180(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100180u, 3u);
    ps2_sq(c, (uint32_t)(c->gpr[4][0]), c->gpr[5], 0x00100180u);
    ps2_lq(c, (uint32_t)(c->gpr[4][0]), c->gpr[6], 0x00100184u);
    return;
}

/* Signed division on pipeline 0 and unsigned on pipeline 1. */
void f_001001c0(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x001001c0u, 6u);
    ps2_div(c, 0, c->gpr[4][0], c->gpr[5][0]);
    ps2_divu(c, 1, c->gpr[4][0], c->gpr[5][0]);
    c->gpr[2][0] = c->lo[0];
    c->gpr[3][0] = c->hi[0];
    c->gpr[6][0] = c->lo[1];
    c->gpr[7][0] = c->hi[1];
    return;
}

/* a0 passes, each turning interrupts off (odd a0) or on (even a0, EI also
 * zeroing the deadline), then calling f_00100540 directly, which calls the
 * doubling directly and counts the pass in v1. */
void f_00100500(Ps2Ctx* c) {
    uint64_t t0 = 0;
    PS2_BLOCK(c, 0x00100500u, 1u);
    goto L_00100504;
L_00100504:
    PS2_BLOCK(c, 0x00100504u, 2u);
    t0 = c->gpr[4][0] & UINT64_C(0x1);
    if (t0) goto L_0010050c; else goto L_00100514;
L_0010050c:
    PS2_BLOCK(c, 0x0010050cu, 2u);
    c->intr_disabled = 1;
    goto L_00100520;
L_00100514:
    PS2_BLOCK(c, 0x00100514u, 3u);
    c->intr_disabled = 0;
    c->deadline = 0;
    goto L_00100520;
L_00100520:
    PS2_BLOCK(c, 0x00100520u, 2u);
    ps2_enter(c, 0x00100520u);
    f_00100540(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x00100528u, 3u);
    c->gpr[4][0] = ps2_sext32(c->gpr[4][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[4][0] != UINT64_C(0));
    if (t0) goto L_00100504; else goto L_00100534;
L_00100534:
    PS2_BLOCK(c, 0x00100534u, 1u);
    return;
}

/* a0 passes of a direct call of the doubling, each followed by a store of
 * v0 to the I/O address in a1. */
void f_00100580(Ps2Ctx* c) {
    uint64_t t0 = 0;
L_00100580:
    PS2_BLOCK(c, 0x00100580u, 2u);
    ps2_enter(c, 0x00100580u);
    f_00100040(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x00100588u, 4u);
    ps2_st(c, (uint32_t)(c->gpr[5][0]), 4, c->gpr[2][0], 0x00100588u);
    c->gpr[4][0] = ps2_sext32(c->gpr[4][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[4][0] != UINT64_C(0));
    if (t0) goto L_00100580; else goto L_00100598;
L_00100598:
    PS2_BLOCK(c, 0x00100598u, 1u);
    return;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000},
    {0x00100040u, f_00100040},
    {0x00100080u, f_00100080},
    {0x001000c0u, f_001000c0},
    {0x00100100u, f_00100100},
    {0x00100140u, f_00100140},
    {0x00100180u, f_00100180},
    {0x001001c0u, f_001001c0},
    {0x00100200u, f_00100200},
    {0x00100240u, f_00100240},
    {0x00100280u, f_00100280},
    {0x001002c0u, f_001002c0},
    {0x00100300u, f_00100300},
    {0x00100340u, f_00100340},
    {0x00100380u, f_00100380},
    {0x001003c0u, f_001003c0},
    {0x00100400u, f_00100400},
    {0x00100440u, f_00100440},
    {0x00100480u, f_00100480},
    {0x001004c0u, f_001004c0},
    {0x00100500u, f_00100500},
    {0x00100540u, f_00100540},
    {0x00100580u, f_00100580},
    {0x001005c0u, f_001005c0},
};
PS2_EXPORT const size_t ps2_module_function_count = 24;
PS2_EXPORT const uint32_t ps2_module_code_variants = 0x1u;
