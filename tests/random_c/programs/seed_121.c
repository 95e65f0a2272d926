/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 121 -o g121.c
 * Seed:      121
 */

#include "random_c.h"


/* Reduces a set of static globals to one CRC value, which main passes on at the end. main builds
   the CRC table, runs func_1 once for its effect on the globals, then feeds the integer globals
   and struct fields to the checksum in a fixed order. State is shared through pointer chains
   rather than arguments: g_3, g_11, g_18 and g_17 start out leading to g_4, g_195 to g_112, g_863
   to g_394, and g_1035 to g_227. func_23 nests the other helpers, so each result feeds the next:
   func_73 (which calls func_82), func_68, func_66, func_64, func_53, func_50 and func_38. Many
   loops are decided by their first test or leave on their first pass, so starting values matter as
   much as bodies. */
static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Field widths limit what a store can keep: f0 holds 0 to 134217727, f1 0 to 63 and f2 0 to
      131071, with larger values reduced modulo the width. Since 27 + 6 is 33 bits, f0 and f1
      cannot share one 32-bit unit without straddling it, so code should use the field names and
      not assume a byte layout. */
   unsigned f0 : 27;
   unsigned f1 : 6;
   unsigned f2 : 17;
   /* The sole signed field, with a range of -8388608 to 8388607. Stores from 32-bit expressions
      keep 24 bits, so a value with bit 23 set usually reads back negative, and reads sign-extend
      into int arithmetic. */
   signed f3 : 24;
};

/* The members overlap in one storage area, so writing one changes what the others read. The {0}
   initializers below apply to the first member, f0, which makes it a null pointer. A store to f1
   covers just 16 bits and says nothing about the remaining bytes of a wider member. */
union U1 {
   const int8_t * f0;
   uint16_t  f1;
   volatile int8_t * f2;
   volatile uint32_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_4 = 0xEE1C9741L;
/* The pointer is volatile but the int it points to is not: each *g_3 must load the pointer again,
   while g_4 itself is an ordinary object. No statement here reassigns g_3, so *g_3 stands for g_4
   and a write through it is seen by readers that use g_11 or g_18. */
static int32_t * volatile g_3 = &g_4;/* VOLATILE GLOBAL g_3 */
/* Read-only view of g_4: the const applies to the pointed-to int, not to the pointer. The pointer
   can still be redirected through g_475, which func_64 does, so *g_11 must not be treated as a
   permanent synonym for g_4. */
static const int32_t *g_11 = &g_4;
static const int32_t ** const  volatile g_10[9] = {&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11};
/* Even rows hold 0 and odd rows hold -9. Several traces depend on this: g_12[0][0] is 0 and works
   as a mask that clears, while g_12[1][2], g_12[7][2] and g_12[9][2] are -9 and count as true. */
static int32_t g_12[10][3] = {{0L,0L,0L},{(-9L),(-9L),(-9L)},{0L,0L,0L},{(-9L),(-9L),(-9L)},{0L,0L,0L},{(-9L),(-9L),(-9L)},{0L,0L,0L},{(-9L),(-9L),(-9L)},{0L,0L,0L},{(-9L),(-9L),(-9L)}};
/* Table of int pointers that the helpers pass around by slot address. Rows 2, 4, 6 and 8 have null
   in columns 2 and 6, so a slot taken from this table needs to be known before it is dereferenced.
   The slot used most is [4][7], which starts as &g_4, while [2][2] starts as null. */
static int32_t *g_19[10][9] = {{&g_4,&g_12[0][0],&g_4,&g_12[0][0],&g_12[0][0],&g_12[0][0],&g_4,&g_4,&g_4},{&g_12[0][0],&g_12[3][0],&g_12[1][2],&g_12[0][0],&g_12[3][0],&g_12[0][0],&g_12[1][2],&g_12[3][0],&g_12[0][0]},{&g_4,&g_4,(void*)0,&g_12[7][0],&g_4,&g_12[7][0],(void*)0,&g_4,&g_4},{&g_12[0][0],&g_12[3][0],&g_12[1][2],&g_12[0][0],&g_12[3][0],&g_12[0][0],&g_12[1][2],&g_12[3][0],&g_12[0][0]},{&g_4,&g_4,(void*)0,&g_12[7][0],&g_4,&g_12[7][0],(void*)0,&g_4,&g_4},{&g_12[0][0],&g_12[3][0],&g_12[1][2],&g_12[0][0],&g_12[3][0],&g_12[0][0],&g_12[1][2],&g_12[3][0],&g_12[0][0]},{&g_4,&g_4,(void*)0,&g_12[7][0],&g_4,&g_12[7][0],(void*)0,&g_4,&g_4},{&g_12[0][0],&g_12[3][0],&g_12[1][2],&g_12[0][0],&g_12[3][0],&g_12[0][0],&g_12[1][2],&g_12[3][0],&g_12[0][0]},{&g_4,&g_4,(void*)0,&g_12[7][0],&g_4,&g_12[7][0],(void*)0,&g_4,&g_4},{&g_12[0][0],&g_12[3][0],&g_12[1][2],&g_12[0][0],&g_12[3][0],&g_12[0][0],&g_12[1][2],&g_12[3][0],&g_12[0][0]}};
/* Points at a slot, not at an int, so **g_18 follows whatever g_19[4][7] holds at that moment.
   Storing a different pointer in that slot silently changes the value that func_73, func_82 and
   func_64 test. The const lets code read the slot through g_18 but not replace it. */
static int32_t * const *g_18 = &g_19[4][7];
/* One more level above g_18: ***g_17 gives the int and *g_17 gives g_18 itself. func_73 passes
   *g_17 to func_82, so that both functions look at the same slot. */
static int32_t * const ** volatile g_17 = &g_18;/* VOLATILE GLOBAL g_17 */
static int16_t g_32 = 0xFB65L;
static int32_t g_62 = 0xA2955E31L;
static int64_t g_111[6][1] = {{(-10L)},{(-10L)},{(-10L)},{(-10L)},{(-10L)},{(-10L)}};
static int16_t g_112 = 0x8D37L;
static int16_t g_114 = 3L;
static int8_t g_116 = (-1L);
/* The address is constant but the byte is writable, so *g_115 is g_116 for the whole run. Loops
   that use g_116 as their counter therefore change what later reads of *g_115 return. */
static int8_t * const g_115 = &g_116;
static int8_t g_135 = (-1L);
static volatile union U1 g_169 = {0};/* VOLATILE GLOBAL g_169 */
static int64_t g_173 = 0x70005B716F66F748LL;
/* 5 by 8 by 5 table of 64-bit values. func_82 returns element [2][3][0], 0xA3F8350F044E6814, so
   editing that entry changes a mask test in func_73. */
static int64_t g_176[5][8][5] = {{{0x110A1B7E2076EB19LL,0L,0x414D135FA0D3B926LL,(-1L),0L},{0x98911890E32AAFAELL,(-2L),(-1L),0xD0637064110E0C72LL,0xCAC60C0AA4C988BFLL},{0x12FDF6FDFC4D21CDLL,0x414D135FA0D3B926LL,(-8L),(-5L),0x21B169A602268D07LL},{(-2L),0x0D9EFBC47EF13D9FLL,(-6L),0xB9788E8F369350C0LL,0x5BC01747DCE05B8FLL},{(-1L),0x9ED2A1A5AB319EDELL,0x55CDA5772CEC79C0LL,0x9ED2A1A5AB319EDELL,(-1L)},{(-1L),1L,(-1L),0x143A8C46F0373520LL,1L},{0x7F434AC2647FD4F9LL,4L,(-1L),0x26F8D6E2808CFBF8LL,0xBD19BEEC060409B1LL},{0x41C190B43D512287LL,0x5BC01747DCE05B8FLL,(-2L),1L,1L}},{{6L,0x26F8D6E2808CFBF8LL,0L,(-1L),(-1L)},{1L,0xD917EEAFC450F0C8LL,(-2L),(-1L),0x5BC01747DCE05B8FLL},{0L,2L,(-1L),0x57956B0E93CEEE54LL,0x21B169A602268D07LL},{0x536E5BA9D02FAEDELL,0xF3BD686DD1E6761ALL,0xCAC60C0AA4C988BFLL,(-2L),0xCAC60C0AA4C988BFLL},{(-8L),(-8L),2L,0xBD19BEEC060409B1LL,0L},{1L,0x9285BA64AAA90A81LL,0xBCEE7636CF2371A4LL,(-10L),1L},{0L,0x12FDF6FDFC4D21CDLL,(-1L),6L,(-1L)},{(-2L),0x9285BA64AAA90A81LL,(-1L),(-1L),0x0D9EFBC47EF13D9FLL}},{{0x820DCB60842E3BE2LL,(-8L),0xFA558AB68CB1B8CCLL,0x723438A7DDC295C5LL,(-1L)},{1L,0xF3BD686DD1E6761ALL,(-10L),0x5BC01747DCE05B8FLL,1L},{0x723438A7DDC295C5LL,2L,(-1L),(-1L),0x26F8D6E2808CFBF8LL},{0xA3F8350F044E6814LL,0xD917EEAFC450F0C8LL,0xD917EEAFC450F0C8LL,0xA3F8350F044E6814LL,0xB9788E8F369350C0LL},{0L,0x26F8D6E2808CFBF8LL,6L,0L,(-1L)},{4L,0xCAC60C0AA4C988BFLL,0x41C190B43D512287LL,0x5BC01747DCE05B8FLL,(-2L)},{0L,0x57956B0E93CEEE54LL,0x7F434AC2647FD4F9LL,0L,2L},{0xD0637064110E0C72LL,(-10L),(-1L),6L,0x5BC01747DCE05B8FLL}},{{0xFB4DCC5185D9A0FDLL,(-1L),(-1L),0x723438A7DDC295C5LL,0xDB4F9E29D7D8E9D5LL},{0xBCEE7636CF2371A4LL,0xD0637064110E0C72LL,(-2L),0xCAC60C0AA4C988BFLL,0x0D9EFBC47EF13D9FLL},{0x26F8D6E2808CFBF8LL,1L,0x12FDF6FDFC4D21CDLL,0x12FDF6FDFC4D21CDLL,1L},{(-1L),0xA3F8350F044E6814LL,0x98911890E32AAFAELL,(-6L),6L},{1L,4L,0x110A1B7E2076EB19LL,(-5L),0x7F434AC2647FD4F9LL},{0xEBDA19A23781183DLL,0x58D32165E1E43403LL,(-10L),0x536E5BA9D02FAEDELL,0x143A8C46F0373520LL},{1L,0L,0xDB4F9E29D7D8E9D5LL,0x21B169A602268D07LL,0xBD19BEEC060409B1LL},{(-1L),0xF3BD686DD1E6761ALL,(-1L),0x9285BA64AAA90A81LL,1L}},{{0x26F8D6E2808CFBF8LL,(-1L),4L,0x7F434AC2647FD4F9LL,(-1L)},{0xBCEE7636CF2371A4LL,1L,0L,1L,1L},{0xFB4DCC5185D9A0FDLL,(-6L),0xFB4DCC5185D9A0FDLL,0x414D135FA0D3B926LL,0x9ED2A1A5AB319EDELL},{0xD0637064110E0C72LL,1L,0x5BC01747DCE05B8FLL,(-10L),0xF3BD686DD1E6761ALL},{0L,0x21B169A602268D07LL,0L,0xFB4DCC5185D9A0FDLL,0x239E70C8CA251F1BLL},{4L,0xEBDA19A23781183DLL,0x5BC01747DCE05B8FLL,0xF3BD686DD1E6761ALL,0x98911890E32AAFAELL},{0xCD7C78B5D631B42ALL,0x12FDF6FDFC4D21CDLL,0xFB4DCC5185D9A0FDLL,(-1L),(-1L)},{6L,0x5BC01747DCE05B8FLL,0L,0x9E490029EFAAE2E0LL,(-4L)}}};
static int16_t *g_196 = &g_112;
/* Double indirection to g_112: **g_195 and *g_196 are the same 16-bit object. Expressions that
   store through one and read through the other depend on the order in which their operands are
   sequenced. */
static int16_t **g_195 = &g_196;
static uint8_t g_202 = 0xE6L;
/* Starts at the largest 64-bit value. It is reached by name and also through g_525, so a loop that
   counts with g_208 also changes *g_525. */
static uint64_t g_208 = 18446744073709551615UL;
static uint16_t g_213[5] = {1UL,1UL,1UL,1UL,1UL};
/* The shared struct instance. Functions that return struct S0 through g_226, g_228, g_1036 or
   g_1035 hand back a copy of its four fields at the moment of return, so later writes do not reach
   the caller. */
static struct S0 g_227 = {9385,0,53,3628};
static struct S0 *g_226 = &g_227;
static struct S0 ** volatile g_228 = &g_226;/* VOLATILE GLOBAL g_228 */
/* Null, and used here just for its address: &g_237 serves as a recognizable int32_t **** value in
   comparisons within func_23 and func_73. Nothing here dereferences the null it contains. */
static int32_t ***g_237 = (void*)0;
/* Seven bytes, so loops that index it with g_114 must stop at 6. Element 6 is 0xEC and is the mask
   func_73 applies to the result of func_82. */
static uint8_t g_269[7] = {0xECL,0xECL,0x2AL,0xECL,0xECL,0x2AL,0xECL};
static uint64_t g_271[3][8] = {{0x902FF4225F346357LL,0xEFBFE89841C2129FLL,0x6795591AD4FCD9E1LL,18446744073709551609UL,0x6795591AD4FCD9E1LL,0xEFBFE89841C2129FLL,0x902FF4225F346357LL,0x902FF4225F346357LL},{0xEFBFE89841C2129FLL,18446744073709551609UL,0UL,0UL,18446744073709551609UL,0xEFBFE89841C2129FLL,0xF0F53890954F3EA3LL,0xEFBFE89841C2129FLL},{18446744073709551609UL,0xEFBFE89841C2129FLL,0xF0F53890954F3EA3LL,0xEFBFE89841C2129FLL,18446744073709551609UL,0UL,0UL,18446744073709551609UL}};
static const uint64_t g_333 = 4UL;
/* A single row of seven, so the first index must be 0. func_64 keeps l_406 at 0 for this reason
   while using it as the row index, and g_114 may run up to 6 as the column. */
static uint64_t g_391[1][7] = {{0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL,0x6CF3960AAA81D822LL}};
static uint32_t g_394 = 0xD7589837L;
static int32_t g_400 = 0x80C34BC4L;
static uint32_t g_429 = 1UL;
static int32_t g_432[1][8][1] = {{{(-1L)},{(-3L)},{(-3L)},{(-1L)},{(-3L)},{(-3L)},{(-1L)},{(-3L)}}};
/* Both const and volatile: the address is fixed at g_432[0][0][0], yet each use reloads it. Writes
   through g_464 show up in the checksum under g_432. */
static int32_t * const  volatile g_464 = &g_432[0][0][0];/* VOLATILE GLOBAL g_464 */
static int32_t **g_470[3][6][9] = {{{(void*)0,&g_19[2][4],&g_19[3][6],&g_19[6][0],&g_19[4][7],&g_19[4][7],&g_19[6][0],&g_19[3][6],&g_19[2][4]},{&g_19[1][2],&g_19[7][5],&g_19[2][4],&g_19[4][7],&g_19[1][1],&g_19[4][7],&g_19[4][7],&g_19[0][3],(void*)0},{&g_19[4][7],&g_19[6][0],&g_19[6][8],&g_19[4][7],&g_19[3][6],&g_19[4][7],&g_19[3][6],&g_19[4][7],&g_19[6][8]},{&g_19[7][5],&g_19[7][5],&g_19[9][8],(void*)0,&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[1][2]},{(void*)0,&g_19[2][4],&g_19[0][3],&g_19[4][7],&g_19[8][6],&g_19[4][7],&g_19[4][7],&g_19[6][0],&g_19[6][8]},{&g_19[1][2],&g_19[4][7],&g_19[1][2],&g_19[9][8],(void*)0,&g_19[0][2],&g_19[4][7],&g_19[1][1],&g_19[4][7]}},{{&g_19[2][4],(void*)0,&g_19[4][7],&g_19[0][3],(void*)0,(void*)0,&g_19[6][8],(void*)0,(void*)0},{&g_19[9][8],&g_19[7][5],&g_19[7][5],&g_19[9][8],(void*)0,&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7]},{&g_19[3][6],&g_19[8][6],(void*)0,&g_19[6][8],&g_19[4][7],&g_19[0][3],&g_19[6][0],&g_19[6][0],&g_19[0][3]},{(void*)0,&g_19[2][4],&g_19[9][8],&g_19[2][4],(void*)0,&g_19[4][7],&g_19[1][2],&g_19[4][7],&g_19[7][5]},{(void*)0,&g_19[4][7],(void*)0,&g_19[3][6],(void*)0,&g_19[8][6],&g_19[6][0],&g_19[4][7],&g_19[6][0]},{&g_19[4][7],(void*)0,&g_19[4][7],&g_19[4][7],(void*)0,&g_19[4][7],&g_19[4][7],(void*)0,&g_19[4][7]}},{{&g_19[4][7],&g_19[6][0],&g_19[4][7],(void*)0,&g_19[6][0],&g_19[0][3],&g_19[4][7],&g_19[4][7],&g_19[4][7]},{&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[0][2]},{&g_19[8][6],&g_19[4][7],&g_19[0][3],&g_19[2][4],(void*)0,(void*)0,&g_19[6][0],&g_19[4][7],&g_19[3][6]},{&g_19[4][7],&g_19[1][2],&g_19[0][2],&g_19[4][7],&g_19[4][7],&g_19[0][2],&g_19[1][2],&g_19[4][7],&g_19[4][7]},{&g_19[4][7],&g_19[6][8],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[6][0],&g_19[4][7],(void*)0},{&g_19[4][7],(void*)0,&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],&g_19[4][7],(void*)0,&g_19[4][7]}}};
static volatile union U1 g_471[1] = {{0}};
static const int32_t ** volatile g_475 = &g_11;/* VOLATILE GLOBAL g_475 */
static int64_t *g_502[8][3][1] = {{{&g_111[3][0]},{&g_111[3][0]},{(void*)0}},{{(void*)0},{&g_173},{&g_176[4][5][3]}},{{&g_176[4][6][1]},{&g_176[4][5][3]},{&g_173}},{{(void*)0},{(void*)0},{&g_111[3][0]}},{{&g_111[3][0]},{(void*)0},{(void*)0}},{{&g_173},{&g_176[4][5][3]},{&g_176[4][6][1]}},{{&g_176[4][5][3]},{&g_173},{(void*)0}},{{(void*)0},{&g_111[3][0]},{&g_111[3][0]}}};
static int32_t g_509 = 8L;
static uint64_t *g_525 = &g_208;
static union U1 g_570 = {0};/* VOLATILE GLOBAL g_570 */
static volatile uint16_t g_604 = 0UL;/* VOLATILE GLOBAL g_604 */
static uint8_t g_605[3] = {0x70L,0x70L,0x70L};
static uint8_t g_640 = 4UL;
static volatile union U1 g_677 = {0};/* VOLATILE GLOBAL g_677 */
static int8_t g_689 = 0x67L;
/* First link of the chain to g_394. g_701, g_703, g_1127 and the g_863 chain all pass through this
   variable, so redirecting g_702 would move the target of every one of them at once. */
static uint32_t *g_702 = &g_394;
static uint32_t * volatile *g_701 = &g_702;
static uint32_t * volatile ** volatile g_703 = &g_701;/* VOLATILE GLOBAL g_703 */
/* Two value patterns repeat over six entries. Element 0 is the one read by name in the functions:
   f0 is 5281, f2 is 222 and f3 is -3583. */
static struct S0 g_750[6] = {{5281,7,222,-3583},{10628,4,181,-3334},{5281,7,222,-3583},{5281,7,222,-3583},{10628,4,181,-3334},{5281,7,222,-3583}};
static int8_t g_751 = 0xE4L;
static volatile union U1 g_795 = {0};/* VOLATILE GLOBAL g_795 */
static uint32_t g_841[2][4] = {{0x7FC73E23L,0x7FC73E23L,0x7FC73E23L,0x7FC73E23L},{0x7FC73E23L,0x7FC73E23L,0x7FC73E23L,0x7FC73E23L}};
static volatile union U1 g_853 = {0};/* VOLATILE GLOBAL g_853 */
static uint32_t * volatile ** volatile *g_864[10] = {&g_703,&g_703,&g_703,&g_703,&g_703,&g_703,&g_703,&g_703,&g_703,&g_703};
/* Five levels of pointer: g_863 leads to g_864[6], then g_703, g_701, g_702 and finally g_394. All
   ten entries of g_864 hold &g_703, so *****g_863 would read the same integer with another index. */
static uint32_t * volatile ** volatile ** volatile g_863 = &g_864[6];/* VOLATILE GLOBAL g_863 */
static const uint64_t *g_874[5][5][8] = {{{&g_271[2][0],&g_333,&g_391[0][4],&g_333,&g_271[2][0],&g_208,&g_391[0][6],&g_271[2][0]},{&g_391[0][4],&g_391[0][5],&g_271[0][1],&g_391[0][1],&g_333,&g_333,(void*)0,&g_333},{(void*)0,&g_391[0][6],&g_208,&g_333,&g_333,&g_208,&g_333,&g_391[0][4]},{&g_208,&g_271[0][1],&g_391[0][6],(void*)0,&g_271[2][3],&g_391[0][1],&g_208,&g_208},{(void*)0,(void*)0,&g_271[2][3],&g_271[2][0],(void*)0,&g_391[0][1],(void*)0,&g_271[2][0]}},{{&g_333,&g_271[0][1],&g_333,&g_391[0][6],&g_391[0][1],&g_208,(void*)0,&g_208},{&g_271[2][0],&g_333,(void*)0,&g_208,(void*)0,&g_271[2][0],&g_391[0][1],&g_391[0][1]},{&g_271[2][0],&g_391[0][1],&g_391[0][4],&g_391[0][4],&g_391[0][1],&g_271[2][0],&g_271[0][1],&g_333},{&g_333,&g_271[2][0],&g_271[2][0],&g_271[0][1],(void*)0,&g_391[0][5],&g_208,&g_333},{(void*)0,&g_333,&g_391[0][5],&g_271[0][1],&g_271[2][3],&g_271[0][1],&g_391[0][5],&g_333}},{{&g_208,&g_271[2][3],&g_208,&g_391[0][4],&g_333,&g_391[0][6],(void*)0,&g_391[0][1]},{&g_391[0][4],&g_208,&g_333,&g_208,&g_208,(void*)0,(void*)0,&g_208},{&g_391[0][6],&g_208,&g_208,&g_391[0][6],&g_333,&g_333,&g_391[0][5],&g_271[2][0]},{&g_333,&g_333,&g_391[0][5],&g_271[2][0],(void*)0,&g_333,&g_208,&g_208},{&g_271[0][1],&g_333,&g_271[2][0],(void*)0,&g_271[2][0],&g_333,&g_271[0][1],&g_391[0][4]}},{{&g_271[2][3],&g_208,&g_391[0][4],&g_333,&g_391[0][6],(void*)0,&g_391[0][1],&g_271[2][0]},{&g_271[2][0],&g_208,(void*)0,(void*)0,&g_391[0][6],&g_391[0][6],(void*)0,(void*)0},{&g_271[2][3],&g_271[2][3],&g_333,&g_271[2][0],&g_271[2][0],&g_271[0][1],(void*)0,&g_391[0][5]},{&g_271[0][1],&g_333,&g_271[2][3],&g_271[2][0],(void*)0,&g_391[0][5],&g_208,&g_391[0][5]},{&g_333,&g_271[2][0],&g_391[0][6],&g_271[2][0],&g_333,&g_271[2][0],&g_333,(void*)0}},{{&g_391[0][6],&g_391[0][1],&g_208,(void*)0,&g_208,&g_271[2][0],&g_391[0][4],&g_271[2][0]},{&g_391[0][4],&g_333,&g_208,&g_333,&g_333,&g_208,&g_333,&g_391[0][4]},{&g_208,&g_271[0][1],&g_391[0][6],(void*)0,&g_271[2][3],&g_391[0][1],&g_208,&g_208},{(void*)0,(void*)0,&g_271[2][3],&g_271[2][0],(void*)0,&g_391[0][1],(void*)0,&g_271[2][0]},{&g_333,&g_271[0][1],&g_333,&g_391[0][6],&g_391[0][1],&g_208,(void*)0,&g_208}}};
/* Selects the slot [0][1][2], which holds &g_271[0][1], so **g_873 reads 0xEFBFE89841C2129F. The
   integers are const through this path, although g_271 itself is writable by name. */
static const uint64_t **g_873 = &g_874[0][1][2];
static union U1 g_902 = {0};/* VOLATILE GLOBAL g_902 */
static uint64_t **g_903 = &g_525;
/* The pointer func_38 returns. It starts null and nothing here assigns it, so a caller that stores
   the result puts null in the destination. */
static int32_t *g_927 = (void*)0;
static struct S0 **g_1036 = &g_226;
/* Reaches g_227 in three steps: g_1035 to g_1036, to g_226, to g_227. *g_1035 is the variable
   g_1036 itself, so an assignment there redirects the whole path instead of changing the struct. */
static struct S0 *** volatile g_1035 = &g_1036;/* VOLATILE GLOBAL g_1035 */
static volatile union U1 g_1046 = {0};/* VOLATILE GLOBAL g_1046 */
static uint32_t g_1071[2][4][6] = {{{4294967295UL,4294967295UL,0xDF4AAAF7L,0xFCB14A60L,6UL,0xFCB14A60L},{0xBE2E86D4L,4294967295UL,0xBE2E86D4L,0xDF4AAAF7L,4294967295UL,4294967295UL},{0xBE2E86D4L,0xFCB14A60L,0xFCB14A60L,0xBE2E86D4L,6UL,9UL},{9UL,0xBE2E86D4L,4294967295UL,0xBE2E86D4L,9UL,0xDF4AAAF7L}},{{0xBE2E86D4L,9UL,0xDF4AAAF7L,0xDF4AAAF7L,9UL,0xBE2E86D4L},{0xFCB14A60L,0xBE2E86D4L,6UL,9UL,6UL,0xBE2E86D4L},{6UL,0xFCB14A60L,0xDF4AAAF7L,4294967295UL,4294967295UL,0xDF4AAAF7L},{6UL,6UL,4294967295UL,9UL,4294967295UL,9UL}}};
static int64_t g_1091 = (-1L);
static int16_t * const **g_1107 = (void*)0;
static uint64_t g_1109 = 0x30250437A5531176LL;
static uint32_t **g_1127 = &g_702;
static uint32_t ***g_1126 = &g_1127;
static uint32_t ****g_1125[4] = {&g_1126,&g_1126,&g_1126,&g_1126};
static uint32_t *****g_1124[2][7] = {{&g_1125[0],&g_1125[2],&g_1125[0],&g_1125[0],&g_1125[2],&g_1125[0],&g_1125[0]},{&g_1125[2],&g_1125[2],&g_1125[0],&g_1125[2],&g_1125[2],&g_1125[0],&g_1125[2]}};
static uint32_t *****g_1128 = &g_1125[1];
static int32_t g_1174 = 0xE7BE9923L;
static uint64_t * const *g_1192 = (void*)0;
static uint64_t * const **g_1191 = &g_1192;
static volatile int8_t g_1244[7] = {0xC5L,0xC5L,0xC5L,0xC5L,0xC5L,0xC5L,0xC5L};


/* --- FORWARD DECLARATIONS --- */
static struct S0  func_1(void);
static struct S0  func_23(uint64_t  p_24);
/* p_40 is passed by value, so the caller's struct cannot change through it, while p_41 and p_43
   are addresses of the caller's own pointers. */
static int32_t * func_38(int64_t  p_39, struct S0  p_40, int32_t *** p_41, uint64_t  p_42, int32_t ** p_43);
static int8_t  func_50(int32_t ** p_51, int64_t  p_52);
/* Returns the address of a slot in g_19, which has static storage and so stays valid after the
   call. The caller gets access to the slot, not merely to the pointer stored in it. */
static int32_t ** func_53(const uint16_t  p_54, uint32_t  p_55, int32_t  p_56, uint16_t  p_57);
static int32_t  func_64(int32_t ** p_65);
static int32_t ** func_66(int8_t * p_67);
static int8_t * func_68(uint16_t  p_69, uint32_t  p_70, int8_t  p_71, int32_t * p_72);
static uint16_t  func_73(int32_t *** const  p_74, int32_t ** p_75, int64_t  p_76, int32_t *** p_77, uint32_t  p_78);
/* p_85 is the address of a slot whose pointer must be non-null on entry, because the first loop
   dereferences it twice. p_84 is overwritten before it is read, so the argument has no influence
   on the result. */
static uint64_t  func_82(uint64_t  p_83, uint32_t  p_84, int32_t * const * p_85, int16_t  p_86, int8_t * const  p_87);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3 g_4 g_17 g_12 g_750.f2 g_196 g_112 g_62 g_640 g_1035 g_1036 g_226 g_227
 * writes: g_4 g_12 g_18 g_570.f1 g_640
 */
static struct S0  func_1(void)
{ /* block id: 0 */
    /* Serves first as an XOR mask and then as the loop counter. With the initial values,
       0xEE1C9741 ^ 0x85FAAFE3 leaves 0x6BE638A2 in g_4. The XOR must come before the loop, whose
       initializer resets this variable to 0 and would lose the mask. */
    int32_t l_2 = 0x85FAAFE3L;
    /* Constant alias for g_12[0][0]. The inner loop counts with that same element by name, so
       every *l_16 or **l_15 read after the loop sees the loop's final value. */
    int32_t * const l_16 = &g_12[0][0];
    int32_t * const * const l_15 = &l_16;
    uint32_t **l_1196 = &g_702;
    int32_t l_1205 = 0x22AD4C39L;
    int16_t ** const l_1213 = &g_196;
    uint64_t l_1223 = 1UL;
    uint8_t l_1232 = 0x92L;
    int32_t l_1243[10];
    int32_t l_1245 = 1L;
    uint32_t l_1246 = 0x71D7092BL;
    /* Result for the normal path. The fields are fixed here and returned by value at the end, so
       the returned struct does not depend on the globals when the outer loop is skipped. */
    struct S0 l_1249 = {1529,1,1,3385};
    int i;
    for (i = 0; i < 10; i++)
        l_1243[i] = 0xC9760FDEL;
    (*g_3) ^= l_2;
    /* The test runs before the first pass: l_2 is 0, and 0 <= -27 is false, so the body is skipped
       and control goes straight to the final return. The counter steps down, so a start at or
       below -27 would be needed to enter. As a result the XOR on g_4 is the one change to a global
       that this function makes. */
    for (l_2 = 0; (l_2 <= (-27)); --l_2)
    { /* block id: 4 */
        const int32_t *l_9 = &g_4;
        int32_t **l_30 = &g_19[4][8];
        int32_t ***l_29[10] = {&l_30,&l_30,&l_30,&l_30,&l_30,&l_30,&l_30,&l_30,&l_30,&l_30};
        uint8_t *l_1095 = &g_269[4];
        const uint16_t *l_1187 = &g_213[3];
        uint32_t l_1220 = 0xFECAFC20L;
        int64_t l_1238[2];
        int i;
        for (i = 0; i < 2; i++)
            l_1238[i] = 0x0A8685AEA191E74FLL;
        /* Leaves the outer loop when g_4 is nonzero. Past this point g_4 is known to be 0 for the
           rest of the pass until something stores to it again. */
        if ((*g_3))
            break;
        /* Even a loop with no passes has an effect here, because the initializer stores 0 in g_4.
           The test 0 <= -26 then fails, so the declarations and nested loop below are not entered. */
        for (g_4 = 0; (g_4 <= (-26)); g_4--)
        { /* block id: 8 */
            int32_t **l_22[3][1];
            uint64_t l_1073 = 18446744073709551615UL;
            int32_t l_1198[7] = {0x7C45D0B5L,0x7C45D0B5L,0xC7B93FA2L,0x7C45D0B5L,0x7C45D0B5L,0xC7B93FA2L,0x7C45D0B5L};
            struct S0 ** const *l_1224 = &g_1036;
            uint16_t *l_1231[4] = {&g_213[1],&g_213[1],&g_213[1],&g_213[1]};
            int16_t l_1239 = 0L;
            uint64_t l_1240 = 0xC4E1927E6CD18F01LL;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_22[i][j] = &g_19[4][7];
            }
            l_9 = l_9;
            /* Clears g_12[0][0] and then tests 0 >= 6, which is false, so the assignment to *g_17
               inside does not happen. The element stays 0, and the large expression after this
               loop reads that 0 through l_16 and l_15. */
            for (g_12[0][0] = 0; (g_12[0][0] >= 6); ++g_12[0][0])
            { /* block id: 12 */
                int16_t *l_31 = &g_32;
                int32_t l_35 = 0L;
                int32_t l_1070[4];
                int8_t **l_1103 = (void*)0;
                uint64_t l_1133 = 1UL;
                uint16_t l_1175[2][9][7] = {{{65527UL,65535UL,0x8988L,65535UL,6UL,0xDB6CL,0xEEDEL},{65535UL,0xDB6CL,65535UL,0xB0F5L,2UL,0x62D6L,1UL},{0xDFCDL,65532UL,65535UL,0x3C6CL,0UL,0x8988L,0x0099L},{0UL,0xC2B5L,1UL,65535UL,65535UL,0xEEDEL,0x8478L},{0x34F3L,0xC427L,65535UL,0UL,65535UL,0xB759L,1UL},{1UL,65530UL,0xB0F5L,65535UL,0UL,0xC427L,0xC7DAL},{65528UL,1UL,2UL,65535UL,2UL,1UL,65528UL},{0x71FEL,65535UL,9UL,65531UL,6UL,65535UL,65529UL},{2UL,0x71FEL,0UL,0x2D42L,65532UL,1UL,0x61F6L}},{{65535UL,1UL,9UL,0x34F3L,0x1EC0L,0xDFCDL,65532UL},{65535UL,0xB0F5L,2UL,0x62D6L,1UL,65527UL,1UL},{0x0099L,1UL,0xB0F5L,0x71FEL,0x76C7L,65530UL,0xB57EL},{65535UL,0xB759L,65535UL,65535UL,65530UL,1UL,0x1EC0L},{65535UL,65535UL,1UL,1UL,65535UL,0x76C7L,65535UL},{0x0099L,0xF376L,65535UL,1UL,65535UL,65535UL,1UL},{65535UL,0xC7DAL,9UL,0UL,0xF376L,65535UL,65535UL},{65530UL,65535UL,65535UL,0x71FEL,65531UL,0x34F3L,65529UL},{0UL,65535UL,65526UL,0xDB6CL,0x71FEL,65535UL,0UL}}};
                int32_t l_1203[9][5][5] = {{{(-1L),0xE2A22581L,1L,0xC3CD1BA8L,0xE2A22581L},{0xBCCDAC81L,0x0E0348F0L,1L,1L,1L},{(-1L),(-1L),0L,(-1L),0xE2A22581L},{(-1L),(-1L),0x6FB08CECL,0xC3CD1BA8L,(-1L)},{0L,0x0E0348F0L,0xC3CD1BA8L,(-1L),1L}},{{0L,0xE2A22581L,0L,1L,0xB78BA173L},{(-1L),0xB78BA173L,0xC3CD1BA8L,0xC3CD1BA8L,0xB78BA173L},{(-1L),0x0E0348F0L,0x6FB08CECL,0L,1L},{0xBCCDAC81L,0xB78BA173L,0L,0L,(-1L)},{(-1L),0xE2A22581L,1L,0xC3CD1BA8L,0xE2A22581L}},{{0xBCCDAC81L,0x0E0348F0L,1L,1L,1L},{(-1L),(-1L),0L,(-1L),0xE2A22581L},{(-1L),(-1L),0x6FB08CECL,0xC3CD1BA8L,(-1L)},{0L,0x0E0348F0L,0xC3CD1BA8L,(-1L),1L},{0L,0xE2A22581L,0L,1L,0xB78BA173L}},{{(-1L),0xB78BA173L,0xC3CD1BA8L,0xC3CD1BA8L,0xB78BA173L},{(-1L),0x0E0348F0L,0x6FB08CECL,0L,1L},{0xBCCDAC81L,0xB78BA173L,0L,0L,(-1L)},{(-1L),0xE2A22581L,1L,0xC3CD1BA8L,0xE2A22581L},{0xBCCDAC81L,0x0E0348F0L,1L,1L,1L}},{{(-1L),(-1L),0L,(-1L),0xE2A22581L},{(-1L),(-1L),0x6FB08CECL,0xC3CD1BA8L,(-1L)},{0L,0x0E0348F0L,0xC3CD1BA8L,(-1L),1L},{0L,0xE2A22581L,0L,1L,0xB78BA173L},{(-1L),0xB78BA173L,0xC3CD1BA8L,0xC3CD1BA8L,0xB78BA173L}},{{(-1L),0x0E0348F0L,0x6FB08CECL,0L,1L},{0xBCCDAC81L,0xB78BA173L,0L,0L,(-1L)},{(-1L),0xE2A22581L,1L,0xC3CD1BA8L,0xE2A22581L},{0xBCCDAC81L,0x0E0348F0L,1L,1L,1L},{(-1L),(-1L),0L,(-1L),0xE2A22581L}},{{(-1L),(-1L),0x6FB08CECL,0xC3CD1BA8L,(-1L)},{0L,0x0E0348F0L,0xC3CD1BA8L,(-1L),1L},{0L,0xE2A22581L,0L,1L,0xB78BA173L},{(-1L),0xB78BA173L,0xC3CD1BA8L,0xC3CD1BA8L,0xB78BA173L},{(-5L),1L,0x39F2F374L,1L,0x83BAA7D0L}},{{1L,0xC02F3416L,0xE2A22581L,1L,(-8L)},{0x4C433D0EL,0xC482DA1EL,2L,0L,0xC482DA1EL},{1L,1L,2L,0x0E0348F0L,0x83BAA7D0L},{(-5L),(-8L),0xE2A22581L,8L,0xC482DA1EL},{0x4C433D0EL,(-8L),0x39F2F374L,0L,(-8L)}},{{0L,1L,0L,8L,0x83BAA7D0L},{0L,0xC482DA1EL,0xE2A22581L,0x0E0348F0L,0xC02F3416L},{0x4C433D0EL,0xC02F3416L,0L,0L,0xC02F3416L},{(-5L),1L,0x39F2F374L,1L,0x83BAA7D0L},{1L,0xC02F3416L,0xE2A22581L,1L,(-8L)}}};
                int i, j, k;
                for (i = 0; i < 4; i++)
                    l_1070[i] = 0xA2053F5FL;
                (*g_17) = l_15;
            }
            /* Comma operators discard most of this expression, leaving *l_16 == ((l_1224 is
               non-null) < *l_16). With g_12[0][0] at 0 that is 0 == (1 < 0), so l_1240 becomes 1.
               What remains of the discarded part is its stores: g_570.f1 is set to 0, and l_1239,
               already 0, is ANDed and stays 0. */
            l_1240 = ((*l_16) == (((void*)0 != l_1224) < ((((((0xEF6CL ^ (((((safe_div_func_int8_t_s_s(((!(((safe_mul_func_uint16_t_u_u((!((g_570.f1 = 0UL) | (*l_9))), (((l_1239 &= (l_1232 , (0x2E0F7C6225DA0F3ELL & (safe_add_func_int8_t_s_s(((~(safe_add_func_uint64_t_u_u(l_1238[1], 0xCCA306F3AFEA4873LL))) <= (*l_16)), g_750[0].f2))))) == (*g_196)) || 0x92EC44D7L))) & 18446744073709551615UL) , (**l_15))) , (-3L)), (*l_16))) & 0x8E1E0E98L) && 0x4E8E8046L) == (**l_15)) >= g_62)) && (**l_15)) & (*l_16)) | (*l_16)) > 0x9DL) , (*l_16))));
        }
        /* 23 < 47 holds, so the first pass returns a copy of g_227 and leaves g_640 at 23. The
           increment does not run, and the decrement of l_1246 below is not reached once this loop
           is entered. */
        for (g_640 = 23; (g_640 < 47); ++g_640)
        { /* block id: 592 */
            return (***g_1035);
        }
        l_1246--;
    }
    /* Copies the local struct out. main ignores the value, so what matters to the checksum is the
       state of the globals at this point. */
    return l_1249;
}


/* ------------------------------------------ */
/* 
 * reads : g_32 g_62 g_4 g_12 g_17 g_18 g_115 g_176 g_269 g_135 g_11 g_400 g_228 g_226 g_227 g_3 g_195 g_196 g_112 g_271 g_333 g_391 g_116 g_394 g_202 g_432 g_111 g_213 g_19 g_114 g_464 g_471 g_475 g_509 g_525 g_640 g_902 g_702 g_750.f0 g_927 g_841 g_873 g_874 g_173 g_208 g_703 g_701 g_750.f3 g_1035 g_1046 g_863 g_864
 * writes: g_32 g_62 g_112 g_111 g_114 g_116 g_226 g_135 g_227 g_213 g_391 g_394 g_400 g_202 g_429 g_432 g_19 g_470 g_269 g_11 g_502 g_176 g_509 g_208 g_903 g_902.f1 g_1036 g_841
 */
static struct S0  func_23(uint64_t  p_24)
{ /* block id: 16 */
    /* Runs in two stages. A loop on g_32 contains the nested call chain and several early returns
       of g_227. The tail then folds p_24 and g_394 into g_112, g_394, g_841[1][2] and
       g_432[0][0][0] before returning a copy of g_227. Within the chain the order is fixed by
       data: func_73's result is needed for an argument of func_68, whose pointer goes to func_66,
       whose slot goes to func_64, and so on outward to func_38. */
    uint32_t l_63 = 0x104DBC0BL;
    /* Address of the slot g_18 also points to. Assigning *l_81 therefore changes what **g_18 and
       ***g_17 read, and since func_38 returns g_927, the call in the loop stores null there. */
    int32_t **l_81 = &g_19[4][7];
    /* Alias for g_4. Because &l_395 is passed to func_38, the pointer variable itself is exposed
       to that call, but func_38 leaves it alone. */
    int32_t *l_395 = &g_4;
    struct S0 l_926 = {7011,6,213,-10};
    uint64_t l_994[1][9] = {{9UL,9UL,9UL,9UL,9UL,9UL,9UL,9UL,9UL}};
    int32_t l_1009 = 0xB8DC0410L;
    int32_t ** const ***l_1030 = (void*)0;
    const int64_t *l_1044 = (void*)0;
    struct S0 l_1052[3] = {{4438,1,307,1025},{4438,1,307,1025},{4438,1,307,1025}};
    int8_t *l_1063 = &g_689;
    uint8_t l_1064 = 0xCEL;
    int16_t *l_1065 = &g_114;
    /* Even indexes hold &g_237 and odd ones hold null. The tail compares index 6 with &g_237, so
       that comparison finds them equal; choosing an odd index would flip its result. */
    int32_t **** const l_1066[8] = {&g_237,(void*)0,&g_237,(void*)0,&g_237,(void*)0,&g_237,(void*)0};
    uint32_t l_1067 = 1UL;
    /* Destination for the last fold. With the initial values, g_394 becomes 0xD7589837 ^
       0x946A3444 = 0x4332AC73, and g_841[1][2] becomes 0x7FC73E23 | 0x4332AC73 = 0x7FF7BE73. The
       result is ORed with 1, from comparing l_1069 with itself, and stored through g_464; bit 0 is
       already set in this example, so the value stays the same. */
    uint32_t *l_1068 = &g_841[1][2];
    struct S0 **l_1069 = &g_226;
    int i, j;
    /* Sets g_32 to 11 and tests 11 < 4, which is false, so the call chain and the loops inside are
       passed over. g_32 still ends up as 11 instead of its initial 0xFB65. Any change to the start
       or the bound that lets this loop run also brings in the early returns below, and the tail
       may then not be reached. */
    for (g_32 = 11; (g_32 < 4); g_32 = safe_sub_func_int64_t_s_s(g_32, 8))
    { /* block id: 19 */
        /* Used as a mask on l_59: -6 has every bit set except bits 0 and 2. 0xA1E17348 has both of
           those clear, so the first AND leaves it unchanged, and func_53 receives the low 16 bits,
           0x7348. */
        const int8_t l_58 = (-6L);
        int32_t l_59 = 0xA1E17348L;
        /* A null int32_t ** whose address goes to func_73 twice, as p_74 through l_79 and as p_77.
           func_73 does not dereference either parameter, so the null is harmless on that path. */
        int32_t **l_80 = (void*)0;
        int32_t *** const l_79 = &l_80;
        /* The comparison of func_73's result with p_24 is ORed into g_394 through this pointer, so
           the call can set bit 0 and leaves the other bits as they were. The outcome is then
           reduced to 0 or 1 by && before it reaches func_68. */
        uint32_t *l_393 = &g_394;
        uint32_t ****l_953 = (void*)0;
        uint32_t *****l_952 = &l_953;
        int64_t *l_998 = &g_111[3][0];
        uint32_t l_1031 = 4UL;
        struct S0 **l_1048 = &g_226;
        int64_t l_1050 = 0xC21F4FE71ECB5A77LL;
        (*l_81) = func_38((safe_add_func_uint8_t_u_u((safe_mod_func_int32_t_s_s((safe_div_func_int8_t_s_s((-1L), func_50(func_53((l_59 &= l_58), ((l_63 = (safe_sub_func_int8_t_s_s(l_58, (g_62 &= p_24)))) , 18446744073709551611UL), func_64(func_66(func_68(p_24, (((*l_393) |= (func_73(l_79, l_81, (p_24 == g_4), &l_80, g_32) > p_24)) && 0xDCB25048L), p_24, l_395))), g_640), g_750[0].f0))), p_24)), p_24)), l_926, &l_81, p_24, &l_395);
        /* Walks g_116 down in steps of 3 from 0. The body does not survive its first pass, since
           the loop on g_394 inside returns, so g_116 is left at 0. */
        for (g_116 = 0; (g_116 > (-26)); g_116 = safe_sub_func_int32_t_s_s(g_116, 3))
        { /* block id: 448 */
            uint8_t l_947 = 1UL;
            int32_t ***l_967 = &l_80;
            uint64_t **l_977 = &g_525;
            const struct S0 l_992 = {8178,7,135,2737};
            uint32_t **l_993 = (void*)0;
            struct S0 **l_1034 = &g_226;
            /* 0 <= 2 is true, so the first pass returns a copy of g_227 through g_228. g_394 is
               left at 0, which also resets what *g_702 and *****g_863 read. Entering this loop
               ends the call. */
            for (g_394 = 0; (g_394 <= 2); ++g_394)
            { /* block id: 451 */
                uint32_t l_932[4] = {0x0A825F7AL,0x0A825F7AL,0x0A825F7AL,0x0A825F7AL};
                int i;
                ++l_932[3];
                return (**g_228);
            }
            /* Starts at 0 and requires equality with -24, so the first test fails. To run at all,
               the loop would have to start at exactly -24, and it would then stop after a single
               decrement. */
            for (g_509 = 0; (g_509 == (-24)); --g_509)
            { /* block id: 457 */
                int32_t l_941[3];
                uint32_t l_970 = 0xB88A1577L;
                int32_t *l_995[8];
                uint16_t *l_1008 = &g_902.f1;
                int i;
                for (i = 0; i < 3; i++)
                    l_941[i] = 6L;
                for (i = 0; i < 8; i++)
                    l_995[i] = &g_432[0][2][0];
                /* The bound of 0 is also an index rule: g_202 is the second index of g_111, which
                   has one column, and g_202 + 1 is the row of g_841, which has two. Raising the
                   limit would go past both. */
                for (g_202 = 0; (g_202 <= 0); g_202 += 1)
                { /* block id: 460 */
                    int16_t *l_946[2][3] = {{&g_32,&g_114,&g_32},{&g_32,&g_114,&g_32}};
                    struct S0 l_966 = {798,6,351,-3820};
                    uint64_t **l_978 = (void*)0;
                    int i, j;
                    /* Decides on an 8-bit unsigned difference: a comparison giving 0 or 1, minus
                       l_941[0], which is 6. That wraps to 250 or 251, so the first branch is taken
                       whatever the comparison says. Evaluating it also stores 1 in g_112, from
                       comparing *g_873 with itself, and 1 & 6 = 0 in g_114. */
                    if (((safe_sub_func_uint8_t_u_u(((((safe_mod_func_int64_t_s_s((((0x8129943B0BE86C86LL ^ (0xA633L < g_111[(g_202 + 4)][g_202])) && ((g_841[(g_202 + 1)][g_202] && (l_941[1] | ((((safe_add_func_uint32_t_u_u((*g_702), ((safe_rshift_func_uint8_t_u_u(g_176[3][7][1], 2)) >= (g_114 = (((**g_195) = ((*g_873) == (*g_873))) & l_941[0]))))) | l_941[1]) , 0x5D25CAD8L) , g_173))) && l_947)) <= p_24), p_24)) & l_947) , &l_941[1]) == (**g_17)), l_941[0])) || 0L))
                    { /* block id: 463 */
                        int8_t l_949[10] = {5L,0xF5L,5L,0xF5L,5L,0xF5L,5L,0xF5L,5L,0xF5L};
                        uint16_t *l_962 = (void*)0;
                        uint16_t *l_963 = (void*)0;
                        uint16_t *l_964 = (void*)0;
                        uint16_t *l_965 = &g_213[4];
                        int32_t **l_968 = &g_19[9][1];
                        int i;
                        (*l_81) = func_38((!(l_949[9] >= ((*g_525) | (safe_mul_func_uint16_t_u_u(((l_952 != &g_864[6]) > ((*l_965) = (l_947 <= (0x3123L >= (((safe_rshift_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((((g_333 , (((safe_rshift_func_uint8_t_u_u(0UL, 2)) && (((safe_sub_func_uint64_t_u_u(((void*)0 == l_946[0][0]), p_24)) & p_24) , (*l_395))) > p_24)) <= 0xCBA8465D04A489FBLL) , g_841[1][3]), (*g_196))), g_227.f2)) == (*g_196)) <= (*g_3)))))), 0x91C6L))))), l_966, l_967, l_949[9], l_968);
                    }
                    else
                    { /* block id: 466 */
                        int32_t l_969 = 0L;
                        int8_t *l_990 = &g_135;
                        int32_t l_991 = 0x083A5DA7L;
                        if (l_969)
                            break;
                        /* The comma makes the constant on the right the stored value, and
                           everything before it matters just for its stores to l_969, g_135, g_112,
                           l_978 and g_394. The field keeps the low 24 bits of 0x0EB671E7, that is
                           0xB671E7, which usually reads back as -4820505. */
                        l_966.f3 = ((l_970 <= ((*g_703) != (((safe_sub_func_uint64_t_u_u((*l_395), (safe_rshift_func_int8_t_s_s((safe_rshift_func_int16_t_s_s(p_24, ((**g_195) = ((l_978 = l_977) != (((((safe_rshift_func_int8_t_s_u(((*l_990) &= (l_969 = (safe_div_func_int32_t_s_s((!(p_24 ^ (p_24 , ((safe_rshift_func_int16_t_s_u((safe_div_func_uint32_t_u_u(((*g_702)--), l_969)), 5)) > (p_24 != l_966.f3))))), 0xF15FAE09L)))), l_991)) ^ 0x3B4B5DBFL) & g_269[4]) == p_24) , (void*)0))))), 1)))) & 0x81D5L) , (void*)0))) , 0x0EB671E7L);
                    }
                    return (**g_228);
                }
                /* Both sides of the outer comparison are null pointers, so it gives 1 and l_59 is
                   reduced to its lowest bit: 0xA1E17348 becomes 0. The discarded operand still
                   XORs the integer behind g_475 into l_926.f3 and writes g_902.f1 through l_1008. */
                l_1009 = (l_59 &= ((l_992 , l_993) == ((((l_994[0][4] && (l_926.f3 ^= (**g_475))) | ((safe_mul_func_int8_t_s_s(((l_998 != (void*)0) , (safe_sub_func_int32_t_s_s(0xF73F7124L, (safe_div_func_uint16_t_u_u(((*l_1008) = (~(safe_add_func_uint16_t_u_u(0x1D29L, ((((safe_div_func_uint8_t_u_u(g_750[0].f3, 5UL)) != (**g_18)) > p_24) & (*g_702)))))), g_841[0][0]))))), p_24)) | 18446744073709551607UL)) != 0x763EL) , (void*)0)));
                if (p_24)
                    break;
                for (g_112 = 0; (g_112 <= 4); g_112 += 1)
                { /* block id: 484 */
                    int8_t *l_1026 = &g_135;
                    uint8_t *l_1032[10][2][9] = {{{&g_202,(void*)0,&l_947,&g_605[2],&g_605[0],(void*)0,(void*)0,&g_605[0],&g_605[2]},{&l_947,&g_605[2],&l_947,(void*)0,(void*)0,&g_269[4],&g_269[4],&g_605[0],&g_269[4]}},{{&g_269[2],&g_269[3],&g_605[0],&l_947,&g_640,(void*)0,&g_640,&l_947,&g_605[0]},{&g_269[4],&g_269[4],&g_605[2],(void*)0,&g_605[2],&l_947,&g_269[4],&g_202,&g_640}},{{&g_269[3],&g_640,(void*)0,&g_605[2],(void*)0,(void*)0,&g_605[2],(void*)0,&g_640},{&g_605[2],(void*)0,&g_605[2],&g_605[0],&g_640,(void*)0,&g_269[4],&g_269[4],(void*)0}},{{&l_947,&g_269[3],&g_605[0],&g_640,&g_202,&g_640,&g_605[0],&g_269[3],&l_947},{&g_640,(void*)0,&l_947,&g_640,&g_269[4],&g_269[4],&g_640,&g_605[2],&g_269[4]}},{{&l_947,&g_640,&l_947,(void*)0,(void*)0,&l_947,&g_640,&l_947,&g_202},{&g_640,&g_269[4],&g_640,&g_605[2],&g_605[0],&g_605[2],(void*)0,&g_640,&g_640}},{{&l_947,&g_269[3],&g_605[2],&l_947,&g_605[2],&g_269[3],&l_947,&l_947,(void*)0},{(void*)0,&g_269[4],(void*)0,&g_605[0],&g_269[4],&g_605[2],&g_640,&g_202,&g_640}},{{&g_202,&g_640,&g_269[3],&g_269[3],&g_640,&g_202,(void*)0,&l_947,&l_947},{&g_202,&g_269[4],&l_947,&g_605[2],(void*)0,&g_605[2],&g_269[4],&g_269[4],&g_605[2]}},{{&g_269[3],&g_605[2],&l_947,&g_605[2],&g_269[3],&l_947,(void*)0,&g_202,&g_269[3]},{(void*)0,&g_269[4],&g_202,&g_269[4],&g_269[4],&g_269[4],&g_640,&g_269[4],&g_269[4]}},{{(void*)0,&g_605[0],&g_605[0],(void*)0,(void*)0,&l_947,&l_947,&g_202,(void*)0},{&g_605[2],&g_640,&g_640,&g_202,&g_605[0],&g_605[2],&g_605[2],&g_605[0],&g_202}},{{(void*)0,&g_640,(void*)0,(void*)0,(void*)0,&g_202,&g_269[3],&g_269[2],&l_947},{&l_947,(void*)0,&g_605[0],(void*)0,&g_269[4],&g_605[2],&g_269[4],(void*)0,&g_605[0]}}};
                    int32_t l_1033 = (-1L);
                    int32_t l_1051[6][10] = {{0L,(-6L),0L,0x424A93EAL,0L,0x59D09EE9L,1L,1L,0x59D09EE9L,0L},{(-5L),0x424A93EAL,0x424A93EAL,(-5L),(-1L),(-1L),0L,0L,0xEBA501E1L,(-6L)},{(-1L),(-1L),(-10L),0x59D09EE9L,0xEBA501E1L,0L,0x424A93EAL,0L,0xEBA501E1L,0x59D09EE9L},{(-6L),(-1L),(-6L),(-5L),1L,1L,0xEBA501E1L,0xAD4557D2L,0x59D09EE9L,(-1L)},{(-1L),1L,(-1L),0x424A93EAL,0xAD4557D2L,0L,0L,0xAD4557D2L,0x424A93EAL,(-1L)},{(-10L),(-10L),(-6L),1L,0x59D09EE9L,(-1L),0L,0L,0xAD4557D2L,(-1L)}};
                    int i, j, k;
                    /* The complement of a comparison is -1 or -2, both nonzero, so the first
                       branch is chosen in either case. The operands still matter for their
                       effects: p_24 is XORed into g_208, g_394 is decremented if that result is
                       nonzero, and g_135 and g_269[2] are overwritten. */
                    if ((~((((*g_525) ^= p_24) && (+(safe_add_func_uint32_t_u_u((--(**g_701)), 0x5E0BD160L)))) > ((safe_mul_func_uint16_t_u_u((safe_sub_func_int8_t_s_s((safe_mul_func_int16_t_s_s(((p_24 ^ (((&l_1008 == (void*)0) && (safe_lshift_func_uint8_t_u_u((safe_mod_func_int8_t_s_s(((*l_1026) = 1L), (g_269[2] &= ((safe_rshift_func_uint8_t_u_s((~p_24), 5)) || ((l_1030 == (void*)0) && l_1031))))), p_24))) & p_24)) == l_1033), p_24)), 6UL)), p_24)) , p_24))))
                    { /* block id: 489 */
                        (*g_464) &= (-4L);
                        /* l_1033 is -1 and is not modified in this pass, so the break leaves the
                           g_112 loop with that counter still at 0. The assignment to *g_1035 after
                           it is therefore skipped. */
                        if (l_1033)
                            break;
                        (*g_1035) = l_1034;
                    }
                    else
                    { /* block id: 493 */
                        int64_t **l_1045 = &g_502[0][2][0];
                        struct S0 **l_1047 = &g_226;
                        int16_t l_1049 = 0xDB01L;
                        (*g_464) = (p_24 | (((safe_div_func_int32_t_s_s((((!(p_24 <= (safe_lshift_func_uint16_t_u_u((2L != (l_1044 != ((*l_1045) = &g_176[4][5][3]))), p_24)))) <= (4UL < ((((((g_1046 , p_24) , l_1047) != l_1048) & l_1049) , (void*)0) == (void*)0))) , l_1049), l_1050)) , p_24) <= (*l_395)));
                    }
                    (*l_81) = &l_941[1];
                    if (l_1051[5][3])
                        continue;
                }
            }
            /* Returns from inside the g_116 loop, so that loop body runs at most once even when
               the inner loops are passed over. l_1048 holds &g_226, which makes the result a copy
               of g_227. */
            return (**l_1048);
        }
        (**g_228) = l_1052[0];
    }
    /* With p_24 at 0 the && stops early and g_112 is untouched. Otherwise g_112 becomes 1, while
       g_114 keeps its value, because the constant 3 on the left of || skips that store. The &&
       then yields 1 and is compared with g_640: at its initial 4, 1 >= 4 is false and l_1067 is 0.
       If g_640 were 0, l_1067 would be bit 0 of g_394. */
    l_1067 = ((*****g_863) & ((p_24 && ((safe_rshift_func_uint16_t_u_u((safe_add_func_uint64_t_u_u((safe_rshift_func_int16_t_s_s(1L, 6)), ((((((safe_lshift_func_uint8_t_u_u((*l_395), 3)) < p_24) , (((**g_195) = (((safe_mod_func_int16_t_s_s((((**g_195) >= (3UL || ((*l_1065) = (((void*)0 == l_1063) , l_1064)))) || 0x5F57D7964113DC53LL), (*l_395))) == p_24) || p_24)) && 0x17B2L)) == p_24) , &g_237) != l_1066[6]))), 2)) < p_24)) >= g_640));
    (*g_464) = (((*l_1068) |= ((**g_701) ^= 0x946A3444L)) | (l_1069 == l_1069));
    /* l_1069 was set to &g_226 on entry, so this reads g_226 again and copies the struct it points
       to now, not the one it pointed to at the start of the call. */
    return (**l_1069);
}


/* ------------------------------------------ */
/* 
 * reads : g_927
 * writes:
 */
static int32_t * func_38(int64_t  p_39, struct S0  p_40, int32_t *** p_41, uint64_t  p_42, int32_t ** p_43)
{ /* block id: 443 */
    /* None of the five parameters is read. Their expressions are still evaluated at the call site,
       which is where the nested helper calls and their stores happen, so dropping an argument
       there would drop side effects. */
    return g_927;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int8_t  func_50(int32_t ** p_51, int64_t  p_52)
{ /* block id: 441 */
    /* The value is wider than the return type, and just its low byte survives the return. Both
       parameters are ignored, so the result is the same for every caller. */
    int64_t l_925 = 0xCE727011CE569ECALL;
    /* Narrows 0xCE727011CE569ECA to its low byte 0xCA, which is -54 in two's complement. func_23
       uses it as a divisor of -1, so the integer quotient there is 0. */
    return l_925;
}


/* ------------------------------------------ */
/* 
 * reads : g_195 g_196 g_112 g_432 g_902 g_702 g_394 g_12 g_400
 * writes: g_19 g_903 g_432 g_400
 */
static int32_t ** func_53(const uint16_t  p_54, uint32_t  p_55, int32_t  p_56, uint16_t  p_57)
{ /* block id: 424 */
    /* Target of two successive stores. The first mixes p_57, g_394 and the old value: with p_57 at
       4 and the initial globals, the low byte is (0x04 | 0x37) ^ 0xFD = 0xCA before the
       multiplication by 0x21. The second overwrites this with a truth value, so the element leaves
       the function as 0 or 1 and the product does not last. */
    int32_t *l_885 = &g_432[0][2][0];
    int32_t *l_886[4][8] = {{&g_509,&g_12[0][0],&g_509,&g_12[0][0],(void*)0,&g_62,&g_62,&g_62},{&g_62,(void*)0,&g_432[0][2][0],&g_62,&g_62,&g_432[0][2][0],(void*)0,&g_62},{&g_62,&g_12[0][0],&g_432[0][3][0],&g_509,(void*)0,&g_12[0][0],&g_432[0][2][0],&g_12[0][0]},{&g_509,&g_432[0][5][0],&g_62,&g_432[0][5][0],&g_509,&g_12[0][0],&g_12[0][0],(void*)0}};
    uint64_t l_887 = 18446744073709551613UL;
    /* Points at g_12[7][2], which is -9. When p_55 is nonzero, the first long expression copies
       this pointer into g_19[4][7] through l_899, after which **g_18 reads -9 instead of g_4. With
       p_55 at 0 the && stops before that store and the slot keeps its old pointer. */
    int32_t *l_898 = &g_12[7][2];
    int32_t **l_899 = &g_19[4][7];
    int32_t **l_900 = &l_898;
    uint16_t l_901 = 0x972AL;
    /* Compared with g_903 just after g_903 has been set to null, so the two differ. The lasting
       effect of that comparison is on the global: g_903 no longer leads to g_525 once this
       function has run. */
    const uint64_t **l_904 = &g_874[3][3][3];
    struct S0 l_905[3] = {{2145,3,70,2531},{2145,3,70,2531},{2145,3,70,2531}};
    /* l_918 points back at this variable, so the stores through it rewrite the same address,
       &g_135. Since that address is not null, the comparison with null that follows contributes 0
       to the sum it appears in. */
    int8_t *l_917 = &g_135;
    int8_t **l_918 = &l_917;
    int64_t *l_919[9][1] = {{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]},{&g_176[4][5][3]}};
    int32_t l_920 = 0xB05196F6L;
    /* Divisor in the second store, where it reduces a byte to its parity. The parity of p_56 ^
       0x880C6E61 is 0 or 1, subtracting -5 makes it 5 or 6, and shifting right by 6 gives 0. The
       final test is then !(0 >= p_54), so g_432[0][2][0] becomes 1 for a nonzero p_54 and 0 for
       zero. */
    int64_t l_923 = 2L;
    int i, j;
    /* Unsigned arithmetic, so the decrement is defined for any value, including 0, where it would
       wrap to the maximum. */
    l_887--;
    (*l_885) = (safe_mul_func_int8_t_s_s(((((safe_rshift_func_int16_t_s_s((**g_195), (((safe_add_func_uint16_t_u_u((*l_885), ((p_56 = p_55) && ((((*l_900) = ((*l_899) = l_898)) != (l_901 , &p_56)) , 0x5F463164L)))) != ((g_903 = (g_902 , (void*)0)) == l_904)) == 0xEBE38E2C61482D75LL))) , p_57) | (*g_702)) ^ (*l_885)), 0x21L));
    (*l_885) = (l_905[2] , (!((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((safe_mod_func_uint8_t_u_u((p_56 ^ (safe_add_func_uint32_t_u_u((((*l_898) , ((((*l_918) = l_917) == ((p_57 , (l_920 = p_57)) , ((safe_rshift_func_uint16_t_u_s((*l_885), 1)) , &g_135))) , ((*l_918) = (*l_918)))) == (void*)0), 0x880C6E61L))), l_923)), (-5L))), 6)), 6)) >= p_54)));
    /* 0 <= 0 is true, so the first pass returns and g_400 is left at 0. The increment is not
       executed, and the slot returned is the one the earlier expression may just have redirected. */
    for (g_400 = 0; (g_400 <= 0); g_400 += 1)
    { /* block id: 437 */
        int32_t **l_924[4][10] = {{&g_19[4][7],&g_19[4][7],&l_898,(void*)0,&l_886[1][2],(void*)0,&l_885,&g_19[4][7],&l_886[2][3],&g_19[4][7]},{&g_19[4][7],&g_19[4][7],&l_886[1][2],&l_898,&l_886[1][2],&g_19[4][7],&g_19[4][7],&l_886[2][7],(void*)0,&l_886[2][3]},{&l_886[1][2],&l_885,&l_898,&l_885,&l_886[2][7],&l_885,(void*)0,(void*)0,&l_885,&l_886[2][7]},{(void*)0,&l_885,&l_885,(void*)0,&l_885,&l_886[1][2],&g_19[4][7],&l_886[2][3],&l_885,(void*)0}};
        int i, j;
        /* Gives the caller the same slot that g_18 points to. Code that writes through the result
           changes **g_18 as well. */
        return &g_19[4][7];
    }
    return &g_19[9][7];
}


/* ------------------------------------------ */
/* 
 * reads : g_400 g_195 g_196 g_112 g_394 g_271 g_202 g_176 g_135 g_432 g_111 g_116 g_227.f0 g_213 g_18 g_12 g_19 g_391 g_114 g_464 g_471 g_269 g_3 g_4 g_17 g_475 g_228 g_226 g_227.f2 g_509 g_525 g_115 g_227 l_16
 * writes: g_135 g_400 g_202 g_429 g_432 g_394 g_19 g_114 g_116 g_470 g_112 g_269 g_11 g_502 g_176 g_509 g_208
 */
static int32_t  func_64(int32_t ** p_65)
{ /* block id: 188 */
    /* Has two roles. Its initial value supplies g_202 in the first loop, where 0x0F89E9E9 narrows
       to 0xE9. The second loop then resets it to 0 and uses it as an array index, so the two loops
       cannot be swapped without changing g_202. */
    int32_t l_406 = 0x0F89E9E9L;
    uint32_t *l_476[3][4] = {{(void*)0,(void*)0,&g_394,&g_394},{&g_394,&g_394,&g_394,&g_394},{&g_394,&g_394,&g_394,&g_394}};
    int32_t l_480 = 0x23FB7F2EL;
    int32_t l_481 = (-3L);
    int32_t l_490 = 0x587FDD52L;
    int32_t l_491 = 3L;
    int32_t l_492 = 0x72BC2F0AL;
    int32_t l_494 = (-5L);
    int32_t l_495 = 0x25D9E15DL;
    uint32_t l_498 = 1UL;
    struct S0 *l_512 = &g_227;
    /* Alias for g_12[9][2], which starts as -9. It is also the pointer stored into *p_65 in a
       nested loop, so the slot passed by the caller can end up leading to that element. */
    int32_t *l_513 = &g_12[9][2];
    uint32_t l_577 = 0UL;
    uint64_t l_636 = 0xF689EC09AACEE46ALL;
    int32_t l_649 = 5L;
    int32_t l_650 = 1L;
    int8_t l_694 = 0L;
    int16_t * const *l_738 = (void*)0;
    uint64_t **l_799 = (void*)0;
    uint8_t l_838 = 0x49L;
    int i, j;
lbl_704:
    /* A single pass with g_135 at 0. It sets g_400 to 0x8B329836 and masks it with -6, which
       clears bit 2 and leaves 0x8B329832. That value is copied to g_429, and bit 0 of
       g_432[0][2][0] is toggled, because the long right-hand side ends in || with a nonzero
       constant and so equals 1: -3 becomes -4. */
    for (g_135 = 0; (g_135 <= 0); g_135 += 1)
    { /* block id: 191 */
        int32_t *l_402 = &g_400;
        int64_t l_403 = (-6L);
        uint8_t *l_407 = &g_202;
        uint64_t *l_428[10] = {&g_271[2][0],&g_391[0][5],&g_271[2][0],&g_391[0][5],&g_271[2][0],&g_391[0][5],&g_271[2][0],&g_391[0][5],&g_271[2][0],&g_391[0][5]};
        uint32_t l_430 = 4294967295UL;
        int32_t *l_431 = &g_432[0][2][0];
        int8_t l_440[1][4][7] = {{{0L,0L,0L,0L,0L,0L,0L},{0xE3L,0xE3L,0L,0L,0xE3L,0xE3L,0L},{0x26L,0L,0x26L,0L,0x26L,0L,0x26L},{0xE3L,0L,0L,0xE3L,0xE3L,0L,0L}}};
        uint16_t l_454 = 0x7431L;
        uint32_t l_455 = 4294967295UL;
        int i, j, k;
        (*l_402) = 0x8B329836L;
        (*l_402) &= l_403;
        (*l_431) ^= ((-1L) & ((((safe_lshift_func_uint8_t_u_u(((*l_407) = l_406), 7)) && ((((safe_mul_func_int8_t_s_s(l_406, (safe_add_func_int64_t_s_s(((safe_div_func_int16_t_s_s((((**g_195) <= (safe_div_func_int16_t_s_s((0xF548DC20C8677582LL == ((safe_div_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((safe_div_func_int64_t_s_s((safe_add_func_int16_t_s_s((g_394 & (safe_rshift_func_uint8_t_u_s((((*l_402) = (g_429 = (*l_402))) | (((((**g_195) != ((65526UL == l_406) , 2UL)) , 7UL) >= g_271[0][3]) && l_430)), 6))), 3L)), 0xAE59FF3520D8DD8DLL)), 6)), 4294967288UL)), 0xC40CL)) || l_406)), g_202))) ^ 0L), (**g_195))) , 1L), g_176[2][2][1])))) >= 0x83C9L) , (*l_402)) == g_135)) && l_406) || 0x4E83L));
        /* Reuses g_394 as a counter, so its earlier value is lost and it leaves the loop as 1. The
           test for zero keeps the indexes g_394 + 4 and g_394 within the six rows and one column
           of g_111. */
        for (g_394 = 0; (g_394 <= 0); g_394 += 1)
        { /* block id: 200 */
            uint64_t l_433 = 0xF65CFEA6504B8664LL;
            uint32_t *l_441 = &l_430;
            uint32_t l_453 = 0UL;
            int32_t *l_456 = &g_432[0][5][0];
            int i, j;
            --l_433;
            /* g_111[4][0] is -10 initially, so the rest of the pass is skipped and *p_65 keeps its
               pointer. The assignment below is made when that element is 0. */
            if (g_111[(g_394 + 4)][g_394])
                continue;
            /* The comparison in front is discarded by the comma, so *p_65 is assigned its own
               current value and l_456 receives a copy. What the expression can change is l_430,
               written through l_441 when g_112 does not prevent it being evaluated. */
            l_456 = ((*p_65) = ((*l_431) , ((g_116 == (safe_sub_func_int32_t_s_s(((safe_lshift_func_uint8_t_u_u(l_440[0][3][5], (1L | (((((g_227.f0 < ((((*g_196) | (((*l_441) = g_111[(g_394 + 4)][g_394]) && (safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(7UL, ((safe_div_func_uint16_t_u_u((safe_div_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s((safe_unary_minus_func_uint32_t_u(g_213[4])), l_406)), l_453)), (*g_196))) & 0xAE189A84042FE58ELL))), (**g_18))))) ^ l_454) != 0xB9B9L)) <= 0x49A2L) && 0UL) < 0xB9L) ^ l_455)))) || 0x5CA3L), l_406))) , (*p_65))));
        }
    }
    /* A single pass in which l_406 is 0, which makes it a valid first index for g_391 and g_432,
       both of which have just one row. The unusual downward step still ends the loop, since the
       counter becomes -1. */
    for (l_406 = 0; (l_406 >= 0); l_406 -= 1)
    { /* block id: 210 */
        const int32_t *l_465 = &g_400;
        int32_t l_487 = 0L;
        int32_t l_489[5];
        const struct S0 l_505[7][10][3] = {{{{10964,3,186,2610},{2155,1,6,2596},{11546,6,299,-3449}},{{9269,7,59,3366},{3246,0,109,-3234},{87,0,46,3462}},{{10431,6,225,-3914},{319,1,274,2089},{10431,6,225,-3914}},{{9269,7,59,3366},{4187,0,300,707},{11144,1,176,2768}},{{10964,3,186,2610},{1739,7,82,-1366},{5041,0,207,1016}},{{9269,7,59,3366},{5047,4,13,-1173},{4457,5,123,-3276}},{{10431,6,225,-3914},{2155,1,6,2596},{10473,5,157,1941}},{{9269,7,59,3366},{2547,2,319,3158},{87,0,46,3462}},{{10964,3,186,2610},{319,1,274,2089},{10964,3,186,2610}},{{9269,7,59,3366},{3015,1,331,-3878},{11144,1,176,2768}}},{{{10431,6,225,-3914},{1739,7,82,-1366},{3558,0,237,-3779}},{{9269,7,59,3366},{4467,3,130,-3913},{4457,5,123,-3276}},{{10964,3,186,2610},{2155,1,6,2596},{11546,6,299,-3449}},{{9269,7,59,3366},{3246,0,109,-3234},{87,0,46,3462}},{{10431,6,225,-3914},{319,1,274,2089},{10431,6,225,-3914}},{{9269,7,59,3366},{4187,0,300,707},{11144,1,176,2768}},{{10964,3,186,2610},{1739,7,82,-1366},{5041,0,207,1016}},{{9269,7,59,3366},{5047,4,13,-1173},{4457,5,123,-3276}},{{10431,6,225,-3914},{2155,1,6,2596},{10473,5,157,1941}},{{9269,7,59,3366},{2547,2,319,3158},{87,0,46,3462}}},{{{10964,3,186,2610},{319,1,274,2089},{10964,3,186,2610}},{{9269,7,59,3366},{3015,1,331,-3878},{11144,1,176,2768}},{{10431,6,225,-3914},{1739,7,82,-1366},{3558,0,237,-3779}},{{9269,7,59,3366},{4467,3,130,-3913},{4457,5,123,-3276}},{{10964,3,186,2610},{2155,1,6,2596},{11546,6,299,-3449}},{{9269,7,59,3366},{3246,0,109,-3234},{87,0,46,3462}},{{10431,6,225,-3914},{319,1,274,2089},{10431,6,225,-3914}},{{9269,7,59,3366},{4187,0,300,707},{11144,1,176,2768}},{{10964,3,186,2610},{1739,7,82,-1366},{5041,0,207,1016}},{{9269,7,59,3366},{5047,4,13,-1173},{4457,5,123,-3276}}},{{{10431,6,225,-3914},{2155,1,6,2596},{10473,5,157,1941}},{{9269,7,59,3366},{2547,2,319,3158},{87,0,46,3462}},{{10964,3,186,2610},{319,1,274,2089},{10964,3,186,2610}},{{9269,7,59,3366},{3015,1,331,-3878},{11144,1,176,2768}},{{10431,6,225,-3914},{5231,7,203,-2451},{6487,6,87,2308}},{{5778,7,153,-3886},{11144,1,176,2768},{11006,0,285,927}},{{4703,6,137,-1948},{6709,5,86,3741},{4832,1,346,-2365}},{{5778,7,153,-3886},{6634,0,214,-3397},{10924,4,244,-3796}},{{2995,3,308,2348},{9131,0,312,2798},{2995,3,308,2348}},{{5778,7,153,-3886},{4457,5,123,-3276},{5381,5,266,-1813}}},{{{4703,6,137,-1948},{5231,7,203,-2451},{9843,1,182,2792}},{{5778,7,153,-3886},{5003,1,21,501},{11006,0,285,927}},{{2995,3,308,2348},{6709,5,86,3741},{39,1,146,3309}},{{5778,7,153,-3886},{87,0,46,3462},{10924,4,244,-3796}},{{4703,6,137,-1948},{9131,0,312,2798},{4703,6,137,-1948}},{{5778,7,153,-3886},{9269,7,59,3366},{5381,5,266,-1813}},{{2995,3,308,2348},{5231,7,203,-2451},{6487,6,87,2308}},{{5778,7,153,-3886},{11144,1,176,2768},{11006,0,285,927}},{{4703,6,137,-1948},{6709,5,86,3741},{4832,1,346,-2365}},{{5778,7,153,-3886},{6634,0,214,-3397},{10924,4,244,-3796}}},{{{2995,3,308,2348},{9131,0,312,2798},{2995,3,308,2348}},{{5778,7,153,-3886},{4457,5,123,-3276},{5381,5,266,-1813}},{{4703,6,137,-1948},{5231,7,203,-2451},{9843,1,182,2792}},{{5778,7,153,-3886},{5003,1,21,501},{11006,0,285,927}},{{2995,3,308,2348},{6709,5,86,3741},{39,1,146,3309}},{{5778,7,153,-3886},{87,0,46,3462},{10924,4,244,-3796}},{{4703,6,137,-1948},{9131,0,312,2798},{4703,6,137,-1948}},{{5778,7,153,-3886},{9269,7,59,3366},{5381,5,266,-1813}},{{2995,3,308,2348},{5231,7,203,-2451},{6487,6,87,2308}},{{5778,7,153,-3886},{11144,1,176,2768},{11006,0,285,927}}},{{{4703,6,137,-1948},{6709,5,86,3741},{4832,1,346,-2365}},{{5778,7,153,-3886},{6634,0,214,-3397},{10924,4,244,-3796}},{{2995,3,308,2348},{9131,0,312,2798},{2995,3,308,2348}},{{5778,7,153,-3886},{4457,5,123,-3276},{5381,5,266,-1813}},{{4703,6,137,-1948},{5231,7,203,-2451},{9843,1,182,2792}},{{5778,7,153,-3886},{5003,1,21,501},{11006,0,285,927}},{{2995,3,308,2348},{6709,5,86,3741},{39,1,146,3309}},{{5778,7,153,-3886},{87,0,46,3462},{10924,4,244,-3796}},{{4703,6,137,-1948},{9131,0,312,2798},{4703,6,137,-1948}},{{5778,7,153,-3886},{9269,7,59,3366},{5381,5,266,-1813}}}};
        uint64_t l_553[9][3];
        int8_t * const l_558 = (void*)0;
        int64_t l_608[6][1] = {{0L},{0x0F54348788B60BD9LL},{0L},{0x0F54348788B60BD9LL},{0L},{0x0F54348788B60BD9LL}};
        uint32_t l_610 = 0x20E0F924L;
        int64_t l_646 = 0L;
        int16_t **l_715[5] = {&g_196,&g_196,&g_196,&g_196,&g_196};
        int32_t l_722[10][6][4] = {{{5L,0x055EBCEEL,1L,1L},{0x416A1DF8L,0xED756196L,0x22BE3DF1L,0x416A1DF8L},{(-4L),0x89AFB268L,0L,0x12E8CAA9L},{5L,0x416A1DF8L,1L,(-9L)},{(-1L),2L,(-1L),1L},{1L,(-4L),0xF8C47BF2L,0x12E8CAA9L}},{{0xB2CD05E3L,0L,0x416A1DF8L,(-4L)},{0x22BE3DF1L,0xED756196L,0x416A1DF8L,(-1L)},{0xB2CD05E3L,(-1L),0xF8C47BF2L,0x89AFB268L},{1L,(-5L),(-1L),5L},{(-1L),5L,1L,0L},{5L,(-1L),0L,1L}},{{(-4L),0x22BE3DF1L,0x22BE3DF1L,(-4L)},{0x416A1DF8L,0x89AFB268L,1L,0x06FDBFA3L},{5L,(-4L),3L,(-9L)},{1L,0xDC2DC2AAL,(-1L),(-9L)},{1L,(-4L),(-5L),0x06FDBFA3L},{0xB2CD05E3L,0x89AFB268L,(-7L),(-4L)}},{{0xED756196L,0x235C07BEL,(-3L),0L},{0xEC79252BL,1L,(-10L),(-7L)},{1L,0xDC2DC2AAL,0x89AFB268L,0xDC2DC2AAL},{0L,(-10L),0L,0x416A1DF8L},{(-10L),1L,0xEC79252BL,4L},{0x22BE3DF1L,1L,(-9L),0x22BE3DF1L}},{{0x22BE3DF1L,(-7L),0xEC79252BL,0x055EBCEEL},{(-10L),0x22BE3DF1L,0L,0xF8C47BF2L},{0L,0x06FDBFA3L,0x89AFB268L,(-5L)},{1L,(-3L),(-10L),0x055EBCEEL},{0xEC79252BL,0x416A1DF8L,(-3L),(-3L)},{1L,1L,0xED756196L,0L}},{{(-1L),3L,(-10L),0x416A1DF8L},{0L,0xDC2DC2AAL,4L,(-10L)},{0L,0xDC2DC2AAL,0xB2CD05E3L,0x416A1DF8L},{0xDC2DC2AAL,3L,0xEC79252BL,0L},{(-3L),1L,0x235C07BEL,(-3L)},{0x22BE3DF1L,0x416A1DF8L,1L,0x055EBCEEL}},{{0xDC2DC2AAL,(-3L),0L,(-5L)},{4L,0x06FDBFA3L,4L,0xF8C47BF2L},{1L,0x22BE3DF1L,2L,0x055EBCEEL},{(-1L),(-7L),(-3L),0x22BE3DF1L},{0x235C07BEL,1L,(-3L),4L},{(-1L),1L,2L,0x416A1DF8L}},{{1L,(-10L),4L,0xDC2DC2AAL},{4L,0xDC2DC2AAL,0L,(-7L)},{0xDC2DC2AAL,1L,1L,0L},{0x22BE3DF1L,0x235C07BEL,0x235C07BEL,0x22BE3DF1L},{(-3L),0x416A1DF8L,0xEC79252BL,0x54940B63L},{0xDC2DC2AAL,0x22BE3DF1L,0xB2CD05E3L,(-5L)}},{{0L,0xC200470AL,4L,(-5L)},{0L,0x22BE3DF1L,(-10L),0x54940B63L},{(-1L),0x416A1DF8L,0xED756196L,0x22BE3DF1L},{1L,0x235C07BEL,(-3L),0L},{0xEC79252BL,1L,(-10L),(-7L)},{1L,0xDC2DC2AAL,0x89AFB268L,0xDC2DC2AAL}},{{0L,(-10L),0L,0x416A1DF8L},{(-10L),1L,0xEC79252BL,4L},{0x22BE3DF1L,1L,(-9L),0x22BE3DF1L},{0x22BE3DF1L,(-7L),0xEC79252BL,0x055EBCEEL},{(-10L),0x22BE3DF1L,0L,0xF8C47BF2L},{0L,0x06FDBFA3L,0x89AFB268L,(-5L)}}};
        uint64_t **l_798 = (void*)0;
        uint32_t l_840[1][7][10] = {{{18446744073709551615UL,18446744073709551607UL,18446744073709551615UL,18446744073709551615UL,0UL,0UL,18446744073709551615UL,18446744073709551615UL,18446744073709551607UL,18446744073709551615UL},{18446744073709551613UL,18446744073709551614UL,0x1FB0A967L,0UL,18446744073709551615UL,18446744073709551607UL,0UL,0x3C57C580L,18446744073709551615UL,0x3C57C580L},{0x0BB00951L,0x1FB0A967L,18446744073709551615UL,18446744073709551614UL,0x0BB00951L,18446744073709551607UL,18446744073709551614UL,0x2D181FFEL,0UL,0UL},{0x0BB00951L,7UL,0x1FB0A967L,18446744073709551609UL,0x2D181FFEL,0x3C57C580L,18446744073709551615UL,18446744073709551615UL,0x3C57C580L,0x2D181FFEL},{0UL,7UL,7UL,0UL,0x3C57C580L,0x0BB00951L,18446744073709551614UL,0UL,18446744073709551615UL,18446744073709551615UL},{0x1FB0A967L,18446744073709551607UL,18446744073709551615UL,18446744073709551614UL,7UL,18446744073709551609UL,7UL,18446744073709551614UL,18446744073709551615UL,18446744073709551607UL},{0x2D181FFEL,18446744073709551610UL,18446744073709551607UL,0UL,0UL,18446744073709551613UL,0x0BB00951L,18446744073709551615UL,0x3C57C580L,0x3C57C580L}}};
        int i, j, k;
        for (i = 0; i < 5; i++)
            l_489[i] = 0x6C0D08B3L;
        for (i = 0; i < 9; i++)
        {
            for (j = 0; j < 3; j++)
                l_553[i][j] = 0xDFC03A411DE1272CLL;
        }
        /* The limits 2 and 6 keep g_114 inside the seven columns of g_391 and the seven elements
           of g_269. Each pass first stores a value built from g_391[0][1] and a quotient in
           g_432[0][0][0]. After the first loop g_394 is 1, so the divisor 1 >> 12 is 0, which is
           why the division goes through a wrapper instead of a plain slash. */
        for (g_114 = 2; (g_114 <= 6); g_114 += 1)
        { /* block id: 213 */
            int32_t l_461 = 6L;
            struct S0 **l_472 = &g_226;
            int i, j;
            (*g_464) = (safe_add_func_int64_t_s_s(g_391[l_406][(l_406 + 1)], ((safe_div_func_int32_t_s_s((l_461 = g_391[l_406][g_114]), (safe_rshift_func_uint16_t_u_u(g_394, 12)))) ^ (0x6AF70D081BCC7BC3LL == (((0x18B2FFF1L & 4294967287UL) >= (l_406 == (g_391[l_406][(l_406 + 1)] , 0x45L))) , (-1L))))));
            /* Starts at 6, passes its test and returns at the end of the first pass, so it neither
               counts down nor lets g_114 move past 2. g_116, and with it *g_115, is left at 6. */
            for (g_116 = 6; (g_116 >= 0); g_116 -= 1)
            { /* block id: 218 */
                int32_t **l_469[1][1];
                int32_t ***l_468[10] = {&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0],&l_469[0][0]};
                int i, j, k;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_469[i][j] = &g_19[9][2];
                }
                /* Counts from 0 to 6 and leaves g_394 at 7. The body just clears l_465, so the
                   pointer is null after the loop and must not be dereferenced from there on. */
                for (g_394 = 0; (g_394 <= 6); g_394 += 1)
                { /* block id: 221 */
                    l_465 = (void*)0;
                }
                /* The outermost test compares 0xE905 with a quotient of 0 or 1, so g_432[0][7][0]
                   becomes 0. Other stores happen on the way: g_470[0][4][4] takes p_65, and g_112
                   becomes 0 with the initial g_227, since 1 > 9385 is false. g_269[2] then records
                   whether bit 0 of g_391[0][2] is <= 0; that entry ends in 0x22, so it becomes 1. */
                g_432[l_406][(l_406 + 7)][l_406] = (0xE905L <= (safe_div_func_int64_t_s_s(((g_269[g_114] = ((g_391[l_406][g_114] & ((g_470[0][4][4] = p_65) == p_65)) <= ((**g_195) = ((g_471[0] , (g_269[4] > (&g_226 != (l_472 = (void*)0)))) , (safe_div_func_int32_t_s_s(((l_461 && 0xAEC6L) > g_227.f0), (*g_3))))))) <= 0x01L), 1L)));
                /* Unconditional, so the call ends here once this loop is entered, with the integer
                   that the slot behind g_18 leads to. The stores made just before are complete by
                   then, including the ones in the same pass to g_269 and g_432. */
                return (***g_17);
            }
        }
        (*g_475) = l_465;
        for (g_202 = 0; (g_202 <= 0); g_202 += 1)
        { /* block id: 235 */
            uint32_t *l_478 = &g_394;
            uint32_t **l_477 = &l_478;
            int32_t l_479 = 1L;
            int32_t l_493 = 0x362C9D94L;
            int32_t l_496 = (-6L);
            int32_t l_497[6][5] = {{0L,0L,(-1L),0xC5379EF9L,0x4B74FA41L},{5L,0x0C585A82L,0x0C585A82L,5L,0L},{5L,0xC5379EF9L,1L,1L,0xC5379EF9L},{0L,0x0C585A82L,1L,(-1L),(-1L)},{0x0C585A82L,0L,0x0C585A82L,1L,(-1L)},{0xC5379EF9L,5L,(-1L),5L,0xC5379EF9L}};
            int i, j;
            l_479 = (((*l_465) , g_271[2][0]) == (l_476[2][0] == ((*l_477) = &g_394)));
            for (g_116 = 0; (g_116 <= 0); g_116 += 1)
            { /* block id: 240 */
                int32_t *l_482 = &g_432[0][3][0];
                /* Uses g_202 in all three dimensions. Just g_202 == 0 is valid for the first and
                   third, which have one element each, and the address is then g_432[0][1][0]. */
                int32_t *l_483 = &g_432[g_202][(g_202 + 1)][g_202];
                int32_t *l_484 = &l_480;
                int32_t *l_485 = (void*)0;
                int32_t *l_486 = &l_480;
                int32_t *l_488[10] = {&g_400,&g_400,&g_12[5][1],&g_400,&g_400,&g_12[5][1],&g_400,&g_400,&g_12[5][1],&g_400};
                int i, j, k;
                --l_498;
            }
        }
        for (l_490 = 0; (l_490 <= 0); l_490 += 1)
        { /* block id: 246 */
            struct S0 *l_501 = &g_227;
            int64_t *l_510[9];
            int32_t l_511 = 0x22B17361L;
            uint16_t l_528 = 0x4312L;
            int i;
            for (i = 0; i < 9; i++)
                l_510[i] = &g_176[4][5][3];
            for (g_116 = 0; (g_116 <= 0); g_116 += 1)
            { /* block id: 249 */
                /* Alias for g_509, which is ANDed with a pointer comparison. g_226 and l_512 both
                   refer to g_227 unless g_226 has been moved, so the comparison gives 1 and g_509
                   is cut to its lowest bit: 8 becomes 0. g_176[4][0][1] and g_502[1][2][0] are
                   rewritten within the same expression. */
                int32_t * const l_508 = &g_509;
                int32_t * const *l_507[9] = {&l_508,&l_508,&l_508,&l_508,&l_508,&l_508,&l_508,&l_508,&l_508};
                int32_t **l_514 = &l_513;
                int i, j;
                (*l_508) &= ((l_501 = (*g_228)) == ((g_271[(l_406 + 1)][(g_116 + 6)] , ((g_269[(g_116 + 1)] ^ (g_176[4][0][1] = ((g_502[1][2][0] = &g_111[2][0]) == (((safe_mul_func_int8_t_s_s(g_269[l_406], ((l_505[1][5][2] , (((!((((l_507[5] = (void*)0) != (void*)0) ^ 0UL) || 9L)) >= g_111[(l_406 + 2)][l_490]) != g_227.f2)) & (*l_465)))) , 1UL) , l_510[6])))) < l_511)) , l_512));
                (*l_514) = ((*p_65) = l_513);
            }
            /* l_511 is set to a nonzero value at the top of each pass, so the first branch is
               selected. There 0x3C < 0x3C is 0, and 0 does not equal the constant, so both l_511
               and g_432[0][0][0] receive 0. */
            if (l_511)
            { /* block id: 258 */
                int8_t l_515 = 0x3CL;
                int32_t *l_516 = &l_511;
                (*g_464) = ((*l_516) = (((l_515 & l_515) < l_515) == 0x94DDCBCCL));
            }
            else
            { /* block id: 261 */
                uint64_t *l_527 = (void*)0;
                uint64_t **l_526 = &l_527;
                int32_t l_537 = 0xCF0AC4F2L;
                /* Target of a store whose left operand is 1 >> 1, which is 0. The && therefore
                   skips its whole right side, including the writes to l_528, l_527 and g_116, and
                   the element is ANDed with 0. */
                int32_t *l_538 = &g_432[0][4][0];
                /* 0 <= 6 holds, so the first pass returns the integer behind g_18 with l_494 at 0,
                   ahead of the statements that follow in this branch. */
                for (l_494 = 0; (l_494 <= 6); l_494 += 1)
                { /* block id: 264 */
                    return (**g_18);
                }
                (*l_538) &= (safe_sub_func_int64_t_s_s(((safe_rshift_func_int16_t_s_s(1L, 1)) && (safe_rshift_func_int8_t_s_u((safe_div_func_int64_t_s_s((l_528 = (g_525 == ((*l_526) = &g_271[1][0]))), ((!(safe_add_func_int8_t_s_s(((*g_115) = (*l_513)), ((*l_465) , (!(safe_mod_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s(5UL, 13)), (((((((**g_228) , 65533UL) && 0x3EEAL) , (*l_465)) & l_537) , l_537) & (*l_513))))))))) | 65527UL))), g_176[4][5][3]))), 0UL));
                if ((***g_17))
                    continue;
            }
        }
        /* Counts with g_208, so *g_525 changes along with it: the loop takes one pass and leaves
           both at 1. The body fills a local array and has no other lasting effect. */
        for (g_208 = 0; (g_208 <= 0); g_208 += 1)
        { /* block id: 276 */
            int64_t l_539 = (-1L);
            int32_t l_540 = (-8L);
            int32_t l_549 = 0L;
            int32_t *l_567[9][10][2] = {{{(void*)0,&g_400},{&l_540,(void*)0},{&g_12[9][2],(void*)0},{&l_495,&l_489[2]},{&l_490,(void*)0},{&l_549,(void*)0},{&l_490,&l_489[2]},{&l_495,(void*)0},{&g_12[9][2],(void*)0},{&l_540,&g_400}},{{(void*)0,&g_4},{(void*)0,&g_400},{&g_432[0][1][0],&l_549},{&g_4,&l_540},{&g_432[0][4][0],&l_481},{&l_492,&g_4},{(void*)0,&g_432[0][2][0]},{&l_480,&l_492},{&g_400,(void*)0},{(void*)0,&l_489[2]}},{{&l_494,&l_494},{(void*)0,&g_432[0][2][0]},{(void*)0,&l_495},{&g_432[0][6][0],&g_432[0][4][0]},{(void*)0,&g_432[0][6][0]},{&l_489[2],(void*)0},{&l_489[2],&g_432[0][6][0]},{(void*)0,&g_432[0][4][0]},{&g_432[0][6][0],&l_495},{(void*)0,&g_432[0][2][0]}},{{(void*)0,&l_494},{&l_494,&l_489[2]},{(void*)0,(void*)0},{&g_400,&l_492},{&l_480,&g_432[0][2][0]},{(void*)0,&g_4},{&l_492,&l_481},{&g_432[0][4][0],&l_540},{&g_4,&l_549},{&g_432[0][1][0],&g_400}},{{(void*)0,&g_4},{(void*)0,&g_400},{&l_540,(void*)0},{(void*)0,(void*)0},{&g_400,(void*)0},{(void*)0,&g_400},{&l_490,&g_400},{(void*)0,(void*)0},{&g_400,(void*)0},{(void*)0,(void*)0}},{{&g_509,&g_432[0][2][0]},{(void*)0,&l_540},{&g_432[0][6][0],&l_489[2]},{&g_12[9][2],&l_490},{&l_489[0],&g_509},{&l_549,&g_432[0][2][0]},{&l_490,&l_480},{&g_432[0][4][0],(void*)0},{&g_12[0][0],&l_490},{&g_432[0][2][0],&l_495}},{{(void*)0,(void*)0},{&l_480,&l_480},{&g_432[0][2][0],&g_432[0][2][0]},{(void*)0,&g_400},{(void*)0,&l_549},{&l_481,(void*)0},{(void*)0,&g_432[0][6][0]},{(void*)0,(void*)0},{&l_481,&l_549},{(void*)0,&g_400}},{{(void*)0,&g_432[0][2][0]},{&g_432[0][2][0],&l_480},{&l_480,(void*)0},{(void*)0,&l_495},{&g_432[0][2][0],&l_490},{&g_12[0][0],(void*)0},{&g_432[0][4][0],&l_480},{&l_490,&g_432[0][2][0]},{&l_549,&g_509},{&l_489[0],&l_490}},{{&g_12[9][2],&l_489[2]},{&g_432[0][6][0],&l_540},{(void*)0,&g_432[0][2][0]},{&g_509,(void*)0},{(void*)0,(void*)0},{&g_400,(void*)0},{(void*)0,&g_400},{&l_490,&g_400},{(void*)0,(void*)0},{&g_400,(void*)0}}};
            int64_t l_584 = (-3L);
            struct S0 **l_624 = &g_226;
            int32_t l_641[5];
            int16_t **l_723[5][7][7] = {{{&g_196,&g_196,(void*)0,&g_196,(void*)0,&g_196,&g_196},{(void*)0,&g_196,(void*)0,(void*)0,&g_196,(void*)0,(void*)0},{&g_196,&g_196,&g_196,&g_196,&g_196,&g_196,&g_196},{&g_196,(void*)0,(void*)0,&g_196,(void*)0,(void*)0,&g_196},{(void*)0,&g_196,(void*)0,&g_196,&g_196,&g_196,(void*)0},{&g_196,&g_196,&g_196,&g_196,&g_196,&g_196,&g_196},{&g_196,&g_196,(void*)0,&g_196,(void*)0,&g_196,&g_196}},{{(void*)0,&g_196,(void*)0,(void*)0,&g_196,(void*)0,(void*)0},{&g_196,&g_196,&g_196,&g_196,&g_196,&g_196,&g_196},{&g_196,(void*)0,(void*)0,&g_196,(void*)0,(void*)0,&g_196},{(void*)0,&g_196,(void*)0,&g_196,&g_196,&g_196,(void*)0},{&g_196,&g_196,&g_196,&g_196,&g_196,&g_196,&g_196},{&g_196,&g_196,(void*)0,&g_196,(void*)0,&g_196,&g_196},{(void*)0,&g_196,(void*)0,(void*)0,&g_196,&g_196,&g_196}},{{(void*)0,&g_196,&g_196,&g_196,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196,(void*)0},{&g_196,&g_196,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,(void*)0,&g_196,(void*)0,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,&g_196,&g_196,&g_196,(void*)0},{&g_196,(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,&g_196,&g_196,&g_196,(void*)0,&g_196,(void*)0}},{{(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196,(void*)0},{&g_196,&g_196,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,(void*)0,&g_196,(void*)0,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,&g_196,&g_196,&g_196,(void*)0},{&g_196,(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,&g_196,&g_196,&g_196,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196,(void*)0}},{{&g_196,&g_196,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,(void*)0,&g_196,(void*)0,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,&g_196,&g_196,&g_196,(void*)0},{&g_196,(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196},{(void*)0,&g_196,&g_196,&g_196,(void*)0,&g_196,(void*)0},{(void*)0,&g_196,&g_196,(void*)0,&g_196,&g_196,(void*)0},{&g_196,&g_196,&g_196,&g_196,(void*)0,&g_196,&g_196}}};
            uint32_t **l_756 = &l_476[1][3];
            uint16_t *l_766 = &g_570.f1;
            int i, j, k;
            for (i = 0; i < 5; i++)
                l_641[i] = 4L;
        }
    }
    /* The jump goes back to the first loop without re-running the declarations above the label, so
       locals such as l_406 and l_513 keep their current values on the second round, not their
       initial ones. */
    if (g_202)
        goto lbl_704;
    return (*l_513);
}


/* ------------------------------------------ */
/* 
 * reads : g_135
 * writes: g_400
 */
static int32_t ** func_66(int8_t * p_67)
{ /* block id: 185 */
    /* Scales the byte behind p_67 by 16 and records it in g_400, replacing what was there. With
       g_135 at its initial -1 the product is -16. p_67 must be non-null; func_68 supplies &g_135
       in the call chain. */
    int32_t *l_399 = &g_400;
    int32_t **l_401 = &l_399;
    (*l_399) = (safe_mul_func_int8_t_s_s((*p_67), 0x10L));
    /* The result is independent of p_67 and names a slot that initially holds null. func_64 may
       read or replace the pointer in that slot, but a caller should not dereference it twice
       without checking. */
    return &g_19[2][2];
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int8_t * func_68(uint16_t  p_69, uint32_t  p_70, int8_t  p_71, int32_t * p_72)
{ /* block id: 183 */
    /* All four arguments are ignored. The address of a static object is returned, so it outlives
       the call, and a write through it changes g_135 for everyone. */
    int8_t *l_396 = &g_135;
    return l_396;
}


/* ------------------------------------------ */
/* 
 * reads : g_12 g_17 g_18 g_32 g_115 g_116 g_114 g_176 g_269 g_135 g_11 g_4 g_228 g_112 g_226 g_227 g_3 g_195 g_196 g_271 g_333 g_391 l_16 g_400
 * writes: g_112 g_111 g_114 g_116 g_226 g_135 g_227 g_213 g_391
 */
static uint16_t  func_73(int32_t *** const  p_74, int32_t ** p_75, int64_t  p_76, int32_t *** p_77, uint32_t  p_78)
{ /* block id: 23 */
    /* Works in two stages: a loop over p_76 that calls func_82 and updates globals, then one long
       expression that sets g_213[3], g_112 and g_391[0][4]. The return value is taken from
       g_227.f3 and not from that expression, whose result goes to a local. If the integer behind
       g_18 is 0, the function returns p_78 from inside the loop and the second stage is skipped. */
    int32_t l_94 = (-9L);
    int32_t l_98 = (-7L);
    int32_t ****l_304[5];
    /* Points into row 2 of g_271 and is compared with &g_271[0][2] in the loop. They are different
       elements, so that comparison gives 0. The else branch can move this pointer to g_271[2][0]
       through l_326. */
    uint64_t *l_316 = &g_271[2][6];
    struct S0 *l_327 = &g_227;
    int8_t l_334 = 0L;
    uint16_t *l_375 = (void*)0;
    uint16_t *l_376[5];
    int16_t l_381 = 0xEF46L;
    uint16_t l_390 = 0x67A4L;
    int8_t l_392 = 0xADL;
    int i;
    for (i = 0; i < 5; i++)
        l_304[i] = (void*)0;
    for (i = 0; i < 5; i++)
        l_376[i] = (void*)0;
    /* Takes over the parameter as its counter, so the caller's p_76 is lost before it is read.
       Although the limit is 8, the first pass ends in a break or a return, which leaves p_76 at 0
       for the code after the loop. */
    for (p_76 = 0; (p_76 <= 8); p_76 += 1)
    { /* block id: 26 */
        uint32_t l_88[10] = {2UL,2UL,0xC6211EE1L,0x308D5B94L,0xC6211EE1L,2UL,2UL,0xC6211EE1L,0x308D5B94L,0xC6211EE1L};
        struct S0 l_89 = {11105,5,292,-2629};
        int16_t *l_97 = (void*)0;
        int32_t l_109 = 1L;
        int64_t *l_110[5][3] = {{&g_111[3][0],&g_111[3][0],&g_111[3][0]},{&g_111[3][0],(void*)0,&g_111[3][0]},{&g_111[3][0],&g_111[3][0],&g_111[3][0]},{&g_111[3][0],(void*)0,&g_111[3][0]},{&g_111[3][0],&g_111[3][0],&g_111[3][0]}};
        /* Alias for g_114, written while the arguments of func_82 are computed. The stored sum is
           l_94 + g_12[1][2], that is -9 + -9 = -18 with the initial values. */
        int16_t *l_113 = &g_114;
        uint32_t *l_301 = &l_88[9];
        int32_t ****l_320 = &g_237;
        int32_t l_359[10][7][3] = {{{0x63ED59ADL,(-3L),0xE4508EA6L},{0x6272A1CFL,0xE41D468FL,(-4L)},{7L,0x5AF4F6EBL,0x5AF4F6EBL},{(-8L),0L,(-4L)},{0x5384E1B4L,0x33FE2530L,0L},{0xC549DDB1L,0x9C4B8A8CL,(-8L)},{0x5CE64AECL,(-1L),0L}},{{(-1L),(-5L),0x94872142L},{0x4C12483FL,(-1L),0xE4508EA6L},{0xCDA85F61L,0xC64C83A3L,0L},{0x63ED59ADL,0x73B5942FL,0x4C12483FL},{0xC64C83A3L,0xC549DDB1L,(-3L)},{4L,0x33BDA519L,1L},{0x0861D310L,0x474FA4FEL,0xC549DDB1L}},{{0xBE1634E9L,0xE619A9DEL,(-3L)},{(-3L),0xE98BEF97L,0xB8242C98L},{0x6268A61EL,0xE3EA0CFDL,0x70A286CEL},{0xDE4656F0L,0xB8242C98L,0x9C4B8A8CL},{(-1L),0x5CE64AECL,(-1L)},{1L,(-4L),0x2E26F1D8L},{(-1L),0xE4508EA6L,(-1L)}},{{(-4L),0x9C4B8A8CL,0xE98BEF97L},{1L,0xC0B0BB0EL,0x5CE64AECL},{(-4L),0xDE4656F0L,0xD9F2B9D7L},{(-1L),7L,0x847EB6E8L},{1L,0xEAD0E9B6L,0x0861D310L},{(-1L),0x69DAE4EDL,0x33FE2530L},{0xDE4656F0L,(-8L),(-1L)}},{{0x6268A61EL,0L,(-1L)},{(-3L),1L,(-4L)},{0xBE1634E9L,0x095E2F60L,7L},{0x0861D310L,0xE41D468FL,0x474FA4FEL},{4L,0x6268A61EL,0L},{0xC64C83A3L,0xD33002EAL,(-4L)},{0x63ED59ADL,0x63ED59ADL,0L}},{{0xCDA85F61L,(-10L),0x34848B82L},{0x4C12483FL,0x9546FF73L,0L},{(-1L),0xD9F2B9D7L,0xED32296FL},{0x5CE64AECL,0x4C12483FL,0L},{0x6272A1CFL,0x2E26F1D8L,0x34848B82L},{0x69DAE4EDL,(-6L),0L},{0xE41D468FL,(-8L),(-4L)}},{{0xE3EA0CFDL,1L,0L},{(-9L),0L,0x474FA4FEL},{0xEE96FCDFL,0L,7L},{(-1L),0x34848B82L,(-4L)},{0x847EB6E8L,0x6C346D08L,(-1L)},{0L,0x6272A1CFL,(-1L)},{(-1L),(-3L),0x33FE2530L}},{{0L,0x0861D310L,0x0861D310L},{0L,1L,0x847EB6E8L},{0xD33002EAL,0x9AE35F00L,0xD9F2B9D7L},{0x33BDA519L,(-8L),0x5CE64AECL},{(-8L),(-9L),0xE98BEF97L},{0x2ADB7F4CL,(-8L),(-1L)},{0x9C4B8A8CL,0x9AE35F00L,0x2E26F1D8L}},{{0L,1L,(-1L)},{0xEAD0E9B6L,0x0861D310L,0x9C4B8A8CL},{1L,(-3L),0x70A286CEL},{0L,0x6272A1CFL,0xB8242C98L},{0x73B5942FL,0x6C346D08L,(-3L)},{0xC080C5C9L,0x34848B82L,0xC549DDB1L},{0x70A286CEL,0L,1L}},{{(-8L),0L,(-3L)},{0x9546FF73L,1L,0x4C12483FL},{0L,(-8L),0L},{0L,(-6L),0xE4508EA6L},{5L,0x2E26F1D8L,0x94872142L},{0x2BE68212L,0x4C12483FL,0L},{(-4L),0xEAD0E9B6L,0xE41D468FL}}};
        int32_t l_360 = 1L;
        int32_t l_361 = (-1L);
        int32_t l_362 = 1L;
        int32_t l_363 = (-1L);
        int32_t l_364 = 0xA27B7884L;
        int32_t l_365[10] = {2L,(-1L),2L,(-1L),2L,(-1L),2L,(-1L),2L,(-1L)};
        uint16_t l_366[2];
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_366[i] = 9UL;
        /* The comma makes **g_18 the actual condition; the comparison before it is dropped.
           func_82 returns 0xA3F8350F044E6814, and masking with g_269[6] = 0xEC leaves 4, so
           l_88[9] becomes 1 when p_78 is at least 4 and 0 otherwise. Computing the arguments
           stores a value masked by g_12[0][0] in g_112 and g_111[3][0]; with that element at 0,
           both become 0. */
        if (((((*l_301) = ((func_82(((((l_88[9] , l_88[5]) , (l_89 , (safe_div_func_int32_t_s_s(l_88[2], l_88[9])))) <= (safe_lshift_func_uint8_t_u_s(l_88[1], 6))) <= l_94), (safe_mul_func_int16_t_s_s((l_98 = l_89.f0), ((*l_113) = (safe_add_func_uint16_t_u_u(((g_111[3][0] = (g_112 = ((safe_mul_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u(((safe_lshift_func_uint8_t_u_s((((safe_mod_func_int32_t_s_s(((l_109 = 0x0BL) || l_88[9]), 0xEB7CCD03L)) <= l_94) , 0xCDL), 4)) | l_89.f0), g_12[0][0])) == g_12[6][0]), 0x79L)) & g_12[0][0]))) , l_94), g_12[1][2]))))), (*g_17), g_32, g_115) & g_269[6]) <= p_78)) == 0x3536A53DL) , (**g_18)))
        { /* block id: 127 */
            uint32_t l_311 = 4294967293UL;
            uint64_t *l_315 = &g_271[1][0];
            uint64_t **l_314 = &l_315;
            int32_t l_317[5];
            /* Points at l_320, as l_322 points at l_323, so the chained assignment below copies
               &g_237 into both variables. That non-null value is then compared with the null in
               l_304[2]. */
            int32_t *****l_321 = &l_320;
            int32_t ****l_323 = &g_237;
            int32_t *****l_322 = &l_323;
            int i;
            for (i = 0; i < 5; i++)
                l_317[i] = 0x90D6E4B8L;
            /* The pointer comparison gives 1, the wrapper adds -1, and the XOR with 0 leaves l_109
               as it was. The other stores go to l_317[4], l_89.f3 and l_315, all local. On the
               first pass p_76 is 0 and is used as a divisor, which a bare division would not
               allow. */
            l_109 ^= (safe_add_func_int8_t_s_s((l_304[2] != ((*l_322) = ((*l_321) = ((safe_mul_func_int8_t_s_s((safe_div_func_uint32_t_u_u(((&g_269[5] == (void*)0) < (l_89.f3 = (l_311 > ((g_135 <= (l_317[4] = (((*l_314) = &g_271[0][2]) == l_316))) >= (safe_div_func_uint8_t_u_u((l_311 != p_78), p_76)))))), 0x3720E50DL)), 247UL)) , l_320)))), (-1L)));
        }
        else
        { /* block id: 134 */
            uint64_t l_328 = 0x7857D6D14A0CEEA6LL;
            /* Each pass without a break points g_226 at g_227 again and moves l_316 to
               g_271[2][0], so repeated passes give the same state. If *g_11 is nonzero the loop
               stops at g_116 = 0; otherwise it leaves g_116 at 9. */
            for (g_116 = 0; (g_116 <= 8); g_116 += 1)
            { /* block id: 137 */
                uint64_t **l_326 = &l_316;
                int i, j;
                if ((*g_11))
                    break;
                (*g_228) = ((safe_sub_func_int64_t_s_s((((*l_326) = &g_271[2][0]) != (void*)0), 0L)) , l_327);
            }
            l_328++;
            /* Early exit that narrows p_78 to its low 16 bits. For example, 0x00010005 would come
               back as 5. The final expression and its updates to g_213, g_112 and g_391 are not
               performed on this path. */
            return p_78;
        }
        /* Separates the first pass from later ones: p_76 is 0 on the first and takes the else
           branch, which leaves the loop. */
        if (p_76)
        { /* block id: 145 */
            int16_t l_335 = 2L;
            struct S0 l_336 = {5242,1,328,215};
            uint8_t l_339 = 0x5AL;
            for (g_135 = 8; (g_135 >= 0); g_135 -= 1)
            { /* block id: 148 */
                const uint64_t *l_332 = &g_333;
                const uint64_t **l_331 = &l_332;
                int32_t l_337 = 0xDF496B38L;
                int32_t l_338 = 0x78B9B127L;
                /* Compares the address of a g_111 element with that of g_208. They are distinct
                   objects, so the else branch runs. The assignment inside the test still redirects
                   l_332 from g_333 to g_208. */
                if ((l_110[4][2] == ((*l_331) = &g_208)))
                { /* block id: 150 */
                    int i, j;
                    for (g_112 = 0; (g_112 <= 8); g_112 += 1)
                    { /* block id: 153 */
                        (*l_327) = (*g_226);
                    }
                    if (l_334)
                        continue;
                    l_335 ^= (**g_18);
                }
                else
                { /* block id: 158 */
                    /* Borrows l_334 and l_335 as indexes, so their earlier values are gone and
                       they end as 6 and 1. The limits match the six rows and one column of g_111,
                       filling the whole array with one value before g_227 is overwritten by l_336. */
                    for (l_334 = 0; l_334 < 6; l_334 += 1)
                    {
                        for (l_335 = 0; l_335 < 1; l_335 += 1)
                        {
                            g_111[l_334][l_335] = 0x9C0206790D0DF29FLL;
                        }
                    }
                    (*g_226) = l_336;
                }
                l_339--;
            }
        }
        else
        { /* block id: 164 */
            struct S0 l_350 = {3303,1,280,2343};
            int64_t *l_351 = (void*)0;
            int32_t l_355 = 1L;
            uint32_t l_356 = 0xDE8491ABL;
            /* Sets g_116 to 12 and tests 12 < 4, which is false, so l_350 is not modified. The
               store matters later: *g_115 in the final expression reads this 12, not the value
               func_82 left. */
            for (g_116 = 12; (g_116 < 4); g_116--)
            { /* block id: 167 */
                int64_t l_354 = (-8L);
                l_350.f3 = ((((*g_3) , ((safe_lshift_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u((((safe_mul_func_int16_t_s_s((**g_195), g_227.f3)) == (-9L)) | ((l_350 , &g_111[4][0]) != l_351)), 3)), ((g_135 == (safe_lshift_func_uint16_t_u_u(0x8149L, 7))) , g_271[1][4]))) || l_354)) <= g_227.f2) || 5L);
            }
            /* l_350.f2 is 280, so the break leaves the p_76 loop on its first pass. The decrement
               of l_356 and the increment of l_366[1] are passed over, and p_76 stays 0. */
            if (l_350.f2)
                break;
            l_356--;
        }
        l_366[1]++;
    }
    /* The stores inside matter more than the result. g_213[3] becomes 0x7B87. g_112 is ANDed with
       1, because l_381 is -4282 and so is below either truth value. g_391[0][4] is ORed with g_333
       plus a 0 or 1: when the low 16 bits of ***g_17 are nonzero that is 4, and 0x6CF3960AAA81D822
       becomes 0x6CF3960AAA81D826. p_76 must be 0 here for the shift and comparisons to match this
       trace. */
    l_392 &= (safe_mul_func_uint16_t_u_u(((safe_sub_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s((g_213[3] = 0x7B87L), (safe_mul_func_uint8_t_u_u(((safe_add_func_int16_t_s_s(((*g_196) &= (g_12[0][0] , (l_381 <= ((safe_lshift_func_uint16_t_u_s(((p_78 , p_76) , p_76), 9)) >= (safe_add_func_uint16_t_u_u((g_391[0][4] |= (safe_add_func_int16_t_s_s(((g_271[0][4] > p_76) > (l_390 = ((safe_mod_func_uint32_t_u_u(((((void*)0 == g_3) , (*g_3)) == g_12[0][0]), 1UL)) , (***g_17)))), g_333))), 65527UL)))))), p_78)) || 0xCF9B139378CF50A1LL), (*g_115))))), 1L)) & g_269[1]), 0x24EEL));
    (*g_226) = (*g_226);
    /* Converts a signed 24-bit field to an unsigned 16-bit result. The initial 3628 passes
       unchanged, while a negative field would wrap: -10 becomes 65526. func_23 compares the result
       with p_24, so that wrap would change the outcome there. */
    return g_227.f3;
}


/* ------------------------------------------ */
/* 
 * reads : g_116 g_12 g_114 g_176 l_16
 * writes: g_116 g_114
 */
static uint64_t  func_82(uint64_t  p_83, uint32_t  p_84, int32_t * const * p_85, int16_t  p_86, int8_t * const  p_87)
{ /* block id: 32 */
    /* Just the first loop and the return have lasting results: g_116 is left at a value that
       depends on the integer behind p_85, and a fixed element of g_176 is returned. p_83, p_86 and
       p_87 are not read, although *p_87 is the same byte as g_116 when the caller passes g_115. */
    int32_t *l_121[4][8][5] = {{{&g_4,&g_12[0][0],&g_12[2][0],&g_12[0][0],&g_4},{&g_12[0][0],&g_12[7][2],&g_12[5][2],&g_4,&g_4},{&g_4,&g_12[6][2],&g_4,(void*)0,&g_12[0][0]},{&g_12[9][1],(void*)0,&g_12[0][0],&g_12[7][2],&g_4},{&g_12[0][0],(void*)0,&g_4,&g_12[0][0],&g_4},{&g_4,&g_12[8][1],&g_12[6][2],&g_12[0][0],&g_4},{&g_12[0][0],&g_12[2][0],&g_12[0][0],(void*)0,&g_12[4][2]},{&g_12[6][0],&g_4,&g_12[7][2],&g_12[0][0],&g_12[0][0]}},{{&g_12[2][0],&g_4,&g_12[0][0],&g_4,&g_12[0][0]},{(void*)0,&g_12[4][2],&g_12[0][0],&g_12[2][0],(void*)0},{&g_12[3][0],&g_4,&g_12[7][2],&g_12[4][2],&g_12[0][0]},{&g_12[6][2],&g_4,&g_12[0][0],&g_12[0][0],&g_4},{&g_12[6][1],&g_12[6][2],&g_12[6][2],&g_12[6][2],&g_12[6][2]},{&g_4,&g_12[0][0],&g_4,&g_12[8][0],&g_12[0][1]},{(void*)0,&g_12[3][0],&g_12[0][0],&g_12[0][0],&g_12[0][0]},{&g_12[6][2],&g_4,&g_4,&g_4,&g_4}},{{(void*)0,&g_12[8][0],&g_12[5][2],(void*)0,&g_12[8][2]},{&g_4,&g_12[0][0],&g_12[2][0],&g_12[8][2],&g_4},{&g_12[6][1],&g_12[0][0],&g_12[0][0],&g_4,&g_12[6][2]},{&g_12[6][2],&g_12[0][0],(void*)0,&g_12[0][0],&g_12[9][1]},{&g_12[3][0],&g_12[6][0],&g_12[0][0],&g_4,&g_4},{(void*)0,&g_12[0][0],&g_12[0][0],&g_4,&g_12[5][2]},{&g_12[2][0],&g_12[0][0],&g_12[0][1],&g_12[0][0],&g_12[0][0]},{&g_12[6][0],&g_12[8][2],&g_4,&g_4,&g_4}},{{&g_12[0][0],&g_12[0][0],&g_12[8][0],&g_12[8][2],&g_12[8][0]},{&g_4,&g_4,(void*)0,(void*)0,&g_12[0][0]},{&g_12[0][0],(void*)0,&g_4,&g_4,&g_4},{&g_12[9][1],&g_12[0][0],&g_12[3][1],&g_12[0][0],&g_4},{&g_4,(void*)0,&g_4,&g_12[8][0],&g_12[1][0]},{&g_12[0][0],&g_4,&g_12[8][1],&g_12[6][2],&g_12[0][0]},{&g_4,&g_12[0][0],&g_4,&g_12[0][0],&g_12[0][0]},{&g_4,&g_12[8][2],&g_12[0][0],&g_12[4][2],&g_12[3][0]}}};
    int16_t *l_182 = (void*)0;
    uint32_t l_223 = 7UL;
    /* Holds the address of g_19[7][0], and the table below mostly repeats the address of this
       local. The whole structure lives on the stack, so none of those addresses may be kept after
       the return. */
    int32_t **l_235 = &g_19[7][0];
    int32_t ***l_234[4][10][6] = {{{(void*)0,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,(void*)0},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{(void*)0,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,(void*)0,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235}},{{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,(void*)0,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,(void*)0},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235}},{{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,(void*)0,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,(void*)0,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235}},{{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235},{&l_235,&l_235,&l_235,&l_235,&l_235,&l_235}}};
    uint8_t *l_268[6][9][4] = {{{&g_269[4],(void*)0,(void*)0,&g_269[0]},{&g_269[3],&g_269[4],&g_269[0],&g_269[4]},{(void*)0,&g_269[0],&g_269[4],&g_269[6]},{&g_269[4],&g_269[4],&g_269[4],&g_269[4]},{&g_269[1],&g_269[4],&g_269[4],(void*)0},{&g_269[1],(void*)0,&g_269[4],&g_269[4]},{&g_269[4],(void*)0,&g_269[4],&g_269[4]},{(void*)0,&g_269[4],&g_269[0],&g_269[4]},{&g_269[3],&g_269[4],(void*)0,&g_269[1]}},{{&g_269[4],&g_269[5],&g_269[4],&g_269[6]},{&g_269[4],&g_269[4],&g_269[3],&g_269[4]},{&g_269[1],&g_269[4],&g_269[6],&g_269[0]},{(void*)0,&g_269[1],&g_269[4],(void*)0},{&g_269[4],&g_269[4],&g_269[2],&g_269[4]},{&g_269[4],&g_269[4],&g_269[0],&g_269[0]},{&g_269[2],&g_269[2],(void*)0,&g_269[4]},{&g_269[0],&g_269[1],&g_269[6],&g_269[4]},{&g_269[0],&g_269[4],(void*)0,&g_269[6]}},{{&g_269[0],&g_269[4],(void*)0,&g_269[4]},{&g_269[4],&g_269[1],&g_269[1],&g_269[4]},{&g_269[1],&g_269[2],&g_269[4],&g_269[0]},{(void*)0,&g_269[4],&g_269[1],&g_269[4]},{(void*)0,&g_269[4],&g_269[4],(void*)0},{(void*)0,&g_269[1],&g_269[4],&g_269[0]},{(void*)0,&g_269[4],&g_269[4],&g_269[4]},{&g_269[4],&g_269[4],&g_269[4],&g_269[6]},{&g_269[0],&g_269[5],&g_269[4],&g_269[1]}},{{&g_269[4],&g_269[4],&g_269[1],&g_269[4]},{&g_269[0],&g_269[4],&g_269[0],&g_269[4]},{&g_269[5],(void*)0,&g_269[4],&g_269[4]},{&g_269[6],(void*)0,&g_269[4],(void*)0},{(void*)0,&g_269[4],&g_269[4],&g_269[4]},{&g_269[6],&g_269[4],&g_269[4],&g_269[6]},{&g_269[5],&g_269[0],&g_269[0],&g_269[4]},{&g_269[0],&g_269[4],&g_269[1],&g_269[0]},{&g_269[4],(void*)0,&g_269[4],&g_269[4]}},{{&g_269[0],&g_269[0],&g_269[4],&g_269[2]},{&g_269[4],(void*)0,&g_269[4],&g_269[6]},{(void*)0,&g_269[4],&g_269[4],(void*)0},{(void*)0,&g_269[4],&g_269[4],&g_269[4]},{(void*)0,(void*)0,&g_269[2],&g_269[5]},{&g_269[4],(void*)0,(void*)0,&g_269[4]},{&g_269[4],&g_269[4],&g_269[4],(void*)0},{&g_269[4],&g_269[4],&g_269[5],&g_269[4]},{&g_269[6],&g_269[4],&g_269[6],&g_269[4]}},{{&g_269[4],&g_269[4],&g_269[4],(void*)0},{&g_269[4],&g_269[4],(void*)0,&g_269[4]},{&g_269[4],(void*)0,&g_269[6],&g_269[5]},{(void*)0,(void*)0,&g_269[4],&g_269[6]},{&g_269[0],&g_269[4],(void*)0,&g_269[4]},{(void*)0,&g_269[4],&g_269[4],&g_269[4]},{&g_269[4],&g_269[4],&g_269[4],&g_269[4]},{&g_269[4],&g_269[0],&g_269[4],(void*)0},{(void*)0,&g_269[6],&g_269[4],&g_269[1]}}};
    int32_t l_296 = 0xF235C2DBL;
    uint8_t l_299 = 0x9DL;
    uint64_t l_300[4][2] = {{18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL},{18446744073709551615UL,18446744073709551615UL}};
    int i, j, k;
    /* Stops at exactly 6, so the step must land on that value. If the integer behind p_85 is
       nonzero, the loop breaks at once and g_116 is 13; if it is 0, seven passes take it from 13
       down to 6. */
    for (g_116 = 13; (g_116 != 6); g_116--)
    { /* block id: 35 */
        /* Checks the same integer on each pass. Nothing in the loop changes it or the slot, so the
           answer is settled the first time and the loop either stops at 13 or runs to its end. */
        if ((**p_85))
            break;
    }
    /* Resets the parameter to 0 and tests 0 >= 14, which is false, so the body is skipped. The -18
       that func_73 stored in g_114 with the initial globals therefore survives, because the inner
       loop that counts with g_114 does not start. */
    for (p_84 = 0; (p_84 >= 14); ++p_84)
    { /* block id: 40 */
        int32_t **l_122 = &l_121[0][4][0];
        int16_t l_136 = 0x73DBL;
        int32_t l_137 = 0L;
        int64_t l_174 = 0L;
        uint8_t l_243 = 250UL;
        (*l_122) = l_121[0][4][0];
        /* Would take 12 passes, from 6 down to -27 in steps of 3, and leave g_114 at -30. Its body
           declares locals without acting on them, so the counter is the sole effect. */
        for (g_114 = 6; (g_114 > (-29)); g_114 = safe_sub_func_uint64_t_u_u(g_114, 3))
        { /* block id: 44 */
            int8_t *l_134 = &g_135;
            int32_t l_145 = 0x20B3FD2CL;
            int32_t l_148 = 0x6EED5AC3L;
            int32_t *l_216 = &l_145;
            int32_t l_241 = (-4L);
            int32_t l_242 = 0xA697CB47L;
            struct S0 l_291 = {3950,1,308,3573};
        }
    }
    /* Conversion of -1 to an unsigned 64-bit element gives the maximum value, which is what the
       array already held there. */
    l_300[3][0] = (-1L);
    /* The signed table entry is returned as unsigned with the same 64 bits: 0xA3F8350F044E6814 is
       negative in g_176 but large and positive in the caller, where it is masked before being
       compared. */
    return g_176[2][3][0];
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j, k;
    /* Passed to every checksum call and also guards the index lines. It changes what is printed
       along the way, not which values are fed or in what order. */
    int print_hash_value = 0;
    /* The argument count is tested first, so argv[1] is read when it exists. Any other argument,
       such as "2", or an extra one leaves the flag at 0. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* The table must exist before the first transparent_crc call, since that call looks up its
       bytes there. Moving this line below the checksum calls would give a different result. */
    crc32_gentab();
    /* The returned struct is dropped and the call is made for its changes to the globals. It must
       sit between table setup and the first checksum call, because the values below are read
       directly from the variables. On the path traced above, g_4 is 0x6BE638A2 by now. */
    func_1();
    /* Starts a running checksum in which each value is mixed into the result of the previous ones.
       Reordering, adding or removing a call changes the final number even if every variable is the
       same. */
    transparent_crc(g_4, "g_4", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_12[i][j], "g_12[i][j]", print_hash_value);
            /* The label passed above is fixed text that contains the letters i and j, so this line
               is what tells the elements apart in the trace. It prints after the element it
               describes. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 1; j++)
        {
            /* The inner loop has one pass because the array has one column. The bounds in these
               loops are written as numbers, so they must be updated by hand if an array's
               dimensions change. */
            transparent_crc(g_111[i][j], "g_111[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_114, "g_114", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_173, "g_173", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 8; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_176[i][j][k], "g_176[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* g_202 and g_208 are hashed as plain integers. Pointers such as g_525 that lead to them are
       not fed to the checksum; an address may differ from run to run and would make the result
       unstable. */
    transparent_crc(g_202, "g_202", print_hash_value);
    transparent_crc(g_208, "g_208", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_213[i], "g_213[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The struct is hashed field by field, so padding and the placement of bit-fields do not enter
       the checksum. Each field is read as a value, with f3 sign-extended. */
    transparent_crc(g_227.f0, "g_227.f0", print_hash_value);
    transparent_crc(g_227.f1, "g_227.f1", print_hash_value);
    transparent_crc(g_227.f2, "g_227.f2", print_hash_value);
    transparent_crc(g_227.f3, "g_227.f3", print_hash_value);
    for (i = 0; i < 7; i++)
    {
        transparent_crc(g_269[i], "g_269[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 8; j++)
        {
            transparent_crc(g_271[i][j], "g_271[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* A const value that cannot change during the run, yet it still takes part: leaving it out
       would alter the running state for everything after it. */
    transparent_crc(g_333, "g_333", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 7; j++)
        {
            transparent_crc(g_391[i][j], "g_391[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_394, "g_394", print_hash_value);
    transparent_crc(g_400, "g_400", print_hash_value);
    transparent_crc(g_429, "g_429", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 8; j++)
        {
            for (k = 0; k < 1; k++)
            {
                /* Row 0 and column 0 are the only valid outer indexes, so this loop in effect
                   walks the eight middle elements. Stores made through g_464 appear at [0][0][0],
                   the first of them. */
                transparent_crc(g_432[i][j][k], "g_432[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_509, "g_509", print_hash_value);
    /* Reading a volatile object is itself an observable access, and this call makes exactly one.
       The same holds for each element of g_1244 further down. */
    transparent_crc(g_604, "g_604", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_605[i], "g_605[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_640, "g_640", print_hash_value);
    transparent_crc(g_689, "g_689", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        /* Four calls per element, in field order, followed by one index line. With printing on,
           the index therefore belongs to the four values before it. */
        transparent_crc(g_750[i].f0, "g_750[i].f0", print_hash_value);
        transparent_crc(g_750[i].f1, "g_750[i].f1", print_hash_value);
        transparent_crc(g_750[i].f2, "g_750[i].f2", print_hash_value);
        transparent_crc(g_750[i].f3, "g_750[i].f3", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_751, "g_751", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_841[i][j], "g_841[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 6; k++)
            {
                /* The index order makes k change fastest, which is the order of the elements in
                   memory. Swapping loops would feed the same 48 values in a different sequence and
                   give another checksum. */
                transparent_crc(g_1071[i][j][k], "g_1071[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_1091, "g_1091", print_hash_value);
    transparent_crc(g_1109, "g_1109", print_hash_value);
    transparent_crc(g_1174, "g_1174", print_hash_value);
    for (i = 0; i < 7; i++)
    {
        /* Last values to be mixed in. Everything the checksum covers has been read once this loop
           ends. */
        transparent_crc(g_1244[i], "g_1244[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The XOR with all ones is the usual final step of CRC-32 and is applied once, on the way out.
       Doing it earlier would disturb the running state. The print flag goes along so that the
       closing step knows which mode was chosen. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
