// The panel size optimisation's mark of a trial whose soil-designed end
// holds more steel than the largest ratio allows, on a basement-wall panel
// of the demo project read through the real readers; without web bars, so
// that the pricing's web ratio (0) cannot mark the trial itself.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/startup/project_values.h"
#include "virmon/wall/panel_size_optimisation.h"

namespace {

using VM = model::VerticalMemberRecord;

class PanelSoilMark : public sheettest::SheetTest {
protected:
    void TearDown() override {
        virmon::CloseSizeToolWindow();
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder dir;
};

// The soil moment Md = Mw Lc / 100 designs the end of the panel's family;
// only that end's ratio is held to the largest ratio. A 50 t·m/m soil moment
// gives the end a positive ratio, above a largest ratio of 1e-6 and below 1:
//   Mw 0,  limit 1e-6: no soil design, not marked (the end zones' own
//                      ratios are not held to the limit here);
//   Mw 50, limit 1e-6: marked, priced 0;
//   Mw 50, limit 1:    not marked.
TEST_F(PanelSoilMark, OnlyTheSoilDesignedEndsRatioMarksATrialWithoutWebBars) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--basement-walls"}));
    model::ReadUnitPricesAndTables();
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    model::LoadBarTables();
    virmon::LoadColumnDesignValues();
    virmon::PanelSize = virmon::PanelSizeState{};
    virmon::SizeTrials = virmon::SizeTrialState{};
    virmon::SizeCells = virmon::SizeCellState{};
    int b = 0;
    VM w;
    for (int r = 1; r <= model::ResultFiles.PanelRecordCount && b == 0; ++r) {
        rt::Get(model::PanelFileNo, r, w);
        if (w.Get(VM::PanelExternalLoad) != 0) b = w.Get(VM::PanelLink);
    }
    ASSERT_GT(b, 0);
    virmon::MainState.CurrentMemberNumber = b;
    virmon::DrawPanelSizeOptimization();
    ASSERT_GT(virmon::PanelSize.Run.Wall, 0);

    struct Case {
        double Mw, limit;
        bool marked;
    } cases[] = {{0, 1e-6, false}, {50, 1e-6, true}, {50, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mw << " " << c.limit);
        virmon::PanelSizeRun run = virmon::PanelSize.Run;
        run.WebBars = false;
        run.Mw = c.Mw;
        run.MaxSteelRatio = c.limit;
        const virmon::PanelSizeTrial t = virmon::DesignPanelTrial(run, run.Thickness);
        EXPECT_EQ(t.WebRatio, 0);
        EXPECT_EQ(t.Insufficient, c.marked);
        if (c.marked) {
            EXPECT_EQ(t.CostValue, 0);
        } else {
            EXPECT_GT(t.CostValue, 0);
        }
        if (c.Mw > 0) {
            EXPECT_GT(run.FirstFamily ? t.EndRatioA : t.EndRatioB, 0);
        }
    }
}

}  // namespace
