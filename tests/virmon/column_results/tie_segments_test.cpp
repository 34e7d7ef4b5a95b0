// The tie layout of a column section: the hoop legs of convex, L-shaped and
// shaped outlines, the tie offset by cover and jacket, inner ties closed
// over opposite bar lines and hooked ties between web lines; and the tie
// line around two bar rows.

#include "virmon/column_results/column_ties.h"
#include "virmon/column_results/tie_segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "virmon/column_results/column_bars.h"

namespace {

using virmon::ColumnBars;
using virmon::SectionDrawingLists;
using virmon::TieSegmentInput;

class TieSegmentsTest : public testing::Test {
protected:
    void SetUp() override {
        ColumnBars = virmon::ColumnBarState{};
        common::WorkPolygon = common::WorkPolygonState{};
    }
    // The outline, closed by repeating its first point.
    static void Outline(const std::vector<std::pair<float, float>>& corners) {
        auto& w = common::WorkPolygon;
        int k = 0;
        for (const auto& [x, y] : corners) {
            ++k;
            w.WorkPolygonX[k] = x;
            w.WorkPolygonY[k] = y;
        }
        w.WorkPolygonX[k + 1] = corners[0].first;
        w.WorkPolygonY[k + 1] = corners[0].second;
        w.WorkPolygonCount = k + 1;
    }
    static void LWall() { Outline({{0, 0}, {0, 200}, {25, 200}, {25, 25}, {300, 25}, {300, 0}}); }
    static void AddLine(int code, int tag, double x1, double y1, double x2, double y2) {
        virmon::ColumnBarLine l;
        l.Code = code;
        l.Tag = tag;
        l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        ColumnBars.BarLines.push_back(l);
    }
    static std::array<float, 2> Point(const SectionDrawingLists& t, float number) {
        const auto& p = t.Points.at(static_cast<std::size_t>(number) - 1);
        return {p.X, p.Y};
    }
    void ExpectPoint(float number, float x, float y) const {
        const auto p = Point(ties, number);
        EXPECT_NEAR(p[0], x, 1e-4) << "point " << number;
        EXPECT_NEAR(p[1], y, 1e-4) << "point " << number;
    }
    SectionDrawingLists ties;
    std::vector<std::array<double, 2>> hoop;
};

TEST_F(TieSegmentsTest, ConvexOutlineGivesOneClosedHoopInsideByTheTieOffset) {
    Outline({{-20, -30}, {-20, 30}, {20, 30}, {20, -30}});
    TieSegmentInput in;
    in.Cover = 3;
    in.MinSide = 40;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(ties.Points.size(), 4u);
    ASSERT_EQ(ties.Lines.size(), 4u);
    const std::array<float, 2> corners[4] = {{-18.5f, -28.5f}, {-18.5f, 28.5f}, {18.5f, 28.5f}, {18.5f, -28.5f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ties.Points[static_cast<std::size_t>(k)].X, corners[k][0], 1e-4) << k;
        EXPECT_NEAR(ties.Points[static_cast<std::size_t>(k)].Y, corners[k][1], 1e-4) << k;
        EXPECT_EQ(ties.Lines[static_cast<std::size_t>(k)].From, k + 1);
        EXPECT_EQ(ties.Lines[static_cast<std::size_t>(k)].To, k == 3 ? 1 : k + 2);
        EXPECT_EQ(ties.Lines[static_cast<std::size_t>(k)].Kind, 0);
    }
    // The outline is given back unchanged.
    EXPECT_EQ(common::WorkPolygon.WorkPolygonX[1], -20);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
}

TEST_F(TieSegmentsTest, LShapedOutlineRunsTheReentrantLegsAcrossToTheFarHoopLines) {
    LWall();
    TieSegmentInput in;
    in.Cover = 3;
    in.MinSide = 200;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(ties.Lines.size(), 6u);
    ASSERT_EQ(ties.Points.size(), 7u);
    // Legs 3 and 4 meet at the re-entrant corner (23.5, 23.5): each runs on
    // to the hoop line across, so the two legs overlap as two rectangles.
    const auto& l3 = ties.Lines[2];
    ExpectPoint(l3.From, 23.5f, 198.5f);
    ExpectPoint(l3.To, 23.5f, 1.5f);
    const auto& l4 = ties.Lines[3];
    ExpectPoint(l4.From, 1.5f, 23.5f);
    ExpectPoint(l4.To, 298.5f, 23.5f);
    // The hoop outline is left, the re-entrant vertex inside the L.
    ASSERT_EQ(hoop.size(), 8u);
    EXPECT_NEAR(hoop[4][0], 23.5, 1e-4);
    EXPECT_NEAR(hoop[4][1], 23.5, 1e-4);
}

TEST_F(TieSegmentsTest, TieOffsetByCoverSectionSizeAndJacket) {
    struct Case {
        bool lShape;
        double cover, minSide;
        bool jacket;
        float offset;
    };
    const Case cases[] = {
        {false, 5, 20, false, 2.5f},  // a narrow section with a thick cover
        {false, 5, 25, false, 3.5f},
        {false, 3, 20, false, 1.5f},  // a thin cover keeps cover - 1.5
        {false, 1, 40, false, 0.5f},  // a cover of 1 cm: the tie stays inside the face
        {false, 5, 20, true, 2.5f},   // four corners: the jacket rule needs more
        {true, 5, 25, true, 1.5f},    // a jacket-paired outline of six corners
    };
    for (const Case& c : cases) {
        if (c.lShape) LWall();
        else Outline({{0, 0}, {0, 40}, {20, 40}, {20, 0}});
        TieSegmentInput in;
        in.Cover = c.cover;
        in.MinSide = c.minSide;
        in.JacketLinked = c.jacket;
        virmon::ColumnBarLayout(in, ties, hoop);
        ASSERT_FALSE(ties.Points.empty());
        EXPECT_NEAR(ties.Points[0].X, c.offset, 1e-4) << c.cover << ' ' << c.minSide << ' ' << c.jacket;
        EXPECT_NEAR(ties.Points[0].Y, c.offset, 1e-4) << c.cover << ' ' << c.minSide << ' ' << c.jacket;
    }
}

TEST_F(TieSegmentsTest, ShapedRectangleGetsOneHoopAlongItsOutline) {
    Outline({{-20, -30}, {-20, 30}, {20, 30}, {20, -30}});
    TieSegmentInput in;
    in.ShapeKind = 1;
    in.ShapeValue = true;
    virmon::ColumnBarLayout(in, ties, hoop);
    EXPECT_EQ(ties.Lines.size(), 4u);
    EXPECT_EQ(ties.Points.size(), 4u);
    EXPECT_EQ(ties.Lines[3].To, 1);
}

TEST_F(TieSegmentsTest, OppositeLinesOfOneTagCloseAnInnerTieOverTheHoopPoints) {
    LWall();
    // Along the y leg: line 102 up its outer face, 204 down its inner face.
    AddLine(102, 1, 5, 20, 5, 180);
    AddLine(204, 1, 20, 180, 20, 20);
    TieSegmentInput in;
    in.MinSide = 200;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(ties.Lines.size(), 10u);
    for (std::size_t k = 6; k < 10; ++k) EXPECT_EQ(ties.Lines[k].Kind, 1) << k;
    // Corner 2 is hoop point 2, corner 3 hoop point 3 (tie points 2 and 3);
    // the other two lie 1.5 cm outside the end bars on both sides.
    EXPECT_EQ(ties.Lines[6].To, 2);
    EXPECT_EQ(ties.Lines[7].From, 2);
    EXPECT_EQ(ties.Lines[7].To, 3);
    ExpectPoint(ties.Lines[6].From, 3.5f, 18.5f);
    ExpectPoint(ties.Lines[8].To, 21.5f, 18.5f);
    EXPECT_EQ(ties.Lines[9].To, ties.Lines[6].From);
}

TEST_F(TieSegmentsTest, LineKindsThreeAndFourTakeTheLegPointsOfTheirVertex) {
    // Lines of kind 3 (edge 3) and kind 4 (edge 5) of one tag, anti-parallel
    // across the x leg: corner 2 becomes the end-side leg point filed under
    // vertex 3, corner 3 the start-side leg point filed under vertex 5; both
    // are points of the perimeter legs.
    LWall();
    AddLine(303, 2, 40, 20, 280, 20);
    AddLine(405, 2, 280, 5, 40, 5);
    TieSegmentInput in;
    in.MinSide = 200;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_GE(ties.Lines.size(), 4u);
    const std::size_t p = ties.Lines.size() - 4;
    float perimeterPoints = 0;
    for (std::size_t k = 0; k < p; ++k) perimeterPoints = std::max({perimeterPoints, ties.Lines[k].From, ties.Lines[k].To});
    for (std::size_t k = p; k < p + 4; ++k) EXPECT_EQ(ties.Lines[k].Kind, 1) << k;
    EXPECT_LE(ties.Lines[p].To, perimeterPoints);
    EXPECT_LE(ties.Lines[p + 2].From, perimeterPoints);
    // The other two corners are new points 1.5 cm beside their end bars.
    EXPECT_GT(ties.Lines[p].From, perimeterPoints);
    EXPECT_GT(ties.Lines[p + 2].To, perimeterPoints);
}

TEST_F(TieSegmentsTest, LinesThatDoNotPairAddNoTie) {
    struct Case {
        int kind;
        int code1, code2;
    };
    // The same code on both lines; a rectangle (no ties from bar lines).
    for (const Case c : {Case{3, 102, 102}, Case{1, 102, 204}}) {
        SetUp();
        LWall();
        AddLine(c.code1, 1, 5, 20, 5, 180);
        AddLine(c.code2, 1, 20, 180, 20, 20);
        TieSegmentInput in;
        in.MinSide = 200;
        in.ShapeKind = c.kind;
        virmon::ColumnBarLayout(in, ties, hoop);
        EXPECT_EQ(ties.Lines.size(), 6u) << c.kind << ' ' << c.code2;
    }
}

TEST_F(TieSegmentsTest, WebLineOfKindOneHooksToTheWebLineTwoEdgesOn) {
    LWall();
    AddLine(101, 0, 5, 20, 5, 180);
    AddLine(203, 0, 20, 180, 20, 20);
    TieSegmentInput in;
    in.MinSide = 200;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(ties.Points.size(), 11u);  // the hook's two ends and copies of hoop points 1 and 2
    ASSERT_EQ(ties.Lines.size(), 10u);
    ExpectPoint(10, 1.5f, 1.5f);
    ExpectPoint(11, 1.5f, 198.5f);
    EXPECT_EQ(ties.Lines[6].From, 8);
    EXPECT_EQ(ties.Lines[6].To, 9);
    EXPECT_EQ(ties.Lines[9].From, 10);
    EXPECT_EQ(ties.Lines[9].To, 11);
    // The hook ends 1.5 cm beyond the end bars (the first bar of line 101,
    // the last of 203).
    const auto a = Point(ties, 8), b = Point(ties, 9);
    EXPECT_NEAR(std::hypot(a[0] - 5, a[1] - 20), 1.5, 1e-4);
    EXPECT_NEAR(std::hypot(b[0] - 20, b[1] - 20), 1.5, 1e-4);
}

// Bars of rows `a` and `b` along y = -10 and y = 10, three each.
void TwoRows(int codeLow, int codeHigh) {
    for (const int code : {codeLow, codeHigh})
        for (const float x : {-10.0f, 0.0f, 10.0f}) {
            virmon::ColumnBar bar;
            bar.X = x;
            bar.Y = code == codeLow ? -10.0f : 10.0f;
            bar.SideCode = code == codeLow ? -3 : 4;
            if (x == 0) bar.SideCode = std::abs(bar.SideCode);
            ColumnBars.Bars.push_back(bar);
        }
}

std::set<std::pair<int, int>> Corners(const std::vector<virmon::PixelLine>& lines) {
    std::set<std::pair<int, int>> s;
    for (const auto& l : lines) s.insert({l.X1, l.Y1});
    return s;
}

TEST_F(TieSegmentsTest, TieLineRunsAroundTwoBarRowsEitherWayRound) {
    TwoRows(3, 4);
    const auto lines = virmon::TieOutlineAroundBarRows(100, 100, 2, 3, 4);
    ASSERT_EQ(lines.size(), 6u);
    // 1.8 cm at 2 pixels per cm outside the bar centres; the middle bars move
    // straight out.
    const std::set<std::pair<int, int>> expected = {{76, 76}, {100, 76}, {124, 76}, {124, 124}, {100, 124}, {76, 124}};
    EXPECT_EQ(Corners(lines), expected);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(lines[k].X2, lines[(k + 1) % 6].X1);
        EXPECT_EQ(lines[k].Y2, lines[(k + 1) % 6].Y1);
    }
    // The rows taken the other way round give the same outline.
    EXPECT_EQ(Corners(virmon::TieOutlineAroundBarRows(100, 100, 2, 4, 3)), expected);
}

TEST_F(TieSegmentsTest, TieLineOfNoBarsOrOneBar) {
    EXPECT_TRUE(virmon::TieOutlineAroundBarRows(0, 0, 2, 3, 4).empty());
    virmon::ColumnBar bar;
    bar.SideCode = 5;
    ColumnBars.Bars.push_back(bar);
    const auto lines = virmon::TieOutlineAroundBarRows(10, 10, 2, 5, 6);
    ASSERT_EQ(lines.size(), 1u);
    const std::array<int, 4> line{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2};
    EXPECT_EQ(line, (std::array<int, 4>{14, 10, 14, 10}));  // D = 3.6 towards +x, rounded
}

}  // namespace

namespace {

// The same L turned half round about a corner off the origin: the legs do
// not depend on where the outline lies.
TEST_F(TieSegmentsTest, TurnedHalfRoundAndMovedTheLShapeGivesTheSameLegs) {
    Outline({{12.5f, 12.5f}, {12.5f, -187.5f}, {-12.5f, -187.5f}, {-12.5f, -12.5f}, {-287.5f, -12.5f}, {-287.5f, 12.5f}});
    TieSegmentInput in;
    in.Cover = 3;
    in.MinSide = 200;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(ties.Lines.size(), 6u);
    ExpectPoint(ties.Lines[2].From, -11, -186);
    ExpectPoint(ties.Lines[2].To, -11, 11);
    ExpectPoint(ties.Lines[3].From, 11, -11);
    ExpectPoint(ties.Lines[3].To, -286, -11);
}

}  // namespace

TEST_F(TieSegmentsTest, CounterClockwiseLOutlineKeepsTheHoopInsideAndNoLegAtTheOrigin) {
    // An L of 60 by 60 cm with 30 cm legs, listed counter-clockwise.
    Outline({{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}});
    TieSegmentInput in;
    in.Cover = 3;
    in.MinSide = 60;
    in.ShapeKind = 3;
    virmon::ColumnBarLayout(in, ties, hoop);
    ASSERT_EQ(hoop.size(), 8u);
    EXPECT_NEAR(hoop[4][0], -13.5, 1e-4);  // the re-entrant vertex, inside the L
    EXPECT_NEAR(hoop[4][1], -13.5, 1e-4);
    ASSERT_EQ(ties.Lines.size(), 6u);
    ASSERT_EQ(ties.Points.size(), 7u);
    for (const auto& p : ties.Points) EXPECT_FALSE(p.X == 0 && p.Y == 0);
    // The legs that meet at the re-entrant corner run on to the far hoop lines.
    const auto& l3 = ties.Lines[2];
    ExpectPoint(l3.From, -43.5f, -13.5f);
    ExpectPoint(l3.To, 13.5f, -13.5f);
    const auto& l4 = ties.Lines[3];
    ExpectPoint(l4.From, -13.5f, 13.5f);
    ExpectPoint(l4.To, -13.5f, -43.5f);
}
