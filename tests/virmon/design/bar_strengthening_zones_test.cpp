// The strengthening of a section's bar lines where end zones take part:
// whether the web lines are candidates (framed by beams or not), which of
// several candidates are kept, and the evening-out of an end zone's lines.

#include <gtest/gtest.h>

#include <vector>

#include "model/libraries/libraries.h"
#include "virmon/design/bar_strengthening.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

class BarStrengtheningZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SectionGeometry = SectionGeometryState{};
        PolygonBars = PolygonBarsState{};
        auto& lib = model::BarLibraries;
        const float bars[] = {12, 14, 20, 25};
        for (int i = 0; i < 4; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 4;
        stress.clear();
    }
    // Line k from (0, y) along X with n bars of d mm, in end zone `zone`
    // (0 none), a zone line when `zoneLine`, its bars at stress s.
    void Line(int k, double length, int n, double d, double y, int zone, int zoneLine, double s) {
        auto& S = SectionGeometry.SectionSides;
        SectionSideRecord& r = S[k];
        r.SideNumber = static_cast<std::int16_t>(k);
        r.FirstX = 0, r.FirstY = static_cast<float>(y);
        r.SecondX = static_cast<float>(length), r.SecondY = static_cast<float>(y);
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(d);
        r.ZoneGroup = static_cast<std::uint8_t>(zone);
        r.ZoneLine = static_cast<std::int16_t>(zoneLine);
        S[0].SideNumber = std::max<std::int16_t>(S[0].SideNumber, static_cast<std::int16_t>(k));
        PolygonBars.BarLineCountSaved = S[0].SideNumber;
        for (int b = 0; b < n; ++b) {
            PolygonBars.Bars.push_back({length * b / std::max(n - 1, 1), y, d, k});
            stress.push_back(s);
        }
    }
    StrengthenInput Input(bool framed) const {
        StrengthenInput in;
        in.CapacityMoment = in.DesignMoment = 1;
        in.Stress1 = stress;
        in.Stress2.assign(stress.size(), 100);
        in.Fyd = 2000;
        in.MinBarRow = 1;
        in.FramedByBeams = framed;
        return in;
    }
    static int BarsOn(int k, double* d = nullptr) {
        int n = 0;
        for (const LaidBar& b : PolygonBars.Bars)
            if (b.Line == k) ++n, d ? *d = b.Diameter : 0;
        return n;
    }
    std::vector<double> stress;
};

// Two end zones of one 20 mm line each, 18 cm with 4 bars (6 cm apart, below
// 7) in compression, and a 60 cm web line of four 14 mm bars at -9000
// kg/cm²: the zones' diameter is 6 mm above the web's, so the web lines
// take part and the web line is a candidate (limit 0.8·9000 = 7200, the
// average -9000 beyond it; -9000/5 above -9000; spacing 60/4 = 15 > 5). It
// gets a fifth bar: Nearest(60/5) = 12 leaves room for 1.4 + 2.1 cm.
// Framed by beams the web lines stay out unless every diameter is the
// table's largest (25): the web line keeps its four bars.
TEST_F(BarStrengtheningZonesTest, BeamsKeepTheWebLinesOutUnlessAllBarsAreTheLargest) {
    struct Case {
        bool framed;
        double zone, web;
        int webBars;
    };
    for (const Case c : {Case{false, 20, 14, 5}, Case{true, 20, 14, 4}, Case{true, 25, 25, 5}}) {
        SCOPED_TRACE(testing::Message() << c.framed << ' ' << c.zone);
        SetUp();
        Line(1, 18, 4, c.zone, 0, 1, 1, 100);
        Line(2, 60, 4, c.web, 20, 0, 0, -9000);
        Line(3, 18, 4, c.zone, 40, 2, 1, 100);
        StrengthenSectionBars(Input(c.framed));
        EXPECT_EQ(BarsOn(2), c.webBars);
        EXPECT_EQ(BarsOn(1), 4);
        EXPECT_EQ(BarsOn(3), 4);
    }
}

// Two 60 cm web lines and a 12 cm one (2 bars, 6 cm apart), all at -9000,
// no end zones: all three are candidates, and of several only the lines
// spanning more than 15 cm are kept, so the short line keeps its bars; on
// its own it is strengthened.
TEST_F(BarStrengtheningZonesTest, OfSeveralCandidatesShortLinesAreLeftOut) {
    Line(1, 60, 4, 14, 0, 0, 0, -9000);
    Line(2, 12, 2, 14, 20, 0, 0, -9000);
    Line(3, 60, 4, 14, 40, 0, 0, -9000);
    StrengthenSectionBars(Input(false));
    double d = 0;
    EXPECT_EQ(BarsOn(2, &d), 2);
    EXPECT_EQ(d, 14);
    EXPECT_EQ(BarsOn(1), 5);
    EXPECT_EQ(BarsOn(3), 5);

    SetUp();
    Line(1, 60, 4, 14, 0, 0, 0, 100);
    Line(2, 12, 2, 14, 20, 0, 0, -9000);
    Line(3, 60, 4, 14, 40, 0, 0, 100);
    StrengthenSectionBars(Input(false));
    d = 0;
    const int n = BarsOn(2, &d);
    EXPECT_TRUE(n != 2 || d != 14);
}

// The lines of one end zone, all in compression: line 1 with three 14 mm
// bars, line 2 with five 20 mm bars. Both end at the zone's largest
// diameter, 20; when both are zone lines the second takes the first's
// count, 3; a side line of the zone keeps its own count, 5. The section
// gained steel only in the second case: 3·1.54 + 5·3.14 = 20.32 cm² became
// 6·3.14 = 18.84 in the first, 8·3.14 = 25.12 in the second.
TEST_F(BarStrengtheningZonesTest, TheLinesOfAnEndZoneAreEvenedOut) {
    struct Case {
        int secondZoneLine, secondBars;
        bool grew;
    };
    for (const Case c : {Case{1, 3, false}, Case{0, 5, true}}) {
        SCOPED_TRACE(c.secondZoneLine);
        SetUp();
        Line(1, 20, 3, 14, 0, 1, 1, 100);
        Line(2, 20, 5, 20, 10, 1, c.secondZoneLine, 100);
        EXPECT_EQ(StrengthenSectionBars(Input(false)), c.grew);
        double d1 = 0, d2 = 0;
        EXPECT_EQ(BarsOn(1, &d1), 3);
        EXPECT_EQ(d1, 20);
        EXPECT_EQ(BarsOn(2, &d2), c.secondBars);
        EXPECT_EQ(d2, 20);
        EXPECT_EQ(SectionGeometry.SectionSides[2].BarCount, c.secondBars);
    }
}

}  // namespace
}  // namespace virmon
