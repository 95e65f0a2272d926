// File operations on a card image: path resolution, listings, open, read,
// write, delete, set information, change directory, free entry slots.
// Every cluster and page number taken from the image is checked against the
// card before it is used, so no name or table can reach outside the image.
#include "iop/card/mcard_internal.h"

#include <algorithm>
#include <climits>
#include <vector>

using namespace mcard;

namespace {

// Names an entry by the first cluster of the directory that holds it and its index there, not by
// the cluster of the entry's own data. Two paths that reach the same entry compare equal, which
// the root, current directory and already-open checks rely on.
struct Loc {
    uint32_t cluster = 0, entry = 0;
    bool operator==(const Loc&) const = default;
};

// The root has no entry in a parent directory, so the first entry of its own cluster stands for
// it.
Loc root_loc(const Ps2McardInfo* info) { return {info->root_cluster, 0}; }

// The page must already have been tested against kNoPage. Code that writes through the pointer
// calls page_changed on the same page afterwards.
uint8_t* entry_at(Ps2Mcard* card, uint32_t page) { return page_data(card, page); }
uint16_t mode_of(const uint8_t* e) { return rd16(e + kMode); }
// In a "." entry the cluster and entry fields do not describe data. They say where the directory's
// own entry lies in its parent, and this is how the code climbs the tree.
Loc dot_loc(const uint8_t* dot) { return {rd32(dot + kCluster), rd32(dot + kEntry)}; }

// A stored name may fill its whole field without a terminator, so the scan is bounded by the field
// size.
size_t name_len(const uint8_t* e) { return strnlen(reinterpret_cast<const char*>(e + kName), PS2_MCARD_NAME_BYTES); }
// Comparing lengths first keeps a prefix from matching: "AB" does not equal a stored "ABC".
bool name_is(const uint8_t* e, const char* s, size_t n) {
    return name_len(e) == n && std::memcmp(e + kName, s, n) == 0;
}
bool name_is(const uint8_t* e, const char* s) { return name_is(e, s, std::strlen(s)); }
// "." or "..": a name beginning with '.' followed by its end or by a second '.'.
bool is_dot_name(const uint8_t* e) { return e[kName] == '.' && (e[kName + 1] == 0 || e[kName + 1] == '.'); }

// The result is kNoPage when the location cannot be reached, and callers test for that before
// using the page.
uint32_t loc_page(Ps2Mcard* card, const Ps2McardInfo* info, Loc l) {
    return entry_page(card, info, l.cluster, l.entry);
}

// The entry and location a lookup lands on.
struct Found {
    uint32_t page = kNoPage;
    Loc loc;
};

// Looks one name up in the directory whose own entry is `dir`: 0 found,
// 1 missing, 2 found but hidden, 3 "." or ".." hidden, -100.
int lookup(Ps2Mcard* card, const Ps2McardInfo* info, const uint8_t* dir, const char* name, size_t len, Found* out) {
    // For a directory entry this is where its list of entries starts. The same value becomes the
    // cluster half of the Loc of whatever is found inside.
    uint32_t first = rd32(dir + kCluster);
    bool dot = len == 1 && name[0] == '.';
    bool dotdot = len == 2 && name[0] == '.' && name[1] == '.';
    if (dot || dotdot) {
        // Index 0 of a directory is its "." entry, and both dot names are worked out from it.
        uint32_t dp = entry_page(card, info, first, 0);
        if (dp == kNoPage)
            return PS2_MCARD_DAMAGED;
        const uint8_t* d = entry_at(card, dp);
        // "." gives the directory's real entry in its parent rather than the "." entry itself, so
        // a directory has one Loc whichever way it was reached. The hidden bit, however, is read
        // from the "." entry.
        if (dot) {
            out->loc = dot_loc(d);
            out->page = loc_page(card, info, out->loc);
            if (out->page == kNoPage)
                return PS2_MCARD_DAMAGED;
            return (mode_of(d) & PS2_MCARD_HIDDEN) ? 3 : 0;
        }
        // Going up takes two hops. The cluster field of "." is the parent's first cluster, and the
        // parent's own "." then tells where the parent's entry lies. Here the hidden bit is read
        // from that final entry.
        uint32_t pp = entry_page(card, info, rd32(d + kCluster), 0);
        if (pp == kNoPage)
            return PS2_MCARD_DAMAGED;
        out->loc = dot_loc(entry_at(card, pp));
        out->page = loc_page(card, info, out->loc);
        if (out->page == kNoPage)
            return PS2_MCARD_DAMAGED;
        return (mode_of(entry_at(card, out->page)) & PS2_MCARD_HIDDEN) ? 3 : 0;
    }
    // A directory's length counts entry slots, deleted ones included, so the loop has to test the
    // exists bit on each slot it visits.
    uint32_t length = rd32(dir + kLength);
    EntryCursor cur{card, info, first};
    for (uint32_t i = 0; i < length; ++i) {
        uint32_t p = cur.page(i);
        if (p == kNoPage)
            return PS2_MCARD_DAMAGED;
        const uint8_t* e = entry_at(card, p);
        // A stored name holds its first 32 bytes only.
        if (!(mode_of(e) & PS2_MCARD_EXISTS) || !name_is(e, name, std::min<size_t>(len, PS2_MCARD_NAME_BYTES)))
            continue;
        // The result is filled in for a hidden entry too; the return value alone tells the two
        // cases apart.
        out->loc = {first, i};
        out->page = p;
        return (mode_of(e) & PS2_MCARD_HIDDEN) ? 2 : 0;
    }
    return 1;
}

// Result of a path walk: 0 found, 1 missing last component (page and loc are
// the directory searched, name its wanted name), 2 missing or not a directory
// on the way, 3 hidden, or a negative code.
struct Resolved {
    int result = 0;
    Found at;
    const char* name = nullptr;
    size_t name_len = 0;
};

// Walks the path one component at a time from the root or the current directory. Through the loop,
// dir_page is the page of the entry that cur names, and both move together.
Resolved resolve(Ps2Mcard* card, const Ps2McardInfo* info, const char* path, size_t len) {
    Resolved r;
    size_t pos = 0;
    Loc cur{info->cur_cluster, info->cur_entry};
    if (len > 0 && path[0] == '/') {
        cur = root_loc(info);
        pos = 1;
    }
    uint32_t dir_page = loc_page(card, info, cur);
    if (dir_page == kNoPage) {
        r.result = PS2_MCARD_DAMAGED;
        return r;
    }
    // An empty path or a lone "/" names the starting directory itself. It goes through the "."
    // lookup so that the location has the same form as one found by name; r.name stays null in
    // this case.
    if (pos == len) {
        const uint8_t* e = entry_at(card, dir_page);
        if (!(mode_of(e) & PS2_MCARD_EXISTS))
            r.result = 2;
        else if (mode_of(e) & PS2_MCARD_HIDDEN)
            r.result = 3;
        else {
            int l = lookup(card, info, e, ".", 1, &r.at);
            r.result = l == 3 ? 2 : l;
        }
        return r;
    }
    for (;;) {
        size_t end = pos;
        while (end < len && path[end] != '/')
            ++end;
        // One trailing slash is ignored: in "a/" the slash is the last character, so "a" is the
        // final component, while in "a/b" more is true at "a". "a//" leaves an empty last name,
        // which create_entry refuses.
        bool more = end < len && end + 1 < len;
        const uint8_t* dir = entry_at(card, dir_page);
        // Searching a directory needs both its read and execute bits; having one of them is not
        // enough.
        if ((mode_of(dir) & (PS2_MCARD_READ | PS2_MCARD_EXECUTE)) != (PS2_MCARD_READ | PS2_MCARD_EXECUTE)) {
            r.result = PS2_MCARD_DENIED;
            return r;
        }
        Found f;
        int l = lookup(card, info, dir, path + pos, end - pos, &f);
        if (l < 0) {
            r.result = l;
            return r;
        }
        // On a miss, the directory searched and the wanted name are handed back so that open can
        // create the entry there. For "a/b", a missing "a" gives 2 and a missing "b" gives 1; a
        // hidden last component gives 3.
        if (l != 0) {
            r.at = {dir_page, cur};
            r.name = path + pos;
            r.name_len = end - pos;
            r.result = more ? 2 : l == 1 ? 1 : 3;
            return r;
        }
        // The last component may be a file or a directory. Callers that need a directory test the
        // mode themselves.
        if (!more) {
            r.at = f;
            r.name = path + pos;
            r.name_len = end - pos;
            r.result = 0;
            return r;
        }
        if (!(mode_of(entry_at(card, f.page)) & PS2_MCARD_DIR)) {
            r.result = 2;
            return r;
        }
        // For ".." this is the parent's real location, so the walk goes on from there just as it
        // would after a named directory.
        cur = f.loc;
        dir_page = f.page;
        pos = end + 1;
    }
}

Resolved resolve(Ps2Mcard* card, const Ps2McardInfo* info, const char* path) {
    return resolve(card, info, path, std::strlen(path));
}

// The last argument is whatever other pointer the caller needs non-null, which is a path in some
// calls and a file slot in others.
bool usable(const Ps2Mcard* card, const Ps2McardInfo* info, const void* path) {
    return card && card->image && info && path;
}

// Wildcard matching, memoised on (name position, pattern position) so that
// patterns with many stars stay cheap.
struct Matcher {
    const char* name;
    const char* pat;
    size_t nlen, plen;
    // One cell per pair of positions, both ends included: (nlen + 1) * (plen + 1) cells, holding 0
    // for no match and 1 for a match once solved.
    std::vector<int8_t> memo; // -1 unknown

    bool at(size_t i, size_t j) {
        // The reference survives the recursion inside solve because memo gets its full size before
        // the first call and does not grow afterwards.
        int8_t& m = memo[i * (plen + 1) + j];
        if (m < 0)
            m = solve(i, j) ? 1 : 0;
        return m == 1;
    }

    bool solve(size_t i, size_t j) {
        const char* p = pat + j;
        // With no wildcard left in the pattern, the rest of both texts must be identical. Past
        // this test a wildcard is certain to follow, so the literal loop below stops at it and the
        // pattern position moves forward before at is called again, which ends the recursion.
        if (!std::strpbrk(p, "?*"))
            return std::strcmp(name + i, p) == 0;
        while (pat[j] && pat[j] != '?' && pat[j] != '*') {
            // The end of the name differs from every literal pattern character, so i cannot run
            // past the terminator.
            if (name[i] != pat[j])
                return false;
            ++i;
            ++j;
        }
        if (pat[j] == '?') {
            while (pat[j] == '?') {
                // A '?' reached at the end of the name accepts at once, so "AB" matches "AB?".
                if (!name[i])
                    return true;
                ++i;
                ++j;
            }
            // A run of '?' followed by a star falls through to the star handling; otherwise the
            // rest is solved as a new position.
            if (pat[j] != '*')
                return at(i, j);
        }
        // At a star: skip further wildcards; try each occurrence of the next character.
        while (pat[j] == '*' || pat[j] == '?')
            ++j;
        // A star with nothing but wildcards after it takes whatever is left, even nothing: "A*"
        // matches "A".
        if (!pat[j])
            return true;
        // For "ABAB" against "*B", the 'B' at 1 fails because "BAB" is not "B", and the 'B' at 3
        // succeeds. Without trying later occurrences the match would be lost.
        for (size_t k = i; name[k]; ++k)
            if (name[k] == pat[j] && at(k, j))
                return true;
        return false;
    }
};

// An open file is recognised by port and entry location together, since the same location can
// exist on cards in different ports. With writable_only set, slots open just for reading do not
// count.
bool open_elsewhere(const Ps2McardFile files[3], int port, Loc loc, bool writable_only) {
    for (int s = 0; s < 3; ++s) {
        const Ps2McardFile& f = files[s];
        if (f.open && f.port == uint8_t(port) && f.dir_cluster == loc.cluster && f.dir_entry == loc.entry &&
            (!writable_only || f.writable))
            return true;
    }
    return false;
}

// Clears the entry's exists bit and frees its chain.
int remove_entry(Ps2Mcard* card, const Ps2McardInfo* info, const Ps2McardFile files[3], int port, Loc loc,
                 uint32_t page) {
    uint8_t* e = entry_at(card, page);
    // Removing "." or ".." would cut the links that path walking climbs by.
    if (is_dot_name(e))
        return PS2_MCARD_NOENT;
    // A null table skips the check for open files.
    if (files && open_elsewhere(files, port, loc, false))
        return PS2_MCARD_DENIED;
    // The rest of the entry stays as it was. Clearing this bit is what lets create_entry take the
    // slot again.
    wr16(e + kMode, mode_of(e) & ~PS2_MCARD_EXISTS);
    page_changed(card, page);
    // A file that never received data stores 0xFFFFFFFF here, which reads as -1: there is no chain
    // to free.
    int32_t c = int32_t(rd32(e + kCluster));
    if (c < 0)
        return 0;
    uint32_t n = uint32_t(c);
    for (int steps = 0;; ++steps) {
        uint32_t v;
        // The step limit ends a chain that loops back on itself. By this point the entry is
        // already marked deleted, even when damage is reported.
        if (steps > PS2_MCARD_CLUSTERS || !fat_get(card, info, n, &v))
            return PS2_MCARD_DAMAGED;
        // Drops the in-use flag but writes the link number back unchanged.
        fat_set(card, info, n, v & kLinkMask);
        if ((v & kLinkMask) == kEndOfChain)
            return 0;
        n = v & kLinkMask;
    }
}

// Follows a chain to a wanted position, appending free clusters where it
// ends. Keeps its place, so a long write walks the chain once.
struct ChainGrow {
    // cluster is the one found step links after first. Code that wants another chain builds a new
    // ChainGrow, as write does when the first cluster changes.
    Ps2Mcard* card;
    const Ps2McardInfo* info;
    uint32_t first;
    uint32_t step = 0;
    uint32_t cluster = 0;
    bool started = false;
    uint32_t free_from = 0; // no free cluster below this one since the last allocation
    ChainSeen seen = {};

    // Returns a cluster number, or a negative code. The 64-bit result leaves room for both without
    // confusing a large cluster number with an error.
    int64_t reach(uint32_t want) {
        // Links lead forward only, so an earlier position means starting again from first, with
        // the record of visited clusters cleared as well.
        if (!started || want < step) {
            cluster = first;
            step = 0;
            started = true;
            seen.seen.reset();
            seen.visit(first);
        }
        while (step < want) {
            uint32_t v;
            if (!fat_get(card, info, cluster, &v))
                return PS2_MCARD_DAMAGED;
            if ((v & kInUse) && (v & kLinkMask) != kEndOfChain) {
                // Meeting a cluster a second time means the chain loops; following it would let
                // one position in the file overwrite another.
                if (!seen.visit(v & kLinkMask))
                    return PS2_MCARD_DAMAGED;
                cluster = v & kLinkMask;
            } else {
                // The chain ends before the wanted position, so the current last cluster is linked
                // to a newly found one. Reaching position 2 from a one-cluster chain passes here
                // twice.
                int nc = find_free(card, info, free_from);
                if (nc < 0)
                    return nc;
                free_from = uint32_t(nc) + 1;
                seen.visit(uint32_t(nc));
                fat_set(card, info, cluster, kInUse | uint32_t(nc));
                cluster = uint32_t(nc);
            }
            ++step;
        }
        return cluster;
    }
};

// Creates a file or directory named (name, len) in the directory whose own
// entry is at dir (page, loc). Steps a-g of open.
int create_entry(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardFile* slot, int port, Found dir, const char* name,
                 size_t len, uint32_t flags, const Ps2McardTime* time) {
    bool mkdir = flags & PS2_MCARD_O_MKDIR;
    // A new entry needs a name; an empty one could never be found again.
    if (len == 0)
        return PS2_MCARD_NOENT;
    // The directory's own entry supplies its first cluster and length. The length is written back
    // only near the end, once the new entry is in place.
    const uint8_t* own = entry_at(card, dir.page);
    uint32_t first = rd32(own + kCluster);
    uint32_t length = rd32(own + kLength);
    EntryCursor cur{card, info, first};
    // Stays at length, meaning append, unless the loop finds a deleted slot to reuse.
    uint32_t index = length;
    for (uint32_t i = 0; i < length; ++i) {
        uint32_t p = cur.page(i);
        if (p == kNoPage)
            return PS2_MCARD_DAMAGED;
        if (!(mode_of(entry_at(card, p)) & PS2_MCARD_EXISTS)) {
            index = i;
            break;
        }
    }
    // Index 19 is the last one allowed under this limit, which makes 20 slots with "." and "..".
    // dir.loc.cluster belongs to the directory holding this one's entry, so the root and
    // directories directly inside it are not limited.
    if (index > 19 && dir.loc.cluster != info->root_cluster)
        return PS2_MCARD_DENIED;

    std::memset(slot, 0, sizeof *slot);
    slot->first_cluster = -1;
    slot->port = uint8_t(port);
    slot->readable = (flags & PS2_MCARD_O_READ) ? 1 : 0;
    slot->writable = (flags & PS2_MCARD_O_WRITE) ? 1 : 0;
    // These first name the directory itself. The holder pair keeps that meaning so that
    // update_entry can stamp the directory later, while the dir pair is replaced by the new file's
    // location at the end.
    slot->dir_cluster = slot->holder_cluster = dir.loc.cluster;
    slot->dir_entry = slot->holder_entry = dir.loc.entry;

    uint32_t new_length = length;
    if (index == length) {
        new_length = length + 1;
        // A cluster holds two entries, so an even index needs a new cluster and an odd one uses
        // the second half of the last. Length 5 puts index 5 in cluster position 2, already
        // present; length 6 needs position 3.
        if (index % 2 == 0) {
            ChainGrow grow{card, info, first};
            int64_t r = grow.reach(index / 2);
            if (r < 0)
                return int(r);
        }
    }
    int dir_cluster = 0;
    // The new directory's cluster is obtained before its entry is written, so a card without free
    // clusters returns here with no entry pointing nowhere.
    if (mkdir) {
        dir_cluster = find_free(card, info);
        if (dir_cluster < 0)
            return dir_cluster;
    }
    // Looked up after the chain has grown, because an appended slot may lie in the cluster just
    // added.
    uint32_t page = entry_page(card, info, first, index);
    if (page == kNoPage)
        return PS2_MCARD_DAMAGED;
    uint8_t e[PS2_MCARD_ENTRY_BYTES] = {};
    // A long name is cut to the field size, as lookup cuts the name it searches for, so the same
    // long name finds the entry again. Shorter names are padded by the zeroed buffer.
    std::memcpy(e + kName, name, std::min<size_t>(len, PS2_MCARD_NAME_BYTES));
    wr_time(e + kCreated, time);
    wr_time(e + kModified, time);
    uint16_t extra = uint16_t(flags & PS2_MCARD_O_MODE_BITS);
    if (mkdir) {
        wr16(e + kMode, 0x8427 | extra);
        // Slots 0 and 1 are "." and "..", so a new directory already has length 2.
        wr32(e + kLength, 2);
        wr32(e + kCluster, uint32_t(dir_cluster));
    } else {
        wr16(e + kMode, 0x8417 | extra);
        // Marks a file without data. Read back as a signed number it is -1, the value write and
        // remove_entry test for before following a chain.
        wr32(e + kCluster, 0xFFFFFFFFu);
    }
    ps2_mcard_write_page(card, page, e);
    if (mkdir) {
        int r = make_dir_cluster(card, info, uint32_t(dir_cluster), first, index, time);
        if (r < 0)
            return r;
    }
    // An appended slot becomes part of the directory only when the length is raised, so a failure
    // before this point leaves it outside. With a reused slot the length does not change.
    uint8_t* owner = entry_at(card, dir.page);
    wr_time(owner + kModified, time);
    wr32(owner + kLength, new_length);
    page_changed(card, dir.page);
    if (mkdir)
        return 0;
    slot->modified = 1;
    slot->open = 1;
    // From here the slot names the file's own entry: the directory's first cluster and the index
    // within it.
    slot->dir_cluster = first;
    slot->dir_entry = index;
    return 0;
}

void fill_row(uint8_t* row, const uint8_t* e, const char* name) {
    std::memset(row, 0, PS2_MCARD_ROW_BYTES);
    std::memcpy(row + 0, e + kCreated, 8);
    std::memcpy(row + 8, e + kModified, 8);
    // A directory's length counts entries rather than bytes, so its size field in the row stays
    // zero.
    if (!(mode_of(e) & PS2_MCARD_DIR))
        std::memcpy(row + 16, e + kLength, 4);
    std::memcpy(row + 20, e + kMode, 2);
    std::memcpy(row + 22, e + kAttr2, 2);
    std::memcpy(row + 24, e + kUserAttr, 4);
    // The caller passes a name for "." and "..", whose data comes from real entries that store a
    // different name.
    if (name)
        std::memcpy(row + 32, name, std::strlen(name));
    else
        std::memcpy(row + 32, e + kName, name_len(e));
}

} // namespace

extern "C" {

uint8_t* ps2_mcard_dir_entry(Ps2Mcard* card, const Ps2McardInfo* info, uint32_t first_cluster, uint32_t index) {
    // There is no path here, so card is passed a second time just to satisfy the null test.
    if (!usable(card, info, card))
        return nullptr;
    uint32_t p = entry_page(card, info, first_cluster, index);
    return p == kNoPage ? nullptr : entry_at(card, p);
}

int ps2_mcard_checkpath(const char* text) {
    if (!text)
        return 0;
    // Reading the bytes as unsigned lets values of 0x80 and above through; as signed characters
    // they could be negative and fail the test against 0x20. An empty text passes, so open tests
    // for it separately.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p < 0x20 || *p == '*' || *p == '?')
            return 0;
    return 1;
}

int ps2_mcard_match(const char* name, const char* pattern) {
    if (!name || !pattern)
        return 0;
    Matcher m{name, pattern, std::strlen(name), std::strlen(pattern), {}};
    // Card names hold 32 bytes and requests about a kilobyte; far longer
    // texts are never a match rather than a huge table and a deep recursion.
    if (m.nlen > 1024 || m.plen > 4096)
        return 0;
    m.memo.assign((m.nlen + 1) * (m.plen + 1), -1);
    return m.at(0, 0) ? 1 : 0;
}

int ps2_mcard_getdir(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardDirScan* scan, const char* path, int cont,
                     int limit, uint8_t* rows) {
    if (!usable(card, info, path) || !scan)
        return PS2_MCARD_NOENT;
    size_t plen = std::strlen(path);
    // A first call splits the path at its last slash: "/A/B*" lists "/A" with pattern "B*", and
    // "/B*" keeps the slash as the root. Without a slash the directory part is empty and means the
    // current directory.
    if (!cont) {
        const char* slash = std::strrchr(path, '/');
        size_t dir_len = 0, pattern = 0;
        if (slash) {
            pattern = size_t(slash - path) + 1;
            dir_len = slash == path ? 1 : size_t(slash - path);
        }
        Resolved r = resolve(card, info, path, dir_len);
        if (r.result < 0)
            return r.result;
        if (r.result != 0)
            return PS2_MCARD_NOENT;
        const uint8_t* e = entry_at(card, r.at.page);
        uint32_t dp = entry_page(card, info, rd32(e + kCluster), 0);
        // The "." entry must point back at the entry the path led to. This comes ahead of the
        // directory test, so a mismatch is reported as NOTEMPTY whatever the kind of entry.
        if (dp == kNoPage || !(dot_loc(entry_at(card, dp)) == r.at.loc))
            return PS2_MCARD_NOTEMPTY;
        if (!(mode_of(e) & PS2_MCARD_DIR)) {
            // A negative cluster makes a later continuation call fail instead of listing the
            // directory of an earlier scan.
            scan->dir_cluster = -1;
            return PS2_MCARD_NOENT;
        }
        scan->dir_cluster = int32_t(rd32(e + kCluster));
        // A listing of the root starts at slot 2 and so leaves out "." and ".."; other directories
        // show them.
        scan->next = r.at.loc == root_loc(info) ? 2 : 0;
        // Fixed for the whole scan, so slots appended between calls are not listed.
        scan->count = int32_t(rd32(e + kLength));
        scan->pattern_offset = int32_t(pattern);
    } else if (scan->dir_cluster < 0) {
        return PS2_MCARD_NOENT;
    }
    // The scan stores an offset, not the pattern, so a continuation call has to pass the same path
    // again. The check keeps a shorter path from being read past its end.
    if (scan->pattern_offset < 0 || size_t(scan->pattern_offset) > plen)
        return PS2_MCARD_NOENT;
    const char* pattern = path + scan->pattern_offset;

    int produced = 0;
    EntryCursor cur{card, info, uint32_t(scan->dir_cluster)};
    while (scan->next < scan->count) {
        // Stopping here leaves next on the first entry not yet examined, where a continuation call
        // resumes.
        if (limit != -1 && produced >= limit)
            break;
        uint32_t i = uint32_t(scan->next);
        uint32_t p = cur.page(i);
        if (p == kNoPage)
            return PS2_MCARD_DAMAGED;
        const uint8_t* e = entry_at(card, p);
        // The extra zero byte ends names that fill the whole field, which the matcher needs.
        char name[PS2_MCARD_NAME_BYTES + 1] = {};
        std::memcpy(name, e + kName, name_len(e));
        uint16_t mode = mode_of(e);
        if (!(mode & PS2_MCARD_EXISTS) || (mode & PS2_MCARD_HIDDEN) || !ps2_mcard_match(name, pattern)) {
            ++scan->next;
            continue;
        }
        // A limit of -1 counts matches without filling rows. It also moves next to the end, so
        // listing after a count needs a fresh first call.
        if (limit != -1) {
            const uint8_t* shown = e;
            const char* shown_name = nullptr;
            if (i < 2) {
                // "." describes the directory itself, ".." its parent.
                uint32_t dp = entry_page(card, info, uint32_t(scan->dir_cluster), 0);
                if (dp == kNoPage)
                    return PS2_MCARD_DAMAGED;
                Loc own = dot_loc(entry_at(card, dp));
                // For "..", own.cluster is the parent's first cluster, and the "." found there
                // gives the parent's own entry.
                if (i == 1) {
                    uint32_t pp = entry_page(card, info, own.cluster, 0);
                    if (pp == kNoPage)
                        return PS2_MCARD_DAMAGED;
                    own = dot_loc(entry_at(card, pp));
                }
                uint32_t op = loc_page(card, info, own);
                if (op == kNoPage)
                    return PS2_MCARD_DAMAGED;
                shown = entry_at(card, op);
                shown_name = i == 0 ? "." : "..";
            }
            if (rows)
                fill_row(rows + size_t(produced) * PS2_MCARD_ROW_BYTES, shown, shown_name);
        }
        ++produced;
        ++scan->next;
    }
    return produced;
}

int ps2_mcard_open(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardFile files[3], int port, const char* path,
                   uint32_t flags, const Ps2McardTime* time) {
    // Creating implies writing, so the permission and sharing checks for writers apply as well.
    if (flags & PS2_MCARD_O_CREATE)
        flags |= PS2_MCARD_O_WRITE;
    if (!usable(card, info, path) || !files || !*path || !ps2_mcard_checkpath(path))
        return PS2_MCARD_NOENT;
    int s = 0;
    while (s < 3 && files[s].open)
        ++s;
    if (s == 3)
        return PS2_MCARD_NOSLOT;
    Ps2McardFile* slot = &files[s];
    // The slot is cleared now, but open is set only on success, so an error return leaves the slot
    // free for the next call.
    std::memset(slot, 0, sizeof *slot);
    slot->first_cluster = -1;

    Resolved r = resolve(card, info, path);
    if (r.result < 0)
        return r.result;
    if (r.result == 2)
        return PS2_MCARD_NOENT;
    if (r.result == 3)
        return PS2_MCARD_DENIED;
    if (r.result == 1) {
        // For a missing name, r.at is the directory searched; new directories are accepted only
        // when that is the root.
        if ((flags & PS2_MCARD_O_MKDIR) && !(r.at.loc == root_loc(info)))
            return PS2_MCARD_DENIED;
        if (!(flags & (PS2_MCARD_O_MKDIR | PS2_MCARD_O_CREATE)))
            return PS2_MCARD_NOENT;
        int c = create_entry(card, info, slot, port, r.at, r.name, r.name_len, flags, time);
        if (c < 0)
            return c;
        // Making a directory opens nothing: it returns 0 on success, not a slot number.
        return (flags & PS2_MCARD_O_MKDIR) ? 0 : s;
    }
    uint8_t* e = entry_at(card, r.at.page);
    if (flags == 0 && !(mode_of(e) & PS2_MCARD_EXISTS))
        return PS2_MCARD_NOENT;
    if (flags & PS2_MCARD_O_MKDIR)
        return PS2_MCARD_NOENT;

    uint16_t mode = mode_of(e);
    slot->port = uint8_t(port);
    slot->readable = (flags & PS2_MCARD_O_READ) ? 1 : 0;
    slot->writable = (flags & PS2_MCARD_O_WRITE) ? 1 : 0;
    slot->dir_cluster = r.at.loc.cluster;
    slot->dir_entry = r.at.loc.entry;
    if ((slot->writable && !(mode & PS2_MCARD_WRITE)) || (slot->readable && !(mode & PS2_MCARD_READ)))
        return PS2_MCARD_DENIED;
    // The "." of the directory containing the entry tells where that directory's own entry lies,
    // which update_entry needs for its time stamp.
    uint32_t hp = entry_page(card, info, r.at.loc.cluster, 0);
    if (hp == kNoPage)
        return PS2_MCARD_DAMAGED;
    Loc holder = dot_loc(entry_at(card, hp));
    slot->holder_cluster = holder.cluster;
    slot->holder_entry = holder.entry;

    // For a directory, size is a count of entries, and is_dir makes write refuse the slot.
    if (mode & PS2_MCARD_DIR) {
        if ((mode & (PS2_MCARD_READ | PS2_MCARD_EXECUTE)) != (PS2_MCARD_READ | PS2_MCARD_EXECUTE))
            return PS2_MCARD_DENIED;
        slot->open = 1;
        slot->is_dir = 1;
        slot->first_cluster = int32_t(rd32(e + kCluster));
        slot->size = rd32(e + kLength);
        return s;
    }
    if (slot->writable) {
        // One writer per file. This slot is not yet marked open, so it cannot match itself.
        if (open_elsewhere(files, port, r.at.loc, true))
            return PS2_MCARD_DENIED;
        if (flags & PS2_MCARD_O_CREATE) {
            // Creating over an existing file removes it and makes a new entry, so its old data is
            // gone. Removal refuses a file open in any slot, readers included, and that comes back
            // as NOREMOVE.
            int rm = remove_entry(card, info, files, port, r.at.loc, r.at.page);
            if (rm == PS2_MCARD_DAMAGED)
                return rm;
            if (rm < 0)
                return PS2_MCARD_NOREMOVE;
            Found dir;
            dir.loc = holder;
            dir.page = loc_page(card, info, holder);
            if (dir.page == kNoPage)
                return PS2_MCARD_DAMAGED;
            // The new entry takes the first deleted slot of the directory, which may lie before
            // the old one, so create_entry sets the slot's location afresh.
            int c = create_entry(card, info, slot, port, dir, r.name, r.name_len, flags, time);
            return c < 0 ? c : s;
        }
    }
    slot->first_cluster = int32_t(rd32(e + kCluster));
    slot->size = rd32(e + kLength);
    slot->readable = slot->readable && (mode & PS2_MCARD_READ);
    slot->writable = slot->writable && (mode & PS2_MCARD_WRITE);
    slot->open = 1;
    return s;
}

int ps2_mcard_read(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file, void* dst, uint32_t length) {
    if (!usable(card, info, file) || (!dst && length))
        return PS2_MCARD_NOENT;
    if (file->position >= file->size)
        return 0;
    uint32_t n = std::min(length, file->size - file->position);
    // The byte count is returned as an int, so one call is capped at INT_MAX and the caller reads
    // the rest with another.
    if (n > uint32_t(INT_MAX))
        n = uint32_t(INT_MAX);
    if (n == 0)
        return 0;
    if (file->first_cluster < 0)
        return PS2_MCARD_FULL;
    uint8_t* out = static_cast<uint8_t*>(dst);
    uint32_t done = 0;
    // c is the cluster step links into the chain. Both carry over between passes, so a long read
    // walks the chain once.
    uint32_t step = 0, c = uint32_t(file->first_cluster);
    while (done < n) {
        uint32_t want = file->position / PS2_MCARD_CLUSTER_BYTES;
        if (want < step) {
            step = 0;
            c = uint32_t(file->first_cluster);
        }
        while (step < want) {
            uint32_t v;
            if (c > kMaxFatIndex || !fat_get(card, info, c, &v))
                return PS2_MCARD_DAMAGED;
            // The size promises data here but the chain has already ended.
            if (!(v & kInUse) || (v & kLinkMask) == kEndOfChain)
                return PS2_MCARD_FULL;
            c = v & kLinkMask;
            ++step;
        }
        uint32_t in = file->position % PS2_MCARD_CLUSTER_BYTES;
        // A piece stops at the cluster's end, because the next cluster in the chain can lie
        // anywhere on the card.
        uint32_t piece = std::min(n - done, PS2_MCARD_CLUSTER_BYTES - in);
        uint32_t page = cluster_page(info, c, 0);
        if (page == kNoPage)
            return PS2_MCARD_DAMAGED;
        // The piece may span the cluster's two pages.
        uint32_t left = piece, at = in, to = done;
        while (left) {
            uint32_t pg = page + at / PS2_MCARD_PAGE_DATA, off = at % PS2_MCARD_PAGE_DATA;
            uint32_t k = std::min(left, PS2_MCARD_PAGE_DATA - off);
            std::memcpy(out + to, page_data(card, pg) + off, k);
            left -= k;
            at += k;
            to += k;
        }
        done += piece;
        // The position moves with each piece, so after an error it stands past the bytes already
        // copied.
        file->position += piece;
    }
    return int(done);
}

int ps2_mcard_update_entry(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file, const Ps2McardTime* time) {
    if (!usable(card, info, file))
        return PS2_MCARD_LOST;
    uint32_t fp = entry_page(card, info, file->dir_cluster, file->dir_entry);
    if (fp == kNoPage)
        return PS2_MCARD_LOST;
    // Both pages are found before either is changed, so a bad holder location leaves the file's
    // entry untouched.
    uint32_t hp = entry_page(card, info, file->holder_cluster, file->holder_entry);
    if (hp == kNoPage)
        return PS2_MCARD_DAMAGED;
    uint8_t* e = entry_at(card, fp);
    uint16_t mode = mode_of(e);
    // The closed bit is off while the slot has unsaved changes; a call with modified at zero turns
    // it back on.
    mode = file->modified ? uint16_t(mode & ~PS2_MCARD_CLOSED) : uint16_t(mode | PS2_MCARD_CLOSED);
    wr16(e + kMode, mode);
    wr_time(e + kModified, time);
    // A first cluster of -1 is stored as 0xFFFFFFFF, the same mark create_entry uses for a file
    // without data.
    wr32(e + kCluster, uint32_t(file->first_cluster));
    wr32(e + kLength, file->size);
    page_changed(card, fp);
    uint8_t* h = entry_at(card, hp);
    wr_time(h + kModified, time);
    page_changed(card, hp);
    return 0;
}

int ps2_mcard_write(Ps2Mcard* card, const Ps2McardInfo* info, Ps2McardFile* file, const void* src,
                    uint32_t length, const Ps2McardTime* time) {
    if (!usable(card, info, file) || (!src && length))
        return PS2_MCARD_NOENT;
    // A directory's clusters hold its entries: bytes written there would wreck it.
    if (file->is_dir)
        return PS2_MCARD_DENIED;
    if (length > uint32_t(INT_MAX))
        length = uint32_t(INT_MAX);
    // An empty write still refreshes the entry and its time stamps.
    if (length == 0)
        return ps2_mcard_update_entry(card, info, file, time);
    // The first write clears the closed bit on the card before any data changes, so a write cut
    // short can be recognised from the entry.
    if (!file->modified) {
        file->modified = 1;
        int u = ps2_mcard_update_entry(card, info, file, time);
        if (u < 0)
            return u;
    }
    const uint8_t* in = static_cast<const uint8_t*>(src);
    uint32_t done = 0;
    // The 0 is only a placeholder; the loop replaces the walker once the file's first cluster is
    // known.
    ChainGrow grow{card, info, 0};
    while (done < length) {
        if (file->first_cluster < 0) {
            int nc = find_free(card, info);
            if (nc < 0)
                return nc;
            file->first_cluster = nc;
            // The first cluster goes into the entry at once, so a later failure does not leave it
            // in use with nothing pointing at it.
            int u = ps2_mcard_update_entry(card, info, file, time);
            if (u < 0)
                return u;
        }
        if (!grow.started || grow.first != uint32_t(file->first_cluster))
            grow = ChainGrow{card, info, uint32_t(file->first_cluster)};
        // When the position lies beyond the end of the chain, the clusters in between are added
        // too.
        int64_t c = grow.reach(file->position / PS2_MCARD_CLUSTER_BYTES);
        if (c < 0)
            return int(c);
        uint32_t page = cluster_page(info, uint32_t(c), 0);
        if (page == kNoPage)
            return PS2_MCARD_DAMAGED;
        uint32_t at = file->position % PS2_MCARD_CLUSTER_BYTES;
        uint32_t piece = std::min(length - done, PS2_MCARD_CLUSTER_BYTES - at);
        uint32_t left = piece, from = done;
        while (left) {
            uint32_t pg = page + at / PS2_MCARD_PAGE_DATA, off = at % PS2_MCARD_PAGE_DATA;
            uint32_t k = std::min(left, PS2_MCARD_PAGE_DATA - off);
            std::memcpy(page_data(card, pg) + off, in + from, k);
            page_changed(card, pg);
            left -= k;
            at += k;
            from += k;
        }
        done += piece;
        file->position += piece;
        // Overwriting inside the file keeps its size. The slot's size can run ahead of the entry
        // until the update after the loop.
        if (file->position > file->size)
            file->size = file->position;
    }
    int u = ps2_mcard_update_entry(card, info, file, time);
    return u < 0 ? u : int(done);
}

int ps2_mcard_delete(Ps2Mcard* card, Ps2McardInfo* info, Ps2McardFile files[3], int port, const char* path,
                     uint32_t flags) {
    if (!usable(card, info, path))
        return PS2_MCARD_NOENT;
    if (flags)
        return PS2_MCARD_UNSUPPORTED;
    Resolved r = resolve(card, info, path);
    if (r.result < 0)
        return r.result;
    if (r.result != 0)
        return PS2_MCARD_NOENT;
    const uint8_t* e = entry_at(card, r.at.page);
    uint16_t mode = mode_of(e);
    if (!(mode & PS2_MCARD_EXISTS))
        return PS2_MCARD_NOENT;
    if (!(mode & PS2_MCARD_WRITE))
        return PS2_MCARD_DENIED;
    // "/" resolves to the root's own location, and so does any other path that ends there, such as
    // ".." from a directory inside it.
    if (r.at.loc == root_loc(info))
        return PS2_MCARD_NOENT;
    if (mode & PS2_MCARD_DIR) {
        uint32_t length = rd32(e + kLength);
        EntryCursor cur{card, info, rd32(e + kCluster)};
        // Starts at 2 because "." and ".." are present even in an empty directory. Deleted slots
        // do not count as contents.
        for (uint32_t i = 2; i < length; ++i) {
            uint32_t p = cur.page(i);
            if (p == kNoPage)
                return PS2_MCARD_DAMAGED;
            if (mode_of(entry_at(card, p)) & PS2_MCARD_EXISTS)
                return PS2_MCARD_NOTEMPTY;
        }
    }
    const int removed = remove_entry(card, info, files, port, r.at.loc, r.at.page);
    // The current directory deleted: paths relative to it would walk freed
    // clusters (and a new entry would go into one), so it becomes the root.
    if (removed == 0 && r.at.loc == Loc{info->cur_cluster, info->cur_entry}) {
        info->cur_cluster = info->root_cluster;
        info->cur_entry = 0;
    }
    return removed;
}

int ps2_mcard_setinfo(Ps2Mcard* card, Ps2McardInfo* info, const char* path, const uint8_t row[64], uint32_t flags) {
    if (!usable(card, info, path) || !row)
        return PS2_MCARD_NOENT;
    Resolved r = resolve(card, info, path);
    if (r.result < 0)
        return r.result;
    if (r.result == 3)
        return PS2_MCARD_DENIED;
    if (r.result != 0)
        return PS2_MCARD_NOENT;
    // Protects the root's "." and "..", the first of which also stands for the root itself.
    if (r.at.loc.cluster == info->root_cluster && r.at.loc.entry < 2)
        return PS2_MCARD_DENIED;
    char name[PS2_MCARD_NAME_BYTES];
    std::memcpy(name, row + 32, sizeof name);
    // Forcing the last byte to zero limits a new name to one byte less than the field and makes
    // the string calls below well defined.
    name[PS2_MCARD_NAME_BYTES - 1] = 0;
    size_t nlen = std::strlen(name);
    // All the rename checks run before the first change to the entry, so a refused rename leaves
    // the times, attributes and mode alone too.
    if (flags & 0x10) {
        if (nlen == 0 || !std::strcmp(name, ".") || !std::strcmp(name, "..") || std::strchr(name, '/') ||
            !ps2_mcard_checkpath(name))
            return PS2_MCARD_NOENT;
        if (r.at.loc.entry < 2)
            return PS2_MCARD_NOENT;
        uint32_t hp = entry_page(card, info, r.at.loc.cluster, 0);
        if (hp == kNoPage)
            return PS2_MCARD_DAMAGED;
        // Finds the entry of the directory that holds the target, because lookup searches from a
        // directory's own entry.
        uint32_t op = loc_page(card, info, dot_loc(entry_at(card, hp)));
        if (op == kNoPage)
            return PS2_MCARD_DAMAGED;
        Found f;
        int l = lookup(card, info, entry_at(card, op), name, nlen, &f);
        if (l < 0)
            return l;
        // The search does not leave out the target itself, so renaming an entry to its present
        // name is refused too.
        if (l == 0)
            return PS2_MCARD_NOENT;
        if (l == 2)
            return PS2_MCARD_DENIED;
    }
    uint8_t* e = entry_at(card, r.at.page);
    if (flags & 0x08)
        std::memcpy(e + kUserAttr, row + 24, 4);
    if ((flags & 0x04) || (flags & 0x200)) {
        // The two masks are complements, so each bit comes from exactly one side. A directory mode
        // of 0x8427 with 0x0005 in the row keeps 0x8420 and becomes 0x8425.
        uint16_t mode = mode_of(e);
        if (mode & PS2_MCARD_DIR)
            wr16(e + kMode, uint16_t((mode & 0xE7F0) | (rd16(row + 20) & 0x180F)));
    }
    if (flags & 0x01)
        std::memcpy(e + kCreated, row + 0, 8);
    if (flags & 0x02)
        std::memcpy(e + kModified, row + 8, 8);
    if (flags & 0x10)
        std::memcpy(e + kName, name, sizeof name);
    page_changed(card, r.at.page);
    return 0;
}

int ps2_mcard_chdir(Ps2Mcard* card, Ps2McardInfo* info, const char* path, char out[1024]) {
    if (!usable(card, info, path) || !out)
        return PS2_MCARD_NOENT;
    Resolved r = resolve(card, info, path);
    if (r.result < 0)
        return r.result;
    // A hidden directory is refused like a missing one; the current
    // directory only ever names a directory.
    if (r.result != 0)
        return PS2_MCARD_NOENT;
    Loc cur = r.at.loc;
    uint32_t page = r.at.page;
    const uint8_t* e = entry_at(card, page);
    if (name_is(e, "..")) {
        page = entry_page(card, info, cur.cluster, 0);
        if (page == kNoPage)
            return PS2_MCARD_DAMAGED;
        e = entry_at(card, page);
    }
    // The root is reached as its own "." entry, whose fields are followed to get the location to
    // store.
    if (name_is(e, ".")) {
        cur = dot_loc(e);
        page = loc_page(card, info, cur);
        if (page == kNoPage)
            return PS2_MCARD_DAMAGED;
        e = entry_at(card, page);
    }
    if (!(mode_of(e) & PS2_MCARD_DIR))
        return PS2_MCARD_NOENT;

    // Absolute path: prepend names up to the root.
    char text[1024];
    size_t tlen = 0;
    text[0] = 0;
    Loc at = cur;
    for (int names = 0;; ++names) {
        // The climb ends at the entry named ".", which stands for the root. For the root itself
        // this happens at once, text stays empty and the result is "/".
        if (name_is(e, "."))
            break;
        // Stops a climb through directories whose parent links form a loop.
        if (names == 65)
            return PS2_MCARD_DAMAGED;
        size_t n = name_len(e);
        // Leaves room in out for the leading slash and the terminator: at most 1022 characters of
        // text, plus those two, make 1024.
        if (n + 1 + tlen + 1 > 1023)
            return PS2_MCARD_DAMAGED;
        if (tlen) {
            // The regions overlap, hence memmove; tlen + 1 takes the terminator along. With "B" in
            // text and "A" next, "B" moves to offset 2, the slash goes to 1 and "A" to 0, giving
            // "A/B".
            std::memmove(text + n + 1, text, tlen + 1);
            text[n] = '/';
            tlen += n + 1;
        } else {
            text[n] = 0;
            tlen = n;
        }
        std::memcpy(text, e + kName, n);
        uint32_t hp = entry_page(card, info, at.cluster, 0);
        if (hp == kNoPage)
            return PS2_MCARD_DAMAGED;
        at = dot_loc(entry_at(card, hp));
        uint32_t op = loc_page(card, info, at);
        if (op == kNoPage)
            return PS2_MCARD_DAMAGED;
        e = entry_at(card, op);
    }
    out[0] = '/';
    std::memcpy(out + 1, text, tlen + 1);
    // The current directory changes only after the whole path has been built, so an error leaves
    // both it and out as they were.
    info->cur_cluster = cur.cluster;
    info->cur_entry = cur.entry;
    return 0;
}

int ps2_mcard_entspace(Ps2Mcard* card, Ps2McardInfo* info, const char* path) {
    if (!usable(card, info, path))
        return PS2_MCARD_NOENT;
    Resolved r = resolve(card, info, path);
    if (r.result < 0)
        return r.result;
    if (r.result != 0)
        return PS2_MCARD_NOENT;
    const uint8_t* e = entry_at(card, r.at.page);
    // Only a directory has entry slots; a file's data is not walked as entries.
    if (!(mode_of(e) & PS2_MCARD_DIR))
        return PS2_MCARD_NOENT;
    uint32_t length = rd32(e + kLength);
    if (length == 0)
        return 0;
    EntryCursor cur{card, info, rd32(e + kCluster)};
    // An odd length leaves the second half of the last cluster unused, which is one free slot.
    // Length 5 with one deleted entry gives 1 + 1 = 2.
    int free_slots = int(length % 2);
    for (uint32_t i = 0; i < length; ++i) {
        uint32_t p = cur.page(i);
        if (p == kNoPage)
            return PS2_MCARD_DAMAGED;
        if (!(mode_of(entry_at(card, p)) & PS2_MCARD_EXISTS))
            ++free_slots;
    }
    return free_slots;
}

} // extern "C"
