// The check a card image gets when it is taken into a port: every table the
// card server follows while the game plays is followed once here, so that a
// damaged image is found before the game sees it rather than in the middle of
// a save. On top of the server's own refusals it asks what a sound card
// always holds: no cluster of a live chain is free or shared by two chains
// (a write would then hand it out again, or change two files at once).
#include "iop/card/mcard_internal.h"

#include <bitset>
#include <cstdio>
#include <string>
#include <vector>

using namespace mcard;

namespace {

// The path shown in a reason: bytes that cannot be shown become '?', and a
// deep path keeps its start (one path per pending directory stays small).
std::string child_path(const std::string& parent, const uint8_t* e) {
    constexpr size_t kShown = 200;
    std::string path = parent + "/";
    for (size_t i = 0; i < PS2_MCARD_NAME_BYTES && e[kName + i]; ++i) {
        const uint8_t b = e[kName + i];
        path += b < 0x20 || b >= 0x7F ? '?' : char(b);
    }
    if (path.size() > kShown)
        path = path.substr(0, kShown - 3) + "...";
    return path;
}

struct Checker {
    explicit Checker(const Ps2Mcard* c) : card(c) {}
    const Ps2Mcard* card;
    Ps2McardInfo info{};
    std::vector<uint32_t> fat; // entries 0 .. max_alloc - 1
    std::bitset<PS2_MCARD_CLUSTERS> owned;
    const char* problem = nullptr;
    std::string where; // the entry the problem was found in, or empty

    bool fail(const char* what, const std::string& at = std::string()) {
        problem = what;
        where = at;
        return false;
    }

    bool fat_of(uint32_t n, uint32_t* v) const {
        if (n < fat.size()) {
            *v = fat[n];
            return true;
        }
        return fat_get(card, &info, n, v);
    }

    // Follows the chain from first to its end, claiming each cluster; it must
    // hold at least `needed` clusters. The clusters go to *chain when asked.
    bool walk(uint32_t first, uint64_t needed, const std::string& at, std::vector<uint32_t>* chain = nullptr) {
        uint32_t c = first;
        uint64_t count = 0;
        for (;;) {
            uint32_t v;
            if (cluster_page(&info, c, 0) == kNoPage || !fat_of(c, &v))
                return fail("a chain leads outside the card", at);
            if (owned[c])
                return fail("two chains share a cluster", at);
            if (!(v & kInUse))
                return fail("a chain runs into a free cluster", at);
            owned[c] = true;
            if (chain)
                chain->push_back(c);
            ++count;
            if ((v & kLinkMask) == kEndOfChain)
                break;
            c = v & kLinkMask;
        }
        if (count < needed)
            return fail("a chain is shorter than what it holds", at);
        return true;
    }

    struct Dir {
        uint32_t first;
        uint32_t length;
        uint32_t own_cluster, own_entry; // where its own entry lies
        std::string path;
    };

    bool run() {
        if (ps2_mcard_probe(card, &info) != 0)
            return fail("not a formatted card");
        if (uint64_t(info.alloc_offset) + info.max_alloc > PS2_MCARD_CLUSTERS)
            return fail("the superblock leads outside the card");
        fat.resize(info.max_alloc);
        for (uint32_t n = 0; n < info.max_alloc; ++n) {
            if (!fat_get(card, &info, n, &fat[n]))
                return fail(info.ifc_list[n >> 16] >= PS2_MCARD_CLUSTERS ? "the superblock's FAT list leads outside the card"
                                                                         : "the FAT leads outside the card");
        }
        const uint8_t* dot = page_data(card, cluster_page(&info, info.root_cluster, 0));
        const uint16_t need = PS2_MCARD_EXISTS | PS2_MCARD_DIR | PS2_MCARD_READ | PS2_MCARD_EXECUTE;
        if ((rd16(dot + kMode) & need) != need)
            return fail("the root directory cannot be read");
        if (rd32(dot + kCluster) != info.root_cluster || rd32(dot + kEntry) != 0)
            return fail("a directory does not point back to its entry", "/");
        std::vector<Dir> todo{{info.root_cluster, rd32(dot + kLength), info.root_cluster, 0, ""}};
        while (!todo.empty()) {
            Dir d = todo.back();
            todo.pop_back();
            const std::string shown = d.path.empty() ? "/" : d.path;
            std::vector<uint32_t> chain;
            if (!walk(d.first, (uint64_t(d.length) + 1) / 2, shown, &chain))
                return false;
            const uint8_t* self = page_data(card, cluster_page(&info, d.first, 0));
            if (self[kName] != '.' || self[kName + 1] != 0 || rd32(self + kCluster) != d.own_cluster ||
                rd32(self + kEntry) != d.own_entry)
                return fail("a directory does not point back to its entry", shown);
            // A new entry takes the first free index: without both, it would
            // be written over the directory's own "." or "..".
            const uint8_t* parent = page_data(card, cluster_page(&info, d.first, 1));
            if (d.length < 2 || !(rd16(self + kMode) & PS2_MCARD_EXISTS) || !(rd16(parent + kMode) & PS2_MCARD_EXISTS))
                return fail("a directory lost its \".\" or \"..\" entry", shown);
            for (uint32_t i = 2; i < d.length; ++i) {
                const uint8_t* e = page_data(card, cluster_page(&info, chain[i / 2], i));
                const uint16_t mode = rd16(e + kMode);
                if (!(mode & PS2_MCARD_EXISTS))
                    continue;
                const std::string path = child_path(d.path, e);
                const uint32_t first = rd32(e + kCluster), length = rd32(e + kLength);
                if (mode & PS2_MCARD_DIR) {
                    if (cluster_page(&info, first, 0) == kNoPage)
                        return fail("a chain leads outside the card", path);
                    todo.push_back({first, length, d.first, i, path});
                } else if (int32_t(first) < 0) {
                    if (length != 0)
                        return fail("a chain is shorter than what it holds", path);
                } else if (!walk(first, (uint64_t(length) + PS2_MCARD_CLUSTER_BYTES - 1) / PS2_MCARD_CLUSTER_BYTES,
                                 path)) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace

extern "C" int ps2_mcard_check(const Ps2Mcard* card, char* reason, size_t cap) {
    if (reason && cap)
        reason[0] = 0;
    if (!card || !card->image) {
        if (reason && cap)
            std::snprintf(reason, cap, "no image");
        return -2;
    }
    Checker c(card);
    if (c.run())
        return 0;
    if (reason && cap) {
        if (c.where.empty())
            std::snprintf(reason, cap, "%s", c.problem);
        else
            std::snprintf(reason, cap, "%s in %s", c.problem, c.where.c_str());
    }
    return -2;
}
