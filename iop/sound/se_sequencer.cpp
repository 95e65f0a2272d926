// SE sequencer: sound-effect sequences of the game's sequence data block,
// seven groups of 32 slots, stepped once per module tick and sent as SE
// messages to the synthesizer's SE input ports.
#include "iop/sound/am_internal.h"

#include <algorithm>
#include <cstring>

using namespace am;

namespace {

constexpr uint32_t kTagSeqs = 0x53657371;
// Returned by load, select and the slot calls on failure; it can't collide with a slot number,
// which runs from 0 to 31.
constexpr uint32_t kFail = 0xFFFFFFFFu;
const char kLongMessage[] = "MODSESQ: message longer than the module's buffer (undefined in the module)";

// Clears flags, steps, accumulated time and position, then sets neutral values: 127 for volume, 64
// for pan and 1000 for a scale of one. Set and sequence become 0xFF, so routing that depends on
// the slot's set has to happen before this call.
void free_slot(Ps2SesqSlot *s)
{
    std::memset(s, 0, sizeof *s);
    s->set = s->sequence = 0xFF;
    s->seq_volume = s->set_volume = 127;
    s->seq_pan = s->set_pan = 64;
    s->seq_scale = s->set_scale = s->slot_scale = 1000;
}

// Leaves the group's own volume, pan and scale, its port table and data_addr alone, so callers set
// those themselves. With se_chunk at 0, select fails until a load succeeds.
void reset_group(Ps2SesqGroup *g)
{
    g->dir_chunk = g->se_chunk = 0;
    g->data_volume = 127;
    g->data_pan = 64;
    g->data_scale = 1000;
    g->in_use = g->playing = 0;
    for (auto &s : g->slots)
        free_slot(&s);
}

bool step_size(Ps2AmIo *io, uint32_t fn, const Ps2SesqGroup *g, Ps2SesqSlot *s)
{
    // Scales are in thousandths and each division truncates. With all of them at 1000 the product
    // is 1,000,000, so f / 1000 is 1000 and a step costs 128,000 time units. A larger scale gives
    // a smaller step and a faster sequence.
    uint32_t f = (uint32_t)s->seq_scale * s->seq_scale / 1000 * s->set_scale / 1000 * s->slot_scale / 1000 *
                 g->data_scale / 1000 * g->group_scale;
    // Below 1000 the divisor f / 1000 would be zero, so this must stay ahead of the division.
    if (f < 1000) {
        fault(io, fn, "MODSESQ: time scale 0 (division trap in the module)");
        return false;
    }
    s->step_size = 128000000u / (f / 1000);
    return true;
}

// A message being assembled for one slot, in the module's 16-byte buffer.
struct Msg {
    explicit Msg(Ps2AmIo *i) : io(i) {}
    Ps2AmIo *io;
    uint8_t b[16] = {};
    uint32_t n = 0;
    bool ok = true;
    void put(uint8_t x)
    {
        // The seventeenth byte raises the fault once and clears ok. Later bytes are dropped, and
        // event() tests ok so that a cut-off message isn't sent.
        if (n == 16) {
            if (ok)
                fault(io, 0, kLongMessage);
            ok = false;
            return;
        }
        b[n++] = x;
    }
    // Copies a variable-length quantity byte for byte.
    void copy_vlq(uint32_t &pos)
    {
        // Stops after the first byte with bit 7 clear: 0x81 0x00 copies both bytes, 0x05 copies
        // one. The test of ok also ends a long run of continuation bytes once the buffer is full.
        for (;;) {
            uint8_t x = rd8(io, pos++);
            put(x);
            if (!(x & 0x80) || !ok)
                return;
        }
    }
    void copy(uint32_t &pos, int count)
    {
        for (int i = 0; i < count; i++)
            put(rd8(io, pos++));
    }
};

// Finds the output port for a set. If ports[0] is 0xFF the table is ignored altogether; otherwise
// the first entry with a matching set number wins, and a set without an entry gets the default.
// With low_byte_default a default of 0x103 is taken as 3; without it, it stays 0x103 and send_to
// drops the message.
uint32_t route(const Ps2SesqGroup *g, uint8_t set, bool low_byte_default)
{
    uint32_t def = low_byte_default ? (g->default_port & 0xFF) : g->default_port;
    if (g->ports[0] == 0xFF)
        return def;
    for (int i = 0; i < 32; i++)
        if (g->set_numbers[i] == set)
            return g->ports[i];
    return def;
}

void send_to(Ps2IopAm *am, uint32_t port, uint32_t id, const uint8_t *b, uint32_t n)
{
    // Ports 0 to 8 exist; the 255 that init sets as default means no port, and such messages
    // vanish without being counted as drops.
    if (port > 8)
        return;
    Ps2SesqPort &p = am->se_ports[port];
    // The check asks for n + 14 bytes but the message is charged n + 6, so at least 8 bytes stay
    // unused after each accepted one. The tick sets bytes_used back to zero, so this is a budget
    // per tick.
    if (p.bytes_used + n + 14 > PS2_HSYN_INPUT_BYTES) {
        p.drops++;
        return;
    }
    p.bytes_used += n + 6;
    p.messages++;
    ps2_hsyn_put(&am->hsyn, port, id | port, b, n);
}

// The low byte is left zero for send_to, which ORs the port into it. Group 2, slot 5 gives
// 0xF1050200, and on port 3 the message carries 0xF1050203.
uint32_t slot_id(uint32_t g, uint32_t k) { return 0xF1u << 24 | k << 16 | g << 8; }

void send(Ps2IopAm *am, uint32_t g, uint32_t k, const uint8_t *b, uint32_t n)
{
    const Ps2SesqGroup *gr = &am->groups[g];
    send_to(am, route(gr, gr->slots[k].set, false), slot_id(g, k), b, n);
}

// Must run before stop_slot: that may free the slot, and the set number that chooses the port
// would then be 0xFF.
void send_stop(Ps2IopAm *am, uint32_t g, uint32_t k)
{
    const uint8_t stop[2] = {0xC0, 0x1F};
    send(am, g, k, stop, 2);
}

// Changes bookkeeping and sends nothing, so a caller that wants the voices silenced calls
// send_stop first. A slot started with the release flag is freed here; others stay selected and
// can be played again.
void stop_slot(Ps2SesqGroup *g, uint32_t k)
{
    Ps2SesqSlot &s = g->slots[k];
    g->playing &= ~(1u << k);
    s.flags &= ~(uint32_t)PS2_SESQ_PLAYING;
    if (s.flags & PS2_SESQ_RELEASE) {
        g->in_use &= ~(1u << k);
        free_slot(&s);
    }
}

uint8_t scaled_velocity(const Ps2SesqGroup *g, const Ps2SesqSlot *s, uint8_t v)
{
    // 16129 is 127 squared, so each division takes out two full-scale volumes. With velocity 100,
    // group volume 64 and the rest 127, 812800 / 16129 gives 50, and the second half leaves it at
    // 50.
    uint32_t x = ((uint32_t)g->group_volume * g->data_volume * v) / 16129 * s->seq_volume * s->set_volume / 16129;
    return (uint8_t)std::min<uint32_t>(127, x);
}

uint8_t scaled_pan(const Ps2SesqGroup *g, const Ps2SesqSlot *s)
{
    // Four pans centred on 64 add up to 256, and taking off 192 brings the centre back to 64. The
    // sum may go negative: -10 is sent as the byte 0xF6.
    int p = g->group_pan + g->data_pan + s->seq_pan + s->set_pan - 192;
    return (uint8_t)(int8_t)std::clamp(p, -127, 127);
}

// Ends a slot whose data can't be followed further. ENDED is not set, so a later play switch goes
// on from the current position instead of rewinding. Callers pass count as false for a byte below
// 0x80, which then shows up as a cut but not as unknown.
void end_unknown(Ps2IopAm *am, uint32_t g, uint32_t k, bool count)
{
    Ps2SesqGroup *gr = &am->groups[g];
    if (count)
        am->se_unknown++;
    if (!(gr->slots[k].flags & PS2_SESQ_ENDED)) {
        send_stop(am, g, k);
        am->se_cuts++;
    }
    stop_slot(gr, k);
    gr->slots[k].acc = 0;
}

// Stops the voices of every selected slot of the group that plays the given
// set and sequence; the slots themselves go on.
void stop_by_sequence(Ps2AmIo *io, Ps2IopAm *am, uint32_t g, uint8_t status, uint8_t set, uint8_t seq)
{
    const Ps2SesqGroup *gr = &am->groups[g];
    // This lookup masks the default port to its low byte, unlike the one in send().
    uint32_t port = route(gr, set, true);
    if (port > 8)
        return;
    uint32_t used = 0;
    for (uint32_t k = 0; k < PS2_SESQ_SLOTS; k++) {
        const Ps2SesqSlot &s = gr->slots[k];
        if (!(gr->in_use & (1u << k)) || s.set != set || s.sequence != seq)
            continue;
        // Each match uses two bytes of the same 16-byte limit, so a ninth matching slot faults.
        // The eight messages before it have already been sent.
        if (used == 16) {
            fault(io, 0, kLongMessage);
            return;
        }
        used += 2;
        const uint8_t m[2] = {status, 0x1F};
        send_to(am, port, slot_id(g, k), m, 2);
    }
}

// Reads and handles one event; false when it ended the slot.
bool event(Ps2AmIo *io, Ps2IopAm *am, uint32_t g, uint32_t k)
{
    Ps2SesqGroup *gr = &am->groups[g];
    Ps2SesqSlot *s = &gr->slots[k];
    // A reference, so each read moves the slot's own position and the delta time is later read
    // from where the event stopped.
    uint32_t &pos = s->pos;
    uint8_t st = rd8(io, pos++);
    Msg m(io);
    m.put(st);
    // There is no running status: an event has to begin with a byte that has bit 7 set.
    if (st < 0x80) {
        end_unknown(am, g, k, false);
        return false;
    }
    if (st >= 0x90 && st <= 0xAF) {
        // Each declarator is a complete expression, so the three reads happen from left to right.
        // Moved into the initializer of a call's arguments, their order would be open.
        uint8_t b1 = rd8(io, pos++), b2 = rd8(io, pos++), v = rd8(io, pos++);
        const uint8_t msg[7] = {st, b1, b2, scaled_velocity(gr, s, v), scaled_pan(gr, s), 0, 0};
        send(am, g, k, msg, 7);
        return true;
    }
    if (st >= 0xB0 && st <= 0xBF) {
        // A look ahead: the selector is the third byte after the status, and pos stays put so that
        // the copies below take it along with the two bytes before it.
        uint8_t sel = rd8(io, pos + 2);
        bool zero = false; // a trailing zero byte
        switch (sel) {
        case 0: case 1: case 10: case 12: case 13:
            m.copy(pos, 3), m.copy_vlq(pos), m.copy(pos, 1), zero = true;
            break;
        case 2:
            m.copy(pos, 3);
            break;
        case 3: case 4: case 14: case 15:
            m.copy(pos, 3), m.copy_vlq(pos), m.copy(pos, 2);
            break;
        case 5: case 32: case 33:
            m.copy(pos, 4), zero = true;
            break;
        case 6:
            m.copy(pos, 3), m.copy_vlq(pos), m.copy_vlq(pos);
            break;
        // The last data byte is a velocity, scaled by the group, data, set and sequence volumes
        // just like that of a note.
        case 7:
            m.copy(pos, 3), m.copy_vlq(pos), m.put(scaled_velocity(gr, s, rd8(io, pos++))), zero = true;
            break;
        case 16: case 17:
            m.copy(pos, 5);
            break;
        case 18: case 34:
            m.copy(pos, 3), m.copy_vlq(pos);
            break;
        default:
            end_unknown(am, g, k, true);
            return false;
        }
        if (zero)
            m.put(0);
        // An overlong message is dropped whole, yet the slot goes on, since pos has already moved
        // past the event.
        if (m.ok)
            send(am, g, k, m.b, m.n);
        return true;
    }
    if (st >= 0xC0 && st <= 0xCF) {
        // In this range the selector follows the status directly, so one byte is looked at, not
        // three.
        uint8_t sel = rd8(io, pos);
        switch (sel) {
        case 0: case 17: case 18:
            m.copy(pos, 4), m.put(0);
            break;
        case 16:
            m.copy(pos, 7);
            break;
        case 19:
            m.copy(pos, 5);
            break;
        // The operands name a set and sequence in the same group. The event's own status byte
        // becomes the first byte of each stop message, and the slot that runs this event is
        // included if it matches.
        case 31: {
            uint8_t set = rd8(io, pos + 1), seq = rd8(io, pos + 2);
            pos += 3;
            stop_by_sequence(io, am, g, st, set, seq);
            return true;
        }
        case 32: case 48:
            m.copy(pos, 3);
            break;
        case 49:
            m.copy(pos, 1), m.copy_vlq(pos), m.copy(pos, 2);
            break;
        case 127:
            pos++;
            return true;
        default:
            return true; // the delta time starts at the selector byte
        }
        if (m.ok)
            send(am, g, k, m.b, m.n);
        return true;
    }
    if (st == 0xFF) {
        // Set before stop_slot, because that may free the slot and clear its flags; set afterwards
        // it would mark a free slot as ended. No stop message goes out at a normal end.
        s->flags |= PS2_SESQ_ENDED;
        am->se_ends++;
        stop_slot(gr, k);
        s->acc = 0;
        return false;
    }
    // 0xF0 to 0xFE take no operands here and send nothing; the delta time follows at once.
    if (st >= 0xF0)
        return true;
    end_unknown(am, g, k, true); // 0x80-0x8F, 0xD0-0xEF
    return false;
}

// Checks the slot word of unselect, status, in-play and play switch.
bool slot_ok(Ps2AmIo *io, const Ps2SesqGroup *g, uint32_t fn, uint32_t slot)
{
    // The remainder keeps the shift in range, and an unused slot is refused before its number is
    // checked. Slot 33 therefore fails quietly while bit 1 is clear and faults while it is set.
    if (!(g->in_use & (1u << (slot % 32))))
        return false;
    if (slot >= 32) {
        fault(io, fn, "MODSESQ: slot past the table (undefined in the module)");
        return false;
    }
    return true;
}

// Turns one tick of time into sequence steps and carries the rest over. At 533,376 units a tick
// and 128,000 a step, a tick makes 4 steps and leaves 21,376 in acc for the next.
void run_slot(Ps2AmIo *io, Ps2IopAm *am, uint32_t g, uint32_t k)
{
    Ps2SesqSlot *s = &am->groups[g].slots[k];
    uint32_t acc = s->acc + PS2_SESQ_TICK_UNITS;
    for (;;) {
        // A loop, because events with a delta time of zero fall on the same step and must all go
        // out before time moves on.
        while (s->steps >= s->next_step) {
            // The slot may have been freed by now, so nothing is written back; event() has already
            // left acc at zero.
            if (!event(io, am, g, k))
                return;
            s->next_step += vlq(io, s->pos);
        }
        // With a step size of zero acc would not shrink and the loop would not end.
        if (acc < s->step_size || s->step_size == 0) {
            s->acc = acc;
            return;
        }
        s->steps++;
        acc -= s->step_size;
    }
}

} // namespace

extern "C" {

void ps2_sesq_init(Ps2IopAm *am)
{
    for (auto &g : am->groups) {
        reset_group(&g);
        for (auto &a : g.auto_stop)
            a = -1;
        g.auto_stop_count = 0;
        // No port until function 4 names one: a group loaded straight after
        // init would otherwise play on port 0, bank 0's voices.
        g.default_port = 255;
        // With 0xFF in ports[0], route() skips the table and uses the default port.
        std::memset(g.set_numbers, 0xFF, sizeof g.set_numbers);
        std::memset(g.ports, 0xFF, sizeof g.ports);
    }
    for (auto &p : am->se_ports)
        p.bytes_used = 0;
    // Select starts one past the cursor, so the first slot tried is (31 + 1) % 32 = 0.
    am->slot_cursor = 31;
}

uint32_t ps2_sesq_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t group)
{
    Ps2SesqGroup *g = &am->groups[group];
    uint32_t a = g->data_addr;
    if (!a)
        return kFail;
    // reset_group leaves these three alone, so a load puts them back to neutral here. From this
    // point a failed load also loses the group's former state, selected slots included.
    g->group_volume = 127;
    g->group_pan = 64;
    g->group_scale = 1000;
    reset_group(g);
    uint32_t d = directory(io, a);
    if (!d)
        return kFail;
    uint32_t off = rd32(io, d + 0x18);
    uint32_t s = a + off;
    // The order matters: the offset is tested before the address made from it is read.
    if (off == kNone || s == 0 || rd32(io, s) != kTagIecs || rd32(io, s + 4) != kTagSeqs)
        return kFail;
    g->dir_chunk = d;
    g->se_chunk = s;
    g->data_volume = rd8(io, s + 0x14);
    g->data_pan = (int8_t)rd8(io, s + 0x15);
    g->data_scale = rd16(io, s + 0x16);
    return 0;
}

uint32_t ps2_sesq_select(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t set, uint32_t seq)
{
    Ps2SesqGroup *g = &am->groups[group];
    set &= 0xFF;
    seq &= 0xFF;
    int k = -1;
    // Searches round robin from the slot after the last one taken, so a slot just released is
    // reused as late as possible. The cursor is shared by all groups: at 5, the order is 6 to 31,
    // then 0 to 5.
    for (uint32_t i = 1; i <= 32; i++) {
        uint32_t c = (am->slot_cursor + i) % 32;
        if (!(g->in_use & (1u << c))) {
            k = (int)c;
            break;
        }
    }
    if (k < 0)
        return kFail;
    am->slot_cursor = (uint32_t)k;
    uint32_t S = g->se_chunk;
    // The word at 0x0c is the highest set number, not a count, hence the test with "greater than".
    if (!S || set > rd32(io, S + 0x0c))
        return kFail;
    // The word at 0x10 is an offset from its own address to the table. If it holds 0x20, set 3 is
    // looked up at S + 0x10 + 0x20 + 12 = S + 0x3c. The entry found is an offset from S.
    uint32_t roff = rd32(io, S + 0x10 + rd32(io, S + 0x10) + 4 * set);
    if (roff == kNone)
        return kFail;
    uint32_t R = S + roff;
    if (seq > rd32(io, R))
        return kFail;
    // Same scheme as for the sets, with the table offset relative to R + 4, but the entries again
    // count from S and not from R.
    uint32_t hoff = rd32(io, R + 4 + rd32(io, R + 4) + 4 * seq);
    if (hoff == kNone)
        return kFail;
    uint32_t H = S + hoff;
    Ps2SesqSlot *s = &g->slots[k];
    g->in_use |= 1u << k;
    free_slot(s);
    s->set = (uint8_t)set;
    s->sequence = (uint8_t)seq;
    // start keeps the position ahead of the first delta time, so that a replay reads that delta
    // again.
    s->start = s->pos = H + rd32(io, H);
    s->set_volume = rd8(io, R + 8);
    s->set_pan = (int8_t)rd8(io, R + 9);
    s->set_scale = rd16(io, R + 0x0a);
    s->seq_volume = rd8(io, H + 4);
    s->seq_pan = (int8_t)rd8(io, H + 5);
    s->seq_scale = rd16(io, H + 6);
    if (!step_size(io, fn, g, s))
        return kFail;
    s->next_step = vlq(io, s->pos);
    s->flags = PS2_SESQ_SELECTED;
    am->se_selects++;
    return (uint32_t)k;
}

// Frees a slot that isn't playing; one that is has to be stopped with the play switch first.
uint32_t ps2_sesq_unselect(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot)
{
    Ps2SesqGroup *g = &am->groups[group];
    if (!slot_ok(io, g, fn, slot) || (g->slots[slot].flags & PS2_SESQ_PLAYING))
        return kFail;
    g->in_use &= ~(1u << slot);
    free_slot(&g->slots[slot]);
    return 0;
}

uint32_t ps2_sesq_status(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot)
{
    Ps2SesqGroup *g = &am->groups[group];
    return slot_ok(io, g, fn, slot) ? g->slots[slot].flags : kFail;
}

uint32_t ps2_sesq_in_play(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot)
{
    Ps2SesqGroup *g = &am->groups[group];
    return slot_ok(io, g, fn, slot) ? (g->slots[slot].flags >> 1) & 1 : kFail;
}

// The low byte of mode is the action: 1 plays, 0 stops, 2 stops and sends the message regardless;
// other values do nothing and return 0. Bit 0x100 with play makes the slot free itself when it
// stops.
uint32_t ps2_sesq_play_switch(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t group, uint32_t slot, uint32_t mode)
{
    Ps2SesqGroup *g = &am->groups[group];
    if (!slot_ok(io, g, fn, slot))
        return kFail;
    Ps2SesqSlot *s = &g->slots[slot];
    bool playing = s->flags & PS2_SESQ_PLAYING;
    switch (mode & 0xFF) {
    case 1:
        if (!(s->flags & PS2_SESQ_SELECTED) || playing)
            return kFail;
        // An ended sequence is rewound and its step size worked out anew, which picks up changed
        // scales. A slot stopped half way skips this and goes on where it was.
        if (s->flags & PS2_SESQ_ENDED) {
            s->pos = s->start;
            s->steps = 0;
            s->flags = PS2_SESQ_SELECTED;
            s->next_step = 0;
            s->step_size = 0;
            if (!step_size(io, fn, g, s))
                return kFail;
            s->next_step = vlq(io, s->pos);
        }
        s->flags |= (mode & 0x100) ? PS2_SESQ_RELEASE | PS2_SESQ_PLAYING : PS2_SESQ_PLAYING;
        g->playing |= 1u << slot;
        return 0;
    case 0:
        if (playing) {
            send_stop(am, group, slot);
            am->se_cuts++;
            stop_slot(g, slot);
        }
        return 0;
    // Sends the stop message even when the slot isn't playing, which reaches notes still sounding
    // after the sequence itself has ended.
    case 2:
        send_stop(am, group, slot);
        am->se_cuts++;
        if (playing)
            stop_slot(g, slot);
        return 0;
    default:
        return 0;
    }
}

// Runs each playing slot for one tick and returns 1 if some group still has a playing slot
// afterwards, so a sequence that ends in this tick no longer counts.
uint32_t ps2_sesq_tick(Ps2AmIo *io, Ps2IopAm *am)
{
    uint32_t result = 0;
    for (uint32_t gi = 0; gi < PS2_SESQ_GROUPS; gi++) {
        Ps2SesqGroup *g = &am->groups[gi];
        if (!g->playing || !g->in_use)
            continue;
        for (uint32_t k = 0; k < PS2_SESQ_SLOTS; k++)
            if ((g->in_use & (1u << k)) && (g->slots[k].flags & PS2_SESQ_PLAYING))
                run_slot(io, am, gi, k);
        if (g->playing)
            result = 1;
    }
    // Gives each port a fresh byte budget. Stop messages sent by play switch calls between ticks
    // are charged to the tick that follows.
    for (auto &p : am->se_ports)
        p.bytes_used = 0;
    return result;
}

void ps2_sesq_stats(const Ps2IopAm *am, Ps2SesqStats *out)
{
    out->selects = am->se_selects;
    out->ends = am->se_ends;
    out->cuts = am->se_cuts;
    out->unknown = am->se_unknown;
    for (int i = 0; i < PS2_SESQ_PORTS; i++) {
        out->messages[i] = am->se_ports[i].messages;
        out->drops[i] = am->se_ports[i].drops;
    }
}

} // extern "C"
