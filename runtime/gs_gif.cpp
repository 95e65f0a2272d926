// The GIF path: tags and their PACKED, REGLIST and IMAGE data turned into
// register writes and transfer data; the scanner that follows the same packet
// structure without touching a GS; the privileged registers and the CSR.
#include "runtime/gs_internal.h"

#include <algorithm>
#include <cstring>

namespace {

struct Tag {
    uint32_t nloop, eop, pre, prim, flg, nreg;
    uint64_t regs;
};

// Splits a tag's low half into its fields; the high half stays whole as a list of 4-bit register
// descriptors, taken from the lowest bits up. NREG has four bits, so sixteen descriptors are
// written as 0.
Tag decode_tag(uint64_t lo, uint64_t hi) {
    Tag t;
    t.nloop = uint32_t(lo & 0x7FFF);
    t.eop = uint32_t(lo >> 15) & 1;
    t.pre = uint32_t(lo >> 46) & 1;
    t.prim = uint32_t(lo >> 47) & 0x7FF;
    t.flg = uint32_t(lo >> 58) & 3;
    if (t.flg == 3)
        t.flg = 2; // the fourth form behaves as IMAGE
    t.nreg = uint32_t(lo >> 60);
    if (t.nreg == 0)
        t.nreg = 16;
    t.regs = hi;
    return t;
}

enum { PACKED = 0, REGLIST = 1, IMAGE = 2 };

inline void load(const uint8_t* q, uint64_t* lo, uint64_t* hi) {
    std::memcpy(lo, q, 8);
    std::memcpy(hi, q + 8, 8);
}

// count must stay below 32, because the mask is built by shifting a 32-bit one.
inline uint32_t bits(uint64_t v, int first, int count) {
    return uint32_t(v >> first) & ((1u << count) - 1);
}

// X and Y of a PACKED vertex in register form.
inline uint64_t packed_xy(uint64_t lo) {
    return uint64_t(bits(lo, 0, 16)) | uint64_t(bits(lo, 32, 16)) << 16;
}

// Applies one PACKED qword under descriptor d. The cases that store a register directly count it
// in reg_writes themselves; the others go through ps2_gs_write.
void packed(Ps2Gs* gs, uint32_t d, uint64_t lo, uint64_t hi) {
    switch (d) {
    case 0x0:
        gs->regs[PS2_GS_PRIM] = lo & 0x7FF;
        // Vertices gathered for the previous primitive must not complete one of the new kind.
        gs->queued = 0;
        gs->reg_writes++;
        break;
    case 0x1: {
        const uint64_t rgba = uint64_t(bits(lo, 0, 8)) | uint64_t(bits(lo, 32, 8)) << 8 |
                              uint64_t(bits(hi, 0, 8)) << 16 | uint64_t(bits(hi, 32, 8)) << 24;
        // The colour qword has no Q of its own. It takes the one kept from the last ST qword, so
        // ST has to come before RGBAQ in the list for its Q to reach the same vertex.
        gs->regs[PS2_GS_RGBAQ] = gs->cur_rgbaq = rgba | uint64_t(gs->packed_q) << 32;
        gs->reg_writes++;
        break;
    }
    case 0x2:
        gs->packed_q = uint32_t(hi);
        gs->regs[PS2_GS_ST] = gs->cur_st = lo;
        gs->reg_writes++;
        break;
    case 0x3:
        gs->regs[PS2_GS_UV] = gs->cur_uv = bits(lo, 0, 14) | bits(lo, 32, 14) << 16;
        gs->reg_writes++;
        break;
    case 0x4:
    case 0xC: {
        // Bit 47 of the high half turns the write into its XYZF3 form, which moves the vertex
        // queue without drawing; descriptor 0xC does so without the bit.
        const bool adc = d == 0xC || (hi >> 47 & 1);
        ps2_gs_write(gs, adc ? PS2_GS_XYZF3 : PS2_GS_XYZF2,
                     packed_xy(lo) | uint64_t(bits(hi, 4, 24)) << 32 | uint64_t(bits(hi, 36, 8)) << 56);
        break;
    }
    case 0x5:
    case 0xD: {
        const bool adc = d == 0xD || (hi >> 47 & 1);
        ps2_gs_write(gs, adc ? PS2_GS_XYZ3 : PS2_GS_XYZ2, packed_xy(lo) | (hi & 0xFFFFFFFF) << 32);
        break;
    }
    case 0x6:
    case 0x7:
    case 0x8:
    case 0x9:
        // For these four the descriptor number is also the register address, and the low half is
        // already in register form.
        ps2_gs_write(gs, d, lo);
        break;
    case 0xA: {
        const uint32_t f = bits(hi, 36, 8);
        gs->regs[PS2_GS_FOG] = uint64_t(f) << 56;
        gs->cur_f = f;
        gs->reg_writes++;
        break;
    }
    case 0xB:
        gs->unsupported[PS2_GS_UNS_REGISTER]++;
        break;
    case 0xE:
        // Address and data form: the low byte of the high half names the register and the low half
        // is its value.
        ps2_gs_write(gs, uint32_t(hi & 0xFF), lo);
        break;
    default: // NOP
        break;
    }
}

// Writes one 64-bit REGLIST value. Index and remaining count advance even when the descriptor is
// unsupported or a NOP, since its value still takes a place in the data.
void reglist_one(Ps2Gs* gs, uint64_t value) {
    const uint32_t d = uint32_t(gs->gif_regs >> (4 * gs->gif_index)) & 15;
    if (d == 11 || d == 14)
        gs->unsupported[PS2_GS_UNS_REGISTER]++;
    else if (d != 15)
        ps2_gs_write(gs, d, value);
    gs->gif_index = (gs->gif_index + 1) % gs->gif_nreg;
    gs->gif_reglist_left--;
}

} // namespace

extern "C" {

// Returns the qwords consumed, which is less than count when a packet ends inside the buffer; the
// caller passes the rest in another call. All parse state lives in gs, so a packet may be split at
// any qword.
uint64_t ps2_gs_gif(Ps2Gs* gs, const void* qwords, uint64_t count) {
    const uint8_t* in = static_cast<const uint8_t*>(qwords);
    uint64_t i = 0;
    while (i < count) {
        uint64_t lo, hi;
        load(in + 16 * i, &lo, &hi);
        if (!gs->gif_in_tag) {
            ++i;
            const Tag t = decode_tag(lo, hi);
            gs->gif_regs = t.regs;
            gs->gif_index = 0;
            gs->gif_eop = t.eop;
            gs->gif_flg = t.flg;
            gs->gif_nreg = t.nreg;
            // PRE counts in PACKED mode alone; like a PRIM write, it empties the vertex queue.
            if (t.flg == PACKED && t.pre) {
                gs->regs[PS2_GS_PRIM] = t.prim;
                gs->queued = 0;
                gs->reg_writes++;
            }
            gs->gif_nloop = t.nloop;
            gs->gif_reglist_left = t.nloop * t.nreg;
            // A tag with NLOOP 0 has no data, so the next qword is read as a tag again unless EOP
            // closes the packet here.
            gs->gif_in_tag = t.nloop != 0;
            if (t.nloop == 0 && t.eop) {
                gs->packets++;
                return i;
            }
            continue;
        }

        bool ended = false;
        switch (gs->gif_flg) {
        case PACKED:
            ++i;
            packed(gs, uint32_t(gs->gif_regs >> (4 * gs->gif_index)) & 15, lo, hi);
            // One loop is a full pass over the descriptors: NLOOP 2 with NREG 3 takes six qwords.
            if (++gs->gif_index == gs->gif_nreg) {
                gs->gif_index = 0;
                ended = --gs->gif_nloop == 0;
            }
            break;
        case REGLIST:
            ++i;
            // Each qword carries two values. NLOOP 3 with NREG 3 makes nine values in five qwords,
            // and the fifth supplies just its low half.
            if (gs->gif_reglist_left)
                reglist_one(gs, lo);
            // An odd total leaves the last high half unused.
            if (gs->gif_reglist_left)
                reglist_one(gs, hi);
            ended = gs->gif_reglist_left == 0;
            break;
        default: { // IMAGE
            // Takes what the buffer holds, up to the end of the tag's data. The qwords are
            // consumed even with no transfer active, which keeps the parser in step with the
            // stream.
            const uint64_t n = std::min<uint64_t>(count - i, gs->gif_nloop);
            gs->image_qwords += n;
            uint64_t used = 0;
            // Bytes taken are rounded up to qwords: if the transfer ends after 40 of 64 bytes,
            // three qwords count as used and one as having no transfer.
            if (gs->trx_active)
                used = (trx_host_data(gs, in + 16 * i, 16 * n) + 15) / 16;
            gs->unsupported[PS2_GS_UNS_NO_TRANSFER] += n - used;
            gs->gif_nloop -= uint32_t(n);
            i += n;
            ended = gs->gif_nloop == 0;
            break;
        }
        }
        if (ended) {
            gs->gif_in_tag = 0;
            // EOP takes effect after the tag's data, not when the tag itself is read.
            if (gs->gif_eop) {
                gs->packets++;
                return i;
            }
        }
    }
    return i;
}

// Idle means between tags, which includes the gap after a finished tag without EOP, so a packet
// may still be open.
int ps2_gs_gif_idle(const Ps2Gs* gs) {
    return gs->gif_in_tag == 0;
}

// Follows tags and data exactly as ps2_gs_gif does and stops at the same qword, so a change to the
// packet rules there must be repeated here. Bits are added to seen (1 for SIGNAL, 2 for FINISH)
// and not cleared here.
uint64_t ps2_gif_scan(Ps2GifScan* s, const void* qwords, uint64_t count) {
    const uint8_t* in = static_cast<const uint8_t*>(qwords);
    uint64_t i = 0;
    while (i < count) {
        uint64_t lo, hi;
        load(in + 16 * i, &lo, &hi);
        if (!s->in_tag) {
            ++i;
            const Tag t = decode_tag(lo, hi);
            s->regs = t.regs;
            s->index = 0;
            s->eop = t.eop;
            s->flg = t.flg;
            s->nreg = t.nreg;
            s->nloop = t.nloop;
            s->reglist_left = t.nloop * t.nreg;
            s->in_tag = t.nloop != 0;
            if (t.nloop == 0 && t.eop)
                return i;
            continue;
        }
        bool ended = false;
        switch (s->flg) {
        case PACKED: {
            ++i;
            const uint32_t d = uint32_t(s->regs >> (4 * s->index)) & 15;
            // Four-bit descriptors cannot name SIGNAL or FINISH; they are reached through the
            // 8-bit address of descriptor 14.
            if (d == 14) {
                const uint32_t reg = uint32_t(hi & 0xFF);
                if (reg == PS2_GS_SIGNAL)
                    s->seen |= 1;
                else if (reg == PS2_GS_FINISH)
                    s->seen |= 2;
            }
            if (++s->index == s->nreg) {
                s->index = 0;
                ended = --s->nloop == 0;
            }
            break;
        }
        case REGLIST:
            ++i;
            // Two values go per qword, and the clamp to 2 keeps an odd last value from wrapping
            // the unsigned count.
            s->reglist_left = std::max<uint32_t>(s->reglist_left, 2) - 2;
            ended = s->reglist_left == 0;
            break;
        default: {
            const uint64_t n = std::min<uint64_t>(count - i, s->nloop);
            s->nloop -= uint32_t(n);
            i += n;
            ended = s->nloop == 0;
            break;
        }
        }
        if (ended) {
            s->in_tag = 0;
            if (s->eop)
                return i;
        }
    }
    return i;
}

// Also the bounds check for priv: the read and write functions index it by offset / 16 only after
// this has passed.
int ps2_gs_priv_valid(uint32_t offset) {
    if (offset % 16 != 0)
        return 0;
    return offset <= 0xE0 || offset == 0x1000 || offset == 0x1010 || offset == 0x1040 || offset == 0x1080;
}

// Builds the CSR word from its separately kept parts: gif_bits 2 with field 1 gives 0x6002.
uint32_t ps2_gs_csr_value(uint32_t gif_bits, uint32_t sys_bits, uint32_t field) {
    return gif_bits | sys_bits | (field & 1) << 13 | 0x4000;
}

uint64_t ps2_gs_priv_read(const Ps2Gs* gs, uint32_t offset) {
    if (!ps2_gs_priv_valid(offset))
        return 0;
    if (offset == 0x1000)
        return ps2_gs_csr_value(gs->csr_gif, gs->csr_sys, gs->field);
    return gs->priv[offset >> 4];
}

// Low bits written as 1 clear the matching GIF-side event bits. Bit 9 is the reset: it drops the
// open tag, both transfer directions and the queued vertices, but leaves the registers as they
// are.
void ps2_gs_csr_stream(Ps2Gs* gs, uint64_t value) {
    gs->csr_gif &= ~uint32_t(value & 0x1F);
    if (value >> 9 & 1) {
        gs->gif_in_tag = 0;
        gs->trx_active = 0;
        gs->trx_bits = 0;
        gs->trx_nbits = 0;
        gs->trx_read_active = 0;
        gs->queued = 0;
    }
}

void ps2_gs_priv_write(Ps2Gs* gs, uint32_t offset, uint64_t value) {
    if (!ps2_gs_priv_valid(offset))
        return;
    // CSR is not stored in priv. Its event bits live in two words, and a write clears the same
    // bits in both: csr_sys here, csr_gif in ps2_gs_csr_stream.
    if (offset == 0x1000) {
        gs->csr_sys &= ~uint32_t(value & 0x1F);
        ps2_gs_csr_stream(gs, value);
        return;
    }
    gs->priv[offset >> 4] = value;
}

} // extern "C"
