/* Hand-written images in the form the VU1 recompiler gives them: a function of
 * (v, pc) that dispatches on the entry address and stops with PS2_VUU_PC at
 * one it does not know. Each leaves its row number in vi14 and its entry
 * address in vi15, so tests can see which image ran and from where. */
#include "runtime/ps2_vu1.h"

static void enter(Ps2Vu* v, unsigned id, uint32_t pc) {
    v->vi[14] = (uint16_t)id;
    v->vi[15] = (uint16_t)pc;
}

/* Two instructions, the second with the E bit. */
static void straight(Ps2Vu* v, uint32_t pc, unsigned id, uint32_t base) {
    if (pc != base && pc != base + 8) {
        ps2_vu_stop(v, PS2_VUU_PC, pc);
        return;
    }
    enter(v, id, pc);
    v->cyc += pc == base ? 2 : 1;
    v->tpc = base + 16;
}

static void img_short(Ps2Vu* v, uint32_t pc) { straight(v, pc, 0, 0x000); }
static void img_long(Ps2Vu* v, uint32_t pc) { straight(v, pc, 1, 0x000); }
static void img_twin(Ps2Vu* v, uint32_t pc) { straight(v, pc, 2, 0x000); }
static void img_other(Ps2Vu* v, uint32_t pc) { straight(v, pc, 3, 0x100); }
static void img_edge(Ps2Vu* v, uint32_t pc) { straight(v, pc, 4, 0x3FF8); }

/* 0x200: iaddiu vi1, vi1, 1; 0x208: b 0x200 (delay slot at 0x210); never ends. */
static void img_loop(Ps2Vu* v, uint32_t pc) {
    if (pc != 0x200) {
        ps2_vu_stop(v, PS2_VUU_PC, pc);
        return;
    }
    enter(v, 5, pc);
    for (;;) {
        ps2_vu_vi_put(v, 1, v->vi[1] + 1u);
        v->cyc += 3;
        if (--v->left == 0) {
            ps2_vu_stop(v, PS2_VUU_RUNAWAY, 0x208);
            return;
        }
    }
}

/* 0x300: xgkick vi1 with the E bit; 0x308 its delay slot. */
static void img_kick(Ps2Vu* v, uint32_t pc) {
    if (pc != 0x300) {
        ps2_vu_stop(v, PS2_VUU_PC, pc);
        return;
    }
    enter(v, 6, pc);
    ps2_vu_xgkick(v, v->vi[1]);
    v->cyc += 2;
    v->tpc = 0x310;
}

/* 0x400: div Q, vf1.x, vf2.x with the E bit: the result is still pending at the end. */
static void img_div(Ps2Vu* v, uint32_t pc) {
    if (pc != 0x400) {
        ps2_vu_stop(v, PS2_VUU_PC, pc);
        return;
    }
    enter(v, 7, pc);
    uint32_t flags = 0;
    ps2_vu_q_start(v, ps2f_div(ps2_vu_vf(v, 1, 0), ps2_vu_vf(v, 2, 0), &flags), 7);
    v->cyc += 1;
    ps2_vu_clip_push(v, 0x15);
    v->cyc += 1;
    v->tpc = 0x410;
}

/* 0x500: an instruction without a translation; 0x508: a D bit. */
static void img_stops(Ps2Vu* v, uint32_t pc) {
    enter(v, 8, pc);
    switch (pc) {
    case 0x500:
        ps2_vu_stop(v, PS2_VUU_INSN, 0x500);
        return;
    case 0x508:
        if (v->fbrst & (1u << 10)) {
            ps2_vu_stop(v, PS2_VUU_DEBUG, 0x508);
            return;
        }
        v->cyc += 1;
        v->tpc = 0x518;
        return;
    default:
        ps2_vu_stop(v, PS2_VUU_PC, pc);
        return;
    }
}

#define CODE16(a) a, a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, a + 8, a + 9, a + 10, a + 11, a + 12, a + 13, a + 14, a + 15
static const uint8_t short_code[16] = {CODE16(0x10)};
static const uint8_t long_code[32] = {CODE16(0x10), CODE16(0x40)};
static const uint8_t twin_code[16] = {CODE16(0x10)};
static const uint8_t other_code[16] = {CODE16(0x80)};
static const uint8_t edge_code[16] = {CODE16(0x90)};
static const uint8_t loop_code[24] = {CODE16(0xA0), 1, 2, 3, 4, 5, 6, 7, 8};
static const uint8_t kick_code[16] = {CODE16(0xB0)};
static const uint8_t div_code[16] = {CODE16(0xC0)};
static const uint8_t stops_code[32] = {CODE16(0xD0), CODE16(0xE0)};

const Ps2VuImage test_vu1_images[9] = {
    {0x000u, 16u, short_code, img_short, "short"},
    {0x000u, 32u, long_code, img_long, "long"},
    {0x000u, 16u, twin_code, img_twin, "twin"},
    {0x100u, 16u, other_code, img_other, "other"},
    {0x3FF8u, 16u, edge_code, img_edge, "edge"},
    {0x200u, 24u, loop_code, img_loop, "loop"},
    {0x300u, 16u, kick_code, img_kick, "kick"},
    {0x400u, 16u, div_code, img_div, "div"},
    {0x500u, 32u, stops_code, img_stops, "stops"},
};
