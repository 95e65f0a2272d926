// The exit report: one or more key=value lines per component, read from each
// component's statistics record and formatted here, in the run end's order.
#pragma once

#include <cstdint>
#include <cstdio>

struct Ps2KernelStats;
struct Ps2IopStats;
struct Ps2IopModule;
struct Ps2IopSdrStats;
struct Ps2Vu1Stats;
struct Ps2Vif1Stats;
struct Ps2RenderStats;
struct Ps2GpuHdStats;
struct Ps2GpuPackStats;
struct Ps2PipeStats;
struct Ps2IopCriStats;
struct Ps2IopMcStats;
struct Ps2IopPadStats;
struct Ps2Gs;
struct Ps2GsStats;
struct Ps2HwStats;
struct Ps2IopAmStats;
struct Ps2Hsyn;

// Prefix, then " %d x%llu" per nonzero reason; nothing when all are 0.
void report_by_reason(const char* prefix, const uint64_t* counts, int n, std::FILE* out);
// " %02x x%llu" per nonzero entry, no line end.
void report_index_list(const uint64_t* counts, int n, std::FILE* out);

// Kernel calls, kernel counters, and the EE timers when they were used.
void report_kernel(const Ps2KernelStats* s, uint64_t clock, uint64_t idle_skipped, std::FILE* out);
// Transport, its refusals, the CD/DVD server and the module table rows.
void report_iop(const Ps2IopStats* s, const Ps2IopModule* const* modules, int nmodules, std::FILE* out);
void report_sdr(const Ps2IopSdrStats* s, std::FILE* out);
// Scripted presses (npresses 0: nothing) and the confirm swap (off: nothing).
void report_pad_chain(int32_t npresses, uint64_t applied, bool confirm_on, uint64_t swapped, uint64_t fight_vblanks,
                      std::FILE* out);
// gamepad null prints "none".
void report_input(uint64_t samples, uint64_t rumbles, const char* gamepad, std::FILE* out);
// The process's CPU time and largest resident size; nothing when unreadable.
void report_process(std::FILE* out);
void report_mods(uint32_t found, uint64_t written, uint32_t replaced, uint64_t disc_hits, std::FILE* out);
// VU1 and VIF1 counters, then VIF1's refusals by reason.
void report_vu1(const Ps2Vu1Stats* vu, const Ps2Vif1Stats* vif, std::FILE* out);
// A renderer's counters under its API name ("cpu" for the CPU renderer),
// then its refusals by reason.
// Texture replacement's counters (lookups happened) and its cache's (with a pack).
void report_textures(const Ps2GpuPackStats* s, bool pack, std::FILE* out);
void report_render(const char* name, const Ps2RenderStats* s, std::FILE* out);
// Primitives the GPU renderer handed to the CPU renderer, only when there were some.
void report_handover(uint64_t handed_over, std::FILE* out);
// The internal resolution's counters, only when a scale above 1 was applied
// or a batch was drawn at it.
void report_hd(const Ps2GpuHdStats* s, std::FILE* out);

// Only when the graphics pipe ran.
void report_pipe(const Ps2PipeStats* s, std::FILE* out);
// The ADX stream module, its players in use, and its output.
void report_cri(const Ps2IopCriStats* s, std::FILE* out);
void report_mc(const Ps2IopMcStats* s, std::FILE* out);
// The pad server with every open slot and port 0's controller model.
void report_pad(const Ps2IopPadStats* s, std::FILE* out);
// GIF packets, the display and drawing registers, the refusals of both.
void report_gs_hw(const Ps2Gs* gs, const Ps2GsStats* g, const Ps2HwStats* h, std::FILE* out);
// The sound driver module's own lines that come before the synthesizer's.
void report_am(const Ps2IopAmStats* a, std::FILE* out);
// The synthesizer; with voices, one line per active voice of hsyn.
void report_hsyn(const Ps2IopAmStats* a, const Ps2Hsyn* hsyn, bool voices, std::FILE* out);
// The module's MIDI lines after the synthesizer's.
void report_am_midi(const Ps2IopAmStats* a, std::FILE* out);
