/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 106 -o g106.c
 * Seed:      106
 */

#include "random_c.h"


/* Runs one fixed chain of integer and pointer expressions over file-level variables, then folds
   their final values into a CRC, so a single number reflects the whole run. main calls func_1
   once, and its nested expression passes results through func_39, func_28, func_23, func_16,
   func_12 and func_2. The functions share state mostly through globals, often reached by alias:
   g_1353 holds the address of g_38 and g_1557 that of g_36. Order matters: func_1 nulls g_38, and
   func_23 must aim it at g_1165 before func_12 and func_2 store through it. */
static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static uint64_t g_35 = 0x758E92EDA8ED40A1LL;
/* Each element starts nonzero (0xF6CBCB1A, or -154416358 as a signed value). Element 3 is the one
   most aliased: g_36, g_1510 and g_2051 start there and func_1 passes its address to func_39. Its
   nonzero value selects the first branch in func_39. In this run only element 1 changes, to 0x68D1
   in func_12. */
static int32_t g_37[5] = {0xF6CBCB1AL,0xF6CBCB1AL,0xF6CBCB1AL,0xF6CBCB1AL,0xF6CBCB1AL};
/* Must be non-null while func_23 runs, because that function reads *g_36. func_16 sets it to null
   straight afterwards, func_2 re-aims it through g_1557, and the last store in func_1 leaves it
   equal to func_2's return value, &g_1165. */
static int32_t *g_36 = &g_37[3];
/* Changes target during the run: &g_37[0] at start, null while func_1 evaluates the arguments of
   func_28, then &g_1165 once func_23 stores through g_1353. From then on each store through *g_38
   in func_12 and func_2 lands in g_1165. */
static int32_t *g_38 = &g_37[0];
static volatile int32_t g_41 = 0x60016488L;/* VOLATILE GLOBAL g_41 */
/* Doubles as the outer loop counter of func_39 and as the initial target of g_138. Its values in
   this run are -7, then -18 from the loop start, then -3 from func_28, briefly 0x093434E7 inside
   func_23, and -3 again from the second func_28 call. */
static int32_t g_42 = (-7L);
static int32_t g_45 = 0L;
static int8_t g_83 = (-1L);
static const volatile uint64_t g_85 = 0x369E1D6210110121LL;/* VOLATILE GLOBAL g_85 */
/* Both the pointer and the object it points at are volatile, so an expression such as *g_84
   performs two volatile reads: one for the address and one for g_85. */
static const volatile uint64_t * volatile g_84 = &g_85;/* VOLATILE GLOBAL g_84 */
/* Eight elements cover the index expressions used on it. func_12 reaches index g_518 + 3 with
   g_518 at most 4, which is 7, and func_2 uses g_940, which its loop caps at 7. Raising either
   loop limit needs a larger array. */
static uint32_t g_89[8] = {5UL,5UL,5UL,5UL,5UL,5UL,5UL,5UL};
static int32_t g_106 = 1L;
static uint64_t g_109[2] = {4UL,4UL};
static uint64_t *g_112 = &g_109[0];
/* All four entries start as &g_112, so a double dereference of each one reaches g_109[0]. Entries
   can be replaced one at a time: g_110 names entry 1, which func_61 stores to, and g_308 names
   entry 3, which func_12 stores to through g_1278. */
static uint64_t **g_111[4] = {&g_112,&g_112,&g_112,&g_112};
static uint64_t *** volatile g_110 = &g_111[1];/* VOLATILE GLOBAL g_110 */
/* g_137 and g_1095 both hold the address of this pointer, so re-aiming it is visible through
   either of them. func_28 writes its result through it, which is how g_42 receives -3. */
static int32_t *g_138 = &g_42;
static int32_t ** volatile g_137 = &g_138;/* VOLATILE GLOBAL g_137 */
/* The middle dimension has size 1, so 0 is its only valid index. func_12 uses g_42 as that index
   and therefore runs the loop around it for the value 0 alone. */
static int16_t g_161[9][1][5] = {{{0L,1L,(-5L),0L,1L}},{{8L,(-2L),0x7A4BL,1L,(-1L)}},{{(-2L),8L,0x065AL,0L,1L}},{{1L,0L,3L,0L,1L}},{{0x065AL,0L,8L,1L,1L}},{{1L,8L,0x2B12L,0x7A4BL,3L}},{{0x065AL,1L,1L,0x065AL,0x8738L}},{{(-1L),0x7A4BL,3L,3L,0x7A4BL}},{{0x8738L,0x5BB6L,3L,8L,0x2B12L}}};
static uint64_t g_164 = 0xDDE4B234A561BD86LL;
static int16_t g_214 = 0x2917L;
static uint32_t g_248 = 1UL;
static uint8_t g_261 = 255UL;
static uint64_t ***g_308 = &g_111[3];
static uint16_t g_336 = 0x1F3DL;
static int16_t g_346 = (-7L);
static int16_t *g_345 = &g_346;
/* Reading **g_344 passes through g_345 to g_346. That value, -7 at start, is what func_39 returns,
   so changing g_346 before that call would change the comparison in func_1 that uses the result. */
static int16_t **g_344 = &g_345;
static uint8_t g_365 = 0x6CL;
static volatile uint16_t g_401 = 1UL;/* VOLATILE GLOBAL g_401 */
static volatile int8_t g_406 = 0L;/* VOLATILE GLOBAL g_406 */
/* The elements are null. The code takes the address of element 0, for g_404 and for a comparison
   in func_12, and that address is non-null even though the element stored there is null. */
static volatile int8_t *g_405[9] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
static volatile int8_t **g_404 = &g_405[0];
/* The initializer is wider than the type and is reduced modulo 2^32: 18446744073709551606 is 2^64
   - 10, so the stored value is 4294967286. */
static volatile uint32_t g_445 = 18446744073709551606UL;/* VOLATILE GLOBAL g_445 */
static volatile uint32_t *g_444 = &g_445;
static volatile uint32_t ** volatile g_443 = &g_444;/* VOLATILE GLOBAL g_443 */
static volatile uint16_t g_467 = 65532UL;/* VOLATILE GLOBAL g_467 */
static int16_t g_518 = 0L;
static uint16_t g_565[10] = {0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L,0xFAD0L};
static const uint32_t g_614 = 1UL;
static int8_t g_681 = 1L;
static uint64_t ** const *g_695[10][8][3] = {{{&g_111[1],&g_111[2],(void*)0},{&g_111[0],&g_111[1],(void*)0},{&g_111[0],(void*)0,&g_111[1]},{&g_111[1],(void*)0,&g_111[0]},{&g_111[0],(void*)0,&g_111[2]},{&g_111[1],(void*)0,(void*)0},{&g_111[1],&g_111[0],&g_111[3]},{&g_111[1],&g_111[1],&g_111[1]}},{{(void*)0,&g_111[1],&g_111[2]},{&g_111[1],&g_111[1],(void*)0},{&g_111[3],&g_111[1],(void*)0},{&g_111[1],&g_111[1],&g_111[1]},{&g_111[1],&g_111[1],&g_111[1]},{&g_111[1],&g_111[0],&g_111[1]},{&g_111[1],&g_111[1],&g_111[3]},{&g_111[0],&g_111[1],&g_111[1]}},{{&g_111[1],&g_111[1],(void*)0},{&g_111[1],(void*)0,(void*)0},{&g_111[1],&g_111[2],&g_111[0]},{&g_111[1],&g_111[1],&g_111[0]},{&g_111[3],&g_111[2],&g_111[1]},{&g_111[1],(void*)0,&g_111[1]},{(void*)0,&g_111[2],&g_111[1]},{&g_111[1],&g_111[0],&g_111[0]}},{{&g_111[1],&g_111[0],&g_111[1]},{&g_111[1],&g_111[0],&g_111[1]},{&g_111[0],&g_111[0],(void*)0},{&g_111[1],(void*)0,&g_111[1]},{&g_111[0],&g_111[1],(void*)0},{&g_111[0],&g_111[1],&g_111[1]},{&g_111[1],&g_111[1],(void*)0},{&g_111[0],(void*)0,&g_111[1]}},{{&g_111[1],&g_111[2],&g_111[1]},{&g_111[3],&g_111[2],&g_111[2]},{(void*)0,(void*)0,&g_111[1]},{(void*)0,&g_111[1],&g_111[1]},{&g_111[3],&g_111[1],&g_111[1]},{&g_111[1],&g_111[1],&g_111[0]},{&g_111[1],(void*)0,&g_111[0]},{&g_111[1],&g_111[0],&g_111[2]}},{{(void*)0,&g_111[0],&g_111[1]},{(void*)0,&g_111[0],&g_111[1]},{&g_111[0],&g_111[0],&g_111[1]},{&g_111[1],&g_111[2],&g_111[0]},{(void*)0,(void*)0,&g_111[1]},{&g_111[0],&g_111[2],&g_111[0]},{&g_111[1],&g_111[1],&g_111[1]},{&g_111[2],&g_111[2],&g_111[1]}},{{&g_111[1],(void*)0,&g_111[1]},{&g_111[1],&g_111[1],&g_111[1]},{&g_111[0],&g_111[1],&g_111[1]},{(void*)0,&g_111[1],&g_111[1]},{&g_111[0],(void*)0,&g_111[1]},{&g_111[2],&g_111[0],&g_111[1]},{&g_111[1],(void*)0,&g_111[0]},{&g_111[1],&g_111[1],&g_111[0]}},{{(void*)0,&g_111[0],&g_111[1]},{&g_111[3],&g_111[1],&g_111[0]},{&g_111[3],&g_111[1],&g_111[0]},{(void*)0,&g_111[0],&g_111[1]},{(void*)0,&g_111[2],(void*)0},{&g_111[1],&g_111[1],&g_111[0]},{&g_111[0],&g_111[1],&g_111[3]},{&g_111[0],&g_111[3],&g_111[1]}},{{&g_111[1],(void*)0,&g_111[0]},{(void*)0,&g_111[1],&g_111[1]},{&g_111[1],(void*)0,&g_111[1]},{&g_111[1],&g_111[2],&g_111[1]},{&g_111[0],&g_111[0],&g_111[2]},{&g_111[0],&g_111[1],&g_111[1]},{&g_111[1],&g_111[1],&g_111[2]},{&g_111[1],&g_111[1],&g_111[1]}},{{(void*)0,&g_111[1],&g_111[1]},{&g_111[1],&g_111[1],(void*)0},{&g_111[0],&g_111[0],&g_111[2]},{&g_111[0],&g_111[3],&g_111[1]},{&g_111[1],&g_111[1],&g_111[0]},{(void*)0,(void*)0,&g_111[1]},{(void*)0,&g_111[1],&g_111[1]},{&g_111[3],(void*)0,&g_111[0]}}};
/* The slot it points at, g_695[1][0][0], holds null. The functions below take or compare the
   address of g_694 itself and do not follow it, so that null is not dereferenced. */
static uint64_t ** const **g_694 = &g_695[1][0][0];
static uint32_t *g_713[1] = {&g_248};
/* Stays null here and is used for that value: func_1 passes it to func_12 as p_15, and func_39
   reads it through *g_735, where the comparison with null gives 0. */
static uint32_t *g_736 = (void*)0;
static uint32_t * const *g_735 = &g_736;
static uint32_t * const **g_734[9] = {&g_735,&g_735,&g_735,&g_735,&g_735,&g_735,&g_735,&g_735,&g_735};
static volatile int16_t g_806 = (-2L);/* VOLATILE GLOBAL g_806 */
static int32_t ** volatile g_844 = (void*)0;/* VOLATILE GLOBAL g_844 */
static uint16_t g_890 = 0UL;
static uint64_t g_917 = 18446744073709551606UL;
static int64_t g_940 = (-1L);
static int64_t g_946 = (-1L);
static int8_t g_1001 = (-1L);
static int32_t ** volatile g_1095 = &g_138;/* VOLATILE GLOBAL g_1095 */
static int32_t g_1165 = 0x51177C40L;
static uint32_t ***g_1197 = (void*)0;
static uint32_t * const ***g_1203 = &g_734[7];
static uint32_t * const **** const  volatile g_1202 = &g_1203;/* VOLATILE GLOBAL g_1202 */
static uint64_t ****g_1278 = &g_308;
static uint64_t *****g_1277 = &g_1278;
static volatile uint64_t g_1328 = 1UL;/* VOLATILE GLOBAL g_1328 */
/* Only two elements, so the loops in func_12 that index it stop at 1. func_23 ANDs element 1 with
   a result that is 0 in this run, so 0x8DF6F504 becomes 0, while element 0 keeps its value. */
static uint32_t g_1352[2] = {0x8DF6F504L,0x8DF6F504L};
/* Gives access to g_38 by address. Storing to *g_1353 re-aims g_38, while reading **g_1353 yields
   the integer g_38 points at, so a null g_38 must be replaced before the second form is used. */
static int32_t ** volatile g_1353 = &g_38;/* VOLATILE GLOBAL g_1353 */
static const uint32_t g_1508[1] = {3UL};
static const uint32_t *g_1507 = &g_1508[0];
static const int32_t *g_1510 = &g_37[3];
static const int32_t ** volatile g_1509[4] = {&g_1510,&g_1510,&g_1510,&g_1510};
static volatile uint32_t g_1512 = 0xF7DB43C3L;/* VOLATILE GLOBAL g_1512 */
/* *g_1557 is g_36 itself, so an assignment to *g_1557 re-aims g_36 and leaves the integer it
   points at alone. g_1556 adds one more level: **g_1556 is also g_36. */
static int32_t * volatile *g_1557 = &g_36;
static int32_t * volatile ** const g_1556 = &g_1557;
static uint64_t **g_1588 = &g_112;
static uint64_t *** volatile g_1587 = &g_1588;/* VOLATILE GLOBAL g_1587 */
static int32_t g_1699 = 1L;
static volatile int16_t g_1720 = 0x8046L;/* VOLATILE GLOBAL g_1720 */
static volatile int32_t g_1901 = 0L;/* VOLATILE GLOBAL g_1901 */
static int8_t g_1923 = 0x77L;
static volatile uint8_t g_1934 = 0xB4L;/* VOLATILE GLOBAL g_1934 */
static int64_t g_1962 = 0xC172657B24044331LL;
static const int64_t **g_1986 = (void*)0;
static const int64_t *** volatile g_1985 = &g_1986;/* VOLATILE GLOBAL g_1985 */
static int16_t *** volatile g_1988 = &g_344;/* VOLATILE GLOBAL g_1988 */
static uint64_t g_2012[5][10] = {{18446744073709551615UL,0UL,0x481A0B2E32C69C16LL,0UL,18446744073709551615UL,18446744073709551610UL,18446744073709551606UL,0xDBAC1566BD8ACA64LL,1UL,0x3F13FDD2B6C9C15FLL},{18446744073709551606UL,0x2B4FBA236A5F47D0LL,0x3F13FDD2B6C9C15FLL,18446744073709551610UL,0x96404ED55CE1502CLL,0UL,0UL,0x96404ED55CE1502CLL,18446744073709551610UL,0x3F13FDD2B6C9C15FLL},{18446744073709551610UL,18446744073709551610UL,0UL,0x3F13FDD2B6C9C15FLL,18446744073709551615UL,0xFAB5E53FF766D2F4LL,0x96404ED55CE1502CLL,0x481A0B2E32C69C16LL,0x4672EDE2CBC3F7B9LL,18446744073709551608UL},{0x481A0B2E32C69C16LL,7UL,0x96404ED55CE1502CLL,1UL,0UL,1UL,0x96404ED55CE1502CLL,7UL,0x481A0B2E32C69C16LL,18446744073709551610UL},{0x2B4FBA236A5F47D0LL,18446744073709551610UL,0x4672EDE2CBC3F7B9LL,18446744073709551615UL,18446744073709551608UL,0xC57BAED7456C7037LL,0UL,0UL,0UL,0UL}};
static int32_t * const g_2051 = &g_37[3];


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Works by side effect and returns the current value of g_38, read through g_1353, so the caller
   receives &g_1165 here. In this run the arguments are p_3 = 0xFFFFFF89, p_4 = 10519, p_5 = 0 and
   p_6 = -74. g_38 must be non-null on entry because the first statement stores through it. */
static int32_t * func_2(uint32_t  p_3, int64_t  p_4, const uint32_t  p_5, int8_t  p_6);
/* p_15 arrives as null in this run and is mostly stored or compared. It is dereferenced only in
   the block that first sets it to &l_1379. Several returns are possible; here the one giving p_14,
   0xFFFFFFFF, is taken in the first pass of the g_518 loop. func_1 discards that value with a
   comma operator, so only the side effects count. */
static uint32_t  func_12(const uint16_t  p_13, uint32_t  p_14, const int32_t * p_15);
/* Its result, 1, does not depend on its arguments. Its effect is to set g_36 to null, so whatever
   needs the old target of g_36 has to be evaluated before this call; func_23, nested in its first
   argument, is. */
static uint16_t  func_16(uint64_t  p_17, uint8_t  p_18, int32_t * p_19, int32_t * p_20);
/* Needs p_25, g_36 and g_138 to be non-null, since it reads or writes through each of them. p_24
   and p_27 are null in this run and are not read. It returns the low byte of p_26, and func_1
   replaces that with 5 through a comma operator. */
static uint8_t  func_23(int32_t * p_24, int32_t * p_25, int32_t  p_26, int32_t * p_27);
/* Stores p_30 - 3 through g_138, lowers g_1328 by one and hands p_31 back unchanged. p_31 is not
   dereferenced, so null is accepted: the call in func_1 passes null, and the call in func_23
   passes &g_1165 in order to receive it back. */
static int32_t * func_28(uint64_t  p_29, uint32_t  p_30, int32_t * p_31, uint64_t  p_32);
/* Dereferences p_40, so it must be non-null. Its result is the value behind g_344, -7 in this run,
   and not something derived from p_40. Its lasting effects here are g_42 = -18, g_45 = -4, g_261 =
   0 and, through func_51, g_106 = -1. */
static int16_t  func_39(int32_t * p_40);
/* Sets the lowest bit of *p_50, stores func_51's result in g_138 and returns the integer now
   behind g_138. p_50 must be non-null because it is dereferenced on the left of the assignment.
   p_49 is not read. */
static int32_t  func_48(int32_t * p_49, int32_t * p_50);
/* Returns the value of g_138 as it stands at the end of the call, whatever arguments are given.
   The only global it writes is g_106, which serves as its loop counter and is left at -1. */
static int32_t * func_51(int32_t  p_52, int32_t * const  p_53);
/* Returns l_73, which starts at 1 and can only gain the bits of 9, so the result is 1 or 9. For
   p_62 = 26, the low byte of 0xF6CBCB1A, the remainder of 0x60016488 by 26 is 4, and 9 & 4 is 0,
   so the result is 1. */
static uint64_t  func_61(uint8_t  p_62);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_36 g_42 g_37 g_45 g_83 g_41 g_84 g_106 g_110 g_112 g_138 g_137 g_806 g_365 g_614 g_89 g_344 g_345 g_346 g_946 g_518 g_336 g_735 g_736 g_565 g_261 g_681 g_1328 g_1165 g_161 g_1352 g_1353 g_1095 g_38 g_109 g_164 g_1512 g_248 g_890 g_467 g_1001 g_1556 g_1202 g_1203 g_734 g_1278 g_308 g_1587 g_85 g_917 g_1588 g_444 g_445 g_35 g_940 g_1699 g_401 g_1923 g_214 g_1557 g_1934 g_1962 g_1277 g_1985 g_1988 g_2012 g_406
 * writes: g_35 g_38 g_42 g_45 g_83 g_37 g_89 g_106 g_111 g_109 g_138 g_365 g_565 g_261 g_890 g_917 g_940 g_946 g_346 g_336 g_518 g_308 g_1328 g_248 g_1352 g_1165 g_1001 g_36 g_681 g_164 g_1510 g_1512 g_1588 g_345 g_1962 g_1278 g_1986 g_344
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    /* Ends up in g_35 as 0x0B44, replacing its 64-bit start value, because the first argument of
       func_28 is the assignment through l_34. func_2 later multiplies that value by g_1934. */
    uint16_t l_33 = 0x0B44L;
    uint64_t *l_34 = &g_35;
    /* Passed to func_23 as p_26, where it appears as 132. That is small enough to make the
       comparison 0x9E8B <= p_26 false, which in turn gives the zeros stored in g_248 and
       g_1352[1]. */
    uint8_t l_1317 = 0x84L;
    int32_t *l_1331 = (void*)0;
    int8_t *l_1361[6];
    /* Passed to func_12 as an unsigned parameter, so -1 arrives as 0xFFFFFFFF. Its address is also
       compared with null after the call; that test gives 1, so the value of func_12 itself plays
       no part in the result. */
    int32_t l_1364 = (-1L);
    const int64_t l_1924 = 0L;
    uint32_t l_2062 = 1UL;
    int i;
    /* Once the array is filled, the statement below runs the whole chain from the innermost call
       outwards. The comparison after func_12 gives 1, negated to -1; as a 16-bit dividend that is
       65535, and divided by g_1699 = 1 it stays 65535. As an 8-bit factor it is -1 again, so with
       g_1923 = 119 func_2 receives -119, or 0xFFFFFF89. The pointer func_2 returns is then stored
       in g_36, replacing the one set inside func_2. */
    for (i = 0; i < 6; i++)
        l_1361[i] = &g_83;
    (*g_1557) = func_2((safe_mul_func_int8_t_s_s((safe_div_func_uint16_t_u_u((safe_unary_minus_func_int64_t_s(((func_12(func_16((safe_mul_func_int8_t_s_s((g_1001 = (func_23(func_28(((*l_34) = l_33), ((g_36 == (g_38 = (void*)0)) < func_39(&g_37[3])), (((safe_sub_func_int32_t_s_s((safe_mul_func_int16_t_s_s(l_33, 65531UL)), (g_681 && (safe_mul_func_uint16_t_u_u((!((!0xA533L) <= l_1317)), l_33))))) > 0xF72FL) , (void*)0), l_33), &g_1165, l_1317, l_1331) , 5L)), g_161[3][0][0])), g_161[1][0][3], g_36, l_1331), l_1364, g_736) , &l_1364) != (void*)0))), g_1699)), g_1923)), g_214, l_1924, g_161[8][0][1]);
    /* Narrowed from uint32_t to the int8_t return type; 1 fits, so the result is 1. main ignores
       it and relies on the globals instead. */
    return l_2062;
}


/* ------------------------------------------ */
/* 
 * reads : g_38 g_1165 g_1353 g_1557 g_35 g_1934 g_336 g_41 g_946 g_1962 g_940 g_1277 g_1278 g_89 g_1985 g_1988 g_365 g_2012 g_406 g_681 g_84 g_85 g_346 g_1588 g_112 g_109 g_1556 g_36
 * writes: g_1165 g_940 g_45 g_36 g_336 g_42 g_946 g_1962 g_89 g_1278 g_1986 g_344 g_138 g_106 g_109
 */
static int32_t * func_2(uint32_t  p_3, int64_t  p_4, const uint32_t  p_5, int8_t  p_6)
{ /* block id: 835 */
    uint32_t **l_1928[3][7] = {{&g_736,&g_736,&g_736,&g_736,&g_736,&g_736,&g_736},{&g_736,(void*)0,&g_736,(void*)0,&g_736,(void*)0,&g_736},{&g_736,&g_736,&g_736,&g_736,&g_736,&g_736,&g_736}};
    uint32_t ***l_1927 = &l_1928[2][6];
    uint32_t ****l_1926 = &l_1927;
    /* Initialised with the address of l_1926, so the comparison l_1925 != &l_1926 in the first
       statement gives 0 and the OR leaves *g_38 unchanged. */
    uint32_t *****l_1925 = &l_1926;
    /* Element 9 is used as a value in several conditions. Being -1, it has all bits set, so XOR
       with 0 or 1 gives -1 or -2, both of which keep every bit of the mask 0xF6 applied later. */
    int32_t l_1935[10] = {(-1L),0xB8E58AD1L,0x0535B558L,0xB8E58AD1L,(-1L),(-1L),0xB8E58AD1L,0x0535B558L,0xB8E58AD1L,(-1L)};
    uint8_t l_1966 = 0xEAL;
    int32_t l_2035 = (-1L);
    int32_t *l_2052 = &g_1165;
    int32_t *l_2053 = &g_45;
    int32_t *l_2054 = &g_45;
    int32_t *l_2055[1][4] = {{&g_37[3],&g_37[3],&g_37[3],&g_37[3]}};
    int16_t l_2056[9] = {0x415FL,0x051EL,0x415FL,0x051EL,0x415FL,0x051EL,0x415FL,0x051EL,0x415FL};
    int32_t l_2057 = (-1L);
    uint32_t l_2058 = 0x46680AE0L;
    int32_t *l_2061[7][5] = {{&g_37[3],&g_37[4],&g_37[4],&g_37[3],&g_37[4]},{&l_1935[4],&l_1935[4],&l_1935[9],&l_1935[4],&l_1935[4]},{&g_37[4],&g_37[3],&g_37[4],&g_37[4],&g_37[3]},{&l_1935[4],&g_45,&g_45,&l_1935[4],&g_45},{&g_37[3],&g_37[3],&g_37[3],&g_37[3],&g_37[3]},{&g_45,&l_1935[4],&g_45,&g_45,&l_1935[4]},{&g_37[3],&g_37[4],&g_37[4],&g_37[3],&g_37[4]}};
    int i, j;
/* Target of the goto deep in the nested loops. Jumping here restarts the g_940 loop from 1 but
   does not rerun the initializers above, so changes made so far to function-level locals such as
   l_1966 are kept. */
lbl_1998:
    (*g_38) |= (l_1925 != &l_1926);
    /* The counter is a global and also the index into g_89, so the limit of 7 matches that array's
       last element. A normal finish leaves g_940 at 8, the value the checksum sees in this run. */
    for (g_940 = 1; (g_940 <= 7); g_940 += 1)
    { /* block id: 839 */
        const uint32_t l_1943 = 4UL;
        const int64_t *l_1984 = &g_1962;
        const int64_t **l_1983 = &l_1984;
        int32_t l_2019 = 0L;
        int32_t l_2039 = 0x7BEB401BL;
        int32_t l_2040 = (-3L);
        int32_t l_2043 = 4L;
        int32_t l_2046[2][8][5] = {{{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)}},{{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)},{1L,1L,(-1L),0x5BD0C273L,(-1L)}}};
        uint16_t l_2047[8][8] = {{0x8032L,0x057EL,0x8032L,0UL,0x057EL,65535UL,65535UL,0x057EL},{0x057EL,65535UL,65535UL,0x057EL,0UL,0x8032L,0x057EL,0x8032L},{0x057EL,0xB179L,0xBD54L,0xB179L,0x057EL,0xBD54L,0UL,0UL},{0x8032L,0xB179L,0UL,0UL,0xB179L,0x8032L,65535UL,0xB179L},{0UL,65535UL,0UL,0UL,0UL,65535UL,0UL,0x8032L},{0xB179L,0x057EL,0xBD54L,0UL,0UL,0xBD54L,0x057EL,0xB179L},{0x8032L,0UL,65535UL,0UL,0UL,0UL,65535UL,0UL},{0xB179L,65535UL,0x8032L,0xB179L,0UL,0UL,0xB179L,0x8032L}};
        int i, j, k;
        /* g_45 is reset on each pass of the outer loop. In this run the body completes once, for
           g_940 = 1 and g_45 = 0; it makes g_1165 nonzero, and each later entry then leaves at the
           first test. The final value of g_45 is therefore 0, set when g_940 reached 7. */
        for (g_45 = 0; (g_45 <= 7); g_45 += 1)
        { /* block id: 842 */
            int32_t *l_1929 = (void*)0;
            const uint64_t l_1936 = 0xF502163C475F8206LL;
            uint16_t *l_1937 = &g_336;
            int32_t l_2041 = 0x01D13643L;
            int32_t l_2042 = 0L;
            int32_t l_2044 = 0x0DC974F8L;
            int32_t l_2045[9] = {0x2A8A3960L,0x2E2BB82EL,0x2A8A3960L,0x2E2BB82EL,0x2A8A3960L,0x2E2BB82EL,0x2A8A3960L,0x2E2BB82EL,0x2A8A3960L};
            uint64_t ****l_2050 = &g_308;
            int i;
            /* Tests g_1165 through g_38. func_23 left it at 0, which lets the first pass through,
               and the store of 0xD9896C6A further down makes it nonzero. The break ends only the
               g_45 loop, so g_940 keeps advancing. */
            if ((**g_1353))
                break;
            (*g_1557) = l_1929;
            /* Narrows g_336 as a side effect. 2884 * 180 is nonzero modulo 65536 and l_1935[9] is
               -1, so the && gives 1. XOR with l_1936 makes the low 16 bits 0x8207, and 0x1F3D &
               0x8207 is 0x0205. The shift count is a remainder by 1 mod -74, which is 1, so it is
               0 whatever the division by p_5 gives. The test sees 0x0205 and takes the first
               block. */
            if ((safe_lshift_func_uint16_t_u_u(((*l_1937) &= (((safe_mul_func_uint16_t_u_u(g_35, g_1934)) && l_1935[9]) ^ l_1936)), (safe_mod_func_int64_t_s_s((safe_div_func_int8_t_s_s((safe_unary_minus_func_uint32_t_u(l_1943)), p_5)), (safe_mod_func_int16_t_s_s(1L, p_6)))))))
            { /* block id: 846 */
                uint8_t l_1946 = 0x8AL;
                /* One value goes to two widths. g_1165 receives all 32 bits of 0xD9896C6A through
                   g_38, while l_1946 takes in only the low byte: 0x8A | 0x6A is 0xEA. The nonzero
                   g_1165 is what ends the g_45 loop on its next test. */
                l_1946 |= ((*g_38) = 0xD9896C6AL);
            }
            else
            { /* block id: 849 */
                uint32_t l_1959 = 0xC407A97BL;
                int32_t l_1964 = 0xDD37CDA4L;
                uint32_t **l_1982[8][5][5] = {{{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{(void*)0,&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{(void*)0,&g_713[0],&g_713[0],(void*)0,&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]}},{{(void*)0,(void*)0,(void*)0,&g_713[0],(void*)0},{&g_713[0],(void*)0,&g_713[0],&g_713[0],(void*)0},{&g_713[0],&g_713[0],(void*)0,&g_713[0],&g_713[0]},{(void*)0,(void*)0,&g_713[0],&g_713[0],(void*)0},{&g_713[0],(void*)0,&g_713[0],&g_713[0],(void*)0}},{{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],(void*)0},{(void*)0,&g_713[0],&g_713[0],(void*)0,&g_713[0]},{(void*)0,&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{(void*)0,&g_713[0],&g_713[0],(void*)0,&g_713[0]}},{{&g_713[0],&g_713[0],&g_713[0],(void*)0,&g_713[0]},{&g_713[0],(void*)0,&g_713[0],(void*)0,&g_713[0]},{&g_713[0],(void*)0,(void*)0,&g_713[0],(void*)0},{(void*)0,(void*)0,&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],(void*)0,(void*)0}},{{&g_713[0],&g_713[0],(void*)0,&g_713[0],&g_713[0]},{(void*)0,&g_713[0],&g_713[0],(void*)0,&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{(void*)0,&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,(void*)0,&g_713[0],&g_713[0]}},{{(void*)0,&g_713[0],&g_713[0],&g_713[0],(void*)0},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,&g_713[0],(void*)0,(void*)0},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],(void*)0},{&g_713[0],&g_713[0],&g_713[0],(void*)0,&g_713[0]}},{{&g_713[0],&g_713[0],(void*)0,&g_713[0],(void*)0},{(void*)0,&g_713[0],&g_713[0],&g_713[0],(void*)0},{&g_713[0],(void*)0,&g_713[0],(void*)0,&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],(void*)0,&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],(void*)0,&g_713[0]}},{{&g_713[0],&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{(void*)0,(void*)0,(void*)0,(void*)0,&g_713[0]},{(void*)0,&g_713[0],(void*)0,&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0],(void*)0},{(void*)0,(void*)0,&g_713[0],&g_713[0],(void*)0}}};
                uint32_t ***l_1981 = &l_1982[3][4][3];
                int16_t **l_1987 = (void*)0;
                int32_t *l_2038[2];
                int i, j, k;
                for (i = 0; i < 2; i++)
                    l_2038[i] = &g_37[2];
                /* Uses g_42 as its counter, so while this loop runs, anything that reads g_42 sees
                   the loop position and not the value left by func_28. */
                for (g_42 = 1; (g_42 <= 7); g_42 += 1)
                { /* block id: 852 */
                    uint8_t l_1947 = 1UL;
                    int64_t *l_1960 = &g_946;
                    int64_t *l_1961 = &g_1962;
                    uint8_t l_1963[4][1];
                    uint64_t **l_1980[2];
                    int8_t *l_1995 = &g_1001;
                    int8_t **l_1994 = &l_1995;
                    uint8_t *l_2020 = (void*)0;
                    uint8_t *l_2021 = (void*)0;
                    uint8_t *l_2022 = &l_1963[1][0];
                    uint32_t l_2036 = 0x34C66837L;
                    int i, j;
                    /* These elements must be filled before the condition below reads l_1963[3][0]
                       and l_1963[1][0]. 246 is 0xF6, so the first of them acts as a mask that
                       clears bits 0 and 3. */
                    for (i = 0; i < 4; i++)
                    {
                        for (j = 0; j < 1; j++)
                            l_1963[i][j] = 246UL;
                    }
                    for (i = 0; i < 2; i++)
                        l_1980[i] = &g_112;
                    /* The value tested is the one stored in g_89[g_940]. With l_1935[9] = -1, the
                       XOR yields -1 or -2, and masking with 246 gives 246 either way. 246 &
                       0x073B610F is 6, so the first block is taken. On the way g_946 is ANDed with
                       a comparison result, g_1962 is XORed with a quotient, and l_1964 receives
                       the same 246. */
                    if (((l_1964 = ((l_1947 > (0x4C126610L <= p_6)) , (g_89[g_940] = ((+((p_3 >= ((l_1943 > (safe_div_func_uint8_t_u_u((p_5 , (((*l_1961) ^= (safe_div_func_uint64_t_u_u(((safe_lshift_func_uint16_t_u_u(l_1935[9], 12)) >= 0xB4L), ((*l_1960) &= ((safe_mod_func_int8_t_s_s(((safe_sub_func_uint32_t_u_u(((l_1959 , g_41) ^ l_1935[7]), p_5)) & 1UL), l_1947)) == l_1943))))) != l_1959)), l_1943))) || 0UL)) ^ l_1935[9])) & l_1963[3][0])))) & 0x073B610FL))
                    { /* block id: 857 */
                        int32_t *l_1965 = &l_1964;
                        uint64_t ****l_1977 = &g_308;
                        --l_1966;
                        (*g_38) = (safe_rshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u((safe_mul_func_uint8_t_u_u(0x64L, l_1959)), ((*l_1937) = ((void*)0 == l_1977)))) , (((((((((((*g_1277) = (*g_1277)) != (void*)0) <= (safe_div_func_int8_t_s_s((p_5 >= (l_1980[1] != ((1L != p_3) , (void*)0))), p_6))) , p_3) , l_1981) == &l_1982[3][4][3]) , &p_5) != &g_89[g_940]) >= p_5) , g_89[g_940])), 0x1512L)), l_1963[1][0]));
                        (*g_1985) = l_1983;
                    }
                    else
                    { /* block id: 863 */
                        uint32_t l_1989 = 0x41964B23L;
                        (*g_1988) = l_1987;
                        /* Leaves the g_42 loop, not just the block, so the statements after that
                           loop run next and set *g_38 to -7. */
                        if (p_3)
                            break;
                        l_1964 |= ((*g_38) ^= l_1989);
                    }
                    /* The right side is 1 ^ 0xEBCD313D4BAD17E1, a 64-bit constant ending in 17E0,
                       because &p_4 is non-null and the shift result is dropped by a comma. An
                       8-bit l_1963[1][0] cannot equal it, so the second block follows. The
                       operands still matter for their effects: g_336 becomes 65534 and l_1995 is
                       aimed at g_681. */
                    if ((l_1963[1][0] == (((((safe_mul_func_uint16_t_u_u(((*l_1937) = 65534UL), (safe_add_func_int16_t_s_s(0L, (((*l_1994) = &g_681) == (void*)0))))) <= 0xC9914EFDL) , &p_4) != (void*)0) ^ ((safe_rshift_func_int16_t_s_u((&l_1982[3][4][3] == &g_443), g_365)) , 0xEBCD313D4BAD17E1LL))))
                    { /* block id: 871 */
                        int32_t **l_1999 = &g_138;
                        if (l_1936)
                            goto lbl_1998;
                        (*g_1557) = ((*l_1999) = &l_1935[6]);
                    }
                    else
                    { /* block id: 875 */
                        uint32_t l_2010 = 0x3872E3E9L;
                        int32_t *l_2011 = &g_106;
                        (*g_1557) = l_1929;
                        (*g_38) ^= ((safe_div_func_uint16_t_u_u((p_5 ^ (((safe_add_func_uint16_t_u_u(p_4, 0x3CBDL)) , (safe_mod_func_uint32_t_u_u(0x7C26B898L, p_4))) && (safe_add_func_uint32_t_u_u((((!p_3) >= p_3) == 1L), (safe_unary_minus_func_uint32_t_u((((*l_2011) = (((((p_3 & l_2010) & p_5) > p_3) , p_3) <= l_1943)) , g_2012[1][8]))))))), p_3)) < p_3);
                    }
                    /* The right operand of && ends in a comparison result tested with > 1, so it
                       is 0, and the whole && is 0. ANDing that into **g_1588 clears the target,
                       g_109[0] by default, and the test fails. The left operand still runs,
                       updating g_946, p_4, l_2019, g_336 and l_1963[1][0]. Its value is the low 16
                       bits of p_5 shifted right by 9, so for p_5 below 512 the right side, with
                       its store to g_1962, is skipped. */
                    if ((((**g_1588) &= (((safe_mod_func_int64_t_s_s(((*l_1960) = p_5), (p_4 , (p_4 = (l_2019 ^= (safe_lshift_func_uint16_t_u_u((((*l_1937)++) >= p_3), 4))))))) , (((*l_2022) &= g_406) , (safe_rshift_func_uint16_t_u_u(p_5, 9)))) && ((((((*l_1961) = (3L > ((*l_1937) = ((safe_add_func_uint16_t_u_u(((safe_div_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((((safe_sub_func_int64_t_s_s(((*l_1960) = (safe_add_func_int32_t_s_s((p_5 | g_681), l_2035))), (*g_84))) && (-7L)) <= g_1165) <= g_346), l_2036)), l_2019)) <= 1L), p_4)) , 0x4CC1L)))) < l_1966) > p_6) == 0xB0CADF0AL) > 1L))) & l_1964))
                    { /* block id: 889 */
                        uint32_t *l_2037[2];
                        int i;
                        for (i = 0; i < 2; i++)
                            l_2037[i] = &l_2036;
                        (*g_38) = (((void*)0 != l_2037[1]) > (1L < p_6));
                        (*g_1557) = l_1929;
                    }
                    else
                    { /* block id: 892 */
                        /* Returns from inside three loops whose counters are globals, so g_940,
                           g_45 and g_42 keep the positions they had reached, and the checksum
                           would include them. */
                        return (*g_1353);
                    }
                }
                (*g_38) = (-7L);
                ++l_2047[6][3];
                (*g_1557) = (**g_1556);
            }
            (*g_1557) = &l_2019;
        }
    }
    --l_2058;
    (**g_1556) = &l_1935[9];
    /* Reads g_38 after all re-aiming is done. In this run that is &g_1165, which func_1 then
       stores in g_36 in place of the address assigned just above. */
    return (*g_1353);
}


/* ------------------------------------------ */
/* 
 * reads : g_518 g_37 g_89 g_1353 g_38 g_1165 g_344 g_345 g_346 g_946 g_41 g_1352 g_109 g_164 g_261 g_42 g_161 g_1512 g_248 g_565 g_36 g_890 g_467 g_83 g_1001 g_1556 g_1202 g_1203 g_734 g_735 g_1278 g_308 g_1587 g_336 g_84 g_85 g_112 g_917 g_1588 g_45 g_444 g_445 g_35 g_940 g_1699 g_401
 * writes: g_518 g_37 g_940 g_365 g_681 g_1165 g_89 g_109 g_164 g_917 g_248 g_1510 g_42 g_1512 g_1352 g_36 g_890 g_1001 g_946 g_111 g_1588 g_346 g_565 g_35 g_345
 */
static uint32_t  func_12(const uint16_t  p_13, uint32_t  p_14, const int32_t * p_15)
{ /* block id: 605 */
    /* Value given to g_940 inside the first large condition. Because it is 1, the || there becomes
       true, which forces the surrounding > comparison to 0 and so g_365 to 0. */
    int8_t l_1375 = 1L;
    int32_t l_1379 = 0x486D70BEL;
    int32_t l_1381[1][6][1] = {{{0L},{0x37892C5AL},{0L},{0x37892C5AL},{0L},{0x37892C5AL}}};
    int32_t l_1385 = 0L;
    int32_t l_1386 = 8L;
    int32_t l_1390 = 0x0378BD63L;
    int32_t l_1391[10][2][9] = {{{0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L},{0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L}},{{1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L,0x826F1375L},{0x826F1375L,0xFC9856BBL,8L,8L,0xFC9856BBL,0x826F1375L,0xFC9856BBL,8L,8L}},{{1L,1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L},{0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L}},{{0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L},{1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L,0x826F1375L}},{{0x826F1375L,0xFC9856BBL,8L,8L,0xFC9856BBL,0x826F1375L,0xFC9856BBL,8L,8L},{1L,1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L}},{{0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L},{0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L}},{{1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L,0x826F1375L},{0x826F1375L,0xFC9856BBL,8L,8L,0xFC9856BBL,0x826F1375L,0xFC9856BBL,8L,8L}},{{1L,1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L},{0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L}},{{0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L},{1L,0x826F1375L,8L,0x826F1375L,1L,1L,0x826F1375L,8L,0x826F1375L}},{{0x826F1375L,0xFC9856BBL,8L,8L,0xFC9856BBL,0x826F1375L,0xFC9856BBL,8L,8L},{1L,0x826F1375L,0xAED38544L,0xFC9856BBL,0xAED38544L,0x826F1375L,0x826F1375L,0xAED38544L,0xFC9856BBL}}};
    int32_t l_1393 = 0x08FE096DL;
    /* Nonzero at the start, so the g_681 loop below breaks in its first pass. The l_1379 loop
       reuses this variable as a counter and leaves it at -1, which is nonzero as well. */
    int64_t l_1394 = 7L;
    int16_t l_1429 = 0L;
    uint32_t l_1430 = 0x34E881DCL;
    int64_t l_1452 = 0L;
    uint8_t l_1548 = 254UL;
    uint32_t l_1549 = 0xC5086F26L;
    int16_t l_1577 = 1L;
    uint64_t ***l_1601 = &g_111[3];
    uint32_t **l_1611 = &g_736;
    int8_t l_1652 = 0x8BL;
    int16_t l_1794[10] = {0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L,0x51A6L};
    int32_t l_1856 = 0x00778433L;
    uint64_t l_1858 = 1UL;
    uint16_t *l_1880 = (void*)0;
    uint16_t l_1895 = 0xC18DL;
    int16_t *l_1897 = &l_1429;
    int16_t **l_1896 = &l_1897;
    int32_t l_1902 = 0x7D98E7A7L;
    uint16_t l_1903 = 65534UL;
    int8_t *l_1912 = &g_1001;
    /* This and l_1916 hold the same address, &g_713[0], so the comparison l_1915 == l_1916 near
       the end gives 1. */
    uint32_t **l_1915 = &g_713[0];
    uint32_t **l_1916 = &g_713[0];
    uint32_t l_1919 = 0UL;
    int64_t *l_1921[1][8] = {{&g_940,&g_940,&g_946,&g_940,&g_940,&g_946,&g_940,&g_940}};
    int64_t **l_1920 = &l_1921[0][0];
    uint16_t *l_1922[6][1][6] = {{{&g_890,&g_890,&g_565[2],&g_565[2],&g_890,&g_890}},{{&g_890,&g_565[2],&g_565[2],&g_890,&g_890,&g_565[2]}},{{&g_890,&g_890,&g_565[2],&g_565[2],&g_890,&g_890}},{{&g_890,&g_565[2],&g_565[2],&g_890,&g_890,&g_565[2]}},{{&g_890,&g_890,&g_565[2],&g_565[2],&g_890,&g_890}},{{&g_890,&g_565[2],&g_565[2],&g_890,&g_890,&g_565[2]}}};
    int i, j, k;
    /* The limit of 4 is set by the arrays indexed with this global: g_37[g_518] has five elements,
       g_89[g_518 + 3] has eight, and l_1726[g_518 + 3] has nine rows. In this run the function
       returns during the first pass, so g_518 is left at 1 and only g_37[1] is changed. */
    for (g_518 = 1; (g_518 <= 4); g_518 += 1)
    { /* block id: 608 */
        uint64_t *****l_1374 = &g_1278;
        int32_t l_1383 = 0x2C3793F0L;
        int32_t l_1384[9][10][2] = {{{0x515EEF8FL,0L},{0xF4097F96L,1L},{0xD0721E52L,1L},{(-1L),1L},{0xD0721E52L,1L},{0xF4097F96L,0L},{0x515EEF8FL,0x515EEF8FL},{1L,(-1L)},{(-8L),0x1BED061DL},{0x81FE49D7L,0x6E36F8E0L}},{{0x04ABABBCL,0x81FE49D7L},{0L,0xD0721E52L},{0L,0x81FE49D7L},{0x04ABABBCL,0x6E36F8E0L},{0x81FE49D7L,0x1BED061DL},{(-8L),(-1L)},{1L,0x515EEF8FL},{0x515EEF8FL,0L},{0xF4097F96L,1L},{0xD0721E52L,1L}},{{(-1L),1L},{0xD0721E52L,1L},{0xF4097F96L,0L},{0x515EEF8FL,0x515EEF8FL},{1L,(-1L)},{(-8L),0x1BED061DL},{0x81FE49D7L,0x6E36F8E0L},{0x04ABABBCL,0x81FE49D7L},{0L,0xD0721E52L},{0L,0x81FE49D7L}},{{0x04ABABBCL,0x6E36F8E0L},{0x81FE49D7L,0x1BED061DL},{(-8L),(-1L)},{1L,0x515EEF8FL},{0x515EEF8FL,0L},{0xF4097F96L,1L},{0xD0721E52L,1L},{(-1L),1L},{0xD0721E52L,1L},{0xF4097F96L,0L}},{{0x515EEF8FL,0x515EEF8FL},{1L,(-1L)},{(-8L),0x1BED061DL},{0x81FE49D7L,0x6E36F8E0L},{0x04ABABBCL,0x81FE49D7L},{0L,0xD0721E52L},{0L,0x81FE49D7L},{0x04ABABBCL,0x6E36F8E0L},{0x81FE49D7L,0x1BED061DL},{(-8L),(-1L)}},{{1L,0x515EEF8FL},{0x515EEF8FL,0L},{0xF4097F96L,1L},{0xD0721E52L,1L},{(-1L),1L},{0xD0721E52L,1L},{0xF4097F96L,0L},{0x515EEF8FL,0x515EEF8FL},{1L,(-1L)},{(-8L),0x1BED061DL}},{{0x81FE49D7L,0x6E36F8E0L},{0x04ABABBCL,0x81FE49D7L},{0L,0xD0721E52L},{0L,0x81FE49D7L},{0x81FE49D7L,0x515EEF8FL},{0xA7641EBAL,1L},{1L,0xF4097F96L},{0L,0L},{0L,0x41AE73F4L},{(-8L),0L}},{{0x6E36F8E0L,0xD0721E52L},{0xF4097F96L,0xD0721E52L},{0x6E36F8E0L,0L},{(-8L),0x41AE73F4L},{0L,0L},{0L,0xF4097F96L},{1L,1L},{0xA7641EBAL,0x515EEF8FL},{0x81FE49D7L,0xA7641EBAL},{(-1L),0x6E36F8E0L}},{{(-1L),0xA7641EBAL},{0x81FE49D7L,0x515EEF8FL},{0xA7641EBAL,1L},{1L,0xF4097F96L},{0L,0L},{0L,0x41AE73F4L},{(-8L),0L},{0x6E36F8E0L,0xD0721E52L},{0xF4097F96L,0xD0721E52L},{0x6E36F8E0L,0L}}};
        int32_t l_1387 = (-1L);
        uint16_t l_1487 = 1UL;
        int32_t **l_1503[3][1];
        int32_t ***l_1502[8] = {&l_1503[2][0],&l_1503[2][0],&l_1503[2][0],&l_1503[2][0],&l_1503[2][0],&l_1503[2][0],&l_1503[2][0],&l_1503[2][0]};
        int16_t * const l_1534 = &g_518;
        uint8_t *l_1584 = &g_365;
        int64_t *l_1606 = &g_940;
        uint32_t **l_1609 = (void*)0;
        int16_t l_1674 = 0xE0BEL;
        uint32_t ***l_1698[3][4][6] = {{{&l_1611,&l_1609,&l_1609,&l_1611,&l_1609,&l_1611},{&l_1609,&l_1609,&l_1609,&l_1609,&l_1609,&l_1609},{(void*)0,&l_1609,&l_1611,(void*)0,&l_1609,&l_1609},{&l_1611,&l_1609,&l_1609,&l_1611,&l_1609,&l_1611}},{{&l_1609,&l_1609,&l_1609,&l_1609,&l_1609,&l_1609},{(void*)0,&l_1609,&l_1611,(void*)0,&l_1609,&l_1609},{&l_1611,&l_1609,&l_1609,&l_1611,&l_1609,&l_1611},{&l_1609,&l_1609,&l_1609,&l_1609,&l_1609,&l_1609}},{{(void*)0,&l_1609,&l_1611,(void*)0,&l_1609,&l_1609},{&l_1611,&l_1609,&l_1609,&l_1611,&l_1609,&l_1611},{&l_1609,&l_1609,&l_1609,&l_1609,&l_1609,&l_1609},{(void*)0,&l_1609,&l_1611,(void*)0,&l_1609,&l_1609}}};
        uint32_t ****l_1697 = &l_1698[1][2][0];
        uint8_t l_1726[9][4] = {{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL},{1UL,1UL,255UL,255UL}};
        int32_t l_1825 = 0xD2343198L;
        const int32_t *l_1866[3][7][10] = {{{(void*)0,&l_1384[6][3][1],&l_1856,(void*)0,(void*)0,&l_1856,&l_1384[6][3][1],(void*)0,&l_1379,&l_1386},{&l_1386,&l_1379,&l_1386,&g_37[g_518],&l_1385,&l_1384[6][3][1],&g_37[3],(void*)0,&g_42,(void*)0},{&l_1391[9][0][6],&g_45,&l_1386,&g_42,(void*)0,&l_1386,&l_1386,&g_45,&g_42,&l_1384[6][3][1]},{(void*)0,&l_1391[8][1][0],(void*)0,&l_1384[6][3][1],&l_1391[9][0][6],&l_1384[6][3][1],(void*)0,&l_1391[8][1][0],(void*)0,&g_37[g_518]},{&l_1384[6][3][1],(void*)0,(void*)0,&g_37[g_518],&l_1386,&g_45,(void*)0,&g_42,(void*)0,(void*)0},{&g_42,&l_1379,&l_1390,&g_37[g_518],(void*)0,&l_1386,&l_1386,&l_1386,(void*)0,&g_45},{&l_1386,&g_42,&l_1383,&l_1384[6][3][1],&l_1386,&l_1386,&l_1384[6][3][1],&l_1383,&g_42,&l_1386}},{{&l_1386,&l_1383,&l_1391[8][1][0],&g_42,&g_37[0],&g_37[g_518],&g_45,(void*)0,(void*)0,&l_1391[9][0][6]},{&g_37[g_518],&l_1856,&l_1386,&l_1383,&g_37[0],&g_37[3],&l_1386,(void*)0,&g_37[3],&l_1386},{&g_37[0],&g_45,&g_37[g_518],&g_37[g_518],&l_1386,&l_1384[6][3][1],&l_1386,&g_37[g_518],&g_37[g_518],&g_45},{(void*)0,&l_1384[6][3][1],&l_1384[6][3][1],&l_1856,(void*)0,&g_37[3],&g_37[g_518],&g_42,&l_1386,(void*)0},{&l_1391[8][1][0],&l_1386,&g_37[g_518],&l_1385,&l_1386,&g_37[3],&g_37[3],(void*)0,&l_1384[6][3][1],&g_37[g_518]},{(void*)0,(void*)0,&l_1384[6][3][1],(void*)0,&l_1391[9][0][6],&l_1384[6][3][1],&l_1384[6][3][1],&l_1391[9][0][6],(void*)0,&l_1384[6][3][1]},{&g_37[0],&g_37[0],&g_37[g_518],&l_1384[6][3][1],(void*)0,&g_37[3],&g_37[3],&l_1386,&l_1385,&g_37[g_518]}},{{&g_37[g_518],(void*)0,(void*)0,&l_1386,&g_42,&g_37[g_518],&g_37[3],(void*)0,&l_1856,&l_1384[6][3][1]},{&l_1386,&g_37[0],&g_45,&g_37[g_518],&g_37[g_518],&l_1386,&l_1384[6][3][1],&l_1386,&g_37[g_518],&g_37[g_518]},{&l_1386,(void*)0,&l_1386,&g_37[3],(void*)0,&l_1386,&g_37[3],&g_37[0],&l_1383,&l_1386},{&g_42,&l_1386,&l_1391[9][0][6],(void*)0,(void*)0,&g_45,&g_37[g_518],&g_37[0],&g_42,&l_1391[8][1][0]},{&l_1384[6][3][1],&l_1384[6][3][1],&l_1386,&g_42,&l_1383,&l_1384[6][3][1],&l_1386,&l_1386,&l_1384[6][3][1],&l_1383},{(void*)0,&g_45,&g_45,(void*)0,&l_1386,&l_1386,&l_1386,(void*)0,&g_37[g_518],&l_1390},{&l_1384[6][3][1],&l_1856,(void*)0,(void*)0,&g_42,(void*)0,&g_45,&l_1386,&g_37[g_518],(void*)0}}};
        int i, j, k;
        /* The slots hold &g_36, so a double dereference of l_1503[1][0] reaches the current target
           of g_36 and a single one reaches g_36 itself. That is the pointer the loop over l_1385
           assigns back to itself. */
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_1503[i][j] = &g_36;
        }
        /* Stores the element back unchanged and tests it: nonzero picks the first block, zero the
           second. For g_518 = 1 the value is 0xF6CBCB1A, so the first block runs. */
        if ((g_37[g_518] = g_37[g_518]))
        { /* block id: 610 */
            uint64_t *****l_1373 = &g_1278;
            int64_t *l_1376 = &g_940;
            uint8_t *l_1377 = &g_365;
            int32_t l_1382 = 1L;
            int32_t l_1388 = 0x81344FD0L;
            int32_t l_1389 = (-1L);
            int32_t l_1392[1];
            uint16_t l_1395 = 0xB445L;
            int8_t *l_1413 = (void*)0;
            int8_t **l_1412 = &l_1413;
            uint32_t **l_1456 = &g_736;
            uint32_t ***l_1455 = &l_1456;
            uint32_t ****l_1454 = &l_1455;
            uint32_t *****l_1453 = &l_1454;
            uint8_t l_1462 = 0xB8L;
            int32_t ***l_1504 = &l_1503[1][0];
            int i;
            for (i = 0; i < 1; i++)
                l_1392[i] = 0L;
            /* The value tested is the last comma operand, 0x3B188EA9, so the first block follows
               whatever is computed before it. What remains is the side effects. g_89[3] is 5, 5 >
               7 is 0, and 0x88CA == 0 is 0. The left of || is 0, so g_940 = l_1375 is evaluated
               and stores 1. 0 > 1 is 0, and each later step keeps it 0, so g_365 becomes 0. */
            if ((((*l_1377) = (safe_mul_func_uint8_t_u_u(252UL, (safe_mul_func_int8_t_s_s((safe_lshift_func_uint16_t_u_s((((0x88CAL == (g_89[(g_518 + 2)] > ((g_37[g_518] , p_14) , 0x07L))) > (+((safe_unary_minus_func_uint32_t_u((&g_694 == (l_1374 = l_1373)))) || ((*l_1376) = l_1375)))) >= 0xCA8CB468L), 6)), g_37[3]))))) , 0x3B188EA9L))
            { /* block id: 614 */
                int32_t l_1378[2];
                int32_t *l_1380[7];
                int8_t *l_1411[10] = {&g_83,(void*)0,&g_83,&g_681,&g_83,&l_1375,&l_1375,&l_1375,&g_83,&g_83};
                int8_t * const * const l_1410 = &l_1411[6];
                int i;
                for (i = 0; i < 2; i++)
                    l_1378[i] = (-1L);
                for (i = 0; i < 7; i++)
                    l_1380[i] = &l_1378[0];
                l_1395++;
                /* Counts down through a signed int8_t, so the test >= 0 can fail once it reaches
                   -1. In this run the break at the end of the first pass leaves g_681 at 1, the
                   same value it had before the loop. */
                for (g_681 = 1; (g_681 >= 0); g_681 -= 1)
                { /* block id: 618 */
                    uint16_t l_1398[9];
                    const int32_t *l_1400 = &g_37[3];
                    const int32_t **l_1399 = &l_1400;
                    int i;
                    for (i = 0; i < 9; i++)
                        l_1398[i] = 0x68D1L;
                    /* Writes the same value in each of its eight passes, so the result is simply
                       g_37[g_518] = 0x68D1. The loop also overwrites the 1 just stored in g_940
                       and leaves -1 there. */
                    for (g_940 = 7; (g_940 >= 0); g_940 -= 1)
                    { /* block id: 621 */
                        g_37[g_518] = l_1398[8];
                    }
                    /* Reads g_1165 through g_38. It is 0 after func_23, so the pass goes on to the
                       assignment and the break; a nonzero value would start the next pass and skip
                       both. */
                    if ((**g_1353))
                        continue;
                    (*l_1399) = p_15;
                    if (l_1394)
                        break;
                }
                /* The comma keeps only l_1388 as the value to shift. Its low byte is 0xD0, and
                   both that byte and the byte shifted left by one are nonzero, so the first block
                   is taken. The divisions and shifts before the comma store nothing, so they do
                   not affect the outcome. */
                if ((safe_lshift_func_int8_t_s_u(((l_1384[2][6][0] && ((+((((((safe_div_func_int32_t_s_s((safe_div_func_int32_t_s_s(((l_1410 == l_1412) | 0x45522A409E667E6FLL), p_14)), (safe_sub_func_int32_t_s_s(((((((safe_div_func_int32_t_s_s(((~((safe_mod_func_int8_t_s_s((safe_mul_func_uint16_t_u_u(g_37[g_518], (!(safe_lshift_func_int8_t_s_u((safe_unary_minus_func_int64_t_s(p_14)), (safe_rshift_func_int16_t_s_u((**g_344), 10))))))), ((p_14 >= l_1379) , 6UL))) > l_1429)) <= 252UL), g_89[(g_518 + 2)])) & g_946) == 249UL) && l_1430) > 18446744073709551615UL) <= l_1388), l_1384[1][1][1])))) >= 1L) != l_1383) , (*g_345)) && 1L) & 0UL)) ^ g_89[(g_518 + 2)])) , l_1388), 1)))
                { /* block id: 628 */
                    int32_t **l_1435[1];
                    int i;
                    /* The XOR in the statement below has no effect in this run. Its left part
                       comes to 1, and 1 - 4294967290 in 32-bit unsigned arithmetic is 7. g_1352[1]
                       was set to 0 by func_23, so 7 == 0 gives 0 and g_1165 stays 0, which is what
                       lets func_2 enter its loop body. */
                    for (i = 0; i < 1; i++)
                        l_1435[i] = (void*)0;
                    (*g_38) ^= ((safe_sub_func_uint32_t_u_u((((safe_add_func_uint32_t_u_u((l_1435[0] == &p_15), (safe_rshift_func_int16_t_s_s(p_13, 3)))) || l_1391[8][1][7]) & (safe_sub_func_uint64_t_u_u(((safe_sub_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_s((safe_mod_func_int8_t_s_s(((!(safe_lshift_func_uint8_t_u_u(g_41, 2))) <= l_1384[6][3][1]), ((4294967295UL <= (safe_sub_func_int16_t_s_s((!l_1392[0]), ((void*)0 == &g_694)))) ^ l_1452))), (**g_344))) ^ 0L) , (**g_344)), p_14)) || 0xCD1D0E26EC6FCF90LL), 0x78EBD30D935AF496LL))), 4294967290UL)) == g_1352[1]);
                    /* The || skips the store to g_89 when p_13 is nonzero. Here p_13 is 1, so
                       g_89[4] keeps its 5; with p_13 equal to 0 it would receive p_14. */
                    p_15 = ((p_13 || (g_89[(g_518 + 3)] = (((void*)0 != l_1453) , p_14))) , &l_1390);
                    /* The exit taken in this run. It ends the function with g_518 at 1 and leaves
                       the later passes and the code after the loop unexecuted, so the checksum
                       depends on this branch being reached. */
                    return p_14;
                }
                else
                { /* block id: 633 */
                    int32_t **l_1461 = &l_1380[3];
                    (*l_1461) = &l_1384[6][3][1];
                }
                l_1462--;
            }
            else
            { /* block id: 638 */
                uint16_t l_1482[4] = {0x80C4L,0x80C4L,0x80C4L,0x80C4L};
                int32_t **l_1500 = &g_36;
                int32_t ***l_1499[6][3][1] = {{{&l_1500},{&l_1500},{(void*)0}},{{&l_1500},{&l_1500},{(void*)0}},{{&l_1500},{&l_1500},{(void*)0}},{{&l_1500},{&l_1500},{(void*)0}},{{&l_1500},{&l_1500},{(void*)0}},{{&l_1500},{&l_1500},{(void*)0}}};
                uint64_t **l_1516 = (void*)0;
                int i, j, k;
                /* The break leaves the g_518 loop, the nearest enclosing loop at this point, and
                   control continues with the large condition after it. */
                if (p_14)
                    break;
                for (l_1452 = 0; (l_1452 <= 1); l_1452 += 1)
                { /* block id: 642 */
                    for (l_1385 = 0; (l_1385 <= 1); l_1385 += 1)
                    { /* block id: 645 */
                        uint64_t *l_1479 = &g_164;
                        int32_t l_1488 = (-1L);
                        uint64_t *l_1489 = &g_917;
                        uint32_t l_1490 = 0x2419624CL;
                        int i;
                        /* Several updates are nested in this one expression. g_109[l_1385] is ORed
                           with a constant, so 4 becomes 0x324495FEC8566076. g_164 is incremented
                           and the low 16 bits of its old value go to l_1482[1], so
                           0xDDE4B234A561BD86 gives 0xBD86. g_917 receives an 8-bit product. The
                           quotient is stored through g_38 and ORed into l_1386. */
                        l_1386 |= ((*g_38) = (safe_div_func_int32_t_s_s((((((safe_mod_func_uint16_t_u_u((safe_add_func_uint8_t_u_u((safe_mod_func_int16_t_s_s(g_1352[l_1385], ((l_1383 = (((((*l_1489) = (safe_mul_func_int8_t_s_s(((((((&g_734[(l_1452 + 4)] == (void*)0) < (p_14 && (**g_344))) != (safe_div_func_int64_t_s_s((safe_sub_func_uint64_t_u_u((l_1384[6][3][1] = (g_109[l_1385] |= (((void*)0 != &g_38) , 0x324495FEC8566072LL))), (l_1482[1] = ((*l_1479)++)))), (((((safe_mod_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u(p_14, 3)), p_13)) >= g_261) > 0x63L) >= 0x28L) , 0xBE87BEE4A3C2BAC1LL)))) | 0xD42EL) == l_1487) && 0x4159L), l_1488))) & l_1381[0][0][0]) , l_1383) , p_13)) , p_13))), 0xD0L)), 0x7288L)) , 0xF3B6L) || 0xF173L) & 0x7C0AL) == (*g_345)), l_1490)));
                    }
                }
                if ((**g_1353))
                    break;
                for (g_248 = 0; (g_248 <= 1); g_248 += 1)
                { /* block id: 659 */
                    int32_t ****l_1501[10][7] = {{&l_1499[2][1][0],&l_1499[5][0][0],&l_1499[3][0][0],(void*)0,(void*)0,&l_1499[3][0][0],&l_1499[5][0][0]},{&l_1499[2][1][0],&l_1499[5][0][0],&l_1499[0][0][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[0][0][0]},{(void*)0,&l_1499[0][0][0],&l_1499[3][0][0],&l_1499[1][2][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[1][2][0]},{&l_1499[2][1][0],&l_1499[4][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[4][0][0],&l_1499[4][1][0],&l_1499[4][0][0]},{&l_1499[0][0][0],&l_1499[1][2][0],&l_1499[5][0][0],(void*)0,&l_1499[2][1][0],&l_1499[0][1][0],&l_1499[0][1][0]},{&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[4][1][0],&l_1499[2][1][0]},{&l_1499[2][1][0],&l_1499[0][0][0],&l_1499[1][2][0],&l_1499[5][0][0],(void*)0,&l_1499[2][1][0],&l_1499[0][1][0]},{&l_1499[4][0][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[4][1][0],&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[4][0][0]},{&l_1499[2][1][0],&l_1499[5][0][0],&l_1499[0][1][0],(void*)0,&l_1499[0][0][0],&l_1499[3][0][0],&l_1499[1][2][0]},{&l_1499[2][1][0],&l_1499[2][1][0],&l_1499[0][0][0],&l_1499[5][0][0],&l_1499[2][1][0],&l_1499[5][0][0],&l_1499[0][0][0]}};
                    const uint32_t *l_1506[8][10] = {{&g_614,(void*)0,(void*)0,(void*)0,&g_614,(void*)0,&g_614,&g_614,(void*)0,&g_614},{&g_614,&g_614,&g_614,&g_614,&g_614,(void*)0,&g_614,(void*)0,&g_614,(void*)0},{&g_614,&g_614,&g_614,(void*)0,&g_614,&g_614,&g_614,&g_614,&g_614,(void*)0},{&g_614,(void*)0,&g_614,&g_614,&g_614,&g_614,&g_614,&g_614,(void*)0,&g_614},{&g_614,(void*)0,&g_614,(void*)0,(void*)0,(void*)0,&g_614,(void*)0,(void*)0,(void*)0},{(void*)0,&g_614,(void*)0,(void*)0,(void*)0,&g_614,&g_614,&g_614,&g_614,&g_614},{(void*)0,&g_614,&g_614,&g_614,&g_614,(void*)0,&g_614,&g_614,&g_614,(void*)0},{&g_614,(void*)0,(void*)0,&g_614,&g_614,&g_614,(void*)0,(void*)0,&g_614,(void*)0}};
                    const uint32_t **l_1505[8];
                    const int32_t **l_1511 = &g_1510;
                    uint64_t **l_1515 = (void*)0;
                    uint64_t **l_1521 = &g_112;
                    int i, j;
                    for (i = 0; i < 8; i++)
                        l_1505[i] = &l_1506[2][0];
                    (*l_1511) = p_15;
                    (*g_38) |= l_1381[0][2][0];
                    /* Runs for 0 only, because g_42 indexes l_1392 and the middle dimension of
                       g_161, both of size 1. It leaves g_42 at -1. */
                    for (g_42 = 0; (g_42 >= 0); g_42 -= 1)
                    { /* block id: 667 */
                        uint64_t ***l_1517 = (void*)0;
                        uint64_t ***l_1518 = &g_111[1];
                        uint64_t ***l_1519 = &g_111[1];
                        uint64_t ***l_1520[10];
                        uint32_t *l_1525 = &g_1352[0];
                        int i, j, k;
                        for (i = 0; i < 10; i++)
                            l_1520[i] = &l_1516;
                        /* ANDs with g_161[g_518 + 1][0][1]. For g_518 = 1 that element is 8, so at
                           most bit 3 of l_1392[0] can survive. */
                        l_1392[g_42] &= g_161[(g_518 + 1)][g_42][(g_42 + 1)];
                        ++g_1512;
                        (*g_38) |= ((((l_1515 = (void*)0) == (l_1521 = l_1516)) , ((safe_rshift_func_uint8_t_u_s(((~((g_161[(g_42 + 1)][g_42][g_248] , (++(*l_1525))) , (safe_sub_func_int64_t_s_s(((p_14 & (6L || (safe_mod_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((l_1534 == (*g_344)), (-10L))) , 0x50CAL), g_946)))) , 2L), g_565[2])))) < 2L), p_13)) , p_13)) & 0xAB9EE10EA514590CLL);
                    }
                    /* Seven passes that assign g_36 to itself: l_1504 points at l_1503[1][0],
                       which holds &g_36. The only lasting change is the counter, which ends at 10. */
                    for (l_1385 = 3; (l_1385 <= 9); l_1385 += 1)
                    { /* block id: 677 */
                        (**l_1504) = (**l_1504);
                    }
                }
            }
        }
        else
        { /* block id: 682 */
            uint32_t l_1545 = 0UL;
            int32_t * const l_1573 = (void*)0;
            int8_t l_1638 = 0x26L;
            int16_t l_1653[1];
            uint32_t ***l_1696[2];
            uint32_t ****l_1695 = &l_1696[0];
            int64_t **l_1703[8][8];
            int8_t l_1768[7] = {0x6AL,0x6AL,0x6AL,0x6AL,0x6AL,0x6AL,0x6AL};
            int8_t *l_1770 = &l_1375;
            uint64_t *l_1774 = &g_35;
            uint32_t l_1803 = 9UL;
            uint32_t l_1812[2][6][7] = {{{1UL,18446744073709551606UL,18446744073709551614UL,0xBB07CD93L,0UL,1UL,0UL},{0x44CE3ECBL,0xBB07CD93L,0x44CE3ECBL,18446744073709551614UL,0UL,0xAF2929E5L,0xFF103AB9L},{18446744073709551615UL,18446744073709551614UL,0xAF2929E5L,18446744073709551614UL,0xAF2929E5L,18446744073709551614UL,18446744073709551615UL},{18446744073709551614UL,18446744073709551606UL,0xFF103AB9L,0UL,0x457BC0E5L,0xAF2929E5L,0x457BC0E5L},{18446744073709551614UL,0x457BC0E5L,0x457BC0E5L,18446744073709551614UL,0x44CE3ECBL,1UL,18446744073709551614UL},{18446744073709551615UL,1UL,0xFF103AB9L,0x44CE3ECBL,0x44CE3ECBL,0xFF103AB9L,1UL}},{{0x44CE3ECBL,18446744073709551615UL,0xAF2929E5L,18446744073709551606UL,0x457BC0E5L,18446744073709551614UL,18446744073709551614UL},{0xAF2929E5L,18446744073709551615UL,0x44CE3ECBL,18446744073709551615UL,0xAF2929E5L,18446744073709551606UL,0x457BC0E5L},{0xFF103AB9L,1UL,18446744073709551615UL,18446744073709551606UL,0UL,18446744073709551606UL,18446744073709551615UL},{0x457BC0E5L,0x457BC0E5L,18446744073709551614UL,0x44CE3ECBL,1UL,18446744073709551614UL,0xFF103AB9L},{0xFF103AB9L,18446744073709551606UL,18446744073709551614UL,18446744073709551614UL,18446744073709551606UL,0xFF103AB9L,0UL},{0xAF2929E5L,18446744073709551614UL,18446744073709551615UL,0UL,1UL,1UL,0UL}}};
            int32_t l_1820 = 0x25ADBE16L;
            int32_t l_1821 = 0x65432CC0L;
            int32_t l_1822 = (-6L);
            int32_t l_1823 = 1L;
            int32_t l_1824 = (-6L);
            int32_t l_1826 = 0xBCBAED59L;
            int32_t l_1827 = (-1L);
            int32_t l_1828 = 0xDC829418L;
            int32_t l_1829[1][4][7];
            uint64_t ** const ** const *l_1855 = (void*)0;
            uint32_t l_1862 = 0x842C1B6AL;
            int i, j, k;
            for (i = 0; i < 1; i++)
                l_1653[i] = 1L;
            for (i = 0; i < 2; i++)
                l_1696[i] = &l_1609;
            /* Each slot receives the address of l_1606, so dereferencing one gives the pointer to
               g_940, and a second dereference gives g_940 itself. */
            for (i = 0; i < 8; i++)
            {
                for (j = 0; j < 8; j++)
                    l_1703[i][j] = &l_1606;
            }
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                {
                    for (k = 0; k < 7; k++)
                        l_1829[i][j][k] = 6L;
                }
            }
            for (l_1379 = 0; (l_1379 <= 1); l_1379 += 1)
            { /* block id: 685 */
                uint8_t l_1554 = 1UL;
                int32_t *l_1563[1];
                uint64_t **l_1586 = &g_112;
                int32_t l_1597 = (-5L);
                uint32_t **l_1612 = &g_736;
                int16_t l_1743 = 1L;
                int i;
                for (i = 0; i < 1; i++)
                    l_1563[i] = (void*)0;
                /* &l_1429 is non-null, so the inner comparison is 1 == p_13. With p_13 equal to 1
                   the AND keeps only the lowest bit of *g_38; with another p_13 it clears the
                   value and the second block runs. */
                if (((*g_38) &= ((&l_1429 != (void*)0) == p_13)))
                { /* block id: 687 */
                    int16_t l_1544 = 0L;
                    int32_t *l_1574 = &l_1383;
                    int16_t ** const l_1585 = &g_345;
                    /* Reuses the function-level l_1394 as a counter and leaves it at -1. Later
                       code reads it as a shift count and as a nonzero flag, so its value there
                       depends on whether this loop ran. */
                    for (l_1394 = 1; (l_1394 >= 0); l_1394 -= 1)
                    { /* block id: 690 */
                        uint16_t *l_1541 = &g_890;
                        int8_t *l_1555 = &g_1001;
                        int8_t *l_1558[3];
                        uint16_t l_1559 = 0x6C63L;
                        int64_t *l_1562 = &g_946;
                        int32_t l_1572 = 0xDBCE25FCL;
                        int i;
                        for (i = 0; i < 3; i++)
                            l_1558[i] = &g_681;
                        (*g_38) = (safe_rshift_func_int8_t_s_s((l_1559 = (safe_mod_func_uint16_t_u_u(((-1L) | (((((*l_1541) |= (p_13 , 4UL)) ^ (p_14 , (safe_add_func_int32_t_s_s((((++l_1545) == l_1548) && ((((*l_1555) &= (l_1549 , (((((((safe_sub_func_int64_t_s_s(0xC25D83BFB652B14CLL, (safe_sub_func_uint32_t_u_u(p_13, l_1554)))) & 0xDEL) > l_1544) & g_467) <= 0xF7B0AF48B80DEC54LL) , g_83) >= g_565[2]))) > 1UL) < l_1390)), l_1544)))) , (void*)0) == g_1556)), 0x243DL))), 7));
                        (*g_38) = (safe_mod_func_int32_t_s_s(((2L | ((l_1554 || ((*l_1562) = p_13)) | (-1L))) ^ (((((l_1563[0] == (l_1574 = &l_1572)) != p_13) > 1L) , p_14) | p_13)), p_13));
                        /* The comma chain ends in a pointer comparison: &g_345 against l_1585,
                           which was initialised with that same address. It gives 1, so the OR sets
                           the lowest bit of l_1572. Evaluating the left part also overwrites g_890
                           with the result of another comparison. */
                        l_1572 |= ((l_1559 , (((safe_lshift_func_uint16_t_u_s((((l_1577 == p_14) , (((void*)0 == (***g_1202)) , l_1393)) , ((*l_1541) = (((safe_lshift_func_int16_t_s_s((safe_add_func_int64_t_s_s(g_164, (safe_rshift_func_uint16_t_u_u((((void*)0 == &g_940) || 1UL), 5)))), 8)) , (void*)0) != l_1584))), p_13)) != p_14) , &g_345)) == l_1585);
                    }
                    (*g_1587) = ((**g_1278) = l_1586);
                }
                else
                { /* block id: 705 */
                    for (g_42 = 1; (g_42 >= 0); g_42 -= 1)
                    { /* block id: 708 */
                        (*g_38) = (-1L);
                    }
                }
            }
            /* Depends only on p_14. p_15 != p_15 is 0 and shifting it keeps 0; adding -1 in 16
               bits gives 65535, read as -1, and the product is the negated low half of p_14. For
               p_14 = 3 that is -3, so the function returns p_13. For a p_14 whose low 16 bits are
               0 the second block runs. The nested shifts also store a new l_1375. */
            if ((safe_mul_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s((p_15 != p_15), (safe_sub_func_uint8_t_u_u((safe_sub_func_uint64_t_u_u(((safe_mul_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(g_161[1][0][3], ((*l_1770) = (safe_rshift_func_uint8_t_u_s(g_336, (safe_rshift_func_uint16_t_u_u((safe_add_func_int64_t_s_s((((l_1375 >= (-8L)) || (safe_lshift_func_int16_t_s_u(((((((l_1768[0] < ((~p_13) | (l_1391[8][1][0] < l_1391[8][1][0]))) ^ (*g_84)) != g_161[3][0][4]) & 0x4BL) == p_13) != p_13), 14))) , g_161[2][0][3]), l_1381[0][2][0])), 0))))))), (**g_344))) ^ (*g_112)), p_14)), g_917)))), (-1L))), p_14)))
            { /* block id: 773 */
                return p_13;
            }
            else
            { /* block id: 775 */
                int32_t *l_1771 = &l_1379;
                uint64_t **l_1809 = &g_112;
                int32_t l_1813 = 0L;
                int32_t l_1814[2];
                const uint32_t l_1835 = 0x93C3FED7L;
                int32_t l_1861 = 1L;
                int i;
                for (i = 0; i < 2; i++)
                    l_1814[i] = (-8L);
                /* Replaces the caller's pointer with the address of l_1379. The reads of *p_15
                   further down rely on this, as the caller may have passed null. */
                p_15 = l_1771;
                /* Compares &g_35 with g_112, which points at g_109[0], so the result is 0 and
                   g_346 changes from -7 to 0 through g_344. The product with 0 is 0 as well, so
                   l_1386 is unchanged. */
                l_1386 |= (safe_mul_func_int16_t_s_s(((**g_344) = (l_1774 == (*g_1588))), (~((void*)0 == &l_1375))));
                /* Counts down from 3 because it is the second index of l_1726, which has four
                   columns; the row index g_1001 + 3 reaches at most 6 of nine rows. The counter is
                   a global, so its final position would show in the checksum. */
                for (g_1001 = 3; (g_1001 >= 0); g_1001 -= 1)
                { /* block id: 781 */
                    int8_t **l_1782 = &l_1770;
                    int32_t l_1810 = 0x7EEC15BDL;
                    uint16_t *l_1811[7];
                    int8_t l_1816 = 0xECL;
                    int32_t l_1818[4];
                    uint64_t ** const ** const *l_1854[1][1][10] = {{{&g_694,(void*)0,&g_694,(void*)0,&g_694,(void*)0,&g_694,(void*)0,&g_694,(void*)0}}};
                    int i, j, k;
                    for (i = 0; i < 7; i++)
                        l_1811[i] = &g_565[2];
                    for (i = 0; i < 4; i++)
                        l_1818[i] = 7L;
                    /* The comma and assignment chain stores the new byte in l_1726[g_518][g_1001]
                       before shifting it, and the shifted copy goes to l_1794[5]. It also aims
                       l_1770 at g_1001 through l_1782. */
                    l_1794[5] = (safe_rshift_func_uint8_t_u_u((l_1726[g_518][g_1001] = ((safe_add_func_int32_t_s_s((safe_add_func_int16_t_s_s((((*l_1782) = &g_1001) != (void*)0), (+l_1726[(g_518 + 3)][g_1001]))), (safe_lshift_func_int16_t_s_s(0x3451L, ((safe_sub_func_uint16_t_u_u((safe_add_func_int64_t_s_s((safe_lshift_func_uint16_t_u_s(0x1336L, 15)), (safe_sub_func_int32_t_s_s((((l_1726[(g_1001 + 3)][g_1001] <= l_1375) , &l_1674) != (*g_344)), (*g_38))))), 0xD6CDL)) >= (*g_345)))))) ^ l_1726[(g_518 + 3)][g_1001])), l_1394));
                    /* After the comma operators the dividend is (3 <= g_336) &
                       l_1726[g_518][g_1001], which is 0 or 1, and it is reduced modulo p_13. With
                       p_13 = 1 the remainder is 0 and the second block runs. The discarded part
                       still performs stores: l_1379 receives p_14 through l_1771, and l_1810,
                       g_890, g_940 and g_565[2] are overwritten too. */
                    if ((safe_mod_func_int64_t_s_s((((((safe_sub_func_int8_t_s_s((((((((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(l_1803, (g_565[2] = ((((***g_1587) >= ((*l_1606) = (18446744073709551615UL | (safe_add_func_int8_t_s_s((safe_lshift_func_int16_t_s_s(((~((g_890 = (((((*l_1771) = p_14) ^ (((l_1810 = ((0x4ABCFF8B92F83D77LL && ((p_14 || (&l_1774 == l_1809)) , ((void*)0 != &g_405[0]))) < 0xBC1EAF97L)) && g_45) < g_518)) & l_1726[g_518][g_1001]) == p_14)) | l_1385)) , 0x945EL), 1)), 0xA1L))))) & 2L) <= l_1812[0][3][5])))), 0xF6B8L)) || l_1726[(g_518 + 3)][g_1001]) , g_1165) , p_14) ^ 0xC0L) , (*g_444)) , 0L), 0xE4L)) , p_13) , 0x03L) <= g_336) & l_1726[g_518][g_1001]), p_13)))
                    { /* block id: 790 */
                        int16_t l_1815 = 0xA781L;
                        int32_t l_1817 = 0xD500E8C7L;
                        int32_t l_1819[8] = {0x6DA3C5C6L,0L,0x6DA3C5C6L,0x6DA3C5C6L,0L,0x6DA3C5C6L,0x6DA3C5C6L,0L};
                        uint16_t l_1830 = 0UL;
                        int i;
                        --l_1830;
                        if (l_1430)
                            continue;
                        (*l_1771) = (*p_15);
                        (*l_1771) = (safe_sub_func_uint8_t_u_u(255UL, ((((void*)0 == p_15) , l_1835) > (safe_unary_minus_func_int32_t_s((-6L))))));
                    }
                    else
                    { /* block id: 795 */
                        uint16_t l_1843 = 0x8B2FL;
                        (*l_1771) = l_1452;
                        /* p_15 and l_1771 both point at l_1379, so this tests the value just
                           copied from l_1452, reduced to 32 bits. Nonzero ends the g_1001 loop. */
                        if ((*p_15))
                            break;
                        (*g_38) |= (0x34C30A5EEEA4E882LL ^ (safe_rshift_func_uint8_t_u_s(l_1818[2], (((safe_lshift_func_uint16_t_u_s((safe_sub_func_int8_t_s_s(l_1843, (g_41 && (*g_112)))), (safe_mod_func_uint8_t_u_u((+(safe_sub_func_int64_t_s_s(g_161[2][0][1], ((~(safe_mod_func_int16_t_s_s(p_14, (safe_mod_func_uint64_t_u_u(((*l_1774) &= l_1577), (*g_112)))))) & (*p_15))))), 0x06L)))) > (-7L)) == 0x50F5L))));
                        (*l_1771) &= (*g_38);
                    }
                    /* The return inside the body ends the function in the first pass, so l_1577 is
                       3 and l_1858 has been raised once when p_13 is handed back. */
                    for (l_1577 = 3; (l_1577 >= 0); l_1577 -= 1)
                    { /* block id: 804 */
                        int8_t l_1857 = (-8L);
                        l_1855 = l_1854[0][0][5];
                        ++l_1858;
                        return p_13;
                    }
                }
                ++l_1862;
            }
            /* The second store to g_940 happens only if the XOR leaves 0, that is, when g_940 and
               g_917 held the same bits. In that case g_940 becomes -1 or 0, depending on whether
               g_1352[1] is at most 0x241F. */
            l_1391[4][1][6] = ((l_1390 & p_14) == (((*l_1606) ^= g_917) || ((*l_1606) = (safe_unary_minus_func_int64_t_s((g_1352[1] <= 0x241FL))))));
        }
        l_1866[1][6][4] = p_15;
    }
    /* Reached when the g_518 loop ends without a return, and it selects the first block. The right
       side of || is a 0 or 1 XORed with 0x1713, so it is nonzero, the || gives 1, and 1 != 4 is 1.
       Masking l_1386 with -5 clears bit 2: 8 stays 8 and skips the right side. A value of 4
       becomes 0, so the right side runs and sets g_345 to null and l_1390 to 65528. */
    if (((((l_1386 &= ((+(65535UL >= 0xF267L)) , (-5L))) || ((l_1429 <= ((safe_sub_func_uint16_t_u_u(g_1699, (safe_lshift_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_u((safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((l_1390 = 65528UL), (safe_add_func_int16_t_s_s((((((safe_div_func_int64_t_s_s(((((safe_mul_func_uint16_t_u_u((g_401 ^ ((safe_div_func_uint64_t_u_u((safe_div_func_int32_t_s_s((l_1856 = ((l_1549 >= ((safe_mod_func_int32_t_s_s((safe_sub_func_uint8_t_u_u((((((*l_1896) = ((*g_344) = (l_1895 , (void*)0))) == (void*)0) , 0x6487L) | 0x68F6L), 0x7CL)), l_1391[4][1][2])) >= 0x8BC6BE1C4887B04FLL)) == p_13)), l_1549)), (-1L))) & l_1652)), 65535UL)) <= l_1549) || l_1394) == (*g_38)), l_1393)) > l_1430) != 1L) , (-1L)) >= g_37[3]), p_14)))), p_14)), 5)), g_37[3])))) <= 0x59L)) ^ 0x1713L)) != 4L) | l_1394))
    { /* block id: 823 */
        l_1390 = (*g_38);
    }
    else
    { /* block id: 825 */
        int32_t l_1898 = 0xFAB9384FL;
        int32_t l_1899 = (-1L);
        int32_t *l_1900[3];
        int i;
        for (i = 0; i < 3; i++)
            l_1900[i] = &l_1385;
        (*g_38) |= ((**g_1588) <= l_1391[8][1][0]);
        l_1903--;
        return p_13;
    }
    (*g_38) = ((safe_add_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((l_1856 = (((**l_1920) = ((((safe_mul_func_int8_t_s_s(((*l_1912) &= (l_1902 > p_13)), (safe_sub_func_uint32_t_u_u((l_1915 == l_1916), ((*g_1202) == (void*)0))))) < (((safe_sub_func_int16_t_s_s(l_1919, ((void*)0 == l_1920))) == l_1794[5]) , (-6L))) || l_1386) ^ l_1430)) , 0x3AC5L)), l_1794[3])), p_14)) > 1UL);
    /* Narrows the 64-bit l_1452 to the unsigned 32-bit return type, so only its low half reaches
       the caller. */
    return l_1452;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes: g_36
 */
static uint16_t  func_16(uint64_t  p_17, uint8_t  p_18, int32_t * p_19, int32_t * p_20)
{ /* block id: 602 */
    /* Holds the address of g_36, so the store below clears the global pointer itself and not the
       integer it pointed at. */
    int32_t **l_1362 = &g_36;
    uint16_t l_1363 = 1UL;
    (*l_1362) = (void*)0;
    return l_1363;
}


/* ------------------------------------------ */
/* 
 * reads : g_1165 g_36 g_37 g_138 g_42 g_161 g_336 g_1352 g_1328 g_1353 g_565 g_344 g_345 g_346 g_1095 g_38
 * writes: g_42 g_248 g_1352 g_1328 g_38 g_138 g_1165
 */
static uint8_t  func_23(int32_t * p_24, int32_t * p_25, int32_t  p_26, int32_t * p_27)
{ /* block id: 592 */
    /* Serves as the divisor of a remainder, so it has to be nonzero, and is also passed to func_28
       as p_32. */
    int32_t l_1332 = 9L;
    uint8_t *l_1348[7][4][1] = {{{&g_261},{&g_365},{(void*)0},{(void*)0}},{{&g_365},{&g_261},{&g_261},{&g_365}},{{&g_261},{&g_261},{&g_365},{(void*)0}},{{(void*)0},{&g_365},{&g_261},{&g_261}},{{&g_365},{&g_261},{&g_261},{&g_365}},{{(void*)0},{(void*)0},{&g_365},{&g_261}},{{&g_261},{&g_365},{&g_261},{&g_261}}};
    /* Becomes 0 inside the first statement: 132 as an 8-bit value is -124, its negation is 124,
       and 124 mod g_161[1][0][3], which is 1, is 0. The second statement then aims g_138 here and
       reads this 0 back through g_1095, so g_1165 &= 0 clears it. */
    int32_t l_1349 = 0L;
    /* With l_1351 this shows the result of the first statement: 0x9E8B <= 132 is false, so g_248
       is set to 0 and g_1352[1] is ANDed down to 0. The same 0 reaches func_28 as p_30, which
       makes it store -3. */
    uint32_t *l_1350 = &g_248;
    uint32_t *l_1351 = &g_1352[1];
    uint64_t * const l_1354 = &g_109[0];
    int32_t **l_1357 = &g_138;
    uint32_t l_1360 = 4UL;
    /* The statement below also XORs *g_36 into g_42 while its arguments are evaluated: -3 ^
       0xF6CBCB1A is 0x093434E7. The func_28 call then overwrites g_42 with -3, so the intermediate
       value does not last. The returned p_25 goes to g_38, which func_1 had set to null. */
    int i, j, k;
    (*g_1353) = func_28(p_26, ((*l_1351) &= ((*l_1350) = (((((0UL ^ l_1332) , (0xFB81L >= (((+((((((safe_sub_func_int32_t_s_s((*p_25), (safe_rshift_func_uint16_t_u_u((((safe_add_func_int32_t_s_s((safe_lshift_func_uint8_t_u_s((0L > (safe_mod_func_int32_t_s_s(((*g_138) ^= (*g_36)), l_1332))), (safe_unary_minus_func_uint8_t_u((l_1349 = (safe_mod_func_int8_t_s_s((safe_unary_minus_func_int8_t_s(p_26)), g_161[1][0][3]))))))), l_1332)) , p_26) , l_1332), p_26)))) , l_1332) != g_336) , 0xB1445A8DL) > (*p_25)) , 0xF8L)) ^ 0x147EL) <= 0xFC24D805L))) > (-1L)) , 0x9E8BL) <= p_26))), p_25, l_1332);
    (*g_38) &= (((void*)0 == l_1354) , ((((safe_lshift_func_uint16_t_u_s((((((*l_1357) = &l_1349) == p_25) , (((((((*g_36) > ((safe_mod_func_uint8_t_u_u(0x60L, (((-10L) >= ((((0L ^ (l_1360 || p_26)) , 0UL) , g_565[2]) || (**l_1357))) && p_26))) || (-8L))) , p_26) < 1UL) , (**l_1357)) , (**l_1357)) > 7UL)) < 0x3EEF2233D4B2C35CLL), (**g_344))) && (-1L)) != p_26) , (**g_1095)));
    return p_26;
}


/* ------------------------------------------ */
/* 
 * reads : g_138 g_1328
 * writes: g_42 g_1328
 */
static int32_t * func_28(uint64_t  p_29, uint32_t  p_30, int32_t * p_31, uint64_t  p_32)
{ /* block id: 587 */
    uint64_t l_1320 = 0UL;
    int32_t *l_1321 = (void*)0;
    int32_t *l_1322[1];
    int32_t l_1323 = 0x8D3B2616L;
    int16_t l_1324 = 0x9664L;
    int64_t l_1325 = 1L;
    int64_t l_1326 = 0xCEBE3A837F336AF2LL;
    int32_t l_1327 = 0xB3C9A080L;
    int i;
    for (i = 0; i < 1; i++)
        l_1322[i] = &g_37[1];
    /* The subtraction is unsigned, so p_30 = 0 gives 0xFFFFFFFD, stored in the signed target as
       -3. The chained assignment takes the signed value, so l_1320 is sign-extended to
       0xFFFFFFFFFFFFFFFD. */
    l_1320 = ((*g_138) = (safe_sub_func_uint32_t_u_u(p_30, 3UL)));
    /* Unsigned, so going below zero wraps. The call from func_1 takes it from 1 to 0, and the call
       from func_23 takes it from 0 to 18446744073709551615, the value the checksum sees. */
    g_1328--;
    return p_31;
}


/* ------------------------------------------ */
/* 
 * reads : g_37 g_45 g_83 g_41 g_36 g_84 g_42 g_106 g_110 g_112 g_138 g_137 g_806 g_365 g_614 g_89 g_344 g_345 g_346 g_946 g_518 g_336 g_735 g_736 g_565 g_261
 * writes: g_42 g_45 g_83 g_37 g_89 g_106 g_111 g_109 g_138 g_365 g_565 g_261 g_890 g_917 g_940 g_946 g_346 g_336 g_518 g_308
 */
static int16_t  func_39(int32_t * p_40)
{ /* block id: 3 */
    uint32_t l_56[3];
    uint64_t ****l_916 = &g_308;
    int8_t *l_924 = &g_83;
    int32_t l_973 = 0x05CA8817L;
    const int32_t l_987 = 0L;
    int32_t l_1000 = 7L;
    int32_t l_1002 = 0x282AAC70L;
    int32_t l_1006 = 0x93354F34L;
    /* Nonzero and not modified here, so the test at the end of the outer loop breaks out in the
       first pass and g_42 stays at its start value. */
    int32_t l_1008 = (-2L);
    int32_t l_1010[7] = {0L,1L,0L,0L,1L,0L,0L};
    int64_t l_1014 = 0xFFBD3DEDA9EDDD08LL;
    uint8_t l_1059 = 255UL;
    int32_t l_1164 = 0xDB366185L;
    uint32_t **l_1265[5][3][4] = {{{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]}},{{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]}},{{&g_713[0],(void*)0,&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]}},{{&g_713[0],(void*)0,&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,&g_713[0],&g_713[0]}},{{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],&g_713[0],&g_713[0],&g_713[0]},{&g_713[0],(void*)0,&g_713[0],(void*)0}}};
    int32_t **l_1308 = (void*)0;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_56[i] = 0xC1676565L;
/* Target of a goto inside the nested g_45 loop. Jumping here begins the outer loop again with g_42
   = -18, while function-level locals keep their values. */
lbl_1300:
    /* The test is !=, so start and step must meet 27 exactly: -18 plus nine steps of 5 is 27. That
       full count needs every pass to reach the increment. Here the break on l_1008 ends the loop
       in the first pass, so g_42 is -18 afterwards. */
    for (g_42 = (-18); (g_42 != 27); g_42 = safe_add_func_int8_t_s_s(g_42, 5))
    { /* block id: 6 */
        int32_t l_117 = 0xB2A33634L;
        int32_t l_918 = (-6L);
        int16_t *l_943 = &g_518;
        int32_t l_1003 = 2L;
        int32_t l_1011 = 0x0060C40DL;
        int32_t l_1016 = 6L;
        int32_t l_1019[5];
        const uint32_t *l_1042 = &g_89[1];
        const uint32_t **l_1041 = &l_1042;
        uint8_t * const l_1153 = &g_261;
        uint8_t l_1184 = 1UL;
        int32_t *l_1233 = &l_1010[1];
        int32_t l_1252 = 1L;
        const uint32_t *l_1267[1][10][9] = {{{&g_248,&g_248,(void*)0,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,(void*)0,&g_248},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,(void*)0},{&g_248,&g_248,&g_248,&g_248,(void*)0,&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,(void*)0},{&g_248,&g_248,(void*)0,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248},{&g_248,&g_248,(void*)0,&g_248,&g_248,&g_248,(void*)0,(void*)0,(void*)0},{&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,&g_248,(void*)0,&g_248}}};
        const uint32_t **l_1266[6] = {&l_1267[0][4][8],&l_1267[0][4][8],&l_1267[0][4][8],&l_1267[0][4][8],&l_1267[0][4][8],&l_1267[0][4][8]};
        int32_t l_1276[2][10] = {{0xEFC682B6L,0x9C94A82FL,8L,0x9C94A82FL,0xEFC682B6L,(-7L),(-7L),0xEFC682B6L,0x9C94A82FL,8L},{0xB12B8410L,0xB12B8410L,8L,0xEFC682B6L,0xAD5FEBCCL,0xEFC682B6L,8L,0xB12B8410L,0xB12B8410L,8L}};
        int i, j, k;
        for (i = 0; i < 5; i++)
            l_1019[i] = 0x0B474739L;
        /* In this run p_40 is &g_37[3], holding 0xF6CBCB1A, so this block is entered. A zero there
           would return 1 immediately, without the reset of g_261 or the func_51 call. */
        if ((*p_40))
        { /* block id: 7 */
            int64_t l_57 = 0x3CB8E00457A23A34LL;
            int32_t *l_58 = &g_45;
            int32_t l_919 = 1L;
            int8_t *l_925 = &g_681;
            uint32_t ****l_988 = (void*)0;
            int32_t l_999 = (-1L);
            int32_t l_1009 = (-2L);
            int32_t l_1012 = 0x7817FDD5L;
            int32_t l_1013 = 0xCA435F81L;
            int32_t l_1018 = (-1L);
            int32_t l_1020 = 0xCED6D715L;
            int32_t l_1021 = 1L;
            int32_t l_1022 = (-5L);
            int32_t l_1023 = 0x39D3D97FL;
            int32_t l_1024 = 7L;
            /* Start and end value are both -4, so the body is not entered and the loop acts as the
               assignment g_45 = -4. That value is the divisor in the expression after the loop.
               Changing either constant would bring func_48 and func_61, with their writes, into
               the run. */
            for (g_45 = (-4); (g_45 != (-4)); g_45 = safe_add_func_int8_t_s_s(g_45, 3))
            { /* block id: 10 */
                uint32_t **l_872 = &g_736;
                int32_t l_885 = 0xC50C1630L;
                int32_t l_891 = 5L;
                int32_t l_893 = 0x2D4BB41BL;
                int32_t l_894 = 0xE7717169L;
                int32_t l_976 = (-1L);
                int64_t l_984 = (-1L);
                uint32_t *l_986 = &g_248;
                uint8_t l_997[3];
                int32_t l_1015 = 1L;
                int32_t l_1017[9] = {3L,0x5CF0787AL,3L,3L,0x5CF0787AL,3L,3L,0x5CF0787AL,3L};
                /* Unsigned and 0 at first, so the decrement further down wraps it to
                   18446744073709551615. */
                uint64_t l_1025 = 0UL;
                uint64_t ***l_1030 = &g_111[0];
                int i;
                for (i = 0; i < 3; i++)
                    l_997[i] = 0xE6L;
                /* Three calls are nested here. func_61 receives only the low byte of g_37[3], and
                   its result is stored through g_112. func_51 ignores the number built from that
                   and returns g_138. func_48 then sets bit 0 of *p_40 and returns the integer
                   behind g_138, which decides the branch. */
                if (func_48(func_51(((safe_div_func_int8_t_s_s(0x5BL, (l_57 = l_56[0]))) , (((l_58 == l_58) == l_56[0]) >= (safe_mod_func_uint16_t_u_u(((((*g_112) = func_61(g_37[3])) | g_45) != ((safe_lshift_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_u(l_117, l_117)), 3)) | l_117)), l_56[2])))), &g_42), p_40))
                { /* block id: 411 */
                    uint8_t *l_875 = &g_365;
                    int8_t *l_886[6] = {&g_681,&g_681,&g_681,&g_681,&g_681,&g_681};
                    uint16_t *l_887 = &g_565[9];
                    int32_t l_888 = 0xD579ED49L;
                    uint8_t *l_889 = &g_261;
                    int32_t l_892 = 0x5D78FA37L;
                    uint8_t l_903 = 0xD5L;
                    int i;
                    (*g_36) = (((*p_40) , (safe_add_func_int8_t_s_s((safe_unary_minus_func_uint16_t_u(g_806)), (((safe_div_func_int16_t_s_s((+((l_893 = (safe_div_func_int32_t_s_s((safe_rshift_func_uint8_t_u_s(((safe_sub_func_int64_t_s_s((safe_mul_func_int8_t_s_s((l_891 = ((*l_58) >= ((((safe_unary_minus_func_int8_t_s((safe_sub_func_int8_t_s_s(((!(safe_lshift_func_int16_t_s_u((((safe_add_func_int8_t_s_s((safe_sub_func_uint64_t_u_u((safe_mul_func_uint8_t_u_u(((void*)0 == l_872), (safe_div_func_uint32_t_u_u(((++(*l_875)) != g_614), (((safe_add_func_int32_t_s_s((safe_div_func_uint16_t_u_u(((g_890 = ((*l_889) = (safe_add_func_uint16_t_u_u((l_888 |= ((*l_887) = (((18446744073709551611UL <= (!0xDD66B7F0L)) | (l_885 = ((*p_40) || l_885))) , g_37[2]))), g_89[5])))) & l_891), 0xF3E3L)), l_892)) | l_117) & (-1L)))))), l_892)), 0x63L)) & l_891) | (*l_58)), 9))) <= (*l_58)), 0xBFL)))) && (**g_344)) < l_892) , l_885))), l_56[2])), 0xBBB40C5ECE768B77LL)) , l_117), l_56[0])), l_56[0]))) != (*g_345))), (*l_58))) , l_888) , 0L)))) == l_894);
                    /* The comma makes l_919 a copy of *p_40 taken after the stores to its left.
                       One of them writes *g_36 as a 0 or 1 compared with >= 0xC1676565, which is
                       0. When g_36 and p_40 both point at g_37[3], l_919 is therefore 0. */
                    l_919 = ((18446744073709551607UL < (safe_div_func_uint32_t_u_u((((safe_mul_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u(((safe_unary_minus_func_int32_t_s(((*g_36) = (((safe_unary_minus_func_int16_t_s((((*l_887) = ((**g_344) == l_903)) | (safe_lshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(((((safe_add_func_uint16_t_u_u((((*l_875) |= (safe_sub_func_int32_t_s_s((safe_sub_func_int8_t_s_s(((l_894 <= (safe_sub_func_int8_t_s_s((l_888 , (l_891 &= l_894)), (((&g_695[1][0][0] != l_916) , (g_917 = l_56[1])) == (*g_138))))) , 0L), l_894)), 8L))) ^ l_888), 0x57FDL)) < (*l_58)) & 0x85C692C65654BE70LL) <= l_918), l_885)), 2))))) >= l_885) >= l_56[1])))) , (*l_58)), 0xB0L)), 0x2719L)) ^ 0x0A59L) == l_117), l_894))) , (*p_40));
                    if (l_893)
                        break;
                    /* Leaves both enclosing loops and starts the outer one again if the counter
                       g_365, raised in the expression above, is nonzero. */
                    if (g_365)
                        goto lbl_1300;
                }
                else
                { /* block id: 428 */
                    int8_t **l_926 = (void*)0;
                    int8_t **l_927 = &l_925;
                    int32_t l_936 = (-5L);
                    int64_t *l_938 = &l_57;
                    int64_t *l_939 = &g_940;
                    int64_t *l_944 = (void*)0;
                    int64_t *l_945 = &g_946;
                    uint64_t l_979 = 5UL;
                    int32_t **l_990 = &g_138;
                    int32_t ***l_989 = &l_990;
                    uint64_t *****l_992 = &l_916;
                    int32_t l_1005 = 0x932332F6L;
                    int32_t l_1007[6];
                    int i;
                    for (i = 0; i < 6; i++)
                        l_1007[i] = 0x308A1D42L;
                    /* While g_346 is -7 the dividend is -5 whatever g_946 becomes: the || with 1
                       gives 1, 1 < -7 is 0, and 0 ^ -5 is -5. The stores still take place: g_940
                       and l_57 receive !(-5), which is 0, and g_946 is XORed with g_45. */
                    if ((safe_mod_func_int16_t_s_s(((((((*l_945) ^= ((((safe_sub_func_int32_t_s_s(0L, (l_924 != ((*l_927) = l_925)))) != (safe_lshift_func_uint16_t_u_s(((*p_40) != ((safe_lshift_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_s(g_83, 9)) | (l_936 | ((*l_939) = ((*l_938) = (!l_936))))), (safe_rshift_func_uint8_t_u_s(((void*)0 != l_943), 7)))) >= l_936)), (*l_58)))) , g_37[0]) , g_45)) >= 1UL) || 1UL) < g_346) ^ l_936), g_518)))
                    { /* block id: 433 */
                        const uint32_t l_982[9] = {0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L,0x3AC9FF34L};
                        uint16_t *l_983 = &g_336;
                        int32_t l_985 = 0xE38BC44AL;
                        int i;
                        (*p_40) = (safe_lshift_func_int16_t_s_s((safe_unary_minus_func_int16_t_s((((((safe_mod_func_int16_t_s_s((((safe_lshift_func_uint16_t_u_s(g_89[5], (safe_lshift_func_int16_t_s_s(((*l_943) = (l_56[0] > (safe_lshift_func_uint16_t_u_s(((safe_mod_func_uint8_t_u_u((l_918 || ((safe_div_func_int16_t_s_s((l_918 < ((((safe_sub_func_uint32_t_u_u((l_985 = (((safe_div_func_int32_t_s_s((l_936 < (safe_add_func_int16_t_s_s((safe_rshift_func_int8_t_s_s(((!((*l_983) ^= ((safe_sub_func_uint32_t_u_u(l_973, (safe_add_func_uint32_t_u_u(l_976, (((safe_lshift_func_int16_t_s_u(((**g_344) ^= l_979), 6)) , (((safe_sub_func_int8_t_s_s(((*g_138) != l_982[4]), l_56[0])) , 0x2AL) != l_894)) , 0xE3147621L))))) <= l_973))) , l_982[4]), l_894)), l_984))), 0x1D9110CFL)) != 0x46247051L) == l_117)), 0xAEBB1735L)) , l_982[4]) , l_986) != l_58)), l_893)) >= 0x0BE0L)), l_936)) == l_987), l_987)))), l_894)))) , (void*)0) != (void*)0), (*l_58))) , l_988) != &g_734[8]) , &g_137) == l_989))), 10));
                        /* g_137 leads through g_138 to an integer. Nonzero goes to the next step
                           of the g_45 loop, zero falls through to the return. */
                        if ((**g_137))
                            continue;
                        return l_918;
                    }
                    else
                    { /* block id: 441 */
                        int32_t **l_991 = &l_58;
                        uint16_t *l_995 = (void*)0;
                        uint16_t *l_996 = (void*)0;
                        int32_t *l_998[7] = {&l_891,&l_893,&l_891,&l_891,&l_893,&l_891,&l_891};
                        int8_t l_1004[9][6] = {{7L,(-1L),(-10L),(-5L),2L,0L},{0xDBL,7L,(-10L),0xDBL,(-1L),0x29L},{(-7L),0xDBL,0L,0xDBL,(-7L),1L},{0xDBL,(-7L),1L,(-5L),(-7L),0xD4L},{7L,0xDBL,0x02L,(-7L),(-1L),0xD4L},{(-1L),7L,1L,2L,2L,1L},{(-1L),(-1L),0L,(-7L),0L,0x29L},{7L,0x19L,(-7L),6L,1L,(-1L)},{1L,1L,(-7L),1L,0x19L,(-5L)}};
                        int i, j;
                        (*p_40) = (l_991 != &g_36);
                        (*l_991) = (((((*l_943) = ((***l_989) != ((*l_58) != (l_992 != &g_694)))) , l_56[1]) , ((safe_mod_func_uint8_t_u_u(0x3FL, (0xFFD7L & (l_997[0] = ((*p_40) , 0x4FCAL))))) <= (**l_990))) , p_40);
                        (*l_58) = (*p_40);
                        --l_1025;
                    }
                }
                /* The condition asks for 19 but the start value is 25, so the body is skipped and
                   l_1024 is simply left at 25. */
                for (l_1024 = 25; (l_1024 == 19); l_1024 = safe_sub_func_uint16_t_u_u(l_1024, 1))
                { /* block id: 452 */
                    (*l_916) = l_1030;
                }
            }
            /* Leaves l_1000 at 7. *g_735 is null, so the first operand is 0. In the second, 0xD0 *
               0xD0 has low byte 0, which gives -1 after the XOR, and -1 != 65528 is 1. Then 1 /
               l_1010[1] is 1, 1 / -4 is 0, and 0 > g_614 is 0. So 0 - 0 is 0, and the OR adds
               nothing. l_1011 is set to g_565[2] on the way. */
            l_1000 |= ((safe_sub_func_uint32_t_u_u(((*g_735) != (void*)0), (0L || ((safe_div_func_int64_t_s_s((safe_div_func_uint16_t_u_u((((safe_mul_func_uint8_t_u_u((l_1011 = ((((1UL & (*p_40)) , l_117) & (safe_mod_func_uint32_t_u_u((l_1041 == (l_1006 , (void*)0)), (*p_40)))) , g_565[2])), g_565[2])) ^ (-1L)) != 65528UL), l_1010[1])), g_45)) > g_614)))) && l_1003);
        }
        else
        { /* block id: 458 */
            return l_1010[1];
        }
        /* The condition fails at the start value 0, so the body does not run and the loop only
           resets g_261 from 255 to 0, a change the checksum picks up. */
        for (g_261 = 0; (g_261 > 57); g_261++)
        { /* block id: 463 */
            uint8_t l_1070[9] = {1UL,255UL,1UL,255UL,1UL,255UL,1UL,255UL,1UL};
            int32_t l_1072 = 0xFBBD9F4CL;
            uint32_t l_1145 = 0x21A046B5L;
            uint64_t ***l_1160 = (void*)0;
            int32_t l_1163 = 3L;
            int32_t **l_1168 = &g_138;
            int32_t l_1180 = 1L;
            int32_t l_1183 = (-9L);
            uint16_t l_1199 = 0UL;
            int8_t l_1213 = 0x48L;
            uint32_t l_1220 = 1UL;
            uint32_t l_1228[1];
            uint32_t *** const *l_1255 = &g_1197;
            int i;
            for (i = 0; i < 1; i++)
                l_1228[i] = 0x37ECE774L;
        }
        /* l_1008 is -2, so this ends the outer loop after one pass. The return below is reached
           through here and not by g_42 counting up to 27. */
        if (l_1008)
            break;
    }
    /* func_51 does not use the computed number. The call matters because it drives g_106 down to
       -1. The pointer it returns replaces the local copy of p_40 only, so the caller's pointer is
       unaffected. */
    p_40 = func_51((l_1010[1] , (((((safe_mul_func_uint8_t_u_u((((7L > l_1002) & l_1010[1]) >= ((&l_1059 != &g_261) == (safe_add_func_uint8_t_u_u((safe_div_func_uint64_t_u_u((l_56[0] == l_1002), (~l_1002))), 0x4BL)))), 0x56L)) != 1UL) && l_56[2]) == 1L) ^ l_1059)), (*g_137));
    /* Yields g_346, -7 in this run. func_1 tests 0 < -7, which is 0, and passes that on as p_30 of
       the first func_28 call. */
    return (**g_344);
}


/* ------------------------------------------ */
/* 
 * reads : g_37 g_137 g_138 g_42
 * writes: g_37 g_106 g_138
 */
static int32_t  func_48(int32_t * p_49, int32_t * p_50)
{ /* block id: 407 */
    /* Element 2, 0xF4C8, is the number handed to func_51, which does not read it. The OR before
       that call works on *p_50: 0xF6CBCB1A would become 0xF6CBCB1B. */
    uint16_t l_843[8] = {0xF4C8L,0xF4C8L,0xF4C8L,0xF4C8L,0xF4C8L,0xF4C8L,0xF4C8L,0xF4C8L};
    int32_t **l_845 = &g_138;
    int i;
    (*p_50) |= ((void*)0 != p_50);
    (*l_845) = func_51(l_843[2], (*g_137));
    /* Reads through g_138 after func_51's result has been stored there. func_51 returns g_138
       itself, so the target is the one in place before the call, unless p_50 or other stores
       changed its contents. */
    return (*g_138);
}


/* ------------------------------------------ */
/* 
 * reads : g_138
 * writes: g_106
 */
static int32_t * func_51(int32_t  p_52, int32_t * const  p_53)
{ /* block id: 26 */
    const int8_t *l_127 = &g_83;
    int32_t l_128 = (-7L);
    int64_t l_131[3][6][5] = {{{2L,1L,2L,2L,1L},{7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL},{1L,1L,9L,1L,1L},{0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L},{1L,2L,2L,1L,2L},{7L,7L,0x30BE999AA20CFB03LL,7L,7L}},{{2L,1L,2L,2L,1L},{7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL},{1L,1L,9L,1L,1L},{0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L},{1L,2L,2L,1L,2L},{7L,7L,0x30BE999AA20CFB03LL,7L,7L}},{{2L,1L,2L,2L,1L},{7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL},{1L,1L,9L,1L,1L},{0xD11537C3E802F228LL,7L,0xD11537C3E802F228LL,0xD11537C3E802F228LL,7L},{1L,2L,2L,1L,2L},{7L,7L,0x30BE999AA20CFB03LL,7L,7L}}};
    const uint64_t *l_134[5][7];
    const uint64_t **l_133[9][6][1] = {{{&l_134[3][6]},{&l_134[0][5]},{&l_134[3][6]},{&l_134[2][3]},{&l_134[3][6]},{&l_134[3][6]}},{{&l_134[2][3]},{&l_134[3][6]},{&l_134[0][5]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]}},{{&l_134[3][6]},{&l_134[3][6]},{&l_134[3][6]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]}},{{&l_134[0][5]},{&l_134[3][6]},{&l_134[2][3]},{&l_134[3][6]},{&l_134[3][6]},{&l_134[2][3]}},{{&l_134[3][6]},{&l_134[0][5]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]},{&l_134[3][6]}},{{&l_134[3][6]},{&l_134[3][6]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]},{&l_134[0][5]}},{{&l_134[3][6]},{&l_134[2][3]},{&l_134[3][6]},{&l_134[3][6]},{&l_134[2][3]},{&l_134[3][6]}},{{&l_134[0][5]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]},{&l_134[3][6]},{&l_134[3][6]}},{{&l_134[3][6]},{&l_134[3][6]},{(void*)0},{&l_134[3][6]},{&l_134[0][5]},{&l_134[3][6]}}};
    const uint64_t ***l_132 = &l_133[8][5][0];
    int32_t **l_147[4][2] = {{&g_36,&g_36},{&g_36,&g_36},{&g_36,&g_36},{&g_36,&g_36}};
    int64_t l_366 = 0xAA96994371F4B113LL;
    const int64_t l_423 = (-4L);
    int16_t l_435 = 0x6CFDL;
    int64_t l_482 = 1L;
    uint64_t ***l_507 = &g_111[1];
    int32_t l_522[6][2] = {{0L,0x91373C35L},{0L,0L},{0x91373C35L,0L},{0L,0x91373C35L},{0L,0L},{5L,0x91373C35L}};
    uint32_t *l_602 = (void*)0;
    uint8_t l_625 = 0UL;
    uint32_t **l_638 = (void*)0;
    uint32_t ***l_637[1][3][1];
    uint32_t l_653 = 0xCB70BB11L;
    const uint16_t *l_685 = &g_565[7];
    uint64_t l_687[5][9][5] = {{{0x49DDAF91CAD353F2LL,18446744073709551612UL,1UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551607UL,0x81AD9CF40D42C52ELL,18446744073709551615UL,0x9E404944F48C3C10LL,0xCD2CA478F4E98ED3LL},{0x09233674AA4E4E4BLL,0x952E3F05095ECB76LL,0x25F5A8D5B74AFB53LL,18446744073709551615UL,18446744073709551615UL},{0xED182475EA6646C6LL,0x3760762E304B33D0LL,0xA98496AC54B2CA03LL,0x3760762E304B33D0LL,0xED182475EA6646C6LL},{0x09233674AA4E4E4BLL,0x6A12F8C23E367270LL,0x8B33E375D721729CLL,18446744073709551612UL,9UL},{18446744073709551607UL,18446744073709551615UL,0xA98496AC54B2CA03LL,1UL,1UL},{0x49DDAF91CAD353F2LL,5UL,0x25F5A8D5B74AFB53LL,0x6A12F8C23E367270LL,9UL},{0UL,1UL,18446744073709551615UL,18446744073709551609UL,0xED182475EA6646C6LL},{9UL,5UL,1UL,0UL,18446744073709551615UL}},{{0UL,18446744073709551615UL,0xFB52CFF2CBEA0B3DLL,18446744073709551609UL,0xCD2CA478F4E98ED3LL},{18446744073709551615UL,0x6A12F8C23E367270LL,0UL,0x6A12F8C23E367270LL,18446744073709551615UL},{0UL,0x3760762E304B33D0LL,6UL,1UL,18446744073709551607UL},{9UL,0x952E3F05095ECB76LL,0UL,18446744073709551612UL,18446744073709551612UL},{0UL,0x81AD9CF40D42C52ELL,0xFB52CFF2CBEA0B3DLL,0x3760762E304B33D0LL,18446744073709551607UL},{0x49DDAF91CAD353F2LL,18446744073709551612UL,1UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551607UL,0x81AD9CF40D42C52ELL,18446744073709551615UL,0x9E404944F48C3C10LL,0xCD2CA478F4E98ED3LL},{0x09233674AA4E4E4BLL,0x952E3F05095ECB76LL,0x25F5A8D5B74AFB53LL,18446744073709551615UL,18446744073709551615UL},{0xED182475EA6646C6LL,0x3760762E304B33D0LL,0xA98496AC54B2CA03LL,0x3760762E304B33D0LL,0xED182475EA6646C6LL}},{{0x09233674AA4E4E4BLL,0x6A12F8C23E367270LL,0x8B33E375D721729CLL,18446744073709551612UL,9UL},{18446744073709551607UL,18446744073709551615UL,0xA98496AC54B2CA03LL,1UL,1UL},{0x49DDAF91CAD353F2LL,5UL,0x25F5A8D5B74AFB53LL,0x6A12F8C23E367270LL,9UL},{0UL,1UL,18446744073709551615UL,18446744073709551609UL,0xED182475EA6646C6LL},{9UL,5UL,1UL,0UL,18446744073709551615UL},{0UL,18446744073709551615UL,0xFB52CFF2CBEA0B3DLL,18446744073709551609UL,0xCD2CA478F4E98ED3LL},{18446744073709551615UL,0x6A12F8C23E367270LL,0UL,0x6A12F8C23E367270LL,18446744073709551615UL},{0UL,0x3760762E304B33D0LL,6UL,1UL,18446744073709551607UL},{9UL,0x952E3F05095ECB76LL,0UL,18446744073709551612UL,18446744073709551612UL}},{{0UL,0x81AD9CF40D42C52ELL,0xFB52CFF2CBEA0B3DLL,0x3760762E304B33D0LL,18446744073709551607UL},{0x49DDAF91CAD353F2LL,18446744073709551612UL,1UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551607UL,0x81AD9CF40D42C52ELL,18446744073709551615UL,0x9E404944F48C3C10LL,0xCD2CA478F4E98ED3LL},{0x09233674AA4E4E4BLL,0x952E3F05095ECB76LL,0x25F5A8D5B74AFB53LL,18446744073709551615UL,18446744073709551615UL},{0xED182475EA6646C6LL,0x3760762E304B33D0LL,0xA98496AC54B2CA03LL,0x3760762E304B33D0LL,0xED182475EA6646C6LL},{0x09233674AA4E4E4BLL,0x6A12F8C23E367270LL,0x8B33E375D721729CLL,18446744073709551612UL,9UL},{18446744073709551607UL,18446744073709551615UL,0xA98496AC54B2CA03LL,1UL,1UL},{0x49DDAF91CAD353F2LL,5UL,0x25F5A8D5B74AFB53LL,0x6A12F8C23E367270LL,9UL},{0UL,1UL,18446744073709551615UL,18446744073709551609UL,0xED182475EA6646C6LL}},{{9UL,5UL,1UL,0UL,18446744073709551615UL},{0UL,18446744073709551615UL,0xFB52CFF2CBEA0B3DLL,18446744073709551609UL,18446744073709551615UL},{18446744073709551615UL,0x0DB21F0BAADC1490LL,0x281C32E042566ABELL,0x0DB21F0BAADC1490LL,18446744073709551615UL},{1UL,0x22187A63C1D34A64LL,0x383DB2E79DA767A0LL,0x277AD21A18C9E2ADLL,0x169BAE6AA56692E4LL},{0x7C8F45199899160ALL,18446744073709551615UL,0x281C32E042566ABELL,1UL,0x6A12F8C23E367270LL},{0x81AD9CF40D42C52ELL,0x8EF3018C5D736774LL,18446744073709551610UL,0x22187A63C1D34A64LL,0x169BAE6AA56692E4LL},{5UL,1UL,0xA53F6C28C91F62A3LL,0UL,18446744073709551615UL},{0x169BAE6AA56692E4LL,0x8EF3018C5D736774LL,1UL,18446744073709551615UL,18446744073709551615UL},{18446744073709551612UL,18446744073709551615UL,0x73840EFD758A0446LL,0UL,0x952E3F05095ECB76LL}}};
    uint32_t ***l_728[1];
    uint32_t l_783 = 4294967295UL;
    /* Holds the address of g_138 and not a copy of its value, so the return at the end picks up
       whatever g_138 points at by then. */
    int32_t **l_803 = &g_138;
    uint32_t l_818 = 0x7E84CBA6L;
    int i, j, k;
    /* Every slot gets &g_109[0]. The table l_133 above already holds addresses of these slots, so
       its non-null entries lead to g_109[0] only once this loop has run. */
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 7; j++)
            l_134[i][j] = &g_109[0];
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 1; k++)
                l_637[i][j][k] = &l_638;
        }
    }
    for (i = 0; i < 1; i++)
        l_728[i] = (void*)0;
    /* Four passes, for 3 down to 0. Each pass only sets up block-local arrays, so the lasting
       effect is the counter: g_106 ends at -1, and that is its value in the checksum. */
    for (g_106 = 3; (g_106 >= 0); g_106 -= 1)
    { /* block id: 29 */
        int8_t *l_130[5];
        int32_t l_158 = 6L;
        int32_t l_162[6][4] = {{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L},{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L},{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L},{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L},{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L},{0xEF88E352L,0xEF88E352L,0xEF88E352L,0xEF88E352L}};
        uint64_t **l_170 = &g_112;
        int8_t l_180 = 1L;
        int32_t l_181[9][1][9] = {{{0x47E6CF93L,1L,0x47E6CF93L,(-5L),0x47E6CF93L,1L,0x47E6CF93L,(-5L),0x47E6CF93L}},{{0x13EA481BL,0xDFC4C5E2L,0xED192008L,0xED192008L,0xDFC4C5E2L,0x13EA481BL,0x25F1995CL,0x25F1995CL,0x13EA481BL}},{{0x86A2F89FL,(-5L),0xEB872B59L,(-5L),0x86A2F89FL,(-5L),0xEB872B59L,(-5L),0x86A2F89FL}},{{0xDFC4C5E2L,0xED192008L,0xED192008L,0xDFC4C5E2L,0x13EA481BL,0x25F1995CL,0x25F1995CL,0x13EA481BL,0xDFC4C5E2L}},{{0x47E6CF93L,(-5L),0x47E6CF93L,1L,0x47E6CF93L,(-5L),0x47E6CF93L,1L,0x47E6CF93L}},{{0xDFC4C5E2L,0xDFC4C5E2L,0x25F1995CL,0xED192008L,0x13EA481BL,0x13EA481BL,0xED192008L,0x25F1995CL,0xDFC4C5E2L}},{{0x86A2F89FL,1L,0xEB872B59L,1L,0x86A2F89FL,1L,0xEB872B59L,1L,0x86A2F89FL}},{{0x13EA481BL,0xED192008L,0x25F1995CL,0xDFC4C5E2L,0xDFC4C5E2L,0x25F1995CL,0xED192008L,0x13EA481BL,0x13EA481BL}},{{0x47E6CF93L,1L,0x47E6CF93L,(-5L),0x47E6CF93L,1L,0x47E6CF93L,(-5L),0x47E6CF93L}}};
        int16_t *l_232 = &g_161[0][0][3];
        int32_t l_262 = 0L;
        int32_t *l_263 = &g_42;
        uint64_t l_367 = 0x8BFFBD8F268BEA3CLL;
        uint64_t *l_395 = &g_109[0];
        int32_t *l_429 = &g_45;
        uint16_t l_440 = 65531UL;
        uint64_t ****l_508[5];
        int64_t l_519 = 2L;
        int32_t l_520 = 0x346C8994L;
        int16_t l_521 = 0L;
        uint32_t l_523[4];
        int i, j, k;
        for (i = 0; i < 5; i++)
            l_130[i] = (void*)0;
        for (i = 0; i < 5; i++)
            l_508[i] = &l_507;
        for (i = 0; i < 4; i++)
            l_523[i] = 0xE677DC1AL;
    }
    /* Equivalent to returning g_138. Neither p_52 nor p_53 influences it, so callers cannot choose
       the result through the arguments. */
    return (*l_803);
}


/* ------------------------------------------ */
/* 
 * reads : g_45 g_83 g_41 g_36 g_84 g_42 g_37 g_106 g_110
 * writes: g_83 g_37 g_89 g_106 g_111
 */
static uint64_t  func_61(uint8_t  p_62)
{ /* block id: 12 */
    int16_t l_67 = 0xA5B4L;
    /* Starts at 1 and is changed only by an OR with 9 & (g_41 mod p_62) below, so bit 0 stays set
       and the return value is nonzero. The divisor is p_62, so for 0 the result rests on the
       safe_mod helper. */
    int32_t l_73 = 1L;
    int8_t *l_82 = &g_83;
    uint64_t *l_108 = &g_109[0];
    uint64_t **l_107 = &l_108;
/* The statement here stores 0x219FA4A6 minus a shifted truth value through g_36, which must be
   non-null. For nonzero p_62 the truth value is 1, and for p_62 = 26 the shift makes it 0, so
   *g_36 becomes 0x219FA4A6. l_67 and g_83 are updated inside the same expression. */
lbl_86:
    (*g_36) = (safe_sub_func_uint32_t_u_u(0x219FA4A6L, (safe_rshift_func_int8_t_s_u(((((((((l_67 ^= p_62) , p_62) == (5UL != (safe_lshift_func_uint16_t_u_u(((safe_unary_minus_func_int8_t_s(((*l_82) |= (((safe_sub_func_uint32_t_u_u(l_73, (g_45 || (safe_rshift_func_uint8_t_u_s(255UL, (safe_rshift_func_int8_t_s_u(((safe_mod_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u(l_73, (&l_73 != &l_73))), 0xD1L)) , 0x02L), l_73))))))) && 4L) & l_73)))) ^ 0L), p_62)))) > l_73) < l_73) || 0xDB28543B57941993LL) > g_41) || p_62), p_62))));
    /* g_84 is initialised with &g_85 and is not re-aimed, so the comparison is false and the
       second block follows. */
    if (((void*)0 == g_84))
    { /* block id: 16 */
        if (p_62)
            goto lbl_86;
    }
    else
    { /* block id: 18 */
        uint32_t *l_88 = &g_89[5];
        int32_t l_90 = 9L;
        int8_t l_102 = 0L;
        int32_t l_103[1][5];
        int32_t l_104 = (-5L);
        int32_t *l_105[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 5; j++)
                l_103[i][j] = 8L;
        }
        /* Leaves g_106 as it was: (9 & g_42) | 0x86 is a small positive number, which is not below
           l_104 = -5, so the XOR is with 0. The expression counts for its stores: g_89[5] receives
           p_62, and l_73 is ORed with 9 & (g_41 mod p_62). */
        g_106 ^= (((((safe_unary_minus_func_uint32_t_u(((*l_88) = p_62))) , l_90) & (+g_42)) | ((4294967295UL != ((safe_add_func_uint16_t_u_u(((l_73 |= (l_90 & (safe_mod_func_uint32_t_u_u(g_41, p_62)))) >= ((p_62 & (((safe_add_func_int16_t_s_s((safe_sub_func_int64_t_s_s((safe_mod_func_uint8_t_u_u((p_62 & g_37[2]), p_62)), l_102)), 1L)) == (-7L)) && l_103[0][1])) < g_83)), 65535UL)) , 2UL)) , 0x86L)) < l_104);
    }
    (*g_110) = l_107;
    return l_73;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j, k;
    int print_hash_value = 0;
    /* The argc test comes first, so argv[1] is only read when exactly one argument was given. The
       flag turns on printing and does not change what goes into the checksum. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call, so this stays ahead of the
       checksum section. */
    crc32_gentab();
    /* The return value is dropped; the effects of the run are observed through the globals below. */
    func_1();
    /* First value folded in, 0x0B44 after func_1. A CRC depends on the order of its input, so
       reordering, adding or removing any of these calls changes the final number even if all the
       variables are the same. */
    transparent_crc(g_35, "g_35", print_hash_value);
    /* Arrays go in element by element. The label passed is the literal text g_37[i], so the index
       is printed separately when the flag is set. After this run element 1 is 0x68D1 and the
       others still hold 0xF6CBCB1A. */
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_37[i], "g_37[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_41, "g_41", print_hash_value);
    /* At this point g_42 is -3 from the second func_28 call, and g_45 on the next line is 0 from
       the last restart of the loop in func_2. */
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_83, "g_83", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_89[i], "g_89[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_106, "g_106", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_109[i], "g_109[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The limits 9, 1 and 5 repeat the dimensions in the declaration of g_161 and have to follow
       any change to them. The innermost index varies fastest, which fixes the order of the 45
       values in the checksum. */
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_161[i][j][k], "g_161[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_214, "g_214", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_261, "g_261", print_hash_value);
    /* 0x0205 in this run, from 0x1F3D & 0x8207 in func_2. */
    transparent_crc(g_336, "g_336", print_hash_value);
    transparent_crc(g_346, "g_346", print_hash_value);
    transparent_crc(g_365, "g_365", print_hash_value);
    transparent_crc(g_401, "g_401", print_hash_value);
    transparent_crc(g_406, "g_406", print_hash_value);
    transparent_crc(g_445, "g_445", print_hash_value);
    transparent_crc(g_467, "g_467", print_hash_value);
    transparent_crc(g_518, "g_518", print_hash_value);
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_565[i], "g_565[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_614, "g_614", print_hash_value);
    transparent_crc(g_681, "g_681", print_hash_value);
    transparent_crc(g_806, "g_806", print_hash_value);
    transparent_crc(g_890, "g_890", print_hash_value);
    transparent_crc(g_917, "g_917", print_hash_value);
    /* Shows how far the outer loop of func_2 got: 8 means it ran to its limit, while a smaller
       value would point to an early return from inside it. */
    transparent_crc(g_940, "g_940", print_hash_value);
    transparent_crc(g_946, "g_946", print_hash_value);
    transparent_crc(g_1001, "g_1001", print_hash_value);
    /* 0xD9896C6A in this run, stored through g_38 in func_2 after func_23 had cleared it. */
    transparent_crc(g_1165, "g_1165", print_hash_value);
    transparent_crc(g_1328, "g_1328", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1352[i], "g_1352[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_1508[i], "g_1508[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1512, "g_1512", print_hash_value);
    transparent_crc(g_1699, "g_1699", print_hash_value);
    transparent_crc(g_1720, "g_1720", print_hash_value);
    transparent_crc(g_1901, "g_1901", print_hash_value);
    transparent_crc(g_1923, "g_1923", print_hash_value);
    transparent_crc(g_1934, "g_1934", print_hash_value);
    transparent_crc(g_1962, "g_1962", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 10; j++)
        {
            transparent_crc(g_2012[i][j], "g_2012[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The running CRC is inverted here, the usual last step of CRC-32, and only then handed over
       for reporting. It must come after the last transparent_crc call, or values would be left
       out. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
