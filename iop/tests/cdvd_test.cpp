// The CD/DVD file server on a disc made by xorriso: searches, sector reads into
// EE RAM, drive queries and the real-time clock.
#include "iop/tests/iop_env.h"

using namespace tvk_iop_test;

namespace {

// These three EE RAM areas are spaced so that a search record, a read's data and a read's small
// status area cannot overlap in the sizes used here, except where a test reads over all of EE RAM
// on purpose.
constexpr uint32_t kScmd = 0x80000593u, kNcmd = 0x80000595u, kSearch = 0x80000597u;
constexpr uint32_t kRecord = 0x00540000, kDest = 0x00600000, kArea = 0x00550000;

// Binds five servers at once, and the same index 0 to 4 picks the id, the bound client and the
// request buffer, so the order of kIds is what the tests' server numbers mean. It keeps only a
// reference, so the IopEnv must outlive it.
struct Cd {
    IopEnv& e;
    uint32_t d[5] = {}, buf[5] = {};
    static constexpr uint32_t kIds[5] = {0x80000592u, kScmd, kNcmd, kSearch, 0x8000059Au};
    explicit Cd(IopEnv& env) : e(env) {
        e.open_channel();
        for (int i = 0; i < 5; ++i)
            d[i] = e.bind(kIds[i], &buf[i]);
    }
    // Returns the first reply word in EE RAM. With a reply size of 0 that word is not an answer,
    // which is why callers of read ignore the result.
    uint32_t call(int server, uint32_t function, const Bytes& request = {}, uint32_t reply = 4) {
        e.call(d[server], buf[server], function, request, reply);
        return e.ee32(kReplies);
    }
    // The request is a 32 or 36 byte area, a 256 byte path field and the record's address, 292 or
    // 296 bytes in all. The server tells the two forms apart by this size. A path of exactly 256
    // characters leaves the field without a terminating zero; a longer one would run into the
    // address word.
    uint32_t search(const std::string& path, bool long_form = false) {
        uint32_t area = long_form ? 36 : 32;
        Bytes req(area + 260, 0);
        std::memcpy(req.data() + area, path.data(), path.size());
        ps2_iop_detail::wr32(req.data() + area + 256, kRecord);
        return call(3, 0, req);
    }
    // Six words make the 24 byte request. The selector is byte 14, the third byte of the fourth
    // word, which is otherwise zero.
    uint32_t read(uint32_t lba, uint32_t count, uint8_t selector = 0) {
        Bytes req = words({lba, count, kDest, 0, kArea, 0});
        req[14] = selector;
        return call(2, 1, req, 0);
    }
};

} // namespace

TEST(IopCdvd, SearchFindsFilesOnTheDisc) {
    IopEnv e;
    Cd cd(e);
    uint32_t lba = 0, size = 0;
    ASSERT_EQ(ps2_disc_find(e.disc.disc, "/DATA/FILE.BIN", &lba, &size), 1);
    // The pattern runs 8 bytes past a short record, so the word at +32 shows how much the server
    // wrote.
    std::memset(e.g.ram.get() + kRecord, 0xCC, 40);
    EXPECT_EQ(cd.search("\\DATA\\FILE.BIN;1"), 1u);
    Bytes rec = e.get(kRecord, 32);
    EXPECT_EQ(word(rec, 0), lba);
    EXPECT_EQ(word(rec, 4), 6244u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.data() + 8)), "FILE.BIN;1"); // the suffix stays
    // The name takes 10 bytes from +8, so bytes 18 to 31 must be cleared, not left at 0xCC.
    EXPECT_EQ(Bytes(rec.begin() + 18, rec.end()), Bytes(14, 0));
    EXPECT_EQ(e.g.get32(kRecord + 32), 0xCCCCCCCCu); // 32 bytes in the short form
    // The long form writes 36; the name is cut to 15 characters.
    EXPECT_EQ(cd.search("cdrom0:/MODULES/../DATA/FILE.BIN"), 0u);
    EXPECT_EQ(cd.search("cdrom0:\\DATA\\file.bin;1", true), 1u);
    EXPECT_EQ(e.g.get32(kRecord + 32), 0u);
    EXPECT_EQ(cd.search("/MODULES/SDRDRV.IRX;1"), 1u);
    // Misses are counted and the last one kept.
    EXPECT_EQ(cd.search("\\DATA\\NONE.BIN;1"), 0u);
    EXPECT_EQ(cd.search("\\DATA"), 0u); // a directory is not a file
    Ps2IopStats s;
    ps2_iop_stats(e.iop, &s);
    EXPECT_EQ(s.cd_searches, 6u);
    EXPECT_EQ(s.cd_misses, 3u);
    EXPECT_STREQ(s.cd_last_miss, "\\DATA");
    // No zero within 256 bytes: the first 255 characters are a miss.
    EXPECT_EQ(cd.search(std::string(256, '/')), 0u);
    EXPECT_EQ(std::string(e.iop->last_miss), std::string(255, '/'));
}

TEST(IopCdvd, ReadsSectorsIntoEeRam) {
    IopEnv e;
    Cd cd(e);
    uint32_t lba = 0, size = 0;
    ASSERT_EQ(ps2_disc_find(e.disc.disc, "/DATA/FILE.BIN", &lba, &size), 1);
    std::memset(e.g.ram.get() + kArea, 0xFF, 16);
    // The file's 6244 bytes reach 100 bytes into its fourth sector, so a read of 4 sectors ends at
    // 8192, where this guard starts.
    std::memset(e.g.ram.get() + kDest + 4 * 2048, 0xDD, 16);
    cd.read(lba, 4);
    Bytes got = e.get(kDest, 6244);
    for (uint32_t i = 0; i < 6244; ++i)
        ASSERT_EQ(got[i], disc_byte(i)) << i;
    EXPECT_EQ(e.get(kArea, 16), Bytes(16, 0));
    EXPECT_EQ(e.g.get32(kDest + 4 * 2048), 0xDDDDDDDDu);
    // Sector 2 of the file lands at the start of the destination, so its first byte is file byte
    // 4096.
    cd.read(lba + 2, 1);
    EXPECT_EQ(e.g.ram[kDest], disc_byte(2 * 2048));
    Ps2IopStats s;
    ps2_iop_stats(e.iop, &s);
    EXPECT_EQ(s.cd_reads, 2u);
    EXPECT_EQ(s.cd_sectors, 5u);
    EXPECT_EQ(s.cd_ncmd[1], 2u);

    // The last valid sector is end - 1, so a count of 2 passes the image by one.
    uint32_t end = ps2_disc_sectors(e.disc.disc);
    expect_iop_fault(
        e, [&] { cd.read(end - 1, 2); }, "sceCdRead: sectors outside the image", kNcmd, 1);
}

TEST(IopCdvd, ReadRefusals) {
    struct Case {
        uint32_t count;
        uint8_t selector;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, "sceCdRead: sector count"},
        {16385, 0, "sceCdRead: sector count"},
        {1, 1, "sceCdRead: sector size other than 2048 bytes"},
    };
    // Each case gets its own environment, so nothing a fault leaves behind reaches the next one.
    for (const Case& c : cases) {
        IopEnv e;
        Cd cd(e);
        expect_iop_fault(
            e, [&] { cd.read(20, c.count, c.selector); }, c.message, kNcmd, 1);
    }
    IopEnv e(false);
    Cd cd(e);
    expect_iop_fault(
        e, [&] { cd.read(20, 1); }, "sceCdRead: no disc", kNcmd, 1);
    // 16,384 sectors are served: all of EE RAM from 0.
    static uint32_t asked;
    // The hook stands in for the missing disc. It captures nothing, so that it converts to a plain
    // function pointer, and reports the count through a static. It writes only the last byte:
    // 16384 * 2048 - 1 is the top byte of EE RAM.
    e.iop->disc_read = [](void*, uint32_t, uint32_t count, void* dst) {
        asked = count;
        static_cast<uint8_t*>(dst)[count * 2048 - 1] = 0x42;
        return 1;
    };
    // Built by hand because read always uses kDest, and this many sectors fit only from address 0.
    Bytes req = words({20, 16384, 0, 0, kArea, 0});
    cd.e.call(cd.d[2], cd.buf[2], 1, req, 0);
    EXPECT_EQ(asked, 16384u);
    EXPECT_EQ(e.g.ram[PS2_RAM_SIZE - 1], 0x42);
    // A destination that does not hold the sectors is an address fault.
    Bytes past = words({20, 2, 0x01FFF800u, 0, kArea, 0});
    // The destination lies 2048 bytes below the end of EE RAM, so the first sector fits and the
    // second does not.
    Fault f = trap([&] { cd.e.call(cd.d[2], cd.buf[2], 1, past, 0); });
    EXPECT_EQ(f.kind, unsigned(PS2_FAULT_ADDRESS));
    EXPECT_EQ(f.addr, 0x01FFF800u);
}

TEST(IopCdvd, DriveQueriesAndUnknownFunctions) {
    IopEnv e;
    Cd cd(e);
    e.call(cd.d[0], cd.buf[0], 0, {}, 16);
    EXPECT_EQ(e.get(kReplies, 16), words({1, 0, 0, 0}));
    EXPECT_EQ(cd.call(1, 4), 0u);
    EXPECT_EQ(cd.call(1, 12), 10u);
    EXPECT_EQ(cd.call(1, 34), 1u);
    EXPECT_EQ(cd.call(2, 14), 2u);
    EXPECT_EQ(cd.call(4, 0), 2u);
    struct Case {
        int server;
        uint32_t function;
    };
    for (Case c : {Case{1, 2}, Case{1, 66}, Case{2, 0}, Case{0, 1}, Case{4, 1}, Case{3, 1}}) {
        IopEnv f;
        Cd fd(f);
        expect_iop_fault(
            f, [&] { fd.call(c.server, c.function); }, "cdvdfsv function", Cd::kIds[c.server], c.function);
        // The counters wrap at 64, so function 66 is counted in slot 2, the same slot as function
        // 2.
        if (c.server == 1) {
            EXPECT_EQ(f.iop->scmd[c.function % 64], 1u); // counted before it was refused
        }
    }
    // A read with the wrong request size, and a search of the wrong size.
    IopEnv g;
    Cd gd(g);
    // Function 1 exists, but 20 bytes instead of 24 gets the same refusal as an unknown function.
    expect_iop_fault(
        g, [&] { gd.call(2, 1, Bytes(20)); }, "cdvdfsv function", kNcmd, 1);
    IopEnv h;
    Cd hd(h);
    expect_iop_fault(
        h, [&] { hd.call(3, 0, Bytes(300)); }, "cdvdfsv function", kSearch, 0);
}

TEST(IopCdvd, Clock) {
    IopEnv e;
    Cd cd(e);
    struct Case {
        uint64_t seconds; // guest seconds since the clock's start
        Bytes bcd;        // second, minute, hour, 0, day, month, year
    };
    const uint64_t day = 86400;
    // Zero cycles is 2003-01-01 12:00:00, and 3661 seconds later is 13:01:01. The last case is
    // 2005-01-01 12:00:00 less twelve hours and a second, the final second of leap year 2004.
    const Case cases[] = {
        {0, {0x00, 0x00, 0x12, 0, 0x01, 0x01, 0x03}},
        {3661, {0x01, 0x01, 0x13, 0, 0x01, 0x01, 0x03}},
        // 2004-02-29 12:00:00: all of 2003 and 31 + 28 days of 2004.
        {365 * day + 59 * day, {0x00, 0x00, 0x12, 0, 0x29, 0x02, 0x04}},
        {365 * day + 60 * day, {0x00, 0x00, 0x12, 0, 0x01, 0x03, 0x04}},
        {365 * day + 366 * day - 12 * 3600 - 1, {0x59, 0x59, 0x23, 0, 0x31, 0x12, 0x04}},
    };
    for (const Case& c : cases) {
        // The cycle count is set outright, at 294912000 per second, so each case stands on its
        // own.
        e.g.c.cycles = c.seconds * 294912000;
        e.call(cd.d[1], cd.buf[1], 1, {}, 16);
        Bytes r = e.get(kReplies, 16);
        EXPECT_EQ(word(r, 0), 1u);
        EXPECT_EQ(r[4], 0);
        // The seven BCD bytes start at offset 5, after the status word and a zero byte; 0x59 reads
        // as 59.
        EXPECT_EQ(Bytes(r.begin() + 5, r.begin() + 12), c.bcd) << c.seconds;
        EXPECT_EQ(word(r, 12), 0u);
    }
}
