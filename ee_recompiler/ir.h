// The register-transfer IR between the translator and the C emitter.
// The numeric values of the ops, kinds and sub-operations are fixed: the IR
// text, the validator and the emitter dispatch on them.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

enum class IrOperandKind : uint8_t {
    None = 0,
    Gpr = 1,  // num 0-31; r0 reads as zero
    Temp = 2, // function-local 64-bit temporary
    Imm = 3,  // value in imm (and alt under a code variant)
    Lo = 4,   // num = multiply pipeline 0 or 1
    Hi = 5,
    Fpr = 6,
    Sa = 7,
    Vf = 8, // VU0 vector register
};

// All-zero bytes is the None operand.
struct IrOperand {
    IrOperandKind kind = IrOperandKind::None;
    uint32_t num = 0;
    uint64_t imm = 0;
    // Non-zero: the value is alt while the game's variant word has any of these bits.
    uint32_t variant = 0;
    uint64_t alt = 0;

    bool present() const { return kind != IrOperandKind::None; }
    friend bool operator==(const IrOperand&, const IrOperand&) = default;
};

inline IrOperand ir_gpr(uint32_t n) { return {IrOperandKind::Gpr, n, 0, 0, 0}; }
inline IrOperand ir_temp(uint32_t n) { return {IrOperandKind::Temp, n, 0, 0, 0}; }
inline IrOperand ir_imm(uint64_t value) { return {IrOperandKind::Imm, 0, value, 0, 0}; }
inline IrOperand ir_variant_imm(uint64_t value, uint32_t variant, uint64_t alt) {
    return {IrOperandKind::Imm, 0, value, variant, alt};
}
inline IrOperand ir_lo(uint32_t pipe) { return {IrOperandKind::Lo, pipe, 0, 0, 0}; }
inline IrOperand ir_hi(uint32_t pipe) { return {IrOperandKind::Hi, pipe, 0, 0, 0}; }
inline IrOperand ir_fpr(uint32_t n) { return {IrOperandKind::Fpr, n, 0, 0, 0}; }
inline IrOperand ir_sa() { return {IrOperandKind::Sa, 0, 0, 0, 0}; }
inline IrOperand ir_vf(uint32_t n) { return {IrOperandKind::Vf, n, 0, 0, 0}; }

enum class IrLabelKind : uint8_t {
    Guest = 0,     // value = guest address of the block
    Synthetic = 1, // value = per-function sequence number from 0
};

// Ordered by kind, then value.
struct IrLabel {
    IrLabelKind kind = IrLabelKind::Guest;
    uint32_t value = 0;

    friend auto operator<=>(const IrLabel&, const IrLabel&) = default;
};

inline IrLabel guest_label(uint32_t address) { return {IrLabelKind::Guest, address}; }
inline IrLabel synthetic_label(uint32_t number) { return {IrLabelKind::Synthetic, number}; }

struct IrSwitchCase {
    uint32_t value = 0; // guest target address
    IrLabel label;      // the Guest label of that address

    friend bool operator==(const IrSwitchCase&, const IrSwitchCase&) = default;
};

enum class IrOp : uint8_t {
    Mov = 0,
    Add32 = 1,
    Sub32 = 2,
    Add32Ov = 3,
    Sub32Ov = 4,
    Add64 = 5,
    Sub64 = 6,
    Add64Ov = 7,
    Sub64Ov = 8,
    And = 9,
    Or = 10,
    Xor = 11,
    Nor = 12,
    Shl32 = 13,
    Shr32 = 14,
    Sar32 = 15,
    Shl64 = 16,
    Shr64 = 17,
    Sar64 = 18,
    SltS = 19,
    SltU = 20,
    Eq = 21,
    Ne = 22,
    LtzS = 23,
    LezS = 24,
    GtzS = 25,
    GezS = 26,
    Select = 27, // dst = a when b != 0, else dst unchanged
    MulS32 = 28,
    MulU32 = 29,
    MaddS32 = 30,
    MaddU32 = 31,
    DivS32 = 32,
    DivU32 = 33,
    Load = 34,
    Store = 35,
    LoadQ = 36,
    StoreQ = 37,
    LoadPart = 38,
    StorePart = 39,
    Mmi = 40,
    Fpu = 41,
    Vu = 42,
    Label = 43,
    Jump = 44,
    Branch = 45,
    Call = 46,
    CallIndirect = 47,
    TailCall = 48,
    Return = 49,
    Switch = 50,
    IndirectJump = 51,
    Trap = 52,
    Syscall = 53,
    Break = 54,
    Nop = 55,
    Cop0Read = 56,
    IntrEnable = 57,
    Unsupported = 58,
};

inline constexpr unsigned kIrOpCount = 59;

// part_op of LoadPart (0-3) and StorePart (4-7).
enum IrPartOp : uint8_t {
    kPartLwl = 0,
    kPartLwr = 1,
    kPartLdl = 2,
    kPartLdr = 3,
    kPartSwl = 4,
    kPartSwr = 5,
    kPartSdl = 6,
    kPartSdr = 7,
};

// mmi_op of Mmi.
enum IrMmiOp : uint8_t {
    kMmiPand = 0,
    kMmiPor = 1,
    kMmiPxor = 2,
    kMmiPnor = 3,
    kMmiPcpyld = 4,
    kMmiPcpyud = 5,
    kMmiPsubb = 6,
    kMmiPaddub = 7,
    kMmiPsubw = 8,
    kMmiPcpyh = 9,
    kMmiQfsrv = 10, // also reads SA
};

inline constexpr unsigned kIrMmiOpCount = 11;

// fpu_op of Fpu. 0-23 are FPU instructions; 24-28 move values between domains.
enum IrFpuOp : uint8_t {
    kFpuAdd = 0,
    kFpuSub = 1,
    kFpuMul = 2,
    kFpuDiv = 3,
    kFpuSqrt = 4,
    kFpuRsqrt = 5,
    kFpuAbs = 6,
    kFpuNeg = 7,
    kFpuMov = 8,
    kFpuAdda = 9,
    kFpuSuba = 10,
    kFpuMula = 11,
    kFpuMadd = 12,
    kFpuMsub = 13,
    kFpuMadda = 14,
    kFpuMsuba = 15,
    kFpuCvtWS = 16,
    kFpuCvtSW = 17,
    kFpuMax = 18,
    kFpuMin = 19,
    kFpuCF = 20,
    kFpuCEq = 21,
    kFpuCLt = 22,
    kFpuCLe = 23,
    kFpuMfc1 = 24, // dst = sext32(fpr a)
    kFpuMtc1 = 25, // fpr dst = low 32 bits of a
    kFpuCfc1 = 26, // dst = sext32(control register a.imm)
    kFpuCtc1 = 27, // control register b.imm = low 32 bits of a
    kFpuGetc = 28, // dst = FCR31 bit 23
};

inline constexpr unsigned kIrFpuOpCount = 29;

// vu_op of Vu (macro-mode COP2).
enum IrVuOp : uint8_t {
    kVuAdd = 0,
    kVuSub = 1,
    kVuMul = 2,
    kVuMadd = 3,
    kVuMsub = 4,
    kVuMax = 5,
    kVuMini = 6,
    kVuAdda = 7,
    kVuSuba = 8,
    kVuMula = 9,
    kVuMadda = 10,
    kVuMsuba = 11,
    kVuOpmula = 12,
    kVuOpmsub = 13,
    kVuMove = 14,
    kVuMr32 = 15,
    kVuDiv = 16,
    kVuSqrt = 17,
    kVuRsqrt = 18,
    kVuQmtc2 = 19,
    kVuQmfc2 = 20,
    kVuCfc2 = 21,
    kVuCtc2 = 22,
};

inline constexpr unsigned kIrVuOpCount = 23;

// vu_mask bits and vu_bc forms.
inline constexpr uint8_t kVuMaskX = 8, kVuMaskY = 4, kVuMaskZ = 2, kVuMaskW = 1;
inline constexpr uint8_t kVuBcWhole = 4; // 0-3 broadcast field x, y, z, w of b
inline constexpr uint8_t kVuBcQ = 5;

// One IR instruction. Fields an op does not use stay zero.
struct IrInsn {
    IrOp op = IrOp::Mov;
    IrOperand dst; // None when nothing is written (or the guest destination is r0)
    IrOperand a;   // memory ops: the base address
    IrOperand b;   // stores and part loads: the register value
    uint32_t guest_addr = 0;
    uint32_t guest_word = 0;
    int32_t offset = 0;
    uint8_t size = 0;
    uint8_t is_signed = 0;
    uint8_t part_op = 0;
    uint8_t mmi_op = 0;
    uint8_t fpu_op = 0;
    uint8_t pipe = 0;
    uint8_t vu_op = 0;
    uint8_t vu_mask = 0;
    uint8_t vu_bc = 0;
    uint8_t vu_fsf = 0;
    uint8_t vu_ftf = 0;
    // Callee (Call, TailCall), code (Syscall, Break), COP0 register (Cop0Read),
    // enable flag (IntrEnable), COP2 control register (Vu cfc2/ctc2).
    uint32_t imm = 0;
    IrLabel label;  // Label: defined here; Jump: target; Branch: taken target
    IrLabel label2; // Branch: not-taken target
    std::vector<IrSwitchCase> cases;

    friend bool operator==(const IrInsn&, const IrInsn&) = default;
};

struct IrFunction {
    uint32_t entry = 0;
    std::vector<IrInsn> insns;
    uint32_t temps = 0;        // temporaries are 0 .. temps-1
    uint32_t synth_labels = 0; // synthetic labels are 0 .. synth_labels-1
    std::vector<uint32_t> unsupported; // addresses of the Unsupported words, in translation order

    friend bool operator==(const IrFunction&, const IrFunction&) = default;
};

// Names as the IR text prints them; "?" outside their tables.
const char* ir_op_name(IrOp op);
const char* fpu_op_name(uint8_t sub);
const char* vu_op_name(uint8_t sub);
const char* mmi_op_name(uint8_t sub);

// Control never falls through these.
bool is_terminator(IrOp op);
