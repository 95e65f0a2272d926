/* A program in the generator's shape that disagrees on purpose: func_3 adds
 * one more on the guest, so the harness must find the globals agreeing at
 * func_3's entry and differing at the next call's. */
#include "random_c.h"

static int32_t g_1 = 5;
static uint8_t g_2[3] = {1, 2, 3};

static int32_t func_2(int32_t a);
static void func_3(void);

static int32_t func_2(int32_t a)
{
    g_1 = safe_mul_func_int32_t_s_s(g_1, a);
    return g_1;
}

static void func_3(void)
{
    g_2[1] += 7;
#ifdef __mips__
    g_2[2]++;
#endif
}

static int32_t func_4(void)
{
    return g_2[0];
}

static int32_t func_1(void)
{
    func_2(3);
    func_3();
    func_4();
    return func_2(2);
}

int main (int argc, char* argv[])
{
    int i;
    int print_hash_value = 0;
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_1, "g_1", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
