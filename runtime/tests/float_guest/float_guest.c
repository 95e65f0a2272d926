/* Float arithmetic on the EE FPU and VU0. Inputs are volatile so that the
 * compiler emits the instructions instead of folding them; the results land at
 * fixed addresses where the host reads them. Most results are exact under any
 * rounding; the last few are where the console truncates. */

volatile float in[8] = {3.0f, 0.5f, -2.0f, 16.0f, 1.0f, 7.0f, 2.75f, -6.5f};
volatile int iin[2] = {-5, 1000};
#define out ((volatile float*)0x00180000)
#define iout ((volatile int*)0x00180080)
#define vr ((float(*)[4])0x00180100)

/* Four-lane vectors for VU0, quadword aligned. */
float va[4] __attribute__((aligned(16))) = {1.0f, 2.0f, 3.0f, 4.0f};
float vb[4] __attribute__((aligned(16))) = {0.5f, -1.0f, 8.0f, 0.25f};

__attribute__((noinline)) static void vector_ops(void)
{
    __asm__ volatile(
        "lqc2 $vf1, 0(%0)\n"
        "lqc2 $vf2, 0(%1)\n"
        "vadd.xyzw $vf3, $vf1, $vf2\n"
        "vmul.xyzw $vf4, $vf1, $vf2\n"
        "vmula.xyzw $ACC, $vf1, $vf2\n"
        "vmaddx.xyw $vf5, $vf1, $vf2x\n"
        "vmove.z $vf5, $vf0\n"
        "sqc2 $vf3, 0(%2)\n"
        "sqc2 $vf4, 16(%2)\n"
        "sqc2 $vf5, 32(%2)\n"
        :
        : "r"(va), "r"(vb), "r"(vr)
        : "memory");
}

int main(void)
{
    float a = in[0], b = in[1], c = in[2], d = in[3];
    out[0] = a + b;        /* 3.5 */
    out[1] = a - d;        /* -13 */
    out[2] = a * c;        /* -6 */
    out[3] = d / c;        /* -8 */
    /* No sqrtf: the guest assembler puts sqrt.s's operand in the fs field,
     * while the R5900 reads it from ft. */
    out[4] = d * b * b;     /* 4 */
    out[5] = -a;
    out[6] = __builtin_fabsf(c);
    out[7] = (float)iin[0]; /* -5 */
    out[8] = (float)iin[1] * b; /* 500 */
    out[9] = a * b + d;     /* 17.5 */
    iout[0] = (int)in[6];   /* 2: truncation */
    iout[1] = (int)in[7];   /* -6 */
    iout[2] = a < d;
    iout[3] = c <= c;
    iout[4] = a == b;
    iout[5] = d > a;
    /* Where the console differs from IEEE rounding. */
    out[10] = in[4] / a;    /* 1/3 truncated: 0x3EAAAAAA */
    out[11] = in[5] / a;    /* 7/3 truncated: 0x40155555 */
    vector_ops();
    return 0;
}
