// Exact texts of the exit report lines with their counters.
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
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs one printer into a memory stream and returns its text.
template <typename F> std::string printed(F f) {
    char* buf = nullptr;
    size_t size = 0;
    // The stream allocates the buffer itself and updates both variables only on a flush or close.
    std::FILE* out = open_memstream(&buf, &size);
    f(out);
    // Must come before the buffer is read: until then the pointer and size need not cover what the
    // printer wrote. It also means a printer must leave the stream open.
    std::fclose(out);
    // Built with the explicit size, so a zero byte in the output would show up in the comparison
    // instead of ending the text early.
    std::string s(buf, size);
    // The caller owns the memory stream's buffer, even after the stream is closed.
    std::free(buf);
    return s;
}

// The two list printers differ in ways their callers depend on. The first writes a complete line
// with decimal indices and stays silent, label included, when every count is zero. The second
// writes two-digit hexadecimal indices without label or newline, so it can sit inside a longer
// line.
TEST(ReportLines, ByReasonAndIndexLists) {
    const uint64_t none[5] = {};
    EXPECT_EQ(printed([&](std::FILE* o) { report_by_reason("runner: x:", none, 5, o); }), "");
    const uint64_t some[5] = {0, 3, 0, 0, 12};
    EXPECT_EQ(printed([&](std::FILE* o) { report_by_reason("runner: x:", some, 5, o); }), "runner: x: 1 x3 4 x12\n");
    uint64_t list[64] = {};
    list[0] = 1;
    list[0x2f] = 9;
    EXPECT_EQ(printed([&](std::FILE* o) { report_index_list(list, 64, o); }), " 00 x1 2f x9");
}

// The call table is indexed by the low byte of the call number, printed as signed: 0xC1 is 193 -
// 256 = -63 and 0xBD is 189 - 256 = -67. Entries follow the index, which puts -67 before -63 and
// both after 121.
TEST(ReportLines, KernelCallsAsSignedNumbersAndTimersOnlyWhenUsed) {
    Ps2KernelStats s{};
    s.calls[0x79] = 2;
    s.calls[0xC1] = 1;
    s.calls[0xBD] = 7;
    s.vblanks = 60;
    s.interrupts = 61;
    s.switches = 5;
    s.idle = 100;
    s.sema_overflows = 1;
    s.deci2_refused = 2;
    s.kernel_unsupported = 3;
    EXPECT_EQ(printed([&](std::FILE* o) { report_kernel(&s, 294912000, 44, o); }),
              "runner: kernel calls: #121 x2 #-67 x7 #-63 x1\n"
              "runner: kernel clock=294912000 vblanks=60 interrupts=61 switches=5 idle=100 sema_overflows=1 "
              "deci2_refused=2 kernel_unsupported=3 idle_skipped=44\n");
    // The timer counters were zero in the first print, and the exact comparison there shows that
    // no timer line came out.
    s.timer_stores = 4;
    s.timer_mode[1] = 0x83;
    s.timer_comp[3] = 0xffff;
    s.timer_unsupported[2] = 6;
    std::string text = printed([&](std::FILE* o) { report_kernel(&s, 1, 0, o); });
    // Only the tail is compared, since the lines before it were checked above. If the timer line
    // were absent, find would return npos and substr would throw, which also fails the test.
    EXPECT_EQ(text.substr(text.find("runner: timers")),
              "runner: timers loads=0 stores=4 | t0 mode=0 comp=0 | t1 mode=83 comp=0 | t2 mode=0 comp=0 | t3 "
              "mode=0 comp=ffff\nrunner: timers unsupported by reason: 2 x6\n");
}

// Command indices are hexadecimal while the counts and the reason numbers are decimal. The last
// field of each module selects between the two texts in brackets.
TEST(ReportLines, IopCdvdAndModules) {
    Ps2IopStats s{};
    s.transfers = 1;
    s.bytes = 2;
    s.commands = 3;
    s.binds = 4;
    s.calls = 5;
    s.replies = 6;
    s.reboots = 7;
    s.modules = 2;
    s.cd_searches = 9;
    s.cd_misses = 1;
    s.cd_last_miss = "\\DATA\\NONE.BIN;1";
    s.cd_scmd[0x0c] = 2;
    s.cd_ncmd[0x01] = 30;
    s.cd_reads = 30;
    s.cd_sectors = 480;
    s.unsupported[4] = 1;
    s.iop_unsupported = 1;
    Ps2IopModule a{"CRI_ADXI", "cdrom0:\\MODULES\\ADX.IRX;1", 3, 1};
    Ps2IopModule b{"sio2man", "rom0:SIO2MAN", 4, 0};
    // The report takes an array of pointers plus a count, and prints the modules in array order.
    const Ps2IopModule* mods[] = {&a, &b};
    EXPECT_EQ(printed([&](std::FILE* o) { report_iop(&s, mods, 2, o); }),
              "runner: iop transfers=1 bytes=2 commands=3 binds=4 calls=5 replies=6 reboots=7 modules=2 "
              "iop_unsupported=1\n"
              "runner: iop unsupported by reason: 4 x1\n"
              "runner: cdvd searches=9 misses=1 last_miss=\\DATA\\NONE.BIN;1 scmd: 0c x2 | reads=30 sectors=480 "
              "ncmd: 01 x30\n"
              "runner: iop module 3 CRI_ADXI (cdrom0:\\MODULES\\ADX.IRX;1) [native]\n"
              "runner: iop module 4 sio2man (rom0:SIO2MAN) [no native services]\n");
    // With nothing counted the two summary lines still appear, a dash stands for the missing file
    // name, and the command lists are empty after their labels. The list of modules may be null
    // when its count is 0.
    Ps2IopStats quiet{};
    EXPECT_EQ(printed([&](std::FILE* o) { report_iop(&quiet, nullptr, 0, o); }),
              "runner: iop transfers=0 bytes=0 commands=0 binds=0 calls=0 replies=0 reboots=0 modules=0 "
              "iop_unsupported=0\nrunner: cdvd searches=0 misses=0 last_miss=- scmd: | reads=0 sectors=0 ncmd:\n");
}

TEST(ReportLines, RunnersOwn) {
    Ps2IopSdrStats sdr{10, 1, 2, 3, 4, 32, -5};
    EXPECT_EQ(printed([&](std::FILE* o) { report_sdr(&sdr, o); }),
              "runner: sdr calls=10 unknown=1 user=2 prio=3 cb_threads=4 main_prio=32 cb_prio=-5\n");
    // Both lines of this printer are optional: without scripted presses or the confirm swap it
    // writes nothing.
    EXPECT_EQ(printed([&](std::FILE* o) { report_pad_chain(0, 0, false, 0, 0, o); }), "");
    EXPECT_EQ(printed([&](std::FILE* o) { report_pad_chain(3, 17, true, 400, 25, o); }),
              "runner: presses scripted=3 applied=17\nrunner: confirm cross: swapped=400 fight_vblanks=25\n");
    // A null name means there is no gamepad and prints as none, while the line itself is still
    // written.
    EXPECT_EQ(printed([&](std::FILE* o) { report_input(0, 0, nullptr, o); }),
              "runner: input samples=0 rumbles=0 gamepad=none\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_input(600, 2, "Pad X", o); }),
              "runner: input samples=600 rumbles=2 gamepad=Pad X\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_mods(2, 1200, 1, 77, o); }),
              "runner: mods found=2 values_written=1200 files_replaced=1 disc_reads_from_mods=77\n");
    // Times and memory differ from run to run, so only the start of the line and the field names
    // are checked.
    std::string p = printed([&](std::FILE* o) { report_process(o); });
    // Searching backwards from position 0 can match only there, which makes this a test for the
    // start of the text.
    EXPECT_EQ(p.rfind("runner: process cpu_user_s=", 0), 0u) << p;
    EXPECT_NE(p.find(" cpu_sys_s="), std::string::npos);
    EXPECT_NE(p.find(" max_rss_mib="), std::string::npos);
}

} // namespace

namespace {

// The totals are summed from the counts by reason: vif reasons 0 and 6 with 1 and 2 give
// vif_unsupported=3, and the detail line follows only because the sum is not zero.
TEST(ReportLines, Vu1VifAndRenderer) {
    Ps2Vu1Stats vu{};
    vu.images = 12;
    vu.runs = 100;
    vu.kicks = 90;
    vu.kick_qwords = 4000;
    vu.q_early = 1;
    vu.clip_early = 2;
    vu.stops[7] = 3;
    Ps2Vif1Stats vif{};
    vif.vif_cmds = 500;
    vif.unpacked = 300;
    vif.mpg = 4;
    vif.direct = 5;
    vif.unsupported[0] = 1;
    vif.unsupported[6] = 2;
    EXPECT_EQ(printed([&](std::FILE* o) { report_vu1(&vu, &vif, o); }),
              "runner: vu1 images=12 runs=100 kicks=90 kick_qwords=4000 q_early=1 clip_early=2 vif_cmds=500 "
              "unpacked=300 mpg=4 direct=5 vu_unsupported=3 vif_unsupported=3\n"
              "runner: vif unsupported by reason: 0 x1 6 x2\n");

    Ps2RenderStats r{};
    r.drawn = 10;
    r.lines = 20;
    r.groups = 3;
    r.flushes = 4;
    r.resolves = 5;
    // One KiB short of 4 MiB, to show that the report rounds down to 3.
    r.readback_kib = 3 * 1024 + 1023;
    r.direct_pictures = 6;
    r.api_errors = 7;
    r.validation_messages = 8;
    EXPECT_EQ(printed([&](std::FILE* o) { report_render("cpu", &r, o); }),
              "runner: render cpu drawn=10 lines=20 groups=3 flushes=4 resolves=5 readback_mib=3 direct_pictures=6 "
              "render_unsupported=0 api_errors=7 validation=8\n");
    // Adds a refusal to the same counters: the total changes from 0 to 2 and the line by reason
    // appears directly after the summary.
    r.refused[8] = 2;
    EXPECT_NE(printed([&](std::FILE* o) { report_render("hw", &r, o); })
                  .find("render_unsupported=2 api_errors=7 validation=8\nrunner: render unsupported by reason: 8 x2\n"),
              std::string::npos);

    // Primitives handed to the CPU renderer: a line only when there were some.
    EXPECT_EQ(printed([&](std::FILE* o) { report_handover(0, o); }), "");
    EXPECT_EQ(printed([&](std::FILE* o) { report_handover(5, o); }), "runner: render cpu_handovers=5\n");

    // The internal resolution's line: only after a scale above 1 was in
    // force or a batch was drawn at one.
    Ps2GpuHdStats hd{};
    hd.scale = 1;
    EXPECT_EQ(printed([&](std::FILE* o) { report_hd(&hd, o); }), "");
    // The scale is still 1, so it is the flushes at a higher scale that bring the line out.
    hd.hd_flushes = 3;
    hd.hd_targets = 2;
    hd.pictures = 9;
    EXPECT_EQ(printed([&](std::FILE* o) { report_hd(&hd, o); }),
              "runner: hd scale=1 targets=2 hd_flushes=3 hd_skipped=0 pages_refreshed=0 pages_at_picture=0 "
              "pictures=9 lo_flushes=0 lo_prims=0 hd_tex_shown=0 hd_tex_flushes=0\n");
    // Cleared first, so that the scale alone has to bring the line out.
    hd = Ps2GpuHdStats{};
    hd.scale = 3;
    EXPECT_NE(printed([&](std::FILE* o) { report_hd(&hd, o); }).find("runner: hd scale=3 "), std::string::npos);
}

} // namespace

namespace {

TEST(ReportLines, PipeCardServerAndPadServer) {
    // The values are given by position, with the byte count last although it is printed second.
    // Reordering the fields would silently change what each number means. The 12345 bytes above 5
    // MiB vanish in the division.
    Ps2PipeStats p{7, 2, 3, 1, (uint64_t{5} << 20) + 12345};
    EXPECT_EQ(printed([&](std::FILE* o) { report_pipe(&p, o); }),
              "runner: pipe records=7 mbytes=5 syncs=2 vif_syncs=3 full=1\n");

    Ps2IopMcStats m{};
    m.calls = 9;
    // Function numbers are printed in hexadecimal, the counts in decimal.
    m.functions[0x01] = 2;
    m.functions[0xfe] = 7;
    m.detects = 1;
    m.infos = 2;
    m.getdirs = 3;
    m.getdir_entries = 4;
    m.port0_type = 2;
    // Negative on purpose: the form has to print as -1, not as a large unsigned number.
    m.port0_form = -1;
    m.port0_max_alloc = 8000;
    EXPECT_EQ(printed([&](std::FILE* o) { report_mc(&m, o); }),
              "runner: mc calls=9 functions: 01 x2 fe x7\n"
              "runner: mc detects=1 infos=2 getdirs=3 getdir_entries=4 port0 type=2 form=-1 max_alloc=8000\n");

    Ps2IopPadStats s{};
    s.calls = 5;
    s.commands[1] = 1;
    // Index 22 comes out as 16, because command numbers are hexadecimal.
    s.commands[22] = 4;
    s.vblanks = 100;
    s.frames = 99;
    s.transfers = 50;
    s.searches = 2;
    // The fields after the first are printed as state, id, req, act and press, with the id in
    // hexadecimal. Slots that stay all zero do not appear in the line.
    s.slots[0] = {1, 6, 0x73, 1, 1, 0};
    // The index is port * 4 + slot, so 5 is printed as 1.1.
    s.slots[5] = {1, 2, 0x41, 0, 0, 1}; // port 1 slot 1
    s.port0_id = 0x79;
    s.port0_locked = 1;
    s.port0_small = 1;
    s.port0_large = 200;
    EXPECT_EQ(printed([&](std::FILE* o) { report_pad(&s, o); }),
              "runner: pad calls=5 invalid=0 ext=0 commands: 01 x1 16 x4\n"
              "runner: pad vblanks=100 frames=99 transfers=50 failed=0 searches=2"
              " | 0.0 state=6 id=73 req=1 act=1 press=0 | 1.1 state=2 id=41 req=0 act=0 press=1"
              " | ds2 id=79 locked=1 motors=1/200\n");
}

TEST(ReportLines, AdxStreamModule) {
    Ps2IopCriStats s{};
    s.calls = 10;
    s.ticks = 20;
    s.sj = 2;
    s.rna = 1;
    s.started = 1;
    // Limits how many entries of the player array are printed; here that is entry 0 alone.
    s.player_count = 1;
    // The first value is the core, which is separate from the array index: the line reads rna0
    // with core=1. The pairs are printed with a slash between them, and the volumes keep their
    // sign.
    s.players[0] = {1, 2, 1, 48000, 2, {0, -5}, 0, {3, 4}, 4096};
    s.halves = 6;
    s.mixed_blocks = 3;
    s.nonzero_frames = 1500;
    s.peak = 32767;
    EXPECT_EQ(printed([&](std::FILE* o) { report_cri(&s, o); }),
              "runner: cri calls=10 ticks=20 to_ee=0 from_ee=0 records_in=0 records_out=0 sj=2 sjx=0 rna=1 started=1 "
              "dtx=0 ignored=0 sj_errors=0\n"
              "runner: cri rna0 core=1 nch=2 started=1 sfreq=48000 numchan=2 vol=0/-5 discard=0 taps=3/4 "
              "in_bytes=4096\n"
              "runner: cri psm halves=6 mixed_blocks=3 nonzero_frames=1500 peak=32767\n");
}

TEST(ReportLines, GsAndHardwareLinesOfEveryRun) {
    // Holds the memory the GS state is initialised with. It is declared first so that it outlives
    // that state.
    std::vector<uint32_t> mem(PS2_GS_MEM_WORDS);
    Ps2Gs gs;
    ps2_gs_init(&gs, mem.data());
    // One register is set in the privileged block and one in each drawing context, so a printer
    // that mixed up the two contexts or the two blocks would show the value under the wrong name.
    gs.priv[PS2_GS_PRIV_PMODE] = 1;
    gs.priv[PS2_GS_PRIV_DISPFB1] = 0x200;
    gs.regs[PS2_GS_FRAME_1] = 0x10000;
    gs.regs[PS2_GS_SCISSOR_2] = 0x3f;
    Ps2GsStats g{};
    g.packets = 3;
    g.prims = 2;
    Ps2HwStats h{};
    h.dma = 4;
    // A start address is reported as the number of writes, a slash and the address in hexadecimal,
    // hence 1/1234.
    h.d2_sadr_writes = 1;
    h.d2_sadr = 0x1234;
    const std::string every =
        "runner: gs packets=3 prims=2 image_qwords=0 dma=4 gs_unsupported=0 hw_unsupported=0 d1_sadr=0/0 "
        "d2_sadr=1/1234\n";
    const std::string regs =
        "runner: pcrtc pmode=1 smode2=0 dispfb1=200 display1=0 dispfb2=0 display2=0\n"
        "runner: draw frame1=10000 scissor1=0 frame2=0 scissor2=3f\n";
    EXPECT_EQ(printed([&](std::FILE* o) { report_gs_hw(&gs, &g, &h, o); }), every + regs);

    // The same state is printed again with the rarer counters set. The vif1 and spr lines have to
    // come between the summary and the registers, and the list by reason after both, with one part
    // for each unit.
    g.unsupported[8] = 2;
    h.unsupported[0] = 1;
    h.stat_writes = 5;
    h.fdr = 1;
    h.to_spr_starts = 1;
    h.to_spr_qwords = 16;
    EXPECT_EQ(printed([&](std::FILE* o) { report_gs_hw(&gs, &g, &h, o); }),
              "runner: gs packets=3 prims=2 image_qwords=0 dma=4 gs_unsupported=2 hw_unsupported=1 d1_sadr=0/0 "
              "d2_sadr=1/1234\n"
              "runner: vif1 stat_writes=5 fdr_sets=0 fdr=1 gs_reads=0/0 pixels=0\n"
              "runner: spr dma from_spr=0/0 to_spr=1/16\n" +
                  regs + "runner: hw/gs unsupported by reason: hw 0 x1 | gs 8 x2\n");
}

TEST(ReportLines, SoundDriverModule) {
    static Ps2IopAmStats a;
    // Static storage keeps its values when the test is repeated in one process, so the counters
    // are cleared before use.
    a = Ps2IopAmStats{};
    a.calls = 4;
    a.functions[0] = 1;
    // Function numbers are printed in hexadecimal, so 34 appears as 22.
    a.functions[34] = 3;
    // Not initialised, nothing else called: its first line and the synthesizer's two.
    std::string text = printed([&](std::FILE* o) {
        report_am(&a, o);
        report_hsyn(&a, nullptr, true, o);
        report_am_midi(&a, o);
    });
    EXPECT_EQ(text,
              "runner: am calls=4 init=0 illegal=0 functions: 00 x1 22 x3\n"
              "runner: hsyn recs=0 overruns=0 sein_overruns=0 note_on=0 note_off=0 cuts=0 all_off=0 sound_off=0 "
              "steals=0 drops=0 fail bank=0 lookup=0 sample=0 unsupported=0 ends=0 peak=0 mixed=0 late=0 other bx=0 "
              "cx=0 st=0 bx:\n"
              "runner: hsyn reverb sets=0 bad=0 steps=0 clips=0 core0 mode=0 evol=0/0 size=0 core1 mode=0 evol=0/0 "
              "size=0\n");
    // From here the counters add to those above, and the checks look for single lines instead of
    // comparing the whole text.
    a.init = 1;
    a.spu_map_sets = 2;
    // The last of the 17 entries, to show that the list is printed in full: sixteen zeros come
    // before abc.
    a.spu_map[16] = 0xabc;
    a.master_calls = 1;
    a.master_volume[0] = 0x3fff;
    a.hsyn.bx[0x21] = 5;
    // Printed as 16 bits in hexadecimal, so -1 has to appear as ffff, without the sign extension
    // to 32 bits.
    a.hsyn.rev_evol[1][0] = -1;
    a.hsyn.midi_bytes = 3;
    a.hsyn.midi_ctl[7] = 2;
    a.midi_ready_calls = 1;
    text = printed([&](std::FILE* o) {
        report_am(&a, o);
        report_hsyn(&a, nullptr, false, o);
        report_am_midi(&a, o);
    });
    EXPECT_NE(text.find("runner: am spu_map=2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 abc\n"
                        "runner: am master_volume calls=1 core0=3fff/0 core1=0/0\n"),
              std::string::npos)
        << text;
    // The newline in the pattern proves that 21=5 is the only entry of the list.
    EXPECT_NE(text.find(" bx: 21=5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" core1 mode=0 evol=ffff/0 size=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" other=0 cc: 7=2\n"), std::string::npos) << text;
    // Expected although all the values in it are zero; the texts compared whole, where init is 0,
    // do not have this line.
    EXPECT_NE(text.find("\nrunner: am bd ticks=0 transfers=0 spu_bytes=0 loads=0 sound_offs=0 voice_trans=0 total=0 "
                        "done=0 banks:\n"),
              std::string::npos)
        << text;

    const std::string last = "\nrunner: am midi_ready calls=1 refused=0 block=none\n";
    EXPECT_NE(text.find(last), std::string::npos) << text;

    // The module's rarer lines, each when its function was used.
    a = Ps2IopAmStats{};
    // The out list names an index when either its messages or its drops are not zero, written as
    // messages/drops: index 3 gives 3:5/0 and index 8 gives 8:0/1.
    a.sesq_play_calls = 2;
    a.sesq.selects = 1;
    a.sesq.messages[3] = 5;
    a.sesq.drops[8] = 1;
    a.sein_calls = 1;
    // All six message kinds are printed as plain counts, and a kind that was used then gets its
    // own part with its last id and bytes.
    a.sein_msgs[2] = 1;
    a.sein_ids[2] = 0x42;
    for (int b = 0; b < 7; ++b)
        a.sein_last[2][b] = uint8_t(0x10 + b);
    a.midi_seq_play = 1;
    // Printed as block=-1, not as the word none that the midi_ready line uses.
    a.midi.song = -1;
    // Appears as tempo_us. The tempo=0 earlier in the same line is a different value and stays
    // zero.
    a.midi.tempo = 500000;
    // Only core 1 is marked present, so no effect line for core 0 is expected.
    a.effect[1].present = 1;
    a.effect[1].mode = 0x104;
    a.effect_const[1] = 0xFCC;
    a.sesq_loads = 1;
    a.sesq_loaded[6] = 1;
    a.sesq_data[6] = 0x8000;
    const std::string rare = printed([&](std::FILE* o) {
        report_am(&a, o);
        report_am_midi(&a, o);
    });
    // Compared whole, so it also fixes the order of the lines and shows that the spu_map and
    // master_volume lines are gone once their counters are cleared.
    EXPECT_EQ(rare,
              "runner: am calls=0 init=0 illegal=0 functions:\n"
              "runner: am sesq_play calls=2 refused=0 selects=1 ends=0 cuts=0 unknown=0 out: 3:5/0 8:0/1\n"
              "runner: am sein calls=1 ignored=0 msgs: 0 0 1 0 0 0 | 2 id=42 last=10111213141516\n"
              "runner: am midi seq set=0 play=1 refused=0 ends=0 loops=0 volume=0 tempo=0 | flags=0 block=-1 now=0 "
              "tempo_us=500000 | out msgs=0 bytes=0 sysex=0 overruns=0\n"
              "runner: am effect core1 mode=104 depth=0/0 delay=0 feedback=0 cleared=0 param800=fcc\n"
              "runner: am sesq readies=0 loads=1 stop_alls=0 groups: 6:loaded ready=0 data=8000\n");
}

} // namespace
