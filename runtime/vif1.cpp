// VIF1's command stream. Each word is either a command or data of the command
// before it; the bulk paths move whole qwords (DIRECT), instructions (MPG) and
// V4-32 vectors in one go when a record of the graphics pipe brings many.
#include "runtime/ps2_vif1.h"

#include "runtime/gif_out.h"
#include "runtime/ps2_gs.h"

#include <cstring>

namespace {

// Decodes the VIF1 stream and carries out its effects: vectors go to VU1 data memory, instructions
// to micro memory, GIF data to an output callback or the GS, and program starts to the VU1 runner.
// A command word sets code, index and pending; while pending is not zero, the following words are
// its data. All of this lives in Ps2Vif1, so a command may be split over several calls. The qword
// entry point tries a bulk path first and falls back to single words, and both routes have to
// leave the same state.
enum Cmd : uint32_t {
    kNop = 0x00,
    kStcycl = 0x01,
    kOffset = 0x02,
    kBase = 0x03,
    kItop = 0x04,
    kStmod = 0x05,
    kMskpath3 = 0x06,
    kMark = 0x07,
    kFlushe = 0x10,
    kFlush = 0x11,
    kFlusha = 0x13,
    kMscal = 0x14,
    kMscalf = 0x15,
    kMscnt = 0x17,
    kStmask = 0x20,
    kStrow = 0x30,
    kStcol = 0x31,
    kMpg = 0x4A,
    kDirect = 0x50,
    kDirectHl = 0x51,
};

// The mask drops bit 31, the interrupt flag, which command() counts separately.
inline uint32_t cmd_of(uint32_t word) { return (word >> 24) & 0x7F; }
// Commands 0x60 to 0x7F are unpacks; their low five bits hold the format and the mask flag.
inline bool is_unpack(uint32_t cmd) { return (cmd & 0x60) == 0x60; }
inline bool is_direct(uint32_t cmd) { return cmd == kDirect || cmd == kDirectHl; }
// A count field of 0 stands for 256, so the result lies between 1 and 256.
inline uint32_t num_of(uint32_t word) {
    uint32_t n = (word >> 16) & 0xFF;
    return n ? n : 256;
}

// Addresses count qwords and wrap inside 16 KiB: 0x400 * 16 = 0x4000 is masked to 0. There has to
// be a VU, which the callers check.
uint8_t* data_qword(Ps2Vif1* f, uint32_t addr) { return f->vu->data_mem + ((addr * 16u) & 0x3FF0u); }

void start_program(Ps2Vif1* f, uint32_t micro_addr) {
    // The program gets the buffer that was just filled, so top has to be read before tops moves
    // on. With base 0x10 and offset 0x100, the first start gives top 0x10 and tops 0x110, and the
    // second gives them the other way round.
    f->top = f->tops;
    f->itop = f->itops;
    // The next program gets the other half of the double buffer.
    if (f->dbf == 0) {
        f->dbf = 1;
        f->tops = (f->base + f->ofst) & 0x3FF;
    } else {
        f->dbf = 0;
        f->tops = f->base;
    }
    f->programs += 1;
    // The buffers flip and the start is counted even when no VU is attached.
    if (!f->vu)
        return;
    // These have to be in place before the start, since the program runs inside that call.
    f->vu->top = f->top;
    f->vu->itop = f->itop;
    ps2_vu1_start(f->vu, micro_addr);
}

// Whole GIF qwords to the pipe, or to the GS until it has taken them all.
void send_gif(Ps2Vif1* f, const void* qwords, uint64_t count) {
    // The callback takes precedence over the GS; with neither, the data is dropped. In both loops
    // a count of 0 would repeat forever and one above the remainder would wrap the unsigned count,
    // so either ends the transfer.
    if (f->gif_out_fn) {
        // The pipe's output stops at every packet end: offer the rest again.
        const uint64_t* q = static_cast<const uint64_t*>(qwords);
        while (count) {
            int done = 0;
            uint64_t n = f->gif_out_fn(f->gif_out_user, q, count, &done);
            if (n == 0 || n > count)
                break;
            q += 2 * n;
            count -= n;
        }
    } else if (f->gs) {
        const uint8_t* p = static_cast<const uint8_t*>(qwords);
        while (count) {
            uint64_t n = ps2gif::to_gs(f->gs, p, count);
            if (n == 0 || n > count)
                break;
            p += 16 * n;
            count -= n;
        }
    }
}

void unpack_command(Ps2Vif1* f, uint32_t word) {
    const uint32_t cmd = cmd_of(word);
    // The low two bits give the element size and the next two the element count less one. Command
    // 0x6C has vl 0 and vn 3, which makes four elements of 32 bits.
    const uint32_t vl = cmd & 3, vn = (cmd >> 2) & 3;
    const uint32_t num = num_of(word);
    f->unpack_comps = vn + 1;
    // Nothing is stored for this size, but pending still covers its data words so that the next
    // command is found in the right place. With unpack_left at 0 the decoding loop does not run,
    // so an element size of 0 bits does no harm.
    if (vl == 3) {
        f->unsupported[PS2_VIF_UNS_V4_5] += 1;
        f->unpack_bits = 0;
        f->unpack_left = 0;
        f->pending = (num * 16 + 31) / 32;
    } else {
        f->unpack_bits = 32 >> vl;
        f->unpack_left = num;
        // Data is padded to whole words: three vectors of three 16-bit elements are 144 bits, and
        // (144 + 31) / 32 gives 5 words.
        f->pending = (f->unpack_comps * f->unpack_bits * num + 31) / 32;
    }
    if (cmd & 0x10)
        f->unsupported[PS2_VIF_UNS_MASK] += 1;
    if (f->mode != 0)
        f->unsupported[PS2_VIF_UNS_MODE] += 1;
    // The two bytes of cycle are compared, and a difference is counted rather than refused,
    // because the data has to be consumed either way.
    if ((f->cycle & 0xFF) != ((f->cycle >> 8) & 0xFF))
        f->unsupported[PS2_VIF_UNS_CYCLE] += 1;
    // Bit 14 asks for zero extension. Bit 15 makes the address relative to tops, the buffer half
    // being filled; a sum past 0x3FF wraps later in data_qword.
    f->unpack_signed = (word & 0x4000) ? 0 : 1;
    f->addr = (word & 0x3FF) + ((word & 0x8000) ? f->tops : 0);
    f->unpack_index = 0;
    f->bitbuf = 0;
    f->nbits = 0;
}

void unpack_data(Ps2Vif1* f, uint32_t word, bool last) {
    // Element sizes of 8, 16 and 32 bits divide a word evenly, so a vector cut off at a word's end
    // waits in unpack_vals, not in bitbuf.
    if (f->unpack_left) {
        f->bitbuf |= uint64_t(word) << f->nbits;
        f->nbits += 32;
    }
    const uint32_t bits = f->unpack_bits;
    while (f->unpack_left) {
        while (f->unpack_index < f->unpack_comps && f->nbits >= bits) {
            // The constant has to be 64 bits wide, because an element of 32 bits shifts it by 32.
            uint32_t v = static_cast<uint32_t>(f->bitbuf & ((1ull << bits) - 1));
            f->bitbuf >>= bits;
            f->nbits -= bits;
            // Copies the sign bit upward: the 8-bit value 0x80 becomes 0xFFFFFF80. The test for
            // fewer than 32 bits keeps the shift below the word size.
            if (bits < 32 && f->unpack_signed && (v >> (bits - 1)) & 1)
                v |= ~0u << bits;
            f->unpack_vals[f->unpack_index++] = v;
        }
        if (f->unpack_index < f->unpack_comps)
            break; // the rest of this vector is in the next word
        uint8_t* q = data_qword(f, f->addr);
        // A single element is written to all four lanes. Two or three elements leave the remaining
        // lanes of the qword as they were.
        if (f->unpack_comps == 1) {
            for (int k = 0; k < 4; ++k)
                std::memcpy(q + 4 * k, &f->unpack_vals[0], 4);
        } else {
            std::memcpy(q, f->unpack_vals, 4 * f->unpack_comps);
        }
        f->addr += 1;
        f->unpack_left -= 1;
        f->unpacked += 1;
        f->unpack_index = 0;
    }
    // Padding bits in the last word belong to no vector. Five single 8-bit values take two words,
    // and 24 bits are left over to discard.
    if (last) {
        f->bitbuf = 0;
        f->nbits = 0;
    }
}

// One data word of the command in `code`.
void data(Ps2Vif1* f, uint32_t word) {
    const uint32_t cmd = cmd_of(f->code);
    const uint32_t i = f->index;
    if (is_unpack(cmd)) {
        // Step lowers pending after this call, so a value of 1 marks the last data word. Without a
        // VU the words are still counted off by step, just not stored.
        if (f->vu)
            unpack_data(f, word, f->pending == 1);
        return;
    }
    switch (cmd) {
    case kStmask:
        f->mask = word;
        break;
    case kStrow:
        f->row[i & 3] = word;
        break;
    case kStcol:
        f->col[i & 3] = word;
        break;
    case kMpg:
        // The low half of an instruction comes first; the pair goes out when the odd word arrives,
        // and addr moves on by one instruction.
        f->buf[i & 1] = word;
        if (i & 1) {
            const uint64_t insn = uint64_t(f->buf[1]) << 32 | f->buf[0];
            if (f->vu)
                ps2_vu1_mpg(f->vu, f->addr, &insn, 1);
            f->addr += 1;
            f->mpg += 1;
        }
        break;
    case kDirect:
    case kDirectHl:
        f->buf[i & 3] = word;
        // Words gather in buf until the fourth completes a qword. Index starts at 0 with the
        // command, so its low two bits give the place in buf.
        if ((i & 3) == 3) {
            uint64_t q[2];
            std::memcpy(q, f->buf, 16);
            send_gif(f, q, 1);
            f->direct += 1;
        }
        break;
    default:
        break;
    }
}

// Returns false for a command that is not known.
bool command(Ps2Vif1* f, uint32_t word) {
    f->vif_cmds += 1;
    if (word & 0x80000000u)
        f->unsupported[PS2_VIF_UNS_IRQ] += 1;
    f->code = word;
    f->index = 0;
    const uint32_t cmd = cmd_of(word);
    const uint32_t imm = word & 0xFFFF;
    if (is_unpack(cmd)) {
        unpack_command(f, word);
        return true;
    }
    switch (cmd) {
    case kNop:
    case kFlushe:
    case kFlush:
    case kFlusha:
        break;
    case kStcycl:
        f->cycle = imm;
        break;
    // Setting the offset also returns to the first half of the double buffer. BASE leaves tops
    // alone, so a new base takes effect at the next OFFSET or program start.
    case kOffset:
        f->ofst = imm & 0x3FF;
        f->dbf = 0;
        f->tops = f->base;
        break;
    case kBase:
        f->base = imm & 0x3FF;
        break;
    case kItop:
        f->itops = imm & 0x3FF;
        break;
    case kStmod:
        f->mode = imm & 3;
        break;
    case kMskpath3:
        f->mskpath3 = (imm >> 15) & 1;
        break;
    case kMark:
        f->mark = imm;
        break;
    case kMscal:
    case kMscalf:
        // The immediate counts instructions of 8 bytes, while the runner takes a byte address.
        start_program(f, imm * 8);
        break;
    case kMscnt:
        // Carries on from the address where the last program stopped.
        start_program(f, f->vu ? f->vu->tpc : 0);
        break;
    case kStmask:
        f->pending = 1;
        break;
    case kStrow:
    case kStcol:
        f->pending = 4;
        break;
    case kMpg:
        // Two words per instruction, so a count field of 0 gives 512 data words.
        f->pending = 2 * num_of(word);
        f->addr = imm;
        break;
    case kDirect:
    case kDirectHl:
        // An immediate of 0 means 0x10000 qwords, or 262144 words.
        f->pending = 4 * (imm ? imm : 0x10000u);
        // Step has already counted the command word itself, so a multiple of 4 means that the data
        // starts on a qword boundary.
        if (f->words % 4 != 0)
            f->unsupported[PS2_VIF_UNS_DIRECT_ALIGN] += 1;
        break;
    default:
        f->unsupported[PS2_VIF_UNS_COMMAND] += 1;
        return false;
    }
    return true;
}

bool step(Ps2Vif1* f, uint32_t word) {
    f->words += 1;
    // Data comes before any decoding, and pending and index change only afterwards, because data()
    // reads both as they stood when the word arrived.
    if (f->pending) {
        data(f, word);
        f->pending -= 1;
        f->index += 1;
        return true;
    }
    return command(f, word);
}

// Does for n words what step does for one. The caller must keep n within pending, which would
// otherwise wrap.
void consumed(Ps2Vif1* f, uint64_t n) {
    f->words += n;
    f->pending -= static_cast<uint32_t>(n);
    f->index += static_cast<uint32_t>(n);
}

// Tries a bulk path for the pending command over the words at w[0..avail);
// returns the words it took, 0 when the word-by-word path must go on.
uint64_t bulk(Ps2Vif1* f, const uint32_t* w, uint64_t avail, bool qword_aligned) {
    const uint32_t cmd = cmd_of(f->code);
    // Index must be a multiple of 4 so that no partial qword is waiting in buf. Index and position
    // advance together, so data that starts off a qword boundary goes word by word to its end.
    if (is_direct(cmd) && f->index % 4 == 0 && avail >= 4 && qword_aligned) {
        uint64_t n = avail / 4;
        if (n > f->pending / 4)
            n = f->pending / 4;
        send_gif(f, w, n);
        f->direct += n;
        consumed(f, 4 * n);
        return 4 * n;
    }
    if (cmd == kMpg && f->index % 2 == 0 && avail >= 2) {
        uint64_t n = avail / 2;
        if (n > f->pending / 2)
            n = f->pending / 2;
        if (f->vu) {
            // The words are only sure to be aligned to 4 bytes. After an odd number of them a
            // 64-bit read would be misaligned, so the instructions are copied through tmp first.
            if (reinterpret_cast<uintptr_t>(w) % alignof(uint64_t) == 0) {
                ps2_vu1_mpg(f->vu, f->addr, reinterpret_cast<const uint64_t*>(w), static_cast<uint32_t>(n));
            } else {
                uint64_t tmp[256];
                for (uint64_t done = 0; done < n;) {
                    uint64_t k = n - done < 256 ? n - done : 256;
                    std::memcpy(tmp, w + 2 * done, 8 * k);
                    ps2_vu1_mpg(f->vu, f->addr + static_cast<uint32_t>(done), tmp, static_cast<uint32_t>(k));
                    done += k;
                }
            }
        }
        f->addr += static_cast<uint32_t>(n);
        f->mpg += n;
        consumed(f, 2 * n);
        return 2 * n;
    }
    // The mask ignores the 0x10 flag, so 0x6C and 0x7C both qualify. No vector may be half
    // decoded, since whole qwords are copied past unpack_vals and bitbuf.
    if ((cmd & 0x6F) == 0x6C && f->unpack_bits == 32 && f->unpack_left && f->unpack_index == 0 && f->nbits == 0 &&
        avail >= 4 && f->vu) {
        uint64_t n = avail / 4;
        if (n > f->unpack_left)
            n = f->unpack_left;
        // The address is worked out per vector, because a run may wrap from qword 0x3FF to 0.
        for (uint64_t k = 0; k < n; ++k)
            std::memcpy(data_qword(f, f->addr + static_cast<uint32_t>(k)), w + 4 * k, 16);
        f->addr += static_cast<uint32_t>(n);
        f->unpack_left -= static_cast<uint32_t>(n);
        f->unpacked += n;
        consumed(f, 4 * n);
        return 4 * n;
    }
    return 0;
}

} // namespace

extern "C" {

void ps2_vif1_init(Ps2Vif1* f, Ps2Vu* vu, Ps2Gs* gs) {
    // Clearing everything also removes the output callback, so it has to be set after this call.
    // The VU and GS pointers are borrowed and either may be null.
    std::memset(f, 0, sizeof *f);
    f->vu = vu;
    f->gs = gs;
}

void ps2_vif1_words(Ps2Vif1* f, const uint32_t* words, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
        if (!step(f, words[i])) {
            // The rest of what came with an unknown command cannot be read.
            f->words += count - i - 1;
            return;
        }
    }
}

void ps2_vif1_qwords(Ps2Vif1* f, const void* qwords, uint64_t count) {
    const uint32_t* w = static_cast<const uint32_t*>(qwords);
    const uint64_t total = 4 * count;
    uint64_t pos = 0;
    while (pos < total) {
        if (f->pending) {
            uint64_t took = bulk(f, w + pos, total - pos, pos % 4 == 0);
            if (took) {
                pos += took;
                continue;
            }
        }
        if (!step(f, w[pos])) {
            // Only the rest of the current qword is given up. For a bad word at position 5, next
            // is 8 and the two skipped words are added, which keeps the word count in step with
            // the stream.
            const uint64_t next = (pos / 4 + 1) * 4;
            f->words += next - pos - 1;
            pos = next;
            continue;
        }
        ++pos;
    }
}

int ps2_vif1_reg_read(Ps2Vif1* f, uint32_t offset, uint32_t* out) {
    uint32_t v;
    switch (offset) {
    // Bit 7 shows which half of the double buffer is in use, and bit 0 is set while a command
    // still waits for data.
    case PS2_VIF1_STAT: v = f->dbf << 7 | (f->pending ? 1u : 0u); break;
    case PS2_VIF1_FBRST: v = 0; break;
    case PS2_VIF1_ERR: v = f->err; break;
    case PS2_VIF1_MARK: v = f->mark; break;
    case PS2_VIF1_CYCLE: v = f->cycle; break;
    case PS2_VIF1_MODE: v = f->mode; break;
    case PS2_VIF1_NUM: v = f->pending; break;
    case PS2_VIF1_MASK: v = f->mask; break;
    case PS2_VIF1_CODE: v = f->code; break;
    case PS2_VIF1_ITOPS: v = f->itops; break;
    case PS2_VIF1_BASE: v = f->base; break;
    case PS2_VIF1_OFST: v = f->ofst; break;
    case PS2_VIF1_TOPS: v = f->tops; break;
    case PS2_VIF1_ITOP: v = f->itop; break;
    case PS2_VIF1_TOP: v = f->top; break;
    default:
        // The row and column registers lie 16 bytes apart: k from 0 to 3 selects a row entry, and
        // R0 + 0x50 gives k = 5, which is col[1]. Other offsets return 0 and leave out untouched.
        if (offset >= PS2_VIF1_R0 && offset < PS2_VIF1_C0 + 0x40 && offset % 16 == 0) {
            const uint32_t k = (offset - PS2_VIF1_R0) / 16;
            v = k < 4 ? f->row[k] : f->col[k - 4];
            break;
        }
        return 0;
    }
    *out = v;
    return 1;
}

int ps2_vif1_reg_write(Ps2Vif1* f, uint32_t offset, uint32_t value) {
    switch (offset) {
    case PS2_VIF1_ERR:
        f->err = value & 7;
        return 1;
    case PS2_VIF1_MARK:
        f->mark = value & 0xFFFF;
        return 1;
    case PS2_VIF1_FBRST:
        if (value & 1) {
            // The stream starts over; registers and the double buffer stay.
            f->index = 0;
            f->code = 0;
            f->pending = 0;
            // This also restarts the alignment count that DIRECT checks, so the next word fed in
            // counts as the first of a qword.
            f->words = 0;
            f->unpack_index = 0;
            f->nbits = 0;
            f->unpack_left = 0;
            f->bitbuf = 0;
        }
        // Bits 1 and 2 have no effect beyond this count, and the write is still reported as
        // handled.
        if (value & 6)
            f->unsupported[PS2_VIF_UNS_FBRST] += 1;
        return 1;
    default:
        return 0;
    }
}

// The totals run on from init; a stream reset through FBRST does not clear them.
void ps2_vif1_stats(const Ps2Vif1* f, Ps2Vif1Stats* out) {
    out->vif_cmds = f->vif_cmds;
    out->unpacked = f->unpacked;
    out->mpg = f->mpg;
    out->direct = f->direct;
    out->programs = f->programs;
    for (int k = 0; k < 8; ++k)
        out->unsupported[k] = f->unsupported[k];
}

} // extern "C"
