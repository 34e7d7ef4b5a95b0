/*
 * Finds a point by walking a polyline until the running length reaches the wanted share of the
 * total. Both routines overwrite their fraction argument with a point index, so a caller who needs
 * the fraction again must keep a copy.
 */
#include "virmon/sheets/polyline_points.h"

#include <vector>

#include "common/helpers/axis_geometry.h"

namespace virmon {

PointS PolylinePointAtFraction(std::int32_t i0, std::int32_t i1, double& fraction) {
    const auto& P = Sheets.PathPoints;
    float sum = 0;
    for (std::int32_t i = i0 + 1; i <= i1; ++i) sum += P[i].SegLength;
    const float target = sum * static_cast<float>(fraction);
    float total = 0;
    for (std::int32_t j = i0 + 1; j <= i1; ++j) {
        const float len = P[j].SegLength;
        total += len;
        if (total >= target) {
            fraction = j;
            // A segment without length returns its start point, which avoids dividing by zero.
            if (len <= 0) return {P[j - 1].X, P[j - 1].Y};
            // With lengths 3 and 5 and fraction 0.5 the target is 4; the second segment brings the
            // total to 8, so along = 5 - (8 - 4) = 1, a fifth of it.
            const float along = len - (total - target);
            return {P[j - 1].X + (P[j].X - P[j - 1].X) * along / len, P[j - 1].Y + (P[j].Y - P[j - 1].Y) * along / len};
        }
    }
    return {0, 0};
}

PointS OutlinePointAtFraction(std::int32_t i0, std::int32_t i1, double& fraction) {
    const auto& X = Sheets.BarPointX;
    const auto& Y = Sheets.BarPointY;
    std::vector<float> len;
    float sum = 0;
    for (std::int32_t i = i0 + 1; i <= i1; ++i) {
        len.push_back(common::Hypot(X[i] - X[i - 1], Y[i] - Y[i - 1]));
        sum += len.back();
    }
    const float target = sum * static_cast<float>(fraction);
    float total = 0;
    for (std::int32_t j = i0 + 1; j <= i1; ++j) {
        const float l = len[static_cast<std::size_t>(j - i0 - 1)];
        total += l;
        // Segments without length are passed over here, so an outline with no length at all gives
        // (0, 0).
        if (l > 0 && total >= target) {
            fraction = j;
            const float along = l - (total - target);
            return {X[j - 1] + (X[j] - X[j - 1]) * along / l, Y[j - 1] + (Y[j] - Y[j - 1]) * along / l};
        }
    }
    return {0, 0};
}

}  // namespace virmon
