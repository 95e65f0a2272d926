/*
 * Gathers the labels that jumps name, so that the function emitter can leave out C labels that no
 * goto refers to.
 */
#include "ee_recompiler/emit_context.h"

std::set<IrLabel> collect_used_labels(const IrFunction& function) {
    std::set<IrLabel> used;
    for (const IrInsn& in : function.insns) {
        if (in.op == IrOp::Jump) {
            used.insert(in.label);
        } else if (in.op == IrOp::Branch) {
            used.insert(in.label);
            used.insert(in.label2);
        } else if (in.op == IrOp::Switch) {
            for (const IrSwitchCase& c : in.cases)
                used.insert(c.label);
        }
    }
    return used;
}
