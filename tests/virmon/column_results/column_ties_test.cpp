// The tie legs of column sections worked out by hand: a rectangle, an L
// whose legs run across the section, the tie offset rules, the single hoop
// of a shaped rectangle, an inner tie over two opposite bar lines, a hooked
// tie between web lines, and the tie outline around two bar rows.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/design/member_bars.h"

using model::Model;
using VM = model::VerticalMemberRecord;

namespace {

class ColumnTiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model = model::ProjectModel{};
        virmon::ColumnBars = virmon::ColumnBarState{};
        virmon::ColumnTies = virmon::ColumnTieState{};
        virmon::MemberBars = virmon::MemberBarsState{};
        virmon::MemberBars.Options.BarCover = 3;
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        model::WorkBuffers.Vertical[0] = VM{};
        Model.ColumnDivisor = 100;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].SizeX = 60;
        Model.ColumnTable[1].SizeY = 60;
        Model.NodeTable[1].Kind = 1;
    }
    // A closed outline into the work polygon.
    static void Outline(const std::vector<std::pair<double, double>>& pts) {
        common::WorkPolygonState& w = common::WorkPolygon;
        w.WorkPolygonCount = static_cast<std::int32_t>(pts.size()) + 1;
        for (std::size_t k = 0; k <= pts.size(); ++k) {
            w.WorkPolygonX[static_cast<std::int32_t>(k) + 1] = static_cast<float>(pts[k % pts.size()].first);
            w.WorkPolygonY[static_cast<std::int32_t>(k) + 1] = static_cast<float>(pts[k % pts.size()].second);
        }
    }
    static void Polygonal() { Model.ColumnCount = 0; }  // column 1 lies past the rectangular columns
    static void Rectangular() { Model.ColumnCount = 1; }
    static const virmon::SectionDrawingLists& T() { return virmon::ColumnTies.Ties; }
    static std::pair<double, double> Point(float k) {
        const auto& p = T().Points[static_cast<std::size_t>(k) - 1];
        return {p.X, p.Y};
    }
    static void ExpectPoint(float k, double x, double y) {
        EXPECT_NEAR(Point(k).first, x, 1e-4) << k;
        EXPECT_NEAR(Point(k).second, y, 1e-4) << k;
    }
    static void AddLine(std::int32_t code, std::int32_t tag, double x1, double y1, double x2, double y2) {
        virmon::ColumnBarLine l;
        l.Code = code;
        l.Tag = tag;
        l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        virmon::ColumnBars.BarLines.push_back(l);
    }
};

TEST_F(ColumnTiesTest, RectangleGivesOneClosedHoop) {
    Rectangular();
    Model.ColumnTable[1].SizeX = 40;
    Outline({{-20, -30}, {-20, 30}, {20, 30}, {20, -30}});
    const common::WorkPolygonState before = common::WorkPolygon;
    virmon::ColumnTieLayout(1, 0);
    ASSERT_EQ(T().Points.size(), 4u);
    ASSERT_EQ(T().Lines.size(), 4u);
    ExpectPoint(1, -18.5, -28.5);
    ExpectPoint(2, -18.5, 28.5);
    ExpectPoint(3, 18.5, 28.5);
    ExpectPoint(4, 18.5, -28.5);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(T().Lines[i].From, static_cast<float>(i + 1));
        EXPECT_EQ(T().Lines[i].To, static_cast<float>((i + 1) % 4 + 1));
        EXPECT_EQ(T().Lines[i].Kind, 0);
    }
    EXPECT_EQ(common::WorkPolygon.WorkPolygonX[2], before.WorkPolygonX[2]);
}

TEST_F(ColumnTiesTest, LegsOfAnLRunAcrossTheSection) {
    Polygonal();
    Outline({{0, 0}, {0, 60}, {30, 60}, {30, 30}, {60, 30}, {60, 0}});
    virmon::ColumnTieLayout(1, 0);
    // Six legs; the two at the re-entrant corner (28.5, 28.5) run on to the
    // far hoop lines, so that corner is no tie point and two new ones come in.
    ASSERT_EQ(T().Lines.size(), 6u);
    ASSERT_EQ(T().Points.size(), 7u);
    ExpectPoint(1, 1.5, 1.5);
    ExpectPoint(2, 1.5, 58.5);
    ExpectPoint(3, 28.5, 58.5);
    ExpectPoint(4, 28.5, 1.5);
    ExpectPoint(5, 1.5, 28.5);
    ExpectPoint(6, 58.5, 28.5);
    ExpectPoint(7, 58.5, 1.5);
    EXPECT_EQ(T().Lines[2].From, 3);
    EXPECT_EQ(T().Lines[2].To, 4);
    EXPECT_EQ(T().Lines[3].From, 5);
    EXPECT_EQ(T().Lines[3].To, 6);
    // The hoop itself keeps the re-entrant corner.
    EXPECT_NEAR(virmon::ColumnTies.HoopX[4], 28.5, 1e-6);
    EXPECT_NEAR(virmon::ColumnTies.HoopY[4], 28.5, 1e-6);
}

TEST_F(ColumnTiesTest, OutlineTheOtherWayRoundKeepsTheHoopInside) {
    // The L of the test above listed counter-clockwise: the same six legs
    // inside the section (the outline's direction turns the offset round).
    Polygonal();
    Outline({{60, 0}, {60, 30}, {30, 30}, {30, 60}, {0, 60}, {0, 0}});
    virmon::ColumnTieLayout(1, 0);
    ASSERT_EQ(T().Lines.size(), 6u);
    for (const auto& p : T().Points) {
        EXPECT_GE(p.X, 1.5 - 1e-4);
        EXPECT_GE(p.Y, 1.5 - 1e-4);
        EXPECT_LE(p.X, 58.5 + 1e-4);
        EXPECT_LE(p.Y, 58.5 + 1e-4);
        EXPECT_FALSE(p.X > 28.5 + 1e-4 && p.Y > 28.5 + 1e-4) << p.X << " " << p.Y;
    }
}

TEST_F(ColumnTiesTest, TieOffsetRules) {
    struct Case {
        double cover;
        std::int16_t side;
        std::int16_t link;
        bool hexagon;
        double offset;
    };
    const Case cases[] = {
        {5, 20, 0, false, 2.5}, {5, 25, 0, false, 3.5}, {3, 60, 0, false, 1.5}, {5, 60, 7, true, 1.5}, {5, 60, 7, false, 3.5},
    };
    for (const Case& c : cases) {
        SetUp();
        Polygonal();
        virmon::MemberBars.Options.BarCover = c.cover;
        Model.ColumnTable[1].SizeX = c.side;
        model::WorkBuffers.Vertical[0].Set(VM::LinkedMember, c.link);
        if (c.hexagon) Outline({{0, 0}, {0, 40}, {30, 40}, {60, 40}, {60, 0}, {30, 0}});
        else Outline({{0, 0}, {0, 40}, {60, 40}, {60, 0}});
        virmon::ColumnTieLayout(1, 0);
        ASSERT_FALSE(T().Points.empty());
        EXPECT_NEAR(Point(1).first, c.offset, 1e-5) << c.cover << " " << c.side;
        EXPECT_NEAR(Point(1).second, c.offset, 1e-5) << c.cover << " " << c.side;
    }
}

TEST_F(ColumnTiesTest, ShapedRectangleGetsASingleHoopWithItsCorners) {
    Rectangular();
    Model.NodeTable[1].V11 = 12;
    Outline({{-30, -30}, {-30, 0}, {-30, 30}, {0, 35}, {30, 30}, {30, -30}});
    for (int k = 1; k <= 4; ++k) model::ColumnOutlineSides.CornerIndex[k] = k == 1 ? 1 : k + 1;
    virmon::ColumnTieLayout(1, 0);
    EXPECT_EQ(T().Lines.size(), 6u);
    // One tie point per outline vertex; the last segment closes on the first.
    ASSERT_EQ(T().Points.size(), 6u);
    EXPECT_EQ(T().Lines[5].To, 1);
    int marks = 0;
    for (const auto& p : T().Points) marks += p.Flag;
    EXPECT_EQ(marks, 4);
    EXPECT_EQ(T().Points[0].Flag, 1);
    EXPECT_EQ(T().Points[1].Flag, 0);
}

TEST_F(ColumnTiesTest, SlitIsClosedOntoOneLine) {
    // A 40 x 60 outline with a notch 1 cm wide and 20 deep from its left
    // face: the two notch faces lie along each other, and the slit closes.
    Rectangular();
    const std::vector<std::pair<double, double>> slit = {{0, 0}, {40, 0}, {40, 60}, {0, 60},
                                                         {0, 31}, {20, 31}, {20, 30}, {0, 30}};
    const auto ys = [] {
        std::vector<float> v;
        for (int k = 5; k <= 8; ++k) v.push_back(common::WorkPolygon.WorkPolygonY[k]);
        return v;
    };
    // The general path gives the outline back as it was.
    Outline(slit);
    virmon::ColumnTieLayout(1, 0);
    EXPECT_EQ(ys(), (std::vector<float>{31, 31, 30, 30}));
    EXPECT_FALSE(T().Lines.empty());
    // The single hoop of a shaped rectangle keeps the closed slit: the notch
    // faces on one line.
    Model.NodeTable[1].V11 = 1;
    Outline(slit);
    virmon::ColumnTieLayout(1, 0);
    const std::vector<float> closed = ys();
    EXPECT_FLOAT_EQ(closed[0], closed[3]) << closed[0] << " " << closed[1] << " " << closed[2] << " " << closed[3];
    EXPECT_FLOAT_EQ(closed[1], closed[2]);
    EXPECT_EQ(T().Lines.size(), 8u);
}

TEST_F(ColumnTiesTest, InnerTieOverTwoOppositeLinesOfOneTag) {
    Polygonal();
    Outline({{0, 0}, {0, 40}, {30, 40}, {60, 40}, {60, 0}, {30, 0}});
    AddLine(102, 1, 5, 35, 25, 35);
    AddLine(204, 1, 25, 5, 5, 5);
    virmon::ColumnTieLayout(1, 0);
    // The hoop: six points (the straight middle points stay corners).
    ASSERT_EQ(T().Lines.size(), 10u);
    ASSERT_EQ(T().Points.size(), 8u);
    ExpectPoint(2, 1.5, 38.5);
    ExpectPoint(3, 30, 38.5);
    // C1 and C4 lie 1.5 outside both sides of the bars' quadrilateral.
    ExpectPoint(7, 3.5, 36.5);
    ExpectPoint(8, 3.5, 3.5);
    const float expected[4][2] = {{7, 2}, {2, 3}, {3, 8}, {8, 7}};
    for (int k = 0; k < 4; ++k) {
        const auto& l = T().Lines[static_cast<std::size_t>(6 + k)];
        EXPECT_EQ(l.From, expected[k][0]) << k;
        EXPECT_EQ(l.To, expected[k][1]) << k;
        EXPECT_EQ(l.Kind, 1);
    }
}

TEST_F(ColumnTiesTest, SameCodeOrSameDirectionDoesNotPair) {
    Polygonal();
    Outline({{0, 0}, {0, 40}, {30, 40}, {60, 40}, {60, 0}, {30, 0}});
    AddLine(102, 1, 5, 35, 25, 35);
    AddLine(102, 1, 25, 5, 5, 5);
    AddLine(204, 2, 5, 20, 25, 20);
    AddLine(203, 2, 5, 10, 25, 10);
    virmon::ColumnTieLayout(1, 0);
    EXPECT_EQ(T().Lines.size(), 6u);
}

TEST_F(ColumnTiesTest, HookedTieBetweenWebLines) {
    Polygonal();
    Outline({{0, 0}, {0, 40}, {30, 40}, {60, 40}, {60, 0}, {30, 0}});
    AddLine(101, 0, 3, 5, 3, 35);
    AddLine(203, 0, 35, 37, 55, 37);
    virmon::ColumnTieLayout(1, 0);
    ASSERT_EQ(T().Lines.size(), 10u);
    ASSERT_EQ(T().Points.size(), 10u);
    // A and B moved 1.5 beyond and beside the end bars, then copies of hoop points 1 and 2.
    double th = std::atan2(-(37.0 - 5.0), 55.0 - 3.0);
    if (th < 0) th += 2 * M_PI;
    ExpectPoint(7, 3 + 1.5 * std::cos(3.93 - th), 5 + 1.5 * std::sin(3.93 - th));
    ExpectPoint(8, 55 + 1.5 * std::cos(5.5 - th), 37 + 1.5 * std::sin(5.5 - th));
    ExpectPoint(9, 1.5, 1.5);
    ExpectPoint(10, 1.5, 38.5);
    const float expected[4][2] = {{7, 8}, {7, 9}, {8, 10}, {9, 10}};
    for (int k = 0; k < 4; ++k) {
        const auto& l = T().Lines[static_cast<std::size_t>(6 + k)];
        EXPECT_EQ(l.From, expected[k][0]) << k;
        EXPECT_EQ(l.To, expected[k][1]) << k;
        EXPECT_EQ(l.Kind, 1);
    }
}

TEST_F(ColumnTiesTest, RectangleAndCircleClearTheirBarLines) {
    Rectangular();
    Outline({{-30, -30}, {-30, 30}, {30, 30}, {30, -30}});
    AddLine(102, 1, 5, 35, 25, 35);
    virmon::ColumnTieLayout(1, 0);
    EXPECT_EQ(virmon::ColumnBars.BarLineCount(), 0);
    EXPECT_EQ(T().Lines.size(), 4u);
}

TEST_F(ColumnTiesTest, TieOutlineAroundTwoRows) {
    virmon::ColumnBarState& s = virmon::ColumnBars;
    const auto bar = [&s](float x, float y, std::int32_t code) {
        virmon::ColumnBar b;
        b.X = x, b.Y = y, b.SideCode = code;
        s.Bars.push_back(b);
    };
    bar(-10, -20, -3), bar(0, -20, 3), bar(10, -20, -3);
    bar(-10, 20, -4), bar(0, 20, 4), bar(10, 20, -4);
    const double scale = 2;
    const std::vector<virmon::PixelLine> lines = virmon::TieOutlineAroundBarRows(100, 100, scale, 3, 4);
    ASSERT_EQ(lines.size(), 6u);
    // 1.8 x 2 = 3.6 pixels outside the bars: x 76.4..123.6, y 56.4..143.6, rounded.
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (const auto& l : lines) {
        minX = std::min({minX, l.X1, l.X2});
        maxX = std::max({maxX, l.X1, l.X2});
        minY = std::min({minY, l.Y1, l.Y2});
        maxY = std::max({maxY, l.Y1, l.Y2});
    }
    EXPECT_EQ(minX, 76);
    EXPECT_EQ(maxX, 124);
    EXPECT_EQ(minY, 56);
    EXPECT_EQ(maxY, 144);
    // The middle bar of a row moves straight out.
    EXPECT_EQ(lines[1].X1, 100);
    EXPECT_EQ(lines[1].Y1, 56);
    // The same loop the other way round gives the same outline.
    for (auto& b : s.Bars) b.SideCode = b.SideCode == 0 ? 0 : (std::abs(b.SideCode) == 3 ? 4 : 3);
    const std::vector<virmon::PixelLine> back = virmon::TieOutlineAroundBarRows(100, 100, scale, 3, 4);
    ASSERT_EQ(back.size(), 6u);
    int bMinX = 1000, bMaxY = -1000;
    for (const auto& l : back) {
        bMinX = std::min({bMinX, l.X1, l.X2});
        bMaxY = std::max({bMaxY, l.Y1, l.Y2});
    }
    EXPECT_EQ(bMinX, 76);
    EXPECT_EQ(bMaxY, 144);
    EXPECT_TRUE(virmon::TieOutlineAroundBarRows(100, 100, scale, 5, 6).empty());
    // A lone bar: a line of no length D pixels along x.
    s.Bars.assign(1, virmon::ColumnBar{});
    bar(5, 5, 5);
    const std::vector<virmon::PixelLine> one = virmon::TieOutlineAroundBarRows(100, 100, scale, 5, 6);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].X1, 114);  // 110 + 3.6
    EXPECT_EQ(one[0].Y1, 110);
    EXPECT_EQ(one[0].X2, one[0].X1);
    EXPECT_EQ(one[0].Y2, one[0].Y1);
}

}  // namespace
