#include "engineering/design/section_outline_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engineering::OutlineBarInput;
using engineering::OutlineBarRules;
using engineering::OutlinePoint;

// The two edge tests the programs pass: a point less than 0.01 off the
// edge's line, within the edge (the viewer's also at either end).
bool Within(OutlinePoint p, OutlinePoint a, OutlinePoint b, bool endsCount) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l <= 0) return false;
    const double h = std::fabs((a.y - b.y) * p.x + (b.y - p.y) * a.x + (p.y - a.y) * b.x) / l;
    const double da = std::hypot(p.x - a.x, p.y - a.y), db = std::hypot(p.x - b.x, p.y - b.y);
    if (endsCount && (da < 0.01 || db < 0.01)) return true;
    const double m = std::max(da, db), s = std::sqrt(std::max(m * m - h * h, 0.0));
    return s < l && h < 0.01;
}
bool EndsCount(OutlinePoint p, OutlinePoint a, OutlinePoint b) { return Within(p, a, b, true); }
bool InnerOnly(OutlinePoint p, OutlinePoint a, OutlinePoint b) { return Within(p, a, b, false); }

const OutlineBarRules Viewer{true, EndsCount};
const OutlineBarRules Printer{false, InnerOnly};

// A 30 x 60 section whose face x = +15 arches out to x = 18 at mid-height,
// in section axes: points 1 to 5 clockwise, point 6 repeating point 1, the
// corners at points 1, 2, 3 and 5. The column stands 10 cm and 5 cm off its
// node and its node is turned by 90 degrees, so the outline arrives in plan
// axes: turned by -90 degrees about the section's centre and moved off.
OutlineBarInput ArchedSection(bool counterClockwiseCorners = false) {
    const OutlinePoint section[6] = {{-15, -30}, {-15, 30}, {15, 30}, {18, 0}, {15, -30}, {-15, -30}};
    auto plan = [](OutlinePoint p) { return OutlinePoint{p.y + 10, -p.x + 5}; };
    OutlineBarInput in;
    in.Rectangle = {{{-15, -30}, {-15, 30}, {15, 30}, {15, -30}}};
    for (const OutlinePoint& p : section) in.Outline.push_back(plan(p));
    in.Corners = {{plan(section[0]), plan(section[1]), plan(section[2]), plan(section[4])}};
    in.CornerPoints = {1, 2, 3, 5};
    if (counterClockwiseCorners) {
        std::reverse(in.Corners.begin(), in.Corners.end());
        std::reverse(in.CornerPoints.begin(), in.CornerPoints.end());
    }
    in.Angle = 90;
    in.Cover = 3;
    return in;
}

// Worked by hand: the arched face's bar line runs from (12, 27) to (12, -27)
// on the rectangle. Its middle bar goes to the middle of the cover path,
// which is the arch point (18, 0) moved in by 3 along its bisector (the x
// axis) by 3 / sin(atan 10) = 0.3 * sqrt(101): x = 14.985037. A bar of the
// straight face x = -12 keeps its place. A corner bar just past the corner
// (12, 27) lies at the end of two edges: the viewer's test takes it to the
// end of edge 2 on the cover path, the inset corner where y = 27 meets the
// arched side moved in by 3: x = 15 + 0.3 - 0.3 * sqrt(101) = 12.285037;
// the printer's test finds it on no edge, so it stays. A bar inside stays.
TEST(CarryBarsOntoOutline, BothRuleSets) {
    struct Row {
        const char* name;
        const OutlineBarRules* rules;
        bool counterClockwise;
        OutlinePoint bar, expected;
    };
    const Row rows[] = {
        {"viewer, arched face", &Viewer, false, {12, 0}, {14.985037, 0}},
        {"printer, arched face", &Printer, false, {12, 0}, {14.985037, 0}},
        {"viewer, straight face", &Viewer, false, {-12, -13.5}, {-12, -13.5}},
        {"printer, straight face", &Printer, false, {-12, -13.5}, {-12, -13.5}},
        {"viewer, corner bar", &Viewer, false, {12.003, 27.003}, {12.285037, 27}},
        {"printer, corner bar", &Printer, false, {12.003, 27.003}, {12.003, 27.003}},
        {"viewer, inside", &Viewer, false, {0, 0}, {0, 0}},
        {"printer, inside", &Printer, false, {0, 0}, {0, 0}},
        // Corners given counter-clockwise are put in order with their outline
        // points, so the arched face's bars still go onto the arch.
        {"viewer, corners reversed", &Viewer, true, {12, 0}, {14.985037, 0}},
        {"printer, corners reversed", &Printer, true, {12, 0}, {14.985037, 0}},
        {"printer, corners reversed, straight face", &Printer, true, {-12, 10}, {-12, 10}},
    };
    for (const Row& row : rows) {
        std::vector<OutlinePoint> bars = {row.bar};
        const engineering::OutlineBarResult r = engineering::CarryBarsOntoOutline(ArchedSection(row.counterClockwise), bars, *row.rules);
        EXPECT_NEAR(bars[0].x, row.expected.x, 1e-4) << row.name;
        EXPECT_NEAR(bars[0].y, row.expected.y, 1e-4) << row.name;
        // The outline is back in the section's axes, the corners clockwise
        // with their own points.
        ASSERT_EQ(r.Outline.size(), 6u) << row.name;
        EXPECT_NEAR(r.Outline[3].x, 18, 1e-4) << row.name;
        EXPECT_NEAR(r.Outline[3].y, 0, 1e-4) << row.name;
        EXPECT_EQ(r.CornerPoints, (std::array<std::int32_t, 4>{1, 2, 3, 5})) << row.name;
        EXPECT_NEAR(r.OutlineCorners[2].x, 12, 1e-4) << row.name;
        EXPECT_NEAR(r.OutlineCorners[2].y, 27, 1e-4) << row.name;
    }
}

// An angle that rounds to 0 leaves the outline unturned (only centred); a
// quarter turn of the laid-out section turns it with or without an angle.
TEST(CarryBarsOntoOutline, TurnsOnlyForARoundedAngleOrAQuarterTurn) {
    for (const OutlineBarRules* rules : {&Viewer, &Printer}) {
        OutlineBarInput in = ArchedSection();
        for (OutlinePoint& p : in.Outline) p = {p.x - 10, p.y - 5};
        for (OutlinePoint& p : in.Corners) p = {p.x - 10, p.y - 5};
        in.Angle = 0.4;
        std::vector<OutlinePoint> bars;
        engineering::OutlineBarResult r = engineering::CarryBarsOntoOutline(in, bars, *rules);
        EXPECT_NEAR(r.Outline[3].x, 0, 1e-5);  // (18, 0) turned by -90 degrees
        EXPECT_NEAR(r.Outline[3].y, -18, 1e-5);
        in.QuarterTurn = true;
        in.Angle = 0;
        r = engineering::CarryBarsOntoOutline(in, bars, *rules);
        EXPECT_NEAR(r.Outline[3].x, 18, 1e-4);
        EXPECT_NEAR(r.Outline[3].y, 0, 1e-4);
    }
}

// An outline whose corners have no outline points keeps every bar.
TEST(CarryBarsOntoOutline, UnmarkedCornersKeepTheBars) {
    OutlineBarInput in = ArchedSection();
    in.CornerPoints = {0, 0, 0, 0};
    std::vector<OutlinePoint> bars = {{12, 0}, {-12, 10}, {0, 27}};
    const std::vector<OutlinePoint> before = bars;
    engineering::CarryBarsOntoOutline(in, bars, Printer);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_DOUBLE_EQ(bars[i].x, before[i].x) << i;
        EXPECT_DOUBLE_EQ(bars[i].y, before[i].y) << i;
    }
}

// The point along the cover path at a fraction of its length; a fraction a
// rounding above 1 ends at the last point instead of running off the path.
// A square corner at (1000.1, 2000.3) cm, its sides to +x and +y, cover 3:
// the inset point lies 3 / sin 45° along the bisector, at (1003.1, 2003.3).
// The viewer holds it as singles, 1003.09998 and 2003.30005; the printer as
// it is.
TEST(InsetPoint, APointHeldByEachProgramsPrecision) {
    const engineering::OutlinePoint p{1000.1, 2000.3}, along{1010.1, 2000.3}, up{1000.1, 2010.3};
    const engineering::OutlinePoint v = engineering::InsetPoint(along, p, up, 3, Viewer);
    const engineering::OutlinePoint q = engineering::InsetPoint(along, p, up, 3, Printer);
    EXPECT_EQ(v.x, static_cast<double>(1003.1f));
    EXPECT_EQ(v.y, static_cast<double>(2003.3f));
    EXPECT_NEAR(v.x, 1003.0999756, 1e-7);
    EXPECT_NEAR(v.y, 2003.3000488, 1e-7);
    EXPECT_NEAR(q.x, 1003.1, 1e-9);
    EXPECT_NEAR(q.y, 2003.3, 1e-9);
}

TEST(PointAlongPath, AlongTheSidesAndItsLastPointPastTheEnd) {
    const std::vector<engineering::OutlinePoint> path = {{0, 0}, {10, 0}, {10, 30}};
    engineering::OutlinePoint p = engineering::PointAlongPath(path, 1, 3, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 10);
    p = engineering::PointAlongPath(path, 1, 3, 0.1);
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.y, 0);
    p = engineering::PointAlongPath(path, 1, 3, 1.0000001);
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 30);
}

}  // namespace
