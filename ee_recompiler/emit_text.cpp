#include "ee_recompiler/emit_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace {

// The conversions the emitter's formats use, written by hand: the emitter
// formats a few pieces per guest instruction, and the C library's general
// formatter was a tenth of a whole run. Returns false on anything else.
bool format_fast(char (&buf)[256], size_t& n, const char* format, va_list args) {
    auto put = [&](char ch) {
        if (n < sizeof buf - 1)
            buf[n++] = ch;
    };
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        ++p;
        char pad = ' ';
        unsigned width = 0;
        if (*p == '0')
            pad = *p++;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + unsigned(*p++ - '0');
        int length = 0; // 0 int, 1 long, 2 long long, 3 size_t
        if (*p == 'l') {
            length = 1;
            if (*++p == 'l') {
                length = 2;
                ++p;
            }
        } else if (*p == 'z') {
            length = 3;
            ++p;
        }
        unsigned long long v = 0;
        bool negative = false;
        unsigned base = 10;
        switch (*p) {
        case '%':
            put('%');
            continue;
        case 's': {
            if (length || width)
                return false;
            for (const char* s = va_arg(args, const char*); *s; ++s)
                put(*s);
            continue;
        }
        case 'd': {
            long long d = length == 2 ? va_arg(args, long long)
                          : length == 1 ? va_arg(args, long)
                          : length == 3 ? static_cast<long long>(va_arg(args, size_t))
                                        : va_arg(args, int);
            negative = d < 0;
            v = negative ? 0ull - static_cast<unsigned long long>(d) : static_cast<unsigned long long>(d);
            break;
        }
        case 'x':
            base = 16;
            [[fallthrough]];
        case 'u':
            v = length == 2   ? va_arg(args, unsigned long long)
                : length == 1 ? va_arg(args, unsigned long)
                : length == 3 ? va_arg(args, size_t)
                              : va_arg(args, unsigned);
            break;
        default:
            return false;
        }
        char digits[24];
        unsigned count = 0;
        do {
            digits[count++] = "0123456789abcdef"[v % base];
            v /= base;
        } while (v);
        if (negative)
            digits[count++] = '-';
        if (pad == '0' && negative)
            return false;
        for (unsigned i = count; i < width; ++i)
            put(pad);
        while (count)
            put(digits[--count]);
    }
    return true;
}

} // namespace

std::string c_format(const char* format, ...) {
    char buf[256];
    size_t n = 0;
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    if (!format_fast(buf, n, format, args)) {
        int r = std::vsnprintf(buf, sizeof buf, format, again);
        n = r < 0 ? 0 : std::min(static_cast<size_t>(r), sizeof buf - 1);
    }
    va_end(again);
    va_end(args);
    return std::string(buf, n);
}

std::string variant_immediate(uint32_t variant, uint64_t alt, uint64_t imm) {
    return c_format("(c->variant & 0x%xu ? UINT64_C(0x%llx) : UINT64_C(0x%llx))", variant,
                    static_cast<unsigned long long>(alt), static_cast<unsigned long long>(imm));
}

std::string c_operand(const IrOperand& operand) {
    switch (operand.kind) {
    case IrOperandKind::Gpr:
        if (operand.num == 0)
            return "UINT64_C(0)";
        return c_format("c->gpr[%u][0]", operand.num);
    case IrOperandKind::Temp:
        return c_format("t%u", operand.num);
    case IrOperandKind::Imm:
        if (operand.variant != 0)
            return variant_immediate(operand.variant, operand.alt, operand.imm);
        return c_format("UINT64_C(0x%llx)", static_cast<unsigned long long>(operand.imm));
    case IrOperandKind::Lo:
        return c_format("c->lo[%u]", operand.num);
    case IrOperandKind::Hi:
        return c_format("c->hi[%u]", operand.num);
    case IrOperandKind::Fpr:
        return c_format("(uint64_t)c->fpr[%u]", operand.num);
    case IrOperandKind::Sa:
        return "(uint64_t)c->sa";
    case IrOperandKind::Vf:
        // VU0 registers travel by number to the runtime calls, never as values.
        return "/*vf*/0";
    case IrOperandKind::None:
        break;
    }
    throw std::logic_error("C emitter: missing operand");
}

std::string c_address(const IrInsn& insn) {
    std::string s = "(uint32_t)(" + c_operand(insn.a);
    // Add or subtract on 64 bits and let the cast wrap, as the guest does.
    if (insn.offset > 0)
        s += c_format(" + %uu)", static_cast<unsigned>(insn.offset));
    else if (insn.offset < 0)
        s += c_format(" - %uu)", 0u - static_cast<unsigned>(insn.offset));
    else
        s += ")";
    return s;
}

std::string emit_assign(const IrInsn& insn, const std::string& destination, const std::string& value) {
    // The operand texts of an FPR and of SA are casts, not lvalues.
    switch (insn.dst.kind) {
    case IrOperandKind::Fpr:
        return c_format("    c->fpr[%u] = (uint32_t)(", insn.dst.num) + value + ");\n";
    case IrOperandKind::Sa:
        return "    c->sa = (uint32_t)(" + value + ");\n";
    default:
        return "    " + destination + " = " + value + ";\n";
    }
}
