// The main window's shared state on the demo project started as the program
// starts: the report list that the quantity take-off holds through one
// command, and the overview zoom of the plan after a frame drawing.

#include <gtest/gtest.h>

#include "common/ui/result_surface.h"
#include "startup_fixture.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class MainWindowStateOnDemo : public StartupFixture {};

// The take-off (command 10) leaves its list on screen for the next command;
// the one after that closes it.
// The tool windows' top is the plan's top on the screen, set as the main
// window is laid out: the behaviour factor window opens there.
TEST_F(MainWindowStateOnDemo, TheToolWindowsOpenLevelWithThePlansTop) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_GT(MainState.PlanScreenTop, 0);
    EXPECT_EQ(MemberTool.ToolWindowTop, MainState.PlanScreenTop);
}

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

// A frame laid out (command 12, then axis 2 of the first family), dragged
// 40 pixels right and 20 down, then zoomed from the overview twice in a row.
// The overview holds the frame as laid out, so each zoom takes the box
// through the kept view: with the box's left X1 = x1 (in main-picture
// pixels) / the kept scale and its spans sx, sy likewise, the new scale is
// s = area width / sx (area height / sy when that is smaller) and the new
// origin ox = s (kept offset X / kept scale - X1), oy the same in y; the box's
// left edge then lands on the picture's left edge (no margins).
TEST_F(MainWindowStateOnDemo, TheOverviewZoomsTheFrameAsItWasLaidOutAfterADrag) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunCommand(12);
    ASSERT_EQ(MainState.MainViewKind, 1);
    std::int32_t direction = 1, axis = 2;
    ShowFrameWindow(direction, axis, 0);
    const FrameView kept = FrameWindow.Kept;
    ASSERT_GT(kept.Scale, 0);
    ResultPictureMouseDown(*window, 0, gui::vbLeftButton, 0, 100, 100);
    ResultPictureMouseMove(*window, 0, gui::vbLeftButton, 0, 140, 120);
    ResultPictureMouseUp(*window, 0, gui::vbLeftButton, 0, 140, 120);
    ASSERT_DOUBLE_EQ(SheetMouse.FrameDrawOriginX, kept.OffsetX + 40);
    ASSERT_DOUBLE_EQ(SheetMouse.FrameDrawOriginY, kept.OffsetY + 20);
    EXPECT_DOUBLE_EQ(FrameWindow.Kept.OffsetX, kept.OffsetX);
    DYNZOOM& z = ZoomOverviewWindow();
    const double W = z.SCR.Surface().PixelWidth(), H = z.SCR.Surface().PixelHeight();
    const double mainW = SheetHost.PlanPicture->PixelWidth(), mainH = SheetHost.PlanPicture->PixelHeight();
    const double areaW = SheetHost.DrawAreaWidth, areaH = SheetHost.DrawAreaHeight;
    for (const double px : {100.0, 60.0}) {
        ShowZoomOverview();
        const double fx = ZoomWindow.ZoomBoxFracX, fy = ZoomWindow.ZoomBoxFracY;
        // The box around (px, 70), 60 pixels from the overview's edges here.
        const double x1 = px - W * fx / 2, y1 = 70 - H * fy / 2;
        ASSERT_GT(x1, 1);
        ASSERT_GT(y1, 1);
        const double X1 = x1 * mainW / W / kept.Scale, Y1 = y1 * mainH / H / kept.Scale;
        const double sx = W * fx * mainW / W / kept.Scale, sy = H * fy * mainH / H / kept.Scale;
        double s = areaW / sx;
        if (sy * s > areaH) s = areaH / sy;
        z.SCR_MouseDown(gui::vbLeftButton, static_cast<float>(px), 70);
        EXPECT_NEAR(SheetMouse.FrameDrawScale, s, 1e-9) << px;
        EXPECT_NEAR(SheetMouse.FrameDrawOriginX, s * (kept.OffsetX / kept.Scale - X1), 1e-6) << px;
        EXPECT_NEAR(SheetMouse.FrameDrawOriginY, s * (kept.OffsetY / kept.Scale - Y1), 1e-6) << px;
        EXPECT_FALSE(z.isVisible());
    }
    EXPECT_DOUBLE_EQ(FrameWindow.Kept.Scale, kept.Scale);
}

}  // namespace
}  // namespace virmon::test
