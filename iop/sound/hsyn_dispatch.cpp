// Synthesizer message dispatch: the SE input ports, the raw MIDI input, the
// bank data in IOP memory that turns a note into a voice, and the commands
// that release, silence or re-level voices.
#include "iop/sound/ps2_hsyn.h"

#include <algorithm>
#include <cstring>

extern "C" {
// Turns queued synthesizer messages into voice changes. ps2_hsyn_put and ps2_hsyn_midi_put just
// store input; ps2_hsyn_tick renders up to the given frame, handles the SE ports, then the MIDI
// bytes, and empties both. A note-on walks the tables of the bank header to a sample, gets a voice
// from ps2_hsyn_alloc and fills it before starting it. SE and MIDI voices share one pool, so
// handlers pick theirs by port, channel, message id or the midi flag.
const uint16_t ps2_hsyn_n2p_semi[12] = {32768, 34716, 36780, 38967, 41285, 43740,
                                        46340, 49096, 52015, 55108, 58385, 61857};
// Indexed by 1/128 of a semitone, beside the semitone table above. Entry 0 is 32768 in both, so
// ps2_hsyn_note2pitch gets 32768 * 32768 >> 16 = 16384 when there is no offset.
const uint16_t ps2_hsyn_n2p_fine[128] = {
    32768, 32782, 32797, 32812, 32827, 32842, 32856, 32871, 32886, 32901, 32916, 32931, 32945,
    32960, 32975, 32990, 33005, 33020, 33035, 33050, 33065, 33080, 33094, 33109, 33124, 33139,
    33154, 33169, 33184, 33199, 33214, 33229, 33244, 33259, 33274, 33289, 33304, 33319, 33334,
    33349, 33364, 33379, 33394, 33410, 33425, 33440, 33455, 33470, 33485, 33500, 33515, 33530,
    33546, 33561, 33576, 33591, 33606, 33621, 33636, 33652, 33667, 33682, 33697, 33712, 33728,
    33743, 33758, 33773, 33789, 33804, 33819, 33834, 33850, 33865, 33880, 33896, 33911, 33926,
    33941, 33957, 33972, 33987, 34003, 34018, 34033, 34049, 34064, 34080, 34095, 34110, 34126,
    34141, 34157, 34172, 34187, 34203, 34218, 34234, 34249, 34265, 34280, 34296, 34311, 34327,
    34342, 34358, 34373, 34389, 34404, 34420, 34435, 34451, 34466, 34482, 34497, 34513, 34528,
    34544, 34560, 34575, 34591, 34606, 34622, 34638, 34653, 34669, 34685, 34700};
}

namespace {

const uint32_t kNone = 0xFFFFFFFFu;

// Bounds-checked reads of bank data in IOP memory.
struct Bank {
    // The u8 to u32 readers only mask the address, so a range has to pass fits before it is read.
    const Ps2Hsyn *s;
    bool fits(uint32_t a, uint32_t n) const
    {
        // Drops the top three bits, so 0xA0001000 and 0x00001000 reach the same byte. Comparing n
        // with the space left, instead of adding it to a, cannot wrap.
        a &= 0x1FFFFFFF;
        return a <= s->iop_size && n <= s->iop_size - a;
    }
    uint8_t u8(uint32_t a) const { return s->iop_mem[a & 0x1FFFFFFF]; }
    int8_t i8(uint32_t a) const { return (int8_t)u8(a); }
    uint16_t u16(uint32_t a) const { return (uint16_t)(u8(a) | u8(a + 1) << 8); }
    uint32_t u32(uint32_t a) const { return u16(a) | (uint32_t)u16(a + 2) << 16; }
    // Chunk entry i with at least min bytes; 0 when there is none.
    uint32_t entry(uint32_t chunk, uint32_t i, uint32_t min) const
    {
        // The word at 0x0c is the highest index, not a count: a value of 3 admits entries 0 to 3.
        // Chunk 0 is accepted and gives 0, so the result of chunk() can be passed on unchecked.
        if (!chunk || !fits(chunk, 16) || i > u32(chunk + 0x0c))
            return 0;
        // Offsets are relative to the chunk: for a chunk at 0x1000, entry 2 has its offset word at
        // 0x1018.
        uint32_t at = chunk + 0x10 + 4 * i;
        if (!fits(at, 4))
            return 0;
        uint32_t off = u32(at);
        if (off == kNone || !fits(chunk + off, min))
            return 0;
        return chunk + off;
    }
    // Chunk address from a header offset; 0 when absent or short.
    uint32_t chunk(uint32_t header, uint32_t field) const
    {
        if (!fits(header, 56))
            return 0;
        // Relative to the header; all ones marks a chunk the bank does not have.
        uint32_t off = u32(header + field);
        if (off == kNone || !fits(header + off, 16))
            return 0;
        return header + off;
    }
};

// Starts the release phase and leaves the voice active, so it can still sound; free_voice ends it
// at once.
void release(Ps2HsynVoice *v)
{
    v->released = 1;
    v->env_phase = PS2_HSYN_RELEASE;
    v->env_counter = 0;
}

void free_voice(Ps2HsynVoice *v)
{
    v->active = 0;
    v->env_level = 0;
}

// Two's complement in 15 bits, used for inverted phase: 0x1000 becomes 0x7000.
uint16_t neg15(uint32_t x) { return (uint16_t)(-(int32_t)x & 0x7FFF); }

// Volumes from the stored volume, gains and phase through a port volume.
void level_voice(Ps2Hsyn *s, Ps2HsynVoice *v)
{
    // A gain of 128 is unity. Port volume 128 and voice volume 8192 give w = 4096; gain 128 keeps
    // 4096 and gain 64 gives 2048. The limit of 0x3FFF applies before the sign, so both phases
    // have the same range.
    uint32_t w = ((uint32_t)s->port_volume[v->port] * v->volume) >> 8;
    uint32_t l = std::min<uint32_t>(0x3FFF, (v->gain_l * w) >> 7);
    uint32_t r = std::min<uint32_t>(0x3FFF, (v->gain_r * w) >> 7);
    v->vol_l = v->phase_normal ? (uint16_t)l : neg15(l);
    v->vol_r = v->phase_normal ? (uint16_t)r : neg15(r);
}

// Pans by lowering one side and leaving the other gain alone, so both must be 128 beforehand. 64
// is the centre: x = 96 gives a left gain of 31 * 128 / 63 = 62, x = 32 gives the same on the
// right. From 127 up the left gain is 0, from 1 down the right.
void place(Ps2HsynVoice *v, int x)
{
    int r = x - 64;
    if (r > 0)
        v->gain_l = r <= 62 ? (uint8_t)(((63 - r) * 128) / 63) : 0;
    else if (r < 0)
        v->gain_r = r >= -62 ? (uint8_t)(((x - 1) * 128) / 63) : 0;
}

// Plays one SE note: channel, then d1, then d2 lead through the bank to an 18-byte entry N, which
// names the sample. Each kind of failure has its own counter and leaves the voices untouched.
void se_note_on(Ps2Hsyn *s, uint32_t q, uint32_t id, const uint8_t *d)
{
    Bank b{s};
    // A status of 0x9n with velocity 0 gets here too, as handle_record treats zero as note-off for
    // 0xAn alone; it plays at velocity 1.
    uint8_t ch = d[0] & 0x0F, d1 = d[1], d2 = d[2], vel = d[3] ? d[3] : 1;
    const Ps2HsynBank &slot = s->banks[q];
    uint32_t hdr = slot.header;
    if (!slot.present || !b.fits(hdr, 56) || b.u8(hdr + 0x0e) < 2 || b.u32(hdr + 0x34) == kNone ||
        b.u32(hdr + 0x30) == kNone) {
        s->st.fail_bank++;
        return;
    }
    uint32_t C = hdr + b.u32(hdr + 0x34);
    // T and N stay 0 unless each step of the lookup passes, so the failures below meet in one
    // test.
    uint32_t T = 0, N = 0;
    if (b.fits(C, 16)) {
        uint32_t E0 = b.entry(C, ch, 4);
        // The first byte of the channel entry is the highest d1 it covers, followed from byte 4 by
        // one offset word per value.
        if (E0 && d1 <= b.u8(E0) && b.fits(E0 + 4 + 4 * d1, 4)) {
            uint32_t off = b.u32(E0 + 4 + 4 * d1);
            if (off != kNone && b.fits(C + off, 8))
                T = C + off;
        }
    }
    if (T && d2 >= b.u8(T + 5) && d2 <= b.u8(T + 6) && b.u8(T + 4) >= 18) {
        // Bytes 5 and 6 of T bound d2 and byte 4 is the entry size: with a lowest d2 of 36 and
        // size 18, d2 = 40 lies 72 bytes into the list. The size test above keeps an entry from
        // being shorter than the fields read from it.
        uint32_t n = T + b.u32(T) + (uint32_t)(d2 - b.u8(T + 5)) * b.u8(T + 4);
        if (b.fits(n, 18))
            N = n;
    }
    if (!N) {
        s->st.fail_lookup++;
        return;
    }
    uint32_t smp = b.entry(hdr + b.u32(hdr + 0x30), b.u16(N), 8);
    if (!smp) {
        s->st.fail_sample++;
        return;
    }
    // Counted for the report, but the note still plays.
    if (b.u8(N + 2) || b.u8(N + 7))
        s->st.unsupported++;
    uint8_t flags = b.u8(N + 0x0d);
    int vn = ps2_hsyn_alloc(s, flags & 0x30, b.u8(N + 9));
    if (vn < 0) {
        s->st.drops++;
        return;
    }
    Ps2HsynVoice *v = &s->voices[vn];
    // The voice may have been used before; clearing it drops its old envelope, held and midi
    // state.
    std::memset(v, 0, sizeof *v);
    v->active = 1;
    v->port = (uint8_t)q;
    v->channel = ch;
    v->key[0] = d1;
    v->key[1] = d2;
    v->group = (uint8_t)(vn / PS2_HSYN_GROUP_VOICES);
    v->message_id = id;
    v->priority = b.u8(N + 9);
    v->age = ++s->age_counter;
    v->routing = flags & 0x0F;
    v->adsr1 = b.u16(N + 0x0e);
    v->adsr2 = b.u16(N + 0x10);
    v->pitch = ps2_hsyn_pitch(b.u16(smp + 4), (uint32_t)d[6] << 7 | d[5]);
    // At most 255 * 255 = 65025, so the product fits 16 bits.
    v->volume = (uint16_t)(b.u8(N + 3) * vel);
    // Turns the message pan into an offset around 64: 64 gives 0, 127 gives 63, and 0 is limited
    // to -63. The value 0x80 stands for no offset.
    int m = d[4] == 0x80 ? 0 : std::max((int8_t)d[4] - 64, -63);
    int a = b.i8(N + 4);
    v->phase_normal = 1;
    // The sign of the entry's pan selects the phase, its size the position.
    if (a < 0) {
        a = -a;
        v->phase_normal = 0;
    }
    v->gain_l = v->gain_r = 128;
    if (s->mono) {
        v->phase_normal = 1;
    } else {
        int total = m + a;
        // Past either edge the position folds back and the phase flips. An entry pan of 20 with
        // offset -63 gives -43, placed at 43; 100 with 63 gives 163, placed at 256 - 163 = 93.
        if (total < 0) {
            v->phase_normal ^= 1;
            place(v, -total);
        } else if (total > 127) {
            v->phase_normal ^= 1;
            place(v, 256 - total);
        } else {
            place(v, total);
        }
    }
    // Needs the final gains and phase, so it follows the panning and comes before the start.
    level_voice(s, v);
    ps2_hsyn_voice_start(s, v, slot.sound_base + b.u32(smp));
    s->st.note_on++;
}

void release_where(Ps2Hsyn *s, uint32_t q, bool (*match)(const Ps2HsynVoice &, const uint8_t *, uint32_t),
                   const uint8_t *d, uint32_t id)
{
    // Voices already released are passed over, since a second release would reset their envelope
    // counter.
    for (auto &v : s->voices)
        if (v.active && !v.released && v.port == q && match(v, d, id))
            release(&v);
}

void handle_record(Ps2Hsyn *s, uint32_t q, const Ps2HsynRecord &r)
{
    const uint8_t *d = r.data;
    uint32_t n = r.length, id = r.message_id;
    uint8_t st = d[0];
    if (st >= 0xB0 && st <= 0xBF) {
        // d[3] indexes the counters, so it is checked against the last one.
        if (n >= 4 && d[3] <= 34)
            s->st.bx[d[3]]++;
        else
            s->st.other_bx++;
    } else if (st >= 0xA0 && st <= 0xAF && n >= 7 && d[3] == 0) {
        // Has to come before the note-on branch, whose status range also covers 0xAn. Id 0xFF
        // matches voices of the note whatever their own id.
        release_where(
            s, q,
            [](const Ps2HsynVoice &v, const uint8_t *dd, uint32_t i) {
                return v.channel == (dd[0] & 0x0F) && v.key[0] == dd[1] && v.key[1] == dd[2] &&
                       (i == 0xFF || v.message_id == i);
            },
            d, id);
        s->st.note_off++;
    } else if (st >= 0x90 && st <= 0xAF && n >= 7) {
        se_note_on(s, q, id, d);
    } else if (st >= 0xC0 && st <= 0xCF) {
        if (n >= 2 && d[1] == 0x1F) {
            // Releases the port's voices that carry this message id, whatever their key.
            release_where(
                s, q, [](const Ps2HsynVoice &v, const uint8_t *, uint32_t i) { return v.message_id == i; }, d,
                id);
            s->st.cuts++;
        } else if (n >= 10 && d[1] == 0x1E) {
            // Cuts by masked id, both words stored low byte first. With want 0x1200 and mask
            // 0xFF00, id 0x1234 matches and 0x1334 does not; mask 0 matches each voice on the
            // port.
            release_where(
                s, q,
                [](const Ps2HsynVoice &v, const uint8_t *dd, uint32_t) {
                    uint32_t want = dd[2] | dd[3] << 8 | dd[4] << 16 | (uint32_t)dd[5] << 24;
                    uint32_t mask = dd[6] | dd[7] << 8 | dd[8] << 16 | (uint32_t)dd[9] << 24;
                    return ((v.message_id ^ want) & mask) == 0;
                },
                d, id);
            s->st.cuts++;
        } else {
            s->st.other_cx++;
        }
    } else {
        s->st.other_st++;
    }
}

// ---- MIDI ----

void midi_pitch(Ps2HsynVoice *v)
{
    // base_pitch is 16.16 with 65536 for a 48000 Hz sample. At its centre key the note factor is
    // 4096, so such a sample gets pitch 4096; the result is held at 0x3FFF.
    uint32_t f = ps2_hsyn_note2pitch(v->center_key, v->fine + v->bend_offset, v->note, 0);
    v->pitch = (uint16_t)std::min<uint32_t>(0x3FFF, (uint32_t)(f * v->base_pitch) >> 16);
}

// The ranges are in 1/128 semitone, the unit of fine: a range of 256 and a bend of 4096 out of
// 8192 give 128, one semitone. Upward and downward bends have separate ranges.
void midi_bend_offset(Ps2HsynVoice *v, int bend)
{
    int range = bend < 0 ? v->bend_range_neg : v->bend_range_pos;
    v->bend_offset = (int16_t)((bend * range) / 8192);
}

void midi_level(Ps2Hsyn *s, Ps2HsynVoice *v)
{
    const Ps2HsynChannel &c = s->channels[v->channel];
    // Saturated: a wrap would turn the loudest settings nearly silent.
    v->volume = (uint16_t)std::min<uint32_t>(0xFFFF, ((uint32_t)c.volume * c.expression * v->vel_volume) >> 14);
    level_voice(s, v);
}

void midi_pan(Ps2Hsyn *s, Ps2HsynVoice *v)
{
    // place lowers one side only, so both gains go back to unity before each new position. Unlike
    // SE notes, a position past the edge stays at the edge and the phase is not flipped.
    v->gain_l = v->gain_r = 128;
    v->phase_normal = 1;
    if (!s->mono) {
        int total = std::clamp<int>(s->channels[v->channel].pan, -63, 63) + v->pan_pos;
        place(v, total);
    }
    midi_level(s, v);
}

// The midi test matters because SE voices in the same pool have channel numbers as well.
template <typename F> void each_midi(Ps2Hsyn *s, uint8_t c, F f)
{
    for (auto &v : s->voices)
        if (v.active && v.midi && v.channel == c)
            f(v);
}

void midi_free(Ps2Hsyn *s, Ps2HsynVoice &v)
{
    free_voice(&v);
    s->st.midi_freed++;
}

void midi_note_off(Ps2Hsyn *s, uint8_t c, uint8_t k)
{
    s->st.midi_note_off++;
    each_midi(s, c, [&](Ps2HsynVoice &v) {
        // A held voice has already had its note-off and now waits for the pedal.
        if (v.key[1] != k || v.released || v.held)
            return;
        if (s->channels[c].sustain)
            v.held = 1;
        else if (v.started_tick)
            midi_free(s, v);
        else
            release(&v);
    });
}

// Velocity has to be nonzero; parse_midi sends zero to midi_note_off. Each matching tone in each
// matching split gets a voice of its own, so one key can start several.
void midi_note_on(Ps2Hsyn *s, uint8_t c, uint8_t k, uint8_t vel)
{
    Bank b{s};
    s->st.midi_note_on++;
    const Ps2HsynChannel &chan = s->channels[c];
    const Ps2HsynBank &slot = s->banks[PS2_HSYN_MIDI_PORT];
    // An address resolved earlier by midi_program; 0 means the channel has no usable program.
    uint32_t P = chan.program;
    if (!P || !slot.present) {
        s->st.midi_no_prog++;
        return;
    }
    uint32_t hdr = slot.header;
    uint32_t split_chunk = b.chunk(hdr, 0x28), tone_chunk = b.chunk(hdr, 0x2c), smp_chunk = b.chunk(hdr, 0x30);
    if ((b.u8(P + 0x0c) & 1) || b.u8(P + 0x0e) || b.u8(P + 0x0f))
        s->st.midi_unsupported++;
    uint32_t splits = b.u8(P + 4);
    if (!splits) {
        s->st.midi_no_split++;
        return;
    }
    bool reached = false;
    uint32_t list = P + b.u32(P);
    for (uint32_t i = 0; i < splits; i++) {
        uint32_t L = list + 20 * i;
        // A split outside memory ends the search, while a bad split entry or sample further in
        // skips just that item.
        if (!b.fits(L, 20)) {
            s->st.fail_lookup++;
            return;
        }
        // Both ends of the key range are inclusive. The top bit is masked off here and only
        // counted as unsupported below.
        if (k < (b.u8(L + 2) & 0x7F) || k > (b.u8(L + 4) & 0x7F))
            continue;
        uint32_t S = b.entry(split_chunk, b.u16(L), 4);
        if (!S || vel < b.u8(S + 1) || vel > b.u8(S + 2))
            continue;
        uint32_t tones = b.u8(S + 3);
        if (!b.fits(S + 4, 2 * tones)) {
            s->st.fail_lookup++;
            continue;
        }
        for (uint32_t j = 0; j < tones; j++) {
            uint32_t T = b.entry(tone_chunk, b.u16(S + 4 + 2 * j), 42);
            if (!T || vel < (b.u8(T + 2) & 0x7F) || vel > (b.u8(T + 4) & 0x7F))
                continue;
            uint32_t smp = b.entry(smp_chunk, b.u16(T), 8);
            if (!smp) {
                s->st.fail_sample++;
                continue;
            }
            // Set before the voice is allocated, so a note that finds its tone but no voice counts
            // as a drop and not as a missing split.
            reached = true;
            if (b.u8(S) || b.u8(T + 5) || b.u8(T + 8) || b.u8(T + 0x0e) || b.u8(T + 0x28) ||
                ((b.u8(T + 2) | b.u8(T + 4) | b.u8(L + 2) | b.u8(L + 4)) & 0x80))
                s->st.midi_unsupported++;
            if (b.u8(T + 0x16) || b.u8(T + 0x18) || b.u8(T + 0x1a) || b.u8(T + 0x1c) || b.u8(T + 0x1e))
                s->st.midi_unsupported++;
            uint8_t flags = b.u8(T + 0x29);
            int vn = ps2_hsyn_alloc(s, flags & 0x30, b.u8(T + 0x0f));
            if (vn < 0) {
                s->st.drops++;
                continue;
            }
            Ps2HsynVoice *v = &s->voices[vn];
            std::memset(v, 0, sizeof *v);
            v->active = 1;
            v->midi = 1;
            v->started_tick = 1;
            v->port = PS2_HSYN_MIDI_PORT;
            v->channel = c;
            v->key[1] = k;
            v->group = (uint8_t)(vn / PS2_HSYN_GROUP_VOICES);
            v->message_id = 0xFF;
            v->priority = b.u8(T + 0x0f);
            v->age = ++s->age_counter;
            v->routing = flags & 0x0F;
            v->adsr1 = b.u16(T + 0x12);
            v->adsr2 = b.u16(T + 0x14);
            // Sample rate relative to 48000 in 16.16: 24000 gives 32768. The largest 16-bit rate
            // times 65536 still fits 32 bits.
            v->base_pitch = (uint32_t)b.u16(smp + 4) * 65536u / 48000u;
            v->center_key = b.u8(T + 0x0b);
            // Program and split transpose in semitones; the fine parts on the next line add up in
            // 1/128 semitone.
            v->note = (int16_t)(b.i8(P + 8) + k + b.i8(L + 0x12));
            v->fine = (int16_t)(b.i8(P + 9) + b.i8(L + 0x13) + b.i8(T + 0x0c));
            v->bend_range_neg = b.u16(L + 6);
            v->bend_range_pos = b.u16(L + 8);
            // Needs the bend ranges stored above and feeds midi_pitch, so a note started during a
            // bend begins at the bent pitch.
            midi_bend_offset(v, chan.bend);
            midi_pitch(v);
            // Four volumes of up to 255 pass 16 bits: saturate, as a wrap
            // would play a louder tone quieter than a softer one.
            v->vel_volume = (uint16_t)std::min<uint32_t>(
                0xFFFF, ((uint32_t)b.u8(P + 6) * vel * b.u8(L + 0x10) * b.u8(T + 0x10)) >> 14);
            // Program and split pans are taken around 64 and added to the tone's: 64 + 64 - 128 +
            // 64 = 64, the centre. The middle term shifts the position with the key, by the follow
            // value per 12 keys from its reference key.
            int pan = std::abs((int)b.i8(P + 7)) + std::abs((int)b.i8(L + 0x11)) - 128 +
                      ((k - b.u8(L + 0x0f)) * b.i8(L + 0x0e) + (k - b.u8(P + 0x0b)) * b.i8(P + 0x0a)) / 12 +
                      std::abs((int)b.i8(T + 0x0d));
            v->pan_pos = (uint8_t)std::clamp(pan, 0, 127);
            // Also computes the levels through midi_level, so vel_volume and pan_pos must be set
            // by now.
            midi_pan(s, v);
            ps2_hsyn_voice_start(s, v, slot.sound_base + b.u32(smp));
            s->st.midi_voices++;
        }
    }
    if (!reached)
        s->st.midi_no_split++;
}

// Resolves a program number to its address in the MIDI bank. When that fails the channel is left
// with 0, so later notes are counted and skipped instead of playing the previous program.
void midi_program(Ps2Hsyn *s, uint8_t c, uint8_t p)
{
    Bank b{s};
    s->st.midi_progs++;
    Ps2HsynChannel &chan = s->channels[c];
    const Ps2HsynBank &slot = s->banks[PS2_HSYN_MIDI_PORT];
    uint32_t P = 0;
    if (chan.bank == 0 && slot.present) {
        P = b.entry(b.chunk(slot.header, 0x24), p, 36);
        // A program without splits could never sound and is treated as missing.
        if (P && b.u8(P + 4) == 0)
            P = 0;
    }
    if (!P)
        s->st.midi_prog_fail++;
    chan.program = P;
}

void midi_bend(Ps2Hsyn *s, uint8_t c, int bend)
{
    Ps2HsynChannel &chan = s->channels[c];
    // A repeated value would not change any pitch, so the walk over the voices is spared.
    if (bend == chan.bend)
        return;
    chan.bend = (int16_t)bend;
    each_midi(s, c, [&](Ps2HsynVoice &v) {
        midi_bend_offset(&v, bend);
        midi_pitch(&v);
    });
}

void midi_controller(Ps2Hsyn *s, uint8_t c, uint8_t n, uint8_t val)
{
    Ps2HsynChannel &chan = s->channels[c];
    s->st.midi_ctl[n & 0x7F]++;
    switch (n) {
    case 0:
        chan.bank = val;
        break;
    case 7:
    case 11: {
        // Scales 0 to 127 up to 0 to 128 so that full volume is unity: 127 gives 128, 64 gives 64.
        uint8_t x = (uint8_t)((val * 128) / 127);
        uint8_t &field = n == 7 ? chan.volume : chan.expression;
        if (x != field) {
            field = x;
            each_midi(s, c, [&](Ps2HsynVoice &v) { midi_level(s, &v); });
        }
        break;
    }
    case 10: {
        // 64 is the centre and becomes 0; 0 would be -64 and is limited to -63, matching the range
        // above.
        int8_t pan = (int8_t)std::max(val - 64, -63);
        if (pan != chan.pan) {
            chan.pan = pan;
            each_midi(s, c, [&](Ps2HsynVoice &v) { midi_pan(s, &v); });
        }
        break;
    }
    case 64:
        // Any nonzero value presses the pedal. Lifting it finishes the voices whose note-off was
        // put off.
        if (val) {
            chan.sustain = val;
        } else if (chan.sustain) {
            chan.sustain = 0;
            each_midi(s, c, [&](Ps2HsynVoice &v) {
                if (!v.held)
                    return;
                if (v.started_tick) {
                    midi_free(s, v);
                } else {
                    v.held = 0;
                    if (!v.released)
                        release(&v);
                }
            });
        }
        break;
    case 120:
        each_midi(s, c, [&](Ps2HsynVoice &v) {
            if (v.started_tick) {
                midi_free(s, v);
                return;
            }
            // Applies to voices already in release too: their adsr2 is replaced as well, while the
            // release itself is not restarted.
            v.held = 0;
            v.adsr2 = 0xC021;
            if (!v.released)
                release(&v);
        });
        break;
    case 121:
        // The reset goes through the ordinary controllers, so they are counted and sounding voices
        // follow. Lifting the pedal first lets held notes end.
        midi_controller(s, c, 64, 0);
        if (chan.bend != 0)
            midi_bend(s, c, 0);
        midi_controller(s, c, 7, 127);
        midi_controller(s, c, 10, 64);
        // Expression is set directly to unity, so its counter is raised by hand.
        s->st.midi_ctl[11]++;
        if (chan.expression != 128) {
            chan.expression = 128;
            each_midi(s, c, [&](Ps2HsynVoice &v) { midi_level(s, &v); });
        }
        break;
    case 123:
        // Ends the channel's notes even with the pedal down, keeping each voice's own release
        // setting.
        each_midi(s, c, [&](Ps2HsynVoice &v) {
            if (v.released)
                return;
            if (v.started_tick) {
                midi_free(s, v);
            } else {
                v.held = 0;
                release(&v);
            }
        });
        break;
    default:
        s->st.midi_unsupported++;
        break;
    }
}

// Runs through the bytes gathered since the last tick. A message cut off at the end stops the
// parse, and its bytes are lost because ps2_hsyn_tick then empties the buffer.
void parse_midi(Ps2Hsyn *s)
{
    const uint8_t *m = s->midi_in;
    uint32_t n = s->midi_fill, k = 0;
    while (k < n) {
        uint8_t st = m[k];
        // There is no running status: data bytes without a status byte in front are skipped one by
        // one.
        if (st < 0x80) {
            k++;
        } else if (st == 0xF0) {
            const uint8_t *e = (const uint8_t *)std::memchr(m + k + 1, 0xF7, n - k - 1);
            if (!e)
                return;
            k = (uint32_t)(e - m) + 1;
        } else if (st == 0xF9 || st == 0xFD) {
            // Both lengths include the status byte.
            uint32_t len = st == 0xF9 ? 5 : 7;
            if (n - k < len)
                return;
            k += len;
            s->st.midi_other++;
        } else if (st > 0xF0) {
            k++;
        } else {
            uint8_t hi = st & 0xF0, c = st & 0x0F;
            // Note-off carries just the key here, without the release velocity of standard MIDI,
            // so 0x8n takes one data byte.
            uint32_t nd = (hi == 0x80 || hi == 0xC0 || hi == 0xD0) ? 1 : 2;
            if (n - k < 1 + nd)
                return;
            uint8_t a = m[k + 1], bb = nd == 2 ? m[k + 2] : 0;
            k += 1 + nd;
            s->st.midi_msgs++;
            switch (hi) {
            case 0x80:
                midi_note_off(s, c, a);
                break;
            case 0x90:
                if (bb == 0)
                    midi_note_off(s, c, a);
                else
                    midi_note_on(s, c, a, bb);
                break;
            case 0xB0:
                midi_controller(s, c, a, bb);
                break;
            case 0xC0:
                midi_program(s, c, a);
                break;
            case 0xE0:
                s->st.midi_bends++;
                // Joins two 7-bit halves, low one first, around 8192: the bytes 0 and 64 give 0,
                // 127 and 127 give 8191.
                midi_bend(s, c, (bb << 7) + a - 8192);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace

extern "C" {

// Queues one SE message for the next tick. A bad length or port is refused without being counted;
// a full port counts as an overrun.
int ps2_hsyn_put(Ps2Hsyn *s, uint32_t port, uint32_t id, const uint8_t *bytes, uint32_t length)
{
    if (length < 1 || length > PS2_HSYN_RECORD_BYTES || port >= PS2_HSYN_SE_PORTS)
        return -1;
    Ps2HsynPort &p = s->se_ports[port];
    if (p.bytes_used + length + 14 > PS2_HSYN_INPUT_BYTES || p.count >= PS2_HSYN_PORT_RECORDS) {
        s->st.overruns++;
        return -1;
    }
    Ps2HsynRecord &r = p.records[p.count++];
    // Zeroed so that bytes past the message length read as 0.
    std::memset(&r, 0, sizeof r);
    r.message_id = id;
    r.length = (uint8_t)length;
    std::memcpy(r.data, bytes, length);
    p.bytes_used += length + 6;
    s->st.recs++;
    return 0;
}

int ps2_hsyn_midi_put(Ps2Hsyn *s, const uint8_t *bytes, uint32_t length)
{
    // Taken whole or not at all, so a message is never split by a full buffer.
    if (PS2_HSYN_INPUT_BYTES - s->midi_fill < length) {
        s->st.midi_overruns++;
        return -1;
    }
    std::memcpy(s->midi_in + s->midi_fill, bytes, length);
    s->midi_fill += length;
    s->st.midi_bytes += length;
    return 0;
}

int ps2_hsyn_tick(Ps2Hsyn *s, uint64_t frame)
{
    // Rendering comes first so that the new messages take effect at this frame and not earlier.
    ps2_hsyn_render_to(s, frame);
    for (uint32_t q = 0; q < PS2_HSYN_SE_PORTS; q++) {
        Ps2HsynPort &p = s->se_ports[q];
        for (uint32_t i = 0; i < p.count; i++)
            handle_record(s, q, p.records[i]);
        p.bytes_used = 0;
        p.count = 0;
    }
    parse_midi(s);
    s->midi_fill = 0;
    // Cleared after both inputs: from the next tick on, a note-off releases these voices instead
    // of freeing them.
    for (auto &v : s->voices)
        v.started_tick = 0;
    return ps2_hsyn_voices(s) != 0;
}

void ps2_hsyn_note_off_all(Ps2Hsyn *s, uint32_t port, uint64_t frame)
{
    ps2_hsyn_render_to(s, frame);
    for (auto &v : s->voices)
        if (v.active && !v.released && v.port == port)
            release(&v);
    s->st.all_off++;
}

void ps2_hsyn_sound_off(Ps2Hsyn *s, uint32_t port, uint64_t frame)
{
    ps2_hsyn_render_to(s, frame);
    for (auto &v : s->voices)
        if (v.active && v.port == port)
            free_voice(&v);
    s->st.sound_off++;
}

void ps2_hsyn_set_volume(Ps2Hsyn *s, uint32_t port, uint16_t volume)
{
    if (port >= PS2_HSYN_PORTS)
        return;
    // Stored even with no voice sounding, since level_voice reads it for later notes as well.
    s->port_volume[port] = volume;
    for (auto &v : s->voices)
        if (v.active && v.port == port)
            level_voice(s, &v);
}

int ps2_hsyn_set_output_mode(Ps2Hsyn *s, uint32_t mode)
{
    s->st.output_mode_sets++;
    if (mode > 1)
        return -1;
    // Mode 0 is mono. Sounding voices are not re-levelled; the flag is read when a note starts or
    // a MIDI pan is applied.
    s->mono = mode == 0;
    return 0;
}

// A given pitch is used up to 0x3FFF; 0 means derive it from the sample rate: 48000 * 65536 /
// 768000 = 4096.
uint16_t ps2_hsyn_pitch(uint16_t rate, uint32_t pitch)
{
    if (pitch)
        return (uint16_t)std::min<uint32_t>(pitch, 0x3FFF);
    return (uint16_t)((uint64_t)rate * 65536 / 768000);
}

// Pitch factor for playing note n on a sample centred on z, with fine steps of 1/128 semitone.
// Equal notes give 4096, twelve semitones up 8192, one down 3866.
uint32_t ps2_hsyn_note2pitch(int z, int fine1, int n, int fine2)
{
    int t = fine1 + fine2;
    if (t < 0) {
        // Borrows whole semitones so the table index stays at 0 to 127: a fine of -1 becomes one
        // semitone down plus 127.
        n += (t - 127) / 128; // floor for negatives
        t = ((t % 128) + 128) % 128;
    }
    int sm = n - z + t / 128;
    int u = t % 128;
    int o = sm / 12;
    int r = sm - 12 * o;
    // Division truncates toward zero, so a negative remainder is moved up one octave and that
    // octave is taken off again: -1 gives r = 11 and o = -3.
    if (r < 0) {
        r += 12;
        o -= 3;
    } else {
        o -= 2;
    }
    uint32_t f = ((uint32_t)ps2_hsyn_n2p_semi[r] * ps2_hsyn_n2p_fine[u]) >> 16;
    if (o < 0) {
        int sh = -o;
        // Adds half before shifting, to round to nearest: (30928 + 4) >> 3 = 3866. A shift of 32
        // or more is answered with 0.
        f = sh >= 32 ? 0 : (uint32_t)(((uint64_t)f + (1ull << (sh - 1))) >> sh);
    }
    return f;
}

} // extern "C"
