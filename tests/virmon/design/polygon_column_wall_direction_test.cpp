// A polygon section flagged as a wall but designed as a column (four
// corners, its long side below the aspect limit times its short one): the
// design lays its bars on the geometry the column editor builds for the
// member, with the member's wall direction, its leg pairing and its end
// zones.

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/section_design_fixture.h"
#include "model/results/records.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/design/polygon_column_design.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;

class PolygonColumnWallDirectionTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        MemberBars = MemberBarsState{};
        ColumnRunWork = ColumnRunState{};
        ColumnRun = ColumnRunOptions{};
        ColumnRunWork.ColumnMomentFactor = 1;
        auto& lib = model::BarLibraries;
        const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
        for (int i = 0; i < 8; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 8;
        lib.BarGroupFrom8[3] = 1;
        lib.BarGroupFrom12[3] = 1;
        lib.BarGroupFrom14[3] = 2;
        auto& m = model::Model;
        m.ColumnCount = 0;
        m.PolygonColumnCount = 1;
        m.ColumnTotal = 1;
        m.ColumnTable[1].Number = 1001;
        m.PolygonColumnTable[1].OutlineTag = 1001;
        // 180 x 40, stored clockwise.
        auto& list = common::PolygonSections.PolygonPointList;
        list = {};
        const float pts[4][2] = {{90, 20}, {90, -20}, {-90, -20}, {-90, 20}};
        for (int i = 0; i < 4; ++i) list[i + 1] = {pts[i][0], pts[i][1], 1001};
        R& r = MemberBars.Rebar;
        r.Set(R::BetaX, 1.0f);
        r.Set(R::BetaY, 1.0f);
        for (int k = 1; k <= 3; ++k) {
            r.Set(R::CaseAxialForceX(k), 50.0f);
            r.Set(R::CaseAxialForceY(k), 50.0f);
            r.Set(R::CaseMajorMomentX(k), 1.0f);
        }
    }
};

struct Line {
    int side, opposite;
    float x1, y1, x2, y2;
};

std::vector<Line> Lines() {
    std::vector<Line> out;
    const auto& S = SectionGeometry.SectionSides;
    for (int j = 1; j <= 100; ++j)
        if (S[j].SideNumber != 0)
            out.push_back({S[j].SideNumber, S[j].OppositeSide, S[j].FirstX, S[j].FirstY, S[j].SecondX, S[j].SecondY});
    return out;
}

// 180 > 140 makes the wall-flagged outline a wall by its extents, but with
// four corners 40 < 180 < 7 x 40 = 280 makes it a column (mode 0). Its
// record still names a wall along X (1): the editor builds end zones at
// both 40 cm ends, and the design keeps the same geometry.
TEST_F(PolygonColumnWallDirectionTest, ASectionDesignedAsAColumnKeepsItsWallDirection) {
    MemberBars.Column.Set(C::WallDirection, std::int16_t{1});
    MemberBars.Options.WallAspectLimit = 7;
    MemberBars.Options.WebSteelRatio = 0.0025;
    const PolygonDesign d = DesignPolygonColumn(1);
    ASSERT_TRUE(d.Reinforced);
    EXPECT_EQ(d.Wall, 0);
    const std::vector<Line> design = Lines();
    int zoneLines = 0;
    for (const Line& l : design) zoneLines += l.side > 100 ? 1 : 0;

    ColumnEditorOptions editor;
    LoadColumnEditorOptions(editor);
    editor.ColumnCover = static_cast<float>(MemberBars.Options.BarCover);
    common::LoadElementPolygon(1001);
    ColumnSectionGeometry(MemberSectionGeometryInput(1, MemberBars.Column, editor));
    const std::vector<Line> own = Lines();
    int ownZoneLines = 0;
    for (const Line& l : own) ownZoneLines += l.side > 100 ? 1 : 0;
    EXPECT_GT(ownZoneLines, 0);
    EXPECT_EQ(zoneLines, ownZoneLines);
    ASSERT_EQ(design.size(), own.size());
    for (std::size_t k = 0; k < own.size(); ++k) {
        EXPECT_EQ(design[k].side, own[k].side) << k;
        EXPECT_EQ(design[k].opposite, own[k].opposite) << k;
        EXPECT_FLOAT_EQ(design[k].x1, own[k].x1) << k;
        EXPECT_FLOAT_EQ(design[k].y1, own[k].y1) << k;
        EXPECT_FLOAT_EQ(design[k].x2, own[k].x2) << k;
        EXPECT_FLOAT_EQ(design[k].y2, own[k].y2) << k;
    }
}

}  // namespace
}  // namespace virmon
