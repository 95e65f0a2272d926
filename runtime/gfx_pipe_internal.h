// The ring primitives under the graphics pipe, shared with its tests.
#pragma once

#include "runtime/gfx_pipe.h"

namespace ps2_pipe_detail {

// Sets up a cleared ring of size bytes (a multiple of 16, at least 64);
// 0 when the buffer cannot be allocated.
int ring_init(Ps2Ring* r, uint64_t size = PS2_RING_SIZE);
void ring_free(Ps2Ring* r);

// Producer side.
void ring_room(Ps2Ring* r, uint64_t need);
// A fixed record of 32 bytes plus payload (at most 16 bytes) at pos.
void ring_new(Ps2Ring* r, uint32_t kind, uint64_t pos, uint64_t a, uint64_t b, const void* payload = nullptr,
              uint32_t len = 0);
// Data of kind at the current position, appended to the open record when
// the rules allow. seq non-null: ring A numbering (*seq grows for a new
// record); null: the record takes pos.
void ring_data(Ps2Ring* r, uint32_t kind, const void* src, uint64_t len, uint64_t* seq, uint64_t pos);
void ring_publish(Ps2Ring* r);
void ring_stop(Ps2Ring* r);
// Waits until read has reached target (a drain wait from the producer side).
void ring_drain(Ps2Ring* r, uint64_t target);

// Consumer side: the next record, or null once stopped and empty.
const Ps2PipeRecord* ring_next(Ps2Ring* r);
void ring_release(Ps2Ring* r, const Ps2PipeRecord* rec);

inline uint64_t record_bytes(uint32_t len) { return PS2_PIPE_HEADER + ((uint64_t(len) + 15) & ~uint64_t(15)); }
inline const uint8_t* payload(const Ps2PipeRecord* rec) { return reinterpret_cast<const uint8_t*>(rec + 1); }

} // namespace ps2_pipe_detail
