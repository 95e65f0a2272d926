// VU instruction encoding: the two opcode tables (upper and lower operations),
// the decoder of one 64-bit instruction pair, the operand fields and the small
// name texts that the disassembler and the C generator share.
//
// Op indices are 1-based positions in the alphabetical tables; 0 means no
// operation. Later stages use the numbers directly, so never reorder a table.
#pragma once

#include <cstdint>
#include <string>

struct VuOp {
    const char* mnemonic;
    uint32_t mask;
    uint32_t match;  // the word is this op when (word & mask) == match
};

// One instruction: lower word at the address, upper word at address + 4.
struct VuInsn {
    uint32_t lower;
    uint32_t upper;  // with its flag bits
    uint8_t upper_op;
    uint8_t lower_op;  // 0 as well for the immediate word of an I-bit pair
};

// Arithmetic kind of an upper operation; packed as kind | form << 8 | acc << 16.
struct UpperClass {
    uint8_t kind;  // 0 none, 1 add, 2 sub, 3 mul, 4 madd, 5 msub, 6 max, 7 mini
    uint8_t form;  // 0 vector, 1 broadcast, 2 Q, 3 I
    uint8_t acc;   // 1 when the result goes to ACC
    uint32_t packed() const { return kind | uint32_t(form) << 8 | uint32_t(acc) << 16; }
};

inline constexpr uint8_t kVuUpperCount = 59;
inline constexpr uint8_t kVuLowerCount = 69;
inline constexpr uint32_t kVuMicroBytes = 0x4000;

// Upper op indices used by number elsewhere.
enum VuUpperIndex : uint8_t {
    vu_abs = 1, vu_clipw = 10, vu_ftoi0 = 11, vu_ftoi15 = 14, vu_itof0 = 15, vu_itof15 = 18,
    vu_nop = 49, vu_opmula = 50, vu_opmsub = 51,
};

// Lower op indices used by number elsewhere.
enum VuLowerIndex : uint8_t {
    vl_b = 1, vl_bal = 2, vl_div = 3, vl_eatan = 4, vl_eatanxy = 5, vl_eatanxz = 6, vl_eexp = 7,
    vl_eleng = 8, vl_ercpr = 9, vl_erleng = 10, vl_ersadd = 11, vl_ersqrt = 12, vl_esadd = 13,
    vl_esin = 14, vl_esqrt = 15, vl_esum = 16, vl_fcand = 17, vl_fceq = 18, vl_fcget = 19,
    vl_fcor = 20, vl_fcset = 21, vl_fmand = 22, vl_fmeq = 23, vl_fmor = 24, vl_fsand = 25,
    vl_fseq = 26, vl_fsor = 27, vl_fsset = 28, vl_iadd = 29, vl_iaddi = 30, vl_iaddiu = 31,
    vl_iand = 32, vl_ibeq = 33, vl_ibgez = 34, vl_ibgtz = 35, vl_iblez = 36, vl_ibltz = 37,
    vl_ibne = 38, vl_ilw = 39, vl_ilwr = 40, vl_ior = 41, vl_isub = 42, vl_isubiu = 43,
    vl_isw = 44, vl_iswr = 45, vl_jalr = 46, vl_jr = 47, vl_lq = 48, vl_lqd = 49, vl_lqi = 50,
    vl_mfir = 51, vl_mfp = 52, vl_move = 53, vl_mr32 = 54, vl_mtir = 55, vl_rget = 56,
    vl_rinit = 57, vl_rnext = 58, vl_rsqrt = 59, vl_rxor = 60, vl_sq = 61, vl_sqd = 62,
    vl_sqi = 63, vl_sqrt = 64, vl_waitp = 65, vl_waitq = 66, vl_xgkick = 67, vl_xitop = 68,
    vl_xtop = 69,
};

// The tables, index 1 at position 0.
const VuOp* vu_upper_table();
const VuOp* vu_lower_table();

const char* upper_name(uint8_t index);  // "invalid" for 0 and above 59
const char* lower_name(uint8_t index);  // "invalid" for 0 and above 69
uint8_t decode_upper(uint32_t word);    // flag bits ignored
uint8_t decode_lower(uint32_t word);
VuInsn decode_pair(uint32_t lower_word, uint32_t upper_word);

bool lower_is_branch(uint8_t lower_index);
bool lower_is_register_jump(uint8_t lower_index);
bool lower_is_conditional_branch(uint8_t lower_index);
UpperClass classify_upper(uint8_t upper_index);

std::string dest_suffix(uint32_t dest);  // ".xyzw", ".xz", ".none"
std::string vf_name(uint32_t reg);
std::string vi_name(uint32_t reg);

// Flag bits of the upper word.
inline constexpr uint32_t kVuBitI = 1u << 31;
inline constexpr uint32_t kVuBitE = 1u << 30;
inline constexpr uint32_t kVuBitM = 1u << 29;
inline constexpr uint32_t kVuBitD = 1u << 28;
inline constexpr uint32_t kVuBitT = 1u << 27;
inline constexpr uint32_t kVuFlagBits = 0xF8000000u;

// Operand fields; the same bit positions serve the upper and the lower word.
inline uint32_t vu_dest(uint32_t w) { return (w >> 21) & 0xF; }
inline uint32_t vu_ft(uint32_t w) { return (w >> 16) & 0x1F; }
inline uint32_t vu_fs(uint32_t w) { return (w >> 11) & 0x1F; }
inline uint32_t vu_fd(uint32_t w) { return (w >> 6) & 0x1F; }
inline uint32_t vu_bc(uint32_t w) { return w & 3; }
inline uint32_t vu_fsf(uint32_t w) { return (w >> 21) & 3; }
inline uint32_t vu_ftf(uint32_t w) { return (w >> 23) & 3; }
inline int32_t vu_imm5(uint32_t w) { return int32_t((w >> 6) & 0x1F) - (((w >> 10) & 1) ? 32 : 0); }
inline int32_t vu_imm11(uint32_t w) { return int32_t(w & 0x7FF) - ((w & 0x400) ? 0x800 : 0); }
inline uint32_t vu_imm12(uint32_t w) { return ((w >> 21) & 1) << 11 | (w & 0x7FF); }
inline uint32_t vu_imm15(uint32_t w) { return ((w >> 21) & 0xF) << 11 | (w & 0x7FF); }
inline uint32_t vu_imm24(uint32_t w) { return w & 0xFFFFFF; }

// Byte address that a branch at pc goes to; micro memory wraps at 16 KiB.
inline uint32_t vu_branch_target(uint32_t pc, uint32_t lower_word) {
    return uint32_t(int64_t(pc) + 8 + int64_t(vu_imm11(lower_word)) * 8) & (kVuMicroBytes - 1);
}
