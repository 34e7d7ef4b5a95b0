// The main window's shared state on the demo project started as the program
// starts: the report list that the quantity take-off holds through one
// command, and the overview zoom of the plan after a frame drawing.

#include <gtest/gtest.h>

#include "common/ui/result_surface.h"
#include "startup_fixture.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class MainWindowStateOnDemo : public StartupFixture {};

// The take-off (command 10) leaves its list on screen for the next command;
// the one after that closes it.
TEST_F(MainWindowStateOnDemo, TheQuantityListStaysThroughTheNextCommandOnly) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunCommand(10);
    ASSERT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(Commands.ReportListHold, 1);
    RunCommand(41);
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(Commands.ReportListHold, 0);
    RunCommand(41);
    EXPECT_FALSE(window->ZovList1.Visible());
}

// After a frame drawing is left for the main menu (command 12, then 52) the
// overview zooms the storey plan: the plan transform and the plan's view
// edges follow the box. The box's top-left corner lands 60 pixels (the
// margin of a screen 800 pixels wide or more) from the plan's left edge.
TEST_F(MainWindowStateOnDemo, TheOverviewZoomsThePlanAfterAFrameDrawing) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunCommand(12);
    ASSERT_EQ(MainState.MainViewKind, 1);
    RunCommand(52);
    ASSERT_EQ(MainState.MainViewKind, 0);
    ASSERT_GE(MainState.ScreenWidthPx, 800);
    const double before = PlanScale();
    ShowZoomOverview();
    DYNZOOM& z = ZoomOverviewWindow();
    const double W = z.SCR.Surface().PixelWidth(), H = z.SCR.Surface().PixelHeight();
    const ZoomBox box = ZoomBoxAround(100, 70, W, H, ZoomWindow.ZoomBoxFracX, ZoomWindow.ZoomBoxFracY);
    const double mainW = SheetHost.PlanPicture->PixelWidth();
    const common::ResultSurfaceState& copy = common::ResultSurfaces;
    const double X1 = copy.OverviewOffsetX + box.x1 * mainW / W / copy.OverviewScale;
    z.SCR_MouseDown(gui::vbLeftButton, 100, 70);
    EXPECT_NE(PlanScale(), before);
    EXPECT_NEAR((X1 + PlanOffsetX()) * PlanScale(), 60, 1e-6);
    EXPECT_DOUBLE_EQ(PlanView.ViewMinX, -PlanOffsetX());
    EXPECT_DOUBLE_EQ(PlanView.ViewMinY, -PlanOffsetY());
    EXPECT_DOUBLE_EQ(PlanView.ViewMaxX, PlanView.ViewMinX + PlanPicWidth() / PlanScale());
    EXPECT_FALSE(z.isVisible());
}

}  // namespace
}  // namespace virmon::test
