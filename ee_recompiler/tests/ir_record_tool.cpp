// Reads IR functions as field records (every field of every instruction, in
// decimal), and writes for each its IR text and its validator messages, so
// that ir_model.py can hold both against its own reading of the IR rules.
//
// Input, whitespace separated:
//   F entry temps synth_labels
//   I op {dst a b: kind num imm variant alt} guest_addr guest_word offset size is_signed
//     part_op mmi_op fpu_op pipe vu_op vu_mask vu_bc vu_fsf vu_ftf imm
//     label.kind label.value label2.kind label2.value ncases {value label.kind label.value}...
//   E
// Output per function: its ir_function_text, "#messages N", the N messages, "#end".
#include "ee_recompiler/ir_text.h"
#include "ee_recompiler/ir_validate.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

template <typename T>
bool take(std::istream& in, T& out) {
    unsigned long long v = 0;
    long long s = 0;
    if constexpr (std::is_signed_v<T>) {
        if (!(in >> s))
            return false;
        out = static_cast<T>(s);
    } else {
        if (!(in >> v))
            return false;
        out = static_cast<T>(v);
    }
    return true;
}

bool take_operand(std::istream& in, IrOperand& o) {
    uint8_t kind = 0;
    bool ok = take(in, kind) && take(in, o.num) && take(in, o.imm) && take(in, o.variant) && take(in, o.alt);
    o.kind = static_cast<IrOperandKind>(kind);
    return ok;
}

bool take_label(std::istream& in, IrLabel& l) {
    uint8_t kind = 0;
    bool ok = take(in, kind) && take(in, l.value);
    l.kind = static_cast<IrLabelKind>(kind);
    return ok;
}

bool take_insn(std::istream& in, IrInsn& x) {
    uint8_t op = 0;
    size_t ncases = 0;
    bool ok = take(in, op) && take_operand(in, x.dst) && take_operand(in, x.a) && take_operand(in, x.b) &&
              take(in, x.guest_addr) && take(in, x.guest_word) && take(in, x.offset) && take(in, x.size) &&
              take(in, x.is_signed) && take(in, x.part_op) && take(in, x.mmi_op) && take(in, x.fpu_op) &&
              take(in, x.pipe) && take(in, x.vu_op) && take(in, x.vu_mask) && take(in, x.vu_bc) &&
              take(in, x.vu_fsf) && take(in, x.vu_ftf) && take(in, x.imm) && take_label(in, x.label) &&
              take_label(in, x.label2) && take(in, ncases);
    x.op = static_cast<IrOp>(op);
    for (size_t i = 0; ok && i < ncases; ++i) {
        IrSwitchCase c;
        ok = take(in, c.value) && take_label(in, c.label);
        x.cases.push_back(c);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ir_record_tool RECORDS\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "ir_record_tool: cannot read %s\n", argv[1]);
        return 2;
    }
    std::string tag;
    size_t functions = 0;
    while (in >> tag) {
        if (tag != "F") {
            std::fprintf(stderr, "ir_record_tool: function %zu: expected F, not '%s'\n", functions, tag.c_str());
            return 2;
        }
        IrFunction f;
        if (!take(in, f.entry) || !take(in, f.temps) || !take(in, f.synth_labels)) {
            std::fprintf(stderr, "ir_record_tool: function %zu: bad header\n", functions);
            return 2;
        }
        while (in >> tag && tag == "I") {
            IrInsn x;
            if (!take_insn(in, x)) {
                std::fprintf(stderr, "ir_record_tool: function %zu: bad instruction %zu\n", functions,
                             f.insns.size());
                return 2;
            }
            f.insns.push_back(std::move(x));
        }
        if (tag != "E") {
            std::fprintf(stderr, "ir_record_tool: function %zu: expected E, not '%s'\n", functions, tag.c_str());
            return 2;
        }
        std::vector<std::string> messages = validate_ir(f);
        std::cout << ir_function_text(f) << "#messages " << messages.size() << "\n";
        for (const std::string& m : messages)
            std::cout << m << "\n";
        std::cout << "#end\n";
        ++functions;
    }
    return std::cout.flush() ? 0 : 1;
}
