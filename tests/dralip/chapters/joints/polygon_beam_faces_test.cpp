// The beam faces at a polygon column on worked outlines: a column wholly
// inside the beam strip (the outline measure), an L whose legs the beam
// lines cut (the chord measure), a thin wall across the beam (the passes
// nearest the far end and the clipped measure), and a section without
// outline points, which takes nothing from the column before it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using joints::BeamLine;
using joints::FaceResult;
using joints::JointColumn;

// A 30 cm beam coming into the node (0, 0) from -x along y = 0.
BeamLine BeamFromLeft() {
    BeamLine l;
    l.Jx = 0, l.Jy = 0, l.Fx = -3, l.Fy = 0;
    l.theta = common::VectorAngle(l.Jx, l.Fx, l.Jy, l.Fy);
    l.NLx = 0, l.NLy = -0.15, l.FLx = -3, l.FLy = -0.15;
    l.NRx = 0, l.NRy = 0.15, l.FRx = -3, l.FRy = 0.15;
    return l;
}

JointColumn Polygon(const std::vector<std::pair<double, double>>& points, double area) {
    JointColumn c;
    c.kind = 3;
    for (const auto& [x, y] : points) {
        c.outlineX.push_back(x);
        c.outlineY.push_back(y);
    }
    if (!points.empty()) {
        c.outlineX.push_back(points.front().first);
        c.outlineY.push_back(points.front().second);
    }
    c.outlineArea = c.Ac = area;
    return c;
}

class PolygonBeamFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = model::Model.BeamTable[1];
        model::Model.BeamTable[1] = model::BeamEntry{};
        model::Model.BeamTable[1].Width = 30;
        model::Model.BeamTable[1].LineAxis = 2001;
        joints::MeasuredDepth = joints::ColumnWidthAcross = 0;
    }
    void TearDown() override {
        model::Model.BeamTable[1] = saved;
        joints::MeasuredDepth = joints::ColumnWidthAcross = 0;
    }
    model::BeamEntry saved;
};

TEST_F(PolygonBeamFacesTest, WorkedOutlines) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        double area, D;
        double d1, d2, width, depth, across, areaAfter, DAfter;
    };
    const Case cases[] = {
        // A 20 cm square under the 30 cm beam: the outline measure.
        {"square inside the strip", {{0.1, 0.1}, {-0.1, 0.1}, {-0.1, -0.1}, {0.1, -0.1}}, 400, 0,
         0.15, 0.15, 30, 20, 20, 400, 0},
        // An L of 40 cm legs: the beam lines cross its far leg end and its
        // near face 0.65 m apart; the leg's half width 0.20 beyond the beam's.
        {"L cut by the beam lines",
         {{0.2, 0.2}, {-0.45, 0.2}, {-0.45, -0.2}, {-0.2, -0.2}, {-0.2, -0.45}, {0.2, -0.45}}, 2500, 0,
         0.20, 0.20, 40, 65, 40, 2500, 65},
        // A wall 8 cm deep and 100 cm across the beam: no chord of 0.1 m;
        // the face nearest the far end spans the strip, the depth is 15 at
        // least, and the face area 100 x 15 outweighs the clipped 240 cm².
        {"thin wall across the beam", {{0.04, 0.5}, {-0.04, 0.5}, {-0.04, -0.5}, {0.04, -0.5}}, 800, 30,
         0.5, 0.5, 100, 15, 100, 1500, 30},
    };
    for (const Case& k : cases) {
        JointColumn c = Polygon(k.points, k.area);
        const FaceResult r = joints::BeamFaceGeometry(c, 1, BeamFromLeft(), k.D);
        EXPECT_NEAR(r.faceDistance1, k.d1, 1e-4) << k.what;
        EXPECT_NEAR(r.faceDistance2, k.d2, 1e-4) << k.what;
        EXPECT_NEAR(r.width, k.width, 1e-3) << k.what;
        EXPECT_NEAR(joints::MeasuredDepth, k.depth, 0.01) << k.what;
        EXPECT_NEAR(joints::ColumnWidthAcross, k.across, 0.01) << k.what;
        EXPECT_NEAR(c.outlineArea, k.areaAfter, 1e-6) << k.what;
        EXPECT_NEAR(r.D, k.DAfter, 1e-9) << k.what;
    }
}

// A curved beam takes 1.2 times the polygon's face distances and width.
TEST_F(PolygonBeamFacesTest, ACurvedBeamWidensThePolygonFaces) {
    model::Model.BeamTable[1].V16 = 300;
    JointColumn c = Polygon({{0.1, 0.1}, {-0.1, 0.1}, {-0.1, -0.1}, {0.1, -0.1}}, 400);
    const FaceResult r = joints::BeamFaceGeometry(c, 1, BeamFromLeft(), 0);
    EXPECT_NEAR(r.faceDistance1, 0.18, 1e-9);
    EXPECT_NEAR(r.width, 36, 1e-9);
}

// A section without outline points: no depth and no width of the column
// worked out before it; the beam's half width as the face distances.
TEST_F(PolygonBeamFacesTest, ASectionWithoutPointsTakesNothingFromTheColumnBefore) {
    JointColumn before = Polygon({{0.2, 0.2}, {-0.45, 0.2}, {-0.45, -0.2}, {-0.2, -0.2}, {-0.2, -0.45}, {0.2, -0.45}}, 2500);
    joints::BeamFaceGeometry(before, 1, BeamFromLeft(), 0);
    ASSERT_GT(joints::MeasuredDepth, 0);
    JointColumn empty = Polygon({}, 0);
    const FaceResult r = joints::BeamFaceGeometry(empty, 1, BeamFromLeft(), 0);
    EXPECT_EQ(joints::MeasuredDepth, 0);
    EXPECT_EQ(joints::ColumnWidthAcross, 0);
    EXPECT_NEAR(r.faceDistance1, 0.15, 1e-12);
    EXPECT_NEAR(r.faceDistance2, 0.15, 1e-12);
    EXPECT_NEAR(r.width, 30, 1e-12);
}

}  // namespace
}  // namespace dralip::test
