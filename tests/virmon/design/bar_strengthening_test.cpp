// One strengthening step of the bars of a section laid from its outline,
// and the re-laying of one bar line.

#include <gtest/gtest.h>

#include <vector>

#include "model/libraries/libraries.h"
#include "virmon/design/bar_strengthening.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

class BarStrengtheningTest : public ::testing::Test {
protected:
    void SetUp() override {
        SectionGeometry = SectionGeometryState{};
        PolygonBars = PolygonBarsState{};
        Table({12, 14, 20, 25});
    }
    static void Table(const std::vector<float>& bars) {
        auto& lib = model::BarLibraries;
        for (std::size_t i = 0; i < bars.size(); ++i) lib.BarTable[3][static_cast<long>(i + 1)] = bars[i];
        lib.BarGroupCount[3] = static_cast<std::int32_t>(bars.size());
    }
    // Web line k from (0, y) along X with n bars of d mm.
    static void Line(int k, double length, int n, double d, double y = 0) {
        auto& S = SectionGeometry.SectionSides;
        SectionSideRecord& r = S[k];
        r.SideNumber = static_cast<std::int16_t>(k);
        r.FirstX = 0, r.FirstY = static_cast<float>(y);
        r.SecondX = static_cast<float>(length), r.SecondY = static_cast<float>(y);
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(d);
        S[0].SideNumber = std::max<std::int16_t>(S[0].SideNumber, static_cast<std::int16_t>(k));
        PolygonBars.BarLineCountSaved = S[0].SideNumber;
        for (int b = 0; b < n; ++b) PolygonBars.Bars.push_back({length * b / std::max(n - 1, 1), y, d, k});
    }
    static int BarsOn(int k) {
        int n = 0;
        for (const LaidBar& b : PolygonBars.Bars) n += b.Line == k ? 1 : 0;
        return n;
    }
    static StrengthenInput Input(double s1, double s2 = 100) {
        StrengthenInput in;
        in.CapacityMoment = in.DesignMoment = 1;
        in.Stress1.assign(PolygonBars.Bars.size(), s1);
        in.Stress2.assign(PolygonBars.Bars.size(), s2);
        in.Fyd = 2000;
        return in;
    }
};

TEST_F(BarStrengtheningTest, ApplyLineBarsTakesOffTheSurplusOrAddsTheMissing) {
    struct Case {
        int n;
        std::size_t left;  // bars on the line afterwards
    };
    for (const Case c : {Case{3, 3}, Case{7, 7}, Case{5, 5}}) {
        SetUp();
        Line(1, 40, 5, 14);
        ApplyLineBars(1, c.n, 20);
        EXPECT_EQ(PolygonBars.Bars.size(), c.left) << c.n;
        EXPECT_EQ(SectionGeometry.SectionSides[1].BarCount, c.n);
        EXPECT_EQ(PolygonBars.Bars[0].Diameter, 20);
        // The first n bars spread evenly over the line.
        EXPECT_DOUBLE_EQ(PolygonBars.Bars[1].X, 40.0 / (c.n - 1));
    }
}

TEST_F(BarStrengtheningTest, OnlyTheLinesInTheLargestTensionGrow) {
    // Line 2's bars carry -9000 kg/cm², line 1's -3000: half the smallest
    // stress of the section (4500) is the limit, so line 1 is left alone.
    Line(1, 60, 4, 14);
    Line(2, 60, 4, 14, 30);
    StrengthenInput in = Input(-3000);
    for (std::size_t b = 4; b < 8; ++b) in.Stress1[b] = -9000;
    EXPECT_TRUE(StrengthenSectionBars(in));
    EXPECT_EQ(BarsOn(1), 4);
    EXPECT_EQ(BarsOn(2), 5);
}

TEST_F(BarStrengtheningTest, ABarThatDoesNotFitIsNotAdded) {
    // 27 cm, four 20 mm bars, 4 cm clear distance: a fifth would leave
    // nearest(27 / 5) = 5 < 2 + 4.
    Line(1, 27, 4, 20);
    StrengthenInput in = Input(-4000);
    in.MinBarClearDistance = 4;
    EXPECT_FALSE(StrengthenSectionBars(in));
    EXPECT_EQ(BarsOn(1), 4);
    EXPECT_EQ(PolygonBars.Bars[0].Diameter, 20);
}

TEST_F(BarStrengtheningTest, LargerBarsAreNoMoreThanTheOldAreaNeeds) {
    // Six 14 mm bars (9.24 cm²) on 31 cm take 20 mm bars: RoundUp(9.24 / 3.14) = 3.
    Line(1, 31, 6, 14);
    EXPECT_TRUE(StrengthenSectionBars(Input(-4000)));
    EXPECT_EQ(BarsOn(1), 3);
    EXPECT_EQ(PolygonBars.Bars[0].Diameter, 20);
}

TEST_F(BarStrengtheningTest, TheDiameterRuleOfASmallSectionRaisesEveryBar) {
    struct Case {
        bool small;
        double line2;  // diameter of line 2's bars afterwards
    };
    for (const Case c : {Case{true, 20}, Case{false, 14}}) {
        SetUp();
        // 54 cm with six bars: a seventh leaves 8 cm, so the diameter grows.
        Line(1, 54, 6, 14);
        Line(2, 54, 3, 14, 40);
        StrengthenInput in = Input(-4000);
        for (std::size_t b = 6; b < 9; ++b) in.Stress1[b] = 100;
        in.SmallSection = c.small;
        StrengthenSectionBars(in);
        EXPECT_EQ(SectionGeometry.SectionSides[1].BarDiameter, 20) << c.small;
        EXPECT_EQ(BarsOn(1), 6);
        EXPECT_EQ(PolygonBars.Bars.back().Diameter, c.line2) << c.small;
    }
}

TEST_F(BarStrengtheningTest, NothingInTensionNothingGrows) {
    Line(1, 60, 4, 14);
    EXPECT_FALSE(StrengthenSectionBars(Input(500, 500)));
    EXPECT_EQ(BarsOn(1), 4);
}

}  // namespace
}  // namespace virmon
