#include "common/helpers/plan_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "fake_plan_model.h"

namespace common {
namespace {

using test::SetXAxis;
using test::SetYAxis;

struct Pt {
    double x, y;
};

std::vector<Pt> Polygon() {
    std::vector<Pt> p;
    for (int i = 1; i <= WorkPolygon.WorkPolygonCount; ++i) p.push_back({WorkPolygon.WorkPolygonX[i], WorkPolygon.WorkPolygonY[i]});
    return p;
}

void ExpectRectangle(double x0, double x1, double y0, double y1) {
    const std::vector<Pt> p = Polygon();
    ASSERT_EQ(p.size(), 5u);
    const Pt expected[5] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p[i].x, expected[i].x, 1e-5) << "point " << i + 1;
        EXPECT_NEAR(p[i].y, expected[i].y, 1e-5) << "point " << i + 1;
    }
}

class PlanOutlinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Axes = AxisState{};
        WorkPolygon = WorkPolygonState{};
        ArcLists = ArcListState{};
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetPlanModelPort(&model);
    }
    void TearDown() override {
        SetPlanModelPort(nullptr);
        Axes = AxisState{};
        WorkPolygon = WorkPolygonState{};
    }
    std::int32_t StraightBeam(std::int16_t width, std::int16_t code) {
        BeamPlanData b;
        b.Width = width;
        b.LineAxis = 2001;
        b.StartAxis = 1001;
        b.EndAxis = 1002;
        b.FaceOffset = code;
        return model.AddBeam(b);
    }
    test::FakePlanModel model;
};

TEST_F(PlanOutlinesTest, StraightBeamOutlines) {
    struct Case {
        std::int16_t code;
        double margin;
        std::int32_t startExt, endExt;
        double x0, x1, y0, y1;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0, 5, -0.15, 0.15},
        {0, 10, 0, 0, -0.1, 5.1, -0.25, 0.25},
        {100, 0, 0, 0, 0, 5, -0.2, 0.1},
        {-100, 0, 0, 0, 0, 5, -0.1, 0.2},
        {0, 0, 200, 300, -0.2, 5.3, -0.15, 0.15},
        {0, -5, 0, 0, 0.05, 4.95, -0.1, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " margin " << c.margin);
        const std::int32_t beam = StraightBeam(30, c.code);
        model.beams[beam].StartExtension = c.startExt;
        model.beams[beam].EndExtension = c.endExt;
        BeamPlanOutline(beam, c.margin);
        ExpectRectangle(c.x0, c.x1, c.y0, c.y1);
    }
}

TEST_F(PlanOutlinesTest, CurvedBeamFollowsItsArc) {
    const std::int32_t beam = StraightBeam(30, 0);
    model.beams[beam].Rise = 500;
    BeamPlanOutline(beam, 0);
    const std::vector<Pt> p = Polygon();
    ASSERT_EQ(p.size(), 35u);  // 16 segments on each edge, closed
    EXPECT_EQ(p.front().x, p.back().x);
    EXPECT_EQ(p.front().y, p.back().y);
    // Chord 5, rise 0.5: centre (2.5, -6), radius 6.5; the edges 0.15 off it.
    int outer = 0, inner = 0;
    for (const Pt& q : p) {
        const double r = std::hypot(q.x - 2.5, q.y + 6);
        if (std::fabs(r - 6.65) < 1e-4) ++outer;
        if (std::fabs(r - 6.35) < 1e-4) ++inner;
    }
    EXPECT_EQ(outer + inner, 35);
    // Y axis with a positive rise: the points are taken in reverse order, so
    // the outline starts at the inner edge's end at point 1.
    EXPECT_NEAR(std::hypot(p[0].x - 2.5, p[0].y + 6), 6.35, 1e-4);
    EXPECT_NEAR(p[0].x, 2.5 - 6.35 * 2.5 / 6.5, 1e-4);
}

TEST_F(PlanOutlinesTest, ArcLengths) {
    struct Case {
        float chord, rise, length;
    };
    const double pi = 4 * std::atan(1.0);
    const std::vector<Case> cases = {
        {10, 0, 10},
        {10, 1, static_cast<float>(26 * std::atan(5.0 / 12))},
        {10, -1, static_cast<float>(26 * std::atan(5.0 / 12))},
        {10, 5, static_cast<float>(5 * pi)},  // the half circle
        {10, -5, static_cast<float>(5 * pi)},
        {6, 4, static_cast<float>(2 * (25.0 / 8) * (pi - std::atan(3 / (7.0 / 8))))},  // the longer arc
    };
    for (const Case& c : cases) {
        float length = -1;
        ArcLength(c.chord, c.rise, length);
        EXPECT_NEAR(length, c.length, 1e-4) << c.chord << " / " << c.rise;
    }
}

TEST_F(PlanOutlinesTest, ArcBandPoints) {
    double rise = 0;
    EXPECT_EQ(ArcBandPoints(0, 0, 10, 0, rise, 0.1, 0.1, 16), 0);
    rise = 10.5;
    EXPECT_EQ(ArcBandPoints(0, 0, 10, 0, rise, 0.1, 0.1, 16), 0);
    rise = -0.9995 * 5;
    EXPECT_EQ(ArcBandPoints(0, 0, 10, 0, rise, 0.1, 0, 16), 17);
    EXPECT_DOUBLE_EQ(rise, -5);
    // The middle of the half circle below the chord, on the outer edge.
    EXPECT_NEAR(ArcLists.ArcX[200], 5, 1e-4);
    EXPECT_NEAR(ArcLists.ArcY[200], -5.1, 1e-4);
    EXPECT_NEAR(ArcLists.ArcX[1], -0.1, 1e-4);  // from point 1's end
    EXPECT_NEAR(ArcLists.ArcX[17], 10.1, 1e-4);
    rise = 1;
    EXPECT_EQ(ArcBandPoints(0, 0, 10, 0, rise, 0.1, 0.2, 16), 34);
}

// The segment count is taken as given. Chord (0, 0) - (8, 0), rise 2: h = 4,
// t = (16 - 4) / 4 = 3, the centre 3 below the chord's middle at (4, -3),
// R = 5; the ends at angles 0.6435 (point 2) and 2.4981 (point 1) from the
// centre. Outer edge at R + 0.5 = 5.5, inner at R - 0.5 = 4.5.
TEST_F(PlanOutlinesTest, ArcBandPointsTakeTheirSegmentCount) {
    ArcLists.ArcX[100] = ArcLists.ArcY[100] = ArcLists.ArcX[101] = 7;
    double rise = 2;
    EXPECT_EQ(ArcBandPoints(0, 0, 8, 0, rise, 0.5, 0, 8), 9);  // n + 1
    EXPECT_DOUBLE_EQ(rise, 2);
    // Point 1: (4 - 5.5 x 0.8, -3 + 5.5 x 0.6) = (-0.4, 0.3); point 9 the other end (8.4, 0.3);
    // point 5 and the middle (index 200) at the apex (4, -3 + 5.5) = (4, 2.5).
    const struct {
        long index;
        double x, y;
    } outer[] = {{1, -0.4, 0.3}, {9, 8.4, 0.3}, {5, 4, 2.5}, {200, 4, 2.5}};
    for (const auto& p : outer) {
        EXPECT_NEAR(ArcLists.ArcX[p.index], p.x, 1e-5) << p.index;
        EXPECT_NEAR(ArcLists.ArcY[p.index], p.y, 1e-5) << p.index;
    }
    // The arc point builder's own positions stay as they were.
    EXPECT_EQ(ArcLists.ArcX[100], 7);
    EXPECT_EQ(ArcLists.ArcY[100], 7);
    EXPECT_EQ(ArcLists.ArcX[101], 7);

    // With an inner edge: 2n + 2 = 18; points 10..18 run back from point 2's
    // end (4 + 4.5 x 0.8, -3 + 4.5 x 0.6) = (7.6, -0.3) to (0.4, -0.3).
    EXPECT_EQ(ArcBandPoints(0, 0, 8, 0, rise, 0.5, 0.5, 8), 18);
    const struct {
        long index;
        double x, y;
    } band[] = {{1, -0.4, 0.3}, {9, 8.4, 0.3}, {10, 7.6, -0.3}, {14, 4, 1.5}, {18, 0.4, -0.3}};
    for (const auto& p : band) {
        EXPECT_NEAR(ArcLists.ArcX[p.index], p.x, 1e-5) << p.index;
        EXPECT_NEAR(ArcLists.ArcY[p.index], p.y, 1e-5) << p.index;
    }
}

TEST_F(PlanOutlinesTest, FoundationLevelUnderAPoint) {
    float level = 0;
    FoundationLevelAt(0, 2, 2, level);
    EXPECT_EQ(level, 100);

    // Two single footings at node 1 (0, 0), 200 x 100 cm, centred on the column.
    model.nodes[1] = {1001, 2001};
    SingleFootingData f;
    f.Column = 1001;
    f.SizeX = 200;
    f.SizeY = 100;
    f.Level = -1.5f;
    model.singles.push_back(f);
    FootingLayout layout;
    layout.E1Minus = layout.E1Plus = 20;
    layout.E2Minus = layout.E2Plus = 20;
    model.layouts.push_back(layout);
    f.Level = -3;
    model.singles.push_back(f);
    model.layouts.push_back(layout);

    FoundationLevelAt(0, 0.9, 0.3, level);
    EXPECT_FLOAT_EQ(level, -1.5f);  // the first footing that holds the point
    FoundationLevelAt(0, 1.05, 0, level);
    EXPECT_EQ(level, 100);          // beyond the footing's end
    FoundationLevelAt(0, 0.5, 0.55, level);
    EXPECT_EQ(level, 100);          // beyond its half width

    // Face code 1: flush with the forward face 20 cm ahead, from u = -180 to 20.
    model.singles[1].FaceCodeX = 1;
    FoundationLevelAt(0, -1.7, 0, level);
    EXPECT_FLOAT_EQ(level, -1.5f);
    FoundationLevelAt(0, 0.5, 0, level);
    EXPECT_FLOAT_EQ(level, -3);  // only the second footing reaches there
    model.singles[1].FaceCodeX = 0;

    // A lower slab foundation between axes 1001..1002 and 2001..2002.
    SlabFoundationData s;
    s.Axis1 = 1001;
    s.Axis2 = 1002;
    s.Axis3 = 2001;
    s.Axis4 = 2002;
    s.Level = -2;
    model.slabs.push_back(s);
    FoundationLevelAt(0, 0.9, 0.3, level);
    EXPECT_FLOAT_EQ(level, -2);
    FoundationLevelAt(0, 5.2, 2, level);
    EXPECT_EQ(level, 100);
    FoundationLevelAt(50, 5.2, 2, level);  // grown by 0.25 m
    EXPECT_FLOAT_EQ(level, -2);
}

TEST_F(PlanOutlinesTest, FoundationBandsOfFootingsAndTieBeams) {
    ContinuousFootingData c;
    c.OffsetWidth = 60;
    c.BandWidth = 60;
    c.Axis = 2002;  // y = 4
    c.StartAxis = 1001;
    c.EndAxis = 1002;
    c.StartExtension = 50;
    c.FaceOffset = 100;  // centre line 0.1 - 0.3 = -0.2 off the axis
    c.Level = -1.2f;
    model.continuous.push_back(c);
    TieBeamData t;
    t.Width = 30;
    t.Axis = 2001;
    t.StartAxis = 1001;
    t.EndAxis = 1002;
    t.Level = -0.8f;
    model.ties.push_back(t);

    float level = 0;
    FoundationLevelAt(0, 2, 3.55, level);
    EXPECT_FLOAT_EQ(level, -1.2f);
    FoundationLevelAt(0, 2, 4.15, level);
    EXPECT_EQ(level, 100);
    FoundationLevelAt(0, -0.4, 3.8, level);  // on the start extension
    EXPECT_FLOAT_EQ(level, -1.2f);
    FoundationLevelAt(0, 2.5, 0.1, level);
    EXPECT_FLOAT_EQ(level, -0.8f);
}

}  // namespace
}  // namespace common
