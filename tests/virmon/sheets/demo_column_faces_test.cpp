// The faces of the demo's columns: where a beam's axis crosses a column's
// outline at its node (rectangles through the built outline, the circular
// column through its circle), and the four face distances with the scratch
// face axes whose crossings are the section's corners.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/sheets/column_axis_points.h"
#include "virmon/sheets/column_faces.h"

namespace virmon {
namespace {

using model::Model;

class DemoColumnFaces : public testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }
    // The storey-1 column standing on node n (0 none).
    static std::int32_t ColumnOn(std::int32_t n) {
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c)
            if (Model.ColumnTable[c].Number == Model.ColumnDivisor + n) return c;
        return 0;
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoColumnFaces, ABeamAxisCrossesEachColumnAtItsTwoFaces) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--variety"}));
    int rectangles = 0, circles = 0;
    for (std::int32_t n = 1; n <= Model.NodeCount; ++n) {
        const std::int32_t c = ColumnOn(n);
        if (c == 0) continue;
        const model::NodeEntry& node = Model.NodeTable[n];
        const double x0 = common::AxisCrossX(node.XAxisId, node.YAxisId), y0 = common::AxisCrossY(node.XAxisId, node.YAxisId);
        const double w = Model.ColumnTable[c].SizeX / 100.0, d = Model.ColumnTable[c].SizeY / 100.0;
        std::int32_t found = 0;
        AxisFacePoints r{};
        if (node.Kind == 2) {
            // An X beam's axis (second family) through the circle's centre.
            CircleAxisCrossings(w / 2, n, node.YAxisId, 0, node.XAxisId, node.YAxisId, found, r);
            ++circles;
            ASSERT_EQ(found, 1) << "node " << n;
            EXPECT_NEAR(r[0], x0 - w / 2, 1e-4);
            EXPECT_NEAR(r[2], x0 + w / 2, 1e-4);
            EXPECT_NEAR(r[1], y0, 1e-4);
            continue;
        }
        model::BuildColumnOutline(n, c, 0, 37);
        // The X beam's axis meets the faces across the width, the Y beam's
        // axis (first family) those across the depth, nearest the start first.
        NodeAxisGeometry(n, node.YAxisId, 0, node.XAxisId, node.YAxisId, found, r);
        ASSERT_EQ(found, 1) << "node " << n;
        EXPECT_NEAR(r[0], x0 - w / 2, 1e-4);
        EXPECT_NEAR(r[2], x0 + w / 2, 1e-4);
        EXPECT_NEAR(r[1], y0, 1e-4);
        EXPECT_EQ(r[4], 0);
        NodeAxisGeometry(n, 0, node.XAxisId, node.XAxisId, node.YAxisId, found, r);
        ASSERT_EQ(found, 1);
        EXPECT_NEAR(r[5], y0 - d / 2, 1e-4);
        EXPECT_NEAR(r[7], y0 + d / 2, 1e-4);
        EXPECT_EQ(r[0], 0);
        ++rectangles;
    }
    EXPECT_GT(rectangles, 0);
    EXPECT_EQ(circles, 1) << "the demo's circular column";
}

TEST_F(DemoColumnFaces, FaceAxesMeetAtTheSectionsCorners) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    int checked = 0;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const std::int32_t n = Model.ColumnTable[c].Number % Model.ColumnDivisor;
        const model::NodeEntry& node = Model.NodeTable[n];
        if (node.Kind != 0 && node.Kind != 1) continue;
        double d1, d2, d3, d4;
        model::ColumnFaceDistances(c, d1, d2, d3, d4);
        EXPECT_DOUBLE_EQ(d1 + d2, Model.ColumnTable[c].SizeX);
        EXPECT_DOUBLE_EQ(d3 + d4, Model.ColumnTable[c].SizeY);
        SetColumnFaceAxes(c, d1, d2, d3, d4);
        const double x0 = common::AxisCrossX(node.XAxisId, node.YAxisId), y0 = common::AxisCrossY(node.XAxisId, node.YAxisId);
        EXPECT_NEAR(common::AxisCrossX(1000 + FaceAxisNeg, 2000 + FaceAxisNeg), x0 - d1 / 100, 1e-4);
        EXPECT_NEAR(common::AxisCrossY(1000 + FaceAxisNeg, 2000 + FaceAxisNeg), y0 - d3 / 100, 1e-4);
        EXPECT_NEAR(common::AxisCrossX(1000 + FaceAxisPos, 2000 + FaceAxisPos), x0 + d2 / 100, 1e-4);
        EXPECT_NEAR(common::AxisCrossY(1000 + FaceAxisPos, 2000 + FaceAxisPos), y0 + d4 / 100, 1e-4);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace virmon
