// The bar widths of slabs joined with their neighbours of one group along
// their centre lines.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/quantity/slab_bar_widths.h"

namespace {

using F = model::SlabResultRecord;

TEST(CoveredLength, UnionOfIntervals) {
    EXPECT_DOUBLE_EQ(virmon::CoveredLength({{0, 4}, {4, 8}}), 8);
    EXPECT_DOUBLE_EQ(virmon::CoveredLength({{0, 4}, {1, 2}}), 4);
    EXPECT_DOUBLE_EQ(virmon::CoveredLength({{4, 0}, {6, 9}}), 7);  // reversed, and apart
    EXPECT_DOUBLE_EQ(virmon::CoveredLength({}), 0);
}

class SlabBarWidthsTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Axes = common::AxisState{};
        model::ResetProjectModel();
        // X axes x = 0, 4, 8 (1001..1003); Y axes y = 0, 4 (2001, 2002).
        for (int i = 1; i <= 3; ++i) common::Axes.XAxisTable[i] = {0, float(4 * (i - 1)), ""};
        for (int j = 1; j <= 2; ++j) common::Axes.YAxisTable[j] = {0, float(4 * (j - 1)), ""};
        for (int s = 1; s <= 2; ++s) {
            model::FloorEntry& e = model::Model.FloorTable[s];
            e.Number = 100 + s;
            e.V9 = static_cast<int16_t>(1000 + s);
            e.V10 = static_cast<int16_t>(1001 + s);
            e.V11 = 2001;
            e.V12 = 2002;
        }
        rt::Open(1, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    }
    void TearDown() override { rt::Close(1); }
    void Put(int s, int group, int neighbour) {
        F r;
        r.Set(F::GroupCode, static_cast<int16_t>(group));
        r.Set(F::EdgeNeighbourSlab(3), static_cast<int16_t>(neighbour));
        rt::Put(1, s, r);
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabBarWidthsTest, TwoSlabsOfOneGroupInARow) {
    Put(1, 11, 2);
    Put(2, 12, 1);
    float w1 = 0, w2 = 0;
    virmon::SlabBarWidths(1, w1, w2);
    EXPECT_FLOAT_EQ(w2, 8);
    EXPECT_FLOAT_EQ(w1, 4);
}

TEST_F(SlabBarWidthsTest, ANeighbourOfAnotherGroupIsNotJoined) {
    Put(1, 11, 2);
    Put(2, 21, 1);
    float w1 = 0, w2 = 0;
    virmon::SlabBarWidths(1, w1, w2);
    EXPECT_FLOAT_EQ(w2, 4);
    EXPECT_FLOAT_EQ(w1, 4);
}

}  // namespace
