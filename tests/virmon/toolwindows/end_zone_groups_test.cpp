// Rebar groups formed on the end zones of a polygon wall: the zone lines
// take the steel their record asks for, the zone's area times the share of
// its bars the line carries.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class EndZoneGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        ColumnEditor = ColumnEditorState{};
        ColumnEditor.SectionKindNow = 3;
        ColumnEditor.CurrentMemberNumber = 1;
        ColumnEditorOptions& o = ColumnEditor.Options;
        o.ColumnCover = 3;
        o.WallEndZoneOption = 1;
        // No critical wall height on file: the factors above it hold.
        o.EndZoneThicknessFactor = o.EndZoneThicknessFactorAbove = 2;
        o.EndZoneLengthFactor = o.EndZoneLengthFactorAbove = 0.2f;
        // Ratios the zone steel must not be taken from.
        o.EndZoneRatio = 0.001f;
        o.EndZoneRatioCritical = 0.002f;
        ColumnBars = ColumnBarState{};
        SectionGeometry = SectionGeometryState{};
        model::WorkBuffers.Vertical[0] = VM{};
        model::WorkBuffers.Vertical[0].Set(VM::WallDirection, std::int16_t{1});
        // An L-shaped wall: a leg of 300 along x and one of 200 along y,
        // both 25 thick.
        common::WorkPolygon = common::WorkPolygonState{};
        common::WorkPolygonState& w = common::WorkPolygon;
        const float xs[] = {0, 0, 25, 25, 300, 300, 0}, ys[] = {0, 200, 200, 25, 25, 0, 0};
        for (int i = 0; i < 7; ++i) w.WorkPolygonX[i + 1] = xs[i], w.WorkPolygonY[i + 1] = ys[i];
        w.WorkPolygonCount = 7;
    }
    void TearDown() override {
        ColumnBars = ColumnBarState{};
        model::WorkBuffers.Vertical[0] = VM{};
    }
    static const ColumnBarLine* GroupWithCode(int code) {
        for (int g = 1; g <= ColumnBars.BarLineCount(); ++g)
            if (ColumnBars.BarLines[static_cast<std::size_t>(g)].Code == code) return &ColumnBars.BarLines[static_cast<std::size_t>(g)];
        return nullptr;
    }
};

// The end zone of the 300 cm leg: 59 cm long, 1475 cm2, each leg line
// carrying 59 / (59 + 59 + 1.5 x 25) = 59 / 155.5 of its bars:
//   As = 1475 x 0.37942 x 0.01 = 5.597 cm2, with 14 mm bars (1.539 cm2)
//   5.597 / 1.539 = 3.64, rounded up to 4 bars on each of lines 105, 201.
// (Option ratio 0.001 would give 1.475 cm2 and leave the least 3.)
// The zone of the 200 cm leg: 50 cm, 1250 cm2, share 50 / 137.5:
//   As = 4.545 cm2, 2.95 bars, rounded up to 3 on lines 102 and 204.
// Its end face (side 3, 19 cm) takes the integer part of
//   1250 x (37.5 / 137.5) x 0.01 / 1.539 = 2.21, below the least 3.
TEST_F(EndZoneGroupsTest, ZoneLinesTakeTheSteelOfTheirRecord) {
    ASSERT_TRUE(FormEndZones());
    struct Case {
        int code, bars;
    };
    for (const Case c : {Case{105, 4}, Case{201, 4}, Case{102, 3}, Case{204, 3}, Case{3, 3}}) {
        const ColumnBarLine* l = GroupWithCode(c.code);
        ASSERT_NE(l, nullptr) << c.code;
        EXPECT_EQ(l->Bars, c.bars) << c.code;
        EXPECT_EQ(l->Diameter, 14) << c.code;
    }
    // The zone records keep the count and the diameter.
    for (int k = SectionGeometry.SideCount + 1; k <= SectionGeometry.SideCount + 6; ++k) {
        const SectionSideRecord& r = SectionGeometry.SectionSides[k];
        if (r.SideNumber == 105 || r.SideNumber == 201) {
            EXPECT_EQ(r.BarCount, 4) << r.SideNumber;
        }
        if (r.SideNumber >= 101) {
            EXPECT_EQ(r.BarDiameter, 14) << r.SideNumber;
        }
    }
}

// The count an edge or zone record takes from its steel, worked by hand:
//   3000 cm2 x 0.4 x 0.01 = 12 cm2 on 16 mm bars of 2.011 cm2: 5.97 bars;
//   an edge in a zone takes the integer part 5, a zone line rounds up to 6.
//   600 cm2 x 1 x 0.01 = 6 cm2: 2.98 bars; the edge's integer part 2 is
//   raised to the least 3, the zone line rounds up to 3.
TEST(EndZoneCountTest, TheRecordsSteelDecidesTheCount) {
    struct Case {
        float area, share;
        double d;
        bool zoneLine;
        int bars;
    };
    for (const Case c : {Case{3000, 0.4f, 16, false, 5}, Case{3000, 0.4f, 16, true, 6}, Case{600, 1, 16, true, 3},
                         Case{600, 1, 16, false, 3}}) {
        SectionSideRecord r;
        r.ZoneArea = c.area;
        r.BarShare = c.share;
        r.ZoneGroup = 1;
        EXPECT_EQ(EndZoneBarCount(r, 3, c.d, c.zoneLine), c.bars) << c.area << " " << c.zoneLine;
    }
}

}  // namespace
}  // namespace virmon
