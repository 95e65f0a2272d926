// Seeded random VIF1 and GIF streams, fed to the runtime the ways halvard
// feeds it (one qword at a time as DMA without the pipe, whole records as the
// VIF worker, VIF1 and GIF DMA through the guest's stores with and without
// chain tags, the VIF1 and GIF FIFOs, the stores also through the graphics
// pipe, XGKICK from a started program, GIF source chains with every tag kind
// and the return-address stack), and compared with a second model
// written apart from the runtime: VIF1's commands and registers, VU1's
// memories and program starts, the GIF walk and the GS register file, vertex
// queue, primitives and host-to-local transfers it drives. A mismatch prints
// the seed, the step and the commands decoded in it.
//
// TVK_VIF_MODEL_SEEDS=first-last runs other seeds than the fixed range.
#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_hw.h"
#include "runtime/ps2_vif1.h"
#include "runtime/tests/guest_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Words = std::vector<uint32_t>;

// The longest result is "0x", sixteen digits and the terminator, 19 bytes, so the buffer of 24 is
// never cut short.
std::string hex(uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "0x%" PRIx64, v);
    return b;
}

// ---------------------------------------------------------------------------
// Test VU1 images. Each leaves a marker quadword at TOP (its id, the entry
// address, TOP and ITOP) and ends one instruction on; image 2 also kicks the
// GIF from ITOP. The model runs the same steps on its own VU record.

const uint8_t kCodeShort[16] = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22,
                                0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};
// The first 16 bytes equal kCodeShort and both images sit at the same address, so with this code
// in micro memory both of them match. That forces the choice of the longest match, which Vu::find
// makes on the model's side.
const uint8_t kCodeLong[32] = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22, 0x33, 0x33, 0x33,
                               0x33, 0x44, 0x44, 0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x66, 0x66,
                               0x66, 0x66, 0x77, 0x77, 0x77, 0x77, 0x88, 0x88, 0x88, 0x88};
const uint8_t kCodeKick[16] = {0xA1, 0xA2, 0xA3, 0xA4, 0xB1, 0xB2, 0xB3, 0xB4,
                               0xC1, 0xC2, 0xC3, 0xC4, 0xD1, 0xD2, 0xD3, 0xD4};
// Byte addresses in micro memory. VIF1's start and MPG commands count in 8-byte instructions, so
// the generator divides these by 8: 0x100 becomes 0x20 and 0x400 becomes 0x80.
constexpr uint32_t kImgAddr[3] = {0x100, 0x100, 0x400};

// Shared by the runtime's image functions and by the model, so a differing marker means differing
// arguments or a run that did not happen. TOP is cut to 10 bits for the address alone: 0x3FF lands
// at byte 0x3FF0, the last quadword, while the marker stores the uncut value.
void mark_run(uint8_t* data_mem, uint32_t id, uint32_t pc, uint32_t top, uint32_t itop) {
    const uint32_t q[4] = {0xF00D0000u | id, pc, top, itop};
    std::memcpy(data_mem + (top & 0x3FF) * 16, q, 16);
}

// The order is part of what is tested. The marker goes in before the kick because the kick reads
// the same data memory: with ITOP equal to TOP, the marker itself is read as a GIF tag. Vu::start
// keeps the same order.
void img_fn(Ps2Vu* v, uint32_t pc, uint32_t id) {
    mark_run(v->data_mem, id, pc, v->top, v->itop);
    v->tpc = pc + 8;
    if (id == 2)
        ps2_vu_xgkick(v, v->itop);
}
extern "C" void model_img0(Ps2Vu* v, uint32_t pc) { img_fn(v, pc, 0); }
extern "C" void model_img1(Ps2Vu* v, uint32_t pc) { img_fn(v, pc, 1); }
extern "C" void model_img2(Ps2Vu* v, uint32_t pc) { img_fn(v, pc, 2); }

// The runtime gets this table through ps2_vu1_init, while Vu::find and the generator read it
// directly. An image's place in it is the id its function passes to img_fn, so reordering entries
// without changing the functions would break the markers.
const Ps2VuImage kImages[3] = {
    {kImgAddr[0], 16, kCodeShort, model_img0, "short"},
    {kImgAddr[1], 32, kCodeLong, model_img1, "long"},
    {kImgAddr[2], 16, kCodeKick, model_img2, "kick"},
};

// ---------------------------------------------------------------------------
// The model.

namespace model {

// Q, S and T are kept as raw bit patterns, not floats. The streams are random, so NaNs turn up,
// and a NaN compared as a float differs even from itself.
struct Vertex {
    uint32_t x, y, z, f, rgba, q, s, t, uv;
};
// A snapshot taken when the primitive is drawn, since later register writes must not change it.
// The order of r is set by the table in Gs::emit and has to match the list of runtime fields in
// diff_gs.
struct Prim {
    uint32_t kind, attr, count;
    Vertex v[3];
    uint64_t r[17];
};

// The pixel formats whose transfers the model carries out. Format 7, which the generators mix in,
// is not among them and so exercises the refusals counted in uns[0].
bool psm_handled(uint32_t p) {
    switch (p) {
    case 0: case 1: case 2: case 10: case 19: case 20: case 27: case 36: case 44:
    case 48: case 49: case 50: case 58:
        return true;
    default:
        return false;
    }
}
// The default covers 20, 36 and 44 but also formats the model refuses. The model's transfers test
// psm_handled first; Gen::packet does not, and merely sizes its upload data with the result.
uint32_t psm_bpp(uint32_t p) {
    switch (p) {
    case 0: case 48: return 32;
    case 1: case 49: return 24;
    case 2: case 10: case 50: case 58: return 16;
    case 19: case 27: return 8;
    default: return 4;
    }
}

// The format and buffer are kept with the value because the transfer registers may have changed by
// the time diff_pixels reads the pixel back at the end of a run.
struct Pixel {
    uint32_t psm, bp, bw, value;
};

// The GS side of the model. Qwords enter through gif(), which splits tags and hands registers to
// packed(), reglist_one() or write(), and image data to host(); write() in turn runs vertices,
// CLUT loads and transfers. The walk can stop after any qword and go on in the next call, so its
// whole position lives in the fields.
struct Gs {
    // Indexed by register address; 0x62 is the highest address accepted() lets through.
    uint64_t regs[0x63] = {};
    uint64_t smode2 = 0, siglblid = 0;
    // Bit 0 is set by a write of register 0x60 and bit 1 by 0x61; the guest clears them by writing
    // ones, in csr_write.
    uint32_t csr = 0;
    // Three places are enough because each write of register 0 also sets queued to 0, so a change
    // of primitive kind cannot find more vertices waiting than the new kind needs.
    Vertex queue[3] = {};
    // packed_q holds Q from a PACKED descriptor 2 until a descriptor 1 joins it to a colour. It is
    // apart from cur_rgbaq, so Q takes effect with the next colour rather than at once.
    uint32_t queued = 0, cur_f = 0, cur_uv = 0, packed_q = 0;
    uint64_t cur_rgbaq = 0, cur_st = 0;
    // GIF walk
    bool in_tag = false, eop = false;
    // nloop counts what is left of a PACKED or IMAGE tag, left counts the registers still due in a
    // REGLIST tag, and index is the next descriptor in either register form.
    uint32_t flg = 0, nreg = 0, nloop = 0, index = 0, left = 0;
    uint64_t descs = 0;
    // host-to-local transfer, values taken at TRXDIR
    bool trx = false;
    // tx and ty are the position inside the rectangle, not in the buffer. nbits is how much of
    // bits is filled with data that does not yet make a whole pixel.
    uint32_t tx = 0, ty = 0, nbits = 0, t_psm = 0, t_bp = 0, t_bw = 0, t_x = 0, t_y = 0, t_w = 0, t_h = 0;
    uint64_t bits = 0;
    // A pixel written twice keeps its last value, which is what GS memory holds at the end as long
    // as one destination buffer is used throughout.
    std::map<uint32_t, Pixel> pixels; // y << 11 | x
    // The complete 64-bit register value of the seed's destination. An upload with any other value
    // turns pixels_kept off, since pixels of two layouts could share memory.
    uint64_t fixed_bitbltbuf = 0;
    bool pixels_kept = true; // false once GS memory changed in ways not followed
    // The CLUT base pointers remembered for the conditional loads; see clut().
    uint32_t cbp0 = 0, cbp1 = 0;
    uint64_t clut_loads = 0, prims = 0, reg_writes = 0, image_qwords = 0, packets = 0;
    // Counted refusals by reason: 0 a pixel or CLUT format, 1 a copy with direction bits set, 2 a
    // rectangle past 2048, 3 primitive kind 7, 4 a register not accepted, 6 image data without a
    // transfer, 7 a CLUT load with bit 55 set, 8 a CLUT load control of 6 or 7. The model never
    // counts under 5, so the runtime's must stay 0.
    uint64_t uns[9] = {};
    std::vector<Prim> drawn;
    // Set by the tests that follow GS memory word for word: copies run on it
    // and CLUT loads read it.
    uint32_t* mem = nullptr;
    uint16_t clut_tab[512] = {};

    // With bit 0 of register 0x1A set, emit() takes the attributes from register 0 until a stream
    // writes something else there.
    Gs() { regs[0x1A] = 1; }

    // A pixel written keeps the word's bits its format does not own.
    void put_pixel(uint32_t psm, uint32_t bp, uint32_t bw, uint32_t x, uint32_t y, uint32_t v) {
        // Bits of the destination word that must survive the write; the pixel's value is moved to
        // the bits it owns.
        uint32_t keep = 0;
        switch (psm) {
        case 1: case 49: keep = 0xFF000000u; break;
        case 27: keep = 0x00FFFFFFu; v <<= 24; break;
        // A value of 0xA becomes 0x0A000000 here, and the mask keeps the top nibble and the low 24
        // bits. Format 44 puts the same value in the top nibble, so a 36 and a 44 pixel can share
        // one word with an 8-bit or 24-bit neighbour.
        case 36: keep = 0xF0FFFFFFu; v <<= 24; break;
        case 44: keep = 0x0FFFFFFFu; v <<= 28; break;
        default:
            // These formats own the whole unit they address, so nothing has to be merged.
            ps2_gs_write_pixel(mem, psm, bp, bw, x, y, v);
            return;
        }
        // Read and written back as a full 32-bit word. Format 49 goes by the layout of 48, the
        // others by the layout of 0.
        const uint32_t wpsm = psm == 49 ? 48 : 0;
        const uint32_t old = ps2_gs_read_pixel(mem, wpsm, bp, bw, x, y);
        ps2_gs_write_pixel(mem, wpsm, bp, bw, x, y, (old & keep) | (v & ~keep));
    }

    // Reads and writes one pixel at a time, left to right and top to bottom, in the same memory.
    // With overlapping rectangles a later read therefore sees an earlier write, and the runtime
    // has to give the same result. One format serves both sides because trxdir refuses a copy
    // between two formats.
    void copy() {
        const uint64_t b = regs[0x50], p = regs[0x51], r = regs[0x52];
        const uint32_t sbp = b & 0x3FFF, sbw = b >> 16 & 0x3F, psm = b >> 24 & 0x3F;
        const uint32_t dbp = b >> 32 & 0x3FFF, dbw = b >> 48 & 0x3F;
        const uint32_t sx = p & 0x7FF, sy = p >> 16 & 0x7FF, dx = p >> 32 & 0x7FF, dy = p >> 48 & 0x7FF;
        const uint32_t w = r & 0xFFF, h = r >> 32 & 0xFFF;
        for (uint32_t row = 0; row < h; ++row)
            for (uint32_t col = 0; col < w; ++col) {
                const uint32_t v = ps2_gs_read_pixel(mem, psm, sbp, sbw, (sx + col) & 2047, (sy + row) & 2047);
                put_pixel(psm, dbp, dbw, (dx + col) & 2047, (dy + row) & 2047, v);
            }
    }

    // Copies CLUT entries from GS memory into the 512 half-words of clut_tab, which run_copy_clut
    // compares with the runtime's. The source is read as a buffer of width 1.
    void fill_clut(uint64_t t) {
        const uint32_t psm = t >> 20 & 0x3F, cbp = t >> 37 & 0x3FFF, cpsm = t >> 51 & 0xF;
        const uint32_t base = uint32_t(t >> 56 & 0x1F) * 16;
        const uint32_t n = (psm == 19 || psm == 27) ? 256 : 16;
        for (uint32_t e = 0; e < n; ++e) {
            uint32_t x = e & 7, y = e >> 3;
            if (n == 256) {
                // For 256 entries the source is 16 by 16 pixels with bits 3 and 4 of the entry
                // number swapped. Entry 8 becomes 0x10 and is read at (0, 1); entry 16 becomes
                // 0x08 and is read at (8, 0). Tables of 16 entries are read as two plain rows of
                // 8.
                const uint32_t m = (e & 0xE7) | ((e & 0x08) << 1) | ((e & 0x10) >> 1);
                x = m & 15;
                y = m >> 4;
            }
            const uint32_t v = ps2_gs_read_pixel(mem, cpsm, cbp, 1, x, y);
            // A 32-bit entry is split: the low half goes to the first 256 places, the high half to
            // the same place 256 further on. The index therefore wraps at 256 here and at 512 for
            // 16-bit entries: base 496 with entry 16 gives place 0 in both, but base 496 itself is
            // place 240 here.
            if (cpsm == 0) {
                clut_tab[(base + e) & 0xFF] = uint16_t(v);
                clut_tab[256 + ((base + e) & 0xFF)] = uint16_t(v >> 16);
            } else {
                clut_tab[(base + e) & 0x1FF] = uint16_t(v);
            }
        }
    }

    // The register addresses a general write may change. Any other address adds to uns[4] in
    // write() and leaves the registers and reg_writes as they were.
    static bool accepted(uint32_t r) {
        return r <= 0x0A || r == 0x0C || r == 0x0D || (r >= 0x14 && r <= 0x1C) || r == 0x22 ||
               (r >= 0x34 && r <= 0x37) || r == 0x3B || r == 0x3D || r == 0x3F || (r >= 0x40 && r <= 0x54) ||
               (r >= 0x60 && r <= 0x62);
    }

    // Records a primitive from the first n queued vertices together with the registers in force
    // now. It leaves the queue alone; vertex() decides afterwards what stays for the next
    // primitive.
    void emit(uint32_t kind, uint32_t n) {
        prims += 1;
        Prim p{};
        // Folds the strip, fan and list forms together, since one finished primitive looks alike
        // in each: kinds 1 and 2 become 1, kinds 3, 4 and 5 become 3, kind 6 stays.
        static const uint32_t rec[7] = {0, 1, 1, 3, 3, 3, 6};
        p.kind = rec[kind];
        p.count = n;
        // Register 0x1A chooses where the attributes come from. The kind comes from register 0 in
        // both cases.
        const uint64_t src = (regs[0x1A] & 1) ? regs[0x00] : regs[0x1B];
        p.attr = uint32_t(src & 0x7F8);
        // Bit 9 picks one of two drawing contexts. Most registers below come in pairs, so adding c
        // selects the second of each: 0x4C or 0x4D, for instance.
        const uint32_t c = (p.attr >> 9) & 1;
        for (uint32_t k = 0; k < n; ++k)
            p.v[k] = queue[k];
        // With both low bits of smode2 set, bit 35 is cleared in the recorded offset, not in the
        // register: an upper half of 0x6C88 is recorded as 0x6C80. The seeds that set smode2 to 3
        // exist to reach this.
        uint64_t xyoff = regs[0x18 + c];
        if ((smode2 & 3) == 3)
            xyoff &= ~(uint64_t(1) << 35);
        // The order here must match got[] in diff_gs, where a mismatch is reported by its position
        // in this list.
        const uint64_t r[17] = {regs[0x4C + c], regs[0x4E + c], regs[0x47 + c], regs[0x42 + c], regs[0x06 + c],
                                regs[0x14 + c], regs[0x08 + c], regs[0x40 + c], xyoff, regs[0x3B], regs[0x3D],
                                regs[0x45], regs[0x46], regs[0x49], regs[0x4A + c], regs[0x1C], regs[0x44]};
        std::memcpy(p.r, r, sizeof r);
        drawn.push_back(p);
    }

    // Queues a vertex with the current colour, texture coordinates and fog. With kick false
    // nothing is drawn, but the queue still moves on as if it had been, which keeps strips and
    // fans in step.
    void vertex(uint64_t v, uint32_t z, bool kick) {
        const uint32_t kind = regs[0x00] & 7;
        // Kind 7 is not a primitive: the vertex is counted and dropped, so it never enters the
        // queue.
        if (kind == 7) {
            uns[3] += 1;
            return;
        }
        queue[queued++] = Vertex{uint32_t(v & 0xFFFF), uint32_t(v >> 16 & 0xFFFF), z, cur_f,
                                 uint32_t(cur_rgbaq), uint32_t(cur_rgbaq >> 32), uint32_t(cur_st),
                                 uint32_t(cur_st >> 32), cur_uv};
        const uint32_t need = kind == 0 ? 1 : (kind == 1 || kind == 2 || kind == 6) ? 2 : 3;
        if (queued < need)
            return;
        if (kick)
            emit(kind, need);
        // What stays queued once a primitive is complete. After A, B, C a triangle strip keeps B
        // and C, so D gives B C D; a fan keeps A and C, so D gives A C D. A line strip keeps its
        // last vertex, and the plain kinds start afresh.
        switch (kind) {
        case 2:
            queue[0] = queue[1];
            queued = 1;
            break;
        case 4:
            queue[0] = queue[1];
            queue[1] = queue[2];
            queued = 2;
            break;
        case 5:
            queue[1] = queue[2];
            queued = 2;
            break;
        default:
            queued = 0;
        }
    }

    // Decides whether a texture register write also loads the CLUT. The order matters: the
    // remembered pointers are updated before the two later refusals, so a load refused for bit 55
    // or for its format still changes cbp0 or cbp1.
    void clut(uint64_t t) {
        const uint32_t psm = t >> 20 & 0x3F;
        // Formats that do not use a CLUT never load one, whatever the load control says.
        if (psm != 19 && psm != 20 && psm != 27 && psm != 36 && psm != 44)
            return;
        const uint32_t cld = uint32_t(t >> 61);
        const uint32_t cbp = t >> 37 & 0x3FFF;
        if (cld == 0)
            return;
        if (cld >= 6) {
            uns[8] += 1;
            return;
        }
        if (cld == 2)
            cbp0 = cbp;
        if (cld == 3)
            cbp1 = cbp;
        // A conditional load: with cbp0 at 5, a pointer of 5 returns without counting, while 9 is
        // stored in cbp0 and goes on to load. Control 5 does the same with cbp1, and controls 2
        // and 3 store the pointer and load in any case.
        if (cld == 4) {
            if (cbp == cbp0)
                return;
            cbp0 = cbp;
        }
        if (cld == 5) {
            if (cbp == cbp1)
                return;
            cbp1 = cbp;
        }
        if (t >> 55 & 1) {
            uns[7] += 1;
            return;
        }
        const uint32_t cpsm = t >> 51 & 0xF;
        if (cpsm != 0 && cpsm != 2 && cpsm != 10) {
            uns[0] += 1;
            return;
        }
        clut_loads += 1;
        // Without memory to follow, only the number of loads is modelled.
        if (mem)
            fill_clut(t);
    }

    // Starts or ends a transfer. The position and held bits are cleared first, so any write of
    // this register drops an upload still running, even one whose direction starts nothing.
    void trxdir(uint64_t v) {
        trx = false;
        tx = ty = 0;
        bits = 0;
        nbits = 0;
        const uint32_t xdir = v & 3;
        if (xdir == 3)
            return;
        const uint64_t b = regs[0x50], p = regs[0x51], r = regs[0x52];
        const uint32_t spsm = b >> 24 & 0x3F, ssax = p & 0x7FF, ssay = p >> 16 & 0x7FF;
        t_bp = b >> 32 & 0x3FFF;
        t_bw = b >> 48 & 0x3F;
        t_psm = b >> 56 & 0x3F;
        t_x = p >> 32 & 0x7FF;
        t_y = p >> 48 & 0x7FF;
        t_w = r & 0xFFF;
        t_h = r >> 32 & 0xFFF;
        if (xdir == 1) { // local to host: only its refusals are followed here
            if (!psm_handled(spsm)) {
                uns[0] += 1;
                return;
            }
            if (ssax + t_w > 2048 || ssay + t_h > 2048)
                uns[2] += 1;
            return;
        }
        // A copy also needs both formats to be the same; an upload looks at the destination format
        // alone.
        if (!psm_handled(t_psm) || (xdir == 2 && spsm != t_psm)) {
            uns[0] += 1;
            return;
        }
        // A rectangle past 2048 is counted but still carried out, with its coordinates wrapped to
        // 11 bits.
        const bool dst_beyond = t_x + t_w > 2048 || t_y + t_h > 2048;
        if (xdir == 2) {
            if (dst_beyond || ssax + t_w > 2048 || ssay + t_h > 2048)
                uns[2] += 1;
            if (!t_w || !t_h)
                return;
            // Direction bits other than zero ask for another copy order, which the model counts
            // and does not carry out. An empty rectangle has returned before this and is not
            // counted.
            if (p >> 59 & 3) {
                uns[1] += 1;
                return;
            }
            pixels_kept = false; // a copy inside GS memory: not followed pixel by pixel
            if (mem)
                copy();
            return;
        }
        if (dst_beyond)
            uns[2] += 1;
        // Pixels are followed only inside the seed's one destination.
        if (b != fixed_bitbltbuf || t_x + t_w > 64 * t_bw || t_y + t_h > 64)
            pixels_kept = false;
        // An empty rectangle does not become an active transfer, so image data that follows it
        // counts under uns[6].
        trx = t_w != 0 && t_h != 0;
    }

    // Takes upload bytes and returns how many it used, fewer than n when the rectangle fills up.
    // Bytes enter bits from the low end and pixels leave from the low end, so at 4 bits a byte
    // gives its low nibble first.
    uint64_t host(const uint8_t* bytes, uint64_t n) {
        if (!trx)
            return 0;
        const uint64_t b = regs[0x50], p = regs[0x51], r = regs[0x52];
        // Registers changed under a running upload make the pixel record unreliable, so the final
        // comparison is given up, while position and counts are still followed exactly.
        if (b != fixed_bitbltbuf || (p >> 32 & 0x7FF) != t_x || (p >> 48 & 0x7FF) != t_y || (r & 0xFFF) != t_w ||
            (r >> 32 & 0xFFF) != t_h)
            pixels_kept = false;
        // The registers as they are now: a format changed to one without
        // pixels ends the transfer.
        t_psm = b >> 56 & 0x3F;
        t_bp = b >> 32 & 0x3FFF;
        t_bw = b >> 48 & 0x3F;
        t_x = p >> 32 & 0x7FF;
        t_y = p >> 48 & 0x7FF;
        t_w = r & 0xFFF;
        t_h = r >> 32 & 0xFFF;
        if (!psm_handled(t_psm)) {
            trx = false;
            uns[0] += 1;
            return 0;
        }
        const uint32_t bpp = psm_bpp(t_psm);
        uint64_t used = 0;
        for (; used < n && trx; ++used) {
            bits |= uint64_t(bytes[used]) << nbits;
            nbits += 8;
            // Also stops at the last pixel of the rectangle. A 3 by 1 upload at 4 bits uses two
            // bytes: the third pixel is the low nibble of the second, and the high nibble stays in
            // bits until the next TRXDIR clears it.
            while (nbits >= bpp && trx) {
                const uint32_t val = uint32_t(bits & ((uint64_t(1) << bpp) - 1));
                const uint32_t x = (t_x + tx) & 2047, y = (t_y + ty) & 2047;
                pixels[y << 11 | x] = Pixel{t_psm, t_bp, t_bw, val};
                // At least, not equal to: the width is read again on each call and may have shrunk
                // below the current column.
                if (++tx >= t_w) {
                    tx = 0;
                    if (++ty >= t_h)
                        trx = false;
                }
                bits >>= bpp;
                nbits -= bpp;
            }
        }
        return used;
    }

    // The common path for A+D, REGLIST and most plain descriptors. An accepted write is stored and
    // counted once before its side effects; the PACKED forms that store registers themselves do
    // their own counting.
    void write(uint32_t r, uint64_t v) {
        if (!accepted(r)) {
            uns[4] += 1;
            return;
        }
        regs[r] = v;
        reg_writes += 1;
        switch (r) {
        case 0x00: queued = 0; break;
        case 0x01: cur_rgbaq = v; break;
        case 0x02: cur_st = v; break;
        case 0x03: cur_uv = uint32_t(v & 0x3FFF3FFF); break;
        case 0x04: case 0x0C:
            // Registers 0x04 and 0x0C carry fog in the top byte and 24 bits of Z, while 0x05 and
            // 0x0D carry 32 bits of Z and leave cur_f alone. The higher address of each pair
            // queues the vertex without drawing.
            cur_f = uint32_t(v >> 56);
            vertex(v, uint32_t(v >> 32 & 0xFFFFFF), r == 0x04);
            break;
        case 0x05: case 0x0D: vertex(v, uint32_t(v >> 32), r == 0x05); break;
        case 0x06: case 0x07: clut(v); break;
        case 0x16: case 0x17: {
            // The bits that stay from the full texture register: 0 to 19 and 26 to 36. The pixel
            // format and the CLUT fields come from the new value, and the merged result then goes
            // through clut() like a full write. The merge itself adds nothing to reg_writes.
            const uint64_t keep = 0xFFFFF | (((uint64_t(1) << 37) - 1) & ~((uint64_t(1) << 26) - 1));
            uint64_t& t0 = regs[r - 0x10];
            t0 = (t0 & keep) | (v & ~keep);
            clut(t0);
            break;
        }
        case 0x0A: cur_f = uint32_t(v >> 56); break;
        case 0x53: trxdir(v); break;
        // Eight bytes of upload data through a register. Bytes beyond the end of the rectangle are
        // dropped without a count; the count is for writes that find no transfer at all.
        case 0x54:
            if (trx) {
                uint8_t b[8];
                std::memcpy(b, &v, 8);
                host(b, 8);
            } else {
                uns[6] += 1;
            }
            break;
        case 0x60: case 0x62: {
            // The upper half of the value is a mask for the lower. A mask of 0xFF with an id of
            // 0x1234 changes just the low byte to 0x34. Register 0x60 updates the low half of
            // siglblid, 0x62 the high half.
            const uint64_t m = v >> 32, shift = r == 0x60 ? 0 : 32;
            siglblid = (siglblid & ~(m << shift)) | ((v & m) << shift);
            if (r == 0x60)
                csr |= 1;
            break;
        }
        case 0x61: csr |= 2; break;
        default: break;
        }
    }

    // Ones in the low five bits clear events. Bit 9 also drops the open tag, the running transfer
    // and the queued vertices, but leaves the register file and the counters, so diff_gs still
    // compares those across a reset.
    void csr_write(uint64_t v) {
        csr &= ~uint32_t(v & 0x1F);
        if (v & 0x200) {
            in_tag = false;
            trx = false;
            bits = 0;
            nbits = 0;
            queued = 0;
        }
    }

    // One PACKED qword, unpacked by its descriptor into the layout the plain register has. L is
    // the low half of the qword, H the high half.
    void packed(uint32_t d, uint64_t L, uint64_t H) {
        const uint64_t xy = (L & 0xFFFF) | (L >> 32 & 0xFFFF) << 16;
        // Bit 111 of the qword. When set, descriptors 4 and 5 behave like 12 and 13: the vertex is
        // queued but not drawn.
        const bool adc = H >> 47 & 1;
        switch (d) {
        case 0:
            regs[0] = L & 0x7FF;
            queued = 0;
            reg_writes += 1;
            break;
        case 1: {
            const uint64_t rgba = (L & 0xFF) | (L >> 32 & 0xFF) << 8 | (H & 0xFF) << 16 | (H >> 32 & 0xFF) << 24;
            // The stored register and the current colour both get the Q of the latest descriptor
            // 2, not anything from this qword.
            regs[1] = cur_rgbaq = rgba | uint64_t(packed_q) << 32;
            reg_writes += 1;
            break;
        }
        case 2:
            packed_q = uint32_t(H);
            regs[2] = cur_st = L;
            reg_writes += 1;
            break;
        case 3:
            regs[3] = cur_uv = uint32_t((L & 0x3FFF) | (L >> 32 & 0x3FFF) << 16);
            reg_writes += 1;
            break;
        case 4: case 12:
            // Z is 24 bits from bit 4 of H and fog is 8 bits from bit 36; both are moved to where
            // register 4 has them. Descriptor 5 uses the low 32 bits of H as they are.
            write(d == 12 || adc ? 0x0C : 0x04, xy | (H >> 4 & 0xFFFFFF) << 32 | (H >> 36 & 0xFF) << 56);
            break;
        case 5: case 13:
            write(d == 13 || adc ? 0x0D : 0x05, xy | (H & 0xFFFFFFFF) << 32);
            break;
        case 6: case 7: case 8: case 9: write(d, L); break;
        case 10: {
            const uint32_t f = H >> 36 & 0xFF;
            regs[0x0A] = uint64_t(f) << 56;
            cur_f = f;
            reg_writes += 1;
            break;
        }
        // Descriptor 11 is counted as refused, whereas 15 falls to the default and passes without
        // any count.
        case 11: uns[4] += 1; break;
        // A+D: the low byte of H is the address and L the value, so this is the way to registers
        // that have no descriptor of their own.
        case 14: write(uint32_t(H & 0xFF), L); break;
        default: break;
        }
    }

    // One 64-bit register of a REGLIST tag. Descriptor 14 is refused here although PACKED accepts
    // it, because there is no second half to hold an address. A refused register still uses up its
    // place in the loop.
    void reglist_one(uint64_t v) {
        const uint32_t d = descs >> (4 * index) & 15;
        if (d == 11 || d == 14)
            uns[4] += 1;
        else if (d != 15)
            write(d, v);
        index = (index + 1) % nreg;
        left -= 1;
    }

    // qwords: 2 u64 each (low, high). Returns the qwords consumed.
    uint64_t gif(const uint64_t* q, uint64_t count) {
        // Each pass takes one qword, or a run of them for image data. The method returns as soon
        // as a packet with EOP is complete, which lets xgkick stop there; gif_all simply calls
        // again for the rest.
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t L = q[2 * i], H = q[2 * i + 1];
            if (!in_tag) {
                descs = H;
                index = 0;
                eop = L >> 15 & 1;
                flg = L >> 58 & 3;
                // Format 3 is handled exactly as 2, image data.
                if (flg == 3)
                    flg = 2;
                nreg = uint32_t(L >> 60);
                // Sixteen does not fit in the 4-bit field, so zero stands for it.
                if (nreg == 0)
                    nreg = 16;
                // The primitive register is loaded from the tag in PACKED form alone; the
                // generator also sets this bit on REGLIST and IMAGE tags to check that it is
                // ignored there.
                if (flg == 0 && (L >> 46 & 1)) {
                    regs[0] = L >> 47 & 0x7FF;
                    queued = 0;
                    reg_writes += 1;
                }
                nloop = L & 0x7FFF;
                left = nloop * nreg;
                // A tag with a loop count of 0 has no data. With EOP it ends the packet on the
                // spot; without, the next qword is read as another tag.
                in_tag = nloop != 0;
                if (nloop == 0 && eop) {
                    packets += 1;
                    return i + 1;
                }
                continue;
            }
            bool end = false;
            if (flg == 0) {
                packed(descs >> (4 * index) & 15, L, H);
                if (++index == nreg) {
                    index = 0;
                    end = --nloop == 0;
                }
            } else if (flg == 1) {
                // Two registers a qword. With one loop of 3 registers, left goes 3, 2, 1, 0 over
                // two qwords, and the high half of the second is padding that must not be written
                // anywhere.
                reglist_one(L);
                if (left)
                    reglist_one(H);
                end = left == 0;
            } else {
                // Takes as many qwords as both the call and the tag have. Both are at least 1
                // here, so the step of n - 1 below, with the loop's own increment, lands on the
                // next unread qword.
                const uint64_t n = std::min<uint64_t>(count - i, nloop);
                image_qwords += n;
                uint64_t took = 0;
                if (trx)
                    took = (host(reinterpret_cast<const uint8_t*>(q + 2 * i), 16 * n) + 15) / 16;
                uns[6] += n - took;
                nloop -= uint32_t(n);
                i += n - 1;
                end = nloop == 0;
            }
            if (end) {
                in_tag = false;
                if (eop) {
                    packets += 1;
                    return i + 1;
                }
            }
        }
        return count;
    }

    // Ends because gif() takes at least one qword whenever it is given one.
    void gif_all(const uint64_t* q, uint64_t count) {
        while (count) {
            const uint64_t n = gif(q, count);
            q += 2 * n;
            count -= n;
        }
    }
};

// VU1 as the model needs it: two memories, the buffer registers and the counters. Programs are not
// interpreted; a start looks for a known image in micro memory and replays its effect.
struct Vu {
    uint8_t data[PS2_VU_MEM_BYTES] = {};
    uint8_t micro[PS2_VU_MEM_BYTES] = {};
    uint32_t top = 0, itop = 0, tpc = 0;
    uint64_t cyc = 0, runs = 0, no_image = 0, overruns = 0, kicks = 0, kick_qwords = 0;
    Gs* gs = nullptr;

    // Returns the longest image whose code is in micro memory, or -1. The start address plays no
    // part. With kCodeLong loaded, images 0 and 1 both match and 1 wins with 32 bytes. With equal
    // sizes the lower id wins, so the short image comes before the kick image when both are
    // loaded.
    int find() const {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            const Ps2VuImage& im = kImages[k];
            if (im.micro_addr > 0x4000 || im.size > 0x4000 - im.micro_addr)
                continue;
            if (std::memcmp(micro + im.micro_addr, im.code, im.size) != 0)
                continue;
            if (best < 0 || im.size > kImages[best].size)
                best = k;
        }
        return best;
    }

    // Sends data memory to the GIF as a ring of 1024 quadwords. From 0x3FE the first call gets 2
    // quadwords and the next starts at 0. The kick is over when a tag with EOP is finished; if a
    // full turn brings none, it counts as an overrun and the GIF stays as it is, possibly inside a
    // tag.
    void xgkick(uint32_t addr) {
        kicks += 1;
        uint32_t start = addr & 0x3FF, sent = 0;
        while (sent < 1024) {
            const uint32_t n = std::min(1024 - sent, 1024 - start);
            const uint64_t took = gs->gif(reinterpret_cast<const uint64_t*>(data + 16 * start), n);
            kick_qwords += took;
            if (!gs->in_tag && gs->eop)
                return;
            sent += uint32_t(took);
            start = (start + uint32_t(took)) & 0x3FF;
        }
        overruns += 1;
    }

    // A start that finds no image changes nothing but its counter: the program counter and cycles
    // stay, so a later continue command resumes from the older address.
    void start(uint32_t pc) {
        const int id = find();
        if (id < 0) {
            no_image += 1;
            return;
        }
        runs += 1;
        // Wraps to the 16 KiB of micro memory and to whole instructions, so the marker holds the
        // wrapped address.
        pc &= 0x3FF8;
        mark_run(data, uint32_t(id), pc, top, itop);
        tpc = pc + 8;
        if (id == 2)
            xgkick(itop);
        // Each run that found an image is charged 64 cycles, kick or not, and the runtime's
        // counter is compared with the sum.
        cyc += 64;
    }
};

// The VIF1 command decoder. feed() gives each word either to command(), when no data is due, or to
// data(). A command sets pending to the number of data words that follow it, and everything about
// a half-read command is kept here, so a stream may be cut anywhere.
struct Vif {
    Vu* vu = nullptr;
    uint32_t cycle = 0, mode = 0, mask = 0, row[4] = {}, col[4] = {};
    uint32_t base = 0, ofst = 0, tops = 0, itops = 0, top = 0, itop = 0, dbf = 0, mark = 0, mskpath3 = 0,
             err = 0, code = 0;
    // pending is the data words still due and index the ones already taken since the command. addr
    // counts quadwords of data memory for UNPACK and instructions of micro memory for MPG.
    uint32_t pending = 0, index = 0, addr = 0;
    // Words received since the start or the last reset. The low two bits tell the place inside a
    // qword, which the alignment check of DIRECT needs.
    uint64_t words = 0;
    uint32_t cmd = 0; // CMD field of the command being fed
    // UNPACK
    uint32_t left = 0, comps = 0, bits = 0;
    bool sign = false;
    std::vector<uint8_t> stream; // bytes of UNPACK data not yet taken
    // Components of the vector being put together, already widened to 32 bits.
    std::vector<uint32_t> vals;
    uint32_t buf[4] = {};
    // uns counts by reason: 0 an unknown command, 1 bit 31 set in a command, 2 the 16-bit packed
    // vector form, 3 a masked UNPACK, 4 a nonzero mode, 5 unequal cycle fields, 6 DIRECT data that
    // is not aligned to a qword, 7 the other bits of a reset write.
    uint64_t vif_cmds = 0, unpacked = 0, mpg = 0, direct = 0, programs = 0, uns[8] = {};
    std::vector<std::string> log; // commands decoded in the current step

    // Latches the buffer addresses before switching to the other buffer. With base 0x10 and offset
    // 0x20, the first program runs with TOP 0x10 and leaves TOPS at 0x30; the second gets 0x30 and
    // leaves 0x10. The switch happens even if no image is found.
    void start(uint32_t pc) {
        top = tops;
        itop = itops;
        vu->top = top;
        vu->itop = itop;
        if (dbf == 0) {
            dbf = 1;
            tops = (base + ofst) & 0x3FF;
        } else {
            dbf = 0;
            tops = base;
        }
        programs += 1;
        vu->start(pc);
    }

    // Writes one vector, wrapping at 1024 quadwords. A single component is copied to all four
    // words; with two or three, the words beyond them keep their old contents.
    void put_vector() {
        uint8_t* q = vu->data + ((addr * 16) & 0x3FF0);
        for (uint32_t k = 0; k < 4; ++k)
            if (comps == 1 || k < comps)
                std::memcpy(q + 4 * k, &vals[comps == 1 ? 0 : k], 4);
        addr += 1;
        left -= 1;
        unpacked += 1;
        vals.clear();
    }

    void data(uint32_t w) {
        switch (cmd) {
        case 0x20: mask = w; return;
        case 0x30: row[index] = w; return;
        case 0x31: col[index] = w; return;
        case 0x4A:
            // Instructions are 64 bits, so micro memory changes on each second word. The address
            // wraps at 16 KiB: instruction 0x800 is written at byte 0.
            buf[index & 1] = w;
            if (index & 1) {
                const uint64_t ins = uint64_t(buf[1]) << 32 | buf[0];
                std::memcpy(vu->micro + ((addr * 8) & 0x3FF8), &ins, 8);
                addr += 1;
                mpg += 1;
            }
            return;
        case 0x50: case 0x51:
            // Position comes from index, not from the place in the incoming qword, so a DIRECT
            // that is not aligned still groups its words from the command on. Each complete qword
            // goes straight to the GIF.
            buf[index & 3] = w;
            if ((index & 3) == 3) {
                uint64_t q[2];
                std::memcpy(q, buf, 16);
                vu->gs->gif_all(q, 1);
                direct += 1;
            }
            return;
        default: break;
        }
        // UNPACK
        if (left) {
            for (int k = 0; k < 4; ++k)
                stream.push_back(uint8_t(w >> (8 * k)));
            // Components are cut from a byte queue because vectors need not end on a word: three
            // 8-bit components take 3 bytes, so the second vector starts in the first word's last
            // byte.
            const uint32_t nb = bits / 8;
            while (left && stream.size() >= nb) {
                uint32_t v = 0;
                for (uint32_t k = 0; k < nb; ++k)
                    v |= uint32_t(stream[k]) << (8 * k);
                stream.erase(stream.begin(), stream.begin() + nb);
                // Sign extension: an 8-bit 0x80 becomes 0xFFFFFF80. The test for less than 32 bits
                // keeps the shift by bits defined.
                if (bits < 32 && sign && (v >> (bits - 1) & 1))
                    v |= ~uint32_t(0) << bits;
                vals.push_back(v);
                if (vals.size() == comps)
                    put_vector();
            }
        }
        // On the last word any padding goes. Five single 8-bit values take two words, and the
        // three spare bytes must not reach the next UNPACK.
        if (pending == 1) {
            stream.clear();
        }
    }

    // Text for a mismatch report. UNPACK commands show their vector form: 0x6C reads as V4-32.
    std::string name(uint32_t w) const {
        char b[64];
        const uint32_t c = w >> 24 & 0x7F;
        if ((c & 0x60) == 0x60)
            std::snprintf(b, sizeof b, "UNPACK V%u-%u%s num=%u imm=%04x (%08x)", (c >> 2 & 3) + 1,
                          (c & 3) == 3 ? 5 : 32 >> (c & 3), c & 0x10 ? " masked" : "", w >> 16 & 0xFF,
                          w & 0xFFFF, w);
        else
            std::snprintf(b, sizeof b, "cmd %02x num=%u imm=%04x (%08x)", c, w >> 16 & 0xFF, w & 0xFFFF, w);
        return b;
    }

    // Returns false for a command not in the table: the caller drops the
    // rest of the words it was handed.
    bool command(uint32_t w) {
        vif_cmds += 1;
        log.push_back(name(w));
        // Bit 31 is counted and otherwise ignored: the command is carried out as usual.
        if (w >> 31)
            uns[1] += 1;
        // The whole word is kept, bit 31 included, since the code register shows it back to the
        // guest.
        code = w;
        index = 0;
        const uint32_t c = w >> 24 & 0x7F, num = w >> 16 & 0xFF, imm = w & 0xFFFF;
        cmd = c;
        if ((c & 0x60) == 0x60) {
            // A count of 0 means 256 vectors.
            const uint32_t vl = c & 3, vn = c >> 2 & 3, n = num ? num : 256;
            comps = vn + 1;
            if (vl == 3) {
                uns[2] += 1;
                // The packed form has 16 bits a vector. Its length must still be right, or the
                // data would be decoded as commands.
                pending = (n * 16 + 31) / 32;
                bits = 0;
                left = 0;
            } else {
                bits = 32 >> vl;
                left = n;
                // Whole words, rounded up: three vectors of three 8-bit components are 72 bits, so
                // 3 words.
                pending = (comps * bits * n + 31) / 32;
            }
            // These three cases are counted, after which the data is still unpacked as if there
            // were no mask, no mode and equal cycle fields. One command can add to all three
            // counters.
            if (c & 0x10)
                uns[3] += 1;
            if (mode != 0)
                uns[4] += 1;
            if ((cycle & 0xFF) != (cycle >> 8 & 0xFF))
                uns[5] += 1;
            // Bit 14 set means unsigned. Bit 15 adds the current TOPS to the address; the sum may
            // pass 1023 and is wrapped when the vector is written.
            sign = !(imm & 0x4000);
            addr = (imm & 0x3FF) + ((imm & 0x8000) ? tops : 0);
            stream.clear();
            vals.clear();
            return true;
        }
        switch (c) {
        case 0x00: case 0x10: case 0x11: case 0x13: break;
        case 0x01: cycle = imm; break;
        case 0x02:
            // Sets the offset and goes back to the first buffer. The base command alone leaves
            // TOPS as it is until this command or a program start.
            ofst = imm & 0x3FF;
            dbf = 0;
            tops = base;
            break;
        case 0x03: base = imm & 0x3FF; break;
        case 0x04: itops = imm & 0x3FF; break;
        case 0x05: mode = imm & 3; break;
        case 0x06: mskpath3 = imm >> 15 & 1; break;
        case 0x07: mark = imm; break;
        case 0x14: case 0x15: start(imm * 8); break;
        // Continues from where the last program stopped, which is 8 bytes past its own start
        // address for the images used here.
        case 0x17: start(vu->tpc); break;
        case 0x20: pending = 1; break;
        case 0x30: case 0x31: pending = 4; break;
        case 0x4A:
            pending = 2 * (num ? num : 256);
            addr = imm;
            break;
        case 0x50: case 0x51:
            pending = 4 * (imm ? imm : 65536);
            // The command word is already in words, so a remainder of 0 means the command was the
            // last word of its qword and its data begins a new one.
            if (words % 4 != 0)
                uns[6] += 1;
            break;
        default:
            uns[0] += 1;
            return false;
        }
        return true;
    }

    // A chunk of words as one call of the word decoder.
    void feed(const uint32_t* w, uint64_t n) {
        // The size of a chunk is part of the behaviour, because an unknown command drops what is
        // left of it. The callers therefore pass one qword at a time, or the two words of a chain
        // tag, to match how the runtime is expected to cut the stream.
        for (uint64_t k = 0; k < n; ++k) {
            words += 1;
            if (pending) {
                data(w[k]);
                // Lowered after data() has run, so data() sees 1 on the last word and can clear
                // its leftovers.
                pending -= 1;
                index += 1;
            } else if (!command(w[k])) {
                // The dropped words were still received: `words` keeps the
                // place inside the qword.
                words += n - k - 1;
                return;
            }
        }
    }

    void reg_write(uint32_t off, uint32_t v) {
        if (off == 0x20)
            err = v & 7;
        else if (off == 0x30)
            mark = v & 0xFFFF;
        else if (off == 0x10) {
            // A reset forgets the command being read and the place in the qword. The registers,
            // the buffer switch and the counters stay.
            if (v & 1) {
                index = 0;
                code = 0;
                pending = 0;
                words = 0;
                left = 0;
                stream.clear();
                vals.clear();
            }
            if (v & 6)
                uns[7] += 1;
        }
    }

    // Returns false for offsets that are not readable registers. diff_vif checks that the runtime
    // knows the same set when it reads directly, and skips them when it reads through guest loads.
    bool reg_read(uint32_t off, uint32_t* out) const {
        switch (off) {
        // Bit 7 tells which buffer is next and bit 0 that a command still waits for data.
        case 0x00: *out = dbf << 7 | (pending ? 1 : 0); return true;
        case 0x10: *out = 0; return true;
        case 0x20: *out = err; return true;
        case 0x30: *out = mark; return true;
        case 0x40: *out = cycle; return true;
        case 0x50: *out = mode; return true;
        case 0x60: *out = pending; return true;
        case 0x70: *out = mask; return true;
        case 0x80: *out = code; return true;
        case 0x90: *out = itops; return true;
        case 0xA0: *out = base; return true;
        case 0xB0: *out = ofst; return true;
        case 0xC0: *out = tops; return true;
        case 0xD0: *out = itop; return true;
        case 0xE0: *out = top; return true;
        default: break;
        }
        // Row registers come first, columns 0x40 further on, 16 bytes apart: 0x120 is row[2] and
        // 0x150 is col[1].
        if (off >= 0x100 && off < 0x180 && off % 16 == 0) {
            *out = off < 0x140 ? row[(off - 0x100) / 16] : col[(off - 0x140) / 16];
            return true;
        }
        return false;
    }
};

// The constructor links the three parts by address, so a Machine has to stay where it was built: a
// copy would still point into the first one.
struct Machine {
    Gs gs;
    Vu vu;
    Vif vif;
    Machine() {
        vu.gs = &gs;
        vif.vu = &vu;
    }
};

} // namespace model

// ---------------------------------------------------------------------------
// The runtime's side, and the comparison.

struct Real {
    tvk_test::GuestEnv g;
    // GS memory, 1M words or 4 MiB, owned here and lent to the GS.
    std::vector<uint32_t> mem = std::vector<uint32_t>(1u << 20);
    Ps2Gs gs{};
    std::unique_ptr<Ps2Vu> vu = std::make_unique<Ps2Vu>();
    Ps2Vif1 vif{};
    Ps2Hw hw{};
    // Filled by the hook as the GS draws. With the pipe on, it is read after Piped::sync.
    std::vector<Ps2GsPrim> drawn;

    // Copies the primitive into the list, so nothing depends on how long the caller keeps it.
    static void on_prim(void* user, const Ps2GsPrim* p) { static_cast<Real*>(user)->drawn.push_back(*p); }

    // Links the parts from the GS upwards: the VU gets the GS and the images, VIF1 gets both, and
    // the hardware registers are attached last. The hook keeps this object's address, so it must
    // not move; the tests hold it in a unique_ptr.
    Real() {
        ps2_gs_init(&gs, mem.data());
        gs.hooks.on_prim = on_prim;
        gs.hooks.user = this;
        ps2_hw_install(&g.c, &hw, &gs);
        ps2_vu1_init(vu.get(), &gs, kImages, 3);
        ps2_vif1_init(&vif, vu.get(), &gs);
        ps2_hw_attach_vif1(&g.c, &hw, &vif);
    }
    // A store as the guest makes it. The FIFOs and the CSR are written with a width of 8, the DMA
    // and VIF1 registers with the default of 4.
    void st(uint32_t a, uint64_t v, unsigned w = 4) { ps2_st(&g.c, a, w, v, 0x1000); }
    uint32_t ld(uint32_t a) { return uint32_t(ps2_ld(&g.c, a, 4, 0, 0x1000)); }
};

// Returns from the function it is used in, so it belongs in functions that return std::string, and
// the first mismatch ends the comparison. On a mismatch both values are evaluated a second time
// for the text, so they should be expressions without lasting effects.
#define DIFF(what, want, got)                                                                            \
    do {                                                                                                 \
        if ((want) != (got))                                                                             \
            return std::string(what) + ": model " + hex(uint64_t(want)) + ", runtime " + hex(uint64_t(got)); \
    } while (0)

// The runtime's floats are compared by their bits, which also tells apart 0 and -0.
std::string diff_vertex(const char* what, const model::Vertex& m, const Ps2GsVertex& r) {
    uint32_t q, s, t;
    std::memcpy(&q, &r.q, 4);
    std::memcpy(&s, &r.s, 4);
    std::memcpy(&t, &r.t, 4);
    const uint32_t got[9] = {r.x, r.y, r.z, r.f, r.rgba, q, s, t, r.uv};
    const uint32_t want[9] = {m.x, m.y, m.z, m.f, m.rgba, m.q, m.s, m.t, m.uv};
    static const char* names[9] = {"x", "y", "z", "f", "rgba", "q", "s", "t", "uv"};
    for (int k = 0; k < 9; ++k)
        DIFF(std::string(what) + "." + names[k], want[k], got[k]);
    return "";
}

// Compares state from the registers outwards, so the report names the earliest cause rather than a
// primitive drawn wrongly because of it. prims_seen makes each call look at the new primitives
// alone; it moves on when all of them agree.
std::string diff_gs(const model::Gs& m, const Real& r, size_t* prims_seen) {
    const Ps2Gs& g = r.gs;
    for (uint32_t k = 0; k < 0x63; ++k)
        DIFF("GS register " + hex(k), m.regs[k], g.regs[k]);
    DIFF("SIGLBLID", m.siglblid, g.priv[PS2_GS_PRIV_SIGLBLID]);
    DIFF("CSR SIGNAL/FINISH", m.csr, g.csr_gif);
    DIFF("queued vertices", m.queued, g.queued);
    for (uint32_t k = 0; k < m.queued; ++k) {
        const std::string e = diff_vertex(("queue[" + std::to_string(k) + "]").c_str(), m.queue[k], g.queue[k]);
        if (!e.empty())
            return e;
    }
    DIFF("cur_f", m.cur_f, g.cur_f);
    DIFF("cur_rgbaq", m.cur_rgbaq, g.cur_rgbaq);
    DIFF("cur_st", m.cur_st, g.cur_st);
    DIFF("cur_uv", m.cur_uv, g.cur_uv);
    DIFF("packed Q", m.packed_q, g.packed_q);
    DIFF("GIF in a tag", m.in_tag, g.gif_in_tag != 0);
    // The tag fields are compared while a tag is open; between tags their leftovers have no
    // meaning that both sides must share.
    if (m.in_tag) {
        DIFF("GIF FLG", m.flg, g.gif_flg);
        DIFF("GIF NREG", m.nreg, g.gif_nreg);
        DIFF("GIF REGS", m.descs, g.gif_regs);
        DIFF("GIF descriptor index", m.index, g.gif_index);
        if (m.flg == 1)
            DIFF("GIF REGLIST registers left", m.left, g.gif_reglist_left);
        else
            DIFF("GIF loops left", m.nloop, g.gif_nloop);
    }
    DIFF("cbp0", m.cbp0, g.cbp0);
    DIFF("cbp1", m.cbp1, g.cbp1);
    DIFF("clut_loads", m.clut_loads, g.clut_loads);
    DIFF("prims", m.prims, g.prims);
    DIFF("reg_writes", m.reg_writes, g.reg_writes);
    DIFF("image_qwords", m.image_qwords, g.image_qwords);
    DIFF("packets", m.packets, g.packets);
    for (int k = 0; k < 9; ++k)
        DIFF("GS unsupported reason " + std::to_string(k), m.uns[k], g.unsupported[k]);
    const std::string trx = " (PSM " + std::to_string(m.t_psm) + ", " + std::to_string(m.t_w) + " x " +
                            std::to_string(m.t_h) + " at " + std::to_string(m.t_x) + ", " + std::to_string(m.t_y) +
                            ", model at " + std::to_string(m.tx) + ", " + std::to_string(m.ty) + ")";
    DIFF("transfer active" + trx, m.trx, g.trx_active != 0);
    // The same holds for the position of a transfer that has ended.
    if (m.trx) {
        DIFF("transfer x" + trx, m.tx, g.trx_x);
        DIFF("transfer y" + trx, m.ty, g.trx_y);
        DIFF("transfer bits held" + trx, m.nbits, g.trx_nbits);
    }
    // The counts must agree before the loop, since it uses one index for both lists.
    DIFF("primitives drawn", m.drawn.size(), r.drawn.size());
    for (size_t k = *prims_seen; k < m.drawn.size(); ++k) {
        const model::Prim& a = m.drawn[k];
        const Ps2GsPrim& b = r.drawn[k];
        const std::string p = "primitive " + std::to_string(k);
        DIFF(p + " kind", a.kind, b.kind);
        DIFF(p + " attr", a.attr, b.attr);
        DIFF(p + " count", a.count, b.count);
        for (uint32_t v = 0; v < a.count; ++v) {
            const std::string e = diff_vertex((p + " v" + std::to_string(v)).c_str(), a.v[v], b.v[v]);
            if (!e.empty())
                return e;
        }
        const uint64_t got[17] = {b.frame, b.zbuf,  b.test,     b.alpha, b.tex0, b.tex1,    b.clamp, b.scissor, b.xyoffset,
                                  b.texa,  b.fogcol, b.dthe,    b.colclamp, b.pabe, b.fba, b.texclut, b.dimx};
        for (int j = 0; j < 17; ++j)
            DIFF(p + " register " + std::to_string(j), a.r[j], got[j]);
    }
    *prims_seen = m.drawn.size();
    return "";
}

// Run once at the end of a seed. Each pixel is read back with the format and buffer it was written
// with. When pixels_kept is off there is nothing to hold the runtime to, so the result counts as
// equal.
std::string diff_pixels(const model::Gs& m, const Real& r) {
    if (!m.pixels_kept)
        return "";
    for (const auto& [key, px] : m.pixels) {
        const uint32_t x = key & 2047, y = key >> 11;
        const uint32_t got = ps2_gs_read_pixel(r.mem.data(), px.psm, px.bp, px.bw, x, y);
        DIFF("GS memory pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")", px.value, got);
    }
    return "";
}

// through_hw reads the registers by guest loads, as the DMA and FIFO paths should be seen;
// otherwise the decoder's own read function is called.
std::string diff_vif(const model::Machine& m, Real& r, bool through_hw) {
    for (uint32_t off = 0; off < 0x180; off += 16) {
        uint32_t want = 0, got = 0;
        const bool known = m.vif.reg_read(off, &want);
        if (through_hw) {
            if (!known)
                continue;
            got = r.ld(0x10003C00 + off);
        } else {
            const bool rk = ps2_vif1_reg_read(&r.vif, off, &got) != 0;
            DIFF("VIF1 register " + hex(off) + " known", known, rk);
        }
        DIFF("VIF1 register " + hex(off), want, got);
    }
    const Ps2Vif1& f = r.vif;
    DIFF("VIF1 data words expected", m.vif.pending, f.pending);
    DIFF("VIF1 words received", m.vif.words, f.words);
    DIFF("vif_cmds", m.vif.vif_cmds, f.vif_cmds);
    DIFF("unpacked", m.vif.unpacked, f.unpacked);
    DIFF("mpg", m.vif.mpg, f.mpg);
    DIFF("direct", m.vif.direct, f.direct);
    DIFF("programs", m.vif.programs, f.programs);
    for (int k = 0; k < 8; ++k)
        DIFF("VIF1 unsupported reason " + std::to_string(k), m.vif.uns[k], f.unsupported[k]);
    const Ps2Vu& v = *r.vu;
    const bool same = std::memcmp(m.vu.data, v.data_mem, PS2_VU_MEM_BYTES) == 0 &&
                      std::memcmp(m.vu.micro, v.micro_mem, PS2_VU_MEM_BYTES) == 0;
    // Word by word only when the whole comparison has failed, to name the first word that differs.
    for (uint32_t k = 0; !same && k < PS2_VU_MEM_BYTES; k += 4) {
        uint32_t a, b;
        std::memcpy(&a, m.vu.data + k, 4);
        std::memcpy(&b, v.data_mem + k, 4);
        DIFF("VU1 data memory qword " + hex(k / 16) + " word " + std::to_string(k / 4 % 4), a, b);
        std::memcpy(&a, m.vu.micro + k, 4);
        std::memcpy(&b, v.micro_mem + k, 4);
        DIFF("VU1 micro memory byte " + hex(k), a, b);
    }
    DIFF("VU1 TOP", m.vu.top, v.top);
    DIFF("VU1 ITOP", m.vu.itop, v.itop);
    DIFF("VU1 TPC", m.vu.tpc, v.tpc);
    DIFF("VU1 cycles", m.vu.cyc, v.cyc);
    DIFF("VU1 runs", m.vu.runs, v.runs);
    DIFF("VU1 starts without an image", m.vu.no_image, v.stops[PS2_VUU_NO_IMAGE]);
    DIFF("VU1 kick overruns", m.vu.overruns, v.stops[PS2_VUU_KICK_OVERRUN]);
    DIFF("VU1 kicks", m.vu.kicks, v.kicks);
    DIFF("VU1 kick qwords", m.vu.kick_qwords, v.kick_qwords);
    return "";
}

// ---------------------------------------------------------------------------
// Stream generation.

struct Gen {
    // All choices of a seed come from this generator in the order they are drawn. An added,
    // removed or moved draw changes every stream after it, and the seeds listed in seeds() would
    // no longer reach the cases they are kept for.
    std::mt19937_64 rng;
    // The one host-to-local destination of a seed, so that pixels never alias.
    uint64_t bitbltbuf = 0;
    uint32_t dbw = 1;

    explicit Gen(uint64_t seed) : rng(seed) {
        static const uint32_t psms[] = {0, 1, 2, 10, 19, 20, 27, 36, 44, 48, 49, 50, 58, 7};
        const uint32_t psm = psms[below(14)];
        dbw = 2 * (1 + below(4));
        // The low 16 bits are random because they describe a copy's source, which an upload must
        // ignore. The width dbw is even, from 2 to 8.
        bitbltbuf = uint64_t(below(0x3000)) << 32 | uint64_t(dbw) << 48 | uint64_t(psm) << 56 | rnd() % 0x10000;
    }
    uint64_t rnd() { return rng(); }
    // n must not be 0.
    uint32_t below(uint32_t n) { return uint32_t(rng() % n); }
    bool chance(uint32_t percent) { return below(100) < percent; }

    uint32_t ad_register() {
        static const uint32_t odd[] = {0x0B, 0x0E, 0x21, 0x55, 0x5F, 0x63, 0x7F, 0xFF};
        if (chance(5))
            return odd[below(8)];
        if (chance(8))
            return 0x54; // HWREG
        // Stops at 0x4F, so random A+D writes do not touch the transfer registers 0x50 to 0x53. If
        // they did, most seeds would lose their pixel comparison.
        uint32_t r = below(0x50);
        if (chance(10))
            r = 0x60 + below(3);
        return r;
    }
    uint64_t ad_value(uint32_t reg) {
        if ((reg == 0x06 || reg == 0x07 || reg == 0x16 || reg == 0x17) && chance(60)) {
            static const uint32_t idx[] = {19, 20, 27, 36, 44, 0};
            static const uint32_t cpsm[] = {0, 2, 10, 1};
            // Three pointers are few enough that the conditional loads often meet the one they
            // remember and take the branch that skips the load.
            static const uint32_t cbp[] = {0, 5, 9};
            return (rnd() & 0xFFFFF) | uint64_t(idx[below(6)]) << 20 | uint64_t(cbp[below(3)]) << 37 |
                   uint64_t(cpsm[below(4)]) << 51 | uint64_t(chance(15)) << 55 | (rnd() & 0x1F) << 56 |
                   uint64_t(below(8)) << 61;
        }
        // Mostly in the 11 bits the register uses, now and then all 64, to check that the rest has
        // no effect on drawing.
        if (reg == 0x00 || reg == 0x1B)
            return rnd() & (chance(80) ? 0x7FF : ~uint64_t(0));
        if (reg == 0x1A)
            return below(2);
        return rnd();
    }

    using Q = std::vector<uint64_t>; // low, high, low, high...

    // Packs the fields where Gs::gif looks for them. A register count of 16 is written as 0, which
    // the walk reads as 16 again.
    void tag(Q& out, uint32_t nloop, bool eop, bool pre, uint32_t prim, uint32_t flg, uint32_t nreg, uint64_t regs) {
        out.push_back(uint64_t(nloop) | uint64_t(eop) << 15 | uint64_t(pre) << 46 | uint64_t(prim & 0x7FF) << 47 |
                      uint64_t(flg) << 58 | uint64_t(nreg & 15) << 60);
        out.push_back(regs);
    }

    void packed_data(Q& out, uint32_t d) {
        uint64_t L = rnd(), H = rnd();
        if (d == 14) {
            const uint32_t r = ad_register();
            L = ad_value(r);
            // Just the low byte is the address; the random bits above it must be ignored.
            H = (H & ~uint64_t(0xFF)) | r;
        }
        out.push_back(L);
        out.push_back(H);
    }

    uint32_t descriptor() {
        static const uint32_t common[] = {0, 1, 2, 3, 4, 5, 14, 14, 12, 13, 10, 15};
        return chance(75) ? common[below(12)] : below(16);
    }

    // One GIF packet: a few tags, the last with EOP (mostly).
    Q packet() {
        Q out;
        const uint32_t tags = 1 + below(4);
        for (uint32_t t = 0; t < tags; ++t) {
            // Some packets do not end with EOP. The next packet's tags then continue it, and a
            // kick of such a packet runs on into whatever data memory holds behind it.
            const bool eop = t + 1 == tags && chance(92);
            const uint32_t kind = below(10);
            if (kind < 5) { // PACKED
                const uint32_t nreg = below(16), n = nreg ? nreg : 16;
                const uint32_t nloop = chance(10) ? 0 : 1 + below(chance(20) ? 8 : 3);
                uint64_t regs = 0;
                uint32_t d[16];
                for (uint32_t k = 0; k < 16; ++k) {
                    d[k] = descriptor();
                    regs |= uint64_t(d[k]) << (4 * k);
                }
                tag(out, nloop, eop, chance(30), below(0x800), 0, nreg, regs);
                for (uint32_t l = 0; l < nloop; ++l)
                    for (uint32_t k = 0; k < n; ++k)
                        packed_data(out, d[k]);
            } else if (kind < 7) { // REGLIST
                const uint32_t nreg = below(16), n = nreg ? nreg : 16;
                const uint32_t nloop = 1 + below(5);
                uint64_t regs = 0;
                for (uint32_t k = 0; k < 16; ++k)
                    regs |= uint64_t(chance(80) ? below(14) : below(16)) << (4 * k);
                tag(out, nloop, eop, chance(30), below(0x800), 1, nreg, regs);
                // Two registers a qword, rounded up: 3 loops of 1 register need 2 qwords, the last
                // one half padding.
                for (uint32_t k = 0; k < (nloop * n + 1) / 2; ++k) {
                    const uint32_t r = below(14);
                    out.push_back(ad_value(r));
                    out.push_back(ad_value(r));
                }
            } else if (kind < 8) { // IMAGE without a transfer set up here
                // Zero loops is among the choices, a tag with no data at all. Where an earlier
                // upload is still unfinished, this data goes on filling it.
                const uint32_t nloop = below(5);
                tag(out, nloop, eop, chance(30), below(0x800), chance(80) ? 2 : 3, below(16), rnd());
                for (uint32_t k = 0; k < 2 * nloop; ++k)
                    out.push_back(rnd());
            } else { // a host-to-local transfer, then its IMAGE data, give or take
                const uint32_t w = 1 + below(16), h = 1 + below(4);
                // The rectangle stays inside the width of the buffer and its lowest row is at most
                // 63, the bounds within which trxdir keeps following pixels.
                const uint64_t pos = uint64_t(below(64 * dbw - w + 1)) << 32 | uint64_t(below(60)) << 48;
                const uint64_t rect = w | uint64_t(h) << 32;
                tag(out, 4, false, false, 0, 0, 1, 14);
                // The direction is written last because that write starts the transfer from the
                // three registers before it. One time in ten it is 3, which starts nothing, and
                // the image data that follows has nowhere to go.
                const uint64_t ad[4][2] = {{bitbltbuf, 0x50}, {pos, 0x51}, {rect, 0x52}, {chance(90) ? 0u : 3u, 0x53}};
                for (const auto& a : ad) {
                    out.push_back(a[0]);
                    out.push_back(a[1] | (rnd() & ~uint64_t(0xFF)));
                }
                const uint32_t bpp = model::psm_bpp(uint32_t(bitbltbuf >> 56 & 0x3F));
                // The exact size in qwords, rounded up: 5 by 3 pixels at 24 bits are 360 bits, so
                // 3. The next line moves it by up to 2 either way, so some uploads stay open for
                // later packets and others have data left over.
                int qw = int((uint64_t(w) * h * bpp + 127) / 128);
                qw = std::max(0, qw + int(below(5)) - 2);
                if (chance(20)) { // some of it by HWREG
                    tag(out, 2, false, false, 0, 0, 1, 14);
                    for (int k = 0; k < 2; ++k) {
                        out.push_back(rnd());
                        out.push_back((rnd() & ~uint64_t(0xFF)) | 0x54);
                    }
                }
                tag(out, uint32_t(qw), eop, false, 0, 2, 0, 0);
                for (int k = 0; k < 2 * qw; ++k)
                    out.push_back(rnd());
            }
        }
        return out;
    }

    // A VIF1 command stream.
    Words vif_stream(uint32_t commands) {
        Words s;
        // Builds a command word. Bit 31 is set on a few of them to reach its counter.
        auto cmd = [&](uint32_t c, uint32_t num, uint32_t imm) {
            s.push_back((chance(3) ? 0x80000000u : 0) | c << 24 | (num & 0xFF) << 16 | (imm & 0xFFFF));
        };
        auto data = [&](uint32_t n) {
            for (uint32_t k = 0; k < n; ++k)
                s.push_back(uint32_t(rnd()));
        };
        for (uint32_t i = 0; i < commands; ++i) {
            const uint32_t pick = below(100);
            if (pick < 30) { // UNPACK
                const uint32_t vn = below(4), vl = chance(8) ? 3 : below(3);
                const uint32_t num = chance(5) ? 0 : 1 + below(chance(20) ? 64 : 8);
                // A 10-bit address, the unsigned bit and the TOPS bit. The last term puts noise in
                // the bits above the address, which also sets bit 12 or 13, unused by the model.
                const uint32_t imm = below(0x400) | (chance(50) ? 0x4000 : 0) | (chance(30) ? 0x8000 : 0) |
                                     (chance(10) ? (below(16) << 10) : 0);
                cmd(0x60 | (chance(10) ? 0x10 : 0) | vn << 2 | vl, num, imm);
                const uint32_t n = num ? num : 256;
                // The same length rule as in Vif::command. It must agree with the decoder, or
                // random data would be read as commands from here on.
                const uint32_t w = vl == 3 ? (n * 16 + 31) / 32 : ((vn + 1) * (32 >> vl) * n + 31) / 32;
                data(w);
            } else if (pick < 36) {
                cmd(0x01, below(256), chance(80) ? 0x0404 : below(0x10000));
            } else if (pick < 40) {
                cmd(0x02, below(256), below(0x10000));
            } else if (pick < 44) {
                cmd(0x03, below(256), below(0x10000));
            } else if (pick < 47) {
                cmd(0x04, below(256), below(0x10000));
            } else if (pick < 49) {
                cmd(0x05, 0, chance(70) ? 0 : below(0x10000));
            } else if (pick < 52) {
                static const uint32_t plain[] = {0x00, 0x06, 0x07, 0x10, 0x11, 0x13};
                cmd(plain[below(6)], below(256), below(0x10000));
            } else if (pick < 60) { // program starts
                static const uint32_t starts[] = {0x14, 0x15, 0x17};
                const uint32_t c = starts[below(3)];
                // In instructions, usually an image's address or one past it. The entry address
                // does not choose the image, so both start whatever code is loaded.
                const uint32_t at = chance(70) ? kImgAddr[below(3)] / 8 + below(2) : below(0x10000);
                cmd(c, below(256), at);
            } else if (pick < 66) {
                static const uint32_t sets[] = {0x20, 0x30, 0x31};
                const uint32_t c = sets[below(3)];
                cmd(c, below(256), below(0x10000));
                data(c == 0x20 ? 1 : 4);
            } else if (pick < 76) { // MPG: an image's code, or anything
                const int img = chance(60) ? int(below(3)) : -1;
                if (img >= 0) {
                    const Ps2VuImage& im = kImages[img];
                    // Now and then placed one instruction too far, so that the code is in micro
                    // memory but matches no image at its address.
                    cmd(0x4A, im.size / 8, im.micro_addr / 8 + (chance(10) ? 1 : 0));
                    for (uint32_t k = 0; k < im.size; k += 4) {
                        uint32_t w;
                        std::memcpy(&w, im.code + k, 4);
                        s.push_back(w);
                    }
                } else {
                    const uint32_t num = chance(3) ? 0 : 1 + below(8);
                    // Near 0x7FE the upload crosses the end of micro memory and has to wrap to its
                    // start.
                    cmd(0x4A, num, chance(30) ? 0x7FE + below(4) : below(0x10000));
                    data(2 * (num ? num : 256));
                }
            } else if (pick < 92) { // DIRECT with GIF packets
                // Zero words are commands without effect. They push the DIRECT command into the
                // last word of a qword; where this is skipped, the data may start off alignment.
                if (chance(90))
                    while (s.size() % 4 != 3)
                        s.push_back(0);
                Gen::Q q;
                for (uint32_t k = 1 + below(2); k; --k) {
                    const Gen::Q p = packet();
                    q.insert(q.end(), p.begin(), p.end());
                }
                // At least 1, since a packet has at least one tag. A 0 here would mean 65536
                // qwords to the decoder.
                const uint32_t n = uint32_t(q.size() / 2);
                cmd(chance(50) ? 0x50 : 0x51, below(256), n);
                for (uint64_t v : q) {
                    s.push_back(uint32_t(v));
                    s.push_back(uint32_t(v >> 32));
                }
            } else if (pick < 94) { // a GIF packet into data memory, kicked by image 2 from ITOP
                // Addresses from 0x3FC make both the upload and the kick wrap round the end of
                // data memory.
                const uint32_t at = chance(30) ? 0x3FC + below(4) : below(0x400);
                Gen::Q q = packet();
                // One UNPACK can carry 256 vectors at most, and 256 itself is written as 0.
                if (q.size() / 2 > 256)
                    q.resize(512);
                cmd(0x04, 0, at);
                // Four 32-bit components copy the packet unchanged. ITOPS was set to the same
                // address, and the start at the end of this branch latches it into ITOP for the
                // kick.
                cmd(0x6C, uint32_t(q.size() / 2), at);
                for (uint64_t v : q) {
                    s.push_back(uint32_t(v));
                    s.push_back(uint32_t(v >> 32));
                }
                cmd(0x4A, 2, kImgAddr[2] / 8);
                for (uint32_t k = 0; k < 16; k += 4) {
                    uint32_t w;
                    std::memcpy(&w, kCodeKick + k, 4);
                    s.push_back(w);
                }
                cmd(0x14, 0, kImgAddr[2] / 8);
            } else if (pick < 96) { // not a command
                static const uint32_t bad[] = {0x08, 0x12, 0x16, 0x21, 0x32, 0x40, 0x4B, 0x52, 0x5F};
                cmd(bad[below(9)], below(256), below(0x10000));
            } else {
                cmd(0x00, 0, 0);
            }
        }
        // Every way of feeding works in whole qwords, so the end is filled with commands that do
        // nothing.
        while (s.size() % 4)
            s.push_back(0);
        return s;
    }
};

// The seed, path and step are what is needed to run a failure again; the log shows the commands
// since the last comparison that passed.
std::string report(uint64_t seed, const std::string& path, size_t step, const std::string& what,
                   const std::vector<std::string>& log) {
    std::string s = "seed " + std::to_string(seed) + " (" + path + ") step " + std::to_string(step) + ": " + what;
    if (log.empty())
        s += "\n  (no command decoded in this step: data of an earlier one)";
    for (const std::string& l : log)
        s += "\n  decoded: " + l;
    return s;
}

// What the seeds reached, printed when other seeds than CI's run: shows that
// the streams exercise what they are meant to.
struct Tally {
    uint64_t cmds = 0, unpacked = 0, mpg = 0, direct = 0, programs = 0, runs = 0, kicks = 0, kick_qwords = 0;
    uint64_t prims = 0, packets = 0, reg_writes = 0, image_qwords = 0, pixels = 0, clut_loads = 0;
    uint64_t vif_uns[8] = {}, gs_uns[9] = {};
    uint64_t dma_kinds[8] = {}, dma_uns[8] = {}; // chain tags by ID, DMA refusals by reason
    // Called for seeds that ran to the end, so a failing seed adds nothing. Pixels count only if
    // they were in fact compared.
    void add(const model::Machine& m) {
        cmds += m.vif.vif_cmds;
        unpacked += m.vif.unpacked;
        mpg += m.vif.mpg;
        direct += m.vif.direct;
        programs += m.vif.programs;
        runs += m.vu.runs;
        kicks += m.vu.kicks;
        kick_qwords += m.vu.kick_qwords;
        prims += m.gs.prims;
        packets += m.gs.packets;
        reg_writes += m.gs.reg_writes;
        image_qwords += m.gs.image_qwords;
        pixels += m.gs.pixels_kept ? m.gs.pixels.size() : 0;
        clut_loads += m.gs.clut_loads;
        for (int k = 0; k < 8; ++k)
            vif_uns[k] += m.vif.uns[k];
        for (int k = 0; k < 9; ++k)
            gs_uns[k] += m.gs.uns[k];
    }
    void print() const {
        std::printf("commands %llu, vectors %llu, instructions %llu, direct %llu, starts %llu, runs %llu, kicks %llu "
                    "(%llu qwords), prims %llu, packets %llu, register writes %llu, image qwords %llu, pixels "
                    "compared %llu, CLUT loads %llu\n",
                    (unsigned long long)cmds, (unsigned long long)unpacked, (unsigned long long)mpg,
                    (unsigned long long)direct, (unsigned long long)programs, (unsigned long long)runs,
                    (unsigned long long)kicks, (unsigned long long)kick_qwords, (unsigned long long)prims,
                    (unsigned long long)packets, (unsigned long long)reg_writes, (unsigned long long)image_qwords,
                    (unsigned long long)pixels, (unsigned long long)clut_loads);
        std::printf("VIF1 refusals:");
        for (uint64_t v : vif_uns)
            std::printf(" %llu", (unsigned long long)v);
        std::printf("; GS refusals:");
        for (uint64_t v : gs_uns)
            std::printf(" %llu", (unsigned long long)v);
        std::printf("\n");
        // Tests without the chain model leave these counters at 0 and print two lines instead of
        // three.
        if (std::count(dma_kinds, dma_kinds + 8, 0u) == 8)
            return;
        std::printf("chain tags by ID:");
        for (uint64_t v : dma_kinds)
            std::printf(" %llu", (unsigned long long)v);
        std::printf("; DMA refusals:");
        for (uint64_t v : dma_uns)
            std::printf(" %llu", (unsigned long long)v);
        std::printf("\n");
    }
};
// Shared by all tests; sweep() clears it at the start of each.
Tally tally;

// The graphics pipe's workers between the guest's stores and VIF1 and the GS,
// as halvard runs them; brought to rest before every comparison.
struct Piped {
    Real* r;
    bool on;
    // Aborts if the workers do not start, so that a test meant for the pipe cannot pass without
    // it.
    Piped(Real* real, bool want) : r(real), on(want) {
        if (on && !ps2_hw_pipe_start(&r->hw)) {
            std::fprintf(stderr, "graphics pipe did not start\n");
            std::abort();
        }
    }
    void sync() {
        if (on)
            ps2_hw_pipe_sync(&r->hw);
    }
    // Stops the workers before the runtime goes away. This needs the Piped declared after the Real
    // in each run, since locals are destroyed in reverse order.
    ~Piped() {
        if (on)
            ps2_hw_pipe_stop(&r->hw);
    }
};

// Feeds one VIF stream to a fresh runtime and the model, step by step; returns
// the first mismatch as text, or "".
enum class VifPath { Qwords1, Records, DmaNormal, DmaChain, Fifo };

// The same seed gives the same stream on each path until the first record size is drawn, so one
// seed failing on a single path points at that path and not at the decoder behind it.
std::string run_vif(uint64_t seed, VifPath path, bool piped) {
    Gen gen(seed);
    const uint32_t smode2 = gen.chance(30) ? 3 : 0;
    const Words s = gen.vif_stream(20 + gen.below(60));
    model::Machine m;
    auto r = std::make_unique<Real>();
    m.gs.smode2 = smode2;
    m.gs.fixed_bitbltbuf = gen.bitbltbuf;
    // Set before the pipe starts, directly in the GS's privileged registers. The model gets the
    // same value by assignment.
    ps2_gs_priv_write(&r->gs, 0x20, smode2);
    static const char* names[] = {"qword words", "qword records", "VIF1 DMA", "VIF1 chain DMA with TTE",
                                  "VIF1 FIFO"};
    const std::string name = std::string(names[int(path)]) + (piped ? " through the graphics pipe" : "");
    size_t prims_seen = 0;
    // On these paths the guest's view counts: registers are read and written through the machine's
    // address space.
    const bool hw = path == VifPath::DmaNormal || path == VifPath::DmaChain || path == VifPath::Fifo;
    Piped pipe(r.get(), piped);
    // Brings the pipe to rest first, then compares VIF1 before the GS it feeds. The log is cleared
    // after a passing comparison, so a register write made between two steps shows in the report
    // of the later one.
    auto check = [&](size_t step) -> std::string {
        pipe.sync();
        std::string e = diff_vif(m, *r, hw);
        if (e.empty())
            e = diff_gs(m.gs, *r, &prims_seen);
        if (!e.empty())
            return report(seed, name, step, e, m.vif.log);
        m.vif.log.clear();
        return "";
    };
    // Between steps, now and then, the guest writes FBRST, ERR or MARK.
    auto poke = [&]() {
        if (!gen.chance(4))
            return;
        static const uint32_t offs[] = {0x10, 0x20, 0x30};
        const uint32_t off = offs[gen.below(3)];
        // The reset register gets 3 random bits, enough for the reset itself and the two other
        // bits the model counts. The others get a full word, to check that only their own bits are
        // kept.
        const uint32_t v = off == 0x10 ? gen.below(8) : uint32_t(gen.rnd());
        m.vif.reg_write(off, v);
        if (hw)
            r->st(0x10003C00 + off, v);
        else
            ps2_vif1_reg_write(&r->vif, off, v);
        m.vif.log.push_back("register write " + hex(off) + " = " + hex(v));
    };
    const size_t nq = s.size() / 4;
    size_t step = 0;
    if (path == VifPath::Qwords1) {
        for (size_t q = 0; q < nq; ++q, ++step) {
            m.vif.feed(&s[4 * q], 4);
            ps2_vif1_words(&r->vif, &s[4 * q], 4);
            if (std::string e = check(step); !e.empty())
                return e;
            poke();
        }
    } else if (path == VifPath::Records) {
        for (size_t q = 0; q < nq; ++step) {
            const size_t n = std::min<size_t>(nq - q, 1 + gen.below(gen.chance(20) ? 200 : 12));
            // Fed to the model qword by qword even though the runtime gets the record whole. An
            // unknown command must cost no more than the rest of its own qword, and the bulk path
            // has to keep that rule.
            for (size_t k = 0; k < n; ++k)
                m.vif.feed(&s[4 * (q + k)], 4);
            ps2_vif1_qwords(&r->vif, &s[4 * q], n);
            q += n;
            if (std::string e = check(step); !e.empty())
                return e;
            poke();
        }
    } else if (path == VifPath::Fifo) {
        for (size_t q = 0; q < nq; ++step) {
            const size_t n = std::min<size_t>(nq - q, 1 + gen.below(8));
            for (size_t k = 0; k < n; ++k, ++q) {
                m.vif.feed(&s[4 * q], 4);
                // A qword takes two 8-byte stores, low half first, at the two addresses of the
                // FIFO.
                r->st(0x10005000, uint64_t(s[4 * q + 1]) << 32 | s[4 * q], 8);
                r->st(0x10005008, uint64_t(s[4 * q + 3]) << 32 | s[4 * q + 2], 8);
            }
            if (std::string e = check(step); !e.empty())
                return e;
            poke();
        }
    } else if (path == VifPath::DmaNormal) {
        constexpr uint32_t base = 0x100000;
        // The whole stream is put in RAM once; each step then points the channel at the next part.
        std::memcpy(r->g.c.ram + base, s.data(), 4 * s.size());
        for (size_t q = 0; q < nq; ++step) {
            const size_t n = std::min<size_t>(nq - q, 1 + gen.below(gen.chance(20) ? 200 : 12));
            for (size_t k = 0; k < n; ++k)
                m.vif.feed(&s[4 * (q + k)], 4);
            r->st(0x10009010, base + 16 * q); // D1_MADR
            r->st(0x10009020, uint32_t(n));   // D1_QWC
            // Address and count come before this store, because it starts the transfer.
            r->st(0x10009000, 0x101);         // D1_CHCR: from memory, normal, start
            q += n;
            if (std::string e = check(step); !e.empty())
                return e;
            // The start bit has to be clear again once the transfer is done, as games poll it.
            if (r->ld(0x10009000) & 0x100)
                return report(seed, name, step, "D1_CHCR still busy", {});
            poke();
        }
    } else {
        // Chains of cnt tags whose upper halves carry two words of the stream,
        // each followed by a few qwords; the last tag of a chain is an end tag.
        constexpr uint32_t base = 0x200000;
        size_t w = 0;
        uint32_t at = base;
        while (w < s.size()) {
            const uint32_t chain_at = at;
            std::vector<std::pair<size_t, size_t>> parts; // word offset, qwords after the tag's two words
            const uint32_t tags = 1 + gen.below(6);
            for (uint32_t t = 0; t < tags && w < s.size(); ++t) {
                const size_t rest = (s.size() - w);
                // The tag takes two words of the stream and each qword four, so the count is held
                // to what is left: with 10 words left, at most 2 qwords.
                const size_t qw = std::min<size_t>(rest >= 2 ? (rest - 2) / 4 : 0, gen.below(5));
                const bool last = t + 1 == tags || w + 2 + 4 * qw >= s.size();
                uint32_t up[2] = {w < s.size() ? s[w] : 0, w + 1 < s.size() ? s[w + 1] : 0};
                // Tag kind 1 continues behind its data and kind 7 ends the chain. The last tag
                // carries data like any other.
                const uint64_t lo = uint64_t(qw) | uint64_t(last ? 7 : 1) << 28;
                std::memcpy(r->g.c.ram + at, &lo, 8);
                std::memcpy(r->g.c.ram + at + 8, up, 8);
                std::memcpy(r->g.c.ram + at + 16, s.data() + std::min(w + 2, s.size()), 16 * qw);
                parts.push_back({w, qw});
                w += 2 + 4 * qw;
                at += 16 * uint32_t(1 + qw);
                if (last)
                    break;
            }
            for (const auto& [off, qw] : parts) {
                uint32_t up[2] = {off < s.size() ? s[off] : 0, off + 1 < s.size() ? s[off + 1] : 0};
                // The tag's two words are the upper half of a qword, so the model first steps over
                // the lower half. Without this its place in the qword would be off by two, and
                // aligned DIRECT commands would count as unaligned.
                m.vif.words += 2;
                m.vif.feed(up, 2);
                for (size_t k = 0; k < qw; ++k)
                    m.vif.feed(s.data() + off + 2 + 4 * k, 4);
            }
            // The count is set to 0 so that nothing is sent before the first tag is read.
            r->st(0x10009030, chain_at); // D1_TADR
            r->st(0x10009020, 0);        // D1_QWC
            r->st(0x10009000, 0x145);    // D1_CHCR: from memory, chain, TTE, start
            if (std::string e = check(step); !e.empty())
                return e;
            ++step;
            poke();
        }
    }
    pipe.sync();
    // Once, at the end: the last value of each pixel is the one GS memory should hold.
    if (std::string e = diff_pixels(m.gs, *r); !e.empty())
        return report(seed, name, step, e, {});
    tally.add(m);
    return "";
}

enum class GifPath { Calls, Dma, Fifo, Chain };

// As run_vif, but the packets go straight to the GIF without VIF1, cut into pieces at random
// places. A cut may fall inside a tag's data, so this also tests that the walk picks up where it
// stopped.
std::string run_gif(uint64_t seed, GifPath path, bool piped) {
    Gen gen(seed);
    Gen::Q q;
    for (uint32_t k = 4 + gen.below(12); k; --k) {
        const Gen::Q p = gen.packet();
        q.insert(q.end(), p.begin(), p.end());
    }
    model::Machine m;
    m.gs.fixed_bitbltbuf = gen.bitbltbuf;
    auto r = std::make_unique<Real>();
    if (gen.chance(30)) {
        m.gs.smode2 = 3;
        ps2_gs_priv_write(&r->gs, 0x20, 3);
    }
    static const char* names[] = {"GIF calls", "GIF DMA", "GIF FIFO", "GIF chain DMA"};
    const std::string name = std::string(names[int(path)]) + (piped ? " through the graphics pipe" : "");
    Piped pipe(r.get(), piped);
    size_t prims_seen = 0, step = 0;
    const size_t nq = q.size() / 2;
    constexpr uint32_t base = 0x300000;
    std::memcpy(r->g.c.ram + base, q.data(), 8 * q.size());
    for (size_t at = 0; at < nq; ++step) {
        const size_t n = std::min<size_t>(nq - at, 1 + gen.below(gen.chance(20) ? 100 : 6));
        m.gs.gif_all(&q[2 * at], n);
        if (path == GifPath::Calls) {
            const uint64_t* p = &q[2 * at];
            uint64_t left = n;
            // ps2_gs_gif may return after the end of a packet, so it is called until the piece is
            // used up. A result of 0 would loop forever and a larger one would run past the data,
            // hence the check.
            while (left) {
                const uint64_t took = ps2_gs_gif(&r->gs, p, left);
                if (took == 0 || took > left)
                    return report(seed, name, step, "ps2_gs_gif took " + std::to_string(took), {});
                p += 2 * took;
                left -= took;
            }
        } else if (path == GifPath::Chain) {
            // The n qwords as a chain: cnt tags with the data behind them and
            // ref tags pointing at it where it lies, the last an end tag.
            std::vector<uint64_t> chain;
            size_t k = 0;
            while (k < n) {
                // Parts of 0 qwords are allowed and give tags without data. The loop still ends,
                // as some later part moves k on.
                const size_t part = std::min<size_t>(n - k, gen.below(4));
                const bool last = k + part == n;
                const bool ref = !last && gen.chance(40);
                const uint64_t id = last ? 7 : ref ? 3 : 1;
                const uint64_t addr = ref ? base + 16 * (at + k) : 0;
                chain.push_back(part | id << 28 | addr << 32);
                chain.push_back(0);
                // Data behind the tag is copied into the chain; a ref tag instead points at the
                // original in RAM, at base plus 16 bytes for each qword before it.
                if (!ref)
                    chain.insert(chain.end(), &q[2 * (at + k)], &q[2 * (at + k + part)]);
                k += part;
            }
            constexpr uint32_t tags_at = 0x600000;
            std::memcpy(r->g.c.ram + tags_at, chain.data(), 8 * chain.size());
            r->st(0x1000A030, tags_at); // D2_TADR
            r->st(0x1000A020, 0);       // D2_QWC
            r->st(0x1000A000, 0x105);   // D2_CHCR: from memory, chain, start
        } else if (path == GifPath::Dma) {
            r->st(0x1000A010, base + 16 * uint32_t(at)); // D2_MADR
            r->st(0x1000A020, uint32_t(n));              // D2_QWC
            r->st(0x1000A000, 0x101);                    // D2_CHCR
        } else {
            for (size_t k = 0; k < n; ++k) {
                r->st(0x10006000, q[2 * (at + k)], 8);
                r->st(0x10006008, q[2 * (at + k) + 1], 8);
            }
        }
        at += n;
        std::vector<std::string> log;
        // Both writes are made before the pipe is brought to rest, so with the pipe on they must
        // take their turn behind the data just sent. The model applies them after the whole piece.
        if (path != GifPath::Calls && gen.chance(4)) {
            // The guest resets the GIF path, or writes the CSR (event bits,
            // now and then RESET), between two transfers.
            if (gen.chance(50)) {
                // This reset drops the open tag alone. A running upload and queued vertices
                // survive it, unlike the CSR reset.
                m.gs.in_tag = false;
                r->st(0x10003000, 1);
                log.push_back("GIF_CTRL reset");
            } else {
                const uint64_t v = gen.below(32) | (gen.chance(30) ? 0x200 : 0);
                m.gs.csr_write(v);
                r->st(0x12001000, v, 8);
                log.push_back("CSR write " + hex(v));
            }
        }
        pipe.sync();
        if (std::string e = diff_gs(m.gs, *r, &prims_seen); !e.empty())
            return report(seed, name, step, e, log);
    }
    if (std::string e = diff_pixels(m.gs, *r); !e.empty())
        return report(seed, name, step, e, {});
    tally.add(m);
    return "";
}

// ---------------------------------------------------------------------------
// Source-chain DMA on the GIF channel: every tag kind (refe, cnt, next, ref,
// refs, call, ret, end), the return-address stack and its depth limit, IRQ
// with TIE, TTE, small start budgets, tags and data in the scratchpad. The
// model walks the same memory with its own reading of the tag table and
// feeds what it sends to its GS; the channel registers, the counters and the
// GS state are compared after each start.

namespace model {

// Walks a source chain in the real machine's RAM and scratchpad and collects what goes out instead
// of sending it. The caller then feeds the collection to the model GIF or VIF. Counters add up
// over all starts of a seed, as the runtime's do.
struct Chain {
    const uint8_t* ram = nullptr;
    const uint8_t* spr = nullptr;
    uint32_t chcr = 0, madr = 0, qwc = 0, tadr = 0, asr[2] = {};
    // budget is spent by tags and data qwords alike: with 3, a tag with 2 qwords fits exactly and
    // the next tag fails.
    uint64_t budget = 0, tags = 0, qwords = 0, uns[8] = {}, kinds[8] = {};
    bool budget_failed = false;
    bool vif = false;           // the VIF1 channel: with TTE a tag's upper half goes first
    std::vector<uint64_t> sent; // low, high...
    std::vector<bool> tag_half; // per sent qword: a tag's upper half (in its low u64)

    // Bit 31 selects the scratchpad, which wraps at 16 KiB. The low four bits are dropped in both
    // memories.
    const uint8_t* at(uint32_t a) const { return a >> 31 ? spr + (a & 0x3FF0) : ram + (a & 0x7FFFFFF0); }

    // Collects n qwords, or stops when the budget runs out; the qwords taken up to then stay sent.
    // The caller moves MADR after a full success alone.
    bool send(uint32_t a, uint32_t n) {
        for (uint32_t k = 0; k < n; ++k) {
            if (budget == 0) {
                // MADR keeps the value from before this send.
                uns[5] += 1;
                budget_failed = true;
                return false;
            }
            budget -= 1;
            qwords += 1;
            uint64_t q[2];
            std::memcpy(q, at(a + 16 * k), 16);
            sent.push_back(q[0]);
            sent.push_back(q[1]);
            tag_half.push_back(false);
        }
        return true;
    }

    void run(uint64_t start_budget) {
        budget = start_budget;
        // The GIF channel does not send tag halves, so this bit is counted once a start and has no
        // other effect there.
        if (!vif && (chcr >> 6 & 1))
            uns[2] += 1;
        // Data left in the count register goes first, from MADR, before any tag is read.
        if (send(madr, qwc)) {
            madr += 16 * qwc;
            qwc = 0;
            for (;;) {
                if (budget == 0) {
                    uns[5] += 1;
                    budget_failed = true;
                    break;
                }
                budget -= 1;
                uint64_t tag;
                std::memcpy(&tag, at(tadr), 8);
                tags += 1;
                kinds[tag >> 28 & 7] += 1;
                // The upper 16 bits of the tag's low word replace those of CHCR, so the guest can
                // see which tag the channel stopped at.
                chcr = (chcr & 0xFFFF) | uint32_t(tag & 0xFFFF0000);
                // The upper half is collected before the tag's data and costs no budget. It is
                // stored in the low place with tag_half set, so the caller knows that just two
                // words are real.
                if (vif && (chcr >> 6 & 1)) {
                    uint64_t up;
                    std::memcpy(&up, at(tadr) + 8, 8);
                    sent.push_back(up);
                    sent.push_back(0);
                    tag_half.push_back(true);
                }
                const uint32_t id = tag >> 28 & 7, n = tag & 0xFFFF, addr = uint32_t(tag >> 32);
                // Kinds 0, 3 and 4 name their data's address; for the others the data follows the
                // tag.
                const uint32_t data = (id == 0 || id == 3 || id == 4) ? addr : tadr + 16;
                // Stopping here leaves TADR at this tag and the stack depth as it was, but CHCR
                // already shows the tag.
                if (!send(data, n))
                    break;
                madr = data + 16 * n;
                uint32_t asp = chcr >> 4 & 3;
                bool end = false;
                switch (id) {
                case 0: case 7: end = true; break;
                case 1: tadr = data + 16 * n; break;
                case 2: tadr = addr; break;
                case 3: case 4: tadr += 16; break;
                case 5:
                    // A third nested call does not fit the two return addresses. Its data has gone
                    // out, the chain then ends, and TADR stays at the call.
                    if (asp >= 2) {
                        uns[4] += 1;
                        end = true;
                        break;
                    }
                    // The return address is the tag behind the call's own data.
                    asr[asp++] = data + 16 * n;
                    tadr = addr;
                    break;
                default: // ret
                    // With an empty stack, ret closes the chain as an end tag does.
                    if (asp == 0) {
                        end = true;
                        break;
                    }
                    tadr = asr[--asp];
                    break;
                }
                // The stack depth lives in bits 4 and 5 of CHCR. It is written back even when the
                // chain ends, so the guest reads the depth it stopped at.
                chcr = (chcr & ~0x30u) | asp << 4;
                if (end || ((tag >> 31 & 1) && (chcr >> 7 & 1)))
                    break;
            }
        }
        // Done however the walk stopped, also when the budget ran out: the channel is no longer
        // busy and nothing is left to count.
        chcr &= ~0x100u;
        qwc = 0;
    }
};

} // namespace model

// Lays a chain out in guest memory that, walked as built, sends `data` in
// order: cnt, next, ref, refs, call with a subroutine ending in ret, and an
// end, refe or ret-at-depth-0 to close it; now and then a call nests past the
// two return addresses or an IRQ bit is set.
struct ChainBuilder {
    Real& r;
    Gen& gen;
    const uint64_t* data; // qwords at `data_addr` in RAM
    uint32_t data_addr;
    // pos is the next data qword to place. Tags have to be written in the order they will be
    // walked, since each takes its data from here.
    size_t count, pos = 0;
    // Tag runs in the scratchpad sit in 0x200-0x3800; data of ref tags there
    // at 0x3F00-0x200, so that it wraps at the scratchpad's end.
    uint32_t ram_next = 0x400000, spr_next = 0x200, spr_data = 0x3F00, spr_used = 0;
    bool nop_upper = false; // tags' upper halves are two VIF NOPs, else random

    void put(uint32_t a, const void* p, size_t bytes) {
        if (a >> 31)
            std::memcpy(r.g.c.spr + (a & 0x3FF0), p, bytes);
        else
            std::memcpy(r.g.c.ram + a, p, bytes);
    }
    // A fresh place for a run of tags; the scratchpad now and then while it
    // has room (each run there gets 2 KiB).
    uint32_t fresh() {
        // A run holds at most 12 tags with 4 qwords each and a closing tag, 976 bytes, so 2 KiB is
        // enough.
        if (spr_next + 0x800 <= 0x3800 && gen.chance(20)) {
            const uint32_t a = 0x80000000u | spr_next;
            spr_next += 0x800;
            return a;
        }
        const uint32_t a = ram_next;
        ram_next += 0x1000;
        return a;
    }
    uint64_t irq() { return uint64_t(gen.chance(8)) << 31; }

    // Writes a tag and, for kinds whose data follows it, the data; returns the
    // address after them.
    uint32_t tag(uint32_t at, uint32_t id, uint32_t n, uint32_t addr, bool data_behind) {
        // Bits 16 to 27 are noise. They reach CHCR by way of the tag and so test that copy.
        const uint64_t t = uint64_t(n) | (gen.rnd() & 0x0FFF0000) | uint64_t(id) << 28 | irq() | uint64_t(addr) << 32;
        // For VIF1 the upper half may be sent as two commands, so it must then be zeros, which do
        // nothing. The GIF channel ignores it, and random bits check that.
        const uint64_t q[2] = {t, nop_upper ? 0 : gen.rnd()};
        put(at, q, 16);
        if (data_behind && n)
            put(at + 16, data + 2 * pos, 16 * n);
        if (data_behind)
            pos += n;
        return at + 16 * (data_behind ? 1 + n : 1);
    }

    // Where a ref tag's n qwords come from: where they lie, or a copy in the
    // scratchpad.
    uint32_t ref_data(uint32_t n) {
        if (spr_used + 16 * n > 0x300 || !gen.chance(25))
            return data_addr + 16 * uint32_t(pos);
        const uint32_t a = 0x80000000u | spr_data;
        // Copied qword by qword so that each address wraps: two qwords at 0x3FF0 land at 0x3FF0
        // and 0.
        for (uint32_t k = 0; k < n; ++k)
            std::memcpy(r.g.c.spr + ((spr_data + 16 * k) & 0x3FF0), data + 2 * (pos + k), 16);
        spr_data = (spr_data + 16 * n) & 0x3FF0;
        spr_used += 16 * n;
        return a;
    }

    // May be 0 even with data left, which gives tags that carry none.
    uint32_t take(uint32_t most) { return uint32_t(std::min<size_t>(count - pos, gen.below(most + 1))); }

    // One run of tags starting at `at`; depth 0 is the main chain.
    void block(uint32_t at, uint32_t depth) {
        // Data that follows a tag must not run off a scratchpad run.
        const uint32_t room = at >> 31 ? 4 : 3;
        // Bounds the run; if none of the 12 tags closes it, the tag after the loop does.
        for (uint32_t t = 0; t < 12; ++t) {
            // A run may close before the data is used up. The rest is then not sent by this chain,
            // and the model, which walks the same tags, does not expect it.
            const bool done = pos == count || gen.chance(depth ? 30 : 8);
            if (done) {
                static const uint32_t ends[] = {7, 0, 6};
                // A subroutine must close with ret to get back to its caller. The main chain has
                // three ways to end, ret among them, since its stack is normally empty.
                uint32_t id = depth ? 6 : ends[gen.below(3)];
                const uint32_t n = take(room);
                if (id == 0) {
                    tag(at, 0, n, ref_data(n), false);
                    // tag() moves pos on for data behind the tag only, so for the kinds that point
                    // at their data it is done here, after ref_data has used the old value.
                    pos += n;
                } else {
                    tag(at, id, n, 0, true);
                }
                return;
            }
            const uint32_t kind = gen.below(10);
            const uint32_t n = take(room);
            if (kind < 3) {
                at = tag(at, 1, n, 0, true);
            } else if (kind < 5) {
                const uint32_t to = fresh();
                tag(at, 2, n, to, true);
                at = to;
            } else if (kind < 7) {
                tag(at, kind == 5 ? 3 : 4, n, ref_data(n), false);
                pos += n;
                at += 16;
            } else if (depth < (gen.chance(10) ? 3u : 2u)) {
                const uint32_t to = fresh();
                // The call's data is placed first, then the subroutine's, then what follows the
                // call in this run. That is the order of the walk, so the data comes out in
                // sequence.
                at = tag(at, 5, n, to, true);
                block(to, depth + 1);
            } else {
                at = tag(at, 1, n, 0, true);
            }
        }
        tag(at, depth ? 6 : 7, 0, 0, true);
    }
};

// Lays out a chain for n qwords of data (at data_addr in RAM) and starts it
// on the channel whose registers begin at chan; the model walks it. Now and
// then the start finds a transfer left in QWC and MADR, or a return address
// the guest stacked itself.
void start_chain(Real& r, Gen& gen, model::Chain& ch, uint64_t budget, const uint64_t* data, uint32_t data_addr,
                 size_t n, uint32_t chan, std::vector<std::string>& log) {
    ChainBuilder cb{r, gen, data, data_addr, n};
    cb.nop_upper = ch.vif;
    cb.spr_data = 0x3F00 + 16 * gen.below(16);
    // The start value plus, at random, the bits that let a tag's IRQ end the chain and that send
    // the tags' upper halves.
    uint32_t chcr = 0x105 | (gen.chance(30) ? 0x80 : 0) | (gen.chance(ch.vif ? 40 : 15) ? 0x40 : 0);
    uint32_t qwc = 0;
    // The first qwc qwords are sent from MADR before any tag, so the builder starts behind them.
    if (n && gen.chance(15)) {
        qwc = 1 + gen.below(uint32_t(std::min<size_t>(n, 4)));
        cb.pos = qwc;
        ch.madr = data_addr;
        r.st(chan + 0x10, data_addr);
    }
    // The stack starts with one address that leads to an end tag. A ret in the main chain then
    // goes there instead of ending, and there is room for one call less.
    if (gen.chance(10)) {
        const uint32_t back = cb.fresh();
        cb.tag(back, 7, 0, 0, true);
        chcr |= 0x10;
        ch.asr[0] = back;
        r.st(chan + 0x40, back);
    }
    const uint32_t first = cb.fresh();
    cb.block(first, 0);
    ch.tadr = first;
    ch.qwc = qwc;
    ch.chcr = chcr;
    // The collected data belongs to one start; the counters, MADR and the return addresses carry
    // over from the one before.
    ch.sent.clear();
    ch.tag_half.clear();
    ch.budget_failed = false;
    r.st(chan + 0x30, first);
    r.st(chan + 0x20, qwc);
    // The guest registers must all be in place before this store, which starts the real channel.
    // The model walks the same memory right after.
    r.st(chan, chcr); // from memory, chain, start
    ch.run(budget);
    log.push_back("CHCR " + hex(chcr) + ", QWC " + hex(qwc) + ", TADR " + hex(first) + ", budget " + hex(budget));
}

// Compares the channel as the guest reads it, then the runtime's own counters. The interrupt bit
// is expected after each start, whatever ended the chain.
std::string diff_chain(const model::Chain& m, Real& r) {
    const uint32_t b = m.vif ? 0x10009000 : 0x1000A000;
    DIFF("D2_CHCR", m.chcr, r.ld(b));
    DIFF("D_MADR", m.madr, r.ld(b + 0x10));
    DIFF("D2_QWC", m.qwc, r.ld(b + 0x20));
    DIFF("D2_TADR", m.tadr, r.ld(b + 0x30));
    DIFF("D2_ASR0", m.asr[0], r.ld(b + 0x40));
    DIFF("D2_ASR1", m.asr[1], r.ld(b + 0x50));
    DIFF("DMA tags", m.tags, r.hw.dma_tags);
    DIFF("DMA qwords", m.qwords, r.hw.dma_qwords);
    for (int k = 0; k < 8; ++k)
        DIFF("DMA unsupported reason " + std::to_string(k), m.uns[k], r.hw.unsupported[k]);
    DIFF("D_STAT channel bit", 1u, r.hw.d_stat >> (m.vif ? 1 : 2) & 1);
    return "";
}

// A chain model over the real machine's memories; now and then the real
// machine gets a small DMA budget.
model::Chain chain_over(Real& r, Gen& gen, bool vif) {
    model::Chain ch;
    ch.ram = r.g.c.ram;
    ch.spr = r.g.c.spr;
    ch.vif = vif;
    // Small enough to run out in the middle of a chain. Left at 0, the callers give the model a
    // budget of 0x1000000, far beyond what a seed can spend.
    if (gen.chance(25))
        r.hw.dma_budget = 1 + gen.below(40);
    return ch;
}

// The unnamed parameter takes the path that sweep() passes; this test has just one.
std::string run_chain(uint64_t seed, int, bool piped) {
    Gen gen(seed);
    Gen::Q q;
    for (uint32_t k = 4 + gen.below(12); k; --k) {
        const Gen::Q p = gen.packet();
        q.insert(q.end(), p.begin(), p.end());
    }
    model::Machine m;
    m.gs.fixed_bitbltbuf = gen.bitbltbuf;
    auto r = std::make_unique<Real>();
    const std::string name = std::string("GIF chain tags") + (piped ? " through the graphics pipe" : "");
    Piped pipe(r.get(), piped);
    model::Chain ch = chain_over(*r, gen, false);
    const uint64_t budget = r->hw.dma_budget ? r->hw.dma_budget : 0x1000000;
    constexpr uint32_t base = 0x300000;
    std::memcpy(r->g.c.ram + base, q.data(), 8 * q.size());
    const size_t nq = q.size() / 2;
    size_t prims_seen = 0, step = 0;
    for (size_t at = 0; at < nq; ++step) {
        const size_t n = std::min<size_t>(nq - at, 1 + gen.below(40));
        std::vector<std::string> log;
        start_chain(*r, gen, ch, budget, &q[2 * at], base + 16 * uint32_t(at), n, 0x1000A000, log);
        // Moves on by the whole piece even if the chain ended early. What was skipped is sent by
        // neither side, so the streams seen by the GIFs have gaps but stay equal.
        at += n;
        m.gs.gif_all(ch.sent.data(), ch.sent.size() / 2);
        pipe.sync();
        // The chain is compared first: a wrong walk would also upset the GS, and the report should
        // name the cause.
        if (std::string e = diff_chain(ch, *r); !e.empty())
            return report(seed, name, step, e, log);
        if (std::string e = diff_gs(m.gs, *r, &prims_seen); !e.empty())
            return report(seed, name, step, e, log);
    }
    tally.add(m);
    for (int k = 0; k < 8; ++k) {
        tally.dma_kinds[k] += ch.kinds[k];
        tally.dma_uns[k] += ch.uns[k];
    }
    return "";
}

// A VIF1 stream sent by chains of every tag kind, with TTE now and then (the
// tags' upper halves then carry two VIF NOPs).
std::string run_vif_chain(uint64_t seed, int, bool piped) {
    Gen gen(seed);
    const Words s = gen.vif_stream(20 + gen.below(60));
    model::Machine m;
    m.gs.fixed_bitbltbuf = gen.bitbltbuf;
    auto r = std::make_unique<Real>();
    const std::string name = std::string("VIF1 chain tags") + (piped ? " through the graphics pipe" : "");
    Piped pipe(r.get(), piped);
    model::Chain ch = chain_over(*r, gen, true);
    const uint64_t budget = r->hw.dma_budget ? r->hw.dma_budget : 0x1000000;
    constexpr uint32_t base = 0x300000;
    std::memcpy(r->g.c.ram + base, s.data(), 4 * s.size());
    const size_t nq = s.size() / 4;
    size_t prims_seen = 0, step = 0;
    for (size_t at = 0; at < nq; ++step) {
        const size_t n = std::min<size_t>(nq - at, 1 + gen.below(30));
        std::vector<std::string> chain_log;
        start_chain(*r, gen, ch, budget, reinterpret_cast<const uint64_t*>(s.data()) + 2 * at,
                    base + 16 * uint32_t(at), n, 0x10009000, chain_log);
        at += n;
        // Replays what the channel sent in its order. A tag half counts as a whole qword of place
        // but gives two words to decode.
        for (size_t k = 0; k < ch.tag_half.size(); ++k) {
            uint32_t w[4];
            std::memcpy(w, &ch.sent[2 * k], 16);
            if (ch.tag_half[k]) {
                m.vif.words += 2;
                m.vif.feed(w, 2);
            } else {
                m.vif.feed(w, 4);
            }
        }
        pipe.sync();
        std::vector<std::string> log = m.vif.log;
        log.insert(log.end(), chain_log.begin(), chain_log.end());
        if (std::string e = diff_chain(ch, *r); !e.empty())
            return report(seed, name, step, e, log);
        if (std::string e = diff_vif(m, *r, true); !e.empty())
            return report(seed, name, step, e, log);
        if (std::string e = diff_gs(m.gs, *r, &prims_seen); !e.empty())
            return report(seed, name, step, e, log);
        m.vif.log.clear();
    }
    tally.add(m);
    for (int k = 0; k < 8; ++k) {
        tally.dma_kinds[k] += ch.kinds[k];
        tally.dma_uns[k] += ch.uns[k];
    }
    return "";
}

// ---------------------------------------------------------------------------
// Local-to-host read-back: the GS transfer registers set through the GIF
// FIFO, then VIF1 DMA with DIR 0 while FDR is set (and now and then clear),
// in reads of random sizes that may run past the rectangle. The model packs
// the pixels into bytes by its own reading of the rules; RAM, the channel
// registers and the counters are compared after each read.

namespace model {

// Turns pixels of GS memory into the bytes of a read-back. Position and left-over bits are kept
// between calls, so one transfer can be read in several DMA transfers.
struct ReadBack {
    uint32_t psm = 0, bp = 0, bw = 0, sx = 0, sy = 0, w = 0, h = 0, x = 0, y = 0, nbits = 0;
    uint64_t bits = 0, pixels = 0;
    bool active = false;

    // Out: 16 bytes; false when no transfer has data.
    bool qword(const uint32_t* mem, uint8_t* out) {
        if (!active)
            return false;
        const uint32_t bpp = psm_bpp(psm);
        for (int b = 0; b < 16; ++b) {
            // Pixels are fetched only when a byte cannot be filled. At 4 bits that takes two, low
            // nibble first; at 24 bits one pixel lasts three bytes.
            while (nbits < 8 && y < h) {
                const uint64_t v = ps2_gs_read_pixel(mem, psm, bp, bw, (sx + x) & 2047, (sy + y) & 2047);
                bits |= v << nbits;
                nbits += bpp;
                pixels += 1;
                if (++x == w) {
                    x = 0;
                    y += 1;
                }
            }
            out[b] = uint8_t(bits);
            bits >>= 8;
            // The pixels have run out inside a byte: its upper bits are 0, and so are the
            // remaining bytes of the qword. A 3 by 1 read at 4 bits gives one full byte, one
            // half-filled byte and 14 zero bytes, and then ends.
            if (nbits < 8) {
                nbits = 0;
                if (y >= h)
                    active = false;
            } else {
                nbits -= 8;
                if (y >= h && nbits == 0)
                    active = false;
            }
        }
        return true;
    }
};

} // namespace model

// Two words are filled from each draw.
void fill_random(std::vector<uint32_t>& mem, Gen& gen) {
    for (size_t k = 0; k + 1 < mem.size(); k += 2) {
        const uint64_t v = gen.rnd();
        mem[k] = uint32_t(v);
        mem[k + 1] = uint32_t(v >> 32);
    }
}

std::string run_read_back(uint64_t seed, int, bool piped) {
    Gen gen(seed);
    auto r = std::make_unique<Real>();
    // Filled before the pipe starts. This test never writes GS memory, so the model can read its
    // pixels from the runtime's own copy.
    fill_random(r->mem, gen);
    const std::string name = std::string("local-to-host read-back") + (piped ? " through the graphics pipe" : "");
    Piped pipe(r.get(), piped);
    model::ReadBack rb;
    uint64_t gs_uns[9] = {}, reads = 0, read_qwords = 0, hw_uns[8] = {};
    constexpr uint32_t dest = 0x500000;
    // What the destination in guest RAM should hold, all of it and not just the part read so far,
    // so that a stray write anywhere in the 128 KiB is noticed.
    std::vector<uint8_t> want(0x20000);
    uint32_t madr = dest;
    auto gif_ad = [&](uint32_t reg, uint64_t v) {
        // A packet of two qwords: a tag with one loop, EOP and one A+D descriptor, then the value
        // and its register.
        const uint64_t q[4] = {1 | uint64_t(1) << 15 | uint64_t(1) << 60, 0xE, v, reg};
        for (int k = 0; k < 2; ++k) {
            r->st(0x10006000, q[2 * k], 8);
            r->st(0x10006008, q[2 * k + 1], 8);
        }
    };
    bool fdr = false;
    uint64_t pixels_before = 0; // pixels of earlier transfers
    for (size_t step = 0; step < 40; ++step) {
        std::vector<std::string> log;
        if (step == 0 || gen.chance(15)) {
            static const uint32_t psms[] = {0, 1, 2, 10, 19, 20, 27, 36, 44, 48, 49, 50, 58, 7};
            // A new set-up replaces the transfer and its pixel count, while the runtime's counter
            // runs on, so the old count is saved first.
            pixels_before += rb.pixels;
            rb = model::ReadBack{};
            rb.psm = psms[gen.below(14)];
            rb.bp = gen.below(0x3000);
            rb.bw = 1 + gen.below(8);
            const bool edge = gen.chance(15);
            // Near 2047 the rectangle runs past the edge and the coordinates wrap.
            rb.sx = edge ? 2047 - gen.below(40) : gen.below(300);
            rb.sy = edge ? 2047 - gen.below(20) : gen.below(300);
            rb.w = gen.chance(5) ? 0 : 1 + gen.below(gen.chance(30) ? 70 : 9);
            rb.h = gen.chance(5) ? 0 : 1 + gen.below(gen.chance(30) ? 40 : 5);
            // The upper half describes an upload's destination; random bits there must not change
            // a read.
            gif_ad(0x50, uint64_t(rb.bp) | uint64_t(rb.bw) << 16 | uint64_t(rb.psm) << 24 | (gen.rnd() & 0x3FFF) << 32);
            gif_ad(0x51, uint64_t(rb.sx) | uint64_t(rb.sy) << 16 | (gen.rnd() & 0x7FF07FF) << 32);
            gif_ad(0x52, uint64_t(rb.w) | uint64_t(rb.h) << 32);
            gif_ad(0x53, 1);
            if (!model::psm_handled(rb.psm)) {
                gs_uns[0] += 1;
            } else {
                // Counted, but the read still takes place. An empty rectangle leaves the transfer
                // inactive, so the next read finds no data.
                if (rb.sx + rb.w > 2048 || rb.sy + rb.h > 2048)
                    gs_uns[2] += 1;
                rb.active = rb.w && rb.h;
            }
            log.push_back("read-back PSM " + std::to_string(rb.psm) + " " + std::to_string(rb.w) + " x " +
                          std::to_string(rb.h) + " at " + std::to_string(rb.sx) + ", " + std::to_string(rb.sy));
        }
        if (step == 0 || gen.chance(10)) {
            fdr = step == 0 || gen.chance(80);
            r->st(0x10003C00, uint32_t(fdr) << 23);
        }
        const uint32_t qwc = gen.chance(4) ? 0 : 1 + gen.below(gen.chance(20) ? 60 : 8);
        // Each read goes behind the last one, and the seed ends early when the next would not fit.
        if (madr + 16 * qwc > dest + want.size())
            break;
        r->st(0x10009010, madr); // D1_MADR
        r->st(0x10009020, qwc);  // D1_QWC
        r->st(0x10009000, 0x100); // D1_CHCR: to memory, normal, start
        log.push_back("read " + std::to_string(qwc) + " qwords, FDR " + std::to_string(fdr));
        if (fdr) {
            reads += 1;
            for (uint32_t j = 0; j < qwc; ++j) {
                // A read that finds no more pixels stops there and is counted once. MADR has moved
                // by the qwords really written, which is why the model moves it inside the loop.
                if (!rb.qword(r->mem.data(), &want[madr - dest])) {
                    hw_uns[7] += 1;
                    break;
                }
                read_qwords += 1;
                madr += 16;
            }
        } else {
            // With FDR clear the channel finishes without moving anything; the register comparison
            // below still expects it to have stopped.
            hw_uns[1] += 1;
        }
        pipe.sync();
        auto fail = [&](const std::string& e) { return report(seed, name, step, e, log); };
        const bool ram_same = std::memcmp(want.data(), r->g.c.ram + dest, want.size()) == 0;
        for (size_t k = 0; !ram_same && k < want.size(); k += 4) {
            uint32_t a, b;
            std::memcpy(&a, &want[k], 4);
            std::memcpy(&b, r->g.c.ram + dest + k, 4);
            if (a != b)
                return fail("RAM word " + hex(dest + k) + ": model " + hex(a) + ", runtime " + hex(b));
        }
        auto cmp = [&]() -> std::string {
            DIFF("D1_MADR", madr, r->ld(0x10009010));
            DIFF("D1_QWC", 0u, r->ld(0x10009020));
            DIFF("D1_CHCR", 0u, r->ld(0x10009000));
            DIFF("GS reads", reads, r->hw.gs_reads);
            DIFF("GS read qwords", read_qwords, r->hw.gs_read_qwords);
            for (int k = 0; k < 8; ++k)
                DIFF("DMA unsupported reason " + std::to_string(k), hw_uns[k], r->hw.unsupported[k]);
            for (int k = 0; k < 9; ++k)
                DIFF("GS unsupported reason " + std::to_string(k), gs_uns[k], r->gs.unsupported[k]);
            DIFF("pixels read", pixels_before + rb.pixels, r->gs.pixels_read);
            DIFF("read-back active", rb.active, r->gs.trx_read_active != 0);
            return "";
        };
        if (std::string e = cmp(); !e.empty())
            return fail(e);
    }
    return "";
}

// ---------------------------------------------------------------------------
// Local-to-local copies (overlapping now and then, formats that keep part of
// the destination word) and CLUT loads, as A+D writes through the GIF FIFO
// on GS memory filled at random; the model keeps its own copy of the memory,
// runs its copies and CLUT loads on it, and GS memory word for word, the CLUT
// and the GS state are compared after each write.
std::string run_copy_clut(uint64_t seed, int, bool piped) {
    Gen gen(seed);
    auto r = std::make_unique<Real>();
    fill_random(r->mem, gen);
    model::Machine m;
    // Copied after the fill, so both sides start from the same memory. Giving it to the model's GS
    // also turns on its copies and CLUT contents.
    std::vector<uint32_t> mm = r->mem;
    m.gs.mem = mm.data();
    m.gs.fixed_bitbltbuf = ~uint64_t(0);
    const std::string name = std::string("copies and CLUT loads") + (piped ? " through the graphics pipe" : "");
    Piped pipe(r.get(), piped);
    size_t prims_seen = 0;
    static const uint32_t psms[] = {0, 1, 2, 10, 19, 20, 27, 36, 44, 48, 49, 50, 58, 7};
    // Pointers used lately. Half of the loads pick one of them, so the conditional loads meet
    // equal as well as new pointers.
    uint32_t cbps[4] = {0, 1, 2, 3};
    std::vector<std::string> log; // the writes since GS memory was last compared
    for (size_t step = 0; step < 30; ++step) {
        std::vector<std::pair<uint32_t, uint64_t>> writes;
        if (gen.chance(55)) {
            const uint32_t psm = psms[gen.below(gen.chance(95) ? 13 : 14)];
            const uint32_t spsm = gen.chance(95) ? psm : psms[gen.below(14)];
            const uint32_t sbp = gen.below(0x3000), sbw = 1 + gen.below(8);
            const bool overlap = gen.chance(30);
            // An overlapping copy shares base and width with its source and lies at most 2 pixels
            // away in each direction, so the order of reads and writes shows in the result.
            const uint32_t dbp = overlap ? sbp : gen.below(0x3000), dbw = overlap ? sbw : 1 + gen.below(8);
            // Now and then a rectangle that runs past 2048 and wraps.
            auto coord = [&]() { return gen.chance(10) ? 2047 - gen.below(30) : gen.below(200); };
            const uint32_t sx = coord(), sy = coord();
            // May go below 0 as an unsigned value; masked to 11 bits, a start of -2 becomes 2046,
            // one more way to wrap.
            const uint32_t dx = overlap ? sx + gen.below(5) - 2 : coord();
            const uint32_t dy = overlap ? sy + gen.below(5) - 2 : coord();
            const uint32_t w = gen.chance(3) ? 0 : 1 + gen.below(gen.chance(20) ? 80 : 12);
            const uint32_t h = gen.chance(3) ? 0 : 1 + gen.below(gen.chance(20) ? 40 : 6);
            const uint64_t dir = gen.chance(8) ? 1 + gen.below(3) : 0;
            writes.push_back({0x50, uint64_t(sbp) | uint64_t(sbw) << 16 | uint64_t(spsm) << 24 | uint64_t(dbp) << 32 |
                                        uint64_t(dbw) << 48 | uint64_t(psm) << 56});
            writes.push_back({0x51, uint64_t(sx & 0x7FF) | uint64_t(sy & 0x7FF) << 16 | uint64_t(dx & 0x7FF) << 32 |
                                        uint64_t(dy & 0x7FF) << 48 | dir << 59});
            writes.push_back({0x52, uint64_t(w) | uint64_t(h) << 32});
            // Written last: direction 2 starts the copy from the three registers before it.
            writes.push_back({0x53, 2});
        } else {
            static const uint32_t idx[] = {19, 20, 27, 36, 44, 0};
            static const uint32_t cpsm[] = {0, 2, 10, 0, 2, 1};
            const uint32_t cbp = gen.chance(50) ? cbps[gen.below(4)] : gen.below(0x3FFF);
            cbps[gen.below(4)] = cbp;
            const uint64_t t = (gen.rnd() & 0xFFFFF) | uint64_t(idx[gen.below(6)]) << 20 | (gen.rnd() & 0x7FF) << 26 |
                               uint64_t(cbp) << 37 | uint64_t(cpsm[gen.below(6)]) << 51 |
                               uint64_t(gen.chance(8)) << 55 | (gen.rnd() & 0x1F) << 56 | uint64_t(gen.below(8)) << 61;
            static const uint32_t regs[] = {0x06, 0x07, 0x16, 0x17};
            writes.push_back({regs[gen.below(4)], t});
        }
        // Each write is a packet of its own and goes to both sides. The log keeps all writes since
        // memory last agreed, as any of them may have caused a later difference.
        for (const auto& [reg, v] : writes) {
            const uint64_t q[4] = {1 | uint64_t(1) << 15 | uint64_t(1) << 60, 0xE, v, reg};
            m.gs.gif_all(q, 2);
            for (int k = 0; k < 2; ++k) {
                r->st(0x10006000, q[2 * k], 8);
                r->st(0x10006008, q[2 * k + 1], 8);
            }
            log.push_back("A+D " + hex(reg) + " = " + hex(v));
        }
        pipe.sync();
        auto fail = [&](const std::string& e) { return report(seed, name, step, e, log); };
        if (std::string e = diff_gs(m.gs, *r, &prims_seen); !e.empty())
            return fail(e);
        for (size_t k = 0; k < 512; ++k)
            if (m.gs.clut_tab[k] != r->gs.clut[k])
                return fail("CLUT entry " + std::to_string(k) + ": model " + hex(m.gs.clut_tab[k]) + ", runtime " +
                            hex(r->gs.clut[k]));
        // GS memory every few steps: the whole of it is large.
        if (step % 6 != 5)
            continue;
        if (std::memcmp(mm.data(), r->mem.data(), 4 * mm.size()) != 0)
            for (size_t k = 0; k < mm.size(); ++k)
                if (mm[k] != r->mem[k])
                    return fail("GS memory word " + hex(k) + " (block " + hex(k / 64) + "): model " + hex(mm[k]) +
                                ", runtime " + hex(r->mem[k]));
        log.clear();
    }
    tally.add(m);
    return "";
}

// The fixed range CI runs, plus seeds that once showed a fault.
std::vector<uint64_t> seeds(uint64_t last = 150) {
    std::vector<uint64_t> out;
    uint64_t first = 1;
    // The variable replaces the whole list, the extra seeds included. Text that is not first-last
    // in rising order leaves the range at 1 to last.
    if (const char* e = std::getenv("TVK_VIF_MODEL_SEEDS")) {
        unsigned long long a = 0, b = 0;
        if (std::sscanf(e, "%llu-%llu", &a, &b) == 2 && a <= b) {
            first = a;
            last = b;
        }
    } else {
        // A 4-bit upload that held its last pixel back (1826 lost it in GS
        // memory, 716 and 1382 left the transfer a pixel behind), and a
        // rectangle narrowed under a running upload (1137).
        static const uint64_t found[] = {716, 1137, 1382, 1826};
        for (uint64_t s : found)
            if (s)
                out.push_back(s);
    }
    for (uint64_t s = first; s <= last; ++s)
        out.push_back(s);
    return out;
}

// Runs one test over its seeds and reports each failing seed, up to 5, so that a general fault
// does not flood the output.
template <class Run, class Path>
void sweep(Run run, Path path, bool piped = false, uint64_t ci_last = 0) {
    int failures = 0;
    tally = Tally{};
    // The pipe's hand-offs cost more time a step: fewer seeds in CI.
    // Streams over the whole of GS memory cost more again.
    for (uint64_t s : seeds(ci_last ? ci_last : piped ? 50 : 150)) {
        const std::string e = run(s, path, piped);
        if (!e.empty()) {
            ADD_FAILURE() << e;
            if (++failures == 5)
                return;
        }
    }
    if (std::getenv("TVK_VIF_MODEL_SEEDS"))
        tally.print();
}

// Each path is a test of its own, so the list of failures shows at once whether the decoder or one
// way of feeding it is at fault.
TEST(VifModel, WordDecoderOneQwordAtATime) { sweep(run_vif, VifPath::Qwords1); }
TEST(VifModel, QwordRecordsWithBulkPaths) { sweep(run_vif, VifPath::Records); }
TEST(VifModel, Vif1DmaNormal) { sweep(run_vif, VifPath::DmaNormal); }
TEST(VifModel, Vif1DmaChainWithTagWords) { sweep(run_vif, VifPath::DmaChain); }
TEST(VifModel, Vif1Fifo) { sweep(run_vif, VifPath::Fifo); }
TEST(VifModel, Vif1FifoThroughThePipe) { sweep(run_vif, VifPath::Fifo, true); }
TEST(VifModel, Vif1DmaThroughThePipe) { sweep(run_vif, VifPath::DmaNormal, true); }
TEST(VifModel, Vif1ChainDmaThroughThePipe) { sweep(run_vif, VifPath::DmaChain, true); }
TEST(GifModel, GsGifCalls) { sweep(run_gif, GifPath::Calls); }
TEST(GifModel, GifDma) { sweep(run_gif, GifPath::Dma); }
TEST(GifModel, GifChainDma) { sweep(run_gif, GifPath::Chain); }
TEST(GifModel, GifFifo) { sweep(run_gif, GifPath::Fifo); }
TEST(GifModel, GifDmaThroughThePipe) { sweep(run_gif, GifPath::Dma, true); }
TEST(GifModel, GifFifoThroughThePipe) { sweep(run_gif, GifPath::Fifo, true); }
// The 0 fills the path parameter, which these runs do not use.
TEST(DmaModel, GifChainTags) { sweep(run_chain, 0); }
TEST(DmaModel, GifChainTagsThroughThePipe) { sweep(run_chain, 0, true); }
TEST(DmaModel, Vif1ChainTags) { sweep(run_vif_chain, 0); }
TEST(DmaModel, Vif1ChainTagsThroughThePipe) { sweep(run_vif_chain, 0, true); }
// Filling 4 MiB of GS memory for each seed is slow, so this and the tests below name a smaller
// range themselves.
TEST(DmaModel, Vif1ReadBack) { sweep(run_read_back, 0, false, 60); }
TEST(DmaModel, Vif1ReadBackThroughThePipe) { sweep(run_read_back, 0, true, 40); }
TEST(GsModel, CopiesAndClutLoads) { sweep(run_copy_clut, 0, false, 60); }
TEST(GsModel, CopiesAndClutLoadsThroughThePipe) { sweep(run_copy_clut, 0, true, 40); }

} // namespace
