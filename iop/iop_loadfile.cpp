// Module loading (LOADFILE), the IOP reset with its replacement image, and the
// IOP heap with its server. Nothing is executed: a loaded module is a table row
// and, for the modules emulated here, a native module started in its place.
#include "iop/iop_internal.h"

#include "runtime/ps2_kernel.h"

#include <cstdlib>
#include <memory>

using namespace ps2_iop_detail;

namespace {

constexpr uint32_t kLoadfile = 0x80000006u;
constexpr uint32_t kReset = 0x80000003u;

// The buffers come from malloc, so they must go back through free and not the delete[] that
// unique_ptr uses by default.
struct FreeBytes {
    void operator()(uint8_t* p) const { std::free(p); }
};
using Bytes = std::unique_ptr<uint8_t[], FreeBytes>;

// A whole file of the disc into a host buffer of at least size bytes; null
// when it cannot be allocated or read.
Bytes read_file(Ps2Iop* iop, uint32_t lba, uint32_t size) {
    // Rounds up in 64 bits, because adding 2047 to a size near 4 GiB would wrap. The buffer holds
    // whole sectors: 2049 bytes need two. An empty file still gets one sector of memory, so null
    // keeps meaning failure, and nothing is read for it.
    uint32_t sectors = uint32_t((uint64_t(size) + 2047) / 2048);
    Bytes buf(static_cast<uint8_t*>(std::malloc(size_t(sectors ? sectors : 1) * 2048)));
    if (!buf || !iop->disc_read)
        return nullptr;
    if (sectors && !iop->disc_read(iop->disc, lba, sectors, buf.get()))
        return nullptr;
    return buf;
}

// Copies a zero-terminated text of at most cap bytes; false when no zero is found.
bool copy_text(const uint8_t* from, uint32_t cap, char* to) {
    const void* z = std::memchr(from, 0, cap);
    if (!z)
        return false;
    // The zero is copied too, so the target needs room for cap bytes.
    std::memcpy(to, from, size_t(static_cast<const uint8_t*>(z) - from) + 1);
    return true;
}

// Cuts the text to fit. strncpy leaves no terminator when the source fills the space, hence the
// explicit zero; cap must be at least 1.
void keep(char* to, size_t cap, const char* from) {
    std::strncpy(to, from, cap - 1);
    to[cap - 1] = 0;
}

// The module's name: after the last '/', ':' or '\', up to '.', ';' or the end, upper-cased.
void module_name(const char* path, char* name) {
    // Writes at most 31 characters and a zero. For example, cdrom0:\MODULES\padman.irx;1 gives
    // PADMAN, the upper-case form that start_module compares exactly.
    const char* s = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == ':' || *p == '\\')
            s = p + 1;
    size_t n = 0;
    for (; s[n] && s[n] != '.' && s[n] != ';' && n < 31; ++n)
        name[n] = (s[n] >= 'a' && s[n] <= 'z') ? char(s[n] - 'a' + 'A') : s[n];
    name[n] = 0;
}

// The request holds the argument length at 0, the path at 8 and the arguments at 260. The result
// is the new module id, -1 for a path without a terminator, or -203 when the disc has no such
// file.
int32_t load_module(Ps2Iop* iop, uint32_t buffer) {
    char path[252];
    if (!copy_text(ps2_iop_mem(iop, buffer + 8, 252), 252, path))
        return -1;
    if (std::strncmp(path, "cdrom", 5) != 0)
        ps2_iop_fault(iop, kLoadfile, 0, "loadfile: path outside the disc (rom0:, host:)");
    if (!ps2_iop_disc_lookup(iop, path, nullptr, nullptr))
        return -203;
    if (iop->module_count >= PS2_IOP_MODULES)
        ps2_iop_fault(iop, kLoadfile, 0, "loadfile: module table full");
    // The row and id are taken before the native start and kept whatever it returns. A module
    // without a native counterpart therefore still loads for the guest and is only counted as
    // unsupported.
    Ps2IopModule& m = iop->modules[iop->module_count++];
    std::memset(&m, 0, sizeof m);
    keep(m.path, sizeof m.path, path);
    module_name(path, m.name);
    m.id = iop->next_module_id++;
    char args[256] = {};
    uint32_t length = 0;
    bool takes_args =
        std::strcmp(m.name, "CRI_ADXI") == 0 || std::strcmp(m.name, "SDRDRV") == 0 || std::strcmp(m.name, "PADMAN") == 0;
    if (takes_args) {
        // The guest's length is read as signed and clamped to 0..252. With args zeroed and 256
        // bytes long, the text stays terminated even at the limit.
        auto asked = static_cast<int32_t>(iop_rd32(iop, buffer));
        length = asked < 0 ? 0 : asked > 252 ? 252 : uint32_t(asked);
        std::memcpy(args, ps2_iop_mem(iop, buffer + 260, length), length);
    }
    int32_t id = m.id;
    m.native = start_module(iop, m.name, args, length);
    if (!m.native)
        ++iop->unsupported[PS2_IOP_NO_NATIVE_MODULE];
    return id;
}

} // namespace

namespace ps2_iop_detail {

uint32_t loadfile_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                         uint32_t) {
    ps2_iop_mem(iop, buffer, 4);
    if (function == 255) {
        // iop_reset fills the version from the replacement image; a zero first byte means that
        // none was found.
        if (iop->loadfile_version[0] == 0)
            ps2_iop_fault(iop, server, 255,
                          "loadfile version unknown (no IOPRP image booted: ROM modules are not available)");
        std::memcpy(ps2_iop_mem(iop, buffer, 4), iop->loadfile_version, 4);
        return buffer;
    }
    if (function != 0)
        ps2_iop_fault(iop, server, function, "loadfile function");
    // 260 bytes are the 8-byte head plus the 252-byte path field that load_module reads.
    if (request_size < 260)
        ps2_iop_fault(iop, server, 0, "loadfile: short request");
    int32_t result = load_module(iop, buffer);
    iop_wr32(iop, buffer, uint32_t(result));
    // After -1 the second word keeps the request's bytes; ids and -203 are followed by a zero.
    if (result != -1)
        iop_wr32(iop, buffer + 4, 0);
    return buffer;
}

uint32_t heap_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t, uint32_t) {
    // Read before the result overwrites it. It is a size for function 1, a block address for 2 and
    // the load destination for 3.
    uint32_t word = iop_rd32(iop, buffer);
    switch (function) {
    case 1: iop_wr32(iop, buffer, ps2_iop_heap_alloc(iop, word)); break;
    case 2: iop_wr32(iop, buffer, ps2_iop_heap_free(iop, word) ? 0 : uint32_t(-1)); break;
    case 3: {
        char path[252];
        // -203 stands when the path is unterminated or not on the disc, -1 means the file was
        // found but could not be read, and 0 means it was copied.
        int32_t result = -203;
        uint32_t lba = 0, size = 0;
        if (copy_text(ps2_iop_mem(iop, buffer + 4, 252), 252, path) && ps2_iop_disc_lookup(iop, path, &lba, &size)) {
            // The destination is checked for the full size before the disc is read. The file
            // passes through a host buffer because reads cover whole sectors: a 100-byte file
            // reads 2048 bytes, and only 100 may reach IOP RAM.
            uint8_t* to = ps2_iop_mem(iop, word, size);
            Bytes file = read_file(iop, lba, size);
            result = -1;
            if (file) {
                std::memcpy(to, file.get(), size);
                result = 0;
            }
        }
        iop_wr32(iop, buffer, uint32_t(result));
        break;
    }
    default: ps2_iop_fault(iop, server, function, "IOP heap function");
    }
    return buffer;
}

// The image is looked up and read before the queues, binds, heap and module table are cleared. An
// empty text, or rom0:UDNL alone, resets without an image.
void iop_reset(Ps2Iop* iop, const uint8_t* packet) {
    uint32_t length = rd32(packet + 16);
    char text[81] = {};
    // At most 80 bytes go into 81 zeroed ones, so the text is terminated at any packet length.
    std::memcpy(text, packet + 24, length < 80 ? length : 80);
    const char* rest = nullptr;
    if (std::strncmp(text, "rom0:UDNL", 9) == 0) {
        rest = text + 9;
        while (*rest == ' ')
            ++rest;
    } else if (text[0] != 0) {
        ps2_iop_fault(iop, kReset, 0, "IOP reset argument other than rom0:UDNL [image]");
    }
    // Cleared first, so a reset without an image, or with one that lacks the mark, does not keep
    // the earlier version.
    std::memset(iop->loadfile_version, 0, 4);
    iop->reset_image[0] = 0;
    if (rest && *rest) {
        uint32_t lba = 0, size = 0;
        if (!ps2_iop_disc_lookup(iop, rest, &lba, &size))
            ps2_iop_fault(iop, kReset, 0, "IOP reset image not found on the disc");
        keep(iop->reset_image, sizeof iop->reset_image, rest);
        Bytes image = size >= 1 && size <= 8388608 ? read_file(iop, lba, size) : nullptr;
        if (!image)
            ps2_iop_fault(iop, kReset, 0, "IOP reset image unreadable");
        static const char kMark[] = "PsIIloadfile";
        // Each try needs 16 bytes, the 12-byte mark and the 4-byte version. The size test keeps
        // size - 16 from wrapping, and the first match wins.
        for (uint32_t i = 0; size >= 16 && i <= size - 16; ++i)
            if (std::memcmp(image.get() + i, kMark, 12) == 0) {
                std::memcpy(iop->loadfile_version, image.get() + i + 12, 4);
                break;
            }
    }
    iop->ready = 0;
    ++iop->reboots;
    // The IOP becomes due again boot_delay cycles from now. next_module_id is not reset here, so
    // ids are not reused through this path.
    iop->ready_at = iop->ctx->cycles + iop->boot_delay;
    iop->to_iop_count = 0;
    iop->to_ee_count = 0;
    iop->bind_count = 0;
    iop->heap_count = 0;
    iop->module_count = 0;
    iop->static_next = PS2_IOP_STATIC_START;
    iop->ee_recv_addr = 0;
    std::memset(iop->iop_sreg, 0, sizeof iop->iop_sreg);
    release_modules(iop);
}

// Returns 0 for an unknown name and for a null start hook alike; load_module counts both as having
// no native module.
int start_module(Ps2Iop* iop, const char* name, const char* args, uint32_t length) {
    if (std::strcmp(name, "SDRDRV") == 0)
        return ps2_iop_sdr_start(iop, args, length);
    if (std::strcmp(name, "CRI_ADXI") == 0)
        return iop_modules.cri_start ? iop_modules.cri_start(iop, args, length) : 0;
    if (std::strcmp(name, "PADMAN") == 0)
        return iop_modules.pad_start ? iop_modules.pad_start(iop, args) : 0;
    if (std::strcmp(name, "MCSERV") == 0)
        return iop_modules.mc_start ? iop_modules.mc_start(iop) : 0;
    if (std::strcmp(name, "AMSOUND") == 0)
        return iop_modules.am_start ? iop_modules.am_start(iop) : 0;
    return 0;
}

// Runs whether or not a module was started, so the free functions must cope with one that never
// was.
void release_modules(Ps2Iop* iop) {
    if (iop_modules.cri_free)
        iop_modules.cri_free(iop);
    if (iop_modules.am_free)
        iop_modules.am_free(iop);
    sdr_release(iop);
    if (iop_modules.mc_free)
        iop_modules.mc_free(iop);
    if (iop_modules.pad_free)
        iop_modules.pad_free(iop);
}

} // namespace ps2_iop_detail

extern "C" {

// First fit over a table sorted by address. Sizes round up to 16 in 64 bits, so 0xFFFFFFFF becomes
// 0x100000000 instead of wrapping to 0. The result 0 means failure, also for size 0 or a full
// table.
uint32_t ps2_iop_heap_alloc(Ps2Iop* iop, uint32_t size) {
    uint64_t want = (uint64_t(size) + 15) & ~UINT64_C(15);
    if (want == 0 || iop->heap_count >= PS2_IOP_HEAP_BLOCKS)
        return 0;
    uint64_t at = PS2_IOP_HEAP_START;
    uint32_t i = 0;
    for (; i < iop->heap_count; ++i) {
        // at is the end of the previous block. With blocks at start + 0 (32 bytes) and start + 64,
        // a request for 20 rounds to 32, finds no gap before the first and lands at start + 32.
        const Ps2IopBlock& b = iop->heap[i];
        if (b.address >= at && b.address - at >= want)
            break;
        at = uint64_t(b.address) + b.size;
    }
    // Only reached without a gap, when the tail must fit. Testing at against the end first keeps
    // the subtraction from wrapping.
    if (i == iop->heap_count && (at > PS2_IOP_HEAP_END || PS2_IOP_HEAP_END - at < want))
        return 0;
    std::memmove(&iop->heap[i + 1], &iop->heap[i], sizeof(Ps2IopBlock) * (iop->heap_count - i));
    iop->heap[i] = Ps2IopBlock{uint32_t(at), uint32_t(want)};
    ++iop->heap_count;
    return uint32_t(at);
}

// The mask drops the top three address bits, so 0x80012340 frees the block at 0x00012340. Only a
// block's exact start matches; anything else returns 0.
int ps2_iop_heap_free(Ps2Iop* iop, uint32_t address) {
    uint32_t a = address & 0x1FFFFFFFu;
    for (uint32_t i = 0; i < iop->heap_count; ++i)
        if (iop->heap[i].address == a) {
            // Closing the hole in place keeps the address order that ps2_iop_heap_alloc depends
            // on.
            std::memmove(&iop->heap[i], &iop->heap[i + 1], sizeof(Ps2IopBlock) * (iop->heap_count - i - 1));
            --iop->heap_count;
            return 1;
        }
    return 0;
}

} // extern "C"
