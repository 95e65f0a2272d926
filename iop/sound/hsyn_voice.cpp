// Synthesizer voices: ADPCM decoding, the envelope, lazy rendering into the
// frame rings and the mix into 16-bit output blocks.
#include "iop/sound/ps2_hsyn.h"

#include <algorithm>
#include <cstring>

namespace {

// Predictor weights in 64ths for the last sample and the one before it; filter 2, for example,
// uses 115/64 and -52/64.
const int kPos[5] = {0, 60, 115, 98, 122};
const int kNeg[5] = {0, 0, -52, -55, -60};

int32_t clamp16(int64_t v) { return (int32_t)std::clamp<int64_t>(v, -32768, 32767); }

// Decodes the block at block_addr and makes its first sample current. prev is left alone so that
// interpolation runs smoothly across the block boundary, and hist carries the predictor over.
void load_block(Ps2Hsyn *s, Ps2HsynVoice *v)
{
    const uint8_t *b = s->snd_mem + v->block_addr;
    v->block_flags = b[1];
    // Flag 4 marks this block as the target for a later repeat.
    if (b[1] & 4)
        v->loop_addr = v->block_addr;
    ps2_hsyn_adpcm(b, v->decoded, v->hist);
    v->cur = v->decoded[0];
    v->sample_index = 1;
}

// Advances the envelope by one frame. The phase picks a rate h, a step e and a curve; env_counter
// then decides whether the step is due in this frame.
void envelope_step(Ps2HsynVoice *v)
{
    uint32_t h;
    int32_t e;
    uint32_t bits = 0;
    bool expo, up;
    switch (v->env_phase) {
    case PS2_HSYN_ATTACK:
        h = (v->adsr1 >> 10) & 0x1F;
        bits = (v->adsr1 >> 8) & 3;
        e = 7 - (int32_t)bits;
        expo = v->adsr1 & 0x8000;
        up = true;
        break;
    case PS2_HSYN_DECAY:
        h = (v->adsr1 >> 4) & 0xF;
        e = -8;
        expo = true;
        up = false;
        break;
    case PS2_HSYN_SUSTAIN:
        h = (v->adsr2 >> 8) & 0x1F;
        bits = (v->adsr2 >> 6) & 3;
        up = !(v->adsr2 & 0x4000);
        e = up ? 7 - (int32_t)bits : (int32_t)bits - 8;
        expo = v->adsr2 & 0x8000;
        break;
    default:
        h = v->adsr2 & 0x1F;
        e = -8;
        expo = v->adsr2 & 0x20;
        up = false;
        break;
    }
    uint32_t inc;
    // Fast rates step every frame with a larger e: attack with h = 0 and bits = 0 adds 7 * 2048 =
    // 14336 and reaches the top in three frames. Slower rates keep e and wait, so h = 12 adds
    // 0x4000 and steps every second frame.
    if (h <= 10) {
        e = e * (1 << (11 - h));
        inc = 0x8000;
    } else {
        inc = 0x8000u >> (h - 11);
        if (inc == 0)
            inc = (h * 4 + bits == 127) ? 0 : 1;
    }
    // Above 0x6000 an exponential rise slows to a quarter: by the step alone for h up to 9, half
    // by step and half by counter for h = 10, and by the counter beyond.
    if (expo && up && v->env_level > 0x6000) {
        if (h <= 9) {
            e /= 4;
            inc = 0x8000;
        } else if (h == 10) {
            e /= 2;
            inc = 0x4000;
        } else {
            inc /= 4;
        }
    }
    if (expo && !up)
        e = (int32_t)(((int64_t)v->env_level * e) >> 15);
    v->env_counter += inc;
    // The counter is below 0x8000 before the addition and inc is at most 0x8000, so bit 15 catches
    // every expiry.
    if (!(v->env_counter & 0x8000))
        return;
    v->env_counter = 0;
    int32_t n = v->env_level + e;
    v->env_level = std::clamp(n, 0, 32767);
    switch (v->env_phase) {
    case PS2_HSYN_ATTACK:
        if (n > 32766)
            v->env_phase = PS2_HSYN_DECAY;
        break;
    case PS2_HSYN_DECAY:
        // The sustain level runs from 2048 to 32768 in steps of 2048; at the highest setting the
        // first decay step already ends the phase.
        if (v->env_level <= (int32_t)(((v->adsr1 & 15) + 1) * 2048))
            v->env_phase = PS2_HSYN_SUSTAIN;
        break;
    case PS2_HSYN_RELEASE:
        if (v->env_level == 0)
            v->active = 0;
        break;
    default:
        break;
    }
}

// Moves through the sample data by pitch, where 0x1000 is one sample per frame; 0x2000 consumes
// two. Does nothing further once the envelope has made the voice inactive.
void pitch_step(Ps2Hsyn *s, Ps2HsynVoice *v)
{
    v->phase += v->pitch;
    while (v->phase > 0xFFF && v->active) {
        v->phase -= 0x1000;
        v->prev = v->cur;
        if (v->sample_index < 28) {
            v->cur = v->decoded[v->sample_index++];
            continue;
        }
        // Flag 1 ends the sample unless flag 2 sends it back to loop_addr. Without flag 1 the next
        // block follows, wrapping at snd_size, which must be a power of two for the mask to work.
        if (v->block_flags & 1) {
            if (!(v->block_flags & 2)) {
                v->active = 0;
                v->cur = 0;
                v->env_level = 0;
                s->st.ends++;
                return;
            }
            v->block_addr = v->loop_addr;
        } else {
            v->block_addr = (v->block_addr + 16) & (s->snd_size - 1);
        }
        load_block(s, v);
    }
}

// Adds one voice into the rings from its state at from. Each group owns a left and right column
// pair, which is also the pair its reverb unit reads.
void render_voice(Ps2Hsyn *s, Ps2HsynVoice *v, uint32_t vn, uint64_t from, uint64_t to, uint64_t lo)
{
    int col = (vn / PS2_HSYN_GROUP_VOICES) * 2;
    // Doubling turns the volume into a signed 16-bit gain: 0x3FFF becomes 32766, while 0x4000
    // becomes -32768 and inverts the phase.
    int32_t gl = (int16_t)(uint16_t)(v->vol_l << 1);
    int32_t gr = (int16_t)(uint16_t)(v->vol_r << 1);
    for (uint64_t f = from; f < to && v->active; f++) {
        // Frames before lo no longer fit in the ring, but the envelope and pitch still have to
        // step through them to arrive in the right state.
        if (f >= lo) {
            // Linear interpolation by the 12-bit phase: halfway between 100 and 200, phase 0x800
            // gives 150.
            int32_t x = v->prev + (int32_t)(((int64_t)(v->cur - v->prev) * (v->phase & 0xFFF)) >> 12);
            x = (int32_t)(((int64_t)x * v->env_level) >> 15);
            int32_t *dry = s->dry[f % PS2_HSYN_RING];
            int32_t *wet = s->wet[f % PS2_HSYN_RING];
            int32_t l = (gl * x) >> 15, r = (gr * x) >> 15;
            if (v->routing & PS2_HSYN_DRY_L)
                dry[col] = (int32_t)((uint32_t)dry[col] + (uint32_t)l);
            if (v->routing & PS2_HSYN_DRY_R)
                dry[col + 1] = (int32_t)((uint32_t)dry[col + 1] + (uint32_t)r);
            if (v->routing & PS2_HSYN_WET_L)
                wet[col] = (int32_t)((uint32_t)wet[col] + (uint32_t)l);
            if (v->routing & PS2_HSYN_WET_R)
                wet[col + 1] = (int32_t)((uint32_t)wet[col + 1] + (uint32_t)r);
        }
        envelope_step(v);
        pitch_step(s, v);
    }
}

} // namespace

extern "C" {

// Both memories stay with the caller; only the pointers are kept, so they must outlive s.
void ps2_hsyn_init(Ps2Hsyn *s, uint8_t *iop_mem, uint32_t iop_size, uint8_t *snd_mem, uint32_t snd_size)
{
    std::memset(s, 0, sizeof *s);
    s->iop_mem = iop_mem;
    s->iop_size = iop_size;
    s->snd_mem = snd_mem;
    s->snd_size = snd_size;
    for (auto &p : s->port_volume)
        p = 256;
    for (auto &c : s->channels) {
        c.volume = 128;
        c.expression = 128;
    }
    // Matches preset 0, 2 * 4 samples, and keeps len from being zero before the first
    // ps2_hsyn_set_reverb.
    s->reverb[0].len = s->reverb[1].len = 8;
}

// A header address of 0 marks the bank as absent; a slot out of range is ignored.
void ps2_hsyn_load(Ps2Hsyn *s, uint32_t slot, uint32_t sound_base, uint32_t header_addr)
{
    if (slot >= PS2_HSYN_BANKS)
        return;
    s->banks[slot].present = header_addr != 0;
    s->banks[slot].header = header_addr;
    s->banks[slot].sound_base = sound_base;
}

// Expands 14 data bytes into 28 samples, low nibble first. Shifts 13 to 15 act as 9, and filters
// above 4 predict nothing. hist holds the newest sample first and is updated for the next block.
void ps2_hsyn_adpcm(const uint8_t block[16], int16_t out[28], int32_t hist[2])
{
    int shift = block[0] & 0x0F;
    if (shift >= 13)
        shift = 9;
    int filter = (block[0] >> 4) & 7;
    int pos = filter > 4 ? 0 : kPos[filter];
    int neg = filter > 4 ? 0 : kNeg[filter];
    int32_t h1 = hist[0], h2 = hist[1];
    for (int i = 0; i < 28; i++) {
        int nib = (block[2 + i / 2] >> ((i & 1) * 4)) & 0xF;
        // Puts the nibble at the top of 16 bits to give it a sign: 0xF becomes -4096 before the
        // shift.
        int32_t raw = (int16_t)(uint16_t)(nib << 12);
        // With shift 0, nibble 1, filter 1 and h1 = 64 this is 4096 + ((3840 + 32) >> 6) = 4156.
        // The clamped value feeds the history, so clipping affects later samples.
        int32_t sm = clamp16((int64_t)(raw >> shift) + ((h1 * pos + h2 * neg + 32) >> 6));
        out[i] = (int16_t)sm;
        h2 = h1;
        h1 = sm;
    }
    hist[0] = h1;
    hist[1] = h2;
}

// Aligns the address to a 16-byte block inside sound memory and decodes it. A prev of 0 makes the
// voice ramp up from silence to its first sample.
void ps2_hsyn_voice_start(Ps2Hsyn *s, Ps2HsynVoice *v, uint32_t addr)
{
    addr = (addr & (s->snd_size - 1)) & ~15u;
    v->block_addr = addr;
    v->loop_addr = addr;
    load_block(s, v);
    v->loop_addr = addr;
    v->prev = 0;
}

// Returns a voice index without changing the voice, or -1 if every candidate has a higher
// priority. 0x10 and 0x20 restrict the search to one group; otherwise the group with more free
// voices wins, group 0 on a tie.
int ps2_hsyn_alloc(Ps2Hsyn *s, uint8_t group_select, uint16_t priority)
{
    int free_count[2] = {0, 0};
    for (int i = 0; i < PS2_HSYN_VOICES; i++)
        if (!s->voices[i].active)
            free_count[i / PS2_HSYN_GROUP_VOICES]++;
    int g;
    if (group_select == 0x10)
        g = 0;
    else if (group_select == 0x20)
        g = 1;
    else
        g = free_count[0] >= free_count[1] ? 0 : 1;
    for (int i = g * PS2_HSYN_GROUP_VOICES; i < (g + 1) * PS2_HSYN_GROUP_VOICES; i++)
        if (!s->voices[i].active)
            return i;
    int best = -1;
    for (int i = 0; i < PS2_HSYN_VOICES; i++) {
        int vg = i / PS2_HSYN_GROUP_VOICES;
        if ((group_select == 0x10 && vg == 1) || (group_select == 0x20 && vg == 0))
            continue;
        const Ps2HsynVoice &v = s->voices[i];
        if (v.priority > priority)
            continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const Ps2HsynVoice &b = s->voices[best];
        // Stealing prefers a released voice, then lower priority, then lower age. A released voice
        // at 64 is taken before a held one at 30.
        if (v.released != b.released) {
            if (v.released)
                best = i;
            continue;
        }
        if (v.priority != b.priority) {
            if (v.priority < b.priority)
                best = i;
            continue;
        }
        if (v.age < b.age)
            best = i;
    }
    if (best >= 0)
        s->st.steals++;
    return best;
}

// Brings the rings up to frame t, exclusive. The first call only fixes the starting frame, and a t
// already reached changes nothing. State changes belong after a call to this, as in
// ps2_hsyn_set_reverb.
void ps2_hsyn_render_to(Ps2Hsyn *s, uint64_t t)
{
    if (!s->started) {
        s->rendered_to = t;
        s->started = 1;
        return;
    }
    uint64_t L = s->rendered_to;
    if (L >= t)
        return;
    uint64_t lo = t > PS2_HSYN_RING ? t - PS2_HSYN_RING : 0;
    uint64_t from = std::max(L, lo);
    // Voices and reverb add into the rings, so slots left from the previous lap must be zeroed
    // first.
    for (uint64_t f = from; f < t; f++) {
        std::memset(s->dry[f % PS2_HSYN_RING], 0, sizeof s->dry[0]);
        std::memset(s->wet[f % PS2_HSYN_RING], 0, sizeof s->wet[0]);
    }
    uint32_t n = ps2_hsyn_voices(s);
    if (n > s->st.peak)
        s->st.peak = n;
    for (uint32_t i = 0; i < PS2_HSYN_VOICES; i++)
        if (s->voices[i].active)
            render_voice(s, &s->voices[i], i, L, t, lo);
    ps2_hsyn_reverb_run(s, from, t);
    s->rendered_to = t;
}

// Adds the n frames ending just before t to out, so the caller must have filled out beforehand. g
// holds left and right gains for group 0, then group 1, with 32768 as one.
void ps2_hsyn_mix(Ps2Hsyn *s, uint64_t t, int16_t *out, uint32_t n, const int32_t g[4])
{
    ps2_hsyn_render_to(s, t);
    if (n == 0)
        return;
    if (t < n) {
        s->st.late += n;
        return;
    }
    for (uint32_t j = 0; j < n; j++) {
        uint64_t f = t - n + j;
        // Frames that have left the ring are counted as late, and their output samples stay as
        // they were.
        if (f + PS2_HSYN_RING < t || f >= s->rendered_to) {
            s->st.late++;
            continue;
        }
        const int32_t *c = s->dry[f % PS2_HSYN_RING];
        int64_t l = ((int64_t)c[2] * g[2] + (int64_t)c[0] * g[0]) >> 15;
        int64_t r = ((int64_t)c[3] * g[3] + (int64_t)c[1] * g[1]) >> 15;
        // Both groups are summed in 64 bits and saturated only after joining what out already
        // holds.
        out[2 * j] = (int16_t)clamp16(out[2 * j] + l);
        out[2 * j + 1] = (int16_t)clamp16(out[2 * j + 1] + r);
        s->st.mixed++;
    }
}

uint32_t ps2_hsyn_voices(const Ps2Hsyn *s)
{
    uint32_t n = 0;
    for (const auto &v : s->voices)
        n += v.active != 0;
    return n;
}

// Combines the running counters with the current settings; rev_size is in buffer samples, four
// times the kSize entry.
void ps2_hsyn_stats(const Ps2Hsyn *s, Ps2HsynStats *out)
{
    *out = s->st;
    out->mono = s->mono;
    for (int u = 0; u < 2; u++) {
        out->rev_mode[u] = s->reverb[u].preset;
        out->rev_evol[u][0] = s->reverb[u].depth_left;
        out->rev_evol[u][1] = s->reverb[u].depth_right;
        out->rev_size[u] = s->reverb[u].len;
    }
}

// An index out of range yields an all-zero record, which reads as an inactive voice.
void ps2_hsyn_voice_info(const Ps2Hsyn *s, uint32_t voice, Ps2HsynVoiceInfo *out)
{
    std::memset(out, 0, sizeof *out);
    if (voice >= PS2_HSYN_VOICES)
        return;
    const Ps2HsynVoice &v = s->voices[voice];
    out->active = v.active;
    out->port = v.port;
    out->key = v.key[1];
    out->message_id = v.message_id;
    out->age = v.age;
    out->released = v.released;
    out->env_level = v.env_level;
    out->block_addr = v.block_addr;
    out->loop_addr = v.loop_addr;
    out->pitch = v.pitch;
}

} // extern "C"
