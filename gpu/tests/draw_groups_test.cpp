// Draw groups on their own record, without a renderer or device: the layer
// each primitive of a batch lands in, and the groups its vertices make.
#include "gpu/ps2_gpu_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ps2gpu::front;

namespace {

// A triangle in whole GS pixels; outlined false gives the box alone.
struct Tri {
    i32 x[3], y[3];
    bool outlined = true;
};

void add(Layers& l, const Tri& t) {
    Shape s;
    if (t.outlined) {
        s.kind = 3;
        for (int k = 0; k < 3; ++k) {
            s.x[k] = t.x[k] * 16;
            s.y[k] = t.y[k] * 16;
        }
        make_edges(s);
    }
    const Rect r{*std::min_element(t.x, t.x + 3), *std::min_element(t.y, t.y + 3), *std::max_element(t.x, t.x + 3) - 1,
                 *std::max_element(t.y, t.y + 3) - 1};
    add_prim(l, r, s);
}

const Tri kLow{{0, 32, 0}, {0, 0, 32}};   // lower left half of a 32 x 32 square
const Tri kHigh{{32, 32, 0}, {0, 32, 32}}; // the other half, sharing the diagonal
const Tri kFar{{100, 140, 100}, {100, 100, 140}};
const Tri kMiddle{{8, 24, 16}, {12, 12, 24}}; // over the diagonal, inside both halves' boxes

} // namespace

TEST(DrawGroups, LayerFollowsWhatAPrimitiveMayOverlap) {
    struct Case {
        const char* what;
        std::vector<Tri> tris;
        std::vector<u32> layers;
    };
    Tri low_box = kLow, high_box = kHigh;
    low_box.outlined = high_box.outlined = false;
    const Case cases[] = {
        {"apart", {kLow, kFar}, {0, 0}},
        {"the same twice", {kLow, kLow}, {0, 1}},
        {"halves touching on an edge", {kLow, kHigh}, {0, 0}},
        {"over both halves", {kLow, kHigh, kMiddle}, {0, 0, 1}},
        {"boxes alone overlap", {low_box, high_box}, {0, 1}},
        {"after a later layer", {kLow, kLow, kFar, kHigh}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layers l;
        for (const Tri& t : c.tris)
            add(l, t);
        EXPECT_EQ(l.prim_layer, c.layers);
        EXPECT_EQ(l.layer_count, *std::max_element(c.layers.begin(), c.layers.end()) + 1);
        clear_layers(l);
        EXPECT_TRUE(l.prim_layer.empty());
        EXPECT_EQ(l.layer_count, 0u);
        add(l, kLow);
        EXPECT_EQ(l.prim_layer, std::vector<u32>{0}) << "cleared cells hold nothing";
    }
}

TEST(DrawGroups, VerticesAreSortedIntoOneGroupALayer) {
    Layers l;
    for (const Tri& t : {kLow, kLow, kFar})
        add(l, t);
    ASSERT_EQ(l.prim_layer, (std::vector<u32>{0, 1, 0}));
    std::vector<ps2gpu::Vertex> vertices;
    for (u32 pid : {0u, 0u, 0u, 1u, 1u, 1u, 2u, 2u, 2u}) {
        ps2gpu::Vertex v{};
        v.pid = pid;
        v.x = float(vertices.size());
        vertices.push_back(v);
    }
    std::vector<ps2gpu::Group> groups;
    sort_by_layer(l, vertices, groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, 0u);
    EXPECT_EQ(groups[0].count, 6u);
    EXPECT_EQ(groups[1].first, 6u);
    EXPECT_EQ(groups[1].count, 3u);
    std::vector<float> order;
    for (const ps2gpu::Vertex& v : vertices)
        order.push_back(v.x);
    EXPECT_EQ(order, (std::vector<float>{0, 1, 2, 6, 7, 8, 3, 4, 5})) << "each layer keeps the order drawn";
}
