
 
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

void f_00200000(Ps2Ctx* c);
void f_00200100(Ps2Ctx* c);
void f_00200300(Ps2Ctx* c);
void f_00200400(Ps2Ctx* c);

/* Appends a0 to the log whose next free address is the word at 0x10000. */
void f_00200000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00200000u, 6u);
    c->gpr[8][0] = UINT64_C(0x10000);
    c->gpr[9][0] = ps2_ld(c, (uint32_t)(c->gpr[8][0]), 4, 1, 0x00200004u);
    ps2_st(c, (uint32_t)(c->gpr[9][0]), 4, c->gpr[4][0], 0x00200008u);
    c->gpr[9][0] = ps2_sext32(c->gpr[9][0] + UINT64_C(0x4));
    ps2_st(c, (uint32_t)(c->gpr[8][0]), 4, c->gpr[9][0], 0x00200010u);
    return;
}

/* Runs the script at a0: entries of four words {kind, x, y, z}.
 * 0 end, 1 log x, 2 syscall x with a0 = y, a1 = z and log v0, 3 the same
 * without the log, 4 wait until the word at x is not zero, 5 spin x times,
 * 6 store byte y at x, 7 store word y at x, 8 set a2 = x, a3 = y, t0 = z
 * (kept for the next syscall), 9 set gp = x, 10 log the word at x. */
void f_00200100(Ps2Ctx* c) {
    uint64_t t0 = 0;
    PS2_BLOCK(c, 0x00200100u, 1u);
    c->gpr[16][0] = c->gpr[4][0];
L_00200104:
    PS2_BLOCK(c, 0x00200104u, 7u);
    c->gpr[10][0] = ps2_ld(c, (uint32_t)(c->gpr[16][0]), 4, 1, 0x00200104u);
    c->gpr[3][0] = ps2_ld(c, (uint32_t)(c->gpr[16][0] + 4u), 4, 1, 0x00200108u);
    c->gpr[4][0] = ps2_ld(c, (uint32_t)(c->gpr[16][0] + 8u), 4, 1, 0x0020010cu);
    c->gpr[5][0] = ps2_ld(c, (uint32_t)(c->gpr[16][0] + 12u), 4, 1, 0x00200110u);
    c->gpr[16][0] = ps2_sext32(c->gpr[16][0] + UINT64_C(0x10));
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0));
    if (t0) goto L_00200200; else goto L_00200120;
L_00200120:
    PS2_BLOCK(c, 0x00200120u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x1));
    if (t0) goto L_00200180; else goto L_00200128;
L_00200128:
    PS2_BLOCK(c, 0x00200128u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x4));
    if (t0) { PS2_IDLE_ENTER(c); goto L_002001a0; } else goto L_00200130;
L_00200130:
    PS2_BLOCK(c, 0x00200130u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x5));
    if (t0) goto L_002001c0; else goto L_00200138;
L_00200138:
    PS2_BLOCK(c, 0x00200138u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x6));
    if (t0) goto L_002001e0; else goto L_00200140;
L_00200140:
    PS2_BLOCK(c, 0x00200140u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x7));
    if (t0) goto L_002001f0; else goto L_00200210;
L_00200148:
    PS2_BLOCK(c, 0x00200148u, 3u);
    /* 00200148  syscall */
    ps2_syscall(c, 0x00200148u, 0x0u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x3));
    if (t0) goto L_00200104; else goto L_00200158;
L_00200158:
    PS2_BLOCK(c, 0x00200158u, 1u);
    c->gpr[3][0] = c->gpr[2][0];
L_00200180:
    PS2_BLOCK(c, 0x00200180u, 4u);
    c->gpr[4][0] = c->gpr[3][0];
    ps2_enter(c, 0x00200184u);
    f_00200000(c);
    ps2_leave(c);
    goto L_00200104;
L_002001a0:
    PS2_BLOCK(c, 0x002001a0u, 3u);
    c->gpr[9][0] = ps2_ld(c, (uint32_t)(c->gpr[3][0]), 4, 1, 0x002001a0u);
    t0 = (uint64_t)(c->gpr[9][0] == UINT64_C(0));
    if (t0) { PS2_IDLE(c, 0x002001a0u); goto L_002001a0; } else goto L_00200104;
L_002001c0:
    PS2_BLOCK(c, 0x002001c0u, 3u);
    c->gpr[3][0] = ps2_sext32(c->gpr[3][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[3][0] != UINT64_C(0));
    if (t0) goto L_002001c0; else goto L_00200104;
L_002001e0:
    PS2_BLOCK(c, 0x002001e0u, 2u);
    ps2_st(c, (uint32_t)(c->gpr[3][0]), 1, c->gpr[4][0], 0x002001e0u);
    goto L_00200104;
L_002001f0:
    PS2_BLOCK(c, 0x002001f0u, 2u);
    ps2_st(c, (uint32_t)(c->gpr[3][0]), 4, c->gpr[4][0], 0x002001f0u);
    goto L_00200104;
L_00200200:
    PS2_BLOCK(c, 0x00200200u, 2u);
    return;
L_00200210:
    PS2_BLOCK(c, 0x00200210u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x8));
    if (t0) goto L_00200240; else goto L_00200218;
L_00200218:
    PS2_BLOCK(c, 0x00200218u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0x9));
    if (t0) goto L_00200250; else goto L_00200220;
L_00200220:
    PS2_BLOCK(c, 0x00200220u, 2u);
    t0 = (uint64_t)(c->gpr[10][0] == UINT64_C(0xa));
    if (t0) goto L_00200260; else goto L_00200148;
L_00200240:
    PS2_BLOCK(c, 0x00200240u, 4u);
    c->gpr[6][0] = c->gpr[3][0];
    c->gpr[7][0] = c->gpr[4][0];
    c->gpr[8][0] = c->gpr[5][0];
    goto L_00200104;
L_00200250:
    PS2_BLOCK(c, 0x00200250u, 2u);
    c->gpr[28][0] = c->gpr[3][0];
    goto L_00200104;
L_00200260:
    PS2_BLOCK(c, 0x00200260u, 2u);
    c->gpr[3][0] = ps2_ld(c, (uint32_t)(c->gpr[3][0]), 4, 1, 0x00200260u);
    goto L_00200180;
}

/* An interrupt handler: logs its argument; the argument 0x68 makes it wait
 * on semaphore 1, which a handler may not do. */
void f_00200300(Ps2Ctx* c) {
    uint64_t t0 = 0;
    PS2_BLOCK(c, 0x00200300u, 4u);
    c->gpr[16][0] = c->gpr[5][0];
    c->gpr[4][0] = c->gpr[5][0];
    ps2_enter(c, 0x00200308u);
    f_00200000(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x00200310u, 2u);
    t0 = (uint64_t)(c->gpr[16][0] == UINT64_C(0x68));
    if (t0) goto L_00200318; else goto L_00200328;
L_00200318:
    PS2_BLOCK(c, 0x00200318u, 3u);
    c->gpr[4][0] = UINT64_C(0x1);
    c->gpr[3][0] = UINT64_C(0x44);
    ps2_syscall(c, 0x00200320u, 0x0u);
L_00200328:
    PS2_BLOCK(c, 0x00200328u, 2u);
    c->gpr[2][0] = UINT64_C(0);
    return;
}

/* A handler that logs a0, a1 and a2, makes syscall 126 (which the host serves
 * to look at the handler's registers and the clock) and answers a1. */
void f_00200400(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00200400u, 6u);
    c->gpr[17][0] = c->gpr[5][0];
    c->gpr[18][0] = c->gpr[6][0];
    ps2_enter(c, 0x0020040cu);
    f_00200000(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x00200414u, 3u);
    c->gpr[4][0] = c->gpr[17][0];
    ps2_enter(c, 0x00200418u);
    f_00200000(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x00200420u, 3u);
    c->gpr[4][0] = c->gpr[18][0];
    ps2_enter(c, 0x00200424u);
    f_00200000(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x0020042cu, 4u);
    c->gpr[3][0] = UINT64_C(0x7e);
    /* 00200430  syscall */
    ps2_syscall(c, 0x00200430u, 0x0u);
    c->gpr[2][0] = c->gpr[17][0];
    return;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00200000u, f_00200000},
    {0x00200100u, f_00200100},
    {0x00200300u, f_00200300},
    {0x00200400u, f_00200400},
};
PS2_EXPORT const size_t ps2_module_function_count = 4;
PS2_EXPORT const uint32_t ps2_module_code_variants = 0x0u;
