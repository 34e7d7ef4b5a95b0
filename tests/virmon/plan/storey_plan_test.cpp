/*
 * Draws small storey plans into an off-screen picture and checks them from three sides: the
 * recorded drawing calls, the painted pixels and the values the drawing leaves in shared state.
 * The first fixture builds one bay of columns, beam and slab, which its tests then bend by storey,
 * scale, drawing mode or building options before calling the full drawing or a single step of it.
 * The second fixture has a docked 3D view beside the plan and counts the drivers that redrawing
 * the plan creates. Model, PlanView, View3D and Scene are globals, so the order of set-up, drawing
 * and reset matters.
 */
#include "plan_fixture.h"

#include <QImage>
#include <utility>

#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {
namespace {

using namespace plantest;

// The bay is 5 m by 4 m. A coordinate becomes a pixel as (metres + 1) * 40, so the slab spans x 40
// to 240 and y 40 to 200.
class StoreyPlanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetNode(1, 1, 1);
        SetNode(2, 2, 1);
        SetColumn(1, 1, 1, 40);
        SetColumn(2, 1, 2, 40);
        SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        SetView(40, 1, 1);
        plan.AttachRecorder(&rec);
    }
    // Counts drawn strings that contain the text, not whole labels: "K101" also finds "K101-", and
    // a label written twice for its halo counts twice. Hence the tests ask for at least one or for
    // none.
    std::size_t Texts(const std::string& text) {
        std::size_t n = 0;
        for (const std::string& t : rec.Texts())
            if (t.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(StoreyPlanTest, AFullDrawingEndsWithMarksAndAxisLabels) {
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_GE(Texts("D101"), 1u);
    EXPECT_GE(Texts("K101"), 1u);
    EXPECT_GE(Texts("S101"), 1u);
    EXPECT_GE(Texts("2x"), 1u);  // bottom border
    EXPECT_EQ(PlanView.DrawCount, 1);
}

// The first image is a deep copy, because later drawings paint over the same picture. Equality
// then shows that the drawing sets its own pen width and style instead of inheriting them.
TEST_F(StoreyPlanTest, AViewDrawnAgainShowsTheSamePixelsWhateverPenTheLastDrawingLeft) {
    DrawStoreyPlan(Model.CurrentStorey);
    const QImage first = plan.Image().copy();
    // What a thick mark line or the edge lines leave behind.
    for (const auto& [width, style] : {std::pair{3, 0}, std::pair{2, 2}}) {
        plan.SetDrawWidth(width);
        plan.SetDrawStyle(style);
        DrawStoreyPlan(Model.CurrentStorey);
        EXPECT_EQ(plan.Image(), first) << "width " << width << " style " << style;
    }
}

// The drawing takes the current storey by reference and corrects it to 1. The pixel at (2.5, 2) m,
// which is (140, 120), lies mid-slab, so a painted colour there shows that members are drawn
// although marks and axis labels are not.
TEST_F(StoreyPlanTest, AStoreyPastTheLastDrawsStoreyOneWithoutMarks) {
    Model.CurrentStorey = Model.StoreyCount + 1;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(Model.CurrentStorey, 1);
    EXPECT_EQ(Texts("K101"), 0u);
    EXPECT_EQ(Texts("2x"), 0u);
    EXPECT_NE(plan.GetPixel(static_cast<int>(ToPixelX(2.5)), static_cast<int>(ToPixelY(2))), gui::Color{0});
}

TEST_F(StoreyPlanTest, QuickDrawingsAndSmallScalesLeaveMarksOut) {
    PlanView.PlanDrawMode = 1;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(Texts("K101"), 0u);
    EXPECT_EQ(Texts("2x"), 0u);
    rec.Clear();
    PlanView.PlanDrawMode = 0;
    // At 10 px/m the 5 m beam is still 50 pixels long, above the 30 that earn a label, so it is
    // the scale that drops the mark. Axis labels stay, unlike in the quick mode.
    SetView(10, 1, 1);
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(Texts("K101"), 0u);
    EXPECT_GE(Texts("2x"), 1u);
}

TEST_F(StoreyPlanTest, StoreyZeroDrawsNoMembersButTheLegend) {
    Model.CurrentStorey = 0;
    SetSlab(2, 1, 1001, 1002, 2001, 2002);  // a member numbered on storey 0
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    // As a substring "D1" would also match "D101", so this rules out the marks of both slabs.
    EXPECT_EQ(Texts("D1"), 0u);
    EXPECT_GE(Texts("2x"), 1u);
}

TEST_F(StoreyPlanTest, NoViewNoDrawing) {
    SetView(0, 0, 0);
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    EXPECT_EQ(rec.Count(gui::DrawKind::Text), 0u);
}

// Storey -1 goes to the FoundationPlan.Draw hook, called once, and no beam mark of the storey plan
// appears.
TEST_F(StoreyPlanTest, TheFoundationPlanIsHandedOn) {
    int calls = 0;
    FoundationPlan.Draw = [&calls] { ++calls; };
    Model.CurrentStorey = -1;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Texts("K101"), 0u);
    EXPECT_EQ(PlanView.FoundationViewByte, 1);
}

// Drawing writes to the model here: a beam whose mark is 0 gets level 1 stored in its table row.
TEST_F(StoreyPlanTest, AnAssessedBeamWithoutALevelKeepsLevelOne) {
    model::Ductility.AssessmentMethod = 1;
    Model.OptionBit1 = 1;  // an existing building
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(Model.BeamTable[1].PerformanceMark, 1);
    EXPECT_GE(Texts("K101-"), 1u);  // shown with level 1
    // Columns keep their own code; outside an existing building nothing changes.
    EXPECT_EQ(Model.ColumnTable[1].PerformanceMark, 0);
    // The first drawing stored 1, so the mark must be cleared before the second can show that it
    // is left alone.
    Model.BeamTable[1].PerformanceMark = 0;
    Model.OptionBit1 = 0;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(Model.BeamTable[1].PerformanceMark, 0);
}

TEST_F(StoreyPlanTest, ShortBeamsGetNoLabel) {
    // At 40 px/m a 0.725 m beam is 29 pixels, 0.75 m is 30.
    SetXAxis(3, 0.725);
    SetXAxis(4, 0.75);
    SetBeam(1, 1, 2002, 1001, 1003, 30, 50);
    SetBeam(2, 1, 2001, 1001, 1004, 30, 50);
    DrawMemberMarks(1);
    EXPECT_EQ(Texts("K101"), 0u);
    EXPECT_GE(Texts("K102"), 1u);
}

// Each call switches the blink colour, so two calls in a row give 14 and then 11. The pen width is
// back at 1 afterwards.
TEST_F(StoreyPlanTest, HighlightLinesBlinkBetweenTwoColours) {
    PlanView.HighlightLineCount = 1;
    PlanView.HighlightLines[1] = {0, 0, 0, 5, 0, 1};
    DrawHighlightLines();
    EXPECT_EQ(PlanView.HighlightBlinkColour, 14);
    DrawHighlightLines();
    EXPECT_EQ(PlanView.HighlightBlinkColour, 11);
    EXPECT_EQ(plan.DrawWidth(), 1);
}

// The limit is exclusive: exactly 30 px/m gives a first line of width 1, a hair more gives 3. The
// last line, drawn over the halo, is 1 wide in both cases.
TEST_F(StoreyPlanTest, TheHaloLineIsThickOnlyAboveThirtyPixelsPerMetre) {
    for (const double scale : {30.0, 30.0001}) {
        rec.Clear();
        SetView(scale, 1, 1);
        DrawPlanHaloLine(10, 10, 50, 10, 7);
        const auto lines = rec.OfKind(gui::DrawKind::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().width, scale > 30 ? 3 : 1) << scale;
        EXPECT_EQ(lines.back().width, 1);
    }
}

TEST_F(StoreyPlanTest, ARectangleOffTheScreenIsRecordedButNotDrawn) {
    DrawRotatedRect(1, 0, 100, 1, 10, 10, 10, 10, 0, 8, 0);
    EXPECT_EQ(RectCorners.X[0], 0);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    DrawRotatedRect(1, 0, 2, 2, 10, 10, 10, 10, 0, 8, 1);
    EXPECT_EQ(RectCorners.X[0], 1);
    // The corner pixels are kept in Sheets.ScreenPoints even though this call, too, records no
    // polygon.
    EXPECT_EQ(Sheets.ScreenPoints[0].x, 76);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
}

TEST_F(StoreyPlanTest, MassAndRigidityCentresOfTheStoreysDiaphragms) {
    model::SeismicResultsState& r = model::SeismicResults;
    r.DiaphragmCount = 3;
    r.DiaphragmStorey[1] = 1;
    r.MassCentreX[1] = 2, r.MassCentreY[1] = 2;
    r.CentreX[1] = 3, r.CentreY[1] = 1.5;
    r.DiaphragmStorey[2] = 1;  // no centres
    // The second diaphragm is given a mass centre away from zero, so its missing circle comes from
    // the row flag and not from empty coordinates.
    r.RowFlag[2] = 1;
    r.MassCentreX[2] = 4, r.MassCentreY[2] = 3;
    r.DiaphragmStorey[3] = 2;  // another storey
    DrawMassAndRigidityCentres();
    const auto circles = rec.OfKind(gui::DrawKind::Circle);
    ASSERT_EQ(circles.size(), 2u) << rec.Dump();
    // floor((2 + 1) * 40) = 120; floor((3 + 1) * 40) = 160, floor(2.5 * 40) = 100.
    EXPECT_EQ(circles[0].coords[0], 120);
    EXPECT_EQ(circles[0].coords[1], 120);
    EXPECT_EQ(circles[0].colour, gui::QBColor(14));
    EXPECT_EQ(circles[1].coords[0], 160);
    EXPECT_EQ(circles[1].coords[1], 100);
    EXPECT_EQ(circles[1].colour, gui::QBColor(10));
    // An exact comparison: the mass centre is marked before the rigidity centre, and each letter
    // is written once, without a halo.
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"G", "R"}));
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Set-up meets all the conditions for a refresh: the view is docked, visible and limited to the
// storey. Each test starts from there and changes what it needs.
class DockedViewRefreshTest : public plantest::PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetView(40, 1, 1);
        View3D = View3DState{};
        Scene.View3DOptions = OptFloorDrawing | 64;
        PlanView.ToolDockState = 1;
        View3D.StoreyLimitedView = 1;
        View3D.Visible = true;
    }
    void TearDown() override {
        // The view is closed while View3D still describes it; the state is reset only afterwards.
        CloseView3D();
        View3D = View3DState{};
        Scene = Scene3DState{};
        PlanTest::TearDown();
    }
};

// Each drawing adds one driver, counted from the same starting value. A storey plan also resets
// the pick flag from 1 to -1, while the foundation plan leaves it at 1.
TEST_F(DockedViewRefreshTest, ADockedViewFollowingTheStoreyGetsANewDriver) {
    View3D.PickOpenFlag = 1;
    const std::int32_t drivers = View3D.DriverCount;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(View3D.DriverCount, drivers + 1);
    EXPECT_EQ(View3D.PickOpenFlag, -1);
    EXPECT_EQ(Scene.View3DOptions, OptFloorDrawing | 64);

    // The foundation plan keeps the options as they were, and the pick state.
    Model.CurrentStorey = -1;
    View3D.PickOpenFlag = 1;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(View3D.DriverCount, drivers + 2);
    EXPECT_EQ(View3D.PickOpenFlag, 1);
    EXPECT_EQ(Scene.View3DOptions, OptFloorDrawing | 64);
}

// The three drawings each break one condition, with the previous one restored first, so no drawing
// is held back by two causes. The single count at the end covers all three.
TEST_F(DockedViewRefreshTest, NoRefreshWhileTheWheelRedrawsOrTheViewIsNotDocked) {
    const std::int32_t drivers = View3D.DriverCount;
    PlanView.WheelRedrawing = 1;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanView.WheelRedrawing = 0;
    PlanView.ToolDockState = 0;
    DrawStoreyPlan(Model.CurrentStorey);
    PlanView.ToolDockState = 1;
    View3D.StoreyLimitedView = 0;
    DrawStoreyPlan(Model.CurrentStorey);
    EXPECT_EQ(View3D.DriverCount, drivers);
}

}  // namespace
}  // namespace virmon
