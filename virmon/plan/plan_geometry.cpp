/*
 * Turns axis ids into unit directions and normals, from which the crossings and feet of
 * sideways-moved axes are built, and tests points against bands, outlines and arcs. Both outline
 * tests gather crossings through VerticalCrossings into a local buffer, then compare sums of
 * distances.
 */
#include "virmon/plan/plan_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"

namespace virmon {

namespace {

constexpr std::size_t CrossingLimit = 100;

double Dist(double ax, double ay, double bx, double by) { return common::Hypot(ax - bx, ay - by); }

bool SecondFamily(std::int32_t id) { return id > 2000; }

// An index outside 0..1000 gives slope 0, so the axis counts as unslanted.
double Slope(std::int32_t id) {
    const std::int32_t i = common::AxisIndex(id);
    if (i < 0 || i > 1000) return 0;
    return SecondFamily(id) ? common::Axes.YAxisTable[i].Coefficient1 : common::Axes.XAxisTable[i].Coefficient1;
}

// Ids above 2000 are lines y = a*x + b, the others x = a*y + b, so the slope changes place between
// the families.
PlanPointD AxisDirection(std::int32_t id) {
    const double a = Slope(id), l = std::sqrt(1 + a * a);
    return SecondFamily(id) ? PlanPointD{1 / l, a / l} : PlanPointD{a / l, 1 / l};
}

}  // namespace

// Half the width comes off toward the axis: 50 mm on a 30 cm member gives 0.05 - 0.15 = -0.10 m.
double CentreLineOffset(double offsetMm, double widthCm) {
    if (offsetMm < 0) return offsetMm / 1000 + widthCm / 200;
    if (offsetMm > 0) return offsetMm / 1000 - widthCm / 200;
    return 0;
}

std::int32_t NodeOfColumnNumber(std::int32_t number) {
    const std::int32_t d = model::Model.ColumnDivisor;
    if (d <= 0) return number;
    // Floor keeps the result in 0..d-1 for negative numbers too: with d = 100, 305 gives 5 and -1
    // gives 99.
    return number - static_cast<std::int32_t>(std::floor(static_cast<double>(number) / d)) * d;
}

PlanPointD AxisNormal(std::int32_t id) {
    const double a = Slope(id), l = std::sqrt(1 + a * a);
    return SecondFamily(id) ? PlanPointD{-a / l, 1 / l} : PlanPointD{1 / l, -a / l};
}

PlanPointD ShiftedAxisCross(std::int32_t id, double distance, std::int32_t other) {
    if (id == 0 || other == 0) return {};
    const double cx = common::AxisCrossX(id, other), cy = common::AxisCrossY(id, other);
    if (distance == 0) return {cx, cy};
    const PlanPointD n = AxisNormal(id), m = AxisDirection(other);
    // A step t along the other axis leaves axis `id` by t * dot, so distance / dot reaches the
    // moved line; parallel axes would divide by about 0.
    const double dot = m.x * n.x + m.y * n.y;
    if (std::fabs(dot) < 1e-12) return {};
    const double t = distance / dot;
    return {cx + t * m.x, cy + t * m.y};
}

PlanPointD FootOnShiftedAxis(std::int32_t id, double distance, double px, double py) {
    const PlanPointD n = AxisNormal(id);
    const std::int32_t i = common::AxisIndex(id);
    // A point of the axis: its offset on the coordinate axis it crosses.
    const double b = SecondFamily(id) ? common::Axes.YAxisTable[i].Coefficient2 : common::Axes.XAxisTable[i].Coefficient2;
    const PlanPointD a = SecondFamily(id) ? PlanPointD{0, b} : PlanPointD{b, 0};
    // Signed distance from the moved line, taken back along the normal below.
    const double off = (px - a.x) * n.x + (py - a.y) * n.y - distance;
    return {px - off * n.x, py - off * n.y};
}

BandMeasure BandTest(double x1, double y1, double x2, double y2, double qx, double qy) {
    BandMeasure m;
    const double l2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    if (l2 <= 0) return m;
    m.length = std::sqrt(l2);
    m.d = std::fabs((y1 - y2) * qx + (y2 - qy) * x1 + (qy - y1) * x2) / m.length;
    const double far = std::max(std::hypot(qx - x1, qy - y1), std::hypot(qx - x2, qy - y2));
    // For P1 (0, 0), P2 (4, 0), Q (1, 1) gives s = 3, within the length; Q (5, 1) gives 5,
    // outside. A value rounded below 0 skips the root and still counts as along.
    double s = far * far - m.d * m.d;
    if (s > 0) s = std::sqrt(s);
    m.s = s;
    return m;
}

std::int32_t VerticalCrossings(std::span<const PlanPointD> outline, double qx, std::span<PlanPointD> out) {
    std::int32_t n = 0;
    for (std::size_t k = 1; k < outline.size(); ++k) {
        PlanPointD a = outline[k - 1], b = outline[k];
        if (a.x > b.x) std::swap(a, b);
        // Both ends count, so a vertical through a corner shared by two slanted edges yields that
        // point twice.
        if (a.x <= qx && qx <= b.x && b.x - a.x != 0) {
            if (n >= static_cast<std::int32_t>(out.size())) break;
            out[n++] = {qx, a.y + (qx - a.x) * (b.y - a.y) / (b.x - a.x)};
        }
    }
    return n;
}

bool TwoCrossingInside(std::span<const PlanPointD> outline, double qx, double qy) {
    std::array<PlanPointD, CrossingLimit> c;
    if (VerticalCrossings(outline, qx, c) < 2) return false;
    // Between the crossings the two distances add up to the gap; a point e beyond adds 2e, so 0.1
    // allows 0.05 m.
    return Dist(c[0].x, c[0].y, c[1].x, c[1].y) + 0.1 > Dist(qx, qy, c[0].x, c[0].y) + Dist(qx, qy, c[1].x, c[1].y);
}

bool ColumnOutlineInside(std::span<const PlanPointD> outline, double qx, double qy) {
    std::array<PlanPointD, CrossingLimit> c;
    const std::int32_t n = VerticalCrossings(outline, qx, c);
    if (n < 2) return false;
    if (n >= 3) {
        std::stable_sort(c.begin(), c.begin() + n, [](const PlanPointD& a, const PlanPointD& b) { return a.y < b.y; });
        for (std::int32_t j = 0; j + 1 < n; j += 2)
            if (c[j].y <= qy && qy <= c[j + 1].y) {
                // The bracketing pair moves to the front for the final test: crossings at 0, 1, 3,
                // 4 with qy = 3.5 bring up 3 and 4. With no such pair the lowest two stay and only
                // the tolerance can accept Q.
                std::swap(c[0], c[j]);
                std::swap(c[1], c[j + 1]);
            }
    }
    return Dist(c[0].x, c[0].y, c[1].x, c[1].y) + 0.1 >= Dist(qx, qy, c[0].x, c[0].y) + Dist(qx, qy, c[1].x, c[1].y);
}

bool ArcBandHit(double x1, double y1, double x2, double y2, double rise, double half, double qx, double qy) {
    const double h = std::fabs(rise);
    const double l = Dist(x1, y1, x2, y2);
    if (l == 0 || h == 0) return false;
    const double alpha = common::VectorAngle(x1, x2, y1, y2);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double c = l / 2;
    // Distance from chord middle to centre: a chord of 4 with rise 1 gives k = 1.5 and radius 2.5.
    // A rise above half the chord makes k negative, which puts the centre on the apex's side.
    const double k = (c * c - h * h) / 2 / h;
    const double radius = k + h;
    const double quarter = std::numbers::pi / 2;
    const double toCentre = rise > 0 ? alpha - quarter : alpha + quarter;
    const double toApex = rise > 0 ? alpha + quarter : alpha - quarter;
    const double cx = mx + k * std::cos(toCentre), cy = my + k * std::sin(toCentre);
    const double ax = mx + h * std::cos(toApex), ay = my + h * std::sin(toApex);
    // The root is the distance from the apex to either chord end, so it cuts the full circle down
    // to the arc.
    return std::fabs(Dist(qx, qy, cx, cy) - radius) <= half && Dist(qx, qy, ax, ay) <= std::sqrt(c * c + h * h);
}

}  // namespace virmon
