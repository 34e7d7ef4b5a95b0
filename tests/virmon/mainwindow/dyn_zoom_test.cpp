#include "virmon/mainwindow/dyn_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QCoreApplication>
#include <QEvent>

#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/plan/plan_view.h"
#include "virmon/plan/plan_services.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {
namespace {

TEST(ZoomMaths, BoxIsPushedInsideFromTheSideItCrosses) {
    const double W = 197, H = 145;
    ZoomBox b = ZoomBoxAround(5, 5, W, H, 0.3, 0.3);
    EXPECT_DOUBLE_EQ(b.x1, 1);
    EXPECT_DOUBLE_EQ(b.x2, 1 + W * 0.3);
    EXPECT_DOUBLE_EQ(b.y1, 1);
    EXPECT_DOUBLE_EQ(b.y2, 1 + H * 0.3);
    b = ZoomBoxAround(190, 140, W, H, 0.3, 0.3);
    EXPECT_DOUBLE_EQ(b.x2, W - 1);
    EXPECT_DOUBLE_EQ(b.x1, W - 1 - W * 0.3);
    EXPECT_DOUBLE_EQ(b.y2, H - 1);
    b = ZoomBoxAround(100, 70, W, H, 0.3, 0.3);
    EXPECT_DOUBLE_EQ(b.x1, 100 - W * 0.15);
    EXPECT_DOUBLE_EQ(b.y2, 70 + H * 0.15);
    // A box almost as wide as the picture: only one correction, so the far
    // edge may lie beyond the picture.
    b = ZoomBoxAround(10, 70, W, H, 0.99, 0.3);
    EXPECT_DOUBLE_EQ(b.x1, 1);
    EXPECT_GT(b.x2, W - 1);
}

TEST(ZoomMaths, SizingUpAndLeftGivesPositiveFractions) {
    double fx = 0, fy = 0;
    ZoomBoxFractions(100, 80, 40, 20, 200, 150, fx, fy);
    EXPECT_DOUBLE_EQ(fx, 0.3);
    EXPECT_DOUBLE_EQ(fy, 0.4);
    ZoomBoxFractions(40, 20, 100, 80, 200, 150, fx, fy);
    EXPECT_DOUBLE_EQ(fx, 0.3);
}

TEST(ZoomMaths, AreaUnderTheBox) {
    // Overview 100 x 50 of a 400 x 200 plan picture drawn at 10 pixels per
    // metre from (-2, -3).
    const ZoomArea a = ZoomAreaOf({10, 20, 30, 40}, 100, 50, 400, 200, -2, -3, 10);
    EXPECT_DOUBLE_EQ(a.X1, 2);
    EXPECT_DOUBLE_EQ(a.Y1, 5);
    EXPECT_DOUBLE_EQ(a.SpanX, 8);
    EXPECT_DOUBLE_EQ(a.SpanY, 8);
    const ZoomArea flat = ZoomAreaOf({10, 20, 10, 20}, 100, 50, 400, 200, 0, 0, 10);
    EXPECT_DOUBLE_EQ(flat.SpanX, 1);
    EXPECT_DOUBLE_EQ(flat.SpanY, 1);
}

TEST(ZoomMaths, PlanZoomKeepsAMarginAndFitsTheLimitingDirection) {
    ZoomArea a;
    a.X1 = 10;
    a.Y1 = 5;
    a.SpanX = 20;
    a.SpanY = 10;
    PlanZoom z = ZoomPlanOnto(a, 800, 600, 1024);
    EXPECT_EQ(z.Margin, 60);
    EXPECT_DOUBLE_EQ(z.Scale, 34);  // 680 / 20; 10 * 34 fits 480
    EXPECT_NEAR((a.X1 + z.OffsetX) * z.Scale, 60, 1e-9);
    EXPECT_NEAR((a.Y1 + z.OffsetY) * z.Scale, 60, 1e-9);
    EXPECT_DOUBLE_EQ(z.ViewMinX, -z.OffsetX);
    EXPECT_DOUBLE_EQ(z.ViewLimitX, 800.0 / 34);
    EXPECT_DOUBLE_EQ(z.ViewLimitY, 600.0 / 34);
    z = ZoomPlanOnto(a, 800, 600, 799);
    EXPECT_EQ(z.Margin, 40);
    EXPECT_DOUBLE_EQ(z.Scale, 36);
    a.SpanX = 10;
    a.SpanY = 20;
    z = ZoomPlanOnto(a, 800, 600, 1024);
    EXPECT_DOUBLE_EQ(z.Scale, 24);  // the height limits: 480 / 20
}

TEST(ZoomMaths, FrameZoomFillsTheWholeAreaWithoutMargins) {
    ZoomArea a;
    a.X1 = 2;
    a.Y1 = 1;
    a.SpanX = 20;
    a.SpanY = 10;
    const FrameZoom z = ZoomFrameOnto(a, 800, 600, 5, 30, 15);
    EXPECT_DOUBLE_EQ(z.Scale, 40);
    EXPECT_DOUBLE_EQ(z.OffsetX, 40 * (30.0 / 5 - 2));
    EXPECT_DOUBLE_EQ(z.OffsetY, 40 * (15.0 / 5 - 1));
}

class DynZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZoomWindow = ZoomWindowState{};
        MainState = MainWindowState{};
        SheetHost = SheetHostState{};
        PlanView = PlanViewState{};
        SheetMouse = SheetMouseState{};
        FrameWindow = FrameWindowState{};
        common::ResultSurfaces = common::ResultSurfaceState{};
        MainState.ScreenWidthPx = 1024;
        MainState.ScreenHeightPx = 768;
        plan.SetScaleMode(gui::vbPixels);
        SheetHost.PlanPicture = &plan;
        SheetHost.DrawAreaWidth = 395;
        SheetHost.DrawAreaHeight = 295;
        Model.CurrentStorey = 1;
    }
    void TearDown() override { SheetHost = SheetHostState{}; }
    gui::Picture plan{400, 300};
};

TEST_F(DynZoomTest, FirstLoadPlacesTheWindowLowOnTheLeft) {
    DYNZOOM w;
    w.Load();
    EXPECT_EQ(ZoomWindow.ZoomWindowLeft, 950);
    EXPECT_EQ(ZoomWindow.ZoomWindowTop, (768 - 60) * 15 - w.Height());
    EXPECT_EQ(ZoomWindow.ZoomBoxFracX, 0.3);
    EXPECT_EQ(ZoomWindow.ZoomBoxFracY, 0.3);
    EXPECT_EQ(w.Caption(), "           DYNAMIC    ZOOM");
    // A remembered place is kept.
    ZoomWindow.ZoomWindowLeft = 3000;
    ZoomWindow.ZoomWindowTop = 1500;
    DYNZOOM again;
    again.Load();
    EXPECT_EQ(ZoomWindow.ZoomWindowLeft, 3000);
}

TEST_F(DynZoomTest, BoxFollowsThePointerAndRightClickSwitchesToSizing) {
    DYNZOOM w;
    w.Load();
    ZoomWindow.ZoomMode = 1;
    const double W = w.SCR.Surface().PixelWidth();
    w.SCR_MouseMove(5, 5);
    EXPECT_EQ(w.Line1.X1(), 1);
    EXPECT_EQ(w.Line1.Y1(), 1);
    EXPECT_EQ(w.Line3.X1(), 1);
    EXPECT_NEAR(w.Line1.X2(), 1 + W * 0.3, 1);
    w.SCR_MouseUp(gui::vbRightButton);
    EXPECT_EQ(ZoomWindow.ZoomMode, 2);
    w.SCR_MouseMove(150, 120);
    EXPECT_EQ(w.Line1.X1(), 1);
    EXPECT_EQ(w.Line1.X2(), 150);
    EXPECT_EQ(w.Line4.X1(), 150);
    EXPECT_EQ(w.Line2.Y1(), 120);
    w.SCR_MouseDown(gui::vbLeftButton, 150, 120);
    EXPECT_EQ(ZoomWindow.ZoomMode, 1);
    EXPECT_DOUBLE_EQ(ZoomWindow.ZoomBoxFracX, 149 / W);
    EXPECT_DOUBLE_EQ(ZoomWindow.ZoomBoxFracY, 119.0 / w.SCR.Surface().PixelHeight());
    w.SCR_MouseUp(gui::vbRightButton);
    w.SCR_MouseUp(gui::vbRightButton);
    EXPECT_EQ(ZoomWindow.ZoomMode, 1);
    w.SCR_MouseDown(gui::vbRightButton, 150, 120);
    EXPECT_EQ(ZoomWindow.ZoomMode, 1);
}

TEST_F(DynZoomTest, LeftClickZoomsThePlanAndHides) {
    DYNZOOM w;
    w.Show();
    ZoomWindow.ZoomMode = 1;
    common::ResultSurfaces.OverviewOffsetX = -2;
    common::ResultSurfaces.OverviewOffsetY = -3;
    common::ResultSurfaces.OverviewScale = 10;
    const double W = w.SCR.Surface().PixelWidth();
    const double H = w.SCR.Surface().PixelHeight();
    const float x = 100, y = 70;
    w.SCR_MouseDown(gui::vbLeftButton, x, y);
    const ZoomArea a = ZoomAreaOf(ZoomBoxAround(x, y, W, H, 0.3, 0.3), W, H, 400, 300, -2, -3, 10);
    const PlanZoom z = ZoomPlanOnto(a, 395, 295, 1024);
    EXPECT_DOUBLE_EQ(SheetHost.PlanScale, z.Scale);
    EXPECT_DOUBLE_EQ(SheetHost.PlanOriginX, z.OffsetX);
    EXPECT_DOUBLE_EQ(SheetHost.PlanOriginY, z.OffsetY);
    // The plan's view follows: its left and top edge, and its right and
    // bottom edge a plan area (395 x 295 pixels) further.
    EXPECT_DOUBLE_EQ(PlanView.ViewMinX, -z.OffsetX);
    EXPECT_DOUBLE_EQ(PlanView.ViewMinY, -z.OffsetY);
    EXPECT_DOUBLE_EQ(PlanView.ViewMaxX, -z.OffsetX + 395 / z.Scale);
    EXPECT_DOUBLE_EQ(PlanView.ViewMaxY, -z.OffsetY + 295 / z.Scale);
    // The box's top-left corner lands at the margin.
    EXPECT_NEAR((a.X1 + SheetHost.PlanOriginX) * SheetHost.PlanScale, 60, 1e-9);
    EXPECT_EQ(ZoomWindow.ZoomMode, 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ZoomWindow.ZoomWindowLeft, w.Left());
}

// Another window taking the activation (a click on the main window) hides
// the overview and ends the zoom mode.
TEST_F(DynZoomTest, LosingTheActivationHides) {
    DYNZOOM w;
    w.Show();
    ZoomWindow.ZoomMode = 1;
    if (w.isActiveWindow()) GTEST_SKIP() << "the window system keeps the overview active";
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&w, &change);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ZoomWindow.ZoomMode, 0);
}

// The frame drawing is zoomed without margins. Overview 197 x 145 pixels of
// a 400 x 300 picture copied at 10 pixels per unit from (0, 0); the box of
// 0.3 x 0.3 around (100, 70): x1 = 100 - 0.15 x 197 = 70.45, y1 = 70 - 21.75 =
// 48.25; in the main picture x1 x 400 / 197, spans 0.3 x 400 = 120 and
// 0.3 x 300 = 90 pixels, i.e. 12 x 9 units. s = 395 / 12 = 32.9 would give
// 9 x 32.9 = 296 > 295, so s = 295 / 9; offsets s (30 / 5 - X1), s (15 / 5 - Y1)
// from the kept view (scale 5, offsets 30 and 15) the overview was made
// with, whatever view the last drag left: X1 = 14.305, ox = 32.78 x (6 -
// 14.305) = -272.2 (the dragged view's 70 / 5 would give -10.0).
TEST_F(DynZoomTest, FrameDrawingIsRedrawnNotThePlan) {
    DYNZOOM w;
    w.Load();
    ZoomWindow.ZoomMode = 1;
    MainState.MainViewKind = 1;
    FrameWindow.Kept.Scale = 5;
    FrameWindow.Kept.OffsetX = 30;
    FrameWindow.Kept.OffsetY = 15;
    // The diagram dragged 40 pixels right since it was laid out.
    SheetMouse.FrameDrawScale = 5;
    SheetMouse.FrameDrawOriginX = 70;
    SheetMouse.FrameDrawOriginY = 15;
    common::ResultSurfaces.OverviewScale = 10;
    SheetHost.PlanScale = 7;
    ASSERT_EQ(w.SCR.Surface().PixelWidth(), 197);
    ASSERT_EQ(w.SCR.Surface().PixelHeight(), 145);
    w.SCR_MouseDown(gui::vbLeftButton, 100, 70);
    const double s = 295.0 / 9;
    const double X1 = 70.45 * 400 / 197 / 10, Y1 = 48.25 * 300 / 145 / 10;
    EXPECT_NEAR(SheetMouse.FrameDrawScale, s, 1e-9);
    EXPECT_NEAR(SheetMouse.FrameDrawOriginX, s * (6 - X1), 1e-9);
    EXPECT_NEAR(SheetMouse.FrameDrawOriginY, s * (3 - Y1), 1e-9);
    EXPECT_NEAR(SheetMouse.FrameDrawOriginX, -272.2, 0.05);
    EXPECT_EQ(SheetHost.PlanScale, 7);
    EXPECT_EQ(ZoomWindow.ZoomMode, 0);
}

// The overview takes the main window's view kind: once the frame drawing is
// left (kind 0 again) a zoom redraws the plan.
TEST_F(DynZoomTest, APlanAfterAFrameDrawingIsZoomedAsAPlan) {
    DYNZOOM w;
    w.Load();
    MainState.MainViewKind = 1;
    ShowFrameDrawing();
    ASSERT_EQ(MainState.MainViewKind, 1);
    MainState.MainViewKind = 0;  // the displacement frame left for the main menu
    ZoomWindow.ZoomMode = 1;
    common::ResultSurfaces.OverviewScale = 10;
    SheetHost.PlanScale = 7;
    w.SCR_MouseDown(gui::vbLeftButton, 100, 70);
    // Spans 12 x 9 units into 395 - 120 by 295 - 120 pixels: 275 / 12 = 22.9
    // would give 9 x 22.9 = 206 > 175, so 175 / 9.
    EXPECT_NEAR(SheetHost.PlanScale, 175.0 / 9, 1e-9);
    EXPECT_NEAR(PlanView.ViewMinX, 70.45 * 400 / 197 / 10 - 60 / (175.0 / 9), 1e-9);
}

// Activating the overview makes the picture it zooms the active surface.
TEST_F(DynZoomTest, ActivationChoosesTheSurfaceByTheFrameDiagram) {
    struct Overview : DYNZOOM {
        using DYNZOOM::Form_Activate;
    } w;
    w.Load();
    for (const auto& [shown, surface] : {std::pair{1, 2}, std::pair{0, 1}}) {
        SheetMouse.FrameDiagramShown = static_cast<std::uint8_t>(shown);
        MainState.ActiveSurface = 0;
        w.Form_Activate();
        EXPECT_EQ(MainState.ActiveSurface, surface) << shown;
    }
    SheetMouse.FrameDiagramShown = 0;
}

TEST_F(DynZoomTest, FrameOverviewIsPreparedWithoutShowing) {
    QImage frame(80, 40, QImage::Format_RGB32);
    frame.fill(qRgb(200, 10, 10));
    PrepareFrameZoomOverview(frame, 12.5);
    EXPECT_EQ(common::ResultSurfaces.OverviewScale, 12.5);
    EXPECT_EQ(common::ResultSurfaces.OverviewOffsetX, 0);
    EXPECT_EQ(ZoomWindow.ZoomMode, 1);
    DYNZOOM& w = ZoomOverviewWindow();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.SCR.Surface().GetPixel(10, 10), gui::RGB(200, 10, 10));
    // The shared copy of the plan reaches the same window.
    plan.SetBackColor(gui::RGB(10, 200, 30));
    common::UpdateZoomOverview();
    EXPECT_EQ(w.SCR.Surface().GetPixel(10, 10), gui::RGB(10, 200, 30));
}

}  // namespace
}  // namespace virmon
