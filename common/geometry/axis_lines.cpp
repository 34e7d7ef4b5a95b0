/*
 * Measures distances and angles against lines stored as a slope within one of two families. The
 * functions taking ids fetch the line with AxisLine and hand it to their value counterparts, which
 * do the arithmetic.
 */
#include "common/geometry/axis_lines.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace common {

namespace {
constexpr double kDegPerRad = 57.2957795130823;
}

float DistanceToLine(const LineValue& l, double px, double py, float& fx, float& fy) {
    const LineValue square = SquareLineThrough(l, px, py);
    double x = 0, y = 0;
    if (CrossLines(l, square, x, y)) {
        fx = static_cast<float>(x);
        fy = static_cast<float>(y);
    } else {
        fx = fy = 0;
    }
    const float d = Hypot(fx - px, fy - py);
    // For the line y = 2 and the point (5, 3) the foot is (5, 2) and the result -1.
    const bool negative = l.YFamily ? py > fy : px > fx;
    return negative ? -d : d;
}

float DistanceToAxis(std::int32_t id, double px, double py, float& fx, float& fy) {
    // Measured on the line's value: the axis table is only read.
    return DistanceToLine(AxisLine(id), px, py, fx, fy);
}

float AngleBetweenLines(const LineValue& a, const LineValue& b) {
    double k = 0;
    auto slope = [&k](const LineValue& l) {
        if (l.YFamily) return static_cast<double>(l.Slope);
        k = 90;
        return static_cast<double>(l.Slope);
    };
    const double s1 = slope(a), s2 = slope(b);
    const double t1 = std::atan(s1) * kDegPerRad;
    double t2 = std::atan(s2) * kDegPerRad;
    // Within one family the tilts share a reference direction and are subtracted, without the 90
    // that slope sets for X lines.
    if (a.YFamily == b.YFamily) {
        k = 0;
        t2 = -t2;
    }
    double c = std::fabs(t1 + t2) + k;
    if (c > 180) c -= 180;
    // Folds to the acute angle: slopes 0.5 and 0 in different families give 26.57 + 90 = 116.57,
    // then 63.43.
    if (std::fabs(180 - c) < c) c = std::fabs(180 - c);
    return static_cast<float>(c);
}

float AngleDeg(std::int32_t id1, std::int32_t id2) {
    if (id1 == 0 || id2 == 0) return 0;
    return AngleBetweenLines(AxisLine(id1), AxisLine(id2));
}

}  // namespace common
