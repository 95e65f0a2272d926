// LOADFILE, the IOP reset and the IOP heap, against the test disc.
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

namespace {

// Plays an EE program that loads modules, reboots the IOP and uses its heap, then compares the
// reply words and the IOP's own tables with the expected values. Loader opens the command channel
// and binds the load server; the descriptor and buffer address it gets are needed by each later
// request, and a reset fetches them anew. A request goes to that buffer ahead of its call packet,
// and the answer is read at kReplies. Two heap tests call the allocator directly, the third goes
// through its server. Requests the IOP refuses outright raise a fault, caught as an exception.
constexpr uint32_t kLoadfile = 0x80000006u, kHeap = 0x80000003u;

// A LOADFILE request: argument length, path at 8, arguments at 260.
Bytes load_request(const std::string& path, const Bytes& args = {}, int path_bytes = -1) {
    // The zero fill ends a shorter path. With path_bytes = 252 the path fills bytes 8 to 259,
    // right up to the arguments, and has no zero of its own.
    Bytes b(512, 0);
    ps2_iop_detail::wr32(b.data(), uint32_t(args.size()));
    size_t n = path_bytes >= 0 ? size_t(path_bytes) : path.size();
    std::memcpy(b.data() + 8, path.data(), n);
    if (!args.empty())
        std::memcpy(b.data() + 260, args.data(), args.size());
    return b;
}

Bytes text_args(std::initializer_list<const char*> parts) {
    Bytes b;
    // The + 1 keeps each string's terminating zero, which separates the arguments: "-v" and
    // "thpri=40,50" give 3 + 12 = 15 bytes.
    for (const char* p : parts)
        b.insert(b.end(), p, p + std::strlen(p) + 1);
    return b;
}

// Keeps only a reference, so the environment has to be declared before the loader and outlive it.
struct Loader {
    IopEnv& e;
    uint32_t d = 0, buf = 0;
    explicit Loader(IopEnv& env) : e(env) {
        // Reception must be armed before the bind, whose descriptor and buffer address are read
        // from a packet delivered to kRecv.
        e.open_channel();
        d = e.bind(kLoadfile, &buf);
    }
    // The two reply words: result and module result.
    std::pair<int32_t, int32_t> load(const std::string& path, const Bytes& args = {}, int path_bytes = -1) {
        e.call(d, buf, 0, load_request(path, args, path_bytes), 8);
        // The reply words lie in EE memory apart from the end packet; call() clears only the
        // receive buffer, so they can still be read here.
        return {int32_t(e.ee32(kReplies)), int32_t(e.ee32(kReplies + 4))};
    }
    void reset(const std::string& arg, uint32_t length = ~0u) {
        // Here 0x80000003 is the reset command in a packet header; kHeap has the same value but is
        // a server number given to a bind.
        Bytes p = IopEnv::packet(0x80000003u, {length == ~0u ? uint32_t(arg.size()) : length, 0});
        p.resize(24 + 80, 0);
        // packet() stored 24, for the 16 header bytes and two words. With the 80-byte argument
        // field the packet is 104 bytes, so the size byte is written again.
        p[0] = uint8_t(p.size());
        std::memcpy(p.data() + 24, arg.data(), arg.size() < 80 ? arg.size() : 80);
        e.send(p);
        e.poll();
        // Booted again, and the channel is set up anew.
        e.g.c.cycles += e.iop->boot_delay;
        // The cycle counter was moved on by the boot delay, so this poll sees that time as passed
        // without any guest code running.
        e.poll();
        e.open_channel();
        d = e.bind(kLoadfile, &buf);
    }
};

} // namespace

TEST(IopLoadfile, ModulesByName) {
    IopEnv e;
    Loader l(e);
    struct Case {
        const char* path;
        int32_t result;
        const char* name;
        int32_t native;
    };
    const Case cases[] = {
        {"cdrom0:\\MODULES\\SDRDRV.IRX;1", 1, "SDRDRV", 1},
        {"cdrom0:\\MODULES\\sdrdrv.irx;1", 2, "SDRDRV", 1}, // the disc ignores case, the name is upper-cased
        {"cdrom:/MODULES/LIBSD.IRX", 3, "LIBSD", 0},
        {"cdrom0:MODULES\\LIBSD.IRX;1", 4, "LIBSD", 0}, // a '/' goes in front
        {"cdrom0:\\MODULES\\MISSING.IRX;1", -203, nullptr, 0},
        {"cdrom0:\\MODULES\\..\\MODULES\\LIBSD.IRX;1", -203, nullptr, 0},
        {"cdrom0:\\MODULES\\", -203, nullptr, 0},
        {"cdromX\\MODULES\\LIBSD.IRX", -203, nullptr, 0}, // neither prefix nor a leading separator
    };
    // Counts successful loads only. A failed load takes neither a table row nor an id, so row 0
    // holds id 1 and the misses in between leave no gap.
    uint32_t rows = 0;
    for (const Case& c : cases) {
        auto [result, module_result] = l.load(c.path);
        EXPECT_EQ(result, c.result) << c.path;
        EXPECT_EQ(module_result, 0) << c.path;
        if (!c.name)
            continue;
        const Ps2IopModule* m = ps2_iop_module(e.iop, int(rows++));
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->name, c.name);
        // The path is kept as it was sent, with its own case and separators; only the name is
        // normalised.
        EXPECT_STREQ(m->path, c.path);
        EXPECT_EQ(m->id, c.result);
        EXPECT_EQ(m->native, c.native) << c.path;
    }
    EXPECT_EQ(ps2_iop_module(e.iop, int(rows)), nullptr);
    // One for each LIBSD load: a repeated load gets a new id and row and is counted again.
    EXPECT_EQ(e.iop->unsupported[PS2_IOP_NO_NATIVE_MODULE], 2u);
    // The card server is one of the native modules.
    EXPECT_EQ(l.load("cdrom0:\\MODULES\\MCSERV.IRX;1").first, 5);
    EXPECT_EQ(ps2_iop_module(e.iop, 4)->native, 1);
    // A path without its zero within 252 bytes.
    EXPECT_EQ(l.load(std::string(252, 'c'), {}, 252).first, -1);
    Ps2IopStats s;
    ps2_iop_stats(e.iop, &s);
    EXPECT_EQ(s.modules, 5u);
}

TEST(IopLoadfile, LongNamesAndArguments) {
    IopEnv e;
    e.disc.accept_long = true;
    Loader l(e);
    std::string name(40, 'q');
    EXPECT_EQ(l.load("cdrom0:\\LONG\\" + name + ".IRX;1").first, 1);
    // Forty letters are cut to 31.
    EXPECT_EQ(std::string(ps2_iop_module(e.iop, 0)->name), std::string(31, 'Q'));
    std::string path = "cdrom0:\\LONG\\" + std::string(120, 'a');
    EXPECT_EQ(l.load(path).first, 2);
    // The path of 13 + 120 = 133 characters is looked up in full, but only its first 95 are
    // stored.
    EXPECT_EQ(std::string(ps2_iop_module(e.iop, 1)->path), path.substr(0, 95));
    // SDRDRV gets its arguments: thpri sets both priorities.
    EXPECT_EQ(l.load("cdrom0:\\MODULES\\SDRDRV.IRX;1", text_args({"-v", "thpri=40,50"})).first, 3);
    Ps2IopSdrStats st;
    ASSERT_EQ(ps2_iop_sdr_stats(e.iop, &st), 1);
    EXPECT_EQ(st.main_prio, 40);
    EXPECT_EQ(st.cb_prio, 50);
}

TEST(IopLoadfile, Refusals) {
    IopEnv e;
    Loader l(e);
    expect_iop_fault(
        e, [&] { l.load("rom0:SIO2MAN"); }, "loadfile: path outside the disc (rom0:, host:)", kLoadfile, 0);
    // Each refusal gets a fresh environment, since the exception leaves the previous one in the
    // middle of a call. They all share one D_STAT word, which the constructor clears, so an
    // earlier environment is not driven again.
    IopEnv f;
    Loader m(f);
    // One byte short of 260, the offset where the arguments begin.
    expect_iop_fault(
        f, [&] { f.call(m.d, m.buf, 0, Bytes(259), 8); }, "loadfile: short request", kLoadfile, 0);
    IopEnv g;
    Loader n(g);
    expect_iop_fault(
        g, [&] { g.call(n.d, n.buf, 1, Bytes(16), 4); }, "loadfile function", kLoadfile, 1);
    IopEnv h;
    Loader o(h);
    expect_iop_fault(
        h, [&] { h.call(o.d, o.buf, 255, {}, 4); },
        "loadfile version unknown (no IOPRP image booted: ROM modules are not available)", kLoadfile, 255);
    IopEnv t;
    Loader p(t);
    // Loading one module over and over is enough to fill the table, as each load takes a row; the
    // 65th finds none left.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(p.load("cdrom0:\\MODULES\\LIBSD.IRX;1").first, i + 1);
    expect_iop_fault(
        t, [&] { p.load("cdrom0:\\MODULES\\LIBSD.IRX;1"); }, "loadfile: module table full", kLoadfile, 0);
}

TEST(IopReset, ImageVersionAndWhatAResetEmpties) {
    IopEnv e;
    Loader l(e);
    EXPECT_EQ(l.load("cdrom0:\\MODULES\\SDRDRV.IRX;1").first, 1);
    EXPECT_EQ(l.load("cdrom0:\\MODULES\\LIBSD.IRX;1").first, 2);
    EXPECT_NE(e.iop->sdr, nullptr);
    // This word, the heap block and the register value are planted so that the checks after the
    // reset can tell what was emptied from what was kept.
    e.put_iop32(0x150000, 0xA5A5A5A5u);
    ps2_iop_heap_alloc(e.iop, 64);
    e.iop->iop_sreg[4] = 9;

    l.reset("rom0:UDNL cdrom0:\\MODULES\\IOPRP.IMG;1");
    EXPECT_EQ(e.iop->reboots, 1u);
    EXPECT_STREQ(e.iop->reset_image, "cdrom0:\\MODULES\\IOPRP.IMG;1");
    EXPECT_EQ(e.iop->module_count, 0u);
    EXPECT_EQ(e.iop->heap_count, 0u);
    EXPECT_EQ(e.iop->sdr, nullptr);
    EXPECT_EQ(e.iop->iop_sreg[4], 0u);
    EXPECT_EQ(e.iop32(0x150000), 0xA5A5A5A5u); // IOP RAM survives
    // The rebind after the reset gets the first bind's addresses again.
    EXPECT_EQ(l.d, 0x12000u);
    EXPECT_EQ(l.buf, 0x12080u);
    // The version follows the mark in the image.
    e.call(l.d, l.buf, 255, {}, 4);
    EXPECT_EQ(e.get(kReplies, 4), (Bytes{0x32, 0x30, 0x31, 0x00}));
    // Module ids go on from before the reset.
    EXPECT_EQ(l.load("cdrom0:\\MODULES\\LIBSD.IRX;1").first, 3);

    // An image without the mark, then no image: the version is unknown again.
    l.reset("rom0:UDNL cdrom0:\\MODULES\\NOMARK.IMG;1");
    // Also shows that the version read from the previous image does not carry over.
    EXPECT_EQ(e.iop->loadfile_version[0], 0);
    // Only spaces follow the command, which counts as no image.
    l.reset("rom0:UDNL    ");
    EXPECT_STREQ(e.iop->reset_image, "");
    expect_iop_fault(
        e, [&] { e.call(l.d, l.buf, 255, {}, 4); },
        "loadfile version unknown (no IOPRP image booted: ROM modules are not available)", kLoadfile, 255);
    EXPECT_EQ(e.iop->reboots, 3u);
}

TEST(IopReset, Refusals) {
    struct Case {
        const char* arg;
        const char* message;
    };
    const Case cases[] = {
        {"rom0:OTHER", "IOP reset argument other than rom0:UDNL [image]"},
        {"rom0:UDNL cdrom0:\\MODULES\\GONE.IMG;1", "IOP reset image not found on the disc"},
    };
    for (const Case& c : cases) {
        IopEnv e;
        Loader l(e);
        // The fault leaves reset() early, so its steps for setting up the channel again do not
        // run.
        expect_iop_fault(
            e, [&] { l.reset(c.arg); }, c.message, 0x80000003u, 0);
    }
    // An empty argument reboots without an image.
    IopEnv e;
    Loader l(e);
    l.reset("");
    EXPECT_EQ(e.iop->reboots, 1u);
}

TEST(IopHeap, AllocateAndFree) {
    IopEnv e(false);
    Ps2Iop* iop = e.iop;
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 0), 0u);
    // The zero-size request took no space, so this is still the heap's first address. Sizes are
    // rounded up to 16: 1 takes 16 bytes and 17 takes 32.
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 1), 0x100000u);
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 16), 0x100010u);
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 17), 0x100020u);
    EXPECT_EQ(iop->heap[2].size, 32u);
    // A freed gap is reused first fit; one that is too small is skipped.
    EXPECT_EQ(ps2_iop_heap_free(iop, 0x80100010u), 1); // the top bits are ignored
    // The gap at 0x100010 holds 16 bytes, so 32 go behind the last block, up to 0x100060.
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 32), 0x100040u);
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 16), 0x100010u);
    EXPECT_EQ(ps2_iop_heap_free(iop, 0x100008u), 0); // inside a block, not its start
    EXPECT_EQ(iop->heap_count, 4u);
    // The heap ends at 0x1F0000.
    uint32_t left = 0x1F0000 - 0x100060;
    // The rest is a multiple of 16, so one byte more rounds up past the end, while the exact size
    // fills the heap.
    EXPECT_EQ(ps2_iop_heap_alloc(iop, left + 1), 0u);
    EXPECT_EQ(ps2_iop_heap_alloc(iop, left), 0x100060u);
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 1), 0u);
    // Rounding this size up would wrap in 32 bits, as 0xFFFFFFFF + 15 gives 14; it must not pass
    // for a tiny block.
    EXPECT_EQ(ps2_iop_heap_alloc(iop, 0xFFFFFFFFu), 0u);
}

TEST(IopHeap, TwoHundredFiftySixBlocks) {
    IopEnv e(false);
    for (uint32_t i = 0; i < 256; ++i)
        ASSERT_EQ(ps2_iop_heap_alloc(e.iop, 16), 0x100000u + 16 * i);
    // The 256 blocks cover only 4,096 bytes, so it is the number of blocks that runs out and not
    // the space. Freeing one makes room for another.
    EXPECT_EQ(ps2_iop_heap_alloc(e.iop, 16), 0u);
    EXPECT_EQ(ps2_iop_heap_free(e.iop, 0x100000u + 16 * 255), 1);
    EXPECT_EQ(ps2_iop_heap_alloc(e.iop, 16), 0x100000u + 16 * 255);
}

TEST(IopHeap, Server) {
    IopEnv e;
    e.open_channel();
    uint32_t buf = 0, d = e.bind(kHeap, &buf);
    e.call(d, buf, 1, words({100}), 4);
    EXPECT_EQ(e.ee32(kReplies), 0x100000u);
    // The 100 bytes were rounded up to 112, so this address is inside the block and cannot be
    // freed.
    e.call(d, buf, 2, words({0x100010u}), 4);
    EXPECT_EQ(int32_t(e.ee32(kReplies)), -1);
    e.call(d, buf, 2, words({0x100000u}), 4);
    EXPECT_EQ(e.ee32(kReplies), 0u);
    // Load a file into IOP RAM: exactly its bytes.
    Bytes req = words({0x140000u});
    std::string path = "cdrom0:\\DATA\\SMALL.TXT;1";
    req.resize(4 + 252, 0);
    std::memcpy(req.data() + 4, path.data(), path.size());
    // The file has 14 bytes, so it overwrites the lower two bytes of this word and must leave the
    // upper two alone.
    e.put_iop32(0x140000 + 12, 0x5A5A5A5Au);
    e.call(d, buf, 3, req, 4);
    EXPECT_EQ(e.ee32(kReplies), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(e.iop->ram + 0x140000), 14), "iop heap load\n");
    EXPECT_EQ(e.iop32(0x140000 + 12) >> 16, 0x5A5Au);
    // The 15 bytes include the terminating zero, which cuts off what remains of the longer path
    // before it.
    std::memcpy(req.data() + 4, "cdrom0:\\NOPE;1", 15);
    e.call(d, buf, 3, req, 4);
    EXPECT_EQ(int32_t(e.ee32(kReplies)), -203);
    expect_iop_fault(
        e, [&] { e.call(d, buf, 9, words({0}), 4); }, "IOP heap function", kHeap, 9);
}
