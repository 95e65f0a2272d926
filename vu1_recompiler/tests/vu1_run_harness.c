/* Runs the compiled microprograms of the vu1_program fixture against a small
 * stand-in for the host: the exported functions below, with host floats for
 * the float rules (the values used here are exact either way). Prints "ok"
 * or the failed checks; the exit status counts them. */
#include "runtime/ps2_vu1.h"

#include <stdio.h>

extern const Ps2VuImage ps2_vu1_images[];
extern const size_t ps2_vu1_image_count;

static int failures;
static int last_reason;
static uint32_t last_pc;
static uint64_t kicks;

#define CHECK_EQ(what, got, want)                                                                             \
    do {                                                                                                      \
        unsigned long long g_ = (unsigned long long)(got), w_ = (unsigned long long)(want);                  \
        if (g_ != w_) {                                                                                       \
            printf("%s: got 0x%llx, want 0x%llx\n", what, g_, w_);                                            \
            ++failures;                                                                                       \
        }                                                                                                     \
    } while (0)

void ps2_vu_stop(Ps2Vu* v, int reason, uint32_t pc) {
    last_reason = reason;
    last_pc = pc;
    v->stops[reason] += 1;
    v->stop_pc = pc;
    v->tpc = pc;
}

void ps2_vu_xgkick(Ps2Vu* v, uint32_t qword_addr) {
    (void)v;
    (void)qword_addr;
    ++kicks;
}

static float f_of(uint32_t b) {
    float f;
    memcpy(&f, &b, 4);
    return f;
}
static uint32_t b_of(float f) {
    uint32_t b;
    memcpy(&b, &f, 4);
    return b;
}
uint32_t ps2f_add(uint32_t a, uint32_t b, uint32_t* flags) { (void)flags; return b_of(f_of(a) + f_of(b)); }
uint32_t ps2f_sub(uint32_t a, uint32_t b, uint32_t* flags) { (void)flags; return b_of(f_of(a) - f_of(b)); }
uint32_t ps2f_mul(uint32_t a, uint32_t b, uint32_t* flags) { (void)flags; return b_of(f_of(a) * f_of(b)); }
uint32_t ps2f_div(uint32_t a, uint32_t b, uint32_t* flags) { (void)flags; return b_of(f_of(a) / f_of(b)); }
uint32_t ps2f_sqrt(uint32_t a, uint32_t* flags) { (void)flags; return b_of(f_of(a) > 0 ? f_of(a) : 0); }
uint32_t ps2f_ftoi(uint32_t bits, int frac) { return (uint32_t)(int32_t)(f_of(bits) * (float)(1 << frac)); }
uint32_t ps2f_itof(uint32_t value, int frac) { return b_of((float)(int32_t)value / (float)(1 << frac)); }

static Ps2Vu vu;

static void set_vf(unsigned r, float x, float y, float z, float w) {
    vu.vf[r][0] = b_of(x);
    vu.vf[r][1] = b_of(y);
    vu.vf[r][2] = b_of(z);
    vu.vf[r][3] = b_of(w);
}

static uint32_t mem_word(unsigned qword, unsigned lane) {
    uint32_t w;
    memcpy(&w, vu.data_mem + 16 * qword + 4 * lane, 4);
    return w;
}

/* Enters the first image at micro address `micro` at byte address pc. */
static void run(uint32_t micro, uint32_t pc, uint64_t left) {
    last_reason = 0;
    last_pc = 0xFFFFFFFFu;
    for (size_t k = 0; k < ps2_vu1_image_count; ++k)
        if (ps2_vu1_images[k].micro_addr == micro) {
            vu.left = left;
            ps2_vu1_images[k].fn(&vu, pc);
            return;
        }
    printf("no image at 0x%x\n", (unsigned)micro);
    ++failures;
}

int main(void) {
    CHECK_EQ("image count", ps2_vu1_image_count, 9);

    /* Straight code: the E bit ends it after its delay slot. */
    set_vf(2, 1, 2, 3, 4);
    set_vf(3, 10, 20, 30, 40);
    set_vf(4, 7, 7, 7, 7);
    set_vf(5, 0, 0, 0, 0.5f);
    vu.top = 0x1234;
    vu.cyc = 0;
    run(0x80, 0x80, 100);
    CHECK_EQ("straight stop", last_reason, 0);
    CHECK_EQ("straight tpc", vu.tpc, 0xA8);
    CHECK_EQ("straight cycles", vu.cyc, 11);
    CHECK_EQ("vf1.w", vu.vf[1][3], b_of(44));
    CHECK_EQ("vf4.x", vu.vf[4][0], b_of(22));
    /* The lower store of the same pair sees vf4 from before the add. */
    CHECK_EQ("stored vf4.w", mem_word(5, 3), b_of(7));
    CHECK_EQ("vf6.x", vu.vf[6][0], b_of(11));
    CHECK_EQ("vf6.y untouched", vu.vf[6][1], 0);
    CHECK_EQ("vi1", vu.vi[1], 5);
    CHECK_EQ("vi2", vu.vi[2], 4);
    CHECK_EQ("vi3 from top", vu.vi[3], 0x1234);
    CHECK_EQ("budget untouched", vu.left, 100);

    /* A loop: each pass through the taken branch spends budget. */
    memset(&vu, 0, sizeof vu);
    run(0x800, 0x800, 100);
    CHECK_EQ("loop stop", last_reason, 0);
    CHECK_EQ("loop vi1", vu.vi[1], 10);
    CHECK_EQ("loop stored", mem_word(0, 0), 10);
    CHECK_EQ("loop tpc", vu.tpc, 0x838);
    CHECK_EQ("loop budget", vu.left, 91);
    memset(&vu, 0, sizeof vu);
    run(0x800, 0x800, 5);
    CHECK_EQ("runaway", last_reason, PS2_VUU_RUNAWAY);
    CHECK_EQ("runaway pc", last_pc, 0x810);
    CHECK_EQ("runaway vi1", vu.vi[1], 5);

    /* Entry addresses the image does not have. */
    run(0x800, 0x804, 100);
    CHECK_EQ("misaligned entry", last_reason, PS2_VUU_PC);
    CHECK_EQ("misaligned entry pc", last_pc, 0x804);
    run(0x800, 0x900, 100);
    CHECK_EQ("outside entry pc", last_pc, 0x900);

    /* Untranslated instructions stop where they stand; LOI sets I. */
    run(0xC00, 0xC00, 100);
    CHECK_EQ("esin", last_reason, PS2_VUU_INSN);
    CHECK_EQ("esin pc", last_pc, 0xC00);
    run(0xC00, 0xC10, 100);
    CHECK_EQ("loi", vu.i, 0x80000001u);
    CHECK_EQ("fmand pc", last_pc, 0xC20);

    /* A branch whose delay slot lies past the end of the image. */
    memset(&vu, 0, sizeof vu);
    run(0x200, 0x200, 100);
    CHECK_EQ("cut branch", last_reason, PS2_VUU_INSN);
    CHECK_EQ("cut branch pc", last_pc, 0x218);
    CHECK_EQ("cut branch vi1", vu.vi[1], 1);

    /* A register jump to 0x4000 wraps to the image's first instruction. */
    memset(&vu, 0, sizeof vu);
    vu.vi[5] = 2;
    run(0, 0, 100);
    CHECK_EQ("jump stop", last_reason, 0);
    CHECK_EQ("jump passes", vu.vi[2], 2);
    CHECK_EQ("jump budget", vu.left, 98);
    CHECK_EQ("jump tpc", vu.tpc, 0x38);

    /* Upper and lower both write vf1: the upper sum, from the old vf1, stays. */
    memset(&vu, 0, sizeof vu);
    set_vf(1, 1, 2, 3, 4);
    set_vf(2, 10, 10, 10, 10);
    for (unsigned k = 0; k < 4; ++k) {
        uint32_t w = b_of(100);
        memcpy(vu.data_mem + 4 * k, &w, 4);
    }
    run(0x1000, 0x1000, 100);
    CHECK_EQ("both x", vu.vf[1][0], b_of(11));
    CHECK_EQ("both z", vu.vf[1][2], b_of(13));
    CHECK_EQ("both w", vu.vf[1][3], b_of(4));

    if (failures == 0)
        printf("ok\n");
    return failures;
}
