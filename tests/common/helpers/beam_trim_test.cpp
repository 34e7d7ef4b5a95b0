#include "common/helpers/beam_trim.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "fake_plan_model.h"

namespace common {
namespace {

using test::SetXAxis;
using test::SetYAxis;

TEST(SegmentFootDistanceTest, FootsAndSigns) {
    struct Case {
        float ax, ay, cx, cy, px, py;
        float result, fx, fy;
    };
    const std::vector<Case> cases = {
        {0, 0, 4, 0, 2, 3, 2, 2, 0},          // horizontal: foot (px, cy)
        {0, 0, 0, 4, 1, 1, 1, 0, 1},          // vertical: foot (cx, py)
        {0, 0, 4, 4, 4, 0, 2.828427f, 2, 2},  // slanted
        {0, 0, 4, 0, 4, 1, 0, 4, 0},          // the foot at an end: +0
        {0, 0, 4, 0, 4.0004f, 1, 0.0004f, 4.0004f, 0},  // just past the end: still on it
        {0, 0, 4, 0, 5, 1, -1, 5, 0},         // off the segment: negative
        {0, 0, 3, 4, -3, -4, -5, -3, -4},
    };
    for (const Case& c : cases) {
        float px = c.px, py = c.py;
        const float d = SegmentFootDistance(c.ax, c.ay, c.cx, c.cy, px, py);
        EXPECT_NEAR(d, c.result, 1e-5) << c.px << "," << c.py;
        EXPECT_NEAR(px, c.fx, 1e-5);
        EXPECT_NEAR(py, c.fy, 1e-5);
    }
    float px = 7, py = 8;
    EXPECT_EQ(SegmentFootDistance(1, 1, 1, 1, px, py), -10);
    EXPECT_EQ(px, 7);
    EXPECT_EQ(py, 8);
}

class BeamTrimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Axes = AxisState{};
        WorkPolygon = WorkPolygonState{};
        BeamTrim = BeamTrimState{};
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetYAxis(3, -4);
        SetYAxis(910, -0.15f);  // the face lines of the beam along y = 0
        SetYAxis(911, 0.15f);
        model.nodes[1] = {1001, 2001};
        model.nodes[2] = {1002, 2001};
        model.nodes[3] = {1002, 2002};
        model.nodes[4] = {1002, 2003};
        SetPlanModelPort(&model);
        BeamPlanData b;
        b.Width = 30;
        b.LineAxis = 2001;
        b.StartAxis = 1001;
        b.EndAxis = 1002;
        b.StartNode = 1;
        b.EndNode = 2;
        beam = model.AddBeam(b);
    }
    void TearDown() override {
        SetPlanModelPort(nullptr);
        Axes = AxisState{};
        WorkPolygon = WorkPolygonState{};
        BeamTrim = BeamTrimState{};
    }
    test::FakePlanModel model;
    std::int32_t beam = 0;
};

TEST_F(BeamTrimTest, EndsTrimmedToTheColumnFaces) {
    model.columns[1] = {1, 40, 40};
    model.columns[2] = {2, 50, 50};
    model.record.StartColumn = 1;
    model.record.EndColumn = 2;
    model.record.StartNode = 1;
    model.record.EndNode = 2;

    // The axis line is left alone where a column stands, and so is the work polygon.
    WorkPolygon.WorkPolygonCount = 7;
    float x1 = 0, y1 = 0, x2 = 5, y2 = 0;
    TrimBeamOutlineEnd(beam, 10, 2001, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 7);

    // Both face lines of the start end stop at the column's face x = 0.2.
    for (auto [axis, y] : {std::pair{2910, -0.15f}, std::pair{2911, 0.15f}}) {
        float a = 0, b = y, c = 5, d = y;
        TrimBeamOutlineEnd(beam, 1, axis, a, b, c, d);
        EXPECT_NEAR(a, 0.2, 1e-5);
        EXPECT_NEAR(b, y, 1e-5);
        EXPECT_EQ(c, 5);
    }
    EXPECT_EQ(model.columnOutlinesBuilt, 1);  // built once for both lines
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 5);
    EXPECT_NEAR(WorkPolygon.WorkPolygonX[1], -0.2, 1e-6);  // in plan metres
    SaveWorkPolygon(BeamTrim.SavedStartOutline);
    EXPECT_EQ(BeamTrim.SavedStartOutline.Count, 5);

    float a = 0, b = -0.15f, c = 5, d = -0.15f;
    TrimBeamOutlineEnd(beam, 2, 2910, a, b, c, d);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(c, 4.75, 1e-5);
    EXPECT_EQ(BeamTrim.TrimColumn, 2);
}

TEST_F(BeamTrimTest, WithoutAColumnThePolygonIsEmptiedAndRebuiltNextTime) {
    model.columns[1] = {1, 40, 40};
    model.record.StartColumn = 1;
    float a = 0, b = -0.15f, c = 5, d = -0.15f;
    TrimBeamOutlineEnd(beam, 1, 2910, a, b, c, d);
    EXPECT_EQ(model.columnOutlinesBuilt, 1);
    float e = 0, f = -0.15f, g = 5, h = -0.15f;
    TrimBeamOutlineEnd(beam, 2, 2910, e, f, g, h);  // no end column
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 0);
    EXPECT_EQ(g, 5);
    TrimBeamOutlineEnd(beam, 1, 2910, a, b, c, d);
    EXPECT_EQ(model.columnOutlinesBuilt, 2);  // the same column built again
}

TEST_F(BeamTrimTest, ColumnFaceCrossingsNeedStrictDistances) {
    // A column face exactly half a width beyond the near end does not count.
    model.columns[1] = {1, 60, 60};  // faces at x = +-0.3
    model.record.StartColumn = 1;
    float a = -0.15f, b = -0.15f, c = 5, d = -0.15f;  // near end 0.15 before the node
    // len = 5.15, hw = 0.15: the face x = -0.3 is 5.3 from the far end, exactly hw + len.
    TrimBeamOutlineEnd(beam, 1, 2910, a, b, c, d);
    EXPECT_NEAR(a, 0.3, 1e-5);  // only the inner face counts
}

TEST_F(BeamTrimTest, EndTrimmedToTheFarFaceOfACrossingBeam) {
    // Beam 2 runs from node 4 (5, -4) to node 2 (5, 0) along x = 5, 40 cm wide;
    // beam 3 continues from node 2 to node 3 (5, 4).
    BeamPlanData b2;
    b2.Width = 40;
    b2.LineAxis = 1002;
    b2.StartAxis = 2003;
    b2.EndAxis = 2001;
    b2.StartNode = 4;
    b2.EndNode = 2;
    model.AddBeam(b2);
    BeamPlanData b3 = b2;
    b3.StartAxis = 2001;
    b3.EndAxis = 2002;
    b3.StartNode = 2;
    b3.EndNode = 3;
    model.AddBeam(b3);
    model.record.EndNode = 2;

    float a = 0, b = -0.15f, c = 5, d = -0.15f;
    TrimBeamOutlineEnd(beam, 2, 2910, a, b, c, d);
    EXPECT_NEAR(c, 5.2, 1e-5);
    EXPECT_NEAR(d, -0.15, 1e-5);
    EXPECT_EQ(BeamTrim.TrimCandidateCount, 2);

    // A curved crossing beam takes no part.
    model.beams[2].Rise = 300;
    float e = 0, f = -0.15f, g = 5, h = -0.15f;
    TrimBeamOutlineEnd(beam, 2, 2910, e, f, g, h);
    EXPECT_EQ(g, 5);
}

TEST_F(BeamTrimTest, CrossBeamsOfTheRecordWithoutANode) {
    BeamPlanData b2;
    b2.Width = 40;
    b2.LineAxis = 1002;
    b2.StartAxis = 2003;
    b2.EndAxis = 2002;
    const std::int32_t cross = model.AddBeam(b2);
    model.record.EndNode = 0;
    model.record.EndCrossBeam1 = cross;
    model.record.EndCrossBeam2 = cross;
    float a = 0, b = 0.15f, c = 5, d = 0.15f;
    TrimBeamOutlineEnd(beam, 2, 2911, a, b, c, d);
    EXPECT_EQ(BeamTrim.TrimCandidateCount, 1);
    EXPECT_NEAR(c, 5.2, 1e-5);

    // A frame beam is not trimmed to a slab beam.
    model.beamCount = 1;
    float e = 0, f = 0.15f, g = 5, h = 0.15f;
    TrimBeamOutlineEnd(beam, 2, 2911, e, f, g, h);
    EXPECT_EQ(g, 5);
}

TEST_F(BeamTrimTest, AxisEndsAlignedWithFaceCorners) {
    // The face corners at the start lie 0.1 behind the axis start point.
    BeamOutlinePoints o;
    const float xs[10] = {0.3f, 0.3f, 0.2f, 4.8f, 4.8f, 4.8f, 4.8f, 0.2f, 0, 0};
    const float ys[10] = {0, 0, -0.15f, -0.15f, 0, 0, 0.15f, 0.15f, 0, 0};
    for (int i = 0; i < 10; ++i) {
        o.X[i] = xs[i];
        o.Y[i] = ys[i];
    }
    model.outlines[beam] = o;

    // A frame beam moves only onto a foot inside the saved column outline.
    AlignBeamOutlineEnds(beam, 0, 0);
    EXPECT_FLOAT_EQ(model.outlines[beam].X[1], 0.3f);
    model.columns[1] = {1, 60, 60};
    model.BuildColumnOutline(1, 1);
    SaveWorkPolygon(BeamTrim.SavedStartOutline);
    AlignBeamOutlineEnds(beam, 0, 0);
    EXPECT_NEAR(model.outlines[beam].X[1], 0.2, 1e-6);
    EXPECT_NEAR(model.outlines[beam].X[0], 0.2, 1e-6);
    EXPECT_NEAR(model.outlines[beam].Y[0], 0, 1e-6);
    EXPECT_FLOAT_EQ(model.outlines[beam].X[4], 4.8f);  // the end was level already

    // A slab beam moves without the test.
    model.outlines[beam] = o;
    model.beamCount = 0;
    BeamTrim.SavedStartOutline = SavedOutline{};
    AlignBeamOutlineEnds(beam, 0, 0);
    EXPECT_NEAR(model.outlines[beam].X[1], 0.2, 1e-6);
}

}  // namespace
}  // namespace common
