// Random SIF and RPC traffic against every native IOP server, read from a
// byte script: binds, calls with odd function numbers and request and reply
// sizes, reply addresses at the ends of EE RAM, raw command packets, SIF
// system calls and register accesses, module loads, resets and vblanks. The
// run ends at the first fault, which must be an IOP fault with its message or
// an EE address fault; between steps the IOP's tables stay within their
// bounds. Shared by the fuzz target and the seeded test.
#pragma once

#include "iop/card/ps2_mcard.h"
#include "iop/iop_internal.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_kernel.h"

#include <strings.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tvk_iop_traffic {

// The script, read a byte at a time; zeros once it runs out.
struct Script {
    // The bytes belong to the caller. Since at stops at n, a step that begins on the last byte
    // still finishes, taking zeros for the rest of its choices.
    const uint8_t* p;
    size_t n, at = 0;
    bool more() const { return at < n; }
    uint8_t u8() { return at < n ? p[at++] : 0; }
    uint32_t u16() { return u8() | uint32_t(u8()) << 8; }
    uint32_t u32() { return u16() | u16() << 16; }
    // Mostly a value that sits on an edge, sometimes any word.
    uint32_t value() {
        static const uint32_t kEdges[] = {0,     1,     2,     3,      4,      15,     16,     17,
                                          24,    31,    32,    63,     64,     65,     127,    128,
                                          129,   255,   256,   260,    292,    296,    304,    512,
                                          1024,  1044,  1063,  1064,   1065,   1280,   8192,   16384,
                                          16385, 0x1FFFFF, 0x200000, 0x1FFFFF0, 0x1FFFFFF, 0x2000000,
                                          0x7FFFFFFF, 0x80000000u, 0xFFFFFFF0u, 0xFFFFFFFFu};
        // One byte picks the kind. Below 200 it indexes the 42 edges by k % 42, so 45 gives entry
        // 3; from 200 up, four more bytes make the word. A spent script reads k as 0 and so yields
        // 0.
        uint8_t k = u8();
        if (k < 200)
            return kEdges[k % (sizeof kEdges / sizeof kEdges[0])];
        return u32();
    }
};

// present_server gathers ids from this list into an array of 16. The list has 15, so a second
// addition must enlarge that array too.
constexpr uint32_t kServers[] = {0x80000001u, 0x80000003u, 0x80000006u, 0x80000592u, 0x80000593u,
                                 0x80000595u, 0x80000597u, 0x8000059Au, 0x80000100u, 0x80000101u,
                                 0x80000400u, 0x80000701u, 17u,         0x7D000000u, 0x80000002u};
// Fixed places in EE RAM, 64 KB apart: transfer records, the sources of packets and requests, the
// receive buffer and the usual reply target. They lie far below the end of RAM, so the helpers
// access them without a range check.
constexpr uint32_t kRecords = 0x00500000, kPackets = 0x00510000, kRecv = 0x00520000, kReplies = 0x00530000;
constexpr uint32_t kPc = 0x00201234;

// A disc with the modules, a reset image carrying the loader's version, and
// data files; sectors past 4,000 are outside it.
struct FakeDisc {
    // The compare ignores case, so a lower-case path finds its file too. The place in the list
    // gives the first sector: /IOPRP.IMG has index 6 and starts at 160, the sector that read
    // marks, so a file put before it would part the two. On a miss the outputs stay untouched.
    static int find(void*, const char* path, uint32_t* lba, uint32_t* size) {
        static const char* const kFiles[] = {"/MODULES/PADMAN.IRX", "/MODULES/MCSERV.IRX", "/MODULES/SDRDRV.IRX",
                                             "/MODULES/AMSOUND.IRX", "/MODULES/CRI_ADXI.IRX", "/MODULES/LIBSD.IRX",
                                             "/IOPRP.IMG", "/DATA/BIG.BIN", "/DATA/EMPTY.BIN"};
        static const uint32_t kSizes[] = {100, 100, 100, 100, 100, 100, 5000, 3 * 1024 * 1024, 0};
        for (size_t i = 0; i < sizeof kFiles / sizeof kFiles[0]; ++i)
            if (strcasecmp(path, kFiles[i]) == 0) {
                *lba = 100 + 10 * uint32_t(i);
                *size = kSizes[i];
                return 1;
            }
        return 0;
    }
    static int read(void*, uint32_t lba, uint32_t count, void* dst) {
        // The sum is made in 64 bits, so a huge sector number cannot wrap back under the limit. A
        // refused read writes nothing to dst.
        if (uint64_t(lba) + count > 4000)
            return 0;
        auto* d = static_cast<uint8_t*>(dst);
        // Each byte depends on its absolute sector and its offset, so a sector reads the same
        // however a file is cut into reads: sector 101 begins with 101 whether lba is 100 or 101.
        for (uint32_t s = 0; s < count; ++s)
            for (uint32_t i = 0; i < 2048; ++i)
                d[s * 2048u + i] = uint8_t(lba + s + i);
        // The reset image's version mark.
        if (lba <= 160 && lba + count > 160)
            std::memcpy(d + (160 - lba) * 2048 + 100, "PsIIloadfile\x31\x32\x33\x00", 16);
        return 1;
    }
};

struct Thrown {
    uint32_t kind, pc, addr;
};
// Serves as the context's fault hook. It leaves by an exception, so the code that raised the fault
// does not resume, and the catch in run gets the kind, pc and address.
[[noreturn]] inline void throw_fault(Ps2Ctx*, uint32_t kind, uint32_t pc, uint32_t addr) { throw Thrown{kind, pc, addr}; }

// What a script did: how many steps ran and the fault that ended it.
struct Outcome {
    // Finished steps only: the step that faults is not counted.
    uint32_t steps = 0;
    bool faulted = false;
    Thrown fault{};
    std::string message; // the IOP fault's message
    std::string broken;  // a broken rule, empty when none
};

// RAM, scratchpad and card live as long as the Rig and are wiped or restored by start; the kernel,
// hardware and IOP structs are allocated anew for each run. State must not leak from one script to
// the next, or a seed would not reproduce its failure alone.
class Rig {
public:
    Rig() {
        // A private anonymous mapping, because start gives the pages back with madvise and relies
        // on reading zeros afterwards; heap memory would not promise that.
        ram_ = static_cast<uint8_t*>(mmap(nullptr, PS2_RAM_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        spr_ = static_cast<uint8_t*>(std::calloc(PS2_SPR_SIZE, 1));
        if (ram_ == MAP_FAILED || !spr_)
            std::abort();
        // A fixed date goes into the format instead of the clock. The card is formatted once, and
        // blank_ keeps the image from which start restores it.
        Ps2McardTime t{};
        t.day = t.month = 1;
        t.year = 2003;
        if (!ps2_mcard_init_blank(&card_))
            std::abort();
        ps2_mcard_format(&card_, &t);
        blank_.assign(card_.image, card_.image + PS2_MCARD_IMAGE_BYTES);
    }
    ~Rig() {
        munmap(ram_, PS2_RAM_SIZE);
        std::free(spr_);
        ps2_mcard_free(&card_);
    }
    // A copy would unmap and free the same memory a second time.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // The loop ends when the bytes run out, after 400 steps, at a fault or at the first broken
    // rule. The catch ends before stop, so a faulting script is torn down like any other. The
    // tables are not checked after the step that faulted.
    Outcome run(const uint8_t* data, size_t size) {
        start();
        Outcome out;
        Script s{data, size};
        try {
            while (s.more() && out.steps < 400) {
                step(s);
                ++out.steps;
                check(out);
                if (!out.broken.empty())
                    break;
            }
        } catch (const Thrown& t) {
            out.faulted = true;
            out.fault = t;
            // The fault details are read from iop_ here because stop frees it. The message is
            // copied into a string and so outlives the run.
            if (t.kind == PS2_FAULT_IOP) {
                if (!iop_->fault_message)
                    out.broken = "an IOP fault without its message";
                else
                    out.message = iop_->fault_message;
                if (iop_->fault_code != t.addr)
                    out.broken = "an IOP fault whose address is not its code";
            } else if (t.kind != PS2_FAULT_ADDRESS) {
                out.broken = "fault kind " + std::to_string(t.kind);
            }
            // This holds for both fault kinds: even when the work is done in a later poll, the
            // fault has to name the pc kept in sif_pc.
            if (t.pc != iop_->sif_pc)
                out.broken = "a fault without the SIF call's pc";
        }
        stop();
        return out;
    }

private:
    uint8_t* ram_;
    uint8_t* spr_;
    Ps2Mcard card_{};
    std::vector<uint8_t> blank_;
    Ps2Ctx c_{};
    // These three are valid only between start and stop.
    Ps2Kernel* k_ = nullptr;
    Ps2Hw* hw_ = nullptr;
    Ps2Iop* iop_ = nullptr;
    // Descriptors seen in bind replies during this run. The list may hold duplicates and rows that
    // a reset has dropped, so call filters it against the bind table before using it.
    std::vector<uint32_t> descriptors_;

    void start() {
        madvise(ram_, PS2_RAM_SIZE, MADV_DONTNEED); // zero again, page by page as touched
        std::memset(spr_, 0, PS2_SPR_SIZE);
        // Restoring copies the whole card image, so it is done only when the dirty flag is set.
        if (card_.dirty) {
            std::memcpy(card_.image, blank_.data(), blank_.size());
            card_.dirty = 0;
        }
        // This clears the hooks as well. Nothing in this class sets load_hook and store_hook,
        // which step calls, so the installs below must run before the first step.
        std::memset(&c_, 0, sizeof c_);
        c_.ram = ram_;
        c_.spr = spr_;
        c_.budget = UINT64_C(1) << 40;
        c_.deadline = ~UINT64_C(0);
        c_.fault_hook = throw_fault;
        k_ = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
        hw_ = static_cast<Ps2Hw*>(std::calloc(1, sizeof(Ps2Hw)));
        iop_ = static_cast<Ps2Iop*>(std::calloc(1, sizeof(Ps2Iop)));
        if (!k_ || !hw_ || !iop_)
            std::abort();
        iop_->disc_find = FakeDisc::find;
        iop_->disc_read = FakeDisc::read;
        iop_->cards[0] = &card_;
        ps2_kernel_install(&c_, k_);
        if (!ps2_iop_install(&c_, k_, hw_, iop_))
            std::abort();
        descriptors_.clear();
        // The EE's usual start: its receive buffer, then reception armed.
        send(packet(0x80000000u, {kRecv}));
        // The packet naming the receive buffer is worked off before reception is armed. The
        // helpers look for replies at kRecv, so this has to precede any bind.
        poll();
        sys(120);
    }
    void stop() {
        // The two library frees work on the structs, so they come before the memory itself is
        // released.
        ps2_iop_free(iop_);
        ps2_kernel_free(k_);
        std::free(iop_);
        std::free(hw_);
        std::free(k_);
    }

    void put32(uint32_t at, uint32_t v) { std::memcpy(ram_ + at, &v, 4); }
    uint32_t get32(uint32_t at) const {
        uint32_t v;
        std::memcpy(&v, ram_ + at, 4);
        return v;
    }
    // Arguments go in registers 4 and 5 and the result comes back in register 2, as in a MIPS
    // system call. Register 2 is zeroed first, so a call that leaves it alone reads as 0 and not
    // as the previous result.
    int32_t sys(int32_t n, uint32_t a0 = 0, uint32_t a1 = 0) {
        c_.gpr[4][0] = a0;
        c_.gpr[5][0] = a1;
        c_.gpr[2][0] = 0;
        ps2_iop_ext_syscall(&c_, iop_, n, kPc);
        return int32_t(uint32_t(c_.gpr[2][0]));
    }
    // One SIF DMA: the bytes go to dst, a command packet when attr has bit 2.
    void dma(const std::vector<uint8_t>& bytes, uint32_t dst, uint32_t attr, uint32_t slot = 0) {
        // This only writes the payload and its 16-byte record (source, destination, size,
        // attribute); nothing moves until system call 119 gets the records. Slot 1 has its source
        // at 0x00512000 and its record at 0x00500010. A payload over 0x2000 bytes would reach into
        // the next slot's source.
        uint32_t src = kPackets + slot * 0x2000;
        std::memcpy(ram_ + src, bytes.data(), bytes.size());
        uint32_t rec = kRecords + 16 * slot;
        put32(rec, src);
        put32(rec + 4, dst);
        put32(rec + 8, uint32_t(bytes.size()));
        put32(rec + 12, attr);
    }
    static std::vector<uint8_t> packet(uint32_t cmd, const std::vector<uint32_t>& words) {
        std::vector<uint8_t> b(16 + 4 * words.size(), 0);
        // Byte 0 is the length of the whole packet: ten words give 16 + 40 = 56. The longest one
        // built here, the reset, has 104 bytes; 60 words or more would wrap the byte.
        b[0] = uint8_t(b.size());
        std::memcpy(b.data() + 8, &cmd, 4);
        for (size_t i = 0; i < words.size(); ++i)
            std::memcpy(b.data() + 16 + 4 * i, &words[i], 4);
        return b;
    }
    // Uses slot 0, so it replaces whatever dma prepared there before.
    void send(const std::vector<uint8_t>& p) {
        dma(p, PS2_IOP_CMD_BUFFER, 4);
        sys(119, kRecords, 1);
    }
    void poll() { ps2_iop_poll(&c_, iop_); }
    // The guest's handler has read the packet: reception again.
    void take() {
        // The interrupt bit and the length word are cleared before reception is armed, so that the
        // next packet meets an empty buffer. Only the first word is zeroed: the other words of the
        // old packet stay readable at kRecv.
        hw_->d_stat &= ~(1u << 5);
        put32(kRecv, 0);
        sys(120);
    }
    void learn_descriptor() {
        // An end packet names the command it answers at byte 32 and, for a bind, the descriptor at
        // byte 36. Both tests are needed, since the end packet of a call has the same command word
        // at byte 8.
        if (get32(kRecv + 8) == 0x80000008u && get32(kRecv + 32) == 0x80000009u)
            descriptors_.push_back(get32(kRecv + 36));
    }

    uint32_t reply_address(Script& s, uint32_t size) {
        // With size 16, case 1 gives 0x01FFFFF0 and case 2 gives 0x01FFFFF1, whose last byte would
        // lie at 0x02000000. Case 5 ignores the size: 16 bytes fit there and 17 do not. A size
        // above 32 MB wraps the subtraction and gives some far address.
        switch (s.u8() % 8) {
        case 0: return kReplies;
        case 1: return 0x02000000u - size;        // the last bytes of EE RAM
        case 2: return 0x02000000u - size + 1;    // one past
        case 3: return 0x20000000u | (0x02000000u - size); // uncached view
        case 4: return 0x70000000u;               // scratchpad: refused
        case 5: return 0x01FFFFF0u;
        case 6: return kRecv;                     // over the receive buffer
        default: return s.value();
        }
    }

    void call(Script& s) {
        uint32_t descriptor = 0, buffer = 0;
        uint8_t pick = s.u8();
        // A reset emptied the bind table.
        std::vector<uint32_t> live, usual;
        bool any = s.u8() < 25; // LOADFILE and the refusing server, now and then
        // Keeps the descriptors that still have a bind row. usual leaves out two servers about
        // nine times in ten, because a refusal would end many scripts early.
        for (uint32_t d : descriptors_)
            for (uint32_t i = 0; i < iop_->bind_count; ++i)
                if (iop_->bind_table[i].descriptor == d) {
                    live.push_back(d);
                    uint32_t id = iop_->bind_table[i].server;
                    if (any || (id != 0x80000001u && id != 0x80000006u))
                        usual.push_back(d);
                }
        descriptors_ = live;
        // With nothing usable bound, a bind comes first. If its reply does not arrive, the
        // descriptor may match no row; buffer then stays 0 and the packet goes out without request
        // data.
        if (usual.empty() && pick < 240) {
            usual.push_back(bind_now(present_server(s))); // mostly a call of a bound server
            descriptors_.push_back(usual.back());
        }
        if (pick < 240) {
            descriptor = usual[pick % usual.size()];
            for (uint32_t i = 0; i < iop_->bind_count; ++i)
                if (iop_->bind_table[i].descriptor == descriptor)
                    buffer = iop_->bind_table[i].buffer;
        } else {
            descriptor = s.value(); // an id never bound
        }
        uint32_t server = 0, buffer_size = 0;
        for (uint32_t i = 0; i < iop_->bind_count; ++i)
            if (iop_->bind_table[i].descriptor == descriptor)
                server = iop_->bind_table[i].server;
        ps2_iop_server(iop_, server, &buffer_size);
        uint32_t function = s.u8() < 215 ? usual_function(s, server) : s.value();
        uint32_t request_len = 0;
        // Nine of the 16 values take any length from 0 to the full buffer; the others aim at the
        // exact size, one byte more, or short and fixed lengths. Adding 1 before the modulo lets
        // the full size come up and avoids dividing by zero.
        switch (s.u8() % 16) {
        case 0: request_len = buffer_size; break;
        case 1: request_len = buffer_size + 1; break;
        case 5:
        case 6:
        case 7: request_len = server == 0x80000597u ? 292 + 4 * (s.u8() & 1) : 24; break;
        case 2: request_len = s.u16() % 1300; break;
        case 3: request_len = s.u8() % 64; break;
        default: request_len = buffer_size ? s.u16() % (buffer_size + 1) : 0; break;
        }
        // request_len is what gets transferred, request_size what the packet claims. They differ
        // in about one call in ten, so the claim is also tested apart from the data.
        uint32_t request_size = s.u8() < 230 ? request_len : s.value();
        uint32_t reply_size = s.u8() < 230 ? s.u16() % (buffer_size ? buffer_size + 1 : 64) : s.value();
        uint32_t reply_addr = reply_address(s, reply_size);
        std::vector<uint8_t> request(request_len);
        // The first words are small (commands, ports, slots, descriptors), the rest any bytes.
        for (size_t i = 0; i < request.size(); i += 4) {
            uint32_t w = i < 32 ? (s.u8() < 128 ? s.u8() % 24 : s.value()) : s.u32();
            // The last word may be cut: a request of 6 bytes takes 4 and then 2.
            std::memcpy(request.data() + i, &w, std::min<size_t>(4, request.size() - i));
        }
        std::vector<uint32_t> words = {0x11, 0x22, 0x33, 0x44, function, request_size, reply_addr, reply_size,
                                       uint32_t(s.u8() % 3), descriptor};
        // Data and packet travel in one system call, the data first, so that the request is in the
        // server's buffer when the packet is served. Attribute 0 marks plain data and 4 a command
        // packet.
        if (buffer && !request.empty()) {
            dma(request, buffer, 0, 0);
            dma(packet(0x8000000Au, words), PS2_IOP_CMD_BUFFER, 4, 1);
            sys(119, kRecords, 2);
        } else {
            send(packet(0x8000000Au, words));
        }
        poll();
        // Otherwise reception stays unarmed, and later replies meet a guest that has not yet read
        // this one.
        if (s.u8() < 220)
            take(); // the guest's handler took the end packet
    }

    void load(Script& s) {
        static const char* const kPaths[] = {
            "cdrom0:\\MODULES\\PADMAN.IRX;1",  "cdrom0:\\MODULES\\MCSERV.IRX;1", "cdrom0:\\MODULES\\SDRDRV.IRX;1",
            "cdrom0:\\MODULES\\AMSOUND.IRX;1", "cdrom0:\\MODULES\\CRI_ADXI.IRX;1", "cdrom0:\\MODULES\\LIBSD.IRX;1",
            "cdrom0:\\MODULES\\NONE.IRX;1",    "cdrom:/modules/padman.irx",       "rom0:SIO2MAN"};
        std::vector<uint8_t> req(512, 0);
        uint8_t k = s.u8();
        const char* path = kPaths[k < 250 ? k % 8 : 8];
        // The request has the argument length at byte 0, the path in the 252 bytes from 8 and the
        // arguments from 260.
        std::memcpy(req.data() + 8, path, std::strlen(path));
        uint32_t arglen = s.u8() < 128 ? s.u8() : s.value();
        std::memcpy(req.data(), &arglen, 4);
        // Each of the first 64 argument bytes is either 0 or the pattern's character at i % 11,
        // which gives broken pieces of an option split by zeros.
        for (size_t i = 0; i < 64; ++i)
            req[260 + i] = s.u8() < 128 ? 0 : uint8_t("thpri=40,50"[i % 11]);
        // This fills the path field right up to the arguments at 260, over the path copied above.
        // A spent script reads 0 and takes this branch too.
        if (s.u8() < 20)
            std::memset(req.data() + 8, 'A', 252); // not terminated
        uint32_t d = bind_now(0x80000006u), buffer = 0;
        // The buffer comes from the bind table and not from the reply, because the descriptor may
        // be left over from an older packet.
        for (uint32_t i = 0; i < iop_->bind_count; ++i)
            if (iop_->bind_table[i].descriptor == d)
                buffer = iop_->bind_table[i].buffer;
        if (!buffer)
            return; // the IOP is rebooting and dropped the bind
        dma(req, buffer, 0, 0);
        dma(packet(0x8000000Au, {1, 2, 3, 4, s.u8() < 240 ? 0u : 255u, 512, kReplies, 8, 1, d}),
            PS2_IOP_CMD_BUFFER, 4, 1);
        sys(119, kRecords, 2);
        poll();
        take();
    }

    // A function number the server serves, mostly.
    static uint32_t usual_function(Script& s, uint32_t server) {
        static const uint32_t kMc[] = {1, 2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 18, 21, 254, 16, 99};
        static const uint32_t kSdr[] = {0x8F10, 0x9000, 0x90F0, 0xE620, 0x8110, 0x8120, 0x8000, 0x1234};
        uint8_t k = s.u8();
        switch (server) {
        case 0x80000003u: return 1 + k % 4;
        case 0x80000006u: return k < 240 ? 0 : 255;
        case 0x80000593u: return (const uint32_t[]){1, 4, 12, 34, 2}[k % 5];
        case 0x80000595u: return k < 200 ? 1 : 14;
        case 0x80000400u: return kMc[k % 16];
        case 0x80000701u: return kSdr[k % 8];
        default: return k < 230 ? k % 8 : k;
        }
    }

    // A server that exists now.
    uint32_t present_server(Script& s) const {
        // Room for the 15 ids of kServers. With the size pointer null, the lookup serves only to
        // ask whether the server exists now, which changes as modules load and resets drop them.
        uint32_t there[16], n = 0;
        bool any = s.u8() < 25; // LOADFILE and the refusing server, now and then
        for (uint32_t id : kServers)
            if (ps2_iop_server(iop_, id, nullptr) && (any || (id != 0x80000001u && id != 0x80000006u)))
                there[n++] = id;
        // The test of n also keeps the modulo from dividing by zero.
        return n ? there[s.u8() % n] : kServers[0];
    }

    uint32_t bind_now(uint32_t server) {
        send(packet(0x80000009u, {1, 2, 3, 4, server}));
        poll();
        // Read before take, since arming reception may let a waiting packet overwrite the buffer.
        // If no reply came, this is a word of the previous packet, so callers look the descriptor
        // up in the bind table.
        uint32_t d = get32(kRecv + 36);
        learn_descriptor();
        take();
        return d;
    }

    void step(Script& s) {
        switch (s.u8() % 14) {
        case 12:
        case 13: load(s); break;
        case 0: {
            uint8_t k = s.u8();
            // Mostly a server that exists, sometimes one from the list whether loaded or not, and
            // rarely any value. A refused bind ends the script, so those stay the minority.
            uint32_t server = k < 200 ? present_server(s)
                              : k < 240 ? kServers[k % (sizeof kServers / sizeof kServers[0])]
                                        : s.value();
            send(packet(0x80000009u, {1, 2, 3, 4, server}));
            poll();
            learn_descriptor();
            if (s.u8() < 220)
                take();
            break;
        }
        case 1:
        case 2: call(s); break;
        case 3: { // a raw command packet of any command and size byte
            std::vector<uint8_t> p(16 + 4 * (s.u8() % 28));
            for (auto& b : p)
                b = s.u8();
            static const uint32_t kCmds[] = {0x80000000u, 0x80000001u, 0x80000002u, 0x80000003u,
                                             0x80000008u, 0x80000009u, 0x8000000Au, 0x12u};
            uint32_t cmd = kCmds[s.u8() % 8];
            std::memcpy(p.data() + 8, &cmd, 4);
            // A random receive address would send later replies where the helpers do not look, so
            // it is mostly put back to kRecv. The size test keeps the write inside a packet that
            // is only a header.
            if (cmd == 0x80000000u && p.size() >= 20) {
                uint32_t recv = s.u8() < 200 ? kRecv : s.value();
                std::memcpy(p.data() + 16, &recv, 4);
            }
            // Otherwise the size byte stays random and may claim more or less than was sent.
            if (s.u8() < 200)
                p[0] = uint8_t(p.size());
            dma(p, s.u8() < 230 ? PS2_IOP_CMD_BUFFER : s.value(), s.u8() < 230 ? 4 : s.u8(), 0);
            sys(119, kRecords, 1);
            poll();
            break;
        }
        case 4: { // SIF system calls with any arguments
            static const int32_t kCalls[] = {107, 118, 119, 120, 121, 122, -119, -120, -121, 110};
            int32_t n = kCalls[s.u8() % 10];
            uint32_t a0 = s.value(), a1 = s.value();
            // Writes up to three records with odd addresses and sizes. The pointer and the count
            // are then mostly, but separately, set to match them, so the call also sees a good
            // table with a wrong count and the reverse.
            if (n == 119 || n == -119) {
                uint32_t count = s.u8() % 4;
                for (uint32_t i = 0; i < count; ++i) {
                    uint32_t rec = kRecords + 16 * i;
                    put32(rec, s.u8() < 200 ? kPackets : s.value());
                    put32(rec + 4, s.value());
                    put32(rec + 8, s.value());
                    put32(rec + 12, s.u8());
                }
                a0 = s.u8() < 220 ? kRecords : a0;
                a1 = s.u8() < 220 ? count : a1;
            }
            sys(n, a0, a1);
            break;
        }
        case 5: { // SIF registers and channel registers, as the guest's loads and stores reach them
            static const uint32_t kRegs[] = {0x1000F200u, 0x1000F210u, 0x1000F220u, 0x1000F230u, 0x1000F240u,
                                             0x1000C000u, 0x1000C010u, 0x1000C020u, 0x1000C030u, 0x1000C400u,
                                             0x1000C800u, 0x1000C830u, 0x1000C004u};
            uint32_t reg = kRegs[s.u8() % 13];
            uint32_t width = s.u8() < 220 ? 4 : 8;
            // No guest code runs here, so the hooks are called directly. 0x1000C004 lies between
            // two registers, and width 8 is wider than one.
            if (s.u8() & 1) {
                c_.store_hook(&c_, reg, width, s.value(), kPc);
            } else {
                uint64_t v = 0;
                c_.load_hook(&c_, reg, width, &v, kPc);
            }
            break;
        }
        case 6: // time passes: vblanks and cycles, then the kernel's poll
            k_->vblank_count += s.u8() % 4;
            // At most 65,535 * 64 = 4,194,240 cycles in one step.
            c_.cycles += s.u16() * 64;
            poll();
            break;
        case 7: take(); break;
        case 8: load(s); break;
        case 9: { // a reset, with or without an image
            static const char* const kArgs[] = {"rom0:UDNL cdrom0:\\IOPRP.IMG;1", "rom0:UDNL", "rom0:UDNL   ",
                                                "", "rom0:UDNL cdrom0:\\NONE.IMG", "host:foo",
                                                "rom0:UDNL cdrom0:\\DATA\\EMPTY.BIN", "rom0:UDNL cdrom0:\\DATA\\BIG.BIN"};
            uint8_t k = s.u8();
            const char* a = kArgs[k < 160 ? k % 3 : k % 8];
            uint32_t len = s.u8() < 200 ? uint32_t(std::strlen(a)) : s.value();
            // The argument length, a zero word, then 80 bytes for the string; the longest string
            // above has 32 characters. The length sent is sometimes a different one.
            std::vector<uint32_t> words(2 + 20, 0);
            words[0] = len;
            std::memcpy(&words[2], a, std::strlen(a));
            send(packet(0x80000003u, words));
            poll();
            break;
        }
        // A free mostly names a block that exists, when there is one; otherwise it gets any value.
        case 10: // the heap through its functions, as a host would call them
            if (s.u8() & 1)
                ps2_iop_heap_alloc(iop_, s.value());
            else
                ps2_iop_heap_free(iop_, iop_->heap_count && s.u8() < 200 ? iop_->heap[s.u8() % iop_->heap_count].address
                                                                          : s.value());
            break;
        default: // the IOP reboots: the clock passes its ready time
            // Jumps straight to the ready time, as the small advances of case 6 might take many
            // steps to get there.
            if (!iop_->ready)
                c_.cycles = iop_->ready_at;
            poll();
            break;
        }
    }

    void check(Outcome& out) const {
        const Ps2Iop* p = iop_;
        // A count may equal its limit: that is a full table. These tests come first because the
        // loops below index by the counts.
        if (p->to_iop_count > PS2_IOP_QUEUE || p->to_ee_count > PS2_IOP_QUEUE || p->bind_count > PS2_IOP_BINDS ||
            p->module_count > PS2_IOP_MODULES || p->heap_count > PS2_IOP_HEAP_BLOCKS)
            out.broken = "a table past its size";
        // The next address may equal the end, which means the area is full.
        if (p->static_next < PS2_IOP_STATIC_START || p->static_next > PS2_IOP_STATIC_END || p->static_next % 64)
            out.broken = "the static area's next address out of place";
        for (uint32_t i = 0; i < p->heap_count; ++i) {
            const Ps2IopBlock& b = p->heap[i];
            // Blocks must be sorted by address, not empty and a multiple of 16 long. A block at
            // the heap's start with size 32 allows the next one from start + 32 on. The 64-bit sum
            // keeps a huge size from wrapping under the end.
            if (b.address < PS2_IOP_HEAP_START || b.size == 0 || b.size % 16 ||
                uint64_t(b.address) + b.size > PS2_IOP_HEAP_END ||
                (i && p->heap[i - 1].address + p->heap[i - 1].size > b.address))
                out.broken = "heap blocks out of place or overlapping";
        }
        for (uint32_t i = 0; i < p->bind_count; ++i)
            if (p->bind_table[i].buffer + 16 > PS2_IOP_STATIC_END || p->bind_table[i].descriptor < PS2_IOP_STATIC_START)
                out.broken = "a bind row outside the static area";
    }
};

} // namespace tvk_iop_traffic
