// The cover of a polygon section's bar lines: the member's ".COL" record
// names a linked member (a jacket over an existing column) -> 3.0 cm, as the
// design run lays the bars; otherwise the options file's column cover. On the
// demo's L-shaped polygon column, read through the project readers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class DemoFixedCover : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::int32_t column = 0;
    double keptCover = 0;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-columns"}));
        const std::string base = model::Paths.ProjectBasePath;
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::InvalidatePmxIndex();
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();
        model::RefreshHelperCopies();
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
        // The L-shaped column is the last entry of the column table.
        column = model::Model.ColumnTotal;
        keptCover = model::Options.Value[12][1];
        ASSERT_GT(column, model::Model.ColumnCount);
    }
    void TearDown() override {
        CloseTool2C();
        model::Options.Value[12][1] = keptCover;
        rt::Files.CloseAll();
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        ColumnBars = ColumnBarState{};
    }
    // Writes the linked member of the column's ".COL" record.
    void Link(std::int16_t other) {
        VM r;
        rt::Get(model::ColumnFileNo, column, r);
        r.Set(VM::LinkedMember, other);
        rt::Put(model::ColumnFileNo, column, r);
    }
    void Open() {
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = column;
        OpenColumnEditor(column);
        ASSERT_EQ(ColumnEditor.SectionKindNow, 3);
    }
    // The L's sides run along x and y, so each cover vertex lies the cover
    // inside its outline vertex in both directions.
    static void ExpectCover(float c) {
        const common::WorkPolygonState& w = common::WorkPolygon;
        const std::int32_t n = w.WorkPolygonCount - 1;
        ASSERT_EQ(n, 6);
        for (std::int32_t i = 1; i <= n; ++i) {
            EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonX[i] - w.WorkPolygonX[i]), c, 1e-3) << "vertex " << i;
            EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonY[i] - w.WorkPolygonY[i]), c, 1e-3) << "vertex " << i;
        }
    }
};

// Without a link the editor keeps the options file's cover; with the record's
// linked member set it is 3.0 cm whatever the options say.
TEST_F(DemoFixedCover, ALinkedColumnOpensWithItsBarLinesThreeCentimetresInside) {
    // The options file's column cover (item 1 of line 12) made 4 cm.
    model::Options.Value[12][1] = 4;
    Open();
    ASSERT_FLOAT_EQ(ColumnEditor.Options.ColumnCover, 4);
    ExpectCover(4);
    CloseTool2C();
    Link(static_cast<std::int16_t>(column - 1));
    Open();
    ExpectCover(3.0f);
}

// A 40 x 40 outline about the demo column's node, cover 4 in the options: the
// link gives a cover square of 40 - 2*3 = 34 (not 40 - 2*4 = 32), sides 34.
TEST_F(DemoFixedCover, ASquareOutlineOfALinkedMemberHasA34CentimetreCoverSquare) {
    Open();
    CloseTool2C();
    ColumnEditor.Options.ColumnCover = 4;
    struct Case {
        std::int16_t link;
        float half;  // half the cover square's side
    } const cases[] = {{0, 16}, {5, 17}};
    for (const Case& k : cases) {
        common::WorkPolygon = common::WorkPolygonState{};
        common::WorkPolygonState& w = common::WorkPolygon;
        const float x[] = {0, -20, -20, 20, 20, -20};
        const float y[] = {0, -20, 20, 20, -20, -20};
        for (int i = 1; i <= 5; ++i) {
            w.WorkPolygonX[i] = x[i];
            w.WorkPolygonY[i] = y[i];
        }
        w.WorkPolygonCount = 5;
        model::WorkBuffers.Vertical[0] = VM{};
        model::WorkBuffers.Vertical[0].Set(VM::LinkedMember, k.link);
        ColumnSectionGeometry(column);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonX[i]), k.half, 1e-4) << k.link << " vertex " << i;
            EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonY[i]), k.half, 1e-4) << k.link << " vertex " << i;
            EXPECT_NEAR(SectionGeometry.SectionSides[i].SideLength, 2 * k.half, 1e-4) << k.link << " side " << i;
        }
    }
}

}  // namespace
}  // namespace virmon
