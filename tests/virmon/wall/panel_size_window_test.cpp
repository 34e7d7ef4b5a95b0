// The panel size optimisation's window on a basement-wall panel of the demo
// project: at the tool windows' kept place, its two buttons 80 pixels of the
// screen's scale in from the 300-pixel width.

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
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/project_values.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/wall/panel_size_optimisation.h"

namespace {

using VM = model::VerticalMemberRecord;

class PanelSizeWindow : public sheettest::SheetTest {
protected:
    void TearDown() override {
        virmon::CloseSizeToolWindow();
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder dir;
};

// At 120 dots per inch (12 twips a pixel) the scale is 15/12 = 1.25: the
// buttons' left edge is 300 - 80 * 1.25 = 200; at 96 dots per inch
// 300 - 80 = 220. Tops 150 and 190 whatever the scale; the window's left
// and top the kept 1230 / 570 twips.
TEST_F(PanelSizeWindow, OpensAtTheKeptToolPlaceWithScaledButtons) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--basement-walls"}));
    model::ReadUnitPricesAndTables();
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    model::LoadBarTables();
    virmon::LoadColumnDesignValues();
    int b = 0;
    VM w;
    for (int r = 1; r <= model::ResultFiles.PanelRecordCount && b == 0; ++r) {
        rt::Get(model::PanelFileNo, r, w);
        if (w.Get(VM::PanelExternalLoad) != 0) b = w.Get(VM::PanelLink);
    }
    ASSERT_GT(b, 0);

    const float keptScale = virmon::SheetHost.ScreenScale;
    const virmon::MemberToolState keptTool = virmon::MemberTool;
    virmon::MemberTool.ToolWindowLeft = 1230;
    virmon::MemberTool.ToolWindowTop = 570;
    const std::string caption = "P" + std::to_string(model::Model.BeamTable[b].Number) + "  PANEL";
    for (const auto& [scale, left] : {std::pair{1.25f, 200.0}, std::pair{1.0f, 220.0}}) {
        virmon::PanelSize = virmon::PanelSizeState{};
        virmon::SizeTrials = virmon::SizeTrialState{};
        virmon::SizeCells = virmon::SizeCellState{};
        virmon::SheetHost.ScreenScale = scale;
        virmon::MainState.CurrentMemberNumber = b;
        virmon::DrawPanelSizeOptimization();
        virmon::SizeToolWindow* tool = virmon::OpenSizeToolWindow();
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->Left(), 1230);
        EXPECT_EQ(tool->Top(), 570);
        EXPECT_EQ(tool->Command[0].Left(), left) << scale;
        EXPECT_EQ(tool->Command[1].Left(), left) << scale;
        EXPECT_EQ(tool->Command[0].Top(), 150);
        EXPECT_EQ(tool->Command[1].Top(), 190);
        EXPECT_EQ(tool->Caption().rfind(caption, 0), 0u) << tool->Caption();
        // A later run opens at the kept place again, wherever the window was moved.
        tool->Move(5000, 4000);
    }
    virmon::SheetHost.ScreenScale = keptScale;
    virmon::MemberTool = keptTool;
}

}  // namespace
