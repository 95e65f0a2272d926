// The sound driver module's clock: the catch-up loop that steps both
// sequencers and the synthesizer once per module tick, releases finished
// auto-stop slots, moves bank data into SPU memory piece by piece, and
// skips idle stretches in one step. The RPC functions sit on top of this.
#include "iop/sound/am_internal.h"

#include <algorithm>
#include <cstring>

using namespace am;

namespace {

const char kOutside[] = "AMSOUND: BD transfer outside SPU2 memory";
const char kBank[] = "AMSOUND: bank number past the module's tables (undefined in the module)";

// Copies n bytes from IOP memory to SPU memory. It returns false when the target range does not
// fit or the source cannot be mapped, and the counters then stay unchanged; a length of 0 copies
// nothing but still counts as a transfer.
bool copy_piece(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t from, uint32_t to, uint32_t n)
{
    // Comparing n with the room left avoids the sum to + n, which could wrap around in 32 bits and
    // pass.
    if (to > PS2_IOP_AM_SPU_BYTES || n > PS2_IOP_AM_SPU_BYTES - to) {
        fault(io, fn, kOutside);
        return false;
    }
    if (n) {
        const uint8_t *src = io->mem(io->user, from, n);
        if (!src)
            return false;
        std::memcpy(am->spu_mem + to, src, n);
    }
    am->transfers++;
    am->spu_bytes += n;
    return true;
}

void load_bank(Ps2IopAm *am, uint32_t bank)
{
    am->banks[bank] = Ps2IopAmBank{1, am->spu_map[bank], am->bank_headers[bank]};
    am->loads++;
    ps2_hsyn_load(&am->hsyn, bank, am->spu_map[bank], am->bank_headers[bank]);
}

// Advances a running bank transfer by at most one piece per tick, alternating between two buffers.
// Returns whether anything changed, which the catch-up loop needs to know before it skips ticks.
bool bd_step(Ps2AmIo *io, Ps2IopAm *am)
{
    if (am->bd_bank < 0)
        return false;
    uint32_t bank = (uint32_t)am->bd_bank;
    uint32_t cur = am->bd_current, other = cur ^ 1;
    uint32_t m = am->bd_marks[cur];
    am->bd_marks[cur] = 0;
    // bd_done is the start of the piece copied last, so the data is complete once that piece
    // reaches the total. With 2.5 pieces, the start call copies the first, two steps copy the
    // second and the half, and a third step loads the bank. The 64-bit sum cannot wrap.
    if ((uint64_t)am->bd_done + PS2_IOP_AM_BD_PIECE >= am->bd_total) {
        am->bd_done += PS2_IOP_AM_BD_PIECE;
        load_bank(am, bank);
        am->bd_bank = -1;
        return true;
    }
    if (am->bd_marks[other]) {
        am->bd_current = other;
        am->bd_done += PS2_IOP_AM_BD_PIECE;
        uint32_t piece = std::min<uint32_t>(am->bd_total - am->bd_done, PS2_IOP_AM_BD_PIECE);
        copy_piece(io, am, 26, am->bd_buffers[other], am->spu_map[bank] + am->bd_done, piece);
        return true;
    }
    return m != 0;
}

// Frees auto-stop slots whose sequence is no longer plainly playing. A negative entry is an empty
// slot, and auto_stop_count must fall with each entry cleared.
bool auto_stop(Ps2AmIo *io, Ps2IopAm *am)
{
    bool act = false;
    for (uint32_t g = 0; g < PS2_SESQ_GROUPS; g++) {
        Ps2SesqGroup &gr = am->groups[g];
        for (auto &e : gr.auto_stop) {
            if (e < 0)
                continue;
            uint32_t st = ps2_sesq_status(io, am, 0, g, (uint32_t)e);
            if ((st & 6) == PS2_SESQ_PLAYING)
                continue;
            ps2_sesq_unselect(io, am, 0, g, (uint32_t)e);
            e = -1;
            gr.auto_stop_count--;
            act = true;
        }
    }
    return act;
}

} // namespace

extern "C" {

// Attaches the memories, which the caller keeps alive and owns; spu_mem must hold
// PS2_IOP_AM_SPU_BYTES. The clock stays still until ps2_am_init runs.
void ps2_am_setup(Ps2IopAm *am, uint8_t *iop_ram, uint32_t iop_size, uint8_t *spu_mem)
{
    am->spu_mem = spu_mem;
    am->bd_bank = -1;
    ps2_hsyn_init(&am->hsyn, iop_ram, iop_size, spu_mem, PS2_IOP_AM_SPU_BYTES);
}

void ps2_am_init(Ps2AmIo *io, Ps2IopAm *am, uint64_t now, uint32_t bd0, uint32_t bd1)
{
    // Sixteen equal shares of 0x1CFF8 bytes would leave every odd bank 8 bytes
    // off a 16-byte block; voices start on blocks (rounding down) and would
    // play the previous bank's last bytes. Each base moves up to its block.
    for (uint32_t k = 0; k < 16; k++)
        am->spu_map[k] = (0x5010 + k * 0x1CFF8 + 15) & ~15u;
    // In the loop above, bank 1 moves from 0x22008 up to 0x22010. Entry 16 does not follow that
    // formula, and the bank checks below refuse numbers over 15.
    am->spu_map[16] = 0x1CFF80;
    std::memset(am->bank_headers, 0, sizeof am->bank_headers);
    am->bd_buffers[0] = bd0;
    am->bd_buffers[1] = bd1;
    am->bd_marks[0] = am->bd_marks[1] = 0;
    am->bd_bank = -1;
    am->bd_current = 0;
    am->midi_playing = 0;
    ps2_midi_init(io, am, 4167);
    ps2_sesq_init(am);
    am->initialised = 1;
    am->tick_period = PS2_IOP_AM_TICK;
    // The first tick falls one full period after now, so none is due at once.
    am->next_tick = now + PS2_IOP_AM_TICK;
}

// Runs each due tick at its own time, not at now, so the result does not depend on how often the
// host calls.
void ps2_am_catch_up(Ps2AmIo *io, Ps2IopAm *am, uint64_t now)
{
    if (!am->initialised || !am->tick_period)
        return;
    while (now >= am->next_tick) {
        uint64_t t = am->next_tick;
        am->next_tick = t + am->tick_period;
        am->ticks++;
        // The single | makes both sequencers tick; || would skip the second whenever the first had
        // acted. For the same reason the calls below stand to the left of their ||.
        bool act = ps2_midi_tick(io, am) | ps2_sesq_tick(io, am);
        ps2_hsyn_tick(&am->hsyn, t / PS2_IOP_AM_CYCLES_PER_FRAME);
        if (am->midi_playing && !(am->midi.flags & PS2_MIDI_PLAYING)) {
            ps2_midi_play_switch(io, am, 0, 0, 0);
            am->midi_playing = 0;
            act = true;
        }
        act = auto_stop(io, am) || act;
        act = bd_step(io, am) || act;
        // After an idle tick the remaining due ticks are counted but not run. With a period of
        // 100, next_tick 200 and now 450, n is 3 and next_tick becomes 500. A step that still has
        // timed work must therefore report activity, or its ticks are lost here.
        if (!act && now >= am->next_tick) {
            uint64_t n = (now - am->next_tick) / am->tick_period + 1;
            am->ticks += n;
            am->next_tick += n * am->tick_period;
        }
    }
}

// Copies the first piece from buffer 0 at once and returns 1; later pieces wait for marks. Returns
// 0 for a bad bank, a transfer already running or a failed copy.
uint32_t ps2_am_bd_start(Ps2AmIo *io, Ps2IopAm *am, uint32_t bank, uint32_t total, uint32_t header)
{
    if (bank > 15) {
        fault(io, 24, kBank);
        return 0;
    }
    if (am->bd_bank >= 0)
        return 0;
    am->bd_marks[0] = am->bd_marks[1] = 0;
    uint32_t piece = std::min<uint32_t>(total, PS2_IOP_AM_BD_PIECE);
    if (!copy_piece(io, am, 24, am->bd_buffers[0], am->spu_map[bank], piece))
        return 0;
    // The transfer is opened only after the copy has worked, so a failure leaves none running.
    // bd_done stays 0 because it names the start of the first piece.
    am->bd_bank = (int32_t)bank;
    am->bd_current = 0;
    am->bd_total = total;
    am->bd_done = 0;
    am->bd_header = header;
    return 1;
}

void ps2_am_bd_mark(Ps2AmIo *io, Ps2IopAm *am, uint32_t buffer, uint32_t mark)
{
    if (buffer > 1) {
        fault(io, 26, "AMSOUND: buffer number other than 0 or 1 (writes outside the module's table)");
        return;
    }
    // A non-zero mark on the buffer not in use lets bd_step switch to it and copy the next piece.
    am->bd_marks[buffer] = mark;
}

void ps2_am_mix(Ps2IopAm *am, uint64_t cycles, int16_t *frames, uint32_t n, const int32_t gains[4])
{
    ps2_hsyn_mix(&am->hsyn, cycles / PS2_IOP_AM_CYCLES_PER_FRAME, frames, n, gains);
}

} // extern "C"

extern "C" {

void ps2_am_silence(Ps2IopAm *am, int32_t port, uint64_t now)
{
    uint64_t frame = now / PS2_IOP_AM_CYCLES_PER_FRAME;
    am->silence_calls++;
    // Port -1 means all sixteen ports; port 15 is counted apart from the others.
    if (port == -1) {
        for (uint32_t p = 0; p < 15; p++) {
            am->silence_se[p]++;
            ps2_hsyn_note_off_all(&am->hsyn, p, frame);
        }
        am->silence_port15++;
        ps2_hsyn_note_off_all(&am->hsyn, 15, frame);
        return;
    }
    if (port < 0 || port > 15) {
        am->silence_ignored++;
        return;
    }
    if (port == 15)
        am->silence_port15++;
    else
        am->silence_se[port]++;
    ps2_hsyn_note_off_all(&am->hsyn, (uint32_t)port, frame);
}

void ps2_am_port_volume(Ps2IopAm *am, int32_t port, uint16_t volume)
{
    am->port_volume_calls++;
    if (port != -1 && (port < 0 || port > 15)) {
        am->port_volume_ignored++;
        return;
    }
    for (uint32_t p = 0; p < 16; p++) {
        if (port != -1 && (uint32_t)port != p)
            continue;
        am->port_volume[p] = volume;
        // Bit p records that port p has been given a volume: port 3 sets 0x0008.
        am->port_volume_set |= (uint16_t)(1u << p);
        ps2_hsyn_set_volume(&am->hsyn, p, volume);
    }
}

void ps2_am_se_input(Ps2IopAm *am, const uint32_t a[7])
{
    am->sein_calls++;
    uint32_t in = a[0];
    if (in > 5) {
        am->sein_ignored++;
        return;
    }
    uint32_t f = a[4];
    uint32_t v = 0;
    if (f != 0) {
        v = a[5];
        int32_t e = (int32_t)a[6];
        // The value is split into 7-bit halves. With a[5] 0x40 and a[6] 300, v is 0x22C40, so the
        // last three bytes become 0x40, 0x2C and 0x02. A negative a[6] leaves the upper two at
        // zero.
        if (e >= 0)
            v |= (uint32_t)(e & 0x7F) << 8 | (uint32_t)((e >> 7) & 0x7F) << 16;
    }
    uint8_t *m = am->sein_last[in];
    m[0] = 0xA0;
    m[1] = (uint8_t)(a[2] & 0x7F);
    m[2] = (uint8_t)(a[3] & 0x7F);
    m[3] = (uint8_t)(f & 0x7F);
    m[4] = (uint8_t)v;
    m[5] = (uint8_t)(v >> 8);
    m[6] = (uint8_t)(v >> 16);
    am->sein_msgs[in]++;
    am->sein_ids[in] = a[1];
    // Inputs 0 to 5 go to synthesizer ports 9 to 14. A negative result counts as an overrun, while
    // sein_last keeps the message.
    if (ps2_hsyn_put(&am->hsyn, in + 9, a[1], m, 7) < 0)
        am->sein_overruns++;
}

void ps2_am_bank_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t source, uint32_t slot, uint64_t now)
{
    if (source > 15 || slot > 15) {
        fault(io, 27, kBank);
        return;
    }
    am->sound_offs++;
    // The slot's sound is cut before its bank is replaced.
    ps2_hsyn_sound_off(&am->hsyn, slot, now / PS2_IOP_AM_CYCLES_PER_FRAME);
    // While the source bank is still being transferred, its header is the one given to
    // ps2_am_bd_start.
    uint32_t header = (int32_t)source == am->bd_bank ? am->bd_header : am->bank_headers[source];
    am->banks[slot] = Ps2IopAmBank{1, am->spu_map[source], header};
    am->loads++;
    ps2_hsyn_load(&am->hsyn, slot, am->spu_map[source], header);
}

void ps2_am_master_volume(Ps2IopAm *am, uint16_t volume)
{
    // The volume is just stored here; ps2_am_mix takes its gains as an argument.
    for (auto &v : am->master_volume)
        v = volume;
    am->master_calls++;
}

} // extern "C"
