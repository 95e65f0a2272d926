// Texture replacement inside the hardware renderer: naming the GS textures
// by content, finding them in the texture pack, placing the decoded pack (or
// upscaled) textures in the replacement texel buffer, exporting them, and the
// upscale worker. The renderer object derives from TexRep, so the front end
// reads the page tables and the buffer directly; everything here runs on the
// thread that drives the GS hooks, except the upscale worker's own loop.
#pragma once

#include "gpu/gpu_device.h"
#include "runtime/ps2_gs.h"
#include "texture_replacement/ps2_texpack.h"
#include "texture_replacement/texture_cache.h"
#include "texture_replacement/texture_usage.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ps2gpu {

struct TexKey {
    uint64_t tex0 = 0, clut = 0;
    uint32_t texa = 0;
    uint64_t area = 0;
    bool operator==(const TexKey& o) const {
        return tex0 == o.tex0 && clut == o.clut && texa == o.texa && area == o.area;
    }
};

struct TexKeyHash {
    size_t operator()(const TexKey& k) const;
};

struct ZoneKey {
    uint64_t h1 = 0, h2 = 0;
    bool operator==(const ZoneKey& o) const { return h1 == o.h1 && h2 == o.h2; }
};

struct ZoneKeyHash {
    size_t operator()(const ZoneKey& k) const { return size_t(k.h1 ^ (k.h2 >> 7)); }
};

struct RawName {
    uint64_t own = 0, name = 0, rect = 0;
    uint32_t tbp = 0;
};

struct TexEntry {
    uint64_t stamp = 0, name = 0, last_seen = ~uint64_t(0), own = 0, rect = 0;
    uint32_t pictures = 0;
    int32_t rep = -1;
    uint8_t exported = 0, asked = 0, pending = 0;
    uint64_t cache_gen = 0, retry = 0, rep_gen = 0, last_change = ~uint64_t(0);
    uint32_t changes = 0;
    uint8_t streamed = 0;
    uint64_t content = 0;
    ZoneKey zone;
    uint8_t zone_valid = 0;
};

struct Seen {
    uint64_t last = ~uint64_t(0);
    uint32_t count = 0;
};

struct Rep {
    uint32_t off, width, height, levels;
    uint64_t name, last_used;
};

struct UpJob {
    uint64_t name;
    uint32_t width, height;
    std::vector<uint8_t> texels;
};

struct UpDone {
    uint64_t name;
    uint32_t width, height, levels;
    uint8_t* chain;
};

struct RepMemo {
    bool valid = false;
    uint64_t gen = 0, picture = 0, tex0 = 0, texa = 0, clut_loads = 0, area = 0;
    uint32_t first = 0, last = 0;
    int32_t result = -1;
    uint64_t zone = 0;
};

// Slots of Ps2GpuPackStats the renderer counts itself.
enum PackStat : int {
    S_LOOKUPS = 0, S_NAMED, S_LOADED, S_REPLACED, S_EXPORTED, S_RENDER_TARGETS, S_UP_ASKED, S_UPSCALED,
    S_UP_DROPPED, S_COMPACTIONS, S_COMPACTED_OUT, S_PIC_MAX = 18, S_DEFERRED, S_MOVED, S_ZONE_HITS, S_STREAMED,
    S_LISTED, S_COUNT = 27
};

struct TexRep {
    TexRep() = default;
    TexRep(const TexRep&) = delete;
    TexRep& operator=(const TexRep&) = delete;
    ~TexRep();

    // Set by the front end: its device and its GS.
    Dev* rep_dev = nullptr;
    Ps2Gs* rep_gs = nullptr;

    // Texture page tables: empty while no pack, export or upscaling is active.
    std::vector<uint64_t> page_stamp;
    std::vector<uint8_t> page_rendered;
    std::vector<uint64_t> page_hash, page_hash_stamp;
    uint64_t page_gen = 0;

    // Replacement texels (Buf 4) and the placed replacements.
    std::vector<Rep> reps;
    std::vector<uint32_t> rep_texels;
    uint64_t rep_limit = 0, rep_uploaded = 0;
    bool budget_warned = false, compact_wanted = false;
    uint64_t compact_after = 0;
    uint64_t pic_limit = 0, pic_number = ~uint64_t(0), pic_bytes = 0;

    // Naming.
    std::unordered_map<uint64_t, RawName> content_names;
    std::unordered_map<ZoneKey, RawName, ZoneKeyHash> zone_names;
    std::vector<Ps2TexPackRect> pack_rects;
    std::vector<uint8_t> decode_buf, area_buf;
    TexKey decode_key;
    uint64_t decode_stamp = 0;
    std::vector<uint32_t> zone_row;
    std::FILE* naming_log = nullptr;
    uint64_t naming_lines = 0;
    uint64_t clut_hash = 0, clut_hash_loads = ~uint64_t(0);

    // Per-primitive replacement.
    std::unordered_map<TexKey, TexEntry, TexKeyHash> entries;
    std::unordered_map<uint64_t, Seen> seen;
    std::unordered_set<uint64_t> exported;
    std::unordered_map<uint64_t, int32_t> load_results;
    uint64_t picture = 0;
    std::string export_dir;
    RepMemo memo;

    // Pack attachment.
    Ps2TexPack* pack = nullptr;
    std::unique_ptr<TexCache> cache;
    uint64_t cache_budget = 0, ram_budget = 0;
    int32_t cache_workers = 0;
    std::string usage_path;
    std::vector<TexUsage> usage_start, usage_saved;
    uint64_t stats[S_COUNT] = {};

    // Upscale worker.
    uint32_t up_factor = 0;
    int32_t up_style = 0;
    std::mutex up_mutex;
    std::condition_variable up_cond;
    std::deque<UpJob> up_jobs;
    std::vector<UpDone> up_done;
    std::atomic<int32_t> up_ready{0};
    uint8_t up_quit = 0;
    std::thread up_thread;
    std::unordered_set<uint64_t> up_queued;
    uint64_t rep_gen = 0;
};

// The Rep index that stands in for the primitive's texture, or -1; on an index
// *zone is the matched rectangle (0: the area, or the whole texture).
int32_t texture_rep(TexRep* t, const Ps2GsPrim* prim, uint32_t first, uint32_t last, uint64_t area,
                    uint64_t* zone);
// Repacks the replacement texels without the ones not used for a while.
void compact_reps(TexRep* t);
// Appends a replacement; its index, or -1 when refused.
int32_t add_rep(TexRep* t, uint64_t name, const uint8_t* texels, uint32_t width, uint32_t height, uint32_t levels);

// The front end's side: the renderer's replacement state.
TexRep* rep_of(Ps2Gpu* gpu);

} // namespace ps2gpu
