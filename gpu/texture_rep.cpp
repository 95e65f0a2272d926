// Texture replacement inside the hardware renderer (see texture_rep.h).
#include "gpu/texture_rep.h"

#include "gpu/ps2_gpu.h"
#include "runtime/ps2_gs.h"
#include "texture_replacement/gs_texture_decode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ps2gpu {

namespace {

using u8 = uint8_t;
using u32 = uint32_t;
using i32 = int32_t;
using u64 = uint64_t;

// Page numbers run from 0 to 511 and wrap. One page is 2048 words, or 8 KiB, of rep_gs->mem, as
// content_hash reads it.
constexpr u32 kPages = 512;
// All ones serves as "no value": a page whose hash was not computed yet, an entry with no recorded
// change, or a compaction that moved nothing.
constexpr u64 kAll = ~u64(0);
// Keeps TEX0 bits 0 to 33, 51 to 54 and 56 to 60. Two draws that differ in the other bits share an
// entry; the palette itself is told apart by the hash in key.clut.
constexpr u64 kTexKeyMask = 0x1f780003ffffffffull;
constexpr size_t kMaxEntries = 65536;
constexpr size_t kMaxNames = 262144;
constexpr size_t kMaxSeen = 262144;
constexpr size_t kMaxQueued = 1048575;
constexpr u64 kDefaultPicLimit = u64(32) << 20;
constexpr ps2gpu::Buf kBufRep = static_cast<ps2gpu::Buf>(4);

// count must stay below 32, since shifting 1u by 32 is undefined. For example, field(v, 26, 4)
// yields 0 to 15, which callers use as a power of two for the texture width.
inline u32 field(u64 v, int first, int count) {
    return u32(v >> first) & ((1u << count) - 1);
}

// Brackets a use of the device.
struct DevUse {
    Dev* dev;
    explicit DevUse(Dev* d) : dev(d) { dev->acquire(); }
    ~DevUse() { dev->release(); }
    // Copying is deleted so that one acquire is matched by exactly one release.
    DevUse(const DevUse&) = delete;
    DevUse& operator=(const DevUse&) = delete;
};

// Both ends are included and the range may wrap past page 511. With first = 510 and last = 1 the
// result is 3 % 512 + 1 = 4, for pages 510, 511, 0 and 1. The result lies between 1 and 512.
u32 page_count(u32 first, u32 last) {
    return (last + kPages - first) % kPages + 1;
}

// The set bits of the mask are 19, 20, 27, 36 and 44, the GS formats whose texels index a palette.
// The psm < 64 test comes first because a shift by 64 or more is undefined.
bool indexed(u32 psm) {
    return psm < 64 && (0x101008180000ull >> psm & 1);
}

// Squeezes the three TEXA fields into 24 bits: bits 0 to 7 stay, bit 15 stays, and bits 32 to 39
// move down to 16 to 23. For example, 0x8000008040 becomes 0x808040.
u32 packed_texa(u64 texa) {
    return field(texa, 0, 8) | field(texa, 15, 1) << 15 | field(texa, 32, 8) << 16;
}

// FNV-1a hash over the first 1024 bytes of the palette memory, redone only when clut_loads differs
// from the count at the last hash. This relies on clut_loads changing whenever the palette does.
u64 clut_content(TexRep* t) {
    const Ps2Gs* gs = t->rep_gs;
    if (t->clut_hash_loads != gs->clut_loads) {
        u64 h = 0xcbf29ce484222325ull;
        const u8* bytes = reinterpret_cast<const u8*>(gs->clut);
        for (u32 i = 0; i < 1024; ++i)
            h = (h ^ bytes[i]) * 0x100000001b3ull;
        t->clut_hash = h;
        t->clut_hash_loads = gs->clut_loads;
    }
    return t->clut_hash;
}

// A stored limit of 0 selects the default of 32 MiB per picture.
u64 pic_limit(const TexRep* t) {
    return t->pic_limit ? t->pic_limit : kDefaultPicLimit;
}

// True when placing bytes now would pass this picture's limit; starts a new
// count when the picture moved.
bool over_picture_limit(TexRep* t, u64 bytes) {
    if (t->pic_number != t->picture) {
        t->pic_number = t->picture;
        t->pic_bytes = 0;
        return false;
    }
    // The first placement in a picture passes whatever its size, so a texture larger than the
    // limit still gets its turn. After that the sum decides: with a 32 MiB limit and 30 MiB
    // placed, 4 MiB more is refused. Nothing is added here; add_rep does the counting.
    return t->pic_bytes != 0 && pic_limit(t) < t->pic_bytes + bytes;
}

bool upscaling(const TexRep* t) {
    return t->up_factor != 0;
}

// The memo goes together with the entries because both hold indices into reps, which no longer
// match once reps is rebuilt.
void clear_entries(TexRep* t) {
    t->entries.clear();
    t->memo = RepMemo{};
}

// ---- Naming ----

const u8* decode_texture(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last) {
    if (t->decode_stamp != 0 && key.tex0 == t->decode_key.tex0 && key.clut == t->decode_key.clut &&
        key.texa == t->decode_key.texa) {
        bool fresh = true;
        // A page stamped after decode_stamp was written since the decode, so the buffer is out of
        // date. With decode_stamp 40, page stamps of 12 and 40 pass and 41 forces a new decode.
        for (u32 i = 0, n = page_count(first, last); i < n && fresh; ++i)
            fresh = t->page_stamp[(first + i) % kPages] <= t->decode_stamp;
        if (fresh)
            return t->decode_buf.data();
    }
    const u32 w = 1u << field(prim->tex0, 26, 4), h = 1u << field(prim->tex0, 30, 4);
    t->decode_buf.resize(size_t(w) * h * 4);
    // Zero marks the buffer as holding nothing, so a failed decode is not taken for a valid one on
    // the next call.
    t->decode_stamp = 0;
    if (!ps2_texpack_decode(t->rep_gs, prim->tex0, prim->texa, nullptr, t->decode_buf.data()))
        return nullptr;
    t->decode_key = key;
    t->decode_key.area = 0;
    t->decode_stamp = t->page_gen;
    return t->decode_buf.data();
}

// Returns the texels that the texture's own name is computed from: the whole texture when area is
// 0, otherwise a tightly packed copy of the area. The result points into decode_buf or area_buf,
// so a later call can overwrite it.
const u8* texture_texels(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last, u32* width,
                         u32* height) {
    const u32 tw = 1u << field(prim->tex0, 26, 4);
    *width = tw;
    *height = 1u << field(prim->tex0, 30, 4);
    const u8* whole = decode_texture(t, prim, key, first, last);
    if (!whole || key.area == 0)
        return whole;
    // An area packs left, top, width and height into 16 bits each, from the lowest bits up. For
    // left 4 and top 2 in a texture 64 wide, the first row is copied from byte (2 * 64 + 4) * 4 =
    // 528. The area must lie inside the texture.
    const u32 left = u32(key.area & 0xffff), top = u32(key.area >> 16 & 0xffff);
    const u32 w = u32(key.area >> 32 & 0xffff), h = u32(key.area >> 48);
    t->area_buf.resize(size_t(w) * h * 4);
    for (u32 i = 0; i < h; ++i)
        std::memcpy(t->area_buf.data() + size_t(i) * w * 4, whole + (size_t(top + i) * tw + left) * 4, size_t(w) * 4);
    *width = w;
    *height = h;
    return t->area_buf.data();
}

// Builds a 128-bit key from the raw texel values of the area (or of the whole texture), the
// palette hash, TEXA and the format bits. It needs no decode, which lets name_texture recognise
// known texels before decoding them.
ZoneKey zone_key(TexRep* t, u64 tex0, const TexKey& key) {
    u32 left = 0, top = 0, w = 1u << field(tex0, 26, 4), h = 1u << field(tex0, 30, 4);
    if (key.area) {
        left = u32(key.area & 0xffff);
        top = u32(key.area >> 16 & 0xffff);
        w = u32(key.area >> 32 & 0xffff);
        h = u32(key.area >> 48);
    }
    // Drops the base address in bits 0 to 13, so the same texels at another address give the same
    // key.
    const u64 tt = key.tex0 & ~u64(0x3fff);
    const u64 g = key.area * 0xd6e8feb86659fd93ull ^ key.clut ^ tt * 0x9e3779b97f4a7c15ull ^ (u64(key.texa) << 17);
    u64 a = key.clut * 0x9e3779b97f4a7c15ull ^ key.area ^ g ^ (g >> 31);
    u64 b = key.clut * 0xc2b2ae3d27d4eb4full ^ tt ^ key.area * 0x165667b19e3779f9ull ^ (u64(key.texa) << 34);
    t->zone_row.resize(size_t(w) + 1);
    for (u32 i = 0; i < h; ++i) {
        ps2_gs_read_row(t->rep_gs->mem, field(tex0, 20, 6), field(tex0, 0, 14), field(tex0, 14, 6), left, top + i, w,
                        t->zone_row.data());
        // Texels are hashed in pairs, so an odd width reads one slot past the row. With w = 5 the
        // pairs are (0,1), (2,3) and (4,5). The buffer is reused, so without this zero slot 5
        // could hold a leftover from a wider texture and change the key.
        t->zone_row[w] = 0;
        for (u32 j = 0; 2 * j < w; ++j) {
            const u64 l = u64(t->zone_row[2 * j]) | u64(t->zone_row[2 * j + 1]) << 32;
            b = (b ^ l) * 0xc4ceb9fe1a85ec53ull;
            b ^= b >> 29;
            a = (a ^ l) * 0xff51afd7ed558ccdull;
            a ^= a >> 32;
        }
        a = (a ^ i) * 0x9e3779b97f4a7c15ull;
    }
    return ZoneKey{a ^ (a >> 33), b ^ (b >> 31)};
}

bool pack_has(const TexRep* t, u64 name) {
    return t->pack && ps2_texpack_has(t->pack, name);
}

// Writes one line per naming and stops after 2,000,000 lines. In the output "zone" is the area the
// draw asked for, while "area" is the size in e.rect, which is 0x0 when the name was not found
// through a larger part of the texture.
void log_naming(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, const TexEntry& e) {
    if (!t->naming_log || t->naming_lines > 1999999)
        return;
    t->naming_lines++;
    const u64 tex0 = prim->tex0;
    const u64 a = key.area;
    std::fprintf(t->naming_log,
                 "pic=%llu tbp=%u tbw=%u psm=%u tw=%u th=%u zone=%ux%u@%u,%u clut_loads=%llu clut=%016llx texa=%06x "
                 "own=%016llx name=%016llx match=%d area=%ux%u\n",
                 (unsigned long long)t->picture, field(tex0, 0, 14), field(tex0, 14, 6), field(tex0, 20, 6),
                 field(tex0, 26, 4), field(tex0, 30, 4), u32(a >> 32 & 0xffff), u32(a >> 48), u32(a & 0xffff),
                 u32(a >> 16 & 0xffff), (unsigned long long)t->rep_gs->clut_loads, (unsigned long long)key.clut,
                 key.texa, (unsigned long long)e.own, (unsigned long long)e.name, pack_has(t, e.name) ? 1 : 0,
                 u32(e.rect >> 32 & 0xffff), u32(e.rect >> 48));
}

// Runs when the pack lacks the texture's own name. It tries the hash of the whole texture if only
// an area was named, then each size the pack lists for these dimensions, and takes the first that
// the pack has. With no match e.name keeps the own name and e.rect stays as it was.
void search_rects(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last, TexEntry& e) {
    const u32 tw = field(prim->tex0, 26, 4), th = field(prim->tex0, 30, 4);
    const u32 w = 1u << tw, h = 1u << th;
    // The binary search needs pack_rects sorted by tw and then th. It lands on the first rectangle
    // of this texture size, and the loop below walks on while the size stays the same.
    auto at = std::lower_bound(t->pack_rects.begin(), t->pack_rects.end(), std::make_pair(tw, th),
                               [](const Ps2TexPackRect& r, const std::pair<u32, u32>& k) {
                                   return r.tw < k.first || (r.tw == k.first && r.th < k.second);
                               });
    const bool candidates = at != t->pack_rects.end() && at->tw == tw && at->th == th;
    if (!candidates && key.area == 0)
        return;
    const u8* whole = decode_texture(t, prim, key, first, last);
    if (!whole)
        return;
    const u32 left = u32(key.area & 0xffff), top = u32(key.area >> 16 & 0xffff);
    const u32 aw = u32(key.area >> 32 & 0xffff), ah = u32(key.area >> 48);
    if (key.area) {
        const u64 full = ps2_texpack_hash(whole, w, h);
        if (pack_has(t, full)) {
            e.name = full;
            // The rectangle uses the layout of an area. Left and top stay 0 because the named part
            // starts at the texture's top left corner.
            e.rect = u64(w) << 32 | u64(h) << 48;
            return;
        }
    }
    for (; candidates && at != t->pack_rects.end() && at->tw == tw && at->th == th; ++at) {
        if (at->width > w || at->height > h)
            continue;
        // The rectangle has to cover the whole area being drawn. An area of 32x32 at 16,0 needs a
        // rectangle at least 48 wide and 32 high.
        if (key.area && (at->width < left + aw || at->height < top + ah))
            continue;
        const u64 n = ps2_texpack_hash_rect(whole, w, at->width, at->height);
        if (pack_has(t, n)) {
            e.name = n;
            e.rect = u64(at->width) << 32 | u64(at->height) << 48;
            return;
        }
    }
}

template <class Map, class Key>
void store_name(Map& map, const Key& k, const TexEntry& e, const TexKey& key) {
    // The whole map is dropped when it grows past the cap. That costs only repeated work, since
    // names can be computed again from the texels. The stored base address lets texture_rep notice
    // a texture that moved.
    if (map.size() > kMaxNames)
        map.clear();
    map[k] = RawName{e.own, e.name, e.rect, field(key.tex0, 0, 14)};
}

// Fills in own, name and rect, from zone_names if the same texels were named before and otherwise
// by decoding and hashing. Success is also filed under the content hash, so the next change back
// to these pages needs neither step. Returns false when the texture can't be decoded, and then
// nothing is filed.
bool name_texture(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last, TexEntry& e, u64 content) {
    if (!e.zone_valid) {
        e.zone = zone_key(t, prim->tex0, key);
        e.zone_valid = 1;
    }
    auto hit = t->zone_names.find(e.zone);
    if (hit != t->zone_names.end()) {
        e.name = hit->second.name;
        e.own = hit->second.own;
        e.rect = hit->second.rect;
        t->stats[S_ZONE_HITS]++;
    } else {
        u32 w, h;
        const u8* texels = texture_texels(t, prim, key, first, last, &w, &h);
        if (!texels)
            return false;
        e.own = e.name = ps2_texpack_hash(texels, w, h);
        if (!t->pack || ps2_texpack_has(t->pack, e.own)) {
            t->stats[S_NAMED]++;
            log_naming(t, prim, key, e);
            store_name(t->zone_names, e.zone, e, key);
        } else {
            // A name found here can depend on texels outside the area, which the zone key does not
            // cover. It is therefore filed under the content hash only and not in zone_names.
            search_rects(t, prim, key, first, last, e);
            t->stats[S_NAMED]++;
            log_naming(t, prim, key, e);
        }
    }
    store_name(t->content_names, content, e, key);
    return true;
}

// ---- Placing replacements ----

i32 load_rep(TexRep* t, u64 name) {
    auto known = t->load_results.find(name);
    if (known != t->load_results.end())
        return known->second;
    i32 outcome = -1;
    if (t->cache) {
        std::shared_ptr<const TexCache::Tex> tex;
        const int got = t->cache->get(name, &tex);
        if (got == 1)
            return -3;
        if (got == 0 && tex) {
            const u64 words = mip_texels(tex->width, tex->height, tex->levels);
            if (words > t->rep_limit) {
                // It can never be placed: refused once, and no compaction
                // would make room for it.
                std::fprintf(stderr,
                             "texture pack: %016llx is %ux%u, more than the %llu MiB the GPU holds for replacements "
                             "(kept the original)\n",
                             static_cast<unsigned long long>(name), tex->width, tex->height,
                             static_cast<unsigned long long>(t->rep_limit / 262144));
                // rep_limit counts texels of 4 bytes, so 262144 of them make the 1 MiB unit used
                // in the message. Recording -1 makes the message appear once per name, and
                // compact_reps carries a -1 over.
                t->load_results[name] = -1;
                return -1;
            }
            if (over_picture_limit(t, 4 * words)) {
                t->stats[S_DEFERRED]++;
                return -4;
            }
            outcome = add_rep(t, name, tex->texels, tex->width, tex->height, tex->levels);
            // Kept apart from -1 because compact_reps forgets a -2, which gives the name another
            // try once room was made.
            if (outcome < 0)
                outcome = -2;
            else
                t->stats[S_LOADED]++;
        }
    }
    t->load_results[name] = outcome;
    return outcome;
}

// Asks for the replacement of a named entry. When the answer is not final the entry is marked
// pending, and texture_rep asks again: after a -4 from the next picture on, after a -3 when the
// cache's finished count moves.
void pack_lookup(TexRep* t, TexEntry& e) {
    if (pack_has(t, e.name)) {
        // The count from before the request: a decode that ends between the
        // cache's answer and a later read would leave the entry waiting for
        // a count that has already moved.
        const u64 finished = t->cache ? t->cache->finished.load() : 0;
        const i32 r = load_rep(t, e.name);
        if (r == -3 || r == -4) {
            e.retry = r == -4 ? t->picture + 1 : 0;
            e.rep = -1;
            e.pending = 1;
            e.cache_gen = finished;
        } else {
            e.rep = r;
        }
    }
    // The flag also reads 1 when no export folder is set, so it means "nothing left to export" and
    // not that a file was written.
    e.exported = t->export_dir.empty() ? 1 : t->exported.count(e.own) ? 1 : 0;
}

void make_rep_room(TexRep* t) {
    // Reserving the full limit up front means that add_rep can append without moving the existing
    // texels.
    t->rep_texels.reserve(t->rep_limit);
    DevUse use(t->rep_dev);
    bool grown = false;
    // A buffer that has grown is treated as empty, so the replacements count as not uploaded from
    // the first texel on.
    if (t->rep_dev->ensure(kBufRep, t->rep_limit * 4, &grown) && grown)
        t->rep_uploaded = 0;
}

void make_page_tables(TexRep* t) {
    t->page_stamp.assign(kPages, 0);
    t->page_rendered.assign(kPages, 0);
    t->page_hash.assign(kPages, 0);
    // Page stamps start at 0, so a hash stamp of 0 would make the zeroed page_hash look current.
    // All ones forces content_hash to compute each page on first use.
    t->page_hash_stamp.assign(kPages, kAll);
}

// ---- Upscale worker ----

void up_worker(TexRep* t) {
    for (;;) {
        std::unique_lock<std::mutex> lock(t->up_mutex);
        t->up_cond.wait(lock, [t] { return t->up_quit || !t->up_jobs.empty(); });
        if (t->up_quit)
            return;
        UpJob job = std::move(t->up_jobs.front());
        t->up_jobs.pop_front();
        lock.unlock();
        const u32 n = ps2_upscale_factor(job.width, job.height, t->up_factor);
        u8* image = n ? ps2_upscale(job.texels.data(), job.width, job.height, n, t->up_style) : nullptr;
        u32 levels = 0;
        u8* chain = image ? mip_chain(image, job.width * n, job.height * n, &levels) : nullptr;
        lock.lock();
        // A failed upscale is reported too, with a null chain, so that up_intake can record the
        // name as having no replacement.
        t->up_done.push_back(UpDone{job.name, job.width * n, job.height * n, levels, chain});
        t->up_ready.store(1);
    }
}

// The caller must know that the thread is joinable. A job already running is finished first,
// queued ones are discarded.
void up_stop(TexRep* t) {
    {
        std::lock_guard<std::mutex> lock(t->up_mutex);
        // Set under the mutex so that the worker can't check the flag, miss the change and then
        // sleep through the notification.
        t->up_quit = 1;
    }
    t->up_cond.notify_all();
    t->up_thread.join();
    std::lock_guard<std::mutex> lock(t->up_mutex);
    // Results nobody collected still own their chains, so these are freed before the list is
    // cleared.
    for (UpDone& d : t->up_done)
        std::free(d.chain);
    t->up_done.clear();
    t->up_jobs.clear();
}

// Queues one upscale per name. asked stops this entry from trying again, and up_queued stops other
// entries with the same name. A texture that can't be upscaled stays in up_queued as well, so it
// is not decoded again for nothing.
void up_request(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last, TexEntry& e) {
    e.asked = 1;
    if (t->up_queued.size() > kMaxQueued)
        return;
    if (!t->up_queued.insert(e.name).second)
        return;
    u32 w, h;
    const u8* texels = texture_texels(t, prim, key, first, last, &w, &h);
    if (!texels || ps2_upscale_factor(w, h, t->up_factor) == 0)
        return;
    // The job owns a copy of the texels, because the decode buffers are reused by the renderer
    // while the worker runs.
    UpJob job{e.name, w, h, std::vector<u8>(texels, texels + size_t(w) * h * 4)};
    {
        std::lock_guard<std::mutex> lock(t->up_mutex);
        t->up_jobs.push_back(std::move(job));
    }
    t->up_cond.notify_one();
    t->stats[S_UP_ASKED]++;
}

// Moves finished upscales into the replacement buffer within the picture's limit. Each chain taken
// here is freed after use, except the deferred ones, which go back to up_done with their chain.
void up_intake(TexRep* t) {
    if (t->pic_number == t->picture && t->pic_bytes >= pic_limit(t))
        return;
    if (t->pic_number != t->picture) {
        t->pic_number = t->picture;
        t->pic_bytes = 0;
    }
    std::vector<UpDone> taken;
    {
        std::lock_guard<std::mutex> lock(t->up_mutex);
        // Swapping the list out keeps the lock short. Clearing up_ready under the same lock means
        // that a result added afterwards sets it again.
        taken.swap(t->up_done);
        t->up_ready.store(0);
    }
    std::vector<UpDone> deferred;
    for (UpDone& d : taken) {
        if (pack_has(t, d.name)) {
            std::free(d.chain);  // the pack's own texture stands in for it
            continue;
        }
        if (!d.chain) {
            t->load_results[d.name] = -1;
            continue;
        }
        const u64 words = mip_texels(d.width, d.height, d.levels);
        if (over_picture_limit(t, 4 * words)) {
            deferred.push_back(d);
            t->stats[S_DEFERRED]++;
            continue;
        }
        const i32 r = add_rep(t, d.name, d.chain, d.width, d.height, d.levels);
        std::free(d.chain);
        if (r >= 0) {
            t->load_results[d.name] = r;
            t->stats[S_UPSCALED]++;
        } else {
            // The buffer had no room. Forgetting the name allows a new request once compaction has
            // cleared the entries and their asked flags.
            t->up_queued.erase(d.name);
            t->stats[S_UP_DROPPED]++;
        }
    }
    // Tells entries to consult load_results again. If all results were deferred nothing new is
    // known, so the count stays put.
    if (deferred.size() < taken.size())
        t->rep_gen++;
    if (!deferred.empty()) {
        std::lock_guard<std::mutex> lock(t->up_mutex);
        // Deferred results go to the front, ahead of those that finished meanwhile, and up_ready
        // is set so that a later picture picks them up.
        t->up_done.insert(t->up_done.begin(), deferred.begin(), deferred.end());
        t->up_ready.store(1);
    }
}

void export_texture(TexRep* t, const Ps2GsPrim* prim, const TexKey& key, u32 first, u32 last, TexEntry& e) {
    // Marked before writing, so a failed export is not repeated on every draw.
    e.exported = 1;
    t->exported.insert(e.own);
    u32 w, h;
    const u8* texels = texture_texels(t, prim, key, first, last, &w, &h);
    if (texels && ps2_texpack_export(t->export_dir.c_str(), e.own, texels, w, h))
        t->stats[S_EXPORTED]++;
}

// Hashes the key together with the contents of the pages from first to last. It covers whole
// pages, so a neighbour's change also alters it; texture_rep then uses the zone key to tell
// whether the texture itself changed.
u64 content_hash(TexRep* t, const TexKey& key, u32 first, u32 last) {
    const u32 count = page_count(first, last);
    u64 o = key.tex0;
    // A base address that is a multiple of 32 starts on a page boundary, so its number can be left
    // out and a moved texture still matches. Addresses 64 and 96 both drop out, but 70 stays (70 %
    // 32 = 6), since the offset inside the page matters.
    if (field(key.tex0, 0, 14) % 32 == 0 && count - 1 <= 510)
        o = key.tex0 & 0x1f780003ffffc000ull;
    const u64 z = (u64(key.texa) << 17) ^ key.area * 0xd6e8feb86659fd93ull ^ key.clut ^ o * 0x9e3779b97f4a7c15ull;
    u64 h = ((z ^ (z >> 31)) * 0x100000001b3ull) ^ key.clut;
    for (u32 i = 0; i < count; ++i) {
        const u32 q = (first + i) % kPages;
        // A page is hashed again only if it was stamped since its last hash, so textures that
        // share pages share the work.
        if (t->page_hash_stamp[q] != t->page_stamp[q]) {
            const u32* words = t->rep_gs->mem + size_t(q) * 2048;
            u64 x = 0x9e3779b97f4a7c15ull;
            for (u32 k = 0; k < 1024; ++k) {
                const u64 w = u64(words[2 * k]) | u64(words[2 * k + 1]) << 32;
                x = (x ^ w) * 0xff51afd7ed558ccdull;
                x ^= x >> 32;
            }
            t->page_hash[q] = x;
            t->page_hash_stamp[q] = t->page_stamp[q];
        }
        h = (h ^ t->page_hash[q]) * 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 29;
    }
    return h;
}

// Records the inputs of an answer along with the answer. Including page_gen and the picture number
// makes the memo lapse when memory changes or the next picture begins.
void store_memo(TexRep* t, const Ps2GsPrim* prim, u64 area, u32 first, u32 last, i32 result, u64 zone) {
    t->memo.valid = true;
    t->memo.gen = t->page_gen;
    t->memo.picture = t->picture;
    t->memo.tex0 = prim->tex0;
    t->memo.texa = prim->texa;
    t->memo.clut_loads = t->rep_gs->clut_loads;
    t->memo.area = area;
    t->memo.first = first;
    t->memo.last = last;
    t->memo.result = result;
    t->memo.zone = zone;
}

} // namespace

size_t TexKeyHash::operator()(const TexKey& k) const {
    const u64 x = k.tex0 * 0x9e3779b97f4a7c15ull ^ k.area * 0xd6e8feb86659fd93ull ^ k.clut ^ (u64(k.texa) << 17);
    return size_t(x ^ (x >> 31));
}

TexRep::~TexRep() {
    if (naming_log)
        std::fclose(naming_log);
    // The worker uses this object, and destroying a joinable std::thread ends the program, so it
    // is joined before the members go away.
    if (up_thread.joinable())
        up_stop(this);
    cache.reset();
}

// Appends a copy of a mip chain to rep_texels and returns its index in reps, or -1. The caller
// keeps ownership of texels. Running out of room also sets compact_wanted, and the index holds
// only until the next compaction.
int32_t add_rep(TexRep* t, uint64_t name, const uint8_t* texels, uint32_t width, uint32_t height, uint32_t levels) {
    if (width > 0xffff || height > 0xffff || !texels || levels >= 32)
        return -1;
    const u64 words = mip_texels(width, height, levels);
    if (words > t->rep_limit)
        return -1;  // larger than the whole buffer: no compaction can help
    if (t->rep_texels.size() + words > t->rep_limit) {
        t->compact_wanted = true;
        if (!upscaling(t) && !t->budget_warned) {
            t->budget_warned = true;
            std::fprintf(stderr,
                         "texture pack: %zu MiB of replacements reached (GPU budget), the unused ones are dropped\n",
                         size_t(t->rep_limit / 262144));
        }
        return -1;
    }
    const size_t off = t->rep_texels.size();
    t->rep_texels.resize(off + words);
    std::memcpy(t->rep_texels.data() + off, texels, words * 4);
    t->reps.push_back(Rep{u32(off), width, height, levels, name, t->picture});
    if (t->pic_number == t->picture) {
        t->pic_bytes += 4 * words;
    } else {
        t->pic_number = t->picture;
        t->pic_bytes = 4 * words;
    }
    t->stats[S_PIC_MAX] = std::max(t->stats[S_PIC_MAX], t->pic_bytes);
    return i32(t->reps.size() - 1);
}

// Drops replacements not used in the last 120 pictures and closes the gaps. Indices change, so the
// entries, the memo and load_results are all rebuilt or cleared, and no index may be held across
// this call.
void compact_reps(TexRep* t) {
    t->compact_wanted = false;
    if (t->picture < t->compact_after)
        return;
    u64 total = 0;
    for (const Rep& r : t->reps)
        if (t->picture - r.last_used <= 120)
            total += mip_texels(r.width, r.height, r.levels);
    // With more than three quarters still in use, little would be gained, so the next attempt
    // waits 600 pictures. For a limit of 67108864 texels the threshold is 50331648, or 192 MiB.
    if ((t->rep_limit / 4) * 3 < total) {
        t->compact_after = t->picture + 600;
        return;
    }
    std::vector<Rep> kept;
    std::unordered_map<u64, i32> results;
    u64 s = 0, moved = kAll;
    for (const Rep& r : t->reps) {
        if (t->picture - r.last_used >= 121) {
            // Lets a dropped upscale be requested again if its texture comes back.
            t->up_queued.erase(r.name);
            continue;
        }
        const u64 words = mip_texels(r.width, r.height, r.levels);
        Rep n = r;
        if (r.off != s) {
            // Replacements lie in rising order of offset, so data moves only downwards. Source and
            // destination can overlap, which is why this is memmove.
            std::memmove(t->rep_texels.data() + s, t->rep_texels.data() + r.off, words * 4);
            moved = std::min(moved, s);
            n.off = u32(s);
        }
        results[r.name] = i32(kept.size());
        kept.push_back(n);
        s += words;
    }
    // Only final refusals survive. Names that failed for lack of room are forgotten, and so are
    // the dropped ones, so they can be loaded again.
    for (const auto& [name, outcome] : t->load_results)
        if (outcome == -1)
            results[name] = -1;
    t->stats[S_COMPACTED_OUT] += t->reps.size() - kept.size();
    t->reps.swap(kept);
    t->load_results.swap(results);
    t->rep_texels.resize(s);
    // Everything from the first moved texel on has to be uploaded again. With three replacements
    // of 100 texels and the middle one dropped, the third moves from 200 to 100 and the count
    // becomes min(300, 100, 200) = 100.
    t->rep_uploaded = std::min({t->rep_uploaded, moved, s});
    clear_entries(t);
    t->rep_gen++;
    t->stats[S_COMPACTIONS]++;
}

// Finds the replacement for one draw: an index into reps, or a negative value to keep the
// original. The path runs from the memo to the entry, then to the content hash and the names, and
// finally to the pack or the upscaler. zone receives the part of the texture that the name covers,
// 0 meaning the texture or area as drawn.
int32_t texture_rep(TexRep* t, const Ps2GsPrim* prim, uint32_t first, uint32_t last, uint64_t area, uint64_t* zone) {
    const Ps2Gs* gs = t->rep_gs;
    // 1. The last answer again.
    RepMemo& m = t->memo;
    if (m.valid && m.gen == t->page_gen && m.picture == t->picture && m.tex0 == prim->tex0 && m.texa == prim->texa &&
        m.clut_loads == gs->clut_loads && m.area == area && m.first == first && m.last == last) {
        if (m.result >= 0)
            t->stats[S_REPLACED]++;
        *zone = m.zone;
        return m.result;
    }
    // 2. Never a texture the renderer drew.
    m.valid = false;
    const u32 pages = page_count(first, last);
    for (u32 i = 0; i < pages; ++i)
        if (t->page_rendered[(first + i) % kPages]) {
            t->stats[S_RENDER_TARGETS]++;
            return -1;
        }
    // 3, 4. The key and its entry.
    TexKey key;
    key.tex0 = prim->tex0 & kTexKeyMask;
    key.clut = indexed(field(prim->tex0, 20, 6)) ? clut_content(t) : 0;
    key.texa = packed_texa(prim->texa);
    key.area = area;
    // This has to come before the reference to the entry is taken, as clearing the map would leave
    // it dangling.
    if (t->entries.size() > kMaxEntries)
        t->entries.clear();
    TexEntry& e = t->entries[key];
    // 5, 6.
    bool stale = e.stamp == 0;
    for (u32 i = 0; i < pages && !stale; ++i)
        stale = t->page_stamp[(first + i) % kPages] > e.stamp;
    bool look_up = false, skip = false;
    if (!stale) {
        // A streamed texture that has gone a picture without changing has settled, so it is named
        // now, using the content hash kept from its last change.
        if (e.streamed && e.last_change < t->picture) {
            e.streamed = 0;
            e.changes = 0;
            e.name = e.own = e.rect = 0;
            if (!name_texture(t, prim, key, first, last, e, e.content))
                return -1;
            e.last_change = t->picture;
            look_up = true;
        } else if (e.streamed && !e.pending) {
            skip = true;
        } else if (e.pending) {
            const u64 finished = t->cache ? t->cache->finished.load() : 0;
            // Asks again only when something can have changed: the cache finished another decode,
            // or the picture that a deferred placement was put off to has come.
            if (finished != e.cache_gen || (e.retry != 0 && t->picture >= e.retry)) {
                e.cache_gen = finished;
                const i32 r = load_rep(t, e.name);
                if (r == -4) {
                    e.retry = t->picture + 1;
                } else {
                    e.retry = 0;
                    if (r != -3) {
                        e.pending = 0;
                        e.rep = r;
                    }
                }
            }
            skip = e.streamed;
        }
    } else {
        // 7. Content hash of the texture's pages.
        const u64 h = content_hash(t, key, first, last);
        // 8. Renaming.
        const TexEntry old = e;
        e = TexEntry{};
        e.zone = old.zone;
        e.zone_valid = old.zone_valid;
        // True if the last change was in this picture or the one before. The kAll test is needed
        // because adding 1 to it wraps to 0. A gap restarts the count of changes.
        const bool consecutive = old.last_change != kAll && old.last_change + 1 >= t->picture;
        e.last_change = old.last_change;
        e.changes = consecutive ? old.changes : 0;
        // Taking a fresh number puts the entry after all page stamps handed out so far. It also
        // makes any memo of an earlier page_gen lapse.
        e.stamp = ++t->page_gen;
        e.content = h;
        // R1 is a rename that counts as a change, R2 one that does not, and S leaves the texture
        // unnamed because it changes too often.
        enum { R1, R2, S } next;
        auto hit = t->content_names.find(h);
        if (hit != t->content_names.end()) {
            e.name = hit->second.name;
            e.own = hit->second.own;
            e.rect = hit->second.rect;
            if (field(key.tex0, 0, 14) != hit->second.tbp)
                t->stats[S_MOVED]++;
            next = old.stamp != 0 && old.own == e.own ? R2 : R1;
        } else {
            e.zone = zone_key(t, prim->tex0, key);
            e.zone_valid = 1;
            // An equal zone key means that the write hit the same pages but left this texture's
            // texels as they were. That is no change, so it leads to R2, unless the texture was
            // already streamed in this picture.
            if (!old.zone_valid || e.zone == old.zone) {
                if (old.streamed && old.last_change == t->picture) {
                    next = S;
                } else {
                    if (!name_texture(t, prim, key, first, last, e, h))
                        return -1;
                    next = old.zone_valid ? R2 : R1;
                }
            } else if (old.changes > 7 && consecutive) {
                if (old.last_change != t->picture)
                    e.changes++;
                e.last_change = t->picture;
                next = S;
            } else {
                if (!name_texture(t, prim, key, first, last, e, h))
                    return -1;
                next = R1;
            }
        }
        if (next == S) {
            e.streamed = 1;
            t->stats[S_STREAMED]++;
            skip = true;
        } else {
            if (pack_has(t, e.name)) {
                // A texture the pack replaces starts over at 0, so it isn't pushed towards
                // streaming by its changes.
                e.changes = 0;
            } else if (next == R1) {
                if (old.last_change != t->picture)
                    e.changes++;
                e.last_change = t->picture;
            }
            look_up = true;
        }
    }
    // 9. Look-up.
    if (look_up) {
        t->stats[S_LOOKUPS]++;
        pack_lookup(t, e);
    }
    // 10. Skip answer.
    if (skip) {
        store_memo(t, prim, area, first, last, -1, 0);
        *zone = 0;
        return -1;
    }
    // 11. Answer.
    if (e.last_seen != t->picture) {
        e.pictures++;
        e.last_seen = t->picture;
    }
    bool count = !e.exported, request = false;
    if (e.rep >= 0) {
        t->reps[size_t(e.rep)].last_used = t->picture;
    } else if (upscaling(t)) {
        // The atomic flag avoids taking the mutex on each draw while no upscale is finished.
        if (t->up_ready.load())
            up_intake(t);
        // load_results is consulted only if upscales were placed or a compaction ran since this
        // entry last looked.
        if (t->rep_gen != e.rep_gen) {
            e.rep_gen = t->rep_gen;
            auto known = t->load_results.find(e.name);
            if (known != t->load_results.end()) {
                e.asked = 1;
                e.rep = known->second;
            }
        }
        // A texture the pack replaces is never upscaled, even while its pack
        // texture is still decoding: the pack's texture takes its place.
        if (e.rep < 0 && !e.asked && !pack_has(t, e.name))
            count = request = true;
    }
    bool requested = false;
    if (count) {
        if (t->seen.size() > kMaxSeen)
            t->seen.clear();
        // Counts pictures, not draws, and does so by own name, so entries with equal texels share
        // the count. Upscaling and export wait for the third: a texture seen in pictures 10, 11
        // and 15 qualifies in 15.
        Seen& s = t->seen[e.own];
        if (s.last != t->picture) {
            s.count++;
            s.last = t->picture;
        }
        if (request && s.count > 2) {
            up_request(t, prim, key, first, last, e);
            requested = true;
        }
        if (!e.exported && s.count > 2)
            export_texture(t, prim, key, first, last, e);
    }
    if (e.rep >= 0)
        t->stats[S_REPLACED]++;
    // The answer is remembered only if it can't change within the picture. Pending loads, counting
    // towards an export and upscales that may arrive between draws all need the full path again.
    if (!e.pending && !requested && e.exported && !upscaling(t))
        store_memo(t, prim, area, first, last, e.rep, e.rect);
    *zone = e.rect;
    return e.rep;
}

} // namespace ps2gpu

using ps2gpu::TexRep;

extern "C" {

// rep_limit is kept in texels, so byte counts are divided by 4. The buffers are sized from it in
// make_rep_room, so the budgets must be set before a pack or the upscaler is.
void ps2_gpu_set_texture_budgets(Ps2Gpu* gpu, uint64_t ram_bytes, uint64_t gpu_bytes) {
    TexRep* t = ps2gpu::rep_of(gpu);
    t->ram_budget = ram_bytes;
    uint64_t storage;
    {
        ps2gpu::DevUse use(t->rep_dev);
        storage = t->rep_dev->max_storage();
    }
    // The cap is the device's largest storage size, but no more than 0x4000000 texels, which is
    // 256 MiB. A gpu_bytes of 0 takes the whole cap.
    const uint64_t c = storage < (uint64_t(256) << 20) ? storage / 4 : 0x4000000;
    t->rep_limit = gpu_bytes ? std::min(gpu_bytes / 4, c) : c;
}

// Both values are only stored here; they take effect when ps2_gpu_set_texpack next builds a cache.
void ps2_gpu_set_texpack_cache(Ps2Gpu* gpu, uint64_t bytes, int workers) {
    TexRep* t = ps2gpu::rep_of(gpu);
    t->cache_budget = bytes;
    t->cache_workers = workers;
}

void ps2_gpu_set_texpack_limit(Ps2Gpu* gpu, uint64_t bytes) {
    ps2gpu::rep_of(gpu)->pic_limit = bytes;
}

// Opening truncates an existing file. A null or empty path just closes the current log and returns
// 0, as does a failed open.
int ps2_gpu_set_naming_log(Ps2Gpu* gpu, const char* path) {
    TexRep* t = ps2gpu::rep_of(gpu);
    ps2_gpu_flush(gpu);
    if (t->naming_log)
        std::fclose(t->naming_log);
    t->naming_log = path && *path ? std::fopen(path, "w") : nullptr;
    t->naming_lines = 0;
    return t->naming_log ? 1 : 0;
}

// The path must be set before ps2_gpu_set_texpack, which reads the list from it.
void ps2_gpu_set_texpack_usage(Ps2Gpu* gpu, const char* path) {
    ps2gpu::rep_of(gpu)->usage_path = path ? path : "";
}

// Switches to another pack, or to none when pack is null, and resets everything derived from the
// old one. The pack is not freed here.
void ps2_gpu_set_texpack(Ps2Gpu* gpu, Ps2TexPack* pack, const char* export_folder) {
    TexRep* t = ps2gpu::rep_of(gpu);
    ps2_gpu_flush(gpu);
    // The old cache was built on the old pack, so it goes before the pointer is replaced.
    t->cache.reset();
    t->pack = pack;
    t->usage_start.clear();
    t->usage_saved.clear();
    t->stats[ps2gpu::S_LISTED] = 0;
    t->pack_rects.clear();
    if (pack) {
        uint64_t budget = t->cache_budget;
        std::vector<uint64_t> order;
        if (!t->usage_path.empty()) {
            std::vector<ps2gpu::TexUsage> rows;
            ps2gpu::texusage_read(t->usage_path.c_str(), ps2_texpack_count(pack), &rows);
            uint64_t sum = 0;
            for (const ps2gpu::TexUsage& r : rows)
                if (ps2_texpack_has(pack, r.name)) {
                    t->usage_start.push_back(r);
                    order.push_back(r.name);
                    sum += r.bytes;
                }
            t->usage_saved = t->usage_start;
            t->stats[ps2gpu::S_LISTED] = order.size();
            if (budget == 0 && !order.empty())
                budget = ps2gpu::texusage_budget(sum);
        }
        // An explicit cache budget is used as given. Otherwise the RAM budget caps the automatic
        // one: 600 MiB worked out from the usage list with a RAM budget of 512 MiB gives 512.
        if (t->cache_budget == 0 && t->ram_budget != 0)
            budget = std::min(budget ? budget : ps2gpu::TexCache::auto_budget(), t->ram_budget);
        try {
            t->cache = std::make_unique<ps2gpu::TexCache>(pack, budget, t->cache_workers, true, &order, -1, false,
                                                          t->rep_limit * 4);
        } catch (const std::exception&) {
            std::fprintf(stderr, "texture pack: decode threads not started, textures kept\n");
            // Without a cache, load_rep answers -1 for each name, so drawing goes on with the
            // original textures.
            t->cache.reset();
        }
        uint32_t n = 0;
        const Ps2TexPackRect* rects = ps2_texpack_rects(pack, &n);
        if (rects)
            t->pack_rects.assign(rects, rects + n);
    }
    t->export_dir = export_folder ? export_folder : "";
    t->entries.clear();
    t->memo = ps2gpu::RepMemo{};
    t->load_results.clear();
    t->reps.clear();
    t->rep_texels.clear();
    // make_page_tables sets the page stamps back to 0, which would make an old decode look
    // current.
    t->decode_stamp = 0;
    t->rep_uploaded = 0;
    t->up_queued.clear();
    if (pack || !t->export_dir.empty() || t->up_factor) {
        ps2gpu::make_page_tables(t);
        if (pack || t->up_factor)
            ps2gpu::make_rep_room(t);
    } else {
        // Empty tables also tell ps2_gpu_set_upscale that it has to create them.
        t->page_stamp.clear();
        t->page_rendered.clear();
        t->page_hash.clear();
        t->page_hash_stamp.clear();
    }
    // The names depend on the pack, since search_rects picks whichever rectangle that pack
    // contains.
    t->content_names.clear();
    t->zone_names.clear();
}

void ps2_gpu_texpack_wait(Ps2Gpu* gpu) {
    TexRep* t = ps2gpu::rep_of(gpu);
    if (t->cache)
        t->cache->wait();
}

// Merges this session's usage into the list read when the pack was set, and returns 1 only if a
// file was written. An empty or unchanged list is not written.
int ps2_gpu_texpack_usage_save(Ps2Gpu* gpu) {
    TexRep* t = ps2gpu::rep_of(gpu);
    if (t->usage_path.empty() || !t->cache || !t->pack)
        return 0;
    const std::vector<ps2gpu::TexUsage> fresh = t->cache->usage();
    const std::vector<ps2gpu::TexUsage> merged =
        ps2gpu::texusage_merge(t->usage_start, fresh, ps2_texpack_count(t->pack));
    std::vector<ps2gpu::TexUsage> keep;
    for (const ps2gpu::TexUsage& r : merged)
        if (ps2_texpack_has(t->pack, r.name))
            keep.push_back(r);
    // Compared in order, so the same names in a different order count as a change and are written.
    bool same = keep.size() == t->usage_saved.size();
    for (size_t i = 0; same && i < keep.size(); ++i)
        same = keep[i].name == t->usage_saved[i].name && keep[i].bytes == t->usage_saved[i].bytes;
    if (same || keep.empty())
        return 0;
    if (!ps2gpu::texusage_write(t->usage_path.c_str(), keep))
        return 0;
    t->usage_saved = keep;
    return 1;
}

void ps2_gpu_pack_stats(Ps2GpuPackStats* out, const Ps2Gpu* gpu) {
    TexRep* t = ps2gpu::rep_of(const_cast<Ps2Gpu*>(gpu));
    uint64_t s[ps2gpu::S_COUNT];
    std::memcpy(s, t->stats, sizeof s);
    uint32_t full = 0;
    // These slots are filled from the live cache's own counters. With no cache they keep what
    // t->stats holds. The slot numbers must stay in step with the S_ constants.
    if (t->cache) {
        const ps2gpu::TexCache::Stats c = t->cache->stats();
        s[11] = c.preloaded;
        s[12] = c.on_demand;
        s[13] = c.not_ready;
        s[14] = c.evicted;
        s[15] = c.bytes;
        s[16] = c.preload_left;
        full = c.budget_full ? 1 : 0;
        s[24] = c.extra_started;
        s[25] = c.extra_decoded;
        s[26] = c.demand_peak;
    }
    Ps2GpuPackStats r{};
    r.lookups = s[0];
    r.named = s[1];
    r.loaded = s[2];
    r.replaced_prims = s[3];
    r.exported = s[4];
    r.render_targets = s[5];
    r.upscale_asked = s[6];
    r.upscaled = s[7];
    r.upscale_dropped = s[8];
    r.compactions = s[9];
    r.compacted_out = s[10];
    r.cache_preloaded = s[11];
    r.cache_on_demand = s[12];
    r.cache_not_ready = s[13];
    r.cache_evicted = s[14];
    r.cache_bytes = s[15];
    r.cache_preload_left = s[16];
    r.cache_budget_full = full;
    r.picture_bytes_max = s[18];
    r.rep_deferred = s[19];
    r.moved_hits = s[20];
    r.zone_hits = s[21];
    r.streamed_skips = s[22];
    r.listed = s[23];
    r.extra_started = s[24];
    r.extra_decoded = s[25];
    r.demand_peak = s[26];
    *out = r;
}

// A factor from 2 to 8 turns upscaling on, any other value turns it off. The worker is stopped
// before the settings change and started last, when the tables and buffers it feeds exist.
void ps2_gpu_set_upscale(Ps2Gpu* gpu, int factor, int style) {
    TexRep* t = ps2gpu::rep_of(gpu);
    ps2_gpu_flush(gpu);
    if (t->up_thread.joinable())
        ps2gpu::up_stop(t);
    // Must be reset before the new thread starts, or the worker would return at once.
    t->up_quit = 0;
    t->up_factor = factor >= 2 && factor <= 8 ? uint32_t(factor) : 0;
    t->up_style = style == 1 ? 1 : 0;
    t->entries.clear();
    t->memo = ps2gpu::RepMemo{};
    t->up_queued.clear();
    if (!t->up_factor)
        return;
    // Tables made for a pack are kept, since their stamps and render marks are still in use.
    if (t->page_stamp.empty()) {
        ps2gpu::make_page_tables(t);
        t->decode_stamp = 0;
    }
    ps2gpu::make_rep_room(t);
    try {
        t->up_thread = std::thread(ps2gpu::up_worker, t);
    } catch (const std::exception&) {
        std::fprintf(stderr, "texture pack: upscale worker not started\n");
        // With the factor at 0, texture_rep queues no jobs that nobody would take.
        t->up_factor = 0;
    }
}

} // extern "C"
