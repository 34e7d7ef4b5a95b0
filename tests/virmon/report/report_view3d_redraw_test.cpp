// After the strong-column redesign (and its cancel) the report window draws
// the storey plan and then gives an open 3D view a new scene, once: a view
// docked beside the plan that follows the storey shown got its new scene
// from the plan drawing already.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/report_window.h"
#include "virmon/report/strong_column_adjustment.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "support/environment.h"

namespace virmon {
namespace {

class ReportView3DRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        model::ResetProjectModel();
        model::Paths = model::ProjectPaths{};
        model::SeismicResults = model::SeismicResultsState{};
        CheckRuns = CheckRunState{};
        DesignRuns = DesignRunState{};
        PlanView = PlanViewState{};
        MainState = MainWindowState{};
        main = std::make_unique<ZovMain>();
        main->SCR.Move(50, 80, 800, 600);
        MainState.PlanWidth = 800;
        MainState.PlanHeight = 600;
        SetPlanView(20, 3, -2);
        // One column of storey 1 with its result and bar records.
        model::Model.StoreyCount = 1;
        model::Model.CurrentStorey = 1;
        model::Model.ColumnCount = model::Model.ColumnTotal = 1;
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnTable[1].Number = 101;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
        model::VerticalMemberRecord r;
        r.Set(model::VerticalMemberRecord::DiaphragmRow, std::int16_t{1});
        rt::Put(model::ColumnFileNo, 1, r);
        rt::Put(model::VerticalRebarFileNo, 1, model::VerticalRebarRecord{});
        model::SeismicResults.DiaphragmCount = 1;
        model::SeismicResults.DiaphragmLevel[1] = 3;
    }
    void TearDown() override {
        CloseReportWindow();
        CloseView3D();
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        PlanView = PlanViewState{};
        main.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> main;
};

TEST_F(ReportView3DRedraw, TheViewGetsOneNewSceneAfterTheRedesign) {
    struct Case {
        const char* name;
        bool shown;
        std::int32_t docked, storeyLimited, wheel;
        int fromPlan, fromReport;  // new scenes given by the plan drawing, by the window
    };
    const Case cases[] = {
        {"whole building beside the plan", true, 1, 0, 0, 0, 1},
        {"beside the plan, following the storey", true, 1, 1, 0, 1, 0},
        {"following the storey, a wheel zoom holding the plan's refresh", true, 1, 1, 1, 0, 1},
        {"following the storey, not docked", true, 0, 1, 0, 0, 1},
        {"not on show", false, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowView3D();
        ASSERT_NE(View3DWindow(), nullptr);
        if (!c.shown) HideView3D();
        PlanView.ToolDockState = c.docked;
        PlanView.WheelRedrawing = c.wheel;
        View3D.StoreyLimitedView = c.storeyLimited;
        EXPECT_EQ(PlanDrawingRefreshesView3D(), c.fromPlan == 1);
        // The plan drawing alone.
        int before = View3D.DriverCount;
        std::int32_t storey = model::Model.CurrentStorey;
        DrawStoreyPlan(storey);
        EXPECT_EQ(View3D.DriverCount - before, c.fromPlan);
        // The building check with redesign, then the cancel of the
        // adjustment: each draws the plan, then the window's own step.
        ShowReportWindow({"SUMMARY"});
        ReportWindow* w = OpenReportWindow();
        ASSERT_NE(w, nullptr);
        for (const bool cancel : {false, true}) {
            SCOPED_TRACE(cancel ? "cancel" : "check");
            before = View3D.DriverCount;
            if (cancel)
                w->PopMenuAction(3);
            else
                w->CommandClick(1);
            EXPECT_EQ(View3D.DriverCount - before, c.fromPlan + c.fromReport);
        }
        CloseReportWindow();
        CloseView3D();
    }
}

}  // namespace
}  // namespace virmon
