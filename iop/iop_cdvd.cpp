// The CD/DVD file server: file searches and sector reads from the player's disc
// through the host disc callbacks, the drive queries (always ready), and the
// IOP real-time clock. Reads complete at once; no drive timing is modelled.
#include "iop/iop_internal.h"

using namespace ps2_iop_detail;

namespace {

constexpr uint32_t kInit = 0x80000592u, kScmd = 0x80000593u, kNcmd = 0x80000595u, kSearch = 0x80000597u,
                   kDiscReady = 0x8000059Au;

// Packs the last two decimal digits with the tens in the high nibble, so 59 becomes 0x59. Hundreds
// are dropped.
uint8_t bcd(uint32_t v) { return uint8_t(((v / 10) % 10) << 4 | (v % 10)); }

bool leap(uint32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// cdvd_server relies on this not returning: its cases neither break nor return after the call, so
// control would otherwise run into the next case.
[[noreturn]] void bad_function(Ps2Iop* iop, uint32_t server, uint32_t function) {
    ps2_iop_fault(iop, server, function, "cdvdfsv function");
}

// One u32 answer at the start of the receive buffer.
uint32_t answer(Ps2Iop* iop, uint32_t buffer, uint32_t v) {
    iop_wr32(iop, buffer, v);
    return buffer;
}

// The reply is 16 bytes: the word 1, then BCD fields from byte 5 on. Bytes 4, 8 and 12 to 15 stay
// zero. The year keeps two digits, so 2003 is stored as 0x03.
uint32_t read_clock(Ps2Iop* iop, uint32_t buffer) {
    uint8_t* r = ps2_iop_mem(iop, buffer, 16);
    Ps2IopClock t;
    ps2_iop_clock_now(iop, &t);
    std::memset(r, 0, 16);
    wr32(r, 1);
    r[5] = bcd(t.second);
    r[6] = bcd(t.minute);
    r[7] = bcd(t.hour);
    r[9] = bcd(t.day);
    r[10] = bcd(t.month);
    r[11] = bcd(t.year % 100);
    return buffer;
}

// The request holds the first sector at 0, the count at 4, the EE destination at 8, the sector
// size selector at 14 and the address of a 16-byte EE area at 16.
void read_sectors(Ps2Iop* iop, uint32_t buffer) {
    uint32_t lba = iop_rd32(iop, buffer), count = iop_rd32(iop, buffer + 4), dst = iop_rd32(iop, buffer + 8);
    uint8_t selector = *ps2_iop_mem(iop, buffer + 14, 1);
    uint32_t area = iop_rd32(iop, buffer + 16);
    if (selector != 0)
        ps2_iop_fault(iop, kNcmd, 1, "sceCdRead: sector size other than 2048 bytes");
    if (!iop->disc_read)
        ps2_iop_fault(iop, kNcmd, 1, "sceCdRead: no disc");
    // The upper limit also keeps count * 2048 within 32 bits: 16384 sectors are 33,554,432 bytes.
    if (count == 0 || count > 16384)
        ps2_iop_fault(iop, kNcmd, 1, "sceCdRead: sector count");
    uint8_t* to = ps2_iop_ee_mem(iop, dst, count * 2048);
    if (!iop->disc_read(iop->disc, lba, count, to))
        ps2_iop_fault(iop, kNcmd, 1, "sceCdRead: sectors outside the image");
    // Cleared only after the sectors have arrived, and the counters likewise cover completed reads
    // only.
    std::memset(ps2_iop_ee_mem(iop, area, 16), 0, 16);
    ++iop->reads;
    iop->sectors += count;
}

// The area number serves twice: as the offset of the path in the request and as the length of the
// record sent to the EE. The record's address follows the 256-byte path, so a 296-byte request has
// it at 36 + 256 = 292, its last word.
uint32_t search(Ps2Iop* iop, uint32_t buffer, uint32_t request_size) {
    uint32_t area = request_size == 296 ? 36 : 32;
    uint32_t record = iop_rd32(iop, buffer + area + 256);
    const uint8_t* raw = ps2_iop_mem(iop, buffer + area, 256);
    char path[256];
    bool terminated = std::memchr(raw, 0, 256) != nullptr;
    // An unterminated path is cut to 255 characters, so that last_miss still gets a terminated
    // text. It counts as a miss without a lookup.
    std::memcpy(path, raw, 255);
    path[255] = 0;
    uint32_t lba = 0, size = 0;
    ++iop->searches;
    if (!terminated || !ps2_iop_disc_lookup(iop, path, &lba, &size)) {
        ++iop->misses;
        std::memcpy(iop->last_miss, path, sizeof path);
        return answer(iop, buffer, 0);
    }
    uint8_t out[36] = {};
    wr32(out, lba);
    wr32(out + 4, size);
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    // Stops at 15 characters, so byte 23 of the zeroed record always ends the name.
    for (size_t i = 0; i < 15 && name[i]; ++i)
        out[8 + i] = uint8_t(name[i]);
    std::memcpy(ps2_iop_ee_mem(iop, record, area), out, area);
    return answer(iop, buffer, 1);
}

} // namespace

namespace ps2_iop_detail {

// Replies are written over the request in the same buffer, so the handlers take what they need
// from it before answering. The returned value is the reply's IOP address.
uint32_t cdvd_server(Ps2Iop* iop, uint32_t server, uint32_t function, uint32_t buffer, uint32_t request_size,
                     uint32_t) {
    switch (server) {
    case kInit:
        if (function != 0)
            bad_function(iop, server, function);
        {
            uint8_t* r = ps2_iop_mem(iop, buffer, 16);
            std::memset(r, 0, 16);
            wr32(r, 1);
        }
        return buffer;
    case kScmd:
        // The modulo keeps a guest's function number inside the counters: 65 counts in slot 1.
        // Unknown functions are counted too, before they fault.
        ++iop->scmd[function % 64];
        switch (function) {
        case 1: return read_clock(iop, buffer);
        case 4: return answer(iop, buffer, 0);
        case 12: return answer(iop, buffer, 10);
        case 34: return answer(iop, buffer, 1);
        }
        bad_function(iop, server, function);
    case kNcmd:
        ++iop->ncmd[function % 64];
        if (function == 1 && request_size == 24) {
            // The pointer is dropped; the call is made for its range check. This function writes
            // no answer word, so the returned buffer still holds the request.
            ps2_iop_mem(iop, buffer, 4);
            read_sectors(iop, buffer);
            return buffer;
        }
        if (function == 14)
            return answer(iop, buffer, 2);
        bad_function(iop, server, function);
    case kSearch:
        // search treats every size other than 296 as the shorter layout, so other sizes must be
        // stopped here.
        if (function != 0 || (request_size != 292 && request_size != 296))
            bad_function(iop, server, function);
        return search(iop, buffer, request_size);
    case kDiscReady:
        if (function != 0)
            bad_function(iop, server, function);
        return answer(iop, buffer, 2);
    }
    bad_function(iop, server, function);
}

} // namespace ps2_iop_detail

extern "C" {

// The time comes from the cycle counter, not the host, so equal cycle counts give equal times.
// Cycle 0 is 1096 days and 43,200 seconds after the start of 2000: noon on 1 January 2003.
void ps2_iop_clock_now(Ps2Iop* iop, Ps2IopClock* out) {
    uint64_t seconds = 94737600 + iop->ctx->cycles / 294912000;
    uint64_t days = seconds / 86400, rest = seconds % 86400;
    out->hour = uint32_t(rest / 3600);
    out->minute = uint32_t(rest / 60 % 60);
    out->second = uint32_t(rest % 60);
    uint32_t year = 2000;
    while (days >= (leap(year) ? 366u : 365u)) {
        days -= leap(year) ? 366 : 365;
        ++year;
    }
    static const uint32_t kMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint32_t month = 0;
    // Stopping at 11 leaves December the remaining days. Day 59, counted from 0, leaves 28 after
    // January: in a leap year that is 29 February, otherwise February is used up too and it is 1
    // March.
    for (; month < 11; ++month) {
        uint32_t len = kMonth[month] + (month == 1 && leap(year) ? 1 : 0);
        if (days < len)
            break;
        days -= len;
    }
    out->year = year;
    out->month = month + 1;
    out->day = uint32_t(days) + 1;
}

} // extern "C"
