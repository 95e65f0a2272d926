/*
 * Translates one micro image into the text of a C function that executes it. The image is decoded
 * in full first, because stall costs and delay slots depend on neighbouring instructions; then
 * each instruction gets a label, a cycle charge and either its translated body or a stop. In the
 * emitted code, ctl carries a pending branch or program end from one instruction into its delay
 * slot, and a switch at the end maps micro addresses to labels. Counters go to the shared stats
 * along the way.
 */
#include "vu1_recompiler/vu_codegen.h"

#include "vu1_recompiler/vu_disasm.h"

namespace {

uint32_t u32_at(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

bool has(uint32_t word, uint32_t bit) { return (word & bit) != 0; }

// The instruction ends a straight run: a branch, or the E bit, each with its delay slot after it.
bool ends_run(const VuInsn& in) {
    // In an I-bit pair the lower word is data, so only the E bit can end the run.
    if (has(in.upper, kVuBitI))
        return has(in.upper, kVuBitE);
    return lower_is_branch(in.lower_op) || has(in.upper, kVuBitE);
}

// These range tests rely on the numeric order of the op indices; renumbering the table would
// silently change what is rejected.
bool is_efu(uint8_t op) {
    return (op >= vl_eatan && op <= vl_esum) || op == vl_mfp || op == vl_waitp;
}
bool is_flag_op(uint8_t op) { return op >= vl_fmand && op <= vl_fsset; }
bool is_r_op(uint8_t op) { return op == vl_rget || op == vl_rinit || op == vl_rnext || op == vl_rxor; }

// Empty when the instruction has a translation.
std::string reject_reason(const VuInsn& in, bool delay_slot, bool ending, bool last) {
    const bool imm = has(in.upper, kVuBitI);
    const bool outer = in.upper_op == vu_opmula || in.upper_op == vu_opmsub;
    if (in.upper_op == 0)
        return "invalid upper";
    if (imm && outer)
        return std::string("upper ") + upper_name(in.upper_op);
    if (!imm) {
        if (in.lower_op == 0)
            return "invalid lower";
        if (outer)
            return std::string("upper ") + upper_name(in.upper_op);
        if (is_efu(in.lower_op))
            return std::string("EFU: ") + lower_name(in.lower_op);
        if (is_flag_op(in.lower_op))
            return std::string("MAC/status flags: ") + lower_name(in.lower_op);
        if (is_r_op(in.lower_op))
            return std::string("R register: ") + lower_name(in.lower_op);
        // Both would take effect after the same delay slot, but ctl can carry just one pending
        // event.
        if (has(in.upper, kVuBitE) && lower_is_branch(in.lower_op))
            return "E bit on a branch";
    }
    if (delay_slot && ending)
        return "branch or E bit in a delay slot";
    if (!delay_slot && ending && last)
        return "delay slot outside the image";
    return "";
}

} // namespace

void ImageCompiler::emit_image_function() {
    const size_t n = image.code.size() / 8;
    for (size_t k = 0; k < n; ++k)
        insns.push_back(decode_pair(u32_at(image.code, 8 * k), u32_at(image.code, 8 * k + 4)));
    // Needs the complete insns, and must run before the loop below reads costs[i].
    estimate_stalls();
    stats.images += 1;
    stats.instructions += n;

    const uint32_t base = image.micro_address;
    const char* name = image.name.c_str();
    text += format_text("/* image %s: %zu instructions at micro address 0x%x (found at 0x%08x) */\n", name, n, base,
                        image.ee_address);
    text += format_text("static void %s(Ps2Vu* v, uint32_t pc) {\n", name);
    text += "    uint32_t u[4], cf = 0, jt = 0;\n    int ctl = 0;\n    (void)u; (void)cf; (void)jt;\n    goto dispatch;\n";

    for (size_t i = 0; i < n; ++i) {
        const VuInsn& in = insns[i];
        const uint32_t a = base + uint32_t(8 * i);
        const bool imm = has(in.upper, kVuBitI);
        const bool delay_slot = i > 0 && ends_run(insns[i - 1]);
        const bool ending = ends_run(in);
        const std::string listing = disasm_insn(in, a);

        stats.mnemonics[upper_name(in.upper_op)] += 1;
        stats.mnemonics[imm ? "loi" : lower_name(in.lower_op)] += 1;

        text += format_text("L%zu: /* %05x: %s */\n", i, a, listing.c_str());
        // Two entries to a delay slot: arriving at L means no branch is pending, so ctl is
        // cleared; the preceding branch or E-bit instruction jumps to D and keeps its ctl.
        if (delay_slot)
            text += format_text("    ctl = 0;\nD%zu:\n", i);
        text += format_text("    v->cyc += %uu;\n", costs[i]);

        const std::string reason = reject_reason(in, delay_slot, ending, i + 1 == n);
        if (!reason.empty()) {
            stats.rejected_instructions += 1;
            stats.rejected[reason] += 1;
            if (stats.rejected_sites.size() < kVuMaxRejectedSites)
                stats.rejected_sites.push_back(format_text("%s+0x%x: ", name, a) + listing + " (" + reason + ")");
            // A rejected instruction stops the program only when reached, so the rest of the image
            // stays usable. Its labels are already emitted, which keeps every goto to them valid.
            text += format_text("    ps2_vu_stop(v, PS2_VUU_INSN, 0x%xu);\n    return;\n", a);
            continue;
        }

        const bool d = has(in.upper, kVuBitD), t = has(in.upper, kVuBitT);
        if (d || t) {
            stats.mnemonics[d ? "[d bit]" : "[t bit]"] += 1;
            // With both bits set the mask is 0xc00 and either fbrst bit stops the program, before
            // the instruction's own effects. The counter above then records only the D bit.
            const unsigned mask = (d ? 0x400u : 0) | (t ? 0x800u : 0);
            text += format_text("    if (v->fbrst & 0x%xu) { ps2_vu_stop(v, PS2_VUU_DEBUG, 0x%xu); return; }\n", mask, a);
        }
        // Keep this order: the upper result is written back only after the lower half's code has
        // run.
        text += emit_upper_compute(in.upper, in.upper_op);
        text += emit_lower(image, in.lower, in.upper, in.lower_op, i);
        text += emit_upper_writeback(in.upper, in.upper_op);
        if (has(in.upper, kVuBitE))
            text += "    ctl = 1;\n";
        if (ending) {
            // The label exists: reject_reason has already turned away a run-ending instruction in
            // the last position or in a delay slot.
            text += format_text("    goto D%zu;\n", i + 1);
        } else if (delay_slot) {
            // Here the branch or program end begun by the previous instruction takes effect.
            const VuInsn& p = insns[i - 1];
            const uint32_t pa = a - 8;
            if (has(p.upper, kVuBitE)) {
                text += format_text("    if (ctl) { v->tpc = 0x%xu; return; }\n", a + 8);
            } else if (lower_is_register_jump(p.lower_op)) {
                // Only taken jumps use up v->left; straight code ends by itself at the end of the
                // image.
                text += "    if (ctl) { if (--v->left == 0) { ps2_vu_stop(v, PS2_VUU_RUNAWAY, jt); return; } pc = jt & "
                        "0x3fffu; goto dispatch; }\n";
            } else {
                // Signed arithmetic allows backward branches. With base 0x100, a branch at 0x140
                // and offset -5, the sum is 0x140 + 8 - 40 = 0x120, which is label L4. A sum of -8
                // wraps to 0x3ff8.
                const int64_t sum = int64_t(pa) + 8 + int64_t(vu_imm11(p.lower)) * 8;
                const uint32_t target = uint32_t(sum) & 0x3FFF;
                if (target >= base && target < base + 8 * n && (sum - 8) % 8 == 0)
                    text += format_text("    if (ctl) { if (--v->left == 0) { ps2_vu_stop(v, PS2_VUU_RUNAWAY, 0x%xu); "
                                        "return; } goto L%zu; }\n",
                                        target, size_t((target - base) / 8));
                else
                    text += format_text("    if (ctl) { ps2_vu_stop(v, PS2_VUU_PC, 0x%xu); return; }\n", target);
            }
        }
    }

    // Reached when execution runs past the last instruction, for instance after an untaken branch
    // there.
    text += format_text("    ps2_vu_stop(v, PS2_VUU_PC, 0x%xu);\n    return;\n", base + uint32_t(8 * n));
    text += "dispatch:\n    switch (pc) {\n";
    // Every instruction gets a case, so a program may start, or a register jump may land, anywhere
    // in the image, even on a delay slot.
    for (size_t i = 0; i < n; ++i)
        text += format_text("    case 0x%xu: goto L%zu;\n", base + uint32_t(8 * i), i);
    text += "    default: ps2_vu_stop(v, PS2_VUU_PC, pc); return;\n    }\n}\n\n";
}

std::string compile_image(const MicroImage& image, VuStats& stats) {
    ImageCompiler compiler{image, stats, {}, {}, {}};
    compiler.emit_image_function();
    // text is a member, not a local variable, so without std::move the return would copy it.
    return std::move(compiler.text);
}
