#include "virmon/mainwindow/plan_wheel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class PlanWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainState = MainWindowState{};
        PlanView = PlanViewState{};
        PlanWheel = PlanWheelState{};
        ResetProjectModel();
        SetPlanView(20, 3, -2);  // 20 px a metre, view from (-3, 2)
    }
};

TEST_F(PlanWheelTest, TheModelPointUnderTheMouseStaysAndOppositeNotchesGoBack) {
    const double mx = 310, my = 145;
    const double px = mx / PlanScale() - PlanOffsetX(), py = my / PlanScale() - PlanOffsetY();
    ZoomPlanAbout(mx, my, -120);  // in
    EXPECT_DOUBLE_EQ(PlanScale(), 30);
    EXPECT_NEAR(ToPixelX(px), mx, 1e-9);
    EXPECT_NEAR(ToPixelY(py), my, 1e-9);
    ZoomPlanAbout(mx, my, 120);  // out
    EXPECT_NEAR(PlanScale(), 20, 1e-12);
    EXPECT_NEAR(PlanOffsetX(), 3, 1e-9);
    EXPECT_NEAR(PlanOffsetY(), -2, 1e-9);
    ZoomPlanAbout(mx, my, 0);
    EXPECT_NEAR(PlanScale(), 20, 1e-12);
}

TEST_F(PlanWheelTest, ANotchRedrawsQuicklyAndTheMarksFollowATenthOfASecondAfterTheLastNotch) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    ZovMain w;  // the plan picture
    Model.StoreyCount = 1;
    Model.CurrentStorey = 1;
    MainState.ActiveSurface = 2;  // a result picture: the plan stays
    EXPECT_FALSE(PlanWheelNotch(-120));
    EXPECT_EQ(PlanView.DrawCount, 0);
    MainState.ActiveSurface = 1;
    double now = 1000;
    MainClockSource = [&now] { return now; };
    ASSERT_TRUE(PlanWheelNotch(-120));
    EXPECT_EQ(PlanView.DrawCount, 1);
    EXPECT_EQ(PlanView.PlanDrawMode, 2);  // the finish is pending
    now += 0.05;
    ASSERT_TRUE(PlanWheelNotch(-120));  // a notch every 0.05 s keeps it pending
    EXPECT_FALSE(PlanWheelTick(now + 0.05));
    EXPECT_EQ(PlanView.PlanDrawMode, 2);
    EXPECT_TRUE(PlanWheelTick(now + 0.15));
    EXPECT_EQ(PlanView.DrawCount, 2);  // the finish adds marks, it does not redraw
    EXPECT_EQ(PlanView.PlanDrawMode, 0);
    MainClockSource = nullptr;
    CloseViewerRun();
}

// The quick drawing of a notch on the demo's first storey leaves out the
// marks but not the plan's sunken frame: the 15-pixel bands in the
// button-face colour, the box 16 pixels inside in the shadow colour, the
// highlight along its right side.
TEST_F(PlanWheelTest, ANotchDrawsThePlanFrame) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    SetPlanView(40, 3, 2);
    ZovMain w;
    ASSERT_GE(Model.StoreyCount, 1);
    Model.CurrentStorey = 1;
    MainState.ActiveSurface = 1;
    w.SCR.Move(0, 0, 600 * 15, 400 * 15);
    MainState.PlanWidth = 600;
    MainState.PlanHeight = 400;
    gui::Picture* p = PlanPicture();
    ASSERT_NE(p, nullptr);
    const int width = static_cast<int>(PlanPicWidth()), height = static_cast<int>(PlanPicHeight());
    ASSERT_GT(width, 100);
    ASSERT_TRUE(PlanWheelNotch(-120));
    EXPECT_EQ(PlanView.PlanDrawMode, 2);
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace);
    EXPECT_EQ(p->GetPixel(5, height / 2), face);
    EXPECT_EQ(p->GetPixel(width / 2, 5), face);
    EXPECT_EQ(p->GetPixel(width - 5, height / 2), face);
    EXPECT_EQ(p->GetPixel(width / 2, height - 5), face);
    EXPECT_EQ(p->GetPixel(16, height / 2), gui::GetSysColor(gui::SysButtonShadow));
    EXPECT_EQ(p->GetPixel(width - 16, height / 2), gui::GetSysColor(gui::SysButtonHighlight));
    CloseViewerRun();
}

}  // namespace
}  // namespace virmon
