// The graphics pipe: rings on their own with small buffers, then the whole
// pipe with both workers in front of a GS (and VIF1) that record what
// reaches them.
#include "runtime/gfx_pipe_internal.h"
#include "runtime/ps2_vif1.h"
#include "runtime/tests/gs_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace ps2_pipe_detail;

namespace {

#ifdef TVK_TSAN
// Tests that scale with this count run a tenth of the passes in a TVK_TSAN build. The mark test
// divides it by ten again, so it queues 2,000 passes here and 20,000 otherwise.
constexpr int kMany = 20000;
#else
constexpr int kMany = 200000;
#endif

// Owns a bare ring with no workers, so a test plays producer and consumer itself. A test that
// writes and reads on one thread must release records before the ring fills, since a full ring
// blocks the writer.
struct Ring {
    Ps2Ring r;
    explicit Ring(uint64_t size) { EXPECT_EQ(ring_init(&r, size), 1); }
    ~Ring() { ring_free(&r); }
};

// Byte offset of a record from the start of the ring's buffer; 0 means it was placed at the very
// start.
uint64_t offset_of(const Ps2Ring& r, const Ps2PipeRecord* rec) {
    return uint64_t(reinterpret_cast<const uint8_t*>(rec) - r.buf);
}

// Polls every 100 microseconds, for at least 2 seconds in all if the condition stays false. It
// gives up without reporting anything, so the caller has to check the condition again afterwards.
void wait_until(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// The first record fills the ring up to `tail` bytes before the end, and the second needs 32 + 32
// = 64 bytes, more than any of the tails. With 48 left, a pad record of 32 header bytes and 16
// payload bytes fills the gap; with 32 left, the pad is a bare header; with 16 left, not even a
// header fits and the tail is skipped without one.
TEST(PipeRing, RecordThatWouldCrossTheEndGoesToTheStart) {
    struct Case {
        uint64_t tail;
        bool padding;
    };
    for (Case c : {Case{48, true}, Case{32, true}, Case{16, false}}) {
        SCOPED_TRACE(c.tail);
        Ring ring(1024);
        Ps2Ring* r = &ring.r;
        std::vector<uint8_t> first(1024 - c.tail - 32, 0xAB);
        ring_data(r, PS2_PIPE_VIF_DATA, first.data(), first.size(), nullptr, 1);
        ring_publish(r);
        // The first record has to be given back before the second is written: the second goes to
        // offset 0, which the first still occupies, and no other thread could free that room.
        ring_release(r, ring_next(r));
        uint8_t second[32] = {1, 2, 3};
        ring_data(r, PS2_PIPE_GIF_DATA, second, sizeof second, nullptr, 2);
        ring_publish(r);
        // Only looked at when padding is expected, because a 16-byte tail cannot hold a whole
        // record header.
        auto* pad = reinterpret_cast<const Ps2PipeRecord*>(r->buf + 1024 - c.tail);
        if (c.padding) {
            EXPECT_EQ(pad->kind, uint32_t(PS2_PIPE_PAD));
            EXPECT_EQ(pad->len, c.tail - 32);
        }
        // The consumer is never handed the pad: the next record it gets is already the one at the
        // start.
        const Ps2PipeRecord* rec = ring_next(r);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(offset_of(*r, rec), 0u);
        EXPECT_EQ(rec->pos, 2u);
        EXPECT_EQ(std::memcmp(payload(rec), second, sizeof second), 0);
        ring_release(r, rec);
        // Equal counters mean that the skipped tail was given back together with the records.
        EXPECT_EQ(r->read, r->write);
        // Only the two real records count here, each as a 32-byte header plus payload; the pad or
        // skipped tail is left out.
        EXPECT_EQ(r->bytes, 32 + first.size() + 32 + sizeof second);
    }
}

// Consecutive data of one kind goes into a single open record, until the kind changes, a publish
// closes it or it reaches 1,024 qwords. A position is taken once for each record, not for each
// call, so five data calls give four records and leave `seq` at 4.
TEST(PipeRing, DataRecordsMergeAndPublishAtSixteenKiB) {
    Ring ring(PS2_RING_SIZE);
    Ps2Ring* r = &ring.r;
    uint64_t seq = 0;
    std::vector<uint8_t> q(16 * 1024, 7);
    ring_data(r, PS2_PIPE_VIF_DATA, q.data(), 16 * 1023, &seq, 0);
    EXPECT_EQ(r->published, 0u) << "1,023 qwords wait for the flush";
    ring_publish(r);
    uint64_t after_small = r->write;
    ring_data(r, PS2_PIPE_VIF_DATA, q.data(), 16 * 1024, &seq, 0);
    EXPECT_EQ(r->published, r->write) << "1,024 qwords are published at once";
    // With no open record left, later data has to begin a new one instead of growing a record the
    // consumer may already be reading.
    EXPECT_EQ(r->open, nullptr);
    // Two small GIF pieces make one record with one position.
    ring_data(r, PS2_PIPE_GIF_DATA, q.data(), 128, &seq, 0);
    ring_data(r, PS2_PIPE_GIF_DATA, q.data(), 128, &seq, 0);
    ring_data(r, PS2_PIPE_VIF_DATA, q.data(), 16, &seq, 0);
    ring_publish(r);
    EXPECT_EQ(seq, 4u);
    EXPECT_EQ(r->records, 4u);
    std::vector<std::pair<uint32_t, uint32_t>> got;
    std::vector<uint64_t> pos;
    r->read = after_small; // the first record is not looked at again
    // Bounded by `published` so that ring_next is not asked for a record on an empty ring, where
    // this single thread would have nobody to wake it.
    while (r->read != r->published) {
        const Ps2PipeRecord* rec = ring_next(r);
        got.push_back({rec->kind, rec->len});
        pos.push_back(rec->pos);
        ring_release(r, rec);
    }
    using P = std::pair<uint32_t, uint32_t>;
    // Kind 1 is the VIF data and kind 5 the GIF data; 256 is the two 128-byte pieces merged.
    EXPECT_EQ(got, (std::vector<P>{P{1, 16384}, P{5, 256}, P{1, 16}}));
    EXPECT_EQ(pos, (std::vector<uint64_t>{2, 3, 4}));
}

// Producer and consumer on two threads through a small ring: every record
// arrives once, in order, with its payload, across many wrap-arounds.
TEST(PipeRing, RecordsStayInOrderAcrossWrapAround) {
    Ring ring(4096);
    Ps2Ring* r = &ring.r;
    std::thread consumer([&] {
        uint64_t expect = 1;
        // Ends when ring_next returns null, which happens once the ring is stopped and everything
        // published has been read.
        while (const Ps2PipeRecord* rec = ring_next(r)) {
            EXPECT_EQ(rec->pos, expect);
            if (rec->kind == PS2_PIPE_VIF_DATA) {
                const uint8_t* d = payload(rec);
                for (uint32_t i = 0; i < rec->len; i += 16) {
                    uint64_t v;
                    std::memcpy(&v, d + i, 8);
                    EXPECT_EQ(v, rec->pos * 1000 + i / 16);
                }
            } else {
                EXPECT_EQ(rec->a, rec->pos);
            }
            expect++;
            ring_release(r, rec);
        }
        EXPECT_EQ(expect, uint64_t(kMany) + 1);
    });
    uint64_t seq = 0;
    for (int i = 0; i < kMany; ++i) {
        if (i % 3 == 0) {
            uint64_t n = 1 + i % 37; // up to 592 payload bytes
            std::vector<uint8_t> d(16 * n);
            for (uint64_t k = 0; k < n; ++k) {
                // Each qword carries its record's position and its own index, so a lost, repeated
                // or misplaced piece shows up. For i = 3 the position is 4 and n is 4, giving 4000
                // to 4003; the index stays below 37 and cannot run into the next position's
                // values.
                uint64_t v = (seq + 1) * 1000 + k;
                std::memcpy(&d[16 * k], &v, 8);
            }
            ring_data(r, PS2_PIPE_VIF_DATA, d.data(), d.size(), &seq, 0);
            ring_publish(r); // one record per position
        } else {
            // ring_new takes the position as given, while ring_data advances `seq` itself, so
            // marks have to count it up here.
            ++seq;
            ring_new(r, PS2_PIPE_MARK, seq, seq, 0);
        }
        // Marks between these publishes stay unseen by the consumer for a while, so it receives
        // batches of varying size.
        if (i % 5 == 0)
            ring_publish(r);
    }
    // The last marks may still be unpublished, so they are published before the stop; the join
    // then waits for the consumer to read them all.
    ring_publish(r);
    ring_stop(r);
    consumer.join();
    EXPECT_EQ(r->records, uint64_t(kMany));
    // Proves that the producer really ran into a full ring, so the blocking path was exercised
    // along with the wrap-around.
    EXPECT_GT(r->full, 0u);
}

// The producer has to publish before it goes to sleep: the records filling the ring would
// otherwise be invisible to the consumer, and both sides would wait for each other.
TEST(PipeRing, FullRingBlocksTheProducerUntilTheConsumerFreesRoom) {
    Ring ring(1024);
    Ps2Ring* r = &ring.r;
    std::atomic<int> written{0};
    std::thread producer([&] {
        for (uint64_t i = 1; i <= 40; ++i) {
            ring_new(r, PS2_PIPE_MARK, i, i, 0);
            written++;
        }
        ring_publish(r);
    });
    wait_until([&] { return __atomic_load_n(&r->producer_waiting, __ATOMIC_SEQ_CST) == 1; });
    ASSERT_EQ(__atomic_load_n(&r->producer_waiting, __ATOMIC_SEQ_CST), 1u);
    // The counter goes up after ring_new returns, so it stays at 32 while the 33rd call is
    // blocked.
    EXPECT_EQ(written.load(), 32) << "32 records of 32 bytes fill 1 KiB";
    EXPECT_EQ(__atomic_load_n(&r->published, __ATOMIC_SEQ_CST), 1024u) << "it published what it had";
    EXPECT_EQ(r->full, 1u);
    // Frees exactly one 32-byte slot, enough for the 33rd record; the ring is then full again
    // until the loop below drains it.
    ring_release(r, ring_next(r));
    wait_until([&] { return written.load() == 33; });
    EXPECT_EQ(written.load(), 33);
    uint64_t expect = 2;
    while (expect <= 40) {
        const Ps2PipeRecord* rec = ring_next(r);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->pos, expect++);
        ring_release(r, rec);
    }
    producer.join();
}

// ---- the whole pipe ----

Qw ad(uint32_t reg, uint64_t value) { return {value, reg}; }

// Builds one packet: a tag that counts the writes, then one A+D qword for each, so two writes make
// three qwords.
std::vector<uint8_t> ad_packet(std::vector<Qw> writes) {
    std::vector<Qw> q{gif_tag(uint32_t(writes.size()), true, 0, 1, 0xE)};
    q.insert(q.end(), writes.begin(), writes.end());
    return qword_bytes(q);
}

// A pipe in front of its own GS, VU1 and VIF1. The mark callback runs on the GS worker and appends
// to `marks`, so a test reads `marks` only after a sync or a destroy. While `hold` is set, that
// worker stays inside the callback and the VIF worker can go on; `hold` must be cleared before a
// full sync or destroy, or those would never finish. The pipe keeps pointers into the rig, so the
// rig must stay where it is.
struct PipeRig {
    GsRig rig;
    Ps2Vu vu{};
    Ps2Vif1 vif{};
    Ps2Pipe* pipe = nullptr;
    std::vector<uint64_t> marks;
    std::atomic<bool> hold{false};

    explicit PipeRig(bool with_vif = true) {
        ps2_vu1_init(&vu, &rig.gs, nullptr, 0);
        ps2_vif1_init(&vif, &vu, &rig.gs);
        pipe = ps2_pipe_create(&rig.gs, with_vif ? &vif : nullptr);
        EXPECT_NE(pipe, nullptr);
        ps2_pipe_on_mark(
            pipe,
            [](void* u, Ps2Gs* gs, uint64_t mark) {
                auto* self = static_cast<PipeRig*>(u);
                EXPECT_EQ(gs, &self->rig.gs);
                while (self->hold.load())
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                self->marks.push_back(mark);
            },
            this);
    }
    // A test that destroys the pipe early has to set `pipe` to null, which ps2_pipe_destroy
    // accepts.
    ~PipeRig() { ps2_pipe_destroy(pipe); }
    void gif(const std::vector<uint8_t>& b) { ps2_pipe_gif(pipe, b.data(), b.size() / 16); }
};

TEST(Pipe, StreamPositionsCountRingARecords) {
    PipeRig t;
    std::vector<uint8_t> q(8 * 16, 0);
    EXPECT_EQ(ps2_pipe_position(t.pipe), 0u);
    ps2_pipe_vif_qwords(t.pipe, q.data(), 8);
    ps2_pipe_vif_qwords(t.pipe, q.data(), 8);
    EXPECT_EQ(ps2_pipe_position(t.pipe), 1u) << "appended data keeps its position";
    // The position query just above published the open record, so these qwords cannot be appended
    // to it.
    ps2_pipe_vif_qwords(t.pipe, q.data(), 8);
    EXPECT_EQ(ps2_pipe_position(t.pipe), 2u) << "after a publish the next data starts a record";
    // Zero qwords add no record and take no position: the total of 4 is two data records, the
    // register write and the mark.
    ps2_pipe_gif(t.pipe, q.data(), 0);
    ps2_pipe_vif_reg(t.pipe, PS2_VIF1_MARK, 0x1234);
    ps2_pipe_mark(t.pipe, 9);
    EXPECT_EQ(ps2_pipe_position(t.pipe), 4u);
    ps2_pipe_sync(t.pipe);
    EXPECT_EQ(t.vif.mark, 0x1234u);
    EXPECT_EQ(t.marks, std::vector<uint64_t>{9});
    Ps2PipeStats s;
    ps2_pipe_stats(&s, t.pipe);
    EXPECT_EQ(s.records, 4u);
    EXPECT_EQ(s.syncs, 1u);
    // Each record costs a 32-byte header; the first holds 16 qwords, the second 8, and the last
    // two have no payload.
    EXPECT_EQ(s.bytes, (32 + 256) + (32 + 128) + 32 + 32);
}

// Status questions are answered from what the VIF worker has scanned, while the GS worker is held
// in a mark. The positions noted along the way, 1, 2 and 3, can still be asked about after the
// stream has moved on.
TEST(Pipe, CsrAnswersComeFromTheScannedStreamBeforeTheGsDrawsIt) {
    PipeRig t;
    t.hold = true;
    ps2_pipe_mark(t.pipe, 1); // the GS worker stops in the mark
    uint64_t before = ps2_pipe_position(t.pipe);
    t.gif(ad_packet({ad(PS2_GS_FRAME_1, 0x55), ad(PS2_GS_SIGNAL, 0)}));
    uint64_t signal_at = ps2_pipe_position(t.pipe);
    // Waits for the VIF worker only; a full sync here would hang, since the GS worker is held.
    ps2_pipe_sync_vif(t.pipe);
    EXPECT_EQ(ps2_pipe_stream_now(t.pipe), 1u);
    EXPECT_EQ(t.rig.gs.regs[PS2_GS_FRAME_1], 0u) << "the GS worker has not drawn it";
    // A CSR store clearing SIGNAL takes effect at its own place in the stream.
    ps2_pipe_gs_priv(t.pipe, 0x1000, 1);
    uint64_t cleared_at = ps2_pipe_position(t.pipe);
    ps2_pipe_sync_vif(t.pipe);
    EXPECT_EQ(ps2_pipe_stream_now(t.pipe), 0u);
    EXPECT_EQ(ps2_pipe_stream_at(t.pipe, before), 0u);
    EXPECT_EQ(ps2_pipe_stream_at(t.pipe, signal_at), 1u);
    EXPECT_EQ(ps2_pipe_stream_at(t.pipe, cleared_at), 0u);
    t.hold = false;
    ps2_pipe_sync(t.pipe);
    EXPECT_EQ(t.rig.gs.regs[PS2_GS_FRAME_1], 0x55u);
    EXPECT_EQ(t.rig.gs.csr_gif & 3, 0u);
    EXPECT_EQ(t.pipe->vif_syncs, 2u);
}

// Each pass sets FINISH and clears it again, then keeps the current position. The log may then
// hold at most 4 unread entries after 1,000 passes, in place of growing with the stream.
TEST(Pipe, KeptPositionsFoldTheStreamLog) {
    PipeRig t;
    for (int i = 0; i < 1000; ++i) {
        t.gif(ad_packet({ad(PS2_GS_FINISH, 0)}));
        ps2_pipe_gs_priv(t.pipe, 0x1000, 2);
        ps2_pipe_keep(t.pipe, ps2_pipe_position(t.pipe));
    }
    ps2_pipe_sync_vif(t.pipe);
    EXPECT_LE(t.pipe->log_count - t.pipe->log_read, 4u);
    EXPECT_LE(t.pipe->log_cap, 64u);
    EXPECT_EQ(ps2_pipe_stream_now(t.pipe), 0u);
}

// Without the reset, the second packet's tag would be taken as the missing A+D write and its
// SIGNAL qword as a tag. The write that arrived before the cut still stands.
TEST(Pipe, GifResetPutsScannerAndGsOutsideAnyPacket) {
    PipeRig t;
    // A tag that promises two A+D writes, cut after the first.
    auto partial = qword_bytes({gif_tag(2, true, 0, 1, 0xE), ad(PS2_GS_FRAME_1, 0x11)});
    t.gif(partial);
    ps2_pipe_gif_reset(t.pipe);
    t.gif(ad_packet({ad(PS2_GS_SIGNAL, 0)}));
    ps2_pipe_sync(t.pipe);
    EXPECT_EQ(ps2_pipe_stream_now(t.pipe), 1u) << "the scanner read the new tag as a tag";
    EXPECT_EQ(t.rig.gs.csr_gif & 1, 1u) << "and so did the GS";
    EXPECT_EQ(t.rig.gs.regs[PS2_GS_FRAME_1], 0x11u);
}

TEST(Pipe, VifDirectAndPrivilegedWritesReachTheGs) {
    PipeRig t;
    auto packet = ad_packet({ad(PS2_GS_ZBUF_1, 0x77), ad(PS2_GS_SIGNAL, 0)});
    // The three NOPs put DIRECT in the last word of its qword, so its data starts on the next
    // qword. The low bits hold the length: three qwords here, giving 0x50000003.
    std::vector<uint32_t> words{0, 0, 0, 0x50000000u | uint32_t(packet.size() / 16)}; // NOPs, DIRECT
    std::vector<uint8_t> vifq(16 + packet.size());
    std::memcpy(vifq.data(), words.data(), 16);
    std::memcpy(vifq.data() + 16, packet.data(), packet.size());
    ps2_pipe_vif_qwords(t.pipe, vifq.data(), vifq.size() / 16);
    ps2_pipe_gs_priv(t.pipe, 0x0070, 0xABCD); // DISPFB1
    ps2_pipe_vu_fbrst(t.pipe, 0xFFFF);
    ps2_pipe_sync_vif(t.pipe);
    EXPECT_EQ(ps2_pipe_stream_now(t.pipe), 1u);
    ps2_pipe_sync(t.pipe);
    EXPECT_EQ(t.rig.gs.regs[PS2_GS_ZBUF_1], 0x77u);
    EXPECT_EQ(t.rig.gs.priv[PS2_GS_PRIV_DISPFB1], 0xABCDu);
    EXPECT_EQ(t.vu.fbrst, 0xF0Fu);
    EXPECT_EQ(t.vif.direct, packet.size() / 16);
}

// The pipe's GIF output stops at each packet end, so one DIRECT that carries
// several packets must offer the rest again until all of it is taken.
TEST(Pipe, VifDirectOfSeveralPacketsReachesTheGsWhole) {
    struct Case {
        int packets;
        bool one_qword_at_a_time; // the word-by-word decoder instead of the bulk path
    };
    for (Case c : {Case{2, false}, Case{3, false}, Case{3, true}}) {
        SCOPED_TRACE(c.packets);
        PipeRig t;
        std::vector<uint8_t> packets;
        for (int i = 0; i < c.packets; ++i) {
            // Values differ from packet to packet, so the final registers tell whether the last
            // one arrived: with three packets they end at 0x12 and 0x72.
            auto p = ad_packet({ad(PS2_GS_XYOFFSET_1, uint64_t(0x10 + i)), ad(PS2_GS_ZBUF_1, uint64_t(0x70 + i))});
            packets.insert(packets.end(), p.begin(), p.end());
        }
        std::vector<uint32_t> words{0, 0, 0, 0x50000000u | uint32_t(packets.size() / 16)};
        std::vector<uint8_t> vifq(16);
        std::memcpy(vifq.data(), words.data(), 16);
        vifq.insert(vifq.end(), packets.begin(), packets.end());
        if (c.one_qword_at_a_time)
            for (size_t q = 0; q < vifq.size() / 16; ++q)
                ps2_pipe_vif_qwords(t.pipe, vifq.data() + 16 * q, 1);
        else
            ps2_pipe_vif_qwords(t.pipe, vifq.data(), vifq.size() / 16);
        ps2_pipe_sync(t.pipe);
        EXPECT_EQ(t.rig.gs.packets, uint64_t(c.packets));
        EXPECT_EQ(t.rig.gs.regs[PS2_GS_XYOFFSET_1], uint64_t(0x10 + c.packets - 1));
        EXPECT_EQ(t.rig.gs.regs[PS2_GS_ZBUF_1], uint64_t(0x70 + c.packets - 1));
        EXPECT_EQ(t.vif.direct, packets.size() / 16);
    }
}

TEST(Pipe, MarksReachTheCallbackInOrderAndNothingIsLost) {
    std::vector<uint64_t> marks;
    {
        PipeRig t;
        // Nothing lets the GS worker go on until the loop ends, so the rings must have room for
        // all of it. A pass takes 32 + 64 + 32 = 128 bytes in ring A, about 2.5 MB for 20,000
        // passes; a larger count could block this thread for good.
        t.hold = true; // everything queues behind the first mark
        auto packet = ad_packet({ad(PS2_GS_XYOFFSET_1, 1)});
        for (int i = 0; i < kMany / 10; ++i) {
            ps2_pipe_mark(t.pipe, uint64_t(i));
            t.gif(packet);
            ps2_pipe_gs_priv(t.pipe, 0x0070, uint64_t(i));
            ps2_pipe_flush(t.pipe);
        }
        t.hold = false;
        ps2_pipe_destroy(t.pipe); // drains both rings first
        t.pipe = nullptr;
        EXPECT_EQ(t.rig.gs.priv[PS2_GS_PRIV_DISPFB1], uint64_t(kMany / 10 - 1));
        EXPECT_EQ(t.rig.gs.packets, uint64_t(kMany / 10));
        // Copied out because the rig ends with this block; the pipe is already destroyed, so no
        // worker is still appending.
        marks = t.marks;
    }
    ASSERT_EQ(marks.size(), size_t(kMany / 10));
    for (size_t i = 0; i < marks.size(); ++i)
        ASSERT_EQ(marks[i], i);
}

// A call runs on the GS worker exactly where it was written: after the
// marks and GS writes before it, before those after it, with the GS worker
// far behind the game thread.
TEST(Pipe, CallsRunOnTheGsWorkerInStreamOrder) {
    // Declared before the rig so that it outlives the pipe, whose GS worker writes to it through
    // the user pointer.
    struct Seen {
        PipeRig* rig;
        std::vector<std::pair<uint64_t, uint64_t>> calls; // value, the marks then
        std::thread::id thread;
    } seen;
    PipeRig t;
    seen.rig = &t;
    t.hold = true;
    auto called = [](void* u, uint64_t value) {
        auto* s = static_cast<Seen*>(u);
        // The write just before the call is in the GS, the one after is not.
        EXPECT_EQ(s->rig->rig.gs.regs[PS2_GS_XYOFFSET_1], value);
        // Call number i has to find exactly i marks, which the pairs compared at the end check.
        s->calls.emplace_back(value, s->rig->marks.size());
        s->thread = std::this_thread::get_id();
    };
    for (uint64_t i = 1; i <= 200; ++i) {
        ps2_pipe_mark(t.pipe, i);
        t.gif(ad_packet({ad(PS2_GS_XYOFFSET_1, i)}));
        ps2_pipe_call(t.pipe, called, &seen, i);
        t.gif(ad_packet({ad(PS2_GS_XYOFFSET_1, 1000 + i)}));
    }
    // The GS worker is still held in the first mark, so no call can have run or be touching this
    // list.
    EXPECT_TRUE(seen.calls.empty());
    t.hold = false;
    ps2_pipe_sync(t.pipe);
    ASSERT_EQ(seen.calls.size(), 200u);
    for (uint64_t i = 1; i <= 200; ++i)
        ASSERT_EQ(seen.calls[i - 1], std::make_pair(i, i));
    EXPECT_NE(seen.thread, std::this_thread::get_id());
}

TEST(Pipe, StopsWhileBothWorkersWait) {
    PipeRig t(false);
    // Both workers asleep on their empty rings first: a loaded machine may
    // start them late.
    wait_until([&] {
        return __atomic_load_n(&t.pipe->ring_a.consumer_waiting, __ATOMIC_SEQ_CST) &&
               __atomic_load_n(&t.pipe->ring_b.consumer_waiting, __ATOMIC_SEQ_CST);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint64_t vif_ns = 0, gs_ns = 0;
    // The mark passes through both rings and so ends both workers' sleep before the idle times are
    // read. Each slept through the 20 ms pause above, and the limit of 10 ms leaves slack.
    ps2_pipe_mark(t.pipe, 1);
    ps2_pipe_sync(t.pipe);
    ps2_pipe_idle_ns(t.pipe, &vif_ns, &gs_ns);
    EXPECT_GT(vif_ns, 10000000u);
    EXPECT_GT(gs_ns, 10000000u);
    EXPECT_EQ(t.marks.size(), 1u);
    // The destructor stops the pipe with both workers asleep on empty rings.
}

// Creating the pipe points the GIF output of VIF1 and VU1 at it. Destroying it must clear both
// hooks, because they would otherwise lead into a pipe that is gone.
TEST(Pipe, OutputCallbackIsInstalledAndCleared) {
    PipeRig t;
    EXPECT_EQ(t.vif.gif_out_fn, &gif_out);
    EXPECT_EQ(t.vu.gif_out_fn, &gif_out);
    EXPECT_EQ(t.vu.gif_out_user, t.pipe);
    ps2_pipe_destroy(t.pipe);
    t.pipe = nullptr;
    EXPECT_EQ(t.vif.gif_out_fn, nullptr);
    EXPECT_EQ(t.vu.gif_out_fn, nullptr);
    ps2_pipe_destroy(nullptr);
}

} // namespace
