// Rebuilding a polygon section's single bars from its bar lines.

#include <gtest/gtest.h>

#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

class ExpandBarLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnBars = ColumnBarState{};
        SectionGeometry = SectionGeometryState{};
        SectionGeometry.SideCount = 2;
        auto& S = SectionGeometry.SectionSides;
        S[0].SideNumber = 2;
        S[1].SideNumber = 1;
        S[1].FirstX = 0, S[1].FirstY = 0, S[1].SecondX = 30, S[1].SecondY = 0;
        S[1].SkipSecondBar = 1;
        S[2].SideNumber = 2;
        S[2].FirstX = 30, S[2].FirstY = 0, S[2].SecondX = 30, S[2].SecondY = 40;
    }
    static void Line(int code, int bars, double d) {
        ColumnBarLine l;
        l.Code = code;
        l.Bars = bars;
        l.Diameter = d;
        ColumnBars.BarLines.push_back(l);
    }
};

TEST_F(ExpandBarLinesTest, BarsSpreadBetweenTheLinePointsLeavingTheSkippedEnd) {
    Line(1, 4, 16);  // 4 bars, the second point left to the next line: step 30 / 4
    Line(2, 1, 20);  // one bar, no skips: at the first point
    LinkBarLinesToSides();
    EXPECT_EQ(SectionGeometry.SectionSides[1].SideOfLine, 1);
    EXPECT_EQ(SectionGeometry.SectionSides[2].LineOfSide, 2);
    ExpandBarLines();
    ASSERT_EQ(ColumnBars.BarCount(), 5);
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(ColumnBars.Bars[static_cast<std::size_t>(j + 1)].X, 7.5f * j);
    EXPECT_EQ(ColumnBars.Bars[1].EndMark, 1);
    EXPECT_EQ(ColumnBars.Bars[4].EndMark, 2);
    EXPECT_EQ(ColumnBars.Bars[2].EndMark, 0);
    EXPECT_EQ(ColumnBars.Bars[1].Edge, 1);
    EXPECT_EQ(ColumnBars.Bars[2].Edge, 0);
    const ColumnBar& one = ColumnBars.Bars[5];
    EXPECT_FLOAT_EQ(one.X, 30);
    EXPECT_FLOAT_EQ(one.Y, 0);
    EXPECT_EQ(one.EndMark, 1);
    EXPECT_EQ(one.LineOfBar, 2);
    EXPECT_EQ(one.Diameter, 20);
    // The line's stored ends follow its bars (start at the first, end at the last).
    EXPECT_DOUBLE_EQ(ColumnBars.BarLines[1].X1, 22.5);
}

TEST_F(ExpandBarLinesTest, LinesWithoutDiameterOrSideAddNoBars) {
    Line(1, 4, 0);
    Line(7, 3, 16);  // no side record carries code 7
    LinkBarLinesToSides();
    ExpandBarLines();
    EXPECT_EQ(ColumnBars.BarCount(), 0);
}

}  // namespace
}  // namespace virmon
