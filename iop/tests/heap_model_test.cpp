// The IOP heap and module loading against models of their rules, on seeded
// random sequences through the servers' RPC calls. The heap model keeps a map
// of 16-byte units (first fit is the lowest address whose units are all free);
// the module model keeps the table rows, the ids and which servers exist.
// TVK_IOP_MODEL_SEEDS=first:count runs other seeds; a mismatch prints its seed.
#include "iop/tests/iop_env.h"
#include "iop/tests/seed_range.h"

#include <map>
#include <random>
#include <sstream>

using namespace tvk_iop_test;

namespace {

// Each seed drives a new IopEnv and a plain model through the same steps, and both are compared
// after every step that does not end the run. A seed function returns an empty string for a pass,
// or a text naming seed, step and mismatch; sweep turns such texts into test failures. An expected
// fault ends its sequence early as a pass, so coverage comes from many seeds rather than from long
// runs.
constexpr uint32_t kHeap = 0x80000003u, kLoadfile = 0x80000006u;
constexpr uint32_t kUnits = (PS2_IOP_HEAP_END - PS2_IOP_HEAP_START) / 16;

struct HeapModel {
    // One byte per 16-byte unit, 1 while taken. It must agree with blocks: alloc and free change
    // both together.
    std::vector<uint8_t> used = std::vector<uint8_t>(kUnits, 0);
    // Sizes are the rounded ones, and the map's address order is what the later comparison with
    // the heap table relies on.
    std::map<uint32_t, uint32_t> blocks; // address -> size

    // Returns 0 for a size of zero, a full block table or no run of free units long enough. With
    // unit 0 taken, 1 free, 2 taken and 3 and 4 free, a request of 17 bytes needs 2 units: the run
    // reaches 2 at u = 4, so first is 3 and the block lies 48 bytes into the heap with size 32.
    uint32_t alloc(uint32_t size) {
        // The sum is made in 64 bits because 0xFFFFFFF1 + 15 would wrap to 0 in 32 bits and look
        // like an empty request; here it gives 0x10000000 units.
        uint64_t units = (uint64_t(size) + 15) / 16;
        if (units == 0 || blocks.size() >= PS2_IOP_HEAP_BLOCKS || units > kUnits)
            return 0;
        uint64_t run = 0;
        for (uint64_t u = 0; u < kUnits; ++u) {
            run = used[u] ? 0 : run + 1;
            if (run == units) {
                uint64_t first = u + 1 - units;
                std::fill(used.begin() + long(first), used.begin() + long(u + 1), 1);
                uint32_t at = PS2_IOP_HEAP_START + uint32_t(first) * 16;
                blocks[at] = uint32_t(units * 16);
                return at;
            }
        }
        return 0;
    }
    // Only the exact start of a live block is accepted, so a second free of the same address fails
    // unless alloc has handed it out again in between. The mask drops the top three bits:
    // 0x80012340 and 0x00012340 name the same block.
    bool free(uint32_t address) {
        auto it = blocks.find(address & 0x1FFFFFFFu);
        if (it == blocks.end())
            return false;
        uint32_t first = (it->first - PS2_IOP_HEAP_START) / 16;
        // The units are cleared before the erase, since the iterator supplies both the start and
        // the size.
        std::fill(used.begin() + first, used.begin() + first + it->second / 16, 0);
        blocks.erase(it);
        return true;
    }
};

// A quarter of the draws take edge values: zero, sizes around one unit, large sizes and those
// whose rounding wraps in 32 bits. The others mix small blocks, which fill the table, with large
// ones, which fill the space.
uint32_t draw_size(std::mt19937_64& rng) {
    static const uint32_t kEdges[] = {0,       1,       15,      16,      17,          31,         0xF0000,
                                      0xEFFF0, 0xF0001, 0x100000, 0xFFFFFFF0u, 0xFFFFFFF1u, 0xFFFFFFFFu};
    switch (rng() % 4) {
    case 0: return kEdges[rng() % (sizeof kEdges / sizeof kEdges[0])];
    case 1: return uint32_t(rng() % 64);
    case 2: return uint32_t(rng() % 0x8000);
    default: return uint32_t(rng() % 0x30000);
    }
}

// One heap sequence: alloc, free and load-file calls through the heap server
// and the host's own calls, each answer against the model.
std::string heap_seed(uint64_t seed) {
    std::mt19937_64 rng(seed);
    IopEnv e;
    e.open_channel();
    uint32_t buf = 0;
    uint32_t d = e.bind(kHeap, &buf);
    HeapModel m;
    // Freed addresses stay in this list, so later steps can free them twice or load a file to
    // them.
    std::vector<uint32_t> given;
    uint32_t small_lba = 0, small_size = 0;
    ps2_disc_find(e.disc.disc, "/DATA/SMALL.TXT", &small_lba, &small_size);
    const int steps = 100 + int(rng() % 300);
    for (int i = 0; i < steps; ++i) {
        std::ostringstream where;
        where << "seed " << seed << " step " << i << ": ";
        // Of ten values five allocate, four free and one loads a file. The draws of k and by_rpc
        // happen in every step, even where by_rpc is not used; adding or moving a draw changes
        // what a given seed replays.
        uint32_t k = uint32_t(rng() % 10);
        bool by_rpc = rng() % 4 != 0;
        if (k < 5) {
            uint32_t size = draw_size(rng);
            uint32_t want = m.alloc(size);
            // The comma makes the call finish before its reply word is read.
            uint32_t got = by_rpc ? (e.call(d, buf, 1, words({size}), 4), e.ee32(kReplies)) : ps2_iop_heap_alloc(e.iop, size);
            if (got != want)
                return where.str() + "alloc " + std::to_string(size) + " gave " + std::to_string(got) + ", model " +
                       std::to_string(want);
            if (got)
                given.push_back(got);
        } else if (k < 9) {
            uint32_t address;
            switch (rng() % 6) {
            case 0: address = uint32_t(rng()); break;                                     // anything
            // For a 16-byte block this is the address just past its end, which may be the start of
            // the next block; the model then expects the free to succeed.
            case 1: address = given.empty() ? 0 : given[rng() % given.size()] + 16; break; // inside a block
            case 2: address = given.empty() ? 0 : given[rng() % given.size()] | 0x80000000u; break; // a segment
            default: address = given.empty() ? 0 : given[rng() % given.size()]; break; // maybe freed twice
            }
            bool want = m.free(address);
            bool got = by_rpc ? (e.call(d, buf, 2, words({address}), 4), e.ee32(kReplies) == 0)
                              : ps2_iop_heap_free(e.iop, address) == 1;
            // The server answers 0 for freed and 0xFFFFFFFF for refused. Without this check other
            // nonzero answers would pass as a refusal.
            if (by_rpc && !got && e.ee32(kReplies) != 0xFFFFFFFFu)
                return where.str() + "free answered " + std::to_string(e.ee32(kReplies));
            if (got != want)
                return where.str() + "free " + std::to_string(address) + (got ? " freed" : " refused") + ", model the other";
        } else {
            // A file loaded into a block, or past the end of IOP RAM.
            uint32_t dest = given.empty() || rng() % 3 == 0 ? 0x1FFFF0u : given[rng() % given.size()];
            // The destination word comes first and the path starts at byte 4; the zero fill ends
            // the string.
            Bytes req(256, 0);
            ps2_iop_detail::wr32(req.data(), dest);
            bool on_disc = rng() % 4 != 0;
            const char* path = on_disc ? "cdrom0:\\DATA\\SMALL.TXT;1" : "cdrom0:\\DATA\\NONE.TXT;1";
            std::memcpy(req.data() + 4, path, std::strlen(path));
            // A missing file is expected to answer -203 even when the destination is near the end
            // of RAM, so only a file on the disc can fault here.
            bool past = dest + small_size > PS2_IOP_RAM_SIZE && on_disc;
            Fault f = trap([&] { e.call(d, buf, 3, req, 4); });
            if (past) {
                if (!f.raised || std::strcmp(e.iop->fault_message, "IOP address outside IOP RAM") != 0)
                    return where.str() + "a load past IOP RAM did not fault";
                return "";
            }
            if (f.raised)
                return where.str() + "load file faulted: " + (e.iop->fault_message ? e.iop->fault_message : "?");
            // A load to a block already freed is still expected to answer 0, and a load leaves the
            // block list unchanged.
            int32_t want = on_disc ? 0 : -203;
            if (int32_t(e.ee32(kReplies)) != want)
                return where.str() + "load file answered " + std::to_string(int32_t(e.ee32(kReplies)));
            if (want == 0 && std::memcmp(e.iop->ram + dest, "iop heap load\n", 14) != 0)
                return where.str() + "the loaded file's bytes differ";
        }
        // The block list is the model's, in address order.
        if (e.iop->heap_count != m.blocks.size())
            return where.str() + "block count " + std::to_string(e.iop->heap_count) + ", model " +
                   std::to_string(m.blocks.size());
        // The counts are equal by now, so j stays within the live entries of the heap table.
        uint32_t j = 0;
        for (const auto& [at, size] : m.blocks) {
            if (e.iop->heap[j].address != at || e.iop->heap[j].size != size)
                return where.str() + "block " + std::to_string(j) + " differs from the model";
            ++j;
        }
    }
    return "";
}

// Module loading in random order, twice, across resets.
struct ModuleModel {
    // A module loaded twice gets two rows with different ids. The name is the expected table name,
    // not the path, and native is 1 or 0 to compare directly with the real row.
    struct Row {
        std::string name;
        int32_t id, native;
    };
    std::vector<Row> rows;
    int32_t next_id = 1;
    std::map<std::string, bool> started;
    uint64_t without_native = 0;
};

// The expected name is the file name in capitals without directory, extension or version, cut to
// 31 characters: Cri_Adxi.IRX;1 becomes CRI_ADXI.
struct ModulePath {
    const char* path;
    const char* name; // null: not on the disc
    bool native;
};
const ModulePath kModulePaths[] = {
    {"cdrom0:\\MODULES\\SDRDRV.IRX;1", "SDRDRV", true},  {"cdrom0:\\MODULES\\mcserv.irx;1", "MCSERV", true},
    {"cdrom:/MODULES/PADMAN.IRX", "PADMAN", true},       {"cdrom0:\\LONG\\AMSOUND.IRX;1", "AMSOUND", true},
    {"cdrom0:\\LONG\\Cri_Adxi.IRX;1", "CRI_ADXI", true}, {"cdrom0:\\MODULES\\LIBSD.IRX;1", "LIBSD", false},
    {"cdrom0:\\LONG\\A_NAME_LONGER_THAN_THIRTY_ONE_CHARACTERS.IRX", "A_NAME_LONGER_THAN_THIRTY_ONE_C", false},
    {"cdrom0:\\MODULES\\MISSING.IRX;1", nullptr, false},
};

struct ServerNeeds {
    uint32_t id;
    const char* module; // null: always there
};
const ServerNeeds kServerNeeds[] = {{0x80000003u, nullptr}, {0x80000006u, nullptr}, {0x80000595u, nullptr},
                                    {0x80000100u, "PADMAN"}, {0x80000101u, "PADMAN"}, {0x80000400u, "MCSERV"},
                                    {0x80000701u, "SDRDRV"}, {17u, "AMSOUND"},        {0x7D000000u, "CRI_ADXI"}};

std::string module_seed(uint64_t seed) {
    std::mt19937_64 rng(seed);
    IopEnv e;
    e.disc.accept_long = true;
    e.open_channel();
    uint32_t buf = 0;
    uint32_t d = e.bind(kLoadfile, &buf);
    ModuleModel m;
    const int steps = 20 + int(rng() % 60);
    for (int i = 0; i < steps; ++i) {
        std::ostringstream where;
        where << "seed " << seed << " step " << i << ": ";
        uint32_t k = uint32_t(rng() % 8);
        if (k < 5) {
            const ModulePath& p = kModulePaths[rng() % (sizeof kModulePaths / sizeof kModulePaths[0])];
            Bytes req(512, 0);
            std::memcpy(req.data() + 8, p.path, std::strlen(p.path));
            e.call(d, buf, 0, req, 8);
            int32_t got = int32_t(e.ee32(kReplies));
            // A module found on the disc is answered with its id, one without native services
            // included; a missing one gets -203 and uses up no id.
            int32_t want = p.name ? m.next_id : -203;
            if (got != want)
                return where.str() + p.path + " answered " + std::to_string(got) + ", model " + std::to_string(want);
            if (p.name) {
                m.rows.push_back({p.name, m.next_id++, p.native ? 1 : 0});
                if (p.native)
                    m.started[p.name] = true;
                else
                    ++m.without_native;
            }
        } else if (k < 7) {
            const ServerNeeds& s = kServerNeeds[rng() % (sizeof kServerNeeds / sizeof kServerNeeds[0])];
            bool want = !s.module || m.started[s.module];
            Fault f = trap([&] { e.bind(s.id); });
            // Equality is the mismatch here: a fault though the server should exist, or no fault
            // though it should not.
            if (f.raised == want)
                return where.str() + "bind of " + std::to_string(s.id) + (want ? " faulted" : " succeeded");
            if (f.raised) {
                if (std::strcmp(e.iop->fault_message, "RPC bind: no native server") != 0)
                    return where.str() + "bind fault " + e.iop->fault_message;
                return "";
            }
        } else {
            // A reset with the replacement image, then the IOP boots again.
            static const char kArg[] = "rom0:UDNL cdrom0:\\MODULES\\IOPRP.IMG;1";
            // The packet has a 16-byte header and two words, so the argument string starts at byte
            // 24. After the resize to 104 bytes the size in byte 0 has to be set again.
            Bytes p = IopEnv::packet(0x80000003u, {uint32_t(std::strlen(kArg)), 0});
            p.resize(104, 0);
            p[0] = uint8_t(p.size());
            std::memcpy(p.data() + 24, kArg, std::strlen(kArg));
            e.send(p);
            e.poll();
            // The clock is moved on by the boot delay between the two polls, so that the second
            // one can find the boot finished. The channel and the LOADFILE binding are then set up
            // anew, because later loads use d and buf.
            e.g.c.cycles += e.iop->boot_delay;
            e.poll();
            e.open_channel();
            d = e.bind(kLoadfile, &buf);
            // Rows and servers go with the reset, but next_id and without_native carry on: after
            // ids 1 to 3 and a reset, the next module gets id 4 in row 0.
            m.rows.clear();
            m.started.clear();
            if (std::memcmp(e.iop->loadfile_version, "201\0", 4) != 0)
                return where.str() + "the reset image's version was not taken";
        }
        if (e.iop->module_count != m.rows.size())
            return where.str() + "module count " + std::to_string(e.iop->module_count);
        for (size_t j = 0; j < m.rows.size(); ++j) {
            const Ps2IopModule* row = ps2_iop_module(e.iop, int(j));
            if (!row || m.rows[j].name != row->name || row->id != m.rows[j].id || row->native != m.rows[j].native)
                return where.str() + "module row " + std::to_string(j) + " differs from the model";
        }
        // The lookup tests every server without binding, so an absent one can be checked without
        // the fault that would end the sequence.
        for (const ServerNeeds& s : kServerNeeds)
            if ((ps2_iop_server(e.iop, s.id, nullptr) != nullptr) != (!s.module || m.started[s.module]))
                return where.str() + "server " + std::to_string(s.id) + " presence differs from the model";
        if (e.iop->unsupported[PS2_IOP_NO_NATIVE_MODULE] != m.without_native)
            return where.str() + "modules without native services counted wrong";
    }
    return "";
}

// Stops after five failing seeds to keep the output short; each seed reports only its first
// mismatch.
template <class Run> void sweep(Run run, uint64_t ci_count) {
    int failures = 0;
    for (uint64_t seed : seed_range("TVK_IOP_MODEL_SEEDS", 1, ci_count)) {
        std::string e = run(seed);
        if (!e.empty()) {
            ADD_FAILURE() << e;
            if (++failures == 5)
                return;
        }
    }
}

} // namespace

TEST(IopHeapModel, RandomAllocFreeAndLoadSequences) { sweep(heap_seed, 150); }

// Both tests read the same environment variable, so a seed range given to replay one applies to
// the other too.
TEST(IopModuleModel, ModulesInRandomOrderTwiceAndAfterResets) { sweep(module_seed, 150); }
