#include "virmon/mainwindow/plan_wheel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"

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
    setenv("ZOV_SETTINGS_DIR", dir.File("settings").c_str(), 1);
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

}  // namespace
}  // namespace virmon
