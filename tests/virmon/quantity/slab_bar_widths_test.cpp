// The bar widths of slabs joined with their neighbours of one group along
// their centre lines.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/quantity/slab_bar_widths.h"

namespace {

using F = model::SlabResultRecord;

TEST(CoveredLength, UnionOfIntervals) {
    EXPECT_DOUBLE_EQ(engineering::CoveredLength({{0, 4}, {4, 8}}), 8);
    EXPECT_DOUBLE_EQ(engineering::CoveredLength({{0, 4}, {1, 2}}), 4);
    EXPECT_DOUBLE_EQ(engineering::CoveredLength({{4, 0}, {6, 9}}), 7);  // reversed, and apart
    EXPECT_DOUBLE_EQ(engineering::CoveredLength({}), 0);
}

class SlabBarWidthsTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Axes = common::AxisState{};
        model::ResetProjectModel();
        // X axes x = 0, 4, 8 (1001..1003) and x = 5 (1004); Y axes y = 0, 4
        // (2001, 2002).
        for (int i = 1; i <= 3; ++i) common::Axes.XAxisTable[i] = {0, float(4 * (i - 1)), ""};
        common::Axes.XAxisTable[4] = {0, 5, ""};
        for (int j = 1; j <= 2; ++j) common::Axes.YAxisTable[j] = {0, float(4 * (j - 1)), ""};
        for (int s = 1; s <= 2; ++s) {
            model::FloorEntry& e = model::Model.FloorTable[s];
            e.Number = 100 + s;
            e.V9 = static_cast<int16_t>(1000 + s);
            e.V10 = static_cast<int16_t>(1001 + s);
            e.V11 = 2001;
            e.V12 = 2002;
        }
        model::Model.FloorCount = 2;
        rt::Open(1, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    }
    void TearDown() override { rt::Close(1); }
    void Put(int s, int group, int neighbour) {
        F r;
        r.Set(F::GroupCode, static_cast<int16_t>(group));
        r.Set(F::EdgeNeighbourSlab(3), static_cast<int16_t>(neighbour));
        rt::Put(1, s, r);
    }
    static float Width2() {
        float w1 = 0, w2 = 0;
        virmon::SlabBarWidths(1, w1, w2, engineering::ViewerSlabGroupRules);
        return w2;
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabBarWidthsTest, TwoSlabsOfOneGroupInARow) {
    Put(1, 11, 2);
    Put(2, 12, 1);
    float w1 = 0, w2 = 0;
    virmon::SlabBarWidths(1, w1, w2, engineering::ViewerSlabGroupRules);
    EXPECT_FLOAT_EQ(w2, 8);
    EXPECT_FLOAT_EQ(w1, 4);
}

// The same two slabs under the printed take-off's rules, its own stretch
// less its neighbour's: side by side along x with the same y stretch, W1 is
// cut to 0 (the neighbour's y stretch 0..4 equals its own, the end moves back
// to the start) and W2 keeps its 4 m (the neighbour's 4..8 only touches it).
// Both take-offs go through one routine.
TEST_F(SlabBarWidthsTest, TwoSlabsOfOneGroupUnderBothRules) {
    Put(1, 11, 2);
    Put(2, 12, 1);
    const engineering::SlabGroupIndex groups = virmon::SlabGroupsOfResults();
    const struct {
        const engineering::SlabGroupRules& rules;
        float w1, w2;
    } cases[] = {{engineering::ViewerSlabGroupRules, 4, 8}, {engineering::PrinterSlabGroupRules, 0, 4}};
    for (const auto& c : cases) {
        float w1 = -1, w2 = -1;
        virmon::SlabBarWidths(1, groups, w1, w2, c.rules);
        EXPECT_FLOAT_EQ(w1, c.w1);
        EXPECT_FLOAT_EQ(w2, c.w2);
    }
}

// Group codes 1 and 2 have the same integer part after division by 10: the
// two slabs are parts of one group (group 0), as the printed take-off has
// always taken them.
TEST_F(SlabBarWidthsTest, PartsOfGroupZeroAreJoined) {
    Put(1, 1, 2);
    Put(2, 2, 1);
    float w1 = 0, w2 = 0;
    virmon::SlabBarWidths(1, w1, w2, engineering::ViewerSlabGroupRules);
    EXPECT_FLOAT_EQ(w2, 8);
    EXPECT_FLOAT_EQ(w1, 4);
}

TEST_F(SlabBarWidthsTest, ANeighbourOfAnotherGroupIsNotJoined) {
    Put(1, 11, 2);
    Put(2, 21, 1);
    float w1 = 0, w2 = 0;
    virmon::SlabBarWidths(1, w1, w2, engineering::ViewerSlabGroupRules);
    EXPECT_FLOAT_EQ(w2, 4);
    EXPECT_FLOAT_EQ(w1, 4);
}

// Slab 2 lies beyond the Y1 edge of slab 1 along direction 2. Which slabs
// count as next to slab 1: its own neighbour across an edge without the
// marker byte (bytes in the order Y1, Y2, X1, X2), or a slab that lists slab
// 1 among its neighbours.
TEST_F(SlabBarWidthsTest, ANeighbourIsNextToTheSlabByEitherSidesList) {
    const struct {
        int listedBy1, marker, listedBy2;
        float width;
    } cases[] = {
        {2, 0, 0, 8},  // slab 1 names it, edge without marker
        {2, 1, 0, 4},  // named across a marked edge only
        {2, 1, 1, 8},  // marked, but slab 2 names slab 1
        {0, 0, 1, 8},  // only slab 2 names slab 1
        {0, 0, 0, 4},  // neither
    };
    for (const auto& c : cases) {
        F r;
        r.Set(F::GroupCode, int16_t(11));
        r.Set(F::EdgeNeighbourSlab(3), static_cast<int16_t>(c.listedBy1));
        r.Set(F::EdgeNoExtras(1), static_cast<std::uint8_t>(c.marker));
        rt::Put(1, 1, r);
        Put(2, 12, c.listedBy2);
        EXPECT_FLOAT_EQ(Width2(), c.width) << c.listedBy1 << " " << c.marker << " " << c.listedBy2;
    }
}

// A neighbour 1 m wide (x = 4..5) and 1.5 m deep (y = 0..1.5): the
// direction-2 bars run 1.5 m through it, its edges along them (on x = 4 and
// x = 5) are 3 m together, so it joins only when it is supported at its
// direction-2 edges or lies between two neighbours in that direction.
TEST_F(SlabBarWidthsTest, ANarrowNeighbourJoinsWhenItsBarsRunOn) {
    common::Axes.YAxisTable[3] = {0, 1.5f, ""};
    model::Model.FloorTable[2].V10 = 1004;
    model::Model.FloorTable[2].V12 = 2003;
    const struct {
        int support3, support4, neighbour4;
        float width;
    } cases[] = {
        {0, 0, 0, 4},   // free edges, one neighbour: not joined
        {7, 0, 0, 5},   // a member under one of its edges
        {0, 7, 0, 5},
        {0, 0, 9, 5},   // neighbours on both sides
    };
    for (const auto& c : cases) {
        Put(1, 11, 2);
        F r;
        r.Set(F::GroupCode, int16_t(12));
        r.Set(F::EdgeNeighbourSlab(3), int16_t(1));
        r.Set(F::EdgeNeighbourSlab(4), static_cast<int16_t>(c.neighbour4));
        r.Set(F::EdgeSupportMember(3), c.support3);
        r.Set(F::EdgeSupportMember(4), c.support4);
        rt::Put(1, 2, r);
        EXPECT_FLOAT_EQ(Width2(), c.width) << c.support3 << " " << c.support4 << " " << c.neighbour4;
    }
}

}  // namespace
