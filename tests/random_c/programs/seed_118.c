/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 118 -o g118.c
 * Seed:      118
 */

#include "random_c.h"


/* Keeps the program's working state in static globals that many pointers alias, lets func_1 change
   part of that state, and then folds the integer globals into one checksum. The func_ routines
   take small scalar arguments, but much of their effect is stores made through global pointers, so
   retargeting one pointer alters what several of them read or write. main prepares the checksum
   table, runs func_1 once and hashes afterwards in a fixed order. A changed initial value, store
   or hash order can therefore change the final number. */
static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* The const member makes a whole struct S0 non-assignable in C. That is why the functions
      exchange struct S0 pointers and store to single members such as f1, and do not copy one
      struct over another. f0 keeps the value from its initialiser. */
   const int64_t  f0;
   /* This is the one member that is neither const nor volatile. Initialisers above 0x7FFF turn
      negative in the usual two's complement conversion: 0xC644 is 50756, stored as 50756 - 65536 =
      -14780. */
   int16_t  f1;
   /* Both qualifiers apply: the program may not assign f2, yet each read must be a real memory
      access and may not be replaced by the initialiser. */
   const volatile int32_t  f2;
   /* An unnamed zero-width bit-field holds no value and takes no initialiser. The five values in
      each struct S0 initialiser therefore go to f0, f1, f2, f3 and f4 in that order. Its presence
      can still affect layout under some ABIs, so struct size should not be assumed from the named
      members alone. */
   volatile unsigned : 0;
   /* Unsigned and 16 bits wide, so 65535UL is the largest value that survives unchanged. func_36
      uses the f3 of g_375 as a loop index on one path, which makes every step of that loop a
      volatile access. */
   volatile uint16_t  f3;
   volatile int64_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static volatile int32_t g_3 = 1L;/* VOLATILE GLOBAL g_3 */
static volatile int32_t g_4 = 0x3EC3D4E7L;/* VOLATILE GLOBAL g_4 */
static volatile int32_t g_5 = 0x26D8D383L;/* VOLATILE GLOBAL g_5 */
static int32_t g_6 = 1L;
/* The constant exceeds INT32_MAX, so the stored value is negative: 0xFF937B1B - 2^32 = -7111909.
   Signed comparisons and shifts on g_78 have to be read with that in mind. */
static int32_t g_78 = 0xFF937B1BL;
/* Elements are signed bytes, so constants above 0x7F become negative; 0xE7 is stored as 231 - 256
   = -25. The valid indices are 0..8, 0..8 and 0..2, the same bounds the hashing loops in main use. */
static int8_t g_80[9][9][3] = {{{0x4EL,(-8L),(-1L)},{(-10L),0L,0L},{0L,0xE7L,1L},{0xF3L,0xE7L,0x69L},{(-3L),0L,1L},{0xDAL,(-8L),1L},{0xE7L,1L,0xDAL},{0x9FL,(-6L),0L},{0x1FL,1L,0xB7L}},{{1L,0x3FL,5L},{(-2L),(-8L),(-2L)},{1L,0xF5L,0x83L},{(-1L),0x0FL,(-3L)},{0x6AL,1L,(-8L)},{0x69L,0x4EL,0L},{0x6AL,0xCFL,(-1L)},{0L,0x5FL,(-8L)},{0L,2L,(-9L)}},{{1L,0L,0L},{0L,0L,0xB7L},{0L,1L,0x6AL},{0L,0L,0xCFL},{0L,(-2L),0xF3L},{0x83L,0xB6L,0L},{(-6L),9L,2L},{1L,0x81L,2L},{9L,0xF3L,0L}},{{1L,(-10L),0xF3L},{0x1FL,0x86L,0xCFL},{(-1L),(-8L),0x6AL},{(-3L),1L,0xB7L},{0x4EL,5L,0L},{0x9BL,(-9L),(-9L)},{0x69L,0x9BL,(-8L)},{0x3FL,1L,(-1L)},{0xBEL,(-3L),(-1L)}},{{0xB6L,0x84L,5L},{5L,(-3L),(-8L)},{0xDAL,1L,(-3L)},{0x72L,0x9BL,1L},{2L,(-9L),0x0FL},{(-3L),5L,1L},{0x84L,1L,0x5FL},{0xB7L,(-8L),0x83L},{(-8L),0x86L,4L}},{{0xE7L,(-10L),0L},{0xCFL,0xF3L,0xB7L},{4L,0x81L,0x86L},{4L,9L,0xE7L},{0xCFL,0xB6L,0L},{0xE7L,(-2L),1L},{(-8L),0L,0xBEL},{0xB7L,1L,0x69L},{0x84L,0L,0xB6L}},{{(-3L),0L,2L},{2L,2L,1L},{0x72L,0x5FL,(-10L)},{0xDAL,0xCFL,0L},{5L,0x1FL,9L},{0xB6L,0xDAL,0L},{0xBEL,1L,(-10L)},{0x3FL,0L,1L},{0x69L,1L,2L}},{{0x9BL,0xBEL,0xB6L},{0x4EL,0x6AL,0x69L},{(-3L),4L,0xBEL},{(-1L),0L,1L},{0x1FL,1L,0L},{1L,1L,0xE7L},{9L,0L,0x86L},{1L,0L,0xB7L},{(-6L),1L,0L}},{{0x83L,1L,4L},{0L,0L,0x83L},{0L,4L,0x5FL},{0L,0x6AL,1L},{0L,0xBEL,0x0FL},{1L,1L,1L},{0L,0L,(-3L)},{0x5FL,(-10L),1L},{(-2L),0x83L,0x0FL}}};
/* This byte is reached under several names: *g_137, **g_136, **g_172, ***g_138 and ***g_1823 all
   resolve to it with the initial pointers. A store through one of them is seen by reads through
   the others. */
static int8_t g_82 = 0x26L;
/* Default target of both g_1132 and g_373. A store through *g_1132 therefore changes what a test
   of *g_373 sees, which func_36 relies on for its first loop. The initial value is negative,
   0xF331A9D0 - 2^32 = -214849072. */
static int32_t g_84 = 0xF331A9D0L;
/* Null until a function stores an address here through one of the volatile double pointers g_338,
   g_560, g_575, g_713, g_792 or g_961. Code that dereferences g_103 needs such a store to have
   happened first; func_36 makes one right after its first loop. */
static int32_t *g_103 = (void*)0;
static int32_t ** const  volatile g_102[7][1][5] = {{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}},{{&g_103,&g_103,&g_103,&g_103,&g_103}}};
/* Starts at the largest 64-bit value, 2^64 - 1. Arithmetic on it is modulo 2^64, so the single
   decrement in func_1 gives 18446744073709551614 and an increment from the initial value would
   give 0. */
static uint64_t g_126 = 18446744073709551615UL;
/* Innermost link of the int8_t pointer chains. Retargeting g_137 would redirect g_136, g_172,
   g_138 and g_1823 in one step, since they all pass through this variable. */
static int8_t *g_137 = &g_82;
static int8_t * const *g_136 = &g_137;
/* The volatile qualifier belongs to the pointer g_138 itself, not to the byte at the end of the
   chain. Each use of g_138 must reload it, while g_136, g_137 and g_82 behind it are ordinary
   objects. */
static int8_t * const ** volatile g_138 = &g_136;/* VOLATILE GLOBAL g_138 */
/* Four elements, so valid indices are 0..3. func_36 copies g_434 into element 2 while evaluating
   its main test, and func_21 reads element 1 in an operand whose value a comma operator then
   discards. */
static int16_t g_155[4] = {(-1L),(-1L),(-1L),(-1L)};
/* The six elements bound the g_425 counter in func_29, which runs 0..5 and indexes this array
   directly. All initial elements are nonzero, so the test there takes the continue path on each
   pass unless an element has been set to zero. */
static uint16_t g_157[6] = {0x194BL,1UL,0x194BL,0x194BL,1UL,0x194BL};
static int16_t g_161 = 1L;
static int8_t **g_172 = &g_137;
/* Reached as *g_541 and **g_540. func_1 stores a comparison result here, so afterwards it holds 0
   or 1; with the values used there it is 0. */
static uint8_t g_193 = 0UL;
static volatile uint8_t g_230 = 255UL;/* VOLATILE GLOBAL g_230 */
/* The whole object is volatile, so even f0 and f1 must be read from memory each time. Its f1 is
   negative, and func_36 passes it through a subtraction of zero and uses the result as a branch
   condition. */
static volatile struct S0 g_273 = {-8L,0xC644L,0L,0xB921L,-2L};/* VOLATILE GLOBAL g_273 */
static volatile int8_t g_312 = (-7L);/* VOLATILE GLOBAL g_312 */
static volatile int8_t *g_311[6][7][4] = {{{&g_312,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,(void*)0},{&g_312,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,&g_312},{&g_312,(void*)0,&g_312,&g_312},{&g_312,(void*)0,(void*)0,&g_312},{&g_312,&g_312,&g_312,(void*)0}},{{(void*)0,&g_312,&g_312,(void*)0},{&g_312,&g_312,&g_312,(void*)0},{(void*)0,(void*)0,&g_312,&g_312},{&g_312,(void*)0,(void*)0,&g_312},{(void*)0,&g_312,&g_312,(void*)0},{&g_312,(void*)0,&g_312,(void*)0},{&g_312,&g_312,&g_312,&g_312}},{{&g_312,(void*)0,(void*)0,&g_312},{(void*)0,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,&g_312},{&g_312,&g_312,(void*)0,&g_312},{(void*)0,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,&g_312},{&g_312,&g_312,&g_312,&g_312}},{{&g_312,(void*)0,&g_312,&g_312},{(void*)0,&g_312,(void*)0,&g_312},{&g_312,(void*)0,&g_312,&g_312},{(void*)0,&g_312,&g_312,&g_312},{&g_312,&g_312,&g_312,&g_312},{(void*)0,&g_312,&g_312,&g_312},{&g_312,&g_312,(void*)0,&g_312}},{{&g_312,&g_312,&g_312,&g_312},{&g_312,&g_312,&g_312,&g_312},{&g_312,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,&g_312},{&g_312,(void*)0,(void*)0,&g_312},{&g_312,&g_312,(void*)0,(void*)0},{&g_312,&g_312,&g_312,&g_312}},{{&g_312,&g_312,&g_312,(void*)0},{&g_312,&g_312,(void*)0,&g_312},{&g_312,&g_312,&g_312,(void*)0},{&g_312,&g_312,&g_312,&g_312},{(void*)0,&g_312,&g_312,&g_312},{&g_312,&g_312,(void*)0,&g_312},{&g_312,(void*)0,(void*)0,&g_312}}};
/* Selects the last element of plane 4 of g_311, which is &g_312. Many neighbouring elements are
   null, so moving this index could leave the chain ending in a null pointer. */
static volatile int8_t **g_310 = &g_311[4][6][3];
static volatile int8_t ***g_309[9][6][4] = {{{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,(void*)0},{&g_310,&g_310,&g_310,(void*)0},{&g_310,(void*)0,&g_310,(void*)0},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310}},{{&g_310,&g_310,&g_310,&g_310},{(void*)0,(void*)0,&g_310,&g_310},{(void*)0,&g_310,&g_310,&g_310},{&g_310,(void*)0,(void*)0,&g_310},{&g_310,&g_310,&g_310,&g_310},{(void*)0,&g_310,&g_310,&g_310}},{{&g_310,&g_310,&g_310,(void*)0},{(void*)0,(void*)0,&g_310,(void*)0},{(void*)0,&g_310,&g_310,(void*)0},{&g_310,&g_310,&g_310,&g_310},{(void*)0,&g_310,&g_310,(void*)0},{(void*)0,&g_310,&g_310,(void*)0}},{{&g_310,(void*)0,&g_310,&g_310},{(void*)0,(void*)0,&g_310,(void*)0},{&g_310,&g_310,(void*)0,&g_310},{&g_310,(void*)0,&g_310,(void*)0},{(void*)0,(void*)0,&g_310,&g_310},{(void*)0,&g_310,&g_310,(void*)0}},{{&g_310,(void*)0,&g_310,&g_310},{&g_310,(void*)0,&g_310,(void*)0},{&g_310,&g_310,&g_310,(void*)0},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,(void*)0},{&g_310,&g_310,&g_310,(void*)0}},{{&g_310,(void*)0,&g_310,(void*)0},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{(void*)0,(void*)0,&g_310,&g_310},{(void*)0,&g_310,&g_310,&g_310}},{{&g_310,(void*)0,(void*)0,&g_310},{&g_310,&g_310,&g_310,&g_310},{(void*)0,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,(void*)0},{(void*)0,(void*)0,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310}},{{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,(void*)0},{(void*)0,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,(void*)0,&g_310}},{{&g_310,&g_310,(void*)0,(void*)0},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,&g_310},{&g_310,&g_310,&g_310,(void*)0}}};
/* Points at g_309[8][4][3], a non-null slot holding &g_310. The path from there runs g_310,
   g_311[4][6][3], g_312 and ends at the value -7. */
static volatile int8_t *** volatile *g_308 = &g_309[8][4][3];
/* Volatile at several levels: loading g_307, then *g_307, then **g_307 are separate volatile
   reads. The functions compare these addresses with others and do not follow the chain down to
   g_312. */
static volatile int8_t *** volatile * volatile * volatile g_307 = &g_308;/* VOLATILE GLOBAL g_307 */
/* Shares the role of target in g_1103 with g_876[4][4], so which of the two a double pointer such
   as g_1102 reaches depends on the slot it selects. */
static uint32_t g_322 = 0x7A398E4BL;
static int32_t ** volatile g_338 = &g_103;/* VOLATILE GLOBAL g_338 */
/* The constant does not fit a signed byte: 0xFB is 251 and is stored as -5. When it is ORed into a
   16-bit value, as in func_36, sign extension turns it into 0xFFFB. */
static const int8_t g_344 = 0xFBL;
/* Gives func_36, func_32 and func_54 a second way to g_84 besides g_1132. Only the pointer is
   volatile; the integer it points to is not. */
static int32_t * volatile g_373 = &g_84;/* VOLATILE GLOBAL g_373 */
/* Not volatile as an object, but its members f2, f3 and f4 are. f0 is fixed at -2, and func_36
   compares a 32-bit unsigned sum with it; such a sum is never negative, so the two can never be
   equal. */
static struct S0 g_375 = {-2L,0x5FCFL,-6L,65535UL,0xA720BD1C213781D6LL};/* VOLATILE GLOBAL g_375 */
/* Reached through g_1347. func_29 also uses it as its outer loop counter, so a call to func_29
   leaves 6 here whatever the earlier value was. */
static uint64_t g_381 = 18446744073709551615UL;
/* func_32 returns this value cut to 16 bits. With the initial constant the low 16 bits are 0x0F2B,
   so the returned number is 3883. */
static int64_t g_383 = 0xEADE6E5E34130F2BLL;
static uint8_t g_425 = 0x6CL;
/* Written by func_1, which stores 52 here, and reset to 0 by the loop header in func_32. func_36
   copies it into g_155[2]. */
static int16_t g_434 = 0x06A9L;
static uint8_t g_489 = 0x08L;
static uint8_t *g_541 = &g_193;
/* Two steps from g_193: **g_540 reads the byte, while a store to g_540 changes which byte pointer
   is used. Keep the distinction in mind when editing expressions that mix *g_541 and **g_540. */
static uint8_t **g_540 = &g_541;
static const uint8_t g_547 = 0xA3L;
static const uint8_t g_549 = 0x1BL;
static uint32_t g_557 = 0x0FE013C7L;
/* Row 2, which g_555 points into, has no null entries. Rows 1 and 3 have a null in column 1, so
   not every slot may be dereferenced. */
static uint32_t *g_556[7][6] = {{&g_557,&g_557,&g_557,&g_557,&g_557,&g_557},{&g_557,(void*)0,&g_557,&g_557,&g_557,&g_557},{&g_557,&g_557,&g_557,&g_557,&g_557,&g_557},{&g_557,(void*)0,&g_557,&g_557,&g_557,&g_557},{&g_557,&g_557,&g_557,&g_557,&g_557,&g_557},{&g_557,&g_557,&g_557,&g_557,&g_557,&g_557},{&g_557,&g_557,&g_557,&g_557,&g_557,&g_557}};
/* Points at a slot of g_556 and not at an integer; **g_555 reads g_557. func_1 takes the address
   of g_555 itself and stores it in g_1635. */
static uint32_t **g_555 = &g_556[2][2];
static int32_t ** volatile g_560 = &g_103;/* VOLATILE GLOBAL g_560 */
static volatile struct S0 g_561 = {1L,0L,0x71036160L,6UL,0xF38B4125F0955AC6LL};/* VOLATILE GLOBAL g_561 */
static int32_t ** volatile g_572[1][1][5] = {{{&g_103,&g_103,&g_103,&g_103,&g_103}}};
static int32_t ** volatile g_575 = &g_103;/* VOLATILE GLOBAL g_575 */
/* Eight elements, valid indices 0..7. func_36 uses element 7 as a store target through a local
   pointer, so shortening the array would break that access. */
static int32_t g_623[8] = {0x76270DD3L,0x76270DD3L,0x76270DD3L,0x76270DD3L,0x76270DD3L,0x76270DD3L,0x76270DD3L,0x76270DD3L};
static int32_t ** volatile g_713 = &g_103;/* VOLATILE GLOBAL g_713 */
static int32_t g_773 = (-1L);
static uint8_t g_789 = 6UL;
static int32_t ** volatile g_792 = &g_103;/* VOLATILE GLOBAL g_792 */
/* The wide constants are reduced modulo 2^32 when stored: 18446744073709551615UL becomes
   4294967295 and 18446744073709551610UL becomes 4294967290. Element [4][4] is 0, and that element
   is the one the pointer chains lead to. */
static uint32_t g_876[5][7] = {{0x2C37DFA1L,0xFA1AD9F2L,18446744073709551615UL,0xFA1AD9F2L,0x2C37DFA1L,1UL,0x2C37DFA1L},{18446744073709551615UL,18446744073709551613UL,18446744073709551613UL,18446744073709551615UL,18446744073709551613UL,18446744073709551613UL,18446744073709551615UL},{0UL,0xFA1AD9F2L,0UL,18446744073709551610UL,0x2C37DFA1L,18446744073709551610UL,0UL},{18446744073709551615UL,18446744073709551615UL,0x72ACA0ECL,18446744073709551615UL,18446744073709551615UL,0x72ACA0ECL,18446744073709551615UL},{0x2C37DFA1L,18446744073709551610UL,0UL,0xFA1AD9F2L,0UL,18446744073709551610UL,0x2C37DFA1L}};
/* The pointer is const, so it stays on g_876[4][4] for the whole run. func_36 can therefore still
   read through g_875 after it has set g_874 to null. */
static uint32_t * const g_875 = &g_876[4][4];
/* Can be changed, unlike g_875. One statement in func_36 stores null here, after which *g_874 may
   not be read until a new address is stored. */
static uint32_t * const *g_874 = &g_875;
static uint32_t * volatile * volatile *g_926 = (void*)0;
static uint32_t * volatile * volatile * volatile *g_925[6] = {&g_926,&g_926,&g_926,&g_926,&g_926,&g_926};
static int32_t *g_929 = (void*)0;
/* 105 structs in a 7 by 3 by 5 array. The functions read mostly element [1][0][3], whose members
   are -9, 0xACB2 stored as -21326, 0xBC0C6656, 0xCF42 and 1. main hashes all five members of every
   element. */
static struct S0 g_936[7][3][5] = {{{{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL}},{{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0x3476636AD2CF19F5LL,4L,0x4FDE3E2DL,65526UL,0x20B76FAF5A1C0C7BLL},{0L,1L,0L,0UL,-1L}},{{0x73F87AB7B581BEF1LL,0x5242L,7L,0x4758L,0x3FE7991FDF539AC5LL},{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{0L,0xBE68L,0x9199D25AL,1UL,-6L},{0L,6L,3L,65534UL,0x5B3EC3E324F024B4LL},{0x3476636AD2CF19F5LL,4L,0x4FDE3E2DL,65526UL,0x20B76FAF5A1C0C7BLL}}},{{{-1L,-1L,7L,65532UL,6L},{-1L,0x641EL,0L,0UL,0x577989B8FBE03FEBLL},{0L,1L,0L,0UL,-1L},{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL}},{{0x73F87AB7B581BEF1LL,0x5242L,7L,0x4758L,0x3FE7991FDF539AC5LL},{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL}},{{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{1L,0x6A8EL,0xDC6BAA5FL,65532UL,-10L},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL},{-1L,0L,4L,0x6B63L,1L}}},{{{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L},{0x73F87AB7B581BEF1LL,0x5242L,7L,0x4758L,0x3FE7991FDF539AC5LL},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L},{1L,-3L,0xF1A4988BL,0x48EBL,-4L}},{{-1L,0x641EL,0L,0UL,0x577989B8FBE03FEBLL},{-1L,-1L,7L,65532UL,6L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0L,6L,3L,65534UL,0x5B3EC3E324F024B4LL},{-1L,-1L,7L,65532UL,6L}},{{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{-1L,-1L,7L,65532UL,6L},{0x3476636AD2CF19F5LL,4L,0x4FDE3E2DL,65526UL,0x20B76FAF5A1C0C7BLL},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL}}},{{{0L,0xDE41L,0x6A139E82L,65528UL,1L},{0L,0xEC77L,8L,0x3696L,0L},{0L,0xDE41L,0x6A139E82L,65528UL,1L},{1L,0x6A8EL,0xDC6BAA5FL,65532UL,-10L},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL}},{{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0L,0xBE68L,0x9199D25AL,1UL,-6L},{6L,-3L,0x5FF91593L,65535UL,0L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{0x5523F6CE8A421AD9LL,-1L,0x792DCEA0L,1UL,-9L}},{{-1L,-1L,7L,65532UL,6L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{-1L,0L,4L,0x6B63L,1L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0L,0xEC77L,8L,0x3696L,0L}}},{{{7L,0xC08FL,-1L,65529UL,1L},{0L,0xEC77L,8L,0x3696L,0L},{6L,-3L,0x5FF91593L,65535UL,0L},{0x5523F6CE8A421AD9LL,-1L,0x792DCEA0L,1UL,-9L},{-9L,0xACB2L,0xBC0C6656L,0xCF42L,1L}},{{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{0L,0xDE41L,0x6A139E82L,65528UL,1L},{0L,0xDE41L,0x6A139E82L,65528UL,1L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{7L,0xC08FL,-1L,65529UL,1L}},{{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0x3476636AD2CF19F5LL,4L,0x4FDE3E2DL,65526UL,0x20B76FAF5A1C0C7BLL},{0L,1L,0L,0UL,-1L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL}}},{{{7L,0xC08FL,-1L,65529UL,1L},{-1L,-1L,7L,65532UL,6L},{1L,0x6A8EL,0xDC6BAA5FL,65532UL,-10L},{6L,-3L,0x5FF91593L,65535UL,0L},{0x4202A45EEA5AD786LL,-8L,0L,0xAEF2L,0x697C2A1D464FDB58LL}},{{-1L,-1L,7L,65532UL,6L},{7L,0xC08FL,-1L,65529UL,1L},{0L,0xDE41L,0x6A139E82L,65528UL,1L},{0L,1L,0L,0UL,-1L},{6L,-3L,0x5FF91593L,65535UL,0L}},{{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{1L,-3L,0xF1A4988BL,0x48EBL,-4L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL}}},{{{0L,0xDE41L,0x6A139E82L,65528UL,1L},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{7L,0xC08FL,-1L,65529UL,1L},{0x5523F6CE8A421AD9LL,-1L,0x792DCEA0L,1UL,-9L},{0L,0xEC77L,8L,0x3696L,0L}},{{0L,0xEC77L,8L,0x3696L,0L},{7L,0xC08FL,-1L,65529UL,1L},{6L,-3L,0x5FF91593L,65535UL,0L},{6L,0xAFA5L,-8L,8UL,0x01389613A6FD50AELL},{3L,-1L,4L,0x54BAL,0x2B640B2514BBE6C5LL}},{{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{-1L,-1L,7L,65532UL,6L},{0L,0xA492L,1L,0x24C0L,0x5E39E056D2BC759BLL},{0x637D365C0F887437LL,3L,1L,0x8AB2L,-10L},{0L,0xEC77L,8L,0x3696L,0L}}}};
static struct S0 g_938 = {0xB8DFA564273D4D19LL,0x329FL,-1L,1UL,-8L};/* VOLATILE GLOBAL g_938 */
/* Starts at g_938, but one path of func_36 redirects it to g_375 together with g_939. Code that
   needs g_938 for certain should name it directly. */
static struct S0 *g_937 = &g_938;
static struct S0 *g_939 = (void*)0;
/* Address of g_939, so a store through *g_947 changes g_939. func_32 uses this to make g_939 point
   to g_938, and func_29 stores the address of g_947 itself in g_1548. */
static struct S0 ** volatile g_947 = &g_939;/* VOLATILE GLOBAL g_947 */
static int32_t ** volatile g_961 = &g_103;/* VOLATILE GLOBAL g_961 */
static int8_t ** const **g_1000 = (void*)0;
/* Valid indices are 0..5. func_16 reads element 5 for its result, and g_1861 is fixed on element
   1. */
static int32_t g_1010[6] = {(-1L),(-1L),(-1L),(-1L),(-1L),(-1L)};
static uint16_t **g_1031 = (void*)0;
/* Leads to g_1031, which starts as null. **g_1031 may be read only after an address has been
   stored through *g_1030, as func_36 does on one of its paths. */
static uint16_t *** volatile g_1030 = &g_1031;/* VOLATILE GLOBAL g_1030 */
/* Rows alternate between two patterns, so element [0][4][1] is 0. func_36 tests that element as a
   break condition, and its zero lets the surrounding loop run to its bound. */
static int32_t g_1058[2][8][3] = {{{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL}},{{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL},{(-5L),0L,(-5L)},{0xEEE855ACL,0x4668F994L,0xEEE855ACL}}};
/* A few slots are null. Code should reach the integers through g_1102 or a checked index, because
   not every slot can be dereferenced. */
static uint32_t *g_1103[10][3][2] = {{{&g_322,&g_876[4][4]},{&g_876[4][4],&g_322},{&g_876[4][4],&g_876[4][4]}},{{&g_322,(void*)0},{&g_322,&g_322},{&g_876[4][4],&g_322}},{{&g_322,(void*)0},{&g_322,&g_876[4][4]},{&g_876[4][4],&g_322}},{{&g_876[4][4],&g_876[4][4]},{&g_322,(void*)0},{&g_322,&g_322}},{{&g_876[4][4],&g_322},{&g_322,(void*)0},{&g_322,&g_876[4][4]}},{{&g_876[4][4],&g_322},{&g_876[4][4],&g_876[4][4]},{&g_322,(void*)0}},{{&g_322,&g_322},{&g_876[4][4],&g_322},{&g_322,(void*)0}},{{&g_322,&g_876[4][4]},{&g_876[4][4],&g_322},{&g_876[4][4],&g_876[4][4]}},{{&g_322,(void*)0},{&g_322,&g_322},{&g_876[4][4],&g_322}},{{&g_322,(void*)0},{&g_322,&g_876[4][4]},{&g_876[4][4],&g_322}}};
/* Slot [7][2][0] holds the address of g_876[4][4], so **g_1102 reads the same zero element as
   *g_875 does. */
static uint32_t **g_1102 = &g_1103[7][2][0];
/* Target for many stores in the functions, initially g_84. func_1 sets this pointer to null, and
   func_11, func_16, func_21, func_29 and func_32 store through it without a check. They need it to
   be non-null, so any call to them must come before that store or after a new address is put here. */
static int32_t *g_1132 = &g_84;
/* Const and volatile: the program may not redirect g_1131, but each use reloads it. func_29 reads
   **g_1131 to fetch back the value it has just stored through g_1132. */
static int32_t ** const  volatile g_1131 = &g_1132;/* VOLATILE GLOBAL g_1131 */
/* func_21 returns f2 of element 2. That constant, 0xEA20AEB7, is above INT32_MAX, so the member is
   negative. */
static volatile struct S0 g_1145[10] = {{0L,0xE143L,0x5B8E1284L,65532UL,0x3932BFAF43441F6BLL},{-8L,0x346AL,0xEA20AEB7L,0xF36EL,1L},{-8L,0x346AL,0xEA20AEB7L,0xF36EL,1L},{0L,0xE143L,0x5B8E1284L,65532UL,0x3932BFAF43441F6BLL},{-6L,0L,-1L,0x285FL,0x61A602A1395645C1LL},{0L,0xE143L,0x5B8E1284L,65532UL,0x3932BFAF43441F6BLL},{-8L,0x346AL,0xEA20AEB7L,0xF36EL,1L},{-8L,0x346AL,0xEA20AEB7L,0xF36EL,1L},{0L,0xE143L,0x5B8E1284L,65532UL,0x3932BFAF43441F6BLL},{-6L,0L,-1L,0x285FL,0x61A602A1395645C1LL}};
/* Only the even elements hold 0x73; the odd ones are -3. g_1192 is fixed on element 0, so *g_1192
   gives 115, the value func_1 negates. */
static const int8_t g_1193[8] = {0x73L,(-3L),0x73L,(-3L),0x73L,(-3L),0x73L,(-3L)};
static const int8_t * const g_1192 = &g_1193[0];
static const int8_t * const *g_1191 = &g_1192;
static const int8_t * const **g_1190 = &g_1191;
/* func_1 stores 52 through this pointer and later returns what it reads back through it. Both
   accesses must use the same target, so the pointer must not be changed between them. */
static uint64_t *g_1347 = &g_381;
static uint32_t ***g_1361 = &g_1102;
/* One of a chain of levels, g_1359 to g_1360 to g_1361 to g_1102, that ends at a uint32_t. A store
   to *g_1359 replaces g_1360, so everything read through the chain afterwards changes. */
static uint32_t ****g_1360 = &g_1361;
static uint32_t ***** volatile g_1359 = &g_1360;/* VOLATILE GLOBAL g_1359 */
/* func_1 ORs a value into this byte. The value works out as 0, so 0xE4, that is 228, is unchanged
   when main hashes it. */
static uint8_t g_1393 = 0xE4L;
static int16_t **g_1407 = (void*)0;
/* The last column of each row is 0x550CBD4C. func_29 masks element [3][3][2] with 4; the low hex
   digit C is 1100 in binary, so bit 2 is set and the element becomes 4. */
static int32_t g_1425[5][4][3] = {{{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL}},{{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL}},{{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL}},{{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL}},{{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL},{0x550CBD4CL,(-3L),0x550CBD4CL}}};
/* Null at start. func_29 stores the address of g_947 here through g_1550, so a path from g_1548 to
   g_939 exists only after that store. */
static struct S0 ** volatile *g_1548 = (void*)0;
static struct S0 ** volatile ** volatile g_1547[5] = {&g_1548,&g_1548,&g_1548,&g_1548,&g_1548};
static struct S0 ** volatile ** volatile g_1549[3] = {&g_1548,&g_1548,&g_1548};
static struct S0 ** volatile ** volatile g_1550 = &g_1548;/* VOLATILE GLOBAL g_1550 */
/* An unsigned 16-bit counter that func_29 raises by one per call: 65528 becomes 65529. After 65535
   it wraps to 0. */
static uint16_t g_1566 = 65528UL;
/* func_1 decrements g_126 through this pointer and func_11 tests it the same way. func_21 stores
   &g_126 here again, which leaves the target as it was. */
static uint64_t *g_1577 = &g_126;
/* Columns alternate between &g_381 and &g_126. func_21 overwrites slot [5][0][1] with &g_381,
   which breaks the alternation in that one row. */
static uint64_t *g_1583[10][1][10] = {{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}},{{&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126,&g_381,&g_126}}};
static int32_t ** volatile g_1601[9][5] = {{&g_103,&g_103,&g_103,&g_103,&g_103},{&g_1132,(void*)0,(void*)0,&g_1132,(void*)0},{&g_103,&g_103,&g_1132,&g_103,&g_103},{(void*)0,&g_1132,&g_1132,&g_1132,(void*)0},{&g_103,&g_1132,&g_1132,&g_103,&g_1132},{(void*)0,(void*)0,&g_1132,(void*)0,(void*)0},{&g_1132,&g_103,&g_1132,&g_1132,&g_103},{(void*)0,&g_1132,&g_1132,(void*)0,&g_1132},{&g_103,&g_103,&g_103,&g_103,&g_103}};
static volatile struct S0 g_1618 = {0x947976B858B83C1DLL,0x2904L,0L,1UL,-1L};/* VOLATILE GLOBAL g_1618 */
/* func_1 stores &g_555 here through g_1634. That equals the initial value, so ***g_1635 still
   reads g_557 afterwards. */
static uint32_t ***g_1635 = &g_555;
static uint32_t ****g_1634 = &g_1635;
static const int32_t *g_1660 = (void*)0;
static volatile struct S0 g_1677[9][1][1] = {{{{1L,2L,0xCEEB6199L,6UL,7L}}},{{{-1L,0xE4C0L,7L,0xFA8EL,0xF301EFA994A85791LL}}},{{{1L,2L,0xCEEB6199L,6UL,7L}}},{{{-1L,0xE4C0L,7L,0xFA8EL,0xF301EFA994A85791LL}}},{{{1L,2L,0xCEEB6199L,6UL,7L}}},{{{-1L,0xE4C0L,7L,0xFA8EL,0xF301EFA994A85791LL}}},{{{1L,2L,0xCEEB6199L,6UL,7L}}},{{{-1L,0xE4C0L,7L,0xFA8EL,0xF301EFA994A85791LL}}},{{{1L,2L,0xCEEB6199L,6UL,7L}}}};
static int32_t * volatile g_1682 = (void*)0;/* VOLATILE GLOBAL g_1682 */
/* Points to g_1407, which is null. *g_1686 may be read, but **g_1686 may not until g_1407 has been
   given an address. */
static int16_t ***g_1686 = &g_1407;
static const uint8_t * const **g_1713 = (void*)0;
static int32_t ** volatile g_1740 = &g_103;/* VOLATILE GLOBAL g_1740 */
/* The path g_172, g_137, g_82 makes ***g_1823 the byte 0x26, or 38. func_1 reads it as the right
   side of a comparison. */
static int8_t ***g_1823 = &g_172;
static int8_t ****g_1822[4] = {&g_1823,&g_1823,&g_1823,&g_1823};
static int32_t g_1846 = 6L;
static int16_t g_1857 = (-1L);
static int32_t * const  volatile g_1861 = &g_1010[1];/* VOLATILE GLOBAL g_1861 */
static int32_t ** volatile g_1883 = &g_1132;/* VOLATILE GLOBAL g_1883 */
static uint16_t * volatile g_1904 = (void*)0;/* VOLATILE GLOBAL g_1904 */
static int32_t ** volatile g_1930 = &g_1132;/* VOLATILE GLOBAL g_1930 */
static int32_t ** const  volatile g_1932[6][5][8] = {{{&g_103,(void*)0,(void*)0,(void*)0,&g_103,&g_103,&g_103,&g_103},{&g_103,(void*)0,(void*)0,(void*)0,&g_103,&g_103,&g_1132,(void*)0},{&g_1132,&g_103,(void*)0,(void*)0,(void*)0,(void*)0,&g_103,(void*)0},{&g_103,&g_1132,(void*)0,&g_103,&g_103,&g_1132,(void*)0,&g_103},{&g_103,&g_1132,(void*)0,&g_1132,&g_1132,(void*)0,&g_1132,&g_103}},{{(void*)0,(void*)0,&g_103,&g_1132,&g_1132,&g_103,(void*)0,&g_1132},{&g_103,&g_103,&g_103,&g_103,&g_1132,&g_103,(void*)0,(void*)0},{&g_103,(void*)0,&g_1132,&g_103,&g_1132,(void*)0,&g_103,&g_1132},{(void*)0,&g_1132,&g_1132,(void*)0,&g_1132,&g_1132,&g_1132,(void*)0},{&g_1132,&g_1132,&g_1132,&g_103,&g_1132,(void*)0,(void*)0,&g_1132}},{{&g_1132,&g_103,(void*)0,&g_1132,&g_1132,&g_103,&g_1132,&g_103},{&g_1132,(void*)0,&g_103,(void*)0,&g_1132,&g_103,(void*)0,&g_103},{&g_1132,(void*)0,&g_103,&g_103,&g_1132,&g_103,(void*)0,(void*)0},{(void*)0,&g_1132,&g_103,&g_103,&g_1132,(void*)0,(void*)0,(void*)0},{&g_103,(void*)0,(void*)0,(void*)0,&g_1132,(void*)0,(void*)0,&g_103}},{{&g_103,(void*)0,&g_1132,(void*)0,&g_1132,&g_103,&g_103,(void*)0},{(void*)0,&g_1132,(void*)0,&g_103,&g_1132,(void*)0,&g_103,(void*)0},{&g_103,&g_103,&g_1132,&g_103,&g_103,&g_103,&g_1132,&g_103},{&g_103,&g_1132,&g_103,(void*)0,(void*)0,&g_103,&g_103,&g_103},{&g_103,(void*)0,&g_103,(void*)0,&g_1132,&g_1132,&g_103,&g_103}},{{(void*)0,(void*)0,(void*)0,(void*)0,&g_103,(void*)0,&g_103,&g_1132},{&g_103,(void*)0,&g_103,&g_1132,(void*)0,&g_1132,&g_1132,(void*)0},{&g_1132,&g_103,&g_103,&g_1132,&g_1132,&g_103,&g_1132,&g_1132},{&g_103,&g_1132,&g_1132,(void*)0,&g_1132,&g_103,(void*)0,&g_1132},{&g_103,&g_1132,&g_103,(void*)0,&g_103,&g_103,&g_1132,&g_103}},{{&g_103,&g_103,(void*)0,&g_103,&g_103,&g_1132,&g_103,&g_103},{&g_1132,(void*)0,&g_1132,(void*)0,&g_1132,(void*)0,&g_1132,&g_103},{&g_1132,(void*)0,(void*)0,(void*)0,&g_103,&g_1132,&g_103,&g_1132},{(void*)0,(void*)0,&g_1132,&g_1132,&g_103,(void*)0,(void*)0,(void*)0},{&g_1132,&g_103,&g_103,&g_1132,&g_1132,&g_103,&g_1132,&g_1132}}};
static int32_t ** volatile g_1933 = &g_1132;/* VOLATILE GLOBAL g_1933 */
/* A 64-bit volatile value. The constant has its top bit set, so it is negative as an int64_t; main
   reads it once, for the hash. */
static volatile int64_t g_1935 = 0xD5C3011B9C869EACLL;/* VOLATILE GLOBAL g_1935 */
static struct S0 g_1963 = {0L,6L,0x105A1A10L,0xF53EL,0xD7D8539D54DF7080LL};/* VOLATILE GLOBAL g_1963 */


/* --- FORWARD DECLARATIONS --- */
static uint64_t  func_1(void);
/* Sets *g_1132 to 1 when g_126 is nonzero and to 0 otherwise, runs g_938.f1 down to -28 and
   returns g_126. The value of g_126 survives in both cases, because the masking step is reached
   only when it is already 0. The unsigned value is converted to int64_t on return, so 2^64 - 1
   comes back as -1. */
static int64_t  func_11(uint16_t  p_12, uint16_t  p_13);
/* Returns g_1010[5] cut to 16 bits, and leaves the full value in *g_1132. With the initial -1 it
   stores 1, then -1, and returns -1. */
static int16_t  func_16(uint64_t  p_17, uint32_t  p_18, int32_t  p_19);
/* Stores p_25 in *g_1132 by way of a long expression whose other terms cancel, lowers g_425 by one
   and refreshes two pointers. The return value does not depend on the arguments; it is a member of
   g_1145. */
static int64_t  func_21(uint8_t  p_22, uint32_t  p_23, int32_t  p_24, int32_t  p_25, const uint8_t  p_26);
/* Returns p_30 converted to a signed value, so 0xFFFFFFFF comes back as -1. Its lasting work is on
   globals: *g_1132 ends at -1, g_381 and g_425 end at 6, g_1548 gets an address, g_1566 goes up by
   one and one element of g_1425 is masked. */
static int32_t  func_29(uint32_t  p_30, int32_t  p_31);
/* Its result is the low 16 bits of g_383 and does not depend on the arguments. Of the parameters,
   p_33 decides what is left in *g_1132: p_33 & 0xE0. The call also leaves g_939 pointing to g_938
   and g_103 null. */
static uint16_t  func_32(int32_t  p_33, int8_t  p_34, const int8_t  p_35);
/* Returns p_37 unchanged after updating g_126, g_155[2] and g_103. The main test sends control to
   the short branch, since one side of its comparison is an unsigned 32-bit sum and the other is
   the constant -2. */
static uint32_t  func_36(uint32_t  p_37, uint32_t  p_38);
/* Returns the constant 0x187AC9DD whatever the arguments are. It reads and writes no globals, so
   call order does not matter for it. */
static int32_t  func_48(uint32_t  p_49, int64_t  p_50, const int64_t  p_51, int64_t  p_52, int32_t  p_53);
/* Returns the low 8 bits of p_57: 0x1FF gives 0xFF and 256 gives 0. Callers that need the full
   64-bit value must keep it themselves. */
static uint8_t  func_54(int64_t  p_55, int16_t  p_56, int64_t  p_57);
/* Yields p_59 when it is positive and 0 otherwise, so -5 gives 0 and 7 gives 7. On the way it
   overwrites g_78, g_82 and g_80[8][7][0] and reduces g_84 to 0 or 1. */
static const uint32_t  func_58(int16_t  p_59);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_6 g_1347 g_1577 g_126 g_1192 g_1193 g_1963 g_541 g_1823 g_172 g_137 g_82 g_876 g_375.f1 g_1425 g_1393 g_1634 g_1132 g_381
 * writes: g_6 g_1132 g_381 g_126 g_434 g_193 g_1393 g_1635
 */
static uint64_t  func_1(void)
{ /* block id: 0 */
    /* Arithmetic in these functions goes through Csmith's safe_ helpers. The type in each name is
       the width the operands are converted to, and the trailing s or u letters give the signedness
       of the left and right operand. By that library's convention a helper returns its left
       operand when the operation would overflow or divide by zero, which keeps the results
       defined. */
    int32_t l_2[9][6] = {{8L,0xC58A012EL,(-6L),0xC58A012EL,8L,0x82D83D78L},{0x67215912L,0xB37B0480L,0x29EA4144L,0xDFE0091DL,0xC58A012EL,0x54FDDD3FL},{0x54FDDD3FL,1L,0xB37B0480L,0xB37B0480L,1L,0x54FDDD3FL},{0xDFE0091DL,(-1L),0x29EA4144L,8L,0x54FDDD3FL,0x82D83D78L},{1L,0x67215912L,(-6L),0x54FDDD3FL,(-6L),0x67215912L},{1L,0x82D83D78L,0x54FDDD3FL,8L,0x29EA4144L,(-1L)},{0xDFE0091DL,0x54FDDD3FL,1L,0xB37B0480L,0xB37B0480L,1L},{0x54FDDD3FL,0x54FDDD3FL,0xC58A012EL,0xDFE0091DL,0x29EA4144L,0xB37B0480L},{0x67215912L,0x82D83D78L,8L,0xC58A012EL,(-6L),0xC58A012EL}};
    /* Serves as a divisor while it is 0. The safe division then hands back the dividend, here 1,
       and the following || 0x6A makes the operand 1 in any case, so the zero has no effect on the
       result. */
    int8_t l_41 = 0L;
    const uint64_t l_378 = 6UL;
    uint64_t l_1282 = 2UL;
    int32_t l_1863 = 0L;
    /* ORed with the 52 just stored in g_381, giving 53, and compared with g_126 after its
       decrement. 53 differs from 18446744073709551614, so the comparison gives 1, which is shifted
       left by 3 to 8. */
    int32_t l_1868 = 1L;
    int32_t l_1874[8] = {(-4L),(-4L),0x2598FC9AL,(-4L),(-4L),0x2598FC9AL,(-4L),(-4L)};
    int64_t l_1913 = 5L;
    const int32_t *l_1923 = (void*)0;
    int8_t l_1943 = 4L;
    /* Lets the function change g_1132 itself and not the integer behind it. The first use stores
       null, and the later self-assignment keeps it null when the function returns. */
    int32_t **l_1948 = &g_1132;
    /* 0x34 is 52. The same byte goes to g_381 and g_434, so changing it changes two hashed globals
       and the return value together. */
    uint8_t l_1953 = 0x34L;
    /* Receives 1 | -115. In 32 bits -115 is 0xFFFFFF8D, whose lowest bit is already set, so the
       value becomes 4294967181. It differs from 1, which supplies the dividend 1 in a remainder by
       -1, and that remainder is 0. */
    uint32_t l_1959 = 1UL;
    /* The store of 52 through this pointer sits inside another comparison: ~52 is -53, which is
       not greater than the large positive constant, so 0 goes to g_193. */
    int16_t *l_1967 = &g_434;
    /* The mask ORed in here is built from 8 & (0 > 1). Since 0 > 1 is 0, the mask is 0 and the
       target byte keeps its value. */
    uint8_t *l_1968 = &g_1393;
    /* Right operand of the comma operator in the long statement, so this pointer is what gets
       stored through g_1634. The 8-bit product to its left is computed and dropped; that side is
       needed for the stores it makes. */
    uint32_t ***l_1969 = &g_555;
    int i, j;
    /* Uses the global g_6 as its counter for five passes, 1 to 5, and leaves it at 6. The body
       only sets up locals, so the counter value is the lasting effect, and main hashes it. */
    for (g_6 = 1; (g_6 <= 5); g_6 += 1)
    { /* block id: 3 */
        uint64_t l_20 = 0UL;
        uint64_t *l_379 = &g_126;
        uint64_t *l_380[3][6][2] = {{{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381},{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381}},{{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381},{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381}},{{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381},{&l_20,&g_381},{&g_381,&g_381},{&g_381,&g_381}}};
        uint8_t *l_382[6][9][4] = {{{&g_193,&g_193,&g_193,&g_193},{&g_193,&g_193,(void*)0,&g_193},{&g_193,&g_193,(void*)0,&g_193},{&g_193,(void*)0,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193}},{{&g_193,&g_193,&g_193,(void*)0},{&g_193,(void*)0,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,(void*)0},{&g_193,(void*)0,(void*)0,&g_193},{&g_193,&g_193,&g_193,&g_193},{(void*)0,(void*)0,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193}},{{&g_193,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,(void*)0,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,(void*)0,&g_193,(void*)0},{&g_193,&g_193,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,(void*)0,(void*)0,(void*)0},{&g_193,&g_193,&g_193,&g_193}},{{(void*)0,&g_193,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,(void*)0,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,&g_193,&g_193,&g_193},{&g_193,&g_193,(void*)0,(void*)0}},{{&g_193,&g_193,(void*)0,(void*)0},{(void*)0,&g_193,&g_193,&g_193},{&g_193,(void*)0,&g_193,(void*)0},{(void*)0,&g_193,&g_193,&g_193},{(void*)0,&g_193,(void*)0,&g_193},{&g_193,(void*)0,&g_193,&g_193},{&g_193,&g_193,(void*)0,(void*)0},{(void*)0,&g_193,&g_193,(void*)0},{(void*)0,&g_193,&g_193,(void*)0}},{{&g_193,(void*)0,&g_193,&g_193},{(void*)0,(void*)0,(void*)0,&g_193},{&g_193,&g_193,(void*)0,&g_193},{&g_193,&g_193,&g_193,(void*)0},{(void*)0,(void*)0,&g_193,&g_193},{&g_193,(void*)0,&g_193,&g_193},{&g_193,(void*)0,&g_193,&g_193},{(void*)0,&g_193,&g_193,&g_193},{&g_193,(void*)0,&g_193,(void*)0}}};
        uint8_t l_1598 = 1UL;
        int64_t l_1844 = 7L;
        int32_t *l_1845 = &g_1846;
        uint64_t l_1858[8] = {18446744073709551610UL,0xA6C10DDE56F76EC0LL,18446744073709551610UL,0xA6C10DDE56F76EC0LL,18446744073709551610UL,0xA6C10DDE56F76EC0LL,18446744073709551610UL,0xA6C10DDE56F76EC0LL};
        int32_t l_1869 = 0xBC603FF0L;
        int32_t l_1944[4][2] = {{5L,5L},{5L,5L},{5L,5L},{5L,5L}};
        int i, j, k;
    }
    (*l_1948) = (void*)0;
    (*g_1634) = ((safe_mul_func_uint8_t_u_u(((*l_1968) |= (((safe_lshift_func_int16_t_s_u(((((*g_1347) = l_1953) | l_1868) != (--(*g_1577))), 3)) & ((safe_mod_func_int32_t_s_s((1UL != (l_1959 |= (safe_unary_minus_func_int8_t_s((*g_1192))))), (~(safe_rshift_func_int16_t_s_u(((g_1963 , &g_308) == (void*)0), 2))))) > ((safe_div_func_uint64_t_u_u((((((*g_541) = ((~((*l_1967) = l_1953)) > 0x10ABBF8D96679B53LL)) <= (***g_1823)) | g_876[4][4]) <= g_375.f1), l_41)) || 0x6AL))) & g_1425[3][3][2])), 0xA1L)) , l_1969);
    (*l_1948) = (*l_1948);
    /* Reads back the 52 stored during the long statement. This depends on g_1347 still pointing to
       g_381, and on nothing after that statement writing to g_381. */
    return (*g_1347);
}


/* ------------------------------------------ */
/* 
 * reads : g_1577 g_126 g_1132 g_938.f1
 * writes: g_126 g_84 g_938.f1
 */
static int64_t  func_11(uint16_t  p_12, uint16_t  p_13)
{ /* block id: 674 */
    /* Decremented only when g_126 is 0, because || skips its right operand otherwise. In that case
       it goes from 0x6CF8 to 0x6CF7, and masking 0 with its complement still gives 0. */
    uint16_t l_1603 = 0x6CF8L;
    /* Declared without an initialiser, so the nested loop below has to run before any element is
       read. */
    uint32_t **l_1610[8][2];
    int32_t l_1724 = 1L;
    int32_t l_1730[1][6][3] = {{{0x0272744BL,0x0272744BL,0x9BDDFDC4L},{0L,0xD96852E9L,0x2BEF6EE6L},{1L,0x0272744BL,1L},{1L,0L,0x0272744BL},{0L,1L,1L},{0x0272744BL,1L,0x2BEF6EE6L}}};
    uint8_t **l_1761[9][10] = {{(void*)0,(void*)0,&g_541,(void*)0,&g_541,&g_541,&g_541,(void*)0,&g_541,(void*)0},{&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541},{&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541},{&g_541,(void*)0,&g_541,(void*)0,(void*)0,&g_541,(void*)0,&g_541,&g_541,&g_541},{(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0},{&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541,&g_541},{(void*)0,&g_541,&g_541,&g_541,(void*)0,&g_541,(void*)0,(void*)0,&g_541,(void*)0},{(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0},{&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541,(void*)0,&g_541,&g_541}};
    int8_t **l_1773 = &g_137;
    struct S0 ** const l_1787[2][1] = {{&g_937},{&g_937}};
    uint32_t l_1841 = 1UL;
    int i, j, k;
    /* Gives all sixteen elements the same address, the slot g_1103[5][1][0]. The bounds 8 and 2
       must stay equal to the array dimensions. */
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 2; j++)
            l_1610[i][j] = &g_1103[5][1][0];
    }
    (*g_1132) = ((*g_1577) || ((*g_1577) &= (~(--l_1603))));
    /* Counts down with a global struct member from 15 to -27, which is 43 passes, and leaves
       g_938.f1 at -28. The comparison needs a signed type; f1 is int16_t, so the negative bound
       works. */
    for (g_938.f1 = 15; (g_938.f1 >= (-27)); g_938.f1--)
    { /* block id: 680 */
        const int32_t l_1656 = 1L;
        int32_t *l_1662 = &g_84;
        int16_t ***l_1687[10][2][4] = {{{(void*)0,(void*)0,&g_1407,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,&g_1407,&g_1407,&g_1407},{(void*)0,(void*)0,&g_1407,&g_1407}},{{&g_1407,&g_1407,&g_1407,(void*)0},{(void*)0,(void*)0,&g_1407,(void*)0}},{{&g_1407,(void*)0,&g_1407,&g_1407},{(void*)0,(void*)0,&g_1407,(void*)0}},{{(void*)0,(void*)0,&g_1407,(void*)0},{&g_1407,&g_1407,&g_1407,&g_1407}},{{(void*)0,(void*)0,&g_1407,&g_1407},{&g_1407,(void*)0,(void*)0,&g_1407}},{{&g_1407,&g_1407,(void*)0,&g_1407},{&g_1407,&g_1407,&g_1407,&g_1407}},{{&g_1407,(void*)0,(void*)0,&g_1407},{(void*)0,&g_1407,(void*)0,&g_1407}},{{&g_1407,&g_1407,(void*)0,&g_1407},{&g_1407,&g_1407,&g_1407,&g_1407}},{{(void*)0,&g_1407,(void*)0,&g_1407},{&g_1407,&g_1407,&g_1407,&g_1407}}};
        int8_t ***l_1694 = (void*)0;
        const uint8_t * const l_1711 = &g_789;
        const uint8_t * const *l_1710 = &l_1711;
        const uint8_t * const **l_1709 = &l_1710;
        int32_t l_1725 = 0x2F9035CBL;
        int32_t l_1726 = 0L;
        int32_t l_1732 = 0L;
        int32_t l_1733 = (-1L);
        uint64_t l_1737[9] = {0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL,0xD4EEA9043E37B0DELL};
        int64_t l_1763 = 0xC051EBD92B48B4D7LL;
        uint8_t l_1807 = 0x9CL;
        uint32_t ***l_1824 = &l_1610[0][1];
        int8_t l_1832 = 0xD1L;
        int32_t l_1833 = 0xD98F7615L;
        int32_t l_1834 = 0x516AF2FDL;
        int32_t l_1835 = 2L;
        int32_t l_1836 = 7L;
        int32_t l_1837 = 0xEF102441L;
        int32_t l_1838 = 0x75A30424L;
        int32_t l_1839 = (-1L);
        int32_t l_1840[4] = {(-1L),(-1L),(-1L),(-1L)};
        int i, j, k;
    }
    /* Reads the global again and does not use g_1577. Both name the same object as long as g_1577
       keeps its initial target. */
    return g_126;
}


/* ------------------------------------------ */
/* 
 * reads : g_1132 g_1010
 * writes: g_84
 */
static int16_t  func_16(uint64_t  p_17, uint32_t  p_18, int32_t  p_19)
{ /* block id: 669 */
    /* The first value stored through g_1132. It is soon replaced by the value of g_1010[5], so it
       stays only if that element is itself the target of g_1132. */
    int8_t l_1599 = 1L;
    /* Points at the last of six elements. The function dereferences it twice, for the store and
       for the result, so it must stay non-null. */
    int32_t *l_1600 = &g_1010[5];
    (*g_1132) = l_1599;
    l_1600 = l_1600;
    (*g_1132) = (*l_1600);
    /* The int32_t is narrowed to int16_t here. Values outside -32768..32767 lose their upper bits:
       65537 would be returned as 1. */
    return (*l_1600);
}


/* ------------------------------------------ */
/* 
 * reads : g_155 g_425 g_1132 g_1145.f2
 * writes: g_1577 g_1583 g_425 g_84
 */
static int64_t  func_21(uint8_t  p_22, uint32_t  p_23, int32_t  p_24, int32_t  p_25, const uint8_t  p_26)
{ /* block id: 659 */
    /* Nonzero, so the && in the long expression goes on to compare the two pointers. It is also
       divided by a much larger 64-bit constant for l_1596, and that integer division gives 0. */
    uint32_t l_1573 = 0x8A959270L;
    /* Filled by the loop below with &g_381. Element [0][1] is then compared with &g_126; the
       addresses differ, which makes the dividend of the outer division 0. */
    uint64_t *l_1574[1][2];
    uint64_t *l_1575 = &g_126;
    uint64_t **l_1576[2];
    uint64_t *l_1582 = &g_381;
    /* The pre-decrement through this pointer lowers g_425, for example from 0x6C to 0x6B, and 0
       would wrap to 255. The decremented value itself is dropped by a comma operator, so only the
       store matters. */
    uint8_t *l_1588 = &g_425;
    int32_t l_1596 = 0xC81D500CL;
    int32_t l_1597 = 0L;
    int i, j;
    /* Sets both elements before the pointer comparison reads one of them. Without it the
       comparison would use an indeterminate pointer. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_1574[i][j] = &g_381;
    }
    for (i = 0; i < 2; i++)
        l_1576[i] = &g_1347;
    /* The dividend is 0, because &g_381 == &g_126 is false. The divisor reduces to p_23: a pointer
       comparison gives 0, 0 >= 5 is 0, 0 ^ p_23 is p_23 and subtracting 0 changes nothing. Zero
       divided by p_23 is 0, also for p_23 == 0 under the safe division rule, so 0 | p_25 stores
       p_25 in both targets. The nested assignments to g_1577, g_1583[5][0][1], g_425 and l_1596
       still take place. */
    l_1597 = ((*g_1132) = ((safe_div_func_int64_t_s_s((l_1573 && (l_1574[0][1] == (g_1577 = (l_1575 = l_1575)))), (safe_sub_func_int32_t_s_s((((+(g_155[1] <= l_1573)) , (+(((g_1583[5][0][1] = l_1582) == (((safe_div_func_int64_t_s_s(((safe_lshift_func_uint8_t_u_s((--(*l_1588)), 4)) , (safe_unary_minus_func_uint32_t_u(p_24))), p_26)) | (l_1596 = (safe_div_func_int64_t_s_s(((safe_sub_func_uint8_t_u_u(0xB3L, p_24)) , l_1573), 0x33614662F7BD294CLL)))) , &g_126)) >= 5UL))) ^ p_23), 0UL)))) | p_25));
    /* A 32-bit signed member widened to 64 bits, so its sign is extended. The read is volatile and
       happens after the stores above. */
    return g_1145[2].f2;
}


/* ------------------------------------------ */
/* 
 * reads : g_381 g_1132 g_1550 g_425 g_157 g_1131 g_84 g_1566 g_1425
 * writes: g_381 g_84 g_425 g_1548 g_1566 g_1425
 */
static int32_t  func_29(uint32_t  p_30, int32_t  p_31)
{ /* block id: 643 */
    int32_t *l_1551 = &g_1425[3][3][2];
    /* The one pointer of this group that the function dereferences, for the masking step after the
       loops. Others hold the same address, so redirecting one of them would not affect that step. */
    int32_t *l_1552 = &g_1425[3][3][2];
    int32_t *l_1553 = &g_1425[3][3][2];
    int32_t *l_1554 = (void*)0;
    int32_t l_1555 = 0xF44AFC0CL;
    int32_t *l_1556 = &g_1425[3][3][2];
    int32_t *l_1557 = (void*)0;
    int32_t *l_1558 = &g_1010[3];
    int32_t *l_1559 = &g_1425[3][2][2];
    int32_t *l_1560 = (void*)0;
    int32_t *l_1561 = &g_773;
    int32_t *l_1562 = &g_1010[5];
    int32_t *l_1563 = (void*)0;
    int32_t *l_1564[6] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
    int32_t l_1565 = 0xEE98E5BBL;
    int i;
    /* Six passes with a global as counter, leaving g_381 at 6. Each pass stores -1 through g_1132
       again, so the number of passes does not alter that result, but it does fix the final
       counter. */
    for (g_381 = 0; (g_381 <= 5); g_381 += 1)
    { /* block id: 646 */
        (*g_1132) = (-1L);
        /* g_425 is both counter and index, so its bound of 5 has to match the last index of g_157.
           Being unsigned, it starts again at 0 on each outer pass and leaves the loop as 6. */
        for (g_425 = 0; (g_425 <= 5); g_425 += 1)
        { /* block id: 650 */
            int i;
            (*g_1550) = &g_947;
            /* Both outcomes lead to the next step, because nothing follows the continue inside the
               loop. The read of g_157 therefore has no influence on the result. */
            if (g_157[g_425])
                continue;
        }
    }
    /* Follows g_1131 to g_1132 to the stored integer. The loops have just written -1 there, so
       p_31 becomes -1 and the caller's argument is no longer available. */
    p_31 = (**g_1131);
    /* The increment is done in int and cut back to 16 bits, so overflow gives 0 and is well
       defined. */
    g_1566++;
    (*l_1552) &= 4L;
    /* Converts uint32_t to int32_t. Values up to 0x7FFFFFFF are unchanged; larger ones become
       negative in the usual two's complement conversion. */
    return p_30;
}


/* ------------------------------------------ */
/* 
 * reads : g_434 g_936.f4 g_938.f0 g_157 g_136 g_137 g_876 g_172 g_82 g_561.f0 g_80 g_1132 g_84 g_561.f2 g_155 g_773 g_575 g_623 g_936.f1 g_1359 g_1360 g_1010 g_1192 g_1193 g_161 g_937 g_375 g_938 g_1393 g_1407 g_1425 g_1145.f4 g_138 g_373 g_4 g_273.f4 g_1145.f3 g_947 g_560 g_383
 * writes: g_434 g_82 g_84 g_540 g_773 g_938.f1 g_103 g_1347 g_1360 g_383 g_789 g_161 g_1407 g_1393 g_489 g_375.f1 g_155 g_939
 */
static uint16_t  func_32(int32_t  p_33, int8_t  p_34, const int8_t  p_35)
{ /* block id: 535 */
    /* Nonzero at the start. The body of the g_434 loop tests it before anything else and breaks
       when it is set. */
    uint64_t l_1285 = 1UL;
    int32_t l_1293 = 1L;
    uint16_t ***l_1300 = &g_1031;
    int32_t l_1302 = (-1L);
    uint32_t ***l_1354 = &g_555;
    int8_t l_1424 = 0xFCL;
    /* The outer loop header sets elements to &l_1302 before they are used. Inside the g_434 loop
       one element can also be redirected to the parameter p_33. */
    int32_t *l_1530[5][1];
    uint32_t *l_1539 = &g_876[1][0];
    int i, j;
    /* Gives each of the five rows a valid address, so the elements can be compared or passed on
       without holding an indeterminate pointer. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 1; j++)
            l_1530[i][j] = &l_1302;
    }
    /* The header assigns 0 to g_434 and then tests 0 < -23. That is false on entry, so g_434 is
       left at 0 and control continues with the l_1293 loop below. */
    for (g_434 = 0; (g_434 < (-23)); g_434--)
    { /* block id: 538 */
        uint16_t l_1294 = 65535UL;
        int32_t l_1322[6][10];
        uint32_t ***l_1358 = &g_1102;
        uint32_t **** const l_1357[3] = {&l_1358,&l_1358,&l_1358};
        int16_t ** const l_1409 = (void*)0;
        uint32_t *****l_1442 = &g_1360;
        uint64_t *l_1479 = (void*)0;
        int32_t l_1495 = (-1L);
        int16_t *l_1518 = &g_375.f1;
        int32_t **l_1529[9] = {&g_103,&g_103,&g_103,&g_103,&g_103,&g_103,&g_103,&g_103,&g_103};
        int16_t *l_1540 = &g_155[2];
        uint32_t l_1541[6] = {0xC7BD647BL,0xC7BD647BL,0xC7BD647BL,0xC7BD647BL,0xC7BD647BL,0xC7BD647BL};
        int i, j;
        /* Clears all 60 counters, since l_1322 has no initialiser and later expressions AND and OR
           into its elements. */
        for (i = 0; i < 6; i++)
        {
            for (j = 0; j < 10; j++)
                l_1322[i][j] = 0L;
        }
        /* l_1285 is 1 when the function starts, so this test ends the loop before the larger
           expressions are evaluated. */
        if (l_1285)
            break;
        /* A step of 8 from 11 gives 19, which is above 15, so this header allows one pass. l_1285
           holds 19 afterwards. */
        for (l_1285 = 11; (l_1285 <= 15); l_1285 = safe_add_func_uint64_t_u_u(l_1285, 8))
        { /* block id: 542 */
            const uint8_t *l_1297 = &g_549;
            const uint8_t **l_1296[2][9][1] = {{{&l_1297},{&l_1297},{&l_1297},{(void*)0},{&l_1297},{&l_1297},{&l_1297},{(void*)0},{&l_1297}},{{&l_1297},{&l_1297},{(void*)0},{&l_1297},{&l_1297},{&l_1297},{(void*)0},{&l_1297},{&l_1297}}};
            const uint8_t ***l_1295 = &l_1296[0][1][0];
            int32_t l_1301 = (-7L);
            int16_t l_1335 = (-1L);
            uint64_t *l_1343 = &l_1285;
            int32_t l_1499 = 0x527737D2L;
            int16_t l_1503 = (-1L);
            int i, j, k;
            /* The comma drops the comparison and leaves 252 as the left operand of ||, so the
               condition is true for all inputs. The expression is there for its stores: l_1293
               gets ~p_35, l_1294 has that ORed in, g_82 gets a comparison result, and l_1301 and
               l_1302 get the remainder and the final comparison. */
            if ((((l_1302 = ((safe_lshift_func_uint16_t_u_u(g_936[1][0][3].f4, (l_1301 = (safe_mod_func_int64_t_s_s(g_938.f0, (((**g_136) = (((p_35 , (l_1294 |= (l_1293 = (~p_35)))) == (p_34 , (((void*)0 != l_1295) < (safe_div_func_int64_t_s_s(((g_157[2] , l_1300) == (void*)0), l_1301))))) && 3L)) , g_876[0][0])))))) != p_33)) , 252UL) || l_1293))
            { /* block id: 548 */
                uint16_t *l_1321[8][8][4] = {{{&g_157[2],&g_157[2],&g_157[2],&l_1294},{&l_1294,(void*)0,&g_157[2],&g_157[2]},{&l_1294,(void*)0,&g_157[2],&g_157[2]},{&g_157[2],(void*)0,&g_157[2],&g_157[2]},{(void*)0,(void*)0,&l_1294,&g_157[1]},{&g_157[0],&l_1294,(void*)0,&l_1294},{&g_157[1],&l_1294,(void*)0,(void*)0},{&g_157[2],&l_1294,&l_1294,&l_1294}},{{&l_1294,&l_1294,&g_157[5],&g_157[1]},{&g_157[1],(void*)0,&g_157[2],&g_157[2]},{&g_157[3],(void*)0,(void*)0,&g_157[2]},{&l_1294,(void*)0,&g_157[3],&g_157[2]},{&l_1294,(void*)0,&g_157[2],&l_1294},{(void*)0,&g_157[2],&l_1294,&g_157[2]},{&g_157[1],&g_157[2],&l_1294,&g_157[2]},{&g_157[2],&g_157[2],&g_157[2],&g_157[2]}},{{&g_157[1],&g_157[0],&g_157[2],&l_1294},{(void*)0,&g_157[1],&l_1294,&g_157[2]},{(void*)0,&g_157[2],&g_157[0],&g_157[2]},{&l_1294,&l_1294,&g_157[0],(void*)0},{&g_157[2],&g_157[2],&g_157[2],(void*)0},{(void*)0,&g_157[1],&g_157[5],&g_157[0]},{(void*)0,&g_157[2],&g_157[2],(void*)0},{&g_157[2],&g_157[0],&g_157[0],&g_157[4]}},{{&l_1294,(void*)0,(void*)0,(void*)0},{&g_157[2],&g_157[2],&g_157[2],&g_157[1]},{(void*)0,&g_157[2],&l_1294,&g_157[2]},{&g_157[2],&g_157[2],&g_157[2],&l_1294},{(void*)0,(void*)0,(void*)0,(void*)0},{&g_157[3],&g_157[2],(void*)0,(void*)0},{&l_1294,&g_157[1],(void*)0,&g_157[2]},{&g_157[2],&l_1294,(void*)0,&g_157[2]}},{{&l_1294,&g_157[0],&l_1294,(void*)0},{(void*)0,&l_1294,&l_1294,(void*)0},{&g_157[2],&g_157[5],&g_157[2],&g_157[1]},{(void*)0,(void*)0,&l_1294,&g_157[1]},{&g_157[1],(void*)0,&l_1294,&g_157[1]},{&l_1294,(void*)0,&g_157[2],&g_157[1]},{&l_1294,&g_157[5],&g_157[1],(void*)0},{&g_157[0],&l_1294,&g_157[5],(void*)0}},{{&g_157[2],&g_157[0],&g_157[2],&g_157[2]},{&g_157[1],&l_1294,&g_157[2],&g_157[2]},{&l_1294,&g_157[1],&l_1294,(void*)0},{(void*)0,&g_157[2],&g_157[2],(void*)0},{&l_1294,(void*)0,&g_157[2],&l_1294},{&l_1294,&g_157[2],&l_1294,&g_157[2]},{&g_157[1],&g_157[2],&g_157[1],&g_157[1]},{&l_1294,&g_157[2],&g_157[1],(void*)0}},{{&g_157[5],&g_157[4],&g_157[5],(void*)0},{&g_157[2],(void*)0,(void*)0,&l_1294},{(void*)0,&g_157[2],&g_157[2],(void*)0},{&g_157[2],&g_157[2],&g_157[2],&g_157[2]},{(void*)0,&g_157[1],(void*)0,&g_157[2]},{&g_157[2],&g_157[3],&g_157[5],&g_157[2]},{&g_157[5],&g_157[2],&g_157[1],&l_1294},{&l_1294,&g_157[3],&g_157[1],&l_1294}},{{&g_157[1],&l_1294,&l_1294,&l_1294},{&l_1294,&l_1294,&g_157[2],&l_1294},{&l_1294,&g_157[5],&g_157[2],(void*)0},{(void*)0,&g_157[2],&l_1294,(void*)0},{&l_1294,&l_1294,&g_157[2],&l_1294},{&g_157[1],&g_157[2],&g_157[2],&g_157[2]},{&g_157[2],&g_157[2],&g_157[5],&g_157[5]},{&g_157[0],&g_157[0],&g_157[1],&g_157[3]}}};
                uint16_t **l_1320[9][7] = {{&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[2][2][3],(void*)0,&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[2][0][0]},{&l_1321[6][4][1],&l_1321[4][4][3],(void*)0,&l_1321[3][4][2],(void*)0,(void*)0,&l_1321[2][0][0]},{&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[2][2][3],&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[4][4][3],&l_1321[3][3][3]},{&l_1321[2][0][0],&l_1321[3][3][3],(void*)0,&l_1321[6][4][1],&l_1321[6][4][1],(void*)0,&l_1321[3][3][3]},{(void*)0,(void*)0,(void*)0,&l_1321[2][0][0],&l_1321[2][0][0],(void*)0,&l_1321[2][0][0]},{&l_1321[4][4][3],&l_1321[4][4][3],&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[2][0][0],&l_1321[6][4][1]},{&l_1321[2][0][0],&l_1321[4][3][3],&l_1321[2][2][3],(void*)0,&l_1321[2][0][0],&l_1321[3][3][3],(void*)0},{(void*)0,&l_1321[6][4][1],&l_1321[2][0][0],&l_1321[2][0][0],(void*)0,&l_1321[2][0][0],&l_1321[2][0][0]},{(void*)0,(void*)0,&l_1321[4][4][3],&l_1321[4][3][3],(void*)0,&l_1321[2][0][0],&l_1321[2][0][0]}};
                int32_t l_1325[6] = {1L,1L,0x45F986A1L,1L,1L,0x45F986A1L};
                uint8_t **l_1327 = &g_541;
                int64_t l_1384 = 0x591E90F1F5794330LL;
                int8_t ***l_1423 = &g_172;
                /* Four levels of pointer ending at an int8_t. The triple loop below has to fill it
                   before l_1421, which points at one element, can be followed further. */
                int8_t ****l_1422[7][4][1];
                int8_t *****l_1421 = &l_1422[0][3][0];
                uint8_t l_1431 = 1UL;
                uint32_t *****l_1441 = &g_1360;
                uint64_t l_1500[3];
                int i, j, k;
                /* The innermost bound is 1 because the last dimension has a single element. After
                   it, each slot leads through l_1423 and g_172 to g_137. */
                for (i = 0; i < 7; i++)
                {
                    for (j = 0; j < 4; j++)
                    {
                        for (k = 0; k < 1; k++)
                            l_1422[i][j][k] = &l_1423;
                    }
                }
                /* Gives the three counters the same starting value, since the array has no
                   initialiser. Only element 0 is decremented later, once per pass that gets to the
                   end of the g_383 loop. */
                for (i = 0; i < 3; i++)
                    l_1500[i] = 0x005C27C185F69BBBLL;
                /* Assigns 20 to p_34 and then tests 20 == 7. The test fails at once, so the
                   lasting effect is that p_34 holds 20 for the expressions that follow. */
                for (p_34 = 20; (p_34 == 7); p_34 = safe_sub_func_uint64_t_u_u(p_34, 4))
                { /* block id: 551 */
                    int32_t l_1311 = 0xDDFA5585L;
                    uint8_t **l_1328 = &g_541;
                    int32_t *l_1336 = &g_773;
                    uint64_t *l_1346[2][2] = {{&g_381,&g_381},{&g_381,&g_381}};
                    int i, j;
                    (*g_1132) = (((safe_lshift_func_int16_t_s_s(((((safe_mod_func_int8_t_s_s(((**g_172) &= (safe_lshift_func_uint8_t_u_s(l_1311, p_33))), (safe_div_func_uint64_t_u_u(((l_1301 <= l_1311) && (l_1322[2][0] = ((safe_lshift_func_int16_t_s_u(((safe_add_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_s((l_1320[8][5] != (void*)0), ((void*)0 == &g_623[6]))) & (p_33 & p_33)), 0x67A5194DL)) != g_561.f0), 7)) == p_35))), 0xC72D6312DE2DF118LL)))) || l_1294) , p_33) && 0x5D41C97C97A6999CLL), g_80[8][7][0])) >= p_33) > 1UL);
                    (*l_1336) &= ((((safe_sub_func_int16_t_s_s(p_34, (l_1325[3] = 0L))) , ((*g_1132) &= (p_34 , (((safe_unary_minus_func_int64_t_s(0x0BAC4043EB463937LL)) , l_1327) == (g_540 = l_1328))))) <= 0UL) | ((safe_lshift_func_int8_t_s_s((safe_lshift_func_uint16_t_u_s(p_33, ((((safe_lshift_func_int8_t_s_u(l_1311, 0)) || 0L) , l_1335) , g_561.f2))), 6)) & g_155[1]));
                    for (g_938.f1 = 0; (g_938.f1 <= 1); g_938.f1 += 1)
                    { /* block id: 561 */
                        int32_t l_1342 = 0xC4D08CD0L;
                        uint64_t *l_1344 = (void*)0;
                        uint64_t **l_1345[1];
                        uint8_t *l_1355 = (void*)0;
                        uint8_t *l_1356 = (void*)0;
                        int i, j, k;
                        /* A single-element array, filled by a loop bounded by its dimension. The
                           address stored is that of a local pointer, so it is valid only inside
                           this block. */
                        for (i = 0; i < 1; i++)
                            l_1345[i] = &l_1344;
                        (*g_575) = (void*)0;
                        (*g_1132) &= (safe_sub_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((+l_1342), ((l_1343 == (g_1347 = (l_1346[1][1] = l_1344))) | (safe_mul_func_int16_t_s_s((((l_1322[2][0] |= ((l_1325[3] &= 2L) ^ (safe_sub_func_int16_t_s_s((((void*)0 != &l_1335) ^ (safe_sub_func_int32_t_s_s(0xD9343320L, (l_1354 == (void*)0)))), g_623[7])))) && (*g_137)) >= g_936[1][0][3].f1), 0xEE9AL))))), 0xEA9AL));
                        (*g_1359) = l_1357[0];
                        (*g_1360) = (**g_1359);
                    }
                }
                (*g_1132) ^= l_1325[3];
                /* Counts 16, 13, 10, 7, 4 and stops at 1, five passes. The condition is !=, so the
                   step must land exactly on 1; with a start of 17 the sequence would pass from 2
                   to -1 and not stop there. */
                for (g_383 = 16; (g_383 != 1); g_383 = safe_sub_func_int64_t_s_s(g_383, 3))
                { /* block id: 575 */
                    /* Alias for g_938.f1. The condition below stores g_1393 through it, so that
                       member changes even though the statement looks like a plain test. */
                    int16_t *l_1394 = &g_938.f1;
                    int32_t l_1429 = 0xB1A43F76L;
                    int32_t l_1430[3];
                    uint32_t ** const *l_1494[9] = {&g_1102,&g_1102,&g_1102,&g_1102,&g_1102,&g_1102,&g_1102,&g_1102,&g_1102};
                    uint32_t ** const **l_1493 = &l_1494[2];
                    uint32_t ** const ***l_1492 = &l_1493;
                    int32_t *l_1497 = &g_773;
                    int32_t *l_1498[2];
                    int i;
                    /* Initialises the three counters before an element is assigned or pointed to
                       in the else branch. */
                    for (i = 0; i < 3; i++)
                        l_1430[i] = 0x4C699C43L;
                    for (i = 0; i < 2; i++)
                        l_1498[i] = (void*)0;
                    /* Steps by 2 from 0 to 12, seven passes, and leaves g_789 at 14. The limit is
                       inclusive, but 13 itself is not reached because the values are even. */
                    for (g_789 = 0; (g_789 <= 13); g_789 = safe_add_func_uint32_t_u_u(g_789, 2))
                    { /* block id: 578 */
                        int16_t *l_1372 = (void*)0;
                        int16_t *l_1373 = &g_161;
                        int32_t l_1374 = 1L;
                        (*g_1132) |= (g_1010[5] || p_35);
                        (*g_1132) = (p_33 >= (((safe_mod_func_int32_t_s_s(l_1285, (safe_lshift_func_int16_t_s_s(((*l_1373) &= (safe_sub_func_int8_t_s_s(((**g_136) &= (*g_1192)), (p_33 <= l_1335)))), l_1374)))) | (safe_rshift_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((p_33 , (safe_lshift_func_uint16_t_u_u((((((l_1302 &= ((*g_937) , ((safe_add_func_uint64_t_u_u((+9UL), 6UL)) >= l_1384))) & p_33) | 0x9C9F9DC9L) >= p_34) | 9L), 14))), 12)), 5))) == (-4L)));
                    }
                    /* More than a test: evaluating it sets l_1325[0], puts -7 in g_82 and copies
                       g_1393 to g_938.f1. These stores happen whichever branch is then chosen. */
                    if ((safe_mul_func_uint8_t_u_u(l_1301, (safe_sub_func_int16_t_s_s((((l_1325[0] = 0x8FEB3C14L) <= (safe_lshift_func_int8_t_s_u(((*g_137) = (-7L)), 0))) , p_35), (safe_lshift_func_int16_t_s_s(((*l_1394) = g_1393), ((&g_1031 == &l_1320[8][5]) <= 0xED64L))))))))
                    { /* block id: 588 */
                        uint32_t *l_1401[6] = {&g_557,&g_557,&g_557,&g_557,&g_557,&g_557};
                        int32_t l_1402 = (-8L);
                        int16_t ***l_1408 = &g_1407;
                        int32_t l_1426 = 0x9108408EL;
                        uint8_t *l_1427 = &g_1393;
                        int32_t *l_1428[3];
                        int i;
                        for (i = 0; i < 3; i++)
                            l_1428[i] = &l_1302;
                        /* The right side is a comparison x ^ 5 >= 1 in unsigned arithmetic, which
                           is 0 only when x is exactly 5. So l_1301 keeps at most its lowest bit: 7
                           becomes 1, or 0 if x is 5. Nested stores also update l_1402, g_1407 and
                           g_1393. */
                        l_1301 &= (((safe_rshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((safe_mod_func_uint8_t_u_u((((((l_1402 &= p_33) || l_1402) ^ (safe_mul_func_uint16_t_u_u(((9UL >= 0x6675L) >= (((*l_1408) = g_1407) == l_1409)), (((*l_1427) ^= ((((safe_div_func_uint64_t_u_u((p_34 != (safe_div_func_uint32_t_u_u(((+(safe_rshift_func_int8_t_s_s(((((((((safe_div_func_int16_t_s_s(((safe_mul_func_uint8_t_u_u(((((l_1421 != &l_1422[0][3][0]) | l_1424) <= g_1010[1]) ^ g_1425[3][3][2]), 0x0DL)) & g_1145[2].f4), 1UL)) & 0UL) | (*g_1132)) != g_1425[3][3][2]) , 1UL) , p_33) && p_35) > l_1424), l_1426))) || p_34), (*g_1132)))), 0xDF0560609B743D1BLL)) , (***g_138)) , p_33) || 4UL)) > 0L)))) , p_35) , l_1285), 0xE7L)) > p_33), l_1325[3])), 7)) ^ 5UL) >= 1L);
                        ++l_1431;
                        /* g_373 leads to g_84. A nonzero value goes on to the next g_383 step and
                           skips the decrement of l_1500[0] at the end of the body. */
                        if ((*g_373))
                            continue;
                    }
                    else
                    { /* block id: 595 */
                        const int16_t l_1447[9] = {0xDC4EL,1L,1L,0xDC4EL,1L,1L,0xDC4EL,1L,1L};
                        int32_t *l_1448 = (void*)0;
                        int32_t *l_1449[6];
                        /* Works on the slot l_1449[0] and not on the integer behind it. A later
                           statement puts &l_1430[2] in that slot, so the following stores through
                           **l_1473 change l_1430[2] and no longer l_1322[0][7]. */
                        int32_t **l_1473 = &l_1449[0];
                        uint64_t **l_1478 = (void*)0;
                        int16_t *l_1496[10][3][2] = {{{&g_155[2],(void*)0},{&g_155[2],&l_1335},{&g_434,&g_936[1][0][3].f1}},{{&l_1335,(void*)0},{&g_434,&l_1335},{(void*)0,&g_155[2]}},{{&g_155[2],&g_155[2]},{&g_434,&g_936[1][0][3].f1},{&g_155[2],&g_936[1][0][3].f1}},{{&g_434,&g_155[2]},{&g_155[2],&g_155[2]},{(void*)0,&l_1335}},{{&g_434,(void*)0},{&l_1335,&g_936[1][0][3].f1},{&g_434,&l_1335}},{{&g_155[2],(void*)0},{&g_155[2],&l_1335},{&g_434,&g_936[1][0][3].f1}},{{&l_1335,(void*)0},{&g_434,&l_1335},{(void*)0,&g_155[2]}},{{&g_155[2],&g_155[2]},{&g_434,&g_936[1][0][3].f1},{&g_155[2],&g_936[1][0][3].f1}},{{&g_434,&g_155[2]},{&g_155[2],&g_155[2]},{(void*)0,&l_1335}},{{&g_434,(void*)0},{&l_1335,&g_936[1][0][3].f1},{&g_434,&l_1335}}};
                        int i, j, k;
                        /* All six pointers start at the same integer. A store through one is
                           visible through the rest until slot 0 is redirected. */
                        for (i = 0; i < 6; i++)
                            l_1449[i] = &l_1322[0][7];
                        /* The right operand holds several stores: *g_1132 receives a comparison
                           result, l_1442 is set from l_1441 and l_1430[2] gets p_35 & p_35. p_33
                           itself ends up with an 8-bit value shifted left by g_4, or unshifted
                           when g_4 is not a valid shift count. */
                        p_33 = (safe_lshift_func_uint8_t_u_u((((+(safe_add_func_int64_t_s_s(((((safe_rshift_func_uint8_t_u_u((((*g_1132) = (((((((p_33 , &g_1360) == (l_1442 = l_1441)) == (l_1335 & (0x8BF5L && p_34))) != (safe_sub_func_uint16_t_u_u(((l_1430[2] = (p_35 & p_35)) < (safe_mod_func_int64_t_s_s(1L, g_1425[1][0][0]))), l_1447[0]))) ^ 18446744073709551608UL) <= p_35) <= l_1447[0])) <= 0xBF79B088L), p_35)) & l_1384) , 0xC8538AA8L) >= p_33), g_1010[5]))) > p_35) > 255UL), g_4));
                        (*l_1473) = (((safe_rshift_func_uint8_t_u_s((l_1325[3] & (safe_rshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((+(safe_mul_func_uint8_t_u_u(((safe_rshift_func_uint8_t_u_s(l_1322[2][0], (((l_1322[2][0] , (safe_sub_func_uint8_t_u_u(p_35, (safe_mul_func_int8_t_s_s((g_375.f3 , (l_1285 && ((safe_add_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((safe_sub_func_int64_t_s_s(g_273.f4, (-1L))), p_35)), 0x98L)), 0x32DCL)) != p_33))), 0x5EL))))) != 0x54C61E17E34887A1LL) <= l_1325[0]))) < l_1325[3]), p_34))), 1)), p_34))), 2)) ^ p_35) , &l_1430[2]);
                        (**l_1473) = p_33;
                        (**l_1473) ^= (safe_rshift_func_int8_t_s_u((safe_add_func_int32_t_s_s(((&g_126 != (l_1479 = (g_1347 = l_1343))) < ((l_1301 >= (safe_add_func_uint32_t_u_u(0UL, (*g_1132)))) > (safe_rshift_func_int16_t_s_u((safe_lshift_func_int16_t_s_s(l_1431, (((+(l_1325[3] = (l_1495 = ((safe_rshift_func_uint16_t_u_u(p_34, (((*l_1394) = (((((~(safe_mul_func_uint16_t_u_u((l_1431 == p_34), l_1301))) && p_35) <= 0xC8308C615D9976ECLL) , &l_1357[2]) != l_1492)) | g_157[2]))) <= l_1285)))) && (-1L)) & 65528UL))), l_1302)))), 0x620B6792L)), p_34));
                    }
                    /* The unsigned 64-bit counter goes down once for each pass that was not cut
                       short by the continue above. */
                    l_1500[0]--;
                }
            }
            else
            { /* block id: 611 */
                return l_1503;
            }
            /* Sets g_489 to 7 and tests 7 <= 1, which is false. Control passes on with g_489 left
               at 7. */
            for (g_489 = 7; (g_489 <= 1); g_489--)
            { /* block id: 616 */
                return p_34;
            }
            (*g_1132) = (((((safe_mul_func_int16_t_s_s(g_1145[2].f3, (safe_mod_func_int8_t_s_s(l_1301, 3L)))) ^ 4294967295UL) , (l_1293 = (safe_rshift_func_uint8_t_u_s((l_1495 && (safe_div_func_uint32_t_u_u(3UL, (-10L)))), l_1424)))) != l_1499) , (-6L));
        }
        /* A comparison result is 0 or 1, and testing it for >= 0 always gives 1. The element
           therefore receives p_33 with its lowest bit flipped, so 6 gives 7 and 7 gives 6. The
           stores inside it also write g_375.f1, g_82, g_155[2], l_1293 and l_1530[1][0]. */
        l_1541[3] = ((((safe_div_func_uint16_t_u_u(0x09A1L, ((*l_1518) = ((safe_rshift_func_int16_t_s_u((-7L), 11)) & 0x7AEB83AFL)))) == (safe_add_func_int8_t_s_s((safe_sub_func_int8_t_s_s(((**g_136) = (safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(p_35, ((*l_1540) &= (safe_lshift_func_uint8_t_u_s(((l_1530[1][0] = &p_33) == (((l_1293 = ((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(p_34, (safe_mul_func_uint16_t_u_u(p_34, (safe_mod_func_uint16_t_u_u(((void*)0 == l_1539), l_1424)))))), 13)) == 0x53816AD4L)) == 0x5DE9L) , &p_33)), p_33))))), 0xBB71L))), 0x97L)), p_34))) >= 0L) ^ p_33);
    }
    /* Six passes that repeat the same stores, because their inputs do not change between passes.
       *g_1132 gets p_33 & 0xE0 each time: p_33 = 0x1FF gives 0xE0, and 0x1F gives 0. */
    for (l_1293 = 0; (l_1293 <= 5); l_1293 += 1)
    { /* block id: 631 */
        uint32_t l_1542 = 0xC174548DL;
        /* A fixed target for g_939, stored through g_947. It names g_938 directly and so does not
           depend on what g_937 points to at that moment. */
        struct S0 *l_1543 = &g_938;
        /* Set to null in the inner loop, and given its address again by this initialiser at the
           start of each outer pass. */
        int32_t *l_1546 = &g_1425[3][3][2];
        (*g_1132) = ((l_1542 = p_33) & 0xE0L);
        (*g_947) = l_1543;
        /* Repeats the store of null to g_103 six times and leaves g_161 at 6. Code that runs after
           func_32 must give g_103 an address before dereferencing it. */
        for (g_161 = 0; (g_161 <= 5); g_161 += 1)
        { /* block id: 637 */
            int32_t **l_1544 = (void*)0;
            int32_t **l_1545[8][9] = {{(void*)0,&g_103,&g_103,&g_1132,&l_1530[1][0],(void*)0,&l_1530[2][0],&l_1530[1][0],(void*)0},{(void*)0,&l_1530[1][0],&l_1530[1][0],&l_1530[2][0],&g_1132,&g_103,(void*)0,(void*)0,&g_103},{&g_1132,&g_103,&l_1530[1][0],(void*)0,&g_103,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,&l_1530[1][0],&g_103,&l_1530[2][0],&g_103,&l_1530[1][0],(void*)0,&g_1132,(void*)0},{(void*)0,(void*)0,&g_103,&g_1132,&g_1132,(void*)0,(void*)0,(void*)0,(void*)0},{&g_1132,(void*)0,(void*)0,&g_103,&l_1530[1][0],&g_103,(void*)0,&g_1132,(void*)0},{(void*)0,&l_1530[1][0],&l_1530[1][0],(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&g_1132,&l_1530[1][0],&l_1530[1][0],&l_1530[1][0],&l_1530[1][0],&l_1530[1][0],&g_103,&g_103,&g_103}};
            int i, j;
            (*g_560) = (l_1546 = (void*)0);
        }
    }
    /* Narrows a signed 64-bit value to 16 bits, modulo 65536. Only the low two bytes of g_383
       reach the caller. */
    return g_383;
}


/* ------------------------------------------ */
/* 
 * reads : g_126 g_373 g_84 g_560 g_561 g_434 g_375.f0 g_103 g_575 g_80 g_273.f0 g_541 g_193 g_540 g_344 g_375.f1 g_6 g_138 g_136 g_137 g_82 g_157 g_381 g_5 g_557 g_383 g_547 g_4 g_172 g_78 g_375.f2 g_489 g_713 g_623 g_792 g_876 g_425 g_549 g_925 g_273.f3 g_947 g_307 g_308 g_961 g_875 g_936.f0 g_937 g_938 g_936.f1 g_773 g_1000 g_1010 g_273.f4 g_273.f1 g_1030 g_1031 g_1058 g_309 g_1193 g_155 g_1192 g_1145.f3 g_1145.f2 g_1132 g_312
 * writes: g_126 g_103 g_434 g_155 g_375.f1 g_623 g_84 g_157 g_82 g_383 g_78 g_193 g_874 g_425 g_489 g_929 g_937 g_939 g_773 g_1031 g_1190 g_375.f3 g_540 g_541 g_1010
 */
static uint32_t  func_36(uint32_t  p_37, uint32_t  p_38)
{ /* block id: 147 */
    uint32_t l_401 = 4294967293UL;
    int32_t l_413 = (-6L);
    int32_t l_439 = (-2L);
    int16_t l_488 = 0L;
    uint64_t l_515 = 0x23120A5606815ADCLL;
    uint16_t *l_537[5];
    uint8_t * const l_550 = &g_425;
    uint32_t *l_554 = (void*)0;
    uint32_t **l_553 = &l_554;
    /* Starts on g_78 but is not fixed there: one statement moves it to l_439, and another moves it
       through l_971 to the target of g_103. A store through *l_649 has to be read with the path
       taken so far in mind. */
    int32_t *l_649 = &g_78;
    int64_t l_676 = 5L;
    int32_t l_734 = 0x3DF415F3L;
    /* Nine copies of one address. The pointers are const but the struct behind them is not, so its
       f1 may still change. */
    struct S0 * const l_827[9] = {&g_375,&g_375,&g_375,&g_375,&g_375,&g_375,&g_375,&g_375,&g_375};
    int32_t l_834 = 0L;
    int32_t l_844[7] = {1L,1L,1L,1L,1L,1L,1L};
    uint64_t *l_941[6] = {&g_126,&g_126,&g_126,&g_126,&g_126,&g_126};
    uint64_t **l_940 = &l_941[3];
    int8_t ** const **l_1001 = (void*)0;
    int8_t ***l_1003[8] = {&g_172,&g_172,&g_172,&g_172,&g_172,&g_172,&g_172,&g_172};
    int32_t l_1044 = 0xA8A724A9L;
    uint32_t *l_1100 = &g_876[4][4];
    uint32_t **l_1099 = &l_1100;
    int32_t *l_1166 = &g_1010[5];
    int64_t l_1205 = 0x5727F17402AB5DC0LL;
    int i;
    /* Points all five entries at g_157[1]. This must precede the use of l_1029, which gives other
       code a way to one of these slots. */
    for (i = 0; i < 5; i++)
        l_537[i] = &g_157[1];
    /* Ends in one of two states. If g_84 is nonzero the break on the first pass leaves g_126 at 0;
       if it is zero, nothing in the body changes it and the counter runs up to 39. The != test is
       met because the step is 1. */
    for (g_126 = 0; (g_126 != 39); ++g_126)
    { /* block id: 150 */
        uint16_t *l_398 = &g_157[5];
        int32_t l_411 = 1L;
        uint64_t *l_412[6] = {&g_381,&g_381,&g_381,&g_381,&g_381,&g_381};
        int32_t l_414 = 0xA8567838L;
        uint8_t *l_431 = &g_193;
        int32_t l_518[8] = {0L,8L,0L,8L,0L,8L,0L,8L};
        const uint8_t *l_548 = &g_549;
        uint32_t ***l_558 = &g_555;
        int32_t *l_559 = &l_439;
        int i;
        /* Reads g_84 through the volatile pointer g_373. It is the one way out of the loop apart
           from the counter reaching its bound. */
        if ((*g_373))
            break;
    }
    (*g_560) = &l_439;
    /* The comma operators drop the multiplication, leaving 0x3B80FD53 + 7 = 0x3B80FD5A. That is
       compared with g_375.f0, which is -2, so the condition holds. The dropped part still runs:
       &g_555 == &l_553 is 0, so the OR leaves g_434 as it was, and g_155[2] receives that value. */
    if ((g_561 , ((safe_add_func_uint32_t_u_u(((safe_mul_func_int8_t_s_s(p_38, ((safe_mul_func_int8_t_s_s(((((safe_rshift_func_uint16_t_u_s(((((p_37 >= (g_155[2] = (g_434 |= (&g_555 == &l_553)))) > 0x5A559F22L) && (safe_sub_func_uint64_t_u_u(18446744073709551615UL, p_38))) ^ p_37), 1)) & p_37) , &l_488) == &g_161), 0xA2L)) , 0UL))) , 0x3B80FD53L), 7L)) != g_375.f0)))
    { /* block id: 232 */
        /* Address of the same variable that g_560 points to, so the assignment below copies g_103
           onto itself. The pointer set just before the test is kept. */
        int32_t **l_573 = &g_103;
        (*l_573) = (*g_560);
    }
    else
    { /* block id: 234 */
        int32_t *l_574 = &g_84;
        /* Alias for g_375.f1. Many expressions in this branch assign through it, and the loop
           further down uses the same member as its counter. */
        int16_t *l_578 = &g_375.f1;
        int32_t l_589 = 6L;
        uint32_t l_601 = 0xB9604662L;
        /* Has no initialiser and 162 elements. The triple loop below fills it, and l_955 holds
           addresses of individual elements. */
        int8_t ***l_675[6][9][3];
        int32_t l_735 = 1L;
        uint32_t *l_785 = &g_322;
        uint32_t **l_784 = &l_785;
        int64_t l_816 = 1L;
        int32_t l_840[9][7][4] = {{{(-1L),0xDD6793A9L,0L,4L},{(-1L),(-1L),1L,0L},{1L,4L,(-1L),0xB39BDEF3L},{0xDD6793A9L,0x49B7129CL,0x627434E0L,(-1L)},{0x6B805143L,(-8L),0x9C91C761L,0x66227D22L},{(-8L),4L,0xAD3EC1B1L,0x27B93A3AL},{0L,(-1L),1L,4L}},{{(-2L),0x083346B4L,0x083346B4L,(-2L)},{0x27B93A3AL,0x66227D22L,0xAD3EC1B1L,0x9C91C761L},{0x49B7129CL,(-7L),0x95D02AE7L,0x97E8E3D0L},{0x6B805143L,1L,(-10L),0x97E8E3D0L},{0x083346B4L,(-7L),(-1L),0x9C91C761L},{0x3869540BL,0x66227D22L,0xF0613379L,(-2L)},{(-1L),0x083346B4L,0L,4L}},{{(-1L),(-1L),1L,0x27B93A3AL},{0x3869540BL,4L,(-3L),0x66227D22L},{0xDD6793A9L,(-8L),(-10L),(-1L)},{0x9C91C761L,0x49B7129CL,0x9C91C761L,0xB39BDEF3L},{0x49B7129CL,4L,(-1L),0L},{0L,(-1L),0x083346B4L,4L},{0xF698C828L,0xDD6793A9L,0x083346B4L,0xF698C828L}},{{0L,0x66227D22L,(-1L),0x6B805143L},{0x49B7129CL,(-4L),0x9C91C761L,0x97E8E3D0L},{0x9C91C761L,0x97E8E3D0L,(-10L),1L},{0xDD6793A9L,(-7L),(-3L),0x6B805143L},{0x3869540BL,0xB39BDEF3L,1L,(-2L)},{(-1L),0xDD6793A9L,0L,0L},{(-1L),(-1L),0xF0613379L,0L}},{{0x3869540BL,0L,(-1L),0x66227D22L},{0x083346B4L,0x49B7129CL,(-10L),(-1L)},{0x6B805143L,0x49B7129CL,0x95D02AE7L,0x66227D22L},{0x49B7129CL,0L,0xAD3EC1B1L,0L},{0x27B93A3AL,(-1L),0x083346B4L,0L},{(-2L),0xDD6793A9L,1L,(-2L)},{0L,0xB39BDEF3L,0xAD3EC1B1L,0x6B805143L}},{{(-8L),0xAD3EC1B1L,0L,0xB45F760FL},{0L,(-8L),0x3869540BL,(-8L)},{0xF698C828L,(-1L),0xF0613379L,0L},{0x95D02AE7L,(-4L),0xB45F760FL,(-3L)},{1L,0xF698C828L,0xDD6793A9L,0x083346B4L},{1L,0xF0613379L,0xB45F760FL,0xB39BDEF3L},{0x95D02AE7L,0x083346B4L,0xF0613379L,8L}},{{0xF698C828L,0x27B93A3AL,0x3869540BL,1L},{0L,0L,0L,(-4L)},{0L,0x083346B4L,0x627434E0L,(-1L)},{0xB39BDEF3L,1L,(-2L),0x083346B4L},{(-1L),0x27D0401EL,0x27D0401EL,(-1L)},{(-1L),(-4L),0x627434E0L,0L},{0x27B93A3AL,0xAD3EC1B1L,4L,(-8L)}},{{0L,0xB45F760FL,0x835BC5F3L,(-8L)},{0x27D0401EL,0xAD3EC1B1L,0xF0613379L,0L},{0x9C91C761L,(-4L),0x49B7129CL,(-1L)},{1L,0x27D0401EL,1L,0x083346B4L},{0xF0613379L,1L,0xB45F760FL,(-1L)},{0x9C91C761L,0x083346B4L,0x97E8E3D0L,(-4L)},{0xF698C828L,0L,0x835BC5F3L,1L}},{{0L,0x27B93A3AL,0L,8L},{0x27B93A3AL,0x083346B4L,0x796E0C9FL,0xB39BDEF3L},{0xB39BDEF3L,0xF0613379L,0x27D0401EL,0x083346B4L},{(-3L),0xF698C828L,0x27D0401EL,(-3L)},{0xB39BDEF3L,(-4L),0x796E0C9FL,0L},{0x27B93A3AL,(-1L),0L,(-8L)},{0L,(-8L),0x835BC5F3L,0xB45F760FL}}};
        uint32_t ** const * const l_888 = &g_555;
        uint16_t l_911[2][2][3] = {{{65526UL,65526UL,0UL},{65526UL,65526UL,0UL}},{{65526UL,65526UL,0UL},{65526UL,65526UL,0UL}}};
        struct S0 *l_935[7] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
        int8_t ****l_955[4][10] = {{(void*)0,(void*)0,&l_675[2][4][1],&l_675[3][3][0],&l_675[4][3][0],&l_675[4][3][0],&l_675[3][3][0],&l_675[2][4][1],(void*)0,(void*)0},{&l_675[4][3][0],&l_675[3][3][0],&l_675[2][4][1],(void*)0,(void*)0,&l_675[4][3][0],(void*)0,&l_675[2][0][2],(void*)0,&l_675[4][3][0]},{(void*)0,&l_675[3][3][0],&l_675[2][3][1],&l_675[3][3][0],(void*)0,&l_675[1][6][1],&l_675[3][3][0],&l_675[2][0][2],(void*)0,(void*)0},{(void*)0,(void*)0,&l_675[2][4][1],&l_675[3][3][0],&l_675[4][3][0],&l_675[4][3][0],&l_675[3][3][0],&l_675[2][4][1],(void*)0,(void*)0}};
        uint16_t l_978 = 0x341CL;
        int8_t l_1054 = 0xAAL;
        uint32_t l_1067 = 1UL;
        int8_t **l_1084 = (void*)0;
        int32_t l_1130 = 5L;
        int32_t *l_1168[8] = {&l_439,&g_1010[0],&l_439,&l_439,&g_1010[0],&l_439,&l_439,&g_1010[0]};
        uint32_t l_1169 = 0x13F3160EL;
        const int32_t l_1204[4] = {0xA2EABEB0L,0xA2EABEB0L,0xA2EABEB0L,0xA2EABEB0L};
        uint8_t l_1279 = 0UL;
        int i, j, k;
        /* Stores &g_172 everywhere, so no element is null. A later comparison of one element with
           null is therefore 0, which fixes a shift count at 0. */
        for (i = 0; i < 6; i++)
        {
            for (j = 0; j < 9; j++)
            {
                for (k = 0; k < 3; k++)
                    l_675[i][j][k] = &g_172;
            }
        }
        (*g_575) = l_574;
        /* The dividend is a comparison, 0 or 1, and the divisor is a very large constant, so the
           quotient is 0 and so is its AND with p_37. What remains is 0 < **g_540, true when g_193
           is nonzero. The nested ^= on l_589 flips its lowest bit at most. */
        if ((((safe_div_func_uint64_t_u_u(((((l_578 = l_578) == &l_488) | (*l_574)) > (((l_589 ^= (((safe_lshift_func_int16_t_s_u((((g_80[8][7][0] != ((*l_574) | (safe_add_func_uint64_t_u_u(0UL, ((safe_add_func_uint64_t_u_u(p_38, (safe_sub_func_uint16_t_u_u(g_273.f0, (safe_add_func_uint32_t_u_u(0x23A98F1AL, p_37)))))) == l_401))))) | 0x612FL) == 1L), p_37)) <= (*g_541)) && 4294967290UL)) , (*l_574)) < (*g_103))), 0xADEC3DEA7FF38987LL)) & p_37) < (**g_540)))
        { /* block id: 238 */
            int16_t l_590[1][4] = {{(-1L),(-1L),(-1L),(-1L)}};
            int8_t ***l_605 = &g_172;
            int8_t ****l_604[1];
            int32_t l_645[1];
            /* Alias for g_383. Conditions in this block assign and mask through it, so that global
               can change while a branch is being decided. */
            int64_t *l_665 = &g_383;
            uint32_t l_736 = 4294967290UL;
            int8_t l_765 = 0x96L;
            /* Holds the address of l_578, so **l_778 writes g_375.f1 for as long as l_578 is not
               moved. */
            int16_t **l_778 = &l_578;
            uint8_t *l_787 = &g_489;
            uint16_t l_836[8];
            uint32_t l_845 = 0x94EB5CF2L;
            uint32_t **l_873[4][4] = {{&l_785,&l_785,&l_785,&l_785},{&l_785,&l_785,&l_785,&l_785},{&l_785,&l_785,&l_785,&l_785},{&l_785,&l_785,&l_785,&l_785}};
            int32_t l_884 = 0xA507AE2AL;
            uint64_t *l_885 = &g_126;
            int32_t l_886[9];
            int16_t l_931 = 0L;
            uint16_t **l_1029 = &l_537[3];
            int i, j;
            /* This and the next three loops initialise arrays that have no initialiser of their
               own. Each bound repeats the array dimension and has to change with it. */
            for (i = 0; i < 1; i++)
                l_604[i] = &l_605;
            for (i = 0; i < 1; i++)
                l_645[i] = 0xDA175FD3L;
            for (i = 0; i < 8; i++)
                l_836[i] = 0x9C3DL;
            for (i = 0; i < 9; i++)
                l_886[i] = 1L;
            /* Splits on p_37 only. The nonzero side does the larger updates and can return early;
               the zero side just prepares locals and raises l_736 by one. */
            if (p_37)
            { /* block id: 239 */
                uint32_t l_646 = 7UL;
                int16_t *l_662 = &l_590[0][2];
                uint64_t *l_704 = &g_126;
                uint32_t ***l_718 = &l_553;
                uint32_t ****l_719 = &l_718;
                int32_t l_723 = (-9L);
                /* The last comparison is a 0-or-1 value against 65535, so it is false and the else
                   side follows. Before that, g_375.f1 has been set to the low 16 bits of p_37 and
                   ORed with g_344, and l_413 has had a remainder ORed in. */
                if ((((((*l_578) = p_37) , ((l_590[0][2] < (p_38 && (-4L))) <= (l_413 |= (safe_mod_func_uint32_t_u_u(p_37, (safe_lshift_func_uint16_t_u_s(l_515, (safe_rshift_func_uint16_t_u_s((safe_div_func_int16_t_s_s(((((*l_578) |= g_344) <= ((safe_rshift_func_uint16_t_u_u(0x4B88L, 0)) < l_401)) < 0x20L), p_38)), 5))))))))) < 0xBDDF6D676203A734LL) > 65535UL))
                { /* block id: 243 */
                    int32_t *l_621 = (void*)0;
                    int32_t *l_622 = &g_623[7];
                    uint8_t **l_627 = (void*)0;
                    int32_t l_644 = 0x330D1801L;
                    uint32_t l_664[7] = {0UL,4294967288UL,4294967288UL,0UL,4294967288UL,4294967288UL,0UL};
                    int i;
                    /* The || with -1 gives 1, and 1 & 65534 is 0 because 65534 is even. The
                       condition is thus 0 whatever the operands are, while the store to g_623[7]
                       inside it still happens. */
                    if (((((l_601 >= (p_38 , (safe_rshift_func_int16_t_s_s((((*l_622) = (((void*)0 == l_604[0]) == (safe_add_func_uint64_t_u_u((0x622B5DC7L < (safe_mul_func_uint16_t_u_u((!(safe_add_func_int64_t_s_s((safe_add_func_int64_t_s_s((safe_lshift_func_uint8_t_u_s((((0xCAL ^ ((-9L) >= (((*g_541) || (-4L)) >= p_37))) >= g_6) < l_401), (***g_138))), 0UL)), p_38))), g_157[2]))), 0xE35A2037C66D9241LL)))) , p_38), 15)))) != g_381) || (-1L)) & 65534UL))
                    { /* block id: 245 */
                        (*g_103) = l_590[0][2];
                        (*g_103) |= (!6UL);
                    }
                    else
                    { /* block id: 248 */
                        int32_t **l_647 = &g_103;
                        int32_t **l_648[1][7][8] = {{{&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574},{&l_574,&l_574,&l_574,&l_574,(void*)0,&l_574,&l_574,(void*)0},{(void*)0,&l_574,&l_574,(void*)0,(void*)0,&l_574,&l_574,&l_574},{&l_574,&l_574,&l_574,(void*)0,&l_574,(void*)0,&l_574,&l_574},{&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574},{&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574},{&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574,&l_574}}};
                        int16_t **l_663 = (void*)0;
                        int i, j, k;
                        /* Two chained stores: the target of g_103 is XORed with a remainder, and
                           the result is then ANDed into l_645[0]. The remainder by g_383 falls
                           back to the dividend when g_383 is 0. */
                        l_645[0] &= ((*g_103) ^= (l_488 , (safe_mod_func_uint64_t_u_u(((l_627 != l_627) ^ ((safe_rshift_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((((((p_38 || (-4L)) >= (safe_mul_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((((g_157[2] = (p_38 || (((safe_lshift_func_uint16_t_u_u(1UL, ((safe_div_func_uint16_t_u_u((g_5 && (safe_add_func_uint32_t_u_u(0xB3916D3EL, l_488))), g_557)) | 5UL))) ^ 0L) & 1UL))) || (-1L)) <= 0x93L), l_644)), 0UL))) > (-1L)) == (-3L)) < g_381), 0L)) , l_590[0][2]), 0)) || 0x4CDA80C4L)), g_383))));
                        /* Moves both g_103 and l_649 to l_439. From here on the following
                           statements change that local and no longer g_84 or g_78. */
                        l_649 = ((*l_647) = (l_646 , &l_439));
                        (*l_574) |= ((*l_649) = (**l_647));
                        (*g_103) |= (safe_sub_func_int64_t_s_s(g_547, (safe_rshift_func_int16_t_s_s(0L, (safe_mul_func_int8_t_s_s(0L, ((p_38 & 0xC9D6L) , (safe_lshift_func_int16_t_s_s(((*l_578) = ((safe_lshift_func_uint8_t_u_u((g_4 & (((***l_605) ^= (((safe_mul_func_int16_t_s_s(((**g_540) != p_38), ((l_662 = l_662) != (void*)0))) & 0x26L) , l_664[0])) <= p_38)), (*g_541))) && p_38)), g_381)))))))));
                    }
                    (*g_103) = ((void*)0 == l_665);
                }
                else
                { /* block id: 262 */
                    uint8_t **l_666 = &g_541;
                    int32_t l_681 = 0xB0DFF283L;
                    int32_t l_710 = 1L;
                    int32_t l_711 = 0xF439ABBEL;
                    (*g_103) = p_38;
                    /* The tested value is p_37 cut to 16 bits and shifted right by 0, since a
                       filled slot compared with null gives 0 and 0 % 5 is 0. So 0x10000 counts as
                       zero here and 0x10001 as nonzero. */
                    if (((((void*)0 != l_666) ^ (safe_div_func_uint8_t_u_u((*g_541), 0xB6L))) , (safe_rshift_func_uint16_t_u_u(p_37, (safe_mul_func_int8_t_s_s((safe_mod_func_uint32_t_u_u(((void*)0 == l_675[5][7][0]), l_676)), (0x37L | (*g_541))))))))
                    { /* block id: 264 */
                        (*l_574) |= (safe_mul_func_uint16_t_u_u((*l_649), g_375.f2));
                        (*l_574) = p_38;
/* Also reached by the goto in the other branch when g_434 is nonzero. That jump performs just the
   store that follows the label and then leaves the whole if statement, which skips the rest of the
   else branch. */
lbl_692:
                        (*g_103) = 0x3B2E9914L;
                    }
                    else
                    { /* block id: 268 */
                        uint64_t *l_680[3][6] = {{&g_381,&g_381,&l_515,&g_381,&g_381,&g_381},{&g_126,&g_381,&g_381,&g_126,&g_381,&g_126},{&g_126,&g_381,&g_126,&g_381,&g_381,&g_126}};
                        int32_t l_691 = 0x0DC3D406L;
                        int32_t *l_712 = &l_589;
                        int i, j;
                        (*g_103) = (l_691 |= (((((safe_unary_minus_func_uint8_t_u((((*l_665) = g_5) < (l_681 &= g_489)))) & p_38) || (((*l_574) , (***g_138)) , (((*g_541) >= (+(safe_mod_func_int16_t_s_s(0L, (safe_rshift_func_int8_t_s_u((safe_sub_func_uint64_t_u_u(((*l_649) = g_434), (safe_mul_func_int16_t_s_s(g_375.f1, g_193)))), (**g_540))))))) != p_38))) >= p_38) ^ (*l_574)));
                        /* Decides whether the larger update of l_589 and the redirection of g_103
                           take place. Both are passed over when g_434 is nonzero. */
                        if (g_434)
                            goto lbl_692;
                        (*l_712) &= ((+((((**l_666) = ((l_710 &= (safe_sub_func_int64_t_s_s(((safe_sub_func_int16_t_s_s(((((safe_lshift_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_s((((safe_div_func_int32_t_s_s((&g_381 == l_704), 0xFB90FE2BL)) != ((*l_662) ^= (0x7B0D8294A17E0CF3LL || (safe_rshift_func_int8_t_s_u((-3L), 2))))) > 1L), 4)) & (((safe_add_func_int32_t_s_s(((((+(*l_649)) , (l_691 = l_691)) , l_645[0]) && 0x4F73D1D1L), p_37)) && g_344) , l_681)), 5)) >= 0UL) | l_646) != p_37), 0x5BBEL)) , (*l_574)), l_645[0]))) | 65535UL)) == l_646) == l_711)) >= l_681);
                        (*g_713) = &l_589;
                    }
                    /* l_711 is not modified after its initialisation, so the value returned is
                       0xF439ABBE, here read as unsigned. */
                    return l_711;
                }
                (*g_103) = (((safe_lshift_func_int8_t_s_u((safe_div_func_uint16_t_u_u((p_38 & (&g_555 != ((*l_719) = l_718))), (l_723 &= (safe_sub_func_uint8_t_u_u((safe_unary_minus_func_int16_t_s(p_37)), (5UL ^ g_375.f2)))))), 0)) && g_623[0]) , ((safe_mod_func_int32_t_s_s((+l_645[0]), (*l_649))) == 0x77L));
            }
            else
            { /* block id: 287 */
                int64_t l_727[1];
                int32_t *l_728 = &l_439;
                int32_t *l_729 = &g_78;
                int32_t l_730[7][9] = {{3L,0x5B0B863EL,(-1L),3L,0L,0L,3L,(-1L),0x5B0B863EL},{0x62FF199DL,0x5A6A6501L,(-1L),0x62FF199DL,0x2E106F3EL,0x2E106F3EL,0x62FF199DL,(-1L),0x5A6A6501L},{3L,0x5B0B863EL,(-1L),3L,0L,0L,3L,(-1L),0x5B0B863EL},{0x62FF199DL,0x5A6A6501L,(-1L),0x62FF199DL,0x2E106F3EL,0x2E106F3EL,0x62FF199DL,(-1L),0x5A6A6501L},{3L,0x5B0B863EL,(-1L),3L,0L,0L,3L,(-1L),0x5B0B863EL},{0x62FF199DL,0x5A6A6501L,(-1L),0x62FF199DL,0x2E106F3EL,0x2E106F3EL,0x62FF199DL,(-1L),0x5A6A6501L},{3L,0x5B0B863EL,(-1L),3L,0L,0L,3L,(-1L),0x5B0B863EL}};
                int32_t *l_731 = (void*)0;
                int32_t *l_732 = (void*)0;
                int32_t *l_733[5];
                uint32_t l_841[6][5][5] = {{{0xB4E40C35L,18446744073709551611UL,18446744073709551615UL,0UL,0UL},{0xB4E40C35L,18446744073709551615UL,0xE608CE9DL,0x27AB60DCL,0xE7422062L},{0UL,18446744073709551612UL,9UL,0x76A01419L,0UL},{0xA4F5366FL,0xE069E50FL,18446744073709551615UL,0x76A01419L,18446744073709551612UL},{18446744073709551609UL,0xE608CE9DL,0xE069E50FL,0x27AB60DCL,0x9AF7A210L}},{{18446744073709551615UL,0UL,18446744073709551615UL,0UL,18446744073709551615UL},{0x826D4EF1L,0UL,9UL,1UL,0x894A6594L},{0x1BB5BBADL,0x8311C228L,0x8311C228L,0x1BB5BBADL,0xF5497CDFL},{0x346E5667L,18446744073709551615UL,0x8C93AA7FL,1UL,0xF5497CDFL},{18446744073709551615UL,0xB4E40C35L,0xA4F5366FL,0x745003CAL,0x257DFA25L}},{{0x745003CAL,1UL,0x826D4EF1L,1UL,9UL},{1UL,18446744073709551611UL,0x826D4EF1L,0x1BB5BBADL,18446744073709551615UL},{18446744073709551615UL,0x826D4EF1L,0xA4F5366FL,18446744073709551615UL,0x807F48CAL},{1UL,18446744073709551611UL,0x8C93AA7FL,18446744073709551615UL,0x22C3F23EL},{1UL,1UL,0x8311C228L,0x58AF8F6BL,18446744073709551614UL}},{{18446744073709551615UL,0xB4E40C35L,0x27AB60DCL,0x44AF56C8L,0x22C3F23EL},{1UL,18446744073709551615UL,1UL,0x44AF56C8L,0x807F48CAL},{0x745003CAL,0x8311C228L,18446744073709551615UL,0x58AF8F6BL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL,1UL,18446744073709551615UL,9UL},{0x346E5667L,18446744073709551615UL,0x27AB60DCL,18446744073709551615UL,0x257DFA25L}},{{0x1BB5BBADL,0x8311C228L,0x8311C228L,0x1BB5BBADL,0xF5497CDFL},{0x346E5667L,18446744073709551615UL,0x8C93AA7FL,1UL,0xF5497CDFL},{18446744073709551615UL,0xB4E40C35L,0xA4F5366FL,0x745003CAL,0x257DFA25L},{0x745003CAL,1UL,0x826D4EF1L,1UL,9UL},{1UL,18446744073709551611UL,0x826D4EF1L,0x1BB5BBADL,18446744073709551615UL}},{{18446744073709551615UL,0x826D4EF1L,0xA4F5366FL,18446744073709551615UL,0x807F48CAL},{1UL,18446744073709551611UL,0x8C93AA7FL,18446744073709551615UL,0x22C3F23EL},{1UL,1UL,0x8311C228L,0x58AF8F6BL,18446744073709551614UL},{18446744073709551615UL,0xB4E40C35L,0x27AB60DCL,0x44AF56C8L,0x22C3F23EL},{1UL,18446744073709551615UL,1UL,0x44AF56C8L,0x807F48CAL}}};
                int i, j, k;
                /* Fills the single element, since l_727 has no initialiser. */
                for (i = 0; i < 1; i++)
                    l_727[i] = 0x32D32FA2F7B4EB87LL;
                /* All five pointers go to the same element, row 6 and column 7, which is the
                   second to last column of the last row. */
                for (i = 0; i < 5; i++)
                    l_733[i] = &l_730[6][7];
                /* Unsigned, so 4294967290 becomes 4294967291 and the largest value would wrap to
                   0. */
                ++l_736;
            }
            /* Apart from its result this statement sets g_874 to null, assigns l_884 and g_126,
               masks g_383, XORs into l_645[0] and overwrites *l_574. It has to come before the
               test below, which may read g_84 through g_103. */
            l_886[2] = (safe_div_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((((((*l_649) <= (safe_sub_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s((((*l_885) = (((+((p_38 , ((*l_665) &= ((safe_div_func_uint32_t_u_u((safe_add_func_int16_t_s_s(g_193, (safe_rshift_func_uint16_t_u_s((l_884 = ((safe_div_func_uint8_t_u_u((l_873[1][0] != (g_874 = (void*)0)), (l_645[0] ^= (g_561 , ((safe_mul_func_uint8_t_u_u((((p_37 >= (safe_mod_func_int8_t_s_s(((0UL ^ (!((*l_574) = ((safe_sub_func_int32_t_s_s((**g_792), p_38)) >= p_38)))) | 0x0F8BF70CL), l_836[1]))) ^ (*l_649)) , (**g_540)), p_38)) >= 0xB8BD40616137B664LL))))) < g_344)), (*l_649))))), 0x98786CD2L)) || p_37))) && 0xDD95A346B4E55608LL)) != g_193) , g_273.f0)) == g_876[0][0]), 4)), 7UL))) , &l_515) != &g_381) < 0L), l_845)), (-9L)));
            /* Reads the integer that g_103 points to at this moment. Earlier statements can have
               moved that pointer, so this is not necessarily a test of g_84. */
            if ((**g_560))
            { /* block id: 347 */
                uint8_t l_899 = 247UL;
                struct S0 *l_932 = &g_375;
                uint64_t **l_942 = &l_941[5];
                (*l_574) |= ((+(((void*)0 == l_888) < p_38)) || (*l_649));
                if ((*l_574))
                { /* block id: 349 */
                    const uint32_t l_889 = 0x60AD1DC3L;
                    /* l_889 is a nonzero constant, so this block ends by returning p_38 after its
                       stores to g_84, the target of l_649, g_425, g_489 and g_375.f1. */
                    if (l_889)
                    { /* block id: 350 */
                        uint64_t l_892 = 0x3F3A70ABF41F9528LL;
                        int32_t l_900[1][10] = {{0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL,0x45A6DC8AL}};
                        int i, j;
                        (*l_574) = (safe_add_func_uint64_t_u_u(l_892, ((safe_sub_func_int32_t_s_s((safe_lshift_func_int8_t_s_u(p_38, 1)), 0x124D71C2L)) <= ((*l_649) & (-1L)))));
                        (*l_649) = ((*l_574) = (((safe_add_func_uint16_t_u_u((l_900[0][9] = l_899), (-1L))) <= ((safe_sub_func_int64_t_s_s((safe_div_func_uint32_t_u_u(0UL, (~(safe_mod_func_int64_t_s_s((~(((*l_550) &= (0xACBEL || 65533UL)) != ((*l_787) = l_892))), (((p_37 | ((*l_578) |= 0xC2EDL)) > (safe_lshift_func_int8_t_s_s((l_911[1][1][0] && 0xF398L), l_892))) && 65535UL)))))), g_561.f0)) > 0x71DEL)) == 0xD4L));
                        return p_38;
                    }
                    else
                    { /* block id: 359 */
                        return l_899;
                    }
                }
                else
                { /* block id: 362 */
                    int32_t *l_928 = &g_623[7];
                    int32_t **l_927[9][4][1] = {{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}},{{&l_928},{&l_928},{&l_928},{&l_928}}};
                    int32_t l_930 = (-3L);
                    int i, j, k;
                    /* The comma leaves *l_574 as the tested value. This block is entered with it
                       equal to 0 and the stores in the expression do not touch g_84, so the else
                       side follows. Those stores set g_383, l_645[0] and g_929. */
                    if ((((safe_unary_minus_func_int64_t_s(((((safe_sub_func_int32_t_s_s(((((*l_574) <= (safe_rshift_func_uint16_t_u_s((safe_mul_func_int8_t_s_s((((((*l_665) = 0xD5A999EBB5FC32F2LL) == (safe_rshift_func_uint8_t_u_u((~p_37), 7))) & ((((((l_645[0] = ((((g_549 >= (+(l_645[0] ^ ((&l_888 != g_925[3]) && ((g_929 = l_554) != (void*)0))))) < 0x8C209F1AL) , 9UL) < 0x1419L)) && 4294967293UL) >= l_930) ^ 0xFB15990FL) < g_344) && p_37)) , l_930), (*l_649))), l_930))) <= p_37) != (*g_541)), l_930)) , l_931) < g_157[2]) <= g_273.f3))) > p_37) , (*l_574)))
                    { /* block id: 366 */
                        return l_930;
                    }
                    else
                    { /* block id: 368 */
                        struct S0 **l_933 = (void*)0;
                        struct S0 **l_934[6][8][5] = {{{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0}},{{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,(void*)0,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,(void*)0,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932}},{{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,(void*)0,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,(void*)0,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932}},{{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,(void*)0,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,(void*)0,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0}},{{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,(void*)0,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,(void*)0,(void*)0,&l_932}},{{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,(void*)0,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,&l_932},{&l_932,&l_932,&l_932,&l_932,(void*)0}}};
                        int i, j, k;
                        /* Assigned from right to left, so l_935[6], g_937 and g_939 all end up
                           pointing to g_375. After this, g_937 no longer leads to g_938. */
                        g_939 = (g_937 = (l_935[6] = l_932));
                        (*g_103) = (l_930 ^= 0x10346FADL);
                    }
                    l_942 = l_940;
                    return l_930;
                }
            }
            else
            { /* block id: 378 */
                int8_t l_959 = (-5L);
                int32_t **l_969 = (void*)0;
                int32_t **l_970 = (void*)0;
                int32_t **l_971 = &l_649;
                uint8_t l_974 = 0UL;
                int32_t *l_977[9] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                uint8_t **l_1028 = &g_541;
                int i;
                /* With p_37 nonzero this side returns p_37; otherwise control continues at the
                   shared code behind lbl_981. The first part also sets g_193 to 0 through its loop
                   header. */
                if (p_37)
                { /* block id: 379 */
                    struct S0 *l_946 = (void*)0;
                    uint64_t l_954[5][9] = {{0UL,18446744073709551612UL,0x1F0CEDA1FE08EA88LL,0x82DEBF89F92B4BE2LL,0x4667EFD59D2210AFLL,1UL,0x009C0237F924E3AALL,0UL,0x51A1C60447C894EBLL},{18446744073709551612UL,1UL,0x0B12E2563D3A573ALL,0xF9C257E2C9FA5C07LL,0xF9C257E2C9FA5C07LL,0x0B12E2563D3A573ALL,1UL,18446744073709551612UL,0x12961B2542F8FD74LL},{0UL,0x4667EFD59D2210AFLL,0x009C0237F924E3AALL,18446744073709551610UL,0xF9C257E2C9FA5C07LL,5UL,1UL,0x82DEBF89F92B4BE2LL,0x82DEBF89F92B4BE2LL},{0xF1CF17BFF7E2D3CALL,0x1F0CEDA1FE08EA88LL,0x4667EFD59D2210AFLL,18446744073709551612UL,0x4667EFD59D2210AFLL,0x1F0CEDA1FE08EA88LL,0xF1CF17BFF7E2D3CALL,5UL,0x12961B2542F8FD74LL},{5UL,0UL,0xF1CF17BFF7E2D3CALL,18446744073709551612UL,0x82DEBF89F92B4BE2LL,0xF9C257E2C9FA5C07LL,0x51A1C60447C894EBLL,0x4667EFD59D2210AFLL,0x51A1C60447C894EBLL}};
                    int8_t **l_956 = (void*)0;
                    int32_t l_957 = 6L;
                    int i, j;
                    /* The header stores 0 in g_193 and tests 0 > 41, which is false. Execution
                       goes straight to the statement after the loop, which ORs the values behind
                       l_649 and l_574. */
                    for (g_193 = 0; (g_193 > 41); g_193 = safe_add_func_uint8_t_u_u(g_193, 4))
                    { /* block id: 382 */
                        uint32_t l_945 = 1UL;
                        int32_t *l_958 = &l_589;
                        int32_t **l_960 = (void*)0;
                        l_945 |= (**g_713);
                        (*g_947) = l_946;
                        l_959 = (safe_div_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u((*l_649), (*l_574))), ((*l_958) = ((p_38 , (safe_sub_func_int16_t_s_s((((*g_307) != (((-1L) <= l_954[1][4]) , l_955[0][4])) && 0x2548L), (((l_956 == (void*)0) != 0x204AL) != 2UL)))) , l_957))));
                        if (p_38)
                            goto lbl_981;
                        (*g_961) = l_958;
                        if (l_601)
                            goto lbl_966;
                    }
                    /* The shift by 0 only narrows *l_574 to 8 bits. The result goes to *l_574
                       first and is then ORed into l_840[1][4][1], so 0x1FF would contribute 0xFF. */
                    l_840[1][4][1] |= ((*l_574) = ((*l_649) | (safe_lshift_func_uint8_t_u_u((*l_574), 0))));
                    return p_37;
                }
                else
                { /* block id: 392 */
/* Target of a goto in the p_37 branch, so the code below can be entered without p_37 being zero.
   It must not assume the condition of the enclosing else. */
lbl_966:
                    /* Assigns -11 to g_773 and tests it against -22. They differ, so control moves
                       on with g_773 at -11. */
                    for (g_773 = (-11); (g_773 == (-22)); --g_773)
                    { /* block id: 395 */
                        if (p_38)
                            break;
                        return (*g_875);
                    }
                    (*l_574) = (safe_rshift_func_uint16_t_u_s(((&l_645[0] != ((*l_971) = (*g_792))) , (safe_mul_func_int8_t_s_s(l_974, (((((**g_540) | (g_489 = (l_886[2] = (l_590[0][2] && g_936[1][0][3].f0)))) & ((--g_157[2]) , (**g_540))) || g_557) && ((-1L) >= l_590[0][1]))))), 6));
                }
/* Common continuation for the path with p_37 equal to 0 and for a goto from the other branch. The
   increment after it runs once per arrival. */
lbl_981:
                ++l_978;
                /* If p_38 >> 3 is nonzero then p_38 is too, so the whole condition reduces to p_38
                   being nonzero. */
                if (((safe_rshift_func_uint8_t_u_s(p_38, 3)) || p_38))
                { /* block id: 408 */
                    int32_t l_986 = 0x1F385E46L;
                    uint64_t l_1022 = 3UL;
                    (*l_574) |= (safe_rshift_func_uint16_t_u_s((p_38 < l_986), 9));
                    /* Sets l_931 to 0 and tests 0 < -23, which is false. The statement after the
                       loop therefore sees l_931 as 0. */
                    for (l_931 = 0; (l_931 < (-23)); l_931--)
                    { /* block id: 412 */
                        uint32_t l_991 = 0x11DA0FDDL;
                        const int8_t *l_1019[7];
                        const int8_t **l_1018 = &l_1019[6];
                        const int8_t ***l_1017[9][5][1] = {{{&l_1018},{&l_1018},{&l_1018},{(void*)0},{&l_1018}},{{&l_1018},{&l_1018},{&l_1018},{&l_1018},{(void*)0}},{{&l_1018},{&l_1018},{&l_1018},{&l_1018},{&l_1018}},{{(void*)0},{&l_1018},{&l_1018},{&l_1018},{&l_1018}},{{&l_1018},{(void*)0},{&l_1018},{&l_1018},{&l_1018}},{{&l_1018},{&l_1018},{(void*)0},{&l_1018},{&l_1018}},{{&l_1018},{&l_1018},{&l_1018},{(void*)0},{&l_1018}},{{&l_1018},{&l_1018},{&l_1018},{&l_1018},{(void*)0}},{{&l_1018},{&l_1018},{&l_1018},{&l_1018},{&l_1018}}};
                        int32_t l_1020 = (-1L);
                        int32_t l_1021 = (-1L);
                        int i, j, k;
                        for (i = 0; i < 7; i++)
                            l_1019[i] = &l_765;
                        g_773 &= (safe_mod_func_int8_t_s_s((((**g_136) ^= ((*g_937) , l_991)) , (p_37 || (safe_mod_func_uint16_t_u_u((((*g_137) = (*g_137)) , (safe_mul_func_int16_t_s_s((p_38 ^ ((&l_604[0] != &g_308) && ((((***l_605) = (((**g_540) , (g_157[2]++)) >= g_561.f0)) , (*l_649)) , (*l_574)))), p_37))), g_936[1][0][3].f1)))), (**g_540)));
                        l_886[2] |= (**g_792);
                        (*l_574) = (((p_38 , (&l_605 != (l_1001 = g_1000))) || ((~(l_1003[2] != ((safe_add_func_int16_t_s_s(((safe_rshift_func_int8_t_s_u(p_37, ((((*g_137) = (safe_rshift_func_uint8_t_u_s(0UL, (((*l_550) = (g_1010[5] <= (safe_lshift_func_uint16_t_u_u((0xF2L || (safe_add_func_int64_t_s_s((((((safe_lshift_func_uint8_t_u_s((**g_540), 7)) & l_991) , 0xF1717492L) <= 0x2DD452E6L) || g_273.f4), (-3L)))), 11)))) >= (**g_540))))) >= (*l_649)) ^ 0UL))) , 0x2C34L), l_991)) , l_1017[5][2][0]))) > 0xDDDBD083L)) == p_38);
                        --l_1022;
                    }
                }
                else
                { /* block id: 425 */
                    uint8_t ***l_1027[3][5][3] = {{{&g_540,&g_540,(void*)0},{&g_540,(void*)0,&g_540},{&g_540,(void*)0,&g_540},{&g_540,&g_540,(void*)0},{&g_540,(void*)0,&g_540}},{{&g_540,(void*)0,&g_540},{&g_540,&g_540,(void*)0},{&g_540,(void*)0,&g_540},{&g_540,(void*)0,&g_540},{&g_540,&g_540,(void*)0}},{{&g_540,(void*)0,&g_540},{&g_540,(void*)0,&g_540},{&g_540,&g_540,(void*)0},{&g_540,(void*)0,&g_540},{&g_540,(void*)0,&g_540}}};
                    int32_t l_1032 = 0xC4B71AB5L;
                    uint64_t l_1037 = 0x3244BBB05960DDFCLL;
                    uint32_t *l_1045 = &l_401;
                    struct S0 *l_1046 = &g_936[3][0][0];
                    int64_t *l_1047 = &l_676;
                    int i, j, k;
                    /* Storing &l_787 makes the pointer non-null, so the comparison gives 0 and the
                       value tested is g_273.f1 - 0. With its initial -14780 the first branch is
                       chosen. l_1028 keeps its new target in both cases. */
                    if ((safe_sub_func_int16_t_s_s(g_273.f1, ((l_1028 = &l_787) == (void*)0))))
                    { /* block id: 427 */
                        uint32_t l_1033[7][1];
                        int i, j;
                        for (i = 0; i < 7; i++)
                        {
                            for (j = 0; j < 1; j++)
                                l_1033[i][j] = 0x2BE02548L;
                        }
                        (*g_1030) = l_1029;
                        /* A nonzero g_425 jumps into the sibling branch, which copies the target
                           of g_103 to g_84 and returns p_38. The decrement and the store to l_884
                           happen only when g_425 is 0. */
                        if (g_425)
                            goto lbl_1036;
                        --l_1033[6][0];
                        l_884 = (-1L);
                    }
                    else
                    { /* block id: 431 */
/* Entered from above by goto as well as by the normal else path. Both ways leave the function at
   the return just below. */
lbl_1036:
                        (*l_574) = (**g_961);
                        return p_38;
                    }
                    (*l_649) = ((p_37 = l_1037) >= 4294967294UL);
                    (*g_961) = &l_886[2];
                    (*l_574) = ((((*l_1047) = (g_383 = (((((((**l_778) = (0xB1B0L & (**g_1031))) , (*l_553)) == (*l_553)) == (((*g_103) |= (((safe_lshift_func_uint8_t_u_u((--(**g_540)), p_38)) != (((((((safe_lshift_func_int8_t_s_u((l_1044 < ((*l_1045) = (&g_308 != &l_604[0]))), 4)) && (l_1046 != (void*)0)) , (*l_649)) , p_38) , p_37) , p_38) > p_37)) , (-7L))) && p_38)) != g_273.f4) <= 0xF3A34092L))) | p_37) < 8L);
                }
            }
        }
        else
        { /* block id: 448 */
            uint64_t l_1055 = 1UL;
            int32_t l_1086 = 0x54FCD4A5L;
            uint32_t * const l_1089 = (void*)0;
            int32_t l_1135 = 0xBBC770EBL;
            int32_t l_1137 = 0x53848A35L;
            int32_t l_1139 = 0L;
            int32_t l_1140 = 0x2DCA516DL;
            int32_t l_1141[2];
            uint16_t * const l_1148 = &g_157[2];
            int16_t **l_1149[8] = {&l_578,&l_578,&l_578,&l_578,&l_578,&l_578,&l_578,&l_578};
            uint32_t l_1150[4][1][6] = {{{3UL,0xDE533673L,0xC4E4F31EL,0xC4E4F31EL,0xDE533673L,3UL}},{{0UL,3UL,0xC4E4F31EL,3UL,0UL,0UL}},{{0xAA7EA088L,3UL,3UL,0xAA7EA088L,0xDE533673L,0xAA7EA088L}},{{0xAA7EA088L,0UL,0xC4E4F31EL,0xAA7EA088L,0xAA7EA088L,0xC4E4F31EL}}};
            int i, j, k;
            for (i = 0; i < 2; i++)
                l_1141[i] = 9L;
            /* Five passes, 4 down to 0, and g_375.f1 is -1 afterwards. The signed type is what
               lets the >= 0 test end the loop. */
            for (g_375.f1 = 4; (g_375.f1 >= 0); g_375.f1 -= 1)
            { /* block id: 451 */
                int32_t *l_1048 = &l_413;
                int32_t *l_1049 = (void*)0;
                int32_t *l_1050 = &l_840[1][4][1];
                int32_t *l_1051 = (void*)0;
                int32_t *l_1052 = (void*)0;
                int32_t *l_1053[6][7] = {{&g_773,&g_773,&l_734,&l_734,&g_773,&g_773,&l_734},{&g_1010[1],&l_844[1],&g_1010[1],&l_844[1],&g_1010[1],&l_844[1],&g_1010[1]},{&g_773,&l_734,&l_734,&g_773,&g_773,&l_734,&l_734},{&l_734,&l_844[1],&l_734,&l_844[1],&l_734,&l_844[1],&l_734},{&g_773,&g_773,&l_734,&l_734,&g_773,&g_773,&l_734},{&g_1010[1],&l_844[1],&g_1010[1],&l_844[1],&g_1010[1],&l_844[1],&g_1010[1]}};
                uint8_t ***l_1068 = &g_540;
                int16_t *l_1075 = (void*)0;
                int16_t *l_1076 = (void*)0;
                int16_t *l_1077 = (void*)0;
                int16_t *l_1078 = &g_938.f1;
                int8_t **l_1083 = (void*)0;
                uint8_t *l_1085 = &g_425;
                int32_t **l_1167 = &l_1166;
                int i, j;
                /* An unsigned 64-bit counter starting at 1. Five decrements take it through 0 and
                   wrap it to 18446744073709551612, which is defined behaviour for unsigned types. */
                l_1055--;
                /* The element tested is 0 in the initial table and the functions do not write to
                   it, so the loop is ended by its counter and not by this break. */
                if (g_1058[0][4][1])
                    break;
            }
        }
        ++l_1169;
        /* Puts 0 in g_425 and tests 0 > 51, which is false, so control goes on to the final return
           with g_425 at 0. */
        for (g_425 = 0; (g_425 > 51); ++g_425)
        { /* block id: 492 */
            int32_t l_1203 = (-1L);
            int32_t l_1212 = 1L;
            int16_t l_1238[1];
            uint32_t ** const l_1241 = &l_785;
            int32_t l_1255 = 1L;
            int32_t l_1276 = 0x3C7021E9L;
            int32_t l_1278[9] = {3L,0xECC10FF9L,0xECC10FF9L,3L,0xECC10FF9L,0xECC10FF9L,3L,0xECC10FF9L,0xECC10FF9L};
            int i;
            for (i = 0; i < 1; i++)
                l_1238[i] = 3L;
            /* The counter is unsigned, so -9 is stored as 4294967287. The addition works in
               int16_t, which turns that back into -9, and the sequence is -9, -6, up to 15, nine
               passes in all. It ends because 18 is hit exactly. */
            for (l_1169 = (-9); (l_1169 != 18); l_1169 = safe_add_func_int16_t_s_s(l_1169, 3))
            { /* block id: 495 */
                const int8_t * const l_1188 = &g_80[4][1][1];
                const int8_t * const *l_1187 = &l_1188;
                const int8_t * const **l_1186 = &l_1187;
                const int8_t * const ***l_1189[2][7][6];
                int32_t l_1206[5][2][8] = {{{0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L)},{0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L}},{{(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L},{0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L)}},{{0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L},{(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L}},{{0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L)},{0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L,(-5L),0x974A1600L,0x974A1600L}},{{(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L},{0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L),(-1L),0x974A1600L,(-1L)}}};
                int32_t **l_1229 = &g_929;
                int16_t l_1230 = (-1L);
                int32_t l_1231 = 0xA35F47DFL;
                uint8_t *l_1235 = (void*)0;
                uint8_t l_1253 = 254UL;
                int64_t *l_1272 = &l_816;
                int8_t l_1275[2];
                int8_t l_1277[7] = {8L,8L,(-2L),8L,8L,(-2L),8L};
                int i, j, k;
                /* Fills 84 slots with the address of l_1186. The dimensions are 2, 7 and 6, so the
                   inner bounds must not be swapped. */
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 7; j++)
                    {
                        for (k = 0; k < 6; k++)
                            l_1189[i][j][k] = &l_1186;
                    }
                }
                for (i = 0; i < 2; i++)
                    l_1275[i] = 0x24L;
                (*l_574) = 0x918286D0L;
                if ((safe_sub_func_int16_t_s_s(((safe_sub_func_int64_t_s_s((safe_rshift_func_uint8_t_u_s(((safe_sub_func_int8_t_s_s((safe_add_func_int16_t_s_s((-9L), ((((((((g_1190 = l_1186) != (*g_308)) > (*l_574)) != (safe_add_func_uint8_t_u_u((+((safe_add_func_uint8_t_u_u(((p_38 != p_37) , 255UL), 0x66L)) & (safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(l_1203, 4)), 11)))), (*l_1166)))) ^ p_37) ^ p_38) , g_1193[4]) & g_434))), l_1204[0])) , 0x59L), l_1205)), l_1206[1][0][6])) , g_1010[3]), p_38)))
                { /* block id: 498 */
                    uint32_t l_1207 = 0x114822D2L;
                    int32_t l_1208 = 0x6B693591L;
                    uint32_t l_1209[8] = {0x9FE0C762L,4UL,4UL,0x9FE0C762L,4UL,4UL,0x9FE0C762L,4UL};
                    uint8_t **l_1217 = &g_541;
                    uint8_t ***l_1218[10] = {&g_540,&g_540,&g_540,&g_540,&g_540,&g_540,&g_540,&g_540,&g_540,&g_540};
                    int32_t l_1249[5];
                    int i;
                    for (i = 0; i < 5; i++)
                        l_1249[i] = 0x3434616EL;
                    /* l_1207 is nonzero, so this break leaves the l_1169 loop as a whole and not
                       just the if block. */
                    if (l_1207)
                        break;
                    l_1209[1]--;
                    /* Writes 0x3FCC to all twelve elements of l_911 with outer variables as
                       counters. Afterwards l_735 and l_978 are 2 and g_375.f3 is 3, so the loop
                       also changes a hashed global. */
                    for (l_735 = 0; l_735 < 2; l_735 += 1)
                    {
                        for (l_978 = 0; l_978 < 2; l_978 += 1)
                        {
                            for (g_375.f3 = 0; g_375.f3 < 3; g_375.f3 += 1)
                            {
                                l_911[l_735][l_978][g_375.f3] = 0x3FCCL;
                            }
                        }
                    }
                    if (((p_38 | ((l_1212 = 1UL) <= (safe_lshift_func_int16_t_s_s(((safe_add_func_uint64_t_u_u((&l_550 == (g_540 = (l_1217 = &g_541))), (safe_lshift_func_uint8_t_u_s((((safe_sub_func_int8_t_s_s((safe_mod_func_int32_t_s_s(((((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_s((l_1229 != (void*)0), l_1209[4])), (&g_383 != &g_383))) != g_155[1]) != 0x7CL) , (*l_574)), p_37)), p_37)) || 4294967295UL) <= p_37), p_37)))) >= l_1230), p_37)))) > l_1203))
                    { /* block id: 505 */
                        uint32_t l_1232 = 0x08A6FD2EL;
                        l_1232++;
                    }
                    else
                    { /* block id: 507 */
                        uint8_t *l_1236 = &g_425;
                        uint8_t *l_1237[8][8] = {{&g_193,&g_789,&g_193,&g_425,&g_193,&g_193,&g_425,&g_193},{&g_789,&g_789,&g_193,&g_489,&g_193,&g_489,&g_193,&g_789},{&g_789,&g_193,&g_425,&g_193,&g_193,&g_425,&g_193,&g_789},{&g_193,&g_193,&g_789,&g_489,&g_789,&g_193,&g_489,&g_489},{&g_193,&g_425,&g_193,&g_193,&g_425,&g_193,&g_789,&g_193},{&g_425,&g_193,&g_789,&g_193,&g_425,&g_193,&g_193,&g_425},{&g_193,&g_489,&g_489,&g_193,&g_193,&g_425,&g_193,&g_193},{&g_489,&g_193,&g_489,&g_193,&g_789,&g_789,&g_193,&g_489}};
                        int32_t l_1246 = (-1L);
                        int64_t *l_1252 = &l_816;
                        int32_t l_1254[5][5] = {{0xF4D30750L,0x95075B40L,1L,9L,1L},{1L,1L,0x95075B40L,1L,0x54E0F948L},{0xF4D30750L,0x54E0F948L,0L,1L,1L},{1L,1L,1L,9L,4L},{0L,0x54E0F948L,0xF4D30750L,0x60C78276L,4L}};
                        int i, j;
                        (*l_1166) |= ((*l_649) = (((*l_1217) = l_1235) == (l_1237[5][3] = l_1236)));
                        l_1255 |= (l_1254[2][4] &= (l_1238[0] && (l_1212 = (l_1246 = ((*l_1166) = ((((safe_mod_func_uint32_t_u_u((l_1241 != (((*l_1252) &= (((p_38 | (p_38 != ((safe_lshift_func_int16_t_s_u(p_37, ((*l_649) &= ((((safe_div_func_uint32_t_u_u(((l_1246 < ((safe_mul_func_int16_t_s_s((l_1208 <= ((((p_38 , (g_157[5]--)) <= ((*l_578) = (p_37 < (*g_1192)))) , 1UL) | 0x54BBL)), 65529UL)) , p_38)) || l_1246), l_1230)) && p_38) & g_1145[2].f3) || g_1145[2].f2)))) , p_37))) && l_1238[0]) || p_37)) , (void*)0)), l_1253)) && 7L) | p_38) || (-1L)))))));
                        return p_38;
                    }
                }
                else
                { /* block id: 523 */
                    int16_t **l_1258[6] = {&l_578,&l_578,&l_578,&l_578,&l_578,&l_578};
                    int16_t ***l_1257 = &l_1258[4];
                    int i;
                    (*l_1166) = ((*g_541) , (safe_unary_minus_func_int16_t_s(p_37)));
                    (*l_1257) = &l_578;
                }
                /* XORs an 8-bit shift result into g_78, so only its low byte can change. The
                   expression also copies *l_1166 to l_816 through l_1272. */
                g_78 ^= (safe_rshift_func_uint8_t_u_s(((safe_div_func_int8_t_s_s((safe_add_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_s(65535UL, p_37)) | ((~((*g_1132) < p_38)) && ((safe_rshift_func_int16_t_s_u(((((*g_541) & ((((g_938.f1 , ((*l_1272) = (*l_1166))) | (g_312 < ((safe_div_func_uint64_t_u_u(g_876[0][0], 8L)) , l_1203))) , 0x10L) >= (**g_540))) , (*l_1166)) ^ 0xDAE88CE7L), 1)) ^ p_37))) < (*l_574)) >= 0xEF78L), p_38)), l_1238[0])) , 0xE2L), (*g_137)));
                --l_1279;
            }
            (*l_649) |= 0x627C278CL;
        }
    }
    /* Common exit for both sides of the main test. p_37 still has the caller's value on the short
       branch. */
    return p_37;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_48(uint32_t  p_49, int64_t  p_50, const int64_t  p_51, int64_t  p_52, int32_t  p_53)
{ /* block id: 141 */
    uint32_t l_377[2];
    int i;
    /* Sets both elements so that the read of element 1 is defined. The constant is below
       0x80000000, so its conversion to int32_t on return keeps the value. */
    for (i = 0; i < 2; i++)
        l_377[i] = 0x187AC9DDL;
    return l_377[1];
}


/* ------------------------------------------ */
/* 
 * reads : g_82 g_126 g_312 g_373
 * writes: g_80 g_84
 */
static uint8_t  func_54(int64_t  p_55, int16_t  p_56, int64_t  p_57)
{ /* block id: 130 */
    int32_t l_371 = 0x09BBEDB2L;
    struct S0 *l_374 = &g_375;
    /* Double pointer to l_374 itself. The assignment through it below stores l_374 back into
       l_374, which leaves it on g_375. */
    struct S0 **l_376 = &l_374;
    /* Assigns 24 to p_56 and tests 24 <= 20, which is false, so execution continues after the
       loop. The parameter's incoming value is overwritten in any case. */
    for (p_56 = 24; (p_56 <= 20); p_56--)
    { /* block id: 133 */
        const uint32_t l_356 = 3UL;
        uint32_t **l_366 = (void*)0;
        uint32_t *l_368 = &g_322;
        uint32_t **l_367 = &l_368;
        int8_t *l_372 = &g_80[0][1][0];
        (*g_373) = (safe_rshift_func_uint8_t_u_s((g_82 == (safe_mul_func_uint16_t_u_u((safe_sub_func_uint64_t_u_u(l_356, (~p_56))), p_57))), ((*l_372) = (safe_div_func_int64_t_s_s((safe_mul_func_uint16_t_u_u((safe_sub_func_int64_t_s_s(0x0574AFD102C89819LL, (l_356 >= (safe_mod_func_int64_t_s_s((((((((*l_367) = (void*)0) == &g_322) , (safe_mul_func_int16_t_s_s(g_126, 65535UL))) != l_371) < l_371) < l_356), l_371))))), g_312)), p_55)))));
        if (l_356)
            continue;
    }
    (*l_376) = l_374;
    /* Conversion from int64_t to uint8_t is modulo 256, so -1 is returned as 255. */
    return p_57;
}


/* ------------------------------------------ */
/* 
 * reads : g_6 g_5 g_84 g_82 g_136 g_138 g_78 g_137 g_157 g_155 g_193 g_4 g_230 g_3 g_80 g_273 g_172 g_126 g_307 g_322 g_338 g_103
 * writes: g_78 g_80 g_82 g_84 g_4 g_136 g_155 g_157 g_161 g_172 g_126 g_193 g_230 g_322 g_103
 */
static const uint32_t  func_58(int16_t  p_59)
{ /* block id: 4 */
    /* Its low byte is 0x82, that is -126 as an int8_t. The first statement multiplies it by 0 or 1
       and tests the product for >= 7, which is false both times. */
    int32_t l_75 = 0x5CD23E82L;
    int32_t *l_76 = (void*)0;
    /* Receives the comparison (p_59 + g_6 != 0) < p_59. With g_6 at 1 that is 1 for p_59 of 2 or
       more and 0 for smaller values. */
    int32_t *l_77 = &g_78;
    /* Gets the same 0-or-1 value that has just been written through l_77, and passes it on to
       l_81. The two bytes and g_78 therefore agree after the first statement. */
    int8_t *l_79 = &g_80[8][7][0];
    int8_t *l_81 = &g_82;
    int32_t *l_83 = &g_84;
    int8_t *l_89 = (void*)0;
    int32_t l_130 = 0L;
    int32_t l_132 = 0x38AAB9ACL;
    int32_t l_140 = 0xCE05B3D2L;
    int32_t l_141 = 0xE146C4C1L;
    int32_t l_142 = 0xF72B2449L;
    int32_t l_218 = 0x11EDE5B7L;
    int32_t l_220[5][7][5] = {{{4L,0xE7D0B48FL,0xB5A7BDD1L,0xB5A7BDD1L,0xE7D0B48FL},{0x0E73B889L,0xB358EA86L,9L,0x2947E045L,0x2B3C9AB7L},{0xB5A7BDD1L,4L,0x0E73B889L,1L,0xEB15AC9EL},{0xAD00C468L,0x19C6BE0FL,0xE76BDE14L,7L,2L},{0xB5A7BDD1L,0xA23FF211L,2L,0xEBE09025L,0xDCF5AF98L},{0x0E73B889L,0xE76BDE14L,0xAD00C468L,0xEB15AC9EL,0xA23FF211L},{4L,1L,(-1L),0L,(-1L)}},{{0x2947E045L,0xEBE09025L,0x14575F86L,(-1L),9L},{9L,0xEBE09025L,0x1B8BEBA2L,0x39E86592L,(-1L)},{0x39E86592L,1L,(-1L),1L,1L},{0xEB15AC9EL,0xE76BDE14L,0xEB15AC9EL,(-1L),0xAEFA68B3L},{(-9L),0xA23FF211L,0x19C6BE0FL,0x2B3C9AB7L,0x14575F86L},{(-1L),0x19C6BE0FL,(-1L),0x6F249C78L,0x0E73B889L},{(-1L),4L,0x19C6BE0FL,0x14575F86L,(-1L)}},{{0L,0xB358EA86L,0xEB15AC9EL,(-9L),1L},{1L,0xE7D0B48FL,(-1L),4L,(-1L)},{1L,0x0E73B889L,0x1B8BEBA2L,0x84C9E741L,0x39A795CDL},{0x07A6BF1CL,1L,0x14575F86L,0x84C9E741L,1L},{(-2L),0x39A795CDL,(-1L),4L,0xEBE09025L},{0xB358EA86L,(-9L),0xAD00C468L,(-9L),0xB358EA86L},{(-1L),0x2B3C9AB7L,2L,0x14575F86L,0x127A17F3L}},{{0x39A795CDL,1L,0xE76BDE14L,0x6F249C78L,(-9L)},{0xE76BDE14L,0xB5A7BDD1L,0x0E73B889L,0x2B3C9AB7L,0x127A17F3L},{0xDCF5AF98L,0x6F249C78L,9L,(-1L),0xB358EA86L},{0x127A17F3L,0x2947E045L,0xB5A7BDD1L,1L,0xEBE09025L},{0x1B8BEBA2L,1L,(-1L),0x07A6BF1CL,7L},{0x6F249C78L,0x84C9E741L,9L,0xEBE09025L,0x1B8BEBA2L},{0x6F249C78L,0xEB15AC9EL,(-1L),0x19C6BE0FL,9L}},{{1L,0x39A795CDL,0xA23FF211L,0xB358EA86L,0xA23FF211L},{(-2L),(-2L),0xDCF5AF98L,(-1L),(-1L)},{1L,(-1L),2L,0xDCF5AF98L,0x14575F86L},{0x0E73B889L,1L,0xEB15AC9EL,7L,0x39A795CDL},{0x1B8BEBA2L,(-1L),0x2B3C9AB7L,0xE7D0B48FL,0x2947E045L},{0xEBE09025L,(-2L),0xE7D0B48FL,1L,0L},{0x3B7EF3DCL,0x39A795CDL,0x6F249C78L,(-1L),(-9L)}}};
    int16_t l_248 = (-9L);
    int8_t *** const l_278 = &g_172;
    int8_t *** const *l_277 = &l_278;
    uint16_t l_292 = 8UL;
    /* Set to null by the loop below. One path later stores the current *g_172 address comparison
       operand here, so the array needs a defined value first. */
    const int8_t *l_345[2][1];
    int32_t **l_346[3][5][2] = {{{&l_83,&l_83},{&l_76,&l_76},{&l_77,&l_83},{&l_83,(void*)0},{(void*)0,(void*)0}},{{&l_83,&l_83},{&l_77,&l_76},{&l_76,&l_83},{&l_83,&l_76},{&g_103,(void*)0}},{{&g_103,&l_76},{&l_83,&l_83},{&l_76,&l_76},{&l_77,&l_83},{&l_83,(void*)0}}};
    int32_t *l_347 = &l_130;
    int i, j, k;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_345[i][j] = (void*)0;
    }
/* The statement after this label can run again when the goto further down is taken. For p_59 = 3
   and g_6 = 1 it sets g_78, g_80[8][7][0] and g_82 to 1; then 1 ^ 3 is 2, 2 % 3 is 2 and 2 >= 1 is
   1, so g_84 is masked with 1. */
lbl_235:
    (*l_83) &= ((safe_mod_func_int8_t_s_s(((p_59 , (p_59 >= (p_59 >= ((safe_mul_func_int8_t_s_s(((*l_81) = ((*l_79) = (((*l_77) = ((((safe_rshift_func_uint16_t_u_s(0xBC84L, 1)) , (safe_add_func_uint64_t_u_u(p_59, g_6))) && ((~(safe_sub_func_uint16_t_u_u(g_5, ((0x113D7AFFL > (((safe_lshift_func_int16_t_s_s(g_6, p_59)) > g_6) , 0x6F7E707EL)) , l_75)))) || 0xD226F84B879C9350LL)) < p_59)) && 0xD44351D5L))), l_75)) >= 7L)))) ^ p_59), p_59)) >= g_6);
    /* The product with 0 is 0, so the condition is simply p_59 > 0. Positive arguments go to the
       short branch and are returned as they are. */
    if ((p_59 > (safe_mul_func_int16_t_s_s(0L, (&g_80[8][7][0] != l_89)))))
    { /* block id: 9 */
        uint16_t l_122 = 65530UL;
        /* Stores 7 in l_75 and tests 7 < -29, which is false. The next loop follows directly. */
        for (l_75 = 7; (l_75 < (-29)); l_75--)
        { /* block id: 12 */
            int32_t *l_92 = &g_84;
            g_4 = ((l_92 != l_76) , 6L);
            return p_59;
        }
        /* Runs g_82 over -17, -9, -1, 7 and 15 and leaves it at 23. The addition is done in 32
           bits and cut back to a signed byte, which gives the right result for the negative values
           too. This overwrites the 0 or 1 stored by the first statement. */
        for (g_82 = (-17); (g_82 < 19); g_82 = safe_add_func_uint32_t_u_u(g_82, 8))
        { /* block id: 18 */
            int32_t *l_104 = &g_84;
            uint16_t l_113 = 1UL;
            int32_t *l_114 = &g_84;
        }
    }
    else
    { /* block id: 39 */
        int32_t *l_129 = &g_78;
        int32_t *l_131[4][6][5] = {{{&g_78,&l_130,&l_130,&g_78,(void*)0},{&g_78,&g_78,&g_6,&g_6,&g_78},{(void*)0,&g_6,&g_84,&l_130,&g_6},{&g_6,(void*)0,&l_130,&g_6,&l_130},{&g_78,&g_78,(void*)0,&g_78,&g_78},{&l_130,&g_78,(void*)0,&g_78,&g_78}},{{&g_78,(void*)0,&l_130,&g_78,&l_130},{&g_78,&g_6,(void*)0,&g_78,&g_78},{&g_78,&g_78,&g_84,&g_84,&g_78},{&g_78,&l_130,&g_84,&g_6,&l_130},{&g_6,&g_78,(void*)0,&g_6,&g_6},{&g_78,&g_78,&l_130,&g_78,&g_78}},{{&g_6,&g_78,(void*)0,&g_78,(void*)0},{&g_78,&g_78,(void*)0,&g_78,&l_130},{&g_78,&g_6,&l_130,&g_78,&g_78},{&g_78,&g_78,&g_84,&g_6,&g_78},{&g_78,&g_6,&g_6,&g_6,&g_6},{&l_130,&g_78,&l_130,&g_84,&g_6}},{{&g_78,&g_78,&l_130,&g_78,&g_78},{&g_6,&g_78,&g_78,&g_78,&g_78},{(void*)0,&g_78,&l_130,&g_78,&l_130},{&g_78,&l_130,&l_130,&g_78,(void*)0},{&g_78,&g_84,&g_6,&l_130,&g_84},{(void*)0,&g_78,(void*)0,&g_78,(void*)0}}};
        uint32_t l_133 = 4294967295UL;
        uint64_t l_143 = 0UL;
        int16_t l_228 = 1L;
        uint8_t l_274 = 0x1BL;
        uint32_t l_293 = 0UL;
        int i, j, k;
        /* Starts at the largest uint32_t, so the increment wraps it to 0. */
        l_133++;
        (*g_138) = g_136;
        /* Reuses l_75 as the counter, so the earlier constant is gone by the time the first
           statement is repeated through the goto. The values 0..3 still keep the product there
           below 7. */
        for (l_75 = 0; (l_75 <= 3); l_75 += 1)
        { /* block id: 44 */
            int32_t l_139 = 1L;
            int32_t l_204 = (-5L);
            int32_t l_206 = 0x61B098A1L;
            int64_t l_209 = 1L;
            int32_t l_212 = 0x1AA105A6L;
            int32_t l_213 = 0x385C5DCDL;
            int32_t l_214[4] = {1L,1L,1L,1L};
            int32_t l_215 = 0x5C8C1426L;
            int32_t l_216 = 5L;
            int32_t l_217 = 0x6956E6A6L;
            int32_t l_221 = (-1L);
            int32_t l_222 = 0xE8061C23L;
            int32_t l_223 = (-2L);
            int32_t l_224 = 0xDA75E78BL;
            int32_t l_225[1];
            int32_t l_226[1];
            int64_t l_227 = 0x4C0A3D9820A3EC28LL;
            uint16_t l_301 = 0xB045L;
            uint16_t l_304 = 1UL;
            int16_t l_337 = (-8L);
            int i;
            for (i = 0; i < 1; i++)
                l_225[i] = 0xFACD9253L;
            for (i = 0; i < 1; i++)
                l_226[i] = 0xCD44637AL;
            /* Sets p_59 to 0 and returns it on the first pass. That is why arguments of 0 or less
               yield 0 and not their own value converted to unsigned. */
            for (p_59 = 0; (p_59 <= 3); p_59 += 1)
            { /* block id: 47 */
                return p_59;
            }
            ++l_143;
            (*l_77) ^= p_59;
            /* The last statement of the body is a return, so a further pass happens only if the
               control flow avoids it. l_132 is also used as an index into l_131, which has four
               planes for the values 0..3. */
            for (l_132 = 0; (l_132 <= 3); l_132 += 1)
            { /* block id: 54 */
                /* Alias for g_155[2]. Expressions below assign, XOR and OR through it, and a later
                   branch tests that same element. */
                int16_t *l_154 = &g_155[2];
                uint16_t *l_156 = &g_157[2];
                int16_t *l_160 = &g_161;
                int8_t **l_169 = &l_79;
                int8_t ***l_168 = &l_169;
                int8_t **l_171 = &l_79;
                int8_t ***l_170[8][2][4] = {{{&l_171,&l_171,&l_171,&l_171},{&l_171,&l_171,(void*)0,&l_171}},{{&l_171,(void*)0,&l_171,&l_171},{&l_171,&l_171,(void*)0,(void*)0}},{{&l_171,&l_171,&l_171,&l_171},{&l_171,&l_171,&l_171,&l_171}},{{(void*)0,&l_171,(void*)0,&l_171},{&l_171,&l_171,&l_171,&l_171}},{{&l_171,&l_171,&l_171,&l_171},{&l_171,&l_171,&l_171,(void*)0}},{{&l_171,&l_171,&l_171,&l_171},{&l_171,(void*)0,&l_171,&l_171}},{{&l_171,&l_171,&l_171,&l_171},{&l_171,&l_171,&l_171,&l_171}},{{&l_171,&l_171,&l_171,(void*)0},{&l_171,&l_171,(void*)0,(void*)0}}};
                /* Alias for g_126. The condition below stores the all-ones value through it, so
                   the counter is overwritten on this path. */
                uint64_t *l_173 = &g_126;
                int32_t l_174[3];
                int16_t l_185 = 0xF2EDL;
                int16_t l_229 = 0xD804L;
                int32_t l_255[4] = {0x9A62E858L,0x9A62E858L,0x9A62E858L,0x9A62E858L};
                int16_t l_275[8] = {7L,(-1L),(-1L),7L,(-1L),(-1L),7L,(-1L)};
                int i, j, k;
                for (i = 0; i < 3; i++)
                    l_174[i] = 0xF1468EAFL;
                /* The value tested is (0 or 1) ^ 9, that is 9 or 8, so it is nonzero and the first
                   branch follows. On the way it stores to g_161, g_82, g_84 and g_126, puts 0x6126
                   in g_155[2], lowers g_157[2] by one and sets l_168's target and g_172. */
                if ((((*l_160) = (safe_sub_func_int16_t_s_s(l_139, (safe_add_func_int8_t_s_s((safe_lshift_func_int16_t_s_u((safe_lshift_func_int16_t_s_u((((*l_79) = (*g_137)) , ((*l_154) = 0x6126L)), (((*l_156)--) > 0x5083L))), p_59)), 248UL))))) , ((((*l_83) = (((safe_div_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(((((safe_sub_func_uint32_t_u_u((((*l_168) = &l_81) == (g_172 = &g_137)), ((((*l_173) = 18446744073709551615UL) & 0x25C62FD6A48C6250LL) >= (*l_129)))) ^ 0UL) != 1UL) > l_174[0]), g_84)), p_59)) && g_155[1]) >= l_139)) && 0x8B315883L) ^ 9L)))
                { /* block id: 63 */
                    int8_t * const **l_181 = &g_136;
                    int8_t * const ***l_180 = &l_181;
                    uint8_t *l_192 = &g_193;
                    uint8_t l_200 = 0xE2L;
                    uint8_t *l_201 = &l_200;
                    int32_t l_202 = 0x320521A4L;
                    uint32_t *l_203 = &l_133;
                    int32_t l_207 = 0x94875699L;
                    int32_t l_208 = 0x30730238L;
                    int32_t l_210[2];
                    int8_t ****l_276 = &l_170[0][0][1];
                    int8_t *** const **l_279 = &l_277;
                    int i;
                    /* Gives both elements a value, because one of them is read in a comparison
                       further down. */
                    for (i = 0; i < 2; i++)
                        l_210[i] = 0xF990AEC3L;
                    /* l_133 gets a product ANDed with p_59, so it is 0 when p_59 is 0, and the ||
                       p_59 makes the condition true otherwise. The test therefore reduces to p_59
                       != 0. It also lowers g_193 by one and sets l_200 to 0x91. */
                    if (((safe_unary_minus_func_uint32_t_u(((*l_203) = ((safe_mul_func_uint8_t_u_u((safe_mod_func_int64_t_s_s((((*l_180) = &g_136) != (void*)0), (safe_lshift_func_uint8_t_u_u((((((!p_59) , g_82) | (l_185 , ((((safe_sub_func_int32_t_s_s((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_s(((*l_192)--), 4)), (safe_add_func_uint32_t_u_u(((0x0E512B8EL | 0L) & ((((safe_rshift_func_uint8_t_u_u(((l_200 && ((*l_129) |= (((*l_201) = (g_84 , 0x91L)) < 1UL))) && (*l_77)), 5)) && 1L) <= p_59) || l_139)), l_202)))), 4294967294UL)) != 0xD7C1L) == g_84) && p_59))) || (-6L)) >= p_59), g_4)))), l_202)) & p_59)))) || p_59))
                    { /* block id: 69 */
                        return p_59;
                    }
                    else
                    { /* block id: 71 */
                        int16_t l_205[1][3];
                        int32_t l_211 = 0L;
                        int32_t l_219[2];
                        int i, j;
                        /* Sets all three elements of the only row, as the array has no
                           initialiser. */
                        for (i = 0; i < 1; i++)
                        {
                            for (j = 0; j < 3; j++)
                                l_205[i][j] = 9L;
                        }
                        for (i = 0; i < 2; i++)
                            l_219[i] = (-1L);
                        /* An 8-bit volatile counter: 255, its initial value, becomes 0. The
                           increment is a read followed by a write. */
                        ++g_230;
                    }
                    /* g_155[2] was set to 0x6126 above. Narrowed to 8 bits that is 0x26, or 38,
                       and 38 >> 3 is 4, so the condition holds for that value. */
                    if ((safe_rshift_func_uint8_t_u_u(g_155[2], 3)))
                    { /* block id: 74 */
                        /* Jumps backwards to the first statement of the function, which recomputes
                           g_78, g_82, g_80[8][7][0] and g_84 with the changed p_59. Locals of this
                           block are set up again on the next entry. */
                        if (l_139)
                            goto lbl_235;
                        return g_157[2];
                    }
                    else
                    { /* block id: 77 */
                        const uint64_t l_256 = 18446744073709551607UL;
                        /* The comma operators leave p_59 as the operand, so l_174[2] is ANDed with
                           p_59. The dropped part copies g_3 to g_157[2], XORs into g_155[2] and
                           writes g_193. */
                        l_174[2] &= ((((*l_192) = (((safe_sub_func_int8_t_s_s(((((safe_mul_func_int16_t_s_s((p_59 <= ((*l_154) ^= (safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((safe_mod_func_uint16_t_u_u(0x30E8L, ((*l_156) = g_3))), 9)), 7)))), ((void*)0 == &g_137))) < ((safe_lshift_func_int16_t_s_s(l_248, 12)) <= (safe_add_func_uint32_t_u_u(((~(safe_add_func_int64_t_s_s((((((((safe_unary_minus_func_uint8_t_u(((0xD85741A342A92665LL <= p_59) , l_214[0]))) , p_59) & (*l_129)) , l_255[3]) < p_59) > l_210[1]) , 0xD24582E6605E10C3LL), g_193))) | l_256), g_80[3][3][0])))) >= g_84) , l_255[0]), g_84)) , &g_126) == &g_126)) , 18446744073709551610UL) , p_59);
                        /* Leaves the l_132 loop, not just the else block, when g_78 is nonzero. */
                        if ((*l_129))
                            break;
                        if (p_59)
                            break;
                    }
                    /* The indices stay in range for l_131, which is 4 by 6 by 5: l_132 and l_223
                       are at most 3, so the + 1 terms are at most 4. Each pass ends by storing 1
                       in g_78, as the address compared with null is that of an array element. */
                    for (l_223 = 0; (l_223 <= 3); l_223 += 1)
                    { /* block id: 87 */
                        int32_t l_263 = 1L;
                        uint32_t **l_272 = &l_203;
                        int i, j, k;
                        (*l_129) = ((((((*l_154) = (safe_div_func_int8_t_s_s(((safe_mod_func_int64_t_s_s(((l_225[0] , (safe_rshift_func_int16_t_s_u((((l_263 & g_5) , (safe_mod_func_int8_t_s_s((safe_rshift_func_int8_t_s_u((((safe_lshift_func_int16_t_s_s((safe_mul_func_int8_t_s_s(((p_59 , (((((*l_272) = l_131[l_132][(l_132 + 1)][l_75]) == (g_273 , ((((l_255[3] , &g_136) == (void*)0) , p_59) , l_131[l_223][(l_223 + 1)][(l_132 + 1)]))) || 0x42L) | 6L)) == (**g_172)), g_78)), 6)) || l_274) | g_78), l_275[5])), l_207))) > l_202), 2))) , p_59), p_59)) & l_204), g_6))) >= p_59) | l_202) , &g_155[2]) != (void*)0);
                    }
                    /* Evaluating this condition also ORs into g_126 and g_155[2] and assigns g_82
                       through g_137. Those stores stay in place whichever side is chosen. */
                    if ((g_155[2] , (((l_276 == ((*l_279) = l_277)) | (p_59 | (((((*g_137) = (safe_rshift_func_uint8_t_u_s((0x10966CEF06F709FELL != (((safe_div_func_uint16_t_u_u(((safe_rshift_func_int8_t_s_u((((*l_154) |= ((g_126 |= l_255[3]) >= 0xCA9E135BE1AB19DELL)) || l_214[0]), (safe_div_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(g_230, p_59)), l_292)))) < l_226[0]), g_193)) | 0L) > (*l_77))), p_59))) && (***g_138)) != g_84) != 0x548CFD068089AC56LL))) > p_59)))
                    { /* block id: 96 */
                        /* Ends the l_132 loop early when g_84 is nonzero, and the increment of
                           l_293 is then skipped. */
                        if ((*l_83))
                            break;
                        ++l_293;
                    }
                    else
                    { /* block id: 99 */
                        int8_t l_296 = 0xA8L;
                        int32_t l_297 = 1L;
                        int32_t l_298 = 3L;
                        int32_t l_299 = 0xF476ADC6L;
                        int32_t l_300 = (-1L);
                        /* l_296 is nonzero, so this break leaves the l_132 loop before the two
                           counters below it are changed. */
                        if (l_296)
                            break;
                        ++l_301;
                        --l_304;
                        (*l_129) = (&l_278 == (*l_279));
                    }
                }
                else
                { /* block id: 105 */
                    int32_t l_332 = 1L;
                    int32_t l_339 = 0xFD45097BL;
                    /* 3 < 4 is 1, and it is XORed with whether g_157[2] equals p_59. The lowest
                       bit of l_174[0] is flipped when they differ and kept when they are equal. */
                    l_174[0] ^= ((3L < 4UL) ^ ((g_157[2] == p_59) && 0xCC14E762L));
                    /* One pass, with l_215 equal to 0. The bound has to stay there because l_215
                       indexes l_226, which has a single element; the + 2 offset into l_275 is well
                       within its eight. */
                    for (l_215 = 0; (l_215 >= 0); l_215 -= 1)
                    { /* block id: 109 */
                        uint32_t *l_320 = (void*)0;
                        uint32_t *l_321 = &g_322;
                        uint16_t l_331 = 0UL;
                        const int8_t *l_343 = &g_344;
                        const int8_t **l_342 = &l_343;
                        int i;
                        (*l_83) = (((void*)0 != g_307) != (((safe_rshift_func_uint16_t_u_u(((safe_unary_minus_func_uint32_t_u((safe_div_func_int64_t_s_s((-1L), l_275[(l_215 + 2)])))) , ((l_226[l_215] < ((safe_lshift_func_uint8_t_u_s((((((--(*l_321)) , ((safe_add_func_uint16_t_u_u((((l_174[2] ^= ((((l_332 = (safe_mul_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(l_226[l_215], g_157[(l_75 + 1)])), l_331))) >= (safe_mod_func_uint64_t_u_u(((safe_mul_func_uint8_t_u_u(0UL, g_322)) , (*l_83)), g_84))) , l_337) != p_59)) , 0xA131F2DEL) != p_59), g_157[1])) || p_59)) > 0x0289F0EA6DABB3B7LL) >= 0x9797L) | p_59), p_59)) & 0x9492L)) | (**g_172))), g_80[8][7][0])) && p_59) ^ 1L));
                        (*g_338) = &l_220[0][6][3];
                        /* g_338 leads to g_103, which was just pointed at l_220[0][6][3]. That
                           element is 0, so both g_84 and l_339 become 0. */
                        l_339 = ((*l_83) = (**g_338));
                        (*l_129) = (p_59 && (((((*g_172) == (l_345[0][0] = (g_273 , ((*l_342) = (**l_278))))) || p_59) , (void*)0) != l_76));
                    }
                    (*l_83) = ((*l_129) = 0x1EA68ACDL);
                }
                /* Stands inside the l_132 loop, so it ends the function on the first pass that
                   gets this far. l_221 is -1, which the unsigned return type turns into
                   4294967295. */
                return l_221;
            }
        }
    }
    /* Copies the address in g_103 without following it, so a null g_103 is harmless at this point. */
    l_347 = (*g_338);
    /* Reached with p_59 positive on the short path, so the conversion from int16_t to uint32_t
       keeps the value. */
    return p_59;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    /* Shared by all the hashing loops below. Each loop sets its own start value, so nothing
       carries over from one to the next. */
    int i, j, k;
    int print_hash_value = 0;
    /* Per-variable output is enabled only for exactly one argument equal to "1". The argc test
       comes first so that argv[1] is not read when it is absent; any other command line keeps the
       flag at 0. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Builds the lookup table that the checksum routine uses. It has to run before the first
       transparent_crc call, or the values would be folded in with an unfilled table. */
    crc32_gentab();
    /* The return value, 52, is not used. The call matters for its changes to globals, so it must
       stay ahead of all the hashing. */
    func_1();
    /* Each call folds one integer into the running CRC, and with the flag set also prints the
       checksum so far under the given name. The names let two runs be compared to find the first
       variable that differs. Swapping two calls changes the result even when the values are the
       same. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    /* func_1 leaves 6 here, the value at which its loop condition failed. */
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    /* Walks the array with the last index fastest and the declared bounds 9, 9 and 3, so 243
       values go in. The index line is printed after each value, because the name string is the
       same text for all elements. */
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 9; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_80[i][j][k], "g_80[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    /* Hashes 18446744073709551614, one less than the initial value, as a result of the decrement
       in func_1. */
    transparent_crc(g_126, "g_126", print_hash_value);
    /* The bound is the declared length of g_155. If the array grows, the loop has to grow with it
       or the new elements will not influence the checksum. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_155[i], "g_155[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 6; i++)
    {
        transparent_crc(g_157[i], "g_157[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_161, "g_161", print_hash_value);
    /* This byte is 0 after func_1: it starts at 0 and the comparison result stored there is 0 as
       well. */
    transparent_crc(g_193, "g_193", print_hash_value);
    transparent_crc(g_230, "g_230", print_hash_value);
    /* Structs are hashed member by member and not as raw memory, so padding bytes, whose content
       is not defined, cannot affect the result. */
    transparent_crc(g_273.f0, "g_273.f0", print_hash_value);
    transparent_crc(g_273.f1, "g_273.f1", print_hash_value);
    transparent_crc(g_273.f2, "g_273.f2", print_hash_value);
    transparent_crc(g_273.f3, "g_273.f3", print_hash_value);
    transparent_crc(g_273.f4, "g_273.f4", print_hash_value);
    transparent_crc(g_312, "g_312", print_hash_value);
    transparent_crc(g_322, "g_322", print_hash_value);
    /* Hashed although it is const. A constant still contributes to the CRC, so leaving it out
       would change the checksum of every run. */
    transparent_crc(g_344, "g_344", print_hash_value);
    transparent_crc(g_375.f0, "g_375.f0", print_hash_value);
    transparent_crc(g_375.f1, "g_375.f1", print_hash_value);
    transparent_crc(g_375.f2, "g_375.f2", print_hash_value);
    transparent_crc(g_375.f3, "g_375.f3", print_hash_value);
    transparent_crc(g_375.f4, "g_375.f4", print_hash_value);
    /* Holds 52 here, the same number as g_434 below; both were written from one local in func_1. */
    transparent_crc(g_381, "g_381", print_hash_value);
    transparent_crc(g_383, "g_383", print_hash_value);
    transparent_crc(g_425, "g_425", print_hash_value);
    transparent_crc(g_434, "g_434", print_hash_value);
    transparent_crc(g_489, "g_489", print_hash_value);
    transparent_crc(g_547, "g_547", print_hash_value);
    transparent_crc(g_549, "g_549", print_hash_value);
    transparent_crc(g_557, "g_557", print_hash_value);
    transparent_crc(g_561.f0, "g_561.f0", print_hash_value);
    transparent_crc(g_561.f1, "g_561.f1", print_hash_value);
    transparent_crc(g_561.f2, "g_561.f2", print_hash_value);
    transparent_crc(g_561.f3, "g_561.f3", print_hash_value);
    transparent_crc(g_561.f4, "g_561.f4", print_hash_value);
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_623[i], "g_623[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_773, "g_773", print_hash_value);
    transparent_crc(g_789, "g_789", print_hash_value);
    /* Rows first, then columns, 35 values in total. The 32-bit elements are unsigned, so
       4294967295 goes in as a positive number and is not sign-extended. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 7; j++)
        {
            transparent_crc(g_876[i][j], "g_876[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Visits 105 structs and hashes five members of each, 525 values. Three of the five are
       volatile, so each of those calls makes its own memory read. */
    for (i = 0; i < 7; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_936[i][j][k].f0, "g_936[i][j][k].f0", print_hash_value);
                transparent_crc(g_936[i][j][k].f1, "g_936[i][j][k].f1", print_hash_value);
                transparent_crc(g_936[i][j][k].f2, "g_936[i][j][k].f2", print_hash_value);
                transparent_crc(g_936[i][j][k].f3, "g_936[i][j][k].f3", print_hash_value);
                transparent_crc(g_936[i][j][k].f4, "g_936[i][j][k].f4", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* g_938 is hashed by name and not through g_937, so the result does not depend on where that
       pointer leads. */
    transparent_crc(g_938.f0, "g_938.f0", print_hash_value);
    transparent_crc(g_938.f1, "g_938.f1", print_hash_value);
    transparent_crc(g_938.f2, "g_938.f2", print_hash_value);
    transparent_crc(g_938.f3, "g_938.f3", print_hash_value);
    transparent_crc(g_938.f4, "g_938.f4", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        transparent_crc(g_1010[i], "g_1010[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 8; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_1058[i][j][k], "g_1058[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* Ten volatile structs. The reads happen in the order of the calls, since accesses to volatile
       objects may not be reordered among themselves. */
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_1145[i].f0, "g_1145[i].f0", print_hash_value);
        transparent_crc(g_1145[i].f1, "g_1145[i].f1", print_hash_value);
        transparent_crc(g_1145[i].f2, "g_1145[i].f2", print_hash_value);
        transparent_crc(g_1145[i].f3, "g_1145[i].f3", print_hash_value);
        transparent_crc(g_1145[i].f4, "g_1145[i].f4", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_1193[i], "g_1193[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* 228 after func_1, because the value ORed into it was 0. */
    transparent_crc(g_1393, "g_1393", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_1425[i][j][k], "g_1425[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_1566, "g_1566", print_hash_value);
    transparent_crc(g_1618.f0, "g_1618.f0", print_hash_value);
    transparent_crc(g_1618.f1, "g_1618.f1", print_hash_value);
    transparent_crc(g_1618.f2, "g_1618.f2", print_hash_value);
    transparent_crc(g_1618.f3, "g_1618.f3", print_hash_value);
    transparent_crc(g_1618.f4, "g_1618.f4", print_hash_value);
    /* The second and third dimensions are 1, so the inner loops run once each and nine structs are
       hashed. The nesting matches the declaration, which keeps the printed index complete. */
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_1677[i][j][k].f0, "g_1677[i][j][k].f0", print_hash_value);
                transparent_crc(g_1677[i][j][k].f1, "g_1677[i][j][k].f1", print_hash_value);
                transparent_crc(g_1677[i][j][k].f2, "g_1677[i][j][k].f2", print_hash_value);
                transparent_crc(g_1677[i][j][k].f3, "g_1677[i][j][k].f3", print_hash_value);
                transparent_crc(g_1677[i][j][k].f4, "g_1677[i][j][k].f4", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_1846, "g_1846", print_hash_value);
    transparent_crc(g_1857, "g_1857", print_hash_value);
    /* The last scalar before the final struct. It is read straight from volatile memory when the
       argument is evaluated. */
    transparent_crc(g_1935, "g_1935", print_hash_value);
    transparent_crc(g_1963.f0, "g_1963.f0", print_hash_value);
    transparent_crc(g_1963.f1, "g_1963.f1", print_hash_value);
    transparent_crc(g_1963.f2, "g_1963.f2", print_hash_value);
    transparent_crc(g_1963.f3, "g_1963.f3", print_hash_value);
    transparent_crc(g_1963.f4, "g_1963.f4", print_hash_value);
    /* Inverts all 32 bits of the running value, the usual last step of a CRC-32, and hands the
       number to the platform code. Nothing may be hashed after this point, as it would not be part
       of the reported result. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the checksum is. A script that compares runs has to look at
       the output and not at the status. */
    return 0;
}
