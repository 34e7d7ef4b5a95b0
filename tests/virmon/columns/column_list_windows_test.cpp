// The column loads list and the member static results window: activated,
// each takes the main window's focus (a tool window holds it); the loads
// list's cells in kN as worked from the demo's entered loads.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {
namespace {

using namespace ::model;

TEST(ColumnListWindows, ActivatedTheyTakeTheMainWindowsFocus) {
    struct Loads : ColumnLoadsWindow {
        using ColumnLoadsWindow::Form_Activate;
    };
    struct Statics : MemberStaticWindow {
        using MemberStaticWindow::Form_Activate;
    };
    MainState = MainWindowState{};
    MainState.ActiveSurface = 1;  // the plan had it
    {
        Loads w;
        w.Form_Activate();
        EXPECT_EQ(MainState.ActiveSurface, 2);
    }
    MainState.ActiveSurface = 1;
    {
        Statics w;
        w.Form_Activate();
        EXPECT_EQ(MainState.ActiveSurface, 2);
        EXPECT_EQ(ToolWindows.Force, 2);
    }
    MainState = MainWindowState{};
    ToolWindows = ToolWindowState{};
}

TEST(ColumnListWindows, LoadCellsInKilonewtons) {
    // The demo's outside-load column (--column-loads): after its dead and
    // live loads (rows 1, 2) and the soil thrust (3) comes the seismic load
    // Px 0.8 t, My 0.3 tm; the beam K101 passes dead Pz 2.5 t and live Pz
    // 1.0 t (rows 11 and 12). At 9.81 kN per tonne: 0.8 x 9.81 = 7.848,
    // 0.3 x 9.81 = 2.943, 2.5 x 9.81 = 24.525, 1.0 x 9.81 = 9.81, written
    // with up to three decimals and at least one.
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--column-loads"}));
    rt::Files.CloseAll();
    ResultFiles = ResultFileState{};
    OpenSlabAndLoadFiles(Paths.ProjectBasePath);
    ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c)
        for (long r = 1; r <= ResultFiles.LoadRecordCount && column == 0; ++r)
            if (ResultFiles.LoadRefTable[static_cast<std::size_t>(r)] == 100000 + c) {
                MemberLoadRecord rec;
                rt::Get(LoadFileNo, r, rec);
                if (rec.Get(MemberLoadRecord::SourceCode) == 10001) column = c;
            }
    ASSERT_GT(column, 0);
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    const double force = Options.ForceUnitFactor, moment = common::NumberText.MomentUnitFactor;
    Options.ForceUnitFactor = 9.81;
    common::NumberText.MomentUnitFactor = 9.81;
    const std::vector<ColumnLoadRow> rows = ColumnLoadRows(column);
    Options.ForceUnitFactor = force;
    common::NumberText.MomentUnitFactor = moment;
    common::Language = common::LanguageState{};
    rt::Files.CloseAll();
    model::ResetProjectModel();  // the project values go for the tests after
    ASSERT_EQ(rows.size(), 12u);
    const ColumnLoadRow seismic = {" 4", "Seismic", "7.848", "0.0", "0.0", "0.0", "2.943", "Ex.load  "};
    const ColumnLoadRow beamDead = {" 11", "Dead load", "0.0", "0.0", "24.525", rows[10][5], "0.0", "B101"};
    const ColumnLoadRow beamLive = {" 12", "Live load    ", "0.0", "0.0", "9.81", "0.0", "0.0", "B101"};
    EXPECT_EQ(rows[3], seismic);
    EXPECT_EQ(rows[10], beamDead);
    EXPECT_EQ(rows[11], beamLive);
}

}  // namespace
}  // namespace virmon
