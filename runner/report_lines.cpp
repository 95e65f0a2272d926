// Exit report lines.
#include "runner/report_lines.h"

#include "gpu/ps2_gpu.h"
#include "iop/ps2_iop.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"
#include "runtime/ps2_kernel.h"

#include <sys/resource.h>

namespace {
using ull = unsigned long long;
} // namespace

// Sums first so that a run with nothing counted prints no line at all. Otherwise the non-zero
// slots follow the prefix by decimal index: counts {0, 3, 0, 1, 0} print as " 1 x3 3 x1". The
// array must hold at least n entries.
void report_by_reason(const char* prefix, const uint64_t* counts, int n, std::FILE* out) {
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += counts[i];
    if (!sum)
        return;
    std::fputs(prefix, out);
    for (int i = 0; i < n; ++i)
        if (counts[i])
            std::fprintf(out, " %d x%llu", i, static_cast<ull>(counts[i]));
    std::fputc('\n', out);
}

// Writes neither a prefix nor a newline, so the caller can place several lists on one line and
// must end it itself. Indices are in hex, unlike those of report_by_reason: slot 18 prints as 12.
void report_index_list(const uint64_t* counts, int n, std::FILE* out) {
    for (int i = 0; i < n; ++i)
        if (counts[i])
            std::fprintf(out, " %02x x%llu", i, static_cast<ull>(counts[i]));
}

void report_kernel(const Ps2KernelStats* s, uint64_t clock, uint64_t idle_skipped, std::FILE* out) {
    std::fputs("runner: kernel calls:", out);
    // The table is indexed by the low byte of the call number. Reading that byte as signed brings
    // negative numbers back: slot 253 prints as #-3, slot 4 as #4.
    for (int i = 0; i < 256; ++i)
        if (s->calls[i])
            std::fprintf(out, " #%d x%llu", static_cast<int>(static_cast<int8_t>(i)), static_cast<ull>(s->calls[i]));
    std::fputc('\n', out);
    // uint64_t is unsigned long on 64-bit Linux while %llu takes unsigned long long, and variadic
    // arguments are not converted to suit the format. A new counter therefore needs its cast, and
    // the same position in the format and in the arguments.
    std::fprintf(out,
                 "runner: kernel clock=%llu vblanks=%llu interrupts=%llu switches=%llu idle=%llu sema_overflows=%llu "
                 "deci2_refused=%llu kernel_unsupported=%llu idle_skipped=%llu\n",
                 static_cast<ull>(clock), static_cast<ull>(s->vblanks), static_cast<ull>(s->interrupts),
                 static_cast<ull>(s->switches), static_cast<ull>(s->idle), static_cast<ull>(s->sema_overflows),
                 static_cast<ull>(s->deci2_refused), static_cast<ull>(s->kernel_unsupported),
                 static_cast<ull>(idle_skipped));
    // The timer registers are listed only if the game loaded or stored one.
    if (s->timer_loads || s->timer_stores) {
        std::fprintf(out, "runner: timers loads=%llu stores=%llu", static_cast<ull>(s->timer_loads),
                     static_cast<ull>(s->timer_stores));
        for (int t = 0; t < 4; ++t)
            std::fprintf(out, " | t%d mode=%x comp=%x", t, s->timer_mode[t], s->timer_comp[t]);
        std::fputc('\n', out);
    }
    // Kept outside the condition above, so refusals show even when both access counters are zero.
    report_by_reason("runner: timers unsupported by reason:", s->timer_unsupported, 5, out);
}

// The modules figure in the first line comes from the statistics, while the list at the end
// follows nmodules. The array must hold that many non-null pointers.
void report_iop(const Ps2IopStats* s, const Ps2IopModule* const* modules, int nmodules, std::FILE* out) {
    std::fprintf(out,
                 "runner: iop transfers=%llu bytes=%llu commands=%llu binds=%llu calls=%llu replies=%llu reboots=%llu "
                 "modules=%d iop_unsupported=%llu\n",
                 static_cast<ull>(s->transfers), static_cast<ull>(s->bytes), static_cast<ull>(s->commands),
                 static_cast<ull>(s->binds), static_cast<ull>(s->calls), static_cast<ull>(s->replies),
                 static_cast<ull>(s->reboots), static_cast<int>(s->modules), static_cast<ull>(s->iop_unsupported));
    report_by_reason("runner: iop unsupported by reason:", s->unsupported, 5, out);
    // This line is built in pieces and stays open until the newline after the second index list. A
    // null or empty last miss prints as "-", so the field never looks blank.
    std::fprintf(out, "runner: cdvd searches=%llu misses=%llu last_miss=%s scmd:", static_cast<ull>(s->cd_searches),
                 static_cast<ull>(s->cd_misses), s->cd_last_miss && *s->cd_last_miss ? s->cd_last_miss : "-");
    report_index_list(s->cd_scmd, 64, out);
    std::fprintf(out, " | reads=%llu sectors=%llu ncmd:", static_cast<ull>(s->cd_reads),
                 static_cast<ull>(s->cd_sectors));
    report_index_list(s->cd_ncmd, 64, out);
    std::fputc('\n', out);
    for (int i = 0; i < nmodules; ++i) {
        const Ps2IopModule* m = modules[i];
        std::fprintf(out, "runner: iop module %d %s (%s)%s\n", m->id, m->name, m->path,
                     m->native ? " [native]" : " [no native services]");
    }
}

void report_sdr(const Ps2IopSdrStats* s, std::FILE* out) {
    std::fprintf(out,
                 "runner: sdr calls=%llu unknown=%llu user=%llu prio=%llu cb_threads=%llu main_prio=%d cb_prio=%d\n",
                 static_cast<ull>(s->calls), static_cast<ull>(s->unknown), static_cast<ull>(s->user),
                 static_cast<ull>(s->prio), static_cast<ull>(s->cb_threads), s->main_prio, s->cb_prio);
}

// The two lines are independent. Scripted presses are reported even with applied=0, which shows a
// script that never took effect, and the confirm line depends on the switch and not on its
// counters.
void report_pad_chain(int32_t npresses, uint64_t applied, bool confirm_on, uint64_t swapped, uint64_t fight_vblanks,
                      std::FILE* out) {
    if (npresses)
        std::fprintf(out, "runner: presses scripted=%d applied=%llu\n", npresses, static_cast<ull>(applied));
    if (confirm_on)
        std::fprintf(out, "runner: confirm cross: swapped=%llu fight_vblanks=%llu\n", static_cast<ull>(swapped),
                     static_cast<ull>(fight_vblanks));
}

void report_input(uint64_t samples, uint64_t rumbles, const char* gamepad, std::FILE* out) {
    std::fprintf(out, "runner: input samples=%llu rumbles=%llu gamepad=%s\n", static_cast<ull>(samples),
                 static_cast<ull>(rumbles), gamepad ? gamepad : "none");
}

// Covers the whole process, all threads included, up to the moment of the call. If the usage
// cannot be read, the line is left out and no zeros are printed.
void report_process(std::FILE* out) {
    rusage u;
    if (getrusage(RUSAGE_SELF, &u) != 0)
        return;
    // Seconds and microseconds are joined into one figure: 2 s and 480000 us print as 2.5. Linux
    // gives ru_maxrss in KiB, so 204800 prints as 200 MiB.
    std::fprintf(out, "runner: process cpu_user_s=%.1f cpu_sys_s=%.1f max_rss_mib=%.0f\n",
                 u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6, u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6,
                 u.ru_maxrss / 1024.0);
}

void report_mods(uint32_t found, uint64_t written, uint32_t replaced, uint64_t disc_hits, std::FILE* out) {
    std::fprintf(out, "runner: mods found=%u values_written=%llu files_replaced=%u disc_reads_from_mods=%llu\n", found,
                 static_cast<ull>(written), replaced, static_cast<ull>(disc_hits));
}

void report_vu1(const Ps2Vu1Stats* vu, const Ps2Vif1Stats* vif, std::FILE* out) {
    // Both arrays are folded into totals for the main line. Only the VIF one is also broken down
    // by reason below; the VU1 stops appear as their sum alone.
    uint64_t vu_refused = 0, vif_refused = 0;
    for (int i = 0; i < 8; ++i) {
        vu_refused += vu->stops[i];
        vif_refused += vif->unsupported[i];
    }
    std::fprintf(out,
                 "runner: vu1 images=%zu runs=%llu kicks=%llu kick_qwords=%llu q_early=%llu clip_early=%llu "
                 "vif_cmds=%llu unpacked=%llu mpg=%llu direct=%llu vu_unsupported=%llu vif_unsupported=%llu\n",
                 vu->images, static_cast<ull>(vu->runs), static_cast<ull>(vu->kicks), static_cast<ull>(vu->kick_qwords),
                 static_cast<ull>(vu->q_early), static_cast<ull>(vu->clip_early), static_cast<ull>(vif->vif_cmds),
                 static_cast<ull>(vif->unpacked), static_cast<ull>(vif->mpg), static_cast<ull>(vif->direct),
                 static_cast<ull>(vu_refused), static_cast<ull>(vif_refused));
    report_by_reason("runner: vif unsupported by reason:", vif->unsupported, 8, out);
}

void report_render(const char* name, const Ps2RenderStats* s, std::FILE* out) {
    // The loop takes its length from the array, but the breakdown at the end passes 9 by hand.
    // Change that number with the array, or the total and the list will disagree.
    uint64_t refused = 0;
    for (uint64_t r : s->refused)
        refused += r;
    // The readback figure is a whole-number division, so 1535 KiB prints as 1 and anything under
    // 1024 KiB as 0.
    std::fprintf(out,
                 "runner: render %s drawn=%llu lines=%llu groups=%llu flushes=%llu resolves=%llu readback_mib=%llu "
                 "direct_pictures=%llu render_unsupported=%llu api_errors=%llu validation=%llu\n",
                 name, static_cast<ull>(s->drawn), static_cast<ull>(s->lines), static_cast<ull>(s->groups),
                 static_cast<ull>(s->flushes), static_cast<ull>(s->resolves), static_cast<ull>(s->readback_kib / 1024),
                 static_cast<ull>(s->direct_pictures), static_cast<ull>(refused), static_cast<ull>(s->api_errors),
                 static_cast<ull>(s->validation_messages));
    report_by_reason("runner: render unsupported by reason:", s->refused, 9, out);
}
