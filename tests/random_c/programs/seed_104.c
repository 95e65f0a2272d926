/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 104 -o g104.c
 * Seed:      104
 */

#include "random_c.h"


/* Runs a fixed chain of integer, pointer and struct operations on static globals, then folds the
   globals' final values into one CRC-32. main builds the CRC table, calls func_1 once and hashes
   the results; func_1 feeds func_8's result to func_2, so func_8 comes first. The functions
   communicate mostly through globals, often by alias: g_359, g_57 and g_1043 start out leading to
   g_48. The nested calls in func_8 aim g_371 at g_345[3] before it is first dereferenced. The
   safe_* helpers guard shifts, divisions and overflow. The reads/writes lists show what some path
   could touch, not what one run touches. */
static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Two bits wide and unsigned, so it holds 0 to 3, and a larger value stored here keeps just its
      low two bits. Being volatile, reads and writes of it may not be merged or dropped. */
   volatile unsigned f0 : 2;
};

/* --- GLOBAL VARIABLES --- */
static uint16_t g_13 = 7UL;
/* func_8 ORs g_13 into this through l_45 (0 | 7 = 7) and later reuses it as a loop counter, which
   leaves it at 1 in main's run. */
static int64_t g_46 = 0L;
/* Searching for this name misses most of its writes. It is the target of g_359, g_1043 and the
   initial g_57 entries, and of several local pointers such as l_778 and l_804 in func_2. Before
   changing one of those pointers, check who relies on the value arriving here. */
static int32_t g_48 = 0L;
/* Element [0][6][2], 0x1A76A447D0519924, matters most: func_26 returns it whole, func_35 returns
   its low byte, and g_500 points at it. The code shows no store into the array, but being volatile
   it must still be read each time it is named. */
static volatile int64_t g_50[8][8][4] = {{{0xD8D58945CB296AD9LL,0L,0xD8D58945CB296AD9LL,0x1A76A447D0519924LL},{7L,0L,0x48C0C84A4E7FB108LL,(-1L)},{0L,0x603F559CDE89C674LL,0x603F559CDE89C674LL,0L},{0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL,0x1A76A447D0519924LL},{0L,7L,0x48C0C84A4E7FB108LL,7L},{7L,0x603F559CDE89C674LL,0xD8D58945CB296AD9LL,7L},{0xD8D58945CB296AD9LL,7L,0x1A76A447D0519924LL,0x1A76A447D0519924LL},{(-1L),(-1L),0x48C0C84A4E7FB108LL,0L}},{{(-1L),0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L)},{0xD8D58945CB296AD9LL,0L,0xD8D58945CB296AD9LL,0x1A76A447D0519924LL},{7L,0L,0x48C0C84A4E7FB108LL,(-1L)},{0L,0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL},{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L},{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL},{0x1A76A447D0519924LL,0x48C0C84A4E7FB108LL,1L,0x1A76A447D0519924LL},{1L,0x1A76A447D0519924LL,0L,0L}},{{0xD8D58945CB296AD9LL,0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL},{0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L,0xD8D58945CB296AD9LL},{1L,0x603F559CDE89C674LL,1L,0L},{0x1A76A447D0519924LL,0x603F559CDE89C674LL,(-1L),0xD8D58945CB296AD9LL},{0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL},{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L},{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL},{0x1A76A447D0519924LL,0x48C0C84A4E7FB108LL,1L,0x1A76A447D0519924LL}},{{1L,0x1A76A447D0519924LL,0L,0L},{0xD8D58945CB296AD9LL,0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL},{0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L,0xD8D58945CB296AD9LL},{1L,0x603F559CDE89C674LL,1L,0L},{0x1A76A447D0519924LL,0x603F559CDE89C674LL,(-1L),0xD8D58945CB296AD9LL},{0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL},{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L},{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL}},{{0x1A76A447D0519924LL,0x48C0C84A4E7FB108LL,1L,0x1A76A447D0519924LL},{1L,0x1A76A447D0519924LL,0L,0L},{0xD8D58945CB296AD9LL,0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL},{0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L,0xD8D58945CB296AD9LL},{1L,0x603F559CDE89C674LL,1L,0L},{0x1A76A447D0519924LL,0x603F559CDE89C674LL,(-1L),0xD8D58945CB296AD9LL},{0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL},{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L}},{{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL},{0x1A76A447D0519924LL,0x48C0C84A4E7FB108LL,1L,0x1A76A447D0519924LL},{1L,0x1A76A447D0519924LL,0L,0L},{0xD8D58945CB296AD9LL,0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL},{0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L,0xD8D58945CB296AD9LL},{1L,0x603F559CDE89C674LL,1L,0L},{0x1A76A447D0519924LL,0x603F559CDE89C674LL,(-1L),0xD8D58945CB296AD9LL},{0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL}},{{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L},{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL},{0x1A76A447D0519924LL,0x48C0C84A4E7FB108LL,1L,0x1A76A447D0519924LL},{1L,0x1A76A447D0519924LL,0L,0L},{0xD8D58945CB296AD9LL,0xD8D58945CB296AD9LL,(-1L),0x603F559CDE89C674LL},{0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L,0xD8D58945CB296AD9LL},{1L,0x603F559CDE89C674LL,1L,0L},{0x1A76A447D0519924LL,0x603F559CDE89C674LL,(-1L),0xD8D58945CB296AD9LL}},{{0x603F559CDE89C674LL,0x48C0C84A4E7FB108LL,0x48C0C84A4E7FB108LL,0x603F559CDE89C674LL},{1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL,0L},{0x603F559CDE89C674LL,0x1A76A447D0519924LL,(-1L),0x1A76A447D0519924LL},{0x1A76A447D0519924LL,(-1L),7L,0L},{7L,0L,0L,0L},{1L,1L,0xD8D58945CB296AD9LL,0x48C0C84A4E7FB108LL},{1L,(-1L),0L,1L},{7L,0x48C0C84A4E7FB108LL,7L,0L}}};
static volatile int32_t g_51 = (-6L);/* VOLATILE GLOBAL g_51 */
/* Starts at 0xBB (187). func_35 lowers it to 186, then func_21 reuses it as a loop counter and
   leaves it at 4, which is the divisor func_8 sees afterwards. */
static uint8_t g_52 = 0xBBL;
/* A table of pointers that is itself reached by pointer: g_56, g_805 and g_879 address slot 3,
   g_59 slot 0 and g_348 slot 2. A store through one of those replaces a table entry, not the
   integer behind it; that takes a second dereference, as in (**g_59). */
static int32_t *g_57[4] = {&g_48,&g_48,&g_48,&g_48};
/* The volatile qualifier belongs to this pointer variable, not to the int32_t * it points at. Each
   use rereads g_56, while the g_57 slot behind it is an ordinary object. The other globals
   declared "** volatile" follow the same pattern. */
static int32_t ** volatile g_56 = &g_57[3];/* VOLATILE GLOBAL g_56 */
static int32_t ** volatile g_59 = &g_57[0];/* VOLATILE GLOBAL g_59 */
static int8_t g_96 = (-3L);
static int16_t g_113 = 0xFE07L;
static struct S0 g_141 = {1};/* VOLATILE GLOBAL g_141 */
static volatile int16_t g_168 = 0xB2BDL;/* VOLATILE GLOBAL g_168 */
static volatile uint64_t g_174 = 0x562C2750C409C2E3LL;/* VOLATILE GLOBAL g_174 */
/* Nine elements, indexed in func_2 by loop counters that stay between 1 and 8. Raising the upper
   limit of either loop there would run past the end. */
static int8_t g_194[9] = {(-3L),0x70L,0x70L,(-3L),0x70L,0x70L,(-3L),0x70L,0x70L};
static uint8_t g_206 = 0x5BL;
static uint8_t g_227 = 0x05L;
static uint16_t g_270 = 4UL;
static volatile struct S0 g_330[2][3][7] = {{{{1},{0},{1},{0},{1},{1},{0}},{{1},{0},{1},{1},{0},{1},{0}},{{1},{0},{1},{0},{0},{1},{0}}},{{{1},{0},{1},{0},{1},{1},{0}},{{1},{0},{1},{1},{0},{1},{0}},{{1},{0},{1},{0},{0},{1},{0}}}};
static struct S0 g_333[2][8][10] = {{{{1},{0},{1},{1},{0},{0},{1},{1},{1},{1}},{{0},{0},{0},{0},{1},{0},{1},{0},{0},{1}},{{1},{0},{1},{1},{1},{0},{1},{0},{0},{1}},{{0},{0},{1},{1},{1},{1},{1},{0},{1},{1}},{{0},{1},{1},{1},{0},{1},{1},{1},{0},{1}},{{1},{0},{1},{1},{1},{0},{1},{1},{1},{1}},{{0},{0},{0},{1},{0},{1},{1},{1},{0},{1}},{{0},{0},{1},{1},{1},{1},{1},{1},{0},{0}}},{{{1},{0},{0},{0},{1},{1},{1},{0},{1},{1}},{{0},{1},{1},{1},{0},{0},{1},{1},{1},{1}},{{1},{0},{1},{0},{1},{1},{1},{1},{0},{0}},{{0},{0},{0},{1},{1},{0},{1},{1},{1},{1}},{{1},{0},{0},{1},{1},{1},{1},{1},{1},{1}},{{1},{1},{0},{0},{0},{1},{0},{1},{1},{1}},{{0},{1},{0},{1},{1},{0},{1},{1},{1},{1}},{{1},{0},{1},{1},{0},{0},{0},{1},{0},{0}}}};
/* Starts at g_333[1][5][9]. func_60 redirects it to g_141 by writing through g_349, so after such
   a call the same expression (*g_332) names a different struct. */
static struct S0 *g_332 = &g_333[1][5][9];
/* Element 3 is the one g_371 is aimed at by func_15. It is still 0 when func_8 uses it as a
   divisor; csmith's safe_div returns the dividend in that case instead of dividing. */
static uint32_t g_345[9] = {0UL,0UL,0UL,0UL,0UL,0UL,0UL,0UL,0UL};
static int32_t ** const  volatile g_347 = (void*)0;/* VOLATILE GLOBAL g_347 */
static int32_t ** volatile g_348 = &g_57[2];/* VOLATILE GLOBAL g_348 */
static struct S0 ** volatile g_349 = &g_332;/* VOLATILE GLOBAL g_349 */
/* Works as scratch space: func_8 XORs a remainder into it, and several paths in func_2 use it as a
   counter or as the target of l_927 and l_989. Since it is hashed at the end, even a throwaway
   store changes the checksum. */
static uint64_t g_355 = 0UL;
/* Leads to g_48 at start-up, so (*g_359) is the usual spelling for updating g_48. g_358 and g_946
   both hold the address of this pointer and can redirect it, as func_2 does with (*g_946) =
   l_796[0]. */
static int32_t *g_359 = &g_48;
static int32_t ** volatile g_358 = &g_359;/* VOLATILE GLOBAL g_358 */
/* Null until func_15 assigns &g_345[3]. func_8 makes that call in its first statement, before its
   own uses of (*g_371), and func_2 runs after func_8. Calling func_2 on its own, or moving a use
   ahead of that first statement, would dereference null on the paths that read it. */
static uint32_t *g_371 = (void*)0;
static volatile uint64_t *g_457 = (void*)0;
/* This is 2^64 - 10, so it behaves as a huge number in unsigned comparisons. An int compared with
   it is converted to uint64_t first, which turns a negative int into a large value rather than a
   small one. */
static uint64_t g_459 = 18446744073709551606UL;
static uint64_t *g_458 = &g_459;
/* Aliases the same element that func_26 returns. The pointed-to type is volatile here and the
   pointer is not, the reverse of g_56; g_499 then adds a level whose target pointer is volatile. */
static volatile int64_t *g_500 = &g_50[0][6][2];
static volatile int64_t * volatile *g_499 = &g_500;
static struct S0 * volatile g_595[2][8][5] = {{{&g_333[1][5][9],&g_141,&g_141,&g_333[1][5][9],(void*)0},{&g_141,&g_141,&g_333[0][0][1],&g_141,&g_333[1][5][9]},{&g_141,&g_333[1][5][8],&g_141,&g_141,&g_141},{&g_141,&g_333[0][4][5],&g_141,&g_333[1][5][9],&g_141},{&g_333[1][5][9],&g_141,(void*)0,&g_141,(void*)0},{&g_333[1][5][9],&g_141,&g_333[0][1][0],&g_333[0][0][1],&g_141},{&g_141,(void*)0,(void*)0,(void*)0,&g_141},{&g_333[1][4][9],(void*)0,&g_141,&g_141,&g_333[0][0][1]}},{{&g_333[1][5][9],(void*)0,&g_141,&g_333[1][5][9],&g_141},{&g_333[1][5][9],&g_141,&g_333[0][0][1],(void*)0,&g_333[0][0][1]},{&g_333[1][5][9],&g_333[1][5][9],&g_141,&g_141,&g_141},{&g_333[0][0][1],&g_333[1][5][9],&g_333[1][5][9],&g_333[0][1][0],&g_141},{(void*)0,&g_141,&g_141,&g_333[1][5][8],(void*)0},{&g_141,&g_333[1][5][9],&g_333[1][5][9],&g_141,&g_141},{(void*)0,&g_333[1][5][9],&g_141,&g_141,&g_141},{&g_333[1][5][9],&g_141,&g_333[0][7][9],&g_333[1][5][9],&g_333[1][5][9]}}};
static struct S0 * volatile g_596 = &g_333[1][5][9];/* VOLATILE GLOBAL g_596 */
/* One more level above g_349, so (***g_600) reaches the same struct as (*g_332). The g_693, g_694
   chain ends at g_332 as well, which gives two separate routes for redirecting or overwriting it. */
static struct S0 ** volatile *g_600 = &g_349;
static struct S0 ** volatile ** const  volatile g_599 = &g_600;/* VOLATILE GLOBAL g_599 */
/* func_1 passes element [0][3][3] as an int8_t, which cuts 0xAD5B to 0x5B. In func_2, element
   [6][0][1] is written through l_774. */
static int16_t g_625[10][6][4] = {{{0xAD5BL,0x4C53L,(-3L),0xCB4EL},{1L,0xAD5BL,4L,0L},{0L,0xCB4EL,0x4C4DL,0x3428L},{0x7947L,0x5D85L,0x42E5L,0xAD5BL},{0x8D10L,0xE353L,0x8D10L,0L},{0xE353L,0xCB4EL,1L,0xA6EFL}},{{0xA6EFL,1L,0x4C53L,0xCB4EL},{0x69E6L,0x7947L,0x4C53L,0x69E6L},{0xA6EFL,0x3428L,1L,0xAE4AL},{0xE353L,0xF02BL,0x8D10L,1L},{0x8D10L,1L,0x42E5L,4L},{0x7947L,(-9L),0x4C4DL,0xAE4AL}},{{0L,0L,4L,0L},{1L,0x7947L,(-3L),(-3L)},{0xAD5BL,0xAD5BL,0xE353L,0L},{0x8D10L,0x7113L,0x2260L,0xF02BL},{1L,0L,0x7CCBL,0x2260L},{(-3L),0L,0xCB4EL,0xF02BL}},{{0L,0x7113L,2L,0L},{(-9L),4L,1L,0x7113L},{1L,0x69E6L,0L,1L},{0L,0x780EL,2L,(-3L)},{0xDF01L,0x9E5FL,(-5L),0L},{(-3L),0x5D85L,0L,0x5D85L}},{{0x69E6L,1L,0x2260L,(-3L)},{1L,0xF02BL,0L,0x4C4DL},{4L,0x69E6L,0x7947L,0x4C53L},{4L,0x2260L,0L,0L},{1L,0x4C53L,0x2260L,0x780EL},{0x69E6L,0L,0L,4L}},{{(-3L),0xDF01L,(-5L),0xF02BL},{0xDF01L,0x4C53L,2L,(-9L)},{0L,4L,0L,0x4C53L},{1L,1L,1L,1L},{(-9L),0xF02BL,2L,(-5L)},{0L,0x9E5FL,0xCB4EL,0x5D85L}},{{(-3L),0L,0x7CCBL,0x5D85L},{1L,0x9E5FL,0x2260L,(-5L)},{0x8D10L,0xF02BL,0xE353L,1L},{4L,1L,0x7113L,0x4C53L},{0x2260L,4L,0L,(-9L)},{0x8D10L,0x4C53L,1L,0xF02BL}},{{0x69E6L,0xDF01L,0x7CCBL,4L},{(-5L),0L,(-5L),0x780EL},{0L,0x4C53L,0L,0L},{0L,0x2260L,1L,0x4C53L},{0x4C4DL,0x69E6L,1L,0x4C4DL},{0L,0xF02BL,0L,(-3L)}},{{0L,1L,(-5L),0x5D85L},{(-5L),0x5D85L,0x7CCBL,0L},{0x69E6L,0x9E5FL,1L,(-3L)},{0x8D10L,0x780EL,0L,1L},{0x2260L,0x69E6L,0x7113L,0x7113L},{4L,4L,0xE353L,0L}},{{0x8D10L,0x7113L,0x2260L,0xF02BL},{1L,0L,0x7CCBL,0x2260L},{(-3L),0L,0xCB4EL,0xF02BL},{0L,0x7113L,2L,0L},{(-9L),4L,1L,0x7113L},{1L,0x69E6L,0L,1L}}};
static volatile struct S0 g_662 = {1};/* VOLATILE GLOBAL g_662 */
static struct S0 g_690[10] = {{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}};
static struct S0 **g_694 = &g_332;
static struct S0 ***g_693 = &g_694;
static struct S0 g_698 = {1};/* VOLATILE GLOBAL g_698 */
/* Const-qualified view of g_698: this chain can read the struct but not modify it. g_695 repeats
   &g_696 in all 28 slots, so whichever element is picked, three dereferences end at the same
   struct. */
static const struct S0 *g_697 = &g_698;
static const struct S0 **g_696 = &g_697;
static const struct S0 ***g_695[4][7] = {{&g_696,&g_696,&g_696,&g_696,&g_696,&g_696,&g_696},{&g_696,&g_696,&g_696,&g_696,&g_696,&g_696,&g_696},{&g_696,&g_696,&g_696,&g_696,&g_696,&g_696,&g_696},{&g_696,&g_696,&g_696,&g_696,&g_696,&g_696,&g_696}};
static volatile int16_t * volatile *g_710 = (void*)0;
static struct S0 g_715 = {0};/* VOLATILE GLOBAL g_715 */
static struct S0 g_732 = {0};/* VOLATILE GLOBAL g_732 */
static uint8_t g_749 = 1UL;
/* func_2 takes its normal result from here, so the 1 held in g_749 becomes its return value unless
   a path changes it first. */
static uint8_t *g_748 = &g_749;
static int32_t ** const  volatile g_805 = &g_57[3];/* VOLATILE GLOBAL g_805 */
static struct S0 g_831[10][6][2] = {{{{0},{0}},{{0},{1}},{{0},{0}},{{0},{0}},{{0},{0}},{{1},{0}}},{{{0},{1}},{{1},{1}},{{0},{0}},{{1},{0}},{{0},{0}},{{0},{0}}},{{{0},{1}},{{0},{0}},{{0},{0}},{{0},{0}},{{1},{0}},{{0},{1}}},{{{1},{1}},{{0},{0}},{{1},{0}},{{0},{0}},{{0},{0}},{{0},{1}}},{{{0},{0}},{{0},{0}},{{0},{0}},{{1},{0}},{{0},{1}},{{1},{1}}},{{{0},{0}},{{1},{0}},{{0},{0}},{{0},{0}},{{0},{1}},{{0},{0}}},{{{0},{0}},{{0},{0}},{{1},{0}},{{0},{1}},{{1},{1}},{{0},{0}}},{{{1},{0}},{{0},{0}},{{0},{0}},{{0},{1}},{{0},{0}},{{0},{0}}},{{{0},{0}},{{1},{0}},{{0},{1}},{{1},{1}},{{0},{0}},{{1},{0}}},{{{0},{0}},{{0},{0}},{{0},{1}},{{0},{0}},{{0},{0}},{{0},{0}}}};
static volatile struct S0 g_834 = {1};/* VOLATILE GLOBAL g_834 */
static int16_t *g_848 = (void*)0;
static struct S0 g_861[8][2] = {{{1},{1}},{{1},{1}},{{1},{1}},{{1},{1}},{{1},{1}},{{1},{1}},{{1},{1}},{{1},{1}}};
static int32_t ** volatile g_879 = &g_57[3];/* VOLATILE GLOBAL g_879 */
static int32_t ** const  volatile g_946 = &g_359;/* VOLATILE GLOBAL g_946 */
/* Read but not assigned in this code. Being -1, it is the largest negative integer, which makes
   "<= g_949" in func_1 a test for a negative left side. */
static int64_t g_949 = (-1L);
static struct S0 g_979 = {0};/* VOLATILE GLOBAL g_979 */
static struct S0 g_992[5] = {{0},{0},{0},{0},{0}};
static volatile struct S0 g_1004[6] = {{0},{0},{0},{0},{0},{0}};
static uint32_t g_1021 = 0x2560B948L;
/* Holds the address of g_48, so the last store in func_1 lands there and decides the value main
   hashes for g_48. */
static int32_t * volatile g_1043 = &g_48;/* VOLATILE GLOBAL g_1043 */
static int64_t g_1044 = (-1L);


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* p_6 and p_7 are overwritten as loop counters before being read, so the caller's values for them
   have no effect. p_5 picks the path: if nonzero, one large update of the globals repeats 7 * 8 =
   56 times and the function returns g_749; if zero, it leaves during the first pass with 255. The
   result is cut to uint8_t. */
static uint8_t  func_2(uint32_t  p_3, int32_t  p_4, uint32_t  p_5, int8_t  p_6, int64_t  p_7);
/* Sets up pointer state that later code relies on, above all g_371, besides computing a value.
   func_1 passes 7, 7, 7 and 179. With those arguments it takes the p_9 branch and returns the
   constant 0x4D798EFA held in l_449; the other branches return (*g_371). */
static uint32_t  func_8(uint32_t  p_9, uint32_t  p_10, uint32_t  p_11, uint8_t  p_12);
/* Returns a copy of (*g_332). What matters to callers is the side effect of pointing g_371 at
   g_345[3]; the parameters feed a local result that is not returned. */
static struct S0  func_15(int32_t  p_16, uint32_t  p_17, uint32_t  p_18, const uint32_t  p_19, uint32_t  p_20);
/* Returns p_24 and does not look at the other three parameters. p_24 is an int8_t, so the uint32_t
   argument 0x48407374 from func_8 arrives as 0x74 and comes back as 116; a negative byte would
   come back sign-extended to a large unsigned number. */
static uint32_t  func_21(int64_t  p_22, uint32_t  p_23, const int8_t  p_24, int8_t  p_25);
/* Ignores both parameters, yet the arguments still have to be evaluated. In func_8 that evaluation
   is what triggers func_30 and func_35, so replacing the call by its constant result would lose
   their side effects. */
static int64_t  func_26(uint64_t  p_27, const uint16_t  p_28);
/* Resets g_57[3] to &g_48 and returns g_13 widened to 64 bits. The parameters are not used in the
   result. */
static int64_t  func_30(int32_t  p_31, uint32_t  p_32, uint32_t  p_33);
/* Decrements g_52 and returns the low byte of g_50[0][6][2]: 0x1A76A447D0519924 narrows to 0x24,
   that is 36. The five parameters do not influence either step. */
static int8_t  func_35(uint64_t  p_36, int8_t  p_37, int32_t  p_38, int64_t  p_39, uint16_t  p_40);
/* Redirects g_332 to g_141 and returns a copy of g_141, whatever the arguments are. It also
   overwrites g_13, because that global serves as its loop counter. Callers that hold on to the
   meaning of (*g_332) must expect it to change across this call. */
static struct S0  func_60(int32_t * p_61, uint8_t  p_62, int32_t * p_63);
/* Returns g_57[0] by way of g_59 and ignores its parameters. Callers still rely on the argument
   expressions, since those contain assignments to globals. */
static int32_t * func_64(int32_t  p_65, uint16_t  p_66, const int64_t * p_67, int32_t * const  p_68);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_13 g_46 g_52 g_50 g_56 g_59 g_206 g_48 g_51 g_194 g_345 g_57 g_332 g_333 g_270 g_359 g_355 g_330.f0 g_113 g_457 g_371 g_141.f0 g_458 g_459 g_358 g_499 g_168 g_690 g_695 g_710 g_348 g_349 g_141 g_227 g_732 g_625 g_748 g_805 g_749 g_834 g_694 g_879 g_500 g_96 g_946 g_949 g_831 g_600 g_992 g_1004 g_1043 g_1044
 * writes: g_46 g_52 g_57 g_371 g_227 g_333 g_13 g_48 g_355 g_113 g_458 g_345 g_206 g_459 g_693 g_332 g_715 g_270 g_625 g_359 g_749 g_141 g_831 g_861 g_96 g_194
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    /* 0xD21F1EB3 becomes a negative int32_t, and this fixes the outcome of the next statement.
       ORing func_2's result with a negative number stays negative, so it is at most -1, the
       comparison with g_949 (-1) gives 1, and g_48 ends at 1 whatever func_2 returned. Passed to
       func_8 as a uint8_t, the same variable arrives as 0xB3 (179). */
    int32_t l_14 = 0xD21F1EB3L;
    (*g_1043) = ((func_2(func_8(g_13, g_13, g_13, l_14), l_14, l_14, g_625[0][3][3], (((void*)0 != g_748) >= l_14)) | l_14) <= g_949);
    /* g_1044 is -1, so the conversion to uint32_t gives 0xFFFFFFFF. main discards the value;
       func_1 matters for its effect on the globals. */
    return g_1044;
}


/* ------------------------------------------ */
/* 
 * reads : g_13 g_359 g_48 g_270 g_805 g_748 g_749 g_732.f0 g_59 g_834 g_694 g_332 g_349 g_141 g_333 g_348 g_113 g_879 g_358 g_371 g_345 g_227 g_500 g_50 g_96 g_946 g_949 g_206 g_46 g_330.f0 g_831 g_600 g_992 g_1004 g_194 g_459
 * writes: g_13 g_270 g_113 g_625 g_48 g_355 g_359 g_206 g_57 g_749 g_141 g_333 g_831 g_332 g_861 g_96 g_46 g_345 g_194
 */
static uint8_t  func_2(uint32_t  p_3, int32_t  p_4, uint32_t  p_5, int8_t  p_6, int64_t  p_7)
{ /* block id: 301 */
    /* As an int16_t this is 0xD967 - 0x10000 = -9881. It is the divisor of the remainder stored
       through l_773 and l_774, where 1 % -9881 is 1: C's remainder takes the sign of the dividend. */
    int16_t l_753 = 0xD967L;
    /* Another name for g_48 at first. If p_5 is nonzero it is not reassigned, so reads of (*l_778)
       and (*g_359) refer to the same integer on that path. */
    int32_t *l_778 = &g_48;
    int32_t l_829 = 0xA206D675L;
    int32_t l_870 = (-1L);
    int32_t l_872[5][2][8] = {{{0xC7739F0EL,0x23671611L,0x0F3165C7L,0x0F3165C7L,0x23671611L,0xC7739F0EL,0x9510C0CAL,0xEDA9951DL},{0xEDA9951DL,(-1L),(-3L),2L,(-7L),(-1L),0xC7739F0EL,(-3L)}},{{2L,0xABEA3D56L,(-3L),0x9510C0CAL,(-3L),0xABEA3D56L,2L,(-5L)},{0L,(-3L),(-1L),0x9C358940L,0x0F3165C7L,(-5L),(-1L),(-1L)}},{{0x9510C0CAL,0xC7739F0EL,0x23671611L,0x0F3165C7L,0x0F3165C7L,0x23671611L,0xC7739F0EL,0x9510C0CAL},{0L,0x9510C0CAL,0xABEA3D56L,(-1L),(-3L),0xC7739F0EL,(-1L),0xFF672940L}},{{2L,(-7L),(-1L),0xC7739F0EL,(-1L),0xC7739F0EL,(-1L),(-7L)},{(-5L),0x9510C0CAL,0xFF672940L,0xEDA9951DL,0L,0x23671611L,(-3L),(-1L)}},{{(-7L),0xC7739F0EL,0x0F3165C7L,(-3L),(-5L),(-5L),(-3L),0x0F3165C7L},{(-3L),(-3L),0xFF672940L,0x23671611L,0x9C358940L,0xABEA3D56L,(-1L),2L}}};
    uint32_t l_874 = 9UL;
    uint32_t *l_906[9] = {&g_345[3],&l_874,&g_345[3],&l_874,&g_345[3],&l_874,&g_345[3],&l_874,&g_345[3]};
    uint8_t *l_943 = &g_749;
    int16_t *** const l_1002 = (void*)0;
    int i, j, k;
    /* Seven passes, 8 down to 2. The counter is the parameter itself, and because it stays nonzero
       throughout the loop, tests such as "if (p_6)" inside it are true. */
    for (p_6 = 8; (p_6 >= 2); p_6 -= 1)
    { /* block id: 304 */
        int64_t l_762 = 0L;
        uint16_t * const l_776 = &g_13;
        int32_t *l_796[5];
        int32_t *l_804 = &g_48;
        struct S0 *l_830 = &g_831[7][4][0];
        int16_t **l_986 = &g_848;
        int64_t l_1037 = 0x801758F14C84A8E8LL;
        int i;
        /* Makes the five slots aliases of g_48, so choosing a different index of l_796 does not
           change which integer is reached. */
        for (i = 0; i < 5; i++)
            l_796[i] = &g_48;
        /* Eight passes, 8 down to 1, for each value of p_6, which gives 56 in all. The arrays
           declared inside are initialised again each time, so changes to l_754 or l_1006 do not
           carry over to the next pass, while changes to globals do. */
        for (p_7 = 8; (p_7 >= 1); p_7 -= 1)
        { /* block id: 307 */
            int32_t l_754[8] = {(-6L),(-6L),(-6L),(-6L),(-6L),(-6L),(-6L),(-6L)};
            uint16_t l_770 = 0x7333L;
            const int8_t * const l_775[5] = {&g_96,&g_96,&g_96,&g_96,&g_96};
            uint64_t **l_821 = &g_458;
            int16_t *l_846[2][5][5] = {{{&g_625[9][5][2],&g_625[9][5][2],&g_625[2][0][2],&g_625[4][4][0],&g_625[7][2][2]},{&g_625[6][4][2],&l_753,&l_753,&g_625[6][4][2],&g_625[9][5][2]},{&g_625[6][4][2],&g_625[4][4][0],&g_113,&g_113,&g_625[4][4][0]},{&g_625[9][5][2],&l_753,&g_113,&g_625[2][0][2],&g_625[2][0][2]},{&l_753,&g_625[9][5][2],&l_753,&g_113,&g_625[2][0][2]}},{{&g_625[4][4][0],&g_625[6][4][2],&g_625[2][0][2],&g_625[6][4][2],&g_625[4][4][0]},{&l_753,&g_625[6][4][2],&g_625[9][5][2],&g_625[4][4][0],&g_625[9][5][2]},{&g_625[9][5][2],&g_625[9][5][2],&g_625[2][0][2],&g_625[4][4][0],&g_625[7][2][2]},{&g_625[6][4][2],&l_753,&l_753,&g_625[6][4][2],&g_625[9][5][2]},{&g_625[6][4][2],&g_625[4][4][0],&g_113,&g_113,&g_625[4][4][0]}}};
            int32_t l_1006[9][6] = {{(-1L),1L,0x822F22DEL,(-2L),0L,0x8CF42841L},{(-2L),0xDC941F67L,(-1L),0x8CF42841L,0xFC01BB45L,0x6EBCE2B3L},{(-2L),(-7L),(-2L),(-2L),(-7L),(-2L)},{(-1L),0L,0xD95DE759L,(-2L),0x00511103L,(-3L)},{(-2L),(-2L),8L,0x8CF42841L,0xDC941F67L,0x822F22DEL},{(-2L),2L,0x8CF42841L,(-2L),2L,(-1L)},{(-1L),0x00511103L,0x6EBCE2B3L,(-2L),1L,(-2L)},{(-2L),0xFC01BB45L,(-2L),0x8CF42841L,(-2L),0xD95DE759L},{(-2L),4L,(-3L),(-2L),4L,0xD121F132L}};
            int32_t l_1022[8] = {(-1L),0x839DD584L,(-1L),0x839DD584L,(-1L),0x839DD584L,(-1L),0x839DD584L};
            int8_t l_1028 = 0x6FL;
            int i, j, k;
            /* ORing with 1 makes the operand odd, so its low 16 bits cannot be zero, and shifting
               an odd number left by 7 keeps bit 7 set. Whether the helper shifts or returns its
               operand unchanged, the condition is true. For p_5 = 0xD21F1EB3 the operand is
               0x1EB3. */
            if ((safe_lshift_func_int16_t_s_u((1L | p_5), 7)))
            { /* block id: 308 */
                uint32_t l_752 = 0x6FFB3DA0L;
                /* Alias of g_13, so ++(*l_757) in the large expression advances the global by one
                   per pass. func_8 leaves g_13 at 65517; after 56 passes the 16-bit counter has
                   wrapped: 65517 + 56 - 65536 = 37. */
                uint16_t *l_757 = &g_13;
                struct S0 ****l_767[2][4][4];
                /* Too large for a uint16_t. The expression compares g_13 with this constant XORed
                   with 0 or 1, so the two sides cannot be equal and "!=" gives 1 in each pass. */
                const uint32_t l_771 = 0xD38108FAL;
                int16_t *l_772 = (void*)0;
                /* The chained assignment stores the remainder in g_113 first and then hands the
                   same value to g_625[6][0][1] through l_774. With a dividend of 1 and l_753 as
                   divisor, both become 1. */
                int16_t *l_773 = &g_113;
                int16_t *l_774 = &g_625[6][0][1];
                /* The 64-bit constant is cut to uint32_t, leaving 0xFFFFFFFF. As the last operand
                   of the comma chain it is the value XORed into (*g_359), so each pass inverts all
                   bits of g_48: 1 becomes -2, then 1 again. The rest of the chain matters for its
                   assignments to g_13, g_113, g_625, g_270 and l_754. */
                const uint32_t l_777 = 18446744073709551615UL;
                int i, j, k;
                /* The entries need a value before the expression below compares l_767[1][1][3]
                   with null. They are compared, not dereferenced. */
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                    {
                        for (k = 0; k < 4; k++)
                            l_767[i][j][k] = &g_693;
                    }
                }
                (*g_359) ^= ((((((((l_754[5] ^= (l_752 & (l_753 ^ p_5))) , ((((7L && (((*l_774) = ((*l_773) = (l_752 , (safe_mod_func_int32_t_s_s(((++(*l_757)) != ((((safe_lshift_func_uint16_t_u_s((g_270 = l_762), (+((!((((safe_div_func_uint8_t_u_u(((((void*)0 == l_767[1][1][3]) >= (safe_sub_func_uint32_t_u_u(0x524F459EL, p_3))) != 0L), p_4)) < (-8L)) , l_770) , l_754[2])) , 0xC6L)))) != l_752) & p_3) ^ l_771)), l_753))))) != 0x8913L)) , l_775[4]) != (void*)0) , l_776)) != (void*)0) == p_5) , (void*)0) == (void*)0) >= l_762) , l_777);
                /* Ends the pass for nonzero p_5, skipping the remainder of the p_7 loop body.
                   Since p_5 keeps its value, this happens in all 56 passes. The number of
                   inversions of g_48 is therefore even, and it leaves the loops with the value it
                   entered with. */
                if (p_5)
                    continue;
                /* Reached when p_5 is zero. g_355 is set to 2 and g_270 to 0 before the return
                   inside the inner loop ends the function, so the two counters keep those values
                   for the final hash. */
                for (g_355 = 2; (g_355 <= 8); g_355 += 1)
                { /* block id: 318 */
                    int32_t **l_779 = &g_359;
                    /* Both loop counters are globals. In the first pass g_270 + 3 selects
                       l_754[3], which is -6 and is ORed into (*g_359) before returning. */
                    for (g_270 = 0; (g_270 <= 1); g_270 += 1)
                    { /* block id: 321 */
                        int i;
                        (*g_359) |= l_754[(g_270 + 3)];
                        /* The uint8_t return type keeps the low byte of 0xFFFFFFFF, so the caller
                           receives 255. */
                        return l_777;
                    }
                    (*l_779) = l_778;
                }
                return p_7;
            }
            else
            { /* block id: 328 */
                int64_t *l_782[4][9][7] = {{{&l_762,(void*)0,&l_762,&g_46,&g_46,&g_46,&l_762},{&l_762,&l_762,&g_46,&g_46,&g_46,&g_46,&g_46},{&g_46,&l_762,&l_762,&g_46,&g_46,(void*)0,&g_46},{(void*)0,&l_762,&l_762,(void*)0,&g_46,&l_762,(void*)0},{&g_46,(void*)0,(void*)0,&l_762,&g_46,&l_762,&l_762},{&g_46,&l_762,&l_762,&g_46,&l_762,&g_46,(void*)0},{&g_46,&g_46,&g_46,&l_762,&l_762,&g_46,&g_46},{&g_46,&g_46,(void*)0,&g_46,&g_46,(void*)0,&g_46},{&g_46,&g_46,&l_762,(void*)0,&l_762,(void*)0,&l_762}},{{&g_46,&l_762,&g_46,&g_46,&g_46,&g_46,&l_762},{&g_46,(void*)0,&g_46,(void*)0,&g_46,&l_762,&g_46},{&l_762,&l_762,&g_46,&g_46,&g_46,&l_762,&l_762},{&l_762,&l_762,(void*)0,&l_762,&l_762,&l_762,&l_762},{&g_46,&l_762,&g_46,&g_46,(void*)0,&g_46,&g_46},{&g_46,(void*)0,&l_762,&l_762,&l_762,(void*)0,&g_46},{&g_46,&g_46,&l_762,(void*)0,&l_762,(void*)0,&g_46},{&l_762,(void*)0,&l_762,&g_46,&g_46,&g_46,&l_762},{&l_762,&l_762,&l_762,&g_46,&l_762,&g_46,&l_762}},{{&g_46,(void*)0,&l_762,&g_46,&g_46,&l_762,&g_46},{&g_46,&l_762,&g_46,(void*)0,&l_762,&l_762,&g_46},{&g_46,&l_762,(void*)0,(void*)0,&g_46,(void*)0,&l_762},{&g_46,&l_762,&g_46,&g_46,&l_762,&g_46,&g_46},{&g_46,&g_46,&g_46,(void*)0,&l_762,&g_46,&g_46},{&g_46,&g_46,&g_46,&g_46,(void*)0,(void*)0,&l_762},{&g_46,&g_46,&l_762,(void*)0,&l_762,(void*)0,&l_762},{(void*)0,&l_762,(void*)0,&g_46,&g_46,&g_46,&g_46},{&g_46,&l_762,&g_46,(void*)0,&g_46,(void*)0,&g_46}},{{&l_762,&l_762,&l_762,&g_46,&g_46,&l_762,&g_46},{&l_762,(void*)0,(void*)0,(void*)0,&l_762,(void*)0,&l_762},{&l_762,&l_762,&l_762,&g_46,&g_46,&g_46,&l_762},{&g_46,(void*)0,&l_762,(void*)0,&l_762,(void*)0,&g_46},{&l_762,&g_46,&g_46,(void*)0,&l_762,(void*)0,&l_762},{&l_762,(void*)0,&l_762,&g_46,&g_46,&g_46,&l_762},{&l_762,&l_762,&g_46,&g_46,&g_46,&g_46,&g_46},{&g_46,&l_762,&l_762,&g_46,&g_46,(void*)0,&g_46},{(void*)0,&l_762,&l_762,(void*)0,&g_46,&l_762,(void*)0}}};
                int64_t **l_783 = &l_782[1][8][2];
                int64_t l_784 = 0x51852A61499216D4LL;
                int16_t *l_785 = &g_113;
                /* Gives the address of the local pointer l_778, so assigning through it redirects
                   l_778 and leaves the integer it pointed at untouched. The new target, l_796[0],
                   is again g_48. */
                int32_t **l_797 = &l_778;
                int i, j, k;
                (*l_797) = l_796[0];
                (*g_359) = ((safe_mul_func_uint8_t_u_u(0UL, 0xC4L)) ^ (safe_rshift_func_int8_t_s_u((((&p_6 == &p_6) , 250UL) == p_6), 5)));
            }
            /* The condition asks for equality with 3, but the counter starts at 0, so the body is
               skipped. What the statement does is reset g_206 to 0. */
            for (g_206 = 0; (g_206 == 3); g_206 = safe_add_func_int8_t_s_s(g_206, 1))
            { /* block id: 339 */
                int32_t **l_809 = (void*)0;
                int32_t ***l_808 = &l_809;
                int32_t ***l_810 = (void*)0;
                int32_t **l_812[6][8] = {{&l_778,(void*)0,(void*)0,&g_57[3],&g_359,&l_778,(void*)0,&l_796[3]},{&g_57[0],&l_804,&l_778,&g_359,&g_359,&l_778,&l_804,&g_57[0]},{&l_778,&g_57[0],&l_804,&l_796[3],(void*)0,&l_804,(void*)0,&l_778},{&l_804,&l_804,&l_796[4],&l_804,&l_796[3],&l_804,&l_796[4],&l_804},{&l_778,&g_57[0],&l_778,&l_804,&l_778,&l_778,(void*)0,&l_796[4]},{&l_804,&l_804,&g_359,(void*)0,&l_778,&l_778,(void*)0,&g_359}};
                int32_t ***l_811 = &l_812[0][6];
                int16_t *l_820 = &l_753;
                int16_t **l_819 = &l_820;
                int16_t *** const l_818 = &l_819;
                uint64_t ***l_822 = &l_821;
                uint64_t **l_824[4][5][3] = {{{&g_458,&g_458,&g_458},{(void*)0,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,(void*)0},{&g_458,&g_458,&g_458}},{{(void*)0,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,(void*)0},{&g_458,&g_458,&g_458},{&g_458,(void*)0,&g_458}},{{&g_458,&g_458,&g_458},{(void*)0,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,&g_458}},{{(void*)0,&g_458,(void*)0},{&g_458,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,&g_458},{&g_458,&g_458,(void*)0}}};
                uint64_t ***l_823 = &l_824[1][1][0];
                int i, j, k;
                /* p_6 is between 2 and 8 in this loop, so the break applies as soon as the body is
                   entered. */
                if (p_6)
                    break;
                (*g_805) = l_804;
                (*g_359) = (safe_rshift_func_uint16_t_u_s(((((*l_811) = ((*l_808) = &g_57[3])) != ((((~(safe_add_func_int32_t_s_s((safe_sub_func_uint8_t_u_u((l_818 == &g_710), (((*l_822) = l_821) == ((*l_823) = &g_458)))), ((((((255UL | (((*g_748) = (*g_748)) & (safe_mul_func_int16_t_s_s((safe_mod_func_uint8_t_u_u((g_732.f0 & (&g_48 != &g_48)), l_829)), p_7)))) , (void*)0) != l_830) == (*l_804)) || 0xA63BL) ^ g_13)))) <= l_754[2]) >= 0x74L) , &l_778)) | 0xD4L), p_4));
                (*g_59) = &l_829;
            }
            /* Seventeen passes with a global as counter, which leaves g_270 at 17 unless something
               in the body leaves early. */
            for (g_270 = 0; (g_270 < 17); g_270++)
            { /* block id: 352 */
                int16_t l_835 = 5L;
                int16_t *l_847 = &g_625[7][2][2];
                int32_t l_853 = 0x9D409D17L;
                (**g_694) = g_834;
                /* An assignment used as a condition: g_359's target receives p_6 & 5, and the
                   branch tests that same result. For p_6 = 8 or 2 the AND is 0 and the else branch
                   is taken; for 7 it is 5, and the values 3 to 6 also give a nonzero result. */
                if (((*g_359) = (p_6 & l_835)))
                { /* block id: 355 */
                    uint8_t l_854 = 0x86L;
                    (*l_830) = (**g_349);
                    /* An address compared with itself is equal, so "!=" yields 0. That zero is
                       stored through l_778 and then XORed into l_854, which stays 0x86. */
                    l_854 ^= ((*l_778) = (&p_5 != &p_5));
                }
                else
                { /* block id: 360 */
                    uint64_t l_857 = 0UL;
                    /* Reuses l_835 as counter from -4 to 8, which is 13 passes, and raises l_857
                       from 0 to 13. The initial 5 is lost, but the next pass of the enclosing loop
                       declares it afresh. */
                    for (l_835 = (-4); (l_835 < 9); l_835++)
                    { /* block id: 363 */
                        int32_t *l_860 = &l_829;
                        ++l_857;
                        /* func_60 uses none of its arguments and returns a copy of g_141, so that
                           is what g_861[1][0] receives. The call also points g_332 at g_141 and
                           changes g_13, both of which outlive this loop. */
                        g_861[1][0] = func_60(&l_829, (*g_748), l_860);
                    }
                }
                (*l_778) &= 9L;
            }
            /* Counts from 0 down to -13, fourteen passes if no break intervenes. l_762 is declared
               per p_6 pass, not per p_7 pass, so its final value is still there when the p_7 loop
               comes round again. */
            for (l_762 = 0; (l_762 >= (-13)); --l_762)
            { /* block id: 372 */
                uint32_t l_866 = 4294967287UL;
                int32_t l_873[6] = {3L,3L,3L,3L,3L,3L};
                struct S0 ****l_886 = &g_693;
                int32_t *l_981 = &l_754[5];
                int16_t ***l_987 = &l_986;
                uint64_t *l_989 = &g_355;
                int16_t l_1031 = 0x7B23L;
                int i;
                /* Forty passes, from -27 to 12, with g_113 left at 13. Each one sets l_778's
                   target to 7 and ORs 7 into l_866; 0xFFFFFFF7 already has those bits, so l_866
                   does not change. When g_359 leads to the same integer, it ends at 7 | 0x31700187
                   = 0x31700187. */
                for (g_113 = (-27); (g_113 <= 12); ++g_113)
                { /* block id: 375 */
                    l_866 |= ((*l_778) = 7L);
                    (*g_359) |= 0x31700187L;
                }
                /* Starts at 17 and continues only while equal to 24, so the body is skipped. The
                   parameter p_5 is nevertheless overwritten with 17, and later tests of it in this
                   function see that value. */
                for (p_5 = 17; (p_5 == 24); p_5 = safe_add_func_uint64_t_u_u(p_5, 2))
                { /* block id: 382 */
                    int16_t l_869[3];
                    int32_t l_871[5][7] = {{0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L},{0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL},{0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L},{0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL,0xBD6E9A8DL},{0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L,2L,0xD90F5B59L}};
                    uint16_t *l_896 = (void*)0;
                    int8_t l_923 = 0xA2L;
                    int i, j;
                    for (i = 0; i < 3; i++)
                        l_869[i] = (-5L);
                    --l_874;
                    for (g_96 = 0; (g_96 <= 5); g_96++)
                    { /* block id: 386 */
                        int16_t l_880 = (-2L);
                        struct S0 **l_881 = (void*)0;
                        uint8_t *l_895 = &g_52;
                        int64_t *l_897 = &g_46;
                        int32_t *l_898 = (void*)0;
                        int32_t **l_899[10][9][2] = {{{&g_57[3],&l_898},{&l_898,(void*)0},{&l_898,&g_57[3]},{(void*)0,&l_804},{&g_57[3],&g_57[3]},{&l_796[0],&l_796[1]},{&g_57[3],&l_796[0]},{(void*)0,&l_898},{&l_898,&l_796[0]}},{{&g_57[3],&l_898},{&l_796[0],&g_57[3]},{(void*)0,(void*)0},{(void*)0,&l_898},{&g_57[3],(void*)0},{&l_796[0],&l_778},{&g_57[3],&g_57[0]},{&g_57[3],&l_804},{&l_796[1],&g_57[3]}},{{&g_57[0],&l_804},{&l_778,(void*)0},{&g_57[0],(void*)0},{&l_796[2],&g_57[3]},{&g_57[2],&g_57[3]},{&l_796[2],(void*)0},{&g_57[0],(void*)0},{&l_778,&l_804},{&g_57[0],&g_57[3]}},{{&l_796[1],&l_804},{&g_57[3],&g_57[0]},{&g_57[3],&l_778},{&l_796[0],(void*)0},{&g_57[3],&l_898},{(void*)0,(void*)0},{(void*)0,&g_57[3]},{&l_796[0],&l_898},{&g_57[3],&l_796[0]}},{{&l_898,&l_898},{(void*)0,&l_796[0]},{&g_57[3],&l_796[1]},{&l_796[0],&g_57[3]},{&g_57[3],&l_804},{(void*)0,&g_57[3]},{&l_898,(void*)0},{&l_898,&l_898},{&g_57[3],(void*)0}},{{&g_57[3],&l_804},{&g_57[1],&l_778},{&g_57[0],(void*)0},{&l_796[4],(void*)0},{(void*)0,&l_898},{&l_796[2],&l_796[0]},{&g_359,&g_57[3]},{&l_898,&l_898},{&g_57[0],&l_778}},{{&l_796[4],&l_804},{(void*)0,&l_778},{&l_796[1],&g_57[3]},{&g_57[3],&g_57[0]},{&l_796[0],&l_898},{&l_796[0],&g_57[3]},{&l_898,&l_898},{(void*)0,&l_804},{(void*)0,&g_57[3]}},{{&l_796[0],&l_898},{&l_796[0],&l_796[0]},{&l_898,&l_796[0]},{&l_898,&l_796[0]},{&l_796[0],&l_898},{&l_796[0],&g_57[3]},{(void*)0,&l_804},{(void*)0,&l_898},{&l_898,&g_57[3]}},{{&l_796[0],&l_898},{&l_796[0],&g_57[0]},{&g_57[3],&g_57[3]},{&l_796[1],&l_778},{(void*)0,&l_804},{&l_796[4],&l_778},{&g_57[0],&l_898},{&l_898,&g_57[3]},{&g_359,&l_796[0]}},{{&l_778,&l_778},{(void*)0,(void*)0},{&g_57[3],&g_57[1]},{&g_57[3],&g_57[3]},{&l_804,&g_359},{(void*)0,(void*)0},{(void*)0,(void*)0},{&g_57[1],&l_898},{&l_796[0],&g_57[0]}}};
                        int i, j, k;
                        (*g_879) = &l_873[5];
                        (*g_358) = l_898;
                        /* Returns from func_2, not just from the loop, so g_96 is left at the 0
                           this loop started it with. */
                        return (*g_748);
                    }
                    if ((safe_mod_func_uint16_t_u_u((safe_div_func_int64_t_s_s((((safe_sub_func_uint8_t_u_u(((void*)0 != &l_830), 0xECL)) <= (l_906[6] != &l_874)) < p_3), (safe_rshift_func_int16_t_s_s((+(safe_div_func_uint8_t_u_u(0UL, ((safe_div_func_uint64_t_u_u(((0x65L & 1UL) , p_3), l_754[5])) , 1L)))), 7)))), 0xD796L)))
                    { /* block id: 394 */
                        int64_t *l_921 = (void*)0;
                        int64_t *l_922 = &g_46;
                        int32_t l_924 = 0xAE0195E1L;
                        int8_t *l_925 = &g_96;
                        uint8_t l_926 = 0x65L;
                        uint64_t *l_927 = &g_355;
                        /* One statement with several stores to globals: g_13, g_46, g_96 and g_355
                           are assigned through l_776, l_922, l_925 and l_927. g_46 becomes 0,
                           because the addresses compared differ and 0 == -1 is false. The comma
                           operator then discards most intermediate values, and l_873[5] is ANDed
                           with the final 0 or 1. */
                        l_873[5] &= ((((*l_776) = (((*g_748) != (*g_748)) < (l_866 != p_6))) & 0xBDD1L) , ((safe_add_func_int64_t_s_s(0L, (p_4 ^ (((*l_927) = (safe_sub_func_uint64_t_u_u((safe_mul_func_int8_t_s_s(((*l_925) = ((9UL ^ ((((*l_922) = ((+(&p_6 == &g_194[6])) == (-1L))) && l_923) , (*g_371))) == l_924)), 0xFCL)), l_926))) || p_4)))) || l_754[5]));
                        (*l_778) = (+((*l_927) = (g_227 || (p_4 != ((((safe_add_func_int8_t_s_s((safe_rshift_func_int16_t_s_u((safe_div_func_uint64_t_u_u((safe_add_func_int16_t_s_s((((*l_778) & (g_625[7][2][2] = (safe_rshift_func_int16_t_s_u((l_923 >= ((safe_mod_func_int64_t_s_s(((*g_500) && l_866), ((safe_div_func_int32_t_s_s(((void*)0 == l_943), (((*g_748)++) , (*g_359)))) , p_4))) < 7L)), 6)))) || (*g_748)), g_96)), l_754[5])), l_873[5])), p_4)) & 8UL) , (void*)0) == (void*)0)))));
                        return p_7;
                    }
                    else
                    { /* block id: 405 */
                        if (p_6)
                            break;
                        (*g_946) = l_796[0];
                        (***g_600) = (((safe_lshift_func_uint16_t_u_u(l_873[5], 13)) || (l_754[1] < (((*l_804) = g_949) <= ((safe_mod_func_uint32_t_u_u((((*l_943)--) <= (safe_unary_minus_func_uint8_t_u((safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(p_4, (((safe_add_func_uint16_t_u_u(l_770, g_206)) < ((safe_lshift_func_int8_t_s_u(p_6, 5)) | (l_754[7] & ((safe_lshift_func_uint8_t_u_u(0UL, 2)) | (*g_371))))) | l_873[5]))), g_46))))), p_3)) | g_330[1][2][6].f0)))) , (*l_830));
                    }
                    /* The counter is g_48 and l_804 points at g_48, so the check inside reads the
                       counter itself. In the first pass it is 1, and the loop breaks with g_48
                       still at 1. */
                    for (g_48 = 1; (g_48 >= 0); g_48 -= 1)
                    { /* block id: 414 */
                        uint8_t *l_980 = &g_227;
                        int i, j, k;
                        l_981 = &l_871[(g_48 + 1)][(g_48 + 1)];
                        if ((*l_804))
                            break;
                        l_871[(g_48 + 1)][(g_48 + 1)] = (*l_981);
                    }
                }
                /* Needs a non-null g_371, since the condition reads and writes (*g_371). That XOR
                   uses 0, the result of comparing an array element's address with null, so the
                   element keeps its value. Two other stores do count: g_13 is incremented through
                   l_776, and g_355 is set to 0 through l_989. */
                if ((safe_sub_func_int64_t_s_s(0xF78454E4F56310CDLL, ((0x0973BF7CL < (((*g_371) ^= ((void*)0 == &g_345[2])) , ((++(*l_776)) > 65533UL))) ^ ((((*l_987) = l_986) == &g_848) < ((~((*l_989) = ((void*)0 == &g_710))) , p_4))))))
                { /* block id: 427 */
                    if (p_7)
                        break;
                }
                else
                { /* block id: 429 */
                    int16_t *** const l_1001 = &l_986;
                    struct S0 ****l_1017 = &g_693;
                    uint32_t *l_1020 = &g_1021;
                    int32_t l_1026 = 1L;
                    int32_t l_1027 = 1L;
                    int32_t l_1029 = 0xF2AFA059L;
                    int32_t l_1032 = 0x288A1110L;
                    int32_t l_1034 = 0x559A7105L;
                    int32_t l_1035 = 0xCEB54692L;
                    int32_t l_1036 = 0xBE4F326CL;
                    int32_t l_1038 = 7L;
                    int32_t l_1039 = 0L;
                    /* 5 is not equal to 17, so the body is skipped and g_13 is left at 5. */
                    for (g_13 = 5; (g_13 == 17); g_13 = safe_add_func_int16_t_s_s(g_13, 2))
                    { /* block id: 432 */
                        const int8_t l_1003 = 0x29L;
                        uint8_t *l_1005[7];
                        int i;
                        for (i = 0; i < 7; i++)
                            l_1005[i] = &g_227;
                        l_1006[3][4] &= (1L > (l_754[7] ^= (g_992[3] , ((++(*l_943)) | (safe_mod_func_int64_t_s_s((((((((p_3 & ((((((safe_sub_func_uint32_t_u_u((((0UL > (l_1001 != l_1002)) != 0x02D8L) >= (0x32L ^ (0xE7E145F2L == l_770))), 0x7129EB42L)) , l_1003) & p_7) & p_4) ^ 0x108E341E7C686A9DLL) && 0x4CAE27CBB380B9EELL)) | 0L) || 9L) || p_4) , g_1004[3]) , (*g_371)) , (*l_778)), 0xE0657A444FA7768CLL))))));
                    }
                    /* l_874 belongs to the whole function, so this counter overwrites whatever
                       earlier passes left in it. */
                    for (l_874 = 0; (l_874 <= 8); l_874 += 1)
                    { /* block id: 439 */
                        int32_t l_1019 = 1L;
                        int32_t l_1023 = (-4L);
                        int32_t l_1024 = 9L;
                        int32_t l_1025 = (-1L);
                        int32_t l_1030 = 0x2439C239L;
                        int32_t l_1033[6][10][4] = {{{0x321CBBD8L,1L,9L,0L},{0x0176E78CL,1L,0xA858C3BEL,(-10L)},{0x4B5CED3EL,(-6L),(-1L),5L},{0xBA36D0FFL,1L,0xD3223711L,0x71DE9406L},{0x1AB326EFL,(-1L),1L,(-1L)},{0x92A61B4BL,1L,(-6L),0x5206519EL},{0x5F85BED5L,1L,0L,7L},{0xD1AC7F33L,(-9L),0x5EFB5242L,0x298D824EL},{(-1L),0x5EFB5242L,0xF4CEA00DL,(-10L)},{7L,(-10L),0xF9779B56L,0xF7FED957L}},{{(-9L),7L,0x7DC78392L,0x72997034L},{1L,(-10L),0x6C3D27E4L,(-8L)},{0xFCC82B54L,5L,0xFCC82B54L,(-1L)},{0x440E2ECBL,(-2L),0x5206519EL,0x0B17006DL},{0x406D630AL,(-1L),0x92A61B4BL,(-2L)},{(-1L),(-1L),0x92A61B4BL,0xD762D04DL},{0x406D630AL,0x6C3D27E4L,0x5206519EL,(-5L)},{0x440E2ECBL,0xBA48A9AAL,0xFCC82B54L,0x1AB326EFL},{0xFCC82B54L,0x1AB326EFL,0x6C3D27E4L,(-6L)},{1L,1L,0x7DC78392L,7L}},{{(-9L),5L,0xF9779B56L,0x406D630AL},{7L,0x440E2ECBL,0xF4CEA00DL,(-1L)},{(-1L),(-5L),0x5EFB5242L,0xDD432855L},{0xD1AC7F33L,0xF9779B56L,0L,(-6L)},{0x5F85BED5L,0x0176E78CL,(-6L),0xEA8BB80DL},{0x92A61B4BL,(-1L),1L,4L},{0x1AB326EFL,0x59B9D548L,0xD3223711L,0xFCC82B54L},{0xBA36D0FFL,0x0B17006DL,(-1L),0x2B3A1577L},{0x4B5CED3EL,0L,0xA858C3BEL,1L},{0x0176E78CL,0x90370124L,9L,(-1L)}},{{0x321CBBD8L,7L,(-1L),0xB506D0AAL},{(-1L),4L,0x5F85BED5L,1L},{(-10L),7L,0x0B17006DL,0x6D66ABA1L},{0xF9779B56L,(-10L),(-10L),1L},{(-1L),(-6L),0L,0xBA48A9AAL},{2L,(-6L),4L,0x5EFB5242L},{0xB33AAFDFL,1L,1L,0xB33AAFDFL},{(-1L),0x4B5CED3EL,0x1AB326EFL,(-1L)},{0xF7FED957L,0x298D824EL,(-1L),0xBA36D0FFL},{(-5L),(-5L),5L,0xBA36D0FFL}},{{0x59B9D548L,0x298D824EL,0x90370124L,(-1L)},{2L,0x4B5CED3EL,1L,0xB33AAFDFL},{0xD64BF14CL,1L,1L,0x5EFB5242L},{1L,0x92A61B4BL,0x8DE9563DL,0x72997034L},{0x5F85BED5L,2L,1L,(-6L)},{0x59B9D548L,0x7DC78392L,(-10L),1L},{(-10L),7L,5L,0xB506D0AAL},{(-1L),7L,1L,0xD3223711L},{0xD3223711L,(-5L),0L,0x40729215L},{1L,0xA7BD4C4EL,0xF4CEA00DL,(-10L)}},{{1L,0x15E7BA6AL,0x0B17006DL,0x406D630AL},{7L,0x0E0F8A24L,1L,(-9L)},{(-8L),0x5EFB5242L,0xBA48A9AAL,7L},{0x5206519EL,0xB4320713L,0x71DE9406L,(-6L)},{0x2B3A1577L,0x0B17006DL,(-8L),2L},{0xD1AC7F33L,(-1L),0x3326A0C4L,0xF7FED957L},{0xB5B50B64L,0x2B3A1577L,0L,0x61C4EC02L},{0x0E0F8A24L,7L,(-6L),0xD762D04DL},{0xB506D0AAL,1L,(-5L),0x8DE9563DL},{2L,(-1L),0x5EFB5242L,(-10L)}}};
                        uint32_t l_1040[1];
                        int i, j, k;
                        for (i = 0; i < 1; i++)
                            l_1040[i] = 4294967288UL;
                        /* Stores the negated g_194[p_6] into g_194[p_7]: the comma operand before
                           the subtraction is a null comparison that yields 0, and 0 - 0x70 narrows
                           to -112. Both indices lie within 0 to 8 because of the enclosing loops.
                           The statement also writes (*g_359) into (*l_778), which changes nothing
                           while the two are aliases. */
                        l_1022[3] ^= ((((safe_rshift_func_uint16_t_u_s(((g_194[p_7] = (safe_sub_func_uint32_t_u_u((g_194[p_6] , (&g_57[3] == (void*)0)), g_194[p_6]))) , (safe_rshift_func_int8_t_s_s(l_754[5], 0))), 8)) ^ ((safe_mul_func_uint16_t_u_u((((((safe_add_func_int16_t_s_s(((((&g_600 == l_1017) , l_1006[8][0]) , ((~(((*l_778) = ((((p_6 > p_7) <= l_770) , 0xD4B3E03DL) , (*g_359))) > 0x953A4273L)) <= p_3)) || p_4), 0x28F7L)) < 0xF1EB5897L) || p_7) > g_459) | p_7), l_1019)) <= p_6)) , l_1020) != &p_5);
                        /* Tests the element just written. The initial g_194 entries are nonzero
                           and so are their negations, so with those values the loop ends here in
                           its first pass, before l_1040[0] is incremented. */
                        if (g_194[p_7])
                            break;
                        ++l_1040[0];
                    }
                    if ((*l_804))
                        break;
                }
            }
        }
    }
    /* The usual exit after the 56 passes. g_749 is still 1 on that path. */
    return (*g_748);
}


/* ------------------------------------------ */
/* 
 * reads : g_13 g_46 g_52 g_50 g_56 g_59 g_206 g_48 g_51 g_194 g_345 g_57 g_332 g_333 g_270 g_359 g_355 g_330.f0 g_113 g_457 g_371 g_141.f0 g_458 g_459 g_358 g_499 g_168 g_690 g_695 g_710 g_348 g_349 g_141 g_227 g_732
 * writes: g_46 g_52 g_57 g_371 g_227 g_333 g_13 g_48 g_355 g_113 g_458 g_345 g_206 g_459 g_693 g_332 g_715 g_270
 */
static uint32_t  func_8(uint32_t  p_9, uint32_t  p_10, uint32_t  p_11, uint8_t  p_12)
{ /* block id: 1 */
    /* Supplies fixed operands. Constants such as 18446744073709551615UL are wider than uint32_t
       and are cut to their low 32 bits, here 0xFFFFFFFF. Element [8][3], 0x63EC58F5, appears
       several times in the first statement, both as an argument and in a comparison. */
    uint32_t l_29[10][5] = {{0x63EC58F5L,0x9333C7D2L,0x4856CD83L,18446744073709551615UL,0x28033590L},{2UL,0x39CEE24BL,0xDA8DB884L,0xDA8DB884L,0x39CEE24BL},{0x48407374L,0UL,0x4FFD8143L,0x9333C7D2L,0x28033590L},{5UL,0xDA8DB884L,0UL,0x9B4AF7BDL,0UL},{0x28033590L,0x28033590L,0x63EC58F5L,0x48407374L,18446744073709551610UL},{5UL,0xB5E49576L,2UL,0x60DE5741L,0x60DE5741L},{0x48407374L,1UL,0x48407374L,18446744073709551615UL,18446744073709551615UL},{2UL,0xB5E49576L,5UL,0x39CEE24BL,1UL},{0x63EC58F5L,0x28033590L,0x28033590L,0x63EC58F5L,0x48407374L},{0UL,0xDA8DB884L,5UL,1UL,0xB5E49576L}};
    int64_t *l_45 = &g_46;
    /* Passed to func_15 as a uint32_t, which keeps the low half, 0xA85F3DA2. It is later reused as
       a loop counter, so its initial value survives only until then. */
    int64_t l_361 = 0x5BEBF575A85F3DA2LL;
    int8_t l_401[5][3][5] = {{{1L,5L,0L,5L,1L},{1L,0x45L,0x0AL,0x15L,(-1L)},{0x41L,0L,1L,1L,0L}},{{0x73L,(-4L),0L,0x45L,(-1L)},{5L,1L,1L,0x82L,1L},{(-1L),(-1L),1L,0x73L,(-6L)}},{{5L,6L,0x41L,0L,0L},{0x73L,0xEBL,0x73L,0xD8L,0x15L},{0x41L,6L,5L,0L,0xE4L}},{{1L,(-1L),(-1L),1L,0x73L},{1L,1L,5L,0xE4L,6L},{0L,(-4L),0x73L,(-4L),0L}},{{1L,0L,0x41L,0xE4L,1L},{0x0AL,0x45L,1L,1L,0x45L},{0L,5L,1L,0L,0x82L}}};
    int32_t l_411[5][8] = {{0x0DBD586CL,0x0DBD586CL,4L,0x2ECA8752L,3L,(-5L),0x5287D1BFL,0L},{3L,(-5L),0x5287D1BFL,0L,0x66BAD405L,0x63F79464L,0x66BAD405L,0L},{(-5L),4L,(-5L),0x2ECA8752L,0x4D0F980DL,(-7L),0x872C095AL,0x63F79464L},{1L,(-8L),0x2ECA8752L,0x0DBD586CL,0x5287D1BFL,0x4D0F980DL,0x4D0F980DL,0x5287D1BFL},{1L,0x66BAD405L,0x66BAD405L,1L,0x4D0F980DL,0x0DBD586CL,0L,(-7L)}};
    /* This is 2^64 - 4. The loop after the first statement increments it four times, which wraps
       it to exactly 0, and that zero is what the later "if (l_412)" depends on. */
    uint64_t l_412 = 18446744073709551612UL;
    int8_t *l_442 = (void*)0;
    /* Points into l_401, so assignments through l_443 change element [0][0][3], which is read by
       name further down. */
    int8_t *l_443 = &l_401[0][0][3];
    uint64_t *l_444[10] = {&l_412,&l_412,&l_412,&l_412,&l_412,&l_412,&l_412,&l_412,&l_412,&l_412};
    uint8_t l_479 = 4UL;
    uint32_t **l_506 = (void*)0;
    int32_t * const *l_581 = (void*)0;
    int32_t l_603 = 0xE7336828L;
    struct S0 **l_663 = &g_332;
    uint32_t l_675 = 0x30D51E0FL;
    const struct S0 ***l_700 = &g_696;
    int8_t l_744 = 0L;
    int i, j, k;
/* The calls nest and run from the inside out: func_35 lowers g_52, func_30 resets g_57[3], func_26
   reads g_50, func_21 leaves g_52 at 4, and func_15 sets g_371. On the way, (*l_45) |= g_13 turns
   g_46 into 7. The comma and && discard func_21's result, so p_16 is 1 whatever it returns.
   func_15 returns a copy of (*g_332), so the assignment stores the value already there; the side
   effects are what the rest of the function needs. */
lbl_565:
    (*g_332) = func_15(((func_21(func_26(p_11, ((l_29[8][3] == func_30(((!l_29[5][4]) >= func_35(l_29[8][3], (safe_mul_func_int8_t_s_s((safe_lshift_func_int16_t_s_u((((*l_45) |= g_13) && (p_12 || (-4L))), 10)), p_9)), g_13, g_13, g_13)), p_9, l_29[7][3])) , 4UL)), p_9, l_29[4][3], g_13) , (-3L)) && 0xA9D9L), g_206, l_29[8][3], g_48, l_361);
    /* The counter takes 0, 4, 8 and 12 and stops at 16, four passes. The original 7 in g_13 is
       lost here, but p_9, p_10 and p_11 still hold it because they were passed by value. */
    for (g_13 = 0; (g_13 <= 13); g_13 = safe_add_func_uint8_t_u_u(g_13, 4))
    { /* block id: 156 */
        int32_t *l_393 = &g_48;
        int32_t *l_394 = &g_48;
        int32_t *l_395 = &g_48;
        int32_t *l_396 = (void*)0;
        int32_t *l_397 = &g_48;
        int32_t *l_398 = &g_48;
        int32_t *l_399 = &g_48;
        int32_t *l_400 = &g_48;
        int32_t *l_402 = (void*)0;
        int32_t *l_403 = &g_48;
        int32_t l_404 = 0x8048B3CCL;
        int32_t *l_405 = &l_404;
        int32_t *l_406 = &l_404;
        int32_t *l_407 = &l_404;
        int32_t *l_408 = (void*)0;
        int32_t *l_409 = &g_48;
        int32_t *l_410[3][7] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&l_404,(void*)0,&l_404,&l_404,(void*)0,&l_404,&l_404},{(void*)0,(void*)0,&l_404,(void*)0,(void*)0,&l_404,(void*)0}};
        int i, j;
        l_412++;
    }
    /* True for func_1's arguments: 7 < 179 gives 1, the guarded division gives 1, 1 << 5 is 32,
       and 32 << 8 is 8192. p_11 >= p_12 would make the product 0 and select the else branch. The
       expression also assigns: g_48 becomes l_411[4][0] (1), g_355 is XORed with a remainder, and
       l_401[0][0][3] is overwritten. */
    if ((safe_lshift_func_uint16_t_u_s((safe_mul_func_int8_t_s_s((p_11 < p_12), (safe_lshift_func_int8_t_s_u((safe_div_func_uint64_t_u_u((((((0x2959L && l_412) , (g_355 ^= (safe_mod_func_uint8_t_u_u(g_270, ((*l_443) = (safe_lshift_func_int8_t_s_u((safe_lshift_func_int8_t_s_s((safe_sub_func_int32_t_s_s((((safe_add_func_int8_t_s_s(l_401[4][1][1], (safe_mod_func_uint8_t_u_u((safe_rshift_func_int8_t_s_s((!(((*g_359) = l_411[4][0]) & l_411[1][7])), (safe_mod_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(((l_411[3][0] != p_9) == g_50[5][3][3]), g_345[3])), 6L)))), g_52)))) , g_194[1]) && p_9), p_12)), 5)), 1))))))) != p_10) , g_345[4]) || (-1L)), g_345[3])), 5)))), 8)))
    { /* block id: 162 */
        int32_t l_449 = 0x4D798EFAL;
        if (p_9)
        { /* block id: 163 */
            uint32_t l_465 = 0xF29B88CEL;
            /* g_13 is unsigned and 16 bits wide, so -19 is stored as 65517. That is not 37, so the
               body is skipped and g_13 keeps 65517, the value from which func_2 then counts on. */
            for (g_13 = (-19); (g_13 == 37); g_13 = safe_add_func_int64_t_s_s(g_13, 3))
            { /* block id: 166 */
                uint64_t l_450 = 0x1ADC250C173B5D6ALL;
                int32_t *l_467[1][9] = {{&l_411[1][3],&l_411[0][1],&l_411[0][1],&l_411[1][3],&l_411[0][1],&l_411[0][1],&l_411[1][3],&l_411[0][1],&l_411[0][1]}};
                int i, j;
                /* Begins at -3 while the condition demands at least 2, so no pass is made and
                   l_361 is left at -3. */
                for (l_361 = (-3); (l_361 >= 2); ++l_361)
                { /* block id: 169 */
                    int16_t *l_456[1];
                    int32_t l_460 = (-9L);
                    const int64_t *l_466 = &l_361;
                    int i;
                    for (i = 0; i < 1; i++)
                        l_456[i] = &g_113;
                    --l_450;
                    if (l_450)
                        break;
                    /* func_64 returns g_57[0] no matter what it is given, so the call is about its
                       arguments: they assign l_411[4][0] to g_355 and OR p_12 into g_113. Both
                       (*g_371) reads need the pointer set by func_15. */
                    l_467[0][6] = func_64((((g_355 = l_411[4][0]) | (safe_sub_func_int16_t_s_s((+g_330[1][2][6].f0), ((l_460 |= (((g_113 |= p_12) , g_457) != (g_458 = &l_450))) , ((safe_rshift_func_int8_t_s_s(l_29[8][3], 4)) || (*g_371)))))) , p_10), ((safe_add_func_int16_t_s_s((p_12 & 0L), l_465)) > (*g_371)), l_466, &g_48);
                }
            }
            /* Returns in the first pass, so g_46 ends at 1 and the function's result is l_449,
               0x4D798EFA. This is the exit used in main's run, and the value becomes p_3 in
               func_2. */
            for (g_46 = 1; (g_46 >= 0); g_46 -= 1)
            { /* block id: 181 */
                return l_449;
            }
        }
        else
        { /* block id: 184 */
            /* Names slot 3 of g_57; the assignment after the loop copies slot 0 into it through
               func_64. One argument of that call stores a number ORed with 2 into (*g_371). The
               number is 0 or 1, so the divisor is 2 or 3 and cannot be zero, and 1 modulo either
               is 1. */
            int32_t **l_493 = &g_57[3];
            /* Makes one full pass with l_449 at 0. In the second the counter is 1 and the break
               fires, so later uses of l_449 see 1 rather than its initial constant. */
            for (l_449 = 0; (l_449 < 9); l_449++)
            { /* block id: 187 */
                int64_t l_470 = 1L;
                int32_t *l_471 = &l_411[1][4];
                /* Through this pointer the loop ORs l_401[0][0][3] into l_411[1][4]; the other
                   elements of l_411 are not touched here. */
                int32_t *l_472[10][2][10] = {{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48},{(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0}},{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48}},{{(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48},{(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0,&g_48,(void*)0,(void*)0}}};
                uint8_t l_473 = 1UL;
                int i, j, k;
                if (l_449)
                    break;
                ++l_473;
                (*l_471) |= l_401[0][0][3];
            }
            (*l_493) = func_64(l_449, (+(((*l_443) = ((safe_mod_func_uint32_t_u_u((l_449 || (-8L)), ((*g_371) = (l_479 , (((safe_rshift_func_int16_t_s_s(((safe_add_func_int32_t_s_s(((0x7ED7BEF9L == ((safe_sub_func_int64_t_s_s(g_46, ((safe_lshift_func_int8_t_s_u(((safe_rshift_func_uint16_t_u_u(((((~l_449) >= 1L) , (safe_rshift_func_uint16_t_u_s((g_141.f0 || l_401[0][0][3]), g_48))) <= 0x7D52L), g_270)) != l_411[4][0]), 5)) == (-1L)))) , l_449)) ^ 1UL), 0xBF2FB8A6L)) , l_29[8][3]), g_345[5])) >= (*g_458)) | 2UL))))) || (**g_358))) , p_12)), &g_46, &g_48);
        }
        /* Safe to dereference only because the first statement of the function has already pointed
           g_371 at g_345[3]. */
        return (*g_371);
    }
    else
    { /* block id: 197 */
        uint32_t *l_498 = &l_29[8][0];
        uint8_t *l_501 = &g_227;
        /* Target of a chained store in the condition below: l_411[4][0] (1) goes into g_227
           through l_501, and g_206 is then ANDed with that result, so 0x5B & 1 leaves 1. */
        uint8_t *l_502 = &g_206;
        /* Cut to 0xFFFFFFFF, the largest uint32_t. No uint32_t is greater, so "> l_505" in the
           condition below yields 0. */
        uint32_t l_505 = 18446744073709551615UL;
        uint32_t ** const l_507 = (void*)0;
        uint64_t *l_573 = &g_355;
        int32_t l_587 = 0xA5D6AB14L;
        int32_t l_640 = (-9L);
        int32_t l_641 = 0x09660E15L;
        int32_t l_643[6] = {(-7L),(-7L),(-7L),(-7L),(-7L),(-7L)};
        uint16_t l_652 = 65534UL;
        struct S0 ***l_691 = &l_663;
        uint8_t l_745 = 0x29L;
        int i;
        /* The comma leaves g_168 < g_459 as the deciding test. g_168 is -19779 and is converted to
           uint64_t, giving 2^64 - 19779, which is below 2^64 - 10, so the first branch is taken.
           Earlier operands still count: (*g_371) is incremented and then set to 0, because "null
           == l_498" is 0 and & with 0 gives 0. Using & instead of && is what keeps the stores to
           g_227 and g_206 happening. */
        if ((((safe_div_func_uint64_t_u_u(((((*g_371)++) , ((1L | (l_411[2][6] | ((*g_371) = (((void*)0 == l_498) & ((g_499 != (void*)0) | ((*l_502) &= ((*l_501) = l_411[4][0]))))))) > ((safe_sub_func_uint32_t_u_u(g_270, ((g_330[1][2][6].f0 , (void*)0) == &l_411[4][0]))) > l_505))) < g_459), (*g_458))) , g_168) < g_459))
        { /* block id: 202 */
            int32_t l_527 = 1L;
            int32_t l_555[5];
            int32_t **l_582 = &g_57[3];
            int16_t *l_609 = &g_113;
            int16_t * const *l_608 = &l_609;
            int16_t l_651 = (-3L);
            uint64_t l_664 = 0xAB465CF8DD633BE4LL;
            const int64_t *l_667 = &g_46;
            int16_t **l_708 = &l_609;
            uint64_t l_714 = 0x37D0B7FE1BC16657LL;
            int i;
            for (i = 0; i < 5; i++)
                l_555[i] = 0xF319251EL;
            (*g_359) = (l_506 == l_507);
lbl_681:
            /* Both outcomes lead to the loop right below: the goto jumps to the next statement,
               and without it control falls through to the same place. */
            if (p_10)
                goto lbl_678;
lbl_678:
            /* 23 is not equal to -12, so the body is skipped and the effect is to set g_113 to 23. */
            for (g_113 = 23; (g_113 == (-12)); g_113 = safe_sub_func_uint32_t_u_u(g_113, 8))
            { /* block id: 206 */
                uint32_t l_562 = 0UL;
                uint64_t l_591 = 0x5EC5F5CAB675DF0CLL;
                int32_t l_638 = 0L;
                int32_t l_639 = 0L;
                int32_t l_645[3];
                int32_t *l_668 = &l_641;
                int32_t *l_669 = (void*)0;
                int32_t *l_670 = &l_641;
                int32_t *l_671 = (void*)0;
                int32_t *l_672 = &l_645[1];
                int32_t *l_673[2];
                int32_t l_674[5][10] = {{0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L)},{0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L)},{0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L)},{0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L)},{0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L),0x33000D8FL,(-1L)}};
                int i, j;
                for (i = 0; i < 3; i++)
                    l_645[i] = 0x11DCD529L;
                for (i = 0; i < 2; i++)
                    l_673[i] = &l_411[4][0];
            }
            /* Sets g_459 to 13 and makes no pass, since 13 is not 10. The huge initial value of
               g_459 is gone afterwards, which matters to code that compares against it. */
            for (g_459 = 13; (g_459 == 10); g_459--)
            { /* block id: 269 */
                const struct S0 ***l_701 = (void*)0;
                int32_t l_712 = 0x218E7E66L;
                if (l_505)
                    goto lbl_681;
                for (l_361 = 0; (l_361 <= 26); l_361 = safe_add_func_uint64_t_u_u(l_361, 7))
                { /* block id: 273 */
                    struct S0 ****l_692[8];
                    const struct S0 ****l_699[10][1] = {{&g_695[1][3]},{(void*)0},{(void*)0},{&g_695[1][3]},{&g_695[2][2]},{&g_695[1][3]},{(void*)0},{(void*)0},{&g_695[1][3]},{&g_695[2][2]}};
                    int16_t ***l_709 = &l_708;
                    uint16_t *l_711 = &g_13;
                    int32_t l_713 = 0x259D3FF8L;
                    int i, j;
                    for (i = 0; i < 8; i++)
                        l_692[i] = (void*)0;
                    /* The argument list does more than the call, as func_60 ignores what it gets.
                       g_13 is overwritten through l_711. g_355 is XORed with a 0-or-1 comparison
                       shifted right by 2, which is 0, so it keeps its value. g_715 receives the
                       copy of g_141 that func_60 returns. */
                    g_715 = func_60(((*l_582) = &l_411[4][0]), (safe_mod_func_uint64_t_u_u(((*l_573) ^= (safe_rshift_func_uint8_t_u_s(((safe_sub_func_uint16_t_u_u(g_345[0], ((((*l_711) = (((((g_690[9] , (g_693 = l_691)) != (l_701 = (l_700 = g_695[3][4]))) || ((safe_sub_func_uint64_t_u_u(l_651, (safe_rshift_func_uint16_t_u_s(1UL, 1)))) < (65535UL != (safe_mul_func_uint8_t_u_u((((*l_709) = l_708) == g_710), p_12))))) <= p_11) & p_9)) | l_712) , l_713))) != g_194[6]), 2))), l_714)), &l_411[4][0]);
                    /* Nonzero p_11 leaves the inner loop; zero falls through to the return. Either
                       way there is no second pass, so the step of 7 in the loop header is not
                       applied. */
                    if (p_11)
                        break;
                    return (*g_371);
                }
            }
        }
        else
        { /* block id: 286 */
            uint32_t l_722 = 4UL;
            /* Lets the statement after the loop store p_12 == (*g_371), a 0 or 1, in g_270. That
               statement also decrements g_227 through l_501, while the value finally assigned to
               (*g_359) is its last comma operand, -10. */
            uint16_t *l_733 = &g_270;
            int32_t *l_734 = &l_641;
            int32_t *l_735 = (void*)0;
            int32_t *l_736 = &l_643[4];
            int32_t *l_737 = &l_411[4][5];
            int32_t *l_738 = &l_643[5];
            int32_t *l_739 = &l_411[3][1];
            int32_t *l_740 = (void*)0;
            int32_t *l_741 = &l_643[5];
            int32_t *l_742 = &l_640;
            int32_t *l_743[3];
            int i;
            for (i = 0; i < 3; i++)
                l_743[i] = &l_411[0][0];
            /* Seven passes, 8 down to 2, raising l_722 from 4 to 11 unless the goto leaves first. */
            for (l_361 = 8; (l_361 >= 2); l_361 -= 1)
            { /* block id: 289 */
                int32_t *l_718 = &l_587;
                int32_t *l_719 = &g_48;
                int32_t *l_720 = &l_411[0][7];
                int32_t *l_721[9][4][3] = {{{&l_643[5],&l_643[4],(void*)0},{&l_643[5],(void*)0,(void*)0},{&l_643[2],&l_587,&l_643[4]},{(void*)0,&l_643[5],(void*)0}},{{(void*)0,(void*)0,(void*)0},{&l_643[4],(void*)0,&l_587},{&l_587,&l_643[5],&l_640},{&l_640,&l_587,&l_587}},{{&l_587,(void*)0,&l_643[2]},{&l_643[4],&l_643[4],&l_643[2]},{(void*)0,&l_643[2],&l_587},{(void*)0,&l_643[5],&l_643[4]}},{{&l_587,&l_587,&l_643[5]},{(void*)0,&l_587,&l_640},{(void*)0,(void*)0,&l_643[4]},{&l_587,&l_640,&l_587}},{{&l_643[4],(void*)0,&l_643[4]},{(void*)0,(void*)0,&l_640},{(void*)0,(void*)0,&l_643[5]},{&l_640,(void*)0,&l_643[4]}},{{&l_643[2],&l_640,&l_640},{&l_640,(void*)0,&l_587},{(void*)0,&l_587,&l_587},{(void*)0,&l_587,&l_640}},{{&l_643[4],&l_643[5],&l_643[4]},{&l_587,&l_587,&l_643[5]},{(void*)0,&l_587,&l_640},{(void*)0,(void*)0,&l_643[4]}},{{&l_587,&l_640,&l_587},{&l_643[4],(void*)0,&l_643[4]},{(void*)0,(void*)0,&l_640},{(void*)0,(void*)0,&l_643[5]}},{{&l_640,(void*)0,&l_643[4]},{&l_643[2],&l_640,&l_640},{&l_640,(void*)0,&l_587},{(void*)0,&l_587,&l_587}}};
                int i, j, k;
                /* l_412 is 0 at this point after wrapping, so control goes on. A nonzero value
                   would restart the function at its first statement, repeating the nested calls
                   and adding four more increments to l_412. */
                if (l_412)
                    goto lbl_565;
                (*g_359) |= (safe_rshift_func_int16_t_s_u((-2L), 2));
                l_722++;
            }
            (*g_359) = (((safe_sub_func_uint32_t_u_u(l_722, ((--(*l_501)) >= 0UL))) , ((0UL != (65531UL >= ((safe_rshift_func_int16_t_s_u((safe_unary_minus_func_int8_t_s(2L)), (g_732 , l_643[5]))) < ((*l_733) = (p_12 == (*g_371)))))) > p_11)) , (-10L));
            --l_745;
        }
    }
    /* Shared exit of the inner branches that did not return earlier. It reads g_345[3] by way of
       g_371, so it reflects the last store made through that pointer. */
    return (*g_371);
}


/* ------------------------------------------ */
/* 
 * reads : g_51 g_194 g_345 g_59 g_57 g_48 g_332 g_333
 * writes: g_371 g_227
 */
static struct S0  func_15(int32_t  p_16, uint32_t  p_17, uint32_t  p_18, const uint32_t  p_19, uint32_t  p_20)
{ /* block id: 147 */
    /* Aliases g_345[3], the same element g_371 is about to receive. l_384 and the l_369 entries
       hold the address of this local pointer, not of the array element. */
    uint32_t *l_370 = &g_345[3];
    uint32_t **l_369[7] = {&l_370,&l_370,&l_370,&l_370,&l_370,&l_370,&l_370};
    uint32_t **l_384 = &l_370;
    int32_t l_385 = 0xCC5A4749L;
    /* Leads to g_227, but the store through it sits on the right of "6L ||". The left side is
       already true, so C skips the right side and g_227 keeps its value. */
    uint8_t *l_386 = &g_227;
    uint64_t l_387 = 0UL;
    int16_t *l_390 = &g_113;
    int16_t **l_389 = &l_390;
    int16_t ***l_388 = &l_389;
    int i;
    /* The lasting effect is g_371 = &g_345[3]; it sits outside the short-circuited part, so it is
       executed. The rest reduces to a number: l_388 is assigned to itself, is not null, and
       contributes 0. Adding 0xA8E5 and narrowing gives -27, and adding 0xCA, which is -54 as an
       int8_t, leaves -81 in l_385. */
    l_385 = (safe_add_func_int8_t_s_s((safe_add_func_int16_t_s_s((((l_388 = (((((((((safe_unary_minus_func_uint64_t_u((safe_sub_func_int64_t_s_s((((g_371 = &g_345[3]) == (void*)0) , ((((-8L) > ((safe_add_func_uint8_t_u_u((((6L || (((safe_mod_func_int16_t_s_s((safe_lshift_func_int8_t_s_u((safe_lshift_func_uint8_t_u_u(9UL, ((*l_386) = ((safe_sub_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((&l_370 == l_384), 5)), l_385)) > p_20)))), p_16)), l_385)) >= g_51) && 0x7EAF1B11L)) > 1L) < g_194[1]), 0x37L)) || 0x033BBC55L)) | g_345[0]) && (**g_59))), g_345[3])))) , &g_13) != &g_270) <= p_18) | l_387) , 248UL) >= p_18) | p_20) , l_388)) == (void*)0) != l_387), 0xA8E5L)), 0xCAL));
    /* Copies the struct g_332 leads to at this moment. func_8 assigns the copy back through the
       same pointer, so nothing changes in that case. */
    return (*g_332);
}


/* ------------------------------------------ */
/* 
 * reads : g_52 g_59
 * writes: g_52 g_57
 */
static uint32_t  func_21(int64_t  p_22, uint32_t  p_23, const int8_t  p_24, int8_t  p_25)
{ /* block id: 11 */
    int32_t l_353[8][6] = {{0x499427B7L,(-1L),2L,0x499427B7L,2L,(-1L)},{0x152F3F7DL,(-1L),0x5FDF30EAL,0x152F3F7DL,2L,2L},{0x390AD78BL,(-1L),(-1L),0x390AD78BL,2L,0x5FDF30EAL},{0x499427B7L,(-1L),2L,0x499427B7L,2L,(-1L)},{0x152F3F7DL,(-1L),0x5FDF30EAL,0x152F3F7DL,2L,2L},{0x390AD78BL,(-1L),(-1L),0x390AD78BL,2L,0x5FDF30EAL},{0x499427B7L,(-1L),2L,0x499427B7L,2L,(-1L)},{0x152F3F7DL,(-1L),0x5FDF30EAL,0x152F3F7DL,2L,2L}};
    uint16_t l_360[5][2][1];
    int i, j, k;
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 1; k++)
                l_360[i][j][k] = 0x8BDFL;
        }
    }
    /* Using the global as counter discards the value func_35 left and ends with g_52 at 4. Each of
       the four passes stores the same address, &g_48, in g_57[0], so one pass would set the
       pointer just as well, but the final count would differ. */
    for (g_52 = 0; (g_52 <= 3); g_52 += 1)
    { /* block id: 14 */
        int32_t *l_58[4];
        int32_t * const l_69 = &g_48;
        struct S0 *l_352 = &g_141;
        int i;
        for (i = 0; i < 4; i++)
            l_58[i] = &g_48;
        (*g_59) = l_58[1];
    }
    return p_24;
}


/* ------------------------------------------ */
/* 
 * reads : g_50
 * writes:
 */
static int64_t  func_26(uint64_t  p_27, const uint16_t  p_28)
{ /* block id: 9 */
    /* The value returned is the full 64-bit element, unlike func_35, which returns the same
       element narrowed to 8 bits. */
    return g_50[0][6][2];
}


/* ------------------------------------------ */
/* 
 * reads : g_56 g_13
 * writes: g_57
 */
static int64_t  func_30(int32_t  p_31, uint32_t  p_32, uint32_t  p_33)
{ /* block id: 6 */
    int32_t **l_55 = (void*)0;
    (*g_56) = &g_48;
    /* Returns the current g_13, which is 7 at the time func_8 makes the call, so comparing it with
       l_29[8][3] gives 0 there. */
    return g_13;
}


/* ------------------------------------------ */
/* 
 * reads : g_52 g_50
 * writes: g_52
 */
static int8_t  func_35(uint64_t  p_36, int8_t  p_37, int32_t  p_38, int64_t  p_39, uint16_t  p_40)
{ /* block id: 3 */
    int32_t *l_47 = &g_48;
    int32_t *l_49[9] = {&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48};
    int i;
    /* The decrement is the lasting effect of the call. g_52 is an unsigned byte, so decrementing 0
       would wrap to 255. */
    g_52--;
    return g_50[0][6][2];
}


/* ------------------------------------------ */
/* 
 * reads : g_13 g_48 g_348 g_349 g_332 g_141
 * writes: g_13 g_48 g_57 g_332
 */
static struct S0  func_60(int32_t * p_61, uint8_t  p_62, int32_t * p_63)
{ /* block id: 18 */
    int32_t l_81[5][1][2] = {{{0x1342F278L,0x5F1F4743L}},{{0x1342F278L,0x5F1F4743L}},{{0x1342F278L,0x5F1F4743L}},{{0x1342F278L,0x5F1F4743L}},{{0x1342F278L,0x5F1F4743L}}};
    int8_t l_159[3];
    int16_t *l_209 = &g_113;
    int16_t *l_211 = &g_113;
    int16_t **l_257 = &l_209;
    int16_t **l_267 = &l_209;
    int16_t ***l_266 = &l_267;
    int32_t l_296 = 1L;
    int64_t l_298 = 0x97A11BA649B2063CLL;
    /* This address goes into g_332 through g_349 just before the return, so the struct returned is
       g_141 and not the one g_332 led to on entry. */
    struct S0 *l_322 = &g_141;
    int32_t l_327 = 0x4494E97CL;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_159[i] = 0x23L;
    /* g_13 is a uint16_t, so -18 becomes 65518, which is not below 3. The body is skipped and g_13
       is left at 65518. With a signed counter the loop would run, so the type of g_13 decides the
       behaviour here. */
    for (g_13 = (-18); (g_13 < 3); g_13++)
    { /* block id: 21 */
        int32_t *l_72 = &g_48;
        int32_t *l_73 = &g_48;
        int32_t *l_74 = &g_48;
        int32_t *l_75 = &g_48;
        int32_t *l_76 = &g_48;
        int32_t *l_77 = &g_48;
        int32_t *l_78 = &g_48;
        int32_t *l_79 = (void*)0;
        int32_t *l_80[8][2][9] = {{{&g_48,(void*)0,(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0},{&g_48,&g_48,(void*)0,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48}},{{&g_48,(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48},{&g_48,(void*)0,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0}},{{&g_48,&g_48,(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{&g_48,(void*)0,&g_48,&g_48,(void*)0,&g_48,(void*)0,&g_48,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0},{&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48}},{{(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48},{(void*)0,(void*)0,(void*)0,(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,(void*)0,&g_48,&g_48},{(void*)0,&g_48,(void*)0,&g_48,&g_48,&g_48,&g_48,&g_48,&g_48}},{{&g_48,(void*)0,&g_48,(void*)0,&g_48,&g_48,&g_48,(void*)0,&g_48},{&g_48,&g_48,&g_48,&g_48,&g_48,(void*)0,&g_48,&g_48,(void*)0}}};
        uint64_t l_82 = 0x1832462667C2D953LL;
        int64_t * const l_122 = (void*)0;
        int8_t l_166[9] = {0L,0x46L,0L,0x46L,0L,0x46L,0L,0x46L,0L};
        int8_t l_195 = 1L;
        int64_t l_196[7][10];
        int16_t l_292 = (-7L);
        uint64_t l_299 = 0x93A439D51A1BC92FLL;
        int64_t *l_340[4][10] = {{&l_298,&l_298,(void*)0,&l_196[4][6],&l_298,&g_46,&g_46,&l_196[2][0],&l_196[4][6],(void*)0},{&l_298,&l_196[4][6],&l_298,&g_46,&g_46,&l_298,&g_46,&g_46,&l_298,&l_196[4][6]},{&l_196[4][6],&l_298,&l_298,&l_196[3][1],(void*)0,(void*)0,&l_298,&l_298,&l_196[4][6],&l_196[2][0]},{&l_196[4][6],&g_46,&g_46,&l_196[4][6],(void*)0,(void*)0,&l_196[4][6],&g_46,&g_46,&l_196[4][6]}};
        int i, j, k;
        for (i = 0; i < 7; i++)
        {
            for (j = 0; j < 10; j++)
                l_196[i][j] = 0x9E05681FB296F36FLL;
        }
        l_82--;
        /* l_81[2][0][1] is 0x5F1F4743, nonzero, so the break comes before the g_48 loop that
           follows. */
        if (l_81[2][0][1])
            break;
        for (g_48 = 5; (g_48 < 22); g_48 = safe_add_func_int16_t_s_s(g_48, 1))
        { /* block id: 26 */
            uint32_t l_111 = 18446744073709551615UL;
            int32_t l_146 = 0L;
            int32_t l_147 = (-6L);
            int32_t l_149[9][4][5] = {{{0xB8701C1BL,0x00010583L,3L,3L,0x00010583L},{2L,7L,(-1L),7L,2L},{0x00010583L,3L,3L,0x00010583L,0xB8701C1BL},{0L,7L,0L,(-1L),0L}},{{0x00010583L,0x00010583L,1L,3L,0xB8701C1BL},{2L,(-1L),(-1L),(-1L),2L},{0xB8701C1BL,3L,1L,0x00010583L,0x00010583L},{0L,(-1L),0L,7L,0L}},{{0xB8701C1BL,0x00010583L,3L,3L,0x00010583L},{2L,7L,(-1L),7L,2L},{0x00010583L,3L,3L,0x00010583L,0xB8701C1BL},{0L,7L,0L,(-1L),0L}},{{0x00010583L,0x00010583L,1L,3L,0xB8701C1BL},{2L,(-1L),(-1L),(-1L),2L},{0xB8701C1BL,3L,1L,0x00010583L,0x00010583L},{0L,(-1L),0L,7L,0L}},{{0xB8701C1BL,0x00010583L,3L,3L,0x00010583L},{2L,7L,(-1L),7L,2L},{0x00010583L,3L,3L,0x00010583L,0xB8701C1BL},{0L,7L,0L,(-1L),0L}},{{0x00010583L,0x00010583L,1L,3L,0xB8701C1BL},{2L,(-1L),(-1L),(-1L),2L},{0xB8701C1BL,3L,1L,0x00010583L,0x00010583L},{0L,(-1L),0L,7L,0L}},{{0xB8701C1BL,0x00010583L,3L,3L,0x00010583L},{2L,7L,(-1L),7L,2L},{0x00010583L,3L,3L,0x00010583L,0xB8701C1BL},{0L,7L,0L,(-1L),0L}},{{0x00010583L,0x00010583L,1L,3L,0xB8701C1BL},{2L,(-1L),(-1L),(-1L),2L},{0xB8701C1BL,3L,1L,0x00010583L,0x00010583L},{0L,(-1L),0L,7L,0L}},{{0xB8701C1BL,0x00010583L,3L,3L,0x00010583L},{2L,7L,(-1L),7L,2L},{0x00010583L,3L,3L,0x00010583L,0xB8701C1BL},{0L,7L,0L,(-1L),0L}}};
            uint32_t l_155[3];
            int8_t l_158 = 0L;
            int32_t l_162 = 0x816ABCEAL;
            int32_t l_164 = 0xB43228F5L;
            int8_t *l_182 = &l_159[1];
            uint8_t *l_205 = &g_206;
            int16_t **l_210 = &l_209;
            int8_t l_212 = 0x33L;
            int16_t **l_265[1];
            int16_t ***l_264 = &l_265[0];
            int64_t l_277 = 0xCCC2107BE998B0E2LL;
            int32_t *l_303 = &l_149[6][3][4];
            struct S0 *l_331 = &g_141;
            uint32_t l_346[1][1][9] = {{{0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL,0xC80792BDL}}};
            int i, j, k;
            for (i = 0; i < 3; i++)
                l_155[i] = 0xF2A61FC4L;
            for (i = 0; i < 1; i++)
                l_265[i] = &l_209;
        }
    }
    (*g_348) = &l_81[2][0][1];
    (*g_349) = l_322;
    /* The first pass returns, with g_332 already redirected to g_141. The two dereferences of
       g_349 therefore read the new target, which is why the store above has to come first. */
    for (l_327 = 0; (l_327 >= (-3)); l_327 = safe_sub_func_int16_t_s_s(l_327, 9))
    { /* block id: 132 */
        return (**g_349);
    }
    return (*g_332);
}


/* ------------------------------------------ */
/* 
 * reads : g_59 g_57
 * writes:
 */
static int32_t * func_64(int32_t  p_65, uint16_t  p_66, const int64_t * p_67, int32_t * const  p_68)
{ /* block id: 16 */
    /* Reads slot 0 of g_57 when called, so the result follows the last store through g_59, such as
       the one in func_21. */
    return (*g_59);
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j, k;
    int print_hash_value = 0;
    /* Per-variable output needs exactly one argument equal to "1". The argc test comes first, so
       argv[1] is not examined unless it exists. Any other command line leaves the flag at 0, which
       affects what is printed but not how the checksum is computed. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Must precede the transparent_crc calls, because csmith's CRC routine looks bytes up in the
       table built here. */
    crc32_gentab();
    /* The single call that changes the globals. Its return value is ignored, since the result of
       the run is read from the globals below. */
    func_1();
    /* A CRC depends on order, so moving, adding or dropping one of these calls changes the final
       number even if the values are the same. After the run g_13 is 37: func_8 left 65517 and
       func_2 added 56 with wraparound. Pointer globals are left out, as their addresses may vary
       between runs; they show only through the values they led to. */
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    /* Bounds repeat the array's dimensions by hand, 8 * 8 * 4 = 256 elements here. If an array
       declaration changes, its loop has to change too, or elements are skipped or read out of
       range. */
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 8; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_50[i][j][k], "g_50[i][j][k]", print_hash_value);
                /* Printed after the element's own line, so an index belongs to the checksum shown
                   just before it. */
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_113, "g_113", print_hash_value);
    /* Structs are hashed by their bit-field f0 rather than by their bytes, which keeps unused bits
       and padding out of the checksum. */
    transparent_crc(g_141.f0, "g_141.f0", print_hash_value);
    transparent_crc(g_168, "g_168", print_hash_value);
    transparent_crc(g_174, "g_174", print_hash_value);
    for (i = 0; i < 9; i++)
    {
        transparent_crc(g_194[i], "g_194[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_206, "g_206", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_270, "g_270", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 7; k++)
            {
                transparent_crc(g_330[i][j][k].f0, "g_330[i][j][k].f0", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 8; j++)
        {
            for (k = 0; k < 10; k++)
            {
                transparent_crc(g_333[i][j][k].f0, "g_333[i][j][k].f0", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    for (i = 0; i < 9; i++)
    {
        transparent_crc(g_345[i], "g_345[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The hash catches side effects on scratch globals too. g_355 is XORed in func_8 on the path
       main takes, although that value does not influence func_1's result. */
    transparent_crc(g_355, "g_355", print_hash_value);
    transparent_crc(g_459, "g_459", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 6; j++)
        {
            for (k = 0; k < 4; k++)
            {
                /* Element [6][0][1] is the one changed in this run: func_2 replaced its initial
                   0x9E5F or neighbouring value with 1 through l_774. */
                transparent_crc(g_625[i][j][k], "g_625[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_662.f0, "g_662.f0", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_690[i].f0, "g_690[i].f0", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_698.f0, "g_698.f0", print_hash_value);
    transparent_crc(g_715.f0, "g_715.f0", print_hash_value);
    transparent_crc(g_732.f0, "g_732.f0", print_hash_value);
    transparent_crc(g_749, "g_749", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 6; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_831[i][j][k].f0, "g_831[i][j][k].f0", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_834.f0, "g_834.f0", print_hash_value);
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_861[i][j].f0, "g_861[i][j].f0", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* g_949 keeps its initial -1, since func_1 and func_2 read it without assigning it. */
    transparent_crc(g_949, "g_949", print_hash_value);
    transparent_crc(g_979.f0, "g_979.f0", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_992[i].f0, "g_992[i].f0", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 6; i++)
    {
        transparent_crc(g_1004[i].f0, "g_1004[i].f0", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1021, "g_1021", print_hash_value);
    transparent_crc(g_1044, "g_1044", print_hash_value);
    /* The XOR with 0xFFFFFFFF is the usual last step of CRC-32 and is applied once, after the last
       value has been added. The flag is passed on as well, so the closing step knows which output
       mode was chosen. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
