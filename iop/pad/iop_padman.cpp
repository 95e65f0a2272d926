// The pad server: the guest pad library's commands, and once a vblank the
// exchanges that identify and read each opened slot's controller and the frame
// that each opened slot publishes into the guest's pad buffer. The port areas
// keep the bookkeeping the real module kept in IOP memory, at the same offsets,
// because the guest library reads their first 128 bytes.
#include "iop/pad/iop_padman.h"

#include "iop/iop_internal.h"
#include "iop/pad/ds2_model.h"
#include "runtime/ps2_kernel.h"

#include <cstdlib>
#include <initializer_list>

using namespace ps2_iop_detail;

namespace {

constexpr uint32_t kServer = 0x80000100u, kExt = 0x80000101u;
// Four slot areas of 452 bytes make 1808 per port and 3616 for both ports.
constexpr uint32_t kAreaBytes = 452, kPortBytes = 4 * kAreaBytes, kAreasBytes = 2 * kPortBytes;
// The power that the motors of the open slots may draw together, in the units of the controller's
// 0x46 answer.
constexpr uint32_t kBudget = 60;

// Activity kinds of a slot record.
enum : uint8_t { None = 0, Identify = 1, MainMode = 2, Alignment = 3, Pressure = 4 };

// Host-side progress of a slot's activity, which is spread over many vblanks. `index` counts
// entries inside a step and `retries` the failures in a row there, while `streak` counts failed
// reads. `saved_id` keeps the controller's id while byte 193 of the area is zero during
// identification.
struct SlotRecord {
    uint8_t open, kind, step, index, retries, saved_id;
    uint32_t streak;
};

} // namespace

// Allocated zeroed, so a new record has no open slot and ignores vblanks until command 16 sets
// `initialised`. Slot records are indexed port * 4 + slot.
struct Ps2IopPad {
    uint32_t mode_word;
    uint8_t initialised;
    uint32_t init_arg;
    uint32_t areas;
    SlotRecord slots[8];
    Ps2Ds2 pads[2];
    uint64_t last_vblank;
    uint64_t calls, invalid, ext, inits;
    // Indexed by the command number itself, 0 to 22.
    uint64_t commands[23];
    uint64_t vblanks, frames, transfers, failed, searches;
};

namespace {

// One port area in IOP RAM, with little-endian field access.
struct Area {
    // `p` is the host pointer for `addr`. The accessors take byte offsets and check no bounds, so
    // an offset has to stay below kAreaBytes.
    uint8_t* p;
    uint32_t addr;
    uint8_t& b(uint32_t off) { return p[off]; }
    uint32_t h(uint32_t off) const { return uint32_t(p[off] | p[off + 1] << 8); }
    void set_h(uint32_t off, uint32_t v) {
        p[off] = uint8_t(v);
        p[off + 1] = uint8_t(v >> 8);
    }
    uint32_t w(uint32_t off) const { return rd32(p + off); }
    void set_w(uint32_t off, uint32_t v) { wr32(p + off, v); }
};

Area area(Ps2Iop* iop, int port, int slot) {
    uint32_t a = ps2_iop_pad_slot_addr(iop, port, slot);
    return Area{ps2_iop_mem(iop, a, kAreaBytes), a};
}

// The low digit of an id counts the halfwords after the 3 header bytes: 0x41 gives 5, 0x73 gives 9
// and 0x79 gives 21. An unknown id, 0, asks for the shortest exchange, which is enough to learn
// the id.
uint32_t exchange_length(uint32_t id) { return id == 0 ? 5 : (id & 0x0F) * 2 + 3; }

[[noreturn]] void fault(Ps2Iop* iop, uint32_t detail, const char* message) {
    ps2_iop_fault(iop, kServer, detail, message);
}

// One controller exchange; true when the controller answered.
bool xfer(Ps2Iop* iop, Area& a, int port, int slot, uint32_t length, uint8_t command, const uint8_t* data = nullptr,
          uint32_t data_length = 0) {
    Ps2IopPad* pad = iop->pad;
    // The request lies at 264 and the reply at 296. Clearing both means that a failed exchange
    // leaves a zero reply, not the previous one.
    std::memset(a.p + 264, 0, 64);
    uint8_t* req = a.p + 264;
    req[0] = 0x01;
    req[1] = command;
    for (uint32_t i = 0; i < data_length; ++i)
        req[3 + i] = data[i];
    ++pad->transfers;
    // Only slot 0 of a port has a controller model behind it, so the other slots fail like an
    // empty socket.
    if (slot != 0) {
        ++pad->failed;
        return false;
    }
    // The model wants a 32-byte request and room for 21 reply bytes, whatever length is asked for.
    uint8_t request[32], reply[32] = {};
    std::memcpy(request, req, 32);
    int r = ps2_ds2_transfer(&pad->pads[port], request, int(length), reply);
    if (r <= 0) {
        ++pad->failed;
        return false;
    }
    // Only bytes inside both lengths are kept. Asking 5 bytes of a controller that answers 9
    // stores the header and the two button bytes, and the rest stays zero.
    uint32_t n = uint32_t(r) < length ? uint32_t(r) : length;
    std::memcpy(a.p + 296, reply, n < 32 ? n : 32);
    a.set_w(440, 0);
    return true;
}

// Offset 297 is reply byte 1, the id; 0xF3 shows that the controller was in configuration mode
// when it answered.
bool answered_f3(Area& a) { return a.b(297) == 0xF3; }

// Presence check: a valid id is stored as the current one.
bool read_id(Ps2Iop* iop, Area& a, int port, int slot, uint8_t* id) {
    if (!xfer(iop, a, port, slot, 5, 0x42))
        return false;
    *id = a.b(297);
    // The constant has a bit for each accepted high digit of the id: 0 to 7, 14 and 15. So 0x41,
    // 0x73 and 0xF3 pass, while 0x80 to 0xDF are refused.
    if (*id == 0 || !((0xC0FFu >> (*id >> 4)) & 1))
        return false;
    a.b(193) = *id;
    return true;
}

// Forgets what was learned about the controller and arms identification. The caller must still set
// activity 2 at offset 432, and byte 199 is left alone because identification depends on it.
void find_start(Ps2Iop* iop, Area& a, SlotRecord& r) {
    for (uint32_t off : {192u, 193u, 194u, 195u, 197u, 198u})
        a.b(off) = 0;
    a.set_h(360, 0);
    a.set_h(372, 0);
    a.set_w(392, 0);
    std::memset(a.p + 240, 0, 8);
    // The default alignment gives motor byte 0 to actuator 0 and byte 1 to actuator 1, and leaves
    // the others unassigned.
    static const uint8_t kAlign[6] = {0, 1, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(a.p + 374, kAlign, 6);
    std::memset(a.p + 364, 0, 6);
    r.kind = Identify;
    r.step = r.index = r.retries = 0;
    ++iop->pad->searches;
}

// Activity 1 is plain reading, the state that accepts new requests.
void finish(Area& a, SlotRecord& r) {
    a.set_h(432, 1);
    r.kind = None;
}

// Clearing the counters gives each step its own ten attempts and starts its entries at 0.
void next_step(SlotRecord& r, uint8_t step) {
    r.step = step;
    r.retries = r.index = 0;
}

// Rule G: ten failures in a row forget the controller's id.
void rule_g(Area& a, SlotRecord& r) {
    // With the id at 0 the next answered read cannot match, so do_read starts a new search.
    if (++r.retries >= 10) {
        a.b(193) = 0;
        finish(a, r);
    }
}

// Rule E: ten failures in a row report the request as failed.
void rule_e(Area& a, SlotRecord& r) {
    // Unlike rule G this keeps the id, so reading goes on as before if the controller still
    // answers with it.
    if (++r.retries >= 10) {
        a.set_h(382, 1);
        finish(a, r);
    }
}

// Actuator direct values within the power budget shared by every slot.
uint32_t act_direct(Ps2Iop* iop, int port, int slot, uint32_t arg) {
    // Returns 0 and changes nothing unless the slot is reading and its controller is not marked,
    // by 1 in byte 192, as one without configuration mode.
    Area a = area(iop, port, slot);
    if (a.b(192) == 1 || a.h(432) != 1)
        return 0;
    uint8_t* bytes = ps2_iop_mem(iop, arg, 6);
    uint8_t want[6];
    std::memcpy(want, bytes, 6);
    // First adds up what the other open slots with a known controller already draw.
    uint32_t sum = 0;
    for (int i = 0; i < 8; ++i) {
        if (i == port * 4 + slot || !iop->pad->slots[i].open)
            continue;
        Area o = area(iop, i / 4, i % 4);
        uint32_t n = o.h(372) < 6 ? o.h(372) : 6;
        if (o.b(193) == 0)
            continue;
        for (uint32_t k = 0; k < n; ++k) {
            uint8_t m = o.b(374 + k);
            // Alignments past the six motor bytes drive nothing.
            if (m <= 5 && o.b(364 + m) != 0)
                sum += o.b(203 + 4u * m);
        }
    }
    // Grants the wanted motors in alignment order as long as they fit. If the others draw 40, a 10
    // unit motor brings the sum to 50, and a 20 unit one after it would make 70 and is cleared.
    for (uint32_t k = 0; k < 6; ++k) {
        uint8_t m = a.b(374 + k);
        if (m == 0xFF)
            continue;
        if (m > 5)
            fault(iop, 7, "PADMAN: motor alignment past the 6 motor bytes not implemented");
        if (want[m] == 0)
            continue;
        uint32_t use = a.b(203 + 4u * m);
        if (sum + use > kBudget)
            want[m] = 0;
        else
            sum += use;
    }
    // The granted values go back into the caller's buffer too, so the caller sees which motors
    // were refused. The count of 6 at 372 makes do_read start sending them.
    std::memcpy(bytes, want, 6);
    std::memcpy(a.p + 364, want, 6);
    a.set_h(372, 6);
    return 1;
}

void do_read(Ps2Iop* iop, Area& a, int port, int slot, SlotRecord& r) {
    // There are two request blocks, each starting with a counter, and the higher counter wins; a
    // tie takes the one at 128. Word +4 flags motor values at +12, and clearing it applies them
    // once.
    uint32_t block = a.w(128) < a.w(160) ? 160 : 128;
    if (a.w(block + 4)) {
        act_direct(iop, port, slot, a.addr + block + 12);
        a.set_w(block + 4, 0);
    }
    // Motor bytes past the stored count, or with no actuator aligned, are sent as 0.
    uint8_t motors[6] = {};
    uint32_t n = a.h(372) < 6 ? a.h(372) : 6;
    for (uint32_t k = 0; k < n; ++k)
        motors[k] = a.b(374 + k) != 0xFF ? a.b(364 + k) : 0;
    uint8_t id = a.b(193);
    if (xfer(iop, a, port, slot, exchange_length(id), 0x42, motors, 6)) {
        r.streak = 0;
        // The reply counts only if it carries the known id. A slot just opened has id 0, and a
        // controller whose mode changed answers another id, so both go to identification from
        // here.
        if (a.b(298) == 0x5A && a.b(297) == id && id != 0xF3) {
            // The next exchange clears 264 to 327, so a good reply is kept at 328 for
            // rebuild_frame.
            std::memcpy(a.p + 328, a.p + 296, 32);
            a.set_h(360, 1);
            a.set_h(380, a.b(192) == 1 ? 2 : 6);
            // A request stays marked busy (2) until the first good read after it. That covers the
            // new identification which a mode change causes.
            if (a.h(382) == 2 && a.h(434) == 0)
                a.set_h(382, 0);
        } else {
            a.set_h(360, 0);
            a.set_h(380, 5);
            find_start(iop, a, r);
            a.set_h(432, 2);
        }
        return;
    }
    a.set_h(360, 0);
    a.set_h(380, 7);
    a.set_w(392, a.w(392) + 1);
    // A few lost exchanges only mark the slot; ten in a row start a new search. One answered
    // exchange resets the count.
    if (++r.streak >= 10) {
        r.streak = 0;
        find_start(iop, a, r);
        a.set_h(432, 2);
    }
}

// Makes one exchange per call and so takes one step, or one table entry, per vblank: presence,
// entering configuration mode, description, tables, alignment, mask, leaving, and a last id check.
// Step 3 is a detour that ends the pass early.
void do_identify(Ps2Iop* iop, Area& a, int port, int slot, SlotRecord& r) {
    if (r.kind != Identify)
        fault(iop, 2, "PADMAN: activity without its thread");
    uint8_t id = 0;
    switch (r.step) {
    case 0:
        // This step has no retry limit, so an empty port is polled until something answers. Byte
        // 199 records the absence, so the next controller found is treated as new.
        if (read_id(iop, a, port, slot, &id) && id != 0xFF) {
            r.saved_id = id;
            a.b(193) = 0;
            a.set_h(380, 5);
            if (a.b(199))
                std::memset(a.p + 374, 0xFF, 6);
            next_step(r, 1);
        } else {
            a.set_h(380, 0);
            a.b(199) = 1;
        }
        return;
    case 1: {
        const uint8_t on = 1;
        // A controller that fails this ten times is taken as one without configuration mode: 192
        // becomes 1, and the id found in step 0 is used as it stands.
        if (xfer(iop, a, port, slot, exchange_length(r.saved_id), 0x43, &on, 1)) {
            a.b(192) = 2;
            next_step(r, 2);
        } else if (++r.retries >= 10) {
            a.b(192) = 1;
            a.b(193) = r.saved_id;
            finish(a, r);
        }
        return;
    }
    case 2:
        if (xfer(iop, a, port, slot, 9, 0x45) && answered_f3(a)) {
            // The tables at 200, 216 and 232 have room for four entries each, so larger counts
            // would write past them.
            auto cap = [](uint8_t v) { return uint8_t(v < 4 ? v : 4); };
            a.b(194) = a.b(299);
            a.b(195) = cap(a.b(300));
            a.b(196) = a.b(301);
            a.b(197) = cap(a.b(302));
            a.b(198) = cap(a.b(303));
            // A new controller found in a mode other than 0 is first switched to mode 0, unlocked.
            if (a.b(199) == 1 && a.b(196) != 0) {
                a.b(362) = a.b(363) = 0;
                next_step(r, 3);
            } else {
                // Goes to the first table that has entries, or straight to the alignment if none
                // has. The model reports 2 actuators, 1 combination and 2 modes, so its path runs
                // through 4, 5 and 6.
                next_step(r, a.b(197) ? 4 : a.b(198) ? 5 : a.b(195) ? 6 : 7);
            }
        } else {
            rule_g(a, r);
        }
        return;
    case 3: {
        const uint8_t mode[2] = {a.b(362), a.b(363)};
        if (xfer(iop, a, port, slot, 9, 0x44, mode, 2) && answered_f3(a)) {
            // The pass ends with the controller still in configuration mode and no id stored. The
            // next read sees 0xF3 against 0 and searches again, and with byte 199 now 0 that pass
            // does not come back to this step.
            a.b(193) = 0;
            a.b(199) = 0;
            finish(a, r);
        } else {
            rule_e(a, r);
        }
        return;
    }
    case 4:
    case 5:
    case 6: {
        // Steps 4, 5 and 6 each read one table, an entry per exchange, with the entry number as
        // the data byte.
        static const uint8_t kCommand[3] = {0x46, 0x47, 0x4C};
        const uint8_t index = r.index;
        if (!(xfer(iop, a, port, slot, 9, kCommand[r.step - 4], &index, 1) && answered_f3(a))) {
            rule_g(a, r);
            return;
        }
        // The last byte of an actuator entry, at 203 + 4 * index, is the draw that act_direct adds
        // up: 10 and 20 for the model. Modes arrive high byte first, so 00 04 is stored as 4.
        if (r.step == 4)
            std::memcpy(a.p + 200 + 4u * index, a.p + 301, 4);
        else if (r.step == 5)
            std::memcpy(a.p + 216 + 4u * index, a.p + 301, 4);
        else
            a.set_h(232 + 2u * index, uint32_t(a.b(301)) * 256 + a.b(302));
        ++r.index;
        r.retries = 0;
        uint8_t limit = r.step == 4 ? a.b(197) : r.step == 5 ? a.b(198) : a.b(195);
        // Skips tables without entries on the way to step 7.
        if (r.index >= limit)
            next_step(r, r.step == 4 && a.b(198) ? 5 : r.step != 6 && a.b(195) ? 6 : 7);
        return;
    }
    case 7: {
        uint8_t map[6];
        std::memcpy(map, a.p + 374, 6);
        if (xfer(iop, a, port, slot, 9, 0x4D, map, 6) && answered_f3(a))
            next_step(r, a.b(192) == 2 && (a.b(194) & 2) ? 8 : 9);
        else
            rule_e(a, r);
        return;
    }
    case 8:
        // The 0xF3 id is not required here. Reply byte 8 decides instead: without 0x5A there the
        // mask is stored as zero.
        if (xfer(iop, a, port, slot, 9, 0x41)) {
            if (a.b(304) == 0x5A)
                std::memcpy(a.p + 244, a.p + 299, 4);
            else
                std::memset(a.p + 244, 0, 4);
            next_step(r, 9);
        } else {
            rule_g(a, r);
        }
        return;
    case 9: {
        const uint8_t off = 0;
        if (xfer(iop, a, port, slot, 9, 0x43, &off, 1))
            next_step(r, 10);
        else
            rule_g(a, r);
        return;
    }
    default:
        // Out of configuration mode the controller shows its real id, which read_id stores for
        // do_read to compare against.
        if (read_id(iop, a, port, slot, &id)) {
            a.set_h(380, 5);
            a.b(199) = 0;
            finish(a, r);
        } else {
            rule_g(a, r);
        }
        return;
    }
}

// Main mode, actuator alignment and pressure requests: configuration mode in,
// the setting, configuration mode out.
void do_request(Ps2Iop* iop, Area& a, int port, int slot, SlotRecord& r, uint32_t activity) {
    if (r.kind < MainMode)
        fault(iop, activity, "PADMAN: activity without its thread");
    const uint8_t on = 1, off = 0;
    // The closing step number is 3 for pressure and 2 for the others, so the test for `last` must
    // come before the pressure branch, which takes whatever is left.
    uint8_t last = r.kind == Pressure ? 3 : 2;
    bool ok = false;
    bool step_done = true;
    if (r.step == 0) {
        ok = xfer(iop, a, port, slot, exchange_length(a.b(193)), 0x43, &on, 1);
    } else if (r.step == last) {
        ok = xfer(iop, a, port, slot, 9, 0x43, &off, 1);
    } else if (r.step == 1) {
        uint8_t data[6];
        uint8_t command = 0x44;
        uint32_t n = 2;
        if (r.kind == MainMode) {
            data[0] = a.b(362);
            data[1] = a.b(363);
        } else if (r.kind == Alignment) {
            command = 0x4D;
            std::memcpy(data, a.p + 374, 6);
            n = 6;
        } else {
            command = 0x4F;
            // Four bytes are sent, though the model reads its mask from the first three.
            std::memcpy(data, a.p + 240, 4);
            n = 4;
        }
        ok = xfer(iop, a, port, slot, 9, command, data, n) && answered_f3(a);
    } else {
        // Pressure: one 0x40 exchange for each of the twelve buttons.
        const uint8_t data[2] = {r.index, a.b(248 + r.index)};
        ok = xfer(iop, a, port, slot, 9, 0x40, data, 2) && answered_f3(a);
        // Stays in this step until the twelfth button is done, with ten attempts for each. Without
        // failures a pressure request takes 1 + 1 + 12 + 1 = 15 vblanks.
        if (ok && r.index < 11) {
            ++r.index;
            r.retries = 0;
            step_done = false;
        }
    }
    if (!ok) {
        // If giving up leaves the controller in configuration mode, the next read meets 0xF3 and
        // identifies it again.
        rule_e(a, r);
        return;
    }
    if (!step_done)
        return;
    if (r.step == last) {
        if (r.kind == Pressure)
            a.set_h(262, 1);
        // The stored id is not updated here. After a change from 0x41 to 0x73 the next read finds
        // the mismatch and identification learns the new id.
        finish(a, r);
        return;
    }
    next_step(r, uint8_t(r.step + 1));
}

// Runs one activity, and with it one controller exchange, per vblank. A request accepted below
// makes its first exchange in the same call.
void work_slot(Ps2Iop* iop, int port, int slot) {
    Area a = area(iop, port, slot);
    SlotRecord& r = iop->pad->slots[port * 4 + slot];
    uint32_t pending = a.h(434);
    if (pending == 3)
        fault(iop, 14, "PADMAN: port close not implemented yet");
    if (pending != 0) {
        // A request can start only from plain reading. In any other activity it is dropped and
        // reported as failed.
        if (a.h(432) == 1) {
            if (pending < 4 || pending > 6)
                fault(iop, pending, "PADMAN: request not implemented yet");
            a.set_h(360, 0);
            a.set_h(380, 5);
            // Pending 4, 5 and 6 become MainMode, Alignment and Pressure, so the enum values must
            // keep this distance of 2.
            r.kind = uint8_t(pending - 2);
            r.step = r.index = r.retries = 0;
            a.set_h(434, 0);
            a.set_h(382, 2);
            a.set_h(432, pending);
        } else {
            a.set_h(434, 0);
            a.set_h(382, 1);
        }
    }
    uint32_t activity = a.h(432);
    switch (activity) {
    case 0: return;
    case 1: do_read(iop, a, port, slot, r); return;
    case 2:
        a.set_h(360, 0);
        do_identify(iop, a, port, slot, r);
        return;
    case 4:
    case 5:
    case 6:
        a.set_h(360, 0);
        do_request(iop, a, port, slot, r, activity);
        return;
    }
    fault(iop, activity, "PADMAN: activity not implemented yet");
}

void rebuild_frame(Ps2Iop* iop, Area& a) {
    uint8_t* f = a.p;
    f[0] = 0;
    f[1] = a.b(193);
    // The kept reply starts at 328, so its data bytes from 331 on land right after the id, and its
    // byte 2 moves to the end of the frame.
    std::memcpy(f + 2, a.p + 331, 29);
    f[31] = a.b(330);
    switch (f[1]) {
    case 0x12:
        f[2] = f[3] = 0xFF;
        f[4] = f[5] = 0;
        break;
    case 0x79: {
        // Pressure order: right, left, up, down, triangle, circle, cross, square, L1, R1, L2, R2.
        static const uint8_t kByte[12] = {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
        static const uint8_t kBit[12] = {0x20, 0x80, 0x10, 0x40, 0x10, 0x20, 0x40, 0x80, 0x04, 0x08, 0x01, 0x02};
        // Makes pressures agree with the buttons. These are active-low, so a set bit means
        // released and forces 0, while a pressed button with no pressure gets 1. Cross, j = 6,
        // tests bit 0x40 of f[3] and corrects f[14].
        for (int j = 0; j < 12; ++j) {
            bool released = f[kByte[j]] & kBit[j];
            if (released)
                f[8 + j] = 0;
            else if (f[8 + j] == 0)
                f[8 + j] = 1;
        }
        break;
    }
    case 0x31: fault(iop, 0, "PADMAN: pad type 0x31 not implemented");
    }
}

void publish(Ps2Iop* iop, int port, int slot) {
    Area a = area(iop, port, slot);
    uint32_t n = a.w(384);
    a.set_w(88, n);
    a.set_w(384, n + 1);
    a.set_w(92, a.w(392));
    // Gathers the low byte of fields scattered over the area into 100 to 116, within the part the
    // guest gets to see.
    static const uint16_t kStatus[17] = {192, 193, 194, 360, 195, 196, 197, 198, 262,
                                         362, 363, 372, 380, 382, 432, 434, 440};
    for (int i = 0; i < 17; ++i)
        a.b(100 + i) = a.b(kStatus[i]);
    std::memcpy(a.p + 32, a.p + 364, 8);
    std::memcpy(a.p + 40, a.p + 374, 8);
    std::memcpy(a.p + 48, a.p + 200, 16);
    std::memcpy(a.p + 64, a.p + 216, 16);
    std::memcpy(a.p + 80, a.p + 232, 8);
    std::memcpy(a.p + 117, a.p + 240, 8);
    // A length of 0 tells that bytes 0 to 31 hold no fresh frame; they still keep the last one
    // built.
    std::memset(a.p + 96, 0, 4);
    if (a.h(360) == 1) {
        rebuild_frame(iop, a);
        a.b(96) = 32;
    }
    // This copy must come last, as it sends the finished 128 bytes. Even counters go to the first
    // half of the guest buffer and odd ones to the second, so the previous frame stays intact
    // while this one is written.
    std::memcpy(ps2_iop_ee_mem(iop, a.w(388) + 128 * (n % 2), 128), a.p, 128);
    ++iop->pad->frames;
}

void open_slot(Ps2Iop* iop, uint32_t buffer, uint32_t port, uint32_t slot) {
    Ps2IopPad* pad = iop->pad;
    uint8_t* req = ps2_iop_mem(iop, buffer, 24);
    if (port > 1 || slot > 3) {
        wr32(req + 12, 0);
        return;
    }
    Area a = area(iop, int(port), int(slot));
    // The address of the request blocks is returned, and the blocks are reset, even for a slot
    // that is already open, although that open reports 0.
    wr32(req + 20, a.addr + 128);
    std::memset(a.p + 128, 0, 12);
    std::memset(a.p + 160, 0, 12);
    SlotRecord& r = pad->slots[port * 4 + slot];
    if (r.open) {
        wr32(req + 12, 0);
        return;
    }
    r.open = 1;
    r.kind = None;
    r.streak = 0;
    a.set_h(428, port);
    a.set_h(430, slot);
    a.set_h(380, 5);
    a.b(193) = 0;
    a.set_h(382, 0);
    a.set_w(384, 0);
    a.set_w(388, rd32(req + 16));
    a.set_h(360, 0);
    a.set_h(372, 0);
    a.set_h(262, 0);
    a.set_h(434, 0);
    a.set_w(444, 0);
    a.b(199) = 1;
    a.set_w(440, 0);
    // Opens straight into reading. With the id at 0, the first answered read, or ten failed ones,
    // leads to identification.
    a.set_h(432, 1);
    wr32(req + 12, 1);
}

// Commands 6, 8 and 10: a setting the next vblanks carry out.
uint32_t request(Ps2Iop* iop, uint32_t command, uint32_t buffer, uint32_t port, uint32_t slot) {
    if (port > 1 || slot > 3)
        fault(iop, command, "PADMAN: port or slot out of range (the module does not check them)");
    Area a = area(iop, int(port), int(slot));
    const uint8_t* req = ps2_iop_mem(iop, buffer, 24);
    // Refused unless the slot is reading, its controller has configuration mode, and no earlier
    // request is still busy.
    if (a.h(432) != 1 || a.b(192) <= 1 || a.h(382) == 2)
        return 0;
    switch (command) {
    case 6: {
        uint32_t mode = rd32(req + 12);
        // The mode is an index into the table read with 0x4C, so the model, with 2 modes, accepts
        // 0 and 1.
        if (mode >= a.b(195))
            return 0;
        a.b(362) = uint8_t(mode);
        a.b(363) = uint8_t(rd32(req + 16));
        a.set_h(434, 4);
        break;
    }
    case 8:
        std::memcpy(a.p + 374, req + 12, 6);
        a.set_h(434, 5);
        break;
    default:
        if (!(a.b(194) & 2))
            return 0;
        // The button and stick bits, the low six, are always set, and the guest's pressure bits go
        // above them. 0xFFF becomes 0x3FFFF, which selects the 18 data bytes.
        a.set_w(240, rd32(req + 12) * 64 + 63);
        std::memset(a.p + 248, 2, 12);
        a.set_h(434, 6);
        break;
    }
    // Returning 1 means only that the request was accepted; field 382 later shows whether it
    // succeeded.
    a.set_h(382, 2);
    return 1;
}

} // namespace

extern "C" {

int ps2_iop_pad_start(Ps2Iop* iop, const char*) {
    auto* pad = static_cast<Ps2IopPad*>(std::calloc(1, sizeof(Ps2IopPad)));
    if (!pad)
        fault(iop, 0, "out of host memory");
    // The new record is allocated first, so running out of memory leaves the old one in place.
    ps2_iop_pad_free(iop);
    iop->pad = pad;
    pad->mode_word = 1;
    pad->areas = ps2_iop_static(iop, kAreasBytes);
    std::memset(ps2_iop_mem(iop, pad->areas, kAreasBytes), 0, kAreasBytes);
    ps2_ds2_reset(&pad->pads[0], 1);
    ps2_ds2_reset(&pad->pads[1], 0);
    // Counting from the current vblank keeps catch_up from replaying those that passed before the
    // start.
    pad->last_vblank = iop->kernel ? iop->kernel->vblank_count : 0;
    return 1;
}

void ps2_iop_pad_free(Ps2Iop* iop) {
    std::free(iop->pad);
    iop->pad = nullptr;
}

// Port 1, slot 2 lies at 1808 + 904 = 2712 from the start. Nothing is checked here, so callers
// must keep the port to 0 or 1 and the slot to 0 to 3.
uint32_t ps2_iop_pad_slot_addr(Ps2Iop* iop, int port, int slot) {
    return iop->pad->areas + uint32_t(port) * kPortBytes + uint32_t(slot) * kAreaBytes;
}

Ps2Ds2* ps2_iop_pad_model(Ps2Iop* iop, int port) {
    if (!iop || !iop->pad || port < 0 || port > 1)
        return nullptr;
    // The record stays owned by the pad state, so the pointer ends with ps2_iop_pad_free or the
    // next start.
    return &iop->pad->pads[port];
}

uint32_t ps2_iop_pad_call(Ps2Iop* iop, uint32_t server, uint32_t, uint32_t buffer, uint32_t, uint32_t) {
    Ps2IopPad* pad = iop->pad;
    if (server == kExt) {
        ++pad->ext;
        return buffer;
    }
    ++pad->calls;
    // The request buffer is also the answer: results are written into it, at an offset that
    // depends on the command, and its address is returned.
    uint8_t* req = ps2_iop_mem(iop, buffer, 128);
    uint32_t command = rd32(req), port = rd32(req + 4), slot = rd32(req + 8);
    if (command == 0 || command > 22) {
        ++pad->invalid;
        return buffer;
    }
    ++pad->commands[command];
    switch (command) {
    case 1: open_slot(iop, buffer, port, slot); break;
    case 2:
    case 17: ++pad->invalid; break;
    case 6: wr32(req + 20, request(iop, 6, buffer, port, slot)); break;
    case 7:
        if (port > 1 || slot > 3)
            fault(iop, 7, "PADMAN: port or slot out of range (the module does not check them)");
        // The six motor values at +12 are changed in place, so the result goes behind them at +20.
        wr32(req + 20, act_direct(iop, int(port), int(slot), buffer + 12));
        break;
    case 8: wr32(req + 20, request(iop, 8, buffer, port, slot)); break;
    case 10: wr32(req + 16, request(iop, 10, buffer, port, slot)); break;
    case 16:
        for (const SlotRecord& r : pad->slots)
            if (r.open)
                fault(iop, 16, "PADMAN: scePadInit with open ports not implemented yet");
        ++pad->inits;
        pad->initialised = 1;
        pad->mode_word = 1;
        pad->init_arg = rd32(req + 16);
        pad->last_vblank = iop->kernel ? iop->kernel->vblank_count : 0;
        wr32(req + 12, 1);
        break;
    case 18: wr32(req + 12, 0x403); break;
    case 19: break;
    case 20:
        pad->mode_word = port; // the word at +4
        wr32(req + 8, 1);
        break;
    default: fault(iop, command, "PADMAN: command not implemented yet");
    }
    return buffer;
}

void ps2_iop_pad_vblank(Ps2Iop* iop) {
    Ps2IopPad* pad = iop->pad;
    if (!pad || !pad->initialised)
        return;
    ++pad->vblanks;
    // Input is sampled before the exchanges, so a read in this vblank reports the current buttons.
    if (iop->pad_input)
        for (int port = 0; port < 2; ++port)
            if (pad->pads[port].connected)
                iop->pad_input(iop->pad_input_user, port, &pad->pads[port]);
    for (int i = 0; i < 8; ++i)
        if (pad->slots[i].open)
            work_slot(iop, i / 4, i % 4);
    // A separate pass, so that the exchanges of both ports are finished before the first frame is
    // published.
    for (int i = 0; i < 8; ++i)
        if (pad->slots[i].open)
            publish(iop, i / 4, i % 4);
}

void ps2_iop_pad_catch_up(Ps2Iop* iop) {
    if (!iop->pad || !iop->kernel)
        return;
    // Runs the pad once for each vblank missed. The count moves on even before initialisation,
    // when the call itself does nothing, so no backlog builds up.
    while (iop->pad && iop->pad->last_vblank != iop->kernel->vblank_count) {
        ++iop->pad->last_vblank;
        ps2_iop_pad_vblank(iop);
    }
}

void ps2_iop_pad_stats(const Ps2Iop* iop, Ps2IopPadStats* out) {
    std::memset(out, 0, sizeof *out);
    const Ps2IopPad* pad = iop->pad;
    if (!pad)
        return;
    out->calls = pad->calls;
    out->invalid = pad->invalid;
    out->ext = pad->ext;
    std::memcpy(out->commands, pad->commands, sizeof out->commands);
    out->vblanks = pad->vblanks;
    out->frames = pad->frames;
    out->transfers = pad->transfers;
    out->failed = pad->failed;
    out->searches = pad->searches;
    for (int i = 0; i < 8; ++i) {
        // The address is worked out by hand because `iop` is const here and ps2_iop_pad_slot_addr
        // takes a mutable one.
        const uint8_t* a = iop->ram + pad->areas + uint32_t(i / 4) * kPortBytes + uint32_t(i % 4) * kAreaBytes;
        // Takes the low byte of each state field, which is enough for the small values kept there.
        out->slots[i] = {pad->slots[i].open, a[380], a[193], a[382], a[432], a[262]};
    }
    out->port0_id = ps2_ds2_id(&pad->pads[0]);
    out->port0_locked = pad->pads[0].mode_lock;
    out->port0_small = pad->pads[0].small_motor;
    out->port0_large = pad->pads[0].large_motor;
}

} // extern "C"
