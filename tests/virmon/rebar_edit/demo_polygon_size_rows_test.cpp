// The column size window's row texts of a polygon section on the demo
// project: the bar text is the column's bar summary by standard diameter,
// the ratio the steel of its laid-out bars over the outline's area.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_size_window.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;
using PR = model::PmxRecord;

class DemoPolygonSizeRows : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void TearDown() override {
        rt::Files.CloseAll();
        model::InvalidatePmxIndex();
    }
    // zovdemo's --polygon-mesh-web: the top storey's L-shaped polygon wall
    // (the last column), its ".SMX" web the welded mesh 10008, no ".HCR".
    void Open() {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-mesh-web", "--rebar-libraries"}));
        model::ResultFiles = model::ResultFileState{};
        const std::string base = model::Paths.ProjectBasePath;
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::InvalidatePmxIndex();
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
    }
};

// The wall keeps two of its bar lines: the face line coded 1 (10 bars of
// 14 mm from (-225.5, 9.5) to (-49.5, 9.5), 176 cm long) and the end-zone
// line coded 102 (4 bars of 14 mm, 50 cm long). A welded-mesh web stands
// for a wall's lines coded 100 or less and at least 100 cm long, so the
// text counts the end-zone line alone. A line of diameter 0 is counted
// under the first standard diameter from 12 mm (12) but lays out no bars;
// a line of one bar in a wall-like section lays out none and is not counted.
// The outline is the L of 25 x 200 + 275 x 25 = 11875 cm²; the steel is
// that of the laid-out bars, d² / 127.38 each:
//   both 14 mm:        14 x 196 / 127.38 = 21.542 cm², / 11875 = 0.00181
//   end line at 0 mm:  10 x 196 / 127.38 = 15.387 cm², / 11875 = 0.00130
//   end line of 1 bar: the same 10 bars, 0.00130, and no text
// (the window once grouped the raw lines: "14ø14", "4ø0+10ø14" and
// "11ø14" with 11 x 196 / 127.38 / 11875 = 0.00143).
TEST_F(DemoPolygonSizeRows, TheBarTextIsTheColumnsSummaryWithoutTheLinesItsWebCovers) {
    const struct {
        std::int16_t endDiameter, endBars;
        const char* bars;
        const char* ratio;
    } cases[] = {{14, 4, "4\xF8" "14", "=0.0018"}, {0, 4, "4\xF8" "12", "=0.0013"}, {14, 1, "", "=0.0013"}};
    for (const auto& c : cases) {
        Open();
        const std::int32_t wall = model::Model.ColumnTotal;
        VR rebar;
        rt::Get(model::VerticalRebarFileNo, wall, rebar);
        ASSERT_EQ(rebar.Get(VR::WebBarCode), 10008);
        int kept = 0;
        for (const model::StoredBarLine& l : model::ReadStoredBarLines(wall)) {
            PR r;
            rt::Get(model::PmxFileNo, l.Record, r);
            if (l.Code == 1 || l.Code == 102) {
                ++kept;
                if (l.Code == 102) {
                    r.Set(PR::Diameter, c.endDiameter);
                    r.Set(PR::BarCount, c.endBars);
                }
            } else {
                r.Set(PR::Member, std::int16_t{0});
            }
            rt::Put(model::PmxFileNo, l.Record, r);
        }
        ASSERT_EQ(kept, 2);
        model::InvalidatePmxIndex();
        ASSERT_EQ(model::ReadStoredBarLines(wall).size(), 2u);
        const SizeRowTexts t = ColumnSizeRowTexts(wall);
        EXPECT_EQ(t.Bars, c.bars) << c.endDiameter << " " << c.endBars;
        EXPECT_EQ(t.Ratio, c.ratio) << c.endDiameter << " " << c.endBars;
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon::test
