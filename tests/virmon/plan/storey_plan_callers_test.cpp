// The main window draws the storey plan of the current storey: a drawing
// that changes its storey (one past the last becomes storey 1) leaves the
// change in the current storey, so the plan, the storey list and the
// current storey agree.

#include <cstdlib>
#include <memory>

#include "common/helpers/main_window_port.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "support/environment.h"

namespace virmon {
namespace {

using namespace plantest;

class StoreyPlanCallers : public PlanTest {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        PlanTest::SetUp();
        MainEvents = MainEventState{};
        w = std::make_unique<ZovMain>();
        SheetHost.PlanPicture = &plan;
        SetView(40, 1, 1);
    }
    void TearDown() override {
        w.reset();
        PlanTest::TearDown();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(StoreyPlanCallers, TheMainWindowKeepsTheStoreyTheDrawingMadeCurrent) {
    // Three storeys: storey 4 is past the last, drawn as storey 1.
    common::MainWindowPort& port = *w;  // how the other subsystems ask for the plan
    Model.CurrentStorey = 4;
    port.DrawStoreyPlan(port.CurrentStorey());
    EXPECT_EQ(Model.CurrentStorey, 1);
    // A storey handed in is the one made current and drawn.
    Model.CurrentStorey = 2;
    port.DrawStoreyPlan(4);
    EXPECT_EQ(Model.CurrentStorey, 1);
    port.DrawStoreyPlan(3);
    EXPECT_EQ(Model.CurrentStorey, 3);
}

}  // namespace
}  // namespace virmon
