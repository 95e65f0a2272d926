#include "ee_recompiler/emit_calls.h"

#include "ee_recompiler/emit_text.h"

std::string function_symbol(uint32_t entry) { return c_format("f_%08x", entry); }

std::string c_label_name(const IrLabel& label) {
    if (label.kind == IrLabelKind::Guest)
        return c_format("L_%08x", label.value);
    return c_format("S_%u", label.value);
}

std::string goto_text(const IrLabel& label, uint8_t idle_bit, uint8_t enter_bit, uint8_t idle_bits) {
    const std::string name = c_label_name(label);
    // Braced, so either idle form stands where one statement is expected.
    if (idle_bits & idle_bit)
        return c_format("{ PS2_IDLE(c, 0x%08xu); goto ", label.value) + name + "; }";
    if (idle_bits & enter_bit)
        return "{ PS2_IDLE_ENTER(c); goto " + name + "; }";
    return "goto " + name + ";";
}

std::string emit_call(const std::set<uint32_t>& module_entries, uint32_t callee, const IrInsn& insn) {
    const std::string site = c_format("0x%08xu", insn.guest_addr);
    if (module_entries.count(callee))
        return "    ps2_enter(c, " + site + ");\n    " + function_symbol(callee) + "(c);\n    ps2_leave(c);\n";
    return c_format("    ps2_call(c, 0x%08xu, ", callee) + site + ");\n";
}
