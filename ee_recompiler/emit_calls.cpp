/*
 * Builds the C text for labels, gotos and calls. The append functions do the work on the caller's
 * string, and the variants returning a string wrap them around an empty one, so both give
 * identical text.
 */
#include "ee_recompiler/emit_calls.h"

#include "ee_recompiler/emit_text.h"

std::string function_symbol(uint32_t entry) { return c_format("f_%08x", entry); }

// The two prefixes keep the label kinds apart when their values agree: 256 gives L_00000100 for a
// guest label and S_256 otherwise.
void append_label_name(std::string& out, const IrLabel& label) {
    if (label.kind == IrLabelKind::Guest) {
        out += "L_";
        append_hex(out, label.value, 8);
    } else {
        out += "S_";
        append_dec(out, label.value);
    }
}

std::string c_label_name(const IrLabel& label) {
    std::string s;
    append_label_name(s, label);
    return s;
}

// The caller passes the flag pair matching the label: for label2 that is kIdleLabel2 and
// kIdleEnterLabel2. The idle form wins if both flags are set.
void append_goto(std::string& out, const IrLabel& label, uint8_t idle_bit, uint8_t enter_bit, uint8_t idle_bits) {
    // Braced, so either idle form stands where one statement is expected.
    if (idle_bits & idle_bit) {
        append_format(out, "{ PS2_IDLE(c, 0x%08xu); goto ", label.value);
        append_label_name(out, label);
        out += "; }";
    } else if (idle_bits & enter_bit) {
        out += "{ PS2_IDLE_ENTER(c); goto ";
        append_label_name(out, label);
        out += "; }";
    } else {
        out += "goto ";
        append_label_name(out, label);
        out += ";";
    }
}

std::string goto_text(const IrLabel& label, uint8_t idle_bit, uint8_t enter_bit, uint8_t idle_bits) {
    std::string s;
    append_goto(s, label, idle_bit, enter_bit, idle_bits);
    return s;
}

// Note the differing argument order: ps2_call takes the callee first, then the calling
// instruction's address.
void append_call(std::string& out, const std::set<uint32_t>& module_entries, uint32_t callee, const IrInsn& insn) {
    if (module_entries.count(callee))
        append_format(out, "    ps2_enter(c, 0x%08xu);\n    f_%08x(c);\n    ps2_leave(c);\n", insn.guest_addr, callee);
    else
        append_format(out, "    ps2_call(c, 0x%08xu, 0x%08xu);\n", callee, insn.guest_addr);
}

std::string emit_call(const std::set<uint32_t>& module_entries, uint32_t callee, const IrInsn& insn) {
    std::string s;
    append_call(s, module_entries, callee, insn);
    return s;
}
