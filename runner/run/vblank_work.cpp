// The order of the per-vblank work and the pieces of it that need no runner
// state: the poke list and the live statistics line.
#include "runner/run/vblank_work.h"

#include "runtime/ps2_runtime.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A hexadecimal number of at most 32 bits at s ("0x" allowed); false leaves
// *end at s. A wider number would be cut to another address or value.
bool hex32(const char* s, const char** end, uint32_t* out) {
    const char* p = s;
    // The prefix is skipped only if a hex digit follows it. Otherwise the 0 itself is the number
    // and reading stops at the x.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2])))
        p += 2;
    uint64_t v = 0;
    const char* digits = p;
    for (; std::isxdigit(static_cast<unsigned char>(*p)); ++p) {
        // Setting bit 0x20 folds capitals to small letters, so "A" and "a" both give 10.
        v = v * 16 + static_cast<uint64_t>(std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : (*p | 0x20) - 'a' + 10);
        // Tested at each digit, so v has at most 32 bits before the next multiplication by 16.
        // "100000000" fails at its ninth digit, while leading zeros do no harm.
        if (v > 0xFFFFFFFFull) {
            *end = s;
            return false;
        }
    }
    *end = p == digits ? s : p;
    *out = static_cast<uint32_t>(v);
    return p != digits;
}

} // namespace

// An entry is counted only once both its numbers are read, so after a failure count + 1 is the
// number of the entry that stopped the list, as runner_vblank prints it.
int ps2_pokes_parse(const char* text, Ps2PokeList* out) {
    out->count = 0;
    if (!text)
        return 1;
    const char* s = text;
    while (*s && out->count < PS2_POKE_MAX) {
        const char* end;
        uint32_t address, value;
        if (!hex32(s, &end, &address) || *end != '=')
            return 0;
        // Drops the top three address bits, which select a segment, and the low two, which aligns
        // the word: 0x80100003 becomes 0x00100000.
        uint32_t offset = address & 0x1FFFFFFCu;
        if (offset >= PS2_RAM_SIZE)
            return 0;
        s = end + 1;
        if (!hex32(s, &end, &value))
            return 0;
        out->offset[out->count] = offset;
        out->value[out->count] = value;
        ++out->count;
        s = end;
        if (!*s)
            return 1;
        // The separator is stepped over without a look at which character it is. A single one at
        // the end of the text is accepted too.
        ++s;
    }
    // Reached with an empty text, after a final separator, or with the list full; text left over
    // after the sixteenth entry gives 0.
    return *s == 0;
}

// Stored byte by byte, so the host's byte order does not matter: 0x11223344 becomes 44 33 22 11.
// When two entries share an offset, the later one wins.
void ps2_pokes_write(const Ps2PokeList* list, uint8_t* ram) {
    for (uint32_t i = 0; i < list->count; ++i) {
        uint32_t v = list->value[i];
        uint8_t* p = ram + list->offset[i];
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        p[3] = static_cast<uint8_t>(v >> 24);
    }
}

// Mods and grafts run after the pokes, so their writes to the same address replace a poked value.
// The present comes last, with all memory changes made and the statistics taken before it.
int ps2_vblank_work(const Ps2VblankWork* w, uint64_t v) {
    if (w->pokes)
        w->pokes(w->user);
    // Vblank 0 is a multiple too, so the periodic steps also run there; this one then follows at
    // 3600, 7200 and so on.
    if (w->usage_save && v % PS2_USAGE_SAVE_EVERY == 0)
        w->usage_save(w->user);
    if (w->mods)
        w->mods(w->user);
    if (w->grafts)
        w->grafts(w->user);
    if (w->card_check && v % PS2_CARD_CHECK_EVERY == 0)
        w->card_check(w->user);
    // stats_every is tested first because a remainder by zero is undefined.
    if (w->stats && w->stats_every && v % w->stats_every == 0)
        w->stats(w->user, v);
    if (w->present)
        return w->present(w->user, v) ? 1 : 0;
    return 1;
}

namespace {
// Subtracts as integers before converting, so a small gap between two large counters stays exact.
// now must not be below before, or the unsigned result wraps to a huge number.
double since(uint64_t now, uint64_t before) { return static_cast<double>(now - before); }
} // namespace

int ps2_live_period_line(char* out, size_t capacity, const Ps2LivePeriod* prev, const Ps2LivePeriod* now, int pipe,
                         uint64_t disc_worst_ns) {
    // The caller's first period starts zeroed, so its first call only sets the baseline. The
    // second test keeps the divisions below from a zero or wrapped time.
    if (prev->ns == 0 || prev->ns >= now->ns)
        return 0;
    double seconds = since(now->ns, prev->ns) / 1e9;
    // Nanoseconds divided by this give milliseconds per second: 500000000 ns of waiting in a 2 s
    // period is 500000000 / 2000000 = 250.
    double us = seconds * 1e6;
    double vif = pipe ? since(now->vif_idle_ns, prev->vif_idle_ns) / us : -1.0;
    double gs = pipe ? since(now->gs_idle_ns, prev->gs_idle_ns) / us : -1.0;
    std::snprintf(out, capacity,
                  "runner: live period vblank=%llu seconds=%.1f vblanks_per_s=%.1f fps=%.1f refresh=%.2f late=%llu "
                  "stalls=%llu black=%llu scale=%d | ms_per_s ee_wait=%.0f vif_idle=%.0f gs_idle=%.0f gpu=%.0f "
                  "disc=%.1f | disc_worst_ms=%.1f disc_mib=%.1f | sound_gaps=%llu\n",
                  static_cast<unsigned long long>(now->vblank), seconds, since(now->vblank, prev->vblank) / seconds,
                  since(now->live.shown, prev->live.shown) / seconds, now->live.refresh_mhz / 1000.0,
                  static_cast<unsigned long long>(now->live.late - prev->live.late),
                  static_cast<unsigned long long>(now->live.stalls - prev->live.stalls),
                  static_cast<unsigned long long>(now->live.black_count - prev->live.black_count), now->live.scale,
                  since(now->ee_wait_ns, prev->ee_wait_ns) / us, vif, gs, since(now->gpu_ns, prev->gpu_ns) / us,
                  since(now->disc_ns, prev->disc_ns) / us, static_cast<double>(disc_worst_ns) / 1e6,
                  since(now->disc_sectors, prev->disc_sectors) * 2048.0 / 1048576.0,
                  static_cast<unsigned long long>(now->underruns - prev->underruns));
    return 1;
}
