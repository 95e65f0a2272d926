/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 136 -o g136.c
 * Seed:      136
 */

#include "random_c.h"


/* Runs a chain of integer, pointer and union operations over shared globals, then hashes those
   globals so that one CRC stands for the whole run. main builds the CRC table, calls func_1 and
   feeds the globals to transparent_crc in a fixed order. func_1 calls func_6 and func_2; its calls
   to func_10 and func_14 sit behind an && whose left side is 0. The functions share state through
   the globals, often by way of pointer chains such as g_168 to g_169 to g_77. Arithmetic goes
   through the safe_ helpers, which give a defined result for overflow, a zero divisor or an
   oversized shift. */
static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* All members share storage, so a write through f0 also changes what f1 and f2 read. On a
      little-endian machine both give the low byte of f0: 0x5B989AAF909D75B0 reads as 0xB0 through
      either one. */
   int64_t  f0;
   volatile uint8_t  f1;
   uint8_t  f2;
};

/* A brace initialiser sets the first member, f0, which keeps 14 bits of the value. For example
   {0xC5CC99CFL} gives f0 = 0xC5CC99CF & 0x3FFF = 0x19CF, or 6607, so the constant in the source
   isn't the value that is later read or hashed. */
union U1 {
   unsigned f0 : 14;
   /* The const member means a U1 object can't be assigned as a whole in C. The code therefore
      stores to f0, moves pointers to U1 objects, or returns a U1 by value. */
   const volatile uint32_t  f1;
   volatile uint32_t  f2;
   const int8_t * f3;
};

/* Four views of the same bytes. The initialiser fills f0, and the narrower members see part of it:
   with the usual little-endian layout 0x95C78ED0 reads as 0x78ED0, or 495312, through f1 and as
   0xD0, or -48, through f3. */
union U2 {
   const volatile uint32_t  f0;
   /* This is a signed 20-bit field, so bit 19 is the sign bit. With f0 = 4294967295 all 20 bits
      are set and f1 reads as -1. */
   volatile signed f1 : 20;
   volatile int64_t  f2;
   const volatile int8_t  f3;
};

/* Holds one pointer and has no const member, so unlike U1 and U2 it can be copied with plain
   assignment, as in l_1153[4] = l_1152 in func_1. */
union U3 {
   int8_t * f0;
};

/* --- GLOBAL VARIABLES --- */
static volatile uint8_t g_31 = 250UL;/* VOLATILE GLOBAL g_31 */
static int8_t g_36 = 0x35L;
static volatile uint8_t g_55 = 0xD7L;/* VOLATILE GLOBAL g_55 */
static union U3 g_65 = {0};
/* 0xA76A447D doesn't fit in int32_t and is stored as -1486207875 under the usual two's complement
   conversion. func_1 works on element [1][0] through l_742, and g_945 holds the address of element
   [1][3]. */
static int32_t g_69[2][4] = {{0xA76A447DL,0xA76A447DL,0xA76A447DL,0xA76A447DL},{0xA76A447DL,0xA76A447DL,0xA76A447DL,0xA76A447DL}};
/* Starts as null and is set through other pointers: g_76, g_169 and g_908 hold its address, and
   g_168 reaches it through g_169. It has to point at an int32_t before *g_77 or ***g_168 is read. */
static int32_t *g_77 = (void*)0;
/* The volatile applies to g_76 itself, not to g_77 or to the integer at the end. Each use of g_76
   therefore reads the pointer from memory again. */
static int32_t ** volatile g_76 = &g_77;/* VOLATILE GLOBAL g_76 */
/* Reached by name, through g_85, and through g_84, which holds the address of g_85. Storing
   through *g_84 retargets g_85 and leaves the contents of g_83 alone. */
static union U1 g_83 = {0xC5CC99CFL};/* VOLATILE GLOBAL g_83 */
static union U1 *g_85 = &g_83;
static union U1 ** volatile g_84 = &g_85;/* VOLATILE GLOBAL g_84 */
static int64_t g_109 = (-5L);
/* Starts at the largest uint64_t, so the first increment wraps it to 0. func_1 tests the value
   from before that increment. */
static uint64_t g_112 = 18446744073709551615UL;
static int16_t g_116 = 1L;
static int32_t g_119 = 0x72454177L;
static union U2 g_121 = {4294967295UL};/* VOLATILE GLOBAL g_121 */
/* Can be retargeted through its address, which func_10 takes in l_809. func_45 copies it into
   g_124, after which both pointers name the same union. */
static union U2 *g_120 = &g_121;
static union U2 g_125 = {0x95C78ED0L};/* VOLATILE GLOBAL g_125 */
static union U2 *g_124 = &g_125;
/* The const object keeps f0 = 0x046699CB & 0x3FFF = 0x19CB, or 6603. It is nonzero, so a test such
   as && g_134.f0 depends on the other operand. */
static const union U1 g_134 = {0x046699CBL};/* VOLATILE GLOBAL g_134 */
static int64_t g_149 = 6L;
static uint8_t g_153 = 246UL;
/* g_236, g_238 and g_245 all hold its address, and g_244 reaches it through g_245. A store through
   one of them, or a loop that counts in g_156, therefore changes what *g_236, *g_238 and **g_244
   read. */
static uint32_t g_156 = 4294967295UL;
static volatile union U1 g_165 = {0x9B816A8AL};/* VOLATILE GLOBAL g_165 */
static volatile union U1 *g_164 = &g_165;
/* The last row holds null in columns 2, 4, 5, 7 and 8, while the other four rows are filled with
   &g_164. Code that follows an entry has to allow for those nulls. */
static volatile union U1 ** volatile g_163[5][9] = {{&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164},{&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164,&g_164},{&g_164,&g_164,(void*)0,&g_164,(void*)0,(void*)0,&g_164,(void*)0,(void*)0}};
/* All four entries point at g_163[4][5], which is one of the null entries, so one more dereference
   from here yields a null pointer and not &g_164. */
static volatile union U1 ** volatile *g_162[4] = {&g_163[4][5],&g_163[4][5],&g_163[4][5],&g_163[4][5]};
static volatile union U1 ** volatile * volatile * volatile g_161 = &g_162[3];/* VOLATILE GLOBAL g_161 */
/* Second link of the chain g_168 to g_169 to g_77. *g_169 and **g_168 are two spellings of g_77,
   so of two stores made through them the later one is kept. */
static int32_t **g_169 = &g_77;
static int32_t ***g_168 = &g_169;
/* Holds the address of g_168, so a store to *g_167 replaces the head of the chain and changes what
   each later **g_168 reaches. */
static int32_t **** volatile g_167 = &g_168;/* VOLATILE GLOBAL g_167 */
static volatile union U2 g_171 = {5UL};/* VOLATILE GLOBAL g_171 */
static int32_t g_186 = (-1L);
static uint16_t g_219 = 65531UL;
static uint16_t g_225 = 65535UL;
static uint32_t *g_236 = &g_156;
static uint32_t *g_238 = &g_156;
static uint32_t *g_245 = &g_156;
static uint32_t **g_244 = &g_245;
/* Each {value} sets f0 of one union. The two byte members then read part of that value, which is
   why main hashes all three members of each element. */
static volatile union U0 g_268[6][3][3] = {{{{-8L},{-8L},{-1L}},{{0L},{0xF53B879365D8EA33LL},{-4L}},{{0L},{0xA1A6899B11781CC2LL},{2L}}},{{{-8L},{7L},{0xF53B879365D8EA33LL}},{{2L},{0L},{2L}},{{0L},{4L},{-4L}}},{{{0xA757CB99A68D69DELL},{4L},{-1L}},{{7L},{0L},{0x662C939D4B5287A9LL}},{{0x35A5BBF8F4250F72LL},{7L},{7L}}},{{{7L},{0xA1A6899B11781CC2LL},{-8L}},{{0xA757CB99A68D69DELL},{0xF53B879365D8EA33LL},{-8L}},{{0L},{-8L},{7L}}},{{{2L},{-1L},{0x662C939D4B5287A9LL}},{{-8L},{-8L},{-1L}},{{0L},{0xF53B879365D8EA33LL},{-4L}}},{{{0L},{0xA1A6899B11781CC2LL},{2L}},{{-8L},{7L},{0xF53B879365D8EA33LL}},{{2L},{0L},{2L}}}};
static volatile union U0 g_277[2] = {{0xE1585BBCD1606331LL},{0xE1585BBCD1606331LL}};
static int32_t g_336 = 0x2827C696L;
static int16_t g_338 = (-4L);
static int16_t g_342 = 0x6BE4L;
static union U1 g_368 = {0xB2EF746FL};/* VOLATILE GLOBAL g_368 */
static union U0 g_400 = {0x5B989AAF909D75B0LL};/* VOLATILE GLOBAL g_400 */
/* 4294967288 is 0xFFFFFFF8, of which the 14-bit f0 keeps 0x3FF8, or 16376. The array has one
   element, so 0 is the one valid index. */
static union U1 g_412[1] = {{4294967288UL}};
static uint16_t *g_418 = (void*)0;
/* Most entries hold &g_418, which itself starts as null; [2][1] and [2][6] hold null. Two
   dereferences of a filled entry thus lead to a null uint16_t pointer, not to a number. */
static uint16_t **g_417[5][8] = {{&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418},{&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418},{&g_418,(void*)0,&g_418,&g_418,&g_418,&g_418,(void*)0,&g_418},{&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418},{&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418,&g_418}};
static uint16_t *** volatile g_416[5] = {&g_417[3][3],&g_417[3][3],&g_417[3][3],&g_417[3][3],&g_417[3][3]};
static uint16_t *** volatile g_419[2][3] = {{&g_417[0][0],&g_417[0][0],&g_417[0][0]},{&g_417[0][0],&g_417[0][0],&g_417[0][0]}};
static union U3 **g_430 = (void*)0;
/* The nine entries are equal and lead to g_430, which is null. func_10 uses the address of element
   8 as a pointer that is known to be non-null. */
static union U3 ***g_429[9] = {&g_430,&g_430,&g_430,&g_430,&g_430,&g_430,&g_430,&g_430,&g_430};
static volatile union U0 g_462 = {0xC4BF73BA36871C2ELL};/* VOLATILE GLOBAL g_462 */
static uint8_t g_464[2][2] = {{255UL,255UL},{255UL,255UL}};
static volatile int8_t g_466 = 0x86L;/* VOLATILE GLOBAL g_466 */
static volatile union U0 g_480 = {4L};/* VOLATILE GLOBAL g_480 */
static int8_t g_491 = 1L;
/* func_1 stores the result of func_2 here through l_998. As func_2 returns its third argument,
   which is &g_491, the pointer ends up with the target it started with. */
static int8_t *g_490 = &g_491;
static uint32_t g_501 = 4294967295UL;
static union U0 *g_543 = (void*)0;
static union U0 g_549 = {0x1FEE466BBE49399CLL};/* VOLATILE GLOBAL g_549 */
static volatile union U2 g_550 = {0x3A689A74L};/* VOLATILE GLOBAL g_550 */
static volatile union U0 g_555 = {0x40E899C9ACE037C4LL};/* VOLATILE GLOBAL g_555 */
/* Seven rows of one column. The nested loops that index it use the limits 7 and 1, and these have
   to change together with the dimensions. */
static uint16_t g_604[7][1] = {{0xB8BFL},{0UL},{0xB8BFL},{0UL},{0xB8BFL},{0UL},{0xB8BFL}};
static volatile uint8_t g_633 = 0UL;/* VOLATILE GLOBAL g_633 */
static union U3 g_676 = {0};
static union U3 *g_681[7] = {&g_676,&g_676,&g_676,&g_676,&g_676,&g_676,&g_676};
static uint64_t g_701 = 0x10CA23D8854E0C66LL;
static int32_t * volatile g_706[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
/* g_1272 holds the same address, so a store through either pointer shows up in g_186 and through
   the other. The volatile is on the pointer, not on the integer. */
static int32_t * volatile g_707 = &g_186;/* VOLATILE GLOBAL g_707 */
static int32_t ** volatile g_754 = (void*)0;/* VOLATILE GLOBAL g_754 */
static union U2 g_772 = {1UL};/* VOLATILE GLOBAL g_772 */
static uint8_t g_781 = 0xE4L;
static union U2 ** volatile g_808 = &g_124;/* VOLATILE GLOBAL g_808 */
/* The value 4294967286 is 0xFFFFFFF6, and f0 keeps 0x3FF6 of it. Since that is nonzero, an
   expression of the form g_816.f0 | x is nonzero whatever x is. */
static union U1 g_816 = {4294967286UL};/* VOLATILE GLOBAL g_816 */
static volatile union U2 g_845 = {0x010F0AFDL};/* VOLATILE GLOBAL g_845 */
static uint8_t *g_872 = (void*)0;
static const volatile uint16_t * volatile * volatile * volatile * volatile * volatile g_901 = (void*)0;/* VOLATILE GLOBAL g_901 */
static const volatile uint16_t * volatile g_906 = (void*)0;/* VOLATILE GLOBAL g_906 */
static const volatile uint16_t * volatile *g_905 = &g_906;
static const volatile uint16_t * volatile * volatile *g_904 = &g_905;
static const volatile uint16_t * volatile * volatile * volatile * volatile g_903 = &g_904;/* VOLATILE GLOBAL g_903 */
static int32_t ** volatile g_908 = &g_77;/* VOLATILE GLOBAL g_908 */
static int32_t * volatile g_945 = &g_69[1][3];/* VOLATILE GLOBAL g_945 */
static uint32_t g_950 = 0xC1CB8006L;
/* The 14-bit f0 holds 0x1DCD529F & 0x3FFF = 0x129F, or 4767. func_6 returns a copy of this union
   from its second branch. */
static union U1 g_986 = {0x1DCD529FL};/* VOLATILE GLOBAL g_986 */
/* f0 holds 0x972BE831 & 0x3FFF = 0x2831, or 10289. func_6 returns a copy from its first branch,
   and main later hashes the f0 of the original. */
static union U1 g_987 = {0x972BE831L};/* VOLATILE GLOBAL g_987 */
/* func_2 copies this value into g_991, so after one call both read 1. Both are volatile, so the
   copy is one real read followed by one real write. */
static volatile uint32_t g_988 = 1UL;/* VOLATILE GLOBAL g_988 */
static volatile int32_t * volatile g_989 = (void*)0;/* VOLATILE GLOBAL g_989 */
static volatile int32_t g_991 = 0L;/* VOLATILE GLOBAL g_991 */
/* Unsigned and starting at 0, so the decrement in func_2 wraps it to 4294967295 on the first call. */
static uint32_t g_995 = 0UL;
static volatile union U3 g_1086 = {0};/* VOLATILE GLOBAL g_1086 */
static volatile union U3 *g_1085 = &g_1086;
/* This link is const, so it can't be pointed elsewhere once initialised. The links above it, from
   g_1083 up to g_1081, aren't const themselves, and each holds the address of the one before. */
static volatile union U3 * volatile * const g_1084 = &g_1085;
static volatile union U3 * volatile * const  volatile *g_1083 = &g_1084;
static volatile union U3 * volatile * const  volatile * volatile *g_1082 = &g_1083;
static volatile union U3 * volatile * const  volatile * volatile * volatile *g_1081 = &g_1082;
static uint16_t ***g_1098 = &g_417[3][2];
/* func_1 compares this pointer with its own null-ended chain l_1094 and stores it back into
   itself. The value doesn't change, but the expression counts as a write to g_1097. */
static uint16_t ****g_1097 = &g_1098;
static int32_t **** volatile *g_1157 = &g_167;
static int32_t ****g_1190 = &g_168;
/* Five levels lead from here to an integer: g_1190, g_168, g_169, g_77 and then the int32_t.
   Replacing a middle link redirects each longer chain that runs through it. */
static int32_t *****g_1189 = &g_1190;
static int32_t *****g_1191[7][9][4] = {{{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,(void*)0},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,(void*)0},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,(void*)0},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190}},{{&g_1190,&g_1190,&g_1190,(void*)0},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190}},{{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190}},{{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190}},{{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190}},{{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190}},{{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,&g_1190,&g_1190,&g_1190},{&g_1190,(void*)0,&g_1190,&g_1190}}};
static volatile uint64_t g_1210 = 0x4958AFF672940DABLL;/* VOLATILE GLOBAL g_1210 */
static union U3 *g_1223 = &g_65;
static int8_t * const *g_1237[6][7][3] = {{{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490}},{{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490}},{{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0}},{{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490}},{{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490}},{{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0},{(void*)0,&g_490,&g_490},{&g_490,&g_490,&g_490},{&g_490,&g_490,(void*)0}}};
/* Points at the first entry of g_1237[1][6], which is &g_490. func_1 compares it with the address
   of a local pointer and doesn't follow it. */
static int8_t * const ** const g_1236 = &g_1237[1][6][0];
/* The elements are 32 bits wide, so 18446744073709551615 is stored as 4294967295 and
   18446744073709551606 as 4294967286. The hash in main sees the shortened values. */
static uint32_t g_1271[5][9][4] = {{{18446744073709551615UL,18446744073709551606UL,0x6EE2116BL,0x6EE2116BL},{0xB75F993AL,0xB75F993AL,18446744073709551615UL,0x6EE2116BL},{0UL,18446744073709551606UL,0UL,18446744073709551615UL},{0UL,18446744073709551615UL,18446744073709551615UL,0UL},{0xB75F993AL,18446744073709551615UL,0x6EE2116BL,18446744073709551615UL},{18446744073709551615UL,18446744073709551606UL,0x6EE2116BL,0x6EE2116BL},{0xB75F993AL,0xB75F993AL,18446744073709551615UL,0x6EE2116BL},{0UL,18446744073709551606UL,0UL,18446744073709551615UL},{0UL,18446744073709551615UL,18446744073709551615UL,0UL}},{{0xB75F993AL,18446744073709551615UL,0x6EE2116BL,18446744073709551615UL},{18446744073709551615UL,18446744073709551606UL,0x6EE2116BL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL}},{{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL}},{{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL}},{{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL},{0UL,0xB75F993AL,18446744073709551606UL,18446744073709551606UL},{18446744073709551615UL,18446744073709551615UL,0UL,18446744073709551606UL},{0x6EE2116BL,0xB75F993AL,0x6EE2116BL,0UL},{0x6EE2116BL,0UL,0UL,0x6EE2116BL},{18446744073709551615UL,0UL,18446744073709551606UL,0UL}}};
static int32_t * volatile g_1272 = &g_186;/* VOLATILE GLOBAL g_1272 */
static const uint64_t * volatile * volatile g_1297 = (void*)0;/* VOLATILE GLOBAL g_1297 */
static const uint64_t * volatile * volatile * const g_1296 = &g_1297;
static volatile uint8_t *g_1305 = &g_31;
static volatile uint8_t **g_1304 = &g_1305;
/* ***g_1303 reads g_31 through g_1304 and g_1305. The volatile on the byte has to be kept at each
   level of the pointer type. */
static volatile uint8_t ***g_1303 = &g_1304;
/* func_1 returns this on its last path. The uint8_t return type keeps the low byte, so 0x9D46EF5F
   comes back as 0x5F, or 95. */
static uint32_t g_1315 = 0x9D46EF5FL;


/* --- FORWARD DECLARATIONS --- */
static uint8_t  func_1(void);
/* Returns p_5 unchanged; p_3 and p_4 take no part in the result. A call does its work through two
   globals, g_991 and g_995. */
static int8_t * func_2(uint16_t  p_3, uint8_t  p_4, int8_t * p_5);
/* Returns one of two global unions by value. Each call stores p_7 in g_400.f0 and reads *p_8 as a
   shift count, so p_8 has to point at a readable int8_t whichever branch follows. */
static union U1  func_6(uint32_t  p_7, int8_t * p_8);
/* Works from p_12 and p_13. A call sets g_186 before it does anything else to global state, and
   the value stored there also picks the branch. */
static uint8_t  func_10(const int8_t * p_11, uint8_t  p_12, int8_t * p_13);
/* Returns the null pointer held in l_493 whatever the arguments are. p_15 is used again as a loop
   counter, so the caller's value isn't consulted. */
static int8_t * func_14(int32_t  p_15, int32_t  p_16);
/* p_25 picks one of two branches inside a loop that counts in g_36. The result is l_507 at the
   end, or a value returned early from within the loop. */
static uint64_t  func_21(uint32_t  p_22, int8_t * p_23, int8_t * p_24, uint32_t  p_25);
/* Gives the value g_490 points at when the call is made, so it follows changes to g_490 as well as
   to g_491. The two parameters aren't read. */
static int8_t  func_32(int8_t * p_33, int8_t * p_34);
/* Hands back the address of a global, so the pointer stays valid after the call. None of the five
   arguments affects it. */
static int8_t * func_37(const uint32_t  p_38, int16_t  p_39, int8_t  p_40, int8_t * p_41, int8_t * p_42);
/* Needs a readable int8_t behind p_47, as the closing statement reads it. p_46 is used again as a
   loop counter and then as a store target, so its incoming value is lost early on. */
static int16_t  func_45(int32_t  p_46, int8_t * const  p_47, int32_t  p_48);
/* Has one lasting effect, the increment of g_55. The result depends on g_36 and not on either
   pointer argument. */
static uint8_t  func_49(int8_t * p_50, int8_t * p_51);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_125.f3 g_701 g_119 g_186 g_134.f0 g_464 g_36 g_772 g_120 g_781 g_400.f0 g_808 g_816 g_171.f3 g_368.f0 g_845 g_112 g_245 g_156 g_549 g_707 g_816.f0 g_84 g_85 g_83 g_169 g_633 g_153 g_400.f2 g_236 g_901 g_908 g_168 g_77 g_945 g_950 g_69 g_491 g_244 g_338 g_219 g_986 g_987 g_83.f0 g_988 g_995 g_238 g_149 g_109 g_121 g_604 g_555.f2 g_167 g_549.f2 g_549.f0 g_1081 g_550.f3 g_1097 g_116 g_121.f0 g_490 g_1189 g_480.f0 g_1210 g_555.f1 g_1236 g_268.f1 g_986.f0 g_1271 g_1272 g_125.f0 g_1296 g_543 g_1303 g_1304 g_1305 g_31 g_225 g_1315
 * writes: g_701 g_112 g_186 g_69 g_464 g_400.f0 g_36 g_119 g_124 g_120 g_549.f0 g_116 g_153 g_872 g_77 g_950 g_338 g_781 g_991 g_995 g_490 g_156 g_400.f2 g_480.f1 g_604 g_109 g_1097 g_342 g_491 g_1157 g_219 g_1189 g_1191 g_1223 g_986.f0 g_336 g_149
 */
static uint8_t  func_1(void)
{ /* block id: 0 */
    /* Nothing in func_1 assigns l_9, so it stays 0. That decides both the && in the first
       condition and the later if (l_9), which doesn't jump. */
    int32_t l_9 = 0L;
    uint16_t l_741 = 0x9338L;
    /* An alias for a hashed global: each store to *l_742 changes g_69[1][0] and so the final CRC. */
    int32_t *l_742 = &g_69[1][0];
    uint8_t *l_743 = &g_464[1][0];
    /* Holds the address of g_490, so *l_998 names the pointer and **l_998 the int8_t behind it.
       The two kinds of store have very different effects. */
    int8_t **l_998 = &g_490;
    int32_t l_1042 = 0xBF88DD63L;
    int32_t l_1043 = 0xF7B533FFL;
    uint16_t l_1044 = 0xFDCDL;
    uint64_t *l_1047 = (void*)0;
    /* Alias of g_112. It isn't reassigned, so the later test that it isn't null holds. */
    uint64_t *l_1048 = &g_112;
    /* Its value, 109, is compared with the result of an ||, which can be just 0 or 1. */
    int8_t l_1051 = 0x6DL;
    const int16_t *l_1078 = &g_116;
    const uint16_t **l_1096 = (void*)0;
    const uint16_t ***l_1095 = &l_1096;
    const uint16_t ****l_1094 = &l_1095;
    int32_t l_1119 = 0L;
    int32_t l_1121 = 0xF6E08B4AL;
    uint8_t l_1124 = 0xFBL;
    union U3 ****l_1129[4] = {&g_429[8],&g_429[8],&g_429[8],&g_429[8]};
    union U0 *l_1147[7] = {&g_400,(void*)0,&g_400,&g_400,(void*)0,&g_400,&g_400};
    union U3 *l_1203 = &g_676;
    uint16_t l_1246 = 0x8B07L;
    int32_t l_1314 = 0L;
    int i;
/* Two gotos further down can come back here. The locals of func_1 are declared above the label, so
   their initialisers don't run again and they keep whatever values they had at the jump. */
lbl_1127:
    /* l_9 is 0, so the && stops before func_10, func_14 and the stores to g_464[1][0] and
       g_69[1][0] inside their arguments; func_6 gets p_7 = 0. The comma drops the union func_6
       returns and leaves *l_742, which p_3 cuts from 0xA76A447D to 0x447D. func_2 returns &g_491,
       that address goes into g_490, and the test against null holds. */
    if ((((*l_998) = func_2((func_6((l_9 && func_10(func_14(l_9, l_9), ((*l_743) = (safe_lshift_func_int8_t_s_s((safe_lshift_func_int8_t_s_s(l_9, 2)), ((safe_sub_func_int16_t_s_s(l_9, (safe_mod_func_int64_t_s_s(0xDCBAC6DF459FE723LL, l_9)))) ^ ((*l_742) = (((safe_sub_func_uint16_t_u_u(((((((l_9 && 2UL) & 0x35L) >= g_134.f0) <= g_464[1][0]) | l_741) , l_9), 0x4819L)) == 7UL) <= 1UL)))))), &g_36)), &g_491) , (*l_742)), g_83.f0, &g_491)) != (void*)0))
    { /* block id: 453 */
        uint32_t l_1004 = 0x089C76B7L;
        int8_t l_1007 = 0L;
        /* Runs for 20, 19 and 18 and leaves g_781 at 17, the value that is later hashed. The type
           is uint8_t, so the lower limit has to stay above 0 for the loop to end this way. */
        for (g_781 = 20; (g_781 >= 18); --g_781)
        { /* block id: 456 */
            (*l_742) = (*l_742);
            /* The loop condition is checked before the first pass, and 0 >= 18 is false. What
               remains is the store g_156 = 0, after which *g_236, *g_238, *g_245 and **g_244 all
               read 0. */
            for (g_156 = 0; (g_156 >= 18); g_156++)
            { /* block id: 460 */
                /* A block-scope table with 5 * 3 * 4 entries. The code reads [4][2][2], the third
                   entry of the last row, which is 0x1BDFFB3E. */
                uint32_t l_1003[5][3][4] = {{{1UL,0x4B9CEB81L,0UL,0UL},{0x9E077E0FL,0x26A6977CL,18446744073709551610UL,1UL},{0x9BECA3F1L,0UL,0x9BECA3F1L,0xD0DB6ACBL}},{{0x235DF92FL,0xDB5F7231L,0x9EDAD7CEL,0x9E077E0FL},{0xDB5F7231L,0x26A6977CL,18446744073709551609UL,0xDB5F7231L},{0x95614AC2L,1UL,18446744073709551609UL,18446744073709551610UL}},{{0xDB5F7231L,0x3A7AA7B2L,0x9EDAD7CEL,0x235DF92FL},{0x235DF92FL,18446744073709551609UL,0x9BECA3F1L,0x685FB9CEL},{0x9BECA3F1L,0x685FB9CEL,18446744073709551610UL,18446744073709551610UL}},{{0x9E077E0FL,0x9E077E0FL,0UL,0UL},{1UL,0x26A6977CL,0xD0DB6ACBL,0x9BECA3F1L},{1UL,0x26A6977CL,0x5AE13C86L,0UL}},{{18446744073709551612UL,0x26A6977CL,0x4B9CEB81L,0x9BECA3F1L},{0x26A6977CL,0x1BDFFB3EL,0UL,0x26A6977CL},{0xF66FCA5DL,0x8C13EA91L,0x1BDFFB3EL,1UL}}};
                int32_t l_1017 = 0x92F5DFFAL;
                uint8_t *l_1020 = &g_400.f2;
                uint32_t *l_1021 = (void*)0;
                uint32_t *l_1022 = (void*)0;
                uint32_t *l_1023 = &g_995;
                int32_t *l_1026 = &g_186;
                int i, j, k;
                /* With the starting value, 0x089C76B7 ^ 0x1BDFFB3E gives 0x13438D89. XOR with the
                   same constant a second time would restore the first value, so the result depends
                   on whether the number of passes is odd or even. */
                l_1004 ^= l_1003[4][2][2];
                (*l_1026) ^= (0xBBL > (safe_mod_func_int32_t_s_s(l_1007, (safe_mul_func_int8_t_s_s((~((safe_sub_func_int8_t_s_s(0xD3L, ((safe_rshift_func_int8_t_s_s(0x47L, (((*g_238) && (g_149 == (safe_mul_func_uint8_t_u_u(((*l_743)--), ((*l_1020) = (l_1017 = 0x88L)))))) & (((*l_1023)--) & 1UL)))) > (((-1L) != 18446744073709551615UL) , (*l_742))))) ^ (*g_238))), (*l_742))))));
                (*l_1026) |= 0x891C6D52L;
                /* Counts in a member of a volatile global union, so g_480.f1 is written at each
                   step and ends at 7. As the members overlap, g_480.f0 and g_480.f2 change along
                   with it. */
                for (g_480.f1 = 0; g_480.f1 < 7; g_480.f1 += 1)
                {
                    /* The counter f2 shares a byte with g_400.f0, so counting here also alters the
                       stored value of that member. The limit 1 matches the single column of g_604. */
                    for (g_400.f2 = 0; g_400.f2 < 1; g_400.f2 += 1)
                    {
                        g_604[g_480.f1][g_400.f2] = 7UL;
                    }
                }
            }
            /* g_109 is set to 0 and 0 == 16 is false, so control moves on at once and doesn't
               reach the return inside. The store itself lasts: g_109 is 0 from here on, not its
               initial -5. */
            for (g_109 = 0; (g_109 == 16); g_109 = safe_add_func_uint64_t_u_u(g_109, 9))
            { /* block id: 472 */
                return (*l_742);
            }
        }
    }
    else
    { /* block id: 476 */
        /* Several of these pointers share a target: l_1029, l_1032, l_1038 and l_1040 all hold
           &g_69[0][0]. A store through one would be visible through the other three. */
        int32_t *l_1029 = &g_69[0][0];
        int32_t *l_1030 = &g_186;
        int32_t *l_1031 = (void*)0;
        int32_t *l_1032 = &g_69[0][0];
        int32_t *l_1033 = (void*)0;
        int32_t *l_1034 = &g_119;
        int32_t *l_1035 = &g_186;
        int32_t l_1036 = 0L;
        int16_t l_1037 = 8L;
        int32_t *l_1038 = &g_69[0][0];
        int32_t *l_1039 = &g_69[1][0];
        int32_t *l_1040 = &g_69[0][0];
        int32_t *l_1041[8][1] = {{&g_186},{&g_69[1][2]},{&g_186},{&g_69[1][2]},{&g_186},{&g_69[1][2]},{&g_186},{&g_69[1][2]}};
        int i, j;
        ++l_1044;
    }
    /* On the first pass g_112 holds 18446744073709551615, so the post-increment yields a nonzero
       value, the || gives 1 without making the second store, and g_112 wraps to 0. Had the old
       value been 0, the constant would have been stored instead. In both cases 0 or 1 is compared
       with 109, so the != holds. */
    if (((((*l_1048)++) || ((*l_1048) = 0x6E889279772DF9ACLL)) != l_1051))
    { /* block id: 481 */
        uint64_t l_1052 = 18446744073709551615UL;
        /* The uint8_t return type cuts 18446744073709551615 down to 255. */
        return l_1052;
    }
    else
    { /* block id: 483 */
        uint32_t l_1063 = 0x4CD2E228L;
        uint8_t l_1072 = 250UL;
        uint64_t l_1093 = 18446744073709551613UL;
        const uint32_t l_1100 = 0xF8F6E08DL;
        /* Has no initialiser, so the loop nest below has to fill it before an element is read. */
        int32_t l_1118[2][1][2];
        union U3 l_1153[7] = {{0},{0},{0},{0},{0},{0},{0}};
        int16_t l_1158 = 0L;
        uint8_t **l_1204[5][6] = {{&g_872,&g_872,&g_872,&g_872,&g_872,&g_872},{&g_872,&g_872,&g_872,&g_872,&g_872,&g_872},{&g_872,&g_872,&g_872,&g_872,&g_872,&g_872},{&g_872,&g_872,&g_872,&g_872,&g_872,&g_872},{&g_872,&g_872,&g_872,&g_872,&g_872,&g_872}};
        uint8_t l_1230 = 5UL;
        uint16_t l_1269 = 0xA166L;
        /* Both entries hold &g_1097, so comparing &g_1097 with l_1310[0] gives 1. */
        uint16_t ***** const l_1310[2] = {&g_1097,&g_1097};
        int i, j, k;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
            {
                for (k = 0; k < 2; k++)
                    l_1118[i][j][k] = (-8L);
            }
        }
        (*l_742) = (((*g_945) , (*g_236)) || (safe_lshift_func_uint8_t_u_u(((*g_120) , (*l_742)), 3)));
        /* l_1048 still holds &g_112 here, so the comparison with null picks the first branch. The
           test is on the pointer and says nothing about the number in g_112. */
        if (((void*)0 != l_1048))
        { /* block id: 485 */
            /* l_1064, l_1068 and l_1077 point at the globals g_604[2][0], g_400.f0 and g_109,
               while l_1076 points at the local l_741. Stores through the first three reach the
               hash; those through l_1076 stay in this call. */
            uint16_t *l_1064 = &g_604[2][0];
            int32_t l_1067 = 0xC7E3E36DL;
            int64_t *l_1068 = &g_400.f0;
            int8_t * const * const l_1073 = &g_490;
            uint16_t *l_1074 = (void*)0;
            uint16_t *l_1075 = (void*)0;
            uint16_t *l_1076 = &l_741;
            int64_t *l_1077 = &g_109;
            int32_t *l_1099 = &l_1043;
            int32_t l_1120 = 0x35151057L;
            int32_t l_1122 = (-1L);
            int32_t l_1123 = (-10L);
            union U3 ****l_1128 = &g_429[8];
            (*l_742) = (((((*l_1077) = (safe_add_func_int64_t_s_s(((safe_rshift_func_uint16_t_u_s(((*l_1076) &= (((safe_mul_func_uint16_t_u_u(((*l_1064) ^= (l_1063 != 2UL)), (safe_rshift_func_int16_t_s_u(l_1067, 11)))) || (((*l_1068) = l_1063) == (+((*l_742) || 255UL)))) ^ ((g_555.f2 || ((+(~(((((l_1072 , l_1073) != &g_490) , (**g_167)) != (*g_168)) | l_1063))) , g_781)) > 1L))), g_549.f2)) < 1UL), g_464[1][0]))) , g_549.f0) , l_1078) != &g_342);
            /* The commas keep just *g_707 from the long left operand, though its stores to g_1097,
               l_1043 and g_69[1][0] still take place. The test is on the low 16 bits of g_186 +
               0xBB1218E7. With g_186 = -1 they are 0x18E6, which is nonzero, so the first branch
               follows. */
            if ((safe_add_func_int16_t_s_s(((void*)0 == g_1081), (safe_add_func_int32_t_s_s(((safe_div_func_uint32_t_u_u((g_550.f3 , ((safe_mod_func_int8_t_s_s(((l_1093 > (l_1094 == (g_1097 = g_1097))) < (((((*l_1099) = (((*l_742) = (((0xE7A82B65L == ((g_950 > ((l_1072 <= (*l_742)) != 0xF4A2L)) != l_1093)) || l_1063) | 9L)) > l_1067)) , l_1072) >= g_781) <= (-1L))), l_1100)) == l_1067)), l_1063)) , (*g_707)), 0xBB1218E7L)))))
            { /* block id: 494 */
                (*g_169) = &l_1067;
                return l_1072;
            }
            else
            { /* block id: 497 */
                int32_t *l_1105 = (void*)0;
                int32_t *l_1106 = (void*)0;
                int32_t *l_1107 = &g_186;
                int32_t *l_1108 = &g_119;
                int32_t *l_1109 = &g_69[1][1];
                int32_t *l_1110 = &g_69[0][0];
                int32_t *l_1111 = &l_1043;
                int32_t *l_1112 = &g_186;
                int32_t *l_1113 = &g_119;
                int32_t *l_1114 = (void*)0;
                int32_t *l_1115 = &l_1042;
                int32_t *l_1116 = &l_1042;
                int32_t *l_1117[5] = {&l_1042,&l_1042,&l_1042,&l_1042,&l_1042};
                int i;
                /* 19 < -17 is false, so control passes on with g_400.f0 set to 19. As the union
                   members overlap, this store also sets what f1 and f2 read. */
                for (g_400.f0 = 19; (g_400.f0 < (-17)); g_400.f0--)
                { /* block id: 500 */
                    /* The test is !=, so the step of 6 has to land on 23 exactly: 5, 11, 17, 23.
                       Another start or step could jump past the limit and keep counting. */
                    for (l_1093 = 5; (l_1093 != 23); l_1093 = safe_add_func_int8_t_s_s(l_1093, 6))
                    { /* block id: 503 */
                        (*l_1099) &= 0x3301310CL;
                        if (l_1100)
                            continue;
                    }
                }
                l_1124++;
                /* The counter is a global that several pointers lead to, so *g_236 and **g_244
                   change with each step. Leaving by goto or return keeps whatever count was
                   reached. */
                for (g_156 = 1; (g_156 <= 4); g_156 += 1)
                { /* block id: 511 */
                    uint64_t l_1130 = 0xE8066DE339BE4ED6LL;
                    /* Restarts func_1 from its first condition when g_119 is nonzero, and its
                       initial 0x72454177 is. The locals of this loop go out of scope on the jump,
                       while changed globals and the outer locals keep their values. */
                    if (g_119)
                        goto lbl_1127;
                    l_1129[1] = l_1128;
                    for (g_995 = 0; (g_995 <= 4); g_995 += 1)
                    { /* block id: 516 */
                        int i;
                        --l_1130;
                        /* l_1100 is a nonzero constant, so the inner loop stops on its first pass,
                           after one decrement of l_1130 and with g_995 at 0. The check of *g_707
                           below it isn't reached. */
                        if (l_1100)
                            break;
                        if ((*g_707))
                            continue;
                    }
                }
                /* The element holds -8 from the fill loop, and the conversion to uint8_t returns
                   it as 248. */
                return l_1118[0][0][0];
            }
        }
        else
        { /* block id: 524 */
            union U3 l_1152 = {0};
            int32_t l_1154 = (-6L);
            int16_t l_1156 = 0xFEF1L;
            int32_t l_1160 = (-2L);
            /* Left uninitialised here and set to 7 by the loop below, which has to run before the
               first element is used. */
            int32_t l_1165[9];
            /* Points at the local l_1093 and is compared with null later on, which gives 0; the
               value of l_1093 doesn't matter for that. */
            const uint64_t *l_1245 = &l_1093;
            uint8_t *l_1258 = &g_464[1][0];
            uint32_t ***l_1277 = (void*)0;
            int i;
            for (i = 0; i < 9; i++)
                l_1165[i] = 7L;
            /* The step takes 3 off, so 8 is followed by 5, which fails >= 7, and the body runs at
               most once. Raising the start to 10 would give two passes, for 10 and 7. */
            for (l_1119 = 8; (l_1119 >= 7); l_1119 = safe_sub_func_uint16_t_u_u(l_1119, 3))
            { /* block id: 527 */
                uint64_t l_1151 = 1UL;
                int32_t l_1161[10] = {(-2L),0L,(-2L),0x21993ECEL,0x21993ECEL,(-2L),0L,(-2L),0x21993ECEL,0x21993ECEL};
                uint64_t l_1162 = 0x295BDE42FE3BA5F0LL;
                int64_t l_1167 = 6L;
                uint32_t l_1168 = 0x05E0D330L;
                /* Points at the pointer l_743, not at the byte behind it. func_1 later assigns
                   l_1206 a null-tested entry type, uint8_t **, so the two must keep the same
                   level. */
                uint8_t **l_1206 = &l_743;
                union U3 *l_1224[1][6] = {{&g_65,&l_1153[4],&g_65,&g_65,&l_1153[4],&g_65}};
                int i, j;
                /* Runs for -8 and 0, as the step of 8 then gives 8. g_116 is left at 8 unless the
                   loop is left early. */
                for (g_116 = (-8); (g_116 <= 0); g_116 = safe_add_func_int32_t_s_s(g_116, 8))
                { /* block id: 530 */
                    int16_t *l_1148 = &g_342;
                    int16_t *l_1149 = &g_338;
                    int32_t *l_1155[5][7] = {{&l_1118[0][0][1],(void*)0,&g_186,&l_1121,(void*)0,&l_1118[0][0][1],&l_1118[0][0][1]},{(void*)0,(void*)0,&l_1121,(void*)0,(void*)0,(void*)0,(void*)0},{&l_1118[0][0][1],&g_186,(void*)0,(void*)0,&g_186,(void*)0,&l_1042},{&g_186,&l_1042,&l_1121,&l_1121,&l_1042,&g_186,&g_186},{&l_1118[0][0][1],(void*)0,&l_1118[0][0][0],&l_1118[0][0][1],&l_1042,&g_119,(void*)0}};
                    int i, j;
                    /* l_1147[4] is null, so the comparison gives 1, and 1 > 1 stores 0 in g_342.
                       That 0 makes the || go on to store g_338 as well; a nonzero left side would
                       have skipped it. The 0 or 1 from the || goes into g_156 through g_238, and
                       *l_742 becomes !l_1151, which is 0. */
                    l_1156 = (((safe_lshift_func_int16_t_s_u((safe_mod_func_int8_t_s_s(((*g_490) = (safe_add_func_int32_t_s_s(((((((*g_238) = (((*l_1148) = (1L > ((void*)0 == l_1147[4]))) || ((*l_1149) = (l_1063 >= (-10L))))) | ((*l_742) = (!l_1151))) , ((l_1153[4] = l_1152) , l_1154)) == (((-1L) ^ l_1118[0][0][0]) && g_121.f0)) ^ (*g_490)), l_1063))), l_1154)), 2)) <= l_1151) == 0xA5L);
                    g_1157 = &g_167;
                    if (l_1158)
                        continue;
                }
                /* Stores the value back into itself, so this is really a test of g_69[1][0]. The
                   loop above left !l_1151 there, and l_1151 is 1, so the value is 0 and the else
                   branch follows. */
                if (((*l_742) = (*l_742)))
                { /* block id: 542 */
                    int32_t *l_1159[6][5] = {{&l_1118[0][0][1],&l_1118[0][0][1],&g_119,(void*)0,&g_69[1][1]},{&g_186,&g_69[1][1],&l_1118[0][0][0],(void*)0,(void*)0},{(void*)0,&g_69[0][0],(void*)0,&l_1154,&l_1119},{&l_1118[0][0][0],&g_69[1][1],&g_186,&l_1042,&l_1119},{&g_119,&l_1118[0][0][1],&l_1118[0][0][1],&g_119,(void*)0},{&l_1118[0][0][0],&g_119,&g_186,&l_1119,&g_69[1][1]}};
                    int32_t l_1166 = 0x7D6BF8E9L;
                    int i, j;
                    l_1162++;
                    (**g_168) = (void*)0;
                    --l_1168;
                }
                else
                { /* block id: 546 */
                    int8_t l_1174 = 0x47L;
                    uint32_t l_1201 = 0x30164765L;
                    /* g_219 is uint16_t, so -14 is stored as 65522 and passes the test >= 25. The
                       first pass then stores 105 in g_69[1][0] and returns that same value. */
                    for (g_219 = (-14); (g_219 >= 25); ++g_219)
                    { /* block id: 549 */
                        const int8_t l_1173 = 0x69L;
                        (*l_742) = l_1173;
                        return l_1173;
                    }
                    if (l_9)
                        goto lbl_1127;
                    if (l_1174)
                    { /* block id: 554 */
                        uint16_t *l_1202 = &l_1044;
                        uint8_t ***l_1205[7][1][4] = {{{&l_1204[0][3],&l_1204[0][3],&l_1204[3][0],&l_1204[0][3]}},{{&l_1204[3][0],&l_1204[0][3],&l_1204[0][3],&l_1204[4][1]}},{{&l_1204[0][3],&l_1204[4][1],&l_1204[1][0],&l_1204[3][0]}},{{&l_1204[4][1],(void*)0,(void*)0,&l_1204[4][1]}},{{&l_1204[4][1],&l_1204[4][1],&l_1204[1][0],&l_1204[2][3]}},{{&l_1204[0][3],&l_1204[4][1],&l_1204[0][3],&l_1204[3][0]}},{{&l_1204[3][0],&l_1204[1][3],&l_1204[3][0],&l_1204[3][0]}}};
                        int i, j, k;
                        (*l_742) = ((safe_div_func_uint64_t_u_u(((l_1206 = (((((safe_lshift_func_uint16_t_u_u(((*l_1202) = ((safe_lshift_func_int16_t_s_s((((((0x17L ^ (safe_div_func_uint32_t_u_u(((**g_244) = (safe_sub_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u((safe_lshift_func_int8_t_s_u((-1L), ((g_1191[6][8][0] = (g_1189 = g_1189)) == ((safe_mul_func_int8_t_s_s(((**l_998) = (l_1165[5] || 0x21L)), l_1174)) , &g_167)))), (safe_lshift_func_int16_t_s_u((safe_sub_func_int32_t_s_s((!(safe_mul_func_int8_t_s_s(0x1FL, l_1174))), l_1162)), 12)))) < l_1161[1]), l_1201))), 0xA796C7D9L))) == g_480.f0) == 9L) ^ l_1165[5]) || l_1158), g_604[2][0])) <= g_549.f0)), (*l_742))) <= l_1151) , l_1203) != &l_1152) , l_1204[4][1])) != &g_872), g_368.f0)) >= 0xC1D1CD90L);
                        /* A negative l_1154 wraps in the uint8_t return type: its starting value
                           of -6 comes back as 250. */
                        return l_1154;
                    }
                    else
                    { /* block id: 563 */
                        int64_t l_1207 = (-5L);
                        union U3 *l_1222[2];
                        int64_t *l_1229 = &g_400.f0;
                        int i;
                        for (i = 0; i < 2; i++)
                            l_1222[i] = &g_65;
                        /* l_1207 is -5, which counts as true. The break leaves the enclosing loop
                           over l_1119, not just this block. */
                        if (l_1207)
                            break;
                        /* One expression with several stores: g_69[1][0] becomes 0, g_1223 becomes
                           &g_65 and g_549.f0 is masked. The mask comes from 0x8C, which is -116 as
                           int8_t: -116 * -5 = 580 is cut to 68. The result of the whole is ANDed
                           into l_1042, so it can clear bits there but not set them. */
                        l_1042 &= (safe_mod_func_uint16_t_u_u(((g_1210 >= ((*l_742) = 0L)) >= (safe_sub_func_int64_t_s_s((safe_add_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((safe_lshift_func_uint8_t_u_u((safe_mul_func_int16_t_s_s((l_1207 >= ((((((~(((g_1223 = l_1222[0]) != (l_1207 , l_1224[0][0])) == ((safe_sub_func_uint16_t_u_u(((g_549.f0 &= (safe_mul_func_int8_t_s_s(0x8CL, (-5L)))) , 65528UL), l_1161[3])) < l_1201))) | l_1162) == l_1174) == 0x41L) < l_1118[0][0][0]) < g_604[0][0])), 65535UL)), 4)), g_119)), l_1230)), g_604[5][0]))), l_1156));
                        if (l_1168)
                            break;
                    }
                    /* Counts from 6 down to 0 in g_491, the int8_t that g_490 points at. The type
                       has to be signed, because the loop ends when the value reaches -1. */
                    for (g_491 = 6; (g_491 >= 0); g_491 -= 1)
                    { /* block id: 573 */
                        int8_t l_1231 = 0x9BL;
                        /* The inner ^= cuts *g_945 to 8 bits first. With 0xA76A447D there, 0x9B ^
                           0x7D gives 0xE6, or -26, and this is then XORed into l_1165[4] with its
                           sign extended. l_1231 starts again at 0x9B on each pass, as it belongs
                           to this block. */
                        l_1165[4] ^= (l_1231 ^= (*g_945));
                        (*l_742) |= l_1231;
                        if ((*l_742))
                            continue;
                        (*l_742) |= l_1162;
                    }
                }
                for (l_1042 = 8; (l_1042 >= 2); l_1042 -= 1)
                { /* block id: 583 */
                    int i;
                    /* Returns on the first pass, with index 8, the last valid index of the
                       nine-element l_1165. */
                    return l_1165[l_1042];
                }
            }
            /* The step is done in uint8_t: 0 - 9 gives 247, then 238, and so on. The counter
               therefore stays above -15, and the loop is left through a break or return in the
               body, not through its condition. */
            for (l_1121 = 0; (l_1121 > (-15)); l_1121 = safe_sub_func_uint8_t_u_u(l_1121, 9))
            { /* block id: 589 */
                uint32_t l_1262 = 0x4FA62834L;
                uint64_t l_1289[2][5][6] = {{{0x38E3B313DC6018CCLL,0x445780E52CEA99FBLL,0x445780E52CEA99FBLL,0x38E3B313DC6018CCLL,0x783E71EFB7F757FALL,7UL},{0UL,0UL,0x38E3B313DC6018CCLL,0UL,0x6AEEA0AB9B207BEDLL,6UL},{0x56F64A6826ABC328LL,0x1CACFA98D222BAADLL,0UL,0x783E71EFB7F757FALL,0xB34A3D92A9209CEELL,18446744073709551611UL},{6UL,0xFACEA4A8F5ED1E8ALL,0xD402CA8518EF692FLL,0x8F0424D5374AE99CLL,2UL,6UL},{0x1CACFA98D222BAADLL,0x38E3B313DC6018CCLL,1UL,0x38E3B313DC6018CCLL,0x1CACFA98D222BAADLL,0UL}},{{0x6A19A210CF8724B2LL,0UL,0xB34A3D92A9209CEELL,1UL,0x5097E4DF37C724F4LL,1UL},{1UL,0x56F64A6826ABC328LL,1UL,0UL,6UL,1UL},{18446744073709551611UL,0x1CACFA98D222BAADLL,0xB34A3D92A9209CEELL,0xD402CA8518EF692FLL,7UL,0UL},{6UL,18446744073709551611UL,1UL,1UL,18446744073709551611UL,6UL},{0UL,7UL,0xD402CA8518EF692FLL,0xB34A3D92A9209CEELL,0x1CACFA98D222BAADLL,18446744073709551611UL}}};
                int i, j, k;
                /* 0 > 5 is false, so the volatile g_555.f1 isn't read. The lasting effect is
                   l_1156 = 0, which decides the if further down. */
                for (l_1156 = 0; (l_1156 > 5); l_1156++)
                { /* block id: 592 */
                    return g_555.f1;
                }
                /* g_707 holds &g_186, so this break depends on g_186; its initial value -1 ends
                   the loop. */
                if ((*g_707))
                    break;
                /* The commas drop the pointer comparison and the modulo, so the branch depends on
                   l_1156 alone. The loop above has just set that to 0, which leads to the else
                   branch. */
                if (((g_1236 == ((*l_742) , &l_998)) , ((~(safe_mod_func_int32_t_s_s(((&l_1129[1] == (void*)0) & (safe_mod_func_uint8_t_u_u((safe_mul_func_int16_t_s_s((l_1245 == (void*)0), ((void*)0 == &l_1158))), l_1246))), l_1154))) , l_1156)))
                { /* block id: 596 */
                    union U3 l_1250 = {0};
                    uint8_t *l_1257 = &l_1230;
                    int32_t l_1261 = (-3L);
                    uint32_t l_1270[10][5] = {{0xB0F2E08AL,0UL,0xF9F88AA1L,4294967286UL,6UL},{6UL,1UL,4294967289UL,0UL,0UL},{0x67D70597L,4294967286UL,4294967286UL,0x67D70597L,1UL},{0UL,4294967286UL,0UL,4294967295UL,0x67D70597L},{0UL,1UL,0UL,0x470BCC28L,1UL},{0UL,0UL,0x2654B50CL,4294967295UL,4294967295UL},{0UL,0UL,0UL,0x67D70597L,4294967290UL},{0UL,1UL,0x470BCC28L,0UL,0xF9F88AA1L},{0UL,0x2654B50CL,1UL,4294967286UL,0xD49EE92AL},{0UL,4294967295UL,0x470BCC28L,0xF9F88AA1L,0x470BCC28L}};
                    int32_t l_1313 = 0x7FA1FFD8L;
                    int i, j;
                    /* g_112 is both the inner divisor and the store target. The numerator there is
                       0 or 1, so g_112 becomes 0 or 1, and it is then the divisor of the outer
                       modulo. A remainder by 1 is 0, while for a divisor of 0 the helper returns
                       the left operand. The branch is thus taken when g_112 ends as 0 and
                       g_69[1][0] is at most 1. */
                    if ((safe_mod_func_int64_t_s_s((safe_unary_minus_func_int8_t_s(((0x5AE32AE07B7B8F2ELL && 1L) >= (*l_742)))), ((l_1250 , l_1160) , (g_112 = (safe_div_func_uint8_t_u_u(((safe_div_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((((l_1257 != l_1258) | ((safe_rshift_func_uint8_t_u_u((&l_1047 == (void*)0), l_1158)) | l_1165[8])) || l_1160), l_1261)), l_1154)) == 0UL), g_112)))))))
                    { /* block id: 598 */
                        int32_t *l_1263 = (void*)0;
                        int32_t *l_1264 = &l_1154;
                        (*g_1272) = ((((((*l_742) = (1UL == (l_1160 | ((**g_244) &= 0x1D880729L)))) & ((((((*l_1264) = (g_268[3][0][2].f1 && l_1262)) < (g_986.f0 &= (safe_sub_func_int8_t_s_s(((((void*)0 != &g_1082) & (l_1262 >= (safe_mod_func_uint32_t_u_u((l_1042 & l_1160), l_1269)))) ^ g_604[0][0]), l_1270[4][2])))) != g_1271[0][0][0]) >= g_219) | 4L)) != l_1165[1]) ^ l_1118[0][0][0]) && l_1154);
                        if (l_1165[5])
                            continue;
                    }
                    else
                    { /* block id: 605 */
                        uint32_t l_1276 = 0x90A04167L;
                        /* Uninitialised until the loop below fills it. The constant 0xA037 doesn't
                           fit in int16_t and is stored as a negative number, which still counts as
                           true. */
                        int16_t l_1278[7];
                        int32_t *l_1290 = &g_336;
                        int64_t *l_1291 = &g_400.f0;
                        int64_t *l_1292 = (void*)0;
                        int64_t *l_1293 = &g_109;
                        int32_t l_1300 = 0xAF31D609L;
                        int i;
                        for (i = 0; i < 7; i++)
                            l_1278[i] = 0xA037L;
                        (*l_742) &= ((1L | (safe_mul_func_int64_t_s_s((safe_unary_minus_func_int32_t_s(l_1276)), ((l_1277 = &g_244) == (void*)0)))) < ((*l_1293) = ((*l_1291) = (((*l_1290) = ((l_1278[6] && ((**l_998) = ((*g_120) , ((safe_rshift_func_int16_t_s_u(6L, 13)) , (!(safe_lshift_func_uint16_t_u_u((safe_add_func_int32_t_s_s((safe_mul_func_int8_t_s_s(l_1270[8][3], (((!(*g_238)) || l_1270[4][2]) , l_1289[0][0][0]))), 0xDB2E4483L)), 14))))))) ^ l_1276)) , (-5L)))));
                        /* The left side of the != can be just 0 or 1, and the comma makes the
                           right side 0x9B5C2A3B, so l_1300 is XORed with 1 and 0xAF31D609 becomes
                           0xAF31D608. On the way g_69[1][0] is masked with 0xE499BCF1, and g_149
                           becomes 0 because g_543 is null. */
                        l_1300 ^= ((((l_1289[0][0][0] ^ (0x674904DBL == ((*l_742) &= 0xE499BCF1L))) && (l_1276 > g_125.f0)) | (((void*)0 == g_1296) || 5L)) != (((safe_mod_func_int64_t_s_s((g_149 = ((void*)0 != g_543)), 18446744073709551609UL)) != g_995) , 0x9B5C2A3BL));
                        if (l_1289[0][0][0])
                            continue;
                    }
                    /* A 0 or 1 compared by > with 0xE584E139DB3823BB gives 0, and ANDing it with
                       l_1154 leaves the divisor at 0. The helper then returns its left operand, 1,
                       so l_1160 keeps its lowest bit: from -2 that is 0. */
                    l_1160 &= (safe_mod_func_uint8_t_u_u(((void*)0 != g_1303), (((((***g_1303) < (l_1165[5] && g_225)) <= ((((safe_mod_func_int64_t_s_s((safe_mul_func_int16_t_s_s((&g_1097 == l_1310[0]), ((safe_rshift_func_int8_t_s_u((*g_490), 5)) , 0x27B7L))), l_1154)) , (-1L)) >= l_1313) < (-1L))) > 0xE584E139DB3823BBLL) & l_1154)));
                }
                else
                { /* block id: 618 */
                    if (l_1314)
                        break;
                }
            }
        }
        (**g_168) = &l_1119;
    }
    /* Reached when neither branch above has returned. The value is independent of the work done in
       func_1, since g_1315 isn't written. */
    return g_1315;
}


/* ------------------------------------------ */
/* 
 * reads : g_988 g_995
 * writes: g_991 g_995
 */
static int8_t * func_2(uint16_t  p_3, uint8_t  p_4, int8_t * p_5)
{ /* block id: 448 */
    /* Keeps the volatile on the target type, so the store through *l_990 is a real write to g_991. */
    volatile int32_t *l_990 = &g_991;
    int32_t l_992 = 0x9399F63CL;
    int32_t l_993 = 1L;
    int32_t *l_994[1];
    int i;
    for (i = 0; i < 1; i++)
        l_994[i] = &g_186;
    (*l_990) = g_988;
    /* Unsigned wraparound is well defined in C, so 0 goes to 4294967295 without a check. A further
       call would continue down from there. */
    --g_995;
    return p_5;
}


/* ------------------------------------------ */
/* 
 * reads : g_134.f0 g_491 g_244 g_245 g_156 g_168 g_169 g_338 g_781 g_219 g_986 g_987
 * writes: g_400.f0 g_549.f0 g_77 g_338 g_781
 */
static union U1  func_6(uint32_t  p_7, int8_t * p_8)
{ /* block id: 434 */
    /* Null, and used to supply the 0 that the condition below shifts. It is assigned to itself
       later, so it stays null. */
    union U0 *l_955 = (void*)0;
    union U3 **l_960 = &g_681[5];
    int32_t l_961 = 0xA143155CL;
    /* l_962 and l_963 point into g_400 and g_549. Storing through them replaces all eight bytes of
       the unions, so the byte members f1 and f2 change too. */
    int64_t *l_962 = &g_400.f0;
    int64_t *l_963 = &g_549.f0;
    int32_t *l_965 = &l_961;
    int32_t l_985[4] = {0L,0L,0L,0L};
    int i;
    /* l_955 is null, so the value shifted is 0, the shift gives 0 for whatever count, and the ||
       goes on to read **g_244, which is g_156. Working out the count still stores p_7 in g_400.f0,
       and 0 in g_549.f0 because l_960 is compared with itself. With g_156 = 4294967295 the first
       branch is taken; with 0 the second would be. */
    if (((safe_rshift_func_int8_t_s_u(((void*)0 != l_955), ((((void*)0 != &g_872) > (safe_lshift_func_int8_t_s_s((safe_mul_func_int16_t_s_s((0x8F31L || 1UL), (((*l_963) = (l_960 != (((*l_962) = ((l_961 > 0x8AB9A7AB0D4EECE0LL) , p_7)) , l_960))) && g_134.f0))), (*p_8)))) , l_961))) || (**g_244)))
    { /* block id: 437 */
        int32_t *l_964 = &g_69[0][0];
        (**g_168) = l_964;
        (*g_169) = l_965;
    }
    else
    { /* block id: 440 */
        uint64_t l_972 = 18446744073709551611UL;
        int16_t *l_978 = &g_338;
        union U3 ****l_983 = (void*)0;
        uint8_t *l_984 = &g_781;
        /* g_338 is XORed with the low half of l_961 just when p_7 is 0, since p_7 || stops at a
           nonzero value. g_781 is masked on each evaluation: l_972 reads as -5 in int8_t, 0 - (-5)
           is 5, so 0xE4 & 5 leaves 4. The outer comparison with p_7 yields 0 or 1, so at most the
           lowest bit of l_985[2] changes. */
        l_985[2] ^= (safe_add_func_uint64_t_u_u(((safe_mod_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u((l_972 == (safe_div_func_uint16_t_u_u((p_7 || (safe_rshift_func_uint8_t_u_s(p_7, (safe_unary_minus_func_uint8_t_u((((*l_978) ^= (*l_965)) == (*l_965))))))), l_972))), ((*l_984) &= (safe_sub_func_int8_t_s_s(((p_7 < (safe_add_func_uint16_t_u_u((l_983 == (void*)0), 0x6A44L))) , 0L), l_972))))), (*l_965))) > p_7), g_219));
        l_955 = l_955;
        return g_986;
    }
    return g_987;
}


/* ------------------------------------------ */
/* 
 * reads : g_400.f0 g_36 g_772 g_120 g_781 g_808 g_816 g_186 g_464 g_171.f3 g_368.f0 g_845 g_112 g_245 g_156 g_549 g_707 g_816.f0 g_84 g_85 g_83 g_169 g_633 g_153 g_400.f2 g_236 g_901 g_908 g_168 g_77 g_945 g_950 g_69
 * writes: g_186 g_400.f0 g_112 g_36 g_119 g_124 g_120 g_464 g_549.f0 g_116 g_153 g_872 g_77 g_69 g_950
 */
static uint8_t  func_10(const int8_t * p_11, uint8_t  p_12, int8_t * p_13)
{ /* block id: 339 */
    uint8_t l_744 = 251UL;
    /* Another name for g_186. l_753 in the loop below holds the same address, so a store through
       either is seen through both. */
    int32_t *l_747 = &g_186;
    int32_t l_757 = 0x8D1A84AFL;
    int32_t l_798 = 0x5E919035L;
    int32_t l_799[10][2] = {{0x792BDC86L,1L},{0x32239A7DL,1L},{1L,1L},{0x32239A7DL,1L},{0x792BDC86L,0x792BDC86L},{0x792BDC86L,1L},{0x32239A7DL,1L},{1L,1L},{0x32239A7DL,1L},{0x792BDC86L,0x792BDC86L}};
    union U2 *l_807 = &g_121;
    uint8_t l_915[6] = {6UL,6UL,6UL,6UL,6UL,6UL};
    int64_t l_939 = (-9L);
    /* l_946 and l_947 hold the same address, &g_69[0][0], and the last statement of func_10
       returns that element cut to uint8_t. */
    int32_t *l_946 = &g_69[0][0];
    int32_t *l_947 = &g_69[0][0];
    int32_t *l_948 = &g_69[0][2];
    int32_t *l_949[8] = {&l_799[4][0],&l_799[4][0],&l_799[4][0],&l_799[4][0],&l_799[4][0],&l_799[4][0],&l_799[4][0],&l_799[4][0]};
    int i, j;
    --l_744;
    /* An assignment used as a condition: its value is the stored -10, which is nonzero, so the
       first branch is taken. The store to g_186 is the one effect on global state that a call
       leaves on this path. */
    if (((*l_747) = (-10L)))
    { /* block id: 342 */
        int16_t l_748[8][4][8] = {{{(-6L),(-1L),0x0356L,0xEBE7L,(-8L),1L,0x7AC3L,8L},{0x5433L,0x6A1EL,8L,0x7DFDL,0x7DFDL,8L,0x6A1EL,0x5433L},{0x16D2L,1L,(-1L),0x494EL,0x9684L,0L,(-8L),(-3L)},{(-5L),9L,0x7DFDL,8L,0x494EL,0L,0x24D0L,1L}},{{8L,1L,0x968BL,4L,0x6BC3L,8L,0x494EL,(-8L)},{1L,0x6A1EL,0xEBE7L,0xA468L,5L,1L,(-1L),8L},{1L,(-1L),0x76E7L,1L,(-8L),(-9L),0xFFFBL,8L},{(-8L),(-9L),0xFFFBL,6L,1L,(-6L),0x5433L,1L}},{{(-1L),(-8L),8L,(-1L),8L,(-8L),(-1L),1L},{(-1L),6L,(-1L),8L,0L,0xD596L,1L,(-1L)},{(-9L),0L,0x7AC3L,0x6BC3L,0L,0x5433L,(-5L),(-1L)},{(-1L),9L,0xA468L,(-1L),8L,0L,0L,0xEBE7L}},{{(-1L),0x76E7L,1L,1L,1L,0x7DFDL,0x76E7L,1L},{(-8L),0x968BL,1L,0x6A1EL,(-9L),1L,0xC53AL,1L},{0xA468L,(-1L),1L,0xEBE7L,1L,(-1L),1L,1L},{1L,0x16D2L,0x7AC3L,0x7AC3L,0x16D2L,1L,1L,0xFFFBL}},{{0x0356L,0L,0x2976L,4L,1L,0L,9L,0xD596L},{1L,(-1L),9L,4L,0xC53AL,0x1774L,0x5433L,0xFFFBL},{(-8L),0xC53AL,(-9L),0x7AC3L,1L,(-6L),0x1774L,1L},{0x2976L,6L,8L,0xEBE7L,0x24D0L,(-1L),(-1L),1L}},{{8L,0x9684L,1L,0x6A1EL,0L,0x76E7L,1L,1L},{8L,0L,(-1L),1L,0x76E7L,0xEBE7L,(-5L),0xEBE7L},{1L,(-1L),0x6BC3L,(-1L),1L,0x968BL,(-9L),(-1L)},{(-1L),(-6L),1L,0x6BC3L,1L,0x7DFDL,(-6L),(-1L)}},{{(-1L),4L,1L,8L,0L,(-1L),(-9L),1L},{1L,0x62A7L,0x6BC3L,(-1L),1L,8L,(-5L),1L},{0x0356L,0x16D2L,(-1L),6L,4L,0x0356L,1L,8L},{0x7DFDL,0x76E7L,1L,4L,6L,0x968BL,(-1L),(-8L)}},{{1L,(-1L),8L,1L,(-9L),0x1774L,0x1774L,(-9L)},{(-1L),(-9L),(-9L),(-1L),0x8A2AL,0xD596L,0x5433L,1L},{(-1L),0x9684L,9L,(-1L),0x24D0L,6L,0x494EL,0L},{1L,0xC53AL,5L,0xD596L,(-1L),9L,(-6L),5L}}};
        int i, j, k;
        /* The element is -1, and the conversion to uint8_t makes the result 255. */
        return l_748[7][2][0];
    }
    else
    { /* block id: 344 */
        int8_t l_769 = 0xD4L;
        const uint64_t *l_786 = &g_701;
        const uint64_t **l_785 = &l_786;
        int32_t l_800 = (-1L);
        /* l_801 and l_837 have no initialisers, and the two loops below set their elements to 1
           and 0x3BBC. Both have to run before the main loop reads l_801[2] or l_837[1]. */
        int32_t l_801[7];
        int16_t l_837[8];
        uint64_t l_862 = 18446744073709551606UL;
        union U3 l_871 = {0};
        int16_t l_925 = 0x19D5L;
        uint64_t *l_937 = &g_701;
        uint64_t **l_936 = &l_937;
        uint64_t ***l_935[10][8][3] = {{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936}},{{&l_936,&l_936,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936},{&l_936,(void*)0,&l_936},{&l_936,&l_936,&l_936}}};
        /* The address of an array element can't be null, so the comparison with null at lbl_944
           gives 0. */
        union U3 **** const l_943 = &g_429[8];
        int i, j, k;
        for (i = 0; i < 7; i++)
            l_801[i] = 1L;
        for (i = 0; i < 8; i++)
            l_837[i] = 0x3BBCL;
        /* Takes the values 0 and 7; the next step gives 14, which ends the loop. The counter is a
           union member, so a store to another member of g_400 in the body would disturb the count. */
        for (g_400.f0 = 0; (g_400.f0 < 12); g_400.f0 = safe_add_func_uint16_t_u_u(g_400.f0, 7))
        { /* block id: 347 */
            /* The pointer is const but the integer behind it isn't, so *l_753 can be assigned
               while l_753 stays fixed on g_186. */
            int32_t * const l_753 = &g_186;
            int8_t l_780[9][5] = {{6L,0x85L,(-1L),(-1L),0x85L},{0x28L,8L,0x50L,(-2L),0x85L},{(-3L),(-6L),(-4L),0x4CL,3L},{8L,0x4CL,0x31L,0xC7L,0xC7L},{(-3L),0x50L,(-3L),0x31L,0x22L},{0x28L,0x50L,0L,8L,(-6L)},{6L,0x4CL,0xC7L,(-4L),0x28L},{(-1L),(-6L),0L,(-6L),(-1L)},{0x85L,8L,(-3L),(-6L),(-4L)}};
            int32_t l_802 = (-2L);
            uint16_t l_804 = 65533UL;
            int32_t l_861 = 0x9E85F4B6L;
            union U1 *l_867 = (void*)0;
            union U3 l_869 = {0};
            uint32_t l_891 = 0x795D7AC0L;
            int32_t l_924[1][5][3] = {{{0xF99B525FL,0L,0L},{0L,6L,6L},{0xF99B525FL,0L,0L},{0L,6L,6L},{0xF99B525FL,0L,0L}}};
            uint16_t l_930 = 0xAD5BL;
            int i, j, k;
            if (p_12)
            { /* block id: 348 */
                const int32_t l_756 = 0x1E6B59DCL;
                int32_t l_784 = 1L;
                int32_t l_788 = (-1L);
                /* -10 is stored in the unsigned g_112 as 18446744073709551606, which is greater
                   than 3. Unless a break comes first, ten passes bring it to the wrap at 0, where
                   the test fails. */
                for (g_112 = (-10); (g_112 > 3); g_112++)
                { /* block id: 351 */
                    int32_t *l_755 = &g_119;
                    union U1 *l_773 = (void*)0;
                    union U3 l_777 = {0};
                    int32_t l_803 = 1L;
                    l_755 = l_753;
                    if (l_756)
                    { /* block id: 353 */
                        uint32_t l_782 = 0x1B4A6FFDL;
                        int32_t *l_783 = &g_119;
                        const uint64_t ***l_787 = &l_785;
                        /* l_757 starts nonzero and isn't changed in func_10, so this break leaves
                           the g_112 loop on the first pass, with g_112 still at
                           18446744073709551606. */
                        if (l_757)
                            break;
                        /* The product is cut to int8_t once and then stored from right to left in
                           g_186, g_119 and l_784, so all three end up equal. The |= sets the bits
                           of 0xD4 in *p_13, which makes it nonzero, so the && after it goes on to
                           the comparison with p_12. */
                        l_784 = ((*l_783) = ((*l_753) = (safe_mul_func_int8_t_s_s((safe_lshift_func_int8_t_s_u((safe_sub_func_int16_t_s_s((safe_unary_minus_func_uint8_t_u(((((safe_mul_func_int16_t_s_s((((*p_13) |= l_769) && (p_12 == (safe_mul_func_uint8_t_u_u(((g_772 , l_773) == (void*)0), (((~(p_12 < (((((((safe_mod_func_uint8_t_u_u((l_777 , (safe_mod_func_uint16_t_u_u(65526UL, p_12))), p_12)) != l_780[1][4]) , g_120) != (void*)0) && g_781) == 0x6764F14634736891LL) , p_12))) > 0x4729L) || p_12))))), 0xDCD4L)) & 0x5CDBL) , 1UL) > 0xC0F5A3D4712CEB8FLL))), l_782)), 1)), l_756))));
                        (*l_787) = l_785;
                        (*l_753) = p_12;
                    }
                    else
                    { /* block id: 361 */
                        int32_t *l_789 = &l_784;
                        int32_t *l_790 = &l_784;
                        int32_t *l_791 = (void*)0;
                        int32_t *l_792 = &g_119;
                        int32_t *l_793 = &g_69[0][2];
                        int32_t *l_794 = &g_186;
                        int32_t *l_795 = &g_119;
                        int32_t *l_796 = &g_119;
                        int32_t *l_797[5][7][6] = {{{&l_784,&l_788,&g_186,&g_186,(void*)0,&l_788},{&l_788,&g_69[0][3],&g_186,&g_186,&g_186,&g_186},{&l_784,&l_784,&g_119,&g_186,&g_186,&g_119},{&g_119,&l_784,&l_784,&g_69[0][3],&l_788,&g_119},{&g_69[0][1],&g_119,&l_784,&l_788,&l_784,&g_119},{(void*)0,&l_788,&g_119,&g_186,&g_186,&g_186},{&g_186,&g_186,&g_186,&l_784,&g_69[1][0],&l_788}},{{&g_186,&g_186,&g_186,&g_186,&g_186,&g_186},{&g_186,&l_788,&g_119,&l_784,&l_784,&g_69[0][3]},{&g_186,&g_119,&g_69[1][0],&g_69[0][1],&l_788,&g_186},{&g_186,&l_784,&g_69[0][1],&l_784,&g_186,&l_784},{&g_186,&l_784,&l_788,&g_186,&g_186,&g_186},{&l_784,&g_186,&g_186,&g_69[0][1],&g_186,&g_186},{(void*)0,&g_69[1][0],&g_69[1][0],(void*)0,&g_119,&g_69[0][1]}},{{&g_186,&g_69[0][3],&l_788,&g_186,&l_784,&g_186},{&l_788,&l_784,&g_186,&g_186,&l_784,&g_186},{&l_788,&g_69[0][3],&l_788,&g_186,&g_119,&l_784},{&g_69[0][1],&g_69[1][0],&g_119,&g_186,&g_186,&g_119},{&g_186,&g_186,&g_186,&g_186,&g_186,&g_186},{&g_69[0][1],&g_69[0][1],&g_69[0][3],&g_186,&g_119,&l_788},{&l_788,&l_784,&g_69[0][1],&g_186,&g_69[1][0],&g_69[0][3]}},{{&l_788,&l_788,&g_69[0][1],&g_186,&g_69[0][1],&l_788},{&g_186,&g_186,&g_69[0][3],(void*)0,&l_788,&g_186},{(void*)0,&l_788,&g_186,&g_69[0][1],&g_186,&g_119},{&l_784,&l_788,&g_119,&g_119,&l_788,&l_784},{&l_788,&g_186,&l_788,&l_784,&g_69[0][1],&g_186},{&g_119,&l_788,&g_186,&l_788,&g_69[1][0],&g_186},{&g_119,&l_784,&l_788,&l_784,&g_119,&g_69[0][1]}},{{&l_788,&g_69[0][1],&g_69[1][0],&g_119,&g_186,&g_186},{&l_784,&g_186,&g_186,&g_69[0][1],&g_186,&g_186},{(void*)0,&g_69[1][0],&g_69[1][0],(void*)0,&g_119,&g_69[0][1]},{&g_186,&g_69[0][3],&l_788,&g_186,&l_784,&g_186},{&l_788,&l_784,&g_186,&g_186,&l_784,&g_186},{&l_788,&g_69[0][3],&l_788,&g_186,&g_119,&l_784},{&g_69[0][1],&g_69[1][0],&g_119,&g_186,&g_186,&g_119}}};
                        int i, j, k;
                        ++l_804;
                        /* Leaves both enclosing loops at once. A break would end just the g_112
                           loop and let the outer one go on. */
                        if (g_400.f0)
                            goto lbl_944;
                    }
                }
                (*g_808) = l_807;
            }
            else
            { /* block id: 366 */
                /* This branch runs with p_12 equal to 0, so later tests of p_12 in it are false.
                   The store (**l_873) = p_12 doesn't change that, because l_873 leads to p_12
                   itself by then. */
                union U2 **l_809 = &g_120;
                int32_t l_811 = 0x3A453E0AL;
                /* First points at g_464[0][0] and is retargeted to p_12 further down through
                   l_873. Stores through l_823 mean different things before and after that. */
                uint8_t *l_823 = &g_464[0][0];
                int64_t *l_834 = (void*)0;
                int64_t *l_835 = &g_549.f0;
                int16_t *l_836 = &g_116;
                uint8_t l_838 = 0xBAL;
                union U3 l_856 = {0};
                int8_t **l_857 = (void*)0;
                int32_t l_859 = 0x61CBF452L;
                int32_t l_860 = 0x400148E6L;
                union U3 *l_870 = (void*)0;
                uint8_t **l_873 = &l_823;
                uint64_t l_894 = 18446744073709551615UL;
                uint64_t *l_900 = &g_112;
                int32_t l_926 = 0x9CB5DAA8L;
                int32_t l_927 = 0x0E8B73D7L;
                int32_t l_928 = 0x5E488A4CL;
                int32_t l_929 = 1L;
                int32_t l_938[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_938[i] = (-1L);
                (*l_809) = l_807;
                /* l_811 has just been set to a nonzero constant, so the OR is nonzero, the ! gives
                   0 and the else branch follows. The | doesn't stop early, so the stores still
                   happen: g_464[0][0] is masked with g_186, g_549.f0 takes g_368.f0, which is
                   0xB2EF746F & 0x3FFF = 13423, and g_116 takes the quotient. */
                if ((!(l_811 | (safe_rshift_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((g_816 , ((safe_rshift_func_uint8_t_u_s((safe_lshift_func_int16_t_s_u(((safe_sub_func_uint8_t_u_u(((*l_823) &= (*l_747)), (safe_add_func_int64_t_s_s(g_171.f3, ((safe_unary_minus_func_int32_t_s((safe_unary_minus_func_int32_t_s((((*p_13) < (safe_mul_func_int16_t_s_s(((*l_836) = (safe_div_func_uint64_t_u_u((safe_add_func_uint8_t_u_u((((*l_835) = g_368.f0) | (*l_753)), p_12)), (*l_753)))), 0x1CD1L))) > g_781))))) > l_837[1]))))) >= (*l_753)), 6)), 3)) < p_12)), l_838)), (*p_13))))))
                { /* block id: 371 */
                    int8_t ***l_839 = (void*)0;
                    int8_t **l_841 = (void*)0;
                    int8_t ***l_840 = &l_841;
                    int32_t l_844[1];
                    int i;
                    for (i = 0; i < 1; i++)
                        l_844[i] = 0L;
                    /* Sets l_841 to &g_490 and compares it with the null l_857, which gives 1, so
                       l_811 has its lowest bit flipped: 0x3A453E0A becomes 0x3A453E0B. The parts
                       that the commas drop still lower g_112 by one and XOR a 0 or 1 into
                       l_801[2]. */
                    l_811 ^= (((*l_840) = &g_490) != (((safe_lshift_func_int16_t_s_s(p_12, (l_844[0] < (g_845 , (g_112--))))) , (0xC06B4D52L && (l_801[2] ^= (safe_sub_func_uint64_t_u_u((safe_sub_func_int8_t_s_s(((safe_mul_func_int8_t_s_s(((safe_div_func_uint32_t_u_u((*g_245), (p_12 && ((l_856 = l_856) , (((g_549 , (void*)0) != &g_417[3][3]) > l_844[0]))))) < 0UL), 0x70L)) != 0xEDB0L), (*l_753))), (*l_747)))))) , l_857));
                    if (p_12)
                        break;
                    if (p_12)
                        break;
                    if ((*l_747))
                    { /* block id: 379 */
                        return p_12;
                    }
                    else
                    { /* block id: 381 */
                        int32_t *l_858[1];
                        int i;
                        for (i = 0; i < 1; i++)
                            l_858[i] = &l_801[4];
                        /* Changes a local just before the block ends. l_862 lives in the enclosing
                           block, so the decrement is kept for a further pass of the loop. */
                        l_862--;
                    }
                }
                else
                { /* block id: 384 */
                    /* Steps by 8 and ends when g_153 equals 56, after seven passes from 0 to 48.
                       The step has to divide 56, as the test is for inequality. */
                    for (g_153 = 0; (g_153 != 56); g_153 = safe_add_func_uint32_t_u_u(g_153, 8))
                    { /* block id: 387 */
                        union U1 **l_868 = &l_867;
                        (*l_868) = l_867;
                        if (p_12)
                            continue;
                    }
                    /* Leaves the g_400.f0 loop when g_186 is nonzero, and control then reaches
                       lbl_944. With 0 the function returns on the next statement instead. */
                    if ((*g_707))
                        break;
                    /* f0 is 0x3FF6, and the uint8_t return type keeps 0xF6, or 246. */
                    return g_816.f0;
                }
                /* The first three operands are dropped by commas; the first of them copies l_869
                   into l_871. g_816.f0 is 0x3FF6, so the OR is nonzero and the branch is taken.
                   While the right side is worked out, l_823 is retargeted to p_12 through l_873
                   and g_186 is set to 65530. */
                if (((((l_871 = l_869) , l_869) , l_869) , (g_816.f0 | ((&p_12 == ((*l_873) = (g_872 = &p_12))) >= ((0x71L >= ((((!(safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(((*l_753) = ((**g_84) , 65530UL)), 8)), l_800))) & 18446744073709551615UL) >= l_811) , 250UL)) , g_464[0][0])))))
                { /* block id: 398 */
                    (*l_753) ^= ((safe_mul_func_uint8_t_u_u(((**l_873) = p_12), ((void*)0 != l_809))) && ((((void*)0 != &l_861) ^ (*g_245)) > ((safe_add_func_int8_t_s_s((safe_mod_func_int32_t_s_s(((1L & ((l_811 | (safe_mod_func_int64_t_s_s((((safe_rshift_func_int8_t_s_u((*p_13), 1)) , 2UL) & 0x83L), p_12))) , p_12)) >= p_12), l_891)), 0x73L)) < (*p_13))));
                    (*g_169) = &l_799[5][0];
                }
                else
                { /* block id: 402 */
                    return (*l_753);
                }
                /* With p_12 at 0 the first && stops before the stores to l_801[5] and g_549.f0,
                   and 0 <= 0 gives 1. g_112 therefore keeps just its lowest bit, and that bit
                   ANDed with g_186 picks the branch. */
                if ((((*l_900) &= ((p_12 && ((l_801[5] &= 0x23L) , (2UL | ((*l_835) = (((void*)0 == &l_801[5]) | (((safe_mod_func_uint16_t_u_u((l_894 == (((safe_lshift_func_int16_t_s_s((g_633 < (+g_153)), (safe_mod_func_uint32_t_u_u((p_12 > g_400.f2), 0x3984BEFFL)))) , (*g_236)) || (*g_236))), l_837[7])) , p_12) , p_12)))))) <= p_12)) & (*l_747)))
                { /* block id: 408 */
                    int32_t * const l_907 = &l_801[2];
                    int32_t l_914 = 0x5B804D87L;
                    /* The comma drops p_12 and leaves 65531, which isn't 0xE015 (57365), so the
                       else branch is the one that runs. */
                    if (((p_12 , 65531UL) == 0xE015L))
                    { /* block id: 409 */
                        const volatile uint16_t * volatile * volatile * volatile * volatile * volatile l_902 = &g_903;/* VOLATILE GLOBAL l_902 */
                        l_902 = g_901;
                    }
                    else
                    { /* block id: 411 */
                        int32_t *l_909 = &g_119;
                        int32_t *l_910 = (void*)0;
                        int32_t *l_911 = &l_860;
                        int32_t *l_912[5];
                        int32_t l_913 = (-10L);
                        int i;
                        for (i = 0; i < 5; i++)
                            l_912[i] = &l_798;
                        (*g_908) = l_907;
                        --l_915[5];
                        /* Goes past the rest of the loop when g_112 is nonzero; otherwise the
                           function returns l_838, which is 0xBA, or 186. */
                        if (g_112)
                            goto lbl_944;
                        return l_838;
                    }
                }
                else
                { /* block id: 416 */
                    int32_t *l_918 = &l_811;
                    int32_t *l_919 = &g_119;
                    int32_t *l_920 = &l_799[6][1];
                    int32_t *l_921 = &g_119;
                    int32_t *l_922 = &l_802;
                    int32_t *l_923[4][8][8] = {{{(void*)0,&g_69[0][0],&l_798,&g_69[0][0],&l_801[5],&g_69[0][2],&g_69[0][0],&l_799[8][0]},{&l_859,(void*)0,(void*)0,&l_860,&l_800,&g_69[0][0],(void*)0,(void*)0},{&l_859,&g_69[1][3],&l_802,&g_69[0][0],&l_802,&g_69[1][3],&l_859,(void*)0},{&l_859,&l_799[8][0],&l_859,&l_801[5],&l_799[6][1],&l_801[4],(void*)0,&g_69[0][0]},{&l_800,(void*)0,&l_801[1],&l_859,&l_799[6][1],&l_799[6][1],&l_801[5],&g_69[0][0]},{&l_859,(void*)0,&l_798,&g_69[0][0],&l_802,(void*)0,&l_861,&g_69[0][0]},{&l_859,&l_800,&l_798,&l_800,&l_798,&g_69[0][0],&g_119,&l_801[5]},{&l_798,(void*)0,&g_186,&l_799[6][1],&l_859,&l_801[5],&l_801[5],&g_186}},{{&l_860,&g_69[0][0],&l_859,&l_799[6][1],&l_811,&l_860,(void*)0,&l_801[5]},{(void*)0,(void*)0,&l_801[5],(void*)0,&l_811,&l_798,(void*)0,&l_798},{&l_801[5],&l_800,&l_801[5],&l_800,&l_801[5],&l_859,&g_69[0][0],&g_69[0][2]},{(void*)0,&g_69[0][0],(void*)0,&l_799[6][1],&g_186,&g_69[1][3],&l_860,&l_800},{&l_800,&l_799[6][1],(void*)0,&l_799[3][1],&l_801[0],(void*)0,&g_69[0][0],&l_859},{&g_186,&l_860,&l_801[5],&g_69[0][2],(void*)0,(void*)0,(void*)0,(void*)0},{&l_811,&l_811,&l_801[5],&l_801[4],&l_859,&g_186,(void*)0,&g_69[0][0]},{&l_801[1],&l_860,&l_859,&l_798,&l_800,&l_799[3][1],&l_801[5],(void*)0}},{{(void*)0,&l_860,&g_186,&l_799[8][0],&l_801[1],&g_186,&g_119,&l_811},{&l_811,&l_811,&l_802,(void*)0,&g_69[0][0],(void*)0,&g_69[0][0],(void*)0},{&g_119,&l_860,&g_119,(void*)0,(void*)0,(void*)0,&l_859,(void*)0},{&l_801[5],&l_799[6][1],&l_811,&g_69[0][0],&g_69[0][0],&g_69[1][3],(void*)0,&l_799[8][0]},{&l_801[5],&g_69[0][0],&l_798,&g_69[0][0],(void*)0,&l_859,&l_801[0],&l_800},{&g_119,&l_800,&l_799[6][1],&g_69[0][0],&g_69[0][0],&l_798,&l_861,&l_799[6][1]},{&l_811,(void*)0,&l_860,(void*)0,&l_801[1],&l_860,&g_69[0][0],(void*)0},{(void*)0,&g_69[0][0],&l_811,(void*)0,&l_800,&l_801[5],&l_801[5],(void*)0}},{{&l_801[1],(void*)0,&l_798,(void*)0,&l_859,&g_69[0][0],(void*)0,&l_799[6][1]},{&l_811,&l_800,&l_801[1],&g_69[0][0],(void*)0,&g_69[0][0],&l_801[1],&l_800},{&g_186,(void*)0,&l_861,&g_69[0][0],&l_801[0],(void*)0,&l_811,&l_799[8][0]},{&l_800,&l_859,(void*)0,&g_69[0][0],&g_186,&l_811,&l_811,(void*)0},{(void*)0,&g_69[0][0],&l_861,(void*)0,&l_801[5],&l_859,&l_801[1],(void*)0},{&l_801[5],&l_859,&l_801[1],(void*)0,&l_811,&g_69[0][2],(void*)0,&l_811},{(void*)0,&l_799[6][1],&l_798,&g_69[0][0],&l_798,(void*)0,&l_859,&g_186},{&l_811,(void*)0,&l_801[5],(void*)0,&l_801[0],(void*)0,&l_859,&l_800}}};
                    uint64_t **l_934 = &l_900;
                    uint64_t ***l_933 = &l_934;
                    uint8_t l_940[5][8][6] = {{{0xBAL,0UL,0xC1L,0xC1L,0UL,0xBAL},{0xCFL,253UL,8UL,1UL,0x76L,0x0EL},{0x66L,0xF0L,250UL,0x35L,4UL,255UL},{0x66L,248UL,0x35L,1UL,0x42L,0x7AL},{0xCFL,0x76L,0x57L,0xC1L,248UL,8UL},{0xBAL,0xC5L,1UL,0x57L,0x00L,0x35L},{0xC1L,0xC5L,0UL,0x7AL,248UL,0UL},{250UL,0x76L,0UL,0x40L,0x42L,0x66L}},{{3UL,248UL,255UL,0xBAL,4UL,0UL},{0xB3L,0xF0L,255UL,0x66L,0x76L,0x66L},{0UL,253UL,0UL,8UL,0UL,0UL},{8UL,0UL,0UL,0x7EL,0x88L,0x35L},{0x40L,0xD9L,1UL,0x7EL,0x54L,8UL},{8UL,0x11L,0x57L,8UL,0xF0L,0x7AL},{0UL,255UL,0x35L,0x66L,255UL,255UL},{0xB3L,4UL,250UL,0xBAL,255UL,0x0EL}},{{3UL,255UL,8UL,0x40L,0xF0L,0xBAL},{250UL,0x11L,0xC1L,0x7AL,0x54L,0xB3L},{0xC1L,0xD9L,3UL,0x57L,0x88L,0xB3L},{0xBAL,0UL,0xC1L,0xC1L,0UL,0xBAL},{0xCFL,253UL,8UL,1UL,0x76L,0x0EL},{0x66L,0xF0L,250UL,0x35L,4UL,255UL},{0x66L,248UL,0x35L,1UL,0x42L,0x7AL},{0xCFL,0x76L,0x57L,0xC1L,248UL,8UL}},{{0xBAL,0xC5L,1UL,0x57L,0x00L,0x35L},{0xC1L,0xC5L,0UL,0x7AL,248UL,0UL},{250UL,0x76L,0UL,0x40L,0x42L,0x66L},{3UL,248UL,255UL,0xBAL,4UL,0UL},{0xB3L,0xF0L,255UL,0x66L,0x76L,0x66L},{0UL,253UL,0UL,255UL,0x7EL,0xB2L},{255UL,0x7EL,0xB2L,0x19L,0x7AL,0UL},{255UL,0xBAL,0x64L,0x19L,0UL,255UL}},{{255UL,250UL,0x43L,255UL,0x40L,248UL},{0xC3L,0x57L,0UL,0xD5L,0xC1L,0x9FL},{1UL,255UL,0xE0L,0x2BL,0xC1L,0xB3L},{0x50L,0x57L,255UL,255UL,0x40L,0x2BL},{0xE0L,250UL,1UL,248UL,0UL,1UL},{1UL,0xBAL,0x50L,0x43L,0x7AL,1UL},{0x2BL,0x7EL,1UL,1UL,0x7EL,0x2BL},{1UL,0UL,255UL,0x64L,0xB3L,0xB3L}}};
                    int i, j, k;
                    /* l_930 belongs to the loop body and is set to 0xAD5B again on each pass, so
                       the decrement doesn't build up. */
                    --l_930;
                    l_935[3][5][1] = l_933;
                    (***g_168) &= 1L;
                    l_940[0][2][4]--;
                }
            }
        }
/* Reached by the two gotos, by a break and by the normal end of the loop. l_943 isn't null, so the
   next store puts 0 in g_186; the last one puts p_12 in g_186 and then in g_69[1][3]. */
lbl_944:
        (*l_747) = ((void*)0 == l_943);
        (*l_747) = (*l_747);
        (*g_945) = ((*l_747) = p_12);
    }
    /* Counts on both the lbl_944 path and the break paths, but not when one of the returns above
       has already left func_10. */
    g_950++;
    (**g_168) = &l_799[7][0];
    return (*l_947);
}


/* ------------------------------------------ */
/* 
 * reads : g_125.f3 g_701 g_119 g_186
 * writes: g_701 g_112 g_186
 */
static int8_t * func_14(int32_t  p_15, int32_t  p_16)
{ /* block id: 1 */
    int8_t *l_35 = &g_36;
    /* Several of the pointers in the second loop hold its address, so l_60 can be changed through
       them as well as by name. */
    int32_t l_60 = 0L;
    int32_t l_489 = 0xC636CD66L;
    /* Set to null here and not assigned again, which fixes the return value of func_14. */
    int8_t *l_493 = (void*)0;
    uint32_t l_708 = 1UL;
    int32_t l_709 = 2L;
    int32_t l_719[6] = {0L,4L,0L,0L,4L,0L};
    uint64_t l_721 = 1UL;
    int i;
    /* The step is done in uint16_t: -8 becomes 65528, and adding 4 gives 65532. That is greater
       than -3, so the loop ends after one pass, where signed steps would have gone -8, -4, 0 and
       given two. */
    for (p_15 = (-8); (p_15 <= (-3)); p_15 = safe_add_func_uint16_t_u_u(p_15, 4))
    { /* block id: 4 */
        uint8_t l_30 = 0x55L;
        int8_t *l_52 = &g_36;
        int32_t *l_61[10][6] = {{(void*)0,&l_60,(void*)0,&l_60,&l_60,(void*)0},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{(void*)0,&l_60,&l_60,(void*)0,&l_60,(void*)0},{(void*)0,&l_60,(void*)0,&l_60,&l_60,(void*)0},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{&l_60,&l_60,&l_60,&l_60,&l_60,&l_60},{(void*)0,&l_60,&l_60,(void*)0,&l_60,(void*)0}};
        int8_t **l_492[10] = {&l_35,&g_490,&l_35,&g_490,&l_35,&g_490,&l_35,&g_490,&l_35,&g_490};
        uint32_t *l_500 = &g_501;
        int i, j;
    }
    /* 0 <= -6 is false, so the loop body is passed over, and with it the stores to g_701, g_112
       and g_186. */
    for (p_15 = 0; (p_15 <= (-6)); p_15 = safe_sub_func_int8_t_s_s(p_15, 7))
    { /* block id: 330 */
        int32_t *l_712 = &g_119;
        int32_t *l_713 = &l_60;
        int32_t *l_714 = &g_119;
        int32_t *l_715 = (void*)0;
        int32_t *l_716 = &g_186;
        int32_t *l_717 = &g_119;
        int32_t *l_718[4][8] = {{&g_69[0][0],(void*)0,&g_69[0][0],&l_709,&l_709,&g_69[0][0],(void*)0,&g_69[0][0]},{(void*)0,&l_709,&g_69[1][1],&l_709,(void*)0,(void*)0,&l_709,&g_69[1][1]},{(void*)0,(void*)0,&l_709,&g_69[1][1],&l_709,(void*)0,(void*)0,&l_709},{&g_69[0][0],&l_709,&l_709,&g_69[0][0],(void*)0,&g_69[0][0],&l_709,&l_709}};
        int32_t l_720 = 0x65D1B872L;
        uint64_t *l_730[3][2] = {{&g_701,&g_701},{&g_701,&g_701},{&g_701,&g_701}};
        int i, j;
        /* Unsigned, so from 1 the first pass would give 0 and a second would wrap to the largest
           uint64_t. It is declared outside the loop and carries its value between passes. */
        --l_721;
        (*l_716) ^= ((safe_sub_func_uint16_t_u_u(0x31BBL, (safe_sub_func_uint8_t_u_u((p_15 <= (safe_div_func_uint8_t_u_u(((g_112 = (g_701 &= (((g_125.f3 > 5UL) ^ p_15) , p_15))) ^ (p_16 == (4UL || p_16))), (*l_712)))), 0x17L)))) > 9UL);
    }
    /* Gives null to the caller, so code that receives this pointer has to test it before reading
       through it. */
    return l_493;
}


/* ------------------------------------------ */
/* 
 * reads : g_36 g_268 g_245 g_156 g_244 g_153 g_462.f0 g_338 g_490 g_491 g_543 g_69 g_238 g_549 g_550 g_555 g_268.f2 g_121.f0 g_112 g_604 g_169 g_633 g_109 g_171.f0 g_681 g_277.f0 g_412.f0 g_400.f0 g_336 g_464 g_225 g_219 g_707
 * writes: g_36 g_109 g_464 g_501 g_491 g_400.f0 g_112 g_604 g_77 g_419 g_156 g_153 g_186
 */
static uint64_t  func_21(uint32_t  p_22, int8_t * p_23, int8_t * p_24, uint32_t  p_25)
{ /* block id: 225 */
    int16_t l_505 = 0L;
    int32_t l_507 = 0xF6CEA1F4L;
    int32_t l_508 = 0xA7AE086FL;
    int32_t l_511[6] = {0x31C7CB92L,0x31C7CB92L,0x31C7CB92L,0x31C7CB92L,0x31C7CB92L,0x31C7CB92L};
    /* Null, and copied into itself through l_536 later, so the comparison l_535 != (void*)0 stays
       0. */
    const uint32_t ***l_535 = (void*)0;
    int64_t l_542 = (-2L);
    /* Alias of g_153, a hashed global. The comparison of l_591 itself with null gives 1 and
       doesn't read the byte. */
    uint8_t *l_591 = &g_153;
    int16_t l_646 = 5L;
    uint32_t l_657 = 0x68F8A7FEL;
    int32_t *l_660 = (void*)0;
    uint16_t **l_698[3];
    int i;
    /* The entries are set to null first, and one of them is later given &g_418 inside a
       comparison. Reading an entry before this loop would use an indeterminate pointer. */
    for (i = 0; i < 3; i++)
        l_698[i] = (void*)0;
    /* Counts through -21, -20 and -19 and leaves g_36 at -18 when no break or return comes first.
       The counter is a hashed global, so the point at which the loop is left shows in the CRC. */
    for (g_36 = (-21); (g_36 >= (-19)); ++g_36)
    { /* block id: 228 */
        int32_t l_506 = 8L;
        int32_t l_509 = (-2L);
        int32_t l_510 = (-1L);
        int32_t l_512 = 0x44C207FAL;
        int32_t l_513 = 0x54D78A8CL;
        int32_t l_514[5][10] = {{0x0D455A48L,0xE8873B0AL,0x0D455A48L,0xF392A701L,0x8C053E08L,0xF392A701L,0x0D455A48L,0xE8873B0AL,0x9B217CD6L,0L},{0x0D455A48L,0xF392A701L,0x8C053E08L,0xF392A701L,0x0D455A48L,0xE8873B0AL,0x0D455A48L,0xF392A701L,0x8C053E08L,0xF392A701L},{0x0D455A48L,0L,0x9B217CD6L,0xF392A701L,0x9B217CD6L,0L,0x0D455A48L,0L,0x9B217CD6L,0xF392A701L},{0x9B217CD6L,0xF392A701L,0x9B217CD6L,0L,0x0D455A48L,0L,0x9B217CD6L,0xF392A701L,0x9B217CD6L,0L},{0x0D455A48L,0xF392A701L,0x8C053E08L,0xF392A701L,0x0D455A48L,0xE8873B0AL,0x0D455A48L,0xF392A701L,0x8C053E08L,0xF392A701L}};
        int32_t l_571 = (-1L);
        uint64_t l_703 = 18446744073709551615UL;
        union U3 l_705 = {0};
        int i, j;
        /* p_25 isn't changed in the loop, so each pass goes the same way. Locals declared in this
           loop body start afresh on every pass. */
        if (p_25)
        { /* block id: 229 */
            int32_t *l_504[7] = {&g_186,&g_186,&g_186,&g_186,&g_186,&g_186,&g_186};
            uint16_t l_515 = 0UL;
            const int8_t l_544 = (-1L);
            uint64_t l_597 = 0x8D8BED2A8ADF9228LL;
            int i;
            /* l_515 is an unsigned 16-bit value that starts at 0, so the decrement wraps it to
               65535. */
            l_515--;
            l_504[4] = l_504[4];
            /* The comma reads the volatile union and drops it. With g_156 = 4294967295, adding 8
               wraps to 7; l_514[3][3] is 0, so the OR leaves 0x6F, or 111; and 7 * 111 = 777 is
               cut to 9, so the condition holds. */
            if ((safe_mul_func_uint8_t_u_u((safe_add_func_uint32_t_u_u((g_268[3][0][2] , (*g_245)), l_506)), (l_514[3][3] | l_508))))
            { /* block id: 232 */
                union U2 **l_530 = &g_120;
                int64_t *l_531 = &g_109;
                uint8_t *l_532 = &g_464[0][1];
                const uint32_t ****l_536 = &l_535;
                const uint32_t **l_539 = (void*)0;
                const uint32_t ***l_538 = &l_539;
                const uint32_t ****l_537 = &l_538;
                int32_t l_540 = 0x1C2398CAL;
                uint16_t *l_541[6] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                uint64_t *l_576 = (void*)0;
                uint16_t ***l_582 = &g_417[3][3];
                uint64_t *l_603[2];
                int i;
                /* Both entries start as null; the array takes no initialiser list, so the loop
                   sets them. */
                for (i = 0; i < 2; i++)
                    l_603[i] = (void*)0;
                /* p_25 is nonzero in this branch, so the break leaves the g_36 loop here and
                   func_21 goes to its last return with l_507. */
                if (p_25)
                    break;
                /* If g_156 is nonzero, the || stops at its first operand, and the stores to l_508,
                   l_514[0][7], l_542, g_109 and g_464[0][1] on the right aren't made. Moving one
                   of them out of the condition would make it unconditional. */
                if (((**g_244) || (l_508 &= ((l_514[0][7] |= ((((safe_mod_func_uint32_t_u_u((8L ^ ((safe_sub_func_uint64_t_u_u(g_153, ((*l_531) = (safe_rshift_func_uint8_t_u_u((g_462.f0 & (l_530 != (void*)0)), 3))))) > (((l_542 = ((((((((*l_532) = p_22) , ((((safe_div_func_int64_t_s_s(((&g_244 != ((*l_537) = ((*l_536) = l_535))) & 0x9F8CC0ADL), g_338)) <= 9L) || 0xACL) <= (*g_490))) < 1L) | l_540) & 0x956ADABFL) & g_156) && p_22)) , g_543) == (void*)0))), p_22)) < 0x41D57537L) & g_69[0][2]) <= l_544)) | (*g_238)))))
                { /* block id: 241 */
                    uint64_t *l_575 = &g_112;
                    int32_t l_577 = 0x4BA70878L;
                    uint16_t ***l_580 = &g_417[1][3];
                    uint16_t ***l_581[7][7][4] = {{{(void*)0,&g_417[4][6],&g_417[3][3],&g_417[4][4]},{(void*)0,(void*)0,&g_417[3][3],&g_417[0][7]},{&g_417[3][3],&g_417[3][3],&g_417[3][3],&g_417[0][7]},{&g_417[1][3],(void*)0,&g_417[3][3],&g_417[4][4]},{&g_417[3][3],&g_417[4][6],&g_417[1][7],&g_417[3][3]},{&g_417[3][3],&g_417[2][5],&g_417[0][7],&g_417[3][3]},{&g_417[0][7],(void*)0,&g_417[4][1],&g_417[3][3]}},{{&g_417[2][5],&g_417[0][7],&g_417[3][3],&g_417[2][2]},{&g_417[4][1],&g_417[1][3],(void*)0,(void*)0},{(void*)0,&g_417[3][3],&g_417[3][3],(void*)0},{&g_417[3][3],&g_417[3][0],&g_417[3][4],&g_417[3][3]},{&g_417[3][3],(void*)0,&g_417[2][4],(void*)0},{&g_417[3][3],&g_417[3][3],(void*)0,&g_417[3][3]},{&g_417[4][6],&g_417[1][3],&g_417[2][3],&g_417[0][7]}},{{&g_417[3][3],&g_417[3][3],&g_417[3][3],&g_417[3][3]},{&g_417[3][3],&g_417[3][3],&g_417[2][3],&g_417[3][3]},{&g_417[4][6],&g_417[3][3],(void*)0,&g_417[3][3]},{&g_417[3][3],&g_417[3][3],&g_417[2][4],&g_417[3][3]},{&g_417[3][3],&g_417[3][3],&g_417[3][4],(void*)0},{&g_417[3][3],&g_417[4][1],&g_417[3][3],&g_417[3][3]},{(void*)0,&g_417[2][3],(void*)0,&g_417[0][3]}},{{&g_417[4][1],(void*)0,&g_417[3][3],&g_417[3][3]},{&g_417[2][5],&g_417[3][3],&g_417[4][1],&g_417[2][0]},{&g_417[0][7],&g_417[3][3],&g_417[0][7],&g_417[0][7]},{&g_417[3][3],&g_417[3][3],&g_417[1][7],&g_417[4][6]},{&g_417[3][3],&g_417[0][3],&g_417[3][3],&g_417[4][6]},{&g_417[1][3],(void*)0,&g_417[3][3],&g_417[3][3]},{&g_417[3][3],(void*)0,&g_417[3][3],&g_417[4][6]}},{{(void*)0,&g_417[0][3],&g_417[3][3],&g_417[4][6]},{(void*)0,&g_417[3][3],&g_417[2][5],&g_417[0][7]},{&g_417[3][3],&g_417[3][3],&g_417[0][7],&g_417[2][0]},{&g_417[3][3],&g_417[3][3],&g_417[3][3],&g_417[3][3]},{&g_417[3][3],(void*)0,(void*)0,&g_417[0][3]},{(void*)0,&g_417[2][3],(void*)0,&g_417[3][3]},{&g_417[2][5],&g_417[3][3],&g_417[4][6],(void*)0}},{{&g_417[3][3],&g_417[2][3],&g_417[4][1],&g_417[3][3]},{&g_417[4][4],&g_417[4][1],&g_417[4][4],&g_417[3][3]},{(void*)0,&g_417[2][0],&g_417[2][4],&g_417[3][4]},{&g_417[3][3],&g_417[1][2],&g_417[1][3],&g_417[2][0]},{(void*)0,(void*)0,&g_417[1][3],&g_417[4][1]},{&g_417[3][3],&g_417[4][4],&g_417[2][4],&g_417[3][3]},{(void*)0,&g_417[2][2],&g_417[4][4],&g_417[3][3]}},{{&g_417[4][4],&g_417[3][3],&g_417[4][1],(void*)0},{&g_417[3][3],&g_417[3][3],&g_417[4][6],&g_417[3][5]},{&g_417[2][5],&g_417[2][0],&g_417[3][5],&g_417[3][3]},{&g_417[0][7],(void*)0,&g_417[3][3],&g_417[0][7]},{(void*)0,&g_417[4][1],&g_417[3][3],&g_417[2][3]},{&g_417[4][1],&g_417[3][3],(void*)0,&g_417[3][3]},{(void*)0,&g_417[3][3],&g_417[3][3],(void*)0}}};
                    int i, j, k;
                    /* g_501 is unsigned, so -16 is stored as 4294967280. That isn't below 25, so
                       the body is passed over and the large value stays in the global. */
                    for (g_501 = (-16); (g_501 < 25); g_501++)
                    { /* block id: 244 */
                        uint64_t l_568[1];
                        int32_t l_572 = (-4L);
                        uint16_t ***l_579 = &g_417[3][2];
                        uint16_t ****l_578[1][10] = {{&l_579,(void*)0,&l_579,(void*)0,&l_579,&l_579,(void*)0,&l_579,(void*)0,&l_579}};
                        int i, j;
                        for (i = 0; i < 1; i++)
                            l_568[i] = 0x3C5144DA55C95E7ALL;
                        l_572 = (safe_lshift_func_int16_t_s_s(((g_549 , (g_550 , (safe_mod_func_uint8_t_u_u((safe_sub_func_int8_t_s_s((p_22 < (g_555 , (safe_div_func_uint16_t_u_u((0xACAB8D0AL == (0xF0B8L == (((safe_rshift_func_uint16_t_u_s((p_25 >= (safe_mul_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(((safe_mod_func_uint32_t_u_u(l_568[0], (safe_mod_func_int8_t_s_s((*g_490), (*p_23))))) >= g_268[3][0][2].f2), l_571)), l_514[0][7])), p_22))), 15)) && g_69[0][0]) & 18446744073709551613UL))), p_22)))), l_568[0])), 0x1AL)))) == l_571), 13));
                        if (p_22)
                            continue;
                        l_572 = (l_577 = (((*g_490) = (l_572 | (((safe_mod_func_uint64_t_u_u(((l_576 = l_575) == l_575), l_577)) <= ((void*)0 == &l_512)) & ((l_581[4][6][3] = (l_580 = &g_417[3][3])) == (p_22 , l_582))))) || p_22));
                    }
                    /* 0 >= 21 is false, so control goes on without reaching the return inside, and
                       g_400.f0 is left at 0. */
                    for (g_400.f0 = 0; (g_400.f0 >= 21); g_400.f0++)
                    { /* block id: 256 */
                        return l_540;
                    }
                }
                else
                { /* block id: 259 */
                    uint16_t l_585 = 1UL;
                    /* The address of a local isn't null, so the inner comparison gives 0 and this
                       is a test for p_22 being nonzero. */
                    if ((p_22 != ((void*)0 == &l_508)))
                    { /* block id: 260 */
                        int16_t *l_586 = (void*)0;
                        int16_t *l_587 = (void*)0;
                        int16_t *l_588 = &l_505;
                        int32_t l_592 = (-5L);
                        l_585 = l_540;
                        /* l_535 is null, so l_505 becomes 0. l_585 has just taken the low half of
                           l_540, 0x98CA, and l_591 isn't null, so the sum is 0x98CB; ORed into
                           0x31C7CB92 it gives 0x31C7DBDB. On the way g_112 is set to p_22. */
                        l_511[0] |= (((*l_588) = (l_535 != (void*)0)) | (safe_add_func_uint32_t_u_u(l_585, ((g_112 = p_22) , ((void*)0 != l_591)))));
                        return l_592;
                    }
                    else
                    { /* block id: 266 */
                        int64_t l_598 = 0x76CABCC7CBDE489CLL;
                        /* The comma reads *p_24 and drops it. l_506 is 8, so 8 << 6 is 512, and
                           its remainder by the far larger l_597 is again 512, which goes into
                           l_511[3]. The || then gives 1, and ANDing it with the even l_598 leaves
                           0. */
                        l_598 &= ((l_511[3] = (safe_mod_func_int64_t_s_s(((*p_24) , (safe_lshift_func_uint16_t_u_s(l_506, 6))), l_597))) || l_511[4]);
                        return p_22;
                    }
                }
                /* g_112 is lowered first; the low 16 bits of the new value are ORed into
                   g_604[0][0], and that result is the divisor. If it comes out as 0, the helper
                   returns the left operand and there is no trap. */
                l_514[4][4] = (safe_div_func_uint64_t_u_u(g_121.f0, (g_604[0][0] |= (--g_112))));
            }
            else
            { /* block id: 275 */
                int64_t l_605[7][6];
                int i, j;
                /* Fills all 7 * 6 elements with the same value before one of them is overwritten.
                   The limits here have to match the declared size of l_605. */
                for (i = 0; i < 7; i++)
                {
                    for (j = 0; j < 6; j++)
                        l_605[i][j] = 0x676127FEACCD51DALL;
                }
                l_605[2][2] = (-1L);
                (*g_169) = &l_512;
            }
        }
        else
        { /* block id: 279 */
            union U1 ** const ***l_610 = (void*)0;
            int32_t l_635 = 0xCD2546AEL;
            int32_t l_638 = 0x4AA89A93L;
            int32_t l_647 = (-8L);
            int32_t l_649 = 0L;
            int32_t l_653 = 1L;
            int32_t l_654[8] = {0xCC866A40L,0xCF213C3EL,0xCF213C3EL,0xCC866A40L,0xCF213C3EL,0xCF213C3EL,0xCC866A40L,0xCF213C3EL};
            uint16_t **l_699 = &g_418;
            int i;
            /* -22 is stored in the unsigned g_112 as 18446744073709551594, which isn't below 34.
               The body is passed over and that value stays in g_112. */
            for (g_112 = (-22); (g_112 < 34); g_112++)
            { /* block id: 282 */
                const union U1 *l_615[1][3][9] = {{{&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83},{&g_134,(void*)0,&g_134,(void*)0,&g_134,(void*)0,&g_134,(void*)0,&g_134},{&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83,&g_83}}};
                const union U1 **l_614 = &l_615[0][1][2];
                const union U1 ***l_613 = &l_614;
                const union U1 ****l_612 = &l_613;
                /* Top of a chain of const union pointers that ends in l_615. The address is
                   compared with l_610 and then dropped by a comma, so the chain isn't followed. */
                const union U1 ***** const l_611 = &l_612;
                int32_t l_639 = 1L;
                int32_t l_641 = 0xC5818DCDL;
                int32_t l_642 = 0x8AF6222AL;
                int32_t l_652 = 1L;
                int32_t l_655 = 0x4C5D7A30L;
                union U3 * const l_675 = &g_676;
                union U3 * const *l_674 = &l_675;
                union U3 * const **l_673 = &l_674;
                int16_t *l_677 = &l_505;
                int i, j, k;
                /* Uses the parameter as its counter, with the values 0, 8 and 16. The test is !=,
                   so the step has to reach 24 exactly, and the caller's p_22 is lost once the loop
                   starts. */
                for (p_22 = 0; (p_22 != 24); p_22 = safe_add_func_uint8_t_u_u(p_22, 8))
                { /* block id: 285 */
                    int16_t l_634 = 1L;
                    int32_t l_640 = 0x038098E5L;
                    int32_t l_643 = 1L;
                    int32_t l_645 = 0xEF5AA120L;
                    int32_t l_648 = 0x90F0FE4AL;
                    int32_t l_650 = 8L;
                    int32_t l_651 = 0x4C9908B0L;
                    int32_t l_656 = 0x3E511857L;
                    union U3 * const *l_672 = (void*)0;
                    union U3 * const **l_671 = &l_672;
                    union U3 *l_682 = &g_676;
                    uint16_t ***l_695 = (void*)0;
                    uint16_t ***l_696 = (void*)0;
                    uint16_t ***l_697[3][9] = {{&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6]},{&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7],&g_417[4][7]},{&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6],&g_417[2][6]}};
                    uint64_t *l_700[2][6] = {{&g_701,&g_112,&g_701,&g_701,&g_701,&g_701},{&g_112,&g_112,&g_701,(void*)0,&g_701,&g_112}};
                    int64_t l_702 = 0xA6F14AD0485FB3EFLL;
                    uint8_t *l_704 = &g_464[1][0];
                    int i, j;
                    /* The comma drops the first comparison. 0 divided by p_22 is 0, including on
                       the first pass where p_22 is itself 0, as the helper then returns its left
                       operand. The branch thus depends on whether the inner sum is 0. *g_490 is
                       written back to itself, and l_513 is XORed with l_635. */
                    if (((l_610 == l_611) , (safe_sub_func_uint64_t_u_u((safe_div_func_uint8_t_u_u(0UL, p_22)), (safe_add_func_int32_t_s_s((safe_div_func_int32_t_s_s((safe_add_func_int8_t_s_s(((*g_490) = (*g_490)), (*p_24))), ((0x5065L ^ (((safe_rshift_func_int8_t_s_s(((!((l_513 ^= ((safe_div_func_uint16_t_u_u((safe_add_func_int32_t_s_s(g_633, l_634)), g_604[0][0])) , l_635)) , 0UL)) || p_25), 6)) && p_22) && p_25)) , (*g_245)))), 0L))))))
                    { /* block id: 288 */
                        int32_t *l_636 = &l_571;
                        int32_t *l_637[1];
                        int32_t l_644 = 0L;
                        int i;
                        for (i = 0; i < 1; i++)
                            l_637[i] = &l_507;
                        l_657++;
                        if (p_22)
                            continue;
                    }
                    else
                    { /* block id: 291 */
                        if (p_22)
                            break;
                        /* Has to come before the store through *l_660 that follows, because l_660
                           starts as null. */
                        l_660 = &l_655;
                        (*l_660) = (safe_mod_func_int8_t_s_s((safe_lshift_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_s(1UL, ((safe_add_func_uint16_t_u_u((0x5419L != ((*l_677) = (safe_div_func_int32_t_s_s(((((l_673 = (g_156 , l_671)) == (void*)0) >= (((p_25 && ((g_109 > ((*g_490) = ((void*)0 != l_677))) != 0x8827B0EFC5299044LL)) != p_25) && g_171.f0)) , (*l_660)), 4294967295UL)))), (-1L))) || 253UL))) == (*l_660)) < (-6L)), p_22)), 0xEDL));
                    }
                    /* Uses l_506 and l_645 as counters, which leaves them at 2 and 3. The limits
                       match the two dimensions of g_419. */
                    for (l_506 = 0; l_506 < 2; l_506 += 1)
                    {
                        for (l_645 = 0; l_645 < 3; l_645 += 1)
                        {
                            g_419[l_506][l_645] = &g_417[4][6];
                        }
                    }
                    /* Counts in g_156, so **g_244 and the other routes to it change during the
                       loop. */
                    for (g_156 = 1; (g_156 <= 4); g_156 += 1)
                    { /* block id: 302 */
                        int32_t *l_679 = &l_510;
                        int32_t *l_680 = &l_649;
                        (*l_680) = (+((*l_679) = l_571));
                        /* Copies the first entry of g_681, which is &g_676, the address l_682 was
                           given at its declaration. */
                        l_682 = g_681[0];
                        (*l_679) = p_22;
                        /* l_648 is nonzero and isn't changed in its block, so the loop ends on the
                           first pass and g_156 stays at 1. */
                        if (l_648)
                            break;
                    }
                    (*g_707) = (safe_sub_func_uint32_t_u_u((safe_mod_func_int32_t_s_s(0x3136F600L, (g_277[0].f0 & ((safe_add_func_uint64_t_u_u((((*g_490) = (safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s((l_651 = (safe_add_func_uint64_t_u_u(((((((*l_704) |= ((((*l_591) ^= (p_22 >= p_25)) < (((l_699 = (l_698[0] = &g_418)) != ((g_36 > (((p_22 != ((((l_635 ^= (((l_654[7] &= (((l_512 &= (l_645 = (((&g_112 == &g_112) , 0x6BL) & 0x03L))) < p_22) < l_702)) && l_514[0][7]) ^ g_109)) , g_412[0].f0) && 1UL) & (-1L))) > g_400.f0) & l_703)) , &g_418)) | g_336)) , 0xF9L)) || p_22) < g_604[0][0]) , l_705) , l_642), g_225))), p_25)), l_638))) & 0x6DL), g_219)) , (-1L))))), 0x1780AEACL));
                }
            }
        }
    }
    /* l_507 is signed, so the conversion to uint64_t extends its sign: 0xF6CEA1F4 is returned as
       0xFFFFFFFFF6CEA1F4. */
    return l_507;
}


/* ------------------------------------------ */
/* 
 * reads : g_490 g_491
 * writes:
 */
static int8_t  func_32(int8_t * p_33, int8_t * p_34)
{ /* block id: 221 */
    /* Points at g_186 but isn't read through. Taking an address like this leaves the global
       untouched. */
    int32_t *l_494 = &g_186;
    int32_t l_495 = 1L;
    int32_t *l_496[4][10] = {{&g_119,(void*)0,&g_119,&g_119,&g_119,(void*)0,&g_119,&g_69[1][1],&g_186,&g_186},{&g_119,&g_186,&g_69[0][3],(void*)0,(void*)0,&g_69[0][3],&g_186,&g_119,(void*)0,&g_69[1][1]},{&g_69[0][3],&g_186,&g_119,(void*)0,&g_69[1][1],(void*)0,&g_119,&g_186,&g_69[0][3],(void*)0},{&g_119,(void*)0,&g_119,&g_69[1][1],&g_186,&g_186,&g_69[1][1],&g_119,(void*)0,&g_119}};
    uint32_t l_497 = 1UL;
    int i, j;
    /* Raises a local from 1 to 2. It ends with the call, so nothing outside func_32 sees it. */
    l_497++;
    /* Reads through the pointer and not from g_491 by name, so g_490 has to be non-null when this
       is called. */
    return (*g_490);
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int8_t * func_37(const uint32_t  p_38, int16_t  p_39, int8_t  p_40, int8_t * p_41, int8_t * p_42)
{ /* block id: 218 */
    /* g_491 has static storage, which is why its address may be handed out; the address of a local
       wouldn't outlive the call. */
    return &g_491;
}


/* ------------------------------------------ */
/* 
 * reads : g_69 g_76 g_77 g_84 g_109 g_112 g_36 g_116 g_83.f0 g_119 g_120 g_85 g_153 g_161 g_167 g_171 g_121.f0 g_134.f0 g_186 g_121.f3 g_124 g_121 g_125 g_156 g_225 g_169 g_268 g_171.f0 g_238 g_336 g_338 g_245 g_244 g_65 g_55 g_368 g_125.f3 g_400 g_83 g_236 g_400.f2 g_400.f0 g_149 g_412.f0 g_219 g_462 g_464 g_171.f1 g_480
 * writes: g_69 g_77 g_36 g_85 g_109 g_112 g_116 g_119 g_120 g_124 g_153 g_161 g_168 g_186 g_219 g_225 g_338 g_342 g_156 g_417 g_429 g_464 g_149
 */
static int16_t  func_45(int32_t  p_46, int8_t * const  p_47, int32_t  p_48)
{ /* block id: 9 */
    /* Fixed on g_65 through a const pointer. The loop below copies this address into l_67 at the
       start of a pass. */
    union U3 * const l_64 = &g_65;
    int32_t l_73 = 0x8791B167L;
    int8_t l_145 = 6L;
    uint32_t *l_269[6][10] = {{&g_156,&g_156,&g_156,(void*)0,&g_156,&g_156,&g_156,&g_156,&g_156,(void*)0},{(void*)0,(void*)0,&g_156,&g_156,(void*)0,(void*)0,&g_156,(void*)0,&g_156,&g_156},{(void*)0,&g_156,(void*)0,&g_156,&g_156,(void*)0,&g_156,&g_156,&g_156,(void*)0},{(void*)0,&g_156,&g_156,&g_156,(void*)0,(void*)0,(void*)0,&g_156,&g_156,&g_156},{(void*)0,(void*)0,&g_156,&g_156,&g_156,(void*)0,&g_156,&g_156,(void*)0,&g_156},{(void*)0,&g_156,&g_156,(void*)0,&g_156,(void*)0,(void*)0,&g_156,&g_156,(void*)0}};
    int32_t l_281 = 1L;
    int32_t l_285 = (-1L);
    int32_t l_288 = 0xBB9BF21DL;
    /* Not initialised here; the first of the two loops below fills it. l_347 further down depends
       on the second loop in the same way. */
    int32_t l_289[6];
    int32_t l_291[5] = {0xD72962DCL,0xD72962DCL,0xD72962DCL,0xD72962DCL,0xD72962DCL};
    union U1 **l_328 = &g_85;
    int8_t *l_347[6];
    /* First names l_73. Inside the loop it can be pointed at p_48 instead, and from then on a
       store to *l_356 changes the parameter and not l_73. */
    int32_t *l_356 = &l_73;
    union U1 ****l_401 = (void*)0;
    union U3 **** const l_457 = &g_429[8];
    uint16_t l_468 = 65535UL;
    int64_t *l_475 = (void*)0;
    /* Route by which the closing statement updates the global g_149, so that part of func_45 shows
       in the hash. */
    int64_t *l_476 = &g_149;
    uint32_t l_486 = 0xD4ADF3A3L;
    int64_t l_487 = (-8L);
    int32_t l_488 = 0x3850474AL;
    int i, j;
    for (i = 0; i < 6; i++)
        l_289[i] = 0xD626AAE3L;
    for (i = 0; i < 6; i++)
        l_347[i] = &g_36;
    /* The counter is the parameter, so its incoming value is overwritten. The loop condition is
       checked first, and -26 > 15 is false, so control goes straight to the code after the loop
       with p_46 = -26. */
    for (p_46 = (-26); (p_46 > 15); ++p_46)
    { /* block id: 12 */
        union U3 *l_67 = &g_65;
        union U3 **l_66 = &l_67;
        int8_t l_72 = (-2L);
        int32_t l_158 = (-2L);
        uint64_t *l_172 = &g_112;
        uint32_t *l_243 = (void*)0;
        uint32_t **l_242 = &l_243;
        int32_t *l_263 = (void*)0;
        union U1 **l_278 = &g_85;
        int32_t l_280 = 0x602BA409L;
        int32_t l_283 = 7L;
        int32_t l_284 = (-9L);
        /* l_287, l_308 and l_467 are declared without values and are filled by the three small
           loops that follow. They belong to the loop body, so the fill has to be repeated on each
           pass. */
        int32_t l_287[7];
        int32_t * const *l_310 = &l_263;
        int32_t * const **l_309 = &l_310;
        int32_t * const ***l_308[2];
        /* Holds the address of l_278, and l_397 holds the address of this pointer in turn.
           ****l_397 therefore ends at the union that g_85 points to. */
        union U1 ***l_398 = &l_278;
        union U1 **** const l_397 = &l_398;
        uint64_t l_440 = 6UL;
        int8_t l_465 = 0x12L;
        int32_t l_467[3];
        int i;
        for (i = 0; i < 7; i++)
            l_287[i] = 0L;
        for (i = 0; i < 2; i++)
            l_308[i] = &l_309;
        for (i = 0; i < 3; i++)
            l_467[i] = 1L;
        (*l_66) = l_64;
        if (p_46)
        { /* block id: 14 */
            int32_t *l_68 = &g_69[0][0];
            union U1 *l_82 = &g_83;
            (*l_68) |= 0L;
            /* 0 > 24 is false, so what remains of this loop is the store p_48 = 0. The code after
               it sees 0 and not the caller's argument. */
            for (p_48 = 0; (p_48 > 24); ++p_48)
            { /* block id: 18 */
                g_69[0][0] = (l_72 != l_73);
                return (*l_68);
            }
            /* 0 < -6 is false, so the inner block is passed over and l_72 is left at 0. */
            for (l_72 = 0; (l_72 < (-6)); --l_72)
            { /* block id: 24 */
                (*g_76) = &p_48;
                (*l_66) = &g_65;
                for (g_36 = 0; (g_36 > 2); g_36++)
                { /* block id: 29 */
                    union U1 **l_106 = &g_85;
                    int32_t l_117[1];
                    int i;
                    for (i = 0; i < 1; i++)
                        l_117[i] = 0xA2B5195EL;
                    (*g_77) = (*g_77);
                    /* The condition asks for equality with -29, which the starting 0 doesn't meet;
                       the effect is to reset l_73 to 0. */
                    for (l_73 = 0; (l_73 == (-29)); l_73 = safe_sub_func_int16_t_s_s(l_73, 4))
                    { /* block id: 33 */
                        return g_69[0][2];
                    }
                    (*g_84) = l_82;
                    /* Runs l_73 over 0 and 1, which are also the valid row numbers of g_69. The
                       check in the body reads the diagonal elements [0][0] and [1][1]. */
                    for (l_73 = 0; (l_73 <= 1); l_73 += 1)
                    { /* block id: 39 */
                        union U1 ***l_107 = &l_106;
                        int64_t *l_108 = &g_109;
                        uint64_t *l_110 = (void*)0;
                        uint64_t *l_111 = &g_112;
                        int16_t *l_115 = &g_116;
                        int32_t *l_118 = &g_119;
                        int i, j;
                        /* Leaves the l_73 loop as soon as a diagonal element is nonzero, so the
                           update of g_119 below it needs the element to be 0. */
                        if (g_69[l_73][l_73])
                            break;
                        (*l_118) &= (safe_mul_func_uint8_t_u_u(255UL, (safe_rshift_func_uint16_t_u_s(((safe_mod_func_int64_t_s_s(((&l_68 == (void*)0) | (safe_sub_func_int64_t_s_s(((safe_rshift_func_int8_t_s_s((((*l_115) |= ((safe_sub_func_int16_t_s_s(((*l_68) ^ ((safe_lshift_func_uint8_t_u_s((safe_sub_func_int8_t_s_s((p_48 == (safe_div_func_uint64_t_u_u((((safe_sub_func_int64_t_s_s(((*l_108) |= (((*l_107) = l_106) == &l_82)), (((((*l_111) = 0xE52E9AD701FB0335LL) ^ (((safe_div_func_int32_t_s_s(p_48, 0x7774CA6AL)) <= g_69[1][2]) , p_46)) == 1L) > l_73))) , g_112) >= 3UL), 0xB1342F2784030276LL))), (*p_47))), (*p_47))) , g_69[1][1])), p_46)) , (-4L))) <= p_46), (*p_47))) , l_73), 5L))), l_117[0])) & g_83.f0), g_69[0][0]))));
                    }
                }
            }
            (*l_68) ^= l_73;
        }
        else
        { /* block id: 50 */
            uint32_t l_157 = 1UL;
            int32_t *l_185 = &l_73;
            int32_t *l_187[3];
            uint32_t **l_246 = &l_243;
            union U1 **l_276[8] = {&g_85,&g_85,&g_85,&g_85,&g_85,&g_85,&g_85,&g_85};
            union U2 *l_303[10][2] = {{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125}};
            uint64_t l_343 = 7UL;
            int8_t l_413[10][8] = {{0x58L,(-1L),0x31L,0x1CL,0x31L,(-1L),0x58L,0x82L},{(-1L),1L,0xC9L,0x1CL,0x58L,1L,0x7EL,0x64L},{0x95L,0x1CL,0xC5L,0xD0L,0x58L,0xD0L,0xC5L,0x1CL},{(-1L),(-1L),0x95L,0x64L,0x31L,0xD0L,(-1L),0x82L},{0x58L,0x1CL,0xC9L,1L,(-1L),1L,(-1L),1L},{0x95L,1L,0x95L,0xD0L,0x7EL,(-1L),0xC5L,1L},{0x7EL,(-1L),0xC5L,1L,0x31L,0x82L,0x7EL,0x82L},{0x7EL,0x64L,0xC9L,0x64L,0x7EL,1L,0x58L,0x1CL},{0x95L,0x64L,0x31L,0xD0L,(-1L),0x82L,0xC5L,0x64L},{0x58L,(-1L),0x31L,0x1CL,0x31L,(-1L),0x58L,0x82L}};
            union U3 *** const *l_458 = &g_429[4];
            union U3 *** const **l_459 = &l_458;
            int64_t *l_463[9][6][3] = {{{&g_109,&g_149,&g_109},{&g_109,&g_109,(void*)0},{(void*)0,(void*)0,&g_149},{(void*)0,&g_109,&g_109},{&g_149,&g_149,&g_149},{(void*)0,&g_149,(void*)0}},{{(void*)0,&g_149,&g_149},{&g_109,&g_109,&g_109},{&g_149,&g_109,&g_109},{(void*)0,&g_109,&g_149},{&g_149,(void*)0,&g_149},{&g_109,(void*)0,&g_149}},{{&g_149,&g_149,&g_109},{(void*)0,(void*)0,(void*)0},{&g_109,(void*)0,&g_149},{(void*)0,&g_109,(void*)0},{&g_149,&g_109,&g_149},{&g_109,&g_109,(void*)0}},{{&g_149,&g_109,&g_109},{(void*)0,&g_109,&g_149},{&g_149,(void*)0,&g_149},{&g_109,(void*)0,&g_149},{&g_149,&g_149,&g_109},{(void*)0,(void*)0,(void*)0}},{{&g_109,(void*)0,&g_149},{(void*)0,&g_109,(void*)0},{&g_149,&g_109,&g_149},{&g_109,&g_109,(void*)0},{&g_149,&g_109,&g_109},{(void*)0,&g_109,&g_149}},{{&g_149,(void*)0,&g_149},{&g_109,(void*)0,&g_149},{&g_149,&g_149,&g_109},{(void*)0,(void*)0,(void*)0},{&g_109,(void*)0,&g_149},{(void*)0,&g_109,(void*)0}},{{&g_149,&g_109,&g_149},{&g_109,&g_109,(void*)0},{&g_149,&g_109,&g_109},{(void*)0,&g_109,&g_149},{&g_149,(void*)0,&g_149},{&g_109,(void*)0,&g_149}},{{&g_149,&g_149,&g_109},{(void*)0,(void*)0,(void*)0},{&g_109,(void*)0,&g_149},{(void*)0,&g_109,(void*)0},{&g_149,&g_109,&g_149},{&g_109,&g_109,(void*)0}},{{&g_149,&g_109,&g_109},{(void*)0,&g_109,&g_149},{&g_149,(void*)0,&g_149},{&g_109,(void*)0,&g_149},{&g_149,&g_149,&g_109},{(void*)0,(void*)0,(void*)0}}};
            int i, j, k;
            /* Gives all three entries the address of g_119. They are later stored in g_77, so
               writes to *g_77 reach g_119. */
            for (i = 0; i < 3; i++)
                l_187[i] = &g_119;
            for (g_36 = 0; (g_36 <= 1); g_36 += 1)
            { /* block id: 53 */
                int8_t l_150 = (-1L);
                int32_t l_159[8] = {1L,1L,1L,1L,1L,1L,1L,1L};
                const int32_t l_160 = 0L;
                int32_t ***l_166 = (void*)0;
                int i;
                /* g_109 is used as a row number of g_69 and, with 2 added, as a column. With the
                   limit 1 the highest access is g_69[1][3], the last element, so raising the limit
                   would leave the array. */
                for (g_109 = 0; (g_109 <= 1); g_109 += 1)
                { /* block id: 56 */
                    union U2 **l_122 = (void*)0;
                    union U2 **l_123[3];
                    const union U1 *l_133 = &g_134;
                    const union U1 **l_132 = &l_133;
                    int32_t *l_147 = &g_119;
                    int64_t *l_148[2][8];
                    int16_t *l_151 = &g_116;
                    int16_t *l_152 = (void*)0;
                    uint32_t *l_154 = (void*)0;
                    uint32_t *l_155[9];
                    int i, j;
                    for (i = 0; i < 3; i++)
                        l_123[i] = &g_120;
                    for (i = 0; i < 2; i++)
                    {
                        for (j = 0; j < 8; j++)
                            l_148[i][j] = &g_149;
                    }
                    for (i = 0; i < 9; i++)
                        l_155[i] = &g_156;
                    /* Assigns g_120 to itself and to g_124. From here both name the same union,
                       and g_125 is no longer reached through g_124. */
                    g_124 = (g_120 = g_120);
                    /* Several stores are nested here: g_119 is ORed with p_46, g_116 becomes -1
                       and g_153 is masked with the remainder of -1 by g_83.f0. For f0 = 6607 that
                       remainder is -1, so all bits of g_153 are kept. l_157 takes that byte with
                       bit 1 flipped, and the quotient ends up in p_48. */
                    p_48 = (safe_div_func_uint16_t_u_u((0x50L <= (safe_rshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u(((*g_84) != ((*l_132) = (void*)0)), (l_159[3] = (safe_div_func_int8_t_s_s(g_69[g_109][(g_36 + 1)], (safe_sub_func_int64_t_s_s(g_69[g_109][(g_109 + 2)], ((l_158 = ((l_157 = ((g_116 , (g_153 &= (safe_mod_func_int16_t_s_s(((*l_151) = (((l_150 = (safe_mul_func_int8_t_s_s(((l_145 , g_109) && (((+((*l_147) |= p_46)) , 1UL) >= 0x6318FFE4DFDC5D49LL)), 0xA4L))) <= p_46) , (-1L))), g_83.f0)))) ^ 2UL)) & p_48)) == (*p_47))))))))), l_160))), p_46));
                }
                g_161 = g_161;
                (*g_167) = l_166;
                /* Reduces l_73 to its lowest bit, so it is 0 or 1 after the first pass and doesn't
                   change on a second. */
                l_73 &= 1L;
            }
            /* The comparison gives 0 or 1, so p_48 keeps at most its lowest bit, and that bit
               picks the branch. While the operand is worked out, l_73 is set through l_185 to
               *p_47 ^ 0x58. */
            if ((p_48 &= ((+(l_157 | (l_158 & (g_171 , (((void*)0 == l_172) == (safe_mul_func_uint16_t_u_u(((((safe_mod_func_uint64_t_u_u(g_121.f0, (safe_sub_func_int8_t_s_s((safe_lshift_func_int16_t_s_s((((safe_mod_func_uint32_t_u_u((safe_sub_func_uint16_t_u_u(0UL, ((((*l_185) = ((*p_47) ^ (((p_46 >= 4UL) ^ 0x6FB93DB6L) , 0x58L))) || g_36) > 0x1A01L))), p_46)) > l_158) , g_134.f0), g_186)), l_72)))) , l_145) == 1L) || g_121.f3), 0x9995L))))))) >= l_158)))
            { /* block id: 75 */
                int8_t l_220 = 1L;
                int32_t *l_264 = &l_73;
                int32_t l_282 = 0x5DCDF2A6L;
                int32_t l_290[10];
                uint64_t l_325 = 18446744073709551613UL;
                int32_t *l_340 = &l_287[5];
                int32_t l_388 = 1L;
                union U1 ** const l_394 = &g_85;
                union U1 *l_411[2][3][4] = {{{&g_368,&g_412[0],&g_368,&g_83},{&g_412[0],&g_368,&g_412[0],&g_368},{&g_412[0],&g_368,&g_412[0],&g_83}},{{&g_368,&g_412[0],&g_368,&g_412[0]},{&g_83,&g_412[0],&g_412[0],&g_83},{&g_83,&g_83,&g_368,(void*)0}}};
                int i, j, k;
                for (i = 0; i < 10; i++)
                    l_290[i] = 1L;
                /* Counts from 3 down to 0 in g_186 and leaves it at -1. The body compares a
                   computed value with g_186, so the counter is also an input there. */
                for (g_186 = 3; (g_186 >= 0); g_186 -= 1)
                { /* block id: 78 */
                    int64_t l_211 = 7L;
                    union U3 **l_217 = &l_67;
                    int8_t *l_230 = &l_72;
                    uint32_t *l_235 = &l_157;
                    uint32_t **l_237[5];
                    uint32_t ***l_247 = (void*)0;
                    /* Points at the last entry of l_237, which the loop below sets to &l_235
                       together with the others. */
                    uint32_t ***l_248 = &l_237[4];
                    int32_t l_270 = 0x32275AA4L;
                    int i;
                    for (i = 0; i < 5; i++)
                        l_237[i] = &l_235;
                    for (l_145 = 0; (l_145 <= 2); l_145 += 1)
                    { /* block id: 81 */
                        int16_t *l_192[1][1][8] = {{{&g_116,&g_116,&g_116,&g_116,&g_116,&g_116,&g_116,&g_116}}};
                        union U3 ***l_218 = &l_217;
                        int32_t l_221[1][4] = {{0xC9D1C1E5L,0xC9D1C1E5L,0xC9D1C1E5L,0xC9D1C1E5L}};
                        int32_t l_222[1][2];
                        int32_t l_223 = 8L;
                        uint16_t *l_224 = &g_225;
                        uint8_t *l_226 = &g_153;
                        int i, j, k;
                        for (i = 0; i < 1; i++)
                        {
                            for (j = 0; j < 2; j++)
                                l_222[i][j] = 0x49C445E4L;
                        }
                        /* g_219 becomes 174: the pointers differ, 1 ^ -1 is -2, which is 254 as
                           uint8_t, and 254 * 169 cut to 8 bits is 174. g_225 takes the 0 or 1 of
                           the comparison with g_186, and *p_47 takes its negative, 0 or -1. g_112
                           goes up by one, and p_48 ends as 0 or 1. */
                        p_48 = (((*g_124) , (((*l_226) = (safe_rshift_func_int16_t_s_s(p_48, ((safe_add_func_int64_t_s_s((((g_116 = g_156) | (safe_lshift_func_uint16_t_u_s(1UL, 3))) != ((*p_47) = (safe_unary_minus_func_uint16_t_u(((*l_224) = ((safe_rshift_func_uint16_t_u_s((((safe_mul_func_int16_t_s_s((l_222[0][1] = (safe_add_func_uint64_t_u_u(((*l_172)++), ((0UL <= (safe_sub_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s(0x52L, ((p_48 , (+l_211)) > ((+(l_221[0][3] = (safe_add_func_int16_t_s_s((g_219 = (safe_mul_func_uint8_t_u_u(((((*l_218) = l_217) != &l_64) ^ (-1L)), 0xA9L))), l_220)))) < p_48)))), 8)) | 0UL), 2UL))) > p_46)))), 1L)) < 0L) < l_223), 5)) == g_186)))))), g_186)) , g_225)))) & 0x6EL)) < g_119);
                    }
                }
                /* g_153 serves as an index into l_187 and as the last index of g_268. Both have
                   three entries, so the limit 2 can't be raised on its own. */
                for (g_153 = 0; (g_153 <= 2); g_153 += 1)
                { /* block id: 116 */
                    int32_t l_279 = 0x7551151FL;
                    int32_t l_286[3];
                    uint32_t l_292 = 4294967293UL;
                    union U1 ***l_315 = (void*)0;
                    int i;
                    for (i = 0; i < 3; i++)
                        l_286[i] = (-4L);
                    (*g_169) = l_187[g_153];
                    l_292--;
                    if (p_48)
                        continue;
                    (*g_77) = l_289[0];
                    /* Starts at 2 because g_268 is indexed with l_288 + 2 and l_288. The highest
                       pair is [4][2], which fits the dimensions 6 and 3. */
                    for (l_288 = 2; (l_288 >= 0); l_288 -= 1)
                    { /* block id: 123 */
                        int i, j, k;
                        (*l_278) = (*g_84);
                        /* Each pass lowers g_112 by one through l_172 and uses the result in a
                           division. The outcome is ANDed into p_48, so bits that have been cleared
                           stay cleared on later passes. */
                        p_48 &= (safe_sub_func_uint32_t_u_u(0x858AB291L, (safe_div_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((g_268[(l_288 + 2)][l_288][g_153] , (safe_lshift_func_uint8_t_u_s((l_303[6][1] != (void*)0), (safe_add_func_int64_t_s_s(0x5BBA556991D4868CLL, (safe_lshift_func_int16_t_s_u((((void*)0 == l_308[0]) <= ((((safe_div_func_uint16_t_u_u(((--(*l_172)) ^ (l_315 != (void*)0)), g_171.f0)) > (*p_47)) , l_289[2]) >= 0x54678E96L)), p_46))))))), 0x235EL)), p_46))));
                    }
                }
                /* l_157 indexes the five-element l_291, which fixes the limit at 4. It is a local
                   that other expressions in this branch read, so the count is visible to them. */
                for (l_157 = 0; (l_157 <= 4); l_157 += 1)
                { /* block id: 133 */
                    uint16_t *l_320[2][3][10] = {{{&g_225,&g_219,&g_219,&g_219,&g_219,&g_225,&g_219,&g_225,&g_219,&g_225},{(void*)0,&g_225,&g_225,&g_219,&g_225,&g_225,(void*)0,&g_225,&g_219,&g_219},{(void*)0,&g_219,&g_225,&g_219,&g_219,&g_225,&g_219,(void*)0,&g_219,&g_225}},{{&g_225,&g_219,(void*)0,&g_219,&g_225,&g_219,(void*)0,&g_219,&g_225,&g_219},{&g_225,&g_225,(void*)0,&g_225,&g_219,&g_219,&g_225,(void*)0,&g_225,&g_225},{&g_225,&g_219,&g_225,&g_225,&g_225,&g_225,&g_225,&g_225,&g_225,&g_219}}};
                    int16_t *l_337 = &g_338;
                    int64_t *l_339 = &g_109;
                    int16_t *l_341 = &g_342;
                    union U3 *l_373[8][3][9] = {{{&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65},{&g_65,(void*)0,&g_65,(void*)0,&g_65,(void*)0,(void*)0,&g_65,(void*)0},{&g_65,&g_65,&g_65,&g_65,(void*)0,(void*)0,(void*)0,&g_65,&g_65}},{{&g_65,&g_65,(void*)0,(void*)0,&g_65,&g_65,(void*)0,(void*)0,(void*)0},{&g_65,(void*)0,(void*)0,&g_65,(void*)0,(void*)0,(void*)0,(void*)0,&g_65},{&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65}},{{&g_65,(void*)0,&g_65,(void*)0,&g_65,(void*)0,(void*)0,&g_65,(void*)0},{&g_65,&g_65,&g_65,&g_65,(void*)0,(void*)0,(void*)0,&g_65,&g_65},{&g_65,&g_65,(void*)0,(void*)0,&g_65,&g_65,(void*)0,(void*)0,(void*)0}},{{&g_65,(void*)0,(void*)0,&g_65,(void*)0,(void*)0,(void*)0,(void*)0,&g_65},{&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65},{&g_65,(void*)0,&g_65,(void*)0,&g_65,(void*)0,(void*)0,&g_65,(void*)0}},{{&g_65,&g_65,&g_65,&g_65,(void*)0,(void*)0,(void*)0,&g_65,&g_65},{&g_65,&g_65,(void*)0,(void*)0,&g_65,&g_65,(void*)0,(void*)0,(void*)0},{&g_65,(void*)0,(void*)0,&g_65,(void*)0,(void*)0,(void*)0,(void*)0,&g_65}},{{&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,(void*)0,&g_65},{&g_65,&g_65,&g_65,&g_65,(void*)0,&g_65,(void*)0,(void*)0,&g_65},{&g_65,(void*)0,&g_65,&g_65,&g_65,&g_65,&g_65,(void*)0,&g_65}},{{&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65},{&g_65,&g_65,&g_65,&g_65,&g_65,&g_65,(void*)0,(void*)0,&g_65},{&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65}},{{&g_65,&g_65,&g_65,&g_65,(void*)0,&g_65,(void*)0,(void*)0,&g_65},{&g_65,(void*)0,&g_65,&g_65,&g_65,&g_65,&g_65,(void*)0,&g_65},{&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65,&g_65,(void*)0,&g_65}}};
                    int i, j, k;
                    /* Several variables change inside this one expression: g_225 goes up by one,
                       g_116 takes l_291[l_157], l_289[2] takes g_36, g_338 is masked with g_336,
                       and g_342 gets a 0 or 1. It also points l_340 at p_48, so later stores to
                       *l_340 change the parameter and no longer l_287[5]. */
                    l_343 = (safe_sub_func_uint8_t_u_u((safe_mod_func_uint32_t_u_u((((g_225++) ^ (g_116 = l_291[l_157])) <= ((*l_185) = ((safe_add_func_uint8_t_u_u(((l_325 , l_291[l_157]) , ((((((-1L) || (l_328 == l_278)) ^ (l_289[2] = g_36)) | ((safe_sub_func_uint8_t_u_u((safe_sub_func_int16_t_s_s(((*l_341) = ((*g_238) > ((((((safe_mod_func_int64_t_s_s(((l_340 = ((((*l_339) = (((~((*l_337) &= g_336)) || g_121.f0) < g_156)) ^ p_46) , &p_48)) != &l_291[l_157]), 8UL)) && (*p_47)) != 1L) == 0x106D26DCC5248648LL) || 0xB3351E878FDA2760LL) >= p_46))), p_48)), 1L)) <= p_46)) >= 4294967291UL) && g_153)), 0xF5L)) > (-1L)))), (*g_245))), 2L));
                    (*l_185) = (~(safe_add_func_uint64_t_u_u(((*g_124) , ((l_347[1] = &g_36) != &g_36)), g_338)));
                    /* The last comma makes l_187[2], which is &g_119, the new value of both g_77
                       and l_264. l_356 is pointed at p_48 just when g_156 is 0, since the || stops
                       at a nonzero left side; g_112 is updated under the same condition. */
                    l_264 = ((*g_169) = ((((*l_339) = (safe_add_func_uint16_t_u_u((safe_lshift_func_int8_t_s_u((*p_47), 4)), (p_46 & ((0L | (((*g_238) = (**g_244)) || ((safe_lshift_func_uint16_t_u_u(((safe_sub_func_int64_t_s_s(((l_356 = &p_48) == &p_46), (safe_div_func_int32_t_s_s(((safe_mul_func_int16_t_s_s((((((*l_172) = ((safe_lshift_func_uint16_t_u_u(p_46, 8)) || (+(((safe_mod_func_int8_t_s_s(0L, (g_65 , p_46))) | l_281) || 3L)))) < 6UL) <= (-1L)) , g_109), p_48)) || (*l_264)), p_46)))) >= g_55), g_116)) && 0xD0C9975902A8F9CBLL))) != g_153))))) || 0x93EE432B5EFD4EDFLL) , l_187[2]));
                    /* Runs for 9 and 2; the next step gives -5, which is below -1. Each pass XORs
                       g_338 with g_36, so two passes with an unchanged g_36 would cancel out. */
                    for (g_109 = 9; (g_109 >= (-1)); g_109 = safe_sub_func_int16_t_s_s(g_109, 7))
                    { /* block id: 153 */
                        (*l_185) = (g_368 , (p_48 = ((*l_264) = (safe_sub_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(p_48, 3)), ((*l_337) ^= g_36))))));
                        (*l_340) &= (**g_76);
                        (*l_66) = l_373[4][2][4];
                    }
                }
                /* 0 > 2 is false, so the test fails before the first pass and l_220 is left at 0. */
                for (l_220 = 0; (l_220 > 2); ++l_220)
                { /* block id: 164 */
                    int32_t l_389 = (-1L);
                    uint16_t *l_415 = &g_225;
                    uint16_t **l_414 = &l_415;
                    union U2 *l_425 = &g_125;
                    union U2 **l_426 = &l_303[0][0];
                    int32_t l_438[8];
                    int i;
                    for (i = 0; i < 8; i++)
                        l_438[i] = 0x793A5BBBL;
                    /* l_325 is unsigned, so -14 is stored as 18446744073709551602, which passes
                       the test >= 31. */
                    for (l_325 = (-14); (l_325 >= 31); l_325 = safe_add_func_uint8_t_u_u(l_325, 6))
                    { /* block id: 167 */
                        int64_t *l_379 = &g_149;
                        union U1 * const * const l_387 = &g_85;
                        union U1 * const * const *l_386 = &l_387;
                        l_291[0] ^= ((((((((l_389 = (+(((void*)0 == l_379) != (p_46 != (safe_add_func_uint16_t_u_u(((safe_div_func_uint16_t_u_u((p_46 >= (((**g_244) , (g_125.f3 <= ((*l_340) ^ (((void*)0 != l_386) <= 0UL)))) != g_83.f0)), (*l_264))) <= l_388), g_109)))))) <= (*l_340)) <= 1L) , p_46) , 1UL) >= (*l_356)) & 1UL) >= p_46);
                        /* Ends func_45 on the first pass of this loop. The int16_t return type
                           keeps the low 16 bits of p_48. */
                        return p_48;
                    }
                    for (l_145 = 0; (l_145 <= (-5)); l_145 = safe_sub_func_uint8_t_u_u(l_145, 1))
                    { /* block id: 174 */
                        union U3 l_399 = {0};
                        union U1 *****l_402 = &l_401;
                        union U1 *l_410 = &g_368;
                        uint16_t ***l_420 = &g_417[3][3];
                        (*l_420) = ((((safe_mod_func_uint8_t_u_u((l_394 != ((safe_rshift_func_int8_t_s_u(((l_397 == ((l_399 , g_400) , ((*l_402) = l_401))) && ((((safe_rshift_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u((safe_unary_minus_func_int64_t_s((((safe_rshift_func_uint16_t_u_s(p_46, 13)) >= (((*l_172) = ((**l_394) , (((*l_356) = ((*l_328) == (l_411[0][0][0] = l_410))) , p_48))) || l_413[2][7])) , p_48))), p_46)), p_46)) || (-1L)) != (*g_236)) <= g_400.f2)), 2)) , (*l_398))), g_400.f0)) != g_36) <= 0UL) , l_414);
                    }
                    /* l_425 isn't null, so the shift works on 0 and gives 0, and the != gives 0 or
                       1. 6 minus that is 6 or 5, so the first branch is taken in both cases. The
                       store that matters here is the one that points l_303[0][0] at g_125. */
                    if ((safe_sub_func_int8_t_s_s(6L, ((*l_356) != (safe_rshift_func_uint16_t_u_s((((*l_426) = l_425) == (void*)0), 14))))))
                    { /* block id: 182 */
                        const uint32_t l_427 = 0x0B6D513DL;
                        union U3 ****l_428[6];
                        int i;
                        for (i = 0; i < 6; i++)
                            l_428[i] = (void*)0;
                        /* The constant l_427 is nonzero, so this break leaves the l_220 loop
                           before the stores below it. */
                        if (l_427)
                            break;
                        (*l_340) = (0x6344L || p_46);
                        (*l_356) = ((g_149 , (void*)0) != ((0x7B892A878CF96943LL < (0x8EAB548EL && (-1L))) , (g_429[8] = (g_400.f0 , &l_66))));
                        if (p_48)
                            break;
                    }
                    else
                    { /* block id: 188 */
                        int8_t l_431 = (-1L);
                        int8_t l_432 = 0L;
                        int32_t l_433 = 0xF4204E51L;
                        int32_t l_434 = 0x29C48321L;
                        int32_t l_435 = 1L;
                        int32_t l_436 = 0xF56BA5D0L;
                        int32_t l_437[3][3] = {{0xC942D0C8L,(-1L),0xC942D0C8L},{0xC942D0C8L,(-1L),0xC942D0C8L},{0xC942D0C8L,(-1L),0xC942D0C8L}};
                        int8_t l_439 = 1L;
                        int i, j;
                        l_440--;
                    }
                }
            }
            else
            { /* block id: 192 */
                int8_t l_445 = 0x12L;
                /* Starts at 0 and ends at -1, so the body runs once. */
                for (l_158 = 0; (l_158 != (-1)); l_158--)
                { /* block id: 195 */
                    (*l_356) = (0L ^ 0x08A29CE0L);
                    p_48 = l_445;
                    (*l_356) &= ((-1L) || (l_445 , ((****l_397) , p_46)));
                }
                (*g_169) = (*g_169);
            }
            /* *p_47 is set to 0 or 1, the result of an ||, and g_464[1][0] is ORed with a
               remainder just before that. *l_356 becomes 1, since l_246 holds the address of
               l_243. g_156 is written back to itself. The remainder by g_225 is ORed into
               g_69[0][2], so it can set bits there but not clear them. */
            g_69[0][2] |= (safe_mod_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u(((!((safe_mul_func_int8_t_s_s((safe_rshift_func_int8_t_s_u((g_186 == g_412[0].f0), ((safe_add_func_uint64_t_u_u(g_219, 0xA026383328BE9F7ALL)) , ((((**g_244) = (**g_244)) , l_457) != ((*l_459) = l_458))))), ((*p_47) = ((g_464[1][0] |= (safe_mod_func_int64_t_s_s((g_462 , ((*l_356) = ((void*)0 != l_246))), p_46))) || p_48)))) , g_171.f1)) < 0xDEA07B0FC9665A1CLL), p_46)), g_225));
            (*l_356) = p_46;
        }
        /* From its starting value of 65535 the first increment wraps l_468 to 0. */
        ++l_468;
    }
    /* The last comma makes the operand of |= 0, so l_487 stays -8, and p_46, *l_356 and l_488 all
       become -8. g_149 is still updated on the way: with l_73 at its starting value, the low byte
       0x67 is 103, shifting it left by 4 wouldn't fit in int8_t, so the helper returns 103, and 6
       & ~103 is 0. */
    l_488 = ((*l_356) = (p_46 = (l_487 |= ((((g_121.f0 , (+(((((((*l_476) &= (~(safe_lshift_func_int8_t_s_s((*l_356), 4)))) | (safe_mod_func_uint8_t_u_u((((safe_unary_minus_func_int8_t_s((g_480 , (-6L)))) , (safe_lshift_func_uint16_t_u_u(((safe_add_func_int64_t_s_s((((g_112 < (+(((void*)0 != &l_269[4][1]) && (*p_47)))) | ((((247UL != 0x36L) && p_48) , 0x96CAA051L) != (*l_356))) >= 0x7404L), g_83.f0)) ^ p_46), 14))) < l_486), 0x1EL))) != (*l_356)) > (*l_356)) & g_119) , (*p_47)))) , (*l_356)) && 1UL) , 0L))));
    /* The 14-bit field fits in int16_t without loss, so the result isn't negative; with the
       initial value it is 6607. */
    return g_83.f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_55 g_36
 * writes: g_55
 */
static uint8_t  func_49(int8_t * p_50, int8_t * p_51)
{ /* block id: 5 */
    int16_t l_53 = (-6L);
    /* Holds five null pointers and isn't followed, so it has no effect on the result. */
    int32_t *l_54[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
    int i;
    /* A read and a write of a volatile byte. From 0xD7 it goes to 0xD8, and from 255 it would wrap
       to 0. */
    ++g_55;
    /* The signed g_36 is converted to uint8_t: 0x35 comes back as 53, while a negative value such
       as -1 would come back as 255. */
    return g_36;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    /* Shared by all the index loops below. Each loop sets its counters again, so nothing carries
       over from one table to the next. */
    int i, j, k;
    int print_hash_value = 0;
    /* Turns on the per-variable output when there is exactly one argument and it is the string 1.
       Testing argc first keeps strcmp from being given a missing argument. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Builds the lookup table that the CRC steps use, so it has to come before the first
       transparent_crc call. */
    crc32_gentab();
    /* The returned byte is dropped. What func_1 leaves behind in the globals is what counts, so it
       has to finish before the hashing starts. */
    func_1();
    /* Each call feeds one value into a running CRC, so the order of the calls is part of the
       result: swapping two of them would change the final number even with equal values. The
       string labels the value when output is on. */
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    /* The limits repeat the dimensions of g_69 and have to follow them, as an index outside the
       array would be read otherwise. The extra line names the element that the label can't
       identify. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_69[i][j], "g_69[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Hashes the 14-bit view, 6607 for the initial value, and not the 32-bit constant from the
       initialiser. */
    transparent_crc(g_83.f0, "g_83.f0", print_hash_value);
    /* Reads 0 here and not the initial -5, because the g_109 loop in func_1 stored 0 before its
       condition failed. */
    transparent_crc(g_109, "g_109", print_hash_value);
    /* Reads 0 after the wrap in func_1, where it started as the largest uint64_t. */
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    /* For unions of type U2 the members f0, f1 and f3 are hashed and f2 is left out. All of them
       view the same storage, so one changed byte can alter more than one of the hashed values. */
    transparent_crc(g_121.f0, "g_121.f0", print_hash_value);
    transparent_crc(g_121.f1, "g_121.f1", print_hash_value);
    transparent_crc(g_121.f3, "g_121.f3", print_hash_value);
    transparent_crc(g_125.f0, "g_125.f0", print_hash_value);
    transparent_crc(g_125.f1, "g_125.f1", print_hash_value);
    transparent_crc(g_125.f3, "g_125.f3", print_hash_value);
    transparent_crc(g_134.f0, "g_134.f0", print_hash_value);
    transparent_crc(g_149, "g_149", print_hash_value);
    transparent_crc(g_153, "g_153", print_hash_value);
    /* Was set to 0 by the inner loop in func_1, and it stands for each of the pointers that share
       it. */
    transparent_crc(g_156, "g_156", print_hash_value);
    transparent_crc(g_165.f0, "g_165.f0", print_hash_value);
    transparent_crc(g_171.f0, "g_171.f0", print_hash_value);
    transparent_crc(g_171.f1, "g_171.f1", print_hash_value);
    transparent_crc(g_171.f3, "g_171.f3", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_219, "g_219", print_hash_value);
    transparent_crc(g_225, "g_225", print_hash_value);
    /* Covers 6 * 3 * 3 = 54 unions with three members each, which makes 162 steps of the CRC. */
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_268[i][j][k].f0, "g_268[i][j][k].f0", print_hash_value);
                transparent_crc(g_268[i][j][k].f1, "g_268[i][j][k].f1", print_hash_value);
                transparent_crc(g_268[i][j][k].f2, "g_268[i][j][k].f2", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* On a little-endian machine f1 and f2 both read the low byte of f0, which is 0x31, or 49, for
       the initial value. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_277[i].f0, "g_277[i].f0", print_hash_value);
        transparent_crc(g_277[i].f1, "g_277[i].f1", print_hash_value);
        transparent_crc(g_277[i].f2, "g_277[i].f2", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_336, "g_336", print_hash_value);
    transparent_crc(g_338, "g_338", print_hash_value);
    transparent_crc(g_342, "g_342", print_hash_value);
    transparent_crc(g_368.f0, "g_368.f0", print_hash_value);
    /* f1 and f2 are hashed for g_400, and f0 isn't. func_6 stored p_7 = 0 in f0, which clears all
       the bytes, so both members read 0. */
    transparent_crc(g_400.f1, "g_400.f1", print_hash_value);
    transparent_crc(g_400.f2, "g_400.f2", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_412[i].f0, "g_412[i].f0", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_462.f0, "g_462.f0", print_hash_value);
    transparent_crc(g_462.f1, "g_462.f1", print_hash_value);
    transparent_crc(g_462.f2, "g_462.f2", print_hash_value);
    /* Reads the same four bytes that func_1 can change through l_743. In the run described above
       they still hold 255. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_464[i][j], "g_464[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_466, "g_466", print_hash_value);
    transparent_crc(g_480.f0, "g_480.f0", print_hash_value);
    transparent_crc(g_480.f1, "g_480.f1", print_hash_value);
    transparent_crc(g_480.f2, "g_480.f2", print_hash_value);
    /* Hashes the byte itself and not g_490. Pointers are left out of the whole list, since
       addresses can differ from run to run. */
    transparent_crc(g_491, "g_491", print_hash_value);
    transparent_crc(g_501, "g_501", print_hash_value);
    /* func_6 stored 0 here through l_963, so all three members read 0 and not parts of the initial
       constant. */
    transparent_crc(g_549.f0, "g_549.f0", print_hash_value);
    transparent_crc(g_549.f1, "g_549.f1", print_hash_value);
    transparent_crc(g_549.f2, "g_549.f2", print_hash_value);
    transparent_crc(g_550.f0, "g_550.f0", print_hash_value);
    transparent_crc(g_550.f1, "g_550.f1", print_hash_value);
    transparent_crc(g_550.f3, "g_550.f3", print_hash_value);
    transparent_crc(g_555.f0, "g_555.f0", print_hash_value);
    transparent_crc(g_555.f1, "g_555.f1", print_hash_value);
    transparent_crc(g_555.f2, "g_555.f2", print_hash_value);
    /* The inner loop makes one pass, as g_604 has a single column. */
    for (i = 0; i < 7; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_604[i][j], "g_604[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_633, "g_633", print_hash_value);
    transparent_crc(g_701, "g_701", print_hash_value);
    transparent_crc(g_772.f0, "g_772.f0", print_hash_value);
    transparent_crc(g_772.f1, "g_772.f1", print_hash_value);
    transparent_crc(g_772.f3, "g_772.f3", print_hash_value);
    /* Holds 17, the value at which the countdown from 20 in func_1 stopped. */
    transparent_crc(g_781, "g_781", print_hash_value);
    transparent_crc(g_816.f0, "g_816.f0", print_hash_value);
    transparent_crc(g_845.f0, "g_845.f0", print_hash_value);
    transparent_crc(g_845.f1, "g_845.f1", print_hash_value);
    transparent_crc(g_845.f3, "g_845.f3", print_hash_value);
    transparent_crc(g_950, "g_950", print_hash_value);
    transparent_crc(g_986.f0, "g_986.f0", print_hash_value);
    transparent_crc(g_987.f0, "g_987.f0", print_hash_value);
    transparent_crc(g_988, "g_988", print_hash_value);
    /* func_2 copied g_988 into this variable, so the two hashed values are both 1. */
    transparent_crc(g_991, "g_991", print_hash_value);
    /* Holds 4294967295 after the single decrement from 0 in func_2. */
    transparent_crc(g_995, "g_995", print_hash_value);
    transparent_crc(g_1210, "g_1210", print_hash_value);
    /* Goes through 5 * 9 * 4 = 180 elements. Their stored values are the 32-bit ones, so large
       constants appear shortened. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 9; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_1271[i][j][k], "g_1271[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_1315, "g_1315", print_hash_value);
    /* The XOR with 0xFFFFFFFF is the closing inversion of a CRC-32 and has to come after the last
       transparent_crc call. The flag is passed along with the finished value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the hash is, so a changed result has to be noticed from the
       reported CRC and not from the status. */
    return 0;
}
