// The graphics pipe: two single-producer single-consumer rings of records,
// the VIF and GS workers that consume them, and the stream log of SIGNAL and
// FINISH as the VIF worker scans them.
#include "runtime/gfx_pipe_internal.h"

#include "runtime/ps2_vif1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace ps2_pipe_detail {
namespace {

uint64_t load(const uint64_t* p) { return __atomic_load_n(p, __ATOMIC_SEQ_CST); }
uint32_t load32(const uint32_t* p) { return __atomic_load_n(p, __ATOMIC_SEQ_CST); }
// Sequentially consistent, because callers store a position and then load the other side's waiting
// flag, while a waiter raises its flag and then rereads the position. In that order at least one
// side sees the other, so no wakeup is lost.
void store(uint64_t* p, uint64_t v) { __atomic_exchange_n(p, v, __ATOMIC_SEQ_CST); }

uint64_t now_ns() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

// Taking the mutex keeps the broadcast from falling between a waiter's last check and its sleep.
// Both directions share one condition variable, hence broadcast rather than signal.
void wake(Ps2Ring* r) {
    pthread_mutex_lock(&r->mutex);
    pthread_cond_broadcast(&r->cond);
    pthread_mutex_unlock(&r->mutex);
}

// Consumer: read moved; a producer or a drain wait may be sleeping on it.
void advance_read(Ps2Ring* r, uint64_t to) {
    // The position has to move before the flag is read; the other order could miss a waiter that
    // has just gone to sleep.
    store(&r->read, to);
    if (load32(&r->producer_waiting))
        wake(r);
}

// Room for a record of bytes at write, skipping (and padding) a tail that
// cannot hold it; returns where the record goes.
Ps2PipeRecord* place(Ps2Ring* r, uint64_t bytes) {
    uint64_t off = r->write % r->size;
    if (off + bytes > r->size) {
        // Records are contiguous, so an unfit tail is given up and its bytes count as used. With
        // size 0x1000000, offset 0xFFFFC0 and 0x60 bytes, the tail is 0x40, room for 0xA0 is
        // needed, the pad gets len 0x20 and the record starts at offset 0.
        uint64_t tail = r->size - off;
        ring_room(r, tail + bytes);
        // A tail too short for a header gets no pad; ring_next skips it by the same comparison, so
        // the two tests must stay in step.
        if (tail >= PS2_PIPE_HEADER) {
            auto* pad = reinterpret_cast<Ps2PipeRecord*>(r->buf + off);
            std::memset(pad, 0, sizeof *pad);
            pad->kind = PS2_PIPE_PAD;
            pad->len = uint32_t(tail - PS2_PIPE_HEADER);
        }
        r->write += tail;
        off = 0;
    } else {
        ring_room(r, bytes);
    }
    return reinterpret_cast<Ps2PipeRecord*>(r->buf + off);
}

} // namespace

// On failure buf stays null and the mutex and condition variable are untouched, which is what
// ring_free tests for.
int ring_init(Ps2Ring* r, uint64_t size) {
    std::memset(r, 0, sizeof *r);
    r->buf = static_cast<uint8_t*>(std::aligned_alloc(64, size));
    if (!r->buf)
        return 0;
    r->size = size;
    pthread_mutex_init(&r->mutex, nullptr);
    pthread_cond_init(&r->cond, nullptr);
    return 1;
}

void ring_free(Ps2Ring* r) {
    if (!r->buf)
        return;
    std::free(r->buf);
    r->buf = nullptr;
    pthread_mutex_destroy(&r->mutex);
    pthread_cond_destroy(&r->cond);
}

// Closes the open record even when there is nothing new to publish: once published, a record may
// be read at any moment, so its length must not change again.
void ring_publish(Ps2Ring* r) {
    r->open = nullptr;
    if (load(&r->published) == r->write)
        return;
    store(&r->published, r->write);
    if (load32(&r->consumer_waiting))
        wake(r);
}

// Waits until need bytes are free; need must not exceed the ring size or the wait cannot end. The
// test adds size to read instead of subtracting from write, so nothing goes below zero.
void ring_room(Ps2Ring* r, uint64_t need) {
    if (r->size + load(&r->read) >= r->write + need)
        return;
    r->full++;
    // Publishing before sleeping is essential: the consumer frees only what it can see, and with
    // unpublished records filling the ring both sides would wait for each other.
    ring_publish(r);
    if (r->size + load(&r->read) >= r->write + need)
        return;
    pthread_mutex_lock(&r->mutex);
    // Raised before the position is read again, to pair with advance_read. It is a count, so one
    // waiter leaving does not hide another.
    __atomic_add_fetch(&r->producer_waiting, 1, __ATOMIC_SEQ_CST);
    while (r->size + load(&r->read) < r->write + need)
        pthread_cond_wait(&r->cond, &r->mutex);
    __atomic_sub_fetch(&r->producer_waiting, 1, __ATOMIC_SEQ_CST);
    pthread_mutex_unlock(&r->mutex);
}

// Writes a record that stands alone. Clearing open stops later data from being merged into an
// earlier record and so overtaking this one. The record stays invisible to the consumer until a
// publish.
void ring_new(Ps2Ring* r, uint32_t kind, uint64_t pos, uint64_t a, uint64_t b, const void* payload, uint32_t len) {
    uint64_t bytes = record_bytes(len);
    Ps2PipeRecord* rec = place(r, bytes);
    rec->kind = kind;
    rec->len = len;
    rec->pos = pos;
    rec->a = a;
    rec->b = b;
    if (len)
        std::memcpy(rec + 1, payload, len);
    r->write += bytes;
    r->records++;
    r->bytes += bytes;
    r->open = nullptr;
}

// Appends to the open record when kind and position match, otherwise starts a new one. With seq, a
// new record normally takes the next position; without it, the caller's pos is used, which lets
// ring B keep ring A's numbering.
void ring_data(Ps2Ring* r, uint32_t kind, const void* src, uint64_t len, uint64_t* seq, uint64_t pos) {
    // A record never grows past the merge limit, so larger pieces are split.
    auto* bytes_in = static_cast<const uint8_t*>(src);
    // For example, 0x90000 bytes go out as 0x40000, 0x40000 and 0x10000. The nested call gets
    // exactly the limit and so does not split again.
    while (len > PS2_PIPE_MERGE_MAX) {
        ring_data(r, kind, bytes_in, PS2_PIPE_MERGE_MAX, seq, pos);
        bytes_in += PS2_PIPE_MERGE_MAX;
        len -= PS2_PIPE_MERGE_MAX;
    }
    src = bytes_in;
    if (len == 0)
        return;
    Ps2PipeRecord* open = r->open;
    uint64_t cur = seq ? *seq : pos;
    if (open && open->kind == kind && open->pos == cur) {
        uint64_t grown = uint64_t(open->len) + len;
        // Offset in the buffer where the grown record would end; it may not pass the buffer's end,
        // as payloads do not wrap. If growth is refused here, the new record below repeats the
        // same position.
        uint64_t end = uint64_t(reinterpret_cast<uint8_t*>(open) - r->buf) + PS2_PIPE_HEADER + grown;
        // Payloads are whole qwords, so the open record ends exactly at write.
        if (grown <= PS2_PIPE_MERGE_MAX && end <= r->size && r->size + load(&r->read) >= r->write + len) {
            // Room was tested without ring_room, which would publish and thereby close the very
            // record being extended.
            std::memcpy(reinterpret_cast<uint8_t*>(open + 1) + open->len, src, len);
            open->len = uint32_t(grown);
            r->write += len;
            r->bytes += len;
            if (open->len > PS2_PIPE_PUBLISH_AT)
                ring_publish(r);
            return;
        }
    } else if (seq) {
        cur = ++*seq;
    }
    uint64_t bytes = PS2_PIPE_HEADER + len;
    Ps2PipeRecord* rec = place(r, bytes);
    rec->kind = kind;
    rec->len = uint32_t(len);
    rec->pos = cur;
    rec->a = 0;
    rec->b = 0;
    std::memcpy(rec + 1, src, len);
    r->write += bytes;
    r->records++;
    r->bytes += bytes;
    r->open = rec;
    if (len > PS2_PIPE_PUBLISH_AT)
        ring_publish(r);
}

// The consumer looks at stop only when nothing published is left, so what was published before
// this call is still handed out.
void ring_stop(Ps2Ring* r) {
    __atomic_exchange_n(&r->stop, 1u, __ATOMIC_SEQ_CST);
    wake(r);
}

// Shares producer_waiting with ring_room, so advance_read wakes it too. The target must already be
// published, or the consumer never gets there.
void ring_drain(Ps2Ring* r, uint64_t target) {
    if (load(&r->read) >= target)
        return;
    pthread_mutex_lock(&r->mutex);
    __atomic_add_fetch(&r->producer_waiting, 1, __ATOMIC_SEQ_CST);
    while (load(&r->read) < target)
        pthread_cond_wait(&r->cond, &r->mutex);
    __atomic_sub_fetch(&r->producer_waiting, 1, __ATOMIC_SEQ_CST);
    pthread_mutex_unlock(&r->mutex);
}

// Returns a pointer into the ring without moving read, so the record stays intact until
// ring_release. Null means stopped and empty.
const Ps2PipeRecord* ring_next(Ps2Ring* r) {
    for (;;) {
        // A plain read is enough, since read is written by the consumer itself.
        uint64_t rd = r->read;
        if (rd != load(&r->published)) {
            uint64_t off = rd % r->size;
            if (r->size - off < PS2_PIPE_HEADER) {
                advance_read(r, rd + (r->size - off));
                continue;
            }
            auto* rec = reinterpret_cast<const Ps2PipeRecord*>(r->buf + off);
            if (rec->kind != PS2_PIPE_PAD)
                return rec;
            advance_read(r, rd + PS2_PIPE_HEADER + rec->len);
            continue;
        }
        pthread_mutex_lock(&r->mutex);
        // Set before published is checked again under the mutex; ring_publish does the reverse,
        // storing published and then reading this flag.
        __atomic_exchange_n(&r->consumer_waiting, 1u, __ATOMIC_SEQ_CST);
        uint64_t t0 = now_ns();
        while (load(&r->published) == rd && !load32(&r->stop))
            pthread_cond_wait(&r->cond, &r->mutex);
        __atomic_add_fetch(&r->idle_ns, now_ns() - t0, __ATOMIC_SEQ_CST);
        __atomic_exchange_n(&r->consumer_waiting, 0u, __ATOMIC_SEQ_CST);
        pthread_mutex_unlock(&r->mutex);
        // A stop may arrive together with new records; these are still delivered by another round
        // of the loop.
        if (load(&r->published) == rd)
            return nullptr;
    }
}

// Takes the record last returned by ring_next. Its space may be overwritten as soon as read has
// moved, so neither it nor its payload may be used afterwards.
void ring_release(Ps2Ring* r, const Ps2PipeRecord* rec) {
    advance_read(r, r->read + record_bytes(rec->len));
}

} // namespace ps2_pipe_detail

using namespace ps2_pipe_detail;

namespace {

constexpr uint32_t kCsr = 0x1000;
constexpr uint64_t kCsrReset = 1u << 9;

void log_append(Ps2Pipe* p, uint64_t pos, uint32_t bits) {
    // Entries up to keep_pos are folded into log_base. With keep 5 and entries at 3, 5 and 8, the
    // base takes the bits of 5 and only 8 remains, so queries from 5 on still get the right
    // answer.
    uint64_t keep = __atomic_load_n(&p->keep_pos, __ATOMIC_SEQ_CST);
    while (p->log_read < p->log_count && p->log[p->log_read].pos <= keep)
        p->log_base = p->log[p->log_read++].bits;
    if (p->log_read == p->log_count)
        p->log_read = p->log_count = 0;
    if (p->log_count == p->log_cap) {
        // When full, the space of folded entries is reclaimed first; the array doubles, starting
        // at 64, only if there are none.
        if (p->log_read > 0) {
            std::memmove(p->log, p->log + p->log_read, (p->log_count - p->log_read) * sizeof *p->log);
            p->log_count -= p->log_read;
            p->log_read = 0;
        } else {
            uint64_t cap = p->log_cap ? p->log_cap * 2 : 64;
            auto* grown = static_cast<Ps2PipeLogEntry*>(std::realloc(p->log, cap * sizeof *p->log));
            if (!grown) {
                std::fprintf(stderr, "ps2 runtime: graphics pipe: out of memory for the stream log\n");
                std::abort();
            }
            p->log = grown;
            p->log_cap = cap;
        }
    }
    p->log[p->log_count++] = Ps2PipeLogEntry{pos, bits};
    p->log_last = bits;
}

void scan_all(Ps2Pipe* p, const uint8_t* q, uint64_t count) {
    // The scanner stops at each packet end.
    while (count) {
        uint64_t n = ps2_gif_scan(&p->scan, q, count);
        // No progress means no more can be scanned; without this exit the loop would spin forever.
        if (n == 0)
            break;
        q += 16 * n;
        count -= n;
    }
}

void vif_worker(void* arg) {
    auto* p = static_cast<Ps2Pipe*>(arg);
    Ps2Vif1* vif = p->vif1;
    while (const Ps2PipeRecord* rec = ring_next(&p->ring_a)) {
        // gif_out runs inside the VIF calls below and stamps its ring B data with this position.
        p->cur_pos = rec->pos;
        const uint8_t* data = payload(rec);
        switch (rec->kind) {
        case PS2_PIPE_VIF_DATA:
            if (vif)
                ps2_vif1_qwords(vif, data, rec->len / 16);
            break;
        case PS2_PIPE_VIF_TAG:
            if (vif) {
                uint32_t words[2];
                std::memcpy(words, data, sizeof words);
                vif->words += 2; // the tag's own lower half
                ps2_vif1_words(vif, words, 2);
            }
            break;
        case PS2_PIPE_VIF_REG:
            if (vif)
                ps2_vif1_reg_write(vif, uint32_t(rec->a), uint32_t(rec->b));
            break;
        case PS2_PIPE_VU_FBRST:
            if (vif && vif->vu)
                vif->vu->fbrst = uint32_t(rec->b);
            break;
        case PS2_PIPE_GIF_DATA:
            scan_all(p, data, rec->len / 16);
            // The data is scanned here for the log and forwarded unchanged, under the position it
            // had in ring A.
            ring_data(&p->ring_b, PS2_PIPE_GIF_DATA, data, rec->len, nullptr, p->cur_pos);
            break;
        case PS2_PIPE_GS_PRIV:
            if (rec->a == kCsr) {
                if (rec->b & kCsrReset)
                    p->scan.in_tag = 0;
                // Bits written as one clear the flag: seen 3 with a write of 2 leaves 1. Doing
                // this in stream order keeps the log right for data on either side of the write.
                p->scan.seen &= ~uint32_t(rec->b);
            }
            ring_new(&p->ring_b, rec->kind, rec->pos, rec->a, rec->b);
            break;
        case PS2_PIPE_GIF_RESET:
            p->scan.in_tag = 0;
            ring_new(&p->ring_b, rec->kind, rec->pos, rec->a, rec->b);
            break;
        case PS2_PIPE_CALL:
            ring_new(&p->ring_b, rec->kind, rec->pos, rec->a, rec->b, data, rec->len);
            break;
        default:
            ring_new(&p->ring_b, rec->kind, rec->pos, rec->a, rec->b);
            break;
        }
        // Entries are added on change only, so a query between two entries takes the earlier one's
        // bits.
        if (p->scan.seen != p->log_last)
            log_append(p, rec->pos, p->scan.seen);
        // Ring B never holds unpublished output of a finished ring A record.
        ring_publish(&p->ring_b);
        // Released last: a game thread draining ring A may then rely on the log entry being
        // written and the ring B output being published.
        ring_release(&p->ring_a, rec);
    }
    ring_publish(&p->ring_b);
}

// Without a GS, drawing data and register writes are dropped, but marks and calls still run.
void gs_worker(void* arg) {
    auto* p = static_cast<Ps2Pipe*>(arg);
    Ps2Gs* gs = p->gs;
    while (const Ps2PipeRecord* rec = ring_next(&p->ring_b)) {
        switch (rec->kind) {
        case PS2_PIPE_GIF_DATA: {
            const uint8_t* q = payload(rec);
            uint64_t left = rec->len / 16;
            while (gs && left) {
                uint64_t n = ps2_gs_gif(gs, q, left);
                if (n == 0)
                    break;
                q += 16 * n;
                left -= n;
            }
            break;
        }
        case PS2_PIPE_GS_PRIV:
            if (!gs)
                break;
            if (rec->a == kCsr)
                ps2_gs_csr_stream(gs, rec->b);
            else
                ps2_gs_priv_write(gs, uint32_t(rec->a), rec->b);
            break;
        case PS2_PIPE_GIF_RESET:
            if (gs)
                gs->gif_in_tag = 0;
            break;
        case PS2_PIPE_MARK:
            if (p->mark_fn)
                p->mark_fn(p->mark_user, gs, rec->a);
            break;
        case PS2_PIPE_CALL: {
            Ps2PipeCallFn fn;
            uint64_t value;
            // Unpacks what ps2_pipe_call stored: the function in the first 8 bytes, the value in
            // the next 8, and user in field a.
            std::memcpy(&fn, payload(rec), sizeof fn);
            std::memcpy(&value, payload(rec) + 8, sizeof value);
            fn(reinterpret_cast<void*>(uintptr_t(rec->a)), value);
            break;
        }
        default:
            break;
        }
        // Released after the handler has returned, so a drained ring B means the effects have
        // happened, not merely that the records were read.
        ring_release(&p->ring_b, rec);
    }
}

// The new thread owns and frees start; it is freed here only when no thread was created.
int start_thread(pthread_t* thread, void (*fn)(void*), void* arg) {
    auto* start = static_cast<Ps2ThreadStart*>(std::malloc(sizeof(Ps2ThreadStart)));
    if (!start)
        return 0;
    start->fn = fn;
    start->arg = arg;
    if (pthread_create(thread, nullptr, ps2_thread_entry_, start) != 0) {
        std::free(start);
        return 0;
    }
    return 1;
}

// Hooks or unhooks the output of both VIF1 and its VU1. A null fn clears the user pointer too, so
// neither keeps a pointer to a freed pipe.
void set_gif_out(Ps2Pipe* p, Ps2GifOutFn fn) {
    if (!p->vif1)
        return;
    p->vif1->gif_out_fn = fn;
    p->vif1->gif_out_user = fn ? p : nullptr;
    if (p->vif1->vu) {
        p->vif1->vu->gif_out_fn = fn;
        p->vif1->vu->gif_out_user = fn ? p : nullptr;
    }
}

// Neither worker may be running any more. Rings that were never set up are fine, as their buf is
// null from calloc.
void release(Ps2Pipe* p) {
    set_gif_out(p, nullptr);
    ring_free(&p->ring_a);
    ring_free(&p->ring_b);
    std::free(p->log);
    std::free(p);
}

} // namespace

extern "C" {

void* ps2_thread_entry_(void* start) {
    Ps2ThreadStart s = *static_cast<Ps2ThreadStart*>(start);
    std::free(start);
    s.fn(s.arg);
    return nullptr;
}

Ps2Pipe* ps2_pipe_create(Ps2Gs* gs, Ps2Vif1* vif1) {
    auto* p = static_cast<Ps2Pipe*>(std::calloc(1, sizeof(Ps2Pipe)));
    if (!p)
        return nullptr;
    p->gs = gs;
    p->vif1 = vif1;
    p->keep_pos = 0;
    // The scanner takes over the GS's place in the GIF stream, so a packet already begun is
    // continued and not read as a new tag.
    if (gs) {
        p->scan.in_tag = gs->gif_in_tag;
        p->scan.eop = gs->gif_eop;
        p->scan.flg = gs->gif_flg;
        p->scan.nreg = gs->gif_nreg;
        p->scan.nloop = gs->gif_nloop;
        p->scan.index = gs->gif_index;
        p->scan.reglist_left = gs->gif_reglist_left;
        p->scan.regs = gs->gif_regs;
        p->scan.seen = gs->csr_gif & 3;
    }
    p->log_base = p->log_last = p->scan.seen;
    if (ring_init(&p->ring_a) && ring_init(&p->ring_b)) {
        // Hooked before the VIF worker starts, so its first record already finds the output in
        // place.
        set_gif_out(p, gif_out);
        if (start_thread(&p->vif_thread, vif_worker, p)) {
            p->vif_started = 1;
            if (start_thread(&p->gs_thread, gs_worker, p)) {
                p->gs_started = 1;
                return p;
            }
        }
    }
    p->gs_started = 0;
    // ring_stop locks the mutex, which exists only if ring_init got its buffer. The GS worker
    // never runs on this path, so the VIF worker is the one thread to join.
    if (p->ring_a.buf) {
        ring_stop(&p->ring_a);
        if (p->vif_started)
            pthread_join(p->vif_thread, nullptr);
    }
    release(p);
    return nullptr;
}

// The order matters: ring B may be stopped only after the VIF worker has been joined, or the GS
// worker could find it empty and quit before the last output arrives.
void ps2_pipe_destroy(Ps2Pipe* p) {
    if (!p)
        return;
    ring_publish(&p->ring_a);
    ring_stop(&p->ring_a);
    pthread_join(p->vif_thread, nullptr);
    ring_stop(&p->ring_b);
    pthread_join(p->gs_thread, nullptr);
    release(p);
}

// Plain fields read by the GS worker, so set them before any mark is sent.
void ps2_pipe_on_mark(Ps2Pipe* p, Ps2PipeMarkFn fn, void* user) {
    p->mark_fn = fn;
    p->mark_user = user;
}

void ps2_pipe_vif_qwords(Ps2Pipe* p, const void* src, uint64_t qwords) {
    ring_data(&p->ring_a, PS2_PIPE_VIF_DATA, src, 16 * qwords, &p->seq, 0);
}

void ps2_pipe_gif(Ps2Pipe* p, const void* src, uint64_t qwords) {
    ring_data(&p->ring_a, PS2_PIPE_GIF_DATA, src, 16 * qwords, &p->seq, 0);
}

void ps2_pipe_vif_tag(Ps2Pipe* p, const void* upper) {
    ring_new(&p->ring_a, PS2_PIPE_VIF_TAG, ++p->seq, 0, 0, upper, 8);
}

void ps2_pipe_vif_reg(Ps2Pipe* p, uint32_t offset, uint32_t value) {
    ring_new(&p->ring_a, PS2_PIPE_VIF_REG, ++p->seq, offset, value);
}

void ps2_pipe_vu_fbrst(Ps2Pipe* p, uint32_t value) {
    // Keeps bits 0 to 3 and 8 to 11 of the value.
    ring_new(&p->ring_a, PS2_PIPE_VU_FBRST, ++p->seq, 0, value & 0xF0F);
}

void ps2_pipe_gs_priv(Ps2Pipe* p, uint32_t offset, uint64_t value) {
    ring_new(&p->ring_a, PS2_PIPE_GS_PRIV, ++p->seq, offset, value);
}

void ps2_pipe_gif_reset(Ps2Pipe* p) {
    ring_new(&p->ring_a, PS2_PIPE_GIF_RESET, ++p->seq, 0, 0);
}

void ps2_pipe_mark(Ps2Pipe* p, uint64_t value) {
    ring_new(&p->ring_a, PS2_PIPE_MARK, ++p->seq, value, 0);
    // Published at once, so the mark is reached without a later flush.
    ring_publish(&p->ring_a);
}

void ps2_pipe_call(Ps2Pipe* p, Ps2PipeCallFn fn, void* user, uint64_t value) {
    // Three values for a record's two fields: the function and the value go
    // in the payload.
    uint8_t bytes[16] = {};
    static_assert(sizeof fn <= 8, "a function pointer fits 8 bytes");
    std::memcpy(bytes, &fn, sizeof fn);
    std::memcpy(bytes + 8, &value, sizeof value);
    ring_new(&p->ring_a, PS2_PIPE_CALL, ++p->seq, uint64_t(uintptr_t(user)), 0, bytes, sizeof bytes);
}

void ps2_pipe_flush(Ps2Pipe* p) { ring_publish(&p->ring_a); }

void ps2_pipe_sync_vif(Ps2Pipe* p) {
    ring_publish(&p->ring_a);
    p->vif_syncs++;
    // A plain read of published is fine on the thread that writes it. Afterwards the VIF worker is
    // idle, so scan and log hold still, while the GS may lag behind.
    ring_drain(&p->ring_a, p->ring_a.published);
}

void ps2_pipe_sync(Ps2Pipe* p) {
    ring_publish(&p->ring_a);
    p->syncs++;
    ring_drain(&p->ring_a, p->ring_a.published);
    // Ring B's published is final only once ring A is drained, since until then the VIF worker may
    // add to it.
    ring_drain(&p->ring_b, __atomic_load_n(&p->ring_b.published, __ATOMIC_SEQ_CST));
}

// Publishes so that the worker can reach the returned position, but does not wait for it.
uint64_t ps2_pipe_position(Ps2Pipe* p) {
    ring_publish(&p->ring_a);
    return p->seq;
}

// The last entry at or before pos wins. With base 0 and entries 1 at 3 and 3 at 7, position 5
// gives 1 and position 7 gives 3.
uint32_t ps2_pipe_stream_at(Ps2Pipe* p, uint64_t pos) {
    uint32_t bits = p->log_base;
    for (uint64_t i = p->log_read; i < p->log_count && pos >= p->log[i].pos; i++)
        bits = p->log[i].bits;
    return bits;
}

uint32_t ps2_pipe_stream_now(Ps2Pipe* p) { return p->scan.seen; }

// After this, positions before pos may no longer be asked for. The folding itself happens on the
// VIF worker at its next log_append.
void ps2_pipe_keep(Ps2Pipe* p, uint64_t pos) { __atomic_exchange_n(&p->keep_pos, pos, __ATOMIC_SEQ_CST); }

void ps2_pipe_idle_ns(Ps2Pipe* p, uint64_t* vif_ns, uint64_t* gs_ns) {
    if (vif_ns)
        *vif_ns = __atomic_load_n(&p->ring_a.idle_ns, __ATOMIC_SEQ_CST);
    if (gs_ns)
        *gs_ns = __atomic_load_n(&p->ring_b.idle_ns, __ATOMIC_SEQ_CST);
}

void ps2_pipe_stats(Ps2PipeStats* out, Ps2Pipe* p) {
    out->records = p->ring_a.records;
    out->syncs = p->syncs;
    out->vif_syncs = p->vif_syncs;
    out->full = p->ring_a.full;
    out->bytes = p->ring_a.bytes;
}

uint64_t gif_out(void* pipe, const uint64_t* qwords, uint64_t count, int* done) {
    auto* p = static_cast<Ps2Pipe*>(pipe);
    // Only the n qwords scanned are forwarded and reported back, so the caller has to offer the
    // rest again. done is set when the scan stands outside a tag whose end-of-packet flag was set.
    uint64_t n = ps2_gif_scan(&p->scan, qwords, count);
    if (done)
        *done = p->scan.in_tag == 0 && p->scan.eop;
    ring_data(&p->ring_b, PS2_PIPE_GIF_DATA, qwords, 16 * n, nullptr, p->cur_pos);
    return n;
}

} // extern "C"
