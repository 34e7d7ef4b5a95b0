// The plane geometry behind the drawings on the demo project's own members:
// the curved beam's arc and band, a column outline grown by the offset, the
// crossing of two beams at their joint, a value along the sloping beam, and
// the axis operations on the demo's grid.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/geometry/axis_lines.h"
#include "common/geometry/polygon_offset.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/sheets/polygon_crossings.h"

namespace virmon {
namespace {

using model::Model;

struct Ends {
    double x1, y1, x2, y2;
};
Ends BeamEnds(std::int32_t b) {
    const model::BeamEntry& e = Model.BeamTable[b];
    return {common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis),
            common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
}

class DemoPlaneGeometry : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::OpenDemoProject(folder)); }
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder folder;
};

TEST_F(DemoPlaneGeometry, TheCurvedBeamsArcAndItsBand) {
    std::int32_t curved = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal && curved == 0; ++b)
        if (Model.BeamTable[b].V16 != 0) curved = b;
    ASSERT_GT(curved, 0);
    const Ends p = BeamEnds(curved);
    double h = Model.BeamTable[curved].V16 / 1000.0;  // the bulge, m
    const double half = Model.BeamTable[curved].Width / 200.0;
    std::int32_t n = 4;
    // The band of the beam: the outer arc from P1 to P2, the inner one back.
    ASSERT_EQ(common::ArcPoints(p.x1, p.y1, p.x2, p.y2, h, half, half, n), 34);
    EXPECT_EQ(n, 16) << "at least 16 segments, written back";
    const common::ArcListState& a = common::ArcLists;
    const double s = std::hypot(p.x2 - p.x1, p.y2 - p.y1) / 2;
    const double R = (s * s + h * h) / (2 * h);
    // The outer mid point stands h + half off the chord's middle.
    const double mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2;
    EXPECT_NEAR(std::hypot(a.ArcX[100] - mx, a.ArcY[100] - my), h + half, 1e-4);
    EXPECT_NEAR(a.ArcX[101], 2 * R * std::asin(s / R), 1e-3) << "arc length on the radius itself";
    // Band ends: point 1 and point 34 at P1 half a width either side; 17 and
    // 18 likewise at P2.
    EXPECT_NEAR(std::hypot(a.ArcX[1] - a.ArcX[34], a.ArcY[1] - a.ArcY[34]), 2 * half, 1e-4);
    EXPECT_NEAR(std::hypot(a.ArcX[17] - a.ArcX[18], a.ArcY[17] - a.ArcY[18]), 2 * half, 1e-4);
    EXPECT_NEAR((a.ArcX[1] + a.ArcX[34]) / 2, p.x1, 1e-4);
    EXPECT_NEAR((a.ArcY[17] + a.ArcY[18]) / 2, p.y2, 1e-4);
}

TEST_F(DemoPlaneGeometry, AColumnOutlineGrownByTheOffset) {
    const std::int32_t c = 1;
    const std::int32_t node = Model.ColumnTable[c].Number % Model.ColumnDivisor;
    ASSERT_EQ(Model.NodeTable[node].Kind, 1);
    model::BuildColumnOutline(node, c, 0, 37);
    common::OffsetPolygon(10);
    common::PolygonExtents();
    const common::WorkPolygonState& w = common::WorkPolygon;
    EXPECT_NEAR(w.PolygonMaxX - w.PolygonMinX, Model.ColumnTable[c].SizeX + 20, 1e-3);
    EXPECT_NEAR(w.PolygonMaxY - w.PolygonMinY, Model.ColumnTable[c].SizeY + 20, 1e-3);
    common::OffsetPolygon(-10);
    common::PolygonExtents();
    EXPECT_NEAR(w.PolygonMaxX - w.PolygonMinX, Model.ColumnTable[c].SizeX, 1e-3);
}

TEST_F(DemoPlaneGeometry, BeamsMeetAtTheirJointAndTheSlopeGivesTheLevel) {
    // The first X beam and the first Y beam of storey 1 start at one joint.
    std::int32_t xb = 0, yb = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        const model::BeamEntry& e = Model.BeamTable[b];
        if (e.Number / Model.BeamDivisor != 1 || e.V16 != 0) continue;
        if (xb == 0 && e.LineAxis > 2000) xb = b;
        if (yb == 0 && e.LineAxis > 1000 && e.LineAxis <= 2000) yb = b;
    }
    ASSERT_GT(xb, 0);
    ASSERT_GT(yb, 0);
    const Ends a = BeamEnds(xb), b = BeamEnds(yb);
    double X = 0, Y = 0, near = -1;
    std::int32_t status = -1, end = 0;
    common::SegmentIntersection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, X, Y, status, end, near, 1);
    const double jx = common::AxisCrossX(Model.BeamTable[yb].LineAxis, Model.BeamTable[xb].LineAxis);
    const double jy = common::AxisCrossY(Model.BeamTable[yb].LineAxis, Model.BeamTable[xb].LineAxis);
    EXPECT_NEAR(X, jx, 1e-6);
    EXPECT_NEAR(Y, jy, 1e-6);
    EXPECT_EQ(status, 2) << "on both beams";
    EXPECT_NEAR(near, std::min(std::hypot(jx - a.x1, jy - a.y1), std::hypot(jx - a.x2, jy - a.y2)), 1e-6);

    // The detailed line's middle span slopes from 0 down to -20 cm: at the
    // span's middle -10, and a point beyond its end takes the end's mirror.
    std::int32_t sloping = 0;
    for (std::int32_t k = 1; k <= Model.BeamTotal && sloping == 0; ++k)
        if (Model.BeamTable[k].StartLevel == 0 && Model.BeamTable[k].EndLevel == -20) sloping = k;
    ASSERT_GT(sloping, 0);
    const Ends s = BeamEnds(sloping);
    const double L = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    EXPECT_NEAR(SegmentValueAtPoint(s.x1, s.y1, 0, s.x2, s.y2, -20, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2), -10, 1e-9);
    const double ux = (s.x2 - s.x1) / L, uy = (s.y2 - s.y1) / L;
    EXPECT_NEAR(SegmentValueAtPoint(s.x1, s.y1, 0, s.x2, s.y2, -20, s.x2 + ux, s.y2 + uy), -20 * (L - 1) / L, 1e-6);
}

TEST_F(DemoPlaneGeometry, AxisOperationsOnTheDemosGrid) {
    ASSERT_GE(Model.XAxisCount, 2);
    ASSERT_GE(Model.YAxisCount, 2);
    // First-family axes (x = a y + b) and second-family ones (y = a x + b).
    EXPECT_FLOAT_EQ(common::AngleDeg(1001, 2001), 90);
    EXPECT_FLOAT_EQ(common::AngleDeg(1001, 1002), 0);
    EXPECT_FLOAT_EQ(common::AngleDeg(2001, 0), 0);
    // The crossing of axes 1002 and 2002 lies one bay from axis 1001: to its
    // greater-x side, so the distance is negative; the foot is on 1001.
    const double px = common::AxisCrossX(1002, 2002), py = common::AxisCrossY(1002, 2002);
    const double bay = px - common::AxisCrossX(1001, 2002);
    ASSERT_GT(bay, 0);
    float fx = 0, fy = 0;
    EXPECT_NEAR(common::DistanceToAxis(1001, px, py, fx, fy), -bay, 1e-4);
    EXPECT_NEAR(fx, common::AxisCrossX(1001, 2002), 1e-4);
    EXPECT_NEAR(fy, py, 1e-4);
    // A parallel to axis 1001 through that crossing is axis 1002 itself.
    std::int32_t slot = 925;
    model::ParallelAxisThroughPoint(1001, slot, px, py);
    EXPECT_EQ(slot, 1925);
    EXPECT_NEAR(common::AxisCrossX(slot, 2001), common::AxisCrossX(1002, 2001), 1e-4);
}

}  // namespace
}  // namespace virmon
