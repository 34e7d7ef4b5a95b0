// The column line rows of command 32 and the inner ties and cross-ties of
// the demo project's columns (tie variant) against golden texts reviewed by
// hand (tests/fixtures/columns). ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/column_line.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {
namespace {

using namespace ::model;
using VR = VerticalRebarRecord;

// Runs two chains from project files to text, each ending in one golden comparison. SetUp opens a
// generated demo project with its result and design files and resets the global states that
// windows and layouts share. One test opens the column window and reads its controls; the other
// fills the work buffers, lays out the bars and then draws the ties, in that order. Both gather
// their text over several columns, so a change in one column shows as a difference in the whole
// file.
class ColumnTiesGolden : public testing::Test {
protected:
    void SetUp() override {
        // File numbers are global to the process, so files left open by an earlier test are closed
        // before the project is opened.
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "8", "--column-ties"}));
        ResultFiles = ResultFileState{};
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenWallCriticalHeightFile(Paths.ProjectBasePath);
        common::Language = common::LanguageState{};
        // Set after the language state is reset, which would otherwise clear it; the captions in
        // the golden text depend on this flag.
        common::Language.EnglishFlag = 1;
        CrossTies = CrossTieState{};
        MemberBars = MemberBarsState{};
        SheetMouse = SheetMouseState{};
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
    }
    void TearDown() override {
        // The window goes before the files and the language state are reset under it.
        CloseColumnSizeWindow();
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    static void Compare(const std::string& name, const std::string& text) {
        // The path lies in the source tree, not in the temporary folder, so a rewrite changes the
        // checked-in text.
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/columns/" + name, text);
    }
    // Each test gets its own fixture object and so its own folder, removed only after TearDown has
    // closed the files in it.
    testing_support::TempFolder dir;
};

TEST_F(ColumnTiesGolden, ColumnLineRows) {
    // The window of command 32 on the first column and on the last one: the
    // row buttons, the bar texts and As/Ac as the rows show them.
    std::string text;
    for (std::int32_t c : {std::int32_t{1}, Model.ColumnCount}) {
        MainState.CurrentMemberNumber = c;
        ColumnRebarTable(c);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        // Ends the test before Compare, so a partial text never reaches the golden file.
        ASSERT_NE(w, nullptr);
        text += "line of " + std::to_string(Model.ColumnTable[c].Number) + ", rows from " + std::to_string(SizeWindow.Top) + "\n";
        for (int r = 0; r < 10; ++r) {
            if (!w->Lab[r].Visible()) continue;
            // Each row has two buttons: row 3, for example, uses DON[3] and DON[13].
            text += rt::ToUnicode(w->Lab[r].Caption()) + "|" + rt::ToUnicode(w->DON[r].Caption()) + "|" +
                    rt::ToUnicode(w->DON[r + 10].Caption()) + "|" + w->tex1[r].Text() + "|" + w->tex2[r].Text() + "\n";
        }
        CloseColumnSizeWindow();
    }
    Compare("column_line.txt", text);
}

TEST_F(ColumnTiesGolden, InnerTiesAndCrossTies) {
    // Each column's section laid out as the column sheet lays it out, its
    // tie lists and the cross-ties the sheet draws (nothing stored).
    std::string text;
    char line[200];
    // Samples columns 1, 6, 11 and so on up to ColumnCount.
    for (std::int32_t c = 1; c <= Model.ColumnCount; c += 5) {
        ReadColumnRecords(c);
        common::SetElementMaterial(Model.ColumnTable[c].MaterialNumber);
        ColumnDesignBarLayout(ColumnPositionOf(c), c, 1);
        const VR& r = WorkBuffers.Rebar[0];
        // The default frame has no surface, so the layout is computed without painting.
        const CrossTieLayout l = DrawColumnTies(0, c, CrossTieFrame{}, r, 0, 0);
        std::snprintf(line, sizeof line, "S%d %dx%d bars %d ties %d code %d stored %d/%d needed %d/%d\n", Model.ColumnTable[c].Number,
                      Model.ColumnTable[c].SizeX, Model.ColumnTable[c].SizeY, ColumnBars.BarCount(), r.Get(VR::TiePattern),
                      r.Get(VR::TieLegCode), r.Get(VR::ExtraLegsX), r.Get(VR::ExtraLegsY), l.NeededFirst, l.NeededSecond);
        text += line;
        for (const CrossTieMark& t : l.Ties) {
            // Coordinates are rounded to one decimal, so smaller shifts usually stay out of the
            // comparison.
            std::snprintf(line, sizeof line, "  %d-%d (%.1f %.1f)-(%.1f %.1f) %g\n", t.From, t.To, t.X1, t.Y1, t.X2, t.Y2, t.Diameter);
            text += line;
        }
        EXPECT_EQ(WorkBuffers.Rebar[0].Get(VR::ExtraLegsX), r.Get(VR::ExtraLegsX));
    }
    Compare("cross_ties.txt", text);
}

}  // namespace
}  // namespace virmon
