// The bars of a section laid along its side records, and the ".PMX" bar
// lines written from them.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

using P = model::PmxRecord;

class PolygonBarsTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::Files.CloseAll();
        SectionGeometry = SectionGeometryState{};
        PolygonBars = PolygonBarsState{};
        auto& lib = model::BarLibraries;
        const float bars[] = {8, 10, 12, 14, 16, 18, 20, 22};
        for (int i = 0; i < 8; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 8;
        lib.BarGroupFrom8[3] = 1;
        lib.BarGroupFrom12[3] = 3;
        lib.BarGroupFrom14[3] = 4;
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // A side (code below 100) or zone line (above 100) from (0, 0) along X.
    SectionSideRecord& Side(int record, int code, double length, int skipFirst = 0, int skipSecond = 0) {
        auto& S = SectionGeometry.SectionSides;
        SectionSideRecord& r = S[record];
        r.SideNumber = static_cast<std::int16_t>(code);
        r.FirstX = 0, r.FirstY = 0;
        r.SecondX = static_cast<float>(length), r.SecondY = 0;
        r.SkipFirstBar = static_cast<std::uint8_t>(skipFirst);
        r.SkipSecondBar = static_cast<std::uint8_t>(skipSecond);
        S[0].SideNumber = std::max<std::int16_t>(S[0].SideNumber, static_cast<std::int16_t>(record));
        return r;
    }
};

TEST_F(PolygonBarsTest, SideAndZoneLineCounts) {
    struct Case {
        int code;
        double length;
        int skipFirst, skipSecond;
        int bars;
    };
    const Case cases[] = {
        {1, 15, 1, 1, 1},      // nearest(0.75) + 1 - 2 = 0, not above 15: one bar
        {1, 16, 1, 1, 2},
        {1, 4.9, 0, 0, 1},     // a stub carries one bar
        {1, 250, 0, 1, 12},    // nearest(12.5) + 1 - 1, the half to the even 12
        {1, 259, 0, 1, 13},
        {105, 250, 0, 1, 12},  // zone lines count with floor
        {105, 259, 0, 1, 12},
    };
    for (const Case& c : cases) {
        SetUp();
        Side(1, c.code, c.length, c.skipFirst, c.skipSecond);
        PolygonLayoutInput in;
        in.TieDiameter = 8;
        LayOutSectionBars(in, 20, 0);
        EXPECT_EQ(PolygonBars.Lines[1].BarCount, c.bars) << c.code << ' ' << c.length;
        EXPECT_EQ(static_cast<int>(PolygonBars.Bars.size()), c.bars);
        EXPECT_EQ(SectionGeometry.SectionSides[1].BarCount, c.bars);
    }
}

TEST_F(PolygonBarsTest, EndBarsAreLeftToTheNeighbours) {
    // 100 cm, the second end's bar belongs to the next side: 6 bars, 20 cm
    // apart, the last one 20 cm short of the end.
    Side(1, 1, 100, 0, 1);
    LayOutSectionBars(PolygonLayoutInput{}, 20, 0);
    ASSERT_EQ(PolygonBars.Bars.size(), 5u);
    EXPECT_DOUBLE_EQ(PolygonBars.Bars[0].X, 0);
    EXPECT_DOUBLE_EQ(PolygonBars.Bars[4].X, 80);
    EXPECT_DOUBLE_EQ(PolygonBars.Lines[1].EndX, 80);
    EXPECT_EQ(PolygonBars.Bars[4].Line, 1);
    EXPECT_EQ(PolygonBars.Bars[4].Diameter, 14);  // a column side: the first bar of 14 mm
}

TEST_F(PolygonBarsTest, EndZoneDiameters) {
    struct Case {
        double tieOption;
        int critical;
        double fixed;
        double diameter;
    };
    const Case cases[] = {
        {0, 0, 0, 14},     // the smallest end-zone bar
        {0, 0, 12, 14},    // a fixed 12 is raised to it
        {109, 1, 0, 16},   // ties at 9 cm: 2 x RoundUp(7.5) = 16
        {109, 0, 0, 14},   // only within the critical region
        {125, 1, 0, 20},   // 42 is capped at 20
        {0, 0, 18, 18},
    };
    for (const Case& c : cases) {
        SetUp();
        Side(1, 102, 60);
        PolygonLayoutInput in;
        in.WallEndTieOption = c.tieOption;
        in.CriticalRegionFlag = c.critical;
        in.SeismicCodeIndex = 6;
        LayOutSectionBars(in, 20, c.fixed);
        EXPECT_EQ(PolygonBars.Lines[1].Diameter, c.diameter) << c.tieOption << ' ' << c.fixed;
    }
}

TEST_F(PolygonBarsTest, ZoneAreaRaisesTheCount) {
    // 0.5 of 0.01 x 2000 cm² = 10 cm² of 14 mm bars (1.5394 cm²): 7 bars.
    SectionSideRecord& z = Side(1, 102, 40);
    z.ZoneGroup = 1;
    z.ZoneLine = 1;
    z.ZoneArea = 2000;
    z.BarShare = 0.5f;
    LayOutSectionBars(PolygonLayoutInput{}, 20, 0);
    EXPECT_EQ(PolygonBars.Lines[1].BarCount, 7);
    EXPECT_EQ(PolygonBars.Lines[1].Zone, 1);
}

TEST_F(PolygonBarsTest, AZoneLineTakesOverTheSideItCovers) {
    for (int k = 1; k <= 5; ++k) Side(k, k, 40);  // sides 1..5, 14 mm
    SectionSideRecord& z = Side(6, 105, 60);
    z.FirstX = -10, z.SecondX = 50;               // spans side 5 along X
    PolygonLayoutInput in;
    in.MinEndZoneBarDiameter = 16;
    LayOutSectionBars(in, 20, 0);
    EXPECT_EQ(PolygonBars.Lines[5].BarCount, 0);
    EXPECT_EQ(PolygonBars.Lines[5].Diameter, 16);
    EXPECT_EQ(SectionGeometry.SectionSides[5].BarCount, 1);
    EXPECT_EQ(PolygonBars.Lines[4].BarCount, 3);  // another number keeps its bars
    for (const LaidBar& b : PolygonBars.Bars) EXPECT_NE(b.Line, 5);
}

TEST_F(PolygonBarsTest, ALaidSectionIsNotLaidAgain) {
    Side(1, 1, 100);
    PolygonBars.Bars.push_back({1, 2, 20, 1});
    LayOutSectionBars(PolygonLayoutInput{}, 20, 0);
    ASSERT_EQ(PolygonBars.Bars.size(), 1u);
    EXPECT_EQ(SectionGeometry.SectionSides[1].BarCount, 0);
}

// A 40 x 40 column drawn with its linked member: the outline leaves the
// column's bottom side at (30, 0), runs 8 cm down a seam around the linked
// part and comes back within 2 cm of the seam point. Only the column's own
// outline and four sides are kept, the fourth closing on the first.
TEST_F(PolygonBarsTest, ALinkedMemberIsCutAtItsSeam) {
    struct Case {
        std::int32_t linked;
        double seam;  // cm, the edge after the seam point
        bool cut;
    };
    const Case cases[] = {{1, 8, true}, {0, 8, false}, {1, 12, false}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.seam);
        auto& w = common::WorkPolygon;
        const float px[] = {0, 0, 40, 40, 30, 30, 100, 100, 30.5f, 0};
        const float py[] = {0, 40, 40, 0, 0, static_cast<float>(-c.seam), -20, 0, 0.5f, 0};
        for (int i = 0; i < 10; ++i) w.WorkPolygonX[i + 1] = px[i], w.WorkPolygonY[i + 1] = py[i];
        w.WorkPolygonCount = 10;
        // The cover sides 3 cm inside; each side leaves its end bar to the next.
        const float sx[] = {3, 3, 37, 37, 30, 70, 97, 60}, sy[] = {3, 37, 37, 3, -5, -17, -3, 3};
        const float ex[] = {3, 37, 37, 30, 70, 97, 60, 3}, ey[] = {37, 37, 3, 3, -17, -3, 3, 3};
        for (int k = 1; k <= 8; ++k) {
            SectionSideRecord& r = Side(k, k, 0, 0, 1);
            r.FirstX = sx[k - 1], r.FirstY = sy[k - 1], r.SecondX = ex[k - 1], r.SecondY = ey[k - 1];
        }
        PolygonLayoutInput in;
        in.LinkedMember = c.linked;
        in.OutlinePoints = 10;
        LayOutSectionBars(in, 20, 0);
        const auto& S = SectionGeometry.SectionSides;
        EXPECT_EQ(w.WorkPolygonCount, c.cut ? 5 : 10);
        EXPECT_EQ(S[0].SideNumber, c.cut ? 4 : 8);
        if (!c.cut) continue;
        EXPECT_EQ(w.WorkPolygonX[5], 0);
        EXPECT_EQ(w.WorkPolygonY[5], 0);
        EXPECT_EQ(S[4].SecondX, 3);
        EXPECT_EQ(S[4].SecondY, 3);
        // One bar at each corner and none twice; every bar on the four sides,
        // inside the column.
        int corner = 0;
        for (std::size_t i = 0; i < PolygonBars.Bars.size(); ++i) {
            const LaidBar& b = PolygonBars.Bars[i];
            EXPECT_GE(b.Line, 1);
            EXPECT_LE(b.Line, 4);
            EXPECT_GE(b.X, 3 - 1e-9);
            EXPECT_LE(b.X, 37 + 1e-9);
            EXPECT_GE(b.Y, 3 - 1e-9);
            EXPECT_LE(b.Y, 37 + 1e-9);
            if (std::hypot(b.X - 3, b.Y - 3) < 1e-6) ++corner;
            for (std::size_t j = i + 1; j < PolygonBars.Bars.size(); ++j)
                EXPECT_GT(std::hypot(b.X - PolygonBars.Bars[j].X, b.Y - PolygonBars.Bars[j].Y), 1.0);
        }
        EXPECT_EQ(corner, 1);
    }
}

class PmxWriterTest : public PolygonBarsTest {
protected:
    void SetUp() override {
        PolygonBarsTest::SetUp();
        rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, 35);
    }
    P Record(long r) {
        P p;
        rt::Get(model::PmxFileNo, r, p);
        return p;
    }
};

TEST_F(PmxWriterTest, SidesThenZoneLinesWithTheirCodes) {
    Side(1, 1, 40).BarDiameter = 16;
    Side(2, 2, 40).ZoneGroup = 2;           // a side in zone 2 keeps its number
    Side(2, 2, 40).BarDiameter = 14;
    SectionSideRecord& z = Side(3, 203, 30, 1, 0);
    z.ZoneGroup = 2;
    z.BarDiameter = 18;
    // Bars as the design left them: two on side 1 (one of another
    // diameter), three on the zone line, one taken off its line.
    PolygonBars.Bars = {{0, 0, 16, 1}, {5, 0, 20, 1}, {1, 1, 18, 3}, {2, 1, 18, 3}, {3, 1, 18, 3}, {9, 9, 14, 0}};
    PolygonBars.BarLineCountSaved = 3;
    std::int32_t counter = 4;
    const PmxRange r = WriteSectionBarLines(counter, 36);
    // The lines take their largest bar; a line without bars is emptied.
    EXPECT_EQ(PolygonBars.Lines[1].Diameter, 20);
    EXPECT_EQ(PolygonBars.Lines[2].Diameter, 0);
    EXPECT_EQ(PolygonBars.Lines[2].BarCount, 0);
    EXPECT_EQ(PolygonBars.Lines[3].Diameter, 18);
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(r.First, 5);
    EXPECT_EQ(r.Last, 6);
    const P a = Record(5), b = Record(6);
    EXPECT_EQ(a.Get(P::Member), 36);
    EXPECT_EQ(a.Get(P::LineCode), 1);
    EXPECT_EQ(a.Get(P::BarCount), 2);
    EXPECT_EQ(a.Get(P::Diameter), 16);  // the side's diameter, not the largest bar's
    EXPECT_FLOAT_EQ(a.Get(P::BX), 0);   // first bar
    EXPECT_FLOAT_EQ(a.Get(P::AX), 40);  // last bar: evenly for the two bars
    EXPECT_EQ(b.Get(P::LineCode), 2203);
    EXPECT_EQ(b.Get(P::BarCount), 3);
    EXPECT_EQ(b.Get(P::Diameter), 18);
    EXPECT_FLOAT_EQ(b.Get(P::BX), 10);  // the first end's bar is the neighbour's
    EXPECT_FLOAT_EQ(b.Get(P::AX), 30);
}

TEST_F(PmxWriterTest, TheRangeStartsAtTheFirstWrittenLine) {
    // Side 1 carries no bars: the member's lines still start where its
    // first line was written.
    Side(1, 1, 40);
    Side(2, 2, 40);
    PolygonBars.Bars = {{0, 0, 14, 2}, {40, 0, 14, 2}};
    std::int32_t counter = 0;
    const PmxRange r = WriteSectionBarLines(counter, 7);
    EXPECT_EQ(r.First, 1);
    EXPECT_EQ(r.Last, 1);
    EXPECT_EQ(Record(1).Get(P::LineCode), 2);
    // The next member follows on.
    const PmxRange n = WriteSectionBarLines(counter, 8);
    EXPECT_EQ(n.First, 2);
}

TEST_F(PmxWriterTest, AMemberWithoutBarsHasAnEmptyRange) {
    Side(1, 1, 40);
    std::int32_t counter = 3;
    const PmxRange r = WriteSectionBarLines(counter, 7);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(r.First, 0);
    EXPECT_EQ(r.Last, 0);
    EXPECT_EQ(rt::LOF(model::PmxFileNo), 0);
}

}  // namespace
}  // namespace virmon
