// Rebar groups of a polygon section: formed from the section's sides, end
// groups added at and taken from an edge's corners, and the group and bar
// limits refused with a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"
#include "virmon/toolwindows/section_picture_input.h"

namespace virmon {
namespace {

class PolygonRebarGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        ColumnEditor = ColumnEditorState{};
        ColumnEditor.SectionKindNow = 3;
        ColumnBars = ColumnBarState{};
        SectionGeometry = SectionGeometryState{};
    }
    void TearDown() override { ColumnBars = ColumnBarState{}; }
    // A rectangular outline from (0, 0) to (w, h), clockwise with y up.
    static void Rectangle(float w, float h) {
        common::WorkPolygon = common::WorkPolygonState{};
        common::WorkPolygonState& p = common::WorkPolygon;
        const float xs[] = {0, 0, w, w, 0}, ys[] = {0, h, h, 0, 0};
        for (int i = 0; i < 5; ++i) p.WorkPolygonX[i + 1] = xs[i], p.WorkPolygonY[i + 1] = ys[i];
        p.WorkPolygonCount = 5;
    }
    static const ColumnBarLine& Line(int g) { return ColumnBars.BarLines[static_cast<std::size_t>(g)]; }
    // The bars of group g, from its end point.
    static std::vector<ColumnBar> BarsOf(int g) {
        std::vector<ColumnBar> out;
        for (int i = 1; i <= ColumnBars.BarCount(); ++i)
            if (ColumnBars.Bars[static_cast<std::size_t>(i)].Group == g) out.push_back(ColumnBars.Bars[static_cast<std::size_t>(i)]);
        return out;
    }
};

// A 101 x 31 column with 3 cm cover: edges of 95 and 25 cm between the
// cover corners. Each edge leaves its start corner to the edge before, so
// a 95 cm edge carries 4 bars and, with the corner bar of the next edge,
// 5 positions 23.75 cm apart; a 25 cm edge carries 2 bars 12.5 cm apart.
TEST_F(PolygonRebarGroupsTest, FormedGroupsFollowTheEdgesInOrder) {
    Rectangle(101, 31);
    ASSERT_TRUE(FormEndZones());
    ASSERT_EQ(ColumnBars.BarLineCount(), 4);
    struct Case {
        int edge, bars;
        float x1, y1, x2, y2;  // start (the shortened side) and end point
    };
    for (const Case c : {Case{1, 4, 74.25f, 3, 3, 3}, Case{2, 2, 3, 15.5f, 3, 28}, Case{3, 4, 26.75f, 28, 98, 28},
                         Case{4, 2, 98, 15.5f, 98, 3}}) {
        const ColumnBarLine& l = Line(c.edge);
        EXPECT_EQ(l.Code, c.edge);
        EXPECT_EQ(l.Bars, c.bars) << c.edge;
        EXPECT_EQ(l.Diameter, 12) << c.edge;  // the first bar of at least 12 mm
        EXPECT_NEAR(l.X1, c.x1, 1e-4) << c.edge;
        EXPECT_NEAR(l.Y1, c.y1, 1e-4) << c.edge;
        EXPECT_NEAR(l.X2, c.x2, 1e-4) << c.edge;
        EXPECT_NEAR(l.Y2, c.y2, 1e-4) << c.edge;
        EXPECT_EQ(SectionGeometry.SectionSides[c.edge].BarCount, c.bars);
    }
    ASSERT_EQ(ColumnBars.BarCount(), 12);
    // Five bars along the 95 cm edge y = 3, 23.75 cm apart.
    std::vector<float> xs;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i)
        if (std::fabs(ColumnBars.Bars[static_cast<std::size_t>(i)].Y - 3) < 1e-4) xs.push_back(ColumnBars.Bars[static_cast<std::size_t>(i)].X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 5u);
    for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], 3 + 23.75 * static_cast<double>(k), 1e-3);
    const std::vector<ColumnBar> first = BarsOf(1);
    EXPECT_EQ(first.front().EndMark, 1);
    EXPECT_EQ(first.back().EndMark, 2);
    EXPECT_EQ(first.front().Edge, 1);
    EXPECT_EQ(first[1].Edge, 0);
}

// A 200 cm edge (205 x 40 outline, 2.5 cm cover) with a 25 cm thick zone:
// the end group spans 15 cm from the corner and the edge group's end moves
// 30 cm inwards; taking the group away gives the corner back.
TEST_F(PolygonRebarGroupsTest, EndGroupAddedAndRemovedAtEitherCorner) {
    ColumnEditor.Options.ColumnCover = 2.5f;
    Rectangle(205, 40);
    ASSERT_TRUE(FormEndZones());
    auto& S = SectionGeometry.SectionSides;
    S[1].LegGap = 25;
    ColumnEditor.SelectedLine = 1;
    struct Case {
        int end, code;
        double groupEnd, groupStart;  // x of the group's end and start points
        double movedEdgeX;            // the record's moved point
    };
    for (const Case c : {Case{1, 101, 2.5, 17.5, 32.5}, Case{2, 201, 187.5, 202.5, 172.5}}) {
        const int lines = ColumnBars.BarLineCount();
        ASSERT_TRUE(AddEndGroup(c.end));
        ASSERT_EQ(ColumnBars.BarLineCount(), lines + 1) << c.end;
        const int g = FindGroupByCode(c.code);
        ASSERT_EQ(g, lines + 1);
        EXPECT_EQ(Line(g).Bars, 2);
        EXPECT_EQ(Line(g).Diameter, 14);
        const std::vector<ColumnBar> bars = BarsOf(g);
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_NEAR(bars[0].X, c.groupEnd, 1e-4);
        EXPECT_NEAR(bars[1].X, c.groupStart, 1e-4);
        EXPECT_NEAR(c.end == 1 ? S[1].FirstX : S[1].SecondX, c.movedEdgeX, 1e-4);
        // The edge group's bars stay clear of the end group.
        for (const ColumnBar& b : BarsOf(1))
            EXPECT_TRUE(c.end == 1 ? b.X >= c.movedEdgeX - 1e-4 : b.X <= c.movedEdgeX + 1e-4) << b.X;
        EXPECT_EQ(ColumnEditor.SelectedLine, 1);
        // The right button on the group's first bar takes it away again.
        std::int32_t bar = 0;
        for (int i = 1; i <= ColumnBars.BarCount(); ++i)
            if (ColumnBars.Bars[static_cast<std::size_t>(i)].Group == g && bar == 0) bar = i;
        RemoveEndGroup(c.end, bar);
        EXPECT_EQ(FindGroupByCode(c.code), 0);
        EXPECT_EQ(ColumnBars.BarLineCount(), lines + 1);  // kept, empty
        EXPECT_TRUE(BarsOf(g).empty());
        EXPECT_NEAR(c.end == 1 ? S[1].FirstX : S[1].SecondX, c.end == 1 ? 2.5 : 202.5, 1e-4);
        EXPECT_NEAR(c.end == 1 ? Line(1).X2 : S[1].SecondX, c.end == 1 ? 2.5 : 202.5, 1e-4);
        EXPECT_EQ(ColumnEditor.SelectedLine, 1);
    }
}

TEST_F(PolygonRebarGroupsTest, ShortEdgeTakesNoEndGroup) {
    Rectangle(205, 40);  // edge 2 is 34 cm between the cover corners
    ASSERT_TRUE(FormEndZones());
    ColumnEditor.SelectedLine = 2;
    EXPECT_TRUE(AddEndGroup(1));
    EXPECT_EQ(ColumnBars.BarLineCount(), 4);
    // Without an end group there, the removal empties the group of the bar.
    const std::vector<ColumnBar> before = BarsOf(2);
    ASSERT_FALSE(before.empty());
    std::int32_t bar = 0;
    for (int i = 1; i <= ColumnBars.BarCount() && bar == 0; ++i)
        if (ColumnBars.Bars[static_cast<std::size_t>(i)].Group == 2) bar = i;
    RemoveEndGroup(1, bar);
    EXPECT_EQ(Line(2).Bars, 0);
    EXPECT_TRUE(BarsOf(2).empty());
}

// A 101st group and a 10,006th bar are refused with a message; nothing is
// added.
TEST_F(PolygonRebarGroupsTest, GroupAndBarLimitsAreRefused) {
    Rectangle(205, 40);
    ASSERT_TRUE(FormEndZones());
    ColumnEditor.SelectedLine = 1;
    const std::vector<ColumnBarLine> lines = ColumnBars.BarLines;
    while (ColumnBars.BarLineCount() < 100) ColumnBars.BarLines.push_back(ColumnBarLine{});
    EXPECT_FALSE(AddEndGroup(1));
    EXPECT_EQ(ColumnBars.BarLineCount(), 100);
    EXPECT_EQ(ColumnEditor.ColumnEditorMessage, common::LangText("EN FAZLA 100 DONATI GRUBU", "AT MOST 100 REBAR GROUPS"));
    ColumnBars.BarLines = lines;
    ColumnEditor.ColumnEditorMessage.clear();
    ColumnBars.Bars.resize(10005);  // 10,004 bars
    EXPECT_FALSE(AddEndGroup(1));
    EXPECT_EQ(ColumnBars.BarLineCount(), 4);
    EXPECT_EQ(ColumnBars.BarCount(), 10004);
    EXPECT_EQ(ColumnEditor.ColumnEditorMessage, common::LangText("EN FAZLA 10005 DONATI", "AT MOST 10005 BARS"));
    // A section whose edges would need more bars keeps its groups.
    ColumnBars.Bars.resize(1);
    ColumnEditor.ColumnEditorMessage.clear();
    Rectangle(101000, 31);
    EXPECT_FALSE(FormEndZones());
    EXPECT_EQ(ColumnBars.BarLineCount(), 4);
    EXPECT_NEAR(Line(1).X2, 3, 1e-4);
    EXPECT_NEAR(SectionGeometry.SectionSides[1].SecondX, 202, 1e-4);  // the geometry as it was
    EXPECT_EQ(ColumnEditor.ColumnEditorMessage, common::LangText("EN FAZLA 10005 DONATI", "AT MOST 10005 BARS"));
}

// Edge 1 of the 101 x 31 column against edge 3 across it: edge 3's bars
// at x = 98, 74.25, 50.5 and 26.75 cm do not reach past edge 1's first bar
// at x = 3 (the corner (3, 28) is edge 2's), so edge 1 keeps its four bars;
// a shorter parallel edge, or none, changes nothing either.
TEST_F(PolygonRebarGroupsTest, GroupLinedUpWithTheParallelGroup) {
    Rectangle(101, 31);
    ASSERT_TRUE(FormEndZones());
    auto& S = SectionGeometry.SectionSides;
    const ColumnBarLine before = Line(1);
    AlignGroupToParallel(1);  // no parallel record
    EXPECT_EQ(Line(1).Bars, before.Bars);
    S[1].OppositeSide = 2;    // a 25 cm edge is shorter
    AlignGroupToParallel(1);
    EXPECT_EQ(Line(1).Bars, before.Bars);
    EXPECT_EQ(Line(1).X2, before.X2);
    S[1].OppositeSide = 3;
    AlignGroupToParallel(1);
    EXPECT_EQ(Line(1).Bars, 4);
    EXPECT_NEAR(Line(1).X2, 3, 1e-4);
    EXPECT_NEAR(Line(1).X1, 74.25, 1e-4);
}

// The menu entry on a trapezoid (20, 0), (-20, 40), (160, 40), (120, 0),
// 3 cm cover: the 45 degree sides move the cover corners 1.2426 cm along
// the bottom (y = 3, x 21.2426 to 118.7574, 97.51 cm: 4 bars 24.3787 apart)
// and 7.2426 cm along the top (y = 37, x 152.7574 to -12.7574, 165.51 cm:
// 8 bars 20.6893 apart, 152.76 down to 7.93).
// Inside the bottom edge's outline (20 < x < 120) the top bars nearest to
// its end bars 21.24 and 94.38 are 28.6213 and 90.6894, three steps apart;
// the end the neighbour holds adds a step: the side runs from 28.6213 to
// 111.3787 with 4 bars of its own, at 28.6213, 49.3107, 70 and 90.6894,
// each under a top bar.
TEST_F(PolygonRebarGroupsTest, TheMenuLinesAGroupUpWithTheParallelBarsAsTheDesignDoes) {
    common::WorkPolygon = common::WorkPolygonState{};
    common::WorkPolygonState& p = common::WorkPolygon;
    const float xs[] = {20, -20, 160, 120, 20}, ys[] = {0, 40, 40, 0, 0};
    for (int i = 0; i < 5; ++i) p.WorkPolygonX[i + 1] = xs[i], p.WorkPolygonY[i + 1] = ys[i];
    p.WorkPolygonCount = 5;
    ASSERT_TRUE(FormEndZones());
    ASSERT_EQ(SectionGeometry.SectionSides[1].OppositeSide, 3);
    ASSERT_EQ(Line(1).Bars, 4);
    ASSERT_EQ(Line(3).Bars, 8);
    EXPECT_NEAR(Line(1).X2, 21.2426, 1e-3);
    EXPECT_NEAR(Line(3).X1, 7.9320, 1e-3);
    ColumnEditor.SelectedLine = 1;
    SectionPicture.MenuActions = {6};
    SectionMenuChosen(1);
    EXPECT_EQ(Line(1).Bars, 4);
    EXPECT_NEAR(Line(1).X2, 28.6213, 1e-3);
    EXPECT_NEAR(Line(1).X1, 90.6894, 1e-3);
    EXPECT_NEAR(Line(1).Y1, 3, 1e-4);
    const SectionSideRecord& r = SectionGeometry.SectionSides[1];
    EXPECT_NEAR(r.FirstX, 28.6213, 1e-3);
    EXPECT_NEAR(r.SecondX, 111.3787, 1e-3);
    EXPECT_EQ(r.BarCount, 4);
    std::vector<float> bars;
    for (const ColumnBar& b : BarsOf(1)) bars.push_back(b.X);
    std::sort(bars.begin(), bars.end());
    ASSERT_EQ(bars.size(), 4u);
    const float expected[] = {28.6213f, 49.3107f, 70.0f, 90.6894f};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(bars[static_cast<std::size_t>(k)], expected[k], 1e-3);
}

}  // namespace
}  // namespace virmon
