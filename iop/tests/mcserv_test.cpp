// The memory card server through SIF RPC: MCSERV loaded by LOADFILE from the
// test disc, its functions called on a formatted card image in port 0.
#include "iop/card/iop_mcserv.h"
#include "iop/card/ps2_mcard.h"
#include "iop/tests/iop_env.h"
#include "iop/tests/seed_range.h"

#include <algorithm>
#include <random>

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kServer = 0x80000400u;
constexpr uint32_t kEnd = 0x00540000;   // end records
// The three EE areas lie 64 KiB apart, so the longest body the tests put here, 19,999 bytes, ends
// well before kTable.
constexpr uint32_t kData = 0x00550000;  // read and write data
constexpr uint32_t kTable = 0x00560000; // getdir rows, chdir text, setinfo row

using ps2_iop_detail::rd32;
using ps2_iop_detail::wr32;

// The path goes in at byte 8 of a zeroed request, and the zeros after it end the string, so it
// must stay under 504 bytes.
void load(IopEnv& e, const char* path) {
    uint32_t buf = 0;
    uint32_t d = e.bind(0x80000006u, &buf);
    Bytes req(512, 0);
    std::memcpy(req.data() + 8, path, std::strlen(path));
    e.call(d, buf, 0, req, 8);
}

// The host's side: counts the calls and saves, which clears the dirty flag.
struct Changed {
    int calls = 0, port = -1;
    Ps2Mcard* card = nullptr;
    static void on(void* user, int port) {
        auto* c = static_cast<Changed*>(user);
        ++c->calls;
        c->port = port;
        c->card->dirty = 0;
    }
};

// One IOP with MCSERV loaded and a formatted card in port 0. The environment keeps raw pointers to
// the card and changed members, so an Mc must stay where it was built and not be copied or moved.
struct Mc {
    IopEnv e;
    Ps2Mcard card{};
    Changed changed;
    uint32_t d = 0, buf = 0;

    Mc() {
        // The order matters: the channel carries the load request, and the server can be bound
        // only once its module has been loaded.
        e.open_channel();
        load(e, "cdrom0:\\MODULES\\MCSERV.IRX;1");
        d = e.bind(kServer, &buf);
        EXPECT_EQ(ps2_mcard_init_blank(&card), 1);
        Ps2McardTime t{0, 1, 2, 3, 4, 5, 2026};
        ps2_mcard_format(&card, &t);
        // Formatting is setup, so the flag is cleared here to let the tests see only the changes
        // their own calls make.
        card.dirty = 0;
        e.iop->cards[0] = &card;
        e.iop->card_changed = Changed::on;
        e.iop->card_changed_user = &changed;
        changed.card = &card;
    }
    ~Mc() { ps2_mcard_free(&card); }

    // Returns the first reply word. If a function writes no reply, this is still the word the
    // previous call left.
    int32_t call(uint32_t function, const Bytes& req) {
        e.call(d, buf, function, req, 64);
        return int32_t(e.ee32(kReplies));
    }
    // The answer is the card's state; the details go to the end record at kEnd, which the last
    // request word names.
    int32_t info(uint32_t port, uint32_t slot = 0) {
        return call(1, words({0, port, slot, 1, 1, 1, 0, kEnd}));
    }
    // Request for the functions that take a path: port at 0, flags at 8, row limit at 12, EE
    // address at 16, text from 20. The word at 4 stays zero. The zero fill ends the text, so a
    // path must be shorter than 1,044 bytes.
    int32_t named(uint32_t function, const std::string& path, uint32_t flags = 0, int32_t max = 0,
                  uint32_t ee = kTable, uint32_t port = 0) {
        Bytes req(1064, 0);
        wr32(req.data(), port);
        wr32(req.data() + 8, flags);
        wr32(req.data() + 12, uint32_t(max));
        wr32(req.data() + 16, ee);
        std::memcpy(req.data() + 20, path.data(), path.size());
        return call(function, req);
    }
    // Descriptor requests: close, seek, read, write, flush.
    int32_t fd_call(uint32_t function, uint32_t fd, uint32_t size = 0, int32_t offset = 0, uint32_t word20 = 0,
                    uint32_t ee = kData, const Bytes& head = {}) {
        // At least 64 bytes follow the 32-byte header even without head data. A longer head makes
        // the request grow, which lets a test send 65 bytes.
        Bytes req(32 + std::max<size_t>(64, head.size()), 0);
        wr32(req.data(), fd);
        wr32(req.data() + 12, size);
        wr32(req.data() + 16, uint32_t(offset));
        // This word has two uses: the origin for a seek and the number of head bytes for a write.
        wr32(req.data() + 20, word20);
        wr32(req.data() + 24, ee);
        wr32(req.data() + 28, kEnd);
        std::copy(head.begin(), head.end(), req.begin() + 32);
        return call(function, req);
    }
    int32_t open(const std::string& path, uint32_t flags) { return named(2, path, flags); }
    int32_t read(uint32_t fd, uint32_t size, uint32_t ee) { return fd_call(5, fd, size, 0, 0, ee); }
    // Head bytes travel inside the request and come first in the file; size counts only the bytes
    // taken from EE RAM. The answer is the sum of both.
    int32_t write(uint32_t fd, uint32_t size, uint32_t ee, const Bytes& head = {}) {
        return fd_call(6, fd, size, 0, uint32_t(head.size()), ee, head);
    }
    // Origin 0 counts from the start, 1 from the current position and 2 from the end of the file.
    // The answer is the new position.
    int32_t seek(uint32_t fd, int32_t offset, uint32_t origin) { return fd_call(4, fd, 0, offset, origin); }
    // After a read: head length at 0, tail length at 4, their EE addresses at 8 and 12, head bytes
    // from 16 and tail bytes from 80. After card information: type at 0, free space at 4 and the
    // formatted flag at 144.
    Bytes end_record() const { return e.get(kEnd, 192); }
};

// i * 13 alone would repeat every 256 bytes. The i / 251 term shifts each repeat by 1 or 2, so
// data displaced by 256 bytes does not compare equal.
Bytes pattern(size_t n, uint8_t salt) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 13 + salt + i / 251);
    return b;
}

} // namespace

TEST(McServer, CardInformationAndDetection) {
    Mc m;
    // First look: a new formatted card, then an unchanged one.
    EXPECT_EQ(m.info(0), -1);
    Bytes end = m.end_record();
    EXPECT_EQ(word(end, 0), 2u);
    EXPECT_EQ(word(end, 4), 8000u);
    EXPECT_EQ(end[144], 1);
    EXPECT_EQ(m.info(0), 0);
    // Another card object in the slot is a new card again.
    Ps2Mcard other{};
    // The second card starts from the same image bytes, so the -1 below comes from the change of
    // object, not from different contents.
    ASSERT_EQ(ps2_mcard_init_image(&other, m.card.image, PS2_MCARD_IMAGE_BYTES), 1);
    m.e.iop->cards[0] = &other;
    EXPECT_EQ(m.info(0), -1);
    EXPECT_EQ(m.info(0), 0);
    m.e.iop->cards[0] = &m.card;
    // No card in port 1; port 2 and slot 1 do not exist.
    EXPECT_EQ(m.info(1), -11);
    EXPECT_EQ(word(m.end_record(), 0), 0u);
    EXPECT_EQ(m.end_record()[144], 0);
    EXPECT_EQ(m.info(2), -11);
    EXPECT_EQ(m.info(0, 1), -11);
    // An unformatted card: -1 never comes, -2 on every look.
    Ps2Mcard blank{};
    ASSERT_EQ(ps2_mcard_init_blank(&blank), 1);
    m.e.iop->cards[1] = &blank;
    EXPECT_EQ(m.info(1), -2);
    EXPECT_EQ(m.info(1), -2);
    EXPECT_EQ(word(m.end_record(), 0), 2u);
    // Creating a file on the unformatted card gives the same -2 as the information call.
    EXPECT_EQ(m.named(2, "/X", 0x200, 0, kTable, 1), -2);
    m.e.iop->cards[1] = nullptr;

    Ps2IopMcStats s;
    ASSERT_EQ(ps2_iop_mc_stats(m.e.iop, &s), 1);
    // Refused ports and slots count too: four looks at port 0, three at port 1, one at port 2 and
    // one at slot 1. The open above is function 2 and adds nothing here.
    EXPECT_EQ(s.infos, 9u);
    EXPECT_EQ(s.functions[1], 9u);
    EXPECT_EQ(s.port0_type, 2u);
    EXPECT_EQ(s.port0_form, 1);
    EXPECT_EQ(s.port0_max_alloc, 8001u);
    ps2_mcard_free(&other);
    ps2_mcard_free(&blank);
}

TEST(McServer, FixedAnswersAndRefusedFunctions) {
    Mc m;
    EXPECT_EQ(m.call(254, Bytes(16)), 0);
    EXPECT_EQ(m.e.ee32(kReplies + 4), 0x20Fu);
    EXPECT_EQ(m.e.ee32(kReplies + 8), 0x220u);
    // This answer of 1 must come right before the unknown function, whose expected result is this
    // same word left in the reply area.
    EXPECT_EQ(m.call(21, Bytes(16)), 1);
    // An unknown function leaves the reply area as it was.
    EXPECT_EQ(m.call(99, Bytes(16)), 1);
    Ps2IopMcStats s;
    ps2_iop_mc_stats(m.e.iop, &s);
    EXPECT_EQ(s.unknown, 1u);
    EXPECT_EQ(s.calls, 3u);
    for (uint32_t f : {16u, 17u, 20u, 51u}) {
        // A fault ends the run of its IOP, so each refused function gets a fresh one.
        Mc n;
        expect_iop_fault(
            n.e, [&] { n.call(f, Bytes(16)); }, "MCSERV: function not implemented yet", kServer, f);
    }
}

TEST(McServer, FilesThroughTheAlignmentProtocol) {
    Mc m;
    ASSERT_EQ(m.info(0), -1);
    EXPECT_EQ(m.open("/SAVE", 0x40), 0); // a created directory leaves no slot open
    EXPECT_EQ(ps2_iop_mc_port_busy(m.e.iop, 0), 0);
    // Creating the directory may already have reported a change; counting starts again from here.
    m.changed.calls = 0;
    ASSERT_EQ(m.open("/SAVE/DATA", 0x200), 0);
    EXPECT_EQ(ps2_iop_mc_port_busy(m.e.iop, 0), 1);
    EXPECT_EQ(m.open("/SAVE/DATA", 2), -5); // already open for writing

    // 20 head bytes carried in the request, then 3000 bytes from EE RAM.
    Bytes head = pattern(20, 1), body = pattern(3000, 7);
    m.e.put(kData, body);
    EXPECT_EQ(m.write(0, 3000, kData, head), 3020);
    EXPECT_EQ(m.changed.calls, 0); // deferred while the file is open for writing
    EXPECT_EQ(m.fd_call(10, 0), 0); // flush keeps it open
    EXPECT_EQ(m.changed.calls, 0);
    EXPECT_EQ(m.fd_call(3, 0), 0);
    EXPECT_EQ(m.changed.calls, 1);
    EXPECT_EQ(m.changed.port, 0);
    EXPECT_EQ(ps2_iop_mc_port_busy(m.e.iop, 0), 0);
    Bytes file = head;
    file.insert(file.end(), body.begin(), body.end());

    // A read-only file does not hold the save back.
    ASSERT_EQ(m.open("/SAVE/DATA", 1), 0);
    EXPECT_EQ(m.seek(0, 0, 2), 3020);
    // 3020 - 5000 would be negative, and the position stops at 0 instead of the seek failing.
    EXPECT_EQ(m.seek(0, -5000, 1), 0);
    EXPECT_EQ(m.write(0, 4, kData), -5); // not writable
    // Nothing was written through this descriptor, so the flag is set by hand. The next request, a
    // plain seek, must then report the change although a file is open.
    m.card.dirty = 1;
    EXPECT_EQ(m.seek(0, 0, 0), 0);
    EXPECT_EQ(m.changed.calls, 2);
    m.card.dirty = 0;

    struct Case {
        uint32_t position, size, ee;
        uint32_t head, tail, direct; // bytes through the end record and straight to EE RAM
    };
    // A read of up to 64 bytes goes wholly into the head. A longer one is split at 64-byte lines
    // of the EE address: for 2,900 bytes at 0x100005 the head is 64 - 5 = 59, the direct part 44
    // lines or 2,816, and the tail the last 25. In the last case only 20 bytes remain in the file,
    // less than a line, so they come as a tail.
    const Case cases[] = {
        {0, 0, 0x100010, 0, 0, 0},
        {5, 40, 0x100010, 40, 0, 0},
        {0, 100, 0x100010, 48, 52, 0},
        {100, 200, 0x100040, 0, 8, 192},
        {10, 2900, 0x100005, 59, 25, 2816},
        {3000, 100, 0x100000, 0, 20, 0}, // the end of the file cuts it short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The fill shows which bytes the server wrote. The longest case ends at 0x100B59, inside
        // the filled 0x1000 bytes.
        std::memset(m.e.g.ram.get() + 0x100000, 0xEE, 0x1000);
        ASSERT_EQ(m.seek(0, int32_t(c.position), 0), int32_t(c.position));
        uint32_t want = c.head + c.direct + c.tail;
        EXPECT_EQ(m.read(0, c.size, c.ee), int32_t(want));
        Bytes end = m.end_record();
        EXPECT_EQ(word(end, 0), c.head);
        EXPECT_EQ(word(end, 4), c.tail);
        // The EE address is recorded for every read that asks for bytes, even when the head is
        // empty; the tail address only when there is a tail.
        EXPECT_EQ(word(end, 8), c.size ? c.ee : 0u);
        EXPECT_EQ(word(end, 12), c.tail ? c.ee + c.head + c.direct : 0u);
        EXPECT_EQ(Bytes(end.begin() + 16, end.begin() + 16 + c.head),
                  Bytes(file.begin() + c.position, file.begin() + c.position + c.head));
        uint32_t at = c.position + c.head;
        EXPECT_EQ(m.e.get(c.ee + c.head, c.direct), Bytes(file.begin() + at, file.begin() + at + c.direct));
        at += c.direct;
        EXPECT_EQ(Bytes(end.begin() + 80, end.begin() + 80 + c.tail),
                  Bytes(file.begin() + at, file.begin() + at + c.tail));
        // Head and tail are left to the guest's card library.
        if (c.head) {
            EXPECT_EQ(m.e.g.ram[c.ee], 0xEE);
        }
        if (c.tail) {
            EXPECT_EQ(m.e.g.ram[c.ee + c.head + c.direct], 0xEE);
        }
    }
    EXPECT_EQ(m.fd_call(3, 0), 0);
    // Closed descriptors and those past the three slots.
    for (uint32_t fd : {0u, 3u, 0xFFFFFFFFu}) {
        EXPECT_EQ(m.read(fd, 4, kData), -5);
        EXPECT_EQ(m.fd_call(3, fd), -5);
        EXPECT_EQ(m.seek(fd, 0, 0), -5);
    }
    Ps2IopMcStats s;
    ps2_iop_mc_stats(m.e.iop, &s);
    // The refused write and the refused reads are not counted, but the read of zero bytes is. The
    // byte count includes the 20 head bytes.
    EXPECT_EQ(s.writes, 1u);
    EXPECT_EQ(s.write_bytes, 3020u);
    EXPECT_EQ(s.reads, 6u);
    // Counts the directory creation and the open that answered -5 along with the two that gave a
    // descriptor.
    EXPECT_EQ(s.opens, 4u);
}

TEST(McServer, DirectoriesListingsAndNames) {
    Mc m;
    ASSERT_EQ(m.info(0), -1);
    ASSERT_EQ(m.open("/SAVE", 0x40), 0);
    for (const char* name : {"/SAVE/A1", "/SAVE/A2", "/SAVE/A3", "/SAVE/A4", "/SAVE/A5", "/SAVE/B1"}) {
        ASSERT_EQ(m.open(name, 0x200), 0) << name;
        // Closing frees slot 0 for the next name; otherwise the fourth file would find all three
        // slots taken.
        ASSERT_EQ(m.fd_call(3, 0), 0);
    }
    // Counting only, then three rows, then the rest with the continue flag.
    EXPECT_EQ(m.named(13, "/SAVE/A*", 0, -1), 5);
    std::memset(m.e.g.ram.get() + kTable, 0, 64 * 8);
    EXPECT_EQ(m.named(13, "/SAVE/A*", 0, 3), 3);
    // A row is 64 bytes with the zero-terminated name at byte 32.
    auto name_at = [&](int row) { return std::string(reinterpret_cast<const char*>(m.e.g.ram.get() + kTable + 64 * row + 32)); };
    EXPECT_EQ(name_at(0), "A1");
    EXPECT_EQ(name_at(2), "A3");
    // Flag 1 goes on after the last row returned, so A4 and A5 land in rows 0 and 1 again. The
    // same request once more finds nothing left and answers 0, not an error.
    EXPECT_EQ(m.named(13, "/SAVE/A*", 1, 3), 2);
    EXPECT_EQ(name_at(0), "A4");
    EXPECT_EQ(name_at(1), "A5");
    EXPECT_EQ(m.named(13, "/SAVE/A*", 1, 3), 0);
    EXPECT_EQ(m.named(13, "/SAVE/A*", 0, 0), 0);
    EXPECT_EQ(m.named(13, "", 0, 3), -4);
    EXPECT_EQ(m.named(13, "/NONE/*", 0, 3), -4);

    // Change directory: the text comes back in 1,024 bytes, zeros after a failure.
    EXPECT_EQ(m.named(12, "/SAVE"), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.e.g.ram.get() + kTable)), "/SAVE");
    EXPECT_EQ(m.named(12, ".."), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.e.g.ram.get() + kTable)), "/");
    EXPECT_EQ(m.named(12, "/MISSING"), -4);
    EXPECT_EQ(m.e.get(kTable, 1024), Bytes(1024, 0));

    // Rename through set information, delete, free entry slots.
    Bytes row(64, 0);
    // Set information takes the new name from the same place where a listing row holds it, byte
    // 32; flag 0x10 selects the name.
    std::memcpy(row.data() + 32, "Z9", 2);
    m.e.put(kData, row);
    EXPECT_EQ(m.named(14, "/SAVE/B1", 0x10, 0, kData), 0);
    EXPECT_EQ(m.named(14, "/SAVE/A1", 0x10, 0, kData), -4); // the name is taken
    EXPECT_EQ(m.named(13, "/SAVE/Z9", 0, -1), 1);
    // A directory that still has entries is not deleted.
    EXPECT_EQ(m.named(15, "/SAVE"), -6);
    EXPECT_EQ(m.named(15, "/SAVE/Z9"), 0);
    EXPECT_EQ(m.named(15, "/SAVE/Z9"), -4);
    EXPECT_EQ(m.named(18, "/SAVE"), 1);
    EXPECT_EQ(m.named(18, "/NONE"), -4);
    // Three slots at most.
    for (int fd = 0; fd < 3; ++fd)
        EXPECT_EQ(m.open("/SAVE/A1", 1), fd);
    // The three descriptors above are still open, all on the same file, so this fourth open is
    // refused for lack of a slot.
    EXPECT_EQ(m.open("/SAVE/A1", 1), -7);
}

TEST(McServer, RunEndingFaults) {
    {
        Mc m;
        ASSERT_EQ(m.info(0), -1);
        ASSERT_EQ(m.open("/F", 0x200), 0);
        // 65 head bytes are one more than the 64 that a line holds. The file is opened first so
        // that the write has a valid descriptor.
        expect_iop_fault(
            m.e, [&] { m.write(0, 0, kData, Bytes(65)); }, "MCSERV: write head longer than a line", kServer, 6);
    }
    {
        Mc m;
        ASSERT_EQ(m.info(0), -1);
        expect_iop_fault(
            m.e, [&] { m.named(15, "/F", 1); }, "MCSERV: case of MCMAN not implemented yet", kServer, 15);
    }
    {
        // The root directory's chain leads outside the card.
        Mc m;
        ASSERT_EQ(m.info(0), -1);
        ASSERT_EQ(m.open("/F", 0x200), 0);
        ASSERT_EQ(m.fd_call(3, 0), 0);
        Ps2McardInfo info;
        ASSERT_EQ(ps2_mcard_probe(&m.card, &info), 0);
        uint8_t* page = ps2_mcard_page(&m.card, 98);
        // Only the entry count changes, not the cluster chain, so a listing of everything runs off
        // the chain's end while it still expects entries.
        wr32(page + 4, 40); // more entries than the root's one cluster holds
        expect_iop_fault(
            m.e, [&] { m.named(13, "/*", 0, 3); },
            "MCSERV: memory card image unreadable (directory chain outside the card)", kServer, 13);
    }
}

// Random writes (head bytes in the request, the rest from EE RAM) and reads
// at random positions, EE addresses and sizes, against a model of the file
// and of the alignment protocol: the end record, the bytes that go straight
// to EE RAM, and nothing written around them. TVK_IOP_MODEL_SEEDS=first:count
// runs other seeds.
TEST(McServer, AlignmentProtocolAgainstAModel) {
    int failures = 0;
    for (uint64_t seed : seed_range("TVK_IOP_MODEL_SEEDS", 1, 40)) {
        std::mt19937_64 rng(seed);
        // Each seed starts with a fresh card and an empty file, so a failing seed can be run
        // alone.
        Mc m;
        ASSERT_EQ(m.info(0), -1);
        // These flags create the file and open it for both reading and writing, so one descriptor
        // serves the whole run.
        ASSERT_EQ(m.open("/F", 0x203), 0);
        Bytes file;
        uint32_t pos = 0;
        std::string problem;
        for (int i = 0; i < 60 && problem.empty(); ++i) {
            std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(i) + ": ";
            // The target may be the end of the file but never past it, so a write extends the file
            // without a gap.
            uint32_t to = file.empty() ? 0 : uint32_t(rng() % (file.size() + 1));
            if (m.seek(0, int32_t(to), 0) != int32_t(to)) {
                problem = where + "seek";
                break;
            }
            pos = to;
            if (rng() % 3 == 0) {
                Bytes head = pattern(rng() % 65, uint8_t(rng()));
                // Two bodies in three are under 300 bytes, to hit the edges of lines; the rest
                // reach 19,999 bytes.
                Bytes body = pattern(rng() % 3 ? rng() % 300 : rng() % 20000, uint8_t(rng()));
                if (!body.empty())
                    m.e.put(kData, body);
                int32_t r = m.write(0, uint32_t(body.size()), kData, head);
                if (r != int32_t(head.size() + body.size())) {
                    problem = where + "write answered " + std::to_string(r);
                    break;
                }
                head.insert(head.end(), body.begin(), body.end());
                if (file.size() < pos + head.size())
                    file.resize(pos + head.size());
                std::copy(head.begin(), head.end(), file.begin() + pos);
                // Only the answer of a write is checked here. Its contents are checked by later
                // reads, and each step seeks first, so pos needs no update.
                continue;
            }
            // Sizes at and next to the limits where the split changes: one line, two lines, one
            // 8,192-byte piece, and a piece plus a line. The 13 below is the number of entries.
            static const uint32_t kSizes[] = {0, 1, 63, 64, 65, 127, 128, 129, 8191, 8192, 8193, 8256, 8257};
            uint32_t n = rng() % 2 ? kSizes[rng() % 13] : uint32_t(rng() % 30000);
            uint32_t v = 0x00600000 + uint32_t(rng() % 256);
            // The fill starts 4,096 bytes before the lowest target and ends beyond the highest
            // possible one, 0x006000FF + 29,999, so a stray write on either side shows up in the
            // comparison.
            std::memset(m.e.g.ram.get() + 0x005FF000, 0xEE, 0x10000);
            // The model.
            Bytes end(192, 0), ee(m.e.g.ram.get() + 0x005FF000, m.e.g.ram.get() + 0x0060F000);
            uint32_t p = pos, total = 0;
            // Reads len bytes from the model file, fewer at its end, and moves p past them.
            // Callers therefore find the bytes just read at p - got.
            auto take = [&](uint32_t len) {
                uint32_t got = p < file.size() ? std::min<uint32_t>(len, uint32_t(file.size()) - p) : 0;
                p += got;
                total += got;
                return got;
            };
            // Alignment does not matter up to 64 bytes. The EE address is recorded even when the
            // file gives nothing.
            if (n > 0 && n <= 64) {
                uint32_t got = take(n);
                std::copy(file.begin() + (p - got), file.begin() + p, end.begin() + 16);
                wr32(end.data(), got);
                wr32(end.data() + 8, v);
            } else if (n > 64) {
                // With v = 0x00600005 and n = 200: head 59, then 141 left, of which 128 are whole
                // lines and 13 the tail. The head is at most 63 and n at least 65, so n - head
                // cannot wrap.
                uint32_t head = (64 - (v & 63)) & 63, middle = (n - head) & ~63u, tail = n - head - middle;
                wr32(end.data() + 8, v);
                // Cleared by the first short read; the parts after it are then skipped and their
                // fields stay zero.
                bool going = true;
                if (head) {
                    uint32_t got = take(head);
                    std::copy(file.begin() + (p - got), file.begin() + p, end.begin() + 16);
                    wr32(end.data(), got);
                    going = got == head;
                }
                uint32_t at = v + head;
                for (uint32_t left = middle; going && left;) {
                    // A piece that comes up short still sends its whole lines straight to EE RAM
                    // and leaves the rest as a tail. If 100 of 8,192 bytes arrive, 64 go direct
                    // and 36 go to the end record with the address at + 64. If only whole lines
                    // arrive, the tail fields stay zero.
                    uint32_t len = std::min<uint32_t>(left, 8192), got = take(len), whole = got & ~63u;
                    std::copy(file.begin() + (p - got), file.begin() + (p - got + whole), ee.begin() + (at - 0x005FF000));
                    if (got < len) {
                        if (got > whole) {
                            std::copy(file.begin() + (p - got + whole), file.begin() + p, end.begin() + 80);
                            wr32(end.data() + 4, got - whole);
                            wr32(end.data() + 12, at + whole);
                        }
                        going = false;
                        break;
                    }
                    at += len;
                    left -= len;
                }
                // When the file ends exactly after the middle, got is 0 but the tail address is
                // still recorded.
                if (going && tail) {
                    uint32_t got = take(tail);
                    std::copy(file.begin() + (p - got), file.begin() + p, end.begin() + 80);
                    wr32(end.data() + 4, got);
                    wr32(end.data() + 12, v + head + middle);
                }
            }
            // The checks run from the answer to the end record, EE RAM and position, and the first
            // difference is reported. The position is asked for with a seek of 0 from the current
            // one, which does not move it.
            int32_t r = m.read(0, n, v);
            if (r != int32_t(total))
                problem = where + "read of " + std::to_string(n) + " at " + std::to_string(pos) + " answered " +
                          std::to_string(r) + ", model " + std::to_string(total);
            else if (m.end_record() != end)
                problem = where + "end record of a read of " + std::to_string(n) + " differs";
            else if (m.e.get(0x005FF000, 0x10000) != ee)
                problem = where + "EE RAM after a read of " + std::to_string(n) + " differs";
            else if (m.seek(0, 0, 1) != int32_t(p))
                problem = where + "position after a read";
        }
        if (!problem.empty()) {
            ADD_FAILURE() << problem;
            // One problem ends its seed, since model and file may no longer agree. After five
            // failing seeds the test stops, to keep the output short.
            if (++failures == 5)
                break;
        }
    }
}
