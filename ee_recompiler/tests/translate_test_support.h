// Guest code for the translator's tests: the text of a fixture ELF as a code image, and
// one-block functions over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery_types.h"
#include "ee_recompiler/elf_reader.h"
#include "ee_recompiler/ir.h"
#include "ee_recompiler/ir_text.h"
#include "ee_recompiler/translate.h"
#include "tests/support/test_support.h"

struct GuestText {
    std::vector<uint8_t> bytes;
    uint32_t addr = 0;  // guest address of the first .text byte
    uint32_t size = 0;

    static GuestText load(const std::string& elf_name) {
        GuestText t;
        t.bytes = tvk_test::read_bytes(tvk_test::fixture(elf_name));
        ElfFile elf = parse_elf(t.bytes.data(), t.bytes.size());
        for (const ElfSection& s : elf.sections)
            if (s.name == ".text") {
                t.addr = s.addr;
                t.size = s.size;
                t.offset_ = s.offset;
            }
        return t;
    }
    CodeImage image() const { return CodeImage{addr, bytes.data() + offset_, size & ~3u}; }
    uint32_t word(uint32_t address) const { return tvk_test::get_u32(bytes, offset_ + (address - addr)); }

private:
    uint32_t offset_ = 0;
};

inline Block block(uint32_t start, uint32_t end, BlockEnd kind, std::vector<uint32_t> successors = {}) {
    return Block{start, end, kind, std::move(successors)};
}

inline FunctionRecord record(uint32_t entry, std::vector<Block> blocks) {
    FunctionRecord r;
    r.entry = entry;
    r.blocks = std::move(blocks);
    return r;
}

// The entries of a function as text, one after another, without its opening label and without
// the closing entry of a block that has no transfer of its own (a Return, or the TailCall to the
// address after its last word).
inline std::string body_text(const IrFunction& f) {
    std::string out;
    for (size_t i = 0; i < f.insns.size(); ++i) {
        if (i == 0 && f.insns[i].op == IrOp::Label)
            continue;
        const IrInsn& in = f.insns[i];
        if (i + 1 == f.insns.size() &&
            (in.op == IrOp::Return || (in.op == IrOp::TailCall && in.imm == uint64_t(in.guest_addr) + 4)))
            continue;
        if (!out.empty())
            out += " ; ";
        out += ir_insn_text(f.insns[i]);
    }
    return out;
}
