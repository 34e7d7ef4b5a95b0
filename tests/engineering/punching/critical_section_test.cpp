// The critical section of a column from its outline: an interior square
// column (hand-worked Up, Ex, Ey, Ix = Iy), a long rectangle whose long
// sides count near their ends only under the older side factor (and keep
// the pieces along a free edge when the column has a wall direction), a
// point in line that the hull drops, and an edge column whose outer side
// lies on a free slab edge. The viewer's punching check and the printed
// chapter build their sections with it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engineering/punching/critical_section.h"

namespace engineering::test {
namespace {


// A counter-clockwise outline through the given points, closed, with the
// thickness h at every vertex and every edge marked as facing slab.
PunchingOutline Outline(const std::vector<std::pair<double, double>>& pts, double h) {
    PunchingOutline o;
    o.Resize(static_cast<std::int32_t>(pts.size()) + 1);
    for (std::size_t i = 0; i <= pts.size(); ++i) {
        const auto& p = pts[i % pts.size()];
        o.X[i + 1] = p.first, o.Y[i + 1] = p.second, o.Thickness[i + 1] = h;
        o.EdgeMark[i + 1] = 1, o.VertexMark[i + 1] = 1;
    }
    return o;
}

double Up(const CriticalSection& cs) {
    double u = 0;
    for (const auto& g : cs.Kept) u += std::hypot(g.X2 - g.X1, g.Y2 - g.Y1);
    return u;
}

CriticalSectionRules Rules(int factor = 2) {
    CriticalSectionRules r;
    r.d = 20, r.h = 25, r.OrientationSign = -1, r.SideFactor = factor;
    return r;
}

const auto Everywhere = [](double, double) { return 1; };

// Directions are single-precision angles: points agree to 1e-4 cm.
TEST(CriticalSectionTest, InteriorSquareColumn) {
    PunchingOutline o = Outline({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, 25);
    const CriticalSection cs = BuildCriticalSection(o, Rules(), Everywhere);
    EXPECT_EQ(cs.HullCount, 4);
    ASSERT_EQ(cs.Kept.size(), 4u);
    EXPECT_NEAR(Up(cs), 4 * (40 + 20), 1e-4);  // 4 (b + d)
    EXPECT_NEAR(cs.PerimeterX[1], 30, 1e-4);
    EXPECT_NEAR(cs.PerimeterY[1], -30, 1e-4);
    EXPECT_NEAR(std::fabs(cs.Ap), 3600, 1e-6);
    engineering::PunchingSection s;
    ASSERT_TRUE(engineering::PunchingSectionProperties(cs.Kept, 20, 25, s));
    EXPECT_NEAR(s.Xc, 0, 1e-4);
    EXPECT_NEAR(s.Yc, 0, 1e-4);
    EXPECT_NEAR(s.Ix, s.Iy, 0.1);
    // Two sides along x (cos 1): 60³·25/12 + 60·20³/12 each; two along y: 60·20·30² each.
    const double own = 60.0 * 60 * 60 * 25 / 12 + 60.0 * 20 * 20 * 20 / 12;
    EXPECT_NEAR(s.Ix, 2 * own + 2 * 60 * 20 * 900.0, 0.1);
}

TEST(CriticalSectionTest, LongSidesCountNearTheirEnds) {
    struct Case {
        int factor;
        std::size_t segments;
        double up;
    };
    for (const Case c : {Case{2, 6, 2 * 50 + 4 * 70}, Case{3, 4, 2 * 50 + 2 * 170}}) {
        PunchingOutline o = Outline({{-15, -75}, {15, -75}, {15, 75}, {-15, 75}}, 25);
        const CriticalSection cs = BuildCriticalSection(o, Rules(c.factor), Everywhere);
        EXPECT_EQ(cs.Kept.size(), c.segments) << c.factor;
        EXPECT_NEAR(Up(cs), c.up, 1e-4) << c.factor;
    }
    // A column with wall joints keeps its sides whole.
    PunchingOutline o = Outline({{-15, -75}, {15, -75}, {15, 75}, {-15, 75}}, 25);
    CriticalSectionRules r = Rules(2);
    r.PanelEndCount = 1;
    EXPECT_NEAR(Up(BuildCriticalSection(o, r, Everywhere)), 440, 1e-4);
}

// The same 30 x 150 outline with no slab along its face at +x: the two
// pieces of that long side (70 cm each) lie along a free edge and drop out,
// Up = 50 + 50 + 2 x 70 = 240, unless the column has a wall direction: then
// the ends of every cut side count as beam sides, and the pieces along the
// free edge stay (Up = 380).
TEST(CriticalSectionTest, AWallDirectionKeepsTheCutPiecesAlongAFreeEdge) {
    struct Case {
        std::int32_t direction;
        std::size_t kept, dropped;
        double up;
    };
    for (const Case c : {Case{0, 4, 2, 240}, Case{1, 6, 0, 380}, Case{2, 6, 0, 380}}) {
        PunchingOutline o = Outline({{-15, -75}, {15, -75}, {15, 75}, {-15, 75}}, 25);
        o.EdgeMark[2] = 0;
        CriticalSectionRules r = Rules(2);
        r.DirectionCode = c.direction;
        const CriticalSection cs = BuildCriticalSection(o, r, Everywhere);
        EXPECT_EQ(cs.Kept.size(), c.kept) << c.direction;
        EXPECT_EQ(cs.Dropped.size(), c.dropped) << c.direction;
        EXPECT_NEAR(Up(cs), c.up, 1e-4) << c.direction;
    }
}

TEST(CriticalSectionTest, APointInLineLeavesTheHull) {
    PunchingOutline o = Outline({{-20, -20}, {0, -20}, {20, -20}, {20, 20}, {-20, 20}}, 25);
    const CriticalSection cs = BuildCriticalSection(o, Rules(), Everywhere);
    EXPECT_EQ(cs.HullCount, 4);
    EXPECT_NEAR(Up(cs), 240, 1e-4);
}

TEST(CriticalSectionTest, EdgeColumnDropsItsFreeEdge) {
    PunchingOutline o = Outline({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, 25);
    o.EdgeMark[2] = 0;  // the face at the largest x has no slab
    const auto slab = [](double x, double) { return x > 20 ? 0 : 1; };
    const CriticalSection cs = BuildCriticalSection(o, Rules(), slab);
    EXPECT_EQ(o.Thickness[2], 0);
    EXPECT_EQ(o.Thickness[3], 0);
    ASSERT_EQ(cs.Dropped.size(), 1u);
    EXPECT_NEAR(cs.Dropped[0].X1, 20, 1e-4);  // the perimeter ends at the slab edge
    EXPECT_NEAR(cs.Dropped[0].Y1, -30, 1e-4);
    EXPECT_EQ(cs.Kept.size(), 3u);
    EXPECT_NEAR(Up(cs), 50 + 60 + 50, 1e-4);
}

}  // namespace
}  // namespace engineering::test
