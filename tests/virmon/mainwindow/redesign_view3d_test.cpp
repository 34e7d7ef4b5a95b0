// The re-design a seismic report asks for runs after the report. The second-
// order check's re-design puts an open 3D view away once the design is done
// (the design's own progress shows the view again at its end); the
// wall-carried load check's re-design leaves the view on show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class RedesignView3D : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        testing_support::SetEnvironment("ZOV_TEST", "1");
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        PlanView = PlanViewState{};
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.Path();
        ReportRun = SeismicReportRun{};
        DesignRuns = DesignRunState{};
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        CloseView3D();
        ReportRun = SeismicReportRun{};
        DesignRuns = DesignRunState{};
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(RedesignView3D, OnlyTheSecondOrderRedesignPutsTheOpenViewAway) {
    const struct {
        bool secondOrder;
        bool shownAfter;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondOrder);
        ShowView3D();
        ASSERT_NE(View3DWindow(), nullptr);
        ASSERT_TRUE(View3DWindow()->Visible());
        ReportRun.RedesignMask = 4;
        ReportRun.RedesignHidesView3D = c.secondOrder;
        const int runs = DesignRuns.BuildingRuns;
        RunRequestedRedesign();
        EXPECT_EQ(DesignRuns.BuildingRuns, runs + 1);
        EXPECT_EQ(DesignRuns.LastBuildingMask, 4);
        EXPECT_EQ(View3DWindow()->Visible(), c.shownAfter);
        EXPECT_FALSE(ReportRun.RedesignHidesView3D);
    }
}

}  // namespace
}  // namespace virmon
