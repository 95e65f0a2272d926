/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 133 -o g133.c
 * Seed:      133
 */

#include "random_c.h"


/* Runs one fixed, input-free computation over global state and reduces the result to a checksum.
   main sets up the platform and CRC table, calls func_1, feeds integer globals to transparent_crc
   in a fixed order and passes the inverted sum on. func_1 does its work in one nested call:
   func_27 and func_22 feed func_14, whose result feeds func_6, whose result feeds func_2; func_6
   can also enter func_65, which has func_77, func_110 and func_115 below it. The functions
   communicate mostly through globals and pointer chains, above all g_130, which starts at g_100
   and is reseated along the way. A changed store, constant or evaluation order can therefore
   change the sum. */
static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int16_t g_12 = (-1L);
/* The volatile qualifier applies to the pointer itself, not to an int32_t behind it. The functions
   use g_38 by address alone, in a comparison in func_65, so its null value is not followed there. */
static int32_t * volatile g_38 = (void*)0;/* VOLATILE GLOBAL g_38 */
static int32_t g_40 = 0x34EA885CL;
/* This table mixes null entries with &g_40, so an entry would need a null test before being
   followed. func_14 takes the address of element [6][3] just to compare it with &g_130, which
   reads no entry at all. */
static int32_t * volatile g_39[9][10] = {{&g_40,&g_40,(void*)0,(void*)0,&g_40,&g_40,&g_40,(void*)0,(void*)0,&g_40},{&g_40,&g_40,(void*)0,(void*)0,&g_40,&g_40,&g_40,(void*)0,(void*)0,&g_40},{&g_40,&g_40,(void*)0,(void*)0,&g_40,&g_40,&g_40,(void*)0,(void*)0,&g_40},{&g_40,&g_40,(void*)0,(void*)0,&g_40,&g_40,&g_40,(void*)0,(void*)0,&g_40},{&g_40,&g_40,(void*)0,(void*)0,&g_40,&g_40,&g_40,&g_40,&g_40,&g_40},{(void*)0,&g_40,&g_40,&g_40,&g_40,(void*)0,&g_40,&g_40,&g_40,&g_40},{(void*)0,&g_40,&g_40,&g_40,&g_40,(void*)0,&g_40,&g_40,&g_40,&g_40},{(void*)0,&g_40,&g_40,&g_40,&g_40,(void*)0,&g_40,&g_40,&g_40,&g_40},{(void*)0,&g_40,&g_40,&g_40,&g_40,(void*)0,&g_40,&g_40,&g_40,&g_40}};
static int32_t g_43 = 0x6FBC6A68L;
static uint32_t g_61 = 0UL;
static int64_t g_63 = 5L;
/* func_1 returns this value through g_2443. func_65 overwrites it with the 9 that func_27 returns,
   and func_115 receives its address in several local pointers, so the name g_76 alone does not
   show every place that can store here. */
static uint64_t g_76 = 0xF2A9E5F641D31AB1LL;
/* The constant 0x92 is 146, which does not fit int8_t, so on the usual two's complement targets
   the variable starts at -110. func_6 sets it again as a loop counter before reading it. */
static int8_t g_88 = 0x92L;
static uint16_t g_91 = 0x6056L;
static int32_t ** volatile g_96 = (void*)0;/* VOLATILE GLOBAL g_96 */
static int32_t g_100 = 0x8A99528CL;
/* Element 3 is special because g_551 points at it, so a store through *g_551, **g_947 or ***g_1754
   changes g_114[3]. Code that indexes the array with a parameter or a loop counter has to stay
   within 0 to 7. */
static uint32_t g_114[8] = {0xFD083AEDL,0xFD083AEDL,0xFD083AEDL,0xFD083AEDL,0xFD083AEDL,0xFD083AEDL,0xFD083AEDL,0xFD083AEDL};
static uint32_t g_124 = 0UL;
/* This is the most shared pointer in the program. It starts at g_100, and many functions write
   integers through *g_130, so which variable they change depends on the last store to g_130.
   func_6 and func_14 expect it to reach g_100 when func_1 calls them, and func_14 sets it to
   &g_100 again in its inner loops. */
static int32_t *g_130 = &g_100;
/* The const sits on the middle level, so code holding g_129 can write the integer through **g_129
   but cannot reseat g_130 through it. It still sees any reseating done elsewhere, because it holds
   the address of g_130 and not a copy of the pointer. */
static int32_t * const *g_129 = &g_130;
static uint32_t g_134 = 0UL;
static int16_t g_146 = 0x7C4CL;
static uint8_t g_147 = 0x80L;
static uint16_t g_191 = 5UL;
static uint16_t g_195 = 0x99A7L;
static volatile uint32_t g_249 = 0x13493115L;/* VOLATILE GLOBAL g_249 */
/* The functions read this table without storing to it. Element [1][7] is 1 and becomes func_6's
   last argument, which func_6 then returns, while [0][5] and [4][1] act as operands in func_14 and
   func_6. Changing one of these entries can change later results even where the table is not
   obviously involved. */
static uint32_t g_251[5][8] = {{0xFD49A66FL,0x53CAB266L,0x6722DAFDL,4UL,1UL,0x2E381456L,1UL,0x2E381456L},{4UL,4294967288UL,0xD7B2C775L,4294967288UL,4UL,0x2E381456L,4294967294UL,1UL},{5UL,0x53CAB266L,4294967288UL,1UL,1UL,1UL,1UL,4294967288UL},{1UL,1UL,4294967288UL,0xFD49A66FL,0x6722DAFDL,4294967295UL,4294967294UL,5UL},{1UL,4294967294UL,0xD7B2C775L,1UL,0xD7B2C775L,4294967294UL,1UL,5UL}};
static uint64_t g_290 = 0xC639F2A2B4910B4DLL;
static const int32_t g_325 = 0xF166B595L;
/* g_326 and g_716 both hold the address of this pointer. Storing a new target in g_327, as
   func_110 does with a null pointer, therefore changes what **g_326 reaches, and what **g_716
   reaches for as long as g_716 is not reseated. */
static int32_t *g_327 = &g_43;
static int32_t * volatile * volatile g_326 = &g_327;/* VOLATILE GLOBAL g_326 */
static uint8_t g_353 = 4UL;
/* All six entries start at &g_353. Entry 5 is the one g_1312 points at, and func_65 and func_115
   contain stores that replace it, so after such a store *g_1312 no longer leads to g_353 while
   g_563 still does. */
static uint8_t *g_383[6] = {&g_353,&g_353,&g_353,&g_353,&g_353,&g_353};
static int32_t g_384 = 0x4BE0C722L;
static int64_t g_427 = 6L;
static volatile int32_t g_432 = 0x906DD1E3L;/* VOLATILE GLOBAL g_432 */
static int8_t g_463 = (-1L);
static int32_t ** volatile g_509 = &g_130;/* VOLATILE GLOBAL g_509 */
static int32_t g_545 = 0x2E9E0819L;
/* Everything reached through g_551 is g_114[3]. The longer chains g_947, g_1754, g_1367 and g_1753
   end at the same element. func_6, for example, clears it with (*g_551) &= p_8 when p_8 is 0,
   although the array is not named there. */
static uint32_t *g_551 = &g_114[3];
static int32_t ** volatile g_552 = &g_130;/* VOLATILE GLOBAL g_552 */
/* The const limits what can be done through this pointer, not whether the byte can change. g_353
   stays writable under its own name and through g_383, so each read of *g_563 or ***g_561 gives
   the current g_353, which is 4 at the start. */
static const uint8_t *g_563 = &g_353;
static const uint8_t * volatile *g_562 = &g_563;
static const uint8_t * volatile * volatile *g_561 = &g_562;
static uint32_t g_570 = 0x36594061L;
static int32_t * volatile g_629 = &g_40;/* VOLATILE GLOBAL g_629 */
static uint32_t g_642 = 0xEDBDF44DL;
static int32_t ** volatile g_676 = (void*)0;/* VOLATILE GLOBAL g_676 */
static int32_t ** volatile g_677 = &g_130;/* VOLATILE GLOBAL g_677 */
static int32_t **g_716 = &g_327;
static int8_t g_758 = 0L;
static int64_t g_800 = 0L;
/* g_833 leads to g_134 and g_832 leads to g_833. func_14 compares *g_832 with the address of its
   own parameter, which loads the pointer through g_832, so g_832 has to be non-null whenever that
   expression is reached. */
static uint32_t *g_833 = &g_134;
static uint32_t **g_832 = &g_833;
static uint16_t * volatile g_862 = (void*)0;/* VOLATILE GLOBAL g_862 */
static uint16_t * volatile *g_861 = &g_862;
static uint32_t **g_947 = &g_551;
/* Being volatile, this byte is read afresh at each mention, and those reads may not be merged or
   dropped. Its start value 3 matters in func_14, where a comparison result of 0 or 1 is tested
   against it and so comes out as different. */
static volatile uint8_t g_962 = 3UL;/* VOLATILE GLOBAL g_962 */
static volatile uint8_t g_1054 = 0x9DL;/* VOLATILE GLOBAL g_1054 */
/* This pointer stays null in the shown functions. func_14 assigns it to itself, copies it to a
   local and compares that copy with a non-null address, none of which follows the pointer. */
static uint8_t *****g_1069 = (void*)0;
/* func_14 ORs a value into [3][2] and func_6 adds [3][3], which is -8, to g_146. Those two
   elements take part in the results, and the whole table is hashed in main, so a change to any
   entry shows up in the checksum. */
static int32_t g_1079[6][10] = {{1L,(-8L),0x6F7CF5BCL,0x5A28426AL,0x5A28426AL,0x6F7CF5BCL,(-8L),1L,1L,(-8L)},{1L,0x5A28426AL,(-8L),(-8L),0x5A28426AL,1L,0x6F7CF5BCL,0x6F7CF5BCL,1L,0x5A28426AL},{0x5A28426AL,(-8L),(-8L),0x5A28426AL,1L,0x6F7CF5BCL,0x6F7CF5BCL,1L,0x5A28426AL,(-8L)},{0x5A28426AL,0x5A28426AL,0x6F7CF5BCL,(-8L),1L,1L,(-8L),0x6F7CF5BCL,0x5A28426AL,0x5A28426AL},{1L,(-8L),0x6F7CF5BCL,0x5A28426AL,0x5A28426AL,0x6F7CF5BCL,(-8L),1L,1L,(-8L)},{1L,0x5A28426AL,(-8L),(-8L),0x5A28426AL,1L,0x6F7CF5BCL,0x6F7CF5BCL,1L,0x5A28426AL}};
static uint32_t g_1091 = 0xB7A9371DL;
static uint8_t g_1198 = 0x60L;
/* g_1294 makes g_463 reachable from func_6 as *g_1294. func_14 sets g_463 to 0 on the path func_1
   takes, so func_6 then reads 0 here rather than the start value -1. */
static int8_t *g_1294 = &g_463;
/* This pointer and g_1303 make g_91 writable from func_2 and func_6 without naming it. func_2
   stores its shift result with (**g_1303), and that is the g_91 value main later hashes. */
static uint16_t *g_1304 = &g_91;
static uint16_t **g_1303 = &g_1304;
/* g_1312, g_1311 and g_1310 are three more levels above g_383[5]. func_6 compares ***g_1310 with
   *g_1312. While the chain is intact both reads load the same array entry, so the comparison holds
   whatever that entry points at. */
static uint8_t **g_1312 = &g_383[5];
static uint8_t ***g_1311 = &g_1312;
static uint8_t **** volatile g_1310 = &g_1311;/* VOLATILE GLOBAL g_1310 */
static int32_t g_1344 = 0x22E5A4D6L;
static uint32_t *** volatile g_1367 = &g_947;/* VOLATILE GLOBAL g_1367 */
static uint32_t *g_1449 = &g_570;
static int32_t *** volatile g_1573 = &g_716;/* VOLATILE GLOBAL g_1573 */
/* The seven entries start at &g_130. func_2 refills them in a loop that uses g_61 as its index and
   stops before 7, so this size and that loop bound have to change together. */
static int32_t ** volatile g_1604[7] = {&g_130,&g_130,&g_130,&g_130,&g_130,&g_130,&g_130};
/* g_1629, g_1647, g_1748, g_1888, g_1896, g_1941 and g_1993 all start as the address of g_130. A
   store through one of them reseats g_130 for all the others, and for g_129 too. Being volatile,
   each of these names is reloaded on use. */
static int32_t ** volatile g_1629 = &g_130;/* VOLATILE GLOBAL g_1629 */
static int32_t ** volatile g_1647 = &g_130;/* VOLATILE GLOBAL g_1647 */
static int32_t ** volatile g_1699 = (void*)0;/* VOLATILE GLOBAL g_1699 */
/* g_1702 points at g_63, so *g_1702 reads whatever the loops that count with g_63 have left in it.
   The entries of g_1701 hold the address of this pointer, which adds one more level of
   indirection. */
static int64_t *g_1702 = &g_63;
static int64_t ** volatile g_1701[2][4] = {{&g_1702,&g_1702,&g_1702,&g_1702},{&g_1702,&g_1702,&g_1702,&g_1702}};
static int32_t ** volatile g_1748 = &g_130;/* VOLATILE GLOBAL g_1748 */
static uint32_t ***g_1754 = &g_947;
static uint32_t ****g_1753 = &g_1754;
static int8_t **g_1830[9] = {&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294};
/* func_1 reaches g_1830[2] through its own pointer and not through g_1829. func_6 stores a new
   value here by way of g_1828, so the two routes agree only while g_1829 keeps its start value. */
static int8_t ***g_1829 = &g_1830[2];
static int8_t **** volatile g_1828 = &g_1829;/* VOLATILE GLOBAL g_1828 */
static int16_t g_1870 = 1L;
static int32_t ** volatile g_1888 = &g_130;/* VOLATILE GLOBAL g_1888 */
static int32_t ** volatile g_1896 = &g_130;/* VOLATILE GLOBAL g_1896 */
static int32_t ** volatile g_1941 = &g_130;/* VOLATILE GLOBAL g_1941 */
static int32_t ** volatile g_1993 = &g_130;/* VOLATILE GLOBAL g_1993 */
static int64_t *g_2040 = &g_427;
static int32_t ** volatile g_2092[1] = {(void*)0};
/* The start value is nonzero, and that decides func_1's first branch. func_1 ORs a comparison
   result into it, and an OR cannot clear bits, so the tested value stays nonzero whatever the
   comparison gives. */
static int32_t g_2123 = 0xB3A5A466L;
static int32_t ** volatile g_2124[2][4] = {{&g_130,&g_130,&g_130,&g_130},{&g_130,&g_130,&g_130,&g_130}};
static int32_t ** volatile g_2132[2] = {(void*)0,(void*)0};
static int32_t ** volatile g_2133 = &g_130;/* VOLATILE GLOBAL g_2133 */
static int32_t ** volatile g_2181 = &g_130;/* VOLATILE GLOBAL g_2181 */
static int32_t * volatile g_2274 = &g_40;/* VOLATILE GLOBAL g_2274 */
static int32_t ** volatile g_2286[6] = {&g_130,&g_130,&g_130,&g_130,&g_130,&g_130};
static int8_t **** volatile g_2324[3] = {(void*)0,(void*)0,(void*)0};
static const int32_t g_2367 = 0xBDE14919L;
/* func_1 takes its return value from *g_2443, so this pointer has to stay valid until func_1 ends.
   It starts at g_76. */
static uint64_t *g_2443 = &g_76;
static uint64_t **g_2442 = &g_2443;
static uint64_t *** const  volatile g_2441[5] = {&g_2442,&g_2442,&g_2442,&g_2442,&g_2442};
static uint64_t *** volatile g_2444 = &g_2442;/* VOLATILE GLOBAL g_2444 */
/* g_2511 is a second way to reach g_384. func_1 keeps both a direct pointer to g_384 and a pointer
   to g_2511, so a store through either route changes the same hashed integer. */
static int32_t *g_2511 = &g_384;
static int32_t ** volatile g_2510 = &g_2511;/* VOLATILE GLOBAL g_2510 */
static uint32_t g_2527 = 0x56BCE59CL;
static int16_t g_2544 = 0x8FBAL;
static int64_t ** volatile *g_2565[1] = {&g_1701[0][1]};
static volatile int64_t g_2590 = (-10L);/* VOLATILE GLOBAL g_2590 */
static int32_t ** volatile g_2613 = &g_2511;/* VOLATILE GLOBAL g_2613 */
static volatile int64_t g_2657 = 0x931FD94D908DDFDFLL;/* VOLATILE GLOBAL g_2657 */
static const int32_t g_2750 = 2L;
static const int64_t *g_2786 = (void*)0;
static const int64_t **g_2785 = &g_2786;
static uint32_t g_2789[10] = {0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L,0x616EF969L};
static uint8_t *** const *g_2881[4] = {&g_1311,&g_1311,&g_1311,&g_1311};
static uint8_t *** const **g_2880 = &g_2881[1];
static volatile int32_t g_2891 = 8L;/* VOLATILE GLOBAL g_2891 */
static int32_t ***g_2897 = &g_716;
static int8_t g_2994[5][1][3] = {{{(-7L),(-7L),(-1L)}},{{0x27L,0x2CL,0xCCL}},{{(-1L),(-7L),(-1L)}},{{(-1L),0x27L,(-7L)}},{{0x27L,(-1L),(-1L)}}};
static int8_t g_3040 = 1L;
static const uint64_t g_3067 = 0xC6C4583486166400LL;


/* --- FORWARD DECLARATIONS --- */
static uint64_t  func_1(void);
/* Returns p_5 cut to 16 bits on the path func_1 uses. Its lasting effects are in globals: g_800
   ends at 4, g_91 receives a shift result and g_130 is reseated. func_1 discards the returned
   number through a comma operator, so there the call matters for these stores. */
static uint16_t  func_2(uint8_t  p_3, int32_t  p_4, const uint64_t  p_5);
/* Returns one byte, which comes from p_11 on the path func_1 uses. p_8 selects between two large
   branches: 0 leads to the loops that set g_191, g_570, g_63 and g_43, while a nonzero value leads
   to the part that can call func_65. func_1 passes 0 for p_8, the result of func_14 for p_9 and 1
   for p_11. */
static uint8_t  func_6(uint32_t  p_7, uint32_t  p_8, int32_t  p_9, int32_t  p_10, uint64_t  p_11);
/* Returns **g_129 after its loops, which is g_100 while g_130 points there. p_16 chooses the
   branch: 0 enters the first block, anything else the second. func_1 passes 0x5C, the low byte of
   g_40, and the loops finally OR that byte into a cleared g_100, so the result is 0x5C. */
static int32_t  func_14(uint32_t  p_15, const uint8_t  p_16, uint64_t  p_17);
/* Returns g_12 converted to uint64_t and does not read its parameters. Since g_12 is -1, the
   result is 18446744073709551615. Callers still evaluate their arguments, and those contain
   assignments such as l_44 in func_1 and l_98 in func_65, so a call cannot simply be replaced by
   its value. */
static uint64_t  func_22(uint8_t  p_23, int32_t  p_24, int8_t  p_25);
/* Returns 9 for any arguments, because the value comes from a local table that is set up anew on
   each call. It changes no globals, but arguments such as --g_61 in func_65 still take effect in
   the caller. */
static int32_t  func_27(uint32_t  p_28, uint32_t  p_29, uint32_t  p_30);
/* Returns &g_40 whatever p_66 is. The first condition holds for any argument and the constant test
   after it leads to a loop that returns in its first pass. On the way g_61 drops by one, g_76
   becomes 9 and g_88 becomes -1. The caller gets a pointer to a global, so it may write through it
   after the call. */
static int32_t * func_65(const int16_t  p_66);
/* Returns the low byte of g_43 and leaves globals alone. Neither pointer parameter is followed, so
   passing pointers to g_61 and to a local, as func_65 does, has no effect on what they point at. */
static uint8_t  func_77(int16_t  p_78, uint32_t * p_79, uint64_t * p_80);
/* Returns g_100 cut to one byte, which is 0 or 1 by then. It works through side effects on
   g_114[3], g_146, g_327, g_384, g_716 and g_100. p_111 is not read, but evaluating it in the
   caller runs func_115 first, and that sets g_100 to 8 before this body starts. */
static uint8_t  func_110(int32_t * const * p_111, int32_t  p_112);
/* Returns g_129, and does so in the first pass of its first loop, after setting g_100 to 8. None
   of the parameters is read before that return. A caller that passes ++g_124 as an argument still
   gets that increment. */
static int32_t * const * func_115(uint64_t * p_116, int32_t  p_117, uint32_t  p_118, int8_t * p_119, int32_t * p_120);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_12 g_43 g_40 g_61 g_962 g_563 g_353 g_427 g_562 g_629 g_129 g_130 g_100 g_758 g_642 g_63 g_561 g_545 g_146 g_134 g_947 g_551 g_114 g_326 g_327 g_800 g_552 g_716 g_432 g_1054 g_509 g_325 g_1069 g_1079 g_251 g_832 g_833 g_91 g_147 g_88 g_76 g_1310 g_1311 g_1312 g_383 g_1294 g_463 g_1573 g_1304 g_124 g_191 g_290 g_384 g_195 g_249 g_677 g_861 g_1629 g_1647 g_1198 g_570 g_1367 g_1701 g_1702 g_1303 g_1753 g_1754 g_1828 g_1993 g_1344 g_2123 g_2511 g_1830 g_2443
 * writes: g_43 g_61 g_63 g_962 g_758 g_800 g_290 g_545 g_146 g_100 g_1054 g_1069 g_1079 g_463 g_1091 g_91 g_147 g_130 g_88 g_716 g_76 g_114 g_124 g_134 g_40 g_191 g_195 g_353 g_383 g_427 g_327 g_384 g_570 g_832 g_1701 g_1312 g_1829 g_1604 g_2123 g_1830
 */
static uint64_t  func_1(void)
{ /* block id: 0 */
    /* func_1 takes no input. It obtains nearly all its effects from one condition that nests the
       calls to func_27, func_22, func_14, func_6 and func_2, then resets g_61 and returns g_76
       through g_2443. l_13 is 0 and l_26 is 1; no callee gets their address, so both keep these
       values throughout the condition. */
    uint32_t l_13 = 0UL;
    uint32_t l_26 = 1UL;
    int32_t *l_42[3];
    int32_t l_44 = (-7L);
    /* While l_2121 points at g_384, the assignment in the condition below writes a hashed global.
       Later it is moved to the local l_44, after which stores through it no longer reach g_384. */
    int32_t *l_2121 = &g_384;
    /* This pointer leads to g_2123, whose nonzero start value is kept by the OR in the condition
       below and so settles which branch follows. */
    int32_t *l_2122 = &g_2123;
    uint8_t ***l_2127 = &g_1312;
    uint8_t l_2176[7] = {0xEDL,0xEDL,1UL,0xEDL,0xEDL,1UL,0xEDL};
    uint8_t l_2177 = 4UL;
    uint64_t l_2179 = 0x01900312349124C6LL;
    int32_t l_2318 = 1L;
    int32_t *l_2361 = &g_43;
    /* l_2360 is a const pointer to l_2361, so it cannot be moved to another pointer, but the
       pointer it leads to and the integer behind that one, g_43, both stay writable. l_2359 adds a
       further level above it. */
    int32_t ** const l_2360 = &l_2361;
    int32_t ** const *l_2359 = &l_2360;
    uint32_t l_2408[10][3][8] = {{{2UL,1UL,1UL,2UL,4294967295UL,0x7C8973B3L,0xF90992C4L,9UL},{1UL,0x758EC46EL,0x5CCB47C0L,0xCA9D7ADAL,0x56BECCCDL,4294967295UL,0x21089942L,4294967295UL},{0xB29E4BBCL,0x758EC46EL,0x1631DF23L,0x588D3536L,0x4D8A8CEDL,0x7C8973B3L,0UL,0x5CCB47C0L}},{{1UL,1UL,0UL,0UL,0x6AE3D4CDL,0x4D8A8CEDL,0xBEFD1AA8L,0x0C9878B3L},{4294967295UL,0x8088E2FDL,0x83E4B162L,0x9C83B8C2L,4294967289UL,0x5C612B3AL,0xCA9D7ADAL,0x21089942L},{4294967294UL,0x56BECCCDL,4294967295UL,1UL,0UL,0xF90992C4L,1UL,1UL}},{{0x33F8854DL,4294967295UL,4294967295UL,0x56BECCCDL,0xE27637BCL,0xCA9D7ADAL,0x8088E2FDL,1UL},{0x303FCA0DL,0x1631DF23L,0xFF6BB7E7L,1UL,0xFF6BB7E7L,0x1631DF23L,0x303FCA0DL,0x3FA97DFDL},{0x2519024FL,0UL,4294967294UL,4294967289UL,0x5CCB47C0L,4294967295UL,0xBEF5C302L,0x83E4B162L}},{{4294967295UL,0x9C83B8C2L,9UL,4294967295UL,0x5CCB47C0L,0xBEFD1AA8L,0UL,1UL},{0x2519024FL,0UL,0x6AE3D4CDL,0x83E4B162L,0xFF6BB7E7L,0x4F0B7164L,3UL,0UL},{0x303FCA0DL,0UL,0xCA9D7ADAL,0UL,0xE27637BCL,4294967289UL,0x24C7D9B6L,0x1631DF23L}},{{0x33F8854DL,4294967295UL,0x7C8973B3L,0UL,0UL,0x9C83B8C2L,0x5CCB47C0L,0UL},{4294967294UL,9UL,0x303FCA0DL,4294967292UL,4294967289UL,4294967295UL,4294967295UL,0x4F0B7164L},{4294967295UL,0x24C7D9B6L,0x56BECCCDL,0x97BD9106L,0x6AE3D4CDL,0x6AE3D4CDL,0x97BD9106L,0x56BECCCDL}},{{1UL,1UL,4294967295UL,0UL,0x4D8A8CEDL,0UL,0xFF6BB7E7L,0xF90992C4L},{0xB29E4BBCL,1UL,0x33F8854DL,0x1631DF23L,0x56BECCCDL,0UL,1UL,0xF90992C4L},{1UL,1UL,0xBEF5C302L,4294967295UL,0x8088E2FDL,4294967295UL,4294967295UL,0x588D3536L}},{{4294967295UL,9UL,0x0C9878B3L,0x56BECCCDL,0x21089942L,0xAFDE053CL,0x5CCB47C0L,4294967295UL},{0UL,0x0C9878B3L,0x24C7D9B6L,0xFF6BB7E7L,4294967294UL,0xBEF5C302L,0x8088E2FDL,0x758EC46EL},{4294967295UL,0xAFDE053CL,0x1631DF23L,0x21089942L,0x83E4B162L,0x24C7D9B6L,0xBEFD1AA8L,0x7AFC9A66L}},{{0x303FCA0DL,3UL,0x21089942L,1UL,0UL,0xB29E4BBCL,4294967295UL,0xB29E4BBCL},{0x4D8A8CEDL,4294967294UL,4294967295UL,4294967294UL,0x4D8A8CEDL,0x758EC46EL,2UL,0x1631DF23L},{0xAFDE053CL,0UL,0xB29E4BBCL,0x4D8A8CEDL,4294967295UL,4294967295UL,0x588D3536L,4294967294UL}},{{0x7C8973B3L,0x56BECCCDL,0xB29E4BBCL,0UL,0x9C83B8C2L,0x2519024FL,2UL,0xBEF5C302L},{4294967295UL,0xBEFD1AA8L,4294967295UL,0x1631DF23L,0x2519024FL,0xFF6BB7E7L,4294967295UL,0xCA9D7ADAL},{0x758EC46EL,0UL,0x21089942L,0x588D3536L,3UL,0x83E4B162L,0xBEFD1AA8L,4294967292UL}},{{4294967289UL,0x24C7D9B6L,0x1631DF23L,0x0A686A80L,0UL,0xBEFD1AA8L,0x8088E2FDL,1UL},{0UL,0UL,0x24C7D9B6L,0x97BD9106L,0xCA9D7ADAL,1UL,0x5CCB47C0L,4294967295UL},{1UL,4294967295UL,0x0C9878B3L,0x758EC46EL,0x758EC46EL,0x0C9878B3L,4294967295UL,1UL}}};
    uint64_t **l_2434 = (void*)0;
    int64_t l_2474 = 0L;
    int32_t l_2577[7];
    int8_t ***l_2651 = &g_1830[2];
    int32_t **l_2697 = &g_2511;
    int32_t *** const l_2696 = &l_2697;
    int32_t l_2765 = 0x4F49B13BL;
    uint8_t l_2766 = 0xB7L;
    uint32_t **l_2773 = &g_833;
    uint64_t *l_2779[1][7] = {{&g_76,&g_76,&g_76,&g_76,&g_76,&g_76,&g_76}};
    uint32_t l_2790 = 0xDF9A7F38L;
    int32_t l_2795 = 0L;
    int32_t **l_2812 = &l_42[1];
    int8_t l_2860 = 0xABL;
    int32_t l_2892[2];
    uint32_t ***l_2927 = &g_947;
    uint32_t l_2947 = 0xB4E40C35L;
    int32_t l_2960 = (-10L);
    int16_t l_2974[8][10] = {{(-3L),1L,0x0508L,0xA57DL,0L,0xA57DL,0x0508L,1L,(-3L),0L},{0xA832L,1L,0xC5BCL,0xA57DL,0L,0xA57DL,0xC5BCL,1L,0xA832L,0L},{(-3L),1L,0x0508L,0xA57DL,0L,0xA57DL,0x0508L,1L,(-3L),0L},{0xA832L,1L,0xC5BCL,0xA57DL,0L,0xA57DL,0xC5BCL,1L,0xA832L,0L},{(-3L),1L,0x0508L,0xA57DL,0L,0xA57DL,0x0508L,1L,(-3L),0L},{0xA832L,1L,0xC5BCL,0xA57DL,0L,0xA57DL,0xC5BCL,1L,0xA832L,0L},{(-3L),1L,0x0508L,0xA57DL,0L,0xA57DL,0x0508L,1L,(-3L),0L},{0xA832L,1L,0xC5BCL,0xA57DL,0L,0xA57DL,0xC5BCL,1L,0xA832L,0L}};
    uint8_t l_3057[1];
    const uint64_t l_3072 = 7UL;
    int i, j, k;
    /* These loops fill the local arrays that have no initializer. Their bounds are literals that
       repeat the declared sizes, 3 for l_42, 7 for l_2577, 2 for l_2892 and 1 for l_3057, so
       resizing an array means changing its loop too. */
    for (i = 0; i < 3; i++)
        l_42[i] = &g_43;
    for (i = 0; i < 7; i++)
        l_2577[i] = 0x5BDBDECFL;
    for (i = 0; i < 2; i++)
        l_2892[i] = 0xC5A2ACE3L;
    for (i = 0; i < 1; i++)
        l_3057[i] = 246UL;
    /* func_27 gives 9 for l_44 and func_22 gives a nonzero value, but the comma keeps l_26, so the
       8-bit add is 1 + 0x68 = 0x69. The modulo by l_13, which is 0, hands back the dividend in the
       safe_* wrappers, so func_14 gets p_15 = 0x69, p_16 = 0x5C and p_17 = 1. func_6 then gets p_8
       = 0 and func_2 gets 1, 1, 1. The last comma leaves l_26 <= l_13, that is 1 <= 0, so g_384
       becomes 0 and g_2123 keeps its value. */
    if (((*l_2122) |= ((*l_2121) = (((func_2(func_6(g_12, (0UL != l_13), func_14((safe_mod_func_uint32_t_u_u(((safe_add_func_uint8_t_u_u(((func_22(l_26, (l_44 = func_27((g_12 <= (0UL == (l_13 <= (l_13 >= ((safe_add_func_int8_t_s_s((safe_div_func_uint64_t_u_u(((((l_26 ^ (-6L)) , 0x85BD52A2L) == l_13) > g_12), g_12)), l_26)) != l_26))))), g_12, g_12)), g_43) && l_44) , l_26), g_43)) ^ 0UL), l_13)), g_40, l_26), l_13, g_251[1][7]), l_26, l_26) > g_1344) , l_26) <= l_13))))
    { /* block id: 1079 */
        /* l_2125 is the address of l_2121, so the store through it two lines down moves l_2121
           itself from g_384 to l_44. It does not change either integer. */
        int32_t **l_2125 = &l_2121;
        uint8_t *** const l_2126 = &g_1312;
        (*l_2125) = &l_44;
        /* l_2126 and the start value of l_2127 are both &g_1312, so this assignment leaves l_2127
           where it was. */
        l_2127 = l_2126;
    }
    else
    { /* block id: 1082 */
        uint32_t l_2144[7][7] = {{18446744073709551615UL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL},{0x2F3B984FL,1UL,0x2F3B984FL,0UL,0xB9B711A2L,0xB9B711A2L,0UL}};
        int8_t l_2203[8];
        uint32_t **l_2257 = &g_551;
        int32_t l_2277 = 0x9B2524E1L;
        uint32_t **l_2299 = &g_833;
        int32_t l_2341[3][7][8] = {{{0xE8190F3AL,9L,0x9F7A4396L,0x521A4600L,0L,(-9L),0x7B899A1CL,0xE5E66213L},{0L,4L,0xA45322D5L,(-3L),0xE8190F3AL,(-7L),0x7B899A1CL,(-7L)},{0xA87EFD3BL,(-3L),0x9F7A4396L,(-9L),0L,0x07395427L,0x1307E7D1L,0x5CDDA558L},{0L,0x07395427L,0x1307E7D1L,0x5CDDA558L,0x3E22E118L,0x22193E6AL,0L,(-4L)},{0x521A4600L,0x325BED0AL,0L,9L,0L,1L,4L,0x3E22E118L},{0x653626FDL,(-1L),(-7L),8L,5L,0L,0x9E02A2B8L,(-1L)},{9L,0xC22BA50AL,(-1L),0xF4C53DE2L,0x85341A82L,4L,0x47C9686BL,0x47C9686BL}},{{0xF4C53DE2L,0x56030E86L,0x85341A82L,0x85341A82L,0x56030E86L,0xF4C53DE2L,0x3E22E118L,(-3L)},{0x9E02A2B8L,0x521A4600L,0L,0xCA7198ECL,0xA45322D5L,0L,0L,(-1L)},{0x325BED0AL,4L,0x5CDDA558L,0xCA7198ECL,8L,0xE8190F3AL,4L,(-3L)},{(-4L),8L,1L,0x85341A82L,0x3EB68F5BL,0x0027B1E6L,0xE5E66213L,0x47C9686BL},{0x98A15B14L,0L,0xE8190F3AL,0xF4C53DE2L,0x9E02A2B8L,8L,0xE85A3F02L,(-1L)},{0xE5E66213L,1L,9L,8L,4L,0x9E02A2B8L,0xFA094400L,0x3E22E118L},{0xC081EF3CL,0x47C9686BL,0x9E02A2B8L,9L,0x325BED0AL,0xA45322D5L,0x85341A82L,(-4L)}},{{0x56030E86L,0x0027B1E6L,0x07395427L,0x5CDDA558L,0x9F7A4396L,0x98A15B14L,0x9F7A4396L,0x5CDDA558L},{4L,(-4L),4L,(-9L),0xD25B55C4L,0xC081EF3CL,(-3L),(-7L)},{0x0027B1E6L,0x85341A82L,(-6L),(-3L),0L,0L,0xD25B55C4L,0xE5E66213L},{0x0027B1E6L,0x653626FDL,0xFA094400L,0x521A4600L,0xD25B55C4L,9L,(-7L),(-3L)},{1L,0L,1L,0x3E22E118L,0L,0xC081EF3CL,0x521A4600L,5L},{0xD25B55C4L,0xE8190F3AL,0xA45322D5L,0x5CDDA558L,5L,4L,1L,0L},{0x1307E7D1L,(-7L),(-1L),(-1L),1L,0x22193E6AL,0L,0xE5E66213L}}};
        uint8_t ***l_2398 = &g_1312;
        const int16_t l_2438 = 0x710EL;
        uint32_t l_2470 = 18446744073709551615UL;
        int8_t * const *l_2473[7][9] = {{&g_1294,&g_1294,&g_1294,(void*)0,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294},{&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294},{(void*)0,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294},{&g_1294,(void*)0,&g_1294,&g_1294,&g_1294,&g_1294,(void*)0,&g_1294,&g_1294},{&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,(void*)0,&g_1294,&g_1294},{&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294},{&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294,&g_1294}};
        uint64_t l_2476 = 0x2734244330DC0262LL;
        int8_t l_2523 = 1L;
        int64_t l_2562 = 9L;
        int16_t l_2576 = 0x72ACL;
        int16_t l_2589 = (-1L);
        uint64_t l_2606 = 4UL;
        uint16_t l_2627 = 0x6230L;
        int64_t l_2740 = (-9L);
        int32_t ** const *l_2751 = (void*)0;
        uint32_t ***l_2772[8][10][3] = {{{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299}},{{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299}},{{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299}},{{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299}},{{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299}},{{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299}},{{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299}},{{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&g_832},{&l_2299,&l_2299,&l_2299},{&g_832,(void*)0,&l_2299},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&g_832},{&g_832,&l_2299,&l_2299},{&g_832,&g_832,&l_2299},{&l_2299,&l_2299,&l_2299}}};
        uint64_t **l_2780 = &g_2443;
        uint64_t *l_2782 = &l_2476;
        uint64_t **l_2781 = &l_2782;
        const int64_t ***l_2787 = (void*)0;
        const int64_t ***l_2788[10][10] = {{(void*)0,(void*)0,(void*)0,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785},{(void*)0,&g_2785,&g_2785,(void*)0,(void*)0,(void*)0,(void*)0,&g_2785,&g_2785,(void*)0},{&g_2785,&g_2785,&g_2785,(void*)0,&g_2785,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785},{&g_2785,&g_2785,&g_2785,(void*)0,&g_2785,(void*)0,&g_2785,(void*)0,&g_2785,&g_2785},{(void*)0,&g_2785,&g_2785,(void*)0,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785,(void*)0},{(void*)0,(void*)0,(void*)0,&g_2785,&g_2785,&g_2785,(void*)0,(void*)0,&g_2785,&g_2785},{&g_2785,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785,(void*)0,(void*)0,&g_2785,&g_2785},{&g_2785,&g_2785,(void*)0,&g_2785,&g_2785,&g_2785,(void*)0,&g_2785,&g_2785,&g_2785},{&g_2785,&g_2785,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785,(void*)0,&g_2785,&g_2785},{&g_2785,(void*)0,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785,&g_2785}};
        uint32_t l_2791[7][6][6] = {{{0x1E1398CDL,0UL,0x2F2ADA62L,0x63315A85L,4294967295UL,4294967295UL},{0x4D86F9D1L,4294967295UL,0xE38F06BFL,4294967295UL,0x83736270L,0x19B1C4F3L},{4294967291UL,1UL,0x0A5BC04CL,0x08D80FA9L,0x71F0A3A4L,4294967290UL},{8UL,0UL,0xAB688F6AL,0xAB688F6AL,0UL,8UL},{0x2E99141DL,0xB0DFF283L,0x4D86F9D1L,0UL,0x63315A85L,0x3C64D9E7L},{4294967295UL,0UL,4294967295UL,0xB60D600AL,6UL,0x412A59EBL}},{{4294967295UL,0x20AD1E26L,0xB60D600AL,0UL,4294967295UL,0x83A72FE0L},{0x2E99141DL,0x63315A85L,0x48DCAC87L,0xAB688F6AL,0x16F3DD1BL,0x5BC8CCD7L},{8UL,0xE97A4C88L,0x63315A85L,0x08D80FA9L,0xE38F06BFL,0UL},{4294967291UL,0x2E99141DL,0x84408B4CL,4294967295UL,0xB0DFF283L,0x48DCAC87L},{0x4D86F9D1L,4294967290UL,0x20AD1E26L,0x63315A85L,1UL,4294967295UL},{0x1E1398CDL,0xE328AB04L,1UL,0x4D86F9D1L,0x0A5BC04CL,0xB0DFF283L}},{{0x20AD1E26L,0xDA377F6FL,0x1E1398CDL,0xDA377F6FL,0x20AD1E26L,4294967294UL},{0xE328AB04L,4294967291UL,0UL,4UL,0x48DCAC87L,0x2E99141DL},{2UL,0x08D80FA9L,6UL,4294967291UL,4294967294UL,0x2E99141DL},{0xB60D600AL,4294967295UL,0UL,0xE97A4C88L,0xAB688F6AL,4294967294UL},{4294967294UL,4294967295UL,0x1E1398CDL,0x19B1C4F3L,0UL,0xB0DFF283L},{6UL,4294967295UL,1UL,0x48DCAC87L,1UL,4294967295UL}},{{0x260B08FEL,4294967289UL,0x20AD1E26L,0UL,0x83A72FE0L,0x48DCAC87L},{0x83736270L,0x71F0A3A4L,0x84408B4CL,0x412A59EBL,0x260B08FEL,0UL},{0x84408B4CL,0UL,0x63315A85L,0x260B08FEL,0x5BC8CCD7L,0x5BC8CCD7L},{4294967290UL,0x48DCAC87L,0x48DCAC87L,4294967290UL,0xA7B9204AL,0x83A72FE0L},{4294967286UL,2UL,0xB60D600AL,0xB0DFF283L,0UL,0x412A59EBL},{0xAB688F6AL,0x83749868L,4294967295UL,4294967289UL,0UL,0x3C64D9E7L}},{{4294967295UL,0x63315A85L,0x2F2ADA62L,0UL,0x1E1398CDL,4294967290UL},{0x19B1C4F3L,4294967291UL,0xE97A4C88L,0xE328AB04L,0x71F0A3A4L,0x83749868L},{0x3C64D9E7L,0UL,4294967295UL,0x5BC8CCD7L,0xA7B9204AL,0x20AD1E26L},{4294967290UL,0UL,6UL,0x71F0A3A4L,4UL,1UL},{2UL,0xDA377F6FL,4294967295UL,6UL,0x83A72FE0L,4294967289UL},{4294967291UL,0x5BC8CCD7L,4294967295UL,0x4D86F9D1L,0UL,0x4D86F9D1L}},{{4294967286UL,4294967294UL,4294967286UL,0x04EA0B4CL,0xE97A4C88L,0x19B1C4F3L},{4294967294UL,2UL,0xA7B9204AL,4294967295UL,0UL,0xDA377F6FL},{0xE328AB04L,0xE38F06BFL,0x48DCAC87L,4294967295UL,4294967291UL,0x04EA0B4CL},{4294967294UL,0x2E99141DL,8UL,0x04EA0B4CL,0UL,4294967295UL},{4294967286UL,0x83736270L,4294967295UL,0x4D86F9D1L,4294967295UL,0xAB688F6AL},{4294967291UL,0x08D80FA9L,0xDA377F6FL,6UL,4294967295UL,0x1E1398CDL}},{{2UL,0x83749868L,0x83736270L,0x71F0A3A4L,0x84408B4CL,0x412A59EBL},{4294967290UL,4294967295UL,1UL,0x5BC8CCD7L,6UL,4294967295UL},{0x3C64D9E7L,0x412A59EBL,0x63315A85L,0xE328AB04L,0xE328AB04L,0x63315A85L},{0x19B1C4F3L,0x19B1C4F3L,0x83A72FE0L,0UL,1UL,8UL},{4294967295UL,0UL,0xE328AB04L,0xDA377F6FL,0x04EA0B4CL,0x83A72FE0L},{0xE97A4C88L,4294967295UL,0xE328AB04L,0x84408B4CL,0x19B1C4F3L,8UL}}};
        uint16_t *l_2792 = &g_195;
        uint16_t *l_2793 = &g_191;
        uint16_t *l_2794 = &l_2627;
        int32_t **l_2803 = &l_42[2];
        uint32_t l_2859[9][7] = {{18446744073709551614UL,0x79720FE2L,0xAFE0D8BEL,0UL,0UL,0x6756AC84L,0UL},{0UL,0UL,9UL,9UL,0UL,0UL,18446744073709551614UL},{0x2D720975L,9UL,0xAFE0D8BEL,18446744073709551614UL,0x1CA41175L,0UL,0UL},{0UL,0x1CA41175L,18446744073709551607UL,0x1CA41175L,0UL,0x6756AC84L,0x2D720975L},{5UL,9UL,0UL,0x79720FE2L,0UL,0x2D720975L,0UL},{0x24F6FBA8L,0UL,0UL,0x24F6FBA8L,0x1CA41175L,0x79720FE2L,5UL},{5UL,0x79720FE2L,0x1CA41175L,0x24F6FBA8L,0UL,0UL,0x24F6FBA8L},{0UL,0x2D720975L,0UL,0x79720FE2L,0UL,9UL,5UL},{0x2D720975L,0x6756AC84L,0UL,0x1CA41175L,18446744073709551607UL,0x1CA41175L,0UL}};
        const uint16_t l_2862 = 0x5073L;
        int32_t *l_2955 = &l_2892[0];
        int8_t l_2992 = 0xF8L;
        int i, j, k;
        for (i = 0; i < 8; i++)
            l_2203[i] = 0xD8L;
    }
    /* The start value 0 already fails the test g_61 >= 39, so control goes straight on to the
       return. What remains is the assignment: g_61 was 5 after func_14, and this line is the
       reason main hashes 0 for it. */
    for (g_61 = 0; (g_61 >= 39); g_61 = safe_add_func_uint64_t_u_u(g_61, 7))
    { /* block id: 1427 */
        int64_t l_3011[3];
        int32_t *l_3055 = &l_2577[3];
        uint64_t **l_3061 = (void*)0;
        uint8_t ***l_3070 = &g_1312;
        int i;
        for (i = 0; i < 3; i++)
            l_3011[i] = (-5L);
        for (g_134 = 0; (g_134 <= 8); g_134 += 1)
        { /* block id: 1430 */
            if (l_3011[0])
                break;
            (**l_2697) = (*l_2122);
        }
        /* g_124 is unsigned, so -7 becomes 4294967289. Because the test is != and not <, the count
           passes through the wrap at zero and stops at 12, which makes 19 passes: 7 up to the wrap
           and 12 after it. */
        for (g_124 = (-7); (g_124 != 12); g_124++)
        { /* block id: 1436 */
            int64_t l_3017 = 0xD61DA654D886C75DLL;
            int16_t l_3021 = 3L;
            uint64_t ***l_3037[5];
            int32_t *l_3056[3];
            uint64_t ****l_3062 = &l_3037[4];
            const uint64_t *l_3066 = &g_3067;
            const uint64_t **l_3065 = &l_3066;
            const uint64_t ***l_3064 = &l_3065;
            const uint64_t ****l_3063 = &l_3064;
            uint8_t ****l_3071 = &l_2127;
            int i;
            for (i = 0; i < 5; i++)
                l_3037[i] = &l_2434;
            for (i = 0; i < 3; i++)
                l_3056[i] = &g_384;
        }
        (*l_2651) = (*l_2651);
        if ((*l_3055))
            continue;
    }
    /* This reads g_76 through g_2443 after all the calls have finished. On the path taken here
       nothing has stored to g_76, so its start value comes back. main ignores the return value but
       hashes g_76 on its own. */
    return (*g_2443);
}


/* ------------------------------------------ */
/* 
 * reads : g_800 g_384 g_40 g_1303 g_1304 g_1993 g_130 g_570 g_251
 * writes: g_800 g_384 g_91 g_130 g_570 g_61 g_1604
 */
static uint16_t  func_2(uint8_t  p_3, int32_t  p_4, const uint64_t  p_5)
{ /* block id: 1028 */
    /* All bits are set at the start, so the first &= below turns l_2070 into the sign-extended
       value of g_384. It acts as a neutral start value for an AND. */
    uint64_t l_2070 = 18446744073709551615UL;
    int32_t l_2077 = 0x1F3A6309L;
    int32_t l_2078 = (-9L);
    int32_t l_2079[5][7] = {{0x7E1371C0L,0x7E1371C0L,0xF7BB2337L,0x7E1371C0L,0x7E1371C0L,0xF7BB2337L,0x7E1371C0L},{(-5L),0xCE2B6408L,(-4L),1L,(-4L),0xCE2B6408L,(-5L)},{(-2L),0x7E1371C0L,(-2L),(-2L),0x7E1371C0L,(-2L),0xF7BB2337L},{(-4L),0xCE2B6408L,(-5L),0xCE2B6408L,(-4L),1L,(-4L)},{(-2L),0xF7BB2337L,0xF7BB2337L,(-2L),0xF7BB2337L,0xF7BB2337L,(-2L)}};
    uint32_t l_2080 = 0x7705833EL;
    int32_t l_2089 = 0x23979723L;
    int32_t *l_2090 = (void*)0;
    int32_t **l_2091 = (void*)0;
    /* l_2093 holds the address of the global g_130, so *l_2093 = ... reseats g_130 itself for
       every function that uses it, not a local pointer. */
    int32_t **l_2093 = &g_130;
    uint32_t l_2108 = 18446744073709551614UL;
    int i, j;
    /* The global g_800 is the loop counter, and func_6 has just left 4294967295 in it, so the
       reset to 0 matters. A step of 4 takes it from 0 to 4, past the limit of 1. The body runs
       once, and 4 is the value main hashes. */
    for (g_800 = 0; (g_800 <= 1); g_800 = safe_add_func_int32_t_s_s(g_800, 4))
    { /* block id: 1031 */
        int64_t ***l_2068[4];
        int32_t *l_2069 = &g_384;
        int32_t *l_2071 = &g_40;
        int32_t *l_2072 = &g_384;
        int32_t *l_2073 = &g_1344;
        int32_t *l_2074 = &g_100;
        int32_t *l_2075 = &g_40;
        int32_t *l_2076[10][4] = {{&g_545,&g_384,(void*)0,&g_40},{&g_1344,&g_384,&g_1344,&g_384},{(void*)0,&g_545,&g_1344,&g_545},{&g_1344,&g_40,(void*)0,&g_545},{&g_545,&g_545,&g_545,&g_384},{&g_545,&g_384,(void*)0,&g_40},{&g_1344,&g_384,&g_1344,&g_384},{(void*)0,&g_545,&g_1344,&g_545},{&g_1344,&g_40,(void*)0,&g_545},{&g_545,&g_545,&g_545,&g_384}};
        int i, j;
        for (i = 0; i < 4; i++)
            l_2068[i] = (void*)0;
        /* A pointer compared with itself gives 0, so the OR leaves g_384 unchanged and the AND
           copies its bits into l_2070. Nothing is followed here, so the null entries of l_2068 do
           no harm. */
        l_2070 &= ((*l_2069) |= (l_2068[2] != l_2068[2]));
        /* A nonzero p_4 skips the rest of the pass, including the increment of l_2080 and the loop
           that reuses p_4 as a counter. func_1 passes 1, so l_2080 keeps its start value for the
           comparison further down. */
        if (p_4)
            continue;
        l_2080++;
        /* Setting p_4 to 20 already fails the test p_4 <= 17, so this line comes down to p_4 = 20.
           It is reached when p_4 was 0, which means that a caller's 0 is replaced here. */
        for (p_4 = 20; (p_4 <= 17); --p_4)
        { /* block id: 1038 */
            const int32_t *l_2085 = &g_40;
            const int32_t **l_2086 = &l_2085;
            (*l_2086) = l_2085;
            if ((*l_2075))
                continue;
        }
    }
    /* The shift count l_2089 is far above 31, and for such a count the safe_* shift returns its
       left operand unchanged. With p_5 = 1 this stores 1 in g_91 through g_1303. Then 0x7705833E
       <= 1 is 0, which clears l_2079[0][6]. */
    l_2079[0][6] &= (l_2080 <= ((**g_1303) = (safe_rshift_func_int16_t_s_u(p_5, l_2089))));
    (*l_2093) = (l_2090 = &l_2089);
    /* p_5 selects the remaining work. A nonzero value goes through the loops on p_4 and l_2089,
       and 0 goes to the loop that refills g_1604. If no return happens inside, both ways end at
       the return of p_5. */
    if (p_5)
    { /* block id: 1047 */
        uint64_t l_2099 = 0x9A48DCB34A867C77LL;
        int32_t *l_2119 = &l_2078;
        /* The start value 0 is not below -23, so this line leaves p_4 at 0 and moves on. p_4 is
           signed, which matters here: as an unsigned value, -23 would become a very large limit. */
        for (p_4 = 0; (p_4 < (-23)); p_4 = safe_sub_func_uint64_t_u_u(p_4, 5))
        { /* block id: 1050 */
            int32_t *l_2098[10][4][6] = {{{&l_2078,(void*)0,(void*)0,&l_2078,&l_2078,&g_100},{&g_1344,&g_40,&l_2079[1][5],&l_2079[1][5],&g_545,&l_2077},{&l_2089,(void*)0,(void*)0,(void*)0,&g_545,&l_2089},{(void*)0,&g_40,&l_2079[1][5],&l_2079[4][6],&l_2078,(void*)0}},{{&g_1344,(void*)0,&g_384,&g_100,&l_2079[4][3],&l_2089},{(void*)0,&g_1344,(void*)0,&l_2089,&g_1344,&l_2079[3][4]},{&g_40,&g_40,(void*)0,&l_2089,&g_100,&g_40},{&g_384,&g_545,&g_545,&g_40,(void*)0,&l_2089}},{{&l_2079[1][5],&l_2078,&l_2077,&l_2078,&l_2077,&g_384},{&g_545,&g_100,&l_2078,&g_545,&g_384,&l_2079[1][5]},{&g_1344,(void*)0,(void*)0,(void*)0,&g_545,&l_2078},{&g_40,&l_2079[1][5],(void*)0,(void*)0,(void*)0,&l_2079[1][5]}},{{&l_2078,&g_100,&g_1344,&l_2079[1][5],&g_100,&l_2077},{(void*)0,&g_1344,(void*)0,&l_2079[4][6],&l_2089,&l_2079[1][5]},{(void*)0,&g_100,&g_100,(void*)0,(void*)0,&g_100},{&l_2079[3][4],(void*)0,&g_384,(void*)0,&g_1344,(void*)0}},{{&g_1344,(void*)0,&g_1344,&g_545,&g_100,(void*)0},{&l_2079[4][3],&l_2089,&g_1344,&g_100,&g_100,&g_384},{&l_2077,&l_2079[1][5],&g_40,&g_100,(void*)0,&g_545},{&l_2079[4][3],(void*)0,&g_100,&g_545,(void*)0,&l_2079[1][5]}},{{&g_1344,&l_2077,&l_2078,(void*)0,&g_40,&l_2077},{&l_2079[3][4],&l_2077,&g_1344,(void*)0,&g_545,&g_545},{(void*)0,&g_1344,&g_545,&g_40,&g_40,&g_545},{&l_2079[3][4],&g_1344,(void*)0,&l_2089,&g_100,&g_40}},{{&g_545,&g_40,&g_40,&g_1344,&g_100,(void*)0},{&g_40,&g_384,&l_2078,&l_2079[1][5],(void*)0,&g_40},{&l_2079[1][5],&l_2077,(void*)0,(void*)0,&l_2079[3][4],&g_100},{&g_1344,&l_2077,&l_2079[3][4],&l_2078,&l_2077,&l_2079[1][5]}},{{(void*)0,&g_384,&l_2078,(void*)0,(void*)0,&l_2079[1][5]},{&g_100,&l_2079[3][4],&g_1344,&l_2078,&l_2078,&l_2079[3][0]},{&g_40,&g_1344,(void*)0,&l_2077,&l_2079[1][5],&l_2089},{&l_2079[1][5],&g_384,(void*)0,&l_2079[1][5],&l_2079[1][5],(void*)0}},{{(void*)0,(void*)0,&g_1344,&g_40,&g_384,&g_1344},{&g_40,&g_384,(void*)0,&g_40,(void*)0,&g_1344},{(void*)0,&g_40,(void*)0,(void*)0,(void*)0,&g_1344},{&l_2089,(void*)0,&g_1344,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,&l_2077,&g_100,&l_2089},{(void*)0,(void*)0,(void*)0,&l_2077,&g_1344,&l_2079[3][0]},{&g_1344,&g_1344,&g_1344,&l_2079[1][5],&g_1344,&l_2079[1][5]},{&g_100,&l_2089,&l_2078,(void*)0,&l_2089,&l_2079[1][5]}}};
            int i, j, k;
            for (g_91 = 26; (g_91 <= 2); g_91--)
            { /* block id: 1053 */
                (*l_2093) = l_2098[9][2][3];
            }
            l_2099--;
        }
        /* l_2089 has just been made the target of g_130, so this counter can also be seen through
           *g_130 while the loop runs. The range is a single pass, with l_2089 going from 0 to 1. */
        for (l_2089 = 0; (l_2089 <= 0); l_2089 += 1)
        { /* block id: 1060 */
            uint16_t *l_2113 = &g_91;
            int16_t *l_2114[1];
            int16_t *l_2115[2];
            int16_t *l_2116[2][1][1];
            int16_t *l_2117[6] = {&g_146,&g_146,(void*)0,&g_146,&g_146,(void*)0};
            int16_t *l_2118 = &g_146;
            int32_t l_2120[9] = {(-5L),(-5L),(-5L),(-5L),(-5L),(-5L),(-5L),(-5L),(-5L)};
            int i, j, k;
            for (i = 0; i < 1; i++)
                l_2114[i] = (void*)0;
            for (i = 0; i < 2; i++)
                l_2115[i] = &g_146;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                {
                    for (k = 0; k < 1; k++)
                        l_2116[i][j][k] = &g_146;
                }
            }
            /* g_1993 and l_2093 both hold &g_130, so the inner assignment stores g_130 back into
               itself. The part that changes something is l_2119, which becomes a copy of that
               pointer. */
            l_2119 = ((*l_2093) = (*g_1993));
            /* The nine elements of l_2120 are all -5, so this test holds and the pass ends here.
               The return of a g_251 element in the loop below depends on this entry being 0. */
            if (l_2120[6])
                continue;
            for (g_570 = 0; (g_570 <= 0); g_570 += 1)
            { /* block id: 1069 */
                int i, j;
                return g_251[(l_2089 + 3)][(l_2089 + 3)];
            }
        }
    }
    else
    { /* block id: 1073 */
        /* g_61 acts as the index into g_1604. The limit of 7 equals the length of that array, and
           after the loop g_61 is left at 7, which is a change to a global and not just to a local
           counter. */
        for (g_61 = 0; g_61 < 7; g_61 += 1)
        {
            g_1604[g_61] = &l_2090;
        }
    }
    /* p_5 is 64 bits wide and the return type 16, so only the low half-word survives. With the
       value 1 from func_1 nothing is lost. */
    return p_5;
}


/* ------------------------------------------ */
/* 
 * reads : g_88 g_800 g_962 g_40 g_251 g_130 g_91 g_561 g_562 g_563 g_353 g_76 g_146 g_1079 g_629 g_1310 g_1311 g_1312 g_383 g_1294 g_463 g_758 g_1573 g_1304 g_63 g_12 g_61 g_43 g_124 g_129 g_100 g_147 g_114 g_134 g_191 g_326 g_290 g_384 g_195 g_325 g_427 g_432 g_249 g_551 g_677 g_545 g_642 g_509 g_861 g_1629 g_1647 g_1198 g_570 g_1367 g_947 g_1701 g_1702 g_1303 g_327 g_1753 g_1754 g_1828
 * writes: g_88 g_800 g_100 g_146 g_463 g_758 g_716 g_91 g_61 g_76 g_114 g_124 g_134 g_147 g_40 g_130 g_191 g_195 g_290 g_353 g_383 g_63 g_427 g_327 g_384 g_570 g_545 g_832 g_1701 g_1312 g_43 g_1829
 */
static uint8_t  func_6(uint32_t  p_7, uint32_t  p_8, int32_t  p_9, int32_t  p_10, uint64_t  p_11)
{ /* block id: 511 */
    /* l_1129 starts at g_100, which is also the target of g_130 when func_1 calls this function.
       *l_1129 and *g_130 therefore name one integer at first, and a store through either is seen
       by the other until one of the two pointers moves. */
    int32_t *l_1129 = &g_100;
    int32_t l_1130[3][4][2] = {{{6L,6L},{(-1L),6L},{6L,1L},{0xA4B2096FL,0xC1C96402L}},{{(-1L),0xA4B2096FL},{0xC1C96402L,1L},{0xC1C96402L,0xA4B2096FL},{(-1L),0xC1C96402L}},{{0xA4B2096FL,1L},{6L,6L},{(-1L),6L},{6L,1L}}};
    int32_t *l_1131[10][4][6] = {{{&l_1130[1][3][0],(void*)0,&g_384,&g_100,&g_100,&g_384},{&g_545,(void*)0,&l_1130[2][3][0],&l_1130[2][2][0],&l_1130[1][3][0],&l_1130[1][3][0]},{&g_40,&l_1130[1][3][0],&l_1130[0][1][0],&l_1130[2][2][1],&l_1130[1][3][0],&g_545},{(void*)0,&g_545,(void*)0,&g_545,&g_545,&l_1130[2][1][1]}},{{(void*)0,&g_100,&g_40,&g_545,&g_384,&l_1130[0][3][1]},{(void*)0,&g_384,&l_1130[1][3][0],&g_545,&l_1130[2][2][0],&l_1130[1][3][0]},{(void*)0,&g_545,&g_40,&l_1130[2][2][1],&g_40,&g_100},{&g_40,&g_40,&g_40,&l_1130[2][2][0],&g_545,&g_100}},{{&l_1130[1][3][0],&l_1130[2][2][0],&g_384,&g_384,&l_1130[1][3][0],&g_545},{&g_384,(void*)0,&l_1130[1][3][0],&l_1130[1][3][0],&g_545,&g_40},{&l_1130[1][0][1],(void*)0,&g_100,&l_1130[1][3][0],&l_1130[1][3][0],(void*)0},{(void*)0,&l_1130[2][2][0],&l_1130[1][3][0],&l_1130[1][0][1],(void*)0,&g_384}},{{(void*)0,&l_1130[0][1][0],&g_40,&g_100,&g_100,&g_40},{&g_40,&g_40,&g_545,&l_1130[2][2][0],&l_1130[1][2][0],&l_1130[2][0][0]},{&g_384,&g_545,(void*)0,&g_100,&l_1130[1][0][1],&g_545},{&l_1130[1][3][0],&g_384,(void*)0,(void*)0,&g_40,&l_1130[2][0][0]}},{{&g_100,(void*)0,&g_545,&g_545,&l_1130[1][3][0],&g_40},{&g_545,&l_1130[1][3][0],&g_40,&g_545,&l_1130[0][2][1],&g_384},{&l_1130[2][1][1],&g_100,&l_1130[1][3][0],(void*)0,&l_1130[1][3][0],(void*)0},{&l_1130[1][3][0],&g_545,&g_100,&g_384,&l_1130[1][3][0],&g_40}},{{&l_1130[1][3][0],&g_100,&l_1130[1][3][0],&g_384,&g_100,&g_545},{&l_1130[1][3][0],&l_1130[1][3][0],&g_384,(void*)0,(void*)0,&g_100},{&l_1130[2][1][1],&l_1130[1][0][1],(void*)0,&g_545,&g_100,&g_545},{&g_545,(void*)0,&g_384,&g_545,&g_100,&g_545}},{{&g_100,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&l_1130[1][3][0],&l_1130[1][2][0],(void*)0,&g_100,(void*)0,&l_1130[1][3][0]},{&g_384,(void*)0,&l_1130[2][2][1],&l_1130[2][2][0],&g_100,&g_384},{&g_40,(void*)0,&g_545,&g_100,&g_100,&g_100}},{{(void*)0,&l_1130[1][0][1],&g_40,&l_1130[1][0][1],(void*)0,&l_1130[1][3][0]},{(void*)0,&l_1130[1][3][0],&l_1130[1][3][0],&l_1130[1][3][0],&g_100,&g_384},{&l_1130[1][0][1],&g_100,(void*)0,&l_1130[1][3][0],&l_1130[1][3][0],&g_384},{&g_384,&g_545,&l_1130[1][3][0],&g_384,&l_1130[1][3][0],&l_1130[1][3][0]}},{{&l_1130[1][3][0],&g_100,&g_40,&l_1130[1][2][0],&l_1130[0][2][1],&g_100},{&l_1130[1][3][0],&l_1130[1][3][0],&g_545,(void*)0,&l_1130[1][3][0],&g_384},{&g_100,(void*)0,&l_1130[2][2][1],(void*)0,&g_40,&l_1130[1][3][0]},{&l_1130[2][2][0],&g_384,(void*)0,&l_1130[1][3][0],&l_1130[1][0][1],(void*)0}},{{&l_1130[2][2][0],&g_545,(void*)0,(void*)0,&l_1130[1][2][0],&g_545},{&g_100,&g_40,&g_384,(void*)0,&g_100,&g_545},{&l_1130[1][3][0],&l_1130[0][1][0],(void*)0,&l_1130[1][2][0],(void*)0,&g_100},{&l_1130[1][3][0],&l_1130[2][2][0],&g_384,&g_384,(void*)0,&g_100}}};
    uint32_t l_1132 = 0UL;
    int16_t *l_1153[9] = {&g_12,&g_12,&g_12,&g_12,&g_12,&g_12,&g_12,&g_12,&g_12};
    /* This array has no initializer and is filled with -1 by the triple loop below. The fill has
       to come before the large condition further down, which compares the new g_100 with
       l_1154[0][0][0]. */
    int16_t l_1154[1][3][2];
    int16_t l_1159 = (-1L);
    int16_t l_1183 = (-1L);
    int64_t l_1199 = (-8L);
    const uint8_t *l_1215 = (void*)0;
    const uint8_t *l_1216 = (void*)0;
    int64_t l_1231[5];
    uint32_t l_1239 = 18446744073709551615UL;
    uint8_t l_1243[6];
    uint64_t l_1286 = 0xD6D37A2C053B9E76LL;
    uint16_t l_1287 = 65535UL;
    uint32_t l_1349 = 0x4B6FB574L;
    int32_t l_1362 = 9L;
    const int32_t *l_1430 = &g_40;
    uint32_t l_1456[6] = {0x30968928L,0x30968928L,0x0FA91496L,0x30968928L,0x30968928L,0x0FA91496L};
    uint64_t l_1518[5];
    uint8_t **l_1540 = (void*)0;
    int8_t l_1544 = 0L;
    int64_t l_1821 = 1L;
    int8_t **l_1827 = (void*)0;
    int8_t ***l_1826 = &l_1827;
    uint8_t * const ***l_1884 = (void*)0;
    uint8_t * const ****l_1883 = &l_1884;
    int32_t l_1897 = (-4L);
    int64_t l_1922 = 0x04B172ED1FBD4DFCLL;
    int64_t **l_2047 = &g_1702;
    int64_t ***l_2046 = &l_2047;
    int i, j, k;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 2; k++)
                l_1154[i][j][k] = (-1L);
        }
    }
    for (i = 0; i < 5; i++)
        l_1231[i] = 0xF89BD120E6C0A709LL;
    /* Like the loops around it, this one fills an array declared without a value. The limit 6
       repeats the size of l_1243, and l_1518 and l_1231 have their own loops with a limit of 5. */
    for (i = 0; i < 6; i++)
        l_1243[i] = 0x23L;
    for (i = 0; i < 5; i++)
        l_1518[i] = 1UL;
    /* g_88 counts from 19 down to -22, which makes 42 passes, and stops at -23, the value main
       hashes. The body tests 0x16 < g_88, and 22 is above each of these counts, so each pass
       writes 0 through g_130 and g_100 leaves the loop as 0. */
    for (g_88 = 19; (g_88 != (-23)); g_88--)
    { /* block id: 514 */
        uint8_t * const *l_1125 = &g_383[5];
        /* Through this pointer each pass ORs p_7 | 1 into g_800. With func_1's p_7 of 0xFFFFFFFF,
           the first pass turns 0 into 4294967295 and the later ones change nothing. The operand is
           unsigned, so the value is not sign-extended to -1 in the 64-bit variable. */
        int64_t *l_1126 = &g_800;
        /* l_1128 and l_1127 take part in an address comparison alone. The table element they lead
           to is not read through them, so the const on both levels has no effect on the result. */
        const uint32_t *l_1128 = &g_251[0][7];
        const uint32_t **l_1127 = &l_1128;
        (*g_130) = (safe_rshift_func_int16_t_s_u((((safe_sub_func_uint16_t_u_u(((((((*l_1126) |= (p_7 | ((-5L) <= (((void*)0 != l_1125) && p_9)))) , l_1127) == &l_1128) <= g_962) == (((g_40 && p_7) , 0x0798376EL) , g_251[4][7])), p_9)) , 0x16L) < g_88), p_10));
    }
    l_1132++;
    /* Traced with func_1's arguments, p_8 && p_11 is 0, so g_146 keeps 1. Adding g_1079[3][3],
       which is -8, stores -7 in g_100. Then -7 <= -1 gives 1, and 1 plus the byte of -10 is 247.
       That differs from g_40, so the product is 0 and the else branch runs. The stores to g_146
       and g_100 happen on either outcome. */
    if ((safe_mul_func_uint8_t_u_u(((safe_add_func_uint8_t_u_u((((*l_1129) = (safe_add_func_int16_t_s_s((g_146 |= (safe_rshift_func_int16_t_s_u((p_9 , (p_8 && p_11)), ((g_91 != (safe_rshift_func_int8_t_s_s(g_91, (((safe_add_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s((p_8 , (***g_561)), 2)), (safe_rshift_func_int8_t_s_u(((safe_add_func_uint64_t_u_u(p_9, p_8)) & p_9), p_8)))) > 0L) == g_76)))) && 0xD714D34CB6B70482LL)))), g_1079[3][3]))) <= l_1154[0][0][0]), (-10L))) == (*g_629)), 0xA1L)))
    { /* block id: 521 */
        int64_t l_1158[5] = {5L,5L,5L,5L,5L};
        int32_t l_1171[6][9] = {{3L,0L,0xEA3839E4L,0xA1760A6DL,3L,(-5L),3L,0xEA3839E4L,0x9A64D3FBL},{0x9A64D3FBL,0x9A6C14DFL,0xE699BB8CL,(-1L),2L,0x9A64D3FBL,0x458F1DCFL,0x4FECCBE1L,0x4FECCBE1L},{3L,3L,3L,0x4FECCBE1L,3L,3L,3L,(-7L),0x4FECCBE1L},{1L,(-1L),(-1L),0L,0xA1760A6DL,(-1L),(-1L),0x2D99D663L,0x9A64D3FBL},{(-1L),0xA1760A6DL,0L,(-1L),(-1L),1L,(-7L),(-7L),1L},{3L,3L,0x4FECCBE1L,3L,3L,3L,(-7L),0x4FECCBE1L,0L}};
        int64_t l_1181 = (-7L);
        uint16_t *l_1194 = &g_191;
        int32_t **l_1195 = &g_130;
        int32_t **l_1196[2];
        uint64_t *l_1197 = &g_290;
        uint64_t **l_1272 = (void*)0;
        uint64_t ***l_1271 = &l_1272;
        int8_t l_1288 = 0xBAL;
        const int64_t l_1390 = 0xA4B08EBEB049BF3ELL;
        uint32_t ***l_1397 = &g_947;
        uint32_t * const * const l_1398 = (void*)0;
        uint32_t l_1399 = 4294967293UL;
        uint64_t l_1453[6] = {6UL,6UL,6UL,6UL,6UL,6UL};
        const int32_t **l_1461[4] = {&l_1430,&l_1430,&l_1430,&l_1430};
        uint8_t **l_1539[4][8] = {{&g_383[5],&g_383[5],(void*)0,&g_383[5],&g_383[0],&g_383[0],&g_383[5],(void*)0},{&g_383[5],&g_383[5],(void*)0,&g_383[5],&g_383[0],&g_383[0],&g_383[5],(void*)0},{&g_383[5],&g_383[5],(void*)0,&g_383[5],&g_383[0],&g_383[0],&g_383[5],(void*)0},{&g_383[5],&g_383[5],(void*)0,&g_383[5],&g_383[0],&g_383[0],&g_383[5],(void*)0}};
        int i, j;
        for (i = 0; i < 2; i++)
            l_1196[i] = &l_1131[4][0][5];
    }
    else
    { /* block id: 724 */
        /* The three elements are set to 0x1B45 by the loop below. Element 0 is later tested
           together with g_40, so it has to be nonzero for that test to give 1. */
        uint16_t l_1590[3];
        const int64_t *l_1600 = &l_1231[1];
        int32_t l_1609 = 0L;
        int32_t l_1613 = 0x9C56CF8AL;
        int32_t l_1615 = 0x0AE3E20FL;
        int32_t l_1617 = (-1L);
        int32_t l_1620 = 9L;
        int32_t l_1622 = (-7L);
        int32_t l_1623 = 0x70E5FB5EL;
        int32_t l_1624 = 1L;
        int32_t l_1625[8][2] = {{0x97B48A27L,(-2L)},{(-2L),0x97B48A27L},{(-2L),(-2L)},{0x97B48A27L,(-2L)},{(-2L),0x97B48A27L},{(-2L),(-2L)},{0x97B48A27L,(-2L)},{(-2L),0x97B48A27L}};
        int8_t **l_1717 = &g_1294;
        int64_t l_1778[10][10] = {{0x748F132AAD2ED25DLL,0x748F132AAD2ED25DLL,(-5L),1L,9L,0xFBD7DC07F66E6AC2LL,(-1L),0x6259FD926774675DLL,0x9B9BE3A5C8D8DFB4LL,0x9B9BE3A5C8D8DFB4LL},{0xFBD7DC07F66E6AC2LL,(-1L),0x6259FD926774675DLL,0x9B9BE3A5C8D8DFB4LL,0x9B9BE3A5C8D8DFB4LL,0x6259FD926774675DLL,(-1L),0xFBD7DC07F66E6AC2LL,9L,1L},{9L,0x748F132AAD2ED25DLL,1L,(-1L),0x9B9BE3A5C8D8DFB4LL,0xFBD7DC07F66E6AC2LL,(-5L),(-5L),0xFBD7DC07F66E6AC2LL,0x9B9BE3A5C8D8DFB4LL},{0x9B9BE3A5C8D8DFB4LL,1L,1L,0x9B9BE3A5C8D8DFB4LL,9L,(-5L),0x6259FD926774675DLL,0xFBD7DC07F66E6AC2LL,0x748F132AAD2ED25DLL,(-1L)},{0x9B9BE3A5C8D8DFB4LL,0x748F132AAD2ED25DLL,0x6259FD926774675DLL,1L,0xFBD7DC07F66E6AC2LL,0xFBD7DC07F66E6AC2LL,1L,0x6259FD926774675DLL,0x748F132AAD2ED25DLL,0x9B9BE3A5C8D8DFB4LL},{9L,(-1L),(-5L),0x9B9BE3A5C8D8DFB4LL,0x748F132AAD2ED25DLL,0x6259FD926774675DLL,1L,0xFBD7DC07F66E6AC2LL,0xFBD7DC07F66E6AC2LL,1L},{0xFBD7DC07F66E6AC2LL,0x748F132AAD2ED25DLL,(-1L),(-1L),0x748F132AAD2ED25DLL,0xFBD7DC07F66E6AC2LL,0x6259FD926774675DLL,(-5L),9L,0x9B9BE3A5C8D8DFB4LL},{0x748F132AAD2ED25DLL,1L,(-1L),0x9B9BE3A5C8D8DFB4LL,0xFBD7DC07F66E6AC2LL,(-5L),(-5L),0xFBD7DC07F66E6AC2LL,0x9B9BE3A5C8D8DFB4LL,(-1L)},{0x748F132AAD2ED25DLL,0x748F132AAD2ED25DLL,(-5L),1L,9L,0xFBD7DC07F66E6AC2LL,(-1L),0x6259FD926774675DLL,0x9B9BE3A5C8D8DFB4LL,0x9B9BE3A5C8D8DFB4LL},{0xFBD7DC07F66E6AC2LL,(-1L),0x6259FD926774675DLL,0x9B9BE3A5C8D8DFB4LL,0x9B9BE3A5C8D8DFB4LL,0x6259FD926774675DLL,(-1L),0xFBD7DC07F66E6AC2LL,9L,1L}};
        int i, j;
        for (i = 0; i < 3; i++)
            l_1590[i] = 0x1B45L;
        /* The comparison on the left of <= gives 0 or 1 and the right side is 1, so the whole
           expression is 1. That sets the lowest bit of p_9: the 0x5C from func_14 becomes 0x5D.
           The branch is therefore taken for any p_9. With p_8 = 0 the modulo returns its dividend
           and does not divide. */
        if ((p_9 |= (((((((***g_1310) == (*g_1312)) & 1UL) || (-8L)) , (safe_mod_func_uint32_t_u_u(0x41211850L, p_8))) < (safe_rshift_func_int8_t_s_u((p_8 , (*g_1294)), 5))) <= (((void*)0 == &g_947) == 0L))))
        { /* block id: 726 */
            int32_t l_1549 = 5L;
            int16_t *l_1554 = &l_1183;
            uint16_t l_1556 = 4UL;
            uint8_t **l_1565 = (void*)0;
            /* l_1572 holds the address of g_327, and a later line copies it into g_716 through
               g_1573. From then on g_716 again names g_327, which is also its start value. */
            int32_t **l_1572 = &g_327;
            int32_t l_1603[8];
            int16_t l_1621[10][1][2] = {{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}},{{2L,2L}}};
            uint32_t ***l_1751 = &g_947;
            uint32_t **** const l_1750 = &l_1751;
            uint64_t *l_1774 = &l_1286;
            uint32_t l_1789 = 0x59ABD64EL;
            int32_t l_1822 = 5L;
            int i, j, k;
            for (i = 0; i < 8; i++)
                l_1603[i] = 0x43CF2332L;
            /* This is the main switch on p_8. The value 0 goes to the else block, which ends in
               return p_11. A nonzero value takes the first block, and a path that does not return
               there continues with the loop on p_9 below. */
            if (p_8)
            { /* block id: 727 */
                const uint16_t *l_1551 = &g_195;
                const uint16_t **l_1550 = &l_1551;
                uint32_t **l_1601 = &g_833;
                int8_t l_1602 = (-8L);
                int32_t l_1606[10][9][2] = {{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,1L},{1L,0L},{1L,0x3C7E3B60L},{0x011EC5BCL,0x011EC5BCL},{1L,0x011EC5BCL},{0x011EC5BCL,0x3C7E3B60L},{1L,0L},{1L,1L},{0L,0x3C7E3B60L}},{{0L,0x3C7E3B60L},{0L,0x4FBF89B4L},{0x3C7E3B60L,0x5E3553A2L},{1L,1L},{0L,1L},{1L,0x5E3553A2L},{0x3C7E3B60L,0x4FBF89B4L},{0L,0x3C7E3B60L},{0x4FBF89B4L,0x5E3553A2L}},{{0x4FBF89B4L,0x3C7E3B60L},{0L,0x4FBF89B4L},{0x3C7E3B60L,0x5E3553A2L},{1L,1L},{0L,1L},{1L,0x5E3553A2L},{0x3C7E3B60L,0x4FBF89B4L},{0L,0x3C7E3B60L},{0x4FBF89B4L,0x5E3553A2L}},{{0x4FBF89B4L,0x3C7E3B60L},{0L,0x4FBF89B4L},{0x3C7E3B60L,0x5E3553A2L},{1L,1L},{0L,1L},{1L,0x5E3553A2L},{0x3C7E3B60L,0x4FBF89B4L},{0L,0x3C7E3B60L},{0x4FBF89B4L,0x5E3553A2L}}};
                uint16_t l_1610 = 2UL;
                int8_t l_1618[9] = {(-1L),(-1L),0x59L,(-1L),(-1L),0x59L,(-1L),(-1L),0x59L};
                uint32_t l_1626 = 0xA52798B4L;
                int32_t **l_1654 = &l_1129;
                int i, j, k;
                /* l_1549 is 5 here, so the XOR is 0 exactly when p_10 is 5. That one value goes to
                   the short loop that returns *g_563, and any other value enters the large block. */
                if ((p_10 ^ l_1549))
                { /* block id: 728 */
                    int16_t *l_1555 = &l_1154[0][0][1];
                    int32_t l_1566 = 5L;
                    int8_t *l_1567 = &g_758;
                    uint32_t *l_1571 = &l_1132;
                    int32_t l_1607 = 0x171C23A7L;
                    int32_t l_1608 = (-1L);
                    int32_t l_1614 = 1L;
                    int32_t l_1616[1][8][2] = {{{(-1L),0x2BA74BC5L},{0x5037E7C9L,0x2BA74BC5L},{(-1L),(-4L)},{(-4L),(-1L)},{0x2BA74BC5L,0x5037E7C9L},{0x2BA74BC5L,(-1L)},{(-4L),(-4L)},{(-1L),0x2BA74BC5L}}};
                    int32_t l_1619[8][7] = {{0x6F83B8EBL,1L,1L,0x6F83B8EBL,0x26368122L,0xBA833257L,1L},{1L,0xBA833257L,0x26368122L,0x6F83B8EBL,1L,1L,0x6F83B8EBL},{0L,(-1L),0L,0xBA833257L,(-2L),0x6B9BFBF9L,1L},{(-1L),0xD4CFAA66L,0L,0x26368122L,0L,0x26368122L,0L},{(-2L),(-2L),0x26368122L,0xE17F41BBL,1L,0x6B9BFBF9L,(-1L)},{0xE17F41BBL,(-2L),1L,0x6B9BFBF9L,0x6B9BFBF9L,1L,(-2L)},{1L,0xD4CFAA66L,(-2L),0L,1L,0xBA833257L,0xE17F41BBL},{1L,(-1L),0L,(-2L),0L,(-1L),1L}};
                    int64_t *l_1646 = &g_63;
                    int i, j, k;
                    /* The left side is 1: l_1550 is not null, which gives 1, and that differs from
                       0 | 3. The right side is p_8 if *g_563 equals the value just stored in
                       g_758, and 0 otherwise. g_758 gets 0 or 1, so with g_353 at 4 the test
                       fails. Evaluating it also clears g_463, because a null pointer is compared
                       with null. */
                    if ((((l_1550 != (void*)0) != ((safe_mod_func_uint8_t_u_u((l_1554 == l_1555), l_1556)) | 3UL)) <= (safe_mul_func_uint8_t_u_u(((*g_563) == ((*l_1567) = ((safe_sub_func_uint16_t_u_u((safe_mod_func_uint64_t_u_u((((*g_1294) = ((void*)0 != l_1565)) ^ (**g_562)), l_1566)), g_758)) < 1UL))), p_8))))
                    { /* block id: 731 */
                        uint64_t l_1568 = 0x9713F1D0E33152EALL;
                        l_1568++;
                        (*l_1129) = ((void*)0 == l_1571);
                        (*g_1573) = l_1572;
                    }
                    else
                    { /* block id: 735 */
                        int64_t *l_1599 = &l_1199;
                        /* l_1605 is the address of l_1129, so the next statement stores func_65's
                           result, &g_40, in l_1129. Evaluating the argument lowers l_1590[2] and,
                           through g_1304, g_91 by one each. The assignment after it moves l_1129
                           on to p_9, so the pointer to g_40 lasts for one statement. */
                        int32_t **l_1605 = &l_1129;
                        (*l_1605) = func_65((safe_add_func_uint16_t_u_u((l_1603[1] &= (((safe_lshift_func_int8_t_s_u((((safe_lshift_func_int8_t_s_s((safe_add_func_int8_t_s_s((g_40 && 0x277FFAA9ED06008BLL), ((g_1079[3][5] >= ((((safe_add_func_uint32_t_u_u(((void*)0 != &g_758), ((((((*l_1567) = ((safe_lshift_func_int8_t_s_u((safe_sub_func_int16_t_s_s(g_353, (--l_1590[2]))), 7)) < (safe_mod_func_int32_t_s_s((-1L), (safe_mod_func_int16_t_s_s((((l_1566 , ((*g_1304)--)) , l_1599) == l_1600), l_1549)))))) , (void*)0) == l_1601) < g_63) == (*g_1294)))) < 0UL) >= 1L) < 0xFAF356D8730DE927LL)) , 0x86L))), 1)) == p_8) > 65527UL), 0)) & l_1602) || 0x1B73CCA24B7A3C49LL)), l_1566)));
                        (*l_1605) = &p_9;
                        l_1610--;
                        /* g_563 leads to g_353, so with the start values this returns 4. The
                           stores made by the test above and by the call to func_65 stay in effect. */
                        return (*g_563);
                    }
                    l_1626++;
                    if ((*g_130))
                    { /* block id: 746 */
                        uint64_t *l_1632 = &l_1518[0];
                        (**g_129) = 0x1CF8B473L;
                        (*g_1629) = &p_9;
                        (*l_1129) = ((safe_rshift_func_int16_t_s_u((l_1549 == ((*l_1632) |= 0xE70C80CE55B58DA6LL)), 11)) & 0x76BA826126DEB223LL);
                    }
                    else
                    { /* block id: 751 */
                        const int8_t l_1645[1][6] = {{1L,1L,1L,1L,1L,1L}};
                        int i, j;
                        (*g_629) &= ((**g_129) ^= (safe_rshift_func_uint16_t_u_u((*g_1304), (safe_mod_func_uint8_t_u_u(((safe_lshift_func_int8_t_s_s((*g_1294), 7)) >= 0xDD31L), (safe_add_func_int8_t_s_s((safe_mul_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(g_12, l_1645[0][4])), (&g_63 == l_1646))), ((l_1619[3][5] || (((&l_1618[3] != &l_1544) ^ p_9) != 0x25EB7B5BB116E11CLL)) != g_1079[3][2]))))))));
                        (*g_1647) = &p_9;
                        (**g_677) = (safe_unary_minus_func_int16_t_s(l_1645[0][2]));
                        (*g_130) = (8UL != g_1198);
                    }
                    /* g_124 counts from 29 to 55, which is 27 passes, and ends at 56. In each pass
                       a nonzero g_40 skips the store of p_8, so the order of the test and the
                       store decides whether *g_130 changes. */
                    for (g_124 = 29; (g_124 != 56); ++g_124)
                    { /* block id: 760 */
                        int32_t **l_1651[7][9] = {{&l_1129,(void*)0,&l_1129,&g_130,&l_1129,(void*)0,&l_1129,&g_130,&l_1129},{&l_1131[1][0][5],(void*)0,&l_1131[1][0][5],&l_1131[1][0][5],(void*)0,&l_1131[1][0][5],&l_1131[0][1][5],&l_1131[0][1][5],&l_1131[1][0][5]},{&l_1131[1][0][5],&g_130,&l_1129,&g_130,&l_1131[1][0][5],&g_130,&l_1129,&g_130,&l_1131[1][0][5]},{(void*)0,&l_1131[1][0][5],&l_1131[1][0][5],(void*)0,&l_1131[1][0][5],&l_1131[0][1][5],&l_1131[0][1][5],&l_1131[1][0][5],(void*)0},{&l_1129,&g_130,&l_1129,(void*)0,&l_1129,&g_130,&l_1129,(void*)0,&l_1129},{(void*)0,(void*)0,&l_1131[0][1][5],&l_1131[1][0][5],&l_1131[1][0][5],&l_1131[1][0][5],&l_1131[1][0][5],&l_1131[0][1][5],(void*)0},{&l_1131[1][0][5],(void*)0,&l_1129,(void*)0,&l_1131[1][0][5],(void*)0,&l_1129,(void*)0,&l_1131[1][0][5]}};
                        int i, j;
                        (*g_1647) = (*g_677);
                        if ((*g_629))
                            continue;
                        (*g_130) = p_8;
                    }
                }
                else
                { /* block id: 765 */
                    /* The first pass returns, so the loop amounts to g_463 = 0 followed by
                       returning the byte behind g_563. The step expression is not reached. */
                    for (g_463 = 0; (g_463 != 2); g_463++)
                    { /* block id: 768 */
                        return (*g_563);
                    }
                    return l_1603[5];
                }
                (*l_1654) = &p_9;
            }
            else
            { /* block id: 774 */
                uint32_t l_1667[1];
                uint8_t * const *l_1680 = &g_383[5];
                uint8_t * const **l_1679 = &l_1680;
                uint8_t * const ***l_1678 = &l_1679;
                int32_t *l_1700 = &l_1617;
                int32_t l_1720 = 0xD13AB51EL;
                int32_t l_1721 = (-1L);
                int32_t l_1722[5][2];
                uint32_t l_1740 = 0x899D0E04L;
                int i, j;
                for (i = 0; i < 1; i++)
                    l_1667[i] = 4294967295UL;
                for (i = 0; i < 5; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_1722[i][j] = (-3L);
                }
                /* g_191 is unsigned and 16 bits wide, so -16 becomes 65520. The loop counts up to
                   65535 and the next step wraps to 0, which fails the test: 16 passes, with g_191
                   left at 0. In the body, XOR with p_8 = 0 leaves the value behind l_1129 as it
                   was. */
                for (g_191 = (-16); (g_191 >= 8); ++g_191)
                { /* block id: 777 */
                    uint32_t l_1676 = 0UL;
                    uint8_t ****l_1677 = &g_1311;
                    (*l_1129) ^= p_8;
                    /* The test 0 > 52 fails at once, so each outer pass comes down to g_570 = 0
                       here. That is the value left for main to hash. */
                    for (g_570 = 0; (g_570 > 52); g_570++)
                    { /* block id: 781 */
                        (*l_1129) = (safe_rshift_func_int8_t_s_s(((safe_lshift_func_uint16_t_u_s((g_545 || (((safe_mul_func_int16_t_s_s((safe_sub_func_int8_t_s_s(l_1667[0], ((safe_lshift_func_uint8_t_u_u(((l_1609 |= (l_1622 |= ((safe_lshift_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((((p_9 = l_1667[0]) && (*g_551)) > l_1676) != (l_1677 != l_1678)), (***g_1367))), 1)) >= (safe_add_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((((safe_rshift_func_uint8_t_u_s((((*g_1304) || 1L) , l_1676), 1)) , 0UL) || (*g_130)), p_11)) , g_251[0][5]), p_7))))) != l_1590[2]), p_11)) , (*g_1294)))), (-1L))) | 246UL) && 0x5B7997DEA8199A05LL)), p_8)) ^ l_1549), l_1625[2][1]));
                        if ((**g_1647))
                            continue;
                        return p_11;
                    }
                }
                /* l_1132 was 1 after the increment near the top of the function. Here it is set
                   back to 0 and the body runs once. The same variable indexes l_1590 inside, which
                   stays in range because that array has three elements. */
                for (l_1132 = 0; (l_1132 <= 0); l_1132 += 1)
                { /* block id: 792 */
                    int32_t l_1718 = 7L;
                    int32_t l_1723 = (-1L);
                    int32_t l_1743 = 0xBE6454D6L;
                    int8_t *l_1777 = &g_758;
                    int32_t *l_1779[7][6] = {{&l_1603[7],&l_1721,&l_1722[4][1],&g_545,&g_545,&l_1722[4][1]},{(void*)0,(void*)0,&l_1718,&l_1720,&g_545,(void*)0},{&g_545,&l_1721,&l_1722[4][1],&l_1720,&l_1721,&l_1718},{(void*)0,&g_545,&l_1722[4][1],&g_545,(void*)0,(void*)0},{&l_1603[7],&g_545,&l_1718,&l_1603[7],&l_1721,&l_1722[4][1]},{&l_1603[7],&l_1721,&l_1722[4][1],&g_545,&g_545,&l_1722[4][1]},{(void*)0,(void*)0,&l_1718,&l_1720,&g_545,(void*)0}};
                    int i, j;
                    /* l_1590[0] and g_40 are both nonzero, so && gives 1. Through g_1647 and g_130
                       this 1 lands in g_100, and because the assignment is also the condition, the
                       first block runs. */
                    if (((**g_1647) = (l_1590[l_1132] && g_40)))
                    { /* block id: 794 */
                        int64_t l_1691 = (-5L);
                        const int16_t l_1696[3] = {1L,1L,1L};
                        uint64_t *l_1697 = &l_1286;
                        uint32_t *l_1698[7] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                        int i;
                        /* The evaluation clears g_114[3], because p_8 is 0 and *g_551 is ANDed
                           with it. The commas discard the product and leave 0 <= 0, which is 1.
                           g_100 was set to 1 just above, so the XOR makes it 0, and ORing that 0
                           into l_1613 changes nothing. */
                        l_1613 |= ((*g_130) ^= (((((safe_mod_func_int16_t_s_s((safe_lshift_func_int8_t_s_u((((*g_551) &= p_8) && 0x01659377L), 1)), l_1691)) & (safe_mul_func_int8_t_s_s((((*l_1554) |= (((l_1696[1] , l_1697) == (l_1590[l_1132] , &p_11)) >= (l_1698[0] != (void*)0))) != l_1625[3][1]), p_7))) , 0xD7L) , 0L) <= 0L));
                        /* From here l_1700 names the parameter p_9. The next loop reads *l_1700 as
                           a truth value, and 0x5D makes it true, so this reseating matters to the
                           result there. */
                        l_1700 = &p_9;
                    }
                    else
                    { /* block id: 800 */
                        int64_t ** volatile *l_1703 = &g_1701[1][0];
                        (*l_1703) = g_1701[1][0];
                    }
                    /* The leading 4294967287UL || short-circuits, so the assignments to g_1312 and
                       l_1679 further inside do not run. What counts is (0 | 0x5D) + 0x0819 =
                       0x0876, which is >= 0 and gives 1. Then 1 mod 0xFFFE is 1, and 1 < 0x5D
                       stores 1 in g_100. All six passes store the same value, and g_63 is left at
                       6. */
                    for (g_63 = 0; (g_63 <= 5); g_63 += 1)
                    { /* block id: 805 */
                        int8_t l_1712 = (-4L);
                        int32_t l_1719[9][1] = {{1L},{(-1L)},{1L},{(-1L)},{1L},{(-1L)},{1L},{(-1L)},{1L}};
                        int i, j;
                        (*l_1129) = ((safe_mod_func_uint16_t_u_u((((safe_add_func_uint16_t_u_u((((safe_lshift_func_uint8_t_u_s(((((l_1718 = ((4294967287UL || ((safe_sub_func_uint8_t_u_u((((l_1712 | ((safe_sub_func_uint8_t_u_u((safe_lshift_func_int16_t_s_s(((void*)0 == l_1717), (((*g_1311) = (*g_1311)) == ((*l_1679) = (void*)0)))), (1UL || ((l_1590[l_1132] <= (((((p_9 , (*g_1702)) , p_10) >= l_1603[1]) == 7L) || g_12)) || 0x25L)))) || 1UL)) , &g_716) != &g_326), (*l_1700))) & 0xBDL)) && (*l_1700))) & l_1719[1][0]) || (-1L)) == (-7L)), 3)) , (*g_1294)) | p_9), g_545)) >= p_8) | p_8), g_251[4][1])) < p_9);
                        if (l_1556)
                            continue;
                    }
                    /* l_1549 was 5 and is reused as a counter from 2 down to 0, so it leaves the
                       loop at -1. The body touches a local that is set up anew in each pass. */
                    for (l_1549 = 2; (l_1549 >= 0); l_1549 -= 1)
                    { /* block id: 814 */
                        uint32_t l_1724 = 0xFE8C6A9DL;
                        uint32_t **l_1737 = (void*)0;
                        uint64_t *l_1741 = (void*)0;
                        uint64_t *l_1742[4][7][6] = {{{&g_290,&g_290,&g_290,&l_1518[0],&g_290,&g_290},{&g_290,&l_1518[0],&l_1518[0],&l_1518[0],&l_1518[0],&g_290},{&g_290,&g_290,&l_1518[0],&g_290,&g_290,&g_290},{(void*)0,&g_290,&g_290,(void*)0,&l_1518[0],(void*)0},{(void*)0,&l_1518[0],(void*)0,&g_290,&g_290,(void*)0},{&g_290,&g_290,&g_290,&l_1518[0],&g_290,&g_290},{&g_290,&l_1518[0],&l_1518[0],&l_1518[0],&l_1518[0],&g_290}},{{&g_290,&g_290,&l_1518[0],&g_290,&g_290,&g_290},{(void*)0,&g_290,&g_290,(void*)0,&l_1518[0],(void*)0},{(void*)0,&l_1518[0],(void*)0,&g_290,&g_290,(void*)0},{&g_290,&g_290,&g_290,&l_1518[0],&g_290,&g_290},{&g_290,&l_1518[0],&l_1518[0],&l_1518[0],&l_1518[0],&g_290},{&g_290,&g_290,&l_1518[0],&g_290,&g_290,&g_290},{(void*)0,&g_290,&g_290,(void*)0,&l_1518[0],(void*)0}},{{(void*)0,&l_1518[0],(void*)0,&g_290,&g_290,(void*)0},{&g_290,&g_290,&g_290,&l_1518[0],&g_290,&g_290},{&g_290,&l_1518[0],&l_1518[0],&l_1518[0],&l_1518[0],&g_290},{&g_290,&g_290,&l_1518[0],&g_290,&g_290,&g_290},{(void*)0,&g_290,&g_290,(void*)0,&l_1518[0],(void*)0},{(void*)0,&l_1518[0],(void*)0,&g_290,(void*)0,&l_1518[0]},{&g_290,&g_290,(void*)0,&l_1518[0],(void*)0,&g_290}},{{(void*)0,&g_290,&l_1518[0],&l_1518[0],&g_290,(void*)0},{&g_290,(void*)0,&l_1518[0],(void*)0,&g_290,&g_290},{&l_1518[0],(void*)0,(void*)0,&l_1518[0],&g_290,&l_1518[0]},{&l_1518[0],&g_290,&l_1518[0],(void*)0,(void*)0,&l_1518[0]},{&g_290,&g_290,(void*)0,&l_1518[0],(void*)0,&g_290},{(void*)0,&g_290,&l_1518[0],&l_1518[0],&g_290,(void*)0},{&g_290,(void*)0,&l_1518[0],(void*)0,&g_290,&g_290}}};
                        int32_t **l_1744 = (void*)0;
                        int32_t **l_1745 = (void*)0;
                        int32_t **l_1746 = &l_1131[0][0][4];
                        int32_t **l_1747 = (void*)0;
                        int i, j, k;
                        ++l_1724;
                    }
                    /* Counting down from 2 with no statements in the body, this loop has one
                       lasting effect: g_43 ends at -1. main hashes that value in place of the
                       start value. */
                    for (g_43 = 2; (g_43 >= 0); g_43 -= 1)
                    { /* block id: 826 */
                        uint32_t ****l_1752 = &l_1751;
                        int32_t **l_1755 = &l_1129;
                        uint64_t *l_1773 = &l_1286;
                        uint64_t **l_1772 = &l_1773;
                        int i;
                    }
                }
                /* p_11 is 64 bits wide and is cut to one byte. func_1 passes g_251[1][7], which is
                   1, so func_6 returns 1 and func_2 receives that as p_3. This return also skips
                   the later loop on g_545, so g_545 keeps its start value. */
                return p_11;
            }
            for (p_9 = 0; (p_9 > (-9)); p_9--)
            { /* block id: 840 */
                int32_t l_1823 = 0xD959FA1EL;
                /* The first pass of this loop ends in a return, whichever side of the inner test
                   runs. The outer loop on p_9 therefore does not reach its own decrement either. */
                for (l_1362 = 20; (l_1362 > (-16)); l_1362 = safe_sub_func_int8_t_s_s(l_1362, 5))
                { /* block id: 843 */
                    int64_t l_1786 = 7L;
                    int32_t l_1793 = (-3L);
                    /* The comma discards p_8, and the address of g_1702 cannot be null, so the
                       comparison is 0 and the else side follows. */
                    if (((p_8 , &g_1702) == (void*)0))
                    { /* block id: 844 */
                        uint64_t l_1792 = 0UL;
                        l_1793 = ((0UL || ((**g_1303) ^= ((*g_551) || (7L | (safe_add_func_int8_t_s_s(((l_1786 <= (l_1603[1] = 1L)) > l_1786), (l_1789 = (safe_sub_func_int16_t_s_s(0x7984L, p_8))))))))) ^ (((safe_mod_func_uint64_t_u_u((l_1621[8][0][0] && 0x76F4B717L), 0xDA289876D2E02377LL)) , l_1792) >= 0x634AL));
                        l_1822 = ((safe_mod_func_int64_t_s_s((safe_rshift_func_int16_t_s_s((g_146 = 0xC757L), 15)), ((safe_div_func_int16_t_s_s(((safe_div_func_int32_t_s_s(((*g_327) , (l_1821 = (safe_sub_func_int8_t_s_s((safe_sub_func_uint16_t_u_u((safe_div_func_int32_t_s_s((l_1603[1] = (safe_add_func_int64_t_s_s(((void*)0 != &l_1774), (((((*g_1304) = ((((safe_mul_func_int16_t_s_s(g_353, (safe_mod_func_int16_t_s_s(0L, ((*l_1554) = (p_7 && ((+(l_1613 = (safe_lshift_func_int8_t_s_u((((safe_mod_func_uint32_t_u_u(((((p_9 , (safe_lshift_func_uint16_t_u_u((l_1621[8][0][0] | p_9), 9))) | p_8) , 0L) , (****g_1753)), p_9)) != l_1793) , (-10L)), p_10)))) > p_10))))))) >= (***g_1367)) , (-6L)) > p_9)) , 0x86L) && 252UL) < p_8)))), l_1793)), l_1786)), (*l_1129))))), (****g_1753))) == l_1793), (*l_1430))) && (*g_629)))) && p_11);
                    }
                    else
                    { /* block id: 856 */
                        l_1823 = 0x872F54D1L;
                        l_1793 = l_1793;
                    }
                    /* l_1623 is 0x70E5FB5E and the return type is one byte, so the caller receives
                       0x5E. */
                    return l_1623;
                }
            }
        }
        else
        { /* block id: 863 */
            for (l_1617 = (-21); (l_1617 >= (-16)); l_1617 = safe_add_func_int32_t_s_s(l_1617, 2))
            { /* block id: 866 */
                (*g_1828) = l_1826;
                return p_10;
            }
        }
    }
    /* Control gets here when the code above has not returned. g_545 is the counter, so an early
       exit leaves its current value in the global: a break in the first pass leaves 0, and a full
       run leaves 6. */
    for (g_545 = 0; (g_545 <= 5); g_545 += 1)
    { /* block id: 874 */
        uint64_t l_1844 = 18446744073709551611UL;
        int32_t l_1845 = 0xA2F80F1AL;
        int32_t l_1871[2][4][1] = {{{(-1L)},{(-1L)},{(-1L)},{(-1L)}},{{(-1L)},{(-1L)},{(-1L)},{(-1L)}}};
        uint64_t l_1893 = 0x1F131CF29562EAE9LL;
        uint8_t *l_1912 = &g_1198;
        uint32_t l_1918 = 2UL;
        int32_t l_1998 = 0L;
        uint8_t l_1999 = 0x64L;
        uint64_t *l_2013 = &g_290;
        uint64_t **l_2012 = &l_2013;
        uint64_t ***l_2011 = &l_2012;
        int i, j, k;
        (*g_1647) = &p_9;
        /* The statement above stored &p_9 in g_130 through g_1647, and g_129 sees the same
           pointer. The test therefore reads p_9, and a nonzero p_9 ends the loop in that pass. */
        if ((**g_129))
            break;
        /* Two passes run, with g_147 at 0 and 1, and leave it at 2. In each of them the locals are
           set up again and l_1900 is filled, so nothing else carries over from one pass to the
           next. */
        for (g_147 = 0; (g_147 <= 1); g_147 += 1)
        { /* block id: 879 */
            int64_t l_1835 = 1L;
            uint32_t **l_1840 = &g_1449;
            int32_t l_1873 = 8L;
            int32_t l_1892 = 1L;
            uint64_t l_1900[2];
            uint8_t *l_1911[2][2][8] = {{{&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353},{&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353}},{{&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353},{&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353,&g_353}}};
            int32_t l_1925 = 0xAB32D871L;
            int32_t l_1926 = 0x80F657F9L;
            int32_t l_1927 = 0x91DA146CL;
            uint16_t l_2048 = 0x5DCFL;
            int64_t l_2051 = 0L;
            int i, j, k;
            for (i = 0; i < 2; i++)
                l_1900[i] = 0x667DFAA9E78ED3C7LL;
        }
    }
    return p_11;
}


/* ------------------------------------------ */
/* 
 * reads : g_43 g_40 g_12 g_61 g_962 g_563 g_353 g_427 g_562 g_629 g_129 g_130 g_100 g_758 g_642 g_63 g_561 g_545 g_146 g_134 g_947 g_551 g_114 g_326 g_327 g_800 g_552 g_716 g_432 g_1054 g_509 g_325 g_1069 g_1079 g_251 g_832 g_833 g_91 g_147
 * writes: g_43 g_61 g_63 g_962 g_758 g_800 g_290 g_545 g_146 g_100 g_1054 g_1069 g_1079 g_463 g_1091 g_91 g_147 g_130
 */
static int32_t  func_14(uint32_t  p_15, const uint8_t  p_16, uint64_t  p_17)
{ /* block id: 7 */
    /* All five pointers are null and the function does not follow them. Element 2 is compared with
       null near the end, and the resulting 0 is what gets stored in g_63. */
    int32_t *l_45[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
    int32_t l_46 = 0L;
    uint64_t *l_900 = &g_76;
    uint64_t **l_899[4];
    uint32_t l_913 = 3UL;
    uint16_t *l_986[1];
    uint8_t **l_1076 = (void*)0;
    uint8_t ***l_1075 = &l_1076;
    uint8_t ****l_1074 = &l_1075;
    uint8_t *****l_1073[3];
    /* Together with l_1074, l_1075 and l_1076 this builds a five-level chain ending in a null
       pointer. The loop below fills the array, and element 2 then serves as a non-null address to
       compare with the null g_1069. */
    uint64_t l_1117[8] = {0UL,0UL,0UL,0UL,0UL,0UL,0UL,0UL};
    int i;
    for (i = 0; i < 4; i++)
        l_899[i] = &l_900;
    for (i = 0; i < 1; i++)
        l_986[i] = (void*)0;
    for (i = 0; i < 3; i++)
        l_1073[i] = &l_1074;
    /* p_16 is unsigned, so p_16 <= 0 means p_16 == 0. l_46 receives that truth value as a
       by-product. With 0x5C from func_1 it is 0, and control goes to the second block. */
    if ((l_46 = (p_16 <= 0UL)))
    { /* block id: 9 */
        int32_t l_59 = 0x2233FFCDL;
        int32_t l_914 = 9L;
        uint64_t ***l_928 = (void*)0;
        uint32_t **l_946 = &g_551;
        int32_t l_950[4] = {0x2BE52A9AL,0x2BE52A9AL,0x2BE52A9AL,0x2BE52A9AL};
        int32_t l_961 = 0x7D45EBDCL;
        uint64_t l_975[1][5][1] = {{{18446744073709551614UL},{0x97BEF50005582CFCLL},{18446744073709551614UL},{0x97BEF50005582CFCLL},{18446744073709551614UL}}};
        int8_t *l_987 = &g_758;
        int64_t *l_988 = (void*)0;
        int64_t *l_989 = &g_800;
        int i, j, k;
        /* The test 0 > 29 fails on entry, so the line amounts to g_43 = 0 and the pass body is
           skipped. The setting still matters to anything that reads g_43 afterwards. */
        for (g_43 = 0; (g_43 > 29); g_43 = safe_add_func_uint16_t_u_u(g_43, 8))
        { /* block id: 12 */
            uint8_t l_60 = 249UL;
            int64_t *l_62 = &g_63;
            int32_t l_64 = 0x26164A3CL;
            int32_t *l_872 = &l_64;
            int8_t l_911 = 0xE2L;
            uint64_t ***l_929 = &l_899[0];
            uint8_t * const *l_953 = &g_383[5];
            uint8_t * const **l_952 = &l_953;
            uint8_t * const ***l_951 = &l_952;
            int16_t *l_960 = &g_146;
            l_64 = (safe_div_func_uint64_t_u_u(0x2197989736453D1DLL, ((*l_62) = (safe_rshift_func_uint8_t_u_s((g_40 & 0x1799B58EL), ((safe_sub_func_uint16_t_u_u((safe_div_func_int32_t_s_s(func_22((g_61 ^= ((safe_div_func_int32_t_s_s(l_59, 5UL)) , (l_60 , func_27((p_15 , 4294967293UL), (((func_27(((p_16 , l_60) ^ g_12), g_12, l_59) >= p_15) == p_17) ^ g_12), g_40)))), g_43, p_17), (-6L))), l_60)) , (-1L)))))));
        }
        --g_962;
        /* The outermost comma keeps -1, and -1 >= g_353 is 0 because an 8-bit unsigned value is
           promoted to a non-negative signed one. ORing 0 leaves g_545 unchanged. The line counts
           for what it stores while being evaluated: g_758 is XORed, g_800 gets the result and
           g_290 gets the outer shift. */
        g_545 |= ((((safe_div_func_uint8_t_u_u((*g_563), (safe_div_func_int8_t_s_s(g_427, ((safe_mod_func_uint32_t_u_u(((((g_290 = (safe_lshift_func_int16_t_s_s(((((safe_mul_func_int16_t_s_s((p_15 >= p_16), (l_975[0][2][0] & (safe_unary_minus_func_int64_t_s(((*l_989) = (((*l_987) ^= ((safe_sub_func_int64_t_s_s((safe_rshift_func_int8_t_s_s(((p_17 , (+p_16)) & ((((safe_rshift_func_int8_t_s_u((safe_sub_func_uint32_t_u_u((((l_986[0] != (((**g_562) <= p_16) , (void*)0)) != 0x96658B1D5C5979B3LL) >= 1UL), (-9L))), 6)) , (*g_629)) <= (**g_129)) ^ p_16)), 7)), (-8L))) | 4294967295UL)) > 0x7EL))))))) || g_642) != p_17) , l_59), g_12))) | g_63) != p_16) , l_950[2]), l_59)) | (***g_561)))))) ^ (**g_129)) , (-1L)) >= g_353);
    }
    else
    { /* block id: 430 */
        uint32_t l_996 = 8UL;
        /* l_1002 is the address of g_130, so *l_1002 = ... reseats the global and **l_1002 writes
           the integer it reaches. Both forms appear below, and the number of stars shows which one
           is meant. */
        int32_t **l_1002 = &g_130;
        int16_t *l_1005 = (void*)0;
        int16_t *l_1006[1][4] = {{(void*)0,(void*)0,(void*)0,(void*)0}};
        int32_t l_1026 = 1L;
        int16_t l_1051 = 1L;
        uint32_t l_1053 = 0xC233AAFFL;
        int32_t l_1057 = (-1L);
        const int8_t l_1115 = (-4L);
        int i, j;
        /* With func_1's arguments 8 >= 0x5C is 0 and 0 == 0x69 is 0, so && stops before g_146 is
           changed. The division gives 0, the OR leaves a huge unsigned constant, and 68 is below
           it, giving 1. Since g_962 is 3, 1 != 3 is true. The block then sets g_100 to 0, because
           *g_326 is not null, and the XOR turns it into 1. */
        if ((((safe_lshift_func_int8_t_s_s(0x11L, 2)) < ((safe_div_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((((l_996 >= p_16) == p_15) && (~(safe_div_func_int8_t_s_s(((g_146 &= (0xAE6AFC27L < (safe_add_func_int32_t_s_s((-6L), ((l_1002 == &g_39[6][3]) , (safe_mul_func_int8_t_s_s(1L, (**l_1002)))))))) <= p_17), p_17)))), 65531UL)) || g_134), (**g_947))) | 0xD61C6DB14763FBBFLL)) != g_962))
        { /* block id: 432 */
            (**g_129) = ((void*)0 == (*g_326));
            (**l_1002) ^= ((void*)0 != &g_833);
        }
        else
        { /* block id: 435 */
            int32_t l_1008[3][3][4] = {{{0xBC94EB2AL,(-1L),1L,(-7L)},{(-10L),1L,(-7L),(-1L)},{(-7L),(-1L),1L,(-1L)}},{{(-1L),1L,(-2L),(-7L)},{0x59244F7CL,(-1L),(-1L),0x8AD6ED0AL},{(-2L),(-1L),0x85E66F42L,0x85E66F42L}},{{(-2L),(-2L),(-1L),0xBC94EB2AL},{0x59244F7CL,0x85E66F42L,(-2L),(-1L)},{(-1L),(-10L),1L,(-2L)}}};
            int32_t l_1025[2];
            int i, j, k;
            for (i = 0; i < 2; i++)
                l_1025[i] = 0L;
            /* g_100 is the counter here, while g_130 normally points at it. Inside the loop
               **l_1002 and **g_552 therefore read the loop counter itself, and a store through
               them would change how the loop proceeds. */
            for (g_100 = 0; (g_100 <= 0); g_100 += 1)
            { /* block id: 438 */
                uint64_t l_1019[5][1][7] = {{{2UL,0x61AB883A08BD26FFLL,2UL,0x61AB883A08BD26FFLL,2UL,0x61AB883A08BD26FFLL,2UL}},{{0UL,0UL,0x7D5FF30FAA32141ALL,0x7D5FF30FAA32141ALL,0UL,0UL,0x7D5FF30FAA32141ALL}},{{0xFB79DE12B651A0F7LL,0x61AB883A08BD26FFLL,0xFB79DE12B651A0F7LL,0x61AB883A08BD26FFLL,0xFB79DE12B651A0F7LL,0x61AB883A08BD26FFLL,0xFB79DE12B651A0F7LL}},{{0UL,0x7D5FF30FAA32141ALL,0x7D5FF30FAA32141ALL,0UL,0UL,0x7D5FF30FAA32141ALL,0x7D5FF30FAA32141ALL}},{{2UL,0x61AB883A08BD26FFLL,2UL,0x61AB883A08BD26FFLL,2UL,0x61AB883A08BD26FFLL,2UL}}};
                int32_t l_1024 = 0x076BEB11L;
                int i, j, k;
                /* The first pass returns p_17, so entering this block sets g_100 and g_61 to 0 and
                   leaves the function with p_17 cut to 32 bits. */
                for (g_61 = 0; (g_61 <= 0); g_61 += 1)
                { /* block id: 441 */
                    return p_17;
                }
                for (g_800 = 0; (g_800 <= 0); g_800 += 1)
                { /* block id: 446 */
                    int32_t l_1007 = 0x735BBB19L;
                    l_1007 ^= 0xE7A23195L;
                    if ((**g_552))
                    { /* block id: 448 */
                        uint64_t l_1009 = 18446744073709551615UL;
                        uint8_t *l_1018[3];
                        int i;
                        for (i = 0; i < 3; i++)
                            l_1018[i] = &g_353;
                        l_1009--;
                        l_1026 = ((safe_sub_func_int16_t_s_s((safe_mod_func_int64_t_s_s(((((((p_15 == p_15) <= (**g_552)) & ((safe_rshift_func_int16_t_s_s((((-10L) | (**l_1002)) || l_1007), ((l_1019[1][0][6] = (*g_563)) & (l_1008[2][1][3] |= ((safe_lshift_func_int8_t_s_s(p_16, 4)) < (safe_rshift_func_int16_t_s_u(((*g_716) != &l_46), p_17))))))) && p_16)) | l_1024) <= 0x5637L) , p_15), g_427)), l_1025[1])) ^ p_15);
                    }
                    else
                    { /* block id: 453 */
                        uint8_t **l_1032[10][5][2] = {{{&g_383[5],&g_383[5]},{&g_383[5],&g_383[0]},{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[5]}},{{&g_383[5],&g_383[5]},{&g_383[1],&g_383[5]},{&g_383[1],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]}},{{&g_383[0],&g_383[5]},{&g_383[5],&g_383[0]},{&g_383[0],&g_383[0]},{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]}},{{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[1],&g_383[5]},{&g_383[1],&g_383[5]},{&g_383[5],&g_383[5]}},{{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[0]},{&g_383[0],&g_383[0]},{&g_383[5],&g_383[5]}},{{&g_383[0],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[1],&g_383[5]},{&g_383[1],&g_383[5]}},{{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[0]},{&g_383[0],&g_383[0]}},{{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[1],&g_383[5]}},{{&g_383[1],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[0]}},{{&g_383[0],&g_383[0]},{&g_383[5],&g_383[5]},{&g_383[0],&g_383[5]},{&g_383[5],&g_383[5]},{&g_383[5],&g_383[5]}}};
                        uint8_t ***l_1031 = &l_1032[5][3][0];
                        uint8_t ****l_1030 = &l_1031;
                        uint8_t *****l_1029 = &l_1030;
                        int32_t l_1052 = (-9L);
                        int i, j, k;
                        l_1053 |= ((g_432 < (safe_rshift_func_uint8_t_u_s(p_17, ((&g_561 != ((*l_1029) = (void*)0)) >= 2UL)))) <= ((((safe_lshift_func_int8_t_s_u((safe_unary_minus_func_uint16_t_u(0xB6A0L)), 1)) ^ ((safe_unary_minus_func_uint32_t_u((safe_mul_func_int8_t_s_s((safe_mul_func_uint16_t_u_u((safe_mod_func_int64_t_s_s((-6L), (safe_rshift_func_int8_t_s_u(((safe_sub_func_uint16_t_u_u(((((((safe_div_func_uint64_t_u_u((safe_sub_func_uint32_t_u_u(0xD827AE8AL, (((-10L) || 0x4EA56034L) , p_17))), (**l_1002))) , (**g_947)) < p_15) || p_15) >= p_15) >= (**l_1002)), (**l_1002))) | l_1019[1][0][6]), 1)))), l_1051)), l_1008[1][2][1])))) != 65534UL)) & p_16) & l_1052));
                        ++g_1054;
                    }
                    if ((**g_509))
                        continue;
                }
            }
        }
        /* g_61 runs from 1 to 4 and also indexes g_251[g_61][g_61 + 1] below. The largest access
           is [4][5] in a table of 5 by 8, so a higher limit would leave the first dimension. After
           the loop g_61 is 5. */
        for (g_61 = 1; (g_61 <= 4); g_61 += 1)
        { /* block id: 464 */
            uint8_t ***l_1072 = (void*)0;
            uint8_t ****l_1071 = &l_1072;
            /* l_1070 starts at a local chain but is overwritten with g_1069, which is null, as
               part of the next expression. The comparison with l_1073[2] works on these pointer
               values and follows neither. */
            uint8_t *****l_1070 = &l_1071;
            int32_t l_1092 = 0xA690CC6BL;
            const int32_t l_1114[7][8][4] = {{{1L,0x191E3E7DL,0x6FB481ECL,0x53E891EBL},{0x2C60AA80L,9L,0x2C60AA80L,0x6FB481ECL},{0L,6L,0L,0L},{1L,0x6FB481ECL,0x704A1192L,6L},{0x6FB481ECL,9L,0x704A1192L,0x704A1192L},{1L,1L,0L,0x53E891EBL},{0L,1L,0x2C60AA80L,6L},{0x2C60AA80L,6L,0x6FB481ECL,0x2C60AA80L}},{{1L,6L,0x6C2E7A51L,6L},{6L,1L,0x704A1192L,0x53E891EBL},{0x191E3E7DL,1L,0x6FB481ECL,0x704A1192L},{0L,9L,0xC23241E9L,6L},{0L,0x6FB481ECL,0x6FB481ECL,0L},{0x191E3E7DL,6L,0x704A1192L,0x6FB481ECL},{6L,9L,0x6C2E7A51L,0x53E891EBL},{1L,0x191E3E7DL,0x6FB481ECL,0x53E891EBL}},{{0x2C60AA80L,9L,0x2C60AA80L,0x6FB481ECL},{0L,6L,0L,0L},{1L,0x6FB481ECL,0x704A1192L,6L},{0x6FB481ECL,9L,0x704A1192L,0x704A1192L},{1L,1L,0L,0x53E891EBL},{0L,1L,0x2C60AA80L,6L},{0x2C60AA80L,6L,0x6FB481ECL,0x2C60AA80L},{1L,6L,9L,0x2C60AA80L}},{{0x2C60AA80L,0x6A8E3539L,0xD4EDEB37L,1L},{0L,0x6FB481ECL,0xC23241E9L,0xD4EDEB37L},{0x704A1192L,0x191E3E7DL,0x53E891EBL,0x2C60AA80L},{0x704A1192L,0xC23241E9L,0xC23241E9L,0x704A1192L},{0L,0x2C60AA80L,0xD4EDEB37L,0xC23241E9L},{0x2C60AA80L,0x191E3E7DL,9L,1L},{0x6FB481ECL,0L,0xC23241E9L,1L},{0x6C2E7A51L,0x191E3E7DL,0x6C2E7A51L,0xC23241E9L}},{{0x704A1192L,0x2C60AA80L,0L,0x704A1192L},{0x6FB481ECL,0xC23241E9L,0xD4EDEB37L,0x2C60AA80L},{0xC23241E9L,0x191E3E7DL,0xD4EDEB37L,0xD4EDEB37L},{0x6FB481ECL,0x6FB481ECL,0L,1L},{0x704A1192L,0x6A8E3539L,0x6C2E7A51L,0x2C60AA80L},{0x6C2E7A51L,0x2C60AA80L,0xC23241E9L,0x6C2E7A51L},{0x6FB481ECL,0x2C60AA80L,9L,0x2C60AA80L},{0x2C60AA80L,0x6A8E3539L,0xD4EDEB37L,1L}},{{0L,0x6FB481ECL,0xC23241E9L,0xD4EDEB37L},{0x704A1192L,0x191E3E7DL,0x53E891EBL,0x2C60AA80L},{0x704A1192L,0xC23241E9L,0xC23241E9L,0x704A1192L},{0L,0x2C60AA80L,0xD4EDEB37L,0xC23241E9L},{0x2C60AA80L,0x191E3E7DL,9L,1L},{0x6FB481ECL,0L,0xC23241E9L,1L},{0x6C2E7A51L,0x191E3E7DL,0x6C2E7A51L,0xC23241E9L},{0x704A1192L,0x2C60AA80L,0L,0x704A1192L}},{{0x6FB481ECL,0xC23241E9L,0xD4EDEB37L,0x2C60AA80L},{0xC23241E9L,0x191E3E7DL,0xD4EDEB37L,0xD4EDEB37L},{0x6FB481ECL,0x6FB481ECL,0L,1L},{0x704A1192L,0x6A8E3539L,0x6C2E7A51L,0x2C60AA80L},{0x6C2E7A51L,0x2C60AA80L,0xC23241E9L,0x6C2E7A51L},{0x6FB481ECL,0x2C60AA80L,9L,0x2C60AA80L},{0x2C60AA80L,0x6A8E3539L,0xD4EDEB37L,1L},{0L,0x6FB481ECL,0xC23241E9L,0xD4EDEB37L}}};
            uint8_t ***l_1116 = &l_1076;
            int i, j, k;
            /* l_1057 is -1 throughout, so this block runs in each pass. l_1077 stays -1 and is not
               above l_1078, so g_146 gets 0, g_1079[3][2] is unchanged and 0xFFB1 <= 1 puts 0 in
               g_463. The 16-bit product is 0x599A, minus 0x4116 is 0x1884, and OR 0x5C gives
               0x18DC. That is <= l_1078, giving 1, and 1 == 0x5C is 0, so g_100 becomes 0. */
            if (l_1057)
            { /* block id: 465 */
                int32_t l_1077 = (-1L);
                int32_t l_1078 = 0x344E03A3L;
                int8_t *l_1080 = &g_463;
                (*g_130) = ((((safe_sub_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((~((*l_1080) = (safe_rshift_func_uint16_t_u_u(((0xF7A0L | 0x8831L) <= ((safe_mul_func_int16_t_s_s((&g_716 != &g_326), (g_1079[3][2] |= (g_146 = ((l_1077 |= (g_43 | ((g_325 ^ (0xF72286C7051ED860LL && ((l_1070 = (g_1069 = g_1069)) != l_1073[2]))) <= (-4L)))) > l_1078))))) && (*g_551))), p_17)))), 0xA666L)), 0x4116L)) | p_16) <= l_1078) == p_16);
            }
            else
            { /* block id: 473 */
                if (p_16)
                    break;
            }
            /* For a nonzero p_16 this block ANDs g_40 into g_100, computes l_1092 and ORs p_16
               back in. g_100 is 0 by then, so it ends as 0x5C in each pass, which is the value the
               function finally returns. */
            if (p_16)
            { /* block id: 476 */
                (*g_130) &= (*g_629);
                /* The constant 0xEB29 makes || stop, so the XOR on g_100 does not run. ~1 is
                   nonzero, which leaves 1 in g_146. The product with the low half of g_251[0][5],
                   0x1456, is positive and exceeds the 0 on the right, so l_1092 becomes 1.
                   Evaluating the divisor also stores 0xF75F in g_1091. */
                l_1092 = (((safe_mul_func_int16_t_s_s((g_146 = (((~(0xEB29L || ((**l_1002) ^= 0xF40DL))) || g_114[6]) == 1UL)), g_251[0][5])) > (((safe_div_func_uint64_t_u_u(g_325, (safe_mul_func_uint8_t_u_u((((((**g_562) < p_15) > ((safe_div_func_uint64_t_u_u(((!((g_1091 = 0xF75FL) , l_1092)) >= g_1054), l_1092)) ^ 0x3B9F923AF69AE384LL)) , (*g_832)) != &p_15), (*g_563))))) , 0L) > p_16)) >= 0L);
                (*g_130) |= p_16;
            }
            else
            { /* block id: 483 */
                /* The inner assignment narrows g_91 and the outer one copies the result into the
                   integer behind g_130, all before the shift. The logical not then leaves 0 or 1
                   for the AND with l_1026. */
                l_1026 &= (!(safe_rshift_func_uint16_t_u_s(((**l_1002) = (g_91 &= (p_15 | (0x9C083DF3L & (*g_551))))), g_1079[3][2])));
            }
            /* The parameter p_17 is reused as the counter, so the caller's value is gone after the
               first outer pass. From the second pass on, the shift count in the block above is 5
               and not 1, which does not matter there because the shifted value is 0. */
            for (p_17 = 0; (p_17 <= 4); p_17 += 1)
            { /* block id: 490 */
                /* The table is set up again for each value of p_17. Element [0][5] starts at
                   0xF652 and is raised 20 times by the two loops below, five passes by four, so it
                   reads 0xF666 when the long expression uses it. */
                uint16_t l_1097[5][9] = {{8UL,65535UL,0xF652L,65535UL,8UL,0xF652L,0x5FF1L,0x5FF1L,0xF652L},{8UL,65535UL,0xF652L,65535UL,8UL,0xF652L,0x5FF1L,0x5FF1L,0xF652L},{8UL,65535UL,0xF652L,65535UL,8UL,0xF652L,0x5FF1L,0x5FF1L,0xF652L},{8UL,65535UL,0xF652L,65535UL,8UL,0xF652L,0x5FF1L,0x5FF1L,0xF652L},{8UL,65535UL,0xF652L,65535UL,8UL,0xF652L,0x5FF1L,0x5FF1L,0xF652L}};
                int32_t l_1109[1][4];
                uint8_t *****l_1112 = &l_1074;
                int64_t *l_1113[7][7] = {{&g_427,&g_800,&g_63,&g_800,&g_427,&g_63,&g_427},{(void*)0,&g_427,&g_427,(void*)0,&g_427,&g_427,(void*)0},{(void*)0,&g_800,&g_63,&g_63,(void*)0,&g_63,&g_63},{&g_427,&g_427,(void*)0,&g_427,&g_427,(void*)0,&g_427},{(void*)0,&g_63,&g_63,&g_427,&g_63,&g_63,(void*)0},{&g_427,&g_427,&g_427,&g_427,&g_427,&g_427,&g_427},{(void*)0,&g_427,&g_427,&g_427,(void*)0,&g_800,(void*)0}};
                int32_t l_1118[10] = {(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L)};
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_1109[i][j] = 0xB1E2F6E6L;
                }
                /* g_63 and g_147 serve as counters and leave the loops at 5 each. g_147 keeps that
                   value up to main, while g_63 is overwritten with 0 by the expression after the
                   loops. */
                for (g_63 = 0; (g_63 <= 4); g_63 += 1)
                { /* block id: 493 */
                    for (g_147 = 1; (g_147 <= 4); g_147 += 1)
                    { /* block id: 496 */
                        /* Taking the address of g_100 here and storing it through l_1002 makes
                           sure that g_130 reaches g_100 again. The *g_130 operation below and the
                           final return both read through that pointer. */
                        int32_t *l_1096 = &g_100;
                        (*l_1002) = l_1096;
                        (*l_1002) = (*l_1002);
                        ++l_1097[0][5];
                    }
                }
                /* Two stores are buried in this expression. l_45[2] is null, so l_1092 and then
                   g_63 become 0. *g_130 is ORed with the test g_114[3] == 1, which is 0 for the
                   start value, so g_100 stays 0x5C. The result itself goes to a local array
                   element. */
                l_1118[4] = (((-1L) ^ (safe_lshift_func_int16_t_s_s((~((-3L) && (((safe_lshift_func_int8_t_s_u((g_251[g_61][(g_61 + 1)] | ((0L | ((safe_add_func_int8_t_s_s((safe_sub_func_uint8_t_u_u((l_1109[0][2] = p_16), (safe_rshift_func_uint16_t_u_s((((*g_130) |= ((*g_551) == (((((((((l_1112 != (((g_63 = (l_1092 = (l_45[2] != (void*)0))) < l_1114[1][1][0]) , &l_1074)) > l_1115) && l_1114[1][1][0]) || 65530UL) == p_15) , 0x70E7339B04A629ABLL) && p_16) , l_1116) != (void*)0))) == 0xDDD0415FL), p_17)))), p_16)) , l_1097[0][5])) | l_1117[5])), 1)) != g_432) | 0x4093775CA28D8CC6LL))), 0))) == p_16);
            }
        }
    }
    /* g_129 leads through g_130 to g_100, which holds 0x5C after the loops. func_1 passes this on
       to func_6 as p_9. */
    return (**g_129);
}


/* ------------------------------------------ */
/* 
 * reads : g_12
 * writes:
 */
static uint64_t  func_22(uint8_t  p_23, int32_t  p_24, int8_t  p_25)
{ /* block id: 5 */
    /* The int16_t value -1 is sign-extended and then converted to unsigned, giving all 64 bits
       set. func_65 relies on that, since a <= test against this value holds for any uint64_t. */
    return g_12;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_27(uint32_t  p_28, uint32_t  p_29, uint32_t  p_30)
{ /* block id: 1 */
    /* Element [5][1] is 9, the value returned below. The other entries do not influence the
       result, although [7][3] is read for the assignment to l_41. */
    uint16_t l_37[9][4] = {{65535UL,65534UL,0x0B6BL,65534UL},{0x0B6BL,65534UL,65535UL,0xBEFAL},{65534UL,0x5604L,0x01D9L,0x0B6BL},{9UL,0xD015L,0xD015L,9UL},{9UL,0xBEFAL,0x01D9L,0x0D42L},{65534UL,9UL,65535UL,65535UL},{0x0B6BL,0x6D99L,0x0B6BL,65535UL},{65535UL,9UL,65534UL,0x0D42L},{0x01D9L,0xBEFAL,9UL,9UL}};
    uint8_t l_41[4] = {255UL,255UL,255UL,255UL};
    int i, j;
    /* 0x0D42 does not fit a uint8_t, so l_41[1] becomes 0x42. The array is local and the stored
       byte has no effect after the function returns. */
    l_41[1] = l_37[7][3];
    return l_37[5][1];
}


/* ------------------------------------------ */
/* 
 * reads : g_12 g_61 g_43 g_40 g_91 g_88 g_124 g_100 g_129 g_130 g_147 g_114 g_63 g_134 g_191 g_146 g_251 g_76 g_326 g_353 g_290 g_384 g_195 g_325 g_427 g_432 g_249 g_551 g_561 g_562 g_563 g_677 g_545 g_570 g_463 g_800 g_642 g_509 g_861
 * writes: g_61 g_76 g_88 g_114 g_124 g_100 g_91 g_134 g_146 g_147 g_40 g_130 g_191 g_195 g_290 g_353 g_383 g_63 g_427 g_463 g_327 g_384 g_716 g_570 g_545 g_832
 */
static int32_t * func_65(const int16_t  p_66)
{ /* block id: 16 */
    /* This is one below the largest uint64_t. The first condition asks whether it is <= the result
       of func_22, which is the largest, so the answer is 1. Several entries of l_93 point at this
       variable, so it can also be reached through that table. */
    uint64_t l_67 = 18446744073709551614UL;
    uint32_t *l_72 = &g_61;
    uint64_t *l_75 = &g_76;
    int32_t l_86 = 1L;
    int8_t *l_87[7];
    int32_t l_89[8][4][2] = {{{0xD280D01BL,(-2L)},{(-1L),0L},{0L,(-1L)},{(-2L),0xD280D01BL}},{{(-2L),(-1L)},{0L,0L},{(-1L),(-2L)},{0xD280D01BL,(-2L)}},{{(-1L),0L},{0L,(-1L)},{(-2L),0xD280D01BL},{(-2L),(-1L)}},{{0L,0L},{(-1L),(-2L)},{0xD280D01BL,(-2L)},{(-1L),0L}},{{0L,(-1L)},{(-2L),0xD280D01BL},{(-2L),(-1L)},{0L,0L}},{{(-1L),(-2L)},{0xD280D01BL,(-2L)},{(-1L),0L},{0L,(-1L)}},{{(-2L),0xD280D01BL},{(-2L),(-1L)},{0L,0L},{(-1L),(-2L)}},{{0xD280D01BL,(-2L)},{(-1L),0L},{0L,(-1L)},{(-2L),0xD280D01BL}}};
    uint16_t *l_90[7][1][5] = {{{(void*)0,&g_91,&g_91,(void*)0,&g_91}},{{(void*)0,&g_91,&g_91,&g_91,(void*)0}},{{&g_91,(void*)0,&g_91,&g_91,(void*)0}},{{(void*)0,&g_91,(void*)0,&g_91,(void*)0}},{{(void*)0,(void*)0,&g_91,(void*)0,(void*)0}},{{(void*)0,&g_91,(void*)0,&g_91,(void*)0}},{{(void*)0,&g_91,&g_91,(void*)0,&g_91}}};
    int32_t l_92 = 0xA62AF073L;
    uint64_t *l_93[8][4][2] = {{{&l_67,&l_67},{(void*)0,(void*)0},{(void*)0,&l_67},{&l_67,&l_67}},{{&l_67,(void*)0},{&l_67,&l_67},{&l_67,&l_67},{&l_67,(void*)0}},{{&l_67,&l_67},{&l_67,(void*)0},{&l_67,&l_67},{&l_67,&l_67}},{{(void*)0,&l_67},{&l_67,&l_67},{&l_67,&l_67},{(void*)0,&l_67}},{{(void*)0,&l_67},{&l_67,&l_67},{&l_67,&l_67},{(void*)0,&l_67}},{{&l_67,&l_67},{&l_67,(void*)0},{&l_67,&l_67},{&l_67,(void*)0}},{{&l_67,&l_67},{&l_67,&l_67},{&l_67,(void*)0},{&l_67,&l_67}},{{&l_67,(void*)0},{&l_67,&l_67},{&l_67,&l_67},{(void*)0,&l_67}}};
    int32_t l_98 = 0x7F03FA11L;
    int32_t *l_99[2];
    uint16_t l_101 = 0x4CC8L;
    int32_t *l_128 = &l_92;
    const int32_t l_857 = 3L;
    int16_t *l_863[10][1][1];
    int32_t l_864[10][8] = {{0xEE660C2CL,0L,2L,1L,0x6DB5E0D9L,(-1L),(-5L),0x441FF56CL},{3L,0x2D0B260CL,0x52E5BE8FL,0x3C47DA3EL,1L,0L,(-1L),(-1L)},{2L,0xBAD58878L,(-7L),(-7L),0xBAD58878L,2L,0x441FF56CL,(-5L)},{(-1L),0x7275A381L,0xD8EE506AL,0xBAD58878L,0x441FF56CL,0L,0x0BD15F84L,0x7275A381L},{3L,0x0BD15F84L,0L,0xBAD58878L,(-5L),0xF442FF92L,0x3C47DA3EL,(-5L)},{(-7L),(-5L),0x6DB5E0D9L,(-7L),3L,0x7275A381L,1L,(-1L)},{0x0BD15F84L,(-7L),(-1L),0x3C47DA3EL,(-1L),(-7L),0x0BD15F84L,0x441FF56CL},{(-5L),0xEE660C2CL,0L,1L,0xCE1A6A7AL,1L,1L,0x0BD15F84L},{0x6DB5E0D9L,(-5L),(-7L),(-10L),0xCE1A6A7AL,1L,2L,0x3C47DA3EL},{(-5L),0xD8EE506AL,(-10L),0x0BD15F84L,(-1L),0L,(-5L),1L}};
    /* l_871 points at an entry of l_93 and l_870 at l_871, so storing through l_870 changes which
       table entry l_871 names. The last statement before the final return does just that. */
    uint64_t **l_871 = &l_93[4][2][0];
    uint64_t ***l_870 = &l_871;
    int i, j, k;
    /* l_87 gets seven copies of &g_88, and the loops after it fill l_99 with &g_100 and l_863 with
       &g_146. They all have to run before an element is used. */
    for (i = 0; i < 7; i++)
        l_87[i] = &g_88;
    for (i = 0; i < 2; i++)
        l_99[i] = &g_100;
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
                l_863[i][j][k] = &g_146;
        }
    }
    /* The evaluation lowers g_61 by one, passes it to func_27 and stores the returned 9 in g_76.
       func_77 adds a byte from g_43, and the outcome lands in l_98. func_22 ignores that and
       returns 18446744073709551615, so the <= gives 1 and l_101 goes from 0x4CC8 to 0x4CC9. The
       condition is nonzero for any p_66, and the stores to g_61 and g_76 are what remains. */
    if ((l_101 ^= (l_67 <= func_22(p_66, (l_98 = (safe_unary_minus_func_int16_t_s((p_66 | (~(safe_div_func_uint64_t_u_u(((0x69B762B0L == 1UL) , ((*l_75) = func_27(g_12, g_12, (--(*l_72))))), (((func_77(((safe_add_func_int64_t_s_s(((l_92 = (!(safe_sub_func_int16_t_s_s((((l_89[4][0][0] = ((((1UL >= g_43) & l_86) < 1UL) & p_66)) , p_66) ^ g_40), 0UL)))) && g_91), l_86)) , p_66), l_72, l_93[3][3][1]) | l_98) & 0L) , (-4L))))))))), p_66))))
    { /* block id: 27 */
        int32_t *l_105 = &l_98;
        int8_t *l_127 = &g_88;
        int32_t *l_733 = &l_89[1][0][1];
        int32_t l_749 = 0x41A4C9A0L;
        int32_t l_750 = 0x4D21D508L;
        int32_t l_751[6][7] = {{0xDCA5D2C2L,0xB08AE416L,(-8L),0L,0L,(-8L),0xB08AE416L},{(-1L),0xDCA5D2C2L,0x4447715DL,1L,0xBF29E369L,(-8L),0x56CE51B9L},{1L,0xDB74F1A2L,0x47409E4CL,0x443FB4AFL,0x2DCBE1DDL,0L,0x2DCBE1DDL},{1L,0x2DCBE1DDL,0x2DCBE1DDL,1L,0x638D19F2L,0x56CE51B9L,0x443FB4AFL},{0x56CE51B9L,0x2DCBE1DDL,1L,0L,(-1L),0x638D19F2L,0x558843E9L},{0x443FB4AFL,0xDB74F1A2L,0x56CE51B9L,0xDCA5D2C2L,0x56CE51B9L,0xDB74F1A2L,0x443FB4AFL}};
        uint8_t l_752 = 252UL;
        uint8_t *l_755[1][6];
        int16_t l_756 = 0x4F80L;
        int16_t l_757 = 0xBD8FL;
        int32_t l_759 = 0x7921B041L;
        uint32_t l_760 = 0xF2079B2AL;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 6; j++)
                l_755[i][j] = &g_353;
        }
        /* Both operands are constants: 0x3E18 ^ 0x7448 is 0x4A50, which is nonzero. The choice
           does not depend on p_66 or on any global, so control passes into the block that returns
           &g_40. */
        if ((0x3E18L ^ 0x7448L))
        { /* block id: 28 */
            int32_t *l_106 = &g_40;
            /* The first pass returns, so g_88 is left at -1 and no step is taken. The pointer
               returned is the address of a global, which stays valid after the call. */
            for (g_88 = (-1); (g_88 >= (-4)); --g_88)
            { /* block id: 31 */
                int32_t *l_104 = &l_98;
                return l_106;
            }
        }
        else
        { /* block id: 34 */
            /* l_107 is ORed with -1 in the condition below, which sets all its bits, so the start
               value 1 does not matter there. */
            uint32_t l_107 = 1UL;
            int32_t l_113 = 8L;
            uint32_t *l_121 = (void*)0;
            uint32_t *l_122 = (void*)0;
            uint32_t *l_123 = &g_124;
            int32_t **l_742 = &g_130;
            int32_t l_748 = (-7L);
            /* Both sides of != end in a comma that yields a null pointer, so the comparison is 0,
               *l_128 becomes 0 and the else side follows. The calls inside are made for their
               effects: g_114[6] is set and g_124 raised, func_115 sets g_100 to 8, and func_110
               then works on those values. */
            if (((*l_128) = (((l_107 |= (-1L)) , (void*)0) != ((safe_mul_func_int8_t_s_s((func_27(p_66, ((*l_128) = (func_110(((g_114[6] = l_113) , func_115(&l_67, p_66, (++(*l_123)), l_127, l_128)), p_66) > p_66)), p_66) ^ p_66), 0xE4L)) , (void*)0))))
            { /* block id: 340 */
                int32_t *l_734 = &g_100;
                return l_734;
            }
            else
            { /* block id: 342 */
                int32_t **l_735[7][4][4] = {{{(void*)0,&l_105,&g_130,&l_733},{&g_130,&l_105,&l_733,&l_105},{&l_733,&l_128,&l_733,&l_99[1]},{&g_130,&l_105,&l_733,&g_130}},{{&g_130,&l_128,(void*)0,&l_733},{(void*)0,&l_733,&l_128,&l_733},{&g_130,(void*)0,&l_128,&g_130},{&l_105,(void*)0,&l_99[1],&l_128}},{{&l_733,&l_105,&l_99[1],&l_99[1]},{(void*)0,&l_105,&g_130,&l_733},{(void*)0,&l_733,&g_130,&g_130},{&l_128,&l_105,&g_130,&l_105}},{{&l_99[1],&g_130,&l_128,&l_128},{(void*)0,(void*)0,&l_105,&l_105},{&l_99[1],(void*)0,(void*)0,&g_130},{&g_130,&l_733,&g_130,(void*)0}},{{&l_105,&l_733,&l_128,&g_130},{&l_733,(void*)0,&l_128,&l_105},{&l_733,(void*)0,(void*)0,&l_128},{&l_128,&g_130,&l_99[1],&l_105}},{{(void*)0,&l_105,&l_128,&g_130},{&l_105,&l_733,&l_105,&l_733},{&l_128,&l_105,&g_130,&l_99[1]},{&g_130,&l_105,&l_105,&l_128}},{{&l_99[1],(void*)0,&l_128,&g_130},{&l_99[1],(void*)0,&l_733,&l_733},{&l_128,&l_733,&l_105,&l_733},{&g_130,&l_128,&l_128,&g_130}}};
                int64_t *l_747 = &g_63;
                int i, j, k;
                (*g_677) = &l_113;
                (*g_130) = ((safe_div_func_uint32_t_u_u(l_113, ((safe_lshift_func_uint8_t_u_u(1UL, 7)) || (&g_290 != ((((*l_128) , (l_742 == (void*)0)) <= (((((*l_72) = ((*l_128) , (*g_551))) & (safe_div_func_uint16_t_u_u((((safe_rshift_func_int8_t_s_s(((((*l_747) |= (g_545 & 0L)) & p_66) > l_748), p_66)) < (-8L)) || p_66), 0x0E30L))) < g_325) & (-1L))) , l_747))))) <= g_249);
            }
        }
        ++l_752;
        (*l_733) &= (0x98L & (++l_760));
    }
    else
    { /* block id: 352 */
        const int16_t l_765 = 0x28F1L;
        /* l_770 addresses g_383[5], the entry that g_1312 also names. The store through it in the
           next condition puts &g_88 there, so later reads through g_1312 would see g_88's byte and
           not g_353's. */
        uint8_t **l_770 = &g_383[5];
        int32_t l_777 = (-3L);
        const int32_t ** const *l_789 = (void*)0;
        uint32_t **l_831 = (void*)0;
        /* The left side compares 0x97 with a 0 or 1 and gives 1. The right side multiplies 0x28F1
           by itself: 10481 * 10481 is 109851361, whose low 16 bits are 13025, so the test holds.
           While it is evaluated, g_383[5] is replaced and 0x4843CF09 is stored through g_129. */
        if (((0x97L > ((*l_128) < (g_88 || p_66))) <= (safe_mul_func_int16_t_s_s(l_765, ((p_66 != (safe_add_func_int16_t_s_s((safe_mul_func_uint8_t_u_u(((((**g_561) == ((*l_770) = l_87[1])) & (safe_rshift_func_uint16_t_u_u((((**g_129) = 0x4843CF09L) < l_765), 2))) >= g_195), l_765)), l_765))) , l_765)))))
        { /* block id: 355 */
            uint64_t l_778[10][7] = {{0x2E5A32981400A1CFLL,18446744073709551615UL,18446744073709551615UL,0x2E5A32981400A1CFLL,1UL,0x2370FAB66F9EAC7FLL,0x2E5A32981400A1CFLL},{0x2370FAB66F9EAC7FLL,18446744073709551612UL,1UL,1UL,18446744073709551612UL,0x2370FAB66F9EAC7FLL,18446744073709551615UL},{18446744073709551612UL,0x2E5A32981400A1CFLL,0xB62AF6FB2D66EC26LL,1UL,1UL,0xB62AF6FB2D66EC26LL,0x2E5A32981400A1CFLL},{18446744073709551612UL,18446744073709551615UL,0x2370FAB66F9EAC7FLL,18446744073709551612UL,1UL,1UL,18446744073709551612UL},{0x2370FAB66F9EAC7FLL,0x2E5A32981400A1CFLL,0x2370FAB66F9EAC7FLL,1UL,0x2E5A32981400A1CFLL,18446744073709551615UL,18446744073709551615UL},{0x2E5A32981400A1CFLL,18446744073709551612UL,0xB62AF6FB2D66EC26LL,18446744073709551612UL,0x2E5A32981400A1CFLL,0xB62AF6FB2D66EC26LL,1UL},{1UL,18446744073709551615UL,1UL,1UL,1UL,18446744073709551615UL,1UL},{0x2370FAB66F9EAC7FLL,1UL,18446744073709551615UL,1UL,1UL,1UL,18446744073709551615UL},{1UL,1UL,0xB62AF6FB2D66EC26LL,0x2E5A32981400A1CFLL,18446744073709551612UL,0xB62AF6FB2D66EC26LL,18446744073709551612UL},{0x2E5A32981400A1CFLL,18446744073709551615UL,18446744073709551615UL,0x2E5A32981400A1CFLL,1UL,0x2370FAB66F9EAC7FLL,0x2E5A32981400A1CFLL}};
            int32_t l_799 = (-3L);
            uint32_t *l_803 = &g_124;
            int i, j;
            /* The test 1 >= 54 fails on entry, so this leaves g_570 at 1 and goes on to the return
               below. g_570 is unsigned, and the start value still reaches main's hash because the
               counter is a global. */
            for (g_570 = 1; (g_570 >= 54); g_570 = safe_add_func_uint32_t_u_u(g_570, 5))
            { /* block id: 358 */
                int8_t l_775 = 0x3FL;
                int32_t l_776 = 0x18E3E52BL;
                int32_t *l_798 = &l_86;
                int16_t *l_801 = (void*)0;
                int16_t *l_802[10];
                int i;
                for (i = 0; i < 10; i++)
                    l_802[i] = &g_146;
                l_778[6][6]--;
                if (p_66)
                    break;
                (**g_677) |= (((((g_290 & (safe_add_func_int16_t_s_s(p_66, p_66))) >= (safe_add_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_u((((safe_sub_func_uint16_t_u_u((18446744073709551615UL < p_66), (l_778[6][6] , (l_789 == &g_326)))) , (safe_sub_func_int16_t_s_s((g_146 = (((((((((((safe_rshift_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((l_799 &= (safe_div_func_int16_t_s_s((((*l_798) = ((l_778[5][4] , (void*)0) == (void*)0)) , g_76), g_463))), p_66)), p_66)) , g_800) , &g_114[6]) != (void*)0) , g_63) != 0xCC5FL) , &g_758) == &g_463) >= (*l_128)) | 0xE622L) == 0x6D8106F07AAF2D3BLL)), p_66))) & (*g_551)), g_800)) , l_775), g_251[0][5]))) >= l_778[3][1]) , l_803) != &g_124);
                if (((safe_rshift_func_int16_t_s_u((g_91 > (safe_rshift_func_uint16_t_u_u(p_66, 5))), 12)) && p_66))
                { /* block id: 365 */
                    uint8_t l_856[2];
                    int i;
                    for (i = 0; i < 2; i++)
                        l_856[i] = 0xF3L;
                    l_799 |= ((safe_add_func_int8_t_s_s((safe_mul_func_int16_t_s_s(0x158DL, (((safe_lshift_func_uint8_t_u_s(((safe_rshift_func_uint8_t_u_s((***g_561), ((safe_unary_minus_func_uint64_t_u((*l_128))) != ((safe_rshift_func_uint16_t_u_s(((((*l_75) &= p_66) , ((p_66 != (*g_130)) > (&g_61 == &g_251[0][5]))) != ((void*)0 != (*g_562))), 10)) < g_642)))) , 0UL), 4)) ^ 0x0A14L) ^ p_66))), 0xCFL)) > (-7L));
                    /* The condition asks for equality with -30 and the counter starts at -13, so
                       the pass body is skipped and g_545 keeps -13. */
                    for (g_545 = (-13); (g_545 == (-30)); --g_545)
                    { /* block id: 370 */
                        int64_t *l_823[10] = {&g_800,&g_800,&g_800,&g_800,&g_800,&g_800,&g_800,&g_800,&g_800,&g_800};
                        const uint8_t **l_826[6] = {&g_563,&g_563,&g_563,&g_563,&g_563,&g_563};
                        int i;
                        if ((**g_129))
                            break;
                        (*g_130) |= (safe_rshift_func_uint8_t_u_u((***g_561), (((l_776 = (*l_128)) , (safe_mod_func_uint16_t_u_u(((4294967295UL || ((*l_72) ^= (l_826[3] == (((-9L) && (-7L)) , (void*)0)))) > ((((*g_551) = ((safe_rshift_func_int16_t_s_s((8UL <= l_778[7][0]), g_249)) , p_66)) , l_778[0][0]) || p_66)), g_147))) < p_66)));
                        return (*g_509);
                    }
                    for (l_776 = 0; (l_776 < 3); l_776++)
                    { /* block id: 380 */
                        uint8_t ***l_852 = &l_770;
                        uint8_t ****l_853 = &l_852;
                        const int32_t l_854 = 0xD68EA496L;
                        uint8_t *l_855[1];
                        int i;
                        for (i = 0; i < 1; i++)
                            l_855[i] = (void*)0;
                        /* l_831 is null, so after this g_832 no longer leads to g_134. Any
                           expression that loads *g_832 afterwards, like the one in func_14, needs
                           it to be set again first. */
                        g_832 = l_831;
                        (*l_128) &= ((safe_sub_func_int16_t_s_s(((p_66 >= (safe_div_func_int32_t_s_s((0x145CC67BL <= (safe_mod_func_int8_t_s_s((safe_rshift_func_int8_t_s_u(p_66, 1)), p_66))), (safe_sub_func_int64_t_s_s(p_66, (safe_add_func_int32_t_s_s((((safe_mod_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(((((((*l_853) = l_852) != &g_562) >= ((0xFAL ^ (((p_66 != g_76) == (*g_551)) != 0x946A25FDL)) != l_799)) <= g_325) | 0xB9989077851C2322LL), l_854)), p_66)) , (**g_561)) == l_855[0]), 0x717F1A47L))))))) != l_856[0]), g_124)) > l_854);
                        if (l_857)
                            continue;
                    }
                }
                else
                { /* block id: 386 */
                    (**g_129) = l_799;
                }
            }
            return (*g_677);
        }
        else
        { /* block id: 391 */
            int32_t *l_858 = &g_40;
            (*g_509) = &l_777;
            return l_858;
        }
    }
    (*l_870) = ((safe_add_func_int16_t_s_s(((*l_128) = ((void*)0 == g_861)), ((l_864[5][6] != p_66) , (((g_463 = p_66) != p_66) > (0x40FEL > (safe_unary_minus_func_int16_t_s((+(safe_add_func_uint64_t_u_u((safe_unary_minus_func_uint64_t_u(((&g_38 == &l_128) != (***g_561)))), g_100)))))))))) , &l_93[3][3][1]);
    /* Like the other exits, this one returns a pointer that the caller may store in l_1129 and
       write through. Here the target is g_100, while the early exit above gives g_40. */
    return &g_100;
}


/* ------------------------------------------ */
/* 
 * reads : g_43
 * writes:
 */
static uint8_t  func_77(int16_t  p_78, uint32_t * p_79, uint64_t * p_80)
{ /* block id: 21 */
    /* l_94 is null at first and is later given the address of l_95. It is not followed, so neither
       state matters for the result. */
    int32_t *l_94 = (void*)0;
    int32_t l_95 = 0x7FDB7285L;
    int32_t **l_97 = (void*)0;
    /* The XOR changes a local that is not returned. p_78 therefore has no influence on the caller,
       and the return value depends on g_43 alone. */
    l_95 ^= p_78;
    l_94 = &l_95;
    /* g_43 is cut to its low byte, so 0x6FBC6A68 gives 0x68. In func_65 the comma operator
       discards this value, which leaves just the cost of the call. */
    return g_43;
}


/* ------------------------------------------ */
/* 
 * reads : g_551 g_114 g_325 g_384 g_100 g_146 g_561 g_562 g_563 g_353 g_91 g_40
 * writes: g_327 g_114 g_146 g_384 g_716 g_100
 */
static uint8_t  func_110(int32_t * const * p_111, int32_t  p_112)
{ /* block id: 323 */
    /* The entries are nonzero, and the code below depends on that in one spot: !l_694[0][0] is 0,
       so the value p_112 || !l_694[0][0] depends on p_112 alone. */
    int32_t l_694[6][8] = {{0x0FA3ACABL,0x0FA3ACABL,0x4893502FL,0x0FA3ACABL,0x0FA3ACABL,0x4893502FL,0x599B2344L,0x599B2344L},{0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L},{0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL},{0x599B2344L,0x599B2344L,0x0FA3ACABL,0x599B2344L,0x599B2344L,0x0FA3ACABL,0x599B2344L,0x599B2344L},{0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L},{0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL,0x4893502FL,0x599B2344L,0x4893502FL}};
    uint16_t *l_696 = &g_195;
    uint16_t **l_695 = &l_696;
    /* This null pointer is compared with &g_195, which gives 1. The subtraction below takes off
       another 1 unless p_112 is 0 or 1. The shift count is 1 << 10 = 1024, and for such a count
       the wrapper returns its left operand, so g_114[3] drops by 1 for p_112 of 0 or 1 and keeps
       its value otherwise. */
    uint16_t *l_697 = (void*)0;
    int32_t *l_701 = (void*)0;
    /* l_702 names the global g_327, and the first long statement copies the null l_701 into it.
       After this function, code that follows g_327 or *g_326 has to set the pointer again before
       it dereferences it. */
    int32_t **l_702 = &g_327;
    /* g_146 is written twice through this pointer. The first statement stores a 16-bit product of
       g_325 and a table entry. The second XORs in l_729 >= l_730, which is 0 because l_729 is
       negative and l_730 is promoted to a non-negative int, so the product stays. */
    int16_t *l_703 = &g_146;
    int32_t *l_704 = &g_384;
    /* The first long statement ends in a comma followed by null != l_703, which is 1. So *l_704 &=
       1 keeps just the lowest bit of g_384: 0x4BE0C722 is even and gives 0. The assignment in the
       last statement then overwrites that bit. */
    int32_t *l_705 = &g_100;
    int32_t *l_706[9][5] = {{&g_40,&g_384,&g_40,&g_40,&g_384},{&g_100,&g_545,&g_40,&g_40,&g_40},{&g_384,(void*)0,&g_384,&g_40,(void*)0},{&g_384,&g_384,&g_40,&g_384,&g_384},{&g_384,&g_40,(void*)0,&g_384,(void*)0},{&g_100,&g_100,&g_40,&g_384,&g_545},{&g_40,&g_384,&g_384,&g_40,(void*)0},{&g_384,&g_384,&g_40,&g_40,&g_384},{(void*)0,&g_384,&g_40,(void*)0,(void*)0}};
    uint8_t l_707 = 0xFEL;
    /* l_715 is the address of l_702, so the store through it below makes l_702 null. l_702 must
       not be followed after that, whereas g_327 itself is unaffected by this second store. */
    int32_t ***l_715 = &l_702;
    int32_t l_729 = 0xA72544FBL;
    uint16_t l_730 = 0xC542L;
    int8_t *l_731[8];
    int16_t l_732 = (-3L);
    int i, j;
    for (i = 0; i < 8; i++)
        l_731[i] = &g_463;
    (*l_704) &= (((((safe_rshift_func_int16_t_s_u(((*l_703) = (safe_mul_func_int16_t_s_s(((((*g_551) = (safe_sub_func_uint32_t_u_u((*g_551), (safe_lshift_func_int8_t_s_s((safe_sub_func_int32_t_s_s((((safe_rshift_func_int8_t_s_s(l_694[4][6], 5)) > 2UL) , (((*l_695) = &g_195) != l_697)), ((p_112 || (!l_694[0][0])) != p_112))), (safe_lshift_func_int16_t_s_u(((l_701 = ((*l_702) = l_701)) != &l_694[2][7]), 10))))))) >= 0xE65AF662L) , g_325), l_694[4][6]))), p_112)) == l_694[4][6]) > l_694[1][7]) , (void*)0) != l_703);
    ++l_707;
    /* A comparison yields 0 or 1, which cannot exceed 1, so the > 1 test is 0 and g_384 ends as 0
       in any case. With g_100 nonzero the right side of && is evaluated, and it overwrites g_100
       with 1 when the inner difference is nonzero and with 0 otherwise. With g_100 at 0 it is
       skipped, including the stores to l_702 and g_716. */
    l_732 |= (safe_mul_func_int16_t_s_s((((safe_lshift_func_uint16_t_u_s(p_112, 1)) >= ((*l_704) = ((*l_705) && (((((*l_715) = ((safe_unary_minus_func_int32_t_s((-7L))) , (void*)0)) == (g_716 = &l_701)) >= (safe_mod_func_uint64_t_u_u((0xC8L > (((safe_mul_func_uint16_t_u_u((((*l_704) != (safe_div_func_uint8_t_u_u((safe_div_func_int8_t_s_s(((*l_705) = ((safe_sub_func_int32_t_s_s(p_112, (safe_lshift_func_int16_t_s_s(((*l_703) ^= (l_729 >= l_730)), (*l_705))))) && 0x4DF82A03L)), 0x90L)), (***g_561)))) , (*l_705)), g_91)) <= p_112) , g_40)), 0x3C095DD384E8F4DBLL))) > 1L)))) <= p_112), p_112));
    /* g_100 is 0 or 1 here. It is 0 if it was 0 on entry, and otherwise the truth value stored by
       the statement above, so the cut to one byte loses nothing. */
    return (*l_705);
}


/* ------------------------------------------ */
/* 
 * reads : g_100 g_129 g_124 g_130 g_40 g_147 g_114 g_88 g_63 g_134 g_12 g_191 g_146 g_251 g_91 g_76 g_43 g_326 g_353 g_290 g_384 g_195 g_325 g_427 g_432 g_249
 * writes: g_100 g_91 g_134 g_146 g_76 g_147 g_40 g_130 g_124 g_191 g_195 g_114 g_88 g_290 g_353 g_383 g_63 g_427 g_463
 */
static int32_t * const * func_115(uint64_t * p_116, int32_t  p_117, uint32_t  p_118, int8_t * p_119, int32_t * p_120)
{ /* block id: 38 */
    /* l_133 names g_91. The long condition below writes it twice, once with the XOR of *p_120 and
       p_117 and once with a sum. A comma separates the two stores, so their order is fixed and the
       second value stays. */
    uint16_t *l_133 = &g_91;
    uint64_t *l_135[2][7];
    int32_t l_136 = 6L;
    int16_t *l_145 = &g_146;
    int32_t *l_148 = &g_40;
    int32_t l_167 = 8L;
    /* The array has eight elements, the same number as g_114. Loops that index it run from 0 to 7,
       and one of them uses the global g_76 as its index. */
    int32_t l_258[8] = {0xD345C0E9L,0xD345C0E9L,0xD345C0E9L,0xD345C0E9L,0xD345C0E9L,0xD345C0E9L,0xD345C0E9L,0xD345C0E9L};
    uint16_t l_259 = 65535UL;
    /* l_312 starts at g_63, but a loop further down moves it to an entry of l_135, which is &g_76.
       Stores through *l_312 after that loop go to g_76, so the target depends on the path taken
       before. */
    int64_t *l_312 = &g_63;
    uint64_t *l_400[10][9][2] = {{{&g_76,&g_290},{(void*)0,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{(void*)0,&g_290},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76}},{{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290},{&g_290,(void*)0},{&g_76,&g_76},{&g_76,&g_76},{&g_76,(void*)0},{(void*)0,&g_76},{&g_76,&g_76}},{{&g_290,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_290,&g_76},{&g_76,&g_76},{(void*)0,(void*)0},{&g_76,&g_76},{&g_76,&g_76},{&g_76,(void*)0}},{{&g_290,&g_290},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290},{(void*)0,&g_76},{&g_76,&g_76}},{{&g_76,&g_76},{&g_76,&g_76},{(void*)0,&g_290},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290}},{{&g_290,(void*)0},{&g_76,&g_76},{&g_76,&g_290},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290},{&g_76,&g_76}},{{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290},{&g_290,(void*)0},{&g_76,&g_76},{(void*)0,&g_290},{&g_76,&g_76},{&g_290,&g_76}},{{(void*)0,(void*)0},{&g_76,&g_76},{&g_290,&g_76},{&g_76,&g_290},{&g_76,&g_76},{&g_76,&g_290},{(void*)0,&g_290},{&g_76,&g_76},{&g_76,&g_290}},{{&g_76,&g_76},{&g_290,&g_76},{&g_76,(void*)0},{(void*)0,&g_76},{&g_290,&g_76},{&g_76,&g_290},{(void*)0,&g_76},{&g_76,(void*)0},{&g_290,&g_290}},{{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_290},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76},{&g_76,&g_76}}};
    uint8_t **l_407 = &g_383[5];
    const uint8_t * const l_412 = (void*)0;
    const uint8_t * const *l_411 = &l_412;
    int32_t l_493 = 0xFE580D83L;
    uint32_t *l_550 = &g_251[4][6];
    uint16_t l_582 = 0xB925L;
    int32_t *l_681 = &l_258[2];
    int i, j, k;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 7; j++)
            l_135[i][j] = &g_76;
    }
    /* g_100 is set to 8, the test holds and the body returns at once. The decrement is not
       reached, so g_100 is 8 when the caller goes on. func_110 depends on this nonzero value,
       since it decides whether the right side of its && is evaluated. */
    for (g_100 = 8; (g_100 >= 0); g_100 -= 1)
    { /* block id: 41 */
        /* This hands back the address of g_130 through g_129, with the const on the middle level.
           The caller passes it to func_110, which does not read it. */
        return g_129;
    }
    /* g_147 holds one byte, so it cannot equal the 64-bit constant and the != is 1. The XORs then
       flip the lowest bit of the integer behind g_130 and apply that result to g_40. The
       assignments inside also reach g_134, g_91, g_146, g_76 and *p_116, and commas fix the order
       of the two groups. */
    if (((*l_148) ^= ((*g_130) ^= ((g_147 = ((*p_116) = (((g_134 = ((*l_133) = (((+(!0xAF6ACB5BL)) , (*p_120)) ^ p_117))) < ((p_118 , l_135[1][6]) != (l_136 , p_116))) , (g_76 = (safe_add_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((*l_133) = (safe_add_func_int64_t_s_s((safe_mul_func_int16_t_s_s(((*l_145) = g_124), 0xC8DEL)), 0x7E73AB6691729206LL))), 0x43CAL)), 4L)))))) != 0x2CD61D1B06CC583ALL))))
    { /* block id: 53 */
        int32_t **l_151 = &g_130;
        int32_t l_256[4][5][4] = {{{0x5C56BA33L,(-10L),0x5C56BA33L,(-2L)},{0x2A5BE70DL,0x9C3896C7L,(-10L),0x42F9386CL},{0x2437CD80L,0x5C56BA33L,(-2L),0x9C3896C7L},{0x9510EEABL,0x3C06E78EL,(-2L),9L},{0x2437CD80L,(-1L),(-10L),(-10L)}},{{0x2A5BE70DL,0x2A5BE70DL,0x5C56BA33L,0x9510EEABL},{0x5C56BA33L,0x9510EEABL,0x8282A4FEL,(-10L)},{(-10L),(-5L),0x2A5BE70DL,0x8282A4FEL},{0x3AF338B5L,(-5L),0x7C92A147L,(-10L)},{(-5L),0x9510EEABL,(-2L),0x9510EEABL}},{{1L,0x2A5BE70DL,0x9C3896C7L,(-10L)},{(-2L),(-1L),0x3C06E78EL,9L},{(-10L),0x3C06E78EL,(-5L),0x9C3896C7L},{(-10L),0x5C56BA33L,0x3C06E78EL,0x42F9386CL},{(-2L),0x9C3896C7L,0x9C3896C7L,(-2L)}},{{1L,(-10L),(-2L),(-2L)},{(-5L),0x42F9386CL,0x7C92A147L,0x2437CD80L},{0x3AF338B5L,9L,0x2A5BE70DL,0x2437CD80L},{(-10L),0x42F9386CL,0x8282A4FEL,(-2L)},{0x5C56BA33L,(-10L),0x5C56BA33L,(-2L)}}};
        int i, j, k;
        (*l_148) = (safe_lshift_func_uint8_t_u_s((&l_148 != l_151), 4));
        /* l_136 is read by the condition above and reused here as a counter for two passes, 1 and
           0. It ends at -1, so it no longer holds its start value after this loop. */
        for (l_136 = 1; (l_136 >= 0); l_136 -= 1)
        { /* block id: 57 */
            int64_t l_166 = 0x3A2376BBF86D33B1LL;
            int32_t *l_180 = &l_167;
            int32_t l_185 = 0L;
            const int64_t l_203 = 0xA69D1A7C047C511BLL;
            int32_t l_254 = (-10L);
            int32_t l_257[2];
            int i;
            for (i = 0; i < 2; i++)
                l_257[i] = 0L;
            (*p_120) = (((safe_div_func_int64_t_s_s(((safe_div_func_int16_t_s_s((-1L), p_118)) || ((((safe_rshift_func_uint8_t_u_u((g_147 , ((~(safe_sub_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u(((safe_sub_func_int8_t_s_s((((!1UL) | 4UL) == (g_114[3] , 0xDA3525E9L)), ((&p_118 == (void*)0) ^ (*p_120)))) >= p_117), 4L)) | (*p_120)), (*p_119)))) & (*l_148))), g_63)) & (-4L)) > l_166) || (*l_148))), (*l_148))) ^ (*p_120)) && g_40);
            (*l_151) = (p_118 , (*l_151));
            for (g_124 = 0; (g_124 <= 1); g_124 += 1)
            { /* block id: 62 */
                int32_t **l_172 = (void*)0;
                int32_t *l_174[7] = {&g_43,&g_43,&g_43,&g_43,&g_43,&g_43,&g_43};
                int32_t **l_173 = &l_174[1];
                int32_t l_184[6];
                int i;
                for (i = 0; i < 6; i++)
                    l_184[i] = 0x42926123L;
                l_167 = ((**l_151) = 0xED94F1BEL);
                if ((*p_120))
                    break;
                l_185 ^= ((*l_148) && ((safe_mod_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s(p_117, (((*l_173) = &l_167) != &l_167))), ((((**l_151) = (((safe_lshift_func_int8_t_s_u(((safe_rshift_func_uint8_t_u_u(((~(&p_117 != l_180)) <= (((((~0xCFBBL) | (safe_rshift_func_uint16_t_u_s(((g_134 || g_12) | 0xE7F2L), g_114[4]))) && g_114[6]) & l_184[0]) < 0xC43A831FL)), 6)) ^ 0xC6D75AD064898B4BLL), 3)) > (-6L)) > g_100)) || 0xB7845B2EL) & 0x4AE42E39E4417017LL))) > 0UL));
                /* l_167 is the counter, and l_180 and *l_173 both hold its address. A store
                   through either pointer would change the number of passes, so the body works on
                   other variables. */
                for (l_167 = 0; (l_167 <= 1); l_167 += 1)
                { /* block id: 71 */
                    int32_t l_189[4][10] = {{(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L},{(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L},{(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L},{(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L,(-8L),0xB0AA6693L}};
                    uint16_t *l_190 = &g_191;
                    uint16_t *l_194 = &g_195;
                    int32_t * const l_248 = &g_40;
                    int32_t *l_252 = &g_100;
                    int32_t *l_253 = (void*)0;
                    int32_t *l_255[1][5] = {{&l_184[0],&l_184[0],&l_184[0],&l_184[0],&l_184[0]}};
                    int i, j;
                    /* One expression updates several globals. g_195 receives the old g_191, which
                       is then raised by one, g_91 gets p_118, and g_146 is ORed with the test
                       p_117 == 1. g_114[6] takes the combined value, which is compared with the
                       left side. */
                    if (((*p_120) ^ ((((*l_133) = p_118) | (0x46L & ((safe_rshift_func_uint8_t_u_u((0xA7L < (safe_unary_minus_func_int16_t_s((((*l_148) ^= (l_189[1][0] > (**l_151))) > g_12)))), 2)) > l_185))) == (g_114[6] = (((*l_194) = ((*l_190)++)) | (safe_unary_minus_func_int16_t_s(((*l_145) |= (p_117 == 1L)))))))))
                    { /* block id: 78 */
                        if (l_184[0])
                            break;
                        (**g_129) = (&g_88 != (void*)0);
                        (*g_130) = (&p_120 != (void*)0);
                        if (l_185)
                            break;
                    }
                    else
                    { /* block id: 83 */
                        (*p_120) ^= (((*l_194) = (safe_lshift_func_int16_t_s_u(g_124, (*l_148)))) > g_100);
                    }
                }
            }
        }
        /* The test 0 < -11 fails at the start, so the statement leaves g_88 at 0. Since p_119 may
           point at g_88, later reads of *p_119 can see this 0. */
        for (g_88 = 0; (g_88 < (-11)); g_88 = safe_sub_func_int64_t_s_s(g_88, 2))
        { /* block id: 110 */
            int32_t *l_265 = &l_256[3][1][1];
            (*l_151) = l_265;
        }
    }
    else
    { /* block id: 113 */
        uint32_t l_267 = 0x684484BAL;
        for (g_100 = 8; (g_100 >= 0); g_100 -= 1)
        { /* block id: 116 */
            int32_t *l_266 = &l_258[2];
            l_267--;
            return &g_130;
        }
        /* The counter goes 6, 15, 24, so there are two passes with a step of 9. l_167 is 24
           afterwards. */
        for (l_167 = 6; (l_167 < 17); l_167 = safe_add_func_int16_t_s_s(l_167, 9))
        { /* block id: 122 */
            uint32_t l_280[7][10] = {{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL}};
            int i, j;
            /* l_267 is unsigned, so -14 becomes 4294967282, which is above 58. The break at the
               end of the body is taken in the first pass because the table entry it tests is
               nonzero, so each outer pass runs this body once and leaves l_267 at that large
               value. */
            for (l_267 = (-14); (l_267 > 58); ++l_267)
            { /* block id: 125 */
                int64_t l_289 = 0xEE67ACDC2055BE12LL;
                /* This loop has declarations but no statements, so its effect is to leave g_146 at
                   8. The expression after it reads ~g_146 and therefore works with that 8. */
                for (g_146 = 1; (g_146 <= 7); g_146 += 1)
                { /* block id: 128 */
                    int32_t **l_291[5] = {&l_148,&l_148,&l_148,&l_148,&l_148};
                    int i;
                }
                (*p_120) |= ((l_267 >= g_134) && (safe_rshift_func_int8_t_s_s(((safe_mod_func_int8_t_s_s(((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((+(~g_146)), (g_251[0][5] <= ((safe_lshift_func_int8_t_s_u((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(p_118, 6)), 0x7AL)), l_267)) > (safe_lshift_func_int8_t_s_s(((*p_119) && ((safe_lshift_func_uint8_t_u_u((((*l_148) <= 0x7442A286E1A8FB66LL) & (*l_148)), 1)) || l_289)), g_91)))))), 7)) >= l_280[3][6]), l_289)) || l_289), 7)));
                if (l_280[3][3])
                    break;
            }
        }
        /* The counter is g_76 itself, which is also what the l_135 entries point at. The limit of
           7 keeps l_258[g_76] inside its eight elements, and after the loop g_76 is 8. */
        for (g_76 = 0; (g_76 <= 7); g_76 += 1)
        { /* block id: 142 */
            int i;
            /* l_135[0][5] holds &g_76, so the comparison with &g_63 is 0 and the AND clears the
               element. The assignment inside is what moves l_312 from g_63 to g_76. */
            l_258[g_76] &= ((l_312 = l_135[0][5]) == &g_63);
        }
    }
lbl_680:
    /* p_118 is reused as an index for g_114 and has to stay within 0 to 7. The label before it is
       the target of a goto at the end of the body, and jumping there starts the count again from
       0. */
    for (p_118 = 0; (p_118 <= 7); p_118 += 1)
    { /* block id: 149 */
        const int32_t *l_324[2][5][3] = {{{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325}},{{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325},{&g_325,(void*)0,&g_325}}};
        const int32_t **l_323 = &l_324[1][0][2];
        uint64_t *l_338 = (void*)0;
        int32_t l_354 = 0xA8B1B8A3L;
        int32_t * const *l_355 = (void*)0;
        uint8_t *** const l_468 = &l_407;
        int16_t l_490 = 0x99C2L;
        uint16_t *l_492 = &g_191;
        uint64_t l_607 = 3UL;
        uint8_t l_619 = 9UL;
        int32_t l_641 = 0L;
        int32_t l_662 = (-4L);
        int32_t l_664 = 0x33E0E552L;
        int8_t l_665 = 0xADL;
        int32_t *l_678 = &l_641;
        int32_t **l_679 = &g_130;
        int i, j, k;
        /* g_290 counts here and is also the index in g_114[g_290] further inside, so the limit of
           7 protects that access. Expressions in the body that read g_290 see the current pass
           number. */
        for (g_290 = 0; (g_290 <= 7); g_290 += 1)
        { /* block id: 152 */
            int32_t **l_313 = (void*)0;
            /* l_314 is the address of l_148, so *l_314 = ... changes where l_148 points. The body
               sets it to null more than once, and l_148 may be followed again after it has
               received a real address such as p_120. */
            int32_t **l_314 = &l_148;
            uint16_t *l_366[2][10] = {{(void*)0,&l_259,&g_195,&l_259,(void*)0,&l_259,&l_259,(void*)0,&l_259,&g_195},{&g_195,&g_195,&g_195,(void*)0,&g_191,(void*)0,&g_195,&g_195,&g_195,&g_195}};
            uint64_t *l_451 = &g_76;
            uint8_t ***l_489 = (void*)0;
            int32_t l_495[8][8];
            int i, j;
            for (i = 0; i < 8; i++)
            {
                for (j = 0; j < 8; j++)
                    l_495[i][j] = 0x7171BC52L;
            }
            (*l_314) = (void*)0;
            for (g_147 = 1; (g_147 <= 7); g_147 += 1)
            { /* block id: 156 */
                const int32_t *l_322 = &g_43;
                const int32_t **l_321 = &l_322;
                uint16_t *l_332[9] = {&l_259,&g_195,&l_259,&g_195,&l_259,&g_195,&l_259,&g_195,&l_259};
                uint32_t l_333[4][10] = {{0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L,0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L,0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L,0x3EFC6D46L},{0x7196CBE4L,0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L,0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L,0x3EFC6D46L,0x7196CBE4L,0x7196CBE4L},{0x3EFC6D46L,0x3EFC6D46L,18446744073709551615UL,0x3EFC6D46L,0x3EFC6D46L,18446744073709551615UL,0x3EFC6D46L,0x3EFC6D46L,18446744073709551615UL,0x3EFC6D46L},{0x3EFC6D46L,18446744073709551615UL,18446744073709551615UL,0x7196CBE4L,18446744073709551615UL,18446744073709551615UL,0x7196CBE4L,18446744073709551615UL,18446744073709551615UL,0x7196CBE4L}};
                uint32_t *l_390 = &g_114[6];
                const int16_t l_397 = 9L;
                uint8_t ***l_408 = &l_407;
                uint8_t **l_410[3];
                /* l_409 starts at the null entry l_410[0]. A later assignment copies l_407 into
                   both *l_408 and *l_409, after which the entry leads to g_383[5] like l_407 does. */
                uint8_t ***l_409 = &l_410[0];
                int32_t *l_413 = &l_167;
                int32_t l_424 = (-1L);
                int64_t *l_444 = &g_63;
                int8_t *l_462 = &g_463;
                int64_t *l_488 = &g_427;
                int32_t * const *l_497 = &l_148;
                int i, j;
                for (i = 0; i < 3; i++)
                    l_410[i] = (void*)0;
                /* The innermost comparison gives 0 or 1, which is below 0xB8, so g_91 becomes 1
                   and g_191 gets its lowest bit set. The chain on the right ends in a test of 0 or
                   1 against the largest 64-bit value and gives 0, so the sum is the low half of
                   g_43. */
                if ((safe_lshift_func_uint16_t_u_u(((safe_lshift_func_int8_t_s_s(g_114[p_118], g_100)) , (safe_add_func_int16_t_s_s(g_43, ((((((l_323 = l_321) == g_326) != (safe_mul_func_uint32_t_u_u(g_114[p_118], ((safe_mul_func_uint16_t_u_u((g_191 |= ((*l_133) = ((((g_43 , 0x21L) & p_117) <= 0L) < 0xB8L))), 0UL)) == l_333[3][0])))) == 0x1E0E5EE3L) != g_251[0][5]) >= 18446744073709551615UL)))), 14)))
                { /* block id: 160 */
                    if ((*p_120))
                        break;
                }
                else
                { /* block id: 162 */
                    int32_t l_351 = (-4L);
                    uint8_t *l_352 = &g_353;
                    int32_t l_386 = 0xE14933FCL;
                    uint32_t l_387 = 1UL;
                    if ((safe_div_func_int32_t_s_s(((safe_div_func_uint32_t_u_u(((void*)0 == l_338), ((l_259 < ((safe_sub_func_int32_t_s_s((((*p_119) != (safe_add_func_int64_t_s_s(0x8B888BF66D74F382LL, (((*p_116) && (((safe_add_func_uint8_t_u_u(((*l_352) ^= ((safe_sub_func_int64_t_s_s(((safe_div_func_int8_t_s_s((safe_add_func_uint8_t_u_u(((((((0xD2B16940L != 0x3FDCEB12L) ^ 0x4B6D74209ECD1DA0LL) , p_120) != &g_114[p_118]) ^ 0x941A96371041986CLL) == l_351), l_333[3][9])), 0x8CL)) > g_100), (-2L))) > (*p_120))), p_117)) ^ g_134) , g_114[p_118])) || l_354)))) < (*p_116)), l_333[3][0])) != l_354)) ^ 1L))) , (*p_120)), 0xD4C4F6F4L)))
                    { /* block id: 164 */
                        (*l_314) = (void*)0;
                        return l_355;
                    }
                    else
                    { /* block id: 167 */
                        uint8_t **l_382[5][8] = {{&l_352,(void*)0,&l_352,&l_352,(void*)0,&l_352,&l_352,(void*)0},{(void*)0,&l_352,&l_352,(void*)0,&l_352,&l_352,(void*)0,&l_352},{(void*)0,(void*)0,&l_352,(void*)0,(void*)0,&l_352,(void*)0,(void*)0},{&l_352,(void*)0,&l_352,&l_352,(void*)0,&l_352,&l_352,(void*)0},{(void*)0,&l_352,&l_352,(void*)0,&l_352,&l_352,(void*)0,&l_352}};
                        int32_t l_385[9] = {3L,3L,3L,3L,3L,3L,3L,3L,3L};
                        int i, j;
                        (*p_120) = (safe_sub_func_int8_t_s_s((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s((safe_mul_func_int16_t_s_s((((*p_120) || ((++(*l_133)) == g_114[6])) | (g_43 >= (*p_116))), g_100)), 6)), ((void*)0 == l_366[0][1]))), g_251[0][5]));
                        (*p_120) = (l_387 = (l_386 = ((!(safe_mul_func_uint16_t_u_u(((safe_mul_func_uint8_t_u_u((0xCBL || (safe_add_func_uint32_t_u_u(((((safe_rshift_func_int8_t_s_s(((void*)0 != l_332[7]), (&g_147 != (void*)0))) , 3UL) , (safe_sub_func_uint32_t_u_u((g_114[g_290] = (&g_63 == ((safe_lshift_func_uint8_t_u_s((((safe_sub_func_uint64_t_u_u((&g_147 != (g_383[5] = p_119)), p_117)) != g_251[0][5]) & g_290), g_384)) , &g_63))), 1UL))) == 0L), p_117))), g_195)) > g_290), 0x75E4L))) ^ l_385[8])));
                    }
                }
                (*l_314) = ((((*p_119) , (safe_rshift_func_int8_t_s_u((((1L > ((*l_390) = (g_251[1][4] , (((p_118 > ((void*)0 == &g_114[6])) , ((*p_119) = g_114[p_118])) != 0x49L)))) <= ((safe_rshift_func_uint8_t_u_s(p_117, g_251[0][5])) >= (*p_120))) >= 4L), 1))) || g_134) , (void*)0);
                if (((l_332[0] != l_366[0][1]) < (((safe_lshift_func_int16_t_s_u((p_118 | 0x3847FF09L), 9)) < (safe_div_func_int8_t_s_s(0L, (l_397 , g_251[0][5])))) >= (safe_div_func_int32_t_s_s((((l_400[4][0][0] == ((safe_div_func_uint8_t_u_u((((*l_413) &= ((safe_lshift_func_uint16_t_u_u(((((((*l_409) = ((*l_408) = ((safe_lshift_func_uint8_t_u_u(((*p_116) | 1UL), 4)) , l_407))) == l_411) > 6L) >= g_191) & g_76), p_117)) || 253UL)) , l_333[3][0]), g_325)) , p_116)) ^ p_117) | (*p_116)), (*p_120))))))
                { /* block id: 183 */
                    int32_t l_425 = (-5L);
                    int64_t *l_426 = &g_427;
                    (*p_120) = (((g_195 = (--g_91)) , ((+(((safe_lshift_func_uint16_t_u_s((g_290 , ((safe_sub_func_int64_t_s_s(((*l_426) ^= ((safe_div_func_int16_t_s_s(0xAAF9L, ((~((*p_119) == (l_333[2][8] | ((*l_133) ^= (((*p_120) < ((l_424 |= ((p_117 , ((*l_323) == (void*)0)) > ((*l_312) = 0xD97BF0322432923FLL))) | p_117)) <= (*p_119)))))) & 0xE0L))) , l_425)), 0xBEBAFA89BE3DDDF1LL)) | 1UL)), l_333[3][0])) , p_118) != g_40)) == 0UL)) , (*p_120));
                }
                else
                { /* block id: 191 */
                    (*l_314) = p_120;
                    (**l_314) = ((*p_120) & (((((((*l_390) ^= (0UL ^ (safe_add_func_int64_t_s_s(p_118, (g_353 < (g_124 , ((*l_145) = ((*l_148) >= p_117)))))))) || ((safe_mul_func_int16_t_s_s((-1L), g_325)) >= g_76)) | 0L) & g_432) > 0x6039L) || 255UL));
                }
                /* Besides storing through p_119 and to g_463, g_114[6] and *p_120, this condition
                   reassigns p_116 to &g_76. Any use of *p_116 after this point refers to g_76,
                   whatever the caller passed in. */
                if ((!(safe_div_func_int64_t_s_s((safe_lshift_func_uint8_t_u_s((((*l_462) = (safe_mod_func_int8_t_s_s(((*p_119) = ((safe_rshift_func_uint16_t_u_s((p_117 > (safe_div_func_uint16_t_u_u(p_118, g_88))), (((void*)0 == l_444) , ((((*l_390) = (safe_lshift_func_uint16_t_u_s(((-1L) == ((safe_rshift_func_int16_t_s_s((safe_lshift_func_int16_t_s_u(((l_451 != (p_116 = l_135[1][6])) < ((((safe_lshift_func_int8_t_s_s((safe_rshift_func_int8_t_s_s((safe_rshift_func_int8_t_s_s(((l_424 |= (((*p_120) = (((safe_div_func_uint16_t_u_u(((((safe_sub_func_int16_t_s_s(g_134, p_117)) , p_117) && p_118) < g_249), g_325)) || g_114[p_118]) > p_117)) ^ (-9L))) , 6L), 0)), 2)), 4)) && g_251[0][5]) == p_117) == g_63)), 13)), l_333[3][0])) == p_118)), 1))) ^ l_333[1][1]) >= p_117)))) < p_118)), g_63))) != p_118), p_117)), g_195))))
                { /* block id: 203 */
                    if ((*p_120))
                        break;
                    /* The test asks for g_427 == 23 and the start value is 0, so the passes are
                       skipped and g_427 stays 0. */
                    for (g_427 = 0; (g_427 == 23); g_427 = safe_add_func_int64_t_s_s(g_427, 8))
                    { /* block id: 207 */
                        int8_t l_491 = 1L;
                        int32_t l_494[8][5][5] = {{{0L,0xB0738AC5L,2L,2L,0xB0738AC5L},{0x8503016CL,0x5EF18C21L,6L,0x474E0BC6L,7L},{0x5C28A2C5L,0x8C0A9DDCL,0x5EF18C21L,0xBDA8A622L,(-1L)},{(-5L),5L,(-1L),0L,0xEC926091L},{0x5C28A2C5L,(-1L),0x6B57A694L,0x9D56B03EL,6L}},{{0x8503016CL,0x6B57A694L,0xF7654F77L,0x6DCB5F97L,1L},{0L,0x150264A9L,0xD15C451FL,0xA344D733L,0xDCF14F4EL},{(-1L),0xB0738AC5L,(-1L),6L,0x9D56B03EL},{0x8C0A9DDCL,(-1L),(-1L),0x474E0BC6L,(-1L)},{0x5345F09BL,0x8503016CL,0xD15C451FL,(-6L),5L}},{{(-5L),0xFFE8702FL,0xF7654F77L,0xFFE8702FL,(-5L)},{0x150264A9L,0x274D5020L,0x6B57A694L,1L,(-1L)},{0xDCF14F4EL,6L,(-1L),0xB0738AC5L,1L},{0xA344D733L,0x5C28A2C5L,0x5EF18C21L,0x274D5020L,(-1L)},{0x274D5020L,0xB0738AC5L,6L,0x32603213L,(-5L)}},{{(-1L),0x5345F09BL,2L,0x474E0BC6L,5L},{(-1L),0xDCF14F4EL,0x5C28A2C5L,(-1L),(-1L)},{(-5L),3L,7L,(-1L),0x9D56B03EL},{0xD15C451FL,3L,0x6B57A694L,(-8L),0xDCF14F4EL},{6L,0xDCF14F4EL,(-1L),(-5L),1L}},{{5L,0x5345F09BL,0x5345F09BL,5L,6L},{3L,0xB0738AC5L,(-6L),0xF78665C7L,0xEC926091L},{(-2L),0x5C28A2C5L,0xF78665C7L,0x474E0BC6L,(-1L)},{0x5EF18C21L,6L,(-1L),0xF78665C7L,7L},{(-5L),0x274D5020L,5L,5L,0xB0738AC5L}},{{(-1L),0xFFE8702FL,0x6B57A694L,(-5L),(-2L)},{0x6B57A694L,0x8503016CL,(-1L),(-1L),(-1L)},{0x5EF18C21L,0xB0738AC5L,0x6DCB5F97L,0x5345F09BL,1L},{0x5EF18C21L,(-6L),1L,(-1L),(-1L)},{0xE1DD453DL,0x6DCB5F97L,7L,6L,6L}},{{1L,0xE1DD453DL,1L,1L,(-1L)},{6L,0x5345F09BL,6L,(-1L),2L},{0xEC926091L,0x150264A9L,0xE1DD453DL,(-6L),(-1L)},{6L,1L,6L,2L,(-1L)},{0x5C28A2C5L,0xEC926091L,1L,0x5EF18C21L,0xE1DD453DL}},{{0x150264A9L,(-6L),7L,0xF7654F77L,0x32603213L},{(-4L),(-5L),1L,6L,0x8503016CL},{(-5L),6L,0x6DCB5F97L,0x474E0BC6L,0x8503016CL},{6L,0xD15C451FL,(-1L),(-1L),0x32603213L},{0xB0738AC5L,(-1L),0xE1DD453DL,0x32603213L,0xE1DD453DL}}};
                        int32_t *l_496 = &l_495[6][3];
                        int i, j, k;
                        l_495[6][3] ^= (((((l_494[0][2][1] = ((safe_lshift_func_uint16_t_u_u(65530UL, ((((void*)0 == l_468) > (safe_unary_minus_func_int16_t_s(((((l_491 ^= ((*l_133) = (safe_mod_func_uint64_t_u_u(((safe_sub_func_int32_t_s_s(((((*p_120) = ((l_354 || (((*l_390)--) != (safe_add_func_uint8_t_u_u((((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s((safe_rshift_func_uint16_t_u_s(g_249, (safe_mul_func_int8_t_s_s((-8L), (safe_sub_func_int8_t_s_s(((*p_119) = (*p_119)), (g_147 && ((*l_312) = ((l_488 != (void*)0) | g_91))))))))), g_124)), 10)) , l_489) == l_489), g_191)))) | 0xC0L)) ^ p_117) < l_490), 0x71A5FC12L)) >= 0xC479670FL), g_290)))) , &g_195) == l_492) || l_493)))) >= g_195))) | 0xDFEFB0E1L)) < g_147) , 0L) || 0xEBDB8DE8L) && 7L);
                        l_424 ^= (*p_120);
                        (*l_496) |= (*p_120);
                    }
                }
                else
                { /* block id: 219 */
                    return &g_130;
                }
            }
            (*p_120) = 0x1FB84D03L;
        }
        /* g_124 is a global counter here. The loop on g_63 inside it returns in its first pass, so
           entering this loop ends the function with g_124 at 0 and g_63 at 6. */
        for (g_124 = 0; (g_124 <= 7); g_124 += 1)
        { /* block id: 227 */
            uint64_t l_498[8] = {7UL,0UL,7UL,0UL,7UL,0UL,7UL,0UL};
            uint64_t *l_537 = &g_290;
            uint8_t *l_542 = &g_147;
            const int8_t l_543[4][3][9] = {{{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L},{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)},{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L}},{{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)},{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L},{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)}},{{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L},{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)},{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L}},{{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)},{1L,1L,(-1L),1L,0x1BL,0x1BL,1L,(-1L),1L},{0x8EL,(-4L),8L,0x8EL,(-1L),(-1L),0x8EL,8L,(-4L)}}};
            uint16_t l_544[8] = {0xD192L,0xD192L,0xD192L,0xD192L,0xD192L,0xD192L,0xD192L,0xD192L};
            int32_t l_577[9][1] = {{0L},{1L},{0L},{1L},{0L},{1L},{0L},{1L},{0L}};
            uint32_t l_616 = 1UL;
            int32_t l_671 = (-8L);
            int i, j, k;
            for (g_63 = 6; (g_63 >= 0); g_63 -= 1)
            { /* block id: 230 */
                /* l_355 is a null pointer here, unlike the address returned at the other exits, so
                   a caller that follows the result would have to test it first. */
                return l_355;
            }
        }
        /* A nonzero g_43 jumps back to the label before the loop and restarts it with p_118 at 0,
           while changes already made to globals are kept. The statement after this one is reached
           only when g_43 is 0. */
        if (g_43)
            goto lbl_680;
        (*l_679) = l_678;
    }
    /* Both locals take the value of p_120, so l_148 is valid again if the loop above left it null. */
    l_681 = (l_148 = p_120);
    return &g_130;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j, k;
    int print_hash_value = 0;
    /* argc is tested first, so argv[1] is read only when it exists. The single argument "1" turns
       on the extra output. Anything else leaves it off, and the hashed values do not depend on it. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call, because the CRC steps look
       their values up in it. */
    crc32_gentab();
    /* The returned number is ignored. The computation is judged by what it leaves in the globals,
       which is why the calls below read them one by one. */
    func_1();
    /* Each transparent_crc call updates one running CRC, so the order of these calls is part of
       the result. Adding, removing or swapping a line changes the sum even if no variable changes.
       The list consists of integers and leaves out the pointers, whose values could differ from
       run to run. */
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    /* This is 0 on the path func_1 takes: func_14 left 5 here, and the start expression of
       func_1's last loop reset it. */
    transparent_crc(g_61, "g_61", print_hash_value);
    /* The value is 6, left by the six-pass loop in func_6 that uses g_63 as its counter. It
       replaced the 0 that func_14 had stored before. */
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    /* func_6's countdown stops at -23, so that is the value hashed here and not the start value of
       the declaration. */
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    /* func_6 stored 1 here in its loop on g_63. func_2 ran later but had already moved g_130
       elsewhere before its remaining work, so the 1 survives. */
    transparent_crc(g_100, "g_100", print_hash_value);
    /* Seven elements still hold their start value. Element 3 is 0, because func_6 ANDed it with
       p_8 = 0 through g_551. The limit of 8 repeats the array size. */
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_114[i], "g_114[i]", print_hash_value);
        /* The index line is printed after the element's hash step and does not feed the CRC, so
           the sum is the same with and without output. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_124, "g_124", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    transparent_crc(g_146, "g_146", print_hash_value);
    /* func_14's inner loop counts with g_147 up to 4 and leaves 5. */
    transparent_crc(g_147, "g_147", print_hash_value);
    /* The 16-bit counter loop in func_6 ends by wrapping, which leaves 0 here. */
    transparent_crc(g_191, "g_191", print_hash_value);
    transparent_crc(g_195, "g_195", print_hash_value);
    transparent_crc(g_249, "g_249", print_hash_value);
    /* The loops walk the table row by row. Swapping them would hash the same numbers in another
       order and so give a different sum. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 8; j++)
        {
            transparent_crc(g_251[i][j], "g_251[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_290, "g_290", print_hash_value);
    transparent_crc(g_325, "g_325", print_hash_value);
    transparent_crc(g_353, "g_353", print_hash_value);
    /* func_1 assigns the result of 1 <= 0 through l_2121, so this is 0. */
    transparent_crc(g_384, "g_384", print_hash_value);
    transparent_crc(g_427, "g_427", print_hash_value);
    transparent_crc(g_432, "g_432", print_hash_value);
    transparent_crc(g_463, "g_463", print_hash_value);
    transparent_crc(g_545, "g_545", print_hash_value);
    transparent_crc(g_570, "g_570", print_hash_value);
    transparent_crc(g_642, "g_642", print_hash_value);
    transparent_crc(g_758, "g_758", print_hash_value);
    /* func_2's loop steps from 0 to 4 and stops, replacing the 4294967295 that func_6 had stored. */
    transparent_crc(g_800, "g_800", print_hash_value);
    transparent_crc(g_962, "g_962", print_hash_value);
    transparent_crc(g_1054, "g_1054", print_hash_value);
    /* The table still has its start values here: the one store on the path taken, in func_14, ORs
       0 into [3][2]. */
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 10; j++)
        {
            transparent_crc(g_1079[i][j], "g_1079[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* func_14 stores 0xF75F here while it evaluates a divisor, so the value is 63327. */
    transparent_crc(g_1091, "g_1091", print_hash_value);
    transparent_crc(g_1198, "g_1198", print_hash_value);
    transparent_crc(g_1344, "g_1344", print_hash_value);
    transparent_crc(g_1870, "g_1870", print_hash_value);
    transparent_crc(g_2123, "g_2123", print_hash_value);
    transparent_crc(g_2367, "g_2367", print_hash_value);
    transparent_crc(g_2527, "g_2527", print_hash_value);
    transparent_crc(g_2544, "g_2544", print_hash_value);
    transparent_crc(g_2590, "g_2590", print_hash_value);
    transparent_crc(g_2657, "g_2657", print_hash_value);
    transparent_crc(g_2750, "g_2750", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_2789[i], "g_2789[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_2891, "g_2891", print_hash_value);
    /* The three nested limits repeat the declared sizes 5, 1 and 3. The middle loop runs once, and
       the order again follows the memory layout. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_2994[i][j][k], "g_2994[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_3040, "g_3040", print_hash_value);
    transparent_crc(g_3067, "g_3067", print_hash_value);
    /* CRC-32 ends with an inversion of all bits, which the XOR with 0xFFFFFFFF performs. It has to
       come after the last transparent_crc call, since crc32_context is the running value before
       that step. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
