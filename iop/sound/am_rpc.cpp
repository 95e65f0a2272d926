// The sound driver module as the IOP serves it: its state in the Ps2Iop
// slot, the RPC functions of server 17 with their reply areas and heap
// buffers, the catch-up to the guest cycle clock and the report.
#include "iop/sound/am_internal.h"
#include "iop/iop_internal.h"

#include <cstdlib>
#include <cstring>

using ps2_iop_detail::iop_rd32;
using ps2_iop_detail::iop_wr32;

namespace {

// Answers the sound driver's remote calls on behalf of the IOP. ps2_iop_am_call brings playback up
// to the current clock, then run picks a handler by function number. Handlers read their arguments
// from the request block in IOP memory, change the shared Ps2IopAm state and return either 0 or
// the address of a reply area holding the answer. ps2_iop_am_start has to create that state before
// the first call. While a bank transfer runs, buffer and header requests are refused, and so is
// playback that would use the bank being replaced.
constexpr uint32_t kFail = 0xFFFFFFFFu;
const char kGroup[] = "AMSOUND: sequence group past the module's tables (undefined in the module)";
const char kBankPast[] = "AMSOUND: bank number past the module's tables (undefined in the module)";

// The sequencers see only an opaque user pointer, so whatever fills a Ps2AmIo with these two
// adapters must put the Ps2Iop itself in user.
uint8_t *io_mem(void *user, uint32_t addr, uint32_t len)
{
    return ps2_iop_mem(static_cast<Ps2Iop *>(user), addr, len);
}

void io_fault(void *user, uint32_t code, uint32_t detail, const char *message)
{
    ps2_iop_fault(static_cast<Ps2Iop *>(user), code, detail, message);
}

// Without a CPU context the time is 0 rather than a read through a null pointer.
uint64_t clock_of(const Ps2Iop *iop) { return iop->ctx ? iop->ctx->cycles : 0; }

// Control does not come back from here, so checks that end in fail need no error path behind them.
[[noreturn]] void fail(Ps2Iop *iop, uint32_t fn, const char *msg) { ps2_iop_fault(iop, PS2_IOP_AM_SERVER, fn, msg); }

// Context of one call. The clock is sampled once into now, so the steps of a handler share one
// time, whereas arguments are read from IOP memory at the moment a, half or byte is used.
struct Call {
    Ps2Iop *iop;
    Ps2IopAm *am;
    Ps2AmIo io;
    uint32_t fn, req;
    uint64_t now;

    uint32_t a(uint32_t i) const { return iop_rd32(iop, req + 4 * i); }
    uint16_t half(uint32_t off) const
    {
        const uint8_t *p = ps2_iop_mem(iop, req + off, 2);
        // Joined low byte first: the bytes 0x34 0x12 give 0x1234.
        return uint16_t(p[0] | p[1] << 8);
    }
    uint8_t byte(uint32_t off) const { return *ps2_iop_mem(iop, req + off, 1); }
    // Rounds down, so a frame that has only partly elapsed is not counted yet.
    uint64_t frame() const { return now / PS2_IOP_AM_CYCLES_PER_FRAME; }
    // bd_bank is the number of the bank being transferred and is negative when idle; 0 is a valid
    // bank.
    bool transferring() const { return am->bd_bank >= 0; }

    // Gives back g unchanged if it can index the group table and faults otherwise, so the result
    // may be used as an index directly.
    uint32_t group(uint32_t g) const
    {
        if (g >= PS2_SESQ_GROUPS)
            fail(iop, fn, kGroup);
        return g;
    }
    // Stores the answer and returns the address of the area, not the value. The area is reused, so
    // the next reply through it overwrites this one.
    uint32_t reply_b(uint32_t v) const
    {
        iop_wr32(iop, am->reply_b, v);
        return am->reply_b;
    }
    uint32_t reply_c(uint32_t v) const
    {
        iop_wr32(iop, am->reply_c, v);
        return am->reply_c;
    }
    uint32_t reply_a(uint32_t v) const
    {
        iop_wr32(iop, am->reply_a, v);
        return am->reply_a;
    }
};

// Stops every listed slot of a group that still plays.
void stop_group(Call &c, uint32_t g)
{
    c.am->se_stop_alls++;
    // Negative entries are free places in the list. The in-play test keeps a slot that has already
    // ended from being switched off again.
    for (int8_t e : c.am->groups[g].auto_stop)
        if (e >= 0 && ps2_sesq_in_play(&c.io, c.am, c.fn, g, uint32_t(e)) == 1)
            ps2_sesq_play_switch(&c.io, c.am, c.fn, g, uint32_t(e), 0);
}

// Address 0 means no block is recorded, as in freshly zeroed state, and must not reach the heap.
void free_block(Ps2Iop *iop, uint32_t addr)
{
    if (addr)
        ps2_iop_heap_free(iop, addr);
}

uint32_t fn_init(Call &c)
{
    Ps2IopAm *am = c.am;
    // The state starts zeroed, so the buffers are allocated on the first init and kept by later
    // ones; repeating the call takes no more heap.
    for (uint32_t &b : am->bd_buffers)
        if (!b) {
            b = ps2_iop_heap_alloc(c.iop, PS2_IOP_AM_BD_PIECE);
            if (!b)
                fail(c.iop, 1, "AMSOUND: no IOP memory for the BD buffers");
        }
    ps2_am_init(&c.io, am, c.now, am->bd_buffers[0], am->bd_buffers[1]);
    return 0;
}

// Prepares a group for new sequence data and replies with the address of a fresh block, or with
// kFail during a bank transfer. The group is stopped before its tables are reset.
uint32_t fn_se_buffer(Call &c)
{
    if (c.transferring())
        return c.reply_b(kFail);
    uint32_t g = c.group(c.a(0));
    stop_group(c, g);
    Ps2SesqGroup &gr = c.am->groups[g];
    gr.heap_buffer = ps2_iop_heap_alloc(c.iop, c.a(1));
    // With the set and port tables filled with 0xFF, fn_se_play finds no match and falls back to
    // this port: group 2 plays on port 2.
    gr.default_port = g;
    std::memset(gr.set_numbers, 0xFF, sizeof gr.set_numbers);
    std::memset(gr.ports, 0xFF, sizeof gr.ports);
    c.am->se_readies++;
    return c.reply_b(gr.heap_buffer);
}

// Takes over the data block named in request word 3; the group's previous block is freed here, not
// in fn_se_buffer.
uint32_t fn_se_load(Call &c)
{
    uint32_t g = c.group(c.a(0));
    Ps2SesqGroup &gr = c.am->groups[g];
    uint32_t data = c.a(3);
    // Reloading the same block keeps it: freeing it would hand it out again.
    if (gr.data_addr != data)
        free_block(c.iop, gr.data_addr);
    // ps2_sesq_load is handed only the group number, so the new address has to be recorded before
    // it runs.
    gr.data_addr = data;
    gr.loaded = 1;
    ps2_sesq_load(&c.io, c.am, g);
    c.am->se_loads++;
    // Loading discards earlier settings: a volume set through fn_se_volume has to be sent again
    // afterwards.
    gr.group_volume = 127;
    gr.group_pan = 64;
    gr.group_scale = 1000;
    return 0;
}

// Starts one sequence of a set and replies with its slot, which fn_se_stop later accepts. Refusals
// reply kFail and are counted.
uint32_t fn_se_play(Call &c)
{
    Ps2IopAm *am = c.am;
    am->se_play_calls++;
    uint32_t g = c.group(c.a(0));
    uint32_t set = c.a(1);
    uint32_t seq = c.byte(8);
    Ps2SesqGroup &gr = am->groups[g];
    uint32_t port = gr.default_port;
    // The first entry with this set number and a real port wins; 0xFF marks an entry without a
    // port.
    for (uint32_t i = 0; i < 32; i++)
        if (gr.set_numbers[i] == set && gr.ports[i] != 0xFF) {
            port = gr.ports[i];
            break;
        }
    // Refused when the port's bank is being overwritten by a transfer, or when sixteen sequences
    // are already counted for the group. With bd_bank at 2, a set routed to port 2 is refused
    // while one on port 3 goes on.
    if ((am->bd_bank >= 0 && port == uint32_t(am->bd_bank)) || gr.auto_stop_count >= 16) {
        am->se_play_refused++;
        return c.reply_b(kFail);
    }
    uint32_t slot = ps2_sesq_select(&c.io, am, 7, g, set, seq);
    if (int32_t(slot) < 0) {
        am->se_play_refused++;
        return c.reply_b(kFail);
    }
    if (ps2_sesq_play_switch(&c.io, am, 7, g, slot, 1) == kFail) {
        // The slot was already taken by the select, so a failed start has to give it back. This
        // path returns 0 without writing a reply.
        ps2_sesq_unselect(&c.io, am, 7, g, slot);
        return 0;
    }
    // Records the slot in the first free place so that stop_group can find it.
    for (int8_t &e : gr.auto_stop)
        if (e < 0) {
            e = int8_t(slot);
            break;
        }
    gr.auto_stop_count++;
    return c.reply_b(slot);
}

// Three scopes: group kFail stops everything, a slot of 0 or more stops one sequence, and a
// negative slot stops the whole group.
uint32_t fn_se_stop(Call &c)
{
    Ps2IopAm *am = c.am;
    am->se_stop_calls++;
    uint32_t g = c.a(0);
    int32_t slot = int32_t(c.a(1));
    // Tested before the range check, which would fault on this value.
    if (g == kFail) {
        for (uint32_t k = 0; k < PS2_SESQ_GROUPS; k++)
            stop_group(c, k);
        for (int32_t p = 0; p < PS2_SESQ_PORTS; p++)
            ps2_am_silence(am, p, c.now);
        return 0;
    }
    c.group(g);
    if (slot >= 0) {
        am->se_seq_stops++;
        if (ps2_sesq_in_play(&c.io, am, 8, g, uint32_t(slot)) == 1)
            ps2_sesq_play_switch(&c.io, am, 8, g, uint32_t(slot), 0);
        return 0;
    }
    stop_group(c, g);
    // A nonzero third word also cuts voices that still sound, on the port numbered like the group
    // and on the ports in its table.
    if (c.a(2)) {
        ps2_am_silence(am, int32_t(g), c.now);
        // Bit p is set once port p from the table is done, so a port listed twice is silenced
        // once: ports 3, 3, 5 take seen from 0 to 0x08 to 0x28. The p < 32 test keeps the shift
        // within the word.
        uint32_t seen = 0;
        for (uint8_t p : am->groups[g].ports)
            if (p != 0xFF && p < 32 && !(seen & (1u << p))) {
                seen |= 1u << p;
                ps2_am_silence(am, p, c.now);
            }
    }
    return 0;
}

// Sets one group's volume, or that of all groups for kFail. The halfword at byte 8 is cut to its
// low 8 bits: 0x017F stores 0x7F.
uint32_t fn_se_volume(Call &c)
{
    uint32_t g = c.a(0);
    auto v = uint8_t(c.half(8));
    if (g == kFail)
        for (auto &gr : c.am->groups)
            gr.group_volume = v;
    else
        c.am->groups[c.group(g)].group_volume = v;
    c.am->se_volume_set++;
    return 0;
}

uint32_t fn_se_volume_get(Call &c)
{
    uint32_t g = c.group(c.a(0));
    c.am->se_volume_get++;
    return c.reply_b(c.am->groups[g].group_volume);
}

// Does nothing unless a song is marked as playing, so callers may use it freely and the counter
// shows real switch-offs.
void midi_stop(Call &c)
{
    if (!c.am->midi_playing)
        return;
    c.am->midi_play_switch_offs++;
    ps2_midi_play_switch(&c.io, c.am, c.fn, 0, 0);
    c.am->midi_playing = 0;
}

// Replies with a new block for song data. The playing song is stopped first; the old data block
// stays until fn_midi_load replaces it.
uint32_t fn_midi_buffer(Call &c)
{
    Ps2IopAm *am = c.am;
    if (c.transferring()) {
        am->midi_ready_refused++;
        return c.reply_c(kFail);
    }
    if (c.a(0) != 0)
        fail(c.iop, 17, "AMSOUND: MIDI sequence id other than 0 (reads outside the module's 1-byte table)");
    midi_stop(c);
    am->midi_block = ps2_iop_heap_alloc(c.iop, c.a(1));
    am->midi_ready_calls++;
    return c.reply_c(am->midi_block);
}

uint32_t fn_midi_load(Call &c)
{
    Ps2IopAm *am = c.am;
    if (c.a(0) != 0)
        fail(c.iop, 18, "AMSOUND: MIDI sequence id other than 0 (written past the module's tables)");
    am->midi_set++;
    uint32_t data = c.a(3);
    // As with the effect sequences, a reload of the same address must not free the block that is
    // about to be used.
    if (am->midi.data_addr != data)
        free_block(c.iop, am->midi.data_addr);
    am->midi.data_addr = data;
    ps2_midi_load(&c.io, am, 0);
    // Bit n of a mask stands for bank n, as fn_midi_play tests it. With mask 1 a transfer into
    // bank 0 blocks the song (1 >> 0 is 1), while one into bank 3 does not (1 >> 3 is 0).
    for (auto &m : am->midi.port_mask)
        m = 1;
    am->midi.sysex_mask = 1;
    ps2_midi_select(&c.io, am, 18, 0, 0);
    ps2_midi_set_location(&c.io, am, 18, 0, 0);
    return 0;
}

// Selects the song and sets its location anew on each accepted play. The reply is 1 when it
// started and 0 when refused, not kFail.
uint32_t fn_midi_play(Call &c)
{
    Ps2IopAm *am = c.am;
    if (c.a(0) != 0)
        fail(c.iop, 19, "AMSOUND: MIDI sequence id other than 0 (reads outside the module's tables)");
    am->midi_play++;
    bool blocked = false;
    if (am->bd_bank >= 0)
        for (uint16_t m : am->midi.port_mask)
            blocked |= (m >> am->bd_bank) & 1;
    if (!blocked) {
        ps2_midi_select(&c.io, am, 19, 0, 0);
        ps2_midi_set_location(&c.io, am, 19, 0, 0);
        blocked = ps2_midi_play_switch(&c.io, am, 19, 0, 1) == kFail;
    }
    if (blocked) {
        am->midi_play_refused++;
        return c.reply_c(0);
    }
    am->midi_playing = 1;
    return c.reply_c(1);
}

// Admits song 0 and the all-songs value; anything else faults.
void midi_song(Call &c, uint32_t song)
{
    if (song != 0 && song != kFail)
        fail(c.iop, c.fn, "AMSOUND: MIDI sequence id other than 0 or -1 (reads outside the module's 1-byte table)");
}

uint32_t fn_midi_stop(Call &c)
{
    uint32_t song = c.a(0);
    midi_song(c, song);
    c.am->midi_stops++;
    midi_stop(c);
    // Stopping song 0 cuts sounding voices only if the second word is nonzero; the all-songs form
    // does so regardless and passes 15 as the port.
    if (song == 0 && c.a(1))
        ps2_am_silence(c.am, 0, c.now);
    else if (song == kFail)
        ps2_am_silence(c.am, 15, c.now);
    return 0;
}

uint32_t fn_midi_volume(Call &c)
{
    uint32_t song = c.a(0);
    c.am->midi_volume_calls++;
    // The all-songs value is mapped to song 0; other numbers are passed on as they are.
    ps2_midi_volume_change(&c.io, c.am, song == kFail ? 0 : song, c.a(2) & 0xFF, c.byte(12));
    return 0;
}

uint32_t fn_midi_tempo(Call &c)
{
    midi_song(c, c.a(0));
    c.am->midi_tempo_calls++;
    // With no song playing the tempo is dropped, not kept for the next play.
    if (c.am->midi_playing)
        ps2_midi_set_abs_tempo(&c.io, c.am, 22, 0, c.a(2) & 0xFF);
    return 0;
}

// Makes room for a new bank header and replies with its address, followed by the addresses of the
// two transfer buffers. On refusal just the first reply word is written.
uint32_t fn_bank_header(Call &c)
{
    Ps2IopAm *am = c.am;
    if (c.transferring())
        return c.reply_a(kFail);
    uint32_t bank = c.a(0);
    if (bank > 15)
        fail(c.iop, 23, kBankPast);
    am->sound_offs++;
    // Voices on this bank are cut before its header block is freed.
    ps2_hsyn_sound_off(&am->hsyn, bank, c.frame());
    free_block(c.iop, am->bank_headers[bank]);
    am->bank_headers[bank] = ps2_iop_heap_alloc(c.iop, c.a(1));
    iop_wr32(c.iop, am->reply_a + 4, am->bd_buffers[0]);
    iop_wr32(c.iop, am->reply_a + 8, am->bd_buffers[1]);
    return c.reply_a(am->bank_headers[bank]);
}

uint32_t fn_effect(Call &c)
{
    Ps2IopAm *am = c.am;
    uint32_t cores = c.a(0), mode = c.a(1);
    for (uint32_t k = 0; k < 2; k++) {
        // The first word is a bit mask of cores: 1 sets the first, 2 the second, 3 both.
        if (!(cores & (1u << k)))
            continue;
        Ps2IopAmEffect &e = am->effect[k];
        e.present = 1;
        e.cleared = 1;
        e.mode = mode | 0x100;
        e.depth_left = c.half(8);
        e.depth_right = c.half(10);
        e.delay = c.a(3);
        e.feedback = c.a(4);
        e.mode_given = mode;
        ps2_hsyn_set_reverb(&am->hsyn, k, mode | 0x100, e.depth_left, e.depth_right, c.frame());
    }
    am->effect_calls++;
    am->effect_const[0] = 0xFF0;
    am->effect_const[1] = 0xFCC;
    return 0;
}

uint32_t run(Call &c)
{
    Ps2IopAm *am = c.am;
    switch (c.fn) {
    case 0: am->illegal++; return 0;
    case 1: return fn_init(c);
    case 3:
        // Each word is stored with 0x5010 added: 0x1000 in the request becomes 0x6010.
        for (uint32_t k = 0; k < 16; k++)
            am->spu_map[k] = c.a(k) + 0x5010;
        am->map_sets++;
        return 0;
    case 4: return fn_se_buffer(c);
    case 5: return fn_se_load(c);
    case 7: return fn_se_play(c);
    case 8: return fn_se_stop(c);
    case 9: return fn_se_volume(c);
    case 10: return fn_se_volume_get(c);
    case 15: {
        uint32_t w[7];
        for (uint32_t i = 0; i < 7; i++)
            w[i] = c.a(i);
        ps2_am_se_input(am, w);
        return 0;
    }
    case 17: return fn_midi_buffer(c);
    case 18: return fn_midi_load(c);
    case 19: return fn_midi_play(c);
    case 20: return fn_midi_stop(c);
    case 21: return fn_midi_volume(c);
    case 22: return fn_midi_tempo(c);
    case 23: return fn_bank_header(c);
    case 24: {
        uint32_t bank = c.a(0), total = c.a(2), header = c.a(5);
        // The reply word reads 0 while the start runs and then takes its result.
        iop_wr32(c.iop, am->reply_a, 0);
        return c.reply_a(ps2_am_bd_start(&c.io, am, bank, total, header));
    }
    // Without a transfer there is no current position, so kFail is given.
    case 25: return c.reply_a(am->bd_bank < 0 ? kFail : am->bd_current);
    case 26: {
        uint32_t buffer = c.a(0), mark = c.a(1);
        ps2_am_bd_mark(&c.io, am, buffer, mark);
        return c.reply_a(0);
    }
    case 27: ps2_am_bank_load(&c.io, am, c.a(0), c.a(1), c.now); return 0;
    case 28: ps2_hsyn_set_output_mode(&am->hsyn, c.a(0)); return 0;
    case 29: ps2_am_master_volume(am, c.half(0)); return 0;
    case 31: ps2_am_port_volume(am, int32_t(c.a(0)), c.half(8)); return 0;
    case 33: ps2_am_silence(am, int32_t(c.a(0)), c.now); return 0;
    case 34: return fn_effect(c);
    default: fail(c.iop, c.fn, "AMSOUND: function not implemented yet");
    }
}

} // namespace

extern "C" {

// Builds fresh driver state and drops any earlier one, so it also serves as a reset.
int ps2_iop_am_start(Ps2Iop *iop)
{
    ps2_iop_am_free(iop->am);
    // Cleared before allocating: if that faults, the slot must not keep a pointer to freed state.
    iop->am = nullptr;
    auto *am = static_cast<Ps2IopAm *>(std::calloc(1, sizeof(Ps2IopAm)));
    auto *spu = static_cast<uint8_t *>(std::calloc(1, PS2_IOP_AM_SPU_BYTES));
    if (!am || !spu) {
        // Either allocation may have succeeded alone, and free accepts null, so both are released
        // before the fault.
        std::free(am);
        std::free(spu);
        fail(iop, 0, "out of host memory");
    }
    ps2_am_setup(am, iop->ram, PS2_IOP_RAM_SIZE, spu);
    iop->am = am;
    am->reply_a = ps2_iop_static(iop, 512);
    am->reply_b = ps2_iop_static(iop, 64);
    am->reply_c = ps2_iop_static(iop, 16);
    return 1;
}

void ps2_iop_am_free(Ps2IopAm *am)
{
    if (!am)
        return;
    // The pointer to the SPU memory lives inside am, so it has to be freed first.
    std::free(am->spu_mem);
    std::free(am);
}

uint32_t ps2_iop_am_call(Ps2Iop *iop, uint32_t function, uint32_t request, uint32_t)
{
    // Guards the counter index below as well as the dispatch.
    if (function > 34)
        fail(iop, function, "AMSOUND: function number past the module's table (undefined in the module)");
    Call c{iop, iop->am, Ps2AmIo{iop, io_mem, io_fault}, function, request, clock_of(iop)};
    c.am->calls++;
    c.am->functions[function]++;
    // Events due before this call must play out under the old state, so the catch-up comes ahead
    // of the handler.
    ps2_am_catch_up(&c.io, c.am, c.now);
    return run(c);
}

void ps2_iop_am_sync(Ps2Iop *iop)
{
    Ps2IopAm *am = iop->am;
    // Nothing is timed until init has run and a tick period is set.
    if (!am || !am->initialised || !am->tick_period)
        return;
    Ps2AmIo io{iop, io_mem, io_fault};
    ps2_am_catch_up(&io, am, clock_of(iop));
}

void ps2_iop_am_mix(Ps2Iop *iop, uint64_t cycles, int16_t *frames, int count, int32_t core0_left,
                    int32_t core0_right, int32_t core1_left, int32_t core1_right)
{
    if (!iop->am || count <= 0)
        return;
    const int32_t gains[4] = {core0_left, core0_right, core1_left, core1_right};
    ps2_am_mix(iop->am, cycles, frames, uint32_t(count), gains);
}

void ps2_iop_am_stats(const Ps2Iop *iop, Ps2IopAmStats *out)
{
    // Cleared first so that a report without a running driver is all zeros.
    std::memset(out, 0, sizeof *out);
    const Ps2IopAm *am = iop->am;
    if (!am)
        return;
    out->calls = am->calls;
    out->illegal = am->illegal;
    std::memcpy(out->functions, am->functions, sizeof out->functions);
    out->init = am->initialised;
    out->spu_map_sets = am->map_sets;
    std::memcpy(out->spu_map, am->spu_map, sizeof out->spu_map);
    out->master_calls = am->master_calls;
    std::memcpy(out->master_volume, am->master_volume, sizeof out->master_volume);
    out->sound_off_calls = am->silence_calls;
    out->sound_off_ignored = am->silence_ignored;
    out->sound_off_port15 = am->silence_port15;
    std::memcpy(out->sound_off_se, am->silence_se, sizeof out->sound_off_se);
    out->sesq_play_calls = am->se_play_calls;
    out->sesq_play_refused = am->se_play_refused;
    out->sesq_volume_get = am->se_volume_get;
    out->sesq_volume_set = am->se_volume_set;
    out->sesq_stop_calls = am->se_stop_calls;
    out->sesq_seq_stops = am->se_seq_stops;
    out->sesq_stop_alls = am->se_stop_alls;
    out->port_volume_calls = am->port_volume_calls;
    out->port_volume_ignored = am->port_volume_ignored;
    out->port_volume_set = am->port_volume_set;
    std::memcpy(out->port_volumes, am->port_volume, sizeof out->port_volumes);
    out->sein_calls = am->sein_calls;
    out->sein_ignored = am->sein_ignored;
    std::memcpy(out->sein_msgs, am->sein_msgs, sizeof out->sein_msgs);
    out->sein_overruns = am->sein_overruns;
    std::memcpy(out->sein_ids, am->sein_ids, sizeof out->sein_ids);
    std::memcpy(out->sein_last, am->sein_last, sizeof out->sein_last);
    out->midi_stops = am->midi_stops;
    out->midi_play_switch_offs = am->midi_play_switch_offs;
    out->midi_playing = am->midi_playing;
    out->midi_ready_calls = am->midi_ready_calls;
    out->midi_ready_refused = am->midi_ready_refused;
    out->midi_block = am->midi_block;
    out->midi_seq_set = am->midi_set;
    out->midi_seq_play = am->midi_play;
    out->midi_seq_refused = am->midi_play_refused;
    out->midi_seq_volume = am->midi_volume_calls;
    out->midi_seq_tempo = am->midi_tempo_calls;
    std::memcpy(out->effect, am->effect, sizeof out->effect);
    std::memcpy(out->effect_const, am->effect_const, sizeof out->effect_const);
    out->effect_calls = am->effect_calls;
    out->bd_ticks = am->ticks;
    out->bd_transfers = am->transfers;
    out->bd_spu_bytes = am->spu_bytes;
    out->bd_loads = am->loads;
    out->bd_sound_offs = am->sound_offs;
    // Carries the bank under transfer, negative when there is none.
    out->bd_voice_trans = am->bd_bank;
    out->bd_total = am->bd_total;
    out->bd_done = am->bd_done;
    std::memcpy(out->banks, am->banks, sizeof out->banks);
    std::memcpy(out->bank_headers, am->bank_headers, sizeof out->bank_headers);
    out->sesq_readies = am->se_readies;
    out->sesq_loads = am->se_loads;
    for (uint32_t g = 0; g < PS2_SESQ_GROUPS; g++) {
        out->sesq_volumes[g] = am->groups[g].group_volume;
        out->sesq_buffer[g] = am->groups[g].heap_buffer;
        out->sesq_data[g] = am->groups[g].data_addr;
        out->sesq_loaded[g] = am->groups[g].loaded;
    }
    ps2_sesq_stats(am, &out->sesq);
    ps2_midi_stats(am, &out->midi);
    ps2_hsyn_stats(&am->hsyn, &out->hsyn);
}

} // extern "C"
