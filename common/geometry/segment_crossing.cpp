/*
 * Finds where the lines of two segments cross and classifies the point by comparing a segment's
 * length with the sum of the point's distances from its ends. The double routines share
 * CrossLines, which rejects parallel lines, then tries shared end points and only then computes a
 * crossing with LinePoint. IntersectSegments works in float and looks for a shared end before it
 * tests for parallel lines. Nothing is kept between calls.
 */
#include "common/geometry/segment_crossing.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace common {

namespace {

struct Segments {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// The crossing of the lines through P1-P2 and P3-P4, by the first of the
// vertical and horizontal cases that applies, else by the two slopes; false
// when the slopes are equal. T is the arithmetic the caller works in.
template <typename T>
bool LinePoint(T x1, T y1, T x2, T y2, T x3, T y3, T x4, T y4, T& X, T& Y) {
    const T dx1 = x2 - x1, dy1 = y2 - y1;
    const T dx2 = x4 - x3, dy2 = y4 - y3;
    // The divisions rely on the callers having turned away two vertical or two horizontal
    // segments: here dx2 cannot be 0, and in the horizontal cases the other dy is not 0 either.
    if (dx1 == 0) {
        X = x1;
        Y = y3 + (x1 - x3) * dy2 / dx2;
    } else if (dx2 == 0) {
        X = x3;
        Y = y1 + (x3 - x1) * dy1 / dx1;
    } else if (dy1 == 0) {
        Y = y1;
        X = x3 + (y1 - y3) * dx2 / dy2;
    } else if (dy2 == 0) {
        Y = y3;
        X = x1 + (y3 - y1) * dx1 / dy1;
    } else {
        const T m1 = dy1 / dx1, m2 = dy2 / dx2;
        const T c1 = y1 - x1 * m1, c2 = y3 - x3 * m2;
        if (m1 - m2 == 0) return false;
        // Solves m1 * x + c1 = m2 * x + c2. For (0, 0)-(4, 4) and (0, 2)-(4, 0) the slopes are 1
        // and -0.5 and the offsets 0 and 2, so X = Y = 2 / 1.5 = 1.333.
        X = (c2 - c1) / (m1 - m2);
        Y = (m1 * c2 - m2 * c1) / (m1 - m2);
    }
    return true;
}

// The crossing point of the two segment lines. False when there is none;
// `snapped` tells that the point is a shared end point (tolerance e).
bool CrossLines(const Segments& s, double e, double& X, double& Y, bool& snapped) {
    const double dx1 = s.x2 - s.x1, dy1 = s.y2 - s.y1;
    const double dx2 = s.x4 - s.x3, dy2 = s.y4 - s.y3;
    if (dx1 == 0 && dx2 == 0) return false;
    if (dy1 == 0 && dy2 == 0) return false;
    // Compares the slopes in whichever form has no zero divisor. As this comes before the end
    // point test, segments in one line give no point even when they share an end.
    if (std::fabs(dy1) > 0 && std::fabs(dy2) > 0) {
        if (std::fabs(dx1 / dy1 - dx2 / dy2) < 1e-7) return false;
    } else if (std::fabs(dx1) > 0 && std::fabs(dx2) > 0) {
        if (std::fabs(dy1 / dx1 - dy2 / dx2) < 1e-7) return false;
    }

    auto same = [e](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < e && std::fabs(ay - by) < e;
    };
    snapped = true;
    // The result takes segment 1's own end, not the matching end of segment 2, so the point may
    // differ from P3 or P4 by up to e.
    if (same(s.x1, s.y1, s.x3, s.y3) || same(s.x1, s.y1, s.x4, s.y4)) {
        X = s.x1;
        Y = s.y1;
        return true;
    }
    if (same(s.x2, s.y2, s.x3, s.y3) || same(s.x2, s.y2, s.x4, s.y4)) {
        X = s.x2;
        Y = s.y2;
        return true;
    }
    snapped = false;
    return LinePoint(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4, X, Y);
}

// Hypot returns a float, so lengths are rounded before they are compared with the tolerances.
double Dist(double ax, double ay, double bx, double by) { return Hypot(ax - bx, ay - by); }

}  // namespace

void SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& X, double& Y, std::int32_t& status, std::int32_t& nearEnd, double& nearDistance,
                         std::int32_t scale) {
    status = 0;
    nearDistance = 0;
    const Segments s{x1, y1, x2, y2, x3, y3, x4, y4};
    double px = 0, py = 0;
    bool snapped = false;
    if (!CrossLines(s, scale * 0.001, px, py, snapped)) return;
    X = px;
    Y = py;
    if (snapped) status = 1;
    const double t = scale * 0.01;
    // The point is on the line of segment 2, so lying u beyond an end adds 2u to the sum. With
    // scale 1 the tolerance 0.01 thus allows 0.005 beyond the end.
    if (t + Dist(x3, y3, x4, y4) > Dist(px, py, x3, y3) + Dist(px, py, x4, y4)) status = 1;
    const double d1 = Dist(px, py, x1, y1), d2 = Dist(px, py, x2, y2);
    // Equal distances count as end 1.
    if (d1 > d2) {
        nearEnd = 2;
        nearDistance = d2;
    } else {
        nearEnd = 1;
        nearDistance = d1;
    }
    // Segment 1 is tested only after segment 2 has passed, so a point on segment 1 alone keeps
    // status 0. For (0, 0)-(4, 0) and (1, -1)-(1, 3) the point is (1, 0), both sums are 4, and
    // status becomes 2 with nearEnd 1 and nearDistance 1.
    if (status == 1 && t + Dist(x1, y1, x2, y2) > d1 + d2) status = 2;
}

void SegmentCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& X, double& Y, std::int32_t& onSecond) {
    onSecond = 0;
    const Segments s{x1, y1, x2, y2, x3, y3, x4, y4};
    double px = 0, py = 0;
    bool snapped = false;
    // onSecond is also 0 when no point exists; X and Y then keep the caller's values.
    if (!CrossLines(s, 0.001, px, py, snapped)) return;
    X = px;
    Y = py;
    if (snapped) onSecond = 1;
    if (Dist(x3, y3, x4, y4) + 0.001 > Dist(px, py, x3, y3) + Dist(px, py, x4, y4)) onSecond = 1;
}

void SegmentCrossPointEx(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& X, double& Y, float& d3, float& d4) {
    const Segments s{x1, y1, x2, y2, x3, y3, x4, y4};
    double px = 0, py = 0;
    bool snapped = false;
    if (!CrossLines(s, 0.001, px, py, snapped)) return;
    X = px;
    Y = py;
    d3 = static_cast<float>(Dist(px, py, x3, y3));
    d4 = static_cast<float>(Dist(px, py, x4, y4));
    // The sign carries the verdict while the size stays the distance. With P3 (0, 0), P4 (4, 0)
    // and the point (6, 0), 6 + 2 exceeds 4.001, giving -6 and -2.
    if (static_cast<double>(d3) + d4 > Dist(x3, y3, x4, y4) + 0.001) {
        d3 = -d3;
        d4 = -d4;
    }
}

void IntersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& X,
                       float& Y, std::int32_t& code) {
    code = 0;
    const auto same = [](float ax, float ay, float bx, float by) {
        return std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f;
    };
    float px = 0, py = 0;
    if (same(x1, y1, x3, y3) || same(x1, y1, x4, y4)) {
        px = x1;
        py = y1;
    } else if (same(x2, y2, x3, y3) || same(x2, y2, x4, y4)) {
        px = x2;
        py = y2;
    } else {
        const float dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
        // Needed before LinePoint, whose special cases would otherwise divide by zero.
        if ((dx1 == 0 && dx2 == 0) || (dy1 == 0 && dy2 == 0)) return;
        if (!LinePoint(x1, y1, x2, y2, x3, y3, x4, y4, px, py)) return;
    }
    X = px;
    Y = py;
    const auto dist = [](float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); };
    // A shared end only supplies the point; the code still comes from the length tests, segment 2
    // first.
    if (dist(x3, y3, x4, y4) + 0.00001f < dist(px, py, x3, y3) + dist(px, py, x4, y4)) {
        code = -1;
        return;
    }
    code = dist(x1, y1, x2, y2) + 0.00001f >= dist(px, py, x1, y1) + dist(px, py, x2, y2) ? 1 : 0;
}

}  // namespace common
