#pragma once
// A generated program folder and demo project in a temporary folder, a
// settings store of the test's own, and the main window whose load runs the
// start-up on them.

#include "virmon/report/report_window.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "engineering/design/section_design_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/building/building_services.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/slab_links.h"
#include "virmon/fea/fea_services.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"
#include "model/project/project_save.h"
#include "model/results/ductility.h"
#include "model/results/result_files.h"
#include "model/project/startup_log.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "model/project/working_folder.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "support/environment.h"

namespace virmon::test {

using namespace ::model;

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settings = dir.File("settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.c_str());
        program = dir.File("program");
        data = dir.File("data");
        const demo::DemoResult p = demo::WriteProgramFolder(program, data, demo::DefaultDataSource());
        ASSERT_TRUE(p.ok) << p.message;
        const demo::BuildingSpec spec = Spec();
        const demo::DemoResult r = demo::WriteDemoProject(data, spec, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        // The demo's walls carry its seismic loads: with the full web ratio
        // in force every first view would offer the reduced one. The
        // start-ups here begin with it taken (option 13.6), so they ask
        // nothing, unless the test sets the ratio itself.
        if (spec.optionValues.find("13.6=") == std::string::npos)
            demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});
        ResetStates();
        Startup.ExeFolder = program;
    }

    void TearDown() override {
        // The column sheets open the rebar table window of their column.
        CloseColumnSizeWindow();
        // A report window left open holds the 3D and finite-element views.
        CloseReportWindow();
        window.reset();
        CloseViewerRun();
    }

    virtual demo::BuildingSpec Spec() const { return demo::BuildingSpec{}; }

    static void ResetStates() {
        Startup = StartupState{};
        Options = OptionsState{};
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
        MainState = MainWindowState{};
        PlanView = PlanViewState{};
        View3D = View3DState{};
        SeismicResults = SeismicResultsState{};
        Ductility = DuctilityState{};
        SeismicReportRuns = SeismicReportRunState{};
        DesignRuns = DesignRunState{};
        CheckRuns = CheckRunState{};
        BuildingChecks = BuildingCheckState{};
        StructuralSystem = StructuralSystemState{};
        FeaViews = FeaViewStateValues{};
        RebarOptions = RebarOptionsState{};
        Capacity = CapacityState{};
        MemberBars = MemberBarsState{};
        ToolWindows = ToolWindowState{};
        SlabLinks = SlabLinkState{};
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
        common::Language = common::LanguageState{};
        model::BarLibraries = model::BarLibraryState{};
        // A design run leaves its section factors (the welded mesh's steel
        // ratio among them) for the next run; a fresh program has none.
        engineering::SectionDesign = engineering::SectionDesignState{};
        // The line loads are indexed per opening of the result files, which
        // the fresh ResultFiles above counts from 0 again.
        ForgetBeamLoadIndex();
        ClearStartupLog();
    }

    // Runs the start-up through the main window's load, as the program does.
    StartOutcome Start(const std::string& commandLine = "") {
        Startup.CommandLine = commandLine;
        window = std::make_unique<ZovMain>();
        window->Show();
        return window->Outcome();
    }

    // Whether any file of the result set is still open.
    static bool ResultFilesOpen() {
        try {
            rt::LOF(BeamFileNo);
            return true;
        } catch (const rt::VbError&) {
            return false;
        }
    }

    testing_support::TempFolder dir;
    std::string settings, program, data;
    std::unique_ptr<ZovMain> window;
};

}  // namespace virmon::test
