/*
 * Checks how the plan is fitted into its picture and the small drawing helpers that depend on it.
 * Extents come from the stored building box, the axes or the nodes, and ComputePlanExtents turns
 * them into the scale and view limits that the tests read back. The expected numbers rest on the
 * 395 x 295 pixel area set by the fixture.
 */
#include <cmath>

#include "plan_fixture.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;

class PlanViewTest : public PlanTest {};

TEST_F(PlanViewTest, ABoxWithoutWidthOrHeightIsFittedWithoutDividingByZero) {
    for (const auto& box : {std::array<double, 4>{5, 0, 5, 10}, {0, 3, 10, 3}, {7, 7, 7, 7}}) {
        const PlanFit f = FitPlanBox(box[0], box[1], box[2], box[3]);
        EXPECT_TRUE(std::isfinite(f.scale) && f.scale > 0) << box[0] << " " << box[1];
        EXPECT_TRUE(std::isfinite(f.offsetX) && std::isfinite(f.offsetY));
        // The box's minimum corner sits at the margin.
        EXPECT_NEAR((box[0] + f.offsetX) * f.scale, 40, 1e-9);
    }
}

TEST_F(PlanViewTest, StoredExtentsOfTheBuildingWithoutWidthAreFittedToo) {
    PlanView.BuildingExtentMinX = PlanView.BuildingExtentMaxX = 5;
    PlanView.BuildingExtentMinY = 0;
    PlanView.BuildingExtentMaxY = 10;
    ComputePlanExtents();
    EXPECT_TRUE(std::isfinite(PlanScale()) && PlanScale() > 0);
}

TEST_F(PlanViewTest, StoredExtentsNeedBothMaximaAboveZero) {
    SetXAxis(1, 0);
    SetXAxis(2, 30);
    SetYAxis(1, 0);
    SetYAxis(2, 10);
    PlanView.BuildingExtentMaxX = 0;
    PlanView.BuildingExtentMaxY = 50;
    ComputePlanExtents();
    // The axes give the box 30 x 10 m: (395 - 80) / 30 = 10.5 px/m, 10.5 x 10 < 215.
    EXPECT_DOUBLE_EQ(PlanScale(), 315.0 / 30);
    // The view starts one margin left of the building: 40 px at 10.5 px/m is about 3.81 m before x
    // = 0.
    EXPECT_DOUBLE_EQ(PlanView.ViewMinX, -40 / PlanScale());
    EXPECT_EQ(PlanView.PlanDrawnWidth, 315);
}

TEST_F(PlanViewTest, MarginAndDockedToolWidth) {
    PlanView.BuildingExtentMaxX = 10;
    PlanView.BuildingExtentMaxY = 1;
    struct Case {
        int screen, storeys, dock;
        double width;
    } cases[] = {{799, 5, 0, 395 - 80}, {800, 5, 0, 395 - 120}, {799, 5, 1, 395 - 80}, {799, 6, 1, 395 - 80 - 100}};
    for (const Case& c : cases) {
        MainState.ScreenWidthPx = static_cast<int16_t>(c.screen);
        Model.StoreyCount = static_cast<int16_t>(c.storeys);
        PlanView.ToolDockState = c.dock;
        PlanView.ToolDockWidth = 1500;  // 100 pixels
        ComputePlanExtents();
        EXPECT_DOUBLE_EQ(PlanScale(), c.width / 10) << c.screen << " " << c.storeys << " " << c.dock;
    }
}

TEST_F(PlanViewTest, AProjectWithoutAxesGetsTheEmptyBox) {
    ComputePlanExtents();
    // The empty box is 20 m wide: 315 / 20 = 15.75 px/m.
    EXPECT_DOUBLE_EQ(PlanScale(), 315.0 / 20);
}

TEST_F(PlanViewTest, SkewedAxesLeaveTheRangesToTheNodes) {
    SetXAxis(1, 0, 0.5);
    SetXAxis(2, 100, 0.5);
    SetYAxis(1, 0, 0.5);
    SetYAxis(2, 100, 0.5);
    SetNode(1, 1, 1);
    SetNode(2, 2, 2);
    ComputePlanExtents();
    const double x1 = common::AxisCrossX(1001, 2001), x2 = common::AxisCrossX(1002, 2002);
    EXPECT_NEAR(PlanView.ViewMinX, std::min(x1, x2) - 40 / PlanScale(), 1e-4);
}

TEST_F(PlanViewTest, ColourCodes) {
    EXPECT_EQ(PlanColour(4), PlanColour(13));
    EXPECT_EQ(PlanColour(4), gui::RGB(194, 165, 175));
    EXPECT_EQ(PlanColour(9), gui::RGB(195, 195, 195));
    EXPECT_EQ(PlanColour(15), gui::RGB(255, 255, 255));
    // A number past the code table is taken as a colour value and comes back unchanged.
    EXPECT_EQ(PlanColour(16), static_cast<gui::Color>(16));
}

TEST_F(PlanViewTest, ALineOfEqualEndsPaintsNothing) {
    DrawPlanLine(10, 10, 10, 10, gui::RGB(255, 0, 0));
    // The pixel still has the back colour 0 from SetUp; the longer line below proves that drawing
    // does reach the picture.
    EXPECT_EQ(plan.GetPixel(10, 10), gui::Color{0});
    DrawPlanLine(10, 10, 20, 10, gui::RGB(255, 0, 0));
    EXPECT_EQ(plan.GetPixel(15, 10), gui::RGB(255, 0, 0));
}

TEST_F(PlanViewTest, TheDeferredLabelListIsBounded) {
    for (int i = 0; i < DeferredLabelLimit + 50; ++i) AddDeferredLabel("K1", i, i, 0);
    EXPECT_EQ(PlanView.DeferredLabelCount, DeferredLabelLimit);
    // Entries count from 1, so the last one holds i = limit - 1. The 50 further labels are dropped
    // and overwrite nothing.
    EXPECT_EQ(PlanView.DeferredLabels[DeferredLabelLimit].X, DeferredLabelLimit - 1);
    ClearDeferredLabels();
    EXPECT_EQ(PlanView.DeferredLabelCount, 0);
    EXPECT_TRUE(PlanView.DeferredLabels[1].Text.empty());
}

TEST_F(PlanViewTest, LabelHeightLimits) {
    // The height is a fifth of the scale, kept within 11 and 72: 30 / 5 = 6 is raised to 11, 100 /
    // 5 = 20 stays, and 500 / 5 = 100 is cut to 72.
    EXPECT_DOUBLE_EQ(PlanLabelHeight(30), 11);
    EXPECT_DOUBLE_EQ(PlanLabelHeight(100), 20);
    EXPECT_DOUBLE_EQ(PlanLabelHeight(500), 72);
}

}  // namespace
}  // namespace virmon
