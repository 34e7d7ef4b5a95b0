// The bar lines of a laid section are lined up across a leg and shortened
// where two end-zone lines meet.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "virmon/design/bar_line_adjustment.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

class BarLineAdjustmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SectionGeometry = SectionGeometryState{};
        PolygonBars = PolygonBarsState{};
        PolygonBars.Lines.resize(7);
        // A trapezoid, clockwise: top edge 2 of 100 cm over bottom edge 4 of 120.
        common::WorkPolygonState& w = common::WorkPolygon;
        const float pts[5][2] = {{-50, 15}, {50, 15}, {60, -15}, {-60, -15}, {-50, 15}};
        for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = pts[i][0], w.WorkPolygonY[i + 1] = pts[i][1];
        w.WorkPolygonCount = 5;
    }
    static SectionSideRecord& Line(int k, int code, double x1, double y1, double x2, double y2, int n, double d) {
        auto& S = SectionGeometry.SectionSides;
        SectionSideRecord& r = S[k];
        r.SideNumber = static_cast<std::int16_t>(code);
        r.FirstX = static_cast<float>(x1), r.FirstY = static_cast<float>(y1);
        r.SecondX = static_cast<float>(x2), r.SecondY = static_cast<float>(y2);
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(d);
        S[0].SideNumber = std::max<std::int16_t>(S[0].SideNumber, static_cast<std::int16_t>(k));
        PolygonBars.Lines[static_cast<std::size_t>(k)] = {code, n, d, x1, y1, x2, y2, 0};
        for (int b = 0; b < n; ++b) {
            const double f = n > 1 ? double(b) / (n - 1) : 0;
            PolygonBars.Bars.push_back({x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, d, k});
        }
        return r;
    }
    static std::vector<double> XsOn(int k) {
        std::vector<double> xs;
        for (const LaidBar& b : PolygonBars.Bars)
            if (b.Line == k) xs.push_back(b.X);
        return xs;
    }
};

TEST_F(BarLineAdjustmentTest, TheShorterSideFollowsTheBarsOfTheLongerOne) {
    Line(1, 1, -57, -12, -47, 12, 0, 14);
    Line(2, 2, 47, 12, -47, 12, 5, 16).OppositeSide = 4;
    Line(3, 3, 57, -12, 47, 12, 0, 14);
    Line(4, 4, -57, -12, 57, -12, 7, 14).OppositeSide = 2;
    RebuildBarLines();
    // Between the bottom bars at 38 and -38, with their count.
    const std::vector<double> top = XsOn(2);
    ASSERT_EQ(top.size(), 5u);
    const double expected[] = {38, 19, 0, -19, -38};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(top[static_cast<std::size_t>(k)], expected[k], 1e-4);
    EXPECT_EQ(XsOn(4).size(), 7u);  // the longer side is not aligned to the shorter
    for (const LaidBar& b : PolygonBars.Bars)
        if (b.Line == 2) {
            EXPECT_EQ(b.Diameter, 16);
        }
    EXPECT_FLOAT_EQ(SectionGeometry.SectionSides[2].FirstX, 38);
}

TEST_F(BarLineAdjustmentTest, ReLaidBarsKeepTheDiameterTheirLineHad) {
    // The bottom edge carries the 8 mm wire of a welded-mesh web although
    // its segment names 14 mm; the re-laid bars keep the wire.
    Line(1, 1, -57, -12, -47, 12, 0, 14);
    Line(2, 2, 47, 12, -47, 12, 5, 16).OppositeSide = 4;
    Line(3, 3, 57, -12, 47, 12, 0, 14);
    Line(4, 4, -57, -12, 57, -12, 7, 14).OppositeSide = 2;
    for (LaidBar& b : PolygonBars.Bars)
        if (b.Line == 4) b.Diameter = 8;
    RebuildBarLines();
    for (const LaidBar& b : PolygonBars.Bars) EXPECT_EQ(b.Diameter, b.Line == 4 ? 8 : 16) << b.Line;
}

TEST_F(BarLineAdjustmentTest, ZoneLinesMeetingAtACornerBothGiveWay) {
    Line(1, 1, -57, -12, -47, 12, 0, 14);
    Line(2, 2, 47, 12, -47, 12, 0, 14).OppositeSide = 3;
    SectionGeometry.SectionSides[2].LegGap = 24;
    Line(3, 3, 57, -12, 47, 12, 0, 14);
    Line(4, 4, -57, -12, 57, -12, 0, 14);
    Line(5, 102, 0, 0, 40, 0, 4, 14).ZoneGroup = 1;
    Line(6, 203, 2, 40, 2, 0, 4, 14).ZoneGroup = 1;
    struct Case {
        int zones;
        double start5, end6;  // the first X of line 5, the last Y of line 6
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 10, 10}}) {
        SectionGeometry.SectionSides[0].ZoneGroup = static_cast<std::uint8_t>(c.zones);
        SeparateZoneBars();
        EXPECT_DOUBLE_EQ(PolygonBars.Lines[5].StartX, c.start5) << c.zones;
        EXPECT_DOUBLE_EQ(PolygonBars.Lines[6].EndY, c.end6) << c.zones;
        EXPECT_FLOAT_EQ(SectionGeometry.SectionSides[5].FirstX, static_cast<float>(c.start5));
    }
}

}  // namespace
}  // namespace virmon
