// Slab corners of sides whose axis id a crossing does not take.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/slab_geometry.h"

namespace {

using namespace virmon;
using model::Model;

class SlabCornerIdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        SlabOutline = SlabOutlineState{};
        ViewMembers = ViewMemberTables{};
        Model.SlabDivisor = 100;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        // X axes 1 and 2 at x = 0 and 4, Y axes 1 and 2 at y = 1 and 4.
        // Entry 0 of each table holds a line of its own so that reading it
        // shows.
        common::Axes.XAxisTable[0].Coefficient2 = 0.5f;
        common::Axes.YAxisTable[0].Coefficient2 = 0.5f;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 4;
        common::Axes.YAxisTable[1].Coefficient2 = 1;
        common::Axes.YAxisTable[2].Coefficient2 = 4;
    }
    void TearDown() override { ViewMembers = ViewMemberTables{}; }
};

// Corners P1 = left/top, P2 = right/top, P3 = right/bottom, P4 =
// left/bottom. A side whose id is 0, negative or above 3000 makes both its
// corners (0, 0), as an axis crossing of such an id is; the other corners
// stay where their axes cross. An id of 1..1000 in the top or bottom place
// is a second-family axis, as in the second argument of a crossing: top 1
// is y = 1, so P1 = (0, 1) (read as X axis 1 it would be parallel to the
// left side and give (0, 0)).
TEST_F(SlabCornerIdsTest, ASideWithoutAnAxisPutsItsCornersAtTheOrigin) {
    struct Case {
        std::int16_t left, right, top, bottom;
        float x[5], y[5];
    };
    const Case cases[] = {
        {0, 1002, 2001, 2002, {0, 0, 4, 4, 0}, {0, 0, 1, 4, 0}},
        {1001, 1002, 2001, -5, {0, 0, 4, 0, 0}, {0, 1, 1, 0, 0}},
        {1001, 3001, 2001, 2002, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 4}},
        {1001, 1002, 0, 2002, {0, 0, 0, 4, 0}, {0, 0, 0, 4, 4}},
        {1001, 1002, 1, 2002, {0, 0, 4, 4, 0}, {0, 1, 1, 4, 4}},
    };
    for (const Case& c : cases) {
        // Flat (slope 0) and sloped across top/bottom (1) and left/right (3):
        // the sloped kinds compare the sides' angles as well.
        for (const std::int16_t slope : {0, 1, 3}) {
            model::FloorEntry& f = Model.FloorTable[1];
            f.Number = 201;
            f.V9 = c.left, f.V10 = c.right, f.V11 = c.top, f.V12 = c.bottom;
            f.V15 = slope;
            f.V6 = 0, f.V16 = 100;
            const std::string what = "ids " + std::to_string(c.left) + " " + std::to_string(c.right) + " " +
                                     std::to_string(c.top) + " " + std::to_string(c.bottom) + " slope " +
                                     std::to_string(slope);
            EXPECT_NO_THROW(SlabGeometry(1, 0)) << what;
            for (int k = 1; k <= 4; ++k) {
                EXPECT_FLOAT_EQ(SlabOutline.SlabPointX[k], c.x[k]) << what << " P" << k;
                EXPECT_FLOAT_EQ(SlabOutline.SlabPointY[k], c.y[k]) << what << " P" << k;
            }
        }
    }
}

// In mode 2 a free side without an axis is not moved onto a line: left 0
// with a support value of 0.5 still gives P1 = P4 = (0, 0), while the
// right side, free too, moves left by 0.5 / 5 = 0.1 to x = 3.9.
TEST_F(SlabCornerIdsTest, AModeTwoSideWithoutAnAxisStaysAtTheOrigin) {
    ViewMembers.SlabEdgeValues.assign(2, {0, 0, 0, 0});
    ViewMembers.SlabEdgeValues[1] = {0.5f, 0.5f, 0, 0};
    model::FloorEntry& f = Model.FloorTable[1];
    f.Number = 201;
    f.V9 = 0, f.V10 = 1002, f.V11 = 2001, f.V12 = 2002;
    ASSERT_NO_THROW(SlabGeometry(1, 2));
    EXPECT_FLOAT_EQ(SlabOutline.SlabPointX[1], 0);
    EXPECT_FLOAT_EQ(SlabOutline.SlabPointY[1], 0);
    EXPECT_FLOAT_EQ(SlabOutline.SlabPointX[4], 0);
    EXPECT_FLOAT_EQ(SlabOutline.SlabPointY[4], 0);
    EXPECT_NEAR(SlabOutline.SlabPointX[2], 3.9, 1e-6);
    EXPECT_FLOAT_EQ(SlabOutline.SlabPointY[2], 1);
}

}  // namespace
