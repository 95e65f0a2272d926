// Draw groups: the primitives of a batch in layers, so that a primitive lies
// in a later layer than every earlier one it may overlap. A grid of 16 x 16
// cells holds each layer's boxes; exact outlines tell touching neighbours
// apart. Works on its own record, without the renderer or the device.
#include "gpu/ps2_gpu_state.h"



namespace ps2gpu::front {

namespace {

// Four signed 16-bit lanes: a, b, -c, -d, each clamped to +-32767.
u64 pack_box(i32 a, i32 b, i32 c, i32 d) {
    auto lane = [](i64 v) { return u64(u16(int16_t(std::clamp<i64>(v, -32767, 32767)))); };
    return lane(a) | lane(b) << 16 | lane(-i64(c)) << 32 | lane(-i64(d)) << 48;
}

// A query box overlaps a stored one when none of its lanes is below the stored lane.
bool box_hit(u64 query, u64 stored) {
    for (int i = 0; i < 4; ++i)
        if (int16_t(query >> (16 * i)) < int16_t(stored >> (16 * i)))
            return false;
    return true;
}

} // namespace

void make_edges(Shape& s) {
    const u32 n = s.corners();
    i64 twice = 0;
    for (u32 k = 0; k < n; ++k) {
        const u32 j = (k + 1) % n;
        twice += i64(s.x[k]) * s.y[j] - i64(s.x[j]) * s.y[k];
    }
    if (twice == 0) {
        s.kind = 0;
        return;
    }
    const i64 sign = twice > 0 ? 1 : -1;
    for (u32 k = 0; k < n; ++k) {
        const u32 j = (k + 1) % n;
        // Left of the edge k -> j is positive for a counter-clockwise outline.
        s.a[k] = sign * (i64(s.y[k]) - s.y[j]);
        s.b[k] = sign * (i64(s.x[j]) - s.x[k]);
        s.c[k] = sign * (i64(s.x[k]) * s.y[j] - i64(s.x[j]) * s.y[k]);
    }
}

namespace {

// True when some edge of e has every corner of o on its outside (value below 1).
bool separated_by(const Shape& e, const Shape& o) {
    for (u32 k = 0; k < e.corners(); ++k) {
        bool all_out = true;
        for (u32 v = 0; v < o.corners() && all_out; ++v)
            all_out = e.a[k] * o.x[v] + e.b[k] * o.y[v] + e.c[k] < 1;
        if (all_out)
            return true;
    }
    return false;
}

} // namespace

namespace {

u32 layer_for(Layers& l, const Rect& r, const Shape& s) {
    i32 qs = -1;
    if (s.kind) {
        qs = i32(l.shapes.size());
        l.shapes.push_back(s);
        l.shape_seen.push_back(-1);
    }
    const i32 c0 = std::clamp(r.x0 >> 4, 0, i32(kCellsRow) - 1), c1 = std::clamp(r.x1 >> 4, 0, i32(kCellsRow) - 1);
    const i32 r0 = std::clamp(r.y0 >> 4, 0, i32(kCellsRow) - 1), r1 = std::clamp(r.y1 >> 4, 0, i32(kCellsRow) - 1);
    const u64 query = pack_box(r.x1, r.y1, r.x0, r.y0);
    u32 result = 0;
    for (i32 row = r0; row <= r1; ++row)
        for (i32 col = c0; col <= c1; ++col) {
            Cell& cell = l.cells[u32(row) * kCellsRow + u32(col)];
            if (cell.entries.empty() || cell.entries.back().layer < result)
                continue;
            size_t low = 0;
            if (result > 0)
                low = size_t(std::lower_bound(cell.entries.begin(), cell.entries.end(), result,
                                              [](const CellEntry& e, u32 l) { return e.layer < l; }) -
                             cell.entries.begin());
            for (size_t i = cell.entries.size(); i-- > low;) {
                if (!box_hit(query, cell.boxes[i]))
                    continue;
                const CellEntry& e = cell.entries[i];
                if (qs >= 0 && e.shape >= 0) {
                    if (l.shape_seen[size_t(e.shape)] == qs)
                        continue;
                    const Shape& stored = l.shapes[size_t(e.shape)];
                    if (separated_by(stored, l.shapes[size_t(qs)]) || separated_by(l.shapes[size_t(qs)], stored)) {
                        l.shape_seen[size_t(e.shape)] = qs;
                        continue;
                    }
                }
                result = e.layer + 1;
                break;
            }
        }
    const u64 stored = pack_box(r.x0, r.y0, r.x1, r.y1);
    for (i32 row = r0; row <= r1; ++row)
        for (i32 col = c0; col <= c1; ++col) {
            const u32 n = u32(row) * kCellsRow + u32(col);
            Cell& cell = l.cells[n];
            if (cell.entries.empty())
                l.used_cells.push_back(n);
            const size_t at = size_t(std::upper_bound(cell.entries.begin(), cell.entries.end(), result,
                                                      [](u32 l, const CellEntry& e) { return l < e.layer; }) -
                                     cell.entries.begin());
            cell.entries.insert(cell.entries.begin() + i64(at), CellEntry{result, qs});
            cell.boxes.insert(cell.boxes.begin() + i64(at), stored);
        }
    return result;
}


} // namespace

// Places a primitive covering r (outline s, or kind 0 for its box only) in
// the first layer after every earlier primitive it may overlap.
void add_prim(Layers& l, const Rect& r, const Shape& s) {
    const u32 layer = layer_for(l, r, s);
    l.prim_layer.push_back(layer);
    l.layer_count = std::max(l.layer_count, layer + 1);
}

// Layers become groups, vertices sorted by layer.
void sort_by_layer(Layers& l, std::vector<ps2gpu::Vertex>& vertices, std::vector<ps2gpu::Group>& groups) {
    l.layer_starts.assign(l.layer_count + 1, 0);
    for (const ps2gpu::Vertex& v : vertices)
        l.layer_starts[l.prim_layer[v.pid] + 1]++;
    for (u32 n = 0; n < l.layer_count; ++n)
        l.layer_starts[n + 1] += l.layer_starts[n];
    groups.clear();
    for (u32 n = 0; n < l.layer_count; ++n)
        if (l.layer_starts[n + 1] > l.layer_starts[n])
            groups.push_back({l.layer_starts[n], l.layer_starts[n + 1] - l.layer_starts[n]});
    l.sorted_vertices.resize(vertices.size());
    for (const ps2gpu::Vertex& v : vertices)
        l.sorted_vertices[l.layer_starts[l.prim_layer[v.pid]]++] = v;
    vertices.swap(l.sorted_vertices);
}

void clear_layers(Layers& l) {
    for (u32 c : l.used_cells) {
        l.cells[c].boxes.clear();
        l.cells[c].entries.clear();
    }
    l.used_cells.clear();
    l.prim_layer.clear();
    l.shapes.clear();
    l.shape_seen.clear();
    l.layer_count = 0;
}
} // namespace ps2gpu::front
