// A demo column opened in the column editor through the real readers: the
// opening asks the column tie rule for an unset dense spacing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

// Shares one setup between tests that open demo columns from the project files. Project, result
// files, bar tables and editor are process-wide state, so setup builds them anew and TearDown
// clears much of it again for the next test.
class DemoColumnTieSpacing : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        base = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        // A fatal assertion here ends the setup and GoogleTest skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(model::OpenBeamAndColumnFiles(base) == model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::OpenPanelFiles(base);
        model::InvalidatePmxIndex();
        model::RefreshHelperCopies();
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();
        // Repeated because the call above ran before the bar tables were loaded.
        model::RefreshHelperCopies();
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
    }
    void TearDown() override {
        // The test closes the window only at the end of a pass, so a fatal assertion in between
        // leaves it open until here.
        CloseTool2C();
        rt::Files.CloseAll();
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        ColumnBars = ColumnBarState{};
    }
    static std::vector<std::int32_t> FirstStoreyColumns() {
        const model::ProjectModel& m = model::Model;
        std::vector<std::int32_t> out;
        // The column table counts from 1. The whole-number division strips the position from the
        // column number: with a divisor of 100, numbers 100 to 199 give 1.
        for (std::int32_t k = 1; k <= m.ColumnCount; ++k)
            if (m.ColumnTable[k].Number / m.ColumnDivisor == 1) out.push_back(k);
        return out;
    }
    static void OpenColumn(std::int32_t k) {
        // The current member is set before the editor opens and names the same column as the
        // argument.
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = k;
        OpenColumnEditor(k);
    }
};


// A first-storey column of the demo whose record holds a middle spacing of
// 15 and no dense spacing opens with the column tie rule's spacing: with the
// confinement side divisor 4, Int(s/4 + 0.1) of its smaller side s (at most
// 15, at least 5); the stirrup line quotes it third. A rule spacing of 15 is
// not below the middle spacing and leaves one spacing.
TEST_F(DemoColumnTieSpacing, AnUnsetDenseSpacingOpensWithTheTieRulesSpacing) {
    const auto english = common::Language.EnglishFlag;
    common::Language.EnglishFlag = 1;
    ColumnRun.Ties.ConfinedSpacingSideDivisor = 4;
    ColumnRun.Ties.ModernSeismicCode = 0;
    int checked = 0;
    for (const std::int32_t k : FirstStoreyColumns()) {
        model::VerticalMemberRecord col;
        // Walls are passed over, as are further down shape kinds above 1; the expected value below
        // rests on SizeX and SizeY alone.
        if (!ReadEditorRecord(model::ColumnFileNo, k, col) || col.Get(model::VerticalMemberRecord::WallDirection) != 0) continue;
        if (ColumnShapeKindOf(k) > 1) continue;
        model::VerticalRebarRecord r;
        ASSERT_TRUE(ReadEditorRecord(model::VerticalRebarFileNo, k, r));
        r.Set(model::VerticalRebarRecord::TieSpacing, std::int16_t{15});
        r.Set(model::VerticalRebarRecord::TieSpacingConfined, std::int16_t{0});
        // The changed record must be in the file before the editor opens. The zero dense spacing
        // is what brings in the tie rule.
        ASSERT_TRUE(WriteEditorRecord(model::VerticalRebarFileNo, k, r));
        const model::ColumnEntry& c = model::Model.ColumnTable[k];
        // The smaller side counts as at least 20. A side of 30 gives 7.5 + 0.1, so 7; a side of 60
        // gives 15.1, so 15, and larger ones stay at 15.
        const double s = std::max(20, std::min<int>(c.SizeX, c.SizeY));
        const int g = std::max(5, std::min(15, static_cast<int>(std::floor(s / 4 + 0.1))));
        OpenColumn(k);
        // At 15 the rule equals the middle spacing, and the editor is expected to hold 0 for the
        // dense one.
        const float dense = g < 15 ? static_cast<float>(g) : 0.0f;
        EXPECT_FLOAT_EQ(ColumnEditor.EditTieSpacing, 15) << k;
        EXPECT_FLOAT_EQ(ColumnEditor.EditTieDenseSpacing, dense) << k;
        const std::string line = RebarScreen.RebarItemList[2].Text;
        // The closing ^ matters: "/15^" matches only if no third spacing follows, while a side of
        // 30 needs "/15/7^".
        const std::string spacings = g < 15 ? "/15/" + std::to_string(g) + "^" : "/15^";
        EXPECT_NE(line.find(spacings), std::string::npos) << k << ": " << line;
        CloseTool2C();
        ++checked;
    }
    // Without this the test would pass even if the loop had skipped every column.
    EXPECT_GT(checked, 3);
    // TearDown does not reset the divisor or the language flag, so both are put back here.
    ColumnRun.Ties.ConfinedSpacingSideDivisor = 0;
    common::Language.EnglishFlag = english;
}

}  // namespace
}  // namespace virmon
