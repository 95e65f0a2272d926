// Pieces of the card file system shared by the image code and the file
// operations: little-endian fields, the FAT, entry lookup, allocation.
#pragma once

#include "iop/card/ps2_mcard.h"

#include <bitset>
#include <cstdint>
#include <cstring>

namespace mcard {

constexpr uint32_t kInUse = 0x80000000u;
constexpr uint32_t kLinkMask = 0x7FFFFFFFu;
constexpr uint32_t kEndOfChain = 0x7FFFFFFFu;
constexpr uint32_t kMaxFatIndex = 0x1FFFFF;
constexpr uint32_t kNoPage = 0xFFFFFFFFu;

// Directory entry fields.
constexpr size_t kMode = 0, kAttr2 = 2, kLength = 4, kCreated = 8, kCluster = 16, kEntry = 20, kModified = 24,
                 kUserAttr = 32, kName = 64;

inline uint16_t rd16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t rd32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void wr16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void wr32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
inline void wr_time(uint8_t* p, const Ps2McardTime* t) {
    p[0] = 0;
    p[1] = t ? t->second : 0;
    p[2] = t ? t->minute : 0;
    p[3] = t ? t->hour : 0;
    p[4] = t ? t->day : 0;
    p[5] = t ? t->month : 0;
    wr16(p + 6, t ? t->year : 0);
}

inline uint8_t* page_data(const Ps2Mcard* card, uint32_t page) {
    return card->image + size_t(page) * PS2_MCARD_PAGE_BYTES;
}

// The page write rule after the page's data bytes were changed in place.
void page_changed(Ps2Mcard* card, uint32_t page);

// Page number holding FAT entry n and the byte offset in it; false when the
// tables lead outside the card.
bool fat_slot(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t* page, uint32_t* offset);
bool fat_get(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t* value);
bool fat_set(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t value);

// First free cluster, marked in use as the end of a chain; -3 full, -100.
// from skips entries the caller knows to be in use.
int find_free(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t from = 0);

// Absolute page of cluster c (relative to alloc_offset) plus half, or kNoPage.
uint32_t cluster_page(const Ps2McardInfo* info, uint32_t c, uint32_t half);

// Page of entry index of the directory starting at first_cluster, or kNoPage.
uint32_t entry_page(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t first_cluster, uint32_t index);

// The clusters one chain walk has met. A chain that meets a cluster twice
// loops, and following it would give one page two positions.
struct ChainSeen {
    std::bitset<PS2_MCARD_CLUSTERS> seen;
    // False for a cluster met before or past the card's last one.
    bool visit(uint32_t c) {
        if (c >= PS2_MCARD_CLUSTERS || seen[c])
            return false;
        seen[c] = true;
        return true;
    }
};

// Walks one directory's entries in order without restarting the chain each time.
struct EntryCursor {
    const Ps2Mcard* card;
    const Ps2McardInfo* info;
    uint32_t first;
    uint32_t step = 0;    // chain position of `cluster`
    uint32_t cluster = 0; // valid when started
    bool started = false;
    ChainSeen seen = {};
    uint32_t page(uint32_t index);
};

// Writes the cluster of a new directory whose entry sits at index of the
// parent starting at parent_first; 0 or -100.
int make_dir_cluster(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t cluster, uint32_t parent_first,
                     uint32_t index, const Ps2McardTime* time);

} // namespace mcard
