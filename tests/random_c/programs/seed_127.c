/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 127 -o g127.c
 * Seed:      127
 */

#include "random_c.h"


/* Runs one fixed computation over the file's globals and reduces them to a checksum. main builds
   the CRC table, calls func_1, feeds the integer globals to transparent_crc in declaration order
   and hands the inverted CRC to platform_main_end. func_1 drives the work from a single nested
   expression: func_29's result feeds an argument of func_22, whose result is an argument of
   func_14, and func_5 runs last. The functions communicate mainly through globals, often by way of
   pointers such as g_1239 and g_1642, so the order of the stores is part of the result. Changing a
   constant, a type width or an evaluation order can change the checksum. */
static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x3DF75DCEL;
/* Also reachable as **g_1642, since g_1642 points to g_1643[0] and that entry points here. func_14
   stores 0 through that chain, so a search for the plain name does not find every write. */
static int8_t g_18 = 0L;
/* func_1 raises this from 6 to 7 before the arguments of func_22 are computed, so func_29 already
   receives 7. g_550 holds its address, which makes *g_550 another name for it. */
static uint32_t g_19 = 6UL;
/* Receives l_11, an int8_t of -1, through l_38 in func_1. The conversion to uint32_t makes it
   4294967295, and that is the value the checksum sees. */
static uint32_t g_39 = 0UL;
/* Here volatile qualifies the pointer itself and not what it points to: each read of g_67 has to
   load the pointer again, while the uint32_t at the end of the chain is an ordinary object. */
static uint32_t ** volatile g_67 = (void*)0;/* VOLATILE GLOBAL g_67 */
/* The value is 2^32 - 7, so cutting it to int16_t gives -7. func_57 does this when it passes g_70
   to a 16-bit shift. */
static uint32_t g_70 = 4294967289UL;
/* Six elements. The loops that index this array with g_19, g_518 or l_244 stop at 5, so their
   bounds and this size have to change together. */
static uint8_t g_86[6] = {1UL,1UL,1UL,1UL,1UL,1UL};
/* The constant lies above INT32_MAX, so it is stored as a negative number, -892667736 with the
   usual wrapping conversion. func_14 replaces it with -2 by way of l_1795. */
static int32_t g_88 = 0xCACAF8A8L;
/* All eighteen entries start at &g_88. Entry [0][1] is the target of g_97, g_552, g_556, g_1236
   and every element of g_559, so a pointer stored through one of these is seen through the others. */
static int32_t *g_98[9][2] = {{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88},{&g_88,&g_88}};
static int32_t ** volatile g_97 = &g_98[0][1];/* VOLATILE GLOBAL g_97 */
static int32_t * const  volatile g_129 = (void*)0;/* VOLATILE GLOBAL g_129 */
/* Shares its target with g_375 and g_549, so *g_130, *g_375 and *g_549 are the same int32_t until
   one of the pointers is changed. A compiler may not merge the pointer loads, because the pointers
   are volatile. */
static int32_t * volatile g_130 = &g_88;/* VOLATILE GLOBAL g_130 */
/* Null at start. g_623 and g_968 hold the address of this pointer, so **g_622 and **g_967 also
   yield it. func_57 and func_73 compare it with null but do not dereference it. */
static uint16_t *g_138 = (void*)0;
/* Reached without its name through **g_468, because g_468 points to g_469 and g_469 points here.
   The compound assignments through **g_468 in func_1 and func_57 change this variable. */
static uint32_t g_196 = 5UL;
/* An unsigned byte, which decides how func_22 behaves: the -23 stored there becomes 233. It can
   also be written as *g_607 or **g_606. */
static uint8_t g_227 = 0xB8L;
/* The constant is larger than INT64_MAX and is stored as a negative value. func_22 sets it to 0 as
   the start of its innermost loop. */
static int64_t g_236 = 0xA96303E95288B184LL;
static uint64_t g_272 = 0xCF0FDF59F0243171LL;
static uint16_t g_274[3][8] = {{0xCAAEL,0x6B36L,0xCAAEL,0xCAAEL,0x6B36L,0xCAAEL,0xCAAEL,0x6B36L},{0x6B36L,0xCAAEL,0xCAAEL,0x6B36L,0xCAAEL,0xCAAEL,0x6B36L,0xCAAEL},{0x6B36L,0x6B36L,4UL,0x6B36L,0x6B36L,4UL,0xCAAEL,0xCAAEL}};
static uint16_t g_276 = 1UL;
/* A null pointer that func_49 and func_57 return on several paths. g_1737 holds its address, so it
   could also be changed through that pointer. */
static uint32_t **g_293 = (void*)0;
/* Starts at 3190. func_22 uses it as a loop counter and returns from inside the loop, which leaves
   -6 here. */
static int16_t g_317 = 0x0C76L;
static int32_t * volatile g_375 = &g_88;/* VOLATILE GLOBAL g_375 */
static uint32_t * volatile g_469 = &g_196;/* VOLATILE GLOBAL g_469 */
/* Points to a volatile pointer: each use of *g_468 must load g_469 afresh before the uint32_t
   behind it is touched. */
static uint32_t * volatile *g_468 = &g_469;
/* The six entries are equal, so g_467[1], which every element of g_466 points to, leads to g_196
   by the same route as the other five. */
static uint32_t * volatile * volatile *g_467[6] = {&g_468,&g_468,&g_468,&g_468,&g_468,&g_468};
static uint32_t * volatile * volatile ** volatile g_466[4] = {&g_467[1],&g_467[1],&g_467[1],&g_467[1]};
static uint16_t g_518 = 0x5885L;
/* Entry 0 has aliases in g_958, so an int16_t written through one of those pointers can land here
   or in g_943, depending on the entry. */
static int16_t g_530[5] = {6L,6L,6L,6L,6L};
static int32_t * volatile g_549 = &g_88;/* VOLATILE GLOBAL g_549 */
static uint32_t *g_550 = &g_19;
static int32_t ** volatile g_552 = &g_98[0][1];/* VOLATILE GLOBAL g_552 */
static int32_t ** volatile g_556 = &g_98[0][1];/* VOLATILE GLOBAL g_556 */
static int32_t ** volatile g_559[6] = {&g_98[0][1],&g_98[0][1],&g_98[0][1],&g_98[0][1],&g_98[0][1],&g_98[0][1]};
static uint8_t *g_607 = &g_227;
static uint8_t **g_606 = &g_607;
static uint16_t ** volatile g_623 = &g_138;/* VOLATILE GLOBAL g_623 */
static uint16_t ** volatile *g_622 = &g_623;
/* Volatile, so main's checksum has to read it from memory even though the functions here do not
   write it. */
static volatile int32_t g_642 = 0xCFBB4A88L;/* VOLATILE GLOBAL g_642 */
static uint16_t g_643[5] = {0x9B85L,0x9B85L,0x9B85L,0x9B85L,0x9B85L};
static int64_t g_646 = 0x17339BE3723473B5LL;
static uint16_t * volatile * volatile **g_678 = (void*)0;
static const uint32_t *g_837 = (void*)0;
static const uint32_t **g_836 = &g_837;
/* Three levels that end in a const uint32_t. The two pointers in between are writable, but the
   number itself cannot be changed through this chain. */
static const uint32_t ***g_835 = &g_836;
static int64_t g_870 = (-1L);
static int64_t g_924 = 0L;
/* The initialiser does not fit in 32 bits. The conversion keeps the low 32, so
   18446744073709551614 becomes 4294967294. */
static volatile uint32_t g_937 = 18446744073709551614UL;/* VOLATILE GLOBAL g_937 */
static int16_t g_943 = 0L;
/* Entries 0, 3 and 6 point to g_943 and the others to g_530[0]. Both func_1 and func_49 take the
   address of entry 7, so null stored through that address replaces the table entry and leaves
   g_530[0] alone. */
static int16_t *g_958[9] = {&g_943,&g_530[0],&g_530[0],&g_943,&g_530[0],&g_530[0],&g_943,&g_530[0],&g_530[0]};
/* Non-null entries are addresses of g_958[2], g_958[7] or g_958[8], not of numbers. Two
   dereferences lead to a pointer into g_943 or g_530, and a third to the int16_t. */
static int16_t * volatile *g_957[6][8] = {{&g_958[2],(void*)0,&g_958[8],&g_958[2],&g_958[7],&g_958[7],&g_958[2],&g_958[8]},{&g_958[8],&g_958[8],&g_958[2],&g_958[8],&g_958[2],&g_958[2],&g_958[2],&g_958[8]},{&g_958[8],&g_958[8],&g_958[8],&g_958[7],&g_958[8],(void*)0,(void*)0,&g_958[8]},{&g_958[8],(void*)0,(void*)0,&g_958[8],&g_958[7],&g_958[8],&g_958[8],&g_958[8]},{&g_958[8],&g_958[2],&g_958[2],&g_958[2],&g_958[8],&g_958[2],&g_958[8],&g_958[8]},{&g_958[8],&g_958[2],&g_958[7],&g_958[7],&g_958[2],&g_958[8],(void*)0,&g_958[2]}};
static uint16_t **g_968 = &g_138;
static uint16_t ***g_967 = &g_968;
/* The chain runs g_966, g_967, g_968, g_138. Assigning to *g_966, as func_42 does, redirects g_967
   and leaves g_968 and g_138 as they were. */
static uint16_t ****g_966 = &g_967;
static volatile uint32_t g_1013[1][9] = {{1UL,1UL,1UL,1UL,1UL,1UL,1UL,1UL,1UL}};
/* Written three times in one run: func_14 stores 1, func_5 stores 0xBD909403, and the assignment
   in func_1 then stores func_5's result, -1. Only the last value reaches the checksum, so swapping
   these steps would change it. */
static int32_t g_1179 = 0x1E71F9B2L;
static uint64_t g_1180 = 2UL;
/* The const forbids assigning to g_1233, yet volatile still demands a load for each read. Its
   target, g_98[7][0], remains writable. */
static int32_t ** const  volatile g_1233 = &g_98[7][0];/* VOLATILE GLOBAL g_1233 */
static int32_t ** volatile g_1236 = &g_98[0][1];/* VOLATILE GLOBAL g_1236 */
/* The usual way to reach g_1179 in this program. No assignment redirects g_1239, so *g_1239 and
   g_1179 stay the same object. */
static int32_t *g_1239 = &g_1179;
static uint64_t g_1300 = 0UL;
static volatile int64_t g_1339 = 9L;/* VOLATILE GLOBAL g_1339 */
static uint64_t g_1425 = 0xD938B23FD981F77ELL;
static uint32_t g_1430 = 0UL;
static volatile int8_t g_1463 = (-9L);/* VOLATILE GLOBAL g_1463 */
/* Const, so it is the same at the end as at the start. main still includes it in the checksum,
   which pins its initial value. */
static const int32_t g_1479 = 1L;
static const int32_t *g_1480 = (void*)0;
/* Both levels are volatile: the pointer is loaded afresh on each access, and so is the int64_t it
   leads to. All seven entries share g_1339. */
static volatile int64_t * volatile g_1486[7] = {&g_1339,&g_1339,&g_1339,&g_1339,&g_1339,&g_1339,&g_1339};
static volatile int64_t * volatile *g_1485 = &g_1486[1];
static uint16_t g_1545 = 1UL;
static uint8_t g_1548[7][3] = {{1UL,0UL,0xDFL},{1UL,0x15L,0x7FL},{1UL,8UL,1UL},{1UL,0UL,0xDFL},{1UL,0x15L,0x7FL},{1UL,8UL,1UL},{1UL,0UL,0xDFL}};
static int32_t g_1592 = 0xE6AA7FDCL;
static int8_t *g_1643[1] = {&g_18};
/* Points to the single entry of g_1643, so **g_1642 reads and writes g_18. func_14 writes through
   it, and func_42 uses the value as a shift count and an operand. */
static int8_t **g_1642 = &g_1643[0];
static uint16_t g_1662 = 0x1552L;
static uint32_t *** volatile g_1737 = &g_293;/* VOLATILE GLOBAL g_1737 */
/* Passed by func_1 as the third argument of func_5, which returns it. This -1 is therefore the
   final value of g_1179. */
static int32_t g_1796 = (-1L);
static int8_t ***g_1810 = &g_1642;
static int32_t g_1820 = 1L;


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
/* func_1 is defined first and calls functions defined below it, so these prototypes have to stand
   before it. A changed parameter type must be repeated here, since the implicit conversions of the
   arguments depend on it. */
static int32_t  func_5(uint16_t  p_6, int64_t  p_7, int64_t  p_8);
static uint16_t  func_14(int32_t  p_15, const int8_t  p_16, uint16_t  p_17);
/* The const on the returned type has no effect on callers, because a returned scalar is a plain
   value. The const on p_25 only stops the body from assigning to that parameter. */
static const int8_t  func_22(uint8_t  p_23, uint16_t  p_24, const uint32_t  p_25, uint32_t  p_26, uint32_t  p_27);
static uint64_t  func_29(uint32_t  p_30, int16_t  p_31, int32_t  p_32, const int32_t  p_33, uint32_t  p_34);
static uint32_t ** const  func_42(uint32_t ** p_43);
static uint64_t  func_44(int32_t  p_45, uint32_t ** p_46, const uint32_t * p_47);
static uint32_t ** func_49(uint8_t  p_50, uint32_t ** p_51, int8_t  p_52, int16_t  p_53, int64_t  p_54);
static uint32_t ** func_57(int8_t  p_58, int32_t  p_59, int16_t  p_60, const uint32_t * p_61, uint32_t  p_62);
static uint32_t  func_73(uint32_t ** p_74, uint32_t  p_75, uint32_t * p_76, uint32_t ** p_77, uint32_t * p_78);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_19 g_227 g_317 g_236 g_1239 g_1179 g_607 g_550 g_552 g_98 g_88 g_1642 g_1643 g_18 g_924 g_1796 g_1236 g_468 g_469 g_1233 g_1820
 * writes: g_2 g_19 g_39 g_227 g_317 g_236 g_1179 g_88 g_18 g_98 g_272 g_1796 g_1592 g_1810 g_196 g_958 g_1820
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    /* One byte holding -1 that turns into different numbers where it is used: 4294967295 as a
       uint32_t argument, 65535 as a uint16_t, and 2^64 - 1 when compared with func_29's uint64_t
       result. */
    const int8_t l_11 = (-1L);
    /* Aims at g_98[1][0], so *l_1797 is a pointer that can be redirected and **l_1797 is the
       integer behind it, g_88 at first. */
    int32_t **l_1797 = &g_98[1][0];
    uint64_t *l_1798 = &g_272;
    const int16_t *l_1818[10] = {&g_943,&g_943,&g_530[0],&g_530[4],&g_530[0],&g_943,&g_943,&g_530[0],&g_530[4],&g_530[0]};
    int i;
    /* The start value 0 satisfies the condition, and the body ends in a return. So the loop makes
       one pass, the step is not run, and g_2 is left at 0 for the checksum. */
    for (g_2 = 0; (g_2 >= (-19)); g_2 = safe_sub_func_uint8_t_u_u(g_2, 3))
    { /* block id: 3 */
        /* Used to build func_22's first argument. func_29 returns 4294967295; compared with l_11
           widened to 2^64 - 1 that is not greater or equal, which gives 0. Then 7 >= 0 gives 1, so
           p_23 is 1. */
        uint32_t l_28 = 7UL;
        uint32_t *l_37 = (void*)0;
        /* The store through this pointer happens inside an argument of func_29, before the comma
           that yields 0xF199. It changes g_39 although the stored value plays no part in the
           argument. */
        uint32_t *l_38 = &g_39;
        /* Non-zero, so the || that ends with it yields 1 whatever the shift gives. The comma after
           it then discards that 1 and supplies 0x26404ECF9A6047BF, so g_2 >= that is 0 and func_5
           gets p_6 = 0. The nested calls therefore matter for their stores, not for their results. */
        const uint32_t l_1743 = 0x8503BA9BL;
        (*g_1239) = func_5((g_2 >= (((safe_mul_func_uint8_t_u_u(l_11, 0xD1L)) , ((0x49L == (safe_rshift_func_uint8_t_u_s((((func_14(g_2, ((g_19++) , func_22((l_28 >= (func_29(l_11, (((safe_sub_func_uint16_t_u_u(g_19, (((*l_38) = l_11) , 0xF199L))) > g_19) == l_28), g_19, g_19, g_2) >= l_11)), l_11, l_1743, l_11, l_1743)), l_11) , l_1743) >= 0xF0L) > l_1743), 3))) || l_1743)) , 0x26404ECF9A6047BFLL)), g_924, g_1796);
        /* Converts -1 to 65535. main ignores the value, so the effect of the call lies wholly in
           the globals. */
        return l_11;
    }
    (*l_1797) = (*g_1236);
    (*g_1239) |= (((*l_1798) = g_1796) || (**l_1797));
    /* Here g_1796 serves as the counter and takes the values 0 to 5, which overwrites the -1 that
       func_5 receives earlier in the function. */
    for (g_1796 = 0; (g_1796 <= 5); g_1796 += 1)
    { /* block id: 842 */
        int32_t *l_1799 = &g_1179;
        int32_t *l_1800 = &g_88;
        int i;
        (*g_1239) |= 0xE325D254L;
        /* Loads the pointer held in g_98[0][1]. From here on l_1799 need not refer to g_1179 any
           more. */
        l_1799 = (*g_552);
        /* Counts down from 5 to 0, six passes, and leaves g_1592 at -1, because the loop ends when
           the counter drops below zero. */
        for (g_1592 = 5; (g_1592 >= 0); g_1592 -= 1)
        { /* block id: 847 */
            const int8_t *l_1808[4][9] = {{&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0},{&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0},{&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0},{&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0,&g_18,(void*)0,(void*)0}};
            const int8_t **l_1807 = &l_1808[3][6];
            /* Exists to give an address to compare. l_1806 is the address of a local pointer and
               g_1810 is set to the address of g_1642, so the two differ and the comparison gives
               1. */
            const int8_t ***l_1806 = &l_1807;
            int8_t ****l_1809 = (void*)0;
            const int32_t l_1814 = 0L;
            /* Dereferenced once for the store in the loop, so the null goes into g_958[7] itself
               and not into the int16_t that entry pointed to. */
            int16_t **l_1817 = &g_958[7];
            uint16_t ****l_1819 = &g_967;
            int i, j;
            /* Has to come before the next statement, which divides by *l_1800: the divisor is
               whatever g_98[1][0] points to, not necessarily g_88. */
            l_1800 = (*l_1797);
            /* The first operand adds 1 and ~1, which is -2, so **g_468 stores -1 and g_196 becomes
               4294967295. That is non-zero, so || yields 1 without reading **g_1233. The second
               operand is 1 modulo *l_1800, because l_1819 equals itself. The result is xored into
               g_1820. */
            g_1820 ^= (safe_mod_func_int64_t_s_s((((safe_unary_minus_func_int32_t_s((-9L))) , ((**g_468) = (0L | (safe_add_func_int8_t_s_s((l_1806 != (g_1810 = &g_1642)), (~(safe_div_func_int32_t_s_s((l_1814 == 0UL), 1L)))))))) || (**g_1233)), (safe_mod_func_int16_t_s_s((((((*l_1817) = (void*)0) == l_1818[2]) , l_1819) == l_1819), (*l_1800)))));
        }
    }
    /* Follows two pointers and keeps the low 16 bits of the int32_t it finds. */
    return (**l_1797);
}


/* ------------------------------------------ */
/* 
 * reads : g_1239
 * writes: g_1179
 */
static int32_t  func_5(uint16_t  p_6, int64_t  p_7, int64_t  p_8)
{ /* block id: 831 */
    (*g_1239) = 0xBD909403L;
    /* Narrows p_8 from 64 to 32 bits. func_1 passes -1, and its assignment to *g_1239 happens
       after the return, so the constant stored one line above is overwritten at once. */
    return p_8;
}


/* ------------------------------------------ */
/* 
 * reads : g_1642 g_1643 g_1239
 * writes: g_18 g_1179 g_88
 */
static uint16_t  func_14(int32_t  p_15, const int8_t  p_16, uint16_t  p_17)
{ /* block id: 826 */
    /* Being 0, it makes the product and the left shift 0, so **g_1642 stores 0 in g_18. The same
       chain gives 1 for -9 != 9, then 1 - 1 = 0, and finally 0 >= 0 stores 1 through g_1239. */
    uint64_t l_1785 = 0UL;
    /* Target of the final result. The comma inside the complement discards the long comparison and
       keeps p_16, so for p_16 = 1 the value is ~1 = -2, times 1, and g_88 ends at -2. */
    int32_t *l_1795 = &g_88;
    (*l_1795) = (safe_mul_func_int8_t_s_s((~((18446744073709551607UL >= ((l_1785 , 0xCCA50492AF9825DBLL) | ((((*g_1239) = ((safe_unary_minus_func_int32_t_s(0L)) >= ((safe_sub_func_uint16_t_u_u(p_16, ((-9L) != ((safe_add_func_uint8_t_u_u((((**g_1642) = (safe_lshift_func_uint8_t_u_s((l_1785 ^ (safe_mul_func_int16_t_s_s(0xE0E7L, l_1785))), 5))) & l_1785), l_1785)) , 9UL)))) & p_17))) != p_15) <= p_16))) , p_16)), 1L));
    /* Widens the int8_t to uint16_t, so a negative p_16 would come back as a large number. The
       call in func_1 passes 1 and then drops the result with a comma. */
    return p_16;
}


/* ------------------------------------------ */
/* 
 * reads : g_227 g_317 g_236 g_1239 g_1179 g_607 g_550 g_19 g_552 g_98 g_88 g_1642 g_1643 g_18
 * writes: g_227 g_317 g_236 g_1179 g_19 g_88
 */
static const int8_t  func_22(uint8_t  p_23, uint16_t  p_24, const uint32_t  p_25, uint32_t  p_26, uint32_t  p_27)
{ /* block id: 803 */
    uint32_t l_1753 = 0x863BA138L;
    int64_t *l_1758 = (void*)0;
    /* Another name for g_236. A store through l_1759 is a change to global state and not to a
       local. */
    int64_t *l_1759 = &g_236;
    /* Aliases g_1179, the same object that *g_1239 writes, so reads through l_1764 see changes
       made through g_1239. */
    int32_t *l_1764 = &g_1179;
    uint8_t l_1767 = 1UL;
    int16_t l_1768[8] = {(-6L),(-1L),(-6L),(-1L),(-6L),(-1L),(-6L),(-1L)};
    int32_t *l_1769 = (void*)0;
    int32_t *l_1770 = &g_88;
    /* Four by ten by five values, set up afresh on each call. l_1774 and l_1776 both point to
       element [0][2][4], and l_1777 repeats the address of [0][5][2]. */
    int32_t l_1771[4][10][5] = {{{0x8E2BA5E5L,0xBA76D728L,0xDDB05879L,(-7L),1L},{0xAE0CADC8L,0L,0x5C260C9EL,0x7A1BCE9BL,0x1D180B9BL},{0xF9B1EFE1L,7L,1L,7L,0x82BAFB97L},{0x39B297E6L,0L,(-5L),0x1D180B9BL,0x24B4615FL},{1L,(-7L),0xDDB05879L,0xBA76D728L,0x8E2BA5E5L},{0L,0x07CAE08DL,(-1L),0L,0x24B4615FL},{0L,0xBA76D728L,0x82BAFB97L,7L,0x82BAFB97L},{0x24B4615FL,0x24B4615FL,0x39B297E6L,0L,0xAE0CADC8L},{0L,0xDA915B42L,1L,(-4L),(-1L)},{0L,0x7A1BCE9BL,0L,0x5C260C9EL,0x1D180B9BL}},{{1L,0xDA915B42L,0L,(-7L),1L},{0x39B297E6L,0x24B4615FL,0x24B4615FL,0x39B297E6L,0L},{0x82BAFB97L,0xBA76D728L,0L,1L,0xF9B1EFE1L},{(-1L),0x07CAE08DL,0L,0x07CAE08DL,(-1L)},{0xDDB05879L,(-7L),1L,1L,(-8L)},{(-5L),0L,0x39B297E6L,0x39B297E6L,0L},{(-1L),0x4A9A2216L,0x82BAFB97L,(-7L),(-8L)},{0x07CAE08DL,0x39B297E6L,(-1L),0x5C260C9EL,(-1L)},{(-8L),0x72A9483CL,0xDDB05879L,(-4L),0xF9B1EFE1L},{0x07CAE08DL,0xAE0CADC8L,(-5L),0L,0L}},{{(-1L),(-6L),(-1L),7L,1L},{(-5L),0xAE0CADC8L,0x07CAE08DL,0L,0x1D180B9BL},{0xDDB05879L,0x72A9483CL,(-8L),0xBA76D728L,(-1L)},{(-1L),0x39B297E6L,0x07CAE08DL,0x1D180B9BL,0xAE0CADC8L},{0x82BAFB97L,0x4A9A2216L,(-1L),0x4A9A2216L,0x82BAFB97L},{0x39B297E6L,0L,(-5L),0x1D180B9BL,0x24B4615FL},{1L,(-7L),0xDDB05879L,0xBA76D728L,0x8E2BA5E5L},{0L,0x07CAE08DL,(-1L),0L,0x24B4615FL},{0L,0xBA76D728L,0x82BAFB97L,7L,0x82BAFB97L},{0x24B4615FL,0x24B4615FL,0x39B297E6L,0L,0xAE0CADC8L}},{{0L,0xDA915B42L,1L,(-4L),(-1L)},{0L,0x7A1BCE9BL,0L,0x5C260C9EL,0x1D180B9BL},{1L,0xDA915B42L,0L,(-7L),1L},{0x39B297E6L,0x24B4615FL,0x24B4615FL,0x39B297E6L,0L},{0x82BAFB97L,0xBA76D728L,0L,1L,0xF9B1EFE1L},{(-1L),0x07CAE08DL,0L,0x07CAE08DL,(-1L)},{0xDDB05879L,(-7L),1L,1L,(-8L)},{(-5L),0L,0x39B297E6L,0x39B297E6L,0L},{(-1L),0x4A9A2216L,0x82BAFB97L,(-7L),(-8L)},{0x07CAE08DL,0x39B297E6L,(-1L),0x5C260C9EL,(-1L)}}};
    int32_t *l_1772 = &g_88;
    int32_t *l_1773 = (void*)0;
    int32_t *l_1774 = &l_1771[0][2][4];
    int32_t *l_1775 = (void*)0;
    int32_t *l_1776 = &l_1771[0][2][4];
    int32_t *l_1777[5][6] = {{&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2]},{(void*)0,&l_1771[0][5][2],(void*)0,&l_1771[0][5][2],(void*)0,&l_1771[0][5][2]},{&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2]},{(void*)0,&l_1771[0][5][2],(void*)0,&l_1771[0][5][2],(void*)0,&l_1771[0][5][2]},{&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2],&g_1179,&l_1771[0][5][2]}};
    int32_t l_1778 = 0xD8AFC6C0L;
    uint8_t l_1779 = 1UL;
    int i, j, k;
    /* -23 stored in a uint8_t is 233, which is greater than 52, so the body is entered. With a
       signed counter the condition would fail at once and the function would go on to the code
       after the loop. */
    for (g_227 = (-23); (g_227 > 52); g_227 = safe_add_func_uint16_t_u_u(g_227, 2))
    { /* block id: 806 */
        int32_t l_1750[9] = {1L,0x9FB90FC1L,1L,1L,0x9FB90FC1L,1L,1L,0x9FB90FC1L,1L};
        int i;
        /* -6 >= -7 holds, so the inner loop is reached with g_317 at -6, and that value stays
           after the return. */
        for (g_317 = (-6); (g_317 >= (-7)); g_317--)
        { /* block id: 809 */
            /* Clears g_236 and enters, because 0 < 4. The step is not reached, since the body
               returns. */
            for (g_236 = 0; (g_236 < 4); g_236 = safe_add_func_int64_t_s_s(g_236, 8))
            { /* block id: 812 */
                /* Leaves all three loops at once. The caller gets p_23 cut to int8_t, which is 1
                   for func_1's call, with g_227 = 233, g_317 = -6 and g_236 = 0 as the lasting
                   effects. */
                return p_23;
            }
        }
        (*g_1239) |= (-1L);
        if (l_1750[8])
            break;
    }
    (*l_1770) |= (4294967295UL >= (safe_mod_func_uint16_t_u_u(l_1753, (safe_rshift_func_int16_t_s_u(((((l_1753 < (safe_mul_func_uint8_t_u_u((((((*l_1759) = p_24) > p_24) | 0x7F8CA567L) != (l_1767 &= (safe_sub_func_int8_t_s_s((safe_lshift_func_int16_t_s_u((((((*g_607) = p_25) , l_1764) != (((*g_550)++) , (*g_552))) <= p_24), (*l_1764))), (*l_1764))))), (*l_1764)))) & 0x3914FD90L) | 0x9CL) || l_1768[0]), 1)))));
    l_1779--;
    return (**g_1642);
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static uint64_t  func_29(uint32_t  p_30, int16_t  p_31, int32_t  p_32, const int32_t  p_33, uint32_t  p_34)
{ /* block id: 6 */
    uint32_t **l_1222 = (void*)0;
    /* Overwrites the caller's p_32 with 0, and 0 > 4 is false, so the body is skipped. The 7 that
       func_1 passes has no influence. */
    for (p_32 = 0; (p_32 > 4); p_32 = safe_add_func_uint64_t_u_u(p_32, 9))
    { /* block id: 9 */
        int16_t l_48 = 0L;
        uint32_t *l_56 = &g_39;
        uint32_t **l_55 = &l_56;
        uint32_t *l_68 = (void*)0;
        uint32_t *l_69 = &g_70;
        int32_t *l_1738 = &g_88;
        int32_t *l_1739 = &g_1179;
        uint32_t l_1740 = 0x7CDB468EL;
    }
    /* Zero-extends a uint32_t to 64 bits: the caller's -1 has already become 4294967295 in the
       parameter and stays that number. A signed parameter would return 2^64 - 1 and turn func_1's
       comparison with l_11 around. */
    return p_30;
}


/* ------------------------------------------ */
/* 
 * reads : g_1233 g_1236 g_1239 g_130 g_88 g_607 g_227 g_1425 g_1642 g_1643 g_18 g_1548 g_196 g_1479 g_138 g_968 g_943 g_966 g_468 g_469 g_870 g_518
 * writes: g_98 g_227 g_70 g_518 g_943 g_1425 g_870 g_1179 g_967
 */
static uint32_t ** const  func_42(uint32_t ** p_43)
{ /* block id: 541 */
    /* Serves twice: first as an operand of the test below the label, and later as the counter of a
       loop, which overwrites it with 0. */
    uint32_t l_1227 = 0x30836AABL;
    int32_t *l_1232[7] = {&g_2,&g_2,&g_2,&g_2,&g_2,&g_2,&g_2};
    /* Declared without an initialiser and filled by the short loop after the declarations. l_1452
       later takes the address of its only element. */
    uint32_t l_1274[1];
    int16_t *l_1346 = (void*)0;
    const uint32_t **l_1356 = &g_837;
    uint32_t *l_1471 = &g_70;
    /* The pointer l_1470 is fixed to l_1471, but *l_1470 can still be assigned, which would move
       l_1471 away from g_70. */
    uint32_t ** const l_1470 = &l_1471;
    uint32_t l_1492 = 0UL;
    uint16_t ** const *l_1499 = &g_968;
    /* Makes *l_1547 an alias of g_870, so the large expression in the g_518 loop changes that
       global. */
    int64_t *l_1547 = &g_870;
    uint8_t l_1597 = 5UL;
    uint16_t l_1612 = 7UL;
    uint8_t l_1699 = 0xDAL;
    int32_t l_1706 = 0xB9F99EC2L;
    int i;
    for (i = 0; i < 1; i++)
        l_1274[i] = 1UL;
/* Target of the goto in the l_1227 loop. Function-level locals keep their current values across
   the jump, so l_1227 is 0 by then, while locals declared inside the g_518 loop get their initial
   values again when it is re-entered. */
lbl_1279:
    /* The shifted operand is the result of >=, so it is 0 or 1, and a right shift by 5 makes
       either of them 0. The else branch is therefore taken for any l_1227; the operands before the
       shift are evaluated without changing anything. */
    if ((safe_rshift_func_int8_t_s_u((((0x7AL != ((safe_mod_func_int16_t_s_s((-1L), l_1227)) > (l_1227 || 0xE9L))) != (safe_add_func_uint32_t_u_u(l_1227, (safe_lshift_func_int8_t_s_s(((((l_1227 , (8UL < l_1227)) , 0xAAA74AF7L) == l_1227) && 0x984AL), l_1227))))) >= l_1227), 5)))
    { /* block id: 542 */
        int32_t *l_1234 = &g_1179;
        int32_t **l_1235 = (void*)0;
        int32_t **l_1240 = &g_98[0][1];
        (*g_1233) = l_1232[6];
        (*g_1236) = l_1234;
        for (g_227 = 1; (g_227 == 5); g_227 = safe_add_func_int64_t_s_s(g_227, 7))
        { /* block id: 547 */
            for (g_70 = 0; g_70 < 7; g_70 += 1)
            {
                l_1232[g_70] = &g_2;
            }
            return p_43;
        }
        (*l_1240) = g_1239;
    }
    else
    { /* block id: 552 */
        uint16_t l_1241 = 0xEE3BL;
        /* Keeps the low 16 bits of *g_130. The variable belongs to this block, so the value ends
           with it. */
        l_1241 = (*g_130);
    }
    /* g_518 is a global uint16_t used as the counter from 0 to 5. It must not pass 5 inside the
       body, where it indexes g_86. */
    for (g_518 = 0; (g_518 <= 5); g_518 += 1)
    { /* block id: 557 */
        int64_t l_1261 = 0x59B0BFDE897D48B1LL;
        uint16_t **l_1265 = &g_138;
        uint16_t *****l_1268[8][1][10] = {{{&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966}},{{(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966}},{{&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966}},{{(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966}},{{&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966}},{{(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966}},{{&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966,&g_966}},{{(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966,(void*)0,&g_966}}};
        uint8_t l_1271 = 0x14L;
        int32_t l_1272 = 0x68716D23L;
        uint16_t l_1282 = 0xD329L;
        uint32_t ***l_1385 = &g_293;
        int32_t l_1389 = 0xF483F97CL;
        int32_t l_1426 = 0x69CA6F41L;
        int8_t *l_1449[8];
        uint32_t *l_1452 = &l_1274[0];
        int32_t l_1458 = 0xD47B2011L;
        int32_t l_1461[8][2] = {{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L},{0x2B83B145L,0x2B83B145L}};
        uint64_t l_1474 = 0xBED99570D99EB425LL;
        uint64_t l_1507 = 0xA4A102F57B0B8B24LL;
        uint64_t l_1508[7] = {0UL,0UL,0UL,0UL,0UL,0UL,0UL};
        uint32_t l_1531 = 4294967295UL;
        uint8_t l_1670 = 0x13L;
        int16_t l_1676 = (-1L);
        int32_t *l_1682 = &g_1592;
        int32_t **l_1681 = &l_1682;
        uint64_t *l_1685 = (void*)0;
        uint64_t *l_1686[9];
        uint64_t l_1717 = 0UL;
        int32_t l_1723 = (-8L);
        int i, j, k;
        /* These arrays have no initialiser, so they are filled at the start of each pass. Every
           entry of l_1449 gets &g_18, and every entry of l_1686 gets &g_272 in the next loop. */
        for (i = 0; i < 8; i++)
            l_1449[i] = &g_18;
        for (i = 0; i < 9; i++)
            l_1686[i] = &g_272;
        /* Five passes that only fill locals. The lasting effect is that g_943 ends at 6, a
           non-zero value that the later test of g_943 sees. */
        for (g_943 = 1; (g_943 <= 5); g_943 += 1)
        { /* block id: 560 */
            uint16_t *l_1246[5];
            /* Valid because g_518 lies between 0 and 5 here, which matches the six elements of
               g_86. */
            uint8_t *l_1262 = &g_86[g_518];
            uint64_t *l_1266 = &g_1180;
            int32_t l_1267 = 0x6B4511A2L;
            int32_t l_1269 = (-6L);
            int32_t l_1270[4];
            int8_t *l_1273 = &g_18;
            int64_t *l_1275 = &g_870;
            uint8_t l_1276 = 0x2CL;
            uint8_t *l_1277 = &l_1276;
            uint8_t l_1307 = 0x01L;
            uint16_t l_1323 = 5UL;
            int8_t l_1365 = 0x8FL;
            uint32_t l_1374 = 1UL;
            uint16_t ***l_1378 = &g_968;
            int8_t l_1459 = 3L;
            uint64_t l_1504 = 1UL;
            int i;
            for (i = 0; i < 5; i++)
                l_1246[i] = &g_643[2];
            for (i = 0; i < 4; i++)
                l_1270[i] = 0x8F24F5B3L;
        }
        /* A null pointer never equals &g_1486[4], so the first comparison is 0, and 0 > an
           unsigned byte is also 0. The subtraction takes the low 16 bits of l_1507, 0x8B24 or
           35620, from 0 and wraps to 29916, which goes into g_1179 and l_1458. On the way g_1425
           drops by one, g_870 becomes 0 or 1 and l_1682 is pointed at g_1592. */
        l_1458 = ((*g_1239) = (safe_sub_func_uint16_t_u_u((+(l_1676 , (((void*)0 == &g_1486[4]) > (safe_mul_func_uint8_t_u_u((*g_607), (safe_mod_func_uint32_t_u_u(((((((*l_1547) = (((l_1676 , l_1452) != ((*l_1681) = &g_1592)) > (safe_rshift_func_int8_t_s_s(((g_1425--) > (0UL == ((((+((((safe_lshift_func_int8_t_s_s((safe_mul_func_uint16_t_u_u((((safe_sub_func_uint8_t_u_u(((((+(safe_mod_func_int64_t_s_s((l_1699 , l_1461[2][0]), 0xD16C707534FE0D7BLL))) | l_1272) == 0xC982L) == (-7L)), (**g_1642))) < 0xF366L) < 1L), 0x055AL)), (**g_1642))) ^ l_1508[5]) , 0L) == g_1548[5][1])) > 0UL) , g_196) && g_1479))), (**g_1642))))) , l_1461[2][0]) , (*l_1265)) == (**l_1499)) ^ 18446744073709551607UL), 0x7E254648L))))))), l_1507)));
        /* Reuses l_1227 as a counter for a single pass, which discards the constant it held until
           now. */
        for (l_1227 = 0; (l_1227 <= 0); l_1227 += 1)
        { /* block id: 782 */
            int64_t l_1700 = 0x1CE65064DE2CE2DCLL;
            int32_t l_1701[1];
            int8_t l_1707 = 0x4DL;
            uint16_t ***l_1724 = &l_1265;
            int i;
            for (i = 0; i < 1; i++)
                l_1701[i] = 0x1D41E5C1L;
            for (l_1531 = 0; (l_1531 <= 0); l_1531 += 1)
            { /* block id: 785 */
                int32_t l_1702 = 0xE64A389AL;
                int32_t l_1703 = 0xB7DCF9FAL;
                int32_t l_1704 = 0L;
                int32_t l_1705 = (-1L);
                int32_t l_1708 = (-1L);
                int32_t l_1709 = 0x2262A94CL;
                int32_t l_1710 = 1L;
                int32_t l_1711 = 0L;
                int32_t l_1712 = 0L;
                int32_t l_1713 = 0x4272E001L;
                int32_t l_1714 = 1L;
                int32_t l_1715 = 0L;
                int32_t l_1716[6][8][1] = {{{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L},{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L}},{{0x2C6BA737L},{0L},{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L}},{{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L},{0x35F7D8FFL},{0L}},{{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L},{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L}},{{0x2C6BA737L},{0L},{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L}},{{0x35F7D8FFL},{0L},{0x2C6BA737L},{0x121C3D46L},{0x2C6BA737L},{0L},{(-1L)},{0x121C3D46L}}};
                int i, j, k;
                /* l_1717 is 0 when this runs, and being unsigned it wraps to 18446744073709551615. */
                l_1717--;
            }
            if (l_1701[0])
            { /* block id: 788 */
                if (g_943)
                    goto lbl_1279;
            }
            else
            { /* block id: 790 */
                int32_t l_1720 = (-1L);
                uint16_t l_1735[10][3][8] = {{{6UL,65535UL,0x22C4L,0xD00FL,65535UL,0x8907L,0x12ACL,0x22C4L},{65533UL,0x12ACL,0xE0CFL,6UL,6UL,0xE0CFL,0x12ACL,65533UL},{0x69FAL,6UL,0x22C4L,0x8907L,0x5100L,0x69FAL,0x8907L,0xD00FL}},{{0x5100L,0x69FAL,0x8907L,0xD00FL,0x8907L,0x69FAL,0x5100L,0x8907L},{65533UL,6UL,0x101DL,65533UL,0x12ACL,0xE0CFL,6UL,6UL},{0x8907L,0x12ACL,0x22C4L,0x22C4L,0x12ACL,0x8907L,65535UL,0xD00FL}},{{65533UL,65535UL,7UL,6UL,0x8907L,7UL,0x12ACL,7UL},{0x5100L,6UL,0x3551L,6UL,0x5100L,3UL,6UL,0xD00FL},{0x69FAL,0x5100L,0x8907L,0x22C4L,6UL,0x69FAL,0x69FAL,6UL}},{{65533UL,0x8907L,0x8907L,65533UL,65535UL,7UL,6UL,0x8907L},{6UL,0x12ACL,0x3551L,0xD00FL,0x12ACL,0x101DL,0x12ACL,0xD00FL},{7UL,0x12ACL,7UL,0x8907L,6UL,7UL,65535UL,65533UL}},{{0x5100L,0x8907L,0x22C4L,6UL,0x69FAL,0x69FAL,6UL,0x22C4L},{0x5100L,0x5100L,0x101DL,0xD00FL,6UL,3UL,0x5100L,6UL},{7UL,6UL,0x8907L,7UL,0x12ACL,7UL,0x8907L,6UL}},{{6UL,65535UL,0x22C4L,0xD00FL,65535UL,0x8907L,0x12ACL,0x22C4L},{65533UL,0x12ACL,0xE0CFL,6UL,6UL,0xE0CFL,0x12ACL,65533UL},{0x69FAL,6UL,0x22C4L,0x8907L,0x5100L,0x69FAL,0x8907L,0xD00FL}},{{0x5100L,0x69FAL,0x8907L,0xD00FL,0x8907L,0x69FAL,0x5100L,0x8907L},{65533UL,6UL,0x101DL,65533UL,0x12ACL,0xE0CFL,6UL,6UL},{0x8907L,0x12ACL,0x22C4L,0x22C4L,0x12ACL,0x8907L,65535UL,0xD00FL}},{{65533UL,65535UL,7UL,6UL,0x8907L,7UL,0x12ACL,7UL},{0x5100L,6UL,0x3551L,6UL,0x5100L,3UL,6UL,0xD00FL},{0x69FAL,0x5100L,0x8907L,0x22C4L,6UL,0x101DL,0x101DL,7UL}},{{0x22C4L,0xE0CFL,0xE0CFL,0x22C4L,3UL,0x3551L,7UL,0xE0CFL},{7UL,0x69FAL,0x12ACL,65535UL,0x69FAL,65533UL,0x69FAL,65535UL},{0x3551L,0x69FAL,0x3551L,0xE0CFL,7UL,0x3551L,3UL,0x22C4L}},{{0x8907L,0xE0CFL,0xA32FL,7UL,0x101DL,0x101DL,7UL,0xA32FL},{0x8907L,0x8907L,65533UL,65535UL,7UL,6UL,0x8907L,7UL},{0x3551L,7UL,0xE0CFL,0x3551L,0x69FAL,0x3551L,0xE0CFL,7UL}}};
                int32_t l_1736 = (-10L);
                int i, j, k;
                (*g_1239) = ((l_1720 | (safe_add_func_int8_t_s_s(l_1723, (((*g_966) = l_1724) == (void*)0)))) & (safe_div_func_uint8_t_u_u((l_1676 == ((safe_mul_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u((l_1736 ^= ((g_870 ^= (safe_div_func_uint8_t_u_u((l_1700 < ((safe_sub_func_uint32_t_u_u(((((**g_468) | l_1700) & l_1720) & l_1735[1][1][3]), l_1700)) && l_1735[1][1][3])), (*g_607)))) & l_1701[0])), 3)), 255UL)) , l_1271)), 0xBBL)));
            }
        }
    }
    return p_43;
}


/* ------------------------------------------ */
/* 
 * reads : g_88
 * writes:
 */
static uint64_t  func_44(int32_t  p_45, uint32_t ** p_46, const uint32_t * p_47)
{ /* block id: 538 */
    int32_t *l_1220 = &g_88;
    int32_t **l_1221 = &l_1220;
    (*l_1221) = l_1220;
    /* Sign-extends g_88 to 64 bits and returns it as unsigned, so a g_88 of -2 comes back as
       18446744073709551614. The assignment before it stores l_1220 into itself, and the three
       parameters have no influence. */
    return (*l_1220);
}


/* ------------------------------------------ */
/* 
 * reads : g_276 g_86 g_18 g_469 g_196 g_293 g_607 g_317 g_530 g_375 g_88 g_924 g_70 g_606 g_227 g_958 g_549 g_518 g_643 g_1179 g_130 g_272 g_274 g_1180
 * writes: g_276 g_518 g_272 g_39 g_18 g_678 g_646 g_98 g_227 g_943 g_530 g_88 g_1180 g_1179 g_236
 */
static uint32_t ** func_49(uint8_t  p_50, uint32_t ** p_51, int8_t  p_52, int16_t  p_53, int64_t  p_54)
{ /* block id: 255 */
    /* Left without an initialiser and zeroed by the loop after the declarations, which has to run
       before the first |= on an element. */
    int64_t l_671[5];
    int32_t l_687[10][3][2] = {{{0xA2908DC4L,(-8L)},{0x6D8FDF6AL,0xA2908DC4L},{0x96DF30F2L,0x96DF30F2L}},{{0x96DF30F2L,0xA2908DC4L},{0x6D8FDF6AL,(-8L)},{0xA2908DC4L,(-8L)}},{{0x6D8FDF6AL,0xA2908DC4L},{0x96DF30F2L,0x96DF30F2L},{0x96DF30F2L,0xA2908DC4L}},{{0x6D8FDF6AL,(-8L)},{0xA2908DC4L,(-8L)},{0x6D8FDF6AL,0xA2908DC4L}},{{0x96DF30F2L,0x96DF30F2L},{0x96DF30F2L,0xA2908DC4L},{0x6D8FDF6AL,(-8L)}},{{0xA2908DC4L,(-8L)},{0x6D8FDF6AL,0xA2908DC4L},{0x96DF30F2L,0x96DF30F2L}},{{0x96DF30F2L,0xA2908DC4L},{0x6D8FDF6AL,(-8L)},{0xA2908DC4L,(-8L)}},{{0x6D8FDF6AL,0xA2908DC4L},{0x96DF30F2L,0x96DF30F2L},{0x96DF30F2L,0xA2908DC4L}},{{0x6D8FDF6AL,(-8L)},{0xA2908DC4L,(-8L)},{0x6D8FDF6AL,0xA2908DC4L}},{{0x96DF30F2L,0x96DF30F2L},{0x96DF30F2L,0xA2908DC4L},{0x6D8FDF6AL,(-8L)}}};
    uint8_t **l_708[7][6] = {{&g_607,&g_607,&g_607,&g_607,&g_607,&g_607},{&g_607,(void*)0,&g_607,&g_607,&g_607,&g_607},{&g_607,(void*)0,&g_607,&g_607,&g_607,&g_607},{&g_607,&g_607,&g_607,&g_607,(void*)0,&g_607},{&g_607,&g_607,&g_607,&g_607,&g_607,&g_607},{&g_607,&g_607,&g_607,&g_607,&g_607,&g_607},{&g_607,&g_607,(void*)0,&g_607,(void*)0,&g_607}};
    uint16_t **l_745[8][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,&g_138,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,&g_138,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
    uint32_t ***l_763 = (void*)0;
    uint32_t ****l_762 = &l_763;
    uint32_t *l_797 = &g_19;
    int64_t *l_811 = &g_646;
    int64_t **l_810 = &l_811;
    uint32_t l_828 = 0xDA71F477L;
    int32_t l_942 = 1L;
    /* The address of the table entry g_958[7], so *l_961 is a pointer and **l_961 is the int16_t
       it leads to. */
    int16_t **l_961 = &g_958[7];
    uint16_t ****l_972 = (void*)0;
    int16_t l_1077 = (-1L);
    int32_t l_1079 = 0x8B8225A7L;
    /* Fixed to g_18. l_1118 further down holds the same address, so stores through the two
       pointers hit one byte. */
    int8_t * const l_1137 = &g_18;
    int16_t l_1197 = 0x3E6CL;
    int i, j, k;
    for (i = 0; i < 5; i++)
        l_671[i] = 0L;
    /* -26 becomes 65510 in the uint16_t g_276, and 65510 <= 42 is false. The body is skipped, and
       the function's effect is to leave 65510 in g_276. */
    for (g_276 = (-26); (g_276 <= 42); g_276 = safe_add_func_int64_t_s_s(g_276, 8))
    { /* block id: 258 */
        const int64_t l_670 = 0xD9060B7CD74F8FE9LL;
        int32_t l_686 = 0x80DFD273L;
        int32_t l_688[6][10] = {{1L,0x8B7CACB8L,0x277023AAL,0xAAEC5CD8L,0xD21A4CAEL,0x277023AAL,0L,(-9L),0xAAEC5CD8L,1L},{0x6E0D899BL,1L,1L,0L,0L,(-10L),0x6E0D899BL,0x7C1D6ADFL,0x7C1D6ADFL,0x6E0D899BL},{0xFAD6C0F7L,(-9L),0L,0L,(-9L),0xFAD6C0F7L,0x277023AAL,0xACB674F2L,1L,0x7C1D6ADFL},{0L,0xACB674F2L,0xD21A4CAEL,1L,0x18675907L,0x1AA576E4L,1L,0x6E0D899BL,0x1AA576E4L,(-7L)},{0L,1L,(-10L),0L,0x4206FACEL,0xFAD6C0F7L,(-7L),0xFAD6C0F7L,0x4206FACEL,0L},{0xFAD6C0F7L,(-7L),0xFAD6C0F7L,0x4206FACEL,0L,(-10L),1L,0L,0L,0x7C1D6ADFL}};
        uint16_t l_690 = 0xAB15L;
        int32_t *l_698[8] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
        uint16_t ***l_746 = &l_745[7][0];
        uint64_t l_767 = 18446744073709551615UL;
        int32_t **l_780[9] = {&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0],&g_98[8][0]};
        uint16_t ****l_784 = &l_746;
        /* l_745, l_746, l_784 and l_783 each hold the address of the level before, so five
           dereferences of l_783 would reach a uint16_t, with nulls possible in the l_745 table. */
        uint16_t *****l_783 = &l_784;
        uint8_t *l_826 = (void*)0;
        int64_t l_849[10] = {0xB25B1C41B7BF2CCBLL,0L,0xB25B1C41B7BF2CCBLL,0xB25B1C41B7BF2CCBLL,0L,0xB25B1C41B7BF2CCBLL,0xB25B1C41B7BF2CCBLL,0L,0xB25B1C41B7BF2CCBLL,0xB25B1C41B7BF2CCBLL};
        uint32_t l_974 = 0UL;
        int32_t l_1011 = (-3L);
        uint32_t l_1097 = 0x326464CAL;
        uint32_t **l_1103 = &l_797;
        uint32_t ****l_1113 = &l_763;
        int32_t l_1115[6] = {0x1FC3BA4FL,0x1FC3BA4FL,0x1FC3BA4FL,0x1FC3BA4FL,0x1FC3BA4FL,0x1FC3BA4FL};
        int i, j;
        /* Sets g_518 to 0 and stops, since 0 > 1 is false. The arrays and pointers declared in the
           body are then not set up. */
        for (g_518 = 0; (g_518 > 1); g_518++)
        { /* block id: 261 */
            int32_t l_654 = (-10L);
            int32_t l_682 = 0L;
            int32_t l_683 = 1L;
            int32_t l_684 = 0x439A0324L;
            int32_t l_689 = 0x33678AC9L;
            int32_t **l_695 = &g_98[0][1];
            int32_t *l_697 = &l_688[3][5];
            int32_t **l_696[3];
            uint16_t *l_700 = (void*)0;
            uint16_t *l_701 = (void*)0;
            uint16_t *l_702 = (void*)0;
            uint16_t *l_703 = &g_274[2][3];
            int64_t *l_719 = &g_646;
            int64_t *l_722 = &g_236;
            int16_t *l_723 = &g_317;
            uint16_t *** const * const l_782[5][8][6] = {{{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746}},{{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746}},{{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746}},{{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746}},{{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746},{(void*)0,(void*)0,&l_746,&l_746,&l_746,&l_746},{&l_746,&l_746,&l_746,(void*)0,(void*)0,&l_746},{&l_746,&l_746,&l_746,&l_746,&l_746,&l_746}}};
            uint16_t *** const * const *l_781[9][6][2] = {{{&l_782[4][0][5],&l_782[4][3][5]},{&l_782[1][4][1],&l_782[4][3][5]},{&l_782[4][0][5],(void*)0},{&l_782[2][2][2],&l_782[1][4][1]},{&l_782[1][4][1],(void*)0},{&l_782[1][4][1],&l_782[1][4][1]}},{{&l_782[4][3][5],&l_782[1][4][1]},{&l_782[2][6][5],(void*)0},{&l_782[1][4][1],&l_782[1][4][1]},{&l_782[4][3][5],&l_782[1][4][1]},{&l_782[1][4][1],(void*)0},{&l_782[0][2][2],(void*)0}},{{&l_782[2][2][2],&l_782[4][0][5]},{(void*)0,&l_782[4][3][5]},{(void*)0,&l_782[1][1][0]},{&l_782[4][0][5],&l_782[4][0][5]},{&l_782[1][4][1],&l_782[1][4][1]},{&l_782[0][2][2],(void*)0}},{{&l_782[1][4][1],&l_782[1][4][1]},{&l_782[1][1][0],&l_782[1][4][1]},{&l_782[1][4][1],&l_782[4][4][5]},{&l_782[1][4][1],&l_782[1][4][1]},{&l_782[1][1][0],&l_782[1][4][1]},{&l_782[1][4][1],(void*)0}},{{&l_782[0][2][2],&l_782[1][4][1]},{&l_782[1][4][1],&l_782[4][0][5]},{&l_782[4][0][5],&l_782[1][1][0]},{(void*)0,&l_782[1][4][1]},{&l_782[1][7][4],&l_782[4][4][5]},{(void*)0,&l_782[1][4][1]}},{{&l_782[2][6][5],&l_782[1][1][0]},{&l_782[4][7][1],&l_782[1][4][1]},{&l_782[1][4][1],&l_782[4][7][1]},{(void*)0,&l_782[1][4][1]},{(void*)0,&l_782[1][4][1]},{&l_782[1][4][1],&l_782[0][1][5]}},{{&l_782[1][4][1],&l_782[1][1][0]},{(void*)0,&l_782[1][4][1]},{(void*)0,&l_782[1][7][4]},{&l_782[4][4][5],&l_782[1][4][1]},{(void*)0,&l_782[1][4][1]},{&l_782[4][4][5],&l_782[1][7][4]}},{{(void*)0,&l_782[1][4][1]},{(void*)0,&l_782[1][1][0]},{&l_782[1][4][1],&l_782[0][1][5]},{&l_782[1][4][1],&l_782[1][4][1]},{(void*)0,&l_782[1][4][1]},{(void*)0,&l_782[4][7][1]}},{{&l_782[1][4][1],&l_782[1][4][1]},{&l_782[4][7][1],&l_782[1][1][0]},{&l_782[2][6][5],&l_782[1][4][1]},{(void*)0,&l_782[4][4][5]},{&l_782[1][7][4],&l_782[1][4][1]},{(void*)0,&l_782[1][4][1]}}};
            int8_t l_1008[5][6][6] = {{{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL}},{{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL}},{{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL}},{{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL}},{{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL},{0x23L,0xCFL,0x23L,0xCFL,0x23L,0xCFL},{0x19L,0xCFL,0x19L,0xCFL,0x19L,0xCFL}}};
            int16_t l_1092 = 0L;
            uint32_t **l_1102 = (void*)0;
            int i, j, k;
            for (i = 0; i < 3; i++)
                l_696[i] = &l_697;
            for (g_272 = 0; (g_272 <= 2); g_272 += 1)
            { /* block id: 264 */
                uint8_t **l_659 = &g_607;
                const int32_t l_667 = 0x371DE1F6L;
                int32_t l_685[10] = {0L,0x5E62EF15L,0L,0x5E62EF15L,0L,0x5E62EF15L,0L,0x5E62EF15L,0L,0x5E62EF15L};
                uint32_t **l_693 = &g_550;
                int i;
                for (g_39 = 0; (g_39 <= 5); g_39 += 1)
                { /* block id: 267 */
                    const uint64_t l_666 = 8UL;
                    int32_t *l_679 = &g_88;
                    int32_t *l_680 = &g_88;
                    int32_t *l_681[9] = {&g_88,&g_88,&g_88,&g_88,&g_88,&g_88,&g_88,&g_88,&g_88};
                    uint32_t **l_694 = &g_550;
                    int i;
                    for (p_53 = 4; (p_53 >= 1); p_53 -= 1)
                    { /* block id: 270 */
                        int32_t l_651 = 0xD48D3CF4L;
                        int8_t *l_668 = &g_18;
                        int32_t *l_669 = &l_651;
                        uint16_t *****l_672 = (void*)0;
                        uint16_t *****l_673 = (void*)0;
                        uint16_t *****l_674 = (void*)0;
                        uint16_t ***l_677 = (void*)0;
                        uint16_t ****l_676 = &l_677;
                        uint16_t *****l_675[6][6][4] = {{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}},{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}},{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}},{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}},{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}},{{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676},{&l_676,&l_676,&l_676,&l_676}}};
                        int i, j, k;
                        /* p_53 runs from 4 down to 1, so the index runs from 5 down to 2 and stays
                           within the six elements of g_86. */
                        l_651 = g_86[(p_53 + 1)];
                        l_671[2] |= (safe_sub_func_int64_t_s_s((l_654 , (18446744073709551615UL ^ (((safe_rshift_func_uint16_t_u_s((((*l_669) = (((((safe_div_func_uint64_t_u_u((p_54 & (((void*)0 == l_659) > ((safe_mod_func_int64_t_s_s(p_52, ((((*l_668) = (safe_add_func_int32_t_s_s(((safe_mul_func_int16_t_s_s((255UL & g_276), (g_18 && l_666))) >= l_667), 0xDD73EEFEL))) , 0x54L) , l_667))) >= (*g_469)))), p_50)) || 0xE8ADL) < 0x0EC834D0L) || p_54) || p_53)) , p_53), p_53)) || p_53) | (-1L)))), l_670));
                        g_678 = (void*)0;
                    }
                    l_690++;
                    for (l_690 = 0; (l_690 <= 5); l_690 += 1)
                    { /* block id: 280 */
                        l_694 = l_693;
                    }
                    /* Returns in its first pass, so g_646 is left at 4 and not at the end of the
                       count. */
                    for (g_646 = 4; (g_646 >= 0); g_646 -= 1)
                    { /* block id: 285 */
                        return g_293;
                    }
                }
            }
            l_698[6] = ((*l_695) = &l_687[2][2][1]);
        }
        if (l_1115[5])
        { /* block id: 499 */
            int8_t *l_1118 = &g_18;
            int32_t l_1124 = 3L;
            int32_t l_1132 = (-4L);
            int32_t l_1133 = 7L;
            int32_t * const l_1178 = &g_1179;
            int32_t * const *l_1177 = &l_1178;
            int32_t l_1188 = 0xAF91CE83L;
            /* The comma discards the sum and keeps 250, and 250 >= 7 is true, so the first branch
               is chosen. The stores in the discarded part remain: g_18 is masked with 5, l_1124
               gets its constant, *g_607 becomes 0 or 1, and p_50 and l_1132 are updated. */
            if ((((safe_add_func_int8_t_s_s(((*l_1118) &= 5L), (p_50 = (l_1132 |= ((p_52 <= ((!(safe_mod_func_int64_t_s_s(0xF7D58C2B954ACBC4LL, (+(((-8L) < ((+(((l_1124 = 0x86BCFA3AL) | ((((*g_607) = ((safe_lshift_func_int16_t_s_s((safe_add_func_int16_t_s_s(p_50, (-2L))), 9)) == 0x3159L)) & (safe_rshift_func_int8_t_s_u(((~l_1077) , 0xA2L), p_53))) != 0L)) != l_1077)) , 1L)) >= l_1077))))) , g_86[2])) ^ g_317))))) , 250UL) >= l_1133))
            { /* block id: 505 */
                uint32_t * const *l_1145 = (void*)0;
                uint32_t * const **l_1144 = &l_1145;
                uint32_t *l_1173[9][9] = {{&g_70,&g_39,&g_70,(void*)0,(void*)0,&g_70,&g_39,&g_70,(void*)0},{&g_70,(void*)0,(void*)0,&g_70,&g_39,&g_70,(void*)0,(void*)0,&g_70},{&g_39,(void*)0,&g_196,(void*)0,&g_39,&g_39,(void*)0,&g_196,(void*)0},{(void*)0,&g_39,&g_196,&g_196,&g_39,(void*)0,&g_39,&g_196,&g_196},{&g_39,&g_39,(void*)0,&g_196,(void*)0,&g_39,&g_39,(void*)0,&g_196},{&g_70,&g_39,&g_70,(void*)0,(void*)0,&g_70,&g_39,&g_70,(void*)0},{&g_70,(void*)0,(void*)0,&g_70,&g_39,&g_70,(void*)0,(void*)0,&g_70},{&g_39,(void*)0,&g_196,(void*)0,&g_39,&g_39,(void*)0,&g_196,(void*)0},{(void*)0,&g_39,&g_196,&g_196,&g_39,(void*)0,&g_39,&g_196,&g_196}};
                int32_t l_1174 = (-1L);
                uint64_t *l_1175[3];
                int32_t l_1176 = 0x38A0A4D8L;
                int32_t l_1181 = 0L;
                int i, j;
                for (i = 0; i < 3; i++)
                    l_1175[i] = &l_767;
                (*g_549) = (((**l_961) = ((safe_add_func_uint8_t_u_u((0x22956C94136476B2LL & ((!((p_54 || g_530[0]) >= ((void*)0 != l_1137))) | ((l_671[1] & (safe_mul_func_int8_t_s_s(((0x0E8C8C95E7D2FF7DLL | (safe_mod_func_int32_t_s_s(((safe_sub_func_int64_t_s_s((p_52 , (((*l_1144) = ((((**l_810) = ((((*g_375) ^ 4294967293UL) ^ l_1077) & p_50)) > 1UL) , (void*)0)) == (void*)0)), g_924)) ^ l_1079), p_54))) , g_70), (**g_606)))) || l_1124))), 0xE7L)) , p_50)) > l_1132);
                /* The commas leave 2^64 - 7 as the dividend, so g_1180 becomes its remainder by
                   0x168C7BE6564B0839, which is 0x07F6AD1A4AC6A586. That is non-zero, so ! gives 0
                   and l_1181 keeps its value. The discarded part still sets g_272, l_687[3][1][1],
                   l_1174 and **l_961, and makes l_1177 null. */
                l_1181 |= (!(g_1180 = (safe_mod_func_uint64_t_u_u((((safe_mul_func_uint8_t_u_u((safe_mod_func_uint16_t_u_u(((l_1177 = (((safe_sub_func_int32_t_s_s((*g_375), (safe_unary_minus_func_int8_t_s((((**l_961) = ((safe_lshift_func_uint16_t_u_u(((**g_606) != p_53), (safe_div_func_int8_t_s_s((0x89L ^ 0x1BL), ((((safe_rshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(((g_272 = (safe_lshift_func_int8_t_s_s((p_53 < ((&g_607 != ((safe_mul_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_u((safe_mul_func_int8_t_s_s((g_518 >= (safe_unary_minus_func_int32_t_s(((l_687[3][1][1] = (l_1174 = ((((g_643[2] | 255UL) != 0x4BL) , (void*)0) != l_1137))) == (-3L))))), 255UL)), p_53)) != g_530[0]), g_643[4])) , &l_826)) >= 3UL)), g_643[1]))) , 65535UL), 65535UL)), p_50)) == 1UL) > p_52) & l_1133))))) , l_1124)) != p_50))))) & l_1176) , (void*)0)) != &g_98[0][1]), 0x027BL)), 0x1FL)) , 0x495AL) , 18446744073709551609UL), 0x168C7BE6564B0839LL))));
                (*g_130) = ((*l_1178) = (p_50 <= (*l_1178)));
            }
            else
            { /* block id: 519 */
                uint32_t *l_1187 = &g_70;
                int32_t l_1198 = 0xC830ED62L;
                /* Two chained assignments carry most of the effect: p_54 and g_236 both get 0 or 1
                   from the comparison with g_924, and l_1178 and l_1118 write g_1179 and g_18. The
                   result kept in l_942 is again a comparison, 0 or 1. */
                l_942 = ((safe_sub_func_uint8_t_u_u(((((p_54 = (g_236 = (p_54 < g_924))) & (l_687[3][1][1] , ((~(((*l_1178) = ((*l_1118) = ((safe_mul_func_int8_t_s_s(((void*)0 == l_1187), (4L != 255UL))) > l_1188))) , (safe_add_func_int64_t_s_s((((*l_1137) = ((((safe_rshift_func_int8_t_s_u((safe_lshift_func_int16_t_s_s((safe_sub_func_int16_t_s_s(0xA7C0L, (-6L))), 3)), 1)) <= l_1197) & g_272) , 0x45L)) | g_274[2][3]), p_50)))) , 18446744073709551612UL))) < l_942) ^ 0xEBE672D7L), l_1198)) < p_50);
                /* Stores 16 and stops, because 16 < 10 is false. The decrement and the body do not
                   run. */
                for (g_1180 = 16; (g_1180 < 10); --g_1180)
                { /* block id: 528 */
                    (**l_1177) = (safe_div_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(p_54, (~(0x08L < (safe_div_func_int64_t_s_s((safe_lshift_func_int8_t_s_s(((safe_mul_func_uint8_t_u_u(((*g_607) ^= (!((249UL || (p_54 || (0L != 0L))) < ((safe_lshift_func_int16_t_s_u(l_1198, (+(safe_rshift_func_uint16_t_u_s((safe_mod_func_uint16_t_u_u((&p_53 == ((p_52 != l_1198) , (*l_961))), (-1L))), 9))))) <= p_52)))), 3L)) ^ l_671[2]), 3)), 4L)))))) != g_643[2]), p_52));
                }
            }
        }
        else
        { /* block id: 533 */
            return g_293;
        }
    }
    /* Gives the caller its own second argument back, unlike the inner exits, which return g_293. */
    return p_51;
}


/* ------------------------------------------ */
/* 
 * reads : g_39 g_70 g_19 g_86 g_18 g_97 g_88 g_67 g_130 g_138 g_2 g_196 g_236 g_272 g_274 g_293 g_317 g_375 g_98 g_466 g_276 g_227 g_518 g_468 g_469 g_530 g_549 g_552 g_556 g_606 g_622 g_607 g_643
 * writes: g_70 g_19 g_98 g_88 g_86 g_227 g_196 g_18 g_272 g_274 g_317 g_39 g_518 g_530 g_236 g_550 g_276 g_643
 */
static uint32_t ** func_57(int8_t  p_58, int32_t  p_59, int16_t  p_60, const uint32_t * p_61, uint32_t  p_62)
{ /* block id: 12 */
    uint32_t *l_80 = (void*)0;
    uint32_t **l_79 = &l_80;
    int32_t l_81 = (-1L);
    uint32_t *l_83 = (void*)0;
    uint32_t **l_82[5][1] = {{&l_83},{&l_83},{&l_83},{&l_83},{&l_83}};
    int32_t l_229 = 0x66F28A5CL;
    /* Points to l_229, so the many stores through *l_230 change that local, also in the
       expressions that read l_229 by name. */
    int32_t *l_230 = &l_229;
    int64_t *l_235 = &g_236;
    int64_t **l_234 = &l_235;
    int32_t l_244 = 0xB2438D69L;
    uint16_t l_279 = 5UL;
    int32_t l_318 = 0xB7F1E471L;
    int32_t l_415 = 0xB254463AL;
    int32_t l_445 = 8L;
    int8_t l_447 = 0x29L;
    int32_t l_448 = 7L;
    int32_t l_449 = 0x3FBDFD0FL;
    const int32_t * const l_457 = &g_2;
    const int32_t * const *l_456 = &l_457;
    int32_t l_580 = 1L;
    uint8_t **l_608 = &g_607;
    uint64_t l_624 = 0xADB17B8A4851E1FCLL;
    int i, j;
    /* func_73 receives l_81 as p_75, so -1 arrives as 4294967295, and only afterwards is l_81
       replaced by the test of g_138 against null. The value compared with l_229 is p_60; no
       int16_t can equal 0x66F28A5C, so *l_230 becomes 1 and this branch is taken. */
    if (((*l_230) = (((l_81 = ((safe_sub_func_uint32_t_u_u(g_39, func_73(l_79, l_81, (*l_79), (l_82[0][0] = &l_80), (*l_79)))) , (((*p_61) , g_138) != (void*)0))) , p_60) != l_229)))
    { /* block id: 58 */
        int32_t l_231[3][9] = {{0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL},{(-8L),0x4E8D03DDL,(-8L),0x4E8D03DDL,(-8L),0x4E8D03DDL,(-8L),0x4E8D03DDL,(-8L)},{0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL,0x47A42B8BL}};
        uint32_t **l_254 = (void*)0;
        uint8_t *l_268 = &g_227;
        uint16_t *l_270 = (void*)0;
        int32_t l_277 = 8L;
        int32_t l_278 = 1L;
        int32_t l_440[3][4] = {{1L,1L,0xFDEBF196L,1L},{1L,3L,3L,1L},{3L,1L,3L,3L}};
        int64_t l_450[1][3][5] = {{{0xAD891A68A8FD14A2LL,0xAD891A68A8FD14A2LL,0L,0xAD891A68A8FD14A2LL,0xAD891A68A8FD14A2LL},{0L,0L,0L,0L,0L},{0xAD891A68A8FD14A2LL,(-1L),(-1L),0xAD891A68A8FD14A2LL,(-1L)}}};
        int32_t l_465[2][2] = {{4L,4L},{4L,4L}};
        const int32_t *l_534 = &l_440[1][0];
        int32_t l_545 = 0x61261F33L;
        int i, j, k;
/* The later goto returns here and not to the top of the block, so l_231, l_277, l_278 and the
   other locals of the block keep the values they have at the jump. */
lbl_497:
        /* l_231[0][6] is 0x47A42B8B and is not modified in this function, so the test succeeds on
           each arrival. */
        if (l_231[0][6])
        { /* block id: 59 */
            int64_t *l_233 = (void*)0;
            int64_t **l_232[4];
            uint32_t ***l_243 = &l_79;
            int32_t l_245[7] = {(-10L),(-10L),(-10L),(-10L),(-10L),(-10L),(-10L)};
            int32_t **l_246 = &g_98[8][0];
            uint64_t l_269 = 7UL;
            const int32_t *l_418 = &l_277;
            int i;
            for (i = 0; i < 4; i++)
                l_232[i] = &l_233;
            l_234 = l_232[1];
            /* The operands include a division by l_231[2][0], which is non-zero. The 64-bit result
               of the | is cut to 32 bits for l_245[6]. */
            l_245[6] = ((l_231[0][6] , g_236) | (g_196 | (safe_div_func_int16_t_s_s((((((safe_add_func_uint64_t_u_u(1UL, ((0xDA6BL == ((*l_230) > (((safe_lshift_func_int8_t_s_u(((((l_243 != &g_67) >= ((p_59 < p_58) >= 1L)) == l_244) || 0xEBC7C8A45E37A984LL), p_58)) ^ (*p_61)) <= (*p_61)))) , l_245[6]))) == 0x20L) != (*l_230)) ^ 0x435F6B2BL) >= p_59), l_231[2][0]))));
            (*l_246) = &l_81;
            if (p_58)
            { /* block id: 63 */
                uint32_t **l_253 = &l_80;
                int32_t l_258 = (-1L);
                /* The divisor is 1 plus the low 16 bits of l_231[0][6], 1 + 11147 = 11148. An
                   element of g_86 is at most 255, so the quotient is 0, && gives 0, and the else
                   branch runs. */
                if (((safe_div_func_int64_t_s_s(g_86[3], (safe_add_func_uint16_t_u_u(1UL, l_231[0][6])))) && 8L))
                { /* block id: 64 */
                    for (g_196 = 0; (g_196 >= 48); g_196++)
                    { /* block id: 67 */
                        return l_254;
                    }
                    return l_254;
                }
                else
                { /* block id: 71 */
                    uint16_t l_257 = 1UL;
                    /* 0 <= -27 is false, so the loop amounts to setting g_18 to 0, and l_229 is
                       left alone. */
                    for (g_18 = 0; (g_18 <= (-27)); g_18--)
                    { /* block id: 74 */
                        if (l_257)
                            break;
                        (*l_230) |= l_258;
                    }
                    /* l_254 keeps its null from the declaration, so the caller gets a null pointer
                       here. */
                    return l_254;
                }
            }
            else
            { /* block id: 80 */
                uint64_t *l_271[5][1][2] = {{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}}};
                uint16_t *l_273 = &g_274[2][3];
                uint16_t *l_275[2][2];
                int32_t l_286 = 0x68F89FD1L;
                uint32_t **l_291 = &l_83;
                int16_t l_322 = 0x6B58L;
                int8_t *l_323 = &g_18;
                int32_t **l_348 = &g_98[7][1];
                int16_t l_413 = 0x104FL;
                int i, j, k;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_275[i][j] = &g_276;
                }
                /* The branch depends on l_279 times g_196 in 16 bits: with 5 and 5 that is 25,
                   hence true. The part before the comma works by its stores. The || yields 1, so
                   g_272 has its lowest bit flipped; from their initial values g_272 ends in 3170
                   hexadecimal, and g_274[2][3] goes from 0x6B36 to 0x18DE, which l_277 copies as
                   6366. */
                if ((safe_mul_func_uint16_t_u_u(((l_278 = (safe_lshift_func_int8_t_s_s((~(safe_mul_func_uint16_t_u_u((l_277 = ((*l_273) ^= (0x68F7168B76DA4298LL ^ (g_272 ^= ((safe_mod_func_uint16_t_u_u((((p_58 , ((void*)0 == l_268)) , ((*l_230) &= g_86[2])) < g_236), p_59)) || (l_269 , (((l_270 != (void*)0) & (*p_61)) , 0x1027L))))))), 0xB276L))), 6))) , l_279), g_196)))
                { /* block id: 86 */
                    uint32_t l_287 = 0UL;
                    if (p_62)
                    { /* block id: 87 */
                        /* Aliases l_81. The &= with -1 keeps every bit, and the ^= takes p_58,
                           which is 0 on this path, so l_81 comes out unchanged. */
                        int32_t *l_280 = &l_81;
                        int32_t l_281 = 0L;
                        int32_t *l_282 = &l_278;
                        int32_t *l_283 = &l_281;
                        int32_t *l_284 = (void*)0;
                        int32_t *l_285[10] = {&l_229,&l_229,&l_229,&l_229,&l_229,&l_229,&l_229,&l_229,&l_229,&l_229};
                        int i;
                        l_287++;
                        (*l_280) &= (-1L);
                        l_245[6] = (+p_59);
                        (*l_280) ^= p_58;
                    }
                    else
                    { /* block id: 92 */
                        uint32_t **l_292[4];
                        int i;
                        for (i = 0; i < 4; i++)
                            l_292[i] = &l_83;
                        return g_293;
                    }
                }
                else
                { /* block id: 95 */
                    uint8_t **l_301 = &l_268;
                    int16_t *l_315 = (void*)0;
                    int16_t *l_316[7] = {&g_317,&g_317,&g_317,&g_317,&g_317,&g_317,&g_317};
                    int i;
                    /* && 0 makes the left side 0 and l_318 is non-zero, so *l_230 becomes 0 and
                       the else branch follows. If p_62 is 0, the first && stops early and the
                       stores to l_286, l_277, g_317, p_60 and *l_301 do not happen. */
                    if (((*l_230) = (((safe_mod_func_uint16_t_u_u(((p_62 && 0x4BL) && (l_286 = (safe_rshift_func_int16_t_s_u(((l_277 = ((-1L) | (g_317 ^= (safe_unary_minus_func_uint32_t_u((safe_mul_func_int8_t_s_s((&g_86[0] == ((*l_301) = &g_227)), ((((p_60 = (safe_mod_func_int16_t_s_s(((g_19 , 0UL) < p_62), (safe_add_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((safe_mul_func_int16_t_s_s((!(safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((p_58 , (*l_230)), 1)), 12))), 9L)), g_88)), 0x354EL))))) != g_274[2][5]) , (*g_130)) , l_286)))))))) , 1L), 8)))), 0x532DL)) && 0UL) == l_318)))
                    { /* block id: 102 */
                        return g_293;
                    }
                    else
                    { /* block id: 104 */
                        (*l_230) ^= (+((l_286 || g_272) == 0x4DA8DAF7L));
                        return g_293;
                    }
                }
                if (l_286)
                    goto lbl_497;
                /* l_322 is non-zero, so && goes on to the assignment. The test uses the byte
                   stored in g_18, not the full g_236: a g_236 whose low byte is 0 counts as false
                   even if the rest is not, and the initial value ends in 0x84, which gives -124. */
                if (((safe_div_func_int8_t_s_s(1L, 0xD2L)) , (l_322 && ((*l_323) = g_236))))
                { /* block id: 110 */
                    int8_t l_334 = 0x22L;
                    int16_t l_338 = 0xF267L;
                    uint32_t l_412 = 0xD0921E62L;
                    if (((*l_230) = ((((&g_86[1] == (void*)0) > (safe_mod_func_uint8_t_u_u(2UL, 255UL))) != (*l_230)) <= (safe_add_func_uint8_t_u_u(((((safe_sub_func_int16_t_s_s(1L, ((safe_sub_func_uint32_t_u_u(((safe_mod_func_int16_t_s_s(((p_61 == p_61) >= l_277), p_62)) || p_60), l_334)) | l_334))) > 18446744073709551615UL) != l_286) && l_286), 1L)))))
                    { /* block id: 112 */
                        int16_t l_347 = 0x2BE3L;
                        int32_t **l_349 = &g_98[0][1];
                        uint32_t **l_350[3];
                        int i;
                        for (i = 0; i < 3; i++)
                            l_350[i] = &l_80;
                        (*l_230) = ((l_286 |= (p_62 , (safe_add_func_uint32_t_u_u((!l_338), 0x4F275BB1L)))) | (((safe_rshift_func_uint8_t_u_s((safe_lshift_func_uint8_t_u_s((l_322 || (((safe_lshift_func_int8_t_s_u(((safe_mul_func_uint16_t_u_u(((g_236 , l_347) >= 0x6ABEL), l_338)) , (-3L)), l_277)) , l_348) == l_349)), 7)), 6)) & 65535UL) >= g_274[0][1]));
                        (*l_230) = (*g_130);
                        return g_293;
                    }
                    else
                    { /* block id: 117 */
                        uint32_t l_351 = 0x0A7897F9L;
                        int32_t l_352 = 2L;
                        l_351 = l_338;
                        l_352 = (-7L);
                    }
                    for (p_59 = (-8); (p_59 != (-18)); p_59 = safe_sub_func_uint8_t_u_u(p_59, 5))
                    { /* block id: 123 */
                        int32_t l_358 = 1L;
                        int32_t l_373 = (-7L);
                        int32_t l_374 = 0x0F9C6D28L;
                        (*g_375) &= (g_19 && (safe_unary_minus_func_uint32_t_u((((*l_230) = g_18) && (((((l_334 , (l_358 &= p_62)) == p_62) , (safe_div_func_uint8_t_u_u(g_18, (g_39 , (safe_mul_func_uint8_t_u_u(((safe_mul_func_int8_t_s_s(((l_373 = ((safe_mul_func_int16_t_s_s(p_58, (safe_lshift_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u(((safe_rshift_func_int16_t_s_u((p_60 < l_358), 14)) , 0x41L), l_338)), g_274[1][5])))) & 0x61BDL)) != p_60), l_334)) , 1UL), g_274[2][3])))))) == g_86[5]) != l_374)))));
                        l_373 |= ((safe_lshift_func_int16_t_s_u((safe_add_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((safe_sub_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(p_58, ((g_86[4] >= (0x205BE9E1L && ((void*)0 == &g_18))) != (safe_sub_func_uint8_t_u_u(((((((safe_sub_func_int16_t_s_s(p_58, (-2L))) > (((safe_add_func_int16_t_s_s((g_39 > (l_246 == (void*)0)), 0xF1DDL)) != (*l_230)) && 3L)) , p_62) < l_358) , l_374) ^ 1UL), g_2))))), 0x164FB981L)), 15)), 1UL)), g_196)) > 0x6545L);
                        (*g_375) &= p_60;
                    }
                    for (l_286 = 0; (l_286 <= 1); l_286 += 1)
                    { /* block id: 133 */
                        int8_t l_414[6] = {(-8L),0x26L,(-8L),(-8L),0x26L,(-8L)};
                        int32_t *l_416 = &g_88;
                        int32_t l_417 = 0xDA48023EL;
                        int i;
                        (*l_230) = p_58;
                        /* --g_39 runs each time, but the right side of its ||, including the store
                           to l_413, is evaluated only when g_39 has just reached 0. The result is
                           then or-ed into g_88 through l_416 and and-ed into l_417. */
                        l_417 &= ((*l_416) |= ((safe_lshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s((~(safe_lshift_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u(((l_414[5] = (safe_mul_func_uint8_t_u_u(((--g_39) || (((&l_270 == ((safe_unary_minus_func_uint16_t_u(0x192FL)) , &g_138)) >= (l_413 = (p_58 , ((((*p_61) , (safe_div_func_uint32_t_u_u((((safe_div_func_int16_t_s_s(l_338, (safe_add_func_uint8_t_u_u((((*l_230) ^ (((0x7656L == 3UL) , g_196) > g_317)) != p_58), g_274[2][4])))) == 255UL) , 0UL), l_277))) && l_412) >= 0x8F82L)))) && 0xF2E5811B5FAAD638LL)), 6UL))) == l_277), p_58)), l_338))), l_415)), 8)) <= 0x1C08B56685227981LL));
                    }
                    l_418 = p_61;
                }
                else
                { /* block id: 142 */
                    (*g_130) ^= (&l_269 != (void*)0);
                }
                (*l_246) = (*g_97);
            }
        }
        else
        { /* block id: 147 */
            uint32_t l_419[1];
            int32_t l_438 = 0L;
            int32_t l_439 = 0x23394CEFL;
            int32_t l_441 = 0x434A620EL;
            int32_t l_442 = (-1L);
            int32_t l_444 = 1L;
            int32_t l_446[5][3] = {{(-10L),(-10L),(-10L)},{(-10L),0x35A7AD6EL,3L},{(-10L),0x35A7AD6EL,(-10L)},{(-1L),(-10L),3L},{(-1L),(-1L),(-10L)}};
            int i, j;
            for (i = 0; i < 1; i++)
                l_419[i] = 1UL;
            if ((*l_230))
            { /* block id: 148 */
                /* An int32_t is always below 0x63B483D9F47805E8, so *l_230 becomes 1 and l_419[0]
                   keeps just its lowest bit, which is set. */
                l_419[0] &= ((*l_230) = (p_60 , (l_277 < 0x63B483D9F47805E8LL)));
            }
            else
            { /* block id: 151 */
                int8_t l_433 = 0x2EL;
                int32_t l_443[9][2];
                const int32_t *l_455[3][6][7] = {{{&g_88,&l_448,&l_448,&l_443[4][0],&l_439,&l_439,(void*)0},{&g_88,(void*)0,&l_445,&l_441,(void*)0,(void*)0,&l_441},{&l_448,&l_441,&l_448,&l_443[4][0],(void*)0,&l_440[1][3],&l_439},{&l_81,(void*)0,&l_441,(void*)0,&l_442,&l_441,&g_88},{&l_440[1][3],&g_88,&l_445,&l_445,&g_88,&l_440[1][3],&l_278},{&l_449,&l_441,&l_442,&l_277,&l_445,(void*)0,&l_444}},{{(void*)0,&l_440[1][3],&l_277,&l_439,&l_443[4][0],&l_439,&l_277},{&l_441,&l_441,&l_441,&g_2,&l_277,&l_81,&l_443[4][0]},{&l_278,&g_88,&l_443[4][0],&l_439,&l_277,(void*)0,(void*)0},{&l_277,(void*)0,&g_2,(void*)0,&l_277,&l_441,(void*)0},{&l_444,&l_441,(void*)0,&l_448,&l_443[4][0],&l_440[1][1],&l_440[1][3]},{&l_444,(void*)0,&g_2,&l_445,&l_445,&g_2,(void*)0}},{{&l_444,&l_448,&l_441,&l_278,&g_88,&l_443[4][0],&l_439},{&l_277,&l_81,&l_443[4][0],&g_2,&l_442,&l_445,&l_442},{&l_278,(void*)0,(void*)0,&l_278,(void*)0,&l_439,(void*)0},{&l_441,&l_442,&l_277,&l_445,(void*)0,&l_444,(void*)0},{(void*)0,&l_448,&l_439,&l_448,&l_439,&l_448,(void*)0},{&l_449,&l_444,&l_81,(void*)0,&l_441,(void*)0,&l_442}}};
                const int32_t * const *l_454 = &l_455[0][1][2];
                uint32_t ***l_471 = &l_254;
                uint32_t ****l_470 = &l_471;
                uint16_t *l_474 = &g_276;
                int i, j, k;
                for (i = 0; i < 9; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_443[i][j] = 0x0BBDDBA7L;
                }
                /* Counts from 5 down to 1. l_244 also indexes g_86 in the body, so it has to stay
                   between 0 and 5. */
                for (l_244 = 5; (l_244 >= 1); l_244 -= 1)
                { /* block id: 154 */
                    int32_t l_430 = 0xFFAA0B6EL;
                    int32_t l_431 = 0L;
                    int32_t l_432[9][3] = {{3L,0x14F32640L,3L},{0L,0L,0L},{3L,0x14F32640L,3L},{0L,0L,0L},{3L,0x14F32640L,3L},{0L,0L,0L},{3L,0x14F32640L,3L},{0L,0L,0L},{3L,0x14F32640L,3L}};
                    uint32_t l_451 = 1UL;
                    int i, j;
                    (*l_230) ^= (g_86[l_244] != ((void*)0 != p_61));
                    for (g_19 = 0; (g_19 <= 5); g_19 += 1)
                    { /* block id: 158 */
                        int32_t *l_420 = &l_277;
                        int32_t *l_421 = &l_81;
                        int32_t *l_422 = &l_229;
                        int32_t *l_423 = &l_81;
                        int32_t *l_424 = &l_229;
                        int32_t *l_425 = (void*)0;
                        int32_t *l_426 = &l_229;
                        int32_t *l_427 = (void*)0;
                        int32_t *l_428 = &l_278;
                        int32_t *l_429[3];
                        uint32_t l_434 = 0x847A4CA3L;
                        int8_t l_437 = 0x96L;
                        int i;
                        for (i = 0; i < 3; i++)
                            l_429[i] = &l_278;
                        /* l_434 is declared inside the loop body, so each pass starts again from
                           its constant, whereas l_451 in the next line lives outside this loop and
                           adds up over the passes. */
                        l_434--;
                        ++l_451;
                    }
                    l_456 = l_454;
                }
                /* g_274[2][3] receives a comparison result, 0 or 1, and its remainder is again 0
                   or 1. Subtracting 250, which is -6 as an int8_t, gives 6 or 7, so the condition
                   is true. Setting g_274 and clearing the bits of g_276 in l_443[4][0] are side
                   effects that remain. */
                if ((safe_sub_func_int8_t_s_s((safe_mod_func_uint16_t_u_u((g_274[2][3] = ((l_443[4][0] &= (~(((*l_230) ^= ((safe_mul_func_uint64_t_u_u((l_465[0][1] ^ 0xA657L), (g_466[3] != l_470))) > (&g_2 != (void*)0))) , g_276))) <= g_19)), (safe_sub_func_uint8_t_u_u((((l_474 = l_474) == l_270) == g_227), 0x1BL)))), 250UL)))
                { /* block id: 168 */
                    int16_t *l_478 = &g_317;
                    int32_t l_491 = 9L;
                    int8_t *l_494 = &l_433;
                    (*l_230) = (((safe_lshift_func_int8_t_s_s((((*l_494) = (((((!(g_2 | ((((*l_478) = p_59) != ((((safe_sub_func_int32_t_s_s(((*l_470) == (void*)0), (p_58 , (safe_div_func_int16_t_s_s((safe_rshift_func_int8_t_s_u((((0xADDFA44EL == (*g_130)) == (safe_mul_func_uint8_t_u_u((safe_sub_func_int64_t_s_s(((safe_lshift_func_uint16_t_u_u(l_491, 3)) == (safe_mul_func_int16_t_s_s(5L, p_62))), g_272)), 1L))) | 250UL), 0)), p_60))))) || g_2) >= l_491) , p_60)) , (*l_230)))) , (-1L)) , l_491) == g_276) , l_446[0][0])) != g_276), g_276)) != 65535UL) , 0xA4DEB143L);
                    (*l_230) &= ((((*l_478) = 1L) >= 0x5A3CL) , p_59);
                }
                else
                { /* block id: 174 */
                    /* Returns in its first pass, so l_449 stops at -7 and the step through the
                       uint64_t wrapper is not used. */
                    for (l_449 = (-7); (l_449 > (-11)); l_449 = safe_sub_func_uint64_t_u_u(l_449, 3))
                    { /* block id: 177 */
                        return g_293;
                    }
                    (*l_230) = p_60;
                }
            }
        }
        /* Counts from 5 down to -8, fourteen passes, and leaves g_18 at -9. The != needs a step
           that hits -9 exactly, so a step of -1 is part of the rule here. */
        for (g_18 = 5; (g_18 != (-9)); g_18--)
        { /* block id: 187 */
            int8_t l_512 = 0x87L;
            uint16_t **l_523[5][10][5] = {{{&l_270,&l_270,&l_270,&g_138,&g_138},{&g_138,&l_270,&l_270,&g_138,&g_138},{&l_270,&l_270,&g_138,(void*)0,(void*)0},{&l_270,&g_138,&l_270,&g_138,&l_270},{&g_138,&l_270,(void*)0,&l_270,&g_138},{&l_270,&g_138,&l_270,&l_270,&l_270},{&l_270,&l_270,&l_270,(void*)0,&l_270},{&l_270,(void*)0,&g_138,&l_270,(void*)0},{(void*)0,&g_138,&g_138,&l_270,&l_270},{&l_270,(void*)0,(void*)0,&l_270,&g_138}},{{&l_270,&g_138,&l_270,&l_270,&l_270},{&g_138,&l_270,&g_138,&l_270,&g_138},{&l_270,&l_270,&g_138,&l_270,&g_138},{&g_138,&l_270,&l_270,(void*)0,&l_270},{&g_138,&l_270,&g_138,&g_138,&l_270},{&l_270,&g_138,&g_138,(void*)0,&l_270},{&g_138,(void*)0,&l_270,&l_270,&g_138},{&l_270,&g_138,&g_138,&g_138,&g_138},{(void*)0,(void*)0,(void*)0,&g_138,&g_138},{&l_270,&l_270,&l_270,&l_270,&l_270}},{{&g_138,&g_138,&g_138,&l_270,&l_270},{&l_270,&l_270,&g_138,(void*)0,&g_138},{&l_270,&g_138,&l_270,&g_138,&l_270},{(void*)0,(void*)0,&l_270,&l_270,&l_270},{&l_270,&g_138,&l_270,&l_270,&g_138},{&g_138,&l_270,&g_138,(void*)0,&g_138},{(void*)0,&l_270,&l_270,&l_270,&g_138},{&g_138,&g_138,&l_270,&g_138,&l_270},{&g_138,&l_270,&g_138,&g_138,&l_270},{&g_138,&g_138,&g_138,&g_138,&l_270}},{{&g_138,&g_138,&g_138,&l_270,&g_138},{&l_270,&l_270,&g_138,&l_270,&g_138},{&l_270,&l_270,&g_138,&g_138,&l_270},{&g_138,&g_138,&g_138,&l_270,&g_138},{&g_138,&g_138,&l_270,(void*)0,&l_270},{&l_270,&g_138,&l_270,(void*)0,(void*)0},{(void*)0,&g_138,&g_138,&g_138,&l_270},{&g_138,&l_270,&l_270,&l_270,&l_270},{&l_270,&l_270,&l_270,&l_270,&g_138},{&g_138,&l_270,&l_270,&g_138,&l_270}},{{&g_138,&g_138,&g_138,&l_270,&l_270},{&g_138,&g_138,&l_270,&l_270,&l_270},{&l_270,(void*)0,&l_270,&g_138,(void*)0},{(void*)0,(void*)0,(void*)0,&l_270,&l_270},{&l_270,&g_138,(void*)0,&g_138,&g_138},{&g_138,(void*)0,&l_270,&g_138,&l_270},{(void*)0,&l_270,&g_138,&l_270,&l_270},{&l_270,(void*)0,&g_138,&g_138,&g_138},{(void*)0,&g_138,&g_138,&g_138,&l_270},{&l_270,&g_138,&l_270,&g_138,&l_270}}};
            int i, j, k;
            /* The comma makes the right side of the pointer comparison null, so the shift count is
               0 and the divisor is g_70 cut to int16_t. With g_70 at 4294967289 that is -7, and an
               l_278 of 1 gives 1 / -7 = 0, hence the else branch. */
            if ((safe_div_func_int16_t_s_s(l_278, (safe_rshift_func_int16_t_s_u(g_70, (&g_467[4] == ((safe_add_func_int64_t_s_s(p_58, ((safe_add_func_uint64_t_u_u((safe_rshift_func_int8_t_s_s(p_60, p_58)), g_272)) != (0xD79FL < ((0x83A4A8F0D119D706LL < g_274[2][3]) & g_86[5]))))) , (void*)0)))))))
            { /* block id: 188 */
                int32_t ** const l_513 = (void*)0;
                int32_t *l_514 = (void*)0;
                int32_t *l_515 = &l_278;
                int32_t *l_516 = &l_440[1][2];
                int32_t *l_517[2][8][6] = {{{&l_440[2][2],&g_2,&l_440[1][2],&l_440[1][2],&g_2,&l_440[2][2]},{&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[1][2]},{&g_2,&l_440[2][2],&l_440[2][2],&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&l_440[2][2],&l_440[2][2],&g_2},{&l_440[1][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2]},{&l_440[2][2],&g_2,&l_440[1][2],&l_440[1][2],&g_2,&l_440[2][2]},{&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[1][2]},{&g_2,&l_440[2][2],&l_440[2][2],&g_2,&g_2,&g_2}},{{&g_2,&g_2,&g_2,&l_440[2][2],&l_440[2][2],&g_2},{&l_440[1][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2]},{&l_440[2][2],&g_2,&l_440[1][2],&l_440[1][2],&g_2,&l_440[2][2]},{&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[1][2]},{&g_2,&l_440[2][2],&l_440[2][2],&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&l_440[2][2],&l_440[2][2],&g_2},{&l_440[1][2],&l_440[1][2],&l_440[2][2],&l_440[1][2],&l_440[2][2],&l_440[1][2]},{&l_440[2][2],&g_2,&l_440[1][2],&l_440[1][2],&g_2,&l_440[2][2]}}};
                uint16_t **l_522 = (void*)0;
                uint16_t ***l_521 = &l_522;
                int i, j, k;
                (*l_230) = (safe_lshift_func_uint16_t_u_u(l_512, ((void*)0 != l_513)));
                /* Unsigned 16-bit decrement: a g_518 of 0 wraps to 65535. */
                --g_518;
                (*l_515) ^= ((((*l_521) = &l_270) != ((*l_516) , l_523[0][7][2])) > (((void*)0 != &g_18) & (0xE2DEL != (safe_rshift_func_uint8_t_u_s((safe_add_func_uint64_t_u_u((safe_sub_func_int8_t_s_s((g_530[0] = l_512), (~p_62))), ((*l_235) = ((safe_mod_func_uint32_t_u_u(((**g_468) = (*p_61)), 0xAAA7488BL)) , p_60)))), 0)))));
                /* Moves l_534 from l_440[1][0] to the caller's object, so later reads of *l_534
                   depend on p_61 still pointing to a live value. */
                l_534 = p_61;
            }
            else
            { /* block id: 197 */
                uint32_t *l_546 = (void*)0;
                uint32_t *l_547 = &g_19;
                uint64_t l_548 = 1UL;
                (*g_549) = (((l_440[1][2] = ((l_278 &= (*l_534)) , ((safe_rshift_func_int8_t_s_u(((safe_rshift_func_uint8_t_u_s((safe_rshift_func_int8_t_s_s((0UL >= g_227), ((((*l_547) = ((safe_add_func_int32_t_s_s(p_62, 0xC7373F9AL)) , (((*l_230) = (safe_mod_func_int32_t_s_s((&g_518 != l_270), l_512))) < ((((&p_60 == &p_60) < p_59) >= (*p_61)) >= l_545)))) , p_62) != 0xE3L))), 0)) != p_60), g_530[3])) == l_548))) >= p_58) >= (*l_457));
            }
        }
        (*l_230) &= (l_534 == (g_550 = &g_19));
    }
    else
    { /* block id: 207 */
        int32_t *l_551 = &g_2;
        (*g_552) = l_551;
    }
    /* Two passes, and g_276 ends at 2. Each one first stores &g_2 in g_98[0][1] by way of g_556. */
    for (g_276 = 0; (g_276 < 2); g_276++)
    { /* block id: 212 */
        int32_t *l_555 = &g_2;
        int32_t l_575 = 0L;
        int32_t l_579 = 0x2BADBE4DL;
        uint8_t l_581[7] = {3UL,3UL,3UL,3UL,3UL,3UL,3UL};
        int32_t *l_584 = (void*)0;
        uint32_t **l_614 = &l_83;
        uint32_t **l_616 = &l_83;
        uint32_t **l_617[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
        int32_t l_634 = 0L;
        int32_t l_638[7][9][4] = {{{(-5L),8L,0xBF02DB73L,5L},{1L,8L,0L,8L},{0x21FF2FBBL,2L,0L,0L},{(-4L),0x63AF4D65L,0xBF02DB73L,0x8C142B47L},{0xFE9231CEL,3L,0L,8L},{0xFE9231CEL,1L,0xBF02DB73L,0x61849320L},{(-4L),8L,0L,1L},{0x21FF2FBBL,3L,0L,0L},{1L,3L,0xBF02DB73L,0L}},{{(-5L),3L,0L,8L},{0L,5L,0xFE9231CEL,0x8C142B47L},{0xBF02DB73L,8L,1L,5L},{0L,3L,1L,0L},{0xBF02DB73L,1L,0xFE9231CEL,2L},{0L,0x9FDDD0ECL,0L,5L},{0L,5L,0L,0x25CC486FL},{0xBF02DB73L,5L,0L,5L},{(-5L),0x9FDDD0ECL,1L,2L}},{{0x84ED5EE4L,1L,0L,0L},{0L,3L,0xE819ECFDL,5L},{0L,8L,0L,0x8C142B47L},{0x84ED5EE4L,5L,1L,8L},{(-5L),3L,0L,2L},{0xBF02DB73L,0xB0B98E63L,0L,2L},{0L,3L,0L,8L},{0L,5L,0xFE9231CEL,0x8C142B47L},{0xBF02DB73L,8L,1L,5L}},{{0L,3L,1L,0L},{0xBF02DB73L,1L,0xFE9231CEL,2L},{0L,0x9FDDD0ECL,0L,5L},{0L,5L,0L,0x25CC486FL},{0xBF02DB73L,5L,0L,5L},{(-5L),0x9FDDD0ECL,1L,2L},{0x84ED5EE4L,1L,0L,0L},{0L,3L,0xE819ECFDL,5L},{0L,8L,0L,0x8C142B47L}},{{0x84ED5EE4L,5L,1L,8L},{(-5L),3L,0L,2L},{0xBF02DB73L,0xB0B98E63L,0L,2L},{0L,3L,0L,8L},{0L,5L,0xFE9231CEL,0x8C142B47L},{0xBF02DB73L,8L,1L,5L},{0L,3L,1L,0L},{0xBF02DB73L,1L,0xFE9231CEL,2L},{0L,0x9FDDD0ECL,0L,5L}},{{0L,5L,0L,0x25CC486FL},{0xBF02DB73L,5L,0L,5L},{(-5L),0x9FDDD0ECL,1L,2L},{0x84ED5EE4L,1L,0L,0L},{0L,3L,0xE819ECFDL,5L},{0L,8L,0L,0x8C142B47L},{0x84ED5EE4L,5L,1L,8L},{(-5L),3L,0L,2L},{0xBF02DB73L,0xB0B98E63L,0L,2L}},{{0L,3L,0L,8L},{0L,5L,0xFE9231CEL,0x8C142B47L},{0xBF02DB73L,8L,1L,5L},{0L,0xB0B98E63L,1L,0x63AF4D65L},{0L,8L,0L,0x9FDDD0ECL},{1L,8L,0L,0x25CC486FL},{0L,0x25CC486FL,0xE819ECFDL,3L},{0L,0x25CC486FL,(-4L),0x25CC486FL},{0L,8L,1L,0x9FDDD0ECL}}};
        int i, j, k;
        (*g_556) = l_555;
        /* 4 <= 1 is false, so p_58 becomes 4 and the body is skipped. */
        for (p_58 = 4; (p_58 <= 1); p_58--)
        { /* block id: 216 */
            int32_t **l_560 = &l_555;
            int32_t l_561 = 0x7BEB07EFL;
            int64_t l_572 = 0xE088897F66DE9E7FLL;
            int32_t l_573 = 0xD9B01667L;
            int8_t l_574 = 1L;
            int32_t l_577 = 0L;
            int32_t l_578 = 0xA2B66231L;
            uint16_t l_598 = 2UL;
            uint8_t *l_609 = &l_581[2];
            uint32_t **l_618 = (void*)0;
            int32_t l_640 = 0xBC871666L;
            (*l_560) = (*g_556);
            for (g_19 = 0; (g_19 <= 5); g_19 += 1)
            { /* block id: 220 */
                int32_t *l_562 = &l_448;
                int32_t *l_563 = &l_445;
                int32_t *l_564 = &l_445;
                int32_t *l_565 = (void*)0;
                int32_t *l_566 = (void*)0;
                int32_t *l_567 = &l_561;
                int32_t *l_568 = &l_81;
                int32_t *l_569 = &l_445;
                int32_t *l_570 = &l_449;
                int32_t *l_571[2][5];
                int64_t l_576 = 1L;
                uint32_t **l_615[9][7][4] = {{{&l_83,(void*)0,&l_80,&l_83},{&l_83,(void*)0,&l_83,&l_80},{&l_83,(void*)0,&l_80,(void*)0},{&l_80,&l_83,&l_80,&l_83},{&l_80,&l_80,&l_83,&l_80},{&l_80,&l_80,&l_80,&l_80},{&l_80,&l_80,&l_83,&l_80}},{{&l_83,&l_83,&l_83,&l_80},{(void*)0,&l_83,&l_83,(void*)0},{&l_83,(void*)0,(void*)0,&l_83},{&l_83,&l_80,&l_80,&l_83},{(void*)0,(void*)0,&l_80,&l_83},{&l_80,&l_80,&l_80,&l_83},{&l_80,(void*)0,&l_83,(void*)0}},{{(void*)0,&l_83,&l_83,&l_80},{&l_83,&l_83,&l_80,&l_80},{&l_80,&l_80,&l_80,&l_80},{(void*)0,&l_80,(void*)0,&l_80},{&l_83,&l_80,(void*)0,&l_83},{&l_80,&l_83,&l_80,(void*)0},{(void*)0,(void*)0,&l_80,&l_80}},{{&l_83,(void*)0,&l_83,&l_83},{&l_80,(void*)0,&l_83,&l_80},{&l_80,&l_80,&l_83,&l_80},{&l_80,&l_80,&l_83,&l_80},{&l_80,&l_80,&l_80,&l_80},{&l_80,&l_80,&l_80,&l_83},{&l_83,&l_80,&l_80,&l_83}},{{&l_83,&l_80,&l_83,&l_80},{&l_83,(void*)0,&l_83,&l_80},{&l_80,&l_83,&l_83,&l_83},{(void*)0,&l_80,&l_83,&l_80},{(void*)0,&l_80,&l_83,(void*)0},{&l_80,&l_80,&l_83,&l_80},{&l_83,&l_83,&l_83,&l_80}},{{&l_83,&l_83,&l_80,&l_83},{&l_83,&l_80,&l_80,&l_83},{&l_80,&l_83,&l_80,&l_83},{&l_80,(void*)0,&l_83,&l_83},{&l_80,(void*)0,&l_83,&l_83},{&l_80,&l_80,&l_83,&l_83},{&l_80,&l_83,&l_83,&l_80}},{{&l_80,&l_80,&l_83,&l_80},{(void*)0,(void*)0,&l_80,(void*)0},{(void*)0,&l_83,&l_83,(void*)0},{&l_80,&l_83,&l_80,(void*)0},{(void*)0,&l_83,&l_80,&l_83},{&l_80,&l_80,&l_83,&l_80},{&l_80,&l_80,(void*)0,(void*)0}},{{(void*)0,(void*)0,&l_80,&l_83},{&l_83,&l_83,&l_80,&l_80},{&l_83,&l_80,&l_80,&l_80},{&l_80,&l_80,(void*)0,&l_80},{&l_80,&l_83,&l_83,&l_83},{&l_80,(void*)0,&l_80,(void*)0},{&l_80,&l_80,&l_80,&l_80}},{{&l_83,&l_80,&l_80,&l_83},{&l_83,&l_83,(void*)0,(void*)0},{&l_80,&l_83,&l_80,(void*)0},{&l_83,&l_83,&l_83,(void*)0},{&l_83,(void*)0,&l_80,&l_80},{&l_83,&l_80,&l_80,&l_83},{(void*)0,&l_80,&l_83,(void*)0}}};
                uint16_t **l_619 = &g_138;
                uint16_t ***l_621 = &l_619;
                int i, j, k;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 5; j++)
                        l_571[i][j] = &l_448;
                }
                l_581[5]++;
                /* Reads g_98[0][1] through g_556 and puts the pointer in l_555, by way of l_560,
                   as well as in l_584. */
                l_584 = ((*l_560) = (*g_556));
                /* g_19 runs from 0 to 5 here, which fits the six elements of g_86. Both branches
                   end in a return, so at most one pass is made. */
                if (g_86[g_19])
                { /* block id: 224 */
                    int16_t *l_592 = &g_530[0];
                    int32_t **l_595 = &l_569;
                    uint16_t *l_597 = &l_279;
                    uint64_t *l_599[1];
                    int16_t l_600 = 0xCEC4L;
                    int i;
                    for (i = 0; i < 1; i++)
                        l_599[i] = (void*)0;
                    l_600 &= (((*l_563) ^= (safe_lshift_func_uint8_t_u_u((((g_18 &= ((-7L) & (safe_mul_func_int8_t_s_s(((g_86[g_19] , ((g_272 = ((safe_unary_minus_func_uint8_t_u((((safe_rshift_func_int16_t_s_u(((*l_592) = g_236), (safe_sub_func_uint64_t_u_u(((*g_552) != ((*l_595) = ((*l_560) = &g_2))), (!(((1UL | ((((*l_597) = g_274[2][4]) && (0x5FL ^ ((p_60 , 1UL) == p_58))) & p_60)) > (*l_568)) , p_58)))))) < 255UL) , p_60))) , l_598)) & g_518)) , (**l_560)), g_317)))) | 0x3FL) , p_59), 2))) > (*p_61));
                    /* The comma drops p_62. What counts is g_196 divided by 0xA9AB62A0, which is 1
                       from that value upwards and 0 below it, or-ed with g_518. The &= on g_196,
                       the store of 0xF4 in g_86[g_19] and the decrement of *l_609 happen either
                       way. */
                    if ((p_62 , ((safe_div_func_uint32_t_u_u(((**g_468) &= (safe_sub_func_int64_t_s_s((safe_unary_minus_func_int16_t_s(((g_86[g_19] = 0xF4L) & 249UL))), (4294967295UL == ((l_608 = g_606) == (((((((void*)0 == l_609) || (*l_457)) | ((safe_lshift_func_uint8_t_u_u(((*l_609)--), 3)) < (**l_560))) == 0x81L) , (**l_560)) , (void*)0)))))), 0xA9AB62A0L)) | g_518)))
                    { /* block id: 237 */
                        return g_293;
                    }
                    else
                    { /* block id: 239 */
                        return l_618;
                    }
                }
                else
                { /* block id: 242 */
                    const uint16_t **l_620[7];
                    int32_t l_633 = 0x4D35DD68L;
                    int32_t l_635 = 0x2B389A1FL;
                    int32_t l_636 = 0xDFEC5832L;
                    int32_t l_637 = 0x5EE380D7L;
                    int32_t l_639 = 0xAFC296DDL;
                    int32_t l_641 = (-1L);
                    int i;
                    for (i = 0; i < 7; i++)
                        l_620[i] = (void*)0;
                    (*l_563) = ((*l_570) |= ((((((((l_619 != l_620[0]) , (l_621 != g_622)) > p_62) , 0L) >= ((0x82L > ((g_18 != (&l_279 != (void*)0)) || 0L)) & (*g_607))) & l_573) || g_274[2][3]) | l_624));
                    (*l_568) = (safe_add_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((p_59 ^ 0x73L), (p_58 & (l_633 ^= ((safe_sub_func_int16_t_s_s((p_58 < 0x95F8L), ((*l_230) = ((**g_468) , (((void*)0 == (*g_606)) != (((safe_sub_func_int32_t_s_s(p_62, 0xA28B5170L)) , 1UL) || 1UL)))))) ^ (*g_607)))))), 0x0BAFL));
                    --g_643[2];
                    return g_293;
                }
            }
        }
    }
    /* Common exit of the function: the caller gets the current value of g_293, null unless it was
       changed elsewhere. */
    return g_293;
}


/* ------------------------------------------ */
/* 
 * reads : g_70 g_19 g_86 g_18 g_97 g_88 g_67 g_39 g_130 g_138 g_2 g_196
 * writes: g_70 g_19 g_98 g_88 g_86 g_227
 */
static uint32_t  func_73(uint32_t ** p_74, uint32_t  p_75, uint32_t * p_76, uint32_t ** p_77, uint32_t * p_78)
{ /* block id: 14 */
    uint16_t l_93 = 0x260EL;
    int32_t l_105 = 0xECB10B3FL;
    int32_t l_106[10][2][7] = {{{1L,7L,0x9277EF9BL,7L,1L,1L,7L},{(-1L),(-9L),(-1L),(-5L),(-5L),(-1L),(-9L)}},{{7L,1L,0x9277EF9BL,0x9277EF9BL,1L,7L,1L},{(-1L),(-5L),(-5L),(-1L),(-9L),(-1L),(-5L)}},{{1L,1L,7L,0x9277EF9BL,7L,1L,1L},{0x5669DD8BL,(-5L),1L,(-5L),0x5669DD8BL,0x5669DD8BL,(-5L)}},{{5L,1L,5L,7L,7L,5L,1L},{(-5L),(-9L),1L,1L,(-9L),(-5L),(-9L)}},{{5L,7L,7L,5L,1L,5L,7L},{0x5669DD8BL,0x5669DD8BL,(-5L),1L,(-5L),0x5669DD8BL,0x5669DD8BL}},{{1L,7L,0x9277EF9BL,7L,1L,1L,7L},{(-1L),(-9L),(-1L),(-5L),(-5L),(-1L),(-9L)}},{{7L,1L,0x9277EF9BL,0x9277EF9BL,1L,7L,1L},{(-1L),(-5L),(-5L),(-1L),(-9L),(-1L),(-5L)}},{{1L,1L,7L,0x9277EF9BL,7L,1L,1L},{0x5669DD8BL,(-1L),(-9L),(-1L),(-5L),(-5L),(-1L)}},{{0x9277EF9BL,1L,0x9277EF9BL,5L,5L,0x9277EF9BL,1L},{(-1L),0x5669DD8BL,(-9L),(-9L),0x5669DD8BL,(-1L),0x5669DD8BL}},{{0x9277EF9BL,5L,5L,0x9277EF9BL,1L,0x9277EF9BL,5L},{(-5L),(-5L),(-1L),(-9L),(-1L),(-5L),(-5L)}}};
    int64_t l_128 = 0x74A040150F896C2ALL;
    uint16_t **l_139 = (void*)0;
    uint16_t **l_140 = (void*)0;
    uint16_t *l_142 = &l_93;
    /* Holds the address of l_142, so the later store to *l_141 replaces l_142 with g_138 and cuts
       its link to l_93. */
    uint16_t **l_141 = &l_142;
    const uint64_t l_149[2] = {0UL,0UL};
    int32_t *l_150[10][10][2] = {{{&g_88,&l_106[5][0][5]},{&l_106[4][1][4],&l_106[9][0][6]},{&l_106[4][1][4],&l_106[8][0][2]},{(void*)0,&l_106[6][1][6]},{&l_106[4][1][4],&g_2},{(void*)0,&l_106[5][1][2]},{&g_88,&l_106[9][0][6]},{&l_106[0][0][1],(void*)0},{&l_106[6][1][0],&l_106[6][1][0]},{&l_106[4][1][4],&g_2}},{{&g_88,&g_2},{(void*)0,&l_106[9][0][0]},{(void*)0,(void*)0},{&g_2,&g_88},{&g_2,(void*)0},{(void*)0,&l_106[9][0][0]},{(void*)0,&g_2},{&g_88,&g_2},{&l_106[4][1][4],&l_106[6][1][0]},{&l_106[6][1][0],(void*)0}},{{&l_106[0][0][1],&l_106[9][0][6]},{&g_88,&l_106[5][1][2]},{(void*)0,&g_2},{&l_106[4][1][4],&l_106[6][1][6]},{(void*)0,&l_106[8][0][2]},{&l_106[4][1][4],&l_106[9][0][6]},{&l_106[4][1][4],&l_106[5][0][5]},{&g_88,&l_106[3][1][2]},{&l_106[4][1][4],&g_88},{&l_106[0][0][4],(void*)0}},{{&l_106[0][0][5],&l_106[9][0][0]},{&g_2,&l_106[0][1][3]},{(void*)0,&g_88},{&g_2,&g_88},{&g_88,&g_88},{&l_106[0][0][5],&g_2},{&l_106[8][0][2],&l_106[8][0][4]},{&l_106[7][0][2],&l_106[3][1][2]},{&l_106[6][1][0],&g_88},{&g_2,(void*)0}},{{&l_106[4][1][4],&l_106[5][1][2]},{(void*)0,&l_106[7][0][6]},{&l_106[4][1][4],&g_2},{(void*)0,&l_106[0][0][4]},{&g_88,(void*)0},{&l_106[0][0][1],&l_106[5][0][5]},{&l_106[3][1][2],&g_88},{&l_106[7][0][2],&g_2},{&l_106[0][0][4],&l_106[4][1][4]},{&g_88,&g_88}},{{(void*)0,&l_106[0][1][3]},{&g_2,(void*)0},{(void*)0,(void*)0},{&g_88,&l_106[0][0][2]},{&g_88,(void*)0},{&g_88,&l_106[8][0][4]},{&l_106[4][1][4],&g_88},{&g_88,(void*)0},{&g_2,&g_2},{&g_88,&l_106[8][0][2]}},{{(void*)0,&l_106[7][0][6]},{(void*)0,&l_106[7][0][6]},{(void*)0,&l_106[8][0][2]},{&g_88,&g_2},{&g_2,(void*)0},{&g_88,&g_88},{&l_106[4][1][4],&l_106[8][0][4]},{&g_88,(void*)0},{&g_88,&l_106[0][0][2]},{&g_88,(void*)0}},{{(void*)0,(void*)0},{&g_2,&l_106[0][1][3]},{(void*)0,&g_88},{&g_88,&l_106[4][1][4]},{&l_106[0][0][4],&g_2},{&l_106[7][0][2],&g_88},{&l_106[3][1][2],&l_106[5][0][5]},{&l_106[0][0][1],&g_88},{(void*)0,&l_106[4][1][4]},{&l_106[4][1][4],&l_106[4][1][4]}},{{&l_106[5][0][3],&g_88},{&l_106[0][0][1],&l_106[4][1][4]},{&l_106[1][0][6],&g_88},{&l_106[8][0][2],&l_106[3][1][2]},{&g_2,(void*)0},{(void*)0,&l_106[6][1][6]},{&l_106[7][0][2],&g_88},{&l_106[4][0][3],&l_106[2][1][6]},{&g_2,(void*)0},{&l_106[7][0][4],&l_106[4][1][4]}},{{&l_106[4][1][4],&l_106[4][1][4]},{&g_2,&g_2},{&l_106[4][0][3],&g_88},{&l_106[4][1][4],&g_2},{&g_88,(void*)0},{&l_106[4][1][4],&l_106[6][1][0]},{&g_88,&g_88},{&l_106[1][0][6],&l_106[7][0][2]},{&l_106[4][1][4],&g_88},{(void*)0,&l_106[4][1][4]}}};
    int32_t l_205 = 1L;
    int i, j, k;
    /* Sets g_70 to 0, and 0 != 0 is false, so the whole body is skipped, including its two return
       statements. The old value of g_70 is lost even so. */
    for (g_70 = 0; (g_70 != 0); g_70 = safe_add_func_uint8_t_u_u(g_70, 8))
    { /* block id: 17 */
        int32_t * const l_96 = (void*)0;
        uint32_t l_101[8];
        int32_t l_102 = (-10L);
        int32_t l_104 = 0x3475F540L;
        int32_t l_107 = 0xF8BB411EL;
        int32_t l_108 = 0xEE2DE598L;
        uint32_t *l_114 = (void*)0;
        uint32_t **l_113[3];
        uint32_t ***l_112 = &l_113[2];
        uint16_t *l_125 = &l_93;
        int i;
        for (i = 0; i < 8; i++)
            l_101[i] = 0x34219042L;
        for (i = 0; i < 3; i++)
            l_113[i] = &l_114;
        for (g_19 = 0; (g_19 <= 5); g_19 += 1)
        { /* block id: 20 */
            int32_t *l_87 = &g_88;
            int32_t *l_89 = &g_88;
            int32_t l_90 = 0xB1CA0702L;
            int32_t *l_91 = &l_90;
            int32_t *l_92[10][1] = {{&g_2},{&g_88},{&g_2},{&g_88},{&g_2},{&g_88},{&g_2},{&g_88},{&g_2},{&g_88}};
            int i, j;
            l_93++;
            /* Ends the function in the first pass of the g_19 loop, with g_19 at 0, so the result
               is g_86[0] and l_93 has gone up by one. */
            return g_86[g_19];
        }
        (*g_97) = (g_18 , l_96);
        for (g_88 = 0; (g_88 >= (-15)); g_88 = safe_sub_func_int64_t_s_s(g_88, 4))
        { /* block id: 27 */
            int32_t *l_103[8] = {&l_102,&l_102,&l_102,&l_102,&l_102,&l_102,&l_102,&l_102};
            uint64_t l_109 = 18446744073709551610UL;
            int i;
            l_102 &= l_101[0];
            l_109++;
            return l_93;
        }
        (*g_130) = (((((p_76 == (void*)0) | (((*l_112) = &p_76) == g_67)) & (((safe_mul_func_uint16_t_u_u(l_105, (safe_div_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(0x768238A5L, l_106[5][0][1])), ((g_39 , (safe_sub_func_uint8_t_u_u((safe_add_func_uint8_t_u_u(((--(*l_125)) && 0x3842L), g_39)), p_75))) , g_39))))) ^ l_106[3][1][1]) || 1UL)) , 0x26EAL) == l_128);
    }
    (*g_130) = ((l_105 = ((-1L) | ((safe_div_func_uint32_t_u_u((safe_add_func_uint64_t_u_u(g_70, ((~(safe_mul_func_uint16_t_u_u((g_138 != ((*l_141) = g_138)), l_106[4][0][1]))) & (safe_lshift_func_int8_t_s_u((p_75 & (safe_div_func_uint64_t_u_u((0xCB2CDE80L <= (safe_div_func_int16_t_s_s(l_106[6][0][3], 4L))), p_75))), p_75))))), l_106[8][0][0])) , l_149[1]))) != p_75);
    (*g_130) = p_75;
    /* Just above, *g_130 is assigned p_75, which overrides the comparison result stored the line
       before. func_57 passes -1 as an unsigned number, so its call takes this branch. */
    if (p_75)
    { /* block id: 40 */
        uint32_t l_170 = 0x0C763640L;
        int32_t l_173 = 0x69560C68L;
        int32_t l_177 = 0x2273A5A0L;
        int32_t l_178 = 0L;
        uint32_t *l_181 = &l_170;
        uint32_t **l_180 = &l_181;
        uint32_t ***l_179 = &l_180;
        uint16_t *l_182 = &l_93;
        /* l_178 starts at 0, so the &= leaves it 0 and only side effects count. g_86[2] becomes
           249. The operand 0UL && short-circuits, so ++l_170 and the store to l_173 behind it do
           not run. */
        l_178 &= (safe_add_func_uint64_t_u_u(((safe_div_func_uint32_t_u_u(((safe_div_func_int16_t_s_s(4L, g_88)) & (+(g_86[2] = 0xF9L))), (safe_lshift_func_uint8_t_u_s(255UL, 2)))) | (safe_div_func_uint64_t_u_u((safe_sub_func_uint16_t_u_u(((void*)0 != g_67), (safe_mod_func_uint32_t_u_u((0UL && (safe_mod_func_int32_t_s_s((((safe_lshift_func_uint16_t_u_u((g_19 | (((l_173 = (++l_170)) & (safe_sub_func_int32_t_s_s(((((!l_177) , g_39) , 0x41242F1DAB3D1750LL) >= p_75), l_177))) != g_88)), 9)) < p_75) | 1L), g_18))), 0x3F037E6CL)))), l_177))), (-2L)));
        (*g_130) = (((g_138 != (void*)0) >= ((void*)0 == l_179)) , (1UL > (((g_2 , ((((*l_182) = p_75) || (g_2 , (0x8B50L && g_19))) < 1L)) < p_75) == p_75)));
    }
    else
    { /* block id: 47 */
        uint32_t * const l_195 = &g_196;
        uint32_t * const *l_194 = &l_195;
        uint32_t * const **l_193 = &l_194;
        /* Gives the expression below something to clear: it stores null in l_193 through this
           pointer and compares the result with &g_67. */
        uint32_t * const ***l_192 = &l_193;
        int32_t l_203 = 0L;
        int32_t l_204 = 0xB5AE6562L;
        uint8_t *l_223[2][1];
        int64_t *l_224 = (void*)0;
        int64_t *l_225 = (void*)0;
        int64_t *l_226[4] = {&l_128,&l_128,&l_128,&l_128};
        int32_t l_228 = 0xDB854CE0L;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_223[i][j] = &g_86[4];
        }
        /* The second factor is l_203, which is 0 at this point, so the product and the new l_203
           are 0. The store of null in l_193 is the other effect. */
        l_203 = (safe_mul_func_uint16_t_u_u((safe_add_func_int32_t_s_s(((&g_138 != (((!(safe_lshift_func_int8_t_s_s(p_75, (((p_75 | ((&g_67 != ((*l_192) = (void*)0)) == (((safe_add_func_int64_t_s_s((0x5A36F1CDL & (safe_add_func_int32_t_s_s((safe_mod_func_uint16_t_u_u(0xD7D4L, p_75)), (((65533UL < g_19) > l_203) & 0xF983L)))), g_18)) , 0xB4C5L) , p_75))) , l_204) | p_75)))) | g_19) , &l_142)) ^ l_203), 0x8F169F86L)), l_203));
        /* The left side of != is a comparison result and cannot equal 0x3495, so the lowest bit of
           l_228 gets set. This branch has p_75 = 0, so g_86[2] gets 0 || l_204, which is 1, and
           g_227 gets 0 + 3 = 3. l_203 takes the value of l_204, as it was 0 before the xor. */
        l_228 |= ((p_75 > (((l_203 ^= l_204) > l_205) , (safe_mul_func_uint16_t_u_u(0xF765L, (safe_rshift_func_int8_t_s_u(((safe_div_func_uint16_t_u_u((((0UL | g_18) && p_75) , ((safe_rshift_func_int16_t_s_u(((((!((0x18F9L & ((safe_sub_func_int64_t_s_s((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(((((g_227 = (safe_add_func_int16_t_s_s((((g_86[2] = (p_75 || l_204)) , p_75) || p_75), 3UL))) < g_18) <= g_196) == (-8L)), g_39)), 0x804EL)), l_204)) != p_75)) | p_75)) | l_204) >= l_203) <= g_39), 10)) & p_75)), 0x885DL)) != 0x1E66L), 6)))))) != 0x3495L);
    }
    /* Converts the signed g_2 to uint32_t, so a negative value would return as a large number. In
       func_57 the result goes into a subtraction that a comma then discards. */
    return g_2;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    int i, j;
    int print_hash_value = 0;
    /* Printing needs exactly one argument that is the text 1. Any other command line leaves the
       flag 0; the checksum is computed in both cases. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Has to run before the first transparent_crc call, since the CRC steps look up the table
       built here. */
    crc32_gentab();
    /* All effects come back through globals, so the calls below must stay after this one. The
       returned 65535 is ignored. */
    func_1();
    /* Only integers go into the checksum. Pointer globals are left out, because their values are
       addresses and would differ between builds and machines. The order of these calls is part of
       the result, as a CRC depends on order. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    /* 7 at this point, one more than the initial value. */
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        /* The name is a fixed string and shows the letter i, not a number, which is why the next
           line prints the index when output is on. */
        transparent_crc(g_86[i], "g_86[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* -2 here, the value left by func_14. */
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_196, "g_196", print_hash_value);
    /* 233 here, the unsigned form of the -23 that func_22 stored. */
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_272, "g_272", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        /* Row by row, eight values for each of the three rows. Swapping the loops would feed the
           same numbers in another order and change the CRC. */
        for (j = 0; j < 8; j++)
        {
            transparent_crc(g_274[i][j], "g_274[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_276, "g_276", print_hash_value);
    /* -6 here, left by the early return out of func_22's loops. */
    transparent_crc(g_317, "g_317", print_hash_value);
    transparent_crc(g_518, "g_518", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_530[i], "g_530[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The argument is a read of a volatile object, done once for this call. */
    transparent_crc(g_642, "g_642", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_643[i], "g_643[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_646, "g_646", print_hash_value);
    transparent_crc(g_870, "g_870", print_hash_value);
    transparent_crc(g_924, "g_924", print_hash_value);
    transparent_crc(g_937, "g_937", print_hash_value);
    transparent_crc(g_943, "g_943", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 9; j++)
        {
            transparent_crc(g_1013[i][j], "g_1013[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* -1 here: of the three stores made during func_1, the last one counts. */
    transparent_crc(g_1179, "g_1179", print_hash_value);
    transparent_crc(g_1180, "g_1180", print_hash_value);
    transparent_crc(g_1300, "g_1300", print_hash_value);
    transparent_crc(g_1339, "g_1339", print_hash_value);
    transparent_crc(g_1425, "g_1425", print_hash_value);
    transparent_crc(g_1430, "g_1430", print_hash_value);
    transparent_crc(g_1463, "g_1463", print_hash_value);
    transparent_crc(g_1479, "g_1479", print_hash_value);
    transparent_crc(g_1545, "g_1545", print_hash_value);
    /* Bounds repeat the array's declared size of 7 by 3. If the declaration changes, these limits
       have to follow or elements would be missed or read past the end. */
    for (i = 0; i < 7; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_1548[i][j], "g_1548[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_1592, "g_1592", print_hash_value);
    transparent_crc(g_1662, "g_1662", print_hash_value);
    transparent_crc(g_1796, "g_1796", print_hash_value);
    transparent_crc(g_1820, "g_1820", print_hash_value);
    /* The exclusive or with 0xFFFFFFFF inverts all 32 bits, the usual last step of a CRC-32. It
       must come after the last transparent_crc call, because crc32_context is the running value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the checksum is, so a comparison of two runs has to use the
       output and not the status. */
    return 0;
}
