// The texture cache. One mutex guards everything but `finished`; it is let go
// only while a thread loads and mip-maps a texture, and while threads sleep.
#include "texture_replacement/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ps2gpu {

namespace {

// Most names the usage list keeps, 8 MiB of them; textures first asked for later are still served
// but get no usage row.
constexpr size_t first_use_max = 1u << 20;
constexpr uint32_t kMessageLimit = 8;

// Mip levels of a full chain down to 1 x 1.
uint32_t full_levels(uint32_t w, uint32_t h) {
    uint32_t n = 0;
    for (; w > 1 || h > 1; n++) {
        w = std::max(1u, w >> 1);
        h = std::max(1u, h >> 1);
    }
    return n;
}

// Decoding must not take time from the game and graphics threads.
void lower_priority() {
    // On Linux a nice value belongs to one thread, so the thread id lowers the caller alone; each
    // decoding thread has to call this itself.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}

int hardware_threads() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

} // namespace

uint64_t mip_texels(uint32_t width, uint32_t height, uint32_t levels) {
    // i runs to levels inclusive, so level 0 counts: 4 x 2 with 2 levels is 8 + 2 + 1 = 11 texels.
    uint64_t total = 0;
    uint64_t w = width, h = height;
    for (uint32_t i = 0; i <= levels; i++) {
        total += w * h;
        w = std::max<uint64_t>(1, w >> 1);
        h = std::max<uint64_t>(1, h >> 1);
    }
    return total;
}

uint8_t* mip_chain(uint8_t* rgba, uint32_t width, uint32_t height, uint32_t* levels) {
    *levels = 0;
    if ((width <= 1 && height <= 1) || width == 0 || height == 0)
        return rgba;
    uint32_t n = 0;
    for (uint32_t w = width, h = height; w > 1 || h > 1; n++) {
        w = std::max(1u, w >> 1);
        h = std::max(1u, h >> 1);
    }
    // realloc may move the picture, so the caller's pointer is dead from here on. On failure the
    // old block is still allocated and has to be freed here.
    uint8_t* block = static_cast<uint8_t*>(std::realloc(rgba, 4 * mip_texels(width, height, n)));
    if (!block) {
        std::free(rgba);
        return nullptr;
    }
    const uint8_t* prev = block;
    uint32_t pw = width, ph = height;
    for (uint32_t level = 1; level <= n; level++) {
        const uint32_t lw = std::max(1u, pw >> 1), lh = std::max(1u, ph >> 1);
        // Levels lie back to back: each starts right after the last texel of the one before, the
        // layout mip_texels counts.
        uint8_t* cur = const_cast<uint8_t*>(prev) + uint64_t(pw) * ph * 4;
        for (uint32_t y = 0; y < lh; y++) {
            // The clamp acts when the side is already 1 and row 0 is used twice. With an odd side
            // above 1 the last row is left out: 5 rows give 2, from rows 0 to 3.
            const uint32_t y0 = 2 * y, y1 = std::min(ph - 1, 2 * y + 1);
            for (uint32_t x = 0; x < lw; x++) {
                const uint32_t x0 = 2 * x, x1 = std::min(pw - 1, 2 * x + 1);
                const uint8_t* q[4] = {prev + (uint64_t(y0) * pw + x0) * 4, prev + (uint64_t(y0) * pw + x1) * 4,
                                       prev + (uint64_t(y1) * pw + x0) * 4, prev + (uint64_t(y1) * pw + x1) * 4};
                uint8_t* o = cur + (uint64_t(y) * lw + x) * 4;
                // Colours are weighted by alpha so that transparent texels lend none. One texel of
                // red 200 and alpha 128 among three of alpha 0: a = 128, sum = 25,600, red (25,600
                // + 64) / 128 = 200, alpha (128 + 2) >> 2 = 32.
                const uint32_t a = q[0][3] + q[1][3] + q[2][3] + q[3][3];
                for (int c = 0; c < 3; c++) {
                    if (a > 0) {
                        uint32_t sum = 0;
                        for (const uint8_t* t : q)
                            sum += uint32_t(t[3]) * t[c];
                        o[c] = uint8_t((sum + a / 2) / a);
                    } else {
                        // With no alpha to weigh by, a plain rounded mean avoids dividing by 0.
                        o[c] = uint8_t((q[0][c] + q[1][c] + q[2][c] + q[3][c] + 2) >> 2);
                    }
                }
                o[3] = uint8_t(a > 0 ? (a + 2) >> 2 : 0);
            }
        }
        prev = cur;
        pw = lw;
        ph = lh;
    }
    *levels = n;
    return block;
}

TexCache::Tex::~Tex() { std::free(texels); }

TexCache::TexCache(const Ps2TexPack* pack_, uint64_t budget_, int worker_count, bool preload,
                   const std::vector<uint64_t>* order, int max_extra_, bool held, uint64_t placeable_)
    : pack(pack_), budget(budget_ ? budget_ : auto_budget()), hold(held), placeable(placeable_) {
    if (worker_count < 1)
        worker_count = auto_workers();
    max_extra = max_extra_ < 0 ? auto_extra(worker_count) : max_extra_;
    if (preload) {
        // Names the pack lacks are dropped, and insert().second drops repeats. preload_set holds
        // just these names, which finish() later uses to rank them above other preloads.
        if (order)
            for (uint64_t name : *order)
                if (ps2_texpack_has(pack, name) && preload_set.insert(name).second)
                    preload_list.push_back(name);
        const uint32_t count = ps2_texpack_count(pack);
        for (uint32_t i = 0; i < count; i++) {
            const uint64_t name = ps2_texpack_name(pack, i);
            if (!preload_set.count(name))
                preload_list.push_back(name);
        }
    }
    preload_count = static_cast<uint32_t>(preload_list.size());
    listed = preload_count;
    // Threads start last because they use the fields set above at once. If one cannot start, those
    // running must be joined here: the destructor does not run for a constructor that throws.
    try {
        workers.reserve(static_cast<size_t>(worker_count));
        for (int i = 0; i < worker_count; i++)
            workers.emplace_back(&TexCache::run, this);
    } catch (...) {
        stop_threads();
        throw;
    }
}

TexCache::~TexCache() {
    stop_threads();
    if (too_large > kMessageLimit)
        std::fprintf(stderr, "texture pack: %u textures in all too large for the GPU (kept the originals)\n",
                     too_large);
}

void TexCache::stop_threads() {
    {
        // Set under the mutex, so that a thread between testing stop and going to sleep cannot
        // miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    work.notify_all();
    hold_cv.notify_all();
    room.notify_all();
    for (std::thread& t : workers)
        if (t.joinable())
            t.join();
    // Extra threads only touch the list under the lock, and nothing adds to
    // it once stop is set.
    for (Extra& e : extras)
        if (e.thread.joinable())
            e.thread.join();
}

int TexCache::get(uint64_t name, std::shared_ptr<const Tex>* out) {
    std::lock_guard<std::mutex> lock(mutex);
    Slot& slot = slots[name];
    if (!slot.first_use) {
        slot.first_use = true;
        if (first_use_list.size() < first_use_max)
            first_use_list.push_back(name);
    }
    if (slot.texture) {
        slot.stamp = ++use_clock;
        // Handed out, so evict_for may take it again. The caller's shared_ptr keeps the texels
        // alive even if the cache drops them.
        slot.unclaimed = slot.kept = slot.lost = false;
        *out = slot.texture;
        return 0;
    }
    if (slot.failed)
        return 2;
    not_ready++;
    if (slot.decoding) {
        // Turns a running preload into a demand: finish() then installs it even when the budget is
        // full.
        slot.wanted = true;
        return 1;
    }
    if (slot.queued)
        return 1;
    slot.queued = true;
    demand_queue.push_back(name);
    work.notify_one();
    // Work outstanding is set against the threads there to do it: with 4 workers and no extras,
    // the fifth pending texture starts an extra thread.
    const uint64_t pending = demand_queue.size() + static_cast<uint64_t>(decoding);
    demand_peak = std::max(demand_peak, pending);
    if (!stop && extra_live < max_extra &&
        pending > static_cast<uint64_t>(extra_live) + static_cast<uint64_t>(workers.size())) {
        // Extras that have ended are joined and dropped here; done is set under this mutex as
        // their last step, so the join is short.
        for (auto it = extras.begin(); it != extras.end();) {
            if (it->done) {
                it->thread.join();
                it = extras.erase(it);
            } else {
                ++it;
            }
        }
        // The list element comes first, as the thread keeps its address; std::list never moves
        // elements.
        try {
            extras.emplace_back();
            Extra* e = &extras.back();
            e->thread = std::thread(&TexCache::run_extra, this, e);
            extra_live++;
            extra_started++;
        } catch (const std::exception&) {
            // No thread now: the workers take the demand.
            if (!extras.empty() && !extras.back().thread.joinable())
                extras.pop_back();
        }
    }
    return 1;
}

void TexCache::wait() {
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] {
        if (stop)
            return true;
        if (decoding != 0 || (preload_next < preload_count && !budget_full))
            return false;
        for (uint64_t name : demand_queue) {
            const Slot& s = slots[name];
            if (!s.texture && !s.failed)
                return false;
        }
        return true;
    });
}

std::vector<TexUsage> TexCache::usage() {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<TexUsage> rows;
    rows.reserve(first_use_list.size());
    for (uint64_t name : first_use_list) {
        // bytes outlives eviction, so an evicted texture still reports its size; one not yet
        // installed reports 0.
        const Slot& s = slots[name];
        if (!s.failed)
            rows.push_back({name, s.bytes});
    }
    return rows;
}

TexCache::Stats TexCache::stats() {
    std::lock_guard<std::mutex> lock(mutex);
    return Stats{preloaded,     on_demand,     not_ready,   evicted,    failed,  bytes,
                 listed,        uint64_t(preload_count - preload_next), budget_full,
                 extra_started, extra_decoded, demand_peak, extra_live, decoding, in_flight_peak};
}

void TexCache::hold_decoding(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        hold = on;
    }
    hold_cv.notify_all();
}

uint64_t TexCache::decode_bytes(const Ps2TexPackInfo& info) {
    // Takes the largest of three steps, not their sum. For 256 x 256, picture + chain is 262,144 +
    // 349,524 = 611,668 bytes; read overtakes it once the file passes 43,562 bytes.
    const uint64_t picture = 4 * uint64_t(info.width) * info.height;
    const uint64_t rows = uint64_t(info.height) * (uint64_t(info.width) * 4 + 1);
    const uint64_t chain = 4 * mip_texels(info.width, info.height, full_levels(info.width, info.height));
    const uint64_t unpack = info.packed_bytes + info.file_bytes;
    const uint64_t read = 2 * info.file_bytes + rows + picture;
    return std::max({unpack, read, picture + chain});
}

uint64_t TexCache::auto_budget() { return texcache_auto_budget(); }

int TexCache::auto_workers() { return std::clamp(hardware_threads() / 2 - 2, 1, 4); }

// With 8 hardware threads and 2 workers this gives min(4, 8) - 2 = 2 extras; with 16 and 4 it
// gives 4.
int TexCache::auto_extra(int worker_count) { return std::max(0, std::min(hardware_threads() - 4, 8) - worker_count); }

bool TexCache::next_demand(uint64_t* name) {
    while (!demand_queue.empty()) {
        const uint64_t n = demand_queue.front();
        demand_queue.pop_front();
        Slot& s = slots[n];
        // queued and decoding change under one hold of the mutex, so no two threads decode the
        // same name at once.
        s.queued = false;
        if (s.texture || s.failed || s.decoding)
            continue;
        s.decoding = true;
        *name = n;
        return true;
    }
    return false;
}

bool TexCache::next_job(uint64_t* name, bool* demand) {
    if (next_demand(name)) {
        *demand = true;
        return true;
    }
    while (preload_next < preload_count && !budget_full) {
        // Nothing clears budget_full: once the cache is full the preload is over, even if textures
        // are evicted later.
        if (bytes >= budget) {
            budget_full = true;
            break;
        }
        const uint64_t n = preload_list[preload_next++];
        Slot& s = slots[n];
        if (s.texture || s.failed || s.decoding)
            continue;
        s.decoding = true;
        *name = n;
        *demand = false;
        return true;
    }
    return false;
}

void TexCache::decode(uint64_t name, bool demand, bool extra, std::unique_lock<std::mutex>& lock) {
    // Counted before the hold, so wait() and stats() see a held job as decoding. The mutex is held
    // on entry and on return.
    decoding++;
    hold_cv.wait(lock, [this] { return stop || !hold; });
    lock.unlock();
    // The header first: a texture that can never be placed, or one that
    // cannot fit now, is not unpacked.
    Ps2TexPackInfo info{};
    bool usable = ps2_texpack_peek(pack, name, &info);
    const uint64_t size = usable ? 4 * mip_texels(info.width, info.height, full_levels(info.width, info.height)) : 0;
    if (usable && placeable && size > placeable) {
        usable = false;
        lock.lock();
        const bool say = too_large++ < kMessageLimit;
        lock.unlock();
        if (say)
            std::fprintf(stderr,
                         "texture pack: %s is %ux%u, %llu MiB with its mip levels, more than the %llu MiB the GPU "
                         "holds for replacements (kept the original)\n",
                         info.file ? info.file : "?", info.width, info.height,
                         static_cast<unsigned long long>((size + (1u << 20) - 1) >> 20),
                         static_cast<unsigned long long>(placeable >> 20));
    }
    lock.lock();
    Slot& slot = slots[name];
    // wanted is looked at here because get() may have set it while the header was read.
    if (usable && !demand && !slot.wanted && bytes + size > budget) {
        // A preload that would not fit: the preload ends here, as it would
        // after decoding it.
        budget_full = true;
        // The slot is not marked failed, so a later get() can still demand it.
        slot.decoding = false;
        decoding--;
        finished.fetch_add(1, std::memory_order_release);
        done.notify_all();
        return;
    }
    if (!usable) {
        finish(name, demand, nullptr);
        decoding--;
        done.notify_all();
        return;
    }
    const uint64_t need = decode_bytes(info);
    // in_flight == 0 lets a decode larger than the whole budget run alone; without it that thread
    // could wait for ever.
    room.wait(lock, [&] { return stop || in_flight == 0 || bytes + in_flight + need <= budget; });
    in_flight += need;
    in_flight_peak = std::max(in_flight_peak, in_flight);
    const bool stopping = stop;
    lock.unlock();
    std::shared_ptr<Tex> tex;
    uint32_t w = 0, h = 0, levels = 0;
    uint8_t* texels = stopping ? nullptr : ps2_texpack_load(pack, name, &w, &h);
    if (texels)
        texels = mip_chain(texels, w, h, &levels);
    if (texels) {
        // Until tex owns the texels, a failed allocation has to free them here.
        try {
            tex = std::make_shared<Tex>();
            tex->width = w;
            tex->height = h;
            tex->levels = levels;
            tex->texels = texels;
        } catch (const std::bad_alloc&) {
            std::free(texels);
            tex.reset();
        }
    }
    lock.lock();
    // The reservation is given back and finish() adds the real size under one hold of the mutex,
    // so waiting decodes see both changes together.
    in_flight -= need;
    room.notify_all();
    if (tex && extra)
        extra_decoded++;
    finish(name, demand, std::move(tex));
    decoding--;
    done.notify_all();
}

void TexCache::finish(uint64_t name, bool demand, std::shared_ptr<const Tex> tex) {
    Slot& s = slots[name];
    const bool demanded = demand || s.wanted;
    s.decoding = false;
    s.wanted = false;
    if (!tex) {
        s.failed = true;
        failed++;
    } else {
        const uint64_t size = 4 * mip_texels(tex->width, tex->height, tex->levels);
        if (demanded) {
            // A texture lost once before it was fetched is kept this time: evict_for passes it
            // over until get() hands it out.
            s.kept = s.lost;
            s.unclaimed = true;
            evict_for(size, name);
            s.texture = std::move(tex);
            s.bytes = size;
            bytes += size;
            on_demand++;
        } else if (bytes + size > budget) {
            budget_full = true;
        } else {
            s.texture = std::move(tex);
            s.bytes = size;
            // Preloads from the order list get 1, the rest stay at 0 and are evicted first;
            // textures handed out start at 2, as use_clock starts at 1 and is raised before use.
            if (s.stamp == 0 && preload_set.count(name))
                s.stamp = 1;
            preloaded++;
            bytes += size;
        }
    }
    finished.fetch_add(1, std::memory_order_release);
}

void TexCache::evict_for(uint64_t need, uint64_t keep) {
    // The least recently used goes first, found by a scan over the slots. reset() drops the
    // cache's reference only, so a texture still held elsewhere keeps its memory though bytes no
    // longer counts it.
    while (bytes + need > budget) {
        Slot* victim = nullptr;
        for (auto& [n, s] : slots)
            if (s.texture && n != keep && !s.kept && (!victim || s.stamp < victim->stamp))
                victim = &s;
        if (!victim)
            break;
        const Tex& t = *victim->texture;
        bytes -= 4 * mip_texels(t.width, t.height, t.levels);
        victim->texture.reset();
        victim->lost = victim->unclaimed;
        victim->unclaimed = false;
        evicted++;
    }
}

void TexCache::run() {
    lower_priority();
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop) {
        uint64_t name;
        bool demand;
        if (next_job(&name, &demand)) {
            decode(name, demand, false, lock);
            continue;
        }
        // next_job may just have ended the preload, which signals nothing itself; wait() could
        // sleep on without this.
        done.notify_all();
        work.wait(lock);
    }
}

void TexCache::run_extra(Extra* extra) {
    lower_priority();
    std::unique_lock<std::mutex> lock(mutex);
    while (!stop) {
        uint64_t name;
        if (next_demand(&name)) {
            decode(name, true, true, lock);
            continue;
        }
        done.notify_all();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // A second without a demand ends the thread; a timeout that races with a new demand goes
        // round again.
        if (work.wait_until(lock, deadline) == std::cv_status::timeout && demand_queue.empty())
            break;
    }
    extra_live--;
    extra->done = true;
}

} // namespace ps2gpu
