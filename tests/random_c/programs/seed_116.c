/*
 * This is a RANDOMLY GENERATED PROGRAM.
 *
 * Generator: csmith 2.3.0
 * Git version: 30dccd7
 * Options:   --no-packed-struct --seed 116 -o g116.c
 * Seed:      116
 */

#include "random_c.h"


/* Runs a fixed computation over file-scope variables and reduces their final values to one
   checksum. main prepares the CRC table, calls func_1 once, then feeds scalar globals, array
   elements and struct fields to transparent_crc in a set order. func_1 works through func_15,
   func_9 and func_2, which call no other func_ routine. These routines talk mainly through shared
   globals, often reached by several layers of pointers, so a store through one pointer can change
   what another expression reads. The hash accumulates, so both the stores and the order of the
   hashing calls decide the result. */
static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* The three members have different widths, so a compiler will normally put padding between and
      after them. main therefore hashes f0, f1 and f2 one at a time instead of hashing the raw
      bytes of the struct, because padding bytes have no dependable value. */
   uint32_t  f0;
   int64_t  f1;
   /* Initializers such as 0x9FFAL do not fit in a signed 16-bit member. On the usual two's
      complement targets they wrap: 0x9FFA is 40954, and 40954 - 65536 gives -24582. Keep this in
      mind when comparing f2 with a wider hexadecimal constant, because f2 is sign-extended first. */
   int16_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_8 = 0xC891C553L;
/* A null pointer whose target is volatile. The tables below store the address of this variable, so
   following them one level is fine, but a further dereference would go through null. */
static volatile int32_t *g_67 = (void*)0;
/* func_50 forms &g_66[g_255.f0] while its loop runs g_255.f0 from 0 to 5, so the six entries match
   that loop bound exactly. Shrinking the array means changing the loop as well. */
static volatile int32_t * volatile * volatile g_66[6] = {&g_67,&g_67,&g_67,&g_67,&g_67,&g_67};
static volatile int32_t * volatile * volatile *g_65 = &g_66[2];
/* Row and column must stay below 3 and 9. Element [1][7] has a second name, *g_177, so an
   assignment through that pointer changes this table without mentioning it. It starts at -1, and
   func_9 copies that value into g_208. */
static int32_t g_71[3][9] = {{7L,1L,(-1L),1L,7L,7L,1L,(-1L),1L},{1L,0L,(-1L),(-1L),0L,1L,0L,(-1L),(-1L)},{7L,7L,1L,(-1L),1L,7L,7L,1L,(-1L)}};
static int8_t g_96 = (-1L);
static int32_t g_115[2] = {0L,0L};
/* Gives g_96 a second name. The g_424, g_423 and g_422 tables add more levels on top, so *g_122,
   ***g_423[2][0] and ****g_422 all end at the same byte. */
static int8_t *g_122 = &g_96;
/* Some entries are null, so a caller has to know which element it picks before dereferencing.
   Element [5][0], the one g_124 points to, holds &g_122. */
static int8_t * volatile * volatile g_121[10][7] = {{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,&g_122,&g_122,&g_122,&g_122,(void*)0,&g_122},{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,(void*)0,&g_122,&g_122,(void*)0,&g_122,&g_122},{&g_122,&g_122,&g_122,(void*)0,&g_122,&g_122,(void*)0},{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,(void*)0,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122},{&g_122,&g_122,&g_122,&g_122,&g_122,&g_122,&g_122}};
static int8_t * volatile * volatile * volatile g_123[3][1][3] = {{{&g_121[7][4],&g_121[7][4],&g_121[7][4]}},{{(void*)0,(void*)0,(void*)0}},{{&g_121[7][4],&g_121[7][4],&g_121[7][4]}}};
static int8_t * volatile * volatile * volatile g_124 = &g_121[5][0];/* VOLATILE GLOBAL g_124 */
/* The whole object is volatile, so each read or write of a member is an observable access that the
   compiler must keep. The ten entries of g_875 all point at its f2 member. */
static volatile struct S0 g_155 = {0x6B515A1FL,-1L,0x9FFAL};/* VOLATILE GLOBAL g_155 */
static int32_t *g_177 = &g_71[1][7];
/* All six entries hold &g_177, so whichever one is chosen, two dereferences lead to the int that
   g_177 currently points to. */
static int32_t **g_176[6][1] = {{&g_177},{&g_177},{&g_177},{&g_177},{&g_177},{&g_177}};
/* Each element starts with all bits set. An AND with some value therefore yields that value the
   first time, as happens to element [6] in func_56 with p_57. */
static int64_t g_183[9] = {(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L),(-1L)};
static int32_t g_208 = 0xC68BD2B6L;
/* Reached in func_1 as ****g_358, through g_359, g_360[0] and g_361. The assignment there computes
   0 - 1 in 32-bit unsigned arithmetic, 0xFFFFFFFF, and keeps the low byte, so this variable goes
   from 254 to 255. */
static uint8_t g_216 = 254UL;
static volatile int32_t g_224 = 0L;/* VOLATILE GLOBAL g_224 */
/* Accesses to g_224 in the functions go through this pointer. Its target type is volatile, so
   statements such as (*g_223) &= x perform a real read and a real write each time they run, even
   when the value stays the same. */
static volatile int32_t *g_223 = &g_224;
static uint8_t g_241 = 9UL;
/* Serves as a loop counter in func_9, so the initial value is lost and 10 remains when that loop
   ends. func_1 reads the initial value earlier, while it is still computing the arguments for
   func_9. */
static uint64_t g_249 = 0xBED47C3267F2E3D4LL;
static int32_t g_251 = 0x2D0F614CL;
/* The same object is reachable as *g_405, **g_404 and **g_1118. func_50 also uses its f0 member as
   a loop counter, which overwrites the starting value. */
static struct S0 g_255 = {0x9291A304L,0xAC31470323A823F1LL,0xAB1BL};
/* Nine blocks of four rows of six. Element [8][0][0] starts at 6; the pre-decrement in func_1
   makes it 5, and main later hashes it along with the other 215 elements. */
static uint16_t g_275[9][4][6] = {{{0x4797L,0xE67CL,0x3390L,0x6D7EL,65530UL,65534UL},{65533UL,0x2214L,0x2BAFL,65535UL,1UL,5UL},{1UL,0xDCFBL,0x7FC2L,0x3C0DL,0UL,0UL},{2UL,0UL,0UL,2UL,65530UL,65527UL}},{{0x7FC2L,65533UL,0xE67CL,0UL,0x52B0L,0x191AL},{0x6D7EL,9UL,9UL,65533UL,0x52B0L,0x0992L},{0xA2EAL,65533UL,0x3E18L,0UL,65530UL,65535UL},{65535UL,0UL,0UL,0x67EEL,0UL,65535UL}},{{0x2BAFL,0xDCFBL,65535UL,0xF2E5L,1UL,0x3C0DL},{65530UL,0x2214L,0xBF38L,65530UL,65530UL,65533UL},{0UL,0xE67CL,0x3A61L,5UL,0x7FC2L,0x1BC8L},{0x06D2L,0xA2AFL,0x8B56L,0x3E18L,0UL,9UL}},{{0x321BL,0x2F6FL,65527UL,8UL,0UL,1UL},{0x0492L,65535UL,0x3F3DL,0x7913L,0x0992L,0UL},{1UL,65535UL,1UL,0x2F6FL,0x0492L,0x2F6FL},{65533UL,0UL,65533UL,0x0492L,0x06D2L,65530UL}},{{1UL,0xAD03L,0UL,0xDA61L,0x2214L,0UL},{0UL,0x3E18L,0x321BL,0xDA61L,0x3C0DL,0x0492L},{2UL,0xDCFBL,5UL,0x0992L,9UL,0UL},{0x8B56L,0xA2AFL,0x06D2L,0x6D7EL,0x620BL,65535UL}},{{0x3F3DL,0x06D2L,0x3F4BL,1UL,0x1BC8L,1UL},{0x0992L,0xE67CL,0x6D7EL,0x0492L,65535UL,0x52B0L},{0xA2AFL,65535UL,65526UL,0x7913L,1UL,4UL},{0x3F4BL,65530UL,0x620BL,65535UL,65533UL,0x3E18L}},{{8UL,65533UL,65533UL,65535UL,65533UL,65535UL},{0UL,0x0992L,65535UL,0x52B0L,0x3E18L,0UL},{0x64DEL,0UL,65527UL,0xF2E5L,0xF2E5L,65527UL},{0x3C0DL,0x3C0DL,9UL,65535UL,65526UL,0x2F6FL}},{{1UL,5UL,65530UL,0x8B56L,8UL,9UL},{4UL,1UL,65530UL,0x2BAFL,0x3C0DL,0x2F6FL},{1UL,0x2BAFL,9UL,0x06D2L,0xAB11L,65527UL},{0x06D2L,0xAB11L,65527UL,65530UL,9UL,0UL}},{{6UL,65533UL,65535UL,65527UL,0x321BL,65535UL},{0x321BL,0x7FC2L,65533UL,4UL,0x2BAFL,0x3E18L},{0x2214L,6UL,0x620BL,0x3F4BL,0x52B0L,4UL},{0x3A61L,1UL,65526UL,2UL,0x8B56L,0x52B0L}}};
static int32_t ***g_279 = (void*)0;
static int8_t g_289[1][10][7] = {{{7L,(-6L),1L,1L,(-6L),7L,(-1L)},{0L,0x8DL,0x8FL,0L,0x73L,0x4FL,0x8DL},{(-2L),(-10L),7L,0xFAL,7L,(-10L),(-2L)},{0xDBL,0x8DL,(-6L),1L,0L,0xDBL,1L},{0xF6L,(-6L),0xF0L,(-5L),(-5L),0xF0L,(-6L)},{0x8DL,1L,(-6L),(-8L),1L,1L,0x73L},{0xF0L,(-5L),7L,0xF0L,(-6L),0xF0L,7L},{0L,0L,0x8FL,(-8L),0x8DL,(-2L),0L},{(-2L),7L,1L,(-5L),(-10L),(-10L),(-5L)},{0x04L,0x73L,0x04L,1L,0x8DL,0x04L,1L}}};
static uint64_t g_314 = 0x2E1F03AA0D65FEBDLL;
/* First link of the chain to g_216. g_360[0] holds the address of this pointer, g_359 and g_466
   both hold the address of g_360[0], and g_358 holds the address of g_359. Redirecting this one
   pointer would redirect the writes made through all of them. */
static uint8_t *g_361 = &g_216;
static uint8_t **g_360[1] = {&g_361};
static uint8_t ***g_359 = &g_360[0];
static uint8_t ****g_358 = &g_359;
/* The pointer itself is const and volatile, but what it leads to is writable. Five dereferences
   reach g_216, one more than from g_358. */
static uint8_t ***** const  volatile g_357 = &g_358;/* VOLATILE GLOBAL g_357 */
static struct S0 *g_405 = &g_255;
/* The volatile qualifier applies to this pointer, not to the struct at the end. Reading **g_404 is
   thus a volatile read of the pointer followed by ordinary reads of g_405 and g_255. */
static struct S0 ** volatile g_404 = &g_405;/* VOLATILE GLOBAL g_404 */
static int8_t **g_424[8][1] = {{&g_122},{&g_122},{&g_122},{&g_122},{&g_122},{&g_122},{&g_122},{&g_122}};
/* Every entry resolves to &g_122 after one dereference, since the two g_424 elements used here
   hold the same address. The choice of index alters the route, not the byte that is finally read. */
static int8_t ***g_423[6][1] = {{&g_424[0][0]},{&g_424[0][0]},{&g_424[1][0]},{&g_424[1][0]},{&g_424[1][0]},{&g_424[1][0]}};
static int8_t **** volatile g_422 = &g_423[2][0];/* VOLATILE GLOBAL g_422 */
static uint8_t ***g_466 = &g_360[0];
static volatile uint8_t g_544 = 1UL;/* VOLATILE GLOBAL g_544 */
/* 0xF1EB is 61931, which does not fit in int16_t. On the usual two's complement targets the stored
   value is 61931 - 65536 = -3605. */
static int16_t g_571 = 0xF1EBL;
static uint32_t g_586 = 4294967295UL;
static const volatile int32_t * volatile ***g_665 = (void*)0;
static const volatile int32_t * volatile ****g_664 = &g_665;
static uint32_t g_672 = 0xE4517782L;
/* The constant is 2^64 - 10 and the variable has 32 bits, so the conversion keeps the value modulo
   2^32, which is 2^32 - 10 = 4294967286. Unsigned conversion is fully defined, so this does not
   depend on the target. */
static uint32_t g_783 = 18446744073709551606UL;
/* A constant zero that func_1 reads through g_841. It is used there as the right operand of an
   addition and of a subtraction, so it leaves both results unchanged. */
static const uint32_t g_842 = 0UL;
static const uint32_t *g_841 = &g_842;
static volatile int16_t *g_875[10] = {&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2,&g_155.f2};
static volatile int16_t ** volatile g_874 = &g_875[9];/* VOLATILE GLOBAL g_874 */
static int32_t g_936 = 0L;
static int8_t g_1002 = 1L;
static uint64_t g_1029 = 0x148C87298EFC0624LL;
/* Adds a level above g_405. Assigning to *g_1118 would change which struct g_405, and so *g_404,
   refers to, while assigning to **g_1118 changes the contents of g_255. */
static struct S0 **g_1118 = &g_405;
static struct S0 *** volatile g_1117 = &g_1118;/* VOLATILE GLOBAL g_1117 */
static volatile int64_t g_1159 = 0x56873A2AFBC88745LL;/* VOLATILE GLOBAL g_1159 */
static volatile int32_t g_1215 = (-1L);/* VOLATILE GLOBAL g_1215 */
static int64_t g_1278 = 0xE33C7FD19E31692ELL;
static int32_t ** volatile g_1283 = &g_177;/* VOLATILE GLOBAL g_1283 */
static volatile int64_t *g_1384 = &g_1159;
/* Two dereferences reach the volatile g_1159. Only the final int64_t is volatile here; the two
   pointers on the way are ordinary objects. */
static volatile int64_t **g_1383 = &g_1384;
static uint8_t g_1396 = 0xD3L;
static struct S0 ***g_1414[5] = {&g_1118,&g_1118,&g_1118,&g_1118,&g_1118};
static struct S0 ***g_1415 = &g_1118;
static int32_t ** volatile g_1424[2] = {&g_177,&g_177};


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Returns the address of g_8 whatever is passed in. The three arguments are still evaluated before
   the call, and it is that evaluation, above all of the nested func_9 call, which does the work. */
static int32_t * func_2(int32_t * p_3, int32_t * p_4, const int32_t * p_5);
/* Leaves results in globals and hands back one of its pointer arguments on the path func_1 takes:
   p_11 when the loop body runs to its end, p_14 when the loop is left by a break. p_10 must be
   valid, because it is dereferenced. p_12 and p_13 are copies, so reusing them as counters does
   not affect the caller. */
static int32_t * func_9(int32_t * p_10, int32_t * p_11, int16_t  p_12, int64_t  p_13, int32_t * p_14);
/* Returns its argument untouched, without dereferencing it. Its lasting effect is on g_8, which is
   left at -19 because the loop sets the counter before testing it. */
static int32_t * func_15(int32_t * p_16);
/* Sets g_241 to 0 and returns *p_25. The value returned is read at the very end, so p_25 must
   point to a valid pointer. p_23, p_24 and p_26 do not influence the result. */
static int32_t * func_22(int8_t  p_23, int32_t * p_24, int32_t ** p_25, int32_t * p_26);
/* Gets its result from func_32 and returns it, replacing the p_30 it was given. The incoming
   pointer is passed along but never dereferenced. Since func_32 picks a fixed table entry, the
   result is &g_8 for all inputs. */
static int32_t * func_28(const uint64_t  p_29, int32_t * p_30);
/* Picks a fixed entry from a local table of addresses. Both structs arrive by value, so the callee
   has its own copies and the caller's g_255 cannot change here. */
static int32_t * func_32(int8_t  p_33, const int32_t * p_34, struct S0  p_35, uint64_t  p_36, struct S0  p_37);
/* Reads one global element and narrows it to 16 unsigned bits; the four parameters do not take
   part. A stored 1 comes back as 1, whereas -1 would come back as 65535. */
static uint16_t  func_40(int32_t ** p_41, uint16_t  p_42, int32_t  p_43, const int16_t  p_44);
/* p_53 chooses between two unrelated paths: 1 selects the one that fills g_71, any other value the
   one that loops on g_255.f0. p_52 must point to a valid pointer. The returned pointer is const
   only at the top level, so the int it points to can still be modified. */
static int32_t * const  func_50(uint32_t  p_51, int32_t ** p_52, int8_t  p_53);
/* Branches on *p_58, so that pointer must be valid. Both places that return give &g_177, one of
   them by way of g_176[3][0]. The caller's interest is therefore in the side effects on the
   globals, not in the pointer. */
static int32_t ** func_56(int16_t  p_57, int32_t * const  p_58, uint16_t  p_59);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_8 g_275 g_251 g_289 g_586 g_422 g_423 g_424 g_122 g_96 g_404 g_405 g_255 g_672 g_249 g_841 g_842 g_358 g_359 g_360 g_361 g_177 g_71 g_357 g_216 g_1002 g_223 g_224 g_183 g_115 g_208 g_241 g_1383 g_1384 g_1159 g_1396 g_176 g_1283 g_314
 * writes: g_8 g_275 g_216 g_224 g_249 g_208 g_96 g_289 g_71 g_115 g_1396 g_255 g_1414 g_1415
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* Starts null and is passed to func_2 in that state. The result of the call is then stored
       here through l_1425, so it ends up holding &g_8. */
    int32_t *l_6 = (void*)0;
    int32_t *l_7 = &g_8;
    /* Every entry will be &g_8, and entry [7][0] goes to func_15 and, as p_14, to func_9. All
       three pointer arguments of func_9 therefore alias g_8, the variable which that function also
       uses as its loop counter. */
    int32_t *l_17[8][3];
    /* A factor in the large argument expression. The comparison 9 >= (255 != 8) gives 1, 1 * 0 is
       0, and 0 & 0x7E stays 0, so the following || goes on to l_1001. That value, 9, turns the
       result into 1. */
    int64_t l_1000 = 0L;
    int64_t l_1001 = 9L;
    /* The argument expression divides by g_71[1][4], which is 0. The safe_ helpers of the csmith
       runtime check such cases and return a defined value, where a plain / would be undefined
       behaviour. The comma operators then drop this quotient, and the value passed as p_12 is
       g_1002, that is 1. */
    int32_t **l_1423 = (void*)0;
    /* Lets the statement below assign l_6 indirectly. The arguments of func_2 may be evaluated in
       any order, but that is harmless here: func_15 changes g_8, and the long expression beside it
       neither reads nor writes g_8. */
    int32_t **l_1425 = &l_6;
    int i, j;
    /* l_17 is an automatic array without an initializer, so its 24 pointers are indeterminate
       until these loops have run. They must stay ahead of the call that uses l_17[7][0]. */
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 3; j++)
            l_17[i][j] = &g_8;
    }
    (*l_1425) = func_2(l_6, l_7, func_9(&g_8, func_15(l_17[7][0]), ((((safe_div_func_uint16_t_u_u(((~(+((safe_div_func_int64_t_s_s((((safe_mul_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((9L >= (((****g_358) = (safe_sub_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u(((--g_275[8][0][0]) && (safe_mul_func_int16_t_s_s((+((safe_add_func_uint32_t_u_u((~((((((safe_sub_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_s(g_251, (safe_mod_func_uint8_t_u_u((g_289[0][6][1] <= g_586), 7L)))), (****g_422))) , (**g_404)) , g_672) && g_255.f2) > g_249) , 0x597DCE77L)), (*g_841))) > 0xDE2899BBL)), g_289[0][2][4]))), (*g_841))), 1UL))) != 8UL)), l_1000)), 1L)) & 0x7EL) || l_1001), g_255.f1)) , (*g_177)))) , 0x5325L), g_71[1][4])) , 255UL) || (*****g_357)) , g_1002), g_71[0][6], l_17[7][0]));
    /* A 64-bit unsigned value is narrowed to int32_t. For 0x2E1F03AA0D65FEBD the low half is
       0x0D65FEBD, which is positive in 32 bits. main ignores this result and hashes g_314 itself
       at full width. */
    return g_314;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t * func_2(int32_t * p_3, int32_t * p_4, const int32_t * p_5)
{ /* block id: 625 */
    /* The address of an object with static storage duration, so the pointer stays valid after the
       return even though l_1422 itself disappears. */
    int32_t *l_1422 = &g_8;
    return l_1422;
}


/* ------------------------------------------ */
/* 
 * reads : g_8 g_251 g_223 g_224 g_249 g_177 g_71 g_183 g_424 g_122 g_96 g_275 g_115 g_208 g_241 g_1383 g_1384 g_1159 g_1396 g_405 g_176 g_1283
 * writes: g_8 g_224 g_249 g_208 g_96 g_289 g_275 g_71 g_115 g_1396 g_255 g_1414 g_1415
 */
static int32_t * func_9(int32_t * p_10, int32_t * p_11, int16_t  p_12, int64_t  p_13, int32_t * p_14)
{ /* block id: 436 */
    uint8_t ****l_1014 = &g_466;
    int32_t l_1027[8] = {0x058D33E4L,0x410CA9E0L,0x058D33E4L,0x058D33E4L,0x410CA9E0L,0x058D33E4L,0x058D33E4L,0x410CA9E0L};
    /* Aliases the global pointer g_177, so **l_1132 and *g_177 name the same int, g_71[1][7] at
       the start. */
    int32_t **l_1132 = &g_177;
    int8_t l_1157 = 1L;
    int16_t *l_1186 = &g_255.f2;
    int16_t **l_1185[1][7] = {{&l_1186,&l_1186,&l_1186,&l_1186,&l_1186,&l_1186,&l_1186}};
    uint16_t l_1205 = 4UL;
    uint64_t l_1219 = 0x4841F6ABB71304F9LL;
    const int8_t *l_1286 = &g_289[0][8][1];
    const int8_t **l_1285[9] = {&l_1286,&l_1286,&l_1286,&l_1286,&l_1286,&l_1286,&l_1286,&l_1286,&l_1286};
    const int8_t ***l_1284 = &l_1285[6];
    struct S0 ***l_1292[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    uint32_t l_1300 = 4UL;
    const uint32_t l_1318 = 0x72CF7D57L;
    const int32_t l_1344 = (-1L);
    /* Has no initializer, so both slots are indeterminate until the loop below stores &l_1132 in
       them. */
    int32_t ***l_1387[2];
    uint16_t *l_1409 = (void*)0;
    int i, j;
    for (i = 0; i < 2; i++)
        l_1387[i] = &l_1132;
    /* The initializer replaces the -19 left by func_15, since arguments are fully evaluated before
       the body starts. The step of 5 would visit 0, -5 and -10 and stop at -15, but every path
       through the body ends in a break or a return, so the first pass is also the last. g_8 is
       left at 0 when p_10 points to it. */
    for (g_8 = 0; (g_8 != (-15)); g_8 = safe_sub_func_int64_t_s_s(g_8, 5))
    { /* block id: 439 */
        const uint8_t **l_1012 = (void*)0;
        int32_t l_1025 = 1L;
        /* Filled by the three nested loops below, 8 * 4 * 3 = 96 elements, because an automatic
           array of this size without an initializer has no defined contents. */
        int32_t l_1026[8][4][3];
        int16_t *l_1039 = &g_255.f2;
        int16_t **l_1038 = &l_1039;
        int64_t *l_1040 = &g_183[6];
        uint32_t l_1053 = 4294967292UL;
        struct S0 l_1056 = {3UL,-1L,9L};
        uint8_t ***l_1064 = &g_360[0];
        uint8_t **** const l_1063 = &l_1064;
        uint8_t **** const *l_1062[1][4] = {{&l_1063,&l_1063,&l_1063,&l_1063}};
        int32_t l_1073 = 0x40B509C8L;
        int32_t ***l_1094 = &g_176[3][0];
        int8_t ***l_1114 = &g_424[1][0];
        struct S0 **l_1116 = &g_405;
        int8_t l_1147 = 0x1FL;
        int16_t l_1148 = 9L;
        uint32_t l_1149 = 0x3F560492L;
        uint32_t l_1161 = 1UL;
        /* The target of the copy at the end of the first branch: *l_1164 = *g_177 puts g_71[1][7],
           which is -1, into g_208. The change survives the function because g_208 is global, and
           main hashes it. */
        int32_t *l_1164 = &g_208;
        int32_t l_1273 = 0xD1676C9FL;
        struct S0 ***l_1416 = &l_1116;
        int i, j, k;
        for (i = 0; i < 8; i++)
        {
            for (j = 0; j < 4; j++)
            {
                for (k = 0; k < 3; k++)
                    l_1026[i][j][k] = 0x2CCC407FL;
            }
        }
        /* The left operand of || is a non-zero constant, so the condition is true and the right
           operand, with its read of g_251, is not evaluated. */
        if ((0xBED6A26CL || (g_251 ^ 18446744073709551615UL)))
        { /* block id: 440 */
            const uint16_t l_1016[6] = {0UL,0UL,0UL,0UL,0UL,0UL};
            int32_t *l_1017 = &g_208;
            int32_t l_1018 = 1L;
            int32_t l_1019 = (-6L);
            int32_t l_1020[4][8][8] = {{{0x699FF4B1L,4L,(-10L),0L,0x3794568AL,0x722C5F84L,0x3794568AL,0L},{0x1535EE07L,0x6C3AC44BL,0x1535EE07L,(-1L),0xBB12EA8AL,0L,0x0B3DED55L,0x77260CD9L},{0x6D2245A0L,0x77260CD9L,(-1L),4L,9L,0x2F100BB3L,0xBB12EA8AL,4L},{0x6D2245A0L,(-9L),0x4DA782BFL,1L,0xBB12EA8AL,0xCE7894EFL,0xC5DA1EBCL,0x2F100BB3L},{0x1535EE07L,0xDA0844BFL,0L,1L,0x3794568AL,(-9L),8L,0L},{0x699FF4B1L,1L,0xBB12EA8AL,(-9L),0x49D9D1D4L,4L,9L,0L},{(-1L),0x2F100BB3L,0x7C96D77CL,1L,0x6D2245A0L,1L,0x7C96D77CL,0x2F100BB3L},{0x0B3DED55L,0L,0x6D2245A0L,1L,8L,(-1L),0x4DA782BFL,4L}},{{9L,0xCE7894EFL,(-1L),4L,0x0B3DED55L,4L,0x4DA782BFL,0x77260CD9L},{0xD053450EL,4L,0x6D2245A0L,(-1L),0xBC21B0C8L,0L,0x7C96D77CL,0L},{0xBC21B0C8L,0L,0x7C96D77CL,0L,0x1535EE07L,1L,9L,0xD9548A52L},{0x7C96D77CL,0L,0xBB12EA8AL,0x6C3AC44BL,0xD053450EL,1L,8L,1L},{0xC5DA1EBCL,0L,0L,0xD44EC89AL,0L,0L,0xC5DA1EBCL,0x01E8EDE0L},{0xB3F36EEDL,4L,0x4DA782BFL,1L,8L,4L,0xBB12EA8AL,0xDA0844BFL},{(-10L),0xCE7894EFL,(-1L),0xD9548A52L,8L,(-1L),0x0B3DED55L,0xD44EC89AL},{0xB3F36EEDL,0L,0x1535EE07L,0xDA0844BFL,0L,1L,0x3794568AL,(-9L)}},{{0xC5DA1EBCL,0x2F100BB3L,(-10L),0L,0xD053450EL,1L,0x3794568AL,0L},{0xBC21B0C8L,0L,0xB3F36EEDL,0x6C3AC44BL,8L,0x2F100BB3L,0x699FF4B1L,0x2F100BB3L},{(-10L),0x01E8EDE0L,0xD17DEDBCL,0x01E8EDE0L,(-10L),0L,0x7C96D77CL,4L},{0x7C96D77CL,0x2F100BB3L,(-1L),1L,0x516504AFL,0xCE7894EFL,0x1535EE07L,0x01E8EDE0L},{0xD17DEDBCL,1L,(-1L),0L,0x49D9D1D4L,4L,0x7C96D77CL,0x722C5F84L},{0x516504AFL,0x75404A09L,0xD17DEDBCL,4L,9L,0L,0x699FF4B1L,0xDA0844BFL},{0xD053450EL,1L,0xB3F36EEDL,0x75404A09L,0x6D2245A0L,0L,0x3794568AL,1L},{8L,1L,0x4DA782BFL,4L,0xB3F36EEDL,0L,0xB3F36EEDL,4L}},{{8L,0x75404A09L,8L,(-9L),0L,4L,0x516504AFL,1L},{9L,1L,0xD053450EL,(-1L),0xD17DEDBCL,0xCE7894EFL,0L,1L},{9L,0x2F100BB3L,0xBB12EA8AL,4L,0L,0L,0x2ACDD1ECL,0xCE7894EFL},{8L,0x01E8EDE0L,(-1L),0xDA0844BFL,0xB3F36EEDL,0x2F100BB3L,0x0B3DED55L,0xD9548A52L},{8L,0L,0L,0x2F100BB3L,0x6D2245A0L,1L,0xD17DEDBCL,0xD9548A52L},{0xD053450EL,0xCE7894EFL,0xBC21B0C8L,0xDA0844BFL,9L,0xDA0844BFL,0xBC21B0C8L,0xCE7894EFL},{0x516504AFL,0L,9L,4L,0x49D9D1D4L,(-9L),0xBB12EA8AL,1L},{0xD17DEDBCL,0L,0x699FF4B1L,(-1L),0x516504AFL,0x77260CD9L,0xBB12EA8AL,1L}}};
            uint64_t l_1088 = 1UL;
            int8_t ***l_1113 = &g_424[1][0];
            uint8_t l_1176 = 0xDAL;
            int16_t l_1203 = 0x1EF7L;
            uint32_t l_1204 = 0x2D357516L;
            int32_t ***l_1207[3];
            uint8_t ***l_1317 = (void*)0;
            int64_t *l_1323 = &g_183[4];
            uint32_t *l_1343[5][9][5] = {{{(void*)0,(void*)0,&l_1300,&g_255.f0,&l_1300},{&l_1300,&l_1300,&g_672,&l_1161,&l_1056.f0},{&g_672,&l_1053,(void*)0,(void*)0,(void*)0},{&g_255.f0,&g_672,(void*)0,&g_672,&g_255.f0},{(void*)0,&l_1053,&l_1056.f0,&l_1056.f0,&g_255.f0},{&l_1161,&l_1300,&g_672,(void*)0,(void*)0},{&l_1056.f0,(void*)0,&l_1056.f0,&l_1053,&g_255.f0},{&l_1053,(void*)0,&l_1300,&l_1053,&g_255.f0},{&g_255.f0,(void*)0,&g_255.f0,&g_255.f0,(void*)0}},{{&g_672,(void*)0,&l_1300,&g_255.f0,&l_1056.f0},{(void*)0,&l_1053,&l_1056.f0,(void*)0,&l_1300},{&g_586,&g_672,&g_672,&g_586,&g_672},{(void*)0,&g_255.f0,&l_1056.f0,(void*)0,(void*)0},{&g_672,&g_586,(void*)0,&g_672,&l_1053},{(void*)0,(void*)0,(void*)0,&l_1053,&l_1300},{&g_255.f0,(void*)0,&g_586,&l_1300,&g_586},{&g_255.f0,(void*)0,&g_672,(void*)0,&g_255.f0},{&l_1053,(void*)0,(void*)0,(void*)0,&g_672}},{{&l_1053,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,&l_1161,(void*)0,(void*)0,&g_672},{&l_1056.f0,(void*)0,(void*)0,&l_1053,&g_255.f0},{&g_672,&g_586,&g_672,&g_672,&g_586},{(void*)0,&l_1056.f0,(void*)0,&g_255.f0,&l_1300},{&l_1161,&l_1056.f0,(void*)0,&g_586,&l_1053},{&g_255.f0,(void*)0,(void*)0,&g_255.f0,(void*)0},{&l_1161,&g_672,(void*)0,&l_1053,&g_586},{(void*)0,(void*)0,&g_672,(void*)0,&g_672}},{{&g_672,&g_672,&g_586,&l_1053,(void*)0},{&l_1056.f0,&l_1053,(void*)0,&g_255.f0,(void*)0},{(void*)0,&g_586,&l_1053,&g_586,(void*)0},{&l_1053,&l_1053,&l_1300,&g_255.f0,(void*)0},{&l_1053,&g_672,&g_586,&g_672,&g_672},{&g_255.f0,(void*)0,&g_255.f0,&l_1053,(void*)0},{&g_255.f0,&g_672,&g_672,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&g_586,&l_1056.f0,&g_672,(void*)0,(void*)0}},{{(void*)0,&l_1056.f0,&g_255.f0,(void*)0,&g_672},{&l_1300,&g_586,&g_586,&l_1300,&g_586},{(void*)0,(void*)0,&l_1300,&l_1053,(void*)0},{&g_586,&l_1161,&l_1053,&g_672,&l_1053},{(void*)0,(void*)0,(void*)0,&l_1053,&l_1300},{&g_255.f0,(void*)0,&g_586,&l_1300,&g_586},{&g_255.f0,(void*)0,&g_672,(void*)0,&g_255.f0},{&l_1053,(void*)0,(void*)0,(void*)0,&g_672},{&l_1053,(void*)0,(void*)0,(void*)0,(void*)0}}};
            int i, j, k;
            /* The array has automatic storage and no initializer, so its three entries have to be
               assigned here before they hold meaningful addresses. */
            for (i = 0; i < 3; i++)
                l_1207[i] = &g_176[5][0];
            /* When p_10 is &g_8, as in the call from func_1, this tests the loop counter itself.
               The counter is 0 on the first pass, so the branch is not taken and the work below
               goes ahead. A non-zero value would leave the loop and return p_14. */
            if ((*p_10))
                break;
            /* Reuses the parameter as a counter, so the incoming value is gone afterwards. The
               values -30, -29, -28 and -27 give four passes, and p_12 is left at -26. A signed
               type is needed here, because the bounds are negative. */
            for (p_12 = (-30); (p_12 <= (-27)); ++p_12)
            { /* block id: 444 */
                /* A mask of 1 keeps just the lowest bit of g_224 in the volatile AND below.
                   Starting from 0 the result is 0 in all four passes, yet each pass still performs
                   its own read and write. */
                uint8_t l_1007 = 1UL;
                uint8_t ****l_1013[4][4][2] = {{{&g_466,(void*)0},{(void*)0,&g_466},{(void*)0,(void*)0},{&g_466,(void*)0}},{{(void*)0,&g_466},{(void*)0,(void*)0},{&g_466,(void*)0},{(void*)0,&g_466}},{{(void*)0,(void*)0},{&g_466,(void*)0},{(void*)0,&g_466},{(void*)0,(void*)0}},{{&g_466,(void*)0},{(void*)0,&g_466},{(void*)0,(void*)0},{&g_466,(void*)0}}};
                uint8_t *****l_1015 = &g_358;
                int8_t l_1024[8][4][5] = {{{0xC4L,0x6AL,0xF4L,0xCDL,0L},{0L,0L,(-1L),(-1L),1L},{(-1L),0L,0L,(-1L),0xCDL},{0x88L,0x38L,0x8CL,0xDEL,0x21L}},{{(-1L),0xC2L,0x7DL,1L,9L},{0L,(-1L),(-1L),0xDEL,1L},{9L,1L,0x84L,(-1L),1L},{1L,1L,0xDEL,(-1L),(-1L)}},{{0x38L,(-4L),1L,0xCDL,0x6AL},{(-2L),0x21L,0x08L,0x88L,(-1L)},{0x68L,(-1L),(-1L),0xEBL,1L},{(-1L),0xFEL,0L,(-4L),0x7EL}},{{1L,0x7EL,0L,0x32L,0xC2L},{1L,0x7DL,(-1L),0xC4L,(-2L)},{0L,7L,0x08L,0xBAL,1L},{(-8L),(-1L),1L,1L,0xEBL}},{{0x88L,0x99L,0xDEL,0L,0xDEL},{(-2L),(-2L),0x84L,(-1L),0x68L},{0x08L,(-2L),(-1L),0x7EL,0x99L},{0xF2L,0xDEL,0x7DL,1L,0L}},{{(-1L),(-2L),0x8CL,0x7DL,0xBAL},{(-1L),(-2L),0L,(-1L),(-2L)},{0xC4L,0x99L,(-1L),(-1L),1L},{1L,(-1L),0xF4L,(-1L),8L}},{{1L,7L,0x32L,0x1AL,0L},{0x85L,0x7DL,(-1L),1L,(-1L)},{8L,0x7EL,0x6AL,0xFAL,0x8CL},{8L,0xFEL,(-2L),(-1L),0xF4L}},{{0x85L,(-1L),0xB1L,0xFEL,0x88L},{1L,0x21L,(-1L),0x68L,(-1L)},{1L,(-4L),8L,0L,0L},{0xC4L,1L,(-1L),1L,0xC4L}}};
                int32_t l_1028 = (-10L);
                int32_t l_1052[4];
                uint32_t l_1115 = 0xEEEBA372L;
                int i, j, k;
                for (i = 0; i < 4; i++)
                    l_1052[i] = 0L;
                (*g_223) &= l_1007;
            }
            /* The body declares locals and changes no global, so the lasting effect is on the
               counter. It counts 3 to 9 in seven passes and stops when it reaches 10, the value
               main hashes for g_249. */
            for (g_249 = 3; (g_249 <= 9); g_249 += 1)
            { /* block id: 505 */
                struct S0 l_1187 = {7UL,0x04E45D2C06FC1715LL,-1L};
                const uint16_t *l_1218[9] = {&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0]};
                uint32_t l_1264 = 0x8142BF60L;
                int32_t l_1265[1][10][6] = {{{3L,0L,0L,0L,0L,3L},{3L,(-2L),(-1L),0L,(-2L),0L},{3L,(-1L),3L,0L,(-1L),(-1L)},{3L,0L,0L,0L,0L,(-1L)},{(-1L),3L,0x0B0B9AA2L,1L,3L,1L},{(-1L),(-1L),(-1L),1L,(-1L),0x0B0B9AA2L},{(-1L),0L,1L,1L,0L,(-1L)},{(-1L),3L,0x0B0B9AA2L,1L,3L,1L},{(-1L),(-1L),(-1L),1L,(-1L),0x0B0B9AA2L},{(-1L),0L,1L,1L,0L,(-1L)}}};
                uint64_t *l_1287 = &g_314;
                uint64_t *l_1290 = &l_1219;
                int8_t ***l_1322[9] = {&g_424[2][0],&g_424[7][0],&g_424[2][0],&g_424[7][0],&g_424[2][0],&g_424[7][0],&g_424[2][0],&g_424[7][0],&g_424[2][0]};
                int i, j, k;
            }
            (*l_1164) = (*g_177);
        }
        else
        { /* block id: 585 */
            int32_t l_1371[7][5] = {{0xADBC6492L,1L,0xADBC6492L,0xADBC6492L,1L},{0x947A00A1L,1L,1L,0x947A00A1L,1L},{1L,1L,0L,1L,1L},{1L,0x947A00A1L,1L,1L,0x947A00A1L},{1L,0xADBC6492L,0xADBC6492L,1L,0xADBC6492L},{0x947A00A1L,0x947A00A1L,0x669DBAD0L,0x947A00A1L,0x947A00A1L},{0xADBC6492L,1L,0xADBC6492L,0xADBC6492L,1L}};
            int8_t l_1380 = 1L;
            uint16_t *l_1407 = &l_1205;
            int i, j;
            /* Walks down through the valid rows of g_71. The counter is signed, which matters
               because the loop ends when it drops to -1. The return at the end of the body means
               that the pass with p_13 equal to 2 is the one that runs. */
            for (p_13 = 2; (p_13 >= 0); p_13 -= 1)
            { /* block id: 588 */
                int8_t l_1381[3];
                int32_t l_1394 = 6L;
                struct S0 ***l_1412 = &g_1118;
                int i;
                for (i = 0; i < 3; i++)
                    l_1381[i] = (-3L);
                /* Declared at function level as an int8_t and used as an index here. The bound of
                   0 allows a single pass, so expressions such as l_1157 + 2 and l_1157 + 5 are
                   fixed at 2 and 5. */
                for (l_1157 = 0; (l_1157 <= 0); l_1157 += 1)
                { /* block id: 591 */
                    struct S0 l_1404 = {0x8803EA00L,0x3A685FED528AB840LL,0xE006L};
                    uint16_t **l_1408[4][2][3] = {{{(void*)0,&l_1407,&l_1407},{(void*)0,&l_1407,&l_1407}},{{(void*)0,&l_1407,&l_1407},{(void*)0,&l_1407,&l_1407}},{{(void*)0,&l_1407,&l_1407},{(void*)0,&l_1407,&l_1407}},{{(void*)0,&l_1407,&l_1407},{(void*)0,&l_1407,&l_1407}}};
                    struct S0 ****l_1413[6];
                    int8_t *l_1421[2][5][7] = {{{&l_1147,&l_1380,&l_1147,&l_1380,&l_1147,&l_1380,&l_1147},{&g_289[0][2][4],&g_289[0][2][4],&l_1147,&l_1147,&g_289[0][2][4],&g_289[0][2][4],&l_1147},{&l_1380,&l_1380,&l_1380,&l_1380,&l_1380,&l_1380,&l_1380},{&g_289[0][2][4],&l_1147,&l_1147,&g_289[0][2][4],&g_289[0][2][4],&l_1147,&l_1147},{&l_1147,&l_1380,&l_1147,&l_1380,&l_1147,&l_1380,&l_1147}},{{&g_289[0][2][4],&g_289[0][2][4],&l_1147,&l_1147,&g_289[0][2][4],&g_289[0][2][4],&l_1147},{&l_1380,&l_1380,&l_1380,&l_1380,&l_1380,&l_1380,&l_1380},{&g_289[0][2][4],&l_1147,&l_1147,&g_289[0][2][4],&g_289[0][2][4],&l_1147,&l_1147},{&l_1147,&l_1380,&l_1147,&l_1380,&l_1147,&l_1380,&l_1147},{&g_289[0][2][4],&g_289[0][2][4],&l_1147,&l_1147,&g_289[0][2][4],&g_289[0][2][4],&l_1147}}};
                    int i, j, k;
                    for (i = 0; i < 6; i++)
                        l_1413[i] = &l_1292[2];
                    /* The inner || gives 0 or 1, and adding 0xB1 (177) gives 177 or 178. Both fit
                       in uint8_t and are non-zero, so the first branch is taken whatever the two
                       globals contain. The column p_13 + 5 is at most 7, inside the nine columns
                       of g_71. */
                    if ((safe_add_func_uint8_t_u_u((g_183[p_13] || g_71[p_13][(p_13 + 5)]), 0xB1L)))
                    { /* block id: 592 */
                        struct S0 l_1348 = {4294967295UL,0x291099A515589AD7LL,0x77ABL};
                        int8_t *l_1353 = &g_289[0][2][4];
                        uint16_t *l_1356 = (void*)0;
                        uint16_t *l_1357 = &g_275[5][0][0];
                        uint16_t *l_1365 = &l_1205;
                        int64_t **l_1382 = &l_1040;
                        int32_t l_1395 = 0xB1AA1B55L;
                        int i, j, k;
                        /* The comma operator discards the long left part, so the stored value
                           comes from 0xCD & 255 = 205, negated in unsigned arithmetic and narrowed
                           to -205. The left part matters for its side effects: it updates g_96,
                           g_289[0][2][4], g_275[5][0][0] and l_1205. Simplifying the expression to
                           its value would lose those four updates. */
                        l_1026[(p_13 + 1)][(l_1157 + 2)][p_13] = (safe_unary_minus_func_uint64_t_u((l_1348 , ((((*l_1365) ^= ((((*l_1353) = ((***l_1114) ^= (safe_mul_func_int8_t_s_s((safe_div_func_int64_t_s_s(0xD39FB33A486C17A8LL, 0xBD5A285BF2E44AC7LL)), g_71[l_1157][(p_13 + 4)])))) & (safe_div_func_int16_t_s_s(l_1026[p_13][(p_13 + 1)][p_13], ((*l_1357) ^= l_1026[(p_13 + 2)][(p_13 + 1)][(l_1157 + 2)])))) , (l_1026[(l_1157 + 4)][p_13][p_13] <= ((l_1026[(p_13 + 3)][p_13][(l_1157 + 2)] <= (safe_rshift_func_int8_t_s_s((!(safe_lshift_func_uint16_t_u_u(((safe_sub_func_int64_t_s_s(g_115[(l_1157 + 1)], (*l_1164))) >= (**l_1132)), 8))), 5))) && 0xF39FL)))) , 0xCDL) & 255UL))));
                        g_71[p_13][(l_1157 + 5)] ^= (l_1348.f1 ^ 0UL);
                        g_115[l_1157] ^= (((((((((((safe_lshift_func_int16_t_s_s((safe_unary_minus_func_int16_t_s((g_71[p_13][(p_13 + 5)] >= (g_241 < ((l_1371[1][1] &= (safe_div_func_int16_t_s_s(p_12, 0xEEC0L))) , (safe_add_func_int16_t_s_s(p_13, ((g_183[p_13] & 0L) , (safe_mul_func_uint8_t_u_u(((safe_mul_func_uint8_t_u_u(((safe_mod_func_int8_t_s_s(1L, p_13)) , 246UL), l_1380)) < 1UL), l_1381[1])))))))))), l_1026[(l_1157 + 4)][p_13][p_13])) <= (*p_10)) & l_1348.f0) != p_13) , p_13) , (*l_1164)) == p_12) , l_1382) != g_1383) , 0L) >= p_13);
                        /* The chained assignment goes right to left: g_115[l_1157 + 1] is ORed
                           with **l_1132, and the result is stored through g_177 and then in
                           l_1394. **l_1132 and *g_177 are the same int, so its old value is read
                           for the OR before the new one is written. */
                        l_1395 ^= (((safe_div_func_uint32_t_u_u((l_1387[1] == &l_1132), (*l_1164))) , (safe_div_func_uint64_t_u_u((safe_mul_func_int16_t_s_s(((l_1394 = ((*g_177) = (g_115[(l_1157 + 1)] |= ((*l_1164) , (**l_1132))))) & (0x9B6741BBD7CC90FBLL < (*g_1384))), (l_1380 && l_1380))), 18446744073709551612UL))) <= l_1026[p_13][(p_13 + 1)][p_13]);
                    }
                    else
                    { /* block id: 605 */
                        int16_t l_1399 = 0x6C46L;
                        int32_t l_1400 = 0xA6200DE9L;
                        uint64_t l_1401[1][8][8] = {{{18446744073709551615UL,0xEED0A888041D2190LL,0xA35C6CE9DC29E13DLL,0xA35C6CE9DC29E13DLL,0xEED0A888041D2190LL,18446744073709551615UL,18446744073709551612UL,18446744073709551606UL},{18446744073709551615UL,1UL,18446744073709551615UL,0xEED0A888041D2190LL,18446744073709551612UL,0xEED0A888041D2190LL,18446744073709551615UL,1UL},{0xEED0A888041D2190LL,1UL,18446744073709551615UL,0xA35C6CE9DC29E13DLL,0xABE258A16AA2EFA2LL,18446744073709551615UL,18446744073709551615UL,0xABE258A16AA2EFA2LL},{18446744073709551606UL,0xABE258A16AA2EFA2LL,0xABE258A16AA2EFA2LL,18446744073709551606UL,0xEED0A888041D2190LL,6UL,18446744073709551615UL,0xD7E4AEF2BE077FD2LL},{1UL,18446744073709551606UL,18446744073709551615UL,18446744073709551615UL,18446744073709551615UL,18446744073709551606UL,1UL,1UL},{18446744073709551615UL,18446744073709551606UL,1UL,1UL,6UL,6UL,1UL,1UL},{0xABE258A16AA2EFA2LL,0xABE258A16AA2EFA2LL,18446744073709551606UL,0xEED0A888041D2190LL,6UL,18446744073709551615UL,0xD7E4AEF2BE077FD2LL,18446744073709551615UL},{18446744073709551615UL,1UL,0xEED0A888041D2190LL,1UL,18446744073709551615UL,0xA35C6CE9DC29E13DLL,0xABE258A16AA2EFA2LL,18446744073709551615UL}}};
                        int i, j, k;
                        g_1396--;
                        l_1401[0][4][7]++;
                    }
                    (*g_405) = l_1404;
                    (**l_1132) = (l_1394 , (safe_add_func_int64_t_s_s((((((l_1409 = l_1407) == ((safe_mod_func_uint32_t_u_u((6L != (4294967289UL >= ((g_1415 = (g_1414[0] = l_1412)) == (l_1416 = &l_1116)))), ((safe_mul_func_uint8_t_u_u((***l_1094), (l_1371[6][4] = ((*g_122) = ((*p_11) && 0UL))))) ^ p_12))) , l_1407)) || 0x11CD3E4B93E7E8BBLL) | l_1381[1]) , (**g_1383)), g_71[p_13][(p_13 + 5)])));
                }
                return (*g_1283);
            }
            if ((*p_14))
                break;
        }
        /* Reached at the end of the first pass, which is why the counter step in the loop header
           is not executed. In the call from func_1 this pointer is &g_8. */
        return p_11;
    }
    /* Reached after a break, not by the counter arriving at -15. func_1 passes the same address as
       p_11 and p_14, so it cannot tell the two exits apart. */
    return p_14;
}


/* ------------------------------------------ */
/* 
 * reads : g_8
 * writes: g_8
 */
static int32_t * func_15(int32_t * p_16)
{ /* block id: 1 */
    uint8_t l_27 = 248UL;
    uint32_t l_45 = 0x84132D38L;
    /* Points at const int, so g_115[0] can be read but not changed through this name. */
    const int32_t *l_548 = &g_115[0];
    int32_t l_549 = 0x7E1F4C84L;
    struct S0 l_550 = {0UL,0x157E1A3034DEAB7ALL,-8L};
    uint32_t *l_966[1];
    uint32_t **l_965 = &l_966[0];
    int32_t l_967 = (-6L);
    int32_t *l_968[2][5] = {{&l_967,&l_967,&l_967,&l_967,&l_967},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
    uint8_t l_969 = 8UL;
    int i, j;
    for (i = 0; i < 1; i++)
        l_966[i] = (void*)0;
    /* The condition is an equality and is checked before the first pass. The counter has just been
       set to -19, -19 == 16 is false, and the body is skipped, so the net effect is the assignment
       g_8 = -19. */
    for (g_8 = (-19); (g_8 == 16); g_8 = safe_add_func_int16_t_s_s(g_8, 2))
    { /* block id: 4 */
        int32_t *l_21 = &g_8;
        int32_t **l_20 = &l_21;
        const int32_t l_31 = 7L;
        struct S0 l_961 = {4294967295UL,0x9C59FA740FB892CBLL,1L};
        int32_t *l_962 = &g_8;
        (*l_20) = (void*)0;
    }
    /* Takes the local from 8 to 7. Nothing outside the function can see this, because l_969 is
       neither returned nor shared by address. */
    --l_969;
    return p_16;
}


/* ------------------------------------------ */
/* 
 * reads : g_241 g_466 g_360 g_361 g_216 g_71 g_586 g_177 g_405 g_96
 * writes: g_241 g_216 g_115 g_71 g_255 g_96
 */
static int32_t * func_22(int8_t  p_23, int32_t * p_24, int32_t ** p_25, int32_t * p_26)
{ /* block id: 277 */
    uint32_t l_584[3][2][8];
    int32_t l_585 = 0x350BE171L;
    int32_t l_588 = 0x0F957ED1L;
    int32_t l_600 = 1L;
    int32_t l_602 = 0xDF78CB8BL;
    int32_t l_603 = 1L;
    int32_t l_604 = 0x92603BF4L;
    int32_t l_605[10] = {0xB4FCBDA8L,0xB4FCBDA8L,0x8235DDE5L,1L,0x8235DDE5L,0xB4FCBDA8L,0xB4FCBDA8L,0x8235DDE5L,1L,0x8235DDE5L};
    uint32_t l_611 = 1UL;
    int64_t l_615 = 0xECC2EFCE5EAFF5F7LL;
    struct S0 l_698[6] = {{0xC4ACBDCAL,0xF962AAA9030952E0LL,0x3C4DL},{0x95F5A2D0L,0x51837C1CC3ADC788LL,0xFE55L},{0xC4ACBDCAL,0xF962AAA9030952E0LL,0x3C4DL},{0xC4ACBDCAL,0xF962AAA9030952E0LL,0x3C4DL},{0x95F5A2D0L,0x51837C1CC3ADC788LL,0xFE55L},{0xC4ACBDCAL,0xF962AAA9030952E0LL,0x3C4DL}};
    int32_t ****l_707 = &g_279;
    int32_t *****l_706 = &l_707;
    uint8_t ***l_732 = (void*)0;
    uint32_t l_796 = 0x79CC0011L;
    const uint32_t l_813 = 0x47194A4DL;
    uint64_t l_816 = 18446744073709551614UL;
    int i, j, k;
    /* Gives all 3 * 2 * 8 = 48 elements a known value, since the array is automatic and declared
       without an initializer. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 8; k++)
                l_584[i][j][k] = 0x44AE832DL;
        }
    }
    /* The condition is tested before the first pass with the counter at 0, and 0 > 19 is false.
       The body is skipped and g_241 is left at 0, after which the function goes straight to the
       return. */
    for (g_241 = 0; (g_241 > 19); g_241 = safe_add_func_uint16_t_u_u(g_241, 6))
    { /* block id: 280 */
        int32_t l_581 = 7L;
        int32_t *l_587 = &g_115[0];
        int32_t l_601[2];
        int16_t l_606[8][8][4] = {{{(-8L),0x27F1L,0x8E3DL,0L},{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L},{0x83A0L,0x0A99L,(-8L),0x78D9L},{(-7L),0x0A99L,0x8E3DL,0x0A99L},{(-8L),0x27F1L,0x8E3DL,0L},{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L}},{{0x83A0L,0x0A99L,(-8L),0x78D9L},{(-7L),0x0A99L,0x8E3DL,0x0A99L},{(-8L),0x27F1L,0x8E3DL,0L},{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L},{0x83A0L,0x0A99L,(-8L),0x78D9L},{(-7L),0x0A99L,0x8E3DL,0x0A99L},{(-8L),0x27F1L,0x8E3DL,0L}},{{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L},{0x83A0L,0x0A99L,(-8L),0x78D9L},{(-7L),0x0A99L,0x8E3DL,0x0A99L},{(-8L),0x27F1L,0x8E3DL,0L},{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L},{0x83A0L,0x0A99L,(-8L),0x78D9L}},{{(-7L),0x0A99L,0x8E3DL,0x0A99L},{(-8L),0x27F1L,0x8E3DL,0L},{(-7L),0xD3EDL,(-8L),0L},{0x83A0L,0x27F1L,0x83A0L,0x0A99L},{0x83A0L,0x0A99L,(-8L),0x78D9L},{(-7L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L}},{{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L}},{{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L}},{{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L}},{{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L},{(-8L),0x78D9L,0xD993L,0x78D9L},{0x83A0L,0xD3EDL,0xD993L,0x27F1L},{(-8L),0x0A99L,0x83A0L,0x27F1L},{0x8E3DL,0xD3EDL,0x8E3DL,0x78D9L},{0x8E3DL,0x78D9L,0x83A0L,0L}}};
        int8_t l_610[3][2];
        uint16_t l_656 = 0UL;
        int16_t l_671 = 0x2B31L;
        int32_t l_696 = 0xBE0464C7L;
        struct S0 l_699 = {0x68DD6251L,0x73EA3B35BDD9A21ELL,-1L};
        const struct S0 *l_702 = &l_698[2];
        const int32_t ***** const l_703 = (void*)0;
        int32_t ****l_705 = (void*)0;
        int32_t *****l_704 = &l_705;
        uint8_t ****l_709 = &g_466;
        const uint64_t *l_780 = &g_314;
        int64_t l_802 = (-8L);
        const uint8_t l_829[2][2][6] = {{{0UL,1UL,251UL,1UL,0UL,0x31L},{0UL,1UL,251UL,1UL,0UL,0x31L}},{{0UL,1UL,251UL,1UL,0UL,0x31L},{0UL,1UL,251UL,1UL,0UL,0x31L}}};
        int8_t l_920 = 0x18L;
        int32_t l_935 = 3L;
        int16_t l_937 = 0L;
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_601[i] = 0xA7A60C50L;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_610[i][j] = 0x97L;
        }
        /* Several things happen inside this condition. The decrement through g_466 lowers g_216 by
           one. The comparison result, 0 or 1, is written through g_177 and then ANDed into l_588.
           The store into *l_587 sits to the right of || after a non-zero constant, so it is
           short-circuited and g_115[0] keeps its value. */
        if ((l_588 &= ((*g_177) = (((safe_rshift_func_int8_t_s_s(((safe_mul_func_int8_t_s_s(((--(***g_466)) || l_581), (safe_mod_func_int16_t_s_s(l_581, l_584[0][1][3])))) || l_585), (g_71[2][6] < (g_586 , (4294967290UL || (l_584[0][1][3] | ((*l_587) = 0x4AEBEDAEL))))))) < p_23) == 1UL))))
        { /* block id: 285 */
            int32_t *l_589 = &g_208;
            int32_t *l_590 = &g_71[2][6];
            int32_t *l_591 = &g_208;
            int32_t *l_592 = &g_115[0];
            int32_t *l_593 = (void*)0;
            int32_t *l_594 = (void*)0;
            int32_t *l_595 = &g_115[0];
            int32_t *l_596 = &g_71[2][6];
            int32_t *l_597 = &g_115[0];
            int32_t *l_598 = &l_588;
            int32_t *l_599[8][10][1] = {{{(void*)0},{&g_115[0]},{&g_71[1][8]},{&g_208},{&g_208},{&g_71[1][8]},{&g_115[0]},{(void*)0},{&l_588},{&g_71[1][5]}},{{&g_208},{&g_8},{&g_71[1][5]},{&g_115[0]},{&g_115[0]},{&g_115[0]},{&g_71[1][5]},{&g_8},{&g_208},{&g_71[1][5]}},{{&l_588},{(void*)0},{&g_115[0]},{&g_71[1][8]},{&g_208},{&g_208},{&g_71[1][8]},{&g_71[1][8]},{&l_581},{&g_115[0]}},{{&g_115[0]},{&g_71[0][3]},{(void*)0},{&g_115[0]},{&g_71[1][8]},{(void*)0},{&g_71[1][8]},{&g_115[0]},{(void*)0},{&g_71[0][3]}},{{&g_115[0]},{&g_115[0]},{&l_581},{&g_71[1][8]},{&l_581},{&g_71[0][3]},{&g_71[0][3]},{&l_581},{&g_71[1][8]},{&l_581}},{{&g_115[0]},{&g_115[0]},{&g_71[0][3]},{(void*)0},{&g_115[0]},{&g_71[1][8]},{(void*)0},{&g_71[1][8]},{&g_115[0]},{(void*)0}},{{&g_71[0][3]},{&g_115[0]},{&g_115[0]},{&l_581},{&g_71[1][8]},{&l_581},{&g_71[0][3]},{&g_71[0][3]},{&l_581},{&g_71[1][8]}},{{&l_581},{&g_115[0]},{&g_115[0]},{&g_71[0][3]},{(void*)0},{&g_115[0]},{&g_71[1][8]},{(void*)0},{&g_71[1][8]},{&g_115[0]}}};
            uint16_t l_607 = 0xC6F1L;
            int64_t l_614 = 0x7BD29359FF7A08F0LL;
            uint8_t l_616 = 0x0AL;
            int64_t l_697 = (-7L);
            int i, j, k;
            l_607++;
            l_611++;
            l_616--;
            /* Counts 0, 2, 4 and ends with l_604 at 6. The step helper works on 16-bit unsigned
               values, which is harmless for numbers this small but would wrap above 65535. */
            for (l_604 = 0; (l_604 < 5); l_604 = safe_add_func_uint16_t_u_u(l_604, 2))
            { /* block id: 291 */
                int32_t l_639 = 0x57EE3B43L;
                uint64_t *l_648[5][4][3] = {{{&g_314,&g_314,&g_314},{&g_314,&g_314,&g_314},{&g_314,&g_249,&g_314},{&g_314,&g_314,&g_249}},{{&g_249,&g_249,&g_314},{&g_249,&g_314,&g_249},{&g_249,&g_314,&g_249},{&g_314,&g_249,&g_249}},{{&g_314,&g_314,&g_314},{&g_314,&g_249,&g_249},{&g_314,&g_314,&g_314},{&g_314,&g_314,&g_314}},{{&g_314,&g_249,&g_314},{&g_314,&g_314,&g_249},{&g_249,&g_249,&g_314},{&g_249,&g_314,&g_249}},{{&g_249,&g_314,&g_249},{&g_314,&g_249,&g_249},{&g_314,&g_314,&g_314},{&g_314,&g_249,&g_249}}};
                int32_t l_649[10][1] = {{0x0F3F602DL},{0xA098EE32L},{0L},{0L},{0xA098EE32L},{0x0F3F602DL},{0xA098EE32L},{0L},{0L},{0xA098EE32L}};
                int16_t *l_654[1][10] = {{&g_571,&g_571,&g_571,&g_571,&g_571,&g_571,&g_571,&g_571,&g_571,&g_571}};
                int32_t l_655 = (-5L);
                int32_t *l_670 = (void*)0;
                int32_t l_691 = 0x4E05884BL;
                int i, j, k;
            }
        }
        else
        { /* block id: 323 */
            uint8_t l_708 = 0x77L;
            int32_t l_755 = 6L;
            uint32_t *l_776 = &l_698[2].f0;
            uint32_t **l_775 = &l_776;
            int32_t *****l_790 = &l_707;
            uint16_t l_799 = 3UL;
            int16_t *l_830 = &g_255.f2;
            uint32_t l_866[5];
            struct S0 *l_880 = &g_255;
            uint8_t * const *l_906[2][8] = {{&g_361,&g_361,&g_361,&g_361,&g_361,&g_361,&g_361,&g_361},{&g_361,&g_361,&g_361,&g_361,&g_361,&g_361,&g_361,&g_361}};
            uint8_t * const **l_905 = &l_906[0][1];
            uint8_t * const ***l_904 = &l_905;
            uint8_t * const ****l_903[10] = {&l_904,&l_904,&l_904,&l_904,&l_904,&l_904,&l_904,&l_904,&l_904,&l_904};
            uint32_t l_915 = 0x64BC1626L;
            int i, j;
            for (i = 0; i < 5; i++)
                l_866[i] = 4294967295UL;
            (*g_405) = l_698[2];
            (*g_405) = l_699;
            /* Uses the global g_96 as the counter with a bound of 0, so there is one pass and g_96
               holds 1 afterwards. */
            for (g_96 = 0; (g_96 <= 0); g_96 += 1)
            { /* block id: 328 */
                uint16_t l_713 = 0x6BC6L;
                uint8_t ***l_731 = &g_360[0];
                int32_t l_734[10][9][2] = {{{0L,9L},{0xAC0241D3L,(-6L)},{0x4659FBA9L,(-6L)},{0xAC0241D3L,9L},{0L,(-3L)},{0x8E250E61L,0xC08EC12FL},{(-4L),(-6L)},{0xD0C1107FL,0x82CD0863L},{(-4L),9L}},{{0x8E250E61L,1L},{0L,0xC08EC12FL},{0xAC0241D3L,0x82CD0863L},{0x4659FBA9L,0x82CD0863L},{0xAC0241D3L,0xC08EC12FL},{0L,1L},{0x8E250E61L,9L},{0x05EA891BL,(-3L)},{0xAC0241D3L,1L}},{{0x05EA891BL,5L},{0xD0C1107FL,9L},{0x4659FBA9L,(-4L)},{1L,1L},{(-4L),1L},{1L,(-4L)},{0x4659FBA9L,9L},{0xD0C1107FL,5L},{0x05EA891BL,1L}},{{0xAC0241D3L,(-3L)},{0x05EA891BL,(-4L)},{0xD0C1107FL,0xC08EC12FL},{0x4659FBA9L,5L},{1L,(-3L)},{(-4L),(-3L)},{1L,5L},{0x4659FBA9L,0xC08EC12FL},{0xD0C1107FL,(-4L)}},{{0x05EA891BL,(-3L)},{0xAC0241D3L,1L},{0x05EA891BL,5L},{0xD0C1107FL,9L},{0x4659FBA9L,(-4L)},{1L,1L},{(-4L),1L},{1L,(-4L)},{0x4659FBA9L,9L}},{{0xD0C1107FL,5L},{0x05EA891BL,1L},{0xAC0241D3L,(-3L)},{0x05EA891BL,(-4L)},{0xD0C1107FL,0xC08EC12FL},{0x4659FBA9L,5L},{1L,(-3L)},{(-4L),(-3L)},{1L,5L}},{{0x4659FBA9L,0xC08EC12FL},{0xD0C1107FL,(-4L)},{0x05EA891BL,(-3L)},{0xAC0241D3L,1L},{0x05EA891BL,5L},{0xD0C1107FL,9L},{0x4659FBA9L,(-4L)},{1L,1L},{(-4L),1L}},{{1L,(-4L)},{0x4659FBA9L,9L},{0xD0C1107FL,5L},{0x05EA891BL,1L},{0xAC0241D3L,(-3L)},{0x05EA891BL,(-4L)},{0xD0C1107FL,0xC08EC12FL},{0x4659FBA9L,5L},{1L,(-3L)}},{{(-4L),(-3L)},{1L,5L},{0x4659FBA9L,0xC08EC12FL},{0xD0C1107FL,(-4L)},{0x05EA891BL,(-3L)},{0xAC0241D3L,1L},{0x05EA891BL,5L},{0xD0C1107FL,9L},{0x4659FBA9L,(-4L)}},{{1L,1L},{(-4L),1L},{1L,(-4L)},{0x4659FBA9L,9L},{0xD0C1107FL,5L},{0x05EA891BL,1L},{0xAC0241D3L,(-3L)},{0x05EA891BL,(-4L)},{0xD0C1107FL,0xC08EC12FL}}};
                int16_t **l_781 = (void*)0;
                int32_t ****l_847[1][1][5] = {{{&g_279,&g_279,&g_279,&g_279,&g_279}}};
                const int32_t l_867[6][8][4] = {{{1L,9L,0L,(-5L)},{(-1L),1L,(-10L),0x3F765334L},{6L,0xA940CAA4L,1L,0xD232761AL},{0x28544880L,(-1L),0L,(-5L)},{0x733B66FAL,(-1L),0x7AE80537L,(-5L)},{0L,1L,0L,(-1L)},{0xF6CA3FC6L,0xEAEB9977L,0L,0L},{0x720A8167L,0x720A8167L,0x7AE80537L,0xD232761AL}},{{4L,1L,0L,6L},{0x28544880L,9L,0xA015F621L,0x41579C32L},{(-5L),0L,(-1L),0x28544880L},{0L,(-10L),3L,1L},{(-6L),0xF6CA3FC6L,0xC7D52738L,0L},{0xE4E3E39CL,0x8051090CL,0x3F765334L,0L},{0L,0xC7D52738L,0xA015F621L,0L},{(-6L),0L,0L,0x17D488D2L}},{{0x28544880L,1L,(-1L),1L},{0xF6CA3FC6L,0x7AE80537L,0x17D488D2L,(-7L)},{0x54CD28BBL,0xA940CAA4L,0x54CD28BBL,0x17D488D2L},{0L,0L,4L,0L},{1L,0xC7D52738L,3L,0L},{0xA015F621L,1L,3L,0L},{1L,(-5L),4L,(-7L)},{0L,(-10L),0x54CD28BBL,0L}},{{0x54CD28BBL,0L,0x17D488D2L,0x41579C32L},{0xF6CA3FC6L,0x28544880L,(-1L),0L},{0x28544880L,(-10L),0L,(-7L)},{(-6L),1L,0xA015F621L,0L},{0L,0xA940CAA4L,0x3F765334L,0x28544880L},{0xE4E3E39CL,0xC7D52738L,0xC7D52738L,0xE4E3E39CL},{(-6L),0x28544880L,3L,0x17D488D2L},{0L,0x8051090CL,(-1L),(-7L)}},{{(-5L),0x7AE80537L,0xA015F621L,(-7L)},{0x54CD28BBL,0x8051090CL,0x41579C32L,0x17D488D2L},{0L,0x28544880L,4L,0xE4E3E39CL},{0xF6CA3FC6L,0xC7D52738L,0L,0x28544880L},{0xA015F621L,0xA940CAA4L,(-1L),0L},{(-5L),1L,4L,(-7L)},{0xE4E3E39CL,(-10L),(-10L),0L},{0x54CD28BBL,0x28544880L,0xC7D52738L,0x41579C32L}},{{1L,0L,(-1L),0L},{0L,(-10L),(-1L),(-7L)},{(-6L),(-5L),0x17D488D2L,0L},{0L,1L,0x3F765334L,0L},{0L,0xC7D52738L,0x17D488D2L,0L},{(-6L),0L,(-1L),0x17D488D2L},{0L,0xA940CAA4L,(-1L),(-7L)},{1L,0x7AE80537L,0xC7D52738L,1L}}};
                struct S0 l_888 = {4294967290UL,-4L,0x956EL};
                int i, j, k;
            }
        }
        /* Tests the same int that the condition above has just set to 0 or 1. A 1 skips the two
           loops below but still runs the step of the for loop, so g_241 advances by 6 either way. */
        if ((*g_177))
            continue;
        /* l_796 is unsigned, so -27 becomes 2^32 - 27 = 4294967269. That is not equal to 10, the
           test fails at once, and the store into *p_25 in the body is not performed. */
        for (l_796 = (-27); (l_796 == 10); ++l_796)
        { /* block id: 409 */
            int16_t l_930 = (-2L);
            int32_t *l_931 = (void*)0;
            int32_t *l_932 = &l_581;
            int32_t *l_933 = &l_588;
            int32_t *l_934[4][1] = {{&g_71[0][4]},{&g_71[2][6]},{&g_71[0][4]},{&g_71[2][6]}};
            uint8_t l_938 = 246UL;
            int i, j;
            (*p_25) = (void*)0;
            l_938++;
        }
        for (l_600 = (-18); (l_600 == (-6)); l_600 = safe_add_func_int32_t_s_s(l_600, 8))
        { /* block id: 415 */
            uint8_t l_943 = 0x37L;
            l_943++;
        }
    }
    /* Dereferences one level only, so *p_25 itself may be null; the caller then simply receives
       null. */
    return (*p_25);
}


/* ------------------------------------------ */
/* 
 * reads : g_314 g_255.f2 g_208 g_216 g_571 g_249 g_405 g_255 g_404
 * writes: g_314 g_571
 */
static int32_t * func_28(const uint64_t  p_29, int32_t * p_30)
{ /* block id: 272 */
    /* All nine elements hold 0x7BC5. The call below depends on element [0][8] being non-zero,
       because that decides whether the right side of an || is evaluated. */
    uint16_t l_554[1][9] = {{0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L,0x7BC5L}};
    struct S0 *l_559[10];
    uint64_t *l_562 = (void*)0;
    uint64_t *l_563 = &g_314;
    uint16_t l_568 = 0xB43DL;
    uint32_t l_569 = 18446744073709551615UL;
    int16_t *l_570 = &g_571;
    int32_t **l_572[2][5][8] = {{{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,(void*)0},{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,(void*)0,(void*)0,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,&g_177,&g_177,(void*)0,&g_177,&g_177,&g_177,&g_177}},{{&g_177,&g_177,&g_177,&g_177,(void*)0,&g_177,&g_177,&g_177},{(void*)0,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177},{&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177,&g_177}}};
    int i, j, k;
    for (i = 0; i < 10; i++)
        l_559[i] = &g_255;
    /* l_554[0][8] is non-zero, so || stops there and neither the OR into g_571 nor the increment
       of g_314 is carried out. The commas then leave g_255.f2, which is added to g_249 and
       compared with a constant, so p_33 is 0 or 1. Replacing || with | would bring both updates
       into effect. */
    p_30 = func_32(((safe_add_func_uint64_t_u_u((((l_554[0][8] || ((*l_570) |= ((((((safe_add_func_int16_t_s_s((safe_mul_func_int8_t_s_s((l_559[6] == l_559[6]), ((safe_add_func_uint64_t_u_u(((*l_563)++), (((safe_lshift_func_uint16_t_u_u(((g_255.f2 ^ (((l_568 <= (g_208 == l_554[0][7])) || 0xFEL) && l_554[0][4])) , l_554[0][6]), l_554[0][4])) == g_216) , 1UL))) != 0x4EDE8DD4FD84C86DLL))), l_569)) == p_29) , (void*)0) == &g_405) , l_554[0][7]) & g_216))) , g_571) , g_255.f2), g_249)) != 0xD261E3F9L), p_30, (*g_405), g_208, (**g_404));
    return p_30;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t * func_32(int8_t  p_33, const int32_t * p_34, struct S0  p_35, uint64_t  p_36, struct S0  p_37)
{ /* block id: 269 */
    /* Mixes addresses of globals with nulls, so the row and column chosen for the return matter:
       [1][0][6] is &g_8, while [0][0][0] is null. */
    int32_t *l_551[4][1][7] = {{{(void*)0,&g_115[0],&g_8,&g_115[0],(void*)0,(void*)0,&g_115[0]}},{{&g_8,&g_8,&g_8,&g_208,&g_208,&g_8,&g_8}},{{&g_115[0],&g_71[2][6],&g_8,&g_8,&g_71[2][6],&g_115[0],&g_71[2][6]}},{{&g_8,&g_208,&g_208,&g_8,&g_8,&g_8,&g_208}}};
    int i, j, k;
    /* Assigns the element to itself, so the table is unchanged. */
    l_551[3][0][2] = l_551[3][0][2];
    return l_551[1][0][6];
}


/* ------------------------------------------ */
/* 
 * reads : g_71
 * writes:
 */
static uint16_t  func_40(int32_t ** p_41, uint16_t  p_42, int32_t  p_43, const int16_t  p_44)
{ /* block id: 6 */
    uint64_t l_47 = 18446744073709551615UL;
    int32_t l_395 = 0xA83FCF20L;
    int32_t l_396 = 0xC23C6D60L;
    int32_t l_397 = 0xED7406FBL;
    int32_t l_398 = 0x6BC0FC32L;
    int32_t l_399[2][2] = {{0x2379CF20L,0x2379CF20L},{0x2379CF20L,0x2379CF20L}};
    int32_t l_400 = 1L;
    int32_t **l_473 = &g_177;
    uint32_t l_484 = 0x208D78ACL;
    int16_t l_486 = 0x2BF6L;
    uint8_t l_533[4];
    uint32_t l_534 = 18446744073709551615UL;
    int32_t *l_535 = &l_397;
    int32_t *l_536 = &l_395;
    int32_t *l_537 = &l_397;
    int32_t *l_538 = &l_395;
    int32_t *l_539 = (void*)0;
    /* The pointer that decides the return value: it names g_71[0][3], which is initialized to 1.
       The other locals play no part in the result. */
    int32_t *l_540 = &g_71[0][3];
    int32_t *l_541[10][5] = {{&l_396,&g_208,&g_8,&g_115[0],&g_8},{&l_399[1][1],(void*)0,&l_399[1][1],&l_399[1][1],&l_399[1][1]},{&g_115[1],&g_115[0],&g_115[1],&g_208,&l_395},{&l_399[1][1],&g_71[2][6],&l_396,(void*)0,&g_71[2][6]},{&l_396,&g_115[0],&l_399[1][0],&g_115[0],&l_396},{&g_71[2][6],(void*)0,&l_396,&g_71[2][6],&l_399[1][1]},{&l_395,&g_208,&g_115[1],&g_115[0],&g_115[1]},{&l_399[1][1],&l_399[1][1],&l_399[1][1],(void*)0,&l_399[1][1]},{&g_8,&g_115[0],&g_8,&g_208,&l_396},{&l_399[1][1],&l_396,&l_396,&l_399[1][1],&g_71[2][6]}};
    int16_t l_542[7][1] = {{1L},{1L},{0x004AL},{1L},{1L},{0x004AL},{1L}};
    int8_t l_543[3];
    int i, j;
    /* l_533 and l_543 are declared without initializers, so these two loops supply their values. */
    for (i = 0; i < 4; i++)
        l_533[i] = 255UL;
    for (i = 0; i < 3; i++)
        l_543[i] = 7L;
    return (*l_540);
}


/* ------------------------------------------ */
/* 
 * reads : g_255.f0 g_255.f2 g_183 g_223 g_224 g_96 g_122 g_177 g_71 g_115
 * writes: g_255.f0 g_275 g_224 g_279 g_96 g_71 g_177 g_251
 */
static int32_t * const  func_50(uint32_t  p_51, int32_t ** p_52, int8_t  p_53)
{ /* block id: 90 */
    struct S0 *l_254 = &g_255;
    int32_t *l_257[8] = {&g_71[2][6],(void*)0,(void*)0,&g_71[2][6],(void*)0,(void*)0,&g_71[2][6],(void*)0};
    uint64_t l_273 = 18446744073709551607UL;
    int8_t *l_287 = &g_96;
    int32_t l_290 = 5L;
    const uint32_t l_311[1][10][8] = {{{9UL,9UL,0xE6689439L,9UL,9UL,0xE6689439L,9UL,9UL},{0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL},{9UL,0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L},{9UL,9UL,0xE6689439L,9UL,9UL,0xE6689439L,9UL,9UL},{0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL,0xE6689439L,0xE6689439L,0x63DF35F9L},{0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L,0xE6689439L},{0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L},{0xE6689439L,0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L},{0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L,0xE6689439L,0xE6689439L,0x63DF35F9L,0xE6689439L},{0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L,9UL,0x63DF35F9L,0x63DF35F9L}}};
    int32_t * const l_328[7][8][4] = {{{&g_115[0],&g_115[0],&g_71[2][6],&g_208},{&g_115[0],&g_115[1],(void*)0,&g_71[2][6]},{&l_290,&g_71[2][6],&l_290,&g_115[0]},{&g_71[2][6],&g_115[0],&g_71[2][6],&g_115[0]},{&g_71[0][6],&g_115[0],(void*)0,&g_115[0]},{&g_8,(void*)0,&g_208,&g_115[0]},{&g_71[0][3],&g_71[2][6],(void*)0,&g_115[1]},{&g_8,&l_290,(void*)0,&l_290}},{{&g_8,&l_290,(void*)0,&g_115[1]},{&g_71[0][3],&l_290,&g_208,&g_71[2][8]},{&g_8,&g_8,(void*)0,&g_8},{&g_71[0][6],&g_208,&g_71[2][6],(void*)0},{&g_71[2][6],&g_115[0],&l_290,&l_290},{&l_290,&g_115[0],(void*)0,&g_8},{&g_115[0],(void*)0,&g_71[2][6],(void*)0},{&g_115[0],&g_115[0],(void*)0,&g_71[2][5]}},{{&g_115[0],&g_8,(void*)0,&g_71[0][6]},{&g_115[0],&g_71[2][6],&g_8,&g_115[1]},{&g_208,&g_208,&g_71[2][6],&g_71[2][6]},{&g_71[2][6],&l_290,&g_115[0],&g_115[0]},{&g_115[0],&g_71[2][6],&g_8,&g_115[0]},{&g_115[0],&l_290,(void*)0,(void*)0},{&g_115[0],&g_115[0],&g_8,&g_115[0]},{&g_115[0],&g_8,&g_71[2][6],&g_115[0]}},{{&g_115[1],&g_115[1],&l_290,&g_71[2][6]},{&l_290,&g_115[1],&g_115[0],&g_115[0]},{&g_115[1],&g_8,&g_71[2][6],&g_115[0]},{&g_71[2][8],&g_115[0],&l_290,(void*)0},{&g_8,&l_290,&g_8,&g_115[0]},{(void*)0,&g_71[2][6],(void*)0,&g_115[0]},{&l_290,&l_290,(void*)0,&g_71[2][6]},{&g_8,&g_208,&g_115[1],&g_115[1]}},{{(void*)0,&g_71[2][6],&g_208,&g_71[0][6]},{&g_71[2][5],&g_8,&l_290,&g_71[2][5]},{&g_71[0][6],&g_115[0],(void*)0,(void*)0},{&g_115[1],(void*)0,&l_290,&g_8},{&g_71[2][6],&g_115[0],&l_290,&l_290},{&g_71[2][6],&g_71[2][6],&g_115[0],&g_71[2][6]},{(void*)0,(void*)0,(void*)0,&g_8},{&g_8,(void*)0,&g_8,&g_208}},{{(void*)0,&g_71[2][8],&l_290,&g_71[0][3]},{&l_290,&g_71[0][4],&g_71[2][6],&g_71[2][8]},{&g_115[0],(void*)0,&g_71[2][6],&l_290},{&l_290,&g_8,&l_290,(void*)0},{(void*)0,(void*)0,&g_8,&g_115[0]},{&g_8,&g_115[0],(void*)0,(void*)0},{(void*)0,&l_290,&g_115[0],&l_290},{&g_71[2][6],&g_71[2][6],&g_8,&g_8}},{{&g_8,&g_71[0][3],&g_71[0][4],(void*)0},{&g_71[0][3],&l_290,&g_71[0][6],(void*)0},{&g_71[2][6],&g_8,&l_290,&g_115[0]},{&l_290,(void*)0,(void*)0,&g_115[1]},{&g_71[2][6],&g_8,&g_115[1],&g_71[2][6]},{(void*)0,&g_8,&g_208,&g_71[2][8]},{&l_290,&g_115[0],&g_115[0],&g_71[2][6]},{&g_71[2][6],&g_71[2][8],&g_8,&g_71[2][6]}}};
    int32_t * const l_329 = &g_71[2][6];
    int i, j, k;
    l_254 = l_254;
    /* p_53 is converted to unsigned long and only its lowest bit is flipped, so the result is zero
       for exactly one input, 1. For example 0 ^ 1 is 1 and 3 ^ 1 is 2, both true, while 1 ^ 1 is 0
       and selects the else branch. */
    if ((p_53 ^ 1UL))
    { /* block id: 92 */
        int32_t *l_256 = (void*)0;
        int32_t l_272[1];
        int8_t **l_292 = (void*)0;
        int8_t ***l_291 = &l_292;
        int8_t **l_297 = &g_122;
        int i;
        for (i = 0; i < 1; i++)
            l_272[i] = 2L;
        l_257[4] = l_256;
        /* The counter is a member of the global g_255, so its progress is visible outside and
           persists after an early return. It also indexes g_66, which has six entries, so the
           bound of 5 must not be raised on its own. */
        for (g_255.f0 = 0; (g_255.f0 <= 5); g_255.f0 += 1)
        { /* block id: 96 */
            uint16_t *l_274[7][6] = {{&g_275[7][1][2],&g_275[1][3][5],&g_275[1][2][4],(void*)0,&g_275[6][1][0],&g_275[8][0][0]},{(void*)0,&g_275[6][1][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[6][1][0],&g_275[1][3][5]},{&g_275[3][2][4],&g_275[1][3][5],(void*)0,&g_275[7][1][2],(void*)0,&g_275[1][3][5]},{&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[8][0][0],&g_275[1][2][4],&g_275[8][0][0]},{&g_275[8][0][0],(void*)0,&g_275[1][2][4],&g_275[7][1][2],&g_275[8][0][0],&g_275[6][1][0]},{&g_275[3][2][4],(void*)0,&g_275[8][0][0],&g_275[8][0][0],&g_275[1][2][4],&g_275[1][2][4]},{(void*)0,&g_275[8][0][0],&g_275[8][0][0],(void*)0,(void*)0,&g_275[6][1][0]}};
            int32_t l_276 = 0xEDF93BD7L;
            /* The address returned by the early exit. The pointer is const but its target is not,
               and the loop on g_96 toggles a bit in that target. */
            int32_t * const l_280 = &g_71[2][5];
            int8_t **l_295 = &g_122;
            int32_t l_316 = 0x9E8E63CBL;
            int32_t l_317 = 0xF2678B39L;
            int32_t l_318 = (-7L);
            int32_t l_319 = 0xA04A8153L;
            int32_t l_320 = 5L;
            int32_t l_321[9];
            int32_t l_322[7][9][2] = {{{1L,0xD0CF3FB1L},{1L,0xD223E1E1L},{(-1L),0x3D7A2265L},{0xD223E1E1L,5L},{0x75F35C96L,0xD223E1E1L},{0xD0CF3FB1L,1L},{1L,0x627BE554L},{0x75F35C96L,0x3D7A2265L},{0x627BE554L,0x3D7A2265L}},{{0x75F35C96L,0x627BE554L},{1L,1L},{0xD0CF3FB1L,0xD223E1E1L},{0x75F35C96L,5L},{0xD223E1E1L,0x3D7A2265L},{(-1L),0xD223E1E1L},{1L,0xD0CF3FB1L},{1L,0xD223E1E1L},{(-1L),0x3D7A2265L}},{{0xD223E1E1L,5L},{0x75F35C96L,0xD223E1E1L},{0xD0CF3FB1L,1L},{1L,0x627BE554L},{0x75F35C96L,0x3D7A2265L},{0x627BE554L,0x3D7A2265L},{0x75F35C96L,0x627BE554L},{1L,1L},{0xD0CF3FB1L,0xD223E1E1L}},{{0x75F35C96L,5L},{0xD223E1E1L,0x3D7A2265L},{(-1L),0xD223E1E1L},{1L,0xD0CF3FB1L},{1L,0xD223E1E1L},{(-1L),0x3D7A2265L},{0xD223E1E1L,5L},{0x75F35C96L,0xD223E1E1L},{0xD0CF3FB1L,1L}},{{1L,0x4597D608L},{0xFB1E424FL,0xD0CF3FB1L},{0x4597D608L,0xD0CF3FB1L},{0xFB1E424FL,0x4597D608L},{0x627BE554L,0x627BE554L},{0xA6907D06L,(-1L)},{0xFB1E424FL,(-7L)},{(-1L),0xD0CF3FB1L},{(-8L),(-1L)}},{{0x627BE554L,0xA6907D06L},{0x627BE554L,(-1L)},{(-8L),0xD0CF3FB1L},{(-1L),(-7L)},{0xFB1E424FL,(-1L)},{0xA6907D06L,0x627BE554L},{0x627BE554L,0x4597D608L},{0xFB1E424FL,0xD0CF3FB1L},{0x4597D608L,0xD0CF3FB1L}},{{0xFB1E424FL,0x4597D608L},{0x627BE554L,0x627BE554L},{0xA6907D06L,(-1L)},{0xFB1E424FL,(-7L)},{(-1L),0xD0CF3FB1L},{(-8L),(-1L)},{0x627BE554L,0xA6907D06L},{0x627BE554L,(-1L)},{(-8L),0xD0CF3FB1L}}};
            int i, j, k;
            for (i = 0; i < 9; i++)
                l_321[i] = (-8L);
            /* The trailing || (-1L) makes the stored value 1, so g_275[8][0][0] becomes 1, though
               the left side is still evaluated with its volatile read through g_223. Adding l_276
               in 16 bits gives 0x3BD7 + 1 = 0x3BD8. Whether g_255.f2 equals that yields 0 or 1,
               which is then compared with g_96. With the initial values this is 0 > -1, so the
               first branch is taken. */
            if (((safe_mod_func_uint8_t_u_u((g_255.f2 == (safe_add_func_uint16_t_u_u((g_275[8][0][0] = ((((void*)0 == &g_66[g_255.f0]) >= (0xECB8L == (((9L > (safe_rshift_func_uint8_t_u_s((p_53 || (safe_rshift_func_uint8_t_u_u(0x05L, 2))), ((safe_mod_func_uint64_t_u_u((safe_mul_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_u(0x4A39L, ((g_183[6] != p_53) < l_272[0]))), 1L)), l_273)) > (-1L))))) , (*g_223)) || g_96))) || (-1L))), l_276))), 2L)) > (*g_122)))
            { /* block id: 98 */
                /* The address of an element of a global array, so g_279 can keep it after this
                   block ends. */
                int32_t ***l_277 = &g_176[3][0];
                int32_t ****l_278[4][6][9] = {{{&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277},{(void*)0,(void*)0,(void*)0,(void*)0,&l_277,(void*)0,&l_277,(void*)0,&l_277},{&l_277,(void*)0,&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,(void*)0},{&l_277,(void*)0,&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,&l_277},{&l_277,(void*)0,&l_277,&l_277,(void*)0,(void*)0,&l_277,&l_277,(void*)0},{&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,&l_277,&l_277,&l_277}},{{(void*)0,(void*)0,(void*)0,&l_277,(void*)0,(void*)0,(void*)0,(void*)0,&l_277},{(void*)0,&l_277,(void*)0,&l_277,(void*)0,&l_277,&l_277,&l_277,(void*)0},{&l_277,(void*)0,(void*)0,&l_277,(void*)0,(void*)0,&l_277,(void*)0,(void*)0},{&l_277,(void*)0,&l_277,&l_277,(void*)0,&l_277,&l_277,&l_277,(void*)0},{&l_277,&l_277,&l_277,(void*)0,&l_277,(void*)0,&l_277,&l_277,&l_277},{&l_277,&l_277,(void*)0,&l_277,(void*)0,(void*)0,&l_277,(void*)0,&l_277}},{{&l_277,&l_277,(void*)0,&l_277,&l_277,&l_277,&l_277,(void*)0,(void*)0},{&l_277,(void*)0,(void*)0,(void*)0,&l_277,&l_277,&l_277,(void*)0,&l_277},{(void*)0,(void*)0,&l_277,&l_277,(void*)0,&l_277,&l_277,&l_277,(void*)0},{&l_277,&l_277,&l_277,(void*)0,&l_277,&l_277,(void*)0,&l_277,&l_277},{&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,(void*)0,&l_277,&l_277},{&l_277,&l_277,&l_277,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}},{{&l_277,(void*)0,(void*)0,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277},{&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,&l_277,&l_277},{&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,(void*)0,&l_277,&l_277},{&l_277,&l_277,&l_277,(void*)0,(void*)0,(void*)0,&l_277,(void*)0,&l_277},{&l_277,&l_277,&l_277,(void*)0,&l_277,&l_277,(void*)0,&l_277,&l_277},{&l_277,(void*)0,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277,&l_277}}};
                int i, j, k;
                (*g_223) ^= (**p_52);
                g_279 = l_277;
            }
            else
            { /* block id: 101 */
                return l_280;
            }
            /* One pass, leaving g_96 at 1. On the next outer pass the test above compares 0 or 1
               with 1, fails, and returns &g_71[2][5]. The outer loop thus ends there with g_255.f0
               at 1, well before its own bound of 5. */
            for (g_96 = 0; (g_96 <= 0); g_96 += 1)
            { /* block id: 106 */
                struct S0 l_282 = {4294967291UL,0x14A238A759260AA1LL,0x2436L};
                int32_t **l_285 = (void*)0;
                int32_t **l_286 = &l_257[7];
                int8_t *l_288 = &g_289[0][2][4];
                /* Compared with *p_52 after the local address &l_272[0] has been stored. A caller
                   cannot hold that address, so the comparison gives 1, l_290 becomes 1, and the
                   XOR flips the lowest bit of g_71[2][5]: its initial 7 becomes 6. */
                int8_t ***l_296 = (void*)0;
                int8_t *l_302 = &g_289[0][2][4];
                uint64_t *l_312 = &g_249;
                int16_t *l_313 = &l_282.f2;
                int32_t l_315[10][9] = {{(-10L),0xC1FE2523L,0x5C516F00L,7L,(-7L),0xDF4F290FL,0x131A39DEL,0xDF4F290FL,(-7L)},{0xAD8BABC1L,0x70129086L,0x70129086L,0xAD8BABC1L,0xF796F7ADL,(-1L),0x43BC1766L,0x60089F56L,0x7967D72DL},{7L,0L,0x9D9401A7L,0x131A39DEL,0x13424339L,7L,0x634273FCL,0x634273FCL,7L},{0xF796F7ADL,0x1FDCB0ECL,0xAD8BABC1L,0x1FDCB0ECL,0xF796F7ADL,0x60089F56L,1L,0L,0x70129086L},{0xC1FE2523L,0xA3A65D18L,0xDF4F290FL,7L,(-7L),0L,1L,(-7L),1L},{0x60089F56L,1L,0x0729C8DFL,0x0729C8DFL,1L,0x60089F56L,0x10EE1433L,0xF796F7ADL,7L},{0x396A4ADBL,0x634273FCL,(-7L),(-7L),1L,7L,0x9B2EC9E8L,0xCB006556L,0xCB006556L},{0x10EE1433L,(-1L),0xDAC24A83L,0L,0xDAC24A83L,(-1L),0x10EE1433L,0x0729C8DFL,0x561D6E94L},{0L,0xCB006556L,7L,(-10L),0x9D9401A7L,0xDF4F290FL,1L,0xA3A65D18L,7L},{0x0729C8DFL,1L,0x561D6E94L,(-1L),(-1L),0x561D6E94L,1L,0x0729C8DFL,9L}};
                int64_t l_323 = (-9L);
                int16_t l_324 = 0x0479L;
                uint32_t l_325 = 5UL;
                int i, j;
                (*g_223) ^= ((safe_unary_minus_func_uint8_t_u((l_282 , 0x64L))) != ((((((*l_280) ^= (l_290 = (safe_sub_func_uint8_t_u_u(((*p_52) != ((*l_286) = &l_272[0])), ((l_288 = l_287) == (void*)0))))) & ((void*)0 == l_291)) & (g_115[0] < g_255.f0)) && 0x81L) && 0x6329L));
            }
        }
    }
    else
    { /* block id: 127 */
        (*p_52) = &l_290;
        /* Uses a global as the row counter, so g_251 is left at 3 after the loops. Together the
           two loops cover all 27 elements of g_71, including the one that g_177 points to. */
        for (g_251 = 0; g_251 < 3; g_251 += 1)
        {
            /* The parameter becomes the column counter. Its original value has already served to
               choose this branch and is not needed again. */
            for (p_53 = 0; p_53 < 9; p_53 += 1)
            {
                g_71[g_251][p_53] = 0x1F6D0D21L;
            }
        }
    }
    (**p_52) &= 0xC095B8E1L;
    /* An address inside the static array g_71, so it stays valid for the caller. */
    return l_329;
}


/* ------------------------------------------ */
/* 
 * reads : g_71 g_8 g_115 g_121 g_124 g_155 g_96 g_65 g_66 g_176 g_122 g_183 g_208 g_223 g_241 g_251
 * writes: g_71 g_96 g_115 g_121 g_66 g_183 g_208 g_216 g_155.f2 g_249 g_241 g_251
 */
static int32_t ** func_56(int16_t  p_57, int32_t * const  p_58, uint16_t  p_59)
{ /* block id: 10 */
    struct S0 l_68[2] = {{4294967290UL,0x060546153B72B46FLL,-9L},{4294967290UL,0x060546153B72B46FLL,-9L}};
    int32_t *l_69 = (void*)0;
    int32_t *l_70[5] = {&g_71[2][6],&g_71[2][6],&g_71[2][6],&g_71[2][6],&g_71[2][6]};
    int32_t **l_73 = (void*)0;
    int32_t ***l_72 = &l_73;
    int64_t l_74 = 1L;
    uint16_t l_191 = 65535UL;
    uint16_t l_225 = 0x0F0DL;
    uint8_t *l_236 = &g_216;
    uint8_t *l_240[10][7] = {{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241},{&g_241,&g_241,&g_241,&g_241,&g_241,&g_241,&g_241}};
    uint32_t l_242 = 4294967287UL;
    uint16_t *l_247 = &l_225;
    uint64_t *l_248 = &g_249;
    int32_t l_250 = 0xEAF8C538L;
    int i, j;
    /* The mask of g_71[2][6] is the part that matters: its initial 7 becomes 7 & 0xAC28C4F4 = 4.
       l_72 holds the address of a local and cannot be null, so the comparison is 0 and l_74
       becomes 0. */
    l_74 &= (((l_68[0] , (g_71[2][6] &= 0xAC28C4F4L)) , l_72) == (void*)0);
    /* Read after the mask above, so if p_58 points to g_71[2][6] the decision uses the new value.
       For instance 7 becomes 4 and is still true, but 3 would become 0 and select the else branch. */
    if ((*p_58))
    { /* block id: 13 */
        int32_t *l_75 = &g_71[2][6];
        int32_t **l_76 = (void*)0;
        int32_t **l_77 = &l_75;
        int8_t *l_133 = &g_96;
        uint8_t l_172 = 255UL;
        int32_t l_188 = (-5L);
        int32_t l_189 = 0x040A6DBEL;
        int32_t l_190[6];
        int i;
        for (i = 0; i < 6; i++)
            l_190[i] = (-1L);
lbl_98:
        (*l_77) = l_75;
        /* -27 wraps to 65509 in the unsigned 16-bit parameter, so the test against 7 succeeds. The
           step helper works in 8 bits: 65509 is cut to 229, and adding 4 gives 233, then 237 and
           so on up to 253, where the next sum wraps to 1. That makes seven passes and leaves p_59
           at 1. */
        for (p_59 = (-27); (p_59 >= 7); p_59 = safe_add_func_uint8_t_u_u(p_59, 4))
        { /* block id: 17 */
            int32_t l_80 = 0x219EC182L;
            int32_t ***l_82 = &l_77;
            uint8_t l_90[10][2] = {{0x4AL,0x91L},{0x69L,0x91L},{0x4AL,0x91L},{0x69L,0x91L},{0x4AL,0x91L},{0x69L,0x91L},{0x4AL,0x91L},{0x69L,0x91L},{0x4AL,0x91L},{0x69L,0x91L}};
            int8_t *l_95 = &g_96;
            int32_t l_97 = 0L;
            int i, j;
            /* Writes 1 to g_71[2][6] through ***l_82. The division 58806 / 145 is 405, which is
               non-zero, so || skips the assignment to *l_95 and g_96 is unchanged. The rest works
               out as 1 + 0x7A = 123, 1 ^ (1 ^ 123) = 123, ~123 = -124, and ORing l_80 into that
               gives -122. */
            l_97 = (l_80 | (~(((void*)0 != l_82) ^ (((***l_82) = ((*l_82) == (*l_82))) ^ (safe_add_func_int8_t_s_s((0xAF00AFC62902D270LL >= (!((safe_div_func_uint16_t_u_u(0xE5B6L, l_90[5][1])) || ((*l_95) = (((safe_div_func_int32_t_s_s((safe_mod_func_int64_t_s_s(p_59, g_8)), p_57)) | p_57) != 0x1CL))))), 0x7AL))))));
        }
        if (p_59)
            goto lbl_98;
        for (l_74 = 1; (l_74 >= 0); l_74 -= 1)
        { /* block id: 25 */
            uint64_t l_120 = 1UL;
            int32_t l_141 = 0x4023D1C5L;
            int32_t l_142 = 0xF285608BL;
            uint32_t l_171 = 0xECC6E98DL;
            uint8_t *l_182[10][6][4] = {{{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,(void*)0,&l_172},{(void*)0,(void*)0,&l_172,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172}},{{&l_172,&l_172,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,(void*)0,(void*)0,&l_172}},{{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,(void*)0,&l_172},{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,(void*)0,&l_172},{&l_172,(void*)0,&l_172,&l_172}},{{&l_172,&l_172,&l_172,&l_172},{(void*)0,(void*)0,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,(void*)0,&l_172}},{{&l_172,(void*)0,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,(void*)0,&l_172,&l_172},{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,&l_172},{&l_172,(void*)0,(void*)0,(void*)0}},{{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,&l_172},{(void*)0,&l_172,&l_172,&l_172},{(void*)0,&l_172,&l_172,&l_172},{(void*)0,(void*)0,&l_172,(void*)0},{&l_172,&l_172,&l_172,&l_172}},{{&l_172,&l_172,(void*)0,(void*)0},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,(void*)0},{&l_172,(void*)0,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{(void*)0,&l_172,&l_172,(void*)0}},{{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{&l_172,&l_172,(void*)0,(void*)0},{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,&l_172}},{{(void*)0,&l_172,&l_172,&l_172},{(void*)0,(void*)0,&l_172,(void*)0},{(void*)0,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,(void*)0},{(void*)0,&l_172,&l_172,&l_172},{&l_172,&l_172,&l_172,(void*)0}},{{&l_172,(void*)0,(void*)0,&l_172},{&l_172,&l_172,&l_172,&l_172},{&l_172,&l_172,(void*)0,&l_172},{&l_172,&l_172,&l_172,(void*)0},{&l_172,&l_172,&l_172,(void*)0},{(void*)0,(void*)0,&l_172,&l_172}}};
            int i, j, k;
            for (g_96 = 1; (g_96 <= 4); g_96 += 1)
            { /* block id: 28 */
                int8_t **l_132[8] = {(void*)0,&g_122,(void*)0,&g_122,(void*)0,&g_122,(void*)0,&g_122};
                int8_t ***l_131 = &l_132[3];
                int32_t l_139 = 0xE307078AL;
                int32_t ***l_156 = (void*)0;
                int i, j;
                for (p_59 = 0; (p_59 <= 4); p_59 += 1)
                { /* block id: 31 */
                    int16_t l_106 = 0L;
                    int16_t *l_170 = &l_106;
                    int i;
                    if (((0xF52E1657L <= (safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s((~(safe_rshift_func_uint16_t_u_s(l_106, 0))), ((safe_sub_func_int16_t_s_s((((safe_unary_minus_func_int32_t_s((safe_rshift_func_uint8_t_u_u(247UL, 4)))) && 0x0FE6C1E6BC952145LL) | g_8), (**l_77))) & ((safe_lshift_func_int16_t_s_u((+((g_115[0] &= p_57) || ((safe_div_func_uint8_t_u_u((safe_sub_func_uint8_t_u_u((g_71[2][6] == (l_120 >= g_71[2][6])), g_115[1])), 0x9EL)) , 65531UL))), (*l_75))) & (**l_77))))), p_59))) >= l_120))
                    { /* block id: 33 */
                        int64_t *l_140[3];
                        int i, j;
                        for (i = 0; i < 3; i++)
                            l_140[i] = &l_68[0].f1;
                        (*g_124) = g_121[5][0];
                        /* l_74 is 1 or 0 here, so the element is [2][4] or [1][3], both inside the
                           3 by 9 table. The right side also assigns l_141 and l_142 on the way, so
                           it cannot be moved or dropped without changing those two. */
                        g_71[(l_74 + 1)][(l_74 + 3)] &= (safe_sub_func_int64_t_s_s(p_57, (safe_add_func_uint16_t_u_u((safe_sub_func_int32_t_s_s(((((&g_121[5][0] != l_131) >= ((l_68[l_74] , (l_142 = (((void*)0 == l_133) , (safe_div_func_int64_t_s_s(0xA447F7BB3F607BB0LL, (l_141 = (safe_mul_func_uint16_t_u_u((+l_139), p_57)))))))) == l_120)) <= 0x14A3L) , 0x8692F7ABL), 0x81B69750L)), 0xE8A8L))));
                    }
                    else
                    { /* block id: 38 */
                        int64_t *l_145 = (void*)0;
                        int64_t *l_146 = (void*)0;
                        int64_t *l_147 = &l_68[0].f1;
                        int32_t l_152[7][3] = {{0x7CCA8444L,0L,0x9F24D48FL},{0x7CCA8444L,0x7CCA8444L,0L},{(-1L),0L,0L},{0L,(-1L),0x9F24D48FL},{(-1L),(-1L),(-1L)},{0x7CCA8444L,0L,0x9F24D48FL},{0x7CCA8444L,0x7CCA8444L,0L}};
                        int i, j;
                        (**l_77) = ((-1L) >= (((*l_147) = p_59) == ((safe_lshift_func_uint8_t_u_u((safe_sub_func_int8_t_s_s(0x16L, l_152[3][1])), 4)) == (safe_sub_func_int64_t_s_s((1UL < (g_155 , ((g_96 > (l_156 == &g_66[2])) | 4294967291UL))), l_106)))));
                    }
                    l_172 |= ((safe_mod_func_uint32_t_u_u(9UL, (((g_155.f2 ^ ((!((((g_115[0] ^ (safe_mul_func_int16_t_s_s(p_59, ((*l_170) = (safe_mul_func_int16_t_s_s(p_59, (safe_mul_func_uint16_t_u_u((g_115[0] == (safe_mul_func_int16_t_s_s((((*l_72) = (void*)0) != (void*)0), (safe_mul_func_int16_t_s_s(((g_71[2][6] = g_71[2][1]) > l_142), 1UL))))), (-4L))))))))) < 0xD5BCDDAFE078D04CLL) , 1UL) == (-10L))) , l_171)) & p_57) || l_142))) > 2L);
                }
                if ((*l_75))
                    break;
                /* With l_74 in 0..1 and g_96 in 1..4 the column runs from 3 to 6, so the access
                   stays in range. A larger bound on the g_96 loop has to respect the nine columns. */
                g_71[l_74][(g_96 + 2)] = (safe_add_func_uint32_t_u_u(p_57, 0xA6F6173BL));
                for (l_141 = 0; (l_141 <= 1); l_141 += 1)
                { /* block id: 51 */
                    int32_t **l_175 = &l_70[0];
                    int i;
                    (*g_65) = (*g_65);
                    l_68[l_141] = l_68[l_141];
                    return g_176[3][0];
                }
            }
            l_188 &= (((((safe_lshift_func_int8_t_s_u((*l_75), 1)) || (((*l_72) = &g_177) != &l_75)) || (safe_mod_func_uint8_t_u_u((g_183[6] = (*l_75)), p_57))) || (((*g_122) = p_57) & (*l_75))) < (((safe_sub_func_int32_t_s_s(((safe_rshift_func_int16_t_s_u(g_155.f0, 9)) & ((&p_58 == (void*)0) <= 1L)), 4L)) | 0x4191L) > 0x9095L));
            ++l_191;
        }
    }
    else
    { /* block id: 63 */
        int64_t l_201[4] = {0x47D2294016B02DDALL,0x47D2294016B02DDALL,0x47D2294016B02DDALL,0x47D2294016B02DDALL};
        /* Fixed on g_115[1] for the whole branch. On the second pass of the loop below, l_69
           points to the same int, so the constant stored through **l_203 is also what *l_202 then
           reads. */
        int32_t *l_202 = &g_115[1];
        int8_t **l_217 = &g_122;
        uint8_t *l_227 = &g_216;
        uint8_t **l_226 = &l_227;
        uint8_t ***l_228 = &l_226;
        int32_t **l_229 = &l_70[1];
        int i;
        /* Reuses l_191 as an index into g_115, so the bound of 1 matches its two elements. Each
           pass first gives *l_202 a 0 or 1 and then stores 0x15F6AA3A in g_115[l_191], so both
           elements hold that constant when the loop ends. */
        for (l_191 = 0; (l_191 <= 1); l_191 += 1)
        { /* block id: 66 */
            int32_t **l_203 = &l_69;
            /* The first statement of the loop ANDs p_57 into g_183[6] through this pointer and
               copies the result to l_201[3]. From the initial -1 the element becomes p_57; the
               second pass repeats the AND with the same value and changes nothing. */
            int64_t *l_204 = &g_183[6];
            int64_t *l_205 = (void*)0;
            int64_t *l_206 = (void*)0;
            int64_t *l_207 = &l_201[3];
            uint8_t *l_215 = &g_216;
            int i;
            (*l_202) = (+(1L ^ ((g_115[l_191] >= ((((g_208 |= ((((((g_8 , g_155) , (safe_add_func_uint8_t_u_u((safe_add_func_uint32_t_u_u(((safe_add_func_int64_t_s_s(g_115[0], (((l_201[3] = g_115[l_191]) || 0xC30774E2L) , ((*l_207) = ((*l_204) &= (((l_202 == ((*l_203) = &g_115[l_191])) | (*p_58)) , p_57)))))) , p_59), 0xE14BB8DEL)), (*l_202)))) > g_115[0]) <= g_8) > p_57) || p_57)) || 0x4840841C12841510LL) >= p_57) != g_71[0][2])) >= (*l_202))));
            (**l_203) = 0x15F6AA3AL;
            /* Also sets g_216 to 255 and g_96 to 1 along the way. The right side is 0 or 1, so
               l_225 is reduced to at most its lowest bit. On the second pass *l_202 is 0x15F6AA3A,
               which cannot equal a 0 or 1 comparison result, so l_225 ends up 0. */
            l_225 &= (((safe_add_func_int16_t_s_s(g_183[6], (safe_mod_func_uint64_t_u_u(((safe_lshift_func_int8_t_s_u((((*l_215) = 255UL) >= ((**l_217) = ((((void*)0 != l_217) <= (+((*l_217) == l_215))) <= (safe_lshift_func_uint8_t_u_u(((safe_rshift_func_uint8_t_u_s((p_58 == g_223), 7)) >= (((0x8BL <= p_59) != 9UL) || 0xC2L)), 1))))), p_57)) || p_59), g_155.f2)))) != 1L) == (*l_202));
        }
        (*l_228) = l_226;
        /* A volatile struct member serves as the counter, so each test, index and step is a
           separate access to g_155.f2. The loop fills the four elements of l_201 and leaves 4 in
           the member, replacing the value that the modulo above used. */
        for (g_155.f2 = 0; g_155.f2 < 4; g_155.f2 += 1)
        {
            l_201[g_155.f2] = 0x4331D11E76F3828BLL;
        }
        l_229 = (void*)0;
    }
    /* The final comma leaves 1, so g_251 just gets its lowest bit set: 0x2D0F614C becomes
       0x2D0F614D. The discarded part still has effects: g_216 takes the low byte of p_59 * 0x56C5,
       l_225 becomes 1 ^ 0x90 = 0x91, g_249 becomes 0x91 & g_241, and g_241 is then set to 0 or 1.
       With g_241 at 9, g_249 becomes 1. */
    g_251 |= ((safe_rshift_func_uint16_t_u_s((safe_rshift_func_int8_t_s_s((((*l_236) = (safe_mul_func_uint16_t_u_u(p_59, 0x56C5L))) & (p_59 | (((((g_241 = ((*g_122) == (safe_lshift_func_int16_t_s_s(((((~(((*l_248) = (((*l_247) = (((--l_242) > (0x8F97L ^ ((*g_65) != ((l_240[7][0] == &g_241) , &p_58)))) ^ 0x90L)) & g_241)) && g_71[2][6])) && 0x71747DE5L) != p_59) , (-1L)), 4)))) <= 0xC3L) ^ 3L) ^ g_71[2][7]) , l_250))), 0)), 11)) , 1L);
    /* Returns the address of the global pointer, not its value, so a caller can redirect g_177
       through the result. */
    return &g_177;
}




/* ---------------------------------------- */
int main (int argc, char* argv[])
{
    /* Shared by all the loops below. Each loop sets its own counters first, so nothing carries
       over from one array to the next. */
    int i, j, k;
    int print_hash_value = 0;
    /* argc is checked first and && stops on failure, so argv[1] is not passed to strcmp when no
       argument was given. Tracing is turned on by exactly one argument equal to "1"; more
       arguments leave it off. The flag adds output but does not alter what is hashed. */
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    /* Builds the lookup table that the CRC routine uses, so it has to come before the first
       transparent_crc call. */
    crc32_gentab();
    /* The return value is dropped; the effects on the globals are what count. Afterwards g_8 is 0,
       g_208 is -1, g_216 is 255, g_249 is 10 and g_275[8][0][0] is 5. The other globals hashed
       below keep their initial values. */
    func_1();
    /* The first value to enter the running CRC. Each later call continues from the state left by
       the one before, so adding, removing or reordering calls changes the final checksum even if
       no variable differs. */
    transparent_crc(g_8, "g_8", print_hash_value);
    /* The bounds repeat the declared size of g_71, 3 by 9, and have to be kept in step with it.
       Elements are hashed row by row. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 9; j++)
        {
            transparent_crc(g_71[i][j], "g_71[i][j]", print_hash_value);
            /* The name passed to transparent_crc is the literal text g_71[i][j] for every element,
               so this line is what tells the reader of a trace which element it was. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_96, "g_96", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_115[i], "g_115[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The volatile struct is hashed member by member, which gives one volatile read per member and
       keeps padding out of the checksum. */
    transparent_crc(g_155.f0, "g_155.f0", print_hash_value);
    transparent_crc(g_155.f1, "g_155.f1", print_hash_value);
    transparent_crc(g_155.f2, "g_155.f2", print_hash_value);
    for (i = 0; i < 9; i++)
    {
        transparent_crc(g_183[i], "g_183[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_208, "g_208", print_hash_value);
    transparent_crc(g_216, "g_216", print_hash_value);
    /* Reads the volatile object directly instead of through g_223. func_9 has ANDed it with 1 four
       times, and from an initial 0 it is still 0. */
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_241, "g_241", print_hash_value);
    transparent_crc(g_249, "g_249", print_hash_value);
    transparent_crc(g_251, "g_251", print_hash_value);
    /* Reads the struct by name, so changes made through g_405, g_404 or g_1118 are included. */
    transparent_crc(g_255.f0, "g_255.f0", print_hash_value);
    transparent_crc(g_255.f1, "g_255.f1", print_hash_value);
    transparent_crc(g_255.f2, "g_255.f2", print_hash_value);
    /* Covers 9 * 4 * 6 = 216 elements with the last index moving fastest. func_1 changes just one
       of them, [8][0][0], so a wrong decrement shows up in the last block of a trace. */
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 6; k++)
            {
                transparent_crc(g_275[i][j][k], "g_275[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* The first dimension is 1, so this outer loop makes one pass. It follows the declared shape
       of g_289, giving 70 elements in total. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 10; j++)
        {
            for (k = 0; k < 7; k++)
            {
                transparent_crc(g_289[i][j][k], "g_289[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    /* From here on scalars are hashed. Pointers are left out on purpose of the result being
       repeatable: an address can differ between runs, while these values cannot. */
    transparent_crc(g_314, "g_314", print_hash_value);
    transparent_crc(g_544, "g_544", print_hash_value);
    transparent_crc(g_571, "g_571", print_hash_value);
    transparent_crc(g_586, "g_586", print_hash_value);
    transparent_crc(g_672, "g_672", print_hash_value);
    transparent_crc(g_783, "g_783", print_hash_value);
    /* A const object that no function can legally change, so it always contributes 0. Its place in
       the sequence still matters, because hashing a zero also advances the CRC state. */
    transparent_crc(g_842, "g_842", print_hash_value);
    transparent_crc(g_936, "g_936", print_hash_value);
    transparent_crc(g_1002, "g_1002", print_hash_value);
    transparent_crc(g_1029, "g_1029", print_hash_value);
    transparent_crc(g_1159, "g_1159", print_hash_value);
    transparent_crc(g_1215, "g_1215", print_hash_value);
    transparent_crc(g_1278, "g_1278", print_hash_value);
    transparent_crc(g_1396, "g_1396", print_hash_value);
    /* CRC-32 ends by inverting all bits, and the XOR with 0xFFFFFFFF does that on the accumulated
       state. It must come after the last transparent_crc call, since anything hashed later would
       be missing from the reported value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    /* The exit status is 0 whatever the checksum is, so a caller has to compare the printed output
       to notice a difference. */
    return 0;
}
