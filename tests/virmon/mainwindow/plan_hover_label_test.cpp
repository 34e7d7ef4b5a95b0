// The main window's hover label over the plan, and the storey list the
// foundation plan brings in line with the plan drawn.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class PlanHoverLabel : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        Startup = StartupState{};
        MainState = MainWindowState{};
        PlanView = PlanViewState{};
        ResetProjectModel();
    }
    void TearDown() override { CloseViewerRun(); }
    testing_support::TempFolder dir;
};

TEST_F(PlanHoverLabel, LightYellowWithASingleBorderSizedToItsCaptionInTahoma) {
    ZovMain w;
    EXPECT_EQ(w.Label1.BackColor(), gui::RGB(255, 255, 192));
    EXPECT_EQ(w.Label1.BorderStyle(), 1);
    EXPECT_TRUE(w.Label1.AutoSize());
    EXPECT_EQ(w.Label1.FontName(), "Tahoma");
    EXPECT_DOUBLE_EQ(w.Label1.FontSize(), 8.25);
}

// The foundation plan selects the list's entry 0, under the guard; while a
// caller holds the guard (it sets the list itself) the list and the guard
// are left as they are.
TEST_F(PlanHoverLabel, TheFoundationPlanLeavesTheStoreyListToACallerHoldingItsGuard) {
    ZovMain w;
    Model.StoreyCount = 2;
    for (const char* entry : {"\xC1\xC1", "1", "2"}) w.ListKAT.AddItem(entry);
    SetPlanView(20, 1, 1);
    PlanView.StoreyListGuard = 1;
    w.ListKAT.SetListIndex(2);
    Model.CurrentStorey = -1;
    std::int32_t storey = -1;
    DrawStoreyPlan(storey);
    EXPECT_EQ(w.ListKAT.ListIndex(), 2);
    EXPECT_EQ(PlanView.StoreyListGuard, 1);
    PlanView.StoreyListGuard = 0;
    DrawStoreyPlan(storey);
    EXPECT_EQ(w.ListKAT.ListIndex(), 0);
    EXPECT_EQ(PlanView.StoreyListGuard, 0);
    EXPECT_EQ(Model.CurrentStorey, -1);
}

}  // namespace
}  // namespace virmon
