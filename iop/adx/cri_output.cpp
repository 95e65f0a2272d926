// The ADX stream module's PCM players, the 32-slot tap mixer and the sound
// output: every 512 frames (one half) the oldest mixed half leaves with the
// SPU master volume, the synthesizer is mixed in and the block goes to the
// host's audio sink. Rendering is lazy, driven by the guest's cycle clock.
#include "iop/iop_internal.h"
#include "iop/sound/ps2_iop_am.h"
#include "iop/adx/ps2_iop_cri.h"

#include <algorithm>
#include <cstdio>

using namespace ps2_iop_detail;

namespace {

// The sound driver module's master volumes, once it has set them.
int am_master(const Ps2Iop* iop, uint16_t volumes[4]) {
    // Until the driver has set its volumes the answer is 0, and render_half then keeps its
    // full-scale factors.
    if (!iop->am || !iop->am->master_calls)
        return 0;
    std::memcpy(volumes, iop->am->master_volume, 4 * sizeof(uint16_t));
    return 1;
}

} // namespace

// The sound driver module: its ticks up to the clock and its synthesizer
// mixed into each block.
const Ps2CriSoundHooks ps2_iop_cri_sound_driver = {ps2_iop_am_sync, ps2_iop_am_mix, am_master};
// A changeable copy of the table. The callers test each hook before using it, so a null entry just
// leaves that step out.
Ps2CriSoundHooks ps2_iop_cri_sound = ps2_iop_cri_sound_driver;

namespace {

// Turns a volume register into a factor where 0x8000 is 1.0. With bit 15 set the result is full
// scale. Otherwise the value is doubled as a signed number: 0x1000 gives 0x2000, a quarter, while
// values from 0x4000 up become negative and invert the signal.
int32_t factor(uint16_t v) {
    if (int16_t(v) < 0)
        return 0x8000;
    return int16_t(uint16_t(2u * v));
}

// The lists hold buffer numbers, oldest first. Four buffers circulate per side, so the limit of 4
// is not reached in normal flow.
void push(Ps2CriList& l, int32_t n) {
    if (l.count < 4)
        l.n[l.count++] = n;
}
// The list must not be empty; callers test count first.
int32_t pop(Ps2CriList& l) {
    int32_t n = l.n[0];
    std::copy(l.n + 1, l.n + 4, l.n);
    --l.count;
    return n;
}

// Spent input space back to lane 0: only an SJUNI keeps the chunk itself.
void release(Ps2Iop* iop, Ps2CriJoint* j, Ps2CriChunk c) {
    if (j->kind == PS2_SJ_UNI)
        ps2_iop_cri_sj_put(iop, j, 0, c);
    else if (j->kind != PS2_SJ_MEM && c.address != 0)
        j->free_count += uint32_t(c.length);
}

void feed_channel(Ps2Iop* iop, Ps2CriPlayer& p, int k) {
    Ps2CriJoint* in = ps2_iop_cri_joint(iop, p.input[k]);
    Ps2CriJoint* ring = ps2_iop_cri_joint(iop, p.ring[k]);
    int64_t have = in->kind == PS2_SJ_UNI ? ps2_iop_cri_sj_amount(iop, in, 1) : in->data_count;
    if (have < 2)
        return;
    int64_t space;
    if (ring->kind == PS2_SJ_UNI)
        space = ps2_iop_cri_sj_amount(iop, ring, 0);
    else if (ring->kind == PS2_SJ_RBF)
        space = ring->free_count;
    else
        return;
    if (space < 2)
        return;
    Ps2CriConverter& cv = p.conv[k];
    // Counts output samples, limited by input and ring space. With 400 bytes waiting, mode 2 and
    // 1024 bytes free, that is min(200 * 2, 512) = 400, made from 200 input samples. Below 32 the
    // channel waits for more.
    int64_t u = std::min<int64_t>(have / 2 * cv.mode, space / 2);
    if (u < 32)
        return;
    // A half consumes 512 samples per channel, so this feeds at most what the mixer takes in the
    // same step.
    u = std::min<int64_t>(u, 512);
    int64_t take = u / cv.mode;
    int64_t produced = 0, taken = 0;
    // Either get may stop early at a chunk border or at the ring's end, so the transfer goes on in
    // pieces until u samples are made.
    while (produced < u) {
        Ps2CriChunk ci = ps2_iop_cri_sj_get(iop, in, 1, int32_t(2 * (take - taken)));
        Ps2CriChunk co = ps2_iop_cri_sj_get(iop, ring, 0, int32_t(2 * (u - produced)));
        int32_t used = 0, made = 0;
        int ok = 1;
        int32_t nin = ci.length / 2, nout = co.length / 2;
        if (cv.mode == 1) {
            int32_t n = std::max(0, std::min(nin, nout));
            if (n > 0)
                std::memmove(ps2_iop_mem(iop, co.address, 2u * n), ps2_iop_mem(iop, ci.address, 2u * n), 2u * n);
            cv.outputs += uint32_t(n);
            cv.inputs += uint32_t(n);
            used = made = n;
        } else {
            // Samples are read and written through small host copies: the
            // chunks are plain IOP memory, little-endian like the host.
            int16_t src[512], dst[512];
            nin = std::clamp(nin, 0, 512);
            nout = std::clamp(nout, 0, 512);
            if (nin)
                std::memcpy(src, ps2_iop_mem(iop, ci.address, 2u * nin), 2u * nin);
            used = nin;
            made = nout;
            ok = ps2_iop_cri_rcv_twofold(&cv, src, &used, dst, &made);
            if (ok && made > 0)
                std::memcpy(ps2_iop_mem(iop, co.address, 2u * made), dst, 2u * made);
        }
        // A round that neither reads nor writes would repeat forever, so it faults instead.
        if (!ok || (used <= 0 && made <= 0))
            ps2_iop_fault(iop, PS2_CRI_SERVER, 1024, "PSM: slot conversion without progress (the module would loop)");
        // Settles both chunks: the used input becomes free space and its rest returns to the data
        // lane, while the filled output becomes data and its rest returns to free space. Unget
        // needs the rest to end at the cursor, so no other get on these lanes may come in between.
        release(iop, in, {ci.address, 2 * used});
        ps2_iop_cri_sj_unget(iop, in, 1, {ci.address + 2u * uint32_t(used), ci.length - 2 * used});
        ps2_iop_cri_sj_put(iop, ring, 1, {co.address, 2 * made});
        ps2_iop_cri_sj_unget(iop, ring, 0, {co.address + 2u * uint32_t(made), co.length - 2 * made});
        p.in_bytes += 2u * uint64_t(used);
        taken += used;
        produced += made;
    }
}

void feed_players(Ps2Iop* iop) {
    for (Ps2CriPlayer& p : iop->cri->players) {
        if (!p.in_use || p.channels <= 0)
            continue;
        for (int k = 0; k < (p.channels >= 2 ? 2 : 1); ++k)
            if (p.active[k])
                feed_channel(iop, p, k);
    }
}

// One round: every tap's next 256 samples into the next free left and right
// buffers.
void mix_round(Ps2Iop* iop) {
    Ps2IopCri* m = iop->cri;
    Ps2CriChunk kept[32];
    Ps2CriJoint* joint[32];
    int slot[32];
    int n = 0;
    for (int s = 0; s < 32; ++s) {
        if (!m->taps[s])
            continue;
        Ps2CriJoint* j = ps2_iop_cri_joint(iop, m->taps[s]);
        Ps2CriChunk c = ps2_iop_cri_sj_get(iop, j, 1, 512);
        // All or nothing: a tap with fewer than 256 samples gets its chunk back and is silent for
        // this round. Player rings of 1024 bytes are thus read in steps of 512 and do not split a
        // block at their end.
        if (c.length == 512) {
            kept[n] = c;
            joint[n] = j;
            slot[n++] = s;
        } else {
            ps2_iop_cri_sj_unget(iop, j, 1, c);
        }
    }
    for (int side = 0; side < 2; ++side) {
        int32_t acc[256] = {};
        for (int t = 0; t < n; ++t) {
            int32_t v = m->tap_volume[slot[t]][side];
            if (v == 0)
                continue;
            const uint8_t* b = ps2_iop_mem(iop, kept[t].address, 512);
            for (int i = 0; i < 256; ++i) {
                int32_t s = int16_t(uint16_t(b[2 * i] | b[2 * i + 1] << 8));
                // 255 means unity, which the general formula would miss: 1000 * 255 >> 8 is 996.
                // The shifts for 128 and 64 equal the formula's result.
                acc[i] += v == 255 ? s : v == 128 ? s >> 1 : v == 64 ? s >> 2 : (s * v) >> 8;
            }
        }
        Ps2CriList& free_list = side ? m->free_right : m->free_left;
        Ps2CriList& filled = side ? m->filled_right : m->filled_left;
        if (!free_list.count)
            continue;
        int32_t b = pop(free_list);
        // The lower limit is -32767 and not -32768, so a later factor of -1.0 still fits in 16
        // bits.
        for (int i = 0; i < 256; ++i)
            m->buffers[b][i] = int16_t(std::clamp(acc[i], -32767, 32767));
        push(filled, b);
        ++m->mixed_blocks;
    }
    // The space is given back after both sides are mixed, because the right side reads the same
    // chunks as the left.
    for (int t = 0; t < n; ++t) {
        if (joint[t]->kind == PS2_SJ_UNI)
            ps2_iop_cri_sj_put(iop, joint[t], 0, kept[t]);
        else if (joint[t]->kind != PS2_SJ_MEM && kept[t].address)
            joint[t]->free_count += 512;
    }
}

// A half is two blocks of 256 frames: both are mixed, so the taps are read at
// the output's own rate (one round would play every block twice).
void mix_taps(Ps2Iop* iop) {
    // Each round takes one buffer per side. Left and right lists move in step, so checking the
    // left one is enough.
    if (iop->cri->free_left.count < 2)
        return;
    mix_round(iop);
    mix_round(iop);
}

// Plays the two oldest blocks, then refills their buffers. The buffers are addressed by number, 4
// * h + 2 * b for left and one more for right, so the list order set in cri_output_init must keep
// matching this. A fresh mix is heard two halves later.
void render_half(Ps2Iop* iop) {
    Ps2IopCri* m = iop->cri;
    int h = m->half;
    m->half = 1 - h;

    uint16_t vol[4];
    bool set = ps2_iop_cri_sound.master && ps2_iop_cri_sound.master(iop, vol);
    int32_t f[4] = {0x8000, 0x8000, 0x8000, 0x8000};
    if (set)
        for (int i = 0; i < 4; ++i)
            f[i] = factor(vol[i]);
    int core = m->spucore == 1 ? 1 : 0;
    // The factors come in pairs, left and right of core 0, then of core 1. This output uses the
    // pair of its own core, while the mix hook gets all four.
    int32_t lf = f[2 * core], rf = f[2 * core + 1];

    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 256; ++i) {
            // A factor of 0x8000 shifted by 15 leaves the sample as it is; 0x2000 turns 1000 into
            // 250.
            int16_t l = int16_t((m->buffers[4 * h + 2 * b][i] * lf) >> 15);
            int16_t r = int16_t((m->buffers[4 * h + 2 * b + 1][i] * rf) >> 15);
            m->block[2 * (256 * b + i)] = l;
            m->block[2 * (256 * b + i) + 1] = r;
            if (l || r) {
                ++m->nonzero_frames;
                m->peak = std::max({m->peak, std::abs(int32_t(l)), std::abs(int32_t(r))});
            }
        }
    if (ps2_iop_cri_sound.mix)
        ps2_iop_cri_sound.mix(iop, m->next_half, m->block, PS2_CRI_HALF_FRAMES, f[0], f[1], f[2], f[3]);
    ++m->halves;
    if (iop->audio_out)
        iop->audio_out(iop->audio_out_user, m->block, PS2_CRI_HALF_FRAMES);

    // Four turns free two buffers on each side, the ones just played. This has to come before
    // mix_taps, which needs them, and feeding comes between so that the rings hold fresh samples.
    for (int side = 0; side < 4; ++side) {
        Ps2CriList& filled = side & 1 ? m->filled_right : m->filled_left;
        Ps2CriList& free_list = side & 1 ? m->free_right : m->free_left;
        if (filled.count)
            push(free_list, pop(filled));
    }
    feed_players(iop);
    mix_taps(iop);
}

} // namespace

namespace ps2_iop_detail {

// Player start: the fault carries the function that asked for it.
void cri_player_start(Ps2Iop* iop, Ps2CriPlayer& p, uint32_t function) {
    int n = p.playing;
    // With no channel to play the player merely counts as started, and its rate is not checked.
    if (n <= 0) {
        p.started = 1;
        return;
    }
    p.active[0] = 0;
    if (n >= 2)
        p.active[1] = 0;
    p.started = 0;
    int count = std::min(n, 2);
    // A rate of 0 or less is treated like 48000, the output's own rate, and samples are copied
    // unchanged.
    if (p.rate <= 0 || p.rate == 48000) {
        for (int k = 0; k < count; ++k) {
            p.conv[k].mode = 1;
            p.conv[k].owed = 0;
            p.conv[k].held = 0;
            p.active[k] = 1;
        }
    } else if (p.rate == 24000) {
        for (int k = 0; k < count; ++k) {
            p.conv[k].mode = 2;
            // The converter begins by writing the held sample. After an earlier run that is the
            // last input it read, so the interpolation carries on from there; a converter that has
            // made no output begins from 0.
            p.conv[k].owed = 1;
            if (p.conv[k].outputs == 0)
                p.conv[k].held = 0;
            p.active[k] = 1;
        }
    } else {
        static char text[160];
        std::snprintf(text, sizeof text,
                      "PSM_Start: sampling rate %d Hz (RCV x3, x4, up/down sampling or decimation not implemented yet)",
                      p.rate);
        ps2_iop_fault(iop, PS2_CRI_SERVER, function, text);
    }
    p.started = 1;
}

void cri_output_init(Ps2Iop* iop) {
    Ps2IopCri* m = iop->cri;
    m->free_left = m->free_right = Ps2CriList{};
    // Even buffers are left and odd ones right. They all start as filled and hold zeros, so the
    // first two halves bring silence from the taps.
    m->filled_left = {{0, 2, 4, 6}, 4};
    m->filled_right = {{1, 3, 5, 7}, 4};
    m->half = 0;
    m->period = PS2_CRI_HALF_PERIOD;
    m->next_half = (iop->ctx ? iop->ctx->cycles : 0) + m->period;
}

} // namespace ps2_iop_detail

extern "C" {

int ps2_iop_cri_rcv_twofold(Ps2CriConverter* cv, const int16_t* input, int32_t* input_count, int16_t* output,
                            int32_t* output_space) {
    // Writes the midpoint to each input and then the input itself. With owed 1, held 0, inputs
    // 100, 200, 300 and space 4, it writes 0, 50, 100, 150, reads 2 inputs and holds 200 for the
    // next call. Both counts are replaced by what was used, and a return of 0 leaves everything
    // unchanged.
    int32_t n = *input_count;
    int32_t room = *output_space - cv->owed;
    // One input stays in reserve for the odd output below. With owed 1 and an even space the room
    // is odd, so 200 inputs fill 400 outputs exactly.
    int32_t c = std::min(room >> 1, n - 1);
    if (room < 0 || c < 0)
        return 0;
    int32_t outs = 0;
    if (cv->owed)
        output[outs++] = int16_t(cv->held);
    int32_t p = cv->held;
    for (int32_t i = 0; i < c; ++i) {
        int32_t x = input[i];
        output[outs++] = int16_t((p + x) >> 1);
        output[outs++] = int16_t(x);
        p = x;
    }
    bool odd = room & 1;
    // There is room for the midpoint alone, so the sample itself stays in held and is owed to the
    // next call.
    if (odd) {
        int32_t x = input[c];
        output[outs++] = int16_t((p + x) >> 1);
        p = x;
        ++c;
    }
    cv->outputs += uint32_t(outs);
    cv->inputs += uint32_t(c);
    cv->owed = odd;
    cv->held = p;
    *input_count = c;
    *output_space = outs;
    return 1;
}

void ps2_iop_cri_audio(Ps2Iop* iop) {
    Ps2IopCri* m = iop->cri;
    uint64_t now = iop->ctx->cycles;
    if (now < m->next_half)
        return;
    // Brings the driver up to the clock once before the halves that are due, since its volumes and
    // synthesizer go into them.
    if (ps2_iop_cri_sound.sync)
        ps2_iop_cri_sound.sync(iop);
    // Renders one half per elapsed period, so a gap of three periods gives three. Adding the
    // period instead of taking the current time keeps the schedule from drifting.
    while (iop->ctx->cycles >= m->next_half) {
        render_half(iop);
        m->next_half += m->period;
    }
}

} // extern "C"
