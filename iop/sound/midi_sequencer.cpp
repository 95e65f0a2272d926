// MIDI sequencer: one song of the sequence data block's MIDI chunk, stepped
// at its tempo once per module tick and sent as MIDI bytes to the
// synthesizer's raw input; NRPN loops, seeking and the tempo controls.
#include "iop/sound/am_internal.h"

#include <algorithm>
#include <cstring>

using namespace am;

namespace {

constexpr uint32_t kTagMidi = 0x4d696469;
constexpr uint32_t kFail = 0xFFFFFFFFu;
constexpr uint32_t kMaxEvents = 16777216;

// Channel record byte of each remembered controller, or -1.
int record_of(uint8_t ctl)
{
    // Bytes 0, 10 and 11 of a channel record hold the program and the bend and are filled directly
    // by parse. The play switch and volume_change index the record with this result unchecked, so
    // a controller they use must have a case here.
    switch (ctl) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 5: return 4;
    case 7: return 5;
    case 10: return 6;
    case 11: return 7;
    case 64: return 8;
    case 65: return 9;
    default: return -1;
    }
}

// A step lasts tempo * 128 / division accumulator units, scaled by 256 / rel_tempo. With tempo
// 500,000, division 480 and rel_tempo 256 that is 133,333 units. Whoever changes one of the three
// inputs must call this again; on failure the old step size stays.
bool step_size(Ps2AmIo *io, uint32_t fn, Ps2MidiSeq *m)
{
    if (m->division == 0) {
        fault(io, fn, "MODMIDI: 0 steps per quarter note (division trap in the module)");
        return false;
    }
    if (m->rel_tempo == 0) {
        fault(io, fn, "MODMIDI: relative tempo 0 (division trap in the module)");
        return false;
    }
    m->step_size = (m->tempo * 128u / m->division * 256u) / m->rel_tempo;
    return true;
}

// Sends one channel message; with output off it only marks the channel.
void send(Ps2IopAm *am, bool out, const uint8_t *b, uint32_t n)
{
    Ps2MidiSeq *m = &am->midi;
    // Marked before the output and port tests, so channels met in a silent seek also get stop
    // messages later.
    m->channels_used |= (uint16_t)(1u << (b[0] & 15));
    // Only port 0 reaches the synthesizer; controller 32 can move a channel to another port and so
    // mute it here.
    if (!out || !(m->port_mask[b[0] & 15] & 1))
        return;
    // Eight bytes of the input buffer stay in reserve: a 3-byte message still fits at 1,021 bytes
    // used and is dropped whole at 1,022. The tick sets the count back to 0.
    if (am->midi_bytes_used + n + 8 > PS2_HSYN_INPUT_BYTES) {
        am->midi_overruns++;
        return;
    }
    am->midi_bytes_used += n;
    am->midi_messages++;
    am->midi_bytes += n;
    uint8_t c[3];
    c[0] = b[0];
    // Bit 7 of a data byte may carry the track's same-time mark, which must not go out as a MIDI
    // status bit.
    for (uint32_t i = 1; i < n; i++)
        c[i] = b[i] & 0x7F;
    ps2_hsyn_midi_put(&am->hsyn, c, n);
}

void send3(Ps2IopAm *am, uint8_t a, uint8_t b, uint8_t c)
{
    const uint8_t m[3] = {a, b, c};
    send(am, true, m, 3);
}

void stop_messages(Ps2IopAm *am)
{
    // Works on a copy because each send marks its channel again; the mask is cleared only after
    // the last message.
    uint16_t used = am->midi.channels_used;
    for (uint8_t c = 0; c < 16; c++)
        if (used & (1u << c)) {
            // Sustain goes off before all notes off, since a held pedal would keep the notes
            // sounding.
            send3(am, (uint8_t)(0xB0 + c), 64, 0);
            send3(am, (uint8_t)(0xB0 + c), 123, 0);
        }
    am->midi.channels_used = 0;
}

// A scale and master of 128 each leave v unchanged, as 128 * 128 is 1 << 14. With master 64, a
// volume of 100 becomes 50. Larger factors can pass the MIDI range, hence the clamp.
uint8_t volume_value(const Ps2MidiSeq *m, uint8_t c, uint32_t v)
{
    return (uint8_t)std::min<uint32_t>(127, ((uint32_t)m->volume_scale[c] * m->master_volume * v) >> 14);
}

// Needs track_start to be set. It leaves the tempo, the flags and the loop table alone, and the
// caller must then read the first delta time into next_step.
void rewind_state(Ps2MidiSeq *m)
{
    m->now = 0;
    m->running = 0;
    m->same_time = 0;
    m->nrpn = 0xFF;
    m->loop_data = 0xFF;
    m->pos = m->track_start;
    m->next_step = 0;
    m->acc = 0;
    std::memset(m->channel_volume, 127, sizeof m->channel_volume);
    // 0xFF marks a record byte as never set, so the play switch skips it.
    std::memset(m->records, 0xFF, sizeof m->records);
}

void loop_start(Ps2AmIo *io, Ps2MidiSeq *m, uint8_t v)
{
    // A start with a known id takes over its old entry and resets its count; only a new id uses up
    // a free one. Ids are 7-bit values, so they never equal the free mark 0xFF.
    Ps2MidiLoop *e = nullptr;
    for (auto &l : m->loops)
        if (l.id == v) {
            e = &l;
            break;
        }
    if (!e)
        for (auto &l : m->loops)
            if (l.id == 0xFF) {
                e = &l;
                break;
            }
    if (!e) {
        fault(io, 0, "MODMIDI: ninth loop start (written past the module's loop table)");
        return;
    }
    *e = Ps2MidiLoop{v, 0xFF, m->running, m->next_step, m->pos};
}

void loop_end(Ps2IopAm *am, uint8_t v)
{
    Ps2MidiSeq *m = &am->midi;
    Ps2MidiLoop *e = nullptr;
    for (auto &l : m->loops)
        if (l.id == m->loop_data) {
            e = &l;
            break;
        }
    if (!e)
        return;
    bool jump;
    // v is the number of jumps back, with 0 for endless. A count of 0xFF means the loop is not
    // being counted yet. With v = 3 the first end stores 2 and jumps, the next two count down to 0
    // and jump, and the fourth goes on, so the section plays four times.
    if (v == 0) {
        jump = true;
        if (e->count == 0xFF)
            e->count = 0;
    } else if (e->count == 0xFF) {
        e->count = (uint8_t)(v - 1);
        jump = true;
    } else if (e->count > 0) {
        e->count--;
        jump = true;
    } else {
        // Back to the uncounted state, so that an outer loop can run this one again in full.
        e->count = 0xFF;
        jump = false;
    }
    if (!jump)
        return;
    // now goes back together with next_step; otherwise every event of the repeated section would
    // be overdue and go out at once. The stored position is just past the loop start's message, so
    // that event does not run again.
    m->now = m->next_step = e->step;
    m->pos = e->pos;
    m->running = e->running;
    am->midi_loops++;
}

// kGoOn means nothing more is due at this step, kEnd covers both the end of the track and data
// that cannot be parsed, and kRunaway is returned only when the caller passes tick_events.
enum Parse { kGoOn, kEnd, kRunaway };

// Handles every event due at the current step. tick_events, from the tick,
// counts the events of all its steps: a loop that jumps back a step at a
// time never trips the per-step cap, and at a short step size one tick would
// stall the game for seconds or hours; such a song is stopped instead.
Parse parse(Ps2AmIo *io, Ps2IopAm *am, bool out, uint32_t fn, uint32_t *tick_events = nullptr)
{
    Ps2MidiSeq *m = &am->midi;
    uint32_t events = 0;
    while (m->next_step <= m->now) {
        if (++events > kMaxEvents) {
            fault(io, fn, "MODMIDI: endless loop of events within one step");
            return kEnd;
        }
        if (tick_events && ++*tick_events > kMaxEvents)
            return kRunaway;
        uint8_t b = rd8(io, m->pos++);
        uint8_t st, d1;
        if (b & 0x80) {
            st = b;
            d1 = rd8(io, m->pos++);
        } else {
            // A data byte with no earlier channel status to repeat cannot be read, so the song
            // ends.
            if (!m->running)
                return kEnd;
            st = m->running;
            d1 = b;
        }
        if (st < 0xF0) {
            m->running = st;
            uint8_t hi = st & 0xF0, c = st & 0x0F;
            uint8_t msg[3] = {st, d1, 0};
            uint32_t n = 2;
            // A set top bit on a data byte says that the next event follows at once, with no delta
            // time between them. After 90 3C E4 the velocity is 0x64 and the next byte already
            // belongs to the next event.
            bool high = d1 & 0x80; // the same-time mark
            bool send_it = true;
            // Note off (0x80) has just one data byte in this format, without the velocity of
            // standard MIDI, and so does 0xA0 when the song has a compression table.
            if (hi == 0x90 || hi == 0xB0 || hi == 0xE0 || (hi == 0xA0 && !m->comp_table)) {
                msg[2] = rd8(io, m->pos++);
                n = 3;
                high = high || (msg[2] & 0x80);
            }
            if (hi == 0xA0 && m->comp_table) {
                // A compressed event takes its status and first data byte from the table and a
                // coarse third byte from the low four bits of d1. A3 25 gives index 0x23, the
                // entry at table + 4 + 70, and the value 5 * 8 + 7 = 47.
                uint32_t index = (d1 & 0xF0) + c;
                if (index * 2 >= rd16(io, m->comp_table + 2)) {
                    // An index outside the table drops the message, but the delta time after it is
                    // still read, so the track stays in step.
                    send_it = false;
                } else {
                    uint32_t e = m->comp_table + 4 + 2 * index;
                    msg[0] = rd8(io, e);
                    msg[1] = rd8(io, e + 1);
                    msg[2] = (uint8_t)(((d1 & 0x0F) * 8) + 7);
                    n = 3;
                }
            } else if (hi == 0xC0) {
                m->records[c][PS2_MIDI_REC_PROGRAM] = d1 & 0x7F;
            } else if (hi == 0xE0) {
                m->records[c][PS2_MIDI_REC_BEND] = msg[1];
                m->records[c][PS2_MIDI_REC_BEND + 1] = msg[2];
            } else if (hi == 0xB0) {
                uint8_t ctl = d1 & 0x7F, v = msg[2] & 0x7F;
                int r = record_of(ctl);
                if (r >= 0)
                    m->records[c][r] = v;
                switch (ctl) {
                case 7:
                    // The unscaled volume is kept, so a later change of master volume or channel
                    // scale can work out the value anew.
                    m->channel_volume[c] = v;
                    msg[2] = (uint8_t)((msg[2] & 0x80) | volume_value(m, c, v));
                    break;
                case 32:
                    m->port_mask[c] = (uint16_t)(1u << (v & 15));
                    break;
                // Controller 99 picks the loop action and controller 6 the loop id. 99 = 0 then 6
                // = 5 starts loop 5; 99 = 1, 6 = 5, 38 = 3 ends it with three jumps back.
                case 99:
                    m->nrpn = v;
                    m->loop_data = 0xFF;
                    break;
                case 6:
                    m->loop_data = v;
                    if (m->nrpn == 0)
                        loop_start(io, m, v);
                    break;
                case 38:
                    // A seek passes loop ends without jumping, so an endless loop cannot hold it.
                    // The 0xFF test matters because loop_end would otherwise match a free table
                    // entry.
                    if (m->nrpn == 1 && m->loop_data != 0xFF && out)
                        loop_end(am, v);
                    break;
                default:
                    break;
                }
            }
            if (send_it)
                send(am, out, msg, n);
            if (!high)
                m->next_step += vlq(io, m->pos);
            continue;
        }
        // System events leave the running status as it is, so a channel message after them may
        // still omit its status byte.
        if (st == 0xFF) {
            uint32_t len = vlq(io, m->pos);
            if (d1 == 0x2F) {
                // Once set, this flag makes the play switch refuse the song until it is selected
                // or loaded again.
                m->flags |= PS2_MIDI_ENDED;
                return kEnd;
            }
            if (d1 == 0x51) {
                if (len != 3)
                    return kEnd;
                // Big-endian microseconds per quarter note: 07 A1 20 is 500,000, or 120 BPM. The
                // new step size already counts for the rest of the current tick.
                m->tempo = (uint32_t)rd8(io, m->pos) << 16 | rd8(io, m->pos + 1) << 8 | rd8(io, m->pos + 2);
                if (!step_size(io, fn, m))
                    return kEnd;
            }
            m->pos += len;
        } else if (st == 0xF0) {
            // The byte after F0 was already taken as d1 and is not used; the length follows it.
            uint32_t len = vlq(io, m->pos);
            m->pos += len;
            if (out && (m->sysex_mask & 1)) {
                // 64-bit: a length near 2^32 must not wrap under the budget.
                if (uint64_t(am->midi_bytes_used) + len + 9 > PS2_HSYN_INPUT_BYTES) {
                    am->midi_overruns++;
                } else {
                    // The data is not passed to the synthesizer. It is only counted, with its
                    // status byte, against the same budget as channel messages.
                    am->midi_sysex++;
                    am->midi_bytes_used += len + 1;
                    am->midi_bytes += len + 1;
                }
            }
        } else if (st == 0xF7) {
            m->pos--; // the length starts at the byte after the status
            uint32_t len = vlq(io, m->pos);
            m->pos += len;
        } else {
            return kEnd;
        }
        m->next_step += vlq(io, m->pos);
    }
    return kGoOn;
}

bool selected(const Ps2MidiSeq *m) { return m->song >= 0; }

} // namespace

extern "C" {

void ps2_midi_init(Ps2AmIo *io, Ps2IopAm *am, uint32_t n)
{
    Ps2MidiSeq *m = &am->midi;
    // The factor 128 matches the one in step_size, so n is in the unit of the tempo, microseconds.
    m->per_tick = n * 128;
    m->sysex_mask = 1;
    m->data_addr = 0;
    for (auto &p : m->port_mask)
        p = 1;
    // With no data address this only resets the state; its failure result is expected here.
    ps2_midi_load(io, am, 0);
    am->midi_bytes_used = 0;
}

uint32_t ps2_midi_load(Ps2AmIo *io, Ps2IopAm *am, uint32_t id)
{
    if (id != 0)
        return kFail;
    Ps2MidiSeq *m = &am->midi;
    // The state is reset before the checks, so a failed load leaves nothing loaded or selected.
    // The loaded flag is set last, once both tags match.
    m->flags = 0;
    m->song = -1;
    m->now = 0;
    m->dir_chunk = m->midi_chunk = m->comp_table = 0;
    m->channels_used = 0;
    m->master_volume = 128;
    std::memset(m->volume_scale, 128, sizeof m->volume_scale);
    uint32_t a = m->data_addr;
    if (!a)
        return kFail;
    uint32_t d = directory(io, a);
    if (!d)
        return kFail;
    uint32_t off = rd32(io, d + 0x14);
    if (off == kNone)
        return kFail;
    uint32_t mc = a + off;
    if (rd32(io, mc) != kTagIecs || rd32(io, mc + 4) != kTagMidi)
        return kFail;
    m->dir_chunk = d;
    m->midi_chunk = mc;
    m->flags = PS2_MIDI_LOADED;
    return 0;
}

uint32_t ps2_midi_select(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t song)
{
    if (id != 0)
        return kFail;
    Ps2MidiSeq *m = &am->midi;
    // A playing song is stopped even if the new selection then fails.
    if (m->flags & PS2_MIDI_PLAYING) {
        stop_messages(am);
        m->flags &= ~(uint32_t)PS2_MIDI_PLAYING;
    }
    m->song = -1;
    m->flags &= ~(uint32_t)(PS2_MIDI_PLAYING | PS2_MIDI_ENDED);
    // The word at 0x0c is the highest song number, not a count, so a song equal to it is valid.
    if (!(m->flags & PS2_MIDI_LOADED) || song > rd32(io, m->midi_chunk + 0x0c))
        return kFail;
    uint32_t p = m->midi_chunk + rd32(io, m->midi_chunk + 0x10 + 4 * song);
    uint32_t track_off = rd32(io, p);
    // The table sits between the song header and the track, so a track offset below 12 leaves no
    // room for it.
    m->comp_table = (rd16(io, p + 6) == 1 && rd16(io, p + 8) != 0 && track_off >= 12) ? p + 6 : 0;
    for (auto &l : m->loops)
        l = Ps2MidiLoop{0xFF, 0xFF, 0, 0, 0};
    m->tempo = 500000;
    m->rel_tempo = 256;
    m->track_start = p + track_off;
    m->division = rd16(io, p + 4);
    rewind_state(m);
    if (!step_size(io, fn, m))
        return kFail;
    m->next_step = vlq(io, m->pos);
    // Set last, so a song counts as selected only once its step size and first delta time are
    // known.
    m->song = (int32_t)song;
    return 0;
}

uint32_t ps2_midi_play_switch(Ps2AmIo *, Ps2IopAm *am, uint32_t, uint32_t id, uint32_t mode)
{
    if (id != 0)
        return kFail;
    Ps2MidiSeq *m = &am->midi;
    if (mode == 1) {
        // Requires loaded and not ended; a song already playing is accepted and has its channel
        // state sent again.
        if ((m->flags & 5) != 1 || !selected(m))
            return kFail;
        for (uint8_t c = 0; c < 16; c++) {
            const uint8_t *r = m->records[c];
            uint8_t b = (uint8_t)(0xB0 + c);
            auto ctl = [&](uint8_t n) {
                uint8_t v = r[record_of(n)];
                if (v < 0x80)
                    send3(am, b, n, v);
            };
            // Bank select goes first because a program change takes effect with the bank chosen
            // before it.
            ctl(0);
            if (r[PS2_MIDI_REC_PROGRAM] < 0x80) {
                const uint8_t pc[2] = {(uint8_t)(0xC0 + c), r[PS2_MIDI_REC_PROGRAM]};
                send(am, true, pc, 2);
            }
            ctl(1), ctl(2), ctl(5);
            uint8_t v7 = r[record_of(7)];
            if (v7 < 0x80) {
                m->channel_volume[c] = v7;
                // The playing flag is set only after this loop, so starting a stopped song stores
                // the volume without sending it.
                if (m->flags & PS2_MIDI_PLAYING)
                    send3(am, b, 7, volume_value(m, c, v7));
            }
            ctl(10), ctl(11), ctl(64), ctl(65);
            if (!((r[PS2_MIDI_REC_BEND] | r[PS2_MIDI_REC_BEND + 1]) & 0x80))
                send3(am, (uint8_t)(0xE0 + c), r[PS2_MIDI_REC_BEND], r[PS2_MIDI_REC_BEND + 1]);
        }
        m->flags |= PS2_MIDI_PLAYING;
        return 0;
    }
    // Position and accumulator are kept, so a later start goes on from the same place. Other modes
    // change nothing and return 0.
    if (mode == 0 && (m->flags & PS2_MIDI_PLAYING)) {
        stop_messages(am);
        m->flags &= ~(uint32_t)PS2_MIDI_PLAYING;
    }
    return 0;
}

uint32_t ps2_midi_set_location(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t t)
{
    Ps2MidiSeq *m = &am->midi;
    if (id != 0 || !selected(m))
        return kFail;
    // The track can only be read forwards, so an earlier step is reached by replaying from the
    // start. Parsing without output still updates records, tempo and loop starts, and the play
    // switch then sends the records.
    if (t < m->now) {
        rewind_state(m);
        if (!step_size(io, fn, m))
            return kFail;
        m->next_step = vlq(io, m->pos);
    }
    while (m->now < t) {
        if (m->flags & PS2_MIDI_ENDED)
            return kFail;
        // Events due exactly at t stay unread, so the next tick plays them with output on.
        if (m->next_step >= t) {
            m->now = t;
            return 0;
        }
        m->now = m->next_step;
        if (parse(io, am, false, fn) == kEnd)
            return m->now == t ? 0 : kFail;
    }
    return m->now == t ? 0 : kFail;
}

uint32_t ps2_midi_volume_change(Ps2AmIo *, Ps2IopAm *am, uint32_t id, uint32_t channel, uint32_t value)
{
    Ps2MidiSeq *m = &am->midi;
    if (id != 0 || (channel != 0xFF && (channel & 0xF0)))
        return kFail;
    if (value & 0x80)
        value = 127;
    for (uint8_t c = 0; c < 16; c++) {
        if (channel != 0xFF && c != channel)
            continue;
        // Stored even while stopped, so that the next play switch finds the new value in the
        // record.
        m->records[c][record_of(7)] = (uint8_t)value;
        m->channel_volume[c] = (uint8_t)value;
        if (m->flags & PS2_MIDI_PLAYING)
            send3(am, (uint8_t)(0xB0 + c), 7, volume_value(m, c, value));
    }
    return 0;
}

// Changes the factors applied to channel volumes, not the volumes themselves: 0xFF sets the
// master, 0 to 15 one channel's scale.
uint32_t ps2_midi_volume2(Ps2AmIo *, Ps2IopAm *am, uint32_t id, uint32_t channel, uint32_t value)
{
    Ps2MidiSeq *m = &am->midi;
    if (id != 0 || (channel != 0xFF && (channel & 0xF0)))
        return kFail;
    if (channel == 0xFF)
        m->master_volume = (uint8_t)value;
    else
        m->volume_scale[channel] = (uint8_t)value;
    if (m->flags & PS2_MIDI_PLAYING)
        for (uint8_t c = 0; c < 16; c++)
            if (channel == 0xFF || c == channel)
                send3(am, (uint8_t)(0xB0 + c), 7, volume_value(m, c, m->channel_volume[c]));
    return 0;
}

uint32_t ps2_midi_set_abs_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t bpm)
{
    if (id != 0)
        return kFail;
    bpm &= 0xFF;
    if (bpm == 0) {
        fault(io, fn, "MODMIDI: tempo of 0 BPM (division trap in the module)");
        return kFail;
    }
    // 120 BPM gives 500,000 microseconds per quarter note. The next tempo event in the track
    // replaces it, while the relative tempo is applied to that event too.
    am->midi.tempo = 60000000u / bpm;
    step_size(io, fn, &am->midi);
    return 0;
}

uint32_t ps2_midi_get_abs_tempo(const Ps2IopAm *am, uint32_t id)
{
    const Ps2MidiSeq *m = &am->midi;
    if (id != 0 || !selected(m) || m->tempo == 0)
        return 0;
    // The result stays within 20 to 255, so a tempo of 6,000,000, which is 10 BPM, reads as 20. A
    // 0 is returned only when there is no song or no tempo.
    return std::clamp<uint32_t>(60000000u / m->tempo, 20, 255);
}

uint32_t ps2_midi_set_rel_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t rel)
{
    if (id != 0)
        return kFail;
    // 256 is normal speed; 512 halves the step size and so plays twice as fast.
    am->midi.rel_tempo = rel & 0xFFFF;
    step_size(io, fn, &am->midi);
    return 0;
}

uint32_t ps2_midi_get_rel_tempo(const Ps2IopAm *am, uint32_t id)
{
    return id == 0 && selected(&am->midi) ? am->midi.rel_tempo : 0;
}

uint32_t ps2_midi_set_tempo(Ps2AmIo *io, Ps2IopAm *am, uint32_t fn, uint32_t id, uint32_t tempo)
{
    if (id != 0)
        return kFail;
    am->midi.tempo = tempo;
    step_size(io, fn, &am->midi);
    return 0;
}

uint32_t ps2_midi_get_tempo(const Ps2IopAm *am, uint32_t id)
{
    return id == 0 && selected(&am->midi) ? am->midi.tempo : 0;
}

uint32_t ps2_midi_tick(Ps2AmIo *io, Ps2IopAm *am)
{
    Ps2MidiSeq *m = &am->midi;
    if (m->flags & PS2_MIDI_PLAYING) {
        // With a step of 0 the accumulator would never fall and the loop below would not finish.
        if (m->step_size == 0) {
            fault(io, 19, "MODMIDI: MIDI step of 0 at the tick (endless loop in the module)");
            am->midi_bytes_used = 0;
            return 0;
        }
        uint32_t acc = m->acc + m->per_tick;
        uint32_t events = 0;
        for (;;) {
            // Events are parsed before time moves on, so those at step 0 go out on the first tick.
            // What is left in the accumulator carries over: with 200 units a tick and a step of
            // 133, the first tick advances one step and keeps 67, the second advances two and
            // keeps 1.
            Parse p = parse(io, am, true, 0, &events);
            if (p != kGoOn) {
                m->flags &= ~(uint32_t)PS2_MIDI_PLAYING;
                stop_messages(am);
                if (p == kEnd)
                    am->midi_ends++;
                else
                    am->midi_runaways++;
                acc = 0;
                break;
            }
            if (acc < m->step_size)
                break;
            m->now++;
            acc -= m->step_size;
        }
        m->acc = acc;
    }
    // Also reset while stopped, because play switches and volume changes between ticks draw on the
    // same budget.
    am->midi_bytes_used = 0;
    // The playing bit as 0 or 1; a song that ends in this tick already gives 0.
    return (m->flags >> 1) & 1;
}

void ps2_midi_stats(const Ps2IopAm *am, Ps2MidiStats *out)
{
    out->ends = am->midi_ends;
    out->loops = am->midi_loops;
    out->runaways = am->midi_runaways;
    out->flags = am->midi.flags;
    out->song = am->midi.song;
    out->now = am->midi.now;
    out->tempo = am->midi.tempo;
    // Sysex data adds to bytes but not to messages.
    out->messages = am->midi_messages;
    out->bytes = am->midi_bytes;
    out->sysex = am->midi_sysex;
    out->overruns = am->midi_overruns;
}

} // extern "C"
