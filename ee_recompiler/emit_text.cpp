/*
 * Renders operands, addresses and assignments as C text, along with the number formatting they
 * rest on. Most functions append to a string the caller owns, and the variants that return a
 * string wrap them. Formatted text goes through a 255-character stack buffer, filled by a small
 * hand-written formatter that hands unfamiliar conversions to vsnprintf. An assignment is written
 * as a head and a tail around the value, both steered by the destination's kind.
 */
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
        // One byte is held back, so n stops at 255 and further characters are dropped. No
        // terminating zero is written; n alone gives the length.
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
        // The zero flag has to be taken before the width digits: %08x gives pad '0' and width 8.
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
            // Inside the switch, continue moves on to the next format character and skips the
            // digit output below.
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
            // Negating in unsigned arithmetic avoids overflow for the lowest long long, whose
            // magnitude has no signed form. For -5 it gives 5.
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
        // Room for the 20 decimal digits of the largest 64-bit value and a sign.
        char digits[24];
        unsigned count = 0;
        // Digits are collected lowest first and written out backwards below. Testing at the end
        // makes zero yield one digit.
        do {
            digits[count++] = "0123456789abcdef"[v % base];
            v /= base;
        } while (v);
        if (negative)
            digits[count++] = '-';
        // Padding goes in front of the sign, so %04d of -5 would come out as 00-5. That case is
        // left to vsnprintf.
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

namespace {

// Formats into buf (cut at 255 characters); returns the length.
size_t format_into(char (&buf)[256], const char* format, va_list args) {
    size_t n = 0;
    va_list again;
    // Copied before the fast attempt, because vsnprintf must read the arguments from the first one
    // again.
    va_copy(again, args);
    if (!format_fast(buf, n, format, args)) {
        int r = std::vsnprintf(buf, sizeof buf, format, again);
        // vsnprintf returns the length the full text would have had, so it is cut to what fits in
        // buf. An error gives an empty text.
        n = r < 0 ? 0 : std::min(static_cast<size_t>(r), sizeof buf - 1);
    }
    va_end(again);
    return n;
}

} // namespace

std::string c_format(const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    size_t n = format_into(buf, format, args);
    va_end(args);
    // Built from the length, since the fast path leaves buf without a terminator.
    return std::string(buf, n);
}

void append_format(std::string& out, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    size_t n = format_into(buf, format, args);
    va_end(args);
    out.append(buf, n);
}

void append_hex(std::string& out, uint64_t v, unsigned width) {
    // Filled from the end; one append.
    char buf[32];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = "0123456789abcdef"[v & 15];
        v >>= 4;
    } while (v);
    const size_t digits = static_cast<size_t>(end - p);
    // width is a minimum: 0x1000 with width 8 gains four zeros, while a longer number is kept
    // whole.
    if (width > digits)
        out.append(width - digits, '0');
    out.append(p, digits);
}

void append_dec(std::string& out, uint64_t v) {
    // Exactly enough for 18446744073709551615, the largest uint64_t.
    char buf[20];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    out.append(p, static_cast<size_t>(end - p));
}

// Shared by variant_immediate and append_operand so that their texts agree. Variant 1, alt 0x20
// and imm 0x10 give (c->variant & 0x1u ? UINT64_C(0x20) : UINT64_C(0x10)); the outer parentheses
// keep the choice whole inside a larger expression.
constexpr char kVariantFormat[] = "(c->variant & 0x%xu ? UINT64_C(0x%llx) : UINT64_C(0x%llx))";

std::string variant_immediate(uint32_t variant, uint64_t alt, uint64_t imm) {
    return c_format(kVariantFormat, variant,
                    static_cast<unsigned long long>(alt), static_cast<unsigned long long>(imm));
}

// The text is meant for reading. As a destination it serves for nonzero GPRs, temps, LO and HI;
// FPR and SA need append_assign_head.
void append_operand(std::string& out, const IrOperand& operand) {
    switch (operand.kind) {
    case IrOperandKind::Gpr:
        // Register 0 reads as a constant, so the generated code does not depend on c->gpr[0] here.
        if (operand.num == 0) {
            out += "UINT64_C(0)";
        } else {
            out += "c->gpr[";
            append_dec(out, operand.num);
            out += "][0]";
        }
        return;
    case IrOperandKind::Temp:
        out += 't';
        append_dec(out, operand.num);
        return;
    case IrOperandKind::Imm:
        // A variant mask of zero means the immediate has no alternative.
        if (operand.variant != 0) {
            append_format(out, kVariantFormat, operand.variant,
                          static_cast<unsigned long long>(operand.alt), static_cast<unsigned long long>(operand.imm));
        } else {
            out += "UINT64_C(0x";
            append_hex(out, operand.imm);
            out += ')';
        }
        return;
    case IrOperandKind::Lo:
        append_format(out, "c->lo[%u]", operand.num);
        return;
    case IrOperandKind::Hi:
        append_format(out, "c->hi[%u]", operand.num);
        return;
    case IrOperandKind::Fpr:
        append_format(out, "(uint64_t)c->fpr[%u]", operand.num);
        return;
    case IrOperandKind::Sa:
        out += "(uint64_t)c->sa";
        return;
    case IrOperandKind::Vf:
        // VU0 registers travel by number to the runtime calls, never as values.
        out += "/*vf*/0";
        return;
    case IrOperandKind::None:
        break;
    }
    // Reached for None and for a kind outside the enum, which matches no case.
    throw std::logic_error("C emitter: missing operand");
}

std::string c_operand(const IrOperand& operand) {
    std::string s;
    append_operand(s, operand);
    return s;
}

void append_address(std::string& out, const IrInsn& insn) {
    out += "(uint32_t)(";
    append_operand(out, insn.a);
    // Add or subtract on 64 bits and let the cast wrap, as the guest does.
    if (insn.offset != 0) {
        out += insn.offset > 0 ? " + " : " - ";
        // The sign is already written, so the magnitude follows, negated as unsigned to be defined
        // for the lowest offset too. An offset of -16 on register 29 gives
        // (uint32_t)(c->gpr[29][0] - 16u).
        append_dec(out, insn.offset > 0 ? static_cast<unsigned>(insn.offset) : 0u - static_cast<unsigned>(insn.offset));
        out += "u)";
    } else {
        out += ")";
    }
}

std::string c_address(const IrInsn& insn) {
    std::string s;
    append_address(s, insn);
    return s;
}

void append_assign_head(std::string& out, const IrInsn& insn, const std::string& destination) {
    // The operand texts of an FPR and of SA are casts, not lvalues.
    switch (insn.dst.kind) {
    case IrOperandKind::Fpr:
        append_format(out, "    c->fpr[%u] = (uint32_t)(", insn.dst.num);
        return;
    case IrOperandKind::Sa:
        out += "    c->sa = (uint32_t)(";
        return;
    default:
        out += "    ";
        out += destination;
        out += " = ";
    }
}

void append_assign_tail(std::string& out, const IrInsn& insn) {
    // Must test the same kinds as append_assign_head, or the parentheses of the cast would not
    // balance.
    out += insn.dst.kind == IrOperandKind::Fpr || insn.dst.kind == IrOperandKind::Sa ? ");\n" : ";\n";
}

// For FPR 2 and value x this gives c->fpr[2] = (uint32_t)(x); and the destination text goes
// unused.
std::string emit_assign(const IrInsn& insn, const std::string& destination, const std::string& value) {
    std::string s;
    append_assign_head(s, insn, destination);
    s += value;
    append_assign_tail(s, insn);
    return s;
}
