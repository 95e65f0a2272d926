// Exact texts of the exit report lines with their counters.
#include "runner/report_lines.h"

#include "gpu/ps2_gpu.h"
#include "iop/ps2_iop.h"
#include "runtime/ps2_kernel.h"
#include "runtime/ps2_vif1.h"
#include "runtime/vu1_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs one printer into a memory stream and returns its text.
template <typename F> std::string printed(F f) {
    char* buf = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buf, &size);
    f(out);
    std::fclose(out);
    std::string s(buf, size);
    std::free(buf);
    return s;
}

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
    s.timer_stores = 4;
    s.timer_mode[1] = 0x83;
    s.timer_comp[3] = 0xffff;
    s.timer_unsupported[2] = 6;
    std::string text = printed([&](std::FILE* o) { report_kernel(&s, 1, 0, o); });
    EXPECT_EQ(text.substr(text.find("runner: timers")),
              "runner: timers loads=0 stores=4 | t0 mode=0 comp=0 | t1 mode=83 comp=0 | t2 mode=0 comp=0 | t3 "
              "mode=0 comp=ffff\nrunner: timers unsupported by reason: 2 x6\n");
}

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
    const Ps2IopModule* mods[] = {&a, &b};
    EXPECT_EQ(printed([&](std::FILE* o) { report_iop(&s, mods, 2, o); }),
              "runner: iop transfers=1 bytes=2 commands=3 binds=4 calls=5 replies=6 reboots=7 modules=2 "
              "iop_unsupported=1\n"
              "runner: iop unsupported by reason: 4 x1\n"
              "runner: cdvd searches=9 misses=1 last_miss=\\DATA\\NONE.BIN;1 scmd: 0c x2 | reads=30 sectors=480 "
              "ncmd: 01 x30\n"
              "runner: iop module 3 CRI_ADXI (cdrom0:\\MODULES\\ADX.IRX;1) [native]\n"
              "runner: iop module 4 sio2man (rom0:SIO2MAN) [no native services]\n");
    Ps2IopStats quiet{};
    EXPECT_EQ(printed([&](std::FILE* o) { report_iop(&quiet, nullptr, 0, o); }),
              "runner: iop transfers=0 bytes=0 commands=0 binds=0 calls=0 replies=0 reboots=0 modules=0 "
              "iop_unsupported=0\nrunner: cdvd searches=0 misses=0 last_miss=- scmd: | reads=0 sectors=0 ncmd:\n");
}

TEST(ReportLines, RunnersOwn) {
    Ps2IopSdrStats sdr{10, 1, 2, 3, 4, 32, -5};
    EXPECT_EQ(printed([&](std::FILE* o) { report_sdr(&sdr, o); }),
              "runner: sdr calls=10 unknown=1 user=2 prio=3 cb_threads=4 main_prio=32 cb_prio=-5\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_pad_chain(0, 0, false, 0, 0, o); }), "");
    EXPECT_EQ(printed([&](std::FILE* o) { report_pad_chain(3, 17, true, 400, 25, o); }),
              "runner: presses scripted=3 applied=17\nrunner: confirm cross: swapped=400 fight_vblanks=25\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_input(0, 0, nullptr, o); }),
              "runner: input samples=0 rumbles=0 gamepad=none\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_input(600, 2, "Pad X", o); }),
              "runner: input samples=600 rumbles=2 gamepad=Pad X\n");
    EXPECT_EQ(printed([&](std::FILE* o) { report_mods(2, 1200, 1, 77, o); }),
              "runner: mods found=2 values_written=1200 files_replaced=1 disc_reads_from_mods=77\n");
    std::string p = printed([&](std::FILE* o) { report_process(o); });
    EXPECT_EQ(p.rfind("runner: process cpu_user_s=", 0), 0u) << p;
    EXPECT_NE(p.find(" cpu_sys_s="), std::string::npos);
    EXPECT_NE(p.find(" max_rss_mib="), std::string::npos);
}

} // namespace

namespace {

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
    r.readback_kib = 3 * 1024 + 1023;
    r.direct_pictures = 6;
    r.api_errors = 7;
    r.validation_messages = 8;
    EXPECT_EQ(printed([&](std::FILE* o) { report_render("cpu", &r, o); }),
              "runner: render cpu drawn=10 lines=20 groups=3 flushes=4 resolves=5 readback_mib=3 direct_pictures=6 "
              "render_unsupported=0 api_errors=7 validation=8\n");
    r.refused[8] = 2;
    EXPECT_NE(printed([&](std::FILE* o) { report_render("hw", &r, o); })
                  .find("render_unsupported=2 api_errors=7 validation=8\nrunner: render unsupported by reason: 8 x2\n"),
              std::string::npos);
}

} // namespace
