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
