// The replacement-texture cache of one texture pack: decoded textures with
// their mip chains in host memory, by texture name. get() answers at once;
// decoding runs on the cache's own threads, demands before preloads.
#pragma once

#include "texture_replacement/ps2_texpack.h"
#include "texture_replacement/texture_usage.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ps2gpu {

// Texels of level 0 and `levels` smaller levels, each side halved down to 1.
uint64_t mip_texels(uint32_t width, uint32_t height, uint32_t levels);

// Takes a malloc'd RGBA8 level 0 and returns it grown to hold the whole chain
// down to 1 x 1, with *levels set. Null (rgba freed, *levels 0) without memory.
uint8_t* mip_chain(uint8_t* rgba, uint32_t width, uint32_t height, uint32_t* levels);

class TexCache {
public:
    // One decoded texture; never changed once handed out.
    struct Tex {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t levels = 0;
        uint8_t* texels = nullptr; // malloc'd, 4 x mip_texels(width, height, levels) bytes
        Tex() = default;
        Tex(const Tex&) = delete;
        Tex& operator=(const Tex&) = delete;
        ~Tex();
    };

    struct Slot {
        std::shared_ptr<const Tex> texture;
        uint64_t stamp = 0;
        bool decoding = false;
        bool queued = false;
        bool wanted = false;
        bool failed = false;
        bool first_use = false;
        // Installed for a demand and not handed out since; lost: such a
        // texture was evicted once before its asker came back; kept: a
        // demanded install after that loss, which stays until handed out,
        // so that a cache smaller than what one picture asks for still
        // hands each texture out instead of decoding them in turn for ever.
        bool unclaimed = false;
        bool lost = false;
        bool kept = false;
        uint64_t bytes = 0;
    };

    struct Extra {
        std::thread thread;
        bool done = false;
    };

    struct Stats {
        uint64_t preloaded, on_demand, not_ready, evicted, failed, bytes, listed, preload_left;
        bool budget_full;
        uint64_t extra_started, extra_decoded, demand_peak;
        int32_t extra_live, decoding;
        uint64_t in_flight_peak; // most decode memory in flight at once
    };

    // budget 0, workers < 1 and max_extra < 0 choose their own. With preload,
    // the names of order that the pack has come first, then the rest of the
    // pack. Starts the workers; throws std::system_error when it cannot.
    // With held, decoding starts held as by hold_decoding(true). placeable,
    // when not 0, is the most bytes one texture with its mip levels may take
    // (what the GPU can hold): a larger one is refused from its PNG header,
    // with one line, before it is decoded.
    //
    // The budget also counts the memory of the decodes in flight, judged from
    // each file's header before it is unpacked: a decode starts only while
    // what the cache holds plus the decodes running plus its own stay within
    // the budget, or when no other decode runs. So the cache's memory stays
    // within the budget plus one decode (decode_bytes of the largest texture
    // it takes), and a demanded texture over the budget.
    TexCache(const Ps2TexPack* pack, uint64_t budget, int workers, bool preload, const std::vector<uint64_t>* order,
             int max_extra, bool held = false, uint64_t placeable = 0);
    ~TexCache();
    TexCache(const TexCache&) = delete;
    TexCache& operator=(const TexCache&) = delete;

    // 0 ready (*out set), 1 queued or decoding, 2 failed. Never waits for a decode.
    int get(uint64_t name, std::shared_ptr<const Tex>* out);
    // Until nothing decodes, the preload is over and every demand is settled.
    void wait();
    // The names asked for, in first-request order, without the failed ones.
    std::vector<TexUsage> usage();
    Stats stats();
    // While on, a thread that takes a job waits before loading it.
    void hold_decoding(bool on);

    // The most memory one decode of this file takes at once: the packed and
    // unpacked file, the reader's copy of the image data, its rows, the
    // picture, and the picture beside its mip chain while that grows.
    static uint64_t decode_bytes(const Ps2TexPackInfo& info);

    static uint64_t auto_budget();
    static int auto_workers();
    static int auto_extra(int workers);

private:
    bool next_demand(uint64_t* name);
    bool next_job(uint64_t* name, bool* demand);
    void decode(uint64_t name, bool demand, bool extra, std::unique_lock<std::mutex>& lock);
    void finish(uint64_t name, bool demand, std::shared_ptr<const Tex> tex);
    void evict_for(uint64_t need, uint64_t keep);
    void run();
    void run_extra(Extra* extra);
    void stop_threads();

    const Ps2TexPack* pack;
    uint64_t budget;
    std::mutex mutex;
    std::condition_variable work, done, hold_cv, room;
    std::deque<uint64_t> demand_queue;
    std::vector<uint64_t> preload_list;
    std::unordered_set<uint64_t> preload_set;
    std::vector<uint64_t> first_use_list;
    std::list<Extra> extras;
    int32_t max_extra = 0;
    int32_t extra_live = 0;
    uint32_t preload_next = 0;
    uint32_t preload_count = 0;
    std::unordered_map<uint64_t, Slot> slots;
    uint64_t use_clock = 1;
    int32_t decoding = 0;
    bool stop = false;
    bool hold = false;
    uint64_t preloaded = 0, on_demand = 0, not_ready = 0, evicted = 0, failed = 0, bytes = 0, listed = 0;
    bool budget_full = false;
    uint64_t extra_started = 0, extra_decoded = 0, demand_peak = 0;
    uint64_t placeable = 0;
    uint64_t in_flight = 0;  // decode memory of the decodes running
    uint64_t in_flight_peak = 0;
    uint32_t too_large = 0;  // textures refused for the GPU's size

public:
    // Moves once for every decode outcome, after the outcome is stored; the
    // one member read without the lock.
    std::atomic<uint64_t> finished{0};

private:
    std::vector<std::thread> workers;
};

} // namespace ps2gpu
