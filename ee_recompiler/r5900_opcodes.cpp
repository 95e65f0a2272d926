// The opcode-info table and the decoder's lookup tables: constant data, one
// table per selecting field, so each can be checked against the manuals.
#include "ee_recompiler/r5900_opcodes.h"

#include <array>
#include <cstddef>

namespace {

// The row position is the op id, since op_info indexes this table directly; the trailing numbers
// repeat that position. Rows must therefore stay in step with the op_ constants, and inserting one
// in the middle shifts every id after it. Each row gives the mnemonic, the operand format that
// append_disassembly and dest_gpr switch on, and the flag bits. Mnemonics are not unique: "vadd"
// is row 268 in its broadcast form (format 36) and row 287 in its plain form (format 35), so
// compare ids and not names.
constexpr OpInfo kOps[kOpCount] = {
    {".word", 0, 0x0000},  // 0
    {"j", 1, 0x0004},  // 1
    {"jal", 1, 0x000c},  // 2
    {"beq", 2, 0x0001},  // 3
    {"bne", 2, 0x0001},  // 4
    {"blez", 3, 0x0001},  // 5
    {"bgtz", 3, 0x0001},  // 6
    {"addi", 5, 0x0000},  // 7
    {"addiu", 5, 0x0000},  // 8
    {"slti", 5, 0x0000},  // 9
    {"sltiu", 5, 0x0000},  // 10
    {"andi", 6, 0x0000},  // 11
    {"ori", 6, 0x0000},  // 12
    {"xori", 6, 0x0000},  // 13
    {"lui", 7, 0x0000},  // 14
    {"beql", 2, 0x0003},  // 15
    {"bnel", 2, 0x0003},  // 16
    {"blezl", 3, 0x0003},  // 17
    {"bgtzl", 3, 0x0003},  // 18
    {"daddi", 5, 0x0000},  // 19
    {"daddiu", 5, 0x0000},  // 20
    {"ldl", 8, 0x0020},  // 21
    {"ldr", 8, 0x0020},  // 22
    {"lq", 8, 0x0820},  // 23
    {"sq", 8, 0x0840},  // 24
    {"lb", 8, 0x0020},  // 25
    {"lh", 8, 0x0020},  // 26
    {"lwl", 8, 0x0020},  // 27
    {"lw", 8, 0x0020},  // 28
    {"lbu", 8, 0x0020},  // 29
    {"lhu", 8, 0x0020},  // 30
    {"lwr", 8, 0x0020},  // 31
    {"lwu", 8, 0x0020},  // 32
    {"sb", 8, 0x0040},  // 33
    {"sh", 8, 0x0040},  // 34
    {"swl", 8, 0x0040},  // 35
    {"sw", 8, 0x0040},  // 36
    {"sdl", 8, 0x0040},  // 37
    {"sdr", 8, 0x0040},  // 38
    {"swr", 8, 0x0040},  // 39
    {"cache", 11, 0x0000},  // 40
    {"lwc1", 9, 0x1020},  // 41
    {"pref", 12, 0x0400},  // 42
    {"lqc2", 10, 0x2820},  // 43
    {"ld", 8, 0x0020},  // 44
    {"swc1", 9, 0x1040},  // 45
    {"sqc2", 10, 0x2840},  // 46
    {"sd", 8, 0x0040},  // 47
    {"sll", 13, 0x0000},  // 48
    {"srl", 13, 0x0000},  // 49
    {"sra", 13, 0x0000},  // 50
    {"sllv", 14, 0x0000},  // 51
    {"srlv", 14, 0x0000},  // 52
    {"srav", 14, 0x0000},  // 53
    {"jr", 15, 0x0010},  // 54
    {"jalr", 17, 0x0018},  // 55
    {"movz", 19, 0x0400},  // 56
    {"movn", 19, 0x0400},  // 57
    {"syscall", 22, 0x0100},  // 58
    {"break", 22, 0x0300},  // 59
    {"sync", 23, 0x0000},  // 60
    {"mfhi", 16, 0x0000},  // 61
    {"mthi", 15, 0x0000},  // 62
    {"mflo", 16, 0x0000},  // 63
    {"mtlo", 15, 0x0000},  // 64
    {"dsllv", 14, 0x0000},  // 65
    {"dsrlv", 14, 0x0000},  // 66
    {"dsrav", 14, 0x0000},  // 67
    {"mult", 19, 0x0000},  // 68
    {"multu", 19, 0x0000},  // 69
    {"div", 18, 0x0000},  // 70
    {"divu", 18, 0x0000},  // 71
    {"add", 19, 0x0000},  // 72
    {"addu", 19, 0x0000},  // 73
    {"sub", 19, 0x0000},  // 74
    {"subu", 19, 0x0000},  // 75
    {"and", 19, 0x0000},  // 76
    {"or", 19, 0x0000},  // 77
    {"xor", 19, 0x0000},  // 78
    {"nor", 19, 0x0000},  // 79
    {"mfsa", 16, 0x0800},  // 80
    {"mtsa", 15, 0x0800},  // 81
    {"slt", 19, 0x0000},  // 82
    {"sltu", 19, 0x0000},  // 83
    {"dadd", 19, 0x0000},  // 84
    {"daddu", 19, 0x0000},  // 85
    {"dsub", 19, 0x0000},  // 86
    {"dsubu", 19, 0x0000},  // 87
    {"tge", 18, 0x0080},  // 88
    {"tgeu", 18, 0x0080},  // 89
    {"tlt", 18, 0x0080},  // 90
    {"tltu", 18, 0x0080},  // 91
    {"teq", 18, 0x0080},  // 92
    {"tne", 18, 0x0080},  // 93
    {"dsll", 13, 0x0000},  // 94
    {"dsrl", 13, 0x0000},  // 95
    {"dsra", 13, 0x0000},  // 96
    {"dsll32", 13, 0x0000},  // 97
    {"dsrl32", 13, 0x0000},  // 98
    {"dsra32", 13, 0x0000},  // 99
    {"bltz", 3, 0x0001},  // 100
    {"bgez", 3, 0x0001},  // 101
    {"bltzl", 3, 0x0003},  // 102
    {"bgezl", 3, 0x0003},  // 103
    {"tgei", 21, 0x0080},  // 104
    {"tgeiu", 21, 0x0080},  // 105
    {"tlti", 21, 0x0080},  // 106
    {"tltiu", 21, 0x0080},  // 107
    {"teqi", 21, 0x0080},  // 108
    {"tnei", 21, 0x0080},  // 109
    {"bltzal", 3, 0x0009},  // 110
    {"bgezal", 3, 0x0009},  // 111
    {"bltzall", 3, 0x000b},  // 112
    {"bgezall", 3, 0x000b},  // 113
    {"mtsab", 21, 0x0800},  // 114
    {"mtsah", 21, 0x0800},  // 115
    {"madd", 19, 0x0800},  // 116
    {"maddu", 19, 0x0800},  // 117
    {"plzcw", 17, 0x0800},  // 118
    {"mfhi1", 16, 0x0800},  // 119
    {"mthi1", 15, 0x0800},  // 120
    {"mflo1", 16, 0x0800},  // 121
    {"mtlo1", 15, 0x0800},  // 122
    {"mult1", 19, 0x0800},  // 123
    {"multu1", 19, 0x0800},  // 124
    {"div1", 18, 0x0800},  // 125
    {"divu1", 18, 0x0800},  // 126
    {"madd1", 19, 0x0800},  // 127
    {"maddu1", 19, 0x0800},  // 128
    {"pmfhl", 24, 0x0800},  // 129
    {"pmthl", 25, 0x0800},  // 130
    {"psllh", 13, 0x0800},  // 131
    {"psrlh", 13, 0x0800},  // 132
    {"psrah", 13, 0x0800},  // 133
    {"psllw", 13, 0x0800},  // 134
    {"psrlw", 13, 0x0800},  // 135
    {"psraw", 13, 0x0800},  // 136
    {"paddw", 19, 0x0800},  // 137
    {"psubw", 19, 0x0800},  // 138
    {"pcgtw", 19, 0x0800},  // 139
    {"pmaxw", 19, 0x0800},  // 140
    {"paddh", 19, 0x0800},  // 141
    {"psubh", 19, 0x0800},  // 142
    {"pcgth", 19, 0x0800},  // 143
    {"pmaxh", 19, 0x0800},  // 144
    {"paddb", 19, 0x0800},  // 145
    {"psubb", 19, 0x0800},  // 146
    {"pcgtb", 19, 0x0800},  // 147
    {"paddsw", 19, 0x0800},  // 148
    {"psubsw", 19, 0x0800},  // 149
    {"pextlw", 19, 0x0800},  // 150
    {"ppacw", 19, 0x0800},  // 151
    {"paddsh", 19, 0x0800},  // 152
    {"psubsh", 19, 0x0800},  // 153
    {"pextlh", 19, 0x0800},  // 154
    {"ppach", 19, 0x0800},  // 155
    {"paddsb", 19, 0x0800},  // 156
    {"psubsb", 19, 0x0800},  // 157
    {"pextlb", 19, 0x0800},  // 158
    {"ppacb", 19, 0x0800},  // 159
    {"pext5", 20, 0x0800},  // 160
    {"ppac5", 20, 0x0800},  // 161
    {"pabsw", 20, 0x0800},  // 162
    {"pceqw", 19, 0x0800},  // 163
    {"pminw", 19, 0x0800},  // 164
    {"padsbh", 19, 0x0800},  // 165
    {"pabsh", 20, 0x0800},  // 166
    {"pceqh", 19, 0x0800},  // 167
    {"pminh", 19, 0x0800},  // 168
    {"pceqb", 19, 0x0800},  // 169
    {"padduw", 19, 0x0800},  // 170
    {"psubuw", 19, 0x0800},  // 171
    {"pextuw", 19, 0x0800},  // 172
    {"padduh", 19, 0x0800},  // 173
    {"psubuh", 19, 0x0800},  // 174
    {"pextuh", 19, 0x0800},  // 175
    {"paddub", 19, 0x0800},  // 176
    {"psubub", 19, 0x0800},  // 177
    {"pextub", 19, 0x0800},  // 178
    {"qfsrv", 19, 0x0800},  // 179
    {"pmaddw", 19, 0x0800},  // 180
    {"psllvw", 14, 0x0800},  // 181
    {"psrlvw", 14, 0x0800},  // 182
    {"pmsubw", 19, 0x0800},  // 183
    {"pmfhi", 16, 0x0800},  // 184
    {"pmflo", 16, 0x0800},  // 185
    {"pinth", 19, 0x0800},  // 186
    {"pmultw", 19, 0x0800},  // 187
    {"pdivw", 18, 0x0800},  // 188
    {"pcpyld", 19, 0x0800},  // 189
    {"pmaddh", 19, 0x0800},  // 190
    {"phmadh", 19, 0x0800},  // 191
    {"pand", 19, 0x0800},  // 192
    {"pxor", 19, 0x0800},  // 193
    {"pmsubh", 19, 0x0800},  // 194
    {"phmsbh", 19, 0x0800},  // 195
    {"pexeh", 20, 0x0800},  // 196
    {"prevh", 20, 0x0800},  // 197
    {"pmulth", 19, 0x0800},  // 198
    {"pdivbw", 18, 0x0800},  // 199
    {"pexew", 20, 0x0800},  // 200
    {"prot3w", 20, 0x0800},  // 201
    {"pmadduw", 19, 0x0800},  // 202
    {"psravw", 14, 0x0800},  // 203
    {"pmthi", 15, 0x0800},  // 204
    {"pmtlo", 15, 0x0800},  // 205
    {"pinteh", 19, 0x0800},  // 206
    {"pmultuw", 19, 0x0800},  // 207
    {"pdivuw", 18, 0x0800},  // 208
    {"pcpyud", 19, 0x0800},  // 209
    {"por", 19, 0x0800},  // 210
    {"pnor", 19, 0x0800},  // 211
    {"pexch", 20, 0x0800},  // 212
    {"pcpyh", 20, 0x0800},  // 213
    {"pexcw", 20, 0x0800},  // 214
    {"mfc0", 26, 0x0000},  // 215
    {"mtc0", 26, 0x0000},  // 216
    {"bc0f", 4, 0x0001},  // 217
    {"bc0t", 4, 0x0001},  // 218
    {"bc0fl", 4, 0x0003},  // 219
    {"bc0tl", 4, 0x0003},  // 220
    {"tlbr", 0, 0x0000},  // 221
    {"tlbwi", 0, 0x0000},  // 222
    {"tlbwr", 0, 0x0000},  // 223
    {"tlbp", 0, 0x0000},  // 224
    {"eret", 0, 0x0200},  // 225
    {"ei", 0, 0x0800},  // 226
    {"di", 0, 0x0800},  // 227
    {"mfc1", 27, 0x1000},  // 228
    {"cfc1", 28, 0x1000},  // 229
    {"mtc1", 27, 0x1000},  // 230
    {"ctc1", 28, 0x1000},  // 231
    {"bc1f", 4, 0x1001},  // 232
    {"bc1t", 4, 0x1001},  // 233
    {"bc1fl", 4, 0x1003},  // 234
    {"bc1tl", 4, 0x1003},  // 235
    {"add.s", 29, 0x1000},  // 236
    {"sub.s", 29, 0x1000},  // 237
    {"mul.s", 29, 0x1000},  // 238
    {"div.s", 29, 0x1000},  // 239
    {"sqrt.s", 31, 0x1000},  // 240
    {"abs.s", 30, 0x1000},  // 241
    {"mov.s", 30, 0x1000},  // 242
    {"neg.s", 30, 0x1000},  // 243
    {"rsqrt.s", 29, 0x1800},  // 244
    {"adda.s", 32, 0x1800},  // 245
    {"suba.s", 32, 0x1800},  // 246
    {"mula.s", 32, 0x1800},  // 247
    {"madd.s", 29, 0x1800},  // 248
    {"msub.s", 29, 0x1800},  // 249
    {"madda.s", 32, 0x1800},  // 250
    {"msuba.s", 32, 0x1800},  // 251
    {"cvt.w.s", 30, 0x1000},  // 252
    {"max.s", 29, 0x1800},  // 253
    {"min.s", 29, 0x1800},  // 254
    {"c.f.s", 32, 0x1000},  // 255
    {"c.eq.s", 32, 0x1000},  // 256
    {"c.lt.s", 32, 0x1000},  // 257
    {"c.le.s", 32, 0x1000},  // 258
    {"cvt.s.w", 30, 0x1000},  // 259
    {"qmfc2", 33, 0x2800},  // 260
    {"cfc2", 34, 0x2800},  // 261
    {"qmtc2", 33, 0x2800},  // 262
    {"ctc2", 34, 0x2800},  // 263
    {"bc2f", 4, 0x2801},  // 264
    {"bc2t", 4, 0x2801},  // 265
    {"bc2fl", 4, 0x2803},  // 266
    {"bc2tl", 4, 0x2803},  // 267
    {"vadd", 36, 0x2800},  // 268
    {"vsub", 36, 0x2800},  // 269
    {"vmadd", 36, 0x2800},  // 270
    {"vmsub", 36, 0x2800},  // 271
    {"vmax", 36, 0x2800},  // 272
    {"vmini", 36, 0x2800},  // 273
    {"vmul", 36, 0x2800},  // 274
    {"vmulq", 37, 0x2800},  // 275
    {"vmaxi", 38, 0x2800},  // 276
    {"vmuli", 38, 0x2800},  // 277
    {"vminii", 38, 0x2800},  // 278
    {"vaddq", 37, 0x2800},  // 279
    {"vmaddq", 37, 0x2800},  // 280
    {"vaddi", 38, 0x2800},  // 281
    {"vmaddi", 38, 0x2800},  // 282
    {"vsubq", 37, 0x2800},  // 283
    {"vmsubq", 37, 0x2800},  // 284
    {"vsubi", 38, 0x2800},  // 285
    {"vmsubi", 38, 0x2800},  // 286
    {"vadd", 35, 0x2800},  // 287
    {"vmadd", 35, 0x2800},  // 288
    {"vmul", 35, 0x2800},  // 289
    {"vmax", 35, 0x2800},  // 290
    {"vsub", 35, 0x2800},  // 291
    {"vmsub", 35, 0x2800},  // 292
    {"vopmsub", 35, 0x2800},  // 293
    {"vmini", 35, 0x2800},  // 294
    {"viadd", 44, 0x2800},  // 295
    {"visub", 44, 0x2800},  // 296
    {"viaddi", 45, 0x2800},  // 297
    {"viand", 44, 0x2800},  // 298
    {"vior", 44, 0x2800},  // 299
    {"vcallms", 46, 0x2800},  // 300
    {"vcallmsr", 47, 0x2800},  // 301
    {"vadda", 40, 0x2800},  // 302
    {"vsuba", 40, 0x2800},  // 303
    {"vmadda", 40, 0x2800},  // 304
    {"vmsuba", 40, 0x2800},  // 305
    {"vitof0", 43, 0x2800},  // 306
    {"vitof4", 43, 0x2800},  // 307
    {"vitof12", 43, 0x2800},  // 308
    {"vitof15", 43, 0x2800},  // 309
    {"vftoi0", 43, 0x2800},  // 310
    {"vftoi4", 43, 0x2800},  // 311
    {"vftoi12", 43, 0x2800},  // 312
    {"vftoi15", 43, 0x2800},  // 313
    {"vmula", 40, 0x2800},  // 314
    {"vmulaq", 41, 0x2800},  // 315
    {"vabs", 43, 0x2800},  // 316
    {"vmulai", 42, 0x2800},  // 317
    {"vclipw", 48, 0x2800},  // 318
    {"vaddaq", 41, 0x2800},  // 319
    {"vmaddaq", 41, 0x2800},  // 320
    {"vaddai", 42, 0x2800},  // 321
    {"vmaddai", 42, 0x2800},  // 322
    {"vsubaq", 41, 0x2800},  // 323
    {"vmsubaq", 41, 0x2800},  // 324
    {"vsubai", 42, 0x2800},  // 325
    {"vmsubai", 42, 0x2800},  // 326
    {"vadda", 39, 0x2800},  // 327
    {"vmadda", 39, 0x2800},  // 328
    {"vmula", 39, 0x2800},  // 329
    {"vsuba", 39, 0x2800},  // 330
    {"vmsuba", 39, 0x2800},  // 331
    {"vopmula", 39, 0x2800},  // 332
    {"vnop", 0, 0x2800},  // 333
    {"vmove", 43, 0x2800},  // 334
    {"vmr32", 43, 0x2800},  // 335
    {"vlqi", 51, 0x2800},  // 336
    {"vsqi", 52, 0x2800},  // 337
    {"vlqd", 53, 0x2800},  // 338
    {"vsqd", 54, 0x2800},  // 339
    {"vdiv", 49, 0x2800},  // 340
    {"vsqrt", 50, 0x2800},  // 341
    {"vrsqrt", 49, 0x2800},  // 342
    {"vwaitq", 0, 0x2800},  // 343
    {"vmtir", 55, 0x2800},  // 344
    {"vmfir", 56, 0x2800},  // 345
    {"vilwr", 57, 0x2800},  // 346
    {"viswr", 57, 0x2800},  // 347
    {"vrnext", 58, 0x2800},  // 348
    {"vrget", 58, 0x2800},  // 349
    {"vrinit", 59, 0x2800},  // 350
    {"vrxor", 59, 0x2800},  // 351
};

// One listed pair for lookup: the value of the selecting field, and the op id or sub-table marker
// stored under it.
struct Entry {
    uint8_t key;
    uint16_t id;
};

// A lookup table indexed by one field; keys not listed stay 0 (reserved).
template <size_t N, size_t M>
constexpr std::array<uint16_t, N> lookup(const Entry (&entries)[M]) {
    // Value-initialised, so each unlisted key holds 0, and row 0 of kOps is ".word". That makes a
    // gap in a table decode as an unknown word with no further check.
    std::array<uint16_t, N> t{};
    // The tables are constexpr, so a key of N or more stops the build instead of writing past the
    // array. A key listed twice is not caught: the later entry wins.
    for (const Entry& e : entries)
        t[e.key] = e.id;
    return t;
}

// A broadcast group: four consecutive keys, the low two bits naming the field.
template <size_t N>
constexpr void broadcast(std::array<uint16_t, N>& t, unsigned first, uint16_t id) {
    // All four keys get the same id, so the field letter is not part of the op. Whoever needs it
    // reads the word's low two bits again, as the disassembler does with field_letter. This only
    // works when first is a multiple of 4: with first 4, key 5 has low bits 1 and names y.
    for (unsigned k = 0; k < 4; ++k)
        t[first + k] = id;
}

// Markers in kMmi for the four sub-tables selected by sa.
constexpr uint16_t kMmi0 = 0xfff0, kMmi1 = 0xfff1, kMmi2 = 0xfff2, kMmi3 = 0xfff3;

// Indexed by the word's top six bits. Keys 0, 1, 16, 17, 18 and 28 are absent because decode_op
// sends them to other tables before it looks here; an entry added for one of them would have no
// effect. For example 0x27bdffe0 has top bits 9 and decodes as addiu.
constexpr auto kPrimary = lookup<64>({
    {2, op_j}, {3, op_jal}, {4, op_beq}, {5, op_bne}, {6, op_blez}, {7, op_bgtz},
    {8, op_addi}, {9, op_addiu}, {10, op_slti}, {11, op_sltiu}, {12, op_andi}, {13, op_ori},
    {14, op_xori}, {15, op_lui}, {20, op_beql}, {21, op_bnel}, {22, op_blezl}, {23, op_bgtzl},
    {24, op_daddi}, {25, op_daddiu}, {26, op_ldl}, {27, op_ldr}, {30, op_lq}, {31, op_sq},
    {32, op_lb}, {33, op_lh}, {34, op_lwl}, {35, op_lw}, {36, op_lbu}, {37, op_lhu},
    {38, op_lwr}, {39, op_lwu}, {40, op_sb}, {41, op_sh}, {42, op_swl}, {43, op_sw},
    {44, op_sdl}, {45, op_sdr}, {46, op_swr}, {47, op_cache}, {49, op_lwc1}, {51, op_pref},
    {54, op_lqc2}, {55, op_ld}, {57, op_swc1}, {62, op_sqc2}, {63, op_sd},
});

// Indexed by the low six bits when the top six are 0. The all-zero word, the usual nop, lands on
// key 0 and so decodes as sll with $zero as its destination. Keys 28 to 31, among others, are
// unlisted and decode as an unknown word.
constexpr auto kSpecial = lookup<64>({
    {0, op_sll}, {2, op_srl}, {3, op_sra}, {4, op_sllv}, {6, op_srlv}, {7, op_srav},
    {8, op_jr}, {9, op_jalr}, {10, op_movz}, {11, op_movn}, {12, op_syscall}, {13, op_break},
    {15, op_sync}, {16, op_mfhi}, {17, op_mthi}, {18, op_mflo}, {19, op_mtlo}, {20, op_dsllv},
    {22, op_dsrlv}, {23, op_dsrav}, {24, op_mult}, {25, op_multu}, {26, op_div}, {27, op_divu},
    {32, op_add}, {33, op_addu}, {34, op_sub}, {35, op_subu}, {36, op_and}, {37, op_or},
    {38, op_xor}, {39, op_nor}, {40, op_mfsa}, {41, op_mtsa}, {42, op_slt}, {43, op_sltu},
    {44, op_dadd}, {45, op_daddu}, {46, op_dsub}, {47, op_dsubu}, {48, op_tge}, {49, op_tgeu},
    {50, op_tlt}, {51, op_tltu}, {52, op_teq}, {54, op_tne}, {56, op_dsll}, {58, op_dsrl},
    {59, op_dsra}, {60, op_dsll32}, {62, op_dsrl32}, {63, op_dsra32},
});

// Indexed by rt, which in this group selects the operation instead of naming a register. That is
// why these branches and traps show only rs as a register operand.
constexpr auto kRegimm = lookup<32>({
    {0, op_bltz}, {1, op_bgez}, {2, op_bltzl}, {3, op_bgezl}, {8, op_tgei}, {9, op_tgeiu},
    {10, op_tlti}, {11, op_tltiu}, {12, op_teqi}, {14, op_tnei}, {16, op_bltzal},
    {17, op_bgezal}, {18, op_bltzall}, {19, op_bgezall}, {24, op_mtsab}, {25, op_mtsah},
});

// pmfhl (48) and pmthl (49) also depend on sa; decode_op checks that.
constexpr auto kMmi = lookup<64>({
    {0, op_madd}, {1, op_maddu}, {4, op_plzcw}, {8, kMmi0}, {9, kMmi2}, {16, op_mfhi1},
    {17, op_mthi1}, {18, op_mflo1}, {19, op_mtlo1}, {24, op_mult1}, {25, op_multu1},
    {26, op_div1}, {27, op_divu1}, {32, op_madd1}, {33, op_maddu1}, {40, kMmi1}, {41, kMmi3},
    {48, op_pmfhl}, {49, op_pmthl}, {52, op_psllh}, {54, op_psrlh}, {55, op_psrah},
    {60, op_psllw}, {62, op_psrlw}, {63, op_psraw},
});

// The MMI sub-tables by sa, in the order of their markers.
constexpr std::array<uint16_t, 32> kMmiSub[4] = {
    lookup<32>({
        {0, op_paddw}, {1, op_psubw}, {2, op_pcgtw}, {3, op_pmaxw}, {4, op_paddh},
        {5, op_psubh}, {6, op_pcgth}, {7, op_pmaxh}, {8, op_paddb}, {9, op_psubb},
        {10, op_pcgtb}, {16, op_paddsw}, {17, op_psubsw}, {18, op_pextlw}, {19, op_ppacw},
        {20, op_paddsh}, {21, op_psubsh}, {22, op_pextlh}, {23, op_ppach}, {24, op_paddsb},
        {25, op_psubsb}, {26, op_pextlb}, {27, op_ppacb}, {30, op_pext5}, {31, op_ppac5},
    }),
    lookup<32>({
        {1, op_pabsw}, {2, op_pceqw}, {3, op_pminw}, {4, op_padsbh}, {5, op_pabsh},
        {6, op_pceqh}, {7, op_pminh}, {10, op_pceqb}, {16, op_padduw}, {17, op_psubuw},
        {18, op_pextuw}, {20, op_padduh}, {21, op_psubuh}, {22, op_pextuh}, {24, op_paddub},
        {25, op_psubub}, {26, op_pextub}, {27, op_qfsrv},
    }),
    lookup<32>({
        {0, op_pmaddw}, {2, op_psllvw}, {3, op_psrlvw}, {4, op_pmsubw}, {8, op_pmfhi},
        {9, op_pmflo}, {10, op_pinth}, {12, op_pmultw}, {13, op_pdivw}, {14, op_pcpyld},
        {16, op_pmaddh}, {17, op_phmadh}, {18, op_pand}, {19, op_pxor}, {20, op_pmsubh},
        {21, op_phmsbh}, {26, op_pexeh}, {27, op_prevh}, {28, op_pmulth}, {29, op_pdivbw},
        {30, op_pexew}, {31, op_prot3w},
    }),
    lookup<32>({
        {0, op_pmadduw}, {3, op_psravw}, {8, op_pmthi}, {9, op_pmtlo}, {10, op_pinteh},
        {12, op_pmultuw}, {13, op_pdivuw}, {14, op_pcpyud}, {18, op_por}, {19, op_pnor},
        {26, op_pexch}, {27, op_pcpyh}, {30, op_pexcw},
    }),
};

// Used only when rs is 16; the moves and branches of this coprocessor are told apart by rs in
// decode_cop0.
constexpr auto kCop0Function = lookup<64>({
    {1, op_tlbr}, {2, op_tlbwi}, {6, op_tlbwr}, {8, op_tlbp}, {24, op_eret}, {56, op_ei},
    {57, op_di},
});

// Indexed by funct for the single-precision format, rs 16. The word format, rs 20, has just one
// operation and is handled directly in decode_cop1, so cvt.s.w is not listed here.
constexpr auto kCop1Single = lookup<64>({
    {0, op_add_s}, {1, op_sub_s}, {2, op_mul_s}, {3, op_div_s}, {4, op_sqrt_s},
    {5, op_abs_s}, {6, op_mov_s}, {7, op_neg_s}, {22, op_rsqrt_s}, {24, op_adda_s},
    {25, op_suba_s}, {26, op_mula_s}, {28, op_madd_s}, {29, op_msub_s}, {30, op_madda_s},
    {31, op_msuba_s}, {36, op_cvt_w_s}, {40, op_max_s}, {41, op_min_s}, {48, op_c_f_s},
    {50, op_c_eq_s}, {52, op_c_lt_s}, {54, op_c_le_s},
});

// Covers funct 0 to 59 of the VU macro instructions. Values 60 to 63 stay 0 here because
// decode_cop2 takes them to kCop2Special first.
constexpr std::array<uint16_t, 64> make_cop2_function() {
    auto t = lookup<64>({
        {28, op_vmulq}, {29, op_vmaxi}, {30, op_vmuli}, {31, op_vminii}, {32, op_vaddq},
        {33, op_vmaddq}, {34, op_vaddi}, {35, op_vmaddi}, {36, op_vsubq}, {37, op_vmsubq},
        {38, op_vsubi}, {39, op_vmsubi}, {40, op_vadd}, {41, op_vmadd}, {42, op_vmul},
        {43, op_vmax}, {44, op_vsub}, {45, op_vmsub}, {46, op_vopmsub}, {47, op_vmini},
        {48, op_viadd}, {49, op_visub}, {50, op_viaddi}, {52, op_viand}, {53, op_vior},
        {56, op_vcallms}, {57, op_vcallmsr},
    });
    // The seven groups fill keys 0 to 27 exactly, and the listed entries begin at 28, so neither
    // overwrites the other. Funct 5, for instance, falls in the vsub group and its low bits select
    // y.
    broadcast(t, 0, op_vadd_bc);
    broadcast(t, 4, op_vsub_bc);
    broadcast(t, 8, op_vmadd_bc);
    broadcast(t, 12, op_vmsub_bc);
    broadcast(t, 16, op_vmax_bc);
    broadcast(t, 20, op_vmini_bc);
    broadcast(t, 24, op_vmul_bc);
    return t;
}
constexpr auto kCop2Function = make_cop2_function();

// COP2 funct 60..63: indexed by sa * 4 + the word's low two bits.
constexpr std::array<uint16_t, 128> make_cop2_special() {
    // The index joins two separate fields, so a key is split as key / 4 for sa and key % 4 for the
    // low bits: vmove at 48 is sa 12 with low bits 0. The largest index, 31 * 4 + 3 = 127, is the
    // last slot of the array.
    auto t = lookup<128>({
        {16, op_vitof0}, {17, op_vitof4}, {18, op_vitof12}, {19, op_vitof15},
        {20, op_vftoi0}, {21, op_vftoi4}, {22, op_vftoi12}, {23, op_vftoi15},
        {28, op_vmulaq}, {29, op_vabs}, {30, op_vmulai}, {31, op_vclipw}, {32, op_vaddaq},
        {33, op_vmaddaq}, {34, op_vaddai}, {35, op_vmaddai}, {36, op_vsubaq}, {37, op_vmsubaq},
        {38, op_vsubai}, {39, op_vmsubai}, {40, op_vadda}, {41, op_vmadda}, {42, op_vmula},
        {44, op_vsuba}, {45, op_vmsuba}, {46, op_vopmula}, {47, op_vnop}, {48, op_vmove},
        {49, op_vmr32}, {52, op_vlqi}, {53, op_vsqi}, {54, op_vlqd}, {55, op_vsqd},
        {56, op_vdiv}, {57, op_vsqrt}, {58, op_vrsqrt}, {59, op_vwaitq}, {60, op_vmtir},
        {61, op_vmfir}, {62, op_vilwr}, {63, op_viswr}, {64, op_vrnext}, {65, op_vrget},
        {66, op_vrinit}, {67, op_vrxor},
    });
    // Groups at 0, 4, 8, 12 and 24 fit in the gaps of the list above, which holds 16 to 23 and
    // then starts again at 28. A listed key inside a group would be silently overwritten here.
    broadcast(t, 0, op_vadda_bc);
    broadcast(t, 4, op_vsuba_bc);
    broadcast(t, 8, op_vmadda_bc);
    broadcast(t, 12, op_vmsuba_bc);
    broadcast(t, 24, op_vmula_bc);
    return t;
}
constexpr auto kCop2Special = make_cop2_special();

// The BCn branches: rt 0..3 give f, t, fl, tl.
constexpr uint16_t branch_on_condition(uint32_t word, uint16_t first) {
    // Relies on the four ids of a coprocessor being consecutive in the order f, t, fl, tl, as the
    // rows of kOps are. With first = op_bc1f, row 232, an rt of 3 gives row 235, bc1tl. Reordering
    // those rows would yield the wrong branch without any error.
    uint32_t rt = field_rt(word);
    return rt < 4 ? static_cast<uint16_t>(first + rt) : static_cast<uint16_t>(op_word);
}

uint16_t decode_mmi(uint32_t word) {
    uint32_t funct = field_funct(word), sa = field_sa(word);
    // funct alone settles most operations here, but four of its values only name a sub-table, and
    // two others still need a check of sa.
    uint16_t id = kMmi[funct];
    // The markers lie far above the op ids, which end at 351, so a single comparison separates
    // them. The difference from kMmi0 is the sub-table number: funct 41 gives kMmi3, and with sa
    // 18 the result is kMmiSub[3][18], por.
    if (id >= kMmi0)
        return kMmiSub[id - kMmi0][sa];
    // sa selects one of five pmfhl variants, 0 to 4. The variant is not part of the id, so code
    // that handles op_pmfhl has to read sa from the word again.
    if (id == op_pmfhl && sa > 4)
        return op_word;
    // pmthl has the single variant sa 0; any other value is reported as an unknown word.
    if (id == op_pmthl && sa != 0)
        return op_word;
    return id;
}

uint16_t decode_cop0(uint32_t word) {
    // rs chooses between the two moves, the condition branches and the function group. Only the
    // exact value 16 reaches the function table, so 17 to 31 are reported as unknown words.
    switch (field_rs(word)) {
    case 0: return op_mfc0;
    case 4: return op_mtc0;
    case 8: return branch_on_condition(word, op_bc0f);
    case 16: return kCop0Function[field_funct(word)];
    default: return op_word;
    }
}

uint16_t decode_cop1(uint32_t word) {
    // Here rs is the operation or the number format: 0 to 6 move registers, 8 branches, 16 works
    // on singles and 20 on words. Unlisted values decode as an unknown word.
    switch (field_rs(word)) {
    case 0: return op_mfc1;
    case 2: return op_cfc1;
    case 4: return op_mtc1;
    case 6: return op_ctc1;
    case 8: return branch_on_condition(word, op_bc1f);
    case 16: return kCop1Single[field_funct(word)];
    // Of the word format only funct 32 is accepted, the conversion from integer to single.
    case 20: return field_funct(word) == 32 ? op_cvt_s_w : op_word;
    default: return op_word;
    }
}

uint16_t decode_cop2(uint32_t word) {
    // Bit 25 is the top bit of rs and marks a macro instruction. It has to be tested before rs is
    // used, because the four bits below it are then the xyzw dest mask that field_suffix reads,
    // not a selector. Past this block rs can only be 0 to 15.
    if (word & (1u << 25)) {
        uint32_t funct = field_funct(word);
        // The last four funct values open a second, wider table. Their low two bits are part of
        // its index, so all of 60 to 63 lead there and none has a meaning by itself.
        if (funct >= 60)
            return kCop2Special[field_sa(word) * 4 + (word & 3)];
        return kCop2Function[funct];
    }
    switch (field_rs(word)) {
    case 1: return op_qmfc2;
    case 2: return op_cfc2;
    case 5: return op_qmtc2;
    case 6: return op_ctc2;
    case 8: return branch_on_condition(word, op_bc2f);
    default: return op_word;
    }
}

}  // namespace

// An id beyond the table falls back to row 0, so the caller always gets a valid row, and the
// reference stays good for the whole run because kOps is constant data.
const OpInfo& op_info(uint16_t id) { return kOps[id < kOpCount ? id : 0]; }

uint16_t decode_op(uint32_t word) {
    // The top six bits pick the decoder. Six values need further fields; the rest go to kPrimary,
    // whose 64 entries cover every possible value of the shift. No word makes this fail: what is
    // not recognised comes back as an id for ".word".
    switch (word >> 26) {
    case 0: return kSpecial[field_funct(word)];
    case 1: return kRegimm[field_rt(word)];
    case 16: return decode_cop0(word);
    case 17: return decode_cop1(word);
    case 18: return decode_cop2(word);
    case 28: return decode_mmi(word);
    default: return kPrimary[word >> 26];
    }
}

// Gives the number of the general register that the instruction writes, -1 when the decoded
// instruction writes none, and -2 for an undecoded word or a control transfer. A result of 0 means
// that $zero is named as destination, so callers that care about real changes must treat it apart.
// Results that go to HI and LO are not reported: div gives -1, while the three-operand mult gives
// its rd.
int32_t dest_gpr(const EeInsn& insn) {
    const OpInfo& info = op_info(insn.op);
    // Must come before the format switch: jalr shares format 17 with plzcw, and without this test
    // its rd would be returned as if it were an ordinary result.
    if (insn.op == op_word || (info.flags & kOpTransfer))
        return -2;
    int32_t rt = static_cast<int32_t>(field_rt(insn.word));
    int32_t rd = static_cast<int32_t>(field_rd(insn.word));
    // Stores and coprocessor instructions name registers they read, or registers of another file,
    // in the same bit positions. Only the four moves from a coprocessor write a general register,
    // and they put it in rt; mtc1, for example, reads rt and gives -1.
    if (info.flags & (kOpStore | kOpCop1 | kOpCop2)) {
        switch (insn.op) {
        case op_mfc1:
        case op_cfc1:
        case op_qmfc2:
        case op_cfc2: return rt;
        default: return -1;
        }
    }
    // For the formats that return a register, it is the one the disassembler prints first. Formats
    // not named here, such as 18 for div or 15 for mthi, have only source operands and fall to -1.
    switch (info.format) {
    case 5:
    case 6:
    case 7: return rt;
    case 13:
    case 14:
    case 16:
    case 17:
    case 19:
    case 20:
    case 24: return rd;
    // mfc0 and mtc0 share format 26 and both print rt first, but only mfc0 writes it, so the op
    // decides and not the format.
    case 26: return insn.op == op_mfc0 ? rt : -1;
    case 8: return (info.flags & kOpLoad) ? rt : -1;
    default: return -1;
    }
}

// Applies one instruction to the table of known register values, in place. Called for each
// instruction in execution order, it carries constants forward. Entry 0 is never changed to
// anything but the constant 0, yet the caller must set it up so: only then does addiu $v0, $zero,
// 5 yield the constant 5.
void track_constant(RegConst regs[32], const EeInsn& insn) {
    const OpInfo& info = op_info(insn.op);
    if (info.flags & (kOpLink | kOpSystem)) {
        // A call or a trap into the kernel may change any register.
        for (int i = 0; i < 32; ++i)
            regs[i] = {kRegUnknown, 0};
        // $zero cannot be changed by a callee, and forgetting it would lose every later constant
        // that is built from it.
        regs[0] = {kRegConstant, 0};
        return;
    }
    // Transfers and undecoded words give -2, instructions without a general destination -1, and a
    // write to $zero gives 0 and has no effect in hardware. In all these cases the table stays as
    // it is.
    int32_t d = dest_gpr(insn);
    if (d <= 0)
        return;
    const RegConst s = regs[field_rs(insn.word)];
    switch (insn.op) {
    case op_lui:
        // The shift drops the upper half of the word, opcode and rt included, and leaves the
        // immediate in the high half. An immediate of 0x0048 becomes 0x00480000.
        regs[d] = {kRegConstant, insn.word << 16};
        break;
    case op_addiu:
    case op_daddiu:
    case op_ori:
        if (s.kind == kRegConstant) {
            // ori extends its immediate with zeros and the adds with the sign, so the two must not
            // be merged. From 0x00480000, an immediate of 0x8010 gives 0x00488010 with ori but
            // 0x00478010 with addiu. The sum is unsigned, so it wraps at 32 bits without undefined
            // behaviour, and daddiu is tracked by its low 32 bits alone.
            uint32_t v = insn.op == op_ori ? (s.value | field_imm16(insn.word))
                                           : s.value + static_cast<uint32_t>(field_simm16(insn.word));
            regs[d] = {kRegConstant, v};
        } else {
            // An undefined source keeps its kind in the result, so a caller can still tell it from
            // a value that was written but is not known. Every other source that is not a constant
            // gives unknown.
            regs[d] = {s.kind == kRegUndefined ? kRegUndefined : kRegUnknown, 0};
        }
        break;
    default:
        // Any other write forgets the register, even when the result could be worked out: loads do
        // not look at memory, and a copy made with daddu and $zero loses the constant. It also
        // suits movz and movn, which may or may not write, since unknown holds for both outcomes.
        regs[d] = {kRegUnknown, 0};
        break;
    }
}
