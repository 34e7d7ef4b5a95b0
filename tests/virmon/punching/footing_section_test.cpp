/*
 * Checks the critical perimeter that is laid half the effective depth outside a column outline and
 * cut at the footing edges. Section builds the real result, while Sums adds up the expected
 * segments by its own arithmetic and ExpectSums compares the two. The cases go from a column well
 * inside the footing to one at an edge, one in a corner and a footing with no room for a
 * perimeter, then to round outlines with few and with too many points.
 */
#include "virmon/punching/footing_section.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using virmon::FootingPunchingSection;

// A 200 x 200 footing 60 thick with d = 50, around a square column outline.
FootingPunchingSection Section(double x0, double y0, double x1, double y1, bool clockwise = false) {
    FootingPunchingSection s;
    s.Bx = 200;
    s.By = 200;
    s.h = 60;
    s.d = 50;
    s.Kind = 1;
    // Outlines are 1-based, with an unused 0 in front, and closed by repeating the first point:
    // four corners take six entries.
    std::vector<double> xs{0, x0, x1, x1, x0, x0}, ys{0, y0, y0, y1, y1, y0};
    // The same square from the same corner, walked the other way round. The comma joins both
    // assignments, so the condition governs xs and ys together.
    if (clockwise) xs = {0, x0, x0, x1, x1, x0}, ys = {0, y0, y1, y1, y0, y0};
    virmon::FootingSectionFromOutline(xs, ys, s);
    return s;
}

// The terms of one segment as the section sums them.
struct Sums {
    double Up = 0, Ac = 0, Sx = 0, Sy = 0;
    std::vector<std::array<double, 4>> segs;
    void Add(double x1, double y1, double x2, double y2) {
        segs.push_back({x1, y1, x2, y2});
        const double L = std::hypot(x2 - x1, y2 - y1);
        Up += L;
        Ac += L * 50;
        Sx += (x1 + x2) / 2 * L * 50;
        Sy += (y1 + y2) / 2 * L * 50;
    }
    // Needs every segment added first, because the distances are taken from the centroid of the
    // whole set; that is why the segments are stored and walked a second time.
    void Inertia(double& Ix, double& Iy) const {
        const double xc = Sx / Ac, yc = Sy / Ac;
        Ix = Iy = 0;
        for (const auto& g : segs) {
            const double L = std::hypot(g[2] - g[0], g[3] - g[1]);
            const double xm = (g[0] + g[2]) / 2, ym = (g[1] + g[3]) / 2;
            // For L = 90 this is 90³·60/12 + 50³·90/12 = 3645000 + 937500 = 4582500.
            const double I0 = L * L * L * 60 / 12 + 50.0 * 50 * 50 * L / 12;
            // A segment adds its own inertia to one axis only, so the segments must run parallel
            // to the axes; a slanting one would be counted as vertical.
            const bool horizontal = g[1] == g[3];
            Ix += (horizontal ? I0 : 0) + L * 50 * (xm - xc) * (xm - xc);
            Iy += (horizontal ? 0 : I0) + L * 50 * (ym - yc) * (ym - yc);
        }
    }
};

void ExpectSums(const FootingPunchingSection& s, const Sums& w) {
    EXPECT_NEAR(s.Up, w.Up, 1e-3);
    EXPECT_NEAR(s.Ac, w.Ac, 1e-1);
    EXPECT_NEAR(s.xc, w.Sx / w.Ac, 1e-4);
    EXPECT_NEAR(s.yc, w.Sy / w.Ac, 1e-4);
    double Ix = 0, Iy = 0;
    w.Inertia(Ix, Iy);
    // Compared as ratios, since values near 27 million would make a fixed tolerance hard to
    // choose.
    EXPECT_NEAR(s.Ix / Ix, 1, 1e-5);
    EXPECT_NEAR(s.Iy / Iy, 1, 1e-5);
}

TEST(FootingSectionTest, CentredSquareColumnGivesTheSquareAtHalfTheDepth) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        const FootingPunchingSection s = Section(80, 80, 120, 120, clockwise);
        EXPECT_FALSE(s.Cut);
        ASSERT_EQ(s.Count, 4);
        EXPECT_EQ(s.Kept, 4);
        EXPECT_EQ(s.SegmentCount, 4);
        // Up = 4 (b + d) = 4 x 90.
        EXPECT_NEAR(s.Up, 360, 1e-3);
        EXPECT_NEAR(s.A, 8100, 1e-2);
        Sums w;
        // The column faces at 80 and 120 move out by d/2 = 25, to 55 and 145.
        w.Add(55, 55, 145, 55);
        w.Add(145, 55, 145, 145);
        w.Add(145, 145, 55, 145);
        w.Add(55, 145, 55, 55);
        ExpectSums(s, w);
        // Ix = 2 (90³·60/12 + 50³·90/12) + 2 · 90·50·45².
        EXPECT_NEAR(s.Ix, 27390000, 30);
        // With the centroid at 100, the sides at 55 and 145 are equally far away; the test expects
        // 145.
        EXPECT_NEAR(std::fabs(s.xfar), 145, 1e-4);
        EXPECT_NEAR(s.bx, 90, 1e-4);
        EXPECT_NEAR(s.by, 90, 1e-4);
    }
}

TEST(FootingSectionTest, ColumnAtAFootingEdgeKeepsTheThreeSidesInside) {
    // The left side would fall at -25, outside the footing, so the horizontal sides stop at x = 0
    // and measure 65: Up = 65 + 90 + 65 = 220.
    const FootingPunchingSection s = Section(0, 80, 40, 120);
    EXPECT_TRUE(s.Cut);
    ASSERT_EQ(s.Count, 4);
    EXPECT_EQ(s.SegmentCount, 3);
    EXPECT_NEAR(s.X[1], 0, 1e-4);
    EXPECT_NEAR(s.Y[1], 55, 1e-4);
    Sums w;
    w.Add(0, 55, 65, 55);
    w.Add(65, 55, 65, 145);
    w.Add(65, 145, 0, 145);
    ExpectSums(s, w);
    EXPECT_NEAR(s.Up, 220, 1e-3);
    // The closing segment along the footing edge is there but takes no part.
    EXPECT_NEAR(s.Segments[4].Length, 90, 1e-3);
    EXPECT_NEAR(s.bx, 65, 1e-4);
    EXPECT_NEAR(s.by, 90, 1e-4);
}

TEST(FootingSectionTest, ColumnInAFootingCornerTakesTheCornerBetweenTheCrossings) {
    // Both the left and lower sides fall outside. What remains is the two crossings (65, 0) and
    // (0, 65) with the vertex (65, 65) between them, hence three kept points and two segments.
    const FootingPunchingSection s = Section(0, 0, 40, 40);
    EXPECT_TRUE(s.Cut);
    ASSERT_EQ(s.Count, 4);
    EXPECT_EQ(s.Kept, 3);
    EXPECT_EQ(s.SegmentCount, 2);
    // The appended footing corner closes the list.
    EXPECT_NEAR(s.X[4], 0, 1e-6);
    EXPECT_NEAR(s.Y[4], 0, 1e-6);
    Sums w;
    w.Add(65, 0, 65, 65);
    w.Add(65, 65, 0, 65);
    ExpectSums(s, w);
    EXPECT_NEAR(s.A, 65 * 65, 1e-2);
}

TEST(FootingSectionTest, FootingInsideThePerimeterLeavesNoSection) {
    FootingPunchingSection s;
    s.Bx = s.By = 30;
    s.h = 60;
    s.d = 50;
    // The column fills the footing, so the perimeter would run from -25 to 55, beyond all four
    // edges at 0 and 30.
    virmon::FootingSectionFromOutline({0, 0, 30, 30, 0, 0}, {0, 0, 0, 30, 30, 0}, s);
    EXPECT_EQ(s.Ac, 0);
    EXPECT_EQ(s.SegmentCount, 0);
}

TEST(FootingSectionTest, CircularOutlineKeepsEveryPoint) {
    FootingPunchingSection s;
    s.Bx = s.By = 400;
    s.h = 60;
    s.d = 50;
    s.Kind = 2;
    std::vector<double> xs{0}, ys{0};
    // Runs to 20 inclusive: the 21st point repeats the first and closes the outline, leaving 20
    // distinct points.
    for (int i = 0; i <= 20; ++i) {
        const double a = 2 * 3.141592653589793 * i / 20;
        xs.push_back(200 + 25 * std::cos(a));
        ys.push_back(200 + 25 * std::sin(a));
    }
    virmon::FootingSectionFromOutline(xs, ys, s);
    EXPECT_EQ(s.Count, 20);
    EXPECT_EQ(s.Kept, 20);
    EXPECT_FALSE(s.Cut);
}

TEST(FootingSectionTest, APerimeterPastTheTablesIsNotBuilt) {
    FootingPunchingSection s;
    s.Bx = s.By = 1000;
    s.h = 60;
    s.d = 50;
    std::vector<double> xs{0}, ys{0};
    // The circle stays far from the edges of the 1000 wide footing, so the number of points, not a
    // cut, is what stops the build.
    for (int i = 0; i <= 150; ++i) {
        const double a = 2 * 3.141592653589793 * i / 150;
        xs.push_back(500 + 100 * std::cos(a));
        ys.push_back(500 + 100 * std::sin(a));
    }
    virmon::FootingSectionFromOutline(xs, ys, s);
    EXPECT_TRUE(s.Overflow);
    EXPECT_EQ(s.Count, 0);
    EXPECT_EQ(s.Ac, 0);
}

}  // namespace
