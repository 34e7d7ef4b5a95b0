// The member static results window's section lines on the demo project's
// columns, read through the project and result readers: the polygon
// column's outline turned by its plan node's angle, and the section area
// left in the model for the section computations after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {
namespace {

class DemoMemberStaticResults : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& flags) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, flags));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        MainState.CurrentMemberKind = 3;
        BiaxialCheck = BiaxialCheckState{};
    }
    void TearDown() override {
        CloseMemberStaticWindow();
        rt::Files.CloseAll();
        BiaxialCheck = BiaxialCheckState{};
        MainState = MainWindowState{};
        common::PolygonSections = common::PolygonSectionState{};
        model::ResetProjectModel();
    }
    // The demo's L-shaped polygon column: the column table's entry after the
    // plain columns.
    static std::int32_t PolygonColumn() {
        for (std::int32_t c = model::Model.ColumnCount + 1; c <= model::Model.ColumnTotal; ++c)
            if (model::Model.ColumnTable[c].Number > 0) return c;
        return 0;
    }
};

// The demo's L (cm about its plan node): (15,15) (-45,15) (-45,-15)
// (-15,-15) (-15,-45) (15,-45), the strip x -45..15, y -15..15 (1800 cm²,
// centre (-15, 0)) and the leg x -15..15, y -45..-15 (900 cm², centre
// (0, -30)): 2700 cm², centroid (-10, -10).
//   x² integral: 30·60³/12 + 1800·5² + 30·30³/12 + 900·10² = 742500,
//   y² integral the same (the L is symmetric about y = x),
//   x·y integral: 1800·(-5)(10) + 900·(10)(-20) = -270000.
// Its node turned by 30 degrees (c² = 3/4, s² = 1/4, 2cs = sin 60° =
// 0.8660254) carries each point (x, y) to (x c - y s, x s + y c):
//   Ix = 742500 - 0.8660254·(-270000) = 976326.9,
//   Iy = 742500 + 0.8660254·(-270000) = 508673.1,
//   x·y = (c² - s²)·(-270000) = -135000, shown as 135000.
TEST_F(DemoMemberStaticResults, ThePolygonColumnsLinesFollowItsNodesAngle) {
    const struct {
        const char* angle;
        double ix, iy, ixy;
    } cases[] = {{"0", 742500, 742500, 270000}, {"30", 976326.9, 508673.1, 135000}};
    for (const auto& c : cases) {
        Open({"--polygon-columns", std::string("--polygon-column-angle=") + c.angle});
        const std::int32_t column = PolygonColumn();
        ASSERT_GT(column, 0) << c.angle;
        const MemberSection s = ColumnSection(column);
        EXPECT_NEAR(s.Area, 2700, 0.01) << c.angle;
        EXPECT_NEAR(s.Ix, c.ix, 1) << c.angle;
        EXPECT_NEAR(s.Iy, c.iy, 1) << c.angle;
        EXPECT_NEAR(s.Ixy, c.ixy, 1) << c.angle;
        rt::Files.CloseAll();
    }
}

// Filling the window leaves the area of its section lines as the model's
// current section area: the L's 2700 cm², a plain column's b x h.
TEST_F(DemoMemberStaticResults, TheWindowLeavesItsSectionAreaInTheModel) {
    Open({"--polygon-columns"});
    const std::int32_t polygon = PolygonColumn();
    ASSERT_GT(polygon, 0);
    MainState.CurrentMemberNumber = polygon;
    ColumnMemberResults(polygon);
    ASSERT_NE(CurrentMemberStaticWindow(), nullptr);
    EXPECT_NEAR(BiaxialCheck.SectionArea, 2700, 0.01);
    const model::ColumnEntry& e = model::Model.ColumnTable[1];
    ASSERT_EQ(model::Model.NodeTable[e.Number % model::Model.ColumnDivisor].Kind, 1);
    MainState.CurrentMemberNumber = 1;
    ColumnMemberResults(1);
    EXPECT_DOUBLE_EQ(BiaxialCheck.SectionArea, static_cast<double>(e.SizeX) * e.SizeY);
}

}  // namespace
}  // namespace virmon
