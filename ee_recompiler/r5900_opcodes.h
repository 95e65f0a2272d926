// R5900 (EE) opcode ids, the opcode-info table and the decoder.
//
// Every stage of the recompiler names an instruction by its opcode id, a
// number 0..351 whose order is fixed: later stages switch on these values, so
// never renumber them. Id 0 (".word") stands for every encoding the decoder
// does not accept.
#pragma once

#include <cstdint>

struct OpInfo {
    const char* mnemonic;  // lower case, NUL-terminated
    uint32_t format;       // operand format class 0..59, see the disassembler
    uint32_t flags;        // kOp* bits below
};

// One decoded instruction. Plain value: fill it from the code image and
// decode_op.
struct EeInsn {
    uint32_t address;  // guest address of the word
    uint32_t word;
    uint16_t op;  // opcode id
};

// Tracked value of one general-purpose register; a state is RegConst[32].
struct RegConst {
    uint8_t kind;    // kRegUndefined, kRegConstant or kRegUnknown
    uint32_t value;  // the constant for kRegConstant, else 0
};

inline constexpr uint8_t kRegUndefined = 0;
inline constexpr uint8_t kRegConstant = 1;
inline constexpr uint8_t kRegUnknown = 2;

inline constexpr uint16_t kOpCount = 352;

// Flag bits of OpInfo::flags.
inline constexpr uint32_t kOpBranch = 0x0001;    // conditional PC-relative branch, delay slot
inline constexpr uint32_t kOpLikely = 0x0002;    // delay slot runs only when taken
inline constexpr uint32_t kOpJump = 0x0004;      // absolute jump (target26)
inline constexpr uint32_t kOpLink = 0x0008;      // a call: writes a return address
inline constexpr uint32_t kOpJumpReg = 0x0010;   // jump through a register
inline constexpr uint32_t kOpLoad = 0x0020;      // loads from memory
inline constexpr uint32_t kOpStore = 0x0040;     // stores to memory
inline constexpr uint32_t kOpTrap = 0x0080;      // conditional trap
inline constexpr uint32_t kOpSystem = 0x0100;    // syscall, break
inline constexpr uint32_t kOpStop = 0x0200;      // control does not continue (break, eret)
inline constexpr uint32_t kOpHint = 0x0400;      // pref, movz, movn
inline constexpr uint32_t kOpR5900 = 0x0800;     // EE addition to the MIPS base set
inline constexpr uint32_t kOpCop1 = 0x1000;      // FPU
inline constexpr uint32_t kOpCop2 = 0x2000;      // VU0 macro mode
// Every control transfer with a delay slot carries one of these.
inline constexpr uint32_t kOpTransfer = kOpBranch | kOpJump | kOpJumpReg;

// Opcode ids. Broadcast VU forms (the field letter picks a component of ft)
// carry "_bc"; the mnemonic is the same as the plain three-register form.
enum EeOp : uint16_t {
    op_word = 0,
    op_j = 1,
    op_jal = 2,
    op_beq = 3,
    op_bne = 4,
    op_blez = 5,
    op_bgtz = 6,
    op_addi = 7,
    op_addiu = 8,
    op_slti = 9,
    op_sltiu = 10,
    op_andi = 11,
    op_ori = 12,
    op_xori = 13,
    op_lui = 14,
    op_beql = 15,
    op_bnel = 16,
    op_blezl = 17,
    op_bgtzl = 18,
    op_daddi = 19,
    op_daddiu = 20,
    op_ldl = 21,
    op_ldr = 22,
    op_lq = 23,
    op_sq = 24,
    op_lb = 25,
    op_lh = 26,
    op_lwl = 27,
    op_lw = 28,
    op_lbu = 29,
    op_lhu = 30,
    op_lwr = 31,
    op_lwu = 32,
    op_sb = 33,
    op_sh = 34,
    op_swl = 35,
    op_sw = 36,
    op_sdl = 37,
    op_sdr = 38,
    op_swr = 39,
    op_cache = 40,
    op_lwc1 = 41,
    op_pref = 42,
    op_lqc2 = 43,
    op_ld = 44,
    op_swc1 = 45,
    op_sqc2 = 46,
    op_sd = 47,
    op_sll = 48,
    op_srl = 49,
    op_sra = 50,
    op_sllv = 51,
    op_srlv = 52,
    op_srav = 53,
    op_jr = 54,
    op_jalr = 55,
    op_movz = 56,
    op_movn = 57,
    op_syscall = 58,
    op_break = 59,
    op_sync = 60,
    op_mfhi = 61,
    op_mthi = 62,
    op_mflo = 63,
    op_mtlo = 64,
    op_dsllv = 65,
    op_dsrlv = 66,
    op_dsrav = 67,
    op_mult = 68,
    op_multu = 69,
    op_div = 70,
    op_divu = 71,
    op_add = 72,
    op_addu = 73,
    op_sub = 74,
    op_subu = 75,
    op_and = 76,
    op_or = 77,
    op_xor = 78,
    op_nor = 79,
    op_mfsa = 80,
    op_mtsa = 81,
    op_slt = 82,
    op_sltu = 83,
    op_dadd = 84,
    op_daddu = 85,
    op_dsub = 86,
    op_dsubu = 87,
    op_tge = 88,
    op_tgeu = 89,
    op_tlt = 90,
    op_tltu = 91,
    op_teq = 92,
    op_tne = 93,
    op_dsll = 94,
    op_dsrl = 95,
    op_dsra = 96,
    op_dsll32 = 97,
    op_dsrl32 = 98,
    op_dsra32 = 99,
    op_bltz = 100,
    op_bgez = 101,
    op_bltzl = 102,
    op_bgezl = 103,
    op_tgei = 104,
    op_tgeiu = 105,
    op_tlti = 106,
    op_tltiu = 107,
    op_teqi = 108,
    op_tnei = 109,
    op_bltzal = 110,
    op_bgezal = 111,
    op_bltzall = 112,
    op_bgezall = 113,
    op_mtsab = 114,
    op_mtsah = 115,
    op_madd = 116,
    op_maddu = 117,
    op_plzcw = 118,
    op_mfhi1 = 119,
    op_mthi1 = 120,
    op_mflo1 = 121,
    op_mtlo1 = 122,
    op_mult1 = 123,
    op_multu1 = 124,
    op_div1 = 125,
    op_divu1 = 126,
    op_madd1 = 127,
    op_maddu1 = 128,
    op_pmfhl = 129,
    op_pmthl = 130,
    op_psllh = 131,
    op_psrlh = 132,
    op_psrah = 133,
    op_psllw = 134,
    op_psrlw = 135,
    op_psraw = 136,
    op_paddw = 137,
    op_psubw = 138,
    op_pcgtw = 139,
    op_pmaxw = 140,
    op_paddh = 141,
    op_psubh = 142,
    op_pcgth = 143,
    op_pmaxh = 144,
    op_paddb = 145,
    op_psubb = 146,
    op_pcgtb = 147,
    op_paddsw = 148,
    op_psubsw = 149,
    op_pextlw = 150,
    op_ppacw = 151,
    op_paddsh = 152,
    op_psubsh = 153,
    op_pextlh = 154,
    op_ppach = 155,
    op_paddsb = 156,
    op_psubsb = 157,
    op_pextlb = 158,
    op_ppacb = 159,
    op_pext5 = 160,
    op_ppac5 = 161,
    op_pabsw = 162,
    op_pceqw = 163,
    op_pminw = 164,
    op_padsbh = 165,
    op_pabsh = 166,
    op_pceqh = 167,
    op_pminh = 168,
    op_pceqb = 169,
    op_padduw = 170,
    op_psubuw = 171,
    op_pextuw = 172,
    op_padduh = 173,
    op_psubuh = 174,
    op_pextuh = 175,
    op_paddub = 176,
    op_psubub = 177,
    op_pextub = 178,
    op_qfsrv = 179,
    op_pmaddw = 180,
    op_psllvw = 181,
    op_psrlvw = 182,
    op_pmsubw = 183,
    op_pmfhi = 184,
    op_pmflo = 185,
    op_pinth = 186,
    op_pmultw = 187,
    op_pdivw = 188,
    op_pcpyld = 189,
    op_pmaddh = 190,
    op_phmadh = 191,
    op_pand = 192,
    op_pxor = 193,
    op_pmsubh = 194,
    op_phmsbh = 195,
    op_pexeh = 196,
    op_prevh = 197,
    op_pmulth = 198,
    op_pdivbw = 199,
    op_pexew = 200,
    op_prot3w = 201,
    op_pmadduw = 202,
    op_psravw = 203,
    op_pmthi = 204,
    op_pmtlo = 205,
    op_pinteh = 206,
    op_pmultuw = 207,
    op_pdivuw = 208,
    op_pcpyud = 209,
    op_por = 210,
    op_pnor = 211,
    op_pexch = 212,
    op_pcpyh = 213,
    op_pexcw = 214,
    op_mfc0 = 215,
    op_mtc0 = 216,
    op_bc0f = 217,
    op_bc0t = 218,
    op_bc0fl = 219,
    op_bc0tl = 220,
    op_tlbr = 221,
    op_tlbwi = 222,
    op_tlbwr = 223,
    op_tlbp = 224,
    op_eret = 225,
    op_ei = 226,
    op_di = 227,
    op_mfc1 = 228,
    op_cfc1 = 229,
    op_mtc1 = 230,
    op_ctc1 = 231,
    op_bc1f = 232,
    op_bc1t = 233,
    op_bc1fl = 234,
    op_bc1tl = 235,
    op_add_s = 236,
    op_sub_s = 237,
    op_mul_s = 238,
    op_div_s = 239,
    op_sqrt_s = 240,
    op_abs_s = 241,
    op_mov_s = 242,
    op_neg_s = 243,
    op_rsqrt_s = 244,
    op_adda_s = 245,
    op_suba_s = 246,
    op_mula_s = 247,
    op_madd_s = 248,
    op_msub_s = 249,
    op_madda_s = 250,
    op_msuba_s = 251,
    op_cvt_w_s = 252,
    op_max_s = 253,
    op_min_s = 254,
    op_c_f_s = 255,
    op_c_eq_s = 256,
    op_c_lt_s = 257,
    op_c_le_s = 258,
    op_cvt_s_w = 259,
    op_qmfc2 = 260,
    op_cfc2 = 261,
    op_qmtc2 = 262,
    op_ctc2 = 263,
    op_bc2f = 264,
    op_bc2t = 265,
    op_bc2fl = 266,
    op_bc2tl = 267,
    op_vadd_bc = 268,
    op_vsub_bc = 269,
    op_vmadd_bc = 270,
    op_vmsub_bc = 271,
    op_vmax_bc = 272,
    op_vmini_bc = 273,
    op_vmul_bc = 274,
    op_vmulq = 275,
    op_vmaxi = 276,
    op_vmuli = 277,
    op_vminii = 278,
    op_vaddq = 279,
    op_vmaddq = 280,
    op_vaddi = 281,
    op_vmaddi = 282,
    op_vsubq = 283,
    op_vmsubq = 284,
    op_vsubi = 285,
    op_vmsubi = 286,
    op_vadd = 287,
    op_vmadd = 288,
    op_vmul = 289,
    op_vmax = 290,
    op_vsub = 291,
    op_vmsub = 292,
    op_vopmsub = 293,
    op_vmini = 294,
    op_viadd = 295,
    op_visub = 296,
    op_viaddi = 297,
    op_viand = 298,
    op_vior = 299,
    op_vcallms = 300,
    op_vcallmsr = 301,
    op_vadda_bc = 302,
    op_vsuba_bc = 303,
    op_vmadda_bc = 304,
    op_vmsuba_bc = 305,
    op_vitof0 = 306,
    op_vitof4 = 307,
    op_vitof12 = 308,
    op_vitof15 = 309,
    op_vftoi0 = 310,
    op_vftoi4 = 311,
    op_vftoi12 = 312,
    op_vftoi15 = 313,
    op_vmula_bc = 314,
    op_vmulaq = 315,
    op_vabs = 316,
    op_vmulai = 317,
    op_vclipw = 318,
    op_vaddaq = 319,
    op_vmaddaq = 320,
    op_vaddai = 321,
    op_vmaddai = 322,
    op_vsubaq = 323,
    op_vmsubaq = 324,
    op_vsubai = 325,
    op_vmsubai = 326,
    op_vadda = 327,
    op_vmadda = 328,
    op_vmula = 329,
    op_vsuba = 330,
    op_vmsuba = 331,
    op_vopmula = 332,
    op_vnop = 333,
    op_vmove = 334,
    op_vmr32 = 335,
    op_vlqi = 336,
    op_vsqi = 337,
    op_vlqd = 338,
    op_vsqd = 339,
    op_vdiv = 340,
    op_vsqrt = 341,
    op_vrsqrt = 342,
    op_vwaitq = 343,
    op_vmtir = 344,
    op_vmfir = 345,
    op_vilwr = 346,
    op_viswr = 347,
    op_vrnext = 348,
    op_vrget = 349,
    op_vrinit = 350,
    op_vrxor = 351,
};

// Returns the record of id; ids of kOpCount or more give the ".word" record.
const OpInfo& op_info(uint16_t id);

// The opcode id of an instruction word, 0 for a reserved encoding. Fields
// that the instruction set wants zero are not checked.
uint16_t decode_op(uint32_t word);

// The general-purpose register the instruction writes: 0..31, -1 for none,
// -2 for id 0 and for control transfers (calls included).
int32_t dest_gpr(const EeInsn& insn);

// One step of register-constant tracking over regs[0..31].
void track_constant(RegConst regs[32], const EeInsn& insn);

// Operand fields of an instruction word.
inline constexpr uint32_t field_rs(uint32_t w) { return (w >> 21) & 31; }
inline constexpr uint32_t field_rt(uint32_t w) { return (w >> 16) & 31; }
inline constexpr uint32_t field_rd(uint32_t w) { return (w >> 11) & 31; }
inline constexpr uint32_t field_sa(uint32_t w) { return (w >> 6) & 31; }
inline constexpr uint32_t field_funct(uint32_t w) { return w & 63; }
inline constexpr uint32_t field_imm16(uint32_t w) { return w & 0xffff; }
inline constexpr int32_t field_simm16(uint32_t w) { return static_cast<int16_t>(w & 0xffff); }
inline constexpr uint32_t field_target26(uint32_t w) { return w & 0x03ffffff; }
inline constexpr uint32_t field_code20(uint32_t w) { return (w >> 6) & 0xfffff; }

// Target of a PC-relative branch (format classes 2..4), wrapping at 32 bits.
inline constexpr uint32_t branch_target(uint32_t address, uint32_t word) {
    return address + 4 + (static_cast<uint32_t>(field_simm16(word)) << 2);
}
// Target of j and jal: the 256 MiB region of the delay slot.
inline constexpr uint32_t jump_target(uint32_t address, uint32_t word) {
    return ((address + 4) & 0xf0000000u) | (field_target26(word) << 2);
}
