#include "common/geometry/axis_lines.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace common {

namespace {
constexpr double kDegPerRad = 57.2957795130823;
}

float DistanceToAxis(std::int32_t id, double px, double py, float& fx, float& fy) {
    std::int32_t t;
    if (id > 2000) {
        const double a = Axes.YAxisTable[id - 2000].Coefficient1;
        AxisEntry& e = Axes.XAxisTable[DistanceScratchSlot];
        e.Coefficient1 = static_cast<float>(-a);
        e.Coefficient2 = static_cast<float>(px - (-a) * py);
        t = 1000 + DistanceScratchSlot;
    } else {
        const double a = Axes.XAxisTable[id - 1000].Coefficient1;
        AxisEntry& e = Axes.YAxisTable[DistanceScratchSlot];
        e.Coefficient1 = static_cast<float>(-a);
        e.Coefficient2 = static_cast<float>(py - (-a) * px);
        t = 2000 + DistanceScratchSlot;
    }
    fx = AxisCrossX(id, t);
    fy = AxisCrossY(id, t);
    const float d = Hypot(fx - px, fy - py);
    const bool negative = id > 2000 ? py > fy : px > fx;
    return negative ? -d : d;
}

float AngleDeg(std::int32_t id1, std::int32_t id2) {
    if (id1 == 0 || id2 == 0) return 0;
    double k = 0;
    auto slope = [&k](std::int32_t id) {
        if (id > 2000) return static_cast<double>(Axes.YAxisTable[id - 2000].Coefficient1);
        k = 90;
        return static_cast<double>(Axes.XAxisTable[id - 1000].Coefficient1);
    };
    const double s1 = slope(id1), s2 = slope(id2);
    const double t1 = std::atan(s1) * kDegPerRad;
    double t2 = std::atan(s2) * kDegPerRad;
    if ((id1 > 2000) == (id2 > 2000)) {
        k = 0;
        t2 = -t2;
    }
    double c = std::fabs(t1 + t2) + k;
    if (c > 180) c -= 180;
    if (std::fabs(180 - c) < c) c = std::fabs(180 - c);
    return static_cast<float>(c);
}

}  // namespace common
