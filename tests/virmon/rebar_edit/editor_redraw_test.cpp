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

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {
namespace {

// A circular section whose record holds 8Ø16 (+174 count, +176 diameter)
// while the editor shows 6Ø14: a redraw of the member itself takes 8 and 16
// into the editor; a redraw with the negative member keeps 6 and 14. The
// record's values stay either way, and the plan position is 101 - 100 = 1.
TEST(RedrawColumnEditorTest, ANegativeMemberKeepsTheEditorsMainBars) {
    using VR = model::VerticalRebarRecord;
    model::Model = model::ProjectModel{};
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 50;
    model::Model.ColumnCount = 1;
    const struct {
        std::int32_t member;
        float count, diameter;
    } cases[] = {{-1, 6, 14}, {1, 8, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        ColumnEditor = ColumnEditorState{};
        ColumnEditor.CurrentMemberKind = 1;  // no column check
        ColumnEditor.CurrentMemberNumber = 1;
        ColumnEditor.SectionKindNow = 2;
        ColumnEditor.EditMainCount = 6;
        ColumnEditor.EditMainDia = 14;
        VR& r = model::WorkBuffers.Rebar[0];
        r = VR{};
        r.Set(VR::MainBarCount, std::int16_t{8});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        RedrawColumnEditor(c.member);
        EXPECT_FLOAT_EQ(ColumnEditor.EditMainCount, c.count);
        EXPECT_FLOAT_EQ(ColumnEditor.EditMainDia, c.diameter);
        EXPECT_EQ(ColumnEditor.CurrentPlanPosition, 1);
        EXPECT_EQ(r.Get(VR::MainBarCount), 8);
        EXPECT_EQ(r.Get(VR::MainBarDiameter), 16);
    }
    ColumnEditor = ColumnEditorState{};
    model::WorkBuffers.Rebar[0] = VR{};
    model::Model = model::ProjectModel{};
}

}  // namespace
}  // namespace virmon
