// The memory card server: the card library's numbered functions over the card
// images in the Ps2Iop slots, with its 64-byte alignment protocol for reads and
// writes, and the host's save hook after every call.
#include "iop/card/iop_mcserv.h"

#include "iop/iop_internal.h"
#include "iop/card/ps2_mcard.h"

#include <cstdio>
#include <cstdlib>

using namespace ps2_iop_detail;

namespace {

// Each request is decoded from IOP memory, run against a card image, and answered with a result
// word in a reply buffer whose IOP address goes back to the caller. ps2_iop_mc_call picks the
// handler; the handlers use check to learn whether the port's card is usable, and file operations
// pass their results through fs. Probe results, three file slots, the directory scan and the
// staging buffer live in one Ps2IopMc at iop->mc, so they persist from call to call.
// ps2_iop_mc_start must run before ps2_iop_mc_call, which uses that state without a null test.
constexpr uint32_t kServer = 0x80000400u;
// A multiple of 64, so read_call's full staging pieces keep the EE address on a 64-byte line.
constexpr uint32_t kStaging = 8192;
constexpr int kNoCard = -11;
// Given once per card: check caches the probe, so the next call gets 0. Handlers other than
// info_call return it without doing their work.
constexpr int kNewCard = -1;
constexpr int kUnformatted = -2;
constexpr int kBadFd = -5;

// What check last learned about a port. The cached answer holds while the same card pointer stays
// in the slot.
struct McPort {
    uint8_t type; // 0 no card, 2 PS2 card
    int8_t form;  // 0 not probed, 1 formatted, -1 not formatted
    Ps2McardInfo info;
    // Only compared with the slot's pointer, to notice a different card.
    const Ps2Mcard* seen;
};

} // namespace

// Allocated zero-filled, so at start no file is open and neither port is probed.
struct Ps2IopMc {
    // An IOP address, not a host pointer; ps2_iop_mc_call maps it for each call.
    uint32_t reply_buf;
    McPort ports[2];
    uint64_t detects, infos;
    // Kept between calls, so a later getdir can continue where the last one stopped.
    Ps2McardDirScan scan;
    uint64_t getdirs, getdir_entries;
    // The descriptor the game holds is the index here, 0 to 2.
    Ps2McardFile files[3];
    // Bounce buffer for reads and writes; chdir also builds its 1024-byte answer here.
    uint8_t staging[kStaging];
    uint64_t opens, writes, write_bytes, reads, read_bytes, calls, idle_calls, unknown;
    uint64_t functions[256];
};

namespace {

Ps2McardTime card_time(Ps2Iop* iop) {
    Ps2IopClock c;
    ps2_iop_clock_now(iop, &c);
    Ps2McardTime t{};
    t.second = uint8_t(c.second);
    t.minute = uint8_t(c.minute);
    t.hour = uint8_t(c.hour);
    t.day = uint8_t(c.day);
    t.month = uint8_t(c.month);
    t.year = uint16_t(c.year);
    return t;
}

// A file operation's answer; the two codes of a damaged image or an
// unsupported case end the run.
int fs(Ps2Iop* iop, int r, uint32_t function) {
    // Other results, ordinary negative errors included, pass through unchanged, so callers still
    // have to test the sign.
    if (r == PS2_MCARD_DAMAGED)
        ps2_iop_fault(iop, kServer, function,
                      function == 13 ? "MCSERV: memory card image unreadable (directory chain outside the card)"
                                     : "MCSERV: memory card image unreadable (chain outside the card)");
    if (r == PS2_MCARD_UNSUPPORTED)
        ps2_iop_fault(iop, kServer, function, "MCSERV: case of MCMAN not implemented yet");
    return r;
}

// Whether the card in the slot can be used: 0 yes, -1 a new formatted card,
// -2 not formatted, -11 no card or a bad port or slot.
int check(Ps2Iop* iop, uint32_t port, uint32_t slot) {
    Ps2IopMc* mc = iop->mc;
    if (port > 1 || slot != 0) {
        ++mc->detects;
        return kNoCard;
    }
    McPort& p = mc->ports[port];
    const Ps2Mcard* card = iop->cards[port];
    // Forgetting the card here means that the same card put back is probed again and reported as
    // new.
    if (!card || !card->image) {
        ++mc->detects;
        p.type = 0;
        p.form = 0;
        p.seen = nullptr;
        return kNoCard;
    }
    // Both outcomes are cached. A formatted card answers -1 on the first call and 0 afterwards; an
    // unformatted one keeps answering -2 without another probe.
    if (p.seen == card && p.form != 0)
        return p.form == 1 ? 0 : kUnformatted;
    ++mc->detects;
    p.type = 2;
    p.seen = card;
    // Set before the probe, so a failed probe is remembered as not formatted.
    p.form = -1;
    if (ps2_mcard_probe(card, &p.info) != 0)
        return kUnformatted;
    p.form = 1;
    return kNewCard;
}

struct NameRequest {
    uint32_t port, slot, flags;
    int32_t max;
    uint32_t ee;
    char path[1044];
};

NameRequest name_request(Ps2Iop* iop, uint32_t buffer) {
    // Five words and the path: 20 + 1044 = 1064 bytes.
    const uint8_t* b = ps2_iop_mem(iop, buffer, 1064);
    NameRequest r;
    r.port = rd32(b);
    r.slot = rd32(b + 4);
    r.flags = rd32(b + 8);
    r.max = int32_t(rd32(b + 12));
    r.ee = rd32(b + 16);
    std::memcpy(r.path, b + 20, sizeof r.path);
    // The path comes from the game and may lack a terminator; string use would otherwise run past
    // the array.
    r.path[sizeof r.path - 1] = 0;
    return r;
}

Ps2Mcard* card_of(Ps2Iop* iop, uint32_t port) { return iop->cards[port]; }

int info_call(Ps2Iop* iop, uint32_t buffer) {
    Ps2IopMc* mc = iop->mc;
    const uint8_t* b = ps2_iop_mem(iop, buffer, 32);
    uint32_t port = rd32(b + 4), slot = rd32(b + 8);
    bool want_form = rd32(b + 12) != 0, want_free = rd32(b + 16) != 0, want_type = rd32(b + 20) != 0;
    uint32_t end_addr = rd32(b + 28);
    ++mc->detects;
    // Must come before p->type and p->form are read below, since check refreshes both.
    int r = check(iop, port, slot);
    ++mc->infos;
    uint8_t end[192] = {};
    // Null for a bad port or slot. check then returns -11, so the block that dereferences p is
    // skipped.
    const McPort* p = port <= 1 && slot == 0 ? &mc->ports[port] : nullptr;
    if (want_type)
        wr32(end, p ? p->type : 0);
    if (r == 0 || r == kNewCard) {
        if (want_free) {
            int free_clusters = 0;
            if (p->form == 1)
                free_clusters = ps2_mcard_free_clusters(card_of(iop, port), &p->info);
            // A card whose free space cannot be counted is reported as absent, and its type is set
            // back to 0.
            if (free_clusters < 0) {
                r = kNoCard;
                wr32(end, 0);
            } else {
                wr32(end + 4, uint32_t(free_clusters));
            }
        }
        if (want_form)
            end[144] = p->form == 1 ? 1 : 0;
    }
    // Sent on failure too, so the EE gets zeros in the fields that were not filled.
    std::memcpy(ps2_iop_ee_mem(iop, end_addr, sizeof end), end, sizeof end);
    return r;
}

// The open slot a descriptor names, or null.
Ps2McardFile* slot_of(Ps2IopMc* mc, uint32_t fd) {
    // The descriptor is unsigned, so a negative one from the game also fails the range test.
    if (fd > 2 || !mc->files[fd].open)
        return nullptr;
    return &mc->files[fd];
}

// Whole 64-byte lines go straight to EE memory, while the unaligned ends travel in a 192-byte
// block: byte counts at 0 and 4, target addresses at 8 and 12, head data at 16, tail data at 80.
// For n = 200 at 0x1010, head is 48, middle is 128 from 0x1040, and tail is 24 for 0x10C0.
int read_call(Ps2Iop* iop, Ps2McardFile* f, uint32_t buffer) {
    Ps2IopMc* mc = iop->mc;
    const uint8_t* b = ps2_iop_mem(iop, buffer, 32);
    uint32_t n = rd32(b + 12), v = rd32(b + 24), end_addr = rd32(b + 28);
    Ps2Mcard* card = card_of(iop, f->port);
    const Ps2McardInfo* info = &mc->ports[f->port].info;
    uint8_t end[192] = {};
    int64_t total = 0;
    int err = 0;
    // A piece of the file; false once the read is over (short or failed).
    auto piece = [&](uint8_t* to, uint32_t len, uint32_t* got) {
        int r = fs(iop, ps2_mcard_read(card, info, f, to, len), 5);
        if (r < 0) {
            err = r;
            *got = 0;
            return false;
        }
        *got = uint32_t(r);
        total += r;
        return uint32_t(r) == len;
    };
    // Up to 64 bytes fit in the head field whatever their alignment, so nothing is written
    // directly.
    if (n > 0 && n <= 64) {
        uint32_t got = 0;
        piece(end + 16, n, &got);
        wr32(end, got);
        wr32(end + 8, v);
    } else if (n > 64) {
        // The outer mask turns 64 into 0 for an aligned address. The head is at most 63, so n -
        // head cannot wrap here.
        uint32_t head = (64 - (v & 63)) & 63;
        uint32_t middle = (n - head) & ~63u;
        uint32_t tail = n - head - middle;
        wr32(end + 8, v);
        uint32_t got = 0;
        bool going = true;
        if (head) {
            going = piece(end + 16, head, &got);
            wr32(end, got);
        }
        uint32_t at = v + head;
        for (uint32_t left = middle; going && left;) {
            uint32_t len = left < kStaging ? left : kStaging;
            going = piece(mc->staging, len, &got);
            // After a short read, only full lines are copied directly and the rest moves to the
            // tail field. If 100 bytes arrive, 64 go direct and 36 go to the tail.
            uint32_t whole = got & ~63u;
            std::memcpy(ps2_iop_ee_mem(iop, at, whole), mc->staging, whole);
            if (!going) {
                if (got > whole) {
                    std::memcpy(end + 80, mc->staging + whole, got - whole);
                    wr32(end + 4, got - whole);
                    wr32(end + 12, at + whole);
                }
                break;
            }
            at += len;
            left -= len;
        }
        // Skipped once a piece came up short, because the tail field may already hold the
        // remainder.
        if (going && tail) {
            piece(end + 80, tail, &got);
            wr32(end + 4, got);
            wr32(end + 12, v + head + middle);
        }
    }
    std::memcpy(ps2_iop_ee_mem(iop, end_addr, sizeof end), end, sizeof end);
    // An error closes the descriptor and replaces the byte count, even if earlier pieces
    // succeeded.
    if (err) {
        f->open = 0;
        return err;
    }
    ++mc->reads;
    mc->read_bytes += uint64_t(total);
    return int(total);
}

// The head bytes arrive inside the request at offset 32, and size counts only the bytes at src
// that follow them. With head 48 and size 152 the full result is 200. The caller has already
// refused heads over 64, which keeps them inside the 96 bytes mapped here.
int write_call(Ps2Iop* iop, Ps2McardFile* f, uint32_t buffer) {
    Ps2IopMc* mc = iop->mc;
    const uint8_t* b = ps2_iop_mem(iop, buffer, 96);
    uint32_t size = rd32(b + 12), head = rd32(b + 20), src = rd32(b + 24);
    Ps2Mcard* card = card_of(iop, f->port);
    const Ps2McardInfo* info = &mc->ports[f->port].info;
    Ps2McardTime t = card_time(iop);
    int64_t done = 0;
    auto fail = [&](int r) {
        f->open = 0;
        return r;
    };
    if (head) {
        int r = fs(iop, ps2_mcard_write(card, info, f, b + 32, head, &t), 6);
        if (r < 0)
            return fail(r);
        // A short write ends the call with the count so far and leaves the file open; only
        // negative results close it.
        if (uint32_t(r) < head)
            return r;
        done = r;
    }
    for (uint32_t off = 0; off < size;) {
        uint32_t len = size - off < kStaging ? size - off : kStaging;
        std::memcpy(mc->staging, ps2_iop_ee_mem(iop, src + off, len), len);
        int r = fs(iop, ps2_mcard_write(card, info, f, mc->staging, len, &t), 6);
        if (r < 0)
            return fail(r);
        done += r;
        if (uint32_t(r) < len)
            return int(done);
        off += len;
    }
    ++mc->writes;
    mc->write_bytes += uint64_t(done);
    return int(done);
}

// Close (3) and flush (10): the entry gets its closed state and time.
int close_call(Ps2Iop* iop, Ps2McardFile* f, uint32_t function) {
    Ps2IopMc* mc = iop->mc;
    // Cleared before the card check, so closing frees the slot even when the card is gone. The
    // other fields of f remain usable below.
    if (function == 3)
        f->open = 0;
    int r = check(iop, f->port, 0);
    if (r != 0)
        return r;
    if (!f->modified)
        return 0;
    // Cleared before the update, so a failed update is not tried again by a later close or flush.
    f->modified = 0;
    Ps2McardTime t = card_time(iop);
    r = fs(iop, ps2_mcard_update_entry(card_of(iop, f->port), &mc->ports[f->port].info, f, &t), function);
    // A flush that fails also gives up the descriptor.
    if (r < 0)
        f->open = 0;
    return r;
}

int getdir_call(Ps2Iop* iop, const NameRequest& q) {
    Ps2IopMc* mc = iop->mc;
    ++mc->getdirs;
    // Answered without looking at the card, so a pending new-card answer stays for the next call.
    if (q.max == 0)
        return 0;
    // One step of the listing. The card is checked each time, so a changed card stops the loop
    // with its code.
    auto run = [&](int cont, int limit, uint8_t* row) {
        int r = check(iop, q.port, q.slot);
        if (r != 0)
            return r;
        if (!q.path[0])
            return int(PS2_MCARD_NOENT);
        McPort& p = mc->ports[q.port];
        return fs(iop, ps2_mcard_getdir(card_of(iop, q.port), &p.info, &mc->scan, q.path, cont, limit, row), 13);
    };
    // A negative maximum passes no row buffer and copies nothing to the EE; the result of
    // ps2_mcard_getdir is the answer.
    if (q.max < 0)
        return run(int(q.flags), -1, nullptr);
    int rows = 0;
    while (rows < q.max) {
        uint8_t row[64] = {};
        // The game's flags apply to the first row only; later rows pass 1 to continue the scan.
        // With max 3 and flags 0, the values are 0, 1, 1.
        int r = run(rows == 0 ? int(q.flags) : 1, 1, row);
        // An error replaces the row count, though earlier rows are already in EE memory.
        if (r < 0)
            return r;
        if (r == 0)
            break;
        std::memcpy(ps2_iop_ee_mem(iop, q.ee + 64u * uint32_t(rows), 64), row, 64);
        ++mc->getdir_entries;
        ++rows;
    }
    return rows;
}

// The named functions: open, chdir, getdir, setinfo, delete, entspace.
int name_call(Ps2Iop* iop, uint32_t function, uint32_t buffer) {
    Ps2IopMc* mc = iop->mc;
    NameRequest q = name_request(iop, buffer);
    // Leaves before the check below, which would use up the one-time new-card answer that
    // getdir_call has to return itself.
    if (function == 13)
        return getdir_call(iop, q);
    uint8_t row[64] = {};
    if (function == 14)
        std::memcpy(row, ps2_iop_ee_mem(iop, q.ee, 64), 64);
    int r = check(iop, q.port, q.slot);
    // Handled ahead of the common error return because the EE buffer is written in every case,
    // with zeros when the change failed.
    if (function == 12) {
        char out[1024] = {};
        std::memset(mc->staging, 0, 1024);
        if (r == 0) {
            r = fs(iop, ps2_mcard_chdir(card_of(iop, q.port), &mc->ports[q.port].info, q.path, out), 12);
            if (r == 0)
                std::memcpy(mc->staging, out, sizeof out);
        }
        std::memcpy(ps2_iop_ee_mem(iop, q.ee, 1024), mc->staging, 1024);
        return r;
    }
    if (r != 0)
        return r;
    Ps2Mcard* card = card_of(iop, q.port);
    Ps2McardInfo* info = &mc->ports[q.port].info;
    switch (function) {
    case 2: {
        ++mc->opens;
        Ps2McardTime t = card_time(iop);
        return fs(iop, ps2_mcard_open(card, info, mc->files, int(q.port), q.path, q.flags, &t), 2);
    }
    case 14: return fs(iop, ps2_mcard_setinfo(card, info, q.path, row, q.flags), 14);
    case 15: return fs(iop, ps2_mcard_delete(card, info, mc->files, int(q.port), q.path, q.flags), 15);
    // Function 18, the only other number the dispatcher sends here.
    default: return fs(iop, ps2_mcard_entspace(card, info, q.path), 18);
    }
}

// A changed card with no file open for writing on its port goes to the host.
void tell_host(Ps2Iop* iop) {
    for (int port = 0; port < 2; ++port) {
        const Ps2Mcard* card = iop->cards[port];
        // The dirty flag is not cleared here, so the hook runs again after each call for as long
        // as the flag stays set.
        if (!card || !card->dirty || !iop->card_changed)
            continue;
        bool writing = false;
        // A file open for reading does not hold the hook back. A flush leaves its writable file
        // open, so the hook waits for the close.
        for (const Ps2McardFile& f : iop->mc->files)
            writing |= f.open && f.port == port && f.writable;
        if (!writing)
            iop->card_changed(iop->card_changed_user, port);
    }
}

} // namespace

extern "C" {

int ps2_iop_mc_start(Ps2Iop* iop) {
    auto* mc = static_cast<Ps2IopMc*>(std::calloc(1, sizeof(Ps2IopMc)));
    if (!mc)
        ps2_iop_fault(iop, kServer, 0, "out of host memory");
    // Drops the state of an earlier start, so a restart begins with closed files and unprobed
    // ports.
    ps2_iop_mc_free(iop);
    iop->mc = mc;
    mc->reply_buf = ps2_iop_static(iop, 64);
    mc->scan.dir_cluster = -1;
    return 1;
}

void ps2_iop_mc_free(Ps2Iop* iop) {
    // A null pointer is fine here. Clearing it afterwards lets the stats and busy queries see that
    // no server is running.
    std::free(iop->mc);
    iop->mc = nullptr;
}

uint32_t ps2_iop_mc_call(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t) {
    Ps2IopMc* mc = iop->mc;
    ++mc->calls;
    // The modulo keeps the index in the table; 256 shares its counter with 0.
    ++mc->functions[function % 256];
    uint8_t* reply = ps2_iop_mem(iop, mc->reply_buf, 64);
    int result = 0;
    bool answered = true;
    switch (function) {
    case 1: result = info_call(iop, buffer); break;
    case 2:
    case 12:
    case 13:
    case 14:
    case 15:
    case 18: result = name_call(iop, function, buffer); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 10: {
        const uint8_t* b = ps2_iop_mem(iop, buffer, 32);
        uint32_t fd = rd32(b);
        if (function == 6 && std::getenv("PS2_MC_TRACE"))
            std::fprintf(stderr, "mc: write fd=%u ee=%08x size=%d head=%d\n", fd, rd32(b + 24), int32_t(rd32(b + 12)),
                         int32_t(rd32(b + 20)));
        // Checked before the descriptor, so an oversized head ends the run even when the file is
        // not open.
        if (function == 6 && rd32(b + 20) > 64)
            ps2_iop_fault(iop, kServer, 6, "MCSERV: write head longer than a line");
        Ps2McardFile* f = slot_of(mc, fd);
        if (!f || (function == 5 && !f->readable) || (function == 6 && !f->writable)) {
            result = kBadFd;
            break;
        }
        if (function == 4) {
            auto offset = int32_t(rd32(b + 16));
            uint32_t origin = rd32(b + 20);
            // Origin 0 counts from the start, 2 from the end, and other values from the current
            // position. The sum is 64-bit, so a move before the start shows as negative and
            // becomes 0: position 100 with offset -150 gives -50, then 0.
            int64_t base = origin == 0 ? 0 : origin == 2 ? int64_t(f->size) : int64_t(f->position);
            int64_t at = base + offset;
            f->position = at < 0 ? 0 : uint32_t(at);
            result = int(f->position);
            break;
        }
        // Goes ahead of the shared check because close_call must release the slot before the card
        // is tested.
        if (function == 3 || function == 10) {
            result = close_call(iop, f, function);
            break;
        }
        // A missing or newly seen card returns its code and leaves the descriptor open.
        result = check(iop, f->port, 0);
        if (result != 0)
            break;
        result = function == 5 ? read_call(iop, f, buffer) : write_call(iop, f, buffer);
        break;
    }
    case 21:
        ++mc->idle_calls;
        result = 1;
        break;
    case 254:
        // The result word stays 0; the two values follow it in the reply.
        wr32(reply + 4, 0x20F);
        wr32(reply + 8, 0x220);
        break;
    case 16:
    case 17:
    case 20:
    case 51: ps2_iop_fault(iop, kServer, function, "MCSERV: function not implemented yet");
    default:
        // The reply is left alone, so it still holds what an earlier call wrote.
        ++mc->unknown;
        answered = false;
        break;
    }
    if (answered)
        wr32(reply, uint32_t(result));
    // Runs after the operation, so a close has already released its slot when the open files are
    // examined.
    tell_host(iop);
    return mc->reply_buf;
}

int ps2_iop_mc_stats(const Ps2Iop* iop, Ps2IopMcStats* out) {
    // Cleared first, so the caller gets zeros even when there is no server.
    std::memset(out, 0, sizeof *out);
    const Ps2IopMc* mc = iop->mc;
    if (!mc)
        return 0;
    out->calls = mc->calls;
    std::memcpy(out->functions, mc->functions, sizeof out->functions);
    out->detects = mc->detects;
    out->infos = mc->infos;
    out->getdirs = mc->getdirs;
    out->getdir_entries = mc->getdir_entries;
    out->opens = mc->opens;
    out->writes = mc->writes;
    out->write_bytes = mc->write_bytes;
    out->reads = mc->reads;
    out->read_bytes = mc->read_bytes;
    out->idle_calls = mc->idle_calls;
    out->unknown = mc->unknown;
    out->port0_type = mc->ports[0].type;
    out->port0_form = mc->ports[0].form;
    out->port0_max_alloc = mc->ports[0].info.max_alloc;
    return 1;
}

int ps2_iop_mc_port_busy(const Ps2Iop* iop, int port) {
    if (!iop || !iop->mc)
        return 0;
    // Files open only for reading count as well, unlike in tell_host.
    for (const Ps2McardFile& f : iop->mc->files)
        if (f.open && f.port == port)
            return 1;
    return 0;
}

} // extern "C"
