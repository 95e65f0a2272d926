/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 135 -o g135.c
 * Seed:      135
 */

#include "random_c.h"


/* Runs a fixed chain of nested integer and pointer expressions over file-level state, then folds
   integer globals into one CRC-32 so that runs on different builds can be compared by a single
   number. main sets up the platform and the CRC table, calls func_1 once and hashes only after it
   returns, so that order must stay. func_1 runs func_17, func_14 and func_5 in that sequence,
   because each call sits inside an argument of the next one, and func_5 calls func_37. Results
   travel mostly through globals and through pointers such as g_746 and g_1683, which are
   redirected during the run; the addresses they hold are not hashed. */
static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* Two signed bits hold only -2 to 1, so a wider initialiser or assigned value keeps just its
      low two bits on the usual two's-complement targets. For example 3 reads back as -1, 2 as -2
      and -4 as 0. Any expression that stores into f0 and then uses the result of the assignment
      sees this narrowed value. */
   signed f0 : 2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_4 = 0L;
/* No statement assigns an element, so main hashes the initialisers. The volatile qualifier still
   forces a real load for each access, both in main and in the single read of g_22[1][5] in
   func_32. */
static volatile int32_t g_22[7][9] = {{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL},{0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL,0x504DBF0CL}};
static volatile int32_t g_23 = 0L;/* VOLATILE GLOBAL g_23 */
static volatile int32_t g_24 = (-8L);/* VOLATILE GLOBAL g_24 */
static volatile int32_t g_25 = 0x1AA84CBEL;/* VOLATILE GLOBAL g_25 */
/* With one element, 0 is the sole valid index. func_17 uses the element as a loop counter and
   leaves it at 30, and func_37 hands out its address. */
static int32_t g_26[1] = {0x2B994B74L};
static int32_t g_31 = (-1L);
static union U0 g_48 = {0L};
static uint8_t g_56 = 0UL;
/* Starts null and is not assigned in this program; func_51 returns this value as it stands. */
static const int32_t **g_59 = (void*)0;
/* Starts at the largest 64-bit value. func_70 uses it as a loop counter and also returns its
   address, so a caller of func_70 would hold a live pointer to this global. */
static uint64_t g_66 = 18446744073709551615UL;
/* func_17 returns this value narrowed to 8 bits, and -8 fits, so nothing is lost. func_32 and
   func_49 touch it as well, so a change of range here affects the int8_t results. */
static int32_t g_81 = (-8L);
static uint32_t g_88 = 7UL;
static int64_t g_121 = 3L;
static uint32_t g_132 = 0xF5299BB1L;
static int32_t g_137 = (-1L);
/* g_228, g_533 and g_726 all hold the address of this pointer, so a double dereference of any of
   them reaches the same integer as *g_136. That integer is g_137 until func_49 stores &g_282
   through g_726, after which every one of these routes reaches g_282. */
static int32_t *g_136 = &g_137;
/* Element 4 is masked by func_1 and element 8 is shared through g_548, so writes through those two
   routes do not disturb each other. The other elements keep 65535 in the hash. */
static uint16_t g_163[10] = {65535UL,65535UL,65535UL,65535UL,65535UL,65535UL,65535UL,65535UL,65535UL,65535UL};
static int16_t g_166 = 8L;
static int64_t *g_198 = (void*)0;
static uint8_t g_202 = 250UL;
/* Serves as a loop counter in func_1 and func_41. It is unsigned, so a negative start value wraps
   to a huge number and the loop test must be read with that in mind. */
static uint64_t g_205 = 0x84A78F789EDA7472LL;
static uint8_t g_216 = 255UL;
static int32_t ** volatile g_228 = &g_136;/* VOLATILE GLOBAL g_228 */
static int32_t * volatile g_229 = (void*)0;/* VOLATILE GLOBAL g_229 */
/* The literal 0xF0 is 240, which does not fit a signed byte and becomes -16. It is only read for
   the hash. */
static volatile int8_t g_279 = 0xF0L;/* VOLATILE GLOBAL g_279 */
/* The initialiser lies above the int32_t maximum, so it is stored as -569237820 on
   two's-complement targets. func_5 overwrites it through a local pointer table, and g_1284 is a
   second route to the same object. */
static int32_t g_282 = 0xDE121EC4L;
static union U0 ** volatile g_290 = (void*)0;/* VOLATILE GLOBAL g_290 */
static volatile int32_t g_319 = 0x8825F055L;/* VOLATILE GLOBAL g_319 */
static int32_t g_421 = 1L;
static uint8_t g_428 = 6UL;
static int8_t g_442 = 1L;
/* Reached as *g_445 and **g_444. The volatile qualifier has to be kept at each pointer level,
   otherwise a read through the chain could be merged or dropped. */
static volatile int16_t g_446 = (-10L);/* VOLATILE GLOBAL g_446 */
static volatile int16_t *g_445 = &g_446;
static volatile int16_t **g_444 = &g_445;
static uint32_t g_478 = 0xB1F584E6L;
static uint64_t *** volatile g_511 = (void*)0;/* VOLATILE GLOBAL g_511 */
static int32_t ** volatile g_533 = &g_136;/* VOLATILE GLOBAL g_533 */
/* Every slot holds the address of g_163[8], so whichever slot is used, a store through it changes
   that one element. func_32 relies on this route when it writes **l_800. */
static uint16_t *g_548[9] = {&g_163[8],&g_163[8],&g_163[8],&g_163[8],&g_163[8],&g_163[8],&g_163[8],&g_163[8],&g_163[8]};
static const volatile uint64_t g_552 = 18446744073709551615UL;/* VOLATILE GLOBAL g_552 */
/* Reached through g_630, g_629 and g_628. g_630 is a const pointer, so *g_630, **g_629 and
   ***g_628 name this same variable for the whole run. */
static int16_t g_631 = 0x0793L;
static int16_t * const g_630 = &g_631;
static int16_t * const *g_629 = &g_630;
static int16_t * const **g_628 = &g_629;
static int32_t ** volatile g_726 = &g_136;/* VOLATILE GLOBAL g_726 */
/* g_745 and g_2039 both hold the address of this pointer. When func_5 stores through g_2039, the
   meaning of **g_745 changes from g_137 to g_282 without g_745 itself being touched. */
static int32_t *g_746 = &g_137;
static int32_t **g_745 = &g_746;
static int64_t **g_777[1] = {(void*)0};
static int64_t ***g_776 = &g_777[0];
/* The three pointers that follow form a chain to this value, so *g_812, **g_811 and ***g_810 are
   the same volatile load. */
static volatile uint16_t g_813 = 0x7899L;/* VOLATILE GLOBAL g_813 */
static volatile uint16_t *g_812 = &g_813;
static volatile uint16_t * const *g_811 = &g_812;
static volatile uint16_t * const **g_810 = &g_811;
static int16_t ***g_827 = (void*)0;
static int8_t g_835 = 0L;
static volatile uint64_t g_864 = 0x0B56B1C9018AA032LL;/* VOLATILE GLOBAL g_864 */
static volatile int8_t g_905 = 0xB0L;/* VOLATILE GLOBAL g_905 */
static volatile uint8_t g_949 = 7UL;/* VOLATILE GLOBAL g_949 */
static volatile uint8_t * const g_948 = &g_949;
static volatile uint8_t * const  volatile *g_947 = &g_948;
static uint64_t g_1051 = 18446744073709551609UL;
static const int64_t g_1160 = (-1L);
/* Eight elements, so 7 is the highest valid index, and func_5 reads exactly that one. As the array
   is const, the hash of it depends on the initialisers alone. */
static const int64_t g_1178[8] = {0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL,0x2D85F0746C216859LL};
static int64_t ****g_1195[5] = {&g_776,&g_776,&g_776,&g_776,&g_776};
static int32_t ** volatile g_1236 = (void*)0;/* VOLATILE GLOBAL g_1236 */
/* g_428 has two faces: by name it is a loop counter in func_5 and func_49, and through *g_1254 or
   **g_1253 it is an operand or a store target. Changing the loop bounds therefore also changes the
   expressions that read it through the pointers. */
static uint8_t *g_1254 = &g_428;
static uint8_t **g_1253 = &g_1254;
static uint8_t ***g_1252[10] = {&g_1253,&g_1253,&g_1253,&g_1253,&g_1253,&g_1253,&g_1253,&g_1253,&g_1253,&g_1253};
static int32_t * volatile g_1283[9] = {&g_26[0],&g_31,&g_26[0],&g_31,&g_26[0],&g_31,&g_26[0],&g_31,&g_26[0]};
/* The pointer is volatile but its target is plain, and it names g_282. Reading *g_1284 inside a
   loop that counts with g_282 reads the loop counter. */
static int32_t * volatile g_1284 = &g_282;/* VOLATILE GLOBAL g_1284 */
static uint32_t g_1339[2] = {8UL,8UL};
static uint32_t g_1470 = 1UL;
static uint32_t **g_1625 = (void*)0;
static union U0 *g_1679 = (void*)0;
static union U0 ** volatile g_1678 = &g_1679;/* VOLATILE GLOBAL g_1678 */
/* Starts at g_442, but func_14 redirects it to g_835. From then on a write through *g_1683, such
   as the one in func_5, leaves g_442 alone. */
static int8_t *g_1683 = &g_442;
/* g_1741 and g_1678 both hold the address of g_1679, so copying *g_1741 into *g_1678 stores the
   pointer back into the place it came from. */
static union U0 **g_1741 = &g_1679;
static union U0 *** volatile g_1740 = &g_1741;/* VOLATILE GLOBAL g_1740 */
static int32_t g_2023[3] = {0L,0L,0L};
/* First target of l_2032 in func_1, which gives that pointer something valid to refer to before
   the result of func_14 replaces it. */
static const int32_t g_2033 = 0xD8D0AB53L;
static int32_t ** volatile g_2039 = &g_746;/* VOLATILE GLOBAL g_2039 */
static const volatile int32_t **g_2043 = (void*)0;
static int64_t g_2141 = 0x11D5F47618E9DDD2LL;
static volatile uint32_t * volatile *g_2247 = (void*)0;
static volatile uint32_t * volatile * volatile *g_2246 = &g_2247;
static volatile uint32_t * volatile * volatile * volatile * volatile g_2245 = &g_2246;/* VOLATILE GLOBAL g_2245 */


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Prototypes are required because calls run ahead of the definitions: func_1 uses func_5, func_14
   and func_17, func_5 uses func_37, and func_32 uses func_41. A signature changed below must be
   changed here too. */
static const int64_t  func_5(int32_t * p_6, uint8_t  p_7);
static const int32_t * func_14(uint8_t  p_15, int32_t * p_16);
static const int8_t  func_17(int32_t * p_18, uint8_t  p_19);
static union U0 * func_32(int32_t * p_33, int32_t * p_34, int32_t  p_35, int32_t * const  p_36);
static int32_t * func_37(uint32_t  p_38);
static int32_t * func_41(union U0 * p_42, uint8_t  p_43, int32_t  p_44, int32_t * p_45, int32_t ** p_46);
static int8_t  func_49(const int32_t ** const  p_50);
static const int32_t ** func_51(const uint8_t  p_52);
static uint64_t * func_70(const int8_t  p_71, int32_t * p_72);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_4 g_81 g_163 g_745 g_746 g_136 g_533 g_137 g_1253 g_1254 g_428 g_216 g_630 g_631 g_444 g_445 g_446 g_1683 g_442 g_1740 g_282 g_1284 g_812 g_813 g_948 g_949 g_421 g_478 g_88 g_1051 g_1625 g_205 g_629 g_811 g_228 g_31 g_1470 g_628 g_1679 g_1678 g_726 g_1339 g_166 g_2039 g_835 g_1178 g_2141 g_202
 * writes: g_4 g_26 g_24 g_31 g_163 g_137 g_1683 g_428 g_216 g_631 g_1741 g_282 g_746 g_442 g_205 g_421 g_88 g_1051 g_835 g_745 g_48 g_478 g_1470 g_1679 g_166 g_2141 g_202
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_2 = (void*)0;
    /* l_3 and the &g_4 passed to func_17 and func_5 are the same object. Setting bits through l_3
       before the large condition is what makes g_4 equal 34020120 (0x02071B18) in each operand
       that follows. */
    int32_t *l_3 = &g_4;
    /* The &= in the condition keeps only the low 16 bits of g_4 here: 0xFFFF & 0x02071B18 leaves
       0x1B18, or 6936, in g_163[4]. */
    uint16_t *l_1680 = &g_163[4];
    const int32_t *l_2032 = &g_2033;
    /* Lets the condition replace l_2032 with the address returned by func_14. The returns that
       read **l_2031 thus yield whatever integer func_14 pointed to, not g_2033. */
    const int32_t **l_2031 = &l_2032;
    uint8_t l_2034 = 0x70L;
    int16_t *l_2035 = (void*)0;
    /* The condition ORs a comparison result into g_166. That comparison is 34020120 < 1, so 0 is
       ORed in and g_166 keeps its 8. */
    int16_t *l_2036 = &g_166;
    /* Only element [4][2] is read. It is 0xD62F, whose bit 3 is set, so masking the value 8 from
       g_166 with it gives 8 again. */
    uint16_t l_2037[6][4] = {{65535UL,65532UL,6UL,0xF2ABL},{65532UL,0UL,0UL,65532UL},{0xD62FL,0xF2ABL,0UL,0xE497L},{65532UL,65535UL,6UL,65535UL},{65535UL,0UL,0xD62FL,65535UL},{0xD62FL,65535UL,0xE497L,0xE497L}};
    int32_t l_2301 = (-4L);
    int32_t l_2302 = 0xE4D3DA8AL;
    int32_t l_2303 = 0x4C925372L;
    int32_t l_2304 = (-4L);
    int32_t l_2305[7] = {0xB20E021CL,0xB20E021CL,0xB20E021CL,0xB20E021CL,0xB20E021CL,0xB20E021CL,0xB20E021CL};
    int16_t l_2307[6][6] = {{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL},{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL},{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL},{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL},{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL},{0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL,0xA67DL}};
    uint8_t l_2308[3];
    int i, j;
    /* The array has no initialiser, so each element must be written before l_2308[2] is
       decremented further down. */
    for (i = 0; i < 3; i++)
        l_2308[i] = 0x0BL;
    (*l_3) |= 0x02071B18L;
    /* Calls nest from the inside out. func_17 runs first and the comma drops its result. g_163[4]
       becomes 6936, and 1 > 6936 is 0, so func_14 gets p_15 = 0. Its result is not &g_4, which
       leads to 8 being added to g_4, giving 34020128, and the low byte 0x20 reaches func_5 as p_7
       = 32. That comes back nonzero, so (1 <= 34020120) stores 1 in g_4 and selects the first
       branch. */
    if (((*l_3) = ((func_5(&g_4, (g_4 , (safe_add_func_uint32_t_u_u((((*l_3) , ((*l_2036) |= (g_4 < ((safe_mul_func_int16_t_s_s((((*l_2031) = func_14(((1UL != g_4) > ((*l_1680) &= (func_17(&g_4, g_4) , (*l_3)))), (*g_745))) == l_3), l_2034)) != g_1339[0])))) & l_2037[4][2]), (*l_3))))) && 5L) <= (*l_3))))
    { /* block id: 1002 */
        int64_t ***l_2290[10] = {&g_777[0],&g_777[0],&g_777[0],(void*)0,(void*)0,&g_777[0],&g_777[0],&g_777[0],(void*)0,(void*)0};
        uint8_t l_2293 = 0x0CL;
        /* Source of the value returned at the end of this branch. It reads g_137 directly, so a
           redirected g_746 has no influence on it. */
        int32_t *l_2299 = &g_137;
        int32_t *l_2300[7][9][4] = {{{&g_81,&g_31,(void*)0,&g_26[0]},{(void*)0,&g_4,&g_4,(void*)0},{&g_137,&g_81,(void*)0,&g_137},{(void*)0,&g_26[0],(void*)0,&g_26[0]},{&g_26[0],&g_26[0],&g_137,&g_26[0]},{&g_81,&g_26[0],&g_81,&g_137},{&g_31,&g_81,&g_31,(void*)0},{&g_137,&g_4,&g_81,&g_26[0]},{&g_26[0],&g_31,&g_137,&g_4}},{{&g_282,(void*)0,&g_137,(void*)0},{&g_137,&g_26[0],(void*)0,(void*)0},{&g_26[0],&g_26[0],&g_137,&g_4},{&g_137,&g_4,(void*)0,(void*)0},{(void*)0,&g_282,&g_26[0],(void*)0},{&g_4,&g_282,&g_81,(void*)0},{&g_282,&g_4,&g_31,&g_4},{&g_26[0],&g_26[0],&g_137,(void*)0},{&g_31,&g_26[0],&g_26[0],(void*)0}},{{(void*)0,&g_26[0],&g_282,&g_137},{(void*)0,&g_137,&g_26[0],&g_81},{&g_31,&g_137,&g_137,&g_31},{&g_26[0],(void*)0,&g_31,&g_81},{&g_282,&g_81,&g_81,&g_137},{&g_4,(void*)0,&g_26[0],&g_137},{(void*)0,&g_81,(void*)0,&g_81},{&g_137,(void*)0,&g_137,&g_31},{&g_26[0],&g_137,(void*)0,&g_81}},{{&g_137,&g_137,&g_81,&g_137},{&g_4,&g_26[0],&g_81,(void*)0},{&g_137,&g_26[0],(void*)0,(void*)0},{&g_26[0],&g_26[0],&g_137,&g_4},{&g_137,&g_4,(void*)0,(void*)0},{(void*)0,&g_282,&g_26[0],(void*)0},{&g_4,&g_282,&g_81,(void*)0},{&g_282,&g_4,&g_31,&g_4},{&g_26[0],&g_26[0],&g_137,(void*)0}},{{&g_31,&g_26[0],&g_26[0],(void*)0},{(void*)0,&g_26[0],&g_282,&g_137},{(void*)0,&g_137,&g_26[0],&g_81},{&g_31,&g_137,&g_137,&g_31},{&g_26[0],(void*)0,&g_31,&g_81},{&g_282,&g_81,&g_81,&g_137},{&g_4,(void*)0,&g_26[0],&g_137},{(void*)0,&g_81,(void*)0,&g_81},{&g_137,(void*)0,&g_137,&g_31}},{{&g_26[0],&g_137,(void*)0,&g_81},{&g_137,&g_137,&g_81,&g_137},{&g_4,&g_26[0],&g_81,(void*)0},{&g_137,&g_26[0],(void*)0,(void*)0},{&g_26[0],&g_26[0],&g_137,&g_4},{&g_137,&g_4,(void*)0,(void*)0},{(void*)0,&g_282,&g_26[0],(void*)0},{&g_4,&g_282,&g_81,(void*)0},{&g_282,&g_4,&g_31,&g_4}},{{&g_26[0],&g_26[0],&g_137,(void*)0},{&g_31,&g_26[0],&g_26[0],(void*)0},{(void*)0,&g_26[0],&g_282,&g_137},{(void*)0,&g_26[0],&g_137,(void*)0},{&g_137,&g_26[0],&g_26[0],&g_137},{&g_81,&g_26[0],&g_137,(void*)0},{&g_4,(void*)0,(void*)0,&g_81},{(void*)0,&g_81,&g_4,&g_81},{&g_26[0],(void*)0,&g_282,(void*)0}}};
        int32_t l_2306[10][9] = {{0x1C483C71L,0xE7657A24L,(-1L),(-1L),0L,0x4F6C53D7L,0x4F6C53D7L,0L,(-1L)},{0x65A9F7CBL,0x99516FBAL,0x65A9F7CBL,0x80EFE11CL,0xEA1CF5B9L,0x98E96398L,0x2083A709L,0xBECE4764L,0xBECE4764L},{1L,0x1C483C71L,0x198A0EBDL,0x4F6C53D7L,0x198A0EBDL,0x1C483C71L,1L,0x81D48615L,(-1L)},{0x2083A709L,0x98E96398L,0xEA1CF5B9L,0x80EFE11CL,0x65A9F7CBL,0x99516FBAL,0x65A9F7CBL,0x80EFE11CL,0xEA1CF5B9L},{0x4F6C53D7L,0x4F6C53D7L,0L,(-1L),(-1L),0xE7657A24L,0x1C483C71L,0x81D48615L,0x1C483C71L},{0xEA1CF5B9L,0x48C6323EL,0x98E96398L,0x98E96398L,0x48C6323EL,0xEA1CF5B9L,0x731AED5EL,0xBECE4764L,0x6EC5FD6BL},{0x81D48615L,0x5D300C16L,0L,0x1B85A505L,1L,1L,0x1B85A505L,0L,0x5D300C16L},{0x48C6323EL,0x67B4C4EBL,0xEA1CF5B9L,0x65A9F7CBL,1L,0x80EFE11CL,0x731AED5EL,0x731AED5EL,0x80EFE11CL},{0x3B7C34ADL,0L,0x198A0EBDL,0L,0x3B7C34ADL,5L,0x1C483C71L,0x4F6C53D7L,0x1B85A505L},{0x99516FBAL,0x67B4C4EBL,0x65A9F7CBL,2L,0xBECE4764L,2L,0x65A9F7CBL,0x67B4C4EBL,0x99516FBAL}};
        int i, j, k;
        /* g_205 is unsigned, so -4 becomes 18446744073709551612. That is not below 15, the body is
           skipped, and the wrapped value stays in g_205, where main hashes it. */
        for (g_205 = (-4); (g_205 < 15); g_205++)
        { /* block id: 1005 */
            int64_t * const *l_2292 = &g_198;
            int64_t * const **l_2291 = &l_2292;
            /* 1L settles the ||, so g_2039 is not dereferenced, and the comma then discards that
               result. What remains compares the address of a global with that of the local l_2292;
               they differ, so the negation gives 1. */
            l_2293 = (!(((1L || (**g_2039)) , l_2290[2]) == l_2291));
            for (g_2141 = 19; (g_2141 != (-14)); --g_2141)
            { /* block id: 1009 */
                uint64_t l_2296 = 0x1AD8D564FE532193LL;
                /* The return type keeps 32 bits, so of 0x1AD8D564FE532193 only 0xFE532193
                   survives, which is -28106349 as a signed value. The return also ends the g_2141
                   loop in its first pass. */
                return l_2296;
            }
            (*l_3) ^= (safe_lshift_func_int8_t_s_s(((void*)0 != &g_1252[5]), (*g_1683)));
        }
        /* Goes from 11 to 10. The type is unsigned 8-bit, so a start value of 0 would wrap to 255. */
        l_2308[2]--;
        /* 16 >= 18 is false at the first test, so the body does not run and control goes straight
           to the return of g_137. */
        for (l_2301 = 16; (l_2301 >= 18); l_2301 = safe_add_func_uint16_t_u_u(l_2301, 2))
        { /* block id: 1017 */
            /* g_202 supplies all three subscripts used below. At its highest value, 3, they are
               [3][6][3], which stays inside the 7 by 9 by 4 table; raising the bound to 4 would
               break the last dimension. */
            for (g_202 = 0; (g_202 <= 3); g_202 += 1)
            { /* block id: 1020 */
                for (g_166 = 3; (g_166 >= 0); g_166 -= 1)
                { /* block id: 1023 */
                    int i, j, k;
                    l_2300[g_202][(g_202 + 3)][g_202] = (*g_2039);
                }
                return (**l_2031);
            }
            (*l_2299) = 0xA0B8DCFCL;
        }
        /* Gives 0 in this run: func_14 stored 0 in g_137, and func_5 only ANDs into it, which
           cannot set a bit again. */
        return (*l_2299);
    }
    else
    { /* block id: 1031 */
        /* Taken when the value just stored in g_4 is 0. The integer read is the one behind the
           pointer that func_14 returned. */
        return (**l_2031);
    }
}


/* ------------------------------------------ */
/* 
 * reads : g_2039 g_428 g_445 g_446 g_1254 g_4 g_1683 g_442 g_835 g_1178 g_205 g_282 g_478 g_136 g_137
 * writes: g_746 g_428 g_442 g_835 g_282 g_137
 */
static const int64_t  func_5(int32_t * p_6, uint8_t  p_7)
{ /* block id: 883 */
    /* All four entries are set to &g_282 before use. One of them is then stored through g_2039, so
       g_746 leaves g_137 and points at g_282 from this call on, also for code that goes through
       **g_745. */
    int32_t *l_2038[4];
    int32_t *l_2041 = (void*)0;
    int32_t **l_2040 = &l_2041;
    int64_t **l_2076 = (void*)0;
    /* Makes **l_2080 another name for g_282. The long expression after the loop stores its shift
       result there, compares that with g_478 and ANDs the 0 or 1 into *g_136. With p_7 = 32 the
       inner comparison is 1, 1 / 2 is 0, and the complement gives the shift a left operand of -1.
       As g_137 is already 0 when func_1 makes this call, it remains 0 whatever the comparison
       yields. */
    int32_t **l_2080 = &l_2038[1];
    int32_t *l_2096[4] = {&g_137,&g_137,&g_137,&g_137};
    int16_t *l_2107 = &g_166;
    int16_t **l_2180 = &l_2107;
    int16_t ***l_2179 = &l_2180;
    int8_t *l_2213 = (void*)0;
    uint16_t **l_2214[4];
    /* Only the low two bits of the constant fit, and they are both set, so f0 is -1. In the
       expression below the union stands left of a comma, so its value has no effect on the result. */
    union U0 l_2254 = {0x077E57CBL};
    int16_t l_2281 = (-1L);
    int64_t l_2282 = 0xD531FAB31BEB2FC1LL;
    int64_t *l_2283[6] = {&g_2141,&g_2141,&g_2141,&g_2141,&g_2141,&g_2141};
    uint32_t l_2284 = 0x17BB1D58L;
    int i;
    for (i = 0; i < 4; i++)
        l_2038[i] = &g_282;
    /* Every entry leads on to g_163[8], since all slots of g_548 hold that address. */
    for (i = 0; i < 4; i++)
        l_2214[i] = &g_548[5];
    (*g_2039) = l_2038[2];
    /* The counter is the global g_428, which ends at 3. The body only sets up locals, so that
       final 3 is the lasting effect, and it is what *g_1254 delivers to the expression after the
       loop. */
    for (g_428 = 0; (g_428 <= 2); g_428 += 1)
    { /* block id: 887 */
        uint64_t l_2045 = 0x566BFCF31E406FC6LL;
        int32_t l_2050 = 1L;
        int32_t l_2056 = 0x23A2324FL;
        int32_t l_2058 = (-10L);
        int32_t l_2060 = 0x308E6DE9L;
        int32_t l_2061[10] = {0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL,0x75FD8A3FL};
        int8_t l_2063 = 0x78L;
        uint64_t l_2108 = 0x1F10236FA967CC80LL;
        uint64_t l_2155[4][4] = {{1UL,1UL,1UL,1UL},{1UL,1UL,1UL,1UL},{1UL,1UL,18446744073709551612UL,1UL},{1UL,1UL,1UL,1UL}};
        const int64_t l_2162 = 1L;
        union U0 l_2217 = {0xF99A863AL};
        uint8_t l_2228[10] = {250UL,250UL,250UL,250UL,250UL,250UL,250UL,250UL,250UL,250UL};
        int32_t **l_2251 = &g_136;
        int i, j;
    }
    (*g_136) &= (l_2254 , (((**l_2080) = (safe_lshift_func_int16_t_s_u((~((safe_div_func_int8_t_s_s(((!(safe_mul_func_uint16_t_u_u((safe_add_func_int32_t_s_s(((safe_add_func_int16_t_s_s((*g_445), ((((safe_mul_func_uint16_t_u_u(0xEDAAL, (safe_add_func_uint64_t_u_u(((*g_1254) & ((safe_mul_func_uint8_t_u_u(((safe_div_func_int32_t_s_s(((p_7 , (safe_mod_func_int64_t_s_s(((safe_div_func_uint32_t_u_u((((((4L >= ((*p_6) > p_7)) , func_37((safe_div_func_uint8_t_u_u((((*g_1683) = (*g_1683)) < g_1178[7]), p_7)))) == (void*)0) , g_205) < (*p_6)), (*p_6))) >= (*p_6)), p_7))) ^ 1L), l_2281)) > (**l_2080)), p_7)) >= p_7)), (**l_2080))))) , 0xB3A05686D057ADC3LL) | 9L) != 1UL))) | (**l_2080)), l_2282)), 0x9FC3L))) < p_7), 2L)) & 18446744073709551612UL)), p_7))) >= g_478));
    /* Separate from the returned value: l_2284 is local and its increment does not reach the
       caller. */
    ++l_2284;
    /* The parameter is widened to 64 bits unchanged, 32 for the call in func_1. The caller uses it
       only as true or false, so any nonzero p_7 would select the same outcome there. */
    return p_7;
}


/* ------------------------------------------ */
/* 
 * reads : g_136 g_533 g_137 g_745 g_746 g_1253 g_1254 g_428 g_216 g_630 g_631 g_444 g_445 g_446 g_1683 g_442 g_1740 g_282 g_1284 g_812 g_813 g_948 g_949 g_421 g_478 g_88 g_1051 g_1625 g_205 g_629 g_811 g_228 g_31 g_1470 g_628 g_163 g_1679 g_1678 g_726
 * writes: g_137 g_1683 g_428 g_216 g_631 g_1741 g_282 g_26 g_746 g_442 g_205 g_421 g_88 g_1051 g_835 g_745 g_48 g_31 g_478 g_1470 g_1679
 */
static const int32_t * func_14(uint8_t  p_15, int32_t * p_16)
{ /* block id: 721 */
    /* Element [5][6] is copied into *g_136 before anything else happens. It is the largest
       unsigned 64-bit value, which becomes -1 in an int32_t, so the test that follows sees a
       nonzero integer. */
    const uint64_t l_1681[8][9] = {{0UL,0UL,1UL,1UL,0UL,0UL,1UL,1UL,0UL},{18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL},{0UL,1UL,1UL,0UL,0UL,1UL,1UL,0UL,0UL},{2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL},{0UL,0UL,1UL,1UL,0UL,0UL,1UL,1UL,0UL},{18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL,0x8EE037E7B2AB5D11LL,18446744073709551615UL},{0UL,1UL,1UL,0UL,0UL,1UL,1UL,0UL,0UL},{2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL,0x8EE037E7B2AB5D11LL,2UL}};
    int32_t l_1705[8] = {(-4L),(-4L),(-4L),(-4L),(-4L),(-4L),(-4L),(-4L)};
    /* Gives the expressions below a pointer route to g_216, which the same branch also uses by
       name as a loop counter. */
    uint8_t *l_1711 = &g_216;
    uint16_t l_1768[7] = {0xA86BL,0xA86BL,0xA86BL,0xA86BL,0xA86BL,0xA86BL,0xA86BL};
    const int64_t l_1821 = (-3L);
    int32_t l_1841[3][10][8] = {{{(-6L),0L,0xEE34C493L,0L,1L,0x0E948D6EL,(-1L),0x8860EABCL},{0x19087934L,9L,0L,0x0A04CEBCL,0x4F3C1D59L,(-1L),8L,1L},{0L,0x40719D09L,0L,0x1242B4D8L,9L,0x4D76BBC1L,0L,0xEEBF8BB1L},{0L,0xB5AC9755L,8L,0x56678D21L,(-2L),1L,0x0A04CEBCL,7L},{0L,(-1L),0xDC691F6DL,0xE42402C2L,(-3L),(-10L),0xBF38CB6CL,0x7D8B9FBDL},{0xA7FB1B7AL,0L,0L,0xDAD350A3L,0L,0xA7FB1B7AL,2L,0x67AEABA9L},{0L,0xEEBF8BB1L,0x8203DEA4L,7L,0x40719D09L,5L,0x64DD7E9EL,0x57D8F0C2L},{0x49DF5196L,0L,0L,0xEDBAF5F0L,0L,0L,0x49DF5196L,0x24E51552L},{0x92B2DDF9L,0L,9L,0L,9L,0x67AEABA9L,(-10L),0xB5AC9755L},{7L,(-10L),(-8L),0xE42402C2L,9L,0x2691E5A7L,(-10L),0xEDBAF5F0L}},{{0x92B2DDF9L,0xA67EA835L,5L,0xB5AC9755L,0L,0L,(-1L),0x7C2DC4A7L},{0x49DF5196L,0x64DD7E9EL,0x9BEE1F1DL,0x376D9044L,0x40719D09L,0L,1L,1L},{0L,0x1F25D562L,0xEEBF8BB1L,0x73B7F31EL,0L,8L,(-1L),1L},{0xA7FB1B7AL,0x376D9044L,(-2L),1L,(-3L),0x67AEABA9L,0L,(-2L)},{0L,0x383E3FA6L,0xAE964104L,(-8L),(-2L),0x48C75613L,0xEAA1D446L,0x8203DEA4L},{0L,0x78CF0A4CL,0x8860EABCL,8L,9L,0x4C14AC4AL,(-1L),0x312C18BCL},{0L,0xEEBF8BB1L,0x77B34846L,0x2691E5A7L,0x4F3C1D59L,0L,0x376D9044L,0xE42402C2L},{0x24E51552L,9L,0x92B2DDF9L,0xAC29B8B4L,0x4C14AC4AL,0xEEBF8BB1L,0xEEBF8BB1L,0x4C14AC4AL},{0x69637BFFL,0x8860EABCL,0x8860EABCL,0x69637BFFL,0x4D76BBC1L,0x8203DEA4L,1L,0x56678D21L},{0x0E948D6EL,(-1L),0xAC29B8B4L,(-1L),0x1DA20F2DL,0L,0x40719D09L,(-10L)}},{{0x77B34846L,(-1L),0xEDBAF5F0L,1L,5L,0x8203DEA4L,0L,0x73B7F31EL},{8L,0x8860EABCL,0x78CF0A4CL,0L,0x2691E5A7L,0xEEBF8BB1L,1L,0x383E3FA6L},{0xB5AC9755L,9L,5L,0x78CF0A4CL,0xC1EC18F4L,0xB5AC9755L,0x24E51552L,0xEE34C493L},{(-8L),0L,1L,0x73B7F31EL,(-1L),0xDC691F6DL,0x56678D21L,0x312C18BCL},{1L,0x4F3C1D59L,0xAC29B8B4L,2L,0x49DF5196L,0x0E948D6EL,0x1F25D562L,0x8C7D7CD6L},{0L,0x49DF5196L,0x9BEE1F1DL,5L,0L,(-8L),0x4D76BBC1L,0x57D8F0C2L},{0x0A04CEBCL,0xA7FB1B7AL,0L,0L,0xDAD350A3L,0L,0xA7FB1B7AL,2L},{9L,0x0A04CEBCL,0x0E948D6EL,0x383E3FA6L,0x312C18BCL,0x64DD7E9EL,1L,0L},{0xEDBAF5F0L,0x56678D21L,0x4C14AC4AL,1L,(-1L),1L,0x4C14AC4AL,0x56678D21L},{0xEE34C493L,0x19087934L,(-10L),(-3L),6L,0x92B2DDF9L,0x49DF5196L,9L}}};
    union U0 l_1898 = {-4L};
    uint8_t l_1970 = 0UL;
    int64_t *l_2003[2];
    uint32_t l_2026 = 4294967295UL;
    int i, j, k;
    /* l_2003 is declared without an initialiser, so both entries are filled here. */
    for (i = 0; i < 2; i++)
        l_2003[i] = &g_121;
    (*g_136) = l_1681[5][6];
    /* g_533 leads to g_136 and so to the integer that was just set to -1. The test depends on that
       store being made first and on both routes meeting in the same object. */
    if ((**g_533))
    { /* block id: 723 */
        /* The comma evaluates the assignment of &g_835 to g_1683 but passes on only 0xCC. 4 >= 204
           is false, so 0 is stored through g_745. In the call from func_1 this replaces the -1 in
           g_137 with 0, and func_5 later works on g_835 because of the redirected pointer. */
        uint16_t l_1682 = 4UL;
        (**g_745) = (l_1682 >= (((g_1683 = &g_835) != &g_905) , 0xCCL));
    }
    else
    { /* block id: 726 */
        /* Both elements are nonzero, which decides the logical tests that use them: as the left
           operand of || they stop the right side from being evaluated. */
        const uint8_t l_1696[2] = {8UL,8UL};
        union U0 **l_1739 = &g_1679;
        int64_t *l_1761[6][2] = {{(void*)0,&g_121},{&g_121,(void*)0},{&g_121,&g_121},{&g_121,(void*)0},{&g_121,&g_121},{(void*)0,&g_121}};
        int32_t l_1764 = 0x522F5EFEL;
        int32_t l_1765[6] = {0xC45100B2L,0xC45100B2L,0xC45100B2L,0xC45100B2L,0xC45100B2L,0xC45100B2L};
        int32_t l_1766 = 0x51852905L;
        int32_t l_1767 = 1L;
        /* l_1794 points to this pointer, so the double dereference *l_1795 or **l_1794 changes the
           global g_421, not a local. */
        int32_t *l_1795 = &g_421;
        int32_t **l_1794 = &l_1795;
        int16_t l_1799 = 0x26B7L;
        uint8_t l_1818 = 0x70L;
        uint8_t ***l_1840[7][1] = {{&g_1253},{(void*)0},{(void*)0},{&g_1253},{(void*)0},{(void*)0},{&g_1253}};
        int64_t ***l_1941[3];
        int8_t * const l_1964 = &g_442;
        int32_t l_1997 = (-1L);
        const int16_t *l_2009 = &g_166;
        const int16_t ** const l_2008 = &l_2009;
        const int16_t ** const *l_2007 = &l_2008;
        const int16_t ** const **l_2006[6][1][2] = {{{&l_2007,&l_2007}},{{&l_2007,&l_2007}},{{&l_2007,&l_2007}},{{&l_2007,&l_2007}},{{&l_2007,&l_2007}},{{&l_2007,&l_2007}}};
        uint16_t * const **l_2014 = (void*)0;
        int16_t *l_2030 = &g_166;
        int16_t **l_2029[1];
        int i, j, k;
        /* A separate loop for each array is needed because the lengths differ, 3 for l_1941 and 1
           for l_2029. */
        for (i = 0; i < 3; i++)
            l_1941[i] = (void*)0;
        for (i = 0; i < 1; i++)
            l_2029[i] = &l_2030;
        /* l_1696[1] is 8, so the || inside the division argument is settled at once. The decrement
           of g_428, the XOR into g_216 and the AND into g_631 sit on its right side and are
           therefore not carried out. A zero in l_1696[1] would enable all of them and change three
           hashed globals. */
        if ((safe_rshift_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s(l_1681[5][6], (safe_lshift_func_int16_t_s_u(1L, (((safe_lshift_func_uint8_t_u_u(0x88L, 7)) ^ (((safe_div_func_uint8_t_u_u((l_1696[1] || (safe_sub_func_int64_t_s_s((safe_sub_func_int8_t_s_s((safe_sub_func_int32_t_s_s((safe_lshift_func_int16_t_s_s(((*g_630) &= (((**g_1253)--) == ((*l_1711) ^= (((safe_rshift_func_uint8_t_u_s(l_1696[1], 2)) >= l_1696[1]) >= (~(((((void*)0 == l_1711) && (safe_rshift_func_int8_t_s_s((safe_div_func_int8_t_s_s((safe_sub_func_int64_t_s_s((safe_lshift_func_int16_t_s_s((!((safe_unary_minus_func_int16_t_s(p_15)) ^ p_15)), 0)), 0L)), 0xE6L)), p_15))) & p_15) == 0L)))))), (**g_444))), (*p_16))), 1UL)), p_15))), 255UL)) | p_15) <= p_15)) || l_1681[0][7]))))), p_15)))
        { /* block id: 730 */
            int16_t l_1722 = 0x2BAEL;
            (*g_746) = ((((0x6BL && l_1681[1][0]) < (l_1722 , (safe_mul_func_uint16_t_u_u(((-10L) >= ((safe_rshift_func_int8_t_s_u((safe_lshift_func_int8_t_s_u((((safe_lshift_func_int8_t_s_s(((l_1705[6] > (safe_mul_func_int8_t_s_s((safe_unary_minus_func_int64_t_s(p_15)), ((safe_div_func_uint8_t_u_u((p_15 , (~255UL)), l_1722)) , (**g_1253))))) && 0x2A45L), 5)) || (-4L)) ^ p_15), 4)), 2)) , 0L)), 65535UL)))) >= (*g_1683)) , (*p_16));
            /* g_216 is an unsigned byte, so -18 is stored as 238. The loop continues only while
               the counter equals 15, so it ends before a first pass and leaves 238 behind. */
            for (g_216 = (-18); (g_216 == 15); g_216 = safe_add_func_int32_t_s_s(g_216, 1))
            { /* block id: 734 */
                (*g_1740) = l_1739;
                /* One pass with g_282 at 0. g_282 is also the subscript of g_26, which has a
                   single element, so the upper bound of 0 is what keeps the access in range. */
                for (g_282 = 0; (g_282 <= 0); g_282 += 1)
                { /* block id: 738 */
                    int32_t l_1750[7][5][2] = {{{0L,0x7715D060L},{0x840D3A81L,0x840D3A81L},{3L,(-4L)},{0xC7286D19L,0xD65CEF4EL},{(-8L),0xB138BF39L}},{{0x7715D060L,(-8L)},{0x7EDD546DL,0x5F357C6DL},{0x7EDD546DL,(-8L)},{0x7715D060L,0xB138BF39L},{(-8L),0xD65CEF4EL}},{{0xC7286D19L,(-4L)},{3L,0x840D3A81L},{0x840D3A81L,0x7715D060L},{0L,0x7715D060L},{0x840D3A81L,0x840D3A81L}},{{3L,(-4L)},{0xC7286D19L,0xD65CEF4EL},{(-8L),0xB138BF39L},{0x7715D060L,(-8L)},{0x7EDD546DL,0x5F357C6DL}},{{0x7EDD546DL,(-8L)},{0x7715D060L,0xB138BF39L},{(-8L),0xD65CEF4EL},{0xC7286D19L,(-4L)},{(-4L),0x5F357C6DL}},{{0x5F357C6DL,0L},{0x840D3A81L,0L},{0x5F357C6DL,0x5F357C6DL},{(-4L),0xB138BF39L},{0x7EDD546DL,0x7715D060L}},{{3L,0xFCA7A0AFL},{0L,3L},{0xD65CEF4EL,(-8L)},{0xD65CEF4EL,3L},{0L,0xFCA7A0AFL}}};
                    uint32_t l_1751 = 0x9AE04D24L;
                    int64_t * const l_1760 = (void*)0;
                    int i, j, k;
                    g_26[g_282] = (*p_16);
                    (*g_745) = (*g_745);
                    if ((*g_1284))
                        continue;
                    (*p_16) &= (safe_lshift_func_int16_t_s_u((((safe_unary_minus_func_int16_t_s(0x9B3FL)) < (safe_sub_func_int32_t_s_s((!((*g_1254) = ((safe_mul_func_int8_t_s_s((g_26[g_282] = 0xC4L), p_15)) > l_1750[6][3][1]))), (-9L)))) && l_1722), (l_1751 , (safe_lshift_func_uint8_t_u_s(l_1722, ((*g_1683) = (((safe_mod_func_int8_t_s_s((((safe_rshift_func_int16_t_s_s((safe_lshift_func_int8_t_s_u(0xB9L, 0)), 2)) <= (*g_812)) <= l_1705[3]), p_15)) , l_1760) == l_1761[5][1])))))));
                }
                /* Hands the caller's own pointer back, in contrast to the normal exit, which
                   returns the pointer held in g_136. */
                return p_16;
            }
        }
        else
        { /* block id: 749 */
            /* Tied to g_137 at first, but l_1881 holds the address of this local, so a store
               through that route can make it point elsewhere. */
            int32_t *l_1762 = &g_137;
            int32_t *l_1763[4];
            uint32_t l_1798[7][7] = {{0UL,1UL,1UL,0UL,1UL,1UL,0UL},{0x906BB574L,4294967294UL,0x906BB574L,0x906BB574L,4294967294UL,0x906BB574L,0x906BB574L},{0UL,0UL,0x261D0485L,0UL,0UL,0x261D0485L,0UL},{4294967294UL,0x906BB574L,0x906BB574L,4294967294UL,0x906BB574L,0x906BB574L,4294967294UL},{1UL,0UL,1UL,1UL,0UL,1UL,1UL},{4294967294UL,4294967294UL,4294967289UL,4294967294UL,4294967294UL,4294967289UL,4294967294UL},{0UL,1UL,1UL,0UL,1UL,1UL,0UL}};
            int16_t l_1805 = (-1L);
            int16_t l_1816 = 0L;
            const uint32_t *l_1831[5] = {&l_1798[2][5],&l_1798[2][5],&l_1798[2][5],&l_1798[2][5],&l_1798[2][5]};
            const uint32_t * const *l_1830 = &l_1831[2];
            uint16_t l_1842[8][10] = {{0x14DEL,0xEFB6L,1UL,0x14DEL,1UL,0xEFB6L,0x14DEL,5UL,5UL,0x14DEL},{5UL,65535UL,1UL,1UL,65535UL,5UL,0xEFB6L,65535UL,0xEFB6L,5UL},{65528UL,65535UL,1UL,65535UL,65528UL,1UL,0x14DEL,0x14DEL,1UL,65528UL},{65528UL,0xEFB6L,0xEFB6L,65528UL,1UL,5UL,65528UL,5UL,1UL,65528UL},{5UL,65528UL,5UL,1UL,65528UL,0xEFB6L,0xEFB6L,65528UL,1UL,5UL},{0x14DEL,0x14DEL,1UL,65528UL,65535UL,1UL,65535UL,65528UL,1UL,0x14DEL},{65535UL,0xEFB6L,5UL,65535UL,1UL,1UL,65535UL,5UL,0xEFB6L,65535UL},{5UL,0x14DEL,0xEFB6L,1UL,0x14DEL,1UL,0xEFB6L,0x14DEL,5UL,5UL}};
            int8_t l_1849 = 0xEFL;
            uint8_t l_1871 = 0x6CL;
            int32_t l_1872 = (-1L);
            int32_t **l_1879[1][1];
            int32_t **l_1881 = &l_1762;
            uint8_t *l_1943 = (void*)0;
            union U0 l_2013 = {0xC54C0C65L};
            int i, j;
            /* All four entries get the same address, so a return of any of them yields &g_137. */
            for (i = 0; i < 4; i++)
                l_1763[i] = &g_137;
            /* The bounds of 1 match the 1 by 1 array. The stored &g_136 is later compared with the
               address of l_1762. */
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_1879[i][j] = &g_136;
            }
            /* Element 2 drops from 0xA86B to 0xA86A. This comes before the branch on *p_16, so
               both sides see the lowered value. */
            l_1768[2]--;
            if ((*p_16))
            { /* block id: 751 */
                uint32_t ***l_1772 = &g_1625;
                union U0 l_1775 = {0xB0A5E8AEL};
                int32_t l_1800 = 0x91669BC1L;
                int32_t l_1806 = 0x448E6390L;
                int32_t l_1808 = 0x417A9298L;
                int32_t l_1810 = 0x5E02D3FDL;
                int32_t l_1813 = 0x84EE7F76L;
                int32_t l_1814 = (-4L);
                int32_t l_1815 = 2L;
                int32_t l_1817[4] = {2L,2L,2L,2L};
                int i;
                /* l_1696[1] is 8, so this condition holds and the function leaves with l_1763[2],
                   which is &g_137. *p_16 being nonzero is thus enough to end the call here. */
                if (l_1696[1])
                { /* block id: 752 */
                    const int32_t *l_1771[1][5][7] = {{{&l_1765[4],&g_4,&g_4,&l_1765[4],&l_1765[4],&g_4,&g_4},{&g_81,&l_1705[3],&g_81,&l_1705[3],&g_81,&l_1705[3],&g_81},{&l_1765[4],&l_1765[4],&g_4,&g_4,&l_1765[4],&l_1765[4],&g_4},{&g_81,&l_1705[3],&g_81,&l_1705[3],&g_81,&l_1705[3],&g_81},{&l_1765[4],&g_4,&g_4,&l_1765[4],&l_1765[4],&g_4,&g_4}}};
                    int i, j, k;
                    return l_1763[2];
                }
                else
                { /* block id: 754 */
                    uint32_t ***l_1774 = &g_1625;
                    uint32_t ****l_1773 = &l_1774;
                    uint64_t *l_1780 = (void*)0;
                    uint64_t *l_1781 = &g_205;
                    int32_t l_1796 = 0L;
                    uint32_t *l_1797 = &g_88;
                    int32_t l_1801 = 0x4A860FA2L;
                    int32_t l_1802 = 0L;
                    int32_t l_1803 = (-6L);
                    int32_t l_1804 = 0xE23FE513L;
                    int32_t l_1807 = (-7L);
                    int32_t l_1809 = 0xA743A19AL;
                    int32_t l_1811 = 0x9CD72B54L;
                    int32_t l_1812 = (-6L);
                    int8_t l_1822 = 9L;
                    uint64_t *l_1839 = &g_1051;
                    l_1800 |= ((l_1799 = (((l_1772 == ((*l_1773) = l_1772)) || (l_1775 , (*g_948))) & ((safe_div_func_int8_t_s_s((safe_add_func_int64_t_s_s((((((*l_1781) = l_1765[0]) , (safe_div_func_int32_t_s_s(((((*l_1797) ^= (~((safe_rshift_func_int8_t_s_s(p_15, l_1775.f0)) , (safe_unary_minus_func_int64_t_s(((safe_mod_func_uint16_t_u_u(((((((*l_1795) &= (safe_lshift_func_int16_t_s_s(0L, (safe_lshift_func_uint16_t_u_s((((l_1794 != (void*)0) , l_1796) , l_1696[0]), l_1796))))) , &g_776) == &g_776) , (void*)0) == (void*)0), 1UL)) && g_478)))))) > 1UL) | 5L), (*g_746)))) , 4L) <= l_1798[4][0]), g_1051)), l_1705[5])) == p_15))) > p_15);
                    --l_1818;
                    l_1841[1][3][5] &= ((*g_1284) = (((**g_745) |= 0xD03C26FEL) || (l_1821 || ((++(*l_1797)) , (safe_rshift_func_int16_t_s_s(p_15, ((**g_629) = ((((safe_unary_minus_func_int32_t_s(0x133AA245L)) == (((safe_mod_func_uint64_t_u_u(((*l_1839) = (((l_1830 == g_1625) < (((++(*l_1781)) > (((safe_rshift_func_int8_t_s_u((((*g_948) ^ (l_1803 < (safe_div_func_uint32_t_u_u((safe_unary_minus_func_uint64_t_u((*l_1762))), l_1705[3])))) == 6L), 1)) != l_1809) == (*g_136))) , 0x22DE19AE087BBFF8LL)) != 0UL)), g_282)) , l_1840[0][0]) != (void*)0)) | 0xDD2738C8FB8DD3BALL) != 0xFB71L))))))));
                }
                (*g_745) = p_16;
                --l_1842[3][3];
            }
            else
            { /* block id: 772 */
                uint64_t l_1863[2][7] = {{8UL,0UL,0xF17C2988B01A363FLL,0xF17C2988B01A363FLL,0UL,8UL,1UL},{8UL,0UL,0xF17C2988B01A363FLL,0xF17C2988B01A363FLL,0UL,8UL,1UL}};
                const uint16_t l_1895 = 0x4B9BL;
                int32_t l_1928 = 0x9A0288C3L;
                uint32_t *l_1929 = &l_1798[1][3];
                uint32_t *l_1932 = (void*)0;
                uint32_t *l_1933 = &g_88;
                int i, j;
                /* The counter is the global g_137 and runs 0, -2, -4 down to -16, nine passes,
                   leaving -18. The step is made in 16-bit arithmetic, which these values fit.
                   Everything in the body that reads *g_136 while it points at g_137 sees the
                   counter. */
                for (g_137 = 0; (g_137 >= (-16)); g_137 = safe_sub_func_int16_t_s_s(g_137, 2))
                { /* block id: 775 */
                    const uint16_t l_1858 = 65534UL;
                    int32_t l_1907 = 0x57CEE733L;
                    /* Three passes with g_835 at -11, -12 and -13. The body also stores through
                       g_1683, so if that pointer refers to g_835 the store changes this counter. */
                    for (g_835 = (-11); (g_835 != (-14)); --g_835)
                    { /* block id: 778 */
                        int8_t l_1866 = 1L;
                        uint64_t *l_1869 = &l_1863[1][1];
                        uint16_t *l_1870 = &l_1842[3][3];
                        uint32_t *l_1873 = &g_88;
                        uint32_t *l_1874 = &l_1798[4][0];
                        int32_t ***l_1880 = &l_1879[0][0];
                        int32_t ***l_1882 = &g_745;
                        union U0 *l_1899 = &g_48;
                        /* Copied before the test on *p_16, so l_1849 receives the value even when
                           the loop is left right away. The 32-bit integer is narrowed to 8 bits,
                           and the outer counter values 0 to -16 fit. */
                        l_1849 = (*g_136);
                        /* When p_16 points at g_137, as in the call from func_1, this tests the
                           outer loop counter. It is 0 in the first outer pass, so the body goes
                           on; in later passes it is negative and the inner loop ends here. */
                        if ((*p_16))
                            break;
                        /* The outermost comma passes on l_1866 alone, which the expression has set
                           to p_15 divided by the byte behind g_1253. The rest is evaluated for its
                           stores: l_1842[3][3] gets a new value, bits are ORed into g_88, and the
                           result of that is copied into l_1798[4][0]. */
                        l_1765[4] = (((safe_mul_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((safe_add_func_int32_t_s_s((safe_add_func_int8_t_s_s((p_15 , ((((*l_1874) = ((*l_1873) |= ((l_1858 ^ (((safe_rshift_func_uint16_t_u_s((((*l_1870) = ((safe_div_func_uint8_t_u_u((l_1863[0][5] | ((void*)0 == p_16)), ((l_1866 = (safe_div_func_uint8_t_u_u(p_15, (**g_1253)))) & l_1768[4]))) | ((((safe_mul_func_uint16_t_u_u(((((void*)0 == &g_1195[2]) , l_1869) == (void*)0), 65535UL)) , l_1858) == p_15) == 0x9BL))) & p_15), l_1871)) != 0L) && p_15)) == l_1872))) , 1L) >= (**g_811))), 0xE1L)), 4294967295UL)), (**g_745))), p_15)) >= 0UL) , l_1866);
                        /* g_745 is set to &l_1762 in the middle of this expression, so **g_745 now
                           follows the local pointer and the later store (*g_745) = p_16 changes
                           l_1762 instead of g_746. g_48 receives l_1898, whose -4 was cut down to
                           0 in the two-bit field. Both happen because *g_812 is nonzero; a zero
                           there would skip the right side of the && together with its stores. */
                        g_31 |= (safe_mul_func_uint16_t_u_u(((~(((((*g_812) && (+((((*l_1880) = l_1879[0][0]) == ((*l_1882) = l_1881)) != (safe_rshift_func_int8_t_s_u(((*g_1683) = ((safe_rshift_func_uint8_t_u_u((safe_div_func_int8_t_s_s((*g_1683), (*g_1683))), 4)) == ((((*l_1899) = ((((safe_sub_func_int64_t_s_s((l_1841[1][3][5] ^= (((safe_mod_func_uint32_t_u_u(((safe_lshift_func_int8_t_s_s(1L, 7)) , l_1895), (safe_mod_func_uint32_t_u_u((l_1705[2] & (**g_228)), (*p_16))))) || p_15) >= p_15)), l_1858)) | 7L) , 2UL) , l_1898)) , p_15) > (*g_630)))), 3))))) & (*l_1762)) , (*g_812)) & (**g_629))) | l_1863[0][5]), l_1681[2][5]));
                    }
                    /* Six passes, with g_478 ending at 6. Since g_478 is also an operand
                       elsewhere, the final count is a lasting side effect. */
                    for (g_478 = 0; (g_478 < 6); g_478++)
                    { /* block id: 795 */
                        const uint8_t l_1904 = 1UL;
                        int64_t * const *l_1916 = &g_198;
                        int64_t * const **l_1915 = &l_1916;
                        int64_t * const ***l_1914 = &l_1915;
                        int64_t * const ****l_1917 = &l_1914;
                        uint16_t *l_1926 = &l_1842[3][3];
                        int64_t l_1927 = 0x31E211DBAC8657C5LL;
                        /* g_1470 is incremented and the commas then discard everything but 0x2BBA,
                           which goes into g_631. The sum 0xC3F0 + 0x2BBA is 0xEFAA, or 61354,
                           still within 16 bits, and it lands in both l_1705[0] and l_1907. */
                        l_1907 = (l_1705[0] = (safe_add_func_uint16_t_u_u(0xC3F0L, ((***g_628) = ((l_1696[1] < ((l_1904 , (++g_1470)) , ((**l_1881) , 65535UL))) , 0x2BBAL)))));
                        /* Replaces the 0x2BBA just written to g_631: the address of g_776 is
                           compared with that of a local, they differ, and 0 is stored.
                           l_1842[3][3] is written twice, first by XOR and then by assignment; the
                           comma between them fixes the order, so the second value stays. */
                        l_1928 = (safe_lshift_func_int16_t_s_u((safe_mod_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(((*g_630) = (&g_776 == ((*l_1917) = l_1914))), (safe_mul_func_uint8_t_u_u((**l_1881), p_15)))), (safe_sub_func_uint16_t_u_u(p_15, (safe_add_func_int8_t_s_s((l_1768[5] >= ((safe_lshift_func_int16_t_s_u((((p_15 <= ((((*l_1926) ^= 0xC8D7L) , ((*l_1926) = (l_1841[0][4][3] |= (((0x2BL ^ p_15) & 0x948FL) | 0x19EBL)))) < 1L)) , g_163[1]) <= (*p_16)), 11)) == p_15)), (*g_1683))))))), l_1927));
                    }
                    (*g_1678) = (*l_1739);
                }
                (*g_746) = (((*l_1929) &= p_15) != ((*l_1933) |= ((safe_lshift_func_uint16_t_u_s((l_1765[2] |= 0x430DL), 2)) < p_15)));
            }
            (*g_745) = p_16;
            /* The parameter itself counts from 1 to 8, so the value passed by the caller is gone
               after this point. The body fills local tables only. */
            for (p_15 = 1; (p_15 <= 8); p_15 += 1)
            { /* block id: 817 */
                uint8_t *l_1942 = &g_428;
                uint64_t *l_1969[9];
                uint32_t *l_1976[5][9][5] = {{{(void*)0,&g_1470,&g_132,&g_1339[0],&g_132},{(void*)0,&g_1339[0],&g_132,&g_478,&g_1339[0]},{(void*)0,&g_478,&g_1339[0],&g_1339[0],(void*)0},{&g_132,&g_1339[1],&g_1339[0],&g_478,&g_478},{&g_478,&g_478,&g_478,&g_1339[0],&g_1339[0]},{&g_1339[1],&g_1339[0],&g_132,&g_1339[0],&g_1470},{&g_1339[0],&g_132,&g_132,&g_1470,(void*)0},{&g_1339[0],&g_478,&g_132,&g_1470,&g_132},{&g_1339[0],&g_478,&g_478,(void*)0,&g_132}},{{&g_1339[0],&g_1339[0],&g_1339[0],(void*)0,&g_1470},{&g_1470,&g_132,&g_1339[0],&g_1339[1],&g_1339[0]},{&g_478,&g_1339[0],&g_132,&g_132,&g_1339[0]},{(void*)0,&g_478,&g_132,&g_1339[0],&g_1470},{(void*)0,&g_478,&g_1470,&g_478,(void*)0},{&g_132,&g_132,&g_1339[0],&g_132,(void*)0},{(void*)0,&g_1339[0],&g_1339[0],&g_1339[0],(void*)0},{(void*)0,&g_478,(void*)0,(void*)0,&g_1339[0]},{&g_478,&g_1339[1],&g_1470,&g_1339[0],&g_1339[1]}},{{&g_1470,&g_478,&g_478,&g_478,&g_1339[0]},{&g_1339[0],&g_1339[0],&g_1339[0],&g_1339[0],(void*)0},{&g_1339[0],&g_1470,&g_1339[0],&g_132,(void*)0},{&g_1339[0],(void*)0,(void*)0,&g_132,(void*)0},{&g_1339[0],&g_1339[0],&g_1470,&g_132,&g_1470},{&g_1339[1],&g_1339[0],&g_1339[1],&g_1339[0],&g_1339[0]},{&g_478,(void*)0,&g_132,&g_478,&g_1339[0]},{&g_132,&g_1339[0],(void*)0,&g_1339[0],&g_1470},{(void*)0,&g_132,&g_132,(void*)0,&g_132}},{{(void*)0,(void*)0,&g_1339[1],&g_1339[0],&g_132},{(void*)0,&g_1470,&g_1470,&g_132,(void*)0},{&g_1339[1],(void*)0,(void*)0,&g_478,&g_1470},{&g_1339[0],&g_1470,&g_1339[0],&g_1339[0],&g_1339[0]},{&g_1470,(void*)0,&g_1339[0],&g_132,&g_478},{&g_132,&g_132,&g_478,&g_1339[1],(void*)0},{&g_1339[0],&g_1339[0],&g_1470,(void*)0,&g_1339[0]},{&g_132,(void*)0,&g_478,&g_1470,&g_132},{&g_478,&g_1339[0],&g_1339[1],&g_132,&g_1339[1]}},{{&g_1339[0],&g_478,&g_1339[0],&g_478,&g_1339[0]},{&g_1470,&g_1339[0],&g_1339[0],&g_1339[0],&g_1339[1]},{&g_478,&g_478,&g_1339[0],&g_1339[0],&g_132},{&g_1339[1],(void*)0,&g_1339[0],&g_132,&g_1339[1]},{&g_1470,(void*)0,&g_1470,&g_478,&g_478},{&g_1339[0],&g_1470,&g_478,&g_132,&g_132},{(void*)0,&g_132,(void*)0,&g_1339[0],(void*)0},{&g_1470,&g_1339[0],(void*)0,&g_1339[0],&g_132},{(void*)0,&g_1339[1],&g_132,&g_478,&g_1470}}};
                int32_t l_2010 = 2L;
                uint32_t *l_2022[7] = {&l_1798[4][0],&l_1798[4][0],&l_1798[4][0],&l_1798[4][0],&l_1798[4][0],&l_1798[4][0],&l_1798[4][0]};
                uint64_t **l_2025 = &l_1969[5];
                uint64_t ***l_2024 = &l_2025;
                int16_t *l_2028 = &g_166;
                int16_t **l_2027[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                int i, j, k;
                /* Each slot must be set because l_1969 has no initialiser and l_2025 points into
                   it. */
                for (i = 0; i < 9; i++)
                    l_1969[i] = &g_205;
            }
        }
    }
    /* Reads the pointer stored in g_136 and returns it as const. For func_1 this is &g_137, which
       is why its comparison with &g_4 gives 0. The target is a global, so the pointer stays valid
       after the call. */
    return (*g_726);
}


/* ------------------------------------------ */
/* 
 * reads : g_81
 * writes: g_26 g_24 g_31
 */
static const int8_t  func_17(int32_t * p_18, uint8_t  p_19)
{ /* block id: 2 */
    uint64_t l_1185 = 0x3FDC244E492FB7ADLL;
    int32_t l_1230[10] = {(-1L),0x6753A0F7L,0x389DDB37L,0x6753A0F7L,(-1L),(-1L),0x6753A0F7L,0x389DDB37L,0x6753A0F7L,(-1L)};
    int16_t l_1301[2];
    /* Fixes the return value to g_81. Neither p_18 nor the loops write to that variable, so they
       affect the caller only through the globals they change. */
    int32_t *l_1583 = &g_81;
    union U0 *l_1586 = &g_48;
    uint16_t l_1618 = 0UL;
    int64_t *l_1632[5];
    int i;
    /* Both elements are set by the loop because the array is declared without an initialiser; the
       same holds for l_1632 below. */
    for (i = 0; i < 2; i++)
        l_1301[i] = 0x620AL;
    for (i = 0; i < 5; i++)
        l_1632[i] = &g_121;
    /* The parameter is reused as the counter, so the passed value, 24 in the call from func_1,
       plays no part. There are 19 passes, and each one repeats the same stores, so the globals end
       the same as after one pass. */
    for (p_19 = 0; (p_19 != 19); p_19++)
    { /* block id: 5 */
        uint32_t l_40 = 1UL;
        uint8_t *l_1192 = (void*)0;
        uint8_t **l_1191 = &l_1192;
        uint8_t ***l_1190 = &l_1191;
        int64_t * const *l_1212 = &g_198;
        int16_t *l_1234 = &g_631;
        int16_t **l_1233 = &l_1234;
        int32_t * const l_1235 = (void*)0;
        union U0 l_1249 = {3L};
        int32_t l_1325 = (-6L);
        int32_t l_1326 = 0L;
        int32_t l_1327 = 0L;
        int32_t l_1329 = 1L;
        int32_t l_1334 = 0x27ABD36BL;
        int32_t l_1335 = 0x15D15927L;
        int32_t l_1338[4] = {2L,2L,2L,2L};
        uint32_t l_1390 = 0x8B9B4601L;
        uint8_t l_1463[9][5][4] = {{{0xD9L,0UL,0x93L,252UL},{0UL,247UL,0x17L,0x5EL},{0UL,5UL,0x81L,0x7DL},{1UL,0x57L,255UL,1UL},{0UL,0x93L,255UL,0x73L}},{{0x59L,0x7DL,0xAFL,0UL},{255UL,255UL,0x83L,255UL},{0x56L,1UL,255UL,0x57L},{0x7DL,252UL,0UL,4UL},{255UL,0x4BL,0x11L,0x97L}},{{6UL,1UL,4UL,0x68L},{0UL,0x17L,0x97L,255UL},{1UL,0x6EL,0x28L,247UL},{255UL,0x28L,0x59L,0x20L},{255UL,0xB3L,0x26L,0x81L}},{{0x57L,0x6EL,0x57L,6UL},{247UL,0UL,1UL,0x26L},{0x64L,0x27L,5UL,0UL},{0x89L,0x95L,5UL,0x4BL},{0x64L,0x1BL,1UL,1UL}},{{247UL,0x95L,0x57L,0x9FL},{0x57L,0x9FL,0x26L,6UL},{255UL,0xD7L,0x59L,1UL},{255UL,0x11L,0x28L,0xB6L},{1UL,0xAFL,0x97L,4UL}},{{0UL,253UL,4UL,0UL},{6UL,0x6BL,0x11L,0x93L},{255UL,0x59L,0UL,247UL},{255UL,247UL,0x11L,0UL},{0xFBL,0x83L,0x98L,255UL}},{{252UL,0UL,0x27L,1UL},{0x9FL,0x11L,0UL,0x6EL},{0x56L,246UL,0xD7L,0xB6L},{247UL,0x5EL,0x5EL,247UL},{0x88L,0x93L,0UL,0x89L}},{{0x20L,0x4BL,0x26L,255UL},{0xB8L,0xAFL,0x3BL,255UL},{255UL,0x4BL,255UL,0x89L},{0x28L,0x93L,0x17L,247UL},{0x64L,0x5EL,255UL,0xB6L}},{{255UL,246UL,252UL,0x6EL},{255UL,0x11L,0x6BL,1UL},{253UL,0UL,0x93L,255UL},{255UL,0x83L,255UL,0UL},{0x93L,247UL,0xFBL,0UL}}};
        uint32_t l_1485 = 0UL;
        const int32_t l_1552 = 0xC1F2B3DAL;
        int32_t l_1630[3];
        int i, j, k;
        for (i = 0; i < 3; i++)
            l_1630[i] = (-1L);
        /* Counts from 0 to 29 in the global itself and leaves 30 there, replacing the initial
           value. l_29 points at this same element, so a write through it would change the loop
           count. */
        for (g_26[0] = 0; (g_26[0] <= 29); g_26[0]++)
        { /* block id: 8 */
            int32_t *l_29 = &g_26[0];
            int32_t **l_30 = &l_29;
            union U0 *l_47 = &g_48;
            (*l_30) = l_29;
            /* Executed 19 times 30, or 570, times. The value is always the same, but the target is
               volatile, so the stores may not be merged into one. */
            g_24 = 0x8D7D2A7EL;
            /* Leaves g_31 at 7. The body consists of local declarations, so this final count is
               the loop's whole effect on shared state. */
            for (g_31 = 0; (g_31 <= 6); g_31 += 1)
            { /* block id: 13 */
                uint8_t *l_55 = &g_56;
                union U0 **l_1182 = &l_47;
                const int64_t *l_1210 = &g_1160;
                uint32_t l_1211 = 0xB50876D1L;
                int32_t l_1228 = 0x09778CDDL;
                int32_t l_1229 = 3L;
            }
        }
    }
    /* Narrows g_81 to a signed byte, which keeps -8 intact. func_1 places the call left of a
       comma, so there only the side effects matter. */
    return (*l_1583);
}


/* ------------------------------------------ */
/* 
 * reads : g_478 g_629 g_630 g_631 g_121 g_23 g_163 g_26 g_533 g_136 g_282 g_137 g_776 g_442 g_428 g_746 g_166 g_66 g_48.f0 g_810 g_745 g_216 g_81 g_812 g_813 g_811 g_22 g_548 g_31 g_864 g_48 g_835 g_205 g_628 g_947 g_290 g_777 g_948 g_949 g_726 g_1051 g_25 g_421 g_444 g_445 g_446 g_1178 g_56
 * writes: g_478 g_428 g_88 g_631 g_442 g_282 g_137 g_827 g_205 g_746 g_835 g_81 g_864 g_121 g_163 g_216 g_48.f0 g_166 g_202 g_421 g_776
 */
static union U0 * func_32(int32_t * p_33, int32_t * p_34, int32_t  p_35, int32_t * const  p_36)
{ /* block id: 364 */
    uint64_t l_761 = 0x658B423129542899LL;
    /* The field starts at 1, the largest value it can hold. l_830, l_944 and l_900 all point to
       this object, so a copy made through one of them is seen through the others. */
    union U0 l_762 = {1L};
    int32_t l_765 = 4L;
    /* Through this slot **l_800 names g_163[8], so writes made with it show up in the conditions
       that read g_163[8] by name. */
    uint16_t **l_800 = &g_548[5];
    /* Starts at g_137 and is switched to p_34 only after the main loop, so inside the loop a store
       through *l_831 always changes g_137. */
    int32_t *l_831 = &g_137;
    uint64_t **l_858[9];
    uint64_t ***l_857[3][6];
    int32_t l_863[7] = {1L,0xB77E083FL,0xB77E083FL,1L,0xB77E083FL,0xB77E083FL,1L};
    const uint8_t *l_915[8] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
    const uint8_t **l_914 = &l_915[1];
    union U0 *l_944 = &l_762;
    union U0 **l_943[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    int16_t l_1026[1][7];
    int64_t l_1050 = 0xAC3ACE7B3532A694LL;
    union U0 l_1085 = {0x9B61CEF2L};
    int16_t *l_1116 = &g_631;
    union U0 *l_1170 = &l_762;
    int16_t **l_1171 = &l_1116;
    int32_t l_1179[10][3][5] = {{{0x6CC2BA00L,0L,(-10L),0xE67CEF4DL,(-10L)},{0x39C8F71FL,0x39C8F71FL,0xAC167703L,0x5D9F57E8L,0L},{0xA062E016L,0L,0xC67C3A2EL,1L,0xC66575EDL}},{{0x9CE824E2L,0x39C8F71FL,0L,0x8E17ED43L,0x445799BAL},{(-7L),0L,(-4L),1L,0xC67C3A2EL},{4L,0x39C8F71FL,0xB5386794L,1L,0xB5386794L}},{{0L,0L,0xC66575EDL,0x3B0D8905L,(-1L)},{8L,0x39C8F71FL,(-1L),(-1L),0xAC167703L},{0x4443E3B5L,0L,(-1L),(-9L),(-4L)}},{{0xCD0FC645L,0x39C8F71FL,0x445799BAL,0x23276304L,(-1L)},{0x6CC2BA00L,0L,(-10L),0xE67CEF4DL,(-10L)},{0x39C8F71FL,0x39C8F71FL,0xAC167703L,0x5D9F57E8L,0L}},{{0xA062E016L,0L,0xC67C3A2EL,1L,0xC66575EDL},{0x9CE824E2L,0x39C8F71FL,0L,0x8E17ED43L,0x445799BAL},{(-7L),0L,(-4L),1L,0xC67C3A2EL}},{{4L,0x39C8F71FL,0xB5386794L,1L,0xB5386794L},{0L,0L,0xC66575EDL,0x3B0D8905L,(-1L)},{8L,0x39C8F71FL,(-1L),(-1L),0xAC167703L}},{{0x4443E3B5L,0L,(-1L),(-9L),(-4L)},{0xCD0FC645L,0x39C8F71FL,0x445799BAL,0x23276304L,(-1L)},{0x6CC2BA00L,0L,(-10L),(-9L),(-1L)}},{{0xAC167703L,0xAC167703L,0xC7D92AF3L,2L,6L},{(-10L),0xC66575EDL,0x8AEC19DCL,0x9C95895FL,0xD5C04E75L},{0x445799BAL,0xAC167703L,6L,0xD9CF61A0L,0x7072A4ECL}},{{(-1L),0xC66575EDL,0xB478B597L,(-4L),0x8AEC19DCL},{(-1L),0xAC167703L,0x197C8755L,0x6E11C6CEL,0x197C8755L},{0xC66575EDL,0xC66575EDL,0xD5C04E75L,1L,(-2L)}},{{0xB5386794L,0xAC167703L,0x18C4227FL,9L,0xC7D92AF3L},{(-4L),0xC66575EDL,(-2L),1L,0xB478B597L},{0L,0xAC167703L,0x7072A4ECL,0xA10E27BFL,0x18C4227FL}}};
    uint32_t l_1180 = 0xE8440C47L;
    /* Every return in this function gives the address of g_48, either directly or through a local
       like this one. A caller can tell paths apart only by the globals that were changed. */
    union U0 *l_1181 = &g_48;
    int i, j, k;
    /* l_858 must be cleared first in spirit only: the next loops take the address of its element 6
       and do not read it. Both tables need filling because neither has an initialiser. */
    for (i = 0; i < 9; i++)
        l_858[i] = (void*)0;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 6; j++)
            l_857[i][j] = &l_858[6];
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 7; j++)
            l_1026[i][j] = 0x3442L;
    }
    /* g_478 is the counter and is also read inside the body. Several paths return from within the
       loop, and then it keeps the value of the current pass instead of reaching 17. */
    for (g_478 = 0; (g_478 < 17); g_478 = safe_add_func_uint32_t_u_u(g_478, 1))
    { /* block id: 367 */
        /* Binds g_428 to a local pointer, so the byte stores in this body change a hashed global.
           The pointer is set up again at the start of each pass. */
        uint8_t *l_763 = &g_428;
        uint32_t *l_764 = &g_88;
        uint8_t l_766 = 0x15L;
        uint8_t l_769 = 0UL;
        int32_t l_780 = 0xAB1470EDL;
        union U0 *l_830 = &l_762;
        int32_t l_844 = 0x9DAD2354L;
        uint64_t l_906 = 0x1D2CF2103DB80432LL;
        int32_t l_969 = 4L;
        uint64_t *l_1000 = &g_205;
        uint64_t **l_999 = &l_1000;
        uint16_t * const l_1079[7] = {&g_163[0],&g_163[0],&g_163[0],&g_163[0],&g_163[0],&g_163[0],&g_163[0]};
        int32_t l_1101 = 0x2BD47D65L;
        uint8_t l_1143 = 0x43L;
        int i;
        /* A nonzero p_35 settles the || immediately. The stores on its right side, of the volatile
           g_23 into g_428, of a comparison result into g_88 and the XOR into l_765, then do not
           take place. With p_35 equal to 0 all of them run before the branch is chosen. */
        if ((safe_lshift_func_int8_t_s_s((p_35 || (((**g_629) & ((l_765 ^= (safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u((((*l_764) = ((((void*)0 == &g_121) ^ (safe_rshift_func_int8_t_s_s(l_761, 0))) ^ (((l_762 , g_121) <= ((*l_763) = g_23)) , p_35))) != g_163[8]), 8)), 0x98D076C1L))) >= (*p_34))) > g_163[8])), l_766)))
        { /* block id: 371 */
            int64_t ***l_779 = &g_777[0];
            int32_t l_782 = 0x717F805EL;
            int32_t **l_832[7];
            uint32_t l_860 = 0UL;
            union U0 *l_900 = &l_762;
            const int32_t l_930 = 0x76E521D5L;
            int32_t l_1001 = 0xC518BD10L;
            uint8_t l_1004 = 0x2EL;
            uint8_t *l_1027 = &l_766;
            int i;
            /* l_832[4] is passed to func_41 further down, so the table has to be complete before
               either branch. */
            for (i = 0; i < 7; i++)
                l_832[i] = &g_136;
            /* Chooses by the integer behind g_136. A nonzero value leads to two long stores into
               g_746's target and l_762.f0; zero leads to the branch with the loops. */
            if ((**g_533))
            { /* block id: 372 */
                int64_t ****l_778[7][9] = {{&g_776,(void*)0,&g_776,(void*)0,&g_776,&g_776,(void*)0,&g_776,(void*)0},{&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776},{&g_776,&g_776,(void*)0,&g_776,(void*)0,&g_776,&g_776,(void*)0,&g_776},{&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776},{&g_776,(void*)0,(void*)0,&g_776,(void*)0,&g_776,(void*)0,(void*)0,&g_776},{&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776},{(void*)0,(void*)0,&g_776,&g_776,(void*)0,(void*)0,(void*)0,&g_776,&g_776}};
                int8_t *l_781 = &g_442;
                uint8_t l_806 = 0x79L;
                int i, j;
                (*g_746) = (safe_mul_func_uint8_t_u_u((((*g_630) = (l_766 ^ (l_769 <= l_769))) > (safe_mod_func_int16_t_s_s(6L, (((*l_763) |= (l_762.f0 = ((safe_mul_func_int16_t_s_s(((((((((p_35 & ((((void*)0 == &g_444) , ((*l_781) |= (safe_mod_func_int8_t_s_s(1L, (((l_779 = g_776) == (void*)0) & l_780))))) >= l_780)) < p_35) != 255UL) > l_782) > p_35) == 255UL) , g_26[0]) , p_35), 0xD0F8L)) == p_35))) , l_782)))), g_163[7]));
                /* The quotient goes into the two-bit field, so only its low two bits remain. On
                   the way the inner shift result is stored in g_428, and it is that stored byte,
                   not the wider intermediate, that enters the multiplication. */
                l_762.f0 = (safe_div_func_int64_t_s_s(0x90817C1CCD26AAB4LL, ((safe_mul_func_uint8_t_u_u(((*l_763) = (safe_lshift_func_int8_t_s_u((safe_sub_func_uint32_t_u_u((safe_mod_func_uint64_t_u_u(l_761, (safe_lshift_func_uint8_t_u_s(l_761, (((safe_unary_minus_func_int32_t_s(((safe_lshift_func_int8_t_s_s(((safe_sub_func_int8_t_s_s(((0x8FB0L | (-5L)) && ((void*)0 != l_800)), ((!(safe_mul_func_uint8_t_u_u(g_478, (((safe_mod_func_int64_t_s_s(0x437FB04A8365BA97LL, l_765)) != 1L) | l_806)))) , g_166))) ^ 1UL), 1)) ^ 0L))) , (void*)0) == (void*)0))))), g_166)), 3))), g_66)) | g_48.f0)));
            }
            else
            { /* block id: 381 */
                uint32_t l_819 = 0x24BFFA6AL;
                int16_t *l_826 = &g_166;
                int16_t **l_825[7] = {&l_826,&l_826,&l_826,&l_826,&l_826,&l_826,&l_826};
                int16_t *** const l_824 = &l_825[4];
                int8_t *l_833 = &g_442;
                int8_t *l_834 = &g_835;
                int32_t l_840[8] = {3L,3L,3L,3L,3L,3L,3L,3L};
                uint64_t l_897 = 0xC0FB525F14020E43LL;
                union U0 *l_899 = &l_762;
                int8_t l_901 = (-1L);
                int8_t l_903 = 0x40L;
                const uint8_t *l_912 = &g_216;
                const uint8_t **l_911 = &l_912;
                int64_t ****l_926[6];
                uint16_t l_927 = 65534UL;
                union U0 **l_942 = &l_900;
                union U0 ***l_941[4][6][2] = {{{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942}},{{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942}},{{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942}},{{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942},{&l_942,&l_942}}};
                int i, j, k;
                /* l_926[3] is compared with null later, so the slots must hold real addresses by
                   then. */
                for (i = 0; i < 6; i++)
                    l_926[i] = &l_779;
                /* func_41 sets g_205 to 0 and returns the pointer in g_136, which is stored
                   through g_745 into g_746. The expression also clears g_827 and writes g_442,
                   g_137 and g_835. The final <= gives 0 or 1, so the AND leaves at most bit 0 of
                   g_81: starting from -8, whose bit 0 is clear, the result is 0 either way. */
                g_81 &= ((safe_mul_func_int8_t_s_s((!(g_810 == (void*)0)), (safe_add_func_int8_t_s_s((((*l_834) = ((p_35 != (safe_mod_func_int16_t_s_s((~l_819), p_35))) & ((safe_lshift_func_uint8_t_u_s(((((*l_831) = (safe_add_func_int8_t_s_s((l_824 != (g_827 = (void*)0)), ((*l_833) |= ((safe_mod_func_uint8_t_u_u((((*g_745) = func_41(l_830, g_23, l_766, l_831, l_832[4])) == (void*)0), l_769)) == 0x215B3AA466618D5DLL))))) <= 0L) | p_35), g_216)) >= p_35))) || p_35), l_819)))) <= l_780);
                /* The counter is a signed byte going up by 4. It passes through 0, 4 and so on to
                   124; the next sum, 128, becomes -128 when stored, and that ends the loop. Unless
                   a break comes first there are 32 passes. */
                for (g_442 = 0; (g_442 >= 0); g_442 = safe_add_func_uint32_t_u_u(g_442, 4))
                { /* block id: 390 */
                    int8_t l_841[1][10] = {{1L,1L,1L,1L,1L,1L,1L,1L,1L,1L}};
                    int32_t l_842 = 0x35DCA87EL;
                    int32_t l_843[5][2][3] = {{{0xA3398A27L,0L,0x8C5FFC4BL},{0xE162326FL,0xE162326FL,0xB94D5F95L}},{{0L,(-3L),(-3L)},{0x38BE298FL,0xE162326FL,0x38BE298FL}},{{0xA3398A27L,0L,(-3L)},{0x7979C320L,0x38BE298FL,0x38BE298FL}},{{(-3L),0xA3398A27L,(-3L)},{0L,0x7979C320L,0xB94D5F95L}},{{(-3L),(-3L),0x8C5FFC4BL},{0x7979C320L,0L,0x3DE88DE8L}}};
                    int i, j, k;
                    if ((safe_mul_func_uint16_t_u_u((*g_812), p_35)))
                    { /* block id: 391 */
                        /* Ends the g_442 loop, not just this branch, so the update of g_864 below
                           is skipped as well and g_442 keeps its current value. */
                        if ((*p_33))
                            break;
                    }
                    else
                    { /* block id: 393 */
                        uint8_t l_845 = 0x1FL;
                        int32_t l_859 = 0x7C956B53L;
                        l_845++;
                        /* l_769 is still 0 from its declaration in this outer pass, so control
                           goes on to the XOR below. Its own counting loop comes later. */
                        if (l_769)
                            continue;
                        (*g_746) ^= ((((*l_834) = (safe_mul_func_uint8_t_u_u((+(**g_811)), (p_35 != 0UL)))) , ((((((safe_rshift_func_int8_t_s_u(((safe_mul_func_uint8_t_u_u((((((g_22[1][5] , (l_859 = (l_857[2][3] != (void*)0))) > 18446744073709551611UL) , (*l_800)) != (**g_810)) ^ (-3L)), 0xC7L)) | p_35), 1)) < (*p_33)) | 6L) , p_35) > g_31) == g_48.f0)) ^ p_35);
                        /* l_860 starts at 0 and is unsigned, so the first decrement wraps it to
                           4294967295; later passes count down from there. */
                        l_860--;
                    }
                    (**g_745) &= (-4L);
                    /* On a volatile object this is one load followed by one store, so the number
                       of passes is visible in the hashed value. */
                    g_864++;
                    /* Copies g_48 into l_762 through l_830 and writes a shift result to g_137
                       through l_831 while computing the operand. The outer AND can only clear bits
                       of l_842. */
                    l_842 &= (safe_mul_func_uint16_t_u_u((safe_add_func_uint16_t_u_u((l_840[6] >= g_23), (safe_lshift_func_uint8_t_u_u((safe_add_func_uint8_t_u_u((((!(l_841[0][7] ^ (((((*l_831) = (safe_lshift_func_int16_t_s_s(((255UL <= (((((p_35 >= p_35) >= p_35) >= (((*l_830) = g_48) , ((-4L) && p_35))) > g_478) | 0x14F9L)) , l_769), l_841[0][7]))) > (-9L)) , 0UL) >= l_841[0][6]))) ^ l_844) & g_835), g_48.f0)), 6)))), p_35));
                }
                for (g_121 = 0; (g_121 <= 11); ++g_121)
                { /* block id: 409 */
                    uint8_t l_896 = 0xB2L;
                    int32_t l_902[7] = {0x92D4DEF1L,1L,1L,0x92D4DEF1L,1L,1L,0x92D4DEF1L};
                    int8_t l_904[3][10] = {{1L,0L,1L,1L,0L,1L,1L,0L,1L,1L},{0L,0L,1L,0L,0L,1L,0L,0L,1L,0L},{0L,1L,1L,0L,1L,1L,0L,1L,1L,0L}};
                    int i, j;
                    /* Counts 55 passes from 0 to 54 unless the return inside is reached. l_766 is
                       reused here, so its earlier role as a shift count is over. */
                    for (l_766 = 0; (l_766 != 55); l_766++)
                    { /* block id: 412 */
                        uint32_t l_898 = 0xBFF7150BL;
                        /* The assignment puts 3 into g_163[8], and as 3 is nonzero the || skips
                           its right side, including the stores to g_442 and l_896. What is left is
                           1 > p_35, so l_897 has its low bit flipped only when p_35 is 0 or
                           negative. */
                        l_897 ^= ((((**l_800) = l_840[6]) || ((safe_rshift_func_int16_t_s_s((((!(5UL == ((0x84F7F11AAB65C042LL < (safe_mul_func_uint8_t_u_u((l_896 = (((*l_833) = (safe_mul_func_int8_t_s_s((((p_35 && (safe_mod_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_s(p_35, (safe_lshift_func_int16_t_s_s((*g_630), 1)))), (p_35 | (((l_762 , (safe_unary_minus_func_uint32_t_u(((&g_776 == (void*)0) , g_216)))) == 0xF45FA209L) , 0x8E6C7E33D0BDC294LL))))) != 0xA5E7L) <= (*l_831)), (-10L)))) == g_864)), g_282))) > g_205))) ^ (*g_136)) , 0x7F83L), (***g_628))) && p_35)) > p_35);
                        /* l_844 starts nonzero, so in the first g_121 pass each round continues
                           and the return is not reached. After this loop l_844 is set to 0 in the
                           expression stored to *p_36, so the second g_121 pass falls through to
                           the return with g_121 at 1. */
                        if (l_844)
                            continue;
                        l_898 &= 0L;
                        return &g_48;
                    }
                    /* Lowers the local counter once per g_121 pass. It is unsigned, and its large
                       start value keeps it far from a wrap. */
                    --l_906;
                    for (l_769 = 0; (l_769 <= 6); ++l_769)
                    { /* block id: 424 */
                        const uint8_t ***l_913 = &l_911;
                        /* Stores l_911 back into itself through l_913 and passes the same pointer
                           to l_914, so l_914 afterwards refers to the pointer to g_216 instead of
                           the null table. */
                        l_914 = ((*l_913) = l_911);
                    }
                    (*p_36) = (safe_div_func_uint64_t_u_u((safe_sub_func_uint64_t_u_u((l_844 = 0UL), (safe_lshift_func_int16_t_s_u(l_903, ((**l_800) = 0xB42DL))))), ((g_121 && (safe_mod_func_uint16_t_u_u((safe_add_func_uint64_t_u_u(((void*)0 != l_926[3]), l_927)), (safe_div_func_int16_t_s_s((1L || ((***g_628) != (*g_630))), p_35))))) | l_930)));
                }
                (*g_746) = (((((safe_add_func_int32_t_s_s((((*l_763) = ((l_903 >= g_137) && (((safe_mul_func_int8_t_s_s((l_897 == 0xF8EB2C69L), (((safe_rshift_func_uint16_t_u_u(0x7DB3L, 14)) | (((safe_mul_func_int16_t_s_s(((((safe_mod_func_uint32_t_u_u(((*l_764) = ((l_943[1] = &l_899) != ((safe_mul_func_uint8_t_u_u(l_906, (((*l_900) , g_947) != &g_948))) , g_290))), 1UL)) & p_35) || (*l_831)) , 0x1124L), (***g_628))) || l_780) , (*p_34))) != (***g_628)))) | 1UL) , (*g_812)))) < g_81), l_780)) < g_66) && 0xD3A0L) & g_205) != p_35);
            }
            /* -2 becomes 254 in the unsigned byte. The loop therefore runs for 254 and 255, then
               wraps to 0, which is not above 31: two passes, ending with l_766 at 0. */
            for (l_766 = (-2); (l_766 > 31); ++l_766)
            { /* block id: 439 */
                uint64_t l_970 = 0xC929F8BF8F507E75LL;
                /* 0 == 15 is false at once, so the inner body is not entered; the effect is that
                   g_216 is set to 0. */
                for (g_216 = 0; (g_216 == 15); g_216++)
                { /* block id: 442 */
                    const int32_t l_954 = (-9L);
                    uint8_t * const * const l_966 = &l_763;
                    for (l_844 = 0; (l_844 <= 2); l_844 += 1)
                    { /* block id: 445 */
                        uint8_t **l_965 = &l_763;
                        int64_t *l_967 = &g_121;
                        int32_t l_968[4][1];
                        int i, j;
                        for (i = 0; i < 4; i++)
                        {
                            for (j = 0; j < 1; j++)
                                l_968[i][j] = 0x90203EC5L;
                        }
                        if (l_954)
                            break;
                        l_780 ^= ((safe_add_func_int32_t_s_s(((*p_36) = ((void*)0 != (*l_779))), (safe_lshift_func_uint8_t_u_u(((*l_763) |= p_35), (safe_div_func_int8_t_s_s((&g_628 == (void*)0), ((p_35 != ((safe_mod_func_uint32_t_u_u((((*l_967) = (((safe_mul_func_uint8_t_u_u(0xB2L, p_35)) , l_965) != l_966)) >= p_35), 0x15ED688AL)) && 0xF6D3L)) ^ 0L))))))) || l_954);
                        ++l_970;
                    }
                }
            }
            (**g_726) = (safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_s((safe_sub_func_uint32_t_u_u(((safe_rshift_func_int8_t_s_s((p_35 , (p_35 && ((safe_sub_func_int16_t_s_s((0x6A66EE93L == (safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(0xB35BL, (safe_unary_minus_func_int8_t_s((p_35 , p_35))))), (safe_add_func_int16_t_s_s((+(safe_sub_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u(p_35, ((**l_800) = ((safe_rshift_func_uint8_t_u_u(((((void*)0 == l_999) & p_35) & 0x2EB37E011CC11284LL), 1)) > (*l_831))))), (*g_948)))), (**g_629)))))), p_35)) | l_780))), g_631)) == l_1001), (*p_36))), (*l_831))) < (*l_831)) >= g_428), l_906)), 0x0C0FL));
            /* Stores happen from the inside out: g_631 receives 0xA7F7, which is -22537 as a
               signed 16-bit value, l_1026[0][6] gets a comparison operand, and g_428 is XORed and
               copied to l_766. The quotient is then ORed into the two-bit field, so only its low
               two bits can have an effect. */
            g_48.f0 |= (safe_div_func_int16_t_s_s(l_1004, (safe_add_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u(((*l_1027) = (g_428 ^= (l_780 , (safe_rshift_func_uint16_t_u_u(p_35, (safe_mul_func_uint8_t_u_u((((**g_629) = 0xA7F7L) | ((*g_948) < (safe_sub_func_int16_t_s_s((((!p_35) | 0x3369L) <= (safe_sub_func_uint64_t_u_u((safe_add_func_uint8_t_u_u(((((l_1026[0][6] = (g_163[8] & ((safe_rshift_func_int16_t_s_u((safe_add_func_uint8_t_u_u(((safe_add_func_uint16_t_u_u((((void*)0 != (*l_999)) >= 0xD52AD380L), 1UL)) | 0x9DL), 1L)), l_769)) | p_35))) != 0xDBF8L) & p_35) <= l_766), (*l_831))), l_769))), (-5L))))), (*l_831)))))))), 3)), p_35))));
        }
        else
        { /* block id: 462 */
            union U0 *l_1045 = &g_48;
            int32_t l_1047[9][1][5] = {{{1L,(-1L),(-3L),(-2L),(-1L)}},{{8L,(-3L),(-3L),8L,(-2L)}},{{0x50404CBAL,8L,0x5BAC6B59L,(-1L),(-1L)}},{{1L,8L,1L,(-2L),8L}},{{(-1L),(-3L),(-2L),(-1L),(-2L)}},{{(-1L),(-1L),0x5BAC6B59L,8L,0x50404CBAL}},{{1L,0x50404CBAL,(-2L),(-2L),0x50404CBAL}},{{0x50404CBAL,(-3L),1L,0x50404CBAL,(-2L)}},{{8L,0x50404CBAL,0x5BAC6B59L,0x50404CBAL,8L}}};
            uint32_t l_1049[2][6] = {{0x4FCE2516L,0x4FCE2516L,0UL,1UL,0UL,0x4FCE2516L},{0UL,4294967293UL,1UL,1UL,4294967293UL,0UL}};
            uint8_t *l_1056 = (void*)0;
            volatile int16_t ***l_1106 = &g_444;
            int64_t ****l_1153 = &g_776;
            const int64_t ****l_1155 = (void*)0;
            int i, j, k;
            /* Both sides of this test return, so entering this branch ends the function during the
               current g_478 pass. Code after the g_478 loop is reached only when every pass took
               the other branch. */
            if ((*p_34))
            { /* block id: 463 */
                union U0 *l_1046[4][9] = {{&l_762,&g_48,&l_762,&l_762,&g_48,&l_762,&g_48,&g_48,&g_48},{&l_762,&g_48,&l_762,&l_762,&g_48,&l_762,&g_48,&g_48,&g_48},{&l_762,&g_48,&l_762,&l_762,&g_48,&l_762,&g_48,&g_48,&g_48},{&l_762,&g_48,&l_762,&l_762,&g_48,&l_762,&g_48,&g_48,&g_48}};
                int32_t l_1048 = 0x0806D77BL;
                uint8_t *l_1058 = (void*)0;
                uint32_t l_1071 = 1UL;
                int64_t l_1078 = 0xCBD937AED7C8ADE2LL;
                int16_t *l_1115[10][8][3] = {{{&g_631,&g_166,&g_631},{&l_1026[0][5],&l_1026[0][2],&g_631},{(void*)0,&g_631,&g_631},{&l_1026[0][0],&l_1026[0][1],&g_166},{&g_166,&g_631,&g_631},{&l_1026[0][6],&g_631,&g_166},{(void*)0,(void*)0,&l_1026[0][6]},{&g_166,&g_631,&g_166}},{{&l_1026[0][6],&g_631,&g_631},{&g_166,&l_1026[0][1],&l_1026[0][1]},{&g_166,&g_631,&g_631},{&g_166,&l_1026[0][6],&g_631},{&g_166,&g_631,&l_1026[0][3]},{&g_631,&g_166,&g_631},{(void*)0,&l_1026[0][1],&l_1026[0][2]},{&l_1026[0][3],(void*)0,&l_1026[0][6]}},{{&g_631,(void*)0,&l_1026[0][0]},{&g_631,&g_631,(void*)0},{&g_166,(void*)0,(void*)0},{&l_1026[0][2],&l_1026[0][2],&g_631},{&l_1026[0][3],&g_166,&l_1026[0][2]},{&g_631,&g_631,&l_1026[0][6]},{&g_631,&l_1026[0][3],&g_166},{&g_631,&l_1026[0][6],&l_1026[0][3]}},{{&g_631,(void*)0,&l_1026[0][6]},{&l_1026[0][3],&g_631,&g_166},{&l_1026[0][2],&l_1026[0][3],(void*)0},{&g_166,&g_166,&l_1026[0][0]},{&g_631,&g_631,(void*)0},{&g_631,&l_1026[0][6],&l_1026[0][3]},{&l_1026[0][3],(void*)0,&l_1026[0][0]},{(void*)0,&g_166,&l_1026[0][5]}},{{&g_631,&g_166,&g_631},{&g_166,&g_166,&g_631},{&g_166,&g_631,&g_166},{&g_166,&g_166,&l_1026[0][3]},{(void*)0,&g_166,&l_1026[0][6]},{&l_1026[0][2],&g_166,&g_166},{&l_1026[0][3],&g_166,(void*)0},{&g_631,&l_1026[0][2],&g_166}},{{&g_631,&g_166,&l_1026[0][6]},{&l_1026[0][6],&l_1026[0][6],&l_1026[0][3]},{&l_1026[0][6],&l_1026[0][1],&g_166},{&l_1026[0][0],&g_631,&g_631},{&l_1026[0][6],&g_631,&g_631},{&g_166,&l_1026[0][6],&l_1026[0][5]},{(void*)0,&g_631,&l_1026[0][0]},{&g_631,(void*)0,&l_1026[0][3]}},{{&g_631,&l_1026[0][2],(void*)0},{(void*)0,&g_631,&l_1026[0][0]},{&g_166,&l_1026[0][1],(void*)0},{&l_1026[0][6],(void*)0,&g_166},{(void*)0,&g_166,&l_1026[0][6]},{&g_631,&l_1026[0][3],&l_1026[0][3]},{(void*)0,(void*)0,&g_166},{&g_166,(void*)0,&l_1026[0][6]}},{{&l_1026[0][6],&l_1026[0][3],&l_1026[0][2]},{(void*)0,&g_166,&g_631},{&l_1026[0][0],(void*)0,(void*)0},{&l_1026[0][0],&l_1026[0][1],(void*)0},{&g_166,&g_631,&l_1026[0][0]},{(void*)0,&l_1026[0][2],&l_1026[0][6]},{&l_1026[0][2],(void*)0,&l_1026[0][2]},{&g_166,&g_631,&g_631}},{{&g_166,&l_1026[0][6],&l_1026[0][3]},{&l_1026[0][6],&g_631,&g_631},{&g_631,&g_631,&g_631},{&l_1026[0][6],&l_1026[0][1],&l_1026[0][6]},{&g_631,&l_1026[0][6],&g_631},{(void*)0,&g_166,&l_1026[0][6]},{&g_631,&l_1026[0][2],&l_1026[0][1]},{&l_1026[0][5],&g_166,(void*)0}},{{&g_631,&g_166,&g_631},{(void*)0,&g_166,&l_1026[0][6]},{&g_166,&l_1026[0][2],&l_1026[0][6]},{&g_631,(void*)0,&l_1026[0][6]},{&g_631,(void*)0,&g_631},{&g_166,(void*)0,&g_631},{(void*)0,&l_1026[0][1],&g_166},{(void*)0,&l_1026[0][6],&g_631}}};
                int64_t *****l_1169 = &l_1153;
                int i, j, k;
                /* The last operand, l_1049[1][0], is 0, so the condition is false and the else
                   part follows. The left operand is still evaluated in full first, and it stores
                   253 in g_428 through l_763. Swapping the two operands of the final && would lose
                   that store. */
                if (((safe_add_func_int16_t_s_s((0xE45CL | ((g_31 < ((safe_mod_func_uint16_t_u_u((*l_831), ((((safe_sub_func_int64_t_s_s((safe_lshift_func_uint8_t_u_s(l_780, p_35)), (safe_lshift_func_int8_t_s_s((safe_div_func_uint64_t_u_u(18446744073709551615UL, (safe_unary_minus_func_int32_t_s((((p_35 == (safe_div_func_int64_t_s_s(((safe_lshift_func_uint8_t_u_s(((*l_763) = 253UL), (l_1045 == l_1046[3][8]))) || (*g_948)), p_35))) != l_1047[7][0][3]) <= l_1048))))), 4)))) | l_1049[1][4]) || p_35) ^ l_1050))) && p_35)) > (-2L))), g_1051)) && l_1049[1][0]))
                { /* block id: 465 */
                    uint32_t l_1065 = 4294967293UL;
                    int32_t l_1070 = (-3L);
                    int32_t *l_1074 = &l_1047[7][0][3];
                    uint16_t *l_1084 = &g_163[8];
                    for (g_631 = 2; (g_631 <= 7); g_631 += 1)
                    { /* block id: 468 */
                        uint8_t **l_1057 = &l_1056;
                        uint8_t **l_1059 = &l_1058;
                        uint8_t **l_1060 = (void*)0;
                        uint8_t **l_1061 = &l_763;
                        int32_t *l_1066 = &l_780;
                        int32_t *l_1067 = &g_81;
                        int32_t *l_1068 = &l_1047[7][0][3];
                        int32_t *l_1069[7][10] = {{&l_765,&g_31,&g_137,&l_765,(void*)0,&l_765,&g_137,&g_31,&l_765,(void*)0},{(void*)0,&g_31,&l_1048,(void*)0,(void*)0,(void*)0,&g_31,&g_31,(void*)0,(void*)0},{(void*)0,&g_137,&g_137,(void*)0,(void*)0,&l_765,&g_31,&g_137,&l_765,(void*)0},{&l_765,&g_31,&g_137,&l_765,(void*)0,&l_765,&g_137,&g_31,&l_765,(void*)0},{(void*)0,&g_31,&l_1048,(void*)0,(void*)0,(void*)0,&g_31,&g_31,(void*)0,(void*)0},{(void*)0,&g_137,&g_137,(void*)0,(void*)0,&l_765,&g_31,&g_137,&l_765,(void*)0},{&l_765,&g_31,&g_137,&l_765,(void*)0,&l_765,&g_137,&g_31,&l_765,(void*)0}};
                        int i, j;
                        (*g_136) &= (safe_div_func_int64_t_s_s(((g_48 , l_1048) < ((safe_add_func_uint64_t_u_u(((((void*)0 != &g_746) < (((*l_1057) = l_1056) != ((*l_1061) = ((*l_1059) = (g_48 , l_1058))))) || (safe_add_func_int64_t_s_s(0L, ((p_35 < p_35) ^ l_1048)))), p_35)) <= 6L)), 0x00CA7BA89500CFC7LL));
                        (*g_745) = (void*)0;
                        (*l_831) = ((safe_unary_minus_func_int32_t_s(8L)) & l_1065);
                        l_1071--;
                    }
                    (*l_1074) |= (**g_726);
                    if (((safe_rshift_func_int8_t_s_s(g_48.f0, (!(((*l_764) = g_26[0]) ^ (l_1071 | l_1078))))) < g_813))
                    { /* block id: 479 */
                        uint8_t **l_1081 = &l_1058;
                        uint8_t ***l_1080 = &l_1081;
                        (**g_726) |= (l_1079[1] != (void*)0);
                        (*l_1080) = &l_763;
                        (*l_1074) = ((*l_831) &= ((safe_rshift_func_uint8_t_u_u(8UL, (l_1084 == (void*)0))) > 0x492A5FE8L));
                    }
                    else
                    { /* block id: 484 */
                        return &g_48;
                    }
                }
                else
                { /* block id: 487 */
                    uint32_t l_1102 = 0xBB9303EFL;
                    /* Lets the expression below store a byte in g_835 while it computes the value
                       for *p_36. */
                    int8_t *l_1103 = &g_835;
                    union U0 *l_1107 = &g_48;
                    int32_t *l_1108 = (void*)0;
                    int32_t *l_1109 = &l_844;
                    int32_t *l_1110 = &l_863[5];
                    (*p_36) = (l_1085 , ((p_35 , ((safe_lshift_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u((p_35 > (*l_831)), (0xC6L | ((*l_1103) = ((((((safe_mod_func_uint16_t_u_u((((0x46L >= (((safe_div_func_int64_t_s_s((safe_sub_func_int16_t_s_s((8UL & ((safe_mul_func_uint8_t_u_u((!((safe_div_func_uint32_t_u_u(g_25, 0xF2A99242L)) != l_1047[7][0][2])), p_35)) , p_35)), 0xA2ABL)), l_1101)) < p_35) , g_137)) ^ (**g_629)) >= l_766), 0xD857L)) == 0x68D4L) <= 0x8572L) > l_1102) | p_35) & 0x47DE4BDCL))))), l_769)) >= 0x3DC3905EL)) > (**g_745)));
                    /* Starts at 0 and returns in its first pass, leaving g_166 at 0. Before that
                       the integer behind g_136 is copied to the one behind g_746. */
                    for (g_166 = 0; (g_166 <= 7); g_166 += 1)
                    { /* block id: 492 */
                        volatile int16_t ***l_1105 = &g_444;
                        volatile int16_t ****l_1104[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
                        int i;
                        (**g_745) = (*g_136);
                        l_1106 = &g_444;
                        return l_1107;
                    }
                    (*l_1110) = ((*l_1109) = ((*g_136) ^= 0xA3A50557L));
                    for (g_202 = 0; (g_202 <= 3); g_202 += 1)
                    { /* block id: 502 */
                        int16_t *l_1113[5];
                        int16_t **l_1114 = &l_1113[0];
                        uint32_t l_1126[4][1] = {{18446744073709551615UL},{6UL},{18446744073709551615UL},{6UL}};
                        int64_t *l_1127 = (void*)0;
                        int64_t *l_1128 = &l_1078;
                        int32_t *l_1133 = &g_421;
                        int64_t ****l_1134[9] = {&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776,&g_776};
                        int64_t *****l_1154 = &l_1153;
                        const int64_t *l_1159 = &g_1160;
                        const int64_t **l_1158 = &l_1159;
                        const int64_t ***l_1157[8][2][1] = {{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}},{{&l_1158},{&l_1158}}};
                        const int64_t ****l_1156 = &l_1157[4][0][0];
                        int i, j, k;
                        for (i = 0; i < 5; i++)
                            l_1113[i] = (void*)0;
                        (*l_1109) |= ((safe_add_func_int32_t_s_s(((((((*l_1128) = ((((((*l_1114) = l_1113[0]) == (l_1116 = l_1115[0][7][0])) != (l_1056 == (void*)0)) == (safe_add_func_uint16_t_u_u(((((+((**g_947) || (-1L))) > (safe_rshift_func_uint16_t_u_s((safe_sub_func_uint8_t_u_u(p_35, ((safe_div_func_int32_t_s_s(0x3A586188L, ((((g_442 ^ 0x532B0C5943D0A76CLL) , (-5L)) , p_35) , (-8L)))) < l_1078))), 7))) < 0xDA9EE492L) , l_1126[2][0]), p_35))) || (**g_745))) , 0x7E08B7EEL) , p_35) && (-1L)) ^ g_166), (*p_34))) != 0x0626B7FCL);
                        (**g_745) = (*g_746);
                        l_1047[7][0][1] = ((*l_1109) = (safe_add_func_int32_t_s_s(0x3DF6357BL, ((*l_1110) = (((((*g_948) == (safe_add_func_uint8_t_u_u((((*p_36) = ((((*l_1133) ^= ((*l_1109) ^ 0xC9L)) , &g_777[0]) != (g_776 = &g_777[0]))) , (g_835 || 0xF4L)), ((safe_add_func_int8_t_s_s((safe_rshift_func_uint16_t_u_s(((l_1047[7][0][3] && 0x7FL) >= 0x095BL), p_35)), l_1078)) , p_35)))) >= g_163[8]) & 4L) >= p_35)))));
                        (*p_36) = ((safe_add_func_int8_t_s_s(l_1071, l_1143)) >= (((~((safe_lshift_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_u((((((*p_36) , (safe_lshift_func_uint8_t_u_s((*g_948), 7))) ^ (((*l_1154) = l_1153) == (l_1156 = l_1155))) <= ((*l_1110) |= (safe_mul_func_int8_t_s_s((safe_sub_func_int64_t_s_s((255UL <= (safe_lshift_func_int16_t_s_s(((*g_630) = 1L), 9))), ((*l_1000)++))), ((*l_1109) != 0xE784L))))) , 0x308FL), p_35)) , p_35) <= 9UL), p_35)) & (*g_136))) > 0L) <= p_35));
                    }
                }
                (*l_831) ^= (((*l_1169) = l_1153) == (void*)0);
                return &g_48;
            }
            else
            { /* block id: 525 */
                /* A zero in *p_34 leads here without any further store, so the globals are as the
                   condition at the top of the pass left them. */
                return &g_48;
            }
        }
        /* l_1171 receives the address of the local l_1116, which differs from the pointer in
           g_628, so the right side of the && is evaluated. With p_35 equal to 0 and g_446 nonzero,
           g_428 is set there: the low byte of g_1178[4] is 0x59, or 89, and shifted right by one
           that is 44. A nonzero p_35 skips this store. */
        l_969 |= (((*g_628) != (l_1171 = &l_1116)) && (safe_div_func_uint64_t_u_u((((*l_830) , (((*g_948) != p_35) && ((((safe_rshift_func_int16_t_s_s(((p_35 || (((((((((**g_444) && ((((*l_763) = (safe_rshift_func_uint8_t_u_u(g_1178[4], 1))) > 6L) == 1L)) >= (*l_831)) == (*l_831)) , 0L) , 0x8EL) <= g_56) >= 6L) != (-8L))) ^ (-8L)), p_35)) < p_35) < l_1179[1][0][3]) ^ g_137))) < l_1180), g_26[0])));
    }
    /* Takes effect after the loop only; the stores made through l_831 before this point went to
       g_137. */
    l_831 = p_34;
    return l_1181;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t * func_37(uint32_t  p_38)
{ /* block id: 14 */
    int32_t *l_39 = &g_26[0];
    /* The argument is ignored and the address is that of a global element, so the result is valid
       after the return and is not null. That settles the null comparison in func_5 as 0, while the
       argument expression there is still evaluated for its side effect. */
    return l_39;
}


/* ------------------------------------------ */
/* 
 * reads : g_205 g_533 g_136
 * writes: g_205
 */
static int32_t * func_41(union U0 * p_42, uint8_t  p_43, int32_t  p_44, int32_t * p_45, int32_t ** p_46)
{ /* block id: 357 */
    /* 0 > 39 is false, so the loop does not run and the one lasting effect is that g_205 is reset
       to 0. */
    for (g_205 = 0; (g_205 > 39); g_205++)
    { /* block id: 360 */
        uint16_t **l_750[2];
        uint16_t ***l_749 = &l_750[1];
        int i;
        for (i = 0; i < 2; i++)
            l_750[i] = (void*)0;
        (*l_749) = (void*)0;
    }
    /* Gives back the pointer currently held in g_136; none of the five parameters influences it.
       func_32 stores the result in g_746, after which g_746 and g_136 refer to the same integer. */
    return (*g_533);
}


/* ------------------------------------------ */
/* 
 * reads : g_136 g_282 g_137 g_726 g_628 g_629 g_630 g_631 g_421 g_56 g_81 g_88 g_163 g_202 g_478 g_428
 * writes: g_56 g_478 g_428 g_202 g_136 g_282 g_421 g_88
 */
static int8_t  func_49(const int32_t ** const  p_50)
{ /* block id: 19 */
    int8_t l_69[4][10][6] = {{{0xEEL,2L,0x21L,6L,0x54L,0x37L},{0x21L,(-1L),0L,0x7CL,0x54L,0x7CL},{0x3EL,2L,0x3EL,0x6DL,0L,(-1L)},{(-6L),0x1CL,0x8FL,0x37L,0xEEL,0L},{6L,0x7CL,0x6DL,0x37L,0x37L,0x6DL},{(-6L),(-6L),2L,0x6DL,0x8FL,0x3EL},{0x3EL,0x54L,(-6L),0x7CL,0x1CL,2L},{0x21L,0x3EL,(-6L),6L,(-6L),0x3EL},{0xEEL,6L,2L,0L,0xE3L,0x6DL},{0L,0xE3L,0x6DL,(-6L),0L,0L}},{{(-1L),0xE3L,0x8FL,0x8FL,0xE3L,(-1L)},{0xE3L,6L,0x3EL,0x54L,0x21L,(-1L)},{0x3EL,0L,0x37L,6L,0L,0x8FL},{0x3EL,(-6L),6L,(-6L),0x3EL,0x21L},{0x1CL,0x21L,0L,0x3EL,0x8FL,0x6DL},{0x54L,(-1L),0x8FL,0x21L,0x6DL,0x6DL},{0xEEL,0L,0L,0xEEL,2L,0x21L},{0x6DL,0x7CL,6L,0L,(-6L),0x8FL},{6L,0x54L,0x37L,(-1L),(-6L),(-1L)},{0L,0x7CL,0L,0xE3L,2L,0x54L}},{{0x21L,0L,0x3EL,0x8FL,0x6DL,2L},{0L,(-1L),0xE3L,0x8FL,0x8FL,0xE3L},{0x21L,0x21L,0x7CL,0xE3L,0x3EL,0L},{0L,(-6L),0x21L,(-1L),0L,0x7CL},{6L,0L,0x21L,0L,0x21L,0L},{0x6DL,0L,0x7CL,0xEEL,0x1CL,0xE3L},{0xEEL,0x1CL,0xE3L,0x21L,0x37L,2L},{0x54L,0x1CL,0x3EL,0x3EL,0x1CL,0x54L},{0x1CL,0L,0L,(-6L),0x21L,(-1L)},{0x3EL,0L,0x37L,6L,0L,0x8FL}},{{0x3EL,(-6L),6L,(-6L),0x3EL,0x21L},{0x1CL,0x21L,0L,0x3EL,0x8FL,0x6DL},{0x54L,(-1L),0x8FL,0x21L,0x6DL,0x6DL},{0xEEL,0L,0L,0xEEL,2L,0x21L},{0x6DL,0x7CL,6L,0L,(-6L),0x8FL},{6L,0x54L,0x37L,(-1L),(-6L),(-1L)},{0L,0x7CL,0L,0xE3L,2L,0x54L},{0x21L,0L,0x3EL,0x8FL,0x6DL,2L},{0L,(-1L),0xE3L,0x8FL,0x8FL,0xE3L},{0x21L,0x21L,0x7CL,0xE3L,0x3EL,0L}}};
    /* The low two bits of the constant are 0, so f0 starts at 0. */
    union U0 l_213 = {0xC1B115D8L};
    const uint8_t *l_241 = &g_56;
    int16_t *l_248 = &g_166;
    uint32_t l_283 = 0xEE419AF6L;
    int32_t l_293 = (-5L);
    int32_t l_294 = 0L;
    int32_t l_297 = 0x1F5AE937L;
    int32_t l_318[3][7][4] = {{{3L,0xA093D23DL,0xAFA3CC2DL,1L},{0xA093D23DL,0L,0L,0xA093D23DL},{0L,1L,0L,0x9AC4A103L},{0xA093D23DL,3L,0xAFA3CC2DL,3L},{3L,0L,0L,3L},{0L,0x9AC4A103L,0xA2BD4858L,0xA2BD4858L},{0L,0L,1L,0L}},{{0L,0xAFA3CC2DL,0xA2BD4858L,0L},{0xF8684AF1L,0L,0xF8684AF1L,0xA2BD4858L},{0x9AC4A103L,0L,1L,0L},{0L,0xAFA3CC2DL,0xAFA3CC2DL,0L},{0xF8684AF1L,0L,0xAFA3CC2DL,0xA2BD4858L},{0L,0x9AC4A103L,1L,0x9AC4A103L},{0x9AC4A103L,0xAFA3CC2DL,0xF8684AF1L,0x9AC4A103L}},{{0xF8684AF1L,0x9AC4A103L,0xA2BD4858L,0xA2BD4858L},{0L,0L,1L,0L},{0L,0xAFA3CC2DL,0xA2BD4858L,0L},{0xF8684AF1L,0L,0xF8684AF1L,0xA2BD4858L},{0x9AC4A103L,0L,1L,0L},{0L,0xAFA3CC2DL,0xAFA3CC2DL,0L},{0xF8684AF1L,0L,0xAFA3CC2DL,0xA2BD4858L}}};
    int32_t l_337 = 0xC671B2CEL;
    int32_t l_339 = 0L;
    int32_t l_340 = (-1L);
    int32_t l_341[1];
    int64_t **l_362 = &g_198;
    uint32_t l_447 = 0xF2A6C5E0L;
    union U0 *l_494 = &l_213;
    union U0 **l_493 = &l_494;
    int16_t l_509 = 9L;
    uint64_t *l_513 = &g_205;
    uint64_t **l_512 = &l_513;
    uint16_t l_538[6][6] = {{65529UL,0x76CDL,0x8FB1L,0xF0A4L,4UL,4UL},{0xF0A4L,4UL,4UL,0xF0A4L,0x8FB1L,0x76CDL},{65529UL,0xCEEBL,0x3672L,0x76CDL,0xA4C7L,0xC300L},{0xA4C7L,0x8FB1L,0x7DB6L,0x8FB1L,0xA4C7L,0x76C2L},{0xC300L,0xCEEBL,0x347BL,65535UL,0x8FB1L,0x3672L},{0x3672L,4UL,0xCEEBL,0xCEEBL,4UL,0x3672L}};
    /* Redirects the later stores through *l_596 to the local l_297, so they do not appear in the
       hash. */
    int32_t *l_596 = &l_297;
    int8_t l_600 = 0x0EL;
    int16_t * const **l_627 = (void*)0;
    int8_t l_681 = 0xC8L;
    int i, j, k;
    for (i = 0; i < 1; i++)
        l_341[i] = (-7L);
/* Target of the goto in the g_88 loop. A jump here runs the g_56 loop again and then starts the
   g_478 loop from 0, while the other locals keep their current values. */
lbl_740:
    /* Leaves g_56 at 58. The work in the body is on locals, which are set up afresh in each pass. */
    for (g_56 = 0; (g_56 <= 57); ++g_56)
    { /* block id: 22 */
        int64_t l_64 = (-1L);
        uint64_t *l_65 = &g_66;
        uint8_t *l_210 = &g_56;
        const int64_t l_240 = 1L;
        int32_t l_243[5] = {(-5L),(-5L),(-5L),(-5L),(-5L)};
        int32_t *l_272 = &g_137;
        uint16_t *l_275 = &g_163[7];
        union U0 *l_278 = &g_48;
        int32_t l_280 = 0xEACBA7C0L;
        int32_t *l_281[3];
        const uint32_t l_402[2] = {0x5B90D3B0L,0x5B90D3B0L};
        int64_t l_510 = 0x67ACA5933924AC93LL;
        int i;
        for (i = 0; i < 3; i++)
            l_281[i] = &g_282;
    }
    /* Up to four passes. If the integer behind g_136 is nonzero, each pass leaves the g_202 loop
       at once and g_478 ends at 4; if it is zero, the function returns during the first pass. With
       the initial g_137 of -1 the first case applies. */
    for (g_478 = 0; (g_478 <= 3); g_478 += 1)
    { /* block id: 230 */
        int32_t l_543 = 0L;
        const uint64_t *l_551 = &g_205;
        const uint64_t **l_550 = &l_551;
        uint64_t l_594 = 0x0EF4B31908BA499ELL;
        uint32_t l_677 = 18446744073709551615UL;
        int32_t l_680 = 0x10F57E94L;
        int32_t l_682 = 0x76157B76L;
        int8_t l_696[9][3] = {{1L,0x5AL,0x25L},{0xC2L,7L,0x5AL},{0xC2L,(-1L),5L},{1L,4L,1L},{5L,(-1L),0xC2L},{0x5AL,7L,0xC2L},{0x25L,0x5AL,1L},{0x45L,0x45L,5L},{0x25L,5L,0x5AL}};
        union U0 *l_703 = &g_48;
        int i, j;
        /* l_543 was set to 0 at the top of this pass, so the loop is not left here. */
        if (l_543)
            break;
        /* One pass, ending with g_428 at 1. The value is the same after every round of the g_478
           loop because the counter restarts at 0. */
        for (g_428 = 0; (g_428 <= 0); g_428 += 1)
        { /* block id: 234 */
            union U0 l_549 = {2L};
            int8_t *l_553[5][10] = {{&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2]},{&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2]},{&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2]},{&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2]},{&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2],&l_69[1][8][2]}};
            int32_t *l_597 = &l_340;
            const int32_t *l_599 = (void*)0;
            const int32_t **l_598 = &l_599;
            int64_t ***l_612 = &l_362;
            int32_t l_618 = 1L;
            int16_t **l_637 = &l_248;
            int16_t ***l_636[9];
            int32_t l_648 = 0x63C5E215L;
            uint32_t l_650 = 4294967286UL;
            int16_t *** const *l_672 = &l_636[2];
            int32_t l_697 = (-9L);
            int64_t l_717 = 0x3E495BA9270CFECELL;
            int i, j;
            for (i = 0; i < 9; i++)
                l_636[i] = &l_637;
        }
        for (g_202 = 0; (g_202 <= 3); g_202 += 1)
        { /* block id: 320 */
            union U0 ***l_724 = &l_493;
            /* Once this address is stored through g_726 into g_136, *g_136 and *l_725 are the same
               integer. The AND into *l_725 and the assignment to *g_136 in the loop below then act
               on g_282 one after the other. */
            int32_t * const l_725 = &g_282;
            uint64_t **l_729 = &l_513;
            int16_t **l_735 = &l_248;
            int16_t ***l_734 = &l_735;
            int16_t ****l_733 = &l_734;
            for (l_294 = 3; (l_294 >= 0); l_294 -= 1)
            { /* block id: 323 */
                uint8_t l_723 = 0xF2L;
                /* l_723 is nonzero, so the loop stops in its first pass and l_294 stays at 3. */
                if (l_723)
                    break;
            }
            /* Tested before g_136 is redirected, so this looks at the old target. A nonzero value
               leaves with g_202 at 0, and the redirection does not happen. */
            if ((*g_136))
                break;
            (*l_724) = (void*)0;
            (*g_726) = l_725;
            /* l_600 serves as the counter and replaces the value from its declaration. The first
               pass already leads to a return, so the count does not get below 3. */
            for (l_600 = 3; (l_600 >= 0); l_600 -= 1)
            { /* block id: 331 */
                uint16_t l_738[6][8] = {{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL},{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL},{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL},{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL},{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL},{1UL,65534UL,65528UL,65534UL,1UL,65534UL,65528UL,65534UL}};
                int32_t *l_739 = &l_318[1][5][2];
                int i, j;
                (*l_725) &= (*l_596);
                (*g_136) = (safe_mul_func_uint8_t_u_u(((&l_543 == (void*)0) | (l_729 == l_729)), (safe_unary_minus_func_int16_t_s(((safe_sub_func_uint16_t_u_u((((void*)0 == l_733) | (((*l_739) ^= ((((*l_596) = ((safe_sub_func_int16_t_s_s((***g_628), l_738[2][6])) , l_738[4][7])) > l_738[2][6]) || g_421)) , l_738[2][6])), l_696[1][0])) <= l_738[2][6])))));
                for (g_56 = 0; (g_56 <= 3); g_56 += 1)
                { /* block id: 338 */
                    for (g_421 = 3; (g_421 >= 0); g_421 -= 1)
                    { /* block id: 341 */
                        /* Reached with g_56 at 0 and g_421 at 3, the start values of the two
                           enclosing loops, and both globals keep them. The 32-bit g_81 is narrowed
                           to a signed byte, so -8 is returned as -8. */
                        return g_81;
                    }
                    for (g_88 = 0; (g_88 <= 3); g_88 += 1)
                    { /* block id: 346 */
                        if (g_202)
                            goto lbl_740;
                    }
                    if ((*g_136))
                        break;
                }
                return l_738[2][6];
            }
        }
    }
    (*l_596) = (safe_lshift_func_int8_t_s_u((safe_rshift_func_int8_t_s_u(g_163[8], 5)), 5));
    /* The g_202 loop leads here only by its break in the first round, so the value is 0, a
       different result from the g_81 of the inner return. */
    return g_202;
}


/* ------------------------------------------ */
/* 
 * reads : g_59
 * writes:
 */
static const int32_t ** func_51(const uint8_t  p_52)
{ /* block id: 17 */
    const int32_t *l_58 = &g_26[0];
    const int32_t **l_57[2][2];
    int i, j;
    /* The table entries hold the address of the local l_58. They are not returned, which matters
       because that address ends with the call. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_57[i][j] = &l_58;
    }
    /* Returns the global's value, null from its initialiser, whatever p_52 is. A caller has to
       test it before dereferencing. */
    return g_59;
}


/* ------------------------------------------ */
/* 
 * reads : g_66
 * writes: g_66
 */
static uint64_t * func_70(const int8_t  p_71, int32_t * p_72)
{ /* block id: 24 */
    uint32_t l_82 = 0xFC80C526L;
    int32_t l_83 = 0x27CDBA00L;
    int32_t l_87[10] = {(-2L),(-2L),(-2L),(-2L),(-2L),(-2L),(-2L),(-2L),(-2L),(-2L)};
    int32_t l_106 = 0x77BE735BL;
    int8_t l_139 = 0x07L;
    uint32_t l_140 = 0x3BE867F3L;
    int32_t *l_143 = &l_83;
    int16_t l_191 = 0x89A3L;
    /* Points to a global with static storage, so the returned pointer outlives this call. */
    uint64_t *l_200 = &g_66;
    int i;
    /* Five passes, 2 to 6, and g_66 is left at 7. The caller reads that 7 through the returned
       pointer, since counter and result are the same object. */
    for (g_66 = 2; (g_66 <= 6); g_66 += 1)
    { /* block id: 27 */
        uint8_t l_79 = 1UL;
        int32_t *l_80[8];
        uint8_t *l_86[1][6] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
        const int32_t l_93 = 0x3CFF8552L;
        int16_t l_138 = 0xCC3DL;
        uint16_t l_164 = 1UL;
        int i, j;
        for (i = 0; i < 8; i++)
            l_80[i] = &g_81;
    }
    /* Neither parameter affects the result. Since the target is shared, a second call sets the
       value seen through an earlier result back to 2 and on to 7. */
    return l_200;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j;
    int print_hash_value = 0;
    /* Verbose output needs exactly one argument equal to "1". Testing argc first ensures argv[1]
       exists before strcmp reads it; any other command line leaves the flag at 0. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* The lookup table has to exist before the first transparent_crc call, since the checksum of
       each value is computed from it. */
    crc32_gentab();
    /* The returned value, 0 in this run, is dropped. Everything that counts is in the globals,
       which is why all hashing comes after this call. */
    func_1();
    /* Holds 1 at this point, the result of the comparison in func_1. Each call continues the
       running CRC, so reordering, adding or removing one of these lines changes the final number
       even when the program state is the same. */
    transparent_crc(g_4, "g_4", print_hash_value);
    /* The bounds 7 and 9 must match the dimensions of g_22. Elements are hashed row by row, and
       that order is part of the checksum. */
    for (i = 0; i < 7; i++)
    {
        for (j = 0; j < 9; j++)
        {
            transparent_crc(g_22[i][j], "g_22[i][j]", print_hash_value);
            /* The label passed to transparent_crc is the same text for each element, so the
               indices are printed separately to tell the lines apart. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_23, "g_23", print_hash_value);
    /* Carries the constant stored by func_17 and shows that the volatile writes in its loops took
       place. */
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_26[i], "g_26[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_31, "g_31", print_hash_value);
    /* The field is passed by value and widened, with its sign kept, so the hash covers the field's
       value and not the unused bits of the union. */
    transparent_crc(g_48.f0, "g_48.f0", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_121, "g_121", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    /* Expected to be 0: func_14 first stores -1, then 0, and func_5 cannot set bits again with its
       AND. */
    transparent_crc(g_137, "g_137", print_hash_value);
    /* Element 4 contributes 6936 after the mask in func_1; the other nine still hold 65535. */
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_163[i], "g_163[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_166, "g_166", print_hash_value);
    transparent_crc(g_202, "g_202", print_hash_value);
    /* Contributes 18446744073709551612, the wrapped start value of the loop in func_1 whose body
       is not entered. */
    transparent_crc(g_205, "g_205", print_hash_value);
    transparent_crc(g_216, "g_216", print_hash_value);
    transparent_crc(g_279, "g_279", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_319, "g_319", print_hash_value);
    transparent_crc(g_421, "g_421", print_hash_value);
    /* Shows the final count of 3 from the loop in func_5. */
    transparent_crc(g_428, "g_428", print_hash_value);
    transparent_crc(g_442, "g_442", print_hash_value);
    transparent_crc(g_446, "g_446", print_hash_value);
    transparent_crc(g_478, "g_478", print_hash_value);
    transparent_crc(g_552, "g_552", print_hash_value);
    transparent_crc(g_631, "g_631", print_hash_value);
    transparent_crc(g_813, "g_813", print_hash_value);
    transparent_crc(g_835, "g_835", print_hash_value);
    transparent_crc(g_864, "g_864", print_hash_value);
    transparent_crc(g_905, "g_905", print_hash_value);
    transparent_crc(g_949, "g_949", print_hash_value);
    transparent_crc(g_1051, "g_1051", print_hash_value);
    transparent_crc(g_1160, "g_1160", print_hash_value);
    /* Eight passes for the eight elements of the const array, so this part of the checksum depends
       on the starting CRC and the initialisers alone. */
    for (i = 0; i < 8; i++)
    {
        transparent_crc(g_1178[i], "g_1178[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1339[i], "g_1339[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1470, "g_1470", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_2023[i], "g_2023[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_2033, "g_2033", print_hash_value);
    transparent_crc(g_2141, "g_2141", print_hash_value);
    /* The XOR with all ones is the usual last step of CRC-32 and must be applied once, after the
       last value. The flag is passed along with the finished checksum. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the checksum is, so a mismatch can be seen only in the
       reported number. */
    return 0;
}
