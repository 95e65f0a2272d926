// The ADX stream module (CRI_ADXI), server 0x7D000000: its start, the RPC
// functions, the DTX exchange of stream chunks and player commands with the
// EE once per vblank, and the statistics.
#include "iop/iop_internal.h"
#include "iop/adx/ps2_iop_cri.h"
#include "runtime/ps2_kernel.h"

#include <algorithm>
#include <cstdlib>

using namespace ps2_iop_detail;

namespace ps2_iop_detail {
void cri_player_start(Ps2Iop* iop, Ps2CriPlayer& p, uint32_t function);
void cri_output_init(Ps2Iop* iop);
} // namespace ps2_iop_detail

namespace {

// Offsets from the module base at which the handles start. Links take 32 steps of 20 bytes, 1024
// to 1663, and so end below the players. DTX handles use offset 0 onward in 8 steps of 68.
constexpr uint32_t kLinksAt = 1024, kPlayersAt = 1792;
// As a wanted length this asks get for everything it can give in one piece: the contiguous run of
// a ring or the whole head chunk of an SJUNI.
constexpr int32_t kAll = 0x7FFFFFFF;

[[noreturn]] void fault(Ps2Iop* iop, uint32_t function, const char* text) {
    ps2_iop_fault(iop, PS2_CRI_SERVER, function, text);
}

// The last valid byte offset is 8 * 68 - 1 = 543, and offset 136 selects slot 2. A handle below
// the base wraps to a large unsigned value and faults too.
Ps2CriDtx& dtx_of(Ps2Iop* iop, uint32_t handle, uint32_t function) {
    uint32_t off = handle - iop->cri->base;
    if (off > 543 || off % 68)
        fault(iop, function, "DTX handle unknown");
    return iop->cri->dtx[off / 68];
}

Ps2CriLink& link_of(Ps2Iop* iop, uint32_t handle) {
    uint32_t off = handle - iop->cri->base - kLinksAt;
    if (off > 639 || off % 20)
        fault(iop, 0, "SJX handle unknown");
    return iop->cri->links[off / 20];
}

// Unlike the DTX and link lookups this one also demands a slot in use, so a command for a
// destroyed player faults instead of touching blank state.
Ps2CriPlayer& player_of(Ps2Iop* iop, uint32_t handle) {
    uint32_t off = handle - iop->cri->base - kPlayersAt;
    if (off > 159 || off % 20 || !iop->cri->players[off / 20].in_use)
        fault(iop, 0, "IOPRNA handle unknown");
    return iop->cri->players[off / 20];
}

int32_t clamp255(int32_t v) { return std::clamp(v, 0, 255); }

// A slot of -1 means the channel has no tap, so callers need not check. Volumes are limited to
// 0..255 here, and 255 passes a sample unchanged in the mixer.
void set_tap(Ps2IopCri* m, int32_t slot, int32_t left, int32_t right) {
    if (slot < 0)
        return;
    m->tap_volume[slot][0] = clamp255(left);
    m->tap_volume[slot][1] = clamp255(right);
}

// Player create: the channels' input joints follow a0..a1 at request + 8.
uint32_t player_create(Ps2Iop* iop, uint32_t request, int32_t channels, uint32_t core) {
    Ps2IopCri* m = iop->cri;
    int idx = -1;
    // The slot search comes before the argument checks: with all 8 players taken the guest gets 0,
    // even for arguments that would otherwise fault.
    for (int i = 0; i < 8 && idx < 0; ++i)
        if (!m->players[i].in_use)
            idx = i;
    if (idx < 0)
        return 0;
    if (core > 1 || channels < 0)
        fault(iop, 1032, "PSM_Create: illegal core number or channel count (the module stops)");
    if (channels > 2)
        fault(iop, 1032, "IOPRNA: more than 2 channels (overflows the module's object)");
    Ps2CriPlayer& p = m->players[idx];
    p = Ps2CriPlayer{};
    // Slot 0 is a real tap, so the zeroed default cannot stand for no tap.
    p.taps[0] = p.taps[1] = -1;
    p.channels = channels;
    p.core = int32_t(core);
    for (int k = 0; k < channels; ++k) {
        uint32_t h = iop_rd32(iop, request + 8 + 4u * uint32_t(k));
        if (!h)
            fault(iop, 1032, "PSM_Create: NULL SJ (the module stops)");
        // The result is dropped on purpose: the lookup is called because it faults on a handle
        // that names no live joint.
        ps2_iop_cri_joint(iop, h);
        p.input[k] = h;
    }
    for (int k = 0; k < channels; ++k) {
        // Each player owns 2048 bytes of the ring area, 1024 per channel, so player 3, channel 1
        // starts at 3 * 2048 + 1024 = 7168. The ring has no spill area.
        uint32_t ring = m->ring_area + 2048u * uint32_t(idx) + 1024u * uint32_t(k);
        p.ring[k] = ps2_iop_cri_sj_create(iop, PS2_SJ_RBF, ring, 1024, 0);
        if (!p.ring[k])
            fault(iop, 1032, "PSM_Create: SJRBF pool full (the module stops)");
    }
    for (int k = 0; k < channels; ++k) {
        int32_t slot = -1;
        for (int s = 0; s < 32 && slot < 0; ++s)
            if (!m->taps[s])
                slot = s;
        // Running out of taps does not fail the create. The player still gets its handle and
        // rings, but the mixer has no tap through which to read them.
        if (slot < 0) {
            // Both channels or neither: a lone channel 0 would play on its own.
            if (k == 1) {
                m->taps[p.taps[0]] = 0;
                p.taps[0] = -1;
            }
            break;
        }
        // The tap holds the ring's handle, and a nonzero entry marks the slot as taken. The mixer
        // finds the samples through this table and not through the player.
        m->taps[slot] = p.ring[k];
        p.taps[k] = slot;
    }
    p.in_use = 1;
    p.playing = channels;
    if (channels >= 1)
        p.volume[0] = 255;
    if (channels == 2)
        p.volume[1] = 255;
    p.rate = 48000;
    // Two channels start hard left and hard right at full volume, while a single one goes to both
    // sides.
    if (channels == 2) {
        set_tap(m, p.taps[0], 255, 0);
        set_tap(m, p.taps[1], 0, 255);
    } else if (channels == 1) {
        set_tap(m, p.taps[0], 255, 255);
    }
    return m->base + kPlayersAt + 20u * uint32_t(idx);
}

// Stops the feeding from input to ring. Samples already in the rings are still mixed, because the
// mixer looks at the taps and not at these flags.
void player_stop(Ps2CriPlayer& p) {
    if (p.playing > 0) {
        p.active[0] = 0;
        if (p.playing != 1)
            p.active[1] = 0;
    }
    p.started = 0;
}

void player_command(Ps2Iop* iop, Ps2CriPlayer& p, uint32_t command, int32_t v, int32_t w) {
    Ps2IopCri* m = iop->cri;
    switch (command) {
    case 0:
        cri_player_start(iop, p, 1024);
        break;
    case 1:
        player_stop(p);
        break;
    case 2:
        if (v == 1)
            cri_player_start(iop, p, 1026);
        else
            player_stop(p);
        break;
    case 3:
        // The number of playing channels changes just while the player is stopped and within what
        // it was created with; otherwise the command is dropped.
        if (v < 0 || v > p.channels || p.started != 0)
            break;
        p.playing = v;
        if (p.channels > 0) {
            // Reroutes the taps with the stored volumes: one side per channel for two channels,
            // both sides for each channel otherwise.
            if (v == 2) {
                set_tap(m, p.taps[0], p.volume[0], 0);
                if (p.channels >= 2)
                    set_tap(m, p.taps[1], 0, p.volume[1]);
            } else {
                set_tap(m, p.taps[0], p.volume[0], p.volume[0]);
                if (p.channels >= 2)
                    set_tap(m, p.taps[1], p.volume[1], p.volume[1]);
            }
        }
        break;
    case 4:
        // Takes effect at the next start, because cri_player_start chooses the converter from the
        // rate.
        p.rate = v;
        break;
    case 5:
        if (p.channels > 0) {
            if (p.playing == 2) {
                set_tap(m, p.taps[0], w, 0);
                if (p.channels >= 2)
                    set_tap(m, p.taps[1], 0, w);
            } else {
                set_tap(m, p.taps[0], w, w);
                if (p.channels >= 2)
                    set_tap(m, p.taps[1], w, w);
            }
            // Kept besides the tap volumes so that command 3 can apply it again after a change of
            // routing. It is stored as received; the limit to 0..255 is applied in set_tap.
            p.volume[0] = w;
            if (p.channels == 2)
                p.volume[1] = w;
        }
        break;
    case 8:
        // With the value 1 the tick empties the player's input joints before it exchanges buffers.
        p.discard = uint8_t(v);
        break;
    default:
        break;
    }
}

// The buffer starts with a record count, and the 16-byte records follow at offset 16. Kind 1
// records put a chunk on the lane of a link's joint: lane in byte 1, link handle at +4, address at
// +8, length at +12. Kind 2 records hold a 16-bit command, a player handle and two arguments.
void consume(Ps2Iop* iop, Ps2CriDtx& d) {
    Ps2IopCri* m = iop->cri;
    uint32_t count = iop_rd32(iop, d.work);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t r = d.work + 16 + 16 * i;
        const uint8_t* b = ps2_iop_mem(iop, r, 16);
        if (d.kind == 1) {
            if (b[0] != 0)
                continue;
            Ps2CriLink& l = link_of(iop, rd32(b + 4));
            Ps2CriJoint* j = ps2_iop_cri_joint(iop, l.joint);
            ps2_iop_cri_sj_put(iop, j, int8_t(b[1]), {rd32(b + 8), int32_t(rd32(b + 12))});
            ++m->records_in;
        } else if (d.kind == 2) {
            uint16_t command = uint16_t(b[0] | b[1] << 8);
            Ps2CriPlayer& p = player_of(iop, rd32(b + 4));
            ++m->records_in;
            player_command(iop, p, command, int32_t(rd32(b + 8)), int32_t(rd32(b + 12)));
        }
    }
}

void produce(Ps2Iop* iop, Ps2CriDtx& d) {
    Ps2IopCri* m = iop->cri;
    if (d.kind == 1) {
        // The records stop where the trailer begins, whatever the buffer's size.
        uint32_t room = d.size >= 80 ? (d.size - 80) / 16 : 0;
        // The 80 bytes are the 16-byte header and the 64-byte trailer. A 1024-byte buffer holds
        // (1024 - 80) / 16 = 59 records; a 4096-byte one has room for 251 and is held to 128.
        uint32_t limit = std::min<uint32_t>(128, room);
        uint32_t n = 0;
        for (Ps2CriLink& l : m->links) {
            if (!l.in_use)
                continue;
            Ps2CriJoint* j = ps2_iop_cri_joint(iop, l.joint);
            // The limit is shared by all links. Once it is reached, chunks not yet taken stay in
            // their joints and can go out in a later exchange.
            while (n < limit) {
                Ps2CriChunk c = ps2_iop_cri_sj_get(iop, j, int32_t(l.lane), kAll);
                if (c.length == 0)
                    break;
                uint8_t* b = ps2_iop_mem(iop, d.work + 16 + 16 * n, 16);
                b[0] = 0;
                b[1] = uint8_t(l.lane);
                b[2] = uint8_t(l.id);
                b[3] = l.spare;
                wr32(b + 4, l.tag);
                wr32(b + 8, c.address);
                wr32(b + 12, uint32_t(c.length));
                ++n;
                ++m->records_out;
            }
        }
        iop_wr32(iop, d.work, n);
    } else if (d.kind == 2) {
        // Player buffers carry commands toward the IOP alone, so the reply is an empty list, yet
        // the buffer still travels to pass the turn.
        iop_wr32(iop, d.work, 0);
    }
}

// The two sides take turns with one buffer. While pending is set the EE has the turn, and a higher
// sequence number in the buffer's last word shows that it has answered. After create the number is
// 0: the EE answers with 1, this side sends 2, and the next answer must exceed 2.
void exchange(Ps2Iop* iop, Ps2CriDtx& d) {
    Ps2IopCri* m = iop->cri;
    if (d.pending) {
        uint32_t seq = iop_rd32(iop, d.work + d.size - 4);
        // No newer number means no answer yet, so the work buffer must stay untouched until a
        // later tick.
        if (int32_t(seq) <= int32_t(d.sequence))
            return;
        consume(iop, d);
        d.sequence = seq;
        d.pending = 0;
        ++m->from_ee;
    }
    // Has to follow consume, since both use the same work buffer and this overwrites the received
    // records. The new number goes in before the copy so that the EE receives it with the records.
    produce(iop, d);
    ++d.sequence;
    iop_wr32(iop, d.work + d.size - 4, d.sequence);
    std::memcpy(ps2_iop_ee_mem(iop, d.ee_address, d.size), ps2_iop_mem(iop, d.work, d.size), d.size);
    d.pending = 1;
    ++m->to_ee;
}

void discard_inputs(Ps2Iop* iop, Ps2CriPlayer& p) {
    bool gave = true;
    // One get yields a single contiguous run or node, so the passes repeat until no channel gives
    // data any more.
    while (gave) {
        gave = false;
        for (int k = 0; k < std::min(p.channels, 2); ++k) {
            Ps2CriJoint* j = ps2_iop_cri_joint(iop, p.input[k]);
            Ps2CriChunk c = ps2_iop_cri_sj_get(iop, j, 1, kAll);
            if (c.length == 0)
                continue;
            gave = true;
            // The emptied space goes back to lane 0. An SJUNI needs the chunk itself, a ring just
            // the byte count, and a block takes nothing back.
            if (j->kind == PS2_SJ_UNI)
                ps2_iop_cri_sj_put(iop, j, 0, c);
            else if (j->kind == PS2_SJ_RBF && c.address)
                j->free_count += uint32_t(c.length);
        }
    }
}

// Succeeds when the text begins with key and a digit follows at once. Text after the digits is
// ignored, so "thpri=40x" gives 40, and value stays untouched on failure.
int digit_after(const char* s, size_t n, const char* key, int* value) {
    size_t k = std::strlen(key);
    if (n <= k || std::strncmp(s, key, k) != 0 || s[k] < '0' || s[k] > '9')
        return 0;
    int v = 0;
    for (size_t i = k; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + (s[i] - '0');
    *value = v;
    return 1;
}

} // namespace

extern "C" {

int ps2_iop_cri_start(Ps2Iop* iop, const char* arguments, uint32_t length) {
    auto* m = static_cast<Ps2IopCri*>(std::calloc(1, sizeof(Ps2IopCri)));
    if (!m)
        fault(iop, 0, "out of host memory");
    // The old state is released after the new allocation has succeeded, and a repeated start
    // begins again from zeroed state.
    std::free(iop->cri);
    iop->cri = m;
    m->base = ps2_iop_static(iop, PS2_CRI_BLOCK_SIZE);
    m->thread_priority = 39;
    m->spucore = 0;
    // The arguments are NUL-separated strings within length bytes: "thpri=20" is 8 characters
    // long, so the next one starts at 9. Strings that match neither key are skipped, and so is a
    // spucore other than 0 or 1.
    for (uint32_t at = 0; arguments && at < length;) {
        const char* s = arguments + at;
        size_t n = strnlen(s, length - at);
        size_t cmp = std::min<size_t>(n, 63);
        int v;
        if (digit_after(s, cmp, "thpri=", &v))
            m->thread_priority = v;
        else if (digit_after(s, cmp, "spucore=", &v) && (v == 0 || v == 1))
            m->spucore = v;
        at += uint32_t(n) + 1;
    }
    // Slot 0 carries stream chunks and slot 1 player commands. Function 2 leaves the kind alone,
    // but function 3 blanks it with the rest of the slot, after which 1027 or 1034 must set it
    // again.
    m->dtx[0].kind = 1;
    m->dtx[1].kind = 2;
    m->last_vblank = iop->kernel ? iop->kernel->vblank_count : 0;
    m->ring_area = ps2_iop_static(iop, PS2_CRI_RING_AREA);
    cri_output_init(iop);
    return 1;
}

void ps2_iop_cri_free(Ps2Iop* iop) {
    std::free(iop->cri);
    iop->cri = nullptr;
}

uint32_t ps2_iop_cri_call(Ps2Iop* iop, uint32_t function, uint32_t request, uint32_t) {
    // Sound up to the current cycle is rendered with the old state first, so the call affects just
    // what is played after it.
    ps2_iop_cri_audio(iop);
    Ps2IopCri* m = iop->cri;
    ++m->calls;
    // The arguments are copied out before the switch because replies are written over the same 16
    // bytes.
    uint8_t* q = ps2_iop_mem(iop, request, 16);
    uint32_t a0 = rd32(q), a1 = rd32(q + 4), a2 = rd32(q + 8), a3 = rd32(q + 12);
    switch (function) {
    case 2: {
        uint32_t reply = 0;
        // A misaligned address or size, a slot above 7 or a slot in use is answered with 0. Size 0
        // passes the alignment test and therefore needs its own check.
        if (a1 % 64 == 0 && a2 % 32 == 0 && a3 % 64 == 0 && a0 <= 7 && !m->dtx[a0].in_use) {
            if (a3 == 0)
                fault(iop, 2, "DTX_Create: work buffer smaller than its 64-byte trailer");
            Ps2CriDtx& d = m->dtx[a0];
            std::memset(ps2_iop_mem(iop, a2, a3), 0, a3);
            d.sequence = 0;
            d.ee_address = a1;
            d.work = a2;
            d.size = a3;
            // Pending from the start gives the EE the first turn: the cleared trailer holds 0,
            // equal to the slot's sequence, so ticks wait for its first answer.
            d.in_use = d.pending = 1;
            reply = m->base + 68 * a0;
        }
        wr32(q, reply);
        break;
    }
    case 3:
        dtx_of(iop, a0, 3) = Ps2CriDtx{};
        break;
    case 1024: {
        uint32_t reply = 0;
        // The lowest unused link is taken, and the reply stays 0 when all 32 are in use.
        for (int k = 0; k < 32; ++k) {
            Ps2CriLink& l = m->links[k];
            if (l.in_use)
                continue;
            l = Ps2CriLink{1, 0, 0, a1, a0, a3, a2 == 1 ? 0u : 1u};
            reply = m->base + kLinksAt + 20u * uint32_t(k);
            break;
        }
        wr32(q, reply);
        break;
    }
    case 1025:
        link_of(iop, a0).in_use = 0;
        break;
    case 1026:
        link_of(iop, a0).id = uint16_t(a1);
        break;
    case 1027:
        m->dtx[0].kind = 1;
        break;
    case 1032:
        wr32(q, player_create(iop, request, int32_t(a0), a1));
        break;
    case 1033: {
        Ps2CriPlayer& p = player_of(iop, a0);
        // Frees the taps before the rings, so no tap is left naming a destroyed joint. The input
        // joints came from the guest and are not destroyed here.
        for (int k = 0; k < 2; ++k) {
            if (p.taps[k] >= 0)
                m->taps[p.taps[k]] = 0;
            if (p.ring[k])
                *ps2_iop_cri_joint(iop, p.ring[k]) = Ps2CriJoint{};
        }
        p = Ps2CriPlayer{};
        break;
    }
    case 1034:
        m->dtx[1].kind = 2;
        break;
    case 1056:
        wr32(q, ps2_iop_cri_sj_create(iop, PS2_SJ_RBF, a0, a1, a2));
        break;
    case 1057:
        wr32(q, ps2_iop_cri_sj_create(iop, PS2_SJ_MEM, a0, a1, 0));
        break;
    case 1058:
        wr32(q, ps2_iop_cri_sj_create(iop, PS2_SJ_UNI, a0, a1, a2));
        break;
    // The lookup faults on a dead handle, and blanking the slot makes it available to the next
    // create of that kind.
    case 1059:
        *ps2_iop_cri_joint(iop, a0) = Ps2CriJoint{};
        break;
    case 1060:
        std::memcpy(q, ps2_iop_cri_sj_id(ps2_iop_cri_joint(iop, a0)->kind), 16);
        break;
    case 1061:
        ps2_iop_cri_sj_reset(iop, ps2_iop_cri_joint(iop, a0));
        break;
    case 1062: {
        // Length 0 is the sign that nothing was taken: an empty ring still answers with the
        // address at its cursor.
        Ps2CriChunk c = ps2_iop_cri_sj_get(iop, ps2_iop_cri_joint(iop, a0), int32_t(a1), int32_t(a2));
        wr32(q, c.address);
        wr32(q + 4, uint32_t(c.length));
        break;
    }
    case 1063:
        ps2_iop_cri_sj_unget(iop, ps2_iop_cri_joint(iop, a0), int32_t(a1), {a2, int32_t(a3)});
        break;
    case 1064:
        ps2_iop_cri_sj_put(iop, ps2_iop_cri_joint(iop, a0), int32_t(a1), {a2, int32_t(a3)});
        break;
    case 1065:
        wr32(q, uint32_t(ps2_iop_cri_sj_amount(iop, ps2_iop_cri_joint(iop, a0), int32_t(a1))));
        break;
    case 1066: {
        int flag = 0;
        int32_t n = ps2_iop_cri_sj_available(iop, ps2_iop_cri_joint(iop, a0), int32_t(a1), int32_t(a2), &flag);
        wr32(q, flag ? 1u : 0u);
        wr32(q + 4, uint32_t(n));
        break;
    }
    default:
        ++m->ignored;
        break;
    }
    return request;
}

void ps2_iop_cri_tick(Ps2Iop* iop) {
    ps2_iop_cri_audio(iop);
    Ps2IopCri* m = iop->cri;
    ++m->ticks;
    // Runs before the exchange so that space freed here can go out in the same tick's records.
    for (Ps2CriPlayer& p : m->players)
        if (p.in_use && p.discard == 1 && p.channels > 0)
            discard_inputs(iop, p);
    for (Ps2CriDtx& d : m->dtx)
        if (d.in_use)
            exchange(iop, d);
}

void ps2_iop_cri_stats(const Ps2Iop* iop, Ps2IopCriStats* out) {
    *out = Ps2IopCriStats{};
    const Ps2IopCri* m = iop->cri;
    // Before the start or after the free there is no state, and the caller gets all zeros.
    if (!m)
        return;
    out->calls = m->calls;
    out->ticks = m->ticks;
    out->to_ee = m->to_ee;
    out->from_ee = m->from_ee;
    out->records_in = m->records_in;
    out->records_out = m->records_out;
    out->ignored = m->ignored;
    out->sj_errors = m->sj_errors;
    for (const Ps2CriJoint& j : m->joints)
        out->sj += j.kind != PS2_SJ_FREE;
    for (const Ps2CriLink& l : m->links)
        out->sjx += l.in_use;
    for (const Ps2CriDtx& d : m->dtx)
        out->dtx += d.in_use;
    for (const Ps2CriPlayer& p : m->players) {
        if (!p.in_use)
            continue;
        ++out->rna;
        out->started += p.started != 0;
        // Entries are packed: with player slots 0 and 3 in use they fill entries 0 and 1, so the
        // position does not tell the slot.
        Ps2IopCriPlayerStats& s = out->players[out->player_count++];
        s = {p.core, p.channels, p.started, p.rate, p.playing, {p.volume[0], p.volume[1]}, p.discard,
             {p.taps[0], p.taps[1]}, p.in_bytes};
    }
    out->halves = m->halves;
    out->mixed_blocks = m->mixed_blocks;
    out->nonzero_frames = m->nonzero_frames;
    out->peak = m->peak;
}

} // extern "C"
