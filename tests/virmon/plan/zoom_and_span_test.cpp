#include <utility>
#include <vector>

#include "plan_fixture.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {
namespace {

using namespace plantest;

TEST(ZoomPaceTest, FramesFollowTheDrawingTime) {
    struct Case {
        double t;
        int frames;
        double delay;
    } cases[] = {{0, 5, 0.2}, {0.05, 5, 0.2}, {0.11, 8, 0.1}, {0.3, 2, 0.2}, {0.25, 1, 0.2}, {2.0, 8, 0.2}};
    for (const Case& c : cases) {
        const ZoomPace z = ZoomFramePace(c.t);
        EXPECT_EQ(z.frames, c.frames) << c.t;
        EXPECT_DOUBLE_EQ(z.delay, c.delay) << c.t;
    }
}

class ZoomTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 20);
        SetYAxis(1, 0);
        SetYAxis(2, 10);
    }
};

TEST_F(ZoomTest, TheAnimationEndsExactlyOnItsTargetAlsoWithMargins) {
    const double mL = 60, mR = 20, mT = 30, mB = 30;
    ZoomToMember(2, mL, mR, mT, mB, 4, 3, 6, 5);
    EXPECT_EQ(Model.CurrentStorey, 2);
    const double aw = 395 - mL - mR, ah = 295 - mT - mB;
    const double w = 3, h = 3;
    double s = aw / w;
    if (s * h > ah) s = ah / h;
    EXPECT_NEAR(PlanScale(), s, 1e-9);
    // The box (4, 3)-(7, 6) is centred between the margins.
    EXPECT_NEAR((4 + PlanOffsetX()) * s, mL + (aw - w * s) / 2, 1e-6);
    EXPECT_NEAR((3 + PlanOffsetY()) * s, mT + (ah - h * s) / 2, 1e-6);
    // The view window: from -offset, as wide and high as the area between
    // the margins, 315 / s and 235 / s (s = 235 / 3).
    EXPECT_NEAR(PlanView.ViewMinX, -PlanOffsetX(), 1e-9);
    EXPECT_NEAR(PlanView.ViewMaxX - PlanView.ViewMinX, 315 * 3.0 / 235, 1e-9);
    EXPECT_NEAR(PlanView.ViewMaxY - PlanView.ViewMinY, 3.0, 1e-9);
    EXPECT_EQ(PlanView.PlanDrawMode, 0);
    EXPECT_EQ(PlanView.WheelRedrawing, 0);
}

TEST_F(ZoomTest, AOneStorey3DViewFollowsTheZoomToAnotherStorey) {
    View3D = View3DState{};
    Scene = Scene3DState{};
    Model.CurrentStorey = 1;
    ZoomToMember(2, 0, 0, 0, 0, 4, 3, 6, 5);
    EXPECT_EQ(Scene.BuildStorey, 1);  // a view of the whole building stays as it is
    View3D.StoreyLimitedView = 1;
    ZoomToMember(3, 0, 0, 0, 0, 4, 3, 6, 5);
    EXPECT_EQ(Scene.BuildStorey, 3);  // its scene is set up for the new storey
    EXPECT_EQ(PlanView.WheelRedrawing, 0);
    View3D = View3DState{};
}

TEST_F(ZoomTest, AMemberOfNoSizeIsZoomedAsAMetreSquare) {
    ZoomToMember(1, 0, 0, 0, 0, 5, 5, 5, 5);
    EXPECT_NEAR(PlanScale(), 295.0, 1e-9);
}

class SlabSpanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 6);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
    }
    double Span() { return SlabGeometryValue(1, 0, 0, 6, 0, 6, 4, 0, 4); }
};

TEST_F(SlabSpanTest, WithoutEdgeCodesTheStartingDirectionStays) {
    EXPECT_DOUBLE_EQ(Span(), 0);
    EXPECT_EQ(PlanView.SlabSpanEdge, 0);
}

TEST_F(SlabSpanTest, FourSquareCornersTakeTheFirstEdgeWithABeam) {
    Model.FloorTable[1].V7 = Model.FloorTable[1].V8 = 1;
    for (int k = 0; k < 4; ++k) model::ResultFiles.FloorResults[1].EdgeSupportMember[k] = 10 + k;
    EXPECT_DOUBLE_EQ(Span(), 0);  // edge A-B, along x
    EXPECT_EQ(PlanView.SlabSpanEdge, 1);
    EXPECT_EQ(PlanView.SlabSpanBeam, 12);
    // Without a beam along A-B, edge C-D comes next: its angle D->C is 0 as well; D-A then.
    model::ResultFiles.FloorResults[1].EdgeSupportMember[2] = 0;
    model::ResultFiles.FloorResults[1].EdgeSupportMember[3] = 0;
    Span();
    EXPECT_EQ(PlanView.SlabSpanEdge, 4);
    EXPECT_FLOAT_EQ(PlanView.SlabMarkAngle, 90);  // A->D points down the screen: 270, folded
}

TEST_F(SlabSpanTest, ADirectionBeamFarOffTheStartIsTurned) {
    Model.FloorTable[1].V7 = Model.FloorTable[1].V8 = 1;
    planfields::SlabDirectionBeam(1) = 555;
    SetBeam(3, 1, 1001, 2001, 2002, 30, 50);  // along x = 0, down the screen
    Model.BeamTable[3].Number = 555;
    EXPECT_DOUBLE_EQ(Span(), 0);  // 270 + 90, folded
    EXPECT_EQ(PlanView.SlabSpanBeam, 3);
    EXPECT_EQ(planfields::SlabCachedBeam(1), 3);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

using namespace plantest;

// The corner and span-mode rules on slabs whose axes lean. Axes: x = k y + c
// (first family), y = k x + c (second); the slab lies on axes 1 and 2 of
// each family, its corners A (1, 1), B (2, 1), C (2, 2), D (1, 2); edges
// 1 A-B, 2 B-C, 3 C-D, 4 D-A. Angles as seen on the plan (y downward),
// folded into [0, 180) and rounded to 0.001; beams along an edge are
// numbered 40 + edge.
TEST_F(SlabSpanTest, TheCornerAndSpanModeRulesPickTheirEdge) {
    struct Case {
        const char* what;
        double x2Slope, y1Slope, y2Slope;
        int mode;
        std::vector<int> beams;  // edges with a beam
        int edge;
        double angle;
    } cases[] = {
        // x = 0.25 y + 6: A (0, 0), B (6, 0), C (7, 4), D (0, 4); A and D
        // square, the others 75.96 degrees. Two square corners A, D take
        // edge 4 when it has a beam: A->D points up the plan, 270, so 90.
        {"two corners", 0.25, 0, 0, 1, {3, 4}, 4, 90},
        // Without it, span mode 1 with axes 1 and 2 14.04 degrees apart:
        // 0.95 x |CD| = 6.65 >= |AB| = 6, edge 3 (D->C, 0 degrees).
        {"mode 1 skewed", 0.25, 0, 0, 1, {3}, 3, 0},
        // x = 0.1 y + 6 (5.71 degrees, below 10): the angle is the mean of
        // D->A (90) and C->B (95.711) less 90, 2.855; edges 1 and 3 are
        // parallel, so edge 1 when it has a beam, else edge 3; the angle stays.
        {"mode 1 near", 0.1, 0, 0, 1, {3}, 3, 2.855},
        {"mode 1 near, edge 1", 0.1, 0, 0, 1, {1, 3}, 1, 2.855},
        // y = 0.25 x + 4: C (6, 5.5); A and B square, no beam on edge 1.
        // Mode 2, axes 3 and 4 14.04 apart: 0.95 x |BC| = 5.225 >= |AD| = 4,
        // edge 2 (C->B, 90).
        {"mode 2 skewed", 0, 0, 0.25, 2, {2}, 2, 90},
        // y = -0.1 x + 4: C (6, 3.4); the mean of A->B (0) and D->C (5.711),
        // 2.855; edges 4 and 2 are parallel: edge 4 has no beam, edge 2.
        {"mode 2 near", 0, 0, -0.1, 2, {2}, 2, 2.855},
        // x = 0.25 y + 6 and y = 0.25 x + 4: only A is square. Its longer
        // edge, A-B (6 m against 4 m), is taken; the angle stays at the
        // start, (0, 2) to (6.733, 2.933): 352.108, so 172.108.
        {"one corner", 0.25, 0, 0.25, 0, {1}, 1, 172.108},
        // x = 0.03 y + 6, y = 0.05 x, y = 0.15 x + 4: no square corner;
        // axes 1 and 2 1.718 apart, less than 3 and than 5.668 of axes 3
        // and 4, so |AB| and |CD| count a tenth: 0.602 + 0.622 against
        // |BC| + |AD| = 4.624 + 4 -> edge 2 (0.95 x 4.624 >= 4), C->B
        // 91.718. At full length edge 1 would have been taken.
        {"tenth rule", 0.03, 0.05, 0.15, 0, {2}, 2, 91.718},
    };
    const int side[5] = {0, 2, 1, 3, 0};  // edge -> its support slot
    for (const Case& c : cases) {
        SetXAxis(2, 6, c.x2Slope);
        SetYAxis(1, 0, c.y1Slope);
        SetYAxis(2, 4, c.y2Slope);
        Model.FloorTable[1].V5 = static_cast<int16_t>(c.mode);
        Model.FloorTable[1].V7 = Model.FloorTable[1].V8 = 1;
        auto& r = model::ResultFiles.FloorResults[1];
        for (int& m : r.EdgeSupportMember) m = 0;
        for (int e : c.beams) r.EdgeSupportMember[side[e]] = 40 + e;
        const auto at = [](int a, int b) { return std::pair{common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; };
        const auto [xa, ya] = at(1001, 2001);
        const auto [xb, yb] = at(1002, 2001);
        const auto [xc, yc] = at(1002, 2002);
        const auto [xd, yd] = at(1001, 2002);
        EXPECT_NEAR(SlabGeometryValue(1, xa, ya, xb, yb, xc, yc, xd, yd), c.angle, 1e-4) << c.what;
        EXPECT_EQ(PlanView.SlabSpanEdge, c.edge) << c.what;
        EXPECT_EQ(PlanView.SlabSpanBeam, 40 + c.edge) << c.what;
    }
}

TEST_F(SlabSpanTest, ASlabTakesOverTheCachedBeamOfItsNeighbour) {
    // Slab 2 lies across edge A-B, which has no beam; it has the same edge
    // codes and span mode and its direction beam 555, found at position 3:
    // on x = y + 1 from (1, 0) to (5, 4), 315 on the plan, 45 off the
    // start (not more), so 315, folded 135.
    SetXAxis(3, 1, 1);
    SetBeam(3, 1, 1003, 2001, 2002, 30, 50);
    Model.BeamTable[3].Number = 555;
    Model.BeamTable[1].Number = 101;  // no beam of the table has number 0
    Model.BeamTable[2].Number = 102;
    SetSlab(2, 102, 1001, 1002, 2001, 2002);
    for (int s : {1, 2}) Model.FloorTable[s].V7 = Model.FloorTable[s].V8 = 1;
    planfields::SlabDirectionBeam(2) = 555;
    planfields::SlabCachedBeam(2) = 3;
    model::ResultFiles.FloorResults[1].EdgeNeighbourSlab[2] = 2;
    EXPECT_NEAR(Span(), 135, 1e-4);
    EXPECT_EQ(PlanView.SlabSpanBeam, 3);
    EXPECT_EQ(planfields::SlabCachedBeam(1), 3);
    // Not yet looked up there, the neighbour's beam is not followed: the
    // search runs with the slab's own number, 0; four square corners and no
    // edge beam leave the start direction.
    planfields::SlabCachedBeam(1) = 0;
    planfields::SlabCachedBeam(2) = 0;
    EXPECT_NEAR(Span(), 0, 1e-4);
    EXPECT_EQ(PlanView.SlabSpanBeam, 0);
    EXPECT_EQ(PlanView.SlabSpanEdge, 0);
}

TEST_F(SlabSpanTest, ANeighboursCachedBeamOutsideTheTableIsNotFollowed) {
    SetSlab(2, 102, 1001, 1002, 2001, 2002);
    for (int s : {1, 2}) Model.FloorTable[s].V7 = Model.FloorTable[s].V8 = 1;
    planfields::SlabDirectionBeam(2) = 7;
    planfields::SlabCachedBeam(2) = 32000;
    model::ResultFiles.FloorResults[1].EdgeNeighbourSlab[2] = 2;  // across edge A-B, no beam there
    EXPECT_NO_THROW(Span());
    EXPECT_EQ(PlanView.SlabSpanBeam, 0);
}

}  // namespace
}  // namespace virmon
