/*
 * Finds where axis lines enter and leave a column section, given either as the outline held in
 * common::WorkPolygon or as a circle. The outline routines place that shared polygon at the node's
 * axis crossing and test the line against it edge by edge, so the polygon must be filled before
 * they are called; the circle routine solves a quadratic and does not read it. Results go into one
 * array, the first axis in elements 0 to 3 and the second in 4 to 7, as x and y of the two points.
 */
#include "engineering/geometry/column_axis_points.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace engineering {

using namespace sheetfields;

namespace {

struct P2 {
    double x = 0, y = 0;
};

double Dist(P2 a, P2 b) { return common::Hypot(a.x - b.x, a.y - b.y); }

// Searches one axis line against the outline; false when it does not cross
// it. A line of the second family is y = a x + b, of the first x = a y + b.
bool SearchLine(const AxisLine& line, P2 p0, P2& start, P2& end) {
    P2 S, E;
    const double a = line.Slope, b = line.Offset;
    if (line.SecondFamily) {
        S = {-5000, -5000 * a + b};
        E = {5000, 5000 * a + b};
    } else {
        S = {-5000 * a + b, -5000};
        E = {5000 * a + b, 5000};
    }
    bool found = false;
    double dS = 10000, dE = 10000;
    // Start is the hit nearest to S and end the hit nearest to E, so where the line crosses the
    // outline more than twice the inner crossings drop out. On equal distances the earlier edge
    // keeps its place.
    auto compete = [&](P2 forStart, P2 forEnd) {
        if (Dist(forStart, S) < dS) {
            dS = Dist(forStart, S);
            start = forStart;
        }
        if (Dist(forEnd, E) < dE) {
            dE = Dist(forEnd, E);
            end = forEnd;
        }
    };
    const common::WorkPolygonState& w = common::WorkPolygon;
    // Points count from 1 and an edge joins point j - 1 to point j, so a closed outline has to
    // repeat its first point as its last. Dividing by 100 brings the points to the unit of p0.
    for (std::int32_t j = 2; j <= w.WorkPolygonCount; ++j) {
        const P2 q1{p0.x + w.WorkPolygonX[j - 1] / 100.0, p0.y + w.WorkPolygonY[j - 1] / 100.0};
        const P2 q2{p0.x + w.WorkPolygonX[j] / 100.0, p0.y + w.WorkPolygonY[j] / 100.0};
        P2 I;
        if (E.x != S.x) {
            const double m1 = (E.y - S.y) / (E.x - S.x), c1 = S.y - S.x * m1;
            if (q2.x == q1.x) {
                I = {q2.x, q2.x * m1 + c1};
            } else {
                const double m2 = (q2.y - q1.y) / (q2.x - q1.x);
                // Nearly parallel lines would divide by almost zero below. An edge lying along the
                // axis is skipped here as well; its corners come from the adjoining edges.
                if (std::fabs(m1 - m2) < 0.001) continue;
                const double c2 = q2.y - q2.x * m2;
                I.x = (c2 - c1) / (m1 - m2);
                if (q2.y == q1.y) {
                    I.y = c2;
                } else if (std::fabs(q2.x - q1.x) >= std::fabs(E.x - S.x)) {
                    // The y value is taken from whichever line spans more in x, because a steep
                    // slope magnifies the rounding error of I.x. An axis x = 0.00002 y + b spans
                    // only 0.2 in x, so an edge 0.4 wide uses its own equation.
                    I.y = I.x * m2 + c2;
                } else {
                    I.y = I.x * m1 + c1;
                }
            }
        } else if (q2.x == q1.x) {
            // A vertical edge on the vertical axis gives its two end points.
            if (std::fabs(q2.x - S.x) >= 0.01) continue;
            found = true;
            compete(q1, q2);
            continue;
        } else {
            const double m2 = (q2.y - q1.y) / (q2.x - q1.x), c2 = q2.y - q2.x * m2;
            I = {S.x, q2.y == q1.y ? q2.y : S.x * m2 + c2};
        }
        // A crossing counts when its distances to the two corners add up to the edge length, with
        // 0.01 to spare. This keeps hits at a corner that rounding puts just outside the edge.
        if (Dist(I, q1) + Dist(I, q2) <= Dist(q1, q2) + 0.01) {
            found = true;
            compete(I, I);
        }
    }
    return found;
}

bool SearchAxis(std::int32_t k, P2 p0, P2& start, P2& end) { return SearchLine(AxisLineOf(k), p0, start, end); }

void Write(AxisFacePoints& r, int base, P2 a, P2 b) {
    r[base] = a.x;
    r[base + 1] = a.y;
    r[base + 2] = b.x;
    r[base + 3] = b.y;
}

P2 NodePoint(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

// Crossings of one axis with the circle; false when it misses.
bool CircleSearch(std::int32_t k, P2 c, double radius, P2& first, P2& second) {
    double A, B, K;
    double a, b;
    const bool yFamily = k > 2000;
    if (yFamily) {
        a = common::Axes.YAxisTable[k - 2000].Coefficient1;
        b = common::Axes.YAxisTable[k - 2000].Coefficient2;
        // The axis equation is put into the circle equation, leaving A t² + B t + K = 0, where t
        // is x for the second family and y for the first. A is at least 1, so the division by 2A
        // holds.
        A = (a + 0.000001) * (a + 0.000001) + 1;
        B = 2 * a * (b - c.y) - 2 * c.x;
        K = c.x * c.x + (b - c.y) * (b - c.y) - radius * radius;
    } else {
        a = common::Axes.XAxisTable[k - 1000].Coefficient1;
        b = common::Axes.XAxisTable[k - 1000].Coefficient2;
        A = a * a + 1;
        B = 2 * a * (b - c.x) - 2 * c.y;
        K = (b - c.x) * (b - c.x) + c.y * c.y - radius * radius;
    }
    const double D = B * B - 4 * A * K;
    if (D < 0) return false;
    // The smaller root comes first. For the axis x = 0 and a circle of radius 0.3 about the
    // origin, D is 0.36 and the points are (0, -0.3) and (0, 0.3). A line that just touches gives
    // the same point twice.
    const double t1 = (-B - std::sqrt(D)) / (2 * A), t2 = (-B + std::sqrt(D)) / (2 * A);
    if (yFamily) {
        first = {t1, a * t1 + b};
        second = {t2, a * t2 + b};
    } else {
        first = {a * t1 + b, t1};
        second = {a * t2 + b, t2};
    }
    return true;
}

P2 OutlineOrigin(std::int32_t node, std::int32_t nodeAxisA, std::int32_t nodeAxisB) {
    P2 p0 = NodePoint(nodeAxisA, nodeAxisB);
    // Only nodes of kind 3 have their outline shifted off the axis crossing; the circle routine
    // applies the offsets to every node.
    if (NodeKind(node) == 3) {
        p0.x += NodeOffsetX(node) / 1000.0;
        p0.y += NodeOffsetY(node) / 1000.0;
    }
    return p0;
}

}  // namespace

// The id must be above 1000: 1003 reads row 3 of the X table, 2003 row 3 of the Y table.
AxisLine AxisLineOf(std::int32_t axis) {
    AxisLine l;
    l.SecondFamily = axis > 2000;
    const auto& row = l.SecondFamily ? common::Axes.YAxisTable[axis - 2000] : common::Axes.XAxisTable[axis - 1000];
    l.Slope = row.Coefficient1;
    l.Offset = row.Coefficient2;
    return l;
}

void NodeAxisLineGeometry(std::int32_t node, const AxisLine& line, std::int32_t nodeAxisA, std::int32_t nodeAxisB,
                          std::int32_t& found, AxisFacePoints& r) {
    const P2 p0 = OutlineOrigin(node, nodeAxisA, nodeAxisB);
    r.fill(0);
    P2 s, e;
    found = SearchLine(line, p0, s, e) ? 1 : 0;
    if (found) Write(r, 0, s, e);
}

void NodeAxisGeometry(std::int32_t node, std::int32_t axis1, std::int32_t axis2, std::int32_t nodeAxisA,
                      std::int32_t nodeAxisB, std::int32_t& found, AxisFacePoints& r) {
    const P2 p0 = OutlineOrigin(node, nodeAxisA, nodeAxisB);
    r.fill(0);
    P2 s, e;
    if (axis1 > 0 && axis2 == 0) {
        found = SearchAxis(axis1, p0, s, e) ? 1 : 0;
        if (found) Write(r, 0, s, e);
    } else if (axis2 > 0 && axis1 == 0) {
        found = SearchAxis(axis2, p0, s, e) ? 1 : 0;
        if (found) Write(r, 4, s, e);
    } else if (axis1 > 0 && axis2 > 0) {
        // With two axes, found is 1 only when both cross the outline. A miss on the first skips
        // the second; a miss on the second leaves the first axis's points in r although found is
        // 0.
        if (!SearchAxis(axis1, p0, s, e)) {
            found = 0;
            return;
        }
        Write(r, 0, s, e);
        if (SearchAxis(axis2, p0, s, e)) {
            Write(r, 4, s, e);
            found = 1;
        } else {
            found = 0;
        }
    }
}

void CircleAxisCrossings(double radius, std::int32_t node, std::int32_t axis1, std::int32_t axis2,
                         std::int32_t nodeAxisA, std::int32_t nodeAxisB, std::int32_t& found, AxisFacePoints& r) {
    found = 0;
    r.fill(0);
    P2 c = NodePoint(nodeAxisA, nodeAxisB);
    c.x += NodeOffsetX(node) / 1000.0;
    c.y += NodeOffsetY(node) / 1000.0;
    P2 a, b;
    if (axis1 > 1000) {
        found = CircleSearch(axis1, c, radius, a, b) ? 1 : 0;
        if (!found) return;
        Write(r, 0, a, b);
    }
    if (axis2 > 1000) {
        // This result replaces that of the first axis, so found is 0 when the second misses, even
        // with elements 0 to 3 filled.
        found = CircleSearch(axis2, c, radius, a, b) ? 1 : 0;
        if (found) Write(r, 4, a, b);
    }
}

}  // namespace engineering
