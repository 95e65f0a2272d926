
 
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

void f_00100040(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100040u, 2u);
    c->gpr[2][0] = ps2_sext32(c->gpr[2][0] + c->gpr[2][0]);
    return;
}

/* Shifts by the unmasked count in a1. */
void f_00100200(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100200u, 4u);
    c->gpr[2][0] = ps2_sar32(c->gpr[4][0], c->gpr[5][0]);
    c->gpr[3][0] = ps2_sar64(c->gpr[4][0], c->gpr[5][0]);
    c->gpr[6][0] = ps2_sext32((uint64_t)((uint32_t)c->gpr[4][0] << (c->gpr[5][0] & 31)));
    c->gpr[7][0] = c->gpr[4][0] >> (c->gpr[5][0] & 63);
    return;
}

/* Waits until the word at a0 is not zero. */
void f_00100240(Ps2Ctx* c) {
    uint64_t t0 = 0;
    PS2_IDLE_ENTER(c);
L_00100240:
    PS2_BLOCK(c, 0x00100240u, 3u);
    c->gpr[2][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0]), 4, 1, 0x00100240u);
    t0 = (uint64_t)(c->gpr[2][0] == UINT64_C(0));
    if (t0) { PS2_IDLE(c, 0x00100240u); goto L_00100240; } else goto L_0010024c;
L_0010024c:
    PS2_BLOCK(c, 0x0010024cu, 2u);
    return;
}

/* Trapping add, and the variant immediate. */
void f_00100280(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100280u, 3u);
    c->gpr[2][0] = ps2_add32ov(c, c->gpr[4][0], c->gpr[5][0], 0x00100280u);
    c->gpr[3][0] = (c->variant & 0x1u ? UINT64_C(0x3c) : UINT64_C(0x32));
    return;
}

void f_001002c0(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x001002c0u, 3u);
    ps2_syscall(c, 0x001002c0u, 0x0u);
    return;
}

/* A jump table with one known case. */
void f_00100300(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100300u, 2u);
    switch ((uint32_t)c->gpr[4][0]) {
    case 0x00100310u: goto L_00100310;
    default: ps2_fault(c, PS2_FAULT_JUMP, 0x00100300u, (uint32_t)c->gpr[4][0]);
    }
L_00100310:
    PS2_BLOCK(c, 0x00100310u, 2u);
    c->gpr[2][0] = UINT64_C(0x1);
    return;
}

/* a2 = a0:a1 shifted by a3 bytes, then a0 &= a1 in place. */
void f_00100340(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100340u, 4u);
    c->sa = (uint32_t)(c->gpr[7][0]);
    ps2_qfsrv(c->gpr[6], c->gpr[4], c->gpr[5], c->sa);
    ps2_pand(c->gpr[4], c->gpr[4], c->gpr[5]);
    return;
}

/* Unaligned word copy from a0 to a1 through v0. */
void f_00100380(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100380u, 5u);
    c->gpr[2][0] = ps2_lwl(c, (uint32_t)(c->gpr[4][0] + 3u), c->gpr[2][0], 0x00100380u);
    c->gpr[2][0] = ps2_lwr(c, (uint32_t)(c->gpr[4][0]), c->gpr[2][0], 0x00100384u);
    ps2_swl(c, (uint32_t)(c->gpr[5][0] + 3u), c->gpr[2][0], 0x00100388u);
    ps2_swr(c, (uint32_t)(c->gpr[5][0]), c->gpr[2][0], 0x0010038cu);
    return;
}

/* The doubling again, this time through the function table. */
void f_001003c0(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x001003c0u, 2u);
    ps2_call(c, 0x00100040u, 0x001003c0u);
    return;
}

/* Counts passes in v0 until the word at a0 is not zero, turning interrupts
 * off on each pass: not an idle loop, since each pass reads the count of the
 * one before. */
void f_00100400(Ps2Ctx* c) {
    uint64_t t0 = 0;
    PS2_BLOCK(c, 0x00100400u, 1u);
    goto L_00100404;
L_00100404:
    PS2_BLOCK(c, 0x00100404u, 3u);
    c->intr_disabled = 1;
    c->gpr[3][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0]), 4, 1, 0x00100404u);
    c->gpr[2][0] = ps2_sext32(c->gpr[2][0] + UINT64_C(0x1));
    t0 = (uint64_t)(c->gpr[3][0] == UINT64_C(0));
    if (t0) goto L_00100404; else goto L_00100410;
L_00100410:
    PS2_BLOCK(c, 0x00100410u, 1u);
    return;
}

/* Adds a1 into v0 a0 times, storing v0 to the I/O address in a2 on each pass. */
void f_00100440(Ps2Ctx* c) {
    uint64_t t0 = 0;
L_00100440:
    PS2_BLOCK(c, 0x00100440u, 4u);
    c->gpr[2][0] = ps2_sext32(c->gpr[2][0] + c->gpr[5][0]);
    ps2_st(c, (uint32_t)(c->gpr[6][0]), 4, c->gpr[2][0], 0x00100444u);
    c->gpr[4][0] = ps2_sext32(c->gpr[4][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[4][0] != UINT64_C(0));
    if (t0) goto L_00100440; else goto L_00100450;
L_00100450:
    PS2_BLOCK(c, 0x00100450u, 1u);
    return;
}

/* Steps ten registers a0 times, each by its own amount, and adds the word
 * loaded from the I/O address in a1 into v0: more values live across the
 * loop than the host has callee-saved registers. */
void f_00100480(Ps2Ctx* c) {
    uint64_t t0 = 0;
L_00100480:
    PS2_BLOCK(c, 0x00100480u, 14u);
    c->gpr[3][0] = ps2_sext32(c->gpr[3][0] + UINT64_C(0x1));
    c->gpr[6][0] = ps2_sext32(c->gpr[6][0] + UINT64_C(0x2));
    c->gpr[7][0] = ps2_sext32(c->gpr[7][0] + UINT64_C(0x3));
    c->gpr[8][0] = ps2_sext32(c->gpr[8][0] + UINT64_C(0x4));
    c->gpr[9][0] = ps2_sext32(c->gpr[9][0] + UINT64_C(0x5));
    c->gpr[10][0] = ps2_sext32(c->gpr[10][0] + UINT64_C(0x6));
    c->gpr[11][0] = ps2_sext32(c->gpr[11][0] + UINT64_C(0x7));
    c->gpr[12][0] = ps2_sext32(c->gpr[12][0] + UINT64_C(0x8));
    c->gpr[13][0] = ps2_sext32(c->gpr[13][0] + UINT64_C(0x9));
    c->gpr[14][0] = ps2_sext32(c->gpr[14][0] + UINT64_C(0xa));
    c->gpr[15][0] = ps2_ld(c, (uint32_t)(c->gpr[5][0]), 4, 1, 0x001004a8u);
    c->gpr[2][0] = ps2_sext32(c->gpr[2][0] + c->gpr[15][0]);
    c->gpr[4][0] = ps2_sext32(c->gpr[4][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[4][0] != UINT64_C(0));
    if (t0) goto L_00100480; else goto L_001004b8;
L_001004b8:
    PS2_BLOCK(c, 0x001004b8u, 1u);
    return;
}

/* Float sums through a loop: f1..f8 grow by f9..f16, then a block later,
 * and again after a load from a1 (its integer converted into f18), f17
 * gathers f1..f8 and f18 gathers f1..f8 too; v0 adds the loaded values up.
 * Between the sums, f20 = f21 * f21 overflows, which takes the exact way
 * while f1..f8 are live. */
void f_001005c0(Ps2Ctx* c) {
    uint64_t t0 = 0;
L_001005c0:
    PS2_BLOCK(c, 0x001005c0u, 9u);
    ps2_mul_s(c, 20, 21, 21);
    ps2_add_s(c, 1, 1, 9);
    ps2_add_s(c, 2, 2, 10);
    ps2_add_s(c, 3, 3, 11);
    ps2_add_s(c, 4, 4, 12);
    ps2_add_s(c, 5, 5, 13);
    ps2_add_s(c, 6, 6, 14);
    ps2_add_s(c, 7, 7, 15);
    ps2_add_s(c, 8, 8, 16);
    goto L_001005e0;
L_001005e0:
    PS2_BLOCK(c, 0x001005e0u, 21u);
    ps2_add_s(c, 17, 17, 1);
    ps2_add_s(c, 17, 17, 2);
    ps2_add_s(c, 17, 17, 3);
    ps2_add_s(c, 17, 17, 4);
    ps2_add_s(c, 17, 17, 5);
    ps2_add_s(c, 17, 17, 6);
    ps2_add_s(c, 17, 17, 7);
    ps2_add_s(c, 17, 17, 8);
    c->gpr[15][0] = ps2_ld(c, (uint32_t)(c->gpr[5][0]), 4, 1, 0x00100600u);
    c->fpr[0] = (uint32_t)c->gpr[15][0];
    ps2_cvt_s_w(c, 19, 0, 0);
    ps2_add_s(c, 18, 18, 19);
    ps2_add_s(c, 18, 18, 1);
    ps2_add_s(c, 18, 18, 2);
    ps2_add_s(c, 18, 18, 3);
    ps2_add_s(c, 18, 18, 4);
    ps2_add_s(c, 18, 18, 5);
    ps2_add_s(c, 18, 18, 6);
    ps2_add_s(c, 18, 18, 7);
    ps2_add_s(c, 18, 18, 8);
    c->gpr[2][0] = ps2_sext32(c->gpr[2][0] + c->gpr[15][0]);
    c->gpr[4][0] = ps2_sext32(c->gpr[4][0] + UINT64_C(0xffffffffffffffff));
    t0 = (uint64_t)(c->gpr[4][0] != UINT64_C(0));
    if (t0) goto L_001005c0; else goto L_00100634;
L_00100634:
    PS2_BLOCK(c, 0x00100634u, 1u);
    return;
}

/* Stores a1 as a doubleword at a0 and reads it back in each width, then
 * stores a2 as a byte at a0+1 and a3 as a halfword at a0+4 and reads the
 * doubleword again. */
void f_001004c0(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x001004c0u, 9u);
    ps2_st(c, (uint32_t)(c->gpr[4][0]), 8, c->gpr[5][0], 0x001004c0u);
    c->gpr[2][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0]), 8, 0, 0x001004c4u);
    c->gpr[3][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] + 4u), 4, 1, 0x001004c8u);
    c->gpr[8][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] + 2u), 2, 0, 0x001004ccu);
    c->gpr[9][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] + 7u), 1, 1, 0x001004d0u);
    ps2_st(c, (uint32_t)(c->gpr[4][0] + 1u), 1, c->gpr[6][0], 0x001004d4u);
    ps2_st(c, (uint32_t)(c->gpr[4][0] + 4u), 2, c->gpr[7][0], 0x001004d8u);
    c->gpr[10][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0]), 8, 0, 0x001004dcu);
    return;
}

void f_00100540(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100540u, 3u);
    c->gpr[3][0] = ps2_sext32(c->gpr[3][0] + UINT64_C(0x1));
    ps2_enter(c, 0x00100544u);
    f_00100040(c);
    ps2_leave(c);
    PS2_BLOCK(c, 0x0010054cu, 2u);
    return;
}
