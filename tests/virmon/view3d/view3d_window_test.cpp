// The 3D view window on a small frame: it opens from the main window's 3D
// button, shows the building, and turns, zooms, pans and picks with
// synthetic mouse, wheel and key input.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/ductility_checks.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/project/working_folder.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/view_options_window.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/view_steps.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

void Pump(int ms = 60) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A frame of 2 x 1 bays and three storeys: X axes at 0, 6, 12 and Y axes at 0, 5.
void FillFrame() {
    model::ResetProjectModel();
    Model.StoreyCount = 3;
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
    // The storey levels of the 3D view's member tables, as the start-up leaves them.
    ViewMembers = ViewMemberTables{};
    for (int s = 0; s <= 3; ++s) ViewMembers.StoreyLevels[s] = Model.StoreyTable[s].Level;
    for (int i = 0; i < 3; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 6.0f * i;
    for (int j = 0; j < 2; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = 5.0f * j;
    Model.CurrentStorey = 1;
    int node = 0, column = 0, beam = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            ++node;
            Model.NodeTable[node].XAxisId = 1001 + i;
            Model.NodeTable[node].YAxisId = 2001 + j;
        }
    for (int s = 1; s <= 3; ++s) {
        for (int k = 1; k <= 6; ++k) {
            model::ColumnEntry& c = Model.ColumnTable[++column];
            c.Number = s * 100 + k;
            c.SizeX = c.SizeY = 50;
        }
        int n = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                model::BeamEntry& b = Model.BeamTable[++beam];
                b.Number = s * 100 + ++n;
                b.LineAxis = static_cast<std::int16_t>(2001 + j);
                b.StartAxis = static_cast<std::int16_t>(1001 + i);
                b.EndAxis = static_cast<std::int16_t>(1002 + i);
                b.Width = 30;
                b.Depth = 60;
            }
        for (int i = 0; i < 3; ++i) {
            model::BeamEntry& b = Model.BeamTable[++beam];
            b.Number = s * 100 + ++n;
            b.LineAxis = static_cast<std::int16_t>(1001 + i);
            b.StartAxis = 2001;
            b.EndAxis = 2002;
            b.Width = 30;
            b.Depth = 60;
        }
    }
    Model.ColumnCount = Model.ColumnTotal = column;
    Model.BeamCount = Model.BeamTotal = beam;
}

// Passes every call on to OpenGL and notes, for each list compiled, its id,
// the highlight flag and the option word in force at that moment.
class NotingGlCalls : public RealGlCalls {
public:
    struct Compiled {
        std::int64_t List = 0;
        int Highlight = 0;
        std::int32_t Options = 0;
        bool operator==(const Compiled&) const = default;
    };
    std::vector<Compiled> Lists;
    void NewList(std::uint32_t list, std::uint32_t mode) override {
        Lists.push_back({list, Scene.HighlightBuild, Scene.View3DOptions});
        RealGlCalls::NewList(list, mode);
    }
};

class ScopedNotingGl {
public:
    ScopedNotingGl() { SetGlCalls(&Calls); }
    ~ScopedNotingGl() { SetGlCalls(nullptr); }
    ScopedNotingGl(const ScopedNotingGl&) = delete;
    ScopedNotingGl& operator=(const ScopedNotingGl&) = delete;
    NotingGlCalls Calls;
};

class View3DWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        FillFrame();
        Scene = Scene3DState{};
        View3D = View3DState{};
        ResultSheetCalls = ResultSheetCallState{};
        MainState.ScreenWidthPx = 1024;
        MainState.ScreenHeightPx = 768;
        MainState.PlanScreenTop = 600;
        LoadGlColours();
        View3D.InsufficientMode = false;
        View3D.SizeWidth = 640 * 15;
        View3D.SizeHeight = 480 * 15;
        Command8Press();
        ASSERT_NE(View3DWindow(), nullptr);
        host = View3DWindow()->glxCtl1;
        for (int i = 0; i < 50 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        ASSERT_TRUE(Driver());
        host->RequestRedraw();
        Pump(150);
    }
    void TearDown() override {
        CloseView3D();
    }

    CXXX* Driver() const { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
        QMouseEvent e(type, QPointF(at), host->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(host, &e);
    }

    // A pixel of the view showing a column (orange), found in a fresh frame.
    // A pixel of a column's face: the column colour nearest the middle of
    // the view, clear of the members' edges.
    QPoint ColumnPixel() {
        const QImage img = host->HostImage();
        auto column = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
            const QColor c = img.pixelColor(x, y);
            return c.red() > c.green() + 60 && c.red() > c.blue() + 100;
        };
        QPoint best(-1, -1);
        long long bestDistance = -1;
        const int mx = img.width() / 2, my = img.height() / 2;
        for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
            for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x) {
                if (!(column(x, y) && column(x - 2, y) && column(x + 2, y) && column(x, y - 2) && column(x, y + 2))) continue;
                const long long d = static_cast<long long>(x - mx) * (x - mx) + static_cast<long long>(y - my) * (y - my);
                if (bestDistance < 0 || d < bestDistance) best = QPoint(x, y), bestDistance = d;
            }
        return best;
    }

    testing_support::TempFolder folder;
    gl::HostView* host = nullptr;
};

TEST_F(View3DWindowTest, TheBuildingShowsInTheView) {
    EXPECT_EQ(View3D.ViewState, 2);
    EXPECT_TRUE(View3D.Visible);
    EXPECT_EQ(Driver()->ListCount(), 1 + 18 + 21);
    EXPECT_GE(ColumnPixel().x(), 0);
    const char* out = std::getenv("ZOV_VIEW3D_SNAPSHOT");
    const std::string path = out ? out : folder.File("view3d.png");
    EXPECT_TRUE(gui::WriteSnapshot(View3DWindow(), path));
}

TEST_F(View3DWindowTest, LeftDragTurnsAndWrapsTheAngle) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
    EXPECT_EQ(Driver()->DragState(), 1);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(43, 3));
    EXPECT_FLOAT_EQ(Driver()->RotationY(), 20);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(43, 3));
    EXPECT_EQ(Driver()->DragState(), 0);
    // Through 360 degrees: 359 plus 1.5 is 0.5, never above 360; -190 is 170.
    Driver()->SetView(-2, 0, 0, 359, 0);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(6, 3));
    EXPECT_FLOAT_EQ(Driver()->RotationY(), 0.5f);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(3 - 1098, 3));
    EXPECT_FLOAT_EQ(Driver()->RotationY(), 359 - 549 + 360);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(3, 3));
}

TEST_F(View3DWindowTest, RightDragPansAndBothButtonsZoom) {
    const float zoom0 = Driver()->Zoom();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(3, 3));
    EXPECT_EQ(Driver()->DragState(), 3);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPoint(23, 13));
    EXPECT_FLOAT_EQ(Driver()->PanX(), 1.0f);    // 0.05 a pixel at pan speed 1
    EXPECT_FLOAT_EQ(Driver()->PanY(), -0.5f);
    EXPECT_FLOAT_EQ(Driver()->Zoom(), zoom0 + 0.5f);
    // The left button joins: both zoom.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, QPoint(23, 13));
    EXPECT_EQ(Driver()->DragState(), 2);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, QPoint(23, 33));
    EXPECT_FLOAT_EQ(Driver()->Zoom(), zoom0 + 0.5f + 2.0f);
    // Letting the left go keeps panning with the right.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, QPoint(23, 33));
    EXPECT_EQ(Driver()->DragState(), 3);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(23, 33));
    EXPECT_EQ(Driver()->DragState(), 0);
}

TEST_F(View3DWindowTest, TheWheelZoomsIn) {
    const float zoom0 = Driver()->Zoom();
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(320, 240));
    QWheelEvent e(QPointF(320, 240), host->mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &e);
    EXPECT_LT(Driver()->Zoom(), zoom0);
    EXPECT_GT(Driver()->WheelStep(), 0);
    EXPECT_EQ(View3D.WheelNotch, 0);
}

// A negative wheel sign of the options turns the wheel round in the view.
TEST_F(View3DWindowTest, TheWheelSignTurnsTheWheelRound) {
    struct Case {
        int sign;
        bool zoomsIn;
    };
    for (const Case c : {Case{1, true}, Case{-1, false}}) {
        SheetMouse.WheelSign = c.sign;
        const float zoom0 = Driver()->Zoom();
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(320, 240));
        QWheelEvent e(QPointF(320, 240), host->mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(host, &e);
        if (c.zoomsIn)
            EXPECT_LT(Driver()->Zoom(), zoom0) << c.sign;
        else
            EXPECT_GT(Driver()->Zoom(), zoom0) << c.sign;
    }
    SheetMouse.WheelSign = 1;
}

// The mouse over the view takes the wheel from the plan or a result picture;
// losing the focus gives it up.
TEST_F(View3DWindowTest, TheMouseOverTheViewTakesTheWheel) {
    struct Case {
        int before, after;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}, Case{2, 3}, Case{3, 3}}) {
        MainState.ActiveSurface = c.before;
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(300 + c.before, 200));
        EXPECT_EQ(MainState.ActiveSurface, c.after) << c.before;
    }
    host->LostFocus();
    EXPECT_EQ(MainState.ActiveSurface, 0);
}

// Closing keeps the size unless the view covered more than 80 % of the screen
// both ways.
TEST_F(View3DWindowTest, ClosingRemembersTheSizeUnlessTheViewFilledTheScreen) {
    struct Case {
        int widthPx, heightPx;
        bool kept;
    };
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    for (const Case c : {Case{900, 300, true}, Case{300, 700, true}, Case{900, 700, false}}) {
        if (!View3DWindow()->Visible()) Command8Press();
        View3D.SizeWidth = View3D.SizeHeight = 1;
        View3DWindow()->Move(0, 0, c.widthPx * tx, c.heightPx * ty);
        CloseView3D();
        EXPECT_EQ(View3D.SizeWidth != 1, c.kept) << c.widthPx << " x " << c.heightPx;
    }
    // The next view opens at the test's size.
    View3DWindow()->Move(0, 0, 640 * tx, 480 * ty);
}

TEST_F(View3DWindowTest, PressingOnAMemberTurnsAboutIt) {
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    EXPECT_GT(Driver()->PivotListId(), 0);
    EXPECT_EQ(host->CursorShape(), 205);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    EXPECT_EQ(Driver()->PivotListId(), 0);
}

// Turning about a member: each move turns on from the last one, so two
// moves of 10 pixels right and 10 down turn as one of 20 and 20 would:
// rotation y = 0.5 * 20 = 10 degrees, rotation x = f * 20 with
// f = min(d / 100 + 0.05, 0.5) for the member d from the eye.
TEST_F(View3DWindowTest, TurningAboutAMemberFollowsTheMouseBothWays) {
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Driver()->SetView(Driver()->Zoom(), Driver()->PanX(), Driver()->PanY(), 0, 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    const std::int32_t pivot = Driver()->PivotListId();
    ASSERT_GT(pivot, 0);
    const float d = ListRecordOf(pivot).RayDistance;
    ASSERT_GT(d, 0);
    const float f = std::min(d / 100 + 0.05f, 0.5f);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p + QPoint(10, 10));
    EXPECT_NEAR(Driver()->RotationY(), 5, 1e-4);
    EXPECT_NEAR(Driver()->RotationX(), f * 10, 1e-4);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p + QPoint(20, 20));
    EXPECT_NEAR(Driver()->RotationY(), 10, 1e-4);
    EXPECT_NEAR(Driver()->RotationX(), f * 20, 1e-4);  // not f * 30
    // The release shows the member plain again and leaves no outline points.
    common::WorkPolygon.WorkPolygonCount = 7;
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p + QPoint(20, 20));
    EXPECT_EQ(Driver()->PivotListId(), 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
}

// A right press on a member pans at d / 50 + 0.01 for the member d from the
// eye, at most 2: 150 gives 2, not 3.01.
TEST_F(View3DWindowTest, ARightPressOnAMemberPansByItsDistance) {
    struct Case {
        float d, speed;
    };
    for (const Case c : {Case{150, 2}, Case{99.5f, 2}, Case{25, 0.51f}, Case{0, 0.01f}})
        EXPECT_FLOAT_EQ(PivotPanSpeed(c.d), c.speed) << c.d;
    // The turning factor: d / 100 + 0.05, at most 0.5.
    EXPECT_FLOAT_EQ(PivotTurnFactor(20), 0.25f);
    EXPECT_FLOAT_EQ(PivotTurnFactor(60), 0.5f);
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    // The member under p, found by a left press.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    const std::int32_t member = Driver()->PivotListId();
    ASSERT_GT(member, 0);
    const float d = ListRecordOf(member).RayDistance;
    ASSERT_GT(d, 0);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    // A right press where the left was let go, the mouse not moved between.
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
    EXPECT_EQ(Driver()->DragState(), 3);
    EXPECT_EQ(Driver()->PivotListId(), 0);  // a right press keeps only the speed
    EXPECT_FLOAT_EQ(ListRecordOf(member).RayDistance, d);
    EXPECT_FLOAT_EQ(Driver()->PanSpeed(), std::min(d / 50 + 0.01f, 2.0f));
    // A drag of 10 pixels right pans k * 10 with k = 0.05 times the speed.
    const float panX0 = Driver()->PanX();
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, p + QPoint(10, 0));
    EXPECT_NEAR(Driver()->PanX(), panX0 + 0.05f * Driver()->PanSpeed() * 10, 1e-5);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, p);
}

// The wheel's step: by the distance of the point under the mouse against
// the camera's (more than 3/4, 1/2, 1/4, 1/10 of it: 4, 2, 1, 0.5, else
// 0.1), and near a member by the member's eye distance m.
TEST_F(View3DWindowTest, TheWheelStepFollowsTheDistanceOfTheMemberUnderTheMouse) {
    struct Ratio {
        double d, step;
    };
    for (const Ratio c : {Ratio{80, 4}, Ratio{75, 2}, Ratio{60, 2}, Ratio{30, 1}, Ratio{20, 0.5}, Ratio{10, 0.1}})
        EXPECT_DOUBLE_EQ(WheelStepByRatio(c.d, 100), c.step) << c.d;
    struct Near {
        double m, R, n;
        bool candidate;
        double step;
    };
    const Near cases[] = {
        // (2/50 + 0.5)^2 = 0.2916, then 1.5 < m < 3: 0.1.
        {2, 50, 0.5, true, 0.1},
        // (1.2/50 + 0.5)^2 = 0.274576; 1.2 > 1.5 * 0.5: 0.05.
        {1.2, 50, 0.5, true, 0.05},
        // ... but not above 1.5 * 1: the square stays.
        {1.2, 50, 1, true, 0.274576},
        // m above 10: (20/50 + 0.8)^2 = 1.44.
        {20, 50, 0.5, true, 1.44},
        // (5/50 + 0.5)^2 = 0.36, raised to 1 as m exceeds 3.
        {5, 50, 0.5, true, 1},
        // R not beyond m: the step by ratio (here 4) stays.
        {20, 20, 0.5, true, 4},
    };
    for (const Near& c : cases)
        EXPECT_NEAR(WheelStepNearMember(4, c.m, c.R, c.candidate, 100, c.n), c.step, 1e-12) << c.m << " " << c.n;
    // No member under the corner of the view: the point under the mouse
    // lies beyond the target's distance (the model is 2 away behind it),
    // well past 3/4 of the camera's: 4.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
    EXPECT_DOUBLE_EQ(Driver()->WheelZoomStepForTest(), 4);
}

// The camera from the scene: S is the larger plan extent times the view's
// height over its width, T the storey level (the storey alone: its height)
// plus S; S below 20 becomes 20 with T = h + 20; the near plane is 1 when T
// passes 100. The grid's half size is the larger of x max / 2 and
// y max / 2 rounded, plus 2, when that passes 40. The view is 640 x 480:
// h / w = 0.75.
TEST_F(View3DWindowTest, TheCameraAndTheGridFollowTheScene) {
    struct Case {
        double xmax, ymax;
        std::int32_t limited, options, storey;
        float level3;
        double s, t, nearPlane, grid;
    };
    const Case cases[] = {
        // 12 x 5: S = 9, T = 9 + 9; S below 20: S = 20, T = 9 + 20.
        {12, 5, 0, 0, 1, 9, 20, 29, 0.5, 40},
        // 200 x 50: S = 150, T = 9 + 150 = 159 > 100; grid 100 + 2.
        {200, 50, 0, 0, 1, 9, 150, 159, 1, 102},
        // Storey 2 alone: h = 6 - 3 = 3, T = 3 + 150 = 153.
        {200, 50, 1, OptOnlySelectedStorey, 2, 9, 150, 153, 1, 102},
        // Storeys up to 2: h = Z(2) = 6, T = 6 + 150.
        {200, 50, 1, 0, 2, 9, 150, 156, 1, 102},
        // A tall building: Z(3) = 60 passes S = 9: S = 60, T = 60 + 9 = 69.
        {12, 5, 0, 0, 1, 60, 60, 69, 0.5, 40},
        // 120 wide: S = 90, T = 10 + 90 = 100 exactly: near 0.5; grid 60 + 2.
        {120, 5, 0, 0, 1, 10, 90, 100, 0.5, 62},
        // x max 78: round(39) + 2 = 41 passes 40.
        {78, 5, 0, 0, 1, 9, 58.5, 67.5, 0.5, 41},
    };
    // The host 640 x 480, so that each new driver places its camera at the
    // aspect 0.75 of the table.
    host->resize(640, 480);
    Pump(100);
    ASSERT_EQ(host->HostPixelWidth() * 3, host->HostPixelHeight() * 4);
    for (const Case& c : cases) {
        Scene.SceneXMin = 0;
        Scene.SceneXMax = c.xmax;
        Scene.SceneYMin = 0;
        Scene.SceneYMax = c.ymax;
        View3D.StoreyLimitedView = c.limited;
        Scene.View3DOptions = c.options;
        Model.CurrentStorey = c.storey;
        Model.StoreyTable[3].Level = c.level3;
        Driver()->Reshape(640, 480);
        View3D.SavedView3D.ViewWidth = 640;
        View3D.SavedView3D.ViewHeight = 480;
        View3DWindow()->Restart();
        double s = 0, t = 0;
        Driver()->EyeDistances(s, t);
        EXPECT_DOUBLE_EQ(s, c.s) << c.xmax << " " << c.level3;
        EXPECT_DOUBLE_EQ(t, c.t) << c.xmax << " " << c.level3;
        EXPECT_FLOAT_EQ(Driver()->GridHalfSize(), static_cast<float>(c.grid)) << c.xmax;
        // The new driver placed its camera at (0, S, T), with the near
        // distance 1 past T = 100 and 0.5 up to it.
        EXPECT_FLOAT_EQ(Driver()->NearDistance(), static_cast<float>(c.nearPlane)) << c.xmax << " " << c.level3;
        double x = 0, y = 0, z = 0;
        host->Camera().GetPosition(x, y, z);
        EXPECT_DOUBLE_EQ(x, 0) << c.xmax << " " << c.level3;
        EXPECT_DOUBLE_EQ(y, c.s) << c.xmax << " " << c.level3;
        EXPECT_DOUBLE_EQ(z, c.t) << c.xmax << " " << c.level3;
        EXPECT_DOUBLE_EQ(host->Camera().NearPlane(), c.nearPlane) << c.xmax << " " << c.level3;
    }
    Model.StoreyTable[3].Level = 9;
    View3D.StoreyLimitedView = 0;
    Scene.View3DOptions = 0;
    Model.CurrentStorey = 1;
}

// The animated zoom to the whole building: 20 steps 0.03 s apart when its
// first step is quick, else round(0.6 / e) steps, at least 8, e apart (at
// most 0.5 s); it lands on zoom -2, no pan, no turn, the camera at (0, S, T).
TEST_F(View3DWindowTest, ZoomAllStepsByTheTimeOfItsFirstStepAndLandsOnTheWholeView) {
    struct Case {
        double e;
        int n;
        double delay;
    };
    for (const Case c : {Case{0.01, 20, 0.03}, Case{0.03, 20, 0.03}, Case{0.05, 12, 0.05}, Case{0.2, 8, 0.2},
                         Case{1.0, 8, 0.5}}) {
        int n = 0;
        double delay = 0;
        ZoomAllSteps(c.e, n, delay);
        EXPECT_EQ(n, c.n) << c.e;
        EXPECT_DOUBLE_EQ(delay, c.delay) << c.e;
    }
    Driver()->SetView(-9, 3, -1, 120, 30);
    host->Camera().SetPosition(0, 5, 7);
    double s = 0, t = 0;
    Driver()->EyeDistances(s, t);
    Driver()->OpenGlZoomAll();
    EXPECT_FLOAT_EQ(Driver()->Zoom(), -2);
    EXPECT_FLOAT_EQ(Driver()->PanX(), 0);
    EXPECT_FLOAT_EQ(Driver()->PanY(), 0);
    EXPECT_FLOAT_EQ(Driver()->RotationY(), 0);
    EXPECT_FLOAT_EQ(Driver()->RotationX(), 0);
    double x = 0, y = 0, z = 0;
    host->Camera().GetPosition(x, y, z);
    EXPECT_DOUBLE_EQ(y, s);
    EXPECT_DOUBLE_EQ(z, t);
}

// Turning by itself passes 359.9 to 0.15, never 360.
TEST_F(View3DWindowTest, TurningByItselfWrapsAtThreeHundredSixty) {
    Scene.View3DOptions = OptAutoAnimation;
    Driver()->SetView(-2, 0, 0, 359.9f, 0);
    // A press and release away from the building takes the angle as the start.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(2, 2));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(2, 2));
    Driver()->Animation();
    EXPECT_NEAR(Driver()->RotationY(), 0.15f, 1e-4);
    Scene.View3DOptions = 0;
}

// The grid: lines every step from -H while g <= H + 1 - step / 2, each one
// in x and in z; the first and every fifth line in the grid colour times a
// factor (0.9 for a light colour, r + g + b above 2; 3 below 0.2; else 2).
TEST_F(View3DWindowTest, TheGridBrightensEveryFifthLine) {
    struct Case {
        GlColour colour;
        float factor;
    };
    for (const Case c : {Case{{0.8f, 0.8f, 0.8f}, 0.9f}, Case{{0.05f, 0.05f, 0.05f}, 3}, Case{{0.3f, 0.3f, 0.3f}, 2}}) {
        Scene.GlColourTable[GlGrid] = c.colour;
        host->SelectContext();
        ScopedGlRecorder rec;
        Driver()->SetListCount(0);
        Driver()->Draw();
        const auto colours = rec.Recorder.Named("Color");
        // H = 40, step 1: g = -40 .. 40 (41 - 0.5 = 40.5 bounds it), 81 lines each way.
        ASSERT_EQ(colours.size(), 81u) << c.factor;
        EXPECT_EQ(rec.Recorder.Named("Vertex").size(), 4u * 81);
        for (std::size_t k = 0; k < colours.size(); ++k) {
            const float f = k % 5 == 0 ? c.factor : 1.0f;
            EXPECT_NEAR(colours[k].Reals[0], c.colour.Red * f, 1e-6) << k;
        }
    }
}

// Picking a beam's wall (its second list) shows the beam highlighted: the
// beam is compiled again under its own list, the wall under the wall's.
TEST_F(View3DWindowTest, PickingABeamsWallRebuildsTheBeamUnderItsOwnList) {
    Model.BeamTable[1].V17 = 1020;  // a 20 cm wall, 2.80 m high
    Model.BeamTable[1].V18 = 280;
    Scene.View3DOptions = OptBrickDrawing;
    View3DWindow()->Restart();
    for (int i = 0; i < 50 && Driver()->ListCount() <= 1 + 18 + 21; ++i) Pump(20);
    const std::int32_t beam = KeptListId(MemberListIds.Beam, 1), wall = BeamSecondListId(1);
    ASSERT_GT(beam, 0);
    ASSERT_GT(wall, 0);
    ASSERT_NE(beam, wall);
    host->SelectContext();
    for (std::int32_t code : {2, 1}) {
        ScopedGlRecorder rec;
        std::int32_t id = wall, kind = 0, row = 0;
        std::string label;
        common::WorkPolygon.WorkPolygonCount = 5;
        Driver()->DecodePickId(id, code, kind, row, label);
        EXPECT_EQ(kind, 2);
        EXPECT_EQ(row, 1);
        std::vector<std::int64_t> lists;
        for (const GlCall& call : rec.Recorder.Named("NewList")) lists.push_back(call.Ints[0]);
        EXPECT_EQ(lists, (std::vector<std::int64_t>{beam, wall})) << code;
        EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
    }
    // The beam's list keeps the beam's bounds.
    EXPECT_EQ(ListRecordOf(beam).Kind, PickKind::Beam);
    Scene.View3DOptions = 0;
}

// The pick label is a bold 9.75-point Arial, and shows over the view: its
// white ground, not the view's, inside its border.
TEST_F(View3DWindowTest, ThePickLabelIsBoldArialOverTheView) {
    VIEW3D* w = View3DWindow();
    const gui::FontSpec f = w->Label1.Font();
    EXPECT_EQ(f.name, "Arial");
    EXPECT_DOUBLE_EQ(f.size, 9.75);
    EXPECT_TRUE(f.bold);
    w->Command1[2].SetValue(gui::vbChecked);
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    ASSERT_TRUE(View3D.PickLabelVisible);
    Pump(100);
    const std::string png = folder.File("label.png");
    ASSERT_TRUE(gui::WriteSnapshot(w, png));
    const QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    // Two pixels inside the label's left border, halfway down.
    const QPoint inside(static_cast<int>(w->Label1.Left()) + 3,
                        static_cast<int>(w->Label1.Top() + w->Label1.Height() / 2));
    EXPECT_EQ(img.pixel(inside) & 0xFFFFFF, 0xFFFFFFu);
    // Closed while selecting, the view opens again with selection off.
    CloseView3D();
    Command8Press();
    EXPECT_EQ(w->Command1[2].Value(), gui::vbUnchecked);
    EXPECT_EQ(View3D.ViewState, 2);
}

TEST_F(View3DWindowTest, SelectionNamesTheMemberUnderTheMouseAndAClickOpensItsSheet) {
    View3DWindow()->Command1[2].SetValue(gui::vbChecked);
    EXPECT_EQ(View3D.ViewState, 3);
    EXPECT_EQ(Driver()->InteractionMode(), 3);
    EXPECT_EQ(host->CursorShape(), 14);
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    EXPECT_GT(Driver()->HoverListId(), 0);
    EXPECT_TRUE(View3D.PickLabelVisible);
    ASSERT_FALSE(View3D.PickLabel.empty());
    EXPECT_EQ(View3D.PickLabel[0], 'S');
    if (const char* png = std::getenv("ZOV_VIEW3D_PICK_SNAPSHOT")) {
        Pump(100);
        EXPECT_TRUE(gui::WriteSnapshot(View3DWindow(), png));
    }
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    EXPECT_TRUE(Driver()->PickPending());
    host->RequestRedraw();
    for (int i = 0; i < 20 && ResultSheetCalls.Calls == 0; ++i) Pump(20);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
    EXPECT_GE(MainState.CurrentMemberNumber, 1);
    // Away from the building the label goes.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
    EXPECT_FALSE(View3D.PickLabelVisible);
    EXPECT_EQ(Driver()->HoverListId(), 0);
    // A right release ends the selection.
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(2, 2));
    EXPECT_EQ(View3D.ViewState, 2);
}

TEST_F(View3DWindowTest, InsufficientMembersBlink) {
    ListAt(3).Insufficient = true;
    View3D.InsufficientMode = true;
    Driver()->Animation();
    EXPECT_TRUE(Driver()->ListHighlighted(3));
    EXPECT_FALSE(Driver()->ListHighlighted(4));
    Driver()->Animation();
    EXPECT_FALSE(Driver()->ListHighlighted(3));
}

TEST_F(View3DWindowTest, TheCameraSurvivesARestartAndEscapeCloses) {
    Driver()->SetView(-7, 1, 2, 30, 10);
    host->RequestRedraw();
    Pump(100);
    View3DWindow()->Restart();
    Pump(100);
    EXPECT_FLOAT_EQ(Driver()->Zoom(), -7);
    EXPECT_FLOAT_EQ(Driver()->RotationY(), 30);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(host, &k);
    EXPECT_EQ(View3D.ViewState, 0);
    EXPECT_FALSE(View3D.Visible);
    // The 3D button opens it again.
    Command8Press();
    EXPECT_TRUE(View3D.Visible);
    Command8Press();
    EXPECT_EQ(View3D.ViewState, 0);
}

TEST_F(View3DWindowTest, TheOutputPictureIsCroppedFromTheFrameBufferAndTheViewIsPutBack) {
    model::Paths.ProjectBasePath = folder.File("DEMO");
    const GlColour grid = Scene.GlColourTable[GlGrid];
    ASSERT_TRUE(Capture3DView(0));
    const std::string text = folder.Read("DEMO.SGL");
    ASSERT_GT(text.size(), 20u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.size() - 1);  // one line
    // The background comes back as red-green-blue (0.8, 0.95, 1), the grid from the store.
    EXPECT_EQ(host->HostBackColor(), 0xCCF2FFu);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlGrid].Red, grid.Red);
    EXPECT_EQ(View3D.ViewState, 2);
}

TEST_F(View3DWindowTest, TheAutomaticPictureRunsOnceAndStopsAfterAFailedRun) {
    model::Paths.ProjectBasePath = folder.File("DEMO");
    rt::SaveSetting(model::SettingsApp, "VIRMON", "ImageFoto", "-1");
    EXPECT_FALSE(Capture3DView(10));
    EXPECT_FALSE(folder.Exists("DEMO.SGL"));
    rt::SaveSetting(model::SettingsApp, "VIRMON", "ImageFoto", "1");
    EXPECT_TRUE(Capture3DView(10));
    EXPECT_TRUE(folder.Exists("DEMO.SGL"));
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "ImageFoto"), "1");
}

TEST_F(View3DWindowTest, ThePictureForThePaintProgramGoesToTheDataFolder) {
    model::Paths.ProjectBasePath = folder.File("DEMO");
    // "ZOV4DATA/PROJECTS/OFFICE" (24 characters, named from the test's
    // folder): a path of "/" separators is taken whole, only a drive path
    // is cut at its first "\" from the fifth character on.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    std::filesystem::create_directories("ZOV4DATA/PROJECTS/OFFICE");
    model::Paths.DataFolder = "ZOV4DATA/PROJECTS/OFFICE";
    const bool captured = Capture3DView(1);
    std::filesystem::current_path(before);
    ASSERT_TRUE(captured);
    const std::string path = folder.File(PictureOutput.LastHandOffPath);
    EXPECT_EQ(PictureOutput.LastHandOffPath, "ZOV4DATA/PROJECTS/OFFICE/ZOV4TMP.BMP");
    QImage written(QString::fromStdString(path));
    EXPECT_FALSE(written.isNull());
    EXPECT_FALSE(folder.Exists("DEMO.SGL"));
}

TEST_F(View3DWindowTest, TheOptionsWindowRestartsTheViewOnlyAfterAChange) {
    const std::int32_t drivers = View3D.DriverCount;
    OpenViewOptionsWindow();
    VIEWops* w = ViewOptionsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(View3DWindow()->Enabled());
    w->Unload();
    EXPECT_TRUE(View3DWindow()->Enabled());
    EXPECT_EQ(View3D.DriverCount, drivers);
    // Moving a slider marks the colours changed even when it ends where it was.
    OpenViewOptionsWindow();
    w = ViewOptionsWindow();
    w->Label1_Click(2);
    const int red = w->Slider1[0].Value();
    w->Slider1[0].SetValue(red == 20 ? 19 : red + 1);
    w->Slider1[0].SetValue(red);
    EXPECT_TRUE(w->ColoursChanged());
    w->Unload();
    EXPECT_EQ(View3D.DriverCount, drivers + 1);
    // The default set keeps the ticked boxes' word, not 47.
    OpenViewOptionsWindow();
    w = ViewOptionsWindow();
    const std::int32_t word = w->OptionWordFromBoxes();
    w->Command2_Click();
    w->Unload();
    EXPECT_EQ(Scene.View3DOptions, word);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlGrid].Green, 0.9f);
}

// The marker stands beside the selected colour label; the swatches show the
// sliders' colours; a window that would pass the screen's edges is kept on it.
TEST_F(View3DWindowTest, TheOptionsWindowMarksTheSelectedColourAndStaysOnTheScreen) {
    View3DWindow()->Move(gui::Application::ScreenWidthTwips() - 300, gui::Application::ScreenHeightTwips() - 900);
    OpenViewOptionsWindow();
    VIEWops* w = ViewOptionsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Font().name, "Tahoma");
    // One twip above the label: within a pixel.
    EXPECT_NEAR(w->BALL.Top(), w->Label1[0].Top() - 1, 15);
    for (int i : {5, 11, 2}) {
        w->Label1_Click(i);
        EXPECT_NEAR(w->BALL.Top(), w->Label1[i].Top() - 1, 15) << i;
    }
    EXPECT_EQ(w->Shape1[0].FillColor(), gui::Color(0x000000C0));
    EXPECT_EQ(w->Shape1[1].FillColor(), gui::Color(0x0000C000));
    EXPECT_EQ(w->Shape1[2].FillColor(), gui::Color(0x00C00000));
    EXPECT_LE(w->Left() + w->Width(), gui::Application::ScreenWidthTwips());
    EXPECT_LE(w->Top() + w->Height(), gui::Application::ScreenHeightTwips());
    w->Unload();
}

// Dragging the light knob turns the light from 0 to 90 degrees; its release
// keeps the option word in the store and restarts the view, while a colour
// changed and not saved stays out of the store.
TEST_F(View3DWindowTest, TheLightKnobSavesTheOptionWordButNoUnsavedColour) {
    VIEW3D* w = View3DWindow();
    rt::SaveSetting(model::SettingsApp, "Color", "Slab_R", ".1");
    Scene.GlColourTable[GlSlab].Red = 0.9f;
    Scene.View3DOptions = 2175 - 64;
    const std::int32_t drivers = View3D.DriverCount;
    const double b = std::nearbyint(w->LightTone.ScaleWidth() - 2);
    w->LightTone_MouseMove(1, -50);
    EXPECT_DOUBLE_EQ(View3D.LightAngle, 0);
    w->LightTone_MouseMove(1, 5000);
    EXPECT_DOUBLE_EQ(View3D.LightAngle, 90);
    w->LightTone_MouseMove(1, static_cast<float>((b - 8) / 2 + 4));
    EXPECT_NEAR(View3D.LightAngle, 45, 1e-9);
    w->LightTone_MouseMove(0, 0);
    EXPECT_EQ(View3D.DriverCount, drivers + 1);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "Color", "OutViewOptions", ""), std::to_string(2175 - 64));
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "Color", "Slab_R", ""), ".1");
}

// The tool strip's tips are Turkish, and English when the language flag is
// set as the view opens.
TEST_F(View3DWindowTest, TheToolStripTipsFollowTheLanguage) {
    VIEW3D* w = View3DWindow();
    EXPECT_EQ(w->Command1[2].ToolTipText(), "eleman secimi");
    EXPECT_EQ(w->Button1.ToolTipText(), "Yetersiz elemanlar");
    CloseView3D();
    common::Language.EnglishFlag = 1;
    Command8Press();
    EXPECT_EQ(w->Command1[2].ToolTipText(), "select member");
    EXPECT_EQ(w->Command1[0].ToolTipText(), "VIEW3D options");
    EXPECT_EQ(w->Button1.ToolTipText(), "Insufficient members");
    common::Language.EnglishFlag = 0;
}

// The insufficient-member button is the one switch: the 3D rebuilds other
// windows ask for (here the ductility run's) follow it, it saves "1" or "0",
// and the stored text reads as a number: "2" is on, "0.0" off.
TEST_F(View3DWindowTest, TheInsufficientButtonIsTheSwitchEveryWindowReads) {
    VIEW3D* w = View3DWindow();
    View3D.View3DOpened = 1;
    // The view opened with the button up; each step changes the button after
    // the start had read the other value.
    ASSERT_EQ(w->Button1.Value(), gui::vbUnchecked);
    struct Step {
        bool atStart;
        int button;
        bool on;
        const char* saved;
    };
    for (const Step st : {Step{false, gui::vbChecked, true, "1"}, Step{true, gui::vbUnchecked, false, "0"}}) {
        model::Settings.OpenGlGerOps = st.atStart;
        w->Button1.SetValue(st.button);
        EXPECT_EQ(View3D.InsufficientMode, st.on) << st.saved;
        EXPECT_EQ(ViewerDuctilityChecks().Redraw3DWanted(), st.on) << st.saved;
        EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "OpenGlGerOps", ""), st.saved);
    }
    // The start-up's settings read also reads the program folder's isolator library.
    const std::string program = model::Paths.ProgramFolder;
    model::Paths.ProgramFolder = folder.Path();
    std::FILE* isolators = std::fopen((folder.Path() + "/ISOLATOR.DAT").c_str(), "w");
    ASSERT_NE(isolators, nullptr);
    std::fclose(isolators);
    struct Stored {
        const char* text;
        bool on;
    };
    for (const Stored c : {Stored{"2", true}, Stored{"0.0", false}, Stored{"1", true}, Stored{"0", false}}) {
        rt::SaveSetting(model::SettingsApp, "VIRMON", "OpenGlGerOps", c.text);
        model::ReadRegistrySettings(1024);
        LoadViewColours();
        EXPECT_EQ(View3D.InsufficientMode, c.on) << c.text;
        EXPECT_EQ(ViewerDuctilityChecks().Redraw3DWanted(), c.on) << c.text;
    }
    model::Paths.ProgramFolder = program;
    View3D.View3DOpened = 0;
}

// The wheel moves by its step times amount / 10, or amount / 2 with Shift
// held: one notch of 120 lowers the zoom by 0.1 * step * 12 = 1.2 step, with
// Shift by 0.1 * step * 60 = 6 step.
TEST_F(View3DWindowTest, ShiftMakesTheWheelFiveTimesAsFast) {
    SheetMouse.WheelSign = 1;
    struct Case {
        Qt::KeyboardModifiers keys;
        double divisor;
    };
    for (const Case c : {Case{Qt::NoModifier, 10}, Case{Qt::ShiftModifier, 2}}) {
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(320, 240));
        const float zoom0 = Driver()->Zoom();
        QWheelEvent e(QPointF(320, 240), host->mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      c.keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(host, &e);
        const double step = Driver()->WheelStep();
        ASSERT_GT(step, 0);
        EXPECT_NEAR(zoom0 - Driver()->Zoom(), 0.1 * step * 120 / c.divisor, 1e-4) << c.divisor;
    }
}

// The end of a light-knob drag restarts the view; a view limited to the
// storeys up to a current storey of 0 or below is built without slabs (value
// 1) and with walls (value 2), and the saved word is put back afterwards.
TEST_F(View3DWindowTest, TheLightDragEndBuildsALowLimitedViewWithWallsAndNoSlabs) {
    VIEW3D* w = View3DWindow();
    struct Case {
        std::int32_t limited, storey, word, built;
    };
    const Case cases[] = {
        {1, 0, OptFloorDrawing, OptBrickDrawing},
        {1, -1, OptFloorDrawing | 64, OptBrickDrawing | 64},
        {1, 1, OptFloorDrawing, OptFloorDrawing},
        {0, 0, OptFloorDrawing, OptFloorDrawing},
    };
    for (const Case& c : cases) {
        View3D.StoreyLimitedView = c.limited;
        Model.CurrentStorey = c.storey;
        Scene.View3DOptions = c.word;
        w->LightTone_MouseMove(1, 20);
        ScopedNotingGl rec;
        w->LightTone_MouseMove(0, 0);
        ASSERT_FALSE(rec.Calls.Lists.empty()) << c.limited << " " << c.storey;
        for (const NotingGlCalls::Compiled& l : rec.Calls.Lists)
            EXPECT_EQ(l.Options, c.built) << c.limited << " " << c.storey << " list " << l.List;
        EXPECT_EQ(Scene.View3DOptions, c.word);
        EXPECT_EQ(rt::GetSetting(model::SettingsApp, "Color", "OutViewOptions", ""), std::to_string(c.word));
    }
    View3D.StoreyLimitedView = 0;
    Model.CurrentStorey = 1;
    Scene.View3DOptions = 0;
}

// Hovering from one member to another rebuilds the first plain before the
// second is compiled highlighted; leaving the building rebuilds the last one
// plain.
TEST_F(View3DWindowTest, HoveringFromMemberToMemberRebuildsTheOldOnePlainFirst) {
    View3DWindow()->Command1[2].SetValue(gui::vbChecked);
    const QPoint a = ColumnPixel();
    ASSERT_GE(a.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, a);
    const std::int32_t first = Driver()->HoverListId();
    ASSERT_GT(first, 0);
    // A column pixel over another member.
    const QImage img = host->HostImage();
    std::int32_t second = 0;
    for (int y = 8; y < img.height() - 8 && second == 0; y += 6)
        for (int x = 8; x < img.width() - 8 && second == 0; x += 6) {
            const QColor c = img.pixelColor(x, y);
            if (!(c.red() > c.green() + 60 && c.red() > c.blue() + 100)) continue;
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(x, y));
            if (Driver()->HoverListId() > 0 && Driver()->HoverListId() != first) second = Driver()->HoverListId();
        }
    ASSERT_GT(second, 0);
    using C = NotingGlCalls::Compiled;
    {
        ScopedNotingGl rec;
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, a);
        EXPECT_EQ(Driver()->HoverListId(), first);
        EXPECT_EQ(rec.Calls.Lists, (std::vector<C>{C{second, 0, Scene.View3DOptions}, C{first, 1, Scene.View3DOptions}}));
    }
    {
        ScopedNotingGl rec;
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
        EXPECT_EQ(Driver()->HoverListId(), 0);
        EXPECT_EQ(rec.Calls.Lists, (std::vector<C>{C{first, 0, Scene.View3DOptions}}));
    }
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(2, 2));
}

// Turning about a member keeps it in place. With its plan point (x, z) at
// radius r and angle theta, a move of 10 pixels right turns rotation y from
// 0 to 5 degrees: P1 = r (cos theta, sin theta), P2 = r (cos(theta - 5 deg),
// sin(theta - 5 deg)); pan x falls by P2x - P1x, zoom by P2y - P1y, and
// with rotation x at 10 degrees pan y rises by (P2y - P1y) tan 10 deg.
TEST_F(View3DWindowTest, TurningAboutAMemberKeepsItInPlace) {
    const double deg = std::numbers::pi / 180;
    Driver()->SetView(-2, 0.5f, 0.25f, 0, 10);
    host->RequestRedraw();
    Pump(150);
    const QPoint p = ColumnPixel();
    ASSERT_GE(p.x(), 0);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    const std::int32_t pivot = Driver()->PivotListId();
    ASSERT_GT(pivot, 0);
    const ListRecord& r = ListRecordOf(pivot);
    const double px = r.CentreX + Scene.SceneOffset[0], pz = r.CentreZ + Scene.SceneOffset[2];
    double theta = std::atan2(pz, px);
    if (theta < 0) theta += 2 * std::numbers::pi;
    const double rr = std::hypot(px, pz);
    ASSERT_GT(rr, 0);
    const float zoom0 = Driver()->Zoom(), panX0 = Driver()->PanX(), panY0 = Driver()->PanY();
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p + QPoint(10, 0));
    EXPECT_NEAR(Driver()->RotationY(), 5, 1e-4);
    EXPECT_NEAR(Driver()->RotationX(), 10, 1e-4);
    const double dx = rr * std::cos(theta - 5 * deg) - rr * std::cos(theta);
    const double dy = rr * std::sin(theta - 5 * deg) - rr * std::sin(theta);
    EXPECT_NEAR(Driver()->PanX(), panX0 - dx, 1e-3);
    EXPECT_NEAR(Driver()->Zoom(), zoom0 - dy, 1e-3);
    EXPECT_NEAR(Driver()->PanY(), panY0 + dy * std::tan(10 * deg), 1e-3);
    // The member moved: the compensation is not nothing.
    EXPECT_GT(std::fabs(dx) + std::fabs(dy), 1e-3);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p + QPoint(10, 0));
}

TEST(View3DButton, TheMainWindowsThreeDButtonOpensAndClosesTheView) {
    testing_support::TempFolder folder;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
    FillFrame();
    Scene = Scene3DState{};
    View3D = View3DState{};
    LoadGlColours();
    View3D.SizeWidth = 640 * 15;
    View3D.SizeHeight = 480 * 15;
    ZovMain w;
    w.Command[8].RaiseClick();  // a press
    Pump(100);
    EXPECT_EQ(View3D.ViewState, 2);
    ASSERT_NE(View3DWindow(), nullptr);
    EXPECT_TRUE(View3DWindow()->Visible());
    w.Command[8].RaiseClick();
    EXPECT_EQ(View3D.ViewState, 0);
    EXPECT_FALSE(View3DWindow()->Visible());
}

// The 3D button shows down while the view is open, up once it closes, also
// after a view that filled the screen (which leaves the remembered size).
TEST(View3DButton, TheThreeDButtonShowsDownWhileTheViewIsOpen) {
    testing_support::TempFolder folder;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
    FillFrame();
    Scene = Scene3DState{};
    View3D = View3DState{};
    LoadGlColours();
    View3D.SizeWidth = 640 * 15;
    View3D.SizeHeight = 480 * 15;
    ZovMain w;
    EXPECT_FALSE(w.ButtonPressed(8));
    w.Command[8].RaiseClick();
    Pump(100);
    ASSERT_EQ(View3D.ViewState, 2);
    EXPECT_TRUE(w.ButtonPressed(8));
    w.Command[8].RaiseClick();
    EXPECT_EQ(View3D.ViewState, 0);
    EXPECT_FALSE(w.ButtonPressed(8));
    // A view as large as the screen.
    MainState.ScreenWidthPx = 800;
    MainState.ScreenHeightPx = 600;
    w.Command[8].RaiseClick();
    Pump(100);
    EXPECT_TRUE(w.ButtonPressed(8));
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    View3DWindow()->Move(0, 0, 900 * tx, 700 * ty);
    CloseView3D();
    EXPECT_FALSE(w.ButtonPressed(8));
    View3DWindow()->Move(0, 0, 640 * tx, 480 * ty);
}

}  // namespace
