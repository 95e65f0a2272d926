// The CPU renderer's rasteriser: sprites and triangles (lines as two
// triangles) clipped to the scissor, each covered pixel sent through the
// pixel pipeline. Draws at once inside on_prim, so nothing is ever pending.
#include "runtime/cpu_pixel.h"
#include "runtime/ps2_sw.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

inline uint32_t field(uint64_t v, int first, int count) {
    return uint32_t(v >> first) & ((1u << count) - 1);
}

void count(Ps2Sw* sw, uint32_t reason) {
    sw->stats[PS2_SW_REFUSED + reason]++;
}

using Vtx = SwVtx;

// Blocks of the rows y0 ... y1 of a buffer at base blocks, fbw wide.
void row_blocks(uint32_t base, uint32_t fbw, int32_t y0, int32_t y1, uint32_t* first, uint32_t* end) {
    *first = base + uint32_t(y0 >> 5) * fbw * 32;
    *end = base + (uint32_t(y1 >> 5) + 1) * fbw * 32;
}

bool overlaps(uint32_t t, uint32_t span, uint32_t first, uint32_t end) {
    const uint32_t f = first % PS2_GS_BLOCKS, n = end - first, e = t + span;
    if (span >= PS2_GS_BLOCKS || n >= PS2_GS_BLOCKS)
        return true;
    return (t < f + n && f < e) || t + PS2_GS_BLOCKS < f + n || f + PS2_GS_BLOCKS < e;
}

// Texture blocks a primitive may read, from TBP0 on.
uint32_t texture_span(const SwState& st) {
    uint32_t umax = (1u << st.tw) - 1, vmax = (1u << st.th) - 1;
    if (st.wms == 2)
        umax = std::max({umax, st.minu, st.maxu});
    else if (st.wms == 3)
        umax = std::max(umax, (st.minu | st.maxu) & 0x3FF);
    if (st.wmt == 2)
        vmax = std::max({vmax, st.minv, st.maxv});
    else if (st.wmt == 3)
        vmax = std::max(vmax, (st.minv | st.maxv) & 0x3FF);
    uint32_t pw = 64, ph = 32, pages_wide = st.tbw;
    if (st.psm == PS2_PSMT8 || st.psm == PS2_PSMT4) {
        pw = 128;
        ph = st.psm == PS2_PSMT8 ? 64 : 128;
        pages_wide = st.tbw >> 1;
    } else if (ps2_gs_psm_bits(st.psm) == 16) {
        ph = 64;
    }
    return std::max(pages_wide, umax / pw + 1) * (vmax / ph + 1) * 32;
}

// Whether the primitive draws over its own texture.
bool snapshot_needed(const SwState& st, uint32_t span, int32_t y0, int32_t y1, bool zte) {
    uint32_t first, end;
    row_blocks(st.frame_base, st.fbw, y0, y1, &first, &end);
    if (overlaps(st.tbp0, span, first, end))
        return true;
    if (!zte)
        return false;
    row_blocks(st.z_base, st.fbw, y0, y1, &first, &end);
    return overlaps(st.tbp0, span, first, end);
}

// Such a primitive reads a copy of its texture taken before it draws.
void take_snapshot(Ps2Sw* sw, SwState& st, uint32_t span) {
    if (!sw->snapshot) {
        sw->snapshot = static_cast<uint32_t*>(std::malloc(PS2_GS_MEM_BYTES));
        if (!sw->snapshot)
            return; // draw from live memory
    }
    const uint32_t page_words = PS2_GS_PAGE_BLOCKS * PS2_GS_BLOCK_WORDS;
    const uint32_t p0 = st.tbp0 >> 5, p1 = (st.tbp0 + span - 1) >> 5;
    if (p1 - p0 + 1 >= 512) {
        std::memcpy(sw->snapshot, sw->gs->mem, PS2_GS_MEM_BYTES);
    } else {
        for (uint32_t p = p0; p <= p1; ++p) {
            const uint32_t at = (p % 512) * page_words;
            std::memcpy(sw->snapshot + at, sw->gs->mem + at, page_words * 4);
        }
    }
    st.tex = sw->snapshot;
}

// One primitive ready for the pixels, with the routine that draws its rows.
struct alignas(64) Job : SwPrim {
    SwRows rows;
    bool zte;
    uint32_t span; // texture blocks
    bool snapshot; // reads its texture from a copy
};

// Steps 3 to 8 and the triangle set-up; false when nothing is drawn. The
// texture snapshot is left to the caller.
bool prepare(Ps2Sw* sw, const Ps2GsPrim& p, Job& job) {
    const bool sprite = p.kind == 6;
    const uint32_t attr = p.attr;
    const bool tme = attr >> 4 & 1;

    // 3-5. What this renderer cannot do.
    SwState& st = job.st;
    st = SwState{};
    st.tex = sw->gs->mem;
    if (tme) {
        st.psm = field(p.tex0, 20, 6);
        st.tw = field(p.tex0, 26, 4);
        st.th = field(p.tex0, 30, 4);
        if (!ps2_gs_psm_valid(st.psm) || st.tw > 10 || st.th > 10) {
            count(sw, PS2_SW_UNS_TEXTURE);
            return false;
        }
        if (field(p.tex1, 2, 3) != 0 && field(p.tex1, 6, 3) >= 2)
            count(sw, PS2_SW_UNS_MIPMAP);
    }
    if (attr >> 7 & 1)
        count(sw, PS2_SW_UNS_AA);
    if (p.dthe & 1)
        count(sw, PS2_SW_UNS_DITHER);
    const uint32_t fpsm = field(p.frame, 24, 6), fbw = field(p.frame, 16, 6);
    if (fpsm > 1 || fbw == 0) {
        count(sw, PS2_SW_UNS_FRAME);
        return false;
    }
    const bool zte = p.test >> 16 & 1;
    const uint32_t zpsm = field(p.zbuf, 24, 4);
    if (zte && zpsm > 1) {
        count(sw, PS2_SW_UNS_ZBUF);
        return false;
    }

    // 6, 7. Positions relative to the offset, and the pixels whose sample
    // points (16 px, 16 py) fall inside the bounding box and the scissor.
    const int64_t ofx = field(p.xyoffset, 0, 16), ofy = field(p.xyoffset, 32, 16);
    const uint32_t n = sprite ? 2 : 3;
    const bool fst = attr >> 8 & 1;
    Vtx* v = job.v;
    for (uint32_t i = 0; i < n; ++i) {
        const Ps2GsVertex& s = p.v[i];
        v[i].x = int64_t(int32_t(s.x)) - ofx;
        v[i].y = int64_t(int32_t(s.y)) - ofy;
        v[i].r = s.rgba & 0xFF;
        v[i].g = s.rgba >> 8 & 0xFF;
        v[i].b = s.rgba >> 16 & 0xFF;
        v[i].a = s.rgba >> 24;
        v[i].z = s.z;
        v[i].f = s.f;
        if (fst) {
            v[i].s = (s.uv & 0x3FFF) / 16.0;
            v[i].t = (s.uv >> 16 & 0x3FFF) / 16.0;
            v[i].q = 1;
        } else {
            v[i].s = s.s;
            v[i].t = s.t;
            v[i].q = s.q;
        }
    }
    int64_t xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
    for (uint32_t i = 1; i < n; ++i) {
        xmin = std::min(xmin, v[i].x);
        xmax = std::max(xmax, v[i].x);
        ymin = std::min(ymin, v[i].y);
        ymax = std::max(ymax, v[i].y);
    }
    const int64_t scax0 = field(p.scissor, 0, 11), scax1 = field(p.scissor, 16, 11);
    const int64_t scay0 = field(p.scissor, 32, 11), scay1 = field(p.scissor, 48, 11);
    const int64_t px0 = std::max((xmin + 15) >> 4, scax0), px1 = std::min(((xmax + 15) >> 4) - 1, scax1);
    const int64_t py0 = std::max((ymin + 15) >> 4, scay0), py1 = std::min(((ymax + 15) >> 4) - 1, scay1);
    if (px0 > px1 || py0 > py1 || ymax < 0)
        return false;
    job.px0 = int32_t(px0);
    job.px1 = int32_t(px1);
    job.py0 = int32_t(py0);
    job.py1 = int32_t(py1);
    job.sprite = sprite;
    job.zte = zte;

    // 8. Draw state.
    const Ps2GsVertex& last = p.v[n - 1];
    if (!sprite && (attr >> 3 & 1))
        st.flags |= SW_GOURAUD;
    if (!sprite && !(p.v[0].z == p.v[1].z && p.v[1].z == p.v[2].z))
        st.flags |= SW_INTERP_Z;
    if (attr >> 6 & 1)
        st.flags |= SW_ABE;
    if (p.pabe & 1)
        st.flags |= SW_PABE;
    if (p.fba & 1)
        st.flags |= SW_FBA;
    if (p.colclamp & 1)
        st.flags |= SW_COLCLAMP;
    if (fpsm == 1)
        st.flags |= SW_FRAME24;
    if (zpsm == 1)
        st.flags |= SW_Z24;
    if (p.zbuf >> 32 & 1)
        st.flags |= SW_ZMSK;
    if (tme)
        st.flags |= SW_TME;
    if (fst)
        st.flags |= SW_FST;
    if (sprite && fst)
        st.flags |= SW_SPRITE_FST;
    if (attr >> 5 & 1)
        st.flags |= sprite ? SW_FOG : SW_FOG | SW_INTERP_FOG;
    st.flat_rgba = last.rgba;
    st.flat_z = last.z;
    st.fbmsk = uint32_t(p.frame >> 32);
    st.test = uint32_t(p.test);
    st.alpha_a = field(p.alpha, 0, 2);
    st.alpha_b = field(p.alpha, 2, 2);
    st.alpha_c = field(p.alpha, 4, 2);
    st.alpha_d = field(p.alpha, 6, 2);
    st.fix = field(p.alpha, 32, 8);
    st.scax0 = int32_t(scax0);
    st.scax1 = int32_t(scax1);
    st.scay0 = int32_t(scay0);
    st.scay1 = int32_t(scay1);
    st.frame_base = field(p.frame, 0, 9) * 32;
    st.fbw = fbw;
    st.z_base = field(p.zbuf, 0, 9) * 32;
    st.tbp0 = field(p.tex0, 0, 14);
    st.tbw = field(p.tex0, 14, 6);
    st.tcc = field(p.tex0, 34, 1);
    st.tfx = field(p.tex0, 35, 2);
    st.cpsm = field(p.tex0, 51, 4);
    st.csa = field(p.tex0, 56, 5);
    st.lcm = field(p.tex1, 0, 1);
    st.mmag = field(p.tex1, 5, 1);
    st.mmin = field(p.tex1, 6, 3);
    st.l = field(p.tex1, 19, 2);
    st.k = int32_t(field(p.tex1, 32, 12) << 20) >> 20;
    st.wms = field(p.clamp, 0, 2);
    st.wmt = field(p.clamp, 2, 2);
    st.minu = field(p.clamp, 4, 10);
    st.maxu = field(p.clamp, 14, 10);
    st.minv = field(p.clamp, 24, 10);
    st.maxv = field(p.clamp, 34, 10);
    st.texa = field(p.texa, 0, 8) | field(p.texa, 15, 1) << 15 | field(p.texa, 32, 8) << 16;
    st.fog = field(p.fogcol, 0, 24) | (last.f & 0xFF) << 24;
    if (sprite && fst) {
        st.sx0 = v[0].x;
        st.sx1 = v[1].x;
        st.su0 = p.v[0].uv & 0x3FFF;
        st.su1 = p.v[1].uv & 0x3FFF;
        st.sy0 = v[0].y;
        st.sy1 = v[1].y;
        st.sv0 = p.v[0].uv >> 16 & 0x3FFF;
        st.sv1 = p.v[1].uv >> 16 & 0x3FFF;
    }
    job.span = tme ? texture_span(st) : 0;
    job.snapshot = tme && snapshot_needed(st, job.span, job.py0, job.py1, zte);

    // 9, 10. The snapshot follows; the primitive counts as drawn.
    sw->stats[PS2_SW_DRAWN]++;
    if (sprite) {
        job.rows = sw_rows_for(job, sw->general_only);
        return true;
    }

    // 12. Triangle: edge functions with a top-left tie rule.
    const int64_t x0 = v[0].x, y0 = v[0].y, x1 = v[1].x, y1 = v[1].y, x2 = v[2].x, y2 = v[2].y;
    const int64_t area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    if (area == 0)
        return false;
    job.sign = area > 0 ? 1 : -1;
    if (area > 0) {
        job.tie0 = y1 < y0 || (y1 == y0 && x0 < x1);
        job.tie1 = y2 < y1 || (y2 == y1 && x1 < x2);
        job.tie2 = y0 < y2 || (y0 == y2 && x2 < x0);
    } else {
        job.tie0 = y0 < y1 || (y0 == y1 && x1 < x0);
        job.tie1 = y1 < y2 || (y1 == y2 && x2 < x1);
        job.tie2 = y2 < y0 || (y2 == y0 && x0 < x2);
    }
    job.inv = 1.0 / double(area * job.sign);
    job.rows = sw_rows_for(job, sw->general_only);
    return true;
}

inline void draw_job(Ps2Gs* gs, const Job& job, uint32_t band, uint32_t bands) {
    job.rows(gs, job, band, bands);
}

// Pages (8 KiB) of GS memory as a set, for the hazards between bands.
struct PageSet {
    uint64_t bits[8] = {};
    void clear() { std::memset(bits, 0, sizeof bits); }
    // Pages first ... first + count - 1, modulo 512.
    void add(uint32_t first, uint32_t count) {
        if (count >= 512) {
            std::memset(bits, 0xFF, sizeof bits);
            return;
        }
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t p = (first + i) & 511;
            bits[p >> 6] |= uint64_t(1) << (p & 63);
        }
    }
    bool any(uint32_t first, uint32_t count) const {
        if (count >= 512)
            count = 512;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t p = (first + i) & 511;
            if (bits[p >> 6] >> (p & 63) & 1)
                return true;
        }
        return false;
    }
};

constexpr uint32_t kRing = 1024; // jobs in flight

// Worker threads that each draw their own bands of every job, jobs in order.
// Bands of one batch never share a memory word: a batch keeps one frame
// buffer (and one Z buffer) whose rows map to distinct words.
struct Pool {
    Ps2Sw* sw = nullptr;
    uint32_t workers = 0;
    std::vector<std::thread> threads;
    std::unique_ptr<Job[]> ring = std::unique_ptr<Job[]>(new Job[kRing]);
    std::atomic<uint64_t> head{0}; // jobs published
    uint64_t staged = 0;           // jobs written
    // Lazy mode (tests): no threads; the jobs wait until memory must be
    // current and are then drawn band after band, so that a band reading
    // what another band writes, without a wait between, reads it wrongly.
    bool lazy = false;
    uint64_t lazy_done = 0;
    struct alignas(64) Done {
        std::atomic<uint64_t> n{0};
    };
    std::unique_ptr<Done[]> done;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable work_cv, done_cv;
    std::atomic<uint32_t> sleepers{0};
    std::atomic<uint32_t> waiting{0};
    // The job count the waiting thread needs: each worker wakes it once, as
    // it reaches that count, and not at every job.
    std::atomic<uint64_t> wanted{0};

    // The batch in flight: its buffers, rows, and what it reads and writes.
    bool active = false;
    uint32_t fbp = 0, fbw = 0, zbp = 0;
    bool has_z = false;
    uint32_t row0 = 0, row1 = 0; // page rows
    PageSet written, read;
    bool clut = false, snapshot = false;

    uint64_t finished() const {
        if (lazy)
            return lazy_done;
        uint64_t m = staged;
        for (uint32_t i = 0; i < workers; ++i)
            m = std::min(m, done[i].n.load(std::memory_order_seq_cst));
        return m;
    }

    void draw_lazy() {
        for (uint32_t band = 0; band < workers; ++band)
            for (uint64_t j = lazy_done; j < staged; ++j)
                draw_job(sw->gs, ring[j % kRing], band, workers);
        lazy_done = staged;
    }

    void wait_for(uint64_t target) {
        if (lazy) {
            draw_lazy();
            return;
        }
        for (int spin = 0; spin < 1000; ++spin) {
            if (finished() >= target)
                return;
            spin_pause();
        }
        std::unique_lock<std::mutex> lock(mutex);
        wanted.store(target);
        waiting.fetch_add(1);
        done_cv.wait(lock, [&] { return finished() >= target; });
        waiting.fetch_sub(1);
    }

    static void spin_pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    // Everything published is drawn; the batch starts afresh.
    void drain() {
        if (active)
            wait_for(staged);
        active = false;
        has_z = false;
        written.clear();
        read.clear();
        clut = snapshot = false;
    }

    // The workers see every staged job.
    void release() {
        head.store(staged, std::memory_order_seq_cst);
        if (sleepers.load(std::memory_order_seq_cst)) {
            { std::lock_guard<std::mutex> lock(mutex); }
            work_cv.notify_all();
        }
    }

    void publish(const Job& job) {
        // A full ring waits for a quarter of it, so that the workers wake
        // this thread once for many jobs.
        if (staged >= kRing && finished() <= staged - kRing)
            wait_for(staged - kRing + kRing / 4);
        ring[staged % kRing] = job;
        ++staged;
        if (!lazy)
            release();
    }

    void run(uint32_t band) {
        uint64_t next = 0;
        for (;;) {
            uint64_t h = head.load(std::memory_order_acquire);
            if (next == h) {
                for (int spin = 0; spin < 4000 && next == h; ++spin) {
                    if (stop.load(std::memory_order_relaxed))
                        break;
                    spin_pause();
                    h = head.load(std::memory_order_acquire);
                }
                if (next == h) {
                    std::unique_lock<std::mutex> lock(mutex);
                    sleepers.fetch_add(1);
                    work_cv.wait(lock, [&] { return head.load() != next || stop.load(); });
                    sleepers.fetch_sub(1);
                    h = head.load(std::memory_order_acquire);
                    if (next == h)
                        return; // stopped with nothing left
                }
            }
            for (; next < h; ++next) {
                draw_job(sw->gs, ring[next % kRing], band, workers);
                done[band].n.store(next + 1, std::memory_order_seq_cst);
                if (waiting.load(std::memory_order_seq_cst) && next + 1 == wanted.load(std::memory_order_seq_cst)) {
                    { std::lock_guard<std::mutex> lock(mutex); }
                    done_cv.notify_all();
                }
            }
        }
    }
};

// Page rows of a job and the pages they cover in a buffer at page `base`.
inline uint32_t first_page(uint32_t base, uint32_t fbw, uint32_t row0) { return base + row0 * fbw; }

// Draws the job on the bands, or, when it cannot share them, alone.
void submit(Ps2Sw* sw, Pool& pool, Job& job) {
    const SwState& st = job.st;
    Ps2Gs* gs = sw->gs;
    const uint32_t fbp = st.frame_base >> 5, zbp = st.z_base >> 5, fbw = st.fbw;
    const uint32_t row0 = uint32_t(job.py0) >> 5, row1 = uint32_t(job.py1) >> 5;
    const bool indexed = (st.flags & SW_TME) && ps2_gs_psm_bits(st.psm) <= 8;
    const uint32_t tex_page = st.tbp0 >> 5;
    const uint32_t tex_pages = (st.flags & SW_TME) ? ((st.tbp0 + job.span - 1) >> 5) - tex_page + 1 : 0;

    // What must see all earlier drawing: a texture over drawn pages, a
    // snapshot while the copy is in use, memory the GS is moving now.
    bool drain = false;
    if (tex_pages && pool.active && pool.written.any(tex_page, tex_pages))
        drain = true;
    if (job.snapshot && pool.snapshot)
        drain = true;
    if (gs->trx_active || gs->trx_read_active)
        drain = true;
    // The batch's one frame (and Z) buffer, with rows that map to distinct
    // words and a Z area apart from the frame area.
    uint32_t r0 = row0, r1 = row1;
    bool has_z = job.zte;
    if (pool.active && !drain) {
        if (fbp != pool.fbp || fbw != pool.fbw || (job.zte && pool.has_z && zbp != pool.zbp))
            drain = true;
        r0 = std::min(r0, pool.row0);
        r1 = std::max(r1, pool.row1);
        has_z = has_z || pool.has_z;
    }
    const uint32_t z_page = job.zte ? zbp : pool.zbp;
    auto fits = [&](uint32_t a0, uint32_t a1, bool z) {
        const uint32_t pages = (a1 - a0 + 1) * fbw;
        if (uint32_t(job.px1) >= fbw * 64 || pages > 512)
            return false;
        if (!z)
            return true;
        // The frame and Z page ranges, modulo 512, must not meet.
        const uint32_t f = first_page(fbp, fbw, a0) & 511, zf = first_page(z_page, fbw, a0) & 511;
        const uint32_t gap = (zf - f) & 511;
        return gap >= pages && 512 - gap >= pages;
    };
    if (!drain && !fits(r0, r1, has_z))
        drain = true;
    // Pages this job writes must not be pages an earlier job still reads.
    const uint32_t frame_first = first_page(fbp, fbw, row0), pages = (row1 - row0 + 1) * fbw;
    if (!drain && pool.active &&
        (pool.read.any(frame_first, pages) || (job.zte && pool.read.any(first_page(zbp, fbw, row0), pages))))
        drain = true;
    if (drain)
        pool.drain();

    if (job.snapshot)
        take_snapshot(sw, job.st, job.span);
    if (gs->trx_active || gs->trx_read_active || !fits(row0, row1, job.zte)) {
        // Drawn here, alone; the workers are idle.
        draw_job(gs, job, 0, 1);
        return;
    }
    if (!pool.active) {
        pool.active = true;
        pool.fbp = fbp;
        pool.fbw = fbw;
        pool.row0 = row0;
        pool.row1 = row1;
        pool.has_z = false;
    }
    pool.row0 = std::min(pool.row0, row0);
    pool.row1 = std::max(pool.row1, row1);
    if (job.zte) {
        pool.has_z = true;
        pool.zbp = zbp;
        pool.written.add(first_page(zbp, fbw, row0), pages);
    }
    pool.written.add(frame_first, pages);
    if (tex_pages && st.tex == gs->mem)
        pool.read.add(tex_page, tex_pages);
    if (indexed)
        pool.clut = true;
    if (st.tex != gs->mem)
        pool.snapshot = true;
    pool.publish(job);
}

void draw(Ps2Sw* sw, const Ps2GsPrim& p) {
    Job job;
    if (!prepare(sw, p, job))
        return;
    if (sw->pool) {
        submit(sw, *static_cast<Pool*>(sw->pool), job);
        return;
    }
    if (job.snapshot)
        take_snapshot(sw, job.st, job.span);
    draw_job(sw->gs, job, 0, 1);
}

void on_prim(void* user, const Ps2GsPrim* p) {
    Ps2Sw* sw = static_cast<Ps2Sw*>(user);
    switch (p->kind) {
    case 0:
        count(sw, PS2_SW_UNS_POINT);
        return;
    case 1: {
        Ps2GsPrim tri[2];
        if (!ps2_gs_line_triangles(p, tri))
            return;
        sw->stats[PS2_SW_LINES]++;
        draw(sw, tri[0]);
        draw(sw, tri[1]);
        return;
    }
    default:
        draw(sw, *p);
        return;
    }
}

void on_flush(void* user) {
    Ps2Sw* sw = static_cast<Ps2Sw*>(user);
    if (sw->pool)
        static_cast<Pool*>(sw->pool)->drain();
}

// A CLUT load must wait for drawing that writes its source or reads the CLUT.
int on_writes(void* user, uint32_t first, uint32_t end) {
    Ps2Sw* sw = static_cast<Ps2Sw*>(user);
    const Pool* pool = static_cast<const Pool*>(sw->pool);
    if (!pool || !pool->active)
        return 0;
    if (pool->clut)
        return 1;
    const uint32_t p0 = first >> 5, p1 = (end - 1) >> 5;
    return pool->written.any(p0, p1 - p0 + 1) ? 1 : 0;
}

void stop_pool(Ps2Sw* sw) {
    Pool* pool = static_cast<Pool*>(sw->pool);
    if (!pool)
        return;
    pool->drain();
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->stop.store(true);
    }
    pool->work_cv.notify_all();
    for (std::thread& t : pool->threads)
        t.join();
    delete pool;
    sw->pool = nullptr;
    sw->threads = 1;
}

} // namespace

extern "C" {

Ps2Sw* ps2_sw_create(void) {
    sw_page_tables();
    Ps2Sw* sw = static_cast<Ps2Sw*>(std::calloc(1, sizeof(Ps2Sw)));
    if (sw)
        sw->threads = 1;
    return sw;
}

void ps2_sw_attach(Ps2Sw* sw, Ps2Gs* gs) {
    sw->gs = gs;
    gs->hooks.on_prim = on_prim;
    gs->hooks.on_flush = on_flush;
    gs->hooks.on_writes = on_writes;
    gs->hooks.user = sw;
}

void ps2_sw_draw(Ps2Sw* sw, const Ps2GsPrim* prim) {
    on_prim(sw, prim);
}

void ps2_sw_flush(Ps2Sw* sw) {
    on_flush(sw);
}

uint32_t ps2_sw_set_threads(Ps2Sw* sw, uint32_t threads) {
    threads = std::clamp<uint32_t>(threads, 1, PS2_SW_MAX_THREADS);
    stop_pool(sw);
    if (threads == 1)
        return 1;
    Pool* pool = new (std::nothrow) Pool;
    if (!pool)
        return 1;
    pool->sw = sw;
    pool->lazy = sw->lazy_bands;
    pool->workers = threads;
    pool->done.reset(new Pool::Done[threads]);
    sw->pool = pool;
    if (pool->lazy) {
        sw->threads = threads;
        return threads;
    }
    try {
        for (uint32_t i = 0; i < threads; ++i)
            pool->threads.emplace_back([pool, i] { pool->run(i); });
    } catch (...) {
        // Fewer threads than asked would split the bands wrongly: none.
        pool->workers = uint32_t(pool->threads.size());
        stop_pool(sw);
        return 1;
    }
    sw->threads = threads;
    return threads;
}

Ps2RenderStats ps2_sw_stats(const Ps2Sw* sw) {
    Ps2RenderStats s;
    static_assert(sizeof s == PS2_SW_STAT_COUNT * sizeof(uint64_t), "18 counters");
    std::memcpy(&s, sw->stats, sizeof s);
    return s;
}

void ps2_sw_destroy(Ps2Sw* sw) {
    if (!sw)
        return;
    stop_pool(sw);
    std::free(sw->snapshot);
    std::free(sw);
}

} // extern "C"
