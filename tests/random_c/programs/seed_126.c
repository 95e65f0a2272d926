/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 126 -o g126.c
 * Seed:      126
 */

#include "random_c.h"


/* Builds a reproducible checksum from a fixed set of static globals. main prepares the CRC table,
   runs func_1 once, feeds the plain integer and struct globals to transparent_crc in a fixed
   order, and hands the inverted CRC to platform_main_end. The numbered functions share their state
   through those globals, often through chains of pointers to them, and much of their work is done
   by assignments buried inside larger expressions. Pointers and unions stay out of the checksum,
   so it does not depend on addresses. func_1 works without calling the other numbered functions,
   so after it g_3 holds 4 and g_132 holds 0, while the other hashed globals keep their initial
   values. */
static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Being volatile, this member must be really read or written at each access, and that includes
      whole-struct copies such as the return value of func_61. */
   volatile uint16_t  f0;
   /* Ten bits hold 0 to 1023, and a larger value assigned here is reduced modulo 1024. A bit-field
      has no address, so code passes it by value, as main does when it hashes it. */
   unsigned f1 : 10;
};

/* The three members share the same storage, and a {0} initialiser sets the first one, the pointer,
   to null. Because that pointer is const, an object of this type cannot be assigned as a whole.
   The functions therefore move unions around by pointer, and func_46 returns one by value. */
union U1 {
   int8_t * const  f0;
   volatile int64_t  f1;
   volatile uint8_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3 = 1L;
/* 0xBB does not fit a signed 8-bit type and becomes -69 on the usual two's complement targets.
   func_58 returns the address of this variable, so a caller may later read it through p_54 in
   func_53. */
static int8_t g_19 = 0xBBL;
/* The initialiser is reduced modulo 2 to the 32nd power, so the stored value is 4294967292, which
   is 4 below the wrap point. */
static uint32_t g_32 = 18446744073709551612UL;
/* Reduction to 32 bits leaves 4294967295, the largest value of the type, so one increment would
   wrap it to 0. */
static uint32_t g_36 = 18446744073709551615UL;
static int32_t g_38 = 0x73AE4C7BL;
/* Each slot starts as null or as the address of g_3 or g_38. Functions redirect single slots,
   mostly [2][6][3], and hand out slot addresses as int32_t ** results. A slot must be checked or
   known to be set before it is followed, since many of them are null. */
static int32_t *g_42[7][8][4] = {{{&g_3,(void*)0,&g_3,&g_3},{(void*)0,&g_3,(void*)0,&g_3},{&g_3,(void*)0,(void*)0,&g_3},{(void*)0,(void*)0,&g_38,&g_3},{(void*)0,&g_3,&g_3,&g_3},{&g_38,&g_3,&g_3,&g_3},{(void*)0,&g_3,&g_38,&g_3},{&g_3,&g_38,(void*)0,&g_3}},{{&g_38,&g_3,(void*)0,&g_3},{&g_3,(void*)0,&g_3,&g_3},{&g_3,&g_3,&g_3,(void*)0},{&g_38,&g_3,&g_3,&g_3},{&g_3,&g_3,(void*)0,&g_3},{&g_3,&g_38,&g_3,&g_38},{&g_3,(void*)0,(void*)0,&g_38},{(void*)0,&g_3,&g_38,&g_3}},{{(void*)0,(void*)0,&g_38,&g_3},{(void*)0,(void*)0,&g_38,(void*)0},{(void*)0,&g_3,(void*)0,&g_3},{&g_3,(void*)0,&g_3,(void*)0},{&g_3,&g_3,(void*)0,&g_38},{&g_3,&g_3,&g_3,(void*)0},{&g_38,&g_3,(void*)0,&g_3},{&g_3,&g_3,&g_38,(void*)0}},{{&g_3,&g_3,&g_3,&g_38},{(void*)0,&g_3,&g_38,&g_38},{(void*)0,&g_3,(void*)0,&g_3},{(void*)0,&g_3,&g_3,(void*)0},{&g_3,&g_3,(void*)0,(void*)0},{&g_38,&g_38,&g_3,&g_3},{&g_3,&g_38,&g_3,&g_3},{&g_3,&g_3,(void*)0,&g_3}},{{&g_3,&g_3,&g_38,&g_3},{&g_3,&g_38,&g_3,&g_3},{(void*)0,&g_38,&g_3,(void*)0},{(void*)0,&g_3,&g_3,(void*)0},{(void*)0,&g_3,&g_3,&g_3},{&g_38,&g_3,&g_3,&g_38},{(void*)0,&g_3,(void*)0,&g_38},{&g_38,&g_3,&g_3,(void*)0}},{{(void*)0,&g_3,&g_3,&g_3},{(void*)0,&g_3,&g_3,(void*)0},{&g_3,&g_3,&g_3,&g_38},{&g_38,&g_3,&g_38,(void*)0},{(void*)0,(void*)0,(void*)0,&g_3},{&g_3,&g_3,&g_3,(void*)0},{&g_3,(void*)0,&g_38,&g_3},{&g_3,(void*)0,&g_38,&g_3}},{{&g_3,&g_3,&g_3,&g_38},{&g_3,(void*)0,(void*)0,&g_38},{(void*)0,&g_38,&g_38,&g_3},{&g_38,&g_3,&g_3,&g_3},{&g_3,&g_38,&g_3,&g_3},{(void*)0,(void*)0,&g_3,&g_3},{(void*)0,&g_3,&g_3,&g_38},{&g_38,&g_38,(void*)0,&g_3}}};
/* An unsigned byte used as a loop counter in func_43, func_46 and func_53. A negative start value
   wraps there, for example -7 becomes 249, and that decides whether the loop body runs at all. */
static uint8_t g_52 = 0x43L;
/* Element 3 matters most: func_58 makes g_92 point to it, so later writes through g_92 land in
   g_84[3] and show up in the checksum. */
static int8_t g_84[4] = {9L,9L,9L,9L};
/* Serves both as a loop counter, in func_43 and func_53, and as a place for results, in func_58. A
   call to any of these replaces whatever value was there. */
static int16_t g_86 = (-8L);
/* Four rows of ten. Index expressions such as [l_421][l_421 style offsets] stay inside these sizes
   because the loop counters used for rows stop at 3 and the column offsets stay below 10. */
static int16_t g_88[4][10] = {{8L,8L,8L,8L,8L,8L,8L,8L,8L,8L},{8L,8L,8L,8L,8L,8L,8L,8L,8L,8L},{8L,8L,8L,8L,8L,8L,8L,8L,8L,8L},{8L,8L,8L,8L,8L,8L,8L,8L,8L,8L}};
static union U1 g_90 = {0};/* VOLATILE GLOBAL g_90 */
/* Starts as null. func_58 sets it to &g_84[3], and func_43 and func_53 write through it without a
   test, so func_58 has to run before control reaches those writes. */
static int8_t *g_92 = (void*)0;
/* Element [0][0] is the source for each struct that func_61 returns, so a change to it spreads to
   g_96 through func_58 and func_53. */
static struct S0 g_93[2][3] = {{{0x505EL,14},{0x505EL,14},{0x505EL,14}},{{0x505EL,14},{0x505EL,14},{0x505EL,14}}};
static struct S0 * volatile g_94[9] = {&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0]};
/* Initial entries alternate between {8, 22} and {1, 7}. func_58 replaces entry 1, and func_53
   works on entry 7 through l_125. */
static struct S0 g_96[8] = {{8UL,22},{1UL,7},{8UL,22},{1UL,7},{8UL,22},{1UL,7},{8UL,22},{1UL,7}};
static volatile union U1 g_114 = {0};/* VOLATILE GLOBAL g_114 */
static volatile union U1 * volatile g_113 = &g_114;/* VOLATILE GLOBAL g_113 */
/* Following this pointer once gives g_113 and twice gives the union g_114. The pointer itself is
   const, while both levels behind it are volatile, so each of those reads must be carried out. */
static volatile union U1 * volatile * const g_112 = &g_113;
static union U1 g_120 = {0};/* VOLATILE GLOBAL g_120 */
/* Starts at 46054. func_1 uses it as a loop counter and leaves it at 0, which is the value the
   checksum sees. */
static uint16_t g_132 = 0xB3E6L;
static uint32_t g_143 = 0xADF69682L;
/* Unsigned, so decrementing a zero wraps. Eight decrements from 0, as in the first loop of
   func_53, give 4294967288. */
static uint32_t g_148[2] = {0UL,0UL};
static int32_t g_164 = 0L;
/* Refers to the slot g_42[6][7][3], which initially holds &g_3. Reading *g_180 therefore yields an
   int32_t pointer, and writing it redirects the slot without changing g_180. */
static int32_t ** volatile g_180 = &g_42[6][7][3];/* VOLATILE GLOBAL g_180 */
static int64_t g_191 = (-1L);
static uint64_t g_198 = 0x381F6D5568E7AC05LL;
static const uint16_t * volatile * volatile g_205 = (void*)0;/* VOLATILE GLOBAL g_205 */
static int16_t *g_233 = (void*)0;
static int16_t **g_232 = &g_233;
/* Three levels lead to an int16_t: g_231 to g_232 to g_233, which starts null. A store to *g_231
   replaces g_232, and then **g_231 no longer reaches g_233. */
static int16_t *** volatile g_231 = &g_232;/* VOLATILE GLOBAL g_231 */
static struct S0 g_262 = {2UL,29};/* VOLATILE GLOBAL g_262 */
static union U1 g_270 = {0};/* VOLATILE GLOBAL g_270 */
static union U1 g_271 = {0};/* VOLATILE GLOBAL g_271 */
static union U1 g_272 = {0};/* VOLATILE GLOBAL g_272 */
static union U1 g_273 = {0};/* VOLATILE GLOBAL g_273 */
static union U1 g_274[3][5] = {{{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0}}};
/* Some entries are null, for instance [0][4] and [1][1], so an entry may be compared freely but
   needs a check before it is followed. */
static union U1 *g_269[3][5] = {{&g_272,&g_271,&g_271,&g_272,(void*)0},{&g_272,(void*)0,&g_270,&g_270,(void*)0},{(void*)0,&g_271,&g_270,&g_274[0][1],&g_274[0][1]}};
static union U1 g_276 = {0};/* VOLATILE GLOBAL g_276 */
static volatile uint32_t *g_287 = (void*)0;
/* Leads to g_287, which is null at the start. *g_286 can be compared with another pointer, but
   **g_286 has no object behind it in that state. */
static volatile uint32_t ** volatile g_286 = &g_287;/* VOLATILE GLOBAL g_286 */
static volatile union U1 g_294 = {0};/* VOLATILE GLOBAL g_294 */
/* Also reachable as *g_828, so expressions that increment, decrement or store through g_828 change
   this variable and its part of the checksum. */
static uint8_t g_351 = 0x7FL;
/* Element [1][9], initially 0x15, is the one written by name in func_43 and func_53, and g_1354
   points to it as well. */
static int8_t g_376[8][10] = {{1L,0L,0x46L,0L,1L,0xE3L,0x69L,0xFDL,(-1L),0x15L},{0x69L,(-8L),0x15L,0xE3L,0x95L,0xA3L,0xA3L,0x95L,0xE3L,0x15L},{0xE3L,0xE3L,0x1EL,0x15L,1L,0xC9L,0x95L,0x46L,0L,(-1L)},{0x46L,0L,0x95L,(-1L),0L,(-1L),0x95L,0L,0x46L,0xE3L},{(-8L),0xE3L,0L,1L,(-1L),0xADL,0xA3L,0L,0L,0xA3L},{0L,(-8L),1L,1L,(-8L),0L,0x69L,0xADL,0x46L,0xC9L},{0xC9L,0L,0xE3L,(-1L),0L,0x1EL,0L,0x1EL,0L,(-1L)},{0xC9L,0x1EL,0xC9L,0x15L,0xA3L,0L,(-1L),(-1L),0xE3L,0xADL}};
static uint16_t g_399 = 0x4654L;
static union U1 g_447 = {0};/* VOLATILE GLOBAL g_447 */
static union U1 g_453[9] = {{0},{0},{0},{0},{0},{0},{0},{0},{0}};
static const int8_t g_519 = (-1L);
static uint16_t **g_531 = (void*)0;
static uint16_t ***g_530 = &g_531;
static uint16_t ****g_529[1][9] = {{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530}};
/* The chain runs from here to g_529[0][8], then g_530, then g_531, which is null. Assigning *g_528
   changes the array element and leaves g_530 and g_531 alone. */
static uint16_t ***** volatile g_528 = &g_529[0][8];/* VOLATILE GLOBAL g_528 */
static const uint8_t g_546 = 0x34L;
static volatile union U1 g_557[9][7] = {{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}}};
static volatile struct S0 g_566 = {65528UL,20};/* VOLATILE GLOBAL g_566 */
static struct S0 g_576 = {0xA24FL,0};/* VOLATILE GLOBAL g_576 */
static struct S0 g_577 = {0xF1E7L,4};/* VOLATILE GLOBAL g_577 */
static volatile struct S0 g_597 = {0x3FCDL,7};/* VOLATILE GLOBAL g_597 */
static union U1 g_609[8] = {{0},{0},{0},{0},{0},{0},{0},{0}};
static struct S0 g_660 = {65529UL,3};/* VOLATILE GLOBAL g_660 */
static union U1 g_666 = {0};/* VOLATILE GLOBAL g_666 */
/* An array of one volatile counter. func_53 adds one to it just before its final return, and
   func_9 reads it for the access alone, since the comma operator drops the value. */
static volatile uint32_t g_693[1] = {0xF1BB0AFAL};
static union U1 g_710 = {0};/* VOLATILE GLOBAL g_710 */
/* Refers to the slot g_42[2][6][3], initially &g_3. g_956 and g_1396 refer to the same slot, so a
   store through one of the three is seen through the others. */
static int32_t ** volatile g_716 = &g_42[2][6][3];/* VOLATILE GLOBAL g_716 */
static volatile struct S0 g_720 = {1UL,7};/* VOLATILE GLOBAL g_720 */
static volatile struct S0 g_722 = {0UL,16};/* VOLATILE GLOBAL g_722 */
static const int16_t ****g_738 = (void*)0;
/* Read through g_1020 and g_1019 as well as by name. func_1 returns it as **g_1019, which gives -1
   when nothing has changed it. */
static int32_t g_742 = (-1L);
static const union U1 g_750 = {0};/* VOLATILE GLOBAL g_750 */
static uint32_t g_793 = 0xF47B3089L;
/* Null at the start. func_43 assigns it to itself and compares it, which touches the pointer but
   does not follow it. */
static const union U1 ***g_823 = (void*)0;
/* A second route to g_351. Writes through this pointer must keep in mind that the target is an
   unsigned byte, so decrementing 0 gives 255. */
static uint8_t *g_828 = &g_351;
/* All 24 entries are &g_828, so any valid index pair gives the same non-null address. func_43
   relies on this when it compares [2][4] with a null pointer and gets 0. */
static uint8_t * volatile *g_827[4][6] = {{&g_828,&g_828,&g_828,&g_828,&g_828,&g_828},{&g_828,&g_828,&g_828,&g_828,&g_828,&g_828},{&g_828,&g_828,&g_828,&g_828,&g_828,&g_828},{&g_828,&g_828,&g_828,&g_828,&g_828,&g_828}};
static struct S0 g_860 = {65528UL,31};/* VOLATILE GLOBAL g_860 */
static volatile union U1 g_861 = {0};/* VOLATILE GLOBAL g_861 */
static int32_t ** volatile g_956 = &g_42[2][6][3];/* VOLATILE GLOBAL g_956 */
static const union U1 ****g_958 = (void*)0;
static const union U1 ***** volatile g_957[7][4] = {{&g_958,(void*)0,&g_958,(void*)0},{&g_958,&g_958,&g_958,&g_958},{(void*)0,&g_958,&g_958,(void*)0},{&g_958,(void*)0,&g_958,&g_958},{&g_958,&g_958,&g_958,&g_958},{(void*)0,&g_958,&g_958,&g_958},{&g_958,&g_958,&g_958,&g_958}};
static volatile struct S0 g_963[2] = {{7UL,13},{7UL,13}};
/* Refers to g_722, so a struct assigned to *g_964 ends up in g_722 and changes two of the hashed
   values. */
static volatile struct S0 * volatile g_964 = &g_722;/* VOLATILE GLOBAL g_964 */
static union U1 g_984 = {0};/* VOLATILE GLOBAL g_984 */
static const struct S0 g_989 = {0x5C34L,0};/* VOLATILE GLOBAL g_989 */
static volatile struct S0 g_991 = {65535UL,14};/* VOLATILE GLOBAL g_991 */
static const struct S0 g_1016 = {0xD2ECL,0};/* VOLATILE GLOBAL g_1016 */
static int64_t g_1018[2][1] = {{5L},{5L}};
/* The pointee is const through this path only. g_742 itself is an ordinary variable and changes
   when func_43 counts with it, so two reads through this pointer may differ. */
static const int32_t *g_1020 = &g_742;
/* The pointer stored here is const and cannot be redirected, but *g_1019, which is g_1020, can be.
   func_43 contains such an assignment. */
static const int32_t ** const  volatile g_1019 = &g_1020;/* VOLATILE GLOBAL g_1019 */
static union U1 * const *** const *g_1030[1] = {(void*)0};
static const union U1 g_1035[4] = {{0},{0},{0},{0}};
static int16_t g_1068 = 0L;
static volatile struct S0 g_1084 = {65535UL,18};/* VOLATILE GLOBAL g_1084 */
static const int32_t ** volatile g_1100 = &g_1020;/* VOLATILE GLOBAL g_1100 */
static union U1 g_1121 = {0};/* VOLATILE GLOBAL g_1121 */
static union U1 g_1124[1][1][4] = {{{{0},{0},{0},{0}}}};
static int8_t g_1128 = 0x10L;
static struct S0 g_1193 = {1UL,7};/* VOLATILE GLOBAL g_1193 */
static const struct S0 g_1223[5] = {{3UL,17},{3UL,17},{3UL,17},{3UL,17},{3UL,17}};
static const struct S0 g_1290 = {65535UL,17};/* VOLATILE GLOBAL g_1290 */
static uint8_t *** const g_1334 = (void*)0;
/* All entries refer to g_1334, which is a null constant. Following an entry once is valid and
   gives null, and following it twice is not. */
static uint8_t *** const *g_1333[7][9] = {{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334},{&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334,&g_1334}};
/* Points to the same element that func_43 and func_53 reach as g_376[1][9], so the two names are
   aliases. */
static int8_t *g_1354 = &g_376[1][9];
static struct S0 g_1364 = {0xEDB0L,29};/* VOLATILE GLOBAL g_1364 */
static int32_t ** const  volatile g_1396 = &g_42[2][6][3];/* VOLATILE GLOBAL g_1396 */
static volatile struct S0 g_1397[1][4] = {{{0x435BL,2},{0x435BL,2},{0x435BL,2},{0x435BL,2}}};
static volatile struct S0 * volatile g_1398 = (void*)0;/* VOLATILE GLOBAL g_1398 */
static volatile struct S0 * volatile g_1399 = &g_1084;/* VOLATILE GLOBAL g_1399 */
static struct S0 *g_1418[1][5][7] = {{{&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0]},{&g_660,&g_660,&g_660,&g_660,&g_660,&g_660,&g_660},{&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0]},{&g_660,&g_660,&g_660,&g_660,&g_660,&g_660,&g_660},{&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0],&g_93[0][0]}}};
/* Goes through the array slot g_1418[0][1][3], which holds &g_660. g_1423 refers to the same slot. */
static struct S0 **g_1417 = &g_1418[0][1][3];
static struct S0 **g_1423 = &g_1418[0][1][3];
static int32_t g_1491[7] = {(-1L),0x9B4FF18DL,0x9B4FF18DL,(-1L),0x9B4FF18DL,0x9B4FF18DL,(-1L)};
static int32_t *g_1494 = &g_1491[5];
static int32_t **g_1493 = &g_1494;
/* Three levels down is g_1491[5]. The path is g_1493, then g_1494, then the element, and only the
   outermost pointer is volatile. */
static int32_t *** volatile g_1492 = &g_1493;/* VOLATILE GLOBAL g_1492 */
static union U1 g_1525[3][8][10] = {{{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}}},{{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}}},{{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0},{0},{0},{0}}}};
static union U1 g_1550 = {0};/* VOLATILE GLOBAL g_1550 */
static const int64_t g_1557[8] = {0L,0L,0L,0L,0L,0L,0L,0L};
static union U1 g_1571 = {0};/* VOLATILE GLOBAL g_1571 */
static int32_t g_1601 = (-2L);
static union U1 g_1620 = {0};/* VOLATILE GLOBAL g_1620 */
static volatile int32_t * volatile **g_1626 = (void*)0;
static const union U1 *g_1665 = &g_271;
static const union U1 * const *g_1664 = &g_1665;
/* Leads through g_1664 and g_1665 to g_271. The const qualifiers stop writes to the union along
   this path, although g_271 itself is not const. */
static const union U1 * const **g_1663 = &g_1664;
static volatile union U1 g_1680 = {0};/* VOLATILE GLOBAL g_1680 */
/* One step leads to g_1626, which is null, so the chain can be followed once and no further. */
static volatile int32_t * volatile ***g_1685 = &g_1626;
static union U1 g_1728[9][7] = {{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}},{{0},{0},{0},{0},{0},{0},{0}}};
static volatile int64_t g_1736 = (-7L);/* VOLATILE GLOBAL g_1736 */
static volatile int64_t *g_1735 = &g_1736;
/* func_1 compares this value with the address of a local pointer. The chain behind it goes to
   g_1735 and then to g_1736, which holds -7, but the comparison does not follow it. */
static volatile int64_t ** volatile g_1734 = &g_1735;/* VOLATILE GLOBAL g_1734 */
static struct S0 g_1742[10] = {{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15},{0x0EAEL,15}};
/* Read-only data of 5 by 6 by 7 values. Entries above 0x7FFF do not fit a signed 16-bit type and
   turn negative on the usual targets, for example 0xAD27 becomes -21209. */
static const int16_t g_1743[5][6][7] = {{{0xEB4AL,(-9L),0x82FBL,(-4L),0xD081L,0xFD41L,0x9FC5L},{0xB2B6L,1L,(-8L),0x0409L,0L,0L,0L},{0x1F7CL,6L,(-1L),6L,0x1F7CL,0xAD27L,0x82FBL},{0xB2B6L,(-1L),(-1L),(-7L),(-4L),0xFAE4L,0xF238L},{0x1F7CL,0x2C36L,0xE9EAL,0x6AB4L,0x7818L,(-7L),0x5597L},{0xB2B6L,(-7L),2L,0x174EL,5L,0xE560L,0xFAE4L}},{{0x1F7CL,0xD1CBL,(-9L),1L,0x8EB9L,0x5597L,0L},{0xB2B6L,0xA2B0L,(-1L),(-1L),0xE331L,0x9C32L,0xD2D4L},{0x1F7CL,0x6AB4L,(-9L),0xD1CBL,0x9FC5L,(-1L),(-1L)},{0xB2B6L,4L,2L,4L,0xB2B6L,0xF238L,0xE560L},{0x1F7CL,0xD7F1L,0x7D71L,1L,0xFD41L,0x97CDL,0xAD27L},{0xB2B6L,0x174EL,(-1L),1L,0L,0xD2D4L,1L}},{{0x1F7CL,1L,0x3CF1L,0x2C36L,0x8E7BL,0x82FBL,0x97CDL},{0xB2B6L,0x0409L,0xA00DL,0xA2B0L,0x21A8L,1L,0x9C32L},{0x1F7CL,1L,0xCDFDL,0xD7F1L,8L,0L,(-7L)},{0xB2B6L,1L,(-8L),0x0409L,0L,0L,0L},{0x1F7CL,6L,(-1L),6L,0x1F7CL,0xAD27L,0x82FBL},{0xB2B6L,(-1L),(-1L),(-7L),(-4L),0xFAE4L,0xF238L}},{{0x1F7CL,0x2C36L,0xE9EAL,0x6AB4L,0x7818L,(-7L),0x5597L},{0xB2B6L,(-7L),2L,0x174EL,5L,0xE560L,0xFAE4L},{0x1F7CL,0xD1CBL,(-9L),1L,0x8EB9L,0x5597L,0L},{0xB2B6L,0xA2B0L,(-1L),(-1L),0xE331L,0x9C32L,0xD2D4L},{0x1F7CL,0x6AB4L,(-9L),0xD1CBL,0x9FC5L,(-1L),(-1L)},{0xB2B6L,4L,2L,4L,0xB2B6L,0xF238L,0xE560L}},{{0x1F7CL,0xD7F1L,0x7D71L,1L,0xFD41L,0x97CDL,0xAD27L},{0xB2B6L,0x174EL,(-1L),1L,0L,0xD2D4L,1L},{0x1F7CL,1L,0x3CF1L,0x2C36L,0x8E7BL,0x82FBL,0x97CDL},{0xB2B6L,0x0409L,0xA00DL,0xA2B0L,0x21A8L,1L,0x9C32L},{0x1F7CL,0xD081L,0x8642L,7L,0x5597L,0x3CF1L,(-9L)},{0xF238L,0L,(-8L),0xE85AL,0xD2D4L,(-1L),(-1L)}}};


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Returns &g_38 whatever the arguments are. p_6 is overwritten with 1 before it is tested, so the
   loop is entered and its first statement returns. */
static int32_t * func_4(uint32_t  p_5, int16_t  p_6, int64_t  p_7, int8_t * p_8);
/* Flips the lowest bit of *p_11, then XORs the new value into g_38, and returns g_96[1].f0. p_11
   must point to writable storage. p_12 is not followed, since only the address of the parameter is
   compared. On the way it also decrements g_351 and replaces g_399. */
static uint32_t  func_9(uint8_t  p_10, int32_t * const  p_11, int32_t * p_12, uint32_t  p_13);
/* Returns p_28 converted to a signed type, and does its real work through globals: g_38 becomes 0,
   g_19 ends at -1, g_36 at 0, g_191 at -29, and slot g_42[2][6][3] refers to g_38. */
static int32_t  func_27(uint32_t  p_28);
/* Returns &g_3 during the first pass of its nested loops. By then g_86 is 6, g_164 is 0, g_191 is
   1 and slot g_42[2][6][3] refers to g_38, and neither argument has had an influence. */
static int32_t * func_43(int16_t  p_44, int16_t  p_45);
/* Leaves g_399 at 12 and g_52 at 249 and returns a copy of g_710. The parameters do not affect the
   result, and p_48 is not followed. */
static union U1  func_46(uint8_t  p_47, int32_t ** p_48, int16_t  p_49, uint32_t  p_50);
/* Needs a readable p_54 and a non-null g_92, because it dereferences both. Passing it the result
   of func_58 meets both needs, since that call returns &g_19 and sets g_92. The value returned at
   the end is the address of a slot in g_42, not of a local. */
static int32_t ** func_53(const int8_t * p_54, uint32_t  p_55, uint64_t  p_56, uint32_t  p_57);
/* Prepares state for func_53: it points g_92 at g_84[3], sets g_86 to 1, sets g_88[0][4] to 1 or 0
   depending on g_19, and copies g_93[0][0] into g_96[1]. A non-zero p_59 also clears g_84[3]. */
static const int8_t * func_58(uint32_t  p_59);
/* Returns a copy of g_93[0][0] and ignores its parameters. Callers still have an effect through
   it, because argument expressions with assignments in them are evaluated before the call. */
static struct S0  func_61(uint8_t  p_62, int32_t ** const  p_63, uint32_t  p_64);
/* Returns p_74 reduced to a signed byte, so 300 comes back as 44. The two pointer parameters and
   p_71 are not used, so null pointers are acceptable here. */
static int8_t  func_70(int16_t  p_71, int32_t * p_72, uint8_t * p_73, int32_t  p_74);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3 g_1734 g_132 g_1742 g_1743 g_1019 g_1020 g_742
 * writes: g_3 g_132
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* The path through this function is short: fill the local arrays, run g_3 up to 4, toggle
       l_1405, set g_132 to 0 and return g_742. Its lasting effects are the new values of g_3 and
       g_132. */
    uint16_t l_2[4];
    uint64_t l_1355 = 1UL;
    int8_t *l_1394[6];
    int32_t l_1405 = 4L;
    int32_t l_1454 = 0xE8F885E1L;
    int64_t l_1456 = 0xFEA267C07960EC64LL;
    int32_t l_1458[3];
    uint32_t l_1478 = 0xF6307A56L;
    uint32_t l_1487 = 4294967294UL;
    const union U1 **l_1503 = (void*)0;
    const union U1 *** const l_1502[6][8] = {{(void*)0,&l_1503,(void*)0,(void*)0,(void*)0,(void*)0,&l_1503,(void*)0},{&l_1503,(void*)0,&l_1503,(void*)0,&l_1503,&l_1503,(void*)0,&l_1503},{&l_1503,&l_1503,(void*)0,&l_1503,(void*)0,&l_1503,&l_1503,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,&l_1503,(void*)0,(void*)0,(void*)0},{(void*)0,&l_1503,&l_1503,&l_1503,&l_1503,(void*)0,&l_1503,&l_1503},{(void*)0,&l_1503,(void*)0,(void*)0,(void*)0,(void*)0,&l_1503,(void*)0}};
    int32_t * const * const l_1546 = &g_1494;
    uint16_t l_1558 = 0x3F17L;
    int64_t *l_1568 = &g_1018[0][0];
    uint8_t l_1602 = 0x10L;
    const uint64_t l_1603 = 0x81E65287C485999ELL;
    int32_t l_1681 = 1L;
    int16_t l_1709 = 0xD8B0L;
    int8_t l_1710 = (-1L);
    uint16_t ***l_1745 = &g_531;
    uint16_t ***l_1746 = &g_531;
    uint64_t l_1752 = 1UL;
    int i, j;
    /* The arrays without initialisers are filled by loops because automatic storage starts with
       indeterminate values. The same pattern opens the larger functions below. */
    for (i = 0; i < 4; i++)
        l_2[i] = 65535UL;
    for (i = 0; i < 6; i++)
        l_1394[i] = &g_1128;
    for (i = 0; i < 3; i++)
        l_1458[i] = 0x668E646AL;
    /* The counter is the global g_3, so the loop leaves a visible result: the test fails at 4, and
       4 is what the checksum receives. The body only sets up block-local variables, so the four
       passes change nothing else. */
    for (g_3 = 0; (g_3 <= 3); g_3 += 1)
    { /* block id: 3 */
        int8_t *l_18 = &g_19;
        uint32_t *l_31 = &g_32;
        uint32_t *l_33 = (void*)0;
        uint32_t *l_34 = (void*)0;
        uint32_t *l_35 = &g_36;
        int32_t *l_1404[3];
        uint8_t ****l_1406 = (void*)0;
        uint8_t *****l_1407 = &l_1406;
        uint32_t l_1408 = 0x8902DD7BL;
        /* Initialising a pointer with the address of a global slot does not write to that slot, so
           g_1418 is unchanged by this block. */
        struct S0 **l_1422 = &g_1418[0][1][3];
        uint32_t l_1440 = 0UL;
        int8_t l_1450[5][9] = {{1L,(-10L),1L,(-10L),1L,(-10L),1L,(-10L),1L},{0x70L,0xBEL,0xBEL,0x70L,0x70L,0xBEL,0xBEL,0x70L,0x70L},{2L,(-10L),2L,(-10L),2L,(-10L),2L,(-10L),2L},{0x70L,0x70L,0xBEL,0xBEL,0x70L,0x70L,0xBEL,0xBEL,0x70L},{1L,(-10L),1L,(-10L),1L,(-10L),1L,(-10L),1L}};
        uint32_t l_1451 = 18446744073709551615UL;
        uint32_t l_1463[8][5] = {{0xB6060B1DL,8UL,2UL,0xFE5FE691L,0xFE5FE691L},{0xADC2CCD9L,0x17F91F60L,0xADC2CCD9L,1UL,0xADC2CCD9L},{0xB6060B1DL,0xFE5FE691L,8UL,8UL,0xFE5FE691L},{0UL,1UL,0x2A90531EL,1UL,0UL},{0xFE5FE691L,8UL,8UL,0xFE5FE691L,0xB6060B1DL},{0xADC2CCD9L,1UL,0xADC2CCD9L,0x17F91F60L,0xADC2CCD9L},{0xFE5FE691L,0xFE5FE691L,2UL,8UL,0xB6060B1DL},{0UL,0x17F91F60L,0x2A90531EL,0x17F91F60L,0UL}};
        int32_t *l_1490 = &g_1491[5];
        int32_t **l_1489 = &l_1490;
        int32_t l_1640 = (-1L);
        int i, j;
        for (i = 0; i < 3; i++)
            l_1404[i] = (void*)0;
    }
    /* The address of a local pointer can't equal g_1734, which refers to g_1735, so the comparison
       gives 1. l_1405 therefore goes from 4 to 5. The comma operator evaluates l_1454 and drops
       it, but the volatile g_1734 is really read. */
    l_1405 ^= (&l_1568 != (l_1454 , g_1734));
    /* The counter is set to 0 and then tested against 33, so the body is skipped. The
       initialisation still takes effect, and this is how g_132 drops from 46054 to 0. */
    for (g_132 = 0; (g_132 > 33); g_132++)
    { /* block id: 866 */
        uint64_t l_1741 = 0UL;
        uint16_t ***l_1744 = &g_531;
        uint16_t ****l_1747 = &l_1746;
        /* l_1753 is an alias for l_1454, so the XOR below works on that local. The two chained
           assignments in it both deal with pointers holding &g_531. */
        int32_t *l_1753 = &l_1454;
        (*l_1753) ^= ((safe_mul_func_int16_t_s_s(l_1741, (((((g_1742[1] , g_1743[1][4][6]) , (((l_1745 = l_1744) != ((*l_1747) = l_1746)) & (safe_lshift_func_uint8_t_u_s(246UL, 0)))) == ((&g_1557[1] != &l_1456) > (&l_1744 == &g_530))) > 0x17B3416EL) & l_1752))) , l_1405);
    }
    /* Bit 1 is already set in 0x668E646A, whose last hex digit is binary 1010, so the OR leaves
       the element as it was. */
    l_1458[2] |= 2L;
    /* Two steps, through g_1020, lead to g_742, so the result is -1 with the initial data. main
       drops this value, and only the globals carry results onward. */
    return (**g_1019);
}


/* ------------------------------------------ */
/* 
 * reads : g_716 g_42
 * writes:
 */
static int32_t * func_4(uint32_t  p_5, int16_t  p_6, int64_t  p_7, int8_t * p_8)
{ /* block id: 702 */
    int32_t *l_1395 = &g_38;
    /* Overwriting p_6 makes the test independent of the caller: 1 is not below 0, so the body is
       entered. */
    for (p_6 = 1; (p_6 >= 0); p_6 -= 1)
    { /* block id: 705 */
        /* g_38 is static, so the address stays valid after the return. The decrement in the loop
           header isn't reached. */
        return l_1395;
    }
    /* Would give the current content of slot g_42[2][6][3], which can be null or any address
       stored there earlier. */
    return (*g_716);
}


/* ------------------------------------------ */
/* 
 * reads : g_1364 g_828 g_351 g_693 g_198 g_1223.f1 g_1020 g_742 g_52 g_93 g_164 g_38 g_96.f0
 * writes: g_351 g_399 g_164 g_38
 */
static uint32_t  func_9(uint8_t  p_10, int32_t * const  p_11, int32_t * p_12, uint32_t  p_13)
{ /* block id: 695 */
    /* Cut to 16 bits this is 0xEAEA, which is negative as a signed value. The shifted result stays
       negative, while p_10 is 0 to 255, so the first inequality in the large expression is true
       for any p_10. */
    uint64_t l_1360 = 0xDF324618C2FAEAEALL;
    /* Non-zero, so the && that starts with it goes on to evaluate its right side. That side holds
       the decrement of g_351 and the store to g_399, which would not happen with a zero here. */
    uint32_t l_1363 = 0xE725F898L;
    int32_t l_1389[3][7][7] = {{{(-3L),(-1L),0x0B4D10D9L,(-1L),(-3L),(-5L),4L},{0x41AA2D94L,0x89BA992AL,1L,9L,0x67712CB8L,0xF78912FEL,0xBC57375AL},{(-9L),1L,0x0B4D10D9L,1L,0x86814D73L,4L,(-9L)},{0x41AA2D94L,9L,(-2L),0L,(-10L),0xF78912FEL,(-10L)},{(-3L),6L,1L,1L,(-9L),(-5L),(-5L)},{0xA49C5CA2L,9L,0xFE32C7B1L,9L,0xA49C5CA2L,0xE14CA638L,(-10L)},{6L,1L,(-1L),8L,1L,0x0B4D10D9L,0x4E86164DL}},{{0xF78912FEL,0xCA96434FL,3L,0x7C7DA30AL,0xE14CA638L,1L,0x97BA94D2L},{1L,8L,1L,0xFCA01A36L,(-5L),0x0B4D10D9L,(-1L)},{(-10L),0x02320053L,0x1173984BL,0x7C7DA30AL,0xF78912FEL,(-2L),(-2L)},{4L,8L,0xA9F14759L,8L,4L,1L,(-1L)},{0x402F7F97L,0xCA96434FL,0xCAEFFE44L,0L,0xF78912FEL,0xFE32C7B1L,0x97BA94D2L},{1L,3L,0xA9F14759L,0xF8672245L,(-5L),(-1L),0x4E86164DL},{0x402F7F97L,0L,0x1173984BL,(-4L),0xE14CA638L,0xFE32C7B1L,1L}},{{4L,0x19D037D2L,1L,0xF8672245L,1L,1L,1L},{(-10L),0L,3L,0L,(-10L),(-2L),1L},{1L,3L,0x6BE4800FL,8L,1L,0x0B4D10D9L,0x4E86164DL},{0xF78912FEL,0xCA96434FL,3L,0x7C7DA30AL,0xE14CA638L,1L,0x97BA94D2L},{1L,8L,1L,0xFCA01A36L,(-5L),0x0B4D10D9L,(-1L)},{(-10L),0x02320053L,0x1173984BL,0x7C7DA30AL,0xF78912FEL,(-2L),(-2L)},{4L,8L,0xA9F14759L,8L,4L,1L,(-1L)}}};
    uint32_t l_1390 = 0UL;
    int32_t l_1391 = 1L;
    /* Receives a byte-sized difference plus g_742, cut to 16 bits. With g_742 at -1 a difference
       of 0 would wrap to 65535. */
    uint16_t *l_1392 = &g_399;
    /* The statement using this alias reduces to an XOR with 1. The huge constant
       0xE6B421AA427314E6 can't be at or below a 0 or 1, so the right side of the > is 0 and the
       left side is 1. With *p_11 at 0 it becomes 1, and g_38 goes from 0x73AE4C7B to 0x73AE4C7A. */
    int32_t *l_1393 = &g_38;
    int i, j, k;
    (*l_1393) ^= ((*p_11) ^= ((((safe_rshift_func_int16_t_s_s(l_1360, 14)) != p_10) > (0xE6B421AA427314E6LL <= ((func_61(((safe_mul_func_int8_t_s_s((l_1363 && (g_1364 , (+(safe_mul_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((((*l_1392) = (safe_add_func_uint32_t_u_u((safe_sub_func_uint8_t_u_u((--(*g_828)), ((-1L) >= (safe_add_func_int8_t_s_s(((((safe_mul_func_int16_t_s_s(((((((!((safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((l_1389[2][4][0] = (safe_lshift_func_int8_t_s_u((safe_mod_func_int32_t_s_s((&g_42[2][6][3] != (g_693[0] , &p_12)), l_1360)), p_10))), p_10)), l_1363)) || l_1363)) , l_1363) > p_13) , l_1390) >= g_198) , (-8L)), g_1223[4].f1)) && l_1391) < l_1363) , p_10), l_1363))))), (*g_1020)))) | 0xA18FL), g_52)), 0x3E38L))))), p_13)) == 65533UL), &g_42[2][6][3], p_13) , p_10) >= l_1390))) < 0x12B9504FF749C914LL));
    /* Reads a volatile member. The value is 1 with the initial data and 0x505E after func_58 has
       copied g_93[0][0] into this entry. */
    return g_96[1].f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_36 g_191 g_1084.f0 g_1290 g_399 g_828 g_232 g_233 g_88 g_93.f1 g_660.f1 g_529 g_38 g_710 g_351
 * writes: g_38 g_19 g_42 g_36 g_191 g_399 g_351 g_1333 g_529 g_52 g_198
 */
static int32_t  func_27(uint32_t  p_28)
{ /* block id: 6 */
    /* A second name for g_38. Its address is later passed to func_46 as an int32_t **, which is
       why it is a variable and not a plain use of g_38. */
    int32_t *l_37 = &g_38;
    /* Filled with -1 below. Since each element is non-zero, the test of l_39[g_36] further down
       succeeds on its first try. */
    int8_t l_39[3];
    int8_t l_1071 = 0x31L;
    int16_t ***l_1074 = &g_232;
    int16_t ****l_1073[2][3];
    int16_t *****l_1072 = &l_1073[0][2];
    int32_t l_1129[7] = {4L,4L,0x32E13826L,4L,4L,0x32E13826L,4L};
    /* Refers to the same element as g_528, so the self-assignment made through it below leaves the
       global chain intact. */
    uint16_t *****l_1173 = &g_529[0][8];
    union U1 **l_1233[8] = {&g_269[0][0],&g_269[0][0],&g_269[0][0],&g_269[0][0],&g_269[0][0],&g_269[0][0],&g_269[0][0],&g_269[0][0]};
    union U1 ** const *l_1232 = &l_1233[1];
    int32_t *l_1255[5];
    uint8_t **l_1258[10][1][5] = {{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}},{{&g_828,&g_828,&g_828,&g_828,&g_828}}};
    uint16_t ****l_1266 = &g_530;
    uint8_t ***l_1270 = &l_1258[1][0][1];
    union U1 ***l_1278 = &l_1233[7];
    union U1 ****l_1277 = &l_1278;
    int16_t l_1335[10][6][3] = {{{0x0A58L,0x96D3L,0xDF8AL},{(-3L),0xB65EL,(-3L)},{0x9B1CL,0xFFE2L,0L},{0xAAF4L,1L,2L},{0L,(-1L),1L},{0L,(-1L),0x9B1CL}},{{0xAAF4L,0x7CD6L,0x6460L},{0x9B1CL,(-1L),0L},{1L,0x0A58L,0xEBF4L},{0x70A6L,(-9L),(-8L)},{0xC761L,0x2CABL,0xAAF4L},{(-1L),0x8283L,0x2629L}},{{0x2629L,3L,0x13B6L},{0xA80CL,0x13B6L,0L},{0x7CD6L,0x7CD6L,0L},{0x4786L,6L,0xA792L},{(-1L),(-1L),(-1L)},{0xF875L,(-3L),0x70A6L}},{{0xA792L,(-1L),(-1L)},{0x789EL,0L,0xA792L},{0xCC67L,0x520CL,0L},{1L,0x850BL,0L},{0xAAF4L,0xAE9EL,0x13B6L},{0xA0D9L,0xF47FL,0x2629L}},{{3L,(-10L),0xAAF4L},{0x96D3L,1L,(-8L)},{0L,0L,0xEBF4L},{0xF47FL,0L,(-7L)},{(-4L),(-1L),0xF9C0L},{(-9L),0x8B3FL,1L}},{{(-10L),0L,0x4786L},{0x8ED1L,0L,6L},{0x13B6L,0x8B3FL,0x0A58L},{0xEBF4L,(-1L),6L},{0x2CABL,0L,0xA80CL},{(-1L),0L,(-1L)}},{{0xB65EL,1L,0xFFE2L},{0L,(-10L),0x96D3L},{0xD22CL,0xF47FL,0x850BL},{(-8L),0xAE9EL,0xC761L},{0L,0x850BL,0L},{0xD649L,0x520CL,(-9L)}},{{0x1AE9L,0L,0x4DF7L},{0xDF8AL,(-1L),3L},{0x2059L,(-3L),(-8L)},{0xDF8AL,(-1L),0L},{0x1AE9L,6L,3L},{0xD649L,0x7CD6L,(-9L)}},{{0L,0x13B6L,0xE086L},{(-8L),3L,(-1L)},{0xD22CL,0x8283L,0xCC67L},{0L,0x2CABL,0x8ED1L},{0xB65EL,(-9L),0xDF8AL},{(-1L),0x0A58L,0x789EL}},{{0x2CABL,(-1L),2L},{0xEBF4L,2L,(-1L)},{0x13B6L,0x9B1CL,0x8283L},{0x8ED1L,2L,0x8283L},{(-10L),(-1L),(-1L)},{(-9L),0xF875L,2L}}};
    int32_t ***l_1351 = (void*)0;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_39[i] = (-1L);
    /* The entries must point to l_1074 before l_1072, which addresses [0][2], could be followed.
       Initialising l_1072 earlier was fine because it takes only the address of the element. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_1073[i][j] = &l_1074;
    }
    for (i = 0; i < 5; i++)
        l_1255[i] = &g_742;
    (*l_37) = 0L;
    /* Counts the global down from 2 to 0 and leaves it at -1, the value that ends the loop. A
       version with a local counter would change what g_19 contributes afterwards. */
    for (g_19 = 2; (g_19 >= 0); g_19 -= 1)
    { /* block id: 10 */
        int32_t *l_40 = &g_38;
        int32_t **l_41[6][7][5] = {{{&l_40,&l_37,&l_40,(void*)0,(void*)0},{&l_40,&l_37,&l_40,&l_40,(void*)0},{&l_40,&l_40,&l_40,&l_37,(void*)0},{&l_40,&l_37,&l_40,&l_40,&l_37},{&l_40,&l_37,&l_40,(void*)0,(void*)0},{&l_40,&l_37,&l_40,&l_40,(void*)0},{&l_40,&l_40,&l_40,&l_37,&l_40}},{{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40}},{{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40}},{{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40}},{{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40}},{{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,(void*)0,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40},{(void*)0,&l_40,&l_40,&l_40,&l_40},{&l_37,&l_37,&l_37,(void*)0,&l_40}}};
        int32_t *l_1025 = &g_742;
        int16_t ****l_1052 = (void*)0;
        int16_t *****l_1051[8][9][3] = {{{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,(void*)0},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,(void*)0,(void*)0},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052}},{{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,(void*)0,&l_1052},{(void*)0,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052}},{{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,(void*)0,&l_1052}},{{(void*)0,(void*)0,(void*)0},{&l_1052,(void*)0,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,(void*)0},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052}},{{(void*)0,&l_1052,&l_1052},{(void*)0,(void*)0,&l_1052},{&l_1052,(void*)0,&l_1052},{&l_1052,(void*)0,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052}},{{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,(void*)0},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,(void*)0,(void*)0}},{{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,(void*)0,&l_1052},{(void*)0,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052}},{{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{&l_1052,&l_1052,&l_1052},{(void*)0,&l_1052,&l_1052},{&l_1052,&l_1052,(void*)0},{&l_1052,(void*)0,(void*)0},{(void*)0,(void*)0,&l_1052},{(void*)0,&l_1052,&l_1052}}};
        const int32_t **l_1104 = (void*)0;
        uint32_t **l_1118 = (void*)0;
        union U1 *l_1123 = &g_1124[0][0][0];
        int8_t *l_1140 = &g_19;
        const int32_t *l_1166 = &g_38;
        int16_t l_1196 = (-1L);
        uint64_t *l_1251 = &g_198;
        uint8_t **l_1261 = (void*)0;
        uint16_t ****l_1265[10][8] = {{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530},{&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530,&g_530}};
        uint16_t *****l_1264 = &l_1265[7][3];
        uint8_t ****l_1269[1][1];
        union U1 ****l_1271 = (void*)0;
        union U1 *****l_1272 = (void*)0;
        union U1 ***l_1274[5];
        union U1 ****l_1273 = &l_1274[4];
        union U1 ****l_1276 = (void*)0;
        union U1 *****l_1275[5] = {&l_1276,&l_1276,&l_1276,&l_1276,&l_1276};
        uint32_t *l_1279 = &g_148[0];
        int i, j, k;
        /* The bounds are 1, so each loop makes one pass and sets the single element. */
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_1269[i][j] = (void*)0;
        }
        for (i = 0; i < 5; i++)
            l_1274[i] = (void*)0;
        /* Stores the address of a static variable in the shared table, so the slot stays valid
           after the return. All three passes store the same value. */
        g_42[2][6][3] = l_40;
        /* g_36 is reset to 0 here, and the break below comes before any increment, so 0 is also
           the value it keeps. */
        for (g_36 = 0; (g_36 <= 2); g_36 += 1)
        { /* block id: 14 */
            const union U1 *l_100 = (void*)0;
            const union U1 **l_99 = &l_100;
            int32_t l_117[6][2] = {{(-1L),(-1L)},{0x2F8B81D3L,(-1L)},{(-1L),0x2F8B81D3L},{(-1L),(-1L)},{0x2F8B81D3L,(-1L)},{(-1L),0x2F8B81D3L}};
            union U1 * const *l_1029 = &g_269[0][1];
            union U1 * const **l_1028 = &l_1029;
            union U1 * const ***l_1027 = &l_1028;
            union U1 * const *** const *l_1026 = &l_1027;
            int i, j;
            /* l_39[0] is -1, so the break is taken with g_36 at 0. The loop on g_38 below is not
               entered, and g_38 keeps the 0 given to it near the top. */
            if (l_39[g_36])
                break;
            /* Counts in g_38 itself, so running it to the end would leave g_38 at -1. */
            for (g_38 = 2; (g_38 >= 0); g_38 -= 1)
            { /* block id: 18 */
                uint8_t *l_51 = &g_52;
                const union U1 ***l_101 = &l_99;
                uint8_t *l_115 = (void*)0;
                uint8_t *l_116 = (void*)0;
                int32_t l_1043 = 0x6978646EL;
                int i;
            }
        }
    }
    /* The test is an equality with -21 and the start value is -29, so the body is skipped. g_191
       still changes, because the initialisation is carried out. */
    for (g_191 = (-29); (g_191 == (-21)); ++g_191)
    { /* block id: 670 */
        int32_t l_1291 = (-4L);
        int32_t l_1293 = 0L;
        int16_t *l_1297 = &g_88[0][4];
        union U1 *** const * const l_1301 = (void*)0;
        union U1 *** const * const *l_1300 = &l_1301;
        int32_t l_1343 = 0xC333F6D2L;
        /* Goes from 0 down to -26, which makes 27 passes if nothing leaves the loop early, and
           stops at -27. That range fits a signed byte. */
        for (g_19 = 0; (g_19 > (-27)); --g_19)
        { /* block id: 673 */
            uint8_t l_1286 = 0UL;
            int32_t l_1292 = 6L;
            /* Gives the condition below access to g_399, which it increments as a side effect. The
               incremented value wraps from 65535 to 0. */
            uint16_t *l_1294 = &g_399;
            union U1 **l_1305 = (void*)0;
            union U1 *** const l_1304 = &l_1305;
            union U1 **l_1307 = &g_269[1][0];
            union U1 *** const l_1306 = &l_1307;
            union U1 **l_1309 = (void*)0;
            union U1 *** const l_1308 = &l_1309;
            union U1 **l_1311 = (void*)0;
            union U1 *** const l_1310 = &l_1311;
            union U1 **l_1313 = &g_269[0][2];
            union U1 *** const l_1312 = &l_1313;
            union U1 **l_1315[5] = {&g_269[0][1],&g_269[0][1],&g_269[0][1],&g_269[0][1],&g_269[0][1]};
            union U1 *** const l_1314 = &l_1315[0];
            union U1 *** const l_1316 = (void*)0;
            union U1 **l_1318 = (void*)0;
            union U1 *** const l_1317 = &l_1318;
            union U1 **l_1320 = (void*)0;
            union U1 *** const l_1319 = &l_1320;
            union U1 **l_1322 = &g_269[1][3];
            union U1 *** const l_1321 = &l_1322;
            union U1 **l_1324[3][10];
            union U1 *** const l_1323 = &l_1324[2][9];
            union U1 **l_1326 = &g_269[0][2];
            union U1 *** const l_1325 = &l_1326;
            union U1 **l_1328 = &g_269[0][1];
            union U1 *** const l_1327 = &l_1328;
            union U1 *** const * const l_1303[6][1][7] = {{{&l_1325,&l_1304,&l_1317,&l_1312,&l_1312,&l_1317,&l_1304}},{{&l_1327,&l_1306,&l_1316,&l_1306,&l_1327,&l_1306,&l_1316}},{{&l_1312,&l_1312,&l_1317,&l_1304,&l_1325,&l_1325,&l_1304}},{{&l_1323,&l_1319,&l_1323,&l_1306,&l_1323,&l_1319,&l_1323}},{{&l_1312,&l_1304,&l_1304,&l_1312,&l_1325,&l_1317,&l_1317}},{{&l_1327,&l_1319,&l_1316,&l_1319,&l_1327,&l_1319,&l_1316}}};
            union U1 *** const * const *l_1302[3][6][10] = {{{&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[4][0][3],&l_1301,&l_1303[2][0][1],&l_1303[2][0][1],&l_1301,&l_1303[4][0][3]},{&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[5][0][3],(void*)0,&l_1303[2][0][1],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[1][0][6]},{&l_1303[4][0][3],&l_1303[5][0][4],&l_1303[4][0][3],&l_1301,&l_1303[5][0][3],&l_1301,&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[5][0][3]},{(void*)0,&l_1303[1][0][6],&l_1303[2][0][1],&l_1303[5][0][3],&l_1303[5][0][4],&l_1303[5][0][3],&l_1301,&l_1301,&l_1301,&l_1301},{&l_1303[5][0][3],&l_1303[5][0][4],&l_1303[1][0][6],&l_1303[1][0][6],&l_1303[5][0][4],&l_1303[5][0][3],&l_1303[4][0][3],&l_1303[2][0][1],&l_1303[5][0][3],&l_1303[5][0][3]},{&l_1303[5][0][4],&l_1303[5][0][3],&l_1303[3][0][5],&l_1303[4][0][3],&l_1303[5][0][3],&l_1303[2][0][1],&l_1301,&l_1301,&l_1303[5][0][3],&l_1303[1][0][6]}},{{&l_1303[5][0][4],&l_1303[1][0][5],&l_1301,&l_1301,(void*)0,&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[5][0][3],&l_1303[4][0][3],&l_1303[4][0][3]},{&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[5][0][3],&l_1303[4][0][3],&l_1303[4][0][3],&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[5][0][3],(void*)0,&l_1301},{(void*)0,&l_1303[1][0][5],&l_1301,&l_1303[1][0][6],&l_1303[5][0][3],&l_1301,&l_1301,&l_1303[2][0][1],&l_1303[5][0][3],&l_1303[4][0][3]},{&l_1303[4][0][3],&l_1303[5][0][3],&l_1301,&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[2][0][1],&l_1303[4][0][3],&l_1303[5][0][3],&l_1303[5][0][4],&l_1303[1][0][6]},{&l_1303[5][0][3],&l_1303[5][0][4],&l_1303[5][0][3],&l_1301,&l_1301,&l_1301,&l_1301,&l_1303[5][0][3],&l_1303[5][0][4],&l_1303[5][0][3]},{&l_1303[5][0][3],&l_1303[1][0][6],&l_1301,&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[5][0][3],&l_1303[5][0][3],&l_1301,&l_1303[5][0][3],&l_1301}},{{&l_1301,&l_1303[5][0][4],&l_1303[3][0][5],&l_1303[1][0][6],&l_1303[1][0][5],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[2][0][1],(void*)0,&l_1303[5][0][3]},{&l_1303[1][0][5],&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[4][0][3],&l_1301,&l_1303[2][0][1],&l_1303[2][0][1],&l_1301,&l_1303[4][0][3],&l_1303[1][0][6]},{&l_1303[1][0][5],&l_1303[1][0][5],&l_1303[2][0][1],&l_1301,&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[3][0][5],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[4][0][3]},{&l_1301,&l_1303[1][0][6],&l_1303[4][0][3],&l_1303[4][0][3],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[3][0][5],&l_1303[5][0][3],&l_1303[5][0][3],&l_1301},{&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[5][0][3],&l_1303[1][0][6],&l_1303[4][0][3],&l_1301,&l_1303[2][0][1],&l_1303[2][0][1],&l_1301,&l_1303[4][0][3]},{&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[5][0][3],(void*)0,&l_1303[2][0][1],&l_1303[5][0][3],&l_1303[5][0][3],&l_1303[1][0][5],&l_1303[1][0][6]}}};
            int32_t l_1350 = (-5L);
            int i, j, k;
            /* The thirty pointers have to be filled before l_1323 is followed, since it refers to
               element [2][9] of this array. */
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 10; j++)
                    l_1324[i][j] = &g_269[2][0];
            }
            /* The dividend is the comparison 1 < p_28, because the part before it always gives 1.
               Dividing 0 or 1 by g_93[0][0].f1, which is 14 initially, gives 0 and selects the
               else arm. The evaluation also XORs p_28 into l_1286, masks l_1291 with p_28,
               increments g_399 and sets g_351 to 0. */
            if ((safe_div_func_int64_t_s_s(((1UL >= ((4294967295UL ^ (g_1084.f0 , ((p_28 , ((l_1286 ^= p_28) ^ (safe_add_func_uint32_t_u_u((((!(g_1290 , (l_1291 &= p_28))) , (((((*l_1294)++) , l_1297) == ((safe_lshift_func_uint8_t_u_s(((*g_828) = ((l_1302[1][5][2] = l_1300) == (void*)0)), 0)) , (*g_232))) ^ p_28)) && 0xF5E1DB958E09C4BFLL), g_88[0][4])))) == p_28))) < 5UL)) < p_28), g_93[0][0].f1)))
            { /* block id: 679 */
                uint8_t **l_1332[9][5][1];
                uint8_t *** const l_1331 = &l_1332[0][1][0];
                uint8_t *** const *l_1330 = &l_1331;
                uint8_t *** const **l_1329[5];
                /* An alias for l_1291. The large statement below uses it to store 0x75 XOR 0x7CD6,
                   which is 0x7CA3, in that variable. */
                int32_t *l_1336 = &l_1291;
                int32_t l_1352 = 0x0365FD31L;
                int i, j, k;
                for (i = 0; i < 9; i++)
                {
                    for (j = 0; j < 5; j++)
                    {
                        for (k = 0; k < 1; k++)
                            l_1332[i][j][k] = &g_828;
                    }
                }
                for (i = 0; i < 5; i++)
                    l_1329[i] = &l_1330;
                /* A non-zero argument leaves the g_19 loop here, so the statements after this one
                   run with p_28 equal to 0. */
                if (p_28)
                    break;
                /* With p_28 equal to 0, the &= through l_37 clears g_38. The chained comma
                   operators matter: each assignment on their left is complete before the operand
                   on the right is evaluated. */
                l_1343 &= (g_660.f1 == (((g_1333[4][8] = &l_1270) != (((*l_1336) = (0x75L ^ l_1335[2][2][1])) , &g_1334)) ^ (((safe_lshift_func_int8_t_s_u(l_1293, 3)) , (safe_sub_func_int32_t_s_s(((*l_37) &= ((p_28 , (safe_mul_func_uint16_t_u_u(((((*l_1173) = (*l_1173)) != &g_530) , 65535UL), 0x4A34L))) , p_28)), 0x3D8B4556L))) != p_28)));
                /* func_46 is called for its effect on g_399 and g_52, since the comma operator
                   discards the returned union and stores l_1343 in g_38 instead. The safe division
                   and modulo helpers take care of zero divisors. */
                l_1292 = (safe_mod_func_int32_t_s_s((safe_div_func_uint64_t_u_u(18446744073709551609UL, (safe_mul_func_int8_t_s_s(((l_1292 > (p_28 < ((*l_37) = (func_46(p_28, &l_37, l_1286, (((l_1350 = l_1292) && (l_1351 != (void*)0)) != p_28)) , l_1343)))) , l_1293), (*g_828))))), l_1352));
            }
            else
            { /* block id: 689 */
                /* The address is not null, so the inner comparison gives 1, which differs from -4.
                   The statement below is then g_38 &= 1 and keeps just the lowest bit: 7 becomes 1
                   and 6 becomes 0. */
                union U1 ** const *l_1353 = &l_1315[0];
                (*l_37) &= ((-4L) != ((void*)0 != l_1353));
            }
        }
    }
    /* The conversion to int32_t keeps values up to 2147483647. Larger ones come out negative on
       the usual two's complement targets. */
    return p_28;
}


/* ------------------------------------------ */
/* 
 * reads : g_86 g_164 g_716 g_180 g_720 g_36 g_88 g_3 g_351 g_546 g_96.f0 g_577.f1 g_793 g_566.f0 g_19 g_530 g_531 g_742 g_92 g_84 g_823 g_827 g_828 g_93.f1 g_860 g_861 g_191 g_143 g_113 g_114 g_597.f0 g_956 g_963 g_964 g_132 g_52 g_984 g_989 g_991 g_1016 g_1018 g_1019
 * writes: g_86 g_164 g_42 g_191 g_722 g_738 g_742 g_198 g_351 g_84 g_823 g_148 g_376 g_143 g_52 g_958 g_132 g_793 g_32 g_93 g_1020
 */
static int32_t * func_43(int16_t  p_44, int16_t  p_45)
{ /* block id: 378 */
    /* Most statements after the first loop nest work through this pointer, so what looks like a
       local update there changes g_164. */
    int32_t *l_723 = &g_164;
    const int16_t ****l_736 = (void*)0;
    const int16_t *****l_737[10];
    int32_t l_739[6][2][5] = {{{1L,1L,9L,0x247E0EC7L,0x1D1EAC81L},{0xBBDD269FL,0L,(-1L),0xBD6F40EFL,0xC903C172L}},{{6L,(-1L),9L,0x1D1EAC81L,0L},{0xF755A6E6L,(-1L),1L,5L,(-1L)}},{{0xA41F709BL,9L,(-1L),0xF755A6E6L,(-1L)},{(-5L),(-5L),6L,1L,0L}},{{(-10L),1L,0x1C42F662L,1L,0xC903C172L},{3L,0x868FA8A7L,5L,(-1L),0x1D1EAC81L}},{{5L,1L,0L,0x1C42F662L,(-1L)},{0xD31C2B08L,(-5L),0xBBDD269FL,0xD31C2B08L,1L}},{{0xF755A6E6L,0x247E0EC7L,0xD31C2B08L,0xD31C2B08L,0x247E0EC7L},{(-3L),1L,(-5L),(-1L),0L}}};
    uint16_t l_740 = 6UL;
    int32_t *l_741[9][5][5] = {{{(void*)0,&g_3,&g_742,(void*)0,&g_164},{&g_38,&g_164,&g_38,&g_3,&g_742},{&g_3,&g_742,&g_3,&g_3,&g_164},{&g_742,&g_3,(void*)0,&g_3,&g_38},{&g_164,(void*)0,&g_742,&g_742,&g_3}},{{&g_3,&g_38,&g_742,&g_164,&g_38},{(void*)0,&g_3,&g_3,&g_38,&g_164},{&g_3,&g_3,(void*)0,&g_3,(void*)0},{&g_164,&g_164,&g_164,&g_164,&g_164},{&g_742,&g_3,&g_164,&g_3,&g_38}},{{&g_3,(void*)0,&g_742,&g_3,(void*)0},{&g_38,&g_3,&g_742,&g_3,&g_38},{(void*)0,&g_164,(void*)0,&g_742,&g_742},{&g_38,&g_3,&g_38,(void*)0,(void*)0},{&g_742,&g_3,(void*)0,&g_164,&g_164}},{{(void*)0,&g_38,&g_38,&g_164,&g_742},{&g_3,(void*)0,(void*)0,&g_3,&g_742},{&g_742,&g_3,&g_742,&g_164,&g_38},{&g_742,&g_742,&g_742,&g_3,&g_742},{&g_3,&g_164,&g_164,&g_164,&g_38}},{{&g_164,&g_3,&g_164,&g_3,&g_164},{&g_164,(void*)0,(void*)0,&g_164,&g_38},{&g_164,&g_742,&g_3,&g_164,(void*)0},{&g_742,&g_3,&g_742,(void*)0,&g_38},{&g_38,&g_164,&g_742,&g_742,&g_164}},{{&g_38,(void*)0,(void*)0,&g_3,&g_38},{&g_742,&g_164,&g_3,&g_3,&g_742},{(void*)0,(void*)0,&g_38,&g_3,&g_38},{&g_742,&g_38,&g_742,&g_164,&g_742},{&g_38,&g_38,&g_38,&g_3,&g_742}},{{&g_38,&g_742,(void*)0,&g_38,&g_164},{&g_742,&g_164,(void*)0,&g_164,(void*)0},{&g_164,&g_742,&g_38,&g_742,&g_742},{&g_164,&g_38,&g_164,&g_3,&g_38},{&g_164,&g_38,&g_3,&g_3,(void*)0}},{{&g_3,(void*)0,(void*)0,&g_3,&g_742},{&g_164,(void*)0,(void*)0,&g_38,&g_38},{&g_164,&g_164,&g_164,(void*)0,(void*)0},{(void*)0,&g_742,&g_742,&g_3,&g_742},{(void*)0,&g_164,&g_38,&g_164,(void*)0}},{{(void*)0,&g_164,&g_742,&g_3,(void*)0},{(void*)0,(void*)0,&g_38,(void*)0,(void*)0},{&g_742,(void*)0,&g_164,&g_38,(void*)0},{&g_742,&g_742,(void*)0,&g_3,&g_742},{(void*)0,(void*)0,&g_164,(void*)0,(void*)0}}};
    int32_t l_743 = 7L;
    /* Points to g_132, which makes a decrement through this pointer a change to the global. */
    uint16_t *l_814 = &g_132;
    uint16_t **l_813[2];
    uint8_t **l_829 = (void*)0;
    uint64_t l_891 = 0x516616F402976C73LL;
    int32_t * const l_955 = &g_38;
    int16_t l_1014 = 1L;
    int32_t l_1021[5][8][3] = {{{(-1L),0xF9A63C2AL,(-1L)},{0x3CF3B400L,1L,0L},{1L,0L,1L},{1L,0x130E835AL,0L},{0x130E835AL,0x8C03C2EBL,(-1L)},{1L,(-2L),(-1L)},{1L,0L,0xFC1FBAA2L},{0x3CF3B400L,0L,0x98A677C0L}},{{(-1L),0x98A677C0L,0x98A677C0L},{0x130E835AL,0L,0xFC1FBAA2L},{1L,0x24064946L,(-1L)},{(-1L),0x00C26260L,(-1L)},{0x09128BE0L,0L,0L},{0xE0C2774FL,0x00C26260L,1L},{0x130E835AL,0x24064946L,0L},{0x1607B13EL,0L,(-1L)}},{{0L,0x98A677C0L,0x6B46DB37L},{0L,0L,0x130E835AL},{0x1607B13EL,0L,0x00C26260L},{0x130E835AL,(-2L),1L},{0xE0C2774FL,0x8C03C2EBL,(-1L)},{0x09128BE0L,0x130E835AL,1L},{(-1L),0L,0x00C26260L},{1L,1L,0x130E835AL}},{{0x130E835AL,0xF9A63C2AL,0x6B46DB37L},{(-1L),0xF9A63C2AL,(-1L)},{0x3CF3B400L,1L,0L},{1L,0L,1L},{1L,0x130E835AL,0L},{0x130E835AL,0x8C03C2EBL,(-1L)},{1L,(-2L),(-1L)},{1L,0L,0xFC1FBAA2L}},{{0x3CF3B400L,0L,0x98A677C0L},{(-1L),0x98A677C0L,0x98A677C0L},{0x130E835AL,0L,0xFC1FBAA2L},{1L,0x24064946L,(-1L)},{(-1L),0x00C26260L,(-1L)},{0x09128BE0L,0L,0L},{0xE0C2774FL,0x00C26260L,1L},{0x130E835AL,0x24064946L,0L}}};
    int i, j, k;
    for (i = 0; i < 10; i++)
        l_737[i] = &l_736;
    for (i = 0; i < 2; i++)
        l_813[i] = &l_814;
    /* The steps of 9 take g_86 through 6, -3 and -12 to -21, where the test fails, so the range
       allows three passes. The return inside the nest ends the call in the first one, with g_86
       still 6. */
    for (g_86 = 6; (g_86 > (-21)); g_86 = safe_sub_func_int8_t_s_s(g_86, 9))
    { /* block id: 381 */
        int32_t *l_715 = &g_38;
        int32_t **l_724 = &g_42[3][4][3];
        /* The step of 8 reaches 16 exactly, as the != test requires. A step that jumps over 16
           would not end the loop there. */
        for (g_164 = 0; (g_164 != 16); g_164 = safe_add_func_uint64_t_u_u(g_164, 8))
        { /* block id: 384 */
            int32_t *l_718 = &g_3;
            /* Each element holds the address of l_715, a local, so these pointers are meaningful
               only inside this pass of the outer loop. */
            int32_t **l_719[5] = {&l_715,&l_715,&l_715,&l_715,&l_715};
            volatile struct S0 *l_721[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
            int i;
            (*g_716) = l_715;
            /* 1 is not below 0, so the first pass starts and returns straight away. g_191 is left
               at 1. */
            for (g_191 = 1; (g_191 >= 0); g_191 -= 1)
            { /* block id: 388 */
                int32_t *l_717 = &g_3;
                /* Hands out the address of the static g_3, so the caller gets a pointer that
                   remains valid. The loops around this line do not continue, and the code after
                   them is not run in this call. */
                return l_717;
            }
            (*g_180) = (l_715 = l_718);
            /* Copies both members, reading and writing the volatile f0. g_720 keeps its value. */
            g_722 = g_720;
        }
        /* Restores the alias to g_164 for the statements after the loop. */
        l_723 = &g_164;
        (*l_724) = l_715;
    }
    (*l_723) = (*l_723);
/* The target of a backward jump from the innermost loops below. Everything from here on is
   repeated after that jump with the values the locals have at that time. */
lbl_962:
    /* The negation applies to a comma expression ending in -1, so p_44 becomes 0. The outer comma
       expression ends in 0x28F8DBF4, so l_743 is masked with that: 7 becomes 4. The expression
       also stores null in g_738. From this point p_44 is 0 for the rest of the function. */
    l_743 &= ((p_45 > (p_44 = (!((safe_add_func_int8_t_s_s((0UL >= (g_36 ^ (((safe_add_func_uint8_t_u_u((0x46CEL <= ((((((p_45 | (*l_723)) <= (((safe_rshift_func_int8_t_s_u(((safe_mul_func_int8_t_s_s((safe_sub_func_uint8_t_u_u(((p_44 , (g_738 = l_736)) != (void*)0), 251UL)), (*l_723))) && 8L), 2)) & (-10L)) | (*l_723))) >= p_45) | 4294967295UL) >= (-1L)) != 4L)), l_739[1][0][4])) < 0UL) <= l_740))), (*l_723))) , (-1L))))) , 0x28F8DBF4L);
    /* Counts in the global g_742 from 3 down to 0, so g_742 reads -1 after the last pass. *g_1020
       follows each step, because it is the same variable. */
    for (g_742 = 3; (g_742 >= 0); g_742 -= 1)
    { /* block id: 404 */
        const union U1 * const l_749 = &g_750;
        const union U1 * const *l_748 = &l_749;
        int32_t l_753 = 0L;
        uint8_t l_789 = 0xD1L;
        int32_t *l_796[2];
        union U1 **l_818[3][2] = {{&g_269[0][0],&g_269[0][0]},{&g_269[0][0],&g_269[0][0]},{&g_269[0][0],&g_269[0][0]}};
        union U1 ***l_817 = &l_818[1][0];
        union U1 **** const l_816 = &l_817;
        int16_t **l_919 = (void*)0;
        uint64_t *l_920 = &g_198;
        const int32_t l_925 = 0xAF8FA790L;
        const int32_t *l_992[4][1][10] = {{{&g_38,&g_164,&g_38,&g_38,&g_164,&g_38,&g_38,&g_164,&g_38,&g_38}},{{&g_38,&g_38,&g_164,&g_38,&g_38,&g_164,&g_38,&g_38,&g_164,&g_38}},{{&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38}},{{&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38,&g_38}}};
        uint64_t l_1022 = 3UL;
        int i, j, k;
        /* Both entries refer to l_753 of this pass, which is created anew each time around the
           loop. */
        for (i = 0; i < 2; i++)
            l_796[i] = &l_753;
        /* Reuses l_743, whose earlier value is lost. The counter is a row index of g_88 and, with
           4 or 2 added, a column index. At most 3 and 7 occur, inside the 4 by 10 bounds. */
        for (l_743 = 3; (l_743 >= 0); l_743 -= 1)
        { /* block id: 407 */
            const union U1 *l_746[1][1][6];
            const union U1 * const *l_745 = &l_746[0][0][1];
            const union U1 * const **l_747[9] = {&l_745,&l_745,&l_745,&l_745,&l_745,&l_745,&l_745,&l_745,&l_745};
            int32_t l_754 = 0xCC14F1EBL;
            int i, j, k;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                {
                    for (k = 0; k < 6; k++)
                        l_746[i][j][k] = &g_453[3];
                }
            }
            (*l_723) = (~g_88[l_743][(l_743 + 4)]);
            /* The pointer comparison gives 0 because l_745 is not null. The other operand
               subtracts one 0 or 1 from another, and with g_88 entries of 8 the difference is 1 or
               0. Both are at or below 0xA945, so l_754 becomes 1. */
            l_754 = (((l_748 = l_745) == (void*)0) | ((safe_sub_func_uint64_t_u_u((0x72L != g_88[l_743][(l_743 + 2)]), (p_45 == l_753))) <= 0xA945L));
        }
        /* The counter starts at 0 and is compared for equality with 34, so the body is skipped and
           g_198 is left at 0. */
        for (g_198 = 0; (g_198 == 34); g_198 = safe_add_func_int16_t_s_s(g_198, 5))
        { /* block id: 414 */
            uint64_t l_766 = 0xC750E855B988C1ABLL;
            uint16_t *** const l_773 = (void*)0;
            uint16_t l_777 = 65535UL;
            uint16_t l_794 = 0x9424L;
            int32_t *l_799[5] = {&g_742,&g_742,&g_742,&g_742,&g_742};
            uint16_t l_869 = 0x3EDDL;
            uint64_t l_890 = 0UL;
            uint64_t l_912 = 0x7EF57992EA4AA6B8LL;
            uint32_t l_926 = 0x66073672L;
            int8_t l_940 = 0x03L;
            const union U1 *l_1013[5];
            const union U1 **l_1012 = &l_1013[0];
            int i;
            for (i = 0; i < 5; i++)
                l_1013[i] = &g_273;
            /* 16 is not above 24, so there is no pass, but l_753 keeps the 16. Later tests of
               l_753 in this block depend on that value. */
            for (l_753 = 16; (l_753 > 24); ++l_753)
            { /* block id: 417 */
                /* The |= in the statement below goes through this alias and merges the low bits of
                   g_3 into g_351. */
                uint8_t *l_761 = &g_351;
                int32_t l_778[8][5] = {{0xCF67CCE2L,(-10L),8L,0x9CF1B154L,0x0B2FF928L},{0x453A8445L,(-1L),(-1L),0x453A8445L,(-10L)},{0x0B2FF928L,(-1L),(-4L),(-3L),0x453A8445L},{0x9CF1B154L,(-10L),0x0B2FF928L,0xDA4591F0L,0xE54D2894L},{(-4L),0xB1577383L,0x5F2B5C2CL,(-3L),(-3L)},{0xB1577383L,0x9CF1B154L,0xB1577383L,0x453A8445L,0x394B7897L},{0xB1577383L,(-4L),0xDA4591F0L,0x9CF1B154L,1L},{(-4L),0x5F2B5C2CL,(-10L),(-1L),(-5L)}};
                int64_t *l_779 = (void*)0;
                int64_t *l_780 = &g_191;
                int i, j;
                (*l_723) ^= (((((safe_add_func_uint64_t_u_u((((*l_761) |= g_3) > (safe_add_func_uint8_t_u_u((safe_add_func_int64_t_s_s((l_766 , 0xE0C8871385937DE8LL), (safe_div_func_uint64_t_u_u((safe_mod_func_int64_t_s_s(((*l_780) = ((safe_mod_func_int32_t_s_s(((g_546 , l_773) != ((!((safe_mod_func_int8_t_s_s((-1L), l_777)) ^ (p_45 < ((-2L) && 0xE872D86CL)))) , (void*)0)), l_766)) >= l_778[5][4])), p_44)), p_45)))), 0x98L))), 1L)) || (-6L)) == l_777) && p_44) & l_753);
            }
            /* Up to 46 passes, from 0 to 45. A break in the nested arms leaves this loop, since no
               inner loop or switch encloses those statements. */
            for (l_777 = 0; (l_777 < 46); l_777++)
            { /* block id: 424 */
                int8_t l_792 = 0x65L;
                int32_t *l_795 = &g_3;
                union U1 ****l_819 = &l_817;
                int64_t l_901 = 5L;
                uint32_t l_911 = 4294967295UL;
                /* The XOR operand is -1 minus -1, which is 0, so l_753 keeps its value even though
                   it is assigned. The final && makes a zero p_44 select the else arm, and p_44 has
                   been 0 since the statement at lbl_962. */
                if (((safe_add_func_int8_t_s_s((safe_add_func_int16_t_s_s((safe_rshift_func_int8_t_s_s((l_753 ^= ((g_96[1].f0 < (l_789 < ((p_44 <= p_45) != 0x22404359C9DA13CCLL))) , (safe_sub_func_int32_t_s_s((-1L), (-1L))))), l_792)), (g_577.f1 <= g_793))), l_794)) && p_44))
                { /* block id: 426 */
                    int32_t *l_797 = &g_742;
                    /* Addresses of two different variables, a local and g_3, so the comparison is
                       true and the arm returns &g_742. */
                    if ((&l_753 != l_795))
                    { /* block id: 427 */
                        return l_797;
                    }
                    else
                    { /* block id: 429 */
                        int32_t *l_798[2];
                        int i;
                        for (i = 0; i < 2; i++)
                            l_798[i] = &l_753;
                        if (p_45)
                            break;
                        /* Returns the address of g_742, taken from the last of five equal entries. */
                        return l_799[4];
                    }
                }
                else
                { /* block id: 433 */
                    int64_t *l_804 = &g_191;
                    /* An alias for l_766, so the |= in the condition below adds bits to l_766 that
                       remain for the next pass. */
                    uint64_t *l_815 = &l_766;
                    int32_t l_835 = 0x0B2626B8L;
                    int16_t ***l_853 = &g_232;
                    union U1 **l_870 = &g_269[2][4];
                    int8_t l_875 = 0x53L;
                    /* Several stores happen while this condition is evaluated: g_191 gets a
                       constant, l_766 gains bits and *g_92 is masked. With p_44 at 0 the product
                       on the right is 0. 65528 divided by the large negative constant is also 0,
                       so 0 <= 0 gives 1. Shifted left by 4 this is 16, and the first arm is taken. */
                    if ((safe_lshift_func_int8_t_s_s(((safe_div_func_int64_t_s_s(g_566.f0, ((*l_804) = 0xC44DB59E5522D4C2LL))) <= (safe_mul_func_int8_t_s_s(((((*g_92) &= (safe_mod_func_uint64_t_u_u(g_19, ((*l_815) |= (safe_mul_func_int8_t_s_s(((safe_mul_func_int8_t_s_s((((l_813[1] != (*g_530)) , l_796[1]) != (void*)0), 0x05L)) , p_44), g_742)))))) , l_816) == l_819), p_44))), 4)))
                    { /* block id: 437 */
                        const union U1 ****l_824 = (void*)0;
                        uint8_t *l_830 = &l_789;
                        int16_t *l_831[9] = {&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3],&g_88[0][3]};
                        /* With this 1 and the low byte of l_835, 0xB8, the divisor in the next
                           statement is 184. Its dividend is 0 when p_44 is 0, so g_148[0] and
                           g_164 are both set to 0. In the same statement g_351 and l_789 become 0,
                           because g_827[2][4] is not null. */
                        int32_t l_834 = 1L;
                        uint32_t *l_836 = &g_148[0];
                        int32_t l_839[5];
                        int i;
                        for (i = 0; i < 5; i++)
                            l_839[i] = 0x952C462AL;
                        (*l_723) = (+((*l_836) = (safe_div_func_uint16_t_u_u((((g_823 = g_823) == ((safe_mod_func_uint8_t_u_u(((*l_830) = ((*g_828) = (g_827[2][4] == l_829))), p_44)) , &g_112)) | (g_86 = p_44)), (safe_mul_func_uint8_t_u_u(l_834, l_835))))));
                        (*l_723) = (safe_mod_func_uint64_t_u_u((p_44 && ((((l_839[0] <= (safe_mul_func_uint8_t_u_u(255UL, p_45))) > (safe_sub_func_int64_t_s_s((0x98F9L != 4UL), (safe_add_func_uint32_t_u_u((safe_mod_func_uint64_t_u_u((~(g_93[0][0].f1 && (safe_rshift_func_int8_t_s_s(0x63L, ((((((safe_sub_func_int32_t_s_s((&g_823 == (void*)0), p_45)) , (void*)0) != l_853) | p_45) == p_44) || p_44))))), 0x9E8D2777811C3F7FLL)), p_45))))) && p_44) < p_45)), p_45));
                        /* l_835 still has its initial non-zero value in this arm, so the break is
                           taken and ends the l_777 loop. */
                        if (l_835)
                            break;
                        return l_723;
                    }
                    else
                    { /* block id: 447 */
                        int64_t l_865 = 0L;
                        int32_t l_871 = 0x8664E74BL;
                        int8_t *l_876 = &g_376[1][9];
                        /* Gives the statements below access to g_143, which they increment, mask
                           and finally replace. */
                        uint32_t *l_883 = &g_143;
                        (*l_723) = p_44;
                        /* l_870 is set to null and compared with null at once. The comparison
                           gives 0, the shift keeps 0, and l_871 ends up equal to p_44. The nested
                           assignments set g_164 to 1 and then mask it with 0, so it finishes at 0. */
                        l_871 = (safe_add_func_int32_t_s_s((safe_rshift_func_uint8_t_u_u(((l_870 = (((safe_mod_func_int32_t_s_s((g_860 , ((p_45 < (g_861 , ((*l_723) = 1L))) , ((((safe_rshift_func_uint8_t_u_u(255UL, 2)) == 18446744073709551615UL) <= ((*l_723) &= (((+((l_865 , 4294967287UL) != (!(~(~((((1L && g_93[0][0].f1) > p_44) != 0x90FA5CF91B22D1BALL) ^ l_869)))))) , (void*)0) != (void*)0))) || l_865))), 7L)) & 0xC47DB28A39D417B7LL) , (void*)0)) != (void*)0), 4)), p_44));
                        /* The && lets the stores to *g_92 and g_376[1][9] happen because the
                           negated l_875 is not 0. Both receive p_44. In the second operand g_191
                           is masked with g_93[0][0].f1, so with 14 there just bits 1 to 3 can
                           survive. */
                        l_835 &= (safe_add_func_int32_t_s_s((((safe_unary_minus_func_uint8_t_u(l_875)) && ((*l_876) = ((*g_92) = p_44))) && g_96[1].f0), ((safe_div_func_int64_t_s_s((g_191 &= g_93[0][0].f1), ((*l_815) = ((safe_add_func_uint8_t_u_u((safe_sub_func_uint32_t_u_u(((l_890 |= (((++(*l_883)) ^ (safe_div_func_uint64_t_u_u(((~p_45) > ((*l_723) &= ((+65535UL) != l_875))), (*l_795)))) , 0xF427528DL)) != p_44), g_86)), p_44)) , l_891)))) < 0x39BEA2C0L)));
                        /* g_143 is first masked with p_44 and then, unless that gave 9,
                           overwritten with p_44 shifted left by 7. With p_44 at 1 the result would
                           be 128. The && guarantees the order of these two stores to the same
                           variable. */
                        l_871 = ((((((8UL > (((*g_92) = ((((*l_883) &= p_44) != 9L) && ((*l_883) = (safe_lshift_func_int16_t_s_s(p_44, 7))))) <= ((safe_lshift_func_int8_t_s_u((((((!(safe_sub_func_uint16_t_u_u((safe_add_func_uint16_t_u_u(0UL, l_901)), (p_45 == (safe_mod_func_int16_t_s_s((safe_div_func_uint64_t_u_u(((safe_lshift_func_int16_t_s_s(((l_835 = (safe_unary_minus_func_uint32_t_u(((*l_723) = (safe_lshift_func_uint16_t_u_u(l_911, p_44)))))) & l_875), 2)) >= 248UL), 0xF7DF12378FC3C79FLL)), l_912)))))) && p_45) != 0L) & 0xB4L) <= p_45), p_44)) , (*l_795)))) ^ 0L) , 253UL) || l_835) & 1UL) == p_45);
                    }
                }
            }
            (*l_723) &= ((safe_mod_func_uint8_t_u_u((p_44 , (((safe_div_func_uint32_t_u_u(((safe_lshift_func_int8_t_s_s(((((void*)0 != l_919) < g_3) | (((*g_113) , &g_198) == l_920)), 4)) < ((((65535UL == (safe_rshift_func_uint8_t_u_s((--(*g_828)), 2))) , 0xE78A29AAB1131F95LL) , 0x3F73L) && l_925)), p_45)) , 0xAA347D4CL) > l_926)), 0x62L)) ^ g_93[0][0].f1);
            /* -30 stored in an unsigned byte is 226, which is not below 51, so there is no pass
               and g_52 stays at 226. */
            for (g_52 = (-30); (g_52 < 51); ++g_52)
            { /* block id: 474 */
                uint32_t l_932[10] = {0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L,0xB38F3349L};
                uint8_t l_950 = 8UL;
                int i;
                /* The left operand is 0 or 1, and subtracting 12 in unsigned 8-bit arithmetic
                   gives 244 or 245. The condition is therefore true in both cases. The XOR on
                   g_351 uses just the low byte of l_932[0], 0x49. */
                if ((safe_sub_func_uint8_t_u_u(((+p_44) == ((*g_828) ^= l_932[0])), 0x0CL)))
                { /* block id: 476 */
                    uint16_t l_947 = 65535UL;
                    l_947 ^= (safe_sub_func_int32_t_s_s(((l_940 = ((safe_unary_minus_func_int16_t_s((safe_sub_func_uint64_t_u_u(0x284079288E39A0C4LL, ((void*)0 == &g_232))))) != (safe_div_func_uint32_t_u_u(g_597.f0, l_932[0])))) != (0L || (safe_sub_func_int32_t_s_s(((safe_mod_func_uint16_t_u_u((p_45 , p_44), (safe_add_func_uint16_t_u_u(p_45, p_45)))) , p_44), p_44)))), p_44));
                    /* One pass: l_940 is 0 at the first test, and the step of 7 takes it to -7,
                       which is no longer above -1. */
                    for (l_940 = 0; (l_940 > (-1)); l_940 = safe_sub_func_uint32_t_u_u(l_940, 7))
                    { /* block id: 481 */
                        ++l_950;
                        if (p_44)
                            break;
                    }
                    /* 0 is not above 34, so the body is skipped and the loop amounts to setting
                       g_351 to 0. */
                    for (g_351 = 0; (g_351 > 34); g_351 = safe_add_func_uint64_t_u_u(g_351, 1))
                    { /* block id: 487 */
                        const union U1 *****l_959 = &g_958;
                        (*g_956) = l_955;
                        (*l_959) = &g_823;
                    }
                    (*g_956) = l_741[4][0][3];
                }
                else
                { /* block id: 492 */
                    (*l_723) ^= l_932[0];
                }
                /* -9 wraps to 247 in this unsigned byte. That is above 15, so no pass is made and
                   l_789 keeps 247. */
                for (l_789 = (-9); (l_789 <= 15); l_789++)
                { /* block id: 497 */
                    uint16_t l_965 = 0x4907L;
                    int32_t l_980[5];
                    uint64_t *l_981 = &l_891;
                    uint32_t *l_987 = &g_793;
                    uint32_t *l_988 = &g_32;
                    int i;
                    for (i = 0; i < 5; i++)
                        l_980[i] = 0xB9CC9785L;
                    /* Each pass would set g_164 to 1 and copy g_963[0] into g_722, but the jump in
                       between comes before the copy when l_753 is not 0. */
                    for (l_869 = 0; (l_869 <= 3); l_869 += 1)
                    { /* block id: 500 */
                        (*l_723) = 1L;
                        /* Leaves all enclosing loops at once. The statement at the label masks
                           l_743 again, and the g_742 loop starts over from 3. */
                        if (l_753)
                            goto lbl_962;
                        (*g_964) = g_963[0];
                    }
                    /* Decrements the local before it is used as a truth value below. It goes from
                       0x4907 to 0x4906 and so remains non-zero. */
                    l_965--;
                    /* The comma operator makes p_45 the deciding value. The part before it is
                       evaluated for its stores: g_132 is decremented, l_891 is incremented, and
                       g_793 and g_32 both receive the same shifted result. */
                    if ((((+0x2ED5L) , ((*l_988) = ((*l_987) = (safe_lshift_func_int8_t_s_s((safe_div_func_uint16_t_u_u(((*l_814)--), ((+((safe_sub_func_int8_t_s_s((safe_sub_func_int16_t_s_s((0x11879AF7L == (((*g_113) , ((*l_981)++)) , (g_52 & (g_984 , (safe_lshift_func_uint8_t_u_s(p_45, (1UL && l_965))))))), (p_45 ^ p_44))), (-5L))) >= p_44)) , p_44))), 4))))) , p_45))
                    { /* block id: 510 */
                        /* Both struct assignments below go to g_93[0][0], so the second one
                           decides the final content: f0 is 65535 and f1 is 14, from g_991. */
                        struct S0 *l_990 = &g_93[0][0];
                        (*l_990) = g_989;
                        (*l_990) = g_991;
                        /* Continues with the next l_789 step, so the g_132 loop below is left out
                           for this pass. */
                        if (p_44)
                            continue;
                    }
                    else
                    { /* block id: 514 */
                        l_992[3][0][1] = &l_925;
                        if (p_44)
                            continue;
                    }
                    /* The unsigned 16-bit counter starts at 65510 and wraps through 0 on its way
                       to 5. That is 26 steps up to the wrap and 5 more after it, 31 passes in
                       total, and the test must be != for this to work. */
                    for (g_132 = (-26); (g_132 != 5); ++g_132)
                    { /* block id: 520 */
                        union U1 **l_1011[1][2][7] = {{{&g_269[0][1],&g_269[2][2],&g_269[2][2],&g_269[0][1],&g_269[2][2],&g_269[2][2],&g_269[0][1]},{(void*)0,&g_269[0][1],(void*)0,(void*)0,&g_269[0][1],(void*)0,(void*)0}}};
                        /* Used inside the next expression to set g_148[0] to l_1014, which is 1.
                           That store sits in the left operand of an ||, so it takes place in each
                           evaluation. */
                        uint32_t *l_1015 = &g_148[0];
                        int i, j, k;
                        (*g_1019) = ((safe_add_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((safe_div_func_uint8_t_u_u((safe_add_func_int64_t_s_s((safe_sub_func_int16_t_s_s(((((safe_lshift_func_int8_t_s_s(((((p_45 , (safe_div_func_int32_t_s_s(p_45, (safe_rshift_func_uint8_t_u_s(0x8EL, 7))))) , (l_1011[0][0][0] != l_1012)) < (((p_44 <= ((*l_1015) = l_1014)) || (g_1016 , (safe_unary_minus_func_int64_t_s(l_965)))) >= g_1018[0][0])) < p_44), 7)) < p_44) ^ p_45) == p_44), 4L)), p_45)), p_45)), p_45)) >= 0x6E0EL), 0xA040L)) , &l_925);
                    }
                }
            }
        }
        /* Counts completed passes of the g_742 loop. The variable belongs to the loop body, so it
           starts at 3 again in the next pass. */
        ++l_1022;
    }
    /* The same result as the early return at the top of the function. */
    return &g_3;
}


/* ------------------------------------------ */
/* 
 * reads : g_399 g_52 g_710
 * writes: g_399 g_52 g_198
 */
static union U1  func_46(uint8_t  p_47, int32_t ** p_48, int16_t  p_49, uint32_t  p_50)
{ /* block id: 357 */
    /* Filled with the address of g_92 itself, not with its content, so the null check below is
       independent of whether g_92 has been set. */
    int8_t **l_696[2];
    int32_t *l_697[3][7][5] = {{{&g_164,&g_164,(void*)0,&g_164,&g_38},{&g_164,&g_3,&g_38,&g_38,&g_38},{&g_164,&g_3,&g_164,(void*)0,&g_3},{&g_38,&g_164,&g_164,(void*)0,&g_164},{&g_38,&g_164,&g_38,&g_164,&g_38},{(void*)0,&g_3,&g_164,&g_164,&g_38},{&g_164,&g_3,&g_164,&g_38,&g_38}},{{&g_164,&g_3,&g_38,&g_3,(void*)0},{&g_3,&g_38,(void*)0,&g_38,&g_164},{&g_164,(void*)0,&g_164,&g_38,(void*)0},{&g_3,&g_164,&g_38,&g_3,&g_164},{&g_3,&g_38,&g_164,&g_38,&g_3},{&g_38,(void*)0,(void*)0,&g_164,(void*)0},{&g_164,&g_38,&g_3,&g_164,&g_38}},{{&g_3,&g_3,&g_164,&g_3,&g_3},{&g_3,&g_164,&g_3,&g_164,&g_3},{&g_3,&g_3,&g_38,&g_164,&g_38},{(void*)0,(void*)0,&g_38,&g_164,&g_3},{&g_164,&g_38,&g_164,&g_164,(void*)0},{&g_164,&g_164,&g_38,&g_164,&g_164},{(void*)0,&g_164,&g_164,&g_3,&g_164}}};
    uint32_t l_698 = 0xCD6D7B66L;
    struct S0 *l_707 = &g_577;
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_696[i] = &g_92;
    /* &g_92 is not null, so l_698 becomes 1. */
    l_698 = ((void*)0 != l_696[0]);
    /* Twelve passes with the global as counter, which leaves g_399 at 12. Each pass does no more
       than restart the g_52 loop. */
    for (g_399 = 0; (g_399 < 12); ++g_399)
    { /* block id: 361 */
        struct S0 *l_709 = &g_262;
        /* -7 wraps to 249 in the unsigned byte, and 249 is above 37, so the inner loops are
           skipped. g_52 is set to 249 again in each outer pass. */
        for (g_52 = (-7); (g_52 <= 37); g_52++)
        { /* block id: 364 */
            /* -20 becomes a value close to the top of the unsigned 64-bit range, which is not
               below 30, so this loop would make no pass either. */
            for (g_198 = (-20); (g_198 < 30); ++g_198)
            { /* block id: 367 */
                struct S0 *l_708[7][2] = {{&g_93[0][0],&g_96[1]},{(void*)0,&g_93[0][0]},{&g_93[0][0],&g_93[0][0]},{&g_93[0][0],&g_93[0][0]},{(void*)0,&g_96[1]},{&g_93[0][0],&g_96[1]},{(void*)0,&g_93[0][0]}};
                int i, j;
                /* Steps of 8 give 0, 8, 16, 24, 32 and 40, six passes, and the counter ends at 48.
                   It is the parameter that counts, so the caller's argument is lost. */
                for (p_47 = 0; (p_47 <= 45); p_47 = safe_add_func_uint16_t_u_u(p_47, 8))
                { /* block id: 370 */
                    /* Both targets are local pointers, so the structs they refer to are not
                       changed. */
                    l_709 = (l_708[4][0] = l_707);
                }
            }
        }
    }
    /* Returning by value works although the union has a const member, because the result
       initialises a new object and is not assigned to an existing one. */
    return g_710;
}


/* ------------------------------------------ */
/* 
 * reads : g_120 g_88 g_92 g_148 g_19 g_36 g_96.f0 g_164 g_132 g_38 g_180 g_42 g_96.f1 g_198 g_3 g_205 g_143 g_84 g_231 g_112 g_113 g_114 g_269 g_93.f1 g_286 g_262.f1 g_294 g_32 g_86 g_191 g_96 g_93 g_399 g_351 g_447 g_453 g_376 g_287 g_528 g_519 g_557 g_566 g_576 g_597 g_609 g_660 g_693
 * writes: g_88 g_86 g_132 g_143 g_84 g_148 g_164 g_42 g_191 g_198 g_232 g_269 g_96 g_32 g_376 g_399 g_92 g_529 g_577 g_351 g_693
 */
static int32_t ** func_53(const int8_t * p_54, uint32_t  p_55, uint64_t  p_56, uint32_t  p_57)
{ /* block id: 36 */
    union U1 *l_122 = &g_90;
    union U1 * const *l_121 = &l_122;
    /* Entry 7 of g_96. Struct assignments through this pointer therefore change global data,
       unlike those to the locals around it. */
    struct S0 *l_125 = &g_96[7];
    /* Refers to the first element of g_88, so the |= and &= operations through it below are
       visible outside the function. */
    int16_t *l_126 = &g_88[0][0];
    int32_t l_127 = 0xC266863EL;
    /* Points to l_127, so a write through l_200 changes the variable that some conditions and one
       jump below test by name. */
    int32_t *l_200 = &l_127;
    int32_t l_237 = 0xBD53C575L;
    int32_t l_241 = 0x92BAF125L;
    uint32_t l_251 = 0UL;
    int32_t l_322[5];
    /* A const pointer to one fixed slot of g_42. The slot can be changed through it, but the
       pointer itself can't move to another slot. */
    int32_t ** const l_338 = &g_42[4][7][3];
    uint16_t *l_341 = (void*)0;
    uint16_t **l_340 = &l_341;
    uint16_t **l_356 = &l_341;
    int16_t l_368 = 0xCF6CL;
    int32_t l_421 = 4L;
    int32_t l_422 = 2L;
    int32_t l_424 = 2L;
    union U1 **l_432 = &g_269[2][4];
    union U1 ***l_431 = &l_432;
    int32_t l_452 = 0x94B7E856L;
    int16_t l_523 = (-6L);
    uint16_t ***l_526 = &l_356;
    uint16_t ****l_525[8][8] = {{&l_526,(void*)0,&l_526,&l_526,&l_526,&l_526,&l_526,(void*)0},{&l_526,&l_526,&l_526,&l_526,&l_526,&l_526,&l_526,&l_526},{(void*)0,&l_526,&l_526,(void*)0,&l_526,(void*)0,&l_526,&l_526},{&l_526,(void*)0,&l_526,&l_526,&l_526,(void*)0,&l_526,&l_526},{&l_526,(void*)0,&l_526,&l_526,(void*)0,(void*)0,&l_526,&l_526},{&l_526,&l_526,(void*)0,&l_526,(void*)0,&l_526,&l_526,&l_526},{&l_526,&l_526,&l_526,&l_526,&l_526,&l_526,&l_526,&l_526},{&l_526,(void*)0,&l_526,&l_526,&l_526,&l_526,(void*)0,&l_526}};
    uint32_t *l_559 = &g_32;
    uint32_t **l_558 = &l_559;
    int64_t *l_674 = &g_191;
    int32_t l_683[7] = {0xF37D2B78L,0xF37D2B78L,5L,0xF37D2B78L,0xF37D2B78L,5L,0xF37D2B78L};
    uint8_t l_684 = 0x0BL;
    /* These pointers and the array that follows only collect addresses of locals, and nothing is
       written through them at this point. */
    int32_t *l_687 = (void*)0;
    int32_t *l_688 = &l_127;
    int32_t *l_689 = &l_424;
    int32_t *l_690 = &l_237;
    int32_t *l_691 = &l_683[0];
    int32_t *l_692[1];
    int i, j;
    for (i = 0; i < 5; i++)
        l_322[i] = (-1L);
    for (i = 0; i < 1; i++)
        l_692[i] = &l_241;
    /* The low byte of l_127 is 0x3E, so the sum is 62 or 63 and the condition is true for all
       arguments. While it is evaluated, g_88[0][0] gets bit 0 set when p_55 is not 0, so an
       initial 8 becomes 9. */
    if ((safe_add_func_uint8_t_u_u(((0x0FB3L < ((*l_126) |= ((((g_120 , l_121) == &l_122) , ((((void*)0 != &l_122) && (l_125 == &g_93[0][0])) & p_55)) || p_55))) > 0UL), l_127)))
    { /* block id: 38 */
        /* Non-zero and unchanged in this block, so the first arm of the test below is chosen. */
        int16_t l_128 = 0x128CL;
        int32_t *l_168[8][3][5] = {{{&l_127,&g_164,&g_164,&g_38,&g_164},{&l_127,&g_38,&g_38,&g_38,&g_38},{&g_38,&g_38,&g_164,&g_164,&g_38}},{{&l_127,&g_164,&g_164,&g_38,&g_164},{&l_127,&g_38,&g_38,&g_38,&g_38},{&g_38,&g_38,&g_164,&g_164,&g_38}},{{&l_127,&g_164,&g_164,&g_38,&g_164},{&l_127,&g_38,&g_38,&g_38,&g_38},{&g_38,&g_38,&g_164,&g_164,&g_38}},{{&l_127,&g_164,&g_164,&g_38,&g_164},{&l_127,&g_38,&g_38,&g_38,&g_38},{&g_38,&g_38,&g_164,&g_164,&g_38}},{{&l_127,&g_164,&g_164,&g_38,&g_164},{&l_127,&g_38,&g_38,&g_38,&g_38},{&g_38,&g_38,&g_164,&l_127,&g_3}},{{&g_38,&l_127,&l_127,&g_164,&l_127},{&g_38,&g_3,&g_38,&g_164,&g_3},{&l_127,&g_3,&l_127,&l_127,&g_3}},{{&g_38,&l_127,&l_127,&g_164,&l_127},{&g_38,&g_3,&g_38,&g_164,&g_3},{&l_127,&g_3,&l_127,&l_127,&g_3}},{{&g_38,&l_127,&l_127,&g_164,&l_127},{&g_38,&g_3,&g_38,&g_164,&g_3},{&l_127,&g_3,&l_127,&l_127,&g_3}}};
        uint32_t *l_176 = (void*)0;
        uint32_t **l_175 = &l_176;
        uint16_t *l_194 = (void*)0;
        int8_t l_246 = 0x8DL;
        uint32_t l_325 = 0xAFDD4135L;
        uint8_t *l_350 = &g_351;
        int i, j, k;
        if (l_128)
        { /* block id: 39 */
            /* Element [6][1], which is 1, is the one stored in g_143 during the loop below. The
               element choice matters because it also serves as a divisor there. */
            uint16_t l_141[10][6] = {{0UL,0UL,0xC08BL,65531UL,0xA9F0L,0xE113L},{0UL,0xD7D9L,0xA9F0L,0UL,1UL,0UL},{0xAAD3L,0xD7D9L,0xAAD3L,0xE113L,0xA9F0L,65531UL},{1UL,0UL,0xAAD3L,1UL,0UL,0UL},{0xC68BL,1UL,0xA9F0L,1UL,0xC68BL,0xE113L},{1UL,0UL,0xC08BL,0xE113L,0xC68BL,1UL},{0xAAD3L,1UL,0UL,0UL,0UL,1UL},{0UL,0UL,0xC08BL,65531UL,0xA9F0L,0xE113L},{0UL,0xD7D9L,0xA9F0L,0UL,1UL,0UL},{0xAAD3L,0xD7D9L,0xAAD3L,0xE113L,0xA9F0L,65531UL}};
            int32_t l_167 = (-5L);
            uint32_t **l_177[8][6] = {{&l_176,&l_176,&l_176,&l_176,&l_176,&l_176},{&l_176,&l_176,&l_176,&l_176,&l_176,&l_176},{(void*)0,&l_176,&l_176,(void*)0,&l_176,(void*)0},{(void*)0,&l_176,(void*)0,&l_176,&l_176,(void*)0},{&l_176,&l_176,&l_176,&l_176,&l_176,&l_176},{&l_176,&l_176,&l_176,&l_176,&l_176,&l_176},{&l_176,&l_176,&l_176,&l_176,&l_176,&l_176},{(void*)0,&l_176,&l_176,(void*)0,&l_176,(void*)0}};
            int32_t l_236 = (-5L);
            int32_t l_239[2];
            struct S0 *l_261 = &g_262;
            union U1 *l_275 = &g_276;
            int i, j;
            for (i = 0; i < 2; i++)
                l_239[i] = 0x8F50E0B2L;
/* Restart point for the first loop. A jump here resets g_86 to 1, while the other globals keep
   what earlier passes left in them. */
lbl_183:
            /* Eight passes, and g_86 is 9 afterwards. Each pass decrements g_148[0] once, so 0
               turns into 4294967288 over the whole loop. */
            for (g_86 = 1; (g_86 <= 8); g_86 += 1)
            { /* block id: 42 */
                /* Set to 0 by the statement below, because the address of l_127 is not null. The
                   product that uses this 0 is then 0 as well. */
                uint16_t *l_131 = &g_132;
                /* Receives l_141[6][1], which is 1, before it is used as a divisor. Any p_57
                   modulo 1 is 0, so 0x3D is shifted by 0 and g_84[3], reached through g_92,
                   becomes 61. */
                uint32_t *l_142 = &g_143;
                uint32_t *l_147 = &g_148[0];
                /* Non-zero at the start of each pass, so the || below gives 1 and the XOR flips
                   the lowest bit of g_164. The loop further down reuses this variable as its
                   counter. */
                int32_t l_161 = 0x6100E9BDL;
                int32_t *l_162 = (void*)0;
                int32_t *l_163 = &g_164;
                (*l_163) ^= ((safe_mul_func_uint16_t_u_u(((*l_131) = (&l_127 == (void*)0)), (safe_div_func_int32_t_s_s((safe_mul_func_int8_t_s_s(((*g_92) = (safe_rshift_func_int8_t_s_s(0x3DL, (safe_mod_func_int32_t_s_s(p_57, ((*l_142) = l_141[6][1])))))), (((((((((safe_rshift_func_int8_t_s_u(5L, 7)) & 1L) | (!(((*l_147)--) ^ ((safe_mod_func_uint16_t_u_u(((safe_mod_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(0xFC83L, ((safe_lshift_func_int16_t_s_u((l_128 ^ l_127), p_57)) > (-4L)))), 9)), p_56)) & (*p_54)), g_36)) ^ 0x1E6C6A7DL)))) >= l_127) != g_96[1].f0) < (*p_54)) | 8L) , &g_112) == (void*)0))), 0x734C7933L)))) || l_161);
                /* g_132 was set to 0 just above. The safe modulo helper of Csmith returns its left
                   operand for a zero divisor, so both sides are 0x128C, the comparison gives 0,
                   and l_167 keeps -5. */
                l_167 ^= ((safe_mod_func_uint64_t_u_u((l_128 ^ (&g_3 == (void*)0)), g_132)) != (g_38 , l_128));
                /* Eight passes, all with the same effect, because l_167 does not change inside
                   this loop. */
                for (l_161 = 0; (l_161 <= 7); l_161 += 1)
                { /* block id: 51 */
                    uint64_t l_170 = 0x0F280869599E2281LL;
                    /* An assignment used as a condition: g_164 becomes -5, which is non-zero, so
                       the first arm runs. */
                    if (((*l_163) = l_167))
                    { /* block id: 53 */
                        /* The entry l_168[6][0][3] holds &g_164, so the shared slot then refers to
                           g_164. That static address remains valid after the return. */
                        int32_t **l_169 = &g_42[2][6][3];
                        (*l_169) = l_168[6][0][3];
                    }
                    else
                    { /* block id: 55 */
                        int32_t *l_173 = (void*)0;
                        int32_t **l_174[5][2] = {{&l_162,&g_42[2][6][3]},{&l_162,&l_162},{&g_42[2][6][3],&l_162},{&l_162,&g_42[2][6][3]},{&l_162,&l_162}};
                        int i, j;
                        /* This arm belongs to a zero l_167. It changes l_168 and l_177, both
                           local, so it leaves the globals alone. */
                        ++l_170;
                        l_168[6][0][3] = l_173;
                        l_177[5][4] = l_175;
                    }
                }
            }
/* Restart point for the code after the first loop, used when g_143 is non-zero further down. */
lbl_277:
            /* p_56 is set to 0 and is not at or above 60, so the body is skipped. The argument
               value is lost here, and later uses of p_56 in this block see 0. */
            for (p_56 = 0; (p_56 >= 60); p_56++)
            { /* block id: 64 */
                (*g_180) = &g_38;
                /* Six passes at most, from 28 to 33, but the first one already leaves, by the jump
                   if g_36 is non-zero and by the return otherwise. */
                for (g_143 = 28; (g_143 != 34); g_143++)
                { /* block id: 68 */
                    if (g_36)
                        goto lbl_183;
                    return &g_42[2][6][3];
                }
            }
            /* The address of a variable is not null, so the condition is true, and p_56 is
               evaluated without influence on it. */
            if (((p_56 , &g_112) != (void*)0))
            { /* block id: 73 */
                /* The assignment below copies the pointer in g_42[6][7][3], initially &g_3, into
                   slot [2][6][3]. This replaces the &g_164 that the first loop stored there. */
                int32_t **l_184 = &g_42[2][6][3];
                (*l_184) = (*g_180);
            }
            else
            { /* block id: 75 */
                /* Refers to the entry l_168[6][0][3]. Writing through it swaps the pointer in the
                   local array, not the integer behind it. */
                int32_t **l_185 = &l_168[6][0][3];
                int64_t *l_190 = &g_191;
                uint16_t *l_196[7] = {(void*)0,&g_132,(void*)0,(void*)0,&g_132,(void*)0,(void*)0};
                uint16_t **l_195 = &l_196[2];
                uint64_t *l_197 = &g_198;
                int16_t l_199 = 0L;
                uint32_t *l_222 = &g_143;
                int32_t l_227 = 1L;
                int32_t l_240 = 9L;
                uint64_t l_242 = 0x1C80D2B85DA368D0LL;
                int32_t l_248 = 0x4C4CC263L;
                int32_t l_249[8][10] = {{(-6L),0x54A7B0CDL,0xC7FC0633L,0xB2B9773CL,5L,1L,1L,5L,0xB2B9773CL,0xC7FC0633L},{5L,5L,0x70EE47B8L,(-6L),0xF900F8B0L,1L,0x315EEC50L,1L,0xF900F8B0L,0xB2B9773CL},{0xB2B9773CL,0xD28FF046L,0xB2B9773CL,0x54A7B0CDL,0xF900F8B0L,0x315EEC50L,(-6L),(-6L),0x315EEC50L,0xF900F8B0L},{5L,1L,1L,5L,0xB2B9773CL,0xC7FC0633L,0x54A7B0CDL,(-6L),0x54A7B0CDL,0xC7FC0633L},{0x315EEC50L,(-1L),0xB2B9773CL,(-1L),0x315EEC50L,0x70EE47B8L,1L,0x54A7B0CDL,0x54A7B0CDL,1L},{(-6L),0x70EE47B8L,5L,5L,0x70EE47B8L,(-6L),0xF900F8B0L,1L,0x315EEC50L,1L},{(-1L),5L,0x315EEC50L,0x54A7B0CDL,0x315EEC50L,5L,(-1L),0xF900F8B0L,0xC7FC0633L,0xC7FC0633L},{(-1L),0xC7FC0633L,(-6L),0xB2B9773CL,0xB2B9773CL,(-6L),0xC7FC0633L,(-1L),0x70EE47B8L,0xF900F8B0L}};
                int i, j;
                /* The right side ends with || and a non-zero constant, so l_127 becomes 1. What
                   matters are the nested stores: l_196[2] gets &g_132, g_191 gets 0 or 1,
                   g_88[0][0] gets a comparison result and g_198 is XORed with 0 or 1. */
                l_127 = (((((((g_19 > l_141[3][3]) ^ (p_57 >= (l_185 != ((safe_mod_func_uint16_t_u_u((((((*l_197) ^= ((safe_sub_func_int16_t_s_s((((*l_190) = (g_38 <= p_57)) & l_141[7][0]), (((((((*l_126) = ((safe_lshift_func_int8_t_s_s((l_194 == ((*l_195) = &g_132)), 4)) & (*p_54))) > g_96[1].f1) , &l_127) == &l_127) && 0x87B52CBB99599786LL) < 0UL))) < p_56)) == 1UL) ^ p_55) && p_57), p_55)) , (void*)0)))) || p_57) , l_199) , 0xEBADL) ^ g_3) || 0x1168L);
                for (l_167 = 0; (l_167 <= 3); l_167 += 1)
                { /* block id: 83 */
                    uint32_t l_201 = 4294967292UL;
                    l_200 = (p_57 , &l_127);
                    ++l_201;
                    /* p_55 is set to 0 and the body returns at once, so the enclosing l_167 loop
                       does not reach a second pass. */
                    for (p_55 = 0; (p_55 <= 3); p_55 += 1)
                    { /* block id: 88 */
                        return &g_42[2][6][3];
                    }
                }
                /* The evaluation increments g_143, ORs p_56 modulo p_57 into *g_92, and ORs a 0 or
                   1 into g_132. A zero p_57 is handled by the safe modulo helper, which gives p_56
                   back. */
                if (((safe_unary_minus_func_int8_t_s(((void*)0 == g_205))) & ((safe_div_func_uint64_t_u_u((((!1UL) == (safe_sub_func_uint32_t_u_u((((safe_unary_minus_func_int16_t_s(((safe_mul_func_int8_t_s_s(((p_54 != ((safe_mod_func_uint32_t_u_u((safe_mod_func_int64_t_s_s(0xC9E7346D446BF52ALL, (safe_rshift_func_int8_t_s_s(((safe_mul_func_uint16_t_u_u((g_132 |= ((((p_57 < 7UL) || p_55) >= (++(*l_222))) <= (((*g_92) |= (safe_mod_func_uint16_t_u_u(p_56, p_57))) < (*p_54)))), l_141[2][5])) <= (*l_200)), (*p_54))))), 5UL)) , &g_84[3])) <= 0xC8BFL), g_148[0])) > p_57))) && 2UL) != g_148[0]), 0x76FC4B73L))) == 0x24L), p_55)) < 0x5D43L)))
                { /* block id: 95 */
                    uint16_t l_228[8][3] = {{65534UL,0x6DD7L,2UL},{65534UL,0xDC91L,0x25E2L},{65534UL,0UL,65534UL},{65534UL,0x6DD7L,2UL},{65534UL,0xDC91L,0x25E2L},{65534UL,0UL,65534UL},{65534UL,0x6DD7L,2UL},{65534UL,0xDC91L,0x25E2L}};
                    int i, j;
                    --l_228[4][2];
                    (*l_200) = 0x40B45B73L;
                    (*g_231) = &l_126;
                    /* -13 is not equal to -22, so the body is skipped and l_167 is left at -13. */
                    for (l_167 = (-13); (l_167 == (-22)); l_167 = safe_sub_func_uint16_t_u_u(l_167, 1))
                    { /* block id: 101 */
                        if (p_57)
                            break;
                    }
                }
                else
                { /* block id: 104 */
                    int8_t l_238[4][5][10] = {{{0xD8L,1L,(-5L),0x92L,1L,0x1CL,0x3EL,(-1L),0x1CL,4L},{0x99L,0xDDL,0x01L,0x99L,0xCBL,0xA1L,0xD3L,1L,0xFCL,(-1L)},{0x8CL,8L,0x0CL,0xFAL,0x3EL,7L,0xDDL,0xFAL,6L,1L},{(-9L),7L,0x42L,0L,0xF6L,(-3L),0x21L,(-5L),0x1CL,0L},{0x95L,0x10L,0xD8L,0x07L,0x24L,8L,0x5FL,0xFAL,(-6L),0x8CL}},{{(-1L),4L,0xDAL,1L,7L,(-2L),7L,1L,0xE4L,0xDDL},{0x21L,0x24L,0xE4L,0x0CL,(-5L),5L,5L,(-5L),0x0CL,0xE4L},{0x07L,0x07L,0x06L,0L,0x76L,0xCDL,1L,0xD3L,0x25L,(-1L)},{0xEEL,(-5L),0x0CL,0x24L,(-2L),8L,1L,4L,(-7L),4L},{0L,0x07L,(-9L),0x3EL,(-1L),0xFAL,5L,(-1L),(-9L),0x92L}},{{0x8CL,0x24L,0L,0xD3L,(-1L),0x5FL,1L,(-3L),0x8CL,0x1CL},{7L,0L,0L,5L,0x06L,0xFFL,0xFAL,0xAAL,9L,0xD8L},{0x3DL,0x3EL,(-8L),0xAAL,0xDAL,0xA1L,0xAAL,0x97L,0xB0L,0x3DL},{0xD8L,1L,0xCBL,0xFAL,(-2L),0x8CL,5L,0x35L,4L,7L},{0x1CL,0x06L,(-6L),1L,0xFFL,8L,0xDAL,1L,0xD8L,0xE6L}},{{0xFFL,5L,0L,0xFCL,0xDAL,0xFCL,0L,5L,0xFFL,(-2L)},{0L,8L,4L,(-9L),0x42L,0xD3L,0xE4L,2L,0x07L,0x1CL},{6L,8L,0xA1L,(-9L),8L,0x56L,0x93L,0x0CL,0xFFL,(-2L)},{0x45L,2L,0L,0xFCL,6L,0L,8L,(-7L),0xD8L,0xAAL},{5L,(-7L),0x99L,1L,0xFAL,0x10L,8L,0xE4L,4L,6L}}};
                    int32_t l_247[6];
                    int i, j, k;
                    for (i = 0; i < 6; i++)
                        l_247[i] = 0L;
                    ++l_242;
                    /* Counts in g_164 from 0 to 2 and leaves it at 3. The loop redirects
                       l_168[6][0][3] to l_127 in each pass. */
                    for (g_164 = 0; (g_164 <= 2); g_164 += 1)
                    { /* block id: 108 */
                        int64_t l_245 = 0x4E4655062A834D4BLL;
                        int32_t l_250[5];
                        int i;
                        for (i = 0; i < 5; i++)
                            l_250[i] = 1L;
                        (*l_185) = &l_127;
                        l_251--;
                        (*l_185) = (*l_185);
                        /* The result is a remainder modulo g_93[0][0].f1, so with 14 there it lies
                           between -13 and 13. The expression also replaces g_143 with a shifted
                           comparison result and sets l_261 to null. */
                        l_250[4] = (safe_mod_func_int8_t_s_s((~((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s(((*p_54) <= (((**g_112) , &g_96[1]) != (l_261 = (void*)0))), (*p_54))), (safe_add_func_uint32_t_u_u(0xC5E2536EL, (safe_sub_func_int8_t_s_s(((((*l_222) = (safe_lshift_func_int8_t_s_u(((p_56 && (g_96[1].f1 == (g_269[0][1] != l_275))) | p_55), p_57))) >= g_88[0][0]) && p_55), (*p_54))))))) | l_247[4])), g_93[0][0].f1));
                    }
                    /* Going back repeats the p_56 loop and the null test after it. g_143 must be 0
                       for control to get past this line. */
                    if (g_143)
                        goto lbl_277;
                    l_239[0] = (((g_143 && g_38) >= (~p_57)) , l_247[4]);
                }
                for (l_240 = 0; (l_240 <= 3); l_240 += 1)
                { /* block id: 121 */
                    int32_t l_298 = 0xE72BB2E1L;
                    int i;
                    /* The comma operators reduce the decision to p_57 != g_32. Before that,
                       g_88[0][0] is masked with 0, which also makes the product 0, so both that
                       element and g_132 become 0. g_143 is decremented. */
                    if (((((((+(safe_rshift_func_uint8_t_u_s((safe_add_func_uint32_t_u_u((--(*l_222)), (g_286 != (void*)0))), g_84[l_240]))) < (g_132 = (safe_mul_func_int16_t_s_s(((*l_126) &= 0L), (safe_lshift_func_int16_t_s_u(0L, g_262.f1)))))) >= (((*l_200) ^= (safe_div_func_uint32_t_u_u((&g_84[3] == (void*)0), p_57))) && g_84[l_240])) , g_294) , p_57) != g_32))
                    { /* block id: 126 */
                        uint32_t l_295 = 18446744073709551615UL;
                        l_295++;
                        return &g_42[2][6][3];
                    }
                    else
                    { /* block id: 129 */
                        uint16_t l_299 = 0UL;
                        ++l_299;
                    }
                    /* Four identical passes. l_168[6][0][3] is set to the local l_241, and
                       g_269[0][0] to &g_274[0][1], which is static. */
                    for (l_248 = 0; (l_248 <= 3); l_248 += 1)
                    { /* block id: 134 */
                        int32_t *l_302 = &l_241;
                        union U1 *l_303 = &g_274[0][1];
                        union U1 **l_304 = &g_269[0][0];
                        (*l_185) = l_302;
                        (*l_304) = l_303;
                    }
                }
            }
        }
        else
        { /* block id: 140 */
            int32_t l_309 = 0x1AFA0B42L;
            union U1 **l_321 = &g_269[0][1];
            uint16_t **l_339 = &l_194;
            uint16_t **l_355 = &l_341;
            uint16_t ***l_354[7][4][2] = {{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}},{{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355},{&l_355,&l_355}}};
            int i, j, k;
            /* -11 is not at or above 17, so no pass is made and l_127 is left at -11. The |= after
               the loop then starts from that value. */
            for (l_127 = (-11); (l_127 >= 17); l_127 = safe_add_func_uint32_t_u_u(l_127, 8))
            { /* block id: 143 */
                uint32_t l_318[3][4] = {{0x85F08096L,0x85F08096L,0xE7BCA048L,0x85F08096L},{0x85F08096L,3UL,3UL,0x85F08096L},{3UL,0x85F08096L,3UL,3UL}};
                int32_t l_323 = 0xB8EC61AFL;
                uint16_t *l_324 = (void*)0;
                /* Lets the loop body increment and decrement g_132, and its address is compared
                   with that of l_194, which is a different pointer variable. */
                uint16_t *l_330 = &g_132;
                int i, j;
                l_323 |= (((safe_rshift_func_int8_t_s_u(l_309, g_19)) && (safe_div_func_uint8_t_u_u(((((((safe_rshift_func_int8_t_s_u(((*g_92) |= ((safe_div_func_uint8_t_u_u(((safe_rshift_func_int8_t_s_u((*p_54), 7)) && ((l_309 || l_318[2][1]) == (safe_add_func_uint8_t_u_u((&l_122 != l_321), (l_322[3] ^ (&g_148[0] != (void*)0)))))), 255UL)) < (-1L))), 7)) || 1L) > (-8L)) & l_318[2][1]) , l_309) && 65535UL), l_309))) == (*p_54));
                l_237 = ((7UL <= (((l_325 |= l_318[1][0]) >= 0xB070L) > (((safe_mul_func_uint8_t_u_u((g_86 ^ g_84[0]), (0x93L ^ (safe_lshift_func_uint16_t_u_u((--(*l_330)), (&l_330 == (((((safe_mod_func_uint16_t_u_u((+(((!((+0x052B1F58L) != (p_57 != 0x4D929B021E3EDD6ALL))) >= l_309) >= 0x5958A52B35A70BD1LL)), l_323)) , (void*)0) == l_321) && g_84[3]) , &l_194))))))) ^ g_84[3]) >= (*l_200)))) != 0x86BDL);
            }
            (*l_200) |= 0x729D41F7L;
            (*l_125) = func_61(g_191, l_338, (((l_340 = l_339) != (l_356 = ((safe_rshift_func_uint8_t_u_s(((safe_add_func_uint32_t_u_u(0x09E747BBL, (safe_mul_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((((*l_125) , l_350) == (void*)0), 7)), (safe_rshift_func_uint16_t_u_s((g_132 = ((0x8C21L <= g_19) || p_56)), 4)))))) == 4294967295UL), (*p_54))) , (void*)0))) < (-1L)));
        }
    }
    else
    { /* block id: 156 */
        /* Ten below the 64-bit wrap point, so storing it in an int32_t gives -10 on the usual
           targets. The g_32 loop below stores exactly this in l_127. */
        uint64_t l_359 = 18446744073709551606UL;
        int8_t *l_375 = &g_376[1][9];
        int32_t l_377[6][1][3] = {{{0xB30DD2ACL,0xB30DD2ACL,0xB30DD2ACL}},{{0x0C10346AL,(-3L),0x0C10346AL}},{{0xB30DD2ACL,0xB30DD2ACL,0xB30DD2ACL}},{{0x0C10346AL,(-3L),0x0C10346AL}},{{0xB30DD2ACL,0xB30DD2ACL,0xB30DD2ACL}},{{0x0C10346AL,(-3L),0x0C10346AL}}};
        uint32_t *l_389 = &g_36;
        uint32_t **l_388 = &l_389;
        int32_t l_393[4];
        int16_t ***l_515 = &g_232;
        int32_t **l_534 = &l_200;
        uint64_t l_571 = 0xD0A38562D61F3662LL;
        uint16_t **l_588 = &l_341;
        int i, j, k;
        for (i = 0; i < 4; i++)
            l_393[i] = (-8L);
/* Backward jumps from several places below come here. g_32 is counted again from 0, while l_393,
   l_377 and the other arrays keep the changes made so far. */
lbl_533:
        /* Nineteen passes that end with g_32 at 19. They repeat the same three stores, so after
           one pass just the counter still changes. */
        for (g_32 = 0; (g_32 != 19); ++g_32)
        { /* block id: 159 */
            (*g_180) = (*g_180);
            (*l_200) = l_359;
            (*l_338) = (*g_180);
        }
        /* With *l_200 at -10, the comparison -1 <= -10 gives 0, and *g_92, g_376[1][9] and
           l_377[5][0][0] all become 0. The inner sum is 108 + 1, which is not 0xFC56, and g_32 is
           19, not 0. The shifted term is then 0, so p_55 alone selects the arm. */
        if ((safe_add_func_int32_t_s_s((safe_lshift_func_int8_t_s_u((g_32 , (safe_mod_func_int16_t_s_s((g_32 == ((safe_add_func_int8_t_s_s((g_36 , l_368), ((l_377[5][0][0] = ((0x361F727BE67DA5BFLL != l_359) , (safe_mul_func_int8_t_s_s((*l_200), ((*l_375) = (safe_mul_func_int8_t_s_s(((*g_92) = (safe_rshift_func_int8_t_s_s(((-1L) <= (*l_200)), l_359))), l_359))))))) || (*l_200)))) == 0xFC56L)), 0x366FL))), g_96[1].f1)), p_55)))
        { /* block id: 167 */
            int32_t **l_378 = (void*)0;
            int16_t l_392 = (-2L);
            int16_t l_394 = (-1L);
            uint32_t l_407 = 0x3F875BAFL;
            int32_t l_417[7] = {1L,1L,1L,1L,1L,1L,1L};
            int16_t * const *l_443 = &g_233;
            int16_t **l_445 = &g_233;
            int i;
            /* Enters with g_164 at 3 and returns in the first pass. The result is null here, so a
               caller that can reach this arm must check it before following it. */
            for (g_164 = 3; (g_164 >= 0); g_164 -= 1)
            { /* block id: 170 */
                return l_378;
            }
            /* The counter indexes g_84, l_393 and the rows of g_88. All three have four elements,
               so 3 is the highest valid start value. */
            for (g_164 = 3; (g_164 >= 0); g_164 -= 1)
            { /* block id: 175 */
                uint8_t *l_390 = (void*)0;
                uint8_t *l_391 = (void*)0;
                int32_t l_416 = 0L;
                int32_t l_418 = 0L;
                int32_t l_420[7][7] = {{0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL},{1L,1L,1L,1L,1L,1L,1L},{0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL},{1L,1L,1L,1L,1L,1L,1L},{0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL},{1L,1L,1L,1L,1L,1L,1L},{0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL,0x8DAF854EL}};
                int i, j;
                /* g_84[g_164] decides, since it is the last operand of the comma operator. The
                   other operands update l_393[2], l_377[0][0][0] and l_392 on the way. */
                if ((((safe_mod_func_int64_t_s_s((l_393[2] ^= (safe_sub_func_int16_t_s_s(((0xE807L | (l_377[0][0][0] = (safe_div_func_uint32_t_u_u(((((g_84[g_164] != (0xA3B4D32AL != g_84[g_164])) || (~(l_392 = ((((safe_rshift_func_uint8_t_u_u(248UL, l_377[4][0][1])) ^ p_55) && ((void*)0 != l_388)) , g_143)))) , (void*)0) != (void*)0), 4UL)))) != g_84[0]), p_57))), l_394)) & p_55) , g_84[g_164]))
                { /* block id: 179 */
                    int32_t *l_395 = &l_377[5][0][0];
                    int32_t *l_396 = &l_127;
                    int32_t l_397 = 0x1721B7C5L;
                    int32_t *l_398 = (void*)0;
                    int32_t l_419 = 0x9507D3F3L;
                    int32_t l_423[8] = {(-3L),0x6A27BF12L,(-3L),(-3L),0x6A27BF12L,(-3L),(-3L),0x6A27BF12L};
                    uint8_t l_425 = 0x17L;
                    union U1 ****l_433 = &l_431;
                    int i;
                    ++g_399;
                    /* g_143 goes from 0 to 4, matching the five elements of l_322. With 3 added it
                       indexes a column of g_88, and 7 is still below 10. */
                    for (g_143 = 0; (g_143 <= 4); g_143 += 1)
                    { /* block id: 183 */
                        int32_t *l_402 = &l_393[g_164];
                        int32_t *l_403 = (void*)0;
                        int32_t *l_404 = (void*)0;
                        int32_t *l_405 = (void*)0;
                        int32_t *l_406[10] = {&l_241,&l_241,&l_241,&l_241,&l_241,&l_241,&l_241,&l_241,&l_241,&l_241};
                        int i, j;
                        --l_407;
                        (*l_396) = (safe_add_func_int32_t_s_s(l_322[g_143], (+((((((*l_200) , &g_191) == (void*)0) & (safe_div_func_uint32_t_u_u(((0x0DE4L | (((g_84[g_164] == ((0x296D85F6880B504ELL < 1L) | (g_88[g_164][(g_143 + 3)] = (+((g_351 <= p_57) <= p_57))))) <= (*p_54)) || (*l_395))) , p_55), 0xBB3791D0L))) | 255UL) || 0L))));
                        l_425++;
                    }
                    for (l_424 = 6; (l_424 >= 0); l_424 -= 1)
                    { /* block id: 191 */
                        int32_t l_428[6][1][6] = {{{(-5L),1L,(-5L),(-5L),1L,(-5L)}},{{(-5L),1L,(-5L),(-5L),1L,(-5L)}},{{(-5L),1L,(-5L),(-5L),1L,(-5L)}},{{(-5L),1L,(-5L),(-5L),1L,(-5L)}},{{(-5L),1L,(-5L),(-5L),1L,(-5L)}},{{(-5L),1L,(-5L),(-5L),1L,(-5L)}}};
                        int i, j, k;
                        l_428[0][0][5] |= (0xBD1DL ^ l_393[g_164]);
                        if (p_57)
                            continue;
                    }
                    (*l_395) &= (&g_112 == ((*l_433) = (((g_191 &= 0x2D8E4C542ED709FBLL) , (safe_mul_func_int8_t_s_s((l_420[6][4] ^= (*p_54)), p_55))) , l_431)));
                }
                else
                { /* block id: 199 */
                    const int16_t l_434 = 0L;
                    int16_t ***l_451 = &l_445;
                    int32_t *l_454 = &l_418;
                    /* Starts at 3 so that l_392 + 5 reaches column 8 at most in g_88. */
                    for (l_392 = 3; (l_392 >= 0); l_392 -= 1)
                    { /* block id: 202 */
                        int16_t * const **l_444 = &l_443;
                        int16_t ****l_448 = (void*)0;
                        int16_t ***l_450 = &g_232;
                        int16_t ****l_449 = &l_450;
                        int i, j;
                        /* l_434 is a constant 0, so this break is not taken and the statements
                           below run in each pass. */
                        if (l_434)
                            break;
                        (*l_200) &= p_57;
                        l_393[0] = (((((safe_add_func_int8_t_s_s((l_377[3][0][2] &= (*p_54)), (((safe_add_func_int8_t_s_s((safe_add_func_int64_t_s_s((safe_rshift_func_uint16_t_u_s(0xF617L, (g_88[g_164][(l_392 + 5)] = ((((*l_444) = l_443) == l_445) <= (safe_unary_minus_func_int8_t_s((0x93173445L != 0x25044FB3L))))))), ((g_447 , ((*l_449) = &g_232)) == l_451))), l_420[6][2])) <= g_143) & l_452))) , g_453[6]) , 7UL) && (*p_54)) == 0UL);
                        l_454 = l_454;
                    }
                    (*l_338) = (*g_180);
                }
                /* Both arms above lead here, so the g_164 loop makes one pass and g_164 is still
                   3. */
                return &g_42[2][6][3];
            }
        }
        else
        { /* block id: 216 */
            uint16_t l_487 = 0x9B7AL;
            uint8_t l_496 = 255UL;
            int32_t l_520 = (-9L);
            int32_t **l_524 = &g_42[2][6][3];
            const uint8_t *l_545 = &g_546;
            const uint8_t **l_544 = &l_545;
            int32_t l_589 = 0xAA074426L;
            uint64_t l_601 = 0x9BDA587A5823A4E5LL;
            int32_t *l_602[5][6] = {{(void*)0,(void*)0,&l_377[5][0][0],&l_377[5][0][0],(void*)0,(void*)0},{&l_393[2],(void*)0,&l_377[5][0][0],(void*)0,&l_393[2],&l_393[2]},{&l_377[5][0][0],(void*)0,(void*)0,&l_377[5][0][0],(void*)0,&l_377[5][0][0]},{&l_377[5][0][0],(void*)0,&l_377[5][0][0],(void*)0,(void*)0,&l_377[5][0][0]},{&l_393[2],&l_393[2],(void*)0,&l_377[5][0][0],(void*)0,&l_393[2]}};
            int8_t **l_603 = (void*)0;
            uint64_t l_624[4][7][4] = {{{0x3918982411A5E796LL,18446744073709551615UL,0x6F19FFF15164092DLL,18446744073709551607UL},{1UL,0x4C40B52E1FA4B003LL,0x2B31E688197EBCE1LL,0x5ED362AA5143FA90LL},{0x58AE8633D751693CLL,0xACDC55534D4D6729LL,0x36EBE300F2AA4A1FLL,18446744073709551614UL},{0xE30B2F2AA9E2FB10LL,0UL,0xDFC188994A784064LL,0x79D63D44AFADEB7ALL},{0UL,1UL,0x1A1ABBFCFBDA3A3ELL,1UL},{0x484187CCFE374C47LL,0x6F19FFF15164092DLL,0x4C40B52E1FA4B003LL,0x6FCF836E0340334ALL},{0UL,3UL,0UL,0x484187CCFE374C47LL}},{{1UL,1UL,18446744073709551615UL,0UL},{18446744073709551609UL,18446744073709551607UL,0xBC1D3AE5E2163CDFLL,1UL},{0xF156B49146D413C3LL,0xE6D3A4313F6BCC3ELL,0xBC1D3AE5E2163CDFLL,2UL},{18446744073709551609UL,0xE30B2F2AA9E2FB10LL,18446744073709551615UL,18446744073709551609UL},{1UL,18446744073709551610UL,0UL,0x36EBE300F2AA4A1FLL},{0UL,0x36EBE300F2AA4A1FLL,0x4C40B52E1FA4B003LL,0UL},{0x484187CCFE374C47LL,18446744073709551607UL,0x1A1ABBFCFBDA3A3ELL,0xC036F068E2ABDF3DLL}},{{0UL,0UL,0xDFC188994A784064LL,0xEB66E9F1E18DB2BDLL},{0xE30B2F2AA9E2FB10LL,0UL,0x58AE8633D751693CLL,18446744073709551607UL},{0xF156B49146D413C3LL,2UL,18446744073709551615UL,0x6F19FFF15164092DLL},{0x4C40B52E1FA4B003LL,0xACDC55534D4D6729LL,18446744073709551607UL,0x79D63D44AFADEB7ALL},{18446744073709551614UL,0x96F941157BF9CFA2LL,0xEB66E9F1E18DB2BDLL,1UL},{0UL,1UL,1UL,0UL},{0xAE77A61D2C1A1871LL,0x2B31E688197EBCE1LL,0xDFC188994A784064LL,0xDE41FD42250DCF08LL}},{{3UL,0xBC1D3AE5E2163CDFLL,1UL,0x36EBE300F2AA4A1FLL},{18446744073709551609UL,0x3BB4B24948243ABBLL,18446744073709551613UL,0x36EBE300F2AA4A1FLL},{0UL,0xBC1D3AE5E2163CDFLL,18446744073709551615UL,0xDE41FD42250DCF08LL},{0xA4B7DCEF71317378LL,0x2B31E688197EBCE1LL,18446744073709551607UL,0UL},{0x6FCF836E0340334ALL,1UL,18446744073709551609UL,1UL},{0x3918982411A5E796LL,0x96F941157BF9CFA2LL,0x6FCF836E0340334ALL,0x79D63D44AFADEB7ALL},{18446744073709551615UL,0xACDC55534D4D6729LL,0x9A83493F199D7718LL,0x6F19FFF15164092DLL}}};
            uint64_t l_625 = 9UL;
            int32_t l_653 = (-8L);
            int8_t l_656 = 0xF6L;
            uint16_t ** const *l_671 = &l_356;
            uint16_t ** const **l_670 = &l_671;
            uint16_t ** const ***l_669[2][8] = {{&l_670,&l_670,&l_670,&l_670,&l_670,&l_670,&l_670,&l_670},{&l_670,&l_670,&l_670,&l_670,&l_670,&l_670,&l_670,&l_670}};
            uint32_t l_675 = 0xD6F6BC33L;
            int32_t **l_676[9][1][1];
            int32_t *l_677 = &g_38;
            int i, j, k;
            for (i = 0; i < 9; i++)
            {
                for (j = 0; j < 1; j++)
                {
                    for (k = 0; k < 1; k++)
                        l_676[i][j][k] = &g_42[2][6][3];
                }
            }
/* Restart point for the loop below. It is reached again from the arm that starts at lbl_578. */
lbl_591:
            for (l_452 = 0; (l_452 <= 29); l_452++)
            { /* block id: 219 */
                uint16_t l_461 = 65534UL;
                int16_t ***l_516[9] = {&g_232,&g_232,&g_232,&g_232,&g_232,&g_232,&g_232,&g_232,&g_232};
                int8_t **l_532 = &l_375;
                int i;
                /* l_421 picks a row of g_88 and a first index of l_377, so it has to stop at 3 for
                   the smaller of the two. */
                for (l_421 = 0; (l_421 <= 3); l_421 += 1)
                { /* block id: 222 */
                    uint16_t ** const l_465 = &l_341;
                    int32_t **l_490 = (void*)0;
                    /* A single pass with g_164 at 0. The value computed first is overwritten by
                       p_56 in the next statement, so what stays from it is the store to g_191. */
                    for (g_164 = 0; (g_164 <= 0); g_164 += 1)
                    { /* block id: 225 */
                        int64_t *l_462 = &g_191;
                        uint16_t **l_466 = &l_341;
                        int i, j, k;
                        (*l_200) = (((g_88[l_421][(l_421 + 5)] > (safe_sub_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((l_377[l_421][g_164][(g_164 + 1)] <= ((g_148[(g_164 + 1)] >= l_461) & 0xA1FEA212092F1E72LL)), 5UL)), (((((((*l_462) = 0xDFD8881135BB8A3CLL) == (safe_div_func_int32_t_s_s(p_55, ((l_465 == l_466) && g_36)))) | p_55) , g_88[3][6]) > (-1L)) == 0x5BEEL)))) == l_377[3][0][2]) == p_56);
                        (*l_200) = p_56;
                        /* A non-zero p_56 leaves with g_164 still 0, while a zero one lets the
                           loop end normally with g_164 at 1. */
                        if ((*l_200))
                            break;
                    }
                    /* l_251 + 2 is used as a row of g_88, so the limit of 1 keeps it at 3 or
                       below. The same counter indexes the two elements of g_148. */
                    for (l_251 = 0; (l_251 <= 1); l_251 += 1)
                    { /* block id: 233 */
                        uint64_t *l_469[10] = {&l_359,(void*)0,(void*)0,&l_359,&l_359,&l_359,(void*)0,(void*)0,&l_359,&l_359};
                        int32_t * const *l_488 = &l_200;
                        int32_t * const **l_489 = &l_488;
                        int i, j;
                        (*l_200) = ((safe_mod_func_uint64_t_u_u((p_56 &= g_88[(l_251 + 1)][(l_421 + 3)]), 0x37ABF046565E62FCLL)) || ((safe_sub_func_uint16_t_u_u((g_88[(l_251 + 2)][(l_421 + 4)] < g_88[(l_251 + 1)][(l_251 + 6)]), g_148[l_251])) && (safe_add_func_uint64_t_u_u((safe_add_func_uint64_t_u_u((0x6215978BF05DA06DLL && (safe_lshift_func_int8_t_s_u((g_3 <= ((safe_add_func_int32_t_s_s((l_487 &= (safe_div_func_uint64_t_u_u(18446744073709551615UL, ((safe_add_func_int16_t_s_s(((safe_div_func_int64_t_s_s((~p_56), g_84[3])) || g_96[1].f0), (*l_200))) || p_55)))), p_56)) , g_88[(l_251 + 2)][(l_421 + 4)])), g_376[1][9]))), l_461)), p_56))));
                        (*l_489) = l_488;
                        /* Returns null in the first pass. Before that, p_56 and l_487 have been
                           masked or replaced, but both are local to this call. */
                        return l_490;
                    }
                }
                /* 0 is not equal to 38, so the body is skipped and p_57 is left at 0. */
                for (p_57 = 0; (p_57 == 38); p_57 = safe_add_func_int16_t_s_s(p_57, 7))
                { /* block id: 243 */
                    uint64_t *l_507 = &g_198;
                    uint64_t *l_508 = &l_359;
                    const int8_t *l_518[4];
                    const int8_t **l_517 = &l_518[0];
                    int i;
                    for (i = 0; i < 4; i++)
                        l_518[i] = &g_519;
                    /* func_58 returns &g_19, so the comparison tests whether the caller passed
                       that same pointer. The call also changes g_86, g_88[0][4] and g_96[1]. The
                       argument masks g_198 with a constant and copies the result to l_359 before
                       the call takes place. */
                    l_520 &= (p_56 , ((*l_200) = (safe_mod_func_uint16_t_u_u((safe_unary_minus_func_int64_t_s((((((((1L & (l_496 , ((safe_sub_func_int64_t_s_s((l_487 < (safe_rshift_func_int16_t_s_u((((*l_517) = func_58((safe_div_func_uint64_t_u_u(((safe_div_func_uint8_t_u_u((safe_mod_func_int16_t_s_s((((*l_508) = ((*l_507) &= (g_96[1].f0 , 0xECED4DCE4CCBD88ALL))) , (safe_rshift_func_uint8_t_u_s((safe_add_func_int32_t_s_s((safe_sub_func_uint64_t_u_u(((*g_286) != (*l_388)), ((((l_516[3] = (((7L == p_57) && g_164) , l_515)) != &g_232) , 0x36A3L) == p_55))), p_57)), 0))), 0x337EL)), (*l_200))) | 0x751B99C20D6694DFLL), 0x549B8E315460CDC5LL)))) != p_54), p_57))), 0xEB3E4F20E64BFA7ELL)) != (*l_200)))) & 65526UL) >= 9L) ^ p_57) && 4L) | p_56) < l_377[5][0][2]))), l_377[5][0][0]))));
                    if ((safe_rshift_func_uint8_t_u_s(l_523, (*p_54))))
                    { /* block id: 250 */
                        return l_524;
                    }
                    else
                    { /* block id: 252 */
                        uint16_t *****l_527 = (void*)0;
                        (*l_338) = (*g_180);
                        (*g_528) = l_525[2][6];
                        /* Jumps into the else arm of a later test and so goes around that test's
                           condition. The variables used there are declared in enclosing blocks,
                           which keeps them valid. */
                        if (l_487)
                            goto lbl_578;
                    }
                    /* Two different local pointer variables have different addresses, so the
                       comparison is true and the first arm is taken. */
                    if (((l_532 = l_532) != &p_54))
                    { /* block id: 257 */
                        if (l_520)
                            goto lbl_533;
                        if (p_55)
                            break;
                    }
                    else
                    { /* block id: 260 */
                        int32_t **l_535[4];
                        int i;
                        for (i = 0; i < 4; i++)
                            l_535[i] = &g_42[6][7][1];
                        if (l_461)
                            break;
                        return l_535[3];
                    }
                }
            }
            /* The shifted 255 stays well above 1, while the right side is a comparison result of 0
               or 1, so the two differ and the first arm runs. Evaluating the condition also stores
               p_54 in l_545. */
            if (((safe_lshift_func_uint8_t_u_u(g_519, 3)) != ((*l_200) > (safe_mod_func_int64_t_s_s((safe_add_func_int64_t_s_s(g_96[1].f1, g_84[3])), (safe_sub_func_uint16_t_u_u((&l_496 == ((*l_544) = p_54)), p_55)))))))
            { /* block id: 267 */
                int16_t l_562 = 0L;
                /* Makes one pass, since the limit equals the start value. A break or a jump inside
                   leaves l_422 at 0. */
                for (l_422 = 0; (l_422 <= 0); l_422 += 1)
                { /* block id: 270 */
                    uint32_t ** const l_556 = &l_389;
                    int32_t l_563 = (-2L);
                    uint32_t *l_564 = &l_251;
                    uint32_t *l_565 = &g_148[1];
                    int32_t l_570 = (-2L);
                    /* l_251 is masked first, g_148[1] receives the result, and l_127 receives the
                       comparison of that result with p_57. The condition is thus l_251 <= p_57
                       after the masking. */
                    if (((*l_200) = (((*l_565) = ((*l_564) &= (safe_mod_func_uint64_t_u_u((!(p_55 ^ (((safe_lshift_func_uint16_t_u_s((l_562 = (safe_div_func_int16_t_s_s(p_56, (((0x7DD08CF52F6F3A49LL | (safe_mod_func_uint64_t_u_u(p_56, ((l_556 == (g_557[1][2] , l_558)) || 0UL)))) , (safe_div_func_int64_t_s_s((p_57 || g_191), g_88[2][7]))) || (*l_200))))), 4)) > l_563) | g_148[1]))), 0xB7963571ABA8C76FLL)))) <= p_57)))
                    { /* block id: 275 */
                        /* l_563 starts at -2, so the break is taken and the struct copy below is
                           not reached on this path. */
                        if (l_563)
                            break;
                    }
                    else
                    { /* block id: 277 */
                        (*l_200) &= 0x1A640B09L;
                        if (l_562)
                            continue;
                    }
                    (*l_125) = g_566;
                    l_563 |= p_56;
                    /* Another single pass. l_562 is reset to 0 here, so it loses the quotient that
                       the condition above stored in it. */
                    for (l_562 = 0; (l_562 <= 0); l_562 += 1)
                    { /* block id: 285 */
                        int32_t *l_567 = &l_241;
                        int32_t *l_568 = &l_393[2];
                        int32_t *l_569[1];
                        int i, j;
                        for (i = 0; i < 1; i++)
                            l_569[i] = &l_563;
                        l_571--;
                        (*l_200) ^= (safe_lshift_func_int16_t_s_u(0xC7C0L, 7));
                        /* Starts again at the g_32 loop, provided that g_38 is not 0. l_571 has
                           been decremented before the jump and keeps that change. */
                        if (g_38)
                            goto lbl_533;
                        /* l_562 and l_422 are both 0 here, so this reads g_376[3][0], which is
                           0x46 initially. */
                        if (g_376[(l_562 + 3)][l_422])
                            break;
                    }
                }
            }
            else
            { /* block id: 292 */
/* Entered by a goto from the p_57 loop as well as through the else. The copy that follows gives
   g_577 the members 0xA24F and 0. */
lbl_578:
                g_577 = g_576;
                /* Two steps through l_200 lead to l_127, so this tests a local value. */
                if ((**l_534))
                { /* block id: 295 */
                    uint16_t l_590 = 65535UL;
                    int32_t l_598[1][10][4] = {{{0x338B5307L,7L,1L,(-1L)},{8L,7L,6L,7L},{1L,0x6A3796FBL,6L,(-7L)},{8L,0L,1L,(-7L)},{0x338B5307L,0x6A3796FBL,0x338B5307L,7L},{0x338B5307L,7L,1L,(-1L)},{8L,7L,6L,7L},{1L,0x6A3796FBL,6L,(-7L)},{8L,0L,1L,(-7L)},{0x338B5307L,0x6A3796FBL,0x338B5307L,7L}}};
                    int i, j, k;
                    /* p_56 decides, as the last operand of the comma operator. The shift
                       expression before it reads *p_54 and stores nothing. */
                    if (((safe_lshift_func_uint8_t_u_s(((*p_54) || ((((((*l_544) == p_54) <= (((-6L) && p_56) , (safe_rshift_func_uint16_t_u_s((((-1L) > (~(safe_rshift_func_uint8_t_u_s(0UL, ((safe_lshift_func_int16_t_s_s((((l_588 == (*l_526)) || p_57) | 0x0D6AE2613E53899FLL), g_351)) & (*p_54)))))) , l_589), p_55)))) <= 18446744073709551607UL) , p_57) && 7UL)), l_590)) , p_56))
                    { /* block id: 296 */
                        uint8_t *l_599 = (void*)0;
                        uint8_t *l_600 = &l_496;
                        uint32_t *l_604 = &l_251;
                        /* l_127 was tested as non-zero on entry to this arm and has not changed
                           since, so the jump is taken and the l_452 loop starts again. */
                        if (l_127)
                            goto lbl_591;
                        l_602[4][4] = (((p_56 > (-1L)) & ((**l_534) = (safe_div_func_int64_t_s_s((p_56 <= (((*l_600) ^= ((**l_534) & (safe_sub_func_uint64_t_u_u(g_519, ((**l_534) > (!(g_597 , ((g_32 >= ((l_598[0][4][0] = ((0xF4C3L || (-8L)) > p_55)) || g_519)) != p_57)))))))) > l_601)), g_376[1][9])))) , &l_598[0][4][0]);
                        (**l_534) = (((*l_604) = ((((*g_92) = ((p_56 >= 5L) > 0xA9E001D94AE6296ALL)) , l_603) == (void*)0)) , l_590);
                    }
                    else
                    { /* block id: 305 */
                        uint32_t l_614 = 0x6ADC7F88L;
                        int64_t *l_619 = (void*)0;
                        (*l_338) = (*g_180);
                        (**l_534) = ((p_57 , (safe_div_func_int8_t_s_s((safe_mod_func_int8_t_s_s((g_609[7] , ((((safe_lshift_func_uint16_t_u_u((safe_lshift_func_int8_t_s_s(l_614, ((((g_96[1].f1 = ((((safe_sub_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((l_619 != &g_191), (safe_lshift_func_uint8_t_u_s((g_566.f0 > (((safe_mul_func_uint16_t_u_u((l_598[0][4][0] & ((g_32 & l_598[0][4][0]) , (*p_54))), 0x88CEL)) , &l_588) == (void*)0)), (*p_54))))), p_57)) > p_56) && g_566.f0) <= g_132)) > g_88[0][0]) & (*p_54)) , 1L))), p_55)) | (*g_92)) || l_624[0][3][2]) && 65535UL)), (*p_54))), (*p_54)))) && l_614);
                        /* Wraps to 0 after the largest 64-bit value, since the type is unsigned. */
                        ++l_625;
                    }
                }
                else
                { /* block id: 311 */
                    int32_t l_637 = 0xA365C5E3L;
                    uint64_t *l_640 = &g_198;
                    union U1 *l_651[2];
                    uint8_t *l_652 = &g_351;
                    int i;
                    for (i = 0; i < 2; i++)
                        l_651[i] = &g_276;
                    /* g_88[0][0] is written twice: it is masked with -8, which turns 9 into 8, and
                       later set to 0. The comma operator between the two parts makes that order
                       certain. The second part also increments g_198 and replaces g_351, and it
                       uses the new l_637 as its divisor. */
                    l_241 ^= ((l_637 = (safe_rshift_func_uint16_t_u_s(((**l_534) = (safe_lshift_func_int16_t_s_s(((safe_unary_minus_func_int32_t_s(((safe_mod_func_int32_t_s_s((0x9185C484A31783A7LL || 0x0C6CBE8688488848LL), (safe_lshift_func_int16_t_s_s((((*l_126) &= (-8L)) , p_56), 2)))) | p_57))) && p_55), 8))), 8))) , (((safe_div_func_uint8_t_u_u((((++(*l_640)) ^ (safe_rshift_func_int8_t_s_s(((safe_lshift_func_int16_t_s_s(((((*l_126) = ((((((*l_652) = (safe_sub_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(((void*)0 != l_651[0]), g_84[0])), l_637))) , (void*)0) != (void*)0) > 0x64E9A4ACL) > 0xC88896546D521F64LL)) == (-1L)) ^ 0xBEE8L), p_55)) < l_637), 1))) < 1UL), l_637)) >= l_653) <= l_637));
                    (*l_431) = (void*)0;
                    /* -9 is not at or below -24, so the body is skipped. l_241 is left at -9, and
                       the XOR result from above is lost. */
                    for (l_241 = (-9); (l_241 <= (-24)); --l_241)
                    { /* block id: 322 */
                        uint32_t l_657[9];
                        int i;
                        for (i = 0; i < 9; i++)
                            l_657[i] = 0UL;
                        (*l_200) = l_637;
                        l_657[2]--;
                    }
                    (*l_125) = g_660;
                }
                /* Four passes that copy a pointer into a block-local variable, so l_421 ending at
                   4 is the one effect that lasts. */
                for (l_421 = 0; (l_421 <= 3); l_421 += 1)
                { /* block id: 330 */
                    int32_t *l_661 = &l_127;
                    l_661 = (*l_534);
                }
            }
        }
        /* l_359 is set to 0 and is not above 28, so no pass is made and l_684 keeps its value. */
        for (l_359 = 0; (l_359 > 28); l_359 = safe_add_func_int64_t_s_s(l_359, 8))
        { /* block id: 350 */
            int32_t *l_680 = &l_241;
            int32_t *l_681 = &l_422;
            int32_t *l_682[10] = {&l_241,&l_237,&l_241,&l_237,&l_241,&l_237,&l_241,&l_237,&l_241,&l_237};
            int i;
            ++l_684;
        }
    }
    (*l_338) = (*l_338);
    /* Reads and writes a volatile unsigned value, which wraps from 4294967295 to 0. Early returns
       above bypass this count. */
    g_693[0]++;
    /* The slot [6][3][2] holds &g_3 initially. The caller receives the address of the slot, so it
       can redirect the pointer as well as read it. */
    return &g_42[6][3][2];
}


/* ------------------------------------------ */
/* 
 * reads : g_19 g_36 g_32 g_42 g_3 g_93
 * writes: g_84 g_86 g_88 g_92 g_96
 */
static const int8_t * func_58(uint32_t  p_59)
{ /* block id: 20 */
    int32_t l_60 = 0x552F0C8CL;
    int32_t ** const l_65 = &g_42[2][6][3];
    int32_t l_82 = 9L;
    /* This address is stored in g_92 and outlives the call. It has to refer to static data for
       that reason. */
    int8_t *l_83 = &g_84[3];
    int16_t *l_85 = &g_86;
    int16_t *l_87 = &g_88[0][4];
    struct S0 *l_95[4];
    int i;
    /* Gives each pointer a valid target, although the struct copy below addresses g_96 and g_93
       directly. */
    for (i = 0; i < 4; i++)
        l_95[i] = &g_93[0][0];
    /* Replaces the initial value, and the comparison l_60 <= p_59 below relies on it. The signed
       copy is converted back to unsigned there, so the two are equal and the result is 1, also for
       p_59 above 2147483647. */
    l_60 = p_59;
    /* g_86 becomes 1, and g_88[0][4] becomes 1 when g_19 is not 0. The && after p_59 guards the
       store to g_84[3]: with p_59 at 0 it is not evaluated, otherwise the element is set to 0.
       func_61 then supplies g_93[0][0] for g_96[1], so that entry changes from {1, 7} to {0x505E,
       14} with the initial data. */
    g_96[1] = func_61(l_60, l_65, (((g_92 = ((safe_sub_func_int8_t_s_s((safe_mod_func_int8_t_s_s(func_70(((*l_87) = (((*l_85) = (l_60 <= ((!(p_59 && ((safe_sub_func_int64_t_s_s(((g_19 | ((((safe_div_func_uint32_t_u_u(0xC428827CL, (((*l_83) = (safe_lshift_func_int8_t_s_s((0UL & (p_59 >= ((((l_82 = p_59) , p_59) | p_59) | p_59))), 0))) , p_59))) ^ 65535UL) >= 0xDBL) < g_36)) ^ g_32), 0xF43C5EACAA091CDDLL)) != p_59))) , p_59))) && g_19)), (*l_65), l_83, p_59), 1L)), g_3)) , l_83)) != l_83) == g_36));
    /* The address is the same for each call, which is what makes the pointer comparison in func_53
       meaningful. */
    return &g_19;
}


/* ------------------------------------------ */
/* 
 * reads : g_93
 * writes:
 */
static struct S0  func_61(uint8_t  p_62, int32_t ** const  p_63, uint32_t  p_64)
{ /* block id: 30 */
    /* The caller gets its own copy, so changing it leaves g_93 alone. Returning a struct with a
       volatile member means f0 is read here. */
    return g_93[0][0];
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int8_t  func_70(int16_t  p_71, int32_t * p_72, uint8_t * p_73, int32_t  p_74)
{ /* block id: 26 */
    /* Starts at &g_90 and is assigned to itself through l_91, so g_90 is neither read nor written. */
    union U1 *l_89 = &g_90;
    union U1 **l_91 = &l_89;
    (*l_91) = l_89;
    /* The narrowing from 32 to 8 bits keeps the low byte. func_58 passes p_59 here and thus gets
       its low byte back as a signed value. */
    return p_74;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    /* Shared by all the hashing loops below. Each loop sets its counters itself, so nothing
       carries over from one to the next. */
    int i, j, k;
    int print_hash_value = 0;
    /* argc is tested first, so argv[1] is read only when it exists. With one argument equal to 1
       the program prints a trace of the hashing, and with any other arguments it stays quiet. The
       checksum does not depend on this choice. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Must come before the first transparent_crc call, because the CRC steps look up the table
       that is built here. */
    crc32_gentab();
    /* The returned value is dropped. Anything this call should contribute to the checksum has to
       be in a global by the time it returns. */
    func_1();
    /* From here on the order of the calls is part of the result: a CRC depends on the sequence of
       its input, so swapping two lines or adding one changes the final value. g_3 goes in as 4. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    /* The limit repeats the size in the declaration of g_84 by hand, as do the loops below. If an
       array changes size, its loop here must change too. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_84[i], "g_84[i]", print_hash_value);
        /* The name string is the literal text g_84[i], the same for each element, so this line is
           needed to tell the elements apart in the trace. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_86, "g_86", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        /* The last index varies fastest, in the order the elements lie in memory. The sequence of
           values entering the CRC depends on this nesting. */
        for (j = 0; j < 10; j++)
        {
            transparent_crc(g_88[i][j], "g_88[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            /* Structs are hashed member by member. Padding bytes and the unused bits next to the
               bit-field thus stay out of the checksum. */
            transparent_crc(g_93[i][j].f0, "g_93[i][j].f0", print_hash_value);
            transparent_crc(g_93[i][j].f1, "g_93[i][j].f1", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_96[i].f0, "g_96[i].f0", print_hash_value);
        transparent_crc(g_96[i].f1, "g_96[i].f1", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Goes in as 0, because func_1 used it as a loop counter. */
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_148[i], "g_148[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_191, "g_191", print_hash_value);
    transparent_crc(g_198, "g_198", print_hash_value);
    /* Reading a volatile member counts as an access, and each such member is read once per hashing
       line. */
    transparent_crc(g_262.f0, "g_262.f0", print_hash_value);
    transparent_crc(g_262.f1, "g_262.f1", print_hash_value);
    transparent_crc(g_351, "g_351", print_hash_value);
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 10; j++)
        {
            transparent_crc(g_376[i][j], "g_376[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_399, "g_399", print_hash_value);
    /* A const global is hashed in the same way as a variable, so its initial value is part of the
       expected result. */
    transparent_crc(g_519, "g_519", print_hash_value);
    transparent_crc(g_546, "g_546", print_hash_value);
    transparent_crc(g_566.f0, "g_566.f0", print_hash_value);
    transparent_crc(g_566.f1, "g_566.f1", print_hash_value);
    transparent_crc(g_576.f0, "g_576.f0", print_hash_value);
    transparent_crc(g_576.f1, "g_576.f1", print_hash_value);
    transparent_crc(g_577.f0, "g_577.f0", print_hash_value);
    transparent_crc(g_577.f1, "g_577.f1", print_hash_value);
    transparent_crc(g_597.f0, "g_597.f0", print_hash_value);
    transparent_crc(g_597.f1, "g_597.f1", print_hash_value);
    transparent_crc(g_660.f0, "g_660.f0", print_hash_value);
    transparent_crc(g_660.f1, "g_660.f1", print_hash_value);
    /* A one-element array still gets a loop and an index line, so the trace has the same form as
       for larger arrays. */
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_693[i], "g_693[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_720.f0, "g_720.f0", print_hash_value);
    transparent_crc(g_720.f1, "g_720.f1", print_hash_value);
    transparent_crc(g_722.f0, "g_722.f0", print_hash_value);
    transparent_crc(g_722.f1, "g_722.f1", print_hash_value);
    /* Still -1 here, and it was also the return value of func_1. */
    transparent_crc(g_742, "g_742", print_hash_value);
    transparent_crc(g_793, "g_793", print_hash_value);
    transparent_crc(g_860.f0, "g_860.f0", print_hash_value);
    transparent_crc(g_860.f1, "g_860.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_963[i].f0, "g_963[i].f0", print_hash_value);
        transparent_crc(g_963[i].f1, "g_963[i].f1", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_989.f0, "g_989.f0", print_hash_value);
    transparent_crc(g_989.f1, "g_989.f1", print_hash_value);
    transparent_crc(g_991.f0, "g_991.f0", print_hash_value);
    transparent_crc(g_991.f1, "g_991.f1", print_hash_value);
    transparent_crc(g_1016.f0, "g_1016.f0", print_hash_value);
    transparent_crc(g_1016.f1, "g_1016.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        /* The inner dimension is 1, so this hashes g_1018[0][0] and g_1018[1][0], both 5
           initially. */
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_1018[i][j], "g_1018[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_1068, "g_1068", print_hash_value);
    transparent_crc(g_1084.f0, "g_1084.f0", print_hash_value);
    transparent_crc(g_1084.f1, "g_1084.f1", print_hash_value);
    transparent_crc(g_1128, "g_1128", print_hash_value);
    transparent_crc(g_1193.f0, "g_1193.f0", print_hash_value);
    transparent_crc(g_1193.f1, "g_1193.f1", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_1223[i].f0, "g_1223[i].f0", print_hash_value);
        transparent_crc(g_1223[i].f1, "g_1223[i].f1", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1290.f0, "g_1290.f0", print_hash_value);
    transparent_crc(g_1290.f1, "g_1290.f1", print_hash_value);
    transparent_crc(g_1364.f0, "g_1364.f0", print_hash_value);
    transparent_crc(g_1364.f1, "g_1364.f1", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_1397[i][j].f0, "g_1397[i][j].f0", print_hash_value);
            transparent_crc(g_1397[i][j].f1, "g_1397[i][j].f1", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The entries with 0x9B4FF18D exceed the positive range of an int32_t and are negative on the
       usual targets. They are passed on as such. */
    for (i = 0; i < 7; i++)
    {
        transparent_crc(g_1491[i], "g_1491[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_1557[i], "g_1557[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1601, "g_1601", print_hash_value);
    /* The volatile variable is read by name here, not through g_1735 or g_1734. */
    transparent_crc(g_1736, "g_1736", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_1742[i].f0, "g_1742[i].f0", print_hash_value);
        transparent_crc(g_1742[i].f1, "g_1742[i].f1", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 6; j++)
        {
            /* Together the three loops cover 5 times 6 times 7, which is 210 values. All three
               counters are needed for the index line of the trace. */
            for (k = 0; k < 7; k++)
            {
                transparent_crc(g_1743[i][j][k], "g_1743[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* Inverting all 32 bits is the usual last step of a CRC-32. It is applied to a copy in the
       argument, so crc32_context itself is unchanged. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the checksum is, so a comparison has to use the reported value
       and not the status. */
    return 0;
}
