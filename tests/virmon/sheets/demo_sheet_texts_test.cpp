// The text writers on a result sheet of the demo project: the slab results
// sheet of the demo's first slab, drawn from its ".FLO" and ".DMX" records.
// The title is printed bold in "Microsoft Sans Serif" 10 at (20, 3) in
// RGB(240, 66, 74); the grid writer puts a mode-5 heading bold in Tahoma 8
// at column and row; the numbers of one table column end at one right edge
// ("Courier Zov", 8 pixels a character).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/sheets/sheet_fixture.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon {
namespace {

using gui::DrawKind;

class DemoSheetTexts : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        result.Resize(700, 500);
        sheettest::PreparePicture(result, 0);
        SheetHost.ScreenScale = 1.0f;
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoSheetTexts, TheSlabSheetsTitleHeadingsAndNumberColumns) {
    ShowSlabResults(1, 0);
    const auto texts = resultRec.OfKind(DrawKind::Text);
    ASSERT_FALSE(texts.empty());
    // The title.
    const gui::DrawRecord& title = texts.front();
    EXPECT_EQ(title.text.rfind("D101", 0), 0u) << title.text;
    EXPECT_EQ(title.font, "Microsoft Sans Serif");
    EXPECT_EQ(title.colour, gui::RGB(240, 66, 74));
    EXPECT_DOUBLE_EQ(title.coords[0], 20);
    EXPECT_DOUBLE_EQ(title.coords[1], 3);
    // The loads heading: mode 5 at column 3, row 3 is bold Tahoma 8 with its
    // top-left at (8 x 3 - 10, 16 x 3 - 20).
    bool heading = false;
    for (const gui::DrawRecord& t : texts) {
        if (t.text.rfind("DOSEME YUKLERI", 0) != 0) continue;
        heading = true;
        EXPECT_EQ(t.font, "Tahoma");
        EXPECT_DOUBLE_EQ(t.coords[0], 14);
        EXPECT_DOUBLE_EQ(t.coords[1], 28);
    }
    EXPECT_TRUE(heading);
    // The numbers: rows of "Courier Zov" texts; the ones of the moment rows
    // at table column 16 (x from 118) end at 118 + 7 x 8 = 174.
    std::map<double, int> rightEdges;
    int numbers = 0;
    for (const gui::DrawRecord& t : texts) {
        if (t.font != "Courier Zov") continue;
        ++numbers;
        EXPECT_EQ(t.text.find_first_not_of("-0123456789."), std::string::npos) << t.text;
        const double right = t.coords[0] + 8.0 * static_cast<double>(t.text.size());
        ++rightEdges[right];
        // Rows 9 .. 14 of column 16: the left-span X moments, y = 16 x row - 22.
        for (int k = 0; k < 6; ++k) {
            if (t.coords[1] == 16.0 * (9 + k) - 22 && t.coords[0] < 174 && t.coords[0] >= 118 - 32) {
                EXPECT_DOUBLE_EQ(right, 174) << t.text;
            }
        }
    }
    EXPECT_GT(numbers, 10);
    EXPECT_GT(rightEdges[174], 0) << "the moment column";
}

}  // namespace
}  // namespace virmon
