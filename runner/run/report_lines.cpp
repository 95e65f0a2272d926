// Exit report lines.
#include "runner/run/report_lines.h"

#include "gpu/ps2_gpu.h"
#include "iop/card/iop_mcserv.h"
#include "iop/pad/iop_padman.h"
#include "iop/sound/ps2_hsyn.h"
#include "iop/ps2_iop.h"
#include "iop/sound/ps2_iop_am.h"
#include "iop/adx/ps2_iop_cri.h"
#include "runtime/gfx_pipe.h"
#include "runtime/ps2_gs.h"
#include "texture_replacement/ps2_texpack.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"
#include "runtime/ps2_kernel.h"

#include <sys/resource.h>

namespace {
using ull = unsigned long long;
} // namespace

// Adds up the counts before writing, so an array of zeros leaves no line at all, not even the
// prefix. Otherwise it writes one whole line, with the index in decimal before each nonzero count:
// {0, 3, 0, 0, 1} gives the prefix and then " 1 x3 4 x1". Each entry brings its own leading space,
// so the prefix must not end in one. The function can't know the array's length: n must not exceed
// it.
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

// Writes only a fragment: the caller prints the label before it and the newline after it. The
// index is two hex digits, not decimal as in report_by_reason, so entry 18 with a count of 5
// becomes " 12 x5". When the counts are all zero nothing is written and the caller's label stands
// alone.
void report_index_list(const uint64_t* counts, int n, std::FILE* out) {
    for (int i = 0; i < n; ++i)
        if (counts[i])
            std::fprintf(out, " %02x x%llu", i, static_cast<ull>(counts[i]));
}

// The clock and the skipped idle time are not part of the kernel's statistics, so the caller hands
// them in. The calls line and the clock line appear on every call; the timer lines depend on their
// counters.
void report_kernel(const Ps2KernelStats* s, uint64_t clock, uint64_t idle_skipped, std::FILE* out) {
    std::fputs("runner: kernel calls:", out);
    // The table has one slot for each value of a byte, and the cast to int8_t shows the upper half
    // as negative call numbers: slot 5 prints as #5, slot 252 as #-4. Without the cast a negative
    // call would look like a different, large number.
    for (int i = 0; i < 256; ++i)
        if (s->calls[i])
            std::fprintf(out, " #%d x%llu", static_cast<int>(static_cast<int8_t>(i)), static_cast<ull>(s->calls[i]));
    // Ends the calls line even when no slot was used, so the clock line starts on a line of its
    // own.
    std::fputc('\n', out);
    std::fprintf(out,
                 "runner: kernel clock=%llu vblanks=%llu interrupts=%llu switches=%llu idle=%llu sema_overflows=%llu "
                 "deci2_refused=%llu kernel_unsupported=%llu idle_skipped=%llu\n",
                 static_cast<ull>(clock), static_cast<ull>(s->vblanks), static_cast<ull>(s->interrupts),
                 static_cast<ull>(s->switches), static_cast<ull>(s->idle), static_cast<ull>(s->sema_overflows),
                 static_cast<ull>(s->deci2_refused), static_cast<ull>(s->kernel_unsupported),
                 static_cast<ull>(idle_skipped));
    // One access to a timer, load or store, is enough to bring out the line; a run without either
    // leaves it out.
    if (s->timer_loads || s->timer_stores) {
        std::fprintf(out, "runner: timers loads=%llu stores=%llu", static_cast<ull>(s->timer_loads),
                     static_cast<ull>(s->timer_stores));
        // All four timers are listed once the line exists, used or not. Mode and compare value are
        // hex without a 0x in front.
        for (int t = 0; t < 4; ++t)
            std::fprintf(out, " | t%d mode=%x comp=%x", t, s->timer_mode[t], s->timer_comp[t]);
        std::fputc('\n', out);
    }
    // Stands outside the test above, so refused timer uses are still reported when no load or
    // store was counted. The 5 has to match the length of timer_unsupported.
    report_by_reason("runner: timers unsupported by reason:", s->timer_unsupported, 5, out);
}

// The modules array comes from the caller and is separate from the statistics: "modules=" prints
// the counter in s, while the list at the end has nmodules entries, so the two numbers have
// different sources. Each of those pointers must be valid, as must its name and path.
void report_iop(const Ps2IopStats* s, const Ps2IopModule* const* modules, int nmodules, std::FILE* out) {
    std::fprintf(out,
                 "runner: iop transfers=%llu bytes=%llu commands=%llu binds=%llu calls=%llu replies=%llu reboots=%llu "
                 "modules=%d iop_unsupported=%llu\n",
                 static_cast<ull>(s->transfers), static_cast<ull>(s->bytes), static_cast<ull>(s->commands),
                 static_cast<ull>(s->binds), static_cast<ull>(s->calls), static_cast<ull>(s->replies),
                 static_cast<ull>(s->reboots), static_cast<int>(s->modules), static_cast<ull>(s->iop_unsupported));
    // Writes a complete line or nothing, so it can stand between two other lines without breaking
    // either.
    report_by_reason("runner: iop unsupported by reason:", s->unsupported, 5, out);
    // A null or empty last miss is shown as "-". That keeps a null pointer away from %s, where it
    // would be undefined behaviour, and keeps the field from being blank for anyone who splits the
    // line at spaces. The line stays open after "scmd:" for the list.
    std::fprintf(out, "runner: cdvd searches=%llu misses=%llu last_miss=%s scmd:", static_cast<ull>(s->cd_searches),
                 static_cast<ull>(s->cd_misses), s->cd_last_miss && *s->cd_last_miss ? s->cd_last_miss : "-");
    // The index list adds no newline, which lets the read counters and the second list follow on
    // the same line. Both command tables are read for 64 entries.
    report_index_list(s->cd_scmd, 64, out);
    std::fprintf(out, " | reads=%llu sectors=%llu ncmd:", static_cast<ull>(s->cd_reads),
                 static_cast<ull>(s->cd_sectors));
    report_index_list(s->cd_ncmd, 64, out);
    std::fputc('\n', out);
    // One line per module, in the caller's order; the suffix comes from whether its native pointer
    // or flag is set.
    for (int i = 0; i < nmodules; ++i) {
        const Ps2IopModule* m = modules[i];
        std::fprintf(out, "runner: iop module %d %s (%s)%s\n", m->id, m->name, m->path,
                     m->native ? " [native]" : " [no native services]");
    }
}

// Written whatever the counts are, so a run without such calls shows zeros. The two priorities are
// signed and print as they are, negative values included.
void report_sdr(const Ps2IopSdrStats* s, std::FILE* out) {
    std::fprintf(out,
                 "runner: sdr calls=%llu unknown=%llu user=%llu prio=%llu cb_threads=%llu main_prio=%d cb_prio=%d\n",
                 static_cast<ull>(s->calls), static_cast<ull>(s->unknown), static_cast<ull>(s->user),
                 static_cast<ull>(s->prio), static_cast<ull>(s->cb_threads), s->main_prio, s->cb_prio);
}

// The two lines are independent: a run can have scripted presses, the confirm swap, both or
// neither, and with neither the function writes nothing.
void report_pad_chain(int32_t npresses, uint64_t applied, bool confirm_on, uint64_t swapped, uint64_t fight_vblanks,
                      std::FILE* out) {
    if (npresses)
        std::fprintf(out, "runner: presses scripted=%d applied=%llu\n", npresses, static_cast<ull>(applied));
    // Depends on the setting and not on the counter, so "swapped=0" tells that the swap was on but
    // never took effect, which is different from a missing line.
    if (confirm_on)
        std::fprintf(out, "runner: confirm cross: swapped=%llu fight_vblanks=%llu\n", static_cast<ull>(swapped),
                     static_cast<ull>(fight_vblanks));
}

// A null gamepad means there is none and prints as "none"; an empty name is not replaced and
// leaves the field blank.
void report_input(uint64_t samples, uint64_t rumbles, const char* gamepad, std::FILE* out) {
    std::fprintf(out, "runner: input samples=%llu rumbles=%llu gamepad=%s\n", static_cast<ull>(samples),
                 static_cast<ull>(rumbles), gamepad ? gamepad : "none");
}

// Reads the totals of the whole process, all threads together, at the moment of the call. With
// several workers the CPU seconds can therefore exceed the time that passed on the clock.
void report_process(std::FILE* out) {
    rusage u;
    // On failure u has not been filled in, so the line is dropped rather than printed from
    // indeterminate values.
    if (getrusage(RUSAGE_SELF, &u) != 0)
        return;
    // Seconds and microseconds are joined as a double: 2 s and 500000 us give 2.5. Linux gives
    // ru_maxrss in KiB, so dividing by 1024 yields MiB: 204800 becomes 200. On a system that
    // counts it in bytes this divisor would be wrong.
    std::fprintf(out, "runner: process cpu_user_s=%.1f cpu_sys_s=%.1f max_rss_mib=%.0f\n",
                 u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6, u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6,
                 u.ru_maxrss / 1024.0);
}

// The 32-bit counts go to %u as they are, but the 64-bit ones need the cast to ull: uint64_t is
// unsigned long on some platforms and unsigned long long on others, and %llu must get exactly the
// latter. The same holds for the other reports here.
void report_mods(uint32_t found, uint64_t written, uint32_t replaced, uint64_t disc_hits, std::FILE* out) {
    std::fprintf(out, "runner: mods found=%u values_written=%llu files_replaced=%u disc_reads_from_mods=%llu\n", found,
                 static_cast<ull>(written), replaced, static_cast<ull>(disc_hits));
}

// Joins the counters of two units in one line. The totals at its end are computed here, as neither
// structure is asked for a sum.
void report_vu1(const Ps2Vu1Stats* vu, const Ps2Vif1Stats* vif, std::FILE* out) {
    uint64_t vu_refused = 0, vif_refused = 0;
    // One loop serves both arrays because both are read for 8 entries. If one of them gets another
    // reason, the bound has to be split, and the 8 in the list below must follow.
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
    // Only the VIF refusals are broken down by reason; the VU stops appear just as the
    // vu_unsupported total above.
    report_by_reason("runner: vif unsupported by reason:", vif->unsupported, 8, out);
}

// Two separate lines: the first depends on whether textures were looked up at all, the second on
// the caller's word that a pack is in use.
void report_textures(const Ps2GpuPackStats* s, bool pack, std::FILE* out) {
    // Without a lookup the whole line is left out, including counters that are not lookups, such
    // as exported. The largest picture size is cut to whole KiB: 1536 bytes print as 1.
    if (s->lookups)
        std::fprintf(out,
                     "runner: textures lookups=%llu named=%llu loaded=%llu replaced_prims=%llu exported=%llu "
                     "render_targets=%llu upscale_asked=%llu upscaled=%llu upscale_dropped=%llu compactions=%llu "
                     "compacted_out=%llu rep_pic_max_kib=%llu rep_deferred=%llu moved_hits=%llu zone_hits=%llu "
                     "streamed_skips=%llu\n",
                     static_cast<ull>(s->lookups), static_cast<ull>(s->named), static_cast<ull>(s->loaded),
                     static_cast<ull>(s->replaced_prims), static_cast<ull>(s->exported),
                     static_cast<ull>(s->render_targets), static_cast<ull>(s->upscale_asked),
                     static_cast<ull>(s->upscaled), static_cast<ull>(s->upscale_dropped),
                     static_cast<ull>(s->compactions), static_cast<ull>(s->compacted_out),
                     static_cast<ull>(s->picture_bytes_max / 1024), static_cast<ull>(s->rep_deferred),
                     static_cast<ull>(s->moved_hits), static_cast<ull>(s->zone_hits),
                     static_cast<ull>(s->streamed_skips));
    // With a pack the line appears even if its counters are all zero, which shows a cache that was
    // there but did nothing. The shift by 20 cuts to whole MiB, so anything below 1048576 bytes
    // prints as 0. A full budget is a bare word at the end, with no value, and is absent
    // otherwise.
    if (pack)
        std::fprintf(out,
                     "runner: texture cache preloaded=%llu on_demand=%llu not_ready=%llu evicted=%llu mib=%llu "
                     "preload_left=%llu listed=%llu extra_started=%llu extra_decoded=%llu demand_peak=%llu%s\n",
                     static_cast<ull>(s->cache_preloaded), static_cast<ull>(s->cache_on_demand),
                     static_cast<ull>(s->cache_not_ready), static_cast<ull>(s->cache_evicted),
                     static_cast<ull>(s->cache_bytes >> 20), static_cast<ull>(s->cache_preload_left),
                     static_cast<ull>(s->listed), static_cast<ull>(s->extra_started),
                     static_cast<ull>(s->extra_decoded), static_cast<ull>(s->demand_peak),
                     s->cache_budget_full ? " budget_full" : "");
}

// The name labels both a GPU and a CPU renderer's line alike; it goes to %s and must not be null.
void report_render(const char* name, const Ps2RenderStats* s, std::FILE* out) {
    uint64_t refused = 0;
    // This sum takes the array at its real length, while the list by reason below reads a fixed 9
    // entries. If a reason is added, that 9 must grow too, or the total would count refusals the
    // list does not show.
    for (uint64_t r : s->refused)
        refused += r;
    // The readback counter is already in KiB, so dividing by 1024 gives whole MiB, rounded down:
    // 2047 prints as 1.
    std::fprintf(out,
                 "runner: render %s drawn=%llu lines=%llu groups=%llu flushes=%llu resolves=%llu readback_mib=%llu "
                 "direct_pictures=%llu render_unsupported=%llu api_errors=%llu validation=%llu\n",
                 name, static_cast<ull>(s->drawn), static_cast<ull>(s->lines), static_cast<ull>(s->groups),
                 static_cast<ull>(s->flushes), static_cast<ull>(s->resolves), static_cast<ull>(s->readback_kib / 1024),
                 static_cast<ull>(s->direct_pictures), static_cast<ull>(refused), static_cast<ull>(s->api_errors),
                 static_cast<ull>(s->validation_messages));
    report_by_reason("runner: render unsupported by reason:", s->refused, 9, out);
}

void report_handover(uint64_t handed_over, std::FILE* out) {
    if (handed_over)
        std::fprintf(out, "runner: render cpu_handovers=%llu\n", static_cast<ull>(handed_over));
}

// A run that stayed at the plain scale gets no line here.
void report_hd(const Ps2GpuHdStats* s, std::FILE* out) {
    // Both conditions are needed. The scale is the one in force now, and it can change during a
    // run: one that drew at scale 2 and went back to 1 has hd_flushes above 0 and is still
    // reported. A scale above 1 is reported even before its first flush.
    if (s->scale <= 1 && s->hd_flushes == 0)
        return;
    std::fprintf(out,
                 "runner: hd scale=%d targets=%u hd_flushes=%llu hd_skipped=%llu pages_refreshed=%llu "
                 "pages_at_picture=%llu pictures=%llu lo_flushes=%llu lo_prims=%llu hd_tex_shown=%llu "
                 "hd_tex_flushes=%llu\n",
                 static_cast<int>(s->scale), static_cast<unsigned>(s->hd_targets), static_cast<ull>(s->hd_flushes),
                 static_cast<ull>(s->hd_skipped), static_cast<ull>(s->pages_refreshed),
                 static_cast<ull>(s->pages_at_picture), static_cast<ull>(s->pictures), static_cast<ull>(s->lo_flushes),
                 static_cast<ull>(s->lo_prims), static_cast<ull>(s->hd_tex_shown), static_cast<ull>(s->hd_tex_flushes));
}

// The bytes are cut to whole MiB, so a pipe that carried less than one shows mbytes=0 beside a
// records count that may well be above zero.
void report_pipe(const Ps2PipeStats* s, std::FILE* out) {
    std::fprintf(out, "runner: pipe records=%llu mbytes=%llu syncs=%llu vif_syncs=%llu full=%llu\n",
                 static_cast<ull>(s->records), static_cast<ull>(s->bytes >> 20), static_cast<ull>(s->syncs),
                 static_cast<ull>(s->vif_syncs), static_cast<ull>(s->full));
}

// Writes a summary line, then one line per player, then the output line. The summary and the
// output line do not depend on any counter.
void report_cri(const Ps2IopCriStats* s, std::FILE* out) {
    std::fprintf(out,
                 "runner: cri calls=%llu ticks=%llu to_ee=%llu from_ee=%llu records_in=%llu records_out=%llu sj=%d "
                 "sjx=%d rna=%d started=%d dtx=%d ignored=%llu sj_errors=%llu\n",
                 static_cast<ull>(s->calls), static_cast<ull>(s->ticks), static_cast<ull>(s->to_ee),
                 static_cast<ull>(s->from_ee), static_cast<ull>(s->records_in), static_cast<ull>(s->records_out),
                 static_cast<int>(s->sj), static_cast<int>(s->sjx), static_cast<int>(s->rna),
                 static_cast<int>(s->started), static_cast<int>(s->dtx), static_cast<ull>(s->ignored),
                 static_cast<ull>(s->sj_errors));
    // The player count is a number from the statistics, so the loop also stops at 8 to stay within
    // the entries it may read: a count of 10 lists players 0 to 7, a count of 0 lists none.
    for (uint32_t i = 0; i < s->player_count && i < 8; ++i) {
        const Ps2IopCriPlayerStats& p = s->players[i];
        // Pairs such as vol=%d/%d are the two elements of one array, in index order.
        std::fprintf(out,
                     "runner: cri rna%u core=%d nch=%d started=%d sfreq=%d numchan=%d vol=%d/%d discard=%d taps=%d/%d "
                     "in_bytes=%llu\n",
                     i, p.core, p.nch, p.started, p.sfreq, p.numchan, p.vol[0], p.vol[1], p.discard, p.taps[0],
                     p.taps[1], static_cast<ull>(p.in_bytes));
    }
    std::fprintf(out, "runner: cri psm halves=%llu mixed_blocks=%llu nonzero_frames=%llu peak=%d\n",
                 static_cast<ull>(s->halves), static_cast<ull>(s->mixed_blocks), static_cast<ull>(s->nonzero_frames),
                 s->peak);
}

// The first line ends with the list of functions called, the second holds the counters and what is
// known of port 0. Both are written even when nothing was called.
void report_mc(const Ps2IopMcStats* s, std::FILE* out) {
    std::fprintf(out, "runner: mc calls=%llu functions:", static_cast<ull>(s->calls));
    // 256 entries, so two hex digits are enough for each index.
    report_index_list(s->functions, 256, out);
    std::fputc('\n', out);
    std::fprintf(out,
                 "runner: mc detects=%llu infos=%llu getdirs=%llu getdir_entries=%llu port0 type=%u form=%d "
                 "max_alloc=%u\n",
                 static_cast<ull>(s->detects), static_cast<ull>(s->infos), static_cast<ull>(s->getdirs),
                 static_cast<ull>(s->getdir_entries), s->port0_type, s->port0_form, s->port0_max_alloc);
}

// The second line is put together in three steps: the totals, a section for each open slot, and
// the section for port 0's controller, which also ends the line. Nothing between them may write a
// newline.
void report_pad(const Ps2IopPadStats* s, std::FILE* out) {
    std::fprintf(out, "runner: pad calls=%llu invalid=%llu ext=%llu commands:", static_cast<ull>(s->calls),
                 static_cast<ull>(s->invalid), static_cast<ull>(s->ext));
    report_index_list(s->commands, 23, out);
    std::fputc('\n', out);
    std::fprintf(out, "runner: pad vblanks=%llu frames=%llu transfers=%llu failed=%llu searches=%llu",
                 static_cast<ull>(s->vblanks), static_cast<ull>(s->frames), static_cast<ull>(s->transfers),
                 static_cast<ull>(s->failed), static_cast<ull>(s->searches));
    // The eight slots lie flat, four to a port, and print as port.slot: index 5 becomes 1.1 (5 / 4
    // and 5 % 4). Closed slots are passed over, so the sections shown need not be consecutive.
    for (int i = 0; i < 8; ++i) {
        const auto& t = s->slots[i];
        if (t.open)
            std::fprintf(out, " | %d.%d state=%u id=%02x req=%u act=%u press=%u", i / 4, i % 4, t.state, t.id, t.req,
                         t.act, t.press);
    }
    // The mask keeps the id to two hex digits. A negative value would be widened with its sign and
    // print as eight digits: -1 would be ffffffff and comes out as ff.
    std::fprintf(out, " | ds2 id=%02x locked=%u motors=%u/%u\n", static_cast<unsigned>(s->port0_id) & 0xFF,
                 s->port0_locked, s->port0_small, s->port0_large);
}

// Combines three sources: g and h hold counters gathered over the run, while gs is the state
// itself, so its registers print as they stand at the time of this call.
void report_gs_hw(const Ps2Gs* gs, const Ps2GsStats* g, const Ps2HwStats* h, std::FILE* out) {
    // The totals are needed twice, for the first line and for the decision on the list of reasons
    // at the end, so they are summed before anything is printed.
    uint64_t gs_uns = 0, hw_uns = 0;
    for (uint64_t n : g->unsupported)
        gs_uns += n;
    for (uint64_t n : h->unsupported)
        hw_uns += n;
    // Each sadr field is the number of writes, then the register's value in hex: "3/1a0" is three
    // writes with 1a0 in it now.
    std::fprintf(out,
                 "runner: gs packets=%llu prims=%llu image_qwords=%llu dma=%llu gs_unsupported=%llu hw_unsupported=%llu "
                 "d1_sadr=%llu/%x d2_sadr=%llu/%x\n",
                 static_cast<ull>(g->packets), static_cast<ull>(g->prims), static_cast<ull>(g->image_qwords),
                 static_cast<ull>(h->dma), static_cast<ull>(gs_uns), static_cast<ull>(hw_uns),
                 static_cast<ull>(h->d1_sadr_writes), h->d1_sadr, static_cast<ull>(h->d2_sadr_writes), h->d2_sadr);
    // The GS read counters share the gate of stat_writes: without such a write they are not shown.
    // The pixel count comes from the GS statistics, the rest from the hardware's.
    if (h->stat_writes)
        std::fprintf(out, "runner: vif1 stat_writes=%llu fdr_sets=%llu fdr=%d gs_reads=%llu/%llu pixels=%llu\n",
                     static_cast<ull>(h->stat_writes), static_cast<ull>(h->fdr_sets), static_cast<int>(h->fdr),
                     static_cast<ull>(h->gs_reads), static_cast<ull>(h->gs_read_qwords),
                     static_cast<ull>(g->pixels_read));
    // Each pair is transfers started, then quadwords moved. One direction in use brings out both.
    if (h->from_spr_starts || h->to_spr_starts)
        std::fprintf(out, "runner: spr dma from_spr=%llu/%llu to_spr=%llu/%llu\n",
                     static_cast<ull>(h->from_spr_starts), static_cast<ull>(h->from_spr_qwords),
                     static_cast<ull>(h->to_spr_starts), static_cast<ull>(h->to_spr_qwords));
    // These registers are 64 bits wide and print as raw hex without a prefix. The line is written
    // on every call, so a run that stopped before setting a display mode still shows what was
    // there.
    std::fprintf(out, "runner: pcrtc pmode=%llx smode2=%llx dispfb1=%llx display1=%llx dispfb2=%llx display2=%llx\n",
                 static_cast<ull>(gs->priv[PS2_GS_PRIV_PMODE]), static_cast<ull>(gs->priv[PS2_GS_PRIV_SMODE2]),
                 static_cast<ull>(gs->priv[PS2_GS_PRIV_DISPFB1]), static_cast<ull>(gs->priv[PS2_GS_PRIV_DISPLAY1]),
                 static_cast<ull>(gs->priv[PS2_GS_PRIV_DISPFB2]), static_cast<ull>(gs->priv[PS2_GS_PRIV_DISPLAY2]));
    std::fprintf(out, "runner: draw frame1=%llx scissor1=%llx frame2=%llx scissor2=%llx\n",
                 static_cast<ull>(gs->regs[PS2_GS_FRAME_1]), static_cast<ull>(gs->regs[PS2_GS_SCISSOR_1]),
                 static_cast<ull>(gs->regs[PS2_GS_FRAME_2]), static_cast<ull>(gs->regs[PS2_GS_SCISSOR_2]));
    // report_by_reason ends its line and so cannot put two lists on one. This does the same by
    // hand for both units; when only one of them refused something, the other's label stands with
    // nothing after it.
    if (gs_uns || hw_uns) {
        std::fputs("runner: hw/gs unsupported by reason: hw", out);
        for (int i = 0; i < PS2_HW_UNS_COUNT; ++i)
            if (h->unsupported[i])
                std::fprintf(out, " %d x%llu", i, static_cast<ull>(h->unsupported[i]));
        std::fputs(" | gs", out);
        for (int i = 0; i < PS2_GS_UNS_COUNT; ++i)
            if (g->unsupported[i])
                std::fprintf(out, " %d x%llu", i, static_cast<ull>(g->unsupported[i]));
        std::fputc('\n', out);
    }
}

// The counters all come from a. The hsyn object is asked only for the voices at the end and may be
// null, which skips just that part.
void report_hsyn(const Ps2IopAmStats* a, const Ps2Hsyn* hsyn, bool voices, std::FILE* out) {
    const Ps2HsynStats& h = a->hsyn;
    // The words "fail" and "other" belong to the three fields after each: "fail bank", "fail
    // lookup", "fail sample", and likewise for the others. The line stays open at "bx:" for the
    // list that follows.
    std::fprintf(out,
                 "runner: hsyn recs=%llu overruns=%llu sein_overruns=%llu note_on=%llu note_off=%llu cuts=%llu "
                 "all_off=%llu sound_off=%llu steals=%llu drops=%llu fail bank=%llu lookup=%llu sample=%llu "
                 "unsupported=%llu ends=%llu peak=%u mixed=%llu late=%llu other bx=%llu cx=%llu st=%llu bx:",
                 static_cast<ull>(h.recs), static_cast<ull>(h.overruns), static_cast<ull>(a->sein_overruns),
                 static_cast<ull>(h.note_on), static_cast<ull>(h.note_off), static_cast<ull>(h.cuts),
                 static_cast<ull>(h.all_off), static_cast<ull>(h.sound_off), static_cast<ull>(h.steals),
                 static_cast<ull>(h.drops), static_cast<ull>(h.fail_bank), static_cast<ull>(h.fail_lookup),
                 static_cast<ull>(h.fail_sample), static_cast<ull>(h.unsupported), static_cast<ull>(h.ends), h.peak,
                 static_cast<ull>(h.mixed), static_cast<ull>(h.late), static_cast<ull>(h.other_bx),
                 static_cast<ull>(h.other_cx), static_cast<ull>(h.other_st));
    // Written by hand instead of with report_index_list because the entries here have the form
    // index=count, as in " 1f=3".
    for (int i = 0; i < PS2_HSYN_BX; ++i)
        if (h.bx[i])
            std::fprintf(out, " %02x=%llu", i, static_cast<ull>(h.bx[i]));
    std::fputc('\n', out);
    std::fprintf(out, "runner: hsyn reverb sets=%llu bad=%llu steps=%llu clips=%llu", static_cast<ull>(h.rev_sets),
                 static_cast<ull>(h.rev_bad), static_cast<ull>(h.rev_steps), static_cast<ull>(h.rev_clips));
    // The volumes are signed 16-bit values shown in hex. Going through uint16_t first stops the
    // sign from spreading: -1 prints as ffff and not as ffffffff.
    for (int c = 0; c < 2; ++c)
        std::fprintf(out, " core%d mode=%u evol=%x/%x size=%u", c, h.rev_mode[c],
                     static_cast<unsigned>(static_cast<uint16_t>(h.rev_evol[c][0])),
                     static_cast<unsigned>(static_cast<uint16_t>(h.rev_evol[c][1])), h.rev_size[c]);
    std::fputc('\n', out);
    if (h.output_mode_sets)
        std::fprintf(out, "runner: hsyn output_mode sets=%llu mono=%u\n", static_cast<ull>(h.output_mode_sets),
                     static_cast<unsigned>(h.mono));
    // MIDI counters appear only once bytes have arrived, so a run without MIDI input is not padded
    // with zeros.
    if (h.midi_bytes) {
        std::fprintf(out,
                     "runner: hsyn midi bytes=%llu overruns=%llu msgs=%llu note_on=%llu voices=%llu freed=%llu "
                     "note_off=%llu progs=%llu prog_fail=%llu no_prog=%llu no_split=%llu bends=%llu unsupported=%llu "
                     "other=%llu cc:",
                     static_cast<ull>(h.midi_bytes), static_cast<ull>(h.midi_overruns), static_cast<ull>(h.midi_msgs),
                     static_cast<ull>(h.midi_note_on), static_cast<ull>(h.midi_voices), static_cast<ull>(h.midi_freed),
                     static_cast<ull>(h.midi_note_off), static_cast<ull>(h.midi_progs),
                     static_cast<ull>(h.midi_prog_fail), static_cast<ull>(h.midi_no_prog),
                     static_cast<ull>(h.midi_no_split), static_cast<ull>(h.midi_bends),
                     static_cast<ull>(h.midi_unsupported), static_cast<ull>(h.midi_other));
        // MIDI has controllers 0 to 127, hence the bound. They print in decimal, as MIDI tables
        // usually number them, whereas the bx list above uses hex.
        for (int i = 0; i < 128; ++i)
            if (h.midi_ctl[i])
                std::fprintf(out, " %d=%llu", i, static_cast<ull>(h.midi_ctl[i]));
        std::fputc('\n', out);
    }
    // The voices are the state at the moment of the call, not totals, so the caller must both ask
    // for them and have the object they are read from.
    if (voices && hsyn) {
        for (uint32_t v = 0; v < PS2_HSYN_VOICES; ++v) {
            // Cleared anew for each voice, so no value of the previous one can show up in this
            // one's line.
            Ps2HsynVoiceInfo info{};
            ps2_hsyn_voice_info(hsyn, v, &info);
            // Idle voices get no line; the number printed is still the voice's own, so gaps in the
            // numbering are normal.
            if (!info.active)
                continue;
            std::fprintf(out,
                         "runner: hsyn voice %u port=%u d1=%u id=%x age=%llu rel=%u env=%d addr=%x lsa=%x pitch=%x\n",
                         v, static_cast<unsigned>(info.port), static_cast<unsigned>(info.key), info.message_id,
                         static_cast<ull>(info.age), static_cast<unsigned>(info.released), info.env_level,
                         info.block_addr, info.loop_addr, static_cast<unsigned>(info.pitch));
        }
    }
}

// The first line is written on every call; each group after it has its own gate and is left out if
// that call was never made. Adding a group means giving it a gate and its own newline.
void report_am(const Ps2IopAmStats* a, std::FILE* out) {
    std::fprintf(out, "runner: am calls=%llu init=%d illegal=%llu functions:", static_cast<ull>(a->calls),
                 static_cast<int>(a->init), static_cast<ull>(a->illegal));
    report_index_list(a->functions, 35, out);
    std::fputc('\n', out);
    // The map's entries print by position, and the loop takes its length from the array.
    if (a->init) {
        std::fprintf(out, "runner: am spu_map=%llu", static_cast<ull>(a->spu_map_sets));
        for (uint32_t v : a->spu_map)
            std::fprintf(out, " %x", v);
        std::fputc('\n', out);
    }
    // Four values in one array, two per core: entries 0 and 1 are core 0, entries 2 and 3 core 1.
    if (a->master_calls)
        std::fprintf(out, "runner: am master_volume calls=%llu core0=%x/%x core1=%x/%x\n",
                     static_cast<ull>(a->master_calls), a->master_volume[0], a->master_volume[1], a->master_volume[2],
                     a->master_volume[3]);
    if (a->sound_off_calls) {
        std::fprintf(out, "runner: am sound_off calls=%llu ignored=%llu port15=%llu se:",
                     static_cast<ull>(a->sound_off_calls), static_cast<ull>(a->sound_off_ignored),
                     static_cast<ull>(a->sound_off_port15));
        // Zeros are printed too, as there is no index and only the position tells the entries
        // apart: {0, 2, 1} gives " 0 2 1".
        for (uint64_t v : a->sound_off_se)
            std::fprintf(out, " %llu", static_cast<ull>(v));
        std::fputc('\n', out);
    }
    // The call counters belong to a, while selects, ends, cuts and unknown come from the player's
    // own statistics in a->sesq.
    if (a->sesq_play_calls) {
        std::fprintf(out, "runner: am sesq_play calls=%llu refused=%llu selects=%llu ends=%llu cuts=%llu unknown=%llu out:",
                     static_cast<ull>(a->sesq_play_calls), static_cast<ull>(a->sesq_play_refused),
                     static_cast<ull>(a->sesq.selects), static_cast<ull>(a->sesq.ends), static_cast<ull>(a->sesq.cuts),
                     static_cast<ull>(a->sesq.unknown));
        // Each port shows messages/drops, and one that only dropped is listed as well: " 3:0/4"
        // means nothing got out and four were lost.
        for (int i = 0; i < PS2_SESQ_PORTS; ++i)
            if (a->sesq.messages[i] || a->sesq.drops[i])
                std::fprintf(out, " %d:%llu/%llu", i, static_cast<ull>(a->sesq.messages[i]),
                             static_cast<ull>(a->sesq.drops[i]));
        std::fputc('\n', out);
    }
    // A read or a write of the volumes is enough to show them. They are hex and told apart by
    // position alone.
    if (a->sesq_volume_get || a->sesq_volume_set) {
        std::fprintf(out, "runner: am sesq_volume get=%llu set=%llu vol:", static_cast<ull>(a->sesq_volume_get),
                     static_cast<ull>(a->sesq_volume_set));
        for (uint8_t v : a->sesq_volumes)
            std::fprintf(out, " %x", static_cast<unsigned>(v));
        std::fputc('\n', out);
    }
    if (a->sesq_stop_calls)
        std::fprintf(out, "runner: am sesq_stop calls=%llu seq_stops=%llu stop_alls=%llu\n",
                     static_cast<ull>(a->sesq_stop_calls), static_cast<ull>(a->sesq_seq_stops),
                     static_cast<ull>(a->sesq_stop_alls));
    // "set=" is padded to four hex digits, while the volumes after it are not padded.
    if (a->port_volume_calls) {
        std::fprintf(out, "runner: am port_volume calls=%llu ignored=%llu set=%04x vol:",
                     static_cast<ull>(a->port_volume_calls), static_cast<ull>(a->port_volume_ignored),
                     static_cast<unsigned>(a->port_volume_set));
        for (uint16_t v : a->port_volumes)
            std::fprintf(out, " %x", static_cast<unsigned>(v));
        std::fputc('\n', out);
    }
    if (a->sein_calls) {
        std::fprintf(out, "runner: am sein calls=%llu ignored=%llu msgs:", static_cast<ull>(a->sein_calls),
                     static_cast<ull>(a->sein_ignored));
        // Two passes over the same counters: first all of them by position, then a section with
        // the id and the last message for the kinds that had one. A kind that is still at zero has
        // no last message to show.
        for (uint64_t v : a->sein_msgs)
            std::fprintf(out, " %llu", static_cast<ull>(v));
        for (int k = 0; k < 6; ++k) {
            if (!a->sein_msgs[k])
                continue;
            std::fprintf(out, " | %d id=%x", k, a->sein_ids[k]);
            // The label goes in front of the first byte only, and the seven bytes then run
            // together as 14 hex digits; the fixed two digits per byte are what makes them
            // separable.
            for (int b = 0; b < 7; ++b)
                std::fprintf(out, "%s%02x", b == 0 ? " last=" : "", static_cast<unsigned>(a->sein_last[k][b]));
        }
        std::fputc('\n', out);
    }
}

// Continues report_am from the same statistics, with a gate for each group again. With nothing
// used and init unset, it writes nothing.
void report_am_midi(const Ps2IopAmStats* a, std::FILE* out) {
    if (a->midi_stops)
        std::fprintf(out, "runner: am midi stops=%llu play_switch_offs=%llu playing=%d\n",
                     static_cast<ull>(a->midi_stops), static_cast<ull>(a->midi_play_switch_offs),
                     static_cast<int>(a->midi_playing));
    // A refused request brings out the line too, so a run in which each one was refused is still
    // visible. The block is reported only as present or not.
    if (a->midi_ready_calls || a->midi_ready_refused)
        std::fprintf(out, "runner: am midi_ready calls=%llu refused=%llu block=%s\n",
                     static_cast<ull>(a->midi_ready_calls), static_cast<ull>(a->midi_ready_refused),
                     a->midi_block ? "yes" : "none");
    // Set and play are the gate; volume and tempo changes alone do not bring out the line. Fields
    // from a count requests, those from a->midi are the sequencer's state and output.
    if (a->midi_seq_set || a->midi_seq_play)
        std::fprintf(out,
                     "runner: am midi seq set=%llu play=%llu refused=%llu ends=%llu loops=%llu volume=%llu tempo=%llu | "
                     "flags=%x block=%d now=%u tempo_us=%u | out msgs=%llu bytes=%llu sysex=%llu overruns=%llu\n",
                     static_cast<ull>(a->midi_seq_set), static_cast<ull>(a->midi_seq_play),
                     static_cast<ull>(a->midi_seq_refused), static_cast<ull>(a->midi.ends),
                     static_cast<ull>(a->midi.loops), static_cast<ull>(a->midi_seq_volume),
                     static_cast<ull>(a->midi_seq_tempo), a->midi.flags, a->midi.song, a->midi.now, a->midi.tempo,
                     static_cast<ull>(a->midi.messages), static_cast<ull>(a->midi.bytes),
                     static_cast<ull>(a->midi.sysex), static_cast<ull>(a->midi.overruns));
    // The limit in the text is written out and not read from the statistics, so it has to be
    // changed here if the sequencer's limit changes.
    if (a->midi.runaways)
        std::fprintf(out, "runner: am midi runaway songs stopped=%llu (over 16777216 events in one tick)\n",
                     static_cast<ull>(a->midi.runaways));
    // The effect's own fields are in e, but param800 comes from a parallel array with the same
    // core index. Cores without an effect are skipped.
    for (int c = 0; c < 2; ++c) {
        const Ps2IopAmEffect& e = a->effect[c];
        if (e.present)
            std::fprintf(out, "runner: am effect core%d mode=%x depth=%x/%x delay=%x feedback=%x cleared=%d param800=%x\n",
                         c, e.mode, static_cast<unsigned>(e.depth_left), static_cast<unsigned>(e.depth_right), e.delay,
                         e.feedback, static_cast<int>(e.cleared), a->effect_const[c]);
    }
    if (a->init) {
        std::fprintf(out,
                     "runner: am bd ticks=%llu transfers=%llu spu_bytes=%llu loads=%llu sound_offs=%llu voice_trans=%d "
                     "total=%x done=%x banks:",
                     static_cast<ull>(a->bd_ticks), static_cast<ull>(a->bd_transfers),
                     static_cast<ull>(a->bd_spu_bytes), static_cast<ull>(a->bd_loads),
                     static_cast<ull>(a->bd_sound_offs), a->bd_voice_trans, a->bd_total, a->bd_done);
        // A bank is shown if it is loaded or has a header waiting. Loaded wins when both hold:
        // then hd is the header stored in the bank, otherwise the waiting one from bank_headers. A
        // bank with neither is left out.
        for (int i = 0; i < 16; ++i) {
            const Ps2IopAmBank& b = a->banks[i];
            if (b.loaded || a->bank_headers[i])
                std::fprintf(out, " %d:%s spu=%x hd=%x", i, b.loaded ? "loaded" : "ready", b.spu_addr,
                             b.loaded ? b.header : a->bank_headers[i]);
        }
        std::fputc('\n', out);
    }
    // The stop_alls value is the same counter that report_am prints in its sesq_stop line, so the
    // two are not to be added together.
    if (a->sesq_readies || a->sesq_loads) {
        std::fprintf(out, "runner: am sesq readies=%llu loads=%llu stop_alls=%llu groups:",
                     static_cast<ull>(a->sesq_readies), static_cast<ull>(a->sesq_loads),
                     static_cast<ull>(a->sesq_stop_alls));
        // A group with a buffer that is not loaded yet counts as ready. Both addresses print in
        // either state, so data may still be 0 there.
        for (int g = 0; g < PS2_SESQ_GROUPS; ++g)
            if (a->sesq_loaded[g] || a->sesq_buffer[g])
                std::fprintf(out, " %d:%s ready=%x data=%x", g, a->sesq_loaded[g] ? "loaded" : "ready",
                             a->sesq_buffer[g], a->sesq_data[g]);
        std::fputc('\n', out);
    }
}
