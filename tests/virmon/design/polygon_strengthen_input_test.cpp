// The input the polygon design hands the bar strengthening for the member
// in work: its factored fyd and whether its web lines are framed by beams,
// and what they do to a wall section whose end zones are dense.

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "engineering/design/section_design_fixture.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "virmon/design/bar_strengthening.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/design/polygon_column_design.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

using C = model::VerticalMemberRecord;

class PolygonStrengthenInputTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        model::PreparedMembers = model::PreparedMemberState{};
        common::WorkPolygon = common::WorkPolygonState{};
        SectionGeometry = SectionGeometryState{};
        PolygonBars = PolygonBarsState{};
        // Column bars 12, 14, 20, 25 mm.
        auto& lib = model::BarLibraries;
        const float bars[] = {12, 14, 20, 25};
        for (int i = 0; i < 4; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 4;
        // A wall of five outline points, column table entry 3.
        ColumnRunWork.ColumnInWork = 3;
        MemberBars.Column = C{};
        MemberBars.Column.Set(C::WallDirection, static_cast<std::int16_t>(1));
        common::WorkPolygon.WorkPolygonCount = 5;
        cap = engineering::SectionCapacity{};
    }
    void TearDown() override {
        model::PreparedMembers = model::PreparedMemberState{};
        ColumnRunWork.ColumnInWork = 0;
    }
    // Line k from (0, y) along X with n bars of d mm, in end zone `zone`
    // (0 none, then a web line), its bars at first-case stress s and
    // second-case stress 100 (compression).
    void Line(int k, double length, int n, double d, double y, int zone, double s) {
        auto& S = SectionGeometry.SectionSides;
        SectionSideRecord& r = S[k];
        r.SideNumber = static_cast<std::int16_t>(k);
        r.FirstX = 0, r.FirstY = static_cast<float>(y);
        r.SecondX = static_cast<float>(length), r.SecondY = static_cast<float>(y);
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(d);
        r.ZoneGroup = static_cast<std::uint8_t>(zone);
        r.ZoneLine = static_cast<std::int16_t>(zone > 0 ? 1 : 0);
        S[0].SideNumber = std::max<std::int16_t>(S[0].SideNumber, static_cast<std::int16_t>(k));
        PolygonBars.BarLineCountSaved = S[0].SideNumber;
        for (int b = 0; b < n; ++b) {
            PolygonBars.Bars.push_back({length * b / std::max(n - 1, 1), y, d, k});
            cap.Stress1.push_back(s);
            cap.Stress2.push_back(100);
        }
    }
    static int BarsOn(int k) {
        int n = 0;
        for (const LaidBar& b : PolygonBars.Bars) n += b.Line == k;
        return n;
    }
    engineering::SectionCapacity cap;
};

// Two end zones of one 18 cm zone line each, four 25 mm bars (the table's
// largest) 6 cm apart, below 7, in compression; between them a 60 cm web
// line of four 14 mm bars in tension at s. The zones are dense and at the
// largest bar, so the web lines take part unless the member is framed by
// beams (a panel end on it). Capacity = design moment: ratio 0.8, so the
// limit is the larger of fyd and 0.8·|s| (1600 at 2000: fyd governs).
//   working stress, steel 4200: fyd = 2200/1.15 = 1913.04. At s = -2000,
//   1913.04 + 0.1 < 2000 makes the web line a candidate (-2000/5 > -2000,
//   spacing 60/4 = 15 > 5); |2000 - 2000| < 1000 gives step 5, a fifth bar
//   fits (Nearest(60/5) = 12 > 1.4 + 2.5), so 5 bars. The unfactored 2200
//   would leave it out (4 bars). At s = -1900 it stays out.
//   ultimate strength: fyd = 4200/1.15 = 3652.17: out at -2000 (limit
//   max(3652.17, 1600)), in at -3700 (max(3652.17, 2960) + 0.1 < 3700).
//   one panel end: framed, the web line stays out (14 is not 25): 4 bars.
TEST_F(PolygonStrengthenInputTest, TheMembersFydAndBeamsDecideWhetherTheWebLineOfADenseWallGrows) {
    struct Case {
        std::int32_t method;
        std::uint8_t panelEnds;
        double stress;
        double fyd;
        bool framed;
        int webBars;
    };
    const Case cases[] = {
        {0, 0, -2000, 2200 / 1.15, false, 5},
        {0, 1, -2000, 2200 / 1.15, true, 4},
        {0, 0, -1900, 2200 / 1.15, false, 4},
        {1, 0, -2000, 4200 / 1.15, false, 4},
        {1, 0, -3700, 4200 / 1.15, false, 5},
        {1, 2, -3700, 4200 / 1.15, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << ' ' << int(c.panelEnds) << ' ' << c.stress);
        SetUp();
        common::Materials.DesignMethod = c.method;
        model::PreparedMembers.Columns[3].PanelBeamCount = c.panelEnds;
        Line(1, 18, 4, 25, 0, 1, 100);
        Line(2, 60, 4, 14, 20, 0, c.stress);
        Line(3, 18, 4, 25, 40, 2, 100);
        cap.Moment = 5e6;
        engineering::PolygonSection s;
        s.MinX = 0, s.MaxX = 300, s.MinY = 0, s.MaxY = 40;
        const StrengthenInput in = PolygonStrengthenInput(cap, 5e6, s, 1, 2.5);
        EXPECT_NEAR(in.Fyd, c.fyd, 0.01);
        EXPECT_EQ(in.FramedByBeams, c.framed);
        EXPECT_FALSE(in.SmallSection);
        EXPECT_EQ(StrengthenSectionBars(in), c.webBars == 5);
        EXPECT_EQ(BarsOn(2), c.webBars);
        EXPECT_EQ(BarsOn(1), 4);
        EXPECT_EQ(BarsOn(3), 4);
    }
}

}  // namespace
}  // namespace virmon
