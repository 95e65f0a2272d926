// The card image: pages, ECC, superblock, FAT, formatting and probing.
#include "iop/card/mcard_internal.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace mcard;

namespace {

constexpr char kMagic[] = "Sony PS2 Memory Card Format ";
// Clusters 17 to 48 hold the 32 FAT clusters, so allocatable space starts at 49. Cluster numbers
// in the FAT and in chains count from there: 0 means cluster 49 of the card.
constexpr uint32_t kAllocOffset = 49;
// A length counted from kAllocOffset, not a card cluster: 49 + 8127 = 8176, which is 1022 * 8, the
// first cluster of block 1022. The two backup blocks named in the superblock therefore stay
// outside the allocatable range.
constexpr uint32_t kAllocEnd = 8127;
constexpr uint32_t kIndirectCluster = 16;
constexpr uint32_t kFirstFatCluster = 17;
constexpr uint32_t kFatClusters = 32;

constexpr int parity(unsigned v) { return __builtin_popcount(v) & 1; }

// Bits 0 to 2 hold the parity of three bit selections of the byte, bits 4 to 6 that of the
// opposite selections, and bit 7 the parity of the whole byte. For 0x01 the three low selections
// and the whole are odd, giving 0x87.
constexpr std::array<uint8_t, 256> make_ecc_table() {
    std::array<uint8_t, 256> t{};
    for (unsigned d = 0; d < 256; ++d) {
        unsigned m = parity(d & 0x55) | (parity(d & 0x33) << 1) | (parity(d & 0x0F) << 2) | (parity(d & 0xAA) << 4) |
                     (parity(d & 0xCC) << 5) | (parity(d & 0xF0) << 6) | (parity(d) << 7);
        t[d] = uint8_t(m);
    }
    return t;
}
constexpr std::array<uint8_t, 256> kEccTable = make_ecc_table();

void write_cluster(Ps2Mcard* card, uint32_t cluster, const uint8_t* bytes) {
    ps2_mcard_write_page(card, cluster * 2, bytes);
    ps2_mcard_write_page(card, cluster * 2 + 1, bytes + PS2_MCARD_PAGE_DATA);
}

// The name is copied without its terminator, so the entry must be zeroed beforehand;
// ps2_mcard_probe compares the terminator too.
void write_root_entry(uint8_t* e, uint16_t mode, uint32_t length, const Ps2McardTime* time, const char* name) {
    wr16(e + kMode, mode);
    wr32(e + kLength, length);
    wr_time(e + kCreated, time);
    wr_time(e + kModified, time);
    std::memcpy(e + kName, name, std::strlen(name));
}

} // namespace

namespace mcard {

// Must follow a change to a page's data: it recomputes three ECC bytes for each 128-byte quarter,
// clears the last four spare bytes and marks the card for saving. The page number is not checked
// here.
void page_changed(Ps2Mcard* card, uint32_t page) {
    uint8_t* p = page_data(card, page);
    uint8_t* spare = p + PS2_MCARD_PAGE_DATA;
    for (int i = 0; i < 4; ++i)
        ps2_mcard_ecc(p + 128 * i, spare + 3 * i);
    std::memset(spare + 12, 0, 4);
    card->dirty = 1;
}

// Finds the FAT word for n through two levels: ifc_list names an indirect cluster, whose words
// name FAT clusters of 256 entries each. On a freshly formatted card n = 1000 reads word 3 of
// cluster 16, which is cluster 20; the entry is then on page 41 at offset 416. Each cluster number
// read from the card is range-checked before use, since a damaged card can hold anything.
bool fat_slot(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t* page, uint32_t* offset) {
    if (!card->image || n > kMaxFatIndex)
        return false;
    uint32_t indirect = info->ifc_list[n >> 16];
    if (indirect >= PS2_MCARD_CLUSTERS)
        return false;
    uint32_t ipage = indirect * 2 + ((n >> 15) & 1);
    uint32_t fat_cluster = rd32(page_data(card, ipage) + ((n >> 8) & 0x7F) * 4);
    if (fat_cluster >= PS2_MCARD_CLUSTERS)
        return false;
    *page = fat_cluster * 2 + ((n >> 7) & 1);
    *offset = (n & 0x7F) * 4;
    return true;
}

bool fat_get(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t* value) {
    uint32_t page, offset;
    if (!fat_slot(card, info, n, &page, &offset))
        return false;
    *value = rd32(page_data(card, page) + offset);
    return true;
}

bool fat_set(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t n, uint32_t value) {
    uint32_t page, offset;
    if (!fat_slot(card, info, n, &page, &offset))
        return false;
    wr32(page_data(card, page) + offset, value);
    page_changed(card, page);
    return true;
}

// Searches upwards from the given number without wrapping round, so FULL only means that nothing
// is free from there on.
int find_free(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t from) {
    for (uint32_t n = from; n < info->max_alloc; ++n) {
        uint32_t v;
        if (!fat_get(card, info, n, &v))
            return PS2_MCARD_DAMAGED;
        if (!(v & kInUse)) {
            // Claims the cluster at once as an in-use end of chain, so the next search cannot
            // return it again. The result needs no check because fat_get has just resolved the
            // same slot.
            fat_set(card, info, n, 0xFFFFFFFFu);
            return int(n);
        }
    }
    return PS2_MCARD_FULL;
}

uint32_t cluster_page(const Ps2McardInfo* info, uint32_t c, uint32_t half) {
    // The sum is taken in 64 bits, so that a huge number from a damaged card cannot wrap round to
    // a valid page.
    uint64_t abs = uint64_t(info->alloc_offset) + c;
    if (abs >= PS2_MCARD_CLUSTERS)
        return kNoPage;
    return uint32_t(abs * 2 + (half & 1));
}

// Each cluster holds two entries, one per page: index 5 is the second page of the chain's third
// cluster. The cursor keeps its place, so rising indexes continue the walk, while a step back to
// an earlier cluster starts again from the first.
uint32_t EntryCursor::page(uint32_t index) {
    uint32_t want = index / 2;
    // No chain on the card is longer than its cluster count; more means a loop.
    if (want >= PS2_MCARD_CLUSTERS)
        return kNoPage;
    if (!started || want < step) {
        if (cluster_page(info, first, 0) == kNoPage)
            return kNoPage;
        cluster = first;
        step = 0;
        started = true;
        seen.seen.reset();
        seen.visit(first);
    }
    while (step < want) {
        uint32_t v;
        // A free entry, the end of the chain or a cluster already visited all stop the walk,
        // leaving the cursor on the last good cluster.
        if (!fat_get(card, info, cluster, &v) || !(v & kInUse) || (v & kLinkMask) == kEndOfChain ||
            !seen.visit(v & kLinkMask))
            return kNoPage;
        cluster = v & kLinkMask;
        ++step;
    }
    return cluster_page(info, cluster, index);
}

// Walks the chain from its start on every call; a loop over many entries is cheaper with one
// EntryCursor.
uint32_t entry_page(const Ps2Mcard* card, const Ps2McardInfo* info, uint32_t first_cluster, uint32_t index) {
    if (!card->image)
        return kNoPage;
    EntryCursor cur{card, info, first_cluster};
    return cur.page(index);
}

// Writes the first two entries of a new directory. "." points back to the directory's own entry,
// by the parent's first cluster and the index there, while ".." takes over the same pointer from
// the parent's ".". The FAT is not touched, so the cluster must already be claimed.
int make_dir_cluster(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t cluster, uint32_t parent_first,
                     uint32_t index, const Ps2McardTime* time) {
    uint32_t pdot = entry_page(card, info, parent_first, 0);
    uint32_t page = cluster_page(info, cluster, 0);
    if (pdot == kNoPage || page == kNoPage)
        return PS2_MCARD_DAMAGED;
    const uint8_t* parent = page_data(card, pdot);
    uint8_t buf[PS2_MCARD_CLUSTER_BYTES] = {};
    uint8_t* dot = buf;
    uint8_t* dotdot = buf + PS2_MCARD_ENTRY_BYTES;
    wr16(dot + kMode, 0x8427);
    wr_time(dot + kCreated, time);
    wr_time(dot + kModified, time);
    wr32(dot + kCluster, parent_first);
    wr32(dot + kEntry, index);
    dot[kName] = '.';
    wr16(dotdot + kMode, 0x8427);
    std::memcpy(dotdot + kCreated, parent + kCreated, 8);
    std::memcpy(dotdot + kModified, parent + kCreated, 8);
    std::memcpy(dotdot + kCluster, parent + kCluster, 4);
    std::memcpy(dotdot + kEntry, parent + kEntry, 4);
    dotdot[kName] = '.';
    dotdot[kName + 1] = '.';
    ps2_mcard_write_page(card, page, dot);
    ps2_mcard_write_page(card, page + 1, dotdot);
    return 0;
}

} // namespace mcard

extern "C" {

// Leaves an erased card that ps2_mcard_probe rejects until ps2_mcard_format has run. Returns 1 on
// success and 0 when memory runs out, with no image left.
int ps2_mcard_init_blank(Ps2Mcard* card) {
    ps2_mcard_free(card);
    card->dirty = 0;
    card->image = static_cast<uint8_t*>(std::malloc(PS2_MCARD_IMAGE_BYTES));
    if (!card->image)
        return 0;
    std::memset(card->image, 0xFF, PS2_MCARD_IMAGE_BYTES);
    return 1;
}

int ps2_mcard_init_image(Ps2Mcard* card, const void* bytes, size_t size) {
    if (!bytes || size != PS2_MCARD_IMAGE_BYTES)
        return 0;
    // A wrong size has been refused by now with the old image intact; from here on the old image
    // is gone, even if the allocation fails. The source bytes must not lie inside it.
    ps2_mcard_free(card);
    card->dirty = 0;
    card->image = static_cast<uint8_t*>(std::malloc(PS2_MCARD_IMAGE_BYTES));
    if (!card->image)
        return 0;
    std::memcpy(card->image, bytes, PS2_MCARD_IMAGE_BYTES);
    return 1;
}

void ps2_mcard_free(Ps2Mcard* card) {
    if (!card)
        return;
    std::free(card->image);
    card->image = nullptr;
}

uint8_t ps2_mcard_ecc_entry(uint8_t byte) { return kEccTable[byte]; }

// Bytes of odd parity fold their index into a and its complement into b. If only byte 5 is set, to
// 0x01, cp is 0x07, a is 5 and b is 0x7A, so the stored inverted bytes are 0x70, 0x05 and 0x7A.
void ps2_mcard_ecc(const uint8_t data[128], uint8_t ecc[3]) {
    unsigned cp = 0, a = 0, b = 0;
    for (unsigned i = 0; i < 128; ++i) {
        uint8_t m = kEccTable[data[i]];
        cp ^= m & 0x77;
        if (m & 0x80) {
            a ^= i;
            b ^= ~i & 0x7F;
        }
    }
    ecc[0] = uint8_t(~cp & 0x77);
    ecc[1] = uint8_t(~b & 0x7F);
    ecc[2] = uint8_t(~a & 0x7F);
}

// Writing through the returned pointer updates neither the ECC nor the dirty flag;
// ps2_mcard_write_page does both.
uint8_t* ps2_mcard_page(Ps2Mcard* card, uint32_t page) {
    if (!card || !card->image || page >= PS2_MCARD_PAGES)
        return nullptr;
    return page_data(card, page);
}

int ps2_mcard_write_page(Ps2Mcard* card, uint32_t page, const uint8_t data[512]) {
    uint8_t* p = ps2_mcard_page(card, page);
    if (!p)
        return 0;
    // The data may overlap the page itself, hence memmove.
    std::memmove(p, data, PS2_MCARD_PAGE_DATA);
    page_changed(card, page);
    return 1;
}

int ps2_mcard_erase_block(Ps2Mcard* card, uint32_t block) {
    if (!card || !card->image || block >= PS2_MCARD_BLOCKS)
        return 0;
    // The spare bytes become 0xFF as well, so an erased page carries no computed ECC: 512 bytes of
    // 0xFF would give 0x77, 0x7F, 0x7F per quarter.
    std::memset(card->image + size_t(block) * PS2_MCARD_BLOCK_PAGES * PS2_MCARD_PAGE_BYTES, 0xFF,
                PS2_MCARD_BLOCK_PAGES * PS2_MCARD_PAGE_BYTES);
    card->dirty = 1;
    return 1;
}

void ps2_mcard_format(Ps2Mcard* card, const Ps2McardTime* time) {
    if (!card || !card->image)
        return;
    for (uint32_t b = 0; b < PS2_MCARD_BLOCKS; ++b)
        ps2_mcard_erase_block(card, b);

    uint8_t sb[PS2_MCARD_CLUSTER_BYTES];
    std::memset(sb, 0, 384);
    std::memset(sb + 384, 0xFF, sizeof sb - 384);
    std::memcpy(sb, kMagic, 28);
    std::memcpy(sb + 28, "1.2.0.0", 7);
    wr16(sb + 40, PS2_MCARD_PAGE_DATA);
    wr16(sb + 42, 2);
    wr16(sb + 44, PS2_MCARD_BLOCK_PAGES);
    wr16(sb + 46, 0xFF00);
    wr32(sb + 48, PS2_MCARD_CLUSTERS);
    wr32(sb + 52, kAllocOffset);
    wr32(sb + 56, kAllocEnd);
    wr32(sb + 60, 0);
    wr32(sb + 64, 1023);
    wr32(sb + 68, 1022);
    wr32(sb + 80, kIndirectCluster);
    // Read back as signed numbers these are -1, which ps2_mcard_probe takes as no bad block.
    for (int i = 0; i < 32; ++i)
        wr32(sb + 208 + 4 * i, 0xFFFFFFFFu);
    sb[336] = 2;
    sb[337] = 0x52;
    wr32(sb + 340, PS2_MCARD_CLUSTER_BYTES);
    wr32(sb + 344, 256);
    wr32(sb + 348, 8);
    wr32(sb + 352, 0xFFFFFFFFu);
    wr32(sb + 356, 0);
    wr32(sb + 368, 8001);
    write_cluster(card, 0, sb);

    uint8_t buf[PS2_MCARD_CLUSTER_BYTES];
    // Unused words hold a number beyond the card, which fat_slot refuses, so n = 8192 has no slot.
    for (uint32_t i = 0; i < 256; ++i)
        wr32(buf + 4 * i, i < kFatClusters ? kFirstFatCluster + i : 0xFFFFFFFFu);
    write_cluster(card, kIndirectCluster, buf);

    for (uint32_t k = 0; k < kFatClusters; ++k) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t n = k * 256 + i;
            // Entry 0 is the root directory's only cluster, and entries from 8127 on lie past the
            // allocatable range; both are marked in use so that find_free passes them over.
            wr32(buf + 4 * i, (n == 0 || n >= kAllocEnd) ? 0xFFFFFFFFu : kEndOfChain);
        }
        write_cluster(card, kFirstFatCluster + k, buf);
    }

    std::memset(buf, 0, sizeof buf);
    write_root_entry(buf, 0x8427, 2, time, ".");
    write_root_entry(buf + PS2_MCARD_ENTRY_BYTES, 0xA426, 0, time, "..");
    write_cluster(card, kAllocOffset, buf);
}

// Fills info from the superblock and returns 0, or -2 when the card is not formatted. After a late
// failure info may be partly filled, but max_alloc is still 0.
int ps2_mcard_probe(const Ps2Mcard* card, Ps2McardInfo* info) {
    if (!info)
        return -2;
    std::memset(info, 0, sizeof *info);
    if (!card || !card->image)
        return -2;
    const uint8_t* sb = card->image;
    if (std::memcmp(sb, kMagic, 28) != 0)
        return -2;
    if (sb[28] == '1' && sb[30] == '0')
        return -2;
    info->clusters_per_card = rd32(sb + 48);
    info->alloc_offset = rd32(sb + 52);
    info->alloc_end = rd32(sb + 56);
    info->root_cluster = rd32(sb + 60);
    info->backup_block1 = rd32(sb + 64);
    info->backup_block2 = rd32(sb + 68);
    for (int i = 0; i < 32; ++i) {
        info->ifc_list[i] = rd32(sb + 80 + 4 * i);
        info->bad_blocks[i] = int32_t(rd32(sb + 208 + 4 * i));
    }

    uint32_t root = cluster_page(info, info->root_cluster, 0);
    if (root == kNoPage)
        return -2;
    if (std::memcmp(page_data(card, root) + kName, ".", 2) != 0 ||
        std::memcmp(page_data(card, root + 1) + kName, "..", 3) != 0)
        return -2;

    // Allocatable clusters: walk from alloc_offset counting clusters of good
    // erase blocks until the limit is reached. Worked out run by run between
    // the (at most 16) bad blocks, so a huge alloc_end costs nothing.
    uint64_t limit = uint64_t(info->clusters_per_card / 1000) * 1000 + 1;
    uint64_t start = info->alloc_offset, end = start + info->alloc_end;
    uint64_t cur = start, counted = 0, walked = end - start;
    bool reached = false;
    while (cur < end && !reached) {
        // Next bad block at or after cur's block.
        uint64_t next_bad = UINT64_MAX;
        // Bad blocks are numbered from the start of the card, eight clusters each, and need not be
        // sorted: each pass picks the nearest one not yet behind cur.
        for (int i = 0; i < 16; ++i) {
            int32_t b = info->bad_blocks[i];
            if (b >= 0 && uint64_t(b) >= cur / 8 && uint64_t(b) < next_bad)
                next_bad = uint64_t(b);
        }
        uint64_t good_end = next_bad == UINT64_MAX ? end : std::min(end, next_bad * 8);
        if (good_end > cur) {
            uint64_t run = good_end - cur;
            if (counted + run >= limit) {
                // The result is a bound on cluster numbers, so bad clusters passed on the way
                // count too. With 8192 clusters the limit is 8001; without bad blocks max_alloc is
                // 8001, and with block 100 bad it is 808 + (8001 - 751) - 49 = 8009.
                walked = cur + (limit - counted) - start;
                reached = true;
                break;
            }
            counted += run;
        }
        cur = next_bad == UINT64_MAX ? end : std::max(cur, std::min(end, next_bad * 8 + 8));
    }
    info->max_alloc = uint32_t(walked);
    return 0;
}

// Counts by the FAT alone, up to max_alloc, and gives up at the first entry that cannot be reached
// rather than return a partial count.
int ps2_mcard_free_clusters(const Ps2Mcard* card, const Ps2McardInfo* info) {
    if (!card || !info)
        return PS2_MCARD_DAMAGED;
    int count = 0;
    for (uint32_t n = 0; n < info->max_alloc; ++n) {
        uint32_t v;
        if (!fat_get(card, info, n, &v))
            return PS2_MCARD_DAMAGED;
        if (!(v & kInUse))
            ++count;
    }
    return count;
}

} // extern "C"
