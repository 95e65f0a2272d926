/* Entry points for runner runs, one per way a run can end. The test picks one
 * by the entry address on the command line. */
#include "prelude.h"

void f_00100000(Ps2Ctx* c);
void f_00100100(Ps2Ctx* c);
void f_00100200(Ps2Ctx* c);
void f_00100300(Ps2Ctx* c);
void f_00100400(Ps2Ctx* c);
void f_00100500(Ps2Ctx* c);
void f_00100600(Ps2Ctx* c);
void f_00100700(Ps2Ctx* c);
void f_00100800(Ps2Ctx* c);

/* Exit with the word at 0x00100000 as status: shows where image.bin put it. */
void f_00100000(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100000u, 4u);
    /* 00100000  lui a0, 0x10 */
    c->gpr[4][0] = UINT64_C(0x100000);
    /* 00100004  lw a0, 0(a0) */
    c->gpr[4][0] = ps2_ld(c, (uint32_t)c->gpr[4][0], 4, 1, 0x00100004u);
    /* 00100008  addiu v1, zero, 4 */
    c->gpr[3][0] = UINT64_C(4);
    /* 0010000c  syscall */
    ps2_syscall(c, 0x0010000cu, 0u);
    PS2_BLOCK(c, 0x00100010u, 2u);
    return;
}

/* Exit(0x1234). */
void f_00100100(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100100u, 3u);
    /* 00100100  addiu a0, zero, 0x1234 */
    c->gpr[4][0] = UINT64_C(0x1234);
    /* 00100104  addiu v1, zero, 4 */
    c->gpr[3][0] = UINT64_C(4);
    /* 00100108  syscall */
    ps2_syscall(c, 0x00100108u, 0u);
    PS2_BLOCK(c, 0x0010010cu, 2u);
    return;
}

/* "ok\n" through the TTY register, then Exit(0). */
void f_00100200(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100200u, 10u);
    /* 00100200  lui t0, 0x1000 */
    c->gpr[8][0] = UINT64_C(0x10000000);
    /* 00100204  addiu t1, zero, 0x6f */
    c->gpr[9][0] = UINT64_C(0x6f);
    /* 00100208  sb t1, -0xe80(t0)   (0x1000f180) */
    c->gpr[8][0] = UINT64_C(0x1000f180);
    ps2_st(c, (uint32_t)c->gpr[8][0], 1, c->gpr[9][0], 0x00100208u);
    /* 0010020c  addiu t1, zero, 0x6b */
    c->gpr[9][0] = UINT64_C(0x6b);
    /* 00100210  sb t1, 0(t0) */
    ps2_st(c, (uint32_t)c->gpr[8][0], 1, c->gpr[9][0], 0x00100210u);
    /* 00100214  addiu t1, zero, 0xa */
    c->gpr[9][0] = UINT64_C(0xa);
    /* 00100218  sb t1, 0(t0) */
    ps2_st(c, (uint32_t)c->gpr[8][0], 1, c->gpr[9][0], 0x00100218u);
    /* 0010021c  move a0, zero */
    c->gpr[4][0] = 0;
    /* 00100220  addiu v1, zero, 4 */
    c->gpr[3][0] = UINT64_C(4);
    /* 00100224  syscall */
    ps2_syscall(c, 0x00100224u, 0u);
    PS2_BLOCK(c, 0x00100228u, 2u);
    return;
}

/* A load from the first address past RAM. */
void f_00100300(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100300u, 3u);
    /* 00100300  lui a0, 0x200 */
    c->gpr[4][0] = UINT64_C(0x2000000);
    /* 00100304  lw v0, 0(a0) */
    c->gpr[2][0] = ps2_ld(c, (uint32_t)c->gpr[4][0], 4, 1, 0x00100304u);
    PS2_BLOCK(c, 0x00100308u, 2u);
    return;
}

/* A word store to an address two bytes off. */
void f_00100400(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100400u, 3u);
    /* 00100400  lui a0, 0x10 */
    c->gpr[4][0] = UINT64_C(0x100000);
    /* 00100404  sw zero, 2(a0) */
    ps2_st(c, (uint32_t)(c->gpr[4][0] + 2u), 4, 0, 0x00100404u);
    PS2_BLOCK(c, 0x00100408u, 2u);
    return;
}

/* A syscall number that neither the kernel nor the IOP serves. */
void f_00100500(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100500u, 2u);
    /* 00100500  addiu v1, zero, 108 */
    c->gpr[3][0] = UINT64_C(108);
    /* 00100504  syscall */
    ps2_syscall(c, 0x00100504u, 0u);
    PS2_BLOCK(c, 0x00100508u, 2u);
    return;
}

/* The only thread goes to sleep: nobody will ever wake it. */
void f_00100600(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100600u, 2u);
    /* 00100600  addiu v1, zero, 50 */
    c->gpr[3][0] = UINT64_C(50);
    /* 00100604  syscall */
    ps2_syscall(c, 0x00100604u, 0u);
    PS2_BLOCK(c, 0x00100608u, 2u);
    return;
}

/* An instruction the recompiler could not translate. */
void f_00100700(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100700u, 1u);
    /* 00100700  (untranslated) */
    ps2_fault(c, PS2_FAULT_UNSUPPORTED, 0x00100700u, 0x4a000038u);
}

/* Exit with the last word of RAM as status. */
void f_00100800(Ps2Ctx* c) {
    PS2_BLOCK(c, 0x00100800u, 4u);
    /* 00100800  lui a0, 0x200 */
    c->gpr[4][0] = UINT64_C(0x2000000);
    /* 00100804  lw a0, -4(a0) */
    c->gpr[4][0] = ps2_ld(c, (uint32_t)(c->gpr[4][0] - 4u), 4, 1, 0x00100804u);
    /* 00100808  addiu v1, zero, 4 */
    c->gpr[3][0] = UINT64_C(4);
    /* 0010080c  syscall */
    ps2_syscall(c, 0x0010080cu, 0u);
    PS2_BLOCK(c, 0x00100810u, 2u);
    return;
}

PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {
    {0x00100000u, f_00100000}, {0x00100100u, f_00100100}, {0x00100200u, f_00100200},
    {0x00100300u, f_00100300}, {0x00100400u, f_00100400}, {0x00100500u, f_00100500},
    {0x00100600u, f_00100600}, {0x00100700u, f_00100700}, {0x00100800u, f_00100800},
    {0u, 0},
};
PS2_EXPORT const uint64_t ps2_module_function_count = 9;
PS2_EXPORT const uint32_t ps2_module_code_variants = 0x1u;
