/*
 * Writes IR functions as C text and divides the result into parts that each compile on their own.
 * emit_c_module validates and sorts the functions, then feeds them to a ModuleEmitter, whose add
 * appends one body to a shared text and notes where it ends. finish builds the prototypes and the
 * exported tables and picks the part boundaries from those ends. emit_c_parts finally cuts the
 * text at the boundaries and puts the header before each piece.
 */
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

namespace {

// comment_safe on the text from position from on.
void make_comment_safe(std::string& text, size_t from) {
    for (size_t at = text.find("*/", from); at != std::string::npos; at = text.find("*/", at + 3))
        text.replace(at, 2, "* /");
}

} // namespace

std::string comment_safe(std::string text) {
    make_comment_safe(text, 0);
    return text;
}

// context.analysis and context.used_labels must come from this same function, since the marks are
// looked up by instruction index.
void append_function(std::string& out, const EmitContext& context) {
    const IrFunction& fn = context.function;
    const auto& insns = fn.insns;
    append_format(out, "void f_%08x(Ps2Ctx* c) {\n", fn.entry);

    for (uint32_t first = 0; first < fn.temps; first += kTempsPerLine) {
        out += "    uint64_t";
        // The last line takes what is left: 30 temps are declared as 12, 12 and 6.
        uint32_t last = std::min(fn.temps, first + kTempsPerLine);
        for (uint32_t t = first; t < last; ++t)
            append_format(out, "%s t%u = 0", t == first ? "" : ",", t);
        out += ";\n";
    }

    // Distinct guest instructions per guest block, for the cycle charge. A
    // block's addresses are sorted once: a long block stays linear.
    std::vector<uint32_t> block_counts;
    {
        std::vector<uint32_t> seen;
        // Closes the current guest block. Instructions at 0x100, 0x100, 0x104 and 0x108 give a
        // count of 3. Labels of other kinds do not start a new block, so their instructions stay
        // with the guest label before them.
        auto count_block = [&] {
            if (block_counts.empty())
                return;
            std::sort(seen.begin(), seen.end());
            block_counts.back() = static_cast<uint32_t>(std::unique(seen.begin(), seen.end()) - seen.begin());
            seen.clear();
        };
        for (const IrInsn& insn : insns) {
            if (insn.op == IrOp::Label) {
                if (insn.label.kind == IrLabelKind::Guest) {
                    count_block();
                    block_counts.push_back(0);
                }
                continue;
            }
            // Instructions ahead of the first guest label belong to no block and are not counted.
            if (!block_counts.empty())
                seen.push_back(insn.guest_addr);
        }
        count_block();
    }

    if (context.analysis.idle_enter_at_start)
        out += kIdleEnterLine;

    // Advances once per guest label, in the same order in which the counting loop above pushed its
    // entries, so the two stay in step.
    size_t next_count = 0;
    uint32_t last_comment = 0xffffffffu;
    for (size_t i = 0; i < insns.size(); ++i) {
        const IrInsn& insn = insns[i];
        if (insn.op == IrOp::Label) {
            // Written ahead of the C label, so it runs on falling in from above, while a goto to
            // the label skips it.
            if (context.analysis.idle_enter_labels.count(i))
                out += kIdleEnterLine;
            bool used = context.used_labels.count(insn.label) != 0;
            if (insn.label.kind == IrLabelKind::Guest) {
                if (used) {
                    out += "L_";
                    append_hex(out, insn.label.value, 8);
                    out += ":\n";
                }
                // Emitted even when the label itself is left out, because the block's charge is
                // due however it is entered.
                out += "    PS2_BLOCK(c, 0x";
                append_hex(out, insn.label.value, 8);
                out += "u, ";
                append_dec(out, block_counts[next_count++]);
                out += "u);\n";
            } else if (used) {
                append_format(out, "S_%u:\n", insn.label.value);
                // A C label needs a statement after it; the empty one covers a label that ends up
                // right before the closing brace.
                out += "    ;\n";
            }
            continue;
        }
        // Successive IR instructions from one guest address share a single comment.
        if (context.options.comments && insn.guest_addr != last_comment) {
            EeInsn ee{insn.guest_addr, insn.guest_word, decode_op(insn.guest_word)};
            out += "    /* ";
            append_hex(out, insn.guest_addr, 8);
            out += "  ";
            // Only the text from here on is made safe, before the closing mark is added; otherwise
            // that mark would be broken up too.
            const size_t line = out.size();
            append_disassembly(out, ee);
            make_comment_safe(out, line);
            out += " */\n";
            last_comment = insn.guest_addr;
        }
        uint8_t bits = i < context.analysis.idle_bits.size() ? context.analysis.idle_bits[i] : 0;
        append_stmt(out, context, insn, bits);
    }
    out += "}\n";
}

std::string emit_function(const EmitContext& context) {
    std::string out;
    append_function(out, context);
    return out;
}

// options is kept by reference and must outlive the emitter.
ModuleEmitter::ModuleEmitter(std::set<uint32_t> entries, uint64_t parts, const EmitOptions& options,
                             size_t reserve)
    : entries_(std::move(entries)), parts_(parts), options_(options) {
    if (parts == 0)
        throw std::invalid_argument("emit_c_parts: parts must be at least 1");
    // Pages reserved but never written are never touched.
    m_.bodies.reserve(reserve);
    order_.reserve(entries_.size());
    ends_.reserve(entries_.size());
}

void ModuleEmitter::add(const IrFunction& fn) {
    // Equal entries are refused as well. The ascending order carries over into the prototypes and
    // the exported table.
    if (!order_.empty() && fn.entry <= order_.back())
        throw std::logic_error(c_format("module functions out of order at %08x", fn.entry));
    EmitContext context{fn, entries_, options_, collect_used_labels(fn), analyze_function(fn)};
    append_function(m_.bodies, context);
    m_.bodies += "\n";
    order_.push_back(fn.entry);
    // Taken after the blank line, so the last end equals the length of the whole text.
    ends_.push_back(m_.bodies.size());
}

// Moves the collected text out, so it is to be called once, after the last add.
EmittedModule ModuleEmitter::finish() {
    m_.header = kPrelude;
    for (uint32_t entry : order_)
        append_format(m_.header, "void f_%08x(Ps2Ctx* c);\n", entry);
    m_.header += "\n";

    const std::string& name = options_.module_name;
    m_.table = "PS2_EXPORT const Ps2FuncEntry " + name + "_functions[] = {\n";
    for (uint32_t entry : order_)
        append_format(m_.table, "    {0x%08xu, f_%08x},\n", entry, entry);
    // Keeps the initializer from being empty when there are no functions; the exported count is
    // still 0.
    if (order_.empty())
        m_.table += "    {0, 0},\n";
    m_.table += "};\nPS2_EXPORT const size_t " + name + c_format("_function_count = %zu;\n", order_.size());
    m_.table += "PS2_EXPORT const uint32_t " + name + c_format("_code_variants = 0x%xu;\n", options_.code_variants);

    // Spread the functions over the parts by running length; the index never goes back,
    // so each part's bodies are one stretch of the text.
    const uint64_t total = m_.bodies.size();
    m_.part_ends.assign(parts_, 0);
    uint64_t k = 0, placed = 0;
    for (size_t end : ends_) {
        // A function goes to the part in which its start falls. With 100 bytes, 2 parts and ends
        // at 30, 60 and 100, the second function starts at 30, below the boundary of 50, and stays
        // in part 0; the third starts at 60 and opens part 1. The loop can step over several parts
        // after a very long function, leaving them empty.
        while (k + 1 < parts_ && placed >= total * (k + 1) / parts_) {
            m_.part_ends[k + 1] = m_.part_ends[k];
            ++k;
        }
        m_.part_ends[k] = end;
        placed = end;
    }
    // Parts that got no function end where the one before ends, so their stretch is empty.
    for (++k; k < parts_; ++k)
        m_.part_ends[k] = m_.part_ends[k - 1];
    return std::move(m_);
}

void check_module_function(const IrFunction& fn) {
    std::vector<std::string> problems = validate_ir(fn);
    // Just the first problem found is reported.
    if (!problems.empty())
        throw std::runtime_error(c_format("IR of %08x is invalid: ", fn.entry) + problems.front());
}

EmittedModule emit_c_module(const std::vector<IrFunction>& functions, uint64_t parts, const EmitOptions& options) {
    if (parts == 0)
        throw std::invalid_argument("emit_c_parts: parts must be at least 1");

    std::set<uint32_t> entries;
    size_t insn_total = 0;
    for (const IrFunction& fn : functions) {
        // Every function is checked before any text is produced, so a bad one late in the list
        // costs no emission.
        check_module_function(fn);
        if (!entries.insert(fn.entry).second)
            throw std::runtime_error(c_format("duplicate function %08x", fn.entry));
        insn_total += fn.insns.size();
    }

    // Pointers are sorted to give add its ascending order without copying the functions or
    // disturbing the caller's list.
    std::vector<const IrFunction*> sorted;
    sorted.reserve(functions.size());
    for (const IrFunction& fn : functions)
        sorted.push_back(&fn);
    std::sort(sorted.begin(), sorted.end(), [](const IrFunction* a, const IrFunction* b) { return a->entry < b->entry; });

    ModuleEmitter emitter(std::move(entries), parts, options, insn_total * kBytesPerIrInsn);
    for (const IrFunction* fn : sorted)
        emitter.add(*fn);
    return emitter.finish();
}

std::vector<std::string> emit_c_parts(const std::vector<IrFunction>& functions, uint64_t parts,
                                      const EmitOptions& options) {
    // Throws for zero parts, so part 0 exists below.
    EmittedModule m = emit_c_module(functions, parts, options);
    std::vector<std::string> out(parts);
    size_t begin = 0;
    for (uint64_t p = 0; p < parts; ++p) {
        const size_t end = m.part_ends[p];
        out[p].reserve(m.header.size() + (end - begin) + (p == 0 ? m.table.size() : 0));
        out[p] = m.header;
        out[p].append(m.bodies, begin, end - begin);
        if (p == 0)
            out[p] += m.table;
        begin = end;
    }
    return out;
}

std::string emit_c(const std::vector<IrFunction>& functions, const EmitOptions& options) {
    // With one part, the front element holds the header, all bodies and the table.
    return emit_c_parts(functions, 1, options).front();
}
