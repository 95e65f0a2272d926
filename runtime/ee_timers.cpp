// The four EE timers as values worked out from the cycle clock: a timer keeps
// the count it had at a start cycle and counts from there at its clock source.
// Interrupts, gating and HOLD are not modelled; asking for them is counted and
// refused.
#include "runtime/ps2_kernel.h"

namespace {

constexpr uint32_t kBase = 0x10000000, kEnd = 0x10002000;
constexpr uint32_t kCount = 0x00, kMode = 0x10, kComp = 0x20, kHold = 0x30;

constexpr uint32_t kGate = 1u << 2, kZret = 1u << 6, kCue = 1u << 7;
constexpr uint32_t kCmpe = 1u << 8, kOvfe = 1u << 9, kEquf = 1u << 10, kOvff = 1u << 11;

enum : int { kBadAccess, kGateRefused, kIrqRefused, kHoldRefused, kFlagPending };

// Cycles per tick of the bus clock and its two divisions; source 3 is lines.
constexpr uint64_t kDivider[3] = {2, 32, 512};

uint64_t ticks(const Ps2EeTimers* b, const Ps2EeTimer& t, uint64_t now) {
    if (!(t.mode & kCue) || t.start >= now)
        return 0;
    uint64_t elapsed = now - t.start;
    uint32_t source = t.mode & 3;
    if (source < 3)
        return elapsed / kDivider[source];
    if (!b->line_cycles || !b->line_count)
        return 0;
    return static_cast<uint64_t>(static_cast<unsigned __int128>(elapsed) * b->line_count / b->line_cycles);
}

// Ticks from the count at start until the counter shows COMP.
uint64_t to_comp(const Ps2EeTimer& t) { return (t.comp - t.count) & 0xFFFF; }

uint32_t value_after(const Ps2EeTimer& t, uint64_t n) {
    if (n == 0)
        return t.count & 0xFFFF;
    uint64_t d = to_comp(t);
    if ((t.mode & kZret) && d < n)
        return static_cast<uint32_t>((n - d - 1) % (uint64_t(t.comp) + 1));
    return static_cast<uint32_t>((t.count + n) & 0xFFFF);
}

// Brings count and start up to now, noting the flags that the ticks raised.
void catch_up(Ps2EeTimers* b, Ps2EeTimer& t, uint64_t now) {
    uint64_t n = ticks(b, t, now);
    if (n == 0) {
        // A stopped timer restarts from the present; a counting one keeps the
        // part of a tick it is in, or frequent reads would hold it still.
        if (!(t.mode & kCue) && t.start < now)
            t.start = now;
        return;
    }
    bool zret = (t.mode & kZret) != 0;
    uint64_t d = to_comp(t);
    if (d != 0 ? n >= d : (zret ? n >= uint64_t(t.comp) + 1 : n > 0xFFFF))
        t.equal_flag = 1;
    if (zret ? (t.comp < t.count && n >= 0x10000 - uint64_t(t.count)) : uint64_t(t.count) + n > 0xFFFF)
        t.overflow_flag = 1;
    t.count = value_after(t, n);
    uint32_t source = t.mode & 3;
    if (source < 3)
        t.start += n * kDivider[source];
    else
        t.start += static_cast<uint64_t>(static_cast<unsigned __int128>(n) * b->line_cycles / b->line_count);
}

// The timer and register of an address in the window, or false.
bool decode(uint32_t paddr, uint32_t* index, uint32_t* reg) {
    if (paddr < kBase || paddr >= kEnd)
        return false;
    *index = (paddr - kBase) >> 11;
    *reg = paddr & 0x7FF;
    return true;
}

} // namespace

extern "C" {

uint32_t ps2_timer_count(const Ps2EeTimers* b, uint32_t timer, uint64_t now) {
    const Ps2EeTimer& t = b->timer[timer & 3];
    return value_after(t, ticks(b, t, now));
}

int ps2_timer_load(Ps2EeTimers* b, uint64_t now, uint32_t paddr, uint32_t width, uint64_t* out) {
    uint32_t index, reg;
    if (!decode(paddr, &index, &reg))
        return 0;
    Ps2EeTimer& t = b->timer[index];
    if (width == 4 && reg == kHold) {
        ++b->unsupported[kHoldRefused];
        return 0;
    }
    if (width != 4 || (reg != kCount && reg != kMode && reg != kComp)) {
        ++b->unsupported[kBadAccess];
        return 0;
    }
    ++b->loads;
    if (reg == kCount) {
        *out = ps2_timer_count(b, index, now);
    } else if (reg == kMode) {
        catch_up(b, t, now);
        if (t.equal_flag || t.overflow_flag)
            ++b->unsupported[kFlagPending]; // the guest looks for flags that are not reported
        *out = t.mode;
    } else {
        *out = t.comp;
    }
    return 1;
}

int ps2_timer_store(Ps2EeTimers* b, uint64_t now, uint32_t paddr, uint32_t width, uint64_t value) {
    uint32_t index, reg;
    if (!decode(paddr, &index, &reg))
        return 0;
    Ps2EeTimer& t = b->timer[index];
    auto v = static_cast<uint32_t>(value);
    if (width == 4 && reg == kHold) {
        ++b->unsupported[kHoldRefused];
        return 0;
    }
    if (width != 4 || (reg != kCount && reg != kMode && reg != kComp)) {
        ++b->unsupported[kBadAccess];
        return 0;
    }
    if (reg == kMode && (v & kGate)) {
        ++b->unsupported[kGateRefused];
        return 0;
    }
    if (reg == kMode && (v & (kCmpe | kOvfe))) {
        ++b->unsupported[kIrqRefused];
        return 0;
    }
    ++b->stores;
    catch_up(b, t, now);
    if (reg == kMode) {
        uint32_t old = t.mode;
        t.mode = v & 0x3FF;
        if (v & kEquf)
            t.equal_flag = 0;
        if (v & kOvff)
            t.overflow_flag = 0;
        if (((old ^ t.mode) & (kCue | 3)) != 0)
            t.start = now;
    } else if (reg == kCount) {
        t.count = v & 0xFFFF;
        t.start = now;
    } else {
        t.comp = v & 0xFFFF;
    }
    return 1;
}

} // extern "C"
