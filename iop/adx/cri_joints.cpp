// Stream joints: byte pipes with a free-space lane (0) and a data lane (1).
// SJRBF is a ring with a mirrored spill area behind it, SJMEM a block that is
// all data, SJUNI a list of chunks in up to four lanes whose nodes live in
// IOP memory.
#include "iop/iop_internal.h"
#include "iop/adx/ps2_iop_cri.h"

#include <algorithm>

using namespace ps2_iop_detail;

namespace {

// The empty chunk stands both for nothing available and for a rejected request. Put and unget
// return at once on address 0 or a length of 0 or less, so a caller may hand back whatever get
// gave it without testing it first.
constexpr Ps2CriChunk kNone = {0, 0};

// Ties one kind's slice of the joints array (first, count) to its slice of the handle space (at,
// stride), where at is an offset from the module base.
struct KindRange {
    uint8_t kind;
    int first, count;
    uint32_t at, stride;
};
// Create picks its row as kRanges[kind - 1], so the rows must stay in the order of the kind
// values. The first indexes add up the counts before them, which keeps the kinds apart in the
// joints array.
constexpr KindRange kRanges[3] = {
    {PS2_SJ_RBF, 0, PS2_SJ_RBF_COUNT, PS2_SJ_RBF_AT, PS2_SJ_RBF_STRIDE},
    {PS2_SJ_MEM, PS2_SJ_RBF_COUNT, PS2_SJ_MEM_COUNT, PS2_SJ_MEM_AT, PS2_SJ_MEM_STRIDE},
    {PS2_SJ_UNI, PS2_SJ_RBF_COUNT + PS2_SJ_MEM_COUNT, PS2_SJ_UNI_COUNT, PS2_SJ_UNI_AT, PS2_SJ_UNI_STRIDE},
};

// Misuse of a joint is counted and answered with the empty chunk instead of stopping the guest;
// the count shows up as sj_errors in the statistics.
Ps2CriChunk error(Ps2Iop* iop) {
    ++iop->cri->sj_errors;
    return kNone;
}

// Must run before the modulo by size in get and unget, since a ring of size 0 would otherwise
// divide by zero on the host.
void no_size(Ps2Iop* iop) {
    ps2_iop_fault(iop, PS2_CRI_SERVER, 0, "SJRBF with buffer size 0 (division by zero in the module)");
}

// SJUNI nodes: +0 next, +8 chunk address, +12 chunk length.
uint32_t node_next(Ps2Iop* iop, uint32_t n) { return iop_rd32(iop, n); }
Ps2CriChunk node_chunk(Ps2Iop* iop, uint32_t n) {
    return {iop_rd32(iop, n + 8), static_cast<int32_t>(iop_rd32(iop, n + 12))};
}
// Writes link and chunk together, so a caller that changes just the chunk has to pass the node's
// current link again. The word at +4 is left as it is.
void node_set(Ps2Iop* iop, uint32_t n, uint32_t next, Ps2CriChunk c) {
    iop_wr32(iop, n, next);
    iop_wr32(iop, n + 8, c.address);
    iop_wr32(iop, n + 12, static_cast<uint32_t>(c.length));
}

// A lane holds no more nodes than the pool has; a longer walk means the
// guest's list loops, and the module would never return.
uint32_t lane_next(Ps2Iop* iop, const Ps2CriJoint* j, uint32_t n, int32_t* steps) {
    // The caller starts steps at 0 for a walk. With a pool of 4 nodes a full lane makes 4 calls,
    // the last one returning 0, and a fifth call faults. The minimum of 1 matches the single node
    // that reset links even for a smaller pool.
    if (++*steps > std::max(j->node_count, 1))
        ps2_iop_fault(iop, PS2_CRI_SERVER, 0, "SJUNI chunk list longer than its node pool");
    return node_next(iop, n);
}

// A free node, or 0.
uint32_t take_node(Ps2Iop* iop, Ps2CriJoint* j) {
    // The node comes back with its old link still in it, so the caller must fill it with node_set
    // before hanging it into a lane.
    uint32_t n = j->free_nodes;
    if (n)
        j->free_nodes = node_next(iop, n);
    return n;
}

} // namespace

extern "C" {

Ps2CriJoint* ps2_iop_cri_joint(Ps2Iop* iop, uint32_t handle) {
    Ps2IopCri* m = iop->cri;
    // The subtraction is unsigned: a handle below the base wraps to a huge offset and falls
    // outside the ranges, so no separate lower check is needed.
    uint32_t off = handle - m->base;
    for (const KindRange& r : kRanges) {
        if (off < r.at || off >= r.at + r.stride * uint32_t(r.count) || (off - r.at) % r.stride)
            continue;
        Ps2CriJoint* j = &m->joints[r.first + int((off - r.at) / r.stride)];
        // A well-formed handle is not enough. A destroyed joint has its slot blanked, so its kind
        // no longer matches and the stale handle ends in the fault.
        if (j->kind == r.kind)
            return j;
        break;
    }
    ps2_iop_fault(iop, PS2_CRI_SERVER, 0, "SJ handle unknown (not created by SJRMT)");
}

// Works from buffer, size and node_count and leaves extra and mode alone, so create must fill the
// fields first, and the guest can reset a live joint again later.
void ps2_iop_cri_sj_reset(Ps2Iop* iop, Ps2CriJoint* j) {
    switch (j->kind) {
    case PS2_SJ_RBF:
        j->data_count = 0;
        // The whole ring starts as free space. The spill area is not counted, because it repeats
        // the ring's first bytes and adds no capacity.
        j->free_count = j->size;
        j->pos0 = j->pos1 = 0;
        break;
    case PS2_SJ_MEM:
        j->data_count = j->size;
        j->pos1 = 0;
        break;
    case PS2_SJ_UNI: {
        // Chains the pool in address order and empties the lanes. With the buffer at 0x1000 and 3
        // nodes the free list runs 0x1000, 0x1010, 0x1020, 0. Chunks still queued in a lane are
        // forgotten.
        j->free_nodes = j->buffer;
        int count = std::max(j->node_count, 1);
        for (int i = 0; i < count; ++i) {
            uint32_t n = j->buffer + 16u * uint32_t(i);
            node_set(iop, n, i + 1 < count ? n + 16 : 0, kNone);
        }
        for (uint32_t& l : j->lanes)
            l = 0;
        break;
    }
    default:
        break;
    }
}

// Takes the first free slot of the kind and returns its handle, or 0 when that kind's slots are
// used up. The arguments are mode, buffer, bytes for SJUNI, and buffer, size, spill size for the
// others, where SJMEM ignores the last.
uint32_t ps2_iop_cri_sj_create(Ps2Iop* iop, uint8_t kind, uint32_t a0, uint32_t a1, uint32_t a2) {
    Ps2IopCri* m = iop->cri;
    const KindRange& r = kRanges[kind - 1];
    for (int i = 0; i < r.count; ++i) {
        Ps2CriJoint* j = &m->joints[r.first + i];
        if (j->kind != PS2_SJ_FREE)
            continue;
        *j = Ps2CriJoint{};
        j->kind = kind;
        if (kind == PS2_SJ_UNI) {
            j->mode = uint8_t(a0);
            j->buffer = a1;
            j->size = a2;
            // Rounds down to whole nodes: 100 bytes give 6 nodes and the last 4 bytes stay unused.
            j->node_count = int32_t(a2 / 16);
            // The whole pool (one node at least) must be IOP memory.
            ps2_iop_mem(iop, a1, std::max<uint32_t>(16, a2 / 16 * 16));
        } else {
            j->buffer = a0;
            j->size = a1;
            j->extra = kind == PS2_SJ_RBF ? a2 : 0;
        }
        ps2_iop_cri_sj_reset(iop, j);
        return m->base + r.at + r.stride * uint32_t(i);
    }
    return 0;
}

// Removes a chunk from the front of a lane, and the caller then owns it until it puts it on a lane
// or ungets it. The chunk may be shorter than wanted, so callers that need more have to loop.
Ps2CriChunk ps2_iop_cri_sj_get(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, int32_t wanted) {
    switch (j->kind) {
    case PS2_SJ_RBF: {
        if (lane != 0 && lane != 1)
            return error(iop);
        if (j->size == 0)
            no_size(iop);
        uint32_t& pos = lane ? j->pos1 : j->pos0;
        uint32_t& count = lane ? j->data_count : j->free_count;
        // Limited by the request, the lane's count and the contiguous run to the end of the spill
        // area. With size 1024, spill 256 and cursor 900, a large request gets 1280 - 900 = 380
        // bytes, and the cursor wraps to 1280 % 1024 = 256, just past the mirrored bytes already
        // read.
        int64_t n = std::min<int64_t>({wanted, count, int64_t(j->size) + j->extra - pos});
        if (n < 0)
            n = 0;
        Ps2CriChunk c = {j->buffer + pos, int32_t(n)};
        pos = uint32_t((uint64_t(pos) + uint64_t(n)) % j->size);
        count -= uint32_t(n);
        return c;
    }
    case PS2_SJ_MEM: {
        // A block has no free space to give, so this is an ordinary empty answer and not an error.
        if (lane == 0)
            return kNone;
        if (lane != 1)
            return error(iop);
        int64_t n = std::max<int64_t>(0, std::min<int64_t>(wanted, j->data_count));
        Ps2CriChunk c = {j->buffer + j->pos1, int32_t(n)};
        j->pos1 += uint32_t(n);
        j->data_count -= uint32_t(n);
        return c;
    }
    case PS2_SJ_UNI: {
        if (lane < 0 || lane > 3)
            return error(iop);
        uint32_t head = j->lanes[lane];
        if (!head)
            return kNone;
        Ps2CriChunk c = node_chunk(iop, head);
        // One call takes from the head node alone and does not join it with the next. The head's
        // link has to be read before node_set moves the node to the free list.
        if (wanted >= c.length) {
            j->lanes[lane] = node_next(iop, head);
            node_set(iop, head, j->free_nodes, kNone);
            j->free_nodes = head;
            return c;
        }
        // Mode 1 may split a chunk: asking 128 bytes of {0x1000, 512} returns {0x1000, 128} and
        // leaves {0x1080, 384} at the head. In other modes a request smaller than the head gets
        // nothing and the lane stays unchanged.
        if (j->mode == 1) {
            node_set(iop, head, node_next(iop, head), {c.address + uint32_t(wanted), c.length - wanted});
            return {c.address, wanted};
        }
        return kNone;
    }
    default:
        return error(iop);
    }
}

// A ring keeps counts and cursors but no list of chunks, so put moves no cursor and relies on
// chunks coming back in the order get handed them out.
void ps2_iop_cri_sj_put(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, Ps2CriChunk c) {
    if (c.address == 0 || c.length <= 0)
        return;
    switch (j->kind) {
    case PS2_SJ_RBF: {
        if (lane == 0) {
            j->free_count += uint32_t(c.length);
            return;
        }
        if (lane != 1) {
            error(iop);
            return;
        }
        j->data_count += uint32_t(c.length);
        uint32_t o = c.address - j->buffer;
        uint32_t len = uint32_t(c.length);
        // Keep the spill area a copy of the ring's first bytes, both ways.
        if (o < j->extra) {
            // Example: size 1024, spill 256, 300 bytes written at offset 100. The first 156 of
            // them lie in the mirrored range and are copied to offset 1124, so a read that runs
            // over the ring's end sees them.
            uint32_t k = std::min(j->extra - o, len);
            std::memmove(ps2_iop_mem(iop, j->buffer + j->size + o, k), ps2_iop_mem(iop, c.address, k), k);
        }
        if (uint64_t(o) + len > j->size) {
            // Example: size 1024, 100 bytes written at offset 1000. The last 76 went into the
            // spill area and are copied to offset 0. The cap at len covers a chunk that starts
            // inside the spill area, where the target is then past 0.
            uint32_t k = uint32_t(std::min<uint64_t>(uint64_t(o) + len - j->size, len));
            uint32_t to = o + len - j->size - k;
            std::memmove(ps2_iop_mem(iop, j->buffer + to, k), ps2_iop_mem(iop, c.address + len - k, k), k);
        }
        return;
    }
    // A put gives a block nothing back on either valid lane; its data returns through unget or
    // reset.
    case PS2_SJ_MEM:
        if (lane != 0 && lane != 1)
            error(iop);
        return;
    case PS2_SJ_UNI: {
        if (lane < 0 || lane > 3) {
            error(iop);
            return;
        }
        uint32_t last = j->lanes[lane];
        int32_t steps = 0;
        for (uint32_t n = last ? lane_next(iop, j, last, &steps) : 0; n; n = lane_next(iop, j, n, &steps))
            last = n;
        // Joining a chunk that starts where the tail ends saves a pool node: {0x1000, 256}
        // followed by {0x1100, 256} becomes {0x1000, 512}.
        if (last && j->mode == 1) {
            Ps2CriChunk t = node_chunk(iop, last);
            if (t.address + uint32_t(t.length) == c.address) {
                node_set(iop, last, 0, {t.address, t.length + c.length});
                return;
            }
        }
        uint32_t n = take_node(iop, j);
        // With the pool used up the chunk is not queued, and the error count is the one trace of
        // it.
        if (!n) {
            error(iop);
            return;
        }
        node_set(iop, n, 0, c);
        if (last)
            iop_wr32(iop, last, n);
        else
            j->lanes[lane] = n;
        return;
    }
    default:
        error(iop);
    }
}

// Gives back the end of the latest get on the same lane. A caller that used part of a chunk ungets
// the rest, which must end exactly at the lane's cursor.
void ps2_iop_cri_sj_unget(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, Ps2CriChunk c) {
    if (c.length <= 0 || c.address == 0)
        return;
    switch (j->kind) {
    case PS2_SJ_RBF: {
        if (lane != 0 && lane != 1) {
            error(iop);
            return;
        }
        if (j->size == 0)
            no_size(iop);
        uint32_t& pos = lane ? j->pos1 : j->pos0;
        uint32_t& count = lane ? j->data_count : j->free_count;
        // Steps the cursor back round the ring: size 1024, cursor 256 and length 380 give 900,
        // where that get began. Size is added first so the unsigned difference cannot go below 0.
        // A chunk that starts elsewhere changes neither cursor nor count.
        uint64_t back = (uint64_t(pos) + j->size - uint64_t(uint32_t(c.length)) % j->size) % j->size;
        uint32_t at = (c.address - j->buffer) % j->size;
        if (back != at) {
            error(iop);
            return;
        }
        pos = at;
        count += uint32_t(c.length);
        return;
    }
    case PS2_SJ_MEM: {
        if (lane != 1) {
            error(iop);
            return;
        }
        // The block moves back first and compares afterwards, so a wrong address counts an error
        // while the clamped cursor and count stay changed.
        j->pos1 = uint32_t(std::max<int64_t>(int64_t(j->pos1) - c.length, 0));
        j->data_count = uint32_t(std::min<uint64_t>(uint64_t(j->data_count) + uint32_t(c.length), j->size));
        if (j->pos1 != c.address - j->buffer)
            error(iop);
        return;
    }
    case PS2_SJ_UNI: {
        if (lane < 0 || lane > 3) {
            error(iop);
            return;
        }
        uint32_t head = j->lanes[lane];
        if (head && j->mode == 1) {
            Ps2CriChunk h = node_chunk(iop, head);
            // The reverse of the split in get: {0x1000, 128} returned in front of {0x1080, 384}
            // makes {0x1000, 512} again without taking a node.
            if (h.address == c.address + uint32_t(c.length)) {
                node_set(iop, head, node_next(iop, head), {c.address, h.length + c.length});
                return;
            }
        }
        uint32_t n = take_node(iop, j);
        if (!n) {
            error(iop);
            return;
        }
        node_set(iop, n, head, c);
        j->lanes[lane] = n;
        return;
    }
    default:
        error(iop);
    }
}

// Gives the lane's total in bytes, which for SJUNI means walking the list. One get may yield less,
// as it stops at a node or at the end of the spill area.
int32_t ps2_iop_cri_sj_amount(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane) {
    switch (j->kind) {
    case PS2_SJ_UNI: {
        if (lane < 0 || lane > 3)
            break;
        int64_t sum = 0;
        int32_t steps = 0;
        for (uint32_t n = j->lanes[lane]; n; n = lane_next(iop, j, n, &steps))
            sum += node_chunk(iop, n).length;
        return int32_t(sum);
    }
    case PS2_SJ_RBF:
        if (lane == 0)
            return int32_t(j->free_count);
        if (lane == 1)
            return int32_t(j->data_count);
        break;
    case PS2_SJ_MEM:
        if (lane == 1)
            return int32_t(j->data_count);
        if (lane == 0)
            return 0;
        break;
    default:
        break;
    }
    error(iop);
    return 0;
}

// Looks ahead without taking anything. For SJUNI the result is the head node's full length, not
// cut to wanted, and the flag tells whether get would satisfy the request: at least wanted in mode
// 1, exactly wanted otherwise.
int32_t ps2_iop_cri_sj_available(Ps2Iop* iop, Ps2CriJoint* j, int32_t lane, int32_t wanted, int* flag) {
    int32_t n = 0;
    *flag = 0;
    switch (j->kind) {
    case PS2_SJ_UNI:
        if (lane < 0 || lane > 3) {
            error(iop);
            return 0;
        }
        n = j->lanes[lane] ? node_chunk(iop, j->lanes[lane]).length : 0;
        *flag = j->mode == 1 ? n >= wanted : n == wanted;
        return n;
    case PS2_SJ_RBF: {
        if (lane != 0 && lane != 1) {
            error(iop);
            *flag = wanted == 0;
            return 0;
        }
        uint32_t pos = lane ? j->pos1 : j->pos0;
        uint32_t count = lane ? j->data_count : j->free_count;
        n = int32_t(std::min<int64_t>({count, wanted, int64_t(j->size) + j->extra - pos}));
        *flag = n == wanted;
        return n;
    }
    case PS2_SJ_MEM:
        if (lane == 1) {
            n = int32_t(std::min<int64_t>(j->data_count, wanted));
            *flag = n == wanted;
            return n;
        }
        if (lane != 0)
            error(iop);
        *flag = wanted == 0;
        return 0;
    default:
        error(iop);
        return 0;
    }
}

// The kind must be 1 to 3, since it indexes the table directly. The RPC path gets it from a handle
// lookup, which rejects free slots.
const uint8_t* ps2_iop_cri_sj_id(uint8_t kind) {
    static const uint8_t ids[3][16] = {
        {0x81, 0x9E, 0x9A, 0x3B, 0xBB, 0x0D, 0xD2, 0x11, 0xA6, 0xBF, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00},
        {0x41, 0xEE, 0x9E, 0xDD, 0x79, 0x16, 0xD2, 0x11, 0x93, 0x6C, 0x00, 0x60, 0x08, 0x94, 0x48, 0xBC},
        {0xA3, 0x4F, 0x53, 0x2E, 0x97, 0xAF, 0xD2, 0x11, 0xA5, 0x27, 0x00, 0x60, 0x08, 0x94, 0x48, 0xBC},
    };
    return ids[kind - 1];
}

} // extern "C"
