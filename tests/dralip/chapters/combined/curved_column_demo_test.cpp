// The demo's arched column (BuildingSpec::curvedColumn) read through the
// printing program's start-up: its printed section carries the two web bars
// of each long face onto the arch, all bars inside the outline left in the
// section's axes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "../../print_fixture.h"
#include "common/geometry/work_polygon.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/plan/section_workspace.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class CurvedColumnPrintTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.curvedColumn = true;
        return s;
    }
    // The demo's 30 x 60 column on the arched plan outline, its node and its
    // ".COL" and ".SMX" records; false when there is none.
    static bool ArchedColumn(std::int32_t& k, std::int32_t& node, model::VerticalMemberRecord& col,
                             model::VerticalRebarRecord& bars) {
        const model::ProjectModel& m = model::Model;
        k = node = 0;
        for (std::int32_t c = 1; c <= m.ColumnCount && k == 0; ++c) {
            const std::int32_t p = m.ColumnTable[c].Number % m.ColumnDivisor;
            if (m.ColumnTable[c].SizeX == 30 && m.ColumnTable[c].SizeY == 60 && p > 0 && m.NodeTable[p].V11 != 0) k = c, node = p;
        }
        if (k == 0) return false;
        rt::Get(model::ColumnFileNo, k, col);
        rt::Get(model::VerticalRebarFileNo, k, bars);
        return true;
    }
};

TEST_F(CurvedColumnPrintTest, WebBarsFollowTheArchOfTheDemoColumn) {
    std::int32_t k = 0, node = 0;
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    ASSERT_TRUE(ArchedColumn(k, node, col, bars));
    // The plain layout first: the same member with its outline value taken off.
    const float arch = model::Model.NodeTable[node].V11;
    model::Model.NodeTable[node].V11 = 0;
    combined::ColumnSectionLayout(node, k, 0, col, bars);
    const SectionWorkspaceState plain = SectionWorkspace;
    model::Model.NodeTable[node].V11 = arch;
    combined::ColumnSectionLayout(node, k, 0, col, bars);
    const SectionWorkspaceState& s = SectionWorkspace;
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(s.SectionBarCount, 10);
    ASSERT_EQ(plain.SectionBarCount, 10);
    EXPECT_GT(w.WorkPolygonCount, 5);
    // The outline (2 cm wider than the section) lies about its centre.
    EXPECT_NEAR(w.PolygonMaxY + w.PolygonMinY, 0, 0.01);
    EXPECT_NEAR(w.PolygonMaxY - w.PolygonMinY, 64, 0.01);
    int moved = 0;
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
        EXPECT_LT(std::fabs(s.SectionBarY[i]), w.PolygonMaxY) << i;
        EXPECT_LT(std::fabs(s.SectionBarX[i]), w.PolygonMaxX) << i;
        moved += std::hypot(s.SectionBarX[i] - plain.SectionBarX[i], s.SectionBarY[i] - plain.SectionBarY[i]) > 0.5 ? 1 : 0;
    }
    // At least the two web bars of each long face follow the arch.
    EXPECT_GE(moved, 4);
}

// The same member made 15 x 30 cm, so that its N main bars a face stand in
// one row (l = 15 is not above 19: no layers) and the layout takes 2N bars.
// N = 5002 gives 10004 bars, within the bar table's bound of 10005, and the
// bars are carried onto the arch. N = 5003 asks for 10006: the pair that
// would pass the bound is not laid out, the layout ends at 10004 bars, and
// nothing is carried onto the plan outline (the work outline stays the
// section's rectangle of five points, every bar where the plain layout puts it).
TEST_F(CurvedColumnPrintTest, RowsPastTheBarBoundStayOffTheArch) {
    model::ProjectModel& m = model::Model;
    std::int32_t k = 0, node = 0;
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    ASSERT_TRUE(ArchedColumn(k, node, col, bars));
    m.ColumnTable[k].SizeX = 15;
    m.ColumnTable[k].SizeY = 30;
    bars.Set(model::VerticalRebarRecord::WebBarCount, std::int16_t{0});
    struct Case {
        std::int16_t n;
        bool cut;
    } cases[] = {{5002, false}, {5003, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        bars.Set(model::VerticalRebarRecord::MainBarCount, c.n);
        const float arch = m.NodeTable[node].V11;
        m.NodeTable[node].V11 = 0;
        combined::ColumnSectionLayout(node, k, 0, col, bars);
        const SectionWorkspaceState plain = SectionWorkspace;
        m.NodeTable[node].V11 = arch;
        combined::ColumnSectionLayout(node, k, 0, col, bars);
        const SectionWorkspaceState& s = SectionWorkspace;
        ASSERT_EQ(plain.SectionBarCount, 10004);
        ASSERT_EQ(s.SectionBarCount, 10004);
        EXPECT_EQ(combined::ColumnSectionWork.RowsCut, c.cut);
        if (c.cut) {
            EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
            EXPECT_NEAR(common::WorkPolygon.PolygonMaxY - common::WorkPolygon.PolygonMinY, 30, 0.01);
        } else {
            EXPECT_GT(common::WorkPolygon.WorkPolygonCount, 5);
        }
        int moved = 0;
        for (std::int32_t i = 1; i <= s.SectionBarCount; ++i)
            moved += std::hypot(s.SectionBarX[i] - plain.SectionBarX[i], s.SectionBarY[i] - plain.SectionBarY[i]) > 1e-6 ? 1 : 0;
        if (c.cut) {
            EXPECT_EQ(moved, 0);
        }
    }
}

}  // namespace
}  // namespace dralip::test
