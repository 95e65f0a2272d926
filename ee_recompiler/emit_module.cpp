#include "ee_recompiler/emit_module.h"
#include "ee_recompiler/export_macro.h"

#include "ee_recompiler/emit_analysis.h"
#include "ee_recompiler/emit_calls.h"
#include "ee_recompiler/emit_stmt.h"
#include "ee_recompiler/emit_text.h"
#include "ee_recompiler/ir_validate.h"
#include "ee_recompiler/r5900_disasm.h"
#include "ee_recompiler/r5900_opcodes.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned kTempsPerLine = 12;

const char kPrelude[] =
    "\n"
    " \n"
    "#include \"runtime/ps2_runtime.h\"\n"
    "\n"
    PS2_EXPORT_MACRO_TEXT
    "\n";

const char kIdleEnterLine[] = "    PS2_IDLE_ENTER(c);\n";

} // namespace

std::string comment_safe(std::string text) {
    for (size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at + 3))
        text.replace(at, 2, "* /");
    return text;
}

std::string emit_function(const EmitContext& context) {
    const IrFunction& fn = context.function;
    const auto& insns = fn.insns;
    std::string out = c_format("void f_%08x(Ps2Ctx* c) {\n", fn.entry);

    for (uint32_t first = 0; first < fn.temps; first += kTempsPerLine) {
        out += "    uint64_t";
        uint32_t last = std::min(fn.temps, first + kTempsPerLine);
        for (uint32_t t = first; t < last; ++t)
            out += c_format("%s t%u = 0", t == first ? "" : ",", t);
        out += ";\n";
    }

    // Distinct guest instructions per guest block, for the cycle charge.
    std::vector<uint32_t> block_counts;
    {
        std::vector<uint32_t> seen;
        bool in_block = false;
        for (const IrInsn& insn : insns) {
            if (insn.op == IrOp::Label) {
                if (insn.label.kind == IrLabelKind::Guest) {
                    block_counts.push_back(0);
                    seen.clear();
                    in_block = true;
                }
                continue;
            }
            if (!in_block || std::find(seen.begin(), seen.end(), insn.guest_addr) != seen.end())
                continue;
            seen.push_back(insn.guest_addr);
            block_counts.back() += 1;
        }
    }

    if (context.analysis.idle_enter_at_start)
        out += kIdleEnterLine;

    size_t next_count = 0;
    uint32_t last_comment = 0xffffffffu;
    for (size_t i = 0; i < insns.size(); ++i) {
        const IrInsn& insn = insns[i];
        if (insn.op == IrOp::Label) {
            if (context.analysis.idle_enter_labels.count(i))
                out += kIdleEnterLine;
            bool used = context.used_labels.count(insn.label) != 0;
            if (insn.label.kind == IrLabelKind::Guest) {
                if (used)
                    out += c_format("L_%08x:\n", insn.label.value);
                out += c_format("    PS2_BLOCK(c, 0x%08xu, %uu);\n", insn.label.value, block_counts[next_count++]);
            } else if (used) {
                out += c_format("S_%u:\n", insn.label.value);
                out += "    ;\n";
            }
            continue;
        }
        if (context.options.comments && insn.guest_addr != last_comment) {
            EeInsn ee{insn.guest_addr, insn.guest_word, decode_op(insn.guest_word)};
            out += "    /* " + c_format("%08x", insn.guest_addr) + "  " +
                   comment_safe(disassemble(ee)) + " */\n";
            last_comment = insn.guest_addr;
        }
        uint8_t bits = i < context.analysis.idle_bits.size() ? context.analysis.idle_bits[i] : 0;
        out += emit_stmt(context, insn, bits);
    }
    out += "}\n";
    return out;
}

std::vector<std::string> emit_c_parts(const std::vector<IrFunction>& functions, uint64_t parts,
                                      const EmitOptions& options) {
    if (parts == 0)
        throw std::invalid_argument("emit_c_parts: parts must be at least 1");

    std::set<uint32_t> entries;
    for (const IrFunction& fn : functions) {
        std::vector<std::string> problems = validate_ir(fn);
        if (!problems.empty())
            throw std::runtime_error(c_format("IR of %08x is invalid: ", fn.entry) + problems.front());
        if (!entries.insert(fn.entry).second)
            throw std::runtime_error(c_format("duplicate function %08x", fn.entry));
    }

    std::vector<const IrFunction*> sorted;
    sorted.reserve(functions.size());
    for (const IrFunction& fn : functions)
        sorted.push_back(&fn);
    std::sort(sorted.begin(), sorted.end(), [](const IrFunction* a, const IrFunction* b) { return a->entry < b->entry; });

    std::string header = kPrelude;
    for (const IrFunction* fn : sorted)
        header += c_format("void f_%08x(Ps2Ctx* c);\n", fn->entry);
    header += "\n";

    std::vector<std::string> texts;
    texts.reserve(sorted.size());
    uint64_t total = 0;
    for (const IrFunction* fn : sorted) {
        EmitContext context{*fn, entries, options, collect_used_labels(*fn), analyze_function(*fn)};
        texts.push_back(emit_function(context) + "\n");
        total += texts.back().size();
    }

    const std::string& name = options.module_name;
    std::string table = "PS2_EXPORT const Ps2FuncEntry " + name + "_functions[] = {\n";
    for (const IrFunction* fn : sorted)
        table += c_format("    {0x%08xu, f_%08x},\n", fn->entry, fn->entry);
    if (sorted.empty())
        table += "    {0, 0},\n";
    table += "};\nPS2_EXPORT const size_t " + name + c_format("_function_count = %zu;\n", sorted.size());
    table += "PS2_EXPORT const uint32_t " + name + c_format("_code_variants = 0x%xu;\n", options.code_variants);

    // Spread the functions over the parts by running length; the index never goes back.
    // The part of each text is settled first, so each part grows only once.
    std::vector<uint64_t> part_of(texts.size());
    std::vector<size_t> sizes(parts, header.size());
    uint64_t k = 0, placed = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        while (k + 1 < parts && placed >= total * (k + 1) / parts)
            ++k;
        part_of[i] = k;
        sizes[k] += texts[i].size();
        placed += texts[i].size();
    }
    sizes[0] += table.size();
    std::vector<std::string> out(parts);
    for (uint64_t p = 0; p < parts; ++p) {
        out[p].reserve(sizes[p]);
        out[p] = header;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        out[part_of[i]] += texts[i];
        std::string().swap(texts[i]);
    }
    out[0] += table;
    return out;
}

std::string emit_c(const std::vector<IrFunction>& functions, const EmitOptions& options) {
    return emit_c_parts(functions, 1, options).front();
}
